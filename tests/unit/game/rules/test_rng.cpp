// test_rng.cpp: seeding the game's generator at launch.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/rng.hpp"

namespace {

std::vector<long> firstDraws(std::uint32_t seed) {
  game::seedGameRng(seed);
  std::vector<long> draws;
  for (int i = 0; i < 4; ++i)
    draws.push_back(game::gameRng().next());
  return draws;
}

TEST(GameRng, ASeedRepeatsItsSequenceAndSeedZeroIsTheUnseededOne) {
  EXPECT_EQ(firstDraws(7), firstDraws(7));
  EXPECT_NE(firstDraws(7), firstDraws(8));
  EXPECT_NE(firstDraws(1u << 20), firstDraws(1u << 21));  // the high half counts too
  // The draws a generator that was never seeded gives (0 starts from the zero state), so runs
  // without a seed keep dealing what they dealt before seeding existed.
  EXPECT_EQ(firstDraws(0), (std::vector<long>{0, 2116118, 89401895, 379337186}));
}

}  // namespace
