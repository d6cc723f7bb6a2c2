// sick_dark.cpp: the dark room: the veil and the bottom strip, seven kinds of friendly ghosts
// (normal and tapped), and the big pile of coins the lucky ghost drops.
#include <cmath>
#include <string>

#include "bath_kit.hpp"
#include "kit.hpp"
#include "registry.hpp"
#include "sick_layout.hpp"

namespace {

using namespace content;
using namespace content::sick;

// Cut to the window's rectangle or stretched, so one uniform colour (the clamped edge texel
// fills everything).
void drawUniform(const std::filesystem::path& p, Rgba colour) {
  Canvas c(kVeil.w, kVeil.h);
  cairo_rectangle(c.cr(), 0, 0, kVeil.w, kVeil.h);
  setColor(c.cr(), colour);
  cairo_fill(c.cr());
  c.save(p);
}

enum class Facing { Left, Right, Up };

struct Ghost {
  Facing facing;
  Rgba tint;
  int extra;  // 0 bow, 1 party hat, 2 tongue, 3 star cheek, 4 crown, 5 lollipop, 6 sleepy
};

const Ghost kGhosts[7] = {
    {Facing::Left, hex(0xf4f0ff), 0}, {Facing::Right, hex(0xe6fff4), 1},
    {Facing::Up, hex(0xffeef5), 2},   {Facing::Right, hex(0xe8f5ff), 3},
    {Facing::Up, hex(0xfffbe3), 4},   {Facing::Right, hex(0xfff0e6), 5},
    {Facing::Left, hex(0xf1e8ff), 6},
};

constexpr int kLong = 170, kShort = 140;

// The sheet: a round head at the leading end and a wavy tail trailing behind. Drawn facing up
// in a local frame (head at the top), rotated for the sideways kinds.
void sheetPath(cairo_t* cr, double len, double width) {
  const double r = width / 2, headY = -len / 2 + r, tailY = len / 2 - 8;
  cairo_new_path(cr);
  cairo_arc(cr, 0, headY, r, M_PI, 2 * M_PI);
  cairo_curve_to(cr, r, headY + r * 0.8, r * 0.95, tailY - 30, r * 0.85, tailY - 6);
  const int waves = 4;
  double x = r * 0.85;
  for (int i = 0; i < waves; ++i) {
    double x1 = x - (r * 1.7) / waves;
    double dip = (i % 2 == 0) ? 14 : -2;
    cairo_curve_to(cr, x - 6, tailY + dip, x1 + 6, tailY + dip, x1, tailY - 6);
    x = x1;
  }
  cairo_curve_to(cr, -r * 0.95, tailY - 30, -r, headY + r * 0.8, -r, headY);
  cairo_close_path(cr);
}

void ghostFace(cairo_t* cr, double fx, double fy, double lookX, double lookY, const Ghost& g,
               bool pressed) {
  const double eyeDx = 18;
  for (int s : {-1, 1}) {
    double ex = fx + s * eyeDx;
    if (pressed) {
      // Squeezed shut: > <
      cairo_move_to(cr, ex - s * 8, fy - 8);
      cairo_line_to(cr, ex + s * 4, fy);
      cairo_line_to(cr, ex - s * 8, fy + 8);
      stroke(cr, 4.5);
    } else if (g.extra == 6) {
      cairo_new_path(cr);
      cairo_arc(cr, ex, fy - 2, 8, 0.15 * M_PI, 0.85 * M_PI);
      stroke(cr, 4.5);
    } else {
      ellipse(cr, ex, fy, 9, 12);
      fillFlat(cr, palette::outline);
      cairo_new_path(cr);
      circle(cr, ex + lookX * 3 - 2, fy + lookY * 3 - 4, 3.5);
      fillFlat(cr, palette::white);
      cairo_new_path(cr);
    }
    ellipse(cr, ex + s * 10, fy + 16, 9, 5);
    fillFlat(cr, withAlpha(palette::pink, pressed ? 0.9 : 0.7));
    cairo_new_path(cr);
  }
  // Mouth: a small smile, an "o" when tapped, a tongue for kind 3.
  if (pressed) {
    ellipse(cr, fx, fy + 20, 6, 7);
    fillOutlined(cr, hex(0xb83a5e), fy + 13, fy + 27, 3);
  } else {
    cairo_new_path(cr);
    cairo_arc(cr, fx, fy + 12, 8, 0.2 * M_PI, 0.8 * M_PI);
    stroke(cr, 4);
    if (g.extra == 2) {
      ellipse(cr, fx + 2, fy + 24, 6, 7);
      fillOutlined(cr, palette::rose, fy + 17, fy + 31, 3);
    }
  }
  if (g.extra == 3) {
    star(cr, fx + 36, fy + 8, 8, 3.5, 5);
    fillOutlined(cr, palette::yellow, fy, fy + 16, 2.5);
  }
}

void drawGhost(const std::filesystem::path& p, int kind, bool pressed) {
  const Ghost& g = kGhosts[kind - 1];
  const bool up = g.facing == Facing::Up;
  const int w = up ? kShort : kLong, h = up ? kLong : kShort;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // A party hat, a star or a held lollipop reaches past the sheet: those ghosts are drawn a
  // little smaller, shrunk towards the tail, so that nothing is cut at the picture's edge.
  if (g.extra == 1 || g.extra == 4 || g.extra == 5) {
    const double s = g.extra == 1 ? 0.8 : 0.9;
    const double tx = up ? w / 2.0 : (g.facing == Facing::Left ? w : 0.0), ty = up ? h : h / 2.0;
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -tx, -ty);
  }
  const double len = kLong - 16, width = kShort - 40;
  // Local frame: head towards -y; rotate so the head leads the flight.
  double angle = g.facing == Facing::Up ? 0 : (g.facing == Facing::Left ? -M_PI / 2 : M_PI / 2);
  double squash = pressed ? 0.9 : 1.0;
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0 + (pressed ? 4 : 0));
  cairo_rotate(cr, angle);
  cairo_scale(cr, 1.0, squash);
  sheetPath(cr, len, width);
  cairo_restore(cr);
  Rgba sheet = pressed ? darker(g.tint, 0.12) : g.tint;
  setColor(cr, withAlpha(sheet, 0.96));
  cairo_fill_preserve(cr);
  stroke(cr, 5);
  // The head's centre in the picture, where the face goes (kept upright).
  double headOff = len / 2 - width / 2;
  double hx = w / 2.0 + std::sin(angle) * headOff, hy = h / 2.0 - std::cos(angle) * headOff;
  if (pressed) hy += 4;
  double lookX = g.facing == Facing::Left ? -1 : (g.facing == Facing::Right ? 1 : 0);
  double lookY = up ? -1 : 0;
  // Little arms waving beside the head.
  for (int s : {-1, 1}) {
    // Beside the head when rising; under the body, reaching forward, when flying sideways.
    double ax = hx + (up ? s * (width / 2 - 2) : lookX * (6 + s * 20));
    double ay = hy + (up ? 26 : width / 2 - 6);
    ellipse(cr, ax, ay, up ? 10 : 9, up ? 14 : 12);
    setColor(cr, withAlpha(sheet, 0.96));
    cairo_fill_preserve(cr);
    stroke(cr, 4);
  }
  ghostFace(cr, hx + lookX * 8, hy + 4, lookX, lookY, g, pressed);
  // Head wear.
  double topX = hx + lookX * 2, topY = hy - width / 2 + (up ? 0 : 2);
  switch (g.extra) {
    case 0:
      for (int s : {-1, 1}) {
        ellipse(cr, topX + s * 12, topY + 4, 12, 8);
        fillOutlined(cr, palette::rose, topY - 4, topY + 12, 3.5);
      }
      circle(cr, topX, topY + 4, 6);
      fillOutlined(cr, palette::rose, topY - 2, topY + 10, 3.5);
      break;
    case 1:
      cairo_new_path(cr);
      cairo_move_to(cr, topX - 16, topY + 8);
      cairo_line_to(cr, topX + 16, topY + 8);
      cairo_line_to(cr, topX + 2, topY - 24);
      cairo_close_path(cr);
      fillOutlined(cr, palette::sky, topY - 24, topY + 8, 3.5);
      circle(cr, topX + 2, topY - 26, 5.5);
      fillOutlined(cr, palette::yellow, topY - 31.5, topY - 20.5, 3);
      break;
    case 4:
      star(cr, topX, topY - 4, 16, 8, 5);
      fillOutlined(cr, palette::yellow, topY - 20, topY + 12, 3.5);
      break;
    case 5: {
      double lx = hx + lookX * 46, ly = hy + 30;
      cairo_move_to(cr, lx, ly);
      cairo_line_to(cr, lx, ly - 30);
      stroke(cr, 4);
      circle(cr, lx, ly - 36, 12);
      fillOutlined(cr, palette::pink, ly - 48, ly - 24, 3.5);
      cairo_new_path(cr);
      cairo_arc(cr, lx, ly - 36, 6, 0, 4.5);
      stroke(cr, 3, palette::white);
      break;
    }
    default:
      break;
  }
  if (pressed) {
    // Puff of surprise around the tapped ghost.
    care::sparkle(cr, 16, 18, 12, palette::yellow, 2.5);
    care::sparkle(cr, w - 16, h - 20, 10, palette::yellow, 2.5);
  } else {
    gloss(cr, hx - 14 * (lookX == 0 ? 1 : lookX), hy - width * 0.3, 12, 6, 0.8);
  }
  c.save(p);
}

