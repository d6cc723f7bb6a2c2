// avatar_accessories.cpp: hair ornaments, crowns, masks and the glasses with their tinted glass.
#include <cmath>

#include "avatar_art.hpp"

namespace content::avatar {

namespace {

// Paints the wearable pieces of the pet through cairo: hair ornaments, crowns, masks, and glasses
// in two layers. A number picks a design, which lays down paths that sticker fills and outlines or
// stroke draws as lines, with later shapes covering earlier ones. Ornaments are drawn around a
// moved and tilted origin, while the other pieces are placed from kAxis or the lens centres. The
// context is shared, so a design that moves the origin, clips or changes the fill rule must put
// that back. Frame and glass both get their shape from lensPath and match when given the same
// style.
const Rgba kGold = hex(0xffcc3d);
const Rgba kSilver = hex(0xdfe4f0);

// Works around the current origin. s scales the shape but not the outline widths, so a small bow
// keeps a bold line. Loops come first, then tails, and the knot goes last to hide the place where
// they meet.
void bow(cairo_t* cr, Rgba c, double s, bool dots) {
  for (int side : {-1, 1}) {
    smoothClosed(cr, {{0, 0},
                      {side * 36 * s, -30 * s},
                      {side * 62 * s, -22 * s},
                      {side * 60 * s, 26 * s},
                      {side * 34 * s, 30 * s}});
    sticker(cr, c, -30 * s, 30 * s);
    if (dots) {
      for (int i = 0; i < 2; ++i) {
        // At scale 1 the right loop gets dots at (28, -8) and (46, 8); side mirrors them onto the
        // left loop.
        circle(cr, side * (28 + i * 18) * s, (i ? 8 : -8) * s, 5 * s);
        setColor(cr, palette::white);
        cairo_fill(cr);
      }
    }
  }
  for (int side : {-1, 1}) {
    smoothClosed(cr, {{side * 6 * s, 6 * s}, {side * 26 * s, 44 * s}, {side * 12 * s, 50 * s}});
    sticker(cr, darker(c, 0.1), 6 * s, 50 * s, 5);
  }
  circle(cr, 0, 0, 15 * s);
  sticker(cr, lighter(c, 0.15), -15 * s, 15 * s, 5);
  gloss(cr, -30 * s, -14 * s, 14 * s, 6 * s);
}

// Petal centres lie 0.62 r from the origin with radius 0.48 r, so the flower reaches 1.1 r,
// slightly more than the r passed in: r = 56 reaches about 62. The middle is painted last to cover
// the inner ends of the petals.
void flower(cairo_t* cr, Rgba petal, Rgba middle, double r, int petals = 6) {
  for (int i = 0; i < petals; ++i) {
    double a = i * 2 * M_PI / petals;
    circle(cr, std::cos(a) * r * 0.62, std::sin(a) * r * 0.62, r * 0.48);
    // The petals share one gradient from -r to r, so the upper ones come out lighter than the
    // lower ones.
    sticker(cr, petal, -r, r, 5);
  }
  circle(cr, 0, 0, r * 0.42);
  sticker(cr, middle, -r * 0.4, r * 0.4, 5);
  shine(cr, -r * 0.14, -r * 0.14, r * 0.1);
}

// p is the centre in the current coordinates. The gradient moves with it, so a jewel has the same
// shading wherever it is placed.
void jewel(cairo_t* cr, Pt p, double r, Rgba c) {
  circle(cr, p.x, p.y, r);
  sticker(cr, c, p.y - r, p.y + r, 4);
  shine(cr, p.x - r * 0.3, p.y - r * 0.3, r * 0.3);
}

// Each case draws around (0, 0) of the frame set up here, and the final restore gives the caller
// its own frame back. Numbers without a case of their own get the default design.
void ornamentDesign(cairo_t* cr, int o) {
  // Every ornament sits on the head's upper right, tilted with the curve of the head.
  cairo_save(cr);
  cairo_translate(cr, kAxis + 138, -196);
  // Turning after the move tilts the piece about its own centre, by about 20 degrees clockwise
  // since y grows downwards. In the other order the move itself would be turned and the piece
  // would land elsewhere.
  cairo_rotate(cr, 0.35);
  switch (o) {
    case 0:
      bow(cr, palette::pink, 1.0, false);
      break;
    case 1:
      bow(cr, hex(0xf25c6e), 1.0, true);
      break;
    case 2:
      bow(cr, palette::sky, 1.0, false);
      break;
    case 3:
      flower(cr, hex(0xff9fc8), palette::yellow, 56);
      break;
    case 4:
      flower(cr, hex(0xffd24d), hex(0x9a6234), 58, 10);
      break;
    case 5:
      star(cr, 0, 0, 56, 26, 5);
      sticker(cr, palette::yellow, -56, 56);
      gloss(cr, -12, -16, 14, 8);
      break;
    case 6:
      heart(cr, 0, 6, 96);
      sticker(cr, palette::rose, -40, 44);
      gloss(cr, -14, -12, 12, 7);
      break;
    case 7:
      // Butterfly.
      for (int s : {-1, 1}) {
        ellipse(cr, s * 34, -20, 34, 30);
        sticker(cr, palette::lilac, -50, 10);
        ellipse(cr, s * 28, 24, 24, 20);
        sticker(cr, palette::pink, 4, 44);
        circle(cr, s * 34, -20, 10);
        setColor(cr, palette::white);
        cairo_fill(cr);
      }
      // The body goes on after both pairs of wings so that it covers their inner edges.
      ellipse(cr, 0, 0, 9, 38);
      sticker(cr, palette::purple, -38, 38, 5);
      break;
    case 8:
      // Strawberry.
      smoothClosed(cr, {{0, -34}, {40, -26}, {38, 14}, {0, 50}, {-38, 14}, {-40, -26}});
      sticker(cr, hex(0xf25c6e), -34, 50);
      for (int i = 0; i < 6; ++i) {
        // Integer division and remainder lay the seeds out in two rows of three: i = 4 gives
        // column 1, row 1, which is (0, 16).
        ellipse(cr, -18 + (i % 3) * 18, -6 + (i / 3) * 22, 3, 4);
        setColor(cr, palette::yellow);
        cairo_fill(cr);
      }
      star(cr, 0, -36, 26, 10, 5);
      sticker(cr, palette::green, -60, -12, 5);
      break;
    case 9:
      // A pair of cherries.
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -50);
        cairo_curve_to(cr, s * 6, -20, s * 22, 0, s * 26, 12);
        stroke(cr, 6, hex(0x4caf50));
        circle(cr, s * 26, 26, 24);
        sticker(cr, hex(0xe03a4e), 2, 50);
        shine(cr, s * 26 - 8, 18, 5);
      }
      ellipse(cr, 14, -52, 22, 10);
      sticker(cr, palette::green, -62, -42, 5);
      break;
    case 10: {
      const Rgba bands[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066), hex(0x8ce99a),
                            hex(0x74c0fc)};
      // Outlines for the whole rainbow come before any colour. In a single pass the outline of one
      // band would paint over its finished neighbour. The radii step by 11, the width of a band,
      // so the colours touch and the dark line shows just along the outer and inner edges.
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // From pi to 2 pi is the upper half of the circle, because y grows downwards.
        cairo_arc(cr, 0, 30, 62 - i * 11, M_PI, 2 * M_PI);
        stroke(cr, 11 + 2 * kLine);
      }
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 30, 62 - i * 11, M_PI, 2 * M_PI);
        stroke(cr, 11, bands[i]);
      }
      for (int s : {-1, 1}) {
        circle(cr, s * 48, 32, 20);
        sticker(cr, palette::white, 12, 52, 5);
      }
      break;
    }
    case 11:
      // Moon and star.
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 46, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, 22, -12, 40, 2 * M_PI, 0);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      sticker(cr, palette::yellow, -46, 46);
      // The fill rule is part of the graphics state and outlasts the fill, so it is set back
      // before the next shape.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      star(cr, 40, 24, 18, 8, 5);
      sticker(cr, palette::white, 6, 42, 4);
      break;
    case 12:
      // The four puffs are outlined first and filled afterwards. The fills hide the inner half of
      // each line and the parts that cross other puffs, which leaves one outline around the whole
      // cloud.
      for (Pt p : {Pt{-30, 6}, Pt{0, -16}, Pt{32, 4}, Pt{2, 16}}) {
        circle(cr, p.x, p.y, 28);
        setColor(cr, palette::outline);
        // The line is twice kLine wide because the white fill will cover the half of it that lies
        // inside the circle.
        cairo_set_line_width(cr, 2 * kLine);
        cairo_stroke(cr);
      }
      for (Pt p : {Pt{-30, 6}, Pt{0, -16}, Pt{32, 4}, Pt{2, 16}}) {
        circle(cr, p.x, p.y, 28);
        setColor(cr, palette::white);
        cairo_fill(cr);
      }
      gloss(cr, -10, -18, 16, 7, 0.3);
      break;
    case 13:
      bow(cr, palette::purple, 1.25, true);
      break;
    case 14:
      // A headband across the top of the head with a bow.
      cairo_restore(cr);
      // The headband follows the head, so the tilted ornament frame is dropped first. Saving again
      // at once keeps the restore at the end of the function paired.
      cairo_save(cr);
      cairo_new_path(cr);
      // The arc is centred on the axis and runs evenly to both sides of 1.5 pi, its top, which
      // lies at y = -40 - 232 = -272.
      cairo_arc(cr, kAxis, -40, 232, M_PI * 1.08, M_PI * 1.92);
      stroke(cr, 22 + 2 * kLine);
      cairo_new_path(cr);
      cairo_arc(cr, kAxis, -40, 232, M_PI * 1.08, M_PI * 1.92);
      stroke(cr, 22, palette::rose);
      cairo_translate(cr, kAxis + 118, -232);
      cairo_rotate(cr, 0.45);
      bow(cr, palette::pink, 0.8, true);
      break;
    case 15:
      // A cluster of small flowers.
      for (Pt p : {Pt{-34, 10}, Pt{20, -22}, Pt{34, 30}}) {
        // Saving around each flower makes its offset count from the ornament's origin; otherwise
        // the moves would add up. The position also picks the petals: left is sky, upper right
        // pink, lower right lilac.
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        flower(cr,
               p.x < 0   ? palette::sky
               : p.y < 0 ? palette::pink
                         : palette::lilac,
               palette::white, 32, 5);
        cairo_restore(cr);
      }
      break;
    case 16:
      // A feather.
      cairo_rotate(cr, -0.6);
      smoothClosed(cr, {{0, -70}, {26, -30}, {22, 30}, {0, 60}, {-22, 30}, {-26, -30}});
      sticker(cr, palette::mint, -70, 60);
      cairo_new_path(cr);
      cairo_move_to(cr, 0, -60);
      // The quill runs on to 78, past the end of the vane at 60, so that a bare tip shows.
      cairo_line_to(cr, 0, 78);
      stroke(cr, 5);
      break;
    case 17:
      // A lollipop.
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 20);
      cairo_line_to(cr, 0, 76);
      stroke(cr, 10 + 2 * kLine);
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 20);
      cairo_line_to(cr, 0, 76);
      stroke(cr, 10, palette::white);
      // The disc of radius 44 hides the top of the stick, which starts at 20, and leaves the part
      // from 44 to 76 in view.
      circle(cr, 0, 0, 44);
      sticker(cr, palette::pink, -44, 44);
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // The three arcs have radii 12, 22 and 32. Each sweeps 3.5 radians, just over half a turn,
        // and starts one radian after the one before, which reads as a swirl.
        cairo_arc(cr, 0, 0, 12 + i * 10, i, i + 3.5);
        stroke(cr, 6, palette::white);
      }
      break;
    case 18:
      // A mushroom.
      roundedRect(cr, -18, 0, 36, 40, 12);
      sticker(cr, palette::cream, 0, 40, 5);
      cairo_new_path(cr);
      // The half circle is closed by a straight line at y = 6, the flat underside of the cap, and
      // covers the top of the stem, which begins at 0.
      cairo_arc(cr, 0, 6, 50, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      sticker(cr, hex(0xf25c6e), -44, 6);
      for (Pt p : {Pt{-24, -16}, Pt{8, -30}, Pt{28, -8}}) {
        circle(cr, p.x, p.y, 8);
        setColor(cr, palette::white);
        cairo_fill(cr);
      }
      break;
    default:
      // A sparkly star wand clip.
      cairo_new_path(cr);
      cairo_move_to(cr, -30, 50);
      cairo_line_to(cr, 10, -10);
      stroke(cr, 10 + 2 * kLine);
      cairo_new_path(cr);
      cairo_move_to(cr, -30, 50);
      cairo_line_to(cr, 10, -10);
      stroke(cr, 10, palette::lilac);
      star(cr, 16, -18, 40, 18, 5);
      sticker(cr, palette::yellow, -58, 22);
      for (Pt p : {Pt{-36, -40}, Pt{56, 20}}) {
        star(cr, p.x, p.y, 12, 4, 4, 0);
        setColor(cr, palette::white);
        // The path has to survive the fill because the outline is stroked along it next.
        cairo_fill_preserve(cr);
        stroke(cr, 3);
      }
      break;
  }
  cairo_restore(cr);
}

