// test_grown_up_gate.cpp: the grown-ups' gate in front of the video link, played offscreen: only
// the numbers written as words, tapped in order, open the link, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

using scenario::findNode;
using scenario::LiveRun;
using scenario::Scenario;

constexpr char kLink[] = "https://vobi.example.org/videos";

struct Word {
  int digit;
  bool english;
  double x;
};

// The numbers the open gate asks for, left to right, read from its word pictures.
std::vector<Word> askedNumbers(const nlohmann::json& node) {
  static const std::regex kWord(R"(gateWord(\d)(EN)?\.png)");
  std::vector<Word> words;
  std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& n) {
    std::smatch m;
    const std::string picture = n["picture"].is_string() ? n["picture"].get<std::string>() : "";
    if (n["visible"] == true && std::regex_match(picture, m, kWord))
      words.push_back({m[1].str()[0] - '0', m[2].matched, n["x"].get<double>()});
    for (const auto& child : n["children"])
      visit(child);
  };
  visit(node);
  std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
  return words;
}

std::string key(int digit) {
  return "tap-picture gateKey" + std::to_string(digit) + ".png";
}

// A digit that is not the next one asked for.
int wrongDigit(const std::vector<Word>& asked) {
  return (asked.front().digit + 5) % 10;
}

bool gateShows(const nlohmann::json& tree) {
  return findNode(tree, [](const nlohmann::json& n) {
           return n["picture"] == "cuadroGate.png" && n["visible"] == true && n["opacity"] > 0;
         }) != nullptr;
}

// Opens the gate with the video button and returns the numbers it asks for.
std::vector<Word> openGate(LiveRun& run) {
  EXPECT_TRUE(run.script("wait 0.3\ntap-picture btnVideos.png\nwait 0.5"));
  std::vector<Word> asked = askedNumbers(run.dump());
  EXPECT_EQ(asked.size(), 3u);
  return asked;
}

TEST(GrownUpGate, TheVideoButtonOpensTheGateAndOnlyItsNumbersTappedInOrderOpenTheLinkOnce) {
  Scenario s;
  LiveRun run(s);
  std::vector<Word> asked = openGate(run);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(run.logCount("Puerta de adultos abierta"), 1);
  EXPECT_EQ(run.logCount(kLink), 0) << "the button alone opens nothing";

  // Taps around the gate, on the veil over the title screen, reach nothing under it.
  ASSERT_TRUE(run.script("tap 40 40\ntap 684 880\ntap-picture btnVideos.png\ntap-picture gateKey" +
                         std::to_string(asked[0].digit) + ".png\ntap 1330 450\nwait 0.3"));
  EXPECT_EQ(run.logCount("StarGame"), 0);
  EXPECT_EQ(run.logCount("Puerta de adultos abierta"), 1);
  ASSERT_TRUE(run.ok(key(asked[1].digit)));
  EXPECT_EQ(run.logCount(kLink), 0);
  ASSERT_TRUE(run.ok(key(asked[2].digit)));
  EXPECT_EQ(run.logCount("Puerta de adultos superada"), 1);
  EXPECT_EQ(run.logCount(kLink), 1);

  ASSERT_TRUE(run.wait(0.5));
  nlohmann::json after = run.dump();
  EXPECT_FALSE(gateShows(after));
  EXPECT_TRUE(
      findNode(after, [](const nlohmann::json& n) { return n["picture"] == "btnPlay1.png"; }));
  // The keys went with the gate: nothing more can open the link.
  EXPECT_NE(run.send(key(asked[2].digit)), "ok");
  ASSERT_TRUE(run.wait(0.5));
  EXPECT_EQ(run.logCount(kLink), 1);
  EXPECT_EQ(run.finish(), 0) << run.errors();
}

// In a real window on a desktop without a browser opener, passing the gate opens nothing in the
// game, but the grown-up at the screen is told why, and the log says so.
TEST(GrownUpGate, ALinkThatCannotBeOpenedAfterTheGateIsShownAndLogged) {
  Scenario s;
  s.window().env("PATH", "/nonexistent-vobi-path");
  LiveRun run(s);
  std::vector<Word> asked = openGate(run);
  ASSERT_EQ(asked.size(), 3u);
  for (const Word& w : asked)
    ASSERT_TRUE(run.ok(key(w.digit)));
  ASSERT_TRUE(run.wait(0.3));
  EXPECT_EQ(run.logCount("Could not start xdg-open"), 1);
  EXPECT_EQ(run.logCount("Link not opened: no web browser opener (xdg-open) is installed"), 1);
  ASSERT_TRUE(run.screenshot(scenario::screenshotPath("home", "link-not-opened.png")));
  EXPECT_EQ(run.finish(), 0) << run.errors();
}

