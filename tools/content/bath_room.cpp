// bath_room.cpp: the bathroom's furniture and shelf tools: walls, tiles, vanity, mirror, shelf,
// shampoo, soap, scrubber, towel and rack, the tub with its shower, and the tap.
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

#include "bath_kit.hpp"
#include "bath_layout.hpp"
#include "kit.hpp"
#include "registry.hpp"

namespace {

using namespace content;
using namespace content::bath;
using content::care::softShadow;

constexpr double kLine = 6;  // outline of furniture
const Rgba kTubWhite = {0.99, 0.98, 1.0, 1};
const Rgba kTubPink = {1.0, 0.74, 0.82, 1};
const Rgba kWood = {0.96, 0.80, 0.62, 1};
const Rgba kChrome = {0.82, 0.88, 0.95, 1};

void drawBackground(const std::filesystem::path& p) {
  Canvas c(1368, 912);
  cairo_t* cr = c.cr();
  // Stretched to any window: only vertical stripes and horizontal bands, nothing round.
  cairo_rectangle(cr, 0, 0, 1368, 912);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 912);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.70, 0.90, 0.97);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.96, 0.98);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  setColor(cr, withAlpha(palette::white, 0.22));
  for (int x = 0; x < 1368; x += 76)
    cairo_rectangle(cr, x + 19, 0, 38, 912);
  cairo_fill(cr);
  // A wavy trim where the tiles start on a 3:2 screen; taller screens keep it behind them.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 300);
  for (int x = 0; x <= 1368; x += 57) {
    cairo_curve_to(cr, x + 14, 288, x + 43, 288, x + 57, 300);
  }
  cairo_line_to(cr, 1368, 912);
  cairo_line_to(cr, 0, 912);
  cairo_close_path(cr);
  fillFlat(cr, hex(0xbfe9e3));
  cairo_new_path(cr);
  c.save(p);
}

void drawTiles(const std::filesystem::path& p) {
  const int w = 2000, h = 600, tile = 100;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double floorTop = h - 48;
  cairo_rectangle(cr, 0, 20, w, floorTop - 20);
  fillFlat(cr, hex(0x9fd8d6));  // grout
  cairo_new_path(cr);
  std::mt19937 rng = seededFor("bgAzulejos.png");
  std::uniform_int_distribution<int> pick(0, 9);
  for (int row = 0; row * tile < floorTop - 20; ++row) {
    for (int col = 0; col * tile < w; ++col) {
      double x = col * tile + 5, y = floorTop - (row + 1) * tile + 5;
      bool light = (row + col) % 2 == 0;
      Rgba base = light ? hex(0xf4fcfb) : hex(0xcdf1ea);
      roundedRect(cr, x, y, tile - 10, tile - 10, 16);
      fillSoft(cr, base, y, y + tile - 10);
      cairo_new_path(cr);
      gloss(cr, x + 30, y + 22, 20, 9, 0.45);
      // Now and then a tile carries a tiny bubble pair.
      if (pick(rng) == 0) {
        circle(cr, x + 58, y + 56, 14);
        setColor(cr, withAlpha(palette::sky, 0.35));
        cairo_fill_preserve(cr);
        stroke(cr, 3, withAlpha(palette::blue, 0.45));
        circle(cr, x + 34, y + 66, 7);
        setColor(cr, withAlpha(palette::sky, 0.35));
        cairo_fill_preserve(cr);
        stroke(cr, 2.5, withAlpha(palette::blue, 0.45));
      }
    }
  }
  // A rounded rail along the top of the tiles.
  roundedRect(cr, -20, 4, w + 40, 30, 15);
  fillSoft(cr, palette::pink, 4, 34);
  stroke(cr, 5);
  // Floor: broad tiles in a deeper teal.
  cairo_rectangle(cr, 0, floorTop, w, h - floorTop);
  fillFlat(cr, hex(0x69c3c0));
  cairo_new_path(cr);
  for (int x = 0; x < w; x += 160) {
    roundedRect(cr, x + 4, floorTop + 6, 152, h - floorTop - 4, 10);
    fillSoft(cr, hex(0x8fd6cf), floorTop, h);
    cairo_new_path(cr);
  }
  cairo_move_to(cr, 0, floorTop);
  cairo_line_to(cr, w, floorTop);
  stroke(cr, 5);
  c.save(p);
}

