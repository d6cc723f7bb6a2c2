// option_chrome.cpp: the option bar, the side panels, the hexagon buttons, the paging arrows and
// the two markers drawn over icons.
#include <cmath>
#include <utility>

#include "kit.hpp"
#include "option_layout.hpp"
#include "registry.hpp"

namespace content::option {

namespace {

// A flat-topped hexagon with rounded corners, centred on (cx, cy), `w` wide.
void hexagon(cairo_t* cr, double cx, double cy, double w, double corner = 14) {
  const double r = w / 2;
  double vx[6], vy[6];
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    vx[i] = cx + r * std::cos(a);
    vy[i] = cy + r * std::sin(a) * 0.92;
  }
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    const int p = (i + 5) % 6, n = (i + 1) % 6;
    // Cut each corner: come in along the edge, curve through the vertex, leave along the next edge.
    auto towards = [&](int from, int to, double d) {
      double dx = vx[to] - vx[from], dy = vy[to] - vy[from], len = std::hypot(dx, dy);
      return std::pair{vx[from] + dx / len * d, vy[from] + dy / len * d};
    };
    auto [ax, ay] = towards(i, p, corner);
    auto [bx, by] = towards(i, n, corner);
    if (i == 0)
      cairo_move_to(cr, ax, ay);
    else
      cairo_line_to(cr, ax, ay);
    cairo_curve_to(cr, vx[i], vy[i], vx[i], vy[i], bx, by);
  }
  cairo_close_path(cr);
}

enum class State { Normal, Selected };

// A pressable hexagon: a darker rim under the face, the face with a soft gradient, a gloss.
// The selected picture is lit, and sits lower on a thinner rim, like a pressed key.
void hexButton(const std::filesystem::path& path, Rgba face, State state) {
  Canvas c(kHexSize, kHexSize);
  cairo_t* cr = c.cr();
  const double w = kHexSize - 12, cx = kHexSize / 2.0;
  const bool down = state == State::Selected;
  const double rim = down ? 3 : 8, top = kHexSize / 2.0 - 4 + (down ? 3 : 0);
  hexagon(cr, cx, top + rim + 2, w);
  setColor(cr, palette::shadow);
  cairo_fill(cr);
  hexagon(cr, cx, top + rim, w);
  setColor(cr, darker(face, 0.3));
  cairo_fill_preserve(cr);
  stroke(cr, 5);
  hexagon(cr, cx, top, w);
  fillSoft(cr, face, top - w / 2, top + w / 2);
  stroke(cr, 5);
  hexagon(cr, cx, top, w - 26);
  setColor(cr, withAlpha(palette::white, down ? 0.35 : 0.45));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  if (down) {
    // A warm glow ring marks the chosen button.
    hexagon(cr, cx, top, w - 10);
    setColor(cr, withAlpha(palette::white, 0.8));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  gloss(cr, cx - 18, top - 36, 36, 12, 0.6);
  c.save(path);
}

// A horizontal bar with a scalloped lower edge and a sprinkle of dots. The create scene's
// background starts right below the bar, so the picture is opaque to its bottom row: a pale
// ribbon fills the gaps between the scallops, with a crisp line where the background begins.
void topBar(const std::filesystem::path& path, int width, Rgba base) {
  const int height = kHexSize;
  Canvas c(width, height);
  cairo_t* cr = c.cr();
  const double edge = height - 18;
  cairo_rectangle(cr, 0, edge - 6, width, height - edge + 6);
  setColor(cr, lighter(base, 0.6));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, height - 3, width, 3);
  setColor(cr, darker(base, 0.3));
  cairo_fill(cr);
  // The scallops run from the right end, where both bars meet the window's edge.
  auto scallops = [&] {
    const double step = 60;
    for (double x = width; x > 0; x -= step) {
      cairo_curve_to(cr, x - step * 0.2, edge + 16, x - step * 0.8, edge + 16, x - step, edge);
    }
  };
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, width, 0);
  cairo_line_to(cr, width, edge);
  scallops();
  cairo_close_path(cr);
  fillSoft(cr, base, 0, height);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  for (double x = 20; x < width; x += 46) {
    for (double y = 16; y < edge; y += 40) {
      circle(cr, x + (static_cast<int>(y) / 40 % 2) * 23, y, 5);
      setColor(cr, withAlpha(palette::white, 0.35));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  // Only the scalloped edge is outlined: an outline down the bar's ends would show as a seam
  // where the bar meets the second bar beside the home button.
  cairo_new_path(cr);
  cairo_move_to(cr, width, edge);
  scallops();
  stroke(cr, 6);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 10);
  cairo_line_to(cr, width, 10);
  setColor(cr, withAlpha(palette::white, 0.5));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  c.save(path);
}

