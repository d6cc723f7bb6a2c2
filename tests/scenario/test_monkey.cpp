// test_monkey.cpp: the program's own monkey (--monkey) plays at random over every scene it can
// reach, drawing every frame, from a fresh installation and from a roster with pets: the program
// must neither crash nor report a memory fault, every save file must still read back, and no pet
// may vanish except by running away. The same seed plays the same game, so a failing run can be
// replayed.
//
// The long runs (half an hour of game time for each of several seeds) are not part of the normal
// tests; they run with
//   build-asan/scenario_tests --gtest_also_run_disabled_tests --gtest_filter='LongMonkey.*'
// or scripts/long-runs.sh monkey.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

using scenario::RunResult;
using scenario::Scenario;

RunResult playMonkey(Scenario& s, int seconds, unsigned seed) {
  s.arg("--monkey").arg(std::to_string(seconds)).arg("--seed").arg(std::to_string(seed));
  // Every frame is drawn under the sanitizers, on a machine busy with the other tests.
  s.timeLimit(std::max(std::chrono::minutes(5), std::chrono::minutes(seconds / 40)));
  return s.run("");  // no opening: the monkey starts on the title screen
}

// The pets that ran away during the run, by the roster's own count.
int runaways(const RunResult& r) {
  int n = 0;
  for (const std::string& line : r.log)
    if (line.rfind("Cantidad Huidos:", 0) == 0) n += std::stoi(line.substr(16));
  return n;
}

std::set<std::string> scenesReached(const RunResult& r) {
  std::set<std::string> scenes;
  for (const std::string& line : r.log)
    if (line.rfind("Monkey: scene ", 0) == 0) scenes.insert(line.substr(14));
  return scenes;
}

// The monkey's own last line: every frame it ran was drawn.
::testing::AssertionResult drewEveryFrame(const RunResult& r) {
  for (const std::string& line : r.log) {
    const auto at = line.find(" frames drawn");
    if (line.rfind("Monkey: ", 0) != 0 || at == std::string::npos) continue;
    const auto of = line.rfind(" of ", at);
    const auto drawn = line.substr(line.rfind(", ", of) + 2, of - line.rfind(", ", of) - 2);
    const auto run = line.substr(of + 4, at - of - 4);
    if (drawn == run && std::stoi(run) > 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << line;
  }
  return ::testing::AssertionFailure() << "the monkey never said how it ended";
}

void checkRun(Scenario& s, const RunResult& r, std::size_t petsBefore) {
  ASSERT_TRUE(scenario::ranCleanly(r));
  EXPECT_TRUE(drewEveryFrame(r));
  const int gone = runaways(r);
  EXPECT_TRUE(scenario::savesIntact(s, petsBefore > static_cast<std::size_t>(gone)
                                           ? petsBefore - static_cast<std::size_t>(gone)
                                           : 0))
      << gone << " ran away";
}

// One seed a test, so that the runs go side by side.
class MonkeySeed : public ::testing::TestWithParam<unsigned> {};

TEST_P(MonkeySeed, RandomPlayFromAFreshInstallationTravelsTheGameAndKeepsTheSavesReadable) {
  Scenario s;
  const RunResult r = playMonkey(s, 60, GetParam());
  checkRun(s, r, 0);
  const std::set<std::string> scenes = scenesReached(r);
  // It travels: out of the title screen, through the hub, into the scenes beyond (the long run
  // checks that every one is reached).
  for (const char* scene : {"game::HomeVobi", "game::SelectStage"})
    EXPECT_TRUE(scenes.count(scene)) << scene << " never reached";
  EXPECT_GE(scenes.size(), 5u);
}

TEST_P(MonkeySeed, RandomPlayWithPetsNeverLosesAPetThatDidNotRunAway) {
  Scenario s;
  s.fixture("roster/eight");
  checkRun(s, playMonkey(s, 60, GetParam() + 100), 8);
}

INSTANTIATE_TEST_SUITE_P(TwoSeeds, MonkeySeed, ::testing::Values(1u, 2u));

TEST(Monkey, TheSameSeedPlaysTheSameGame) {
  auto moves = [](unsigned seed) {
    Scenario s;
    s.fixture("roster/two");
    std::vector<std::string> lines;
    for (const std::string& line : playMonkey(s, 10, seed).log)
      if (line.rfind("Monkey: ", 0) == 0 || line.rfind("Cambio de escena", 0) == 0)
        lines.push_back(line);
    return lines;
  };
  const std::vector<std::string> first = moves(9);
  EXPECT_GT(first.size(), 2u);
  EXPECT_EQ(moves(9), first);
  EXPECT_NE(moves(10), first);
}

// Half an hour of game time for each seed, from a fresh installation and from a full roster.
TEST(LongMonkey, DISABLED_HalfAnHourForEachSeedOverEveryScene) {
  std::set<std::string> everywhere;
  for (unsigned seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
    for (const char* fixture : {"", "roster/eight"}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " " + fixture);
      Scenario s;
      if (*fixture) s.fixture(fixture);
      const RunResult r = playMonkey(s, 1800, seed);
      checkRun(s, r, *fixture ? 8 : 0);
      const std::set<std::string> scenes = scenesReached(r);
      everywhere.insert(scenes.begin(), scenes.end());
    }
  }
  for (const std::string& scene : everywhere)
    std::printf("reached %s\n", scene.c_str());
  for (const char* scene : {"game::HomeVobi", "game::SelectStage", "game::SelectVobi",
                            "game::CreateVobi", "game::FashionShop", "game::BathroomVobi",
                            "game::SickVobi", "game::FoodVobi", "game::MiniGameMemory"})
    EXPECT_TRUE(everywhere.count(scene)) << scene << " never reached";
}

}  // namespace