void drawTable(const std::filesystem::path& p) {
  Canvas c(kTable.w, kTable.h);
  cairo_t* cr = c.cr();
  const double w = kTable.w, h = kTable.h;
  softShadow(cr, w / 2, h - 6, w * 0.48, 8);
  // Feet.
  for (double fx : {44.0, w - 44.0}) {
    roundedRect(cr, fx - 16, h - 34, 32, 30, 10);
    fillOutlined(cr, darker(kWood, 0.15), h - 34, h - 4, 5);
  }
  // Cabinet with two doors.
  roundedRect(cr, 16, 26, w - 32, h - 56, 18);
  fillOutlined(cr, hex(0xffd7e4), 26, h - 30, kLine);
  for (int i = 0; i < 2; ++i) {
    double dx = 30 + i * (w - 60) / 2.0, dw = (w - 60) / 2.0 - 8;
    roundedRect(cr, dx + (i ? 8 : 0), 46, dw, h - 96, 14);
    fillOutlined(cr, hex(0xffe9f0), 46, h - 50, 4);
    // A heart cut into each door and a round knob beside the middle.
    heart(cr, dx + (i ? 8 : 0) + dw / 2, 112, 36);
    fillFlat(cr, hex(0xffb3c9));
    stroke(cr, 3.5);
    circle(cr, i ? w / 2 + 22 : w / 2 - 22, 170, 9);
    fillOutlined(cr, palette::yellow, 161, 179, 3.5);
  }
  // Top slab, the cup stands on it.
  roundedRect(cr, 3, 3, w - 6, 30, 12);
  fillOutlined(cr, hex(0xfff4f7), 3, 33, kLine);
  c.save(p);
}

void drawMirror(const std::filesystem::path& p) {
  Canvas c(kMirror.w, kMirror.h);
  cairo_t* cr = c.cr();
  const double cx = kMirror.w / 2.0, cy = kMirror.h / 2.0 + 10;
  ellipse(cr, cx, cy, 108, 132);
  fillOutlined(cr, palette::peach, cy - 132, cy + 132, kLine);
  ellipse(cr, cx, cy, 86, 110);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 80, cy - 110, cx + 80, cy + 110);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.90, 0.98, 1.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.60, 0.84, 0.96);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  stroke(cr, 5);
  // Glare stripes, clipped to the glass.
  cairo_save(cr);
  ellipse(cr, cx, cy, 84, 108);
  cairo_clip(cr);
  setColor(cr, withAlpha(palette::white, 0.6));
  cairo_move_to(cr, cx - 70, cy + 10);
  cairo_line_to(cr, cx + 10, cy - 100);
  cairo_line_to(cr, cx + 40, cy - 100);
  cairo_line_to(cr, cx - 40, cy + 10);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, cx - 20, cy + 60);
  cairo_line_to(cr, cx + 60, cy - 50);
  cairo_line_to(cr, cx + 72, cy - 40);
  cairo_line_to(cr, cx - 8, cy + 70);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  // A little bow on top.
  double by = cy - 132;
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, by);
    cairo_curve_to(cr, cx + s * 20, by - 24, cx + s * 42, by - 10, cx + s * 34, by + 4);
    cairo_curve_to(cr, cx + s * 28, by + 16, cx + s * 12, by + 8, cx, by);
    cairo_close_path(cr);
    fillOutlined(cr, palette::rose, by - 24, by + 16, 4);
  }
  circle(cr, cx, by, 9);
  fillOutlined(cr, palette::rose, by - 9, by + 9, 4);
  c.save(p);
}

void drawShelf(const std::filesystem::path& p) {
  Canvas c(kShelf.w, kShelf.h);
  cairo_t* cr = c.cr();
  const double w = kShelf.w, h = kShelf.h;
  const Rgba frame = hex(0xc9b3f2);
  // Back panel.
  roundedRect(cr, 14, 22, w - 28, h - 30, 10);
  fillFlat(cr, hex(0xf1eafd));
  cairo_new_path(cr);
  // Tools stand on the board surfaces at 175 and 335 (from the top of the picture).
  const double boards[] = {175, 335, 424};
  // Bottom nook: two rolled towels for decoration.
  for (int i = 0; i < 2; ++i) {
    double tx = 104 + i * 92, ty = 392;
    circle(cr, tx, ty, 31);
    fillOutlined(cr, i ? palette::mint : palette::peach, ty - 31, ty + 31, 5);
    cairo_new_path(cr);
    cairo_arc(cr, tx, ty, 18, 0.3, 5.8);
    stroke(cr, 4, darker(i ? palette::mint : palette::peach, 0.25));
    circle(cr, tx, ty, 6);
    fillFlat(cr, darker(i ? palette::mint : palette::peach, 0.25));
    cairo_new_path(cr);
  }
  for (double b : boards) {
    softShadow(cr, w / 2, b + 22, w * 0.42, 6, 0.18);
    roundedRect(cr, 4, b, w - 8, 16, 7);
    fillOutlined(cr, frame, b, b + 16, 5);
  }
  // Sides and crown.
  for (double sx : {2.0, w - 22}) {
    roundedRect(cr, sx, 16, 20, h - 16, 9);
    fillOutlined(cr, frame, 16, h, 5);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 34);
  cairo_curve_to(cr, 40, 2, w - 40, 2, w - 2, 34);
  cairo_line_to(cr, w - 2, 40);
  cairo_line_to(cr, 2, 40);
  cairo_close_path(cr);
  fillOutlined(cr, frame, 6, 40, 5);
  heart(cr, w / 2, 26, 26);
  fillOutlined(cr, palette::pink, 14, 38, 3.5);
  c.save(p);
}

