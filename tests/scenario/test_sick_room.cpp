// test_sick_room.cpp: the sick room played through the real program the way a child plays it:
// the kit opened, the right (or a wrong) medicine chosen and dragged to its spot, the finish's
// awards in the roster file and the preferences, the dark room's ghosts and coins.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"
#include "scenario/scenario_monkey.hpp"

namespace {

using scenario::findNode;
using scenario::LiveRun;
using scenario::Scenario;

constexpr int kChickenpox = 0, kHeadache = 1, kScrapes = 2, kEyeInfection = 3;
constexpr int kFirstPlaster = 1000, kSecondPlaster = 1001, kSyringe = 1002, kPill = 1003,
              kDrops = 1004;

double widthOf(const std::string& name) {
  return scenario::pictureSize(name).width;
}
double heightOf(const std::string& name) {
  return scenario::pictureSize(name).height;
}

using scenario::Point;
using scenario::storedCoins;

const nlohmann::json* nodeWith(const nlohmann::json& tree, const std::string& picture) {
  return scenario::findPicture(tree, picture);
}
const nlohmann::json* nodeTagged(const nlohmann::json& tree, int tag) {
  return scenario::findByTag(tree, tag);
}
Point at(const nlohmann::json& n) {
  return {n["x"].get<double>(), n["y"].get<double>()};
}
// Whether `picture` is drawn and not faded away (a used medicine's button fades out and stays).
bool shows(const nlohmann::json& tree, const std::string& picture) {
  const nlohmann::json* n = nodeWith(tree, picture);
  return n && (*n)["visible"].get<bool>() && (*n)["opacity"].get<int>() > 0;
}
// Whether a menu item showing `picture` takes taps.
bool enabled(const nlohmann::json& tree, const std::string& picture) {
  const nlohmann::json* n = nodeWith(tree, picture);
  return n && (*n)["enabled"].get<bool>();
}

// A key of the record of the pet in `slot`, as stored.
std::string stored(const Scenario& s, int slot, const std::string& key) {
  return scenario::pet(s, slot)->stringForKey(key);
}

// A scenario on the two pets' fixture, at a fixed hour, with the game's generator seeded.
void prepare(Scenario& s, int seed, const std::string& ads = "none") {
  s.fixture("sickroom/two-pets");
  s.now("2024-05-10 09:30").ads(ads).arg("--seed").arg(std::to_string(seed));
}

// The coins of a healing the pet did not wish for: the sick room's 60 plus 10 x (r mod 6).
void expectBaseAward(int won) {
  EXPECT_GE(won, 60);
  EXPECT_LE(won, 110);
  EXPECT_EQ(won % 10, 0) << won;
}

// A child at the sick room: looks at the screen, taps the kit and the buttons, and drags each
// medicine to the spot where it goes, holding it a little off its centre.
class Nurse {
 public:
  Nurse(LiveRun& game, std::string shots) : game_(game), shots_(std::move(shots)) {}

  // The visit's illness, as the room logged it.
  int illness() const {
    int last = -1;
    for (const std::string& line : game_.log()) {
      if (line.rfind("loadSick: ", 0) == 0) last = std::stoi(line.substr(10));
    }
    return last;
  }

  // Enters from the activity hub (home, play, the sick-room stage) until the pet has `wanted`;
  // every visit that does not is left by the home button.
  bool visitFromHub(int wanted) {
    if (!game_.script("wait 1\ntap-picture btnPlay1.png\nwait 1")) return false;
    for (int visit = 0; visit < 24; ++visit) {
      if (!game_.script("tap-picture btnArrowDer3.png\nwait 1.5\ntap-picture stage4.png\nwait 2"))
        return false;
      if (illness() == wanted || wanted < 0) return look();
      if (!game_.script("tap-picture btnHome1.png\nwait 2")) return false;
    }
    return false;
  }

