// test_game_scene.cpp: what every scene gets from its base: banner, music and the back gesture
// while it is active, and one way out that runs once.
#include "game/core/game_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/host_hooks.hpp"
#include "engine/scene/director.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "unit/game/game_fixture.hpp"
#include "unit/game/game_test_support.hpp"

namespace {

// A scene with the bathroom's banner and a track of its own, that counts its back gestures.
class ProbeScene : public game::GameScene {
 public:
  ProbeScene()
      : GameScene({.banner = &game::bannerBathroom, .music = "probe.mp3", .musicVolume = 0.7f}) {}
  bool init() { return true; }
  using GameScene::leave;
  int backs = 0;

 protected:
  void onBack() override { ++backs; }
};

class GameSceneTest : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game::showAdsGame = 1;
    engine::Ads& ads = engine::Ads::shared();
    ads.init();
    for (const char* placement : {"bannerBathroom", "intersticial1", "intersticial2"})
      ads.cache(placement);
    auto [scene, layer] = game::sceneAndLayer<ProbeScene>();
    probe_ = layer;
    engine::Director::getInstance().runWithScene(scene);
    frames(1);
  }
  static bool bannerShows() {
    std::vector<std::string> shown = engine::Ads::shared().visibleBanners();
    return std::find(shown.begin(), shown.end(), "bannerBathroom") != shown.end();
  }

  std::shared_ptr<ProbeScene> probe_;
};

TEST_F(GameSceneTest, AnActiveSceneShowsItsBannerPlaysItsTrackAndTakesTheBackGesture) {
  EXPECT_EQ(engine::Ads::shared().listener(), static_cast<engine::AdListener*>(probe_.get()));
  EXPECT_TRUE(bannerShows());
  const engine::Audio& audio = engine::Audio::shared();
  EXPECT_EQ(audio.currentMusic(), "probe.mp3");
  EXPECT_TRUE(audio.isMusicLooping());
  EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.7f);

  EXPECT_TRUE(engine::deliverBackGesture());
  EXPECT_EQ(probe_->backs, 1);

  // Once it has left, the gesture is not its own any more.
  probe_->leave([] { return engine::Scene::create(); });
  frames(40);
  EXPECT_FALSE(engine::deliverBackGesture());
  EXPECT_EQ(probe_->backs, 1);
}

struct LeaveCase {
  const char* name;
  std::optional<game::AdMoment> moment;
  game::BannerOnLeave banner;
  const char* fade;
  bool bannerAfter;
};

class LeaveTest : public GameSceneTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, LeavesOnceWithItsBannerAndTheFadeOfItsInterstitial) {
  const LeaveCase& c = GetParam();
  game_test::LogCapture log;
  int made = 0;
  auto next = [&made] {
    ++made;
    return engine::Scene::create();
  };
  EXPECT_EQ(probe_->leave(next, c.moment, c.banner), c.moment.has_value());
  EXPECT_TRUE(probe_->leaving());
  // A second way out (a double tap, the back gesture after the button) goes nowhere.
  EXPECT_FALSE(probe_->leave(next));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(bannerShows(), c.bannerAfter);
  frames(1);
  EXPECT_EQ(log.count(std::string("Cambio de escena: fundido de ") + c.fade + " s"), 1);
}

std::ostream& operator<<(std::ostream& out, const LeaveCase& c) {
  return out << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, LeaveTest,
    testing::Values(LeaveCase{"plain", std::nullopt, game::BannerOnLeave::Hide, "0.5", false},
                    LeaveCase{"through an interstitial", game::AdMoment::HomeShop,
                              game::BannerOnLeave::Hide, "1.5", false},
                    LeaveCase{"to a scene with the same banner", game::AdMoment::HomeShop,
                              game::BannerOnLeave::Keep, "1.5", true}));

}  // namespace
