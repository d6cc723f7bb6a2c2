// ui_home.cpp: the title screen: a sunny meadow with a rainbow, pets peeking from the corners,
// butterflies, the big play button, settings with the two language buttons, and the video link.
#include <algorithm>
#include <cmath>

#include "ui_kit.hpp"

namespace content::ui {
namespace {

// Draws six half circles from the outside in, rose outermost. With the background's radius 560 and
// band 26, the strokes are centred on radii 560, 534, 508, 482, 456 and 430. The arcs end at y
// 700, below the back hill's edge (688 at its lowest), so the hills painted later cover the feet.
void rainbow(cairo_t* cr, double cx, double cy, double r, double band, double alpha) {
  const Rgba bands[] = {palette::rose, palette::orange, palette::yellow,
                        palette::lime, palette::sky,    palette::lilac};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // Angles grow clockwise on screen because y points down, so pi to 2 pi is the upper half of
    // the circle.
    cairo_arc(cr, cx, cy, r - i * band, M_PI, 2 * M_PI);
    // One unit wider than the step between radii: neighbouring bands overlap a little and no thin
    // gap shows between them.
    cairo_set_line_width(cr, band + 1);
    setColor(cr, withAlpha(bands[i], alpha));
    // Flat ends stop exactly at cy; round ones would bulge half a band below it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
  }
  // The cap style is context state, so the flat setting must not carry over into shapes drawn
  // later.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// The glow is a radial gradient from 0.3 r to 2.2 r, for r 62 from 18.6 to 136.4, and the disc
// goes on top of it. It blends over what is already there, so the sky has to be painted first.
void sunHalo(cairo_t* cr, double cx, double cy, double r) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.3, cx, cy, r * 2.2);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.75, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.75, 0);
  cairo_set_source(cr, p);
  // Paints the whole surface, not a shape. That works because a gradient continues its last stop
  // outwards, and that stop has alpha 0; any other alpha there would tint the entire picture.
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  circle(cr, cx, cy, r);
  fillSoft(cr, palette::yellow, cy - r, cy + r);
  stroke(cr, 6, withAlpha(palette::orange, 0.8));
}

// Scatters flowers from a fixed seed, so repeated runs of the same build give the same meadow.
// Needs bottom greater than top, since the size factor divides by their difference, and w of at
// least 20 for the x range.
void meadowFlowers(cairo_t* cr, double w, double top, double bottom, unsigned seed, int count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> x(10, w - 10), y(top, bottom), r(8, 15);
  const Rgba petals[] = {palette::pink, palette::white, palette::yellow, palette::lilac,
                         palette::peach};
  for (int i = 0; i < count; ++i) {
    // The three draws happen in this order for each flower; swapping them or adding one moves the
    // flowers that follow. The factor runs from 0.7 at top to 1.2 at bottom, so nearer flowers
    // look larger: a radius of 10 becomes 7 at the top and 12 at the bottom.
    double fx = x(rng), fy = y(rng), fr = r(rng) * (0.7 + 0.5 * (fy - top) / (bottom - top));
    flower(cr, fx, fy, fr, petals[i % 5], palette::yellow);
  }
}

// Paints back to front, and this order is the only depth there is: sky, sun, rainbow, clouds, the
// two hills, then the plants on the front hill.
void homeBackground(cairo_t* cr) {
  const double w = kScreenW, h = kScreenH;
  skyGradient(cr, w, h, hex(0x8fd3ff), hex(0xe4f6ff));
  sunHalo(cr, 1040, 130, 62);
  rainbow(cr, 684, 700, 560, 26, 0.45);
  cloud(cr, 220, 150, 260);
  cloud(cr, 760, 95, 200, 0.9);
  cloud(cr, 1220, 300, 230, 0.95);
  cloud(cr, 480, 330, 150, 0.8);
  hill(cr, w, h, 660, 28, 0.4, hex(0xa8e07a));
  hill(cr, w, h, 760, 22, 2.1, hex(0x7fcf62));
  // The front hill's edge stays between y 738 and 782, so flower centres from 790 down never float
  // above the grass.
  meadowFlowers(cr, w, 790, 900, 7, 26);
  for (int i = 0; i < 14; ++i)
    grassTuft(cr, 50 + i * 97, 905 - (i % 3) * 8, 34, hex(0x5fb94f));
}

