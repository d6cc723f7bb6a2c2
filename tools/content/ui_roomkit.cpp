// ui_roomkit.cpp: what every care room shares: the hint (a pulsing ring with a hand that shows
// what to do) and the congratulation messages of the bathroom, the sick room and the kitchen.
#include <cmath>

#include "ui_kit.hpp"

namespace content::ui {
namespace {

// The hint's pulse: three rings growing outwards, frames 0, 1, 2, 0.
void pulse(cairo_t* cr, int frame) {
  const double c = 80;
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, 40 + frame * 10);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 0.85 - frame * 0.15);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.8, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  for (int ring = 0; ring <= frame; ++ring) {
    double r = 26 + (frame - ring) * 24;
    double a = 1.0 - (frame - ring) * 0.3;
    circle(cr, c, c, r);
    stroke(cr, 10, withAlpha(palette::outline, 0.5 * a));
    circle(cr, c, c, r);
    stroke(cr, 6, withAlpha(palette::yellow, a));
  }
  circle(cr, c, c, 10);
  fillFlat(cr, palette::white);
  stroke(cr, 3, withAlpha(palette::outline, 0.6));
}

// The finger pictures hang from the bottom centre of the pulse, so the fingertip is 80 points
// above the picture's centre: it touches the middle of the ring.
constexpr int kHandW = 160, kHandH = 200;
constexpr double kTipX = 80, kTipY = 20;

void hand(cairo_t* cr) {
  const Rgba skin = hex(0xffd9b8);
  // Folded fingers, palm, thumb, then the pointing finger and the sleeve cuff.
  roundedRect(cr, 52, 86, 76, 84, 30);
  fillSoft(cr, skin, 86, 170);
  stroke(cr, 6);
  for (int i = 0; i < 3; ++i) {
    circle(cr, 100 + i * 4, 100 + i * 20, 15);
    fillSoft(cr, skin, 85 + i * 20, 115 + i * 20);
    stroke(cr, 5);
  }
  ellipse(cr, 54, 120, 16, 26);
  fillSoft(cr, skin, 94, 146);
  stroke(cr, 6);
  roundedRect(cr, kTipX - 13, kTipY, 26, 96, 13);
  fillSoft(cr, skin, kTipY, kTipY + 96);
  stroke(cr, 6);
  roundedRect(cr, kTipX - 7, kTipY + 6, 14, 12, 5);
  fillFlat(cr, withAlpha(palette::white, 0.7));
  cairo_new_path(cr);
  roundedRect(cr, 48, 160, 84, 34, 12);
  fillSoft(cr, palette::sky, 160, 194);
  stroke(cr, 6);
}

void arrowHead(cairo_t* cr, double x, double y, double angle, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, size, 0);
  cairo_line_to(cr, -size * 0.6, -size * 0.8);
  cairo_line_to(cr, -size * 0.6, size * 0.8);
  cairo_close_path(cr);
  fillFlat(cr, palette::yellow);
  stroke(cr, 4);
  cairo_restore(cr);
}

// A curved arrow from the fingertip's side outwards: "pick it up and drag it".
void dragArrow(cairo_t* cr, double dir) {
  double x0 = kTipX + dir * 26, y0 = 110;
  double x1 = kTipX + dir * 66, y1 = 26;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + dir * 30, y0 - 10, x1 + dir * 4, y1 + 40, x1, y1 + 12);
    stroke(cr, pass == 0 ? 16 : 8, pass == 0 ? palette::outline : palette::yellow);
  }
  arrowHead(cr, x1, y1 + 6, -M_PI / 2 - dir * 0.15, 16);
}

// A double arrow across the hand: "rub back and forth".
void slideArrow(cairo_t* cr) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 64);
    cairo_line_to(cr, 138, 64);
    stroke(cr, pass == 0 ? 16 : 8, pass == 0 ? palette::outline : palette::yellow);
  }
  arrowHead(cr, 140, 64, 0, 15);
  arrowHead(cr, 20, 64, M_PI, 15);
}

