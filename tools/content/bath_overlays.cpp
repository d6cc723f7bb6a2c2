// bath_overlays.cpp: what the bath puts on the pet: dirt, shampoo gel and foam, soap cream and
// foam, and the water drops of the towel act. Each is drawn in design points for the pet's size
// in its act, over the features of the avatar canvas (head high and large, body below).
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "bath_kit.hpp"
#include "bath_layout.hpp"
#include "kit.hpp"
#include "registry.hpp"

namespace {

using namespace content;
using namespace content::bath;

// Features of the avatar canvas (600 x 780, origin at its centre, y up) that overlays avoid or
// cover.
constexpr double kHeadCy = 40, kHeadRx = 230, kHeadRy = 205;
constexpr double kBodyCy = -265, kBodyRx = 140, kBodyRy = 105;
constexpr double kEyeX = 98, kEyeY = -36, kMouthX = -8, kMouthY = -112;

const Rgba kMud = {0.55, 0.38, 0.24, 0.78};

// A muddy smudge: a few overlapping blobs and specks around them.
void smudge(cairo_t* cr, std::mt19937& rng, double x, double y, double size) {
  std::uniform_real_distribution<double> u(-1, 1);
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_new_sub_path(cr);
    double rx = size * (0.45 + 0.15 * u(rng)), ry = size * (0.32 + 0.1 * u(rng));
    cairo_save(cr);
    cairo_translate(cr, x + u(rng) * size * 0.35, y + u(rng) * size * 0.25);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColor(cr, darker(kMud, 0.25));
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  setColor(cr, kMud);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    double a = (u(rng) + 1) * M_PI, d = size * (0.75 + 0.25 * u(rng));
    circle(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.8, size * (0.08 + 0.04 * u(rng)));
    setColor(cr, kMud);
    cairo_fill(cr);
  }
}

// Dirt 0 has the top of the head and the face and body; dirt 1 (after the hair wash) only
// keeps the face and body.
void drawDirt(const std::filesystem::path& p, bool withHead) {
  Canvas c(kDirt.w, kDirt.h);
  cairo_t* cr = c.cr();
  // Picture centre sits at the dirt's offset from the pet centre.
  care::Anchor pet{kDirt.w / 2.0 + kDirtX, kDirt.h / 2.0 - kDirtY};
  struct Spot {
    double x, y, size;
    bool head;
  };
  const Spot spots[] = {
      {-120, 190, 46, true},  {70, 215, 40, true},    {165, 130, 36, true},
      {-185, 105, 34, true},  {-180, -75, 40, false}, {178, -100, 36, false},
      {70, -162, 30, false},  {-75, -235, 44, false}, {75, -300, 40, false},
      {-30, -345, 30, false}, {205, -215, 30, false}, {-210, -190, 32, false},
      {115, -365, 28, false},
  };
  std::mt19937 rng = seededFor("manchasSuciedad");
  for (const Spot& s : spots) {
    // Every spot draws from the same random stream so both pictures share the kept spots.
    std::mt19937 spotRng(static_cast<unsigned>(rng()));
    if (s.head && !withHead) continue;
    smudge(cr, spotRng, pet.x(fromCanvas(s.x)), pet.y(fromCanvas(s.y)), fromCanvas(s.size));
  }
  c.save(p);
}

void drawGel(const std::filesystem::path& p) {
  Canvas c(kGel.w, kGel.h);
  cairo_t* cr = c.cr();
  const double cx = kGel.w / 2.0;
  const Rgba gel = hex(0x7fd8f0);
  // A soft-serve dollop: three stacked rolls, the tip curling over.
  const double rolls[][3] = {{cx, 62, 52}, {cx + 4, 44, 38}, {cx - 2, 28, 24}};
  for (const auto& r : rolls) {
    ellipse(cr, r[0], r[1], r[2], r[2] * 0.42);
    fillOutlined(cr, gel, r[1] - r[2] * 0.42, r[1] + r[2] * 0.42, 4.5);
    gloss(cr, r[0] - r[2] * 0.35, r[1] - r[2] * 0.15, r[2] * 0.3, r[2] * 0.1, 0.8);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 8, 20);
  cairo_curve_to(cr, cx - 4, 4, cx + 14, 4, cx + 10, 14);
  stroke(cr, 9, palette::outline);
  cairo_move_to(cr, cx - 8, 20);
  cairo_curve_to(cr, cx - 4, 4, cx + 14, 4, cx + 10, 14);
  stroke(cr, 4, gel);
  for (auto [bx, by, br] :
       {std::tuple{14.0, 60.0, 7.0}, {kGel.w - 14.0, 50.0, 6.0}, {kGel.w - 24.0, 72.0, 4.0}}) {
    circle(cr, bx, by, br);
    fillOutlined(cr, withAlpha(palette::white, 0.85), by - br, by + br, 2.5);
  }
  c.save(p);
}

// Foam stages grow on one fixed cloud: stage k shows a longer prefix of the same puffs.
void drawFoamStage(const std::filesystem::path& p, const char* group, Size size, int stage,
                   const int (&counts)[4], double minR, double maxR, Rgba tint) {
  Canvas c(size.w, size.h);
  std::mt19937 rng = seededFor(group);
  double rx = size.w / 2.0 - 6, ry = size.h / 2.0 - 6;
  auto puffs = care::foamPuffs(rng, size.w / 2.0, size.h / 2.0 + 4, rx, ry, counts[3], minR, maxR);
  // Keep whole puffs (with their outline) inside the picture.
  for (auto& pf : puffs) {
    pf.r =
        std::max(6.0, std::min({pf.r, pf.x - 6, size.w - 6 - pf.x, pf.y - 6, size.h - 6 - pf.y}));
  }
  std::mt19937 detail = seededFor(p.filename().string());
  care::drawFoam(c.cr(), puffs, static_cast<std::size_t>(counts[stage]), 4.5, detail, tint);
  c.save(p);
}

