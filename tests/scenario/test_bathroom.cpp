// test_bathroom.cpp: whole baths played through the real program the way a child plays them:
// each tool dragged over the pet through every stage and the teeth, then the finish's award and
// stamps in the roster file and the preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"
#include "scenario/scenario_monkey.hpp"

namespace {

using scenario::findNode;
using scenario::Scenario;
using scenario::shows;

using scenario::Point;

// A node of the dump, found by its picture, with its centre as a point.
struct Seen : scenario::Seen {
  Point at;
};

std::optional<Seen> find(const nlohmann::json& tree, const std::string& picture) {
  std::optional<scenario::Seen> node = scenario::seenPicture(tree, picture);
  if (!node) return std::nullopt;
  return Seen{*node, {node->x, node->y}};
}

// The program driven one command at a time, so that the test looks at the screen (the dump)
// before each move, as a player does.
using LiveBath = scenario::LiveRun;

// A child at the bathroom: looks, then grabs a tool a little off its centre and drags it.
class Child {
 public:
  Child(LiveBath& game, double scale, std::string shots)
      : game_(game), f_(scale), shots_(std::move(shots)) {}

  // The giant bubble carries the pet off: tap it and wait for the splash.
  void popPetBubble() {
    if (auto bubble = find(game_.dump(), "burbbleGigante.png"); bubble && bubble->visible) {
      game_.tap(bubble->at);
      game_.wait(1.2);
    }
  }

