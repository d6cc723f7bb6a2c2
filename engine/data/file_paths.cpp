// file_paths.cpp: the writable folder and resource lookup by bare name.
#include "engine/data/file_paths.hpp"

#include <filesystem>
#include <system_error>

#include "engine/base/log.hpp"

namespace engine {

// Built on the first call, so it is ready even for callers that run during static initialisation.
FilePaths& FilePaths::shared() {
  static FilePaths paths;
  return paths;
}

void FilePaths::setWritablePath(std::string dir) {
  // Not `dir = "."`: GCC 12 at -O2 warns falsely (-Wrestrict) inside that assignment.
  if (dir.empty()) dir.push_back('.');
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) log("Could not create the folder %s: %s", dir.c_str(), error.message().c_str());
  // Needs the non-empty text ensured above, as back() is undefined on an empty string. "save"
  // becomes "save/".
  if (dir.back() != '/') dir += '/';
  writablePath_ = std::move(dir);
}

void FilePaths::setResourceDir(std::string dir) {
  // Turns "res//" into "res" but stops at one character, so the root "/" survives; resourcePath
  // treats it separately to avoid "//name".
  while (dir.size() > 1 && dir.back() == '/')
    dir.pop_back();
  resourceDir_ = dir.empty() ? "." : std::move(dir);
}

std::string FilePaths::resourcePath(const std::string& name) const {
  // The empty test comes first so that front() is valid. Names such as "a..b.png" are refused too.
  bool refused = name.empty() || name.front() == '.' || name.find('/') != std::string::npos ||
                 name.find("..") != std::string::npos || name.find('\0') != std::string::npos;
  if (refused) {
    if (refusedLogged_.insert(name).second)
      log("Resource name refused (not a bare file name): %s", name.c_str());
    return "";
  }
  if (resourceDir_ == "/") return "/" + name;
  return resourceDir_ + "/" + name;
}

bool FilePaths::resourceExists(const std::string& name) const {
  std::string path = resourcePath(name);
  if (path.empty()) return false;
  std::error_code error;
  // With the error_code overload a failed lookup gives false instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace engine
