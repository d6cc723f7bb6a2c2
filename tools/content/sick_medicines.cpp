// sick_medicines.cpp: the six medicine buttons and the medicines they bring: eye drops and their
// falling drop, the pill, the syringe with its plunger frames, the plaster, and the hit markers.
#include <cmath>
#include <string>

#include "bath_kit.hpp"
#include "kit.hpp"
#include "registry.hpp"
#include "sick_layout.hpp"

namespace {

using namespace content;
using namespace content::sick;

// Draws the medicines of the sick room and queues the jobs that save them. The medicine drawings
// work around the origin and know nothing of the canvas; drawCentred places them at natural size,
// and drawButton scales and tilts them as icons on a button face. The drops, the pill, the syringe
// and the plaster go through both paths, so a change to one of those shapes shows in its button
// and in its large picture. The falling drop is drawn straight in canvas coordinates, and the hit
// markers are blank pictures.
const Rgba kPlasterTan = hex(0xffc9a8);

// Each medicine draws centred on the origin at its natural picture size.

// Eye drops: a squeeze bottle, nozzle tip at the top (0, -108).
void dropsBottle(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -5, -106);
  cairo_line_to(cr, 5, -106);
  cairo_line_to(cr, 10, -60);
  cairo_line_to(cr, -10, -60);
  cairo_close_path(cr);
  fillOutlined(cr, palette::white, -106, -60, 4.5);
  cairo_new_path(cr);
  cairo_move_to(cr, -14, -64);
  cairo_line_to(cr, 14, -64);
  cairo_line_to(cr, 28, -26);
  cairo_line_to(cr, -28, -26);
  cairo_close_path(cr);
  fillOutlined(cr, palette::sky, -64, -26, 5);
  // Painted after the collar, whose lower edge at -26 disappears behind this top edge at -30.
  roundedRect(cr, -30, -30, 60, 134, 18);
  fillOutlined(cr, hex(0xe9f6ff), -30, 104, 5);
  // Label with an eye.
  roundedRect(cr, -24, 6, 48, 62, 10);
  fillOutlined(cr, palette::sky, 6, 68, 3.5);
  cairo_new_path(cr);
  cairo_move_to(cr, -16, 37);
  cairo_curve_to(cr, -6, 24, 6, 24, 16, 37);
  cairo_curve_to(cr, 6, 50, -6, 50, -16, 37);
  cairo_close_path(cr);
  fillOutlined(cr, palette::white, 26, 48, 3);
  circle(cr, 0, 37, 6);
  fillFlat(cr, palette::blue);
  // Drops any path still current, so that it cannot join the next shape.
  cairo_new_path(cr);
  gloss(cr, -14, -6, 6, 18, 0.7);
}

void syrupBottle(cairo_t* cr) {
  roundedRect(cr, -12, -56, 24, 18, 5);
  fillOutlined(cr, palette::white, -56, -38, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, -10, -40);
  cairo_line_to(cr, 10, -40);
  cairo_curve_to(cr, 12, -30, 30, -26, 30, -12);
  cairo_line_to(cr, 30, 46);
  cairo_curve_to(cr, 30, 54, -30, 54, -30, 46);
  cairo_line_to(cr, -30, -12);
  cairo_curve_to(cr, -30, -26, -12, -30, -10, -40);
  cairo_close_path(cr);
  // The base curve runs from y 46 with control points at 54, so it reaches 46 + 0.75 * 8 = 52, the
  // lower bound given here.
  fillOutlined(cr, palette::orange, -40, 52, 4.5);
  roundedRect(cr, -22, -6, 44, 34, 8);
  fillOutlined(cr, palette::cream, -6, 28, 3);
  heart(cr, 0, 12, 22);
  fillFlat(cr, palette::rose);
  cairo_new_path(cr);
  gloss(cr, -16, -14, 5, 12, 0.7);
  // A measuring spoon leaning on it.
  cairo_move_to(cr, 24, 30);
  cairo_line_to(cr, 50, -10);
  // The handle is one line stroked twice: 5 of white over 12 of outline leaves a 3.5 border on
  // each side.
  stroke(cr, 12, palette::outline);
  cairo_move_to(cr, 24, 30);
  cairo_line_to(cr, 50, -10);
  stroke(cr, 5, palette::white);
  ellipse(cr, 22, 36, 12, 8);
  fillOutlined(cr, palette::white, 28, 44, 3.5);
}

