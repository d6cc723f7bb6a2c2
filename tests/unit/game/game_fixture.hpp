// game_fixture.hpp: a game test on the headless engine, with the shared state and every service
// the game talks to started clean and left clean.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/data/file_paths.hpp"
#include "engine/data/preferences.hpp"
#include "engine/host/host_hooks.hpp"
#include "engine/scene/director.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"
#include "engine/services/local_clock.hpp"
#include "game/core/save_files.hpp"
#include "game/core/shared_state.hpp"
#include "unit/engine/engine_fixture.hpp"

namespace game_test {

// The local time every game test starts at unless it sets its own.
inline constexpr char kTestNow[] = "2024-05-06 10:00";

// Puts the shared state and the game's services back to their start state: the roster file and
// the preferences in `dataDir` (nothing written yet), ads and audio at rest with empty journals,
// the local clock at kTestNow, no back-gesture handler.
inline void resetGameServices(const std::filesystem::path& dataDir) {
  game::resetSharedState();
  game::resetSaveFiles();
  engine::FilePaths::shared().setWritablePath(dataDir.string());
  game::_pathDicAllVobi = (dataDir / "Data_AllVobi.plist").string();
  engine::Preferences::shared().reset();
  engine::Preferences::shared().open((dataDir / "Preferences.plist").string());
  engine::Ads::shared().reset();
  engine::Audio::shared().reset();
  engine::LocalClock::shared().startAt(*engine::LocalClock::parseLocal(kTestNow));
  engine::setBackGestureHandler({});
}

// Leaves nothing of a test behind for the next one.
inline void releaseGameServices() {
  engine::setBackGestureHandler({});
  engine::LocalClock::shared().reset();
  engine::Audio::shared().reset();
  engine::Ads::shared().reset();
  engine::Preferences::shared().reset();
  game::resetSharedState();
}

// A game test: the engine fixture (headless director, pictures in the test's folder) with the
// game's state and services reset around each test, the data folder being the test's folder,
// and the window size and picture scale the home scene gives the fixture's 1368 x 912 view.
class GameTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetGameServices(dir_);
    game::winSize = engine::Director::getInstance().getWinSize();
    game::factorScale = 1;
  }
  void TearDown() override {
    releaseGameServices();
    EngineTest::TearDown();
  }
};

}  // namespace game_test
