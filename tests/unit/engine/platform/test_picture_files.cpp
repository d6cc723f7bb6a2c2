// test_picture_files.cpp: picture files read in one pass through their picture information, on
// worker threads, against SDL_image reading them whole.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/data/png_header.hpp"
#include "engine/platform/headless/headless_graphics.hpp"
#include "engine/platform/sdl/picture_decoder.hpp"
#include "engine/platform/sdl/picture_loader.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

void putWord(unsigned char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    at[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// The picture information, as the generator writes it in its chunk (with the picture's own
// density, in thousandths, when it has one).
std::vector<unsigned char> infoBody(std::uint32_t fullW, std::uint32_t fullH, PixelRect box,
                                    std::optional<std::uint32_t> density = std::nullopt) {
  std::vector<unsigned char> body(density ? 33 : 29, 0);
  if (density) putWord(body.data() + 29, *density);
  const std::uint32_t words[] = {fullW,
                                 fullH,
                                 static_cast<std::uint32_t>(box.x),
                                 static_cast<std::uint32_t>(box.y),
                                 static_cast<std::uint32_t>(box.w),
                                 static_cast<std::uint32_t>(box.h)};
  for (int i = 0; i < 6; ++i)
    putWord(body.data() + 4 * i, words[i]);
  return body;
}

// Writes RGBA rows with libpng, every row filter allowed (it picks one a row), with the
// picture information `info` (if any) after the header.
void writePng(const fs::path& path, int w, int h, const std::vector<std::uint32_t>& argb,
              const std::vector<unsigned char>& info) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pngInfo = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, pngInfo, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, 0, PNG_ALL_FILTERS);
  png_write_info(png, pngInfo);
  if (!info.empty())
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("trIm"), info.data(), info.size());
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = argb[static_cast<std::size_t>(y) * w + x];
      row[x * 4 + 0] = static_cast<unsigned char>(p >> 16);
      row[x * 4 + 1] = static_cast<unsigned char>(p >> 8);
      row[x * 4 + 2] = static_cast<unsigned char>(p);
      row[x * 4 + 3] = static_cast<unsigned char>(p >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &pngInfo);
  std::fclose(f);
}

class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vobi-pictures-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A w x h picture with a transparent border around `box` and every kind of pixel inside
  // (smooth runs and noise, so that libpng picks every filter somewhere), with its picture
  // information.
  fs::path picture(int w, int h, PixelRect box, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, 0);
    for (int y = box.y; y < box.y + box.h; ++y) {
      for (int x = box.x; x < box.x + box.w; ++x) {
        const bool noisy = (y / 4) % 2 == 0;
        const std::uint32_t a = noisy ? (rng() % 3 == 0 ? 255 : rng() % 256) : 255;
        const std::uint32_t rgb = noisy ? rng() & 0xFFFFFF
                                        : (static_cast<std::uint32_t>(x * 3) << 16) |
                                              (static_cast<std::uint32_t>(y * 5) << 8) | 0x40;
        px[static_cast<std::size_t>(y) * w + x] = (a << 24) | (rgb & 0xFFFFFF);
      }
    }
    // Its corners show, so that the box is exactly `box`.
    px[static_cast<std::size_t>(box.y) * w + box.x] |= 0xFF000000u;
    px[static_cast<std::size_t>(box.y + box.h - 1) * w + box.x + box.w - 1] |= 0xFF000000u;
    const fs::path file = dir_ / ("picture" + std::to_string(seed) + ".png");
    writePng(file, w, h, px,
             infoBody(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), box));
    return file;
  }

  fs::path dir_;
};

TEST_F(PictureFiles, OnePassReadsTheSamePixelsAsAWholeDecodeWhateverTheRowFilters) {
  const PixelRect box{7, 3, 41, 29};
  const fs::path file = picture(60, 40, box, 1);
  auto info = pictureInfoOfFile(file.string());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->full, (Size{60, 40}));
  EXPECT_FALSE(info->cropped);
  auto fast = decodeGeneratedPicture(file.string(), *info);
  auto whole = decodeAnyPicture(file.string());
  ASSERT_TRUE(fast && whole);
  EXPECT_EQ(whole->trim, box);
  EXPECT_EQ(*fast, whole->pixels);
}

TEST_F(PictureFiles, TheGamesOwnPicturesReadInOnePassAsSdlImageReadsThem) {
  // A background, an avatar layer on its canvas, a button; each in the game's own set and in
  // the set at twice the size, which keeps only the box of the pixels that show.
  for (const char* name : {"bgBathroom.png", "HairStyle0_0.png", "btnHome1.png"}) {
    for (const std::string set : {"", "2x/"}) {
      const std::string path = std::string(VOBI_RESOURCES_DIR) + "/" + set + name;
      auto info = pictureInfoOfFile(path);
      ASSERT_TRUE(info) << path;
      const bool whole = info->w == info->full.width && info->h == info->full.height;
      EXPECT_EQ(info->cropped, !set.empty() && !whole) << path;
      auto fast = decodeGeneratedPicture(path, *info);
      auto decoded = decodeAnyPicture(path);
      ASSERT_TRUE(fast && decoded) << path;
      EXPECT_EQ(*fast, decoded->pixels) << path;
      EXPECT_EQ(info->opaque, decoded->opaque) << path;
      if (set.empty()) {
        EXPECT_EQ(decoded->trim, (PixelRect{info->x, info->y, info->w, info->h})) << path;
        EXPECT_EQ(info->full, decoded->full) << path;
      }
    }
  }
}

