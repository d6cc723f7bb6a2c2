// test_letterbox.cpp: the view's place in a full-screen window, and touches mapped back to it.
#include <gtest/gtest.h>

#include "engine/host/letterbox.hpp"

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
  // From the view back to the window: a point, and a box with its size.
  const Letterbox wide = fitView(view, {1920, 1080});
  const Vec2 back = wide.toWindow(wide.toView({700, 300}, view), view);
  EXPECT_NEAR(back.x, 700, 1e-3);
  EXPECT_NEAR(back.y, 300, 1e-3);
  const Rect box = wide.toWindow(Rect{0, 0, 1368, 912}, view);
  EXPECT_NEAR(box.x, 150, 1e-3);
  EXPECT_NEAR(box.width, 1620, 1e-3);
  EXPECT_NEAR(box.height, 1080, 1e-3);
}

TEST(Letterbox, APortraitWindowGetsALandscapeViewAsWideAsItself) {
  struct Case {
    Size window, view;
  };
  const Case cases[] = {
      {{1368, 912}, {1368, 912}},                      // the reference screen
      {{1920, 1080}, {1920, 1080}},                    // any landscape window is its own view
      {{1000, 1000}, {1000, 1000}},                    // square counts as landscape
      {{912, 1368}, {912, 608}},                       // the reference screen turned: 3 to 2 again
      {{1080, 1920}, {1080, 720}},  {{1, 5}, {1, 1}},  // never an empty view
  };
  for (const Case& c : cases) {
    EXPECT_EQ(landscapeView(c.window), c.view) << c.window.width << "x" << c.window.height;
    // The view is shown whole, as wide as the window, in the middle.
    const Letterbox box = fitView(c.view, c.window);
    EXPECT_EQ(box.width, static_cast<int>(c.window.width));
    EXPECT_EQ(box.y, static_cast<int>(c.window.height - c.view.height) / 2);
  }
}

}  // namespace
