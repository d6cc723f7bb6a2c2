// sick_marks.cpp: the illness marks drawn over the pet in the sick room: chickenpox spots that
// pop one burst at a time, the throbbing headache, the two scrapes and the sore eyes.
#include <cmath>
#include <random>
#include <string>

#include "bath_kit.hpp"
#include "kit.hpp"
#include "registry.hpp"
#include "sick_layout.hpp"

namespace {

using namespace content;
using namespace content::sick;

const Rgba kSpot = hex(0xff6f8e);
const Rgba kSore = hex(0xf0506e);

void poxSpot(cairo_t* cr, double x, double y, double r) {
  circle(cr, x, y, r + 3);
  setColor(cr, withAlpha(kSpot, 0.35));
  cairo_fill(cr);
  circle(cr, x, y, r);
  fillSoft(cr, kSpot, y - r, y + r);
  stroke(cr, 2.5, darker(kSpot, 0.3));
  circle(cr, x - r * 0.3, y - r * 0.35, r * 0.3);
  setColor(cr, withAlpha(palette::white, 0.8));
  cairo_fill(cr);
}

// Picture n shows the spots of the rows with n or fewer spots left.
void drawPox(const std::filesystem::path& p, int spotsLeft) {
  Canvas c(kPox.w, kPox.h);
  care::Anchor centre{kPox.w / 2.0, kPox.h / 2.0};
  for (const PoxRow& row : kPoxRows) {
    if (row.spotsLeft > spotsLeft) continue;
    for (int i = 0; i < row.count; ++i) {
      const Offset& o = row.spots[static_cast<std::size_t>(i)];
      poxSpot(c.cr(), centre.x(o.x), centre.y(o.y), kPoxSpotRadius);
    }
  }
  c.save(p);
}

// Headache: a sore red glow on the forehead, with zigzag "ouch" bolts beside the head and little
// stars circling above it. The mark lies under the hair, so everything but the glow is drawn
// outside the head's outline, where no hair style covers it; the three frames pulse and the
// stars move on.
void zigzag(cairo_t* cr, double x0, double y0, double x1, double y1, int steps) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  double nx = -dy / len * 6, ny = dx / len * 6;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    for (int k = 0; k <= steps; ++k) {
      double t = double(k) / steps, side = (k % 2 ? 1 : -1);
      double x = x0 + dx * t + nx * side, y = y0 + dy * t + ny * side;
      if (k == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    if (pass == 0)
      stroke(cr, 8, palette::outline);
    else
      stroke(cr, 4, kSore);
  }
}

void drawHeadache(const std::filesystem::path& p, int frame) {
  Canvas c(kHeadache.w, kHeadache.h);
  cairo_t* cr = c.cr();
  care::Anchor mark{kHeadache.w / 2.0, kHeadache.h / 2.0};
  const double pulse = 1.0 + 0.12 * frame;
  double gx = mark.x(0), gy = mark.y(-10);
  cairo_pattern_t* g = cairo_pattern_create_radial(gx, gy, 0, gx, gy, 40 * pulse);
  cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.35, 0.45, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.35, 0.45, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, gx, gy, 40 * pulse, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Bolts on both sides of the head, longer as the pain throbs.
  // The longest bolt ends inside the picture.
  const double reach = 22 + 7 * frame;
  for (int side : {-1, 1}) {
    for (double dy : {-24.0, 22.0}) {
      double x0 = side * 160, y0 = dy;
      zigzag(cr, mark.x(x0), mark.y(y0), mark.x(x0 + side * reach), mark.y(y0 + dy * 0.5), 4);
    }
  }
  // Stars on an orbit over the top of the head. The phase keeps any two stars from lining up
  // one above the other in every frame; the orbit stays clear of the top edge.
  for (int i = 0; i < 3; ++i) {
    double a = (i * 120 + 10 + frame * 40) * M_PI / 180;
    double sx = mark.x(std::cos(a) * 112), sy = mark.y(100 + std::sin(a) * 16);
    star(cr, sx, sy, 15, 6.5, 5, -90 + frame * 20);
    fillOutlined(cr, palette::yellow, sy - 15, sy + 15, 3.5);
  }
  c.save(p);
}

// A graze: a pink patch with red scratches.
void drawScrape(const std::filesystem::path& p, Size size, const char* seedName) {
  Canvas c(size.w, size.h);
  cairo_t* cr = c.cr();
  const double cx = size.w / 2.0, cy = size.h / 2.0;
  ellipse(cr, cx, cy, size.w / 2.0 - 4, size.h / 2.0 - 4);
  setColor(cr, withAlpha(hex(0xff9fb0), 0.85));
  cairo_fill_preserve(cr);
  stroke(cr, 2.5, withAlpha(kSore, 0.8));
  std::mt19937 rng = seededFor(seedName);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int i = 0; i < 4; ++i) {
    double y = cy + (i - 1.5) * size.h * 0.17, x0 = cx - size.w * 0.3, x1 = cx + size.w * 0.3;
    cairo_move_to(cr, x0 + u(rng) * 4, y + u(rng) * 3);
    cairo_line_to(cr, x1 + u(rng) * 4, y - 5 + u(rng) * 3);
  }
  stroke(cr, 3, kSore);
  circle(cr, cx + size.w * 0.15, cy - size.h * 0.15, 3);
  setColor(cr, withAlpha(palette::white, 0.8));
  cairo_fill(cr);
  c.save(p);
}

