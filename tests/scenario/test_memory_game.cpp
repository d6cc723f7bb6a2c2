// test_memory_game.cpp: the memory game played through the real program: a child with a
// perfect memory wins every level, a slow one runs out of time; both see the right endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

namespace fs = std::filesystem;
using scenario::findNode;
using scenario::Scenario;

// From the home scene to the memory game's level menu: play, slide the hub's strip to its last
// stage, open it.
const char* kToMemoryGame =
    "wait 1\n"
    "tap-picture btnPlay1.png\n"
    "wait 1\n"
    "drag 1200 600 100 600 0.5\n"
    "wait 1\n"
    "tap-picture stageMemoryGame.png\n"
    "wait 1\n";

// The program driven one command at a time: the test reads each answer (and each dump) before
// it decides what to do next, as a player looks before tapping.
using LiveGame = scenario::LiveRun;

struct Card {
  int position;
  double x, y;
  std::string picture;
  bool enabled;
};

// The cards on the table: the buttons showing the card back or a face, by grid position.
std::map<int, Card> cardsIn(const nlohmann::json& tree) {
  std::map<int, Card> cards;
  findNode(tree, [&](const nlohmann::json& n) {
    if (n["type"] == "menu-item" && n["picture"].is_string() &&
        n["picture"].get<std::string>().rfind("TarjetasGame", 0) == 0) {
      cards[n["tag"].get<int>()] = {n["tag"].get<int>(), n["x"].get<double>(), n["y"].get<double>(),
                                    n["picture"].get<std::string>(), n["enabled"].get<bool>()};
    }
    return false;
  });
  return cards;
}

// Plays like a child who never forgets a card she has seen: turn an unknown card; if its twin
// was seen before, turn the twin; otherwise turn another unknown card, and when that one's twin
// is known, turn both again once the pair has gone back face down.
void playWithPerfectMemory(LiveGame& game) {
  std::map<int, Card> table = cardsIn(game.dump());
  ASSERT_FALSE(table.empty());
  std::map<int, std::string> seen;  // position -> face
  std::set<int> matched;
  auto turn = [&](int position) {
    const Card& c = table.at(position);
    ASSERT_EQ(game.send("tap " + std::to_string(c.x) + " " + std::to_string(c.y)), "ok");
    const std::string face = cardsIn(game.dump()).at(position).picture;
    ASSERT_NE(face, "TarjetasGame.png") << "card " << position << " did not turn";
    seen[position] = face;
  };
  auto twinOf = [&](int position) {
    for (const auto& [p, face] : seen) {
      if (p != position && !matched.count(p) && face == seen[position]) return p;
    }
    return 0;
  };
  auto unknown = [&](int except) {
    for (const auto& [p, c] : table) {
      if (!seen.count(p) && p != except) return p;
    }
    return 0;
  };
  while (matched.size() < table.size()) {
    // First, every pair already known.
    bool paired = false;
    for (const auto& [p, face] : seen) {
      if (matched.count(p) || !twinOf(p)) continue;
      const int twin = twinOf(p);
      turn(p);
      turn(twin);
      matched.insert({p, twin});
      paired = true;
      break;
    }
    if (paired) continue;
    const int first = unknown(0);
    ASSERT_NE(first, 0);
    turn(first);
    if (const int twin = twinOf(first)) {
      turn(twin);
      matched.insert({first, twin});
      continue;
    }
    const int second = unknown(first);
    ASSERT_NE(second, 0);
    turn(second);
    if (seen[second] == seen[first]) {
      matched.insert({first, second});
    } else {
      ASSERT_EQ(game.send("wait 0.4"), "ok");  // both go back face down
    }
  }
}

