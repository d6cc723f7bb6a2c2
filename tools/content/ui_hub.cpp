// ui_hub.cpp: the activity hub: a playground under a soft evening sky and the five big stage
// buttons (roster, kitchen, bathroom, sick room, memory game) with their paging arrows.
#include <cmath>

#include "ui_kit.hpp"

namespace content::ui {
namespace {

// The cards' outer size. The scene functions draw in these coordinates too, and their visible
// window is x 30 to 270 and y 30 to 280.
constexpr int kStageW = 300, kStageH = 320;

// Painted back to front: stars over the sky, clouds over the stars, then hills, path and plants.
// Moving a step changes what covers what.
void playground(cairo_t* cr) {
  const double w = kScreenW, h = kScreenH;
  skyGradient(cr, w, h, hex(0xb9a6f2), hex(0xffd9c2));
  // wallpaper runs past the height it is given: with 420 and spacing 150 the rows start at y 75,
  // 205.5, 336 and 466.5. Even the lowest stars end above the back hill, whose crest is never
  // higher than 610.
  wallpaper(cr, w, 420, Motif::stars, withAlpha(palette::white, 0.55), 150, 31);
  cloud(cr, 180, 200, 240, 0.9);
  cloud(cr, 1180, 160, 280, 0.9);
  cloud(cr, 700, 110, 180, 0.8);
  hill(cr, w, h, 640, 30, 1.0, hex(0xb5e48c));
  hill(cr, w, h, 740, 26, 3.0, hex(0x8fd16a));
  // A winding path across the front hill.
  cairo_new_path(cr);
  // The path begins below the picture and ends beyond its right edge, so its line ends are never
  // seen.
  cairo_move_to(cr, 560, h + 10);
  cairo_curve_to(cr, 640, 840, 520, 800, 700, 760);
  cairo_curve_to(cr, 900, 730, 1150, 780, w + 60, 740);
  stroke(cr, 70, mix(palette::peach, palette::outline, 0.35));
  cairo_new_path(cr);
  // The same curve again, 58 wide over 70, which leaves a border of 6 on both sides. Edit both
  // copies together.
  cairo_move_to(cr, 560, h + 10);
  cairo_curve_to(cr, 640, 840, 520, 800, 700, 760);
  cairo_curve_to(cr, 900, 730, 1150, 780, w + 60, 740);
  stroke(cr, 58, hex(0xffe3b8));
  for (int i = 0; i < 12; ++i)
    grassTuft(cr, 40 + i * 118, 904 - (i % 3) * 10, 38, hex(0x62ba52));
  for (int i = 0; i < 10; ++i) {
    flower(cr, 80 + i * 131, 820 + (i % 3) * 26, 12, i % 2 ? palette::pink : palette::yellow,
           palette::orange);
  }
}

// A stage button: a framed picture card. `draw` paints its scene inside the card's window.
void stageCard(cairo_t* cr, Rgba frame, State s, void (*draw)(cairo_t*)) {
  double d = faceShift(s);
  Rgba c = stateColor(frame, s);
  bool pressed = s == State::pressed;
  roundedRect(cr, 16, 26 + (pressed ? 2 : kPressDepth + 2), kStageW - 32, kStageH - 40, 46);
  setColor(cr, withAlpha(palette::shadow, pressed ? 0.15 : 0.28));
  cairo_fill(cr);
  // The same shape as the face but lower and darker; the face then covers it except for the strip
  // below, which reads as the card's thickness.
  roundedRect(cr, 10, 10 + d + (pressed ? 2 : kPressDepth), kStageW - 20, kStageH - 30, 46);
  fillFlat(cr, darker(c, 0.3));
  stroke(cr, 7);
  roundedRect(cr, 10, 10 + d, kStageW - 20, kStageH - 30, 46);
  fillSoft(cr, c, 10 + d, kStageH - 20 + d);
  stroke(cr, 7);
  // The picture window.
  roundedRect(cr, 30, 30 + d, kStageW - 60, kStageH - 70, 32);
  cairo_save(cr);
  // Clips to the window and keeps its path, so the next line can fill the same shape. The scenes
  // may draw past the window and are cut here.
  cairo_clip_preserve(cr);
  fillSoft(cr, mix(palette::white, c, 0.25), 30 + d, kStageH - 40 + d);
  cairo_new_path(cr);
  // The clip is already fixed in place and includes d, so this moves the scene alone. Scenes can
  // therefore use the same coordinates in both states.
  cairo_translate(cr, 0, d);
  draw(cr);
  // stateColor darkens the frame but not the scene's own colours, so a see-through black layer
  // does it here. The clip still holds and keeps the layer inside the window.
  if (pressed) {
    cairo_rectangle(cr, 0, 0, kStageW, kStageH);
    setColor(cr, {0, 0, 0, 0.12});
    cairo_fill(cr);
  }
  // Ends both the clip and the shift, so d has to be added by hand again below. The frame comes
  // after this because the clip would cut away the outer half of its line.
  cairo_restore(cr);
  roundedRect(cr, 30, 30 + d, kStageW - 60, kStageH - 70, 32);
  stroke(cr, 6);
  if (!pressed) gloss(cr, 110, 46, 70, 12, 0.5);
}

void rosterScene(cairo_t* cr) {
  // Covers the whole card rather than the window; stageCard's clip trims it.
  wallpaper(cr, kStageW, kStageH, Motif::stars, withAlpha(palette::white, 0.8), 60, 5);
  pet(cr, 98, 168, 0.23, {13, 2, 2, 9, 7, 2, 7}, -6);
  pet(cr, 204, 172, 0.23, {6, 0, 6, 1, 12, 3, 5}, 6);
}

void kitchenScene(cairo_t* cr) {
  // A bowl of baby food with a spoon, a bottle and a cupcake.
  roundedRect(cr, 34, 214, 232, 40, 10);
  fillSoft(cr, hex(0xf2c38f), 214, 254);
  stroke(cr, 5);
  cairo_new_path(cr);
  // The bowl's rim runs from x 70 to 190, and the ellipse of food centred on 130 with radius 60
  // closes it exactly. Move the two together.
  cairo_move_to(cr, 70, 160);
  cairo_line_to(cr, 190, 160);
  cairo_curve_to(cr, 186, 208, 160, 218, 130, 218);
  cairo_curve_to(cr, 100, 218, 74, 208, 70, 160);
  cairo_close_path(cr);
  fillSoft(cr, palette::sky, 160, 218);
  stroke(cr, 5);
  ellipse(cr, 130, 160, 60, 14);
  fillSoft(cr, palette::peach, 146, 174);
  stroke(cr, 5);
  cairo_new_path(cr);
  // The spoon comes after the food so that its end lies on top of it: 14 wide in the outline
  // colour, then 7 wide in grey.
  cairo_move_to(cr, 150, 150);
  cairo_line_to(cr, 205, 95);
  stroke(cr, 14);
  cairo_new_path(cr);
  cairo_move_to(cr, 150, 150);
  cairo_line_to(cr, 205, 95);
  stroke(cr, 7, palette::grey);
  // Cupcake.
  cairo_new_path(cr);
  cairo_move_to(cr, 200, 215);
  cairo_line_to(cr, 256, 215);
  cairo_line_to(cr, 248, 176);
  cairo_line_to(cr, 208, 176);
  cairo_close_path(cr);
  fillSoft(cr, palette::rose, 176, 215);
  stroke(cr, 5);
  circle(cr, 228, 166, 26);
  fillSoft(cr, palette::pink, 140, 192);
  stroke(cr, 5);
  circle(cr, 228, 140, 8);
  fillSoft(cr, hex(0xe8334f), 132, 148);
  stroke(cr, 4);
  // Bottle.
  cairo_save(cr);
  cairo_translate(cr, 70, 120);
  cairo_scale(cr, 1.1, 1.1);
  roundedRect(cr, -8, -48, 16, 20, 7);
  fillSoft(cr, palette::peach, -48, -28);
  stroke(cr, 4);
  roundedRect(cr, -20, -30, 40, 11, 4);
  fillSoft(cr, palette::yellow, -30, -19);
  stroke(cr, 4);
  roundedRect(cr, -18, -19, 36, 64, 13);
  fillSoft(cr, palette::white, -19, 45);
  stroke(cr, 4);
  roundedRect(cr, -14, 6, 28, 35, 9);
  fillFlat(cr, hex(0xfff3d6));
  // cairo_restore does not undo the path, so it is dropped here by hand. stageCard adds its
  // pressed layer to the current path and expects a scene to leave none behind.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void bathScene(cairo_t* cr) {
  // The foam comes before the tub, whose body and rim then hide the lower bubbles. Heights repeat
  // as 150, 128 and 106 and radii alternate between 18 and 24, so the row looks uneven without
  // random numbers.
  for (int i = 0; i < 7; ++i) {
    double x = 60 + i * 32, y = 150 - (i % 3) * 22;
    circle(cr, x, y, 18 + (i % 2) * 6);
    fillFlat(cr, withAlpha(palette::white, 0.95));
    stroke(cr, 3.5, mix(palette::sky, palette::outline, 0.5));
    gloss(cr, x - 6, y - 7, 6, 4, 0.9);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 165);
  cairo_line_to(cr, 260, 165);
  cairo_curve_to(cr, 258, 226, 226, 246, 150, 246);
  cairo_curve_to(cr, 74, 246, 42, 226, 40, 165);
  cairo_close_path(cr);
  fillSoft(cr, palette::white, 165, 246);
  stroke(cr, 6);
  // Covers the tub's straight upper edge at y 165 with a band from 156 to 176.
  roundedRect(cr, 30, 156, 240, 20, 10);
  fillSoft(cr, palette::sky, 156, 176);
  stroke(cr, 5);
  // One foot per side, starting 80 from the middle line at x 150 and leaning outward to 90.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 150 + side * 80, 240);
    cairo_line_to(cr, 150 + side * 90, 262);
    stroke(cr, 10);
  }
  // A rubber duck on the foam.
  ellipse(cr, 200, 140, 34, 22);
  fillSoft(cr, palette::yellow, 118, 162);
  stroke(cr, 5);
  circle(cr, 184, 108, 20);
  fillSoft(cr, palette::yellow, 88, 128);
  stroke(cr, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, 166, 106);
  cairo_line_to(cr, 150, 112);
  cairo_line_to(cr, 166, 118);
  cairo_close_path(cr);
  fillSoft(cr, palette::orange, 104, 120);
  stroke(cr, 4);
  circle(cr, 180, 102, 3.5);
  fillFlat(cr, palette::outline);
  cairo_new_path(cr);
}

void sickScene(cairo_t* cr) {
  // A medicine kit with a heart, a plaster and a thermometer.
  roundedRect(cr, 102, 88, 96, 40, 16);
  stroke(cr, 12);
  roundedRect(cr, 50, 112, 200, 130, 26);
  fillSoft(cr, palette::white, 112, 242);
  stroke(cr, 6);
  roundedRect(cr, 50, 150, 200, 22, 4);
  fillFlat(cr, palette::mint);
  stroke(cr, 4);
  heart(cr, 150, 196, 70);
  fillSoft(cr, palette::rose, 170, 224);
  stroke(cr, 5);
  cairo_new_path(cr);
  // Two crossing strokes of length 26 with their shared middle at (150, 193), drawn in one path on
  // the heart.
  cairo_move_to(cr, 150, 180);
  cairo_line_to(cr, 150, 206);
  cairo_move_to(cr, 137, 193);
  cairo_line_to(cr, 163, 193);
  stroke(cr, 7, palette::white);
  cairo_save(cr);
  // Moving the origin first makes the plaster turn about its own middle, by 0.6 radians or about
  // 34 degrees clockwise.
  cairo_translate(cr, 232, 86);
  cairo_rotate(cr, 0.6);
  roundedRect(cr, -38, -13, 76, 26, 13);
  fillSoft(cr, palette::peach, -13, 13);
  stroke(cr, 4);
  roundedRect(cr, -12, -10, 24, 20, 5);
  fillFlat(cr, hex(0xffe4d0));
  stroke(cr, 2.5);
  cairo_restore(cr);
}

void memoryScene(cairo_t* cr) {
  // The table's order is the painting order: the two face-down cards, tilted about 17 degrees
  // either way, and then the upright one on top of them.
  const struct {
    double x, y, a;
    bool face;
  } cards[] = {{95, 160, -0.3, false}, {205, 160, 0.3, false}, {150, 150, 0, true}};
  for (const auto& c : cards) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, c.a);
    roundedRect(cr, -48, -66, 96, 132, 16);
    fillSoft(cr, c.face ? palette::white : palette::purple, -66, 66);
    stroke(cr, 6);
    if (c.face) {
      star(cr, 0, 4, 34, 15, 5);
      fillSoft(cr, palette::yellow, -30, 38);
      stroke(cr, 5);
    } else {
      candyText(cr, "?", 70, 0, 0, 80, palette::yellow, 5);
    }
    cairo_restore(cr);
  }
  sparkle(cr, 60, 70, 16, palette::white);
  sparkle(cr, 250, 240, 12, palette::white);
}