void drawShampoo(const std::filesystem::path& p) {
  Canvas c(kShampoo.w, kShampoo.h);
  cairo_t* cr = c.cr();
  const double w = kShampoo.w, h = kShampoo.h;
  // Pump spout pointing left (it leans over the head when the bottle tips).
  roundedRect(cr, 10, 12, 40, 14, 7);
  fillOutlined(cr, palette::white, 12, 26, 4.5);
  roundedRect(cr, 34, 8, 22, 30, 6);
  fillOutlined(cr, palette::white, 8, 38, 4.5);
  roundedRect(cr, 28, 34, 34, 18, 6);
  fillOutlined(cr, palette::lilac, 34, 52, 4.5);
  // Body.
  roundedRect(cr, 8, 46, w - 16, h - 50, 24);
  fillOutlined(cr, palette::pink, 46, h - 4, 5);
  gloss(cr, 28, 80, 10, 24, 0.6);
  // Label: a white oval with a bubble trio.
  ellipse(cr, w / 2 + 2, 104, 26, 22);
  fillOutlined(cr, palette::cream, 82, 126, 3.5);
  for (auto [bx, by, br] :
       {std::tuple{w / 2 - 6, 108.0, 9.0}, {w / 2 + 10, 98.0, 7.0}, {w / 2 + 8, 114.0, 4.5}}) {
    circle(cr, bx, by, br);
    fillOutlined(cr, palette::sky, by - br, by + br, 2.5);
  }
  c.save(p);
}

void drawScrubber(const std::filesystem::path& p) {
  Canvas c(kScrubber.w, kScrubber.h);
  cairo_t* cr = c.cr();
  // Handle to the right with a hanging hole.
  roundedRect(cr, 44, 24, 62, 24, 12);
  fillOutlined(cr, kWood, 24, 48, 4.5);
  circle(cr, 92, 36, 5);
  fillOutlined(cr, palette::cream, 31, 41, 3);
  // Sponge head on the left: the end that scrubs.
  roundedRect(cr, 4, 8, 52, 56, 20);
  fillOutlined(cr, palette::yellow, 8, 64, 5);
  std::mt19937 rng = seededFor("paste.png");
  std::uniform_real_distribution<double> ux(12, 48), uy(16, 56), ur(2.5, 5);
  for (int i = 0; i < 9; ++i) {
    circle(cr, ux(rng), uy(rng), ur(rng));
    fillFlat(cr, darker(palette::yellow, 0.18));
    cairo_new_path(cr);
  }
  gloss(cr, 22, 20, 12, 6, 0.6);
  c.save(p);
}

// The soap dish, soap and their union share one size and one place.
void drawDish(cairo_t* cr) {
  const double w = kSoap.w;
  softShadow(cr, w / 2, 64, 48, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 44);
  cairo_curve_to(cr, 14, 66, w - 14, 66, w - 6, 44);
  cairo_close_path(cr);
  fillOutlined(cr, palette::sky, 44, 64, 4.5);
  ellipse(cr, w / 2, 44, w / 2 - 6, 8);
  fillOutlined(cr, lighter(palette::sky, 0.4), 36, 52, 4.5);
}

