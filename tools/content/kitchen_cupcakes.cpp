// kitchen_cupcakes.cpp: cupcakes as three stacked layers (base, glaze, decoration), each in four
// eating frames, and the decoration's "selected" picture for the fridge shelf.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kitchen_art.hpp"
#include "kitchen_kit.hpp"
#include "kitchen_layout.hpp"

namespace content::kitchen {

namespace {

// Paints one cupcake layer at a time from fixed coordinates in the cupcake picture, then cuts that
// frame's bites out of it. paintCupcakeLayer picks the layer's painter and always finishes with
// takeBites, so the separately painted base, glaze and decoration lose the same pieces and still
// fit when stacked. The family at the end adds a job for each layer, index and frame, then one
// glowing picture for each decoration, which calls paintDecoration directly and so has no bites.
// All the shapes share one coordinate frame, with the cup's rim at y 92 and its middle at x 75, so
// moving one means checking the others.
struct BaseLook {
  Rgba wrapper;
  Rgba cake;
  // Any value other than 0 or 1 is drawn as the zigzag.
  int pattern;  // 0 stripes, 1 dots, 2 zigzag
};

// The position here is the base's number in the picture names. If kCupcakeBases grows without a
// new row, the extra base gets default colours, an opaque black striped cup.
const BaseLook kBases[kCupcakeBases] = {
    {palette::pink, hex(0xf6d9a0), 0},
    {palette::sky, hex(0x9a6444), 0},
    {palette::yellow, hex(0xf7b0b8), 1},
    {palette::mint, hex(0xf6d9a0), 2},
};

// The sides slope in from x 24-126 at the rim to 37-113 near the foot, and paintBase's patterns
// are fitted to that slope.
void wrapperPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 24, 92);
  cairo_line_to(cr, 126, 92);
  cairo_line_to(cr, 113, 136);
  cairo_curve_to(cr, 111, 142, 108, 144, 102, 144);
  cairo_line_to(cr, 48, 144);
  cairo_curve_to(cr, 42, 144, 39, 142, 37, 136);
  cairo_close_path(cr);
}

// The index is used unchecked, so it must be from 0 to kCupcakeBases - 1.
void paintBase(cairo_t* cr, int base) {
  const BaseLook& look = kBases[base];
  // The cake's top rising out of the paper cup (mostly hidden by the glaze).
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 96);
  cairo_curve_to(cr, 18, 56, 132, 56, 128, 96);
  cairo_close_path(cr);
  // The cake goes first because its flat lower edge, at y 96, has to disappear behind the cup,
  // whose rim is at 92. Its dome peaks at y 66.
  sticker(cr, look.cake, kLine);
  wrapperPath(cr);
  sticker(cr, look.wrapper, kLine);
  Saved saved(cr);
  // The same outline again, now as a clip: the patterns below run past the cup's sides and count
  // on being cut off there.
  wrapperPath(cr);
  clipToPath(cr);
  const Rgba mark = withAlpha(palette::white, 0.7);
  if (look.pattern == 0) {
    for (int i = 0; i <= 8; ++i) {
      // Stripes sit closer together at the foot, so they lean with the cup's sides: the first goes
      // from x 30 to 42, the fifth stays at 75, the last goes from 120 to 108.
      double top = 30 + i * 11.25, bottom = 42 + i * 8.25;
      cairo_move_to(cr, top, 94);
      cairo_line_to(cr, bottom, 144);
      stroke(cr, 3.5, mark);
    }
  } else if (look.pattern == 1) {
    for (int row = 0; row < 3; ++row) {
      for (int i = 0; i < 6; ++i) {
        // The middle row shifts by half the spacing of 16. Its last dot, at x 124 and y 116, falls
        // outside the cup's edge (about 119 there) and is clipped away.
        circle(cr, 36 + i * 16 + (row % 2) * 8, 102 + row * 14, 3.5);
        fillFlat(cr, mark);
        // fillFlat keeps the path, so without this the last dot would still be current when the
        // shine is drawn.
        cairo_new_path(cr);
      }
    }
  } else {
    // Odd steps rise by 6 and even ones return to y, so the first line goes (20,106), (30,100),
    // (40,106) and on to x 140, beyond the cup on both sides.
    for (double y : {106.0, 126.0}) {
      cairo_move_to(cr, 20, y);
      for (int i = 1; i <= 12; ++i)
        cairo_line_to(cr, 20 + i * 10, y + (i % 2 ? -6 : 0));
      stroke(cr, 3.5, mark);
    }
  }
  shine(cr, 40, 100, 48, 136, 0, 4, 0.5);
}

