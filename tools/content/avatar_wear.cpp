// avatar_wear.cpp: diapers, dresses, shirts and the three kinds of neck piece.
#include <cmath>

#include "avatar_art.hpp"

namespace content::avatar {

namespace {

// Repeated little motifs, clipped to the garment by the caller.
enum class Motif { Dots, Stars, Hearts, Clouds, Spots, Ducks, Flowers };

// Paints one motif round `p`, with all its measures scaled by `s`. Ducks ignore `c` and come out
// yellow and orange whatever the caller passes; flowers use it for the petals and keep a yellow
// centre.
void motifAt(cairo_t* cr, Motif m, Pt p, double s, Rgba c) {
  switch (m) {
    case Motif::Dots:
      circle(cr, p.x, p.y, s * 0.45);
      setColor(cr, c);
      cairo_fill(cr);
      break;
    case Motif::Stars:
      star(cr, p.x, p.y, s * 0.6, s * 0.28, 5);
      setColor(cr, c);
      cairo_fill(cr);
      break;
    case Motif::Hearts:
      heart(cr, p.x, p.y, s * 0.9);
      setColor(cr, c);
      cairo_fill(cr);
      break;
    case Motif::Clouds:
      // The middle circle sits 0.15 s higher than its neighbours. The three share one fill, so a
      // translucent colour would not darken where they overlap.
      for (int i = -1; i <= 1; ++i)
        circle(cr, p.x + i * s * 0.35, p.y - (i == 0) * s * 0.15, s * 0.32);
      setColor(cr, c);
      cairo_fill(cr);
      break;
    case Motif::Spots:
      ellipse(cr, p.x, p.y, s * 0.42, s * 0.32);
      setColor(cr, c);
      cairo_fill(cr);
      circle(cr, p.x + s * 0.1, p.y, s * 0.13);
      setColor(cr, darker(c, 0.35));
      cairo_fill(cr);
      break;
    case Motif::Ducks:
      circle(cr, p.x, p.y, s * 0.36);
      circle(cr, p.x + s * 0.3, p.y - s * 0.3, s * 0.22);
      setColor(cr, palette::yellow);
      cairo_fill(cr);
      cairo_new_path(cr);
      // Two lines are enough for the beak, as cairo_fill closes the triangle itself.
      cairo_move_to(cr, p.x + s * 0.48, p.y - s * 0.34);
      cairo_line_to(cr, p.x + s * 0.68, p.y - s * 0.28);
      cairo_line_to(cr, p.x + s * 0.48, p.y - s * 0.22);
      setColor(cr, palette::orange);
      cairo_fill(cr);
      break;
    case Motif::Flowers:
      for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        circle(cr, p.x + std::cos(a) * s * 0.28, p.y + std::sin(a) * s * 0.28, s * 0.2);
      }
      setColor(cr, c);
      cairo_fill(cr);
      circle(cr, p.x, p.y, s * 0.16);
      setColor(cr, palette::yellow);
      cairo_fill(cr);
      break;
  }
}

// Scatters a motif on a staggered grid over a box (clip first).
void scatter(cairo_t* cr, Motif m, Box b, double step, Rgba c) {
  int row = 0;
  // Rows are 0.8 of a step apart: a step of 46 gives rows every 36.8 units and motifs of size
  // 19.3. The step must be above zero, or the loops would not end.
  for (double y = b.y0; y <= b.y1; y += step * 0.8, ++row) {
    // Odd rows start half a step further in. Motifs on the border stick out of the box, and the
    // caller's clip cuts them off.
    for (double x = b.x0 + (row % 2) * step / 2; x <= b.x1; x += step) {
      motifAt(cr, m, {x, y}, step * 0.42, c);
    }
  }
}

// Paints bars `step` thick with gaps just as wide. A box no taller than two steps gets a single
// bar: {-200, 300, 190, 312} with a step of 12 fills y 300 to 312 and stops. A bar may run past
// the far edge, so this belongs under a clip too.
void stripes(cairo_t* cr, Box b, double step, Rgba c, bool vertical = false) {
  setColor(cr, c);
  if (vertical) {
    for (double x = b.x0; x < b.x1; x += step * 2)
      cairo_rectangle(cr, x, b.y0, step, b.y1 - b.y0);
  } else {
    for (double y = b.y0; y < b.y1; y += step * 2)
      cairo_rectangle(cr, b.x0, y, b.x1 - b.x0, step);
  }
  cairo_fill(cr);
}

// Fills a garment shape, lets `pattern` paint inside it, then outlines it.
template <class Pattern>
void garment(cairo_t* cr, const std::vector<Pt>& outline, Rgba base, double y0, double y1,
             Pattern&& pattern) {
  smoothClosed(cr, outline);
  // Filling and clipping both use the path up, and the shape is needed three times, for the base,
  // the clip and the outline, so a copy is kept.
  cairo_path_t* shape = cairo_copy_path(cr);
  cairo_pattern_t* p = softPattern(base, y0, y1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  // Until the restore, `pattern` can paint past the edge and the clip trims it. Tabs, bows and
  // buttons that overlap the edge or carry their own outline are therefore drawn by the callers
  // after garment returns.
  cairo_append_path(cr, shape);
  cairo_clip(cr);
  cairo_new_path(cr);
  pattern();
  // The clip has to go before the outline is stroked, or the outer half of the line would be cut
  // away.
  cairo_restore(cr);
  // cairo_restore does not bring back an earlier path, so anything `pattern` left behind is
  // cleared here; otherwise it would be outlined along with the garment.
  cairo_new_path(cr);
  cairo_append_path(cr, shape);
  cairo_path_destroy(shape);
  stroke(cr, kLine);
}

// Right half from the waist at y 266 round the leg to the lowest point at y 370, with x counted
// from the axis. It is built on the first call and shared afterwards, so the returned reference
// stays valid.
const std::vector<Pt>& diaperOutline() {
  static const std::vector<Pt> kOutline = symmetric({{0, 266},
                                                     {112, 264},
                                                     {170, 270},
                                                     {176, 304},
                                                     {160, 334},
                                                     {118, 346},
                                                     {70, 354},
                                                     {34, 366},
                                                     {0, 370}});
  return kOutline;
}

// Meant to run inside garment. The band reaches 190 to either side and starts at y 254, beyond the
// outline's 176 and 264, and relies on the clip to shape its ends.
void waistband(cairo_t* cr, Rgba c) {
  roundedRect(cr, kAxis - 190, 254, 380, 32, 14);
  setColor(cr, c);
  cairo_fill(cr);
}

// The two fasteners go on after garment, because they have their own outline and must lie over the
// lower edge of the waistband.
void tabs(cairo_t* cr, Rgba c) {
  for (int s : {-1, 1}) {
    roundedRect(cr, kAxis + s * 150 - 22, 274, 44, 32, 10);
    sticker(cr, c, 274, 306, 5);
  }
}

// `colour` must lie in 0 to kDiaperColours - 1. diaperDesign deals with negative values before it
// calls this.
Rgba diaperColour(int colour) {
  static const std::uint32_t kColours[kDiaperColours] = {
      0xffffff, 0xffb3c7, 0x9cd3ff, 0xfff08a, 0xb9f2c8, 0xd4c2ff, 0xffc58f, 0xff8a8a, 0x7fb2ff,
      0x9be07b, 0xf7a8ff, 0x8fe8e0, 0xffd1dc, 0xe8d8c4, 0xc9cfdc, 0xffe0a8, 0xa8e6ff, 0xff9fd0};
  return hex(kColours[colour]);
}

// `colour` matters for design 1 alone. Where motifs reach the waist they are painted before the
// waistband, so that the band covers them.
void diaperDesign(cairo_t* cr, int d, int colour) {
  const Box area{-200, 240, 190, 380};
  auto plain = [&](Rgba base, Rgba band, Rgba tab) {
    garment(cr, diaperOutline(), base, 250, 370, [&] { waistband(cr, band); });
    tabs(cr, tab);
  };
  switch (d) {
    case 0:
      plain(palette::white, hex(0xdff1ff), palette::sky);
      break;
    case 1:
      // A negative colour gives the plain off-white picture. Otherwise band and tabs are derived
      // from the chosen colour, 0.6 lighter and 0.15 darker, so they follow any change to the
      // table.
      if (colour < 0) {
        plain(hex(0xf6f3ee), hex(0xe9e2d6), palette::grey);
      } else {
        Rgba c = diaperColour(colour);
        garment(cr, diaperOutline(), c, 250, 370, [&] {
          waistband(cr, lighter(c, 0.6));
          heart(cr, kAxis, 306, 40);
          setColor(cr, withAlpha(palette::white, 0.8));
          cairo_fill(cr);
        });
        tabs(cr, darker(c, 0.15));
      }
      break;
    case 2:
      garment(cr, diaperOutline(), palette::white, 250, 370, [&] {
        scatter(cr, Motif::Dots, area, 44, palette::pink);
        waistband(cr, palette::pink);
      });
      tabs(cr, palette::rose);
      break;
    case 3:
      garment(cr, diaperOutline(), palette::white, 250, 370, [&] {
        stripes(cr, area, 16, palette::sky, true);
        waistband(cr, palette::blue);
      });
      tabs(cr, palette::blue);
      break;
    case 4:
      garment(cr, diaperOutline(), hex(0x3d4f9c), 250, 370, [&] {
        scatter(cr, Motif::Stars, area, 46, palette::yellow);
        waistband(cr, hex(0x5a6fc4));
      });
      tabs(cr, palette::yellow);
      break;
    case 5:
      garment(cr, diaperOutline(), hex(0xffd1dc), 250, 370, [&] {
        scatter(cr, Motif::Hearts, area, 46, palette::rose);
        waistband(cr, palette::white);
      });
      tabs(cr, palette::rose);
      break;
    case 6:
      garment(cr, diaperOutline(), palette::sky, 250, 370, [&] {
        scatter(cr, Motif::Clouds, area, 56, palette::white);
        waistband(cr, lighter(palette::sky, 0.5));
      });
      tabs(cr, palette::white);
      break;
    case 7:
      garment(cr, diaperOutline(), hex(0xf6dcae), 250, 370, [&] {
        scatter(cr, Motif::Spots, area, 46, hex(0xc98a4b));
        waistband(cr, hex(0xfff1d6));
      });
      tabs(cr, hex(0xc98a4b));
      break;
    case 8:
      garment(cr, diaperOutline(), palette::mint, 250, 370, [&] {
        scatter(cr, Motif::Ducks, area, 58, palette::yellow);
        waistband(cr, lighter(palette::mint, 0.5));
      });
      tabs(cr, palette::yellow);
      break;
    case 9:
      garment(cr, diaperOutline(), palette::white, 250, 370, [&] {
        const Rgba bands[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066),
                              hex(0x8ce99a), hex(0x74c0fc), hex(0xb197fc)};
        // Six bands of 16 run from y 276 to 372, just past the lowest point at 370. The waistband
        // painted next reaches 286, so 10 units of the red band stay visible.
        for (int i = 0; i < 6; ++i) {
          cairo_rectangle(cr, -220, 276 + i * 16, 440, 16);
          setColor(cr, bands[i]);
          cairo_fill(cr);
        }
        waistband(cr, palette::white);
      });
      tabs(cr, palette::lilac);
      break;
    case 10:
      garment(cr, diaperOutline(), hex(0xffb3d1), 250, 370, [&] {
        // Here the band can go first, since the dots start at y 300, clear of its edge at 286.
        waistband(cr, hex(0xffe1ee));
        scatter(cr, Motif::Dots, {-200, 300, 190, 380}, 40, withAlpha(palette::white, 0.7));
      });
      // A little bow at the front.
      for (int s : {-1, 1}) {
        smoothClosed(cr, {{kAxis, 262}, {kAxis + s * 36, 244}, {kAxis + s * 40, 282}});
        sticker(cr, palette::rose, 244, 282, 5);
      }
      // The knot goes last to hide the point where the two loops meet.
      circle(cr, kAxis, 262, 10);
      sticker(cr, palette::rose, 252, 272, 5);
      break;
    case 11:
      garment(cr, diaperOutline(), hex(0xbff0dc), 250, 370, [&] {
        waistband(cr, palette::white);
        // One bar, y 300 to 312; the next would start at 324, outside the box.
        stripes(cr, {-200, 300, 190, 312}, 12, withAlpha(palette::green, 0.5));
      });
      tabs(cr, palette::green);
      break;
    default:
      garment(cr, diaperOutline(), hex(0xfff08a), 250, 370, [&] {
        waistband(cr, palette::white);
        circle(cr, kAxis, 314, 26);
        setColor(cr, palette::orange);
        cairo_fill(cr);
        // Eight rays, 45 degrees apart, run from 34 to 48 units out and leave a gap round the disc
        // of radius 26. The upper ones cross the waistband, so the sun has to be painted after it.
        for (int i = 0; i < 8; ++i) {
          double a = i * M_PI / 4;
          cairo_new_path(cr);
          cairo_move_to(cr, kAxis + std::cos(a) * 34, 314 + std::sin(a) * 34);
          cairo_line_to(cr, kAxis + std::cos(a) * 48, 314 + std::sin(a) * 48);
          stroke(cr, 6, palette::orange);
        }
      });
      tabs(cr, palette::orange);
      break;
  }
}

// The bodice is fixed down to y 246, while `hem` and `flare` shape the skirt. dressOutline(336,
// 200) puts the side corner at (200, 336) and the middle of the hem at y 348. The skirt widens
// below the waist when `flare` is above 162.
std::vector<Pt> dressOutline(double hem, double flare) {
  return symmetric({{0, 144},
                    {96, 146},
                    {118, 170},
                    {124, 212},
                    {132, 246},
                    {flare - 30, hem - 30},
                    {flare, hem},
                    {flare * 0.5, hem + 10},
                    {0, hem + 12}});
}

void hemFrill(cairo_t* cr, double hem, double flare, Rgba c) {
  // A wavy ruffle along the hem.
  const int n = 8;
  // Eight scallops share the skirt's width plus 8 on either side: a flare of 196 gives 408 in all,
  // or 51 each.
  const double x0 = kAxis - flare - 8, x1 = kAxis + flare + 8, step = (x1 - x0) / n;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, hem - 12);
  cairo_line_to(cr, x1, hem - 12);
  cairo_line_to(cr, x1, hem + 8);
  // Runs from right to left because the path has just come down the right side. The scallops dip
  // to about hem + 24, far enough to cover the dress outline, whose middle is at hem + 12.
  for (int i = n; i > 0; --i) {
    double a = x0 + i * step, b = a - step;
    cairo_curve_to(cr, a - step * 0.1, hem + 30, b + step * 0.1, hem + 30, b, hem + 8);
  }
  cairo_close_path(cr);
  sticker(cr, c, hem - 12, hem + 30, 5);
}

