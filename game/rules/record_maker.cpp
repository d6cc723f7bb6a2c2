// record_maker.cpp: making the record of a pet whose slot has none.
#include "game/rules/record_maker.hpp"

#include "engine/base/log.hpp"
#include "game/rules/local_time_log.hpp"
#include "game/rules/needs_clock.hpp"
#include "game/rules/record_keys.hpp"

namespace game {
namespace {

// Slot 0 returns before touching the generator, while any other slot takes five values from it.
// These come before the draws of stampNeed, so a test that seeds the generator must count them
// first.
void giveLook(engine::Dictionary& record, int slot, Rng& rng) {
  if (slot == 0) {
    record.setInt(keys::kBody, kSlot0Body);
    record.setInt(keys::kHead, kSlot0Body);
    record.setInt(keys::kEyesStyle, kSlot0EyesStyle);
    record.setInt(keys::kEyesColor, kSlot0EyesColor);
    record.setInt(keys::kMouth, kSlot0Mouth);
    record.setInt(keys::kArms, kSlot0Arms);
    return;
  }
  // One value serves body and head; the draws come in exactly this order.
  const int body = rng.below(15);
  record.setInt(keys::kBody, body);
  record.setInt(keys::kHead, body);
  record.setInt(keys::kEyesStyle, rng.below(3));
  record.setInt(keys::kEyesColor, rng.below(11));
  record.setInt(keys::kMouth, rng.below(14));
  record.setInt(keys::kArms, rng.below(18));
}

void stampNeed(engine::Dictionary& record, Need need, const std::tm& now, RecordMaker maker,
               Rng& rng) {
  const NeedKeys& k = needKeys(need);
  // The hour is drawn only for the create scene, and before the range. A Room record takes its
  // hour from `now`, so it uses up fewer values of the generator.
  const int hour = maker == RecordMaker::CreateScene ? drawCareHour(rng) : now.tm_hour;
  const int range = drawCareRange(need, rng);
  record.setInt(k.mes, now.tm_mon + 1);
  record.setInt(k.dia, now.tm_mday);
  record.setInt(k.hora, hour);
  record.setInt(k.rango, range);
  // Takes the same `hour` that was stored under `k.hora`, which in the create scene is the drawn
  // one and not the hour of `now`.
  stampCareTime(record, need, now, hour);
}

}  // namespace

engine::DictionaryRef makeRecord(const engine::Dictionary& sample, int slot, const std::tm& now,
                                 RecordMaker maker, Rng& rng) {
  engine::log("No existe creamos un nuevo Pochino");
  // The writes below go to a deep copy, so the template can serve the next pet. Keys that nothing
  // below sets keep the template's values.
  engine::DictionaryRef record = sample.deepCopy();
  giveLook(*record, slot, rng);

  if (maker == RecordMaker::CreateScene) {
    logLocalTime(now);
  }
  record->setInt(keys::kDayCreation, now.tm_mday);
  record->setInt(keys::kMonthCreation, now.tm_mon + 1);
  // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 2 is stored as 2024
  // and 3.
  record->setInt(keys::kYearCreation, now.tm_year + 1900);
  record->setInt(keys::kHourCreation, now.tm_hour);
  stampNeed(*record, Need::Bath, now, maker, rng);
  stampNeed(*record, Need::Food, now, maker, rng);
  record->setInt(keys::kDayCheckBathroom, now.tm_mday);
  record->setInt(keys::kDayCheckFood, now.tm_mday);
  return record;
}

}  // namespace game
