// sheet.hpp: contact sheets, PNG pages that show the generated pictures for a person to review.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content::sheet {

// A generated file and the family that declared it.
struct Made {
  std::string file;
  std::string family;
};

// Draws contact-sheet pages into `to` from the pictures among `files` that lie in `from`:
// - "<family>-N.png": every picture of the family in a grid on a light checker, the file name and
//   size under each, a button beside its pressed picture; fully transparent pictures (measuring
//   pictures, blanks) are drawn as a dashed box of their size;
// - "languages-N.png": every Spanish text picture beside its English one;
// - "looks-full-N.png", "looks-mini-N.png": avatars composed from their layer pictures in the
//   game's z order, the scenes' fixed looks first, then random looks (the same on every run);
// - "animations-N.png": frame animation sets and swapped picture sets as strips.
// Writes "index.txt" beside them, one line "page<TAB>file" for each picture a page shows.
// Non-picture files are skipped; a missing or unreadable picture shows as a red cell. Returns the
// number of pages; throws std::runtime_error when a page cannot be written.
int writeSheets(const std::filesystem::path& from, const std::filesystem::path& to,
                const std::vector<Made>& files, unsigned threads);

}  // namespace content::sheet
