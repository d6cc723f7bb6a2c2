// quad_mesh.cpp: cells on whole texels, bounded in size and area, only where they can show.
#include "engine/platform/sdl/quad_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A mapping so thin that the part that can show needs more cells than this is not drawn: it
// covers next to no pixel, and cutting it would cost more than the whole frame.
constexpr double kMaxCells = 65536;

// One cell along an axis: picture positions lo..hi showing texels texLo..texHi (equal when
// every pixel of the cell shows one texel).
struct AxisCell {
  double lo, hi;
  double texLo, texHi;
};

// Class representing how one axis of a piece is cut.
class AxisCutter {
 public:
  // `step`: the longest cell in picture units; `lastTexel`: the picture's last texel.
  AxisCutter(double regionLo, double regionHi, int texelLo, int texelCount, bool stretch,
             double step, int lastTexel)
      : regionLo_(regionLo),
        regionHi_(regionHi),
        texelLo_(texelLo),
        texelCount_(texelCount),
        stretch_(stretch),
        step_(step),
        lastTexel_(lastTexel) {}

  // The cells over lo..hi (picture units, inside the piece).
  std::vector<AxisCell> cells(double lo, double hi) {
    out_.clear();
    lo_ = lo;
    hi_ = hi;
    if (stretch_) {
      even(lo, hi, texelLo_ + 0.5);
      return out_;
    }
    const int end = texelLo_ + texelCount_;
    const int t0 = std::clamp(static_cast<int>(std::floor(texelAt(lo))), texelLo_, end);
    const int t1 = std::clamp(static_cast<int>(std::ceil(texelAt(hi))), texelLo_, end);
    const double perCell = std::floor(step_ / unitsPerTexel());
    if (perCell < 2) {
      for (int t = t0; t < t1; ++t)
        oneTexel(t);
      return out_;
    }
    const int k = static_cast<int>(std::min(perCell, static_cast<double>(texelCount_)));
    const int spanEnd = std::min(t1, lastTexel_);
    for (int t = t0; t < spanEnd; t += k) {
      const int e = std::min(t + k, spanEnd);
      if (e - t == 1) {
        oneTexel(t);
      } else {
        out_.push_back({edge(t), edge(e), static_cast<double>(t), static_cast<double>(e)});
      }
    }
    if (t1 > lastTexel_ && t0 <= lastTexel_) oneTexel(lastTexel_);
    return out_;
  }

 private:
  double unitsPerTexel() const { return (regionHi_ - regionLo_) / texelCount_; }
  double edge(int t) const { return regionLo_ + (t - texelLo_) * unitsPerTexel(); }
  double texelAt(double p) const { return texelLo_ + (p - regionLo_) / unitsPerTexel(); }

  // Cells of at most one step over a..b, all showing `texel`.
  void even(double a, double b, double texel) {
    if (!(b > a)) return;
    auto n = static_cast<int>(std::max(1.0, std::ceil((b - a) / step_)));
    for (int i = 0; i < n; ++i)
      out_.push_back({a + (b - a) * i / n, a + (b - a) * (i + 1) / n, texel, texel});
  }
  // Texel t on its own (the part of it inside lo..hi): every pixel shows it.
  void oneTexel(int t) { even(std::max(edge(t), lo_), std::min(edge(t + 1), hi_), t + 0.5); }

  double regionLo_, regionHi_;
  int texelLo_, texelCount_;
  bool stretch_;
  double step_;
  int lastTexel_;
  double lo_ = 0, hi_ = 0;
  std::vector<AxisCell> out_;
};

}  // namespace

