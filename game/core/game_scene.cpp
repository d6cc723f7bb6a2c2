// game_scene.cpp: the lifecycle chores every scene shares.
#include "game/core/game_scene.hpp"

#include "engine/scene/director.hpp"
#include "engine/services/audio.hpp"
#include "game/core/back_gesture.hpp"

namespace game {

GameScene::GameScene(SceneValues values) : values_(values) {
  // Registering here rather than in onEnter lets ad events reach the scene before it becomes
  // active.
  listenToAds();
}

void GameScene::onEnter() {
  engine::Layer::onEnter();
  showBanners();
  if (values_.music) {
    engine::Audio& audio = engine::Audio::shared();
    // The volume is set first so the track doesn't start at the previous scene's level.
    audio.setBackgroundMusicVolume(values_.musicVolume);
    audio.playBackgroundMusic(values_.music, true);
  }
  setBackHandler(this, [this] { onBack(); });
}

void GameScene::onExit() {
  clearBackHandler(this);
  engine::Layer::onExit();
}

void GameScene::showBanners() {
  if (values_.banner) showBanner(*values_.banner);
}

void GameScene::hideBanners() {
  if (values_.banner) hideBanner(*values_.banner);
}

std::string GameScene::ownBanner() const {
  return values_.banner ? *values_.banner : std::string();
}

bool GameScene::leave(const SceneFactory& next, std::optional<AdMoment> moment,
                      BannerOnLeave banner) {
  // An empty factory is refused before leaving_ is set, so the scene can still leave later.
  if (leaving_ || !next) return false;
  leaving_ = true;
  if (banner == BannerOnLeave::Hide) hideBanners();
  const float fade = moment ? tryInterstitial(*moment) : kFadeSeconds;
  engine::Director::getInstance().replaceScene(next(), fade);
  // The fade length doubles as the answer: 1.5 s exceeds the plain 0.5 s only after an
  // interstitial was asked to show.
  return fade > kFadeSeconds;
}

}  // namespace game
