// test_raster.cpp: the software raster against SDL's own software renderer, and its rules for
// which pixels a mapped picture covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/platform/sdl/raster.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"

namespace {

using namespace engine;

// A picture of `w` x `h` texels of every sort of alpha: clear, opaque and in between, in runs
// (as art has them) and alone.
std::vector<std::uint32_t> mixedPicture(int w, int h, std::mt19937& rng) {
  std::vector<std::uint32_t> p(static_cast<std::size_t>(w) * h);
  std::uniform_int_distribution<int> byte(0, 255), kind(0, 9);
  for (auto& texel : p) {
    const int k = kind(rng);
    const std::uint32_t a = k < 3 ? 0 : k < 6 ? 255 : static_cast<std::uint32_t>(byte(rng));
    texel = (a << 24) | (static_cast<std::uint32_t>(byte(rng)) << 16) |
            (static_cast<std::uint32_t>(byte(rng)) << 8) | static_cast<std::uint32_t>(byte(rng));
  }
  return p;
}

// Upright pictures at their own size, blended with and without colour and alpha, added, and
// opaque ones copied, over a busy background: the result is SDL's renderer's within its
// rounding (it truncates where the raster rounds, a level or two per layer), on exactly the
// same pixels.
TEST(Raster, UprightPicturesMatchSdlsRendererWithinRounding) {
  constexpr int kW = 97, kH = 61;
  std::mt19937 rng(7);
  SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_XRGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(reference);
  ASSERT_TRUE(sdl);
  auto ours = SdlGraphics::createOffscreen(kW, kH);
  ASSERT_TRUE(ours);

  struct Layer {
    int w, h, x, y;
    Color3B colour;
    std::uint8_t alpha;
    bool additive, opaque;
  };
  const Layer layers[] = {
      {kW, kH, 0, 0, {255, 255, 255}, 255, false, true},     // an opaque background
      {33, 17, 5, 4, {255, 255, 255}, 255, false, false},    // plain blend, odd width
      {40, 30, 50, 20, {255, 255, 255}, 140, false, false},  // alpha
      {25, 25, 30, 30, {200, 120, 40}, 255, false, false},   // colour
      {31, 12, 60, 2, {90, 255, 180}, 77, false, false},     // both
      {20, 40, 70, 15, {255, 255, 255}, 200, true, false},   // added
      {9, 9, 80, 50, {255, 255, 255}, 255, false, true},     // an opaque picture over it all
  };
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  ours->beginFrame({0, 0, 0, 255});
  for (const Layer& l : layers) {
    std::vector<std::uint32_t> pixels = mixedPicture(l.w, l.h, rng);
    if (l.opaque) {
      for (auto& p : pixels)
        p |= 0xFF000000u;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), l.w, l.h, 32, l.w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
    SDL_SetTextureBlendMode(t, l.additive                   ? SDL_BLENDMODE_ADD
                               : l.opaque && l.alpha == 255 ? SDL_BLENDMODE_NONE
                                                            : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, l.colour.r, l.colour.g, l.colour.b);
    SDL_SetTextureAlphaMod(t, l.alpha);
    SDL_Rect dst{l.x, l.y, l.w, l.h};
    SDL_RenderCopy(sdl, t, nullptr, &dst);
    SDL_RenderFlush(sdl);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);

    auto texture = ours->makeTexture(l.w, l.h, pixels);
    DrawQuad q;
    q.texture = texture.get();
    q.source = {0, 0, static_cast<float>(l.w), static_cast<float>(l.h)};
    q.transform = Affine::translation(static_cast<float>(l.x), static_cast<float>(kH - l.y - l.h));
    q.color = l.colour;
    q.alpha = l.alpha;
    q.additive = l.additive;
    ours->drawQuad(q);
  }
  ours->endFrame();

  int worst = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      Uint32 raw = 0;
      std::memcpy(&raw, static_cast<const Uint8*>(reference->pixels) + y * reference->pitch + x * 4,
                  4);
      Color4B want;
      SDL_GetRGBA(raw, reference->format, &want.r, &want.g, &want.b, &want.a);
      const Color4B got = ours->pixelAt(x, y);
      worst = std::max(
          {worst, std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
    }
  }
  // Up to three layers overlap; each may be two levels apart.
  EXPECT_LE(worst, 6);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(reference);
}