std::vector<MeshTriangle> meshPiece(const ClampPiece& piece, const Affine& g, const Rect& cull,
                                    Size trimSize) {
  std::vector<MeshTriangle> out;
  const Rect& r = piece.region;
  if (r.width <= 0 || r.height <= 0 || piece.texels.empty() || cull.width <= 0 || cull.height <= 0)
    return out;
  const double a = g.a, b = g.b, c = g.c, d = g.d;
  const double det = a * d - b * c;
  const double alongX = std::hypot(a, b), alongY = std::hypot(c, d);
  if (!std::isfinite(det) || std::abs(det) <= 1e-9 * alongX * alongY) return out;

  // The part of the piece whose image can meet the cull rectangle (one pixel to spare).
  double x0 = r.x, x1 = r.maxX(), y0 = r.y, y1 = r.maxY();
  {
    const double cx[2] = {cull.x - 1.0, cull.maxX() + 1.0};
    const double cy[2] = {cull.y - 1.0, cull.maxY() + 1.0};
    double lx = INFINITY, hx = -INFINITY, ly = INFINITY, hy = -INFINITY;
    for (double tx : cx) {
      for (double ty : cy) {
        const double px = tx - g.tx, py = ty - g.ty;
        const double ux = (d * px - c * py) / det, uy = (a * py - b * px) / det;
        lx = std::min(lx, ux);
        hx = std::max(hx, ux);
        ly = std::min(ly, uy);
        hy = std::max(hy, uy);
      }
    }
    x0 = std::max(x0, lx);
    x1 = std::min(x1, hx);
    y0 = std::max(y0, ly);
    y1 = std::min(y1, hy);
  }
  if (!(x1 > x0) || !(y1 > y0)) return out;

  // Cells short enough on the target, and small enough for the renderer's arithmetic: a cell's
  // doubled triangle area is at most the product of its two sides' lengths.
  const double largestTexel =
      std::max({1.0, static_cast<double>(trimSize.width), static_cast<double>(trimSize.height)});
  const double extent = std::min(kMeshCellExtent, std::sqrt(kMeshAreaTexelLimit / largestTexel));
  if ((x1 - x0) * alongX / extent * ((y1 - y0) * alongY / extent) > kMaxCells) return out;
  AxisCutter alongPictureX(r.x, r.maxX(), piece.texels.x, piece.texels.w, piece.stretchX,
                           extent / alongX, static_cast<int>(std::lround(trimSize.width)) - 1);
  AxisCutter alongPictureY(r.y, r.maxY(), piece.texels.y, piece.texels.h, piece.stretchY,
                           extent / alongY, static_cast<int>(std::lround(trimSize.height)) - 1);
  const std::vector<AxisCell> xs = alongPictureX.cells(x0, x1);
  const std::vector<AxisCell> ys = alongPictureY.cells(y0, y1);

  auto corner = [&](double px, double py, double tx, double ty) {
    return MeshVertex{
        {static_cast<float>(a * px + c * py + g.tx), static_cast<float>(b * px + d * py + g.ty)},
        {static_cast<float>(tx), static_cast<float>(ty)}};
  };
  for (const AxisCell& cy : ys) {
    for (const AxisCell& cx : xs) {
      const MeshVertex v00 = corner(cx.lo, cy.lo, cx.texLo, cy.texLo);
      const MeshVertex v10 = corner(cx.hi, cy.lo, cx.texHi, cy.texLo);
      const MeshVertex v11 = corner(cx.hi, cy.hi, cx.texHi, cy.texHi);
      const MeshVertex v01 = corner(cx.lo, cy.hi, cx.texLo, cy.texHi);
      const float minX = std::min({v00.target.x, v10.target.x, v11.target.x, v01.target.x});
      const float maxX = std::max({v00.target.x, v10.target.x, v11.target.x, v01.target.x});
      const float minY = std::min({v00.target.y, v10.target.y, v11.target.y, v01.target.y});
      const float maxY = std::max({v00.target.y, v10.target.y, v11.target.y, v01.target.y});
      if (minX >= cull.maxX() || maxX <= cull.x || minY >= cull.maxY() || maxY <= cull.y) continue;
      out.push_back({{v00, v10, v11}});
      out.push_back({{v00, v11, v01}});
    }
  }
  return out;
}

}  // namespace engine
