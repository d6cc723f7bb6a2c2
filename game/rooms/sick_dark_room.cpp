// sick_dark_room.cpp: the sick room's dark room: the lamp turns the light off, ghosts fly across
// in pairs and burst into coins when tapped, and the light comes back.
#include <initializer_list>
#include <limits>

#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/services/ads.hpp"
#include "game/core/ads_policy.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/sick_vobi.hpp"
#include "game/rules/record_keys.hpp"
#include "game/rules/rng.hpp"

namespace game {
namespace {

using engine::Vec2;
namespace ev = sick_event;

constexpr float kFade = 0.5f;

std::string ghostPicture(int kind, bool pressed) {
  return "fantasma" + std::to_string(kind) + (pressed ? "_.png" : ".png");
}

// A sprite of `picture` cut to the window's rectangle, at the window's centre, transparent, its
// children fading with it.
std::shared_ptr<engine::Sprite> windowCut(const std::string& picture) {
  auto sprite = engine::Sprite::create(picture, {0, 0, winSize.width, winSize.height});
  sprite->setPosition(winSize.width / 2, winSize.height / 2);
  sprite->setOpacity(0);
  sprite->setCascadeOpacityEnabled(true);
  return sprite;
}

}  // namespace

void SickVobi::buildDarkRoom() {
  const float W = winSize.width, H = winSize.height, f = factorScale;

  auto veil = windowCut("bgSickDark.png");
  veil_ = veil.get();
  addChild(veil, 4);
  // In the dark only the pet's eyes glow.
  engine::Sprite* pet = petContainer();
  auto eyes = engine::Sprite::create(eyesPicture(eyesStyle, eyesColor));
  eyes->setScale(pet->getScale());
  eyes->setPosition(pet->getPosition());
  veil_->addChild(eyes, 0);

  // A dark strip under the banner, so that the banner's edge does not show the lit room.
  const float strip = adsEnabled() ? engine::Ads::shared().bannerHeight(true) + 15.0f : 0.0f;
  engine::Sprite* bottom = addSprite("bgSickDark2.png", {W / 2, strip / 2}, 5);
  const engine::Size stripSize = bottom->getContentSize();
  bottom->setScale(stripSize.width > 0 ? W / stripSize.width : 1,
                   stripSize.height > 0 ? strip / stripSize.height : 0);
  bottom->setOpacity(0);
  bottom->setCascadeOpacityEnabled(true);
  strip_ = bottom;

  ghostBurst_ = addEffect("particleGhostExplode.plist", f, {-W / 2, -H / 2}, 6);
  ghostBurst_->stopSystem();

  vobiMonedas = getIntPreference(prefs::kVobiMonedas, 0);
  auto panel = windowCut("pixelTrans.png");
  coinPanel_ = panel.get();
  addChild(panel, 4);
  coins_ = addCoinCounter(*coinPanel_, vobiMonedas, 0);
}

// --- lights off ---

void SickVobi::fadeDark(bool dark) {
  auto fade = [dark](bool in) {
    return in == dark ? engine::FadeIn::create(kFade) : engine::FadeOut::create(kFade);
  };
  for (engine::Node* node : std::initializer_list<engine::Node*>{veil_, strip_, coinPanel_})
    node->runAction(fade(true));
  for (engine::Node* node : std::initializer_list<engine::Node*>{lamp_, homeButton()})
    node->runAction(fade(false));
}

void SickVobi::actionLoadDarkScene() {
  if (leaving()) return;
  const SickEvents events = progress_.lightsOff(objectDragActive_ != DragState::None, gameRng());
  if (events.empty()) return;
  audio().stopAllEffects();
  objectDragActive_ = DragState::Busy;
  engine::TextureCache::getInstance().removeUnusedTextures();

  fadeDark(true);
  lamp_->setEnabled(false);
  homeButton()->setEnabled(false);
  if (progress_.kitOpened()) {
    divisableBtns();
  } else {
    kitButton_->setEnabled(false);
  }
  progress_.setCoinsShown(vobiMonedas);
  coins_.show(vobiMonedas);

  // Two ghosts every half second, 26 in all.
  for (int pair = 0; pair < 2; ++pair) {
    runAction(engine::Repeat::create(
        engine::Sequence::create(
            {engine::CallFunc::create([this] { addGhost(); }), engine::DelayTime::create(0.5)}),
        13));
  }
}

std::array<engine::Size, kGhostKinds> SickVobi::ghostSizes() const {
  std::array<engine::Size, kGhostKinds> sizes;
  for (int kind = 1; kind <= kGhostKinds; ++kind) {
    const engine::Size s = pictureSize(ghostPicture(kind, false));
    sizes[static_cast<std::size_t>(kind - 1)] = {s.width * factorScale, s.height * factorScale};
  }
  return sizes;
}

void SickVobi::addGhost() {
  const SickEvents events = progress_.addGhost(gameRng(), winSize, ghostSizes());
  if (events.empty()) return;
  const GhostFlight g = std::get<ev::GhostReleased>(events.front()).flight;
  auto ghost =
      engine::MenuItemImage::create(ghostPicture(g.kind, false), ghostPicture(g.kind, true),
                                    [this](engine::MenuItem* item) { quitGhost(item); });
  ghost->setTag(g.number);
  ghost->setPosition(g.start);
  // Ghosts keep their drawn size on every screen; they turn to face the way they fly.
  ghost->setScale(g.mirrorX ? -1.0f : 1.0f, g.mirrorY ? -1.0f : 1.0f);
  ghost->setRotation(g.rotation);
  const int number = g.number;
  // The ghost's own flight ends with its removal, so that a tap (which stops the flight) and
  // the arrival can never both take it away.
  ghost->runAction(engine::Sequence::create(
      {engine::MoveTo::create(2, g.end), engine::CallFuncN::create([this, number](engine::Node* n) {
         progress_.ghostLeft(number);
         n->removeFromParentAndCleanup(true);
       })}));
  homeMenu()->addItems({ghost});
  if (g.number == kGhostCount) after(4, [this] { exitDarkScene(); });
}

void SickVobi::quitGhost(engine::MenuItem* ghost) {
  if (leaving()) return;
  const int number = ghost->getTag();
  const SickEvents events = progress_.tapGhost(number, gameRng());
  if (events.empty()) return;
  ghost->setEnabled(false);
  audio().playEffect("soundExplodeGhost.wav");
  ghost->stopAllActions();
  const auto& burst = std::get<ev::GhostBurst>(events.front());
  analiceGhost(number, burst.coins, ghost->getPosition());
  ghost->removeFromParentAndCleanup(true);
}

void SickVobi::analiceGhost(int /*number*/, int coins, Vec2 point) {
  ghostBurst_->setPosition(point);
  ghostBurst_->resetSystem();
  if (coins <= 0) return;
  vobiMonedas = static_cast<int>(std::min<long long>(static_cast<long long>(vobiMonedas) + coins,
                                                     std::numeric_limits<int>::max()));
  setIntPreference(prefs::kVobiMonedas, vobiMonedas);
  const bool lucky = coins == kLuckyGhostCoins;
  flyCoin(lucky ? "miniVobiMonedas2.png" : "miniVobiMonedas.png", point);
  if (lucky) {
    coinPanel_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.8),
         engine::Repeat::create(
             engine::Sequence::create({engine::CallFunc::create([this] { addVobiMonedas(); }),
                                       engine::DelayTime::create(0.1)}),
             8)}));
  } else {
    coinPanel_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([this] { addVobiMonedas2(); })}));
  }
}