  // Enters from the roster's sick mode with the pet of `slot`, until it has `wanted`; from the
  // title screen, or from the roster when `inRoster`.
  bool visitFromRoster(int slot, int wanted, bool inRoster = false) {
    if (!inRoster &&
        !game_.script("wait 1\ntap-picture btnPlay1.png\nwait 1\ntap-picture stage1.png\nwait 2"))
      return false;
    for (int visit = 0; visit < 24; ++visit) {
      if (!game_.script("tap-picture btnSickSelect.png\nwait 1")) return false;
      const nlohmann::json roster = game_.dump();
      const nlohmann::json* card = findNode(roster, [&](const nlohmann::json& n) {
        return n["picture"] == "VobieSelected.png" && n["tag"] == slot;
      });
      if (!card || !game_.tap(at(*card)) || !game_.wait(2)) return false;
      if (illness() == wanted || wanted < 0) return look();
      if (!game_.script("tap-picture btnHome1.png\nwait 2")) return false;
    }
    return false;
  }

  // Reads the room: the pet's centre and the picture scale.
  bool look() {
    const nlohmann::json room = game_.dump();
    const nlohmann::json* pet = nodeWith(room, "Pochinita.png");
    if (!pet) return false;
    pet_ = at(*pet);
    f_ = (*pet)["width"].get<double>() / widthOf("areaVobiBedSick.png");
    return f_ > 0;
  }

  void openKit() {
    game_.ok("tap-picture Botiquin.png");
    game_.wait(1.5);
  }
  bool choose(const std::string& button) {
    const bool tapped = game_.ok("tap-picture " + button);
    game_.wait(1);
    return tapped;
  }

  // The spots, as the room's pictures place them (y grows downwards).
  Point mouth() const {
    return pet_ + Point{-widthOf("pastillaCuraPosX.png"), heightOf("pastillaCuraPosY.png")} * f_;
  }
  Point arm() const {
    return pet_ + Point{widthOf("varicelaCuraPosX.png"), heightOf("varicelaCuraPosY.png")} * f_;
  }
  Point headScrape() const {
    return pet_ + Point{-widthOf("raspon0CuraPosX.png"), -heightOf("raspon0CuraPosY.png")} * f_;
  }
  Point legScrape() const {
    return pet_ + Point{-widthOf("raspon1CuraPosX.png"), heightOf("raspon1CuraPosY.png")} * f_;
  }
  // The eyes of a pet of an ordinary eye colour, and of colours 9 and 10.
  Point rightEye(int colour) const {
    const Point d = colour == 9 ? Point{59, 26} : colour == 10 ? Point{57, 26} : Point{60, 25};
    return pet_ + d * f_;
  }
  Point leftEye(int colour) const {
    const Point d = colour == 9 ? Point{-67, 29} : colour == 10 ? Point{-63, 24} : Point{-71, 22};
    return pet_ + d * f_;
  }

  // Grabs the medicine `tag` and drags it until its working end (the plaster's middle, the
  // needle, the pill, the dropper's tip) is over `spot`. The finger holds the medicine by its
  // right-hand end, so it ends half a held medicine to the right of where the medicine goes.
  bool apply(int tag, Point spot) {
    const nlohmann::json room = game_.dump();
    const nlohmann::json* medicine = nodeTagged(room, tag);
    if (!medicine) return false;
    const double held = 1.2 * f_;
    Point tip;  // from the held medicine's centre to its working end
    double width = 0;
    switch (tag) {
      case kSyringe:
        tip = Point{-widthOf("contacVacunaPosX.png"), heightOf("contacVacunaPosY.png")} * held;
        width = widthOf("vacuna0.png");
        break;
      case kDrops:
        tip = Point{-90, 7} * held;
        width = widthOf("Visina.png");
        break;
      case kPill:
        width = widthOf("pastillaLarga.png");
        break;
      default:
        width = widthOf("curitaG.png");
        break;
    }
    const Point grip = Point{4, 3} * f_;
    const Point finger = spot - tip + Point{width * held / 2, grip.y};
    return game_.drag(at(*medicine) + grip, finger, 0.6);
  }

