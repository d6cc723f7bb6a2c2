// sheet_looks.cpp: scene and random avatar looks for the contact sheets, and their composition.
#include "sheet_looks.hpp"

#include <algorithm>
#include <memory>

#include "avatar_art.hpp"
#include "kit.hpp"

namespace content::sheet {

namespace {

using namespace content::avatar;

// Builds avatar looks as ordered lists of layer file names and paints them. The looks come from a
// fixed table or from a seeded random draw, can be renamed to their small-set files, and are then
// loaded layer by layer and stacked on a cairo context. The order of the names is the stacking
// order, so a layer pushed earlier ends up under the later ones. The helpers here spell the names,
// for example Body13.png from one number and EyesStyle2_7.png from two.
std::string num(const char* prefix, int a) {
  return prefix + std::to_string(a) + ".png";
}
std::string num(const char* prefix, int a, int b) {
  return prefix + std::to_string(a) + "_" + std::to_string(b) + ".png";
}

}  // namespace

// The body, head and arms within one look carry the same number, 13 or 14, the pairing that
// randomLooks keeps as well.
std::vector<Look> sceneLooks() {
  return {
      {"memory mascot",
       {"Body13.png", "Diaper10.png", "Collar4.png", "Head13.png", "EyesStyle2_2.png",
        "HairStyle2_7.png", "Mouth9.png", "Arms13_4.png", "Chongo3.png"}},
      {"memory mascot, lost",
       {"Body13.png", "Diaper10.png", "Collar4.png", "Head13.png", "EyesStyle2_2.png",
        "HairStyle2_7.png", "Mouth5.png", "Arms13_16.png", "Chongo3.png"}},
      {"shop mannequin",
       {"Body14.png", "Diaper11.png", "Head14.png", "EyesStyle2_9.png", "HairStyle6_0.png",
        "Mouth13.png", "Arms14_4.png"}},
      {"bath demo pet",
       {"Body13.png", "Head13.png", "EyesStyle2_2.png", "HairStyle2_7.png", "Mouth9.png",
        "Arms13_4.png"}},
      {"kitchen demo pet",
       {"Body13.png", "Diaper1_0.png", "Babero0.png", "Head13.png", "EyesStyle2_2.png",
        "HairStyle2_7.png", "Arms13_4.png"}},
      {"sick demo pet",
       {"Body14.png", "Diaper12.png", "Head14.png", "EyesStyle2_10.png", "HairStyle7_0.png",
        "Mouth5.png", "Arms_Sick14.png", "Lents0_0.png"}},
  };
}

// All picks draw from one generator, so adding, removing or reordering a pick changes the rest of
// that look and the looks after it.
std::vector<Look> randomLooks(int count) {
  std::mt19937 rng = seededFor("contact sheet looks");
  // Plain modulo rather than a std distribution, whose results differ between libraries.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // pick(100) yields 0 to 99, so chance(60) holds for the values 0 to 59.
  auto chance = [&](int percent) { return pick(100) < percent; };
  std::vector<Look> looks;
  for (int i = 0; i < count; ++i) {
    Look look;
    look.name = "look " + std::to_string(i + 1);
    auto& l = look.layers;
    const int body = pick(kBodies);
    l.push_back(num("Body", body));
    if (chance(60)) {
      const int diaper = pick(kDiapers);
      // Diaper 1 is the one worn in colours.
      l.push_back(diaper == 1 ? num("Diaper", 1, pick(kDiaperColours)) : num("Diaper", diaper));
    }
    switch (pick(3)) {
      case 0:
        l.push_back(num("Dress", pick(kDresses)));
        break;
      case 1: {
        const int shirt = pick(kShirts);
        l.push_back(shirt == 0 ? num("Shirt", 0, pick(kShirtColours)) : num("Shirt", shirt));
        break;
      }
      default:
        break;
    }
    // At most one neck piece is worn, and one look in four or so has none.
    switch (pick(4)) {
      case 0:
        l.push_back(num("Babero", pick(kBibs)));
        break;
      case 1:
        l.push_back(num("Collar", pick(kCollars)));
        break;
      case 2:
        l.push_back(num("Corbatin", pick(kBowTies)));
        break;
      default:
        break;
    }
    // Head and arms reuse the body's number instead of picking their own, so the three always
    // match.
    l.push_back(num("Head", body));
    l.push_back(num("EyesStyle", pick(kEyeStyles), pick(kEyeColours)));
    // Of the ten values, 0 to 5 give hair, 6 and 7 a wig, 8 a shop wig, and 9 leaves the head
    // bare.
    const int hair = pick(10);
    if (hair < 6) {
      l.push_back(num("HairStyle", pick(kHairStyles), pick(kHairColours)));
    } else if (hair < 8) {
      // The style is drawn first because the number of colours to pick from depends on it.
      const int style = pick(kWigStyles);
      l.push_back(num("Wig", style, pick(wigColourCount(style))));
    } else if (hair < 9) {
      l.push_back("WigShop_" + std::to_string(pick(kShopWigs)) + ".png");
    }
    if (chance(75)) {
      l.push_back(num("Mouth", pick(kMouths)));
    } else {
      const int style = pick(kPacifierStyles);
      l.push_back(num("ChupeStyle", style, pick(pacifierColourCount(style))));
    }
    l.push_back(num("Arms", body, pick(kArmPoses)));
    switch (pick(3)) {
      case 0:
        l.push_back(num("Chongo", pick(kOrnaments)));
        break;
      case 1:
        l.push_back(num("Crown", pick(kCrowns)));
        break;
      default:
        break;
    }
    // Values 0 and 1 give a mask, 2 to 4 a frame, and 5 to 9 nothing, so a mask and a frame never
    // meet in one look.
    const int eyePiece = pick(10);
    if (eyePiece < 2) {
      l.push_back(num("Mask", pick(kMasks)));
    } else if (eyePiece < 5) {
      const int style = pick(kLensStyles);
      l.push_back(num("Lents", style, pick(frameColourCount(style))));
      // The free pair has no glass picture; the glass lies over the frame.
      if (style > 0) l.push_back(num("LentsGlass", style, pick(kTints)));
    }
    looks.push_back(std::move(look));
  }
  return looks;
}

// Keeps the look's name and layer order, so Body13.png becomes miniBody13.png at the same depth.
Look miniLook(const Look& look) {
  Look mini{look.name, {}};
  for (const std::string& layer : look.layers)
    mini.layers.push_back("mini" + layer);
  return mini;
}

DrawNote drawLook(cairo_t* cr, const std::filesystem::path& dir,
                  const std::vector<std::string>& layers, double w, double h, double maxScale) {
  DrawNote note;
  int width = 0, height = 0;
  for (const std::string& layer : layers) {
    const Picture picture(dir / layer);
    if (!picture.ok()) {
      // A faulty layer is left out and the rest are still painted. The note holds one fault, so a
      // later one replaces an earlier one.
      note = {layer + " missing", true};
      continue;
    }
    // The first layer that loads sets the canvas size. The others must equal it, since one scale
    // and offset has to line them all up.
    if (width == 0) {
      width = picture.width(), height = picture.height();
    } else if (picture.width() != width || picture.height() != height) {
      note = {layer + " is not canvas size", true};
      continue;
    }
    // A 400 x 800 canvas in a 200 x 200 cell gets min(maxScale, 0.5, 0.25) = 0.25 when maxScale is
    // 1, and is drawn 100 x 200 with 50 free on either side.
    const double scale = std::min({maxScale, w / width, h / height});
    // Save and restore keep this layer's offset and scale from adding to those of the next.
    cairo_save(cr);
    cairo_translate(cr, (w - width * scale) / 2, (h - height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  return note;
}

}  // namespace content::sheet
