// needs_clock.cpp: the needs-and-happiness clock over the roster, and the award for finished care.
#include "game/rules/needs_clock.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <exception>
#include <vector>

#include "engine/base/log.hpp"

namespace game {
namespace {

constexpr int kFixedCapsulePlaces = 3;
constexpr double kHalfYearSeconds = 183.0 * 24 * 60 * 60;

int clampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The local time of the visit: its timestamp and its calendar fields (month 1-12).
struct Today {
  std::time_t time;
  int year;
  int month;
  int day;
  int hour;
};

Today readToday(const std::tm& now) {
  std::tm normal = now;
  std::time_t time = std::mktime(&normal);
  return {time, normal.tm_year + 1900, normal.tm_mon + 1, normal.tm_mday, normal.tm_hour};
}

Today todayAt(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return readToday(local);
}

// A full time stored under `key` (seconds since 1970), or nothing when absent or not a number.
std::optional<std::time_t> storedTime(const engine::Dictionary& record, const char* key) {
  const std::string text = record.stringForKey(key);
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<std::time_t>(value);
}

void storeTime(engine::Dictionary& record, const char* key, std::time_t time) {
  record.setString(key, std::to_string(static_cast<long long>(time)));
}

std::time_t stampTime(int year, int month, int day, int hour) {
  std::tm stamp{};
  stamp.tm_year = year - 1900;
  stamp.tm_mon = month - 1;
  stamp.tm_mday = day;
  stamp.tm_hour = hour;
  // The stamp's own date decides daylight saving, not the visit's: a summer stamp read in winter
  // must not move by an hour.
  stamp.tm_isdst = -1;
  return std::mktime(&stamp);
}

// When the last care was given. The stamp has no year: it is taken in the current year, unless
// that puts it more than half a year ahead (a December stamp read in January), then in the year
// before. Stamps a little in the future (an hour drawn later today, a clock set back) stay in the
// future and cost nothing.
std::time_t lastCareTime(const Today& today, int month, int day, int hour) {
  std::time_t stamp = stampTime(today.year, month, day, hour);
  if (stamp != static_cast<std::time_t>(-1) && std::difftime(stamp, today.time) > kHalfYearSeconds)
    stamp = stampTime(today.year - 1, month, day, hour);
  if (stamp == static_cast<std::time_t>(-1)) return today.time;
  return stamp;
}

// The full time of a need's last care, when the record holds one that agrees with the need's
// stamp. A stamp that an older version of the game rewrote leaves a full time that no longer
// agrees; the stamp then counts.
std::optional<std::time_t> agreeingCareTime(const engine::Dictionary& record, const NeedKeys& k,
                                            int month, int day, int hour) {
  std::optional<std::time_t> full = storedTime(record, k.lastCare);
  if (!full) return std::nullopt;
  std::tm local{};
  if (!localtime_r(&*full, &local)) return std::nullopt;
  if (local.tm_mon + 1 != month || local.tm_mday != day || local.tm_hour != hour)
    return std::nullopt;
  return full;
}

bool stampInRange(int day, int month, int hour) {
  return day >= 1 && day <= 31 && month >= 1 && month <= 12 && hour >= 0 && hour <= 23;
}

const char* wantLine(Need need) {
  switch (need) {
    case Need::Bath:
      return "Ya ocupa bañarse";
    case Need::Food:
      return "Ya ocupa comer";
    case Need::Heal:
      return "Necesita ser curado";
  }
  return "";
}

int careCoinBase(Need need) {
  return need == Need::Heal ? 60 : 100;
}

int drawCareCoins(Need need, Rng& rng) {
  return careCoinBase(need) + 10 * rng.below(6);
}

void completeCreationDate(engine::Dictionary& record, const Today& today) {
  record.setInt(keys::kDayCreation, today.day);
  record.setInt(keys::kMonthCreation, today.month);
  record.setInt(keys::kYearCreation, today.year);
  record.setInt(keys::kHourCreation, today.hour);
  for (const char* key :
       {keys::kLastActivity, keys::kHappyPoints, keys::kDayCheckBathroom, keys::kDayCheckFood,
        keys::kDayCheckHeal, keys::kCountQuitBathroomPoints, keys::kCountQuitFoodPoints,
        keys::kCountQuitHealPoints, keys::kIsWantsBathroom, keys::kIsWantsFood, keys::kIsWantsHeal,
        keys::kNivel})
    record.setInt(key, 0);
}

void completeNeedStamp(engine::Dictionary& record, Need need, int slot, const Today& today,
                       Rng& rng) {
  const NeedKeys& k = needKeys(need);
  int day = record.intForKey(k.dia);
  if (day != 0 && !stampInRange(day, record.intForKey(k.mes), record.intForKey(k.hora))) {
    // A normalising conversion would carry such a stamp into another month or year; the stamp
    // is made again as for a record that never had one.
    engine::log("Fecha fuera de rango en %s Vobi:%d", k.dateName, slot);
    day = 0;
  }
  if (day != 0) return;
  engine::log("Agregamos fecha de %s Vobi:%d", k.dateName, slot);
  int hour = drawCareHour(rng);
  int range = drawCareRange(need, rng);
  record.setInt(k.mes, today.month);
  record.setInt(k.dia, today.day);
  record.setInt(k.hora, hour);
  record.setInt(k.rango, range);
  storeTime(record, k.lastCare, careStampTime(today.year, today.month, today.day, hour));
}

// Removes the runaway of `slot` and moves each later record below the count down by one. Each
// moved record leaves its old key, so no pet is ever stored twice, and nothing is removed that
// neither ran away nor moved. Only the records present are visited: a roster with many keys of
// no pet must not cost a search for every number up to its count.
void removeRunaway(engine::Dictionary& roster, int slot) {
  engine::log("objeto a quitar:%d", slot);
  const long long count = static_cast<long long>(roster.count());
  const std::string key = slotKey(slot);
  if (roster.dictionaryForKey(key)) {
    roster.removeObjectForKey(key);
    engine::log("Aqui ya lo quito");
  }
  for (int k : presentSlots(roster)) {
    if (k <= slot || k >= count) continue;
    const std::string from = slotKey(k);
    roster.setObject(slotKey(k - 1), roster.dictionaryForKey(from));
    roster.removeObjectForKey(from);
  }
}

}  // namespace

std::time_t careStampTime(int year, int month, int day, int hour) {
  return stampTime(year, month, day, hour);
}

void stampCareTime(engine::Dictionary& record, Need need, const std::tm& day, int hour) {
  const Today today = readToday(day);
  storeTime(record, needKeys(need).lastCare,
            careStampTime(today.year, today.month, today.day, hour));
}

int drawCareHour(Rng& rng) {
  return 5 + rng.below(18);
}

int drawCareRange(Need need, Rng& rng) {
  return need == Need::Food ? 8 + rng.below(5) : 6 + rng.below(7);
}

void updateVobiInfo(const engine::DictionaryRef& roster, const std::tm& now, Rng& rng,
                    SaveSink& sink) {
  engine::log("\n******************\nupdateVobiInfo DicAllVobi count:%d \n******************",
              static_cast<int>(roster->count()));
  const Today today = readToday(now);
  for (int slot : presentSlots(*roster)) {
    const std::string key = slotKey(slot);
    engine::DictionaryRef record = roster->dictionaryForKey(key);
    if (record->intForKey(keys::kDayCreation) == 0) {
      engine::log("Agregamos fecha de creación Vobi:%d", slot);
      completeCreationDate(*record, today);
    }
    // The day checks are cleared on every visit; the counted days keep the loss at 50 a day.
    record->setInt(keys::kDayCheckBathroom, 0);
    record->setInt(keys::kDayCheckFood, 0);
    record->setInt(keys::kDayCheckHeal, 0);
    for (Need need : kNeeds)
      completeNeedStamp(*record, need, slot, today, rng);
    roster->setObject(key, record);
  }
  sink.writeRoster();
}

std::optional<int> UpdateHappyPoints(const engine::DictionaryRef& roster, int slot,
                                     const std::tm& now, SaveSink& sink) {
  engine::log("UpdateHappyPoints");
  const std::string key = slotKey(slot);
  engine::DictionaryRef record = roster->dictionaryForKey(key);
  if (!record) return std::nullopt;
  const Today today = readToday(now);
  // A clock set back before the last visit counts as no time passing: the needs are measured
  // at the last visit's time, never earlier.
  const std::optional<std::time_t> lastVisit = storedTime(*record, keys::kLastVisit);
  const Today measured = lastVisit && *lastVisit > today.time ? todayAt(*lastVisit) : today;
  int points = record->intForKey(keys::kHappyPoints);
  bool changed = false;

  for (Need need : kNeeds) {
    const NeedKeys& k = needKeys(need);
    const int day = record->intForKey(k.dia);
    const int month = record->intForKey(k.mes);
    const int hour = record->intForKey(k.hora);
    const int range = record->intForKey(k.rango);
    engine::log("Hour Last Activity->%d", hour);
    engine::log("Day Last Activity->%d", day);
    engine::log("Month Last Activity->%d", month);
    engine::log("Range Hour Last Activity->%d", range);

    // The full time of the care tells its year; without one (an older file) the stamp is read
    // in the year that puts it closest, and that reading is stored for the next visits.
    std::optional<std::time_t> care = agreeingCareTime(*record, k, month, day, hour);
    if (!care) {
      care = lastCareTime(measured, month, day, hour);
      if (stampInRange(day, month, hour)) storeTime(*record, k.lastCare, *care);
    }
    const double seconds = std::difftime(measured.time, *care);
    const double hours = seconds / 60 / 60;
    const int days = static_cast<int>(hours / 24);
    engine::log("Horas:%f Minutos:%f Segundos:%f", hours, seconds / 60, seconds);
    engine::log("%s daysDiffTime:%d", k.logName, days);

    if (hours > range) {
      record->setInt(k.isWants, 1);
      engine::log("%s", wantLine(need));
    }
    if (record->intForKey(k.dayCheck) == today.day && month == today.month) continue;
    engine::log("Este dia no se ha chequeado %s", k.logName);
    if (days <= 0) continue;
    // Days already charged are never charged again, and a clock set back gives nothing back.
    const int counted = record->intForKey(k.countQuit);
    const int loss = clampToInt(kPointsPerDay * std::max(0LL, 1LL * days - counted));
    points = clampToInt(1LL * points - loss);
    record->setInt(k.countQuit, std::max(counted, days));
    record->setInt(k.dayCheck, today.day);
    changed = true;
    if (need != Need::Heal) engine::log("Se quitaron %d puntos en %s", loss, k.logName);
  }

  storeTime(*record, keys::kLastVisit, measured.time);
  if (changed) {
    record->setInt(keys::kHappyPoints, points);
    roster->setObject(key, record);
    sink.writeRoster();
  }
  engine::log("happyPoints Vobi:%d", points);
  return points;
}

RosterVisit reloadDataPlist(const engine::DictionaryRef& roster, const std::tm& now,
                            SaveSink& sink) {
  engine::log("\n******************\nreloadDataPlist DicAllVobi count:%d \n******************",
              static_cast<int>(roster->count()));
  RosterVisit visit;
  if (roster->count() > 0) {
    // Highest slots first, so that removing one keeps the lower slot numbers of the list valid.
    std::vector<int> runaways;
    std::vector<int> slots = presentSlots(*roster);
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
      std::optional<int> points = UpdateHappyPoints(roster, *it, now, sink);
      if (!points) continue;
      visit.happyPointsVobi = points;
      if (*points <= kRunawayPoints) runaways.push_back(*it);
    }
    visit.runawayCount = static_cast<int>(runaways.size());
    engine::log("Cantidad Huidos:%d", visit.runawayCount);
    try {
      for (int slot : runaways)
        removeRunaway(*roster, slot);
    } catch (const std::exception&) {
      engine::log("generic exception");
    }
  }
  sink.writeRoster();

