// rng.hpp: the game's source of random choices.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace game {

// Every random choice of the game is "r mod n" with r a fresh value of this generator. The launch
// seeds it once (seedGameRng); tests seed the underlying generator to get a known sequence.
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

// Starts the game's generator at `seed`: once, at launch, before the first draw. The 48-bit
// state becomes `seed` shifted left by 16, so seed 0 is the state of a generator never seeded.
void seedGameRng(std::uint32_t seed);

}  // namespace game
