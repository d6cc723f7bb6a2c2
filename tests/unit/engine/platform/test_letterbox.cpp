// test_letterbox.cpp: the view's place in a full-screen window, and touches mapped back to it.
#include <gtest/gtest.h>

#include "engine/platform/sdl/letterbox.hpp"

namespace {

using namespace engine;

TEST(Letterbox, TheViewFillsTheWindowAsFarAsItsProportionsAllowAndTouchesMapBack) {
  const Size view{1368, 912};
  struct Case {
    const char* what;
    Size window;
    Letterbox want;
  };
  const Case cases[] = {
      {"its own size", {1368, 912}, {0, 0, 1368, 912}},
      {"a wide screen: bars left and right", {1920, 1080}, {150, 0, 1620, 1080}},
      {"a tall screen: bars above and below", {1024, 1024}, {0, 170, 1024, 683}},
      {"twice as large", {2736, 1824}, {0, 0, 2736, 1824}},
      {"smaller", {684, 600}, {0, 72, 684, 456}},
  };
  for (const Case& c : cases) {
    const Letterbox box = fitView(view, c.window);
    EXPECT_EQ(box, c.want) << c.what;
    // The picture's corners are the view's corners; its centre the view's centre.
    const Vec2 topLeft = box.toView({static_cast<float>(box.x), static_cast<float>(box.y)}, view);
    EXPECT_NEAR(topLeft.x, 0, 1e-3) << c.what;
    EXPECT_NEAR(topLeft.y, 0, 1e-3) << c.what;
    const Vec2 far = box.toView(
        {static_cast<float>(box.x + box.width), static_cast<float>(box.y + box.height)}, view);
    EXPECT_NEAR(far.x, view.width, 1e-3) << c.what;
    EXPECT_NEAR(far.y, view.height, 1e-3) << c.what;
  }
  // A touch in a bar lies beyond the view's edge.
  EXPECT_LT(fitView(view, {1920, 1080}).toView({20, 500}, view).x, 0);
  // Nothing to fit into: points stay as they are.
  EXPECT_EQ(fitView(view, {0, 0}).toView({5, 6}, view), (Vec2{5, 6}));
}

}  // namespace
