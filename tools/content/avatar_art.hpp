// avatar_art.hpp: the pet's layer artwork, drawn in canvas coordinates so that every layer lines
// up.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "kit.hpp"

namespace content::avatar {

// The full layer canvas; the small set is the same art at a third.
inline constexpr int kCanvasWidth = 600;
inline constexpr int kCanvasHeight = 780;
inline constexpr int kMiniWidth = 200;
inline constexpr int kMiniHeight = 260;

// Piece functions draw in "pet coordinates": origin at the canvas centre, x to the right, y DOWN,
// one unit per pixel of the full canvas. The face is centred on x = kAxis.
inline constexpr double kAxis = -8;
inline constexpr double kLine = 7;  // the outline width of every piece at full size

struct Pt {
  double x = 0, y = 0;
};
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Anatomy the rooms rely on (pet coordinates). The eye positions move slightly for the two special
// eye colours 9 and 10, and the sick room's eye marks follow them.
Pt eyeRight(int colour);  // the eye on the viewer's right
Pt eyeLeft(int colour);
inline constexpr Pt kMouth{-8, 112};
inline constexpr Pt kShoulderLeft{-128, 196};
inline constexpr Pt kShoulderRight{112, 196};
inline constexpr double kHeadTop = -250;  // top of every head
inline constexpr double kChinY = 176;     // lowest point of the head, on the axis

// Counts of the option catalogue.
inline constexpr int kBodies = 15;
inline constexpr int kArmPoses = 18;
inline constexpr int kEyeStyles = 3;
inline constexpr int kEyeColours = 11;
inline constexpr int kMouths = 14;
inline constexpr int kHairStyles = 8;
inline constexpr int kHairColours = 8;
inline constexpr int kWigStyles = 4;
int wigColourCount(int style);  // 9, 11, 13, 7
inline constexpr int kShopWigs = 10;
int pacifierColourCount(int style);  // 12, 9, 9
inline constexpr int kPacifierStyles = 3;
inline constexpr int kDiapers = 13;
inline constexpr int kDiaperColours = 18;
inline constexpr int kDresses = 10;
inline constexpr int kShirts = 6;  // shirt 0 comes in colours, 1 to 5 are bought
inline constexpr int kShirtColours = 6;
inline constexpr int kBibs = 5;
inline constexpr int kCollars = 11;
inline constexpr int kBowTies = 8;
inline constexpr int kOrnaments = 20;
inline constexpr int kCrowns = 15;
inline constexpr int kMasks = 3;
int frameColourCount(int lensStyle);  // 8 for the free pair, 5 for bought pairs
inline constexpr int kLensStyles = 4;
inline constexpr int kTints = 5;

// The pieces. Each draws into `cr` whose user space is pet coordinates.
void drawBody(cairo_t* cr, int body);
void drawHead(cairo_t* cr, int body);
void drawArms(cairo_t* cr, int body, int pose);
void drawSickArms(cairo_t* cr, int body);
void drawEyes(cairo_t* cr, int style, int colour);
void drawMouth(cairo_t* cr, int mouth);
void drawPacifier(cairo_t* cr, int style, int colour);
void drawHair(cairo_t* cr, int style, int colour);
void drawWig(cairo_t* cr, int style, int colour);
void drawShopWig(cairo_t* cr, int wig);
// diaperColour -1 is the plain picture of the diaper.
void drawDiaper(cairo_t* cr, int diaper, int diaperColour);
void drawDress(cairo_t* cr, int dress);
// shirtColour -1 is the plain picture of the shirt.
void drawShirt(cairo_t* cr, int shirt, int shirtColour);
void drawBib(cairo_t* cr, int bib);
void drawCollar(cairo_t* cr, int collar);
void drawBowTie(cairo_t* cr, int bowTie);
void drawOrnament(cairo_t* cr, int ornament);
void drawCrown(cairo_t* cr, int crown);
void drawMask(cairo_t* cr, int mask);
void drawLensFrame(cairo_t* cr, int style, int frameColour);
void drawLensGlass(cairo_t* cr, int style, int tint);
// A plain featureless head used behind hair and wig icons.
void drawMannequinHead(cairo_t* cr);

using Draw = std::function<void(cairo_t*)>;

// One layer picture of the full set: its file name, how to draw it, and the part of the canvas
// an option icon shows it by.
struct Layer {
  std::string file;
  Draw draw;
  Box focus;
};

// Every layer picture of the full set except the blank canvas, in catalogue order, plus the few
// pictures no rule reaches (plain Diaper1, plain Shirt0) that guard against odd records.
std::vector<Layer> fullSetLayers();

// Focus boxes shared by layers and icons.
inline constexpr Box kWholePet{-300, -345, 300, 395};
inline constexpr Box kEyesBox{-200, -45, 185, 115};
inline constexpr Box kMouthBox{-95, 50, 80, 175};
inline constexpr Box kHairBox{-275, -335, 260, 180};

// Helpers shared by the piece files.
// Sets up `cr` so that pet coordinates map onto a canvas of `scale` x the full size.
void enterPetSpace(cairo_t* cr, double scale);
// Fills the current path softly (lighter at y0) and strokes it with the outline, clearing it.
void sticker(cairo_t* cr, Rgba base, double y0, double y1, double line = kLine);
// A soft vertical gradient matching `sticker`, for strokes that must blend with a filled shape.
cairo_pattern_t* softPattern(Rgba base, double y0, double y1);
// A thick rounded limb along the current path: an outline first, then the fill on top.
void limb(cairo_t* cr, double width, cairo_pattern_t* fill);
// A smooth closed path through the points (Catmull-Rom turned into cubic curves).
void smoothClosed(cairo_t* cr, const std::vector<Pt>& points);
// A smooth open path through the points.
void smoothOpen(cairo_t* cr, const std::vector<Pt>& points);
// A left-right symmetric outline around x = axis: `rightHalf` runs from the top to the bottom on
// the right side (x measured from the axis); points with x = 0 are not repeated.
std::vector<Pt> symmetric(const std::vector<Pt>& rightHalf, double axis = kAxis);
// A small white highlight.
void shine(cairo_t* cr, double cx, double cy, double r, double alpha = 0.85);

}  // namespace content::avatar
