// test_save_files.cpp: what the launch does with the save files and the preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/base/log.hpp"
#include "engine/data/atomic_file.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/data/preferences.hpp"
#include "engine/services/local_clock.hpp"
#include "game/core/save_files.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/needs_clock.hpp"
#include "game/rules/rng.hpp"
#include "unit/game/game_fixture.hpp"
#include "unit/game/game_test_support.hpp"

namespace {

namespace fs = std::filesystem;

// Returns the whole file as text, so that a test can compare contents exactly. A file that cannot
// be opened gives an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Opens the plist element but does not close it. write() adds the closing tag after the body; a
// test that wants a file that does not parse uses this header alone with a cut body.
const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
    "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n";

// Gives each test an empty save directory of its own. A test plants files and flags there, runs
// the game's load or write functions, and then looks at the files on disk, the dictionaries in
// memory, the preferences and the log. Calling resetGameServices again on the same directory plays
// a new launch over what the last one left.
class LaunchSaveData : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // files.
    dir_ = fs::temp_directory_path() /
           ("vobi-save-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that died before TearDown may have left a directory of this
    // name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    game_test::resetGameServices(dir_);
  }
  // The services are released while their directory still exists; only then is it deleted.
  void TearDown() override {
    game_test::releaseGameServices();
    fs::remove_all(dir_);
  }
  void write(const std::string& file, const std::string& body) {
    std::ofstream(dir_ / file) << kHeader << body << "</plist>\n";
  }
  bool logged(const std::string& line) const { return log_.contains(line); }
  // True means that the first-run step of that name is already done, which is how a fresh launch
  // leaves all three. The flush puts them on disk, where they outlast a reset of the services.
  void setFlags(bool firstTime, bool firstShop, bool firstShop2) {
    auto& p = engine::Preferences::shared();
    p.setBool("FirstTime", firstTime);
    p.setBool("FirstShop", firstShop);
    p.setBool("FirstShop2", firstShop2);
    p.flush();
  }

  fs::path dir_;
  // The lines still go to standard error too.
  game_test::LogCapture log_{true};
};

// Nothing is planted, so both files are missing and each flag reads false.
TEST_F(LaunchSaveData, AFreshInstallationCreatesBothFilesAndSetsTheThreeFlags) {
  game::loadSaveData();
  EXPECT_EQ(game::DicAllVobi->count(), 0u);
  auto roster =
      engine::Dictionary::createWithContentsOfFile((dir_ / "Data_AllVobi.plist").string());
  EXPECT_EQ(roster->count(), 0u);
  auto shops =
      engine::Dictionary::createWithContentsOfFile((dir_ / "Data_FashionShops.plist").string());
  // The keys are compared as a vector, so their order counts as well as their names.
  EXPECT_EQ(shops->allKeys(), (std::vector<std::string>{"purchaseDress", "purchaseShirt",
                                                        "purchaseLents", "purchaseWig"}));
  auto& p = engine::Preferences::shared();
  EXPECT_TRUE(p.getBool("FirstTime") && p.getBool("FirstShop") && p.getBool("FirstShop2"));
  for (const char* l : {"FirstTime", "FirstShop", "FirstShop2",
                        "\n******************\nDicAllVobi count:0 \n******************",
                        "\n******************\nDicFashionShops count:4 \n******************"}) {
    EXPECT_TRUE(logged(l)) << l;
  }
  // A newly created file already has its wig section, so the step that adds one must not report
  // any work.
  EXPECT_FALSE(logged("Written parche por wig"));
}

TEST_F(LaunchSaveData, AnOlderSaveIsMigratedAndItsPetsKept) {
  write("Data_AllVobi.plist",
        "<dict><key>Vobi0</key><dict><key>accesorioCuello</key><string>0</string>"
        "<key>babero</key><string>3</string><key>collar</key><string>5</string>"
        "<key>mask</key><string>-1</string><key>diaper</key><string>1</string></dict>"
        "<key>Vobi1</key><dict><key>accesorioCuello</key><string>1</string>"
        "<key>babero</key><string>2</string><key>collar</key><string>4</string></dict></dict>\n");
  setFlags(true, false, false);
  game::loadSaveData();
  auto roster =
      engine::Dictionary::createWithContentsOfFile((dir_ / "Data_AllVobi.plist").string());
  ASSERT_EQ(roster->count(), 2u);
  auto v0 = roster->dictionaryForKey("Vobi0");
  // The old accesorioCuello chose which of two keys counted. Vobi0 has 0, so babero gives 3 and
  // the collar value 5 is dropped; Vobi1 has 1, so collar gives 4 and the babero value 2 is
  // dropped.
  EXPECT_EQ(v0->intForKey("CuelloAccesorio"), 3);
  EXPECT_FALSE(v0->hasKey("babero") || v0->hasKey("collar"));
  // The planted record has neither diaperColor nor clothes, so both values come from the load.
  EXPECT_EQ(v0->intForKey("diaperColor"), 0);
  EXPECT_EQ(v0->intForKey("clothes"), -1);
  EXPECT_EQ(roster->dictionaryForKey("Vobi1")->intForKey("CuelloAccesorio"), 4);
}

