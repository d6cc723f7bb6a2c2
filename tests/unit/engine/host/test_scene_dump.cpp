// test_scene_dump.cpp: what the dump reports of nodes, and which buttons a picture tap finds.
#include <gtest/gtest.h>

#include "engine/host/scene_dump.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "engine/ui/scroll_view.hpp"
#include "unit/engine/engine_fixture.hpp"

namespace {

using namespace engine;

// The sizes given to the pictures here are the ones the expected widths, box edges and tap points
// in the tests are worked out from.
class SceneDumpTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    picture("wide.png", 100, 50);
    picture("btn.png", 40, 40);
    picture("other.png", 40, 40);
  }
  // Its height, 912, is what y is flipped against: a node at y 250 from the bottom is reported at
  // 912 - 250 = 662.
  const Size view_{1368, 912};
};

TEST_F(SceneDumpTest, GeometryIsOnScreenInWindowPixelsFromTheTopLeft) {
  auto scene = Scene::create();
  auto panel = Layer::create();
  // Position, scale and opacity all differ from their defaults, so a dump that left out the
  // parent's share of any of them would fail below.
  panel->setPosition(100, 200);
  panel->setScale(0.5f);
  panel->setOpacity(128);
  panel->setCascadeOpacityEnabled(true);
  scene->addChild(panel);
  auto sprite = Sprite::create("wide.png");
  sprite->setPosition(400, 100);  // panel space; the panel halves everything
  sprite->setScale(2);
  sprite->setRotation(90);
  sprite->setOpacity(200);
  sprite->setTag(7);
  panel->addChild(sprite, 3);

  // The dump nests as the scene does, so the first child of the first child is the sprite in the
  // panel.
  auto j = dumpNode(*scene, view_);
  const auto& s = j["children"][0]["children"][0];
  EXPECT_EQ(s["type"], "sprite");
  EXPECT_EQ(s["picture"], "wide.png");
  EXPECT_EQ(s["tag"], 7);
  EXPECT_EQ(s["z"], 3);
  // Centre: (100 + 400 / 2, 200 + 100 / 2) in view pixels, y flipped to the window.
  EXPECT_DOUBLE_EQ(s["x"].get<double>(), 300);
  EXPECT_DOUBLE_EQ(s["y"].get<double>(), 912 - 250);
  // Turned a quarter: 100 x 50 scaled by 2 then halved stands 50 wide and 100 high.
  EXPECT_DOUBLE_EQ(s["width"].get<double>(), 50);
  EXPECT_DOUBLE_EQ(s["height"].get<double>(), 100);
  // Scale and rotation are the sprite's own values, while the width and height above also take in
  // the panel's 0.5.
  EXPECT_DOUBLE_EQ(s["scale"].get<double>(), 2);
  EXPECT_DOUBLE_EQ(s["rotation"].get<double>(), 90);
  // The panel cascades its opacity, so the product is expected and not the sprite's own 200. In
  // whole numbers, 25600 / 255 gives 100.
  EXPECT_EQ(s["opacity"], 200 * 128 / 255);
  EXPECT_EQ(s["visible"], true);
  // What does not apply to a sprite is present as null rather than left out, so these keys count
  // towards the 15 below.
  EXPECT_TRUE(s["enabled"].is_null());
  EXPECT_TRUE(s["text"].is_null());
  EXPECT_TRUE(s["children"].empty());
  // A key added to the dump or dropped from it fails here, as a reminder to check the new shape of
  // the output.
  EXPECT_EQ(s.size(), 15u);

  // The sprite's own flag is untouched. It is reported as not visible because a node above it is
  // hidden.
  panel->setVisible(false);
  EXPECT_EQ(dumpNode(*scene, view_)["children"][0]["children"][0]["visible"], false);
}

TEST_F(SceneDumpTest, LabelsAndButtonsReportTextAndWhetherTheyTakeTaps) {
  auto scene = Scene::create();
  auto label = Label::create("hola", kBundledFontFile, 20);
  scene->addChild(label);
  auto item = MenuItemImage::create("btn.png", "btn.png", nullptr);
  auto menu = Menu::create({item});
  scene->addChild(menu);
  auto j = dumpNode(*scene, view_);
  EXPECT_EQ(j["children"][0]["text"], "hola");
  // A label has text and no picture, the reverse of the sprite in the test above.
  EXPECT_TRUE(j["children"][0]["picture"].is_null());
  EXPECT_EQ(j["children"][1]["type"], "menu");
  EXPECT_EQ(j["children"][1]["children"][0]["type"], "menu-item");
  EXPECT_EQ(j["children"][1]["children"][0]["picture"], "btn.png");
  EXPECT_EQ(j["children"][1]["children"][0]["enabled"], true);
  // The dump is a snapshot: j still holds the old value, so the scene is dumped again to see the
  // change.
  item->setEnabled(false);
  EXPECT_EQ(dumpNode(*scene, view_)["children"][1]["children"][0]["enabled"], false);
}

