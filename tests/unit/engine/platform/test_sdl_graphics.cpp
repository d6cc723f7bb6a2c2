// test_sdl_graphics.cpp: pixels drawn by the SDL backend into an offscreen surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/file_paths.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"

namespace {

using namespace engine;

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kClear = 0x00000000;

class SdlGraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ = SdlGraphics::createOffscreen(64, 48);
    ASSERT_TRUE(g_ && g_->ready());
  }

  // One quad of the whole (or a cut of the) picture with its bottom-left corner at (x, y).
  DrawQuad quad(const std::shared_ptr<SdlTexture>& t, Rect source, Affine transform) {
    DrawQuad q;
    q.texture = t.get();
    q.source = source;
    q.transform = transform;
    return q;
  }

  void drawOne(const DrawQuad& q, Color4B clear = {0, 0, 0, 255}) {
    g_->beginFrame(clear);
    g_->drawQuad(q);
    g_->endFrame();
  }

  void expectPixel(int x, int y, Color4B want, int tolerance = 0) {
    Color4B got = g_->pixelAt(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
  }

  std::unique_ptr<SdlGraphics> g_;
};

TEST_F(SdlGraphicsTest, APictureCutLargerThanItselfRepeatsItsEdgePixels) {
  // One pixel cut to the window fills it (a picture of one colour is drawn as a fill).
  auto pixel = g_->makeTexture(1, 1, {kRed});
  EXPECT_TRUE(pixel->uniform());
  drawOne(quad(pixel, {0, 0, 64, 48}, Affine::identity()));
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 47}, {63, 47}, {31, 23}})
    expectPixel(x, y, {255, 0, 0, 255});
  EXPECT_GT(g_->stats().fills, 0);

  // Two columns cut from (-10, 0) to 30 wide: the left column repeats to the left, the right
  // one to the right.
  auto pair = g_->makeTexture(2, 1, {kRed, kGreen});
  EXPECT_FALSE(pair->uniform());
  drawOne(quad(pair, {-10, 0, 30, 10}, Affine::translation(0, 0)));
  expectPixel(0, 45, {255, 0, 0, 255});
  expectPixel(10, 45, {255, 0, 0, 255});
  expectPixel(11, 45, {0, 255, 0, 255});
  expectPixel(29, 45, {0, 255, 0, 255});
  expectPixel(30, 45, {0, 0, 0, 255});
}

TEST_F(SdlGraphicsTest, ATrimmedPictureKeepsItsSizeAndDrawsItsPixelsInPlace) {
  // 10 x 10, transparent but for a 2 x 2 block (blue above green) whose top-left is (6, 1).
  std::vector<std::uint32_t> pixels(100, kClear);
  for (int x = 6; x <= 7; ++x) {
    pixels[static_cast<std::size_t>(10 + x)] = kBlue;
    pixels[static_cast<std::size_t>(20 + x)] = kGreen;
  }
  auto t = g_->makeTexture(10, 10, pixels);
  EXPECT_EQ(t->size(), (Size{10, 10}));
  EXPECT_EQ(t->trim(), (PixelRect{6, 1, 2, 2}));
  EXPECT_TRUE(t->opaque());
  // Bottom-left corner at view (20, 10): the picture's top row is target row 48 - 20 = 28.
  drawOne(quad(t, {0, 0, 10, 10}, Affine::translation(20, 10)));
  expectPixel(26, 29, {0, 0, 255, 255});
  expectPixel(27, 29, {0, 0, 255, 255});
  expectPixel(26, 30, {0, 255, 0, 255});
  expectPixel(27, 30, {0, 255, 0, 255});
  expectPixel(25, 29, {0, 0, 0, 255});
  expectPixel(28, 30, {0, 0, 0, 255});
  expectPixel(26, 28, {0, 0, 0, 255});
  expectPixel(26, 31, {0, 0, 0, 255});
  EXPECT_EQ(g_->stats().copies, 1);

  auto empty = g_->makeTexture(4, 4, std::vector<std::uint32_t>(16, kClear));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->size(), (Size{4, 4}));
  EXPECT_TRUE(empty->trim().empty());
}