TEST(GrownUpGate, AWrongAnswerCancelAndThreeFailuresNeverOpenTheLink) {
  struct Case {
    const char* what;
    // Plays the gate from its first numbers; the gate must be closed at the end.
    std::function<void(LiveRun&, std::vector<Word>)> play;
    std::vector<const char*> lines;
  };
  const std::vector<Case> cases = {
      {"the close button",
       [](LiveRun& run, std::vector<Word>) { ASSERT_TRUE(run.ok("tap-picture btnGateClose.png")); },
       {"Puerta de adultos cancelada"}},
      {"a wrong digit, then the close button",
       [](LiveRun& run, std::vector<Word> asked) {
         ASSERT_TRUE(run.ok(key(asked[0].digit)));
         ASSERT_TRUE(run.ok(key(wrongDigit({asked[1]}))));
         std::vector<Word> fresh = askedNumbers(run.dump());
         ASSERT_EQ(fresh.size(), 3u) << "a new set of numbers";
         ASSERT_TRUE(run.ok("tap-picture btnGateClose.png"));
       },
       {"Puerta de adultos: respuesta equivocada (1 de 3)", "Puerta de adultos cancelada"}},
      {"the right numbers in another order, three times",
       [](LiveRun& run, std::vector<Word> asked) {
         for (int attempt = 0; attempt < 3; ++attempt) {
           ASSERT_TRUE(run.ok(key(asked[1].digit)));
           asked = askedNumbers(run.dump());
           ASSERT_EQ(asked.size(), 3u);  // dealt afresh, or still fading with the closed gate
         }
       },
       {"Puerta de adultos: respuesta equivocada (2 de 3)",
        "Puerta de adultos cerrada tras 3 respuestas equivocadas"}},
      {"three wrong digits after right ones",
       [](LiveRun& run, std::vector<Word> asked) {
         for (int attempt = 0; attempt < 3; ++attempt) {
           ASSERT_TRUE(run.ok(key(asked[0].digit)));
           ASSERT_TRUE(run.ok(key(asked[1].digit)));
           ASSERT_TRUE(run.ok(key(wrongDigit({asked[2]}))));
           asked = askedNumbers(run.dump());
         }
       },
       {"Puerta de adultos cerrada tras 3 respuestas equivocadas"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    LiveRun run(s);
    std::vector<Word> asked = openGate(run);
    ASSERT_EQ(asked.size(), 3u);
    c.play(run, asked);
    ASSERT_TRUE(run.wait(0.5));
    for (const char* line : c.lines)
      EXPECT_EQ(run.logCount(line), 1) << line;
    EXPECT_EQ(run.logCount("Puerta de adultos superada"), 0);
    EXPECT_EQ(run.logCount(kLink), 0);
    EXPECT_FALSE(gateShows(run.dump()));
    // The title screen answers again, and the next gate starts afresh.
    ASSERT_TRUE(run.script("tap-picture btnVideos.png\nwait 0.5"));
    EXPECT_TRUE(gateShows(run.dump()));
    EXPECT_EQ(run.finish(), 0) << run.errors();
  }
}

TEST(GrownUpGate, AsksInTheCurrentLanguageAndFitsEveryWindow) {
  struct Case {
    const char* fixture;
    bool english;
    int w, h;
  };
  for (Case c :
       {Case{"parents/spanish", false, 1368, 912}, Case{"parents/english", true, 1368, 912},
        Case{"parents/spanish", false, 912, 1368}, Case{"parents/english", true, 912, 1368}}) {
    SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    Scenario s;
    s.fixture(c.fixture).size(c.w, c.h);
    LiveRun run(s);
    std::vector<Word> asked = openGate(run);
    ASSERT_EQ(asked.size(), 3u);
    const nlohmann::json open = run.dump();
    for (const Word& w : asked)
      EXPECT_EQ(w.english, c.english);
    EXPECT_TRUE(findNode(open, [&](const nlohmann::json& n) {
      return n["picture"] == (c.english ? "textGateEN.png" : "textGate.png");
    }));
    // The panel and every key lie inside the window.
    for (const char* picture :
         {"cuadroGate.png", "gateKey1.png", "gateKey0.png", "btnGateClose.png"}) {
      const nlohmann::json* n =
          findNode(open, [&](const nlohmann::json& m) { return m["picture"] == picture; });
      ASSERT_TRUE(n) << picture;
      const double x = (*n)["x"], y = (*n)["y"], w = (*n)["width"], h = (*n)["height"];
      EXPECT_TRUE(x - w / 2 >= 0 && x + w / 2 <= c.w && y - h / 2 >= 0 && y + h / 2 <= c.h)
          << picture;
    }
    ASSERT_TRUE(run.screenshot(s.file("gate.png")));
    for (const Word& w : asked)
      ASSERT_TRUE(run.ok(key(w.digit)));
    EXPECT_EQ(run.logCount(kLink), 1);
    EXPECT_EQ(scenario::pngSize(scenario::readFile(s.file("gate.png"))), std::make_pair(c.w, c.h));
    EXPECT_EQ(run.finish(), 0) << run.errors();
  }
}

}  // namespace
