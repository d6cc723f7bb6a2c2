// avatar_hair.cpp: natural hair styles, the built-in wigs and the wigs sold in the shop.
#include <algorithm>
#include <cmath>

#include "avatar_art.hpp"

namespace content::avatar {

namespace {

// `colour` must lie in 0 to kHairColours - 1, as nothing here checks it. If that constant grows,
// the table needs a new entry, or the shade would be zero.
Rgba hairColour(int colour) {
  static const std::uint32_t kHair[kHairColours] = {0x5a3a2a, 0xf4cf5e, 0xe8823a, 0xa0603a,
                                                    0xff8fc0, 0x6aaef0, 0x6fd8b0, 0xb08ae8};
  return hex(kHair[colour]);
}

// The table length is written out as 13, so wigColourCount(style) must not exceed 13 for any
// style: the catalogue passes every index below that count.
Rgba wigColour(int colour) {
  static const std::uint32_t kWig[13] = {0xf7ecc8, 0xf2c14e, 0xd9692f, 0x3b2f3a, 0x8a5a3c,
                                         0xff86b7, 0x9b6fe0, 0x4f9bea, 0x3cc6b5, 0x78c850,
                                         0xe84a5f, 0xff9f43, 0xc9cfdc};
  return hex(kWig[colour]);
}

// A hair cap over the top of the head with a fringe of round scallops, as the current path.
// `side` is how far down the sides reach (pet y), `fringe` the scallops' lowest y, `lobes` their
// number, `puff` extra volume around the head.
void capPath(cairo_t* cr, double side, double fringe, int lobes, double puff) {
  // `inner` is where the sides meet the temples, and the min keeps it from dropping below the brow
  // line. A side of 60 would give 20 and becomes -40, while a side of -80 gives -120. `top` is the
  // height at which the scallops meet.
  const double inner = std::min(side - 40, -40.0), top = fringe - 28, temple = 182;
  std::vector<Pt> outer = symmetric({{0, kHeadTop - 26 - puff},
                                     {132 + puff * 0.5, -262 - puff},
                                     {218 + puff, -176 - puff * 0.3},
                                     {244 + puff, -70},
                                     {244 + puff * 0.6, side},
                                     {208, side + 8},
                                     {196, inner}});
  // symmetric() lists the top and the right side, then the left side bottom-up: reorder so that
  // the path runs from the left temple, over the top, down to the right temple.
  const std::size_t half = 7;
  std::vector<Pt> path(outer.begin() + half, outer.end());
  path.insert(path.end(), outer.begin(), outer.begin() + half);
  smoothOpen(cr, path);
  // Down to the right temple, then scallop by scallop to the left temple.
  cairo_curve_to(cr, kAxis + 196, inner - 20, kAxis + temple + 4, top + 10, kAxis + temple, top);
  // Keeps the division below valid for a count of zero or less.
  const int n = std::max(lobes, 1);
  // The fringe spans 182 units either side of the axis, so five lobes are 72.8 wide each and a
  // single lobe is one sweep of 364.
  const double step = 2 * temple / n;
  for (int i = 0; i < n; ++i) {
    const double a = kAxis + temple - i * step, b = a - step;
    // The control points sit at fringe + 6, but the curve goes three quarters of the way to them:
    // for a fringe of -96 a scallop starts at -124, aims for -90 and bottoms out at -98.5.
    cairo_curve_to(cr, a - step * 0.05, fringe + 6, b + step * 0.05, fringe + 6, b, top);
  }
  // Mirrors the first temple curve and lands on the point where smoothOpen began, so closing the
  // path adds no extra edge.
  cairo_curve_to(cr, kAxis - temple - 4, top + 10, kAxis - 196, inner - 20, kAxis - 196, inner);
  cairo_close_path(cr);
}

// Each pair holds a strand's two ends. The control points are the thirds of the straight line
// moved 8 units right, so a strand bows right by up to 6 units, on both sides of the head alike.
void strands(cairo_t* cr, Rgba c, const std::vector<std::pair<Pt, Pt>>& lines) {
  for (const auto& [a, b] : lines) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, (a.x * 2 + b.x) / 3 + 8, (a.y * 2 + b.y) / 3, (a.x + b.x * 2) / 3 + 8,
                   (a.y + b.y * 2) / 3, b.x, b.y);
    stroke(cr, 5, withAlpha(darker(c, 0.3), 0.55));
  }
}

