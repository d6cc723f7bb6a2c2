// test_kitchen.cpp: whole meals served through the real program the way a child serves them:
// the wanted jar from the pantry and four spoonfuls, the bottle with carton or powder milk, a
// cupcake from the fridge, the face wiped clean and the wanted juice in the cup; then the
// finish's awards in the roster file and the preferences, at several window sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"
#include "scenario/scenario_monkey.hpp"

namespace {

using scenario::LiveRun;
using scenario::Scenario;

using scenario::at;
using scenario::Point;
using scenario::Seen;

const char* const kCartons[] = {"jugoLeche.png",   "jugoFresa.png", "jugoBanana.png",
                                "jugoManzana.png", "jugoUva.png",   "jugoNaranja.png",
                                "jugoArandano.png"};

enum class Milk { Carton, Powder };

// A child in the kitchen: looks at the screen (the dump) before every move, taps what the pet
// wants and drags the tools where they go. Tools held at their right-hand end are grabbed
// there, so that their tip lands where the child aims.
class Cook {
 public:
  Cook(LiveRun& game, std::string shots) : game_(game), shots_(std::move(shots)) {}

  std::vector<Seen> look() { return scenario::seenAll(game_.dump()); }
  std::optional<Seen> find(const std::string& picture, bool visibleOnly = true) {
    for (const Seen& s : look())
      if (s.picture == picture && (s.visible || !visibleOnly)) return s;
    return std::nullopt;
  }
  std::optional<Seen> item(const std::string& picture) {
    for (const Seen& s : look())
      if (s.type == "menu-item" && s.picture == picture && s.visible && s.enabled) return s;
    return std::nullopt;
  }
  // Waits until an icon whose picture starts with one of `prefixes` shows in the wants cloud.
  std::string wish(const std::vector<std::string>& prefixes) {
    for (int i = 0; i < 80; ++i) {
      for (const Seen& s : look()) {
        for (const std::string& p : prefixes)
          if (s.visible && s.picture.rfind(p, 0) == 0) return s.picture;
      }
      game_.wait(0.1);
    }
    return "";
  }
  void shot(const std::string& name) {
    if (!shots_.empty()) game_.screenshot(scenario::screenshotPath("kitchen", shots_ + name));
  }
  bool tapOn(const std::string& picture) {
    auto s = find(picture);
    return s && game_.tap(at(*s));
  }
  // Drags a tool held at its right-hand end so that its tip (a marker `tip` wide on screen at
  // the tool's resting size) ends on `target`: the held tool is 1.2 times its resting size.
  void dragTipTo(const Seen& tool, double tip, Point target) {
    const Point grab{tool.x + tool.width * 0.4, tool.y};
    const Point end{target.x + tool.width * 1.2 - tip / 2, target.y};
    game_.drag(grab, end, 0.5);
  }
  // A spoonful: the spoon's tip into `source`, then the loaded spoon (now `loadedPicture`) with
  // its tip to `target`.
  void scoop(const std::string& spoonPicture, const std::string& tipPicture, Point source,
             const std::string& loadedPicture, Point target) {
    auto spoon = find(spoonPicture);
    auto tip = find(tipPicture, false);
    ASSERT_TRUE(spoon && tip) << spoonPicture;
    dragTipTo(*spoon, tip->width, source);
    game_.wait(0.6);
    auto loaded = find(loadedPicture);
    ASSERT_TRUE(loaded) << "nothing on the spoon: " << loadedPicture;
    dragTipTo(*loaded, tip->width, target);
  }
  Point mouth() {
    auto m = find("mouthFood.png");
    return m ? at(*m) : Point{};
  }