TEST_F(PictureFiles, PictureInformationThatDoesNotFitItsFileIsIgnored) {
  std::vector<std::uint32_t> px(200, 0xFF102030u);
  const fs::path plain = dir_ / "plain.png";
  writePng(plain, 20, 10, px, {});
  EXPECT_FALSE(pictureInfoOfFile(plain.string()));  // an ordinary PNG
  EXPECT_EQ(pngSizeOfFile(plain.string()), (Size{20, 10}));
  struct Case {
    const char* what;
    std::uint32_t fullW, fullH;
    PixelRect box;
    bool valid;
  };
  const Case cases[] = {
      {"the whole picture", 20, 10, {0, 0, 20, 10}, true},
      {"a cropped file, the box of a larger picture", 50, 40, {7, 9, 20, 10}, true},
      {"a box beyond the picture", 20, 10, {18, 2, 5, 5}, false},
      {"a whole size the file does not have, uncropped", 21, 10, {2, 2, 5, 5}, false},
      {"a cropped file that is not the box", 40, 30, {2, 2, 5, 5}, false},
  };
  for (const Case& c : cases) {
    const fs::path file = dir_ / "marked.png";
    writePng(file, 20, 10, px, infoBody(c.fullW, c.fullH, c.box));
    auto info = pictureInfoOfFile(file.string());
    EXPECT_EQ(info.has_value(), c.valid) << c.what;
    if (info) {
      EXPECT_EQ(pngSizeOfFile(file.string()), (Size{float(c.fullW), float(c.fullH)}));
    }
  }
}

TEST_F(PictureFiles, APictureOfADensityOfItsOwnSaysItInALongerChunk) {
  std::vector<std::uint32_t> px(200, 0xFF102030u);
  struct Case {
    const char* what;
    std::vector<unsigned char> body;
    bool valid;
    std::optional<int> density;
    Size full;
  };
  std::vector<unsigned char> longer = infoBody(20, 10, {0, 0, 20, 10});
  longer.resize(31);
  const Case cases[] = {
      {"the set's density, as before",
       infoBody(20, 10, {0, 0, 20, 10}),
       true,
       std::nullopt,
       {20, 10}},
      {"a density of its own", infoBody(20, 10, {0, 0, 20, 10}, 1740), true, 1740, {20, 10}},
      {"a cropped file of a density of its own",
       infoBody(34, 22, {5, 6, 20, 10}, 1740),
       true,
       1740,
       {34, 22}},
      {"a density of 0", infoBody(20, 10, {0, 0, 20, 10}, 0), false, std::nullopt, {20, 10}},
      {"a chunk of another size", longer, false, std::nullopt, {20, 10}},
  };
  for (const Case& c : cases) {
    const fs::path file = dir_ / "dense.png";
    writePng(file, 20, 10, px, c.body);
    auto info = pictureInfoOfFile(file.string());
    ASSERT_EQ(info.has_value(), c.valid) << c.what;
    EXPECT_EQ(pngSizeOfFile(file.string()), c.full) << c.what;  // else read as a plain PNG
    if (!info) continue;
    EXPECT_EQ(info->densityThousandths, c.density) << c.what;
    EXPECT_EQ(info->densityIn(2), c.density ? 1.74f : 2.0f) << c.what;
  }
}

