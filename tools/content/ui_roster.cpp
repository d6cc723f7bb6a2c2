// ui_roster.cpp: the pet roster: a cosy nursery, the pet cards and capsules, the care-mode
// buttons, the need signs that animate over a card, the hint and the runaway message.
#include <cmath>

#include "ui_kit.hpp"

namespace content::ui {
namespace {

// The card: its size drives the whole roster layout (the mini pet canvas is 200 x 260, so a
// 300 x 390 card shows it at 1.5 times).
constexpr int kCardW = 300, kCardH = 390;
// The need signs and the pet share the mini canvas.
constexpr int kMiniW = 200, kMiniH = 260;

// Paints from back to front, as later shapes cover earlier ones: sky, two wallpaper layers,
// bunting, then the floor from y = 700 down and the rug on top of it.
void nursery(cairo_t* cr) {
  const double w = kScreenW, h = kScreenH;
  skyGradient(cr, w, h, hex(0xffe9d6), hex(0xfff6ea));
  wallpaper(cr, w, 700, Motif::stars, withAlpha(palette::white, 0.7), 110, 21);
  wallpaper(cr, w, 700, Motif::dots, withAlpha(palette::peach, 0.35), 70, 22);
  // Bunting across the top.
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 40);
  cairo_curve_to(cr, 400, 130, 968, 130, w + 10, 40);
  stroke(cr, 5);
  const Rgba flags[] = {palette::rose, palette::yellow, palette::sky, palette::lime,
                        palette::lilac};
  for (int i = 0; i < 14; ++i) {
    // The half step centres each flag in its own fourteenth of the width, so no flag sits on the
    // very end: t runs from 1/28 to 27/28.
    double t = (i + 0.5) / 14;
    double x = -10 + (w + 20) * t;
    // A parabola that is 0 at both ends and 88 at the middle: the first flag hangs at about 52,
    // and t = 0.5 would give 128.
    double y = 40 + 4 * t * (1 - t) * 88;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 30, y);
    cairo_line_to(cr, x + 30, y);
    cairo_line_to(cr, x, y + 58);
    cairo_close_path(cr);
    fillSoft(cr, flags[i % 5], y, y + 58);
    stroke(cr, 4);
  }
  // Wooden floor and a round rug.
  cairo_rectangle(cr, 0, 700, w, h - 700);
  fillSoft(cr, hex(0xe7b98a), 700, h);
  // fillSoft leaves its path in place, which is how a stroke right after it can outline the same
  // shape. Here the floor rectangle must be dropped first, or the plank stroke would outline it
  // too.
  cairo_new_path(cr);
  for (int i = 0; i <= 10; ++i) {
    // Every plank line goes into one path and is stroked once. Odd lines start 40 further right,
    // and each ends 60 to the left of its start, so the gaps alternate between wide and narrow.
    cairo_move_to(cr, i * w / 10 + ((i % 2) ? 40 : 0), 700);
    cairo_line_to(cr, i * w / 10 + ((i % 2) ? 40 : 0) - 60, h);
  }
  stroke(cr, 3, withAlpha(darker(hex(0xe7b98a), 0.25), 0.8));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 700);
  cairo_line_to(cr, w, 700);
  stroke(cr, 6);
  ellipse(cr, w / 2, 820, 560, 70);
  fillSoft(cr, palette::mint, 750, 890);
  stroke(cr, 5);
  ellipse(cr, w / 2, 820, 470, 52);
  stroke(cr, 6, withAlpha(palette::white, 0.7));
}

// A mode button: a round button with a little picture of the room it opens.
void tubIcon(cairo_t* cr, double cx, double cy) {
  // The bubbles come before the tub so that its rim covers their feet: the low ones reach down to
  // cy - 4, while the rim lies at cy - 6.
  for (int i = 0; i < 4; ++i) {
    circle(cr, cx - 26 + i * 17, cy - 16 - (i % 2) * 10, 12);
    fillFlat(cr, palette::white);
    stroke(cr, 3.5);
    gloss(cr, cx - 29 + i * 17, cy - 20 - (i % 2) * 10, 4, 3, 0.9);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 46, cy - 6);
  cairo_line_to(cr, cx + 46, cy - 6);
  cairo_curve_to(cr, cx + 44, cy + 24, cx + 30, cy + 32, cx, cy + 32);
  cairo_curve_to(cr, cx - 30, cy + 32, cx - 44, cy + 24, cx - 46, cy - 6);
  cairo_close_path(cr);
  fillSoft(cr, palette::white, cy - 6, cy + 32);
  stroke(cr, 5);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 28, cy + 30);
    cairo_line_to(cr, cx + side * 34, cy + 42);
    stroke(cr, 7);
  }
}

