// test_food_vobi.cpp: the kitchen on the headless engine: its layout at several window sizes, the
// pantry's shelf that keeps answering once closed by a tap outside it, and the baby food served
// with the finger up to the bottle's cloud.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/menu_item.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/food_vobi.hpp"
#include "game/rules/meal_pictures.hpp"
#include "unit/game/rooms/room_fixture.hpp"

namespace {

using game::FoodVobi;
using game::KitchenTool;
using room_test::Vec2;

class KitchenTest : public room_test::RoomTest {
 protected:
  FoodVobi* startKitchen() {
    game::VobiFoodFrom = 0;
    kitchen_ = start<FoodVobi>(FoodVobi::scene());
    return kitchen_;
  }
  // Where a node is drawn: its box in window pixels (origin bottom-left).
  static engine::Rect onScreen(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
  }
  static Vec2 centre(const engine::Node& node) {
    const engine::Rect box = onScreen(node);
    return {box.midX(), box.midY()};
  }
  // The wanted jar's item on the pantry shelf.
  engine::Node* wantedJar() const {
    const game::Meal& meal = kitchen_->meal();
    const int tag = meal.vobiWants() + (meal.papillaKind() == game::kPapilla ? 4 : 0);
    return kitchen_->jarMenu()->getChildByTag(tag);
  }
  // Drags the baby spoon, held at its right-hand end, so that its tip ends on `target`.
  void spoonTipTo(Vec2 target) {
    engine::Sprite* spoon = kitchen_->tool(KitchenTool::BabySpoon);
    const float held = spoon->getContentSize().width * 1.2f * game::factorScale;
    const float tip = kitchen_->spoonTip()->getContentSize().width * game::factorScale;
    drag(spoon->getPosition(), target + Vec2{held - tip / 2, 0}, 0.5);
    wait(0.6);
  }

