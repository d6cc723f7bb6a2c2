// test_hub.cpp: the activity hub: its strip, arrows, stage taps and interstitial pacing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

using scenario::findNode;
using scenario::Scenario;

const char* kToHub = "wait 0.2\ntap-picture btnPlay1.png\nwait 1\n";

// The kitchen stage opens the kitchen; the card's close button takes an interstitial away when
// one covers it (or lands on the pantry when none does), and the back gesture comes back.
std::string kitchenRoundTrip() {
  return "tap-picture stage3.png\nwait 2\ntap 1304 64\nwait 1\nkey escape\nwait 1\n";
}

// A stored preference, -1 when it is not there.
int prefInt(const Scenario& s, const std::string& key) {
  engine::DictionaryRef prefs = scenario::plist(s, "Preferences.plist");
  return prefs->hasKey(key) ? prefs->intForKey(key) : -1;
}

const nlohmann::json* item(const nlohmann::json& tree, const std::string& picture, int tag) {
  return findNode(tree, [&](const nlohmann::json& n) {
    return n["type"] == "menu-item" && n["picture"] == picture && n["tag"] == tag;
  });
}

TEST(Hub, WithoutAdsEveryStageTapCountsAndTheFadeStaysShort) {
  Scenario s;
  s.ads("none");
  std::string script = kToHub;
  for (int i = 0; i < 5; ++i)
    script += kitchenRoundTrip();
  auto r = s.run(script + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(prefInt(s, "showInterAds"), 5);
  EXPECT_TRUE(r.logged("No se ha cargado intersticial3"));  // the fifth tap always tries
  EXPECT_TRUE(r.logged("No se ha cargado intersticial1"));
  EXPECT_FALSE(r.logged("Previo a mostrar"));
  EXPECT_FALSE(r.logged("fundido de 1.5 s"));
}

TEST(Hub, WithAdsAnInterstitialComesByTheFifthTapAndRestartsTheCounter) {
  Scenario s;
  std::string script = kToHub;
  for (int i = 0; i < 5; ++i)
    script += kitchenRoundTrip();
  auto r = s.run(script + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  int taps = 0, shownAt = -1;
  bool longFade = false;
  for (std::size_t i = 0; i < r.log.size(); ++i) {
    const std::string& l = r.log[i];
    if (l == "StarGame") ++taps;  // the home scene's play counts too
    if (shownAt < 0 && l == "Previo a mostrar intersticial3") shownAt = taps - 1;
    if (shownAt >= 0 && !longFade && l.find("Cambio de escena") == 0) {
      longFade = l == "Cambio de escena: fundido de 1.5 s";
    }
  }
  ASSERT_GE(shownAt, 1) << "no interstitial in five taps";
  EXPECT_LE(shownAt, 5);
  EXPECT_TRUE(longFade);
  EXPECT_EQ(prefInt(s, "showInterAds"), 5 - shownAt);
}

TEST(Hub, TheRosterStageNeverTriesAnInterstitialAndARewardChangesNothing) {
  Scenario s;
  s.fixture("hub_counter");
  auto r = s.run(std::string(kToHub) + "ad reward banner1 coins 5\nwait 0.2\n" +
                 "tap-picture stage1.png\nwait 1\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(prefInt(s, "showInterAds"), 11);
  EXPECT_FALSE(r.logged("Previo a mostrar"));
  EXPECT_FALSE(r.logged("No se ha cargado"));
  EXPECT_TRUE(r.logged("reward: banner1 currency: coins amount: 5.000000"));
  EXPECT_EQ(prefInt(s, "vobiMonedas"), 120);
}

TEST(Hub, ADragOnAStageScrollsTheStripAndTheArrowsFollow) {
  // Where the right arrow sits: both arrows share one picture, so the taps below aim at it.
  Scenario probe;
  ASSERT_EQ(probe.run(std::string(kToHub) + "dump " + probe.file("hub.json") + "\nquit\n").exitCode,
            0);
  auto hub = probe.readJson(probe.file("hub.json"));
  const nlohmann::json* right = item(hub, "btnArrowDer3.png", 0);
  ASSERT_TRUE(right);
  std::string tapRight = "tap " + std::to_string((*right)["x"].get<int>()) + " " +
                         std::to_string((*right)["y"].get<int>()) + "\nwait 1\n";

  Scenario s;
  auto r = s.run(std::string(kToHub) + "dump " + s.file("start.json") + "\n" +
                 "drag 690 380 290 380 0.5\nwait 1\ndump " + s.file("dragged.json") + "\n" +
                 tapRight + "dump " + s.file("end.json") + "\n" + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  int plays = 0;
  for (const auto& l : r.log)
    plays += l == "StarGame";
  EXPECT_EQ(plays, 1);  // only the home scene's play: the drag opened nothing

  auto start = s.readJson(s.file("start.json"));
  auto dragged = s.readJson(s.file("dragged.json"));
  auto end = s.readJson(s.file("end.json"));
  auto x = [](const nlohmann::json& tree) {
    return (*findNode(tree,
                      [](const nlohmann::json& n) { return n["picture"] == "stage3.png"; }))["x"]
        .get<double>();
  };
  EXPECT_LT(x(dragged), x(start) - 200);
  EXPECT_LT(x(end), x(dragged));
  // Arrows: tag 0 points right, tag 1 (turned) left.
  EXPECT_EQ((*item(start, "btnArrowDer3.png", 0))["visible"], true);
  EXPECT_EQ((*item(start, "btnArrowDer3.png", 1))["visible"], false);
  EXPECT_EQ((*item(dragged, "btnArrowDer3.png", 1))["visible"], true);
  EXPECT_EQ((*item(end, "btnArrowDer3.png", 0))["visible"], false);
  EXPECT_EQ((*item(end, "btnArrowDer3.png", 1))["visible"], true);
}

TEST(Hub, ATapOnAStageInsideTheStripOpensIt) {
  Scenario s;
  s.ads("off");
  auto r = s.run(std::string(kToHub) + "tap-picture stage2.png\nwait 1\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.logged("Mostrar publicidad: 0"));
  int plays = 0;
  for (const auto& l : r.log)
    plays += l == "StarGame";
  EXPECT_EQ(plays, 2);
  EXPECT_TRUE(r.logged("Cambio de escena: fundido de 0.5 s"));
}

}  // namespace
