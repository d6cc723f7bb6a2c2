// quad_plan.cpp: choosing the SDL draw path and splitting source rectangles at picture edges.
#include "engine/platform/sdl/quad_plan.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Relative tolerance under which a coefficient counts as zero: far below a pixel on any
// target the game uses, far above float noise from rotations by multiples of 90 degrees.
constexpr double kEpsilon = 1e-5;

struct Span {
  float lo, hi;          // picture space
  int texelLo, texelHi;  // relative to the trimmed rectangle
  bool stretch;
};

// The spans of one axis: before the picture (edge pixel 0), inside, after (edge pixel n-1).
std::vector<Span> spans(float lo, float hi, int n, int trimLo, int trimLen) {
  std::vector<Span> out;
  int trimHi = trimLo + trimLen;
  if (lo < 0 && trimLo == 0) {
    float end = std::min(hi, 0.0f);
    if (end > lo) out.push_back({lo, end, 0, 1, true});
  }
  float insideLo = std::max(lo, static_cast<float>(trimLo));
  float insideHi = std::min(hi, static_cast<float>(trimHi));
  int a = static_cast<int>(std::lround(insideLo)), b = static_cast<int>(std::lround(insideHi));
  if (b > a)
    out.push_back({static_cast<float>(a), static_cast<float>(b), a - trimLo, b - trimLo, false});
  if (hi > static_cast<float>(n) && trimHi == n) {
    float begin = std::max(lo, static_cast<float>(n));
    if (hi > begin) out.push_back({begin, hi, trimLen - 1, trimLen, true});
  }
  return out;
}

}  // namespace

Affine pictureToTarget(const Affine& quadTransform, const Rect& source, bool flipX, bool flipY,
                       float viewHeight) {
  // Picture space to the quad's local space (y up, origin at the source's bottom-left).
  Affine local{flipX ? -1.0f : 1.0f,
               0,
               0,
               flipY ? 1.0f : -1.0f,
               flipX ? source.x + source.width : -source.x,
               flipY ? -source.y : source.y + source.height};
  Affine toTarget{1, 0, 0, -1, 0, viewHeight};
  return toTarget * quadTransform * local;
}

QuadMethod chooseQuadMethod(const Affine& m) {
  double a = m.a, b = m.b, c = m.c, d = m.d;
  double len1 = std::hypot(a, b), len2 = std::hypot(c, d);
  QuadMethod q;
  if (len1 <= 0 || len2 <= 0 || !std::isfinite(len1 * len2)) return q;  // Nothing
  double eps1 = kEpsilon * len1, eps2 = kEpsilon * len2;
  if (std::abs(b) <= eps1 && std::abs(c) <= eps2 && a > 0 && d > 0) {
    q.path = QuadPath::Copy;
    q.scaleX = a;
    q.scaleY = d;
    return q;
  }
  // The columns (images of the picture's x and y axes) are perpendicular exactly when the
  // mapping is a turn of an axis-aligned stretch, which a copy with an angle draws exactly.
  if (std::abs(a * c + b * d) <= kEpsilon * len1 * len2) {
    q.path = QuadPath::CopyEx;
    q.angle = std::atan2(b, a) * 180 / std::numbers::pi;
    q.scaleX = len1;
    q.scaleY = len2;
    q.flipV = a * d - b * c < 0;
    return q;
  }
  q.path = QuadPath::Geometry;
  return q;
}

std::vector<ClampPiece> splitEdgeClamp(const Rect& source, Size picture, const PixelRect& trim) {
  std::vector<ClampPiece> out;
  if (trim.empty() || source.width <= 0 || source.height <= 0) return out;
  int w = static_cast<int>(std::lround(picture.width));
  int h = static_cast<int>(std::lround(picture.height));
  auto xs = spans(source.x, source.maxX(), w, trim.x, trim.w);
  auto ys = spans(source.y, source.maxY(), h, trim.y, trim.h);
  for (const Span& sy : ys) {
    for (const Span& sx : xs) {
      out.push_back({{sx.lo, sy.lo, sx.hi - sx.lo, sy.hi - sy.lo},
                     {sx.texelLo, sy.texelLo, sx.texelHi - sx.texelLo, sy.texelHi - sy.texelLo},
                     sx.stretch,
                     sy.stretch});
    }
  }
  return out;
}

namespace {

// One axis of wholeTexelsInside: the texels [texel0, texel1) and their image [at0, at1).
struct AxisBlock {
  int texel0 = 0, texel1 = 0;
  int at0 = 0, at1 = 0;
  bool empty() const { return texel1 <= texel0 || at1 <= at0; }
};

AxisBlock axisInside(double scale, double offset, double lo, double hi, int texelLo, int texelCount,
                     bool stretch, int clipLo, int clipHi) {
  // Slack for float noise when a clip edge falls exactly on a texel edge.
  constexpr double kSlack = 1e-4;
  AxisBlock out;
  const double visibleLo = std::max(lo, (clipLo - offset) / scale);
  const double visibleHi = std::min(hi, (clipHi - offset) / scale);
  if (!(visibleHi > visibleLo) || texelCount <= 0) return out;
  auto at = [&](double p) { return static_cast<int>(std::lround(scale * p + offset)); };
  if (stretch) {
    // Every pixel along this axis shows the one texel: as far as it shows.
    out = {texelLo, texelLo + 1, at(visibleLo), at(visibleHi)};
  } else {
    const double unit = (hi - lo) / texelCount;
    const int i0 = std::max(0, static_cast<int>(std::ceil((visibleLo - lo) / unit - kSlack)));
    const int i1 =
        std::min(texelCount, static_cast<int>(std::floor((visibleHi - lo) / unit + kSlack)));
    if (i1 <= i0) return out;
    out = {texelLo + i0, texelLo + i1, at(lo + i0 * unit), at(lo + i1 * unit)};
  }
  out.at0 = std::clamp(out.at0, clipLo, clipHi);
  out.at1 = std::clamp(out.at1, clipLo, clipHi);
  return out;
}

}  // namespace

InsideBlock wholeTexelsInside(const ClampPiece& piece, const Affine& g, const PixelRect& clip) {
  const Rect& r = piece.region;
  AxisBlock x = axisInside(g.a, g.tx, r.x, r.maxX(), piece.texels.x, piece.texels.w, piece.stretchX,
                           clip.x, clip.x + clip.w);
  AxisBlock y = axisInside(g.d, g.ty, r.y, r.maxY(), piece.texels.y, piece.texels.h, piece.stretchY,
                           clip.y, clip.y + clip.h);
  if (x.empty() || y.empty() || g.a <= 0 || g.d <= 0) return {};
  return {{x.texel0, y.texel0, x.texel1 - x.texel0, y.texel1 - y.texel0},
          {x.at0, y.at0, x.at1 - x.at0, y.at1 - y.at0}};
}

}  // namespace engine
