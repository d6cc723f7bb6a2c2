// test_sick_layout.cpp: the generated sick-room pictures put targets, markers and marks where
// the room's fixed offsets and the pet's features are.
//
// Positions follow the sick room's rules, from the sizes of the generated pictures, on the
// 1368 x 912 design screen (y up, offsets from the pet centre).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "unit/content/png_picture.hpp"

namespace {

struct Px {
  int w = 0, h = 0;
};

// Width and height from the PNG header of a generated picture.
Px pictureSize(const std::string& file) {
  auto [w, h] = content_test::pngSize(file);
  if (w == 0 && h == 0) ADD_FAILURE() << file << " is missing or not a PNG";
  return {w, h};
}
int widthOf(const std::string& f) {
  return pictureSize(f).w;
}
int heightOf(const std::string& f) {
  return pictureSize(f).h;
}

constexpr double kW = 1368, kH = 912, kPi = 3.14159265358979;

// A rotation as the engine applies it: degrees, clockwise positive, y up.
struct Vec {
  double x, y;
};
Vec turned(Vec v, double degrees) {
  double a = degrees * kPi / 180;
  return {v.x * std::cos(a) + v.y * std::sin(a), -v.x * std::sin(a) + v.y * std::cos(a)};
}

// Pet canvas scale in the sick room: on-screen width over canvas width.
double petScale() {
  return double(widthOf("areaVobiBedSick.png")) / widthOf("Pochinita.png");
}

TEST(SickLayout, ScrapeTargetsSitOnTheirMarks) {
  // The marks are placed at fixed offsets; the plasters aim at the measured ones.
  EXPECT_EQ(widthOf("raspon0CuraPosX.png"), 71);
  EXPECT_EQ(heightOf("raspon0CuraPosY.png"), 81);
  EXPECT_EQ(widthOf("raspon1CuraPosX.png"), 89);
  EXPECT_EQ(heightOf("raspon1CuraPosY.png"), 213);
}

TEST(SickLayout, PillAndInjectionAimAtTheMouthAndTheArm) {
  double s = petScale();
  // Canvas features (origin at the canvas centre, y up): mouth and the raised right arm.
  EXPECT_NEAR(-widthOf("pastillaCuraPosX.png"), -8 * s, 4);
  EXPECT_NEAR(-heightOf("pastillaCuraPosY.png"), -112 * s, 4);
  EXPECT_NEAR(widthOf("varicelaCuraPosX.png"), 180 * s, 6);
  EXPECT_NEAR(-heightOf("varicelaCuraPosY.png"), -225 * s, 6);
}

TEST(SickLayout, MarkersFollowTheBusinessEndOfHeldMedicines) {
  // Syringe held at 1.2 and -25 degrees: the marker sits at its needle tip (left end).
  Vec needle = turned({-widthOf("vacuna0.png") / 2.0 * 1.2, 0}, -25);
  EXPECT_NEAR(needle.x, -widthOf("contacVacunaPosX.png") * 1.2, 4);
  EXPECT_NEAR(needle.y, -heightOf("contacVacunaPosY.png") * 1.2, 4);
  // Eye drops held at 1.2 and -96 degrees: the fixed marker offset (-90, -7) * 1.2 and the
  // first drop (-106, -31) * 1.2 must be near the nozzle at the top of the bottle.
  Vec nozzle = turned({0, heightOf("Visina.png") / 2.0 * 1.2}, -96);
  EXPECT_LT(std::hypot(nozzle.x + 90 * 1.2, nozzle.y + 7 * 1.2), 30);
  EXPECT_LT(std::hypot(nozzle.x + 106 * 1.2, nozzle.y + 31 * 1.2), 45);
}

TEST(SickLayout, TearsFallJustUnderTheEyes) {
  const Vec eyes[] = {{60, -25}, {-71, -22}};
  double tx = widthOf("CryMemoryGameX.png"), ty = -1.1 * heightOf("CryMemoryGameY.png");
  for (const Vec& eye : eyes) {
    double x = eye.x > 0 ? tx : -tx;
    EXPECT_LT(std::hypot(x - eye.x, ty - eye.y), 16);
    EXPECT_LT(ty, eye.y) << "tears start below the eye centre";
  }
}

TEST(SickLayout, KitRestsOnTheBedsideTable) {
  double tableTop = heightOf("separadorMesitaSickY.png") + heightOf("mesitaSick.png") / 2.0;
  double kitBottom = heightOf("separadorBotiquinY.png") - heightOf("Botiquin.png") / 2.0;
  EXPECT_NEAR(kitBottom, tableTop, 8);
  EXPECT_EQ(widthOf("Botiquin.png"), widthOf("Botiquin_.png"));
  EXPECT_EQ(heightOf("Botiquin.png"), heightOf("Botiquin_.png"));
}

TEST(SickLayout, SixMedicineButtonsFitBesideTheHomeButton) {
  const char* names[] = {"btnSickGotero",     "btnSickAcetaminofen", "btnSickPastilla",
                         "btnSickTermometro", "btnSickJeringa",      "btnSickCurita"};
  Px first = pictureSize("btnSickGotero.png");
  for (const char* n : names) {
    for (const char* suffix : {".png", "_.png"}) {
      Px s = pictureSize(std::string(n) + suffix);
      EXPECT_TRUE(s.w == first.w && s.h == first.h) << n << suffix;
    }
  }
  double row = 6 * first.w * 1.2;
  EXPECT_LE(row + widthOf("btnHome1.png") * 0.8, kW);
}

TEST(SickLayout, AnimationFramesShareTheFirstFramesSize) {
  const std::vector<std::vector<std::string>> sets = {
      {"vacuna0.png", "vacuna3.png", "vacuna6.png"},
      {"gotaVisina0.png", "gotaVisina3.png", "gotaVisina6.png"},
      {"dolorCabezaSick0.png", "dolorCabezaSick1.png", "dolorCabezaSick2.png"},
      {"varicelaSick18.png", "varicelaSick9.png", "varicelaSick0.png"},
  };
  for (const auto& set : sets) {
    Px first = pictureSize(set[0]);
    for (const auto& f : set) {
      Px s = pictureSize(f);
      EXPECT_TRUE(s.w == first.w && s.h == first.h) << f << " differs from " << set[0];
    }
  }
}

TEST(SickLayout, ChickenpoxPictureHoldsEveryBurstPoint) {
  // Bursts happen at the mark's centre plus offsets up to (+-132, -188 .. +182).
  Px pox = pictureSize("varicelaSick18.png");
  EXPECT_GE(pox.w / 2.0, 132 + 8);
  EXPECT_GE(pox.h / 2.0, 188 + 8);
}

TEST(SickLayout, GhostsAreDrawnFacingTheWayTheirFlightTableAssumes) {
  // Kinds 3 and 5 face up; the others face sideways, so they are wider than tall.
  for (int kind = 1; kind <= 7; ++kind) {
    for (const char* suffix : {".png", "_.png"}) {
      Px g = pictureSize("fantasma" + std::to_string(kind) + suffix);
      bool up = kind == 3 || kind == 5;
      EXPECT_EQ(up, g.h > g.w) << "fantasma" << kind << suffix;
      // Shown at scale 1 and crossing the screen: small against the window.
      EXPECT_LT(g.w, kW / 4);
      EXPECT_LT(g.h, kH / 4);
    }
  }
}

TEST(SickLayout, DarkVeilsAreTinyUniformTiles) {
  // Cut to the window's rectangle: a tiny picture whose edge texel fills everything.
  for (const char* f : {"bgSickDark.png", "bgSickDark2.png"}) {
    Px s = pictureSize(f);
    EXPECT_LE(s.w, 16) << f;
    EXPECT_LE(s.h, 16) << f;
  }
}

}  // namespace
