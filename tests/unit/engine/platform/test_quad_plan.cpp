// test_quad_plan.cpp: which SDL path a quad takes, and how sources beyond the picture split.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/sdl/quad_plan.hpp"

namespace {

using namespace engine;

// A node transform as the scene graph builds it: translate, turn clockwise, scale.
Affine nodeTransform(float x, float y, float degrees, float sx, float sy) {
  float r = -degrees * 3.14159265358979f / 180;
  float c = std::cos(r), s = std::sin(r);
  return Affine{c * sx, s * sx, -s * sy, c * sy, x, y};
}

TEST(QuadPlan, PicturePixelsLandWhereTheQuadPutsThem) {
  // A 10 x 20 source at view (100, 50) on a 300-high target: the picture's top-left pixel is
  // the quad's top-left corner, which is at target y = 300 - (50 + 20).
  Rect src{0, 0, 10, 20};
  Affine g = pictureToTarget(Affine::translation(100, 50), src, false, false, 300);
  EXPECT_EQ(g.apply({0, 0}), (Vec2{100, 230}));
  EXPECT_EQ(g.apply({10, 20}), (Vec2{110, 250}));
  // Flipped, the same pixel is at the opposite corner.
  Affine fx = pictureToTarget(Affine::translation(100, 50), src, true, false, 300);
  EXPECT_EQ(fx.apply({0, 0}), (Vec2{110, 230}));
  Affine fy = pictureToTarget(Affine::translation(100, 50), src, false, true, 300);
  EXPECT_EQ(fy.apply({0, 0}), (Vec2{100, 250}));
  // A source starting inside the picture moves the picture, not the quad.
  Affine cut = pictureToTarget(Affine::translation(100, 50), {4, 5, 6, 15}, false, false, 300);
  EXPECT_EQ(cut.apply({4, 5}), (Vec2{100, 235}));
}

TEST(QuadPlan, EachTransformTakesTheCheapestExactPath) {
  struct Case {
    const char* what;
    Affine transform;
    bool flipX, flipY;
    QuadPath path;
    double angle;
    bool flipV;
  };
  const Affine shear = nodeTransform(0, 0, 0, 2, 1) * nodeTransform(0, 0, 30, 1, 1);
  const Case cases[] = {
      {"plain", nodeTransform(5, 5, 0, 1, 1), false, false, QuadPath::Copy, 0, false},
      {"stretched", nodeTransform(5, 5, 0, 3, 0.5f), false, false, QuadPath::Copy, 0, false},
      {"turned", nodeTransform(5, 5, 30, 1, 1), false, false, QuadPath::CopyEx, 30, false},
      {"quarter turn", nodeTransform(5, 5, 90, 2, 1), false, false, QuadPath::CopyEx, 90, false},
      {"turned and stretched", nodeTransform(5, 5, 45, 2, 0.5f), false, false, QuadPath::CopyEx, 45,
       false},
      {"mirrored by scale", nodeTransform(5, 5, 0, -1, 1), false, false, QuadPath::CopyEx, 180,
       true},
      {"mirrored by flip", nodeTransform(5, 5, 0, 1, 1), true, false, QuadPath::CopyEx, 180, true},
      {"upside down", nodeTransform(5, 5, 0, 1, -1), false, false, QuadPath::CopyEx, 0, true},
      {"turned half", nodeTransform(5, 5, 180, 1, 1), false, false, QuadPath::CopyEx, 180, false},
      {"sheared", shear, false, false, QuadPath::Geometry, 0, false},
      {"squashed flat", nodeTransform(5, 5, 0, 0, 1), false, false, QuadPath::Nothing, 0, false},
  };
  for (const Case& c : cases) {
    QuadMethod m =
        chooseQuadMethod(pictureToTarget(c.transform, {0, 0, 10, 10}, c.flipX, c.flipY, 100));
    EXPECT_EQ(m.path, c.path) << c.what;
    if (c.path == QuadPath::CopyEx) {
      EXPECT_NEAR(std::remainder(m.angle - c.angle, 360.0), 0, 1e-3) << c.what;
      EXPECT_EQ(m.flipV, c.flipV) << c.what;
    }
  }
  QuadMethod stretched = chooseQuadMethod(
      pictureToTarget(nodeTransform(0, 0, 45, 2, 0.5f), {0, 0, 10, 10}, false, false, 100));
  EXPECT_NEAR(stretched.scaleX, 2, 1e-5);
  EXPECT_NEAR(stretched.scaleY, 0.5, 1e-5);
}

TEST(QuadPlan, APictureCutLargerThanItselfRepeatsItsEdges) {
  // A 1-pixel picture cut to a window: the pixel is stretched over all of it.
  auto one = splitEdgeClamp({0, 0, 1368, 912}, {1, 1}, {0, 0, 1, 1});
  Rect covered{};
  for (const ClampPiece& p : one) {
    EXPECT_EQ(p.texels, (PixelRect{0, 0, 1, 1}));
    covered = {0, 0, std::max(covered.width, p.region.maxX()),
               std::max(covered.height, p.region.maxY())};
  }
  EXPECT_EQ(covered, (Rect{0, 0, 1368, 912}));

  // Beyond on every side of an 8 x 8 picture: the inside, four edge strips and four corners.
  auto all = splitEdgeClamp({-4, -2, 16, 12}, {8, 8}, {0, 0, 8, 8});
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ(all[0].region, (Rect{-4, -2, 4, 2}));  // top-left corner: pixel (0, 0)
  EXPECT_EQ(all[0].texels, (PixelRect{0, 0, 1, 1}));
  EXPECT_TRUE(all[0].stretchX && all[0].stretchY);
  EXPECT_EQ(all[4].region, (Rect{0, 0, 8, 8}));  // the picture itself
  EXPECT_EQ(all[4].texels, (PixelRect{0, 0, 8, 8}));
  EXPECT_FALSE(all[4].stretchX || all[4].stretchY);
  EXPECT_EQ(all[5].region, (Rect{8, 0, 4, 8}));  // right strip: the last column
  EXPECT_EQ(all[5].texels, (PixelRect{7, 0, 1, 8}));
  EXPECT_EQ(all[8].texels, (PixelRect{7, 7, 1, 1}));
}

TEST(QuadPlan, TheTransparentBorderIsNeverDrawn) {
  // Only the 6 x 4 block at (2, 3) of a 10 x 10 picture has pixels.
  const PixelRect trim{2, 3, 6, 4};
  auto inside = splitEdgeClamp({0, 0, 10, 10}, {10, 10}, trim);
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0].region, (Rect{2, 3, 6, 4}));
  EXPECT_EQ(inside[0].texels, (PixelRect{0, 0, 6, 4}));
  // Edges beyond the picture repeat transparent pixels there: nothing more to draw.
  EXPECT_EQ(splitEdgeClamp({-50, -50, 200, 200}, {10, 10}, trim).size(), 1u);
  // A cut through the block keeps only its part, in the trimmed picture's own texels.
  auto cut = splitEdgeClamp({5, 0, 5, 5}, {10, 10}, trim);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].region, (Rect{5, 3, 3, 2}));
  EXPECT_EQ(cut[0].texels, (PixelRect{3, 0, 3, 2}));
  EXPECT_TRUE(splitEdgeClamp({0, 0, 2, 10}, {10, 10}, trim).empty());
  EXPECT_TRUE(splitEdgeClamp({0, 0, 10, 10}, {10, 10}, {}).empty());
}

}  // namespace
