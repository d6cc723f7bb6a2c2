// kitchen_food.cpp: baby-food jars and pots with their layers, the baby spoon, spoonfuls and
// bites, the glaze stains round the mouth and the wet wipe.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kitchen_art.hpp"
#include "kitchen_kit.hpp"
#include "kitchen_layout.hpp"

namespace content::kitchen {

namespace {

// The jar's fill uses this colour directly, and the neck rim and thread lines use darkened forms
// of it, so a change here shifts all of them together.
const Rgba kJarGlass = hex(0xeef8ff);

// --- Glass jar ("papirica") ----------------------------------------------------------------

void jarPath(cairo_t* cr, double inset) {
  // The inset moves the sides in by its full value and the base up by the same, but the top down
  // by only 0.4 of it. Inset 0 is the outer glass; inset 5 bounds the contents, whose body runs
  // from x 23 to 107 and ends at y 137.
  const double i = inset;
  cairo_new_path(cr);
  cairo_move_to(cr, 30 + i, 32 + i * 0.4);
  cairo_line_to(cr, 30 + i, 44);
  cairo_curve_to(cr, 30 + i, 52, 18 + i, 52, 18 + i, 64);
  cairo_line_to(cr, 18 + i, 122);
  cairo_curve_to(cr, 18 + i, 136, 26 + i, 142 - i, 40, 142 - i);
  cairo_line_to(cr, 90, 142 - i);
  cairo_curve_to(cr, 104 - i, 142 - i, 112 - i, 136, 112 - i, 122);
  cairo_line_to(cr, 112 - i, 64);
  cairo_curve_to(cr, 112 - i, 52, 100 - i, 52, 100 - i, 44);
  cairo_line_to(cr, 100 - i, 32 + i * 0.4);
  cairo_close_path(cr);
}

// The opening spans x 31 to 99, just inside the neck's 30 to 100. The empty jar, the back rim and
// the front rim all use these values, so the two half rims meet in one ellipse.
constexpr double kOpeningY = 34, kOpeningRx = 34, kOpeningRy = 7;
// Surface heights of the four food stages in a jar.
constexpr double kJarFoodLevels[4] = {56, 80, 102, 122};

// The open empty jar; also the jar's empty food layer, so it must look right over the others.
void paintOpenEmptyJar(cairo_t* cr) {
  // The glass is nearly opaque, so as an empty layer it hides whatever lies beneath it. That is
  // also why a closed jar has to paint it first.
  groundShadow(cr, 65, 143, 50, 6);
  jarPath(cr, 0);
  fillFlat(cr, withAlpha(kJarGlass, 0.92));
  stroke(cr, kLine);
  ellipse(cr, 65, kOpeningY, kOpeningRx, kOpeningRy);
  fillFlat(cr, hex(0xc9dbe8));
  stroke(cr, kLineThin);
  // A little left over at the bottom.
  ellipse(cr, 58, 134, 22, 4);
  fillFlat(cr, withAlpha(hex(0xe8d6b8), 0.8));
  // The fill helpers leave their path in place, which the fill-then-stroke pairs above rely on. A
  // shape that is only filled therefore has to be cleared before the next one starts.
  cairo_new_path(cr);
}

// A faint tint of the food colour fills the whole inside, so the glass above a sunken surface
// still hints at the flavour.
void paintJarBack(cairo_t* cr, int jar) {
  jarPath(cr, 5);
  fillFlat(cr, withAlpha(papiricaFlavour(jar).food, 0.22));
  cairo_new_path(cr);
}

void paintJarInnerRim(cairo_t* cr) {
  // The back half of the opening's rim, seen through the opening.
  cairo_new_path(cr);
  {
    // The arc is built in a squashed unit circle, but stroked only after the scale is undone.
    // Cairo keeps the path across the restore, while stroking under the 34 by 7 scale would make
    // the line thick at the sides and thin at the top. With y pointing down, angles from pi to 2
    // pi give the upper half, which is the far side.
    Saved saved(cr);
    cairo_translate(cr, 65, kOpeningY);
    cairo_scale(cr, kOpeningRx, kOpeningRy);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  }
  stroke(cr, kLineThin, darker(kJarGlass, 0.3));
}

// The stage indexes kJarFoodLevels unchecked, so it must be 0 to 3. Since y grows downwards, a
// higher stage means less food: the inside ends at y 137, so stage 0 at 56 is 81 deep and stage 3
// at 122 is only 15.
void paintJarFood(cairo_t* cr, int jar, int stage) {
  const Rgba food = papiricaFlavour(jar).food;
  const double y = kJarFoodLevels[stage];
  Saved saved(cr);
  // The clip does the shaping. The rectangle and the surface ellipse are both drawn wider than the
  // inside of the jar, and the glass outline trims them, even at stage 0 where the shoulders
  // narrow.
  jarPath(cr, 5);
  clipToPath(cr);
  cairo_rectangle(cr, 0, y, kJar.w, kJar.h - y);
  fillSoft(cr, food, y, 142);
  cairo_new_path(cr);
  // The ellipse straddles the rectangle's flat top edge, 6 above and 6 below, which turns it into
  // a surface seen slightly from above.
  ellipse(cr, 65, y, 44, 6);
  fillFlat(cr, lighter(food, 0.3));
  cairo_new_path(cr);
  // A swirl on the surface.
  cairo_move_to(cr, 48, y);
  cairo_curve_to(cr, 56, y - 4, 72, y - 4, 80, y + 1);
  stroke(cr, 2.5, darker(food, 0.15));
}

// This goes on after the food, so the outline, thread, near rim and label all lie over it. The
// body gets no fill here, otherwise the food would be covered.
void paintJarFront(cairo_t* cr, int jar) {
  const Flavour& f = papiricaFlavour(jar);
  jarPath(cr, 0);
  stroke(cr, kLine);
  // The front of the neck's thread.
  for (double y : {38.0, 44.0}) {
    cairo_move_to(cr, 31, y);
    cairo_curve_to(cr, 48, y + 5, 82, y + 5, 99, y);
    stroke(cr, 2.5, darker(kJarGlass, 0.35));
  }
  cairo_new_path(cr);
  {
    // Angles from 0 to pi give the lower, near half of the rim. The scale is again undone before
    // the stroke to keep the line even.
    Saved saved(cr);
    cairo_translate(cr, 65, kOpeningY);
    cairo_scale(cr, kOpeningRx, kOpeningRy);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
  }
  stroke(cr, kLineThin);
  circle(cr, 65, 100, 25);
  sticker(cr, palette::white, kLineThin);
  circle(cr, 65, 100, 20);
  stroke(cr, 3, withAlpha(f.package, 0.9));
  drawFruit(cr, f.fruit, 65, 100, 30, 2.5);
  shine(cr, 28, 70, 28, 126, 2, 5, 0.8);
}

void paintJarLid(cairo_t* cr, int jar) {
  const Rgba lid = papiricaFlavour(jar).package;
  roundedRect(cr, 22, 12, 86, 30, 8);
  sticker(cr, lid, kLine);
  // Seven ribs, at x 32, 43 and so on up to 98. The steps are whole numbers, so the last one meets
  // the limit exactly and is drawn.
  for (double x = 32; x <= 98; x += 11) {
    cairo_move_to(cr, x, 20);
    cairo_line_to(cr, x, 36);
    stroke(cr, 2.5, withAlpha(darker(lid, 0.3), 0.7));
  }
  gloss(cr, 44, 19, 16, 4);
}

// --- Cereal pot ("papilla") ----------------------------------------------------------------

constexpr double kPotRimY = 40, kPotRimRx = 55, kPotRimRy = 12;
// The inner ellipse leaves a ring 8 wide at each side of the rim. The food and the last smear are
// clipped to this same ellipse, centred one unit below the rim, so a change moves them with the
// dark opening.
constexpr double kPotInnerRx = 47, kPotInnerRy = 9;

// The sides mirror each other about x 65. Closing the path leaves a straight top edge at the rim's
// height, which the rim ellipse has to cover afterwards.
void potPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 65 - kPotRimRx, kPotRimY);
  cairo_curve_to(cr, 8, 90, 16, 144, 44, 145);
  cairo_line_to(cr, 86, 145);
  cairo_curve_to(cr, 114, 144, 122, 90, 65 + kPotRimRx, kPotRimY);
  cairo_close_path(cr);
}

