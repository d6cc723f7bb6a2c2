// kitchen_drinks.cpp: the milk bottle, cartons, water bottle, milk powder, the juice cup and the
// liquids that fill and pour.
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <utility>

#include "kitchen_art.hpp"
#include "kitchen_kit.hpp"
#include "kitchen_layout.hpp"

namespace content::kitchen {

namespace {

const Rgba kGlass = hex(0xdff3ff);
const Rgba kMilk = hex(0xfffdf6);
const Rgba kWater = hex(0x8fd3ff);
const Rgba kTeatRubber = hex(0xffd08a);
const Rgba kCupColour = palette::sky;
const Rgba kLidColour = palette::lilac;
const Rgba kPowderColour = hex(0xfff6dc);

const char* const kCartonNames[kJuices] = {"jugoLeche", "jugoFresa",   "jugoBanana",  "jugoManzana",
                                           "jugoUva",   "jugoNaranja", "jugoArandano"};

// --- Carton --------------------------------------------------------------------------------

void cartonBodyPath(cairo_t* cr) {
  roundedRect(cr, 14, 66, 92, 130, 10);
}

void cartonRoofPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 70);
  cairo_line_to(cr, 30, 26);
  cairo_line_to(cr, 90, 26);
  cairo_line_to(cr, 108, 70);
  cairo_close_path(cr);
}

constexpr double kCapX = 80, kCapY = 42, kCapR = 12;

}  // namespace

void paintCarton(cairo_t* cr, int juice) {
  const Flavour& f = juiceFlavour(juice);
  // The fin along the ridge, then the roof, then the front face.
  roundedRect(cr, 28, 12, 64, 20, 5);
  sticker(cr, f.package, kLine);
  cartonRoofPath(cr);
  sticker(cr, lighter(f.package, 0.15), kLine);
  cartonBodyPath(cr);
  sticker(cr, palette::cream, kLine);
  {
    Saved saved(cr);
    cartonBodyPath(cr);
    clipToPath(cr);
    // A wavy band of the package colour along the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 172);
    for (int i = 0; i <= 8; ++i) {
      double x = 10 + i * 12.5;
      cairo_line_to(cr, x, 172 + 6 * std::sin(i * 1.3));
    }
    cairo_line_to(cr, 110, 200);
    cairo_line_to(cr, 10, 200);
    cairo_close_path(cr);
    fillSoft(cr, f.package, 165, 200);
    cairo_new_path(cr);
    // A soft shade on the right side gives the box some depth.
    cairo_rectangle(cr, 88, 60, 20, 140);
    fillFlat(cr, withAlpha(palette::outline, 0.07));
    cairo_new_path(cr);
  }
  cartonBodyPath(cr);
  stroke(cr, kLine);
  // The label.
  circle(cr, 58, 122, 33);
  sticker(cr, palette::white, kLineThin);
  drawFruit(cr, f.fruit, 58, 122, 44, kLineThin);
  // The screw cap on the roof.
  circle(cr, kCapX, kCapY, kCapR);
  sticker(cr, palette::white, kLineThin);
  circle(cr, kCapX, kCapY, kCapR * 0.5);
  fillFlat(cr, withAlpha(f.package, 0.8));
  cairo_new_path(cr);
  shine(cr, 20, 80, 20, 150, 0, 4, 0.6);
}

void paintCartonPouring(cairo_t* cr, int juice) {
  const Flavour& f = juiceFlavour(juice);
  // Over the closed cap: the open spout and the cap flipped back on its hinge.
  circle(cr, kCapX, kCapY, kCapR + 1);
  sticker(cr, palette::white, kLineThin);
  ellipse(cr, kCapX, kCapY, kCapR * 0.65, kCapR * 0.55);
  fillFlat(cr, darker(f.food, 0.35));
  cairo_new_path(cr);
  ellipse(cr, kCapX + 1, kCapY + 2, kCapR * 0.45, kCapR * 0.3);
  fillFlat(cr, f.food);
  cairo_new_path(cr);
  {
    Saved saved(cr);
    cairo_translate(cr, kCapX + 19, kCapY - 12);
    cairo_rotate(cr, 0.6);
    ellipse(cr, 0, 0, kCapR, kCapR * 0.55);
    sticker(cr, palette::white, kLineThin);
  }
  // A drop about to leave the spout.
  circle(cr, kCartonSpoutX + 1, kCartonSpoutY - 3, 4.5);
  sticker(cr, f.food, 2);
}

