// sick_vobi.cpp: the sick room's layout, the pet and its illness, the medicine kit, choosing and
// dragging medicines, the healing and the finish.
#include "game/rooms/sick_vobi.hpp"

#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/services/audio.hpp"
#include "game/core/appearance_globals.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/record_keys.hpp"
#include "game/rules/rng.hpp"

namespace game {
namespace {

using engine::Vec2;

namespace ev = sick_event;

// Where a chosen medicine's button flies to (and its sprite is made), from the pet's centre in
// design points.
constexpr Vec2 kMedicineArrival{350, 94};
// The width of the screen the artwork is laid out for, in design points.
constexpr float kDesignWidth = 1368;

}  // namespace

std::shared_ptr<engine::Scene> SickVobi::scene() {
  return sceneWithLayer<SickVobi>();
}

SickVobi::SickVobi() : CareRoom(sickRoomValues()) {}

std::shared_ptr<engine::Scene> SickVobi::sameRoomScene() const {
  return scene();
}

// The order matters: the pet is placed from the bed, petCentre_ is read from the pet, and the
// tears and the treatment spots are measured from petCentre_. If the shared set-up fails, nothing
// of this room is built.
bool SickVobi::init() {
  if (!initRoom()) return false;
  buildFurniture();
  addSensor();
  addPetContainer(
      {winSize.width / 2, bedBack_->getPositionY() + measureY("separadorVobiSickY.png")}, 2);
  // The spots are worked out from this copy once, in placeTargets(), so moving the container later
  // would leave them behind.
  petCentre_ = petContainer()->getPosition();
  loadSick();
  placeTargets();
  buildDarkRoom();
  buildAnimations();
  finishRoomSetup();
  return true;
}

// --- creation ---

void SickVobi::buildFurniture() {
  const float W = winSize.width, H = winSize.height;
  addBackground(*this, "bgSick.png");
  addHomeButton();

  engine::Sprite* window = addSprite("ventanaFood.png", {}, -1);
  // Placed in a second step because the position depends on the picture's own size: centreFrom()
  // needs the sprite to exist.
  window->setPosition(centreFrom(*window, {0, H}, {1, -1}));

  // The bedside table keeps its place beside the bed: its measured distance is from the left
  // edge of the design screen, so on a wider or narrower window it is taken from the centre,
  // where the bed stands (the same place on a screen of the design's shape).
  const float designHalfWidth = kDesignWidth / 2 * factorScale;
  // With a factorScale of 1 and a measured distance of 200, a 1368 wide screen gives 684 + 200 -
  // 684 = 200, and a 1600 wide one gives 316, still 484 left of the bed's centre.
  table_ = addSprite("mesitaSick.png",
                     {W / 2 + measureX("separadorMesitaSickX.png") - designHalfWidth,
                      measureY("separadorMesitaSickY.png")},
                     1);
  const Vec2 bed{W / 2, measureY("separadorBedSickY.png")};
  bedBack_ = addSprite("bedSickPt1.png", bed, 0);
  addSprite("bedSickPt2.png", bed, 2);

  auto lamp = engine::MenuItemImage::create("lamparaSick.png", "lamparaSick.png",
                                            [this](engine::MenuItem*) { actionLoadDarkScene(); });
  lamp->setScale(factorScale);
  lamp->setPosition(W - measureX("separadorLamparaSickX.png"),
                    measureY("separadorLamparaSickY.png"));
  // A plain pointer, good as long as the item stays in the home menu. divisableBtns() uses it to
  // switch the lamp off.
  lamp_ = lamp.get();
  homeMenu()->addItems({lamp});

  auto kit = engine::MenuItemImage::create("Botiquin.png", "Botiquin_.png",
                                           [this](engine::MenuItem*) { openBotiquin(); });
  kit->setScale(factorScale);
  kit->setPosition(table_->getPositionX(), measureY("separadorBotiquinY.png"));
  kitButton_ = kit.get();
  auto menu = engine::Menu::create({kit});
  // With the menu at the origin, an item's position is also a position in the room. flyToPet() and
  // actionLoadMedicine() rely on this when they place particles at a button.
  menu->setPosition(0, 0);
  kitMenu_ = menu.get();
  addChild(menu, 3);
}

void SickVobi::loadSick() {
  // The room's own look of the pet: crying, arms down, eyes half closed; the record keeps its
  // own values.
  Appearance look = appearanceFromGlobals();
  look.mouth = 5;
  look.arms = 1;
  look.eyesStyle = 2;
  // A negative diaper is replaced by style 1 in colour 0; a pet that already wears one keeps its
  // own.
  if (look.diaper < 0) {
    look.diaper = 1;
    look.diaperColor = 0;
  }
  appearanceToGlobals(look);

  // The illness is drawn before buildAnimations() draws the dance. Both use the same generator, so
  // swapping them would change what a given seed produces.
  progress_ = SickRoomProgress(SickRoomProgress::drawIllness(gameRng()));
  for (const IllnessMark& m : illnessMarks(progress_.illness(), eyesColor)) {
    engine::Sprite* mark = addOverlay(m.picture, m.offset, m.z);
    // A negative tag means that the mark has none, and the sprite's tag is left alone.
    if (m.tag >= 0) mark->setTag(m.tag);
    // Stored for fadeMark() and the chickenpox pictures. The reference is weak because marks
    // remove themselves when they heal.
    marks_[m.mark] = std::static_pointer_cast<engine::Sprite>(mark->sharedFromThis());
    // The one mark that moves: three frames of 0.3 s, a 0.9 s cycle that lasts until the sprite
    // goes.
    if (m.mark == Mark::Headache) {
      createAnimation({.name = "animateDolorCabeza",
                       .frames = countedFrameNames(3, "dolorCabezaSick"),
                       .secondsPerFrame = 0.3f,
                       .loops = AnimationRecipe::kForever},
                      *mark);
      mark->runAction(animateNamed("animateDolorCabeza"));
    }
  }
  cry();
}

// Starts the crying sound and a spray of tears on each side of the pet, both below its centre. The
// sprays are kept in tears_, without removing themselves, until HealedVobi() takes them away.
void SickVobi::cry() {
  audio().playEffect("soundCryVobi.mp3", true);
  const float x = measureX("CryMemoryGameX.png");
  const float y = -1.1f * measureY("CryMemoryGameY.png");
  const int z = petContainer()->getLocalZOrder();
  tears_ = {addEffect("particleCry.plist", factorScale, petCentre_ + Vec2{x, y}, z),
            addEffect("particleCry.plist", factorScale, petCentre_ + Vec2{-x, y}, z)};
  // The second spray is the first one mirrored, so that the tears fall outwards on both sides.
  tears_[1]->setScaleX(-tears_[1]->getScaleX());
}

// The signs choose the side: minus x is left of the pet's centre and minus y is below it. The
// measured distances are used as they come, while the eye places are in design points and need
// factorScale.
void SickVobi::placeTargets() {
  const Vec2 P = petCentre_;
  const float f = factorScale;
  spots_[Spot::Mouth] =
      P + Vec2{-measureX("pastillaCuraPosX.png"), -measureY("pastillaCuraPosY.png")};
  spots_[Spot::InjectionPoint] =
      P + Vec2{measureX("varicelaCuraPosX.png"), -measureY("varicelaCuraPosY.png")};
  spots_[Spot::HeadScrape] =
      P + Vec2{-measureX("raspon0CuraPosX.png"), measureY("raspon0CuraPosY.png")};
  spots_[Spot::LegScrape] =
      P + Vec2{-measureX("raspon1CuraPosX.png"), -measureY("raspon1CuraPosY.png")};
  const EyePlaces eyes = eyePlaces(eyesColor);
  spots_[Spot::RightEye] = P + eyes.right * f;
  spots_[Spot::LeftEye] = P + eyes.left * f;
}

void SickVobi::buildAnimations() {
  // The healed pet's dance, drawn now so that the visit's draws keep their order.
  const ArmsDance dance = armsDance(gameRng().below(5), body);
  // Without an arms layer there is no "animateHands" to play. HealedVobi() makes the same test
  // before asking for it.
  if (engine::Sprite* arms = avatar_.layer(AvatarLayer::Arms)) {
    createAnimation({.name = "animateHands",
                     .frames = dance.frames,
                     .secondsPerFrame = dance.secondsPerFrame,
                     .loops = dance.loops},
                    *arms);
  }
  // This sprite and the drop below serve only to create the animations and never join the room.
  // The treatments play them by name on other sprites.
  auto syringe = engine::Sprite::create("vacuna0.png");
  createAnimation({.name = "animateVacuna",
                   .frames = countedFrameNames(7, "vacuna"),
                   .secondsPerFrame = 0.5f,
                   .loops = 1},
                  *syringe);
  auto drop = engine::Sprite::create("gotaVisina0.png");
  createAnimation({.name = "animateGotaVisina",
                   .frames = countedFrameNames(7, "gotaVisina"),
                   .secondsPerFrame = 0.1f,
                   .loops = 1},
                  *drop);
}

// A spot with no entry of its own answers with dropPoint_, the place of the latest eye treatment.
Vec2 SickVobi::spotPoint(Spot spot) const {
  auto it = spots_.find(spot);
  return it == spots_.end() ? dropPoint_ : it->second;
}

// Looked up by tag on each call rather than stored, so a removed medicine gives null instead of a
// stale pointer. Callers have to test for it.
engine::Sprite* SickVobi::medicine(int tag) const {
  return getChildByTag<engine::Sprite>(tag);
}

engine::MenuItem* SickVobi::medicineButton(Medicine m) const {
  auto it = buttons_.find(m);
  return it == buttons_.end() ? nullptr : it->second;
}

// --- the rules' events ---

void SickVobi::show(const SickEvents& events) {
  // Shown in the order in which the rules listed them, since one event may build on the one
  // before, such as a removal followed by a new medicine.
  for (const SickEvent& event : events)
    show(event);
}

void SickVobi::show(const SickEvent& event) {
  // The branch is chosen at compile time from the event's type. A new event type without a branch
  // here still compiles and is silently passed over.
  std::visit(
      [this](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, ev::ButtonEnabled>) {
          if (engine::MenuItem* b = medicineButton(e.medicine)) b->setEnabled(true);
        } else if constexpr (std::is_same_v<E, ev::ButtonDimmed>) {
          // Dimming also disables, and 120 of 255 leaves the button visible. restoreButton()
          // undoes both.
          if (engine::MenuItem* b = medicineButton(e.medicine)) {
            b->setEnabled(false);
            b->setOpacity(120);
          }
        } else if constexpr (std::is_same_v<E, ev::KitButtonEnabled>) {
          kitButton_->setEnabled(true);
        } else if constexpr (std::is_same_v<E, ev::ChoiceRefused>) {
          audio().playEffect("soundError.mp3");
        } else if constexpr (std::is_same_v<E, ev::MedicineRemoved>) {
          removeMedicine(e.tag);
        } else if constexpr (std::is_same_v<E, ev::ButtonRestored>) {
          restoreButton(e.medicine);
        } else if constexpr (std::is_same_v<E, ev::MedicineReady>) {
          makeMedicine(e.tag);
        } else if constexpr (std::is_same_v<E, ev::TreatmentStarted>) {
          startTreatment(e.tag, e.spot);
        } else if constexpr (std::is_same_v<E, ev::MarkFades>) {
          fadeMark(e.mark);
        } else if constexpr (std::is_same_v<E, ev::SpotsPopped>) {
          // The bursts are given first, then the mark takes the picture for the spots that are
          // left. If the mark is gone, only the bursts are shown.
          for (const auto& [a, b] : e.bursts)
            loadParticleVaricelaExplosion(a, b);
          if (auto mark = marks_[Mark::Chickenpox].lock())
            mark->setTexture(chickenpoxPicture(e.after));
        } else if constexpr (std::is_same_v<E, ev::MedicineUsed>) {
          // The drops go once both eyes are done; the others fade with their treatment.
          if (e.tag == kDropsTag && medicine(e.tag))
            medicine(e.tag)->runAction(engine::FadeOut::create(0.5));
        } else if constexpr (std::is_same_v<E, ev::HintAt>) {
          showHint(spotPoint(e.spot), "fingerNone.png", 0);
        } else if constexpr (std::is_same_v<E, ev::Healed>) {
          HealedVobi();
        }
        // The other events are shown by the step that asked for them.
      },
      event);
}

