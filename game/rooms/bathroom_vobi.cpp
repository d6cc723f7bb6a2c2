// bathroom_vobi.cpp: the bathroom's layout, its touch handlers and the washing stages: shampoo,
// soap, scrubber, shower, towel and the finish.
#include "game/rooms/bathroom_vobi.hpp"

#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/services/audio.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/rng.hpp"

#include <functional>
#include <type_traits>
#include <variant>

namespace game {
namespace {

using engine::Vec2;

}  // namespace

std::shared_ptr<engine::Scene> BathroomVobi::scene() {
  return sceneWithLayer<BathroomVobi>();
}

BathroomVobi::BathroomVobi() : CareRoom(bathroomValues()) {}

std::shared_ptr<engine::Scene> BathroomVobi::sameRoomScene() const {
  return scene();
}

// Order matters: buildFurniture() sets tubCentre_ and shampoo_, which buildPetOverlays() and the
// first hint then read. If initRoom() fails nothing here is built, so the sprite pointers stay
// null.
bool BathroomVobi::init() {
  if (!initRoom()) return false;
  // The pet bubble's odds are the visit's first two random draws.
  petBubbleDivisor_ = gameRng().below(42) + 8;
  // The second draw is bounded by the first one's result, so the two cannot be swapped. The added
  // 8 keeps that bound well away from zero.
  petBubbleTarget_ = gameRng().below(petBubbleDivisor_);

  addSensor();
  buildFurniture();
  buildPetOverlays();

  if (hintsOn_) showHint(shampoo_->getPosition(), "fingerPull.png", 0.3f);
  finishRoomSetup();
  return true;
}

// Each piece is placed from one already standing: the cup from the table, the tools and the towel
// rack from the shelf, the towel from the rack, the tub from the table and shelf, and the tap from
// the tub. Moving a block ahead of its anchor would read a null pointer or an unset position.
void BathroomVobi::buildFurniture() {
  const float W = winSize.width, H = winSize.height;

  addBackground(*this, "bgBathroom.png");
  engine::Sprite* tiles = addSprite("bgAzulejos.png", {}, -1);
  tiles->setPosition(centreFrom(*tiles, {0, 0}, {1, 1}));
  addHomeButton();

  table_ = addSprite("mesitaBathroom.png", {}, 1);
  table_->setPosition(centreFrom(
      *table_, {measureX("separadorMesitaX.png"), measureY("separadorMesitaY.png")}, {1, 1}));
  engine::Sprite* mirror = addSprite("espejoBathroom.png", {}, 1);
  mirror->setPosition(centreFrom(
      *mirror, {measureX("separadorEspejoX.png"), measureY("separadorEspejoY.png")}, {1, 1}));

  cup_ = addSprite("cepilloPasta0.png", {}, 4);
  const float tableTop = table_->getBoundingBox().maxY();
  cup_->setPosition(centreFrom(
      *cup_,
      {measureX("separadorCepilloPastaX.png"), tableTop - measureY("separadorCepilloPastaY.png")},
      {1, 1}));

  shelf_ = addSprite("estantera.png", {}, 1);
  shelf_->setPosition(centreFrom(*shelf_, {W, H}, {-1, -1}));
  // The anchor for the shampoo, scrubber and soap, and for the towel rack's x. Moving the shelf
  // moves them all, but only here, at creation.
  const Vec2 S = shelf_->getPosition();

  scrubber_ = addSprite("paste.png",
                        S + Vec2{measureX("separadoPasteX.png"), -measureY("separadoPasteY.png")},
                        4, nullptr, kScrubberTag);
  shampoo_ = addSprite("shampoo.png", S + Vec2{0, measureY("separadoShampooY.png")}, 4, nullptr,
                       kShampooTag);
  // Two sprites share this place. Only the upper one is kept, tagged and carried; the lower one,
  // at z 3, stays on the shelf when the soap is taken away.
  const Vec2 soapPlace = S + Vec2{-measureX("separadoJabonX.png"), -measureY("separadoJabonY.png")};
  soap_ = addSprite("jabonera.png", soapPlace, 4, nullptr, kSoapTag);
  addSprite("jabonera_.png", soapPlace, 3);

  towelRack_ = addSprite("toallero.png", {}, 1);
  towelRack_->setPosition(
      S.x, measureY("separadorToalleraY.png") + onScreenSize(*towelRack_).height / 2);
  towel_ = addSprite("toalla.png", {}, 4, nullptr, kTowelTag);
  // Lines the towel's top edge up with the rack's: with the rack's top at 300 and a towel 80 high,
  // the centre lands at 260.
  towel_->setPosition(towelRack_->getPositionX(),
                      towelRack_->getBoundingBox().maxY() - onScreenSize(*towel_).height / 2);

  // Halfway between the table's right edge and the shelf's left edge: edges at 200 and 800 put the
  // tub at 500.
  const float tubX = (table_->getBoundingBox().maxX() + shelf_->getBoundingBox().minX()) / 2;
  const float tubBottom = measureY("separadorTinaY.png");
  // The back goes at z 1 and the front at z 3 so that the pet container, added at z 2, sits
  // between them and looks as if it is in the tub.
  tubBack_ = addSprite("TinaPt1.png", {}, 1);
  tubBack_->setPosition(tubX, tubBottom + onScreenSize(*tubBack_).height / 2);
  tubFront_ = addSprite("TinaPt2.png", {}, 3);
  tubFront_->setPosition(tubX, tubBottom + onScreenSize(*tubFront_).height / 2);
  // From here on this point places the tap, the pet, the tub's bubbles and the shower water.
  tubCentre_ = tubBack_->getPosition();

  tap_ = addSprite("llaveTina.png", {}, 3);
  tap_->setPosition(centreFrom(
      *tap_, tubCentre_ + Vec2{measureX("separadorLlaveX.png"), -measureY("separadorLlaveY.png")},
      {1, 1}));
}

// Needs tubCentre_ from buildFurniture(). The container is added first, since the overlays go into
// it and the window targets are worked out from its position.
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
  // The one washing overlay that starts visible; the gel, cream and foams are hidden until
  // showPicture() is given a picture for them.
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
    // The probe never joins the scene and is freed when the lambda returns; only its box is kept.
    auto probe = engine::Sprite::create(picture);
    probe->setScale(factorScale);
    probe->setPosition(P + offsetInWindow);
    return probe->getBoundingBox();
  };
  // Both foam areas are fixed in window coordinates and do not follow the pet if the container
  // moves or changes scale later.
  shampooFoamArea_ = foamArea("shampooSpuma0.png", {-measureX("separadoShampooSpumaX.png"),
                                                    measureY("separadoShampooSpumaY.png")});
  soapFoamArea_ = foamArea("jabonSpuma0.png", {-measureX("separadoJabonSpumaX.png"),
                                               -measureY("separadoJabonSpumaY.png")});

  shampooFoam_ =
      addOverlay("shampooSpuma0.png",
                 offset("separadoShampooSpumaX.png", "separadoShampooSpumaY.png", -1, 1), 9);
  shampooFoam_->setVisible(false);
  soapCream_ = addOverlay("jabonCrema.png",
                          offset("separadoJabonCremaX.png", "separadoJabonCremaY.png", -1, -1), 9);
  soapCream_->setVisible(false);
  soapFoam_ = addOverlay("jabonSpuma0.png",
                         offset("separadoJabonSpumaX.png", "separadoJabonSpumaY.png", -1, -1), 9);
  soapFoam_->setVisible(false);

  tubBubblesY_ = tubCentre_.y - measureY("separadorParticleBurbbleY.png");
  tubBubbles_ = addEffect("particleBurbble.plist", factorScale, {tubCentre_.x, tubBubblesY_}, 3);
  // Starts off screen and is moved rather than recreated: the head rub and the scrubber share this
  // one cloud, and parkFoamCloud() sends it back.
  foamCloud_ = addEffect("particleSpuma.plist", 2.5f * factorScale, offScreen(), 2);

  // The same measured offset that places the shampoo gel, here in window coordinates, so the
  // target lies on the spot where the gel shows. bodyPoint_ pairs with the soap cream in the same
  // way.
  headPoint_ =
      P + Vec2{-measureX("separadorShampooCremaX.png"), measureY("separadorShampooCremaY.png")};
  bodyPoint_ = P + Vec2{-measureX("separadoJabonCremaX.png"), -measureY("separadoJabonCremaY.png")};
}

