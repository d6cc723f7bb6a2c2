// care_room.hpp: the interaction kit every care room is built on: layout helpers, the finger
// hint, picking up and dragging tools, the pet, leaving and restarting, and the finish.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/actions.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/services/audio.hpp"
#include "engine/ui/menu.hpp"
#include "game/appearance/avatar_view.hpp"
#include "game/core/game_scene.hpp"
#include "game/rooms/care_room_values.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

// The drag state (`objectDragActive`, logged as its number). While it is not None no tool can be
// picked up.
enum class DragState {
  None = 0,      // no tool held
  Dragging = 1,  // a tool is held and follows the finger (where the room lets it)
  Busy = 2,      // a tool travels home, or the room is busy with an animation
};

// A frame animation for the animation cache: its name, its pictures in the order shown
// (countedFrameNames / listedFrameNames make them), the seconds each one shows and how many
// times it plays (kForever: for as long as the sprite lives).
struct AnimationRecipe {
  static constexpr int kForever = -1;
  std::string name;
  std::vector<std::string> frames;
  float secondsPerFrame = 0.1f;
  int loops = 1;
};

// Class representing a care room (bathroom, sick room, kitchen): a game scene that carries the
// kit's state. A room derives from it, builds its furniture and tools in init() between
// initRoom() and finishRoomSetup(), and fills the hooks below with its own rules. The kit owns
// the three touch handlers; a room says what they do through the touch hooks.
class CareRoom : public GameScene {
 public:
  explicit CareRoom(const CareRoomValues& values);
  ~CareRoom() override;

  void onExit() override;

  // The touch skeleton. Touch begin: the finger offset is cleared, then beforePickUp(point);
  // with no tool held, each of toolsOnOffer() is offered to isTouchDragObject in order; then
  // afterPickUp(point). Touch move: with a tool held, it follows the finger where
  // toolFollows(tool) allows, then toolMoved(tool, point) tests its targets; with nothing held
  // and nothing busy, fingerMoved(point). Touch end: a held tool is released (releaseTool says
  // how; home goes over 0.3 s, turning to homeTurn(tool)), then touchEnded(point). A gesture is
  // one finger's, from its touch begin to its end: other fingers meanwhile reach none of this.
  void touchesBegan(const std::vector<const engine::Touch*>& touches) final;
  void touchesMoved(const std::vector<const engine::Touch*>& touches) final;
  void touchesEnded(const std::vector<const engine::Touch*>& touches) final;

  // --- the kit's operations, under the names the rooms use ---
  // The touch's location in window coordinates, origin bottom-left.
  static engine::Vec2 touchToPoint(const engine::Touch& touch) { return touch.location; }
  // Whether `point` is close enough to the drag object's centre for the finger offset to count.
  bool isTouchingSprite(engine::Vec2 point) const;
  // The pick-up test: with no tool held and `point` inside the sprite's box, and the room
  // allowing that tool now, the tool is picked up. `point` is absent when a room picks a tool up
  // by itself.
  void isTouchDragObject(engine::Sprite* sprite, std::optional<engine::Vec2> point);
  void activeDragObject(engine::Sprite* sprite, std::optional<engine::Vec2> point);
  // End of a tool's journey home: volume back to 1, resting z-order, nothing held.
  virtual void finishDragObject();
  // Builds the animation and stores it in the animation cache under its name, replacing any
  // earlier one of that name. Every frame is the whole picture at the content size of `sprite`.
  static std::shared_ptr<engine::Animation> createAnimation(const AnimationRecipe& recipe,
                                                            const engine::Sprite& sprite);
  // Stops the hint and, while hints are on, shows it at the room's current target.
  void playSensor();
  // Takes a finished node out of the scene; its actions always stop with it.
  static void removeFromParentAndCleanup(engine::Node* node, void* data);
  // The reload button of the finish: a fresh visit of the same room.
  void actionReload();
  // The home button: the activity hub or the pet roster, by the entry global.
  void actionBack();
  // Stores the current pet record under the selected slot and writes the roster.
  void saveDic();

