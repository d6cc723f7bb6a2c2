// ui_kit.cpp: the scene pictures' drawing helpers.
#include "ui_kit.hpp"

#include <cmath>
#include <random>

#include "avatar_art.hpp"

namespace content::ui {

// Button faces and the icons on them go through the same function, so they darken or fade
// together. Normal leaves the switch and returns the base unchanged.
Rgba stateColor(Rgba base, State state) {
  switch (state) {
    case State::pressed:
      return darker(base, 0.16);
    case State::inactive:
      return mix(base, palette::grey, 0.75);
    case State::normal:
      break;
  }
  return base;
}

namespace {

// The shadow under a button or panel: a soft blurred-looking ellipse built from a few layers.
void softShadowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  // The layers grow from 1 to 1.18 times the size while their strength falls from 0.45 to 0.15.
  // They overlap, so the middle is darkest and the edge fades in steps. The loop can't simply be
  // made longer: from a sixth layer on, the strength would be negative.
  for (int i = 0; i < 4; ++i) {
    double k = 1 + i * 0.06;
    ellipse(cr, cx, cy, rx * k, ry * k);
    setColor(cr, withAlpha(palette::shadow, alpha * (0.45 - i * 0.1)));
    cairo_fill(cr);
  }
}

void roundedRectShadow(cairo_t* cr, double x, double y, double w, double h, double r,
                       double alpha) {
  for (int i = 0; i < 4; ++i) {
    // Layers reach 0, 3, 6 and 9 units beyond the box. The corner radius grows by the same amount,
    // which keeps their edges parallel around the corners.
    double g = i * 3;
    roundedRect(cr, x - g, y - g, w + 2 * g, h + 2 * g, r + g);
    setColor(cr, withAlpha(palette::shadow, alpha * (0.4 - i * 0.09)));
    cairo_fill(cr);
  }
}

}  // namespace

// Stacks shadow, side, face, inner ring and gloss, each covering part of the one before. Callers
// that put an icon on the face have to add faceShift to its y themselves, as playButton does.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgba base, State state) {
  Rgba face = stateColor(base, state);
  bool pressed = state == State::pressed;
  bool flat = state == State::inactive;
  // How far the side shows below the face. It shrinks to 2 when pressed, so the button looks
  // pushed in.
  double rim = pressed ? 2 : kPressDepth + 2;
  double shift = faceShift(state);
  // The outline follows the size but never drops below 4: radius 128 gives 9.6, and below a radius
  // of about 53 the minimum applies.
  double line = std::max(4.0, r * 0.075);
  // Placed without the face's shift, so the shadow stays on the ground while the face moves.
  softShadowEllipse(cr, cx, cy + r * 0.78 + rim, r * 0.92, r * 0.28, pressed ? 0.5 : 1.0);
  // The rim: the button's side, seen below the face.
  circle(cr, cx, cy + shift + rim, r);
  fillFlat(cr, darker(face, 0.3));
  stroke(cr, line, flat ? lighter(palette::outline, 0.4) : palette::outline);
  circle(cr, cx, cy + shift, r);
  fillSoft(cr, face, cy + shift - r, cy + shift + r);
  stroke(cr, line, flat ? lighter(palette::outline, 0.4) : palette::outline);
  // An inner ring of light gives the face a rounded, bulging look.
  circle(cr, cx, cy + shift, r - line * 1.4);
  stroke(cr, line * 0.6, withAlpha(palette::white, flat ? 0.15 : 0.3));
  if (!flat) gloss(cr, cx - r * 0.22, cy + shift - r * 0.5, r * 0.5, r * 0.26, 0.6);
}

