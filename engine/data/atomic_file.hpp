// atomic_file.hpp: whole-file reads, crash-safe replacing writes and keeping a copy of a bad file.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class ReadFileResult { Ok, Missing, Failed };

// Reads the whole file into `bytes`. Missing means there is no file at `path` (nor the folder it
// would be in); anything else that prevents reading (a folder at `path`, an I/O error) is Failed.
ReadFileResult readWholeFile(const std::string& path, std::string& bytes);

// Replaces the file at `path` with `bytes` so that a crash never leaves half a file: the bytes
// go to "<path>.tmp" in the same folder, which is flushed to disk and renamed over the target.
// Every write, flush, sync and close is checked. Returns true only when all steps succeeded; on
// failure the temporary file is removed and the old file is left untouched.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// Keeps the bytes of an unreadable file before anything may overwrite it: copies `path` once to
// "<path>.bad". An existing "<path>.bad" is never replaced, so the first damaged version is the
// one kept. Returns true when "<path>.bad" exists after the call, that is when the original may
// now be overwritten safely.
bool keepBadCopy(const std::string& path);

}  // namespace engine