// A pixel is drawn when its centre maps into the source, and shows the texel its centre maps
// into: half a pixel decides, on every side, at any scale and turn.
TEST(Raster, APixelIsDrawnWhenItsCentreFallsInsideTheSource) {
  std::vector<std::uint32_t> texels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  RasterPicture picture{texels.data(), 2, {0, 0, 2, 2}, 2, 2, true};
  std::vector<std::uint32_t> target(20 * 10, 0);
  PixelTarget t{target.data(), 20, 10, 20};
  const PixelBox all{0, 0, 20, 10};
  auto drawn = [&](int x, int y) { return target[static_cast<std::size_t>(y * 20 + x)] != 0; };

  // Each texel 2.5 pixels wide from x = 3.4: pixels 3..7 (centres 3.5..7.5 < 8.4).
  RasterCount n =
      drawPicture(t, all, picture, {0, 0, 2, 2}, Affine{2.5f, 0, 0, 2.5f, 3.4f, 1}, Paint{});
  EXPECT_FALSE(drawn(2, 2));
  EXPECT_TRUE(drawn(3, 2));
  EXPECT_TRUE(drawn(7, 2));
  EXPECT_FALSE(drawn(8, 2));
  EXPECT_EQ(target[2 * 20 + 5], 0xFFFF0000u);  // centre 5.5: texel 0 (3.4 .. 5.9)
  EXPECT_EQ(target[2 * 20 + 6], 0xFF00FF00u);  // centre 6.5: texel 1
  EXPECT_EQ(target[4 * 20 + 4], 0xFF0000FFu);  // row centre 4.5: texel row 1 (3.5 .. 6)
  EXPECT_EQ(n.copied, 5 * 5);
  EXPECT_EQ(n.blended, 0);

  // A clip cuts whole pixels, and a cut beyond the picture repeats its edge texels.
  std::fill(target.begin(), target.end(), 0);
  drawPicture(t, {0, 0, 5, 10}, picture, {-3, 0, 6, 1}, Affine{1, 0, 0, 1, 3, 0}, Paint{});
  EXPECT_EQ(target[0], 0xFFFF0000u);  // the left edge texel, repeated
  EXPECT_EQ(target[3], 0xFFFF0000u);
  EXPECT_EQ(target[4], 0xFF00FF00u);
  EXPECT_FALSE(drawn(5, 0));  // clipped (the right edge texel, repeated, would be there)
  EXPECT_FALSE(drawn(0, 1));  // below the source's one row

  // Turned a quarter: the columns of the picture become rows.
  std::fill(target.begin(), target.end(), 0);
  drawPicture(t, all, picture, {0, 0, 2, 2}, Affine{0, 1, -1, 0, 12, 4}, Paint{});
  EXPECT_EQ(target[4 * 20 + 11], 0xFFFF0000u);  // texel (0, 0) at pixel (11, 4)
  EXPECT_EQ(target[5 * 20 + 11], 0xFF00FF00u);  // texel (1, 0) one row down
  EXPECT_EQ(target[4 * 20 + 10], 0xFF0000FFu);  // texel (0, 1) one column left
}

// x / 255 rounded to the nearest (never a tie: 255 is odd).
std::uint32_t rounded255(std::uint32_t x) {
  return (2 * x + 255) / 510;
}

// What the raster promises for one pixel: the texel under its centre, its colour and alpha
// multiplied by the paint's, then blended over (or added to) `d`, each step rounded to the
// nearest.
std::uint32_t expectedPixel(std::uint32_t texel, std::uint32_t d, const Paint& p) {
  auto channel = [](std::uint32_t v, int shift) { return (v >> shift) & 0xFFu; };
  const std::uint32_t a = rounded255(channel(texel, 24) * p.alpha);
  const std::uint32_t mult[3] = {p.b, p.g, p.r};
  std::uint32_t s = a << 24;
  for (int c = 0; c < 3; ++c)
    s |= rounded255(channel(texel, 8 * c) * mult[c]) << (8 * c);
  if (p.additive) {
    std::uint32_t out = d & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
      out |= std::min<std::uint32_t>(channel(d, shift) + rounded255(channel(s, shift) * a), 255)
             << shift;
    return out;
  }
  if (a == 0) return d;
  if (a == 255) return s;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= rounded255(channel(s, shift) * a + channel(d, shift) * (255 - a)) << shift;
  return out;
}