void goldCoin(cairo_t* cr, double x, double y, double r) {
  circle(cr, x, y, r);
  fillOutlined(cr, hex(0xffcc33), y - r, y + r, 4);
  circle(cr, x, y, r * 0.7);
  stroke(cr, 2.5, hex(0xd99a1a));
  star(cr, x, y, r * 0.45, r * 0.2, 5);
  fillFlat(cr, hex(0xfff0a0));
  cairo_new_path(cr);
  gloss(cr, x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.18, 0.8);
}

// Sixteen coins heaped up: rows of 6, 5, 3 and 2 from the bottom.
void drawCoinPile(const std::filesystem::path& p) {
  Canvas c(kCoinPile.w, kCoinPile.h);
  cairo_t* cr = c.cr();
  const double r = 17, step = 27;
  care::softShadow(cr, kCoinPile.w / 2.0, kCoinPile.h - 8, 80, 7);
  const int rows[] = {6, 5, 3, 2};
  for (int row = 0; row < 4; ++row) {
    double y = kCoinPile.h - 26 - row * 26;
    double x0 = kCoinPile.w / 2.0 - (rows[row] - 1) * step / 2;
    for (int i = 0; i < rows[row]; ++i)
      goldCoin(cr, x0 + i * step, y, r);
  }
  care::sparkle(cr, 30, 30, 12, palette::white, 2.5);
  care::sparkle(cr, kCoinPile.w - 36, 22, 9, palette::white, 2.5);
  c.save(p);
}

}  // namespace

CONTENT_FAMILY(sick_dark) {
  jobs.push_back({"bgSickDark.png", [](const auto& p) {
                    drawUniform(p, {0.05, 0.06, 0.20, 0.85});
                  }});
  jobs.push_back({"bgSickDark2.png", [](const auto& p) {
                    drawUniform(p, {0.03, 0.04, 0.13, 0.92});
                  }});
  for (int kind = 1; kind <= 7; ++kind) {
    for (bool pressed : {false, true}) {
      jobs.push_back({"fantasma" + std::to_string(kind) + (pressed ? "_.png" : ".png"),
                      [kind, pressed](const auto& p) { drawGhost(p, kind, pressed); }});
    }
  }
  jobs.push_back({"miniVobiMonedas2.png", drawCoinPile});
}
