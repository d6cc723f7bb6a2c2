// avatar_body.cpp: the fifteen pet bodies, their heads and their arm poses.
#include <cmath>
#include <utility>

#include "avatar_art.hpp"

namespace content::avatar {

namespace {

// Draws the pet's body, head and arms with cairo, laid out around kAxis in pet coordinates. A body
// number picks one row of a table, and that row's colours and shape kinds steer the painters
// through switch statements. drawBody, drawHead and drawArms are separate entry points, so their
// pieces match only because they share that row and one skin gradient. Within a piece the order of
// calls is the stacking order, with later shapes covering earlier ones. The cairo context carries
// the current path from an outline helper to the fill after it, so the two must stay together.
enum class Torso { Round, Pear, Bean, Egg };
// Ears are painted in two passes. Floppy, Tuft, Sprout and Heart appear only in front of the head,
// Lamb has parts on both sides, and the other kinds except None sit only behind. A new kind shows
// up only once drawEarsBehind or drawHeadFront handles it.
enum class Ears {
  None,
  Bunny,
  Cat,
  Bear,
  Floppy,
  Mouse,
  Antennae,
  Horns,
  Fox,
  Hamster,
  Lamb,
  Tuft,
  Frog,
  Sprout,
  Heart
};
enum class Tail { None, Puff, Cat, Fox, Thin, Nub, Spade };
// Spots show on torso and head, while Stripes, EyePatch and Freckles show on the head only. Cheeks
// adds no shape of its own; it raises the opacity of the blush in drawHeadFront.
enum class Mark { None, Stripes, Spots, EyePatch, Cheeks, Freckles };

// The rows in look() are filled by position, so reordering these fields means rewriting each row
// to match.
struct Look {
  Rgba skin;
  Rgba accent;  // ears' inside, belly, patches
  Torso torso;
  Ears ears;
  Tail tail;
  Mark mark;
  double cheek;  // extra width of the lower head
};

// The body number indexes the table directly with no range check, so it must lie in 0 to kBodies -
// 1. Row order is the numbering: moving a row gives an existing number another look. The table is
// built once, on the first call, and the returned reference stays valid afterwards.
const Look& look(int body) {
  static const Look kLooks[kBodies] = {
      {hex(0xffb3c7), hex(0xffe1ea), Torso::Round, Ears::Heart, Tail::Nub, Mark::Cheeks, 0},
      {hex(0xcdb8f7), hex(0xffd6ec), Torso::Round, Ears::Bunny, Tail::Puff, Mark::None, 0},
      {hex(0xffb56b), hex(0xfff0dc), Torso::Egg, Ears::Cat, Tail::Cat, Mark::Stripes, 0},
      {hex(0xd39b6e), hex(0xf6dcc0), Torso::Round, Ears::Bear, Tail::Nub, Mark::None, 6},
      {hex(0x9fe6c4), hex(0xe4fff2), Torso::Pear, Ears::Sprout, Tail::None, Mark::Freckles, 0},
      {hex(0x9cd3ff), hex(0xe0f2ff), Torso::Bean, Ears::None, Tail::Nub, Mark::Spots, 0},
      {hex(0xffe169), hex(0xfff6c4), Torso::Egg, Ears::Tuft, Tail::None, Mark::Cheeks, 0},
      {hex(0xa5db73), hex(0xe9f8c8), Torso::Pear, Ears::Frog, Tail::None, Mark::Spots, 10},
      {hex(0xf6dfbb), hex(0xb98356), Torso::Round, Ears::Floppy, Tail::Thin, Mark::EyePatch, 0},
      {hex(0xc7c8dc), hex(0xffc4d6), Torso::Bean, Ears::Mouse, Tail::Thin, Mark::None, 0},
      {hex(0x7fdcd6), hex(0xd4fffb), Torso::Egg, Ears::Antennae, Tail::Spade, Mark::Freckles, 0},
      {hex(0xb59af0), hex(0xe6dcff), Torso::Pear, Ears::Horns, Tail::Spade, Mark::Spots, 4},
      {hex(0xfa8f5c), hex(0xfff4ea), Torso::Egg, Ears::Fox, Tail::Fox, Mark::Cheeks, 0},
      {hex(0xffc9a3), hex(0xfff1e2), Torso::Round, Ears::Hamster, Tail::Nub, Mark::Cheeks, 14},
      {hex(0xfbf6ee), hex(0xffd9cf), Torso::Bean, Ears::Lamb, Tail::Puff, Mark::None, 0},
  };
  return kLooks[body];
}

// The gradient of a body's skin, shared by body, head and arms so that they blend.
cairo_pattern_t* skinPattern(int body) {
  // The range is fixed rather than fitted to each shape, so pieces that meet at the same height
  // get the same shade there. The caller owns the returned pattern and must destroy it.
  return softPattern(look(body).skin, -260, 400);
}

// Needs a current path. The preserving fill keeps that path for the stroke; a plain fill would
// discard it and leave no outline. Destroying the pattern here only drops this function's
// reference, because the context holds its own while the pattern is its source.
void fillSkin(cairo_t* cr, int body, double line = kLine) {
  cairo_pattern_t* p = skinPattern(body);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke(cr, line);
}

// Only the half widths and the height of the widest point vary; the top at 138 and the bottom at
// 354 are common to all torsos. For Pear the widest half width is 164 at y 284, which symmetric()
// places at x 156 and -172 around the axis at -8. The top lies 38 units above kChinY, so head and
// torso overlap and leave no gap at the neck.
std::vector<Pt> torsoOutline(Torso t) {
  // Half widths at the shoulders, the widest point and the seat.
  double shoulder = 122, widest = 152, wy = 262, seat = 126;
  switch (t) {
    // Round keeps the initial values above.
    case Torso::Round:
      break;
    case Torso::Pear:
      shoulder = 108, widest = 164, wy = 284, seat = 140;
      break;
    case Torso::Bean:
      shoulder = 128, widest = 146, wy = 250, seat = 122;
      break;
    case Torso::Egg:
      shoulder = 112, widest = 156, wy = 276, seat = 132;
      break;
  }
  return symmetric({{0, 138},
                    {shoulder * 0.62, 150},
                    {shoulder, 190},
                    {widest, wy},
                    {seat, 330},
                    {seat * 0.55, 350},
                    {0, 354}});
}

// Drawn first in drawBody so that the torso hides the root. The curved tails start at x - 20,
// which is 122, inside the side of the torso.
void drawTail(cairo_t* cr, int body) {
  const Look& l = look(body);
  const double x = kAxis + 150, y = 300;
  switch (l.tail) {
    case Tail::None:
      return;
    case Tail::Nub:
      circle(cr, x + 8, y + 10, 24);
      fillSkin(cr, body);
      return;
    case Tail::Puff:
      // All six outlines go down before any fill. The fills then cover the inner half of each 14
      // unit stroke and the lines between neighbours, leaving one 7 unit rim around the whole
      // puff. The centres lie at most 18 from the middle and the radius is 20, so no hole is left
      // there.
      for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        circle(cr, x + 18 + 18 * std::cos(a), y + 8 + 16 * std::sin(a), 20);
        setColor(cr, palette::outline);
        cairo_set_line_width(cr, 2 * kLine);
        cairo_stroke(cr);
      }
      for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        circle(cr, x + 18 + 18 * std::cos(a), y + 8 + 16 * std::sin(a), 20);
        setColor(cr, lighter(l.skin, 0.6));
        cairo_fill(cr);
      }
      return;
    case Tail::Cat:
    case Tail::Thin: {
      const double w = l.tail == Tail::Cat ? 30 : 16;
      cairo_new_path(cr);
      cairo_move_to(cr, x - 20, y + 20);
      cairo_curve_to(cr, x + 90, y + 40, x + 120, y - 40, x + 95, y - 110);
      cairo_pattern_t* p = skinPattern(body);
      limb(cr, w, p);
      cairo_pattern_destroy(p);
      if (l.tail == Tail::Cat) {
        // The radius of 15 is half the cat tail's width of 30, so the dark tip caps the limb
        // without bulging.
        circle(cr, x + 95, y - 112, 15);
        setColor(cr, darker(l.skin, 0.18));
        cairo_fill(cr);
      }
      return;
    }
    case Tail::Fox: {
      smoothClosed(cr, {{x - 30, y + 20},
                        {x + 60, y + 40},
                        {x + 125, y - 20},
                        {x + 120, y - 120},
                        {x + 70, y - 70},
                        {x + 20, y - 30}});
      fillSkin(cr, body);
      smoothClosed(cr, {{x + 98, y - 68}, {x + 125, y - 20}, {x + 120, y - 122}, {x + 92, y - 92}});
      setColor(cr, l.accent);
      cairo_fill(cr);
      return;
    }
    case Tail::Spade: {
      cairo_new_path(cr);
      cairo_move_to(cr, x - 20, y + 20);
      cairo_curve_to(cr, x + 70, y + 50, x + 90, y - 10, x + 80, y - 60);
      cairo_pattern_t* p = skinPattern(body);
      limb(cr, 16, p);
      cairo_pattern_destroy(p);
      // The heart sits over the end of the limb at y - 60 and hides its rounded tip.
      heart(cr, x + 80, y - 78, 52);
      sticker(cr, darker(l.skin, 0.1), y - 110, y - 50);
      return;
    }
  }
}

