// test_desktop_program.cpp: the game as a desktop program: no advertising unless asked for.
#include <gtest/gtest.h>

#include <string>

#include "scenario/scenario_harness.hpp"

namespace {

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

}  // namespace