// A crown band with points, each point given as (x offset, height).
void pointedCrown(cairo_t* cr, Rgba c, const std::vector<Pt>& tips, double base, double width,
                  double band) {
  // Tips are joined in the order given, so they must run from left to right or the edges cross.
  // Heights count upwards and are therefore subtracted: a tip of {0, 108} on a base of -226 lands
  // at y = -334.
  std::vector<Pt> shape;
  shape.push_back({kAxis - width, base});
  for (const Pt& t : tips)
    shape.push_back({kAxis + t.x, base - t.y});
  shape.push_back({kAxis + width, base});
  cairo_new_path(cr);
  cairo_move_to(cr, shape[0].x, shape[0].y);
  for (std::size_t i = 1; i < shape.size(); ++i)
    cairo_line_to(cr, shape[i].x, shape[i].y);
  cairo_close_path(cr);
  // The gradient always starts 110 above the base, whatever the tips. Above that point cairo goes
  // on with the top colour, so a taller tip still gets painted.
  sticker(cr, c, base - 110, base);
  // The band goes over the bottom edge of the points, reaching 6 past each side and 8 below the
  // base, so the edge where the points end is hidden.
  roundedRect(cr, kAxis - width - 6, base - band, 2 * width + 12, band + 8, band / 2);
  sticker(cr, darker(c, 0.08), base - band, base + 8);
}

