// test_save_kills.cpp: the game's saves killed at random moments. A child process does nothing
// but what writes the save files (care finishes, hatched pets, roster visits), telling the test
// after each step that it is done; the test kills it with SIGKILL at a random moment, launches
// the game's loading on what is left, and checks: every file reads whole, nothing is left of the
// writes under way, every pet is there once, and the coins are exactly those of the cares stored
// (each care and its coins both or neither). A step the child reported done must be there.
//
// A few dozen kills run with the tests; the long run (a few hundred) is
//   build-asan/unit_game --gtest_also_run_disabled_tests --gtest_filter='SaveKills.DISABLED_*'
// or scripts/long-runs.sh kills.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/data/atomic_file.hpp"
#include "engine/data/dictionary.hpp"
#include "engine/data/preferences.hpp"
#include "engine/services/local_clock.hpp"
#include "game/core/save_files.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/needs_clock.hpp"
#include "game/rules/record_keys.hpp"
#include "game/rules/rng.hpp"
#include "unit/game/game_fixture.hpp"
#include "unit/game/game_test_support.hpp"

namespace {

namespace fs = std::filesystem;
using game::keys::kHappyPoints;
using game::keys::kName;

constexpr int kStartCoins = 1000;
constexpr int kCareAward = 200;  // a wanted care pays 200 points and 200 coins

// What the files hold, as the game reads them at launch.
struct Stored {
  std::map<std::string, int> pets;  // name -> happy points
  int coins = 0;
  int cares = 0;  // care finishes stored: the pets' points in awards
};

Stored readStored() {
  Stored s;
  for (const std::string& key : game::DicAllVobi->allKeys()) {
    engine::DictionaryRef pet = game::DicAllVobi->dictionaryForKey(key);
    if (!pet) continue;
    const std::string name = pet->stringForKey(kName);
    EXPECT_EQ(s.pets.count(name), 0u) << name << " is stored twice";
    s.pets[name] = pet->intForKey(kHappyPoints);
    s.cares += pet->intForKey(kHappyPoints) / kCareAward;
  }
  s.coins = game::getIntPreference(game::prefs::kVobiMonedas, 0);
  return s;
}

class SaveKills : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vobi-kills-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    game_test::resetGameServices(dir_);
    game::loadSaveData();  // a fresh installation, then three pets and the start coins
    for (const char* name : {"Ana", "Leo", "Sol"}) {
      auto pet = engine::Dictionary::create();
      pet->setString(kName, name);
      pet->setInt(kHappyPoints, 0);
      game::savePet(static_cast<int>(game::DicAllVobi->count()), pet);
    }
    game::setIntPreference(game::prefs::kVobiMonedas, kStartCoins);
  }
  void TearDown() override {
    game_test::releaseGameServices();
    fs::remove_all(dir_);
  }

  // The child: loads the saves as a launch does, then writes without end, one step at a time,
  // telling `done` the number of each step finished. Steps cycle: a wanted care for a pet, a
  // new pet, a roster visit.
  [[noreturn]] void writeForEver(int done, int cycle) {
    game_test::resetGameServices(dir_);
    game::loadSaveData();
    game::seedGameRng(static_cast<std::uint32_t>(cycle));
    for (int step = 1;; ++step) {
      const std::tm now = engine::LocalClock::shared().now();
      switch (step % 3) {
        case 0: {
          const std::vector<int> slots = game::presentSlots(*game::DicAllVobi);
          const int slot = slots[static_cast<std::size_t>(step) % slots.size()];
          auto pet = game::DicAllVobi->dictionaryForKey(game::slotKey(slot));
          pet->setInt(game::keys::kIsWantsBathroom, 1);
          game::finishCareActivity(game::DicAllVobi, slot, pet, game::Need::Bath, now,
                                   pet->intForKey(kHappyPoints), game::gameRng(), game::saveSink());
          break;
        }
        case 1: {
          auto pet = engine::Dictionary::create();
          pet->setString(kName, "new " + std::to_string(cycle) + "-" + std::to_string(step));
          pet->setInt(kHappyPoints, 0);
          game::savePet(static_cast<int>(game::DicAllVobi->count()), pet);
          break;
        }
        default:
          game::updateVobiInfo(game::DicAllVobi, now, game::gameRng(), game::saveSink());
          game::reloadDataPlist(game::DicAllVobi, now, game::saveSink());
          break;
      }
      if (::write(done, &step, sizeof step) != sizeof step) ::_exit(3);
    }
  }

  // Kills a writing child `kills` times at random moments; after each kill the next launch
  // must find the saves whole and consistent.
  void killAtRandom(int kills, unsigned seed) {
    std::mt19937 rng(seed);
    game_test::LogCapture quiet;
    Stored before = readStored();
    for (int cycle = 1; cycle <= kills; ++cycle) {
      SCOPED_TRACE("kill " + std::to_string(cycle));
      int pipeEnds[2];
      ASSERT_EQ(::pipe(pipeEnds), 0);
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(pipeEnds[0]);
        writeForEver(pipeEnds[1], cycle);
      }
      ::close(pipeEnds[1]);
      // Most kills fall within the first steps, some after many.
      const int micros =
          rng() % 2 ? 200 + static_cast<int>(rng() % 20000) : static_cast<int>(rng() % 150000);
      std::this_thread::sleep_for(std::chrono::microseconds(micros));
      ::kill(child, SIGKILL);
      ASSERT_EQ(::waitpid(child, nullptr, 0), child);
      int step = 0, lastDone = 0;
      while (::read(pipeEnds[0], &step, sizeof step) == sizeof step)
        lastDone = step;
      ::close(pipeEnds[0]);

      // The next launch: the host clears what a killed write of the preferences left, the game
      // loads its files.
      engine::removeStaleTemporaries(dir_.string(), {"Preferences.plist"});
      game_test::resetGameServices(dir_);
      game::loadSaveData();
      for (const char* file :
           {"Data_AllVobi.plist", "Data_FashionShops.plist", "Preferences.plist"}) {
        engine::Dictionary::LoadStatus status{};
        engine::Dictionary::createWithContentsOfFile((dir_ / file).string(), &status);
        ASSERT_EQ(status, engine::Dictionary::LoadStatus::Ok) << file;
      }
      for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        ASSERT_EQ(name.find(".tmp"), std::string::npos) << name << " left behind";
        ASSERT_EQ(name.find(".bad"), std::string::npos) << name << ": a damaged file";
        ASSERT_NE(name, "Data_PendingSave.plist");
      }
      const Stored after = readStored();
      // Each care with its coins, both or neither.
      ASSERT_EQ(after.coins, kStartCoins + kCareAward * after.cares);
      // Nothing stored before is lost; what the child reported done is stored; at most the step
      // under way is stored beyond it.
      const int caresDone = lastDone / 3, petsDone = (lastDone + 2) / 3;
      for (const auto& [name, points] : before.pets) {
        ASSERT_TRUE(after.pets.count(name)) << name << " was lost";
        ASSERT_GE(after.pets.at(name), points) << name;
      }
      ASSERT_GE(after.cares, before.cares + caresDone);
      ASSERT_LE(after.cares, before.cares + caresDone + 1);
      const std::size_t newPets = after.pets.size() - before.pets.size();
      ASSERT_GE(newPets, static_cast<std::size_t>(petsDone));
      ASSERT_LE(newPets, static_cast<std::size_t>(petsDone) + 1);
      before = after;
    }
  }

  fs::path dir_;
};

TEST_F(SaveKills, AKillAtAnyMomentLeavesWholeFilesAndNeitherLosesNorDuplicatesPetsOrCoins) {
  killAtRandom(40, 20240506);
}

TEST_F(SaveKills, DISABLED_FourHundredKillsForTheLongRun) {
  killAtRandom(400, 7);
}

}  // namespace
