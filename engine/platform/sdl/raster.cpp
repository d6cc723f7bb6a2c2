// raster.cpp: spans of target pixels under a picture's mapping, and the blending of a span.
#include "engine/platform/sdl/raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// ---- Blending one span: dst[i] with src[i] (or one colour) ----
//
// Colours are multiplied and blended in 8-bit channels with exact rounding: x / 255 rounded
// to the nearest, as (x + 128 + ((x + 128) >> 8)) >> 8 for x up to 255 * 255.

inline std::uint32_t div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// The texel after the paint's colour and alpha, straight alpha.
inline std::uint32_t modulate(std::uint32_t s, const Paint& p) {
  const std::uint32_t a = div255((s >> 24) * p.alpha);
  const std::uint32_t r = div255(((s >> 16) & 0xFF) * p.r);
  const std::uint32_t g = div255(((s >> 8) & 0xFF) * p.g);
  const std::uint32_t b = div255((s & 0xFF) * p.b);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const std::uint32_t na = 255 - a;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    out |= div255(sc * a + dc * na) << shift;
  }
  return out;
}

inline std::uint32_t added(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  std::uint32_t out = d & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t sum = ((d >> shift) & 0xFF) + div255(((s >> shift) & 0xFF) * a);
    out |= std::min<std::uint32_t>(sum, 255) << shift;
  }
  return out;
}

enum class Kind { Copy, Blend, BlendModulated, Add };

Kind kindOf(const RasterPicture& picture, const Paint& p) {
  const bool modulated = p.alpha != 255 || p.r != 255 || p.g != 255 || p.b != 255;
  if (p.additive) return Kind::Add;
  if (!modulated) return picture.opaque ? Kind::Copy : Kind::Blend;
  return Kind::BlendModulated;
}

#if defined(__SSE2__)
inline __m128i div255x8(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
// The alpha of each of the four pixels (16-bit lanes B, G, R, A) in all four of its lanes.
inline __m128i alphas(__m128i v) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF);
}
#endif

// The paint's multipliers in the 16-bit lanes of two pixels: B, G, R, A, B, G, R, A.
struct Multipliers {
#if defined(__SSE2__)
  __m128i lanes;
  explicit Multipliers(const Paint& p)
      : lanes(_mm_set_epi16(p.alpha, p.r, p.g, p.b, p.alpha, p.r, p.g, p.b)) {}
#else
  explicit Multipliers(const Paint&) {}
#endif
};

void blendSpan(std::uint32_t* d, const std::uint32_t* s, int n, Kind kind, const Paint& paint,
               const Multipliers& m) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i sa = _mm_and_si128(sp, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) continue;  // all clear
    if (kind == Kind::Blend &&
        _mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaMask)) == 0xFFFF) {  // all opaque
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sp);
      continue;
    }
    __m128i slo = _mm_unpacklo_epi8(sp, zero), shi = _mm_unpackhi_epi8(sp, zero);
    if (kind != Kind::Blend) {
      slo = div255x8(_mm_mullo_epi16(slo, m.lanes));
      shi = div255x8(_mm_mullo_epi16(shi, m.lanes));
    }
    const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i dlo = _mm_unpacklo_epi8(dp, zero), dhi = _mm_unpackhi_epi8(dp, zero);
    const __m128i alo = alphas(slo), ahi = alphas(shi);
    __m128i out;
    if (kind == Kind::Add) {
      out = _mm_adds_epu8(dp, _mm_and_si128(_mm_packus_epi16(div255x8(_mm_mullo_epi16(slo, alo)),
                                                             div255x8(_mm_mullo_epi16(shi, ahi))),
                                            _mm_set1_epi32(0x00FFFFFF)));
    } else {
      const __m128i rlo = div255x8(
          _mm_add_epi16(_mm_mullo_epi16(slo, alo), _mm_mullo_epi16(dlo, _mm_sub_epi16(full, alo))));
      const __m128i rhi = div255x8(
          _mm_add_epi16(_mm_mullo_epi16(shi, ahi), _mm_mullo_epi16(dhi, _mm_sub_epi16(full, ahi))));
      out = _mm_packus_epi16(rlo, rhi);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
#endif
  for (; i < n; ++i) {
    if ((s[i] >> 24) == 0) continue;
    switch (kind) {
      case Kind::Copy:
        d[i] = s[i];
        break;
      case Kind::Blend:
        d[i] = over(s[i], d[i]);
        break;
      case Kind::BlendModulated:
        d[i] = over(modulate(s[i], paint), d[i]);
        break;
      case Kind::Add:
        d[i] = added(modulate(s[i], paint), d[i]);
        break;
    }
  }
  (void)m;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Whether the processor has AVX2: the kernels below are built for it alone and chosen here.
const bool kAvx2 = [] {
  __builtin_cpu_init();  // this runs among the constructors, perhaps before the library's own
  return __builtin_cpu_supports("avx2");
}();

// div255x8 and alphas on eight pixels.
__attribute__((target("avx2"))) inline __m256i div255x16(__m256i x) {
  x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}
__attribute__((target("avx2"))) inline __m256i alphas16(__m256i v) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF);
}

