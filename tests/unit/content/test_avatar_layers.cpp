// test_avatar_layers.cpp: the avatar layer pictures line up on one canvas, keep the face and body
// points the rooms aim at, and the small set is the same art at a third.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "unit/content/png_picture.hpp"

namespace {

using content_test::listedFiles;
using content_test::Picture;
using content_test::pngSize;

constexpr int kWidth = 600, kHeight = 780;

// Room points are given from the canvas centre with y up, as the rooms place their overlays.
struct Point {
  double x, y;
};
int px(Point p) {
  return static_cast<int>(std::lround(kWidth / 2.0 + p.x));
}
int py(Point p) {
  return static_cast<int>(std::lround(kHeight / 2.0 - p.y));
}

bool isLayer(const std::string& file) {
  return file.find("Pochinit") == std::string::npos;  // the blanks are checked on their own
}

TEST(AvatarLayers, EveryLayerPictureHasItsSetsCanvasSize) {
  for (const auto& [group, w, h] :
       {std::tuple{"avatar-full", 600, 780}, {"avatar-mini", 200, 260}}) {
    for (const std::string& f : listedFiles({group})) {
      auto [fw, fh] = pngSize(f);
      EXPECT_EQ(fw, w) << f;
      EXPECT_EQ(fh, h) << f;
    }
  }
  for (const char* f : {"Diaper1.png", "Shirt0.png"})
    EXPECT_EQ(pngSize(f), (std::pair{600, 780})) << f;
  for (const char* f : {"miniDiaper1.png", "miniShirt0.png"}) {
    EXPECT_EQ(pngSize(f), (std::pair{200, 260})) << f;
  }
}

TEST(AvatarLayers, BlanksAreFullyTransparentAndRoomBlanksGiveThePetWidth) {
  const struct {
    const char* file;
    int width;
  } blanks[] = {{"Pochinita.png", 600},
                {"miniPochinita.png", 200},
                {"PochinitoBathroom.png", 390},
                {"PochinitoFood.png", 420}};
  for (const auto& b : blanks) {
    Picture p(b.file);
    ASSERT_TRUE(p.ok()) << b.file;
    EXPECT_EQ(p.width(), b.width) << b.file;
    EXPECT_TRUE(p.fullyTransparent()) << b.file;
  }
}

TEST(AvatarLayers, NoFullSizeLayerIsCutByTheCanvasEdge) {
  // Art touching the border was drawn partly outside the canvas.
  for (const std::string& f : listedFiles({"avatar-full"})) {
    if (!isLayer(f)) continue;
    Picture p(f);
    ASSERT_TRUE(p.ok()) << f;
    int touching = 0;
    for (int x = 0; x < p.width(); ++x)
      touching += p.alpha(x, 0) > 0 || p.alpha(x, p.height() - 1) > 0;
    for (int y = 0; y < p.height(); ++y)
      touching += p.alpha(0, y) > 0 || p.alpha(p.width() - 1, y) > 0;
    EXPECT_EQ(touching, 0) << f;
    EXPECT_FALSE(p.fullyTransparent()) << f;
  }
}

TEST(AvatarLayers, RoomEyesSitExactlyOnTheSickRoomEyePointsOfEachColour) {
  // The sick room treats the eyes at fixed points (canvas pixels); colours 9 and 10 sit elsewhere.
  auto points = [](int colour) -> std::pair<Point, Point> {
    if (colour == 9) return {{-100, -43}, {88, -39}};
    if (colour == 10) return {{-94, -36}, {85, -39}};
    return {{-106, -33}, {90, -38}};
  };
  for (int colour = 0; colour <= 10; ++colour) {
    const auto [left, right] = points(colour);
    // The rooms force style 2: its eyes are symmetric, so their centres are the ink centres.
    Picture p("EyesStyle2_" + std::to_string(colour) + ".png");
    ASSERT_TRUE(p.ok());
    auto [lx, ly] = p.centroid(0, kWidth / 2 - 8);
    auto [rx, ry] = p.centroid(kWidth / 2 - 8, kWidth);
    EXPECT_NEAR(lx, px(left), 2) << colour;
    EXPECT_NEAR(ly, py(left), 2) << colour;
    EXPECT_NEAR(rx, px(right), 2) << colour;
    EXPECT_NEAR(ry, py(right), 2) << colour;
    for (int style : {0, 1}) {
      Picture other("EyesStyle" + std::to_string(style) + "_" + std::to_string(colour) + ".png");
      EXPECT_GT(other.alpha(px(left), py(left)), 0) << style << "_" << colour;
      EXPECT_GT(other.alpha(px(right), py(right)), 0) << style << "_" << colour;
    }
  }
}

// Eye pieces (glasses and masks) are drawn over the arms, as they lie above the arm layer: no arm
// pose of any body may pass under one, or a raised hand would show through it. Each kind of eye
// piece is checked with the pictures that reach furthest out (every frame shape, every mask).
TEST(AvatarLayers, NoArmPoseLiesUnderAnEyePiece) {
  const struct {
    const char* kind;
    std::vector<std::string> files;
  } kinds[] = {
      {"glasses", {"Lents0_0.png", "Lents1_0.png", "Lents2_0.png", "Lents3_0.png"}},
      {"mask", {"Mask0.png", "Mask1.png", "Mask2.png"}},
  };
  // Each piece is read once and laid over every arm pose; only its ink box needs looking at.
  std::deque<Picture> pieces;
  std::vector<std::string> names;
  std::vector<content_test::InkBox> boxes;
  for (const auto& [kind, files] : kinds) {
    for (const std::string& file : files) {
      ASSERT_TRUE(pieces.emplace_back(file).ok()) << file;
      names.push_back(kind + std::string(" ") + file);
      boxes.push_back(pieces.back().ink(128));
    }
  }
  for (int body : {0, 3, 13}) {
    for (int pose = 0; pose < 18; ++pose) {
      const Picture arms("Arms" + std::to_string(body) + "_" + std::to_string(pose) + ".png");
      ASSERT_TRUE(arms.ok());
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        int under = 0;
        for (int y = boxes[i].y0; y <= boxes[i].y1; ++y) {
          for (int x = boxes[i].x0; x <= boxes[i].x1; ++x)
            under += arms.alpha(x, y) > 127 && pieces[i].alpha(x, y) > 127 ? 1 : 0;
        }
        EXPECT_EQ(under, 0) << "body " << body << " pose " << pose << " under the " << names[i];
      }
    }
  }
}

