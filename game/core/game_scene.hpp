// game_scene.hpp: the shape every scene of the game shares: its banner and music, the back
// gesture, and the one way out to the next scene.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/ads_policy.hpp"
#include "game/rules/ad_pacing.hpp"

namespace game {

// What a scene shows and plays while it runs.
struct SceneValues {
  // The banner placement shown when the scene becomes active and hidden when it leaves (the
  // shared placement name); null for a scene without a banner.
  const std::string* banner = nullptr;
  // The background track started, looping, when the scene becomes active, at `musicVolume`;
  // null keeps whatever plays.
  const char* music = nullptr;
  float musicVolume = 1.0f;
};

// Whether leaving hides the scene's banner: the next scene may show the same one (a fresh visit
// of the same place, the shop after the create scene), and then it stays up.
enum class BannerOnLeave { Hide, Keep };

// Class representing the layer of one scene of the game, the base of every scene and of the
// care-room kit. It is the ad listener for as long as it lives (when ads are on), shows its
// banner and starts its music when the scene becomes active, owns the back gesture while it is
// active (Escape on the desktop) and routes it to onBack(), and leaves through leave(): once.
class GameScene : public engine::Layer, public SceneAdListener {
 public:
  using SceneFactory = std::function<std::shared_ptr<engine::Scene>()>;

  // The banner, the music and the back gesture; a scene that overrides calls this first.
  void onEnter() override;
  // Gives the back gesture up; a scene that overrides calls this last.
  void onExit() override;

  // Whether leave() has run: the next scene is on its way, and taps and timed steps still
  // arriving here should change nothing.
  bool leaving() const { return leaving_; }

 protected:
  explicit GameScene(SceneValues values);

  // The back gesture: what the scene's home or back button does (or nothing, where the scene
  // has nowhere to go back to). Never called during a scene change.
  virtual void onBack() = 0;

  // Leaves for the scene `next` makes, once: a second call (a double tap, the back gesture
  // after the home button) does nothing and returns false. On the way the banner is hidden
  // (unless kept), the moment's interstitial is tried when given, then `next` is made and
  // replaces this scene with a fade of 0.5 s, or 1.5 s when an interstitial was asked to show.
  // Set the globals the next scene reads before calling. Returns whether an interstitial was
  // asked to show.
  bool leave(const SceneFactory& next, std::optional<AdMoment> moment = std::nullopt,
             BannerOnLeave banner = BannerOnLeave::Hide);

  // Showing and hiding the scene's banner; a scene with more than one placement overrides both.
  virtual void showBanners();
  virtual void hideBanners();

  std::string ownBanner() const override;
  const SceneValues& sceneValues() const { return values_; }

 private:
  SceneValues values_;
  bool leaving_ = false;
};

}  // namespace game