void pill(cairo_t* cr) {
  // The margin of 4 on each side leaves room for the outer half of the 4.5 outline.
  const double w = kPill.w - 8, h = kPill.h - 8;
  cairo_save(cr);
  roundedRect(cr, -w / 2, -h / 2, w, h, h / 2);
  // The clip gives the two plain rectangles below their rounded outer ends. The preserved path has
  // to be cleared before the first half is added.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, -w / 2, -h / 2, w / 2, h);
  fillSoft(cr, palette::rose, -h / 2, h / 2);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, -h / 2, w / 2, h);
  fillSoft(cr, palette::white, -h / 2, h / 2);
  cairo_new_path(cr);
  // Lifts the clip before the outline is stroked; otherwise the outer half of that line would be
  // cut away.
  cairo_restore(cr);
  cairo_move_to(cr, 0, -h / 2);
  cairo_line_to(cr, 0, h / 2);
  stroke(cr, 3.5);
  roundedRect(cr, -w / 2, -h / 2, w, h, h / 2);
  stroke(cr, 4.5);
  gloss(cr, -w * 0.2, -h * 0.18, w * 0.22, h * 0.12, 0.8);
}

void thermometer(cairo_t* cr) {
  roundedRect(cr, -11, -62, 22, 102, 11);
  fillOutlined(cr, palette::white, -62, 40, 4.5);
  circle(cr, 0, 48, 17);
  fillOutlined(cr, palette::rose, 31, 65, 4.5);
  // The column reaches down to y 44, past the bulb's top at 31, so it covers the bulb's outline
  // there and the red runs through without a break.
  roundedRect(cr, -4, -20, 8, 64, 4);
  fillFlat(cr, palette::rose);
  cairo_new_path(cr);
  for (double y = -50; y <= -10; y += 10) {
    cairo_move_to(cr, 4, y);
    cairo_line_to(cr, 10, y);
  }
  stroke(cr, 2.5);
  gloss(cr, -4, 44, 5, 4, 0.8);
}

// The syringe lies along x with the needle tip at the left edge's middle. `push` 0 is full,
// 1 is empty with the plunger all the way in.
void syringe(cairo_t* cr, double push) {
  const double hw = kSyringe.w / 2.0;
  const double barrel0 = -hw + 72, barrel1 = -hw + 156, rod = 74;
  // With barrel0 at -58 and barrel1 at 26, the head moves from 20 at push 0 to -52 at push 1,
  // staying 6 inside either end of the barrel.
  const double plungerHead = barrel1 - 6 - (barrel1 - barrel0 - 12) * push;
  // Needle.
  cairo_move_to(cr, -hw + 2, 0);
  cairo_line_to(cr, -hw + 62, 0);
  stroke(cr, 8, palette::outline);
  cairo_move_to(cr, -hw + 2, 0);
  cairo_line_to(cr, -hw + 62, 0);
  stroke(cr, 3, hex(0xdfe8f2));
  roundedRect(cr, -hw + 56, -10, 20, 20, 5);
  fillOutlined(cr, palette::mint, -10, 10, 4);
  // Plunger rod and thumb rest, sliding in as the medicine goes.
  double rodEnd = plungerHead + rod;
  // The rod keeps its length of 74 and moves with the head. It is painted before the barrel, so
  // the part inside shows only faintly through the 0.85 white.
  roundedRect(cr, plungerHead, -7, rodEnd - plungerHead, 14, 5);
  fillOutlined(cr, palette::white, -7, 7, 4);
  // At push 1 the rest spans x 20 to 34 and lies almost wholly behind the finger grip, which is
  // painted last.
  roundedRect(cr, rodEnd - 2, -26, 14, 52, 6);
  fillOutlined(cr, palette::mint, -26, 26, 4.5);
  // Barrel: clear with the medicine from the needle end to the plunger.
  roundedRect(cr, barrel0, -20, barrel1 - barrel0, 40, 10);
  fillFlat(cr, withAlpha(palette::white, 0.85));
  cairo_new_path(cr);
  // Leaves out a sliver too narrow for its rounded corners: at push 5/6 the gap is 18 and 14 of
  // medicine is drawn, at push 1 the gap is 6 and the barrel stays empty.
  if (plungerHead - barrel0 > 10) {
    roundedRect(cr, barrel0 + 4, -16, plungerHead - barrel0 - 4, 32, 8);
    fillSoft(cr, palette::pink, -16, 16);
    cairo_new_path(cr);
  }
  roundedRect(cr, plungerHead - 4, -17, 10, 34, 3);
  fillOutlined(cr, palette::lilac, -17, 17, 3);
  // Gives three marks, at x -38, -16 and 6; the next, at 28, would lie beyond the barrel.
  for (double x = barrel0 + 20; x < barrel1 - 6; x += 22) {
    cairo_move_to(cr, x, -20);
    cairo_line_to(cr, x, -10);
  }
  stroke(cr, 2.5);
  // The barrel was only filled before, so its outline goes on now, over the medicine, the plunger
  // and the marks.
  roundedRect(cr, barrel0, -20, barrel1 - barrel0, 40, 10);
  stroke(cr, 4.5);
  gloss(cr, (barrel0 + barrel1) / 2, -11, (barrel1 - barrel0) * 0.35, 3, 0.8);
  // Finger grip.
  roundedRect(cr, barrel1 - 4, -30, 12, 60, 5);
  fillOutlined(cr, palette::mint, -30, 30, 4.5);
}

