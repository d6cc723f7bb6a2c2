// kitchen_room.cpp: the kitchen itself: wall and floor, high chair, table, pantry, fridge, the
// shelf panel's pictures and the pet's kitchen mouths.
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kitchen_art.hpp"
#include "kitchen_kit.hpp"
#include "kitchen_layout.hpp"

namespace content::kitchen {

namespace {

// These colours are shared between pictures that have to match: kWood covers the table legs, the
// pantry and its shelf panel, kFridgeColour the fridge and its panel, and kChairColour both halves
// of the high chair. A change here therefore recolours the whole set together.
const Rgba kWall = hex(0xfff1d2);
const Rgba kWainscot = hex(0xbfead6);
const Rgba kChairColour = hex(0xff9fbd);
const Rgba kCushion = palette::yellow;
const Rgba kWood = hex(0xf2c38f);
const Rgba kWoodInside = hex(0xc98e5e);
const Rgba kFridgeColour = hex(0xbfe6ff);

// --- Background ------------------------------------------------------------------------------

// Stretched to any window, so it holds only stripes and bands that stretch well.
void paintBackground(cairo_t* cr) {
  // The bands are measured up from the bottom edge: the rail at 300, the baseboard at 150 and the
  // floor at 136. A different screen height changes only the wall, while the lower part keeps its
  // proportions.
  const double w = kScreenW, h = kScreenH;
  const double rail = h - 300, baseboard = h - 150, floor = h - 136;
  cairo_rectangle(cr, 0, 0, w, rail);
  fillSoft(cr, kWall, 0, rail);
  cairo_new_path(cr);
  // The stripes repeat every 64 pixels. Each is 24 wide with 20 pixels of wall on both sides, so
  // the gap between neighbours is 40.
  for (double x = 0; x < w; x += 64) {
    cairo_rectangle(cr, x + 20, 0, 24, rail);
    fillFlat(cr, withAlpha(palette::peach, 0.16));
    // The fill leaves its path in place, so it is dropped here. Otherwise the next stripe would be
    // added to this one and the translucent peach would be painted over it twice.
    cairo_new_path(cr);
  }
  // Bunting along the top.
  const Rgba flags[] = {palette::pink, palette::yellow, palette::mint, palette::lilac,
                        palette::sky};
  // The string makes three full waves across the width, swinging 10 pixels round y = 18, so it
  // stays between 8 and 28. It is sampled at the same 76 pixel spacing that the flags use.
  cairo_move_to(cr, 0, 18);
  for (double x = 0; x <= w; x += 76)
    cairo_line_to(cr, x, 18 + 10 * std::sin(x / w * M_PI * 6));
  stroke(cr, 3);
  int i = 0;
  for (double x = 10; x + 50 < w; x += 76, ++i) {
    // The flag hangs from the height of the wave under its own middle, x + 25. This repeats the
    // string's formula, so the two must change together or the flags come loose from the string.
    double y = 18 + 10 * std::sin((x + 25) / w * M_PI * 6);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 4, y);
    cairo_line_to(cr, x + 46, y);
    cairo_line_to(cr, x + 25, y + 40);
    cairo_close_path(cr);
    sticker(cr, flags[i % 5], 3);
  }
  // Wainscot with beadboard, the rail over it and the baseboard under it.
  cairo_rectangle(cr, 0, rail, w, baseboard - rail);
  fillSoft(cr, kWainscot, rail, baseboard);
  cairo_new_path(cr);
  for (double x = 12; x < w; x += 28) {
    // The grooves start 16 below the rail line, clear of the rail moulding, which is painted
    // afterwards and reaches 10 below that line.
    cairo_move_to(cr, x, rail + 16);
    cairo_line_to(cr, x, baseboard);
    stroke(cr, 2.5, withAlpha(darker(kWainscot, 0.25), 0.6));
  }
  // Starting 10 pixels outside the picture and running 20 wider puts the outline's short ends
  // beyond the edges, so the moulding seems to continue past the window. The baseboard does the
  // same.
  cairo_rectangle(cr, -10, rail - 8, w + 20, 18);
  sticker(cr, palette::white, kLineThin);
  cairo_rectangle(cr, -10, baseboard, w + 20, floor - baseboard);
  sticker(cr, palette::white, kLineThin);
  // A chequered floor, its rows deeper towards the front.
  double y = floor;
  // The depths add up to 136, exactly the distance from the floor line to the bottom edge.
  // Changing one row means changing another, or moving the floor line with it.
  const double rows[] = {30, 34, 38, 34};
  int row = 0;
  for (double rh : rows) {
    // Testing the column's left edge lets the last tile run over the right side, so no strip is
    // left bare when the width is not a multiple of 76.
    for (int col = 0; col * 76.0 < w; ++col) {
      cairo_rectangle(cr, col * 76.0, y, 76, rh);
      fillFlat(cr, (col + row) % 2 == 0 ? hex(0xffe3c8) : hex(0xfff6ea));
      cairo_new_path(cr);
    }
    y += rh;
    ++row;
  }
  // This shade goes over the finished tiles. Its brown fades from 0.18 to nothing at 0.3 of the
  // floor's depth, about 41 of the 136 pixels, which grounds the baseboard.
  cairo_rectangle(cr, 0, floor, w, h - floor);
  {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, floor, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.4, 0.25, 0.2, 0.18);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 0.4, 0.25, 0.2, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// --- High chair --------------------------------------------------------------------------------

void paintChairBack(cairo_t* cr) {
  // Back legs, splayed, then the seat and the backrest with its cushion.
  for (auto [x0, x1] : {std::pair{96.0, 46.0}, {324.0, 374.0}}) {
    // A leg is stroked twice along the same line: 26 wide for the outline, then 14 wide in colour,
    // leaving a 6 pixel rim on each side. The two legs mirror each other round x = 210, the
    // chair's middle: 96 + 324 and 46 + 374 both make 420.
    cairo_move_to(cr, x0, 372);
    cairo_line_to(cr, x1, 552);
    stroke(cr, 26);
    cairo_move_to(cr, x0, 372);
    cairo_line_to(cr, x1, 552);
    stroke(cr, 14, darker(kChairColour, 0.12));
  }
  roundedRect(cr, 70, 20, 280, 330, 90);
  sticker(cr, kChairColour, kLineBig);
  roundedRect(cr, 96, 46, 228, 290, 70);
  sticker(cr, kCushion, kLine);
  for (auto [x, y] : {std::pair{140.0, 110.0}, {280.0, 110.0}, {210.0, 80.0}}) {
    heart(cr, x, y, 26);
    fillFlat(cr, withAlpha(palette::white, 0.7));
    cairo_new_path(cr);
  }
  // The seat comes after the legs and the backrest, so that it hides the leg tops at y = 372 and
  // the lower edge of the cushioned back.
  roundedRect(cr, 44, 330, 332, 46, 20);
  sticker(cr, kChairColour, kLineBig);
  gloss(cr, 130, 44, 40, 10, 0.5);
}

// Works from back to front: legs, foot bars, panel, tray. The panel covers the leg tops at y = 380
// and the tray covers what lies behind it, so the order cannot be changed freely.
void paintChairFront(cairo_t* cr) {
  // Front legs with their foot bars.
  for (auto [x0, x1] : {std::pair{120.0, 24.0}, {300.0, 396.0}}) {
    cairo_move_to(cr, x0, 380);
    cairo_line_to(cr, x1, 554);
    stroke(cr, 30);
    cairo_move_to(cr, x0, 380);
    cairo_line_to(cr, x1, 554);
    stroke(cr, 18, kChairColour);
  }
  for (auto [y, inset] : {std::pair{470.0, 70.0}, {528.0, 40.0}}) {
    // The insets follow the splayed legs. At y = 470 the left leg's centre line is at 120 - 96 *
    // 90 / 174, about 70, and at y = 528 it is about 38, so each bar ends close to the middle of
    // the legs. Moving the legs means working out new insets.
    roundedRect(cr, inset, y - 8, kChair.w - inset * 2, 16, 8);
    sticker(cr, darker(kChairColour, 0.05), kLine);
  }
  // The front panel in front of the pet's legs.
  roundedRect(cr, 78, 330, 264, 92, 30);
  sticker(cr, lighter(kChairColour, 0.2), kLineBig);
  heart(cr, 210, 380, 36);
  sticker(cr, palette::rose, kLine);
  // The tray: its top surface seen from a little above, then its front face.
  cairo_new_path(cr);
  // The top surface is 360 wide at the back and 388 at the front, with rounded sides bulging past
  // both. The widening is what makes it look seen from above.
  cairo_move_to(cr, 40, kTrayTop);
  cairo_line_to(cr, 400, kTrayTop);
  cairo_curve_to(cr, 420, kTrayTop, 420, kTrayFront, 404, kTrayFront);
  cairo_line_to(cr, 16, kTrayFront);
  cairo_curve_to(cr, 0, kTrayFront, 18, kTrayTop, 40, kTrayTop);
  cairo_close_path(cr);
  sticker(cr, palette::white, kLineBig);
  // The front face starts 2 pixels above kTrayFront and ends 2 below kTrayBottom. The overlap
  // hides the seam with the white top.
  roundedRect(cr, 10, kTrayFront - 2, 400, kTrayBottom - kTrayFront + 4, 10);
  sticker(cr, kChairColour, kLineBig);
  cairo_move_to(cr, 56, kTrayTop + 8);
  cairo_line_to(cr, 380, kTrayTop + 8);
  stroke(cr, 3, withAlpha(palette::pink, 0.5));
  shine(cr, 30, kTrayFront + 6, 140, kTrayFront + 6, 0, 3.5, 0.6);
}

// A chair painter moved right by the air its picture keeps on each side.
Painter withChairAir(void (*paint)(cairo_t*)) {
  // The function pointer is copied into the lambda, so the painter stays usable after this
  // function has returned. The shift happens before painting, which lets the chair painters keep
  // coordinates that start at the chair itself and not at its wider picture.
  return [paint](cairo_t* cr) {
    cairo_translate(cr, kChairAir, 0);
    paint(cr);
  };
}

// --- Table -------------------------------------------------------------------------------------

void tableTopPath(cairo_t* cr) {
  // A trapezium inset 44 pixels at the back and 4 at the front. The check pattern in paintTable
  // computes its slanted columns from these same numbers, so both must be changed together.
  cairo_new_path(cr);
  cairo_move_to(cr, 44, 4);
  cairo_line_to(cr, kTable.w - 44, 4);
  cairo_line_to(cr, kTable.w - 4, kTableTopFront);
  cairo_line_to(cr, 4, kTableTopFront);
  cairo_close_path(cr);
}

// Traces the cloth's hanging front: along the table edge, down the right side, then back to the
// left in 16 scallops, closing up the left side. Each curve starts where the one before ended, 10
// above kTableDrape. With control points 6 below it, the lowest point is 0.25 * -10 + 0.75 * 6 = 2
// pixels below kTableDrape.
void drapePath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 4, kTableTopFront);
  cairo_line_to(cr, kTable.w - 4, kTableTopFront);
  cairo_line_to(cr, kTable.w - 4, kTableDrape - 10);
  const int scallops = 16;
  const double step = (kTable.w - 8) / scallops;
  for (int i = scallops - 1; i >= 0; --i) {
    double x = 4 + i * step;
    cairo_curve_to(cr, x + step * 0.8, kTableDrape + 6, x + step * 0.2, kTableDrape + 6, x,
                   kTableDrape - 10);
  }
  cairo_close_path(cr);
}

