// placeholder_scene.cpp: the stand-in scene.
#include "game/scenes/placeholder_scene.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/services/audio.hpp"
#include "engine/ui/label.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"

namespace game {

std::shared_ptr<engine::Scene> PlaceholderScene::scene(const std::string& place,
                                                       SceneFactory back) {
  // The arguments are handed on to init. The factory is moved, since this function has no further
  // use for it.
  return sceneWithLayer<PlaceholderScene>(place, std::move(back));
}

// No banner and no music of its own: the place it stands in for has not chosen them yet.
PlaceholderScene::PlaceholderScene() : GameScene({}) {}

// Relies on winSize and factorScale, which the title scene sets at the start of the run. `place`
// only reaches the log; the child sees the same text for every destination.
bool PlaceholderScene::init(const std::string& place, SceneFactory back) {
  back_ = std::move(back);
  engine::log("Escena pendiente: %s", place.c_str());
  const float W = winSize.width, H = winSize.height, f = factorScale;
  addBackground(*this, "fondoStageSelect.png");
  const char* title = Idioma == 1 ? "Coming soon!" : "¡Muy pronto!";
  const char* hint = Idioma == 1 ? "Tap to go back" : "Toca para volver";
  auto big = engine::Label::create(title, "RifficFree-Bold.ttf", 96 * f);
  big->setColor({120, 70, 150});
  big->setPosition(W / 2, H * 0.55f);
  addChild(big, 1);
  auto small = engine::Label::create(hint, "RifficFree-Bold.ttf", 48 * f);
  small->setColor({120, 70, 150});
  small->setPosition(W / 2, H * 0.38f);
  addChild(small, 1);
  setTouchEnabled(true);
  return true;
}

// The touches themselves are not looked at: a tap anywhere on the screen goes back.
void PlaceholderScene::touchesEnded(const std::vector<const engine::Touch*>&) {
  goBack();
}

void PlaceholderScene::goBack() {
  // With an empty factory there is nowhere to return to, so the tap does nothing. A tap after the
  // change has begun is dropped too, which keeps the sound from playing twice.
  if (leaving() || !back_) return;
  engine::Audio::shared().playEffect("soundBtnBack.wav");
  leave(back_);
}

}  // namespace game