// Leg, foot and pad are stacked in that order on each side, and the torso painted afterwards
// covers the inner upper part. The foot is shifted 6 units outwards by the sign of side. It
// reaches down to y 384 before its outline, close to the canvas edge at 390, so there is little
// room to lower it.
void drawLegs(cairo_t* cr, int body) {
  const Look& l = look(body);
  for (int side : {-1, 1}) {
    const double lx = kAxis + side * 100;
    ellipse(cr, lx, 332, 46, 40);
    fillSkin(cr, body);
    ellipse(cr, lx + side * 6, 360, 55, 24);
    fillSkin(cr, body);
    // Little toe pads.
    ellipse(cr, lx + side * 6, 363, 30, 12);
    setColor(cr, withAlpha(l.accent, 0.75));
    cairo_fill(cr);
  }
}

void drawBellyAndMarks(cairo_t* cr, int body) {
  const Look& l = look(body);
  ellipse(cr, kAxis, 272, 92, 66);
  setColor(cr, withAlpha(l.accent, 0.8));
  cairo_fill(cr);
  if (l.mark == Mark::Spots) {
    // The spots lie more than 92 units from the axis, beyond the belly patch's half width, so they
    // stay on bare skin.
    for (Pt p : {Pt{kAxis - 118, 250}, Pt{kAxis + 112, 226}, Pt{kAxis + 124, 300}}) {
      circle(cr, p.x, p.y, 11);
      setColor(cr, withAlpha(darker(l.skin, 0.18), 0.8));
      cairo_fill(cr);
    }
  }
  // A tiny belly button.
  cairo_new_path(cr);
  // With y pointing down, angles from 0 to pi run through the bottom of the circle, so this is a
  // small upward-curving smile. Starting a new path first keeps cairo_arc from drawing a line from
  // an earlier current point.
  cairo_arc(cr, kAxis, 284, 7, 0.2, M_PI - 0.2);
  stroke(cr, 4, withAlpha(palette::outline, 0.55));
}

