// test_actions.cpp: timing and re-entrancy of timed actions.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/actions.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "unit/engine/engine_fixture.hpp"

namespace {

using namespace engine;
using engine_test::EngineTest;

// Checks when timed actions start, step and end on a node, by advancing the engine a fixed number
// of frames and reading back counters or node properties. Each test gets a fresh scene, made the
// running one, with one child node to act on. An action's first tick starts it with no time
// elapsed, and each later frame adds 1/60 s. Frame counts here are therefore one more than the
// duration suggests: 31 frames put an action at 0.5 s.
class ActionsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = Scene::create();
    Director::getInstance().runWithScene(scene_);
    node_ = Node::create();
    // The node must hang in the running scene, because actions of a node outside it wait and the
    // frame counts below would not hold.
    scene_->addChild(node_);
  }
  std::shared_ptr<Scene> scene_;
  std::shared_ptr<Node> node_;
};

TEST_F(ActionsTest, NothingRunsInsideRunActionAndTheFirstStepIsAtTheNextTick) {
  int calls = 0;
  node_->runAction(CallFunc::create([&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, ASequenceHandsLeftoverTimeToItsNextStep) {
  std::vector<int> order;
  node_->runAction(
      Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { order.push_back(1); }),
                        DelayTime::create(0.25), CallFunc::create([&] { order.push_back(2); })}));
  frames(30);  // the first tick starts the sequence; 29 more frames are 29/60 s
  EXPECT_TRUE(order.empty());
  frames(1);
  EXPECT_EQ(order, std::vector<int>{1});
  // This makes 45 frames, or 44/60 s, just short of the 0.75 s at which the second callback is
  // due; the next frame reaches it.
  frames(14);
  EXPECT_EQ(order.size(), 1u);
  frames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ActionsTest, RepeatKeepsExactCumulativeTimingWithTheFirstRoundAtOnce) {
  int ticks = 0;
  node_->runAction(Repeat::create(
      Sequence::create({CallFunc::create([&] { ++ticks; }), DelayTime::create(1)}), 3));
  frames(1);
  EXPECT_EQ(ticks, 1);
  // Frame 60 is at 59/60 s, so the second round begins on frame 61 and the third on frame 121.
  frames(59);
  EXPECT_EQ(ticks, 1);
  frames(1);
  EXPECT_EQ(ticks, 2);
  frames(60);
  EXPECT_EQ(ticks, 3);
  // The third round's delay ends on frame 181; the long run shows that no fourth round follows and
  // that the finished action is dropped from the node.
  frames(600);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, RepeatForeverOfAnInstantActionRunsOncePerFrame) {
  int calls = 0;
  node_->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  // An instant action uses up no time, so repeating it within a tick would never end; one call per
  // frame, the first tick included, is the rule.
  frames(5);
  EXPECT_EQ(calls, 5);
}

TEST_F(ActionsTest, RotateToTakesTheShortWayAndExactly180TurnsClockwise) {
  struct Case {
    float from, to, midway;
  };
  // The midway values are not wrapped to 0..360: 350 to 10 goes up by 20 through 360, and 10 to
  // 350 goes down by 20 through 0. A target of -180 is as far either way, so it turns clockwise
  // through 90, not -90.
  for (Case c : {Case{0, 180, 90}, Case{350, 10, 360}, Case{10, 350, 0}, Case{0, -180, 90}}) {
    // The previous case is stopped halfway through its second, and its rotation would otherwise go
    // on beside the new one.
    node_->stopAllActions();
    node_->setRotation(c.from);
    node_->runAction(RotateTo::create(1, c.to));
    frames(31);
    EXPECT_NEAR(node_->getRotation(), c.midway, 0.5f) << c.from << " -> " << c.to;
  }
}

TEST_F(ActionsTest, ACallBackMayRemoveItsOwnNodeAndNothingLaterRuns) {
  int later = 0;
  Node* raw = node_.get();
  node_->runAction(Sequence::create({CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                     CallFunc::create([&] { ++later; }), DelayTime::create(1),
                                     CallFunc::create([&] { ++later; })}));
  node_.reset();  // the scene holds the only reference now
  // Two seconds outlast the 1 s delay, so both later callbacks would have counted had the sequence
  // survived the removal.
  frames(120);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  (void)raw;
}

TEST_F(ActionsTest, ACallBackThatStopsItsNodesActionsEndsTheRunningSequence) {
  int after = 0;
  node_->runAction(Sequence::create({CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; })}));
  frames(3);
  EXPECT_EQ(after, 0);
}

