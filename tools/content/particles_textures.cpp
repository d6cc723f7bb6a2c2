// particles_textures.cpp: the small pictures the particle effects are made of. They are drawn in
// white and light greys so that each effect can tint them with its own colours.
#include <cmath>

#include "kit.hpp"
#include "registry.hpp"

namespace content {
namespace {

// Several shapes below use literal coordinates for a 64-pixel square, such as the drop's 4 to 60,
// the confetti piece and the blobs of the puff, so a new size here means reworking those too.
constexpr int kSize = 64;
constexpr double kC = kSize / 2.0;

// A radial glow from `alpha` in the middle to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  circle(cr, cx, cy, r);
  cairo_fill(cr);
  // The context took its own reference when the pattern became its source, so this releases only
  // ours.
  cairo_pattern_destroy(p);
}

void dot(const std::filesystem::path& path) {
  Canvas c(kSize, kSize);
  // A radius of 31 on a half-width of 32 lets the fade reach zero one pixel inside the edge, so
  // the picture's border never cuts it.
  glow(c.cr(), kC, kC, kC - 1, 1.0);
  c.save(path);
}

void starPicture(const std::filesystem::path& path) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  glow(cr, kC, kC, kC - 1, 0.35);
  star(cr, kC, kC + 2, 27, 12, 5);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  c.save(path);
}

void heartPicture(const std::filesystem::path& path) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  heart(cr, kC, kC + 4, 48);
  fillFlat(cr, palette::white);
  // Drops any path left over from the heart, so that it cannot become part of what is drawn next.
  cairo_new_path(cr);
  // A soft shine in the upper left lobe keeps the tinted heart from looking flat.
  gloss(cr, kC - 12, kC - 9, 7, 5, 0.6);
  c.save(path);
}

void bubble(const std::filesystem::path& path) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(kC, kC, 0, kC, kC, kC - 2);
  // The stops make a hollow ball: almost clear in the middle, brightest at 0.93 of the radius
  // (27.9 of 30 pixels), then down to nothing over the last 2.1 pixels, which softens the outer
  // edge.
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.08);
  cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 0.93, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  circle(cr, kC, kC, kC - 2);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  gloss(cr, kC - 10, kC - 12, 9, 6, 0.95);
  c.save(path);
}

// A round-bottomed drop pointing up, filling most of the square.
void dropPath(cairo_t* cr, double cx, double top, double r) {
  cairo_new_path(cr);
  // The whole drop is 2.9 r high. With top 4 and r 19 the round part is centred at y 40.1 and ends
  // at 59.1.
  double cy = top + r * 1.9;
  cairo_move_to(cr, cx, top);
  cairo_curve_to(cr, cx + r * 0.25, top + r * 0.6, cx + r, cy - r * 0.55, cx + r, cy);
  // Cairo's y axis points down, so the arc from 0 to pi runs from the right side through the
  // bottom to the left, where the mirrored curve takes over.
  cairo_arc(cr, cx, cy, r, 0, M_PI);
  cairo_curve_to(cr, cx - r, cy - r * 0.55, cx - r * 0.25, top + r * 0.6, cx, top);
  cairo_close_path(cr);
}

void drop(const std::filesystem::path& path, double alpha) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  dropPath(cr, kC, 4, 19);
  // The gradient is in canvas coordinates and spans the drop's height, so it has to follow any
  // change to the dropPath arguments above.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 60);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.85, 0.85, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  gloss(cr, kC - 7, 38, 4, 7, 0.9);
  c.save(path);
}

void confetti(const std::filesystem::path& path) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  // The fold line below repeats this piece's middle (10 + 44 / 2 = 32) and its top and bottom (20
  // and 20 + 24 = 44), so move them together.
  roundedRect(cr, 10, 20, 44, 24, 5);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  // A faint fold line makes the spinning pieces catch the light.
  cairo_move_to(cr, 32, 20);
  cairo_line_to(cr, 32, 44);
  stroke(cr, 2, {0.82, 0.82, 0.82, 1});
  c.save(path);
}

