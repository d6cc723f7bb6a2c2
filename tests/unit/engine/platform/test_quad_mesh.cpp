// test_quad_mesh.cpp: the triangles large pictures are cut into for the software renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/sdl/quad_mesh.hpp"

namespace {

using namespace engine;

Affine turned(float x, float y, float degrees, float sx, float sy) {
  float r = degrees * 3.14159265358979f / 180;
  float c = std::cos(r), s = std::sin(r);
  return Affine{c * sx, s * sx, -s * sy, c * sy, x, y};
}

double doubledArea(const MeshTriangle& t) {
  const Vec2 a = t.corners[0].target, b = t.corners[1].target, c = t.corners[2].target;
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// What the SDL backend relies on, for pictures large and small, near and far, at any scale:
// each triangle small enough for the renderer's integer arithmetic and near the target; its
// texel corners whole texels, or one texel's centre on an axis where every corner shows the
// same texel; no spread of texels ending on the picture's far edge.
TEST(QuadMesh, EveryTriangleIsSmallNearTheTargetAndOnWholeTexels) {
  const Rect cull{0, 0, 2736, 1824};
  struct Case {
    const char* what;
    Size picture;
    Rect source;
    Affine g;  // picture space to target
  };
  const Case cases[] = {
      {"a towel twice its size across the edge",
       {2000, 600},
       {0, 0, 2000, 600},
       Affine{2, 0, 0, 2, 0, 624}},
      {"turned and magnified", {512, 512}, {0, 0, 512, 512}, turned(1300, -400, 33, 9, 9)},
      {"sheared", {300, 200}, {0, 0, 300, 200}, Affine{3, 1, 2, 4, 100, 100}},
      {"ten thousand times, a corner in view",
       {64, 64},
       {0, 0, 64, 64},
       Affine{1e4f, 0, 0, 1e4f, -6e5f, -6e5f}},
      {"a veil cut far beyond its picture",
       {4, 4},
       {-5000, -3000, 9000, 7000},
       turned(1368, 912, 12, 1, 1)},
      {"a large picture made small",
       {4096, 4096},
       {0, 0, 4096, 4096},
       turned(200, 100, 5, 0.3f, 0.3f)},
  };
  for (const Case& c : cases) {
    const PixelRect trim{0, 0, static_cast<int>(c.picture.width),
                         static_cast<int>(c.picture.height)};
    const double largest = std::max(c.picture.width, c.picture.height);
    std::size_t triangles = 0;
    for (const ClampPiece& piece : splitEdgeClamp(c.source, c.picture, trim)) {
      for (const MeshTriangle& t : meshPiece(piece, c.g, cull, c.picture)) {
        ++triangles;
        ASSERT_LE(doubledArea(t) * largest, kMeshAreaTexelLimit * 1.001) << c.what;
        for (const MeshVertex& v : t.corners) {
          ASSERT_GT(v.target.x, cull.x - 2 * kMeshCellExtent) << c.what;
          ASSERT_LT(v.target.x, cull.maxX() + 2 * kMeshCellExtent) << c.what;
          ASSERT_GT(v.target.y, cull.y - 2 * kMeshCellExtent) << c.what;
          ASSERT_LT(v.target.y, cull.maxY() + 2 * kMeshCellExtent) << c.what;
        }
        for (int axis = 0; axis < 2; ++axis) {
          auto texel = [&](int i) { return axis ? t.corners[i].texel.y : t.corners[i].texel.x; };
          const float size = axis ? c.picture.height : c.picture.width;
          const bool same = texel(0) == texel(1) && texel(1) == texel(2);
          for (int i = 0; i < 3; ++i) {
            const float v = texel(i);
            if (same) {
              EXPECT_EQ(v - std::floor(v), 0.5f) << c.what;
              EXPECT_LT(v, size) << c.what;
            } else {
              EXPECT_EQ(v, std::floor(v)) << c.what;
              EXPECT_LE(v, size - 1) << c.what;
            }
          }
        }
      }
    }
    EXPECT_GT(triangles, 0u) << c.what;
    EXPECT_LT(triangles, 2000u) << c.what;
  }

  // Nothing in view, or a mapping squashed flat: nothing to draw.
  ClampPiece whole{{0, 0, 64, 64}, {0, 0, 64, 64}};
  EXPECT_TRUE(meshPiece(whole, Affine{1, 0, 0, 1, 5000, 0}, cull, {64, 64}).empty());
  EXPECT_TRUE(meshPiece(whole, Affine{1, 2, 2, 4, 0, 0}, cull, {64, 64}).empty());
}

}  // namespace
