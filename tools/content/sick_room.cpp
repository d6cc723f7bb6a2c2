// sick_room.cpp: the sick room's furniture: wall and floor, the window, the bedside table, the
// bed (back and front), the floor lamp and the medicine kit.
#include <cmath>
#include <random>
#include <tuple>

#include "bath_kit.hpp"
#include "kit.hpp"
#include "registry.hpp"
#include "sick_layout.hpp"

namespace {

using namespace content;
using namespace content::sick;
using content::care::softShadow;

// Paints the sick room's pictures with cairo and queues each one under its file name. A queued
// function gets an output path, makes its own Canvas, paints from back to front so that later
// shapes hide the edges of earlier ones, and ends with the save. The functions share no drawing
// state, only the layout sizes, the palette and this outline width, so they do not depend on each
// other's order. The bed is split over two pictures of equal size whose coordinates have to agree.
constexpr double kLine = 6;

void drawBackground(const std::filesystem::path& p) {
  const double w = 1368, h = 912;
  Canvas c(1368, 912);
  cairo_t* cr = c.cr();
  // Stretched to the window: stripes, bands and planks only, so nothing distorts visibly.
  const double floorTop = h - 180;
  cairo_rectangle(cr, 0, 0, w, floorTop);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, floorTop);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.86, 0.82, 0.98);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.94, 0.90, 1.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  setColor(cr, withAlpha(palette::white, 0.35));
  // The stripes gather in one path and are filled once. The last starts at 1350 + 30 = 1380, past
  // the 1368 edge, so it does not show.
  for (double x = 0; x < w; x += 90)
    cairo_rectangle(cr, x + 30, 0, 30, floorTop);
  cairo_fill(cr);
  // Lower wall panel with a rail.
  cairo_rectangle(cr, 0, floorTop - 210, w, 210);
  fillFlat(cr, hex(0xcdebe6));
  // fillFlat leaves its path in place, which is why a stroke can follow it directly. Without this
  // reset the wall rectangle would be outlined along with the first panel.
  cairo_new_path(cr);
  // The step of 114 divides 1368 into exactly 12 panels: the first starts at 14 and the last ends
  // at 1254 + 100 = 1354, so both sides keep a margin of 14. Another step would break that
  // symmetry.
  for (double x = 0; x < w; x += 114) {
    roundedRect(cr, x + 14, floorTop - 186, 86, 166, 14);
    fillFlat(cr, hex(0xdaf3ee));
    stroke(cr, 3, hex(0xa9d6cf));
  }
  // The rail runs 10 past both sides, which keeps its end outlines out of the picture.
  roundedRect(cr, -10, floorTop - 222, w + 20, 24, 12);
  fillOutlined(cr, palette::white, floorTop - 222, floorTop - 198, 5);
  // Floor planks.
  cairo_rectangle(cr, 0, floorTop, w, h - floorTop);
  fillSoft(cr, hex(0xf2c99b), floorTop, h);
  cairo_new_path(cr);
  // Rows start at y 744, 788, 832 and 876. The joints of the last one run to 920 and are cut off
  // by the bottom edge at 912.
  for (int row = 0; row < 4; ++row) {
    double y = floorTop + 12 + row * 44;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
    // Odd rows shift by 90, half the joint spacing, so the joints alternate like bricks: 40, 220,
    // 400 in one row and 130, 310, 490 in the next.
    for (double x = (row % 2) * 90 + 40; x < w; x += 180) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 44);
    }
  }
  stroke(cr, 3, hex(0xd9a877));
  cairo_move_to(cr, 0, floorTop);
  cairo_line_to(cr, w, floorTop);
  stroke(cr, 5);
  // A rug under the bed (the bed stands at the middle of any window).
  roundedRect(cr, w / 2 - 420, h - 74, 840, 60, 30);
  fillOutlined(cr, palette::pink, h - 74, h - 14, 5);
  roundedRect(cr, w / 2 - 396, h - 62, 792, 36, 18);
  stroke(cr, 4, palette::white);
  c.save(p);
}