// The cheek value widens only the lower head: half of it at y 4 and all of it at y 84 and 144.
// With 14, the half widths there become 239, 234 and 188, while everything from y -86 upwards is
// the same for all bodies. drawMannequinHead repeats these points with a cheek of 0, so a change
// of shape has to be made in both places.
std::vector<Pt> headOutline(int body) {
  const double c = look(body).cheek;
  return symmetric({{0, kHeadTop},
                    {122, -234},
                    {194, -176},
                    {226, -86},
                    {232 + c * 0.5, 4},
                    {220 + c, 84},
                    {174 + c, 144},
                    {96, 172},
                    {0, kChinY}});
}

void drawEarsBehind(cairo_t* cr, int body) {
  const Look& l = look(body);
  // Calls the painter with -1 for the left and 1 for the right. Multiplying x offsets and
  // rotations by that sign mirrors one drawing about the axis.
  auto pair = [&](auto&& one) {
    for (int side : {-1, 1})
      one(side);
  };
  switch (l.ears) {
    case Ears::None:
    case Ears::Tuft:
    case Ears::Sprout:
    case Ears::Heart:
    case Ears::Floppy:
      return;
    case Ears::Bunny:
      pair([&](int s) {
        // The ear is drawn upright around a pivot at its root and then tilted outwards by 0.32
        // radians. Save and restore keep that transform away from the other ear and the head. The
        // ellipse reaches 28 units below the pivot, so its lower end is tucked behind the head.
        cairo_save(cr);
        cairo_translate(cr, kAxis + s * 105, -210);
        cairo_rotate(cr, s * 0.32);
        ellipse(cr, 0, -70, 44, 98);
        fillSkin(cr, body);
        ellipse(cr, 0, -62, 22, 70);
        setColor(cr, l.accent);
        cairo_fill(cr);
        cairo_restore(cr);
      });
      return;
    case Ears::Cat:
    case Ears::Fox:
      pair([&](int s) {
        const double bx = kAxis + s * 150;
        cairo_new_path(cr);
        // Both ends of the curve lie inside the head outline, so the straight closing edge is
        // hidden once the head is painted.
        cairo_move_to(cr, bx - s * 80, -215);
        cairo_curve_to(cr, bx - s * 40, -300, bx + s * 30, -330, bx + s * 55, -322);
        cairo_curve_to(cr, bx + s * 70, -280, bx + s * 70, -200, bx + s * 50, -150);
        cairo_close_path(cr);
        fillSkin(cr, body);
        cairo_new_path(cr);
        cairo_move_to(cr, bx - s * 40, -222);
        cairo_curve_to(cr, bx - s * 10, -270, bx + s * 25, -295, bx + s * 42, -292);
        cairo_curve_to(cr, bx + s * 50, -260, bx + s * 48, -215, bx + s * 36, -185);
        cairo_close_path(cr);
        setColor(cr, l.ears == Ears::Fox ? palette::outline : l.accent);
        if (l.ears == Ears::Fox) setColor(cr, darker(l.skin, 0.45));
        cairo_fill(cr);
      });
      return;
    case Ears::Bear:
    case Ears::Hamster:
    case Ears::Mouse: {
      // Mouse ears are the largest and sit farther out and slightly lower. For Hamster the outer
      // radius is 42 and the inner disc 25.2, centred at x -173 and 157.
      const double r = l.ears == Ears::Mouse ? 78 : l.ears == Ears::Bear ? 56 : 42;
      const double dx = l.ears == Ears::Mouse ? 185 : 165;
      const double y = l.ears == Ears::Mouse ? -190 : -205;
      pair([&](int s) {
        circle(cr, kAxis + s * dx, y, r);
        fillSkin(cr, body);
        circle(cr, kAxis + s * dx, y + 4, r * 0.6);
        setColor(cr, l.accent);
        cairo_fill(cr);
      });
      return;
    }
    case Ears::Antennae:
      pair([&](int s) {
        cairo_new_path(cr);
        cairo_move_to(cr, kAxis + s * 60, -230);
        cairo_curve_to(cr, kAxis + s * 70, -290, kAxis + s * 120, -320, kAxis + s * 130, -330);
        cairo_pattern_t* p = skinPattern(body);
        limb(cr, 14, p);
        cairo_pattern_destroy(p);
        circle(cr, kAxis + s * 132, -334, 22);
        // The gradient range is the knob's own extent, -334 plus and minus 22.
        sticker(cr, palette::yellow, -356, -312);
        shine(cr, kAxis + s * 126, -342, 6);
      });
      return;
    case Ears::Horns:
      pair([&](int s) {
        cairo_new_path(cr);
        cairo_move_to(cr, kAxis + s * 70, -228);
        cairo_curve_to(cr, kAxis + s * 80, -290, kAxis + s * 120, -312, kAxis + s * 140, -316);
        cairo_curve_to(cr, kAxis + s * 140, -280, kAxis + s * 138, -240, kAxis + s * 128, -206);
        cairo_close_path(cr);
        sticker(cr, hex(0xfff3c8), -316, -206);
      });
      return;
    case Ears::Lamb:
      pair([&](int s) {
        cairo_save(cr);
        cairo_translate(cr, kAxis + s * 208, -90);
        // Turning by 0.9 radians lays the long ellipse on a slant, with the outer end pointing up
        // and the inner end hidden behind the head.
        cairo_rotate(cr, s * 0.9);
        ellipse(cr, 0, 0, 38, 66);
        fillSkin(cr, body);
        ellipse(cr, 0, 6, 18, 40);
        setColor(cr, l.accent);
        cairo_fill(cr);
        cairo_restore(cr);
      });
      return;
    case Ears::Frog:
      pair([&](int s) {
        circle(cr, kAxis + s * 120, -215, 62);
        fillSkin(cr, body);
        circle(cr, kAxis + s * 120, -218, 34);
        setColor(cr, l.accent);
        cairo_fill(cr);
      });
      return;
  }
}