void paintPotBase(cairo_t* cr, int jar) {
  const Flavour& f = papillaFlavour(jar);
  groundShadow(cr, 65, 146, 48, 5);
  potPath(cr);
  sticker(cr, f.package, kLine);
  {
    // The band is a plain rectangle across the whole picture; the clip cuts it to the curved
    // sides. It ends with this block, so the rim can extend past the body.
    Saved saved(cr);
    potPath(cr);
    clipToPath(cr);
    cairo_rectangle(cr, 0, 118, kJar.w, 8);
    fillFlat(cr, withAlpha(palette::white, 0.6));
    cairo_new_path(cr);
  }
  ellipse(cr, 65, kPotRimY, kPotRimRx, kPotRimRy);
  sticker(cr, lighter(f.package, 0.45), kLine);
  ellipse(cr, 65, kPotRimY + 1, kPotInnerRx, kPotInnerRy);
  fillFlat(cr, darker(f.package, 0.35));
  cairo_new_path(cr);
  circle(cr, 65, 88, 24);
  sticker(cr, palette::white, kLineThin);
  drawFruit(cr, f.fruit, 65, 88, 30, 2.5);
  shine(cr, 24, 60, 34, 120, 6, 5, 0.7);
}

// Stage 0 is a heap that rises above the rim, so it is drawn without a clip and returns early.
// Stages 1 to 3 share one ellipse that sinks and shrinks inside the opening.
void paintPotFood(cairo_t* cr, int jar, int stage) {
  const Rgba food = papillaFlavour(jar).food;
  Saved saved(cr);
  if (stage == 0) {
    // Heaped above the rim.
    cairo_new_path(cr);
    cairo_move_to(cr, 65 - kPotInnerRx, kPotRimY + 1);
    cairo_curve_to(cr, 24, 20, 50, 12, 66, 16);
    cairo_curve_to(cr, 86, 12, 108, 22, 65 + kPotInnerRx, kPotRimY + 1);
    cairo_curve_to(cr, 90, kPotRimY + 8, 40, kPotRimY + 8, 65 - kPotInnerRx, kPotRimY + 1);
    cairo_close_path(cr);
    sticker(cr, food, kLineThin);
    cairo_move_to(cr, 52, 22);
    cairo_curve_to(cr, 60, 16, 72, 18, 76, 24);
    stroke(cr, 3, darker(food, 0.12));
    gloss(cr, 48, 24, 9, 4);
    return;
  }
  ellipse(cr, 65, kPotRimY + 1, kPotInnerRx, kPotInnerRy);
  clipToPath(cr);
  // Stage 1 is unshifted; each later stage sinks 6 and loses 5 of its half width. At stage 3 the
  // ellipse is centred at y 54 with a half height of 8, so its top is at 46. The opening ends at
  // 50, which leaves only a thin crescent at the near edge.
  const double drop = (stage - 1) * 6.0;
  const double shrink = (stage - 1) * 5.0;
  ellipse(cr, 65, kPotRimY + 2 + drop, kPotInnerRx - shrink, kPotInnerRy - 1);
  fillSoft(cr, food, kPotRimY - 8 + drop, kPotRimY + 10 + drop);
  stroke(cr, 2.5, darker(food, 0.2));
  ellipse(cr, 56, kPotRimY + drop, 12, 2.5);
  fillFlat(cr, withAlpha(palette::white, 0.55));
  cairo_new_path(cr);
}

