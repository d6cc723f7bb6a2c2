// kitchen_kit.cpp: drawing helpers shared by the kitchen's picture families.
#include "kitchen_kit.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace content::kitchen {

// Turns cairo paths into the kitchen's sticker-like pictures and looks up which fruit and colours
// belong to each of the game's item numbers. Shape code builds the current path, then a painting
// helper such as sticker fills it, outlines it and leaves the path empty for the next shape, so
// the order of calls decides both what is painted and what lies on top. The larger drawings wrap
// themselves in Saved, which restores the graphics state but not the path. Pictures are only
// queued here: a Job makes its canvas, paints and saves when it is run. The flavour and glaze
// lookups are separate from the drawing and throw std::out_of_range for a number outside their
// table.
void addPicture(std::vector<Job>& jobs, std::string file, int width, int height, Painter paint,
                double shownAt) {
  // The job owns the file name and the painter, but anything the painter itself captured by
  // reference must still be alive when the job runs.
  jobs.push_back({std::move(file),
                  [width, height, paint = std::move(paint)](const std::filesystem::path& path) {
                    // The canvas lives inside the call, so a queued picture holds no pixels until
                    // its job runs and frees them when it ends.
                    Canvas canvas(width, height);
                    paint(canvas.cr());
                    canvas.save(path);
                  },
                  shownAt});
}

void appendCircles(cairo_t* cr, const std::vector<Circle>& circles) {
  for (const Circle& c : circles) {
    // Without a new sub-path cairo_arc would first draw a straight line from the previous point to
    // the start of this circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, c.r, 0, 2 * M_PI);
    cairo_close_path(cr);
  }
}

void blobs(cairo_t* cr, const std::vector<Circle>& circles, Rgba fill, double line) {
  // An empty list returns before the path is touched. In all other cases the caller's current path
  // is lost, because cairo_save does not keep it.
  if (circles.empty()) return;
  Saved saved(cr);
  cairo_new_path(cr);
  appendCircles(cr, circles);
  double x0, y0, x1, y1;
  // The extents cover all the circles together, so one gradient runs over the whole cluster
  // instead of restarting in each circle.
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // The circles all run in the same direction, so under the winding rule an overlap counts as
  // inside. An even-odd rule left by the caller would turn overlaps into holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (line > 0) {
    setColor(cr, palette::outline);
    // The pen is centred on the edge and the fill then covers its inner half, so the width is
    // doubled: a line of 5 strokes 10 and leaves 5 showing outside an opaque fill.
    cairo_set_line_width(cr, line * 2);
    cairo_stroke_preserve(cr);
  }
  fillSoft(cr, fill, y0, y1);
  cairo_new_path(cr);
}

// Needs a path already built. In contrast to blobs, the outline goes on after the fill and lies
// over it, so overlapping sub-paths would show their inner edges.
void sticker(cairo_t* cr, Rgba fill, double line) {
  double x0, y0, x1, y1;
  // The extents must be read before painting, while the path still exists; they ignore the width
  // of the outline.
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  fillSoft(cr, fill, y0, y1);
  if (line > 0) {
    stroke(cr, line);
  } else {
    // With no outline there is no stroke to use up the path, so it is dropped here; otherwise the
    // next shape would be added to this one.
    cairo_new_path(cr);
  }
}

void stickerFlat(cairo_t* cr, Rgba fill, double line) {
  fillFlat(cr, fill);
  if (line > 0) {
    stroke(cr, line);
  } else {
    cairo_new_path(cr);
  }
}

// Paints a unit circle under a scaled transform, so one radial gradient fits any ellipse. Both rx
// and ry must be non-zero, since cairo rejects a scale that cannot be inverted.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  Saved saved(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  const Rgba& s = palette::shadow;
  cairo_pattern_add_color_stop_rgba(p, 0, s.r, s.g, s.b, alpha);
  // Keeps the middle nearly even and puts most of the fade in the outer 40 percent: an alpha of
  // 0.22 is 0.176 here and 0 at the rim.
  cairo_pattern_add_color_stop_rgba(p, 0.6, s.r, s.g, s.b, alpha * 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, s.r, s.g, s.b, 0);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  // cairo_set_source holds its own reference, so this gives up only the one obtained at creation.
  cairo_pattern_destroy(p);
}

