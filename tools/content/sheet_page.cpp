// sheet_page.cpp: lays contact-sheet cells out in pages and draws them.
#include "sheet_page.hpp"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "kit.hpp"

namespace content::sheet {

namespace {

// Turns sections of cells into page pictures on disk, and supplies the picture loading, measuring,
// drawing and name ordering that cells need. Sections are first split into pages by paginate, then
// numberPages gives each page its file name and final title, and renderPage draws and writes it.
// That order matters, because paginate leaves the file name empty and the page total is known only
// once the pages exist. The splitting and the drawing share the constants here and rowHeight, so a
// change to the spacing reaches both.
constexpr int kMargin = 20;
constexpr int kGap = 24;
constexpr int kTitleHeight = 64;
constexpr int kLineHeight = 18;
// A limit for splitting, not a hard cap: a single row taller than this still gets a page.
constexpr int kMaxPageHeight = 2400;

const Rgba kPaper = hex(0xf3efe8);
const Rgba kInk = hex(0x2c2430);
const Rgba kSoftInk = hex(0x6f6878);
const Rgba kFault = hex(0xd8203a);

// The gap is part of the row, so a cell 200 high with two text lines takes 200 + 36 + 24 = 260.
int rowHeight(int cellHeight, int textLines) {
  return cellHeight + textLines * kLineHeight + kGap;
}

// A repeating light checker so that transparency and picture bounds show.
cairo_pattern_t* checkerPattern() {
  // The tile is 16 x 16 with two 8 x 8 grey squares on its diagonal, which joins into an even
  // checker when repeated.
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16);
  cairo_t* cr = cairo_create(tile);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.88, 0.88, 0.91);
  cairo_rectangle(cr, 0, 0, 8, 8);
  cairo_rectangle(cr, 8, 8, 8, 8);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  // The pattern holds its own reference to the tile, so the tile can be released here. The caller
  // must destroy the returned pattern.
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  return pattern;
}

// Left-aligned text in the page's plain style, shrunk to fit `maxWidth`.
void label(cairo_t* cr, const std::string& utf8, double x, double y, double size, double maxWidth,
           Rgba colour) {
  if (utf8.empty()) return;
  const double fitted = fitTextSize(cr, utf8, size, maxWidth);
  const double width = textWidth(cr, utf8, fitted);
  // The text is placed by its middle, so half the fitted width is added to keep the left edge at
  // x.
  text(cr, utf8, fitted, x + width / 2, y, colour);
}

// Writes an RGB24 surface as an RGB PNG at the fast compression setting: cairo's own writer
// compresses harder and takes most of the time of a sheet run.
bool writeOpaquePng(cairo_surface_t* surface, const std::filesystem::path& path) {
  // Drawing still pending in cairo must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Made before setjmp: libpng reports errors with longjmp, which must not skip a destructor.
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng error in any later call jumps back to this setjmp with a nonzero value, so this one
  // branch cleans up both for failed creation and for failed writing. The null checks come first
  // because png_jmpbuf needs a valid struct.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes and can exceed the pixels' own width, so rows are found through it
    // and not through width.
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      unsigned char* out = &row[static_cast<std::size_t>(x) * 3];
      // A pixel is one 32-bit number with red in bits 16 to 23, so shifting gives the same order
      // on any byte order: 0x00d8203a becomes d8, 20, 3a.
      out[0] = static_cast<unsigned char>(src[x] >> 16);
      out[1] = static_cast<unsigned char>(src[x] >> 8);
      out[2] = static_cast<unsigned char>(src[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data may reach the disk only at the close, so a failed close counts as a failed
  // write.
  return std::fclose(file) == 0;
}

}  // namespace

Picture::Picture(const std::filesystem::path& path)
    : surface_(cairo_image_surface_create_from_png(path.c_str())) {
  // On failure cairo returns an error surface and not null, so the status tells whether the load
  // worked, and the destructor can release the surface either way.
  ok_ = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  if (ok_) {
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
  }
}

Picture::~Picture() {
  cairo_surface_destroy(surface_);
}

bool Picture::transparent() const {
  // Only ARGB32 carries alpha in the layout read below. An unreadable picture or one in another
  // format counts as not transparent.
  if (!ok_ || cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_ARGB32) return false;
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      // Alpha is the top byte, so one pixel with a nonzero value there settles the answer.
      if (row[x] >> 24) return false;
    }
  }
  return true;
}

// Reads only the first 24 bytes, so the size is known without decoding the pixels. A short file,
// or one without the two letters checked, gives 0 x 0.
std::pair<int, int> pngSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[12] != 'I') return {0, 0};
  // PNG stores numbers with the high byte first, so the bytes 0, 0, 1, 44 give 256 + 44 = 300.
  auto be = [&](int at) {
    return static_cast<int>((std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) |
                            (std::uint32_t{h[at + 2]} << 8) | h[at + 3]);
  };
  return {be(16), be(20)};
}

