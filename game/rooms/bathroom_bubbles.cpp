// bathroom_bubbles.cpp: the tub's bubbles: duck bubbles that pop into rubber ducks, the rinse
// duck, the giant bubble that carries the pet away, and the splashes.
#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/services/audio.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/bathroom_vobi.hpp"
#include "game/rules/rng.hpp"

namespace game {
namespace {

using engine::Vec2;

// One chance in this many for a duck bubble at each touch.
constexpr int kDuckOdds = 60;
constexpr int kDuckLuckyNumber = 25;

}  // namespace

void BathroomVobi::serveBubbles(Vec2 point) {
  if (duckBubble_) {
    engine::Sprite* newest = newestDuckBubble_.lock().get();
    if (newest && inside(newest, point)) {
      ++countDucks;
      setIntPreference(prefs::kCountDucks, countDucks);
      finishBurbblePato(newest);
    }
  } else {
    addBurbblePato();
  }
  if (bath_.petBubbleUp()) {
    if (giantBubble_ && inside(giantBubble_, point)) finishBurbbleVobi();
  } else {
    addBurbbleVobi();
  }
}

int BathroomVobi::riseAndSpin(engine::Sprite* bubble, engine::Sprite* skin, float topY,
                              std::function<void()> popped) {
  // Three draws, in this order: the rise time, the spin time and the spin angle.
  const int rise = gameRng().below(6) + 3;
  const float spinTime = static_cast<float>(gameRng().below(3)) + 1.1f;
  const float spinAngle = static_cast<float>(gameRng().below(160) + 90);
  bubble->runAction(
      engine::Sequence::create({engine::MoveTo::create(rise, {bubble->getPositionX(), topY}),
                                engine::CallFunc::create(std::move(popped))}));
  skin->runAction(engine::RepeatForever::create(engine::RotateBy::create(spinTime, spinAngle)));
  return rise;
}

void BathroomVobi::launchDuckBubble(float x, int z) {
  auto bubble = engine::Sprite::create("burbblePatoBg.png");
  bubble->setScale(factorScale);
  bubble->setPosition(x, tubCentre_.y - measureY("separadorPatoTinaY.png"));
  const engine::Size size = bubble->getContentSize();
  auto duck = engine::Sprite::create("patoHule.png");
  duck->setPosition(size.width / 2, size.height / 2);
  bubble->addChild(duck, 0);
  auto skin = engine::Sprite::create("burbblePato.png");
  skin->setPosition(size.width / 2, size.height / 2);
  engine::Sprite* skinRaw = skin.get();
  bubble->addChild(skin, 1);
  engine::Sprite* raw = bubble.get();
  addChild(bubble, z);
  newestDuckBubble_ = std::static_pointer_cast<engine::Sprite>(raw->sharedFromThis());
  inTheTub_.push_back(newestDuckBubble_);
  // A duck bubble rises out of the window before it pops.
  const float outOfTheWindow = winSize.height + onScreenSize(*raw).height / 2;
  riseAndSpin(raw, skinRaw, outOfTheWindow, [this, raw] { finishBurbblePato(raw); });
}

void BathroomVobi::addBurbblePato() {
  if (gameRng().below(kDuckOdds) != kDuckLuckyNumber) return;
  engine::logMessage("Agrega Burbble Pato");
  duckBubble_ = true;
  const float bubbleWidth = measureX("burbblePatoBg.png");
  const float tubWidth = tubBack_->getContentSize().width * factorScale;
  const float tubLeft = tubCentre_.x - tubWidth / 2;
  // A bubble as wide as the tub still gets a place: the range never drops below one point.
  const int room = std::max(1, static_cast<int>(tubWidth - bubbleWidth));
  const float x = tubLeft + bubbleWidth / 2 + static_cast<float>(gameRng().below(room));
  const int z = 2 + gameRng().below(2);
  launchDuckBubble(x, z);
}

void BathroomVobi::addBurbblePato2() {
  engine::logMessage("Agrega Burbble Pato");
  duckBubble_ = true;
  const float tubWidth = tubBack_->getContentSize().width * factorScale;
  launchDuckBubble(tubCentre_.x + tubWidth / 2 - measureX("burbblePatoBg.png"), 3);
}

void BathroomVobi::finishBurbblePato(engine::Sprite* bubble) {
  // The pop is final: the bubble's rise is cancelled at once, so a bubble tapped on its way up
  // does not pop a second time when the rise would have ended.
  bubble->stopAllActions();
  bubble->setVisible(false);
  duckBubble_ = false;
  audio().playEffect("soundPopBurbble.mp3");

  auto duck = engine::Sprite::create("patoHule.png");
  duck->setScale(factorScale);
  duck->setPosition(bubble->getPosition());
  duck->runAction(engine::MoveTo::create(
      1, {bubble->getPositionX(), tubCentre_.y - measureY("separadorPatoTinaY.png")}));
  inTheTub_.push_back(duck);
  addChild(duck, bubble->getLocalZOrder());

  bubble->runAction(engine::Sequence::create(
      {engine::DelayTime::create(1), engine::CallFunc::create([this] { finishBurbblePato2(); }),
       engine::RemoveSelf::create()}));
}

void BathroomVobi::emptyTheTub() {
  // The ducks and the bubbles still rising belong to the tub: they fade and go with it.
  for (const std::weak_ptr<engine::Sprite>& held : inTheTub_) {
    if (std::shared_ptr<engine::Sprite> sprite = held.lock()) {
      sprite->stopAllActions();
      sprite->setCascadeOpacityEnabled(true);
      sprite->runAction(
          engine::Sequence::create({engine::FadeOut::create(0.5), engine::RemoveSelf::create()}));
    }
  }
  inTheTub_.clear();
  duckBubble_ = false;
}

void BathroomVobi::finishBurbblePato2() {
  audio().playEffect("soundSplashWater.mp3");
  audio().playEffect("soundCuak.mp3");
}

void BathroomVobi::addBurbbleVobi() {
  if (gameRng().below(petBubbleDivisor_) != petBubbleTarget_) return;
  engine::logMessage("Agrega Burbble Vobi");
  audio().playEffect("soundVobiUp.mp3");
  bath_.petBubbleRises();
  engine::Sprite* pet = petContainer();
  petHome_ = pet->getPosition();
  giantBubble_ = addSprite("burbbleGigante.png",
                           petHome_ + Vec2{-measureX("sepadorburbbleGiganteX.png"),
                                           -measureY("sepadorburbbleGiganteY.png")},
                           2);
  // The giant bubble carries the pet off: it rises right out of the window, where it pops and
  // the pet comes back down with a splash (unless a tap pops it first).
  const float outOfTheWindow = winSize.height + onScreenSize(*giantBubble_).height / 2;
  // The bubble's rise fixes the time; the pet rises with it over the same time, inside it.
  const int rise =
      riseAndSpin(giantBubble_, giantBubble_, outOfTheWindow, [this] { finishBurbbleVobi(); });
  pet->runAction(engine::MoveTo::create(
      rise, {pet->getPositionX(), outOfTheWindow + measureY("sepadorburbbleGiganteY.png")}));
}

void BathroomVobi::finishBurbbleVobi() {
  engine::Sprite* pet = petContainer();
  pet->stopAllActions();
  audio().stopAllEffects();
  audio().playEffect("soundPopBurbble.mp3");
  pet->runAction(engine::Sequence::create(
      {engine::MoveTo::create(0.7, petHome_),
       engine::CallFunc::create([this] { finishBurbbleVobi2(); }), engine::DelayTime::create(0.3),
       engine::CallFunc::create([this] { addSplash(); })}));
  bath_.petBubblePopped();
  if (giantBubble_) {
    // Popped once for good: its rise and spin stop with it.
    giantBubble_->removeFromParentAndCleanup(true);
    giantBubble_ = nullptr;
  }
}

void BathroomVobi::finishBurbbleVobi2() {
  audio().playEffect("soundSplashWater.mp3");
}

void BathroomVobi::addSplash() {
  const float quarter = tubBack_->getContentSize().width * factorScale / 4;
  engine::ParticleSystem* right = addEffect("particleSplashAgua.plist", 1.5f * factorScale,
                                            {tubCentre_.x + quarter, tubBubblesY_}, 3);
  engine::ParticleSystem* left = addEffect("particleSplashAgua2.plist", 1.5f * factorScale,
                                           {tubCentre_.x - quarter, tubBubblesY_}, 3);
  removeAfter(right, 1);
  removeAfter(left, 1);
}

}  // namespace game