void plaster(cairo_t* cr) {
  const double w = kPlaster.w - 10, h = kPlaster.h - 10;
  roundedRect(cr, -w / 2, -h / 2, w, h, h / 2);
  fillOutlined(cr, kPlasterTan, -h / 2, h / 2, 4.5);
  roundedRect(cr, -w * 0.2, -h / 2 + 6, w * 0.4, h - 12, 8);
  fillOutlined(cr, hex(0xfff0f4), -h / 2 + 6, h / 2 - 6, 3.5);
  heart(cr, 0, 1, 20);
  fillFlat(cr, palette::pink);
  cairo_new_path(cr);
  for (int side : {-1, 1}) {
    for (int i = 0; i < 3; ++i) {
      for (int j = -1; j <= 1; j += 2) {
        // The holes sit at x 42, 54 and 66 on each side, between the pad's edge at 30 and the
        // strip's end at 75, in rows at y -8 and 8.
        circle(cr, side * (w * 0.28 + i * 12), j * 8, 2.4);
        fillFlat(cr, darker(kPlasterTan, 0.2));
        cairo_new_path(cr);
      }
    }
  }
  gloss(cr, -w * 0.3, -h * 0.2, w * 0.12, h * 0.08, 0.6);
}

// Moves the origin to the picture's middle without scaling, so a drawing larger than `size` is cut
// off. The template accepts plain functions as well as lambdas that capture a frame.
template <typename Draw>
void drawCentred(const std::filesystem::path& p, Size size, Draw draw) {
  Canvas c(size.w, size.h);
  cairo_save(c.cr());
  cairo_translate(c.cr(), size.w / 2.0, size.h / 2.0);
  draw(c.cr());
  cairo_restore(c.cr());
  c.save(p);
}

// A medicine button: the pressable face with the medicine as its icon.
template <typename Draw>
void drawButton(const std::filesystem::path& p, Rgba colour, bool pressed, double scale,
                double angleDeg, Draw icon) {
  Canvas c(kButton.w, kButton.h);
  cairo_t* cr = c.cr();
  // The returned shift is added to the icon's y below, so that the icon moves together with the
  // face.
  double shift = care::buttonFace(cr, kButton.w, kButton.h, colour, pressed);
  cairo_save(cr);
  cairo_translate(cr, kButton.w / 2.0, kButton.h / 2.0 - 4 + shift);
  // Points are scaled first, then turned, then moved. Positive angles turn clockwise: 25 leans the
  // bottle's nozzle to the right, and -35 points the syringe's needle down and to the left.
  cairo_rotate(cr, angleDeg * M_PI / 180);
  cairo_scale(cr, scale, scale);
  icon(cr);
  cairo_restore(cr);
  c.save(p);
}

