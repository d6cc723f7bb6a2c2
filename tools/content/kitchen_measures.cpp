// kitchen_measures.cpp: the kitchen's measuring pictures, worked out from the layout sketch and
// the art so that every object lands where its picture expects it.
//
// A measuring picture is never shown: the game reads the width of an X picture or the height of
// a Y picture as a distance. The other side is kept at 2 pixels.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kitchen_kit.hpp"
#include "kitchen_layout.hpp"

namespace content::kitchen {

namespace {

constexpr int kThin = 2;

struct Measure {
  const char* file;
  bool readsWidth;
  int value;
};

double radians(double degreesClockwise) {
  return -degreesClockwise * M_PI / 180;
}

// Where a point of a held, rotated picture ends up relative to the picture's centre (y up).
// `x`, `y` are picture pixels (y down); `mirrored` flips the picture horizontally first.
struct Offset {
  double x, y;
};
Offset heldOffset(Size size, double x, double y, bool mirrored, double scale, double degCw) {
  double lx = (x - size.w / 2.0) * (mirrored ? -1 : 1) * scale;
  double ly = (size.h / 2.0 - y) * scale;
  double a = radians(degCw);
  return {lx * std::cos(a) - ly * std::sin(a), lx * std::sin(a) + ly * std::cos(a)};
}

int rounded(double v) {
  return std::max(1, int(std::lround(v)));
}

std::vector<Measure> kitchenMeasures() {
  const double pantryX = kScreenW - kPantry.w / 2.0;
  const double middleShelf = kPantryTop - kPantryMiddleShelf;  // screen y of its top
  const double pantryFloor = kPantryTop - kPantryFloor;
  const double openTop = kPantryTop - kPantryOpenTop;
  const double doorY = (pantryFloor + openTop) / 2;

  // A juice carton pours mirrored, turned and enlarged: put its spout over the vessel.
  const Offset spout =
      heldOffset(kCarton, kCartonSpoutX, kCartonSpoutY, true, kHeldSmall, kCartonPourDeg);
  // The water bottle lies almost flat with its open mouth to the left.
  const Offset mouth =
      heldOffset(kWaterBottle, kWaterMouthX, kWaterMouthY, false, kHeldSmall, kWaterPourDeg);
  const double streamCentre = (kStreamTop + kStreamBottom) / 2;
  // The milk scoop is held at 1.2 and lifted by 1.2 x X, 1.5 x Y: its bowl over the opening.
  const double bowlFromCentre = (kScoopBowlX - kScoop.w / 2.0) * kHeld;

  // Objects standing on a shelf board: their centres over the board by half their height,
  // less the transparent margin under their art.
  auto onBoard = [](int board, int height, double margin) {
    return kBoards[board] + height / 2.0 - margin;
  };
  const int mouthY = rounded(kMouthCanvasY * kPetScale);

  return {
      {"separadorVobiFoodX.png", true, rounded(kPetX)},
      {"separadorVobiFoodY.png", false, rounded(kPetY)},
      {"separadorMouthFoodX.png", true, rounded(-kMouthCanvasX)},
      {"separadorMouthFoodY.png", false, rounded(kMouthCanvasY)},
      {"separadorVobiBocaY.png", false, mouthY},
      {"separadorChineroY.png", false, kPantryY},
      {"separadorPepitoAlacenaX.png", true, rounded(pantryX - kPantryLeftX)},
      {"separadorPepitoAlacenaY.png", false,
       rounded(kPantryY - (middleShelf + kPantryBottle.h / 2.0))},
      {"separadorTacitaAlacenaX.png", true, rounded(pantryX - kPantryLeftX)},
      {"separadorTacitaAlacenaY.png", false,
       rounded(kPantryY - (pantryFloor + kPantryCup.h / 2.0))},
      {"separadorLechePolvoAlacenaX.png", true, rounded(kPantryRightX - pantryX)},
      {"separadorLechePolvoAlacenaY.png", false,
       rounded(kPantryY - (middleShelf + kPantryCan.h / 2.0))},
      {"separadorCucharaLecheAlacenaX.png", true, rounded(kPantryRightX - pantryX)},
      {"separadorCucharaLecheAlacenaY.png", false,
       rounded(kPantryY - (pantryFloor + kPantryScoop.h / 2.0))},
      {"separadorAlacenitaX.png", true, rounded(kPantryRightX - pantryX)},
      {"separadorAlacenitaY.png", false, rounded(kPantryY - doorY)},
      {"separadorRefriY.png", false, kFridgeY},
      {"separadorPepitoMesaX.png", true, kBottleOnTableX},
      {"separadorPepitoMesaY.png", false, kOnTableY},
      {"separadorMesaCajaToallitasX.png", true, kWipesBoxX},
      {"separadorLechePolvoMesaY.png", false, kCanOnTableY},
      {"separadorCucharaLecheMesaY.png", false, kScoopOnTableY},
      {"separadorCajaFromPepeX.png", true, rounded(kSpoutTargetX - spout.x)},
      {"separadorCajaFromPepeY.png", false, rounded(kSpoutTargetY - spout.y)},
      {"separadorLiquidoCajaFromPepeY.png", false, rounded(streamCentre)},
      {"separadorBoteAguaFromPepeX.png", true, rounded(kWaterMouthTargetX - mouth.x)},
      {"separadorBoteAguaFromPepeY.png", false, rounded(kSpoutTargetY - mouth.y)},
      // The one X picture whose height is read.
      {"separadorLiquidoBoteAguaFromPepeX.png", false, rounded(kWaterMouthTargetX)},
      {"separadorLiquidoBoteAguaFromPepeY.png", false, rounded(streamCentre)},
      {"separadorCucharaLecheUpPepeX.png", true, rounded(-bowlFromCentre / kHeld)},
      {"separadorCucharaLecheUpPepeY.png", false, rounded(kScoopOverBottleY / 1.5)},
      {"separadorMesitaPapillaSelectX.png", true, kOnTrayX},
      {"separadorMesitaPapillaSelectY.png", false, kOnTrayY},
      {"separadorMesitaCupcakeSelectX.png", true, kOnTrayX},
      {"separadorMesitaCupcakeSelectY.png", false, kOnTrayY},
      {"separadorCucharaPapillaX.png", true, kSpoonOnTableX},
      {"separadorCucharaPapillaY.png", false, kSpoonOnTableY},
      {"sepadorNubeFoodX.png", true, kCloudFromPetX},
      {"sepadorNubeFoodY.png", false, kCloudFromPetY},
      // The stains are centred on the mouth target.
      {"separadorManchasCupcakeX.png", true, 1},
      {"separadorManchasCupcakeY.png", false, mouthY},
      {"separadorJugoX1.png", true, kCartonX1},
      {"separadorJugoX2.png", true, kCartonX2},
      {"separadorJugoY1.png", false, rounded(-onBoard(2, kCarton.h, 2))},
      {"separadorJugoY2.png", false, rounded(onBoard(0, kCarton.h, 2))},
      {"separadorPapillasX.png", true, kJarColumn},
      {"separadorPapillasY1.png", false, rounded(-onBoard(1, kJar.h, 6))},
      {"separadorPapillasY2.png", false, rounded(onBoard(0, kJar.h, 6))},
      {"separadorPapillasY3.png", false, rounded(-onBoard(2, kJar.h, 6))},
      {"separadorPapillasY4.png", false, rounded(-onBoard(2, kSpoon.h, 15))},
      {"separadorCupcakeRefriX2.png", true, kCupcakeStartX},
      {"separadorCupcakeRefriY1.png", false, rounded(onBoard(0, kCupcake.h, 3))},
      {"separadorCupcakeRefriY2.png", false, rounded(-onBoard(1, kCupcake.h, 3))},
      {"separadorCupcakeRefriY3.png", false, rounded(-onBoard(2, kCupcake.h, 3))},
  };
}

}  // namespace

CONTENT_FAMILY(kitchen_measures) {
  for (const Measure& m : kitchenMeasures()) {
    const int w = m.readsWidth ? m.value : kThin, h = m.readsWidth ? kThin : m.value;
    jobs.push_back({m.file, [w, h](const std::filesystem::path& path) { writeBlank(path, w, h); }});
  }
}

}  // namespace content::kitchen
