// test_probe_room.cpp: the care-room kit serving a room that is not the bathroom: the probe room
// built on the kitchen's and the sick room's values is laid out, hints, drags and finishes (award,
// stamps, hint counter, back and reload) by those values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/data/preferences.hpp"
#include "engine/scene/director.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/care_room_values.hpp"
#include "game/rules/needs_clock.hpp"
#include "game/scenes/select_stage.hpp"
#include "game/scenes/select_vobi.hpp"
#include "unit/game/rooms/probe_room.hpp"
#include "unit/game/rooms/room_fixture.hpp"

namespace {

using game::DragState;
using room_test::ProbeRoom;
using room_test::Vec2;

struct RoomCase {
  const char* name;
  const game::CareRoomValues& (*values)();
  int* entryGlobal;
  // Only the sick room holds a medicine by its right-hand end, wherever it was grabbed.
  bool holdsRightEnd;
};

class ProbeRoomTest : public room_test::RoomTest, public ::testing::WithParamInterface<RoomCase> {
 protected:
  const game::CareRoomValues& values() const { return GetParam().values(); }

  ProbeRoom* startProbe() {
    room_ = start<ProbeRoom>(ProbeRoom::scene(values()));
    return room_;
  }

  // Picks the tool up a little off its centre and carries it onto the pet.
  void carryToolToPet() {
    const Vec2 grip = room_->tool()->getPosition() + Vec2{4, -3};
    drag(grip, room_->petContainer()->getPosition() + Vec2{4, -3} - offsetFor(grip), 0.5);
  }
  // Where the finger holds the tool resting where it is: the kit's offset for a grip at `grip`.
  Vec2 offsetFor(Vec2 grip) const {
    engine::Sprite* tool = room_->tool();
    Vec2 offset = tool->getPosition() - grip;
    if (GetParam().holdsRightEnd)
      offset.x = -(tool->getContentSize().width * 1.2f * game::factorScale * 0.5f);
    return offset;
  }

  void finishVisit() {
    carryToolToPet();
    ASSERT_TRUE(room_->finished());
    wait(6);  // the congratulation comes and goes
  }

