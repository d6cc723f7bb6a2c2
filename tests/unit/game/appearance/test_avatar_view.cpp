// test_avatar_view.cpp: the layer sprites of an avatar and how a change swaps them.
#include <gtest/gtest.h>

#include "game/appearance/avatar_view.hpp"
#include "unit/engine/engine_fixture.hpp"

namespace {

using game::AvatarLayer;
using game::AvatarScene;

class AvatarViewTest : public engine_test::EngineTest {};

TEST_F(AvatarViewTest, LayersSitAtTheCanvasCentreInLayerOrderAndOnlyBuiltOnesExist) {
  picture("Pochinita.png", 600, 780);
  game::Appearance look;
  look.body = 3;
  game::AvatarView bath(look, AvatarScene::Bathroom);
  EXPECT_NE(bath.layer(AvatarLayer::Eyes), nullptr);
  EXPECT_EQ(bath.layer(AvatarLayer::Diaper), nullptr);
  game::AvatarView full(look, AvatarScene::Create);
  ASSERT_EQ(full.canvas()->getChildrenCount(), 15u);
  for (const auto& child : full.canvas()->getChildren()) {
    EXPECT_EQ(child->getPosition(), (engine::Vec2{300, 390}));
  }
  // The glass is attached after the frame at the same z, so it draws above it.
  const auto& children = full.canvas()->getChildren();
  EXPECT_EQ(children.back().get(), full.layer(AvatarLayer::Glass));
}

TEST_F(AvatarViewTest, ARefreshSwapsOnlyTheLayersThatChanged) {
  game::Appearance look;
  game::AvatarView view(look, AvatarScene::Create);
  engine::Sprite* mouth = view.layer(AvatarLayer::Mouth);
  look.body = 5;
  view.refresh(look);
  EXPECT_EQ(view.layer(AvatarLayer::Body)->getPictureName(), "Body5.png");
  EXPECT_EQ(view.layer(AvatarLayer::Head)->getPictureName(), "Head5.png");
  EXPECT_EQ(view.layer(AvatarLayer::Arms)->getPictureName(), "Arms5_0.png");
  EXPECT_EQ(view.layer(AvatarLayer::Mouth), mouth);  // the same sprite, only textures swap
  view.setLayerPicture(AvatarLayer::Mouth, "Mouth9.png");
  EXPECT_EQ(mouth->getPictureName(), "Mouth9.png");
}

}  // namespace
