// rng.cpp: the process-wide game generator.
#include "game/rules/rng.hpp"

namespace game {

Rng& gameRng() {
  static Lrand48Rng rng;
  return rng;
}

}  // namespace game
