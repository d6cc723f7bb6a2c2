// test_option_icons.cpp: option icons sit over the hexagon their list centres them beside, the
// chrome pictures that swap with each other share a size, and no two options look the same.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "unit/content/png_picture.hpp"

namespace {

using content_test::listedFiles;
using content_test::Picture;
using content_test::pngSize;

TEST(OptionIcons, IconArtLiesOverTheHexagonUpRightOfItsCentre) {
  // A list centres each icon on its button's lower-left corner, so the icon canvas is twice the
  // button and the art must fill its upper-right quarter, where the button is.
  const auto [hexW, hexH] = pngSize("btnHexaLat1.png");
  ASSERT_GT(hexW, 0);
  for (const std::string& f : listedFiles({"option-icons"})) {
    Picture p(f);
    ASSERT_TRUE(p.ok()) << f;
    EXPECT_EQ(p.width(), 2 * hexW) << f;
    EXPECT_EQ(p.height(), 2 * hexH) << f;
    auto box = p.ink();
    ASSERT_FALSE(box.empty()) << f;
    EXPECT_GE(box.x0, hexW) << f;
    EXPECT_LE(box.y1, hexH) << f;
    EXPECT_NEAR(box.cx(), 1.5 * hexW, 3) << f;
    EXPECT_NEAR(box.cy(), 0.5 * hexH, 3) << f;
  }
  for (const char* f : {"btnNoSelect.png", "btnHexaShopArrow.png"}) {
    auto box = Picture(f).ink();
    EXPECT_GE(box.x0, hexW) << f;
    EXPECT_LE(box.y1, hexH) << f;
  }
}

TEST(OptionIcons, GlassOverlaysFitInsideTheirFrames) {
  for (int style = 1; style <= 3; ++style) {
    auto frame = Picture("btnLents" + std::to_string(style) + "_0.png").ink();
    for (int tint = 0; tint < 5; ++tint) {
      auto glass =
          Picture("btnLentsGlass" + std::to_string(style) + "_" + std::to_string(tint) + ".png")
              .ink();
      EXPECT_GE(glass.x0, frame.x0) << style << "_" << tint;
      EXPECT_LE(glass.x1, frame.x1) << style << "_" << tint;
      EXPECT_GE(glass.y0, frame.y0) << style << "_" << tint;
      EXPECT_LE(glass.y1, frame.y1) << style << "_" << tint;
    }
  }
}

TEST(OptionChrome, PicturesThatStandInForEachOtherShareOneSize) {
  const std::vector<std::vector<std::string>> groups = {
      {"btnHexaSup.png", "btnHexaSelect.png", "btnHexaLat1.png", "btnHexaLat2.png",
       "btnHexaLat3.png", "btnHexaShop1.png", "btnHexaShop2.png", "btnHexaShop_.png"},
      {"bgbarraLateral1.png", "bgbarraLateral2.png", "bgbarraLateral3.png", "bgShopLateral2.png"},
      {"bgbarraSuperior.png", "bgbarraSuperior_.png"},  // the same height: one vertical scale
      {"btnArrowDer.png", "btnArrowDer_.png"},
      {"btnArrowDer2.png", "btnArrowDer2_.png"}};
  for (const auto& g : groups) {
    const auto first = pngSize(g.front());
    ASSERT_GT(first.first, 0) << g.front();
    for (const std::string& f : g) {
      if (g.front() == "bgbarraSuperior.png") {
        EXPECT_EQ(pngSize(f).second, first.second) << f;
      } else {
        EXPECT_EQ(pngSize(f), first) << f;
      }
    }
  }
  // A panel is as wide as a hexagon button and the bar as tall.
  EXPECT_EQ(pngSize("bgbarraLateral1.png").first, pngSize("btnHexaLat1.png").first);
  EXPECT_EQ(pngSize("bgbarraSuperior.png").second, pngSize("btnHexaSup.png").second);
}

TEST(OptionChrome, TopBarsAreOpaqueDownToTheirBottomRow) {
  // The create scene's background starts right below the bar: any see-through pixel along the
  // bar's lower edge lets the window's clear colour show between bar and background.
  for (const char* file : {"bgbarraSuperior.png", "bgbarraSuperior_.png"}) {
    Picture p(file);
    ASSERT_TRUE(p.ok()) << file;
    int seeThrough = 0;
    for (int y = p.height() - 30; y < p.height(); ++y) {
      for (int x = 0; x < p.width(); ++x)
        seeThrough += p.alpha(x, y) < 255;
    }
    EXPECT_EQ(seeThrough, 0) << file;
  }
}

TEST(OptionPictures, NoTwoOptionsOrLayersAreTheSamePicture) {
  // A picture repeated under two names means a number was ignored while drawing.
  std::map<std::string, std::string> seen;
  for (const std::string& f :
       listedFiles({"option-icons", "option-chrome", "avatar-full", "avatar-mini"})) {
    if (f.find("Pochinit") != std::string::npos) continue;  // blanks are transparent by design
    // A kind's button shows one of its items, as the kind's list does.
    if (f.rfind("btnOption", 0) == 0 || f.rfind("btnShopOption", 0) == 0) continue;
    std::ifstream in(content_test::resource(f), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << f;
    auto [it, fresh] = seen.emplace(std::move(bytes), f);
    EXPECT_TRUE(fresh) << f << " is the same picture as " << it->second;
  }
}

}  // namespace
