// ads_policy.hpp: how every scene uses the ad plug-in: guarded banners, interstitial attempts with
// a fallback, and the common reactions to the plug-in's events.
#pragma once

#include <string>

#include "engine/services/ads.hpp"
#include "game/rules/ad_pacing.hpp"

namespace game {

// Ads are on for the run when showAdsGame is 1; every ad call is guarded by this.
bool adsEnabled();

// Show or hide a banner placement, only when ads are on and the placement is available.
void showBanner(const std::string& placement);
void hideBanner(const std::string& placement);

// Tries the moment's interstitial (preferred placement, then the fallback) when ads are on, and
// returns the length of the scene change that follows: 1.5 s after an interstitial, else 0.5 s.
float tryInterstitial(AdMoment moment);

// Logs the current banner's width and height, in points and in pixels
// ("getCurrBannerWidth:%d", "getCurrBannerWidthInPixel:%d", then the heights).
void logBannerSize();

// The ad listener every scene is: it logs each event and shows its own banner when that banner
// has been received. A scene sets itself as the listener when it is created (listenToAds) and
// stops being it when it is destroyed.
class SceneAdListener : public engine::AdListener {
 public:
  ~SceneAdListener() override;

  void adReceived(const std::string& placement) override;
  void adFailed(const std::string& placement, const std::string& error) override;
  void willPresentScreen(const std::string& placement) override;
  void didDismissScreen(const std::string& placement) override;
  void willDismissScreen(const std::string& placement) override;
  void willLeaveApplication(const std::string& placement) override;
  void rewarded(const std::string& placement, const std::string& currency, double amount) override;

 protected:
  // Becomes the plug-in's listener when ads are on.
  void listenToAds();
  // The banner this scene shows when it is received; empty for none.
  virtual std::string ownBanner() const = 0;
  // Whether a received own banner is shown now (the roster refuses while on its fallback).
  virtual bool showsReceivedBanner() const { return true; }
};

}  // namespace game
