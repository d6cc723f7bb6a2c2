// placeholder_scene.hpp: a plain stand-in for a place of the game that is not built yet.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene.hpp"
#include "game/core/game_scene.hpp"

namespace game {

// Class representing a scene that says, in the interface language, that this place is not open
// yet, and goes back to where the child came from at the first tap (or the back gesture).
class PlaceholderScene : public GameScene {
 public:
  // `place` names the destination in the log; `back` makes the scene to return to.
  static std::shared_ptr<engine::Scene> scene(const std::string& place, SceneFactory back);

  PlaceholderScene();
  bool init(const std::string& place, SceneFactory back);
  void touchesEnded(const std::vector<const engine::Touch*>& touches) override;

 protected:
  void onBack() override { goBack(); }

 private:
  void goBack();
  SceneFactory back_;
};

}  // namespace game
