// test_roster.cpp: the pet roster played through the real program: cards, capsules and the add
// button for rosters of every size, need signs, runaways, long names, care modes and banners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/dictionary.hpp"
#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"
#include "scenario/scenario_monkey.hpp"

namespace {

using nlohmann::json;
using scenario::findByTag;
using scenario::findNode;
using scenario::RunResult;
using scenario::Scenario;

using scenario::kToRoster;
// Back to the hub and into the roster again.
const std::string kLeaveAndReturn =
    "tap-picture btnHome1.png\n"
    "wait 1\n"
    "tap-picture stage1.png\n"
    "wait 1\n";

// Where the screenshots go, to be looked at after a run.
std::string shot(const std::string& name) {
  return scenario::screenshotPath("roster", name);
}

// The card layout on a 1368 x 912 window: 300 x 390 cards, 52 px gaps, centres at 0.55 H.
double cardX(int slot) {
  return 52.0 * (slot + 1) + 300.0 * (slot + 0.5);
}
constexpr double kCardY = 912 - 0.55 * 912;

std::vector<const json*> all(const json& tree, const std::function<bool(const json&)>& match) {
  return scenario::findAll(tree, match);
}

// The roster's card and capsule buttons, by slot (the top row's buttons carry no tag).
std::vector<const json*> cards(const json& tree) {
  return all(tree, [](const json& n) { return n["type"] == "menu-item" && n["tag"] >= 0; });
}
const json* card(const json& tree, int slot) {
  for (const json* c : cards(tree))
    if ((*c)["tag"] == slot) return c;
  return nullptr;
}
const json* picture(const json& tree, const std::string& name) {
  return scenario::findPicture(tree, name);
}
const json* button(const json& tree, const std::string& name) {
  return findNode(tree,
                  [&](const json& n) { return n["type"] == "menu-item" && n["picture"] == name; });
}
// A pet's avatar canvas on the strip.
const json* canvas(const json& tree, int slot) {
  return findNode(tree, [&](const json& n) {
    return n["picture"] == "miniPochinita.png" && n["tag"] == slot && !n["children"].empty();
  });
}
std::vector<int> childTags(const json& node) {
  std::vector<int> tags;
  for (const json& c : node["children"])
    if (c["tag"] != -1) tags.push_back(c["tag"]);
  return tags;
}
const json* scrollView(const json& tree) {
  return findNode(tree, [](const json& n) { return n["type"] == "scroll-view"; });
}

// The record of a slot in the roster file's text, as property-list text ("" when there is none),
// and one value of a property list's text ("" when it is not there); both read by the game's own
// reader.
std::string record(const std::string& roster, int slot) {
  auto pet =
      engine::Dictionary::createWithXml(roster)->dictionaryForKey("Vobi" + std::to_string(slot));
  return pet ? pet->toXml() : "";
}
std::string value(const std::string& dict, const std::string& key) {
  return engine::Dictionary::createWithXml(dict)->stringForKey(key);
}
// The label heights the name plates logged, card by card.
std::vector<double> labelHeights(const RunResult& r) {
  std::vector<double> heights;
  const std::string mark = "labelHeight:";
  for (const std::string& line : r.log)
    if (auto at = line.find(mark); at != std::string::npos)
      heights.push_back(std::stod(line.substr(at + mark.size())));
  return heights;
}
int count(const RunResult& r, const std::string& text) {
  int n = 0;
  for (const std::string& line : r.log)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

TEST(Roster, AnEmptyRosterOffersThreeFixedCapsulesAndTheThirdOpensSlotTwo) {
  Scenario s;
  RunResult r = s.run(kToRoster + "screenshot " + shot("empty.png") + "\ndump " +
                      s.file("tree.json") + "\ntap-picture VobieSelect2.png\nwait 1\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  json tree = s.readJson(s.file("tree.json"));
  std::vector<const json*> places = cards(tree);
  ASSERT_EQ(places.size(), 3u);
  for (int slot = 0; slot < 3; ++slot) {
    const json& c = *places[static_cast<std::size_t>(slot)];
    EXPECT_EQ(c["tag"], slot);
    EXPECT_EQ(c["picture"], "VobieSelect" + std::to_string(slot) + ".png");
    EXPECT_NEAR(c["x"].get<double>(), cardX(slot), 0.5);
    EXPECT_NEAR(c["y"].get<double>(), kCardY, 0.5);
  }
  // They stand on the layer, not in the strip, which stays empty.
  EXPECT_TRUE((*scrollView(tree))["children"][0]["children"].empty());
  EXPECT_FALSE(button(tree, "addVobie.png"));
  // The create scene hatched the pet of slot 2, and of no other slot.
  EXPECT_TRUE(r.logged("SelectVobi 2"));
  const std::string roster = s.readData("Data_AllVobi.plist");
  EXPECT_NE(record(roster, 2), "");
  EXPECT_EQ(record(roster, 0), "");
  EXPECT_EQ(record(roster, 1), "");
}

TEST(Roster, TwoPetsShowTwoCardsAndAThirdPlaceAsACapsuleWithoutAnAddButton) {
  Scenario s;
  s.fixture("roster/two");
  ASSERT_EQ(s.run(kToRoster + "dump " + s.file("tree.json") + "\n").exitCode, 0);
  json tree = s.readJson(s.file("tree.json"));
  std::vector<const json*> places = cards(tree);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ((*places[0])["picture"], "VobieSelected.png");
  EXPECT_EQ((*places[1])["picture"], "VobieSelected.png");
  EXPECT_EQ((*places[2])["picture"], "VobieSelect2.png");
  EXPECT_FALSE(button(tree, "addVobie.png"));
  ASSERT_TRUE(canvas(tree, 0) && canvas(tree, 1));
  EXPECT_FALSE(canvas(tree, 2));
  // The pet fills its card: the canvas is the card's size and centred on it.
  const json& pet = *canvas(tree, 1);
  EXPECT_NEAR(pet["x"].get<double>(), cardX(1), 0.5);
  EXPECT_NEAR(pet["y"].get<double>(), kCardY, 0.5);
  EXPECT_NEAR(pet["width"].get<double>(), 300, 0.5);
  EXPECT_NEAR(pet["height"].get<double>(), 390, 0.5);
}

TEST(Roster, TheAddButtonTurnsIntoACapsuleOfADrawnColourThatStaysAcrossVisits) {
  Scenario s;
  s.fixture("roster/three");
  RunResult r =
      s.run(kToRoster + "screenshot " + shot("three.png") + "\ndump " + s.file("before.json") +
            "\ntap-picture addVobie.png\nwait 0.5\ndump " + s.file("after.json") +
            // The interstitial tried on the way covers the game until it is closed.
            "\nexpect-log Previo a mostrar intersticial1\ntap 1304 64\nwait 0.5\n" +
            kLeaveAndReturn + "dump " + s.file("again.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  json before = s.readJson(s.file("before.json"));
  ASSERT_EQ(cards(before).size(), 4u);
  const json* add = card(before, 3);
  ASSERT_TRUE(add);
  EXPECT_EQ((*add)["picture"], "addVobie.png");
  EXPECT_NEAR((*add)["x"].get<double>(), cardX(3), 0.5);
  EXPECT_TRUE(r.logged("newVobieTag:3"));

  const std::string prefs = s.readData("Preferences.plist");
  const std::string colour = value(prefs, "NewCapsuleColor");
  ASSERT_FALSE(colour.empty()) << prefs;
  EXPECT_EQ(value(prefs, "NewCapsule"), "3");
  const std::string capsule = "VobieSelect" + colour + ".png";
  for (const char* dump : {"after.json", "again.json"}) {
    json tree = s.readJson(s.file(dump));
    const json* pending = card(tree, 3);
    ASSERT_TRUE(pending) << dump;
    EXPECT_EQ((*pending)["picture"], capsule) << dump;
    EXPECT_NEAR((*pending)["x"].get<double>(), cardX(3), 0.5) << dump;
    EXPECT_FALSE(button(tree, "addVobie.png")) << dump;
  }
  EXPECT_EQ(count(r, "NewCapsule:3"), 1);  // read back on the second visit

  // The capsule waits until it is hatched: then the create scene makes the pet of slot 3.
  r = s.run(kToRoster + "tap-picture " + capsule + "\nwait 1\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.logged("SelectVobi 3"));
  EXPECT_NE(record(s.readData("Data_AllVobi.plist"), 3), "");
  EXPECT_EQ(value(s.readData("Preferences.plist"), "NewCapsule"), "-1");
}

TEST(Roster, ADamagedCapsuleColourStillShowsThePendingCapsule) {
  Scenario s;
  s.fixture("roster/three");
  scenario::writeFile(s.dataFile("Preferences.plist"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                      "<dict>\n\t<key>NewCapsule</key>\n\t<integer>3</integer>\n"
                      "\t<key>NewCapsuleColor</key>\n\t<integer>7</integer>\n</dict>\n</plist>\n");
  RunResult r = s.run(kToRoster + "dump " + s.file("roster.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  json tree = s.readJson(s.file("roster.json"));
  const json* pending = card(tree, 3);
  ASSERT_TRUE(pending);
  EXPECT_EQ((*pending)["picture"], "VobieSelect0.png");
}

TEST(Roster, EachCardShowsOnlyTheSignOfItsMostUrgentNeed) {
  Scenario s;
  s.fixture("roster/needs");
  RunResult r =
      s.run(kToRoster + "screenshot " + shot("needs.png") + "\ndump " + s.file("tree.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  json tree = s.readJson(s.file("tree.json"));
  // Lupita wants food and a bath: the food cloud alone. Nico wants a bath: flies and their
  // smell. Sol wants healing. Tomi was bathed an hour ago: the sparkle, no sign.
  const std::vector<std::vector<int>> signs = {{-20000}, {-1001, -10001}, {-30002}, {-100003}};
  for (int slot = 0; slot < 4; ++slot) {
    const json* pet = canvas(tree, slot);
    ASSERT_TRUE(pet) << slot;
    std::vector<int> tags = childTags(*pet);
    std::sort(tags.begin(), tags.end());
    std::vector<int> expected = signs[static_cast<std::size_t>(slot)];
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(tags, expected) << "slot " << slot;
  }
  EXPECT_EQ(count(r, "A este ya le toca comer"), 1);
  EXPECT_EQ(count(r, "A este ya le toca baño"), 1);
  EXPECT_EQ(count(r, "Este necesita ser sanado"), 1);
  // The clock wrote the wishes: the food cloud hides a bath that is wanted too.
  const std::string roster = s.readData("Data_AllVobi.plist");
  EXPECT_EQ(value(record(roster, 0), "isWantsFood"), "1");
  EXPECT_EQ(value(record(roster, 0), "isWantsBathroom"), "1");
  EXPECT_EQ(value(record(roster, 3), "isWantsBathroom"), "0");
}

TEST(Roster, NeedSignsFitTheirCardsOnEveryScreen) {
  // The signs ride on the pet's canvas, whose card scale already carries the picture scale.
  for (int scale : {1, 2}) {
    Scenario s;
    s.fixture("roster/needs").size(1368 * scale, 912 * scale);
    ASSERT_EQ(s.run(kToRoster + "dump " + s.file("tree.json") + "\n").exitCode, 0);
    json tree = s.readJson(s.file("tree.json"));
    const json* cloud = findByTag(tree, -20000);
    const json* flies = findByTag(tree, -10001);
    ASSERT_TRUE(cloud && flies);
    for (const json* sign : {cloud, flies}) {
      EXPECT_NEAR((*sign)["width"].get<double>(), 300.0 * scale, 1) << scale;
      EXPECT_NEAR((*sign)["height"].get<double>(), 390.0 * scale, 1) << scale;
    }
  }
}

TEST(Roster, ARunawayIsAnnouncedTheLaterPetsMoveUpAndAPendingCapsuleAmongTheFixedOnesGoes) {
  Scenario s;
  s.fixture("roster/runaway");
  RunResult r = s.run(kToRoster + "screenshot " + shot("runaway.png") + "\ndump " +
                      s.file("message.json") + "\nwait 4\ndump " + s.file("later.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.logged("Cantidad Huidos:1"));
  json tree = s.readJson(s.file("message.json"));
  const json* message = picture(tree, "MsgPochinitos1.png");
  ASSERT_TRUE(message);
  EXPECT_EQ((*message)["opacity"], 255);
  std::vector<std::string> inside;
  for (const json& c : (*message)["children"])
    inside.push_back(c["picture"]);
  ASSERT_EQ(inside.size(), 2u);
  EXPECT_EQ(inside[0], "number1.png");
  EXPECT_EQ(inside[1].rfind("VobiRun", 0), 0u) << inside[1];
  EXPECT_FALSE(picture(s.readJson(s.file("later.json")), "MsgPochinitos1.png"));

  // Nico (slot 1) ran away; Sol moved from slot 2 to slot 1.
  const std::string roster = s.readData("Data_AllVobi.plist");
  EXPECT_EQ(value(record(roster, 0), "name"), "Lupita");
  EXPECT_EQ(value(record(roster, 1), "name"), "Sol");
  EXPECT_EQ(record(roster, 2), "");
  // The capsule waiting at slot 3 would now lie on the fixed capsule of slot 2: it is gone.
  EXPECT_EQ(value(s.readData("Preferences.plist"), "NewCapsule"), "-1");
  std::vector<const json*> places = cards(tree);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ((*places[2])["picture"], "VobieSelect2.png");
}

TEST(Roster, APendingCapsuleFollowsTheEndAndSeveralRunawaysAreCounted) {
  {
    Scenario s;
    s.fixture("roster/runaway-capsule");
    ASSERT_EQ(s.run(kToRoster + "dump " + s.file("tree.json") + "\n").exitCode, 0);
    json tree = s.readJson(s.file("tree.json"));
    EXPECT_EQ(value(s.readData("Preferences.plist"), "NewCapsule"), "3");
    const json* pending = card(tree, 3);
    ASSERT_TRUE(pending);
    EXPECT_EQ((*pending)["picture"], "VobieSelect2.png");
    EXPECT_EQ(cards(tree).size(), 4u);
  }
  {
    Scenario s;
    s.fixture("roster/runaway-all");
    RunResult r = s.run(kToRoster + "dump " + s.file("tree.json") + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    json tree = s.readJson(s.file("tree.json"));
    const json* message = picture(tree, "MsgPochinitos0.png");
    ASSERT_TRUE(message);
    EXPECT_EQ((*message)["children"][0]["picture"], "number4.png");
    EXPECT_EQ(record(s.readData("Data_AllVobi.plist"), 0), "");
    // With every pet gone the three fixed capsules are back.
    EXPECT_EQ(cards(tree).size(), 3u);
    EXPECT_TRUE(button(tree, "VobieSelect1.png"));
  }
}

TEST(Roster, ANameTooWideForItsPlateIsDrawnSmallerToFit) {
  Scenario s;
  s.fixture("roster/long-name");
  RunResult r = s.run(kToRoster + "screenshot " + shot("long-name.png") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(count(r, "Aqui es mayor el label"), 1);
  std::vector<double> heights = labelHeights(r);
  ASSERT_EQ(heights.size(), 2u);
  // "Maximilianas" is drawn in a font about two thirds of the size of "Ana"'s.
  EXPECT_LT(heights[1], heights[0] * 0.85);
  EXPECT_GT(heights[1], heights[0] * 0.4);
  EXPECT_TRUE(r.logged("labelWidth:276.000000"));
}

// Each name's dark plate lies under its own card, no wider than it; a pet without a name has
// no plate at all.
TEST(Roster, NamePlatesStayWithinTheirCardsAndANamelessPetHasNone) {
  Scenario s;
  s.fixture("roster/nameless");
  RunResult r = s.run(kToRoster + "dump " + s.file("roster.json") + "\nscreenshot " +
                      shot("nameless.png") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const nlohmann::json tree = s.readJson(s.file("roster.json"));
  std::vector<const nlohmann::json*> plates, cards;
  findNode(tree, [&](const nlohmann::json& n) {
    if (n["picture"] == "pixelTransBlack.png" && n["width"].get<double>() < 1368)
      plates.push_back(&n);
    if (n["picture"] == "VobieSelected.png") cards.push_back(&n);
    return false;
  });
  ASSERT_EQ(cards.size(), 2u);
  ASSERT_EQ(plates.size(), 1u);  // Lupita's; the nameless pet shows none
  const nlohmann::json& plate = *plates[0];
  const nlohmann::json& card = *cards[0];
  const double half = card["width"].get<double>() / 2;
  EXPECT_GE(plate["x"].get<double>() - plate["width"].get<double>() / 2,
            card["x"].get<double>() - half - 0.01);
  EXPECT_LE(plate["x"].get<double>() + plate["width"].get<double>() / 2,
            card["x"].get<double>() + half + 0.01);
}

TEST(Roster, EightPetsFillAStripThatADragScrollsWithoutOpeningACard) {
  Scenario s;
  s.fixture("roster/eight");
  // Both drags start on a card: they scroll and open nothing.
  RunResult r = s.run(kToRoster + "dump " + s.file("start.json") +
                      "\ndrag 1200 400 100 400 0.5\nwait 0.5\ndrag 1200 400 100 400 0.5\nwait 1\n"
                      "screenshot " +
                      shot("eight-scrolled.png") + "\ndump " + s.file("end.json") +
                      "\nexpect-log NewCapsule:-1\ntap-picture VobieSelected.png\nwait 1\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  json start = s.readJson(s.file("start.json"));
  ASSERT_EQ(cards(start).size(), 9u);  // eight pets and the add button
  EXPECT_EQ((*card(start, 8))["picture"], "addVobie.png");
  const json& content = (*scrollView(start))["children"][0];
  const double width = 9 * 300 + 8 * 52 + 104;
  EXPECT_NEAR(content["width"].get<double>(), width, 0.5);
  EXPECT_NEAR(content["x"].get<double>(), width / 2, 0.5);

  // Scrolled to the end: the strip's right edge meets the window's.
  json end = s.readJson(s.file("end.json"));
  EXPECT_NEAR((*scrollView(end))["children"][0]["x"].get<double>(), 1368 - width / 2, 0.5);
  EXPECT_NEAR((*card(end, 8))["x"].get<double>(), cardX(8) - (width - 1368), 0.5);
  // Only the tap opened a card: Gus's, which the strip brought into view.
  EXPECT_EQ(count(r, "SelectVobi "), 1);
  EXPECT_TRUE(r.logged("SelectVobi 7"));
}

TEST(Roster, TheHintSpeaksTheChosenLanguage) {
  Scenario s;
  s.fixture("roster/english");
  ASSERT_EQ(s.run(kToRoster + "tap-picture btnSickSelect.png\nwait 0.7\ndump " +
                  s.file("tree.json") + "\n")
                .exitCode,
            0);
  json tree = s.readJson(s.file("tree.json"));
  ASSERT_TRUE(picture(tree, "MensajeSelect_EN.png"));
  EXPECT_EQ((*picture(tree, "MensajeSelect_EN.png"))["opacity"], 255);
  EXPECT_FALSE(picture(tree, "MensajeSelect.png"));
}

// The dim layer, the mode buttons' opacities and the hint's scale at one moment.
struct ModeLook {
  int dim, tina, food, sick;
  double hintWidth;
};
ModeLook modeLook(const json& tree) {
  auto opacity = [&](const char* name) { return (*button(tree, name))["opacity"].get<int>(); };
  const json* dim = findNode(tree, [](const json& n) {
    return n["picture"] == "pixelTransBlack.png" && n["z"] == 0 && n["width"] == 1368;
  });
  return {(*dim)["opacity"].get<int>(), opacity("btnTinaSelect.png"), opacity("btnFoodSelect.png"),
          opacity("btnSickSelect.png"),
          (*picture(tree, "MensajeSelect.png"))["width"].get<double>()};
}

TEST(Roster, ModeButtonsSwitchOnSwitchOffAndSwitchAcross) {
  Scenario s;
  s.fixture("roster/three");
  RunResult r =
      s.run(kToRoster + "tap-picture btnTinaSelect.png\nwait 0.7\ndump " + s.file("bath.json") +
            "\nscreenshot " + shot("bath-mode.png") +
            "\ntap-picture btnFoodSelect.png\nwait 0.7\ndump " + s.file("food.json") +
            "\ntap-picture btnFoodSelect.png\nwait 0.7\ndump " + s.file("off.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const double grown = 680 * 1.1;  // the hint picture at 1.1 f
  ModeLook bath = modeLook(s.readJson(s.file("bath.json")));
  EXPECT_EQ(bath.dim, 255);
  EXPECT_EQ(bath.tina, 255);
  EXPECT_EQ(bath.food, 120);
  EXPECT_EQ(bath.sick, 120);
  EXPECT_NEAR(bath.hintWidth, grown, 1);
  ModeLook food = modeLook(s.readJson(s.file("food.json")));
  EXPECT_EQ(food.dim, 255);
  EXPECT_EQ(food.tina, 120);
  EXPECT_EQ(food.food, 255);
  EXPECT_EQ(food.sick, 120);
  EXPECT_NEAR(food.hintWidth, grown, 1);
  ModeLook off = modeLook(s.readJson(s.file("off.json")));
  EXPECT_EQ(off.dim, 0);
  EXPECT_EQ(off.tina, 255);
  EXPECT_EQ(off.food, 255);
  EXPECT_EQ(off.sick, 255);
  EXPECT_LT(off.hintWidth, 10);
}

TEST(Roster, ACardTappedInACareModeOpensThatRoomForThePet) {
  struct Case {
    const char* modeButton;
    const char* interstitial;  // the one shown on the way
    const char* arrival;       // what shows the room holds the pet of the card
  };
  const Case cases[] = {
      // The three rooms draw Nico himself (body 7), not their demonstration pets.
      {"btnTinaSelect.png", "Previo a mostrar intersticial2", "Body7.png"},
      {"btnFoodSelect.png", "Previo a mostrar intersticial3", "Body7.png"},
      {"btnSickSelect.png", "Previo a mostrar intersticial1", "Arms_Sick7.png"},
  };
  for (const Case& c : cases) {
    Scenario s;
    s.fixture("roster/three");
    RunResult r = s.run(kToRoster + "tap-picture " + c.modeButton +
                        "\nwait 0.7\ntap-picture VobieSelected.png 2\nwait 2\ndump " +
                        s.file("room.json") + "\n");
    ASSERT_EQ(r.exitCode, 0) << c.modeButton << r.out;
    EXPECT_TRUE(r.logged("SelectVobi 1")) << c.modeButton;
    EXPECT_TRUE(r.logged(c.interstitial)) << c.modeButton;
    json room = s.readJson(s.file("room.json"));
    EXPECT_FALSE(picture(room, "FondoSelectVobie.png")) << c.modeButton;
    EXPECT_TRUE(r.logged(c.arrival) || picture(room, c.arrival)) << c.modeButton;
  }
}

TEST(Roster, TheFoodBannerStandsInForAMissingRosterBannerForTheWholeVisit) {
  Scenario s;
  s.fixture("roster/two");
  // The hub hears banner2 fail, so it is not available when the roster opens; it arrives later.
  // Banners stack up from the bottom centre: a tap on the lowest one names it in the log.
  RunResult r = s.run(
      "wait 0.5\ntap-picture btnPlay1.png\nwait 1\nad failed banner2 noFill\nwait 0.1\n"
      "tap-picture stage1.png\nwait 1\nad received banner2\nwait 0.5\n"
      "tap 684 887\ntap 684 837\nwait 0.1\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.logged("adViewDidReceiveAd: banner2"));
  EXPECT_TRUE(r.logged("ad banner tapped: bannerFood"));
  EXPECT_FALSE(r.logged("ad banner tapped: banner2"));
}

}  // namespace

namespace {

// Two minutes of game time of quick mode switches, strokes along the strip and taps between the
// cards, with a runaway message up at the start: the program must neither crash nor report
// anything to the sanitizers, and must still be in the roster with its files readable.
TEST(Roster, TwoMinutesOfRandomModeTapsAndStripStrokesLeaveNoCrash) {
  Scenario s;
  s.fixture("roster/runaway-capsule");
  const std::string script = scenario::monkeyScript({
      .seed = 2024,
      .seconds = 120,
      .opening = kToRoster,
      .closing = "wait 1\ndump " + s.file("tree.json"),
      // Between the cards and the top row, or below the name plates.
      .tapAreas = {{200, 160, 900, 40}, {200, 730, 900, 180}},
      // Along the strip: a stroke that hardly moves sideways would be a tap on a card.
      .strokeAreas = {{0, 250, 1368, 350}},
      .spots = {{843, 75}, {993, 75}, {1143, 75}},  // the three care modes
      .tapWeight = 25,
      .strokeWeight = 50,
      .spotWeight = 25,
      .pauseWeight = 20,
      .strokeSecondsMin = 0.1,
      .strokeSecondsMax = 0.5,
      .strokeWidthMin = 100,
      .pauseMax = 0.3,
      .afterEach = 2.0 / 60,
  });
  RunResult r = s.run(script);
  EXPECT_TRUE(scenario::ranCleanly(r));
  EXPECT_FALSE(r.logged("SelectVobi "));  // no stroke opened a card
  EXPECT_TRUE(picture(s.readJson(s.file("tree.json")), "FondoSelectVobie.png"));
  EXPECT_TRUE(scenario::savesIntact(s, 3));  // one of the four pets had run away
}

}  // namespace