// At 280 the sash is wider than the 264 of the dress at that height, so it must be drawn outside
// garment's clip. Band, loops and knot follow in that order, the knot hiding where the loops meet.
void sash(cairo_t* cr, Rgba c) {
  roundedRect(cr, kAxis - 140, 236, 280, 28, 12);
  sticker(cr, c, 236, 264, 5);
  for (int s : {-1, 1}) {
    smoothClosed(cr, {{kAxis, 250}, {kAxis + s * 44, 226}, {kAxis + s * 50, 276}});
    sticker(cr, c, 226, 276, 5);
  }
  circle(cr, kAxis, 250, 13);
  sticker(cr, lighter(c, 0.2), 237, 263, 5);
}

// Patterns go inside the garment call, trims after it. hemFrill has no link to the outline, so a
// change to a dress's hem or flare has to be repeated in its frill.
void dressDesign(cairo_t* cr, int d) {
  const Box area{-240, 140, 230, 380};
  switch (d) {
    case 0:
      garment(cr, dressOutline(336, 200), hex(0xff9fc0), 140, 350,
              [&] { scatter(cr, Motif::Dots, area, 46, withAlpha(palette::white, 0.85)); });
      sash(cr, palette::rose);
      break;
    case 1:
      garment(cr, dressOutline(330, 190), hex(0x6fa8f0), 140, 350, [&] {
        // A single white bar from y 300 to 310, as the box is just two steps high.
        stripes(cr, {-240, 300, 230, 320}, 10, palette::white);
        roundedRect(cr, kAxis - 120, 150, 240, 50, 20);
        setColor(cr, palette::white);
        cairo_fill(cr);
      });
      star(cr, kAxis, 222, 22, 10, 5);
      sticker(cr, palette::rose, 200, 244, 4);
      break;
    case 2:
      garment(cr, dressOutline(334, 196), hex(0xffe27a), 140, 350, [&] {
        // The rows start at y 250, which keeps the flowers on the skirt.
        scatter(cr, Motif::Flowers, {-230, 250, 220, 360}, 60, hex(0xff8fb1));
      });
      hemFrill(cr, 334, 196, palette::white);
      break;
    case 3:
      // A princess gown: tulle over satin, down to the ankles.
      garment(cr, dressOutline(362, 232), hex(0xb08ae8), 140, 370, [&] {
        scatter(cr, Motif::Stars, {-250, 260, 240, 380}, 40, withAlpha(palette::white, 0.75));
        ellipse(cr, kAxis, 196, 110, 48);
        setColor(cr, hex(0xd6c2ff));
        cairo_fill(cr);
      });
      // The frill is set 4 units above this gown's hem of 362, with the same flare.
      hemFrill(cr, 358, 232, hex(0xe6dcff));
      sash(cr, hex(0xffd966));
      break;
    case 4:
      garment(cr, dressOutline(334, 198), hex(0xf25c6e), 140, 350,
              [&] { scatter(cr, Motif::Hearts, area, 52, palette::white); });
      hemFrill(cr, 334, 198, palette::white);
      break;
    case 5:
      garment(cr, dressOutline(330, 200), hex(0x7fcf7a), 140, 350, [&] {
        for (int i = 0; i < 3; ++i) {
          cairo_new_path(cr);
          cairo_move_to(cr, -240, 278 + i * 26);
          // Twelve waves of 40 units cover x -240 to 240. The curves are relative, so each one
          // starts where the last ended.
          for (int k = 0; k < 12; ++k)
            cairo_rel_curve_to(cr, 10, 18, 30, 18, 40, 0);
          stroke(cr, 6, withAlpha(darker(palette::green, 0.2), 0.7));
        }
      });
      for (int s : {-1, 0, 1}) {
        cairo_save(cr);
        // Each leaf is drawn round its own origin, which is why sticker gets -30 to 30. The save
        // and restore keep one leaf's shift and turn, about 34 degrees for the outer two, from
        // carrying over to the next.
        cairo_translate(cr, kAxis + s * 36, 214);
        cairo_rotate(cr, s * 0.6);
        ellipse(cr, 0, 0, 16, 30);
        sticker(cr, hex(0x4caf50), -30, 30, 4);
        cairo_restore(cr);
      }
      break;
    case 6:
      garment(cr, dressOutline(334, 196), palette::white, 140, 350, [&] {
        const Rgba bands[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066),
                              hex(0x8ce99a), hex(0x74c0fc), hex(0xb197fc)};
        for (int i = 0; i < 6; ++i) {
          // Bands of 26 run from y 196 to 352, past the hem's lowest point at 346. Above 196 the
          // bodice stays white.
          cairo_rectangle(cr, -260, 196 + i * 26, 520, 26);
          setColor(cr, bands[i]);
          cairo_fill(cr);
        }
      });
      break;
    case 7:
      // A tutu: a fitted top over layers of tulle.
      for (int layer = 0; layer < 3; ++layer) {
        std::vector<Pt> tulle;
        const int n = 11;
        for (int i = 0; i <= n; ++i) {
          double x = -200 + 390.0 * i / n;
          tulle.push_back({kAxis + x, 250 + (layer * 8.0)});
        }
        for (int i = n; i >= 0; --i) {
          // The bottom edge runs back from right to left, so that the outline closes without
          // crossing itself. It grows by 16 in width and 8 in depth with each layer, and odd
          // points hang 14 lower, which makes the waves.
          double x = -220 - layer * 8 + (440.0 + layer * 16) * i / n;
          tulle.push_back({kAxis + x, 318 + layer * 8 + (i % 2) * 14.0});
        }
        smoothClosed(cr, tulle);
        // Each layer is painted over the one before and is 0.15 lighter, starting from plain mint.
        sticker(cr, lighter(palette::mint, 0.15 * layer), 250, 340, 5);
      }
      // The bodice comes after the tulle so that it covers the middle of the skirt's top edge.
      garment(
          cr,
          symmetric({{0, 182}, {54, 170}, {80, 146}, {112, 150}, {124, 196}, {134, 262}, {0, 270}}),
          hex(0x6fd8b0), 140, 270, [&] {});
      star(cr, kAxis, 210, 20, 9, 5);
      sticker(cr, palette::white, 190, 230, 4);
      break;
    case 8:
      garment(cr, dressOutline(330, 190), hex(0xffa65c), 140, 350, [&] {
        // The pockets are filled here under the clip and outlined after garment from the same
        // rectangles, so both sets of numbers must match.
        for (int s : {-1, 1}) {
          roundedRect(cr, kAxis + s * 96 - 34, 276, 68, 48, 12);
          setColor(cr, lighter(palette::orange, 0.35));
          cairo_fill(cr);
        }
      });
      for (int i = 0; i < 3; ++i) {
        circle(cr, kAxis, 190 + i * 30, 8);
        sticker(cr, palette::white, 182 + i * 30, 198 + i * 30, 4);
      }
      for (int s : {-1, 1}) {
        roundedRect(cr, kAxis + s * 96 - 34, 276, 68, 48, 12);
        stroke(cr, 5);
      }
      break;
    default:
      garment(cr, dressOutline(336, 200), hex(0xc9b2ff), 140, 350,
              [&] { scatter(cr, Motif::Stars, area, 54, hex(0xffd24d)); });
      hemFrill(cr, 336, 200, hex(0xffd24d));
      break;
  }
}