  // Waits until the finish shows its reload button (at most `seconds`).
  bool waitForFinish(double seconds) {
    for (double waited = 0; waited < seconds; waited += 1) {
      if (nodeWith(game_.dump(), "reload.png")) return true;
      game_.wait(1);
    }
    return nodeWith(game_.dump(), "reload.png") != nullptr;
  }

  // The right treatment for the visit's illness, as a child who waits for each show gives it,
  // with a look at the screen in the middle of it.
  bool heal(int eyeColour) {
    const int sick = illness();
    const int healedBefore = game_.logCount("El Pochinito ya esta sanado");
    shot("illness-" + std::to_string(sick) + ".png");
    openKit();
    switch (sick) {
      case kChickenpox:
        choose("btnSickJeringa.png");
        if (!apply(kSyringe, arm())) return false;
        game_.wait(9);
        shot("injection-mid.png");
        break;
      case kHeadache:
        choose("btnSickPastilla.png");
        if (!apply(kPill, mouth())) return false;
        game_.wait(4);
        shot("pill-mid.png");
        break;
      case kScrapes:
        choose("btnSickCurita.png");
        if (!apply(kSecondPlaster, headScrape())) return false;
        game_.wait(3);
        shot("plaster-mid.png");
        if (!apply(kFirstPlaster, legScrape())) return false;
        break;
      case kEyeInfection:
        choose("btnSickGotero.png");
        if (!apply(kDrops, leftEye(eyeColour))) return false;
        game_.wait(3.2);
        shot("drops-mid.png");
        // The first eye heals before the second is done, so the drops are used up.
        game_.wait(15);
        if (!apply(kDrops, rightEye(eyeColour))) return false;
        break;
      default:
        return false;
    }
    for (int i = 0; i < 40 && game_.logCount("El Pochinito ya esta sanado") == healedBefore; ++i)
      game_.wait(1);
    game_.wait(1);
    shot("healed-" + std::to_string(sick) + ".png");
    return waitForFinish(12);
  }

  void shot(const std::string& name) {
    if (!shots_.empty()) game_.screenshot(scenario::screenshotPath("sickroom", shots_ + name));
  }
  LiveRun& game() { return game_; }
  double f() const { return f_; }
  Point pet() const { return pet_; }

