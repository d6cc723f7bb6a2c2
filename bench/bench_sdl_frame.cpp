// bench_sdl_frame.cpp: the time to draw heavy frames at 1368 x 912 with the software renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/file_paths.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/ui/label.hpp"

namespace {

using namespace engine;

// Times single frames in the software renderer by two routes. The room benchmarks pass a turn and
// a scale to drawFrames, which builds a scene and lets the Director draw it; the bubble benchmarks
// skip the scene and send one hand-made quad to the graphics. Loading and building stay outside
// the timed loops. The Director and the texture cache are shared by all room runs, so drawFrames
// must clear both before its graphics object goes.
constexpr int kWidth = 1368, kHeight = 912;

// Fifteen full-canvas layers of one pet, as the avatar builds it.
const char* const kAvatarLayers[] = {
    "Body0.png",   "Head0.png",        "Arms0_0.png",  "Diaper0.png",       "Dress0.png",
    "Collar0.png", "EyesStyle0_0.png", "Mouth0.png",   "ChupeStyle0_0.png", "HairStyle0_0.png",
    "Chongo0.png", "Crown0.png",       "Lents0_0.png", "Mask0.png",         "Babero0.png"};

std::string resourcesBesideTheProgram() {
  // With the error code the lookup does not throw; if it fails, the folder is taken relative to
  // the working directory.
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? "resources" : (exe.parent_path() / "resources").string();
}

// A room-like frame: an opaque background, a pet of fifteen layers, props, a veil cut from a
// one-pixel picture, labels. `turn` turns the pet and props, `scale` scales everything.
std::shared_ptr<Scene> roomScene(float turn, float scale) {
  auto scene = Scene::create();
  auto layer = Layer::create();
  scene->addChild(layer);
  auto bg = Sprite::create("bgBathroom.png");
  bg->setPosition(kWidth / 2.0f, kHeight / 2.0f);
  bg->setScale(scale == 1 ? 1 : 1 / scale * scale);  // always covers the view
  layer->addChild(bg, -1);
  auto canvas = Sprite::create("Pochinita.png");
  canvas->setPosition(kWidth / 2.0f, kHeight * 0.45f);
  canvas->setScale(scale);
  canvas->setRotation(turn);
  for (const char* name : kAvatarLayers) {
    auto part = Sprite::create(name);
    Size cs = canvas->getContentSize();
    // Each layer is centred on the canvas and is its child, so the one scale and turn set on the
    // canvas carry all fifteen.
    part->setPosition(cs.width / 2, cs.height / 2);
    canvas->addChild(part);
  }
  layer->addChild(canvas, 2);
  const char* props[] = {"btnHome1.png",    "btnShop.png",  "reload.png",
                         "VobiMonedas.png", "btnPlay1.png", "btnSettings.png"};
  int i = 0;
  for (const char* name : props) {
    auto prop = Sprite::create(name);
    // The six props stand in a row at x = 120, 340, 560 and so on up to 1220, inside the 1368 wide
    // view.
    prop->setPosition(120.0f + 220.0f * static_cast<float>(i++), kHeight * 0.85f);
    prop->setScale(scale);
    prop->setRotation(turn);
    layer->addChild(prop, 3);
  }
  auto veil = Sprite::create("pixelTransBlack.png", {0, 0, kWidth, kHeight});
  veil->setPosition(kWidth / 2.0f, kHeight / 2.0f);
  veil->setOpacity(120);
  layer->addChild(veil, 4);
  for (int k = 0; k < 3; ++k) {
    auto label = Label::create("1234 monedas", kBundledFontFile, 56);
    label->setPosition(kWidth * 0.8f, kHeight * (0.2f + 0.1f * static_cast<float>(k)));
    layer->addChild(label, 5);
  }
  return scene;
}

void drawFrames(benchmark::State& state, float turn, float scale) {
  FilePaths::shared().setResourceDir(resourcesBesideTheProgram());
  auto graphics = SdlGraphics::createOffscreen(kWidth, kHeight);
  Director& d = Director::getInstance();
  d.reset();
  d.setViewSize({kWidth, kHeight});
  d.setGraphics(graphics.get());
  // Sprites name their pictures without a folder, so the resource folder has to be set before
  // roomScene runs.
  d.runWithScene(roomScene(turn, scale));
  // One step of zero length, without drawing, keeps first-step work out of the timed loop.
  d.mainLoop(0, false);
  for (auto _ : state) {
    // Clearing the counts before each frame leaves those of the last frame alone, so the counters
    // below do not grow with the number of iterations.
    graphics->resetStats();
    d.drawScene();
  }
  state.counters["copies"] = graphics->stats().copies;
  state.counters["turned"] = graphics->stats().turnedCopies;
  state.counters["stretches"] = graphics->stats().stretches;
  // The graphics object dies when this function returns, but the Director and the cache live on.
  // The scene, the graphics pointer and the cached textures are therefore dropped first, or the
  // next run would meet leftovers of a dead renderer.
  d.reset();
  d.setGraphics(nullptr);
  TextureCache::getInstance().removeAllTextures();
}

void BM_RoomFrame(benchmark::State& state) {
  drawFrames(state, 0, 1);
}
// Only the pet and the props shrink to 0.8; the veil and the labels keep their size.
void BM_RoomFrameScaled(benchmark::State& state) {
  drawFrames(state, 0, 0.8f);
}
void BM_RoomFrameTurned(benchmark::State& state) {
  drawFrames(state, 12, 1);
}

// The giant bubble of the bath as a 2736 x 1824 tablet shows it (the picture made at twice
// the size, drawn one texel a pixel), turned as it spins, and upright.
void drawBubble(benchmark::State& state, float degrees) {
  auto graphics = SdlGraphics::createOffscreen(2736, 1824);
  auto bubble = graphics->loadTexture(resourcesBesideTheProgram() + "/2x/burbbleGigante.png");
  if (!bubble) {
    state.SkipWithError("no bubble picture");
    return;
  }
  const float r = -degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
  const Size size = bubble->size();  // texels, read at density 1
  DrawQuad q;
  q.texture = bubble.get();
  q.source = {0, 0, size.width, size.height};
  // Read from right to left: the picture's centre moves to the origin, is turned there, and then
  // lands on (1368, 1000), the middle of the width. At 0 degrees c is 1 and s is 0, which leaves a
  // plain shift.
  q.transform =
      Affine{c, s, -s, c, 1368, 1000} * Affine::translation(-size.width / 2, -size.height / 2);
  // The time includes clearing the frame and finishing it, not the quad alone.
  for (auto _ : state) {
    graphics->beginFrame({0, 0, 0, 255});
    graphics->drawQuad(q);
    graphics->endFrame();
  }
}
void BM_BubbleTurned(benchmark::State& state) {
  drawBubble(state, 37);
}
void BM_BubbleUpright(benchmark::State& state) {
  drawBubble(state, 0);
}

// Five repetitions are run and only their aggregates, such as the mean and the median, are
// printed.
BENCHMARK(BM_BubbleTurned)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BubbleUpright)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomFrameScaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomFrameTurned)->Unit(benchmark::kMillisecond);

}  // namespace