// Shadow, light and ring are all centred on (cx, cy), with no side, gloss or shift, so the button
// looks the same when mirrored or turned upside down.
void turnableRoundButton(cairo_t* cr, double cx, double cy, double r, Rgba base, State state) {
  const Rgba face = stateColor(base, state);
  const double line = std::max(4.0, r * 0.075);
  // Four equally faint discs on top of each other: the overlap makes the shadow strongest next to
  // the button. For radius 58 their radii run from 71.85 down to 64.35.
  for (int i = 3; i >= 0; --i) {
    circle(cr, cx, cy, r + line + 2 + i * 2.5);
    setColor(cr, withAlpha(palette::shadow, 0.12));
    cairo_fill(cr);
  }
  circle(cr, cx, cy, r);
  cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, r * 0.1, cx, cy, r);
  // Pressed loses the bright middle, in addition to the darker colour that stateColor gives.
  const Rgba centre = state == State::pressed ? face : lighter(face, 0.35);
  const Rgba edge = darker(face, 0.12);
  cairo_pattern_add_color_stop_rgba(light, 0, centre.r, centre.g, centre.b, centre.a);
  cairo_pattern_add_color_stop_rgba(light, 1, edge.r, edge.g, edge.b, edge.a);
  cairo_set_source(cr, light);
  // Keeps the circle as the current path, so the outline below follows the same edge.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(light);
  stroke(cr, line, palette::outline);
  circle(cr, cx, cy, r - line * 1.4);
  stroke(cr, line * 0.6, withAlpha(palette::white, 0.35));
}

// The box counterpart of roundButton, with the same layers. x, y, w and h describe the face before
// any shift; side and shadow reach below it, so the picture needs spare room there.
void pillButton(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base,
                State state) {
  Rgba face = stateColor(base, state);
  bool pressed = state == State::pressed;
  bool flat = state == State::inactive;
  double rim = pressed ? 2 : kPressDepth + 2;
  double shift = faceShift(state);
  // Taken from the shorter side, so a long pill does not get a heavy outline: 260 by 122 gives
  // about 8.5.
  double line = std::max(4.0, std::min(w, h) * 0.07);
  Rgba ink = flat ? lighter(palette::outline, 0.4) : palette::outline;
  roundedRectShadow(cr, x + 4, y + rim + 6, w - 8, h - 6, radius, pressed ? 0.5 : 1.0);
  roundedRect(cr, x, y + shift + rim, w, h, radius);
  fillFlat(cr, darker(face, 0.3));
  stroke(cr, line, ink);
  roundedRect(cr, x, y + shift, w, h, radius);
  fillSoft(cr, face, y + shift, y + shift + h);
  stroke(cr, line, ink);
  // The inset is taken off the corner radius as well, which keeps the ring parallel to the edge.
  // The minimum of 2 keeps the radius positive when the corners are tighter than the inset.
  roundedRect(cr, x + line * 1.3, y + shift + line * 1.3, w - line * 2.6, h - line * 2.6,
              std::max(2.0, radius - line * 1.3));
  stroke(cr, line * 0.55, withAlpha(palette::white, flat ? 0.15 : 0.3));
  if (!flat) {
    // The light strip starts half a corner radius in and is w - radius wide, so it is centred. A
    // 260 by 122 pill at x 10 with radius 50 gets a strip from x 35 to 245. w must be larger than
    // radius.
    roundedRect(cr, x + radius * 0.5, y + shift + h * 0.12, w - radius, h * 0.3, h * 0.15);
    setColor(cr, withAlpha(palette::white, 0.35));
    cairo_fill(cr);
  }
}

void panel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base) {
  // The shadow is narrower and lower than the panel, so it shows mostly underneath. With the
  // layers' growth of 9 it ends 13 below the panel: the settings panel ends at 620 and its shadow
  // at 633, inside the 640 high picture.
  roundedRectShadow(cr, x + 6, y + 12, w - 12, h - 8, radius, 1.0);
  roundedRect(cr, x, y, w, h, radius);
  fillSoft(cr, base, y, y + h);
  stroke(cr, 8);
  roundedRect(cr, x + 14, y + 14, w - 28, h - 28, std::max(4.0, radius - 14));
  stroke(cr, 4, withAlpha(palette::white, 0.6));
}