// Unlike the ornaments, crowns have no save and restore around the whole switch. A case that moves
// the origin or clips has to do both itself, or the change leaks into whatever is drawn next.
void crownDesign(cairo_t* cr, int k) {
  const double base = -226;
  switch (k) {
    case 0:
      pointedCrown(cr, kGold, {{-92, 90}, {-46, 48}, {0, 108}, {46, 48}, {92, 90}}, base, 96, 30);
      // These are the first, middle and last of the five tips above, and the heights 90 and 108
      // repeat the ones in that list. Change them together or the jewels come off their points.
      for (double x : {-92.0, 0.0, 92.0})
        jewel(cr, {kAxis + x, base - (x == 0 ? 108 : 90)}, 11, palette::white);
      for (int i = -1; i <= 1; ++i)
        jewel(cr, {kAxis + i * 50, base - 14}, 10, i == 0 ? hex(0xf25c6e) : palette::sky);
      break;
    case 1:
      // Silver tiara with a teardrop gem.
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis - 110, base + 6);
      cairo_curve_to(cr, kAxis - 80, base - 40, kAxis - 30, base - 90, kAxis, base - 100);
      cairo_curve_to(cr, kAxis + 30, base - 90, kAxis + 80, base - 40, kAxis + 110, base + 6);
      // The third curve returns from right to left as the lower edge. Its control points lie above
      // its ends, so the tiara is arched underneath as well.
      cairo_curve_to(cr, kAxis + 50, base - 20, kAxis - 50, base - 20, kAxis - 110, base + 6);
      cairo_close_path(cr);
      sticker(cr, kSilver, base - 100, base);
      jewel(cr, {kAxis, base - 52}, 20, palette::sky);
      for (int s : {-1, 1})
        jewel(cr, {kAxis + s * 56, base - 30}, 10, palette::pink);
      break;
    case 2:
      pointedCrown(cr, hex(0xff9fc8), {{-84, 70}, {-40, 90}, {0, 70}, {40, 90}, {84, 70}}, base, 92,
                   28);
      for (double x : {-40.0, 40.0}) {
        heart(cr, kAxis + x, base - 94, 34);
        sticker(cr, palette::rose, base - 110, base - 80, 4);
      }
      jewel(cr, {kAxis, base - 14}, 11, palette::white);
      break;
    case 3:
      // A ring of flowers.
      for (int i = 0; i < 7; ++i) {
        cairo_save(cr);
        double x = -120 + i * 40;
        // A parabola lifts the middle of the wreath: at x = -120 and 120 the flower sits at base -
        // 20, at x = 0 at base - 46.
        cairo_translate(cr, kAxis + x, base - 20 - 26 * (1 - std::pow(x / 120, 2)));
        const Rgba petals[] = {palette::pink, palette::yellow, palette::sky, palette::lilac};
        flower(cr, petals[i % 4], i % 2 ? palette::orange : palette::white, 34, 5);
        cairo_restore(cr);
      }
      break;
    case 4:
      // Party hat with a pompom.
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis - 70, base + 4);
      cairo_line_to(cr, kAxis + 10, base - 122);
      cairo_line_to(cr, kAxis + 76, base + 4);
      cairo_close_path(cr);
      {
        // The outline is kept in a copy because it is needed three times: for the fill, as the
        // clip for the stripes, and for the final line.
        cairo_path_t* hat = cairo_copy_path(cr);
        sticker(cr, palette::sky, base - 122, base);
        cairo_save(cr);
        cairo_append_path(cr, hat);
        cairo_clip(cr);
        for (int i = 0; i < 4; ++i) {
          cairo_new_path(cr);
          // The stripes run from 100 left of the axis to 100 right of it, beyond the sides of the
          // hat, and rely on the clip to trim them to its slopes.
          cairo_move_to(cr, kAxis - 100, base - 10 - i * 40);
          cairo_line_to(cr, kAxis + 100, base - 40 - i * 40);
          stroke(cr, 14, palette::yellow);
        }
        cairo_restore(cr);
        // The stripes have covered the inner half of the first outline, so it is drawn again once
        // the clip is gone. Appending copies the points, which is why the saved path can be freed
        // before the stroke.
        cairo_append_path(cr, hat);
        cairo_path_destroy(hat);
        stroke(cr, kLine);
      }
      circle(cr, kAxis + 10, base - 126, 20);
      sticker(cr, palette::rose, base - 146, base - 106, 5);
      break;
    case 5:
      // A king's crown with a velvet cap.
      ellipse(cr, kAxis, base - 50, 86, 60);
      sticker(cr, hex(0xd23a55), base - 110, base);
      pointedCrown(cr, kGold,
                   {{-90, 70}, {-60, 30}, {-30, 66}, {0, 28}, {30, 66}, {60, 30}, {90, 70}}, base,
                   96, 34);
      circle(cr, kAxis, base - 116, 14);
      sticker(cr, kGold, base - 130, base - 102, 5);
      // The white roll is painted last and covers the lower part of the gold band.
      roundedRect(cr, kAxis - 106, base - 10, 212, 28, 14);
      sticker(cr, palette::white, base - 10, base + 18, 5);
      break;
    case 6:
      pointedCrown(cr, kGold, {{-80, 40}, {0, 40}, {80, 40}}, base, 96, 30);
      for (double x : {-80.0, 0.0, 80.0}) {
        star(cr, kAxis + x, base - 68, 32, 14, 5);
        sticker(cr, palette::yellow, base - 100, base - 36);
      }
      break;
    case 7:
      // Ice crown of crystal spikes.
      pointedCrown(cr, hex(0xbfe8ff),
                   {{-84, 60}, {-56, 96}, {-28, 58}, {0, 120}, {28, 58}, {56, 96}, {84, 60}}, base,
                   96, 24);
      for (double x : {-56.0, 0.0, 56.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kAxis + x - 6, base - 40);
        // The glints end at 100 and 80 above the base, short of the spikes at 120 and 96, so they
        // stay inside the ice.
        cairo_line_to(cr, kAxis + x, base - (x == 0 ? 100 : 80));
        stroke(cr, 6, palette::white);
      }
      break;
    case 8: {
      // A paper birthday crown with stripes.
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis - 100, base + 4);
      for (int i = 0; i < 6; ++i) {
        // Every tooth is 40 wide with its peak halfway: i = 2 rises to a peak at kAxis and falls
        // to a notch at kAxis + 20.
        cairo_line_to(cr, kAxis - 100 + i * 40 + 20, base - 80);
        cairo_line_to(cr, kAxis - 100 + (i + 1) * 40, base - 30);
      }
      cairo_line_to(cr, kAxis + 140, base + 4);
      cairo_close_path(cr);
      cairo_path_t* shape = cairo_copy_path(cr);
      sticker(cr, palette::lime, base - 80, base);
      cairo_save(cr);
      cairo_append_path(cr, shape);
      cairo_clip(cr);
      for (int i = 0; i < 6; ++i) {
        // All six stripes gather in one path and are filled together, and the clip cuts their tops
        // to the teeth.
        cairo_rectangle(cr, kAxis - 100 + i * 40, base - 90, 14, 100);
      }
      setColor(cr, withAlpha(palette::white, 0.6));
      cairo_fill(cr);
      cairo_restore(cr);
      cairo_append_path(cr, shape);
      cairo_path_destroy(shape);
      stroke(cr, kLine);
      break;
    }
    case 9: {
      const Rgba bands[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066),
                            hex(0x8ce99a), hex(0x74c0fc), hex(0xb197fc)};
      // As with the small rainbow ornament, all outlines come before all colours. The radii go
      // from 110 down to 40 in steps of 14, the band width, so no gaps open.
      for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, kAxis, base + 10, 110 - i * 14, M_PI, 2 * M_PI);
        stroke(cr, 14 + 2 * kLine);
      }
      for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, kAxis, base + 10, 110 - i * 14, M_PI, 2 * M_PI);
        stroke(cr, 14, bands[i]);
      }
      for (int s : {-1, 1}) {
        circle(cr, kAxis + s * 96, base + 6, 26);
        sticker(cr, palette::white, base - 20, base + 32);
      }
      break;
    }
    case 10:
      // A wreath of leaves.
      for (int i = 0; i < 11; ++i) {
        // Eleven leaves spread from 1.02 pi to 1.98 pi, evenly about the top at 1.5 pi.
        double a = M_PI * (1.02 + i * 0.096);
        cairo_save(cr);
        cairo_translate(cr, kAxis + std::cos(a) * 150, -60 + std::sin(a) * 190);
        // A quarter turn more than the angle lays a leaf roughly along the wreath; the extra half
        // radian, its sign changing from leaf to leaf, makes neighbours point to alternate sides.
        cairo_rotate(cr, a + M_PI / 2 + (i % 2 ? 0.5 : -0.5));
        ellipse(cr, 0, 0, 30, 14);
        sticker(cr, i % 2 ? palette::green : palette::lime, -14, 14, 5);
        cairo_restore(cr);
      }
      for (int i = 0; i < 3; ++i)
        jewel(cr, {kAxis - 60 + i * 60, -246 - (i == 1) * 6.0}, 9, hex(0xf25c6e));
      break;
    case 11:
      // A tiny top hat worn at an angle.
      cairo_save(cr);
      cairo_translate(cr, kAxis + 30, base - 6);
      cairo_rotate(cr, 0.18);
      roundedRect(cr, -60, -110, 120, 110, 14);
      sticker(cr, hex(0x4a4458), -110, 0);
      roundedRect(cr, -60, -40, 120, 22, 4);
      sticker(cr, palette::rose, -40, -18, 5);
      // The brim follows the body so that it covers the lower edge at y = 0.
      ellipse(cr, 0, 0, 100, 18);
      sticker(cr, hex(0x4a4458), -18, 18);
      cairo_restore(cr);
      break;
    case 12:
      // A unicorn horn on a band.
      cairo_new_path(cr);
      cairo_arc(cr, kAxis, -40, 232, M_PI * 1.15, M_PI * 1.85);
      stroke(cr, 20 + 2 * kLine);
      cairo_new_path(cr);
      cairo_arc(cr, kAxis, -40, 232, M_PI * 1.15, M_PI * 1.85);
      stroke(cr, 20, palette::lilac);
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis - 40, -262);
      cairo_line_to(cr, kAxis + 6, -382);
      cairo_line_to(cr, kAxis + 44, -262);
      cairo_close_path(cr);
      sticker(cr, hex(0xfff0a8), -382, -262);
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Each groove is 32 higher than the last and 20 shorter, 64, 44 and 24 across, to follow
        // the narrowing horn. The right end is 14 higher, which gives the spiral look.
        cairo_move_to(cr, kAxis - 30 + i * 10, -282 - i * 32);
        cairo_line_to(cr, kAxis + 34 - i * 10, -296 - i * 32);
        stroke(cr, 5, palette::orange);
      }
      for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, kAxis + s * 70, -262);
        flower(cr, s < 0 ? palette::pink : palette::sky, palette::white, 28, 5);
        cairo_restore(cr);
      }
      break;
    case 13:
      // Candy crown: lollipops on a band.
      for (int i = -2; i <= 2; ++i) {
        // The middle lollipop is the tallest, with its centre at base - 80; those at the ends sit
        // 28 lower, at base - 52.
        Pt p{kAxis + i * 44.0, base - 80 + std::abs(i) * 14.0};
        cairo_new_path(cr);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x, base);
        stroke(cr, 8 + 2 * kLine);
        cairo_new_path(cr);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x, base);
        stroke(cr, 8, palette::white);
        const Rgba candy[] = {palette::pink, palette::sky, palette::yellow, palette::mint,
                              palette::lilac};
        circle(cr, p.x, p.y, 24);
        // i runs from -2 to 2, so adding 2 turns it into an index from 0 to 4. The list needs as
        // many colours as there are lollipops.
        sticker(cr, candy[i + 2], p.y - 24, p.y + 24, 5);
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, 11, 0, 4);
        stroke(cr, 5, palette::white);
      }
      // Coming after the loop, the band hides the lower ends of the sticks, which stop at base.
      roundedRect(cr, kAxis - 110, base - 12, 220, 26, 13);
      sticker(cr, palette::rose, base - 12, base + 14);
      break;
    default:
      // A halo with sparkles.
      ellipse(cr, kAxis, base - 70, 96, 26);
      cairo_set_line_width(cr, 20 + 2 * kLine);
      setColor(cr, palette::outline);
      cairo_stroke(cr);
      ellipse(cr, kAxis, base - 70, 96, 26);
      cairo_set_line_width(cr, 20);
      setColor(cr, hex(0xffe066));
      cairo_stroke(cr);
      for (Pt p :
           {Pt{kAxis - 120, base - 110}, Pt{kAxis + 118, base - 120}, Pt{kAxis + 20, base - 136}}) {
        star(cr, p.x, p.y, 16, 5, 4, 0);
        setColor(cr, palette::white);
        cairo_fill_preserve(cr);
        stroke(cr, 4);
      }
      break;
  }
}