// Paints the legs first so that the cloth hides their tops, then the cloth's top, then the drape
// over the front edge. Both cloth parts follow the same steps: white fill, checks inside a clip,
// outline last.
void paintTable(cairo_t* cr) {
  const Rgba check = hex(0xff9fb8);
  // Legs under the cloth.
  for (auto [x, top, colour] : {std::tuple{96.0, 150.0, darker(kWood, 0.25)},
                                {kTable.w - 96.0, 150.0, darker(kWood, 0.25)},
                                {36.0, 160.0, kWood},
                                {kTable.w - 36.0, 160.0, kWood}}) {
    // The back pair is darker, closer to the middle and painted before the front pair, which gives
    // the table its depth. The legs stop 3 pixels above the picture's bottom edge to leave room
    // for their outline.
    roundedRect(cr, x - 14, top, 28, kTable.h - top - 3, 10);
    sticker(cr, colour, kLine);
  }
  // The cloth's top in perspective, checked, and its scalloped drape.
  tableTopPath(cr);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  {
    // The clip lasts only until this block ends. The path is built again inside it because the
    // earlier one has already been dropped after the white fill.
    Saved saved(cr);
    tableTopPath(cr);
    clipToPath(cr);
    const int cols = 16;
    // The row edges lie 18, 22, 26 and then 30 pixels apart, growing towards the viewer for
    // perspective. The last edge goes 2 pixels past the front of the cloth, and the clip trims it,
    // so no white gap shows there.
    const double rows[] = {4, 22, 44, 70, 100, kTableTopFront + 2};
    for (int r = 0; r + 1 < 6; ++r) {
      for (int c = 0; c < cols; ++c) {
        // Odd squares are skipped and stay white from the fill below.
        if ((r + c) % 2) continue;
        auto xAt = [&](double y, int k) {
          // t runs from 0 at the back edge to 1 at the front, and the sides move out by 40 pixels
          // over that distance, matching tableTopPath. Column edge 8 of 16 is at the table's
          // middle for any y, while the others fan out from it.
          double t = (y - 4) / (kTableTopFront - 4);
          double left = 44 - 40 * t, right = kTable.w - 44 + 40 * t;
          return left + (right - left) * k / cols;
        };
        cairo_new_path(cr);
        cairo_move_to(cr, xAt(rows[r], c), rows[r]);
        cairo_line_to(cr, xAt(rows[r], c + 1), rows[r]);
        cairo_line_to(cr, xAt(rows[r + 1], c + 1), rows[r + 1]);
        cairo_line_to(cr, xAt(rows[r + 1], c), rows[r + 1]);
        cairo_close_path(cr);
        fillFlat(cr, withAlpha(check, 0.55));
        cairo_new_path(cr);
      }
    }
  }
  // The outline waits until the clip is gone. Inside the clip its outer half would be cut away,
  // and drawn earlier it would be tinted by the checks.
  tableTopPath(cr);
  stroke(cr, kLineBig);
  drapePath(cr);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  {
    Saved saved(cr);
    drapePath(cr);
    clipToPath(cr);
    for (int c = 0; c < 16; c += 2) {
      // The stripes continue the checks over the edge: the front row of the top, r = 4, paints the
      // even columns, and at the front its columns have this same left edge of 4 and total width
      // of kTable.w - 8. The clip shapes their lower ends to the scallops.
      cairo_rectangle(cr, 4 + c * (kTable.w - 8) / 16, kTableTopFront, (kTable.w - 8) / 16, 80);
      fillFlat(cr, withAlpha(check, 0.55));
      cairo_new_path(cr);
    }
    // A second tint across the first 20 pixels darkens the fold where the cloth turns downwards.
    cairo_rectangle(cr, 0, kTableTopFront, kTable.w, 20);
    fillFlat(cr, withAlpha(check, 0.35));
    cairo_new_path(cr);
  }
  drapePath(cr);
  stroke(cr, kLineBig);
}

