// test_bath_layout.cpp: the generated bathroom pictures place things where the scene needs them.
//
// Positions are computed the way the bathroom scene computes them, from the sizes of the
// generated pictures (measuring pictures included), on the 1368 x 912 design screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/content/bath_layout.hpp"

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

constexpr double kW = 1368, kH = 912;

// The scene's anchors, rebuilt from the pictures.
struct Bathroom {
  double tubX, tubY;  // centre of the tub back
  double petX, petY;  // centre of the pet container
  double petScale;    // on-screen pet width over the canvas width
  double shelfX, shelfY;
  Bathroom() {
    Px shelf = pictureSize("estantera.png"), tub = pictureSize("TinaPt1.png");
    shelfX = kW - shelf.w / 2.0;
    shelfY = kH - shelf.h / 2.0;
    double tableRight = widthOf("separadorMesitaX.png") + widthOf("mesitaBathroom.png");
    tubX = (tableRight + kW - shelf.w) / 2;
    tubY = heightOf("separadorTinaY.png") + tub.h / 2.0;
    petX = tubX;
    petY = tubY + heightOf("separadoTinaVobiY.png");
    petScale = double(widthOf("PochinitoBathroom.png")) / widthOf("Pochinita.png");
  }
};

// Features of the avatar canvas (origin at its centre, y up) that the bath aims at.
constexpr double kCanvasMouthX = -8, kCanvasMouthY = -112;
constexpr double kCanvasHeadTop = 250, kCanvasFeet = -385;

TEST(BathLayout, MeasuringPicturesKeepTheUnreadSideTiny) {
  const char* horizontal[] = {"separadorMesitaX.png",    "separadorLlaveX.png",
                              "sepadorCepilloGX.png",    "contactCepilloBocaX.png",
                              "separadoJabonSpumaX.png", "areaNewVobi.png"};
  const char* vertical[] = {"separadorTinaY.png", "separadoTinaVobiY.png", "sepadorNewVobiY.png",
                            "separadorPatoTinaY.png", "contactCepilloDientesY.png"};
  for (const char* f : horizontal)
    EXPECT_LE(heightOf(f), 4) << f;
  for (const char* f : vertical)
    EXPECT_LE(widthOf(f), 4) << f;
}

TEST(BathLayout, PicturesSwappedOnOneSpriteShareTheirSize) {
  const std::vector<std::vector<std::string>> groups = {
      {"jabonera.png", "jabon.png", "jabonera_.png"},
      {"shampooSpuma0.png", "shampooSpuma1.png", "shampooSpuma2.png", "shampooSpuma3.png"},
      {"jabonSpuma0.png", "jabonSpuma1.png", "jabonSpuma2.png", "jabonSpuma3.png"},
      {"manchasSuciedad0.png", "manchasSuciedad1.png"},
      {"gotasToalla0.png", "gotasToalla1.png", "gotasToalla4.png", "gotasToalla8.png"},
      {"cepilloPasta0.png", "cepilloPasta1.png", "cepilloPasta2.png"},
      {"cepilloG.png", "cepilloG_.png", "cepilloG2_.png"},
      {"pastaG0.png", "pastaG1.png"},
      {"caries0.png", "caries3.png", "caries6.png"},
      {"cepilloG3.png", "cepilloG3_.png"},
  };
  for (const auto& group : groups) {
    Px first = pictureSize(group[0]);
    for (const auto& f : group) {
      Px s = pictureSize(f);
      EXPECT_TRUE(s.w == first.w && s.h == first.h) << f << " differs from " << group[0];
    }
  }
}

TEST(BathLayout, ShelfToolsStayOnTheShelf) {
  Bathroom room;
  Px shelf = pictureSize("estantera.png");
  struct Tool {
    const char* file;
    double x, y;
  };
  const Tool tools[] = {
      {"shampoo.png", room.shelfX, room.shelfY + heightOf("separadoShampooY.png")},
      {"paste.png", room.shelfX + widthOf("separadoPasteX.png"),
       room.shelfY - heightOf("separadoPasteY.png")},
      {"jabonera.png", room.shelfX - widthOf("separadoJabonX.png"),
       room.shelfY - heightOf("separadoJabonY.png")},
  };
  for (const Tool& t : tools) {
    Px s = pictureSize(t.file);
    EXPECT_GE(t.x - s.w / 2.0, kW - shelf.w) << t.file;
    EXPECT_LE(t.x + s.w / 2.0, kW) << t.file;
    EXPECT_GE(t.y - s.h / 2.0, kH - shelf.h) << t.file;
    EXPECT_LE(t.y + s.h / 2.0, kH) << t.file;
  }
}