TEST_F(LaunchSaveData, LostPreferencesNeverWipeExistingFiles) {
  write("Data_AllVobi.plist",
        "<dict><key>Vobi0</key><dict><key>name</key><string>Lulu</string>"
        "<key>CuelloAccesorio</key><string>-1</string></dict></dict>\n");
  // Just one of the four sections is planted, so the count of 4 below shows that the others were
  // added beside the purchase and not in place of it.
  write("Data_FashionShops.plist",
        "<dict><key>purchaseDress</key><dict><key>Dress3.png</key><dict><key>clothes</key>"
        "<string>3</string></dict></dict></dict>\n");
  game::loadSaveData();  // every flag reads false
  EXPECT_EQ(game::DicAllVobi->dictionaryForKey("Vobi0")->stringForKey("name"), "Lulu");
  auto shops =
      engine::Dictionary::createWithContentsOfFile((dir_ / "Data_FashionShops.plist").string());
  EXPECT_TRUE(shops->dictionaryForKey("purchaseDress")->hasKey("Dress3.png"));
  EXPECT_EQ(shops->count(), 4u);
}

TEST_F(LaunchSaveData, AnUnreadableRosterIsKeptAsideBeforeAnythingWritesIt) {
  // The text stops inside a key tag, so it cannot be parsed.
  std::ofstream(dir_ / "Data_AllVobi.plist") << "<?xml version=\"1.0\"?><plist><dict><key>Vo";
  std::string damaged = readFile(dir_ / "Data_AllVobi.plist");
  // FirstTime is false here, the state in which a launch without a roster would create one. The
  // damaged file must not be taken for a missing one.
  setFlags(false, true, true);
  game::loadSaveData();
  EXPECT_EQ(readFile(dir_ / "Data_AllVobi.plist.bad"), damaged);
  // The game still gets a usable, empty roster in memory.
  EXPECT_EQ(game::DicAllVobi->count(), 0u);
  EXPECT_EQ(readFile(dir_ / "Data_AllVobi.plist"), damaged);  // not replaced by an empty roster
}

TEST_F(LaunchSaveData, APurchasesFileWithoutWigsGetsThePatchAndKeepsItsItems) {
  write("Data_FashionShops.plist",
        "<dict><key>purchaseDress</key><dict><key>Dress1.png</key><dict/></dict>"
        "<key>purchaseShirt</key><dict/><key>purchaseLents</key><dict/></dict>\n");
  // This is the state of a player whose purchases file exists but who has not yet had the wig
  // section added.
  setFlags(true, true, false);
  game::loadSaveData();
  EXPECT_TRUE(logged("Written parche por wig"));
  auto shops =
      engine::Dictionary::createWithContentsOfFile((dir_ / "Data_FashionShops.plist").string());
  EXPECT_TRUE(shops->dictionaryForKey("purchaseWig") != nullptr);
  EXPECT_TRUE(shops->dictionaryForKey("purchaseDress")->hasKey("Dress1.png"));
  EXPECT_TRUE(engine::Preferences::shared().getBool("FirstShop2"));
}

// All three flags say that the work is done, yet three sections are missing. The load has to go by
// what the dictionary holds, since code that looks up a section would otherwise find none.
TEST_F(LaunchSaveData, AMissingSectionIsRestoredInMemoryWhateverTheFlags) {
  write("Data_FashionShops.plist", "<dict><key>purchaseDress</key><dict/></dict>\n");
  setFlags(true, true, true);
  game::loadSaveData();
  for (const char* s : {"purchaseDress", "purchaseShirt", "purchaseLents", "purchaseWig"}) {
    EXPECT_TRUE(game::DicFashionShops->dictionaryForKey(s) != nullptr) << s;
  }
}