// --- Pantry ------------------------------------------------------------------------------------

void pantryOutline(cairo_t* cr) {
  roundedRect(cr, 3, 3, kPantry.w - 6, kPantry.h - 6, 16);
}

// Fills the whole cabinet with the inside wood. paintPantryFront leaves the open compartments
// unpainted, so this is what shows through them when the two equally sized pictures are stacked.
void paintPantryBack(cairo_t* cr) {
  pantryOutline(cr);
  fillSoft(cr, kWoodInside, 0, kPantry.h);
  cairo_new_path(cr);
  // This save lasts to the end of the function, so the planks and shades below are all kept within
  // the rounded outline.
  Saved saved(cr);
  pantryOutline(cr);
  clipToPath(cr);
  for (double x = 40; x < kPantry.w; x += 40) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, kPantry.h);
    stroke(cr, 2.5, withAlpha(darker(kWoodInside, 0.3), 0.6));
  }
  // Shade under each board so that the compartments look deep.
  for (double y : {kPantryOpenTop, kPantryMiddleShelf + kPantryBoard}) {
    // The shade starts at the underside of the board above and fades out over 36 pixels. The
    // gradient uses picture coordinates, so its two ends have to move with y.
    cairo_rectangle(cr, 0, y, kPantry.w, 36);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 36);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.1, 0.05, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0.05, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// Builds the cabinet in layers: walls and divider, crown and doors, then the boards. Later parts
