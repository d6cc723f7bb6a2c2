// test_desktop_program.cpp: the game as a desktop program: no advertising unless asked for, the
// first run's language from the desktop's locale, and an installation that runs from anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenario/scenario_harness.hpp"

namespace {

using scenario::findNode;
using scenario::pngSize;
using scenario::readFile;
using scenario::runProgram;
using scenario::Scenario;

// The title screen, the hub, the title again, then the shop through its interstitial moment:
// two banners' scenes and one interstitial attempt.
std::string adVisit(const Scenario& s) {
  // Each scenario gets the same steps and differs only in the paths from s.file, so equally named
  // pictures from different runs can be compared byte for byte. The ad journal is written last,
  // after the shop's wait, so it covers the whole visit.
  return "wait 0.3\nscreenshot " + s.file("home.png") +
         "\ntap-picture btnPlay1.png\nwait 1.5\nscreenshot " + s.file("hub.png") +
         "\ntap-picture btnHome1.png\nwait 1.5\ntap-picture btnShop.png\nwait 2\nscreenshot " +
         s.file("shop.png") + "\njournal ads " + s.file("ads.json") + "\nquit\n";
}

TEST(DesktopProgram, WithoutAnAdsFlagNoAdCallIsMadeAndNothingAdLikeIsDrawn) {
  Scenario plain, off, all;
  plain.ads("");
  off.ads("off");
  all.ads("all");
  // The loop goes through pointers so that each run acts on the scenario whose files are read
  // further down. A failed run ends the test at once, because every later check needs the output
  // of all three.
  for (Scenario* s : {&plain, &off, &all}) {
    auto r = s->run(adVisit(*s));
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  }

  auto ads = plain.readJson(plain.file("ads.json"));
  EXPECT_EQ(ads["initialised"], false);
  EXPECT_TRUE(ads["calls"].empty()) << ads.dump();
  EXPECT_TRUE(ads["banners"].empty());
  EXPECT_TRUE(ads["interstitial"].is_null());
  // The log backs up the journal: the advertising setting must be reported as 0, and none of the
  // lines listed below may appear.
  auto log = readFile(plain.file("log.txt"));
  EXPECT_NE(log.find("Mostrar publicidad: 0"), std::string::npos);
  for (const char* adLine : {"Previo a mostrar", "No se ha cargado", "fundido de 1.5 s"})
    EXPECT_EQ(log.find(adLine), std::string::npos) << adLine;

  // Every frame is the one of a run with ads switched off, and a run with ads shows them there.
  for (const char* shot : {"home.png", "shop.png", "hub.png"}) {
    SCOPED_TRACE(shot);
    const std::string picture = readFile(plain.file(shot));
    // Two empty strings would compare equal, so an empty picture has to fail before the comparison
    // with the run that has ads off.
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture, readFile(off.file(shot)));
    // This keeps the equality above from being hollow: the same shot with ads on must differ,
    // which proves that an ad would have been visible at that moment.
    EXPECT_NE(picture, readFile(all.file(shot)));
  }
  // The counterpart to the empty call list above: the same visit does record calls once ads are
  // on.
  EXPECT_FALSE(all.readJson(all.file("ads.json"))["calls"].empty());
}

TEST(DesktopProgram, AFirstRunSpeaksTheDesktopsLanguageAndAStoredChoiceAlwaysWins) {
  struct Case {
    const char* fixture;  // a stored "Idioma", or none
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool english;
  };
  // The rows fix the order of precedence: stored choice, LC_ALL, LC_MESSAGES, LANG. In the fourth
  // row LC_ALL en_US beats LANG es_ES and gives English; in the fifth LC_MESSAGES es_MX beats LANG
  // en_US and gives Spanish, so the region does not matter. With all three empty the game falls
  // back to English.
  const Case cases[] = {
      {nullptr, "", "", "es_ES.UTF-8", false},
      {nullptr, "", "", "en_GB.UTF-8", true},
      {nullptr, "", "", "", true},
      {nullptr, "en_US.UTF-8", "", "es_ES.UTF-8", true},
      {nullptr, "", "es_MX.UTF-8", "en_US.UTF-8", false},
      {"parents/spanish", "en_US.UTF-8", "", "en_US.UTF-8", false},
      {"parents/english", "", "", "es_ES.UTF-8", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture ? c.fixture : "no Idioma") + " LC_ALL=" + c.lcAll +
                 " LC_MESSAGES=" + c.lcMessages + " LANG=" + c.lang);
    Scenario s;
    if (c.fixture) s.fixture(c.fixture);
    // All three variables are set for every row, even to an empty value, so the locale of the
    // machine running the tests cannot decide the result.
    s.env("LC_ALL", c.lcAll).env("LC_MESSAGES", c.lcMessages).env("LANG", c.lang);
    auto r = s.run("wait 0.3\ndump " + s.file("home.json") + "\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The active language's button shows its bright picture.
    const char* active = c.english ? "btnEnglish.png" : "btnSpanish.png";
    EXPECT_TRUE(findNode(s.readJson(s.file("home.json")),
                         [&](const nlohmann::json& n) { return n["picture"] == active; }));
    const std::string prefs = s.readData("Preferences.plist");
    if (!c.fixture) {
      // The logged value is 1 for English and 0 for Spanish, so the es_ES row expects "Idioma del
      // escritorio: 0".
      EXPECT_TRUE(r.logged(std::string("Idioma del escritorio: ") + (c.english ? "1" : "0")));
      // Only a choice made in the game is stored: the next launch follows the desktop again.
      EXPECT_EQ(prefs.find("<key>Idioma</key>"), std::string::npos);
    } else {
      // With a stored language the desktop's one must not even be logged, although both of these
      // rows set a locale that contradicts the fixture.
      EXPECT_FALSE(r.logged("Idioma del escritorio"));
    }
  }
}

