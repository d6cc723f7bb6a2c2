// test_avatar_sheet.cpp: renders pets from random records with the real software renderer, full
// and small, plus every room's cut, into one contact sheet for people to look at; and checks that
// every layer of every pet on it was found and drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/data/file_paths.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/ui/label.hpp"
#include "game/appearance/avatar_view.hpp"
#include "game/rules/catalogue.hpp"

namespace {

using game::Appearance;
using game::AvatarScene;

// A random look with every attribute in its range, pieces worn about half of the time.
Appearance randomLook(std::mt19937& rng) {
  // Gives 0 to n - 1, so n must be at least 1: with 0 the remainder would divide by zero.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // Draws a number too, so adding, dropping or moving a call changes all the looks that come after
  // it.
  auto sometimes = [&] { return pick(2) == 0; };
  Appearance a;
  // One draw fills both fields, because a head goes with the body of the same number.
  a.body = a.head = pick(game::kBodyCount);
  a.eyesStyle = pick(game::kEyeStyleCount);
  a.eyesColor = pick(game::kEyeColourCount);
  a.mouth = pick(game::kMouthCount);
  a.arms = pick(game::kArmPoseCount);
  // 0 is the pet's own hair, 1 a built-in wig, 2 a bought wig.
  a.useWig = pick(3);
  a.hairStyle = pick(game::kHairStyleCount);
  // -1 stands for no hair.
  a.hairColor = sometimes() ? pick(game::kHairColourCount) : -1;
  if (a.useWig == 1) {
    a.wigStyle = pick(game::kWigStyleCount);
    // The number of colours depends on the style, so the style has to be drawn first.
    a.wigColor = pick(game::wigColourCount(a.wigStyle));
  } else if (a.useWig == 2) {
    a.wigStyle = pick(game::kShopWigCount);
  }
  // 0 shows the mouth and 1 the pacifier; both get values, whichever is hidden.
  a.accesorioBoca = pick(2);
  a.chupeteStyle = pick(game::kPacifierStyleCount);
  a.chupeteColor = pick(game::pacifierColourCount(a.chupeteStyle));
  if (sometimes()) {
    a.diaper = pick(game::kDiaperCount);
    if (a.diaper == game::kColouredDiaper) a.diaperColor = pick(game::kDiaperColourCount);
    if (a.diaper == game::kColouredDiaper && a.diaperColor < 0) a.diaper = 0;
  }
  if (sometimes()) {
    // 0 is a dress, 1 a shirt. The fields are set directly, not through the choose functions, so a
    // dress and a diaper can come up together here.
    a.accesorioClothes = pick(2);
    if (a.accesorioClothes == 0) {
      a.clothes = pick(game::kShopDressCount);
    } else if (sometimes()) {
      a.clothes = game::kFreeShirt;
      a.clothesColor = pick(game::kShirtColourCount);
    } else {
      // Number 0 is the free shirt, so the bought ones run from 1 to kShopShirtCount.
      a.clothes = 1 + pick(game::kShopShirtCount);
    }
  }
  if (sometimes()) {
    // The kind comes first because each kind has its own number of pieces.
    a.accesorioCuello = pick(3);
    a.CuelloAccesorio = pick(game::neckPieceCount(a.accesorioCuello));
  }
  if (sometimes()) {
    a.accesorioCabello = pick(2);
    if (a.accesorioCabello == 0)
      a.chongo = pick(game::kHairOrnamentCount);
    else
      a.crown = pick(game::kCrownCount);
  }
  if (sometimes()) {
    a.accesorioOjos = pick(2);
    if (a.accesorioOjos == 0) {
      a.mask = pick(game::kMaskCount);
    } else {
      // Style 0 is the free pair and the bought ones follow it, hence one more than the shop's
      // count.
      a.lentsStyle = pick(1 + game::kShopGlassesStyleCount);
      a.lentsColor = pick(game::glassesFrameColourCount(a.lentsStyle));
      a.lentsColorGlass = pick(game::kGlassTintCount);
    }
  }
  return a;
}

// Draws into an offscreen renderer that the Director singleton borrows through a raw pointer, so
// the pointer has to be taken back before the fixture frees the renderer.
class AvatarSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FilePaths::shared().setResourceDir(VOBI_RESOURCES_DIR);
    graphics_ = engine::SdlGraphics::createOffscreen(kWidth, kHeight);
    // A failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(graphics_ && graphics_->ready());
    engine::Director& d = engine::Director::getInstance();
    d.reset();
    d.setViewSize({kWidth, kHeight});
    d.setGraphics(graphics_.get());
  }
  void TearDown() override {
    engine::Director& d = engine::Director::getInstance();
    // The scene goes first, then the borrowed pointer, then the cached textures, all while
    // graphics_ is still alive; it is destroyed with the fixture, after TearDown.
    d.reset();
    d.setGraphics(nullptr);
    engine::TextureCache::getInstance().removeAllTextures();
  }
  static constexpr int kWidth = 1800, kHeight = 1400;
  std::unique_ptr<engine::SdlGraphics> graphics_;
};