// Sore eye: a swollen red ring around the eye with a puffy lower lid; the eye shows through.
// The variants for eye colours 9 and 10 follow those eyes' slightly smaller shapes.
void drawSoreEye(const std::filesystem::path& p, int variant, bool right) {
  Canvas c(kEyeMark.w, kEyeMark.h);
  cairo_t* cr = c.cr();
  const double cx = kEyeMark.w / 2.0, cy = kEyeMark.h / 2.0;
  const double k = variant == 0 ? 1.0 : (variant == 1 ? 0.92 : 0.96);
  const double rx = 40 * k, ry = 36 * k;
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  ellipse(cr, cx, cy, rx, ry);
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx * 0.68, ry * 0.66);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setColor(cr, withAlpha(kSore, 0.45));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Puffy lower lid.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + ry * 0.2, rx * 0.8, 0.15 * M_PI, 0.85 * M_PI);
  stroke(cr, 9, withAlpha(hex(0xff8fa3), 0.9));
  cairo_arc(cr, cx, cy + ry * 0.2, rx * 0.8, 0.15 * M_PI, 0.85 * M_PI);
  stroke(cr, 2.5, withAlpha(kSore, 0.9));
  // Little red veins on the outer side.
  double side = right ? 1 : -1;
  for (int i = -1; i <= 1; ++i) {
    double a = i * 0.35;
    double x0 = cx + side * rx * 0.62, y0 = cy + i * 8;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + side * 12 * std::cos(a), y0 + 12 * std::sin(a));
  }
  stroke(cr, 2.5, kSore);
  c.save(p);
}

}  // namespace

CONTENT_FAMILY(sick_marks) {
  for (int n = 0; n <= 18; ++n) {
    jobs.push_back(
        {"varicelaSick" + std::to_string(n) + ".png", [n](const auto& p) { drawPox(p, n); }});
  }
  for (int f = 0; f < 3; ++f) {
    jobs.push_back({"dolorCabezaSick" + std::to_string(f) + ".png",
                    [f](const auto& p) { drawHeadache(p, f); }});
  }
  jobs.push_back({"rasponSick0.png",
                  [](const auto& p) { drawScrape(p, kHeadScrapeSize, "rasponSick0.png"); }});
  jobs.push_back(
      {"rasponSick1.png", [](const auto& p) { drawScrape(p, kLegScrapeSize, "rasponSick1.png"); }});
  for (int v = 0; v < 3; ++v) {
    for (bool right : {true, false}) {
      jobs.push_back({"OjosRStyle_" + std::to_string(v) + (right ? "R.png" : "L.png"),
                      [v, right](const auto& p) { drawSoreEye(p, v, right); }});
    }
  }
}