// cover the raw ends of earlier ones, for instance the boards crossing the divider.
void paintPantryFront(cairo_t* cr) {
  const double w = kPantry.w, side = kPantrySide;
  const double column = kPantryColumn;
  // Side walls and the middle divider of the open part.
  for (double x : {0.0, w - side}) {
    roundedRect(cr, x + 2, 20, side, kPantry.h - 22, 6);
    sticker(cr, kWood, kLine);
  }
  // The divider is 16 wide, centred on kPantryColumn, and reaches 4 pixels beyond the opening at
  // both ends so that the boards painted later cover its ends.
  roundedRect(cr, column - 8, kPantryOpenTop - 4, 16, kPantryFloor - kPantryOpenTop + 8, 4);
  sticker(cr, kWood, kLine);
  // Crown, the closed upper doors with round windows, the divider board.
  roundedRect(cr, 2, 2, w - 4, kPantryCrown + 4, 12);
  sticker(cr, darker(kWood, 0.08), kLineBig);
  for (int d = 0; d < 2; ++d) {
    // The doors meet at the divider. For d = 0 the door runs from side + 2 to column; for d = 1
    // the left edge works out as side + 2 + column - side - 2, which is column, and the right edge
    // is w - side - 2.
    const double x0 = side + 2 + d * (column - side - 2), x1 = d == 0 ? column : w - side - 2;
    roundedRect(cr, x0, kPantryCrown + 4, x1 - x0, kPantryDoorsBottom - kPantryCrown - 4, 12);
    sticker(cr, hex(0xffe6c4), kLine);
    roundedRect(cr, x0 + 12, kPantryCrown + 18, x1 - x0 - 24,
                kPantryDoorsBottom - kPantryCrown - 32, 10);
    stroke(cr, 3, withAlpha(darker(kWood, 0.2), 0.8));
    const double cx = (x0 + x1) / 2, cy = kPantryCrown + 80;
    circle(cr, cx, cy, 38);
    sticker(cr, hex(0xfff8ee), kLine);
    // Jars seen through the window.
    {
      // The clip's radius is 3 less than the window's, which keeps the jars off the frame. The
      // inner save undoes the move and the 0.3 scale after each jar; without it the second jar
      // would be placed and shrunk relative to the first.
      Saved saved(cr);
      circle(cr, cx, cy, 35);
      clipToPath(cr);
      for (int k = 0; k < 2; ++k) {
        Saved jar(cr);
        cairo_translate(cr, cx - 34 + k * 34, cy - 22);
        cairo_scale(cr, 0.3, 0.3);
        paintClosedJar(cr, k, k == 0 ? d * 2 : d);
      }
    }
    // The frame is stroked again because the jars were painted after it and may touch the inner
    // half of its line.
    circle(cr, cx, cy, 38);
    stroke(cr, kLine);
    gloss(cr, cx - 14, cy - 18, 12, 6, 0.6);
    // The heart knobs sit 18 pixels from the edge where the doors meet, one on either side of it.
    heart(cr, d == 0 ? x1 - 18 : x0 + 18, kPantryDoorsBottom - 44, 18);
    sticker(cr, palette::rose, kLineThin);
  }
  roundedRect(cr, 2, kPantryDoorsBottom, w - 4, kPantryOpenTop - kPantryDoorsBottom, 6);
  sticker(cr, kWood, kLineBig);
  // The middle shelf and the bottom board, each with a paper trim.
  for (auto [y, h] : {std::pair{kPantryMiddleShelf, kPantryBoard},
                      {kPantryFloor, kPantry.h - 4 - kPantryFloor}}) {
    // The bottom board's height is worked out so that it ends 4 pixels above the picture's lower
    // edge, whatever kPantryFloor is.
    roundedRect(cr, side - 2, y, w - 2 * side + 4, h, 4);
    sticker(cr, kWood, kLine);
    cairo_new_path(cr);
    const double top = y + 2, x0 = side + 4, x1 = w - side - 4;
    cairo_move_to(cr, x0, top);
    // Twelve equal scallops share their end points, so the trim has no gaps. Control points 10
    // below the line make the curve dip 7.5 pixels, three quarters of that. Closing the path draws
    // the straight upper edge.
    const int n = 12;
    for (int i = 0; i < n; ++i) {
      double a = x0 + (x1 - x0) * i / n, b = x0 + (x1 - x0) * (i + 1) / n;
      cairo_curve_to(cr, a, top + 10, b, top + 10, b, top);
    }
    cairo_close_path(cr);
    sticker(cr, palette::pink, 2.5);
  }
  gloss(cr, 60, 12, 40, 5, 0.5);
}

