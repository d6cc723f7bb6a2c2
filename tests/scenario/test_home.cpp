// test_home.cpp: the launch with its save files, and the title scene, played offscreen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/dictionary.hpp"
#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

using scenario::findNode;
using scenario::Scenario;

// Loads a property list from the scenario's data folder. A failed load is recorded under the
// file's name, but the test runs on: a function that returns a value cannot use the ASSERT_
// macros, which return nothing.
engine::DictionaryRef plist(const Scenario& s, const std::string& name) {
  engine::Dictionary::LoadStatus status;
  auto d = engine::Dictionary::createWithContentsOfFile(s.dataFile(name), &status);
  EXPECT_EQ(status, engine::Dictionary::LoadStatus::Ok) << name;
  return d;
}

// Finds a menu item by its exact picture, or gives null if there is none. Disabled items are found
// too, so callers check "enabled" themselves. A switch changes its picture with its state, so
// asking for btnMusicOff.png also asks whether the music is off. The pointer leads into `tree`,
// which must outlive it.
const nlohmann::json* item(const nlohmann::json& tree, const std::string& picture) {
  return findNode(tree, [&](const nlohmann::json& n) {
    return n["type"] == "menu-item" && n["picture"] == picture;
  });
}

TEST(Launch, AFreshInstallationMakesBothFilesSetsTheFlagsAndLogsTheStepsInOrder) {
  Scenario s;
  auto r = s.run("wait 0.5\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(plist(s, "Data_AllVobi.plist")->count(), 0u);
  auto shops = plist(s, "Data_FashionShops.plist");
  // The keys are compared as a vector, so their order in the file counts as well as their names.
  EXPECT_EQ(shops->allKeys(), (std::vector<std::string>{"purchaseDress", "purchaseShirt",
                                                        "purchaseLents", "purchaseWig"}));
  for (const auto& key : shops->allKeys())
    EXPECT_EQ(shops->dictionaryForKey(key)->count(), 0u);
  std::string prefs = s.readData("Preferences.plist");
  // The flags are looked for in the raw text, a key followed by a newline, a tab and its value, so
  // this also depends on how the preferences file is laid out.
  for (const char* flag : {"FirstTime", "FirstShop", "FirstShop2"}) {
    EXPECT_NE(prefs.find(std::string("<key>") + flag + "</key>\n\t<true/>"), std::string::npos)
        << flag << "\n"
        << prefs;
  }
  const std::string data = s.dataDir() + "/";
  std::vector<std::string> steps = {
      "Mostrar publicidad: 1",
      "_pathDicAllVobi :" + data + "Data_AllVobi.plist",
      "FirstTime",
      "Written",
      "\n******************\nDicAllVobi count:0 \n******************",
      "_pathDicShops :" + data + "Data_FashionShops.plist",
      "FirstShop",
      "Written",
      "FirstShop2",
      "\n******************\nDicFashionShops count:4 \n******************",
      "SceneInicio WinSize: 1368.000000x912.000000"};
  // The log file holds one message per line; a message with newlines spans several lines.
  std::string all;
  for (const auto& l : r.log)
    all += l + "\n";
  // Each search starts where the last match ended, which is what checks the order. The newline
  // added to a step makes it end its line, so "FirstShop" cannot match inside "FirstShop2". That
  // newline is not skipped afterwards, because a later step may begin with one.
  std::size_t at = 0;
  for (const auto& step : steps) {
    std::size_t found = all.find(step + "\n", at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step;
    at = found + step.size();
  }
  // The wig patch is for purchase files without that section; a fresh file already has
  // purchaseWig, so the patch must not run.
  EXPECT_FALSE(r.logged("Written parche por wig"));
}

TEST(Launch, AnOlderSaveIsMigratedRecordByRecord) {
  Scenario s;
  s.fixture("home_old_save");
  auto r = s.run("wait 0.2\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto roster = plist(s, "Data_AllVobi.plist");
  // What one record must hold after the migration; -1 is also the value the cleared fields below
  // must have.
  struct Expect {
    const char* slot;
    int neck, eyes, diaperColor;
  };
  // The three slots end differently: Vobi0 has a value in all three fields, Vobi1 only at the
  // neck, and Vobi2 in none of them. Zero is a real value here, distinct from -1.
  for (Expect e :
       {Expect{"Vobi0", 2, 0, 0}, Expect{"Vobi1", 7, -1, -1}, Expect{"Vobi2", -1, -1, -1}}) {
    auto rec = roster->dictionaryForKey(e.slot);
    ASSERT_TRUE(rec) << e.slot;
    EXPECT_EQ(rec->intForKey("CuelloAccesorio"), e.neck) << e.slot;
    EXPECT_EQ(rec->intForKey("accesorioOjos"), e.eyes) << e.slot;
    EXPECT_EQ(rec->intForKey("diaperColor"), e.diaperColor) << e.slot;
    // The two earlier neck keys must be gone, not merely ignored, since the neck now lives in
    // CuelloAccesorio alone.
    EXPECT_FALSE(rec->hasKey("babero") || rec->hasKey("collar")) << e.slot;
    // These fields must be -1 in every record, whatever its neck, eyes and diaper hold.
    for (const char* cleared : {"accesorioClothes", "clothes", "clothesColor", "lentsStyle",
                                "lentsColor", "lentsColorGlass"}) {
      EXPECT_EQ(rec->intForKey(cleared), -1) << e.slot << " " << cleared;
    }
  }
  EXPECT_EQ(roster->dictionaryForKey("Vobi0")->stringForKey("name"), "Pipo");
  // The launch logs one line for each record it rewrites, so three slots give three lines. A
  // comparison that holds adds 1.
  int rewrites = 0;
  for (const auto& l : r.log)
    rewrites += l == "Actualizamos el diccionario de datos";
  EXPECT_EQ(rewrites, 3);
}

TEST(Launch, APurchasesFileWithoutWigsGainsTheSectionAndKeepsItsItems) {
  Scenario s;
  s.fixture("home_no_wig");
  auto r = s.run("wait 0.2\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.logged("Written parche por wig"));
  auto shops = plist(s, "Data_FashionShops.plist");
  ASSERT_TRUE(shops->dictionaryForKey("purchaseWig"));
  EXPECT_TRUE(shops->dictionaryForKey("purchaseDress")->hasKey("Dress4.png"));
}

TEST(Launch, ADamagedRosterIsKeptAsideAndTheGamePlaysOn) {
  Scenario s;
  s.fixture("home_damaged_roster");
  // Read before the launch, so that the copy kept aside can be compared byte for byte with what
  // the fixture held.
  std::string damaged = s.readData("Data_AllVobi.plist");
  // The script goes past the title into the hub and a stage, as a damaged roster could also stop
  // the game there. A tap on a picture that is not shown fails the script, so exit code 0 proves
  // that both screens were reached.
  auto r =
      s.run("wait 0.2\ntap-picture btnPlay1.png\nwait 1\ntap-picture stage1.png\nwait 2\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(scenario::readFile(s.dataFile("Data_AllVobi.plist.bad")), damaged);
}

TEST(Launch, LostPreferencesNeverWipeThePetsOrThePurchases) {
  Scenario s;
  // Without its flags the launch looks like a first one, which would write empty files. The named
  // pet and the bought dress show that the existing files were kept.
  s.fixture("home_lost_prefs");
  auto r = s.run("wait 0.2\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(plist(s, "Data_AllVobi.plist")->dictionaryForKey("Vobi0")->stringForKey("name"),
            "Nube");
  EXPECT_TRUE(
      plist(s, "Data_FashionShops.plist")->dictionaryForKey("purchaseDress")->hasKey("Dress2.png"));
}

TEST(HomeScene, ChoosingEnglishStoresItSwapsTheButtonsAndClosesThePanelWithTheButtonTurned) {
  Scenario s;
  auto r = s.run(
      "wait 0.2\n"
      "tap-picture btnSettings.png\n"
      "wait 1.2\n"
      "dump " +
      s.file("open.json") +
      "\n"
      "tap-picture btnEnglish_.png\n"
      "wait 0.3\n"
      "dump " +
      s.file("chosen.json") +
      "\n"
      "wait 1.0\n"
      "dump " +
      s.file("closed.json") +
      "\n"
      "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.logged("selectLanguage 1"));
  EXPECT_NE(s.readData("Preferences.plist").find("<key>Idioma</key>\n\t<integer>1</integer>"),
            std::string::npos);
  auto open = s.readJson(s.file("open.json"));
  // The picture with the trailing underscore is the language not in use: Spanish is current here,
  // and English is the one to tap. After the choice the underscore moves to the Spanish button.
  EXPECT_TRUE(item(open, "btnSpanish.png") && item(open, "btnEnglish_.png"));
  EXPECT_EQ((*item(open, "btnEnglish_.png"))["enabled"], true);

  // This dump is taken 0.3 s after the tap, while the panel is still closing, so it shows the new
  // pictures together with the disabled menu.
  auto chosen = s.readJson(s.file("chosen.json"));
  ASSERT_TRUE(item(chosen, "btnEnglish.png") && item(chosen, "btnSpanish_.png"));
  EXPECT_EQ((*item(chosen, "btnEnglish.png"))["enabled"], false);  // the menu is disabled

  auto closed = s.readJson(s.file("closed.json"));
  auto overlay = findNode(
      closed, [](const nlohmann::json& n) { return n["picture"] == "pixelTransBlack.png"; });
  ASSERT_TRUE(overlay);
  // The veil stays in the tree when the panel is closed, so its opacity tells open from closed,
  // not its presence.
  EXPECT_EQ((*overlay)["opacity"], 0);
  // Choosing a language leaves the gear at 95 degrees. Closing with Escape turns it on to 190, as
  // the Escape test below expects.
  EXPECT_NEAR((*item(closed, "btnSettings.png"))["rotation"].get<double>(), 95, 0.01);
}

// The game is laid out in a landscape view: a portrait window shows one as wide as itself,
// between bars, with the scale of that view; the background fills the view, not the window.
TEST(HomeScene, TheViewIsLandscapeAndTheScaleFollowsItsSmallerSide) {
  struct Case {
    int w, h;
    double scale;
    const char* winSize;
    double viewTop, viewHeight;  // where the view lies in the window
  };
  // For the 912x1368 window the view is 912x608, so the bars take 1368 - 608 = 760 pixels and the
  // view starts at 380. Its scale is 608 / 912, the same as 912 / 1368, about 0.667. The landscape
  // windows have no bars, and doubling both sides doubles the scale.
  for (Case c : {Case{1368, 912, 1.0, "1368.000000x912.000000", 0, 912},
                 Case{912, 1368, 912.0 / 1368, "912.000000x608.000000", 380, 608},
                 Case{2736, 1824, 2.0, "2736.000000x1824.000000", 0, 1824}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Scenario s;
    s.size(c.w, c.h);
    auto r = s.run("wait 0.2\ndump " + s.file("home.json") + "\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.logged(std::string("SceneInicio WinSize: ") + c.winSize));
    auto home = s.readJson(s.file("home.json"));
    auto play = item(home, "btnPlay1.png");
    ASSERT_TRUE(play);
    EXPECT_NEAR((*play)["scale"].get<double>(), c.scale, 1e-4);
    EXPECT_NEAR((*play)["x"].get<double>(), c.w / 2.0, 0.01);
    // The button sits at the centre of the view, so the top bar is added: 380 + 608 / 2 = 684 in
    // the portrait window.
    EXPECT_NEAR((*play)["y"].get<double>(), c.viewTop + c.viewHeight / 2, 0.01);
    const nlohmann::json* sky = scenario::findNode(
        home, [](const nlohmann::json& n) { return n["picture"] == "fondoHome.png"; });
    ASSERT_TRUE(sky);
    EXPECT_NEAR((*sky)["width"].get<double>(), c.w, 0.01);
    EXPECT_NEAR((*sky)["height"].get<double>(), c.viewHeight, 0.01);
    EXPECT_NEAR((*sky)["y"].get<double>(), c.viewTop + c.viewHeight / 2, 0.01);
  }
  // A tap where the portrait window shows the play button opens the hub.
  Scenario portrait;
  portrait.size(912, 1368);
  // The point is the centre worked out above, 912 / 2 = 456 and 684. The expect-log command fails
  // the script if the hub did not log its line, so the exit code carries the whole check.
  auto r = portrait.run("wait 0.2\ntap 456 684\nwait 1\nexpect-log StarGame\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST(HomeScene, PlayAndShopLeaveWithTheFadeTheirAdsAllow) {
  Scenario s;
  // With no ads loaded, both interstitials are reported missing and the fade is the short one, 0.5
  // s. The second scenario keeps the default ads and gets 1.5 s, so its script waits longer.
  s.ads("none");
  auto r = s.run("wait 0.2\ntap-picture btnShop.png\nwait 1\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.logged("No se ha cargado intersticial1"));
  EXPECT_TRUE(r.logged("No se ha cargado intersticial2"));
  EXPECT_TRUE(r.logged("Cambio de escena: fundido de 0.5 s"));

  Scenario all;
  r = all.run("wait 0.2\ntap-picture btnShop.png\nwait 2\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.logged("Previo a mostrar intersticial1"));
  EXPECT_TRUE(r.logged("Cambio de escena: fundido de 1.5 s"));
}

// Every menu item of `tree`, depth first.
void collectItems(const nlohmann::json& node, std::vector<const nlohmann::json*>& out) {
  // Keeps addresses into the tree, not copies, because pointOnlyOn tells a button from the others
  // by its address. Hidden and disabled items are collected too.
  if (node["type"] == "menu-item") out.push_back(&node);
  for (const auto& child : node["children"])
    collectItems(child, out);
}

// The node's x and y are its centre, so the distance is compared with half of each side. A point
// exactly on the edge counts as outside, and rotation is not considered.
bool inside(const nlohmann::json& n, double x, double y) {
  const double w = n["width"].get<double>(), h = n["height"].get<double>();
  return std::abs(x - n["x"].get<double>()) < w / 2 && std::abs(y - n["y"].get<double>()) < h / 2;
}

// A point on `button` that lies on no other menu item of `tree` (the panel's own buttons take
// their taps), scanning its box from the edge the panel leaves uncovered first.
std::optional<std::pair<double, double>> pointOnlyOn(const nlohmann::json& tree,
                                                     const nlohmann::json& button) {
  std::vector<const nlohmann::json*> items;
  collectItems(tree, items);
  const double w = button["width"].get<double>(), h = button["height"].get<double>();
  // The fractions are offsets from the centre: for a button 200 wide centred at x = 500, 0.45
  // tries x = 590 first. The centre column comes last.
  for (double fx : {0.45, -0.45, 0.3, -0.3, 0.0}) {
    for (double fy : {0.0, 0.4, -0.4, 0.25, -0.25}) {
      const double x = button["x"].get<double>() + fx * w, y = button["y"].get<double>() + fy * h;
      bool alone = true;
      // The button itself is skipped by address, so `button` must be a reference into `tree`; with
      // a copy, the original would cover every point and none would be found.
      for (const nlohmann::json* other : items)
        alone = alone && (other == &button || !inside(*other, x, y));
      if (alone) return std::make_pair(x, y);
    }
  }
  // All 25 points were covered by other items; the caller must check for this before tapping.
  return std::nullopt;
}

TEST(HomeScene, WithThePanelOpenItsVeilTakesTheTapsOverEveryButtonAndTheGearClosesIt) {
  Scenario s;
  // A live run is needed because the points to tap are worked out from a dump of the same run.
  scenario::LiveRun run(s);
  ASSERT_TRUE(run.script("wait 0.2\ntap-picture btnSettings.png\nwait 1.2"));
  const nlohmann::json open = run.dump();
  for (const char* picture : {"btnPlay1.png", "btnVideos.png", "btnShop.png"}) {
    SCOPED_TRACE(picture);
    const nlohmann::json* button = item(open, picture);
    ASSERT_TRUE(button);
    auto at = pointOnlyOn(open, *button);
    ASSERT_TRUE(at);
    ASSERT_TRUE(run.tap(at->first, at->second));
    // Gives a button that wrongly took the tap time to log something or change the scene before
    // the next one is tried.
    ASSERT_TRUE(run.wait(1));
  }
  const nlohmann::json after = run.dump();
  EXPECT_TRUE(item(after, "btnPlay1.png")) << "the title screen is still there";
  // These are the traces the three buttons would leave: entering the hub, opening the link, trying
  // an ad, changing scene. None may appear.
  for (const char* line :
       {"StarGame", "Open URL", "Previo a mostrar", "No se ha cargado", "Cambio de escena"})
    EXPECT_EQ(run.logCount(line), 0) << line;
  const auto* overlay = findNode(
      after, [](const nlohmann::json& n) { return n["picture"] == "pixelTransBlack.png"; });
  ASSERT_TRUE(overlay);
  EXPECT_EQ((*overlay)["opacity"], 255) << "the panel stays open";

  // The gear still answers under the open veil, and a second tap on it closes the panel.
  ASSERT_TRUE(run.script("tap-picture btnSettings.png\nwait 1.2"));
  const nlohmann::json closed = run.dump();
  overlay = findNode(closed,
                     [](const nlohmann::json& n) { return n["picture"] == "pixelTransBlack.png"; });
  ASSERT_TRUE(overlay);
  EXPECT_EQ((*overlay)["opacity"], 0);
  EXPECT_EQ(run.finish(), 0) << run.errors();
}

// The play calls of an audio journal: (name, heard).
std::vector<std::pair<std::string, bool>> plays(const nlohmann::json& journal) {
  // The journal's order is kept, so front() is the first sound asked for and back() the latest.
  // Silenced calls are listed too, with heard false.
  std::vector<std::pair<std::string, bool>> out;
  for (const auto& c : journal["calls"]) {
    if (c["call"] == "playEffect" || c["call"] == "playBackgroundMusic")
      out.emplace_back(c["name"].get<std::string>(), c["heard"].get<bool>());
  }
  return out;
}

TEST(HomeScene, TheSoundSwitchesAreStoredAppliedAtOnceAndHonouredAfterARestart) {
  Scenario s;
  auto r = s.run("wait 0.3\ntap-picture btnSettings.png\nwait 1.2\njournal audio " +
                 s.file("before.json") +
                 "\ntap-picture btnMusicOn.png\ntap-picture btnSoundsOn.png\nwait 0.2\ndump " +
                 s.file("off.json") + "\njournal audio " + s.file("off-journal.json") + "\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_TRUE(r.logged("selectMusic 0") && r.logged("selectSounds 0"));
  const std::string prefs = s.readData("Preferences.plist");
  EXPECT_NE(prefs.find("<key>musicOn</key>\n\t<false/>"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("<key>soundEffectsOn</key>\n\t<false/>"), std::string::npos) << prefs;
  auto off = s.readJson(s.file("off.json"));
  EXPECT_TRUE(item(off, "btnMusicOff.png") && item(off, "btnSoundsOff.png"));
  // At once: the title music was heard until the switch, and the switch's own click is not.
  EXPECT_EQ(plays(s.readJson(s.file("before.json"))).front(),
            std::make_pair(std::string("soundBgHome.mp3"), true));
  auto journal = s.readJson(s.file("off-journal.json"));
  // The effects switch was tapped last and took effect before its own click, so that click is
  // journaled but not heard.
  EXPECT_EQ(journal["music-on"], false);
  EXPECT_EQ(journal["effects-on"], false);
  EXPECT_EQ(plays(journal).back(), std::make_pair(std::string("soundBtnPlay.mp3"), false));

  // The next launch is silent everywhere: title, its buttons, the hub.
  r = s.run("wait 0.3\ntap-picture btnPlay1.png\nwait 1.5\njournal audio " + s.file("quiet.json") +
            "\ntap-picture btnHome1.png\nwait 1.5\ntap-picture btnSettings.png\nwait 1.2\ndump " +
            s.file("still-off.json") +
            "\ntap-picture btnMusicOff.png\ntap-picture btnSoundsOff.png" +
            "\nwait 0.2\njournal audio " + s.file("on.json") + "\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  auto quiet = plays(s.readJson(s.file("quiet.json")));
  // Without this minimum, an empty journal would pass the loop below without checking anything.
  EXPECT_GE(quiet.size(), 3u) << "the title music, the play button's sound, the hub's music";
  for (const auto& [name, heard] : quiet)
    EXPECT_FALSE(heard) << name;
  auto stillOff = s.readJson(s.file("still-off.json"));
  EXPECT_TRUE(item(stillOff, "btnMusicOff.png") && item(stillOff, "btnSoundsOff.png"));

  // Switched back on: the title music is heard again at once, and so is the switch's click.
  auto on = s.readJson(s.file("on.json"));
  EXPECT_EQ(on["music-on"], true);
  EXPECT_EQ(on["music"], "soundBgHome.mp3");
  EXPECT_EQ(plays(on).back(), std::make_pair(std::string("soundBtnPlay.mp3"), true));
  EXPECT_NE(s.readData("Preferences.plist").find("<key>musicOn</key>\n\t<true/>"),
            std::string::npos);
}

TEST(HomeScene, EscapeClosesTheOpenPanelAsTheGearDoesAndTheGateAsItsCloseButtonDoes) {
  Scenario s;
  // The first Escape closes the panel, the second comes with nothing open, and the third closes
  // the gate.
  auto r = s.run("wait 0.3\ntap-picture btnSettings.png\nwait 1.2\nkey escape\nwait 1.2\ndump " +
                 s.file("closed.json") + "\nkey escape\nwait 1\ndump " + s.file("still.json") +
                 "\ntap-picture btnVideos.png\nwait 0.5\nkey escape\nwait 0.5\ndump " +
                 s.file("no-gate.json") + "\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  auto overlayOf = [](const nlohmann::json& tree) {
    return findNode(tree,
                    [](const nlohmann::json& n) { return n["picture"] == "pixelTransBlack.png"; });
  };
  auto closed = s.readJson(s.file("closed.json"));
  ASSERT_TRUE(overlayOf(closed));
  EXPECT_EQ((*overlayOf(closed))["opacity"], 0);
  // The language buttons remain in the tree behind the closed panel, but must not take taps.
  EXPECT_EQ((*item(closed, "btnEnglish_.png"))["enabled"], false);
  EXPECT_NEAR((*item(closed, "btnSettings.png"))["rotation"].get<double>(), 190, 0.01);
  // With the panel closed Escape does nothing on the title screen.
  auto still = s.readJson(s.file("still.json"));
  EXPECT_TRUE(item(still, "btnPlay1.png"));
  EXPECT_NEAR((*item(still, "btnSettings.png"))["rotation"].get<double>(), 190, 0.01);
  EXPECT_FALSE(r.logged("Cambio de escena"));
  // The gate closes as its close button closes it, and nothing leaves the game.
  EXPECT_TRUE(r.logged("Puerta de adultos cancelada"));
  EXPECT_FALSE(r.logged("vobi.example.org"));
  // The gate's panel must be gone from the tree, not just hidden, half a second after Escape.
  EXPECT_FALSE(findNode(s.readJson(s.file("no-gate.json")),
                        [](const nlohmann::json& n) { return n["picture"] == "cuadroGate.png"; }));
}

}  // namespace
