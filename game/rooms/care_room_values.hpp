// care_room_values.hpp: what each care room gives the shared kit: names, pictures, rules, awards.
#pragma once

#include <string>
#include <vector>

#include "game/rules/ad_pacing.hpp"
#include "game/rules/appearance.hpp"
#include "game/rules/avatar_layers.hpp"
#include "game/rules/record_keys.hpp"

namespace game {

// How a room turns its hint preference into the hint switch, and what the finish writes back.
enum class HintRule {
  OnWhileZero,   // bathroom: hints only while the preference is 0; the finish stores 1
  OnBelowThree,  // sick room, kitchen: hints while below 3; the finish adds 1
};

// The per-room values of the care-room kit. One constant per room; the kit reads nothing else
// about the room it serves.
struct CareRoomValues {
  const char* className;       // for log lines and tests
  Need need;                   // the care the room gives (award, wish and stamp keys)
  int* entryGlobal;            // 0 (or anything but 1): hub and demonstration pet; 1: roster pet
  AvatarScene avatarScene;     // which cut of the avatar the room draws
  const char* petReference;    // the picture whose width is the pet's width on screen
  const char* hintPreference;  // "showTutorial", ...
  const char* hintLogFormat;   // "showTutorial:%d", ...
  HintRule hintRule;
  const char* hintAnimation;  // "animateSensor" / "animateSensor2"
  int hintLoops;
  int homeMenuZ;
  const std::string* banner;  // the room's banner placement
  const char* music;
  float musicVolume;
  bool leaveStopsEffects;    // on leaving: stop all effects (else hide the banner)
  bool backStopsEffects;     // the home button stops all effects before its sound
  AdMoment reloadMoment;     // the interstitials tried at reload
  int pickUpZ;               // z-order of a tool while it is held
  bool offsetHoldsRightEnd;  // the finger always holds the tool's right-hand end
  const char* congratsSpanish;
  const char* congratsEnglish;
  // The attributes read from a roster pet's record into the shared state ("name" included).
  std::vector<Attribute> recordAttributes;
};

const CareRoomValues& bathroomValues();
const CareRoomValues& sickRoomValues();
const CareRoomValues& kitchenValues();

// Whether the hints are on for a visit whose hint preference reads `stored`.
bool hintsOnAtCreation(HintRule rule, int stored);
// The hint preference a finish leaves behind when hints were on; `stored` is its value then.
int hintPreferenceAfterFinish(HintRule rule, int stored);

// Whether a room entered with this entry global shows the selected roster pet. Only 1 does: any
// other value (not only 0) means the activity hub and the demonstration pet.
inline bool entersWithRosterPet(int entryGlobal) {
  return entryGlobal == 1;
}

// The order of an animation's frames: last to first when reversed, and with the first frame shown
// once more at the end when the loop is closed (the sprite ends on the picture it started with).
struct FrameOrder {
  bool reverse = false;
  bool closeLoop = false;
};
// The frame pictures of a counted animation: base + i + ".png" for i from 0 to count - 1.
std::vector<std::string> countedFrameNames(int count, const std::string& base,
                                           FrameOrder order = {});
// The frame pictures of a listed animation: the pictures of the list.
std::vector<std::string> listedFrameNames(const std::vector<std::string>& names,
                                          FrameOrder order = {});

}  // namespace game