// blendSpan eight pixels at a time; the tail is blendSpan's.
__attribute__((target("avx2"))) void blendSpanAvx2(std::uint32_t* d, const std::uint32_t* s, int n,
                                                   Kind kind, const Paint& paint,
                                                   const Multipliers& m) {
  int i = 0;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i mult = _mm256_broadcastsi128_si256(m.lanes);
  for (; i + 8 <= n; i += 8) {
    __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i sa = _mm256_and_si256(sp, alphaMask);
    if (_mm256_testz_si256(sp, alphaMask)) continue;  // all clear
    if (kind == Kind::Blend &&
        _mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, alphaMask)) == -1) {  // all opaque
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sp);
      continue;
    }
    __m256i slo = _mm256_unpacklo_epi8(sp, zero), shi = _mm256_unpackhi_epi8(sp, zero);
    if (kind != Kind::Blend) {
      slo = div255x16(_mm256_mullo_epi16(slo, mult));
      shi = div255x16(_mm256_mullo_epi16(shi, mult));
    }
    const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i alo = alphas16(slo), ahi = alphas16(shi);
    __m256i out;
    if (kind == Kind::Add) {
      out = _mm256_adds_epu8(
          dp, _mm256_and_si256(_mm256_packus_epi16(div255x16(_mm256_mullo_epi16(slo, alo)),
                                                   div255x16(_mm256_mullo_epi16(shi, ahi))),
                               _mm256_set1_epi32(0x00FFFFFF)));
    } else {
      const __m256i dlo = _mm256_unpacklo_epi8(dp, zero), dhi = _mm256_unpackhi_epi8(dp, zero);
      const __m256i rlo = div255x16(_mm256_add_epi16(
          _mm256_mullo_epi16(slo, alo), _mm256_mullo_epi16(dlo, _mm256_sub_epi16(full, alo))));
      const __m256i rhi = div255x16(_mm256_add_epi16(
          _mm256_mullo_epi16(shi, ahi), _mm256_mullo_epi16(dhi, _mm256_sub_epi16(full, ahi))));
      out = _mm256_packus_epi16(rlo, rhi);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
  }
  if (i < n) blendSpan(d + i, s + i, n - i, kind, paint, m);
}

using SpanKernel = void (*)(std::uint32_t*, const std::uint32_t*, int, Kind, const Paint&,
                            const Multipliers&);
const SpanKernel kBlendKernel = kAvx2 ? blendSpanAvx2 : blendSpan;
#else
const auto kBlendKernel = blendSpan;
#endif

// One colour (already modulated, neither clear nor, unless added, opaque) over a span.
void blendColourSse(std::uint32_t* d, int n, std::uint32_t argb, bool additive) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(argb)), zero);
  const __m128i alpha = alphas(src);
  const __m128i srcPart = _mm_mullo_epi16(src, alpha);
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  const __m128i addPart = _mm_and_si128(_mm_packus_epi16(div255x8(srcPart), div255x8(srcPart)),
                                        _mm_set1_epi32(0x00FFFFFF));
  for (; i + 4 <= n; i += 4) {
    const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i out;
    if (additive) {
      out = _mm_adds_epu8(dp, addPart);
    } else {
      const __m128i lo =
          div255x8(_mm_add_epi16(srcPart, _mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), keep)));
      const __m128i hi =
          div255x8(_mm_add_epi16(srcPart, _mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), keep)));
      out = _mm_packus_epi16(lo, hi);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
