// memory_rules.cpp: the memory card game's state machine.
#include "game/rules/memory_rules.hpp"

#include <algorithm>
#include <climits>

#include "engine/base/log.hpp"

namespace game {
namespace {

namespace ev = memory_event;

// In each row the card count is twice the pair count, 4 and 8, 6 and 12, 9 and 18. Dealing depends
// on this, because it takes two drawn positions for every face.
constexpr MemoryLevel kLevels[3]{
    {1, 4, 8, 2, 4, 20, 1.0, 50, 5, "levelEasyPosX.png", "levelEasyPosY.png", "levelEasySpaceX.png",
     "levelEasySpaceY.png"},
    {2, 6, 12, 3, 4, 25, 0.6991, 150, 15, "levelMediunPosX.png", "levelMediunPosY.png",
     "levelMediunSpaceX.png", "levelMediunSpaceY.png"},
    {3, 9, 18, 3, 6, 40, 0.6713, 250, 25, "levelHardPosX.png", "levelHardPosY.png",
     "levelHardEspaceX.png", "levelHardEspaceY.png"},
};

// No level may have more pairs than this. The hardest already uses all nine, and a tenth distinct
// face could never be drawn.
constexpr int kFaceCount = 9;

// Draws 1 + (r mod n) until the value is not among `taken`.
int drawNew(Rng& rng, int n, const std::vector<int>& taken) {
  // Repeats are thrown away and drawn again, so the loop ends only while `taken` lacks at least
  // one value from 1 to n.
  for (;;) {
    int value = 1 + rng.below(n);
    if (std::find(taken.begin(), taken.end(), value) == taken.end()) return value;
  }
}

// The sum is made in a wider type and then clamped, so INT_MAX plus 50 stays INT_MAX instead of
// overflowing.
int saturatingAdd(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

const MemoryLevel* memoryLevel(int level) {
  if (level < 1 || level > 3) return nullptr;
  return &kLevels[level - 1];
}

std::string memoryCardFace(int face) {
  return "TarjetasGame" + std::to_string(face) + ".png";
}

std::string memoryClockDigit(int digit) {
  return "CountMemoryGame" + std::to_string(digit) + ".png";
}

// Deals a game and leaves it in the countdown with the cards locked; startClock() unlocks them. An
// unknown level, or a call in any other phase, changes nothing and returns no events.
MemoryEvents MemoryGame::chooseLevel(int level, Rng& rng) {
  MemoryEvents events;
  const MemoryLevel* info = memoryLevel(level);
  if (phase_ != Phase::ChoosingLevel || !info) return events;
  engine::log("actionLevel %d", level);
  level_ = info;
  pairsFound_ = 0;
  secondsLeft_ = info->seconds;
  engine::log("segundos:%d-%d", secondsLeft_ / 10, secondsLeft_ % 10);
  showClock(events);

  engine::log("loadGameCards");
  firstCard_ = 0;
  std::vector<int> faces;
  while (static_cast<int>(faces.size()) < info->pairs)
    faces.push_back(drawNew(rng, kFaceCount, faces));
  std::vector<int> positions;
  // Drawing as many distinct positions as there are cards gives a random ordering of 1 to `cards`.
  while (static_cast<int>(positions.size()) < info->cards) {
    positions.push_back(drawNew(rng, info->cards, positions));
  }
  // One extra element lets positions count from 1. Index 0 holds no card, which frees 0 in
  // `firstCard_` to mean that no card is waiting for its partner.
  faces_.assign(static_cast<std::size_t>(info->cards) + 1, 0);
  faceUp_.assign(faces_.size(), false);
  matched_.assign(faces_.size(), false);
  // The j-th face lies at the (2j-1)-th and (2j)-th positions drawn.
  for (int j = 0; j < info->pairs; ++j) {
    // If the positions drawn start 5, 2, then cards 5 and 2 both get faces[0].
    faces_[static_cast<std::size_t>(positions[2 * j])] = faces[j];
    faces_[static_cast<std::size_t>(positions[2 * j + 1])] = faces[j];
  }
  cardsEnabled_ = false;
  phase_ = Phase::Countdown;
  events.push_back(ev::CardsDealt{});
  return events;
}

MemoryEvents MemoryGame::startClock() {
  MemoryEvents events;
  if (phase_ != Phase::Countdown) return events;
  engine::log("starTimer");
  phase_ = Phase::Playing;
  cardsEnabled_ = true;
  events.push_back(ev::CardsEnabled{});
  return events;
}

MemoryEvents MemoryGame::tick() {
  MemoryEvents events;
  if (phase_ != Phase::Playing) return events;
  --secondsLeft_;
  // Outside 0 to 59 the count still goes down, but no clock is shown.
  if (secondsLeft_ < 0 || secondsLeft_ > 59) return events;
  engine::log("segundos:%d-%d", secondsLeft_ / 10, secondsLeft_ % 10);
  showClock(events);
  if (secondsLeft_ == 0) {
    engine::log("Ya se acabo el tiempo -You Lose");
    cardsEnabled_ = false;
    phase_ = Phase::Lost;
    events.push_back(ev::CardsDisabled{});
    events.push_back(ev::TimeUp{});
  }
  return events;
}

// The first tap only remembers its card; the second compares the two. A mismatch leaves the cards
// locked until turnBack(), while a match unlocks them at once.
MemoryEvents MemoryGame::tapCard(int position) {
  MemoryEvents events;
  if (secondsLeft_ == 0 || !cardTakesTaps(position)) return events;
  const auto p = static_cast<std::size_t>(position);
  faceUp_[p] = true;
  events.push_back(ev::CardTurnedUp{position, faces_[p]});
  if (firstCard_ == 0) {
    firstCard_ = position;
    return events;
  }
  secondCard_ = position;
  cardsEnabled_ = false;
  events.push_back(ev::CardsDisabled{});
  const auto f = static_cast<std::size_t>(firstCard_);
  if (faces_[f] != faces_[p]) {
    engine::log("No son iguales");
    // Both card numbers stay stored, since turnBack() needs them to know which cards to hide.
    mismatchPending_ = true;
    events.push_back(ev::PairMismatched{firstCard_, secondCard_});
    return events;
  }
  engine::log("Son iguales");
  // A matched pair stays face up and out of play for the rest of the game: re-enabling the
  // card menu must not let it be counted again.
  matched_[f] = true;
  matched_[p] = true;
  events.push_back(ev::PairMatched{firstCard_, secondCard_});
  firstCard_ = 0;
  cardsEnabled_ = true;
  events.push_back(ev::CardsEnabled{});
  ++pairsFound_;
  if (pairsFound_ == level_->pairs) {
    engine::log("You Win");
    // Leaving the playing phase makes later ticks do nothing, so a won game can't run out of time.
    phase_ = Phase::Won;
    events.push_back(ev::GameWon{level_->reward});
  }
  return events;
}

MemoryEvents MemoryGame::turnBack() {
  MemoryEvents events;
  // The flag lets each mismatch be turned back just once; an extra call returns no events.
  if (!mismatchPending_) return events;
  mismatchPending_ = false;
  faceUp_[static_cast<std::size_t>(firstCard_)] = false;
  faceUp_[static_cast<std::size_t>(secondCard_)] = false;
  events.push_back(ev::PairTurnedBack{firstCard_, secondCard_});
  firstCard_ = 0;
  // The menu is enabled even when the time ran out meanwhile; taps stay ignored then because
  // no seconds are left.
  cardsEnabled_ = true;
  events.push_back(ev::CardsEnabled{});
  return events;
}

int MemoryGame::faceAt(int position) const {
  // Real faces start at 1, so 0 can only mean that there is no such card.
  return validPosition(position) ? faces_[static_cast<std::size_t>(position)] : 0;
}

bool MemoryGame::isFaceUp(int position) const {
  return validPosition(position) && faceUp_[static_cast<std::size_t>(position)];
}

bool MemoryGame::isMatched(int position) const {
  return validPosition(position) && matched_[static_cast<std::size_t>(position)];
}

bool MemoryGame::cardTakesTaps(int position) const {
  // The face-up test refuses matched cards and also a second tap on the first card of a pair,
  // which would otherwise match itself.
  return cardsEnabled_ && validPosition(position) && !faceUp_[static_cast<std::size_t>(position)];
}

int MemoryGame::reward() const {
  return phase_ == Phase::Won ? level_->reward : 0;
}

bool MemoryGame::validPosition(int position) const {
  return position >= 1 && position <= cardCount();
}

void MemoryGame::showClock(MemoryEvents& events) const {
  events.push_back(ev::ClockShown{secondsLeft_ / 10, secondsLeft_ % 10});
}

int memoryBalanceAfterWin(int balanceAtWin, int reward) {
  return saturatingAdd(balanceAtWin, reward);
}

int memoryCounterAfterCoin(int shown, int storedBalance, int counterStep) {
  // The counter stops at the stored balance: with a step of 5 and a balance of 150, 100 becomes
  // 105 and 148 becomes 150. If it already shows 160 it stays there, because the limit is never
  // below the shown value.
  return std::min(saturatingAdd(shown, counterStep), std::max(shown, storedBalance));
}

}  // namespace game