TEST(AvatarLayers, MouthsAndPacifiersCoverTheMouthPoint) {
  const Point mouth{-8, -112};
  std::vector<std::string> files;
  for (int m = 0; m < 14; ++m)
    files.push_back("Mouth" + std::to_string(m) + ".png");
  for (const auto& [style, colours] : {std::pair{0, 12}, {1, 9}, {2, 9}}) {
    for (int c = 0; c < colours; ++c) {
      files.push_back("ChupeStyle" + std::to_string(style) + "_" + std::to_string(c) + ".png");
    }
  }
  for (const std::string& f : files) {
    Picture p(f);
    auto box = p.ink();
    ASSERT_FALSE(box.empty()) << f;
    EXPECT_LE(box.x0, px(mouth)) << f;
    EXPECT_GE(box.x1, px(mouth)) << f;
    EXPECT_LE(box.y0, py(mouth)) << f;
    EXPECT_GE(box.y1, py(mouth)) << f;
    EXPECT_NEAR(box.cx(), px(mouth), 12) << f;
  }
}

TEST(AvatarLayers, EveryBodyCarriesTheSickRoomMarksAndInjectionPoint) {
  // Illness marks are laid on the pet at these points; the chickenpox spots burst at the table's
  // offsets from the mark's centre (-8, -64) design points, 1.5 canvas pixels each.
  std::vector<Point> marks = {{-106, 121}, {-9, 148}, {-133, -320},
                              {-106, -33}, {90, -38}, {-8, -112}};
  const int spots[][2] = {{64, 132},   {86, -68},   {-93, -26},  {38, -118}, {93, 138},  {-38, -92},
                          {-62, -188}, {-23, 134},  {93, -127},  {-118, 43}, {-18, -58}, {58, -43},
                          {-62, -112}, {-67, -152}, {57, -94},   {66, -184}, {68, -155}, {-132, 93},
                          {126, 26},   {-91, -68},  {-101, -88}, {130, 123}, {28, -83},  {12, -120},
                          {40, 181},   {5, 84},     {-48, 182}};
  for (const auto& s : spots)
    marks.push_back({1.5 * (-8 + s[0]), 1.5 * (-64 + s[1])});
  for (int b = 0; b < 15; ++b) {
    // In the sick room the pet lies with its arms out, and some spots fall on the arms.
    Picture body("Body" + std::to_string(b) + ".png"), head("Head" + std::to_string(b) + ".png"),
        sick("Arms_Sick" + std::to_string(b) + ".png");
    for (const Point& m : marks) {
      EXPECT_TRUE(body.alpha(px(m), py(m)) == 255 || head.alpha(px(m), py(m)) == 255 ||
                  sick.alpha(px(m), py(m)) == 255)
          << "body " << b << " at (" << m.x << ", " << m.y << ")";
    }
    EXPECT_EQ(sick.alpha(px({180, -225}), py({180, -225})), 255) << "sick arms " << b;
  }
}