// Draws around (cx, cy), from cy - 50 to cy + 46, with teat, collar and body each overlapping or
// touching the part before. The mode button uses it at full size and miniBottle at half size, so a
// change here shows in both.
void bottleIcon(cairo_t* cr, double cx, double cy) {
  roundedRect(cr, cx - 9, cy - 50, 18, 22, 8);
  fillSoft(cr, palette::peach, cy - 50, cy - 28);
  stroke(cr, 4.5);
  roundedRect(cr, cx - 22, cy - 32, 44, 12, 4);
  fillSoft(cr, palette::sky, cy - 32, cy - 20);
  stroke(cr, 4.5);
  roundedRect(cr, cx - 20, cy - 20, 40, 66, 14);
  fillSoft(cr, palette::white, cy - 20, cy + 46);
  stroke(cr, 4.5);
  roundedRect(cr, cx - 16, cy + 6, 32, 36, 10);
  fillFlat(cr, hex(0xfff3d6));
  // Drops the filled shape's path, so that the stroke below draws just the three measuring marks
  // and no outline around the milk.
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, cx + 4, cy - 8 + i * 12);
    cairo_line_to(cr, cx + 14, cy - 8 + i * 12);
  }
  stroke(cr, 3);
}

// The plaster is built lying flat around the origin, and the rotation of -45 degrees then lifts
// its right end. Pad and dots are placed in that turned frame, so they need no trigonometry of
// their own.
void plasterIcon(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -M_PI / 4);
  roundedRect(cr, -48, -17, 96, 34, 17);
  fillSoft(cr, palette::peach, -17, 17);
  stroke(cr, 4.5);
  roundedRect(cr, -16, -13, 32, 26, 6);
  fillFlat(cr, hex(0xffe4d0));
  stroke(cr, 3);
  for (int i = -1; i <= 1; i += 2) {
    for (int j = -1; j <= 1; j += 2) {
      circle(cr, i * 7, j * 5, 2.2);
      fillFlat(cr, darker(palette::peach, 0.3));
      cairo_new_path(cr);
    }
  }
  // Back to the untilted frame before the heart, which therefore stands upright and is placed from
  // cx and cy again.
  cairo_restore(cr);
  // A little red heart with a cross: "feel better".
  heart(cr, cx + 26, cy - 28, 30);
  fillSoft(cr, palette::rose, cy - 44, cy - 14);
  stroke(cr, 4);
}

// The icon is a plain function that draws around the centre it is given, so a new mode needs just
// another function with this signature. It is drawn after the button to lie on its face, and takes
// its vertical offset from the same state.
void modeButton(cairo_t* cr, Rgba base, State s, void (*icon)(cairo_t*, double, double)) {
  roundButton(cr, 75, 68, 62, base, s);
  icon(cr, 75, 68 + faceShift(s));
}