// The glaze: a swirl of three tiers, the lowest with drips over the paper's edge.
void tierBottom(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 88);
  cairo_curve_to(cr, 14, 66, 40, 58, 75, 58);
  cairo_curve_to(cr, 110, 58, 136, 66, 130, 88);
  // From here the edge runs right to left, and each curve sags below its end points to form a
  // drip. The longest, between x 78 and 60, reaches y 105, 13 below the cup's rim.
  cairo_curve_to(cr, 128, 96, 120, 98, 116, 94);
  cairo_curve_to(cr, 114, 104, 102, 106, 100, 96);
  cairo_curve_to(cr, 90, 100, 82, 98, 78, 96);
  cairo_curve_to(cr, 76, 108, 62, 108, 60, 96);
  cairo_curve_to(cr, 52, 100, 42, 100, 38, 94);
  cairo_curve_to(cr, 34, 102, 22, 98, 20, 88);
  cairo_close_path(cr);
}

// Its lower edge sags to y 76, well below the bottom tier's top at 58, so no gap shows between the
// two.
void tierMiddle(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 32, 70);
  cairo_curve_to(cr, 28, 48, 52, 40, 75, 40);
  cairo_curve_to(cr, 98, 40, 122, 48, 118, 70);
  cairo_curve_to(cr, 100, 78, 50, 78, 32, 70);
  cairo_close_path(cr);
}

void tierTop(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 50);
  cairo_curve_to(cr, 46, 34, 62, 26, 74, 24);
  cairo_curve_to(cr, 80, 18, 84, 14, 86, 12);
  cairo_curve_to(cr, 90, 18, 88, 24, 86, 26);
  cairo_curve_to(cr, 98, 30, 104, 40, 100, 50);
  cairo_curve_to(cr, 86, 56, 64, 56, 50, 50);
  cairo_close_path(cr);
}

// Tiers are painted from the bottom up, each covering the top of the one before and a little
// lighter, so the swirl reads as rising. The highlights wait until the end: the first, at (48,
// 66), lies on the middle tier and would be hidden if drawn earlier.
void paintGlaze(cairo_t* cr, int glaze) {
  const Rgba c = glazeColour(glaze);
  tierBottom(cr);
  sticker(cr, c, kLine);
  tierMiddle(cr);
  sticker(cr, lighter(c, 0.08), kLine);
  tierTop(cr);
  sticker(cr, lighter(c, 0.15), kLine);
  gloss(cr, 48, 66, 12, 4, 0.7);
  gloss(cr, 56, 48, 10, 3.5, 0.7);
  gloss(cr, 64, 34, 6, 3, 0.8);
}

// Points on the glaze where scattered toppings go.
const std::pair<double, double> kScatter[] = {
    {36, 78}, {52, 70},  {70, 82}, {92, 74}, {112, 80}, {44, 60}, {64, 58},
    {86, 60}, {104, 64}, {58, 44}, {76, 46}, {92, 44},  {68, 32}, {26, 86},
};

