// animation.hpp: frames of pictures, frame animations and the run-wide animation cache.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// A picture cut to a rectangle (picture pixels, origin at the picture's top-left).
struct SpriteFrame {
  std::shared_ptr<Texture> texture;  // null for a missing picture (draws nothing)
  Rect rect;
  std::string picture;

  // The frame (0, 0, size) of picture `name`; a zero size means the whole picture.
  static SpriteFrame create(const std::string& name, Size size = {});
  static SpriteFrame create(const std::string& name, Rect rect);
};

// Class representing a frame animation: ordered frames, seconds per frame, and a loop count
// (-1: endless).
class Animation {
 public:
  static std::shared_ptr<Animation> create(std::vector<SpriteFrame> frames, float delayPerUnit,
                                           int loops = 1);
  const std::vector<SpriteFrame>& frames() const { return frames_; }
  float delayPerUnit() const { return delay_; }
  int loops() const { return loops_; }
  void setLoops(int loops) { loops_ = loops; }
  // Length of one loop.
  double loopDuration() const { return delay_ * static_cast<double>(frames_.size()); }

 private:
  std::vector<SpriteFrame> frames_;
  float delay_ = 0;
  int loops_ = 1;
};

// Class representing animations stored by name for the whole run. A new animation under an
// existing name replaces it; an animation already playing keeps the frames it started with.
class AnimationCache {
 public:
  static AnimationCache& getInstance();
  void addAnimation(std::shared_ptr<Animation> animation, const std::string& name);
  // The stored animation, or an empty one (no frames, done at once) for an unknown name.
  std::shared_ptr<Animation> getAnimation(const std::string& name) const;
  void removeAll() { animations_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<Animation>> animations_;
};

}  // namespace engine
