// atomic_file.hpp: whole-file reads, crash-safe replacing writes and keeping a copy of a bad file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Save files larger than this are not read: no save of the game comes anywhere near it, and a
// file that does is damaged or not ours. Reading it would only cost memory and time.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{32} << 20;

enum class ReadFileResult {
  Ok,
  Missing,   // nothing at `path` (nor the folder it would be in)
  NotAFile,  // a folder, a pipe, a device or a socket: never read, so a pipe cannot block
  TooLarge,  // a regular file of more than the limit
  Failed,    // an I/O error while reading
};

// Reads the whole file into `bytes` (cleared unless Ok).
ReadFileResult readWholeFile(const std::string& path, std::string& bytes,
                             std::size_t maxBytes = kMaxSaveFileBytes);

// Replaces the file at `path` with `bytes` so that a crash never leaves half a file: the bytes
// go to a temporary file of a name of its own in the same folder ("<path>.tmp-<pid>-<random>",
// created exclusively, so nothing left at any name can block or redirect it), which is flushed to
// disk and renamed over the target. Every write, flush, sync and close is checked. Returns true
// only when all steps succeeded; on failure the step, the file name and the system's reason are
// logged, the temporary file is removed and the old file is left untouched.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// Called with the path after every successful writeFileAtomically (tests stop a process there
// to see what a kill between two writes leaves). An empty function removes the observer.
void setWriteObserver(std::function<void(const std::string& path)> observer);

// Removes what interrupted writes of ours left in `folder`: the temporary files of processes no
// longer running that belong to one of `fileNames` (or to one of their bad copies), and the
// fixed temporary names older versions used ("<name>.tmp", "<name>.bad.tmp") when they hold a
// file or a link. Anything else is left alone. Each removal is logged; returns their number.
int removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& fileNames);

// How the damaged version of a file was kept before anything may overwrite it.
struct BadCopy {
  enum class Outcome {
    Copied,       // its bytes were copied to `path`, a name no earlier copy had
    AlreadyKept,  // a copy with exactly these bytes was kept earlier, at `path`
    MovedAside,   // not a regular file (or too large to copy): the entry itself was renamed
    Failed,       // nothing kept: the original must not be overwritten
  };
  Outcome outcome = Outcome::Failed;
  std::string path;  // where the damaged version is kept now (empty when Failed)
  bool safeToOverwrite() const { return outcome != Outcome::Failed; }
};

// Keeps the damaged version of `path` under a name of its own: "<path>.bad" for the first one,
// then "<path>.bad.2", "<path>.bad.3" and so on. An earlier copy is never replaced, and the same
// bytes are not kept twice. What happened is logged.
BadCopy keepBadCopy(const std::string& path);

}  // namespace engine
