// scene_helpers.hpp: the small pieces many scenes share.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/actions.hpp"
#include "engine/base/geometry.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/core/menu_panel.hpp"
#include "game/core/particle_scale.hpp"
#include "game/core/shared_state.hpp"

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

// --- measuring ---

// A picture's size as stored (zero for a missing picture).
engine::Size pictureSize(const std::string& picture);
// The width / height of a measuring picture times `scale` (the picture scale unless said).
float measureX(const std::string& picture, float scale = factorScale);
float measureY(const std::string& picture, float scale = factorScale);
// The size `node` takes on screen: its content size times the size of its own scale.
engine::Size onScreenSize(const engine::Node& node);
// The centre that puts `node`'s box on screen against `corner`, reaching from it towards
// `towards` (1 or -1 on each axis): {1, 1} lays it right of and above a bottom-left corner,
// {1, -1} right of and below a top-left one.
engine::Vec2 centreFrom(const engine::Node& node, engine::Vec2 corner, engine::Vec2 towards);
// A place half a window left of and below the window, where a piece waits unseen.
engine::Vec2 offScreen();

// --- pictures over the whole window ---

// Stretches `sprite` over the window (winSize) and centres it. A picture without a size keeps
// its scale rather than becoming infinitely large: it draws nothing whatever its scale.
void stretchToWindow(engine::Sprite& sprite);
// A background picture stretched over the window and centred, added to `parent` at `z`.
engine::Sprite* addBackground(engine::Node& parent, const std::string& picture, int z = -1);
// A cut of "pixelTransBlack.png" as large as the window, at its centre: the dark veils. While a
// veil shows (not hidden, not fully transparent) it takes every tap that lands on it: no button,
// list or text field drawn under it answers. What is drawn over it (its own children, nodes of a
// higher z) still does.
std::shared_ptr<engine::Sprite> makeWindowVeil();

// --- sprites, effects and animations ---

// A sprite at the picture scale (factorScale) at `position`, added to `parent` at `z`.
engine::Sprite* addScaledSprite(engine::Node& parent, const std::string& picture,
                                engine::Vec2 position, int z, int tag = engine::Node::kNoTag);
// A particle system from `file`, fitted with particleScaleTo by `factor`, at `position`, added
// to `parent` at `z`.
engine::ParticleSystem* addEffect(engine::Node& parent, const std::string& file, float factor,
                                  engine::Vec2 position, int z);
// Plays the animation stored in the animation cache under `name`.
engine::ActionPtr animateNamed(const std::string& name);

// --- the coin counter ---

// The coin balance at the window's top-right corner: the coin icon and the number, drawn twice
// (a black shadow and the number over it).
struct CoinCounter {
  engine::Sprite* icon = nullptr;
  engine::Label* shadow = nullptr;
  engine::Label* label = nullptr;
  // Shows `coins` in both labels.
  void show(int coins) const;
  // The curve a won coin flies along from `from` to the icon: through a point half-way across
  // and six tenths of the way up.
  std::vector<engine::Vec2> pathFrom(engine::Vec2 from) const;
};
// Adds the counter showing `coins` to `parent` (whose space is the window's): the icon and the
// shadow at `z`, the number at `z` + 1.
CoinCounter addCoinCounter(engine::Node& parent, int coins, int z);

// --- buttons ---

// The home button ("btnHome1.png", pressed "btnHome2.png") at `scale`, in the window's top-left
// corner.
std::shared_ptr<engine::MenuItemImage> makeHomeButton(engine::MenuItem::Callback action,
                                                      float scale = factorScale);
// The yes/no question ("recuadroYesNo.png" at the picture scale, at the window's centre) with
// "btnYes.png" (tag 0) and "btnNo.png" (tag 1) at a quarter and three quarters of its width,
// both calling `answer`. The caller adds it and hides it until the question is asked.
std::shared_ptr<engine::Sprite> makeYesNoBox(engine::MenuItem::Callback answer);
// The play-again button of a finished activity ("reload.png", pressed "reload_.png") at the
// picture scale at `at`, added to `menu`, which then rises above the finish's veils and effects
// (z 10).
void addReloadButton(engine::Menu& menu, engine::Vec2 at, engine::MenuItem::Callback action);

}  // namespace game