// Uses the same screen coordinates as homeBackground but goes into a picture of its own, so moving
// something there may call for a matching move here.
void butterflies(cairo_t* cr) {
  struct B {
    double x, y, size, angle;
    Rgba c;
  };
  const B list[] = {{230, 430, 70, -15, palette::pink},  {1140, 420, 64, 18, palette::lilac},
                    {430, 190, 54, 10, palette::yellow}, {930, 250, 58, -20, palette::sky},
                    {300, 660, 50, 25, palette::orange}, {1070, 630, 56, -10, palette::mint},
                    {640, 180, 40, 30, palette::rose}};
  for (const B& b : list)
    butterfly(cr, b.x, b.y, b.size, b.angle, b.c);
  // A dotted flight path behind two of them.
  cairo_new_path(cr);
  cairo_move_to(cr, 120, 480);
  cairo_curve_to(cr, 160, 380, 200, 520, 220, 440);
  cairo_move_to(cr, 1260, 500);
  cairo_curve_to(cr, 1220, 400, 1180, 520, 1150, 430);
  // Two units drawn and twelve skipped, a mark every 14 units along the curves.
  double dash[] = {2, 12};
  cairo_set_dash(cr, dash, 2, 0);
  stroke(cr, 4, withAlpha(palette::white, 0.85));
  // A count of 0 turns dashing off again; without it, later strokes on this context would be
  // dotted too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Top left: a pet sitting on a cloud, waving.
void petOnCloud(cairo_t* cr) {
  // The picture hangs from the top-left corner: the cloud's round bottom stays inside it.
  pet(cr, 140, 112, 0.34, {0, 2, 4, 9, 7, 1, 3}, -6);
  // Drawn after the pet so that it hides the pet's lower part. At width 240 the lowest curve
  // reaches y 304.4 and its outline about 310, which is the picture's height, so there is no room
  // to move it down.
  cloud(cr, 150, 242, 240);
}

// Top right: a pet floating under three balloons.
void petWithBalloons(cairo_t* cr) {
  // One table feeds both loops: the strings of all three balloons first, then the balloons, so no
  // string crosses a balloon.
  const struct {
    double x, y;
    Rgba c;
  } balloons[] = {{170, 70, palette::rose}, {240, 55, palette::yellow}, {300, 95, palette::sky}};
  for (const auto& b : balloons) {
    cairo_new_path(cr);
    cairo_move_to(cr, b.x, b.y + 48);
    // The strings all end at (230, 175), where the pet is painted over the knot at the end.
    cairo_curve_to(cr, b.x - 10, b.y + 90, 230 + 10, 130, 230, 175);
    stroke(cr, 3);
  }
  for (const auto& b : balloons) {
    ellipse(cr, b.x, b.y, 38, 46);
    fillSoft(cr, b.c, b.y - 46, b.y + 46);
    stroke(cr, 5);
    gloss(cr, b.x - 12, b.y - 18, 10, 14, 0.7);
  }
  pet(cr, 220, 200, 0.3, {6, 0, 6, 1, 12, 3, 5}, 8);
}

// Bottom left: a pet sitting in the grass with flowers.
void petInGrass(cairo_t* cr) {
  // The tufts come after the pet and hide its base. A tuft reaches 0.6 of its height sideways, so
  // the last one, at x 268 with height 46, ends near 297 with its outline, inside the 300 wide
  // picture.
  pet(cr, 150, 150, 0.36, {3, 1, 0, 12, 0, 4, 2});
  // The right end faces the middle of the screen: the last tuft ends inside the picture.
  for (int i = 0; i < 6; ++i)
    grassTuft(cr, 28 + i * 48, 300, 46, hex(0x6cc457));
  flower(cr, 40, 262, 20, palette::pink, palette::yellow);
  flower(cr, 262, 270, 17, palette::lilac, palette::yellow);
}

// Bottom right, behind the flowers: a pet cheering.
void petCheering(cairo_t* cr) {
  pet(cr, 130, 150, 0.34, {9, 2, 7, 6, 12, 5, 6});
}

// Leans on the play button's top left, holding on to it; the button covers its lower right.
void petPeeking(cairo_t* cr) {
  pet(cr, 132, 104, 0.235, {11, 0, 1, 4, 9, 2, 0}, -20);
}

// Pinned to the bottom-right corner: the mound runs off the right edge, but its left end, in the
// middle of the screen, is round.
void flowerBed(cairo_t* cr) {
  // Spans x 7 to 497 in a picture 460 wide and 300 high, so the right end and the lower half are
  // cut off by the picture's edge.
  ellipse(cr, 252, 300, 245, 110);
  fillSoft(cr, hex(0x7fcf62), 190, 300);
  stroke(cr, 6, mix(hex(0x7fcf62), palette::outline, 0.55));
  const struct {
    double x, y, r;
    Rgba c;
  } fl[] = {{70, 160, 30, palette::pink},   {150, 120, 36, palette::yellow},
            {240, 100, 40, palette::rose},  {330, 130, 34, palette::lilac},
            {395, 175, 28, palette::white}, {120, 200, 26, palette::peach},
            {210, 185, 30, palette::sky},   {300, 200, 28, palette::orange}};
  // Each stem is the same curve stroked twice, 12 wide in the outline colour and then 6 wide in
  // green, which leaves a rim of 3 on both sides. Both copies of the curve must stay equal.
  for (const auto& f : fl) {
    cairo_new_path(cr);
    cairo_move_to(cr, f.x, f.y);
    cairo_curve_to(cr, f.x - 8, f.y + 40, f.x + 6, f.y + 60, f.x, 250);
    stroke(cr, 12);
    cairo_new_path(cr);
    cairo_move_to(cr, f.x, f.y);
    cairo_curve_to(cr, f.x - 8, f.y + 40, f.x + 6, f.y + 60, f.x, 250);
    stroke(cr, 6, hex(0x5fb94f));
  }
  // The grass covers the stem feet at y 250, and the blossoms drawn after it cover the stem tops.
  for (int i = 0; i < 8; ++i)
    grassTuft(cr, 46 + i * 56, 262 - (i % 2) * 6, 60, hex(0x6cc457));
  for (const auto& f : fl)
    flower(cr, f.x, f.y, f.r, f.c, palette::yellow);
}

void playButton(cairo_t* cr, State s) {
  roundButton(cr, 150, 138, 128, palette::orange, s);
  // The triangle is not centred on its own cx. At size 130 its corners lie at x 118.4 and 219.8,
  // so its centre of mass is near 152, close to the button's centre at 150. faceShift keeps it on
  // the face when that moves.
  iconPlay(cr, 160, 138 + faceShift(s), 130, stateColor(palette::white, s));
}

void settingsGear(cairo_t* cr) {
  iconGear(cr, 65, 65, 122, palette::lilac);
  // The hub of radius 26 covers the hole that iconGear leaves, whose radius is 0.15 of 122, about
  // 18.
  circle(cr, 65, 65, 26);
  fillSoft(cr, palette::purple, 39, 91);
  stroke(cr, 5);
  gloss(cr, 58, 55, 12, 7, 0.6);
}

void videosButton(cairo_t* cr, State s) {
  pillButton(cr, 10, 10, 150, 118, 34, palette::rose, s);
  // Everything lying on the face needs this same shift, gradient limits included, or it would
  // slide against the button when pressed.
  double d = faceShift(s);
  roundedRect(cr, 40, 36 + d, 90, 62, 14);
  fillSoft(cr, stateColor(palette::white, s), 36 + d, 98 + d);
  stroke(cr, 5);
  iconPlay(cr, 88, 67 + d, 36, palette::rose);
}

// Two overlapping speech bubbles: "language", without words.
void speechBubbles(cairo_t* cr, double cx, double cy) {
  const struct {
    double dx, dy;
    Rgba c;
  } bubbles[] = {{-34, -6, palette::orange}, {34, 8, palette::sky}};
  for (const auto& b : bubbles) {
    // The second bubble is painted over the first. The sign of dx picks the tail's side: the left
    // tail runs from x - 24 to its tip at x - 34 and back to x - 4, and the right one mirrors it.
    double x = cx + b.dx, y = cy + b.dy;
    roundedRect(cr, x - 50, y - 34, 100, 64, 24);
    // The tail joins the bubble's path instead of replacing it, so both get one gradient and one
    // outline pass.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + (b.dx < 0 ? -24 : 24), y + 26);
    cairo_line_to(cr, x + (b.dx < 0 ? -34 : 34), y + 48);
    cairo_line_to(cr, x + (b.dx < 0 ? -4 : 4), y + 26);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillSoft(cr, b.c, y - 34, y + 48);
    stroke(cr, 6);
    for (int i = -1; i <= 1; ++i) {
      circle(cr, x + i * 22, y - 2, 7);
      fillFlat(cr, palette::white);
      cairo_new_path(cr);
    }
  }
}

// The panel carries two rows: the language buttons across its middle, where the game centres
// them, and the music and sound switches below.
void settingsPanel(cairo_t* cr) {
  panel(cr, 16, 40, 688, 580, 60, palette::cream);
  speechBubbles(cr, 360, 92);
  // A dotted seam between the two rows.
  cairo_new_path(cr);
  cairo_move_to(cr, 90, 428);
  cairo_line_to(cr, 630, 428);
  // A mark every 23 units, which gives 24 of them along the 540 long seam.
  double dash[] = {1, 22};
  cairo_set_dash(cr, dash, 2, 0);
  stroke(cr, 9, withAlpha(palette::lilac, 0.8));
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      // Mirrored about x 360, the panel's middle: the stars sit 150, 205 and 260 away, with outer
      // radii 13, 11 and 9, the middle one 18 higher.
      star(cr, 360 + side * (150 + i * 55), 96 - (i % 2) * 18, 13 - i * 2, 5.5 - i, 5);
      fillSoft(cr, palette::yellow, 70, 110);
      stroke(cr, 4);
    }
  }
}

