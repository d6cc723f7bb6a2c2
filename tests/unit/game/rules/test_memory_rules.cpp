// test_memory_rules.cpp: levels, the deal, the clock, matching, winning, losing and the reward.
#include "game/rules/memory_rules.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content_names.hpp"
#include "engine/base/log.hpp"
#include "unit/game/game_test_support.hpp"

// Readable failures for event lists.
namespace game::memory_event {
// The printers sit in the namespace of the event types because GoogleTest finds operator<< by
// argument-dependent lookup; moved to the anonymous namespace below, they would not be found from
// inside GoogleTest. The clock prints as its two digits, so 19 seconds reads ClockShown{1,9}.
inline std::ostream& operator<<(std::ostream& os, const ClockShown& e) {
  return os << "ClockShown{" << e.tens << "," << e.units << "}";
}
inline std::ostream& operator<<(std::ostream& os, const CardsDealt&) {
  return os << "CardsDealt";
}
inline std::ostream& operator<<(std::ostream& os, const CardsEnabled&) {
  return os << "CardsEnabled";
}
inline std::ostream& operator<<(std::ostream& os, const CardsDisabled&) {
  return os << "CardsDisabled";
}
// Position comes before face: CardTurnedUp{2,3} is card 2 showing face 3. Both are small integers,
// so a swapped pair is easy to misread in a failure.
inline std::ostream& operator<<(std::ostream& os, const CardTurnedUp& e) {
  return os << "CardTurnedUp{" << e.position << "," << e.face << "}";
}
// Both numbers are positions, not faces, in the order the cards were tapped.
inline std::ostream& operator<<(std::ostream& os, const PairMatched& e) {
  return os << "PairMatched{" << e.first << "," << e.second << "}";
}
inline std::ostream& operator<<(std::ostream& os, const PairMismatched& e) {
  return os << "PairMismatched{" << e.first << "," << e.second << "}";
}
inline std::ostream& operator<<(std::ostream& os, const PairTurnedBack& e) {
  return os << "PairTurnedBack{" << e.first << "," << e.second << "}";
}
inline std::ostream& operator<<(std::ostream& os, const GameWon& e) {
  return os << "GameWon{" << e.reward << "}";
}
inline std::ostream& operator<<(std::ostream& os, const TimeUp&) {
  return os << "TimeUp";
}
}  // namespace game::memory_event

