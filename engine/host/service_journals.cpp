// service_journals.cpp: the journals of the audio service and the ad plug-in, as JSON.
#include "engine/host/service_journals.hpp"

#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"

namespace engine {

// Turns the current state of the shared audio and ad services into JSON objects, reading the
// services without changing them. Each function copies the service's journal into an array in call
// order and sets it beside the present state; the ordered JSON type keeps the keys as written
// here.
nlohmann::ordered_json audioJournal() {
  const Audio& audio = Audio::shared();
  nlohmann::ordered_json calls = nlohmann::ordered_json::array();
  for (const AudioCall& c : audio.journal()) {
    calls.push_back({{"call", c.call},
                     {"name", c.name},
                     {"loop", c.loop},
                     {"volume", c.volume},
                     {"heard", c.heard}});
  }
  return {{"music-on", audio.musicEnabled()},
          {"effects-on", audio.effectsEnabled()},
          {"music", audio.currentMusic()},
          {"calls", calls}};
}

nlohmann::ordered_json adsJournal() {
  const Ads& ads = Ads::shared();
  // Started as an array because a default value is null: with no calls yet this prints [], not
  // null.
  nlohmann::ordered_json calls = nlohmann::ordered_json::array();
  for (const AdCall& c : ads.journal())
    calls.push_back({{"call", c.call}, {"placement", c.placement}});
  // Stays null unless a card is showing, so the key is present either way.
  nlohmann::ordered_json interstitial = nullptr;
  if (auto card = ads.interstitialShowing()) interstitial = *card;
  return {{"initialised", ads.isInitialised()},
          {"calls", calls},
          {"banners", ads.visibleBanners()},
          {"interstitial", interstitial}};
}

}  // namespace engine