void hairShine(cairo_t* cr, double y) {
  cairo_new_path(cr);
  cairo_move_to(cr, kAxis - 120, y + 40);
  cairo_curve_to(cr, kAxis - 80, y, kAxis + 60, y - 6, kAxis + 110, y + 30);
  setColor(cr, {1, 1, 1, 0.45});
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
}

// A round puff of hair (bun, pigtail, afro curl).
void puff(cairo_t* cr, Pt c, double r, Rgba colour) {
  circle(cr, c.x, c.y, r);
  sticker(cr, colour, c.y - r, c.y + r);
  // Without a new path, cairo_arc would first draw a straight line from any current point left
  // behind.
  cairo_new_path(cr);
  cairo_arc(cr, c.x, c.y, r * 0.62, M_PI * 1.1, M_PI * 1.7);
  stroke(cr, 5, withAlpha(darker(colour, 0.3), 0.55));
  gloss(cr, c.x - r * 0.3, c.y - r * 0.4, r * 0.4, r * 0.22, 0.5);
}

// A square hair tie, 32 units a side, centred on `c`. Callers paint it over the tail or bun and
// before the cap, which lies on top where they meet.
void band(cairo_t* cr, Pt c, Rgba colour) {
  roundedRect(cr, c.x - 16, c.y - 16, 32, 32, 10);
  sticker(cr, colour, c.y - 16, c.y + 16, 5);
}

void curlyCap(cairo_t* cr, Rgba c, double extra, double spread = 0, double taller = 0) {
  // A crown of overlapping curls, outlines first so that they read as one mass. `spread` lets the
  // curls run further down beside the face, which stays open.
  std::vector<Pt> curls;
  // The fraction is dropped: a spread of 0.35 gives n = 13. The loop includes n, so that makes 14
  // curls in the ring against 11 without spread.
  const int n = 10 + static_cast<int>(spread * 10);
  for (int i = 0; i <= n; ++i) {
    // Angles between pi and 2 pi run over the top, since y grows downwards. With spread and
    // `taller` at 0 the ring covers 1.05 to 1.95 pi and its end curls sit at y -75; a spread of
    // 0.35 with `taller` at 40 covers 0.875 to 2.125 pi and ends at y 62.
    double a = M_PI * (1.05 - spread * 0.5 + i * (0.9 + spread) / n);
    curls.push_back({kAxis + std::cos(a) * (210 + extra), -40 + std::sin(a) * (226 + taller)});
  }
  for (int i = 0; i < 5; ++i)
    curls.push_back({kAxis - 120 + i * 60.0, -150.0 + (i % 2) * 14});
  // The part that comes from `extra` stops growing at 10. Extra 10 with taller 40 gives 52 + 3 + 4
  // = 59.
  const double r = 52 + std::min(extra, 10.0) * 0.3 + taller * 0.1;
  for (const Pt& p : curls) {
    circle(cr, p.x, p.y, r + kLine);
    setColor(cr, palette::outline);
    cairo_fill(cr);
  }
  for (const Pt& p : curls) {
    circle(cr, p.x, p.y, r);
    // The gradient runs over the same -300 to -80 for each curl, so the crown is shaded as a whole
    // and not ball by ball.
    cairo_pattern_t* g = softPattern(c, -300, -80);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_arc(cr, p.x, p.y, r * 0.55, M_PI * 1.0, M_PI * 1.6);
    stroke(cr, 5, withAlpha(darker(c, 0.28), 0.6));
  }
}

// `flare` pushes the lower outer edge outwards. The inner edge passes through fixed points at y 0
// and -90, so `bottom` has to lie well below 0 or the outline folds over itself. Draw the cap
// afterwards to hide the tops of the locks.
void longSides(cairo_t* cr, Rgba c, double bottom, double flare) {
  for (int s : {-1, 1}) {
    smoothClosed(cr, {{kAxis + s * 170, -150},
                      {kAxis + s * (246 + flare * 0.4), -60},
                      {kAxis + s * (256 + flare), bottom - 60},
                      {kAxis + s * (232 + flare), bottom},
                      {kAxis + s * 190, bottom - 20},
                      {kAxis + s * 196, 0},
                      {kAxis + s * 178, -90}});
    sticker(cr, c, -150, bottom);
    strands(cr, c, {{{kAxis + s * 220, -40}, {kAxis + s * (232 + flare * 0.6), bottom - 30}}});
  }
}

}  // namespace

