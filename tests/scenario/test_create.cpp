// test_create.cpp: the create-and-dress scene played through the real program: hatching, every
// option of the bar with the layers and record keys it changes, exclusions, the name, start over,
// the ways out, and screenshots of every option open.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

using nlohmann::json;
using scenario::findNode;
using scenario::RunResult;
using scenario::Scenario;

// ---- Reading the files the game wrote ----

// A property list as the game writes it: dictionaries whose leaves are text (numbers included).
struct Plist {
  // Both maps are keyed by the property-list key. An entry lands in one or the other according to
  // its kind, so a number written as text such as "3" is found in `values` and a nested pet record
  // in `dicts`.
  std::map<std::string, std::string> values;
  std::map<std::string, Plist> dicts;
};

// Copies the game's reference-held dictionary into plain maps, calling itself for each nested
// dictionary, so that the tests can compare values without touching the game's own objects.
Plist toPlist(const engine::DictionaryRef& dictionary) {
  Plist out;
  for (const auto& [key, value] : dictionary->entries()) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      out.values[key] = *text;
    } else {
      // A value that is not text has to be a dictionary here: std::get throws
      // std::bad_variant_access on any other kind, which ends the test with an error instead of
      // quietly dropping the entry.
      out.dicts[key] = toPlist(std::get<engine::DictionaryRef>(value));
    }
  }
  return out;
}

// A file of the data folder, read by the game's own property-list reader.
Plist readPlist(const Scenario& s, const std::string& file) {
  return toPlist(scenario::plist(s, file));
}

// The text entries of one pet's record, copied out before the temporary Plist goes away. A slot
// without a record gives an empty map, because operator[] creates the missing entry. A test that
// needs the pet to exist therefore checks for emptiness or reads a key with at().
std::map<std::string, std::string> record(const Scenario& s, int slot) {
  return readPlist(s, "Data_AllVobi.plist").dicts["Vobi" + std::to_string(slot)].values;
}

// Reads a record value as an int. A missing key gives -9999, which lies below every range tested
// and differs from -1, the value the game stores for "none", so an absent key cannot pass for an
// undressed piece. Text that does not start with a number, such as an empty name, makes std::stoi
// throw.
int number(const std::map<std::string, std::string>& r, const std::string& key) {
  auto it = r.find(key);
  return it == r.end() ? -9999 : std::stoi(it->second);
}

// The record keys that describe the look. CreateOptions compares each of them after every choice,
// so a key added here also needs its value in dressedLook(); without one the expected value would
// be an empty string.
const std::vector<std::string> kAppearanceKeys = {"name",
                                                  "body",
                                                  "head",
                                                  "eyesStyle",
                                                  "eyesColor",
                                                  "hairStyle",
                                                  "hairColor",
                                                  "useWig",
                                                  "wigStyle",
                                                  "wigColor",
                                                  "mouth",
                                                  "accesorioBoca",
                                                  "chupeteStyle",
                                                  "chupeteColor",
                                                  "arms",
                                                  "diaper",
                                                  "diaperColor",
                                                  "accesorioClothes",
                                                  "clothes",
                                                  "clothesColor",
                                                  "accesorioCuello",
                                                  "CuelloAccesorio",
                                                  "accesorioCabello",
                                                  "chongo",
                                                  "crown",
                                                  "accesorioOjos",
                                                  "mask",
                                                  "lentsStyle",
                                                  "lentsColor",
                                                  "lentsColorGlass"};

// The dressed pet of the "dressed" fixture: a dress, a collar, a built-in wig, a pacifier, a
// crown and a bought pair of glasses; the purchases hold two of each kind.
std::map<std::string, std::string> dressedLook() {
  // These values must stay equal to the ones in the fixture's roster file, since every option case
  // is written as a difference from them. The accesorio keys tell which kind of piece is worn, and
  // numbers of pieces not worn may remain: the mask is 2 here although accesorioOjos is 1 and the
  // glasses are what shows.
  return {{"name", "Luna"},
          {"body", "3"},
          {"head", "3"},
          {"eyesStyle", "1"},
          {"eyesColor", "4"},
          {"hairStyle", "5"},
          {"hairColor", "2"},
          {"useWig", "1"},
          {"wigStyle", "2"},
          {"wigColor", "8"},
          {"mouth", "6"},
          {"accesorioBoca", "1"},
          {"chupeteStyle", "2"},
          {"chupeteColor", "4"},
          {"arms", "9"},
          {"diaper", "-1"},
          {"diaperColor", "-1"},
          {"accesorioClothes", "0"},
          {"clothes", "2"},
          {"clothesColor", "-1"},
          {"accesorioCuello", "1"},
          {"CuelloAccesorio", "3"},
          {"accesorioCabello", "1"},
          {"chongo", "6"},
          {"crown", "14"},
          {"accesorioOjos", "1"},
          {"mask", "2"},
          {"lentsStyle", "2"},
          {"lentsColor", "4"},
          {"lentsColorGlass", "1"}};
}

// ---- Reading the screen ----

enum Layer {
  // The constants count from 0 in the order of the canvas's children and index the vector that
  // layers() returns directly. Inserting or moving one means changing kLayerNames in the same way,
  // and the count of 15 that layers() and the tests look for.
  kBody,
  kDiaper,
  kClothes,
  kNeck,
  kHead,
  kEyes,
  kHair,
  kMouth,
  kPacifier,
  kArms,
  kOrnament,
  kCrown,
  kMask,
  kFrame,
  kGlass,
};
// Parallel to Layer, used only to name the layer in a failure message.
const char* const kLayerNames[] = {"body",     "diaper", "clothes", "neck piece", "head",
                                   "eyes",     "hair",   "mouth",   "pacifier",   "arms",
                                   "ornament", "crown",  "mask",    "frame",      "glass"};
// The canvas shows this picture, and so does each layer with nothing on it. A piece that was taken
// off is therefore recognised by its layer showing kBlank, not by the layer being gone.
constexpr const char* kBlank = "Pochinita.png";