TEST_F(SdlGraphicsTest, ColourAlphaAndAdditiveBlendingModulateTheTexels) {
  auto white = g_->makeTexture(1, 1, {kWhite});
  DrawQuad q = quad(white, {0, 0, 64, 48}, Affine::identity());
  q.color = {255, 0, 0};
  q.alpha = 128;
  drawOne(q);
  expectPixel(10, 10, {128, 0, 0, 255}, 2);
  // The same under a clip that cuts through a stretched picture's texels.
  auto whites = g_->makeTexture(2, 1, {kWhite, 0xFFFEFEFE});
  q.texture = whites.get();
  q.source = {0, 0, 2, 1};
  q.transform = Affine{32, 0, 0, 48, 0, 0};
  g_->beginFrame({0, 0, 0, 255});
  g_->pushClip({5, 5, 20, 20});
  g_->drawQuad(q);
  g_->popClip();
  g_->endFrame();
  expectPixel(10, 30, {128, 0, 0, 255}, 2);
  expectPixel(30, 30, {0, 0, 0, 255});
  EXPECT_EQ(g_->stats().stretches, 1);

  auto red = g_->makeTexture(1, 1, {kRed});
  DrawQuad glow = quad(red, {0, 0, 64, 48}, Affine::identity());
  glow.additive = true;
  g_->beginFrame({0, 200, 0, 255});
  g_->drawQuad(glow);
  g_->endFrame();
  expectPixel(10, 10, {255, 200, 0, 255}, 1);

  // Half-transparent texels over a colour.
  auto half = g_->makeTexture(1, 1, {0x800000FF});
  EXPECT_FALSE(half->opaque());
  drawOne(quad(half, {0, 0, 64, 48}, Affine::identity()), {255, 255, 255, 255});
  expectPixel(10, 10, {127, 127, 255, 255}, 2);
}

TEST_F(SdlGraphicsTest, TurnsMirrorsAndShearsPutEachPixelWhereTheTransformSays) {
  auto pair = g_->makeTexture(2, 1, {kRed, kGreen});  // red left, green right
  // Ten times larger, centred on the view centre (32, 24), turned a quarter clockwise: red on
  // top (target rows 14..23), green below (24..33).
  Affine turned =
      Affine::translation(32, 24) * Affine{0, -10, 10, 0, 0, 0} * Affine::translation(-1, -0.5f);
  drawOne(quad(pair, {0, 0, 2, 1}, turned));
  expectPixel(32, 17, {255, 0, 0, 255});
  expectPixel(32, 30, {0, 255, 0, 255});
  expectPixel(20, 24, {0, 0, 0, 255});
  EXPECT_EQ(g_->stats().turnedCopies, 1);

  DrawQuad flipped = quad(pair, {0, 0, 2, 1}, Affine{10, 0, 0, 10, 10, 10});
  flipped.flipX = true;
  drawOne(flipped);
  expectPixel(14, 33, {0, 255, 0, 255});
  expectPixel(25, 33, {255, 0, 0, 255});

  // A shear maps every pixel as well.
  g_->resetStats();
  auto solid = g_->makeTexture(20, 20, [] {
    std::vector<std::uint32_t> two(400, kBlue);
    two[0] = kRed;  // not of one colour, so it is mapped rather than filled
    return two;
  }());
  drawOne(quad(solid, {0, 0, 20, 20}, Affine{1, 0, 0.5f, 1, 10, 10}));
  EXPECT_EQ(g_->stats().turnedCopies, 1);
  expectPixel(25, 28, {0, 0, 255, 255});  // view (25, 20): inside the sheared square
  expectPixel(12, 20, {0, 0, 0, 255});    // view (12, 28): left of its slanted edge
}

