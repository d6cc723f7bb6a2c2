// avatar_view.hpp: a pet on screen: the canvas sprite with its layer sprites.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/sprite.hpp"
#include "game/rules/avatar_layers.hpp"

namespace game {

// Class representing one avatar of a scene. The canvas is a sprite of the blank picture; each
// built layer is a child sprite at the canvas centre, attached in layer order at its z-order, so
// every layer picture (all of the canvas size) lines up. A layer with nothing to show shows the
// blank; later changes only swap textures.
class AvatarView {
 public:
  AvatarView() = default;
  AvatarView(const Appearance& look, AvatarScene scene, const AvatarMoment& moment = {});

  // The canvas; the scene places, scales and adds it.
  const std::shared_ptr<engine::Sprite>& canvas() const { return canvas_; }
  // A built layer's sprite, or null for a layer this scene does not build.
  engine::Sprite* layer(AvatarLayer layer) const {
    return layers_[static_cast<std::size_t>(layer)];
  }
  AvatarScene scene() const { return scene_; }
  const AvatarPictures& pictures() const { return pictures_; }

  // Changes one layer: its picture by name (through the texture cache), then drops the textures
  // nothing uses any more.
  void setLayerPicture(AvatarLayer layer, const std::string& picture);
  // Applies a changed look (or moment): swaps the pictures of the layers that differ, then drops
  // unused textures once.
  void refresh(const Appearance& look, const AvatarMoment& moment = {});

 private:
  AvatarScene scene_ = AvatarScene::Create;
  AvatarPictures pictures_;
  std::shared_ptr<engine::Sprite> canvas_;
  std::array<engine::Sprite*, kAvatarLayerCount> layers_{};
};

}  // namespace game
