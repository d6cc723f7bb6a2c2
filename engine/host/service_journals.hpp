// service_journals.hpp: what the game asked of the audio service and the ad plug-in, as JSON.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// The audio service: both switches, the track asked for, and every call so far
// ({"call", "name", "loop", "volume", "heard"}; see AudioCall).
nlohmann::ordered_json audioJournal();

// The ad plug-in: whether it was initialised, every call so far ({"call", "placement"}), the
// banners on screen and the interstitial card shown (null when none).
nlohmann::ordered_json adsJournal();

}  // namespace engine
