// test_sick_vobi.cpp: the sick room on the headless engine: its layout and layering at several
// window sizes, and a tapped ghost that bursts once.
#include <gtest/gtest.h>

#include "engine/ui/menu_item.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/sick_vobi.hpp"
#include "unit/game/rooms/room_fixture.hpp"

namespace {

using game::Medicine;
using game::SickVobi;
using game::Spot;
using room_test::Vec2;

class SickRoomTest : public room_test::RoomTest {
 protected:
  SickVobi* startRoom() {
    game::VobiSickFrom = 0;
    room_ = start<SickVobi>(SickVobi::scene());
    return room_;
  }
  // The box of a node in window coordinates.
  static engine::Rect box(const engine::Node& node) {
    return node.nodeToWorldTransform().applyToRect(
        {0, 0, node.getContentSize().width, node.getContentSize().height});
  }
  static bool within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() - 0.5f && inner.maxX() <= outer.maxX() + 0.5f &&
           inner.minY() >= outer.minY() - 0.5f && inner.maxY() <= outer.maxY() + 0.5f;
  }
  static bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() - 0.5f && b.minX() < a.maxX() - 0.5f && a.minY() < b.maxY() - 0.5f &&
           b.minY() < a.maxY() - 0.5f;
  }
  SickVobi* room_ = nullptr;
};

TEST_F(SickRoomTest, EveryPieceStaysOnScreenInItsLayerAtEveryWindowShape) {
  for (engine::Size size :
       {engine::Size{1368, 912}, engine::Size{2736, 1824}, engine::Size{1024, 768},
        engine::Size{1920, 1080}, engine::Size{2048, 1536}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    useView(size);
    ASSERT_TRUE(startRoom());
    const engine::Rect window{0, 0, size.width, size.height};
    room_->openBotiquin();
    wait(1.5);

    // The six buttons lie side by side along the top edge from the right, drops first, clear of
    // the home button; the lamp and the kit's place are on screen.
    auto* home = dynamic_cast<engine::MenuItem*>(room_->homeMenu()->getChildren().front().get());
    float right = size.width + 0.5f;
    for (const game::MedicineButton& b : game::medicineButtons()) {
      engine::MenuItem* button = room_->medicineButton(b.medicine);
      ASSERT_TRUE(button);
      const engine::Rect r = box(*button);
      EXPECT_TRUE(within(r, window)) << b.picture;
      EXPECT_NEAR(r.maxY(), size.height, 1) << b.picture;
      EXPECT_LE(r.maxX(), right) << b.picture << " overlaps its right neighbour";
      right = r.minX() + 0.5f;
      ASSERT_TRUE(home);
      EXPECT_FALSE(overlap(r, box(*home))) << b.picture;
      EXPECT_EQ(button->isEnabled(), game::reactsToTaps(b.medicine)) << b.picture;
    }
    EXPECT_TRUE(within(box(*room_->lamp()), window));
    EXPECT_TRUE(within(box(*room_->kitButton()), window));

    // Every spot a medicine goes to is on the pet, and the pet is on screen.
    const engine::Rect pet = box(*room_->petContainer());
    EXPECT_TRUE(within(pet, window));
    for (Spot spot : {Spot::Mouth, Spot::InjectionPoint, Spot::HeadScrape, Spot::LegScrape,
                      Spot::RightEye, Spot::LeftEye})
      EXPECT_TRUE(pet.contains(room_->spotPoint(spot))) << static_cast<int>(spot);

    // Layers: the bed behind and before the pet, the kit under the dark, the home menu (lamp
    // and ghosts) above it, the hint on top; the dark veil covers the window exactly.
    EXPECT_EQ(room_->petContainer()->getLocalZOrder(), 2);
    EXPECT_EQ(room_->veil()->getLocalZOrder(), 4);
    EXPECT_GT(room_->homeMenu()->getLocalZOrder(), room_->veil()->getLocalZOrder() - 1);
    EXPECT_LT(room_->kitButton()->getParent()->getLocalZOrder(), room_->veil()->getLocalZOrder());
    EXPECT_EQ(room_->sensor()->getLocalZOrder(), 11);
    const engine::Rect veil = box(*room_->veil());
    EXPECT_NEAR(veil.width, size.width, 1);
    EXPECT_NEAR(veil.height, size.height, 1);
    EXPECT_NEAR(veil.minX(), 0, 1);
    EXPECT_NEAR(veil.minY(), 0, 1);
  }
}

TEST_F(SickRoomTest, ATappedGhostBurstsOnceAndItsFlightNeverRemovesItAgain) {
  ASSERT_TRUE(startRoom());
  room_->actionLoadDarkScene();
  wait(0.2);
  engine::MenuItem* ghost = room_->homeMenu()->getChildByTag<engine::MenuItem>(1);
  ASSERT_TRUE(ghost);
  const Vec2 at = ghost->getParent()->convertToWorldSpace(ghost->getPosition());
  // Two quick taps where the ghost was: the first bursts it, the second finds nothing of it.
  room_->quitGhost(ghost);
  EXPECT_FALSE(room_->homeMenu()->getChildByTag(1));
  tap(at);
  EXPECT_EQ(countLogged("quitGhost#1"), 1);
  // Its flight would have ended now; the others leave by themselves, untapped and unpaid.
  wait(2.5);
  EXPECT_EQ(countLogged("quitGhost#1"), 1);
  EXPECT_EQ(room_->progress().ghostsReleased(), 12);
  wait(8);
  EXPECT_FALSE(room_->progress().dark());
  EXPECT_EQ(room_->objectDragActive(), game::DragState::None);
  for (int number = 1; number <= game::kGhostCount; ++number)
    EXPECT_FALSE(room_->homeMenu()->getChildByTag(number)) << number;
}

}  // namespace