#endif
  for (; i < n; ++i)
    d[i] = additive ? added(argb, d[i]) : over(argb, d[i]);
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void blendColourAvx2(std::uint32_t* d, int n, std::uint32_t argb,
                                                     bool additive) {
  int i = 0;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i src = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(argb)), zero);
  const __m256i alpha = alphas16(src);
  const __m256i srcPart = _mm256_mullo_epi16(src, alpha);
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  const __m256i addPart = _mm256_and_si256(
      _mm256_packus_epi16(div255x16(srcPart), div255x16(srcPart)), _mm256_set1_epi32(0x00FFFFFF));
  for (; i + 8 <= n; i += 8) {
    const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    __m256i out;
    if (additive) {
      out = _mm256_adds_epu8(dp, addPart);
    } else {
      const __m256i lo = div255x16(
          _mm256_add_epi16(srcPart, _mm256_mullo_epi16(_mm256_unpacklo_epi8(dp, zero), keep)));
      const __m256i hi = div255x16(
          _mm256_add_epi16(srcPart, _mm256_mullo_epi16(_mm256_unpackhi_epi8(dp, zero), keep)));
      out = _mm256_packus_epi16(lo, hi);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
  }
  if (i < n) blendColourSse(d + i, n - i, argb, additive);
}

using ColourKernel = void (*)(std::uint32_t*, int, std::uint32_t, bool);
const ColourKernel kColourKernel = kAvx2 ? blendColourAvx2 : blendColourSse;
#else
const auto kColourKernel = blendColourSse;
#endif

// One colour (already modulated) over a span.
void fillSpan(std::uint32_t* d, int n, std::uint32_t argb, bool additive) {
  const std::uint32_t a = argb >> 24;
  if (a == 0) return;
  if (a == 255 && !additive) {
    std::fill(d, d + n, argb);
    return;
  }
  kColourKernel(d, n, argb, additive);
}

void drawSpan(std::uint32_t* d, const std::uint32_t* s, int n, Kind kind, const Paint& paint,
              const Multipliers& m) {
  if (kind == Kind::Copy) {
    std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
    return;
  }
  kBlendKernel(d, s, n, kind, paint, m);
}

// ---- Which target pixels a mapped picture covers ----

constexpr double kFar = 1e30;

// The texels of one axis whose clamped texel lies in the trimmed range: beyond the picture's
// edge where the trimmed rectangle reaches it.
void keptRange(double sourceLo, double sourceHi, int trimLo, int trimLen, int size, double& lo,
               double& hi) {
  lo = std::max(sourceLo, trimLo == 0 ? -kFar : static_cast<double>(trimLo));
  hi = std::min(sourceHi, trimLo + trimLen == size ? kFar : static_cast<double>(trimLo + trimLen));
}

// Narrows [a, b) to the values t with lo <= k * t + c < hi.
void narrow(double k, double c, double lo, double hi, double& a, double& b) {
  if (k > 0) {
    a = std::max(a, (lo - c) / k);
    b = std::min(b, (hi - c) / k);
  } else if (k < 0) {
    a = std::max(a, (hi - c) / k);
    b = std::min(b, (lo - c) / k);
  } else if (!(c >= lo && c < hi)) {
    b = a;
  }
}

// The whole pixels whose centres t + 0.5 lie in [a, b), inside [first, end).
void pixelsOf(double a, double b, int first, int end, int& x0, int& x1) {
  x0 = first;
  x1 = end;
  if (!(b > a)) {
    x1 = x0;
    return;
  }
  if (a > -kFar / 2) x0 = std::max(first, static_cast<int>(std::min(std::ceil(a - 0.5), 2e9)));
  if (b < kFar / 2) x1 = std::min(end, static_cast<int>(std::max(std::ceil(b - 0.5), -2e9)));
}

