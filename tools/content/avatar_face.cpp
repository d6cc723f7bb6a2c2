// avatar_face.cpp: eyes, mouths and pacifiers, drawn at the face points the rooms rely on.
#include <cmath>

#include "avatar_art.hpp"

namespace content::avatar {

namespace {

// Paints the pet's eyes, mouths and pacifiers with cairo. drawEyes looks up an iris colour and
// passes it with a position and scale to one of three eye painters, once per eye. Mouths are built
// from a shared open-mouth painter, a shared smile line or shapes of their own, and they and the
// pacifiers are placed relative to kMouth. Shapes are layered from back to front, and clips are
// wrapped in save and restore so that they do not cut later strokes. Colour numbers index fixed
// tables without a range check, so callers must pass valid ones.
Rgba irisColour(int colour) {
  static const std::uint32_t kIris[kEyeColours] = {0x7a4a2a, 0x3f8fe0, 0x3aa95a, 0xcf8a26,
                                                   0x8a5ad8, 0xf06292, 0x6b80a3, 0x3a2d3a,
                                                   0xd8434f, 0xf0b92a, 0x1fb5a8};
  return hex(kIris[colour]);
}

// Fills the current path from a darker top to a lighter bottom across cy - ry to cy + ry. The path
// survives the call, so the caller must stroke it, clip with it or clear it before starting
// another shape.
void irisFill(cairo_t* cr, Rgba c, double cy, double ry) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  Rgba top = darker(c, 0.35), bottom = lighter(c, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, 1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Big round sparkling eyes: the look the rooms use.
void sparkleEye(cairo_t* cr, Pt e, Rgba c, double k) {
  ellipse(cr, e.x, e.y, 44 * k, 52 * k);
  irisFill(cr, c, e.y, 52 * k);
  stroke(cr, kLine);
  ellipse(cr, e.x, e.y + 4 * k, 25 * k, 30 * k);
  setColor(cr, darker(c, 0.7));
  cairo_fill(cr);
  shine(cr, e.x - 15 * k, e.y - 20 * k, 14 * k, 0.95);
  shine(cr, e.x + 14 * k, e.y + 20 * k, 7 * k, 0.9);
  shine(cr, e.x + 18 * k, e.y - 10 * k, 4 * k, 0.8);
}

// Oval eyes with white, a round iris and lashes.
void lashEye(cairo_t* cr, Pt e, Rgba c, double k, int side) {
  ellipse(cr, e.x, e.y, 40 * k, 50 * k);
  setColor(cr, palette::white);
  cairo_fill_preserve(cr);
  stroke(cr, kLine);
  // Save and restore limit the clip to the iris and pupil. The lid and lashes reach outside the
  // eye and would be cut off if it stayed active.
  cairo_save(cr);
  ellipse(cr, e.x, e.y, 40 * k, 50 * k);
  cairo_clip(cr);
  circle(cr, e.x, e.y + 8 * k, 31 * k);
  irisFill(cr, c, e.y + 8 * k, 31 * k);
  // Discards the iris circle that irisFill keeps, so that the next fill covers only the pupil.
  cairo_new_path(cr);
  circle(cr, e.x, e.y + 10 * k, 16 * k);
  setColor(cr, darker(c, 0.72));
  cairo_fill(cr);
  cairo_restore(cr);
  shine(cr, e.x - 10 * k, e.y - 6 * k, 9 * k, 0.95);
  shine(cr, e.x + 12 * k, e.y + 20 * k, 4.5 * k, 0.85);
  // Upper lid line and three lashes sweeping outwards.
  cairo_new_path(cr);
  cairo_arc(cr, e.x, e.y + 4 * k, 50 * k, M_PI * 1.1, M_PI * 1.9);
  stroke(cr, 10 * k);
  for (int i = 0; i < 3; ++i) {
    // The two starting angles mirror each other about the vertical, and side makes each further
    // lash step 0.16 radians outwards on its own eye.
    double a = (side > 0 ? M_PI * 1.72 : M_PI * 1.28) + side * i * 0.16;
    Pt from{e.x + std::cos(a) * 48 * k, e.y + 4 * k + std::sin(a) * 48 * k};
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, from.x + side * 14 * k + std::cos(a) * 6, from.y - 14 * k);
    stroke(cr, 6 * k);
  }
}

// Content, half-closed eyes: the iris shows under a curved lid.
void sleepyEye(cairo_t* cr, Pt e, Rgba c, double k, int side) {
  cairo_save(cr);
  cairo_new_path(cr);
  // With y pointing down this arc is the lower half of the circle, closed by a flat top edge. The
  // gradient spans the full circle, so only its lighter half shows.
  cairo_arc(cr, e.x, e.y + 8 * k, 38 * k, 0, M_PI);
  cairo_close_path(cr);
  // The clip below consumes the current path, so a copy is kept for the outline. The copy belongs
  // to this function and is released once it has been appended.
  cairo_path_t* shape = cairo_copy_path(cr);
  irisFill(cr, c, e.y + 8 * k, 38 * k);
  cairo_clip(cr);
  // The pupil's top would rise 6 units, before scaling, above the flat edge; the clip trims it so
  // that it seems tucked under the lid.
  circle(cr, e.x, e.y + 20 * k, 18 * k);
  setColor(cr, darker(c, 0.7));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, shape);
  cairo_path_destroy(shape);
  stroke(cr, kLine);
  shine(cr, e.x - 12 * k, e.y + 20 * k, 8 * k, 0.9);
  cairo_new_path(cr);
  cairo_move_to(cr, e.x - 46 * k, e.y + 6 * k);
  cairo_curve_to(cr, e.x - 30 * k, e.y - 6 * k, e.x + 30 * k, e.y - 6 * k, e.x + 46 * k,
                 e.y + 6 * k);
  stroke(cr, 10 * k);
  cairo_new_path(cr);
  cairo_move_to(cr, e.x + side * 44 * k, e.y + 4 * k);
  cairo_line_to(cr, e.x + side * 60 * k, e.y - 8 * k);
  stroke(cr, 6 * k);
}

Rgba lipColour() {
  return hex(0xd2455f);
}
Rgba mouthInside() {
  return hex(0x8c2440);
}
Rgba tongueColour() {
  return hex(0xff8fa8);
}

// An open mouth: `top` and `bottom` are the control depths of the upper and lower lips.
void openMouth(cairo_t* cr, double w, double top, double bottom, bool tongue, bool teethTop,
               bool teethBottom) {
  const Pt m = kMouth;
  cairo_new_path(cr);
  cairo_move_to(cr, m.x - w, m.y);
  cairo_curve_to(cr, m.x - w * 0.6, m.y + top, m.x + w * 0.6, m.y + top, m.x + w, m.y);
  cairo_curve_to(cr, m.x + w * 0.7, m.y + bottom, m.x - w * 0.7, m.y + bottom, m.x - w, m.y);
  cairo_close_path(cr);
  cairo_path_t* shape = cairo_copy_path(cr);
  setColor(cr, mouthInside());
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  // This is the lowest point of the lower lip; a bottom of 64 puts it 48 below the mouth point.
  // The tongue is centred on it, so the clip hides its lower half.
  const double low = m.y + bottom * 0.75;
  if (tongue) {
    ellipse(cr, m.x, low, w * 0.55, std::abs(bottom) * 0.35);
    setColor(cr, tongueColour());
    cairo_fill(cr);
  }
  if (teethTop) {
    // Most of the rectangle lies above the lip and is clipped, leaving a 12 unit band of teeth at
    // the middle.
    roundedRect(cr, m.x - w, m.y + top * 0.75 - 30, w * 2, 30 + 12, 8);
    setColor(cr, palette::white);
    cairo_fill(cr);
  }
  if (teethBottom) {
    roundedRect(cr, m.x - w, low - 4, w * 2, 40, 8);
    setColor(cr, palette::white);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, shape);
  cairo_path_destroy(shape);
  stroke(cr, kLine);
}

// Tilt raises the left corner and lowers the right by the same amount, so the middle stays at
// three quarters of the depth. A tilt of 14 puts the corners 28 units apart in height.
void smileLine(cairo_t* cr, double w, double depth, double tilt = 0) {
  const Pt m = kMouth;
  cairo_new_path(cr);
  cairo_move_to(cr, m.x - w, m.y - tilt);
  cairo_curve_to(cr, m.x - w * 0.5, m.y + depth, m.x + w * 0.5, m.y + depth, m.x + w, m.y + tilt);
  stroke(cr, 9);
}

Rgba pacifierColour(int colour) {
  static const std::uint32_t kColours[12] = {0xff8fb1, 0x7cc4ff, 0x7fe0b4, 0xffd95e,
                                             0xc3a6ff, 0xffa65c, 0xff6b6b, 0x5b8def,
                                             0x8fd16a, 0xf4f4f4, 0xa06be0, 0x4fd1c5};
  return hex(kColours[colour]);
}

}  // namespace

