// bathroom_teeth.cpp: the bath's teeth stage: brush and paste out of the cup, paste on the brush,
// the brush at the mouth, and the caries scrubbed clean in the magnifier.

#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/services/audio.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/bathroom_vobi.hpp"

namespace game {
namespace {

using engine::Vec2;

}  // namespace

// Runs the tooth-brushing stage of the bath, from brush and paste sliding out of the cup to the
// magnifier closing. Dragging drives it: the handlers test whether one sprite has reached another,
// report that to bath_, and pass its answer to show(). Invisible rules about who holds the drag
// are kept in objectDragActive_, which is Busy while a sprite moves by itself and None once that
// movement has been cleaned up. The small brush and the paste belong to the scene, while the
// magnifier's sprites hang from one veil and go away with it.
void BathroomVobi::showAccesoriosDental() {
  cup_->setTexture("cepilloPasta2.png");
  const Vec2 cup = cup_->getPosition();
  const engine::Size cupSize = onScreenSize(*cup_);

  auto brush = engine::Sprite::create("cepilloG.png");
  brush->setScale(0.5f * factorScale);
  const engine::Size brushSize = onScreenSize(*brush);
  // The brush starts with its lower right corner on the cup's upper left one. For a cup of 100 by
  // 80 at (300, 200) and a brush of 40 by 60, its centre is (230, 270). The paste mirrors this on
  // the right.
  const Vec2 brushStart{cup.x - cupSize.width / 2 - brushSize.width / 2,
                        cup.y + cupSize.height / 2 + brushSize.height / 2};
  brush->setPosition(brushStart);
  brush->setTag(kToothbrushTag);
  toothbrush_ = brush.get();
  addChild(brush, 4);

  auto paste = engine::Sprite::create("pastaG0.png");
  paste->setScale(0.5f * factorScale);
  const engine::Size pasteSize = onScreenSize(*paste);
  paste->setPosition(cup.x + cupSize.width / 2 + pasteSize.width / 2,
                     cup.y + cupSize.height / 2 + pasteSize.height / 2);
  paste->setTag(kToothpasteTag);
  toothpaste_ = paste.get();
  addChild(paste, 4);

  // The move, the turn and the growth are separate actions, so they run together over the same
  // half second.
  toothbrush_->runAction(engine::MoveTo::create(
      0.5,
      tubCentre_ + Vec2{-measureX("sepadorCepilloGX.png"), -measureY("sepadorCepilloGY.png")}));
  toothbrush_->runAction(engine::RotateBy::create(0.5, -45));
  toothbrush_->runAction(engine::ScaleTo::create(0.5, factorScale));
  toothpaste_->runAction(engine::MoveTo::create(
      0.5, tubCentre_ + Vec2{measureX("sepadorShampooGX.png"), -measureY("sepadorShampooGY.png")}));
  toothpaste_->runAction(engine::RotateBy::create(0.5, -90));
  toothpaste_->runAction(engine::ScaleTo::create(0.5, factorScale));

  // Each tip lies to the left of and above its brush's position. The tip sprites do not follow the
  // brushes by themselves; brushToMouth and brushTeeth place them again from these offsets.
  smallTipOffset_ = {-measureX("contactCepilloBocaX.png"), measureY("contactCepilloBocaY.png")};
  bigTipOffset_ = {-measureX("contactCepilloDientesX.png"), measureY("contactCepilloDientesY.png")};
  smallTip_ = addSprite("contactCepilloBoca.png", brushStart + smallTipOffset_, 6);

  // The paste is still at half scale here, so its full-size width comes from the picture width and
  // the screen factor.
  const float pasteHalfWidth = toothpaste_->getContentSize().width * factorScale / 2;
  showHint(tubCentre_ + Vec2{measureX("contactCepilloBocaX.png") + pasteHalfWidth,
                             -measureY("contactCepilloBocaY.png")},
           "fingerPull.png", 0.3f);
}

void BathroomVobi::pasteOnBrush(engine::Sprite& paste) {
  // The brush's position has to lie inside the paste's box; overlapping edges are not enough.
  if (toothbrush_ && paste.getBoundingBox().contains(toothbrush_->getPosition())) {
    show(bath_.pasteReachesBrush());
  }
}

void BathroomVobi::putPasteOnBrush() {
  engine::Sprite* paste = dragObject();
  toothbrush_->setTexture("cepilloG_.png");
  audio().playEffect("soundPastaDientes.mp3");
  // The drag is blocked while the paste travels back to the cup, and volverPasta releases it on
  // arrival.
  objectDragActive_ = DragState::Busy;
  if (paste) {
    paste->runAction(engine::ScaleTo::create(0.5, 0.5f * factorScale));
    paste->runAction(
        engine::Sequence::create({engine::MoveTo::create(0.5, cup_->getPosition()),
                                  engine::CallFunc::create([this] { volverPasta(); })}));
  }
  showHint(dentalArea_->getPosition(), "fingerPull2.png", 0.3f);
}

// Runs when the paste reaches the cup. The sprite is removed, its pointer cleared and the drag
// object dropped, so that nothing goes on holding a paste that has left the scene.
void BathroomVobi::volverPasta() {
  bath_.pasteBack();
  objectDragActive_ = DragState::None;
  cup_->setTexture("cepilloPasta1.png");
  if (toothpaste_) {
    toothpaste_->removeFromParentAndCleanup(true);
    toothpaste_ = nullptr;
  }
  clearDragObject();
}

void BathroomVobi::brushToMouth() {
  if (!toothbrush_ || !smallTip_) return;
  // The tip is moved up to the brush before the test, which would otherwise use the place from the
  // last call.
  smallTip_->setPosition(toothbrush_->getPosition() + smallTipOffset_);
  if (smallTip_->getBoundingBox().contains(dentalArea_->getPosition())) {
    show(bath_.brushReachesMouth());
  }
}

void BathroomVobi::openMouth() {
  engine::logMessage("Cepillo toca dientes");
  avatar_.setLayerPicture(AvatarLayer::Mouth, mouthPicture(10));
  // The mouth opens in steps: picture 10 at once, picture 11 after 0.1 second and the magnifier
  // after 0.2.
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.1), engine::CallFunc::create([this] { openMouth0(); }),
       engine::DelayTime::create(0.1), engine::CallFunc::create([this] { openMouth1(); })}));
}