void clipToPath(cairo_t* cr) {
  // cairo_clip intersects with the clip already in force, so repeated calls can only shrink the
  // area. To widen it again, the caller must restore an earlier state, for example with a Saved
  // around the call.
  cairo_clip(cr);
}

void shine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width,
           double alpha) {
  Saved saved(cr);
  double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  double dx = x1 - x0, dy = y1 - y0;
  double len = std::hypot(dx, dy);
  // A chord without length has no direction to bend from, and the division by len below would
  // fail, so nothing is drawn.
  if (len <= 0) return;
  // The control point sits `bend` pixels off the chord, to its left.
  double cx = mx - dy / len * bend, cy = my + dx / len * bend;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  // Both control points coincide, so the curve reaches three quarters of bend: from (0, 0) to
  // (100, 0) with bend 8 the control point is (50, 8) and the middle of the curve is at y = 6,
  // below the chord as y points down. A negative bend goes to the other side.
  cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
  stroke(cr, width, withAlpha(palette::white, alpha));
}

void sparkle(cairo_t* cr, double cx, double cy, double size, Rgba colour) {
  Saved saved(cr);
  // k puts the control points near the centre, which pulls the sides inward. For size 100 the tips
  // are 50 from the centre, and the middle of a side lies 15.25 out on each axis instead of the 25
  // of a straight edge.
  double s = size / 2, k = size * 0.12;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + s, cy);
  cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + s);
  cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - s, cy);
  cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - s);
  cairo_close_path(cr);
  fillFlat(cr, colour);
  cairo_new_path(cr);
}

namespace {

// The leaf grows from its stem end at (x, y). Angle 0 points right and, with y down, -90 points
// straight up.
void leaf(cairo_t* cr, double x, double y, double length, double angleDeg, double line) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  // This is the reach of the control points, not the half width: midway along each side the edge
  // is 0.675 w, about 0.28 of the length, from the axis.
  double w = length * 0.42;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -w, length * 0.8, -w * 0.8, length, 0);
  cairo_curve_to(cr, length * 0.8, w * 0.8, length * 0.3, w, 0, 0);
  cairo_close_path(cr);
  sticker(cr, palette::green, line);
  // sticker has emptied the path, so the vein starts afresh in the leaf's rotated coordinates.
  cairo_move_to(cr, length * 0.12, 0);
  cairo_line_to(cr, length * 0.75, 0);
  stroke(cr, line * 0.5, darker(palette::green, 0.3));
}

// Builds the path only, and the caller has to paint it. The drop is exactly size high and 0.7 of
// size wide, centred on (cx, cy) with its point at the top.
void drop(cairo_t* cr, double cx, double cy, double size) {
  double h = size, w = size * 0.7;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - h / 2);
  cairo_curve_to(cr, cx + w * 0.2, cy - h * 0.2, cx + w / 2, cy, cx + w / 2, cy + h * 0.18);
  cairo_curve_to(cr, cx + w / 2, cy + h * 0.42, cx + w * 0.26, cy + h / 2, cx, cy + h / 2);
  cairo_curve_to(cr, cx - w * 0.26, cy + h / 2, cx - w / 2, cy + h * 0.42, cx - w / 2,
                 cy + h * 0.18);
  cairo_curve_to(cr, cx - w / 2, cy, cx - w * 0.2, cy - h * 0.2, cx, cy - h / 2);
  cairo_close_path(cr);
}

}  // namespace