// --- Water bottle ----------------------------------------------------------------------------

namespace {

void waterBottlePath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 24);
  cairo_line_to(cr, 40, 40);
  cairo_curve_to(cr, 40, 54, 12, 58, 12, 78);
  cairo_line_to(cr, 12, 184);
  cairo_curve_to(cr, 12, 193, 18, 197, 26, 197);
  cairo_line_to(cr, 74, 197);
  cairo_curve_to(cr, 82, 197, 88, 193, 88, 184);
  cairo_line_to(cr, 88, 78);
  cairo_curve_to(cr, 88, 58, 60, 54, 60, 40);
  cairo_line_to(cr, 60, 24);
  cairo_close_path(cr);
}

}  // namespace

void paintWaterBottle(cairo_t* cr, bool open) {
  waterBottlePath(cr);
  sticker(cr, lighter(kWater, 0.45), kLine);
  {
    Saved saved(cr);
    waterBottlePath(cr);
    clipToPath(cr);
    // The water inside, a little below the neck, and the ribs of the plastic.
    cairo_rectangle(cr, 0, 66, 100, 140);
    fillSoft(cr, withAlpha(kWater, 0.85), 66, 200);
    cairo_new_path(cr);
    ellipse(cr, 50, 66, 40, 5);
    fillFlat(cr, lighter(kWater, 0.5));
    cairo_new_path(cr);
    for (double y : {92.0, 176.0}) {
      cairo_move_to(cr, 10, y);
      cairo_curve_to(cr, 35, y + 6, 65, y + 6, 90, y);
      stroke(cr, 3, withAlpha(palette::white, 0.7));
    }
  }
  waterBottlePath(cr);
  stroke(cr, kLine);
  // Label with a drop.
  roundedRect(cr, 12, 108, 76, 54, 6);
  sticker(cr, palette::white, kLineThin);
  roundedRect(cr, 12, 150, 76, 12, 4);
  fillFlat(cr, palette::blue);
  cairo_new_path(cr);
  drawFruit(cr, Fruit::Milk, 50, 130, 34, kLineThin);
  shine(cr, 22, 86, 22, 104, 0, 4, 0.8);
  shine(cr, 22, 168, 24, 186, 0, 4, 0.8);
  if (open) {
    ellipse(cr, 50, kWaterMouthY + 2, 10, 4);
    sticker(cr, lighter(kWater, 0.3), kLineThin);
  } else {
    roundedRect(cr, 36, 4, 28, 24, 5);
    sticker(cr, palette::blue, kLine);
    for (double x : {43.0, 50.0, 57.0}) {
      cairo_move_to(cr, x, 10);
      cairo_line_to(cr, x, 22);
      stroke(cr, 2, darker(palette::blue, 0.25));
    }
  }
}

// --- Milk bottle -------------------------------------------------------------------------------

namespace {

// The glass: neck (opening 44 above the centre), shoulders and a rounded body.
void bottleGlassPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 28, 56);
  cairo_line_to(cr, 28, 78);
  cairo_curve_to(cr, 28, 88, 10, 92, 10, 104);
  cairo_line_to(cr, 10, 182);
  cairo_curve_to(cr, 10, 192, 18, 197, 28, 197);
  cairo_line_to(cr, 62, 197);
  cairo_curve_to(cr, 72, 197, 80, 192, 80, 182);
  cairo_line_to(cr, 80, 104);
  cairo_curve_to(cr, 80, 92, 62, 88, 62, 78);
  cairo_line_to(cr, 62, 56);
  cairo_close_path(cr);
}

void bottleInsidePath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 32, 58);
  cairo_line_to(cr, 32, 80);
  cairo_curve_to(cr, 32, 91, 14, 95, 14, 106);
  cairo_line_to(cr, 14, 181);
  cairo_curve_to(cr, 14, 189, 20, 193, 28, 193);
  cairo_line_to(cr, 62, 193);
  cairo_curve_to(cr, 70, 193, 76, 189, 76, 181);
  cairo_line_to(cr, 76, 106);
  cairo_curve_to(cr, 76, 95, 58, 91, 58, 80);
  cairo_line_to(cr, 58, 58);
  cairo_close_path(cr);
}