  void babyFood() {
    const int emptiedBefore = game_.logCount("Ya termino de darle papillas");
    const std::string icon = wish({"nubePapilla", "nubePapirica"});
    std::smatch m;
    ASSERT_TRUE(std::regex_match(icon, m, std::regex("nube(Papilla|Papirica)(\\d)\\.png")))
        << "no baby food in the cloud: " << icon;
    shot("0-cloud.png");
    const std::string jar = (m[1] == "Papilla" ? "papilla" : "papirica") + m[2].str() + ".png";
    ASSERT_TRUE(tapOn("chineroFood.png"));
    game_.wait(1);
    shot("0-pantry.png");
    // The spoon before the jar is refused; then the wanted jar and the spoon.
    auto spoon = item("cucharaAlacena.png");
    auto wanted = item(jar);
    ASSERT_TRUE(spoon && wanted) << jar;
    game_.tap(at(*spoon));
    game_.wait(0.5);
    game_.tap(at(*wanted));
    game_.wait(0.8);
    game_.tap(at(*spoon));
    game_.wait(3.5);
    for (int n = 1; n <= 4; ++n) {
      auto open = find("papiricaSinFood.png");
      ASSERT_TRUE(open) << "spoonful " << n;
      scoop("cucharaPapilla.png", "contactCucharaPapilla.png",
            {open->x, open->y - open->height * 0.4}, "cucharaPapilla.png", mouth());
      if (testing::Test::HasFatalFailure()) return;
      if (n == 1) shot("0-feeding.png");
      game_.wait(1);
    }
    ASSERT_EQ(game_.logCount("Ya termino de darle papillas"), emptiedBefore + 1)
        << "the jar is not empty";
    game_.wait(2.5);
  }

  void bottle(Milk milk, bool tapOutsideAfterTakingIt) {
    ASSERT_EQ(wish({"nubePepito"}), "nubePepito.png");
    shot("1-cloud.png");
    ASSERT_TRUE(tapOn("pepitoAlacena.png"));
    game_.wait(1.4);
    std::vector<Seen> clouds;
    for (const Seen& s : look())
      if (s.picture == "nubeFood3.png") clouds.push_back(s);
    ASSERT_EQ(clouds.size(), 2u) << "no milk choice";
    shot("1-choice.png");
    const bool powder = milk == Milk::Powder;
    game_.tap(at((clouds[0].x < clouds[1].x) != powder ? clouds[0] : clouds[1]));
    game_.wait(1.2);
    ASSERT_TRUE(tapOn("refriFood.png"));
    game_.wait(1);
    shot(powder ? "1-fridge-water.png" : "1-fridge.png");
    auto vessel = find("pepitoVacioPt1.png");
    ASSERT_TRUE(vessel);
    const Point corner{vessel->x + vessel->width / 2 - 10, vessel->y - vessel->height / 2 + 10};
    if (!powder) {
      auto carton = item("jugoLeche.png");
      ASSERT_TRUE(carton);
      game_.tap(at(*carton));
      // A second, impatient tap outside the shelf while the carton flies out.
      if (tapOutsideAfterTakingIt) game_.tap(40, 880);
      game_.wait(1.5);
      auto onTable = find("jugoLeche.png");
      ASSERT_TRUE(onTable) << "the carton never reached the table";
      game_.drag(at(*onTable), corner, 0.6);
      game_.wait(0.3);
      shot("1-pouring.png");
      game_.wait(3);
    } else {
      auto water = item("boteAguaRefri.png");
      ASSERT_TRUE(water);
      game_.tap(at(*water));
      if (tapOutsideAfterTakingIt) game_.tap(40, 880);
      game_.wait(1.7);
      auto onTable = find("boteAguaMesa.png");
      ASSERT_TRUE(onTable);
      game_.drag(at(*onTable), corner, 0.6);
      game_.wait(0.5);
      shot("1-pouring-water.png");
      game_.wait(4);
      ASSERT_TRUE(tapOn("alacenitaMilk.png"));
      game_.wait(0.5);
      ASSERT_TRUE(tapOn("lechePolvoAlacena.png"));
      game_.wait(1.8);
      ASSERT_TRUE(tapOn("cucharaLecheAlacena.png"));
      game_.wait(1.8);
      for (int n = 1; n <= 3; ++n) {
        auto can = find("lechePolvoMesa.png");
        ASSERT_TRUE(can) << "spoonful " << n;
        scoop("cucharaLecheMesa.png", "contactCucharaLeche.png",
              {can->x, can->y - can->height * 0.4}, "cucharaLecheMesa2.png", at(*vessel));
        if (testing::Test::HasFatalFailure()) return;
        if (n == 1) shot("1-powder.png");
        game_.wait(2.3);
      }
      // The third spoonful took the spoon away; its tip marker stays behind on the table.
      EXPECT_FALSE(find("cucharaLecheMesa.png", false));
      EXPECT_TRUE(find("contactCucharaLeche.png", false));
    }
    ASSERT_TRUE(tapOn("pepitoMamila.png"));
    game_.wait(1.2);
    if (powder) {
      game_.wait(2.5);
      auto b = find("pepitoVacioPt1.png");
      ASSERT_TRUE(b);
      // Side to side, short and wobbly, without letting go between the first two swings.
      game_.drag(at(*b), {b->x + b->width, b->y + 6}, 0.2);
      for (int i = 0; i < 10; ++i) {
        const double x = i % 2 ? b->x + b->width * 0.9 : b->x - b->width * 0.9;
        game_.drag(at(*b), {x, b->y + (i % 3) * 5.0}, 0.2);
        if (i == 3) shot("1-shaking.png");
      }
      game_.wait(1.2);
    }
    auto b = find("pepitoVacioPt1.png");
    ASSERT_TRUE(b);
    game_.drag(at(*b), mouth(), 0.7);
    game_.wait(0.4);
    shot("1-drinking.png");
    game_.wait(4.5);
    ASSERT_TRUE(game_.logCount("finishPepito") > 0) << "the bottle was never drunk";
  }