  // Opens the tap until a shower ends with the pet in the tub (a pet bubble holds the rinse up).
  void rinse(Point tap, const std::string& picture) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      popPetBubble();
      const int before = game_.logCount("Agrega Burbble Vobi");
      game_.tap(tap);
      game_.wait(2.5);
      if (!picture.empty() && attempt == 0) this->shot(picture);
      game_.wait(4.5);
      if (game_.logCount("Agrega Burbble Vobi") == before) return;
    }
  }

  // Strokes corner to corner across `area` until `done` shows.
  template <typename Done>
  bool rubAcross(const Seen& area, Done done, int strokes = 30) {
    const Point a{area.at.x - area.width * 0.44, area.at.y - area.height * 0.44};
    const Point b{area.at.x + area.width * 0.44, area.at.y + area.height * 0.44};
    for (int i = 0; i < strokes; ++i) {
      if (done()) return true;
      game_.drag(i % 2 ? b : a, i % 2 ? a : b, 0.3);
      popPetBubble();
    }
    return done();
  }

  // Swipes the tool from where it rests through `through` and a little beyond, again and again.
  template <typename Done>
  bool swipeThrough(const std::string& picture, Point through, Done done, int swipes = 30) {
    for (int i = 0; i < swipes; ++i) {
      auto tool = find(game_.dump(), picture);
      if (done()) return true;
      if (!tool) return false;
      const Point from = tool->at + grip();
      const Point line = through - from;
      const Point to = through + line * (140 * f_ / line.length());
      game_.drag(from, to, 0.5);
      game_.wait(0.6);
      popPetBubble();
    }
    return done();
  }

  Point grip() const { return {4 * f_, 3 * f_}; }
  void shot(const std::string& name) {
    if (!shots_.empty()) game_.screenshot(scenario::screenshotPath("bathroom", shots_ + name));
  }
  double f() const { return f_; }
  LiveBath& game() { return game_; }

  void bath() {
    ASSERT_NO_FATAL_FAILURE(shampooStage());
    ASSERT_NO_FATAL_FAILURE(soapStage());
    ASSERT_NO_FATAL_FAILURE(teethStage());
    ASSERT_NO_FATAL_FAILURE(towelStage());
  }

  // The shampoo bottle onto the head (the bottle pours and goes home).
  void pourShampoo() {
    nlohmann::json room = game_.dump();
    auto bottle = find(room, "shampoo.png");
    auto gel = find(room, "shampooGel.png");
    ASSERT_TRUE(bottle && gel);
    game_.drag(bottle->at + grip(), gel->at + grip(), 0.5);
    game_.wait(0.7);
    ASSERT_TRUE(shows(game_.dump(), "shampooGel.png"));
  }

  void shampooStage() {
    nlohmann::json room = game_.dump();
    auto foam = find(room, "shampooSpuma0.png");
    auto tap = find(room, "llaveTina.png");
    ASSERT_TRUE(foam && tap);
    shot("0-start.png");
    // Shampoo: the bottle onto the head, then the head rubbed with the finger.
    ASSERT_NO_FATAL_FAILURE(pourShampoo());
    ASSERT_TRUE(rubAcross(*foam, [&] { return shows(game_.dump(), "shampooSpuma3.png"); }))
        << "the head never lathered";
    shot("1-shampoo.png");
    rinse(tap->at, "2-shower.png");
    ASSERT_FALSE(shows(game_.dump(), "shampooSpuma3.png"));
  }

  void soapStage() {
    // Soap over the body, then the scrubber over the soap.
    nlohmann::json room = game_.dump();
    auto tap = find(room, "llaveTina.png");
    auto cream = find(room, "jabonCrema.png");
    auto soapFoam = find(room, "jabonSpuma0.png");
    ASSERT_TRUE(tap && cream && soapFoam);
    ASSERT_TRUE(swipeThrough("jabonera.png", cream->at, [&] {
      return shows(game_.dump(), "jabonCrema.png");
    })) << "the soap never went on";
    game_.wait(0.6);
    ASSERT_TRUE(swipeThrough("paste.png", soapFoam->at, [&] {
      return shows(game_.dump(), "jabonSpuma3.png");
    })) << "the body never lathered";
    shot("3-soap.png");
    rinse(tap->at, "");
  }

  void teethStage() {
    // Teeth: brush and paste out of the cup, paste on the brush, brush to the mouth.
    nlohmann::json room = game_.dump();
    auto cup = find(room, "cepilloPasta0.png");
    ASSERT_TRUE(cup);
    game_.tap(cup->at);
    game_.wait(0.8);
    room = game_.dump();
    auto paste = find(room, "pastaG0.png");
    auto brush = find(room, "cepilloG.png");
    auto dental = find(room, "areaDental.png");
    ASSERT_TRUE(paste && brush && dental) << "the cup did not open";
    game_.drag(paste->at + grip(), brush->at + grip(), 0.5);
    game_.wait(0.8);
    ASSERT_TRUE(find(game_.dump(), "cepilloG_.png")) << "no paste on the brush";
    const double tipX = scenario::pictureSize("contactCepilloBocaX.png").width;
    const double tipY = scenario::pictureSize("contactCepilloBocaY.png").height;
    const Point mouthFor{dental->at.x + tipX * f_, dental->at.y + tipY * f_};
    game_.drag(brush->at + grip(), mouthFor + grip(), 0.6);
    game_.wait(1.4);
    room = game_.dump();
    auto lens = find(room, "lupaDientes.png");
    auto caries = find(room, "caries0.png");
    ASSERT_TRUE(lens && caries) << "the magnifier did not open";
    const double bigX = scenario::pictureSize("contactCepilloDientesX.png").width;
    const double bigY = scenario::pictureSize("contactCepilloDientesY.png").height;
    const Point brushOver{caries->at.x + bigX * f_, caries->at.y + bigY * f_};
    ASSERT_TRUE(swipeThrough(
        "cepilloG3.png", brushOver, [&] { return shows(game_.dump(), "caries6.png"); }, 40))
        << "the teeth never came clean";
    shot("4-teeth.png");
    game_.wait(0.5);
    game_.tap(lens->at);
    game_.wait(0.8);
    ASSERT_FALSE(find(game_.dump(), "lupaDientes.png"));
  }

  void towelStage() {
    // Towel: the touch that takes it starts the act; the enlarged pet is dried.
    auto towel = find(game_.dump(), "toalla.png");
    ASSERT_TRUE(towel);
    game_.drag(towel->at + grip(), towel->at + grip() + Point{-f_, -f_}, 0.1);
    game_.wait(1.5);
    auto pet = find(game_.dump(), "Pochinita.png");
    ASSERT_TRUE(pet);
    shot("5-towel.png");
    const Point left = pet->at + Point{-200 * f_, 0};
    const Point right = pet->at + Point{200 * f_, 0};
    for (int i = 0; i < 40 && !shows(game_.dump(), "gotasToalla8.png"); ++i) {
      game_.drag(i % 2 ? right : left, i % 2 ? left : right, 0.3);
    }
    ASSERT_TRUE(shows(game_.dump(), "gotasToalla8.png")) << "the pet never got dry";
    game_.wait(3.5);
    shot("6-finish.png");
    ASSERT_TRUE(find(game_.dump(), "reload.png"));
  }

 private:
  LiveBath& game_;
  double f_;
  std::string shots_;
};

