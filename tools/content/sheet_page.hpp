// sheet_page.hpp: the grid pages of the contact sheets and the picture reading they draw with.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace content::sheet {

// A decoded PNG (cairo image surface); ok() is false when the file is missing or unreadable.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& path);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return ok_; }
  int width() const { return width_; }
  int height() const { return height_; }
  cairo_surface_t* surface() const { return surface_; }
  // True when every pixel has alpha 0.
  bool transparent() const;

 private:
  cairo_surface_t* surface_;
  bool ok_ = false;
  int width_ = 0, height_ = 0;
};

// Width and height from a PNG header without decoding; {0, 0} when it is not a readable PNG.
std::pair<int, int> pngSize(const std::filesystem::path& path);

// What a cell's drawing reports back: a line for under the cell, and whether it is a fault.
struct DrawNote {
  std::string text;
  bool fault = false;
};

// One cell of a page: a picture area of the page's cell size with text lines under it.
struct Cell {
  std::vector<std::string> lines;  // the first is drawn darker (usually the file name)
  // Draws into the picture area (origin at its top left, `w` x `h`, over a checker). May return
  // a note that is appended to the lines.
  std::function<DrawNote(cairo_t* cr, double w, double h)> draw;
  std::vector<std::string> shows;  // files the cell shows, for the index
};

// A run of cells of one size in a grid.
struct Section {
  int cellWidth = 200, cellHeight = 200;  // picture area
  int columns = 1;
  int textLines = 2;
  std::vector<Cell> cells;
};

struct Page {
  std::string base;   // pages of one base are numbered together: "<base>-N.png"
  std::string title;  // without the page number
  std::string file;   // set by numberPages()
  std::vector<Section> sections;
};

inline constexpr int kPageWidth = 1840;

// The number of columns of cells `cellWidth` wide that fit a page.
int columnsFor(int cellWidth);

// A section of cells `cellWidth` x `cellHeight` in as many columns as fit a page.
Section section(int cellWidth, int cellHeight, int textLines, std::vector<Cell> cells);

// Flows the sections, in order, into pages of at most a page's height, appended to `out`; a
// section longer than a page continues on the next. Empty sections are dropped.
void paginate(std::vector<Page>& out, const std::string& base, const std::string& title,
              std::vector<Section> sections);
// Names the pages "<base>-1.png", "<base>-2.png", ... in order and adds "(i/n)" to the titles.
void numberPages(std::vector<Page>& pages);

// Draws `page` into `dir`; throws std::runtime_error when the file cannot be written.
void renderPage(const Page& page, const std::filesystem::path& dir);

// Paints `picture` fitted (never enlarged) and centred into the w x h area at the origin, with
// a thin frame round its bounds; a fully transparent picture is drawn as a dashed box.
DrawNote drawFitted(cairo_t* cr, const Picture& picture, double w, double h);

// Natural order of file names (digit runs compare as numbers).
bool naturalLess(const std::string& a, const std::string& b);

}  // namespace content::sheet