  // --- state readable by the rooms and by tests ---
  DragState objectDragActive() const { return objectDragActive_; }
  engine::Vec2 touchOffset() const { return touchOffset_; }
  // Whether the finger that picked the held tool up holds it: close enough to its centre for the
  // finger offset to count (isTouchingSprite at the pick-up), or anywhere on a tool held at any
  // distance.
  bool toolGripped() const { return toolGripped_; }
  bool hintsOn() const { return hintsOn_; }
  engine::Sprite* dragObject() const { return dragObject_.lock().get(); }
  engine::Sprite* petContainer() const { return avatar_.canvas().get(); }
  const AvatarView& avatar() const { return avatar_; }
  engine::Sprite* sensor() const { return sensor_; }
  engine::Menu* homeMenu() const { return homeMenu_; }
  engine::MenuItem* homeButton() const { return homeButton_; }
  const std::tm& creationTime() const { return creationTime_; }
  const CareRoomValues& values() const { return values_; }

 protected:
  // --- creation steps (Part of init) ---
  // Layer set-up, ad listener, the creation time and the hint switch. False when the layer
  // cannot be set up.
  bool initRoom();
  // The home button (0.8 x scale, top-left corner) in a menu at the room's menu z-order.
  void addHomeButton();
  // The hint pulse and its finger, off-screen and transparent, and the hint animation.
  void addSensor();
  // Places the pet container at `position` (z `z`), scaled to the room's reference width, and
  // loads the pet into it.
  void addPetContainer(engine::Vec2 position, int z);
  // Enables touches (the last creation step).
  void finishRoomSetup() { setTouchEnabled(true); }

  // Chooses the pet, loads it into the shared state and builds the avatar (called by
  // addPetContainer once the container is placed).
  void loadVobi();

  // --- layout helpers (measuring pictures: measureX / measureY, game/core/scene_helpers.hpp) ---
  // A sprite at scale factorScale added to `parent` (the room when null) at `position` and `z`.
  engine::Sprite* addSprite(const std::string& picture, engine::Vec2 position, int z,
                            engine::Node* parent = nullptr, int tag = engine::Node::kNoTag);
  // A picture cut to the window's size at the window's centre (veils), opacity 0.
  engine::Sprite* addVeil(int z);
  // An overlay on the pet: a child of the container at the overlay ratio, placed at the
  // container's centre + `offset` times the ratio (offsets in design points or measured sizes).
  engine::Sprite* addOverlay(const std::string& picture, engine::Vec2 offset, int z,
                             float ratio = 0);
  // The centre of the pet container in its own space.
  engine::Vec2 containerCentre() const;
  // Whether the window point `point` lies in `node`'s box (in its parent's space); never for no
  // node or a node out of the tree.
  static bool inside(const engine::Node* node, engine::Vec2 point);
  float overlayRatio() const { return overlayRatio_; }
  // A particle system from `file`, scaled with particleScaleTo by `factor`, added to `parent`
  // (the room when null) at `position` and `z`.
  engine::ParticleSystem* addEffect(const std::string& file, float factor, engine::Vec2 position,
                                    int z, engine::Node* parent = nullptr);
  // Removes `node` after `seconds`.
  static void removeAfter(engine::Node* node, float seconds);

  // --- the hint ---
  // Shows the hint at `target` with finger picture `finger` after `delay` seconds (nothing while
  // hints are off).
  void showHint(engine::Vec2 target, const std::string& finger, float delay);
  // Puts the hint away at once.
  void hideHint();
  struct HintSpot {
    engine::Vec2 target;
    std::string finger;
    float fingerRotation = 0;  // degrees, clockwise
  };
  // Where playSensor points in the room's current step; nothing for no hint.
  virtual std::optional<HintSpot> currentHint() const { return std::nullopt; }

  // --- touch hooks (see the touch skeleton above); a hook a room does not need stays empty ---
  virtual void beforePickUp(engine::Vec2 point) { (void)point; }
  // The tools that may be picked up now, in the order they are offered.
  virtual std::vector<engine::Sprite*> toolsOnOffer() const { return {}; }
  virtual void afterPickUp(engine::Vec2 point) { (void)point; }
  // Whether the held tool goes where the finger goes on this move.
  virtual bool toolFollows(const engine::Sprite& tool) const {
    (void)tool;
    return true;
  }
  // The held tool has moved (or stayed): its target tests.
  virtual void toolMoved(engine::Sprite& tool, engine::Vec2 point) {
    (void)tool;
    (void)point;
  }
  // The finger moves with no tool in hand and nothing busy (rubbing with the finger).
  virtual void fingerMoved(engine::Vec2 point) { (void)point; }
  // What lifting the finger does with the held tool.
  enum class OnRelease {
    SendHome,   // back to its resting place (0.3 s), then finishDragObject
    Keep,       // it stays held where it is
    ClearOnly,  // nothing moves; only the drag ends
  };
  virtual OnRelease releaseTool(engine::Sprite& tool) {
    (void)tool;
    return OnRelease::SendHome;
  }
  // The rotation a released tool turns back to on its way home; nothing keeps its rotation.
  virtual std::optional<float> homeTurn(const engine::Sprite& tool) const {
    (void)tool;
    return std::nullopt;
  }
  virtual void touchEnded(engine::Vec2 point) { (void)point; }