  void cupcake() {
    ASSERT_NE(wish({"nubeCupcakeBase"}), "");
    shot("2-cloud.png");
    ASSERT_TRUE(tapOn("refriFood.png"));
    game_.wait(1);
    shot("2-fridge.png");
    std::vector<Seen> cupcakes;
    for (const Seen& s : look())
      if (s.type == "menu-item" && s.picture.rfind("cupcakeDeco", 0) == 0 && s.enabled)
        cupcakes.push_back(s);
    ASSERT_EQ(cupcakes.size(), 12u);
    game_.tap(at(cupcakes[5]));
    game_.wait(2.5);
    std::optional<Seen> cake;
    for (const Seen& s : look())
      if (s.tag == 6 && s.picture.rfind("cupcakeBase", 0) == 0) cake = s;
    ASSERT_TRUE(cake) << "no cupcake on the tray";
    game_.drag({cake->x + cake->width * 0.4, cake->y}, mouth(), 0.6);
    game_.wait(0.8);
    shot("2-eating.png");
    game_.wait(5);
  }

  void cleanFace() {
    ASSERT_TRUE(tapOn("cajaToallitasHumedas.png"));
    game_.wait(1.2);
    auto wipe = find("toallitaHumeda.png");
    ASSERT_TRUE(wipe);
    const Point m = mouth();
    game_.drag(at(*wipe), m, 0.5);
    shot("3-wipe.png");
    // Rubbed back and forth over the mouth, lifting the finger now and then.
    const int strokesBefore = game_.logCount("Aqui limpio manchasLustre");
    for (int i = 0; i < 16 && game_.logCount("Aqui limpio manchasLustre") < strokesBefore + 7;
         ++i) {
      const double dx = (i % 2 ? -80.0 : 80.0) * scale_;
      game_.drag(m, {m.x + dx, m.y + (i % 3) * 4.0}, 0.25);
      if (i == 4) shot("3-cleaning.png");
    }
    game_.wait(4);
    ASSERT_TRUE(wish({"nubeJugo"}).size() > 0) << "the face was never cleaned";
  }

  void juice(bool tapCupDuringTheFade) {
    const std::string icon = wish({"nubeJugo"});
    ASSERT_EQ(icon.size(), std::string("nubeJugo1.png").size()) << icon;
    const int wanted = icon[8] - '0';
    shot("4-cloud.png");
    ASSERT_TRUE(tapOn("refriFood.png"));
    game_.wait(1);
    shot("4-fridge.png");
    // A wrong carton first, then the wanted one.
    auto wrong = item(kCartons[wanted % 6 + 1]);
    auto right = item(kCartons[wanted]);
    ASSERT_TRUE(wrong && right);
    game_.tap(at(*wrong));
    game_.wait(0.3);
    game_.tap(at(*right));
    auto cup = find("tacitaAlacena.png");
    ASSERT_TRUE(cup);
    if (tapCupDuringTheFade) game_.tap(at(*cup));
    game_.wait(1.5);
    if (!tapCupDuringTheFade) {
      game_.tap(at(*cup));
    }
    game_.wait(1.6);
    auto onTable = find("tacitaMesaPt1.png");
    auto carton = find(kCartons[wanted]);
    ASSERT_TRUE(onTable && carton) << "the cup or the carton is not on the table";
    game_.drag(at(*carton),
               {onTable->x + onTable->width / 2 - 10, onTable->y - onTable->height / 2 + 10}, 0.6);
    game_.wait(0.5);
    shot("4-pouring.png");
    game_.wait(3);
    std::optional<Seen> lid;
    for (const Seen& s : look())
      if (s.picture == "tacitaMesaPt3.png") lid = s;
    ASSERT_TRUE(lid);
    game_.tap(at(*lid));
    game_.wait(1.3);
    onTable = find("tacitaMesaPt1.png");
    ASSERT_TRUE(onTable);
    game_.drag({onTable->x + onTable->width * 0.4, onTable->y}, mouth(), 0.6);
    game_.wait(0.8);
    shot("4-drinking.png");
    game_.wait(6.5);
    shot("5-finale.png");
    game_.wait(4);
    shot("6-finish.png");
    ASSERT_TRUE(find("reload.png")) << "no finish";
  }