// Unlike the empty jar, this layer holds the smear alone and is transparent elsewhere, so it needs
// a pot base beneath it. It has no flavour colour and serves every pot.
void paintPotEmpty(cairo_t* cr) {
  // A last smear of cereal low in the pot.
  Saved saved(cr);
  ellipse(cr, 65, kPotRimY + 1, kPotInnerRx, kPotInnerRy);
  clipToPath(cr);
  ellipse(cr, 72, kPotRimY + 9, 16, 3.5);
  fillFlat(cr, withAlpha(hex(0xfff0c8), 0.9));
  cairo_new_path(cr);
}

// The dome peaks at y 16, and the knob, from y 8 to 22, is drawn last so that it sits across that
// edge.
void paintPotLid(cairo_t* cr, int jar) {
  const Rgba lid = lighter(papillaFlavour(jar).package, 0.2);
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 40);
  cairo_curve_to(cr, 10, 8, 120, 8, 124, 40);
  cairo_curve_to(cr, 100, 52, 30, 52, 6, 40);
  cairo_close_path(cr);
  sticker(cr, lid, kLine);
  roundedRect(cr, 55, 8, 20, 14, 6);
  sticker(cr, darker(lid, 0.1), kLineThin);
  gloss(cr, 40, 26, 18, 5);
}

}  // namespace

