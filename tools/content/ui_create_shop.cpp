// ui_create_shop.cpp: the create-and-dress room (its backdrop, the name banner, the start-over
// box with yes and no) and the fashion shop (boutique, buy column, captions, buy button).
#include <cmath>

#include "ui_kit.hpp"

namespace content::ui {
namespace {

void spotlight(cairo_t* cr, double cx, double top, double bottom, double spread) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 60, top);
  cairo_line_to(cr, cx + 60, top);
  cairo_line_to(cr, cx + spread, bottom);
  cairo_line_to(cr, cx - spread, bottom);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.9, 0.1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The dressing room: the pet stands on the right half (the panels cover the left).
void dressingRoom(cairo_t* cr) {
  const double w = kScreenW, h = kScreenH;
  skyGradient(cr, w, h, hex(0xe6d9ff), hex(0xfbe9ff));
  wallpaper(cr, w, 720, Motif::hearts, withAlpha(palette::white, 0.7), 120, 41);
  // Curtains at both sides of the stage (the option panels cover the first 300 points).
  for (auto [outer, dir] : {std::pair{300.0, 1.0}, {w, -1.0}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, outer, 0);
    cairo_line_to(cr, outer + dir * 150, 0);
    cairo_curve_to(cr, outer + dir * 130, 260, outer + dir * 40, 520, outer + dir * 90, 740);
    cairo_line_to(cr, outer, 740);
    cairo_close_path(cr);
    fillSoft(cr, palette::rose, 0, 740);
    stroke(cr, 6);
  }
  cairo_rectangle(cr, 0, 720, w, h - 720);
  fillSoft(cr, hex(0xc9a8e8), 720, h);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 720);
  cairo_line_to(cr, w, 720);
  stroke(cr, 6);
  spotlight(cr, 834, 0, 820, 300);
  podium(cr, 834, 850, 250, palette::yellow);
  for (auto [x, y] : {std::pair{480.0, 300.0}, {1200.0, 260.0}, {560.0, 560.0}, {1120.0, 600.0}}) {
    sparkle(cr, x, y, 22, palette::white);
  }
}

// The name banner: the name is written over its middle in white with a dark shadow, so it is a
// strong, mid-dark colour; a pencil at its end says "tap to write".
void nameBanner(cairo_t* cr) {
  roundedRect(cr, 8, 14, 404, 86, 43);
  setColor(cr, withAlpha(palette::shadow, 0.3));
  cairo_fill(cr);
  roundedRect(cr, 6, 6, 408, 88, 44);
  fillSoft(cr, palette::purple, 6, 94);
  stroke(cr, 7);
  roundedRect(cr, 18, 16, 384, 68, 34);
  stroke(cr, 3, withAlpha(palette::white, 0.45));
  cairo_save(cr);
  cairo_translate(cr, 384, 52);
  cairo_rotate(cr, -0.8);
  roundedRect(cr, -8, -26, 16, 40, 3);
  fillSoft(cr, palette::yellow, -26, 14);
  stroke(cr, 3.5);
  cairo_new_path(cr);
  cairo_move_to(cr, -8, 14);
  cairo_line_to(cr, 0, 28);
  cairo_line_to(cr, 8, 14);
  cairo_close_path(cr);
  fillFlat(cr, palette::peach);
  stroke(cr, 3.5);
  roundedRect(cr, -8, -32, 16, 9, 3);
  fillFlat(cr, palette::pink);
  stroke(cr, 3.5);
  cairo_restore(cr);
}

// The question box behind the yes and no buttons (start over, buy).
void questionBox(cairo_t* cr) {
  panel(cr, 10, 20, 600, 290, 54, palette::cream);
  circle(cr, 310, 165, 56);
  fillSoft(cr, palette::sky, 109, 221);
  stroke(cr, 6);
  candyText(cr, "?", 92, 310, 165, 90, palette::white, 6);
}

void yesButton(cairo_t* cr, State s) {
  roundButton(cr, 85, 78, 70, palette::green, s);
  iconCheck(cr, 85, 78 + faceShift(s), 80, stateColor(palette::white, s));
}

void noButton(cairo_t* cr, State s) {
  roundButton(cr, 85, 78, 70, palette::rose, s);
  iconCross(cr, 85, 78 + faceShift(s), 74, stateColor(palette::white, s));
}

