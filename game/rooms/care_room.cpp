// care_room.cpp: the care-room kit shared by the bathroom, the sick room and the kitchen.
#include "game/rooms/care_room.hpp"

#include <exception>

#include "engine/base/log.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/scene/director.hpp"
#include "engine/services/audio.hpp"
#include "engine/services/local_clock.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/core/appearance_globals.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/local_time_log.hpp"
#include "game/rules/needs_clock.hpp"
#include "game/rules/record_maker.hpp"
#include "game/rules/rng.hpp"
#include "game/scenes/destinations.hpp"

namespace game {
namespace {

using engine::Vec2;

// A finger this close to a tool's centre (window points, whatever the scale) holds it where it
// touched; further away the tool is picked up but does not follow.
constexpr float kTouchingDistance = 100;
// The hint pulse and its park position off-screen.
constexpr char kSensorPicture[] = "sensorPNG0.png";
constexpr char kSensorBase[] = "sensorPNG";
// With the four frames that addSensor lists, one pulse lasts 4 x 0.2 = 0.8 s, repeated as often as
// the room's hintLoops says.
constexpr float kSensorFrameSeconds = 0.2f;

}  // namespace

// values_ is a reference, not a copy, so the values passed in must outlive the room. A temporary
// would leave every later read of values_ dangling.
CareRoom::CareRoom(const CareRoomValues& values)
    : GameScene(
          {.banner = values.banner, .music = values.music, .musicVolume = values.musicVolume}),
      values_(values) {}

CareRoom::~CareRoom() = default;

// Must run before addPetContainer and finishCareVisit: both hand creationTime_ on, the first to
// makeRecord for an empty slot, the second to the award. The hint switch is worked out once here
// and kept for the visit, until the finish may turn it off.
bool CareRoom::initRoom() {
  creationTime_ = engine::LocalClock::shared().now();
  logLocalTime(creationTime_);

  int stored = getIntPreference(values_.hintPreference, 0);
  engine::log(values_.hintLogFormat, stored);
  hintsOn_ = hintsOnAtCreation(values_.hintRule, stored);
  return true;
}

void CareRoom::onExit() {
  if (values_.leaveStopsEffects) {
    audio().stopAllEffects();
  } else {
    hideBanners();
  }
  GameScene::onExit();
}

// --- layout ---

engine::Sprite* CareRoom::addSprite(const std::string& picture, Vec2 position, int z,
                                    engine::Node* parent, int tag) {
  return addScaledSprite(parent ? *parent : *this, picture, position, z, tag);
}

void CareRoom::addHomeButton() {
  auto home = makeHomeButton([this](engine::MenuItem*) { actionBack(); }, 0.8f * factorScale);
  // The room keeps only raw pointers to the button and its menu. The scene tree owns them once the
  // menu is added, so taking the menu out would leave homeMenu_ and homeButton_ dangling.
  homeButton_ = home.get();
  auto menu = engine::Menu::create({home});
  // With the menu at the origin, its items are placed in the room's own coordinates.
  // finishCareVisit relies on this when it adds the reload button at fractions of the window size.
  menu->setPosition(0, 0);
  homeMenu_ = menu.get();
  addChild(menu, values_.homeMenuZ);
}

engine::Sprite* CareRoom::addVeil(int z) {
  auto veil = makeWindowVeil();
  veil->setOpacity(0);
  engine::Sprite* raw = veil.get();
  addChild(veil, z);
  return raw;
}

void CareRoom::addSensor() {
  auto sensor = engine::Sprite::create(kSensorPicture);
  sensor->setScale(factorScale);
  sensor->setPosition(offScreen());
  sensor->setOpacity(0);
  // The finger is a child of the sensor and is not faded by itself. Without the cascade it would
  // stay visible while the sensor is transparent.
  sensor->setCascadeOpacityEnabled(true);
  sensor_ = sensor.get();
  addChild(sensor, 11);

  // The finger rides on the sensor, which already carries the picture scale: scaling the finger
  // too would make it grow with the square of the scale on large screens.
  auto finger = engine::Sprite::create("fingerPull.png");
  finger->setPosition(sensor_->getContentSize().width * 0.5f, 0);
  sensor_->addChild(finger, 0);
  finger_ = finger.get();

  // Frames 0, 1, 2 and 0 again: the pulse ends on the picture it started with.
  createAnimation({.name = values_.hintAnimation,
                   .frames = countedFrameNames(3, kSensorBase, {.closeLoop = true}),
                   .secondsPerFrame = kSensorFrameSeconds,
                   .loops = values_.hintLoops},
                  *sensor_);
}

void CareRoom::addPetContainer(Vec2 position, int z) {
  // loadVobi reads both fields when it places the finished avatar, so they have to be set before
  // the call.
  containerPosition_ = position;
  containerZ_ = z;
  loadVobi();
}

Vec2 CareRoom::containerCentre() const {
  // Before the pet is loaded there is no container, and the centre comes out as (0, 0).
  engine::Size size = petContainer() ? petContainer()->getContentSize() : engine::Size{};
  return {size.width / 2, size.height / 2};
}

bool CareRoom::inside(const engine::Node* node, Vec2 point) {
  if (!node || !node->getParent()) return false;
  return node->getBoundingBox().contains(node->getParent()->convertToNodeSpace(point));
}

engine::Sprite* CareRoom::addOverlay(const std::string& picture, Vec2 offset, int z, float ratio) {
  // A ratio of zero or less selects the container's own ratio. With overlayRatio_ 2, an offset of
  // (10, 5) lands (20, 10) from the centre and the picture is drawn at double size inside the
  // container. The container's smaller scale then cancels the doubling, so the overlay ends up at
  // factorScale on screen.
  const float r = ratio > 0 ? ratio : overlayRatio_;
  auto overlay = engine::Sprite::create(picture);
  overlay->setScale(r);
  overlay->setPosition(containerCentre() + offset * r);
  engine::Sprite* raw = overlay.get();
  petContainer()->addChild(overlay, z);
  return raw;
}

engine::ParticleSystem* CareRoom::addEffect(const std::string& file, float factor, Vec2 position,
                                            int z, engine::Node* parent) {
  return game::addEffect(parent ? *parent : *this, file, factor, position, z);
}

void CareRoom::removeAfter(engine::Node* node, float seconds) {
  // The countdown is an action of the node itself, so calling stopAllActions on that node before
  // the time is up also cancels its removal.
  node->runAction(engine::Sequence::create(
      {engine::DelayTime::create(seconds),
       engine::CallFuncND::create(
           [](engine::Node* n, void* data) { removeFromParentAndCleanup(n, data); }, nullptr)}));
}

void CareRoom::removeFromParentAndCleanup(engine::Node* node, void* /*data*/) {
  // Always with cleanup: a node kept running its endless actions after removal would keep
  // itself alive and busy for nothing.
  if (node) node->removeFromParentAndCleanup(true);
}

// --- animations ---

std::shared_ptr<engine::Animation> CareRoom::createAnimation(const AnimationRecipe& recipe,
                                                             const engine::Sprite& sprite) {
  std::vector<engine::SpriteFrame> frames;
  frames.reserve(recipe.frames.size());
  for (const std::string& picture : recipe.frames) {
    frames.push_back(engine::SpriteFrame::create(picture, sprite.getContentSize()));
  }
  auto animation =
      engine::Animation::create(std::move(frames), recipe.secondsPerFrame, recipe.loops);
  engine::AnimationCache::getInstance().addAnimation(animation, recipe.name);
  return animation;
}

// --- the hint ---

void CareRoom::showHint(Vec2 target, const std::string& finger, float delay) {
  if (!hintsOn_ || !sensor_) return;
  // A new hint replaces the one still pulsing, so that two pulses never fight over the sensor.
  sensor_->stopAllActions();
  sensor_->setPosition(target);
  finger_->setTexture(finger);
  // The zero-length fade makes the sensor opaque at once, so the delay holds back the pulse and
  // not the sensor's appearance. The finger's rotation is left as it stands, which is why
  // playSensor sets it before calling here.
  sensor_->runAction(engine::Sequence::create(
      {engine::FadeIn::create(0), engine::DelayTime::create(delay),
       animateNamed(values_.hintAnimation), engine::FadeOut::create(0.5)}));
}

void CareRoom::hideHint() {
  if (!sensor_) return;
  sensor_->setPosition(offScreen());
  // The old actions must stop before the fade starts. In the other order the fade would be stopped
  // too, and a running pulse could leave the sensor opaque.
  sensor_->stopAllActions();
  sensor_->runAction(engine::FadeOut::create(0));
}

void CareRoom::playSensor() {
  if (!sensor_) return;
  sensor_->stopAllActions();
  finger_->setRotation(0);
  if (!hintsOn_) return;
  // currentHint is the room's own code. A standard exception from it costs only the hint: the
  // sensor is parked off-screen and play goes on.
  try {
    if (std::optional<HintSpot> spot = currentHint()) {
      finger_->setRotation(spot->fingerRotation);
      showHint(spot->target, spot->finger, 0);
    }
  } catch (const std::exception&) {
    sensor_->setPosition(offScreen());
    engine::log("generic exception");
  }
}

// --- dragging ---

bool CareRoom::isTouchingSprite(Vec2 point) const {
  engine::Sprite* tool = dragObject();
  if (!tool) return false;
  // The tool's position is compared with the window point without conversion, so the distance is
  // meaningful only for a tool whose parent's space matches the window. For a touch 140 points
  // away, an ordinary tool gives false and one held at any distance gives true.
  const float distance = (tool->getPosition() - point).length();
  if (offsetAtAnyDistance(*tool)) return distance != 0;
  return distance < kTouchingDistance;
}

engine::Sprite* CareRoom::allowPickUp(engine::Sprite* sprite) {
  hideHint();
  return sprite;
}

void CareRoom::isTouchDragObject(engine::Sprite* sprite, std::optional<Vec2> point) {
  // This also settles overlapping tools. touchesBegan goes on offering the rest of the list after
  // a pick-up, but the state is Dragging by then and each later offer ends here, so the first
  // match wins.
  if (objectDragActive_ != DragState::None || !sprite) return;
  engine::log("Aqui no esta activo el Drag");
  // Without a point nothing is picked up here; activeDragObject is the call that accepts an absent
  // one.
  if (!point || !inside(sprite, *point)) return;
  engine::log("Opcion touch 1");
  if (engine::Sprite* tool = allowPickUp(sprite)) activeDragObject(tool, point);
}

void CareRoom::activeDragObject(engine::Sprite* sprite, std::optional<Vec2> point) {
  objectDragActive_ = DragState::Dragging;
  // Held weakly, so a drag does not keep a removed tool alive: dragObject() turns null once the
  // sprite is gone, and callers must test for that. The sprite must already be owned by a shared
  // pointer for sharedFromThis to work.
  dragObject_ = std::static_pointer_cast<engine::Sprite>(sprite->sharedFromThis());
  // The resting values are taken before the z-order changes and before onPickUp, which may alter
  // the tool. Read later, they would send it home to the wrong state.
  restPosition_ = sprite->getPosition();
  restZ_ = sprite->getLocalZOrder();
  restRotation_ = sprite->getRotation();

  sprite->setLocalZOrder(values_.pickUpZ);
  if (pickUpSound(*sprite)) audio().playEffect("soundSelectObject.mp3");
  onPickUp(sprite);
  sprite->runAction(engine::ScaleTo::create(0.5, heldScale(*sprite)));

  // A tool held at any distance is held even right on its centre, where there is no offset to take.
  toolGripped_ = point && (isTouchingSprite(*point) || offsetAtAnyDistance(*sprite));
  if (point && isTouchingSprite(*point)) {
    // A tool at (300, 200) touched at (280, 190) gives the offset (20, 10), so a finger at (400,
    // 300) puts it at (420, 310). When the touch is too far off, the offset keeps the (0, 0) from
    // touchesBegan and followFinger would bring the tool's position right onto the finger.
    touchOffset_ = sprite->getPosition() - *point;
    engine::log("touchOffset.x:%f touchOffset.y:%f", touchOffset_.x, touchOffset_.y);
  }
  if (holdsRightEnd(*sprite)) {
    // Uses the scale the tool is growing to, not its present one. A picture 200 wide held at 1.2
    // gives -120, which puts its centre 120 left of the finger and its right edge under it. The
    // vertical offset stays as recorded above.
    touchOffset_.x = -(sprite->getContentSize().width * heldScale(*sprite) * 0.5f);
    engine::log("touchOffset2.x:%f touchOffset2.y:%f", touchOffset_.x, touchOffset_.y);
  }
}

float CareRoom::heldScale(const engine::Sprite& /*tool*/) const {
  return 1.2f * factorScale;
}

void CareRoom::followFinger(Vec2 point) {
  if (engine::Sprite* tool = dragObject()) tool->setPosition(point + touchOffset_);
}

void CareRoom::sendDragObjectHome(float seconds, std::optional<float> turnTo,
                                  std::function<void()> done) {
  engine::Sprite* tool = dragObject();
  // With the tool gone the drag simply ends, and `done` is not called. A room must not depend on
  // its callback for work that has to happen in that case.
  if (!tool) {
    objectDragActive_ = DragState::None;
    return;
  }
  // Busy blocks pick-ups and move handling during the journey. A room that passes its own `done`
  // must bring the state back to None there, as finishDragObject does, or no tool can be picked up
  // again.
  objectDragActive_ = DragState::Busy;
  tool->runAction(engine::ScaleTo::create(seconds, factorScale));
  if (turnTo) tool->runAction(engine::RotateTo::create(seconds, *turnTo));
  if (!done) done = [this] { finishDragObject(); };
  tool->runAction(engine::Sequence::create(
      {engine::MoveTo::create(seconds, restPosition_), engine::CallFunc::create(std::move(done))}));
}

void CareRoom::finishDragObject() {
  audio().setEffectsVolume(1);
  if (engine::Sprite* tool = dragObject()) {
    restoreTool(tool);
    tool->setLocalZOrder(restZ_);
  }
  // Set last, so restoreTool still runs with the state Busy. dragObject_ is not cleared, so
  // dragObject() goes on returning this tool until the next pick-up or clearDragObject.
  objectDragActive_ = DragState::None;
}

// --- the touch skeleton ---

const engine::Touch* CareRoom::gestureTouch(
    const std::vector<const engine::Touch*>& touches) const {
  for (const engine::Touch* t : touches) {
    if (t && gestureFinger_ && t->id == *gestureFinger_) return t;
  }
  return nullptr;
}

void CareRoom::touchesBegan(const std::vector<const engine::Touch*>& touches) {
  // A finger that comes down while another one is making a gesture takes no part in it: a held
  // tool must not jump between two fingers, nor be dropped when the second one lifts.
  if (touches.empty() || gestureFinger_) return;
  gestureFinger_ = touches.front()->id;
  // Clears what the previous drag left. A tool kept in hand through OnRelease::Keep therefore
  // follows the next finger with no offset.
  touchOffset_ = {0, 0};
  const Vec2 point = touchToPoint(*touches.front());
  beforePickUp(point);
  // Tested after beforePickUp, so a hook that changes the drag state decides whether tools are
  // offered for this touch.
  if (objectDragActive_ == DragState::None) {
    for (engine::Sprite* tool : toolsOnOffer())
      isTouchDragObject(tool, point);
  }
  afterPickUp(point);
}

void CareRoom::touchesMoved(const std::vector<const engine::Touch*>& touches) {
  const engine::Touch* touch = gestureTouch(touches);
  if (!touch) return;
  const Vec2 point = touchToPoint(*touch);
  // While the state is Busy neither branch applies and the move is dropped.
  if (objectDragActive_ == DragState::Dragging) {
    engine::Sprite* tool = dragObject();
    if (!tool) return;
    if (toolFollows(*tool)) followFinger(point);
    toolMoved(*tool, point);
  } else if (objectDragActive_ == DragState::None) {
    fingerMoved(point);
  }
}

void CareRoom::touchesEnded(const std::vector<const engine::Touch*>& touches) {
  const engine::Touch* touch = gestureTouch(touches);
  if (!touch) return;
  gestureFinger_.reset();
  const Vec2 point = touchToPoint(*touch);
  if (objectDragActive_ == DragState::Dragging) {
    // A tool that is gone (a room may replace it) leaves nothing held.
    engine::Sprite* tool = dragObject();
    const OnRelease release = tool ? releaseTool(*tool) : OnRelease::ClearOnly;
    // Keep matches neither branch, so the state stays Dragging and the next gesture carries on
    // with the same tool. SendHome can only come from releaseTool, so the tool is not null when it
    // is dereferenced.
    if (release == OnRelease::SendHome) {
      sendDragObjectHome(0.3f, homeTurn(*tool));
    } else if (release == OnRelease::ClearOnly) {
      objectDragActive_ = DragState::None;
    }
  }
  touchEnded(point);
}

// --- the pet ---

void CareRoom::loadVobi() {
  Appearance look = appearanceFromGlobals();
  if (!entersWithRosterPet(*values_.entryGlobal)) {
    // The activity hub's visit: a fixed demonstration pet, and the roster stays untouched.
    applyDemoPet(values_.avatarScene, look);
    appearanceToGlobals(look);
  } else {
    engine::log("\n******************\nDicAllVobi count:%d \n******************",
                static_cast<int>(DicAllVobi->count()));
    engine::DictionaryRef record = DicAllVobi->dictionaryForKey(slotKey(vobiSelect));
    if (record) {
      engine::log("El Pochino ya existe");
      DicVobi = record;
    } else {
      engine::DictionaryRef sample = engine::Dictionary::createWithContentsOfFile(
          engine::FilePaths::shared().resourcePath(files::kRecordTemplate));
      if (vobiSelect == 0) {
        applyDemoPet(AvatarScene::Bathroom, look);
        appearanceToGlobals(look);
      }
      DicVobi = makeRecord(*sample, vobiSelect, creationTime_, RecordMaker::Room, gameRng());
      // Besides writing the new record, this plays the change sound, so entering with an empty
      // slot is audible.
      saveDic();
    }
    happyPointsVobi = DicVobi->intForKey(keys::kHappyPoints);
    Appearance stored = Appearance::fromRecord(*DicVobi);
    look = appearanceFromGlobals();
    // Only the attributes the room lists are taken from the record; the others keep their current
    // global values. The name comes from the record in every case.
    for (Attribute attribute : values_.recordAttributes) {
      look.set(attribute, stored.get(attribute));
    }
    look.name = stored.name;
    appearanceToGlobals(look);
  }

  // Built from the globals, so it has to come after both branches above have written the chosen
  // look to them.
  avatar_ = AvatarView(appearanceFromGlobals(), values_.avatarScene);
  engine::Sprite* container = avatar_.canvas().get();
  const float containerWidth = container->getContentSize().width;
  const float referenceWidth = pictureSize(values_.petReference).width;
  // Guards the divisions; with a zero width the container's scale is left alone and overlayRatio_
  // stays 1. For a container 400 wide, a reference of 200 and factorScale 2, the scale is 200 x 2
  // / 400 = 1, which shows it 400 wide, and the overlay ratio is 2.
  if (containerWidth > 0 && referenceWidth > 0) {
    container->setScale(referenceWidth * factorScale / containerWidth);
    overlayRatio_ = containerWidth / referenceWidth;
  }
  container->setPosition(containerPosition_);
  addChild(avatar_.canvas(), containerZ_);
}

void CareRoom::saveDic() {
  audio().playEffect("soundChangeObject.wav");
  savePet(vobiSelect, DicVobi);
}

// --- leaving ---

std::shared_ptr<engine::Scene> CareRoom::exitScene() const {
  return entersWithRosterPet(*values_.entryGlobal) ? rosterScene() : hubScene();
}

void CareRoom::actionBack() {
  // A second tap while the room is already leaving does nothing, so the sound and the scene change
  // are not started twice.
  if (leaving()) return;
  // Comes before the button sound, which would otherwise be cut off at once.
  if (values_.backStopsEffects) audio().stopAllEffects();
  audio().playEffect("soundBtnBack.wav");
  leave([this] { return exitScene(); });
}

void CareRoom::actionReload() {
  if (leaving()) return;
  audio().playEffect("soundBtnPlay.mp3");
  // The fresh visit shows the same banner, so it stays up.
  leave([this] { return sameRoomScene(); }, values_.reloadMoment, BannerOnLeave::Keep);
}

// --- the finish ---

void CareRoom::finishCareVisit() {
  audio().stopAllEffects();
  audio().playEffect("soundFinishAction.mp3");
  addFinishParticles();

  // Needs the menu from addHomeButton, since homeMenu_ is dereferenced without a test.
  addReloadButton(*homeMenu_, {0.75f * winSize.width, 0.5f * winSize.height},
                  [this](engine::MenuItem*) { actionReload(); });

  std::shared_ptr<engine::Sprite> congrats;
  if (Idioma == 0) {
    congrats = engine::Sprite::create(values_.congratsSpanish);
  } else if (Idioma == 1) {
    congrats = engine::Sprite::create(values_.congratsEnglish);
  } else {
    // Any other language value gets a sprite without a picture, so the steps below need no special
    // case.
    congrats = engine::Sprite::create();
  }
  congrats->setScale(0.01f);
  congrats->setPosition(winSize.width / 2, winSize.height / 2);
  congrats->setOpacity(0);
  // Two sequences run side by side. After 2.3 s the picture grows and fades in over 1 s, holds for
  // 2 s and fades out in 0.5 s, so it is gone from view 5.8 s after the finish. It stays in the
  // scene, transparent.
  congrats->runAction(engine::Sequence::create(
      {engine::DelayTime::create(2.3), engine::ScaleTo::create(1, 1.2f * factorScale)}));
  congrats->runAction(
      engine::Sequence::create({engine::DelayTime::create(2.3), engine::FadeIn::create(1),
                                engine::DelayTime::create(2), engine::FadeOut::create(0.5)}));
  addChild(congrats, 11);

  // The same test as in loadVobi. DicVobi and happyPointsVobi are set there only for a roster pet,
  // so the demonstration visit must not use them and updates only vobiMonedas.
  if (entersWithRosterPet(*values_.entryGlobal)) {
    CareReward reward = finishCareActivity(DicAllVobi, vobiSelect, DicVobi, values_.need,
                                           creationTime_, happyPointsVobi, gameRng(), saveSink());
    happyPointsVobi = reward.happyPointsVobi;
    vobiMonedas = reward.vobiMonedas;
  } else {
    vobiMonedas = finishDemoCareActivity(values_.need, gameRng(), saveSink());
  }

  // With hints off the stored preference is left untouched. Otherwise it is read again, not
  // carried over from initRoom, and the rule turns it into the value for later visits.
  if (hintsOn_) {
    int stored = getIntPreference(values_.hintPreference, 0);
    setIntPreference(values_.hintPreference, hintPreferenceAfterFinish(values_.hintRule, stored));
    // The bathroom gives no further hints once its bath is finished.
    if (values_.hintRule == HintRule::OnWhileZero) hintsOn_ = false;
  }
}

}  // namespace game