// Runs after the head is filled, so everything here lies on top of the skin. Ear parts come first,
// then marks, muzzle, blush and gloss, which lets the translucent blush tint the marks beneath it.
void drawHeadFront(cairo_t* cr, int body) {
  const Look& l = look(body);
  switch (l.ears) {
    case Ears::Floppy:
      for (int s : {-1, 1}) {
        smoothClosed(cr, {{kAxis + s * 150, -205},
                          {kAxis + s * 228, -190},
                          {kAxis + s * 262, -90},
                          {kAxis + s * 250, 10},
                          {kAxis + s * 214, 20},
                          {kAxis + s * 196, -110}});
        sticker(cr, l.accent, -200, 20);
      }
      break;
    case Ears::Tuft:
      for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, kAxis + i * 22, -246);
        cairo_rotate(cr, i * 0.45);
        ellipse(cr, 0, -34, 16, 40);
        sticker(cr, darker(l.skin, 0.05), -80, -246);
        cairo_restore(cr);
      }
      break;
    case Ears::Sprout:
      cairo_new_path(cr);
      cairo_move_to(cr, kAxis, -246);
      cairo_curve_to(cr, kAxis - 4, -280, kAxis + 6, -300, kAxis + 2, -312);
      // The same curve is drawn twice, 24 wide and then 10 wide in green, which leaves 7 units of
      // outline on each side of the stem.
      stroke(cr, 10 + 2 * kLine);
      cairo_move_to(cr, kAxis, -246);
      cairo_curve_to(cr, kAxis - 4, -280, kAxis + 6, -300, kAxis + 2, -312);
      stroke(cr, 10, hex(0x6aa84f));
      for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, kAxis + s * 30, -300);
        cairo_rotate(cr, s * 0.5);
        ellipse(cr, 0, 0, 34, 16);
        sticker(cr, hex(0x7fcf5f), -16, 16);
        cairo_restore(cr);
      }
      break;
    case Ears::Heart:
      heart(cr, kAxis + 2, -262, 70);
      sticker(cr, palette::rose, -300, -230);
      break;
    case Ears::Lamb: {
      // A woolly tuft on the brow: outlines first so that the curls read as one fleece.
      auto curl = [](int i) {
        // Seven curls 32 units apart, with odd ones 12 lower and the row dropping 6 per step away
        // from the middle to follow the brow. The first lands at y -214, the second at -208 and
        // the middle one at -220.
        return Pt{kAxis - 96 + i * 32.0, -232.0 + (i % 2) * 12 + std::abs(i - 3) * 6};
      };
      for (int i = 0; i < 7; ++i) {
        circle(cr, curl(i).x, curl(i).y, 30 + kLine * 0.7);
        setColor(cr, palette::outline);
        cairo_fill(cr);
      }
      for (int i = 0; i < 7; ++i) {
        circle(cr, curl(i).x, curl(i).y, 30);
        setColor(cr, hex(0xfffdf8));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, curl(i).x, curl(i).y, 15, M_PI * 0.9, M_PI * 1.6);
        stroke(cr, 4, withAlpha(palette::grey, 0.8));
      }
      break;
    }
    default:
      break;
  }
  switch (l.mark) {
    case Mark::Stripes:
      for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kAxis + i * 34, -244 + std::abs(i) * 6);
        cairo_line_to(cr, kAxis + i * 30, -200 + std::abs(i) * 10);
        stroke(cr, 14, withAlpha(darker(l.skin, 0.25), 0.8));
      }
      break;
    case Mark::EyePatch:
      // The patch uses the eye position of colour 0 because a head is drawn without knowing the
      // eye colour. It therefore stays put when colours 9 and 10 move the eye.
      ellipse(cr, eyeLeft(0).x - 4, eyeLeft(0).y - 4, 78, 72);
      setColor(cr, withAlpha(l.accent, 0.85));
      cairo_fill(cr);
      break;
    case Mark::Freckles:
      for (int s : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
          circle(cr, kAxis + s * (132 + i * 16), 90 + (i % 2) * 14, 5.5);
          setColor(cr, withAlpha(darker(l.skin, 0.3), 0.7));
          cairo_fill(cr);
        }
      }
      break;
    case Mark::Spots:
      for (Pt p : {Pt{kAxis - 120, -150}, Pt{kAxis + 150, -120}, Pt{kAxis - 172, -60}}) {
        circle(cr, p.x, p.y, 14);
        setColor(cr, withAlpha(darker(l.skin, 0.18), 0.8));
        cairo_fill(cr);
      }
      break;
    default:
      break;
  }
  if (l.ears == Ears::Fox || l.ears == Ears::Cat) {
    // Light muzzle cheeks.
    for (int s : {-1, 1}) {
      // The two ellipses overlap for 20 units on each side of the axis. Two coats at 0.7 give
      // about 0.91 opacity there, so the middle of the muzzle is lighter than its sides.
      ellipse(cr, kAxis + s * 58, 132, 78, 38);
      setColor(cr, withAlpha(l.accent, 0.7));
      cairo_fill(cr);
    }
  }
  // Rosy cheeks for every pet; stronger for the chubby ones.
  const double blush = l.mark == Mark::Cheeks ? 0.55 : 0.35;
  for (int s : {-1, 1}) {
    // The blush widens with the head, so a cheek of 14 gives a half width of 48 instead of 34.
    ellipse(cr, kAxis + s * 158, 104, 34 + l.cheek, 20);
    setColor(cr, withAlpha(hex(0xff7f9e), blush));
    cairo_fill(cr);
  }
  gloss(cr, kAxis - 92, -168, 70, 38, 0.45);
}