// The knob is on the left and the hinges are on the right, so the door reads as opening from its
// left side. A game that swings it should turn it round the right edge.
void paintPantryDoor(cairo_t* cr) {
  const Size d = kPantryDoor;
  roundedRect(cr, 4, 4, d.w - 8, d.h - 8, 14);
  sticker(cr, hex(0xffe6c4), kLine);
  roundedRect(cr, 18, 18, d.w - 36, d.h - 36, 10);
  stroke(cr, 3, withAlpha(darker(kWood, 0.2), 0.8));
  // Milk lives behind this door.
  circle(cr, d.w / 2.0, 96, 40);
  sticker(cr, palette::white, kLineThin);
  {
    // The save confines the shift and the 0.36 scale to the bottle, so the emblem, knob and hinges
    // after it are still placed in door pixels.
    Saved saved(cr);
    cairo_translate(cr, d.w / 2.0 - 16, 62);
    cairo_scale(cr, 0.36, 0.36);
    paintFullBottle(cr);
  }
  drawFruit(cr, Fruit::Milk, d.w / 2.0 + 22, 118, 24, 2.5);
  circle(cr, 26, d.h / 2.0 + 30, 9);
  sticker(cr, palette::rose, kLineThin);
  for (double y : {30.0, d.h - 30.0}) {
    roundedRect(cr, d.w - 12, y - 12, 8, 24, 3);
    sticker(cr, palette::grey, 2.5);
  }
  gloss(cr, 50, 24, 26, 5, 0.5);
}

// --- Fridge --------------------------------------------------------------------------------------

void paintFridge(cairo_t* cr) {
  const Size f = kFridge;
  roundedRect(cr, 6, 6, f.w - 12, f.h - 12, 40);
  sticker(cr, kFridgeColour, kLineBig);
  cairo_move_to(cr, 8, 200);
  cairo_line_to(cr, f.w - 8, 200);
  stroke(cr, kLine);
  cairo_move_to(cr, 20, 206);
  cairo_line_to(cr, f.w - 20, 206);
  stroke(cr, 3, withAlpha(palette::white, 0.7));
  for (auto [y0, y1] : {std::pair{110.0, 176.0}, {230.0, 380.0}}) {
    // One handle for each part of the fridge, the upper ending above the dividing line at y = 200
    // and the lower starting beneath it.
    roundedRect(cr, 24, y0, 18, y1 - y0, 9);
    sticker(cr, palette::white, kLine);
  }
  shine(cr, 260, 40, 262, 170, -3, 6, 0.6);
  shine(cr, 262, 230, 262, 420, -3, 6, 0.6);
  // Magnets and a picture drawn by a child.
  heart(cr, 110, 84, 34);
  sticker(cr, palette::rose, kLine);
  star(cr, 200, 120, 22, 10, 5);
  sticker(cr, palette::yellow, kLine);
  drawFruit(cr, Fruit::Apple, 216, 60, 34, kLineThin);
  {
    // The drawing has its own origin at the paper's centre, so paper, sun, house, grass and magnet
    // tilt together. The angle of -0.08 radians is about 4.6 degrees anticlockwise, since y points
    // down here.
    Saved saved(cr);
    cairo_translate(cr, 160, 320);
    cairo_rotate(cr, -0.08);
    roundedRect(cr, -70, -60, 140, 120, 4);
    sticker(cr, palette::white, kLineThin);
    circle(cr, -38, -28, 16);
    stickerFlat(cr, palette::yellow, 2.5);
    for (int r = 0; r < 8; ++r) {
      // Eight rays, 45 degrees apart, run from 21 to 28 pixels from the sun's centre. The sun's
      // radius is 16, so a small gap is left around it.
      double a = r * M_PI / 4;
      cairo_move_to(cr, -38 + std::cos(a) * 21, -28 + std::sin(a) * 21);
      cairo_line_to(cr, -38 + std::cos(a) * 28, -28 + std::sin(a) * 28);
      stroke(cr, 2.5, palette::orange);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 40);
    cairo_line_to(cr, 2, 4);
    cairo_line_to(cr, 26, -18);
    cairo_line_to(cr, 50, 4);
    cairo_line_to(cr, 50, 40);
    cairo_close_path(cr);
    stickerFlat(cr, palette::pink, 2.5);
    cairo_move_to(cr, -64, 48);
    cairo_curve_to(cr, -30, 40, 30, 52, 64, 44);
    stroke(cr, 3, palette::green);
    circle(cr, 0, -62, 8);
    sticker(cr, palette::blue, kLineThin);
  }
  circle(cr, 230, 470, 16);
  sticker(cr, palette::lilac, kLineThin);
  drawFruit(cr, Fruit::Orange, 100, 470, 34, kLineThin);
}

