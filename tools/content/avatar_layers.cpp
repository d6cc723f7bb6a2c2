// avatar_layers.cpp: the catalogue of avatar layer pictures and the family that renders the full
// and the small set (the same art at a third) plus the blanks.
#include <cmath>
#include <string>

#include "avatar_art.hpp"
#include "registry.hpp"

namespace content::avatar {

namespace {

// Builds a name such as Body0.png; the overload below adds a second index, as in Arms0_2.png.
std::string num(const char* prefix, int a) {
  return prefix + std::to_string(a) + ".png";
}
std::string num(const char* prefix, int a, int b) {
  return prefix + std::to_string(a) + "_" + std::to_string(b) + ".png";
}

// The boxes are in pet units and travel with a layer as its focus. renderLayer does not crop to
// them, so changing one leaves the rendered picture as it is.
constexpr Box kDiaperBox{-200, 235, 190, 378};
constexpr Box kDressBox{-250, 130, 235, 378};
constexpr Box kShirtBox{-205, 130, 190, 322};
constexpr Box kBibBox{-135, 140, 120, 322};
constexpr Box kCollarBox{-165, 135, 150, 250};
constexpr Box kBowTieBox{-95, 150, 80, 245};
constexpr Box kOrnamentBox{40, -285, 220, -105};
constexpr Box kHeadbandBox{-250, -300, 235, -60};
constexpr Box kCrownBox{-145, -395, 130, -190};
constexpr Box kMaskBox{-210, -85, 192, 128};
constexpr Box kLensBox{-240, -40, 225, 112};
constexpr Box kPacifierBox{-100, 50, 85, 205};
constexpr Box kWigBox{-300, -390, 290, 345};

void renderLayer(const std::filesystem::path& path, const Draw& draw, double scale) {
  // Rounds to the nearest pixel: a third is not exact in binary, and a plain cast would cut 129.99
  // down to 129.
  const int w = static_cast<int>(std::lround(kCanvasWidth * scale));
  const int h = static_cast<int>(std::lround(kCanvasHeight * scale));
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  // Must come before draw. The drawing functions work in pet coordinates, and this call makes the
  // same numbers fit at either scale.
  enterPetSpace(cr, scale);
  draw(cr);
  canvas.save(path);
}

}  // namespace

// Builds the list without drawing anything. The lambdas capture their loop indices by value
// because they run after the loops have ended; captured references would dangle.
std::vector<Layer> fullSetLayers() {
  std::vector<Layer> out;
  auto add = [&](std::string file, Draw draw, Box focus) {
    out.push_back({std::move(file), std::move(draw), focus});
  };
  for (int b = 0; b < kBodies; ++b) {
    add(
        num("Body", b), [b](cairo_t* cr) { drawBody(cr, b); }, kWholePet);
    add(
        num("Head", b), [b](cairo_t* cr) { drawHead(cr, b); }, kWholePet);
    for (int p = 0; p < kArmPoses; ++p) {
      add(
          num("Arms", b, p), [b, p](cairo_t* cr) { drawArms(cr, b, p); }, kWholePet);
    }
    // The family below recognises these pictures by the Arms_Sick prefix and gives them no small
    // version, so the two strings must stay in step.
    add(
        num("Arms_Sick", b), [b](cairo_t* cr) { drawSickArms(cr, b); }, kWholePet);
  }
  for (int d = 0; d < kDiapers; ++d) {
    // Diaper 1 is worn in colours; its plain picture only guards against odd records.
    add(
        num("Diaper", d), [d](cairo_t* cr) { drawDiaper(cr, d, -1); }, kDiaperBox);
  }
  // Diaper 1 is the one design that reads a colour, hence the fixed 1 in both the name and the
  // call: Diaper1_0.png and so on.
  for (int c = 0; c < kDiaperColours; ++c) {
    add(
        num("Diaper", 1, c), [c](cairo_t* cr) { drawDiaper(cr, 1, c); }, kDiaperBox);
  }
  for (int d = 0; d < kDresses; ++d) {
    add(
        num("Dress", d), [d](cairo_t* cr) { drawDress(cr, d); }, kDressBox);
  }
  // A colour of -1 asks for the uncoloured picture. Shirt 0 is the one that reacts to it; the
  // others ignore the value.
  for (int s = 0; s < kShirts; ++s) {
    add(
        num("Shirt", s), [s](cairo_t* cr) { drawShirt(cr, s, -1); }, kShirtBox);
  }
  for (int c = 0; c < kShirtColours; ++c) {
    add(
        num("Shirt", 0, c), [c](cairo_t* cr) { drawShirt(cr, 0, c); }, kShirtBox);
  }
  for (int i = 0; i < kBibs; ++i)
    add(
        num("Babero", i), [i](cairo_t* cr) { drawBib(cr, i); }, kBibBox);
  for (int i = 0; i < kCollars; ++i) {
    add(
        num("Collar", i), [i](cairo_t* cr) { drawCollar(cr, i); }, kCollarBox);
  }
  for (int i = 0; i < kBowTies; ++i) {
    add(
        num("Corbatin", i), [i](cairo_t* cr) { drawBowTie(cr, i); }, kBowTieBox);
  }
  for (int s = 0; s < kEyeStyles; ++s) {
    for (int c = 0; c < kEyeColours; ++c) {
      add(
          num("EyesStyle", s, c), [s, c](cairo_t* cr) { drawEyes(cr, s, c); }, kEyesBox);
    }
  }
  for (int s = 0; s < kHairStyles; ++s) {
    for (int c = 0; c < kHairColours; ++c) {
      add(
          num("HairStyle", s, c), [s, c](cairo_t* cr) { drawHair(cr, s, c); }, kHairBox);
    }
  }
  for (int s = 0; s < kWigStyles; ++s) {
    // The number of colours depends on the style, and this bound is what keeps `c` inside the
    // table in wigColour.
    for (int c = 0; c < wigColourCount(s); ++c) {
      add(
          num("Wig", s, c), [s, c](cairo_t* cr) { drawWig(cr, s, c); }, kWigBox);
    }
  }
  for (int w = 0; w < kShopWigs; ++w) {
    add(
        "WigShop_" + std::to_string(w) + ".png", [w](cairo_t* cr) { drawShopWig(cr, w); }, kWigBox);
  }
  for (int m = 0; m < kMouths; ++m) {
    add(
        num("Mouth", m), [m](cairo_t* cr) { drawMouth(cr, m); }, kMouthBox);
  }
  for (int s = 0; s < kPacifierStyles; ++s) {
    for (int c = 0; c < pacifierColourCount(s); ++c) {
      add(
          num("ChupeStyle", s, c), [s, c](cairo_t* cr) { drawPacifier(cr, s, c); }, kPacifierBox);
    }
  }
  for (int i = 0; i < kOrnaments; ++i) {
    // Ornament 14 is a headband across the whole head.
    add(
        num("Chongo", i), [i](cairo_t* cr) { drawOrnament(cr, i); },
        i == 14 ? kHeadbandBox : kOrnamentBox);
  }
  for (int i = 0; i < kCrowns; ++i)
    add(
        num("Crown", i), [i](cairo_t* cr) { drawCrown(cr, i); }, kCrownBox);
  for (int i = 0; i < kMasks; ++i)
    add(
        num("Mask", i), [i](cairo_t* cr) { drawMask(cr, i); }, kMaskBox);
  for (int s = 0; s < kLensStyles; ++s) {
    for (int c = 0; c < frameColourCount(s); ++c) {
      add(
          num("Lents", s, c), [s, c](cairo_t* cr) { drawLensFrame(cr, s, c); }, kLensBox);
    }
    // The s > 0 test sits in the loop condition, so frame style 0 gets no glass pictures while the
    // other styles get kTints each.
    for (int t = 0; s > 0 && t < kTints; ++t) {
      add(
          num("LentsGlass", s, t), [s, t](cairo_t* cr) { drawLensGlass(cr, s, t); }, kLensBox);
    }
  }
  return out;
}

}  // namespace content::avatar

