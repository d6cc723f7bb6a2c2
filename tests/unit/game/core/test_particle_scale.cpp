// test_particle_scale.cpp: scaling particle effects to the device.
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/particle_scale.hpp"
#include "game/core/shared_state.hpp"
#include "unit/game/game_fixture.hpp"

namespace {

// Each test writes a small effect file, loads it through the engine, scales it with
// particleScaleTo and reads the getters back. Two factors are at work: the 2 passed as argument
// and the global game::factorScale of 0.5. They differ, so each result tells which of them was
// applied.
class ParticleScaleTest : public game_test::GameTest {
 protected:
  // The mode goes into emitterMode, 0 for gravity and 1 for radius. The file carries the fields of
  // both modes, so a test can also see that those of the other mode stay as written.
  std::shared_ptr<engine::ParticleSystem> effect(int mode) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before create reads it.
    std::ofstream(dir_ / "fx.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        << "<key>emitterMode</key><integer>" << mode << "</integer>"
        << "<key>startSize</key><real>10</real><key>startSizeVariance</key><real>2</real>"
        << "<key>endSize</key><real>4</real><key>endSizeVariance</key><real>1</real>"
        << "<key>positionVarianceX</key><real>30</real><key>positionVarianceY</key><real>5</real>"
        << "<key>gravityX</key><real>3</real><key>gravityY</key><real>-100</real>"
        << "<key>speed</key><real>50</real><key>speedVariance</key><real>7</real>"
        << "<key>startRadius</key><real>20</real><key>startRadiusVariance</key><real>1</real>"
        << "<key>endRadius</key><real>60</real><key>endRadiusVariance</key><real>3</real>"
        << "<key>duration</key><real>-1</real></dict></plist>\n";
    return engine::ParticleSystem::create("fx.plist");
  }
};

TEST_F(ParticleScaleTest, GravityModeScalesSizesSpawnAreaAndSpeedAndGravityByTheScreenScale) {
  game::factorScale = 0.5f;
  auto s = effect(0);
  game::particleScaleTo(*s, 2);
  EXPECT_FLOAT_EQ(s->getStartSize(), 20);
  EXPECT_FLOAT_EQ(s->getStartSizeVar(), 4);
  EXPECT_FLOAT_EQ(s->getEndSize(), 8);
  EXPECT_FLOAT_EQ(s->getEndSizeVar(), 2);
  EXPECT_EQ(s->getPosVar(), (engine::Vec2{60, 10}));
  // Gravity follows factorScale and not the argument: 3 * 0.5 = 1.5 and -100 * 0.5 = -50, while
  // speed goes from 50 to 100.
  EXPECT_EQ(s->getGravity(), (engine::Vec2{1.5f, -50}));
  EXPECT_FLOAT_EQ(s->getSpeed(), 100);
  EXPECT_FLOAT_EQ(s->getSpeedVar(), 14);
  EXPECT_FLOAT_EQ(s->getStartRadius(), 20);  // radius fields untouched
}

TEST_F(ParticleScaleTest, RadiusModeScalesSizesSpawnAreaAndRadiiOnly) {
  game::factorScale = 0.5f;
  auto s = effect(1);
  game::particleScaleTo(*s, 2);
  EXPECT_FLOAT_EQ(s->getStartSize(), 20);
  EXPECT_EQ(s->getPosVar(), (engine::Vec2{60, 10}));
  EXPECT_FLOAT_EQ(s->getStartRadius(), 40);
  EXPECT_FLOAT_EQ(s->getStartRadiusVar(), 2);
  EXPECT_FLOAT_EQ(s->getEndRadius(), 120);
  EXPECT_FLOAT_EQ(s->getEndRadiusVar(), 6);
  // In radius mode gravity and speed keep the file's values, although factorScale is 0.5.
  EXPECT_EQ(s->getGravity(), (engine::Vec2{3, -100}));
  EXPECT_FLOAT_EQ(s->getSpeed(), 50);
}

}  // namespace