// Right half: neck, shoulder, the sleeve tip at (182, 214), back in under the arm at (150, 236),
// then down to the hem at y 314. Built once and shared, like diaperOutline.
const std::vector<Pt>& shirtOutline() {
  static const std::vector<Pt> kOutline = symmetric({{0, 142},
                                                     {104, 146},
                                                     {150, 176},
                                                     {182, 214},
                                                     {150, 236},
                                                     {158, 270},
                                                     {164, 304},
                                                     {90, 312},
                                                     {0, 314}});
  return kOutline;
}

// Takes 0 to kShirtColours - 1; shirtDesign picks its own off-white for negative values.
Rgba shirtColour(int colour) {
  static const std::uint32_t kColours[kShirtColours] = {0xf25c6e, 0x5b9cf0, 0x6fcf7a,
                                                        0xffd24d, 0xff9fc8, 0xa682f0};
  return hex(kColours[colour]);
}

void pocket(cairo_t* cr, Rgba c) {
  roundedRect(cr, kAxis + 54, 222, 56, 48, 10);
  setColor(cr, c);
  // Keeps the path so that the stroke can outline the same shape.
  cairo_fill_preserve(cr);
  stroke(cr, 5);
}

// `colour` is read for shirt 0 alone; the other designs have fixed colours.
void shirtDesign(cairo_t* cr, int s, int colour) {
  const Box area{-220, 130, 210, 330};
  switch (s) {
    case 0: {
      Rgba c = colour < 0 ? hex(0xfbfbfb) : shirtColour(colour);
      garment(cr, shirtOutline(), c, 140, 314, [&] {
        // One bar above the hem, y 292 to 304. It is lightened from `c`, as is the pocket, so both
        // follow the shirt's colour.
        stripes(cr, {-220, 292, 210, 304}, 12, lighter(c, 0.5));
      });
      pocket(cr, lighter(c, 0.3));
      break;
    }
    case 1:
      // The box starts above the neckline, so the clip trims the first bar, y 130 to 148; the next
      // one begins at 166.
      garment(cr, shirtOutline(), palette::white, 140, 314,
              [&] { stripes(cr, area, 18, hex(0x2f4b8f)); });
      break;
    case 2:
      // The pattern is empty, but garment still does the fill and the outline. The star follows
      // outside because it has an outline of its own.
      garment(cr, shirtOutline(), hex(0xffe066), 140, 314, [&] {});
      star(cr, kAxis, 246, 50, 22, 5);
      sticker(cr, palette::orange, 196, 296);
      break;
    case 3:
      garment(cr, shirtOutline(), hex(0xff9fc8), 140, 314, [&] {});
      heart(cr, kAxis, 252, 92);
      sticker(cr, palette::rose, 214, 294);
      gloss(cr, kAxis - 16, 230, 14, 8);
      break;
    case 4:
      // A hoodie with a front pouch and drawstrings.
      garment(cr, shirtOutline(), hex(0x6fcf7a), 140, 314, [&] {
        // The pouch is filled here and outlined after garment from the same rectangle; move both
        // together.
        roundedRect(cr, kAxis - 78, 252, 156, 50, 20);
        setColor(cr, darker(hex(0x6fcf7a), 0.12));
        cairo_fill(cr);
      });
      roundedRect(cr, kAxis - 78, 252, 156, 50, 20);
      stroke(cr, 5);
      for (int sd : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kAxis + sd * 30, 184);
        cairo_line_to(cr, kAxis + sd * 34, 232);
        stroke(cr, 6, palette::white);
        circle(cr, kAxis + sd * 34, 236, 7);
        sticker(cr, palette::white, 229, 243, 4);
      }
      break;
    default:
      // Dungarees over a red shirt.
      garment(cr, shirtOutline(), hex(0xf25c6e), 140, 314, [&] {
        // The panel runs to y 326, past the hem at 314, and the clip cuts it off flush.
        roundedRect(cr, kAxis - 92, 206, 184, 120, 22);
        setColor(cr, hex(0x5b86d6));
        cairo_fill(cr);
        // The straps lean outwards from the panel up to y 140, above the shoulder, so the clip
        // finishes their ends as well.
        for (int sd : {-1, 1}) {
          cairo_new_path(cr);
          cairo_move_to(cr, kAxis + sd * 70, 210);
          cairo_line_to(cr, kAxis + sd * 100, 140);
          stroke(cr, 26, hex(0x5b86d6));
        }
      });
      for (int sd : {-1, 1}) {
        circle(cr, kAxis + sd * 66, 218, 10);
        sticker(cr, palette::yellow, 208, 228, 4);
      }
      roundedRect(cr, kAxis - 40, 236, 80, 50, 10);
      stroke(cr, 5, withAlpha(palette::outline, 0.6));
      break;
  }
}