  // The whole meal, every course.
  void meal(Milk milk, bool impatient = false) {
    babyFood();
    if (testing::Test::HasFatalFailure()) return;
    bottle(milk, impatient);
    if (testing::Test::HasFatalFailure()) return;
    cupcake();
    if (testing::Test::HasFatalFailure()) return;
    cleanFace();
    if (testing::Test::HasFatalFailure()) return;
    juice(impatient);
  }

  void setScale(double s) { scale_ = s; }

 private:
  LiveRun& game_;
  std::string shots_;
  double scale_ = 1;
};

TEST(Kitchen, APetThatWantedItsMealAndOneThatDidNotAreFedAndRewardedFromTheRoster) {
  Scenario s;
  s.fixture("kitchen/two-pets");
  // The meal begins at 09:59 and ends after ten: the stamps keep the hour the kitchen opened.
  s.now("2024-05-10 09:59:40").ads("none");
  LiveRun game(s);
  for (const char* line :
       {"wait 1", "tap-picture btnPlay1.png", "wait 1", "tap-picture stage1.png", "wait 2"}) {
    ASSERT_EQ(game.send(line), "ok") << line;
  }
  // Pet 0 was last fed two days ago: the roster takes 100 points (-300 to -400) and marks the
  // wish. The child is impatient: taps outside the shelf as the carton flies out, and the cup
  // while the fridge still closes.
  ASSERT_TRUE(game.openCard("btnFoodSelect.png", 0));
  Cook cook(game, "roster-wanted-");
  cook.meal(Milk::Carton, true);
  if (HasFatalFailure()) return;
  // The tap outside the shelf while the carton flew out did not close it a second time.
  EXPECT_GE(game.logCount("Aqui se va a quitar la alacena"), 1);
  EXPECT_EQ(game.logCount("Se quita la alacena"), 0);

  auto pet = scenario::pet(s, 0);
  EXPECT_EQ(pet->stringForKey("happyPoints"), "200");
  EXPECT_EQ(pet->stringForKey("isWantsFood"), "0");
  EXPECT_EQ(pet->stringForKey("countQuitFoodPoints"), "0");
  EXPECT_EQ(pet->stringForKey("LastActivity"), "2");
  EXPECT_EQ(pet->stringForKey("dayCheckFood"), "10");
  EXPECT_EQ(pet->stringForKey("mesFood"), "5");
  EXPECT_EQ(pet->stringForKey("diaFood"), "10");
  EXPECT_EQ(pet->stringForKey("horaFood"), "9");
  EXPECT_EQ(scenario::storedCoins(s), 700);
  EXPECT_EQ(scenario::preference(s, "showFoodTutorial"), "1");

  // Back to the roster by the home button; pet 1 ate an hour and a half ago.
  ASSERT_TRUE(game.ok("tap-picture btnHome1.png"));
  ASSERT_TRUE(game.wait(2));
  ASSERT_TRUE(game.openCard("btnFoodSelect.png", 1));
  Cook second(game, "roster-content-");
  second.meal(Milk::Powder);
  if (HasFatalFailure()) return;
  pet = scenario::pet(s, 1);
  EXPECT_EQ(pet->stringForKey("happyPoints"), "90");
  EXPECT_EQ(pet->stringForKey("isWantsFood"), "0");
  EXPECT_EQ(pet->stringForKey("LastActivity"), "2");
  EXPECT_EQ(scenario::pet(s, 0)->stringForKey("happyPoints"), "200");
  const int earned = scenario::storedCoins(s) - 700;
  EXPECT_GE(earned, 100);
  EXPECT_LE(earned, 150);
  EXPECT_EQ(earned % 10, 0);
  EXPECT_EQ(scenario::preference(s, "showFoodTutorial"), "2");
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

struct MealCase {
  const char* name;
  int width, height;
  double scale;
  Milk milk;
};

std::ostream& operator<<(std::ostream& out, const MealCase& c) {
  return out << c.name;
}

class KitchenFromTheHub : public testing::TestWithParam<MealCase> {};

TEST_P(KitchenFromTheHub, AWholeMealIsServedAndOnlyTheCoinsRise) {
  const MealCase& c = GetParam();
  Scenario s;
  s.fixture("kitchen/two-pets");
  s.now("2024-05-10 09:30").ads("none").size(c.width, c.height);
  LiveRun game(s);
  for (const char* line :
       {"wait 1", "tap-picture btnPlay1.png", "wait 1", "tap-picture stage3.png", "wait 2"}) {
    ASSERT_EQ(game.send(line), "ok") << line;
  }
  const std::string rosterBefore = s.readData("Data_AllVobi.plist");
  Cook cook(game, std::string("hub-") + c.name + "-");
  cook.setScale(c.scale);
  cook.meal(c.milk);
  if (HasFatalFailure()) return;
  EXPECT_EQ(s.readData("Data_AllVobi.plist"), rosterBefore);
  const int earned = scenario::storedCoins(s) - 500;
  EXPECT_GE(earned, 100);
  EXPECT_LE(earned, 150);
  EXPECT_EQ(earned % 10, 0);
  EXPECT_EQ(scenario::preference(s, "showFoodTutorial"), "1");

  // Played again: a fresh visit after the kitchen's interstitials were tried; Escape goes home.
  ASSERT_TRUE(game.ok("tap-picture reload.png"));
  ASSERT_TRUE(game.wait(1.5));
  EXPECT_EQ(game.logCount("No se ha cargado intersticial3"), 1);
  EXPECT_EQ(game.logCount("No se ha cargado intersticial1"), 1);
  EXPECT_EQ(game.logCount("showNubeWants"), 5);
  ASSERT_TRUE(game.ok("key escape"));
  ASSERT_TRUE(game.wait(1.5));
  const nlohmann::json hub = game.dump();
  EXPECT_TRUE(scenario::findNode(hub, [](const nlohmann::json& n) {
    return n["picture"] == "stage3.png";
  })) << "not back in the hub";
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

INSTANTIATE_TEST_SUITE_P(Sizes, KitchenFromTheHub,
                         testing::Values(MealCase{"reference", 1368, 912, 1.0, Milk::Powder},
                                         MealCase{"large", 2736, 1824, 2.0, Milk::Powder},
                                         MealCase{"portrait", 912, 1368, 2.0 / 3, Milk::Carton}),
                         [](const testing::TestParamInfo<MealCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace

namespace {

// A restless child in the kitchen: bursts of random taps and strokes (never on the home button),
// each followed by one try at something that may move the meal on, chosen at random among what
// the screen shows: a shelf item, the pantry, the fridge, a cloud, a tool carried to one of its
// targets. Whatever happens, the program must not crash nor report a memory fault, and the saves
// must stay whole.
class RestlessChild {
 public:
  RestlessChild(LiveRun& game, unsigned seed) : game_(game), cook_(game, ""), rng_(seed) {}

  // Plays until `seconds` of game time have passed; how many visits were finished.
  int play(double seconds) {
    int burst = 0;
    while (played_ < seconds) {
      randomBurst(seed() + static_cast<unsigned>(burst++));
      tryAStep();
      tryAStep();
    }
    return game_.logCount("Final4");
  }

 private:
  unsigned seed() { return static_cast<unsigned>(rng_()); }
  int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(std::max(1, n))); }

  void send(const std::string& line) {
    game_.send(line);
    std::istringstream words(line);
    std::string verb;
    double a = 0, b = 0, c = 0, d = 0, s = 0;
    words >> verb;
    if (verb == "wait" && words >> s) played_ += s;
    if (verb == "drag" && words >> a >> b >> c >> d >> s) played_ += s;
    if (verb == "tap") played_ += 2.0 / 60;
  }

  void randomBurst(unsigned seed) {
    const std::string script = scenario::monkeyScript({
        .seed = seed,
        .seconds = 1,
        .avoid = {{0, 0, 170, 170}},
        .tapWeight = 40,
        .strokeWeight = 40,
        .pauseWeight = 20,
        .strokeSecondsMin = 0.1,
        .strokeSecondsMax = 0.6,
        .pauseMax = 0.8,
    });
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line != "quit") send(line);
  }

  void dragTo(const Seen& from, Point to, double seconds = 0.5) {
    send("drag " + std::to_string(from.x + from.width * 0.4) + " " + std::to_string(from.y) + " " +
         std::to_string(to.x) + " " + std::to_string(to.y) + " " + std::to_string(seconds));
  }

  void tap(const Seen& s, double wait = 1) {
    send("tap " + std::to_string(s.x) + " " + std::to_string(s.y));
    send("wait " + std::to_string(wait));
  }

  // One try, chosen at random among what makes sense for what the screen shows: the shelf's
  // items when a shelf is open, else the things of the course on the table, else the fixtures.
  void tryAStep() {
    // A tool let go in the burst is still on its way home.
    send("wait 0.4");
    const std::vector<Seen> all = cook_.look();
    auto find = [&](const std::string& picture) -> std::optional<Seen> {
      for (const Seen& s : all)
        if (s.visible && s.picture == picture) return s;
      return std::nullopt;
    };
    if (auto reload = find("reload.png"); reload && pick(3) == 0) return tap(*reload, 2);
    std::vector<Seen> items;
    for (const Seen& s : all)
      if (s.type == "menu-item" && s.visible && s.enabled && s.picture != "btnHome1.png")
        items.push_back(s);
    if (!items.empty())
      return tap(items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))], 0.8);

    const Point mouth = cook_.mouth();
    std::vector<std::function<void()>> tries;
    auto tapping = [&](const char* picture) {
      if (auto s = find(picture)) tries.push_back([this, t = *s] { tap(t); });
    };
    auto carrying = [&](const char* picture, Point to) {
      if (auto s = find(picture))
        tries.push_back([this, t = *s, to] {
          dragTo(t, to, 0.6);
          send("wait 1");
        });
    };
    auto spooning = [&](const char* spoon, const char* tip, Point to) {
      if (auto s = find(spoon))
        tries.push_back([this, t = *s, tip, to] {
          if (auto marker = cook_.find(tip, false)) cook_.dragTipTo(t, marker->width, to);
          played_ += 0.5;
          send("wait 0.8");
        });
    };
    auto topRight = [](const Seen& v) {
      return Point{v.x + v.width / 2 - 10, v.y - v.height / 2 + 10};
    };

    if (auto wipe = find("toallitaHumeda.png")) {
      tries.push_back([this, w = *wipe, mouth] {
        dragTo(w, mouth, 0.4);
        for (int i = 0; i < 6; ++i)
          send("drag " + std::to_string(mouth.x) + " " + std::to_string(mouth.y) + " " +
               std::to_string(mouth.x + (i % 2 ? -80 : 80)) + " " + std::to_string(mouth.y) +
               " 0.25");
      });
    }
    for (const Seen& s : all) {
      if (s.tag == 6 && s.visible && s.picture.rfind("cupcakeBase", 0) == 0)
        tries.push_back([this, s, mouth] {
          dragTo(s, mouth, 0.6);
          send("wait 1");
        });
    }
    if (auto cup = find("tacitaMesaPt1.png")) {
      for (const char* carton : kCartons)
        carrying(carton, topRight(*cup));
      tapping("tacitaMesaPt3.png");
      carrying("tacitaMesaPt1.png", mouth);
    }
    if (auto bottle = find("pepitoVacioPt1.png")) {
      tapping("nubeFood3.png");
      tapping("refriFood.png");
      carrying("jugoLeche.png", topRight(*bottle));
      carrying("boteAguaMesa.png", topRight(*bottle));
      tapping("alacenitaMilk.png");
      tapping("lechePolvoAlacena.png");
      tapping("cucharaLecheAlacena.png");
      if (auto can = find("lechePolvoMesa.png")) {
        spooning("cucharaLecheMesa.png", "contactCucharaLeche.png",
                 {can->x, can->y - can->height * 0.4});
      }
      spooning("cucharaLecheMesa2.png", "contactCucharaLeche.png", {bottle->x, bottle->y});
      tapping("pepitoMamila.png");
      tries.push_back([this, b = *bottle] {
        for (int i = 0; i < 4; ++i)
          dragTo(b, {b.x + (i % 2 ? -b.width : b.width), b.y}, 0.2);
        send("wait 0.5");
      });
      carrying("pepitoVacioPt1.png", mouth);
    }
    if (auto jar = find("papiricaSinFood.png")) {
      spooning("cucharaPapilla.png", "contactCucharaPapilla.png",
               {jar->x, jar->y - jar->height * 0.4});
      spooning("cucharaPapilla.png", "contactCucharaPapilla.png", mouth);
    }
    if (tries.empty()) {
      for (const char* fixture : {"chineroFood.png", "refriFood.png", "pepitoAlacena.png",
                                  "cajaToallitasHumedas.png", "tacitaAlacena.png"})
        tapping(fixture);
    }
    if (!tries.empty()) tries[static_cast<std::size_t>(pick(static_cast<int>(tries.size())))]();
    // A shelf that opened is looked at, and something on it taken.
    std::vector<Seen> shelf;
    for (const Seen& item : cook_.look())
      if (item.type == "menu-item" && item.visible && item.enabled &&
          item.picture != "btnHome1.png")
        shelf.push_back(item);
    if (!shelf.empty())
      tap(shelf[static_cast<std::size_t>(pick(static_cast<int>(shelf.size())))], 0.8);
  }

