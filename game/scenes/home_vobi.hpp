// home_vobi.hpp: the title scene: play, shop, videos, and the settings panel with the language.
#pragma once

#include <memory>

#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/core/ads_policy.hpp"

namespace game {

// Class representing the first scene of every run. It sets winSize and factorScale, which every
// later scene uses.
class HomeVobi : public engine::Layer, public SceneAdListener {
 public:
  static std::shared_ptr<engine::Scene> scene();
  bool init();
  void onEnter() override;
  void onExit() override;

  void goSelectVobi();
  void showStore();
  void showVideos();
  void showSettings();
  void showSettings2();
  void quitSettings();
  void selectLanguage(engine::MenuItem* sender);

  // The address the video button opens: the preference "VideoChannelURL" when set.
  static std::string videoChannelUrl();

 protected:
  std::string ownBanner() const override;

 private:
  void showLanguagePictures();

  engine::MenuItem* settingsButton_ = nullptr;
  engine::Sprite* settingsOverlay_ = nullptr;
  engine::Menu* languageMenu_ = nullptr;
  engine::MenuItemImage* englishButton_ = nullptr;
  engine::MenuItemImage* spanishButton_ = nullptr;
  int panelOpen_ = 0;
};

}  // namespace game