void drawWindow(const std::filesystem::path& p) {
  Canvas c(kWindow.w, kWindow.h);
  cairo_t* cr = c.cr();
  // The frame keeps clear of the home button in the top-left corner.
  const double x0 = 150, x1 = 370, y0 = 40, y1 = 300;
  roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 24);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.48, 0.78, 0.98);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.80, 0.93, 1.0);
  cairo_set_source(cr, sky);
  // The preserving fill keeps the rounded frame as the current path, because the clip below needs
  // the same shape.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  // A cairo clip can only shrink, so it is bracketed by save and restore. Left active, it would
  // cut off the sill, the curtains and the outer half of the frame.
  cairo_save(cr);
  cairo_clip(cr);
  // Outside: a sun, a cloud and green hills.
  circle(cr, x1 - 60, y0 + 60, 30);
  fillOutlined(cr, palette::yellow, y0 + 30, y0 + 90, 4);
  std::mt19937 rng = seededFor("ventanaFood.png");
  care::drawFoam(cr, {{x0 + 60, y0 + 90, 22}, {x0 + 88, y0 + 80, 28}, {x0 + 118, y0 + 92, 20}}, 3,
                 4, rng, palette::white, false);
  // Both hills are centred below the pane and the clip trims them. This one is centred at y 340
  // with a half-height of 110, so its top is at 230, the same y1 - 70 that is passed to the fill.
  ellipse(cr, x0 + 60, y1 + 40, 160, 110);
  fillOutlined(cr, palette::lime, y1 - 70, y1 + 40, 4);
  ellipse(cr, x1 - 30, y1 + 60, 150, 100);
  fillOutlined(cr, palette::green, y1 - 40, y1 + 60, 4);
  cairo_restore(cr);
  // The current path is not part of what cairo_save and cairo_restore handle, so it is cleared
  // separately before the frame is drawn.
  cairo_new_path(cr);
  roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 24);
  // The frame is two strokes on the same line, dark 16 and white 10, which leaves a 3 wide outline
  // on either side. The crossbars do the same with 14 and 8.
  stroke(cr, 16, palette::outline);
  roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 24);
  stroke(cr, 10, palette::white);
  cairo_move_to(cr, (x0 + x1) / 2, y0);
  cairo_line_to(cr, (x0 + x1) / 2, y1);
  cairo_move_to(cr, x0, (y0 + y1) / 2);
  cairo_line_to(cr, x1, (y0 + y1) / 2);
  stroke(cr, 14, palette::outline);
  cairo_move_to(cr, (x0 + x1) / 2, y0);
  cairo_line_to(cr, (x0 + x1) / 2, y1);
  cairo_move_to(cr, x0, (y0 + y1) / 2);
  cairo_line_to(cr, x1, (y0 + y1) / 2);
  stroke(cr, 8, palette::white);
  // Sill.
  roundedRect(cr, x0 - 24, y1 - 4, x1 - x0 + 48, 26, 10);
  fillOutlined(cr, palette::white, y1 - 4, y1 + 22, 5);
  // Curtains gathered at both sides, and the rod.
  for (int side = 0; side < 2; ++side) {
    // dir mirrors the curtain: offsets multiplied by it point towards the middle of the window
    // when positive. The left one spans 110 to 178 at the top, the right one 410 to 342.
    double cx = side ? x1 + 6 : x0 - 6, dir = side ? -1 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 34 * dir, 24);
    cairo_line_to(cr, cx + 34 * dir, 24);
    cairo_curve_to(cr, cx + 10 * dir, 140, cx + 40 * dir, 250, cx + 30 * dir, 330);
    cairo_line_to(cr, cx - 30 * dir, 330);
    cairo_curve_to(cr, cx - 40 * dir, 250, cx - 30 * dir, 140, cx - 34 * dir, 24);
    cairo_close_path(cr);
    fillOutlined(cr, palette::pink, 24, 330, 5);
    roundedRect(cr, cx - 30, 170, 60, 16, 8);
    fillOutlined(cr, palette::rose, 170, 186, 4);
  }
  // Drawn after the curtains so that the rod, from y 14 to 28, covers their top edges at 24.
  roundedRect(cr, x0 - 60, 14, x1 - x0 + 120, 14, 7);
  fillOutlined(cr, palette::brown, 14, 28, 4);
  c.save(p);
}