TEST_F(SdlGraphicsTest, ClipsNestAndAnEmptyClipDrawsNothing) {
  auto red = g_->makeTexture(1, 1, {kRed});
  g_->beginFrame({0, 0, 0, 255});
  g_->pushClip({10, 10, 20, 20});
  g_->pushClip({20, 0, 40, 40});  // together: view x 20..30, y 10..30
  g_->drawQuad(quad(red, {0, 0, 64, 48}, Affine::identity()));
  g_->popClip();
  g_->pushClip({50, 50, 10, 10});  // off the first clip: empty
  g_->fillRect({0, 0, 64, 48}, {0, 0, 255, 255});
  g_->popClip();
  g_->popClip();
  g_->fillRect({0, 0, 5, 5}, {0, 255, 0, 255});
  g_->endFrame();
  expectPixel(25, 48 - 20, {255, 0, 0, 255});
  expectPixel(15, 48 - 20, {0, 0, 0, 255});
  expectPixel(25, 48 - 35, {0, 0, 0, 255});
  expectPixel(40, 10, {0, 0, 0, 255});  // the empty clip hid the blue fill
  expectPixel(2, 46, {0, 255, 0, 255});
}

TEST_F(SdlGraphicsTest, NothingUnderAnOpaquePictureOverTheWholeTargetIsDrawnNotEvenTheClear) {
  std::vector<std::uint32_t> noise(64 * 48);
  for (std::size_t i = 0; i < noise.size(); ++i)
    noise[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  auto background = g_->makeTexture(64, 48, noise);
  std::vector<std::uint32_t> holed = noise;
  holed[5 * 64 + 7] = 0x80FFFFFFu;  // one pixel half transparent
  auto seeThrough = g_->makeTexture(64, 48, holed);
  const double target = 64.0 * 48;
  struct Case {
    const char* what;
    std::shared_ptr<SdlTexture> picture;
    Affine transform;
    bool skipped;
  };
  const Case cases[] = {
      {"an opaque background", background, Affine::identity(), true},
      {"stretched a little over it", background, Affine{1.1f, 0, 0, 1.1f, -2, -2}, true},
      {"a pixel short of the left edge", background, Affine::translation(1, 0), false},
      {"with a pixel to see through", seeThrough, Affine::identity(), false},
  };
  for (const Case& c : cases) {
    g_->resetStats();
    drawOne(quad(c.picture, {0, 0, 64, 48}, c.transform), {10, 200, 30, 255});
    // The clear is a call of its own, over the whole target.
    EXPECT_EQ(g_->stats().calls, c.skipped ? 1 : 2) << c.what;
    EXPECT_GE(g_->stats().copiedPixels + g_->stats().blendedPixels, c.skipped ? 0 : target)
        << c.what;
    if (!c.skipped && c.picture == background) expectPixel(0, 10, {10, 200, 30, 255});
  }
  g_->beginFrame({1, 2, 3, 255});  // nothing drawn: the clear still shows
  g_->endFrame();
  expectPixel(30, 30, {1, 2, 3, 255});

  // An opaque overlay over the whole room hides the room; drawn inside a clip, it hides nothing.
  auto red = g_->makeTexture(2, 2, {kRed, kRed, kRed, 0x80FF0000u});
  for (bool clipped : {false, true}) {
    g_->resetStats();
    g_->beginFrame({0, 0, 0, 255});
    g_->drawQuad(quad(red, {0, 0, 2, 2}, Affine{10, 0, 0, 10, 0, 0}));
    g_->fillRect({30, 30, 5, 5}, {0, 0, 255, 128});
    if (clipped) g_->pushClip({0, 0, 64, 48});
    g_->drawQuad(quad(background, {0, 0, 64, 48}, Affine::identity()));
    if (clipped) g_->popClip();
    g_->drawQuad(quad(red, {0, 0, 2, 2}, Affine::translation(40, 20)));  // drawn over it
    g_->endFrame();
    EXPECT_EQ(g_->stats().hidden, clipped ? 0 : 2);
    EXPECT_EQ(g_->stats().calls, clipped ? 5 : 2);
    expectPixel(40, 27, {255, 0, 0, 255});
  }
}

TEST_F(SdlGraphicsTest, AStillRoomUnderWhatMovesIsCopiedFromBeforeAndLooksAsIfDrawnAnew) {
  auto noise = [](std::uint32_t seed, std::uint32_t alpha) {
    std::vector<std::uint32_t> p(64 * 48);
    for (std::size_t i = 0; i < p.size(); ++i)
      p[i] = alpha | ((static_cast<std::uint32_t>(i) * 2654435761u + seed) >> 8);
    return p;
  };
  auto room = g_->makeTexture(64, 48, noise(1, 0xFF000000u));
  auto tiles = g_->makeTexture(64, 48, noise(7, 0x80000000u));
  auto sprite = g_->makeTexture(2, 2, {kRed, kGreen, 0x80FFFFFFu, kBlue});
  struct Frame {
    std::shared_ptr<SdlTexture> layer;
    std::uint8_t layerAlpha;
    bool moving;   // the sprite over them
    bool clipped;  // the sprite inside a clip pushed among the still commands
    int composited;
  };
  // The same room for three frames is kept, and copied from the fourth on; a sprite still for
  // three frames over it is kept with it, and when it moves again the room alone is copied. A
  // change in the room is drawn anew, as is a layer replaced by another picture (perhaps at
  // the same address).
  const Frame frames[] = {
      {tiles, 255, true, false, 0},  {tiles, 255, true, false, 0},  {tiles, 255, true, false, 0},
      {tiles, 255, true, false, 2},  {tiles, 255, false, false, 2}, {tiles, 255, false, false, 2},
      {tiles, 255, false, false, 2}, {tiles, 255, false, false, 3}, {tiles, 255, true, false, 2},
      {tiles, 200, true, false, 0},  {tiles, 200, true, true, 0},   {tiles, 200, true, true, 0},
      {tiles, 200, true, true, 0},   {tiles, 200, true, true, 2},   {nullptr, 200, true, true, 0},
  };
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    const Frame& f = frames[i];
    auto layer = f.layer ? f.layer : g_->makeTexture(64, 48, noise(99, 0x80000000u));
    // Moving, it jumps to and fro: what it left must show the room again on either side.
    const auto moved = Affine::translation(f.moving ? static_cast<float>(7 * i % 40) : 10, 20);
    auto draw = [&](SdlGraphics& g) {
      g.beginFrame({0, 0, 0, 255});
      g.drawQuad(quad(room, {0, 0, 64, 48}, Affine::identity()));
      DrawQuad over = quad(layer, {0, 0, 64, 48}, Affine::identity());
      over.alpha = f.layerAlpha;
      g.drawQuad(over);
      if (f.clipped) g.pushClip({0, 0, 40, 48});
      g.drawQuad(quad(sprite, {0, 0, 2, 2}, moved * Affine{4, 0, 0, 4, 0, 0}));
      if (f.clipped) g.popClip();
      g.endFrame();
    };
    g_->resetStats();
    draw(*g_);
    EXPECT_EQ(g_->stats().composited, f.composited) << "frame " << i;
    auto fresh = SdlGraphics::createOffscreen(64, 48);
    draw(*fresh);
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        const Color4B a = g_->pixelAt(x, y), b = fresh->pixelAt(x, y);
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b)
            << "frame " << i << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(SdlGraphicsTest, TexturesOutliveAReplacedTarget) {
  auto red = g_->makeTexture(1, 1, {kRed});
  auto other = SdlGraphics::createOffscreen(64, 48);
  g_->retarget(other->target());
  drawOne(quad(red, {0, 0, 64, 48}, Affine::identity()));
  expectPixel(5, 5, {255, 0, 0, 255});
  g_->reloadTextures();
  drawOne(quad(red, {0, 0, 64, 48}, Affine::identity()));
  expectPixel(5, 5, {255, 0, 0, 255});
}

TEST_F(SdlGraphicsTest, ScreenshotsAreOfTheViewsSize) {
  auto path = std::filesystem::temp_directory_path() /
              ("vobi-sdl-shot-" + std::to_string(::getpid()) + ".png");
  g_->beginFrame({10, 20, 30, 255});
  g_->endFrame();
  std::string error;
  ASSERT_TRUE(g_->savePng(path.string(), error)) << error;
  auto back = g_->loadTexture(path.string());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), (Size{64, 48}));
  std::filesystem::remove(path);
  EXPECT_FALSE(g_->savePng("/nonexistent-folder/x.png", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(SdlGraphicsTest, TextIsMeasuredAsItIsDrawn) {
  FilePaths::shared().setResourceDir(VOBI_RESOURCES_DIR);
  TextStyle style;
  style.size = 23.6f;  // drawn and measured at 24 points
  TextImage line = g_->renderText("Hola Vobi", style);
  ASSERT_TRUE(line.texture);
  EXPECT_GT(line.size.width, 50);
  EXPECT_GT(line.size.height, 20);
  EXPECT_EQ(line.texture->size(), line.size);
  style.size = 24.4f;
  EXPECT_EQ(g_->renderText("Hola Vobi", style).size, line.size);
  EXPECT_FALSE(g_->renderText("", style).texture);

  // Two lines for an explicit newline; a box keeps its size whatever the text.
  TextImage two = g_->renderText("Hola\nVobi", style);
  EXPECT_GT(two.size.height, line.size.height * 1.5f);
  style.dimensions = {60, 200};
  style.hAlign = HAlign::Center;
  style.vAlign = VAlign::Bottom;
  TextImage boxed = g_->renderText("una frase bastante larga para el recuadro", style);
  EXPECT_EQ(boxed.size, (Size{60, 200}));
  ASSERT_TRUE(boxed.texture);
  // Wrapped at the box's width, the text fills several lines and sits at the bottom.
  auto* t = dynamic_cast<SdlTexture*>(boxed.texture.get());
  ASSERT_NE(t, nullptr);
  EXPECT_LE(t->trim().x + t->trim().w, 60);
  EXPECT_GT(t->trim().h, 3 * line.size.height);
  EXPECT_GE(t->trim().y + t->trim().h, 200 - 10);

  style.fontFile = "/no/such/font.ttf";  // falls back, never fails
  EXPECT_TRUE(g_->renderText("x", style).texture);

  // Measured without rendering: the size the rendering has, for every sort of text.
  for (const TextStyle& s : {TextStyle{}, style}) {
    for (const char* text : {"Hola Vobi", "Hola\nVobi", "", "Ñandú 🐣"}) {
      TextStyle sized = s;
      sized.size = 31.4f;
      EXPECT_EQ(g_->measureText(text, sized), g_->renderText(text, sized).size) << text;
    }
  }
}

}  // namespace

namespace {

// A picture whose every pixel names its own place: red and green the low bits of x and y, blue
// their high bits (never above 31, so the blue clear colour is never mistaken for a texel).
std::vector<std::uint32_t> placePattern(int w, int h) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto blue = static_cast<std::uint32_t>((x >> 8) | ((y >> 8) << 3));
      pixels.push_back(0xFF000000u | (static_cast<std::uint32_t>(x & 0xFF) << 16) |
                       (static_cast<std::uint32_t>(y & 0xFF) << 8) | blue);
    }
  }
  return pixels;
}

