// test_select_vobi.cpp: the roster scene's sounds: the flies' loop and the music.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/data/file_paths.hpp"
#include "engine/data/preferences.hpp"
#include "engine/services/audio.hpp"
#include "engine/services/local_clock.hpp"
#include "game/core/save_files.hpp"
#include "game/core/shared_state.hpp"
#include "game/scenes/select_vobi.hpp"
#include "unit/game/game_fixture.hpp"

namespace {

class RosterSounds : public game_test::GameTest {
 protected:
  // A pet created long ago whose only wishes are the given ones.
  void addPet(int slot, bool bath, bool food) {
    auto pet = engine::Dictionary::create();
    pet->setInt("dayCreation", 1);
    pet->setInt("monthCreation", 5);
    pet->setInt("yearCreation", 2024);
    pet->setInt("isWantsBathroom", bath ? 1 : 0);
    pet->setInt("isWantsFood", food ? 1 : 0);
    game::DicAllVobi->setObject("Vobi" + std::to_string(slot), pet);
  }

  static int fliesLoops() {
    int n = 0;
    for (const std::string& e : engine::Audio::shared().loopingEffects())
      if (e == "soundMosca.mp3") ++n;
    return n;
  }
  static bool fliesLoop() { return fliesLoops() > 0; }
};

// A room that silences every effect when it leaves, as the care rooms do.
class QuietingRoom : public engine::Layer {
 public:
  void onExit() override {
    engine::Audio::shared().stopAllEffects();
    engine::Layer::onExit();
  }
};

TEST_F(RosterSounds, TheFliesLoopOnlyWhileACardShowsFliesAndStopWhenTheSceneLeaves) {
  struct Case {
    bool bath, food, flies;
  };
  // Flies show only when the bath is the pet's one wish: a food cloud hides them.
  const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    game::DicAllVobi = engine::Dictionary::create();
    addPet(0, false, false);
    addPet(1, c.bath, c.food);
    director.runWithScene(game::SelectVobi::scene());
    frames(2);
    EXPECT_EQ(fliesLoop(), c.flies) << "bath " << c.bath << " food " << c.food;
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "soundBgSelect.mp3");
    EXPECT_FLOAT_EQ(engine::Audio::shared().backgroundMusicVolume(), 0.15f);

    director.replaceScene(engine::Scene::create(), 0.5f);
    frames(40);
    EXPECT_FALSE(fliesLoop()) << "after leaving, bath " << c.bath << " food " << c.food;
  }
}

}  // namespace

namespace {

TEST_F(RosterSounds, TheFliesBuzzOnceTheRosterStandsAloneWhicheverSceneItReplaced) {
  for (bool quieting : {true, false}) {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    auto before = engine::Scene::create();
    if (quieting) before->addChild(std::make_shared<QuietingRoom>());
    director.runWithScene(before);
    frames(1);
    game::DicAllVobi = engine::Dictionary::create();
    addPet(0, true, false);
    director.replaceScene(game::SelectVobi::scene(), 0.5f);
    frames(40);
    // One loop, not two: a scene that let the effects play leaves the first one running.
    EXPECT_EQ(fliesLoops(), 1) << (quieting ? "after a room" : "after the hub");
    engine::Audio::shared().stopAllEffects();
  }
}

}  // namespace
