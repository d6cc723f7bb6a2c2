// test_select_vobi_layout.cpp: the roster's card places, strip width, name fitting, need signs,
// fresh-bath sparkle and runaway digits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/scenes/select_vobi_layout.hpp"

namespace {

using game::NeedSign;
using game::RosterLayout;

TEST(SplitString, ReturnsThePiecesBetweenDelimitersIncludingEmptyOnes) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"Texto:para:dividir", {"Texto", "para", "dividir"}},
      {"plain", {"plain"}},
      {"", {""}},
      {"ends:", {"ends", ""}},
      {":starts", {"", "starts"}},
      {"a::b", {"a", "", "b"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::split_string(c.text, ':'), c.pieces) << c.text;
}

RosterLayout layoutAt(float f) {
  // The shipped card is 300 x 390 and the mini canvas 200 x 260.
  return RosterLayout{{1368 * f, 912 * f}, f, {300, 390}, {200, 260}};
}

TEST(RosterLayout, CardsAreSpacedByScaledGapsAndTheStripAlwaysReachesTheLastCard) {
  RosterLayout one = layoutAt(1);
  EXPECT_FLOAT_EQ(one.cardCentre(0).x, 52 + 150);
  EXPECT_FLOAT_EQ(one.cardCentre(2).x, 3 * 52 + 2.5f * 300);
  EXPECT_FLOAT_EQ(one.cardCentre(2).y, 0.55f * 912);
  EXPECT_FLOAT_EQ(one.stripWidth(3), 3 * 300 + 3 * 52 + 52);
  EXPECT_FLOAT_EQ(one.stripWidthWithExtra(3), 4 * 300 + 3 * 52 + 104);

  RosterLayout two = layoutAt(2);
  EXPECT_FLOAT_EQ(two.cardCentre(1).x, 2 * 52 * 2 + 1.5f * 600);
  // On a larger screen the unscaled sum would end before the last cards: the strip reaches them.
  EXPECT_FLOAT_EQ(two.stripWidth(8), 8 * (600 + 104) + 104);
  EXPECT_FLOAT_EQ(two.stripWidthWithExtra(8), 9 * (600 + 104) + 104);
  RosterLayout small = layoutAt(0.5f);
  EXPECT_FLOAT_EQ(small.stripWidth(8), 8 * 150 + 8 * 52 + 52);  // the sum, where it suffices
}

TEST(RosterLayout, TheCanvasFillsItsCardFromTheLeftEdgeAndTheNameBoxSitsBelowItAsWideAsTheCard) {
  RosterLayout l = layoutAt(1);
  EXPECT_FLOAT_EQ(l.cardScale(), 1.5f);
  engine::Vec2 canvas = l.canvasCorner(1);
  EXPECT_FLOAT_EQ(canvas.x, l.cardCentre(1).x - 150);
  EXPECT_FLOAT_EQ(canvas.y, 0.55f * 912 - 195);
  EXPECT_FLOAT_EQ(l.nameLimit(), 300 - 24);
  EXPECT_EQ(l.nameBox(), (engine::Size{300, 84}));
  engine::Vec2 box = l.nameBoxCorner(1);
  EXPECT_FLOAT_EQ(box.x, l.cardCentre(1).x - 150);  // the card's own left edge
  EXPECT_FLOAT_EQ(box.y, canvas.y - 390 * 0.3f);
}

TEST(RosterLayout, CardScaleTakesTheTighterFitAndIgnoresAMissingCanvasPicture) {
  RosterLayout wide{{1368, 912}, 1, {300, 390}, {300, 200}};
  EXPECT_FLOAT_EQ(wide.cardScale(), 1.0f);  // width-bound: 300/300 beats 390/200
  RosterLayout missing{{1368, 912}, 1, {300, 390}, {0, 0}};
  EXPECT_FLOAT_EQ(missing.cardScale(), 1.0f);
  RosterLayout flat{{1368, 912}, 2, {300, 390}, {150, 0}};
  EXPECT_FLOAT_EQ(flat.cardScale(), 4.0f);
  EXPECT_TRUE(std::isfinite(missing.nameLimit()));
}

// Text measured like a renderer that draws at whole sizes: 0.55 of the size per character.
float measured(float size, int characters) {
  return std::round(size) * 0.55f * static_cast<float>(characters);
}