// The case number is the decoration's number in the picture names, so cases 0 to 10 must keep step
// with kCupcakeDecorations. A number without a case draws nothing.
void paintDecoration(cairo_t* cr, int deco) {
  switch (deco) {
    case 0: {  // cherry
      // The stem starts at y 14, inside the cherry's circle (top at y 9), so the cherry painted
      // afterwards hides its lower end.
      cairo_move_to(cr, 76, 14);
      cairo_curve_to(cr, 78, 6, 86, 2, 94, 2);
      stroke(cr, 4, palette::brown);
      circle(cr, 74, 22, 13);
      sticker(cr, hex(0xe8384f), kLine);
      gloss(cr, 69, 17, 4, 3, 0.9);
      break;
    }
    case 1: {  // rainbow sprinkles
      const Rgba colours[] = {palette::rose,  palette::yellow, palette::blue,
                              palette::green, palette::orange, palette::purple};
      int i = 0;
      for (auto [x, y] : kScatter) {
        // One Saved for each sprinkle, so that its move and turn do not add to those of the next.
        Saved saved(cr);
        cairo_translate(cr, x, y);
        // Each sprinkle is turned 1.1 radians (about 63 degrees) further than the last, which
        // looks scattered yet comes out the same on every run.
        cairo_rotate(cr, i * 1.1);
        roundedRect(cr, -6, -2.2, 12, 4.4, 2.2);
        fillFlat(cr, colours[i % 6]);
        stroke(cr, 1.5);
        ++i;
      }
      break;
    }
    case 2: {  // star
      star(cr, 75, 22, 20, 9, 5);
      sticker(cr, palette::yellow, kLine);
      gloss(cr, 70, 18, 4, 3, 0.8);
      break;
    }
    case 3: {  // heart
      heart(cr, 75, 28, 34);
      sticker(cr, palette::rose, kLine);
      gloss(cr, 66, 18, 4, 3, 0.8);
      break;
    }
    case 4:  // strawberry
      drawFruit(cr, Fruit::Strawberry, 75, 22, 34, kLineThin);
      break;
    case 5: {  // candle
      roundedRect(cr, 69, 16, 12, 26, 3);
      sticker(cr, palette::white, kLineThin);
      for (double y : {22.0, 30.0, 38.0}) {
        cairo_move_to(cr, 70, y);
        cairo_line_to(cr, 80, y - 4);
        stroke(cr, 3, palette::rose);
      }
      cairo_move_to(cr, 75, 16);
      cairo_line_to(cr, 75, 12);
      stroke(cr, 2);
      cairo_new_path(cr);
      cairo_move_to(cr, 75, 0.5);
      cairo_curve_to(cr, 82, 6, 81, 13, 75, 13);
      cairo_curve_to(cr, 69, 13, 68, 6, 75, 0.5);
      cairo_close_path(cr);
      // Painted after the wick so that the flame, which reaches down to y 13, covers the wick's
      // tip at 12.
      sticker(cr, palette::orange, 2.5);
      ellipse(cr, 75, 9, 2, 3);
      fillFlat(cr, palette::yellow);
      cairo_new_path(cr);
      break;
    }
    case 6: {  // chocolate chips
      for (auto [x, y] : kScatter) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 5);
        cairo_curve_to(cr, x + 5, y, x + 5, y + 4, x, y + 4);
        cairo_curve_to(cr, x - 5, y + 4, x - 5, y, x, y - 5);
        cairo_close_path(cr);
        sticker(cr, hex(0x5a3420), 1.8);
      }
      break;
    }
    case 7:  // blueberries
      drawFruit(cr, Fruit::Blueberry, 75, 26, 36, kLineThin);
      break;
    case 8: {  // flower
      for (int p = 0; p < 5; ++p) {
        // Petals are 72 degrees apart, starting straight up: the first is centred at (75, 13).
        // They reach to within 3 of the flower's middle, where the yellow disc of radius 7 covers
        // their inner ends.
        double a = p * 2 * M_PI / 5 - M_PI / 2;
        circle(cr, 75 + std::cos(a) * 11, 24 + std::sin(a) * 11, 8);
        sticker(cr, palette::white, kLineThin);
      }
      circle(cr, 75, 24, 7);
      sticker(cr, palette::yellow, kLineThin);
      break;
    }
    case 9: {  // candy buttons
      const Rgba colours[] = {palette::rose,  palette::yellow, palette::blue,
                              palette::green, palette::orange, palette::lilac};
      int i = 0;
      for (auto [x, y] : kScatter) {
        if (i % 2 == 0) {
          ellipse(cr, x, y, 5.5, 4.5);
          // Only even points get a button, so i is halved to step through the colours one by one;
          // i % 6 alone would use just three of them. The seventh button, at i 12, is rose again.
          sticker(cr, colours[(i / 2) % 6], 1.8);
          gloss(cr, x - 1.5, y - 1.5, 2, 1.2, 0.8);
        }
        ++i;
      }
      break;
    }
    case 10: {  // lollipop
      cairo_move_to(cr, 75, 44);
      cairo_line_to(cr, 75, 26);
      // The stick is stroked twice, 8 wide in outline colour and then 4 in white, leaving a border
      // of 2 on each side. stroke clears the path, so the line is built again for the second pass.
      stroke(cr, 8);
      cairo_move_to(cr, 75, 44);
      cairo_line_to(cr, 75, 26);
      stroke(cr, 4, palette::white);
      circle(cr, 75, 17, 15);
      sticker(cr, palette::pink, kLine);
      // With no current point, the spiral's first cairo_line_to acts as a move, so no stray line
      // leads into it. The radius ends just over 13, inside the candy's 15.
      cairo_new_path(cr);
      for (double t = 0; t < 5.2 * M_PI; t += 0.2) {
        double r = 1 + t * 0.75;
        cairo_line_to(cr, 75 + std::cos(t) * r, 17 + std::sin(t) * r);
      }
      stroke(cr, 3, palette::white);
      break;
    }
    default:
      break;
  }
}

// A bite: a round piece taken out, with tooth marks along its edge.
std::vector<Circle> biteShape(double x, double y, double r) {
  // The bite's own circle comes first, then seven small ones centred on its edge, 0.42 radians
  // apart, on the side facing the cupcake's middle at (75, 80). For the bite at (75, 30) with
  // radius 70 they fan out around straight down, and the middle one reaches y 115.
  std::vector<Circle> c = {{x, y, r}};
  const double dx = 75 - x, dy = 80 - y;
  const double toward = std::atan2(dy, dx);
  for (int i = -3; i <= 3; ++i) {
    double a = toward + i * 0.42;
    c.push_back({x + std::cos(a) * r, y + std::sin(a) * r, r * 0.22});
  }
  return c;
}

