// test_director.cpp: deferred scene replacement, the fade's lifecycle, and touch routing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "unit/engine/engine_fixture.hpp"

namespace {

using namespace engine;
using engine_test::EngineTest;

// Shared by the layers and the touch handlers, so one list shows the order across objects. It
// lives outside the fixture because a layer's destructor still writes to it, and SetUp empties it
// for each test.
std::vector<std::string> events;

class LoggingLayer : public Layer {
 public:
  explicit LoggingLayer(std::string name) : name_(std::move(name)) {}
  ~LoggingLayer() override { events.push_back(name_ + " released"); }
  void onEnter() override {
    Layer::onEnter();
    events.push_back(name_ + " enter");
  }
  void onExit() override {
    events.push_back(name_ + " exit");
    Layer::onExit();
  }
  void touchesBegan(const std::vector<const Touch*>& t) override {
    events.push_back(name_ + " began " + std::to_string(t.size()));
  }
  void touchesEnded(const std::vector<const Touch*>&) override {
    events.push_back(name_ + " ended");
  }

 private:
  std::string name_;
};

// The scene holds the layer, so the layer's release is logged when the scene lets it go. A caller
// that takes the layer through out becomes a second owner and delays that entry until it resets
// its pointer.
std::shared_ptr<Scene> sceneWith(const std::string& name,
                                 std::shared_ptr<LoggingLayer>* out = nullptr) {
  auto scene = Scene::create();
  auto layer = std::make_shared<LoggingLayer>(name);
  layer->setTouchEnabled(true);
  scene->addChild(layer);
  if (out) *out = layer;
  return scene;
}

class DirectorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
  }
};

TEST_F(DirectorTest, ReplacementIsDeferredAndTheOldSceneLeavesAtTheEndOfTheFade) {
  Director& d = Director::getInstance();
  d.runWithScene(sceneWith("home"));
  d.replaceScene(sceneWith("hub"), 0.5f);
  EXPECT_EQ(events, std::vector<std::string>{"home enter"});  // nothing before the next frame
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"home enter", "hub enter"}));
  EXPECT_TRUE(d.isInTransition());
  // A fade of 0.5 s is 30 frames of 1/60 s. After 1 + 28 frames it is still running and nothing
  // new is logged; the next two frames carry it past the end.
  frames(28);
  EXPECT_EQ(events.size(), 2u);
  frames(2);
  EXPECT_EQ(events,
            (std::vector<std::string>{"home enter", "hub enter", "home exit", "home released"}));
  EXPECT_FALSE(d.isInTransition());
}

TEST_F(DirectorTest, TouchesAreBlockedDuringAFadeAndTheOldSceneKeepsItsActions) {
  Director& d = Director::getInstance();
  std::shared_ptr<LoggingLayer> home;
  d.runWithScene(sceneWith("home", &home));
  int oldTicks = 0;
  home->runAction(RepeatForever::create(CallFunc::create([&] { ++oldTicks; })));
  // Gives up the test's own reference, so the scene alone decides how long the old layer and its
  // action live.
  home.reset();
  d.replaceScene(sceneWith("hub"), 1.0f);
  frames(1);
  Touch t{0, {10, 10}};
  d.touchesBegan({t});
  d.touchesEnded({t});
  frames(10);
  EXPECT_GE(oldTicks, 10);
  // The loop looks through the whole log, so a touch that reached either the old or the new layer
  // during the fade would show up.
  for (const auto& e : events)
    EXPECT_EQ(e.find("began"), std::string::npos) << e;
  // With the 11 frames already run this makes 71, more than the 60 of a 1 s fade, so the same
  // touch now gets through to the new scene.
  frames(60);
  d.touchesBegan({t});
  EXPECT_EQ(events.back(), "hub began 1");
}

TEST_F(DirectorTest, TheLatestRequestWinsAndAZeroFadeSwapsAtTheNextFrame) {
  Director& d = Director::getInstance();
  d.runWithScene(sceneWith("a"));
  d.replaceScene(sceneWith("b"), 0.5f);
  d.replaceScene(sceneWith("c"), 0);
  frames(1);
  // b never entered, so it is released without enter or exit as soon as c takes its place as the
  // pending request. With no fade, a leaves in the same frame in which c enters.
  EXPECT_EQ(events,
            (std::vector<std::string>{"a enter", "b released", "c enter", "a exit", "a released"}));
}

// A targeted handler that records what it saw.
struct Handler : TargetedTouchDelegate {
  Handler(std::string n, bool c) : name(std::move(n)), claims(c) {}
  bool touchBegan(const Touch&) override {
    // Logged before the answer, so a handler that declines the touch still appears as asked.
    events.push_back(name + " asked");
    return claims;
  }
  void touchEnded(const Touch&) override { events.push_back(name + " ended"); }
  std::string name;
  bool claims;
};

TEST_F(DirectorTest, TouchesGoByPriorityThenLatestRegisteredAndSwallowingHidesThemFromLayers) {
  Director& d = Director::getInstance();
  d.runWithScene(sceneWith("layer"));
  events.clear();
  Handler scroll("scroll", true), panel("panel", true), menu("menu", true), lang("lang", false);
  auto& td = d.touchDispatcher();
  td.addTargeted(&scroll, 0, false);
  td.addTargeted(&panel, 0, false);
  // The handlers at -128 come before those at 0, and menu, registered after lang, is asked first.
  // It claims the touch and swallows, so neither lang, the two at 0 nor the layer hears of it.
  td.addTargeted(&lang, -128, true);
  td.addTargeted(&menu, -128, true);
  Touch t{0, {5, 5}};
  d.touchesBegan({t});
  d.touchesEnded({t});
  EXPECT_EQ(events, (std::vector<std::string>{"menu asked", "menu ended"}));

  events.clear();
  td.remove(&menu);
  d.touchesBegan({t});
  d.touchesEnded({t});
  // lang is asked first but declines, so its swallow flag has no effect and it gets no ended call.
  // panel and scroll claim without swallowing, so both get the end of the touch and the layer sees
  // it too.
  EXPECT_EQ(events,
            (std::vector<std::string>{"lang asked", "panel asked", "scroll asked", "layer began 1",
                                      "panel ended", "scroll ended", "layer ended"}));
  // The dispatcher was given plain pointers to handlers on this stack frame, so they are taken out
  // before the frame ends.
  td.remove(&scroll);
  td.remove(&panel);
  td.remove(&lang);
}

}  // namespace
