// test_needs_clock.cpp: the needs clock over real calendar boundaries, runaways and care awards.
#include "game/rules/needs_clock.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>

#include "unit/game/rules/save_rules_support.hpp"

namespace {

using namespace save_rules_test;
using game::Need;
namespace keys = game::keys;

// Checks how a pet loses happy points while its needs go unmet, when it runs away, and what a
// finished care pays. A typical test builds a record and a roster, passes a chosen moment to the
// game's functions, then reads back the record, the log lines and the calls kept by the recording
// sink. A roster visit calls updateVobiInfo first, which completes or remakes record fields, and
// then reloadDataPlist, which charges points, removes runaways and reads the pending capsule. The
// record and the roster entry are shared, so a test can hold a pet and see what a call changed in
// it. Random draws come from a script, so hours, ranges and coins can be worked out by hand.
struct Moment {
  int year, month, day, hour, minute;
};

// The stamp has month, day and hour but no year, so the year has to be derived from now. The
// counted fields hold whole days already charged, not points. The loss is 50 for each newly
// counted day: going from 0 to 3 costs 150, while staying at 3 costs nothing.
struct StampCase {
  const char* what;
  int stampMonth, stampDay, stampHour, range;
  Moment now;
  int countedBefore;
  bool wants;
  int countedAfter;
  int loss;
};

// Evaluates one pet whose meal was stamped as the case says while bath and healing are fresh.
void checkFoodStamp(const StampCase& c) {
  SCOPED_TRACE(c.what);
  const std::tm now = localTime(c.now.year, c.now.month, c.now.day, c.now.hour, c.now.minute);
  // Only the meal is overdue, so any lost points must come from it. The start of 1000 is
  // arbitrary: the checks look at the difference, and the largest loss here, 8350, takes the total
  // below zero without being clamped.
  auto pet = caredPet(now, {{keys::kMesFood, std::to_string(c.stampMonth)},
                            {keys::kDiaFood, std::to_string(c.stampDay)},
                            {keys::kHoraFood, std::to_string(c.stampHour)},
                            {keys::kRangoFood, std::to_string(c.range)},
                            {keys::kCountQuitFoodPoints, std::to_string(c.countedBefore)},
                            {keys::kHappyPoints, "1000"}});
  auto roster = rosterWith({{0, pet}});
  RecordingSink sink;
  LogCapture log;

  // Called directly, without updateVobiInfo before it, so the stamp is judged exactly as the case
  // gives it.
  std::optional<int> points = game::UpdateHappyPoints(roster, 0, now, sink);

  // Stops here on an empty result, since the next line dereferences the optional.
  ASSERT_TRUE(points.has_value());
  // The returned total and the one stored in the record must agree, because callers may use
  // either.
  EXPECT_EQ(*points, 1000 - c.loss);
  EXPECT_EQ(pet->intForKey(keys::kHappyPoints), 1000 - c.loss);
  EXPECT_EQ(pet->intForKey(keys::kIsWantsFood), c.wants ? 1 : 0);
  EXPECT_EQ(pet->intForKey(keys::kCountQuitFoodPoints), c.countedAfter);
  // These stay 0 because both stamps are fresh; a 1 would mean one need's stamp leaked into
  // another.
  EXPECT_EQ(pet->intForKey(keys::kIsWantsBathroom), 0);
  EXPECT_EQ(pet->intForKey(keys::kIsWantsHeal), 0);
}

TEST(NeedsClock, ReadsStampsAcrossCalendarBoundaries) {
  TimeZone tz(kUtc);
  // The wish starts strictly after the range: 8:00 to 14:00 is exactly 6 hours and not enough, one
  // minute more is. Points follow whole 24-hour days instead: 7 June 8:00 to 10 June 10:00 is 74
  // hours, so 3 days and 150 points. A yearless stamp goes to last year when it would lie over
  // half a year ahead. Read on 15 January, 1 August is 198 days ahead and becomes 167 days ago,
  // while 1 July is 167 days ahead and stays in the future, costing nothing.
  const StampCase cases[] = {
      {"exactly the range: not yet wanted", 6, 10, 8, 6, {2024, 6, 10, 14, 0}, 0, false, 0, 0},
      {"one minute past the range: wanted", 6, 10, 8, 6, {2024, 6, 10, 14, 1}, 0, true, 0, 0},
      {"three days and two hours: 150 points", 6, 7, 8, 12, {2024, 6, 10, 10, 0}, 0, true, 3, 150},
      {"31 January to 1 February", 1, 31, 10, 12, {2025, 2, 1, 10, 0}, 0, true, 1, 50},
      {"28 February to 1 March in a leap year",
       2,
       28,
       10,
       12,
       {2024, 3, 1, 10, 0},
       0,
       true,
       2,
       100},
      {"28 February to 1 March in a common year",
       2,
       28,
       10,
       12,
       {2025, 3, 1, 10, 0},
       0,
       true,
       1,
       50},
      {"31 December to 1 January", 12, 31, 10, 12, {2025, 1, 1, 11, 0}, 0, true, 1, 50},
      {"a December stamp read in January is last year's",
       12,
       20,
       9,
       12,
       {2025, 1, 2, 9, 0},
       0,
       true,
       13,
       650},
      {"a stamp seven months ahead is last year's",
       8,
       1,
       9,
       12,
       {2025, 1, 15, 9, 0},
       0,
       true,
       167,
       8350},
      {"a stamp under half a year ahead stays in the future",
       7,
       1,
       9,
       12,
       {2025, 1, 15, 9, 0},
       0,
       false,
       0,
       0},
      {"an hour drawn later today is not due yet",
       6,
       10,
       20,
       6,
       {2024, 6, 10, 9, 0},
       0,
       false,
       0,
       0},
      {"a clock set back by a day sees a future stamp",
       6,
       11,
       9,
       6,
       {2024, 6, 10, 9, 0},
       0,
       false,
       0,
       0},
      {"days already charged are not charged again",
       6,
       7,
       8,
       12,
       {2024, 6, 10, 10, 0},
       3,
       true,
       3,
       0},
      {"a clock set back below the charged days gives nothing back",
       6,
       9,
       9,
       12,
       {2024, 6, 10, 10, 0},
       3,
       true,
       3,
       0},
  };
  for (const auto& c : cases)
    checkFoodStamp(c);
}

std::string secondsOf(const std::tm& t) {
  // mktime normalizes the struct it is given, so it works on a copy and the caller's moment stays
  // as it was. It reads the fields in the current time zone, so the zone must be set before this
  // is called.
  std::tm copy = t;
  return std::to_string(static_cast<long long>(std::mktime(&copy)));
}

// Beside the yearless stamps each record keeps the full time of the last care and of the last
// visit: the full time gives a stamp its year, and a clock set back before the last visit makes
// no time pass. A record without them is read as before and gets them.
TEST(NeedsClock, FullTimesGiveStampsTheirYearAndAClockSetBackMakesNoTimePass) {
  TimeZone tz(kUtc);
  // The food fields vary per case, so a record can hold the bare stamp alone or add the full time
  // of the last care and of the last visit.
  struct Case {
    const char* what;
    Fields food;  // the meal's stamp and any full times
    Moment now;
    int loss;
  };
  const std::tm june10 = localTime(2024, 6, 10, 8);
  const std::tm december20 = localTime(2023, 12, 20, 9);
  // Each case separates two readings. 20 December read on 15 July 2024 would be 158 days ahead and
  // cost nothing by the stamp alone; the full time makes it 208 days ago. With the clock in July
  // 2023, the 10 June stamp would be 21 days old, but measuring at the last visit leaves 2 hours.
  // In the last case the full time of 1 May disagrees with the stamp of 9 June; the stamp wins,
  // giving 26 hours and one day instead of 40.
  const Case cases[] = {
      {"no full times: the stamp in the current year",
       {{keys::kMesFood, "6"}, {keys::kDiaFood, "7"}, {keys::kHoraFood, "8"}},
       {2024, 6, 10, 10, 0},
       150},
      {"a full time from last December, read in July: 208 days",
       {{keys::kMesFood, "12"},
        {keys::kDiaFood, "20"},
        {keys::kHoraFood, "9"},
        {keys::kLastCareFood, secondsOf(december20)}},
       {2024, 7, 15, 9, 0},
       208 * 50},
      {"the clock set back eleven months: measured at the last visit",
       {{keys::kMesFood, "6"},
        {keys::kDiaFood, "10"},
        {keys::kHoraFood, "8"},
        {keys::kLastCareFood, secondsOf(june10)},
        {keys::kLastVisit, secondsOf(localTime(2024, 6, 10, 10))}},
       {2023, 7, 1, 10, 0},
       0},
      {"a full time an older version left behind: the stamp counts",
       {{keys::kMesFood, "6"},
        {keys::kDiaFood, "9"},
        {keys::kHoraFood, "8"},
        {keys::kLastCareFood, secondsOf(localTime(2024, 5, 1, 8))}},
       {2024, 6, 10, 10, 0},
       50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::tm now = localTime(c.now.year, c.now.month, c.now.day, c.now.hour, c.now.minute);
    Fields fields = c.food;
    // The case's fields come first and these two are added to all of them: a range of 12 hours and
    // a total that stays positive after the largest loss, 10400.
    fields.emplace_back(keys::kHappyPoints, "100000");
    fields.emplace_back(keys::kRangoFood, "12");
    auto pet = caredPet(now, fields);
    auto roster = rosterWith({{0, pet}});
    RecordingSink sink;
    LogCapture log;
    // Comparing the optional itself with a number also fails when no points come back.
    EXPECT_EQ(game::UpdateHappyPoints(roster, 0, now, sink), 100000 - c.loss);
    // Every record leaves the visit with both kinds of full time.
    for (game::Need need : game::kNeeds)
      EXPECT_FALSE(pet->stringForKey(game::needKeys(need).lastCare).empty());
    // With the clock set back, the stored last visit of June 2024 has to survive a visit dated
    // July 2023. Overwriting it would let the next visit at the right time count the skipped
    // months.
    std::string lastVisit = secondsOf(now);  // never earlier than the visit before
    for (const auto& [key, value] : c.food)
      if (key == keys::kLastVisit) lastVisit = value;
    EXPECT_EQ(pet->stringForKey(keys::kLastVisit), lastVisit);
    // A loss of 150 singles out the first case, which had no full times.
    if (c.loss == 150) {  // the reading of an older file, kept for the visits to come
      EXPECT_EQ(pet->stringForKey(keys::kLastCareFood), secondsOf(localTime(2024, 6, 7, 8)));
    }
  }
}

// A care given while the clock is set back, then visits at that clock and at the right one: no
// pet loses points for the days the clock skipped.
TEST(NeedsClock, CareGivenWhileTheClockIsSetBackIsNeverOlderThanTheLastVisit) {
  TimeZone tz(kUtc);
  const std::tm visited = localTime(2024, 6, 10, 10);
  auto pet = caredPet(localTime(2024, 6, 10, 8), {{keys::kHappyPoints, "0"}});
  auto roster = rosterWith({{0, pet}});
  RecordingSink sink;
  LogCapture log;
  // This visit has to come first: it stores 10 June 2024 10:00 as the last visit, the time that
  // the later care is held against.
  EXPECT_EQ(game::UpdateHappyPoints(roster, 0, visited, sink), 0);
  ScriptedRng rng({0});
  // The food is not wanted, so the care pays the smaller award of 50 points. Its clock says 20
  // June 2023, which is 356 days before the stored visit.
  game::finishCareActivity(roster, 0, pet, Need::Food, localTime(2023, 6, 20, 10), 0, rng, sink);
  // Time is measured at the last visit, not at the earlier clock. Had the care kept its own date,
  // those 356 days would be charged here; the full 50 points show that none were.
  EXPECT_EQ(game::UpdateHappyPoints(roster, 0, localTime(2023, 6, 21, 10), sink), 50);
  EXPECT_EQ(pet->intForKey(keys::kIsWantsFood), 0);
}

TEST(NeedsClock, LetsEachStampsOwnDateDecideDaylightSaving) {
  TimeZone tz(kMadrid);
  // Clocks in Madrid go back on 27 October 2024 and forward on 30 March 2025, so wall-clock
  // differences are an hour off. From 1:00 to 6:30 looks like 5.5 hours but is 6.5, past the range
  // of 6. From 10:00 to 9:30 the next day looks like 23.5 but is 24.5, a whole day. In March 1:00
  // to 8:30 looks like 7.5 but is 6.5, within the range of 7. Applying the daylight saving of now
  // to the stamp would give the wrong answer in all three.
  const StampCase cases[] = {
      {"summer stamp read in winter: 6.5 real hours pass a range of 6",
       10,
       27,
       1,
       6,
       {2024, 10, 27, 6, 30},
       0,
       true,
       0,
       0},
      {"summer stamp read in winter: 24.5 real hours make a whole day",
       10,
       26,
       10,
       12,
       {2024, 10, 27, 9, 30},
       0,
       true,
       1,
       50},
      {"winter stamp read in summer: 6.5 real hours stay within a range of 7",
       3,
       30,
       1,
       7,
       {2025, 3, 30, 8, 30},
       0,
       false,
       0,
       0},
  };
  for (const auto& c : cases)
    checkFoodStamp(c);
}

TEST(NeedsClock, ChargesEachWholeDayOnceOverRepeatedRosterVisits) {
  TimeZone tz(kUtc);
  const std::tm later = localTime(2024, 1, 14, 12);
  // Bath and healing are stamped at a moment after all three visits, so they lie in the future and
  // only the meal costs points.
  auto pet = caredPet(later, {{keys::kMesFood, "1"},
                              {keys::kDiaFood, "10"},
                              {keys::kHoraFood, "8"},
                              {keys::kHappyPoints, "0"}});
  auto roster = rosterWith({{0, pet}});
  RecordingSink sink;
  // The script is empty because a complete record needs no draws.
  ScriptedRng rng;
  LogCapture log;

  struct Visit {
    Moment at;
    int points;
    int counted;
  };
  // From 10 January 8:00 the visits come after 74, 84 and 98 hours, which are 3, 3 and 4 whole
  // days. The second visit adds no day and takes nothing; the third charges the one new day.
  const Visit visits[] = {
      {{2024, 1, 13, 10, 0}, -150, 3},
      {{2024, 1, 13, 20, 0}, -150, 3},
      {{2024, 1, 14, 10, 0}, -200, 4},
  };
  for (const auto& v : visits) {
    const std::tm now = localTime(v.at.year, v.at.month, v.at.day, v.at.hour);
    game::updateVobiInfo(roster, now, rng, sink);
    game::RosterVisit visit = game::reloadDataPlist(roster, now, sink);
    EXPECT_EQ(visit.happyPointsVobi, v.points);
    EXPECT_EQ(pet->intForKey(keys::kHappyPoints), v.points);
    EXPECT_EQ(pet->intForKey(keys::kCountQuitFoodPoints), v.counted);
    EXPECT_EQ(pet->intForKey(keys::kIsWantsFood), 1);
  }
}

TEST(NeedsClock, LogsEveryStepOfARosterVisitVerbatim) {
  TimeZone tz(kUtc);
  const std::tm now = localTime(2024, 6, 10, 10, 30);
  // The record has no creation date and no healing stamp, so updateVobiInfo has to add both, and
  // the happy points start from 0.
  auto pet = recordWith({{keys::kName, "Ana"},
                         {keys::kDiaBathroom, "8"},
                         {keys::kMesBathroom, "6"},
                         {keys::kHoraBathroom, "9"},
                         {keys::kRangoBathroom, "6"},
                         {keys::kDiaFood, "10"},
                         {keys::kMesFood, "6"},
                         {keys::kHoraFood, "8"},
                         {keys::kRangoFood, "8"}});
  auto roster = rosterWith({{0, pet}});
  RecordingSink sink;
  ScriptedRng rng({3, 2});  // healing: hour 5 + 3, range 6 + 2
  LogCapture log;

  game::updateVobiInfo(roster, now, rng, sink);
  game::RosterVisit visit = game::reloadDataPlist(roster, now, sink);

  // The whole list is compared, so the order counts as much as the text: bath, then food, then
  // healing. The bath was stamped on 8 June at 9:00, which is 49.5 hours before now. That passes
  // its range of 6 and makes 2 days, so 100 points go. Food and healing are both 2.5 hours old,
  // within their ranges of 8, and log no wish and no loss.
  const std::vector<std::string> expected = {
      "\n******************\nupdateVobiInfo DicAllVobi count:1 \n******************",
      "Agregamos fecha de creación Vobi:0",
      "Agregamos fecha de heal Vobi:0",
      "Written",
      "\n******************\nreloadDataPlist DicAllVobi count:1 \n******************",
      "UpdateHappyPoints",
      "Hour Last Activity->9",
      "Day Last Activity->8",
      "Month Last Activity->6",
      "Range Hour Last Activity->6",
      "Horas:49.500000 Minutos:2970.000000 Segundos:178200.000000",
      "Bathroom daysDiffTime:2",
      "Ya ocupa bañarse",
      "Este dia no se ha chequeado Bathroom",
      "Se quitaron 100 puntos en Bathroom",
      "Hour Last Activity->8",
      "Day Last Activity->10",
      "Month Last Activity->6",
      "Range Hour Last Activity->8",
      "Horas:2.500000 Minutos:150.000000 Segundos:9000.000000",
      "Food daysDiffTime:0",
      "Este dia no se ha chequeado Food",
      "Hour Last Activity->8",
      "Day Last Activity->10",
      "Month Last Activity->6",
      "Range Hour Last Activity->8",
      "Horas:2.500000 Minutos:150.000000 Segundos:9000.000000",
      "Heal daysDiffTime:0",
      "Este dia no se ha chequeado Heal",
      "Written",
      "happyPoints Vobi:-100",
      "Cantidad Huidos:0",
      "Written",
  };
  EXPECT_EQ(log.lines, expected);
  EXPECT_EQ(visit.runawayCount, 0);
  // No capsule was stored in the preferences, and -1 stands for none.
  EXPECT_EQ(visit.newCapsule, -1);
  // The capsule is looked up after the roster is written, and nothing is stored when there is
  // none.
  EXPECT_EQ(sink.journal.back(), "get NewCapsule");
}

TEST(NeedsClock, TakesHealingPointsWithoutALossLine) {
  TimeZone tz(kUtc);
  const std::tm now = localTime(2024, 6, 10, 10);
  // Healing is two whole days old, so 100 points go at the same 50 a day as the other needs.
  auto pet = caredPet(now, {{keys::kDiaHeal, "8"}, {keys::kHappyPoints, "0"}});
  auto roster = rosterWith({{0, pet}});
  RecordingSink sink;
  LogCapture log;

  EXPECT_EQ(game::UpdateHappyPoints(roster, 0, now, sink), -100);
  EXPECT_EQ(log.count("Necesita ser curado"), 1);
  // The points were taken, as the total above shows, yet the loss line that bath and food print
  // must not appear for healing.
  for (const auto& line : log.lines)
    EXPECT_EQ(line.find("Se quitaron"), std::string::npos);
}

TEST(NeedsClock, CompletesMissingRecordFieldsWithTheDrawnHoursAndRanges) {
  TimeZone tz(kUtc);
  const std::tm now = localTime(2024, 12, 5, 9);
  // Slot 2 lies above the count of two records; it is completed all the same.
  auto bare = recordWith({{keys::kName, "Leo"}, {keys::kHappyPoints, "70"}});
  // The pet in slot 0 is complete and uses no draws, so all six belong to slot 2.
  auto roster = rosterWith({{0, caredPet(now)}, {2, bare}});
  RecordingSink sink;
  // Bath hour and range, food hour and range, healing hour and range.
  ScriptedRng rng({0, 6, 17, 4, 20, 13});
  LogCapture log;

  game::updateVobiInfo(roster, now, rng, sink);

  EXPECT_EQ(rng.drawn(), 6u);
  // One write covers the roster, however many fields were filled in.
  EXPECT_EQ(sink.writes(), 1);
  EXPECT_EQ(bare->intForKey(keys::kDayCreation), 5);
  EXPECT_EQ(bare->intForKey(keys::kMonthCreation), 12);
  EXPECT_EQ(bare->intForKey(keys::kYearCreation), 2024);
  EXPECT_EQ(bare->intForKey(keys::kHourCreation), 9);
  // The record had 70 points. Adding a missing creation date starts the pet afresh, so they go
  // back to 0.
  EXPECT_EQ(bare->intForKey(keys::kHappyPoints), 0);
  EXPECT_EQ(bare->stringForKey(keys::kNivel), "0");
  struct Expected {
    Need need;
    int hour, range;
  };
  for (const Expected& e :
       {Expected{Need::Bath, 5, 12}, Expected{Need::Food, 22, 12}, Expected{Need::Heal, 7, 12}}) {
    const game::NeedKeys& k = game::needKeys(e.need);
    SCOPED_TRACE(k.logName);
    EXPECT_EQ(bare->intForKey(k.mes), 12);
    EXPECT_EQ(bare->intForKey(k.dia), 5);
    EXPECT_EQ(bare->intForKey(k.hora), e.hour);
    EXPECT_EQ(bare->intForKey(k.rango), e.range);
    EXPECT_EQ(bare->stringForKey(k.dayCheck), "0");
  }
  EXPECT_EQ(log.count("Agregamos fecha de creación Vobi:2"), 1);
  EXPECT_EQ(log.count("Agregamos fecha de creación Vobi:0"), 0);
}

TEST(NeedsClock, RemakesStampsThatLieOutsideTheCalendar) {
  TimeZone tz(kUtc);
  const std::tm now = localTime(2024, 6, 10, 9);
  // Each entry breaks one part of the bath stamp just outside its limits or below zero: months run
  // from 1 to 12, days up to 31 and hours up to 23.
  const Fields badStamps[] = {
      {{keys::kMesBathroom, "13"}}, {{keys::kMesBathroom, "0"}},   {{keys::kDiaBathroom, "32"}},
      {{keys::kDiaBathroom, "-3"}}, {{keys::kHoraBathroom, "24"}},
  };
  for (const auto& bad : badStamps) {
    SCOPED_TRACE(bad[0].first + "=" + bad[0].second);
    auto pet = caredPet(localTime(2024, 6, 1, 9), bad);
    auto roster = rosterWith({{0, pet}});
    RecordingSink sink;
    // The hour becomes 5 + 2 and the range 6 + 1. The range is redrawn with the stamp even though
    // it was valid.
    ScriptedRng rng({2, 1});
    LogCapture log;

    game::updateVobiInfo(roster, now, rng, sink);

    // The whole stamp moves to today, not just the bad part: the day goes from 1 to 10 even where
    // only the month was wrong.
    EXPECT_EQ(pet->intForKey(keys::kMesBathroom), 6);
    EXPECT_EQ(pet->intForKey(keys::kDiaBathroom), 10);
    EXPECT_EQ(pet->intForKey(keys::kHoraBathroom), 7);
    EXPECT_EQ(pet->intForKey(keys::kRangoBathroom), 7);
    EXPECT_EQ(pet->intForKey(keys::kDiaFood), 1);  // a valid stamp stays
    EXPECT_EQ(log.count("Fecha fuera de rango en bathroom Vobi:0"), 1);
    EXPECT_EQ(log.count("Agregamos fecha de bathroom Vobi:0"), 1);
  }
}

// Runs a whole roster visit at a fixed moment.
game::RosterVisit visitRoster(const engine::DictionaryRef& roster, RecordingSink& sink) {
  const std::tm now = localTime(2024, 6, 10, 10);
  ScriptedRng rng;
  // Completing the records comes before evaluating them, as reloadDataPlist reads the stamps this
  // call fills in.
  game::updateVobiInfo(roster, now, rng, sink);
  return game::reloadDataPlist(roster, now, sink);
}

// A content pet with the given points, named after itself.
engine::DictionaryRef petWithPoints(const std::string& name, int points) {
  // Cared for one hour before the moment used by visitRoster, so the visit takes no points and the
  // pet is judged on exactly the number given.
  return caredPet(localTime(2024, 6, 10, 9),
                  {{keys::kName, name}, {keys::kHappyPoints, std::to_string(points)}});
}

TEST(NeedsClock, RunsAPetAwayAtMinus600ButNotAtMinus599) {
  TimeZone tz(kUtc);
  struct Case {
    int pointsBefore;
    int runaways;
  };
  // The limit is inclusive: -550 less 50 is -600 and the pet leaves, while -549 less 50 is -599
  // and it stays. The test is made after the day's loss, not on the points stored before.
  for (const Case& c : {Case{-550, 1}, Case{-549, 0}}) {
    SCOPED_TRACE(c.pointsBefore);
    // A meal a day overdue takes 50 points.
    auto pet =
        caredPet(localTime(2024, 6, 10, 9), {{keys::kName, "Ana"},
                                             {keys::kDiaFood, "9"},
                                             {keys::kHappyPoints, std::to_string(c.pointsBefore)}});
    auto roster = rosterWith({{0, pet}});
    RecordingSink sink;
    LogCapture log;

    game::RosterVisit visit = visitRoster(roster, sink);

    EXPECT_EQ(visit.runawayCount, c.runaways);
    EXPECT_EQ(roster->count(), c.runaways == 1 ? 0u : 1u);
    EXPECT_EQ(log.count("Cantidad Huidos:" + std::to_string(c.runaways)), 1);
    EXPECT_EQ(sink.journal.back(), "get NewCapsule");
  }
}

TEST(NeedsClock, MovesLaterPetsDownWhenRunawaysLeaveContiguousSlots) {
  TimeZone tz(kUtc);
  // B sits exactly on the limit and D well below it, with staying pets before, between and after
  // them.
  auto roster = rosterWith({{0, petWithPoints("A", 0)},
                            {1, petWithPoints("B", -600)},
                            {2, petWithPoints("C", 10)},
                            {3, petWithPoints("D", -900)},
                            {4, petWithPoints("E", 20)}});
  RecordingSink sink;
  LogCapture log;

  game::RosterVisit visit = visitRoster(roster, sink);

  EXPECT_EQ(visit.runawayCount, 2);
  EXPECT_EQ(visit.happyPointsVobi, 0);  // slot 0 is evaluated last
  EXPECT_EQ(namesBySlot(*roster), (std::map<int, std::string>{{0, "A"}, {1, "C"}, {2, "E"}}));
  EXPECT_EQ(roster->count(), 3u);
  // The higher slot goes first. Taking out 3 brings E down from 4 to 3; taking out 1 then brings C
  // to 1 and E to 2. In the other order, D would have moved to 2 before its turn and slot 3 would
  // hold E.
  const std::vector<std::string> removal = {"Cantidad Huidos:2", "objeto a quitar:3",
                                            "Aqui ya lo quito",  "objeto a quitar:1",
                                            "Aqui ya lo quito",  "Written"};
  // Without this check, a shorter log would make the iterator below step back past the beginning.
  ASSERT_GE(log.lines.size(), removal.size());
  EXPECT_EQ(std::vector<std::string>(log.lines.end() - removal.size(), log.lines.end()), removal);
}

TEST(NeedsClock, NeverDuplicatesOrDropsAStayingPetWhenSlotsHaveGaps) {
  TimeZone tz(kUtc);
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> slotsAndPoints;
    std::map<int, std::string> expected;
  };
  // A pet does not always close the gap. In the first case pet1 moves from 1 to 0, but pet3,
  // beyond the empty slot 2, stays at 3. In the last case pet3 stays at 3 although slot 2 is
  // freed. What must hold is that each staying pet appears exactly once.
  const Case cases[] = {
      {"slots 0, 1, 3 and slot 0 runs away",
       {{0, -600}, {1, 5}, {3, 5}},
       {{0, "pet1"}, {3, "pet3"}}},
      {"slots 1, 2 and slot 2 runs away", {{1, 5}, {2, -600}}, {{1, "pet1"}}},
      {"slots 0, 2 and slot 0 runs away", {{0, -600}, {2, 5}}, {{2, "pet2"}}},
      {"slots 0, 2, 3, 5 and slots 5 and 2 run away",
       {{0, 5}, {2, -700}, {3, 5}, {5, -600}},
       {{0, "pet0"}, {3, "pet3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<int, engine::DictionaryRef>> pets;
    // Names carry the original slot, so the expected map shows which pets moved.
    for (auto [slot, points] : c.slotsAndPoints)
      pets.emplace_back(slot, petWithPoints("pet" + std::to_string(slot), points));
    auto roster = rosterWith(pets);
    RecordingSink sink;
    LogCapture log;

    visitRoster(roster, sink);

    EXPECT_EQ(namesBySlot(*roster), c.expected);
    // The entry count catches a leftover or duplicate entry that the names alone might not show.
    EXPECT_EQ(roster->count(), c.expected.size());
  }
}

TEST(NeedsClock, KeepsAPendingCapsuleAtTheEndOfTheRoster) {
  TimeZone tz(kUtc);
  struct Case {
    const char* what;
    int pets;
    int runaways;
    std::optional<int> capsule;
    int expected;
  };
  // The capsule moves down by one slot per runaway: 5 less 1 is 4. With 3 less 2 it would land on
  // 1, and -1 is given instead.
  const Case cases[] = {
      {"capsule at 5, one of five pets runs away", 5, 1, 5, 4},
      {"capsule at 3, no runaway", 3, 0, 3, 3},
      {"capsule at 3, two of three run away: it would cover a fixed capsule", 3, 2, 3, -1},
      {"no capsule", 4, 1, std::nullopt, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<int, engine::DictionaryRef>> pets;
    // The first pets are the ones that leave, so everything after them has to shift.
    for (int slot = 0; slot < c.pets; ++slot)
      pets.emplace_back(slot, petWithPoints("p", slot < c.runaways ? -600 : 0));
    auto roster = rosterWith(pets);
    RecordingSink sink;
    if (c.capsule) sink.prefs[game::prefs::kNewCapsule] = *c.capsule;
    LogCapture log;

    game::RosterVisit visit = visitRoster(roster, sink);

    EXPECT_EQ(visit.newCapsule, c.expected);
    // A stored capsule is updated to the value returned. Without one, the preference must not be
    // created, hence count, since operator[] would add the key itself.
    if (c.capsule)
      EXPECT_EQ(sink.prefs[game::prefs::kNewCapsule], c.expected);
    else
      EXPECT_EQ(sink.prefs.count(game::prefs::kNewCapsule), 0u);
  }
}

TEST(NeedsClock, SaturatesHappyPointsInsteadOfOverflowing) {
  TimeZone tz(kUtc);
  const std::tm now = localTime(2024, 6, 10, 10);
  // Nine days overdue cost 450 points, but only 10 remain above INT_MIN. The day counter is just
  // as extreme: 9 minus INT_MIN does not fit in an int, so a plain subtraction would overflow
  // before the points were touched.
  auto pet = caredPet(now, {{keys::kHappyPoints, std::to_string(INT_MIN + 10)},
                            {keys::kDiaFood, "1"},
                            {keys::kCountQuitFoodPoints, std::to_string(INT_MIN)}});
  auto roster = rosterWith({{0, pet}});
  RecordingSink sink;
  LogCapture log;

  EXPECT_EQ(game::UpdateHappyPoints(roster, 0, now, sink), INT_MIN);
  EXPECT_EQ(pet->intForKey(keys::kCountQuitFoodPoints), 9);
}

// Draws lists exactly the random numbers the award should use, and is empty when the amount is
// fixed.
struct AwardCase {
  const char* what;
  Need need;
  const char* wish;  // nullptr: the record lacks the wish key
  int pointsBefore;
  std::vector<long> draws;
  int points;
  int coinsEarned;
};

TEST(NeedsClock, AwardsFinishedCareAndStampsTheVisit) {
  // Negative points are dropped before the award is added: -300 becomes 200 and -5 becomes 50,
  // while 120 grows to 170. A draw of 4 gives the meal 100 + 40 coins. Healing pays on a different
  // scale: its draw of 11 gives 110, where the meal's rule would give 150.
  const AwardCase cases[] = {
      {"a wanted bath drops the debt and pays 200", Need::Bath, "1", -300, {}, 200, 200},
      {"an unwanted meal pays 50 and 100 + 10 x (r mod 6)", Need::Food, "0", 120, {4}, 170, 140},
      {"healing without the wish key pays the smaller award",
       Need::Heal,
       nullptr,
       -5,
       {11},
       50,
       110},
  };
  const std::tm visit = localTime(2025, 1, 2, 17, 45);  // month 0 in the calendar fields
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const game::NeedKeys& k = game::needKeys(c.need);
    auto record = recordWith({{keys::kName, "Ana"}, {k.countQuit, "4"}, {k.dayCheck, "9"}});
    if (c.wish) record->setString(k.isWants, c.wish);
    auto roster = engine::Dictionary::create();  // a new pet: not yet in the roster
    RecordingSink sink;
    sink.prefs[game::prefs::kVobiMonedas] = 1000;
    ScriptedRng rng(c.draws);
    LogCapture log;

    // The points before the care come in as an argument; the record holds none of its own here.
    game::CareReward reward =
        game::finishCareActivity(roster, 3, record, c.need, visit, c.pointsBefore, rng, sink);

    // A wanted care must not draw, or later draws in the game would shift.
    EXPECT_EQ(rng.drawn(), c.draws.size());
    EXPECT_EQ(reward.happyPointsVobi, c.points);
    EXPECT_EQ(reward.vobiMonedas, 1000 + c.coinsEarned);
    // The care also puts a new pet into the roster, under the key for slot 3.
    EXPECT_EQ(roster->dictionaryForKey("Vobi3"), record);
    EXPECT_EQ(record->stringForKey(k.isWants), "0");
    EXPECT_EQ(record->intForKey(keys::kHappyPoints), c.points);
    // Clearing the charged days lets the count start again from the new stamp; a leftover 4 would
    // hide the first four days of the next neglect.
    EXPECT_EQ(record->stringForKey(k.countQuit), "0");
    EXPECT_EQ(record->intForKey(k.dayCheck), 2);
    EXPECT_EQ(record->intForKey(keys::kLastActivity), k.lastActivity);
    EXPECT_EQ(record->intForKey(k.mes), 1);
    EXPECT_EQ(record->intForKey(k.dia), 2);
    EXPECT_EQ(record->intForKey(k.hora), 17);
    // The roster is written before the new coin balance is stored.
    const std::vector<std::string> calls = {
        "get vobiMonedas", "writeRoster",
        "set vobiMonedas=" + std::to_string(1000 + c.coinsEarned)};
    EXPECT_EQ(sink.journal, calls);
    // The full time of the care, which the stamp alone cannot give.
    EXPECT_EQ(record->stringForKey(k.lastCare), secondsOf(visit));
  }
}

TEST(NeedsClock, GivesOnlyCoinsForTheDemonstrationPet) {
  struct Case {
    Need need;
    long draw;
    int coins;
  };
  // The balance starts out missing and counts as 0, so the returned total equals the award.
  for (const Case& c :
       {Case{Need::Bath, 5, 150}, Case{Need::Food, 0, 100}, Case{Need::Heal, 9, 90}}) {
    RecordingSink sink;
    ScriptedRng rng({c.draw});
    EXPECT_EQ(game::finishDemoCareActivity(c.need, rng, sink), c.coins);
    // No roster write appears between the two calls, because this pet has no record to save.
    EXPECT_EQ(sink.journal, (std::vector<std::string>{
                                "get vobiMonedas", "set vobiMonedas=" + std::to_string(c.coins)}));
  }
}

TEST(NeedsClock, SaturatesTheCoinBalance) {
  RecordingSink sink;
  // One below the limit, so any award would overflow a plain addition.
  sink.prefs[game::prefs::kVobiMonedas] = INT_MAX - 1;
  ScriptedRng rng({0});
  EXPECT_EQ(game::finishDemoCareActivity(Need::Bath, rng, sink), INT_MAX);
}

}  // namespace
