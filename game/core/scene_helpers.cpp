// scene_helpers.cpp: the pieces many scenes share.
#include "game/core/scene_helpers.hpp"

#include <cmath>
#include <utility>

#include "engine/fx/particle_system.hpp"
#include "engine/scene/animation.hpp"
#include "engine/scene/texture_cache.hpp"

namespace game {

// Builds the sprites, buttons, effects and coin display that scenes place, and does the size
// arithmetic behind them. winSize and factorScale are read at the moment of each call, so both
// must hold the view's values before a piece is made; a later change does not move or rescale
// pieces already built. The add helpers attach their node to a parent or menu, while the make
// helpers return a shared pointer that the caller has to attach.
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

// The result suits a node placed by its centre. One that is 100 by 60 on screen, with corner {0,
// 320} and towards {1, -1}, gets {50, 290}.
engine::Vec2 centreFrom(const engine::Node& node, engine::Vec2 corner, engine::Vec2 towards) {
  const engine::Size size = onScreenSize(node);
  return {corner.x + towards.x * size.width / 2, corner.y + towards.y * size.height / 2};
}

engine::Vec2 offScreen() {
  return {-winSize.width / 2, -winSize.height / 2};
}

void stretchToWindow(engine::Sprite& sprite) {
  const engine::Size size = sprite.getContentSize();
  if (size.width > 0 && size.height > 0)
    sprite.setScale(winSize.width / size.width, winSize.height / size.height);
  sprite.setPosition(winSize.width / 2, winSize.height / 2);
}

engine::Sprite* addBackground(engine::Node& parent, const std::string& picture, int z) {
  auto background = engine::Sprite::create(picture);
  stretchToWindow(*background);
  // This plain pointer does not keep the sprite alive; it is good only while something else, such
  // as the parent, holds it.
  engine::Sprite* raw = background.get();
  parent.addChild(background, z);
  return raw;
}

std::shared_ptr<engine::Sprite> makeWindowVeil() {
  auto veil = engine::Sprite::create("pixelTransBlack.png",
                                     engine::Rect{0, 0, winSize.width, winSize.height});
  veil->setPosition(winSize.width / 2, winSize.height / 2);
  // Whatever a veil dims must not answer a tap on it: buttons under a shown veil stay still.
  veil->setBlocksTouches(true);
  return veil;
}

engine::Sprite* addScaledSprite(engine::Node& parent, const std::string& picture,
                                engine::Vec2 position, int z, int tag) {
  auto sprite = engine::Sprite::create(picture);
  sprite->setScale(factorScale);
  sprite->setPosition(position);
  engine::Sprite* raw = sprite.get();
  parent.addChild(sprite, z, tag);
  return raw;
}

engine::ParticleSystem* addEffect(engine::Node& parent, const std::string& file, float factor,
                                  engine::Vec2 position, int z) {
  auto system = engine::ParticleSystem::create(file);
  particleScaleTo(*system, factor);
  system->setPosition(position);
  engine::ParticleSystem* raw = system.get();
  parent.addChild(system, z);
  return raw;
}

engine::ActionPtr animateNamed(const std::string& name) {
  return engine::Animate::create(engine::AnimationCache::getInstance().getAnimation(name));
}

std::shared_ptr<engine::MenuItemImage> makeHomeButton(engine::MenuItem::Callback action,
                                                      float scale) {
  auto home = engine::MenuItemImage::create("btnHome1.png", "btnHome2.png", std::move(action));
  const engine::Size size = home->getContentSize();
  home->setScale(scale);
  // The content size ignores the item's own scale, so it is multiplied in here. A 100 by 80
  // picture at scale 0.5 in a 480 by 320 window is centred at {25, 300}.
  home->setPosition(size.width * scale / 2, winSize.height - size.height * scale / 2);
  return home;
}

std::shared_ptr<engine::Sprite> makeYesNoBox(engine::MenuItem::Callback answer) {
  auto box = engine::Sprite::create("recuadroYesNo.png");
  box->setScale(factorScale);
  box->setPosition(winSize.width / 2, winSize.height / 2);
  // The buttons are placed in the box's own unscaled space, so factorScale must not be applied to
  // these positions again.
  const engine::Size bs = box->getContentSize();
  // The callback is copied here and moved only into the second button; moving it here would leave
  // that one without its answer.
  auto yes = engine::MenuItemImage::create("btnYes.png", "btnYes_.png", answer);
  yes->setTag(0);
  yes->setPosition(bs.width / 4, bs.height / 2);
  auto no = engine::MenuItemImage::create("btnNo.png", "btnNo_.png", std::move(answer));
  no->setTag(1);
  no->setPosition(bs.width * 3 / 4, bs.height / 2);
  box->addChild(engine::Menu::createWithArray({yes, no}));
  return box;
}

void addReloadButton(engine::Menu& menu, engine::Vec2 at, engine::MenuItem::Callback action) {
  auto reload = engine::MenuItemImage::create("reload.png", "reload_.png", std::move(action));
  reload->setScale(factorScale);
  reload->setPosition(at);
  menu.addChild(reload);
  // The order belongs to the whole menu, so its other items rise too.
  menu.setLocalZOrder(10);
}

// --- the coin counter ---

namespace {

constexpr float kCoinBoxWidth = 400;
constexpr float kCoinBoxHeight = 80;
constexpr float kCoinFontSize = 56;

// The box has a fixed width and right alignment, so the last digit stays in place as the number
// grows.
std::shared_ptr<engine::Label> coinLabel(int coins) {
  auto label = engine::Label::create(std::to_string(coins), "Arial-Bold", kCoinFontSize,
                                     {kCoinBoxWidth, kCoinBoxHeight}, engine::HAlign::Right,
                                     engine::VAlign::Center);
  label->setScale(factorScale);
  return label;
}

}  // namespace

// Both labels must change together, or the shadow would show the old number. The pointers are null
// until addCoinCounter fills them.
void CoinCounter::show(int coins) const {
  const std::string text = std::to_string(coins);
  label->setString(text);
  shadow->setString(text);
}

std::vector<engine::Vec2> CoinCounter::pathFrom(engine::Vec2 from) const {
  const engine::Vec2 to = icon->getPosition();
  return {from, {from.x + (to.x - from.x) * 0.5f, from.y + (to.y - from.y) * 0.6f}, to};
}

CoinCounter addCoinCounter(engine::Node& parent, int coins, int z) {
  CoinCounter counter;
  // Added at the origin first, because its final place depends on its size once scaled.
  counter.icon = addScaledSprite(parent, "VobiMonedas.png", {}, z);
  const engine::Size icon = onScreenSize(*counter.icon);
  // Six tenths instead of half leaves a gap of a tenth of the icon: 50 wide in a 480 window, it
  // ends at 475.
  counter.icon->setPosition(winSize.width - icon.width * 0.6f, winSize.height - icon.height * 0.6f);
  auto shadow = coinLabel(coins);
  shadow->setColor({0, 0, 0});
  // With factorScale 0.5 and that same icon, the number's box is centred at 310 and ends at 410,
  // short of the icon's left edge at 425.
  shadow->setPosition(winSize.width - icon.width - kCoinBoxWidth * factorScale * 0.6f,
                      counter.icon->getPositionY());
  counter.shadow = shadow.get();
  parent.addChild(shadow, z);
  auto label = coinLabel(coins);
  label->setPosition(shadow->getPositionX() - 2, shadow->getPositionY() + 2);
  counter.label = label.get();
  parent.addChild(label, z + 1);
  return counter;
}

}  // namespace game