// --- Shelf panel -------------------------------------------------------------------------------

double boardTop(int board) {
  // kBoards holds heights measured upwards from the panel's centre, while the painters need y
  // measured down from its top. A value of 0 gives mid-height and a positive one lies above it.
  // The measuring pictures place food from the same kBoards, so moving a board there keeps art and
  // objects together.
  return kShelf.h / 2.0 - kBoards[board];
}

// Four translucent layers, each lying within the one before, imitate a blurred shadow. The rim
// gets one layer of 0.09, while the middle gets four, adding up to 1 - 0.91^4, about 0.31.
void paintShelfShadow(cairo_t* cr) {
  for (int i = 0; i < 4; ++i) {
    roundedRect(cr, 8 + i * 2, 10 + i * 2, kShelf.w - 8 - i * 3, kShelf.h - 10 - i * 3, 40);
    fillFlat(cr, withAlpha(palette::shadow, 0.09));
    cairo_new_path(cr);
  }
}

// Paints the casing, then the clipped interior, then the food that belongs to the picture, and
// finally the interior's outline again, since shelves and light have covered the inner half of its
// first stroke.
void paintFridgeShelf(cairo_t* cr) {
  const Size s = kShelf;
  roundedRect(cr, 6, 4, s.w - 14, s.h - 12, 40);
  sticker(cr, kFridgeColour, kLineBig);
  roundedRect(cr, 44, 34, s.w - 90, s.h - 64, 24);
  fillSoft(cr, hex(0xf4fbff), 34, s.h - 30);
  stroke(cr, kLine);
  {
    Saved saved(cr);
    roundedRect(cr, 44, 34, s.w - 90, s.h - 64, 24);
    clipToPath(cr);
    // The light at the top.
    cairo_pattern_t* p = cairo_pattern_create_radial(s.w / 2.0, 34, 0, s.w / 2.0, 34, 420);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.85, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Glass shelves.
    for (int b = 0; b < 2; ++b) {
      // Only boards 0 and 1 are glass. The lowest board is the solid fridge floor painted after
      // this loop.
      double y = boardTop(b);
      cairo_rectangle(cr, 40, y, s.w - 80, kBoardThickness);
      fillFlat(cr, withAlpha(palette::sky, 0.45));
      stroke(cr, kLineThin);
      cairo_move_to(cr, 50, y + 4);
      cairo_line_to(cr, s.w - 50, y + 4);
      stroke(cr, 3, withAlpha(palette::white, 0.9));
    }
    // The height is deliberately more than what is left below the board; the clip cuts the floor
    // off at the rounded interior.
    cairo_rectangle(cr, 40, boardTop(2), s.w - 80, s.h);
    fillSoft(cr, hex(0xe3f3ff), boardTop(2), s.h);
    stroke(cr, kLineThin);
  }
  // Eggs and cheese at the ends of the middle shelf, clear of the cartons and cupcakes.
  {
    // The eggs are centred 380 left of the panel's middle and the cheese 380 right of it. Both
    // take their height from board 1, so they follow it if it moves.
    const double y = boardTop(1), x = s.w / 2.0 - 380;
    for (int e = 0; e < 3; ++e) {
      ellipse(cr, x - 26 + e * 26, y - 30, 13, 17);
      sticker(cr, hex(0xfff3e0), kLineThin);
    }
    cairo_new_path(cr);
    // The egg tray is painted after the eggs. They reach from y - 47 to y - 13 and the tray starts
    // at y - 26, so their lower parts disappear into it.
    cairo_move_to(cr, x - 48, y - 26);
    cairo_line_to(cr, x + 48, y - 26);
    cairo_line_to(cr, x + 40, y - 1);
    cairo_line_to(cr, x - 40, y - 1);
    cairo_close_path(cr);
    sticker(cr, hex(0xd9c7ae), kLineThin);
    const double cx = s.w / 2.0 + 380;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 44, y - 2);
    cairo_line_to(cr, cx + 44, y - 2);
    cairo_line_to(cr, cx + 44, y - 34);
    cairo_line_to(cr, cx - 44, y - 12);
    cairo_close_path(cr);
    sticker(cr, palette::yellow, kLineThin);
    for (auto [hx, hy, hr] :
         {std::tuple{cx - 14, y - 12.0, 5.0}, {cx + 20, y - 20.0, 6.0}, {cx + 30, y - 8.0, 3.5}}) {
      circle(cr, hx, hy, hr);
      fillFlat(cr, darker(palette::yellow, 0.18));
      cairo_new_path(cr);
    }
  }
  roundedRect(cr, 30, s.h / 2.0 - 60, 8, 120, 4);
  fillFlat(cr, withAlpha(palette::white, 0.7));
  cairo_new_path(cr);
  roundedRect(cr, 44, 34, s.w - 90, s.h - 64, 24);
  stroke(cr, kLine);
}

