// animation.cpp: sprite frames, frame animations and the animation cache.
#include "engine/scene/animation.hpp"

#include "engine/scene/texture_cache.hpp"

namespace engine {

SpriteFrame SpriteFrame::create(const std::string& name, Size size) {
  SpriteFrame f;
  f.picture = name;
  f.texture = TextureCache::getInstance().addImage(name);
  Size s = size;
  // The whole picture is used only when neither side is positive, so 64 by 0 stays as given. With
  // a missing picture the rectangle is empty.
  if (s.width <= 0 && s.height <= 0) s = f.texture ? f.texture->size() : Size{};
  f.rect = {0, 0, s.width, s.height};
  return f;
}

// The rectangle is taken as given, without a check against the picture's size.
SpriteFrame SpriteFrame::create(const std::string& name, Rect rect) {
  SpriteFrame f;
  f.picture = name;
  f.texture = TextureCache::getInstance().addImage(name);
  f.rect = rect;
  return f;
}

std::shared_ptr<Animation> Animation::create(std::vector<SpriteFrame> frames, float delayPerUnit,
                                             int loops) {
  auto a = std::make_shared<Animation>();
  a->frames_ = std::move(frames);
  a->delay_ = delayPerUnit;
  a->loops_ = loops;
  return a;
}

AnimationCache& AnimationCache::getInstance() {
  static AnimationCache instance;
  return instance;
}

// A null animation is ignored and leaves what the name already had, so a stored entry is never
// null.
void AnimationCache::addAnimation(std::shared_ptr<Animation> animation, const std::string& name) {
  if (animation) animations_[name] = std::move(animation);
}

// The empty animation is made afresh for each call and not stored, so callers can use the result
// without a null check.
std::shared_ptr<Animation> AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  if (it != animations_.end()) return it->second;
  return Animation::create({}, 0, 1);
}

}  // namespace engine
