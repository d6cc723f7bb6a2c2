// bathroom_vobi.cpp: the bathroom's layout, its touch handlers and the washing stages: shampoo,
// soap, scrubber, shower, towel and the finish.
#include "game/rooms/bathroom_vobi.hpp"

#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/services/audio.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/rng.hpp"

namespace game {
namespace {

using engine::Vec2;

Vec2 offScreen() {
  return {-winSize.width / 2, -winSize.height / 2};
}

// Where a sprite goes when its corner or edge is given: half its scaled size away.
Vec2 centreFromBottomLeft(const engine::Node& node, Vec2 corner) {
  engine::Size size = onScreenSize(node);
  return {corner.x + size.width / 2, corner.y + size.height / 2};
}

// The bath sprites and the drops show their stages in pictures of one family.
std::string numbered(const char* base, int n) {
  return base + std::to_string(n) + ".png";
}

}  // namespace

std::shared_ptr<engine::Scene> BathroomVobi::scene() {
  return sceneWithLayer<BathroomVobi>();
}

BathroomVobi::BathroomVobi() : CareRoom(bathroomValues()) {}

std::shared_ptr<engine::Scene> BathroomVobi::sameRoomScene() const {
  return scene();
}

bool BathroomVobi::init() {
  if (!initRoom()) return false;
  // The pet bubble's odds are the visit's first two random draws.
  petBubbleDivisor_ = gameRng().below(42) + 8;
  petBubbleTarget_ = gameRng().below(petBubbleDivisor_);

  addSensor();
  buildFurniture();
  buildPetOverlays();

  if (hintsOn_) showHint(shampoo_->getPosition(), "fingerPull.png", 0.3f);
  finishRoomSetup();
  return true;
}

void BathroomVobi::buildFurniture() {
  const float W = winSize.width, H = winSize.height;

  addBackground(*this, "bgBathroom.png");
  engine::Sprite* tiles = addSprite("bgAzulejos.png", {}, -1);
  tiles->setPosition(centreFromBottomLeft(*tiles, {0, 0}));
  addHomeButton();

  table_ = addSprite("mesitaBathroom.png", {}, 1);
  table_->setPosition(centreFromBottomLeft(
      *table_, {measureX("separadorMesitaX.png"), measureY("separadorMesitaY.png")}));
  engine::Sprite* mirror = addSprite("espejoBathroom.png", {}, 1);
  mirror->setPosition(centreFromBottomLeft(
      *mirror, {measureX("separadorEspejoX.png"), measureY("separadorEspejoY.png")}));

  cup_ = addSprite("cepilloPasta0.png", {}, 4);
  const float tableTop = table_->getBoundingBox().maxY();
  cup_->setPosition(centreFromBottomLeft(
      *cup_,
      {measureX("separadorCepilloPastaX.png"), tableTop - measureY("separadorCepilloPastaY.png")}));

  shelf_ = addSprite("estantera.png", {}, 1);
  engine::Size shelfSize = onScreenSize(*shelf_);
  shelf_->setPosition(W - shelfSize.width / 2, H - shelfSize.height / 2);
  const Vec2 S = shelf_->getPosition();

  scrubber_ = addSprite("paste.png",
                        S + Vec2{measureX("separadoPasteX.png"), -measureY("separadoPasteY.png")},
                        4, nullptr, kScrubberTag);
  shampoo_ = addSprite("shampoo.png", S + Vec2{0, measureY("separadoShampooY.png")}, 4, nullptr,
                       kShampooTag);
  const Vec2 soapPlace = S + Vec2{-measureX("separadoJabonX.png"), -measureY("separadoJabonY.png")};
  soap_ = addSprite("jabonera.png", soapPlace, 4, nullptr, kSoapTag);
  addSprite("jabonera_.png", soapPlace, 3);

  towelRack_ = addSprite("toallero.png", {}, 1);
  towelRack_->setPosition(
      S.x, measureY("separadorToalleraY.png") + onScreenSize(*towelRack_).height / 2);
  towel_ = addSprite("toalla.png", {}, 4, nullptr, kTowelTag);
  towel_->setPosition(towelRack_->getPositionX(),
                      towelRack_->getBoundingBox().maxY() - onScreenSize(*towel_).height / 2);

  const float tubX = (table_->getBoundingBox().maxX() + shelf_->getBoundingBox().minX()) / 2;
  const float tubBottom = measureY("separadorTinaY.png");
  tubBack_ = addSprite("TinaPt1.png", {}, 1);
  tubBack_->setPosition(tubX, tubBottom + onScreenSize(*tubBack_).height / 2);
  tubFront_ = addSprite("TinaPt2.png", {}, 3);
  tubFront_->setPosition(tubX, tubBottom + onScreenSize(*tubFront_).height / 2);
  tubCentre_ = tubBack_->getPosition();

  tap_ = addSprite("llaveTina.png", {}, 3);
  tap_->setPosition(centreFromBottomLeft(
      *tap_, tubCentre_ + Vec2{measureX("separadorLlaveX.png"), -measureY("separadorLlaveY.png")}));
}

void BathroomVobi::buildPetOverlays() {
  addPetContainer(tubCentre_ + Vec2{0, measureY("separadoTinaVobiY.png")}, 2);
  const Vec2 P = petContainer()->getPosition();

  dentalArea_ = addSprite(
      "areaDental.png",
      P + Vec2{-measureX("sepadorAreaDentalX.png"), -measureY("sepadorAreaDentalY.png")}, 3);

  // Overlay offsets are the measured sizes themselves: the kit multiplies them by the ratio.
  auto offset = [](const char* x, const char* y, float sx, float sy) {
    return Vec2{sx * measureX(x, 1), sy * measureY(y, 1)};
  };
  dirt_ =
      addOverlay("manchasSuciedad0.png",
                 offset("sepadorManchasSuciedadX.png", "sepadorManchasSuciedadY.png", -1, -1), 9);
  shampooGel_ =
      addOverlay("shampooGel.png",
                 offset("separadorShampooCremaX.png", "separadorShampooCremaY.png", -1, 1), 9);
  shampooGel_->setVisible(false);

  // The foam areas are the foam sprites' boxes at the pet's point, taken at factorScale before
  // the sprites join the container.
  auto foamArea = [&](const char* picture, Vec2 offsetInWindow) {
    auto probe = engine::Sprite::create(picture);
    probe->setScale(factorScale);
    probe->setPosition(P + offsetInWindow);
    return probe->getBoundingBox();
  };
  shampooFoamArea_ = foamArea("shampooSpuma0.png", {-measureX("separadoShampooSpumaX.png"),
                                                    measureY("separadoShampooSpumaY.png")});
  soapFoamArea_ = foamArea("jabonSpuma0.png", {-measureX("separadoJabonSpumaX.png"),
                                               -measureY("separadoJabonSpumaY.png")});

  shampooFoam_ =
      addOverlay("shampooSpuma0.png",
                 offset("separadoShampooSpumaX.png", "separadoShampooSpumaY.png", -1, 1), 9);
  shampooFoam_->setVisible(false);
  shampooFoam_->setTag(0);
  soapCream_ = addOverlay("jabonCrema.png",
                          offset("separadoJabonCremaX.png", "separadoJabonCremaY.png", -1, -1), 9);
  soapCream_->setVisible(false);
  soapFoam_ = addOverlay("jabonSpuma0.png",
                         offset("separadoJabonSpumaX.png", "separadoJabonSpumaY.png", -1, -1), 9);
  soapFoam_->setVisible(false);
  soapFoam_->setTag(0);

  tubBubblesY_ = tubCentre_.y - measureY("separadorParticleBurbbleY.png");
  tubBubbles_ = addEffect("particleBurbble.plist", factorScale, {tubCentre_.x, tubBubblesY_}, 3);
  foamCloud_ = addEffect("particleSpuma.plist", 2.5f * factorScale, offScreen(), 2);

  headPoint_ =
      P + Vec2{-measureX("separadorShampooCremaX.png"), measureY("separadorShampooCremaY.png")};
  bodyPoint_ = P + Vec2{-measureX("separadoJabonCremaX.png"), -measureY("separadoJabonCremaY.png")};
}

// --- kit hooks ---

engine::Sprite* BathroomVobi::allowPickUp(engine::Sprite* sprite) {
  switch (sprite->getTag()) {
    case kShampooTag:
      return stage_ == kShampooStage ? sprite : nullptr;
    case kSoapTag:
      return stage_ == kSoapStage ? sprite : nullptr;
    case kScrubberTag:
      return stage_ == kSoapStage && soapApplied_ ? sprite : nullptr;
    case kToothpasteTag:
    case kBigToothbrushTag:
      return stage_ == kTeethStage ? sprite : nullptr;
    case kToothbrushTag: {
      if (stage_ != kTeethStage) return nullptr;
      // The brush in the hand is a new sprite that takes the old one's place; the old one goes
      // before the kit keeps any reference to the tool.
      auto held = engine::Sprite::create("cepilloG2_.png");
      held->setScale(factorScale);
      held->setRotation(-45);
      held->setPosition(sprite->getPosition());
      held->setTag(kToothbrushTag);
      const int z = sprite->getLocalZOrder();
      sprite->removeFromParentAndCleanup(true);
      toothbrush_ = held.get();
      addChild(held, z);
      return toothbrush_;
    }
    case kTowelTag:
      return stage_ == kTowelStage ? sprite : nullptr;
    default:
      return nullptr;
  }
}

bool BathroomVobi::pickUpSound(const engine::Sprite& tool) const {
  const int tag = tool.getTag();
  return tag == kShampooTag || tag == kSoapTag || tag == kScrubberTag || tag == kTowelTag;
}

void BathroomVobi::onPickUp(engine::Sprite* tool) {
  switch (tool->getTag()) {
    case kShampooTag:
      tool->runAction(engine::RotateTo::create(0.5, -50));
      showHint(headPoint_, "fingerSlide.png", 0.3f);
      break;
    case kSoapTag:
      tool->setTexture("jabon.png");
      showHint(bodyPoint_, "fingerSlide.png", 0.3f);
      break;
    case kScrubberTag:
      showHint(bodyPoint_, "fingerSlide.png", 0.3f);
      break;
    case kToothpasteTag:
      tool->setTexture("pastaG1.png");
      if (!pasteOpened_) {
        engine::log("sound open pasta");
        pasteOpened_ = true;
        audio().playEffect("soundPopBurbble.mp3");
      }
      if (toothbrush_) showHint(toothbrush_->getPosition(), "fingerNone.png", 0.3f);
      break;
    case kBigToothbrushTag:
      // It stays among the magnifier's pictures: back to its own z-order at once.
      tool->setLocalZOrder(dragRestZ());
      break;
    case kTowelTag:
      engine::log("aqui toalla");
      tool->setLocalZOrder(dragRestZ());
      showHint(petContainer()->getPosition(), "fingerSlide.png", 0.3f);
      break;
    default:
      break;
  }
}

float BathroomVobi::heldScale(const engine::Sprite& tool) const {
  switch (tool.getTag()) {
    case kSoapTag:
      return 1.3f * factorScale;
    case kToothpasteTag:
    case kToothbrushTag:
    case kBigToothbrushTag:
      return factorScale;
    case kTowelTag:
      return 1.2f * factorScale;
    default:
      return 1.5f * factorScale;
  }
}

bool BathroomVobi::offsetAtAnyDistance(const engine::Sprite& tool) const {
  return tool.getTag() == kBigToothbrushTag || tool.getTag() == kTowelTag;
}

void BathroomVobi::restoreTool(engine::Sprite* tool) {
  if (tool->getTag() == kSoapTag) tool->setTexture("jabonera.png");
}

// --- touches ---

bool BathroomVobi::inside(const engine::Sprite* sprite, Vec2 point) const {
  if (!sprite) return false;
  engine::Node* parent = sprite->getParent();
  Vec2 local = parent ? parent->convertToNodeSpace(point) : point;
  return sprite->getBoundingBox().contains(local);
}

void BathroomVobi::touchesBegan(const std::vector<const engine::Touch*>& touches) {
  if (touches.empty()) return;
  touchOffset_ = {0, 0};
  const Vec2 point = touchToPoint(*touches.front());

  if (actoFinal_ == 0) playErrorSounds(point);
  offerTools(point);

  if (teethStep_ <= 2 && actoFinal_ == 0) {
    if (inside(tap_, point) && (shampooLathered_ || soapLathered_) &&
        (stage_ == kShampooStage || stage_ == kSoapStage)) {
      openRegadera();
    }
    serveBubbles(point);
  }
  if (actoFinal_ == 0) {
    if (teethStep_ == 0 && stage_ == kTeethStage && inside(cup_, point)) {
      audio().playEffect("soundSelectObject.mp3");
      showAccesoriosDental();
    } else if (teethStep_ == 4 && !magnifierClosing_ && inside(magnifier_, point)) {
      magnifierClosing_ = true;
      magnifierVeil_->runAction(
          engine::Sequence::create({engine::FadeOut::create(0.5),
                                    engine::CallFunc::create([this] { finishShowDental(); })}));
    }
  }
  if (inside(towel_, point) && actoFinal_ == 0 && !petBubble_) {
    if (stage_ == kTowelStage) {
      actoFinal_ = 1;
      actionToallero();
    } else if (stage_ == kShampooStage || stage_ == kSoapStage) {
      audio().playEffect("soundError.mp3");
    }
  }
  engine::log("objectDragActive:%d actoFinal:%d", objectDragActive_, actoFinal_);
  if (objectDragActive_ == 0 && actoFinal_ == 1) isTouchDragObject(towel_, point);
}

void BathroomVobi::playErrorSounds(Vec2 point) {
  std::vector<const engine::Sprite*> wrong;
  switch (stage_) {
    case kShampooStage:
      if (shampooApplied_) wrong.push_back(shampoo_);
      wrong.push_back(soap_);
      wrong.push_back(scrubber_);
      if (!shampooLathered_) wrong.push_back(tap_);
      wrong.push_back(cup_);
      wrong.push_back(towel_);
      break;
    case kSoapStage:
      wrong.push_back(shampoo_);
      if (soapApplied_) wrong.push_back(soap_);
      if (!(soapApplied_ && !soapLathered_)) wrong.push_back(scrubber_);
      if (!soapLathered_) wrong.push_back(tap_);
      wrong.push_back(cup_);
      wrong.push_back(towel_);
      break;
    case kTeethStage:
      // Nothing answers while the magnifier is open.
      if (teethStep_ >= 3) break;
      wrong.push_back(shampoo_);
      wrong.push_back(soap_);
      wrong.push_back(scrubber_);
      if (teethStep_ == 2) wrong.push_back(tap_);
      if (teethStep_ == 1) wrong.push_back(toothbrush_);
      if (teethStep_ == 1 || teethStep_ == 2) wrong.push_back(cup_);
      wrong.push_back(towel_);
      break;
    case kTowelStage:
      wrong = {shampoo_, soap_, scrubber_, tap_, cup_};
      break;
    default:
      break;
  }
  for (const engine::Sprite* sprite : wrong) {
    if (inside(sprite, point)) audio().playEffect("soundError.mp3");
  }
}

void BathroomVobi::offerTools(Vec2 point) {
  if (objectDragActive_ != 0 || shampooApplied_ || actoFinal_ != 0) return;
  if (!soapApplied_) {
    switch (teethStep_) {
      case 0:
        isTouchDragObject(shampoo_, point);
        isTouchDragObject(soap_, point);
        break;
      case 1:
        isTouchDragObject(toothpaste_, point);
        break;
      case 2:
        isTouchDragObject(toothbrush_, point);
        break;
      case 3:
        isTouchDragObject(bigToothbrush_, point);
        break;
      default:
        break;
    }
  } else if (!soapLathered_) {
    isTouchDragObject(scrubber_, point);
  }
}

void BathroomVobi::touchesMoved(const std::vector<const engine::Touch*>& touches) {
  if (touches.empty()) return;
  const Vec2 point = touchToPoint(*touches.front());
  if (objectDragActive_ == 1 && actoFinal_ == 1) {
    dryPet(point);
    return;
  }
  if (objectDragActive_ == 1 && actoFinal_ == 0) {
    dragTool(point);
  } else if (shampooApplied_ && !shampooLathered_ && objectDragActive_ == 0 && actoFinal_ == 0) {
    latherHead(point);
  }
}

void BathroomVobi::dragTool(Vec2 point) {
  engine::Sprite* tool = dragObject();
  if (!tool) return;
  // A tool grabbed far from its centre is held but does not follow the finger.
  if (touchOffset_.x != 0 && touchOffset_.y != 0) followFinger(point);
  switch (tool->getTag()) {
    case kShampooTag:
      if (!shampooApplied_ && inside(tool, headPoint_)) {
        shampooApplied_ = true;
        audio().setEffectsVolume(0.3f);
        audio().playEffect("soundShampo.wav");
        shampooGel_->setVisible(true);
        parkFoamCloud();
        sendDragObjectHome(0.5f, 0.0f);
        showHint(headPoint_, "fingerSlide.png", 0.3f);
      }
      break;
    case kSoapTag:
      rubSoap(point);
      break;
    case kScrubberTag:
      if (soapApplied_ && !soapLathered_ && actoFinal_ == 0) scrubBody(point);
      break;
    case kToothpasteTag:
      pasteOnBrush();
      break;
    case kToothbrushTag:
      brushToMouth();
      break;
    case kBigToothbrushTag:
      brushTeeth(point);
      break;
    default:
      break;
  }
}

void BathroomVobi::touchesEnded(const std::vector<const engine::Touch*>& /*touches*/) {
  if (objectDragActive_ == 1 && actoFinal_ == 0) {
    engine::Sprite* tool = dragObject();
    std::optional<float> turn;
    if (tool && tool->getTag() == kShampooTag) turn = 0.0f;
    sendDragObjectHome(0.3f, turn);
  }
  if (headWashSound_ || soapSound_ || bodyWashSound_ || brushingSound_) stopWashSounds();
  parkFoamCloud();
}

void BathroomVobi::stopWashSounds() {
  headWashSound_ = soapSound_ = bodyWashSound_ = brushingSound_ = false;
  audio().stopAllEffects();
}

void BathroomVobi::parkFoamCloud() {
  if (foamCloud_) foamCloud_->setPosition(offScreen());
}

// --- the shampoo ---

void BathroomVobi::latherHead(Vec2 point) {
  if (!shampooFoamArea_.contains(point)) {
    stopLoop(headWashSound_);
    parkFoamCloud();
    return;
  }
  foamCloud_->setPosition(point);
  startLoop(headWashSound_, "soundWashHead.mp3");
  if (shampooStrokes_ == 0) {
    shampooPoint_ = point;
    engine::log("Primer contacto Shampoo Espuma X:%f Y:%f", point.x, point.y);
    shampooFoam_->setTexture("shampooSpuma0.png");
    shampooFoam_->setVisible(true);
    shampooGel_->setVisible(false);
    shampooStrokes_ = 1;
    return;
  }
  // The area is already at screen size: half its width is the stroke, whatever the device.
  if (!strokeCounts(point, shampooPoint_, shampooFoamArea_.width * 0.5f, StrokeReach::Beyond))
    return;
  engine::log("Aqui toco dentro de la espuma Jabon X:%f Y:%f", point.x, point.y);
  const int before = shampooStrokes_++;
  switch (before) {
    case 2:
      shampooFoam_->setTexture("shampooSpuma1.png");
      break;
    case 5:
      dirt_->setTexture("manchasSuciedad1.png");
      shampooFoam_->setTexture("shampooSpuma2.png");
      break;
    case 10:
      parkFoamCloud();
      shampooFoam_->setTexture("shampooSpuma3.png");
      shampooLathered_ = true;
      shampooStrokes_ = 0;
      stopLoop(headWashSound_);
      audio().playEffect("soundFinishAction.mp3");
      showHint(tap_->getPosition(), "fingerTouch.png", 0.3f);
      break;
    default:
      break;
  }
}

// --- the soap and the scrubber ---

void BathroomVobi::rubSoap(Vec2 point) {
  engine::Sprite* soap = dragObject();
  if (soapApplied_ || !inside(soap, bodyPoint_)) {
    stopLoop(soapSound_);
    return;
  }
  startLoop(soapSound_, "soundWashHead.mp3");
  if (soapStrokes_ == 0) {
    soapPoint_ = point;
    engine::log("Primer contacto con body X:%f Y:%f", point.x, point.y);
    soapStrokes_ = 1;
    return;
  }
  if (!strokeCounts(point, soapPoint_, measureX("jabonCrema.png") * 0.6f, StrokeReach::Beyond))
    return;
  engine::log("Aqui toco dentro del body X:%f Y:%f", point.x, point.y);
  if (++soapStrokes_ < 6) return;
  stopLoop(soapSound_);
  audio().playEffect("soundFinishAction.mp3");
  soapCream_->setVisible(true);
  soapStrokes_ = 0;
  soapApplied_ = true;
  parkFoamCloud();
  sendDragObjectHome(0.5f, std::nullopt);
  showHint(scrubber_->getPosition(), "fingerPull.png", 0.3f);
}

void BathroomVobi::scrubBody(Vec2 point) {
  if (!soapFoamArea_.contains(point)) {
    parkFoamCloud();
    return;
  }
  engine::Sprite* scrubber = dragObject();
  foamCloud_->setPosition(
      {scrubber->getPositionX() - scrubber->getContentSize().width * 1.5f * factorScale * 0.5f,
       scrubber->getPositionY()});
  startLoop(bodyWashSound_, "soundWashBody.mp3");
  if (scrubStrokes_ == 0) {
    scrubPoint_ = point;
    engine::log("Primer contacto jabon Espuma X:%f Y:%f", point.x, point.y);
    soapFoam_->setTexture("jabonSpuma0.png");
    soapFoam_->setVisible(true);
    scrubStrokes_ = 1;
    return;
  }
  // Like the shampoo: the area is at screen size already.
  if (!strokeCounts(point, scrubPoint_, soapFoamArea_.width * 0.5f, StrokeReach::Beyond)) return;
  engine::log("Aqui toco dentro de la espuma X:%f Y:%f", point.x, point.y);
  const int before = scrubStrokes_++;
  switch (before) {
    case 3:
      dirt_->setVisible(false);
      soapFoam_->setTexture("jabonSpuma1.png");
      break;
    case 7:
      soapCream_->setVisible(false);
      soapFoam_->setTexture("jabonSpuma2.png");
      break;
    case 8:
      parkFoamCloud();
      soapFoam_->setTexture("jabonSpuma3.png");
      showHint(tap_->getPosition(), "fingerTouch.png", 0.3f);
      soapLathered_ = true;
      scrubStrokes_ = 0;
      stopLoop(bodyWashSound_);
      audio().playEffect("soundFinishAction.mp3");
      sendDragObjectHome(0.5f, 0.0f);
      break;
    default:
      break;
  }
}

// --- the shower ---

void BathroomVobi::openRegadera() {
  if (showerRunning_) return;
  showerRunning_ = true;
  avatar_.setLayerPicture(AvatarLayer::Eyes, eyesPicture(0, eyesColor));
  audio().playEffect("soundOpenRegadera.mp3");
  tap_->runAction(engine::Sequence::create(
      {engine::RotateTo::create(1.1, 180), engine::CallFunc::create([this] {
         showWater();
         tap_->setRotation(0);
       })}));
  tap_->runAction(engine::Sequence::create({engine::ScaleTo::create(0.5, 1.5f * factorScale),
                                            engine::DelayTime::create(0.6),
                                            engine::ScaleTo::create(0.5, factorScale)}));
}

void BathroomVobi::showWater() {
  avatar_.setLayerPicture(AvatarLayer::Eyes, eyesPicture(2, eyesColor));
  audio().playEffect("soundRegadera.mp3");
  auto water = engine::ParticleSystem::create("particleWater.plist");
  water->setScale(factorScale);
  water->setPosition(tubCentre_ + Vec2{measureX("separadorParticleWaterX.png"),
                                       measureY("separadorParticleWaterY.png")});
  water->runAction(engine::Sequence::create(
      {engine::DelayTime::create(4), engine::FadeOut::create(1),
       engine::CallFunc::create([this] { finishShowWater(); }), engine::RemoveSelf::create()}));
  addChild(water, 2);

  auto rinse = [this](std::function<void()> step) {
    runAction(engine::Repeat::create(
        engine::Sequence::create(
            {engine::DelayTime::create(0.9), engine::CallFunc::create(std::move(step))}),
        4));
  };
  if (shampooApplied_ && shampooLathered_ && !petBubble_) rinse([this] { quitShampoo(); });
  if (soapApplied_ && soapLathered_ && !petBubble_) rinse([this] { quitJabon(); });
}

int BathroomVobi::rinseFoam(engine::Sprite& foam, const char* base) {
  const int step = foam.getTag();
  if (step >= 0 && step <= 2) {
    foam.setTexture(numbered(base, 2 - step));
  } else if (step == 3) {
    foam.setVisible(false);
  }
  foam.setTag(step + 1);
  return step;
}

void BathroomVobi::quitShampoo() {
  // The first rinse of a visit also sends up the rinse duck.
  if (rinseFoam(*shampooFoam_, "shampooSpuma") == 0 && !rinseDuck_) addBurbblePato2();
}

void BathroomVobi::quitJabon() {
  rinseFoam(*soapFoam_, "jabonSpuma");
}

void BathroomVobi::finishShowWater() {
  showerRunning_ = false;
  if (shampooApplied_ && shampooLathered_ && !petBubble_) {
    shampooApplied_ = shampooLathered_ = false;
    shampooFoam_->setTag(0);
    shampooFoam_->setVisible(false);
    stage_ = kSoapStage;
    showHint(soap_->getPosition(), "fingerPull.png", 0.3f);
  }
  if (soapApplied_ && soapLathered_ && !petBubble_) {
    soapApplied_ = soapLathered_ = false;
    soapFoam_->setTag(0);
    soapFoam_->setVisible(false);
    stage_ = kTeethStage;
    showHint(cup_->getPosition(), "fingerTouch.png", 0.5f);
  }
}

// --- the towel ---

void BathroomVobi::actionToallero() {
  if (tubBubbles_) {
    tubBubbles_->removeFromParentAndCleanup(true);
    tubBubbles_ = nullptr;
  }
  dirt_->setVisible(false);
  towel_->setLocalZOrder(8);
  tubBack_->runAction(engine::FadeOut::create(0.5));
  tubFront_->runAction(engine::FadeOut::create(0.5));
  tap_->runAction(engine::FadeOut::create(0.5));
  engine::Sprite* veil = addVeil(6);
  veil->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.5), engine::FadeIn::create(0.6)}));

  engine::Sprite* pet = petContainer();
  const float canvasWidth = pet->getContentSize().width;
  const float areaWidth = measureX("areaNewVobi.png", 1);
  const float r2 = areaWidth > 0 ? canvasWidth / areaWidth : 1;
  drops_ = addOverlay(
      "gotasToalla0.png",
      {-measureX("separadorGotasToallaX.png", 1), -measureY("separadorGotasToallaY.png", 1)}, 10,
      r2);
  drip_ = addEffect("particleGoteo.plist", r2,
                    containerCentre() + Vec2{-measureX("separadorParticleGotasX.png", r2),
                                             -measureY("separadorParticleGotasY.png", r2)},
                    11, pet);

  pet->setLocalZOrder(7);
  const float s2 = canvasWidth > 0 ? areaWidth * factorScale / canvasWidth : pet->getScale();
  pet->runAction(engine::Sequence::create(
      {engine::MoveBy::create(0.6, {0, canvasWidth * s2 * 0.25f}),
       engine::MoveTo::create(
           0.5, {pet->getPositionX(), 0.5f * winSize.height + measureY("sepadorNewVobiY.png")})}));
  pet->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.6), engine::ScaleTo::create(0.6, s2)}));
  runAction(
      engine::Sequence::create({engine::DelayTime::create(1.2),
                                engine::CallFunc::create([this] { finishActionToallero(); })}));
}