// --- the kit ---

void SickVobi::openBotiquin() {
  if (leaving()) return;
  const SickEvents events = progress_.openKit();
  // An empty list means that the rules do not open the kit now, so nothing is played or laid out.
  if (events.empty()) return;
  audio().playEffect("soundOptionSup.wav");
  audio().playEffect("soundGiveCoins.mp3");
  kitButton_->setEnabled(false);
  kitButton_->setNormalImage(engine::Sprite::create("Botiquin_.png"));
  // Six buttons, 0.1 s apart, the first at once.
  loadMedicines();
  // With the call above, the buttons leave the kit at 0, 0.1 and so on up to 0.5 s. The count of 5
  // must stay one less than the number of medicines, or the last button would not be reached.
  kitButton_->runAction(engine::Repeat::create(
      engine::Sequence::create(
          {engine::DelayTime::create(0.1), engine::CallFunc::create([this] { loadMedicines(); })}),
      5));
}

// Lays out one button per call; the rules keep count of which comes next. The first event has to
// be a ButtonLaidOut, because std::get throws on another type.
void SickVobi::loadMedicines() {
  const SickEvents events = progress_.layOutMedicine();
  if (events.empty()) return;
  const auto& laid = std::get<ev::ButtonLaidOut>(events.front());
  const MedicineButton& info = medicineButtons()[static_cast<std::size_t>(laid.index)];
  auto button = engine::MenuItemImage::create(info.picture, info.pressed,
                                              [this](engine::MenuItem* b) { actionMedicines(b); });
  const float scale = kHeldScale * factorScale;
  button->setScale(scale);
  // The tag carries the medicine itself: actionMedicines() casts it back when the button is
  // pressed.
  button->setTag(static_cast<int>(info.medicine));
  button->setPosition(kitButton_->getPosition());
  // Not to be pressed in flight. It waits for a ButtonEnabled event.
  button->setEnabled(false);
  // The first button's width sets the spacing for all of them, so pictures of different widths
  // still sit evenly. With a step of 100 on a 1000 wide screen, slot 2 is centred at 800; half the
  // button's own height keeps its top at the screen's edge.
  const float step = pictureSize(medicineButtons().front().picture).width * scale;
  const Vec2 home{winSize.width - step * info.slot,
                  winSize.height - button->getContentSize().height * scale * 0.5f};
  // Remembered so that restoreButton() can put the button back after it has flown to the pet.
  buttonHomes_[info.medicine] = home;
  buttons_[info.medicine] = button.get();
  kitMenu_->addItems({button});

  const bool last = laid.index + 1 == static_cast<int>(medicineButtons().size());
  if (!last) {
    button->runAction(engine::MoveTo::create(0.5, home));
    return;
  }
  kitButton_->runAction(engine::FadeOut::create(0.5));
  // The last button leaves at 0.5 s and arrives at 1 s, after the others, so finishLoadMedicines()
  // runs with the whole row in place.
  button->runAction(
      engine::Sequence::create({engine::MoveTo::create(0.5, home),
                                engine::CallFunc::create([this] { finishLoadMedicines(); })}));
}

