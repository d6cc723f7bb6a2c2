// test_node.cpp: geometry, order, opacity and pictures of scene nodes.
#include <gtest/gtest.h>

#include "engine/actions/actions.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "unit/engine/engine_fixture.hpp"

namespace {

using namespace engine;
using engine_test::EngineTest;

class NodeTest : public EngineTest {};

// Compares with a tolerance because rotated boxes come from float trigonometry and need not be
// exact.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}

TEST_F(NodeTest, BoundingBoxIsTheParentSpaceBoxUnderScaleRotationAndMirroring) {
  auto n = Node::create();
  n->setContentSize({100, 50});
  n->setPosition(200, 300);
  // The position marks the centre of the box: 200 - 100/2 = 150 and 300 - 50/2 = 275.
  expectRect(n->getBoundingBox(), 150, 275, 100, 50);
  n->setScale(2);
  // Scaling grows the box around the position: 200 x 100, starting at 200 - 100 = 100 and 300 - 50
  // = 250.
  expectRect(n->getBoundingBox(), 100, 250, 200, 100);
  n->setScaleX(-2);  // mirrored: same box
  expectRect(n->getBoundingBox(), 100, 250, 200, 100);
  // Sets both axes, so the mirroring is undone before the rotation is checked.
  n->setScale(1);
  n->setRotation(90);
  // A quarter turn swaps the sides to 50 x 100, so the corner moves to 200 - 25 = 175 and 300 - 50
  // = 250.
  expectRect(n->getBoundingBox(), 175, 250, 50, 100);
  EXPECT_TRUE(n->getBoundingBox().contains({175, 250}));  // edges included
}

TEST_F(NodeTest, ChildPositionsStartAtTheParentsLowerLeftCornerWhateverItsAnchor) {
  auto parent = Node::create();
  parent->setContentSize({100, 100});
  parent->setPosition(500, 500);  // centre anchor: lower-left at (450, 450)
  auto child = Node::create();
  parent->addChild(child);
  child->setPosition(50, 50);
  // The child's position counts from the parent's lower-left corner: 450 + 50 = 500 on both axes.
  // If it counted from the anchor, the result would be 550.
  Vec2 world = parent->convertToWorldSpace(child->getPosition());
  EXPECT_NEAR(world.x, 500, 1e-3);
  EXPECT_NEAR(world.y, 500, 1e-3);
  Vec2 back = parent->convertToNodeSpace({450, 450});
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(NodeTest, RotationIsClockwise) {
  auto n = Node::create();
  // An empty size leaves no anchor offset and the position is untouched, so the transform holds
  // the rotation alone.
  n->setContentSize({0, 0});
  n->setRotation(90);
  Vec2 p = n->nodeToParentTransform().apply({10, 0});  // +x turns to -y when clockwise
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST_F(NodeTest, EqualZDrawsInArrivalOrderAndAReorderedNodeCountsAsNewest) {
  picture("a.png", 10, 10);
  picture("b.png", 10, 10);
  picture("c.png", 10, 10);
  picture("p.png", 10, 10);
  auto scene = Scene::create();
  Director::getInstance().runWithScene(scene);
  auto parent = Sprite::create("p.png");
  parent->setPosition(100, 100);
  scene->addChild(parent);
  auto a = Sprite::create("a.png"), b = Sprite::create("b.png"), c = Sprite::create("c.png");
  // The z values are on both sides of zero on purpose: a child below zero is drawn before its
  // parent's own picture, the others after it.
  parent->addChild(a, 1);
  parent->addChild(b, 1);
  parent->addChild(c, -1);
  a->setLocalZOrder(1);  // same z, now newest
  frames(1, true);
  std::vector<std::string> drawn;
  for (const auto& q : graphics_->recorder().quads) {
    // Each sprite has its own picture, so the texture of a quad is enough to tell which sprite
    // drew it. The names are collected in drawing order.
    for (auto* s : {parent.get(), a.get(), b.get(), c.get()}) {
      if (s->getTexture().get() == q.texture) drawn.push_back(s->getPictureName());
    }
  }
  // c at -1 comes first, then the parent itself. a and b share z 1, and a was added first, but
  // setting its z again moved it behind b in the order, although the value did not change.
  EXPECT_EQ(drawn, (std::vector<std::string>{"c.png", "p.png", "b.png", "a.png"}));
}

TEST_F(NodeTest, GetChildByTagFindsTheFirstDirectChildInChildOrder) {
  auto parent = Node::create();
  auto first = Node::create(), second = Node::create(), grandchild = Node::create();
  // Both children carry tag 7. second is added first but has the higher z, so the search meets
  // first before it: child order means z order here, not the order of adding.
  parent->addChild(second, 2, 7);
  parent->addChild(first, 1, 7);
  first->addChild(grandchild, 0, 9);
  EXPECT_EQ(parent->getChildByTag(7), first.get());
  // Tag 9 exists only on the grandchild, and the search does not go down to it.
  EXPECT_EQ(parent->getChildByTag(9), nullptr);
}

TEST_F(NodeTest, OpacityGetterIsOwnAndCascadingIsAPerParentChoice) {
  auto parent = Node::create(), child = Node::create(), grandchild = Node::create();
  parent->addChild(child);
  child->addChild(grandchild);
  parent->setOpacity(128);
  child->setOpacity(255);
  grandchild->setOpacity(200);
  // The parent is at 128 but does not cascade yet, so the child shows its own 255.
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getOpacity(), 255);
  // Cascading multiplies the parent's displayed value into the child's: 255 * 128 / 255 = 128. The
  // child's own opacity stays 255.
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 200);  // child does not cascade
  child->setCascadeOpacityEnabled(true);
  // The child passes on its displayed 128, not its own 255. Integer division gives 200 * 128 / 255
  // = 100.
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 200 * 128 / 255);
}