// Surface heights of the six level pictures, as parts of the body (bottom 193, full 92).
constexpr double kMilkLevels[6] = {0.07, 0.22, 0.38, 0.56, 0.75, 0.95};
constexpr double kWaterLevels[6] = {0.07, 0.24, 0.42, 0.60, 0.85, 0.95};

void paintLevel(cairo_t* cr, double part, Rgba liquid, bool opaque) {
  const double bottom = 193, top = 92;
  double y = bottom - (bottom - top) * part;
  Saved saved(cr);
  bottleInsidePath(cr);
  clipToPath(cr);
  cairo_rectangle(cr, 0, y, kBottle.w, kBottle.h - y);
  fillSoft(cr, liquid, y, bottom);
  cairo_new_path(cr);
  ellipse(cr, 45, y, 34, 4);
  fillFlat(cr, opaque ? palette::white : lighter(liquid, 0.5));
  cairo_new_path(cr);
}

void paintBottleBack(cairo_t* cr) {
  bottleGlassPath(cr);
  fillFlat(cr, withAlpha(kGlass, 0.55));
  stroke(cr, kLine);
}

void paintBottleGlass(cairo_t* cr) {
  bottleGlassPath(cr);
  fillFlat(cr, withAlpha(kGlass, 0.22));
  cairo_new_path(cr);
}

void paintBottleFront(cairo_t* cr) {
  bottleGlassPath(cr);
  stroke(cr, kLine);
  // Measuring marks and a little heart.
  for (int i = 0; i < 4; ++i) {
    double y = 120 + i * 18;
    cairo_move_to(cr, 80, y);
    cairo_line_to(cr, i % 2 == 0 ? 66 : 71, y);
    stroke(cr, 2.5, withAlpha(palette::blue, 0.8));
  }
  heart(cr, 58, 178, 14);
  fillFlat(cr, withAlpha(palette::pink, 0.9));
  cairo_new_path(cr);
  shine(cr, 20, 112, 20, 178, 0, 5, 0.75);
  shine(cr, 33, 62, 33, 76, 0, 3, 0.7);
}

}  // namespace

void paintTeat(cairo_t* cr) {
  // The nipple, its flange and the screw ring that covers the bottle's neck.
  cairo_new_path(cr);
  cairo_move_to(cr, 23, 42);
  cairo_curve_to(cr, 24, 30, 28, 26, 27, 18);
  cairo_curve_to(cr, 26, 6, 40, 6, 39, 18);
  cairo_curve_to(cr, 38, 26, 42, 30, 43, 42);
  cairo_close_path(cr);
  sticker(cr, kTeatRubber, kLine);
  gloss(cr, 30, 17, 3, 5, 0.9);
  ellipse(cr, 33, 44, 25, 6);
  sticker(cr, kTeatRubber, kLine);
  roundedRect(cr, 10, 46, 46, 31, 7);
  sticker(cr, palette::rose, kLine);
  for (double x : {19.0, 27.0, 35.0, 43.0}) {
    cairo_move_to(cr, x + 2, 52);
    cairo_line_to(cr, x + 2, 71);
    stroke(cr, 2.5, withAlpha(palette::white, 0.45));
  }
}

namespace {

// The teat sits on the bottle with its top on the bottle's top.
void teatOnBottle(cairo_t* cr) {
  Saved saved(cr);
  cairo_translate(cr, (kBottle.w - kTeat.w) / 2.0, 0);
  paintTeat(cr);
}

}  // namespace

void paintFullBottle(cairo_t* cr) {
  paintBottleBack(cr);
  paintBottleGlass(cr);
  paintLevel(cr, kMilkLevels[5], kMilk, true);
  paintBottleFront(cr);
  teatOnBottle(cr);
}

void paintEmptyBottleWithTeat(cairo_t* cr) {
  paintBottleBack(cr);
  paintBottleGlass(cr);
  paintBottleFront(cr);
  teatOnBottle(cr);
}