// Kind 0 is a jar and any other value a pot. The jar is built from back to front: glass, tint, far
// rim, full food, near side, lid. The pot skips its food because the lid lies over the opening.
void paintClosedJar(cairo_t* cr, int kind, int jar) {
  if (kind == 0) {
    paintOpenEmptyJar(cr);
    paintJarBack(cr, jar);
    paintJarInnerRim(cr);
    paintJarFood(cr, jar, 0);
    paintJarFront(cr, jar);
    paintJarLid(cr, jar);
  } else {
    paintPotBase(cr, jar);
    paintPotLid(cr, jar);
  }
}

// --- Baby spoon -------------------------------------------------------------------------------

namespace {

// The bowl's centre is shared by the empty spoon and the spoonful, so that the food picture, made
// at the spoon's size, lands in the bowl when laid over it.
constexpr double kBowlX = 34, kBowlY = 30;

void paintSpoonFood(cairo_t* cr, const Flavour& f) {
  cairo_new_path(cr);
  cairo_move_to(cr, kBowlX - 22, kBowlY + 2);
  cairo_curve_to(cr, kBowlX - 20, kBowlY - 20, kBowlX + 20, kBowlY - 20, kBowlX + 22, kBowlY + 2);
  cairo_curve_to(cr, kBowlX + 10, kBowlY + 8, kBowlX - 10, kBowlY + 8, kBowlX - 22, kBowlY + 2);
  cairo_close_path(cr);
  sticker(cr, f.food, kLineThin);
  gloss(cr, kBowlX - 7, kBowlY - 8, 6, 3);
}

// The bite has its own small picture and fixed coordinates, independent of the spoon. The outline
// starts and ends at the same point, with two bumps on top.
void paintBite(cairo_t* cr, const Flavour& f) {
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 34);
  cairo_curve_to(cr, 2, 10, 22, 2, 30, 8);
  cairo_curve_to(cr, 44, 2, 56, 18, 50, 34);
  cairo_curve_to(cr, 44, 44, 14, 44, 6, 34);
  cairo_close_path(cr);
  sticker(cr, f.food, kLineThin);
  cairo_move_to(cr, 20, 18);
  cairo_curve_to(cr, 26, 13, 34, 14, 38, 19);
  stroke(cr, 2.5, darker(f.food, 0.15));
  gloss(cr, 18, 22, 6, 4);
}

}  // namespace

void paintBabySpoon(cairo_t* cr) {
  const Rgba handle = palette::pink;
  // The handle comes first because the bowl hides its blunt end: the handle starts at x 56 and the
  // bowl reaches x 61. It widens from 8 at the bowl to 22 at the far end.
  cairo_new_path(cr);
  cairo_move_to(cr, 56, 26);
  cairo_curve_to(cr, 90, 25, 140, 20, 172, 19);
  cairo_curve_to(cr, 190, 18, 190, 42, 172, 41);
  cairo_curve_to(cr, 140, 40, 90, 35, 56, 34);
  cairo_close_path(cr);
  sticker(cr, handle, kLine);
  heart(cr, 172, 31, 14);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  ellipse(cr, kBowlX, kBowlY, 27, 19);
  sticker(cr, palette::white, kLine);
  ellipse(cr, kBowlX + 1, kBowlY - 1, 20, 13);
  fillSoft(cr, lighter(handle, 0.55), kBowlY - 14, kBowlY + 12);
  cairo_new_path(cr);
  gloss(cr, kBowlX - 9, kBowlY - 6, 7, 4);
}