// Queues a full-size job for each layer, mostly followed by a small one under the same name with
// "mini" in front, and then the blanks. The drawing happens when a job is run, not here.
CONTENT_FAMILY(avatar) {
  using namespace content::avatar;
  namespace fs = std::filesystem;
  // The vector is a temporary that lives until this loop ends, so each job copies the layer's draw
  // function and keeps no reference to the layer.
  for (const Layer& layer : fullSetLayers()) {
    jobs.push_back(
        {layer.file, [draw = layer.draw](const fs::path& p) { renderLayer(p, draw, 1.0); }});
    // The sick room's arms have no small version: the roster never shows them.
    if (layer.file.rfind("Arms_Sick", 0) == 0) continue;
    // The scale is written 1.0 / 3 because 1 / 3 would be integer division and give 0.
    jobs.push_back({"mini" + layer.file,
                    [draw = layer.draw](const fs::path& p) { renderLayer(p, draw, 1.0 / 3); }});
  }
  // The blanks have no drawing function, so they are not in the layer list and each size is queued
  // by hand.
  jobs.push_back({"Pochinita.png",
                  [](const fs::path& p) { content::writeBlank(p, kCanvasWidth, kCanvasHeight); }});
  jobs.push_back({"miniPochinita.png",
                  [](const fs::path& p) { content::writeBlank(p, kMiniWidth, kMiniHeight); }});
  // The room blanks are read for their width, the pet's on-screen width in the bathroom and the
  // kitchen; they keep the canvas' proportions.
  jobs.push_back(
      {"PochinitoBathroom.png", [](const fs::path& p) { content::writeBlank(p, 390, 507); }});
  // 420 by 546 and 390 by 507 are both 10:13, so change width and height together.
  jobs.push_back(
      {"PochinitoFood.png", [](const fs::path& p) { content::writeBlank(p, 420, 546); }});
}
