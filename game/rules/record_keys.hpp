// record_keys.hpp: save file names, record, purchase and preference keys, roster slot keys.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/dictionary.hpp"
#include "game/rules/look_attributes.hpp"

namespace game {

namespace files {
inline constexpr char kRoster[] = "Data_AllVobi.plist";
inline constexpr char kPurchases[] = "Data_FashionShops.plist";
inline constexpr char kRecordTemplate[] = "VobiSample.plist";
}  // namespace files

// Keys of one pet record in the roster file.
namespace keys {
inline constexpr char kName[] = "name";
// The appearance keys (kBody "body", kCuelloAccesorio "CuelloAccesorio", ...), one for each
// attribute of the list in game/rules/look_attributes.hpp.
#define VOBI_LOOK_KEY(attribute, key, initial) inline constexpr char key[] = #attribute;
VOBI_LOOK_ATTRIBUTES(VOBI_LOOK_KEY)
#undef VOBI_LOOK_KEY

inline constexpr char kDayCreation[] = "dayCreation";
inline constexpr char kMonthCreation[] = "monthCreation";
inline constexpr char kYearCreation[] = "yearCreation";
inline constexpr char kHourCreation[] = "hourCreation";
inline constexpr char kHappyPoints[] = "happyPoints";
inline constexpr char kLastActivity[] = "LastActivity";
inline constexpr char kNivel[] = "nivel";

inline constexpr char kDiaBathroom[] = "diaBathroom";
inline constexpr char kMesBathroom[] = "mesBathroom";
inline constexpr char kHoraBathroom[] = "horaBathroom";
inline constexpr char kRangoBathroom[] = "rangoBathroom";
inline constexpr char kDiaFood[] = "diaFood";
inline constexpr char kMesFood[] = "mesFood";
inline constexpr char kHoraFood[] = "horaFood";
inline constexpr char kRangoFood[] = "rangoFood";
inline constexpr char kDiaHeal[] = "diaHeal";
inline constexpr char kMesHeal[] = "mesHeal";
inline constexpr char kHoraHeal[] = "horaHeal";
inline constexpr char kRangoHeal[] = "rangoHeal";
inline constexpr char kDayCheckBathroom[] = "dayCheckBathroom";
inline constexpr char kDayCheckFood[] = "dayCheckFood";
inline constexpr char kDayCheckHeal[] = "dayCheckHeal";
inline constexpr char kCountQuitBathroomPoints[] = "countQuitBathroomPoints";
inline constexpr char kCountQuitFoodPoints[] = "countQuitFoodPoints";
inline constexpr char kCountQuitHealPoints[] = "countQuitHealPoints";
inline constexpr char kIsWantsBathroom[] = "isWantsBathroom";
inline constexpr char kIsWantsFood[] = "isWantsFood";
inline constexpr char kIsWantsHeal[] = "isWantsHeal";

// Keys of our own beside the needs stamps, which carry no year: the full time (seconds since
// 1970, decimal text) of the last care of each need and of the last roster visit. Older files
// have none of them, and older versions of the game leave them alone.
inline constexpr char kLastCareBathroom[] = "lastCareBathroom";
inline constexpr char kLastCareFood[] = "lastCareFood";
inline constexpr char kLastCareHeal[] = "lastCareHeal";
inline constexpr char kLastVisit[] = "lastVisit";

// Only in records written before the neck-piece migration.
inline constexpr char kBabero[] = "babero";
inline constexpr char kCollar[] = "collar";
}  // namespace keys

// Sections of the purchases file, in the order a fresh file lists them.
namespace purchases {
inline constexpr char kDress[] = "purchaseDress";
inline constexpr char kShirt[] = "purchaseShirt";
inline constexpr char kLents[] = "purchaseLents";
inline constexpr char kWig[] = "purchaseWig";
inline constexpr const char* kSections[] = {kDress, kShirt, kLents, kWig};
}  // namespace purchases

// Keys of the preference store.
namespace prefs {
inline constexpr char kFirstTime[] = "FirstTime";
inline constexpr char kFirstShop[] = "FirstShop";
inline constexpr char kFirstShop2[] = "FirstShop2";
inline constexpr char kIdioma[] = "Idioma";
inline constexpr char kCountDucks[] = "countDucks";
inline constexpr char kVobiMonedas[] = "vobiMonedas";
inline constexpr char kShowInterAds[] = "showInterAds";
inline constexpr char kShowTutorial[] = "showTutorial";
inline constexpr char kShowFoodTutorial[] = "showFoodTutorial";
inline constexpr char kShowSickTutorial[] = "showSickTutorial";
inline constexpr char kNewCapsule[] = "NewCapsule";
inline constexpr char kNewCapsuleColor[] = "NewCapsuleColor";
// The game's own keys: the settings panel's switches (booleans, on when absent).
inline constexpr char kMusicOn[] = "musicOn";
inline constexpr char kSoundEffectsOn[] = "soundEffectsOn";
}  // namespace prefs

// The three needs of a pet, in the order the clock evaluates them.
enum class Need { Bath, Food, Heal };
inline constexpr Need kNeeds[] = {Need::Bath, Need::Food, Need::Heal};

// The record keys of one need, and the words its log lines use.
struct NeedKeys {
  const char* dia;
  const char* mes;
  const char* hora;
  const char* rango;
  const char* isWants;
  const char* countQuit;
  const char* dayCheck;
  const char* logName;   // "Bathroom", "Food", "Heal"
  const char* dateName;  // "bathroom", "food", "heal"
  int lastActivity;      // the LastActivity code of the room that gives this care
  const char* lastCare;  // the full time of the last care (a key of our own)
};

inline const NeedKeys& needKeys(Need need) {
  static constexpr NeedKeys kTable[] = {
      {keys::kDiaBathroom, keys::kMesBathroom, keys::kHoraBathroom, keys::kRangoBathroom,
       keys::kIsWantsBathroom, keys::kCountQuitBathroomPoints, keys::kDayCheckBathroom, "Bathroom",
       "bathroom", 1, keys::kLastCareBathroom},
      {keys::kDiaFood, keys::kMesFood, keys::kHoraFood, keys::kRangoFood, keys::kIsWantsFood,
       keys::kCountQuitFoodPoints, keys::kDayCheckFood, "Food", "food", 2, keys::kLastCareFood},
      {keys::kDiaHeal, keys::kMesHeal, keys::kHoraHeal, keys::kRangoHeal, keys::kIsWantsHeal,
       keys::kCountQuitHealPoints, keys::kDayCheckHeal, "Heal", "heal", 3, keys::kLastCareHeal},
  };
  return kTable[static_cast<int>(need)];
}

// The roster key of slot n: "Vobi%d".
inline std::string slotKey(int slot) {
  char text[24];
  std::snprintf(text, sizeof text, "Vobi%d", slot);
  return text;
}

// The slot number of a roster key written by slotKey ("Vobi" and a plain non-negative decimal
// number without leading zeros); nothing for any other key.
inline std::optional<int> slotOfKey(const std::string& key) {
  constexpr std::size_t kPrefix = 4;
  if (key.size() <= kPrefix || key.compare(0, kPrefix, "Vobi") != 0) return std::nullopt;
  if (key.size() > kPrefix + 1 && key[kPrefix] == '0') return std::nullopt;
  long long value = 0;
  for (std::size_t i = kPrefix; i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return std::nullopt;
    value = value * 10 + (key[i] - '0');
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

// The slot numbers that hold a record, ascending. Slots may have gaps (pets are hatched from any
// of the first three capsules), so every present record is listed, not only those below the count.
inline std::vector<int> presentSlots(const engine::Dictionary& roster) {
  std::vector<int> slots;
  for (const auto& [key, value] : roster.entries()) {
    auto slot = slotOfKey(key);
    if (slot && std::holds_alternative<engine::DictionaryRef>(value) &&
        std::get<engine::DictionaryRef>(value) != nullptr)
      slots.push_back(*slot);
  }
  std::sort(slots.begin(), slots.end());
  return slots;
}

// The number of pets: the records under slot keys. It is the key count of the roster unless the
// file holds keys of no pet, which must not turn into cards or slot numbers.
inline int petCount(const engine::Dictionary& roster) {
  int pets = 0;
  for (const auto& [key, value] : roster.entries()) {
    const auto* record = std::get_if<engine::DictionaryRef>(&value);
    if (record && *record && slotOfKey(key)) ++pets;
  }
  return pets;
}

}  // namespace game