// Each style is painted back to front, so the order of the calls decides what is hidden. The shade
// is looked up before the switch and must be valid for every style; styles outside 0 to 6 share
// the default.
void drawHair(cairo_t* cr, int style, int colour) {
  const Rgba c = hairColour(colour);
  switch (style) {
    case 0: {
      // A baby's curl on top and soft tufts above the ears.
      for (int s : {-1, 1}) {
        smoothClosed(cr, {{kAxis + s * 196, -150},
                          {kAxis + s * 236, -112},
                          {kAxis + s * 226, -52},
                          {kAxis + s * 206, -88}});
        sticker(cr, c, -150, -50);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis - 20, -236);
      cairo_curve_to(cr, kAxis - 40, -310, kAxis + 60, -330, kAxis + 56, -282);
      cairo_curve_to(cr, kAxis + 52, -250, kAxis + 10, -262, kAxis + 22, -290);
      cairo_pattern_t* p = softPattern(c, -330, -230);
      limb(cr, 26, p);
      cairo_pattern_destroy(p);
      break;
    }
    case 1:
      capPath(cr, 40, -96, 5, 0);
      sticker(cr, c, -290, 40);
      strands(cr, c,
              {{{kAxis - 60, -250}, {kAxis - 80, -150}}, {{kAxis + 60, -250}, {kAxis + 70, -150}}});
      hairShine(cr, -232);
      break;
    case 2:
      // The pigtails come before the cap so that it covers their inner edges.
      for (int s : {-1, 1}) {
        puff(cr, {kAxis + s * 228, -150}, 52, c);
        band(cr, {kAxis + s * 200, -170}, palette::rose);
      }
      // Two lobes are 182 wide each and meet on the axis, right below the parting drawn next.
      capPath(cr, -80, -120, 2, 0);
      sticker(cr, c, -290, -80);
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis, -276);
      cairo_line_to(cr, kAxis, -200);
      stroke(cr, 5, withAlpha(darker(c, 0.35), 0.7));
      hairShine(cr, -236);
      break;
    case 3: {
      // Spiky, with five soft points.
      std::vector<Pt> half = {{0, -336}};
      // Right half of the outline: from the top centre down the outer spikes, then back along the
      // fringe to (0, -150). symmetric() supplies the left half, so the first and last points need
      // x = 0.
      const double spikes[][2] = {{48, -262},  {98, -320},  {140, -240}, {198, -262},
                                  {210, -176}, {262, -160}, {232, -90},  {196, -60},
                                  {170, -130}, {110, -140}, {56, -118},  {0, -150}};
      for (auto& sp : spikes)
        half.push_back({sp[0], sp[1]});
      cairo_new_path(cr);
      std::vector<Pt> pts = symmetric(half);
      cairo_move_to(cr, pts[0].x, pts[0].y);
      for (std::size_t i = 1; i < pts.size(); ++i)
        cairo_line_to(cr, pts[i].x, pts[i].y);
      cairo_close_path(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      sticker(cr, c, -336, -60);
      hairShine(cr, -240);
      break;
    }
    case 4:
      // Swept to one side with a big swoop over the brow.
      smoothClosed(cr, {{kAxis, -282},
                        {kAxis + 140, -262},
                        {kAxis + 226, -176},
                        {kAxis + 248, -60},
                        {kAxis + 212, -40},
                        {kAxis + 196, -120},
                        {kAxis + 120, -150},
                        {kAxis - 40, -100},
                        {kAxis - 170, -70},
                        {kAxis - 210, -40},
                        {kAxis - 246, -80},
                        {kAxis - 222, -180},
                        {kAxis - 140, -262}});
      // The outline above is not mirrored. Its lower edge climbs to -150 at x 120 and falls to -70
      // at x -170, which makes the slanted fringe.
      sticker(cr, c, -290, -40);
      strands(cr, c,
              {{{kAxis + 100, -240}, {kAxis - 60, -130}}, {{kAxis + 160, -210}, {kAxis, -140}}});
      hairShine(cr, -238);
      break;
    case 5:
      puff(cr, {kAxis, -300}, 64, c);
      band(cr, {kAxis, -246}, palette::sky);
      capPath(cr, -100, -150, 3, -6);
      sticker(cr, c, -290, -100);
      hairShine(cr, -236);
      break;
    case 6:
      curlyCap(cr, c, 0);
      break;
    default:
      // Sides first, as the cap then hides where the locks start.
      longSides(cr, c, 210, 0);
      capPath(cr, -40, -104, 4, 0);
      sticker(cr, c, -290, -40);
      hairShine(cr, -232);
      break;
  }
}