// The pictures of the pet's fifteen layers, in layer order: the canvas is the blank picture with
// fifteen children.
std::vector<std::string> layers(const json& tree) {
  // The picture alone would not single out the canvas, because empty layers show the same one; the
  // fifteen children do.
  const json* canvas = findNode(
      tree, [](const json& n) { return n["picture"] == kBlank && n["children"].size() == 15; });
  std::vector<std::string> pictures;
  // Without a canvas, for example when the scene never opened, the result is empty. Tests check
  // for a size of 15 before they index it with a Layer, as an index into an empty vector is
  // undefined.
  if (!canvas) return pictures;
  for (const json& layer : (*canvas)["children"])
    pictures.push_back(layer["picture"]);
  return pictures;
}

// The result points at nodes inside `tree`, so the parsed dump has to stay in a named variable for
// as long as the pointers are used.
std::vector<const json*> all(const json& tree, const std::function<bool(const json&)>& match) {
  return scenario::findAll(tree, match);
}

// The scene holds two text fields, the name and its shadow, so a test on the name expects the same
// text twice.
std::vector<std::string> fieldTexts(const json& tree) {
  std::vector<std::string> texts;
  for (const json* f : all(tree, [](const json& n) { return n["type"] == "text-field"; }))
    texts.push_back((*f)["text"]);
  return texts;
}

// Whether a node shows `picture`, drawn or not.
bool shows(const json& tree, const std::string& picture) {
  return scenario::findPicture(tree, picture) != nullptr;
}

// Counts lines equal to `line` from end to end. "setOption 2" and "setOption New 2" are thus
// counted apart, which the tests on refused taps rely on.
int count(const RunResult& r, const std::string& line) {
  int n = 0;
  for (const std::string& l : r.log)
    n += l == line ? 1 : 0;
  return n;
}

std::string shot(const std::string& name) {
  return scenario::screenshotPath("create", name);
}

// ---- Playing ----

// From the home scene to the roster, then the card or capsule of a slot on a 1368 x 912 screen
// (cards 300 wide with 52 between them, centred at 0.55 of the height).
std::string openSlot(int slot) {
  // Slot s has s + 1 gaps and s whole cards to its left, plus half a card to its centre: 202 for
  // slot 0, 554 for slot 1 and 1258 for slot 3. The tap height of 410 is measured from the top,
  // 912 x (1 - 0.55).
  const int x = 52 * (slot + 1) + 300 * slot + 150;
  return "wait 0.5\ntap-picture btnPlay1.png\nwait 1\ntap-picture stage1.png\nwait 1\ntap " +
         std::to_string(x) + " 410\nwait 1.5\n";
}

// Taps on the create scene at 1368 x 912. bar() follows where the bar has been dragged, so its
// calls must run in playing order: one of them per expression. The bar starts after the home button
// (150 wide) and is as wide as the window less the home button and, with ads on, the banner (320)
// and 25; its buttons are 150 wide with 3 between them. Panels are 150 wide; with the list opened
// at its top, row r (from the top; a none button is row 0) is centred 228 + 153 r from the window
// top.
class Taps {
 public:
  // The flag must match the scenario's layout, or the taps land on the wrong buttons. The bar is
  // 873 wide with the banner's room taken off and 1218 without.
  explicit Taps(bool ads) : barWidth_(ads ? 1368 - 150 - 345 : 1368 - 150) {}

  std::string bar(int option) {
    // Works out where the button stands with the bar in its current position, drags the bar if the
    // button is out of reach, then moves the tap off the arrows. Each step changes `x` for the
    // next one, and atEnd_ carries the bar's position over to the next call.
    std::string s;
    // Eleven buttons with their gaps take 1686 pixels. At its far end the bar has moved left by
    // what does not fit: 468 in the wide layout, 813 in the narrow one.
    const int contentWidth = 11 * 153 + 3;
    const int endShift = contentWidth - barWidth_;
    int x = 228 + 153 * option - (atEnd_ ? endShift : 0);
    // In the wide layout the limit is 1308. Option 7 at 1299 is still tapped where it stands,
    // while option 8 at 1452 needs the bar moved and is then found at 984.
    if (x > 150 + barWidth_ - 60) {
      s += drag(150 + barWidth_ - 100, 0);  // the bar to its far end, starting clear of an arrow
      atEnd_ = true;
      x -= endShift;
    } else if (x < 150 + 60 && atEnd_) {
      // A drag of 1118 pixels is longer than either shift, so it brings the bar all the way back.
      // Option 2 after option 9, for example, would stand at 534 - 468 = 66, under the home
      // button, and returns to 534.
      s += drag(250, 1368);  // back to its start
      atEnd_ = false;
      x += endShift;
    }
    // Keep clear of the paging arrows at the bar's ends.
    if (x > 150 + barWidth_ - 85) x -= 60;
    // A shift of 60 stays within the button, which reaches 75 to each side of its centre. Option 0
    // at 228 is tapped at 288. In the narrow layout option 10 ends at 945, past the limit of 938,
    // and is tapped at 885.
    if (x < 150 + 85) x += 60;
    return s + tap(x, 75);
  }
  // Panels count from 1 and stand side by side from the left edge, so their centres are 75, 225
  // and 375. Static, because unlike bar() it depends on nothing that was tapped before.
  static std::string item(int panel, int row) { return tap(150 * panel - 75, 228 + 153 * row); }
  // The bottom arrow pages a list one button down.
  static std::string pageDown(int panel) { return tap(150 * panel - 75, 862); }
  static std::string drag(int fromX, int toX) {
    return "drag " + std::to_string(fromX) + " 75 " + std::to_string(toX) + " 75 0.3\nwait 1\n";
  }
  // The wait after each tap matters: a second option tapped within a third of a second is ignored,
  // as TwoOptionTapsWithinAThirdOfASecondOpenOnlyTheFirstList shows.
  static std::string tap(int x, int y) {
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.4\n";
  }

 private:
  int barWidth_;
  bool atEnd_ = false;
};

// The name banner, the start-over box's two buttons and the ways out (ads on).
const std::string kTapBanner = "tap 285 250\nwait 0.3\n";
const std::string kYes = Taps::tap(529, 456);
const std::string kNo = Taps::tap(839, 456);

// ---- Hatching ----

