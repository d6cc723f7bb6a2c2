// bath_bubbles.cpp: the rubber duck, the duck bubble (background and spinning skin) and the
// giant bubble that carries the pet.
#include <cmath>

#include "bath_kit.hpp"
#include "bath_layout.hpp"
#include "kit.hpp"
#include "registry.hpp"

namespace {

using namespace content;
using namespace content::bath;

void drawDuck(const std::filesystem::path& p) {
  Canvas c(kDuck.w, kDuck.h);
  cairo_t* cr = c.cr();
  const Rgba body = palette::yellow;
  // Body with a perky tail on the left.
  cairo_new_path(cr);
  cairo_move_to(cr, 8, 44);
  cairo_curve_to(cr, 14, 50, 22, 50, 30, 50);
  cairo_curve_to(cr, 40, 44, 80, 44, 90, 58);
  cairo_curve_to(cr, 94, 78, 70, 86, 46, 86);
  cairo_curve_to(cr, 18, 86, 6, 72, 8, 44);
  cairo_close_path(cr);
  fillOutlined(cr, body, 44, 86, 4.5);
  // Wing.
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 62);
  cairo_curve_to(cr, 40, 56, 58, 58, 60, 66);
  cairo_curve_to(cr, 54, 76, 38, 76, 30, 62);
  cairo_close_path(cr);
  fillOutlined(cr, darker(body, 0.08), 56, 76, 3.5);
  // Head and beak, facing right.
  circle(cr, 66, 32, 22);
  fillOutlined(cr, body, 10, 54, 4.5);
  cairo_new_path(cr);
  cairo_move_to(cr, 82, 34);
  cairo_curve_to(cr, 92, 28, 98, 32, 97, 38);
  cairo_curve_to(cr, 94, 44, 86, 44, 80, 42);
  cairo_close_path(cr);
  fillOutlined(cr, palette::orange, 28, 44, 3.5);
  circle(cr, 70, 26, 4.5);
  fillFlat(cr, palette::outline);
  cairo_new_path(cr);
  circle(cr, 71.5, 24.5, 1.6);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  ellipse(cr, 62, 40, 6, 3.5);
  fillFlat(cr, withAlpha(palette::rose, 0.5));
  cairo_new_path(cr);
  gloss(cr, 58, 22, 8, 5, 0.7);
  c.save(p);
}

// Behind the duck: the faint body of the bubble.
void drawDuckBubbleBack(const std::filesystem::path& p) {
  Canvas c(kDuckBubble.w, kDuckBubble.h);
  cairo_t* cr = c.cr();
  const double cx = kDuckBubble.w / 2.0, cy = kDuckBubble.h / 2.0, r = cx - 5;
  circle(cr, cx, cy, r);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.80, 0.93, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.70, 0.88, 1, 0.38);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  c.save(p);
}

// In front of the duck: the bubble's film, rim and glints; it spins, so they turn with it.
void drawDuckBubbleSkin(const std::filesystem::path& p) {
  Canvas c(kDuckBubble.w, kDuckBubble.h);
  const double cx = kDuckBubble.w / 2.0, cy = kDuckBubble.h / 2.0;
  care::soapBubble(c.cr(), cx, cy, cx - 5, 4);
  c.save(p);
}

void drawGiantBubble(const std::filesystem::path& p) {
  Canvas c(kGiantBubble.w, kGiantBubble.h);
  const double cx = kGiantBubble.w / 2.0, cy = kGiantBubble.h / 2.0;
  care::soapBubble(c.cr(), cx, cy, cx - 8, 7);
  // Little bubbles clinging to the big one.
  care::soapBubble(c.cr(), cx + 200, cy + 200, 22, 3);
  care::soapBubble(c.cr(), cx - 230, cy + 150, 14, 3);
  c.save(p);
}

}  // namespace

CONTENT_FAMILY(bath_bubbles) {
  jobs.push_back({"patoHule.png", drawDuck});
  jobs.push_back({"burbblePatoBg.png", drawDuckBubbleBack});
  jobs.push_back({"burbblePato.png", drawDuckBubbleSkin});
  jobs.push_back({"burbbleGigante.png", drawGiantBubble});
}