// Eye holes of masks and glasses are centred on the ordinary eye points.
const Pt kLensLeft{-106, 33};
// Both points repeat what eyeLeft and eyeRight return for colours other than 9 and 10. They stay
// put for those two colours as well, so a change to the ordinary eyes has to be made here too.
const Pt kLensRight{90, 38};

// Masks are drawn over the arms, so each one stays inside the band a raised arm leaves free
// beside the face: about 200 to each side of the axis at the brows, narrowing to about 160 at the
// cheeks (see the arm poses in avatar_body.cpp), with the eye holes well inside it.
void maskDesign(cairo_t* cr, int m) {
  cairo_save(cr);
  cairo_new_path(cr);
  switch (m) {
    case 0:
      // A hero's mask.
      smoothClosed(
          cr,
          symmetric({{0, -12}, {110, -30}, {180, -16}, {188, 30}, {146, 92}, {80, 96}, {0, 70}}));
      break;
    case 1:
      // A masquerade mask that rises to points at the sides.
      smoothClosed(
          cr, symmetric({{0, 0}, {100, -22}, {184, -66}, {184, 34}, {140, 94}, {60, 96}, {0, 64}}));
      break;
    default:
      // A party mask with cat ears.
      smoothClosed(cr, symmetric({{0, -8},
                                  {80, -20},
                                  {140, -74},
                                  {170, -12},
                                  {180, 42},
                                  {142, 96},
                                  {70, 96},
                                  {0, 72}}));
      break;
  }
  // Eye holes: the even-odd rule cuts them out of the mask.
  cairo_new_sub_path(cr);
  cairo_arc(cr, kLensLeft.x, kLensLeft.y, 48, 0, 2 * M_PI);
  // Without a new sub-path cairo would join the end of the first hole to the start of the second
  // with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, kLensRight.x, kLensRight.y, 48, 0, 2 * M_PI);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  const Rgba colours[kMasks] = {hex(0xf25c6e), hex(0x9b6fe0), hex(0xff9fc8)};
  cairo_path_t* shape = cairo_copy_path(cr);
  sticker(cr, colours[m], -60, 100);
  if (m == 1) {
    cairo_append_path(cr, shape);
    // The clip follows the even-odd rule still in force, so the stars are kept out of the eye
    // holes as well as inside the edge.
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
      // x steps evenly from 180 left of the axis to 180 right, while y cycles through 70, 40 and
      // 10, which scatters the stars in slanting rows.
      star(cr, kAxis - 180 + i * 45, 70 - (i % 3) * 30, 9, 4, 4, 0);
      setColor(cr, withAlpha(kGold, 0.9));
      cairo_fill(cr);
    }
    cairo_reset_clip(cr);
  }
  cairo_path_destroy(shape);
  cairo_restore(cr);
  // The feathers wait until the restore because they stand out above the mask, and are to be drawn
  // without its clip and fill rule.
  if (m == 1) {
    // Feathers rising from the top corners.
    for (int s : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, kAxis + s * 146, -46);
      cairo_rotate(cr, s * 0.5);
      // The ellipse reaches from -81 to 9, so the root of the feather overlaps the corner of the
      // mask and does not float above it.
      ellipse(cr, 0, -36, 17, 45);
      sticker(cr, palette::pink, -90, 10, 5);
      cairo_restore(cr);
    }
  } else if (m == 2) {
    for (int s : {-1, 1}) {
      circle(cr, kAxis + s * 144, 72, 12);
      setColor(cr, withAlpha(palette::white, 0.7));
      cairo_fill(cr);
    }
  }
}