void drawEyes(cairo_t* cr, int style, int colour) {
  const Rgba c = irisColour(colour);
  // The two special colours come with slightly smaller eyes, matching their closer placement.
  const double k = colour >= 9 ? 1.08 : 1.14;
  // Left comes first to match side being -1 for index 0, which keeps lashes pointing away from the
  // nose.
  const Pt eyes[2] = {eyeLeft(colour), eyeRight(colour)};
  for (int i = 0; i < 2; ++i) {
    const int side = i == 0 ? -1 : 1;
    switch (style) {
      case 0:
        sleepyEye(cr, eyes[i], c, k, side);
        break;
      case 1:
        lashEye(cr, eyes[i], c, k, side);
        break;
      default:
        sparkleEye(cr, eyes[i], c, k);
        break;
    }
  }
}

void drawMouth(cairo_t* cr, int mouth) {
  const Pt m = kMouth;
  switch (mouth) {
    case 0:
      smileLine(cr, 30, 24);
      break;
    case 1:
      openMouth(cr, 36, 6, 52, true, false, false);
      break;
    case 2:
      ellipse(cr, m.x, m.y + 6, 17, 21);
      setColor(cr, mouthInside());
      cairo_fill_preserve(cr);
      stroke(cr, kLine);
      break;
    case 3:
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        // Running backwards from pi to 0 passes through the bottom, so each arc is a cup. The two
        // have radius 15 and centres 15 from the middle, so they meet there.
        cairo_arc_negative(cr, m.x + s * 15, m.y, 15, M_PI, 0);
        stroke(cr, 8);
      }
      break;
    case 4:
      openMouth(cr, 38, 4, 46, true, false, false);
      roundedRect(cr, m.x + 4, m.y - 2, 18, 18, 4);
      setColor(cr, palette::white);
      cairo_fill_preserve(cr);
      stroke(cr, 4);
      break;
    case 5: {
      // A wailing mouth: wide open and turned down, with a wobbly lower lip.
      cairo_new_path(cr);
      cairo_move_to(cr, m.x - 46, m.y + 34);
      cairo_curve_to(cr, m.x - 40, m.y - 30, m.x + 40, m.y - 30, m.x + 46, m.y + 34);
      cairo_curve_to(cr, m.x + 26, m.y + 24, m.x + 12, m.y + 36, m.x, m.y + 28);
      cairo_curve_to(cr, m.x - 12, m.y + 36, m.x - 26, m.y + 24, m.x - 46, m.y + 34);
      cairo_close_path(cr);
      cairo_path_t* shape = cairo_copy_path(cr);
      setColor(cr, mouthInside());
      cairo_fill(cr);
      cairo_save(cr);
      cairo_append_path(cr, shape);
      cairo_clip(cr);
      ellipse(cr, m.x, m.y + 30, 26, 14);
      setColor(cr, tongueColour());
      cairo_fill(cr);
      cairo_restore(cr);
      cairo_append_path(cr, shape);
      cairo_path_destroy(shape);
      stroke(cr, kLine);
      break;
    }
    case 6:
      smileLine(cr, 34, 18);
      cairo_new_path(cr);
      cairo_move_to(cr, m.x - 2, m.y + 12);
      // The curve is left open at the top. The fill closes it by itself, but the stroke does not,
      // so no line separates the tongue from the smile.
      cairo_curve_to(cr, m.x - 2, m.y + 46, m.x + 30, m.y + 46, m.x + 30, m.y + 12);
      setColor(cr, tongueColour());
      cairo_fill_preserve(cr);
      stroke(cr, 6);
      cairo_new_path(cr);
      cairo_move_to(cr, m.x + 14, m.y + 16);
      cairo_line_to(cr, m.x + 14, m.y + 30);
      stroke(cr, 3.5, withAlpha(lipColour(), 0.8));
      break;
    case 7:
      // A little kiss.
      for (int s : {-1, 1}) {
        ellipse(cr, m.x, m.y + s * 9, 15, 10);
        setColor(cr, lipColour());
        cairo_fill_preserve(cr);
        stroke(cr, 5);
      }
      break;
    case 8:
      cairo_new_path(cr);
      cairo_move_to(cr, m.x - 36, m.y + 4);
      // Four waves of 18 units run from -36 to 36 and alternate between dipping and rising, each
      // returning to y + 4 so that they join.
      for (int i = 0; i < 4; ++i) {
        double x = m.x - 36 + i * 18;
        cairo_curve_to(cr, x + 6, m.y + (i % 2 ? -10 : 16), x + 12, m.y + (i % 2 ? -10 : 16),
                       x + 18, m.y + 4);
      }
      stroke(cr, 8);
      break;
    case 9:
      openMouth(cr, 50, 4, 64, true, false, false);
      break;
    case 10:
      openMouth(cr, 40, -34, 66, true, true, true);
      break;
    case 11:
      openMouth(cr, 48, -52, 84, true, true, true);
      break;
    case 12:
      smileLine(cr, 30, 16, 14);
      cairo_new_path(cr);
      cairo_arc(cr, m.x + 34, m.y - 18, 8, -0.4, 1.6);
      stroke(cr, 5);
      break;
    default:  // 13: a calm, sweet smile with dimples
      smileLine(cr, 36, 20, 4);
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        // The right arc is centred on angle 0 and the left one close to pi, so both dimples bulge
        // away from the mouth.
        cairo_arc(cr, m.x + s * 42, m.y - 6, 7, s > 0 ? -1.2 : 1.9, s > 0 ? 1.2 : 4.3);
        stroke(cr, 4.5);
      }
      break;
  }
}