  FoodVobi* kitchen_ = nullptr;
};

TEST_F(KitchenTest, EveryPieceOfTheKitchenIsOnScreenAndInItsPlaceAtEveryWindowSize) {
  const engine::Size sizes[] = {{1368, 912}, {2736, 1824}, {1024, 768}, {1920, 1080}, {912, 608}};
  for (const engine::Size size : sizes) {
    useView(size);
    const std::string where = std::to_string(static_cast<int>(size.width)) + "x" +
                              std::to_string(static_cast<int>(size.height));
    ASSERT_NE(startKitchen(), nullptr) << where;
    auto onWindow = [&](const engine::Node* node, const char* name) {
      ASSERT_NE(node, nullptr) << name << " at " << where;
      const engine::Rect box = onScreen(*node);
      // Half a point of slack for rounding at the edges the pieces are pinned to.
      EXPECT_TRUE(box.minX() >= -0.5f && box.minY() >= -0.5f && box.maxX() <= size.width + 0.5f &&
                  box.maxY() <= size.height + 0.5f)
          << name << " at " << where << " lies at " << box.x << "," << box.y << " " << box.width
          << "x" << box.height;
    };
    onWindow(kitchen_->pantry(), "pantry");
    onWindow(kitchen_->fridge(), "fridge");
    onWindow(kitchen_->table(), "table");
    onWindow(kitchen_->wipesBox(), "wipes box");
    onWindow(kitchen_->pantryBottle(), "bottle");
    onWindow(kitchen_->pantryCup(), "cup");
    onWindow(kitchen_->cupboardDoor(), "cupboard door");
    onWindow(kitchen_->highChairFront(), "high chair");
    onWindow(kitchen_->clouds().front(), "wants cloud");
    onWindow(kitchen_->shelfArea(), "shelf area");
    // The mouth target lies on the mouth, and the small cupboard's door covers the can and spoon.
    EXPECT_TRUE(onScreen(*kitchen_->mouth()).contains(kitchen_->mouthTarget())) << where;
    const engine::Rect door = onScreen(*kitchen_->cupboardDoor());
    EXPECT_TRUE(door.contains(centre(*kitchen_->cupboardCan()))) << where;
    EXPECT_TRUE(door.contains(centre(*kitchen_->milkSpoonInCupboard()))) << where;
    // The fridge stands beside the pantry, the wipes on the table, the pet in its chair.
    EXPECT_LE(onScreen(*kitchen_->fridge()).maxX(), onScreen(*kitchen_->pantry()).minX() + 0.5f)
        << where;
    const engine::Rect box = onScreen(*kitchen_->wipesBox());
    EXPECT_TRUE(onScreen(*kitchen_->table()).contains({box.midX(), box.minY()})) << where;
    EXPECT_TRUE(
        onScreen(*kitchen_->highChairFront()).intersects(onScreen(*kitchen_->petContainer())))
        << where;
  }
}

TEST_F(KitchenTest, TheClosedPantryShelfStillTakesATapOnTheWantedJarAndTheSpoon) {
  startKitchen();
  tap(kitchen_->pantry()->getPosition());
  wait(1);
  ASSERT_EQ(kitchen_->meal().subSequenseFood(), 1);
  // A tap inside the shelf area but on no jar does nothing; one outside it closes the shelf.
  tap(centre(*kitchen_->shelfArea()) + Vec2{0, -5});
  wait(0.7);
  EXPECT_EQ(kitchen_->meal().showEstantes(), game::Shelf::Pantry);
  tap({20, 20});
  wait(0.7);
  ASSERT_EQ(kitchen_->meal().showEstantes(), game::Shelf::Closed);
  EXPECT_EQ(kitchen_->shelfOverlay()->getOpacity(), 0);
  // The shelf is not drawn any more, but its jars and spoon still answer where they stand.
  tap(centre(*wantedJar()));
  EXPECT_EQ(kitchen_->meal().subSequenseFood(), 2);
  tap(centre(*kitchen_->pantrySpoonMenu()->getChildByTag(game::kPantrySpoonTag)));
  EXPECT_EQ(kitchen_->meal().subSequenseFood(), 3);
  wait(3.5);
  EXPECT_EQ(kitchen_->meal().subSequenseFood(), 4);
  EXPECT_NE(kitchen_->tool(KitchenTool::BabySpoon), nullptr);
}

TEST_F(KitchenTest, FourSpoonfulsFeedThePetAndItsArmsRestBehindTheTrayAfterwards) {
  startKitchen();
  tap(kitchen_->pantry()->getPosition());
  wait(1);
  tap(centre(*wantedJar()));
  wait(0.6);
  tap(centre(*kitchen_->pantrySpoonMenu()->getChildByTag(game::kPantrySpoonTag)));
  wait(3.5);
  ASSERT_EQ(kitchen_->meal().subSequenseFood(), 4);
  for (int n = 1; n <= 4; ++n) {
    spoonTipTo(kitchen_->steamPoint());
    ASSERT_TRUE(kitchen_->meal().spoonLoaded()) << "spoonful " << n;
    spoonTipTo(kitchen_->mouthTarget());
    EXPECT_EQ(kitchen_->meal().spoonfuls(), n);
  }
  EXPECT_EQ(soundsPlayed("soundComerPapilla.mp3"), 4);
  EXPECT_EQ(kitchen_->meal().sequenceFood(), game::kBottleCourse);
  wait(3);
  EXPECT_EQ(kitchen_->jarOnTray(), nullptr);
  EXPECT_EQ(kitchen_->jarMenu(), nullptr);
  EXPECT_EQ(countLogged("showNubeWants"), 2);
  // The arms are drawn before the high chair's front, which covers them.
  const auto& drawn = kitchen_->sortedChildren();
  auto index = [&](const engine::Node* node) {
    return std::find_if(drawn.begin(), drawn.end(),
                        [&](const auto& child) { return child.get() == node; }) -
           drawn.begin();
  };
  EXPECT_LT(index(kitchen_->arms()), index(kitchen_->highChairFront()));
}

}  // namespace