// The faces of the easy level's deal, by grid position: every card turned once, two at a time
// (a pair that matches stays up, any other goes back face down before the next two).
std::vector<std::string> easyDeal(Scenario& s) {
  LiveGame game(s);
  std::vector<std::string> faces;
  EXPECT_TRUE(game.script(kToMemoryGame));
  EXPECT_EQ(game.send("tap-picture btnEasyMemoryGame.png"), "ok");
  EXPECT_EQ(game.send("wait 3.2"), "ok");  // the countdown
  const std::map<int, Card> table = cardsIn(game.dump());
  int turned = 0;
  for (const auto& [position, card] : table) {
    EXPECT_TRUE(game.tap(card.x, card.y));
    faces.push_back(cardsIn(game.dump()).at(position).picture);
    EXPECT_NE(faces.back(), "TarjetasGame.png") << "card " << position << " did not turn";
    if (++turned % 2 == 0) {
      EXPECT_TRUE(game.wait(0.5));
    }
  }
  EXPECT_EQ(game.finish(), 0) << game.errors();
  EXPECT_EQ(faces.size(), 8u);
  return faces;
}

int countLines(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

std::string storedCoins(const Scenario& s) {
  const std::string prefs = s.readData("Preferences.plist");
  const auto at = prefs.find("<key>vobiMonedas</key>");
  if (at == std::string::npos) return "";
  const auto open = prefs.find("<integer>", at);
  const auto close = prefs.find("</integer>", open);
  return prefs.substr(open + 9, close - open - 9);
}

TEST(MemoryGame, AChildWithAPerfectMemoryWinsTheEasyLevelAndIsPaidFiftyCoins) {
  Scenario s;
  s.fixture("memory/spanish");
  LiveGame game(s);
  ASSERT_TRUE(game.script(kToMemoryGame));
  ASSERT_EQ(game.send("tap-picture btnEasyMemoryGame.png"), "ok");
  ASSERT_EQ(game.send("wait 3.2"), "ok");  // the countdown

  playWithPerfectMemory(game);
  ASSERT_EQ(game.send("wait 0.1"), "ok");
  // The reward is stored at the win; the coins then fly to the counter.
  EXPECT_EQ(storedCoins(s), "170");
  ASSERT_EQ(game.send("wait 7"), "ok");
  const nlohmann::json tree = game.dump();
  ASSERT_EQ(game.send("quit"), "ok");
  EXPECT_EQ(game.finish(), 0) << game.errors();

  const std::vector<std::string> log = game.log();
  EXPECT_EQ(countLines(log, "You Win"), 1);
  EXPECT_EQ(countLines(log, "Final4"), 1);
  EXPECT_EQ(countLines(log, "Son iguales"), 4);
  EXPECT_EQ(countLines(log, "addVobiMonedas"), 10);
  EXPECT_EQ(countLines(log, "addVobiMonedas2"), 11);
  EXPECT_EQ(countLines(log, "Ya se acabo el tiempo -You Lose"), 0);
  EXPECT_EQ(storedCoins(s), "170");
  // The counter shows the stored balance, no more.
  std::vector<std::string> labels;
  findNode(tree, [&](const nlohmann::json& n) {
    if (n["type"] == "label") labels.push_back(n["text"].get<std::string>());
    return false;
  });
  EXPECT_EQ(labels, (std::vector<std::string>{"170", "170"}));
  EXPECT_TRUE(findNode(tree, [](const nlohmann::json& n) {
    return n["picture"] == "reload.png" && n["enabled"] == true;
  }));
}

// Each launch in a window seeds the game from the clock, so a child never meets the same deal
// twice in a row; offscreen the seed is fixed (--seed, or a default), so a run repeats exactly.
TEST(MemoryGame, EveryLaunchInAWindowDealsAfreshWhileOneSeedOffscreenDealsTheSameCards) {
  Scenario window;
  window.fixture("memory/spanish").window();
  const std::vector<std::string> firstLaunch = easyDeal(window);
  EXPECT_NE(easyDeal(window), firstLaunch);

  auto offscreen = [](const char* seed) {
    Scenario s;
    s.fixture("memory/spanish").arg("--seed").arg(seed);
    return easyDeal(s);
  };
  const std::vector<std::string> seven = offscreen("7");
  EXPECT_EQ(offscreen("7"), seven);
  EXPECT_NE(offscreen("8"), seven);
}

TEST(MemoryGame, WhenTheTimeRunsOutTheMascotCriesAndPlayingAgainShowsAnInterstitial) {
  for (const char* language : {"spanish", "english"}) {
    SCOPED_TRACE(language);
    const bool english = std::string(language) == "english";
    const std::string mark = english ? "EN" : "";
    Scenario s;
    s.fixture(std::string("memory/") + language);
    const std::string picture =
        (scenario::screenshotDir("memory") / (std::string("lose-") + language + ".png")).string();
    const std::string script = std::string(kToMemoryGame) + "tap-picture btnEasyMemoryGame" + mark +
                               ".png\n"
                               "wait 3.2\n"
                               "wait 19\n"
                               "wait 1.3\n"
                               "dump " +
                               s.file("lost.json") +
                               "\n"
                               "screenshot " +
                               picture +
                               "\n"
                               "tap-picture reload.png\n"
                               "wait 0.5\n"
                               "tap 1304 64\n"  // closes the interstitial's card
                               "wait 2\n"
                               "tap-picture btnEasyMemoryGame" +
                               mark +
                               ".png\n"
                               "wait 0.5\n";
    const scenario::RunResult r = s.run(script);
    ASSERT_EQ(r.exitCode, 0) << r.out;

    auto at = [&](const std::string& line) {
      return std::find(r.log.begin(), r.log.end(), line) - r.log.begin();
    };
    const auto lastSecond = at("segundos:0-1");
    const auto zero = at("segundos:0-0");
    const auto lost = at("Ya se acabo el tiempo -You Lose");
    const auto final6 = at("Final6");
    ASSERT_LT(final6, static_cast<long>(r.log.size()));
    EXPECT_LT(lastSecond, zero);
    EXPECT_EQ(zero + 1, lost);
    EXPECT_LT(lost, final6);
    EXPECT_EQ(countLines(r.log, "You Win"), 0);
    EXPECT_EQ(storedCoins(s), "120");  // losing pays nothing

    const nlohmann::json tree = s.readJson(s.file("lost.json"));
    const std::string message = "MensajeTryAgain" + std::string(english ? "EN" : "ES") + ".png";
    EXPECT_TRUE(findNode(tree, [&](const nlohmann::json& n) { return n["picture"] == message; }));
    for (const char* crying : {"Arms13_16.png", "Mouth5.png"}) {
      EXPECT_TRUE(findNode(tree, [&](const nlohmann::json& n) { return n["picture"] == crying; }))
          << crying;
    }
    EXPECT_EQ(scenario::pngSize(scenario::readFile(picture)), (std::pair<int, int>{1368, 912}));
    // Playing again tries the first interstitial, then deals a new game.
    EXPECT_GT(at("Previo a mostrar intersticial1"), final6);
    EXPECT_EQ(countLines(r.log, "actionLevel 1"), 2);
  }
}

// Every level in both languages, won by the perfect memory, with a picture of each moment.
TEST(MemoryGame, EveryLevelCanBeWonInTimeAndPaysItsReward) {
  struct Level {
    int level;
    const char* button;
    int reward;
  };
  const fs::path shots = scenario::screenshotDir("memory");
  for (const char* language : {"spanish", "english"}) {
    const bool english = std::string(language) == "english";
    for (const Level& l : {Level{1, "btnEasyMemoryGame", 50}, Level{2, "btnMediunMemoryGame", 150},
                           Level{3, "btnHardMemoryGame", 250}}) {
      SCOPED_TRACE(std::string(language) + " level " + std::to_string(l.level));
      Scenario s;
      s.fixture(std::string("memory/") + language);
      LiveGame game(s);
      const std::string name = std::string(language) + "-" + std::to_string(l.level);
      auto shot = [&](const std::string& moment) {
        const fs::path file = shots / (moment + "-" + name + ".png");
        ASSERT_EQ(game.send("screenshot " + file.string()), "ok");
        EXPECT_EQ(scenario::pngSize(scenario::readFile(file.string())),
                  (std::pair<int, int>{1368, 912}));
      };
      ASSERT_TRUE(game.script(kToMemoryGame));
      shot("menu");
      ASSERT_EQ(game.send(std::string("tap-picture ") + l.button + (english ? "EN" : "") + ".png"),
                "ok");
      ASSERT_EQ(game.send("wait 1.2"), "ok");
      shot("countdown");
      ASSERT_EQ(game.send("wait 2"), "ok");
      shot("grid");
      playWithPerfectMemory(game);
      ASSERT_EQ(game.send("wait 2.5"), "ok");
      shot("win");
      ASSERT_EQ(game.send("wait 5"), "ok");
      shot("coins");
      ASSERT_EQ(game.send("quit"), "ok");
      EXPECT_EQ(game.finish(), 0) << game.errors();
      EXPECT_EQ(storedCoins(s), std::to_string(120 + l.reward));
      EXPECT_EQ(countLines(game.log(), "Ya se acabo el tiempo -You Lose"), 0);
    }
  }
}

}  // namespace