namespace {

using game::MemoryEvents;
using game::MemoryGame;
namespace ev = game::memory_event;

using game_test::LogCapture;
using game_test::ScriptedRng;

// Easy level, faces drawn as 3, 3 again (redrawn), 7, 1, 9; positions drawn as 5, 2, 5 again
// (redrawn), 8, 1, 3, 6, 4, 7.
std::vector<long> kEasyScript{2, 11, 6, 0, 8, 4, 1, 12, 7, 0, 2, 5, 3, 6};
// Faces by position 1 to 8 for that script.
const std::vector<int> kEasyDeal{7, 3, 1, 9, 3, 1, 9, 7};

// Returns a level 1 game with its clock started and no card turned up. With the scripted deal,
// face 3 lies at 5 and 2, face 7 at 8 and 1, face 1 at 3 and 6, and face 9 at 4 and 7; the literal
// positions in the tests below rely on this. The helper also produces log lines, so tests that
// compare the log call take() first to drop them.
MemoryGame easyGameInPlay() {
  MemoryGame game;
  ScriptedRng rng(kEasyScript);
  game.chooseLevel(1, rng);
  game.startClock();
  return game;
}

// Taps every remaining pair, the last event list returned.
MemoryEvents findEveryPair(MemoryGame& game) {
  // Needs a game in play with no single card waiting for its partner, or the taps would pair up
  // wrongly. The result stays empty if no pair was left to find.
  MemoryEvents last;
  std::map<int, std::vector<int>> byFace;
  for (int p = 1; p <= game.cardCount(); ++p) {
    // Skipping matched cards lets a half-finished game be completed. Each face left must have
    // exactly two open positions, since the loop below reads positions[1] unchecked.
    if (!game.isMatched(p)) byFace[game.faceAt(p)].push_back(p);
  }
  // The map goes through faces in ascending order, so the easy deal is tapped as 3 and 6, 2 and 5,
  // 1 and 8, then 4 and 7. Each second tap completes a pair, so no turnBack is needed in between.
  for (const auto& [face, positions] : byFace) {
    game.tapCard(positions[0]);
    last = game.tapCard(positions[1]);
  }
  return last;
}

TEST(MemoryRules, LevelsSetPairsGridClockAndReward) {
  struct Row {
    int level, pairs, cards, rows, columns, seconds, reward, step;
    double scale;
  };
  for (const Row& r : {Row{1, 4, 8, 2, 4, 20, 50, 5, 1.0}, Row{2, 6, 12, 3, 4, 25, 150, 15, 0.6991},
                       Row{3, 9, 18, 3, 6, 40, 250, 25, 0.6713}}) {
    SCOPED_TRACE(r.level);
    const game::MemoryLevel* info = game::memoryLevel(r.level);
    // A fatal assertion, because the lines below dereference the pointer.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pairs, r.pairs);
    EXPECT_EQ(info->cards, r.cards);
    // Together with the column check this fixes the row count: 8 cards in 4 columns leave 2 rows.
    EXPECT_EQ(info->rows * info->columns, info->cards);
    EXPECT_EQ(info->columns, r.columns);
    EXPECT_EQ(info->seconds, r.seconds);
    EXPECT_EQ(info->reward, r.reward);
    // In every row the step is a tenth of the reward (50 and 5, 150 and 15, 250 and 25), so ten
    // steps of the coin counter add up to the whole reward.
    EXPECT_EQ(info->counterStep, r.step);
    EXPECT_DOUBLE_EQ(info->cardScale, r.scale);
  }
  // Levels run from 1 to 3; the neighbours on both sides give a null pointer.
  EXPECT_FALSE(game::memoryLevel(0));
  EXPECT_FALSE(game::memoryLevel(4));
}

TEST(MemoryRules, DealDrawsDistinctFacesThenEveryPositionInOrder) {
  LogCapture log;
  MemoryGame game;
  ScriptedRng rng(kEasyScript);

  const MemoryEvents events = game.chooseLevel(1, rng);

  // All 14 numbers are used: five for four faces and nine for eight positions. The numbers 11 and
  // 12 repeat a face and a position already taken, so each costs one extra draw.
  EXPECT_EQ(rng.drawn(), kEasyScript.size());
  EXPECT_EQ(events, (MemoryEvents{ev::ClockShown{2, 0}, ev::CardsDealt{}}));
  EXPECT_EQ(log.take(),
            (std::vector<std::string>{"actionLevel 1", "segundos:2-0", "loadGameCards"}));
  // Stops the test before the loop can index kEasyDeal with a different card count.
  ASSERT_EQ(game.cardCount(), 8);
  for (int p = 1; p <= 8; ++p)
    EXPECT_EQ(game.faceAt(p), kEasyDeal[p - 1]) << "position " << p;
  EXPECT_EQ(game.phase(), MemoryGame::Phase::Countdown);
  EXPECT_EQ(game.secondsLeft(), 20);
  // The cards lie face down but take no taps until the clock starts.
  EXPECT_FALSE(game.cardsEnabled());
  EXPECT_TRUE(game.tapCard(2).empty());

  EXPECT_EQ(game.startClock(), (MemoryEvents{ev::CardsEnabled{}}));
  EXPECT_EQ(log.take(), (std::vector<std::string>{"starTimer"}));
  EXPECT_TRUE(game.cardTakesTaps(2));
}

TEST(MemoryRules, EveryDealPutsEachOfItsFacesOnExactlyTwoCards) {
  game::Lrand48Rng rng;
  for (long seed : {1L, 7L, 2024L}) {
    // Seeding once per outer pass makes a failure repeatable, but the three levels share one
    // generator, so changing how many numbers one level draws also changes the deals after it.
    srand48(seed);
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level));
      LogCapture quiet;
      MemoryGame game;
      game.chooseLevel(level, rng);
      std::map<int, int> cardsPerFace;
      for (int p = 1; p <= game.cardCount(); ++p)
        ++cardsPerFace[game.faceAt(p)];
      // The number of distinct faces plus the count of two for each proves the deal is complete.
      // Level 3 has 9 pairs, so it must use every face from 1 to 9.
      EXPECT_EQ(static_cast<int>(cardsPerFace.size()), game::memoryLevel(level)->pairs);
      for (const auto& [face, count] : cardsPerFace) {
        EXPECT_GE(face, 1);
        EXPECT_LE(face, 9);
        EXPECT_EQ(count, 2) << "face " << face;
      }
    }
  }
}

