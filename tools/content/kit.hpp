// kit.hpp: the shared drawing kit of the content generator (cairo), one palette for the game.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

namespace content {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB, alpha 1.
Rgba hex(std::uint32_t rgb, double alpha = 1.0);
Rgba mix(Rgba a, Rgba b, double t);
Rgba lighter(Rgba c, double amount = 0.25);  // towards white
Rgba darker(Rgba c, double amount = 0.25);   // towards black
Rgba withAlpha(Rgba c, double a);

// The game's palette: bright pastels with a warm dark outline.
namespace palette {
inline const Rgba outline = {0.24, 0.16, 0.22, 1};
inline const Rgba white = {1, 1, 1, 1};
inline const Rgba cream = {1.0, 0.97, 0.90, 1};
inline const Rgba pink = {1.0, 0.62, 0.74, 1};
inline const Rgba rose = {0.96, 0.40, 0.55, 1};
inline const Rgba peach = {1.0, 0.76, 0.58, 1};
inline const Rgba orange = {1.0, 0.62, 0.25, 1};
inline const Rgba yellow = {1.0, 0.88, 0.35, 1};
inline const Rgba lime = {0.66, 0.88, 0.38, 1};
inline const Rgba green = {0.38, 0.78, 0.45, 1};
inline const Rgba mint = {0.55, 0.90, 0.78, 1};
inline const Rgba sky = {0.52, 0.80, 0.98, 1};
inline const Rgba blue = {0.30, 0.56, 0.92, 1};
inline const Rgba lilac = {0.74, 0.62, 0.95, 1};
inline const Rgba purple = {0.56, 0.38, 0.82, 1};
inline const Rgba brown = {0.60, 0.40, 0.28, 1};
inline const Rgba grey = {0.70, 0.72, 0.78, 1};
inline const Rgba shadow = {0.15, 0.08, 0.20, 0.22};
}  // namespace palette

void setColor(cairo_t* cr, Rgba c);

// Pictures are made at a density, in texels per picture pixel: 1 for the game's own set, 2 for
// the set large screens show (every picture twice as wide and high, its art drawn with twice the
// pixels). A picture the game always shows at one scale (a panel's) is made for that set at the
// set's density times that scale instead, so that it is drawn there one texel a window pixel; its
// chunk then says its own density. Densities are whole thousandths, so that a picture's size in
// texels can be checked to be whole. The density is the current thread's, set for the length of
// a job by a DensityScope.
double pictureDensity();
// The folder, inside the output, of the pictures made at density 2.
inline constexpr const char* kTwiceSizeFolder = "2x";
class DensityScope {
 public:
  // Pictures of the set of density `set`, shown by the game at `shownAt`. Throws
  // std::invalid_argument when their density is not a positive whole number of thousandths.
  explicit DensityScope(int set, double shownAt = 1);
  ~DensityScope();
  DensityScope(const DensityScope&) = delete;
  DensityScope& operator=(const DensityScope&) = delete;

 private:
  int setBefore_, pictureBefore_;
};

// Every picture carries, in a private chunk before its pixels, what the game would otherwise
// work out by decoding it (docs/picture-files.md): its whole size, the box of its pixels that
// are not fully transparent, whether that box is opaque, and its one colour if it has one; and
// its own density, in thousandths, when that is not its set's (a longer chunk).
inline constexpr const char* kPictureInfoChunk = "trIm";
inline constexpr int kPictureInfoSize = 29;
inline constexpr int kPictureInfoWithDensitySize = 33;

// An ARGB32 cairo surface with its context, written to PNG on save(). Sizes and coordinates
// are in picture pixels; the surface has the thread's density times as many on each side.
// At a density other than 1 the file keeps only the box of the pixels that show (the chunk
// says where it lies in the whole picture).
class Canvas {
 public:
  // Throws std::invalid_argument when the sizes at the thread's density are not whole texels.
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Writes the PNG; throws std::runtime_error when cairo reports a failure.
  void save(const std::filesystem::path& path) const;

 private:
  int width_, height_;
  int density_, setDensity_;  // thousandths
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// A fully transparent picture of the given size (blanks, measuring pictures). At a density
// other than 1 nothing is written: a blank looks the same at any size, and the game takes
// the picture of density 1 where a denser set has none.
void writeBlank(const std::filesystem::path& path, int width, int height);

// Paths (they replace the current path).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
// Regular star with `points` tips.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotationDeg = -90);
void heart(cairo_t* cr, double cx, double cy, double size);

// Fill the current path with a soft top-to-bottom gradient of `base` (lighter at the top), keeping
// the path.
void fillSoft(cairo_t* cr, Rgba base, double y0, double y1);
// Fill keeping the path.
void fillFlat(cairo_t* cr, Rgba c);
// Stroke the current path with round joins and caps, clearing the path.
void stroke(cairo_t* cr, double width, Rgba c = palette::outline);
// The usual "sticker" look: soft fill plus thick outline, for the current path.
void fillOutlined(cairo_t* cr, Rgba base, double y0, double y1, double lineWidth);
// A glossy highlight ellipse, for balls, buttons and bubbles.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);

// Text drawn with the bundled rounded bold font, centred on (cx, cy) (baseline adjusted so that
// the ink is centred). Fill, and an outline of `outlineWidth` when it is positive. Returns the
// ink width.
double text(cairo_t* cr, const std::string& utf8, double size, double cx, double cy, Rgba fill,
            double outlineWidth = 0, Rgba outline = palette::outline);
// Width of the ink of `utf8` at `size`.
double textWidth(cairo_t* cr, const std::string& utf8, double size);
// Largest size not above `size` at which the text fits in `maxWidth`.
double fitTextSize(cairo_t* cr, const std::string& utf8, double size, double maxWidth);

// Deterministic random source for a file: the same name always gives the same sequence.
std::mt19937 seededFor(const std::string& name);

// The bundled fonts (from Debian packages) the generator draws with and ships.
std::filesystem::path roundedBoldFontFile();
std::filesystem::path plainBoldFontFile();

}  // namespace content