// Two beamed notes.
void iconMusic(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  const double hx[] = {cx - s * 0.28, cx + s * 0.24};
  const double hy[] = {cy + s * 0.3, cy + s * 0.22};
  // The whole symbol is drawn in the outline colour first, slightly fatter, then again in its own
  // colour. Finishing the parts one by one would leave outlines across the joints of heads, stems
  // and beam.
  for (int pass = 0; pass < 2; ++pass) {
    const Rgba ink = pass == 0 ? palette::outline : c;
    const double grow = pass == 0 ? s * 0.07 : 0;
    cairo_new_path(cr);
    cairo_move_to(cr, hx[0] + s * 0.13, hy[0]);
    cairo_line_to(cr, hx[0] + s * 0.13, cy - s * 0.34);
    cairo_line_to(cr, hx[1] + s * 0.13, cy - s * 0.42);
    cairo_line_to(cr, hx[1] + s * 0.13, hy[1]);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Line widths grow by twice `grow` but the head radii by once, so the rim is equal everywhere:
    // at size 86 it is about 6 units.
    stroke(cr, s * 0.09 + grow * 2, ink);
    cairo_new_path(cr);
    cairo_move_to(cr, hx[0] + s * 0.13, cy - s * 0.34);
    cairo_line_to(cr, hx[1] + s * 0.13, cy - s * 0.42);
    stroke(cr, s * 0.16 + grow * 2, ink);
    for (int i = 0; i < 2; ++i) {
      ellipse(cr, hx[i], hy[i], s * 0.16 + grow, s * 0.12 + grow);
      fillFlat(cr, ink);
    }
  }
}

