// ads_policy.cpp: guarded ad calls and the scenes' listener reactions.
#include "game/core/ads_policy.hpp"

#include "engine/base/log.hpp"
#include "game/core/shared_state.hpp"

namespace game {

// Launch sets this flag to 0 or 1 before the first scene is made, and it is read afresh on each
// call.
bool adsEnabled() {
  return showAdsGame == 1;
}

void showBanner(const std::string& placement) {
  engine::Ads& ads = engine::Ads::shared();
  if (adsEnabled() && ads.isAvailable(placement)) ads.show(placement);
}

// Uses the same guard as showBanner, so a placement that isn't available is left alone and nothing
// is queued for later.
void hideBanner(const std::string& placement) {
  engine::Ads& ads = engine::Ads::shared();
  if (adsEnabled() && ads.isAvailable(placement)) ads.hide(placement);
}

// With ads off, this returns the short fade before touching the plug-in. Otherwise the
// three-argument overload gets the moment's placements and two callbacks, one asking whether a
// placement is available and one showing it. Its result picks the fade length.
float tryInterstitial(AdMoment moment) {
  if (!adsEnabled()) return fadeSeconds(false);
  engine::Ads& ads = engine::Ads::shared();
  bool shown = game::tryInterstitial(
      interstitialsFor(moment), [&](const std::string& p) { return ads.isAvailable(p); },
      [&](const std::string& p) { ads.show(p); });
  return fadeSeconds(shown);
}

void logBannerSize() {
  const engine::Ads& ads = engine::Ads::shared();
  // The argument picks the unit: false gives points, true gives pixels.
  engine::log("getCurrBannerWidth:%d", ads.bannerWidth(false));
  engine::log("getCurrBannerWidthInPixel:%d", ads.bannerWidth(true));
  engine::log("getCurrBannerHeight:%d", ads.bannerHeight(false));
  engine::log("getCurrBannerHeightInPixel:%d", ads.bannerHeight(true));
}

// Runs even when ads were off and listenToAds registered nothing. It passes `this` because the
// next scene registers in its constructor while the old one is still alive, so the call has to
// name which listener is going.
SceneAdListener::~SceneAdListener() {
  engine::Ads::shared().clearListener(this);
}

void SceneAdListener::listenToAds() {
  if (adsEnabled()) engine::Ads::shared().setListener(this);
}

void SceneAdListener::adReceived(const std::string& placement) {
  engine::log("adViewDidReceiveAd: %s", placement.c_str());
  std::string own = ownBanner();
  // An empty own banner means the scene has none, so it is ruled out before the names are
  // compared. showBanner then checks again that ads are on and the placement is available.
  if (!own.empty() && placement == own && showsReceivedBanner()) showBanner(placement);
}

void SceneAdListener::adFailed(const std::string& placement, const std::string& error) {
  engine::log("adViewDidFailToReceiveAdWithError: %s error:%s", placement.c_str(), error.c_str());
}

void SceneAdListener::willPresentScreen(const std::string& placement) {
  engine::log("adViewWillPresentScreen: %s", placement.c_str());
}

void SceneAdListener::didDismissScreen(const std::string& placement) {
  engine::log("adViewDidDismissScreen: %s", placement.c_str());
}

void SceneAdListener::willDismissScreen(const std::string& placement) {
  engine::log("adViewWillDismissScreen: %s", placement.c_str());
}

void SceneAdListener::willLeaveApplication(const std::string& placement) {
  engine::log("adViewWillLeaveApplication: %s", placement.c_str());
}

void SceneAdListener::rewarded(const std::string& placement, const std::string& currency,
                               double amount) {
  // No reward is granted: the event is only logged.
  engine::log("reward: %s currency: %s amount: %lf", placement.c_str(), currency.c_str(), amount);
}

}  // namespace game
