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

// Class representing a care room (bathroom, sick room, kitchen): a game scene that carries the
// kit's state. A room derives from it, builds its furniture and tools in
// init() between initRoom() and finishRoomSetup(), and fills the hooks below with its own rules.
//
// Drag states (`objectDragActive`): 0 no tool held; 1 a tool follows the finger; 2 a tool travels
// home, or the room is busy and takes no new drag. While it is not 0 no tool can be picked up.
class CareRoom : public GameScene {
 public:
  explicit CareRoom(const CareRoomValues& values);
  ~CareRoom() override;

  void onExit() override;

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
  // Scales a particle system from a definition file to the device (the shared rule).
  static void particleScaleTo(engine::ParticleSystem& system, float factor);
  // Builds a frame animation and stores it in the animation cache under `name` (see
  // countedFrameNames / listedFrameNames for the frames). Frames use the whole picture with the
  // content size of `sprite`. Loops -1 play for as long as the sprite lives.
  static std::shared_ptr<engine::Animation> createAnimation(int count, const std::string& base,
                                                            const engine::Sprite& sprite,
                                                            float delay, int loops, bool reverse,
                                                            const std::string& name, int closeLoop);
  static std::shared_ptr<engine::Animation> createAnimation(const std::vector<std::string>& names,
                                                            const engine::Sprite& sprite,
                                                            float delay, int loops, bool reverse,
                                                            const std::string& name, int closeLoop);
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
  int objectDragActive() const { return objectDragActive_; }
  engine::Vec2 touchOffset() const { return touchOffset_; }
  bool hintsOn() const { return hintsOn_; }
  engine::Sprite* dragObject() const { return dragObject_.lock().get(); }
  engine::Sprite* petContainer() const { return avatar_.canvas().get(); }
  const AvatarView& avatar() const { return avatar_; }
  engine::Sprite* sensor() const { return sensor_; }
  engine::Menu* homeMenu() const { return homeMenu_; }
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
  };
  // Where playSensor points in the room's current step; nothing for no hint.
  virtual std::optional<HintSpot> currentHint() const { return std::nullopt; }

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

  // --- rubbing and its sounds ---
  // How far a stroke must reach to count: further than the distance required, or at least as far.
  enum class StrokeReach { Beyond, AtLeast };
  // Whether a rubbing stroke from `from` to `point` counts. Logs the distance and the one
  // required ("Rango Actual:%f valorRequerido:%f"); a stroke that counts is logged ("Si esta
  // dentro del rango") and becomes the start of the next one (`from` moves to `point`).
  bool strokeCounts(engine::Vec2 point, engine::Vec2& from, float required, StrokeReach reach);
  // Starts the looping sound of a tool at work, unless its flag says it plays already.
  void startLoop(bool& playing, const std::string& sound);
  // Clears a looping sound's flag and stops every effect, the loop among them.
  void stopLoop(bool& playing);
  // The sound service.
  static engine::Audio& audio() { return engine::Audio::shared(); }

  // --- the finish ---
  // The common finish: effects stop, the finish sound, the room's particles (hook), the reload
  // button, the congratulation picture, the award and the hint counter.
  void finishCareVisit();
  virtual void addFinishParticles() {}

  // --- shared state ---
  int objectDragActive_ = 0;
  engine::Vec2 touchOffset_;
  bool hintsOn_ = false;
  AvatarView avatar_;

 private:
  void onBack() override { actionBack(); }
  // The scene a finished or left visit goes to.
  std::shared_ptr<engine::Scene> exitScene() const;
  // A fresh room of the same kind (the reload button).
  virtual std::shared_ptr<engine::Scene> sameRoomScene() const = 0;

  const CareRoomValues& values_;
  std::tm creationTime_{};
  engine::Sprite* sensor_ = nullptr;
  engine::Sprite* finger_ = nullptr;
  engine::Menu* homeMenu_ = nullptr;
  engine::Vec2 containerPosition_;
  int containerZ_ = 0;
  float overlayRatio_ = 1;
  std::weak_ptr<engine::Sprite> dragObject_;
  engine::Vec2 restPosition_;
  int restZ_ = 0;
  float restRotation_ = 0;
};

}  // namespace game
