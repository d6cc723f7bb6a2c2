// bath_teeth.cpp: the tooth-brushing pictures: the cup with brush and paste, the small brush
// and the toothpaste, the magnifier with the teeth in their seven stages, and the big brush.
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "bath_kit.hpp"
#include "bath_layout.hpp"
#include "kit.hpp"
#include "registry.hpp"

namespace {

using namespace content;
using namespace content::bath;

const Rgba kBrushPink = hex(0xff8fb1);
const Rgba kBristle = hex(0xf2fbff);
const Rgba kTubeWhite = hex(0xfbfdff);

// Toothpaste squeezed out: a striped ribbon along a path of points (x, y).
void pasteRibbon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, double width) {
  auto path = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].first, pts[0].second);
    for (std::size_t i = 1; i < pts.size(); ++i)
      cairo_line_to(cr, pts[i].first, pts[i].second);
  };
  path();
  stroke(cr, width + 8, palette::outline);
  path();
  stroke(cr, width, palette::white);
  path();
  stroke(cr, width * 0.35, palette::mint);
}

// The small brush, upright with its bristles on the left of the head. Its tip (the bristle
// end that touches the mouth after the brush leans over) is at the top left.
void drawSmallBrush(const std::filesystem::path& p, bool withPaste, bool held) {
  Canvas c(kBrush.w, kBrush.h);
  cairo_t* cr = c.cr();
  const double axis = 44;
  // Handle with a grip.
  roundedRect(cr, axis - 11, 70, 22, kBrush.h - 76, 11);
  fillOutlined(cr, kBrushPink, 70, kBrush.h - 6, 4.5);
  roundedRect(cr, axis - 7, 150, 14, 70, 7);
  fillFlat(cr, lighter(kBrushPink, 0.45));
  cairo_new_path(cr);
  gloss(cr, axis - 4, 110, 4, 26, 0.7);
  // Neck and head.
  roundedRect(cr, axis - 7, 36, 14, 44, 7);
  fillOutlined(cr, kBrushPink, 36, 80, 4.5);
  roundedRect(cr, axis - 10, 4, 20, 56, 9);
  fillOutlined(cr, kBrushPink, 4, 60, 4.5);
  // Bristle block pointing left.
  roundedRect(cr, 12, 8, 24, 48, 5);
  fillOutlined(cr, kBristle, 8, 56, 4);
  for (double y = 14; y < 52; y += 8) {
    cairo_move_to(cr, 16, y);
    cairo_line_to(cr, 32, y);
  }
  stroke(cr, 2, hex(0xa9d8f2));
  if (withPaste) {
    pasteRibbon(cr, {{8, 12}, {4, 22}, {10, 32}, {4, 42}, {8, 52}}, 10);
  }
  if (held) care::sparkle(cr, 58, 14, 9, palette::yellow, 2.5);
  c.save(p);
}

