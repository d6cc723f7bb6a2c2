// engine_fixture.hpp: a clean director with the headless backend and tiny fixture pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/file_paths.hpp"
#include "engine/platform/headless/headless_graphics.hpp"
#include "engine/scene/animation.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/texture_cache.hpp"

namespace engine_test {

// Writes the first 24 bytes of a PNG: enough for the headless backend to know its size.
inline void writePngHeader(const std::filesystem::path& path, std::uint32_t w, std::uint32_t h) {
  // The eight signature bytes, then the length (13) and type of the IHDR chunk. Bytes 16 to 23
  // start as zero and take width and height below.
  unsigned char bytes[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (int i = 0; i < 4; ++i) {
    // PNG stores numbers with the highest byte first: a width of 300 becomes 0, 0, 1, 44.
    bytes[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
    bytes[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
  }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Gives each test its own resource folder and clears the process-wide director and caches before
// and after it. A derived SetUp must call this one first, since dir_ and graphics_ are set here.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keep test programs running side by side out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("vobi-engine-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    engine::FilePaths::shared().setResourceDir(dir_.string());
    engine::Director& d = engine::Director::getInstance();
    d.reset();
    d.setViewSize({1368, 912});
    graphics_ = std::make_unique<engine::HeadlessGraphics>(engine::Size{1368, 912});
    d.setGraphics(graphics_.get());
    engine::TextureCache::getInstance().removeAllTextures();
    engine::AnimationCache::getInstance().removeAll();
  }

  void TearDown() override {
    engine::Director& d = engine::Director::getInstance();
    d.reset();
    // The director was given a bare pointer, so it must let go before graphics_ is destroyed with
    // the fixture.
    d.setGraphics(nullptr);
    engine::TextureCache::getInstance().removeAllTextures();
    engine::AnimationCache::getInstance().removeAll();
    std::filesystem::remove_all(dir_);
  }

  void picture(const std::string& name, std::uint32_t w, std::uint32_t h) {
    writePngHeader(dir_ / name, w, h);
  }

  // Runs n frames of 1/60 s.
  void frames(int n, bool draw = false) {
    for (int i = 0; i < n; ++i)
      engine::Director::getInstance().mainLoop(1.0 / 60, draw);
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessGraphics> graphics_;
};

}  // namespace engine_test