TEST(AvatarLayers, EveryArmPoseGrowsFromBothShoulders) {
  const Point shoulders[] = {{-128, -196}, {112, -196}};
  for (int b = 0; b < 15; ++b) {
    for (int pose = 0; pose < 18; ++pose) {
      Picture arms("Arms" + std::to_string(b) + "_" + std::to_string(pose) + ".png");
      for (const Point& s : shoulders) {
        EXPECT_EQ(arms.alpha(px(s), py(s)), 255) << "Arms" << b << "_" << pose << " at " << s.x;
      }
    }
  }
}

TEST(AvatarLayers, SmallSetIsTheFullArtAtAThird) {
  for (const char* f : {"Body3.png", "Head1.png", "Arms5_12.png", "EyesStyle2_9.png",
                        "HairStyle7_4.png", "Wig1_10.png", "WigShop_3.png", "Crown12.png",
                        "Chongo14.png", "Lents3_2.png", "LentsGlass2_1.png", "Dress3.png",
                        "Diaper1_5.png", "Collar4.png", "Mask1.png", "ChupeStyle2_3.png"}) {
    auto full = Picture(f).ink(128), mini = Picture(std::string("mini") + f).ink(128);
    ASSERT_FALSE(full.empty()) << f;
    EXPECT_NEAR(mini.x0 * 3, full.x0, 5) << f;
    EXPECT_NEAR(mini.x1 * 3, full.x1, 5) << f;
    EXPECT_NEAR(mini.y0 * 3, full.y0, 5) << f;
    EXPECT_NEAR(mini.y1 * 3, full.y1, 5) << f;
  }
}

TEST(AvatarLayers, HeadPiecesSitAboveTheHeadAndClothesBelowTheChin) {
  // Where a layer kind belongs, in canvas pixels from the top: crowns over the head top, neck
  // pieces and clothes under the chin, glasses and masks across the eyes.
  const int headTop = py({0, 250}), chin = py({0, -176}), eyes = py({0, -36});
  auto kind = [](const char* prefix, int count) {
    std::vector<std::string> v;
    for (int i = 0; i < count; ++i)
      v.push_back(prefix + std::to_string(i) + ".png");
    return v;
  };
  for (const std::string& f : kind("Crown", 15))
    EXPECT_LT(Picture(f).ink().y0, headTop) << f;
  for (const auto& group :
       {kind("Dress", 10), kind("Babero", 5), kind("Collar", 11), kind("Corbatin", 8)}) {
    for (const std::string& f : group)
      EXPECT_GT(Picture(f).ink(128).y1, chin + 20) << f;
  }
  for (const auto& group :
       {kind("Mask", 3), std::vector<std::string>{"Lents0_0.png", "Lents3_4.png"}}) {
    for (const std::string& f : group) {
      auto box = Picture(f).ink();
      EXPECT_LT(box.y0, eyes) << f;
      EXPECT_GT(box.y1, eyes) << f;
    }
  }
}

}  // namespace