// The boutique: the mannequin stands between the panels (left) and the buy column (right).
void boutique(cairo_t* cr) {
  const double w = kScreenW, h = kScreenH;
  cairo_rectangle(cr, 0, 0, w, h);
  setColor(cr, hex(0xffe3ee));
  cairo_fill(cr);
  for (int i = 0; i < 24; ++i) {
    cairo_rectangle(cr, i * 60, 0, 30, 720);
    setColor(cr, withAlpha(palette::white, 0.55));
    cairo_fill(cr);
  }
  // A garland of little hanging hearts.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 170);
  cairo_curve_to(cr, 400, 250, 968, 250, w, 170);
  stroke(cr, 4);
  for (int i = 1; i < 12; ++i) {
    double t = i / 12.0, x = w * t, y = 170 + 4 * t * (1 - t) * 60;
    heart(cr, x, y + 22, 34);
    fillSoft(cr, i % 2 ? palette::rose : palette::lilac, y + 4, y + 40);
    stroke(cr, 3.5);
  }
  cairo_rectangle(cr, 0, 720, w, h - 720);
  fillSoft(cr, hex(0xd9a47a), 720, h);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 720);
  cairo_line_to(cr, w, 720);
  stroke(cr, 6);
  // A runway carpet along the whole floor: the picture is stretched to the window while the
  // mannequin keeps its place, so nothing here marks one spot.
  cairo_rectangle(cr, -10, 770, w + 20, 70);
  fillSoft(cr, palette::rose, 770, 840);
  stroke(cr, 6);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 805);
  cairo_line_to(cr, w, 805);
  double dash[] = {26, 20};
  cairo_set_dash(cr, dash, 2, 0);
  stroke(cr, 4, withAlpha(palette::yellow, 0.9));
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The buy column: a tall panel stretched to the height below the top bar.
void buyArea(cairo_t* cr) {
  roundedRect(cr, 6, 6, 348, 750, 40);
  fillSoft(cr, palette::cream, 6, 756);
  stroke(cr, 7);
  roundedRect(cr, 20, 20, 320, 722, 30);
  stroke(cr, 4, withAlpha(palette::pink, 0.8));
  wallpaper(cr, 360, 762, Motif::dots, withAlpha(palette::pink, 0.18), 60, 51);
}

void caption(cairo_t* cr, double w, double h, const char* words, Rgba color) {
  candyText(cr, words, h * 0.72, w / 2, h / 2, w - 20, color);
}

// The box behind a number; its right end is left plain because the coin sits over it.
void numberBox(cairo_t* cr) {
  roundedRect(cr, 6, 8, 288, 76, 38);
  setColor(cr, withAlpha(palette::shadow, 0.3));
  cairo_fill(cr);
  roundedRect(cr, 6, 4, 288, 76, 38);
  fillSoft(cr, palette::white, 4, 80);
  stroke(cr, 6);
  roundedRect(cr, 18, 14, 264, 24, 12);
  setColor(cr, withAlpha(palette::sky, 0.18));
  cairo_fill(cr);
}

void buyButton(cairo_t* cr, const char* words, State s) {
  pillButton(cr, 10, 10, 260, 96, 46, palette::green, s);
  labelText(cr, words, 50, 140, 56 + faceShift(s), 210, palette::white, 6);
}

}  // namespace
}  // namespace content::ui

CONTENT_FAMILY(ui_create_shop) {
  using namespace content;
  using namespace content::ui;
  addPicture(jobs, "fondoCreateVobi.png", kScreenW, kScreenH, dressingRoom);
  addPicture(jobs, "bannerName3.png", 420, 110, nameBanner);
  // The shown banner's twin, read for its size (placement and text area).
  addMeasure(jobs, "bannerName.png", 420, 110);
  addPicture(jobs, "recuadroYesNo.png", 620, 320, questionBox);
  addPicture(jobs, "btnYes.png", 170, 170, [](cairo_t* cr) { yesButton(cr, State::normal); });
  addPicture(jobs, "btnYes_.png", 170, 170, [](cairo_t* cr) { yesButton(cr, State::pressed); });
  addPicture(jobs, "btnNo.png", 170, 170, [](cairo_t* cr) { noButton(cr, State::normal); });
  addPicture(jobs, "btnNo_.png", 170, 170, [](cairo_t* cr) { noButton(cr, State::pressed); });

  addPicture(jobs, "bgShop.png", kScreenW, kScreenH, boutique);
  addPicture(jobs, "areaBuy.png", 360, 762, buyArea);
  addPicture(jobs, "labelVobiCoints_ES.png", 300, 70,
             [](cairo_t* cr) { caption(cr, 300, 70, "Monedas", palette::yellow); });
  addPicture(jobs, "labelVobiCoints_EN.png", 300, 70,
             [](cairo_t* cr) { caption(cr, 300, 70, "Coins", palette::yellow); });
  addPicture(jobs, "ShopRecuadroVobiCoints.png", 300, 90, numberBox);
  addPicture(jobs, "btnBuy_ES.png", 280, 120,
             [](cairo_t* cr) { buyButton(cr, "Comprar", State::normal); });
  addPicture(jobs, "btnBuy_ES_.png", 280, 120,
             [](cairo_t* cr) { buyButton(cr, "Comprar", State::pressed); });
  addPicture(jobs, "btnBuy_EN.png", 280, 120,
             [](cairo_t* cr) { buyButton(cr, "Buy", State::normal); });
  addPicture(jobs, "btnBuy_EN_.png", 280, 120,
             [](cairo_t* cr) { buyButton(cr, "Buy", State::pressed); });
  addPicture(jobs, "labelCost_ES.png", 260, 64,
             [](cairo_t* cr) { caption(cr, 260, 64, "Precio", palette::sky); });
  addPicture(jobs, "labelCost_EN.png", 260, 64,
             [](cairo_t* cr) { caption(cr, 260, 64, "Cost", palette::sky); });
  // The mannequin fits this box, centred this far from the left edge, between the panels and
  // the buy column.
  addMeasure(jobs, "areaVobiShop.png", 500, 600);
  addMeasure(jobs, "separadorVobiShopX.png", 660, 1);
}