TEST_F(LaunchSaveData, TheShopReloadsPurchasesOnlyFromAFileThatParses) {
  write("Data_FashionShops.plist",
        "<dict><key>purchaseWig</key><dict><key>WigShop_4.png</key><dict/></dict></dict>\n");
  setFlags(true, true, true);
  game::loadSaveData();
  // Keeps hold of the dictionary object itself. The comparisons below are by identity, so a failed
  // reload may not even swap in an equal copy.
  const auto atLaunch = game::DicFashionShops;

  // Damaged since launch: the purchases in memory stay, and the damaged file is kept aside.
  std::ofstream(dir_ / "Data_FashionShops.plist") << kHeader << "<dict><key>purchaseWig";
  game::reloadPurchases();
  EXPECT_EQ(game::DicFashionShops, atLaunch);
  EXPECT_TRUE(game::DicFashionShops->dictionaryForKey("purchaseWig")->hasKey("WigShop_4.png"));
  EXPECT_TRUE(fs::exists(dir_ / "Data_FashionShops.plist.bad"));

  // Gone: the same.
  fs::remove(dir_ / "Data_FashionShops.plist");
  game::reloadPurchases();
  EXPECT_EQ(game::DicFashionShops, atLaunch);

  // A file that parses is taken, with its missing sections made.
  write("Data_FashionShops.plist",
        "<dict><key>purchaseDress</key><dict><key>Dress2.png</key><dict/></dict></dict>\n");
  // This time the global changes to the contents of the new file, which names one section; the
  // other three have to be made by the reload, as at launch.
  game::reloadPurchases();
  EXPECT_TRUE(game::DicFashionShops->dictionaryForKey("purchaseDress")->hasKey("Dress2.png"));
  for (const char* s : {"purchaseShirt", "purchaseLents", "purchaseWig"}) {
    EXPECT_TRUE(game::DicFashionShops->dictionaryForKey(s) != nullptr) << s;
  }
}

TEST_F(LaunchSaveData, AFailedWriteIsReportedAsAFailureWithItsReason) {
  const std::string path = (dir_ / "Data_AllVobi.plist").string();
  fs::create_directories(path);  // a folder where the file should be
  EXPECT_FALSE(game::writeDicFile(engine::Dictionary::create(), path));
  // Stops the test here if fewer than two lines were logged, since size() - 2 below would wrap
  // around.
  ASSERT_GE(log_.lines.size(), 2u);
  EXPECT_EQ(log_.lines.back(), "Written falied");
  // The reason is logged just before the general failure line, so it is the last but one.
  const std::string& reason = log_.lines[log_.lines.size() - 2];
  EXPECT_NE(reason.find(path), std::string::npos) << reason;
  // Comparing with strerror keeps the test free of the system's own wording for a folder in the
  // way.
  EXPECT_NE(reason.find(std::strerror(EISDIR)), std::string::npos) << reason;
}

