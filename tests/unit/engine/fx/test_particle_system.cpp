// test_particle_system.cpp: definitions read from files, finishing, position types, drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "engine/fx/particle_system.hpp"
#include "unit/engine/ui/ui_fixture.hpp"

namespace {

using namespace engine;
using engine_test::UiTest;

using Keys = std::map<std::string, std::string>;

// A quiet definition: one particle per 0.1 s straight up at 100 px/s, no randomness, 1 s life.
Keys steadyStream() {
  // At 10 particles a second living 1 s, about 10 are alive at once, so the pool of 50 does not
  // limit the stream. An endSize of -1 keeps the start size, which the width check in the drawing
  // test relies on.
  return {{"texture", "fxDot.png"},  {"maxParticles", "50"},  {"duration", "-1"},
          {"emissionRate", "10"},    {"lifespan", "1"},       {"angle", "90"},
          {"speed", "100"},          {"startSize", "20"},     {"endSize", "-1"},
          {"startColor", "1,1,1,1"}, {"endColor", "1,1,1,1"}, {"positionType", "free"},
          {"emitterMode", "0"},      {"additive", "0"}};
}

// Adds the particle picture and a writer for definition files to the UI fixture. Both go into
// dir_, the resource folder, so ParticleSystem::create finds them by bare name.
class ParticleSystemTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    picture("fxDot.png", 32, 32);
  }

  // Writes a definition file into the resources; values go in as <real> when they are numbers.
  void definition(const std::string& name, const Keys& keys) {
    std::ofstream out(dir_ / name);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [k, v] : keys) {
      char* end = nullptr;
      std::strtod(v.c_str(), &end);
      // A value is numeric when strtod consumes all of it. The empty check is needed because an
      // empty text also ends at its terminator. Lists such as "1,1,1,1" stay strings, while "nan"
      // passes as a number and is written as a real.
      bool numeric = !v.empty() && *end == '\0' && v.find(',') == std::string::npos;
      const char* tag = numeric ? "real" : "string";
      out << "<key>" << k << "</key><" << tag << ">" << v << "</" << tag << ">\n";
    }
    out << "</dict>\n</plist>\n";
  }

  // Centres of the particles drawn in the last frame.
  std::vector<Vec2> drawnCentres() const {
    std::vector<Vec2> centres;
    // Maps the middle of each source rectangle through the quad's transform, which gives its
    // centre in screen coordinates whatever the scale or mirroring.
    for (const DrawQuad& q : graphics_->recorder().quads)
      centres.push_back(q.transform.apply({q.source.width / 2, q.source.height / 2}));
    return centres;
  }
};

