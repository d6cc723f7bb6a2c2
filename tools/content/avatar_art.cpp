// avatar_art.cpp: pet anatomy, catalogue counts and the drawing helpers shared by the piece files.
#include "avatar_art.hpp"

#include <cmath>

namespace content::avatar {

// Holds the eye positions and colour counts that the pieces depend on, and the helpers that paint
// them. A piece usually builds a path, often with smoothClosed on points from symmetric, and then
// hands it to sticker for a shaded, outlined shape or to limb for a thick rounded line. Both work
// on the current path of the cairo context, so it must be complete before the call.
Pt eyeRight(int colour) {
  // The sick room treats the eyes at fixed points; colours 9 and 10 sit a little closer together.
  if (colour == 9) return {88, 39};
  if (colour == 10) return {85, 39};
  return {90, 38};
}

Pt eyeLeft(int colour) {
  if (colour == 9) return {-100, 43};
  if (colour == 10) return {-94, 36};
  return {-106, 33};
}

// style is an unchecked index and must be below kWigStyles.
int wigColourCount(int style) {
  static constexpr int kCounts[kWigStyles] = {9, 11, 13, 7};
  return kCounts[style];
}

int pacifierColourCount(int style) {
  return style == 0 ? 12 : 9;
}

int frameColourCount(int lensStyle) {
  return lensStyle == 0 ? 8 : 5;
}

void enterPetSpace(cairo_t* cr, double scale) {
  cairo_scale(cr, scale, scale);
  // Coming after the scale, this move is measured in pet units, so (0, 0) is the middle of the
  // canvas at any scale.
  cairo_translate(cr, kCanvasWidth / 2.0, kCanvasHeight / 2.0);
}

// The caller owns the pattern and must destroy it.
cairo_pattern_t* softPattern(Rgba base, double y0, double y1) {
  // The same stops as the kit's soft fill, so strokes and fills of one colour meet seamlessly.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  Rgba top = lighter(base, 0.35), bottom = darker(base, 0.12);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  return p;
}

void sticker(cairo_t* cr, Rgba base, double y0, double y1, double line) {
  cairo_pattern_t* p = softPattern(base, y0, y1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to its source, so ours can go at once.
  cairo_pattern_destroy(p);
  stroke(cr, line);
}

// Strokes the path wide and dark, then narrower with fill, leaving kLine of outline on both sides.
// The pattern still belongs to the caller.
void limb(cairo_t* cr, double width, cairo_pattern_t* fill) {
  cairo_path_t* path = cairo_copy_path(cr);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, width + 2 * kLine);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  cairo_set_source(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

namespace {

// Draws a curve through every point; fewer than two points leave the current path untouched.
void catmullRom(cairo_t* cr, const std::vector<Pt>& p, bool closed) {
  const std::size_t n = p.size();
  if (n < 2) return;
  auto at = [&](long i) -> const Pt& {
    if (closed)
      return p[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                        static_cast<long>(n))];
    if (i < 0) return p.front();
    if (i >= static_cast<long>(n)) return p.back();
    return p[static_cast<std::size_t>(i)];
  };
  cairo_new_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
  for (long i = 0; i < segments; ++i) {
    const Pt &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
    // Each control point lies a sixth of the way along the line between its point's two
    // neighbours, so adjoining pieces share a direction and meet without a corner.
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  if (closed) cairo_close_path(cr);
}

}  // namespace

void smoothClosed(cairo_t* cr, const std::vector<Pt>& points) {
  catmullRom(cr, points, true);
}
void smoothOpen(cairo_t* cr, const std::vector<Pt>& points) {
  catmullRom(cr, points, false);
}

std::vector<Pt> symmetric(const std::vector<Pt>& rightHalf, double axis) {
  std::vector<Pt> out;
  for (const Pt& p : rightHalf)
    out.push_back({axis + p.x, p.y});
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) {
    // Points on the axis are not mirrored, or they would appear twice: seven points with two on
    // the axis give twelve.
    if (it->x != 0) out.push_back({axis - it->x, it->y});
  }
  return out;
}

void shine(cairo_t* cr, double cx, double cy, double r, double alpha) {
  circle(cr, cx, cy, r);
  setColor(cr, {1, 1, 1, alpha});
  cairo_fill(cr);
}

}  // namespace content::avatar
