// test_bath_rules.cpp: the bath's progress through its stages, the rubbings' strokes and
// pictures, the rinses, the error answers and what the giant bubble holds up.
#include "game/rules/bath_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "unit/game/game_test_support.hpp"

namespace game {
// Readable failures for things and stages.
inline std::ostream& operator<<(std::ostream& os, BathThing t) {
  return os << "thing " << static_cast<int>(t);
}
inline std::ostream& operator<<(std::ostream& os, BathStage s) {
  return os << "stage " << static_cast<int>(s);
}
}  // namespace game

namespace {

using engine::Vec2;
using game::BathEvent;
using game::BathEvents;
using game::BathFoam;
using game::BathPart;
using game::BathProgress;
using game::BathRub;
using game::BathStage;
using game::BathThing;
using game::TeethStep;
using game::TowelAct;
namespace ev = game::bath_event;

constexpr float kWidth = 200;  // the width the rubbed thing has on screen in these tests

template <typename E>
int countOf(const BathEvents& events) {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [](const BathEvent& e) {
    return std::holds_alternative<E>(e);
  }));
}

template <typename E>
bool has(const BathEvents& events, const E& wanted) {
  return std::find(events.begin(), events.end(), BathEvent{wanted}) != events.end();
}

// One rub of `rub` on its target at `point`.
BathEvents rubAt(BathProgress& bath, BathRub rub, Vec2 point) {
  switch (rub) {
    case BathRub::Head:
      return bath.rubHead(point, true, kWidth);
    case BathRub::Soap:
      return bath.rubSoap(point, true, kWidth);
    case BathRub::Scrub:
      return bath.scrub(point, true, kWidth);
    case BathRub::Teeth:
      return bath.brush(point, true, kWidth);
    case BathRub::Towel:
      return bath.dry(point, true, kWidth);
  }
  return {};
}

// Rubs back and forth with strokes of `length` until the rubbing is done (or 40 strokes); the
// number of strokes it took, and every event on the way.
int rubUntilDone(BathProgress& bath, BathRub rub, float length, BathEvents* all = nullptr) {
  rubAt(bath, rub, {0, 0});  // the first contact
  for (int i = 1; i <= 40; ++i) {
    BathEvents events = rubAt(bath, rub, {i % 2 ? length : 0, 0});
    if (all) all->insert(all->end(), events.begin(), events.end());
    if (has(events, ev::RubDone{rub})) return i;
  }
  return -1;
}

float required(BathRub rub) {
  return kWidth * game::bathRubbing(rub).reachShare;
}

// The bath played by commands up to the start of `stage`.
BathProgress bathAt(BathStage stage) {
  BathProgress bath;
  auto rinse = [&] {
    bath.touchTap();
    bath.waterFlows();
    for (int i = 0; i < 4; ++i) {
      bath.rinse(BathFoam::Shampoo);
      bath.rinse(BathFoam::Soap);
    }
    bath.showerEnds();
  };
  if (stage == BathStage::Shampoo) return bath;
  bath.shampooReachesHead();
  rubUntilDone(bath, BathRub::Head, required(BathRub::Head) + 1);
  rinse();
  if (stage == BathStage::Soap) return bath;
  rubUntilDone(bath, BathRub::Soap, required(BathRub::Soap) + 1);
  rubUntilDone(bath, BathRub::Scrub, required(BathRub::Scrub) + 1);
  rinse();
  if (stage == BathStage::Teeth) return bath;
  bath.touchCup();
  bath.pasteReachesBrush();
  bath.brushReachesMouth();
  rubUntilDone(bath, BathRub::Teeth, required(BathRub::Teeth));
  bath.touchMagnifier();
  bath.magnifierClosed();
  return bath;
}