TEST_F(AvatarSheet, RandomPetsFullAndSmallAndEveryRoomCutAreDrawnFromExistingPictures) {
  auto scene = engine::Scene::create();
  auto layer = engine::Layer::create();
  scene->addChild(layer);
  auto backdrop = engine::Sprite::create("fondoStageSelect.png");
  engine::Size bs = backdrop->getContentSize();
  // The width is a divisor in the next step.
  ASSERT_GT(bs.width, 0);
  backdrop->setScale(kWidth / bs.width, kHeight / bs.height);
  backdrop->setPosition(kWidth / 2.0f, kHeight / 2.0f);
  layer->addChild(backdrop, -1);
  // A fixed seed gives the same numbers on each run, so two sheets can be compared as long as the
  // picks and their counts stay the same.
  std::mt19937 rng(20261222);
  std::vector<game::AvatarView> views;

  auto place = [&](const Appearance& look, AvatarScene kind, float x, float y, float width,
                   const std::string& caption) {
    views.emplace_back(look, kind);
    // Valid for this call only: the next emplace_back may move the views.
    const auto& canvas = views.back().canvas();
    float w = canvas->getContentSize().width;
    // Leaves just this lambda, so the remaining pets are still placed.
    ASSERT_GT(w, 0) << caption;
    canvas->setScale(width / w);
    canvas->setPosition(x, y);
    layer->addChild(canvas);
    auto label = engine::Label::create(caption, "RifficFree-Bold.ttf", 18);
    label->setColor({60, 40, 60});
    // Under the pet: a 600 x 780 canvas drawn 200 wide is 260 high, so the caption sits 130 + 12
    // below its centre.
    label->setPosition(x, y - canvas->getContentSize().height * width / w / 2 - 12);
    layer->addChild(label);
    // A scene builds only some of the layers; the others come back null and are skipped.
    for (game::AvatarLayer l : game::allAvatarLayers()) {
      if (engine::Sprite* sprite = views.back().layer(l)) {
        EXPECT_TRUE(sprite->getTexture() != nullptr)
            << caption << ": missing " << sprite->getPictureName();
      }
    }
  };

  // Two rows of full pets, one row of small ones, one row of room cuts of one pet.
  for (int i = 0; i < 16; ++i) {
    float x = 112 + static_cast<float>(i % 8) * 225;
    // The integer division picks the row: pets 0 to 7 at y 1220, 8 to 15 at 890.
    float y = kHeight - 180 - static_cast<float>(i / 8) * 330;
    place(randomLook(rng), AvatarScene::Create, x, y, 200, "create " + std::to_string(i));
  }
  for (int i = 0; i < 16; ++i) {
    float x = 60 + static_cast<float>(i) * 112;
    place(randomLook(rng), AvatarScene::RosterCard, x, 560, 100, "mini " + std::to_string(i));
  }
  // One look for all the rooms, so that their cuts can be compared side by side.
  Appearance pet = randomLook(rng);
  const std::pair<AvatarScene, const char*> rooms[] = {
      {AvatarScene::Create, "create"},      {AvatarScene::ShopMannequin, "shop"},
      {AvatarScene::Bathroom, "bathroom"},  {AvatarScene::Kitchen, "kitchen"},
      {AvatarScene::SickRoom, "sick room"}, {AvatarScene::MemoryGame, "memory"}};
  for (std::size_t i = 0; i < std::size(rooms); ++i) {
    place(pet, rooms[i].first, 150 + static_cast<float>(i) * 300, 200, 240, rooms[i].second);
  }

  engine::Director::getInstance().runWithScene(scene);
  // One drawn frame puts the scene into the renderer; it has to come before savePng.
  engine::Director::getInstance().mainLoop(1.0 / 60, true);
  // Expects a resource directory without a trailing slash, since parent_path would then strip only
  // the slash.
  std::filesystem::path out =
      std::filesystem::path(VOBI_RESOURCES_DIR).parent_path() / "screenshots" / "avatars";
  std::filesystem::create_directories(out);
  std::string error;
  ASSERT_TRUE(graphics_->savePng((out / "avatar-sheet.png").string(), error)) << error;
}

}  // namespace
