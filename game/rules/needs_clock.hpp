// needs_clock.hpp: the needs-and-happiness clock over the roster, and the award for finished care.
#pragma once

#include <ctime>
#include <optional>

#include "engine/data/dictionary.hpp"
#include "game/rules/record_keys.hpp"
#include "game/rules/rng.hpp"
#include "game/rules/save_sink.hpp"

namespace game {

// A pet whose happy points reach this value or less runs away at the roster visit.
inline constexpr int kRunawayPoints = -600;
// Happy points taken for each whole day a need waits.
inline constexpr int kPointsPerDay = 50;

// How the roster scene runs the clock when it is created, with `now` read once from the local
// clock:
//
//   updateVobiInfo(DicAllVobi, now, gameRng(), sink);
//   RosterVisit visit = reloadDataPlist(DicAllVobi, now, sink);
//   if (visit.happyPointsVobi) happyPointsVobi = *visit.happyPointsVobi;
//   NewCapsule = visit.newCapsule;
//   if (visit.runawayCount > 0) show the runaway message for visit.runawayCount pets;
//
// Every present "Vobi<n>" record is visited, whatever gaps the slot numbers have. Needs stamps
// carry no year; beside them each record keeps the full time of the last care of each need and
// of the last roster visit (keys of our own). The full time counts while it agrees with the
// stamp. Without one (an older file, or a stamp an older version rewrote) the stamp is read in
// the current year, or in the previous one when that would put it more than half a year ahead
// of now, and that reading is stored. A clock earlier than the last visit counts as the last
// visit's time: setting the clock back never makes time pass.

// Completes every record: a creation date when `dayCreation` reads 0, and the stamp and range of
// each need whose day reads 0 or whose day, month or hour is out of range; clears the day checks.
// Writes the roster once, whether or not anything changed.
void updateVobiInfo(const engine::DictionaryRef& roster, const std::tm& now, Rng& rng,
                    SaveSink& sink);

// Evaluates the pet of `slot` against `now`: marks the needs whose range has passed and takes
// 50 points for every whole day of a need not yet charged (never a negative loss, and the charged
// days never go down). Writes the roster when it took points. Returns the pet's happy points
// afterwards, or nothing when the slot holds no record.
std::optional<int> UpdateHappyPoints(const engine::DictionaryRef& roster, int slot,
                                     const std::tm& now, SaveSink& sink);

struct RosterVisit {
  int runawayCount = 0;                // pets removed: the runaway message's count
  std::optional<int> happyPointsVobi;  // points of the last pet evaluated (the lowest slot)
  int newCapsule = -1;                 // the new value of NewCapsule (-1 none)
};

// Evaluates every pet from the highest slot down, removes those at -600 or less and moves the
// later pets down one slot (never duplicating or dropping a pet that stays), writes the roster in
// every case, and moves a pending new-pet capsule to the end of the roster (clearing it when that
// end falls among the three fixed capsule places).
RosterVisit reloadDataPlist(const engine::DictionaryRef& roster, const std::tm& now,
                            SaveSink& sink);

// The local time of `hour` o'clock on that day (month 1-12), as seconds since 1970.
std::time_t careStampTime(int year, int month, int day, int hour);
// Stores the full time of a need stamped `hour` o'clock on the day of `day`.
void stampCareTime(engine::Dictionary& record, Need need, const std::tm& day, int hour);

// The hour a need's stamp gets when it is made without a visit: 5 + r mod 18 (5 to 22).
int drawCareHour(Rng& rng);
// The range in hours a need gets when its stamp is first made: 6 + r mod 7 for bath and
// healing, 8 + r mod 5 for food.
int drawCareRange(Need need, Rng& rng);

struct CareReward {
  int happyPointsVobi;  // the pet's new happy points
  int vobiMonedas;      // the new coin balance, already stored in the preference
};

// Finishes a care activity for the pet of `slot` (a room entered from the roster or the create
// scene). `record` is the pet's record (never null; usually the very one in the roster).
// `visit` is the local time the room read when it was created: it stamps the care.
// `happyPointsVobi` is the value the room loaded; a negative one is dropped before the award.
// A wanted care pays 200 points and 200 coins, any other 50 points and the room's base coins
// (100 bath and food, 60 healing) plus 10 x (r mod 6). The record is stored under the slot's key,
// the roster written, then the coins stored.
CareReward finishCareActivity(const engine::DictionaryRef& roster, int slot,
                              const engine::DictionaryRef& record, Need need, const std::tm& visit,
                              int happyPointsVobi, Rng& rng, SaveSink& sink);

// Finishes a care activity of a room entered from the activity hub (its demonstration pet):
// only the coins rise, by the room's base plus 10 x (r mod 6). Returns the new balance, already
// stored in the preference.
int finishDemoCareActivity(Need need, Rng& rng, SaveSink& sink);

}  // namespace game
