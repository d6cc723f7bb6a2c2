// test_ad_pacing.cpp: the hub's interstitial pacing, the interstitial fallback and the fades.
#include "game/rules/ad_pacing.hpp"

#include <gtest/gtest.h>

#include <set>

#include "game/rules/record_keys.hpp"
#include "unit/game/rules/save_rules_support.hpp"

namespace {

using namespace save_rules_test;

// A tap tries when 2 + (draw mod 3) is less than the raised counter. A stored 3 becomes 4, so draw
// 1 gives 3 < 4 and tries, while draw 2 gives 4 < 4 and does not.
TEST(AdPacing, TriesAHubInterstitialOnlyOnceTheCounterPassesTheDraw) {
  struct Case {
    int counterBefore;
    long draw;
    bool tries;
  };
  const Case cases[] = {
      {0, 0, false},  // first tap after installation: 2 < 1 never holds
      {2, 0, true},   // third tap: 2 < 3 with r mod 3 = 0 ...
      {2, 1, false},  // ... but not with 1 or 2
      {3, 1, true},  {3, 2, false}, {4, 2, true},  // fifth tap: certain whatever the draw
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counterBefore);
    RecordingSink prefs;
    prefs.prefs[game::prefs::kShowInterAds] = c.counterBefore;
    ScriptedRng rng({c.draw});

    EXPECT_EQ(game::hubStageTap(game::kHubKitchenStage, true, rng, prefs), c.tries);
    // The counter goes up by one whether or not the tap tries an interstitial; trying does not
    // reset it, hubInterstitialShown does.
    EXPECT_EQ(prefs.prefs[game::prefs::kShowInterAds], c.counterBefore + 1);
    // One draw is spent even when the counter is too low for any draw to pass, as in the first
    // row.
    EXPECT_EQ(rng.drawn(), 1u);
  }
}

TEST(AdPacing, RaisesTheCounterWithoutADrawForTheRosterStageOrWithAdsOff) {
  struct Case {
    int stage;
    bool adsEnabled;
  };
  for (const Case& c : {Case{game::kHubRosterStage, true}, Case{game::kHubBathroomStage, false},
                        Case{game::kHubMemoryGameStage, false}}) {
    RecordingSink prefs;
    // A stored 9 becomes 10, which beats every draw (at most 2 + 2), so a false result can come
    // only from the stage or the ads flag.
    prefs.prefs[game::prefs::kShowInterAds] = 9;
    ScriptedRng rng;  // any draw fails the test

    EXPECT_FALSE(game::hubStageTap(c.stage, c.adsEnabled, rng, prefs));
    EXPECT_EQ(prefs.prefs[game::prefs::kShowInterAds], 10);
  }
}

TEST(AdPacing, RestartsTheCounterAfterAShownInterstitial) {
  RecordingSink prefs;
  // With draws of 0 the threshold stays at 2, so from an empty store the first two taps reach 1
  // and 2 and fail, and the third reaches 3 and passes.
  ScriptedRng rng({0, 0, 0});
  game::hubStageTap(game::kHubSickRoomStage, true, rng, prefs);
  game::hubStageTap(game::kHubSickRoomStage, true, rng, prefs);
  ASSERT_TRUE(game::hubStageTap(game::kHubSickRoomStage, true, rng, prefs));
  game::hubInterstitialShown(prefs);
  EXPECT_EQ(prefs.prefs[game::prefs::kShowInterAds], 0);
  // Reading a missing key through the map's operator[] also yields 0, so the journal entry is what
  // proves that the reset was written.
  EXPECT_EQ(prefs.journal.back(), "set showInterAds=0");
}

TEST(AdPacing, FallsBackToTheSecondPlacementAndLogsEachAttempt) {
  struct Case {
    std::set<std::string> available;
    // Null when neither placement is loaded.
    const char* shown;
    std::vector<std::string> lines;
    float fade;
  };
  const Case cases[] = {
      {{"intersticial3", "intersticial1"},
       "intersticial3",
       {"Previo a mostrar intersticial3"},
       1.5f},
      {{"intersticial1"},
       "intersticial1",
       {"No se ha cargado intersticial3", "Previo a mostrar intersticial1"},
       1.5f},
      {{}, nullptr, {"No se ha cargado intersticial3", "No se ha cargado intersticial1"}, 0.5f},
  };
  for (const auto& c : cases) {
    LogCapture log;
    std::vector<std::string> shows;
    // The first callback answers whether a placement is loaded and the second records what is
    // shown, so the fallback order can be observed without an ad library.
    const bool shown = game::tryInterstitial(
        game::interstitialsFor(game::AdMoment::KitchenAgain),
        [&](const std::string& name) { return c.available.count(name) > 0; },
        [&](const std::string& name) { shows.push_back(name); });

    EXPECT_EQ(shown, c.shown != nullptr);
    EXPECT_EQ(shows, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
    EXPECT_EQ(log.lines, c.lines);
    EXPECT_EQ(game::fadeSeconds(shown), c.fade);
  }
}

TEST(AdPacing, PairsEachHubStageWithItsRoomsPlacements) {
  auto pairOf = [](int stage) {
    auto moment = game::hubStageMoment(stage);
    EXPECT_TRUE(moment.has_value()) << stage;
    // The expectation above does not stop the lambda, so value_or supplies some moment rather than
    // reading an empty optional.
    auto pair = game::interstitialsFor(moment.value_or(game::AdMoment::HomeShop));
    return std::string(pair.preferred) + "," + pair.fallback;
  };
  EXPECT_EQ(pairOf(game::kHubBathroomStage), "intersticial2,intersticial1");
  EXPECT_EQ(pairOf(game::kHubKitchenStage), "intersticial3,intersticial1");
  EXPECT_EQ(pairOf(game::kHubSickRoomStage), "intersticial1,intersticial2");
  EXPECT_EQ(pairOf(game::kHubMemoryGameStage), "intersticial1,intersticial2");
  EXPECT_FALSE(game::hubStageMoment(game::kHubRosterStage).has_value());
  // The create scene sends the pet to the sick room with the kitchen's placements.
  EXPECT_STREQ(game::interstitialsFor(game::AdMoment::CreateToSickRoom).preferred, "intersticial3");
  EXPECT_STREQ(game::interstitialsFor(game::AdMoment::RosterSick).preferred, "intersticial1");
}

}  // namespace