// Returns the size really used, which callers need if they place something next to the text. An
// outline of 0 or less means choose one from that size.
double candyText(cairo_t* cr, const std::string& utf8, double size, double cx, double cy,
                 double maxWidth, Rgba base, double outline) {
  // Fit first: outline, shadow offset and gradients below are all measured from s, not from the
  // size asked for.
  double s = fitTextSize(cr, utf8, size, maxWidth);
  double line = outline > 0 ? outline : std::max(3.0, s * 0.09);
  // Shadow, then the outline, then the gradient fill through a mask of the letters.
  text(cr, utf8, s, cx, cy + s * 0.08, withAlpha(palette::shadow, 0.5), line,
       withAlpha(palette::shadow, 0.5));
  text(cr, utf8, s, cx, cy, palette::outline, line, palette::outline);
  // The letters go onto a separate transparent layer that serves as a mask. Masking uses its alpha
  // alone, so the white has no effect on the final colour.
  cairo_push_group(cr);
  text(cr, utf8, s, cx, cy, palette::white);
  cairo_pattern_t* letters = cairo_pop_group(cr);
  // Runs from half a letter size above cy to half below, with the plain base colour exactly at cy.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, cy - s * 0.5, 0, cy + s * 0.5);
  Rgba top = lighter(base, 0.45), bottom = darker(base, 0.1);
  cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, 1);
  cairo_pattern_add_color_stop_rgba(fill, 0.5, base.r, base.g, base.b, 1);
  cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, 1);
  cairo_set_source(cr, fill);
  cairo_mask(cr, letters);
  // A highlight across the upper part of the letters.
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, cy - s * 0.45, 0, cy);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
  cairo_set_source(cr, shine);
  // The same mask again, so the highlight stays within the letters. It fades out at cy and leaves
  // the lower half alone.
  cairo_mask(cr, letters);
  // cairo_pop_group hands over ownership of its pattern, so `letters` has to be released just like
  // the two gradients.
  cairo_pattern_destroy(shine);
  cairo_pattern_destroy(fill);
  cairo_pattern_destroy(letters);
  return s;
}

// The plain variant of candyText: the same fitting and the same returned size, but one flat fill
// without shadow or shine.
double labelText(cairo_t* cr, const std::string& utf8, double size, double cx, double cy,
                 double maxWidth, Rgba fill, double outline) {
  double s = fitTextSize(cr, utf8, size, maxWidth);
  text(cr, utf8, s, cx, cy, fill, outline);
  return s;
}

