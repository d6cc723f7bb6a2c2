// bath_kit.cpp: drawing helpers shared by the bathroom and sick-room pictures.
#include "bath_kit.hpp"

#include <algorithm>
#include <cmath>

namespace content::care {

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.15, 0.08, 0.20, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 0.15, 0.08, 0.20, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.15, 0.08, 0.20, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

std::vector<Puff> foamPuffs(std::mt19937& rng, double cx, double cy, double rx, double ry,
                            int count, double minR, double maxR) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<Puff> puffs;
  puffs.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Early puffs sit near the centre and are large; later ones spread out and shrink, so a
    // prefix of the list is a smaller cloud inside the bigger one.
    double spread = 0.35 + 0.65 * (count > 1 ? double(i) / (count - 1) : 0);
    double a = unit(rng) * 2 * M_PI;
    double d = std::sqrt(0.3 + 0.7 * unit(rng)) * spread;
    double r = maxR - (maxR - minR) * (0.5 * spread + 0.5 * unit(rng));
    double x = cx + std::cos(a) * d * (rx - r * 0.6);
    double y = cy + std::sin(a) * d * (ry - r * 0.6);
    puffs.push_back({x, y, r});
  }
  return puffs;
}

void drawFoam(cairo_t* cr, const std::vector<Puff>& puffs, std::size_t count, double lineWidth,
              std::mt19937& rng, Rgba tint, bool rings) {
  count = std::min(count, puffs.size());
  if (count == 0) return;
  cairo_save(cr);
  // Outline of the union: every circle stroked twice as thick, then every circle filled over
  // the inner halves, leaving one clean outline around the whole cloud.
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, lineWidth * 2);
  for (std::size_t i = 0; i < count; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, puffs[i].x, puffs[i].y, puffs[i].r, 0, 2 * M_PI);
  }
  cairo_stroke(cr);
  for (std::size_t i = 0; i < count; ++i) {
    const Puff& p = puffs[i];
    cairo_pattern_t* g =
        cairo_pattern_create_radial(p.x - p.r * 0.3, p.y - p.r * 0.35, p.r * 0.1, p.x, p.y, p.r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, tint.r, tint.g, tint.b, 1);
    Rgba edge = darker(tint, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 1, edge.r, edge.g, edge.b, 1);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, p.x, p.y, p.r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // A few soap rings and glints on top make it read as foam rather than a cloud.
  std::uniform_real_distribution<double> unit(0, 1);
  std::size_t ringCount = rings ? std::max<std::size_t>(1, count / 3) : 0;
  for (std::size_t k = 0; k < ringCount; ++k) {
    const Puff& p = puffs[static_cast<std::size_t>(unit(rng) * count) % count];
    double rr = p.r * (0.18 + 0.2 * unit(rng));
    double bx = p.x + (unit(rng) - 0.5) * p.r, by = p.y + (unit(rng) - 0.5) * p.r;
    circle(cr, bx, by, rr);
    setColor(cr, withAlpha(palette::sky, 0.25));
    cairo_fill_preserve(cr);
    stroke(cr, std::max(1.5, lineWidth * 0.45), withAlpha(palette::blue, 0.55));
    circle(cr, bx - rr * 0.35, by - rr * 0.35, rr * 0.25);
    setColor(cr, palette::white);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void soapBubble(cairo_t* cr, double cx, double cy, double r, double lineWidth) {
  cairo_save(cr);
  // Body: nearly clear in the middle, brighter at the rim, like a real film.
  cairo_pattern_t* body = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(body, 0, 0.85, 0.95, 1, 0.10);
  cairo_pattern_add_color_stop_rgba(body, 0.72, 0.80, 0.92, 1, 0.18);
  cairo_pattern_add_color_stop_rgba(body, 0.93, 0.90, 0.97, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(body, 1, 1, 1, 1, 0.85);
  circle(cr, cx, cy, r);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // Rainbow sheen: soft tinted arcs around the rim.
  const Rgba tints[] = {palette::pink, palette::yellow, palette::mint, palette::lilac};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 4; ++i) {
    double a0 = (i * 90 + 20) * M_PI / 180;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.9, a0, a0 + 55 * M_PI / 180);
    setColor(cr, withAlpha(tints[i], 0.45));
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
  }
  if (lineWidth > 0) {
    circle(cr, cx, cy, r);
    stroke(cr, lineWidth, withAlpha(palette::blue, 0.75));
  }
  // Window glint at the top left and a small one at the bottom right.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.72, 200 * M_PI / 180, 245 * M_PI / 180);
  setColor(cr, withAlpha(palette::white, 0.9));
  cairo_set_line_width(cr, r * 0.09);
  cairo_stroke(cr);
  ellipse(cr, cx - r * 0.42, cy - r * 0.5, r * 0.12, r * 0.08);
  cairo_fill(cr);
  circle(cr, cx + r * 0.5, cy + r * 0.45, r * 0.06);
  setColor(cr, withAlpha(palette::white, 0.8));
  cairo_fill(cr);
  cairo_restore(cr);
}

void teardrop(cairo_t* cr, double cx, double cy, double size, double angleDeg) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  double r = size * 0.32;
  double bottom = size * 0.5 - r;  // centre of the round part
  cairo_move_to(cr, 0, -size * 0.5);
  cairo_curve_to(cr, r * 0.5, -size * 0.2, r, bottom - r * 0.5, r, bottom);
  cairo_arc(cr, 0, bottom, r, 0, M_PI);
  cairo_curve_to(cr, -r, bottom - r * 0.5, -r * 0.5, -size * 0.2, 0, -size * 0.5);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void waterDrop(cairo_t* cr, double cx, double cy, double size, double lineWidth, double angleDeg) {
  teardrop(cr, cx, cy, size, angleDeg);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - size * 0.1, cy, size * 0.05, cx,
                                                   cy + size * 0.1, size * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.96, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.36, 0.70, 0.97, 1);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (lineWidth > 0)
    stroke(cr, lineWidth, darker(palette::blue, 0.35));
  else
    cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  ellipse(cr, -size * 0.11, size * 0.12, size * 0.06, size * 0.1);
  setColor(cr, withAlpha(palette::white, 0.9));
  cairo_fill(cr);
  cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba c, double lineWidth) {
  cairo_new_path(cr);
  double k = r * 0.22;
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + k * 0.3, cy - k, cx + k, cy - k * 0.3, cx + r, cy);
  cairo_curve_to(cr, cx + k, cy + k * 0.3, cx + k * 0.3, cy + k, cx, cy + r);
  cairo_curve_to(cr, cx - k * 0.3, cy + k, cx - k, cy + k * 0.3, cx - r, cy);
  cairo_curve_to(cr, cx - k, cy - k * 0.3, cx - k * 0.3, cy - k, cx, cy - r);
  cairo_close_path(cr);
  setColor(cr, c);
  if (lineWidth > 0) {
    cairo_fill_preserve(cr);
    stroke(cr, lineWidth);
  } else {
    cairo_fill(cr);
  }
}

