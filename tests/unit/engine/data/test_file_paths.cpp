// test_file_paths.cpp: the writable folder and resource lookup by bare name.
#include "engine/data/file_paths.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.hpp"
#include "unit/engine/data/temp_folder.hpp"

namespace {

using engine::FilePaths;
using testing_support::TempFolder;

TEST(FilePaths, WritablePathIsCreatedAndEndsWithASlash) {
  TempFolder dir;
  FilePaths paths;
  // Before a folder is set, the writable path is the current directory, already with its slash.
  EXPECT_EQ(paths.writablePath(), "./");
  paths.setWritablePath(dir.file("a/b/vobi"));
  EXPECT_EQ(paths.writablePath(), dir.file("a/b/vobi") + "/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/vobi")));
  // A slash that is already there is not doubled.
  paths.setWritablePath(dir.path() + "/");
  EXPECT_EQ(paths.writablePath(), dir.path() + "/");
  // The trailing slash is what lets callers append a bare file name directly.
  EXPECT_EQ(paths.writablePath() + "Data_AllVobi.plist", dir.file("Data_AllVobi.plist"));
}

TEST(FilePaths, ResourcesAreFoundByBareNameOnly) {
  TempFolder dir;
  testing_support::writeText(dir.file("Body1.png"), "png");
  std::filesystem::create_directory(dir.file("sub"));
  FilePaths paths;
  paths.setResourceDir(dir.path() + "/");
  EXPECT_EQ(paths.resourcePath("Body1.png"), dir.file("Body1.png"));
  EXPECT_TRUE(paths.resourceExists("Body1.png"));
  EXPECT_FALSE(paths.resourceExists("Body2.png"));
  EXPECT_FALSE(paths.resourceExists("sub"));  // a folder is no resource

  std::vector<std::string> lines;
  engine::setLogToStderr(false);
  // The sink holds a reference to lines, so it must be removed before that vector goes out of
  // scope.
  int sink = engine::addLogSink([&lines](const std::string& line) { lines.push_back(line); });
  // Separators, a leading dot, two dots in a row and an empty name are all refused, and the first
  // name is repeated at the end.
  for (const char* name :
       {"../secret.plist", "sub/x.png", "/etc/passwd", ".hidden", "", "a..b", "../secret.plist"}) {
    EXPECT_EQ(paths.resourcePath(name), "") << name;
    EXPECT_FALSE(paths.resourceExists(name)) << name;
  }
  engine::removeLogSink(sink);
  engine::setLogToStderr(true);
  // One line per refused name, however often it is asked for.
  EXPECT_EQ(lines.size(), 6u);
}

}  // namespace