// Little rays around the fingertip: "tap".
void tapRays(cairo_t* cr) {
  for (double deg : {-165.0, -130.0, -50.0, -15.0}) {
    double a = deg * M_PI / 180;
    for (int pass = 0; pass < 2; ++pass) {
      cairo_new_path(cr);
      cairo_move_to(cr, kTipX + std::cos(a) * 26, kTipY + 8 + std::sin(a) * 16);
      cairo_line_to(cr, kTipX + std::cos(a) * 50, kTipY + 8 + std::sin(a) * 26);
      stroke(cr, pass == 0 ? 11 : 5, pass == 0 ? palette::outline : palette::yellow);
    }
  }
}

void congratulation(cairo_t* cr, const char* words, Rgba ribbon) {
  const double w = 720, h = 250;
  std::mt19937 rng = seededFor(words);
  std::uniform_real_distribution<double> x(20, w - 20), y(10, h - 10), t(0, 1);
  const Rgba confetti[] = {palette::rose, palette::yellow, palette::sky, palette::lime,
                           palette::lilac};
  for (int i = 0; i < 22; ++i) {
    double cx = x(rng), cy = y(rng);
    if (cy > 50 && cy < h - 50 && cx > 60 && cx < w - 60) continue;  // keep the words clear
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t(rng) * M_PI);
    if (i % 3 == 0) {
      star(cr, 0, 0, 14, 6, 5);
    } else {
      roundedRect(cr, -9, -5, 18, 10, 3);
    }
    fillSoft(cr, confetti[i % 5], -14, 14);
    stroke(cr, 3);
    cairo_restore(cr);
  }
  roundedRect(cr, 40, 62, w - 80, h - 124, (h - 124) / 2);
  fillSoft(cr, ribbon, 62, h - 62);
  stroke(cr, 8);
  roundedRect(cr, 54, 74, w - 108, h - 148, (h - 148) / 2);
  stroke(cr, 3, withAlpha(palette::white, 0.55));
  candyText(cr, words, 92, w / 2, h / 2, w - 140, palette::yellow);
}

}  // namespace
}  // namespace content::ui

CONTENT_FAMILY(ui_roomkit) {
  using namespace content;
  using namespace content::ui;
  for (int f = 0; f < 3; ++f) {
    addPicture(jobs, "sensorPNG" + std::to_string(f) + ".png", 160, 160,
               [f](cairo_t* cr) { pulse(cr, f); });
  }
  addPicture(jobs, "fingerNone.png", kHandW, kHandH, hand);
  addPicture(jobs, "fingerTouch.png", kHandW, kHandH, [](cairo_t* cr) {
    tapRays(cr);
    hand(cr);
  });
  addPicture(jobs, "fingerPull.png", kHandW, kHandH, [](cairo_t* cr) {
    hand(cr);
    dragArrow(cr, 1);
  });
  addPicture(jobs, "fingerPull2.png", kHandW, kHandH, [](cairo_t* cr) {
    hand(cr);
    dragArrow(cr, -1);
  });
  addPicture(jobs, "fingerSlide.png", kHandW, kHandH, [](cairo_t* cr) {
    hand(cr);
    slideArrow(cr);
  });
  struct Message {
    const char* file;
    const char* words;
    Rgba ribbon;
  };
  for (const Message& m : {Message{"MensajeCongratsES.png", "¡Qué limpio!", palette::sky},
                           Message{"MensajeCongratsEN.png", "So clean!", palette::sky},
                           Message{"MensajeCongratsSickES.png", "¡Ya estás sano!", palette::mint},
                           Message{"MensajeCongratsSickEN.png", "All better!", palette::mint},
                           Message{"MensajeCongratsFoodES.png", "¡Qué rico!", palette::orange},
                           Message{"MensajeCongratsFoodEN.png", "Yummy!", palette::orange}}) {
    addPicture(jobs, m.file, 720, 250, [m](cairo_t* cr) { congratulation(cr, m.words, m.ribbon); });
  }
}
