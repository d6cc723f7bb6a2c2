// avatar_view.cpp: building and changing a pet's layer sprites.
#include "game/appearance/avatar_view.hpp"

#include "engine/scene/texture_cache.hpp"

namespace game {

// Composes the pictures first, then builds the sprites once. The canvas owns its layer sprites as
// children, so layers_ keeps plain pointers that stay valid as long as the canvas keeps those
// children.
AvatarView::AvatarView(const Appearance& look, AvatarScene scene, const AvatarMoment& moment)
    : scene_(scene), pictures_(composeAvatar(look, scene, moment)) {
  canvas_ = engine::Sprite::create(pictures_.canvas);
  engine::Size size = canvas_->getContentSize();
  for (AvatarLayer l : allAvatarLayers()) {
    const LayerPicture& p = pictures_[l];
    // A skipped layer keeps its null entry in layers_, which is why both methods below test the
    // pointer.
    if (!p.built) continue;
    auto sprite = engine::Sprite::create(p.picture);
    sprite->setPosition(size.width / 2, size.height / 2);
    canvas_->addChild(sprite, p.z);
    layers_[static_cast<std::size_t>(l)] = sprite.get();
  }
}

void AvatarView::setLayerPicture(AvatarLayer layer, const std::string& picture) {
  engine::Sprite* sprite = this->layer(layer);
  if (!sprite) return;
  sprite->setTexture(picture);
  // Keeps the record equal to the screen, since refresh() compares against it to find what
  // changed.
  pictures_.layers[static_cast<std::size_t>(layer)].picture = picture;
  engine::TextureCache::getInstance().removeUnusedTextures();
}

void AvatarView::refresh(const Appearance& look, const AvatarMoment& moment) {
  AvatarPictures next = composeAvatar(look, scene_, moment);
  for (AvatarLayer l : changedLayers(pictures_, next)) {
    if (engine::Sprite* sprite = layer(l)) sprite->setTexture(next[l].picture);
  }
  // Replaced only after the loop, which needs the old pictures for the comparison.
  pictures_ = next;
  engine::TextureCache::getInstance().removeUnusedTextures();
}

}  // namespace game
