// ui_memory.cpp: the memory card game: its starry level menu and play table, the level buttons,
// the clock and its digits, the countdown, the question marks, the cards and the end messages,
// and the measuring pictures that lay out the mascot, the clock and the three card grids.
#include <cmath>

#include "ui_kit.hpp"

namespace content::ui {
namespace {

// Registers the pictures of a memory card game as jobs and holds the cairo code that paints them.
// The family block at the end pairs each file name and canvas size with a drawing function, so the
// fixed coordinates inside a function hold only for the size registered with it. What varies
// between related pictures, such as language, pressed state, digit, frame or card face, arrives as
// an argument captured by the job. Steps share one cairo context: later shapes cover earlier ones,
// and the fill helpers leave the path in place for a stroke to follow. Measures carry layout
// distances as picture sizes instead of art.
constexpr int kCardW = 170, kCardH = 230;

void starryMenu(cairo_t* cr) {
  const double w = kScreenW, h = kScreenH;
  skyGradient(cr, w, h, hex(0x5b4aa8), hex(0xb98ad9));
  // The fixed seed gives the same star field on each run, so rebuilding does not shuffle the sky.
  std::mt19937 rng(61);
  std::uniform_real_distribution<double> x(0, w), y(0, h), r(3, 9);
  for (int i = 0; i < 70; ++i) {
    // The three draws go into variables first because C++ does not fix the order in which function
    // arguments are evaluated; as arguments they could swap values between compilers.
    double sx = x(rng), sy = y(rng), sr = r(rng);
    sparkle(cr, sx, sy, sr * 1.6, withAlpha(palette::white, 0.85));
  }
  // The disc cut out is centred at (1220, 140), 50 pixels up and to the right of the moon's
  // centre. That leaves a crescent on the lower left, at most 90 + 50 - 80 = 60 pixels thick.
  crescent(cr, 1180, 170, 90, 40, -30, 80, palette::yellow);
  cloud(cr, 200, 780, 320, 0.35);
  cloud(cr, 1100, 820, 380, 0.35);
}

// The play room behind the mascot and the cards. The grids differ per level and the picture is
// stretched to the window, so nothing here frames the cards: a soft sky, a floor and confetti.
void playRoom(cairo_t* cr) {
  const double w = kScreenW, h = kScreenH;
  skyGradient(cr, w, h, hex(0xbdf0e0), hex(0xe9fbf4));
  wallpaper(cr, w, h, Motif::stars, withAlpha(palette::white, 0.6), 130, 62);
  std::mt19937 rng(63);
  // Half a turn is enough for the angle, since a rectangle looks the same after 180 degrees.
  // Confetti centres stop at 760, and a piece reaches about 11 pixels from its centre, so none
  // touches the floor line at 800.
  std::uniform_real_distribution<double> x(0, w), y(0, 760), t(0, M_PI);
  const Rgba colors[] = {palette::pink, palette::yellow, palette::sky, palette::lilac};
  for (int i = 0; i < 28; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x(rng), y(rng));
    cairo_rotate(cr, t(rng));
    roundedRect(cr, -10, -5, 20, 10, 4);
    fillFlat(cr, withAlpha(colors[i % 4], 0.55));
    // The path is not part of the state that cairo_restore puts back, so it is dropped by hand
    // before the next piece.
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  // The floor comes after the wallpaper, which covers the full height, and so hides the stars
  // below 800.
  cairo_rectangle(cr, 0, 800, w, h - 800);
  fillSoft(cr, hex(0x9ad9b0), 800, h);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 800);
  cairo_line_to(cr, w, 800);
  stroke(cr, 6);
  for (int i = 0; i < 12; ++i)
    grassTuft(cr, 50 + i * 118, 806, 30, hex(0x7cc98f));
}

// Draws one level button for a 420 x 130 canvas. The face spans 10 to 120 down the canvas, and the
// spare pixels below leave room for the pressed face to sink by 6.
void levelButton(cairo_t* cr, const char* words, Rgba base, int stars, State s) {
  pillButton(cr, 10, 10, 400, 110, 50, base, s);
  // pillButton shifts its own face, but the words and stars are placed here, so both must add the
  // same offset or they would float when the button is pressed.
  double d = faceShift(s);
  labelText(cr, words, 56, 258, 64 + d, 210, palette::white, 6);
  // One, two or three stars at the left show how hard the level is, kept clear of the pill's
  // rounded end however many there are.
  for (int i = 0; i < stars; ++i) {
    // Centres the row on x = 92 with a step of 31: one star sits at 92, two at 76.5 and 107.5,
    // three at 61, 92 and 123 with the middle one raised by 10. Dividing by 2.0 matters, as
    // integer division would push a pair off centre. The rightmost star ends at 140, short of the
    // words, which start no further left than 258 - 105 = 153.
    double x = 92 + (i - (stars - 1) / 2.0) * 31, y = 64 + d + (i == 1 && stars == 3 ? -10 : 0);
    star(cr, x, y, 17, 8, 5);
    fillSoft(cr, palette::yellow, y - 17, y + 17);
    stroke(cr, 3.5);
  }
}

// Stacks shadow, orange case and dark window. The shadow is the case's own rectangle moved down by
// 6, so it shows only as a rim below; changing the size of one means changing the other.
void clockPanel(cairo_t* cr) {
  roundedRect(cr, 6, 10, 288, 96, 30);
  setColor(cr, withAlpha(palette::shadow, 0.3));
  cairo_fill(cr);
  roundedRect(cr, 6, 4, 288, 96, 30);
  fillSoft(cr, palette::orange, 4, 100);
  stroke(cr, 6);
  roundedRect(cr, 22, 14, 256, 78, 20);
  fillSoft(cr, hex(0x3b2f6b), 14, 92);
  stroke(cr, 4);
  // The colon between minutes and seconds; the digits are the game's.
  for (double y : {40.0, 66.0}) {
    // The dots at 40 and 66 lie evenly about 53, the middle of the dark window that runs from 14
    // to 92.
    circle(cr, 150, y, 5);
    fillFlat(cr, palette::yellow);
    cairo_new_path(cr);
  }
}

void clockDigit(cairo_t* cr, int n) {
  // Builds a one-character string, so n must be 0 to 9; the second element is the terminator.
  char s[2] = {static_cast<char>('0' + n), 0};
  candyText(cr, s, 64, 25, 41, 46, palette::yellow, 4);
}

// Takes n from 1 to 3, since it indexes the colours with n - 1. Counting down therefore goes rose,
// orange, green, and the numeral takes the colour of the star behind it.
void countdown(cairo_t* cr, int n) {
  const Rgba colors[] = {palette::green, palette::orange, palette::rose};
  star(cr, 130, 150, 128, 96, 12);
  fillSoft(cr, colors[n - 1], 20, 280);
  stroke(cr, 8);
  // The white disc has radius 84, inside the star's inner radius of 96, so a coloured band stays
  // visible even at the notches between the points.
  circle(cr, 130, 150, 84);
  fillSoft(cr, palette::white, 66, 234);
  stroke(cr, 6);
  char s[2] = {static_cast<char>('0' + n), 0};
  candyText(cr, s, 150, 130, 152, 140, colors[n - 1], 9);
}

// Question marks bobbing above the pet; frames 2, 1, 0 play in a loop.
void questionMarks(cairo_t* cr, int frame) {
  const struct {
    double x, y, size, angle;
    Rgba c;
  } marks[] = {{46, 96, 62, -18, palette::sky},
               {86, 64, 84, 6, palette::yellow},
               {126, 98, 56, 20, palette::pink}};
  for (int i = 0; i < 3; ++i) {
    const auto& m = marks[i];
    // Each mark is a third of a cycle away from its neighbour. In frame 0 the offsets are 0, about
    // +6 and about -6 pixels (positive is lower); in frame 1 they are +6, -6 and 0. Frame 3 would
    // equal frame 0, so three frames loop without a jump.
    double bob = 7 * std::sin((frame + i) * 2 * M_PI / 3);
    cairo_save(cr);
    // Moving the origin to the mark before rotating makes it tilt about its own centre. The extra
    // 1 radian in the tilt's phase keeps the swing out of step with the bob.
    cairo_translate(cr, m.x, m.y + bob);
    cairo_rotate(cr, (m.angle + 6 * std::sin((frame + i) * 2 * M_PI / 3 + 1)) * M_PI / 180);
    candyText(cr, "?", m.size, 0, 0, m.size, m.c, 5);
    cairo_restore(cr);
  }
}

// The base shared by the back and all faces. The card proper is 154 x 212 at (6, 6); its shadow
// lies 4 to the right and 8 down, ending at (164, 226), just inside the 170 x 230 canvas.
void cardFrame(cairo_t* cr, Rgba base) {
  roundedRect(cr, 10, 14, kCardW - 16, kCardH - 18, 24);
  setColor(cr, withAlpha(palette::shadow, 0.3));
  cairo_fill(cr);
  roundedRect(cr, 6, 6, kCardW - 16, kCardH - 18, 24);
  fillSoft(cr, base, 6, kCardH - 12);
  stroke(cr, 6);
}

void cardBack(cairo_t* cr) {
  cardFrame(cr, palette::purple);
  cairo_save(cr);
  roundedRect(cr, 20, 20, kCardW - 44, kCardH - 46, 16);
  // Clips to the inset but keeps its path for the fill below. The clip is needed because the
  // wallpaper is laid over the whole card and would otherwise spill onto the purple border.
  cairo_clip_preserve(cr);
  fillSoft(cr, palette::lilac, 20, kCardH - 26);
  wallpaper(cr, kCardW, kCardH, Motif::stars, withAlpha(palette::white, 0.45), 40, 71);
  cairo_restore(cr);
  // The inset is traced again because the wallpaper draws through the same context. Stroking after
  // the restore keeps the outer half of the line from being clipped away.
  roundedRect(cr, 20, 20, kCardW - 44, kCardH - 46, 16);
  stroke(cr, 4, withAlpha(palette::white, 0.8));
  circle(cr, 77, 106, 46);
  fillSoft(cr, palette::yellow, 60, 152);
  stroke(cr, 5);
  candyText(cr, "?", 76, 77, 106, 70, palette::white, 5);
}

// The nine faces: things a small child knows by name.
void faceDuck(cairo_t* cr, double cx, double cy) {
  ellipse(cr, cx + 6, cy + 22, 48, 32);
  fillSoft(cr, palette::yellow, cy - 10, cy + 54);
  stroke(cr, 5);
  circle(cr, cx - 16, cy - 22, 28);
  fillSoft(cr, palette::yellow, cy - 50, cy + 6);
  stroke(cr, 5);
  cairo_new_path(cr);
  // The beak's base at cx - 40 lies inside the head, whose left edge is at cx - 44, so no gap
  // shows between them.
  cairo_move_to(cr, cx - 40, cy - 22);
  cairo_line_to(cr, cx - 62, cy - 14);
  cairo_line_to(cr, cx - 40, cy - 8);
  cairo_close_path(cr);
  fillSoft(cr, palette::orange, cy - 22, cy - 8);
  stroke(cr, 4);
  circle(cr, cx - 20, cy - 30, 5);
  fillFlat(cr, palette::outline);
  cairo_new_path(cr);
  ellipse(cr, cx + 16, cy + 18, 22, 12);
  stroke(cr, 4, darker(palette::yellow, 0.3));
}
void faceStar(cairo_t* cr, double cx, double cy) {
  star(cr, cx, cy + 4, 58, 26, 5);
  fillSoft(cr, palette::yellow, cy - 54, cy + 50);
  stroke(cr, 5);
  for (int side : {-1, 1}) {
    circle(cr, cx + side * 12, cy, 4.5);
    fillFlat(cr, palette::outline);
    cairo_new_path(cr);
  }
  cairo_new_path(cr);
  // Angles grow clockwise on a canvas with y down, so running from 0.2 to pi - 0.2 traces the
  // lower part of the circle and makes a smile. Without the fresh path, cairo_arc would add a line
  // from any current point.
  cairo_arc(cr, cx, cy + 8, 9, 0.2, M_PI - 0.2);
  stroke(cr, 4);
}
void faceHeart(cairo_t* cr, double cx, double cy) {
  heart(cr, cx, cy + 10, 118);
  fillSoft(cr, palette::rose, cy - 50, cy + 64);
  stroke(cr, 5);
  gloss(cr, cx - 24, cy - 18, 14, 9, 0.7);
}
void faceCupcake(cairo_t* cr, double cx, double cy) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 40, cy + 6);
  cairo_line_to(cr, cx + 40, cy + 6);
  cairo_line_to(cr, cx + 30, cy + 56);
  cairo_line_to(cr, cx - 30, cy + 56);
  cairo_close_path(cr);
  fillSoft(cr, palette::sky, cy + 6, cy + 56);
  stroke(cr, 5);
  for (int i = -1; i <= 1; ++i) {
    cairo_new_path(cr);
    // The pleats lean inwards, from 18 to 14 pixels apart, to follow the tapering case, and stop 4
    // pixels short of its top and bottom edges.
    cairo_move_to(cr, cx + i * 18, cy + 10);
    cairo_line_to(cr, cx + i * 14, cy + 52);
    stroke(cr, 3, darker(palette::sky, 0.25));
  }
  cairo_new_path(cr);
  // The frosting is painted after the case and is wider, 48 against 40 to each side, so it hides
  // the case's top edge. Its two curves are mirror images meeting at (cx, cy - 44).
  cairo_move_to(cr, cx - 48, cy + 8);
  cairo_curve_to(cr, cx - 56, cy - 30, cx - 20, cy - 50, cx, cy - 44);
  cairo_curve_to(cr, cx + 20, cy - 50, cx + 56, cy - 30, cx + 48, cy + 8);
  cairo_close_path(cr);
  fillSoft(cr, palette::pink, cy - 50, cy + 8);
  stroke(cr, 5);
  circle(cr, cx, cy - 52, 10);
  fillSoft(cr, hex(0xe8334f), cy - 62, cy - 42);
  stroke(cr, 4);
}
void faceBottle(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 6);
  // The parts below use local units around the new origin: from -52 to 44 is 96 units, or about
  // 125 pixels at 1.3. Each overlaps or meets the one before it; the collar, starting at -34,
  // covers the teat's end at -30.
  cairo_scale(cr, 1.3, 1.3);
  roundedRect(cr, -9, -52, 18, 22, 8);
  fillSoft(cr, palette::peach, -52, -30);
  stroke(cr, 4);
  roundedRect(cr, -22, -34, 44, 12, 4);
  fillSoft(cr, palette::sky, -34, -22);
  stroke(cr, 4);
  roundedRect(cr, -20, -22, 40, 66, 14);
  fillSoft(cr, palette::white, -22, 44);
  stroke(cr, 4);
  roundedRect(cr, -16, 4, 32, 36, 10);
  fillFlat(cr, hex(0xfff3d6));
  cairo_new_path(cr);
  cairo_restore(cr);
}
void faceBall(cairo_t* cr, double cx, double cy) {
  const Rgba c[] = {palette::rose, palette::yellow, palette::sky, palette::lime};
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    // Each wedge is a quarter turn, shifted back by 45 degrees so that it centres on an axis: rose
    // right, yellow below, sky left, lime on top. The starting point at the centre makes the arc
    // close into a slice.
    cairo_arc(cr, cx, cy, 54, i * M_PI / 2 - M_PI / 4, (i + 1) * M_PI / 2 - M_PI / 4);
    cairo_close_path(cr);
    fillSoft(cr, c[i], cy - 54, cy + 54);
    cairo_new_path(cr);
  }
  // The ring and the white hub go on last, covering the wedges' rim and the point where they meet.
  circle(cr, cx, cy, 54);
  stroke(cr, 5);
  circle(cr, cx, cy, 10);
  fillFlat(cr, palette::white);
  stroke(cr, 4);
  gloss(cr, cx - 18, cy - 26, 16, 10, 0.7);
}
void faceFlower(cairo_t* cr, double cx, double cy) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + 10);
  cairo_line_to(cr, cx, cy + 64);
  // The stem is the same line stroked twice: 12 wide, then 6 wide in green on top, which leaves a
  // 3 pixel border along each side. The flower then covers its upper end.
  stroke(cr, 12);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + 10);
  cairo_line_to(cr, cx, cy + 64);
  stroke(cr, 6, palette::green);
  flower(cr, cx, cy - 12, 50, palette::lilac, palette::yellow);
}
void faceFish(cairo_t* cr, double cx, double cy) {
  cairo_new_path(cr);
  // The tail's tip at cx + 30 is tucked under the body, which is drawn later and reaches cx + 38.
  cairo_move_to(cr, cx + 30, cy);
  cairo_line_to(cr, cx + 62, cy - 24);
  cairo_line_to(cr, cx + 62, cy + 24);
  cairo_close_path(cr);
  fillSoft(cr, palette::orange, cy - 24, cy + 24);
  stroke(cr, 5);
  ellipse(cr, cx - 8, cy, 46, 32);
  fillSoft(cr, palette::orange, cy - 32, cy + 32);
  stroke(cr, 5);
  circle(cr, cx - 28, cy - 6, 7);
  fillFlat(cr, palette::white);
  stroke(cr, 3);
  circle(cr, cx - 27, cy - 6, 3);
  fillFlat(cr, palette::outline);
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    // The bubbles grow as they rise: radii 5, 6 and 7 at 50, 60 and 70 pixels above the centre.
    circle(cr, cx - 40 + i * 12, cy - 50 - i * 10, 5 + i);
    stroke(cr, 3, palette::sky);
  }
}
void faceMoon(cairo_t* cr, double cx, double cy) {
  crescent(cr, cx, cy, 54, 28, -20, 46, palette::yellow);
  sparkle(cr, cx + 36, cy + 30, 14, palette::yellow);
}

