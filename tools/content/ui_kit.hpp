// ui_kit.hpp: drawing helpers for the scene pictures: pressable buttons, panels, candy text,
// scenery (sky, clouds, hills, flowers, butterflies), icons, and little pets for decoration.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kit.hpp"
#include "registry.hpp"

namespace content::ui {

// The design screen: backgrounds are drawn at this size and stretched by the game.
inline constexpr int kScreenW = 1368;
inline constexpr int kScreenH = 912;

// How a button picture shows its state.
enum class State { normal, pressed, inactive };

// Colour of a button face in a given state: pressed is darker, inactive is greyed and flat.
Rgba stateColor(Rgba base, State state);
// How far a pressed face sinks, in pixels.
inline constexpr double kPressDepth = 6;
// The vertical offset of a button's face (and so of its icon) in a given state.
inline double faceShift(State s) {
  return s == State::pressed ? kPressDepth : 0;
}

// A pressable round button: soft shadow, a darker rim at the bottom, a glossy face. The face's
// centre is (cx, cy + faceShift(state)); a pressed button sits lower with a smaller shadow.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgba base, State state);
// A round button whose light has no up or down: a halo all around, a face lit from its centre
// and a ring of light. The game turns some buttons over (a left arrow is the right one turned by
// 180 degrees), and a shadow below or a gloss above would then be upside down.
void turnableRoundButton(cairo_t* cr, double cx, double cy, double r, Rgba base, State state);
// The same as a rounded rectangle whose face spans (x, y, w, h) when not pressed.
void pillButton(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base,
                State state);
// A rounded panel with a soft shadow, an outline and a lighter inner border.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base);

// Text filled with a top-to-bottom gradient of `base`, a thick dark outline, a soft drop shadow
// and a highlight, centred on (cx, cy), shrunk to fit `maxWidth`. Returns the size used.
double candyText(cairo_t* cr, const std::string& utf8, double size, double cx, double cy,
                 double maxWidth, Rgba base, double outline = 0);
// Plain text with an outline, shrunk to fit `maxWidth`.
double labelText(cairo_t* cr, const std::string& utf8, double size, double cx, double cy,
                 double maxWidth, Rgba fill, double outline = 0);

// Scenery.
void skyGradient(cairo_t* cr, double w, double h, Rgba top, Rgba bottom);
void cloud(cairo_t* cr, double cx, double cy, double width, double alpha = 1.0);
// A rolling hill band whose top edge waves around `y` (canvas y down) across `w`.
void hill(cairo_t* cr, double w, double h, double y, double wave, double phase, Rgba color);
void flower(cairo_t* cr, double cx, double cy, double r, Rgba petals, Rgba middle);
void butterfly(cairo_t* cr, double cx, double cy, double size, double angleDeg, Rgba wings);
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba color);
void grassTuft(cairo_t* cr, double cx, double baseY, double h, Rgba color);
// A crescent moon: the disc of radius r at (cx, cy) with the disc of radius `bite` at
// (cx + dx, cy + dy) taken out of it.
void crescent(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double bite,
              Rgba color);
// A round podium for a pet to stand on; (cx, cy) is the middle of its top.
void podium(cairo_t* cr, double cx, double cy, double rx, Rgba top);
// A scatter of soft shapes over (w, h), seeded by `seed`: a gentle wallpaper pattern.
enum class Motif { dots, stars, hearts };
void wallpaper(cairo_t* cr, double w, double h, Motif motif, Rgba color, double spacing,
               unsigned seed);

// Icons, drawn in white (or `c`) with the outline, centred on (cx, cy), fitting a box of `s`.
void iconHouse(cairo_t* cr, double cx, double cy, double s, Rgba c);
void iconBag(cairo_t* cr, double cx, double cy, double s, Rgba c);
void iconReload(cairo_t* cr, double cx, double cy, double s, Rgba c);
void iconGear(cairo_t* cr, double cx, double cy, double s, Rgba c);
void iconPlay(cairo_t* cr, double cx, double cy, double s, Rgba c);
void iconArrowRight(cairo_t* cr, double cx, double cy, double s, Rgba c);
void iconCheck(cairo_t* cr, double cx, double cy, double s, Rgba c);
void iconCross(cairo_t* cr, double cx, double cy, double s, Rgba c);
void iconPlus(cairo_t* cr, double cx, double cy, double s, Rgba c);
// A gold coin with a star; `s` is the diameter.
void coin(cairo_t* cr, double cx, double cy, double s);

// A pet for decoration, drawn with the pet's own layer art. (cx, cy) is the canvas centre of the
// pet's 600 x 780 drawing, `scale` its size.
struct PetLook {
  int body = 13, eyesStyle = 2, eyesColor = 2, mouth = 9, arms = 4, hairStyle = -1, hairColor = 0;
};
void pet(cairo_t* cr, double cx, double cy, double scale, const PetLook& look,
         double rotationDeg = 0);

// Declares a picture job drawn on a fresh canvas of the given size.
void addPicture(std::vector<Job>& jobs, const std::string& file, int w, int h,
                std::function<void(cairo_t*)> draw);
// Declares a measuring picture: a transparent picture whose width or height is a distance.
void addMeasure(std::vector<Job>& jobs, const std::string& file, int w, int h);

// The two languages of text pictures.
struct Words {
  const char* es;
  const char* en;
};

}  // namespace content::ui
