// ui_shared.cpp: pictures many scenes share: the home, shop and play-again buttons, the coins,
// and the two tiny uniform pictures that scenes cut or stretch into veils and boxes.
#include "ui_kit.hpp"

namespace content::ui {
namespace {

// Cut to the whole window or stretched, so each must be one uniform colour.
void uniform(cairo_t* cr, Rgba c) {
  setColor(cr, c);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void homeButton(cairo_t* cr, State s) {
  roundButton(cr, 75, 68, 62, palette::sky, s);
  iconHouse(cr, 75, 66 + faceShift(s), 70, stateColor(palette::white, s));
}

void shopButton(cairo_t* cr, State s) {
  roundButton(cr, 75, 68, 62, palette::pink, s);
  iconBag(cr, 75, 66 + faceShift(s), 70, stateColor(palette::white, s));
}

void reloadButton(cairo_t* cr, State s) {
  roundButton(cr, 90, 82, 76, palette::green, s);
  iconReload(cr, 90, 82 + faceShift(s), 90, stateColor(palette::white, s));
}

// The coin counter's icon: a little pile of coins.
void coinPile(cairo_t* cr) {
  coin(cr, 36, 70, 52);
  coin(cr, 76, 72, 52);
  coin(cr, 56, 44, 60);
  sparkle(cr, 92, 22, 12, palette::white);
}

}  // namespace
}  // namespace content::ui

CONTENT_FAMILY(ui_shared) {
  using namespace content;
  using namespace content::ui;
  addPicture(jobs, "pixelTrans.png", 8, 8, [](cairo_t*) {});
  addPicture(jobs, "pixelTransBlack.png", 8, 8, [](cairo_t* cr) { uniform(cr, {0, 0, 0, 0.6}); });
  addPicture(jobs, "btnHome1.png", 150, 150, [](cairo_t* cr) { homeButton(cr, State::normal); });
  addPicture(jobs, "btnHome2.png", 150, 150, [](cairo_t* cr) { homeButton(cr, State::pressed); });
  addPicture(jobs, "btnShop.png", 150, 150, [](cairo_t* cr) { shopButton(cr, State::normal); });
  addPicture(jobs, "btnShop_.png", 150, 150, [](cairo_t* cr) { shopButton(cr, State::pressed); });
  addPicture(jobs, "reload.png", 180, 180, [](cairo_t* cr) { reloadButton(cr, State::normal); });
  addPicture(jobs, "reload_.png", 180, 180, [](cairo_t* cr) { reloadButton(cr, State::pressed); });
  addPicture(jobs, "VobiMonedas.png", 112, 104, coinPile);
  addPicture(jobs, "miniVobiMonedas.png", 64, 64, [](cairo_t* cr) { coin(cr, 32, 31, 58); });
}