// A capsule to hatch: a glossy two-part egg with a star band, on a little cushion.
void capsule(cairo_t* cr, double cx, double cy, Rgba shell) {
  // The cushion spans cy + 88 to cy + 132 and is drawn first, so the egg, whose bottom is at cy +
  // 118, covers part of it and seems to sink in.
  ellipse(cr, cx, cy + 110, 100, 22);
  fillSoft(cr, palette::lilac, cy + 88, cy + 132);
  stroke(cr, 5);
  // Kept as a lambda because the outline is needed twice: cairo_clip uses up the path, so it has
  // to be built again for the final stroke.
  auto eggPath = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - 130);
    cairo_curve_to(cr, cx + 75, cy - 130, cx + 98, cy - 10, cx + 92, cy + 40);
    cairo_curve_to(cr, cx + 86, cy + 100, cx + 45, cy + 118, cx, cy + 118);
    cairo_curve_to(cr, cx - 45, cy + 118, cx - 86, cy + 100, cx - 92, cy + 40);
    cairo_curve_to(cr, cx - 98, cy - 10, cx - 75, cy - 130, cx, cy - 130);
    cairo_close_path(cr);
  };
  // The lower shell in colour, the upper dome clear and shiny.
  cairo_save(cr);
  eggPath();
  // From here to the restore, painting is confined to the egg, so the two halves can be simple
  // rectangles that meet at cy.
  cairo_clip(cr);
  cairo_rectangle(cr, cx - 110, cy, 220, 130);
  fillSoft(cr, shell, cy, cy + 118);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 110, cy - 140, 220, 140);
  fillSoft(cr, mix(palette::sky, palette::white, 0.6), cy - 130, cy);
  cairo_new_path(cr);
  // A mystery shadow of the pet inside.
  ellipse(cr, cx, cy - 30, 52, 44);
  fillFlat(cr, withAlpha(darker(shell, 0.2), 0.35));
  cairo_new_path(cr);
  cairo_restore(cr);
  // Stroked after the restore has lifted the clip. A stroke is centred on its path, so inside the
  // clip the outer half of the line would be cut away.
  eggPath();
  stroke(cr, 7);
  // The band runs from cy - 12 to cy + 14 and hides the seam between the two shells at cy.
  roundedRect(cr, cx - 96, cy - 12, 192, 26, 13);
  fillSoft(cr, lighter(shell, 0.4), cy - 12, cy + 14);
  stroke(cr, 5);
  for (int i = -2; i <= 2; ++i) {
    star(cr, cx + i * 36, cy + 1, 9, 4, 5);
    fillFlat(cr, palette::yellow);
    stroke(cr, 2.5);
  }
  gloss(cr, cx - 36, cy - 82, 26, 40, 0.8);
  sparkle(cr, cx + 52, cy - 92, 14, palette::white);
}

// The card behind a pet or a capsule.
void cardBack(cairo_t* cr, Rgba tint, State s) {
  // A pressed card sits 5 lower. Each shape below adds d, the shadow included, and its lowest edge
  // moves from 382 to 387, still inside the 390 high picture.
  double d = s == State::pressed ? 5 : 0;
  Rgba c = stateColor(tint, s);
  roundedRect(cr, 14, 22 + d, kCardW - 28, kCardH - 30, 42);
  setColor(cr, withAlpha(palette::shadow, s == State::pressed ? 0.18 : 0.3));
  cairo_fill(cr);
  roundedRect(cr, 10, 8 + d, kCardW - 20, kCardH - 24, 42);
  fillSoft(cr, c, 8 + d, kCardH - 16 + d);
  stroke(cr, 7);
  // A soft spotlight in the middle of the card.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(kCardW / 2.0, 170 + d, 20, kCardW / 2.0, 170 + d, 170);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  // The glow has a radius of 170 but the card is only 150 wide to each side, so light is left at
  // the sides. This inset shape keeps it within the border.
  roundedRect(cr, 16, 14 + d, kCardW - 32, kCardH - 36, 36);
  cairo_fill(cr);
  // The context holds its own reference to the pattern since cairo_set_source, so this gives up
  // ours and nothing leaks.
  cairo_pattern_destroy(p);
  roundedRect(cr, 22, 20 + d, kCardW - 44, kCardH - 48, 32);
  stroke(cr, 4, withAlpha(palette::white, 0.7));
  // The right star's 260 is kCardW - 40 written out, so it has to be changed by hand if the card
  // width changes.
  for (auto [x, y] : {std::pair{40.0, 44.0}, {260.0, 44.0}}) {
    star(cr, x, y + d, 12, 5, 5);
    fillFlat(cr, palette::yellow);
    stroke(cr, 3);
  }
}

// colour indexes shells directly with no check, so it must be 0 to 2; the registration loop below
// keeps to that. The offset of 5 repeats the one in cardBack, so capsule and card move together
// when pressed.
void capsuleCard(cairo_t* cr, int colour, State s) {
  const Rgba shells[] = {palette::pink, palette::sky, palette::lime};
  cardBack(cr, palette::cream, s);
  capsule(cr, kCardW / 2.0, 185 + (s == State::pressed ? 5 : 0), shells[colour]);
}