// Fills the rectangle from the origin to (w, h), so it belongs first in a picture; anything drawn
// earlier would be covered.
void skyGradient(cairo_t* cr, double w, double h, Rgba top, Rgba bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void cloud(cairo_t* cr, double cx, double cy, double width, double alpha) {
  // Every length is a multiple of u, a tenth of the width, so clouds of different widths keep the
  // same form.
  double u = width / 10;
  auto shape = [&] {
    // The flat base first: the kit's rounded rectangle starts a new path.
    roundedRect(cr, cx - 4.6 * u, cy - 0.2 * u, 9.2 * u, 2.6 * u, 1.3 * u);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 2.6 * u, cy + 0.4 * u, 2.2 * u, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 0.4 * u, cy - 1.0 * u, 2.9 * u, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 2.5 * u, cy - 0.2 * u, 2.4 * u, 0, 2 * M_PI);
  };
  // The cloud is put together on its own layer and alpha is applied once at the end. Drawing it
  // see-through directly would show the outline under the fill.
  cairo_push_group(cr);
  shape();
  // The puffs overlap, and the even-odd rule would punch holes where they do.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_width(cr, u * 0.5);
  setColor(cr, mix(palette::sky, palette::outline, 0.25));
  // Stroked before filling, and the fill then covers the lines running through the inside as well
  // as the inner half of the outer line. What remains is one silhouette, with a visible rim of u /
  // 4: 6 units at width 240.
  cairo_stroke_preserve(cr);
  Rgba white = palette::white, shade = mix(palette::white, palette::sky, 0.35);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 4 * u, 0, cy + 2.4 * u);
  cairo_pattern_add_color_stop_rgba(p, 0, white.r, white.g, white.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void hill(cairo_t* cr, double w, double h, double y, double wave, double phase, Rgba color) {
  cairo_new_path(cr);
  // The shape extends 20 units past the left, right and bottom edges, so its closing sides and
  // their outline stay out of view.
  cairo_move_to(cr, -20, h + 20);
  const int steps = 8;
  double prevX = -20, prevY = y + wave * std::sin(phase);
  cairo_line_to(cr, prevX, prevY);
  for (int i = 1; i <= steps; ++i) {
    double x = -20 + (w + 40) * i / steps;
    // A step of 1.3 radians per point makes the crests uneven. phase picks where on the wave a
    // hill starts, which lets two hills in one picture differ.
    double yy = y + wave * std::sin(phase + i * 1.3);
    double mx = (prevX + x) / 2;
    // Both control points sit at the middle x, at the height of their own end, so the curve is
    // level at each point and the segments join without a kink. It also keeps the edge between y -
    // wave and y + wave.
    cairo_curve_to(cr, mx, prevY, mx, yy, x, yy);
    prevX = x, prevY = yy;
  }
  cairo_line_to(cr, w + 20, h + 20);
  cairo_close_path(cr);
  fillSoft(cr, color, y - wave, h);
  stroke(cr, 6, mix(color, palette::outline, 0.55));
}

void flower(cairo_t* cr, double cx, double cy, double r, Rgba petals, Rgba middle) {
  for (int i = 0; i < 5; ++i) {
    // Petals are 72 degrees apart; subtracting a quarter turn makes the first point straight up.
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    // A petal reaches 0.62 + 0.48 = 1.1 times r, so a flower is a little larger than its radius: r
    // 40 reaches 44, plus the outline.
    circle(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.48);
    // The gradient spans the flower, not the single petal, so upper and lower petals are shaded as
    // one object.
    fillSoft(cr, petals, cy - r, cy + r);
    stroke(cr, std::max(2.0, r * 0.12));
  }
  circle(cr, cx, cy, r * 0.38);
  fillSoft(cr, middle, cy - r * 0.4, cy + r * 0.4);
  stroke(cr, std::max(2.0, r * 0.12));
  gloss(cr, cx - r * 0.1, cy - r * 0.15, r * 0.18, r * 0.1, 0.7);
}

void butterfly(cairo_t* cr, double cx, double cy, double size, double angleDeg, Rgba wings) {
  cairo_save(cr);
  // Moves, then turns, so the rest can be drawn around (0, 0) and the butterfly turns about its
  // own middle. Positive angles lean clockwise.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  // Half the size is the unit: an upper wing ends at 0.98 s from the middle, so the span is about
  // `size`.
  double s = size / 2;
  double line = std::max(2.0, s * 0.08);
  for (int side : {-1, 1}) {
    ellipse(cr, side * s * 0.48, -s * 0.3, s * 0.5, s * 0.42);
    fillSoft(cr, wings, -s * 0.7, s * 0.1);
    stroke(cr, line);
    ellipse(cr, side * s * 0.36, s * 0.3, s * 0.32, s * 0.28);
    fillSoft(cr, lighter(wings, 0.2), 0, s * 0.6);
    stroke(cr, line);
    circle(cr, side * s * 0.5, -s * 0.32, s * 0.14);
    fillFlat(cr, withAlpha(palette::white, 0.7));
    cairo_new_path(cr);
  }
  ellipse(cr, 0, 0, s * 0.1, s * 0.5);
  fillFlat(cr, palette::outline);
  // The antennae below begin with cairo_move_to, which adds to the current path. The body, and
  // later each antenna tip, must be dropped first or the next stroke would outline it as well.
  cairo_new_path(cr);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 0, -s * 0.45);
    cairo_curve_to(cr, side * s * 0.1, -s * 0.7, side * s * 0.25, -s * 0.8, side * s * 0.3,
                   -s * 0.85);
    stroke(cr, line * 0.8);
    circle(cr, side * s * 0.3, -s * 0.85, line * 1.1);
    fillFlat(cr, palette::outline);
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba color) {
  star(cr, cx, cy, r, r * 0.28, 4);
  fillFlat(cr, color);
  stroke(cr, std::max(1.5, r * 0.12), withAlpha(palette::outline, 0.7));
}