void SickVobi::finishLoadMedicines() {
  show(progress_.finishLoadMedicines());
}

// Turns off the lamp and the medicine buttons once the pet is healed, so that no new choice or
// dark scene cuts into the finish. The home button is not touched.
void SickVobi::divisableBtns() {
  lamp_->setEnabled(false);
  for (auto& [medicine, button] : buttons_)
    button->setEnabled(false);
}

// --- choosing a medicine ---

void SickVobi::actionMedicines(engine::MenuItem* button) {
  if (leaving()) return;
  const SickEvents events = progress_.chooseMedicine(static_cast<Medicine>(button->getTag()));
  if (events.empty()) return;
  // A refusal only plays its sound: the button stays enabled and in its place.
  if (std::holds_alternative<ev::ChoiceRefused>(events.front())) {
    show(events);
    return;
  }
  audio().playEffect("soundChangeObject.wav");
  button->setEnabled(false);
  // Shown before the flight starts, because restoreButton() stops a button's actions and resets
  // its place.
  show(events);
  flyToPet(button);
}

// The marker goes with its medicine. The plasters share one, so if both are removed the second
// call finds it already gone and skips it.
void SickVobi::removeMedicine(int tag) {
  if (engine::Sprite* sprite = medicine(tag)) sprite->removeFromParentAndCleanup(true);
  if (engine::Sprite* marker = markerOf(tag)) marker->removeFromParentAndCleanup(true);
}