  // A pending capsule stays at the end of the roster. When that end falls among the fixed
  // capsule places of the first slots it would lie on one of them, so it is dropped instead.
  int capsule = sink.getIntPreference(prefs::kNewCapsule, -1);
  if (capsule != -1) {
    const int pets = petCount(*roster);
    capsule = pets < kFixedCapsulePlaces ? -1 : pets;
    sink.setIntPreference(prefs::kNewCapsule, capsule);
  }
  visit.newCapsule = capsule;
  return visit;
}

CareReward finishCareActivity(const engine::DictionaryRef& roster, int slot,
                              const engine::DictionaryRef& record, Need need, const std::tm& visit,
                              int happyPointsVobi, Rng& rng, SaveSink& sink) {
  const NeedKeys& k = needKeys(need);
  int coins = sink.getIntPreference(prefs::kVobiMonedas, 0);
  int points = std::max(happyPointsVobi, 0);
  if (record->intForKey(k.isWants) == 1) {
    points = clampToInt(points + 200LL);
    coins = clampToInt(coins + 200LL);
  } else {
    points = clampToInt(points + 50LL);
    coins = clampToInt(1LL * coins + drawCareCoins(need, rng));
  }

  const int month = visit.tm_mon + 1;
  record->setInt(k.isWants, 0);
  record->setInt(keys::kHappyPoints, points);
  // The bathroom has always written the activity code after the counters; the other rooms
  // before. Only the order of keys new to a record depends on it.
  if (need != Need::Bath) record->setInt(keys::kLastActivity, k.lastActivity);
  record->setInt(k.countQuit, 0);
  record->setInt(k.dayCheck, visit.tm_mday);
  if (need == Need::Bath) record->setInt(keys::kLastActivity, k.lastActivity);
  record->setInt(k.mes, month);
  record->setInt(k.dia, visit.tm_mday);
  record->setInt(k.hora, visit.tm_hour);
  // Given now, and never before the last visit: a care given while the clock is set back must
  // not look older than the visit before it.
  const std::time_t given = readToday(visit).time;
  const std::optional<std::time_t> lastVisit = storedTime(*record, keys::kLastVisit);
  storeTime(*record, k.lastCare, lastVisit ? std::max(given, *lastVisit) : given);

  roster->setObject(slotKey(slot), record);
  sink.writeRosterAndCoins(slot, coins);
  return {points, coins};
}

int finishDemoCareActivity(Need need, Rng& rng, SaveSink& sink) {
  int coins = sink.getIntPreference(prefs::kVobiMonedas, 0);
  coins = clampToInt(1LL * coins + drawCareCoins(need, rng));
  sink.setIntPreference(prefs::kVobiMonedas, coins);
  return coins;
}

}  // namespace game