TEST(CreateScene, HatchingCapsuleOneGivesARandomLookWithHeadEqualToBodyAndStampsTheRecord) {
  // The look and the needs are random, so the test checks ranges and the links between values. The
  // date is fixed with now(), which makes the stamps exact.
  Scenario s;
  s.now("2024-05-06 10:00").ads("off");
  RunResult r = s.run(openSlot(1) + "dump " + s.file("tree.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.logged("No existe creamos un nuevo Pochino"));
  EXPECT_TRUE(r.logged("year->2024"));
  EXPECT_TRUE(r.logged("month->5"));
  EXPECT_TRUE(r.logged("date->6"));

  // Read after the program has ended, so it holds what was really written to the file. Everything
  // drawn is compared with this record further down.
  const auto pet = record(s, 1);
  const int body = number(pet, "body");
  EXPECT_GE(body, 0);
  EXPECT_LE(body, 14);
  EXPECT_EQ(number(pet, "head"), body);
  const std::pair<const char*, int> ranges[] = {
      {"eyesStyle", 2}, {"eyesColor", 10}, {"mouth", 13}, {"arms", 17}};
  // Both ends are allowed. A missing key reads as -9999 and fails the lower bound.
  for (const auto& [key, highest] : ranges) {
    EXPECT_GE(number(pet, key), 0) << key;
    EXPECT_LE(number(pet, key), highest) << key;
  }
  EXPECT_EQ(number(pet, "dayCreation"), 6);
  EXPECT_EQ(number(pet, "monthCreation"), 5);
  EXPECT_EQ(number(pet, "yearCreation"), 2024);
  EXPECT_EQ(number(pet, "hourCreation"), 10);
  // Bathroom and Food use the same key pattern, a prefix followed by the need's name. Their day
  // and month are those of the hatching, while the hour is only known to lie between 5 and 22.
  for (const char* need : {"Bathroom", "Food"}) {
    EXPECT_EQ(number(pet, std::string("mes") + need), 5);
    EXPECT_EQ(number(pet, std::string("dia") + need), 6);
    EXPECT_GE(number(pet, std::string("hora") + need), 5);
    EXPECT_LE(number(pet, std::string("hora") + need), 22);
    EXPECT_EQ(number(pet, std::string("dayCheck") + need), 6);
  }
  EXPECT_GE(number(pet, "rangoBathroom"), 6);
  EXPECT_LE(number(pet, "rangoBathroom"), 12);
  EXPECT_GE(number(pet, "rangoFood"), 8);
  EXPECT_LE(number(pet, "rangoFood"), 12);
  EXPECT_EQ(pet.at("name"), "");
  EXPECT_EQ(number(pet, "diaper"), -1);

  // The pet on screen is the record's.
  const std::vector<std::string> shown = layers(s.readJson(s.file("tree.json")));
  ASSERT_EQ(shown.size(), 15u);
  const std::string b = std::to_string(body);
  EXPECT_EQ(shown[kBody], "Body" + b + ".png");
  EXPECT_EQ(shown[kHead], "Head" + b + ".png");
  // The arms picture depends on two values, the body and the pose: body 7 with pose 4 would be
  // "Arms7_4.png". The same rule is why choosing another body also changes the arms layer.
  EXPECT_EQ(shown[kArms], "Arms" + b + "_" + pet.at("arms") + ".png");
  EXPECT_EQ(shown[kEyes], "EyesStyle" + pet.at("eyesStyle") + "_" + pet.at("eyesColor") + ".png");
  EXPECT_EQ(shown[kMouth], "Mouth" + pet.at("mouth") + ".png");
  EXPECT_EQ(shown[kDiaper], kBlank);

  // Opened again, the pet keeps its look.
  RunResult again = s.run(openSlot(1));
  // The same Scenario keeps its data folder between runs, so this second start finds the record.
  // Without the check on the log line, an equal body and pose could be the luck of a second random
  // hatching.
  EXPECT_TRUE(again.logged("El Pochino ya existe"));
  EXPECT_EQ(record(s, 1).at("body"), pet.at("body"));
  EXPECT_EQ(record(s, 1).at("arms"), pet.at("arms"));
}

// Slot 0 is not random, so exact numbers can be expected. Head and body are equal here too.
TEST(CreateScene, SlotZeroAlwaysHatchesTheFixedLook) {
  Scenario s;
  s.ads("off");
  RunResult r = s.run(openSlot(0));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const auto pet = record(s, 0);
  const std::pair<const char*, int> fixed[] = {{"body", 13},     {"head", 13}, {"eyesStyle", 2},
                                               {"eyesColor", 2}, {"mouth", 9}, {"arms", 4}};
  for (const auto& [key, value] : fixed)
    EXPECT_EQ(number(pet, key), value) << key;
}

// The order of the two runs matters: slot 1 is opened first to show that NewCapsule stays at 3,
// then slot 3, the one waiting, which sets it to -1. The other way round there would be nothing
// left to protect.
TEST(CreateScene, HatchingThePendingCapsuleUsesItUpAndAnotherPetLeavesIt) {
  Scenario s;
  s.fixture("create/pending-capsule").ads("off");
  RunResult card = s.run(openSlot(1));
  ASSERT_EQ(card.exitCode, 0) << card.out;
  EXPECT_EQ(readPlist(s, "Preferences.plist").values["NewCapsule"], "3");
  RunResult capsule = s.run(openSlot(3));
  ASSERT_EQ(capsule.exitCode, 0) << capsule.out;
  EXPECT_TRUE(capsule.logged("No existe creamos un nuevo Pochino"));
  EXPECT_EQ(readPlist(s, "Preferences.plist").values["NewCapsule"], "-1");
  EXPECT_FALSE(record(s, 3).empty());
}

// ---- Every option of the bar ----

struct OptionCase {
  // One choice on the bar and all that it may change. Anything not listed in `keys` or `pictures`
  // is expected to stay as it was, so a side effect has to be written down to pass.
  const char* what;
  // Takes the Taps by reference because bar() remembers where the bar has been dragged.
  std::function<std::string(Taps&)> taps;
  std::map<std::string, std::string> keys;  // record values that differ from the fixture's
  std::map<int, std::string> pictures;      // layers that differ from the opened scene's
};

// GoogleTest prints the parameter of a failed case with this; a struct holding a std::function
// would otherwise appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const OptionCase& c) {
  return out << c.what;
}

std::vector<OptionCase> optionCases() {
  using T = Taps;
  const std::string blank = kBlank;
  // To read the rows, know which lists begin with a none button. Bodies, arms and shirts do not,
  // so row 2 is body 2. Diapers, neck pieces, ornaments, crowns and hair or wig colours do, so
  // diaper row 3 is number 2. A choice that ends at the fixture's own value is left out: "no
  // diaper" lists only the clothes keys, because the diaper is back at -1 by the end.
  return {
      {"a body brings its head and arms, the head key stays",
       [](T& t) { return t.bar(0) + T::item(1, 2); },
       {{"body", "2"}},
       {{kBody, "Body2.png"}, {kHead, "Head2.png"}, {kArms, "Arms2_9.png"}}},
      {"an arm pose",
       [](T& t) { return t.bar(1) + T::item(1, 3); },
       {{"arms", "3"}},
       {{kArms, "Arms3_3.png"}}},
      {"a style looked at but no colour chosen leaves the eyes as they were",
       [](T& t) {
         // The first bar() call gets its own statement, as C++ does not fix the order in which the
         // operands of + are evaluated. With both calls in one expression the bar's position could
         // be followed in the wrong order.
         const std::string style = t.bar(2) + T::item(1, 0);
         return style + t.bar(0) + T::item(1, 2);
       },
       {{"body", "2"}},
       {{kBody, "Body2.png"}, {kHead, "Head2.png"}, {kArms, "Arms2_9.png"}}},
      {"an eye style and colour",
       [](T& t) { return t.bar(2) + T::item(1, 0) + T::item(2, 3); },
       {{"eyesStyle", "0"}, {"eyesColor", "3"}},
       {{kEyes, "EyesStyle0_3.png"}}},
      {"a mouth takes the pacifier out",
       [](T& t) { return t.bar(3) + T::item(1, 0) + T::item(2, 2); },
       {{"mouth", "2"}, {"accesorioBoca", "0"}},
       {{kMouth, "Mouth2.png"}, {kPacifier, blank}}},
      {"a pacifier style and colour",
       [](T& t) { return t.bar(3) + T::item(1, 1) + T::item(2, 1) + T::item(3, 3); },
       {{"chupeteStyle", "1"}, {"chupeteColor", "3"}},
       {{kPacifier, "ChupeStyle1_3.png"}}},
      {"a built-in wig style and colour",
       [](T& t) { return t.bar(4) + T::item(1, 0) + T::item(2, 1) + T::item(3, 3); },
       {{"wigStyle", "1"}, {"wigColor", "2"}},
       {{kHair, "Wig1_2.png"}}},
      {"a bought wig, with the colour the wig list left",
       [](T& t) { return t.bar(4) + T::item(1, 0) + T::pageDown(2) + T::item(2, 3); },
       {{"useWig", "2"}, {"wigStyle", "7"}, {"wigColor", "5"}},
       {{kHair, "WigShop_7.png"}}},
      {"natural hair takes the wig off",
       [](T& t) { return t.bar(4) + T::item(1, 1) + T::item(2, 3) + T::item(3, 1); },
       {{"useWig", "0"}, {"hairStyle", "3"}, {"hairColor", "0"}},
       {{kHair, "HairStyle3_0.png"}}},
      {"no hair",
       [](T& t) { return t.bar(4) + T::item(1, 1) + T::item(2, 0) + T::item(3, 0); },
       {{"useWig", "0"}, {"hairColor", "-1"}},
       {{kHair, blank}}},
      {"a plain diaper takes the dress off",
       [](T& t) { return t.bar(5) + T::item(1, 3); },
       {{"diaper", "2"}, {"accesorioClothes", "-1"}, {"clothes", "-1"}},
       {{kDiaper, "Diaper2.png"}, {kClothes, blank}}},
      {"the coloured diaper in a colour",
       [](T& t) { return t.bar(5) + T::item(1, 2) + T::item(2, 2); },
       {{"diaper", "1"}, {"diaperColor", "2"}, {"accesorioClothes", "-1"}, {"clothes", "-1"}},
       {{kDiaper, "Diaper1_2.png"}, {kClothes, blank}}},
      {"no diaper",
       [](T& t) { return t.bar(5) + T::item(1, 3) + T::item(1, 0); },
       {{"accesorioClothes", "-1"}, {"clothes", "-1"}},
       {{kClothes, blank}}},
      {"the free shirt in a colour",
       [](T& t) { return t.bar(6) + T::item(1, 0) + T::item(2, 3); },
       {{"accesorioClothes", "1"}, {"clothes", "0"}, {"clothesColor", "3"}},
       {{kClothes, "Shirt0_3.png"}}},
      {"the first bought shirt",
       [](T& t) { return t.bar(6) + T::item(1, 1); },
       {{"accesorioClothes", "1"}, {"clothes", "3"}},
       {{kClothes, "Shirt3.png"}}},
      {"the first bought dress over a diaper takes the diaper off",
       [](T& t) {
         // Kept apart from the next bar() call for the same reason of order. The diaper goes on
         // first so that there is one for the dress to take off; its key is then -1 again, as in
         // the fixture, and the case does not list it.
         const std::string diaper = t.bar(5) + T::item(1, 3);
         return diaper + t.bar(6) + T::item(1, 3);
       },
       {{"clothes", "5"}},
       {{kClothes, "Dress5.png"}}},
      {"a bow tie",
       [](T& t) { return t.bar(7) + T::item(1, 2) + T::item(2, 3); },
       {{"accesorioCuello", "2"}, {"CuelloAccesorio", "2"}},
       {{kNeck, "Corbatin2.png"}}},
      {"no neck piece",
       [](T& t) { return t.bar(7) + T::item(1, 0) + T::item(2, 0); },
       {{"accesorioCuello", "-1"}, {"CuelloAccesorio", "-1"}},
       {{kNeck, blank}}},
      {"a hair ornament takes the crown off",
       [](T& t) { return t.bar(8) + T::item(1, 1) + T::item(2, 2); },
       {{"chongo", "1"}, {"accesorioCabello", "0"}},
       {{kOrnament, "Chongo1.png"}, {kCrown, blank}}},
      {"a crown",
       [](T& t) { return t.bar(8) + T::item(1, 0) + T::item(2, 1); },
       {{"crown", "0"}},
       {{kCrown, "Crown0.png"}}},
      {"no head piece keeps the crown's number",
       [](T& t) { return t.bar(8) + T::item(1, 0) + T::item(2, 0); },
       {{"chongo", "-1"}, {"accesorioCabello", "-1"}},
       {{kCrown, blank}}},
      {"a mask takes the glasses off",
       [](T& t) { return t.bar(9) + T::item(1, 1) + T::item(2, 1); },
       {{"mask", "1"}, {"accesorioOjos", "0"}},
       {{kMask, "Mask1.png"}, {kFrame, blank}, {kGlass, blank}}},
      {"the free glasses have no glass",
       [](T& t) { return t.bar(9) + T::item(1, 2) + T::item(2, 3); },
       {{"lentsStyle", "0"}, {"lentsColor", "3"}, {"lentsColorGlass", "-1"}},
       {{kFrame, "Lents0_3.png"}, {kGlass, blank}}},
      {"another tint for the bought pair worn",
       [](T& t) { return t.bar(9) + T::item(1, 3) + T::item(2, 3); },
       {{"lentsColorGlass", "3"}},
       {{kGlass, "LentsGlass2_3.png"}}},
      {"the second bought pair with a tint",
       [](T& t) { return t.bar(9) + T::item(1, 4) + T::item(2, 2); },
       {{"lentsStyle", "1"}, {"lentsColor", "0"}, {"lentsColorGlass", "2"}},
       {{kFrame, "Lents1_0.png"}, {kGlass, "LentsGlass1_2.png"}}},
      {"no eye piece",
       [](T& t) { return t.bar(9) + T::item(1, 0); },
       {{"accesorioOjos", "-1"},
        {"mask", "-1"},
        {"lentsStyle", "-1"},
        {"lentsColor", "-1"},
        {"lentsColorGlass", "-1"}},
       {{kFrame, blank}, {kGlass, blank}}},
  };
}

class CreateOptions : public ::testing::TestWithParam<OptionCase> {};

// Compares the whole look, not just the chosen piece: the record against dressedLook() with the
// case's changes laid over it, and the layers against a dump taken just before the taps.
TEST_P(CreateOptions, ChangesExactlyTheLayersAndRecordKeysOfTheChoice) {
  const OptionCase& c = GetParam();
  Scenario s;
  s.fixture("create/dressed").ads("off");
  Taps taps(false);
  // The first dump is taken once the scene is open and before any tap, so it shows the dressed
  // pet. The wait before the second gives the last choice time to reach the screen.
  RunResult r = s.run(openSlot(0) + "dump " + s.file("before.json") + "\n" + c.taps(taps) +
                      "wait 0.5\ndump " + s.file("after.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

  std::map<std::string, std::string> expected = dressedLook();
  for (const auto& [key, value] : c.keys)
    expected[key] = value;
  const auto pet = record(s, 0);
  for (const std::string& key : kAppearanceKeys) {
    auto it = pet.find(key);
    // Stops here if the key is missing, because the next line would otherwise read through the end
    // iterator.
    ASSERT_NE(it, pet.end()) << key;
    EXPECT_EQ(it->second, expected[key]) << key;
  }

  const std::vector<std::string> before = layers(s.readJson(s.file("before.json")));
  const std::vector<std::string> after = layers(s.readJson(s.file("after.json")));
  ASSERT_EQ(before.size(), 15u);
  ASSERT_EQ(after.size(), 15u);
  for (int l = 0; l < 15; ++l) {
    auto it = c.pictures.find(l);
    // A layer the case does not mention must show the same picture as before the taps.
    const std::string want = it != c.pictures.end() ? it->second : before[l];
    EXPECT_EQ(after[l], want) << kLayerNames[l];
  }
}

INSTANTIATE_TEST_SUITE_P(EveryOption, CreateOptions, ::testing::ValuesIn(optionCases()));

// Plays ten choices in one visit, with a dump after each, because exclusions depend on what is
// already worn. Each step starts from the result of the one before it, so moving a line changes
// what the later ones should show.
TEST(CreateScene, PiecesOfOneKindExcludeEachOtherOnScreen) {
  Scenario s;
  s.fixture("create/dressed").ads("off");
  Taps t(false);
  std::string script = openSlot(0);
  int step = 0;
  // Gives each dump the next number, so the dumps are step0.json to step9.json in playing order
  // and `step` ends as their count.
  auto dump = [&] { return "dump " + s.file("step" + std::to_string(step++) + ".json") + "\n"; };
  script += t.bar(9) + Taps::item(1, 1) + Taps::item(2, 1) + dump();  // a mask
  script += Taps::item(1, 2) + Taps::item(2, 0) + dump();             // the free glasses
  script += t.bar(8) + Taps::item(1, 1) + Taps::item(2, 3) + dump();  // a hair ornament
  script += Taps::item(1, 0) + Taps::item(2, 2) + dump();             // a crown
  script += t.bar(6) + Taps::item(1, 1) + dump();                     // a bought shirt
  script += t.bar(5) + Taps::item(1, 1) + dump();                     // a diaper under it
  script += t.bar(6) + Taps::item(1, 3) + dump();                     // a dress
  script += t.bar(5) + Taps::item(1, 1) + dump();                     // the diaper again
  // Natural hair and the wig are reached by the same option: row 0 of the first panel leads to
  // wigs and row 1 to natural hair. In the colour panel row 0 is none, so row 2 gives colour 1.
  script += t.bar(4) + Taps::item(1, 1) + Taps::item(2, 0) + Taps::item(3, 2) + dump();  // hair
  script += Taps::item(1, 0) + Taps::item(2, 0) + Taps::item(3, 1) + dump();             // wig
  RunResult r = s.run(script);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

  std::vector<std::vector<std::string>> at;
  for (int i = 0; i < step; ++i)
    at.push_back(layers(s.readJson(s.file("step" + std::to_string(i) + ".json"))));
  // Guards the fixed indexes below; at[n] is the screen after the n-th choice, counted from 0.
  ASSERT_EQ(at.size(), 10u);
  EXPECT_EQ(at[0][kMask], "Mask1.png");
  EXPECT_EQ(at[0][kFrame], kBlank);
  EXPECT_EQ(at[0][kGlass], kBlank);
  EXPECT_EQ(at[1][kMask], kBlank);
  EXPECT_EQ(at[1][kFrame], "Lents0_0.png");
  EXPECT_EQ(at[2][kOrnament], "Chongo2.png");
  EXPECT_EQ(at[2][kCrown], kBlank);
  EXPECT_EQ(at[3][kOrnament], kBlank);
  EXPECT_EQ(at[3][kCrown], "Crown1.png");
  EXPECT_EQ(at[4][kClothes], "Shirt3.png");
  EXPECT_EQ(at[5][kClothes], "Shirt3.png");  // a shirt is worn over a diaper
  EXPECT_EQ(at[5][kDiaper], "Diaper0.png");
  EXPECT_EQ(at[6][kClothes], "Dress5.png");  // a dress is not
  EXPECT_EQ(at[6][kDiaper], kBlank);
  // The exclusion works both ways: the dress took the diaper off in step 6, and here the diaper
  // takes the dress off.
  EXPECT_EQ(at[7][kClothes], kBlank);
  EXPECT_EQ(at[7][kDiaper], "Diaper0.png");
  EXPECT_EQ(at[8][kHair], "HairStyle0_1.png");
  EXPECT_EQ(at[9][kHair], "Wig0_0.png");
  // The record agrees with the last picture.
  const auto pet = record(s, 0);
  EXPECT_EQ(pet.at("useWig"), "1");
  EXPECT_EQ(pet.at("accesorioClothes"), "-1");
  EXPECT_EQ(pet.at("diaper"), "0");
  EXPECT_EQ(pet.at("accesorioCabello"), "1");
  EXPECT_EQ(pet.at("accesorioOjos"), "1");
}

// The taps are written out by hand because Taps::tap waits 0.4 s, too long for this test. 228 and
// 534 are the centres of options 0 and 2 with the bar at its start.
TEST(CreateScene, TwoOptionTapsWithinAThirdOfASecondOpenOnlyTheFirstList) {
  Scenario s;
  s.fixture("create/dressed").ads("off");
  RunResult r = s.run(openSlot(0) + "tap 228 75\nwait 0.1\ntap 534 75\nwait 1\ndump " +
                      s.file("tree.json") + "\ntap 534 75\nwait 0.5\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const json tree = s.readJson(s.file("tree.json"));
  EXPECT_TRUE(shows(tree, "btnBody14.png"));
  EXPECT_FALSE(shows(tree, "btnEyesStyle0_0.png"));
  EXPECT_TRUE(r.logged("setOption 2"));
  // The third tap, sent after the dump, is the one that may open option 2. A count of 2 would mean
  // that the early tap had opened it as well.
  EXPECT_EQ(count(r, "setOption New 2"), 1);  // only the tap after the slide opened it
  const auto marked = all(tree, [](const json& n) { return n["picture"] == "btnHexaSelect.png"; });
  ASSERT_EQ(marked.size(), 1u);
  // The tag is the option's number, so the mark is on option 0, the first one tapped.
  EXPECT_EQ((*marked[0])["tag"], 0);
}

// ---- The name ----

TEST(CreateScene, ANameTakesTwelveCharactersAndItsShadowFollowsEveryChange) {
  // The fixture's name is "Luna", hence the four backspaces. Thirteen characters are typed,
  // starting with an accented one that takes two bytes in UTF-8, so a limit counted in bytes would
  // stop one letter early. The tap at 75, 75 is the home button, which stores the name.
  Scenario s;
  s.fixture("create/dressed").ads("off");
  RunResult r = s.run(openSlot(0) + kTapBanner + "backspace 4\ntype ÁBCDEFGHIJKLM\ndump " +
                      s.file("typed.json") + "\nbackspace 2\ndump " + s.file("deleted.json") +
                      "\ntap 75 75\nwait 1\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(r.logged("TEXTFIELD_EVENT_ATTACH_WITH_IME"));
  EXPECT_EQ(count(r, "TEXTFIELD_EVENT_INSERT_TEXT"), 12);  // the 13th is refused
  EXPECT_EQ(fieldTexts(s.readJson(s.file("typed.json"))),
            (std::vector<std::string>{"ÁBCDEFGHIJKL", "ÁBCDEFGHIJKL"}));
  EXPECT_EQ(fieldTexts(s.readJson(s.file("deleted.json"))),
            (std::vector<std::string>{"ÁBCDEFGHIJ", "ÁBCDEFGHIJ"}));
  EXPECT_EQ(record(s, 0).at("name"), "ÁBCDEFGHIJ");
}

// The nodes of a dump in the order they are painted: a node's children below it (z < 0), the
// node, then the rest of its children, each list in the dump's drawing order.
void paintOrder(const json& node, std::vector<const json*>& out) {
  // Relies on the dump listing children by rising z. The first loop stops at the first child that
  // is not negative, and the second goes on from the same index. Children with z -1, 0 and 2 give:
  // the first child, the node, then the other two.
  const json& children = node["children"];
  std::size_t i = 0;
  for (; i < children.size() && children[i]["z"].get<int>() < 0; ++i)
    paintOrder(children[i], out);
  out.push_back(&node);
  for (; i < children.size(); ++i)
    paintOrder(children[i], out);
}

// Where `match` is first painted, or -1.
template <typename Match>
int paintedAt(const std::vector<const json*>& order, Match match) {
  // The result is a position in painting order, so of two nodes that overlap the one with the
  // larger number is on top.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (match(*order[i])) return static_cast<int>(i);
  }
  return -1;
}

// The dump gives a node's centre, so half the width is taken off to get its edge.
double left(const json& n) {
  return n["x"].get<double>() - n["width"].get<double>() / 2;
}
double right(const json& n) {
  return n["x"].get<double>() + n["width"].get<double>() / 2;
}

// The name is written on its pill: under the option panels that slide over the pill, inside the
// pill and clear of its pencil however long it is, with a caret while typing goes there.
TEST(CreateScene, TheNameIsDrawnOnItsPillUnderThePanelsAndInsideItWithACaretWhileTyping) {
  Scenario s;
  s.fixture("create/dressed").ads("off");
  // Twelve W's are the widest case: the full length in a very wide letter. Return ends the typing
  // before option 0 is tapped, and the second dump then shows the panel over the pill without a
  // caret.
  RunResult r = s.run(openSlot(0) + kTapBanner + "backspace 4\ntype WWWWWWWWWWWW\ndump " +
                      s.file("typing.json") + "\nkey return\ntap 228 75\nwait 0.5\ndump " +
                      s.file("panel.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

  const json typing = s.readJson(s.file("typing.json"));
  const json* pill =
      findNode(typing, [](const json& n) { return n["picture"] == "bannerName3.png"; });
  ASSERT_TRUE(pill);
  // Matches the drawn labels rather than the text fields. Used on both dumps, it finds the name
  // and its shadow in the first and the lower of the two in the second.
  auto nameText = [](const json& n) { return n["type"] == "label" && n["text"] == "WWWWWWWWWWWW"; };
  const std::vector<const json*> texts = all(typing, nameText);
  ASSERT_EQ(texts.size(), 2u);  // the name and its shadow
  for (const json* text : texts) {
    EXPECT_GE(left(*text), left(*pill) + 20);
    // The pencil takes the pill's last 76 pixels (the scene is at its reference size here).
    EXPECT_LE(right(*text), right(*pill) - 60);
  }
  const std::vector<const json*> carets =
      all(typing, [](const json& n) { return n["type"] == "caret" && n["visible"] == true; });
  ASSERT_EQ(carets.size(), 1u);  // only the name that has the keyboard, not its shadow
  // The caret stands after the last letter, with one pixel of tolerance, and must still end before
  // the pill does even when the name is at its longest.
  EXPECT_GT(left(*carets[0]), right(*texts[1]) - 1);
  EXPECT_LT(right(*carets[0]), right(*pill) - 40);

  const json panel = s.readJson(s.file("panel.json"));
  EXPECT_TRUE(all(panel, [](const json& n) {
                return n["type"] == "caret" && n["visible"] == true;
              }).empty());
  std::vector<const json*> order;
  paintOrder(panel, order);
  const int pillAt =
      paintedAt(order, [](const json& n) { return n["picture"] == "bannerName3.png"; });
  const int panelAt =
      paintedAt(order, [](const json& n) { return n["picture"] == "bgbarraLateral1.png"; });
  const int nameAt = paintedAt(order, nameText);
  // Positions of -1 are ruled out for the pill and the panel first. The name needs no check of its
  // own: at -1 it would fail the comparison with the pill.
  ASSERT_GE(pillAt, 0);
  ASSERT_GE(panelAt, 0);
  EXPECT_GT(nameAt, pillAt);
  EXPECT_LT(nameAt, panelAt);
}

// The tap does reach the banner, as the showNameKeyboard line proves, so the missing attach line
// means that the keyboard was refused and not that the tap missed.
TEST(CreateScene, TheNameBannerOpensNoKeyboardWhileAPanelIsOpen) {
  Scenario s;
  s.fixture("create/dressed").ads("off");
  RunResult r = s.run(openSlot(0) + "tap 228 75\nwait 0.5\n" + kTapBanner + "dump " +
                      s.file("tree.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.logged("showNameKeyboard"));
  EXPECT_FALSE(r.logged("TEXTFIELD_EVENT_ATTACH_WITH_IME"));
  // A second run confirms it from the other side: the `type` command fails when no field is
  // attached, and the program then ends with an exit code other than 0.
  EXPECT_NE(s.run(openSlot(0) + "tap 228 75\nwait 0.5\n" + kTapBanner + "type X\n").exitCode, 0)
      << "typing found a field attached";
}

// The raw file is searched for the escaped form, since a bare < or & would break the XML. Reading
// it back, on the card and through record(), must give the characters as typed.
TEST(CreateScene, ANameWithMarkupAndAccentsSurvivesTheFileAndShowsOnTheCard) {
  Scenario s;
  s.fixture("create/dressed").ads("off");
  RunResult r = s.run(openSlot(0) + kTapBanner + "backspace 4\ntype <&>Ñú\ntap 75 75\nwait 1.5\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(s.readData("Data_AllVobi.plist").find("&lt;&amp;&gt;Ñú"), std::string::npos);
  // A new run reads the file back and the roster card shows the name.
  RunResult again =
      s.run("wait 0.5\ntap-picture btnPlay1.png\nwait 1\ntap-picture stage1.png\nwait 1\ndump " +
            s.file("roster.json") + "\n");
  ASSERT_EQ(again.exitCode, 0) << again.out;
  const json roster = s.readJson(s.file("roster.json"));
  EXPECT_NE(findNode(roster, [](const json& n) { return n["text"] == "<&>Ñú"; }), nullptr);
  EXPECT_EQ(record(s, 0).at("name"), "<&>Ñú");
}

// ---- Start over ----

TEST(CreateScene, StartingOverRestoresTheLookOfTheVisitAndTheTemplateForTheRest) {
  // The body is changed to 2 before starting over, so that body 3 afterwards can only come from
  // the look the pet had when the visit began.
  Scenario s;
  s.fixture("create/dressed").ads("off");
  Taps t(false);
  std::string script = openSlot(0) + t.bar(0) + Taps::item(1, 2);  // another body first
  // Answers no first, then yes in the same visit. The bar is already at its far end for the second
  // bar(10), so no new drag is made.
  script += t.bar(10) + kNo + "dump " + s.file("no.json") + "\n";
  script += t.bar(10) + kYes + "wait 0.3\ndump " + s.file("yes.json") + "\n";
  // Opens option 0 a second time to show that the lists still work after starting over. The bar is
  // at its end, so this call drags it back first.
  script += t.bar(0) + "wait 0.3\n";
  RunResult r = s.run(script);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(layers(s.readJson(s.file("no.json")))[kBody], "Body2.png");  // "no" changes nothing
  // Either answer closes the question, and the start-over button is not left marked as open.
  for (const char* answer : {"no.json", "yes.json"}) {
    const json tree = s.readJson(s.file(answer));
    const std::vector<const json*> marked = all(tree, [](const json& n) {
      return n["type"] == "menu-item" && n["picture"] == "btnHexaSelect.png";
    });
    EXPECT_TRUE(marked.empty()) << answer;
  }

  const auto pet = record(s, 0);
  const std::pair<const char*, const char*> look[] = {
      {"body", "3"},     {"head", "3"},       {"eyesStyle", "1"},      {"eyesColor", "4"},
      {"mouth", "6"},    {"arms", "9"},       {"accesorioBoca", "0"},  {"diaper", "-1"},
      {"clothes", "-1"}, {"hairColor", "-1"}, {"accesorioOjos", "-1"}, {"happyPoints", "0"}};
  for (const auto& [key, value] : look) {
    // Stops on a missing key, because at() would throw and hide which one it was.
    ASSERT_EQ(pet.count(key), 1u) << key;
    EXPECT_EQ(pet.at(key), value) << key;
  }
  // The template has no dates or needs: the roster completes them on its next visit.
  EXPECT_EQ(pet.count("dayCreation"), 0u);
  EXPECT_EQ(pet.count("diaBathroom"), 0u);

  const std::vector<std::string> shown = layers(s.readJson(s.file("yes.json")));
  ASSERT_EQ(shown.size(), 15u);
  // Only these five layers are drawn after starting over; the loop below expects each of the
  // others to be blank. The arms again combine body 3 with pose 9.
  const std::map<int, std::string> drawn = {{kBody, "Body3.png"},
                                            {kHead, "Head3.png"},
                                            {kEyes, "EyesStyle1_4.png"},
                                            {kMouth, "Mouth6.png"},
                                            {kArms, "Arms3_9.png"}};
  for (int l = 0; l < 15; ++l) {
    auto it = drawn.find(l);
    EXPECT_EQ(shown[l], it != drawn.end() ? it->second : kBlank) << kLayerNames[l];
  }
  // Every option opens its list again, and the name typed stays for the way out.
  EXPECT_EQ(count(r, "setOption New 0"), 2);
  EXPECT_EQ(fieldTexts(s.readJson(s.file("yes.json"))), (std::vector<std::string>{"Luna", "Luna"}));
}

// ---- Leaving ----

struct WayOut {
  // One button that leaves the scene, together with the name typed before it and the log lines
  // that show where it led.
  const char* what;
  std::string tap;
  std::string typed;  // "" leaves the name empty
  std::vector<std::string> logs;
};

std::ostream& operator<<(std::ostream& out, const WayOut& w) {
  return out << w.what;
}

class CreateWaysOut : public ::testing::TestWithParam<WayOut> {};

// The name is still being typed when the button is tapped; no return key is sent. It must be in
// the record all the same, even when it was emptied.
TEST_P(CreateWaysOut, StoreTheTypedNameFirst) {
  const WayOut& w = GetParam();
  Scenario s;
  s.fixture("create/dressed");  // ads on: every interstitial is available
  std::string script = openSlot(0) + kTapBanner + "backspace 4\n";
  // The `type` line is left out for an empty name, so the four backspaces alone leave the field
  // empty.
  if (!w.typed.empty()) script += "type " + w.typed + "\n";
  RunResult r = s.run(script + w.tap + "wait 2\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(record(s, 0).at("name"), w.typed);
  EXPECT_TRUE(r.logged("Vamos a guardar el nombre"));
  for (const std::string& line : w.logs)
    EXPECT_TRUE(r.logged(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, CreateWaysOut,
    ::testing::Values(
        WayOut{"home, with the name emptied",
               Taps::tap(75, 75),
               "",
               {"Cambio de escena: fundido de 0.5 s", "SelectVobi"}},
        WayOut{"bathroom",
               Taps::tap(1300, 225),
               "Mía",
               {"Previo a mostrar intersticial2", "Cambio de escena: fundido de 1.5 s"}},
        WayOut{"kitchen", Taps::tap(1300, 345), "Mía", {"Previo a mostrar intersticial3"}},
        WayOut{"sick room",
               Taps::tap(1300, 465),
               "Mía",
               {"Previo a mostrar intersticial3", "loadSick: "}},
        WayOut{"shop", Taps::tap(1293, 837), "Mía", {"Previo a mostrar intersticial1"}}));

// The bathroom button of the table above, played with no interstitial loaded. The log names both 2
// and 1 as not loaded, and the slow 1.5 s fade seen with ads must not appear.
TEST(CreateScene, WithoutAdsAWayOutShowsNoInterstitialAndFadesQuickly) {
  Scenario s;
  s.fixture("create/dressed").ads("none");
  RunResult r = s.run(openSlot(0) + Taps::tap(1300, 225) + "wait 2\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.logged("No se ha cargado intersticial2"));
  EXPECT_TRUE(r.logged("No se ha cargado intersticial1"));
  EXPECT_FALSE(r.logged("Cambio de escena: fundido de 1.5 s"));
}

// ---- Screenshots ----

TEST(CreateScene, ScreenshotsShowEveryOptionOpen) {
  // Every option is opened in turn without closing the one before, so the pictures also show the
  // bar at both ends. With "none" the bar still has its narrow layout, hence Taps(true): the drag
  // to the far end comes at option 5.
  Scenario s;
  s.fixture("create/dressed").ads("none");
  Taps t(true);
  std::string script = openSlot(0) + "screenshot " + shot("scene.png") + "\n";
  for (int option = 0; option <= 10; ++option) {
    script += t.bar(option) + "wait 0.3\nscreenshot " +
              shot("option" + std::to_string(option) + ".png") + "\n";
    // Options 2, 4 and 9 lead to further panels, so each gets one more picture with a choice made.
    if (option == 2)
      script += Taps::item(1, 1) + "screenshot " + shot("option2_colours.png") + "\n";
    if (option == 4) {
      script +=
          Taps::item(1, 1) + Taps::item(2, 2) + "screenshot " + shot("option4_hair.png") + "\n";
    }
    if (option == 9) script += Taps::item(1, 3) + "screenshot " + shot("option9_tints.png") + "\n";
    // Option 10 asks the start-over question instead of opening a list; answering no closes it and
    // leaves the pet dressed.
    if (option == 10) script += kNo;
  }
  RunResult r = s.run(script);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  for (int option = 0; option <= 10; ++option) {
    // Only the size of the picture is checked, which proves that the file was written and covers
    // the whole window. How it looks is left to whoever opens it.
    const std::string png = scenario::readFile(shot("option" + std::to_string(option) + ".png"));
    EXPECT_EQ(scenario::pngSize(png), (std::pair<int, int>{1368, 912})) << option;
  }
  EXPECT_EQ(count(r, "Set Clear"), 1);
}

}  // namespace
