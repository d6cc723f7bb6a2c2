// app_icon.cpp: the program's icon for the desktop and the window: a pet peeking over a hill under
// a rainbow, on a rounded square, at every size the desktop asks for.
#include <cmath>
#include <string>

#include "ui_kit.hpp"

namespace content::ui {
namespace {

constexpr double kDesign = 512;

void appIcon(cairo_t* cr) {
  const double r = 110, inset = 16;
  // The rounded square the desktop shows, with the game's soft shadow.
  roundedRect(cr, inset, inset + 6, kDesign - 2 * inset, kDesign - 2 * inset, r);
  setColor(cr, withAlpha(palette::shadow, 0.5));
  cairo_fill(cr);
  roundedRect(cr, inset, inset, kDesign - 2 * inset, kDesign - 2 * inset, r);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  skyGradient(cr, kDesign, kDesign, hex(0x8fd3ff), hex(0xe4f6ff));
  const Rgba bands[] = {palette::rose, palette::orange, palette::yellow,
                        palette::lime, palette::sky,    palette::lilac};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 256, 400, 250 - i * 18, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 19);
    setColor(cr, withAlpha(bands[i], 0.6));
    cairo_stroke(cr);
  }
  cloud(cr, 96, 120, 130, 0.95);
  cloud(cr, 420, 90, 110, 0.9);
  pet(cr, 256, 318, 0.5, {13, 2, 2, 9, 4});
  hill(cr, kDesign, kDesign, 432, 12, 0.8, hex(0x7fcf62));
  for (int i = 0; i < 5; ++i)
    grassTuft(cr, 70 + i * 92, 470 - (i % 2) * 8, 34, hex(0x5fb94f));
  flower(cr, 96, 450, 16, palette::pink, palette::yellow);
  flower(cr, 418, 456, 14, palette::white, palette::yellow);
  cairo_restore(cr);
  cairo_new_path(cr);
  roundedRect(cr, inset, inset, kDesign - 2 * inset, kDesign - 2 * inset, r);
  stroke(cr, 12);
}

}  // namespace
}  // namespace content::ui

CONTENT_FAMILY(app_icon) {
  using namespace content;
  using namespace content::ui;
  for (int size : {48, 64, 128, 256, 512}) {
    addPicture(jobs, "appIcon" + std::to_string(size) + ".png", size, size, [size](cairo_t* cr) {
      const double s = size / kDesign;
      cairo_scale(cr, s, s);
      appIcon(cr);
    });
  }
}
