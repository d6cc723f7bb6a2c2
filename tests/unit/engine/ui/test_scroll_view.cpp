// test_scroll_view.cpp: content offsets and notifications, drag range, paging, clipping.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/sprite.hpp"
#include "engine/ui/scroll_view.hpp"
#include "unit/engine/ui/ui_fixture.hpp"

namespace {

using namespace engine;
using engine_test::UiTest;

class RecordingDelegate : public ScrollViewDelegate {
 public:
  void scrollViewDidScroll(ScrollView* view) override {
    offsets.push_back(view->getContentOffset());
  }
  void scrollViewDidZoom(ScrollView*) override { ++zooms; }
  std::vector<Vec2> offsets;
  int zooms = 0;
};

class ScrollViewTest : public UiTest {
 protected:
  // A panel-like list: `view` at (100, 50), vertical, with this test's delegate.
  std::shared_ptr<ScrollView> list(Size view, Size content) {
    auto v = ScrollView::create(view);
    v->setDirection(ScrollView::Direction::Vertical);
    v->setPosition(100, 50);
    v->setDelegate(&delegate);
    v->setContentSize(content);
    layer_->addChild(v);
    return v;
  }

  RecordingDelegate delegate;
};

TEST_F(ScrollViewTest, AnImmediateOffsetNotifiesBeforeReturningEvenWhenUnchanged) {
  auto v = ScrollView::create({300, 600});
  EXPECT_EQ(v->getContentSize(), (Size{300, 600}));  // a new view never looks scrollable
  v->setDelegate(&delegate);
  v->setContentSize({300, 900});
  v->setContentOffset({0, -300});
  ASSERT_EQ(delegate.offsets.size(), 1u);
  EXPECT_EQ(delegate.offsets[0], (Vec2{0, -300}));
  v->setContentOffset({0, -300});
  EXPECT_EQ(delegate.offsets.size(), 2u);
  // Set as given, also beyond the rest range: a short list is opened with a positive y.
  v->setContentOffset({0, 400});
  EXPECT_EQ(v->getContentOffset(), (Vec2{0, 400}));
  EXPECT_EQ(v->getContainer()->getPosition(), (Vec2{0, 400}));
  EXPECT_EQ(delegate.zooms, 0);
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerWhichIsTheViewsOnlyChild) {
  auto v = list({300, 600}, {300, 900});
  auto icon = Sprite::create();
  v->addChild(icon, 1, 42);
  v->addChild(Sprite::create());
  ASSERT_EQ(v->getChildrenCount(), 1u);
  Node* container = v->getChildren()[0].get();
  EXPECT_EQ(container, v->getContainer());
  EXPECT_EQ(icon->getParent(), container);
  EXPECT_EQ(container->getChildByTag(42), icon.get());

  // Emptying a list through the view's child list: each child's children go.
  for (const auto& child : v->getChildren())
    child->removeAllChildren();
  EXPECT_EQ(container->getChildrenCount(), 0u);
  EXPECT_EQ(v->getChildrenCount(), 1u);
}

TEST_F(ScrollViewTest, DragsMoveOnlyTheScrollingAxisAndSettleWithinTheRestRange) {
  auto v = list({300, 600}, {300, 1500});
  v->setContentOffset({0, 600 - 1500});  // top of the list at the top of the view
  delegate.offsets.clear();

  // A small wobble below the threshold does not scroll.
  down({250, 300});
  move({256, 308});
  up({256, 308});
  EXPECT_EQ(v->getContentOffset(), (Vec2{0, -900}));
  EXPECT_TRUE(delegate.offsets.empty());

  // A long slow drag up (towards the list's end), sideways too: only y moves, and it stops at 0.
  drag({250, 100}, {350, 1200}, 60);
  frames(120);
  EXPECT_EQ(v->getContentOffset(), (Vec2{0, 0}));
  EXPECT_FALSE(delegate.offsets.empty());
  for (Vec2 o : delegate.offsets) {
    EXPECT_EQ(o.x, 0);
    EXPECT_GE(o.y, -900);
    EXPECT_LE(o.y, 0);
  }

  // A quick flick down glides on a little after release, never past the other end.
  drag({250, 500}, {250, 300}, 4);
  float atRelease = v->getContentOffset().y;
  frames(120);
  EXPECT_LT(v->getContentOffset().y, atRelease);
  EXPECT_GE(v->getContentOffset().y, -900);
}

TEST_F(ScrollViewTest, ShortContentStaysTopOrLeftAligned) {
  auto column = list({300, 600}, {300, 200});
  column->setContentOffset({0, 600 - 200});
  drag({250, 300}, {250, 100}, 20);
  frames(60);
  EXPECT_EQ(column->getContentOffset(), (Vec2{0, 400}));

  startScene();
  auto strip = ScrollView::create({1368, 300});
  strip->setDirection(ScrollView::Direction::Horizontal);
  strip->setContentSize({500, 300});
  layer_->addChild(strip);
  drag({300, 150}, {700, 150}, 20);
  frames(60);
  EXPECT_EQ(strip->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, AnimatedPagingIsClampedAndNotifiesEveryFrame) {
  auto bar = ScrollView::create({600, 100});
  bar->setDirection(ScrollView::Direction::Horizontal);
  bar->setContentSize({1000, 100});
  bar->setDelegate(&delegate);
  layer_->addChild(bar);

  bar->setContentOffset({-300, 0}, true);
  EXPECT_TRUE(delegate.offsets.empty());  // nothing before the next frame
  frames(30);
  EXPECT_EQ(bar->getContentOffset(), (Vec2{-300, 0}));
  // About a fifth of a second, one notification per frame, moving steadily.
  EXPECT_GE(delegate.offsets.size(), 9u);
  EXPECT_LE(delegate.offsets.size(), 18u);
  for (std::size_t i = 1; i < delegate.offsets.size(); ++i)
    EXPECT_LE(delegate.offsets[i].x, delegate.offsets[i - 1].x);

  // Paging reads the current offset and adds a step: beyond the end it stops at the end.
  bar->setContentOffset(bar->getContentOffset() + Vec2{-300, 0}, true);
  frames(30);
  EXPECT_EQ(bar->getContentOffset(), (Vec2{-400, 0}));
  bar->setContentOffset({200, 0}, true);
  frames(30);
  EXPECT_EQ(bar->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, ContentIsClippedToTheViewWhereverTheViewMoves) {
  picture("icon.png", 50, 50);
  auto v = list({300, 600}, {300, 1500});
  v->addChild(Sprite::create("icon.png"));
  auto panel = Node::create();  // a sliding panel holding the list
  panel->setPosition(10, 20);
  layer_->addChild(panel);
  v->removeFromParentAndCleanup(false);
  panel->addChild(v);
  v->setPosition(-300, 50);  // parked off screen, then slid in
  v->setPosition(40, 50);
  frames(1, true);
  const auto& clips = graphics_->recorder().clips;
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0], (Rect{50, 70, 300, 600}));
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrUnderAHiddenAncestorDoNotScroll) {
  auto v = list({300, 600}, {300, 1500});
  v->setContentOffset({0, -900});
  drag({50, 300}, {50, 600}, 10);  // left of the view
  EXPECT_EQ(v->getContentOffset(), (Vec2{0, -900}));

  layer_->setVisible(false);
  drag({250, 300}, {250, 600}, 10);
  EXPECT_EQ(v->getContentOffset(), (Vec2{0, -900}));
  EXPECT_FALSE(v->draggedDuringTouch());
}

TEST_F(ScrollViewTest, AListUnderAShownVeilDoesNotScroll) {
  picture("veil.png", 1, 1);
  auto v = list({300, 600}, {300, 1500});
  v->setContentOffset({0, -900});
  auto veil = Sprite::create("veil.png", Rect{0, 0, 1000, 1000});
  veil->setPosition(500, 500);
  veil->setBlocksTouches(true);
  layer_->addChild(veil, 5);
  drag({150, 300}, {150, 600}, 10);
  EXPECT_EQ(v->getContentOffset(), (Vec2{0, -900}));

  veil->setOpacity(0);  // faded out: the list is reachable again
  drag({150, 300}, {150, 600}, 10);
  EXPECT_NE(v->getContentOffset(), (Vec2{0, -900}));
}

}  // namespace
