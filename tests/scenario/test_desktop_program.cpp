// test_desktop_program.cpp: the game as a desktop program: no advertising unless asked for, and
// the first run's language from the desktop's locale.
#include <gtest/gtest.h>

#include <string>

#include "scenario/scenario_harness.hpp"

namespace {

using scenario::findNode;
using scenario::readFile;
using scenario::Scenario;

// The title screen, the hub, the title again, then the shop through its interstitial moment:
// two banners' scenes and one interstitial attempt.
std::string adVisit(const Scenario& s) {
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
  for (Scenario* s : {&plain, &off, &all}) {
    auto r = s->run(adVisit(*s));
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  }

  auto ads = plain.readJson(plain.file("ads.json"));
  EXPECT_EQ(ads["initialised"], false);
  EXPECT_TRUE(ads["calls"].empty()) << ads.dump();
  EXPECT_TRUE(ads["banners"].empty());
  EXPECT_TRUE(ads["interstitial"].is_null());
  auto log = readFile(plain.file("log.txt"));
  EXPECT_NE(log.find("Mostrar publicidad: 0"), std::string::npos);
  for (const char* adLine : {"Previo a mostrar", "No se ha cargado", "fundido de 1.5 s"})
    EXPECT_EQ(log.find(adLine), std::string::npos) << adLine;

  // Every frame is the one of a run with ads switched off, and a run with ads shows them there.
  for (const char* shot : {"home.png", "shop.png", "hub.png"}) {
    SCOPED_TRACE(shot);
    const std::string picture = readFile(plain.file(shot));
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture, readFile(off.file(shot)));
    EXPECT_NE(picture, readFile(all.file(shot)));
  }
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
    s.env("LC_ALL", c.lcAll).env("LC_MESSAGES", c.lcMessages).env("LANG", c.lang);
    auto r = s.run("wait 0.3\ndump " + s.file("home.json") + "\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The active language's button shows its bright picture.
    const char* active = c.english ? "btnEnglish.png" : "btnSpanish.png";
    EXPECT_TRUE(findNode(s.readJson(s.file("home.json")),
                         [&](const nlohmann::json& n) { return n["picture"] == active; }));
    const std::string prefs = s.readData("Preferences.plist");
    if (!c.fixture) {
      EXPECT_TRUE(r.logged(std::string("Idioma del escritorio: ") + (c.english ? "1" : "0")));
      // Only a choice made in the game is stored: the next launch follows the desktop again.
      EXPECT_EQ(prefs.find("<key>Idioma</key>"), std::string::npos);
    } else {
      EXPECT_FALSE(r.logged("Idioma del escritorio"));
    }
  }
}

}  // namespace