TEST(MemoryRules, TheClockTicksDownAndTheGameIsLostAtZero) {
  LogCapture log;
  MemoryGame game = easyGameInPlay();
  log.take();

  EXPECT_EQ(game.tick(), (MemoryEvents{ev::ClockShown{1, 9}}));
  for (int i = 0; i < 18; ++i)
    EXPECT_FALSE(game.tick().empty());
  EXPECT_EQ(game.secondsLeft(), 1);
  EXPECT_EQ(game.phase(), MemoryGame::Phase::Playing);
  const auto lines = log.take();
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], "segundos:1-9");
  EXPECT_EQ(lines[9], "segundos:1-0");
  EXPECT_EQ(lines[10], "segundos:0-9");
  EXPECT_EQ(lines[18], "segundos:0-1");

  // The twentieth tick, 19 seconds after the first one, ends the game.
  EXPECT_EQ(game.tick(), (MemoryEvents{ev::ClockShown{0, 0}, ev::CardsDisabled{}, ev::TimeUp{}}));
  EXPECT_EQ(log.take(),
            (std::vector<std::string>{"segundos:0-0", "Ya se acabo el tiempo -You Lose"}));
  EXPECT_EQ(game.phase(), MemoryGame::Phase::Lost);
  EXPECT_EQ(game.reward(), 0);

  // Once lost, further ticks and taps give no events and write no log lines.
  EXPECT_TRUE(game.tick().empty());
  EXPECT_TRUE(game.tapCard(1).empty());
  EXPECT_TRUE(log.take().empty());
}

TEST(MemoryRules, AMatchedPairStaysOpenAndOutOfPlayForTheRestOfTheGame) {
  LogCapture log;
  MemoryGame game = easyGameInPlay();
  log.take();

  EXPECT_EQ(game.tapCard(2), (MemoryEvents{ev::CardTurnedUp{2, 3}}));
  // A card already turned up refuses taps, so it cannot be matched with itself.
  EXPECT_FALSE(game.cardTakesTaps(2));
  EXPECT_EQ(game.tapCard(5), (MemoryEvents{ev::CardTurnedUp{5, 3}, ev::CardsDisabled{},
                                           ev::PairMatched{2, 5}, ev::CardsEnabled{}}));
  EXPECT_EQ(log.take(), (std::vector<std::string>{"Son iguales"}));
  EXPECT_EQ(game.pairsFound(), 1);
  EXPECT_TRUE(game.isMatched(2));
  EXPECT_TRUE(game.isMatched(5));

  // Enabling the cards again must not bring the pair back into play.
  EXPECT_TRUE(game.cardsEnabled());
  EXPECT_FALSE(game.cardTakesTaps(2));
  EXPECT_TRUE(game.tapCard(2).empty());
  EXPECT_TRUE(game.tapCard(5).empty());
  EXPECT_EQ(game.pairsFound(), 1);

  // After a mismatch too.
  game.tapCard(1);
  // Positions 1 and 3 hold faces 7 and 1, so this is a mismatch and turnBack must run before the
  // next tap counts.
  game.tapCard(3);
  game.turnBack();
  EXPECT_TRUE(game.tapCard(5).empty());
  // Position 1 also holds face 7 and was just turned back. A single event here shows that the
  // earlier card was forgotten and 8 opens a new turn.
  EXPECT_EQ(game.tapCard(8), (MemoryEvents{ev::CardTurnedUp{8, 7}}));
}

