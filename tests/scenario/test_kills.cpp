// test_kills.cpp: the real program killed with SIGKILL at random moments of random play (the
// monkey, with a full roster), then launched again: every save file reads whole, nothing is left
// of the writes under way, and no pet is lost or stored twice, except the pets the log says ran
// away. The care finish's coins are checked against its pet by the game's own kill test
// (tests/unit/game/core/test_save_kills.cpp).
//
// A dozen kills run with the tests; the long run is
//   build-asan/scenario_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*ProgramKills*DISABLED*'
// or scripts/long-runs.sh kills.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

namespace fs = std::filesystem;
using scenario::RunResult;
using scenario::Scenario;

const std::vector<std::string> kPets = {"Lupita", "Nico",  "Sol", "Tomi",
                                        "Pepa",   "Rocco", "Mia", "Gus"};

int runawaysIn(const std::vector<std::string>& log) {
  int n = 0;
  for (const std::string& line : log)
    if (line.rfind("Cantidad Huidos:", 0) == 0) n += std::stoi(line.substr(16));
  return n;
}

// Starts the program and kills it after `after`: it first visits the roster again and again
// (each visit writes the roster file several times), then plays at random.
void killDuringPlay(Scenario& s, unsigned seed, std::chrono::milliseconds after) {
  std::string opening = scenario::kToRoster;
  for (int visit = 0; visit < 4; ++visit)
    opening += "tap-picture btnHome1.png\nwait 0.6\ntap-picture stage1.png\nwait 0.6\n";
  scenario::writeFile(s.file("opening.txt"), opening);
  std::vector<std::string> args = s.commandLine(s.file("opening.txt"));
  for (const std::string& a :
       {std::string("--monkey"), std::string("600"), std::string("--seed"), std::to_string(seed)})
    args.push_back(a);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    s.prepareChild();
    std::vector<char*> argv;
    for (std::string& a : args)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    // The log file tells what it did; its other output would only mix with the test's.
    ::freopen("/dev/null", "w", stdout);
    ::freopen("/dev/null", "w", stderr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  std::this_thread::sleep_for(after);
  ::kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended before the kill";
}

void killAndRelaunch(unsigned seed, int kills) {
  Scenario s;
  s.fixture("roster/eight");
  std::mt19937 rng(seed);
  int ranAway = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // After the launch (about a second under the sanitizers), somewhere in the play.
    killDuringPlay(s, seed * 1000 + static_cast<unsigned>(kill),
                   std::chrono::milliseconds(700 + rng() % 4000));
    ranAway += runawaysIn(scenario::splitLines(scenario::readFile(s.file("log.txt"))));

    const RunResult next = s.run("wait 0.3\nquit\n");
    ASSERT_TRUE(scenario::ranCleanly(next));
    ASSERT_FALSE(next.logged("Archivo ilegible")) << "a save file was damaged";
    ASSERT_TRUE(scenario::savesIntact(s));
    for (const auto& entry : fs::directory_iterator(s.dataDir())) {
      const std::string name = entry.path().filename().string();
      ASSERT_EQ(name.find(".tmp"), std::string::npos) << name << " left behind";
      ASSERT_NE(name, "Data_PendingSave.plist") << "a care finish left half done";
    }
    // Counted as pets, not by name: the random play may rename one (and dress it anew).
    std::map<std::string, int> found;
    int present = 0;
    auto roster = scenario::plist(s, "Data_AllVobi.plist");
    for (const std::string& key : roster->allKeys()) {
      if (auto pet = roster->dictionaryForKey(key)) {
        ++found[pet->stringForKey("name")];
        ++present;
      }
    }
    for (const std::string& name : kPets)
      ASSERT_LE(found[name], 1) << name << " is stored twice";
    ASSERT_GE(present + ranAway, static_cast<int>(kPets.size())) << "a pet was lost";
  }
}

class ProgramKills : public ::testing::TestWithParam<unsigned> {};

TEST_P(ProgramKills, AKilledGameRelaunchesWithWholeSavesAndEveryPet) {
  killAndRelaunch(GetParam(), 6);
}

TEST_P(ProgramKills, DISABLED_AHundredKillsForTheLongRun) {
  killAndRelaunch(GetParam() + 50, 100);
}

INSTANTIATE_TEST_SUITE_P(TwoPlays, ProgramKills, ::testing::Values(1u, 2u));

}  // namespace
