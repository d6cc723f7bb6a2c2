// ui_optional.cpp: pictures no rule of the game reaches but that an odd record could ask for: the
// milk carton's stream into the cup (the cup only takes the other juices).
#include <cmath>

#include "kitchen_layout.hpp"
#include "ui_kit.hpp"

namespace content::ui {
namespace {

// Milk falling from the spout at the top centre to the bottom, rippling downwards frame by frame
// so that the six frames loop.
void milkStream(cairo_t* cr, int frame) {
  const double w = kitchen::kStream.w, h = kitchen::kStream.h;
  const double cx = w / 2, top = 4, bottom = h - 4;
  const double phase = 2 * M_PI * frame / 6;
  const Rgba milk = hex(0xfffaf0);
  auto edge = [&](double y, double side) {
    double t = (y - top) / (bottom - top);
    return cx + side * (8 - 2.5 * t) + 2.2 * std::sin(y * 0.09 - phase) - 3 * (1 - t) * (1 - t);
  };
  cairo_new_path(cr);
  for (double y = top; y <= bottom; y += 6)
    cairo_line_to(cr, edge(y, -1), y);
  for (double y = bottom; y >= top; y -= 6)
    cairo_line_to(cr, edge(y, 1), y);
  cairo_close_path(cr);
  fillFlat(cr, milk);
  stroke(cr, 2.5, mix(palette::sky, palette::outline, 0.3));
  cairo_new_path(cr);
  for (double y = top + 10; y <= bottom - 10; y += 6)
    cairo_line_to(cr, edge(y, 1) - 4, y);
  stroke(cr, 2.2, withAlpha(palette::sky, 0.6));
  for (int i = 0; i < 3; ++i) {
    double y = std::fmod(40 + i * 80 + frame * (80.0 / 6), bottom - 40) + 30;
    circle(cr, cx + (i % 2 == 0 ? -14 : 13), y, 3.5);
    fillFlat(cr, milk);
    stroke(cr, 1.8, mix(palette::sky, palette::outline, 0.3));
  }
}

}  // namespace
}  // namespace content::ui

CONTENT_FAMILY(ui_optional) {
  using namespace content;
  using namespace content::ui;
  for (int f = 0; f < 6; ++f) {
    addPicture(jobs, "liquidoCajaJugo0_" + std::to_string(f) + ".png", kitchen::kStream.w,
               kitchen::kStream.h, [f](cairo_t* cr) { milkStream(cr, f); });
  }
}