void drawFruit(cairo_t* cr, Fruit fruit, double cx, double cy, double size, double line) {
  Saved saved(cr);
  // Offsets below are fractions of half the size, so -1 to 1 spans the nominal box and the art
  // scales with it. Line widths do not follow size; the caller chooses them.
  const double s = size / 2;
  // There is no default, so a new Fruit needs its own case here or it draws nothing. Within a
  // case, later calls paint over earlier ones.
  switch (fruit) {
    case Fruit::Milk: {
      // A white milk drop on a blue badge.
      circle(cr, cx, cy, s);
      sticker(cr, palette::sky, line);
      drop(cr, cx, cy + s * 0.05, s * 1.3);
      sticker(cr, palette::white, line * 0.8);
      gloss(cr, cx - s * 0.15, cy - s * 0.05, s * 0.12, s * 0.2, 0.9);
      break;
    }
    case Fruit::Strawberry: {
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy + s);
      cairo_curve_to(cr, cx - s * 0.9, cy + s * 0.35, cx - s * 1.0, cy - s * 0.65, cx,
                     cy - s * 0.55);
      cairo_curve_to(cr, cx + s * 1.0, cy - s * 0.65, cx + s * 0.9, cy + s * 0.35, cx, cy + s);
      cairo_close_path(cr);
      sticker(cr, hex(0xf0455a), line);
      // Naming std::pair once fixes the element type for the whole list. The seeds come after the
      // body so that they lie on it.
      for (auto [dx, dy] : {std::pair{-0.4, -0.15},
                            {0.35, -0.2},
                            {0.0, 0.05},
                            {-0.22, 0.35},
                            {0.25, 0.32},
                            {0.0, 0.62}}) {
        ellipse(cr, cx + dx * s, cy + dy * s, s * 0.07, s * 0.1);
        fillFlat(cr, hex(0xffe27a));
        // fillFlat is not relied on to clear the path, so it is emptied before the next seed.
        cairo_new_path(cr);
      }
      for (double a : {-150.0, -90.0, -30.0})
        leaf(cr, cx, cy - s * 0.55, s * 0.55, a, line * 0.7);
      gloss(cr, cx - s * 0.35, cy - s * 0.25, s * 0.14, s * 0.2);
      break;
    }
    case Fruit::Banana: {
      cairo_new_path(cr);
      cairo_move_to(cr, cx - s * 0.85, cy - s * 0.55);
      cairo_curve_to(cr, cx - s * 0.7, cy + s * 0.55, cx + s * 0.5, cy + s * 0.85, cx + s * 0.95,
                     cy - s * 0.1);
      cairo_curve_to(cr, cx + s * 0.45, cy + s * 0.3, cx - s * 0.35, cy + s * 0.2, cx - s * 0.6,
                     cy - s * 0.6);
      cairo_close_path(cr);
      sticker(cr, palette::yellow, line);
      cairo_move_to(cr, cx - s * 0.85, cy - s * 0.55);
      cairo_line_to(cr, cx - s * 0.78, cy - s * 0.8);
      stroke(cr, line * 1.4, palette::brown);
      shine(cr, cx - s * 0.55, cy + s * 0.05, cx + s * 0.2, cy + s * 0.45, -s * 0.1, line * 0.7,
            0.8);
      break;
    }
    case Fruit::Apple: {
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy - s * 0.55);
      cairo_curve_to(cr, cx + s * 0.6, cy - s * 0.95, cx + s * 1.1, cy - s * 0.2, cx + s * 0.75,
                     cy + s * 0.5);
      cairo_curve_to(cr, cx + s * 0.5, cy + s * 1.0, cx + s * 0.15, cy + s * 0.9, cx, cy + s * 0.8);
      cairo_curve_to(cr, cx - s * 0.15, cy + s * 0.9, cx - s * 0.5, cy + s * 1.0, cx - s * 0.75,
                     cy + s * 0.5);
      cairo_curve_to(cr, cx - s * 1.1, cy - s * 0.2, cx - s * 0.6, cy - s * 0.95, cx,
                     cy - s * 0.55);
      cairo_close_path(cr);
      sticker(cr, palette::lime, line);
      // The stem starts at -0.5 s, slightly inside the skin's dip at -0.55 s, so no gap shows
      // between them.
      cairo_move_to(cr, cx, cy - s * 0.5);
      cairo_curve_to(cr, cx, cy - s * 0.75, cx + s * 0.05, cy - s * 0.9, cx + s * 0.15,
                     cy - s * 1.0);
      stroke(cr, line * 1.1, palette::brown);
      leaf(cr, cx + s * 0.08, cy - s * 0.72, s * 0.55, -25, line * 0.7);
      gloss(cr, cx - s * 0.4, cy - s * 0.15, s * 0.15, s * 0.22);
      break;
    }
    case Fruit::Grape: {
      std::vector<Circle> berries;
      // Neighbouring centres are about 0.5 s apart, less than two radii (0.56 s), so the berries
      // overlap and blobs can outline them as one bunch.
      const double r = s * 0.28;
      for (auto [dx, dy] : {std::pair{-0.5, -0.3},
                            {0.0, -0.35},
                            {0.5, -0.3},
                            {-0.25, 0.12},
                            {0.25, 0.12},
                            {0.0, 0.55}}) {
        berries.push_back({cx + dx * s, cy + dy * s, r});
      }
      blobs(cr, berries, palette::purple, line);
      for (const Circle& b : berries) {
        circle(cr, b.x, b.y, b.r);
        // blobs hides the seams between berries, so thinner, darker rings bring back the single
        // berries inside the common outline.
        stroke(cr, line * 0.6, darker(palette::purple, 0.35));
        gloss(cr, b.x - r * 0.35, b.y - r * 0.35, r * 0.25, r * 0.3, 0.8);
      }
      cairo_move_to(cr, cx, cy - s * 0.6);
      cairo_line_to(cr, cx + s * 0.1, cy - s * 0.95);
      stroke(cr, line * 1.1, palette::brown);
      leaf(cr, cx + s * 0.08, cy - s * 0.8, s * 0.6, -20, line * 0.7);
      break;
    }
    case Fruit::Orange: {
      // Lowered and smaller than the box, the orange spans -0.75 s to 0.95 s, which leaves room
      // for the leaf on top.
      circle(cr, cx, cy + s * 0.1, s * 0.85);
      sticker(cr, palette::orange, line);
      for (auto [dx, dy] : {std::pair{-0.35, 0.2}, {0.3, 0.35}, {0.1, -0.2}, {-0.1, 0.6}}) {
        circle(cr, cx + dx * s, cy + dy * s, s * 0.05);
        fillFlat(cr, darker(palette::orange, 0.15));
        cairo_new_path(cr);
      }
      leaf(cr, cx + s * 0.02, cy - s * 0.7, s * 0.6, -30, line * 0.7);
      gloss(cr, cx - s * 0.35, cy - s * 0.2, s * 0.18, s * 0.24);
      break;
    }
    case Fruit::Blueberry: {
      const double r = s * 0.42;
      // The order matters: the upper berry overlaps both lower ones and comes last, so it lies in
      // front. Each gets its own sticker call to keep its full outline.
      for (auto [dx, dy] : {std::pair{-0.42, 0.25}, {0.42, 0.25}, {0.0, -0.35}}) {
        double bx = cx + dx * s, by = cy + dy * s;
        circle(cr, bx, by, r);
        sticker(cr, hex(0x4a5fd0), line);
        star(cr, bx, by - r * 0.15, r * 0.32, r * 0.14, 5);
        fillFlat(cr, hex(0x2c3a8a));
        cairo_new_path(cr);
        gloss(cr, bx - r * 0.4, by - r * 0.4, r * 0.2, r * 0.25, 0.8);
      }
      break;
    }
    case Fruit::Carrot: {
      // The leaves go first so that the root, painted next, covers their lower ends.
      for (double a : {-120.0, -90.0, -60.0})
        leaf(cr, cx + s * 0.1, cy - s * 0.5, s * 0.6, a, line * 0.7);
      cairo_new_path(cr);
      cairo_move_to(cr, cx - s * 0.35, cy - s * 0.55);
      cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.75, cx + s * 0.5, cy - s * 0.7, cx + s * 0.5,
                     cy - s * 0.45);
      cairo_curve_to(cr, cx + s * 0.45, cy + s * 0.1, cx + s * 0.1, cy + s * 0.7, cx - s * 0.05,
                     cy + s * 1.0);
      cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.6, cx - s * 0.5, cy - s * 0.1, cx - s * 0.35,
                     cy - s * 0.55);
      cairo_close_path(cr);
      sticker(cr, palette::orange, line);
      for (double t : {-0.2, 0.15, 0.45}) {
        // t moves each groove down by t * s and right by 0.3 of that, so for t = 0.45 it runs from
        // (-0.115 s, 0.45 s) to (0.185 s, 0.5 s) around the centre.
        cairo_move_to(cr, cx - s * 0.25 + t * s * 0.3, cy + t * s);
        cairo_line_to(cr, cx + s * 0.05 + t * s * 0.3, cy + t * s + s * 0.05);
        stroke(cr, line * 0.6, darker(palette::orange, 0.3));
      }
      break;
    }
    case Fruit::Peas: {
      cairo_new_path(cr);
      cairo_move_to(cr, cx - s, cy + s * 0.1);
      cairo_curve_to(cr, cx - s * 0.6, cy - s * 0.6, cx + s * 0.6, cy - s * 0.6, cx + s,
                     cy - s * 0.1);
      cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.65, cx - s * 0.6, cy + s * 0.65, cx - s,
                     cy + s * 0.1);
      cairo_close_path(cr);
      sticker(cr, darker(palette::green, 0.05), line);
      for (double dx : {-0.5, 0.0, 0.5}) {
        // The peas are 0.5 s apart with a radius of 0.22 s, leaving 0.06 s between their edges
        // before outlines.
        circle(cr, cx + dx * s, cy + s * 0.02, s * 0.22);
        sticker(cr, palette::lime, line * 0.7);
        gloss(cr, cx + dx * s - s * 0.07, cy - s * 0.06, s * 0.06, s * 0.07, 0.8);
      }
      break;
    }
    case Fruit::Beet: {
      for (double a : {-115.0, -65.0})
        leaf(cr, cx, cy - s * 0.45, s * 0.65, a, line * 0.7);
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy - s * 0.5);
      cairo_curve_to(cr, cx + s * 0.75, cy - s * 0.5, cx + s * 0.85, cy + s * 0.35, cx,
                     cy + s * 0.75);
      cairo_curve_to(cr, cx - s * 0.85, cy + s * 0.35, cx - s * 0.75, cy - s * 0.5, cx,
                     cy - s * 0.5);
      cairo_close_path(cr);
      sticker(cr, hex(0xb7337a), line);
      // Starts just above the body's lowest point at 0.75 s, so the root tip joins the body
      // without a gap.
      cairo_move_to(cr, cx, cy + s * 0.72);
      cairo_line_to(cr, cx + s * 0.05, cy + s * 1.0);
      stroke(cr, line * 0.8, hex(0xb7337a));
      gloss(cr, cx - s * 0.3, cy - s * 0.1, s * 0.14, s * 0.2);
      break;
    }
    case Fruit::Corn: {
      // The corner radius is half the width of 0.76 s, which makes both ends of the cob
      // semicircles.
      roundedRect(cr, cx - s * 0.38, cy - s * 0.85, s * 0.76, s * 1.5, s * 0.38);
      sticker(cr, palette::yellow, line);
      for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 2; ++col) {
          circle(cr, cx - s * 0.15 + col * s * 0.3, cy - s * 0.55 + row * s * 0.3, s * 0.1);
          fillFlat(cr, darker(palette::yellow, 0.1));
          cairo_new_path(cr);
        }
      }
      // side mirrors the x offsets, so one curve gives both husk leaves. They come after the
      // kernels to wrap over the lower cob.
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + s * 0.95);
        cairo_curve_to(cr, cx + side * s * 0.7, cy + s * 0.7, cx + side * s * 0.75, cy,
                       cx + side * s * 0.45, cy - s * 0.35);
        cairo_curve_to(cr, cx + side * s * 0.4, cy + s * 0.2, cx + side * s * 0.2, cy + s * 0.5, cx,
                       cy + s * 0.95);
        cairo_close_path(cr);
        sticker(cr, palette::green, line * 0.8);
      }
      break;
    }
  }
}

