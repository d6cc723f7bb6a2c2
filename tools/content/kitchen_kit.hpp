// kitchen_kit.hpp: drawing helpers shared by the kitchen's picture families.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "kit.hpp"
#include "registry.hpp"

namespace content::kitchen {

// Outline widths in design pixels: furniture, ordinary objects, small details.
inline constexpr double kLineBig = 6;
inline constexpr double kLine = 5;
inline constexpr double kLineThin = 3.5;

// Restores the cairo state (transform, source, clip, operator) when it goes out of scope.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

using Painter = std::function<void(cairo_t*)>;

// Adds a job that draws a picture of `width` x `height` with `paint` (picture pixels, y down);
// `shownAt`, the scale the game always shows it at, if it has one (see Job).
void addPicture(std::vector<Job>& jobs, std::string file, int width, int height, Painter paint,
                double shownAt = 1);

struct Circle {
  double x = 0, y = 0, r = 0;
};

// Adds the circles to the current path (one closed sub-path each) without clearing it.
void appendCircles(cairo_t* cr, const std::vector<Circle>& circles);
// The union of `circles` filled with a soft gradient of `fill` and one outer outline of `line`:
// the outline is stroked under the fill, so inner seams between circles never show.
void blobs(cairo_t* cr, const std::vector<Circle>& circles, Rgba fill, double line);
// Fills the current path softly (gradient over its own height) and outlines it; clears the path.
void sticker(cairo_t* cr, Rgba fill, double line);
// As sticker(), but flat (no gradient).
void stickerFlat(cairo_t* cr, Rgba fill, double line);
// A soft ground shadow: an ellipse whose edge fades out.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);
// Clips the following drawing to the current path (keeps it as the clip, clears the path).
void clipToPath(cairo_t* cr);
// A thin curved highlight stroke (gloss line) from (x0, y0) to (x1, y1) bulging by `bend`.
void shine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width,
           double alpha = 0.7);
// A small four-pointed sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double size, Rgba colour);

// The fruits and vegetables that labels and decorations show.
enum class Fruit {
  Milk,
  Strawberry,
  Banana,
  Apple,
  Grape,
  Orange,
  Blueberry,
  Carrot,
  Peas,
  Beet,
  Corn
};

// Draws the fruit centred on (cx, cy), about `size` pixels across, with outlines of `line`.
void drawFruit(cairo_t* cr, Fruit fruit, double cx, double cy, double size, double line);

// What a carton or jar holds: its label fruit, the package colour and the colour of the food.
struct Flavour {
  Fruit fruit;
  Rgba package;
  Rgba food;
};

// Juices by the game's number: 0 milk, 1 strawberry, 2 banana, 3 apple, 4 grape, 5 orange,
// 6 blueberry.
inline constexpr int kJuices = 7;
const Flavour& juiceFlavour(int juice);
// Baby food: the glass jars ("papirica", 0-3) and the cereal pots ("papilla", 0-2).
inline constexpr int kPapiricas = 4;
inline constexpr int kPapillas = 3;
const Flavour& papiricaFlavour(int jar);
const Flavour& papillaFlavour(int jar);
// Kind 0 is a papirica jar, kind 1 a papilla pot (the game's numbering).
const Flavour& babyFoodFlavour(int kind, int jar);

// Cupcake glazes 0-8 (their stains round the mouth take the same colour).
inline constexpr int kCupcakeGlazes = 9;
Rgba glazeColour(int glaze);

}  // namespace content::kitchen