// An arm from the shoulder through a bend to the hand.
struct Arm {
  // The bend is the control point of a curve, not an elbow the arm passes through; the arm only
  // leans towards it.
  Pt bend, hand;
};
struct Pose {
  Arm left, right;
  // The arm in front is painted last. Only the folded arms of pose 10 set this to false.
  bool rightInFront = true;
};

// Hand positions are given from the face axis. Masks and glasses are drawn over the arms, so a
// raised arm goes up outside the band they cover (about 200 to each side of the axis at the
// brows, narrowing towards the cheeks) instead of across it.
Pose pose(int p) {
  // Both helpers measure outwards from the axis, so equal numbers give mirrored arms and a
  // negative hand offset crosses to the other side. In pose 10, -70 puts the left hand at x 62 and
  // the right hand at x -78. In pose 1, an offset of 40 equals the hand radius plus its outline,
  // 33 + 7, so the hands just touch.
  auto L = [](double bx, double by, double hx, double hy) {
    return Arm{{kAxis - bx, by}, {kAxis - hx, hy}};
  };
  auto R = [](double bx, double by, double hx, double hy) {
    return Arm{{kAxis + bx, by}, {kAxis + hx, hy}};
  };
  switch (p) {
    case 0:
      return {L(190, 220, 222, 262), R(190, 220, 222, 262)};  // ta-da, out and down
    case 1:
      return {L(150, 270, 40, 282), R(150, 270, 40, 282)};  // shy, hands together
    case 2:
      return {L(315, 20, 222, -160), R(170, 250, 182, 300)};  // hand on the head
    case 3:
      return {L(232, 240, 150, 298), R(232, 240, 150, 298)};  // hands on the hips
    case 4:
      return {L(165, 250, 190, 298), R(165, 250, 190, 298)};  // resting
    case 5:
      return {L(272, 110, 244, -74), R(200, 250, 224, 288)};  // dance, left up
    case 6:
      return {L(200, 250, 224, 288), R(280, 110, 252, -70)};  // dance, right up
    case 7:
      return {L(165, 250, 190, 298), R(282, 100, 252, -80)};  // wave, out
    case 8:
      return {L(165, 250, 190, 298), R(282, 90, 238, -120)};  // wave, in
    case 9:
      return {L(200, 260, 100, 206), R(200, 260, 100, 206)};  // holding up front
    case 10:
      return {L(150, 262, -70, 256), R(150, 250, -70, 238), false};  // arms folded
    case 11:
      return {L(165, 250, 190, 298), R(170, 265, 54, 162)};  // hand to the mouth
    case 12:
      return {L(282, 80, 250, -115), R(282, 80, 250, -115)};  // hooray
    case 13:
      return {L(150, 232, 24, 198), R(150, 232, 24, 198)};  // clapping
    case 14:
      return {L(190, 186, 242, 176), R(190, 186, 242, 176)};  // aeroplane
    case 15:
      return {L(246, 180, 244, 132), R(250, 180, 252, 128)};  // big hug
    case 16:
      return {L(200, 235, 150, 158), R(200, 235, 150, 158)};  // crying, fists up
    // Any number outside 0 to 16 also ends up here.
    default:
      return {L(232, 240, 150, 298), R(290, 60, 250, -140)};  // 17: pointing up
  }
}

