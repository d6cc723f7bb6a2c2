// bench_busy_scene.cpp: a frame's update and its offscreen drawing with 300 moving sprites and
// two particle systems, as fractions of a 1/60 s frame.
//
// Each benchmark reports `frame_share`: the time of one frame's work divided by 1/60 s (0.25
// means a quarter of the frame budget; the console prints it with SI prefixes, 250m), and the
// median of nine repetitions. Run by hand, e.g.
//   build/vobi_bench --benchmark_filter=BusyScene
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/actions.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/scene/texture_cache.hpp"

namespace {

using namespace engine;

constexpr int kWidth = 1368, kHeight = 912;
constexpr int kSprites = 300;
constexpr double kFrame = 1.0 / 60;

// Pictures of the sizes a room shows: buttons, props, bubbles, coins.
const char* const kPictures[] = {"btnHome1.png",    "btnShop.png",  "reload.png",
                                 "VobiMonedas.png", "btnPlay1.png", "btnSettings.png",
                                 "toalla.png",      "shampoo.png",  "jabonera.png"};

std::string resourcesBesideTheProgram() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? "resources" : (exe.parent_path() / "resources").string();
}

// 300 sprites over a background, each moving, turning or pulsing for ever, some scaled or
// half transparent, and two endless particle systems.
std::shared_ptr<Scene> busyScene(std::vector<std::shared_ptr<ParticleSystem>>& systems) {
  auto scene = Scene::create();
  auto layer = Layer::create();
  scene->addChild(layer);
  auto bg = Sprite::create("bgBathroom.png");
  bg->setPosition(kWidth / 2.0f, kHeight / 2.0f);
  layer->addChild(bg, -1);
  for (int i = 0; i < kSprites; ++i) {
    auto sprite = Sprite::create(kPictures[i % std::size(kPictures)]);
    const auto column = static_cast<float>(i % 20), row = static_cast<float>(i / 20);
    sprite->setPosition(40 + column * 65, 40 + row * 58);
    sprite->setScale(0.4f + 0.1f * static_cast<float>(i % 5));
    if (i % 4 == 3) sprite->setOpacity(160);
    switch (i % 3) {
      case 0:
        sprite->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(1.5f, {80, 30}), MoveBy::create(1.5f, {-80, -30})})));
        break;
      case 1:
        sprite->runAction(RepeatForever::create(RotateBy::create(3, 360)));
        break;
      default:
        sprite->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(0.8f, 0.9f), ScaleTo::create(0.8f, 0.5f)})));
        break;
    }
    layer->addChild(sprite, i % 7);
  }
  const char* const effects[] = {"particleFinishFood.plist", "particleWater.plist"};
  for (int k = 0; k < 2; ++k) {
    auto particles = ParticleSystem::create(effects[k]);
    particles->setPosition(kWidth * (0.3f + 0.4f * static_cast<float>(k)), kHeight * 0.5f);
    layer->addChild(particles, 10);
    systems.push_back(particles);
  }
  return scene;
}

// Class representing the scene running in the director with an offscreen target, warmed up
// for two seconds so that the particle systems are full.
class BusyScene {
 public:
  BusyScene() : graphics_(SdlGraphics::createOffscreen(kWidth, kHeight)) {
    FilePaths::shared().setResourceDir(resourcesBesideTheProgram());
    Director& d = Director::getInstance();
    d.reset();
    d.setViewSize({kWidth, kHeight});
    d.setGraphics(graphics_.get());
    d.runWithScene(busyScene(particles_));
    for (int i = 0; i < 120; ++i)
      d.mainLoop(kFrame, false);
  }
  ~BusyScene() {
    Director& d = Director::getInstance();
    d.reset();
    d.setGraphics(nullptr);
    TextureCache::getInstance().removeAllTextures();
  }
  BusyScene(const BusyScene&) = delete;
  BusyScene& operator=(const BusyScene&) = delete;
  SdlGraphics& graphics() { return *graphics_; }
  // Particles alive in the two systems.
  std::size_t particles() const {
    std::size_t n = 0;
    for (const auto& p : particles_)
      n += p->getParticleCount();
    return n;
  }

 private:
  std::unique_ptr<SdlGraphics> graphics_;
  std::vector<std::shared_ptr<ParticleSystem>> particles_;
};

// Runs `frame` once an iteration and reports its time as a share of a 1/60 s frame.
template <typename Frame>
void measureFrames(benchmark::State& state, Frame frame) {
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["frame_share"] =
      benchmark::Counter(seconds / kFrame, benchmark::Counter::kAvgIterations);
}

void BM_BusySceneUpdate(benchmark::State& state) {
  BusyScene busy;
  Director& d = Director::getInstance();
  measureFrames(state, [&] { d.mainLoop(kFrame, false); });
  state.counters["particles"] = static_cast<double>(busy.particles());
}

void BM_BusySceneRender(benchmark::State& state) {
  BusyScene busy;
  Director& d = Director::getInstance();
  measureFrames(state, [&] {
    busy.graphics().resetStats();
    d.drawScene();
  });
  // What one frame drew: plain copies, turned copies, stretched copies.
  const SdlGraphics::Stats& drawn = busy.graphics().stats();
  state.counters["copies"] = drawn.copies;
  state.counters["turned"] = drawn.turnedCopies;
  state.counters["stretches"] = drawn.stretches;
}

void BM_BusySceneWholeFrame(benchmark::State& state) {
  BusyScene busy;
  Director& d = Director::getInstance();
  measureFrames(state, [&] { d.mainLoop(kFrame, true); });
}

BENCHMARK(BM_BusySceneUpdate)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BusySceneRender)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BusySceneWholeFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