int columnsFor(int cellWidth) {
  // A row of n cells has only n - 1 gaps, so one gap is added to the usable width before dividing
  // by cell plus gap. A cell wider than the page still gets one column.
  return std::max(1, (kPageWidth - 2 * kMargin + kGap) / (cellWidth + kGap));
}

Section section(int cellWidth, int cellHeight, int textLines, std::vector<Cell> cells) {
  return {cellWidth, cellHeight, columnsFor(cellWidth), textLines, std::move(cells)};
}

// Fills pages from top to bottom, and a section that does not fit is carried on in a new part with
// the same cell layout. The cells are moved out of the sections, and finished pages are appended
// to whatever `out` already holds.
void paginate(std::vector<Page>& out, const std::string& base, const std::string& title,
              std::vector<Section> sections) {
  Page page{base, title, "", {}};
  int height = kTitleHeight + kMargin;
  for (Section& s : sections) {
    const int row = rowHeight(s.cellHeight, s.textLines);
    std::size_t next = 0;
    while (next < s.cells.size()) {
      // A fresh page starts at 64 + 20 = 84, which leaves 2316. With rows of 260 that is 8 rows,
      // the height becomes 2164, and the remaining 236 holds no ninth row.
      int rows = (kMaxPageHeight - height) / row;
      // Only a page that already has content is closed. After the reset the page is empty, so the
      // loop cannot come back here without placing cells.
      if (rows < 1 && !page.sections.empty()) {
        out.push_back(std::move(page));
        page = Page{base, title, "", {}};
        height = kTitleHeight + kMargin;
        continue;
      }
      // A row too tall even for an empty page is placed anyway, which keeps the loop moving.
      rows = std::max(rows, 1);
      Section part{s.cellWidth, s.cellHeight, s.columns, s.textLines, {}};
      const std::size_t end =
          std::min(s.cells.size(), next + static_cast<std::size_t>(rows * s.columns));
      for (; next < end; ++next)
        part.cells.push_back(std::move(s.cells[next]));
      // The division rounds up, so 7 cells in 3 columns count as 3 rows.
      height += row * static_cast<int>((part.cells.size() + s.columns - 1) / s.columns);
      page.sections.push_back(std::move(part));
    }
  }
  if (!page.sections.empty()) out.push_back(std::move(page));
}

// Counts the pages of each base first, since every title shows the total. Pages of one base need
// not be neighbours. Run it once over the full list, because each run appends to the titles again.
void numberPages(std::vector<Page>& pages) {
  std::map<std::string, int> total, seen;
  for (const Page& page : pages)
    ++total[page.base];
  for (Page& page : pages) {
    const int n = ++seen[page.base];
    page.file = page.base + "-" + std::to_string(n) + ".png";
    page.title += "  (" + std::to_string(n) + "/" + std::to_string(total[page.base]) + ")";
  }
}

