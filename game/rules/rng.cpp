// rng.cpp: the process-wide game generator.
#include "game/rules/rng.hpp"

namespace game {

Rng& gameRng() {
  static Lrand48Rng rng;
  return rng;
}

void seedGameRng(std::uint32_t seed) {
  unsigned short state[3] = {0, static_cast<unsigned short>(seed & 0xFFFFu),
                             static_cast<unsigned short>(seed >> 16)};
  seed48(state);
}

}  // namespace game