namespace {

// The on-screen box of the first node showing `picture` (window pixels: left, top, right,
// bottom), or nothing.
std::optional<std::array<double, 4>> boxOf(const nlohmann::json& tree, const std::string& picture) {
  const nlohmann::json* n =
      findNode(tree, [&](const nlohmann::json& m) { return m["picture"] == picture; });
  if (!n) return std::nullopt;
  const double x = (*n)["x"], y = (*n)["y"], w = (*n)["width"], h = (*n)["height"];
  return std::array<double, 4>{x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

// On the reference screen and on a wider one the mascot and the grid sit in the middle, with as
// much room on their left as on their right; when time runs out the clock moves to the top
// centre without covering the top row of cards.
TEST(MemoryGame, TheTableIsCentredAndTheClockClearsTheCardsWhenTimeRunsOut) {
  for (auto [w, h] : {std::pair{1368, 912}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Scenario s;
    s.size(w, h).ads("off");
    LiveGame game(s);
    ASSERT_TRUE(
        game.script(std::string(kToMemoryGame) + "tap-picture btnHardMemoryGame.png\nwait 4.5"));
    nlohmann::json playing = game.dump();
    const std::map<int, Card> cards = cardsIn(playing);
    ASSERT_EQ(cards.size(), 18u);
    const auto firstCard = boxOf(playing, "TarjetasGame.png");
    const auto pet = boxOf(playing, "Pochinita.png");
    ASSERT_TRUE(firstCard && pet);
    const double cardHalf = ((*firstCard)[2] - (*firstCard)[0]) / 2;
    double right = 0;
    for (const auto& [position, card] : cards)
      right = std::max(right, card.x + cardHalf);
    const double leftRoom = (*pet)[0], rightRoom = w - right;
    EXPECT_NEAR(leftRoom, rightRoom, 0.05 * w) << leftRoom << " left, " << rightRoom << " right";

    ASSERT_TRUE(game.wait(42));
    nlohmann::json ended = game.dump();
    const auto clock = boxOf(ended, "CountMemoryGame.png");
    ASSERT_TRUE(clock);
    EXPECT_NEAR(((*clock)[0] + (*clock)[2]) / 2, w / 2.0, 1);
    for (const auto& [position, card] : cardsIn(ended)) {
      const double top = card.y - ((*firstCard)[3] - (*firstCard)[1]) / 2;
      EXPECT_GE(top, (*clock)[3]) << "card " << position;
    }
    EXPECT_EQ(game.finish(), 0) << game.errors();
  }
}

}  // namespace
