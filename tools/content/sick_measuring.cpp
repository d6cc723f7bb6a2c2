// sick_measuring.cpp: the sick room's measuring pictures: blank pictures whose width (X) or
// height (Y) is a distance of the room's layout.
#include <vector>

#include "kit.hpp"
#include "registry.hpp"
#include "sick_layout.hpp"

namespace {

using namespace content::sick;

// Turns distances of the sick-room layout into blank pictures, each one pixel thick, whose length
// is the distance. A table pairs a file name with a layout constant and an axis, and the
// registration loop queues one job per row.
struct Measure {
  const char* file;
  int distance;
  bool horizontal;
};

// Only magnitudes fit here, since a picture's size carries no sign: kHeadScrape.x gives 71
// although the mark sits at x -71.
std::vector<Measure> sickMeasures() {
  return {
      {"separadorMesitaSickX.png", kTableX, true},   {"separadorMesitaSickY.png", kTableY, false},
      {"separadorBedSickY.png", kBedY, false},       {"separadorLamparaSickX.png", kLampX, true},
      {"separadorLamparaSickY.png", kLampY, false},  {"separadorBotiquinY.png", kKitY, false},
      {"areaVobiBedSick.png", kPetW, true},          {"separadorVobiSickY.png", kPetY, false},
      {"pastillaCuraPosX.png", kPillTarget.x, true}, {"pastillaCuraPosY.png", kPillTarget.y, false},
      {"varicelaCuraPosX.png", kInjection.x, true},  {"varicelaCuraPosY.png", kInjection.y, false},
      {"raspon0CuraPosX.png", kHeadScrape.x, true},  {"raspon0CuraPosY.png", kHeadScrape.y, false},
      {"raspon1CuraPosX.png", kLegScrape.x, true},   {"raspon1CuraPosY.png", kLegScrape.y, false},
      {"contacVacunaPosX.png", kSyringeTip.x, true}, {"contacVacunaPosY.png", kSyringeTip.y, false},
      {"CryMemoryGameX.png", kTears.x, true},        {"CryMemoryGameY.png", kTears.y, false},
  };
}

}  // namespace

CONTENT_FAMILY(sick_measuring) {
  for (const Measure& m : sickMeasures()) {
    // The unused axis is 1, so kTableX gives 1110 x 1 and kTableY 1 x 150.
    int w = m.horizontal ? m.distance : 1, h = m.horizontal ? 1 : m.distance;
    // The sizes are captured by value because the row behind m goes away with the loop's temporary
    // vector.
    jobs.push_back(
        {m.file, [w, h](const std::filesystem::path& p) { content::writeBlank(p, w, h); }});
  }
}
