// test_scene_helpers.cpp: the pieces the scenes share: building a scene around its layer, pictures
// over the window, on-screen sizes and the home button's corner.
#include "game/core/scene_helpers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/scene/layer.hpp"
#include "unit/game/game_fixture.hpp"

namespace {

using engine::Size;
using engine::Vec2;

class SceneHelpersTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The base SetUp fills both values from the director's window and a scale of 1, so these must
    // come after it. A scale of 0.5 lets a test tell a picture's raw size from its scaled one.
    game::winSize = {1000, 500};
    game::factorScale = 0.5f;
  }
};

// A layer that keeps what its init was given and succeeds only when told to.
class ProbeLayer : public engine::Layer {
 public:
  bool init(bool succeed, std::string word) {
    word_ = std::move(word);
    return succeed;
  }
  std::string word_;
};

TEST_F(SceneHelpersTest, ASceneHoldsItsLayerOnlyWhenTheLayersInitSucceeds) {
  auto [scene, layer] = game::sceneAndLayer<ProbeLayer>(true, std::string("ready"));
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->word_, "ready");
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  EXPECT_EQ(scene->getChildren().front().get(), layer.get());

  // A failed init still gives a usable scene, but an empty one and a null layer.
  auto [emptyScene, dropped] = game::sceneAndLayer<ProbeLayer>(false, std::string("broken"));
  ASSERT_TRUE(emptyScene);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(emptyScene->getChildrenCount(), 0u);
  EXPECT_EQ(game::sceneWithLayer<ProbeLayer>(false, std::string())->getChildrenCount(), 0u);
}

TEST_F(SceneHelpersTest, ABackgroundFillsTheWindowAndAMissingOneKeepsItsScale) {
  picture("wide.png", 200, 100);
  auto parent = engine::Layer::create();
  engine::Sprite* background = game::addBackground(*parent, "wide.png");
  // The picture is stretched to the window on each axis: 1000 / 200 = 5 and 500 / 100 = 5, with no
  // share for factorScale.
  EXPECT_FLOAT_EQ(background->getScaleX(), 5);
  EXPECT_FLOAT_EQ(background->getScaleY(), 5);
  EXPECT_EQ(background->getPosition(), (Vec2{500, 250}));
  EXPECT_EQ(background->getLocalZOrder(), -1);

  // Without a picture there is no size to divide by, so the scale stays 1; centring and the given
  // order still apply.
  engine::Sprite* missing = game::addBackground(*parent, "missing.png", 3);
  EXPECT_FLOAT_EQ(missing->getScaleX(), 1);
  EXPECT_FLOAT_EQ(missing->getScaleY(), 1);
  EXPECT_EQ(missing->getPosition(), (Vec2{500, 250}));
  EXPECT_EQ(missing->getLocalZOrder(), 3);

  picture("pixelTransBlack.png", 8, 8);
  auto veil = game::makeWindowVeil();
  EXPECT_EQ(veil->getContentSize(), (Size{1000, 500}));
  EXPECT_EQ(veil->getPosition(), (Vec2{500, 250}));
}

TEST_F(SceneHelpersTest, AFlippedSpriteTakesThePositiveSizeOfItsScaleOnScreen) {
  picture("box.png", 40, 10);
  auto box = engine::Sprite::create("box.png");
  // The size is 40 * |-2| = 80 by 10 * 0.5 = 5; a negative width would break layout sums.
  box->setScale(-2, 0.5f);
  EXPECT_EQ(game::onScreenSize(*box), (Size{80, 5}));
  EXPECT_FLOAT_EQ(game::measureX("box.png"), 20);
  // A scale passed in replaces factorScale: 10 * 3 = 30, not 15.
  EXPECT_FLOAT_EQ(game::measureY("box.png", 3), 30);
}

TEST_F(SceneHelpersTest, TheHomeButtonTouchesTheTopLeftCornerAtTheScaleGiven) {
  picture("btnHome1.png", 150, 100);
  // 0.4 differs from factorScale, so it shows that the argument sets the size: 60 wide instead of
  // 75. The top edge is y = 500 because y grows upwards.
  for (float scale : {0.5f, 0.4f}) {
    auto home = game::makeHomeButton([](engine::MenuItem*) {}, scale);
    const engine::Rect box = home->getBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 0) << scale;
    EXPECT_FLOAT_EQ(box.maxY(), 500) << scale;
    EXPECT_FLOAT_EQ(box.width, 150 * scale) << scale;
  }
}

}  // namespace