TEST(BathRules, TheStagesComeInOrderAndEachEndsWhereItShould) {
  game_test::LogCapture log;
  BathProgress bath;
  EXPECT_EQ(bath.toolsOnOffer(), (std::vector{BathThing::Shampoo, BathThing::Soap}));
  EXPECT_TRUE(bath.touchTap().empty());  // nothing to rinse yet
  EXPECT_TRUE(has(bath.shampooReachesHead(), ev::ShampooOnHead{}));
  EXPECT_TRUE(bath.shampooReachesHead().empty());  // poured once
  EXPECT_TRUE(bath.toolsOnOffer().empty());        // no tool until the rinse
  rubUntilDone(bath, BathRub::Head, required(BathRub::Head) + 1);
  EXPECT_TRUE(bath.shampooLathered());
  EXPECT_EQ(bath.touchTap(), (BathEvents{ev::ShowerStarts{}}));
  EXPECT_TRUE(bath.touchTap().empty());  // the shower already runs
  EXPECT_EQ(bath.waterFlows(), (BathEvents{ev::RinseStarts{BathFoam::Shampoo}}));
  BathEvents showered = bath.showerEnds();
  EXPECT_TRUE(has(showered, ev::StageBegins{BathStage::Soap}));
  EXPECT_TRUE(has(showered, ev::Picture{BathPart::ShampooFoam, {}}));
  EXPECT_FALSE(bath.showerRunning());

  EXPECT_FALSE(bath.mayPickUp(BathThing::Scrubber));  // not before the soap is on
  rubUntilDone(bath, BathRub::Soap, required(BathRub::Soap) + 1);
  EXPECT_TRUE(bath.mayPickUp(BathThing::Scrubber));
  EXPECT_EQ(bath.toolsOnOffer(), (std::vector{BathThing::Scrubber}));
  rubUntilDone(bath, BathRub::Scrub, required(BathRub::Scrub) + 1);
  bath.touchTap();
  EXPECT_EQ(bath.waterFlows(), (BathEvents{ev::RinseStarts{BathFoam::Soap}}));
  EXPECT_TRUE(has(bath.showerEnds(), ev::StageBegins{BathStage::Teeth}));
  EXPECT_TRUE(bath.touchTap().empty());  // the tap is done after the soap

  EXPECT_EQ(bath.touchCup(), (BathEvents{ev::TeethStepBegins{TeethStep::ToolsOut}}));
  EXPECT_EQ(bath.toolsOnOffer(), (std::vector{BathThing::Toothpaste}));
  EXPECT_TRUE(bath.brushReachesMouth().empty());  // the paste comes first
  bath.pasteReachesBrush();
  EXPECT_EQ(bath.toolsOnOffer(), (std::vector{BathThing::Toothbrush}));
  bath.brushReachesMouth();
  EXPECT_FALSE(bath.bubblesMayRise());  // the magnifier is open
  rubUntilDone(bath, BathRub::Teeth, required(BathRub::Teeth));
  EXPECT_EQ(bath.teethStep(), TeethStep::Clean);
  EXPECT_EQ(bath.touchMagnifier(), (BathEvents{ev::MagnifierCloses{}}));
  EXPECT_TRUE(bath.touchMagnifier().empty());  // a second tap during the fade
  EXPECT_EQ(bath.magnifierClosed(), (BathEvents{ev::StageBegins{BathStage::Towel}}));

  EXPECT_EQ(bath.touchTowel(), (BathEvents{ev::TowelActBegins{}}));
  EXPECT_EQ(bath.towelAct(), TowelAct::Drying);
  EXPECT_TRUE(bath.refusedThings().empty());  // the towel act answers no wrong touch
  rubUntilDone(bath, BathRub::Towel, required(BathRub::Towel));
  EXPECT_EQ(bath.towelAct(), TowelAct::Done);
  EXPECT_TRUE(bath.touchTowel().empty());
}

