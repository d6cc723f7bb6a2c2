// kit.cpp: the shared drawing kit.
#include "kit.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include <png.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

// Takes 0xRRGGBB and ignores the top byte: 0xff8fb1 gives r = 1.0, g = 143/255 and b = 177/255.
Rgba hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Gives a at t = 0 and b at t = 1, blending alpha as well. t is not clamped, so values outside 0
// to 1 overshoot the two colours.
Rgba mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// White is given the colour's own alpha, so mix() leaves the transparency unchanged; darker() does
// the same with black.
Rgba lighter(Rgba c, double amount) {
  return mix(c, {1, 1, 1, c.a}, amount);
}
Rgba darker(Rgba c, double amount) {
  return mix(c, {0, 0, 0, c.a}, amount);
}
Rgba withAlpha(Rgba c, double a) {
  return {c.r, c.g, c.b, a};
}

void setColor(cairo_t* cr, Rgba c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

namespace {

// Densities are held as whole thousandths so that the comparisons between them and the whole-texel
// test are exact, which doubles would not guarantee.
constexpr int kThousandths = 1000;
// The densities of the pictures made on this thread and of their set, in thousandths.
thread_local int threadDensity = kThousandths;
thread_local int threadSetDensity = kThousandths;

// `length` picture pixels in texels at `density` thousandths, which must come out whole.
int texelsOf(int length, int density) {
  // At density 1500, 50 pixels become 75000 / 1000 = 75 texels, while 5 pixels leave 7500, which
  // does not divide evenly, and throw. The product is widened first so that it cannot overflow an
  // int.
  const long long scaled = static_cast<long long>(length) * density;
  if (scaled % kThousandths != 0) {
    throw std::invalid_argument(std::to_string(length) + " picture pixels at density " +
                                std::to_string(density / double(kThousandths)) +
                                " are not whole texels");
  }
  return static_cast<int>(scaled / kThousandths);
}

}  // namespace

// Gives 1.0 on a thread that has no DensityScope open.
double pictureDensity() {
  return threadDensity / double(kThousandths);
}

DensityScope::DensityScope(int set, double shownAt)
    : setBefore_(threadSetDensity), pictureBefore_(threadDensity) {
  const double thousandths = set * shownAt * kThousandths;
  const long long whole = std::llround(thousandths);
  // The tolerance accepts products that miss a whole number only by floating-point rounding. The
  // check comes before the thread's values change, because the destructor does not run for a
  // constructor that throws.
  if (set <= 0 || !(whole > 0) || std::abs(thousandths - double(whole)) > 1e-6 ||
      whole > std::numeric_limits<int>::max()) {
    throw std::invalid_argument("a picture density of " + std::to_string(set * shownAt) +
                                " is not a positive whole number of thousandths");
  }
  threadSetDensity = set * kThousandths;
  threadDensity = static_cast<int>(whole);
}

// Puts back the values found on entry, so scopes can nest as long as they end in reverse order on
// the thread that opened them.
DensityScope::~DensityScope() {
  threadSetDensity = setBefore_;
  threadDensity = pictureBefore_;
}

// Sizes are in picture pixels; the surface is allocated in texels. Members initialise in
// declaration order, so density_ has to stay declared ahead of surface_, which is computed from
// it. If texelsOf() throws, no cairo object exists yet, so nothing leaks.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      density_(threadDensity),
      setDensity_(threadSetDensity),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texelsOf(width, density_),
                                          texelsOf(height, density_))),
      cr_(nullptr) {
  // The device scale, unlike a user-space scale, holds under every later matrix change and in
  // every group the drawing code pushes.
  const double scale = density_ / double(kThousandths);
  cairo_surface_set_device_scale(surface_, scale, scale);
  cr_ = cairo_create(surface_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

// Writes the most significant byte first, the byte order PNG uses for integers: 0x01020304 becomes
// 1, 2, 3, 4. Going byte by byte also lets the target be unaligned.
void putWord(unsigned char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    at[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA (and the picture
// information its 0xAARRGGBB).
std::uint32_t straight(std::uint32_t p) {
  // Undoes the alpha multiplication: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is
  // skipped to avoid dividing by zero, and alpha 255 needs no change.
  unsigned a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
  if (a != 0 && a != 255) {
    r = r * 255 / a;
    g = g * 255 / a;
    b = b * 255 / a;
  }
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// The rows of the box at (left, top), wide x high pixels, through `row`. Apart from save(),
// whose setjmp would otherwise leave the loop's variables unreliable after an error.
[[gnu::noinline]] void writeRows(png_structp png, const unsigned char* data, int stride, int left,
                                 int top, int wide, int high, std::vector<unsigned char>& row) {
  for (int y = top; y < top + high; ++y) {
    // The stride counts bytes and may include padding, so the row offset is applied before the
    // cast to 32-bit pixels.
    const auto* src =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = left; x < left + wide; ++x) {
      const std::uint32_t p = straight(src[x]);
      // The output column counts from the left edge of the box, so the row buffer needs only wide
      // * 4 bytes.
      unsigned char* out = &row[static_cast<std::size_t>(x - left) * 4];
      out[0] = static_cast<unsigned char>((p >> 16) & 0xff);
      out[1] = static_cast<unsigned char>((p >> 8) & 0xff);
      out[2] = static_cast<unsigned char>(p & 0xff);
      out[3] = static_cast<unsigned char>(p >> 24);
    }
    // The same buffer serves every row, since libpng is done with it when the call returns. On an
    // error this call jumps straight back to save() instead of returning.
    png_write_row(png, row.data());
  }
}

}  // namespace

// Scans the surface twice, first for the visible box and then for its opacity and colour, and
// writes the result into a private chunk ahead of the pixels. Throws std::runtime_error when the
// file cannot be created, written or closed.
void Canvas::save(const std::filesystem::path& path) const {
  // Written with libpng at a low compression level: several thousand pictures are made on every
  // build, and the fast setting is about three times quicker for a slightly larger file.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  const int pixelsWide = cairo_image_surface_get_width(surface_);
  const int pixelsHigh = cairo_image_surface_get_height(surface_);
  auto pixel = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(data +
                                                  static_cast<std::ptrdiff_t>(y) * stride)[x];
  };
  // The picture information the game reads before decoding (see docs/picture-files.md): the
  // box of the pixels that are not fully transparent, whether all of it is opaque, and its
  // one colour when every pixel of the box has it.
  int x0 = pixelsWide, y0 = pixelsHigh, x1 = -1, y1 = -1;
  // The box starts inverted, so the first visible pixel sets all four edges. With no visible pixel
  // x1 stays at -1, which is the test for a blank picture.
  for (int y = 0; y < pixelsHigh; ++y) {
    for (int x = 0; x < pixelsWide; ++x) {
      if ((pixel(x, y) >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  const bool blank = x1 < 0;
  bool opaque = !blank, uniform = !blank;
  // For a blank picture y0 is already past y1, so the loop does not run and pixel(x0, y0) is not
  // read out of bounds.
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const std::uint32_t p = pixel(x, y);
      if ((p >> 24) != 255) opaque = false;
      // A transparent corner also ends up as not uniform, because the box contains at least one
      // visible pixel that differs from it.
      if (p != pixel(x0, y0)) uniform = false;
    }
  }
  // A denser set only ever serves the game: its pictures keep just their box.
  const bool cropped = setDensity_ != kThousandths && !blank;
  // A blank picture has no box to crop to, so it keeps its full size in a denser set too.
  const int left = cropped ? x0 : 0, top = cropped ? y0 : 0;
  // Both edges are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
  const int wide = cropped ? x1 - x0 + 1 : pixelsWide, high = cropped ? y1 - y0 + 1 : pixelsHigh;
  // A picture of a density other than its set's says its own, in a longer chunk.
  const bool ownDensity = density_ != setDensity_;
  unsigned char info[kPictureInfoWithDensitySize] = {};
  // The full size goes in even when only the box is stored; together with the box origin it tells
  // where the cropped pixels belong.
  putWord(info, static_cast<std::uint32_t>(pixelsWide));
  putWord(info + 4, static_cast<std::uint32_t>(pixelsHigh));
  putWord(info + 8, static_cast<std::uint32_t>(blank ? 0 : x0));
  putWord(info + 12, static_cast<std::uint32_t>(blank ? 0 : y0));
  putWord(info + 16, static_cast<std::uint32_t>(blank ? 0 : x1 - x0 + 1));
  putWord(info + 20, static_cast<std::uint32_t>(blank ? 0 : y1 - y0 + 1));
  // Bit 0 means opaque and bit 1 means one colour, so a solid opaque box gives 3.
  info[24] = static_cast<unsigned char>((opaque ? 1 : 0) | (uniform ? 2 : 0));
  // The colour is stored unpremultiplied, matching the pixels in the file. It follows the flag
  // byte directly and fills bytes 25 to 28.
  putWord(info + 25, uniform ? straight(pixel(x0, y0)) : 0);
  if (ownDensity) putWord(info + kPictureInfoSize, static_cast<std::uint32_t>(density_));

  // Made before setjmp: libpng reports errors with longjmp, which must not skip a destructor.
  std::vector<unsigned char> row(static_cast<std::size_t>(wide) * 4);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot create " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pngInfo = png ? png_create_info_struct(png) : nullptr;
  // setjmp returns 0 at first, and a later libpng error comes back here with a nonzero value. The
  // order of the tests matters, as png_jmpbuf needs a valid png. Neither pointer changes after
  // this point, so both are still reliable for the cleanup.
  if (!png || !pngInfo || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &pngInfo);
    std::fclose(file);
    throw std::runtime_error("cannot write " + path.string());
  }
  png_init_io(png, file);
  png_set_IHDR(png, pngInfo, static_cast<png_uint_32>(wide), static_cast<png_uint_32>(high), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 1);
  // One fixed filter spares libpng from trying several on each row.
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_write_info(png, pngInfo);
  // Placed after the header and before the image data, so a reader reaches it without
  // decompressing any pixels.
  png_write_chunk(png, reinterpret_cast<png_const_bytep>(kPictureInfoChunk), info,
                  ownDensity ? kPictureInfoWithDensitySize : kPictureInfoSize);
  writeRows(png, data, stride, left, top, wide, high, row);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &pngInfo);
  // Closing writes out what stdio still buffers, so a full disk may show up only here.
  if (std::fclose(file) != 0) throw std::runtime_error("cannot close " + path.string());
}

// Makes a fully transparent picture, and only for the set of density 1; for a denser set it
// returns without creating a file.
void writeBlank(const std::filesystem::path& path, int width, int height) {
  if (threadSetDensity != kThousandths) return;
  Canvas c(width, height);
  c.save(path);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Capped at half the shorter side so that opposite corners cannot overlap: a 22 by 100 box with
  // radius 30 gets 11, a pill shape.
  double r = std::min(radius, std::min(w, h) / 2);
  cairo_new_path(cr);
  // cairo_arc draws a line from the current point to the start of the arc, so the four corners
  // alone also produce the straight sides.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  // The path is built as a unit circle under a scaled matrix, and the matrix is restored before
  // any stroke; otherwise the outline would be stretched along with the shape.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A zero radius would make the matrix singular and put the context into an error state, so both
  // radii have a tiny minimum.
  cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r, r);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotationDeg) {
  cairo_new_path(cr);
  // Outer and inner corners alternate: 5 points give 10 corners 36 degrees apart. With y pointing
  // down, angles grow clockwise.
  for (int i = 0; i < points * 2; ++i) {
    double r = (i % 2 == 0) ? outer : inner;
    double a = (rotationDeg + i * 180.0 / points) * M_PI / 180;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  // Runs from the bottom tip up the left lobe to the notch at cy - 0.3 * s, then down the right
  // lobe back to the tip.
  cairo_move_to(cr, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
  cairo_close_path(cr);
}

// Shades vertically from a lighter top at y0 to a darker bottom at y1, in user coordinates;
// passing y0 greater than y1 turns the shading over. The path is kept so that an outline can
// follow.
void fillSoft(cairo_t* cr, Rgba base, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  Rgba top = lighter(base, 0.35), bottom = darker(base, 0.12);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this drops only the local one.
  cairo_pattern_destroy(p);
}

// The path stays current after the fill. Begin a new one before adding an unrelated shape, or the
// next fill or stroke covers this shape too.
void fillFlat(cairo_t* cr, Rgba c) {
  setColor(cr, c);
  cairo_fill_preserve(cr);
}

// Uses up the current path, so a second stroke of the same shape needs its path built again.
void stroke(cairo_t* cr, double width, Rgba c) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The gradient goes first because the stroke clears the path. The line is centred on the edge, so
// half its width lies outside the shape.
void fillOutlined(cairo_t* cr, Rgba base, double y0, double y1, double lineWidth) {
  fillSoft(cr, base, y0, y1);
  stroke(cr, lineWidth);
}

// Discards whatever path was current: ellipse() starts a new one, and cairo_save does not cover
// the path. Finish filling and stroking a shape before adding its gloss.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  ellipse(cr, cx, cy, rx, ry);
  // The brightest spot sits slightly above the centre, and the white fades to nothing at the
  // larger of the two radii.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - ry * 0.3, 0, cx, cy, std::max(rx, ry));
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Returns the first installed candidate, so text metrics depend on which font is present.
std::filesystem::path roundedBoldFontFile() {
  for (const char* p : {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
    if (std::filesystem::exists(p)) return p;
  }
  throw std::runtime_error("no bold font found: install fonts-comfortaa");
}

std::filesystem::path plainBoldFontFile() {
  // Without DejaVu this gives the rounded font, so both functions may return the same path, and it
  // throws when neither font is installed.
  const char* p = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  if (std::filesystem::exists(p)) return p;
  return roundedBoldFontFile();
}

namespace {

// FreeType faces are not shared between threads: each worker thread loads its own.
struct ThreadFont {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* cairoFace = nullptr;

  ThreadFont() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType init failed");
    std::string file = roundedBoldFontFile().string();
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
      throw std::runtime_error("cannot load font " + file);
    }
    cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  }
  ~ThreadFont() {
    cairo_font_face_destroy(cairoFace);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
};

cairo_font_face_t* threadFace() {
  // Loaded on a thread's first request and reused until that thread ends, so the returned pointer
  // must not be passed to another thread. If loading throws, the next call tries again.
  thread_local ThreadFont font;
  return font.cairoFace;
}

// Leaves the font face and size set on the context, which text() relies on when it builds its
// path.
cairo_text_extents_t extentsOf(cairo_t* cr, const std::string& utf8, double size) {
  cairo_set_font_face(cr, threadFace());
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8.c_str(), &ext);
  return ext;
}

}  // namespace

double textWidth(cairo_t* cr, const std::string& utf8, double size) {
  // This is the width of the inked area, not the advance, so trailing spaces do not count.
  return extentsOf(cr, utf8, size).width;
}

double fitTextSize(cairo_t* cr, const std::string& utf8, double size, double maxWidth) {
  double w = textWidth(cr, utf8, size);
  // Only ever shrinks: width 200 at size 40 with a limit of 150 gives 40 * 150 / 200 = 30. Text
  // without ink keeps its size, which also avoids dividing by zero.
  return (w <= maxWidth || w <= 0) ? size : size * maxWidth / w;
}

double text(cairo_t* cr, const std::string& utf8, double size, double cx, double cy, Rgba fill,
            double outlineWidth, Rgba outline) {
  cairo_save(cr);
  // Has to come before cairo_text_path, as it is what selects the font and size.
  cairo_text_extents_t ext = extentsOf(cr, utf8, size);
  // Centres the ink rather than the pen position. With cx 200, width 100 and bearing 4 the pen
  // starts at 146, so the ink runs from 150 to 250.
  double x = cx - ext.width / 2 - ext.x_bearing;
  double y = cy - ext.height / 2 - ext.y_bearing;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, utf8.c_str());
  if (outlineWidth > 0) {
    setColor(cr, outline);
    // The stroke is doubled because the fill painted afterwards covers its inner half: an
    // outlineWidth of 3 strokes 6 and leaves 3 showing around an opaque fill.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is not included in the returned width.
  return ext.width;
}

std::mt19937 seededFor(const std::string& name) {
  // FNV-1a: stable across runs and platforms, unlike std::hash.
  std::uint32_t h = 2166136261u;
  // Bytes are read as unsigned so that non-ASCII names hash the same whether char is signed or
  // not. The multiplication wraps modulo 2^32 by design. Changing a name changes the seed, and
  // with it each picture drawn from that sequence.
  for (unsigned char ch : name) {
    h ^= ch;
    h *= 16777619u;
  }
  return std::mt19937(h);
}

}  // namespace content