// Paints ring, shield, knob and gloss from back to front. The top of the ring lies behind the
// shield, so it looks attached there.
void drawPacifier(cairo_t* cr, int style, int colour) {
  const Pt m = kMouth;
  const Rgba c = pacifierColour(colour);
  // The ring hangs below the shield.
  cairo_new_path(cr);
  cairo_arc(cr, m.x, m.y + 52, 30, 0, 2 * M_PI);
  stroke(cr, 14 + 2 * kLine);
  cairo_new_path(cr);
  cairo_arc(cr, m.x, m.y + 52, 30, 0, 2 * M_PI);
  stroke(cr, 14, lighter(c, 0.2));
  switch (style) {
    case 0:
      smoothClosed(cr, {{m.x - 66, m.y - 20},
                        {m.x, m.y - 34},
                        {m.x + 66, m.y - 20},
                        {m.x + 58, m.y + 24},
                        {m.x, m.y + 18},
                        {m.x - 58, m.y + 24}});
      sticker(cr, c, m.y - 34, m.y + 24);
      break;
    case 1:
      // The wings share a point near the middle, where the knob painted later covers the join.
      for (int s : {-1, 1}) {
        smoothClosed(cr, {{m.x, m.y - 6},
                          {m.x + s * 40, m.y - 40},
                          {m.x + s * 72, m.y - 22},
                          {m.x + s * 62, m.y + 22},
                          {m.x + s * 24, m.y + 22}});
        sticker(cr, c, m.y - 40, m.y + 22);
      }
      break;
    default:
      circle(cr, m.x, m.y, 50);
      sticker(cr, c, m.y - 50, m.y + 50);
      heart(cr, m.x, m.y + 4, 34);
      setColor(cr, palette::white);
      cairo_fill_preserve(cr);
      stroke(cr, 4);
      break;
  }
  // The heart shield gets a smaller knob so that the white heart stays visible around it.
  circle(cr, m.x, m.y, style == 2 ? 12 : 20);
  sticker(cr, lighter(c, 0.45), m.y - 20, m.y + 20, 5);
  gloss(cr, m.x - 24, m.y - 14, 22, 9, 0.7);
}

}  // namespace content::avatar