// Large pictures stretched, turned, sheared or mirrored across the edges of the target (a
// bathroom towel twice the normal size once made a renderer read far outside the picture).
// Every pixel must show the texel that the transform puts there (within half a pixel's
// rounding), and none outside it.
TEST(SdlGraphicsMapping, PicturesAcrossTheTargetsEdgeShowTheTexelTheTransformPutsAtEachPixel) {
  constexpr int kW = 640, kH = 480, kPicW = 2000, kPicH = 600;
  auto g = SdlGraphics::createOffscreen(kW, kH);
  ASSERT_TRUE(g && g->ready());
  auto picture = g->makeTexture(kPicW, kPicH, placePattern(kPicW, kPicH));
  ASSERT_TRUE(picture);

  auto turn = [](float x, float y, float degrees, float sx, float sy) {
    float r = -degrees * 3.14159265358979f / 180;
    float c = std::cos(r), s = std::sin(r);
    return Affine{c * sx, s * sx, -s * sy, c * sy, x, y};
  };
  struct Case {
    const char* what;
    Affine transform;  // view space, the source's lower-left corner at its origin
    Rect source;
    bool flipX, flipY;
  };
  const Case cases[] = {
      {"twice the size across every edge",
       Affine{2, 0, 0, 2, -900, -300},
       {0, 0, 2000, 600},
       false,
       false},
      {"turned and tripled", turn(300, -200, 30, 3, 3), {0, 0, 2000, 600}, false, false},
      {"sheared",
       turn(320, 240, 0, 2.5f, 1.5f) * turn(-600, -300, 35, 1, 1),
       {0, 0, 2000, 600},
       false,
       false},
      {"forty times, flipped, one corner in view",
       turn(-4000, -1000, 0, 40, 40),
       {0, 0, 2000, 600},
       true,
       false},
      {"a quarter, turned, across the left edge",
       turn(-200, 100, 10, 0.25f, 0.25f),
       {0, 0, 2000, 600},
       false,
       false},
      {"mirrored by scale across the top",
       turn(900, 300, 0, -1.5f, 1.5f),
       {0, 0, 2000, 600},
       false,
       true},
      {"a cut beyond the picture, turned",
       turn(100, -300, -20, 2, 2),
       {-150, -80, 2300, 760},
       false,
       false},
      {"a cut beyond the picture, upright, three times",
       Affine{3, 0, 0, 3, -200, -2000},
       {-150, -80, 2300, 760},
       false,
       false},
      {"upright, five and a half times, its texels cut by every edge",
       Affine{5.5f, 0, 0, 5.5f, -5000.3f, -1100.7f},
       {0, 0, 2000, 600},
       false,
       false},
  };
  for (const Case& c : cases) {
    DrawQuad q;
    q.texture = picture.get();
    q.source = c.source;
    q.transform = c.transform;
    q.flipX = c.flipX;
    q.flipY = c.flipY;
    g->beginFrame({0, 0, 255, 255});
    g->drawQuad(q);
    g->endFrame();

    // Where each target pixel's centre falls in the picture.
    const Affine toPicture =
        pictureToTarget(c.transform, c.source, c.flipX, c.flipY, kH).inverted();
    // The renderer places corners on whole pixels: up to a target pixel off, in texels, plus
    // the texel boundary itself.
    const double slack =
        1 + std::max(std::hypot(toPicture.a, toPicture.b), std::hypot(toPicture.c, toPicture.d));
    SDL_Surface* s = g->target();
    int wrong = 0, drawn = 0;
    std::string first;
    for (int y = 0; y < kH; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < kW; ++x) {
        const Vec2 p = toPicture.apply({x + 0.5f, y + 0.5f});
        const std::uint32_t px = row[x] & 0xFFFFFF;
        const bool background = (px & 0xFF) == 0xFF;
        const double outX = std::max(c.source.x - p.x, p.x - c.source.maxX());
        const double outY = std::max(c.source.y - p.y, p.y - c.source.maxY());
        const double out = std::max(outX, outY);  // > 0: outside the source
        std::string fault;
        if (out > slack) {
          if (!background) fault = "drawn outside the picture";
        } else if (out < -slack) {
          if (background) {
            fault = "not drawn";
          } else {
            ++drawn;
            const int tx = static_cast<int>((px >> 16) & 0xFF) | static_cast<int>(px & 7) << 8;
            const int ty = static_cast<int>((px >> 8) & 0xFF) | static_cast<int>((px >> 3) & 3)
                                                                    << 8;
            const double wantX = std::clamp(static_cast<double>(p.x), 0.0, kPicW - 0.5);
            const double wantY = std::clamp(static_cast<double>(p.y), 0.0, kPicH - 0.5);
            if (std::abs(tx + 0.5 - wantX) > slack || std::abs(ty + 0.5 - wantY) > slack)
              fault = "shows texel " + std::to_string(tx) + "," + std::to_string(ty);
          }
        }
        if (!fault.empty() && wrong++ == 0)
          first = "at " + std::to_string(x) + "," + std::to_string(y) + " (picture " +
                  std::to_string(p.x) + "," + std::to_string(p.y) + "): " + fault;
      }
    }
    EXPECT_EQ(wrong, 0) << c.what << ": first " << first;
    EXPECT_GT(drawn, 0) << c.what;
  }
}

}  // namespace