void drawWig(cairo_t* cr, int style, int colour) {
  const Rgba c = wigColour(colour);
  switch (style) {
    case 0:
      // Long princess waves down to the shoulders.
      for (int s : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
          // The puffs shrink and drift outwards on the way down: radius 50, 46 and 42 at x 228,
          // 232 and 236, the last one reaching y 182.
          puff(cr, {kAxis + s * (228 + i * 4), -20 + i * 80.0}, 50 - i * 4, c);
        }
      }
      capPath(cr, 60, -96, 3, 10);
      sticker(cr, c, -300, 60);
      hairShine(cr, -246);
      break;
    case 1:
      // A big round afro that leaves the face open.
      curlyCap(cr, c, 10, 0.35, 40);
      break;
    case 2:
      // A high ponytail swinging to the side.
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis + 60, -270);
      cairo_curve_to(cr, kAxis + 200, -350, kAxis + 262, -200, kAxis + 232, -40);
      {
        cairo_pattern_t* p = softPattern(c, -360, -40);
        limb(cr, 64, p);
        cairo_pattern_destroy(p);
      }
      band(cr, {kAxis + 70, -276}, palette::yellow);
      capPath(cr, -60, -118, 3, 4);
      sticker(cr, c, -300, -60);
      hairShine(cr, -240);
      break;
    default:
      // Two space buns and a curly fringe.
      for (int s : {-1, 1})
        puff(cr, {kAxis + s * 150, -270}, 70, c);
      capPath(cr, -50, -110, 6, 4);
      sticker(cr, c, -300, -50);
      hairShine(cr, -238);
      break;
  }
}

