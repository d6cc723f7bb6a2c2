// fonts_files.cpp: ships the two bold fonts the game names, copied from Debian font packages, and
// their licence notices.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "kit.hpp"
#include "registry.hpp"

namespace content {
namespace {

namespace fs = std::filesystem;

// Replaces a copy left by an earlier run, which copy_file would otherwise refuse with an
// exception. Other failures, such as a missing source, still throw.
void copyFont(const fs::path& from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// Reads in binary mode so that the notice comes through byte for byte. Only a failed open is
// reported.
std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read licence notice " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The Debian package whose copyright file covers a font: the font sits in
// /usr/share/fonts/truetype/<folder>/, and the packages are named after that folder.
fs::path copyrightFileFor(const fs::path& font) {
  // For .../truetype/comfortaa/Comfortaa-Bold.ttf the folder is "comfortaa", so fonts-comfortaa is
  // looked up first.
  std::string folder = font.parent_path().filename().string();
  // The bare package name wins over the "-core" one: for "dejavu", fonts-dejavu is tried before
  // fonts-dejavu-core.
  for (const std::string& suffix : {std::string(), std::string("-core")}) {
    fs::path candidate = fs::path("/usr/share/doc") / ("fonts-" + folder + suffix) / "copyright";
    if (fs::exists(candidate)) return candidate;
  }
  throw std::runtime_error("no copyright file for " + font.string());
}

// Gathers the whole text in memory before opening the output, so a missing notice throws before
// the licence file is created or truncated.
void writeLicences(const fs::path& path) {
  fs::path rounded = roundedBoldFontFile();
  fs::path plain = plainBoldFontFile();
  std::ostringstream out;
  out << "Fonts shipped with the game\n===========================\n\n"
      << "RifficFree-Bold.ttf is a copy of " << rounded.filename().string() << ".\n"
      << "Arial-Bold.ttf is a copy of " << plain.filename().string()
      << " (the game's name for its plain bold font).\n"
      << "Both are unmodified copies of freely licensed fonts; their notices follow.\n\n";
  out << "---- " << rounded.filename().string() << " ----\n\n"
      << readWhole(copyrightFileFor(rounded));
  // Both lookups can fall back to the same font file; its notice is then written only once.
  if (plain != rounded) {
    out << "\n---- " << plain.filename().string() << " ----\n\n"
        << readWhole(copyrightFileFor(plain));
  }
  std::ofstream file(path, std::ios::binary);
  file << out.str();
  // The flush pushes out buffered text so that a failed open or write shows here; the stream's
  // destructor would swallow it.
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace content

CONTENT_FAMILY(fonts_files) {
  jobs.push_back({"RifficFree-Bold.ttf", [](const std::filesystem::path& p) {
                    content::copyFont(content::roundedBoldFontFile(), p);
                  }});
  jobs.push_back({"Arial-Bold.ttf", [](const std::filesystem::path& p) {
                    content::copyFont(content::plainBoldFontFile(), p);
                  }});
  jobs.push_back({"FONTS-LICENSE.txt", content::writeLicences});
}
