// room_fixture.hpp: a care room running on the headless engine with the generated pictures, a
// fresh save folder, a fixed clock and a seeded generator, and a finger to play it with.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/data/preferences.hpp"
#include "engine/platform/headless/headless_graphics.hpp"
#include "engine/scene/animation.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"
#include "engine/services/local_clock.hpp"
#include "game/core/save_files.hpp"
#include "game/core/shared_state.hpp"
#include "unit/engine/engine_fixture.hpp"
#include "unit/game/game_fixture.hpp"
#include "unit/game/game_test_support.hpp"

namespace room_test {

using engine::Vec2;

class RoomTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::FilePaths::shared().setResourceDir(VOBI_RESOURCES_DIR);
    engine::LocalClock::shared().startAt(*engine::LocalClock::parseLocal("2024-05-10 09:30:15"));
    srand48(7);
    useView({1368, 912});
  }

  // A view of this size, with the scale the home scene would give it.
  void useView(engine::Size size) {
    engine::Director& d = engine::Director::getInstance();
    d.reset();
    d.setViewSize(size);
    graphics_ = std::make_unique<engine::HeadlessGraphics>(size);
    d.setGraphics(graphics_.get());
    engine::TextureCache::getInstance().removeAllTextures();
    engine::AnimationCache::getInstance().removeAll();
    game::winSize = size;
    game::factorScale = std::min(size.width / 1368, size.height / 912);
  }

  // Runs the scene's first frame and returns its room layer.
  template <typename Room>
  Room* start(std::shared_ptr<engine::Scene> scene) {
    engine::Director::getInstance().runWithScene(scene);
    frames(1);
    if (scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<Room*>(scene->getChildren().front().get());
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i)
      engine::Director::getInstance().mainLoop(1.0 / 60, false);
  }
  void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

  // The finger, in window pixels with the origin at the bottom-left.
  void down(Vec2 p) {
    last_ = p;
    engine::Director::getInstance().touchesBegan({engine::Touch{0, p, p, p}});
  }
  void move(Vec2 p) {
    engine::Director::getInstance().touchesMoved({engine::Touch{0, p, last_, last_}});
    last_ = p;
  }
  void up() {
    engine::Director::getInstance().touchesEnded({engine::Touch{0, last_, last_, last_}});
  }
  void tap(Vec2 p) {
    down(p);
    frames(1);
    up();
    frames(1);
  }
  // A drag in one move per frame over `seconds`, as a finger slides.
  void drag(Vec2 from, Vec2 to, double seconds = 0.4, bool lift = true) {
    down(from);
    const int steps = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 1; i <= steps; ++i) {
      frames(1);
      move(from + (to - from) * (static_cast<float>(i) / steps));
    }
    frames(1);
    if (lift) {
      up();
      frames(1);
    }
  }
  // Slides the held finger to `to` (no touch-begin, no lift).
  void slide(Vec2 to, double seconds = 0.2) {
    const Vec2 from = last_;
    const int steps = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 1; i <= steps; ++i) {
      frames(1);
      move(from + (to - from) * (static_cast<float>(i) / steps));
    }
  }

  bool logged(const std::string& line) const { return log_.contains(line); }
  int countLogged(const std::string& line) const { return log_.count(line); }
  int soundsPlayed(const std::string& name) const {
    int n = 0;
    for (const engine::AudioCall& c : engine::Audio::shared().journal()) {
      if (c.call == "playEffect" && c.name == name) ++n;
    }
    return n;
  }

  // A roster record under slot `slot`, stored and written as the roster file holds it.
  engine::DictionaryRef addPet(int slot) {
    auto record = engine::Dictionary::create();
    record->setInt("body", 3);
    record->setInt("head", 3);
    record->setInt("eyesColor", 4);
    record->setInt("hairStyle", 1);
    record->setInt("hairColor", 2);
    record->setInt("mouth", 6);
    record->setInt("arms", 2);
    record->setString("name", "Lulu");
    game::DicAllVobi->setObject("Vobi" + std::to_string(slot), record);
    return record;
  }

  engine::DictionaryRef rosterOnDisk() const {
    return engine::Dictionary::createWithContentsOfFile(game::_pathDicAllVobi);
  }

  // ROOM_TEST_LOG=1 shows the room's log lines while a test runs.
  game_test::LogCapture log_{std::getenv("ROOM_TEST_LOG") != nullptr};
  Vec2 last_;
};

}  // namespace room_test