// Bites add up: each frame repeats those of the frame before, so the art only shrinks. Frame 0 has
// none, which leaves takeBites with nothing to do.
std::vector<std::vector<Circle>> bitesOfFrame(int frame) {
  std::vector<std::vector<Circle>> bites;
  if (frame >= 1) bites.push_back(biteShape(128, 36, 32));
  if (frame >= 2) bites.push_back(biteShape(22, 52, 32));
  if (frame >= 3) bites.push_back(biteShape(75, 30, 70));
  return bites;
}

// Cuts the frame's bites out of what is drawn: an outline along each bite's edge (only where
// there is art), then the bite itself cleared.
void takeBites(cairo_t* cr, int frame) {
  for (const auto& bite : bitesOfFrame(frame)) {
    Saved saved(cr);
    cairo_new_path(cr);
    appendCircles(cr, bite);
    // ATOP paints only where there are already pixels, so no outline appears in empty space or in
    // the hole of an earlier bite.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColor(cr, palette::outline);
    // The stroke is centred on the edge and its inner half is cleared with the bite, so double the
    // width leaves one kLine showing.
    cairo_set_line_width(cr, kLine * 2);
    cairo_stroke_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The tooth circles overlap the main one; an even-odd fill would leave those overlaps
    // uncleared.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
  }
}

// Everything a cupcake covers, a little outside its outline: the selected picture's glow.
void silhouettePath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 92);
  cairo_curve_to(cr, 8, 50, 50, 4, 75, 4);
  cairo_curve_to(cr, 100, 4, 142, 50, 136, 92);
  cairo_line_to(cr, 121, 148);
  cairo_line_to(cr, 29, 148);
  cairo_close_path(cr);
}

}  // namespace

void paintCupcakeLayer(cairo_t* cr, CupcakeLayer layer, int index, int frame) {
  // By the last bite the frosting is gone: the bites would leave only loose bits of its
  // outline at the cup's rim.
  if (layer == CupcakeLayer::Glaze && frame == kEatingFrames - 1) return;
  switch (layer) {
    case CupcakeLayer::Base:
      paintBase(cr, index);
      break;
    case CupcakeLayer::Glaze:
      paintGlaze(cr, index);
      break;
    case CupcakeLayer::Decoration:
      paintDecoration(cr, index);
      break;
  }
  takeBites(cr, frame);
}

CONTENT_FAMILY(kitchen_cupcakes) {
  // Every layer and frame has the cupcake's size: the eating animations and the stacking rely
  // on it.
  struct Set {
    const char* name;
    CupcakeLayer layer;
    int count;
  };
  for (const Set& set : {Set{"cupcakeBase", CupcakeLayer::Base, kCupcakeBases},
                         Set{"cupcakeLustre", CupcakeLayer::Glaze, kCupcakeGlazes},
                         Set{"cupcakeDeco", CupcakeLayer::Decoration, kCupcakeDecorations}}) {
    for (int i = 0; i < set.count; ++i) {
      for (int f = 0; f < kEatingFrames; ++f) {
        // The last glaze frame is added too, though its painter draws nothing, so every glaze has
        // the same run of frame numbers.
        addPicture(jobs,
                   std::string(set.name) + std::to_string(i) + "_" + std::to_string(f) + ".png",
                   kCupcake.w, kCupcake.h,
                   [layer = set.layer, i, f](cairo_t* cr) { paintCupcakeLayer(cr, layer, i, f); });
      }
    }
  }
  // The selected shelf item: its decoration in a golden glow round the whole cupcake.
  for (int d = 0; d < kCupcakeDecorations; ++d) {
    // No frame suffix here: cupcakeDeco7.png is the selected picture, cupcakeDeco7_0.png the whole
    // decoration layer.
    addPicture(jobs, "cupcakeDeco" + std::to_string(d) + ".png", kCupcake.w, kCupcake.h,
               [d](cairo_t* cr) {
                 silhouettePath(cr);
                 setColor(cr, withAlpha(palette::yellow, 0.75));
                 cairo_set_line_width(cr, 9);
                 // The path is kept for the white line, which is 3 wide over the yellow 9 and so
                 // leaves 3 of glow on each side.
                 cairo_stroke_preserve(cr);
                 setColor(cr, withAlpha(palette::white, 0.9));
                 cairo_set_line_width(cr, 3);
                 cairo_stroke(cr);
                 for (auto [x, y, s] :
                      {std::tuple{16.0, 30.0, 16.0}, {136.0, 24.0, 14.0}, {138.0, 128.0, 12.0}}) {
                   sparkle(cr, x, y, s, palette::yellow);
                 }
                 // Painted last so that the glow and sparkles stay behind the decoration.
                 paintDecoration(cr, d);
               });
  }
}

}  // namespace content::kitchen