TEST_F(SceneDumpTest, PictureSearchGoesFrontToBackOverVisibleEnabledButtons) {
  auto scene = Scene::create();
  // The tag is what tells the buttons apart later, since most of them show the same picture.
  auto make = [](const char* picture, int tag) {
    auto item = MenuItemImage::create(picture, picture, nullptr);
    item->setTag(tag);
    return item;
  };
  // Tags 1, 2 and 6 are to be found. Tags 3, 4 and 5 each fail for one reason alone: disabled,
  // hidden, or showing another picture.
  auto low = make("btn.png", 1), high = make("btn.png", 2), disabled = make("btn.png", 3),
       hidden = make("btn.png", 4), other = make("other.png", 5), under = make("btn.png", 6);
  disabled->setEnabled(false);
  hidden->setVisible(false);
  auto back = Menu::create({low, disabled, hidden, other});
  auto front = Menu::create({high});
  // The front menu is added first but with the higher z, so a search that went by the order of
  // adding would return tag 1 before tag 2.
  scene->addChild(front, 5);
  scene->addChild(back, 1);
  // Drawn under its parent sprite (negative z): behind the sprite's own picture and after it.
  auto holder = Sprite::create("wide.png");
  scene->addChild(holder, 0);
  holder->addChild(Menu::create({under}), -1);

  // Front to back, this gives tag 2 from the menu at z 5, tag 1 from the menu at z 1, then tag 6
  // below the holder at z 0.
  auto found = findMenuItemsShowing(*scene, "btn.png");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->getTag(), 2);
  EXPECT_EQ(found[1]->getTag(), 1);
  EXPECT_EQ(found[2]->getTag(), 6);

  // The button with tag 1 is still enabled itself, but its menu is not, and that is enough to take
  // it out of the search. Tags 2 and 6 remain.
  back->setEnabled(false);
  found = findMenuItemsShowing(*scene, "btn.png");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1]->getTag(), 6);
  EXPECT_TRUE(findMenuItemsShowing(*scene, "missing.png").empty());
}

TEST_F(SceneDumpTest, APictureTapSkipsButtonsScrolledOutOfSightAndAimsAtWhatShows) {
  // A 300 x 100 strip at (100, 100) holding 40 x 40 buttons centred at content x 20, 310, 500.
  auto scene = Scene::create();
  // On screen the strip shows x 100 to 400, which is content x 0 to 300 as long as nothing has
  // been scrolled.
  auto strip = ScrollView::create({300, 100});
  strip->setDirection(ScrollView::Direction::Horizontal);
  strip->setContentSize({1000, 100});
  strip->setPosition(100, 100);
  scene->addChild(strip);
  std::vector<std::shared_ptr<MenuItem>> items;
  // Each button reaches 20 to either side of its centre: the first covers content x 0..40, the
  // second 290..330, cut off at 300, and the third 480..520, wholly outside.
  for (float x : {20.0f, 310.0f, 500.0f}) {
    auto item = MenuItemImage::create("btn.png", "btn.png", nullptr);
    item->setPosition(x, 50);
    items.push_back(item);
  }
  strip->addChild(Menu::create(items));

  // Of buttons at the same z the one added later is in front, so found[0] is the button at 310 and
  // found[1] the one at 20.
  auto found = findMenuItemsShowing(*scene, "btn.png");
  ASSERT_EQ(found.size(), 2u);  // the third is out of sight
  // The first at its centre; the second, half out, in the middle of its shown part (x 390..400).
  EXPECT_EQ(windowTapPoint(*found[1], view_), (Vec2{120, 912 - 150}));
  // The shown part, 390 to 400, has its middle at 395. The button's own centre, 410, lies outside
  // the strip. In y, 100 + 50 = 150 is flipped to 762.
  EXPECT_EQ(windowTapPoint(*found[0], view_), (Vec2{395, 912 - 150}));
  // scene > strip > its container > menu > buttons
  const auto dumped =
      dumpNode(*scene, view_)["children"][0]["children"][0]["children"][0]["children"];
  // Unlike the search, the dump keeps the order of adding and still lists the button that is out
  // of sight.
  ASSERT_EQ(dumped.size(), 3u);
  EXPECT_EQ(dumped[0]["enabled"], true);
  EXPECT_EQ(dumped[1]["enabled"], true);
  // Nothing disabled this button: being scrolled out of sight is what makes it report that it
  // takes no taps.
  EXPECT_EQ(dumped[2]["enabled"], false);
}

}  // namespace