void sparkle(const std::filesystem::path& path) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  glow(cr, kC, kC, 20, 0.8);
  // A four-pointed twinkle with long thin rays.
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    // The quarter turn back puts the first point at the top, (32, 2). Even steps are ray tips at
    // radius 30, odd ones the notches at radius 5.
    double a = i * M_PI / 4 - M_PI / 2;
    double r = i % 2 == 0 ? 30 : 5;
    double x = kC + r * std::cos(a), y = kC + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  c.save(path);
}

// A soft cloud puff of a few overlapping blobs.
void puff(cairo_t* cr, double alpha) {
  // Each row is centre x, centre y and radius. Overlaps build up opacity: two layers of 0.5 give
  // 0.75.
  const double blobs[][3] = {{32, 36, 17}, {21, 31, 12}, {43, 30, 13},
                             {32, 22, 13}, {24, 42, 11}, {41, 42, 11}};
  for (const auto& b : blobs) {
    cairo_pattern_t* p = cairo_pattern_create_radial(b[0], b[1], 0, b[0], b[1], b[2]);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    circle(cr, b[0], b[1], b[2]);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void smoke(const std::filesystem::path& path) {
  Canvas c(kSize, kSize);
  puff(c.cr(), 0.55);
  c.save(path);
}

void foam(const std::filesystem::path& path) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  puff(cr, 0.8);
  // A few crisp little bubbles in the foam.
  const double bubbles[][3] = {{22, 28, 6}, {40, 24, 5}, {34, 40, 7}, {46, 38, 4}};
  for (const auto& b : bubbles) {
    circle(cr, b[0], b[1], b[2]);
    // Slightly darker and bluer than the puff, since a pure white ring would be lost on it.
    stroke(cr, 1.6, {0.8, 0.85, 0.9, 0.9});
    gloss(cr, b[0] - b[2] * 0.35, b[1] - b[2] * 0.4, b[2] * 0.35, b[2] * 0.25, 0.9);
  }
  c.save(path);
}

void stink(const std::filesystem::path& path) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  puff(cr, 0.35);
  // Wavy smell lines rising through the puff.
  for (int i = 0; i < 3; ++i) {
    double x = 20 + i * 12;
    // Without a fresh path, an earlier line still in it would be stroked again.
    cairo_new_path(cr);
    cairo_move_to(cr, x, 54);
    cairo_curve_to(cr, x - 8, 44, x + 8, 36, x, 26);
    cairo_curve_to(cr, x - 6, 19, x + 4, 13, x, 8);
    stroke(cr, 4, {1, 1, 1, 0.9});
  }
  c.save(path);
}

}  // namespace
}  // namespace content

// The macro's static registrar adds this family at program start. The body only queues jobs, and
// each picture is drawn on its own canvas when its job runs, so the jobs can run in parallel.
CONTENT_FAMILY(particles_textures) {
  jobs.push_back({"fxDot.png", content::dot});
  jobs.push_back({"fxStar.png", content::starPicture});
  jobs.push_back({"fxHeart.png", content::heartPicture});
  jobs.push_back({"fxBubble.png", content::bubble});
  // A job passes only a path, so the lambdas fix the opacity: the tear is the same drop, more
  // opaque.
  jobs.push_back({"fxDrop.png", [](const std::filesystem::path& p) { content::drop(p, 0.85); }});
  jobs.push_back({"fxTear.png", [](const std::filesystem::path& p) { content::drop(p, 1.0); }});
  jobs.push_back({"fxConfetti.png", content::confetti});
  jobs.push_back({"fxSparkle.png", content::sparkle});
  jobs.push_back({"fxSmoke.png", content::smoke});
  jobs.push_back({"fxFoam.png", content::foam});
  jobs.push_back({"fxStink.png", content::stink});
}
