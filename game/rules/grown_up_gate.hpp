// grown_up_gate.hpp: the grown-ups' check in front of every way out of the game.
#pragma once

#include <array>

#include "game/rules/rng.hpp"

namespace game {

// Class representing one opening of the grown-ups' gate. It deals three different numbers from
// 0 to 9, which the gate shows as words in the current language; they must be tapped as digits,
// in order. A wrong digit fails the attempt and a new set is dealt; the third failure closes the
// gate. A child who cannot read the words passes only by chance (one in a thousand per attempt,
// three attempts at most). Once passed or closed the gate takes no more answers.
class GrownUpGate {
 public:
  static constexpr int kNumbers = 3;
  static constexpr int kAttempts = 3;

  // What one tapped digit did.
  enum class Answer {
    Right,   // the next number of the set: tap the following one
    Passed,  // the last number of the set: the gate lets the grown-up through
    Wrong,   // a failed attempt: a new set has been dealt
    Closed,  // the third failure: the gate closes
    Ignored  // the gate was already passed or closed
  };

  // Deals the first set from `rng` (three draws: r mod 10, r mod 9, r mod 8 of the numbers left).
  explicit GrownUpGate(Rng& rng);

  const std::array<int, kNumbers>& numbers() const { return numbers_; }
  // How many numbers of the current set have been tapped right.
  int answered() const { return answered_; }
  int failures() const { return failures_; }
  bool passed() const { return passed_; }
  bool closed() const { return failures_ >= kAttempts; }

  Answer tap(int digit);

 private:
  void deal();

  Rng& rng_;
  std::array<int, kNumbers> numbers_{};
  int answered_ = 0;
  int failures_ = 0;
  bool passed_ = false;
};

}  // namespace game