// Expects face from 1 to 9. The tints are indexed before the switch runs, so its default case
// serves the moon, number 9, and does not make other numbers usable. Tints repeat (1 and 8 are
// sky, 2 and 9 lilac), so the drawing, not the colour, tells the cards apart.
void cardFace(cairo_t* cr, int face) {
  const Rgba tints[] = {palette::sky,    palette::lilac, palette::pink,
                        palette::mint,   palette::peach, palette::lime,
                        palette::yellow, palette::sky,   palette::lilac};
  cardFrame(cr, palette::white);
  roundedRect(cr, 20, 20, kCardW - 44, kCardH - 46, 16);
  fillSoft(cr, mix(tints[face - 1], palette::white, 0.6), 20, kCardH - 26);
  stroke(cr, 4, withAlpha(tints[face - 1], 0.9));
  double cx = 77, cy = 110;
  switch (face) {
    case 1:
      faceDuck(cr, cx, cy);
      break;
    case 2:
      faceStar(cr, cx, cy);
      break;
    case 3:
      faceHeart(cr, cx, cy);
      break;
    case 4:
      faceCupcake(cr, cx, cy);
      break;
    case 5:
      faceBottle(cr, cx, cy);
      break;
    case 6:
      faceBall(cr, cx, cy);
      break;
    case 7:
      faceFlower(cr, cx, cy);
      break;
    case 8:
      faceFish(cr, cx, cy);
      break;
    default:
      faceMoon(cr, cx, cy);
      break;
  }
}