TEST(BathLayout, TargetsLandOnThePetsFeatures) {
  Bathroom room;
  // The brush must reach the mouth.
  double dentalX = room.petX - widthOf("sepadorAreaDentalX.png");
  double dentalY = room.petY - heightOf("sepadorAreaDentalY.png");
  EXPECT_NEAR(dentalX, room.petX + kCanvasMouthX * room.petScale, 6);
  EXPECT_NEAR(dentalY, room.petY + kCanvasMouthY * room.petScale, 6);
  // The shampoo goes on top of the head, the soap on the body above the water.
  double headTop = room.petY + kCanvasHeadTop * room.petScale;
  double headPoint = room.petY + heightOf("separadorShampooCremaY.png");
  EXPECT_LT(headPoint, headTop);
  EXPECT_GT(headPoint, headTop - 60);
  double bodyPoint = room.petY - heightOf("separadoJabonCremaY.png");
  double tubFrontTop = heightOf("separadorTinaY.png") + heightOf("TinaPt2.png");
  EXPECT_GT(bodyPoint, tubFrontTop + 20) << "the soap would touch the tub, not the pet";
  EXPECT_LT(bodyPoint, dentalY) << "the body point is below the mouth";
}

TEST(BathLayout, ShowerRainsOnTheHeadAndDucksFloatOnTheWater) {
  Bathroom room;
  double headTop = room.petY + kCanvasHeadTop * room.petScale;
  double shower = room.tubY + heightOf("separadorParticleWaterY.png");
  EXPECT_GT(shower, headTop);
  EXPECT_LT(shower, kH - 60);
  double water = room.tubY - heightOf("separadorPatoTinaY.png");
  double tubFrontTop = heightOf("separadorTinaY.png") + heightOf("TinaPt2.png");
  EXPECT_NEAR(water, tubFrontTop - 10, 25);
  // Duck bubbles need room to start at a random x across the tub.
  EXPECT_GT(widthOf("TinaPt1.png") - widthOf("burbblePatoBg.png"), 100);
}

TEST(BathLayout, GiantBubbleHoldsTheWholePet) {
  Bathroom room;
  double radius = widthOf("burbbleGigante.png") / 2.0;
  EXPECT_EQ(widthOf("burbbleGigante.png"), heightOf("burbbleGigante.png")) << "it spins";
  // The pet stays Y above the bubble's centre while it rises.
  double lift = heightOf("sepadorburbbleGiganteY.png");
  double top = lift + kCanvasHeadTop * room.petScale;
  double feet = lift + kCanvasFeet * room.petScale;
  double side = widthOf("PochinitoBathroom.png") / 2.0;
  EXPECT_LT(top, radius);
  EXPECT_LT(-feet, radius);
  EXPECT_LT(std::hypot(side * 0.8, lift), radius);
}

TEST(BathLayout, EnlargedPetOfTheTowelActStaysOnScreen) {
  double scale = double(widthOf("areaNewVobi.png")) / widthOf("Pochinita.png");
  double centre = kH / 2 + heightOf("sepadorNewVobiY.png");
  EXPECT_LE(centre + kCanvasHeadTop * scale, kH);
  EXPECT_GE(centre + kCanvasFeet * scale, 0);
}

TEST(BathLayout, TeethToolsMeetTheirHints) {
  Bathroom room;
  // The step-1 hint is aimed from the brush-tip offsets; it must land on the toothpaste.
  double hintX = room.tubX + widthOf("contactCepilloBocaX.png") + widthOf("pastaG0.png") / 2.0;
  double hintY = room.tubY - heightOf("contactCepilloBocaY.png");
  double pasteX = room.tubX + widthOf("sepadorShampooGX.png");
  double pasteY = room.tubY - heightOf("sepadorShampooGY.png");
  EXPECT_NEAR(hintX, pasteX, 10);
  EXPECT_NEAR(hintY, pasteY, 10);
  // The tools come out of the cup to either side of the pet, above the tub's front.
  double brushX = room.tubX - widthOf("sepadorCepilloGX.png");
  EXPECT_LT(brushX, room.petX - 100);
  EXPECT_GT(pasteX, room.petX + 100);
  double tubFrontTop = heightOf("separadorTinaY.png") + heightOf("TinaPt2.png");
  EXPECT_GT(pasteY, tubFrontTop);
  // The paste turned upright must not cover the tap.
  double tapLeft = room.tubX + widthOf("separadorLlaveX.png");
  EXPECT_LT(pasteX + heightOf("pastaG0.png") / 2.0, tapLeft);
}

TEST(BathLayout, MagnifierShowsTheTeethInsideItsLens) {
  using content::bath::kLensRadius;
  Px lens = pictureSize("lupaDientes.png"), caries = pictureSize("caries0.png");
  ASSERT_GT(lens.w, 2 * kLensRadius);
  double cx = -widthOf("sepadorCariesX.png"), cy = heightOf("sepadorCariesY.png");
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      double x = cx + sx * caries.w / 2.0, y = cy + sy * caries.h / 2.0;
      EXPECT_LT(std::hypot(x, y), kLensRadius + 10) << "corner " << sx << "," << sy;
    }
  }
  // The big brush's tip, at rest, already points into the lens.
  double brushX = kW / 2 + heightOf("cepilloG3.png") * 0.5 - kW / 2;
  double tipX = brushX - widthOf("contactCepilloDientesX.png");
  double tipY = heightOf("contactCepilloDientesY.png");
  EXPECT_LT(std::hypot(tipX, tipY), kLensRadius);
}

}  // namespace
