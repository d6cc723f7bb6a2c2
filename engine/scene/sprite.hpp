// sprite.hpp: a node that shows a picture or a part of one.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.hpp"
#include "engine/scene/animation.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// Class representing a picture on screen, placed by its centre. A sprite of a missing picture
// exists, has size 0 x 0 and draws nothing. A cut rectangle larger than the picture repeats the
// picture's edge pixels.
class Sprite : public Node {
 public:
  static std::shared_ptr<Sprite> create();  // empty: no picture, size 0
  static std::shared_ptr<Sprite> create(const std::string& picture);
  // `rect` in picture pixels, origin at the picture's top-left; the content size is its size.
  static std::shared_ptr<Sprite> create(const std::string& picture, Rect rect);
  static std::shared_ptr<Sprite> createWithSpriteFrame(const SpriteFrame& frame);
  Sprite();

  // Swaps the picture: the rectangle and the content size become the new picture's.
  void setTexture(const std::string& picture);
  void setTextureRect(Rect rect);
  Rect getTextureRect() const { return rect_; }
  // Shows a frame: texture and rectangle; the content size becomes the rectangle's.
  void setSpriteFrame(const SpriteFrame& frame);
  const std::string& getPictureName() const { return picture_; }
  const std::shared_ptr<Texture>& getTexture() const { return texture_; }

  // A picture flip: mirrors only what this sprite draws, not its children or its bounding box.
  void setFlippedX(bool on) { flipX_ = on; }
  void setFlippedY(bool on) { flipY_ = on; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  void setAdditiveBlend(bool on) { additive_ = on; }

  void draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) override;
  void describe(NodeDescription& out) const override;

 private:
  std::shared_ptr<Texture> texture_;
  std::string picture_;
  Rect rect_;
  bool flipX_ = false, flipY_ = false;
  bool additive_ = false;
};

}  // namespace engine