// --- kit hooks ---

engine::Sprite* BathroomVobi::sprite(BathThing thing) const {
  // The toothpaste and both brushes start as null, so the result can be null even for a valid
  // thing.
  switch (thing) {
    case BathThing::Shampoo:
      return shampoo_;
    case BathThing::Soap:
      return soap_;
    case BathThing::Scrubber:
      return scrubber_;
    case BathThing::Toothpaste:
      return toothpaste_;
    case BathThing::Toothbrush:
      return toothbrush_;
    case BathThing::BigToothbrush:
      return bigToothbrush_;
    case BathThing::Towel:
      return towel_;
    case BathThing::Tap:
      return tap_;
    case BathThing::Cup:
      return cup_;
  }
  return nullptr;
}

engine::Sprite* BathroomVobi::allowPickUp(engine::Sprite* tool) {
  // A tool's tag is its BathThing value, which is what makes this cast valid. A null result means
  // that the rules refuse the tool.
  if (!bath_.mayPickUp(static_cast<BathThing>(tool->getTag()))) return nullptr;
  if (tool->getTag() != kToothbrushTag) return tool;
  // The brush in the hand is a new sprite that takes the old one's place; the old one goes
  // before the kit keeps any reference to the tool.
  auto held = engine::Sprite::create("cepilloG2_.png");
  held->setScale(factorScale);
  held->setRotation(-45);
  held->setPosition(tool->getPosition());
  held->setTag(kToothbrushTag);
  // Read before the old brush is removed, because removal may destroy it; after that neither
  // `tool` nor the former toothbrush_ may be used.
  const int z = tool->getLocalZOrder();
  tool->removeFromParentAndCleanup(true);
  // A plain pointer that does not own the sprite: `held` keeps it alive until addChild() has taken
  // it in.
  toothbrush_ = held.get();
  addChild(held, z);
  return toothbrush_;
}