void grassTuft(cairo_t* cr, double cx, double baseY, double h, Rgba color) {
  // Three blades in one closed path, with tips at heights h, 1.2 h and 0.9 h and notches at 0.4 h.
  // Leave room for this: a tuft of 60 rises 72 above its base and reaches 36 to either side.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - h * 0.45, baseY);
  cairo_curve_to(cr, cx - h * 0.4, baseY - h * 0.5, cx - h * 0.55, baseY - h * 0.8, cx - h * 0.6,
                 baseY - h);
  cairo_curve_to(cr, cx - h * 0.25, baseY - h * 0.7, cx - h * 0.15, baseY - h * 0.5, cx - h * 0.08,
                 baseY - h * 0.4);
  cairo_curve_to(cr, cx - h * 0.05, baseY - h * 0.8, cx, baseY - h * 1.0, cx + h * 0.05,
                 baseY - h * 1.2);
  cairo_curve_to(cr, cx + h * 0.12, baseY - h * 0.9, cx + h * 0.14, baseY - h * 0.6, cx + h * 0.12,
                 baseY - h * 0.4);
  cairo_curve_to(cr, cx + h * 0.25, baseY - h * 0.6, cx + h * 0.45, baseY - h * 0.8, cx + h * 0.6,
                 baseY - h * 0.9);
  cairo_curve_to(cr, cx + h * 0.5, baseY - h * 0.5, cx + h * 0.45, baseY - h * 0.3, cx + h * 0.45,
                 baseY);
  cairo_close_path(cr);
  fillSoft(cr, color, baseY - h, baseY);
  stroke(cr, std::max(2.0, h * 0.06), mix(color, palette::outline, 0.6));
}

