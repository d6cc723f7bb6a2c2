// save_rules_support.hpp: fixtures for the save rules' tests (generator, log, sink, time, roster).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/data/dictionary.hpp"
#include "game/rules/record_keys.hpp"
#include "game/rules/rng.hpp"
#include "game/rules/save_sink.hpp"
#include "unit/game/game_test_support.hpp"

namespace save_rules_test {

using game_test::LogCapture;
using game_test::ScriptedRng;

// A save sink that keeps preferences in memory, logs "Written" like the game's writer and keeps
// a journal of every call, in order.
class RecordingSink final : public game::SaveSink {
 public:
  bool writeRoster() override {
    journal.push_back("writeRoster");
    engine::log("Written");
    return true;
  }
  int getIntPreference(const std::string& key, int def) override {
    journal.push_back("get " + key);
    auto it = prefs.find(key);
    return it == prefs.end() ? def : it->second;
  }
  void setIntPreference(const std::string& key, int value) override {
    journal.push_back("set " + key + "=" + std::to_string(value));
    prefs[key] = value;
  }

  int writes() const {
    int n = 0;
    for (const auto& call : journal)
      n += call == "writeRoster";
    return n;
  }

  std::map<std::string, int> prefs;
  std::vector<std::string> journal;
};

// Sets TZ for the life of the scope. POSIX rule strings need no time-zone database.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

inline constexpr char kUtc[] = "UTC0";
inline constexpr char kMadrid[] = "CET-1CEST,M3.5.0,M10.5.0/3";

// The local time the host would report for that wall-clock moment (month 1-12).
inline std::tm localTime(int year, int month, int day, int hour, int minute = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  std::mktime(&t);
  return t;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

inline engine::DictionaryRef recordWith(const Fields& fields) {
  auto record = engine::Dictionary::create();
  for (const auto& [key, value] : fields)
    record->setString(key, value);
  return record;
}

// A pet whose creation date is set and whose three needs were all cared for at `when` with a
// range of 12 hours, so that it wants nothing then; `overrides` change or add fields.
inline engine::DictionaryRef caredPet(const std::tm& when, const Fields& overrides = {}) {
  auto record = recordWith({{game::keys::kName, "pet"},
                            {game::keys::kDayCreation, "1"},
                            {game::keys::kMonthCreation, "1"},
                            {game::keys::kYearCreation, "2024"},
                            {game::keys::kHourCreation, "8"},
                            {game::keys::kHappyPoints, "0"}});
  for (game::Need need : game::kNeeds) {
    const game::NeedKeys& k = game::needKeys(need);
    record->setInt(k.dia, when.tm_mday);
    record->setInt(k.mes, when.tm_mon + 1);
    record->setInt(k.hora, when.tm_hour);
    record->setInt(k.rango, 12);
    record->setInt(k.isWants, 0);
    record->setInt(k.countQuit, 0);
    record->setInt(k.dayCheck, 0);
  }
  for (const auto& [key, value] : overrides)
    record->setString(key, value);
  return record;
}

inline engine::DictionaryRef rosterWith(
    const std::vector<std::pair<int, engine::DictionaryRef>>& pets) {
  auto roster = engine::Dictionary::create();
  for (const auto& [slot, record] : pets)
    roster->setObject(game::slotKey(slot), record);
  return roster;
}

// The names of the roster's pets by slot, e.g. {{0, "Ana"}, {2, "Leo"}}.
inline std::map<int, std::string> namesBySlot(const engine::Dictionary& roster) {
  std::map<int, std::string> names;
  for (int slot : game::presentSlots(roster))
    names[slot] = roster.dictionaryForKey(game::slotKey(slot))->stringForKey(game::keys::kName);
  return names;
}

}  // namespace save_rules_test