void bibDesign(cairo_t* cr, int b) {
  const std::vector<Pt> outline =
      symmetric({{0, 150}, {80, 150}, {112, 200}, {106, 262}, {62, 300}, {0, 310}});
  const Box area{-130, 150, 120, 320};
  switch (b) {
    case 0:
      garment(cr, outline, palette::white, 150, 310, [&] {
        // One big duck, set 6 units left of the axis as its head and beak stick out to the right.
        // The colour passed has no effect on a duck.
        motifAt(cr, Motif::Ducks, {kAxis - 6, 250}, 110, palette::yellow);
      });
      // These are the lower five points of the outline, repeated so that the pink edging follows
      // the hem. It is stroked after garment to lie over the dark line.
      smoothOpen(cr, {{kAxis - 106, 262},
                      {kAxis - 62, 300},
                      {kAxis, 310},
                      {kAxis + 62, 300},
                      {kAxis + 106, 262}});
      stroke(cr, 8, palette::pink);
      break;
    case 1:
      garment(cr, outline, hex(0xffc2d6), 150, 310,
              [&] { scatter(cr, Motif::Hearts, area, 40, palette::rose); });
      break;
    case 2:
      garment(cr, outline, hex(0x9cd3ff), 150, 310,
              [&] { scatter(cr, Motif::Stars, area, 42, palette::white); });
      break;
    case 3:
      // Lace scallops round the edge.
      for (int i = 0; i < 9; ++i) {
        // Nine circles from 0.05 to 0.95 pi. Their sines are positive, which means downwards here,
        // so they follow the lower edge from right to left. The bib painted next covers their
        // inner parts.
        double a = M_PI * (0.05 + i * 0.1125);
        circle(cr, kAxis + std::cos(a) * 112, 206 + std::sin(a) * 100, 20);
        sticker(cr, palette::white, 200, 320, 5);
      }
      garment(cr, outline, hex(0xffe27a), 150, 310, [&] {});
      break;
    default:
      garment(cr, outline, hex(0xb9f2c8), 150, 310, [&] {
        circle(cr, kAxis, 250, 30);
        setColor(cr, hex(0xf25c6e));
        cairo_fill(cr);
        ellipse(cr, kAxis + 12, 214, 14, 8);
        setColor(cr, palette::green);
        cairo_fill(cr);
        shine(cr, kAxis - 10, 240, 7, 0.7);
      });
      break;
  }
}