// --- Stains and wipe ---------------------------------------------------------------------------

namespace {

// The stains round the mouth: stage 0 shows all of them, stages 1 and 2 fewer (each a subset of
// the stage before, so that cleaning takes stains away).
void paintStains(cairo_t* cr, int glaze, int stage) {
  struct Stain {
    double x, y, r;
    int lastStage;
  };
  // Round the mouth (the picture's centre): its corners, the chin and the cheeks.
  const Stain stains[] = {
      {20, 44, 13, 2}, {130, 46, 12, 1}, {76, 77, 10, 2}, {42, 68, 8, 1},
      {110, 70, 8, 0}, {114, 24, 6, 0},  {36, 26, 6, 0},  {96, 82, 4.5, 1},
  };

  const Rgba colour = glazeColour(glaze);
  for (const Stain& s : stains) {
    // A stain stays up to and including its last stage. With the values above, stage 0 draws eight
    // stains, stage 1 five and stage 2 two. Because the test is a single limit, a stain that has
    // gone cannot come back later.
    if (stage > s.lastStage) continue;
    // One main circle and three smaller ones make an uneven blob. All offsets scale with the
    // radius: for 13 the lobes have radii 7.8, 6.5 and 5.85.
    std::vector<Circle> blob = {{s.x, s.y, s.r},
                                {s.x + s.r * 0.7, s.y + s.r * 0.3, s.r * 0.6},
                                {s.x - s.r * 0.5, s.y + s.r * 0.55, s.r * 0.5},
                                {s.x + s.r * 0.1, s.y - s.r * 0.75, s.r * 0.45}};
    {
      Saved saved(cr);
      cairo_new_path(cr);
      appendCircles(cr, blob);
      // The line is drawn before the fill and keeps the path for it. The fill then covers the
      // inner half of the line and the arcs where circles overlap, leaving one dark edge, about 2
      // wide, round the joined shape.
      setColor(cr, darker(colour, 0.3));
      cairo_set_line_width(cr, 4);
      cairo_stroke_preserve(cr);
      fillSoft(cr, colour, s.y - s.r, s.y + s.r);
      cairo_new_path(cr);
    }
    gloss(cr, s.x - s.r * 0.3, s.y - s.r * 0.3, s.r * 0.3, s.r * 0.22, 0.8);
  }
}

void paintWipe(cairo_t* cr) {
  // A soft square of cloth with wavy edges, a quilted pattern and a few drops of water.
  auto edge = [](cairo_t* c) {
    // The path runs clockwise from the top left. The last step of each side lands exactly on a
    // corner, where the next side begins. In every wave the first control point lies 6 outside the
    // edge and the second 4 inside, hence the signs that change from side to side.
    cairo_new_path(c);
    const double x0 = 10, y0 = 14, x1 = 130, y1 = 108;
    cairo_move_to(c, x0, y0);
    for (int i = 1; i <= 6; ++i) {
      double x = x0 + (x1 - x0) * i / 6;
      cairo_curve_to(c, x - 14, y0 - 6, x - 6, y0 + 4, x, y0);
    }
    for (int i = 1; i <= 5; ++i) {
      double y = y0 + (y1 - y0) * i / 5;
      cairo_curve_to(c, x1 + 6, y - 14, x1 - 4, y - 6, x1, y);
    }
    for (int i = 1; i <= 6; ++i) {
      double x = x1 - (x1 - x0) * i / 6;
      cairo_curve_to(c, x + 14, y1 + 6, x + 6, y1 - 4, x, y1);
    }
    for (int i = 1; i <= 5; ++i) {
      double y = y1 - (y1 - y0) * i / 5;
      cairo_curve_to(c, x0 - 6, y + 14, x0 + 4, y + 6, x0, y);
    }
    cairo_close_path(c);
  };
  Saved saved(cr);
  // Moving to the middle, turning and moving back tilts the cloth by about 4.6 degrees around its
  // centre instead of the picture's corner. The quilting and drops are drawn under the same tilt.
  cairo_translate(cr, 70, 60);
  cairo_rotate(cr, -0.08);
  cairo_translate(cr, -70, -60);
  edge(cr);
  sticker(cr, palette::white, kLine);
  {
    Saved clip(cr);
    edge(cr);
    clipToPath(cr);
    // The diagonals start far to the left so that they also cross the left part of the cloth. They
    // are gathered into one path and stroked once, so the see-through lines do not darken where
    // they cross.
    for (double d = -120; d < 260; d += 22) {
      cairo_move_to(cr, d, 0);
      cairo_line_to(cr, d + 120, 120);
      cairo_move_to(cr, d + 120, 0);
      cairo_line_to(cr, d, 120);
    }
    stroke(cr, 2, withAlpha(palette::sky, 0.45));
  }
  for (auto [x, y, s] : {std::tuple{40.0, 44.0, 12.0}, {96.0, 70.0, 10.0}, {66.0, 88.0, 8.0}}) {
    cairo_new_path(cr);
    // The drop has its point s above the centre and its round end 0.7 s below. For the first one,
    // with s 12 at y 44, that is from 32 to 52.4.
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x + s * 0.8, y, x + s * 0.6, y + s * 0.7, x, y + s * 0.7);
    cairo_curve_to(cr, x - s * 0.6, y + s * 0.7, x - s * 0.8, y, x, y - s);
    cairo_close_path(cr);
    sticker(cr, lighter(palette::sky, 0.2), 2.5);
  }
}