TEST_F(ActionsTest, ExpiriesInOneFrameHappenInStartOrder) {
  std::vector<int> order;
  auto other = Node::create();
  scene_->addChild(other);
  other->runAction(
      Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { order.push_back(1); })}));
  node_->runAction(
      Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { order.push_back(2); })}));
  other->runAction(
      Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { order.push_back(3); })}));
  // All three end at 0.5 s, on frame 31. Going node by node would give 1, 3, 2 or 2, 1, 3, so the
  // expected order can come only from the order of the runAction calls.
  frames(40);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ActionsTest, ActionsOfANodeOutsideTheRunningSceneWaitUntilItEnters) {
  auto loose = Node::create();
  int calls = 0;
  loose->runAction(CallFunc::create([&] { ++calls; }));
  frames(3);
  EXPECT_EQ(calls, 0);
  scene_->addChild(loose);
  frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, FadesStartFromTheCurrentOpacityAndZeroSecondFadesAreImmediate) {
  node_->setOpacity(100);
  node_->runAction(FadeTo::create(1, 200));
  frames(31);
  EXPECT_NEAR(node_->getOpacity(), 150, 2);
  // The first fade still has half a second to go and would compete with the next one for the
  // opacity.
  node_->stopAllActions();
  node_->runAction(FadeOut::create(0));
  frames(1);
  EXPECT_EQ(node_->getOpacity(), 0);
}

TEST_F(ActionsTest, MovesByAddUpWhenRunTogether) {
  node_->setPosition(0, 0);
  node_->runAction(MoveBy::create(1, {100, 0}));
  node_->runAction(MoveBy::create(1, {0, 50}));
  // Both moves are over after 69/60 s. Each must add its own step to the current position; if each
  // wrote start plus offset, one would wipe out the other's axis.
  frames(70);
  EXPECT_NEAR(node_->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(node_->getPositionY(), 50, 1e-3);
}

TEST_F(ActionsTest, ASplineWithTensionZeroPassesThroughItsPoints) {
  node_->setPosition(0, 0);
  node_->runAction(CardinalSplineTo::create(2, {{0, 0}, {100, 200}, {300, 0}}, 0));
  frames(61);  // halfway: the middle point
  EXPECT_NEAR(node_->getPositionX(), 100, 1);
  EXPECT_NEAR(node_->getPositionY(), 200, 1);
  frames(70);
  EXPECT_EQ(node_->getPosition(), (Vec2{300, 0}));
}

TEST_F(ActionsTest, AnimateShowsFramesOnTimeAndStaysOnTheLast) {
  picture("a.png", 10, 10);
  picture("b.png", 20, 30);
  picture("c.png", 40, 40);
  auto sprite = Sprite::create("a.png");
  scene_->addChild(sprite);
  auto anim = Animation::create({SpriteFrame::create("a.png"), SpriteFrame::create("b.png"),
                                 SpriteFrame::create("c.png", Size{5, 6})},
                                0.5f, 2);
  // Three pictures of 0.5 s make a loop of 1.5 s, so the checks fall at 0, 0.5, 1.0 and 1.5 s, and
  // the two loops end at 3 s.
  sprite->runAction(Animate::create(anim));
  frames(1);
  EXPECT_EQ(sprite->getPictureName(), "a.png");
  frames(30);
  EXPECT_EQ(sprite->getPictureName(), "b.png");
  EXPECT_EQ(sprite->getContentSize(), (Size{20, 30}));
  frames(30);
  EXPECT_EQ(sprite->getPictureName(), "c.png");
  // The size given with the frame wins over the picture's own 40 by 40, whereas b.png above has
  // none and takes its picture's size.
  EXPECT_EQ(sprite->getContentSize(), (Size{5, 6}));
  frames(30);  // second loop
  EXPECT_EQ(sprite->getPictureName(), "a.png");
  frames(200);
  EXPECT_EQ(sprite->getPictureName(), "c.png");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, AnUnknownAnimationNameGivesAnEmptyAnimationThatEndsAtOnce) {
  auto sprite = Sprite::create();
  scene_->addChild(sprite);
  int after = 0;
  sprite->runAction(
      Sequence::create({Animate::create(AnimationCache::getInstance().getAnimation("nope")),
                        CallFunc::create([&] { ++after; })}));
  // One frame is enough because the empty animation takes no time and the sequence goes on to the
  // callback in the same tick.
  frames(1);
  EXPECT_EQ(after, 1);
}

TEST_F(ActionsTest, TheFirstFrameAfterARestartOfTheLoopHasNoLength) {
  node_->setPosition(0, 0);
  node_->runAction(MoveTo::create(1, {60, 0}));
  // The move covers 60 units in 60 frames, one per frame, so it stands near 30 here.
  frames(31);
  float before = node_->getPositionX();
  Director::getInstance().stopAnimation();
  frames(100);  // nothing happens while stopped
  EXPECT_EQ(node_->getPositionX(), before);
  Director::getInstance().startAnimation();
  // Counted in full, these 5 seconds would finish the move at 60; the first loop after a restart
  // counts as zero time instead.
  Director::getInstance().mainLoop(5.0, false);  // a long pause must not jump
  EXPECT_EQ(node_->getPositionX(), before);
  frames(1);
  EXPECT_NEAR(node_->getPositionX(), before + 1, 1e-3);
}

}  // namespace