// Builds the outline and leaves the painting to the caller. k shrinks the shape about c, offsets
// included: the frame uses 1.0 and the glass 0.9, so a round lens has a rim radius of 60 and glass
// of 54.
void lensPath(cairo_t* cr, int style, Pt c, double k) {
  switch (style) {
    case 0:
      circle(cr, c.x, c.y, 60 * k);
      break;
    case 1:
      heart(cr, c.x, c.y + 10 * k, 150 * k);
      break;
    case 2:
      star(cr, c.x, c.y + 4 * k, 76 * k, 44 * k, 5);
      break;
    default:
      roundedRect(cr, c.x - 70 * k, c.y - 52 * k, 140 * k, 104 * k, 28 * k);
      break;
  }
}

// colour must be below frameColourCount for the same style, 8 for style 0 and 5 for the others,
// since the tables are read without a check.
Rgba frameColour(int style, int colour) {
  static const std::uint32_t kFree[8] = {0x3d3a4a, 0xf25c6e, 0x4f86e8, 0xff8fc0,
                                         0x4cbf6a, 0x9b6fe0, 0xf2c14e, 0x9a6234};
  static const std::uint32_t kBought[5] = {0xffffff, 0xf25c6e, 0xf2c14e, 0xc3a6ff, 0x7cc4ff};
  return hex(style == 0 ? kFree[colour] : kBought[colour]);
}

