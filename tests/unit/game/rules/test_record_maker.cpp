// test_record_maker.cpp: new pet records, their looks, stamps and the order of the random draws.
#include "game/rules/record_maker.hpp"

#include <gtest/gtest.h>

#include "game/rules/record_keys.hpp"
#include "unit/game/rules/save_rules_support.hpp"

namespace {

using namespace save_rules_test;
using game::RecordMaker;
namespace keys = game::keys;

// Checks that a new pet record is built from a template with the right look, dates and needs
// stamps, using random draws in a fixed order. The template here holds placeholder values, so a
// test can tell fields that makeRecord fills in from those it copies unchanged. Scripted draws
// make each result predictable, and both the create scene and the room are covered, since they
// draw and log differently.
engine::DictionaryRef sampleRecord() {
  return recordWith({{keys::kName, ""},
                     {keys::kBody, "0"},
                     {keys::kHead, "0"},
                     {keys::kHairColor, "-1"},
                     {keys::kDiaper, "-1"},
                     {keys::kDiaBathroom, "0"},
                     {keys::kDiaHeal, "0"},
                     {keys::kHappyPoints, "0"}});
}

// The slot decides whether the look is drawn, and the maker decides how the stamps are; draws must
// hold exactly the numbers that combination uses.
struct MakerCase {
  const char* what;
  RecordMaker maker;
  int slot;
  std::vector<long> draws;
  Fields expected;
};

TEST(RecordMaker, DrawsTheLookAndStampsInTheirFixedOrder) {
  // Calendar month 11 is December: every stored month counts from 1.
  const std::tm now = localTime(2024, 12, 24, 15, 40);
  // Slot 0 has a fixed look and uses no draws for it.
  const Fields slot0Look = {{keys::kBody, "13"},     {keys::kHead, "13"}, {keys::kEyesStyle, "2"},
                            {keys::kEyesColor, "2"}, {keys::kMouth, "9"}, {keys::kArms, "4"}};
  // Body and head share one draw: 17 mod 15 gives 2 for both. That is why five draws fill six
  // fields.
  const Fields randomLook = {{keys::kBody, "2"},      {keys::kHead, "2"},
                             {keys::kEyesStyle, "2"}, {keys::kEyesColor, "10"},
                             {keys::kMouth, "13"},    {keys::kArms, "4"}};
  // body = head 17 mod 15, eyesStyle 5 mod 3, eyesColor 21 mod 11, mouth 13 mod 14, arms 40 mod 18.
  const std::vector<long> lookDraws = {17, 5, 21, 13, 40};
  auto with = [](Fields look, const Fields& stamps) {
    look.insert(look.end(), stamps.begin(), stamps.end());
    return look;
  };
  // Create scene: bath hour 5 + 20 mod 18, range 6 + 9 mod 7, food hour 5 + 17 mod 18,
  // range 8 + 14 mod 5.
  const std::vector<long> createDraws = {20, 9, 17, 14};
  const Fields createStamps = {{keys::kHoraBathroom, "7"},
                               {keys::kRangoBathroom, "8"},
                               {keys::kHoraFood, "22"},
                               {keys::kRangoFood, "12"}};
  // A room stamps its current hour and draws only the ranges: 6 + 9 mod 7, 8 + 14 mod 5.
  const std::vector<long> roomDraws = {9, 14};
  const Fields roomStamps = {{keys::kHoraBathroom, "15"},
                             {keys::kRangoBathroom, "8"},
                             {keys::kHoraFood, "15"},
                             {keys::kRangoFood, "12"}};
  auto concat = [](std::vector<long> a, const std::vector<long>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Look draws come before stamp draws. Swapping them would keep the number of draws but change
  // nearly all the values.
  const MakerCase cases[] = {
      {"create scene, slot 0", RecordMaker::CreateScene, 0, createDraws,
       with(slot0Look, createStamps)},
      {"create scene, slot 2", RecordMaker::CreateScene, 2, concat(lookDraws, createDraws),
       with(randomLook, createStamps)},
      {"room, slot 0", RecordMaker::Room, 0, roomDraws, with(slot0Look, roomStamps)},
      {"room, slot 4", RecordMaker::Room, 4, concat(lookDraws, roomDraws),
       with(randomLook, roomStamps)},
  };
  // Shared by both makers and all slots. The day checks start at today's date, and the last two
  // values come straight from the template.
  const Fields commonStamps = {
      {keys::kDayCreation, "24"},  {keys::kMonthCreation, "12"}, {keys::kYearCreation, "2024"},
      {keys::kHourCreation, "15"}, {keys::kMesBathroom, "12"},   {keys::kDiaBathroom, "24"},
      {keys::kMesFood, "12"},      {keys::kDiaFood, "24"},       {keys::kDayCheckBathroom, "24"},
      {keys::kDayCheckFood, "24"}, {keys::kHairColor, "-1"},     {keys::kDiaHeal, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto sample = sampleRecord();
    // Kept as text from before the call, to compare the whole template afterwards.
    const std::string sampleXml = sample->toXml();
    ScriptedRng rng(c.draws);
    LogCapture log;

    engine::DictionaryRef record = game::makeRecord(*sample, c.slot, now, c.maker, rng);

    // An extra or missing draw would shift the draws that follow it.
    EXPECT_EQ(rng.drawn(), c.draws.size());
    for (const Fields* fields : {&c.expected, &commonStamps})
      for (const auto& [key, value] : *fields)
        EXPECT_EQ(record->stringForKey(key), value) << key;
    EXPECT_EQ(sample->toXml(), sampleXml) << "the template must not change";
    EXPECT_FALSE(record->hasKey(keys::kMesHeal)) << "healing is completed by the roster";
  }
}

TEST(RecordMaker, LogsTheTimeOnlyWhenTheCreateSceneMakesTheRecord) {
  const std::tm now = localTime(2025, 1, 5, 8, 7);
  auto sample = sampleRecord();
  {
    // Slot 0 needs four draws here, an hour and a range for both bath and food, and only two
    // ranges in the room below.
    ScriptedRng rng({0, 0, 0, 0});
    LogCapture log;
    game::makeRecord(*sample, 0, now, RecordMaker::CreateScene, rng);
    // The logged month is 1 for January, counted like the stored one, not the calendar field's 0.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"No existe creamos un nuevo Pochino",
                                                   "year->2025", "month->1", "date->5", "hour->8",
                                                   "minutes->7", "seconds->0"}));
  }
  {
    ScriptedRng rng({0, 0});
    LogCapture log;
    game::makeRecord(*sample, 0, now, RecordMaker::Room, rng);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"No existe creamos un nuevo Pochino"}));
  }
}

}  // namespace