// --- Milk powder ---------------------------------------------------------------------------

void paintPowderCan(cairo_t* cr, bool open) {
  const Rgba body = palette::pink;
  groundShadow(cr, 60, 132, 52, 7);
  // Body: a cylinder with a rounded bottom.
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 22);
  cairo_line_to(cr, 14, 120);
  cairo_curve_to(cr, 14, 136, 106, 136, 106, 120);
  cairo_line_to(cr, 106, 22);
  cairo_close_path(cr);
  sticker(cr, body, kLine);
  // Label: a bottle of milk and a star.
  roundedRect(cr, 22, 56, 76, 56, 12);
  sticker(cr, palette::cream, kLineThin);
  {
    Saved saved(cr);
    cairo_translate(cr, 46, 60);
    cairo_scale(cr, 0.24, 0.24);
    paintFullBottle(cr);
  }
  star(cr, 78, 84, 13, 6, 5);
  sticker(cr, palette::yellow, kLineThin);
  shine(cr, 22, 32, 22, 112, 0, 5, 0.6);
  if (open) {
    ellipse(cr, 60, 22, 46, 12);
    sticker(cr, lighter(palette::grey, 0.3), kLine);
    ellipse(cr, 60, 23, 38, 8);
    fillSoft(cr, kPowderColour, 15, 31);
    cairo_new_path(cr);
    for (auto [x, y] : {std::pair{44.0, 22.0}, {62.0, 19.0}, {75.0, 25.0}, {55.0, 27.0}}) {
      circle(cr, x, y, 2);
      fillFlat(cr, darker(kPowderColour, 0.12));
      cairo_new_path(cr);
    }
  } else {
    ellipse(cr, 60, 22, 48, 13);
    sticker(cr, palette::lilac, kLine);
    ellipse(cr, 60, 14, 40, 9);
    sticker(cr, lighter(palette::lilac, 0.2), kLineThin);
    gloss(cr, 46, 12, 12, 4);
  }
}

void paintScoop(cairo_t* cr, int state) {
  const Rgba handle = palette::sky;
  roundedRect(cr, 56, 28, 140, 14, 7);
  sticker(cr, handle, kLine);
  circle(cr, 186, 35, 3);
  fillFlat(cr, darker(handle, 0.3));
  cairo_new_path(cr);
  Saved saved(cr);
  cairo_translate(cr, kScoopBowlX, kScoopBowlY);
  // The pouring picture tips the bowl towards its left so that the powder falls out.
  if (state == 2) cairo_rotate(cr, -0.6);
  circle(cr, 0, 0, kScoopBowlR);
  sticker(cr, palette::white, kLine);
  ellipse(cr, 0, -6, kScoopBowlR - 6, 10);
  fillSoft(cr, lighter(palette::sky, 0.5), -16, 4);
  stroke(cr, kLineThin);
  if (state == 1) {
    cairo_new_path(cr);
    cairo_move_to(cr, -22, -6);
    cairo_curve_to(cr, -18, -26, 18, -26, 22, -6);
    cairo_close_path(cr);
    sticker(cr, kPowderColour, kLineThin);
    for (auto [x, y] : {std::pair{-8.0, -12.0}, {6.0, -16.0}, {10.0, -9.0}}) {
      circle(cr, x, y, 1.8);
      fillFlat(cr, darker(kPowderColour, 0.15));
      cairo_new_path(cr);
    }
  } else if (state == 2) {
    // What is left at the lip of the bowl.
    ellipse(cr, -14, -4, 9, 5);
    sticker(cr, kPowderColour, kLineThin);
  }
  gloss(cr, 10, 12, 7, 5, 0.6);
}

// --- Juice cup -------------------------------------------------------------------------------

namespace {

constexpr double kRimY = 35, kRimRx = 46, kRimRy = 10;

void cupBodyPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 65 - kRimRx, kRimY);
  cairo_curve_to(cr, 65 - kRimRx, kRimY + kRimRy * 1.35, 65 + kRimRx, kRimY + kRimRy * 1.35,
                 65 + kRimRx, kRimY);
  cairo_line_to(cr, 104, 130);
  cairo_curve_to(cr, 103, 142, 96, 145, 86, 145);
  cairo_line_to(cr, 44, 145);
  cairo_curve_to(cr, 34, 145, 27, 142, 26, 130);
  cairo_close_path(cr);
}