void BathroomVobi::openMouth0() {
  avatar_.setLayerPicture(AvatarLayer::Mouth, mouthPicture(11));
}

void BathroomVobi::openMouth1() {
  const float W = winSize.width, H = winSize.height;
  magnifierVeil_ = addVeil(6);
  // The magnifier and the brush fade with the veil.
  magnifierVeil_->setCascadeOpacityEnabled(true);
  magnifier_ = addSprite("lupaDientes.png", {W / 2, H / 2}, 1, magnifierVeil_);
  caries_ = addSprite("caries0.png",
                      magnifier_->getPosition() +
                          Vec2{-measureX("sepadorCariesX.png"), measureY("sepadorCariesY.png")},
                      2, magnifierVeil_);
  // The foam is created hidden; brushTeeth shows it while the brush is on the caries.
  teethFoam_ = addEffect("particleSpuma.plist", 3.5f * factorScale, caries_->getPosition(), 3,
                         magnifierVeil_);
  teethFoam_->setVisible(false);

  auto big = engine::Sprite::create("cepilloG3.png");
  big->setScale(factorScale);
  big->setRotation(-45);
  // The big brush starts to the right of the middle by half its picture's on-screen height: 200
  // points for a height of 400.
  big->setPosition(W / 2 + big->getContentSize().height * factorScale * 0.5f, H / 2);
  bigToothbrush_ = big.get();
  // The tag lets finishShowDental recognise this brush if it is still held when the veil goes.
  magnifierVeil_->addChild(big, 4, kBigToothbrushTag);
  bigTip_ = addSprite("contactCepilloDientes.png", bigToothbrush_->getPosition() + bigTipOffset_, 5,
                      magnifierVeil_);
  magnifierVeil_->runAction(engine::FadeIn::create(1));

  // The small brush leaves the hand: it no longer follows, and if it was already on its way home
  // that journey is dropped so that it cannot hand the drag back early.
  objectDragActive_ = DragState::Busy;
  if (toothbrush_) {
    toothbrush_->stopAllActions();
    // The brush is cleaned up 0.8 seconds later, after its fade. Without a brush the cleanup runs
    // at once, so the Busy state set above is still released.
    toothbrush_->runAction(engine::Sequence::create(
        {engine::FadeOut::create(0.7), engine::DelayTime::create(0.1),
         engine::CallFunc::create([this] { FinishcontactCepilloBoca(); })}));
  } else {
    FinishcontactCepilloBoca();
  }
}