void SickVobi::restoreButton(Medicine m) {
  engine::MenuItem* button = medicineButton(m);
  if (!button) return;
  // Stopped first, or a flight or fade still running would go on to overwrite the place and
  // opacity set below.
  button->stopAllActions();
  button->setPosition(buttonHomes_[m]);
  button->setRotation(0);
  button->setOpacity(255);
  button->setEnabled(true);
}

// The button spins once in 0.6 s while it flies for 0.5 s and fades for 0.1 s, so it is upright
// again as it vanishes. It stays in the menu unseen, ready for restoreButton().
void SickVobi::flyToPet(engine::MenuItem* button) {
  const Vec2 arrival = petCentre_ + kMedicineArrival * factorScale;
  engine::ParticleSystem* sparkle = addEffect("particleBrillitoMovimiento.plist",
                                              kHeldScale * factorScale, button->getPosition(), 4);
  button->runAction(engine::RotateBy::create(0.6, 360));
  button->runAction(engine::Sequence::create(
      {engine::MoveTo::create(0.5, arrival), engine::FadeOut::create(0.1)}));
  sparkle->runAction(
      engine::Sequence::create({engine::MoveTo::create(0.5, arrival), engine::FadeOut::create(0.1),
                                engine::RemoveSelf::create()}));
  after(0.5f, [this, button] { actionLoadMedicine(button); });
  // Booked for the moment the button has faded out, so the medicine's sprite does not appear
  // beside it. The flash comes 0.1 s earlier, on arrival.
  after(0.6f, [this] { show(progress_.loadMedicine()); });
}