// The card of an existing pet: the mini pet stands on the cushion in front of it.
void petCard(cairo_t* cr, State s) {
  cardBack(cr, mix(palette::sky, palette::white, 0.55), s);
  double d = s == State::pressed ? 5 : 0;
  // The cushion and its paler top add the same d as cardBack, so they stay in place on the card
  // when it is pressed.
  ellipse(cr, kCardW / 2.0, 326 + d, 112, 26);
  fillSoft(cr, palette::lilac, 300 + d, 352 + d);
  stroke(cr, 5);
  ellipse(cr, kCardW / 2.0, 320 + d, 90, 14);
  fillFlat(cr, withAlpha(palette::white, 0.35));
  cairo_new_path(cr);
}

// Does not use cardBack: a see-through face with a dashed edge and no shadow sets this empty slot
// apart from the filled cards.
void addCard(cairo_t* cr, State s) {
  double d = s == State::pressed ? 5 : 0;
  roundedRect(cr, 14, 10 + d, kCardW - 28, kCardH - 26, 42);
  fillFlat(cr, withAlpha(palette::white, s == State::pressed ? 0.5 : 0.35));
  double dash[] = {18, 14};
  cairo_set_dash(cr, dash, 2, 0);
  stroke(cr, 7, withAlpha(palette::outline, 0.75));
  // The dash pattern belongs to the context and would stay on. Clearing it keeps the outlines of
  // the button and the plus sign solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  roundButton(cr, kCardW / 2.0, 180, 78, palette::lime, s);
  iconPlus(cr, kCardW / 2.0, 180 + faceShift(s), 90, palette::white);
}

// Heights follow from h: for the hint's 130, y0 is 23.4 and y1 is 111.8. The tails are drawn first
// and 18 lower, so the body covers their inner ends.
void ribbonBanner(cairo_t* cr, double w, double h, Rgba base) {
  double y0 = h * 0.18, y1 = h * 0.86;
  // Tails behind the ends.
  for (int side : {-1, 1}) {
    // For the left side x is 8 and x - side * 70 is 78, which lies under the body that starts at
    // 50. The right side mirrors this, and the 26 cuts the notch.
    double x = side < 0 ? 8 : w - 8;
    cairo_new_path(cr);
    cairo_move_to(cr, x - side * 70, y0 + 18);
    cairo_line_to(cr, x, y0 + 18);
    cairo_line_to(cr, x - side * 26, (y0 + y1) / 2 + 18);
    cairo_line_to(cr, x, y1 + 18);
    cairo_line_to(cr, x - side * 70, y1 + 18);
    cairo_close_path(cr);
    fillSoft(cr, darker(base, 0.2), y0, y1 + 18);
    stroke(cr, 6);
  }
  roundedRect(cr, 50, y0, w - 100, y1 - y0, (y1 - y0) / 2.2);
  fillSoft(cr, base, y0, y1);
  stroke(cr, 7);
  roundedRect(cr, 62, y0 + 10, w - 124, y1 - y0 - 20, (y1 - y0) / 2.8);
  stroke(cr, 3, withAlpha(palette::white, 0.6));
}

// The sizes must match the 680 x 130 given at registration. The words are placed at (340, 68), the
// middle of the ribbon body.
void hint(cairo_t* cr, const char* words) {
  ribbonBanner(cr, 680, 130, palette::rose);
  candyText(cr, words, 60, 340, 68, 500, palette::yellow);
}