void wallpaper(cairo_t* cr, double w, double h, Motif motif, Rgba color, double spacing,
               unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> jitter(-0.18, 0.18), turn(-25, 25);
  int row = 0;
  // Odd rows are shifted by half a step and rows are 0.87 of a step apart, which gives nearly
  // equal triangles. The loops run past w and h so that motifs are cut at the edges rather than
  // missing there. spacing must be above 0, or the loops never end.
  for (double y = spacing * 0.5; y < h + spacing; y += spacing * 0.87, ++row) {
    double offset = (row % 2) * spacing * 0.5;
    for (double x = offset; x < w + spacing; x += spacing) {
      // x, y and then the turn take their random numbers in this order, so one more draw here
      // rearranges everything after it for the same seed. Shifts stay within 0.18 of the spacing
      // and a star reaches 0.21, so stars never touch and a see-through colour stays even.
      double px = x + jitter(rng) * spacing, py = y + jitter(rng) * spacing;
      double r = spacing * 0.16;
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_rotate(cr, turn(rng) * M_PI / 180);
      switch (motif) {
        case Motif::dots:
          circle(cr, 0, 0, r);
          break;
        case Motif::stars:
          star(cr, 0, 0, r * 1.3, r * 0.6, 5);
          break;
        case Motif::hearts:
          heart(cr, 0, 0, r * 2.4);
          break;
      }
      setColor(cr, color);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
}

void crescent(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double bite,
              Rgba color) {
  const double line = std::max(3.0, r * 0.09);
  // Works on a separate layer, because the erasing below would otherwise cut through the
  // background too.
  cairo_push_group(cr);
  circle(cr, cx, cy, r);
  fillSoft(cr, color, cy - r, cy + r);
  stroke(cr, line);
  // The bite's edge is outlined only where it crosses the moon, then the bite is cut away.
  cairo_save(cr);
  circle(cr, cx, cy, r);
  // Limits the bite's outline to the moon's disc; the rest of that circle would otherwise hang in
  // the sky.
  cairo_clip(cr);
  circle(cr, cx + dx, cy + dy, bite);
  stroke(cr, line);
  cairo_restore(cr);
  // DEST_OUT removes what is there according to the source's alpha, so the white below merely has
  // to be opaque.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  // Smaller by half a line, so the cut stops at the inner edge of the bite's outline and leaves
  // the line whole. bite has to be larger than line / 2.
  circle(cr, cx + dx, cy + dy, bite - line / 2);
  setColor(cr, palette::white);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void podium(cairo_t* cr, double cx, double cy, double rx, Rgba top) {
  ellipse(cr, cx, cy + 26, rx, rx * 0.2);
  fillFlat(cr, darker(top, 0.3));
  stroke(cr, 6);
  // Joins the lower disc to the upper one and hides the back half of the lower outline. It gets no
  // outline itself, since its horizontal edges would show; the two vertical lines at the end
  // replace the sides.
  cairo_rectangle(cr, cx - rx, cy, rx * 2, 26);
  fillFlat(cr, darker(top, 0.3));
  cairo_new_path(cr);
  ellipse(cr, cx, cy, rx, rx * 0.2);
  fillSoft(cr, top, cy - rx * 0.2, cy + rx * 0.2);
  stroke(cr, 6);
  ellipse(cr, cx, cy - 2, rx * 0.8, rx * 0.13);
  stroke(cr, 4, withAlpha(palette::white, 0.6));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, cy);
  cairo_line_to(cr, cx - rx, cy + 26);
  cairo_move_to(cr, cx + rx, cy);
  cairo_line_to(cr, cx + rx, cy + 26);
  stroke(cr, 6);
}

namespace {

// Fills the current path with `c` and strokes it with the outline (a flat icon piece).
void iconFill(cairo_t* cr, Rgba c, double line) {
  setColor(cr, c);
  // Keeps the path, so that stroke can outline the shape just filled.
  cairo_fill_preserve(cr);
  stroke(cr, line);
}

}  // namespace

void iconHouse(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  // The house is laid out on a grid of tenths of s: 9.6 units wide and 8.8 high. The outline stays
  // at 3 for sizes under about 43.
  double u = s / 10, line = std::max(3.0, s * 0.07);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - 4.6 * u);
  cairo_line_to(cr, cx + 4.8 * u, cy - 0.2 * u);
  cairo_line_to(cr, cx + 3.6 * u, cy - 0.2 * u);
  cairo_line_to(cr, cx + 3.6 * u, cy + 4.2 * u);
  cairo_line_to(cr, cx - 3.6 * u, cy + 4.2 * u);
  cairo_line_to(cr, cx - 3.6 * u, cy - 0.2 * u);
  cairo_line_to(cr, cx - 4.8 * u, cy - 0.2 * u);
  cairo_close_path(cr);
  iconFill(cr, c, line);
  // The door ends at 1.0 + 3.2 = 4.2 units below the centre, level with the bottom of the walls.
  roundedRect(cr, cx - 1.2 * u, cy + 1.0 * u, 2.4 * u, 3.2 * u, 1.0 * u);
  iconFill(cr, palette::orange, line * 0.8);
  heart(cr, cx, cy - 1.4 * u, 2.4 * u);
  iconFill(cr, palette::rose, line * 0.6);
}

void iconBag(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  double u = s / 10, line = std::max(3.0, s * 0.07);
  // Two little handles, then the bag: a trapezoid a bit wider at the bottom.
  for (double hx : {-1.6, 1.6}) {
    cairo_new_path(cr);
    // The handles end 2.0 units above the centre, just inside the bag, whose top is at 2.2. The
    // bag is drawn afterwards and covers the ends.
    cairo_arc(cr, cx + hx * u, cy - 2.0 * u, 1.1 * u, M_PI, 2 * M_PI);
    stroke(cr, line * 2.4);
    cairo_new_path(cr);
    cairo_arc(cr, cx + hx * u, cy - 2.0 * u, 1.1 * u, M_PI, 2 * M_PI);
    stroke(cr, line * 0.9, c);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 3.4 * u, cy - 2.2 * u);
  cairo_line_to(cr, cx + 3.4 * u, cy - 2.2 * u);
  cairo_line_to(cr, cx + 4.3 * u, cy + 4.2 * u);
  cairo_line_to(cr, cx - 4.3 * u, cy + 4.2 * u);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  iconFill(cr, c, line);
  heart(cr, cx, cy + 1.3 * u, 3.6 * u);
  iconFill(cr, palette::rose, line * 0.6);
}

void iconReload(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  double r = s * 0.32, line = std::max(3.0, s * 0.07), band = s * 0.15;
  // A circular arrow running clockwise, open at the top right.
  double a0 = -M_PI * 0.2, a1 = M_PI * 1.35;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, a0, a1);
    stroke(cr, pass == 0 ? band + 2 * line : band, pass == 0 ? palette::outline : c);
  }
  double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
  double tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel at the end
  double nx = std::cos(a1), ny = std::sin(a1);
  double h = s * 0.2;
  cairo_new_path(cr);
  // The tip lies 1.3 h ahead along the direction of travel and the base h to each side of the
  // ring. At size 100 the base is 40 wide against an outlined band of 29, so the head stands out.
  cairo_move_to(cr, ex + tx * h * 1.3, ey + ty * h * 1.3);
  cairo_line_to(cr, ex + nx * h, ey + ny * h);
  cairo_line_to(cr, ex - nx * h, ey - ny * h);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  iconFill(cr, c, line);
}