void drawCream(const std::filesystem::path& p) {
  Canvas c(kCream.w, kCream.h);
  cairo_t* cr = c.cr();
  std::mt19937 rng = seededFor("jabonCrema.png");
  std::vector<care::Puff> puffs;
  // A flat creamy smear across the belly, wavier than foam.
  // The end puffs, the largest, stay inside the picture with their outline.
  for (int i = 0; i < 9; ++i) {
    double x = 30 + i * (kCream.w - 60) / 8.0;
    double r = 16 + 8 * std::sin(i * 1.7) * std::sin(i * 1.7);
    puffs.push_back({x, kCream.h / 2.0 + 6 * std::sin(i * 2.3), r});
  }
  puffs.push_back({kCream.w / 2.0 - 30, kCream.h / 2.0 - 12, 22});
  puffs.push_back({kCream.w / 2.0 + 26, kCream.h / 2.0 - 10, 20});
  care::drawFoam(cr, puffs, puffs.size(), 4, rng, hex(0xffe4ee));
  // Pink swirls in the cream.
  for (double x : {kCream.w * 0.3, kCream.w * 0.68}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, kCream.h / 2.0, 9, 0.2, 4.6);
    stroke(cr, 3.5, palette::pink);
  }
  c.save(p);
}

// Drops of the towel act, on the enlarged pet; stage 8 is dry and twinkles.
void drawDrops(const std::filesystem::path& p, int stage) {
  constexpr int kCounts[9] = {30, 27, 23, 19, 15, 11, 7, 3, 0};
  constexpr double scale = double(kTowelPetW) / kCanvasW;
  Canvas c(kDrops.w, kDrops.h);
  cairo_t* cr = c.cr();
  care::Anchor pet{kDrops.w / 2.0 + kDropsX, kDrops.h / 2.0 - kDropsY};
  std::mt19937 rng = seededFor("gotasToalla");
  std::uniform_real_distribution<double> u(-1, 1), sz(20, 34), tilt(-12, 12);
  struct Drop {
    double x, y, size, angle;
  };
  std::vector<Drop> drops;
  for (int tries = 0; tries < 20000 && drops.size() < static_cast<std::size_t>(kCounts[0]);
       ++tries) {
    // Two in three on the head, the rest on the body, never on the eyes or the mouth.
    bool head = drops.size() % 3 != 2;
    double x = u(rng), y = u(rng);
    if (x * x + y * y > 1) continue;
    double cx = head ? x * (kHeadRx - 20) : x * (kBodyRx - 15);
    double cy = head ? kHeadCy + y * (kHeadRy - 20) : kBodyCy + y * (kBodyRy - 15);
    if (std::hypot(std::abs(cx) - kEyeX, cy - kEyeY) < 80) continue;
    if (std::hypot(cx - kMouthX, cy - kMouthY) < 60) continue;
    bool crowded = std::any_of(drops.begin(), drops.end(),
                               [&](const Drop& d) { return std::hypot(d.x - cx, d.y - cy) < 62; });
    if (crowded) continue;
    drops.push_back({cx, cy, sz(rng), tilt(rng)});
  }
  std::size_t shown = std::min(drops.size(), static_cast<std::size_t>(kCounts[stage]));
  for (std::size_t i = 0; i < shown; ++i) {
    const Drop& d = drops[i];
    care::waterDrop(cr, pet.x(d.x * scale), pet.y(d.y * scale), d.size, 3.5, d.angle);
  }
  if (stage == 8) {
    // Dry and clean: a few twinkles where drops were.
    for (std::size_t i = 0; i < drops.size(); i += 5) {
      care::sparkle(cr, pet.x(drops[i].x * scale), pet.y(drops[i].y * scale), 16, palette::yellow,
                    3);
    }
  }
  c.save(p);
}

}  // namespace

CONTENT_FAMILY(bath_overlays) {
  jobs.push_back({"manchasSuciedad0.png", [](const auto& p) { drawDirt(p, true); }});
  jobs.push_back({"manchasSuciedad1.png", [](const auto& p) { drawDirt(p, false); }});
  jobs.push_back({"shampooGel.png", drawGel});
  jobs.push_back({"jabonCrema.png", drawCream});
  for (int k = 0; k < 4; ++k) {
    jobs.push_back(
        {"shampooSpuma" + std::to_string(k) + ".png", [k](const auto& p) {
           static constexpr int counts[4] = {8, 15, 24, 36};
           drawFoamStage(p, "shampooSpuma", kHeadFoam, k, counts, 22, 44, {0.92, 0.97, 1.0, 1});
         }});
    jobs.push_back(
        {"jabonSpuma" + std::to_string(k) + ".png", [k](const auto& p) {
           static constexpr int counts[4] = {8, 14, 22, 32};
           drawFoamStage(p, "jabonSpuma", kBodyFoam, k, counts, 16, 32, {0.98, 0.95, 1.0, 1});
         }});
  }
  for (int k = 0; k < 9; ++k) {
    jobs.push_back(
        {"gotasToalla" + std::to_string(k) + ".png", [k](const auto& p) { drawDrops(p, k); }});
  }
}