TEST_F(NodeTest, PicturesMissingCutAndSwapped) {
  picture("big.png", 300, 200);
  picture("dot.png", 1, 1);
  auto missing = Sprite::create("nothere.png");
  EXPECT_EQ(missing->getContentSize(), (Size{0, 0}));
  // The rectangle is far larger than the 1 x 1 picture. The sprite takes the size of the rectangle
  // and does not clip it to the picture.
  auto cut = Sprite::create("dot.png", Rect{0, 0, 1368, 912});
  EXPECT_EQ(cut->getContentSize(), (Size{1368, 912}));
  cut->setTexture("big.png");  // a swap takes the whole new picture
  EXPECT_EQ(cut->getContentSize(), (Size{300, 200}));
  EXPECT_EQ(cut->getTextureRect(), (Rect{0, 0, 300, 200}));

  auto scene = Scene::create();
  Director::getInstance().runWithScene(scene);
  missing->setPosition(100, 100);
  scene->addChild(missing);
  // A sprite without a picture can still sit in a running scene; it adds no quad to the frame.
  frames(1, true);
  EXPECT_TRUE(graphics_->recorder().quads.empty());
}

TEST_F(NodeTest, TransparentHiddenAndOffScreenSpritesAreNotDrawn) {
  picture("a.png", 50, 50);
  auto scene = Scene::create();
  Director::getInstance().runWithScene(scene);
  auto shown = Sprite::create("a.png"), clear = Sprite::create("a.png"),
       hidden = Sprite::create("a.png"), away = Sprite::create("a.png");
  // All four start at the same visible place, so each of the three changes below is the only
  // reason for its sprite to be missing.
  for (auto& s : {shown, clear, hidden, away}) {
    s->setPosition(100, 100);
    scene->addChild(s);
  }
  clear->setOpacity(0);
  hidden->setVisible(false);
  // The picture is 50 wide, so around x = -500 it ends at -475, wholly to the left of the screen.
  away->setPosition(-500, 100);
  frames(1, true);
  EXPECT_EQ(graphics_->recorder().quads.size(), 1u);
}

TEST_F(NodeTest, PurgingTexturesKeepsThoseStillInUse) {
  picture("used.png", 4, 4);
  picture("dropped.png", 4, 4);
  auto keep = Sprite::create("used.png");
  { auto gone = Sprite::create("dropped.png"); }
  auto& cache = TextureCache::getInstance();
  // The sprite is gone by now, yet the cache still holds its picture. Letting go of a picture
  // takes an explicit purge.
  EXPECT_TRUE(cache.isCached("dropped.png"));
  cache.removeUnusedTextures();
  EXPECT_TRUE(cache.isCached("used.png"));
  EXPECT_FALSE(cache.isCached("dropped.png"));
  EXPECT_EQ(cache.sizeOf("dropped.png"), (Size{4, 4}));  // reloaded on demand
}

TEST_F(NodeTest, ADensePictureSetStandsInForThePicturesItHasAndKeepsTheirSizes) {
  picture("both.png", 30, 20);
  picture("plain.png", 7, 5);
  std::filesystem::create_directories(dir_ / "2x");
  // Made a little larger than twice, so that its size tells which file was read.
  engine_test::writePngHeader(dir_ / "2x" / "both.png", 64, 44);
  auto& cache = TextureCache::getInstance();
  const auto plainBefore = cache.addImage("both.png");
  cache.setPictureSet("2x", 2);
  EXPECT_FALSE(cache.isCached("both.png"));  // the other set's pictures are let go
  const auto dense = cache.addImage("both.png");
  EXPECT_NE(dense, plainBefore);
  EXPECT_EQ(dense->size(), (Size{32, 22}));            // picture pixels: texels / 2
  EXPECT_EQ(cache.sizeOf("plain.png"), (Size{7, 5}));  // not in the set: the resources' own
  EXPECT_EQ(Sprite::create("both.png")->getContentSize(), (Size{32, 22}));
  // Found neither in the set nor among the resources, so the result is null and not a placeholder.
  EXPECT_EQ(cache.addImage("none.png"), nullptr);
  cache.removeAllTextures();  // back to the resources' own pictures
  EXPECT_EQ(cache.sizeOf("both.png"), (Size{30, 20}));
}

TEST_F(NodeTest, RemovingWithoutCleanupPausesActionsAndWithCleanupStopsThem) {
  auto scene = Scene::create();
  Director::getInstance().runWithScene(scene);
  auto n = Node::create();
  scene->addChild(n);
  n->runAction(MoveBy::create(1, {60, 0}));
  // The move covers 60 units in 1 s, so one unit per frame. The first frame only starts the
  // action, hence 11 frames for 10 units.
  frames(11);
  n->removeFromParentAndCleanup(false);
  // Time spent outside the scene does not count for the paused action: after 30 frames the node is
  // still at 10.
  frames(30);
  EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
  scene->addChild(n);
  // The action goes on from where it stopped and needs no second starting frame: 10 frames bring
  // it from 10 to 20.
  frames(10);
  EXPECT_NEAR(n->getPositionX(), 20, 1e-3);
  // The plain form cleans up, so the actions are dropped and not kept for a later return.
  n->removeFromParent();
  EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

}  // namespace