TEST(FitNameFontSize, KeepsANameThatFitsAndShrinksAWideOneUntilItReallyFits) {
  const float limit = 322;
  for (int characters : {1, 7, 8, 12, 13, 24}) {
    auto measure = [&](float size) { return measured(size, characters); };
    float size = game::fitNameFontSize(80, limit, measure);
    if (measured(80, characters) <= limit) {
      EXPECT_FLOAT_EQ(size, 80) << characters;
    } else {
      EXPECT_LE(measure(size), limit) << characters;
      // Proportionally smaller, give or take the whole sizes glyphs snap to.
      EXPECT_GT(measure(size), limit * 0.85f) << characters;
    }
  }
  // A measure that never changes cannot loop for ever.
  EXPECT_GT(game::fitNameFontSize(80, 10, [](float) { return 500.f; }), 0);
}

TEST(ShownName, ClipsOnlyVeryLongNamesAndNeverSplitsACharacter) {
  EXPECT_EQ(game::shownName("Lupita"), "Lupita");
  EXPECT_EQ(game::shownName(std::string(30, 'a')), std::string(24, 'a'));
  std::string accents;
  for (int i = 0; i < 30; ++i)
    accents += "\xC3\xB1";  // ñ
  std::string shown = game::shownName(accents);
  EXPECT_EQ(shown.size(), 48u);
  EXPECT_EQ(shown, accents.substr(0, 48));
}

engine::DictionaryRef wants(int heal, int food, int bath) {
  auto record = engine::Dictionary::create();
  record->setInt("isWantsHeal", heal);
  record->setInt("isWantsFood", food);
  record->setInt("isWantsBathroom", bath);
  return record;
}

TEST(NeedSignFor, ShowsOnlyTheMostUrgentNeed) {
  EXPECT_EQ(game::needSignFor(*wants(1, 1, 1)), NeedSign::Sick);
  EXPECT_EQ(game::needSignFor(*wants(0, 1, 1)), NeedSign::Food);
  EXPECT_EQ(game::needSignFor(*wants(0, 0, 1)), NeedSign::Flies);
  EXPECT_EQ(game::needSignFor(*wants(0, 0, 0)), NeedSign::None);
  EXPECT_EQ(game::needSignFor(*engine::Dictionary::create()), NeedSign::None);
}

TEST(FreshFromBath, NeedsTodaysDayAndMonthAndAnHourNotAheadOfNow) {
  std::tm now{};
  now.tm_year = 126;
  now.tm_mon = 4;  // May
  now.tm_mday = 14;
  now.tm_hour = 10;
  struct Case {
    int day, month, hour, wantsBath;
    bool fresh;
  };
  const Case cases[] = {
      {14, 5, 10, 0, true},   // this hour
      {14, 5, 9, 0, true},    // an hour ago
      {14, 5, 8, 0, false},   // two hours ago
      {14, 5, 20, 0, false},  // a new pet's bath hour later today
      {14, 4, 10, 0, false},  // the same day of last month
      {14, 5, 10, 1, false},  // wants a bath again
  };
  for (const Case& c : cases) {
    auto record = engine::Dictionary::create();
    record->setInt("diaBathroom", c.day);
    record->setInt("mesBathroom", c.month);
    record->setInt("horaBathroom", c.hour);
    record->setInt("isWantsBathroom", c.wantsBath);
    EXPECT_EQ(game::freshFromBath(*record, now), c.fresh)
        << c.day << "/" << c.month << " " << c.hour << ":00 wants " << c.wantsBath;
  }
}

TEST(RunawayDigits, CentreUpToThreeDigitsAndShowNoneBeyond) {
  auto placed = [](int count) {
    std::vector<std::pair<int, float>> out;
    for (const game::DigitPlace& d : game::runawayDigits(count, 600, 70))
      out.emplace_back(d.digit, d.x);
    return out;
  };
  using P = std::vector<std::pair<int, float>>;
  EXPECT_EQ(placed(1), (P{{1, 300}}));
  EXPECT_EQ(placed(9), (P{{9, 300}}));
  EXPECT_EQ(placed(12), (P{{1, 265}, {2, 335}}));
  EXPECT_EQ(placed(305), (P{{3, 230}, {0, 300}, {5, 370}}));
  EXPECT_TRUE(placed(0).empty());
  EXPECT_TRUE(placed(1000).empty());
}

}  // namespace
