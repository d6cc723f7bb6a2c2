// test_monkey.cpp: minutes of random taps, drags and back gestures all over the game, from a
// fresh installation and from a roster with pets: the program must neither crash nor report a
// memory fault, and every save file must still read back.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "engine/data/dictionary.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

using scenario::Scenario;

// A script of `seconds` of game time: mostly taps, some strokes, now and then the back gesture
// and the close button of an interstitial card (which covers the game until it is closed).
std::string monkeyScript(unsigned seed, int seconds) {
  std::mt19937 rng(seed);
  auto between = [&](int lo, int hi) {
    return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
  };
  std::ostringstream script;
  double elapsed = 0;
  while (elapsed < seconds) {
    int roll = between(0, 99);
    if (roll < 60) {
      script << "tap " << between(0, 1367) << " " << between(0, 911) << "\n";
    } else if (roll < 80) {
      double s = between(2, 12) / 10.0;
      script << "drag " << between(0, 1367) << " " << between(0, 911) << " " << between(0, 1367)
             << " " << between(0, 911) << " " << s << "\n";
      elapsed += s;
    } else if (roll < 85) {
      script << "key escape\n";
    } else if (roll < 92) {
      script << "tap 1304 64\n";
    } else {
      double w = between(1, 30) / 10.0;
      script << "wait " << w << "\n";
      elapsed += w;
    }
    script << "wait 0.1\n";
    elapsed += 0.1;
  }
  script << "quit\n";
  return script.str();
}

void expectSaveFilesReadable(const Scenario& s) {
  for (const char* file : {"Data_AllVobi.plist", "Data_FashionShops.plist", "Preferences.plist"}) {
    engine::Dictionary::LoadStatus status;
    engine::Dictionary::createWithContentsOfFile(s.dataFile(file), &status);
    EXPECT_EQ(status, engine::Dictionary::LoadStatus::Ok) << file;
  }
}

TEST(Monkey, RandomPlayFromAFreshInstallationNeverCrashesAndKeepsTheSavesReadable) {
  for (unsigned seed : {1u, 2u}) {
    Scenario s;
    auto r = s.run(monkeyScript(seed, 240));
    ASSERT_EQ(r.exitCode, 0) << "seed " << seed << "\n" << r.out << r.err.substr(0, 4000);
    expectSaveFilesReadable(s);
  }
}

TEST(Monkey, RandomPlayWithPetsNeverCrashesAndKeepsTheSavesReadable) {
  for (unsigned seed : {3u, 4u}) {
    Scenario s;
    s.fixture("roster/eight");
    auto r = s.run(monkeyScript(seed, 240));
    ASSERT_EQ(r.exitCode, 0) << "seed " << seed << "\n" << r.out << r.err.substr(0, 4000);
    expectSaveFilesReadable(s);
    auto roster = engine::Dictionary::createWithContentsOfFile(s.dataFile("Data_AllVobi.plist"));
    EXPECT_GE(roster->count(), 8u);  // no pet lost (a new one may have hatched)
  }
}

}  // namespace