// The collar band follows the chin; a charm hangs at the front.
void collarBand(cairo_t* cr, Rgba c, double width = 26) {
  // An open curve with its lowest point, y 192, on the axis and its ends 140 to either side at y
  // 146. limb gives it thickness, so `width` changes the band without moving it.
  smoothOpen(
      cr,
      {{kAxis - 140, 146}, {kAxis - 90, 178}, {kAxis, 192}, {kAxis + 90, 178}, {kAxis + 140, 146}});
  cairo_pattern_t* p = softPattern(c, 176, 210);
  limb(cr, width, p);
  cairo_pattern_destroy(p);
}

void bell(cairo_t* cr, Pt at) {
  circle(cr, at.x, at.y, 22);
  sticker(cr, hex(0xffd24d), at.y - 22, at.y + 22, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, at.x - 14, at.y + 2);
  cairo_line_to(cr, at.x + 14, at.y + 2);
  stroke(cr, 4);
  circle(cr, at.x, at.y + 10, 4);
  setColor(cr, palette::outline);
  cairo_fill(cr);
}

void collarDesign(cairo_t* cr, int c) {
  // The charm hangs 26 units below the lowest point of the band. The designs that use it paint the
  // band first, so the charm lies on top.
  const Pt charm{kAxis, 218};
  switch (c) {
    case 0:
      collarBand(cr, palette::rose);
      bell(cr, charm);
      break;
    case 1:
      collarBand(cr, palette::pink);
      heart(cr, charm.x, charm.y + 2, 48);
      sticker(cr, palette::rose, charm.y - 20, charm.y + 22, 5);
      break;
    case 2:
      collarBand(cr, palette::blue);
      star(cr, charm.x, charm.y, 26, 12, 5);
      sticker(cr, palette::yellow, charm.y - 26, charm.y + 26, 5);
      break;
    case 3:
      // Pearls.
      for (int i = 0; i <= 12; ++i) {
        double t = i / 12.0, x = -130 + 260 * t;
        // A parabola close to the curve of collarBand: y is 192 in the middle, 192 - 11 = 181 at x
        // 65 and 148 at the ends. The pearls are 26 wide but under 22 apart, so each overlaps its
        // left neighbour.
        double y = 192 - 44 * std::pow(std::abs(x) / 130, 2);
        circle(cr, kAxis + x, y, 13);
        sticker(cr, hex(0xfff8f0), y - 13, y + 13, 4.5);
        shine(cr, kAxis + x - 4, y - 4, 3.5);
      }
      break;
    case 4:
      // A lace Peter Pan collar of two round flaps.
      for (int s : {-1, 1}) {
        smoothClosed(cr, {{kAxis, 176},
                          {kAxis + s * 60, 160},
                          {kAxis + s * 122, 168},
                          {kAxis + s * 118, 212},
                          {kAxis + s * 60, 226},
                          {kAxis + s * 8, 212}});
        sticker(cr, palette::white, 160, 226);
        for (int i = 0; i < 4; ++i) {
          circle(cr, kAxis + s * (30 + i * 26), 212 - i * 2, 4);
          setColor(cr, withAlpha(palette::pink, 0.9));
          cairo_fill(cr);
        }
      }
      // The button covers the place where the two flaps meet.
      circle(cr, kAxis, 204, 11);
      sticker(cr, palette::pink, 193, 215, 4);
      break;
    case 5:
      collarBand(cr, palette::green);
      motifAt(cr, Motif::Flowers, charm, 70, palette::white);
      break;
    case 6:
      collarBand(cr, palette::purple);
      cairo_new_path(cr);
      cairo_move_to(cr, charm.x, charm.y - 24);
      cairo_line_to(cr, charm.x + 20, charm.y);
      cairo_line_to(cr, charm.x, charm.y + 28);
      cairo_line_to(cr, charm.x - 20, charm.y);
      cairo_close_path(cr);
      sticker(cr, palette::sky, charm.y - 24, charm.y + 28, 5);
      shine(cr, charm.x - 5, charm.y - 6, 4);
      break;
    case 7:
      // A width of 14 in place of the default 26 makes a thin chain for the medal.
      collarBand(cr, hex(0xf2c14e), 14);
      circle(cr, charm.x, charm.y + 6, 26);
      sticker(cr, hex(0xf2c14e), charm.y - 20, charm.y + 32, 5);
      star(cr, charm.x, charm.y + 6, 13, 6, 5);
      setColor(cr, palette::white);
      cairo_fill(cr);
      break;
    case 8: {
      const Rgba beads[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066),
                            hex(0x8ce99a), hex(0x74c0fc), hex(0xb197fc)};
      for (int i = 0; i <= 12; ++i) {
        double t = i / 12.0, x = -130 + 260 * t;
        double y = 192 - 44 * std::pow(std::abs(x) / 130, 2);
        circle(cr, kAxis + x, y, 13);
        // Beads 0, 6 and 12 share the same red, so both ends and the middle match.
        sticker(cr, beads[i % 6], y - 13, y + 13, 4.5);
      }
      break;
    }
    case 9:
      collarBand(cr, hex(0x4a4458));
      for (int i = -3; i <= 3; ++i) {
        double x = i * 36;
        // The studs use the same parabola as the pearls so that they sit on the band. The outer
        // two land at x 108 either side, y about 162.
        double y = 192 - 44 * std::pow(std::abs(x) / 130, 2);
        circle(cr, kAxis + x, y, 7);
        sticker(cr, hex(0xe6e6f0), y - 7, y + 7, 3);
      }
      break;
    default:
      collarBand(cr, palette::yellow);
      for (int s : {-1, 1}) {
        smoothClosed(cr, {{charm.x, charm.y - 4},
                          {charm.x + s * 34, charm.y - 24},
                          {charm.x + s * 38, charm.y + 18}});
        sticker(cr, palette::rose, charm.y - 24, charm.y + 18, 5);
      }
      circle(cr, charm.x, charm.y - 4, 10);
      sticker(cr, palette::rose, charm.y - 14, charm.y + 6, 4);
      break;
  }
}