// The care finish writes the roster and then the coins. A kill at any moment in between must
// leave, after the next launch, both the care and its coins stored, or neither.
TEST_F(LaunchSaveData, AKillDuringTheCareFinishKeepsThePetsCareAndItsCoinsTogether) {
  // Each round lets the care finish get one write further before the kill. The loop ends early
  // once a round completes without being cut, so 4 is an upper bound and not the number of writes
  // expected.
  for (int killAfter = 1; killAfter <= 4; ++killAfter) {
    SCOPED_TRACE("killed after write " + std::to_string(killAfter));
    // Every round starts from the same save, 500 coins and 40 happy points, with nothing left over
    // from the round before.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write("Data_AllVobi.plist",
          "<dict><key>Vobi0</key><dict><key>name</key><string>Lulu</string>"
          "<key>isWantsBathroom</key><string>1</string><key>happyPoints</key><string>40</string>"
          "</dict></dict>\n");
    game_test::resetGameServices(dir_);
    setFlags(true, true, true);
    engine::Preferences::shared().setInt("vobiMonedas", 500);
    engine::Preferences::shared().flush();

    // The care finish runs in a child process, so that it can die midway while the test lives on
    // to inspect the files. The child leaves through _exit on both paths, which skips TearDown and
    // so leaves the directory to the parent.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      game::loadSaveData();
      int writes = 0;
      // Installed after loadSaveData, so that just the writes of the care finish are counted and
      // not those of the launch.
      engine::setWriteObserver([&](const std::string&) {
        if (++writes == killAfter) ::_exit(9);  // as sudden as a kill: nothing runs after it
      });
      const std::tm visit = engine::LocalClock::shared().now();
      auto record = game::DicAllVobi->dictionaryForKey("Vobi0");
      game::finishCareActivity(game::DicAllVobi, 0, record, game::Need::Bath, visit, 40,
                               game::gameRng(), game::saveSink());
      ::_exit(0);
    }
    int status = 0;
    // The files may be read only after the child has ended.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    // The next launch.
    game_test::resetGameServices(dir_);
    game::loadSaveData();
    const int coins = engine::Preferences::shared().getInt("vobiMonedas");
    const auto pet = game::DicAllVobi->dictionaryForKey("Vobi0");
    ASSERT_TRUE(pet);
    // The want is 1 in the planted save, so 0 means that the care reached the roster.
    const bool cared = pet->intForKey("isWantsBathroom") == 0;
    // A care pays 200 coins and 200 happy points: 500 becomes 700 and 40 becomes 240. If the care
    // is not stored, both numbers must be the old ones; a mix such as 700 with 40 fails.
    EXPECT_EQ(coins, cared ? 700 : 500) << "care stored: " << cared;
    EXPECT_EQ(pet->intForKey("happyPoints"), cared ? 240 : 40);
    // Whether the launch completed the care or found nothing to complete, no journal may remain to
    // be applied again later.
    EXPECT_FALSE(fs::exists(dir_ / "Data_PendingSave.plist"));
    // Reached after the checks, so the uncut round is verified too.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;  // no write left to cut
  }
}

// A care finish whose roster write fails (the old roster file stays) keeps its journal, and the
// next launch writes the care into the roster beside the coins already stored.
TEST_F(LaunchSaveData, ACareWhoseRosterWriteFailedIsCompletedAtTheNextLaunch) {
  write("Data_AllVobi.plist",
        "<dict><key>Vobi0</key><dict><key>name</key><string>Lulu</string>"
        "<key>isWantsBathroom</key><string>1</string></dict></dict>\n");
  setFlags(true, true, true);
  game::setIntPreference("vobiMonedas", 500);
  game::loadSaveData();
  const fs::path roster = dir_ / "Data_AllVobi.plist";
  // Kept to prove later that the roster put back is the one from before the care.
  const std::string before = readFile(roster);
  // The real roster is moved aside so that a folder can take its name and block the write.
  fs::rename(roster, dir_ / "kept");
  fs::create_directory(roster);  // the rename over it fails
  auto pet = game::DicAllVobi->dictionaryForKey("Vobi0");
  game::finishCareActivity(game::DicAllVobi, 0, pet, game::Need::Bath,
                           engine::LocalClock::shared().now(), 0, game::gameRng(),
                           game::saveSink());
  EXPECT_TRUE(log_.contains("Written falied"));
  // The coins are stored although the roster write failed: 500 + 200 = 700. From here the journal
  // alone carries the pet's side of the care.
  EXPECT_EQ(engine::Preferences::shared().getInt("vobiMonedas"), 700);
  ASSERT_TRUE(fs::exists(dir_ / "Data_PendingSave.plist"));
  // Clears the obstacle and puts the old roster back, so that the next launch finds a readable
  // file without the care.
  fs::remove(roster);
  fs::rename(dir_ / "kept", roster);
  // With the roster unchanged, whatever care the next launch shows can only have come from the
  // journal.
  ASSERT_EQ(readFile(roster), before);

  game_test::resetGameServices(dir_);
  game::loadSaveData();
  EXPECT_EQ(game::DicAllVobi->dictionaryForKey("Vobi0")->intForKey("isWantsBathroom"), 0);
  EXPECT_EQ(game::DicAllVobi->dictionaryForKey("Vobi0")->intForKey("happyPoints"), 200);
  // Still 700 and not 900: completing the care must not pay for it a second time.
  EXPECT_EQ(engine::Preferences::shared().getInt("vobiMonedas"), 700);
  EXPECT_FALSE(fs::exists(dir_ / "Data_PendingSave.plist"));
  // Read again from disk, because the checks above would also pass if the care had been completed
  // in memory alone.
  auto stored = engine::Dictionary::createWithContentsOfFile(roster.string());
  EXPECT_EQ(stored->dictionaryForKey("Vobi0")->intForKey("happyPoints"), 200);
}

}  // namespace
