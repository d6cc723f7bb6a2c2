// bath_measuring.cpp: the bathroom's measuring pictures (bath, bubbles, teeth): blank pictures
// whose width (X) or height (Y) is a distance of the room's layout.
#include <string>
#include <utility>
#include <vector>

#include "bath_layout.hpp"
#include "kit.hpp"
#include "registry.hpp"

namespace {

using namespace content::bath;

// A name with its distance; the X/Y letter (or the area names) tells which side carries it.
struct Measure {
  // Points at a string literal, so it stays valid after the list itself is gone.
  const char* file;
  // Design points, used one to one as pixels. A picture's size cannot carry a sign, so
  // bath_layout.hpp notes beside the offsets which way the scene applies them.
  int distance;
  // True puts the distance in the width, false in the height. The name alone does not settle it:
  // areaNewVobi.png has no axis letter and is 560 wide.
  bool horizontal;
};

// Takes each distance from bath_layout.hpp instead of repeating the number, because the drawing
// code reads the same constants. For example, kTubY makes separadorTinaY.png 10 high and also sets
// the top edge in drawTubBack to 10 + 840 = 850. Change a distance there, not here.
std::vector<Measure> bathMeasures() {
  // The prefixes separador, separado and sepador all occur, and each string is used unchanged as
  // its job's name, so altering a spelling renames the picture.
  return {
      {"separadorMesitaX.png", kTableX, true},
      {"separadorMesitaY.png", kTableY, false},
      {"separadorEspejoX.png", kMirrorX, true},
      {"separadorEspejoY.png", kMirrorY, false},
      {"separadorCepilloPastaX.png", kCupX, true},
      {"separadorCepilloPastaY.png", kCupSink, false},
      {"separadoShampooY.png", kShampooY, false},
      {"separadoPasteX.png", kScrubberX, true},
      {"separadoPasteY.png", kScrubberY, false},
      {"separadoJabonX.png", kSoapX, true},
      {"separadoJabonY.png", kSoapY, false},
      {"separadorToalleraY.png", kRackY, false},
      {"separadorTinaY.png", kTubY, false},
      {"separadorLlaveX.png", kTapX, true},
      {"separadorLlaveY.png", kTapY, false},
      {"separadoTinaVobiY.png", kPetY, false},
      {"sepadorAreaDentalX.png", kDentalX, true},
      {"sepadorAreaDentalY.png", kDentalY, false},
      {"sepadorManchasSuciedadX.png", kDirtX, true},
      {"sepadorManchasSuciedadY.png", kDirtY, false},
      {"separadorShampooCremaX.png", kGelX, true},
      {"separadorShampooCremaY.png", kGelY, false},
      {"separadoShampooSpumaX.png", kHeadFoamX, true},
      {"separadoShampooSpumaY.png", kHeadFoamY, false},
      {"separadoJabonCremaX.png", kCreamX, true},
      {"separadoJabonCremaY.png", kCreamY, false},
      {"separadoJabonSpumaX.png", kBodyFoamX, true},
      {"separadoJabonSpumaY.png", kBodyFoamY, false},
      {"separadorParticleBurbbleY.png", kTubBubblesY, false},
      {"separadorParticleWaterX.png", kShowerX, true},
      {"separadorParticleWaterY.png", kShowerY, false},
      {"areaNewVobi.png", kTowelPetW, true},
      {"sepadorNewVobiY.png", kTowelPetY, false},
      {"separadorGotasToallaX.png", kDropsX, true},
      {"separadorGotasToallaY.png", kDropsY, false},
      {"separadorParticleGotasX.png", kDripX, true},
      {"separadorParticleGotasY.png", kDripY, false},
      {"separadorPatoTinaY.png", kDuckY, false},
      {"sepadorburbbleGiganteX.png", kGiantBubbleX, true},
      {"sepadorburbbleGiganteY.png", kGiantBubbleY, false},
      // Teeth.
      {"sepadorCepilloGX.png", kBrushDestX, true},
      {"sepadorCepilloGY.png", kBrushDestY, false},
      {"sepadorShampooGX.png", kPasteDestX, true},
      {"sepadorShampooGY.png", kPasteDestY, false},
      {"contactCepilloBocaX.png", kBrushTipX, true},
      {"contactCepilloBocaY.png", kBrushTipY, false},
      {"contactCepilloDientesX.png", kBigTipX, true},
      {"contactCepilloDientesY.png", kBigTipY, false},
      {"sepadorCariesX.png", kCariesX, true},
      {"sepadorCariesY.png", kCariesY, false},
  };
}

}  // namespace

// Only queues the work: a blank is written when its job's function is called with a path.
CONTENT_FAMILY(bath_measuring) {
  // The loop keeps the returned temporary list alive until it ends, but no longer.
  for (const Measure& m : bathMeasures()) {
    // The side that is never read stays 1 px: these pictures are loaded but never drawn.
    int w = m.horizontal ? m.distance : 1, h = m.horizontal ? 1 : m.distance;
    // Captures w and h by value, since m refers into a list that is gone after the loop. The
    // mirror's rows give 60 x 1 and 1 x 475.
    jobs.push_back(
        {m.file, [w, h](const std::filesystem::path& p) { content::writeBlank(p, w, h); }});
  }
}