// The toothpaste tube lies along x, the cap on the right (it stands up when the tube turns).
void drawPaste(const std::filesystem::path& p, bool open) {
  Canvas c(kPaste.w, kPaste.h);
  cairo_t* cr = c.cr();
  const double h = kPaste.h, mid = h / 2;
  // Drawn on a 220-wide tube, squeezed to the picture's width.
  cairo_scale(cr, kPaste.w / 220.0, 1);
  // Crimped end.
  cairo_new_path(cr);
  cairo_move_to(cr, 6, mid - 26);
  cairo_line_to(cr, 26, mid - 24);
  cairo_line_to(cr, 26, mid + 24);
  cairo_line_to(cr, 6, mid + 26);
  cairo_close_path(cr);
  fillOutlined(cr, palette::sky, mid - 26, mid + 26, 4.5);
  for (double y = mid - 18; y <= mid + 18; y += 9) {
    cairo_move_to(cr, 9, y);
    cairo_line_to(cr, 23, y);
  }
  stroke(cr, 2, darker(palette::sky, 0.3));
  // Body narrowing towards the shoulder.
  cairo_new_path(cr);
  cairo_move_to(cr, 22, mid - 26);
  cairo_curve_to(cr, 90, mid - 32, 150, mid - 30, 172, mid - 22);
  cairo_line_to(cr, 172, mid + 22);
  cairo_curve_to(cr, 150, mid + 30, 90, mid + 32, 22, mid + 26);
  cairo_close_path(cr);
  fillOutlined(cr, kTubeWhite, mid - 32, mid + 32, 5);
  // Stripes and a tooth picture on the body.
  cairo_rectangle(cr, 36, mid - 6, 124, 12);
  fillFlat(cr, palette::sky);
  cairo_new_path(cr);
  cairo_rectangle(cr, 36, mid + 10, 124, 6);
  fillFlat(cr, palette::rose);
  cairo_new_path(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 84, mid - 22);
  cairo_curve_to(cr, 84, mid - 30, 100, mid - 30, 102, mid - 24);
  cairo_curve_to(cr, 104, mid - 30, 120, mid - 30, 120, mid - 22);
  cairo_curve_to(cr, 120, mid - 12, 114, mid - 4, 110, mid - 6);
  cairo_line_to(cr, 102, mid - 14);
  cairo_line_to(cr, 94, mid - 6);
  cairo_curve_to(cr, 90, mid - 4, 84, mid - 12, 84, mid - 22);
  cairo_close_path(cr);
  fillOutlined(cr, palette::white, mid - 30, mid - 4, 3);
  gloss(cr, 90, mid - 20, 50, 5, 0.5);
  // Shoulder and nozzle.
  roundedRect(cr, 168, mid - 14, 20, 28, 6);
  fillOutlined(cr, kTubeWhite, mid - 14, mid + 14, 4.5);
  if (open) {
    // Cap off: a curl of paste at the nozzle.
    pasteRibbon(cr, {{188, mid}, {200, mid - 4}, {208, mid + 6}, {200, mid + 14}}, 11);
  } else {
    roundedRect(cr, 184, mid - 20, 30, 40, 8);
    fillOutlined(cr, palette::mint, mid - 20, mid + 20, 4.5);
    for (double y = mid - 12; y <= mid + 12; y += 8) {
      cairo_move_to(cr, 190, y);
      cairo_line_to(cr, 208, y);
    }
    stroke(cr, 2, darker(palette::mint, 0.25));
  }
  c.save(p);
}

// The cup holding brush and paste (state 0), only the paste (1), or nothing (2).
void drawCup(const std::filesystem::path& p, int state) {
  Canvas c(kCup.w, kCup.h);
  cairo_t* cr = c.cr();
  const double w = kCup.w, h = kCup.h;
  if (state == 0) {
    // Brush handle leaning left, head up.
    cairo_save(cr);
    cairo_translate(cr, 36, 70);
    cairo_rotate(cr, -0.18);
    roundedRect(cr, -7, -62, 14, 100, 7);
    fillOutlined(cr, kBrushPink, -62, 38, 4);
    roundedRect(cr, -20, -62, 14, 34, 4);
    fillOutlined(cr, kBristle, -62, -28, 3.5);
    cairo_restore(cr);
  }
  if (state <= 1) {
    // Paste standing on its crimp, cap up.
    cairo_save(cr);
    cairo_translate(cr, 66, 66);
    cairo_rotate(cr, 0.12);
    roundedRect(cr, -16, -46, 32, 86, 10);
    fillOutlined(cr, kTubeWhite, -46, 40, 4);
    cairo_rectangle(cr, -14, -10, 28, 9);
    fillFlat(cr, palette::sky);
    cairo_new_path(cr);
    roundedRect(cr, -11, -62, 22, 20, 6);
    fillOutlined(cr, palette::mint, -62, -42, 4);
    cairo_restore(cr);
  }
  // The tumbler.
  care::softShadow(cr, w / 2, h - 5, 42, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, 8, 82);
  cairo_line_to(cr, w - 8, 82);
  cairo_line_to(cr, w - 16, h - 6);
  cairo_line_to(cr, 16, h - 6);
  cairo_close_path(cr);
  fillOutlined(cr, palette::mint, 82, h - 6, 5);
  ellipse(cr, w / 2, 84, w / 2 - 8, 7);
  fillOutlined(cr, lighter(palette::mint, 0.3), 77, 91, 4);
  star(cr, w / 2, 128, 16, 7, 5);
  fillOutlined(cr, palette::yellow, 112, 144, 3.5);
  gloss(cr, 26, 110, 5, 16, 0.6);
  c.save(p);
}