void cupHandle(cairo_t* cr, double side) {
  double x = 65 + side * 40;
  cairo_new_path(cr);
  cairo_move_to(cr, x, 60);
  cairo_curve_to(cr, x + side * 26, 56, x + side * 30, 100, x + side * 2, 104);
  stroke(cr, 15);
  cairo_move_to(cr, x, 60);
  cairo_curve_to(cr, x + side * 26, 56, x + side * 30, 100, x + side * 2, 104);
  stroke(cr, 6, lighter(kCupColour, 0.1));
}

void paintCupBack(cairo_t* cr) {
  cupHandle(cr, -1);
  cupHandle(cr, 1);
  ellipse(cr, 65, kRimY, kRimRx, kRimRy);
  sticker(cr, darker(kCupColour, 0.25), kLine);
  ellipse(cr, 65, kRimY + 2, kRimRx - 6, kRimRy - 3);
  fillFlat(cr, darker(kCupColour, 0.4));
  cairo_new_path(cr);
}

void paintCupFront(cairo_t* cr) {
  cupBodyPath(cr);
  sticker(cr, kCupColour, kLine);
  Saved saved(cr);
  cupBodyPath(cr);
  clipToPath(cr);
  for (auto [x, y, r] : {std::tuple{40.0, 70.0, 7.0},
                         {88.0, 64.0, 6.0},
                         {52.0, 118.0, 6.0},
                         {92.0, 112.0, 8.0},
                         {70.0, 92.0, 5.0}}) {
    circle(cr, x, y, r);
    fillFlat(cr, withAlpha(palette::white, 0.85));
    cairo_new_path(cr);
  }
  shine(cr, 36, 56, 40, 128, 3, 5, 0.6);
}

void paintCupFill(cairo_t* cr, int juice) {
  Saved saved(cr);
  ellipse(cr, 65, kRimY + 2, kRimRx - 6, kRimRy - 3);
  clipToPath(cr);
  const Rgba food = juiceFlavour(juice).food;
  ellipse(cr, 65, kRimY + 4, kRimRx - 6, kRimRy - 2);
  fillSoft(cr, food, kRimY - 4, kRimY + 12);
  cairo_new_path(cr);
  ellipse(cr, 56, kRimY + 2, 16, 3);
  fillFlat(cr, withAlpha(palette::white, 0.5));
  cairo_new_path(cr);
}

// The lid with its drinking spout, over the rim.
void paintCupLid(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 56, 14);
  cairo_line_to(cr, 58, 2);
  cairo_curve_to(cr, 60, -1, 70, -1, 72, 2);
  cairo_line_to(cr, 74, 14);
  cairo_close_path(cr);
  sticker(cr, lighter(kLidColour, 0.15), kLine);
  ellipse(cr, 65, 24, 36, 13);
  sticker(cr, kLidColour, kLine);
  roundedRect(cr, 65 - kRimRx - 4, kRimY - 8, (kRimRx + 4) * 2, 18, 8);
  sticker(cr, darker(kLidColour, 0.05), kLine);
  gloss(cr, 52, 20, 10, 4);
  circle(cr, 65, 5, 2);
  fillFlat(cr, palette::outline);
  cairo_new_path(cr);
}

}  // namespace

void paintCupWithLid(cairo_t* cr) {
  paintCupBack(cr);
  paintCupFront(cr);
  paintCupLid(cr);
}

// --- Streams ----------------------------------------------------------------------------------