Pt lerp(Pt a, Pt b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Lifting the quadratic to a cubic puts each inner control point two thirds of the way from an end
// to the bend. For the right arm of pose 12, the shoulder (112, 196) and bend (274, 80) give a
// first control near (220, 118.7). A positive `from` drops that share of the curve at the
// shoulder, and the hand end stays exactly where it was. The path is only built here; the caller
// strokes it.
void armPath(cairo_t* cr, Pt s, Pt bend, Pt hand, double from) {
  // A quadratic curve as a cubic, optionally starting part-way (de Casteljau split).
  Pt c1 = lerp(s, bend, 2.0 / 3), c2 = lerp(hand, bend, 2.0 / 3);
  Pt a = s, b = c1, c = c2, d = hand;
  if (from > 0) {
    Pt ab = lerp(a, b, from), bc = lerp(b, c, from), cd = lerp(c, d, from);
    Pt abc = lerp(ab, bc, from), bcd = lerp(bc, cd, from);
    a = lerp(abc, bcd, from), b = bcd, c = cd;
  }
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
}

// Arm and hand outlines are both painted before either fill, so no line shows across the wrist.
// The wide stroke is 70 against a fill of 56, leaving 7 on each side.
void drawArm(cairo_t* cr, int body, Pt shoulder, const Arm& arm, bool fist) {
  constexpr double kWidth = 56, kHand = 33;
  cairo_pattern_t* p = skinPattern(body);
  // The outline starts a little way down the arm so that the root melts into the shoulder.
  armPath(cr, shoulder, arm.bend, arm.hand, 0.22);
  stroke(cr, kWidth + 2 * kLine);
  circle(cr, arm.hand.x, arm.hand.y, kHand + kLine);
  setColor(cr, palette::outline);
  cairo_fill(cr);
  // The fill covers the whole curve, including the first 22 percent that has no outline, so skin
  // meets skin at the shoulder.
  armPath(cr, shoulder, arm.bend, arm.hand, 0);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, kWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  circle(cr, arm.hand.x, arm.hand.y, kHand);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // A thumb crease shows the mitten hand; a fist gets two finger creases.
  Pt dir{arm.hand.x - arm.bend.x, arm.hand.y - arm.bend.y};
  double len = std::hypot(dir.x, dir.y);
  // Avoids dividing by zero when hand and bend coincide; the direction then stays close to zero
  // instead of becoming invalid.
  if (len < 1) len = 1;
  dir = {dir.x / len, dir.y / len};
  Pt side{-dir.y, dir.x};
  if (fist) {
    for (int i = -1; i <= 1; i += 2) {
      cairo_new_path(cr);
      // Each crease starts 10 along the arm and 10 to one side, and ends 24 along. That is 26 from
      // the centre, inside the hand's radius of 33.
      Pt a{arm.hand.x + dir.x * 10 + side.x * i * 10, arm.hand.y + dir.y * 10 + side.y * i * 10};
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, a.x + dir.x * 14, a.y + dir.y * 14);
      stroke(cr, 4.5, withAlpha(palette::outline, 0.7));
    }
  } else {
    cairo_new_path(cr);
    cairo_arc(cr, arm.hand.x + side.x * 8, arm.hand.y + side.y * 8, 17,
              std::atan2(side.y, side.x) - 0.9, std::atan2(side.y, side.x) + 0.2);
    stroke(cr, 4.5, withAlpha(palette::outline, 0.6));
  }
  shine(cr, arm.hand.x - 10, arm.hand.y - 12, 7, 0.55);
}

}  // namespace

