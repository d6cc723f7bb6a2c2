// scene_helpers.hpp: the small pieces many scenes share.
#pragma once

#include <memory>
#include <utility>

#include "engine/scene/scene.hpp"
#include "game/core/menu_panel.hpp"
#include "game/core/particle_scale.hpp"

namespace game {

// --- building a scene ---

// The scene root with its layer of type L: the layer is made, its init(args...) runs, and it
// becomes the scene's only child. A layer whose init() fails is dropped: the scene comes back
// without it and the layer comes back null.
template <typename L, typename... Args>
std::pair<std::shared_ptr<engine::Scene>, std::shared_ptr<L>> sceneAndLayer(Args&&... args) {
  auto scene = engine::Scene::create();
  auto layer = std::make_shared<L>();
  if (!layer->init(std::forward<Args>(args)...)) return {scene, nullptr};
  scene->addChild(layer);
  return {scene, layer};
}

// The same scene when the caller needs only the scene.
template <typename L, typename... Args>
std::shared_ptr<engine::Scene> sceneWithLayer(Args&&... args) {
  return sceneAndLayer<L>(std::forward<Args>(args)...).first;
}

}  // namespace game
