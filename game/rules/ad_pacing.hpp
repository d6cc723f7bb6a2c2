// ad_pacing.hpp: interstitial choices per moment, the hub's pacing counter, the fade after.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/rules/rng.hpp"
#include "game/rules/save_sink.hpp"

namespace game {

inline constexpr char kIntersticial1[] = "intersticial1";
inline constexpr char kIntersticial2[] = "intersticial2";
inline constexpr char kIntersticial3[] = "intersticial3";

// The scene change after trying an interstitial fades slowly enough for the ad to cover it.
inline constexpr float kFadeSeconds = 0.5f;
inline constexpr float kFadeAfterInterstitialSeconds = 1.5f;
inline float fadeSeconds(bool interstitialShown) {
  return interstitialShown ? kFadeAfterInterstitialSeconds : kFadeSeconds;
}

// An interstitial moment's placements: the preferred one, then the fallback.
struct InterstitialPair {
  const char* preferred;
  const char* fallback;
};

// Every moment at which a scene tries an interstitial.
enum class AdMoment {
  HomeShop,
  HubBathroom,
  HubKitchen,
  HubSickRoom,
  HubMemoryGame,
  RosterBath,
  RosterFood,
  RosterSick,
  RosterAdd,
  RosterShop,
  CreateToBathroom,
  CreateToKitchen,
  CreateToSickRoom,
  CreateShop,
  BathroomAgain,
  KitchenAgain,
  SickRoomAgain,
  MemoryGameAgain,
};
InterstitialPair interstitialsFor(AdMoment moment);

// Tries the pair: shows the preferred placement when it is available, else the fallback when
// that one is, logging "Previo a mostrar <name>" before a show and "No se ha cargado <name>" for
// each placement not available. Returns whether one was shown. The scene passes the ad plug-in's
// availability test and show call, and calls this only while ads are enabled.
bool tryInterstitial(const InterstitialPair& pair,
                     const std::function<bool(const std::string&)>& isAvailable,
                     const std::function<void(const std::string&)>& show);

// Stage tags of the activity hub.
inline constexpr int kHubRosterStage = 1;
inline constexpr int kHubBathroomStage = 2;
inline constexpr int kHubKitchenStage = 3;
inline constexpr int kHubSickRoomStage = 4;
inline constexpr int kHubMemoryGameStage = 10;

// A stage tap in the hub: raises the preference "showInterAds" by one (on every tap, ads or not)
// and says whether to try the stage's interstitial: never for the roster stage or with ads off,
// otherwise when 2 + (r mod 3) is below the counter, r drawn only in that case. When one is then
// shown, the hub calls hubInterstitialShown.
bool hubStageTap(int stageTag, bool adsEnabled, Rng& rng, SaveSink& prefs);

// Restarts the hub's pacing after an interstitial was shown.
void hubInterstitialShown(SaveSink& prefs);

// The interstitial moment of a hub stage; nothing for the roster stage or an unknown tag.
std::optional<AdMoment> hubStageMoment(int stageTag);

}  // namespace game