void renderPage(const Page& page, const std::filesystem::path& dir) {
  int width = kPageWidth, height = kTitleHeight + kMargin;
  for (const Section& s : page.sections) {
    const int rows = static_cast<int>((s.cells.size() + s.columns - 1) / s.columns);
    // A cell wider than the normal page widens the whole page instead of being cut off. The last
    // column has no gap after it, hence the subtraction.
    width = std::max(width, 2 * kMargin + s.columns * (s.cellWidth + kGap) - kGap);
    height += rows * rowHeight(s.cellHeight, s.textLines);
  }
  // Pages are opaque: RGB keeps them a quarter smaller than RGBA.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  setColor(cr, kPaper);
  cairo_paint(cr);
  label(cr, page.title, kMargin, kTitleHeight / 2.0, 30, width - 2 * kMargin, kInk);

  cairo_pattern_t* checker = checkerPattern();
  double top = kTitleHeight;
  for (const Section& s : page.sections) {
    for (std::size_t i = 0; i < s.cells.size(); ++i) {
      const Cell& cell = s.cells[i];
      const double x = kMargin + static_cast<double>(i % s.columns) * (s.cellWidth + kGap);
      const double y =
          top + static_cast<double>(i / s.columns) * rowHeight(s.cellHeight, s.textLines);
      cairo_save(cr);
      cairo_rectangle(cr, x, y, s.cellWidth, s.cellHeight);
      cairo_set_source(cr, checker);
      // The path is kept after the fill so that the same rectangle becomes the clip. The cell's
      // drawer then works from (0, 0) and cannot paint outside its cell.
      cairo_fill_preserve(cr);
      cairo_clip(cr);
      cairo_translate(cr, x, y);
      DrawNote note = cell.draw ? cell.draw(cr, s.cellWidth, s.cellHeight) : DrawNote{};
      cairo_restore(cr);
      // Drawn after the restore, free of the clip. The line is 4 wide and centred 2 outside the
      // cell, so it frames the picture without covering it.
      if (note.fault) {
        cairo_rectangle(cr, x - 2, y - 2, s.cellWidth + 4, s.cellHeight + 4);
        cairo_set_line_width(cr, 4);
        setColor(cr, kFault);
        cairo_stroke(cr);
      }

      std::vector<std::string> lines = cell.lines;
      // The drawer's note goes after the cell's own lines, so it is the first to be dropped when
      // there are more lines than textLines allows.
      if (!note.text.empty()) lines.push_back(note.text);
      const int shown = std::min(static_cast<int>(lines.size()), s.textLines);
      for (int l = 0; l < shown; ++l) {
        const bool last = l + 1 == static_cast<int>(lines.size());
        const Rgba colour = l == 0 ? kInk : (note.fault && last ? kFault : kSoftInk);
        label(cr, lines[l], x, y + s.cellHeight + kLineHeight * (l + 0.6), l == 0 ? 15 : 13,
              s.cellWidth, colour);
      }
    }
    // Must add the same rounded-up row count as the height computed above, or later sections would
    // run off the surface.
    top += rowHeight(s.cellHeight, s.textLines) *
           static_cast<double>((s.cells.size() + s.columns - 1) / s.columns);
  }
  cairo_pattern_destroy(checker);
  cairo_destroy(cr);
  const std::filesystem::path path = dir / page.file;
  const bool written = writeOpaquePng(surface, path);
  cairo_surface_destroy(surface);
  // Thrown only after the cairo objects are released, so a failed write does not leak them.
  if (!written) throw std::runtime_error("cannot write " + path.string());
}

DrawNote drawFitted(cairo_t* cr, const Picture& picture, double w, double h) {
  if (!picture.ok()) {
    cairo_set_source_rgba(cr, 0.85, 0.12, 0.23, 0.25);
    // Paint has no bounds of its own and fills the current clip, which renderPage sets to the
    // cell.
    cairo_paint(cr);
    return {"missing or unreadable", true};
  }
  const double pw = picture.width(), ph = picture.height();
  // The 1.0 means that small pictures are never enlarged. An 800 x 400 picture in a 200 x 200 cell
  // gets 0.25, is drawn 200 x 100 at y = 50, and is noted as "800 x 400  at 25%".
  const double scale = std::min({1.0, w / pw, h / ph});
  // Whole-pixel offsets keep a picture drawn at full size from being blurred between pixels.
  const double x = std::round((w - pw * scale) / 2), y = std::round((h - ph * scale) / 2);
  char size[64];
  std::snprintf(size, sizeof size, "%d x %d", picture.width(), picture.height());
  if (picture.transparent()) {
    // Measuring pictures and blanks: the box they stand for is what matters.
    cairo_rectangle(cr, x + 0.5, y + 0.5, std::max(1.0, pw * scale - 1),
                    std::max(1.0, ph * scale - 1));
    cairo_set_source_rgba(cr, 0.20, 0.45, 0.85, 0.12);
    cairo_fill_preserve(cr);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.20, 0.45, 0.85, 0.9);
    cairo_stroke(cr);
    // The dash stays set on the context, so it is cleared for whatever is drawn next.
    cairo_set_dash(cr, nullptr, 0, 0);
    return {std::string("clear ") + size};
  }
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  // The half-pixel inset puts the 1-wide line exactly on the picture's outermost pixels.
  cairo_rectangle(cr, x + 0.5, y + 0.5, pw * scale - 1, ph * scale - 1);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgba(cr, 0.35, 0.30, 0.55, 0.35);
  cairo_stroke(cr);
  std::string note = size;
  if (scale < 1) note += "  at " + std::to_string(static_cast<int>(std::lround(scale * 100))) + "%";
  return {note};
}

// Orders digit runs by value and the rest by character, so Body2.png comes before Body10.png.
// Equal names give false both ways, as sorting requires.
bool naturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  // The cast matters because isdigit is undefined for negative char values.
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      std::size_t ei = i, ej = j;
      while (ei < a.size() && digit(a[ei]))
        ++ei;
      while (ej < b.size() && digit(b[ej]))
        ++ej;
      // Leading zeros are not used in the game's names; compare by length, then digits.
      const std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ei, j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i, ++j;
    }
  }
  // Here one name is used up and all before it was equal, so the name with less left comes first.
  return a.size() - i < b.size() - j;
}

}  // namespace content::sheet