void drawTable(const std::filesystem::path& p) {
  Canvas c(kTable.w, kTable.h);
  cairo_t* cr = c.cr();
  const double w = kTable.w, h = kTable.h;
  const Rgba wood = hex(0xffd39c);
  softShadow(cr, w / 2, h - 6, w * 0.46, 8);
  // The legs start at h - 60 and the body ends at h - 54, so the body, painted next, hides their
  // top ends.
  for (double lx : {30.0, w - 30}) {
    roundedRect(cr, lx - 12, h - 60, 24, 56, 8);
    fillOutlined(cr, darker(wood, 0.15), h - 60, h - 4, 5);
  }
  roundedRect(cr, 14, 20, w - 28, h - 74, 16);
  fillOutlined(cr, wood, 20, h - 54, kLine);
  // The drawers sit at fixed heights, 40 to 108 and 122 to 190. The body ends at h - 54, so it
  // holds both only while kTable.h is at least 244.
  for (int i = 0; i < 2; ++i) {
    double dy = 40 + i * 82;
    roundedRect(cr, 30, dy, w - 60, 68, 12);
    fillOutlined(cr, lighter(wood, 0.35), dy, dy + 68, 4.5);
    circle(cr, w / 2, dy + 34, 10);
    fillOutlined(cr, palette::rose, dy + 24, dy + 44, 4);
  }
  // Top, where the medicine kit rests.
  roundedRect(cr, 3, 3, w - 6, 26, 10);
  fillOutlined(cr, lighter(wood, 0.2), 3, 29, kLine);
  c.save(p);
}

// Both bed pictures share one frame: the back is the headboard, pillow and sheet; the front is
// the mattress side with the quilt, the rails and the legs, in front of the bedside table.
void drawBedBack(const std::filesystem::path& p) {
  Canvas c(kBed.w, kBed.h);
  cairo_t* cr = c.cr();
  const double w = kBed.w;
  const Rgba board = hex(0x8fc9f5);
  // Headboard with posts.
  cairo_new_path(cr);
  cairo_move_to(cr, 56, 270);
  cairo_line_to(cr, 56, 80);
  cairo_curve_to(cr, 120, 10, w - 120, 10, w - 56, 80);
  cairo_line_to(cr, w - 56, 270);
  cairo_close_path(cr);
  fillOutlined(cr, board, 20, 270, kLine);
  cairo_new_path(cr);
  cairo_move_to(cr, 90, 250);
  cairo_line_to(cr, 90, 96);
  cairo_curve_to(cr, 150, 44, w - 150, 44, w - 90, 96);
  cairo_line_to(cr, w - 90, 250);
  cairo_close_path(cr);
  fillFlat(cr, lighter(board, 0.35));
  stroke(cr, 4);
  heart(cr, w / 2, 110, 70);
  fillOutlined(cr, palette::pink, 80, 135, 4.5);
  // Each px is a post's left edge. With a width of 34 the right post ends at w - 26, mirroring the
  // left one at 26. The posts overlap the headboard's sides at 56 and w - 56 and so must come
  // after it.
  for (double px : {26.0, w - 60}) {
    roundedRect(cr, px, 40, 34, 250, 14);
    fillOutlined(cr, darker(board, 0.12), 40, 290, kLine);
    circle(cr, px + 17, 36, 20);
    fillOutlined(cr, palette::yellow, 16, 56, 5);
  }
  // Pillow behind the pet's shoulders.
  roundedRect(cr, 190, 138, w - 380, 86, 40);
  fillOutlined(cr, palette::white, 138, 224, kLine);
  cairo_move_to(cr, 230, 182);
  cairo_curve_to(cr, 300, 196, w - 300, 196, w - 230, 182);
  stroke(cr, 3.5, hex(0xd8e2f2));
  // The sheet on the mattress top.
  roundedRect(cr, 60, 196, w - 120, 44, 18);
  fillOutlined(cr, hex(0xf5fbff), 196, 240, kLine);
  c.save(p);
}

