// sprite.cpp: pictures on screen.
#include "engine/scene/sprite.hpp"

#include "engine/scene/director.hpp"
#include "engine/scene/texture_cache.hpp"

namespace engine {

// Shows a rectangle of a cached picture, stretched over the node's content size. The picture and
// frame setters reset the source rectangle and content size together, and draw turns them into one
// quad. With no texture both are empty and draw returns early.
std::shared_ptr<Sprite> Sprite::create() {
  return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(const std::string& picture) {
  auto s = std::make_shared<Sprite>();
  s->setTexture(picture);
  return s;
}

std::shared_ptr<Sprite> Sprite::create(const std::string& picture, Rect rect) {
  auto s = std::make_shared<Sprite>();
  s->setTexture(picture);
  // Without a texture the size stays zero; applying the rectangle would give an empty sprite a
  // size.
  if (s->texture_) s->setTextureRect(rect);
  return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
  auto s = std::make_shared<Sprite>();
  s->setSpriteFrame(frame);
  return s;
}

Sprite::Sprite() = default;

void Sprite::setTexture(const std::string& picture) {
  // Stored even if no texture results, so describe still reports the requested name.
  picture_ = picture;
  texture_ = TextureCache::getInstance().addImage(picture);
  Size s = texture_ ? texture_->size() : Size{};
  rect_ = {0, 0, s.width, s.height};
  setContentSize(s);
}

// Replaces any content size set earlier, so a custom stretch must be set after this call.
void Sprite::setTextureRect(Rect rect) {
  rect_ = rect;
  setContentSize(rect.size());
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
  texture_ = frame.texture;
  picture_ = frame.picture;
  if (texture_) {
    rect_ = frame.rect;
    setContentSize(frame.rect.size());
  } else {
    rect_ = {};
    setContentSize({});
  }
}

void Sprite::draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) {
  if (!texture_ || alpha == 0) return;
  Size cs = getContentSize();
  if (cs.width <= 0 || cs.height <= 0) return;
  // Off-screen pictures cost nothing.
  Rect onScreen = world.applyToRect({0, 0, cs.width, cs.height});
  if (!onScreen.intersects(Director::getInstance().viewRect())) return;
  DrawQuad q;
  q.texture = texture_.get();
  q.source = rect_;
  // The quad's local rectangle is the source's size; stretch it over the content size.
  float sx = rect_.width > 0 ? cs.width / rect_.width : 1;
  float sy = rect_.height > 0 ? cs.height / rect_.height : 1;
  // The stretch applies before `world`, in local space: a 50 x 20 source on a 100 x 20 content
  // size gives sx = 2 and sy = 1.
  q.transform = world * Affine{sx, 0, 0, sy, 0, 0};
  q.color = getColor();
  q.alpha = alpha;
  q.flipX = flipX_;
  q.flipY = flipY_;
  q.additive = additive_;
  renderer.drawQuad(q);
}

void Sprite::describe(NodeDescription& out) const {
  out.type = "sprite";
  if (!picture_.empty()) out.picture = picture_;
}

}  // namespace engine