// Class representing a picture's mapping: from target pixels back to texels, and the spans
// of each row that the drawn region covers.
class Mapping {
 public:
  Mapping(const PixelBox& clip, const RasterPicture& pic, const Rect& source, const Affine& g)
      : clip_(clip) {
    keptRange(source.x, source.maxX(), pic.trim.x, pic.trim.w, pic.width, ulo_, uhi_);
    keptRange(source.y, source.maxY(), pic.trim.y, pic.trim.h, pic.height, vlo_, vhi_);
    if (!(uhi_ > ulo_) || !(vhi_ > vlo_) || clip.empty()) return;
    const double a = g.a, b = g.b, c = g.c, d = g.d;
    const double det = a * d - b * c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return;
    ha_ = d / det;
    hb_ = -b / det;
    hc_ = -c / det;
    hd_ = a / det;
    htx_ = (c * g.ty - d * g.tx) / det;
    hty_ = (b * g.tx - a * g.ty) / det;
    // The rows the region can reach (its corners, with the infinite sides cut at the clip).
    double y0 = kFar, y1 = -kFar;
    const double us[2] = {std::max(ulo_, -1e7), std::min(uhi_, 1e7)};
    const double vs[2] = {std::max(vlo_, -1e7), std::min(vhi_, 1e7)};
    for (double u : us) {
      for (double v : vs) {
        const double y = b * u + d * v + g.ty;
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
    int r0 = 0, r1 = 0;
    pixelsOf(y0 - 1, y1 + 1, clip.y0, clip.y1, r0, r1);
    rows0_ = r0;
    rows1_ = r1;
    axisAligned_ = hb_ == 0 && hc_ == 0;
    // A mapping so thin that a pixel steps over a million texels covers next to no pixel.
    valid_ = std::abs(ha_) < 1e6 && std::abs(hb_) < 1e6;
  }

  bool valid() const { return valid_; }
  bool axisAligned() const { return axisAligned_; }
  int firstRow() const { return rows0_; }
  int endRow() const { return rows1_; }

  // The span of row y: pixels [x0, x1), and the texel position (u, v) at the centre of x0.
  void span(int y, int& x0, int& x1, double& u, double& v) const {
    const double yc = y + 0.5;
    const double cu = hc_ * yc + htx_, cv = hd_ * yc + hty_;
    double a = -kFar, b = kFar;
    narrow(ha_, cu, ulo_, uhi_, a, b);
    narrow(hb_, cv, vlo_, vhi_, a, b);
    pixelsOf(a, b, clip_.x0, clip_.x1, x0, x1);
    const double xc = x0 + 0.5;
    u = ha_ * xc + cu;
    v = hb_ * xc + cv;
  }
  // For an axis-aligned mapping: the columns covered on every row that is covered at all, and
  // the texel column u at the centre of the first.
  void columns(int& x0, int& x1, double& u) const {
    double a = -kFar, b = kFar;
    narrow(ha_, htx_, ulo_, uhi_, a, b);
    pixelsOf(a, b, clip_.x0, clip_.x1, x0, x1);
    u = ha_ * (x0 + 0.5) + htx_;
  }
  double du() const { return ha_; }
  double dv() const { return hb_; }

 private:
  PixelBox clip_;
  double ulo_ = 0, uhi_ = 0, vlo_ = 0, vhi_ = 0;
  double ha_ = 0, hb_ = 0, hc_ = 0, hd_ = 0, htx_ = 0, hty_ = 0;
  int rows0_ = 0, rows1_ = 0;
  bool axisAligned_ = false;
  bool valid_ = false;
};

// Reads `len` texels along a straight line inside the picture's box: `u`, `v` are the first
// position from the box's top-left corner and `du`, `dv` the step, all 32.32 fixed point.
void gatherScalar(const std::uint32_t* box, int stride, std::int64_t u, std::int64_t v,
                  std::int64_t du, std::int64_t dv, int len, std::uint32_t* out) {
  for (int i = 0; i < len; ++i) {
    out[i] = box[static_cast<std::ptrdiff_t>(v >> 32) * stride + (u >> 32)];
    u += du;
    v += dv;
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same eight texels a time with the processor's gathering loads, in 16.16 fixed point
// (the box is far less than 32768 texels on a side; each call starts again from the exact
// position, so the shorter fraction loses next to nothing over a few hundred steps). The
// shorter steps drift a little from the exact ones, which may take a position that ends a
// hair inside the box's edge a hair outside it: each is kept to the box's `width` x `height`
// texels, so nothing outside it is ever read.
__attribute__((target("avx2"))) void gatherAvx2(const std::uint32_t* box, int stride, int width,
                                                int height, std::int64_t u, std::int64_t v,
                                                std::int64_t du, std::int64_t dv, int len,
                                                std::uint32_t* out) {
  const auto u16 = static_cast<std::int32_t>(u >> 16), v16 = static_cast<std::int32_t>(v >> 16);
  const auto du16 = static_cast<std::int32_t>(du >> 16), dv16 = static_cast<std::int32_t>(dv >> 16);
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i vu =
      _mm256_add_epi32(_mm256_set1_epi32(u16), _mm256_mullo_epi32(lane, _mm256_set1_epi32(du16)));
  __m256i vv =
      _mm256_add_epi32(_mm256_set1_epi32(v16), _mm256_mullo_epi32(lane, _mm256_set1_epi32(dv16)));
  const __m256i stepU = _mm256_set1_epi32(du16 * 8), stepV = _mm256_set1_epi32(dv16 * 8);
  const __m256i rowLength = _mm256_set1_epi32(stride);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lastColumn = _mm256_set1_epi32(width - 1), lastRow = _mm256_set1_epi32(height - 1);
  int i = 0;
  for (; i + 8 <= len; i += 8) {
    const __m256i column =
        _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(vu, 16), zero), lastColumn);
    const __m256i row =
        _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(vv, 16), zero), lastRow);
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(row, rowLength), column);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm256_i32gather_epi32(reinterpret_cast<const int*>(box), index, 4));
    vu = _mm256_add_epi32(vu, stepU);
    vv = _mm256_add_epi32(vv, stepV);
  }
  if (i < len) gatherScalar(box, stride, u + du * i, v + dv * i, du, dv, len - i, out + i);
}

