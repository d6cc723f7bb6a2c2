// record_maker.hpp: making the record of a pet whose slot has none.
#pragma once

#include <ctime>

#include "engine/data/dictionary.hpp"
#include "game/rules/rng.hpp"

namespace game {

// Who makes the record; they stamp the needs differently.
enum class RecordMaker {
  CreateScene,  // hatching a capsule: bath and meal hours drawn at random (5 to 22)
  Room,         // a room opened for a pet without a record: the room's current hour
};

// The look every new pet of slot 0 gets (the bathroom's demonstration pet).
inline constexpr int kSlot0Body = 13;
inline constexpr int kSlot0EyesStyle = 2;
inline constexpr int kSlot0EyesColor = 2;
inline constexpr int kSlot0Mouth = 9;
inline constexpr int kSlot0Arms = 4;

// Makes a new record for `slot` from a copy of `sample` (the template record; it is not changed)
// and logs "No existe creamos un nuevo Pochino". Slot 0 gets the fixed look; any other slot
// draws body (= head) r mod 15, eyesStyle r mod 3, eyesColor r mod 11, mouth r mod 14 and
// arms r mod 18, in this order. Then the creation date and the bath and food stamps come from
// `now` (the create scene logs its parts first), with the ranges 6 + r mod 7 (bath) and
// 8 + r mod 5 (food); the create scene draws each hour just before its range. Healing is left
// for the roster to complete. The caller stores the record under the slot key and writes the
// roster.
engine::DictionaryRef makeRecord(const engine::Dictionary& sample, int slot, const std::tm& now,
                                 RecordMaker maker, Rng& rng);

}  // namespace game