TEST(BathRules, EachRubbingTakesItsStrokesAndOnlyTheTowelAndTheBrushCountAStrokeOfExactlyTheReach) {
  game_test::LogCapture log;
  struct Case {
    BathStage stage;
    BathRub rub;
    int strokes;
    bool exactReachCounts;
  };
  const Case cases[] = {
      {BathStage::Shampoo, BathRub::Head, 10, false}, {BathStage::Soap, BathRub::Soap, 5, false},
      {BathStage::Soap, BathRub::Scrub, 8, false},    {BathStage::Teeth, BathRub::Teeth, 17, true},
      {BathStage::Towel, BathRub::Towel, 14, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rub));
    auto ready = [&] {
      BathProgress bath = bathAt(c.stage);
      if (c.rub == BathRub::Head) bath.shampooReachesHead();
      if (c.rub == BathRub::Scrub) rubUntilDone(bath, BathRub::Soap, required(BathRub::Soap) + 1);
      if (c.rub == BathRub::Teeth) {
        bath.touchCup();
        bath.pasteReachesBrush();
        bath.brushReachesMouth();
      }
      if (c.rub == BathRub::Towel) bath.touchTowel();
      return bath;
    };
    BathProgress exact = ready();
    EXPECT_EQ(rubUntilDone(exact, c.rub, required(c.rub)), c.exactReachCounts ? c.strokes : -1);
    BathProgress longer = ready();
    EXPECT_EQ(rubUntilDone(longer, c.rub, required(c.rub) + 1), c.strokes);
    BathProgress shorter = ready();
    EXPECT_EQ(rubUntilDone(shorter, c.rub, required(c.rub) - 1), -1);  // short wiggles do nothing
  }
}

TEST(BathRules, TheCariesChangeAtTheSecondSixthTenthFourteenthAndSeventeenthStroke) {
  game_test::LogCapture log;
  BathProgress bath = bathAt(BathStage::Teeth);
  bath.touchCup();
  bath.pasteReachesBrush();
  bath.brushReachesMouth();
  EXPECT_TRUE(
      has(rubAt(bath, BathRub::Teeth, {0, 0}), ev::Picture{BathPart::Caries, "caries1.png"}));
  std::vector<std::pair<int, std::string>> changes;
  for (int stroke = 1; stroke <= 17; ++stroke) {
    for (const BathEvent& e : rubAt(bath, BathRub::Teeth, {stroke % 2 ? kWidth : 0, 0})) {
      if (auto* p = std::get_if<ev::Picture>(&e); p && p->part == BathPart::Caries) {
        changes.emplace_back(stroke, p->picture);
      }
    }
  }
  const std::vector<std::pair<int, std::string>> expected = {{2, "caries2.png"},
                                                             {6, "caries3.png"},
                                                             {10, "caries4.png"},
                                                             {14, "caries5.png"},
                                                             {17, "caries6.png"}};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(bath.teethStep(), TeethStep::Clean);
}

TEST(BathRules, ARubbingPlaysItsLoopOnceAndLiftingTheFingerStopsOnlyTheWashingSounds) {
  game_test::LogCapture log;
  BathProgress bath;
  bath.shampooReachesHead();
  EXPECT_EQ(countOf<ev::LoopStarts>(bath.rubHead({0, 0}, true, kWidth)), 1);
  EXPECT_EQ(countOf<ev::LoopStarts>(bath.rubHead({5, 0}, true, kWidth)), 0);
  // Off the foam: the loop stops and nothing counts.
  EXPECT_EQ(bath.rubHead({500, 0}, false, kWidth), (BathEvents{ev::LoopsStop{}}));
  EXPECT_EQ(bath.rubbing(BathRub::Head).count(), 1);
  bath.rubHead({0, 0}, true, kWidth);
  EXPECT_EQ(bath.fingerLifted(), (BathEvents{ev::LoopsStop{}}));
  EXPECT_TRUE(bath.fingerLifted().empty());  // nothing plays any more

  // The drying sound is not one of the four the lifted finger stops.
  BathProgress towel = bathAt(BathStage::Towel);
  towel.touchTowel();
  towel.dry({0, 0}, true, kWidth);
  EXPECT_TRUE(towel.fingerLifted().empty());
}