void drawMagnifier(const std::filesystem::path& p) {
  Canvas c(kMagnifier.w, kMagnifier.h);
  cairo_t* cr = c.cr();
  const double cx = kMagnifier.w / 2.0, cy = kMagnifier.h / 2.0, r = kLensRadius;
  // Handle towards the bottom-right corner.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, M_PI / 4);
  roundedRect(cr, r + 6, -30, 150, 60, 26);
  fillOutlined(cr, palette::rose, -30, 30, 7);
  for (double x = r + 50; x < r + 150; x += 30) {
    cairo_move_to(cr, x, -22);
    cairo_line_to(cr, x, 22);
  }
  stroke(cr, 4, darker(palette::rose, 0.25));
  roundedRect(cr, r - 4, -22, 30, 44, 8);
  fillOutlined(cr, palette::yellow, -22, 22, 6);
  cairo_restore(cr);
  // Glass: a warm glow in which the teeth sit.
  circle(cr, cx, cy, r);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.93, 0.95, 0.97);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.80, 0.92, 1.0, 0.97);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Glare arcs at the upper left of the glass.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.86, 200 * M_PI / 180, 250 * M_PI / 180);
  stroke(cr, 18, withAlpha(palette::white, 0.85));
  cairo_arc(cr, cx, cy, r * 0.86, 258 * M_PI / 180, 268 * M_PI / 180);
  stroke(cr, 18, withAlpha(palette::white, 0.85));
  // Thick rim.
  circle(cr, cx, cy, r + 18);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 50);
  cairo_stroke(cr);
  circle(cr, cx, cy, r + 18);
  setColor(cr, palette::yellow);
  cairo_set_line_width(cr, 36);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r + 18, 190 * M_PI / 180, 280 * M_PI / 180);
  stroke(cr, 10, withAlpha(palette::white, 0.7));
  c.save(p);
}

// One tooth, a rounded tile, with stains when dirty.
void tooth(cairo_t* cr, double x, double y, double w, double h, bool upper) {
  roundedRect(cr, x, y, w, h, w * 0.38);
  fillOutlined(cr, palette::white, upper ? y : y + h, upper ? y + h : y, 4.5);
  gloss(cr, x + w * 0.35, y + h * (upper ? 0.65 : 0.35), w * 0.12, h * 0.16, 0.7);
}

// The open mouth with twelve teeth; stage 0 is dirtiest, 6 is clean.
void drawCaries(const std::filesystem::path& p, int stage) {
  Canvas c(kCaries.w, kCaries.h);
  cairo_t* cr = c.cr();
  const double w = kCaries.w, h = kCaries.h, cx = w / 2, cy = h / 2;
  // Mouth.
  ellipse(cr, cx, cy, w / 2 - 8, h / 2 - 8);
  fillOutlined(cr, hex(0xb83a5e), 8, h - 8, 8);
  ellipse(cr, cx, cy + 70, 120, 52);
  fillSoft(cr, hex(0xff8fa8), cy + 18, cy + 122);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + 38);
  cairo_line_to(cr, cx, cy + 80);
  stroke(cr, 4, hex(0xe46b8a));
  // Teeth: an upper and a lower row following the lips.
  struct T {
    double x, y, w, h;
    bool upper;
  };
  std::vector<T> teeth;
  for (int i = 0; i < 6; ++i) {
    double tx = 82 + i * 47, arc = std::pow((i - 2.5) / 2.5, 2);
    teeth.push_back({tx, 22 + arc * 26, 42, 62 - arc * 12, true});
    teeth.push_back({tx + 2, h - 80 - arc * 26, 40, 56 - arc * 10, false});
  }
  for (const T& t : teeth)
    tooth(cr, t.x, t.y, t.w, t.h, t.upper);
  // Stains: a fixed list, fewer with every stage.
  constexpr int kStains[7] = {16, 13, 11, 8, 5, 2, 0};
  std::mt19937 rng = seededFor("caries");
  std::uniform_real_distribution<double> u(0.25, 0.75), sr(6, 11);
  for (int i = 0; i < 16; ++i) {
    const T& t = teeth[static_cast<std::size_t>((i * 5) % teeth.size())];
    double sx = t.x + t.w * u(rng), sy = t.y + t.h * u(rng), radius = sr(rng);
    if (i >= kStains[stage]) continue;
    ellipse(cr, sx, sy, radius, radius * 0.8);
    fillFlat(cr, hex(0xc99a4a));
    stroke(cr, 2.5, hex(0x8a6328));
    circle(cr, sx + radius * 0.3, sy + radius * 0.2, radius * 0.35);
    fillFlat(cr, hex(0x8a6328));
    cairo_new_path(cr);
  }
  if (stage == 6) {
    for (auto [sx, sy, sr2] : {std::tuple{120.0, 60.0, 18.0},
                               {300.0, 48.0, 14.0},
                               {210.0, 200.0, 16.0},
                               {350.0, 190.0, 12.0}}) {
      care::sparkle(cr, sx, sy, sr2, palette::yellow, 3);
    }
  }
  // Lips drawn last over the teeth roots.
  ellipse(cr, cx, cy, w / 2 - 8, h / 2 - 8);
  stroke(cr, 14, palette::rose);
  ellipse(cr, cx, cy, w / 2 - 2, h / 2 - 2);
  stroke(cr, 4);
  c.save(p);
}

