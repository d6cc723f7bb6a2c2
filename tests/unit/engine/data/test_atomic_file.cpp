// test_atomic_file.cpp: replacing writes that never leave half a file, and kept bad copies.
#include "engine/data/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "unit/engine/data/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempFolder;
using testing_support::writeText;

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  TempFolder dir;
  const std::string path = dir.file("Data_AllVobi.plist");
  writeText(path + ".tmp", "stale leftover of a killed write");
  writeText(path, "old");
  ::chmod(path.c_str(), 0600);

  ASSERT_TRUE(engine::writeFileAtomically(path, "new contents"));
  EXPECT_EQ(readText(path), "new contents");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  ASSERT_TRUE(engine::writeFileAtomically(dir.file("fresh.plist"), ""));
  EXPECT_TRUE(fs::exists(dir.file("fresh.plist")));
}

TEST(AtomicFile, ReportsFailureAndKeepsWhatWasThere) {
  TempFolder dir;
  // A folder in place of the file: the rename over it fails.
  const std::string folder = dir.file("Data_AllVobi.plist");
  fs::create_directory(folder);
  writeText(folder + "/inside", "kept");
  EXPECT_FALSE(engine::writeFileAtomically(folder, "data"));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(readText(folder + "/inside"), "kept");
  EXPECT_FALSE(fs::exists(folder + ".tmp"));

  // A folder that does not exist.
  EXPECT_FALSE(engine::writeFileAtomically(dir.file("missing/Data.plist"), "data"));
  EXPECT_FALSE(fs::exists(dir.file("missing")));

  // Something that is not ours at the temporary name is neither used nor removed.
  const std::string blocked = dir.file("blocked.plist");
  writeText(blocked, "old");
  fs::create_directory(blocked + ".tmp");
  EXPECT_FALSE(engine::writeFileAtomically(blocked, "data"));
  EXPECT_EQ(readText(blocked), "old");
  EXPECT_TRUE(fs::is_directory(blocked + ".tmp"));
}

// A disk that fills up mid-write: the writer must see the failed write and report it, rather
// than renaming a short file over the good one.
TEST(AtomicFile, AFailedWriteLeavesTheOldFileUntouched) {
  TempFolder dir;
  const std::string path = dir.file("Data_AllVobi.plist");
  writeText(path, "the good old roster");

  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = engine::writeFileAtomically(path, std::string(64 * 1024, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(readText(path), "the good old roster");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(AtomicFile, KeepsTheFirstBadCopyAndNeverOverwritesIt) {
  TempFolder dir;
  const std::string path = dir.file("Data_AllVobi.plist");
  writeText(path, "damaged version one");
  ASSERT_TRUE(engine::keepBadCopy(path));
  EXPECT_EQ(readText(path + ".bad"), "damaged version one");
  EXPECT_EQ(readText(path), "damaged version one");

  writeText(path, "damaged version two");
  EXPECT_TRUE(engine::keepBadCopy(path));
  EXPECT_EQ(readText(path + ".bad"), "damaged version one");
  EXPECT_FALSE(fs::exists(path + ".bad.tmp"));

  // Nothing to copy and no copy kept: the original is not safe to overwrite.
  EXPECT_FALSE(engine::keepBadCopy(dir.file("absent.plist")));
  EXPECT_FALSE(fs::exists(dir.file("absent.plist.bad")));
  // A folder at the path cannot be copied either.
  fs::create_directory(dir.file("folder.plist"));
  EXPECT_FALSE(engine::keepBadCopy(dir.file("folder.plist")));
}

TEST(AtomicFile, ReadsWholeFilesAndTellsMissingFromFailed) {
  TempFolder dir;
  std::string bytes = "leftover";
  const std::string binary("a\0b\xFF", 4);
  writeText(dir.file("f"), binary);
  EXPECT_EQ(engine::readWholeFile(dir.file("f"), bytes), engine::ReadFileResult::Ok);
  EXPECT_EQ(bytes, binary);
  EXPECT_EQ(engine::readWholeFile(dir.file("none"), bytes), engine::ReadFileResult::Missing);
  EXPECT_EQ(engine::readWholeFile(dir.file("f/under-a-file"), bytes),
            engine::ReadFileResult::Missing);
  EXPECT_EQ(engine::readWholeFile(dir.path(), bytes), engine::ReadFileResult::Failed);
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