TEST(BathRules, WrongTouchesAnswerByStageAndTheTowelTwiceBeforeItsStage) {
  struct Case {
    BathStage stage;
    std::vector<BathThing> refused;
  };
  using T = BathThing;
  const Case cases[] = {
      {BathStage::Shampoo, {T::Soap, T::Scrubber, T::Tap, T::Cup, T::Towel}},
      {BathStage::Soap, {T::Shampoo, T::Scrubber, T::Tap, T::Cup, T::Towel}},
      {BathStage::Teeth, {T::Shampoo, T::Soap, T::Scrubber, T::Towel}},
      {BathStage::Towel, {T::Shampoo, T::Soap, T::Scrubber, T::Tap, T::Cup}},
  };
  game_test::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stage));
    BathProgress bath = bathAt(c.stage);
    EXPECT_EQ(bath.refusedThings(), c.refused);
    const bool early = c.stage == BathStage::Shampoo || c.stage == BathStage::Soap;
    EXPECT_EQ(countOf<ev::Refused>(bath.touchTowel()), early ? 1 : 0);
  }
  // Once applied, the shampoo bottle answers too; with the brush and paste out, the brush and
  // the cup do, and at the mouth the tap.
  BathProgress bath;
  bath.shampooReachesHead();
  EXPECT_EQ(bath.refusedThings().front(), T::Shampoo);
  BathProgress teeth = bathAt(BathStage::Teeth);
  teeth.touchCup();
  EXPECT_EQ(teeth.refusedThings(),
            (std::vector{T::Shampoo, T::Soap, T::Scrubber, T::Toothbrush, T::Cup, T::Towel}));
  teeth.pasteReachesBrush();
  EXPECT_EQ(teeth.refusedThings(),
            (std::vector{T::Shampoo, T::Soap, T::Scrubber, T::Tap, T::Cup, T::Towel}));
  teeth.brushReachesMouth();
  EXPECT_TRUE(teeth.refusedThings().empty());
}

TEST(BathRules, TheGiantBubbleHoldsTheRinseAndTheTowelActUntilItPops) {
  game_test::LogCapture log;
  BathProgress bath;
  bath.shampooReachesHead();
  rubUntilDone(bath, BathRub::Head, required(BathRub::Head) + 1);
  bath.touchTap();
  bath.petBubbleRises();
  EXPECT_TRUE(bath.waterFlows().empty());  // no rinse while the pet is up
  EXPECT_TRUE(bath.showerEnds().empty());
  EXPECT_EQ(bath.stage(), BathStage::Shampoo);
  bath.petBubblePopped();
  EXPECT_FALSE(bath.touchTap().empty());  // the tap works again
  EXPECT_TRUE(has(bath.showerEnds(), ev::StageBegins{BathStage::Soap}));

  BathProgress towel = bathAt(BathStage::Towel);
  towel.petBubbleRises();
  EXPECT_TRUE(towel.touchTowel().empty());
  towel.petBubblePopped();
  EXPECT_FALSE(towel.touchTowel().empty());
}

TEST(BathRules, TheRinseThinsTheFoamAndOnlyTheVisitsFirstShampooRinseSendsTheDuck) {
  game_test::LogCapture log;
  BathProgress bath;
  std::vector<std::string> pictures;
  int ducks = 0;
  for (int i = 0; i < 4; ++i) {
    for (const BathEvent& e : bath.rinse(BathFoam::Shampoo)) {
      if (auto* p = std::get_if<ev::Picture>(&e)) pictures.emplace_back(p->picture);
      if (std::holds_alternative<ev::RinseDuck>(e)) ++ducks;
    }
  }
  ASSERT_EQ(pictures.size(), 4u);
  EXPECT_EQ(pictures, (std::vector<std::string>{"shampooSpuma2.png", "shampooSpuma1.png",
                                                "shampooSpuma0.png", ""}));  // then washed off
  EXPECT_EQ(ducks, 1);
  EXPECT_EQ(countOf<ev::RinseDuck>(bath.rinse(BathFoam::Soap)), 0);
  // A later visit's first rinse is a new bath: it sends its own duck.
  BathProgress next;
  EXPECT_EQ(countOf<ev::RinseDuck>(next.rinse(BathFoam::Shampoo)), 1);
}

