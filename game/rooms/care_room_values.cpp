// care_room_values.cpp: the three rooms' kit values and the kit's small pure rules.
#include "game/rooms/care_room_values.hpp"

#include <algorithm>
#include <climits>

#include "game/core/shared_state.hpp"

namespace game {
namespace {

using A = Attribute;

// What a bathroom pet is drawn with; the sick room and the kitchen read a few more pieces.
const std::vector<Attribute> kBathAttributes = {A::body,      A::head,   A::eyesColor, A::hairStyle,
                                                A::hairColor, A::useWig, A::wigStyle,  A::wigColor,
                                                A::mouth,     A::arms};

// Both lists come in by value, so kBathAttributes stays as it is for the next room. The extras go
// after the base in the order given, and duplicates are not filtered out.
std::vector<Attribute> withExtra(std::vector<Attribute> base, std::vector<Attribute> extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

}  // namespace

const CareRoomValues& bathroomValues() {
  // Built on the first call and kept until the program ends, so callers share one object and may
  // hold the reference. The designated initialisers must follow the field order of CareRoomValues,
  // so a new field goes at the same place in all three rooms.
  static const CareRoomValues values{
      .className = "BathroomVobi",
      .need = Need::Bath,
      .entryGlobal = &VobiBarthroomFrom,
      .avatarScene = AvatarScene::Bathroom,
      .petReference = "PochinitoBathroom.png",
      .hintPreference = prefs::kShowTutorial,
      .hintLogFormat = "showTutorial:%d",
      .hintRule = HintRule::OnWhileZero,
      .hintAnimation = "animateSensor",
      .hintLoops = 3,
      .homeMenuZ = 2,
      .banner = &bannerBathroom,
      .music = "soundBgBathroom.mp3",
      .musicVolume = 1.0f,
      .leaveStopsEffects = true,
      .backStopsEffects = false,
      .reloadMoment = AdMoment::BathroomAgain,
      .pickUpZ = 5,
      .offsetHoldsRightEnd = false,
      .congratsSpanish = "MensajeCongratsES.png",
      .congratsEnglish = "MensajeCongratsEN.png",
      .recordAttributes = kBathAttributes,
  };
  return values;
}

const CareRoomValues& sickRoomValues() {
  // The record list is built from kBathAttributes during the first call: ten bathroom attributes
  // plus eight more, eighteen in all. That first call must come after this file's own globals are
  // initialised.
  static const CareRoomValues values{
      .className = "SickVobi",
      .need = Need::Heal,
      .entryGlobal = &VobiSickFrom,
      .avatarScene = AvatarScene::SickRoom,
      .petReference = "areaVobiBedSick.png",
      .hintPreference = prefs::kShowSickTutorial,
      .hintLogFormat = "showSickTutorial:%d",
      .hintRule = HintRule::OnBelowThree,
      .hintAnimation = "animateSensor2",
      .hintLoops = 2,
      .homeMenuZ = 5,
      .banner = &banner2,
      .music = "soundBgSick.mp3",
      .musicVolume = 0.5f,
      .leaveStopsEffects = false,
      .backStopsEffects = true,
      .reloadMoment = AdMoment::SickRoomAgain,
      .pickUpZ = 6,
      .offsetHoldsRightEnd = true,
      .congratsSpanish = "MensajeCongratsSickES.png",
      .congratsEnglish = "MensajeCongratsSickEN.png",
      .recordAttributes =
          withExtra(kBathAttributes,
                    {A::diaper, A::diaperColor, A::CuelloAccesorio, A::lentsStyle, A::lentsColor,
                     A::lentsColorGlass, A::accesorioOjos, A::accesorioCuello}),
  };
  return values;
}

const CareRoomValues& kitchenValues() {
  static const CareRoomValues values{
      .className = "FoodVobi",
      .need = Need::Food,
      .entryGlobal = &VobiFoodFrom,
      .avatarScene = AvatarScene::Kitchen,
      .petReference = "PochinitoFood.png",
      .hintPreference = prefs::kShowFoodTutorial,
      .hintLogFormat = "showFoodTutorial:%d",
      .hintRule = HintRule::OnBelowThree,
      .hintAnimation = "animateSensor",
      .hintLoops = 3,
      .homeMenuZ = 2,
      .banner = &bannerFood,
      .music = "soundBgFood.mp3",
      .musicVolume = 0.5f,
      .leaveStopsEffects = true,
      .backStopsEffects = false,
      .reloadMoment = AdMoment::KitchenAgain,
      .pickUpZ = 6,
      .offsetHoldsRightEnd = false,  // only in the steps the kitchen names
      .congratsSpanish = "MensajeCongratsFoodES.png",
      .congratsEnglish = "MensajeCongratsFoodEN.png",
      .recordAttributes = withExtra(kBathAttributes, {A::diaper, A::diaperColor}),
  };
  return values;
}

// With OnWhileZero a stored 0 gives hints and a 1 does not. With OnBelowThree the values 0, 1 and
// 2 give hints and 3 ends them.
bool hintsOnAtCreation(HintRule rule, int stored) {
  return rule == HintRule::OnWhileZero ? stored == 0 : stored < 3;
}

int hintPreferenceAfterFinish(HintRule rule, int stored) {
  // Storing 1 whatever was there makes hintsOnAtCreation answer false on the next visit.
  if (rule == HintRule::OnWhileZero) return 1;
  // Counts one finish: 2 becomes 3, which switches the hints off. INT_MAX is kept because adding 1
  // would overflow a signed int, which is undefined.
  return stored == INT_MAX ? stored : stored + 1;
}

std::vector<std::string> countedFrameNames(int count, const std::string& base, FrameOrder order) {
  std::vector<std::string> names;
  // A count of zero or less leaves the list empty. Reversed with a count of 3, the indices run 2,
  // 1, 0.
  for (int i = 0; i < count; ++i) {
    names.push_back(base + std::to_string(order.reverse ? count - 1 - i : i) + ".png");
  }
  // The closing frame is taken after the order is applied, so a reversed count of 3 gives 2, 1, 0,
  // 2. The empty check matters because front() on an empty vector is undefined.
  if (order.closeLoop && !names.empty()) names.push_back(names.front());
  return names;
}

std::vector<std::string> listedFrameNames(const std::vector<std::string>& names, FrameOrder order) {
  // Works on a copy, since the caller's list must keep its own order.
  std::vector<std::string> frames = names;
  if (order.reverse) std::reverse(frames.begin(), frames.end());
  // Must follow the reversal, so that the repeated picture is the one shown first: a, b, c
  // reversed and closed becomes c, b, a, c.
  if (order.closeLoop && !frames.empty()) frames.push_back(frames.front());
  return frames;
}

}  // namespace game