void BathroomVobi::FinishcontactCepilloBoca() {
  cup_->setTexture("cepilloPasta0.png");
  objectDragActive_ = DragState::None;
  // The drag lets go of its object before the tip and the small brush are removed below.
  clearDragObject();
  if (smallTip_) {
    smallTip_->removeFromParentAndCleanup(true);
    smallTip_ = nullptr;
  }
  if (toothbrush_) {
    toothbrush_->removeFromParentAndCleanup(true);
    toothbrush_ = nullptr;
  }
}

void BathroomVobi::brushTeeth(Vec2 point) {
  if (!bigToothbrush_ || !bigTip_) return;
  bigTip_->setPosition(bigToothbrush_->getPosition() + bigTipOffset_);
  // What counts is the centre of the caries lying inside the tip's box.
  const bool onCaries = bigTip_->getBoundingBox().contains(caries_->getPosition());
  // Foam needs both contact and the brushing step, so it disappears when the brush slips off or
  // the step has moved on.
  teethFoam_->setVisible(onCaries && bath_.teethStep() == TeethStep::Brushing);
  show(bath_.brush(point, onCaries, caries_->getContentSize().width * factorScale));
}

void BathroomVobi::teethClean() {
  teethFoam_->setVisible(false);
  audio().playEffect("soundFinishAction.mp3");
  engine::ParticleSystem* clean =
      addEffect("particleClean.plist", 1.2f * factorScale,
                {caries_->getPositionX(), winSize.height / 2}, 3, magnifierVeil_);
  // The effect removes itself when it has finished, so no pointer to it is kept.
  clean->setAutoRemoveOnFinish(true);
  sendDragObjectHome(0.5f, std::nullopt);
  showHint(magnifier_->getPosition(), "fingerTouch.png", 1.5f);
}

// The held tool's tag must be read before the veil is removed, because the big brush is one of the
// veil's children.
void BathroomVobi::finishShowDental() {
  // The big brush lives in the veil: if it is gone with it, nothing is held any more.
  if (engine::Sprite* tool = dragObject(); tool && tool->getTag() == kBigToothbrushTag) {
    clearDragObject();
    objectDragActive_ = DragState::None;
  }
  if (magnifierVeil_) magnifierVeil_->removeFromParentAndCleanup(true);
  // These sprites went with the veil, so their pointers are cleared together. The null brush and
  // tip make a late call to brushTeeth return at once.
  magnifierVeil_ = magnifier_ = caries_ = bigToothbrush_ = bigTip_ = nullptr;
  teethFoam_ = nullptr;
  // The open mouth set by openMouth0 gives way to the picture for the current mouth value.
  avatar_.setLayerPicture(AvatarLayer::Mouth, mouthPicture(mouth));
  showHint(towel_->getPosition(), "fingerTouch.png", 0.3f);
}

}  // namespace game
