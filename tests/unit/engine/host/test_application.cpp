// test_application.cpp: the native start launches once; a later one only restores the graphics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/application.hpp"
#include "engine/host/host_hooks.hpp"
#include "engine/scene/scene.hpp"
#include "unit/engine/engine_fixture.hpp"

namespace {

using namespace engine;

// Drives AppLifecycle with a tiny game that logs each hook it receives into this list, so tests
// can compare both the calls and their order. The list outlives a single test, which is why the
// fixture empties it before each one. First and later native starts, refused launches and a
// factory without a game are covered. The back gesture test stands apart: it works on a
// process-wide handler and clears it at both ends.
std::vector<std::string> calls;

// The flag decides what the launch reports. A scene is run either way, so the director has one to
// compare later.
class CountingApp final : public Application {
 public:
  explicit CountingApp(bool launches) : launches_(launches) { calls.push_back("created"); }
  bool applicationDidFinishLaunching() override {
    calls.push_back("launch");
    Director::getInstance().runWithScene(Scene::create());
    return launches_;
  }
  void applicationDidEnterBackground() override { calls.push_back("background"); }
  void applicationWillEnterForeground() override { calls.push_back("foreground"); }

 private:
  bool launches_;
};

class AppLifecycleTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }
};

TEST_F(AppLifecycleTest, ALaterNativeStartReloadsTexturesWithoutASecondAppOrLaunch) {
  AppLifecycle host([] { return std::make_unique<CountingApp>(true); });
  int restored = 0;
  // The listener refers to a local counter, so it must be removed before this test returns.
  int listener = addContextRestoredListener([&] { ++restored; });

  // The fixture set 1368 by 912; the turned size shows that nativeStart passes its own on to the
  // director.
  ASSERT_TRUE(host.nativeStart(912, 1368));
  EXPECT_EQ(Director::getInstance().getWinSize(), (Size{912, 1368}));
  EXPECT_EQ(calls, (std::vector<std::string>{"created", "launch"}));
  Scene* first = Director::getInstance().getRunningScene();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(graphics_->reloads, 0);

  EXPECT_TRUE(host.nativeStart(912, 1368));
  EXPECT_TRUE(host.nativeStart(912, 1368));
  EXPECT_EQ(calls, (std::vector<std::string>{"created", "launch"}));
  // Two later starts mean two reloads and two notices to listeners, while the game object and its
  // running scene stay the same.
  EXPECT_EQ(graphics_->reloads, 2);
  EXPECT_EQ(restored, 2);
  EXPECT_EQ(host.reinitialisations(), 2);
  EXPECT_EQ(Director::getInstance().getRunningScene(), first);

  host.enterBackground();
  host.enterForeground();
  EXPECT_EQ(calls.back(), "foreground");
  EXPECT_EQ(calls[calls.size() - 2], "background");
  removeContextRestoredListener(listener);
}

TEST_F(AppLifecycleTest, AGameThatDoesNotStartGetsNoHooks) {
  AppLifecycle refuses([] { return std::make_unique<CountingApp>(false); });
  EXPECT_FALSE(refuses.nativeStart(100, 100));
  refuses.enterBackground();
  // The launch returned false, so the background call was not passed on to the game.
  EXPECT_EQ(calls, (std::vector<std::string>{"created", "launch"}));
  // The re-initialisation path never launches a second time, even after a failed launch.
  EXPECT_FALSE(refuses.nativeStart(100, 100));
  EXPECT_EQ(calls.size(), 2u);

  // A factory may return no game at all; the start then fails and no application is kept.
  AppLifecycle nothing([] { return std::unique_ptr<Application>(); });
  EXPECT_FALSE(nothing.nativeStart(100, 100));
  EXPECT_EQ(nothing.application(), nullptr);
}

TEST(BackGesture, DoesNothingUntilTheGameSetsAHandler) {
  setBackGestureHandler(nullptr);
  EXPECT_FALSE(deliverBackGesture());
  int backs = 0;
  setBackGestureHandler([&] { ++backs; });
  EXPECT_TRUE(deliverBackGesture());
  EXPECT_EQ(backs, 1);
  setBackGestureHandler(nullptr);
  EXPECT_FALSE(deliverBackGesture());
}

}  // namespace