void SickVobi::actionLoadMedicine(engine::MenuItem* button) {
  engine::ParticleSystem* flash =
      addEffect("particleLoadMedicine.plist", kHeldScale * factorScale, button->getPosition(), 4);
  flash->setAutoRemoveOnFinish(true);
  audio().playEffect("soundSelectObject.mp3");
}

void SickVobi::makeMedicine(int tag) {
  const MedicineSprite* info = medicineSprite(tag);
  // Unknown tags are ignored, and a medicine already in the room is not made twice.
  if (!info || medicine(tag)) return;
  const float f = factorScale;
  Vec2 at = petCentre_ + info->place * f;
  if (tag == kSecondPlasterTag) {
    // The second plaster lies just above the first.
    at.y += pictureSize(info->picture).height * f * 0.9f;
  }
  engine::Sprite* sprite = addSprite(info->picture, at, 3, nullptr, tag);
  sprite->setRotation(info->rotation);
  // An empty marker name means that the medicine has no marker. The second test keeps a second
  // plaster from adding another one.
  if (!*info->marker || markerOf(tag)) return;

  // The two plasters share one marker, made at the first one's place.
  Vec2 markerAt = petCentre_ + info->place * f;
  // The same offsets as in followWithMarker(), so the marker does not jump when the first drag
  // begins.
  if (tag == kSyringeTag) {
    markerAt = at - syringeMarkerOffset();
  } else if (tag == kDropsTag) {
    markerAt = at + kDropsMarker * (kHeldScale * f);
  }
  engine::Sprite* marker = addSprite(info->marker, markerAt, 3);
  marker->setScale(kHeldScale * f);
  // The room owns the marker as its child. Only weak references are kept, and they run out by
  // themselves when removeMedicine() takes it away.
  auto held = std::static_pointer_cast<engine::Sprite>(marker->sharedFromThis());
  if (info->medicine == Medicine::Plaster) {
    plasterMarker_ = held;
  } else {
    markers_[tag] = held;
  }
}

// From the syringe's centre back to its marker. The measures are used without factorScale, unlike
// kDropsMarker, which is in design points and needs it.
Vec2 SickVobi::syringeMarkerOffset() const {
  return Vec2{measureX("contacVacunaPosX.png"), measureY("contacVacunaPosY.png")} * kHeldScale;
}

// Null once the marker has been removed, or if the medicine never had one. The pointer is only
// borrowed: do not store it.
engine::Sprite* SickVobi::markerOf(int tag) const {
  if (tag == kFirstPlasterTag || tag == kSecondPlasterTag) return plasterMarker_.lock().get();
  auto it = markers_.find(tag);
  return it == markers_.end() ? nullptr : it->second.lock().get();
}

// --- dragging ---

std::vector<engine::Sprite*> SickVobi::toolsOnOffer() const {
  std::vector<engine::Sprite*> tools;
  for (int tag : progress_.offeredForPickUp()) {
    // The rules may offer a tag whose sprite is not in the room; it is left out, so the list holds
    // no nulls.
    if (engine::Sprite* sprite = medicine(tag)) tools.push_back(sprite);
  }
  return tools;
}

void SickVobi::onPickUp(engine::Sprite* tool) {
  const int tag = tool->getTag();
  // Only a medicine with a held angle turns when picked up; the others keep the angle they were
  // made with.
  if (const MedicineSprite* info = medicineSprite(tag); info && info->held)
    tool->runAction(engine::RotateTo::create(0.5, *info->held));
  if (std::optional<Spot> spot = progress_.pickUpHint(tag))
    showHint(spotPoint(*spot), "fingerNone.png", 0);
}