void drawShopWig(cairo_t* cr, int wig) {
  switch (wig) {
    case 0: {
      // Rainbow curls.
      const Rgba rainbow[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066),
                              hex(0x8ce99a), hex(0x74c0fc), hex(0xb197fc)};
      for (int i = 0; i < 12; ++i) {
        // Twelve puffs run from 0.95 to 2.05 pi, left to right over the top. The colours repeat
        // after six, so puff 6 is red again.
        double a = M_PI * (0.95 + i * 0.1);
        Pt p{kAxis + std::cos(a) * 220, -60 + std::sin(a) * 236};
        puff(cr, p, 52, rainbow[i % 6]);
      }
      // The fringe starts two colours further on, so it reads yellow, green, blue, violet.
      for (int i = 0; i < 4; ++i)
        puff(cr, {kAxis - 100 + i * 66, -150 + (i % 2) * 16.0}, 50, rainbow[(i + 2) % 6]);
      break;
    }
    case 1: {
      // Mermaid waves, teal fading to violet.
      longSides(cr, hex(0x3cc6b5), 330, 6);
      // The violet sits in these puffs over the tips of the locks, so the colour changes in a step
      // there and not as a gradient.
      for (int s : {-1, 1})
        puff(cr, {kAxis + s * 236, 300}, 36, hex(0x9b6fe0));
      capPath(cr, 20, -100, 3, 8);
      sticker(cr, hex(0x4fc9c0), -300, 20);
      hairShine(cr, -244);
      break;
    }
    case 2:
      // A tall pink beehive.
      ellipse(cr, kAxis, -276, 150, 98);
      sticker(cr, hex(0xff86b7), -374, -178);
      capPath(cr, -40, -120, 2, 6);
      sticker(cr, hex(0xff86b7), -300, -40);
      cairo_new_path(cr);
      cairo_arc(cr, kAxis, -276, 80, M_PI * 1.1, M_PI * 1.9);
      stroke(cr, 6, withAlpha(hex(0xc2406f), 0.6));
      hairShine(cr, -330);
      break;
    case 3:
      // Golden braids.
      for (int s : {-1, 1}) {
        for (int i = 0; i < 5; ++i) {
          // Links are 72 tall but 62 apart, so neighbours overlap by 10. Odd links shift 8
          // outwards, which gives the plaited look.
          ellipse(cr, kAxis + s * (232 + (i % 2) * 8), -70 + i * 62.0, 38, 36);
          sticker(cr, hex(0xf2c14e), -100 + i * 62.0, -30 + i * 62.0);
        }
        band(cr, {kAxis + s * 236, 250}, palette::rose);
      }
      capPath(cr, -60, -104, 4, 0);
      sticker(cr, hex(0xf2c14e), -300, -60);
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis, -276);
      cairo_line_to(cr, kAxis, -180);
      stroke(cr, 5, withAlpha(hex(0xa07820), 0.7));
      hairShine(cr, -236);
      break;
    case 4:
      // Without spread the ring stops high, its lowest edge near y -22. The two puffs added next
      // start at y -32 and carry the curls on beside the cheeks.
      curlyCap(cr, hex(0xf7d774), 10, 0, 30);
      for (int s : {-1, 1})
        puff(cr, {kAxis + s * 226, 20}, 52, hex(0xf7d774));
      break;
    case 5: {
      // A green mohawk.
      std::vector<Pt> spikes;
      for (int i = 0; i < 7; ++i) {
        double a = M_PI * (1.15 + i * 0.117);
        // Base points lie on a smaller ellipse and tips on a larger one, 0.06 radians further
        // round, so the spikes lean the same way. The seven pairs run left to right from 1.15 to
        // about 1.85 pi.
        spikes.push_back({kAxis + std::cos(a) * 170, -50 + std::sin(a) * 250});
        spikes.push_back({kAxis + std::cos(a + 0.06) * 290, -50 + std::sin(a + 0.06) * 318});
      }
      // Right corner before left: the last spike ends on the right, and the other order would make
      // the outline cross itself.
      spikes.push_back({kAxis + 150, -150});
      spikes.push_back({kAxis - 150, -150});
      cairo_new_path(cr);
      cairo_move_to(cr, spikes[0].x, spikes[0].y);
      for (std::size_t i = 1; i < spikes.size(); ++i)
        cairo_line_to(cr, spikes[i].x, spikes[i].y);
      cairo_close_path(cr);
      sticker(cr, hex(0x78c850), -370, -150);
      capPath(cr, -90, -150, 1, -10);
      sticker(cr, hex(0x3f8f3a), -290, -90);
      break;
    }
    case 6:
      // A sleek silver bob.
      capPath(cr, 120, -90, 1, 12);
      sticker(cr, hex(0xdfe4ee), -300, 120);
      hairShine(cr, -246);
      hairShine(cr, -200);
      break;
    case 7:
      // Long orange twin tails.
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kAxis + s * 190, -200);
        cairo_curve_to(cr, kAxis + s * 250, -190, kAxis + s * 246, 120, kAxis + s * 232, 300);
        cairo_pattern_t* p = softPattern(hex(0xff9f43), -200, 300);
        limb(cr, 64, p);
        cairo_pattern_destroy(p);
        band(cr, {kAxis + s * 200, -200}, palette::sky);
      }
      capPath(cr, -70, -110, 4, 0);
      sticker(cr, hex(0xff9f43), -300, -70);
      hairShine(cr, -236);
      break;
    case 8:
      // Red waves with a side part.
      for (int s : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
          puff(cr, {kAxis + s * (226 + (i % 2) * 8), -60 + i * 74.0}, 46, hex(0xe84a5f));
        }
      }
      // The outline is listed by hand for the parting: its lower edge peaks at (60, -170), right
      // of the axis, and falls to -30 on both sides.
      smoothClosed(cr, {{kAxis, -290},
                        {kAxis + 140, -270},
                        {kAxis + 236, -170},
                        {kAxis + 250, -40},
                        {kAxis + 206, -30},
                        {kAxis + 190, -130},
                        {kAxis + 60, -170},
                        {kAxis - 120, -90},
                        {kAxis - 206, -30},
                        {kAxis - 250, -60},
                        {kAxis - 236, -180},
                        {kAxis - 130, -270}});
      sticker(cr, hex(0xe84a5f), -300, -30);
      hairShine(cr, -240);
      break;
    default: {
      // Candy two-tone: pink on one side, blue on the other.
      cairo_save(cr);
      // The width of 300 + kAxis makes this half end exactly at kAxis, where the next one begins.
      cairo_rectangle(cr, -300, -400, 300 + kAxis, 800);
      cairo_clip(cr);
      // Both halves draw the whole cap and the clip picks the side, so the two capPath calls must
      // keep the same arguments for the edges to meet.
      capPath(cr, 80, -100, 4, 10);
      sticker(cr, hex(0xff86b7), -300, 80);
      cairo_restore(cr);
      cairo_save(cr);
      cairo_rectangle(cr, kAxis, -400, 400, 800);
      cairo_clip(cr);
      capPath(cr, 80, -100, 4, 10);
      sticker(cr, hex(0x74c0fc), -300, 80);
      cairo_restore(cr);
      // The seam is stroked once both clips are gone, so its full width shows over the join.
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis, -290);
      cairo_line_to(cr, kAxis, -150);
      stroke(cr, 6);
      hairShine(cr, -244);
      break;
    }
  }
}

}  // namespace content::avatar