// The pet in `slot` has had its bath: the wish is cleared, the bath's stamps carry the visit's
// time (10 May, 9 o'clock), its happy points rose and the coins are more than `coinsBefore`.
void expectBathed(const Scenario& s, int slot, int coinsBefore) {
  engine::DictionaryRef record = scenario::pet(s, slot);
  EXPECT_EQ(record->stringForKey("isWantsBathroom"), "0");
  EXPECT_EQ(record->stringForKey("countQuitBathroomPoints"), "0");
  EXPECT_EQ(record->stringForKey("LastActivity"), "1");
  EXPECT_EQ(record->stringForKey("dayCheckBathroom"), "10");
  EXPECT_EQ(record->stringForKey("diaBathroom"), "10");
  EXPECT_EQ(record->stringForKey("mesBathroom"), "5");
  EXPECT_EQ(record->stringForKey("horaBathroom"), "9");
  EXPECT_GT(record->intForKey("happyPoints"), 0);
  EXPECT_GT(scenario::storedCoins(s), coinsBefore);
}

TEST(Bathroom, APetThatWantedItAndOneThatDidNotAreBathedAndRewardedFromTheRoster) {
  Scenario s;
  s.fixture("bathroom/two-pets");
  s.now("2024-05-10 09:30").ads("none");
  LiveBath game(s);
  // Pet 0 waited two days: the roster takes 100 points (-300 to -400) and marks the wish.
  for (const char* line :
       {"wait 1", "tap-picture btnPlay1.png", "wait 1", "tap-picture stage1.png", "wait 2"}) {
    ASSERT_EQ(game.send(line), "ok") << line;
  }
  ASSERT_TRUE(game.openCard("btnTinaSelect.png", 0));
  Child child(game, 1.0, "roster-wanted-");
  child.bath();
  if (HasFatalFailure()) return;

  // The finish's award and the visit's stamps are in the record (the amounts are the rules'),
  // and the bath's hints are done with.
  expectBathed(s, 0, 500);
  EXPECT_EQ(scenario::preference(s, "showTutorial"), "1");
  const int pointsAfterFirst = scenario::pet(s, 0)->intForKey("happyPoints");
  const int coinsAfterFirst = scenario::storedCoins(s);

  // Back to the roster by the home button; pet 1 was bathed an hour ago.
  ASSERT_TRUE(game.ok("tap-picture btnHome1.png"));
  ASSERT_TRUE(game.wait(2));
  ASSERT_TRUE(game.openCard("btnTinaSelect.png", 1));
  Child second(game, 1.0, "roster-content-");
  second.bath();
  if (HasFatalFailure()) return;
  expectBathed(s, 1, coinsAfterFirst);
  EXPECT_EQ(scenario::pet(s, 0)->intForKey("happyPoints"), pointsAfterFirst);
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

TEST(Bathroom, AHubVisitOnATwiceAsLargeScreenIsFinishedAndOnlyRaisesTheCoins) {
  Scenario s;
  s.fixture("bathroom/two-pets");
  s.now("2024-05-10 09:30").ads("none").size(2736, 1824);
  LiveBath game(s);
  for (const char* line :
       {"wait 1", "tap-picture btnPlay1.png", "wait 1", "tap-picture stage2.png", "wait 2"}) {
    ASSERT_EQ(game.send(line), "ok") << line;
  }
  const std::string rosterBefore = s.readData("Data_AllVobi.plist");
  Child child(game, 2.0, "hub-large-");
  child.bath();
  if (HasFatalFailure()) return;
  EXPECT_EQ(s.readData("Data_AllVobi.plist"), rosterBefore);
  EXPECT_GT(scenario::storedCoins(s), 500);
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

}  // namespace

namespace {

// Ten minutes of game time of random taps and strokes all over the bathroom, from the hub and
// from the roster, with a look at the screen now and then: the program must neither crash nor
// report anything to the sanitizers, and the roster file must stay readable.
TEST(Bathroom, TenMinutesOfRandomTapsAndStrokesLeaveNoCrashAndAReadableRoster) {
  Scenario s;
  s.fixture("bathroom/two-pets");
  // The home button would end the visit: the monkey stays in the bathroom.
  const std::string script = scenario::monkeyScript({
      .seed = 12345,
      .seconds = 600,
      .opening = "wait 1\ntap-picture btnPlay1.png\nwait 1\ntap-picture stage1.png\nwait 2\n"
                 "tap-picture btnTinaSelect.png\nwait 1\ntap 202 410\nwait 2\n",
      .avoid = {{0, 0, 170, 170}},
      .tapWeight = 25,
      .strokeWeight = 50,
      .pauseWeight = 25,
      .strokeSecondsMin = 0.1,
      .strokeSecondsMax = 0.5,
      .pauseMax = 0.5,
      .afterEach = 0,
      .screenshotEvery = 30,
      .screenshotFile = s.file("monkey.png"),
  });
  scenario::RunResult r = s.run(script);
  EXPECT_TRUE(scenario::ranCleanly(r));
  EXPECT_TRUE(scenario::savesIntact(s, 2));
  EXPECT_TRUE(r.logged("El Pochino ya existe"));
}

}  // namespace

namespace {

// A child's rubbing, pressed and moved without lifting: one held stroke through `points`.
std::string heldStroke(const std::vector<Point>& points, double seconds) {
  std::string line = "drag";
  for (const Point& p : points)
    line += " " + std::to_string(p.x) + " " + std::to_string(p.y);
  return line + " " + std::to_string(seconds);
}

// Side to side around `centre`, `reach` each way, `sweeps` times, wobbling up and down a little.
std::vector<Point> sideToSide(Point centre, double reach, int sweeps, double wobble) {
  std::vector<Point> points;
  for (int i = 0; i < sweeps; ++i) {
    points.push_back(centre + Point{i % 2 ? -reach : reach, ((i * 7) % 5 - 2) * wobble / 2});
  }
  return points;
}

// What the rubbing reached since `fromLine` of the log: how many strokes counted and the longest
// one measured against the distance it needed.
std::string strokesSince(const LiveBath& game, std::size_t fromLine) {
  int counted = 0;
  double longest = 0, needed = 0;
  const std::vector<std::string> log = game.log();
  for (std::size_t i = fromLine; i < log.size(); ++i) {
    double reach = 0, required = 0;
    if (std::sscanf(log[i].c_str(), "Rango Actual:%lf valorRequerido:%lf", &reach, &required) ==
            2 &&
        reach > longest) {
      longest = reach;
      needed = required;
    }
    if (log[i] == "Si esta dentro del rango") ++counted;
  }
  return std::to_string(counted) + " strokes counted, the longest " + std::to_string(longest) +
         " of " + std::to_string(needed) + " needed";
}

// A bath from the hub with its demonstration pet, in a program the test starts with start().
class BathStrokes : public ::testing::Test {
 protected:
  void SetUp() override { s_.ads("none"); }
  void TearDown() override {
    if (game_) {
      EXPECT_EQ(game_->finish(), 0) << game_->errors();
    }
  }
  // Starts the program and opens the bathroom; `shots` names the screenshots ("" for none).
  void start(const std::string& shots = "") {
    game_.emplace(s_);
    child_.emplace(*game_, 1.0, shots);
    for (const char* line :
         {"wait 1", "tap-picture btnPlay1.png", "wait 1", "tap-picture stage2.png", "wait 2"}) {
      ASSERT_EQ(game_->send(line), "ok") << line;
    }
  }
  LiveBath& game() { return *game_; }
  Child& child() { return *child_; }

  Scenario s_;
  std::optional<LiveBath> game_;
  std::optional<Child> child_;
};

TEST_F(BathStrokes, SideToSideStrokesAcrossTheHeadLatherTheShampoo) {
  ASSERT_NO_FATAL_FAILURE(start());
  LiveBath& game = this->game();
  ASSERT_NO_FATAL_FAILURE(child().pourShampoo());
  auto foam = find(game.dump(), "shampooSpuma0.png");
  ASSERT_TRUE(foam);
  // The finger goes down on the middle of the head and rubs side to side without lifting, in
  // strokes 200 to 280 px wide.
  std::vector<Point> rub = {foam->at};
  for (double reach : {100, 120, 140}) {
    for (const Point& p : sideToSide(foam->at, reach, 6, 8))
      rub.push_back(p);
  }
  const std::size_t before = game.log().size();
  ASSERT_TRUE(game.ok(heldStroke(rub, 7)));
  game.wait(0.5);
  EXPECT_TRUE(shows(game.dump(), "shampooSpuma3.png")) << strokesSince(game, before);
}

TEST_F(BathStrokes, ASoapLandedStraightOnTheTummyAndRubbedSideToSideGoesOn) {
  ASSERT_NO_FATAL_FAILURE(start());
  LiveBath& game = this->game();
  Child& child = this->child();
  ASSERT_NO_FATAL_FAILURE(child.shampooStage());
  nlohmann::json room = game.dump();
  auto soap = find(room, "jabonera.png");
  auto tummy = find(room, "jabonCrema.png");
  ASSERT_TRUE(soap && tummy);
  // From the shelf to above the pet, then steeply down onto the tummy, and rubbed side to side
  // there, never lifted.
  std::vector<Point> path = {soap->at + child.grip(), tummy->at + Point{60, -300}, tummy->at};
  for (const Point& p : sideToSide(tummy->at, 66, 14, 6))
    path.push_back(p);
  path.push_back(tummy->at);
  const std::size_t before = game.log().size();
  ASSERT_TRUE(game.ok(heldStroke(path, 7)));
  game.wait(1);
  EXPECT_TRUE(shows(game.dump(), "jabonCrema.png")) << strokesSince(game, before);
}

TEST_F(BathStrokes, ABottleGrabbedOnItsCentreColumnFollowsTheFinger) {
  ASSERT_NO_FATAL_FAILURE(start());
  LiveBath& game = this->game();
  nlohmann::json room = game.dump();
  auto bottle = find(room, "shampoo.png");
  auto gel = find(room, "shampooGel.png");
  ASSERT_TRUE(bottle && gel);
  // Right on the bottle's middle line, a little below its centre.
  const Point grip = bottle->at + Point{0, 12};
  ASSERT_TRUE(game.ok("drag " + std::to_string(grip.x) + " " + std::to_string(grip.y) + " " +
                      std::to_string(grip.x) + " " + std::to_string(grip.y) + " " +
                      std::to_string(gel->at.x) + " " + std::to_string(gel->at.y + 12) + " 0.8"));
  game.wait(0.7);
  EXPECT_TRUE(shows(game.dump(), "shampooGel.png")) << "the bottle stayed on the shelf";
}

TEST_F(BathStrokes, TheTubsDucksGoWithTheTubWhenTheTowelActBegins) {
  // A visit whose first rinse is not held up by the giant bubble, so that the rinse duck comes.
  s_.arg("--seed").arg("1");
  ASSERT_NO_FATAL_FAILURE(start("ducks-"));
  LiveBath& game = this->game();
  Child& child = this->child();
  ASSERT_NO_FATAL_FAILURE(child.shampooStage());  // the first rinse always sends a duck up
  ASSERT_NO_FATAL_FAILURE(child.soapStage());
  ASSERT_NO_FATAL_FAILURE(child.teethStage());
  ASSERT_TRUE(shows(game.dump(), "patoHule.png"));  // it has fallen into the tub
  auto towel = find(game.dump(), "toalla.png");
  ASSERT_TRUE(towel);
  game.tap(towel->at);
  game.wait(1.5);
  child.shot("towel-act.png");
  const nlohmann::json room = game.dump();
  EXPECT_FALSE(shows(room, "TinaPt1.png"));  // the tub has faded
  EXPECT_FALSE(shows(room, "patoHule.png")) << "a duck floats where the tub was";
  EXPECT_FALSE(shows(room, "burbblePatoBg.png"));
}

TEST_F(BathStrokes, TheGiantBubbleCarriesThePetOffAndBringsItHome) {
  ASSERT_NO_FATAL_FAILURE(start("giant-"));
  LiveBath& game = this->game();
  auto home = find(game.dump(), "Pochinita.png");
  ASSERT_TRUE(home);
  // Taps on the wall until the giant bubble comes (one chance in 8 to 49 at each touch).
  for (int i = 0; i < 300 && game.logCount("Agrega Burbble Vobi") == 0; ++i) {
    game.tap(400, 150);
    game.wait(0.05);
  }
  ASSERT_EQ(game.logCount("Agrega Burbble Vobi"), 1);
  double highest = home->at.y;
  // Left alone, the bubble carries the pet up and off the top of the window (the rise takes 3
  // to 8 s) ...
  for (int look = 0; look < 20; ++look) {
    const nlohmann::json room = game.dump();
    if (!find(room, "burbbleGigante.png")) break;  // it has popped
    auto pet = find(room, "Pochinita.png");
    ASSERT_TRUE(pet);
    highest = std::min(highest, pet->at.y - pet->height / 2);
    if (look == 4) child().shot("rise.png");
    game.wait(0.5);
  }
  EXPECT_LT(highest, 0) << "the pet was never carried off the top";
  // ... then pops by itself, and the pet falls home with a splash.
  game.wait(2);
  const nlohmann::json room = game.dump();
  EXPECT_FALSE(find(room, "burbbleGigante.png"));
  auto back = find(room, "Pochinita.png");
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->at.y, home->at.y, 1);
}

}  // namespace