void endMessage(cairo_t* cr, const char* words, Rgba color, bool happy) {
  const double w = 640, h = 170;
  for (int i = 0; i < 5; ++i) {
    // Five ornaments at x = 40, 180, 320, 460 and 600 alternate between y = 140 and y = 30. They
    // are painted before the words, which may cover them.
    double x = 40 + i * 140, y = i % 2 ? 30 : 140;
    if (happy) {
      star(cr, x, y, 20, 9, 5);
      fillSoft(cr, palette::yellow, y - 20, y + 20);
      stroke(cr, 4);
    } else {
      circle(cr, x, y, 9);
      fillFlat(cr, withAlpha(palette::sky, 0.9));
      stroke(cr, 3);
    }
  }
  candyText(cr, words, 96, w / 2, h / 2, w - 60, color);
}

}  // namespace
}  // namespace content::ui

CONTENT_FAMILY(ui_memory) {
  using namespace content;
  using namespace content::ui;
  addPicture(jobs, "fondoMemoryGameMenu.png", kScreenW, kScreenH, starryMenu);
  addPicture(jobs, "fondoMemoryGame.png", kScreenW, kScreenH, playRoom);
  struct Level {
    const char* file;
    Words words;
    Rgba base;
    int stars;
  };
  for (const Level& l : {Level{"btnEasyMemoryGame", {"Fácil", "Easy"}, palette::green, 1},
                         Level{"btnMediunMemoryGame", {"Medio", "Medium"}, palette::orange, 2},
                         Level{"btnHardMemoryGame", {"Difícil", "Hard"}, palette::rose, 3}}) {
    for (bool english : {false, true}) {
      // Each level yields four files: plain for Spanish, "EN" for English, and a further "_" for
      // pressed, as in btnEasyMemoryGameEN_.png.
      std::string base = std::string(l.file) + (english ? "EN" : "");
      const char* words = english ? l.words.en : l.words.es;
      // The jobs capture by copy because they can run after this loop has ended. That copies the
      // whole Level behind the reference, and `words` points to a string literal, which lives as
      // long as the program.
      addPicture(jobs, base + ".png", 420, 130,
                 [=](cairo_t* cr) { levelButton(cr, words, l.base, l.stars, State::normal); });
      addPicture(jobs, base + "_.png", 420, 130,
                 [=](cairo_t* cr) { levelButton(cr, words, l.base, l.stars, State::pressed); });
    }
  }
  addPicture(jobs, "CountMemoryGame.png", 300, 110, clockPanel);
  for (int n = 0; n < 10; ++n) {
    addPicture(jobs, "CountMemoryGame" + std::to_string(n) + ".png", 50, 80,
               [n](cairo_t* cr) { clockDigit(cr, n); });
  }
  for (int n = 1; n <= 3; ++n) {
    addPicture(jobs, "cuentaRegresiva" + std::to_string(n) + ".png", 260, 300,
               [n](cairo_t* cr) { countdown(cr, n); });
  }
  // The unnumbered picture is the same drawing as frame 2, the one the loop starts with.
  addPicture(jobs, "signosInterrogacion.png", 160, 160, [](cairo_t* cr) { questionMarks(cr, 2); });
  for (int f = 0; f < 3; ++f) {
    addPicture(jobs, "signosInterrogacion" + std::to_string(f) + ".png", 160, 160,
               [f](cairo_t* cr) { questionMarks(cr, f); });
  }
  addPicture(jobs, "TarjetasGame.png", kCardW, kCardH, cardBack);
  for (int face = 1; face <= 9; ++face) {
    addPicture(jobs, "TarjetasGame" + std::to_string(face) + ".png", kCardW, kCardH,
               [face](cairo_t* cr) { cardFace(cr, face); });
  }
  addPicture(jobs, "MensajeTryAgainES.png", 640, 170,
             [](cairo_t* cr) { endMessage(cr, "¡Otra vez!", palette::sky, false); });
  addPicture(jobs, "MensajeTryAgainEN.png", 640, 170,
             [](cairo_t* cr) { endMessage(cr, "Try again!", palette::sky, false); });
  addPicture(jobs, "MensajeYouWinES.png", 640, 170,
             [](cairo_t* cr) { endMessage(cr, "¡Ganaste!", palette::yellow, true); });
  addPicture(jobs, "MensajeYouWinEN.png", 640, 170,
             [](cairo_t* cr) { endMessage(cr, "You win!", palette::yellow, true); });

  // Layout by measurement. The mascot is as wide as the sick room's pet, because the tear
  // offsets are shared with that room; it stands left of the cards.
  addMeasure(jobs, "PochinitoMemoryGame.png", 400, 1);
  addMeasure(jobs, "PochinitoMemoryGameX.png", 260, 1);
  addMeasure(jobs, "PochinitoMemoryGameY.png", 1, 440);
  addMeasure(jobs, "CountMemoryGameY.png", 1, 95);
  addMeasure(jobs, "NumberCountMemoryGameX.png", 10, 1);
  addMeasure(jobs, "signosInterrogacionY.png", 1, 330);
  // Easy: 2 rows of 4; medium: 3 of 4 (cards at 0.7); hard: 3 of 6 (cards at 0.67).
  addMeasure(jobs, "levelEasyPosX.png", 620, 1);
  addMeasure(jobs, "levelEasyPosY.png", 1, 300);
  // The spaces work as steps from card to card, not as gaps: with cards 170 wide, a step of 200
  // leaves 30 between them. As gaps, four columns would not fit the 1368 wide screen.
  addMeasure(jobs, "levelEasySpaceX.png", 200, 1);
  addMeasure(jobs, "levelEasySpaceY.png", 1, 290);
  addMeasure(jobs, "levelMediunPosX.png", 640, 1);
  // The first rows of the medium and hard grids sit low enough for the clock, which moves to the
  // top centre when a game ends.
  addMeasure(jobs, "levelMediunPosY.png", 1, 222);
  // At 0.7 a card is 119 x 161, so steps of 190 and 230 leave gaps of 71 and 69.
  addMeasure(jobs, "levelMediunSpaceX.png", 190, 1);
  addMeasure(jobs, "levelMediunSpaceY.png", 1, 230);
  addMeasure(jobs, "levelHardPosX.png", 540, 1);
  addMeasure(jobs, "levelHardPosY.png", 1, 222);
  // At 0.67 a card is about 114 wide, so a step of 146 leaves about 32. The sixth column starts
  // from 540 + 5 * 146 = 1270, so a larger step soon runs off the screen.
  addMeasure(jobs, "levelHardEspaceX.png", 146, 1);
  addMeasure(jobs, "levelHardEspaceY.png", 1, 230);
  // The coins fly from near the mascot's raised hands.
  addMeasure(jobs, "miniVobiMonedasX.png", 120, 1);
  addMeasure(jobs, "miniVobiMonedasY.png", 1, 20);
}