  LiveRun& game_;
  Cook cook_;
  std::mt19937 rng_;
  double played_ = 0;
};

// Ten minutes of game time in the kitchen, from the hub and from the roster, under the
// sanitizers of the test build. The full length runs in the suite; a longer run is
// `KITCHEN_MONKEY_MINUTES=60 build-asan/scenario_tests --gtest_filter='KitchenMonkey.*'`.
TEST(KitchenMonkey, TenMinutesOfARestlessChildLeaveNoCrashAndWholeSaves) {
  const char* minutes = std::getenv("KITCHEN_MONKEY_MINUTES");
  const double seconds = 60 * (minutes ? std::atof(minutes) : 10.0) / 2;
  for (bool fromRoster : {false, true}) {
    Scenario s;
    s.fixture("kitchen/two-pets");
    s.now("2024-05-10 09:30").ads("none");
    LiveRun game(s);
    for (const char* line : {"wait 1", "tap-picture btnPlay1.png", "wait 1"})
      ASSERT_TRUE(game.ok(line)) << line;
    if (fromRoster) {
      ASSERT_TRUE(game.ok("tap-picture stage1.png") && game.wait(2));
      ASSERT_TRUE(game.openCard("btnFoodSelect.png", 0));
    } else {
      ASSERT_TRUE(game.ok("tap-picture stage3.png") && game.wait(2));
    }
    RestlessChild child(game, fromRoster ? 7u : 3u);
    const int finished = child.play(seconds);
    std::string reached;  // how far the meals went, for a failure's message
    for (const char* mark : {"showNubeWants", "Ya termino de darle papillas", "finishPepito",
                             "comerCupcake", "Aqui limpio manchasLustre", "finishJugo", "Final4"})
      reached += std::string(mark) + " " + std::to_string(game.logCount(mark)) + "; ";
    game.screenshot(
        scenario::screenshotPath("kitchen", fromRoster ? "monkey-roster.png" : "monkey-hub.png"));
    const std::string errors = game.errors();
    EXPECT_EQ(game.finish(), 0) << errors.substr(errors.size() > 4000 ? errors.size() - 4000 : 0);
    EXPECT_EQ(errors.find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(errors.find("runtime error"), std::string::npos);
    EXPECT_TRUE(scenario::savesIntact(s, 2));
    EXPECT_GE(finished, 1) << "the child never finished a meal: " << reached;
    RecordProperty(fromRoster ? "from the roster" : "from the hub", reached);
  }
}

}  // namespace