TEST(DesktopProgram, AnInstallationRunsFromAnyFolderWithItsResourcesAndCarriesAValidEntryAndIcon) {
  namespace fs = std::filesystem;
  Scenario s;
  s.ads("");
  const std::string prefix = s.file("prefix"), nothing = s.file("nothing.txt");
  scenario::writeFile(nothing, "");
  // cmake --install copies from an existing build tree, so the program must be built before this
  // test runs. Everything below reads from the prefix, hence the ASSERT.
  ASSERT_EQ(runProgram({VOBI_CMAKE, "--install", VOBI_BUILD_DIR, "--prefix", prefix}, nothing,
                       s.file("install.out"), s.file("install.err")),
            0)
      << readFile(s.file("install.err"));

  EXPECT_NE(fs::status(prefix + "/bin/vobi").permissions() & fs::perms::owner_exec,
            fs::perms::none);
  for (const char* resource : {"fondoHome.png", "VobiSample.plist", "soundBgHome.mp3",
                               "RifficFree-Bold.ttf", "gateWord7EN.png", "appIcon256.png"})
    EXPECT_TRUE(fs::exists(prefix + "/share/vobi/resources/" + resource)) << resource;
  EXPECT_FALSE(fs::exists(prefix + "/share/vobi/resources/.generated"));
  // The folder name promises a size and the picture must have it: 48x48/apps/vobi.png has to
  // measure 48 by 48 pixels.
  for (int size : {48, 64, 128, 256, 512}) {
    const std::string side = std::to_string(size);
    EXPECT_EQ(
        pngSize(readFile(prefix + "/share/icons/hicolor/" + side + "x" + side + "/apps/vobi.png")),
        std::make_pair(size, size));
  }
  const std::string entry = prefix + "/share/applications/vobi.desktop";
  // Needs desktop-file-validate to be installed on the test machine. Both of its outputs are
  // printed on failure.
  EXPECT_EQ(runProgram({"desktop-file-validate", entry}, nothing, s.file("validate.out"),
                       s.file("validate.err")),
            0)
      << readFile(s.file("validate.out")) << readFile(s.file("validate.err"));
  // The newlines on both sides make this match a whole line. The bare name, without folder or
  // extension, is what lets the desktop find the vobi.png files checked above in the icon theme.
  EXPECT_NE(readFile(entry).find("\nIcon=vobi\n"), std::string::npos);

  // The installed program, started from another folder without --resources, shows the same title
  // screen as the built one.
  const std::string script = "wait 0.3\nscreenshot " + s.file("installed.png") + "\nquit\n";
  scenario::writeFile(s.file("installed-script.txt"), script);
  fs::create_directories(s.file("elsewhere"));
  fs::create_directories(s.file("installed-data"));
  // This launch bypasses s.run, so it names its own data folder, log and script and calls
  // prepareChild itself. The two folders are created beforehand.
  EXPECT_EQ(runProgram({prefix + "/bin/vobi", "--offscreen", "--data-dir", s.file("installed-data"),
                        "--log", s.file("installed-log.txt"), "--script",
                        s.file("installed-script.txt"), "--now", "2024-05-06 10:00"},
                       nothing, s.file("installed.out"), s.file("installed.err"),
                       s.file("elsewhere"), [&s] { s.prepareChild(); }),
            0)
      << readFile(s.file("installed.err"));
  const std::string log = readFile(s.file("installed-log.txt"));
  EXPECT_EQ(log.find("Resources folder not found"), std::string::npos) << log;
  EXPECT_EQ(log.find("Falta la imagen"), std::string::npos) << log;
  // The built program runs the same steps with the same wait, so the two title screens are
  // comparable.
  auto built = s.run("wait 0.3\nscreenshot " + s.file("built.png") + "\nquit\n");
  ASSERT_EQ(built.exitCode, 0) << built.err;
  const std::string installed = readFile(s.file("installed.png"));
  EXPECT_FALSE(installed.empty());
  // Comparing inside EXPECT_TRUE keeps the raw PNG bytes out of the failure message.
  EXPECT_TRUE(installed == readFile(s.file("built.png")));
}

}  // namespace
