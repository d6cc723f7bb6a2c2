// test_monkey.cpp: minutes of random taps, drags and back gestures all over the game, from a
// fresh installation and from a roster with pets: the program must neither crash nor report a
// memory fault, and every save file must still read back.
#include <gtest/gtest.h>

#include <string>

#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"
#include "scenario/scenario_monkey.hpp"

namespace {

using scenario::Scenario;

// A script of `seconds` of game time: mostly taps, some strokes, now and then the back gesture
// and the close button of an interstitial card (which covers the game until it is closed).
std::string monkeyScript(unsigned seed, int seconds) {
  return scenario::monkeyScript({.seed = seed,
                                 .seconds = static_cast<double>(seconds),
                                 .spots = {{1304, 64}},
                                 .spotWeight = 7,
                                 .backWeight = 5,
                                 .pauseWeight = 8});
}

TEST(Monkey, RandomPlayFromAFreshInstallationNeverCrashesAndKeepsTheSavesReadable) {
  for (unsigned seed : {1u, 2u}) {
    Scenario s;
    auto r = s.run(monkeyScript(seed, 240));
    ASSERT_TRUE(scenario::ranCleanly(r)) << "seed " << seed;
    EXPECT_TRUE(scenario::savesIntact(s));
  }
}

TEST(Monkey, RandomPlayWithPetsNeverCrashesAndKeepsTheSavesReadable) {
  for (unsigned seed : {3u, 4u}) {
    Scenario s;
    s.fixture("roster/eight");
    auto r = s.run(monkeyScript(seed, 240));
    ASSERT_TRUE(scenario::ranCleanly(r)) << "seed " << seed;
    EXPECT_TRUE(scenario::savesIntact(s, 8));
  }
}

}  // namespace