void iconGear(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  double line = std::max(3.0, s * 0.06);
  double ro = s * 0.47, ri = s * 0.36;
  const int teeth = 8;
  cairo_new_path(cr);
  for (int i = 0; i < teeth * 4; ++i) {
    double a = i * 2 * M_PI / (teeth * 4);
    // Four points make one tooth, two of them on the outer radius: 32 points, 11.25 degrees apart,
    // for eight teeth.
    double r = (i % 4 == 1 || i % 4 == 2) ? ro : ri;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // Runs against the direction of the teeth, so the two turns cancel in the middle and the fill
  // leaves a hole there.
  cairo_arc_negative(cr, cx, cy, s * 0.15, 2 * M_PI, 0);
  cairo_close_path(cr);
  fillSoft(cr, c, cy - ro, cy + ro);
  stroke(cr, line);
}

void iconPlay(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  double line = std::max(3.0, s * 0.07);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.32, cy - s * 0.42);
  cairo_line_to(cr, cx + s * 0.46, cy);
  cairo_line_to(cr, cx - s * 0.32, cy + s * 0.42);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, line * 2.4);
  // One path is used three times: a wide outline stroke, a narrower stroke in the icon's colour,
  // then the fill. The coloured stroke rounds the corners and leaves an outline of 0.75 line,
  // about 6.8 at size 130. The path has to survive until the final fill.
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, line * 0.9);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void iconArrowRight(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  double line = std::max(3.0, s * 0.07);
  cairo_new_path(cr);
  // Mirrored about cy, so the arrow keeps its form when turned over. Sideways it runs from -0.42 s
  // to 0.46 s and is slightly off centre.
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.16);
  cairo_line_to(cr, cx + s * 0.02, cy - s * 0.16);
  cairo_line_to(cr, cx + s * 0.02, cy - s * 0.4);
  cairo_line_to(cr, cx + s * 0.46, cy);
  cairo_line_to(cr, cx + s * 0.02, cy + s * 0.4);
  cairo_line_to(cr, cx + s * 0.02, cy + s * 0.16);
  cairo_line_to(cr, cx - s * 0.42, cy + s * 0.16);
  cairo_close_path(cr);
  iconFill(cr, c, line);
}

void iconCheck(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.36, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.3);
    // The wide pass shows 0.065 s beyond the narrow one on each side, about 1.6 units at the size
    // of 24 used on the switch knob.
    stroke(cr, pass == 0 ? s * 0.3 : s * 0.17, pass == 0 ? palette::outline : c);
  }
}