void SickVobi::toolMoved(engine::Sprite& tool, Vec2 /*point*/) {
  // The marker has to move before the test, because markerTouches() reads the marker's position.
  // The other way round, contact would lag one move behind the finger.
  followWithMarker(tool);
  testSpots(tool);
}

void SickVobi::followWithMarker(engine::Sprite& tool) {
  engine::Sprite* marker = markerOf(tool.getTag());
  if (!marker) return;
  const Vec2 at = tool.getPosition();
  switch (tool.getTag()) {
    case kSyringeTag:
      marker->setPosition(at - syringeMarkerOffset());
      break;
    case kDropsTag:
      marker->setPosition(at + kDropsMarker * (kHeldScale * factorScale));
      break;
    default:
      marker->setPosition(at);
      break;
  }
}

// A touch means that the spot's point lies inside the marker's box; merely coming near does not
// count. The pill is tested by its own picture, and a missing sprite touches nothing.
bool SickVobi::markerTouches(int tag, Spot spot) const {
  const engine::Sprite* probe = tag == kPillTag ? medicine(tag) : markerOf(tag);
  return probe && probe->getBoundingBox().contains(spotPoint(spot));
}

void SickVobi::testSpots(engine::Sprite& tool) {
  const int tag = tool.getTag();
  // Each medicine tests its own spots, in this order; the first that takes it starts the
  // treatment and the others find the medicine busy.
  std::vector<Spot> spots;
  switch (tag) {
    case kSyringeTag:
      spots = {Spot::InjectionPoint};
      break;
    case kPillTag:
      spots = {Spot::Mouth};
      break;
    case kDropsTag:
      spots = {Spot::LeftEye, Spot::RightEye};
      break;
    default:
      spots = {Spot::HeadScrape, Spot::LegScrape};
      break;
  }
  for (Spot spot : spots) {
    if (!markerTouches(tag, spot)) continue;
    // Touching is only reported here. The rules decide whether the medicine is taken, and a
    // TreatmentStarted event then leads to startTreatment().
    show(progress_.contact(tag, spot));
  }
}

// The same resting angle is given for each tool.
std::optional<float> SickVobi::homeTurn(const engine::Sprite& /*tool*/) const {
  return dragRestRotation();
}

// --- healing ---

void SickVobi::HealedVobi() {
  for (engine::ParticleSystem* tear : tears_)
    tear->removeFromParentAndCleanup(true);
  // Emptied along with the removal, since the pointers are plain ones and would otherwise outlive
  // the sprays.
  tears_.clear();
  // Ends the crying and the healing sounds. It must come before the cheerful ones below, or it
  // would cut them off too.
  audio().stopAllEffects();
  audio().playEffect("soundSiii.mp3");
  engine::logMessage("El Pochinito ya esta sanado");
  audio().playEffect("soundLimpiandoBebe.mp3");
  divisableBtns();
  avatar_.setLayerPicture(AvatarLayer::Mouth, mouthPicture(9));
  if (engine::Sprite* arms = avatar_.layer(AvatarLayer::Arms)) {
    arms->setLocalZOrder(12);
    // The visit ends when the dance does, so the dance needs a finite number of loops: an endless
    // one would never reach actionFinish(). Without arms the finish comes at once.
    arms->runAction(engine::Sequence::create(
        {animateNamed("animateHands"), engine::CallFunc::create([this] { actionFinish(); })}));
  } else {
    actionFinish();
  }
  engine::ParticleSystem* fireworks =
      addEffect("particleFiniskBathroom.plist", 3 * factorScale,
                petCentre_ - Vec2{0, measureY("sepadorNewVobiY.png")}, 10);
  fireworks->setAutoRemoveOnFinish(true);
}

void SickVobi::actionFinish() {
  engine::logMessage("actionFinish");
  finishCareVisit();
  engine::logMessage("Final6");
  addEffect("particleFinishFood.plist", factorScale, {winSize.width / 2, 0}, 10);
}

void SickVobi::addFinishParticles() {
  engine::logMessage("Final5");
  // Hearts over the pet, one layer below the finishing effects at 10.
  addEffect("particleCorazoncitos.plist", 1.1f * factorScale, petCentre_, 9);
}

}  // namespace game