// tint is used as an index unchecked and must lie from 0 to kTints - 1.
Rgba tintColour(int tint) {
  static const std::uint32_t kTints[kTints] = {0x2e2a3a, 0xff6fa8, 0x3d8bff, 0xffc400, 0x2fbf71};
  return hex(kTints[tint], 0.55);
}

// Strokes the current path twice, dark and then coloured, so that 0.8 kLine of outline shows on
// both sides. The path is copied first because it is needed again for the second stroke.
void stroked(cairo_t* cr, double width, Rgba c) {
  cairo_path_t* path = cairo_copy_path(cr);
  stroke(cr, width + 2 * kLine * 0.8);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  stroke(cr, width, c);
}

}  // namespace

void drawOrnament(cairo_t* cr, int ornament) {
  ornamentDesign(cr, ornament);
}
void drawCrown(cairo_t* cr, int crown) {
  crownDesign(cr, crown);
}
void drawMask(cairo_t* cr, int mask) {
  maskDesign(cr, mask);
}

void drawLensFrame(cairo_t* cr, int style, int frameColour_) {
  const Rgba c = frameColour(style, frameColour_);
  const double w = style == 0 ? 10 : 16;
  // Short temples towards the sides of the head (a raised arm passes outside them), then the
  // bridge, then the two rims.
  for (Pt p : {Pt{kLensLeft.x - 58, kLensLeft.y - 10}, Pt{kLensRight.x + 58, kLensRight.y - 10}}) {
    const double dir = p.x < kAxis ? -1 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, p.x, p.y);
    // Ending 196 from the axis keeps the temples within the band of about 200 that the masks
    // observe as well.
    cairo_line_to(cr, kAxis + dir * 196, p.y - 14);
    stroked(cr, 10, c);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, kLensLeft.x + 52, kLensLeft.y - 6);
  // The control points at y = 10 and 12 lie above the ends at 27 and 30, so the bridge arches
  // upwards. Its ends reach inside the rims, which are drawn afterwards and cover them.
  cairo_curve_to(cr, kAxis - 20, 10, kAxis + 10, 12, kLensRight.x - 52, kLensRight.y - 8);
  stroked(cr, 10, c);
  for (Pt e : {kLensLeft, kLensRight}) {
    lensPath(cr, style, e, 1.0);
    stroked(cr, w, c);
    if (style != 0) gloss(cr, e.x - 30, e.y - 46, 18, 6, 0.6);
  }
}

void drawLensGlass(cairo_t* cr, int style, int tint) {
  for (Pt e : {kLensLeft, kLensRight}) {
    lensPath(cr, style, e, 0.9);
    setColor(cr, tintColour(tint));
    cairo_fill(cr);
    // A bright streak across the glass.
    cairo_save(cr);
    // The fill used up the path, so the lens is built again to serve as the clip for the streaks.
    lensPath(cr, style, e, 0.9);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - 60, e.y + 10);
    cairo_line_to(cr, e.x + 10, e.y - 60);
    stroke(cr, 16, {1, 1, 1, 0.55});
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - 30, e.y + 40);
    // Parallel to the first streak, but thinner and fainter.
    cairo_line_to(cr, e.x + 40, e.y - 30);
    stroke(cr, 7, {1, 1, 1, 0.4});
    // Clips in cairo can only shrink, so the one for the left lens must be lifted here or the
    // right lens would not show.
    cairo_restore(cr);
  }
}

}  // namespace content::avatar