#endif

void gatherInside(const std::uint32_t* box, int stride, int width, int height, std::int64_t u,
                  std::int64_t v, std::int64_t du, std::int64_t dv, int len, std::uint32_t* out) {
#if defined(__x86_64__) && defined(__GNUC__)
  // Steps of up to 64 texels a pixel keep the 16.16 positions in range.
  constexpr std::int64_t kFar = std::int64_t{64} << 32;
  if (kAvx2 && du < kFar && du > -kFar && dv < kFar && dv > -kFar && (u >> 32) < 32768 &&
      (v >> 32) < 32768) {
    gatherAvx2(box, stride, width, height, u, v, du, dv, len, out);
    return;
  }
#else
  (void)width;
  (void)height;
#endif
  gatherScalar(box, stride, u, v, du, dv, len, out);
}

// The texels of one row of an upright stretched picture, at the columns worked out for the
// draw. With AVX2, eight pixels whose columns lie within sixteen texels of each other (every
// stretch down to a half, flipped or not) are read with two loads and a shuffle; the others
// one by one.
class ColumnReader {
 public:
  // `columns`: the texel column of each pixel, each inside the trimmed picture's `lo`..`hi`.
  ColumnReader(const std::vector<int>& columns, int lo, int hi) : columns_(columns) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (!kAvx2 || hi - lo < 15) return;
    const std::size_t groups = columns.size() / 8;
    bases_.resize(groups);
    offsets_.resize(groups * 8);
    for (std::size_t g = 0; g < groups; ++g) {
      const auto first = columns.begin() + static_cast<std::ptrdiff_t>(g * 8);
      const auto [least, most] = std::minmax_element(first, first + 8);
      // The sixteen texels read stay inside the row.
      const int base = std::min(*least, hi - 15);
      bases_[g] = *most - base < 16 ? base : kOneByOne;
      for (int i = 0; i < 8; ++i)
        offsets_[g * 8 + static_cast<std::size_t>(i)] = first[i] - base;
    }
#else
    (void)lo;
    (void)hi;
#endif
  }

  // The texels of pixels `at`..`at + len - 1` (`at` a multiple of eight) from a row whose
  // column c is `texels[c]`.
  void read(const std::uint32_t* texels, int at, int len, std::uint32_t* out) const {
    int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (!bases_.empty()) i = readGroups(texels, at, len, out);
#endif
    for (; i < len; ++i)
      out[i] = texels[columns_[static_cast<std::size_t>(at + i)]];
  }

 private:
#if defined(__x86_64__) && defined(__GNUC__)
  static constexpr int kOneByOne = -1;

  __attribute__((target("avx2"))) int readGroups(const std::uint32_t* texels, int at, int len,
                                                 std::uint32_t* out) const {
    const __m256i seven = _mm256_set1_epi32(7);
    int i = 0;
    for (; i + 8 <= len; i += 8) {
      const auto g = static_cast<std::size_t>((at + i) / 8);
      const int base = bases_[g];
      if (base == kOneByOne) {
        for (int k = i; k < i + 8; ++k)
          out[k] = texels[columns_[static_cast<std::size_t>(at + k)]];
        continue;
      }
      const __m256i offsets =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets_.data() + g * 8));
      const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + base));
      const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + base + 8));
      const __m256i picked = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, offsets),
                                                _mm256_permutevar8x32_epi32(high, offsets),
                                                _mm256_cmpgt_epi32(offsets, seven));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), picked);
    }
    return i;
  }

  std::vector<int> bases_;
  std::vector<std::int32_t> offsets_;
#endif
  const std::vector<int>& columns_;
};

inline int clampTexel(double t, int lo, int hi) {
  if (!(t >= lo)) return lo;  // also NaN
  if (t >= hi) return hi;
  return static_cast<int>(t);
}

std::uint32_t* rowOf(const PixelTarget& t, int y) {
  return t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride;
}

constexpr int kChunk = 256;

}  // namespace

RasterCount drawPicture(const PixelTarget& target, const PixelBox& clip,
                        const RasterPicture& picture, const Rect& source, const Affine& toTarget,
                        const Paint& paint) {
  RasterCount count;
  if (!picture.pixels || picture.trim.empty() || paint.alpha == 0) return count;
  Mapping m(clip, picture, source, toTarget);
  if (!m.valid()) return count;
  const Kind kind = kindOf(picture, paint);
  const Multipliers mult(paint);
  const int tx0 = picture.trim.x, tx1 = picture.trim.x + picture.trim.w - 1;
  const int ty0 = picture.trim.y, ty1 = picture.trim.y + picture.trim.h - 1;
  auto texelRow = [&](int ty) { return picture.pixels + (ty - ty0) * picture.stride - tx0; };
  double pixels = 0;
  std::uint32_t buffer[kChunk];

  if (m.axisAligned()) {
    // Columns map to the same texel columns on every row: worked out once.
    int x0 = 0, x1 = 0;
    double u = 0, v = 0;
    m.columns(x0, x1, u);
    if (x1 <= x0) return count;
    std::vector<int> columns(static_cast<std::size_t>(x1 - x0));
    for (int i = 0; i < x1 - x0; ++i)
      columns[static_cast<std::size_t>(i)] = clampTexel(std::floor(u + i * m.du()), tx0, tx1);
    const bool contiguous = columns.back() - columns.front() == x1 - x0 - 1 &&
                            (x1 - x0 == 1 || columns[1] == columns[0] + 1);
    std::optional<ColumnReader> reader;
    if (!contiguous) reader.emplace(columns, tx0, tx1);
    for (int y = m.firstRow(); y < m.endRow(); ++y) {
      int rx0 = 0, rx1 = 0;
      m.span(y, rx0, rx1, u, v);
      if (rx1 <= rx0) continue;
      const std::uint32_t* texels = texelRow(clampTexel(std::floor(v), ty0, ty1));
      std::uint32_t* out = rowOf(target, y) + x0;
      const int n = x1 - x0;
      if (contiguous) {
        drawSpan(out, texels + columns.front(), n, kind, paint, mult);
      } else {
        for (int at = 0; at < n; at += kChunk) {
          const int len = std::min(kChunk, n - at);
          reader->read(texels, at, len, buffer);
          drawSpan(out + at, buffer, len, kind, paint, mult);
        }
      }
      pixels += n;
    }
  } else {
    // Stepped along each row in fixed point, 32 bits of fraction.
    constexpr double kOne = 4294967296.0;
    const auto stepU = static_cast<std::int64_t>(std::llround(m.du() * kOne));
    const auto stepV = static_cast<std::int64_t>(std::llround(m.dv() * kOne));
    const std::int64_t uLo = std::int64_t{tx0} << 32, uHi = std::int64_t{tx1} << 32;
    const std::int64_t vLo = std::int64_t{ty0} << 32, vHi = std::int64_t{ty1} << 32;
    for (int y = m.firstRow(); y < m.endRow(); ++y) {
      int x0 = 0, x1 = 0;
      double u = 0, v = 0;
      m.span(y, x0, x1, u, v);
      if (x1 <= x0) continue;
      auto fu = static_cast<std::int64_t>(std::floor(std::clamp(u, -1e9, 1e9) * kOne));
      auto fv = static_cast<std::int64_t>(std::floor(std::clamp(v, -1e9, 1e9) * kOne));
      std::uint32_t* out = rowOf(target, y) + x0;
      const int n = x1 - x0;
      for (int at = 0; at < n; at += kChunk) {
        const int len = std::min(kChunk, n - at);
        // Positions move in a straight line: when both ends of the chunk lie inside the
        // picture's box, every texel between does, and needs no clamping (most of a turned
        // picture; only its edges come near the box's sides).
        const std::int64_t lastU = fu + stepU * (len - 1), lastV = fv + stepV * (len - 1);
        if (std::min(fu, lastU) >= uLo && std::max(fu, lastU) < uHi + (std::int64_t{1} << 32) &&
            std::min(fv, lastV) >= vLo && std::max(fv, lastV) < vHi + (std::int64_t{1} << 32)) {
          gatherInside(picture.pixels, static_cast<int>(picture.stride), picture.trim.w,
                       picture.trim.h, fu - uLo, fv - vLo, stepU, stepV, len, buffer);
          fu += stepU * len;
          fv += stepV * len;
        } else {
          for (int i = 0; i < len; ++i) {
            const auto tu = static_cast<int>(std::clamp(fu, uLo, uHi) >> 32);
            const auto tv = static_cast<int>(std::clamp(fv, vLo, vHi) >> 32);
            buffer[i] = picture.pixels[(tv - ty0) * picture.stride + (tu - tx0)];
            fu += stepU;
            fv += stepV;
          }
        }
        drawSpan(out + at, buffer, len, kind, paint, mult);
      }
      pixels += n;
    }
  }
  (kind == Kind::Copy ? count.copied : count.blended) = pixels;
  return count;
}