namespace {

// A stream of liquid falling from the spout at the top centre of the picture to its bottom.
// Frames move the ripples and drops downwards so that the loop flows.
void paintStream(cairo_t* cr, Rgba liquid, double alpha, int frame, int frames) {
  const double cx = kStream.w / 2.0, top = 4, bottom = kStream.h - 4;
  const double phase = 2 * M_PI * frame / frames;
  auto edge = [&](double y, double side) {
    double t = (y - top) / (bottom - top);
    double half = 8 - 2.5 * t;
    return cx + side * half + 2.2 * std::sin(y * 0.09 - phase) - 3 * (1 - t) * (1 - t);
  };
  cairo_new_path(cr);
  for (double y = top; y <= bottom; y += 6)
    cairo_line_to(cr, edge(y, -1), y);
  for (double y = bottom; y >= top; y -= 6)
    cairo_line_to(cr, edge(y, 1), y);
  cairo_close_path(cr);
  const Rgba fill = withAlpha(liquid, alpha);
  fillFlat(cr, fill);
  stroke(cr, 2.5, withAlpha(darker(liquid, 0.35), 0.9));
  // A highlight line down the stream.
  cairo_new_path(cr);
  for (double y = top + 8; y <= bottom - 8; y += 6) {
    cairo_line_to(cr, edge(y, -1) + 4, y);
  }
  stroke(cr, 2.5, withAlpha(palette::white, 0.65));
  // Drops beside the stream.
  for (int i = 0; i < 3; ++i) {
    double y = std::fmod(40 + i * 80 + frame * (80.0 / frames) * 1.0, bottom - 40) + 30;
    double x = cx + (i % 2 == 0 ? -14 : 13) + std::sin(y * 0.05) * 2;
    circle(cr, x, y, 3.5);
    fillFlat(cr, fill);
    stroke(cr, 1.8, withAlpha(darker(liquid, 0.35), 0.9));
  }
}

std::string juiceFile(int juice, const char* suffix) {
  return std::string(kCartonNames[juice]) + suffix + ".png";
}

}  // namespace