void iconCross(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.3, cy + s * 0.3);
    // Both bars belong to one path, so they are outlined together before any colour goes on. Drawn
    // one after the other, the second bar's outline would cut across the first.
    cairo_move_to(cr, cx + s * 0.3, cy - s * 0.3);
    cairo_line_to(cr, cx - s * 0.3, cy + s * 0.3);
    stroke(cr, pass == 0 ? s * 0.3 : s * 0.17, pass == 0 ? palette::outline : c);
  }
}

void iconPlus(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.38, cy);
    cairo_line_to(cr, cx + s * 0.38, cy);
    cairo_move_to(cr, cx, cy - s * 0.38);
    cairo_line_to(cr, cx, cy + s * 0.38);
    // Bars slightly thicker than in iconCross, with the same rim of 0.065 s.
    stroke(cr, pass == 0 ? s * 0.32 : s * 0.19, pass == 0 ? palette::outline : c);
  }
}

void coin(cairo_t* cr, double cx, double cy, double s) {
  double r = s / 2, line = std::max(2.5, s * 0.06);
  Rgba gold = hex(0xffc933), deep = hex(0xe89a1c);
  // A second disc, 0.12 r lower, shows below the face as the coin's edge. Taking half a line off
  // the radius makes the outline end at r: at size 100 the face ends 50 from the centre and the
  // edge 56 below it.
  circle(cr, cx, cy + r * 0.12, r - line / 2);
  fillFlat(cr, deep);
  stroke(cr, line);
  circle(cr, cx, cy, r - line / 2);
  fillSoft(cr, gold, cy - r, cy + r);
  stroke(cr, line);
  circle(cr, cx, cy, r * 0.7);
  stroke(cr, line * 0.7, withAlpha(deep, 0.9));
  star(cr, cx, cy + r * 0.05, r * 0.46, r * 0.2, 5);
  fillSoft(cr, lighter(gold, 0.3), cy - r * 0.5, cy + r * 0.5);
  stroke(cr, line * 0.6, deep);
  gloss(cr, cx - r * 0.3, cy - r * 0.45, r * 0.35, r * 0.18, 0.75);
}

void pet(cairo_t* cr, double cx, double cy, double scale, const PetLook& look, double rotationDeg) {
  namespace av = content::avatar;
  cairo_save(cr);
  // The avatar is scaled first, then turned, then moved, because cairo applies the last transform
  // to the drawing first. Its own origin lands on (cx, cy), and the rotation does not shift it.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rotationDeg * M_PI / 180);
  cairo_scale(cr, scale, scale);
  // Later parts cover earlier ones, so hair lies over the eyes and the arms over everything else.
  // A negative hairStyle means no hair.
  av::drawBody(cr, look.body);
  av::drawHead(cr, look.body);
  av::drawEyes(cr, look.eyesStyle, look.eyesColor);
  if (look.hairStyle >= 0) av::drawHair(cr, look.hairStyle, look.hairColor);
  av::drawMouth(cr, look.mouth);
  av::drawArms(cr, look.body, look.arms);
  cairo_restore(cr);
}

void addPicture(std::vector<Job>& jobs, const std::string& file, int w, int h,
                std::function<void(cairo_t*)> draw) {
  // Nothing is drawn here. The job keeps its own copies of the size and the function and makes a
  // fresh canvas when it runs, so pictures share no drawing state. Whatever `draw` refers to must
  // still exist at that time.
  jobs.push_back({file, [w, h, draw](const std::filesystem::path& path) {
                    Canvas c(w, h);
                    draw(c.cr());
                    c.save(path);
                  }});
}

void addMeasure(std::vector<Job>& jobs, const std::string& file, int w, int h) {
  // Queues a blank picture of the given size, for a file where only the measurements count.
  jobs.push_back({file, [w, h](const std::filesystem::path& path) { writeBlank(path, w, h); }});
}

}  // namespace content::ui