void drawBedFront(const std::filesystem::path& p) {
  Canvas c(kBed.w, kBed.h);
  cairo_t* cr = c.cr();
  const double w = kBed.w, h = kBed.h;
  const Rgba quilt = palette::lilac;
  softShadow(cr, w / 2, h - 8, w * 0.46, 10);
  for (double lx : {80.0, w - 80}) {
    roundedRect(cr, lx - 18, h - 90, 36, 84, 12);
    fillOutlined(cr, hex(0x72b4e8), h - 90, h - 6, kLine);
  }
  // Mattress side.
  roundedRect(cr, 50, 220, w - 100, 130, 24);
  fillOutlined(cr, hex(0xf5fbff), 220, 350, kLine);
  // Quilt folded over it, with a scalloped hem and hearts.
  cairo_new_path(cr);
  cairo_move_to(cr, 44, 226);
  cairo_line_to(cr, w - 44, 226);
  cairo_line_to(cr, w - 44, 318);
  const int scallops = 10;
  for (int i = 0; i < scallops; ++i) {
    // The hem runs from right to left because the path has just come down the right side. Ten
    // equal steps lead from w - 44 to exactly 44, where closing the path draws the left side.
    double xa = w - 44 - i * (w - 88) / scallops, xb = xa - (w - 88) / scallops;
    // A curve with both control points at 346 covers three quarters of the drop from 318, so a
    // scallop bottoms out at 339, just inside the 340 given to the fill.
    cairo_curve_to(cr, xa - 10, 346, xb + 10, 346, xb, 318);
  }
  cairo_close_path(cr);
  fillOutlined(cr, quilt, 226, 340, kLine);
  for (int i = 0; i < 5; ++i) {
    // The hearts stand at fixed x positions, 130, 245, 360, 475 and 590, so unlike the hem they do
    // not follow kBed.w. Odd ones hang 12 lower.
    heart(cr, 130 + i * 115, 276 + (i % 2) * 12, 30);
    fillFlat(cr, lighter(quilt, 0.4));
    cairo_new_path(cr);
  }
  gloss(cr, 200, 244, 120, 8, 0.5);
  // Side rail.
  roundedRect(cr, 24, 340, w - 48, 34, 16);
  fillOutlined(cr, hex(0x8fc9f5), 340, 374, kLine);
  c.save(p);
}

void drawLamp(const std::filesystem::path& p) {
  Canvas c(kLamp.w, kLamp.h);
  cairo_t* cr = c.cr();
  const double w = kLamp.w, h = kLamp.h, cx = w / 2;
  softShadow(cr, cx, h - 8, 50, 7);
  // Warm glow under the shade: the light is on.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, 130, 10, cx, 150, 70);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.7);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, 150, 70, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // Pole and base.
  roundedRect(cr, cx - 6, 120, 12, h - 150, 6);
  fillOutlined(cr, palette::white, 120, h - 30, 4.5);
  ellipse(cr, cx, h - 22, 46, 14);
  fillOutlined(cr, palette::mint, h - 36, h - 8, 5);
  // Pull chain with a star bead.
  cairo_move_to(cr, cx + 30, 118);
  cairo_line_to(cr, cx + 30, 172);
  stroke(cr, 2.5);
  star(cr, cx + 30, 180, 10, 4.5, 5);
  fillOutlined(cr, palette::yellow, 170, 190, 3);
  // Shade with a scalloped hem.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 34, 14);
  cairo_line_to(cr, cx + 34, 14);
  cairo_line_to(cr, w - 8, 112);
  for (int i = 0; i < 5; ++i) {
    // Same right-to-left hem as on the quilt, here in five steps from w - 8 to 8. The curves dip
    // from 112 to 112 + 0.75 * 16 = 124, the lower bound passed to the fill.
    double xa = w - 8 - i * (w - 16) / 5.0, xb = xa - (w - 16) / 5.0;
    cairo_curve_to(cr, xa - 6, 128, xb + 6, 128, xb, 112);
  }
  cairo_close_path(cr);
  fillOutlined(cr, palette::yellow, 14, 124, kLine);
  for (double x = cx - 30; x <= cx + 30; x += 30) {
    circle(cr, x, 70, 7);
    fillFlat(cr, lighter(palette::yellow, 0.5));
    cairo_new_path(cr);
  }
  gloss(cr, cx - 20, 40, 14, 20, 0.5);
  c.save(p);
}

