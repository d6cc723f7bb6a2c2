// home_vobi.hpp: the title scene: play, shop, videos, and the settings panel with the language.
#pragma once

#include <memory>

#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/core/game_scene.hpp"

namespace game {

// Class representing the first scene of every run. It sets winSize and factorScale, which every
// later scene uses.
class HomeVobi : public GameScene {
 public:
  static std::shared_ptr<engine::Scene> scene();
  HomeVobi();
  bool init();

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
  // The title screen is where the game starts: the back gesture has nowhere to go.
  void onBack() override {}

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
