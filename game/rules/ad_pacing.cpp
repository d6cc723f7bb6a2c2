// ad_pacing.cpp: interstitial choices per moment, the hub's pacing counter, the fade after.
#include "game/rules/ad_pacing.hpp"

#include <climits>

#include "engine/base/log.hpp"
#include "game/rules/record_keys.hpp"

namespace game {

// Picks the two ads a moment may use, shows one if it can, and paces how often the hub tries. For
// a tap in the hub, hubStageTap counts it and decides, hubStageMoment turns the stage tag into a
// moment, interstitialsFor gives that moment's pair and tryInterstitial shows the first available
// one. The only state kept is the counter in the preferences, which hubInterstitialShown sets back
// to 0.
InterstitialPair interstitialsFor(AdMoment moment) {
  switch (moment) {
    case AdMoment::HubBathroom:
    case AdMoment::RosterBath:
    case AdMoment::CreateToBathroom:
    case AdMoment::BathroomAgain:
      return {kIntersticial2, kIntersticial1};
    case AdMoment::HubKitchen:
    case AdMoment::RosterFood:
    case AdMoment::CreateToKitchen:
    case AdMoment::CreateToSickRoom:
    case AdMoment::KitchenAgain:
      return {kIntersticial3, kIntersticial1};
    case AdMoment::HomeShop:
    case AdMoment::HubSickRoom:
    case AdMoment::HubMemoryGame:
    case AdMoment::RosterSick:
    case AdMoment::RosterAdd:
    case AdMoment::RosterShop:
    case AdMoment::CreateShop:
    case AdMoment::SickRoomAgain:
    case AdMoment::MemoryGameAgain:
      return {kIntersticial1, kIntersticial2};
  }
  return {kIntersticial1, kIntersticial2};
}

bool tryInterstitial(const InterstitialPair& pair,
                     const std::function<bool(const std::string&)>& isAvailable,
                     const std::function<void(const std::string&)>& show) {
  for (const char* placement : {pair.preferred, pair.fallback}) {
    if (isAvailable(placement)) {
      engine::log("Previo a mostrar %s", placement);
      show(placement);
      return true;
    }
    engine::log("No se ha cargado %s", placement);
  }
  return false;
}

bool hubStageTap(int stageTag, bool adsEnabled, Rng& rng, SaveSink& prefs) {
  int counter = prefs.getIntPreference(prefs::kShowInterAds, 0);
  // The count stops at INT_MAX, because one more step would overflow a signed int.
  if (counter < INT_MAX) ++counter;
  prefs.setIntPreference(prefs::kShowInterAds, counter);
  // Both tests come before the draw, so a tap with ads off or on the roster stage is counted but
  // takes no number from rng.
  if (!adsEnabled || !hubStageMoment(stageTag)) return false;
  // With three taps since the last interstitial one is possible; from the fifth it is certain.
  return 2 + rng.below(3) < counter;
}

void hubInterstitialShown(SaveSink& prefs) {
  prefs.setIntPreference(prefs::kShowInterAds, 0);
}

std::optional<AdMoment> hubStageMoment(int stageTag) {
  switch (stageTag) {
    case kHubBathroomStage:
      return AdMoment::HubBathroom;
    case kHubKitchenStage:
      return AdMoment::HubKitchen;
    case kHubSickRoomStage:
      return AdMoment::HubSickRoom;
    case kHubMemoryGameStage:
      return AdMoment::HubMemoryGame;
    default:
      return std::nullopt;
  }
}

}  // namespace game