  ProbeRoom* room_ = nullptr;
};

TEST_P(ProbeRoomTest, LaysOutTheHomeButtonTheHintAndThePetByTheRoomsValues) {
  ProbeRoom* room = startProbe();
  ASSERT_NE(room, nullptr);
  // The home button's top-left corner is the window's, in a menu at the room's z-order.
  ASSERT_NE(room->homeMenu(), nullptr);
  EXPECT_EQ(room->homeMenu()->getLocalZOrder(), values().homeMenuZ);
  const engine::Rect home = room->homeMenu()->getChildren().front()->getBoundingBox();
  EXPECT_NEAR(home.minX(), 0, 0.5);
  EXPECT_NEAR(home.maxY(), game::winSize.height, 0.5);
  // The pet is as wide on screen as the room's reference picture.
  engine::Sprite* pet = room->petContainer();
  EXPECT_NEAR(pet->getContentSize().width * pet->getScale(),
              game::pictureSize(values().petReference).width * game::factorScale, 0.01);
  // The hint pulse is the room's own animation, stored once with its loops.
  auto pulse = engine::AnimationCache::getInstance().getAnimation(values().hintAnimation);
  ASSERT_TRUE(pulse);
  EXPECT_EQ(pulse->loops(), values().hintLoops);
  EXPECT_EQ(pulse->frames().size(), 4u);
  EXPECT_EQ(room->sensor()->getLocalZOrder(), 11);
  EXPECT_TRUE(logged(std::string(values().hintPreference) + ":0"));
}

TEST_P(ProbeRoomTest, HintsWhileTheRoomsCounterIsBelowThreeAndPointsAtTheTool) {
  engine::Preferences::shared().setInt(values().hintPreference, 2);
  ProbeRoom* room = startProbe();
  ASSERT_TRUE(room->hintsOn());
  frames(2);
  EXPECT_EQ(room->sensor()->getPosition(), room->tool()->getPosition());
  EXPECT_GT(room->sensor()->getOpacity(), 0);

  engine::Preferences::shared().setInt(values().hintPreference, 3);
  room = startProbe();
  EXPECT_FALSE(room->hintsOn());
  EXPECT_LT(room->sensor()->getPositionX(), 0);  // parked off-screen
}

TEST_P(ProbeRoomTest, ATakenToolIsHeldByTheRoomsRuleAndGoesHomeToItsRotation) {
  ProbeRoom* room = startProbe();
  engine::Sprite* tool = room->tool();
  const Vec2 rest = tool->getPosition();
  const Vec2 grip = rest + Vec2{4, -3};
  const Vec2 held = offsetFor(grip);
  down(grip);
  frames(1);
  EXPECT_EQ(room->objectDragActive(), DragState::Dragging);
  EXPECT_EQ(tool->getLocalZOrder(), values().pickUpZ);
  EXPECT_EQ(logged("touchOffset2.x:" + std::to_string(held.x) +
                   " touchOffset2.y:" + std::to_string(held.y)),
            GetParam().holdsRightEnd);
  slide(grip + Vec2{-200, 120}, 0.6);
  EXPECT_EQ(tool->getPosition(), (grip + Vec2{-200, 120} + held));
  EXPECT_FLOAT_EQ(tool->getScale(), 1.2f * game::factorScale);
  up();
  EXPECT_EQ(room->objectDragActive(), DragState::Busy);
  // On its way home it cannot be taken again.
  tap(tool->getPosition());
  EXPECT_EQ(soundsPlayed("soundSelectObject.mp3"), 1);
  wait(0.4);
  EXPECT_EQ(room->objectDragActive(), DragState::None);
  EXPECT_EQ(tool->getPosition(), rest);
  EXPECT_FLOAT_EQ(tool->getRotation(), 20);
  EXPECT_FLOAT_EQ(tool->getScale(), game::factorScale);
  EXPECT_EQ(tool->getLocalZOrder(), 3);
  EXPECT_EQ(soundsPlayed("soundSelectObject.mp3"), 1);
}

TEST_P(ProbeRoomTest, TheFinishPaysStampsTheRecordRaisesTheHintCounterAndOffersReload) {
  auto pet = addPet(3);
  const game::NeedKeys& keys = game::needKeys(values().need);
  pet->setInt(keys.isWants, 1);
  engine::Preferences::shared().setInt("vobiMonedas", 10);
  engine::Preferences::shared().setInt(values().hintPreference, 1);
  game::vobiSelect = 3;
  *GetParam().entryGlobal = 1;
  startProbe();
  ASSERT_NO_FATAL_FAILURE(finishVisit());

  auto record = rosterOnDisk()->dictionaryForKey("Vobi3");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->stringForKey(keys.isWants), "0");
  EXPECT_EQ(record->intForKey("LastActivity"), keys.lastActivity);
  EXPECT_EQ(record->stringForKey(keys.dayCheck), "10");
  EXPECT_EQ(record->stringForKey(keys.hora), "9");
  EXPECT_GT(engine::Preferences::shared().getInt("vobiMonedas", 0), 10);
  EXPECT_EQ(engine::Preferences::shared().getInt(values().hintPreference, 0), 2);
  EXPECT_TRUE(room_->hintsOn());  // only the bathroom stops its hints at the finish
  EXPECT_EQ(soundsPlayed("soundFinishAction.mp3"), 1);
  bool congratulation = false;
  for (const auto& child : room_->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
    if (sprite && sprite->getPictureName() == values().congratsSpanish) congratulation = true;
  }
  EXPECT_TRUE(congratulation);

  // The reload button starts a fresh visit of the same room.
  ASSERT_EQ(room_->homeMenu()->getChildrenCount(), 2u);
  room_->actionReload();
  wait(1);
  auto* fresh = dynamic_cast<ProbeRoom*>(
      engine::Director::getInstance().getRunningScene()->getChildren().front().get());
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, room_);
  EXPECT_FALSE(fresh->finished());
}

TEST_P(ProbeRoomTest, AVisitFromTheHubOnlyRaisesTheCoinsAndHomeGoesBackToTheHub) {
  addPet(0);
  engine::Preferences::shared().setInt("vobiMonedas", 10);
  *GetParam().entryGlobal = 0;
  startProbe();
  ASSERT_NO_FATAL_FAILURE(finishVisit());
  EXPECT_FALSE(std::filesystem::exists(game::_pathDicAllVobi));
  EXPECT_GT(engine::Preferences::shared().getInt("vobiMonedas", 0), 10);
  room_->actionBack();
  wait(1);
  engine::Scene* next = engine::Director::getInstance().getRunningScene();
  ASSERT_FALSE(next->getChildren().empty());
  EXPECT_NE(dynamic_cast<game::SelectStage*>(next->getChildren().front().get()), nullptr);
}

TEST_P(ProbeRoomTest, HomeFromARosterVisitGoesBackToTheRoster) {
  addPet(0);
  game::vobiSelect = 0;
  *GetParam().entryGlobal = 1;
  startProbe();
  room_->actionBack();
  wait(1);
  engine::Scene* next = engine::Director::getInstance().getRunningScene();
  ASSERT_FALSE(next->getChildren().empty());
  EXPECT_NE(dynamic_cast<game::SelectVobi*>(next->getChildren().front().get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    OtherRooms, ProbeRoomTest,
    ::testing::Values(RoomCase{"kitchen", &game::kitchenValues, &game::VobiFoodFrom, false},
                      RoomCase{"sickRoom", &game::sickRoomValues, &game::VobiSickFrom, true}),
    [](const auto& room) { return std::string(room.param.name); });

}  // namespace
