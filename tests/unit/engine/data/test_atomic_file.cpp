// test_atomic_file.cpp: replacing writes that never leave half a file, and kept bad copies.
#include "engine/data/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/data/dictionary.hpp"

#include "engine/base/log.hpp"
#include "unit/engine/data/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempFolder;
using testing_support::writeText;

// The temporary files of writes under way (or cut short) in `dir`.
std::vector<std::string> temporariesIn(const TempFolder& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp-") != std::string::npos) names.push_back(name);
  }
  return names;
}

// The log lines written while it lives.
struct LogCapture {
  LogCapture() : id(engine::addLogSink([this](const std::string& l) { lines.push_back(l); })) {}
  ~LogCapture() { engine::removeLogSink(id); }
  std::vector<std::string> lines;
  int id;
};

bool anyLineHas(const LogCapture& log, std::initializer_list<std::string> parts) {
  for (const std::string& line : log.lines) {
    bool all = true;
    for (const std::string& part : parts)
      all = all && line.find(part) != std::string::npos;
    if (all) return true;
  }
  return false;
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  TempFolder dir;
  const std::string path = dir.file("Data_AllVobi.plist");
  writeText(path, "old");
  ::chmod(path.c_str(), 0600);

  ASSERT_TRUE(engine::writeFileAtomically(path, "new contents"));
  EXPECT_EQ(readText(path), "new contents");
  EXPECT_TRUE(temporariesIn(dir).empty());
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  ASSERT_TRUE(engine::writeFileAtomically(dir.file("fresh.plist"), ""));
  EXPECT_TRUE(fs::exists(dir.file("fresh.plist")));
}

TEST(AtomicFile, ReportsFailureWithTheFileAndTheReasonAndKeepsWhatWasThere) {
  TempFolder dir;
  LogCapture log;
  // A folder in place of the file: the rename over it fails.
  const std::string folder = dir.file("Data_AllVobi.plist");
  fs::create_directory(folder);
  writeText(folder + "/inside", "kept");
  EXPECT_FALSE(engine::writeFileAtomically(folder, "data"));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(readText(folder + "/inside"), "kept");
  EXPECT_TRUE(temporariesIn(dir).empty());
  EXPECT_TRUE(anyLineHas(log, {folder, std::strerror(EISDIR)})) << log.lines.front();

  // A folder that does not exist.
  EXPECT_FALSE(engine::writeFileAtomically(dir.file("missing/Data.plist"), "data"));
  EXPECT_FALSE(fs::exists(dir.file("missing")));
  EXPECT_TRUE(anyLineHas(log, {dir.file("missing/Data.plist"), std::strerror(ENOENT)}));
}

// Whatever a killed write or anything else left at the names older versions wrote to, the next
// write goes through, and a link there never redirects it.
TEST(AtomicFile, NothingLeftAtATemporaryNameBlocksOrRedirectsAWrite) {
  TempFolder dir;
  const std::string blocked = dir.file("Data_AllVobi.plist");
  writeText(blocked, "old");
  fs::create_directory(blocked + ".tmp");
  const std::string elsewhere = dir.file("elsewhere");
  writeText(elsewhere, "not to be touched");
  const std::string linked = dir.file("Data_FashionShops.plist");
  fs::create_symlink(elsewhere, linked + ".tmp");

  EXPECT_TRUE(engine::writeFileAtomically(blocked, "new roster"));
  EXPECT_TRUE(engine::writeFileAtomically(linked, "new purchases"));
  EXPECT_EQ(readText(blocked), "new roster");
  EXPECT_EQ(readText(linked), "new purchases");
  EXPECT_EQ(readText(elsewhere), "not to be touched");
  EXPECT_TRUE(fs::is_directory(blocked + ".tmp"));
}

// At launch what killed writes of ours left goes: temporaries of processes that are gone and the
// fixed names older versions used; a live process's temporary, a folder and other files stay.
TEST(AtomicFile, StaleTemporariesOfOursAreRemovedAndNothingElse) {
  TempFolder dir;
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string goneName = ".tmp-" + std::to_string(gone) + "-abc123";
  const std::vector<std::string> stale = {
      "Data_AllVobi.plist.tmp", "Data_AllVobi.plist.bad.tmp", "Data_AllVobi.plist" + goneName,
      "Data_AllVobi.plist.bad.2" + goneName, "Preferences.plist" + goneName};
  const std::vector<std::string> kept = {"Data_AllVobi.plist",
                                         "Data_AllVobi.plist.bad",
                                         "notes.txt.tmp",
                                         "other.plist" + goneName,
                                         "Data_AllVobi.plist.tmp-1-abc123",  // pid 1 is running
                                         "Data_AllVobi.plist.tmp-x-abc123"};
  for (const auto& name : stale)
    writeText(dir.file(name), "x");
  for (const auto& name : kept)
    writeText(dir.file(name), "x");
  fs::create_directory(dir.file("Data_FashionShops.plist.tmp"));

  LogCapture log;
  EXPECT_EQ(engine::removeStaleTemporaries(
                dir.path(), {"Data_AllVobi.plist", "Data_FashionShops.plist", "Preferences.plist"}),
            static_cast<int>(stale.size()));
  for (const auto& name : stale)
    EXPECT_FALSE(fs::exists(dir.file(name))) << name;
  for (const auto& name : kept)
    EXPECT_TRUE(fs::exists(dir.file(name))) << name;
  EXPECT_TRUE(fs::is_directory(dir.file("Data_FashionShops.plist.tmp")));
  EXPECT_TRUE(anyLineHas(log, {"Removed", "Data_AllVobi.plist.bad.tmp"}));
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
  EXPECT_TRUE(temporariesIn(dir).empty());
}