// The pantry's counterpart to the fridge panel, with three wooden boards. Planks and shades are
// clipped to the interior, but the boards come after the clip has ended because they are wider
// than the interior.
void paintPantryShelf(cairo_t* cr) {
  const Size s = kShelf;
  roundedRect(cr, 6, 4, s.w - 14, s.h - 12, 30);
  sticker(cr, kWood, kLineBig);
  roundedRect(cr, 40, 34, s.w - 82, s.h - 60, 16);
  fillSoft(cr, lighter(kWoodInside, 0.15), 34, s.h);
  cairo_new_path(cr);
  {
    Saved saved(cr);
    roundedRect(cr, 40, 34, s.w - 82, s.h - 60, 16);
    clipToPath(cr);
    for (double x = 80; x < s.w; x += 80) {
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x, s.h);
      stroke(cr, 3, withAlpha(darker(kWoodInside, 0.3), 0.5));
    }
    for (int b = 0; b < 3; ++b) {
      double y = boardTop(b);
      cairo_rectangle(cr, 0, y + kBoardThickness, s.w, 40);
      // The gradient is measured from the board's top while the rectangle starts at its underside,
      // so the shade has already lost part of its 0.35 where it first shows. The board is painted
      // over the strip above it later.
      cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 54);
      cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.1, 0.05, 0.35);
      cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0.05, 0);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
    cairo_rectangle(cr, 0, 34, s.w, 40);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 34, 0, 74);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.1, 0.05, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0.05, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  roundedRect(cr, 40, 34, s.w - 82, s.h - 60, 16);
  stroke(cr, kLine);
  for (int b = 0; b < 3; ++b) {
    const double y = boardTop(b);
    // Boards run from 30 to s.w - 32 and the interior from 40 to s.w - 42, so they overlap the
    // frame by 10 pixels at both ends and look fixed into it.
    roundedRect(cr, 30, y, s.w - 62, kBoardThickness, 5);
    sticker(cr, kWood, kLine);
    cairo_new_path(cr);
    const double x0 = 40, x1 = s.w - 42, top = y + kBoardThickness - 2;
    cairo_move_to(cr, x0, top);
    const int n = 24;
    for (int i = 0; i < n; ++i) {
      // The trim starts 2 pixels above the board's lower edge, so it looks attached, and each
      // scallop dips 9 pixels, three quarters of the 12 used for the control points.
      double a = x0 + (x1 - x0) * i / n, c = x0 + (x1 - x0) * (i + 1) / n;
      cairo_curve_to(cr, a, top + 12, c, top + 12, c, top);
    }
    cairo_close_path(cr);
    sticker(cr, b % 2 == 0 ? palette::pink : palette::mint, 2.5);
  }
}

// Behind the shelves, over the dimmed kitchen: soft light, stretched to the window.
void paintShelfBackdrop(cairo_t* cr) {
  const double w = kScreenW, h = kScreenH;
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.80, 0.72, 0.98, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.82, 0.70, 0.55);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Soft rays fanning down from the top.
  for (int r = 0; r < 9; ++r) {
    // Ray 4 points straight down and the others turn away from it in steps of 0.3 radians, up to
    // 1.2, about 69 degrees, on either side. Each ray is 0.12 radians wide. They share a tip 40
    // pixels above the picture, so the point itself is not seen.
    double a = M_PI / 2 + (r - 4) * 0.3;
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, -40);
    cairo_line_to(cr, w / 2 + std::cos(a - 0.06) * 1400, -40 + std::sin(a - 0.06) * 1400);
    cairo_line_to(cr, w / 2 + std::cos(a + 0.06) * 1400, -40 + std::sin(a + 0.06) * 1400);
    cairo_close_path(cr);
    fillFlat(cr, withAlpha(palette::white, 0.12));
    cairo_new_path(cr);
  }
  // The seed is the name under which this picture is registered below, so renaming the picture
  // calls for changing both places.
  auto rng = seededFor("bgFoodEstantes.png");
  std::uniform_real_distribution<double> x(0, w), y(0, h), s(10, 26);
  for (int i = 0; i < 40; ++i)
    sparkle(cr, x(rng), y(rng), s(rng), withAlpha(palette::white, 0.7));
}

// --- Mouths (avatar canvas pixels, drawn at the pet's scale) ------------------------------------