// The big brush in the magnifier: upright, bristle tuft at the top; done shows it sparkling.
void drawBigBrush(const std::filesystem::path& p, bool done) {
  Canvas c(kBigBrush.w, kBigBrush.h);
  cairo_t* cr = c.cr();
  const double w = kBigBrush.w, h = kBigBrush.h, axis = w / 2;
  roundedRect(cr, axis - 22, 150, 44, h - 158, 22);
  fillOutlined(cr, palette::sky, 150, h - 8, 6);
  for (double y = 300; y < 470; y += 34) {
    roundedRect(cr, axis - 22, y, 44, 14, 6);
    fillFlat(cr, palette::blue);
    stroke(cr, 4);
  }
  gloss(cr, axis - 8, 220, 7, 50, 0.7);
  roundedRect(cr, axis - 14, 96, 28, 64, 12);
  fillOutlined(cr, palette::sky, 96, 160, 6);
  roundedRect(cr, axis - 40, 56, 80, 50, 16);
  fillOutlined(cr, palette::sky, 56, 106, 6);
  // Bristle tuft.
  roundedRect(cr, axis - 36, 6, 72, 56, 10);
  fillOutlined(cr, kBristle, 6, 62, 5);
  for (double x = axis - 26; x <= axis + 26; x += 13) {
    cairo_move_to(cr, x, 12);
    cairo_line_to(cr, x, 56);
  }
  stroke(cr, 3, hex(0xa9d8f2));
  if (done) {
    for (auto [sx, sy, sr] :
         {std::tuple{axis + 44, 20.0, 13.0}, {axis - 46, 60.0, 10.0}, {axis + 40, 84.0, 8.0}}) {
      care::sparkle(cr, sx, sy, sr, palette::yellow, 2.5);
    }
  } else {
    // Foamy paste on the bristles while brushing, kept clear of the picture's top edge.
    pasteRibbon(cr, {{axis - 26, 16}, {axis - 8, 10}, {axis + 10, 16}, {axis + 26, 11}}, 10);
  }
  c.save(p);
}

}  // namespace

CONTENT_FAMILY(bath_teeth) {
  for (int s = 0; s < 3; ++s) {
    jobs.push_back(
        {"cepilloPasta" + std::to_string(s) + ".png", [s](const auto& p) { drawCup(p, s); }});
  }
  jobs.push_back({"cepilloG.png", [](const auto& p) { drawSmallBrush(p, false, false); }});
  jobs.push_back({"cepilloG_.png", [](const auto& p) { drawSmallBrush(p, true, false); }});
  jobs.push_back({"cepilloG2_.png", [](const auto& p) { drawSmallBrush(p, true, true); }});
  jobs.push_back({"pastaG0.png", [](const auto& p) { drawPaste(p, false); }});
  jobs.push_back({"pastaG1.png", [](const auto& p) { drawPaste(p, true); }});
  jobs.push_back({"lupaDientes.png", drawMagnifier});
  for (int s = 0; s < 7; ++s) {
    jobs.push_back(
        {"caries" + std::to_string(s) + ".png", [s](const auto& p) { drawCaries(p, s); }});
  }
  jobs.push_back({"cepilloG3.png", [](const auto& p) { drawBigBrush(p, false); }});
  jobs.push_back({"cepilloG3_.png", [](const auto& p) { drawBigBrush(p, true); }});
  // Brush-tip markers only serve as hit boxes.
  jobs.push_back({"contactCepilloBoca.png",
                  [](const auto& p) { writeBlank(p, kBrushMarker.w, kBrushMarker.h); }});
  jobs.push_back({"contactCepilloDientes.png",
                  [](const auto& p) { writeBlank(p, kBigBrushMarker.w, kBigBrushMarker.h); }});
}