RasterCount fillPicture(const PixelTarget& target, const PixelBox& clip,
                        const RasterPicture& picture, std::uint32_t argb, const Rect& source,
                        const Affine& toTarget, const Paint& paint) {
  RasterCount count;
  if (picture.trim.empty() || paint.alpha == 0) return count;
  Mapping m(clip, picture, source, toTarget);
  if (!m.valid()) return count;
  const std::uint32_t colour = modulate(argb, paint);
  if ((colour >> 24) == 0) return count;
  double pixels = 0;
  for (int y = m.firstRow(); y < m.endRow(); ++y) {
    int x0 = 0, x1 = 0;
    double u = 0, v = 0;
    m.span(y, x0, x1, u, v);
    if (x1 <= x0) continue;
    fillSpan(rowOf(target, y) + x0, x1 - x0, colour, paint.additive);
    pixels += x1 - x0;
  }
  ((colour >> 24) == 255 && !paint.additive ? count.copied : count.blended) = pixels;
  return count;
}

bool coversOpaquely(const RasterPicture& picture, const Rect& source, const Affine& g,
                    const Paint& paint, const PixelBox& box) {
  if (!picture.opaque || picture.trim.empty() || paint.alpha != 255 || paint.additive) return false;
  if (g.b != 0 || g.c != 0 || !(g.a > 0) || !(g.d > 0)) return false;
  double ulo = 0, uhi = 0, vlo = 0, vhi = 0;
  keptRange(source.x, source.maxX(), picture.trim.x, picture.trim.w, picture.width, ulo, uhi);
  keptRange(source.y, source.maxY(), picture.trim.y, picture.trim.h, picture.height, vlo, vhi);
  // Every pixel centre of the box maps inside the kept region.
  const double x0 = g.a * ulo + g.tx, x1 = g.a * uhi + g.tx;
  const double y0 = g.d * vlo + g.ty, y1 = g.d * vhi + g.ty;
  return x0 <= box.x0 + 0.5 && x1 > box.x1 - 0.5 && y0 <= box.y0 + 0.5 && y1 > box.y1 - 0.5;
}

RasterCount fillBox(const PixelTarget& target, const PixelBox& box, std::uint32_t argb) {
  RasterCount count;
  if (box.empty() || (argb >> 24) == 0) return count;
  for (int y = box.y0; y < box.y1; ++y)
    fillSpan(rowOf(target, y) + box.x0, box.x1 - box.x0, argb, false);
  const double pixels = double(box.x1 - box.x0) * (box.y1 - box.y0);
  ((argb >> 24) == 255 ? count.copied : count.blended) = pixels;
  return count;
}

}  // namespace engine
