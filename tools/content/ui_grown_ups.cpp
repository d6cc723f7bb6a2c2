// ui_grown_ups.cpp: the grown-ups' gate in front of the ways out of the game: its panel, the
// instruction and the number words in both languages, the digit keys and the close button.
#include <cmath>
#include <string>

#include "ui_kit.hpp"

namespace content::ui {
namespace {

constexpr Words kNumberWords[10] = {
    {"cero", "zero"},  {"uno", "one"},  {"dos", "two"},     {"tres", "three"}, {"cuatro", "four"},
    {"cinco", "five"}, {"seis", "six"}, {"siete", "seven"}, {"ocho", "eight"}, {"nueve", "nine"}};

// A calm panel for grown-ups: cream, with a small padlock on its top-left corner.
void gatePanel(cairo_t* cr) {
  panel(cr, 16, 40, 848, 560, 56, palette::cream);
  const double x = 84, y = 52;
  cairo_new_path(cr);
  cairo_arc(cr, x, y, 28, M_PI, 2 * M_PI);
  stroke(cr, 22);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, 28, M_PI, 2 * M_PI);
  stroke(cr, 10, palette::grey);
  roundedRect(cr, x - 42, y - 4, 84, 64, 18);
  fillSoft(cr, palette::yellow, y - 4, y + 60);
  stroke(cr, 6);
  circle(cr, x, y + 20, 9);
  fillFlat(cr, palette::outline);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + 24);
  cairo_line_to(cr, x, y + 42);
  stroke(cr, 7);
}

void gateText(cairo_t* cr, const char* title, const char* hint) {
  // Between the padlock and the close button.
  candyText(cr, title, 64, 380, 52, 600, palette::purple);
  labelText(cr, hint, 44, 380, 118, 740, palette::outline);
}

// A number as a word on a white tag: what a grown-up reads and a small child cannot.
void numberWord(cairo_t* cr, const char* word) {
  roundedRect(cr, 8, 8, 234, 84, 30);
  fillSoft(cr, palette::white, 8, 92);
  stroke(cr, 5, palette::lilac);
  labelText(cr, word, 54, 125, 52, 200, palette::outline);
}

void answeredMark(cairo_t* cr) {
  circle(cr, 45, 45, 36);
  fillSoft(cr, palette::green, 9, 81);
  stroke(cr, 5);
  iconCheck(cr, 45, 47, 44, palette::white);
}

// Every key looks the same: no colour tells a digit from another.
void digitKey(cairo_t* cr, int digit, State s) {
  roundButton(cr, 65, 60, 54, palette::sky, s);
  candyText(cr, std::to_string(digit), 64, 65, 62 + faceShift(s), 80, palette::white, 5);
}

void closeButton(cairo_t* cr, State s) {
  roundButton(cr, 60, 56, 48, palette::rose, s);
  iconCross(cr, 60, 56 + faceShift(s), 52, stateColor(palette::white, s));
}

}  // namespace
}  // namespace content::ui

CONTENT_FAMILY(ui_grown_ups) {
  using namespace content;
  using namespace content::ui;
  addPicture(jobs, "cuadroGate.png", 880, 620, gatePanel);
  addPicture(jobs, "textGate.png", 760, 150, [](cairo_t* cr) {
    gateText(cr, "Solo para adultos", "Toca estos números en orden:");
  });
  addPicture(jobs, "textGateEN.png", 760, 150, [](cairo_t* cr) {
    gateText(cr, "For grown-ups only", "Tap these numbers in order:");
  });
  for (int i = 0; i < 10; ++i) {
    const Words& w = kNumberWords[i];
    const std::string n = std::to_string(i);
    addPicture(jobs, "gateWord" + n + ".png", 250, 100,
               [word = w.es](cairo_t* cr) { numberWord(cr, word); });
    addPicture(jobs, "gateWord" + n + "EN.png", 250, 100,
               [word = w.en](cairo_t* cr) { numberWord(cr, word); });
    addPicture(jobs, "gateKey" + n + ".png", 130, 130,
               [i](cairo_t* cr) { digitKey(cr, i, State::normal); });
    addPicture(jobs, "gateKey" + n + "_.png", 130, 130,
               [i](cairo_t* cr) { digitKey(cr, i, State::pressed); });
  }
  addPicture(jobs, "gateCheck.png", 90, 90, answeredMark);
  addPicture(jobs, "btnGateClose.png", 120, 120,
             [](cairo_t* cr) { closeButton(cr, State::normal); });
  addPicture(jobs, "btnGateClose_.png", 120, 120,
             [](cairo_t* cr) { closeButton(cr, State::pressed); });
}