// A loudspeaker with two sound waves.
void iconSpeaker(cairo_t* cr, double cx, double cy, double s, Rgba c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.44, cy - s * 0.14);
  cairo_line_to(cr, cx - s * 0.24, cy - s * 0.14);
  cairo_line_to(cr, cx + s * 0.02, cy - s * 0.38);
  cairo_line_to(cr, cx + s * 0.02, cy + s * 0.38);
  cairo_line_to(cr, cx - s * 0.24, cy + s * 0.14);
  cairo_line_to(cr, cx - s * 0.44, cy + s * 0.14);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillSoft(cr, c, cy - s * 0.38, cy + s * 0.38);
  stroke(cr, std::max(3.0, s * 0.07));
  for (int wave = 0; wave < 2; ++wave) {
    // Radii 0.2 s and 0.37 s. The outlines are 0.14 s wide, so the inner wave ends at 0.27 s and
    // the outer begins at 0.30 s, leaving a narrow gap.
    const double r = s * (0.2 + wave * 0.17);
    for (int pass = 0; pass < 2; ++pass) {
      cairo_new_path(cr);
      cairo_arc(cr, cx + s * 0.06, cy, r, -M_PI / 3.2, M_PI / 3.2);
      stroke(cr, pass == 0 ? s * 0.14 : s * 0.07, pass == 0 ? palette::outline : c);
    }
  }
}