CONTENT_FAMILY(kitchen_drinks) {
  // Cartons on the fridge shelf and the table, their pouring pictures, and the milk carton as
  // it is held for pouring into the bottle (the mirror image of the shelf carton).
  for (int j = 0; j < kJuices; ++j) {
    addPicture(jobs, juiceFile(j, ""), kCarton.w, kCarton.h,
               [j](cairo_t* cr) { paintCarton(cr, j); });
    addPicture(jobs, juiceFile(j, "_"), kCarton.w, kCarton.h,
               [j](cairo_t* cr) { paintCartonPouring(cr, j); });
  }
  addPicture(jobs, "lecheCajaMesa.png", kCarton.w, kCarton.h, [](cairo_t* cr) {
    cairo_translate(cr, kCarton.w, 0);
    cairo_scale(cr, -1, 1);
    paintCarton(cr, 0);
  });

  // The water bottle: in the fridge and flying, on the table, and opened for pouring.
  addPicture(jobs, "boteAguaRefri.png", kWaterBottle.w, kWaterBottle.h,
             [](cairo_t* cr) { paintWaterBottle(cr, false); });
  addPicture(jobs, "boteAguaMesa.png", kWaterBottle.w, kWaterBottle.h,
             [](cairo_t* cr) { paintWaterBottle(cr, false); });
  addPicture(jobs, "boteAguaMesa2.png", kWaterBottle.w, kWaterBottle.h,
             [](cairo_t* cr) { paintWaterBottle(cr, true); });

  // The bottle on the table in three layers (the liquid levels go between 2 and 3), its teat,
  // and the levels themselves: all of the bottle's size so that they line up.
  addPicture(jobs, "pepitoVacioPt1.png", kBottle.w, kBottle.h, paintBottleBack);
  addPicture(jobs, "pepitoVacioPt2.png", kBottle.w, kBottle.h, paintBottleGlass);
  addPicture(jobs, "pepitoVacioPt3.png", kBottle.w, kBottle.h, paintBottleFront);
  addPicture(jobs, "pepitoMamila.png", kTeat.w, kTeat.h, paintTeat);
  for (int i = 0; i < 6; ++i) {
    addPicture(jobs, "pepitoLechePt" + std::to_string(i) + ".png", kBottle.w, kBottle.h,
               [i](cairo_t* cr) { paintLevel(cr, kMilkLevels[i], kMilk, true); });
    addPicture(
        jobs, "pepitoAguaPt" + std::to_string(i) + ".png", kBottle.w, kBottle.h,
        [i](cairo_t* cr) { paintLevel(cr, kWaterLevels[i], withAlpha(kWater, 0.6), false); });
  }

  // Streams: milk and juices from a carton, water from the bottle.
  for (int f = 0; f < 6; ++f) {
    addPicture(jobs, "liquidoCajaLeche" + std::to_string(f) + ".png", kStream.w, kStream.h,
               [f](cairo_t* cr) { paintStream(cr, kMilk, 1.0, f, 6); });
    for (int j = 1; j < kJuices; ++j) {
      addPicture(jobs, "liquidoCajaJugo" + std::to_string(j) + "_" + std::to_string(f) + ".png",
                 kStream.w, kStream.h,
                 [j, f](cairo_t* cr) { paintStream(cr, juiceFlavour(j).food, 0.95, f, 6); });
    }
  }
  for (int f = 0; f < 5; ++f) {
    addPicture(jobs, "liquidoBoteAgua" + std::to_string(f) + ".png", kStream.w, kStream.h,
               [f](cairo_t* cr) { paintStream(cr, kWater, 0.75, f, 5); });
  }

  // Milk powder: the can, the scoop in its three states, the scoop's tip marker (it only serves
  // its size) and the falling powder.
  addPicture(jobs, "lechePolvoMesa.png", kCanOnTable.w, kCanOnTable.h,
             [](cairo_t* cr) { paintPowderCan(cr, true); });
  for (int s = 0; s < 3; ++s) {
    std::string name =
        s == 0 ? "cucharaLecheMesa.png" : "cucharaLecheMesa" + std::to_string(s + 1) + ".png";
    addPicture(jobs, name, kScoop.w, kScoop.h, [s](cairo_t* cr) { paintScoop(cr, s); });
  }
  addPicture(jobs, "contactCucharaLeche.png", kScoopMarker.w, kScoopMarker.h, [](cairo_t*) {});
  addPicture(jobs, "polvoLecheDown.png", kPowder.w, kPowder.h, [](cairo_t* cr) {
    auto rng = seededFor("polvoLecheDown.png");
    std::uniform_real_distribution<double> jitter(-1, 1);
    for (int i = 0; i < 14; ++i) {
      double y = 6 + i * 3.8, x = kPowder.w / 2.0 + jitter(rng) * (4 + i * 0.6);
      circle(cr, x, y, 2.5 + (i % 3));
      fillFlat(cr, kPowderColour);
      stroke(cr, 1.5, withAlpha(palette::grey, 0.9));
    }
  });

  // The juice cup: back with handles, front wall, lid, and the juice seen inside.
  addPicture(jobs, "tacitaMesaPt1.png", kCup.w, kCup.h, paintCupBack);
  addPicture(jobs, "tacitaMesaPt2.png", kCup.w, kCup.h, paintCupFront);
  addPicture(jobs, "tacitaMesaPt3.png", kCup.w, kCup.h, paintCupLid);
  for (int j = 0; j < kJuices; ++j) {
    addPicture(jobs, "tacitaMesaFullJugo" + std::to_string(j) + ".png", kCup.w, kCup.h,
               [j](cairo_t* cr) { paintCupFill(cr, j); });
  }

  // Smaller versions waiting in the pantry.
  auto scaled = [](Size from, Size to, Painter paint) {
    return [from, to, paint](cairo_t* cr) {
      cairo_scale(cr, double(to.w) / from.w, double(to.h) / from.h);
      paint(cr);
    };
  };
  addPicture(jobs, "pepitoAlacena.png", kPantryBottle.w, kPantryBottle.h,
             scaled(kBottle, kPantryBottle, paintEmptyBottleWithTeat));
  addPicture(jobs, "tacitaAlacena.png", kPantryCup.w, kPantryCup.h,
             scaled(kCup, kPantryCup, paintCupWithLid));
  addPicture(jobs, "lechePolvoAlacena.png", kPantryCan.w, kPantryCan.h,
             scaled(kCanOnTable, kPantryCan, [](cairo_t* cr) { paintPowderCan(cr, false); }));
  addPicture(jobs, "cucharaLecheAlacena.png", kPantryScoop.w, kPantryScoop.h,
             scaled(kScoop, kPantryScoop, [](cairo_t* cr) { paintScoop(cr, 0); }));
}

}  // namespace content::kitchen