namespace {

// The row position is the game's juice number, so rows must not be reordered. An extra row fails
// to compile, but a missing one would compile and leave a last entry whose fruit is Milk.
const Flavour kJuiceFlavours[kJuices] = {
    {Fruit::Milk, palette::sky, hex(0xfffdf6)},
    {Fruit::Strawberry, palette::pink, hex(0xff6f8e)},
    {Fruit::Banana, palette::yellow, hex(0xfff0a0)},
    {Fruit::Apple, palette::lime, hex(0xe4ef7a)},
    {Fruit::Grape, palette::lilac, hex(0x9a54c8)},
    {Fruit::Orange, palette::orange, hex(0xffa63a)},
    {Fruit::Blueberry, palette::blue, hex(0x5d6ee0)},
};

const Flavour kPapiricaFlavours[kPapiricas] = {
    {Fruit::Carrot, palette::orange, hex(0xff9a3c)},
    {Fruit::Peas, palette::green, hex(0x9fd45a)},
    {Fruit::Beet, palette::rose, hex(0xd24f8f)},
    {Fruit::Corn, palette::yellow, hex(0xffd84d)},
};

// Fruits shared with the juices have their own colours here: banana comes in a sky package instead
// of a yellow one.
const Flavour kPapillaFlavours[kPapillas] = {
    {Fruit::Banana, palette::sky, hex(0xfff0b8)},
    {Fruit::Strawberry, palette::pink, hex(0xffb3c4)},
    {Fruit::Blueberry, palette::lilac, hex(0xc8b2f0)},
};

const Rgba kGlazes[kCupcakeGlazes] = {
    hex(0xff9fc0), hex(0xfff6e6), hex(0x8a5a3c), hex(0x8fe3c4), hex(0xffe36e),
    hex(0xc7a8f5), hex(0x8ccaf7), hex(0xffb066), hex(0xf0506e),
};

// N is deduced from the table, so the range check follows its declared size. The returned
// reference points into a constant table and stays valid for the rest of the program.
template <int N>
const Flavour& pick(const Flavour (&table)[N], int i, const char* what) {
  if (i < 0 || i >= N) throw std::out_of_range(std::string("no such ") + what);
  return table[i];
}

}  // namespace

const Flavour& juiceFlavour(int juice) {
  return pick(kJuiceFlavours, juice, "juice");
}
const Flavour& papiricaFlavour(int jar) {
  return pick(kPapiricaFlavours, jar, "papirica");
}
const Flavour& papillaFlavour(int jar) {
  return pick(kPapillaFlavours, jar, "papilla");
}
Rgba glazeColour(int glaze) {
  // pick accepts only Flavour tables, so the glazes repeat its range check.
  if (glaze < 0 || glaze >= kCupcakeGlazes) throw std::out_of_range("no such glaze");
  return kGlazes[glaze];
}
const Flavour& babyFoodFlavour(int kind, int jar) {
  // Every kind other than 0 uses the papilla table. The jar limit depends on the kind: jar 3 is
  // corn for kind 0 but throws for kind 1, which has jars 0 to 2.
  return kind == 0 ? papiricaFlavour(jar) : papillaFlavour(jar);
}

}  // namespace content::kitchen