// A side panel: a tall soft column with a rounded right edge (stretched to the window height).
void sidePanel(const std::filesystem::path& path, Rgba base) {
  const int width = kHexSize, height = 762;
  Canvas c(width, height);
  cairo_t* cr = c.cr();
  roundedRect(cr, -30, -30, width + 30 - 4, height + 60, 30);
  fillSoft(cr, base, 0, height);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  for (double y = 20; y < height; y += 44) {
    for (double x = 16; x < width; x += 44) {
      circle(cr, x + (static_cast<int>(y) / 44 % 2) * 22, y, 4.5);
      setColor(cr, withAlpha(palette::white, 0.35));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  stroke(cr, 6);
  cairo_new_path(cr);
  cairo_move_to(cr, width - 18, 0);
  cairo_line_to(cr, width - 18, height);
  setColor(cr, withAlpha(palette::white, 0.45));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  c.save(path);
}

// A paging arrow pointing right; the game turns it for the other directions.
void arrow(const std::filesystem::path& path, int width, int height, bool pressed) {
  Canvas c(width, height);
  cairo_t* cr = c.cr();
  const double shift = pressed ? 3 : 0, rim = pressed ? 3 : 7;
  auto shape = [&](double dy) {
    const double l = 10, r = width - 8, t = 10 + dy, b = height - 14 + dy, m = (t + b) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, l + 6, t + 10);
    cairo_curve_to(cr, l + 6, t - 2, l + 18, t - 4, l + 28, t + 4);
    cairo_line_to(cr, r - 8, m - 10);
    cairo_curve_to(cr, r + 4, m - 4, r + 4, m + 4, r - 8, m + 10);
    cairo_line_to(cr, l + 28, b - 4);
    cairo_curve_to(cr, l + 18, b + 4, l + 6, b + 2, l + 6, b - 10);
    cairo_close_path(cr);
  };
  const Rgba face = pressed ? darker(palette::orange, 0.15) : palette::orange;
  shape(shift + rim);
  setColor(cr, darker(palette::orange, 0.35));
  cairo_fill_preserve(cr);
  stroke(cr, 5);
  shape(shift);
  fillSoft(cr, face, 0, height);
  stroke(cr, 5);
  gloss(cr, width * 0.38, height * 0.3 + shift, width * 0.16, height * 0.1, pressed ? 0.35 : 0.6);
  c.save(path);
}

// The "none" icon: a friendly crossed circle over the hexagon.
void noSelect(const std::filesystem::path& path) {
  Canvas c(kIconCanvas, kIconCanvas);
  cairo_t* cr = c.cr();
  const double x = kIconCentreX, y = kIconCentreY, r = 40;
  circle(cr, x, y, r);
  setColor(cr, palette::white);
  cairo_fill(cr);
  for (double width : {18.0 + 10, 18.0}) {
    const Rgba col = width > 20 ? palette::outline : palette::rose;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    stroke(cr, width, col);
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.7, y + r * 0.7);
    cairo_line_to(cr, x + r * 0.7, y - r * 0.7);
    stroke(cr, width, col);
  }
  gloss(cr, x - 12, y - 26, 16, 6, 0.6);
  c.save(path);
}