// The kitchen's shelves are shown inside a panel at 0.87: the set for large screens has them at
// 1.74 texels a picture pixel, which both backends load at the pictures' own size, and which
// the window of that set draws one texel a pixel, neither stretched nor shifted.
TEST_F(PictureFiles, PicturesMadeAtTheScaleTheyAreShownAtLoadAtTheirSizeAndDrawUnstretched) {
  auto sdl = SdlGraphics::createOffscreen(64, 48);
  auto reference = SdlGraphics::createOffscreen(64, 48);
  HeadlessGraphics headless({64, 48});
  const Color4B clear{40, 80, 120, 255};
  for (const char* name : {"areaEstantes.png", "estanteRefri.png", "estanteAlacena.png"}) {
    const std::string own = std::string(VOBI_RESOURCES_DIR) + "/" + name;
    const std::string dense = std::string(VOBI_RESOURCES_DIR) + "/2x/" + name;
    const auto info = pictureInfoOfFile(dense);
    ASSERT_TRUE(info && info->densityThousandths) << dense;
    EXPECT_EQ(*info->densityThousandths, 1740) << dense;
    const Size size = pngSizeOfFile(own).value_or(Size{});
    EXPECT_EQ(size, (Size{1000, 700})) << own;
    auto drawn = sdl->loadTextureWithDensity(dense, 2);
    auto sized = headless.loadTextureWithDensity(dense, 2);
    ASSERT_TRUE(drawn && sized) << dense;
    EXPECT_EQ(drawn->size(), size) << dense;
    EXPECT_EQ(sized->size(), size) << dense;

    // Scaled as the game scales it (the panel's 0.87 over the sprite's 2), with the texel
    // (838, 585) of the whole picture at the target's top-left pixel.
    DrawQuad q;
    q.texture = drawn.get();
    q.source = {0, 0, 1000, 700};
    q.transform = Affine{0.87f, 0, 0, 0.87f, -838, -585} * Affine{2, 0, 0, 2, 0, 0};
    sdl->resetStats();
    sdl->beginFrame(clear);
    sdl->drawQuad(q);
    sdl->endFrame();
    EXPECT_EQ(sdl->stats().copies, 1) << dense;
    EXPECT_EQ(sdl->stats().stretches, 0) << dense;
    // The same texels as a picture of density 1, drawn at its own size, show the same pixels.
    const auto texels = decodeGeneratedPicture(dense, *info);
    ASSERT_TRUE(texels) << dense;
    auto plain = reference->makeTexture(info->w, info->h, *texels);
    ASSERT_TRUE(plain) << dense;
    reference->beginFrame(clear);
    reference->drawQuad(
        {plain.get(),
         {0, 0, float(info->w), float(info->h)},
         Affine::translation(float(info->x - 838), float(48 - info->h + 585 - info->y))});
    reference->endFrame();
    int shown = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        const Color4B got = sdl->pixelAt(x, y), want = reference->pixelAt(x, y);
        ASSERT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
            << dense << " at " << x << "," << y;
        if (got.r != clear.r || got.g != clear.g || got.b != clear.b) ++shown;
      }
    }
    EXPECT_GT(shown, 64 * 48 / 2) << dense;  // the picture, not the clear
  }
}

TEST_F(PictureFiles, AnOpaqueBackgroundWhosePixelsDoNotDecodeLeavesTheClearNotTheLastFrame) {
  // Its information says opaque and whole; its data is cut short.
  std::vector<unsigned char> info = infoBody(64, 48, {0, 0, 64, 48});
  info[24] = 1;
  const fs::path file = dir_ / "cut.png";
  writePng(file, 64, 48, std::vector<std::uint32_t>(64 * 48, 0xFF336699u), info);
  fs::resize_file(file, fs::file_size(file) - 40);
  auto g = SdlGraphics::createOffscreen(64, 48);
  auto background = g->loadTexture(file.string());
  ASSERT_TRUE(background);
  g->beginFrame({0, 0, 0, 255});
  g->fillRect({0, 0, 64, 48}, {255, 0, 0, 255});  // a frame before: all red
  g->endFrame();
  DrawQuad q;
  q.texture = background.get();
  q.source = {0, 0, 64, 48};
  g->beginFrame({10, 20, 30, 255});
  g->drawQuad(q);
  g->endFrame();
  const Color4B shown = g->pixelAt(32, 24);
  EXPECT_TRUE(shown.r == 10 && shown.g == 20 && shown.b == 30)
      << int(shown.r) << "," << int(shown.g) << "," << int(shown.b);
}

TEST_F(PictureFiles, PicturesDecodedBehindTheGameArriveWholeAndMayBeDroppedOnTheWay) {
  const fs::path file = picture(300, 200, {10, 20, 250, 170}, 3);
  const auto whole = decodeAnyPicture(file.string());
  ASSERT_TRUE(whole);
  auto graphics = SdlGraphics::createOffscreen(64, 48);
  std::vector<std::shared_ptr<Texture>> kept;
  for (int i = 0; i < 40; ++i) {
    auto t = graphics->loadTexture(file.string());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->size(), (Size{300, 200}));  // known before the pixels are
    if (i % 3 != 0) kept.push_back(t);       // the others are let go at once
  }
  for (const auto& t : kept)
    EXPECT_EQ(dynamic_cast<SdlTexture&>(*t).pixels(), whole->pixels);
  // A loader going away with pictures queued leaves them to be decoded where they are needed.
  auto pending = std::make_shared<PendingPixels>(file.string(), *pictureInfoOfFile(file.string()));
  {
    PictureLoader loader(1);
    for (int i = 0; i < 5; ++i)
      loader.enqueue(
          std::make_shared<PendingPixels>(file.string(), *pictureInfoOfFile(file.string())));
    loader.enqueue(pending);
  }
  EXPECT_EQ(pending->take(), whole->pixels);
}

}  // namespace