 private:
  LiveRun& game_;
  std::string shots_;
  Point pet_;
  double f_ = 1;
};

// --- healing each illness ---

TEST(SickRoom, EachIllnessIsHealedFromTheHubAndTheVisitOnlyRaisesTheCoins) {
  for (int sick : {kChickenpox, kHeadache, kScrapes, kEyeInfection}) {
    SCOPED_TRACE("illness " + std::to_string(sick));
    Scenario s;
    prepare(s, 1);
    LiveRun game(s);
    Nurse nurse(game, "hub-");
    ASSERT_TRUE(nurse.visitFromHub(sick)) << "the pet never had illness " << sick;
    const std::string rosterBefore = s.readData("Data_AllVobi.plist");
    // The demonstration pet has eye colour 10.
    ASSERT_TRUE(nurse.heal(10)) << "not healed";
    EXPECT_EQ(game.logCount("El Pochinito ya esta sanado"), 1);
    EXPECT_EQ(game.logCount("actionFinish"), 1);
    // The marks are gone; the pet smiles.
    const nlohmann::json room = game.dump();
    for (const char* mark : {"rasponSick0.png", "rasponSick1.png", "dolorCabezaSick0.png",
                             "OjosRStyle_2R.png", "OjosRStyle_2L.png", "varicelaSick18.png"})
      EXPECT_FALSE(shows(room, mark)) << mark;
    EXPECT_TRUE(shows(room, "Mouth9.png"));
    EXPECT_FALSE(enabled(room, "lamparaSick.png")) << "the lamp after the healing";

    EXPECT_EQ(s.readData("Data_AllVobi.plist"), rosterBefore) << "a hub visit touched the roster";
    expectBaseAward(storedCoins(s) - 500);
    EXPECT_EQ(game.finish(), 0) << game.errors();
  }
}

TEST(SickRoom, APetThatWantedHealingAndOneThatDidNotAreRewardedFromTheRoster) {
  Scenario s;
  prepare(s, 2);
  LiveRun game(s);
  // Pet 0 (eye colour 9) was last healed two days ago: the roster takes 100 points (-300 to
  // -400) and marks the wish; the finish drops the negative points and pays 200 of each.
  Nurse nurse(game, "roster-");
  ASSERT_TRUE(nurse.visitFromRoster(0, kEyeInfection));
  ASSERT_TRUE(nurse.heal(9));
  EXPECT_EQ(stored(s, 0, "happyPoints"), "200");
  EXPECT_EQ(stored(s, 0, "isWantsHeal"), "0");
  EXPECT_EQ(stored(s, 0, "countQuitHealPoints"), "0");
  EXPECT_EQ(stored(s, 0, "LastActivity"), "3");
  EXPECT_EQ(stored(s, 0, "diaHeal"), "10");
  EXPECT_EQ(stored(s, 0, "mesHeal"), "5");
  EXPECT_EQ(stored(s, 0, "horaHeal"), "9");
  EXPECT_EQ(stored(s, 0, "dayCheckHeal"), "10");
  EXPECT_EQ(stored(s, 0, "eyesColor"), "9") << "the room's look stays its own";
  EXPECT_EQ(storedCoins(s), 700);
  EXPECT_EQ(scenario::preference(s, "showSickTutorial"), "1");

  // Back to the roster by the home button; pet 1 was healed an hour and a half ago.
  ASSERT_TRUE(game.ok("tap-picture btnHome1.png"));
  ASSERT_TRUE(game.wait(2));
  Nurse second(game, "roster-second-");
  ASSERT_TRUE(second.visitFromRoster(1, -1, true));
  ASSERT_TRUE(second.heal(10));
  EXPECT_EQ(stored(s, 1, "happyPoints"), "90");
  EXPECT_EQ(stored(s, 1, "isWantsHeal"), "0");
  EXPECT_EQ(stored(s, 1, "LastActivity"), "3");
  EXPECT_EQ(stored(s, 0, "happyPoints"), "200");
  expectBaseAward(storedCoins(s) - 700);
  EXPECT_EQ(scenario::preference(s, "showSickTutorial"), "2");
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

TEST(SickRoom, TheSameHealingFinishesOnALargeScreenAndOnAPortraitOne) {
  for (const auto& [w, h] : {std::pair{2736, 1824}, std::pair{912, 1368}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Scenario s;
    prepare(s, 1);
    s.size(w, h);
    LiveRun game(s);
    Nurse nurse(game, std::to_string(w) + "x" + std::to_string(h) + "-");
    ASSERT_TRUE(nurse.visitFromHub(kScrapes));
    // The targets lie on the marks the child sees, at every size.
    const nlohmann::json room = game.dump();
    const nlohmann::json* head = nodeWith(room, "rasponSick0.png");
    const nlohmann::json* leg = nodeWith(room, "rasponSick1.png");
    ASSERT_TRUE(head && leg);
    EXPECT_LT(at(*head).distance(nurse.headScrape()), 2);
    EXPECT_LT(at(*leg).distance(nurse.legScrape()), 2);
    ASSERT_TRUE(nurse.heal(10));
    expectBaseAward(storedCoins(s) - 500);
    EXPECT_EQ(game.finish(), 0) << game.errors();
  }
}

// --- wrong medicines ---

TEST(SickRoom, AWrongMedicineIsUsedUpWithItsShowAndHealsNothing) {
  Scenario s;
  prepare(s, 1);
  LiveRun game(s);
  Nurse nurse(game, "wrong-");
  ASSERT_TRUE(nurse.visitFromHub(kHeadache));
  nurse.openKit();
  // A plaster on the head, the syringe in the arm: each plays its show, no healing.
  ASSERT_TRUE(nurse.choose("btnSickCurita.png"));
  ASSERT_TRUE(nurse.apply(kSecondPlaster, nurse.headScrape()));
  game.wait(2);
  ASSERT_TRUE(nurse.choose("btnSickJeringa.png"));
  ASSERT_TRUE(nurse.apply(kSyringe, nurse.arm()));
  game.wait(6);
  nurse.shot("syringe-on-headache.png");
  game.wait(20);
  nlohmann::json room = game.dump();
  EXPECT_EQ(game.logCount("Curita toco herida cabeza"), 1);
  EXPECT_EQ(game.logCount("Jeringa toco el brazo"), 1);
  EXPECT_EQ(game.logCount("El Pochinito ya esta sanado"), 0);
  EXPECT_TRUE(shows(room, "dolorCabezaSick0.png") || shows(room, "dolorCabezaSick1.png") ||
              shows(room, "dolorCabezaSick2.png"))
      << "the headache went away";
  EXPECT_FALSE(nodeWith(room, "reload.png"));
  // The syringe is used up: its button never comes back. The plaster left over returns its
  // button when the syringe was chosen.
  EXPECT_FALSE(shows(room, "btnSickJeringa.png"));
  EXPECT_TRUE(enabled(room, "btnSickCurita.png"));
  EXPECT_EQ(storedCoins(s), 500);

  // The pill still heals.
  ASSERT_TRUE(nurse.choose("btnSickPastilla.png"));
  ASSERT_TRUE(nurse.apply(kPill, nurse.mouth()));
  EXPECT_TRUE(nurse.waitForFinish(25));
  EXPECT_EQ(game.logCount("El Pochinito ya esta sanado"), 1);
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

// --- the dark room ---

// Taps every ghost it sees on the screen until the light comes back; the number of taps.
int tapGhosts(LiveRun& game, double seconds) {
  int taps = 0;
  for (double t = 0; t < seconds; t += 0.2) {
    const nlohmann::json room = game.dump();
    const nlohmann::json* ghost = findNode(room, [](const nlohmann::json& n) {
      if (n["type"] != "menu-item" || !n["enabled"].get<bool>()) return false;
      const std::string picture = n["picture"].is_string() ? n["picture"].get<std::string>() : "";
      const double x = n["x"].get<double>(), y = n["y"].get<double>();
      return picture.rfind("fantasma", 0) == 0 && x > 40 && y > 40 && x < 1320 && y < 860;
    });
    if (ghost && game.tap(at(*ghost))) ++taps;
    game.wait(0.2);
  }
  return taps;
}

TEST(SickRoom, TappedGhostsPayTheirCoinsIntoThePreferencesAtOnce) {
  Scenario s;
  prepare(s, 3);
  LiveRun game(s);
  Nurse nurse(game, "dark-");
  ASSERT_TRUE(nurse.visitFromHub(-1));
  ASSERT_TRUE(game.ok("tap-picture lamparaSick.png"));
  ASSERT_TRUE(game.wait(1.5));
  nurse.shot("ghosts.png");
  // The kit takes no taps in the dark.
  EXPECT_FALSE(enabled(game.dump(), "Botiquin.png"));
  const int taps = tapGhosts(game, 7);
  EXPECT_GT(taps, 5);
  EXPECT_EQ(game.logCount("addGhost:"), 26);
  const int one = game.logCount("Ganaste 1 coin");
  const int lucky = game.logCount("Ganaste muchos coin");
  EXPECT_LE(lucky, 1);
  EXPECT_EQ(game.logCount("quitGhost#"), game.logCount("analiceGhost")) << "a ghost burst twice";
  EXPECT_EQ(storedCoins(s), 500 + one + 16 * lucky);

  // The light comes back 10 s after the lamp; the pet cries again and the kit works.
  game.wait(4);
  const nlohmann::json room = game.dump();
  EXPECT_TRUE(enabled(room, "lamparaSick.png"));
  EXPECT_TRUE(enabled(room, "Botiquin.png"));
  EXPECT_FALSE(shows(room, "bgSickDark.png"));
  nurse.shot("light-again.png");
  EXPECT_EQ(game.finish(), 0) << game.errors();
  // Leaving keeps the coins.
  EXPECT_EQ(storedCoins(s), 500 + one + 16 * lucky);
}

TEST(SickRoom, TheLampWaitsForATreatmentToStartAndAPetHealedInTheDarkStaysHappy) {
  Scenario s;
  prepare(s, 1);
  LiveRun game(s);
  Nurse nurse(game, "");
  ASSERT_TRUE(nurse.visitFromHub(kChickenpox));
  nurse.openKit();
  ASSERT_TRUE(nurse.choose("btnSickJeringa.png"));
  ASSERT_TRUE(nurse.apply(kSyringe, nurse.arm()));
  // The syringe is at work: neither the lamp nor another medicine takes it away.
  ASSERT_TRUE(game.ok("tap-picture lamparaSick.png"));
  ASSERT_TRUE(game.ok("tap-picture btnSickPastilla.png"));
  EXPECT_EQ(game.logCount("coinGhost"), 0);
  EXPECT_EQ(game.logCount("Error: hay una animacion en proceso"), 1);
  // Once the injection works the light may go off. The injection heals 23.8 s after the
  // needle touched the arm: the lamp at 15 s keeps the room dark until 25 s.
  game.wait(15);
  ASSERT_TRUE(game.ok("tap-picture lamparaSick.png"));
  EXPECT_EQ(game.logCount("coinGhost"), 1);
  game.wait(9.5);
  EXPECT_EQ(game.logCount("El Pochinito ya esta sanado"), 1);
  EXPECT_TRUE(shows(game.dump(), "bgSickDark.png")) << "not healed in the dark";
  ASSERT_TRUE(game.ok("journal audio " + s.file("before-light.json")));
  game.wait(3);
  const nlohmann::json room = game.dump();
  EXPECT_FALSE(shows(room, "bgSickDark.png"));
  EXPECT_FALSE(enabled(room, "lamparaSick.png")) << "the lamp came back after the healing";
  EXPECT_FALSE(enabled(room, "btnSickPastilla.png"));
  EXPECT_TRUE(enabled(room, "btnHome1.png"));
  EXPECT_TRUE(nodeWith(room, "reload.png"));
  // The light brought no crying back.
  ASSERT_TRUE(game.ok("journal audio " + s.file("after-light.json")));
  auto cries = [&](const std::string& file) {
    int n = 0;
    const nlohmann::json journal = nlohmann::json::parse(scenario::readFile(s.file(file)));
    for (const auto& call : journal["calls"]) {
      if (call["call"] == "playEffect" && call["name"] == "soundCryVobi.mp3") ++n;
    }
    return n;
  };
  EXPECT_EQ(cries("after-light.json"), cries("before-light.json"));
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

// --- ways in and out ---

TEST(SickRoom, TheRoomIsReachedFromTheHubTheRosterAndTheCreateSceneAndPlayedAgain) {
  Scenario s;
  prepare(s, 1, "all");
  LiveRun game(s);
  Nurse nurse(game, "");
  ASSERT_TRUE(nurse.visitFromHub(-1));
  ASSERT_TRUE(nurse.heal(10));
  // Play again: the room's first interstitial, then a fresh visit after a longer fade.
  ASSERT_TRUE(game.ok("tap-picture reload.png"));
  ASSERT_TRUE(game.wait(2.5));
  EXPECT_EQ(game.logCount("Previo a mostrar intersticial1"), 1);
  EXPECT_EQ(game.logCount("Cambio de escena: fundido de 1.5 s"), 1);
  ASSERT_TRUE(game.script("tap 1304 64\nwait 1"));  // the interstitial's close button
  EXPECT_EQ(game.logCount("showSickTutorial:"), 2);
  ASSERT_TRUE(game.ok("tap-picture btnHome1.png"));
  ASSERT_TRUE(game.wait(2));
  ASSERT_TRUE(nodeWith(game.dump(), "stage1.png")) << "home did not lead to the hub";
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

}  // namespace

namespace {

// A child's random play in the sick room, entered from the hub or the roster: taps anywhere (the
// kit, the buttons and the ghosts among them), the medicine buttons, the kit and the lamp
// pressed often, strokes from where the medicines lie to anywhere on the pet, and medicines
// aimed, more or less, at their spots: the finger ends where it holds a medicine whose working
// end is on the arm, the mouth, a scrape or an eye (in the 1368 x 912 room). Never the home
// button, which would end the visit.
scenario::MonkeyPlan sickRoomMonkey(unsigned seed, double seconds, bool fromRoster,
                                    const std::string& shot) {
  using scenario::Aim;
  using scenario::Area;
  using scenario::Spot;
  return {
      .seed = seed,
      .seconds = seconds,
      .opening = fromRoster ? scenario::kToRoster +
                                  "tap-picture btnSickSelect.png\nwait 1\ntap 202 410\nwait 2\n"
                            : "wait 1\ntap-picture btnPlay1.png\nwait 1\n"
                              "tap-picture btnArrowDer3.png\nwait 1.5\n"
                              "tap-picture stage4.png\nwait 2\n",
      .strokeAreas = {Area{480, 250, 640, 500}, Area{}},
      .avoid = {Area{0, 0, 170, 170}},
      .spots = {{1300, 66}, {1170, 66}, {908, 66}, {777, 66}, {646, 66}, {1110, 540}, {1288, 610}},
      .aims = {Aim{{1034, 358}, {1102, 536}}, Aim{{1034, 358}, {745, 527}},  // syringe, pill
               Aim{{1034, 324}, {709, 371}}, Aim{{1034, 324}, {691, 665}},   // second plaster
               Aim{{1034, 378}, {709, 371}}, Aim{{1034, 378}, {691, 665}},   // first plaster
               Aim{{1057, 324}, {891, 470}}, Aim{{1057, 324}, {771, 468}},   // drops, colour 10
               Aim{{1057, 324}, {893, 470}}, Aim{{1057, 324}, {767, 473}}},  // drops, colour 9
      .tapWeight = 25,
      .strokeWeight = 30,
      .spotWeight = 5,
      .aimWeight = 30,
      .pauseWeight = 10,
      .strokeSecondsMin = 0.3,
      .strokeSecondsMax = 1.0,
      .afterEach = 0.2,
      .screenshotEvery = 60,
      .screenshotFile = shot,
  };
}

// Minutes of a child's random play in the sick room, from the hub and from the roster: the
// program must neither crash nor report anything to the sanitizers, and the saves stay readable.
// Ten minutes of game time each (VOBI_SICK_MONKEY_SECONDS sets another length).
TEST(SickRoom, RandomPlayWithTheKitTheMedicinesAndTheLampLeavesNoCrashAndReadableSaves) {
  const char* long_run = std::getenv("VOBI_SICK_MONKEY_SECONDS");
  const double seconds = long_run ? std::atof(long_run) : 600;
  for (bool fromRoster : {false, true}) {
    SCOPED_TRACE(fromRoster ? "from the roster" : "from the hub");
    Scenario s;
    s.fixture("sickroom/two-pets");
    s.now("2024-05-10 09:30").ads("none");
    const scenario::RunResult r = s.run(scenario::monkeyScript(
        sickRoomMonkey(fromRoster ? 77u : 41u, seconds, fromRoster, s.file("monkey.png"))));
    EXPECT_TRUE(scenario::ranCleanly(r));
    EXPECT_TRUE(r.logged("loadSick: ")) << "the monkey never reached the sick room";
    EXPECT_TRUE(r.logged("coinGhost: ")) << "the lamp was never pressed";
    EXPECT_TRUE(r.logged(" toco ")) << "no medicine ever reached its spot";
    EXPECT_TRUE(scenario::savesIntact(s, 2));
  }
}

}  // namespace
