// rng.hpp: the game's source of random choices.
#pragma once

#include <cstdlib>

namespace game {

// Every random choice of the game is "r mod n" with r a fresh value of this generator. The game
// never seeds it; tests seed the underlying generator to get a known sequence.
class Rng {
 public:
  virtual ~Rng() = default;
  // A non-negative 31-bit value.
  virtual long next() = 0;
  int below(int n) { return static_cast<int>(next() % n); }
};

// The production generator: POSIX lrand48, shared by the whole process.
class Lrand48Rng final : public Rng {
 public:
  long next() override { return lrand48(); }
};

// The process-wide generator the scenes use.
Rng& gameRng();

}  // namespace game