void arrowButton(cairo_t* cr, State s) {
  // The left arrow is this one turned over: its light must not turn upside down with it, and
  // the arrow sits on the button's centre line so that both point from the same place.
  turnableRoundButton(cr, 70, 70, 58, palette::yellow, s);
  // No faceShift here, because turnableRoundButton keeps its face in place. The pressed state
  // shows through colour alone.
  iconArrowRight(cr, 72, 70, 70, stateColor(palette::white, s));
}

}  // namespace
}  // namespace content::ui

CONTENT_FAMILY(ui_hub) {
  using namespace content;
  using namespace content::ui;
  addPicture(jobs, "fondoStageSelect.png", kScreenW, kScreenH, playground);
  // Ties a file name to its frame colour and scene. The list's order decides just the order of the
  // jobs, so stage3 standing before stage2 does not swap their pictures.
  struct Stage {
    const char* name;
    Rgba frame;
    void (*draw)(cairo_t*);
  };
  for (const Stage& st :
       {Stage{"stage1", palette::pink, rosterScene}, Stage{"stage3", palette::orange, kitchenScene},
        Stage{"stage2", palette::sky, bathScene}, Stage{"stage4", palette::mint, sickScene},
        Stage{"stageMemoryGame", palette::lilac, memoryScene}}) {
    // st is captured by value because the jobs run after the loop, when the list it refers to is
    // gone; a captured reference would dangle. The copied name pointer stays valid, since it
    // points to a string literal.
    addPicture(jobs, std::string(st.name) + ".png", kStageW, kStageH,
               [st](cairo_t* cr) { stageCard(cr, st.frame, State::normal, st.draw); });
    addPicture(jobs, std::string(st.name) + "_.png", kStageW, kStageH,
               [st](cairo_t* cr) { stageCard(cr, st.frame, State::pressed, st.draw); });
  }
  addPicture(jobs, "btnArrowDer3.png", 140, 140,
             [](cairo_t* cr) { arrowButton(cr, State::normal); });
  addPicture(jobs, "btnArrowDer3_.png", 140, 140,
             [](cairo_t* cr) { arrowButton(cr, State::pressed); });
}