  // --- dragging hooks ---
  // The room's rule for a tool offered at touch-begin: the sprite to pick up (a room may swap
  // the sprite first), or null to refuse. The default hides the hint and takes the sprite.
  virtual engine::Sprite* allowPickUp(engine::Sprite* sprite);
  // The tool's look and hint once it is picked up (and the pick-up sound where the room has one).
  virtual void onPickUp(engine::Sprite* tool) { (void)tool; }
  // The scale a held tool grows to (times factorScale already applied).
  virtual float heldScale(const engine::Sprite& tool) const;
  // Whether the finger offset is recorded at any distance for this tool.
  virtual bool offsetAtAnyDistance(const engine::Sprite& tool) const {
    (void)tool;
    return false;
  }
  // Whether the finger holds the tool picked up now by its right-hand end, wherever it touched
  // (the room's rule by default).
  virtual bool holdsRightEnd(const engine::Sprite& tool) const {
    (void)tool;
    return values_.offsetHoldsRightEnd;
  }
  // Whether the kit's own pick-up sound plays for this tool.
  virtual bool pickUpSound(const engine::Sprite& tool) const {
    (void)tool;
    return true;
  }
  // Moves the drag object to `point` plus the finger offset.
  void followFinger(engine::Vec2 point);
  // Sends the held tool home: scale back to factorScale, turn to `turnTo` when given, move to its
  // resting place, each over `seconds`; then `done` (finishDragObject when empty).
  void sendDragObjectHome(float seconds, std::optional<float> turnTo,
                          std::function<void()> done = {});
  // What finishDragObject does for a room before the resting z-order comes back.
  virtual void restoreTool(engine::Sprite* tool) { (void)tool; }
  engine::Vec2 dragRestPosition() const { return restPosition_; }
  int dragRestZ() const { return restZ_; }
  float dragRestRotation() const { return restRotation_; }
  void clearDragObject() { dragObject_.reset(); }

  // The sound service.
  static engine::Audio& audio() { return engine::Audio::shared(); }

  // --- the finish ---
  // The common finish: effects stop, the finish sound, the room's particles (hook), the reload
  // button, the congratulation picture, the award and the hint counter.
  void finishCareVisit();
  virtual void addFinishParticles() {}

  // --- shared state ---
  DragState objectDragActive_ = DragState::None;
  engine::Vec2 touchOffset_;
  bool hintsOn_ = false;
  AvatarView avatar_;

 private:
  void onBack() override { actionBack(); }
  // The touch of `touches` that the gesture in progress follows, or null.
  const engine::Touch* gestureTouch(const std::vector<const engine::Touch*>& touches) const;
  // The scene a finished or left visit goes to.
  std::shared_ptr<engine::Scene> exitScene() const;
  // A fresh room of the same kind (the reload button).
  virtual std::shared_ptr<engine::Scene> sameRoomScene() const = 0;

  const CareRoomValues& values_;
  std::optional<int> gestureFinger_;  // the finger making the gesture in progress
  std::tm creationTime_{};
  engine::Sprite* sensor_ = nullptr;
  engine::Sprite* finger_ = nullptr;
  engine::Menu* homeMenu_ = nullptr;
  engine::MenuItem* homeButton_ = nullptr;
  engine::Vec2 containerPosition_;
  int containerZ_ = 0;
  float overlayRatio_ = 1;
  std::weak_ptr<engine::Sprite> dragObject_;
  engine::Vec2 restPosition_;
  int restZ_ = 0;
  float restRotation_ = 0;
  bool toolGripped_ = false;
};

}  // namespace game