TEST(Rubbing, TheFirstContactSetsTheStartAndACountedStrokeMovesIt) {
  game_test::LogCapture log;
  const game::RubbingRule rule{0.5f, game::StrokeReach::Beyond, 2, "first X:%f Y:%f",
                               "stroke X:%f Y:%f"};
  game::Rubbing rubbing(rule);
  std::optional<game::Stroke> first = rubbing.rub({10, 10}, 100);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->number, 0);
  EXPECT_TRUE(log.contains("first X:10.000000 Y:10.000000"));
  EXPECT_EQ(rubbing.count(), 1);
  EXPECT_FALSE(rubbing.rub({60, 10}, 100));  // exactly half the width: not beyond
  EXPECT_EQ(log.lines.back(), "Rango Actual:50.000000 valorRequerido:50.000000");
  EXPECT_EQ(rubbing.rub({61, 10}, 100)->number, 1);
  EXPECT_TRUE(log.contains("stroke X:61.000000 Y:10.000000"));
  EXPECT_FALSE(rubbing.rub({100, 10}, 100));  // measured from 61, not from 10
  game::Stroke last = *rubbing.rub({0, 10}, 100);
  EXPECT_EQ(last.number, 2);
  EXPECT_TRUE(last.last);
  EXPECT_EQ(rubbing.count(), 0);  // complete: it starts again from nothing
}

TEST(Rubbing, SideToSideSweepsCountEachFromWhereTheFingerTurned) {
  game_test::LogCapture log;
  const game::RubbingRule rule{0.5f, game::StrokeReach::Beyond, 99, nullptr, "stroke X:%f Y:%f"};
  // Sweeps 80 wide (the reach is 50), starting in the middle: measured from the first contact
  // no point is ever more than 40 away, but every sweep after the first counts.
  game::Rubbing rubbing(rule);
  rubbing.rub({0, 0}, 100);
  int counted = 0;
  for (int sweep = 0; sweep < 6; ++sweep) {
    const float to = sweep % 2 ? -40.f : 40.f;
    for (int step = 1; step <= 8; ++step) {
      const float x = -to + (2 * to) * static_cast<float>(step) / 8;
      if (sweep == 0 && step <= 4) continue;  // the first half sweep, from the middle
      if (rubbing.rub({x, (step % 3) * 2.f}, 100)) ++counted;
    }
  }
  EXPECT_EQ(counted, 5);

  // Wiggles shorter than the reach never count, however long they go on; a wobble smaller than
  // a fifth of the reach is no turn either.
  game::Rubbing wiggle(rule);
  wiggle.rub({0, 0}, 100);
  int wiggles = 0;
  for (int i = 0; i < 40; ++i)
    wiggles += wiggle.rub({i % 2 ? 45.f : 0.f, 0}, 100) ? 1 : 0;
  EXPECT_EQ(wiggles, 0);
  game::Rubbing wobbly(rule);
  wobbly.rub({0, 0}, 100);
  EXPECT_FALSE(wobbly.rub({40, 0}, 100));
  EXPECT_FALSE(wobbly.rub({34, 3}, 100));  // 6 back: still the same stroke
  EXPECT_TRUE(wobbly.rub({51, 0}, 100));
}

TEST(Rubbing, ComingBackOntoTheTargetStartsAStrokeThereAndKeepsTheCount) {
  game_test::LogCapture log;
  const game::RubbingRule rule{0.5f, game::StrokeReach::Beyond, 99, nullptr, "stroke X:%f Y:%f"};
  game::Rubbing rubbing(rule);
  rubbing.rub({0, 0}, 100);
  ASSERT_TRUE(rubbing.rub({60, 0}, 100));
  EXPECT_EQ(rubbing.count(), 2);
  rubbing.loseContact();
  // Back on the target far from where the last stroke counted: that is no stroke yet.
  EXPECT_FALSE(rubbing.rub({300, 0}, 100));
  EXPECT_FALSE(rubbing.rub({340, 0}, 100));
  EXPECT_TRUE(rubbing.rub({351, 0}, 100));
  EXPECT_EQ(rubbing.count(), 3);
}

}  // namespace