// The marker on items that open a further panel: a round badge with a chevron at the hexagon's
// right side.
void moreMarker(const std::filesystem::path& path) {
  Canvas c(kIconCanvas, kIconCanvas);
  cairo_t* cr = c.cr();
  const double x = kIconCentreX + 50, y = kIconCentreY + 40, r = 20;
  circle(cr, x, y + 3, r);
  setColor(cr, palette::shadow);
  cairo_fill(cr);
  circle(cr, x, y, r);
  fillSoft(cr, palette::yellow, y - r, y + r);
  stroke(cr, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 5, y - 9);
  cairo_line_to(cr, x + 6, y);
  cairo_line_to(cr, x - 5, y + 9);
  stroke(cr, 6);
  c.save(path);
}

}  // namespace

}  // namespace content::option

CONTENT_FAMILY(option_chrome) {
  using namespace content;
  using namespace content::option;
  using P = const std::filesystem::path&;
  const Rgba bar = hex(0xc8a8f5), panel1 = hex(0x9fd4ff), panel2 = hex(0xa8ecc8),
             panel3 = hex(0xffd0a0), shopPanel = hex(0xffc2dc);
  jobs.push_back({"bgbarraSuperior.png", [bar](P p) { topBar(p, 1218, bar); }});
  // The second bar, behind the first across the whole width, in the same colour so that the two
  // read as one.
  jobs.push_back({"bgbarraSuperior_.png", [bar](P p) { topBar(p, 1368, bar); }});
  jobs.push_back({"bgbarraLateral1.png", [panel1](P p) { sidePanel(p, panel1); }});
  jobs.push_back({"bgbarraLateral2.png", [panel2](P p) { sidePanel(p, panel2); }});
  jobs.push_back({"bgbarraLateral3.png", [panel3](P p) { sidePanel(p, panel3); }});
  jobs.push_back({"bgShopLateral2.png", [shopPanel](P p) { sidePanel(p, shopPanel); }});
  const Rgba sup = hex(0xfff4fb), select = hex(0xffd95a);
  jobs.push_back({"btnHexaSup.png", [sup](P p) { hexButton(p, sup, State::Normal); }});
  jobs.push_back({"btnHexaSelect.png", [select](P p) { hexButton(p, select, State::Selected); }});
  jobs.push_back({"btnHexaLat1.png", [](P p) { hexButton(p, hex(0xeaf6ff), State::Normal); }});
  jobs.push_back({"btnHexaLat2.png", [](P p) { hexButton(p, hex(0xeafff3), State::Normal); }});
  jobs.push_back({"btnHexaLat3.png", [](P p) { hexButton(p, hex(0xfff3e6), State::Normal); }});
  jobs.push_back({"btnHexaShop1.png", [](P p) { hexButton(p, hex(0xffeef6), State::Normal); }});
  jobs.push_back({"btnHexaShop2.png", [](P p) { hexButton(p, hex(0xf3ecff), State::Normal); }});
  jobs.push_back({"btnHexaShop_.png", [](P p) { hexButton(p, hex(0xffb8d8), State::Selected); }});
  jobs.push_back({"btnHexaShopArrow.png", [](P p) { moreMarker(p); }});
  jobs.push_back({"btnNoSelect.png", [](P p) { noSelect(p); }});
  jobs.push_back({"btnArrowDer.png", [](P p) { arrow(p, 80, 110, false); }});
  jobs.push_back({"btnArrowDer_.png", [](P p) { arrow(p, 80, 110, true); }});
  jobs.push_back({"btnArrowDer2.png", [](P p) { arrow(p, 70, 100, false); }});
  jobs.push_back({"btnArrowDer2_.png", [](P p) { arrow(p, 70, 100, true); }});
}