void drawSoapBar(cairo_t* cr) {
  const double w = kSoap.w;
  roundedRect(cr, 20, 12, w - 40, 34, 14);
  fillOutlined(cr, hex(0xffc2d6), 12, 46, 4.5);
  heart(cr, w / 2, 30, 20);
  fillFlat(cr, hex(0xffe1ea));
  stroke(cr, 2.5, darker(hex(0xffc2d6), 0.2));
  gloss(cr, 36, 19, 10, 4, 0.7);
  // Two bubbles on the bar.
  circle(cr, w - 28, 10, 6);
  fillOutlined(cr, withAlpha(palette::white, 0.8), 4, 16, 2.5);
  circle(cr, w - 16, 18, 4);
  fillOutlined(cr, withAlpha(palette::white, 0.8), 14, 22, 2);
}

void drawSoapInDish(const std::filesystem::path& p) {
  Canvas c(kSoap.w, kSoap.h);
  drawDish(c.cr());
  drawSoapBar(c.cr());
  c.save(p);
}

void drawSoapAlone(const std::filesystem::path& p) {
  Canvas c(kSoap.w, kSoap.h);
  drawSoapBar(c.cr());
  c.save(p);
}

void drawEmptyDish(const std::filesystem::path& p) {
  Canvas c(kSoap.w, kSoap.h);
  drawDish(c.cr());
  // Wet dish: a few drops left behind.
  care::waterDrop(c.cr(), 40, 40, 10, 2);
  care::waterDrop(c.cr(), 70, 42, 8, 2);
  c.save(p);
}

void drawRack(const std::filesystem::path& p) {
  Canvas c(kRack.w, kRack.h);
  cairo_t* cr = c.cr();
  const double w = kRack.w;
  for (double mx : {12.0, w - 40}) {
    roundedRect(cr, mx, 4, 28, 42, 10);
    fillOutlined(cr, kChrome, 4, 46, 4.5);
  }
  roundedRect(cr, 22, 10, w - 44, 16, 8);
  fillOutlined(cr, kChrome, 10, 26, 4.5);
  gloss(cr, w / 2, 14, w * 0.35, 3, 0.8);
  c.save(p);
}

void drawTowel(const std::filesystem::path& p) {
  Canvas c(kTowel.w, kTowel.h);
  cairo_t* cr = c.cr();
  const double w = kTowel.w, h = kTowel.h;
  const Rgba cloth = palette::peach;
  // The hanging body, slightly wavy at the bottom.
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 24);
  cairo_line_to(cr, w - 14, 24);
  cairo_line_to(cr, w - 10, h - 22);
  for (int i = 0; i < 4; ++i) {
    double x0 = w - 10 - i * (w - 20) / 4.0, x1 = x0 - (w - 20) / 4.0;
    cairo_curve_to(cr, x0 - 10, h - 8, x1 + 10, h - 8, x1, h - 22);
  }
  cairo_close_path(cr);
  fillOutlined(cr, cloth, 24, h, kLine);
  // Stripes near the hem and a little flower in the middle.
  for (double sy : {h - 74.0, h - 56.0}) {
    cairo_rectangle(cr, 13, sy, w - 26, 9);
    fillFlat(cr, sy < h - 60 ? palette::white : palette::rose);
    cairo_new_path(cr);
  }
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    circle(cr, w / 2 + 14 * std::cos(a), 120 + 14 * std::sin(a), 10);
    fillOutlined(cr, palette::white, 100, 140, 3);
  }
  circle(cr, w / 2, 120, 8);
  fillOutlined(cr, palette::yellow, 112, 128, 3);
  // The fold over the bar.
  roundedRect(cr, 8, 2, w - 16, 36, 16);
  fillOutlined(cr, lighter(cloth, 0.2), 2, 38, kLine);
  cairo_move_to(cr, 22, 30);
  cairo_line_to(cr, w - 22, 30);
  stroke(cr, 3, darker(cloth, 0.2));
  c.save(p);
}