void SickVobi::flyCoin(const char* picture, Vec2 from) {
  engine::Sprite* coin = addSprite(picture, from, 2, coinPanel_);
  const std::vector<Vec2> path = coins_.pathFrom(from);
  coin->runAction(engine::Sequence::create({engine::DelayTime::create(0.3),
                                            engine::CardinalSplineTo::create(0.6, path, 0),
                                            engine::RemoveSelf::create()}));
  coin->runAction(engine::ScaleTo::create(0.9, 1.3f * factorScale));
}

void SickVobi::addVobiMonedas() {
  coins_.show(progress_.showCoins(2));
  audio().playEffect("soundSameCards.mp3");
}

void SickVobi::addVobiMonedas2() {
  coins_.show(progress_.showCoins(1));
  audio().playEffect("soundSameCards.mp3");
}

// --- lights on ---

void SickVobi::exitDarkScene() {
  const SickEvents events = progress_.lightsOn();
  if (events.empty()) return;
  const bool healed = std::get<ev::LightsOn>(events.front()).healed;
  fadeDark(false);
  homeButton()->setEnabled(true);
  // A pet healed in the dark keeps its finish: the lamp stays off and the pet does not cry.
  lamp_->setEnabled(!healed);
  show(events);
  objectDragActive_ = DragState::None;
  if (!healed) audio().playEffect("soundCryVobi.mp3", true);
}

}  // namespace game