TEST(MemoryRules, AMismatchTurnsBothCardsBackAndBlocksTapsMeanwhile) {
  LogCapture log;
  MemoryGame game = easyGameInPlay();
  log.take();

  game.tapCard(1);
  // The cards stay disabled after a mismatch, unlike after a match, until turnBack enables them.
  EXPECT_EQ(game.tapCard(2),
            (MemoryEvents{ev::CardTurnedUp{2, 3}, ev::CardsDisabled{}, ev::PairMismatched{1, 2}}));
  EXPECT_EQ(log.take(), (std::vector<std::string>{"No son iguales"}));
  EXPECT_TRUE(game.tapCard(8).empty());  // a quick tap while both are shown does nothing

  EXPECT_EQ(game.turnBack(), (MemoryEvents{ev::PairTurnedBack{1, 2}, ev::CardsEnabled{}}));
  EXPECT_FALSE(game.isFaceUp(1));
  EXPECT_FALSE(game.isFaceUp(2));
  EXPECT_TRUE(game.cardTakesTaps(1));
  EXPECT_TRUE(game.cardTakesTaps(2));
  EXPECT_EQ(game.pairsFound(), 0);
  // With no mismatch pending, a second call does nothing.
  EXPECT_TRUE(game.turnBack().empty());

  // The turn starts afresh: the next card is a first card again.
  EXPECT_EQ(game.tapCard(8), (MemoryEvents{ev::CardTurnedUp{8, 7}}));
  // Cards 8 and 1 both hold face 7; the four events are the card turned up, the cards disabled,
  // the pair matched and the cards enabled.
  EXPECT_EQ(game.tapCard(1).size(), 4u);
  EXPECT_EQ(game.pairsFound(), 1);
}

TEST(MemoryRules, TheLastPairFoundWithOneSecondLeftWins) {
  LogCapture log;
  MemoryGame game = easyGameInPlay();
  for (int i = 0; i < 19; ++i)
    game.tick();
  ASSERT_EQ(game.secondsLeft(), 1);
  log.take();

  const MemoryEvents last = findEveryPair(game);

  ASSERT_FALSE(last.empty());
  // The win is the final event of the tap that completes the fourth pair.
  EXPECT_EQ(last.back(), game::MemoryEvent{ev::GameWon{50}});
  const auto lines = log.take();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "You Win");
  EXPECT_EQ(game.phase(), MemoryGame::Phase::Won);
  EXPECT_EQ(game.pairsFound(), 4);
  // The clock is stopped: no losing follows.
  EXPECT_TRUE(game.tick().empty());
  EXPECT_EQ(game.phase(), MemoryGame::Phase::Won);
}

TEST(MemoryRules, AMismatchEndingAfterTheTimeRanOutReenablesCardsThatStillIgnoreTaps) {
  LogCapture log;
  MemoryGame game = easyGameInPlay();
  for (int i = 0; i < 19; ++i)
    game.tick();
  game.tapCard(1);
  game.tapCard(2);
  // The mismatch from the two taps above is still pending when the clock reaches zero.
  EXPECT_EQ(game.tick().back(), game::MemoryEvent{ev::TimeUp{}});

  // turnBack still works after the loss and emits CardsEnabled, so that event alone does not mean
  // taps are accepted; the phase decides as well.
  EXPECT_EQ(game.turnBack(), (MemoryEvents{ev::PairTurnedBack{1, 2}, ev::CardsEnabled{}}));
  EXPECT_TRUE(game.tapCard(8).empty());
  EXPECT_EQ(game.phase(), MemoryGame::Phase::Lost);
}