// Tub back: the basin's back rim and water, and the shower pipe rising behind it.
void drawTubBack(const std::filesystem::path& p) {
  Canvas c(kTubBack.w, kTubBack.h);
  cairo_t* cr = c.cr();
  const double w = kTubBack.w;
  const double top = kTubY + kTubBack.h;  // window y of the picture's top edge
  auto py = [top](double windowY) { return top - windowY; };
  const double left = kTubCx - kTubBack.w / 2.0;
  auto px = [left](double windowX) { return windowX - left; };

  // Shower: pipe up from behind the rim, an arm over the pet, a round head facing down.
  const double pipeX = px(kPipeX), headX = px(kTubCx + kShowerX);
  const double armY = py(kShowerHeadY + 70), headY = py(kShowerHeadY);
  cairo_new_path(cr);
  cairo_move_to(cr, pipeX, py(kBackRimY));
  cairo_line_to(cr, pipeX, armY + 40);
  cairo_arc_negative(cr, pipeX - 40, armY + 40, 40, 0, -M_PI / 2);
  cairo_line_to(cr, headX + 30, armY);
  cairo_arc_negative(cr, headX + 30, armY + 30, 30, -M_PI / 2, -M_PI);
  cairo_line_to(cr, headX, headY - 30);
  stroke(cr, 30, palette::outline);
  cairo_move_to(cr, pipeX, py(kBackRimY));
  cairo_line_to(cr, pipeX, armY + 40);
  cairo_arc_negative(cr, pipeX - 40, armY + 40, 40, 0, -M_PI / 2);
  cairo_line_to(cr, headX + 30, armY);
  cairo_arc_negative(cr, headX + 30, armY + 30, 30, -M_PI / 2, -M_PI);
  cairo_line_to(cr, headX, headY - 30);
  stroke(cr, 18, kChrome);
  cairo_move_to(cr, pipeX - 4, py(kBackRimY));
  cairo_line_to(cr, pipeX - 4, armY + 40);
  stroke(cr, 4, withAlpha(palette::white, 0.8));
  // A wall clamp half way up.
  roundedRect(cr, pipeX - 22, py(560), 44, 24, 8);
  fillOutlined(cr, kChrome, py(560), py(536), 4.5);
  // Shower head: a wide cone with a perforated face.
  cairo_new_path(cr);
  cairo_move_to(cr, headX - 14, headY - 36);
  cairo_line_to(cr, headX + 14, headY - 36);
  cairo_line_to(cr, headX + 62, headY + 6);
  cairo_curve_to(cr, headX + 40, headY + 24, headX - 40, headY + 24, headX - 62, headY + 6);
  cairo_close_path(cr);
  fillOutlined(cr, kChrome, headY - 36, headY + 20, 5);
  for (int i = -3; i <= 3; ++i) {
    circle(cr, headX + i * 14, headY + 8 + (std::abs(i) == 3 ? -3 : 0), 3.2);
    fillFlat(cr, hex(0x6f8fb0));
    cairo_new_path(cr);
  }
  gloss(cr, headX - 20, headY - 12, 14, 5, 0.7);

  // Basin: back wall inside, water, then the thick back rim on top.
  const double rimTop = py(kBackRimY) - 12, rimBottom = py(kBackRimY) + 16;
  // It only needs to reach a little below the front's rim, which hides the rest.
  const double basinBottom = py(kFrontRimY - 40);
  cairo_new_path(cr);
  cairo_move_to(cr, 14, rimBottom - 10);
  cairo_line_to(cr, w - 14, rimBottom - 10);
  cairo_line_to(cr, w - 24, basinBottom);
  cairo_line_to(cr, 24, basinBottom);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xe6f2fb), rimBottom, basinBottom);
  cairo_new_path(cr);
  const double water = py(kWaterY) - 8;
  cairo_rectangle(cr, 24, water, w - 48, basinBottom - water);
  cairo_pattern_t* wg = cairo_pattern_create_linear(0, water, 0, basinBottom);
  cairo_pattern_add_color_stop_rgba(wg, 0, 0.55, 0.85, 0.98, 0.95);
  cairo_pattern_add_color_stop_rgba(wg, 1, 0.35, 0.68, 0.95, 0.95);
  cairo_set_source(cr, wg);
  cairo_fill(cr);
  cairo_pattern_destroy(wg);
  cairo_move_to(cr, 30, water);
  for (double x = 30; x < w - 40; x += 40) {
    cairo_curve_to(cr, x + 10, water - 5, x + 30, water - 5, x + 40, water);
  }
  stroke(cr, 4, withAlpha(palette::white, 0.9));
  roundedRect(cr, 4, rimTop, w - 8, rimBottom - rimTop, (rimBottom - rimTop) / 2);
  fillOutlined(cr, kTubWhite, rimTop, rimBottom, kLine);
  gloss(cr, w * 0.3, rimTop + 8, w * 0.2, 4, 0.8);
  c.save(p);
}