void bowTieDesign(cairo_t* cr, int b) {
  static const std::uint32_t kColours[kBowTies] = {0xf25c6e, 0x5b9cf0, 0xffd24d, 0xff9fc8,
                                                   0x6fcf7a, 0xa682f0, 0x3d3a4a, 0xffffff};
  // `b` must be below kBowTies, which also sizes the table.
  const Rgba c = hex(kColours[b]);
  const Pt k{kAxis, 198};
  std::vector<Pt> wings[2];
  for (int s : {-1, 1}) {
    // The index s > 0 is 0 for the left wing and 1 for the right. Both wings begin and end on the
    // axis, 8 above and 8 below the centre, where the knot covers them.
    wings[s > 0] = {{k.x, k.y - 8},           {k.x + s * 40, k.y - 36}, {k.x + s * 70, k.y - 30},
                    {k.x + s * 72, k.y + 30}, {k.x + s * 40, k.y + 36}, {k.x, k.y + 8}};
  }
  // Each wing is a garment of its own, so the callback runs twice, clipped to one wing each time.
  // Both runs use the same area, so bars and motifs line up across the knot.
  for (const auto& w : wings) {
    garment(cr, w, c, k.y - 36, k.y + 36, [&] {
      const Box area{k.x - 80, k.y - 40, k.x + 80, k.y + 40};
      // Ties 0, 4 and 6 have no case of their own and stay plain.
      switch (b) {
        case 1:
          scatter(cr, Motif::Dots, area, 26, palette::white);
          break;
        case 2:
          stripes(cr, area, 9, palette::orange, true);
          break;
        case 3:
          scatter(cr, Motif::Hearts, area, 26, palette::rose);
          break;
        case 5:
          scatter(cr, Motif::Stars, area, 28, palette::yellow);
          break;
        case 7: {
          const Rgba bands[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066),
                                hex(0x8ce99a), hex(0x74c0fc), hex(0xb197fc)};
          for (int i = 0; i < 6; ++i) {
            // Six bands of 12 fill the wing's height exactly, from 36 above the centre to 36
            // below.
            cairo_rectangle(cr, area.x0, k.y - 36 + i * 12, 160, 12);
            setColor(cr, bands[i]);
            cairo_fill(cr);
          }
          break;
        }
        default:
          break;
      }
    });
  }
  roundedRect(cr, k.x - 18, k.y - 20, 36, 40, 12);
  // Tie 7 has a white base under its bands, so darkening that would give a grey knot; it gets
  // lilac instead.
  sticker(cr, b == 7 ? palette::lilac : darker(c, 0.12), k.y - 20, k.y + 20, 5);
  gloss(cr, k.x - 40, k.y - 16, 16, 7);
}

}  // namespace

// A colour of -1 gives diaper 1 its plain picture. The parameter hides the diaperColour function
// in here, so the lookup has to stay in diaperDesign.
void drawDiaper(cairo_t* cr, int diaper, int diaperColour) {
  diaperDesign(cr, diaper, diaperColour);
}
void drawDress(cairo_t* cr, int dress) {
  dressDesign(cr, dress);
}
// A negative colour means the off-white version of shirt 0. As with drawDiaper, the parameter
// hides the lookup function of the same name.
void drawShirt(cairo_t* cr, int shirt, int shirtColour) {
  shirtDesign(cr, shirt, shirtColour);
}
void drawBib(cairo_t* cr, int bib) {
  bibDesign(cr, bib);
}
void drawCollar(cairo_t* cr, int collar) {
  collarDesign(cr, collar);
}
void drawBowTie(cairo_t* cr, int bowTie) {
  bowTieDesign(cr, bowTie);
}

}  // namespace content::avatar