// A drop forming at the nozzle and letting go: it grows, stretches and falls through the frame.
void drawFallingDrop(const std::filesystem::path& p, int frame) {
  Canvas c(kDrop.w, kDrop.h);
  cairo_t* cr = c.cr();
  // Both tables are indexed by the frame without a check, so it must be 0 to 6. The size peaks at
  // 32 in frame 4, while y keeps growing from 8 to 40.
  const double sizes[7] = {12, 18, 24, 30, 32, 30, 28};
  const double ys[7] = {8, 11, 15, 20, 27, 34, 40};
  const double cx = kDrop.w / 2.0;
  care::waterDrop(cr, cx, ys[frame] + sizes[frame] * 0.1, sizes[frame], 3);
  if (frame >= 5) {
    // Motion lines once it falls.
    cairo_move_to(cr, cx - 9, ys[frame] - 14);
    cairo_line_to(cr, cx - 9, ys[frame] - 22);
    cairo_move_to(cr, cx + 9, ys[frame] - 14);
    cairo_line_to(cr, cx + 9, ys[frame] - 22);
    stroke(cr, 2.5, withAlpha(palette::blue, 0.7));
  }
  c.save(p);
}

}  // namespace

CONTENT_FAMILY(sick_medicines) {
  struct Btn {
    const char* name;
    Rgba colour;
    double scale, angle;
    // A plain function pointer, so a lambda used here must not capture anything.
    void (*icon)(cairo_t*);
  };
  // Static because the queued jobs hold references to these rows and may run after this function
  // has returned.
  static const Btn buttons[] = {
      {"btnSickGotero", palette::sky, 0.36, 25, dropsBottle},
      {"btnSickAcetaminofen", palette::orange, 0.62, 0, syrupBottle},
      {"btnSickPastilla", palette::lilac, 0.62, -30, pill},
      {"btnSickTermometro", palette::yellow, 0.62, 35, thermometer},
      {"btnSickJeringa", palette::mint, 0.30, -35, [](cairo_t* cr) { syringe(cr, 0); }},
      {"btnSickCurita", palette::pink, 0.50, -35, plaster},
  };
  for (const Btn& b : buttons) {
    for (bool pressed : {false, true}) {
      jobs.push_back(
          {std::string(b.name) + (pressed ? "_.png" : ".png"), [&b, pressed](const auto& p) {
             drawButton(p, b.colour, pressed, b.scale, b.angle, b.icon);
           }});
    }
  }
  jobs.push_back({"Visina.png", [](const auto& p) { drawCentred(p, kDrops, dropsBottle); }});
  jobs.push_back({"pastillaLarga.png", [](const auto& p) { drawCentred(p, kPill, pill); }});
  jobs.push_back({"curitaG.png", [](const auto& p) { drawCentred(p, kPlaster, plaster); }});
  for (int k = 0; k < 7; ++k) {
    // Dividing by 6.0 spreads push evenly from 0 to 1, which moves the plunger 12 per frame; an
    // integer division would leave frames 0 to 5 all full.
    jobs.push_back({"vacuna" + std::to_string(k) + ".png", [k](const auto& p) {
                      drawCentred(p, kSyringe, [k](cairo_t* cr) { syringe(cr, k / 6.0); });
                    }});
    jobs.push_back(
        {"gotaVisina" + std::to_string(k) + ".png", [k](const auto& p) { drawFallingDrop(p, k); }});
  }
  // The markers are hit boxes that follow the medicine; they show nothing.
  for (const char* marker : {"contacVisina.png", "contacVacuna.png"}) {
    jobs.push_back({marker, [](const auto& p) { writeBlank(p, kMarker.w, kMarker.h); }});
  }
  // This size is set here alone, so changing kMarker does not affect it.
  jobs.push_back({"contacCurita.png", [](const auto& p) { writeBlank(p, 70, 70); }});
}