// The runaway message: a badge for the count at the top (the game puts the digits there), the
// words, and room below the middle for the running pet.
void runawayMessage(cairo_t* cr, const char* words) {
  panel(cr, 12, 40, 636, 390, 56, palette::cream);
  // The badge spans y 10 to 118 and so straddles the panel's top edge at 40. It is left empty; the
  // digit pictures are 90 high and fit its height of 108.
  roundedRect(cr, 200, 10, 260, 108, 54);
  fillSoft(cr, palette::rose, 10, 118);
  stroke(cr, 7);
  roundedRect(cr, 212, 22, 236, 84, 42);
  stroke(cr, 3, withAlpha(palette::white, 0.6));
  candyText(cr, words, 50, 330, 170, 560, palette::orange);
  // The running pet's track: a soft path of footprints.
  for (int i = 0; i < 6; ++i) {
    // Odd prints are lifted by 10, which gives the left and right steps of a walk, from x = 110 to
    // 550.
    ellipse(cr, 110 + i * 88, 392 - (i % 2) * 10, 16, 9);
    fillFlat(cr, withAlpha(palette::brown, 0.25));
    cairo_new_path(cr);
  }
}

// n must be a single digit from 0 to 9, as it is added to the character '0'; the second element
// ends the string.
void digit(cairo_t* cr, int n) {
  char s[2] = {static_cast<char>('0' + n), 0};
  candyText(cr, s, 84, 35, 46, 64, palette::white, 7);
}

// A running pet: it bobs, swings its arms and kicks up dust; four frames that loop.
void runningPet(cairo_t* cr, int frame) {
  // y grows downwards, so -7 lifts the pet on odd frames.
  double bob = (frame % 2) ? -7 : 0;
  for (int i = 0; i < 3; ++i) {
    // Each puff has a phase (frame + i) % 4. As it goes from 0 to 3 the puff drifts 24 to the
    // left, grows from radius 9 to 18 and fades from 0.9 to 0.36. Frame 4 would equal frame 0, so
    // the loop closes.
    double x = 36 - ((frame + i) % 4) * 8, y = 142 - i * 7;
    double r = 9 + ((frame + i) % 4) * 3;
    circle(cr, x + i * 6, y, r);
    fillFlat(cr, withAlpha(palette::white, 0.9 - ((frame + i) % 4) * 0.18));
    stroke(cr, 2.5, withAlpha(palette::outline, 0.4));
  }
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    double y = 60 + i * 24 + bob;
    cairo_move_to(cr, 16 + (frame % 2) * 4, y);
    cairo_line_to(cr, 44 + (frame % 2) * 4, y);
  }
  stroke(cr, 5, withAlpha(palette::outline, 0.5));
  // Drawn last, over the dust and speed lines. The fifth value in the braces switches between 5
  // and 6 on the same odd and even frames as the bob.
  pet(cr, 116, 84 + bob, 0.19, {4, 2, 3, 0, frame % 2 ? 6 : 5, 1, 6}, 10);
}

// A fly at (x, y) with wings up or down.
void fly(cairo_t* cr, double x, double y, bool wingsUp) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1.7, 1.7);
  // The origin now lies on the fly, so the position is zeroed; otherwise it would be added a
  // second time, and enlarged by 1.7.
  x = 0, y = 0;
  for (int side : {-1, 1}) {
    ellipse(cr, x + side * 5, y - (wingsUp ? 8 : 2), 5, wingsUp ? 7 : 4);
    // A pale blue tint: white wings vanish over the light cards behind them.
    fillFlat(cr, withAlpha(lighter(palette::sky, 0.45), 0.9));
    stroke(cr, 1.5);
  }
  ellipse(cr, x, y, 6, 5);
  fillFlat(cr, palette::outline);
  cairo_new_path(cr);
  circle(cr, x - 2, y - 2, 1.5);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  cairo_restore(cr);
}

// Flies circling over the pet's head (the head top is near the top of the mini canvas).
void flies(cairo_t* cr, int frame) {
  const int count = 3;
  for (int i = 0; i < count; ++i) {
    // Each frame is an eighth of a turn and the flies are a third of a turn apart, so frame 8
    // would match frame 0.
    double a = (frame / 8.0 + i / double(count)) * 2 * M_PI;
    // An ellipse with a small ripple. In frame 0 the first fly has a = 0 and sits at (174, 56).
    // The ripple goes through whole cycles per turn, so it does not break the loop.
    double x = 100 + 74 * std::cos(a), y = 56 + 20 * std::sin(a) + 5 * std::sin(3 * a);
    // A dotted trail behind each fly.
    for (int k = 1; k <= 3; ++k) {
      // The dots use the fly's own formula at earlier angles, so they lie on the path just flown.
      // Change both formulas together.
      double b = a - k * 0.25;
      circle(cr, 100 + 74 * std::cos(b), 56 + 20 * std::sin(b) + 5 * std::sin(3 * b), 1.6);
      fillFlat(cr, withAlpha(palette::outline, 0.5 - k * 0.12));
      cairo_new_path(cr);
    }
    fly(cr, x, y, (frame + i) % 2 == 0);
  }
}

