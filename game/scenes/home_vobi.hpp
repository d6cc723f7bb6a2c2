// home_vobi.hpp: the title scene: play, shop, videos behind the grown-ups' gate, and the settings
// panel with the language and the sound switches.
#pragma once

#include <memory>

#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/core/game_scene.hpp"
#include "game/core/grown_up_gate_layer.hpp"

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
  // The settings panel's switches: each turns its sound on or off at once and remembers it.
  void selectMusic();
  void selectSounds();

  // The address the video button opens: the preference "VideoChannelURL" when set.
  static std::string videoChannelUrl();

 protected:
  // The back gesture closes what is open over the title screen, as its own close control does:
  // the grown-ups' gate, else the settings panel. With neither open it does nothing: the title
  // screen is where the game starts, and there is nowhere to go back to.
  void onBack() override;

 private:
  void showLanguagePictures();
  void showSoundPictures();

  engine::MenuItem* settingsButton_ = nullptr;
  engine::Sprite* settingsOverlay_ = nullptr;
  engine::Menu* languageMenu_ = nullptr;
  engine::MenuItemImage* englishButton_ = nullptr;
  engine::MenuItemImage* spanishButton_ = nullptr;
  engine::Menu* soundMenu_ = nullptr;
  engine::MenuItemImage* musicButton_ = nullptr;
  engine::MenuItemImage* soundsButton_ = nullptr;
  std::weak_ptr<GrownUpGateLayer> gate_;
  int panelOpen_ = 0;
};

}  // namespace game