void paintWipesBox(cairo_t* cr) {
  const Rgba box = palette::mint;
  groundShadow(cr, 75, 124, 70, 7);
  roundedRect(cr, 8, 34, 134, 90, 18);
  sticker(cr, box, kLine);
  // Lid band and the slot with a wipe peeping out.
  roundedRect(cr, 8, 34, 134, 30, 14);
  sticker(cr, lighter(box, 0.35), kLine);
  ellipse(cr, 75, 46, 34, 7);
  fillFlat(cr, darker(box, 0.35));
  stroke(cr, kLineThin);
  // The cloth is painted over the slot and its lower edge dips to y 49. The slot reaches down to
  // 53, so a dark strip stays visible in front and the wipe seems to come out of it.
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 46);
  cairo_curve_to(cr, 48, 22, 62, 8, 74, 14);
  cairo_curve_to(cr, 84, 4, 104, 16, 100, 46);
  cairo_curve_to(cr, 90, 50, 60, 50, 50, 46);
  cairo_close_path(cr);
  sticker(cr, palette::white, kLine);
  cairo_move_to(cr, 66, 20);
  cairo_curve_to(cr, 70, 30, 70, 38, 68, 44);
  stroke(cr, 2.5, withAlpha(palette::sky, 0.7));
  // A happy drop on the front.
  circle(cr, 75, 94, 20);
  sticker(cr, palette::white, kLineThin);
  drawFruit(cr, Fruit::Milk, 75, 94, 30, 2.5);
  heart(cr, 30, 96, 16);
  sticker(cr, palette::pink, 2.5);
  heart(cr, 120, 96, 16);
  sticker(cr, palette::pink, 2.5);
  shine(cr, 18, 70, 18, 110, 0, 4, 0.6);
}

}  // namespace