// A thought cloud at the card's top right with something in it; it bobs gently.
void thoughtCloud(cairo_t* cr, int frame, void (*inside)(cairo_t*, double, double, double)) {
  // The sine has a period of 8 frames, matching the eight pictures registered. The pulse runs one
  // radian ahead, so size and height do not peak together.
  double bob = 3 * std::sin(frame * M_PI / 4);
  double pulse = 1 + 0.04 * std::sin(frame * M_PI / 4 + 1);
  // The small bubbles move by 0.5 and 0.7 of the bob, so the motion grows towards the cloud.
  circle(cr, 112, 96 + bob * 0.5, 6);
  fillFlat(cr, palette::white);
  stroke(cr, 2.5);
  circle(cr, 124, 80 + bob * 0.7, 9);
  fillFlat(cr, palette::white);
  stroke(cr, 2.5);
  cairo_save(cr);
  cairo_translate(cr, 148, 46 + bob);
  cairo_scale(cr, pulse, pulse);
  cloud(cr, 0, 6, 88);
  // Called inside the moved and scaled frame, so the content uses (0, 0) as its centre and bobs
  // and pulses with the cloud.
  inside(cr, 0, 0, frame);
  cairo_restore(cr);
}

void miniBottle(cairo_t* cr, double cx, double cy, double frame) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Rotation comes after the translation, so the bottle rocks about its own centre, by at most
  // 0.15 radians each way.
  cairo_rotate(cr, 0.15 * std::sin(frame * M_PI / 4));
  cairo_scale(cr, 0.5, 0.5);
  bottleIcon(cr, 0, 0);
  cairo_restore(cr);
}

void miniMedicine(cairo_t* cr, double cx, double cy, double frame) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, 0.12 * std::sin(frame * M_PI / 4));
  // A thermometer with a red bulb, and a little sweat drop.
  roundedRect(cr, -5, -20, 10, 34, 5);
  fillFlat(cr, palette::white);
  stroke(cr, 2.5);
  circle(cr, 0, 16, 7);
  fillSoft(cr, palette::rose, 9, 23);
  stroke(cr, 2.5);
  // The red column reaches y = 14 and the bulb starts at 9, so the two overlap and read as one
  // liquid.
  roundedRect(cr, -2, -6, 4, 20, 2);
  fillFlat(cr, palette::rose);
  cairo_new_path(cr);
  // Ends the tilt, so the sweat drop stays upright beside the rocking thermometer and needs cx and
  // cy again.
  cairo_restore(cr);
  cairo_new_path(cr);
  // Moves through 0, 2, 0, -2, a cycle of 4 frames, so the drop bobs twice in the eight-frame
  // loop.
  double d = 2 * std::sin(frame * M_PI / 2);
  cairo_move_to(cr, cx + 17, cy - 12 + d);
  cairo_curve_to(cr, cx + 21, cy - 5 + d, cx + 23, cy - 2 + d, cx + 17, cy + 1 + d);
  cairo_curve_to(cr, cx + 11, cy - 2 + d, cx + 13, cy - 5 + d, cx + 17, cy - 12 + d);
  fillFlat(cr, palette::sky);
  stroke(cr, 2);
}

}  // namespace
}  // namespace content::ui