// The medicine kit: closed with a heart-and-plus badge, or opened with its treasures showing.
void drawKit(const std::filesystem::path& p, bool open) {
  Canvas c(kKit.w, kKit.h);
  cairo_t* cr = c.cr();
  const double w = kKit.w, h = kKit.h;
  const Rgba box = hex(0xfff7f2), band = palette::rose;
  softShadow(cr, w / 2, h - 5, w * 0.44, 5);
  if (open) {
    // Lid tipped back behind the box.
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 58);
    cairo_line_to(cr, 30, 8);
    cairo_line_to(cr, w - 30, 8);
    cairo_line_to(cr, w - 16, 58);
    cairo_close_path(cr);
    fillOutlined(cr, darker(box, 0.06), 8, 58, 5);
    // Things inside: a bottle, a plaster, a pill.
    roundedRect(cr, 36, 30, 24, 40, 6);
    fillOutlined(cr, palette::sky, 30, 70, 4);
    roundedRect(cr, 66, 44, 42, 16, 8);
    fillOutlined(cr, palette::peach, 44, 60, 4);
    roundedRect(cr, 106, 38, 16, 30, 8);
    fillOutlined(cr, palette::lilac, 38, 68, 4);
    // Painted after the contents so that it hides whatever lies below 58: of the bottle, which
    // spans 30 to 70, the upper 28 units show. The open box starts lower than the closed one, 58
    // against 24, to leave room for the lid, while both end at h - 8.
    roundedRect(cr, 8, 58, w - 16, h - 66, 16);
    fillOutlined(cr, box, 58, h - 8, kLine);
    roundedRect(cr, 8, 72, w - 16, 14, 4);
    fillFlat(cr, band);
    stroke(cr, 4);
    care::sparkle(cr, 24, 26, 10, palette::yellow, 2.5);
    care::sparkle(cr, w - 20, 24, 8, palette::yellow, 2.5);
  } else {
    // The handle's thick outline ends just inside the top edge.
    roundedRect(cr, w / 2 - 26, 8, 52, 24, 12);
    stroke(cr, 14, palette::outline);
    roundedRect(cr, w / 2 - 26, 8, 52, 24, 12);
    stroke(cr, 7, band);
    // Hides the lower part of the handle loop, which reaches down to 32, so only the arch above 24
    // stays visible.
    roundedRect(cr, 8, 24, w - 16, h - 32, 18);
    fillOutlined(cr, box, 24, h - 8, kLine);
    roundedRect(cr, 8, 44, w - 16, 12, 4);
    fillFlat(cr, band);
    stroke(cr, 4);
    heart(cr, w / 2, 80, 56);
    fillOutlined(cr, band, 56, 104, 4.5);
    // Two bars centred on (w / 2, 80) make the plus in a single fill. Both rectangles wind the
    // same way, so under cairo's default winding rule their overlap is filled too.
    cairo_rectangle(cr, w / 2 - 4, 68, 8, 24);
    cairo_rectangle(cr, w / 2 - 12, 76, 24, 8);
    fillFlat(cr, palette::white);
    cairo_new_path(cr);
    gloss(cr, 36, 34, 20, 5, 0.6);
  }
  c.save(p);
}

}  // namespace

// Only stores names with functions; nothing is painted until a job is called with its path. The
// names are plain literals, separate from the seed string in drawWindow.
CONTENT_FAMILY(sick_room) {
  jobs.push_back({"bgSick.png", drawBackground});
  jobs.push_back({"ventanaFood.png", drawWindow});
  jobs.push_back({"mesitaSick.png", drawTable});
  jobs.push_back({"bedSickPt1.png", drawBedBack});
  jobs.push_back({"bedSickPt2.png", drawBedFront});
  jobs.push_back({"lamparaSick.png", drawLamp});
  // drawKit needs a second argument, so a lambda fixes it. The trailing underscore in the next
  // name marks the open kit.
  jobs.push_back({"Botiquin.png", [](const auto& p) { drawKit(p, false); }});
  jobs.push_back({"Botiquin_.png", [](const auto& p) { drawKit(p, true); }});
}