constexpr double kMouthLine = 7;  // the avatar's own outline width
// The mouths share these colours and the outline width, so that swapping one for another changes
// only the shape.
const Rgba kMouthInside = hex(0x9a2f45);
const Rgba kTongue = hex(0xff8fa6);
const Rgba kLips = hex(0xff9fae);

// The opening is symmetric round x = 60. Its outline is kept in a lambda because it is needed
// three times: to fill, to clip the tongue and to draw the line on top.
void paintMouthWaiting(cairo_t* cr) {
  // Wide open and smiling: ready for the next spoonful.
  auto shape = [](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, 22, 28);
    cairo_curve_to(c, 45, 36, 75, 36, 98, 28);
    cairo_curve_to(c, 100, 62, 82, 82, 60, 82);
    cairo_curve_to(c, 38, 82, 20, 62, 22, 28);
    cairo_close_path(c);
  };
  shape(cr);
  fillFlat(cr, kMouthInside);
  cairo_new_path(cr);
  {
    Saved saved(cr);
    shape(cr);
    clipToPath(cr);
    // The tongue reaches from y = 66 to 102, well past the mouth's lowest point at 82. The clip
    // cuts it to the lower lip, leaving a rounded hump.
    ellipse(cr, 60, 84, 30, 18);
    fillFlat(cr, kTongue);
    cairo_new_path(cr);
  }
  shape(cr);
  stroke(cr, kMouthLine);
}

// Lips and opening are both outlined by stroking the path their fill has left, the opening with a
// thinner line of 0.6 * 7 = 4.2 pixels.
void paintMouthSucking(cairo_t* cr) {
  // Round puckered lips round the teat, with dimples.
  ellipse(cr, 60, 46, 24, 21);
  sticker(cr, kLips, kMouthLine);
  ellipse(cr, 60, 47, 10, 9);
  fillFlat(cr, kMouthInside);
  stroke(cr, kMouthLine * 0.6);
  for (double side : {-1.0, 1.0}) {
    // The sign of side mirrors one dimple onto the other cheek. The curve starts 36 from the
    // middle and bulges to 40.5.
    cairo_move_to(cr, 60 + side * 36, 34);
    cairo_curve_to(cr, 60 + side * 42, 42, 60 + side * 42, 52, 60 + side * 36, 60);
    stroke(cr, kMouthLine * 0.7);
  }
}

// Uses the same lip centre as the sucking mouth, (60, 46), but wider and flatter: radii 30 by 17
// in place of 24 by 21.
void paintMouthSipping(cairo_t* cr) {
  ellipse(cr, 60, 46, 30, 17);
  sticker(cr, kLips, kMouthLine);
  ellipse(cr, 60, 47, 16, 7);
  fillFlat(cr, kMouthInside);
  stroke(cr, kMouthLine * 0.6);
  gloss(cr, 48, 38, 8, 3, 0.7);
}

}  // namespace

// Registers the pictures of the room under their file names, each with its size and painter.
// Pictures that are stacked, such as the two chair halves or the pantry's back and front, get the
// same size so that they line up when placed at the same point.
CONTENT_FAMILY(kitchen_room) {
  addPicture(jobs, "bgFood.png", int(kScreenW), int(kScreenH), paintBackground);
  addPicture(jobs, "sillaFoodPt1.png", kChairPicture.w, kChairPicture.h,
             withChairAir(paintChairBack));
  addPicture(jobs, "sillaFoodPt2.png", kChairPicture.w, kChairPicture.h,
             withChairAir(paintChairFront));
  addPicture(jobs, "mesaFood.png", kTable.w, kTable.h, paintTable);
  addPicture(jobs, "chineroBGFood.png", kPantry.w, kPantry.h, paintPantryBack);
  addPicture(jobs, "chineroFood.png", kPantry.w, kPantry.h, paintPantryFront);
  addPicture(jobs, "alacenitaMilk.png", kPantryDoor.w, kPantryDoor.h, paintPantryDoor);
  addPicture(jobs, "refriFood.png", kFridge.w, kFridge.h, paintFridge);
  addPicture(jobs, "bgFoodEstantes.png", int(kScreenW), int(kScreenH), paintShelfBackdrop);
  // The shadow and both panels share kShelf and kShelfPanelScale. Changing either for one picture
  // alone would make the shadow no longer fit its panel.
  addPicture(jobs, "areaEstantes.png", kShelf.w, kShelf.h, paintShelfShadow, kShelfPanelScale);
  addPicture(jobs, "estanteRefri.png", kShelf.w, kShelf.h, paintFridgeShelf, kShelfPanelScale);
  addPicture(jobs, "estanteAlacena.png", kShelf.w, kShelf.h, paintPantryShelf, kShelfPanelScale);
  // The three kitchen mouths are swapped on one sprite: one size, one centre.
  addPicture(jobs, "mouthFood.png", kMouth.w, kMouth.h, paintMouthWaiting);
  addPicture(jobs, "mouthPepe.png", kMouth.w, kMouth.h, paintMouthSucking);
  addPicture(jobs, "mouthTacita.png", kMouth.w, kMouth.h, paintMouthSipping);
}

}  // namespace content::kitchen