void BathroomVobi::finishActionToallero() {
  showHint(towel_->getPosition(), "fingerPull.png", 0.3f);
}

void BathroomVobi::dryPet(Vec2 point) {
  engine::Sprite* towel = dragObject();
  if (!towel || towel->getTag() != kTowelTag) return;
  towel->setPosition(point + touchOffset_);
  if (!inside(petContainer(), towel->getPosition())) {
    stopLoop(dryingSound_);
    return;
  }
  engine::logMessage("Aqui las gotas tocan la toalla");
  startLoop(dryingSound_, "soundLimpiandoBebe.mp3");
  if (dryStrokes_ == 0) {
    dryPoint_ = point;
    drops_->setTexture("gotasToalla1.png");
    avatar_.setLayerPicture(AvatarLayer::Mouth, mouthPicture(9));
    dryStrokes_ = 1;
    return;
  }
  if (!strokeCounts(point, dryPoint_, drops_->getContentSize().width * factorScale * 0.3f,
                    StrokeReach::AtLeast))
    return;
  engine::log("Aqui seco gotas X:%f Y:%f", point.x, point.y);
  const int before = dryStrokes_++;
  if (before == 14) {
    finishBath();
  } else if (before >= 2 && before <= 12 && before % 2 == 0) {
    drops_->setTexture(numbered("gotasToalla", before / 2 + 1));
  }
}

void BathroomVobi::finishBath() {
  drops_->setTexture("gotasToalla8.png");
  dryStrokes_ = 0;
  actoFinal_ = 2;
  towel_->runAction(engine::FadeOut::create(0.5));
  if (drip_) drip_->setVisible(false);
  dryingSound_ = false;
  finishCareVisit();
}

void BathroomVobi::addFinishParticles() {
  const Vec2 at = petContainer()->getPosition() - Vec2{0, measureY("sepadorNewVobiY.png")};
  addEffect("particleFiniskBathroom.plist", 2 * factorScale, at, 10);
  addEffect("particleClean.plist", 1.3f * factorScale, at, 9);
}

}  // namespace game