CONTENT_FAMILY(kitchen_food) {
  // Closed jars on the pantry shelf: papirica 0-3 and papilla 0-2.
  for (int j = 0; j < kPapiricas; ++j) {
    // The loop variable is captured by value, so each painter keeps its own number after the loop
    // has moved on.
    addPicture(jobs, "papirica" + std::to_string(j) + ".png", kJar.w, kJar.h,
               [j](cairo_t* cr) { paintClosedJar(cr, 0, j); });
  }
  for (int j = 0; j < kPapillas; ++j) {
    addPicture(jobs, "papilla" + std::to_string(j) + ".png", kJar.w, kJar.h,
               [j](cairo_t* cr) { paintClosedJar(cr, 1, j); });
  }
  // The open jar: every layer has the jar's size and is drawn at the jar's centre.
  addPicture(jobs, "papiricaSinFood.png", kJar.w, kJar.h, paintOpenEmptyJar);
  addPicture(jobs, "papillaSinFoodCrema.png", kJar.w, kJar.h, paintPotEmpty);
  for (int j = 0; j < kPapiricas; ++j) {
    const std::string n = "papirica" + std::to_string(j);
    addPicture(jobs, n + "Pt1.png", kJar.w, kJar.h, [j](cairo_t* cr) { paintJarBack(cr, j); });
    // The far rim does not depend on the flavour, so the same picture is written under each jar's
    // name.
    addPicture(jobs, n + "Pt2.png", kJar.w, kJar.h, paintJarInnerRim);
    addPicture(jobs, n + "Pt3.png", kJar.w, kJar.h, [j](cairo_t* cr) { paintJarFront(cr, j); });
    // The four stages must match the size of kJarFoodLevels, which is read without a check.
    for (int s = 0; s < 4; ++s) {
      addPicture(jobs, n + "Food" + std::to_string(s) + ".png", kJar.w, kJar.h,
                 [j, s](cairo_t* cr) { paintJarFood(cr, j, s); });
    }
  }
  for (int j = 0; j < kPapillas; ++j) {
    const std::string n = "papilla" + std::to_string(j);
    // The base already includes the rim, the opening and the label, so a pot needs only a food
    // layer on top, not the split into back and front that the glass jar has.
    addPicture(jobs, n + "Base.png", kJar.w, kJar.h, [j](cairo_t* cr) { paintPotBase(cr, j); });
    for (int s = 0; s < 4; ++s) {
      addPicture(jobs, n + "Food" + std::to_string(s) + ".png", kJar.w, kJar.h,
                 [j, s](cairo_t* cr) { paintPotFood(cr, j, s); });
    }
  }

  // The baby spoon (also on the pantry shelf), its tip marker (it only serves its size), the
  // spoonfuls it carries and the bites that fly into the mouth.
  addPicture(jobs, "cucharaPapilla.png", kSpoon.w, kSpoon.h, paintBabySpoon);
  addPicture(jobs, "cucharaAlacena.png", kSpoon.w, kSpoon.h, paintBabySpoon);
  addPicture(jobs, "contactCucharaPapilla.png", kSpoonMarker.w, kSpoonMarker.h, [](cairo_t*) {});
  for (int kind = 0; kind < 2; ++kind) {
    const int jars = kind == 0 ? kPapiricas : kPapillas;
    for (int j = 0; j < jars; ++j) {
      // Kind and number together keep the names apart, as both kinds count from 0. Kind 1 with jar
      // 2 gives cucharaPapilla1_2.png for the spoonful and _Papilla1_2.png for the bite.
      const std::string id = std::to_string(kind) + "_" + std::to_string(j);
      addPicture(jobs, "cucharaPapilla" + id + ".png", kSpoon.w, kSpoon.h,
                 [kind, j](cairo_t* cr) { paintSpoonFood(cr, babyFoodFlavour(kind, j)); });
      addPicture(jobs, "_Papilla" + id + ".png", kBite.w, kBite.h,
                 [kind, j](cairo_t* cr) { paintBite(cr, babyFoodFlavour(kind, j)); });
    }
  }

  // Glaze stains in three stages per glaze, and the wet wipe.
  for (int g = 0; g < kCupcakeGlazes; ++g) {
    // The count of stages goes with the last-stage values in paintStains, which end at 2; a fourth
    // stage would be an empty picture.
    for (int s = 0; s < 3; ++s) {
      addPicture(jobs, "manchasLustre" + std::to_string(g) + "_" + std::to_string(s) + ".png",
                 kStains.w, kStains.h, [g, s](cairo_t* cr) { paintStains(cr, g, s); });
    }
  }
  addPicture(jobs, "toallitaHumeda.png", kWipe.w, kWipe.h, paintWipe);
  addPicture(jobs, "cajaToallitasHumedas.png", kWipesBox.w, kWipesBox.h, paintWipesBox);
}

}  // namespace content::kitchen
