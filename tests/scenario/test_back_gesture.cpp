// test_back_gesture.cpp: Escape (the back gesture) in every scene does what the scene's home or
// back button does, to the log line, and never leaves twice.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "scenario/scenario_harness.hpp"

namespace {

using scenario::findNode;
using scenario::RunResult;
using scenario::Scenario;

// The scene a dump shows, told by a picture or text only that scene has.
std::string sceneShown(const nlohmann::json& tree) {
  auto has = [&](const std::string& what) {
    return findNode(tree, [&](const nlohmann::json& n) {
             return n["visible"] == true && (n["picture"] == what || n["text"] == what);
           }) != nullptr;
  };
  const std::pair<const char*, const char*> marks[] = {
      {"btnPlay1.png", "home"},
      {"stage1.png", "hub"},
      {"FondoSelectVobie.png", "roster"},
      {"fondoCreateVobi.png", "create"},
      {"fondoMemoryGameMenu.png", "memory game"},
      {"bgBathroom.png", "bathroom"},
      {"bgSick.png", "sick room"},
      {"bgShop.png", "shop"},
      {"bgFood.png", "kitchen"},
  };
  for (const auto& [mark, scene] : marks)
    if (has(mark)) return scene;
  return "unknown";
}

const std::string kToHub = "wait 0.5\ntap-picture btnPlay1.png\nwait 1\n";
const std::string kToRoster = kToHub + "tap-picture stage1.png\nwait 1\n";

struct BackCase {
  const char* name;
  std::string route;   // from the start to the scene
  const char* scene;   // the scene the route reaches
  std::string button;  // what the scene's own way back is; empty where it has none
  const char* back;    // where Escape and the button lead
};

const BackCase kCases[] = {
    {"home, where there is nowhere to go back to", "wait 0.5\n", "home", "", "home"},
    {"hub", kToHub, "hub", "tap-picture btnHome1.png", "home"},
    {"roster", kToRoster, "roster", "tap-picture btnHome1.png", "hub"},
    {"create", kToRoster + "tap-picture VobieSelected.png\nwait 1\n", "create",
     "tap-picture btnHome1.png", "roster"},
    {"memory game",
     kToHub + "drag 1200 600 100 600 0.5\nwait 1\ntap-picture stageMemoryGame.png\nwait 1\n",
     "memory game", "tap-picture btnHome1.png", "hub"},
    {"bathroom from the hub", kToHub + "tap-picture stage2.png\nwait 1\n", "bathroom",
     "tap-picture btnHome1.png", "hub"},
    {"bathroom from the roster",
     kToRoster + "tap-picture btnTinaSelect.png\nwait 1\ntap-picture VobieSelected.png\nwait 1\n",
     "bathroom", "tap-picture btnHome1.png", "roster"},
    {"sick room from the hub",
     kToHub + "tap-picture btnArrowDer3.png\nwait 1.5\ntap-picture stage4.png\nwait 1\n",
     "sick room", "tap-picture btnHome1.png", "hub"},
    {"sick room from the roster",
     kToRoster + "tap-picture btnSickSelect.png\nwait 1\ntap-picture VobieSelected.png\nwait 1\n",
     "sick room", "tap-picture btnHome1.png", "roster"},
    {"kitchen from the hub", kToHub + "tap-picture stage3.png\nwait 1\n", "kitchen",
     "tap-picture btnHome1.png", "hub"},
    {"kitchen from the roster",
     kToRoster + "tap-picture btnFoodSelect.png\nwait 1\ntap-picture VobieSelected.png\nwait 1\n",
     "kitchen", "tap-picture btnHome1.png", "roster"},
    {"shop from home", "wait 0.5\ntap-picture btnShop.png\nwait 1\n", "shop",
     "tap-picture btnHome1.png", "home"},
    {"shop from the create scene",
     kToRoster + "tap-picture VobieSelected.png\nwait 1\ntap-picture btnShop.png\nwait 1\n", "shop",
     "tap-picture btnHome1.png", "create"},
};

std::ostream& operator<<(std::ostream& out, const BackCase& c) {
  return out << c.name;
}

class BackGesture : public testing::TestWithParam<BackCase> {
 protected:
  // Runs the route, then `action`, and says where the game stands a second later; `log` gets
  // the run's log lines, the data folder's name taken out, then every sound the game asked for.
  std::string playTo(const std::string& action, std::vector<std::string>& log) {
    Scenario s;
    s.fixture("bathroom/two-pets");
    s.ads("none");
    const std::string dump = s.file("after.json");
    const std::string sounds = s.file("audio.json");
    RunResult r = s.run(GetParam().route + action + "wait 1\ndump " + dump + "\njournal audio " +
                        sounds + "\nquit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    log = r.log;
    log.push_back(scenario::readFile(sounds));
    for (std::string& line : log) {
      for (auto at = line.find(s.dataDir()); at != std::string::npos; at = line.find(s.dataDir()))
        line.replace(at, s.dataDir().size(), "DATA");
    }
    return r.exitCode == 0 ? sceneShown(s.readJson(dump)) : "no run";
  }
};

TEST_P(BackGesture, LeavesTheWayTheHomeButtonDoesAndOnlyOnce) {
  const BackCase& c = GetParam();
  std::vector<std::string> stay, escape, button, both;
  ASSERT_EQ(playTo("", stay), c.scene) << "the route does not reach the scene";
  EXPECT_EQ(playTo("key escape\n", escape), c.back);

  if (c.button.empty()) {
    // Nothing happens at all.
    EXPECT_EQ(escape, stay);
    return;
  }
  EXPECT_EQ(playTo(c.button + "\n", button), c.back);
  // The same steps: every log line of the way out, the fade's length included, and every sound.
  EXPECT_EQ(escape, button);

  // A second Escape before the scene has changed (a child pressing again) leaves no second time.
  EXPECT_EQ(playTo("key escape\nkey escape\n", both), c.back);
  EXPECT_EQ(both, escape);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, BackGesture, testing::ValuesIn(kCases));

// While an interstitial card covers the window the back gesture is the card's: Escape closes it
// as its close button does and the scene under it stays; the next Escape is the scene's again.
TEST(BackGestureUnderAnAd, EscapeClosesTheCardAndLeavesTheSceneBehindItAlone) {
  Scenario s;
  s.fixture("bathroom/two-pets");  // ads on: the way into the bathroom shows a card
  const std::string toBathroom = kToRoster +
                                 "tap-picture VobieSelected.png\nwait 1\n"
                                 "tap 1300 225\nwait 2\n";  // the create scene's bath button
  auto step = [&](const std::string& name) {
    return "dump " + s.file(name + ".json") + "\njournal ads " + s.file(name + "-ads.json") + "\n";
  };
  RunResult r = s.run(toBathroom + step("card") + "key escape\nwait 2\n" + step("closed") +
                      "key escape\nwait 2\n" + step("left") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

  ASSERT_EQ(s.readJson(s.file("card-ads.json"))["interstitial"], "intersticial2");
  EXPECT_EQ(sceneShown(s.readJson(s.file("card.json"))), "bathroom");

  EXPECT_TRUE(s.readJson(s.file("closed-ads.json"))["interstitial"].is_null());
  EXPECT_TRUE(r.logged("adViewDidDismissScreen: intersticial2"));
  EXPECT_EQ(sceneShown(s.readJson(s.file("closed.json"))), "bathroom");

  EXPECT_EQ(sceneShown(s.readJson(s.file("left.json"))), "roster");
}

}  // namespace
