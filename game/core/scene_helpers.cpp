// scene_helpers.cpp: the pieces many scenes share.
#include "game/core/scene_helpers.hpp"

#include <cmath>

#include "engine/scene/texture_cache.hpp"

namespace game {

engine::Size pictureSize(const std::string& picture) {
  return engine::TextureCache::getInstance().sizeOf(picture);
}

float measureX(const std::string& picture, float scale) {
  return pictureSize(picture).width * scale;
}

float measureY(const std::string& picture, float scale) {
  return pictureSize(picture).height * scale;
}

engine::Size onScreenSize(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  return {size.width * std::abs(node.getScaleX()), size.height * std::abs(node.getScaleY())};
}

}  // namespace game
