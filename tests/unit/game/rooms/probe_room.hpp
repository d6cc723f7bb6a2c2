// probe_room.hpp: the smallest room the care-room kit can serve, built on any room's values:
// one tool on a table, the pet in its container, a hint at the tool, and the finish when the
// tool reaches the pet. Tests play it with the kitchen's and the sick room's values to show that
// the kit's layout, hint, drag and finish hold for rooms other than the bathroom.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/care_room.hpp"

namespace room_test {

class ProbeRoom final : public game::CareRoom {
 public:
  static constexpr int kToolTag = 1;

  static std::shared_ptr<engine::Scene> scene(const game::CareRoomValues& values) {
    auto scene = engine::Scene::create();
    auto room = std::make_shared<ProbeRoom>(values);
    if (room->init()) scene->addChild(room);
    return scene;
  }
  explicit ProbeRoom(const game::CareRoomValues& values) : CareRoom(values) {}

  bool init() {
    if (!initRoom()) return false;
    const float W = game::winSize.width, H = game::winSize.height;
    game::addBackground(*this, "bgBathroom.png");
    addHomeButton();
    addSensor();
    // A tool that rests tilted, so that its way home shows which rotation it goes back to.
    tool_ = addSprite("shampoo.png", {0.8f * W, 0.3f * H}, 3, nullptr, kToolTag);
    tool_->setRotation(20);
    addPetContainer({0.4f * W, 0.5f * H}, 2);
    if (hintsOn()) playSensor();
    finishRoomSetup();
    return true;
  }

  engine::Sprite* tool() const { return tool_; }
  bool finished() const { return finished_; }
  int moves() const { return moves_; }

 private:
  std::vector<engine::Sprite*> toolsOnOffer() const override {
    if (finished_) return {};
    return {tool_};
  }
  void toolMoved(engine::Sprite& tool, engine::Vec2 /*point*/) override {
    ++moves_;
    if (tool.getBoundingBox().contains(petContainer()->getPosition())) finish();
  }
  // Medicines go home to the rotation they rested at (the sick room's rule).
  std::optional<float> homeTurn(const engine::Sprite& /*tool*/) const override {
    return dragRestRotation();
  }
  std::optional<HintSpot> currentHint() const override {
    if (finished_) return std::nullopt;
    return HintSpot{tool_->getPosition(), "fingerPull.png"};
  }
  void finish() {
    finished_ = true;
    sendDragObjectHome(0.5f, std::nullopt);
    finishCareVisit();
  }
  std::shared_ptr<engine::Scene> sameRoomScene() const override { return scene(values()); }

  engine::Sprite* tool_ = nullptr;
  bool finished_ = false;
  int moves_ = 0;
};

}  // namespace room_test