bool BathroomVobi::pickUpSound(const engine::Sprite& tool) const {
  const int tag = tool.getTag();
  return tag == kShampooTag || tag == kSoapTag || tag == kScrubberTag || tag == kTowelTag;
}

void BathroomVobi::onPickUp(engine::Sprite* tool) {
  switch (tool->getTag()) {
    case kShampooTag:
      // The tilt has to be undone on the way back: homeTurn() does so on an ordinary release, and
      // the ShampooOnHead event does so when the bottle has been used.
      tool->runAction(engine::RotateTo::create(0.5, -50));
      showHint(headPoint_, "fingerSlide.png", 0.3f);
      break;
    case kSoapTag:
      // Shows the soap without its dish while it is held; restoreTool() puts the shelf picture
      // back.
      tool->setTexture("jabon.png");
      showHint(bodyPoint_, "fingerSlide.png", 0.3f);
      break;
    case kScrubberTag:
      showHint(bodyPoint_, "fingerSlide.png", 0.3f);
      break;
    case kToothpasteTag:
      tool->setTexture("pastaG1.png");
      if (bath_.openPaste()) {
        engine::log("sound open pasta");
        audio().playEffect("soundPopBurbble.mp3");
      }
      // The brush may not exist yet, and then there is nothing to point at.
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
      // Covers the shampoo and the scrubber. dragTool() repeats this 1.5 to find the held
      // scrubber's edge, so change both together.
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

void BathroomVobi::beforePickUp(Vec2 point) {
  for (BathThing thing : bath_.refusedThings()) {
    if (inside(sprite(thing), point)) audio().playEffect("soundError.mp3");
  }
}

std::vector<engine::Sprite*> BathroomVobi::toolsOnOffer() const {
  std::vector<engine::Sprite*> tools;
  for (BathThing thing : bath_.toolsOnOffer())
    tools.push_back(sprite(thing));
  return tools;
}

void BathroomVobi::afterPickUp(Vec2 point) {
  // The tap answers only while bubbles may rise; the cup, the magnifier and the towel are tested
  // on every call.
  if (bath_.bubblesMayRise()) {
    if (inside(tap_, point)) show(bath_.touchTap());
    serveBubbles(point);
  }
  if (inside(cup_, point)) show(bath_.touchCup());
  if (inside(magnifier_, point)) show(bath_.touchMagnifier());
  if (inside(towel_, point)) show(bath_.touchTowel());
  // Read after touchTowel() has been shown, so a change of act caused by this touch already counts
  // below.
  const TowelAct act = bath_.towelAct();
  engine::log("objectDragActive:%d actoFinal:%d", static_cast<int>(objectDragActive_),
              static_cast<int>(act));
  // During drying the towel is tried as the drag object here, and only if the hand is empty, so a
  // tool already held is not replaced.
  if (objectDragActive_ == DragState::None && act == TowelAct::Drying) {
    isTouchDragObject(towel_, point);
  }
}

bool BathroomVobi::toolFollows(const engine::Sprite& /*tool*/) const {
  // The towel follows at any distance; other tools only when grabbed near their centre (a grip
  // straight above or beside the centre holds the tool like any other).
  const TowelAct act = bath_.towelAct();
  if (act == TowelAct::Drying) return true;
  // In an act that is neither Drying nor NotStarted this is false, so a held tool does not follow
  // the finger.
  return act == TowelAct::NotStarted && toolGripped();
}

void BathroomVobi::toolMoved(engine::Sprite& tool, Vec2 point) {
  const TowelAct act = bath_.towelAct();
  if (act == TowelAct::Drying && tool.getTag() == kTowelTag) {
    // drops_ is created by actionToallero(), so Drying must not be reached before that has run.
    // The width is the drops picture at screen size: 300 wide at a factorScale of 0.5 gives 150.
    const float dropsWidth = drops_->getContentSize().width * factorScale;
    // The stroke is measured from the finger, but whether it is on the pet is judged by the
    // towel's own position.
    show(bath_.dry(point, inside(petContainer(), tool.getPosition()), dropsWidth));
  } else if (act == TowelAct::NotStarted) {
    dragTool(tool, point);
  }
}

void BathroomVobi::fingerMoved(Vec2 point) {
  // The head is rubbed with the bare finger, no tool needed, and only between the shampoo being
  // applied and its lather being complete.
  if (!bath_.shampooApplied() || bath_.shampooLathered() ||
      bath_.towelAct() != TowelAct::NotStarted) {
    return;
  }
  const bool onFoam = shampooFoamArea_.contains(point);
  if (onFoam) {
    foamCloud_->setPosition(point);
  } else {
    // Off the foam only the cloud goes away; the rules still get the point, with onFoam false.
    parkFoamCloud();
  }
  // The area is already at screen size: its width is the stroke's measure, whatever the device.
  show(bath_.rubHead(point, onFoam, shampooFoamArea_.width));
}

CareRoom::OnRelease BathroomVobi::releaseTool(engine::Sprite& /*tool*/) {
  // Once the towel act has started, a released tool stays where it was let go instead of returning
  // to its place.
  return bath_.towelAct() == TowelAct::NotStarted ? OnRelease::SendHome : OnRelease::Keep;
}

std::optional<float> BathroomVobi::homeTurn(const engine::Sprite& tool) const {
  if (tool.getTag() == kShampooTag) return 0.0f;
  return std::nullopt;
}

void BathroomVobi::dragTool(engine::Sprite& tool, Vec2 point) {
  switch (tool.getTag()) {
    case kShampooTag:
      // What counts is the bottle's sprite covering the head point, not where the finger is.
      if (inside(&tool, headPoint_)) show(bath_.shampooReachesHead());
      break;
    case kSoapTag:
      // Called on every move, on the body or not, with the cream picture's width as the measure of
      // a stroke.
      show(bath_.rubSoap(point, inside(&tool, bodyPoint_), measureX("jabonCrema.png")));
      break;
    case kScrubberTag:
      // Scrubbing before the soap is on, or after the lather is complete, has no effect.
      if (bath_.soapApplied() && !bath_.soapLathered()) {
        const bool onFoam = soapFoamArea_.contains(point);
        if (onFoam) {
          // Puts the cloud at the held scrubber's left edge, half its drawn width from the centre:
          // 100 wide at a factorScale of 0.5 gives 100 * 1.5 * 0.5 * 0.5 = 37.5.
          foamCloud_->setPosition(
              {tool.getPositionX() - tool.getContentSize().width * 1.5f * factorScale * 0.5f,
               tool.getPositionY()});
        } else {
          parkFoamCloud();
        }
        show(bath_.scrub(point, onFoam, soapFoamArea_.width));
      }
      break;
    case kToothpasteTag:
      pasteOnBrush(tool);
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

void BathroomVobi::touchEnded(Vec2 /*point*/) {
  show(bath_.fingerLifted());
  parkFoamCloud();
}

void BathroomVobi::parkFoamCloud() {
  if (foamCloud_) foamCloud_->setPosition(offScreen());
}

// --- what the bath's rules changed ---

void BathroomVobi::show(const BathEvents& events) {
  namespace ev = bath_event;
  // Plays the events strictly in the order the rules list them, which matters where one stops
  // sounds and another starts them.
  for (const BathEvent& event : events) {
    // The branch is picked at compile time from the event's type. There is no final else, so a new
    // event type without a branch compiles and does nothing.
    std::visit(
        [this](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, ev::Picture>) {
            showPicture(e.part, e.picture);
          } else if constexpr (std::is_same_v<E, ev::LoopStarts>) {
            // Indexed by BathRub's numeric value, so the entries must follow that enum's order and
            // cover each value; value 2, for instance, picks soundWashBody.mp3.
            static constexpr const char* kLoops[] = {"soundWashHead.mp3", "soundWashHead.mp3",
                                                     "soundWashBody.mp3", "soundBrushDientes.mp3",
                                                     "soundLimpiandoBebe.mp3"};
            audio().playEffect(kLoops[static_cast<int>(e.rub)], true);
          } else if constexpr (std::is_same_v<E, ev::LoopsStop>) {
            // Stops every effect that is playing, not just the rubbing loop, so a sound started
            // earlier in the same list is cut off too.
            audio().stopAllEffects();
          } else if constexpr (std::is_same_v<E, ev::RubDone>) {
            rubbingDone(e.rub);
          } else if constexpr (std::is_same_v<E, ev::ShampooOnHead>) {
            audio().setEffectsVolume(0.3f);
            audio().playEffect("soundShampo.wav");
            parkFoamCloud();
            // Brings the bottle home in half a second and turns it back to 0 from its pouring
            // tilt.
            sendDragObjectHome(0.5f, 0.0f);
            showHint(headPoint_, "fingerSlide.png", 0.3f);
          } else if constexpr (std::is_same_v<E, ev::ShowerStarts>) {
            openRegadera();
          } else if constexpr (std::is_same_v<E, ev::RinseStarts>) {
            startRinse(e.foam);
          } else if constexpr (std::is_same_v<E, ev::RinseDuck>) {
            addBurbblePato2();
          } else if constexpr (std::is_same_v<E, ev::StageBegins>) {
            if (e.stage == BathStage::Soap) showHint(soap_->getPosition(), "fingerPull.png", 0.3f);
            if (e.stage == BathStage::Teeth) showHint(cup_->getPosition(), "fingerTouch.png", 0.5f);
            if (e.stage == BathStage::Towel) finishShowDental();
          } else if constexpr (std::is_same_v<E, ev::TeethStepBegins>) {
            if (e.step == TeethStep::ToolsOut) {
              audio().playEffect("soundSelectObject.mp3");
              showAccesoriosDental();
            }
            if (e.step == TeethStep::PasteOnBrush) putPasteOnBrush();
            if (e.step == TeethStep::Brushing) openMouth();
          } else if constexpr (std::is_same_v<E, ev::MagnifierCloses>) {
            // The rules hear that the magnifier is closed only when the half-second fade has
            // ended, so whatever follows does not start while it is still visible.
            magnifierVeil_->runAction(engine::Sequence::create(
                {engine::FadeOut::create(0.5),
                 engine::CallFunc::create([this] { show(bath_.magnifierClosed()); })}));
          } else if constexpr (std::is_same_v<E, ev::TowelActBegins>) {
            actionToallero();
          } else if constexpr (std::is_same_v<E, ev::Refused>) {
            audio().playEffect("soundError.mp3");
          }
        },
        event);
  }
}

void BathroomVobi::showPicture(BathPart part, std::string_view picture) {
  // The mouth is a layer of the avatar, not a sprite of this room, so it is dealt with before the
  // switch; its case below only completes the list.
  if (part == BathPart::Mouth) {
    avatar_.setLayerPicture(AvatarLayer::Mouth, std::string(picture));
    return;
  }
  engine::Sprite* shown = nullptr;
  switch (part) {
    case BathPart::ShampooGel:
      shown = shampooGel_;
      break;
    case BathPart::ShampooFoam:
      shown = shampooFoam_;
      break;
    case BathPart::Dirt:
      shown = dirt_;
      break;
    case BathPart::SoapCream:
      shown = soapCream_;
      break;
    case BathPart::SoapFoam:
      shown = soapFoam_;
      break;
    case BathPart::Caries:
      shown = caries_;
      break;
    case BathPart::BigToothbrush:
      shown = bigToothbrush_;
      break;
    case BathPart::Drops:
      shown = drops_;
      break;
    case BathPart::Mouth:
      break;
  }
  // The caries, big toothbrush and drops pointers start as null; a picture for a part that does
  // not exist yet is dropped.
  if (!shown) return;
  // An empty picture means hide: the sprite keeps its old texture and only becomes invisible.
  if (!picture.empty()) shown->setTexture(std::string(picture));
  shown->setVisible(!picture.empty());
}

void BathroomVobi::rubbingDone(BathRub rub) {
  switch (rub) {
    case BathRub::Head:
      parkFoamCloud();
      audio().playEffect("soundFinishAction.mp3");
      showHint(tap_->getPosition(), "fingerTouch.png", 0.3f);
      break;
    case BathRub::Soap:
      audio().playEffect("soundFinishAction.mp3");
      parkFoamCloud();
      // No turn is passed because picking up the soap does not rotate it.
      sendDragObjectHome(0.5f, std::nullopt);
      showHint(scrubber_->getPosition(), "fingerPull.png", 0.3f);
      break;
    case BathRub::Scrub:
      parkFoamCloud();
      showHint(tap_->getPosition(), "fingerTouch.png", 0.3f);
      audio().playEffect("soundFinishAction.mp3");
      sendDragObjectHome(0.5f, 0.0f);
      break;
    case BathRub::Teeth:
      teethClean();
      break;
    case BathRub::Towel:
      finishBath();
      break;
  }
}

// --- the shower ---

void BathroomVobi::openRegadera() {
  avatar_.setLayerPicture(AvatarLayer::Eyes, eyesPicture(0, eyesColor));
  audio().playEffect("soundOpenRegadera.mp3");
  // Two sequences run on the tap together. The turn ends after 1.1 s and starts the water; the
  // other grows for 0.5 s, holds for 0.6 s and so begins to shrink at that same 1.1 s, ending at
  // 1.6 s.
  tap_->runAction(engine::Sequence::create(
      {engine::RotateTo::create(1.1, 180), engine::CallFunc::create([this] {
         showWater();
         // Back to 0 at once, so that the next shower has a half turn to make again; RotateTo from
         // 180 to 180 would show no movement.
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
  // The water runs for 4 s and fades for 1 s, so the shower ends at 5 s. The callback comes before
  // RemoveSelf, while the sprite running the sequence still exists.
  water->runAction(engine::Sequence::create(
      {engine::DelayTime::create(4), engine::FadeOut::create(1),
       engine::CallFunc::create([this] { finishShowWater(); }), engine::RemoveSelf::create()}));
  addChild(water, 2);
  show(bath_.waterFlows());
}

void BathroomVobi::startRinse(BathFoam foam) {
  // The two lambdas have different types, so both are wrapped in std::function to let the
  // conditional yield one.
  auto step = foam == BathFoam::Shampoo ? std::function<void()>([this] { quitShampoo(); })
                                        : std::function<void()>([this] { quitJabon(); });
  // The delay comes first, so the four rinse steps fall at 0.9, 1.8, 2.7 and 3.6 s after the call,
  // which fits within the water's 5 s when both start together.
  runAction(engine::Repeat::create(
      engine::Sequence::create({engine::DelayTime::create(0.9), engine::CallFunc::create(step)}),
      4));
}

void BathroomVobi::quitShampoo() {
  show(bath_.rinse(BathFoam::Shampoo));
}

void BathroomVobi::quitJabon() {
  show(bath_.rinse(BathFoam::Soap));
}

void BathroomVobi::finishShowWater() {
  show(bath_.showerEnds());
}

// --- the towel ---

void BathroomVobi::actionToallero() {
  if (tubBubbles_) {
    tubBubbles_->removeFromParentAndCleanup(true);
    // Cleared along with the removal, so no later code can reach the removed effect through this
    // pointer.
    tubBubbles_ = nullptr;
  }
  dirt_->setVisible(false);
  // The towel act is layered as veil 6, pet 7, towel 8, which keeps the towel above the pet and
  // both above the veil.
  towel_->setLocalZOrder(8);
  // The tub and tap are faded, not removed, so their pointers stay valid.
  tubBack_->runAction(engine::FadeOut::create(0.5));
  tubFront_->runAction(engine::FadeOut::create(0.5));
  tap_->runAction(engine::FadeOut::create(0.5));
  emptyTheTub();
  engine::Sprite* veil = addVeil(6);
  // Waits out the 0.5 s in which the tub fades, then covers the room by 1.1 s.
  veil->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.5), engine::FadeIn::create(0.6)}));

  engine::Sprite* pet = petContainer();
  const float canvasWidth = pet->getContentSize().width;
  const float areaWidth = measureX("areaNewVobi.png", 1);
  // Converts sizes drawn for the enlarged pet into the container's own units. With a canvas of 200
  // and an area of 400, r2 is 0.5; at a factorScale of 0.8, s2 below is 1.6, and 0.5 * 1.6 gives
  // back 0.8, so the drops end at normal screen scale. A zero area width falls back to 1.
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
  // The scale at which the canvas is as wide on screen as the area picture. A zero canvas width
  // keeps the current scale instead of dividing by zero.
  const float s2 = canvasWidth > 0 ? areaWidth * factorScale / canvasWidth : pet->getScale();
  // Rises by a quarter of the enlarged width, 80 for the numbers above, then settles near
  // mid-height at 1.1 s.
  pet->runAction(engine::Sequence::create(
      {engine::MoveBy::create(0.6, {0, canvasWidth * s2 * 0.25f}),
       engine::MoveTo::create(
           0.5, {pet->getPositionX(), 0.5f * winSize.height + measureY("sepadorNewVobiY.png")})}));
  // Growth starts when the rise is over and ends at 1.2 s, the moment the callback below shows the
  // towel hint; change these times together.
  pet->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.6), engine::ScaleTo::create(0.6, s2)}));
  runAction(
      engine::Sequence::create({engine::DelayTime::create(1.2),
                                engine::CallFunc::create([this] { finishActionToallero(); })}));
}

void BathroomVobi::finishActionToallero() {
  showHint(towel_->getPosition(), "fingerPull.png", 0.3f);
}

void BathroomVobi::finishBath() {
  towel_->runAction(engine::FadeOut::create(0.5));
  // drip_ exists only once actionToallero() has run.
  if (drip_) drip_->setVisible(false);
  finishCareVisit();
}

void BathroomVobi::addFinishParticles() {
  // Takes off the offset that actionToallero() added to the pet's height: with a window 600 high
  // and an offset of 40, the pet rests at 340 and the particles go to 300, the middle.
  const Vec2 at = petContainer()->getPosition() - Vec2{0, measureY("sepadorNewVobiY.png")};
  addEffect("particleFiniskBathroom.plist", 2 * factorScale, at, 10);
  addEffect("particleClean.plist", 1.3f * factorScale, at, 9);
}

}  // namespace game