void drawBody(cairo_t* cr, int body) {
  drawTail(cr, body);
  drawLegs(cr, body);
  smoothClosed(cr, torsoOutline(look(body).torso));
  fillSkin(cr, body);
  drawBellyAndMarks(cr, body);
}

void drawHead(cairo_t* cr, int body) {
  drawEarsBehind(cr, body);
  smoothClosed(cr, headOutline(body));
  fillSkin(cr, body);
  drawHeadFront(cr, body);
}

void drawMannequinHead(cairo_t* cr) {
  smoothClosed(cr, symmetric({{0, kHeadTop},
                              {122, -234},
                              {194, -176},
                              {226, -86},
                              {232, 4},
                              {220, 84},
                              {174, 144},
                              {96, 172},
                              {0, kChinY}}));
  sticker(cr, hex(0xf3e6f0), -260, 180);
}

// The parameter is called p because the name pose would hide the function called on the next line.
// Poses 3 and 16 are the ones drawn with closed hands.
void drawArms(cairo_t* cr, int body, int p) {
  Pose ps = pose(p);
  const bool fists = p == 16 || p == 3;
  if (ps.rightInFront) {
    drawArm(cr, body, kShoulderLeft, ps.left, fists);
    drawArm(cr, body, kShoulderRight, ps.right, fists);
  } else {
    drawArm(cr, body, kShoulderRight, ps.right, fists);
    drawArm(cr, body, kShoulderLeft, ps.left, fists);
  }
}

void drawSickArms(cairo_t* cr, int body) {
  // Limp arms lying out to the sides on the blanket; the right one offers the injection point.
  drawArm(cr, body, kShoulderLeft, {{kAxis - 178, 236}, {kAxis - 238, 258}}, false);
  drawArm(cr, body, kShoulderRight, {{kAxis + 178, 236}, {kAxis + 238, 258}}, false);
}

}  // namespace content::avatar