double buttonFace(cairo_t* cr, int w, int h, Rgba colour, bool pressed) {
  const double lw = 5;
  const double shift = pressed ? 5 : 0;
  const double inset = lw + 2;
  double x = inset, y = inset + shift;
  double bw = w - 2 * inset, bh = h - 2 * inset - 8;
  double radius = std::min(bw, bh) * 0.32;
  Rgba face = pressed ? darker(colour, 0.18) : colour;
  // Shadow under the button: smaller when pressed, as if it sits lower.
  softShadow(cr, w / 2.0, h - inset - (pressed ? 3 : 1), bw * (pressed ? 0.40 : 0.48),
             pressed ? 4 : 7, pressed ? 0.18 : 0.28);
  // Darker rim at the bottom: the button's thickness, hidden when it is pushed in.
  double rim = pressed ? 3 : 8;
  roundedRect(cr, x, y + rim, bw, bh, radius);
  fillFlat(cr, darker(face, 0.30));
  stroke(cr, lw);
  roundedRect(cr, x, y, bw, bh, radius);
  fillSoft(cr, face, y, y + bh);
  stroke(cr, lw);
  // Gloss across the upper half.
  cairo_save(cr);
  roundedRect(cr, x + bw * 0.12, y + bh * 0.07, bw * 0.76, bh * 0.32, radius * 0.6);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + bh * 0.4);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, pressed ? 0.30 : 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  return shift;
}

}  // namespace content::care
