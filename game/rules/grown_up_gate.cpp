// grown_up_gate.cpp: dealing the gate's numbers and judging the digits tapped.
#include "game/rules/grown_up_gate.hpp"

#include <numeric>
#include <utility>

namespace game {

GrownUpGate::GrownUpGate(Rng& rng) : rng_(rng) {
  deal();
}

void GrownUpGate::deal() {
  // The first numbers of a shuffle of the ten digits: all different, every order as likely.
  std::array<int, 10> digits{};
  std::iota(digits.begin(), digits.end(), 0);
  for (int i = 0; i < kNumbers; ++i) {
    const int pick = i + rng_.below(10 - i);
    std::swap(digits[i], digits[pick]);
    numbers_[i] = digits[i];
  }
  answered_ = 0;
}

GrownUpGate::Answer GrownUpGate::tap(int digit) {
  if (passed_ || closed()) return Answer::Ignored;
  if (digit == numbers_[answered_]) {
    if (++answered_ < kNumbers) return Answer::Right;
    passed_ = true;
    return Answer::Passed;
  }
  if (++failures_ >= kAttempts) return Answer::Closed;
  deal();
  return Answer::Wrong;
}

}  // namespace game
