// file_paths.hpp: where the game writes its files and where its resources are found.
#pragma once

#include <set>
#include <string>

namespace engine {

// Class representing the two folders the game knows: the writable folder (save files and
// preferences) and the resource folder (pictures, sounds, fonts, particle definitions,
// templates), whose files are named by bare file names only.
class FilePaths {
 public:
  static FilePaths& shared();

  // Stores the folder with a trailing '/' and creates it with its parents. An empty folder
  // means the current one ("./").
  void setWritablePath(std::string dir);
  // Always ends with '/', so a file name can be appended directly ("./" until set).
  const std::string& writablePath() const { return writablePath_; }

  // "." until set.
  void setResourceDir(std::string dir);
  const std::string& resourceDir() const { return resourceDir_; }
  // The full path of a resource: folder + "/" + name. Only bare names are accepted: an empty
  // name, or one containing "/" or ".." or starting with ".", gives "" (logged once per name),
  // so no name can reach outside the resource folder.
  std::string resourcePath(const std::string& name) const;
  // Whether the resource is an existing regular file.
  bool resourceExists(const std::string& name) const;

 private:
  std::string writablePath_ = "./";
  std::string resourceDir_ = ".";
  mutable std::set<std::string> refusedLogged_;
};

}  // namespace engine