// Upright pictures stretched, shrunk and flipped, under every sort of paint: each covered pixel is
// exactly the texel its centre maps into, painted and blended with exact rounding, and no other
// pixel changes. The cases reach every way the raster reads a row's texels: in a run, in groups of
// eight near each other, and one by one (shrunk below a half, or a picture too narrow to read in
// groups).
TEST(Raster, UprightStretchedPicturesShowTheTexelUnderEachPixelCentreExactly) {
  struct Case {
    const char* what;
    int w, h;
    double sx, sy;  // target pixels per texel; negative flips
    Paint paint;
    bool opaque;
  };
  const Case cases[] = {
      {"opaque fading, shrunk", 230, 90, 0.87, 0.87, {255, 255, 255, 140, false}, true},
      {"opaque fading, same size", 101, 40, 1, 1, {255, 255, 255, 3, false}, true},
      {"opaque, coloured and see-through", 120, 50, 1.3, 0.9, {200, 90, 255, 201, false}, true},
      {"blended, shrunk", 230, 90, 0.87, 0.87, {255, 255, 255, 255, false}, false},
      {"blended, stretched", 70, 40, 1.71, 2.2, {255, 255, 255, 255, false}, false},
      {"faded and coloured, flipped", 190, 60, -0.93, 1.1, {90, 255, 180, 77, false}, false},
      {"added, shrunk to just above a half", 260, 50, 0.51, 0.6, {255, 255, 255, 200, true}, false},
      {"shrunk below a half", 300, 60, 0.37, 0.45, {255, 255, 255, 180, false}, false},
      {"narrower than sixteen texels", 13, 30, 3.3, 1.2, {255, 255, 255, 255, false}, false},
      {"opaque copy, stretched", 60, 40, 1.45, 1.45, {255, 255, 255, 255, false}, true},
  };
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> offset(0, 7);
  std::uniform_int_distribution<std::uint32_t> any;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> texels = mixedPicture(c.w, c.h, rng);
    if (c.opaque) {
      for (auto& t : texels)
        t |= 0xFF000000u;
    }
    const RasterPicture picture{texels.data(), c.w, {0, 0, c.w, c.h}, c.w, c.h, c.opaque};
    constexpr int kW = 311, kH = 157;
    std::vector<std::uint32_t> before(static_cast<std::size_t>(kW) * kH);
    for (auto& p : before)
      p = any(rng);
    std::vector<std::uint32_t> target = before;
    // From its left (or, flipped, right) edge at a fraction of a pixel; cut by a clip.
    const double tx = (c.sx < 0 ? -c.sx * c.w : 0) + 3 + offset(rng);
    const double ty = (c.sy < 0 ? -c.sy * c.h : 0) + 2 + offset(rng);
    const Affine g{static_cast<float>(c.sx), 0, 0, static_cast<float>(c.sy), static_cast<float>(tx),
                   static_cast<float>(ty)};
    const PixelBox clip{1, 4, kW - 9, kH - 2};
    drawPicture({target.data(), kW, kH, kW}, clip, picture,
                {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}, g, c.paint);

    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * kW + x;
        // The texel under the pixel's centre, in the float transform the raster was given.
        const double u = (x + 0.5 - g.tx) / g.a, v = (y + 0.5 - g.ty) / g.d;
        const bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1 && u >= 0 &&
                            u < c.w && v >= 0 && v < c.h;
        const std::uint32_t want =
            inside ? expectedPixel(texels[static_cast<std::size_t>(std::floor(v)) * c.w +
                                          static_cast<std::size_t>(std::floor(u))],
                                   before[at], c.paint)
                   : before[at];
        if (target[at] != want && ++wrong <= 3)
          ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << target[at]
                        << " instead of " << want;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Turned pictures read their texels eight at a time in a shorter fixed point whose steps drift
// a little from the exact ones: whatever the turn, scale and place, every drawn pixel shows the
// texel under its centre or a neighbour of it, never one from elsewhere in the picture (nor,
// for the sanitizer build to see, from outside it). Each texel's colour says where it is.
TEST(Raster, TurnedPicturesShowTheTexelUnderEachPixelOrANeighbourAtAnyTurn) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> turn(0, 2 * M_PI), scale(0.5, 2), fraction(0, 1);
  constexpr int kW = 260, kH = 260;
  std::vector<std::uint32_t> target(static_cast<std::size_t>(kW) * kH);
  for (int round = 0; round < 1500; ++round) {
    const int w = 40 + round % 61, h = 30 + round % 67;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        texels[static_cast<std::size_t>(y) * w + x] =
            0xFF000000u | static_cast<std::uint32_t>(y) << 12 | static_cast<std::uint32_t>(x);
    const RasterPicture picture{texels.data(), w, {0, 0, w, h}, w, h, true};
    // Turned about its centre, placed at any fraction of a pixel in the middle of the target.
    const double a = turn(rng), s = scale(rng);
    const double tx = 130 + fraction(rng) - s * (std::cos(a) * w - std::sin(a) * h) / 2;
    const double ty = 130 + fraction(rng) - s * (std::sin(a) * w + std::cos(a) * h) / 2;
    const Affine g{static_cast<float>(s * std::cos(a)),
                   static_cast<float>(s * std::sin(a)),
                   static_cast<float>(-s * std::sin(a)),
                   static_cast<float>(s * std::cos(a)),
                   static_cast<float>(tx),
                   static_cast<float>(ty)};
    std::fill(target.begin(), target.end(), 0u);
    drawPicture({target.data(), kW, kH, kW}, {0, 0, kW, kH}, picture,
                {0, 0, static_cast<float>(w), static_cast<float>(h)}, g, Paint{});
    const double det = double(g.a) * g.d - double(g.b) * g.c;
    for (int py = 0; py < kH; ++py) {
      for (int px = 0; px < kW; ++px) {
        const std::uint32_t p = target[static_cast<std::size_t>(py) * kW + px];
        if (p == 0) continue;
        // The texel under the pixel's centre, exactly.
        const double cx = px + 0.5 - g.tx, cy = py + 0.5 - g.ty;
        const double u = (g.d * cx - g.c * cy) / det, v = (-g.b * cx + g.a * cy) / det;
        const int x = static_cast<int>(p & 0xFFF), y = static_cast<int>((p >> 12) & 0xFFF);
        ASSERT_LE(std::abs(x - std::floor(u)), 1) << "round " << round << " at " << px << "," << py;
        ASSERT_LE(std::abs(y - std::floor(v)), 1) << "round " << round << " at " << px << "," << py;
      }
    }
  }
}

}  // namespace
