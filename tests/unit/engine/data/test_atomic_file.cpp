// test_atomic_file.cpp: replacing writes that never leave half a file, and kept bad copies.
#include "engine/data/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/data/dictionary.hpp"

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

// A roster large enough that a write takes a while: `pets` pets with their needs and clothes,
// every value marked with `version`.
engine::DictionaryRef largeRoster(int pets, int version) {
  auto roster = engine::Dictionary::create();
  for (int i = 0; i < pets; ++i) {
    auto pet = engine::Dictionary::create();
    pet->setString("name", "Pochín & <Vobi> \"" + std::to_string(i) + "\" ñandú 🐣");
    for (const char* need : {"happyPoints", "hungerPoints", "bathPoints", "sickPoints"})
      pet->setInt(need, version * 1000 + i % 997);
    auto clothes = engine::Dictionary::create();
    clothes->setString("hat", "gorro" + std::to_string(version));
    clothes->setString("shirt", "camisa" + std::to_string(i));
    pet->setObject("clothes", clothes);
    roster->setObject("Vobi" + std::to_string(i), pet);
  }
  return roster;
}

// A writer killed at random moments, over and over, while it rewrites a large dictionary file:
// after every kill the file is exactly the old or the new version and reads back whole. The
// writer writes the dictionaries' text as Dictionary::writeToFile does, made once beforehand,
// so that the kills fall in the writing itself rather than in making the text; the loop goes on
// until several kills caught a write under way (its temporary file was there).
TEST(AtomicFile, AWriterKilledAtRandomMomentsLeavesTheOldOrTheNewFileNeverABrokenOne) {
  TempFolder dir;
  const std::string path = dir.file("Data_AllVobi.plist");
  const engine::DictionaryRef versions[2] = {largeRoster(1000, 1), largeRoster(1000, 2)};
  const std::string xml[2] = {versions[0]->toXml(), versions[1]->toXml()};
  ASSERT_GT(xml[0].size(), 200000u);
  ASSERT_TRUE(versions[0]->writeToFile(path));

  // Kill moments spread over a few whole writes, as long as one takes here.
  auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(engine::writeFileAtomically(path, xml[0]));
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::steady_clock::now() - started)
                         .count();
  std::mt19937 moments(20240506);
  std::uniform_int_distribution<long> moment(0, 3 * cycle + 100);
  int kills = 0, underWay = 0;
  while ((kills < 12 || underWay < 3) && kills < 200) {
    pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int i = 1; i < 100000; ++i)
        engine::writeFileAtomically(path, xml[i % 2]);
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment(moments)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ++kills;
    if (fs::exists(path + ".tmp")) ++underWay;

    const std::string now = readText(path);
    ASSERT_TRUE(now == xml[0] || now == xml[1])
        << "after kill " << kills << " the file has " << now.size() << " bytes";
    engine::Dictionary::LoadStatus loaded = engine::Dictionary::LoadStatus::Missing;
    auto back = engine::Dictionary::createWithContentsOfFile(path, &loaded);
    ASSERT_EQ(loaded, engine::Dictionary::LoadStatus::Ok);
    EXPECT_EQ(back->toXml(), now);
  }
  EXPECT_GE(underWay, 3) << "only " << underWay << " of " << kills
                         << " kills caught a write under way";

  // A temporary left by a killed write is the writer's own scratch file: the next write takes
  // its place and leaves none behind.
  ASSERT_TRUE(versions[1]->writeToFile(path));
  EXPECT_EQ(readText(path), xml[1]);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

}  // namespace