// Tub front: the outer wall with feet, foam heaped along the rim.
void drawTubFront(const std::filesystem::path& p) {
  Canvas c(kTubFront.w, kTubFront.h);
  cairo_t* cr = c.cr();
  const double w = kTubFront.w, h = kTubFront.h;
  const double top = kTubY + kTubFront.h;
  const double rim = top - kFrontRimY;  // picture y of the rim's top
  // Claw feet.
  for (double fx : {96.0, w - 96}) {
    cairo_new_path(cr);
    cairo_move_to(cr, fx - 24, h - 50);
    cairo_curve_to(cr, fx - 30, h - 20, fx - 40, h - 8, fx - 34, h - 4);
    cairo_line_to(cr, fx + 34, h - 4);
    cairo_curve_to(cr, fx + 40, h - 8, fx + 30, h - 20, fx + 24, h - 50);
    cairo_close_path(cr);
    fillOutlined(cr, palette::yellow, h - 50, h - 4, 5);
  }
  // Body: straight rim, round bottom.
  cairo_new_path(cr);
  cairo_move_to(cr, 10, rim + 10);
  cairo_line_to(cr, w - 10, rim + 10);
  cairo_curve_to(cr, w - 10, h - 30, w - 80, h - 34, w - 140, h - 36);
  cairo_line_to(cr, 140, h - 36);
  cairo_curve_to(cr, 80, h - 34, 10, h - 30, 10, rim + 10);
  cairo_close_path(cr);
  fillOutlined(cr, kTubPink, rim, h - 36, kLine);
  gloss(cr, w * 0.25, rim + 70, 70, 26, 0.4);
  // Polka dots on the side.
  for (int i = 0; i < 5; ++i) {
    circle(cr, 130 + i * 100, rim + 110 + (i % 2) * 40, 14);
    fillFlat(cr, withAlpha(palette::white, 0.55));
    cairo_new_path(cr);
  }
  roundedRect(cr, 2, rim, w - 4, 26, 13);
  fillOutlined(cr, kTubWhite, rim, rim + 26, kLine);
  // Foam over the rim, so the pet looks immersed.
  std::mt19937 rng = seededFor("TinaPt2.png");
  std::vector<care::Puff> puffs;
  std::uniform_real_distribution<double> jitter(-4, 4), radius(13, 22);
  for (double x = 30; x < w - 20; x += 30) {
    double r = radius(rng);
    puffs.push_back({x + jitter(rng), rim - r * 0.3 + std::abs(jitter(rng)), r});
  }
  care::drawFoam(cr, puffs, puffs.size(), 4.5, rng);
  c.save(p);
}

void drawTap(const std::filesystem::path& p) {
  Canvas c(kTap.w, kTap.h);
  cairo_t* cr = c.cr();
  const double cx = kTap.w / 2.0, cy = kTap.h / 2.0;
  // A four-lobed valve handle: turning it opens the water.
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2 + M_PI / 4;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 28 * std::cos(a), cy + 28 * std::sin(a), 20, 0, 2 * M_PI);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 12);
  cairo_stroke_preserve(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  fillSoft(cr, palette::mint, cy - 48, cy + 48);
  cairo_new_path(cr);
  circle(cr, cx, cy, 17);
  fillOutlined(cr, palette::sky, cy - 17, cy + 17, 4.5);
  gloss(cr, cx - 5, cy - 6, 8, 5, 0.8);
  // A red dot on one lobe shows the turn.
  double a = -M_PI / 4 - M_PI / 2;
  circle(cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a), 6);
  fillOutlined(cr, palette::rose, 0, 0, 3);
  gloss(cr, cx - 22, cy - 30, 8, 4, 0.7);
  c.save(p);
}

}  // namespace

CONTENT_FAMILY(bath_room) {
  jobs.push_back({"bgBathroom.png", drawBackground});
  jobs.push_back({"bgAzulejos.png", drawTiles});
  jobs.push_back({"mesitaBathroom.png", drawTable});
  jobs.push_back({"espejoBathroom.png", drawMirror});
  jobs.push_back({"estantera.png", drawShelf});
  jobs.push_back({"shampoo.png", drawShampoo});
  jobs.push_back({"paste.png", drawScrubber});
  jobs.push_back({"jabonera.png", drawSoapInDish});
  jobs.push_back({"jabon.png", drawSoapAlone});
  jobs.push_back({"jabonera_.png", drawEmptyDish});
  jobs.push_back({"toallero.png", drawRack});
  jobs.push_back({"toalla.png", drawTowel});
  jobs.push_back({"TinaPt1.png", drawTubBack});
  jobs.push_back({"TinaPt2.png", drawTubFront});
  jobs.push_back({"llaveTina.png", drawTap});
  // The mouth target only counts by its position.
  jobs.push_back({"areaDental.png", [](const std::filesystem::path& p) {
                    writeBlank(p, kDentalArea.w, kDentalArea.h);
                  }});
}
