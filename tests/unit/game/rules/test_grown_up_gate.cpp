// test_grown_up_gate.cpp: the numbers the gate deals and how it judges the digits tapped.
#include "game/rules/grown_up_gate.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "unit/game/game_test_support.hpp"

namespace {

using game::GrownUpGate;
using game_test::ScriptedRng;
using Answer = GrownUpGate::Answer;
using Numbers = std::array<int, GrownUpGate::kNumbers>;

TEST(GrownUpGate, DealsThreeDifferentNumbersFromThreeDraws) {
  struct Case {
    std::vector<long> draws;
    Numbers numbers;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 1, 2}},    {{7, 0, 7}, {7, 1, 9}},
      {{9, 8, 7}, {9, 0, 1}},     // the last place holds the digit moved out of the way
      {{19, 17, 15}, {9, 0, 1}},  // r mod the count of digits left
      {{3, 2, 1}, {3, 0, 1}},
  };
  for (const Case& c : cases) {
    ScriptedRng rng(c.draws);
    GrownUpGate gate(rng);
    EXPECT_EQ(gate.numbers(), c.numbers);
    EXPECT_EQ(rng.drawn(), 3u);
  }
  std::set<Numbers> seen;
  for (long a = 0; a < 10; ++a) {
    for (long b = 0; b < 9; ++b) {
      for (long c = 0; c < 8; ++c) {
        ScriptedRng rng({a, b, c});
        Numbers n = GrownUpGate(rng).numbers();
        EXPECT_TRUE(n[0] != n[1] && n[1] != n[2] && n[0] != n[2]);
        seen.insert(n);
      }
    }
  }
  EXPECT_EQ(seen.size(), 720u);  // every ordered choice of three digits can come
}

TEST(GrownUpGate, OnlyTheNumbersInOrderPassAndAWrongDigitDealsAFreshSet) {
  ScriptedRng rng({7, 0, 7, /* second set */ 2, 2, 2, /* third set */ 5, 5, 5});
  GrownUpGate gate(rng);  // 7 1 9
  EXPECT_EQ(gate.tap(7), Answer::Right);
  EXPECT_EQ(gate.tap(7), Answer::Wrong);  // the number already answered again
  EXPECT_EQ(gate.failures(), 1);
  EXPECT_EQ(gate.answered(), 0);
  EXPECT_EQ(gate.numbers(), (Numbers{2, 3, 4}));
  EXPECT_EQ(gate.tap(3), Answer::Wrong);  // the right numbers, in the wrong order
  EXPECT_EQ(gate.numbers(), (Numbers{5, 6, 7}));
  EXPECT_EQ(gate.tap(5), Answer::Right);
  EXPECT_EQ(gate.tap(6), Answer::Right);
  EXPECT_FALSE(gate.passed());
  EXPECT_EQ(gate.tap(7), Answer::Passed);
  EXPECT_TRUE(gate.passed());
  EXPECT_EQ(gate.tap(7), Answer::Ignored);
  EXPECT_EQ(rng.drawn(), 9u);
}

TEST(GrownUpGate, TheThirdWrongAnswerClosesItForGood) {
  ScriptedRng rng({0, 0, 0, 0, 0, 0, 0, 0, 0});
  GrownUpGate gate(rng);  // 0 1 2 each time
  EXPECT_EQ(gate.tap(9), Answer::Wrong);
  EXPECT_EQ(gate.tap(0), Answer::Right);
  EXPECT_EQ(gate.tap(9), Answer::Wrong);
  EXPECT_EQ(gate.tap(9), Answer::Closed);
  EXPECT_TRUE(gate.closed());
  for (int digit : {0, 1, 2})
    EXPECT_EQ(gate.tap(digit), Answer::Ignored);
  EXPECT_FALSE(gate.passed());
  EXPECT_EQ(rng.drawn(), 9u);  // no set is dealt after the last failure
}

}  // namespace