// A switch for grown-ups: the icon on the left, a sliding knob on the right. On: bright, the
// knob to the right on a green track. Off: greyed, the icon struck through, the knob to the left.
void soundSwitch(cairo_t* cr, void (*icon)(cairo_t*, double, double, double, Rgba), Rgba base,
                 bool on) {
  const State s = on ? State::normal : State::inactive;
  pillButton(cr, 10, 10, 260, 122, 50, base, s);
  const Rgba ink = on ? palette::white : mix(palette::white, palette::grey, 0.35);
  icon(cr, 82, 71, 86, ink);
  if (!on) {
    for (int pass = 0; pass < 2; ++pass) {
      cairo_new_path(cr);
      cairo_move_to(cr, 44, 34);
      cairo_line_to(cr, 122, 108);
      stroke(cr, pass == 0 ? 18 : 9, pass == 0 ? palette::outline : palette::rose);
    }
  }
  roundedRect(cr, 150, 46, 96, 50, 25);
  fillSoft(cr, on ? palette::green : mix(palette::grey, palette::white, 0.3), 46, 96);
  stroke(cr, 5);
  // The track runs from x 150 to 246, so both positions leave the knob's centre 25 from the nearer
  // end, and its radius of 22 keeps a margin of 3.
  const double knob = on ? 221 : 175;
  circle(cr, knob, 71, 22);
  fillSoft(cr, palette::white, 49, 93);
  stroke(cr, 5);
  if (on) iconCheck(cr, knob, 72, 24, palette::green);
}

void languageButton(cairo_t* cr, const char* word, Rgba base, State s) {
  pillButton(cr, 10, 10, 240, 150, 50, base, s);
  Rgba ink = s == State::inactive ? mix(palette::white, palette::grey, 0.3) : palette::white;
  double outline = s == State::inactive ? 4 : 6;
  // The width limit of 196 leaves 22 units on either side of the 240 wide face. The words can end
  // up at different sizes, because each is fitted by itself.
  labelText(cr, word, 58, 130, 84 + faceShift(s), 196, ink, outline);
}

}  // namespace
}  // namespace content::ui

// Only queues jobs; the drawing happens when a job runs. The drawing functions use fixed
// coordinates and never see the sizes given here, so a change of size must be matched by hand in
// the function. The wrapping lambdas fix the state or colour that a plain drawing function cannot
// be given.
CONTENT_FAMILY(ui_home) {
  using namespace content;
  using namespace content::ui;
  addPicture(jobs, "fondoHome.png", kScreenW, kScreenH, homeBackground);
  addPicture(jobs, "homeMariposas.png", kScreenW, kScreenH, butterflies);
  addPicture(jobs, "homeVobi1.png", 320, 310, petOnCloud);
  addPicture(jobs, "homeVobi2.png", 340, 330, petWithBalloons);
  addPicture(jobs, "homeVobi3.png", 300, 310, petInGrass);
  addPicture(jobs, "homeVobi4.png", 260, 300, petCheering);
  addPicture(jobs, "homeVobi5.png", 220, 200, petPeeking);
  addPicture(jobs, "homeflores.png", 460, 300, flowerBed);
  addPicture(jobs, "btnPlay1.png", 300, 300, [](cairo_t* cr) { playButton(cr, State::normal); });
  addPicture(jobs, "btnPlay2.png", 300, 300, [](cairo_t* cr) { playButton(cr, State::pressed); });
  addPicture(jobs, "btnSettings.png", 130, 130, settingsGear);
  addPicture(jobs, "btnVideos.png", 170, 150, [](cairo_t* cr) { videosButton(cr, State::normal); });
  addPicture(jobs, "btnVideos_.png", 170, 150,
             [](cairo_t* cr) { videosButton(cr, State::pressed); });
  addPicture(jobs, "cuadroSettings.png", 720, 640, settingsPanel);
  addPicture(jobs, "btnMusicOn.png", 280, 150,
             [](cairo_t* cr) { soundSwitch(cr, iconMusic, palette::lilac, true); });
  addPicture(jobs, "btnMusicOff.png", 280, 150,
             [](cairo_t* cr) { soundSwitch(cr, iconMusic, palette::lilac, false); });
  addPicture(jobs, "btnSoundsOn.png", 280, 150,
             [](cairo_t* cr) { soundSwitch(cr, iconSpeaker, palette::orange, true); });
  addPicture(jobs, "btnSoundsOff.png", 280, 150,
             [](cairo_t* cr) { soundSwitch(cr, iconSpeaker, palette::orange, false); });
  // "_" marks the language that is not active: the same words, greyed.
  addPicture(jobs, "btnSpanish.png", 260, 180,
             [](cairo_t* cr) { languageButton(cr, "Español", palette::orange, State::normal); });
  addPicture(jobs, "btnSpanish_.png", 260, 180,
             [](cairo_t* cr) { languageButton(cr, "Español", palette::orange, State::inactive); });
  addPicture(jobs, "btnEnglish.png", 260, 180,
             [](cairo_t* cr) { languageButton(cr, "English", palette::blue, State::normal); });
  addPicture(jobs, "btnEnglish_.png", 260, 180,
             [](cairo_t* cr) { languageButton(cr, "English", palette::blue, State::inactive); });
}