TEST(MemoryRules, AWinPaysTheLevelsRewardOnTopOfTheStoredBalance) {
  struct Row {
    int level;
    int balanceAtWin;
    int stored;
  };
  game::Lrand48Rng rng;
  srand48(99);
  for (const Row& r : {Row{1, 0, 50}, Row{2, 1200, 1350}, Row{3, 40, 290}}) {
    SCOPED_TRACE(r.level);
    LogCapture quiet;
    MemoryGame game;
    game.chooseLevel(r.level, rng);
    game.startClock();
    EXPECT_EQ(findEveryPair(game).back(),
              game::MemoryEvent{ev::GameWon{game::memoryLevel(r.level)->reward}});
    EXPECT_EQ(game.reward(), game::memoryLevel(r.level)->reward);
    EXPECT_EQ(game::memoryBalanceAfterWin(r.balanceAtWin, game.reward()), r.stored);
  }
  // The sum would pass INT_MAX by 150, so the balance stops at the limit instead of overflowing.
  EXPECT_EQ(game::memoryBalanceAfterWin(INT_MAX - 100, 250), INT_MAX);
}

TEST(MemoryRules, TheCoinCounterEndsAtTheStoredBalance) {
  const int balance = 120;
  const int stored = game::memoryBalanceAfterWin(balance, 50);
  int shown = balance;
  std::vector<int> seen;
  // Eleven coins fly: the first and ten more.
  for (int coin = 0; coin < 11; ++coin) {
    // Each coin adds 5 but never goes past the stored balance: from 120 the tenth coin reaches
    // 170, and the eleventh stays there instead of showing 175.
    shown = game::memoryCounterAfterCoin(shown, stored, 5);
    seen.push_back(shown);
  }
  EXPECT_EQ(seen[0], 125);
  EXPECT_EQ(seen[9], stored);
  EXPECT_EQ(seen[10], stored);
}

TEST(MemoryRules, CommandsOutOfTurnChangeNothing) {
  LogCapture log;
  MemoryGame game;
  EXPECT_TRUE(game.startClock().empty());
  EXPECT_TRUE(game.tick().empty());
  EXPECT_TRUE(game.tapCard(1).empty());
  EXPECT_TRUE(game.turnBack().empty());
  ScriptedRng none;
  EXPECT_TRUE(game.chooseLevel(4, none).empty());
  EXPECT_EQ(game.phase(), MemoryGame::Phase::ChoosingLevel);

  ScriptedRng rng(kEasyScript);
  game.chooseLevel(1, rng);
  // A level can be chosen only once per game; the second choice is ignored during the countdown.
  EXPECT_TRUE(game.chooseLevel(2, rng).empty());
  EXPECT_TRUE(game.tick().empty());  // the clock waits for the countdown
  EXPECT_EQ(game.secondsLeft(), 20);
  game.startClock();
  EXPECT_TRUE(game.startClock().empty());
  // Positions count from 1, so 0 and 9 lie just outside the eight cards.
  EXPECT_TRUE(game.tapCard(0).empty());
  EXPECT_TRUE(game.tapCard(9).empty());
}

TEST(MemoryRules, NamesOnlyContentFiles) {
  rules_test::NameChecker names;
  names.check(game::kMemoryCardBack, "card back");
  for (int face = 1; face <= 9; ++face)
    names.check(game::memoryCardFace(face), "face");
  for (int digit = 0; digit <= 9; ++digit)
    names.check(game::memoryClockDigit(digit), "digit");
  for (int level = 1; level <= 3; ++level) {
    // Used without a null check because levels 1 to 3 all exist.
    const auto* info = game::memoryLevel(level);
    for (const char* m : {info->posX, info->posY, info->spaceX, info->spaceY})
      names.check(m, "grid");
  }
  // Comes after all the check calls, so that it covers every name passed in.
  names.expectAllKnown();
}

}  // namespace