// Each entry pairs a file name and size with a drawing function; the size must agree with the
// coordinates that function uses. A trailing underscore marks the pressed picture of a pair, and
// _EN the English text beside the Spanish one.
CONTENT_FAMILY(ui_roster) {
  using namespace content;
  using namespace content::ui;
  addPicture(jobs, "FondoSelectVobie.png", kScreenW, kScreenH, nursery);
  struct Mode {
    const char* name;
    Rgba base;
    void (*icon)(cairo_t*, double, double);
  };
  // The lambdas capture m by value, so each keeps its own colour and icon and does not refer to
  // the loop variable.
  for (const Mode& m : {Mode{"btnTinaSelect", palette::sky, tubIcon},
                        Mode{"btnFoodSelect", palette::yellow, bottleIcon},
                        Mode{"btnSickSelect", palette::mint, plasterIcon}}) {
    addPicture(jobs, std::string(m.name) + ".png", 150, 150,
               [m](cairo_t* cr) { modeButton(cr, m.base, State::normal, m.icon); });
    addPicture(jobs, std::string(m.name) + "_.png", 150, 150,
               [m](cairo_t* cr) { modeButton(cr, m.base, State::pressed, m.icon); });
  }
  for (int i = 0; i < 3; ++i) {
    addPicture(jobs, "VobieSelect" + std::to_string(i) + ".png", kCardW, kCardH,
               [i](cairo_t* cr) { capsuleCard(cr, i, State::normal); });
    addPicture(jobs, "VobieSelect" + std::to_string(i) + "_.png", kCardW, kCardH,
               [i](cairo_t* cr) { capsuleCard(cr, i, State::pressed); });
  }
  addPicture(jobs, "VobieSelected.png", kCardW, kCardH,
             [](cairo_t* cr) { petCard(cr, State::normal); });
  addPicture(jobs, "VobieSelected_.png", kCardW, kCardH,
             [](cairo_t* cr) { petCard(cr, State::pressed); });
  addPicture(jobs, "addVobie.png", kCardW, kCardH, [](cairo_t* cr) { addCard(cr, State::normal); });
  addPicture(jobs, "addVobie_.png", kCardW, kCardH,
             [](cairo_t* cr) { addCard(cr, State::pressed); });
  addPicture(jobs, "MensajeSelect.png", 680, 130, [](cairo_t* cr) { hint(cr, "¡Elige un Vobi!"); });
  addPicture(jobs, "MensajeSelect_EN.png", 680, 130,
             [](cairo_t* cr) { hint(cr, "Choose a Vobi!"); });
  addPicture(jobs, "MsgPochinitos1.png", 660, 440,
             [](cairo_t* cr) { runawayMessage(cr, "¡Vobi se escapó!"); });
  addPicture(jobs, "MsgPochinitos1_EN.png", 660, 440,
             [](cairo_t* cr) { runawayMessage(cr, "Vobi ran away!"); });
  // The digit in the name selects the wording: 1 is the singular message, 0 the plural.
  addPicture(jobs, "MsgPochinitos0.png", 660, 440,
             [](cairo_t* cr) { runawayMessage(cr, "¡Vobis se escaparon!"); });
  addPicture(jobs, "MsgPochinitos0_EN.png", 660, 440,
             [](cairo_t* cr) { runawayMessage(cr, "Vobis ran away!"); });
  for (int n = 0; n < 10; ++n) {
    addPicture(jobs, "number" + std::to_string(n) + ".png", 70, 90,
               [n](cairo_t* cr) { digit(cr, n); });
  }
  // Four frames, as runningPet counts its puffs modulo 4; another count would make the loop jump.
  for (int f = 0; f < 4; ++f) {
    addPicture(jobs, "VobiRun" + std::to_string(f) + ".png", 200, 160,
               [f](cairo_t* cr) { runningPet(cr, f); });
  }
  // Eight frames, tied to the division by 8 in flies and the quarter-pi steps of the cloud and its
  // contents.
  for (int f = 0; f < 8; ++f) {
    std::string n = std::to_string(f);
    addPicture(jobs, "mosca" + n + ".png", kMiniW, kMiniH, [f](cairo_t* cr) { flies(cr, f); });
    addPicture(jobs, "selectVobiNubeFood" + n + ".png", kMiniW, kMiniH,
               [f](cairo_t* cr) { thoughtCloud(cr, f, miniBottle); });
    addPicture(jobs, "selectVobiNubeSick" + n + ".png", kMiniW, kMiniH,
               [f](cairo_t* cr) { thoughtCloud(cr, f, miniMedicine); });
  }
}