TEST_F(ParticleSystemTest, EveryValueOfTheDefinitionIsRead) {
  // Neighbouring keys get different values, so a getter that reads the wrong one shows up. Gravity
  // and radius settings are both given: they must be read whichever emitter mode is chosen.
  Keys keys = {{"texture", "fxDot.png"},
               {"maxParticles", "40"},
               {"duration", "1.5"},
               {"emissionRate", "25"},
               {"lifespan", "0.8"},
               {"lifespanVariance", "0.2"},
               {"angle", "270"},
               {"angleVariance", "5"},
               {"startSize", "18"},
               {"startSizeVariance", "6"},
               {"endSize", "14"},
               {"endSizeVariance", "4"},
               {"startSpin", "10"},
               {"startSpinVariance", "11"},
               {"endSpin", "12"},
               {"endSpinVariance", "13"},
               {"startColor", "0.72,0.9,1,0.9"},
               {"startColorVariance", "0.1,0,0,0"},
               {"endColor", "0.5, 0.25, 1, 0"},
               {"endColorVariance", "0,0,0,0.5"},
               {"positionVarianceX", "110"},
               {"positionVarianceY", "5"},
               {"positionType", "grouped"},
               {"emitterMode", "1"},
               {"gravityX", "-3"},
               {"gravityY", "-600"},
               {"speed", "380"},
               {"speedVariance", "60"},
               {"radialAccel", "7"},
               {"radialAccelVariance", "8"},
               {"tangentialAccel", "9"},
               {"tangentialAccelVariance", "10"},
               {"startRadius", "30"},
               {"startRadiusVariance", "3"},
               {"endRadius", "90"},
               {"endRadiusVariance", "9"},
               {"rotatePerSecond", "180"},
               {"rotatePerSecondVariance", "18"},
               {"additive", "1"}};
  definition("particleWater.plist", keys);
  auto s = ParticleSystem::create("particleWater.plist");
  EXPECT_EQ(s->getTextureName(), "fxDot.png");
  EXPECT_EQ(s->getTotalParticles(), 40);
  EXPECT_FLOAT_EQ(s->getDuration(), 1.5f);
  EXPECT_FLOAT_EQ(s->getEmissionRate(), 25);
  EXPECT_FLOAT_EQ(s->getLife(), 0.8f);
  EXPECT_FLOAT_EQ(s->getLifeVar(), 0.2f);
  EXPECT_FLOAT_EQ(s->getAngle(), 270);
  EXPECT_FLOAT_EQ(s->getAngleVar(), 5);
  EXPECT_FLOAT_EQ(s->getStartSize(), 18);
  EXPECT_FLOAT_EQ(s->getStartSizeVar(), 6);
  EXPECT_FLOAT_EQ(s->getEndSize(), 14);
  EXPECT_FLOAT_EQ(s->getEndSizeVar(), 4);
  EXPECT_FLOAT_EQ(s->getStartSpin(), 10);
  EXPECT_FLOAT_EQ(s->getStartSpinVar(), 11);
  EXPECT_FLOAT_EQ(s->getEndSpin(), 12);
  EXPECT_FLOAT_EQ(s->getEndSpinVar(), 13);
  EXPECT_EQ(s->getStartColor(), (Color4F{0.72f, 0.9f, 1, 0.9f}));
  EXPECT_EQ(s->getStartColorVar(), (Color4F{0.1f, 0, 0, 0}));
  // The blanks after the commas in endColor must not disturb the parsing.
  EXPECT_EQ(s->getEndColor(), (Color4F{0.5f, 0.25f, 1, 0}));
  EXPECT_EQ(s->getEndColorVar(), (Color4F{0, 0, 0, 0.5f}));
  EXPECT_EQ(s->getPosVar(), (Vec2{110, 5}));
  EXPECT_EQ(s->getPositionType(), ParticlePositionType::Grouped);
  EXPECT_EQ(s->getEmitterMode(), ParticleSystem::kModeRadius);
  EXPECT_EQ(s->getGravity(), (Vec2{-3, -600}));
  EXPECT_FLOAT_EQ(s->getSpeed(), 380);
  EXPECT_FLOAT_EQ(s->getSpeedVar(), 60);
  EXPECT_FLOAT_EQ(s->getRadialAccel(), 7);
  EXPECT_FLOAT_EQ(s->getRadialAccelVar(), 8);
  EXPECT_FLOAT_EQ(s->getTangentialAccel(), 9);
  EXPECT_FLOAT_EQ(s->getTangentialAccelVar(), 10);
  EXPECT_FLOAT_EQ(s->getStartRadius(), 30);
  EXPECT_FLOAT_EQ(s->getStartRadiusVar(), 3);
  EXPECT_FLOAT_EQ(s->getEndRadius(), 90);
  EXPECT_FLOAT_EQ(s->getEndRadiusVar(), 9);
  EXPECT_FLOAT_EQ(s->getRotatePerSecond(), 180);
  EXPECT_FLOAT_EQ(s->getRotatePerSecondVar(), 18);
  EXPECT_TRUE(s->isAdditive());

  // Integers and strings read as numbers too; a missing rate is the pool over the life.
  std::ofstream(dir_ / "particleOther.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>maxParticles</key><integer>40</integer>"
         "<key>lifespan</key><string> 0.8 </string>"
         "</dict></plist>\n";
  auto other = ParticleSystem::create("particleOther.plist");
  EXPECT_EQ(other->getTotalParticles(), 40);
  EXPECT_FLOAT_EQ(other->getLife(), 0.8f);
  // No rate is given, so it is derived: 40 particles over a life of 0.8 s make 50 a second.
  EXPECT_FLOAT_EQ(other->getEmissionRate(), 50);
  EXPECT_EQ(other->getPositionType(), ParticlePositionType::Free);
}

TEST_F(ParticleSystemTest, DamagedValuesAreMadeSafe) {
  Keys keys = steadyStream();
  keys["maxParticles"] = "99999999999";
  keys["lifespan"] = "-4";
  keys["emissionRate"] = "nan";
  keys["speed"] = "fast";
  definition("particleBad.plist", keys);
  auto s = ParticleSystem::create("particleBad.plist");
  // The number is far beyond the limit and is clamped to it.
  EXPECT_EQ(s->getTotalParticles(), ParticleSystem::kMaxParticles);
  // A negative life becomes 0. That also matters for the rate below: "nan" is rejected, and the
  // fallback of pool over life must give 0 here instead of dividing by zero.
  EXPECT_EQ(s->getLife(), 0);
  EXPECT_EQ(s->getEmissionRate(), 0);  // the default rate of a zero life
  // Text that is no number leaves the speed at 0.
  EXPECT_EQ(s->getSpeed(), 0);
}

TEST_F(ParticleSystemTest, AMissingDefinitionGivesAnEmitterThatEmitsNothing) {
  for (const char* name : {"particleNone.plist", "../particleNone.plist", ""}) {
    // Covers a file that does not exist and a path leading out of the resource folder, among
    // others. Each must still give a usable object, so callers need no null check.
    SCOPED_TRACE(name);
    auto s = ParticleSystem::create(name);
    ASSERT_NE(s, nullptr);
    // With automatic removal on, an emitter that counted as finished merely because it has no
    // particles would vanish from the layer during the 120 frames.
    s->setAutoRemoveOnFinish(true);
    layer_->addChild(s);
    frames(120, true);
    EXPECT_EQ(s->getParticleCount(), 0u);
    EXPECT_EQ(s->getParent(), layer_.get());  // emits nothing, but stays
    EXPECT_TRUE(graphics_->recorder().quads.empty());
  }
}

TEST_F(ParticleSystemTest, AFiniteEffectStopsFinishesAndRemovesItselfWhenItsLastParticleDied) {
  Keys keys = steadyStream();
  keys["duration"] = "0.5";
  definition("particleClean.plist", keys);
  auto s = ParticleSystem::create("particleClean.plist");
  s->setAutoRemoveOnFinish(true);
  layer_->addChild(s);
  // After the reset below, the layer holds the remaining strong reference, so the weak pointer
  // expires exactly when the effect has removed itself.
  std::weak_ptr<ParticleSystem> weak = s;
  s.reset();

  frames(45);  // 0.75 s: no longer emitting, particles still alive
  ASSERT_FALSE(weak.expired());
  EXPECT_FALSE(weak.lock()->isActive());
  std::size_t alive = weak.lock()->getParticleCount();
  // Half a second at 10 a second gives about 5 particles, each living 1 s, so all should still be
  // there. The bounds leave room for rounding at both ends of the emission.
  EXPECT_GE(alive, 3u);
  EXPECT_LE(alive, 6u);
  frames(30);  // 1.25 s: some have died, none came
  // The first particle is born near 0.1 s and dies near 1.1 s, so by 1.25 s the count must have
  // dropped. The last one is gone shortly after 1.5 s.
  EXPECT_LT(weak.lock()->getParticleCount(), alive);
  frames(30);  // 1.75 s: all died
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(layer_->getChildrenCount(), 0u);

  // Restarting emits again from the beginning.
  auto again = ParticleSystem::create("particleClean.plist");
  layer_->addChild(again);
  // 100 frames are about 1.67 s, past the 0.5 s of emission plus 1 s of life. Automatic removal is
  // not switched on here, so the finished emitter stays in the layer and can be restarted.
  frames(100);
  EXPECT_TRUE(again->isFinished());
  again->resetSystem();
  // 12 frames are 0.2 s: late enough for the first particle at 0.1 s, early enough that the 0.5 s
  // of emission are not over.
  frames(12);
  EXPECT_TRUE(again->isActive());
  EXPECT_GT(again->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAMovingEmitterAndGroupedOnesFollowIt) {
  for (const char* type : {"free", "relative", "grouped"}) {
    SCOPED_TRACE(type);
    // Each round needs a scene without the previous trail, because exactly one drawn particle is
    // expected.
    startScene();
    Keys keys = steadyStream();
    keys["positionType"] = type;
    // Without speed of its own, a particle changes place only through the nodes above it.
    keys["speed"] = "0";
    // One particle every 0.25 s: after 20 frames (0.33 s) there is one, and the extra frame below
    // ends well before the second is due at 0.5 s.
    keys["emissionRate"] = "4";
    definition("particleTrail.plist", keys);
    auto bottle = Node::create();  // the moving object the trail hangs on
    bottle->setPosition(300, 300);
    layer_->addChild(bottle);
    auto trail = ParticleSystem::create("particleTrail.plist");
    bottle->addChild(trail);
    frames(20, true);  // one particle, at the bottle
    std::vector<Vec2> before = drawnCentres();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_NEAR(before[0].x, 300, 1e-3);

    trail->setPosition(50, 0);      // the emitter moves within the bottle
    bottle->setPosition(400, 300);  // and the bottle moves
    frames(1, true);
    std::vector<Vec2> after = drawnCentres();
    ASSERT_EQ(after.size(), 1u);
    // A free particle stays at 300. A relative one follows the bottle's 100 but ignores the
    // emitter's own move: 400. A grouped one takes both: 300 + 100 + 50 = 450.
    float expectedX = std::string(type) == "free"       ? 300
                      : std::string(type) == "relative" ? 400
                                                        : 450;
    EXPECT_NEAR(after[0].x, expectedX, 1e-3);
    EXPECT_NEAR(after[0].y, 300, 1e-3);
  }
}

TEST_F(ParticleSystemTest, DrawingFollowsScaleMirroringFadesAndTheBlendOfTheDefinition) {
  Keys keys = steadyStream();
  keys["additive"] = "1";
  // Start and end colour are equal, so the expected colour does not depend on the particle's age.
  keys["startColor"] = "1,0.5,0,0.5";
  keys["endColor"] = "1,0.5,0,0.5";
  keys["angle"] = "0";  // to the right
  // At 2 a second the first particle appears at 0.5 s, frame 30, and the second not before frame
  // 60.
  keys["emissionRate"] = "2";
  definition("particleTear.plist", keys);
  auto tear = ParticleSystem::create("particleTear.plist");
  tear->setPosition(600, 400);
  tear->setScaleX(-2);  // mirrored and doubled
  tear->setScaleY(2);
  layer_->addChild(tear);
  frames(34);  // one particle, emitted three frames ago
  // Set after the particle was emitted, so the node's opacity has to act at drawing time on
  // particles already alive.
  tear->setOpacity(128);
  frames(1, true);

  const auto& quads = graphics_->recorder().quads;
  ASSERT_EQ(quads.size(), 1u);
  const DrawQuad& q = quads[0];
  EXPECT_TRUE(q.additive);
  // 0.5 of 255 rounds to 128. The colour is not multiplied by the alpha, which is passed on its
  // own.
  EXPECT_EQ(q.color, (Color3B{255, 128, 0}));
  EXPECT_EQ(q.alpha, 64);  // half of the particle's half alpha
  Vec2 c = drawnCentres()[0];
  EXPECT_LT(c.x, 600);  // moved right in its own space: left on screen
  EXPECT_NEAR(c.y, 400, 1e-3);
  // 20 px across in its own units, 40 on screen.
  Vec2 left = q.transform.apply({0, 16});
  Vec2 right = q.transform.apply({32, 16});
  // The points are the middles of the picture's left and right edges. Mirroring swaps them on
  // screen, hence the absolute value.
  EXPECT_NEAR(std::fabs(right.x - left.x), 40, 1e-3);

  tear->setVisible(false);
  frames(1, true);
  EXPECT_TRUE(graphics_->recorder().quads.empty());
}

TEST_F(ParticleSystemTest, EmittersNeverDrawFromTheGamesRandomStream) {
  Keys keys = steadyStream();
  // The variances make the emitter need random numbers; without them the test would prove nothing.
  keys["angleVariance"] = "180";
  keys["lifespanVariance"] = "0.5";
  definition("particleStars.plist", keys);
  ::srand48(2024);
  // Notes the first number after seeding. The seed is then set again, and after a second of
  // emission the next number must still be this one. A single draw by the emitter would have moved
  // the stream on.
  long expected = ::lrand48();
  ::srand48(2024);
  auto stars = ParticleSystem::create("particleStars.plist");
  layer_->addChild(stars);
  frames(60, true);
  // Makes sure particles were really emitted, so there was an occasion to draw random numbers.
  ASSERT_GT(stars->getParticleCount(), 0u);
  EXPECT_EQ(::lrand48(), expected);
}

}  // namespace
