// memory_rules.hpp: rules of the memory card game: levels, the deal, the clock, matching and the
// reward.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/rules/rng.hpp"

namespace game {

// One level of the game. Positions are numbered from 1 in reading order (left to right along
// the top row, then the rows below).
struct MemoryLevel {
  int level;
  int pairs;
  int cards;
  int rows;
  int columns;
  int seconds;       // the clock's starting value
  double cardScale;  // times the picture scale
  int reward;        // coins a win adds to the stored balance
  int counterStep;   // what the coin counter adds per arriving coin
  // Measuring pictures of the grid: the first card's centre and the spacing.
  const char* posX;
  const char* posY;
  const char* spaceX;
  const char* spaceY;
};

// Levels 1 (easy), 2 (medium) and 3 (hard); nothing for another number.
const MemoryLevel* memoryLevel(int level);

inline constexpr const char* kMemoryCardBack = "TarjetasGame.png";
std::string memoryCardFace(int face);     // "TarjetasGame%d.png", faces 1 to 9
std::string memoryClockDigit(int digit);  // "CountMemoryGame%d.png"

// What a command changed, in the order it happened, for the scene to show.
namespace memory_event {
struct ClockShown {  // the clock reads these two digits of the seconds left
  int tens;
  int units;
  bool operator==(const ClockShown&) const = default;
};
struct CardsDealt {  // the deal is ready; lay the cards out face down, not taking taps
  bool operator==(const CardsDealt&) const = default;
};
struct CardsEnabled {  // the card menu takes taps again
  bool operator==(const CardsEnabled&) const = default;
};
struct CardsDisabled {  // the card menu takes no taps
  bool operator==(const CardsDisabled&) const = default;
};
struct CardTurnedUp {  // show the face; this card takes no taps while it is open
  int position;
  int face;
  bool operator==(const CardTurnedUp&) const = default;
};
struct PairMatched {  // the two stay face up and take no taps for the rest of the game
  int first;
  int second;
  bool operator==(const PairMatched&) const = default;
};
struct PairMismatched {  // call turnBack once the scene's short look at both faces is over
  int first;
  int second;
  bool operator==(const PairMismatched&) const = default;
};
struct PairTurnedBack {  // both show the back again and take taps
  int first;
  int second;
  bool operator==(const PairTurnedBack&) const = default;
};
struct GameWon {  // every pair found: stop the clock; the reward is to be stored
  int reward;
  bool operator==(const GameWon&) const = default;
};
struct TimeUp {  // the clock reached zero: the losing sequence starts
  bool operator==(const TimeUp&) const = default;
};
}  // namespace memory_event

using MemoryEvent =
    std::variant<memory_event::ClockShown, memory_event::CardsDealt, memory_event::CardsEnabled,
                 memory_event::CardsDisabled, memory_event::CardTurnedUp, memory_event::PairMatched,
                 memory_event::PairMismatched, memory_event::PairTurnedBack, memory_event::GameWon,
                 memory_event::TimeUp>;
using MemoryEvents = std::vector<MemoryEvent>;

// Class representing one memory game from the level menu to its end. Each command applies one
// step of the rules, writes the game's log lines and returns what changed; a command that does
// not apply in the current state changes nothing and returns no event. Timing belongs to the
// scene: it calls startClock after its countdown, tick once a second, and turnBack after its
// delay following a mismatch.
class MemoryGame {
 public:
  enum class Phase { ChoosingLevel, Countdown, Playing, Won, Lost };

  // Starts the tapped level: sets the clock and deals. Faces are drawn first (distinct, 1 to 9),
  // then every position, each by repeated draws of the generator until it is new.
  MemoryEvents chooseLevel(int level, Rng& rng);
  // The countdown is over: the cards take taps and the clock runs.
  MemoryEvents startClock();
  // One second passes.
  MemoryEvents tick();
  // A card is tapped. Taps after the time is up and taps on cards that take none are ignored.
  MemoryEvents tapCard(int position);
  // Turns a mismatched pair face down again.
  MemoryEvents turnBack();

  Phase phase() const { return phase_; }
  const MemoryLevel* level() const { return level_; }
  int secondsLeft() const { return secondsLeft_; }
  int pairsFound() const { return pairsFound_; }
  int cardCount() const { return static_cast<int>(faces_.size()) - 1; }
  // The face dealt at a position (1 to cardCount), 0 outside the deal.
  int faceAt(int position) const;
  bool isFaceUp(int position) const;
  bool isMatched(int position) const;
  // Whether the card menu as a whole takes taps.
  bool cardsEnabled() const { return cardsEnabled_; }
  // Whether a tap on this card reaches the rules: the menu is enabled and the card is face down.
  bool cardTakesTaps(int position) const;
  // Coins won: the level's reward once the game is won, else 0.
  int reward() const;

 private:
  bool validPosition(int position) const;
  void showClock(MemoryEvents& events) const;

  Phase phase_ = Phase::ChoosingLevel;
  const MemoryLevel* level_ = nullptr;
  int secondsLeft_ = 0;
  int pairsFound_ = 0;
  std::vector<int> faces_{0};  // index 0 unused: positions count from 1
  std::vector<bool> faceUp_{false};
  std::vector<bool> matched_{false};
  bool cardsEnabled_ = false;
  int firstCard_ = 0;  // 0: no card waiting for its partner
  int secondCard_ = 0;
  bool mismatchPending_ = false;
};

// The balance to store after a win: the balance read at the win plus the reward, kept within
// the int range.
int memoryBalanceAfterWin(int balanceAtWin, int reward);
// The coin counter after one more coin arrives. It starts at the balance read at the win and
// never shows more than the stored balance, although one more coin flies than was paid.
int memoryCounterAfterCoin(int shown, int storedBalance, int counterStep);

}  // namespace game