// Every damaged version is kept under a name of its own: a second damage never replaces the copy
// of the first, and the same bytes found again are not copied twice.
TEST(AtomicFile, KeepsEveryDamagedVersionUnderItsOwnName) {
  TempFolder dir;
  using Outcome = engine::BadCopy::Outcome;
  const std::string path = dir.file("Data_AllVobi.plist");
  writeText(path, "damaged version one");
  engine::BadCopy first = engine::keepBadCopy(path);
  EXPECT_EQ(first.outcome, Outcome::Copied);
  EXPECT_EQ(first.path, path + ".bad");
  EXPECT_EQ(readText(path + ".bad"), "damaged version one");
  EXPECT_EQ(readText(path), "damaged version one");

  EXPECT_EQ(engine::keepBadCopy(path).outcome, Outcome::AlreadyKept);
  writeText(path, "damaged version two");
  engine::BadCopy second = engine::keepBadCopy(path);
  EXPECT_EQ(second.outcome, Outcome::Copied);
  EXPECT_EQ(second.path, path + ".bad.2");
  writeText(path, "damaged version three");
  EXPECT_EQ(engine::keepBadCopy(path).path, path + ".bad.3");
  EXPECT_EQ(readText(path + ".bad"), "damaged version one");
  EXPECT_EQ(readText(path + ".bad.2"), "damaged version two");
  EXPECT_TRUE(temporariesIn(dir).empty());

  // Nothing to copy and no copy kept: the original is not safe to overwrite.
  EXPECT_FALSE(engine::keepBadCopy(dir.file("absent.plist")).safeToOverwrite());
  EXPECT_FALSE(fs::exists(dir.file("absent.plist.bad")));
}

// A folder or a pipe where a save file belongs holds no bytes to copy: it is moved aside whole,
// so that the game can save again.
TEST(AtomicFile, ANonFileAtASavePathIsMovedAsideWhole) {
  TempFolder dir;
  const std::string folder = dir.file("Data_AllVobi.plist");
  fs::create_directory(folder);
  writeText(folder + "/inside", "kept");
  const std::string fifo = dir.file("Preferences.plist");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  writeText(fifo + ".bad", "an earlier copy");

  engine::BadCopy movedFolder = engine::keepBadCopy(folder);
  EXPECT_EQ(movedFolder.outcome, engine::BadCopy::Outcome::MovedAside);
  EXPECT_EQ(readText(folder + ".bad/inside"), "kept");
  engine::BadCopy movedFifo = engine::keepBadCopy(fifo);
  EXPECT_EQ(movedFifo.path, fifo + ".bad.2");
  EXPECT_TRUE(fs::is_fifo(fifo + ".bad.2"));
  EXPECT_EQ(readText(fifo + ".bad"), "an earlier copy");
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_FALSE(fs::exists(fifo));
}

TEST(AtomicFile, ReadsWholeFilesAndTellsMissingFromTheRest) {
  TempFolder dir;
  std::string bytes = "leftover";
  const std::string binary("a\0b\xFF", 4);
  writeText(dir.file("f"), binary);
  EXPECT_EQ(engine::readWholeFile(dir.file("f"), bytes), engine::ReadFileResult::Ok);
  EXPECT_EQ(bytes, binary);
  EXPECT_EQ(engine::readWholeFile(dir.file("none"), bytes), engine::ReadFileResult::Missing);
  EXPECT_EQ(engine::readWholeFile(dir.file("f/under-a-file"), bytes),
            engine::ReadFileResult::Missing);
  EXPECT_EQ(engine::readWholeFile(dir.path(), bytes), engine::ReadFileResult::NotAFile);
  EXPECT_TRUE(bytes.empty());

  // A pipe with no writer would block a plain open for ever: a watchdog ends the test if so.
  const std::string fifo = dir.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  ::alarm(20);
  EXPECT_EQ(engine::readWholeFile(fifo, bytes), engine::ReadFileResult::NotAFile);
  ::alarm(0);

  // A file beyond the limit is not read at all (a sparse one costs no disk).
  const std::string huge = dir.file("huge");
  writeText(huge, "");
  fs::resize_file(huge, engine::kMaxSaveFileBytes + 1);
  EXPECT_EQ(engine::readWholeFile(huge, bytes), engine::ReadFileResult::TooLarge);
  EXPECT_EQ(engine::readWholeFile(dir.file("f"), bytes, 3), engine::ReadFileResult::TooLarge);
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
    if (!temporariesIn(dir).empty()) ++underWay;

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

  // Temporaries left by killed writes never stand in the way of the next write, and a launch
  // removes them.
  ASSERT_TRUE(versions[1]->writeToFile(path));
  EXPECT_EQ(readText(path), xml[1]);
  engine::removeStaleTemporaries(dir.path(), {"Data_AllVobi.plist"});
  EXPECT_TRUE(temporariesIn(dir).empty());
}

}  // namespace
