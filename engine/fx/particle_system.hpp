// particle_system.hpp: particle effects (bubbles, foam, sparkles, tears...) from definition files.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// Colour with float components 0..1.
struct Color4F {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Color4F, Color4F) = default;
};

// Where living particles stay when the emitter moves.
enum class ParticlePositionType {
  Free,      // in the world: a moving emitter leaves a trail
  Relative,  // in the emitter's parent: they follow the parent, not the emitter
  Grouped,   // in the emitter: they move with it
};

// Every value of a particle definition file. Sizes and distances are in the emitter's own units
// (its node scale applies), angles in degrees, times in seconds.
struct ParticleDefinition {
  std::string texture;  // bare resource name of the particle picture
  int maxParticles = 0;
  float duration = -1;  // -1 (any negative): emits for ever
  float emissionRate = 0;
  float lifespan = 0, lifespanVariance = 0;
  float angle = 0, angleVariance = 0;  // direction of emission, counter-clockwise from +x
  float startSize = 0, startSizeVariance = 0, endSize = 0, endSizeVariance = 0;  // endSize -1: keep
  float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;  // clockwise
  Color4F startColor, startColorVariance, endColor, endColorVariance;
  Vec2 positionVariance;  // half extent of the spawn area
  ParticlePositionType positionType = ParticlePositionType::Free;
  int emitterMode = 0;  // 0 gravity, 1 radius (other values simulate as gravity)
  // Gravity mode.
  Vec2 gravity;
  float speed = 0, speedVariance = 0;
  float radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
  // Radius mode.
  float startRadius = 0, startRadiusVariance = 0, endRadius = 0, endRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;
  bool additive = false;

  // Reads a definition file (an XML property list; numbers as reals, integers or strings).
  // Missing keys read as 0, except emissionRate (maxParticles / lifespan). Values are made safe:
  // maxParticles within [0, kMaxParticles], no negative or non-finite times and rates. Returns
  // false, leaving `out` untouched, when the file is missing or unreadable.
  static bool load(const std::string& path, ParticleDefinition& out);
};

// Class representing a particle emitter, placed by its centre (its size is 0 x 0).
//
// It emits while in the running scene (stepped once per frame). A finite definition stops
// emitting after its duration and is finished once its last particle died; with auto-remove on it
// then takes itself out of its parent. A missing definition gives an emitter that emits nothing
// and never finishes by itself. Each particle is drawn as a quad of the definition's picture,
// tinted by its colour, its alpha multiplied by the emitter's displayed opacity (so fades on the
// emitter work), blended additively when the definition says so. The emitter's node transform
// (scale, mirroring by a negative x scale, rotation) applies to particle sizes and paths.
// Randomness comes from the emitter's own generator, never from the game's.
class ParticleSystem : public Node {
 public:
  static constexpr int kModeGravity = 0;
  static constexpr int kModeRadius = 1;
  static constexpr float kSameSizeAsStart = -1;
  static constexpr int kMaxParticles = 10000;

  // Never null. `definitionFile` is a bare resource name.
  static std::shared_ptr<ParticleSystem> create(const std::string& definitionFile);
  ParticleSystem();

  // Restarts emission from the beginning, dropping living particles.
  void resetSystem();
  // Stops emitting; living particles play out.
  void stopSystem();
  bool isActive() const { return active_; }
  // Not emitting any more and no particle alive.
  bool isFinished() const { return !active_ && count_ == 0; }
  std::size_t getParticleCount() const { return count_; }
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }

  // The whole definition, as loaded and as changed since.
  const ParticleDefinition& definition() const { return def_; }
  const std::string& getTextureName() const { return def_.texture; }
  int getTotalParticles() const { return def_.maxParticles; }
  void setTotalParticles(int n);  // resizes the pool (not for every frame)
  float getDuration() const { return def_.duration; }
  void setDuration(float s) { def_.duration = s; }
  float getEmissionRate() const { return def_.emissionRate; }
  void setEmissionRate(float r) { def_.emissionRate = r; }
  float getLife() const { return def_.lifespan; }
  void setLife(float s) { def_.lifespan = s; }
  float getLifeVar() const { return def_.lifespanVariance; }
  void setLifeVar(float s) { def_.lifespanVariance = s; }
  float getAngle() const { return def_.angle; }
  void setAngle(float a) { def_.angle = a; }
  float getAngleVar() const { return def_.angleVariance; }
  void setAngleVar(float a) { def_.angleVariance = a; }

  float getStartSize() const { return def_.startSize; }
  void setStartSize(float s) { def_.startSize = s; }
  float getStartSizeVar() const { return def_.startSizeVariance; }
  void setStartSizeVar(float s) { def_.startSizeVariance = s; }
  float getEndSize() const { return def_.endSize; }
  void setEndSize(float s) { def_.endSize = s; }
  float getEndSizeVar() const { return def_.endSizeVariance; }
  void setEndSizeVar(float s) { def_.endSizeVariance = s; }
  float getStartSpin() const { return def_.startSpin; }
  void setStartSpin(float d) { def_.startSpin = d; }
  float getStartSpinVar() const { return def_.startSpinVariance; }
  void setStartSpinVar(float d) { def_.startSpinVariance = d; }
  float getEndSpin() const { return def_.endSpin; }
  void setEndSpin(float d) { def_.endSpin = d; }
  float getEndSpinVar() const { return def_.endSpinVariance; }
  void setEndSpinVar(float d) { def_.endSpinVariance = d; }
  Color4F getStartColor() const { return def_.startColor; }
  void setStartColor(Color4F c) { def_.startColor = c; }
  Color4F getStartColorVar() const { return def_.startColorVariance; }
  void setStartColorVar(Color4F c) { def_.startColorVariance = c; }
  Color4F getEndColor() const { return def_.endColor; }
  void setEndColor(Color4F c) { def_.endColor = c; }
  Color4F getEndColorVar() const { return def_.endColorVariance; }
  void setEndColorVar(Color4F c) { def_.endColorVariance = c; }

  Vec2 getPosVar() const { return def_.positionVariance; }
  void setPosVar(Vec2 v) { def_.positionVariance = v; }
  ParticlePositionType getPositionType() const { return def_.positionType; }
  void setPositionType(ParticlePositionType t) { def_.positionType = t; }
  // Fixed by the definition.
  int getEmitterMode() const { return def_.emitterMode; }

  Vec2 getGravity() const { return def_.gravity; }
  void setGravity(Vec2 g) { def_.gravity = g; }
  float getSpeed() const { return def_.speed; }
  void setSpeed(float s) { def_.speed = s; }
  float getSpeedVar() const { return def_.speedVariance; }
  void setSpeedVar(float s) { def_.speedVariance = s; }
  float getRadialAccel() const { return def_.radialAccel; }
  void setRadialAccel(float a) { def_.radialAccel = a; }
  float getRadialAccelVar() const { return def_.radialAccelVariance; }
  void setRadialAccelVar(float a) { def_.radialAccelVariance = a; }
  float getTangentialAccel() const { return def_.tangentialAccel; }
  void setTangentialAccel(float a) { def_.tangentialAccel = a; }
  float getTangentialAccelVar() const { return def_.tangentialAccelVariance; }
  void setTangentialAccelVar(float a) { def_.tangentialAccelVariance = a; }

  float getStartRadius() const { return def_.startRadius; }
  void setStartRadius(float r) { def_.startRadius = r; }
  float getStartRadiusVar() const { return def_.startRadiusVariance; }
  void setStartRadiusVar(float r) { def_.startRadiusVariance = r; }
  float getEndRadius() const { return def_.endRadius; }
  void setEndRadius(float r) { def_.endRadius = r; }
  float getEndRadiusVar() const { return def_.endRadiusVariance; }
  void setEndRadiusVar(float r) { def_.endRadiusVariance = r; }
  float getRotatePerSecond() const { return def_.rotatePerSecond; }
  void setRotatePerSecond(float d) { def_.rotatePerSecond = d; }
  float getRotatePerSecondVar() const { return def_.rotatePerSecondVariance; }
  void setRotatePerSecondVar(float d) { def_.rotatePerSecondVariance = d; }

  bool isAdditive() const { return def_.additive; }
  void setAdditive(bool on) { def_.additive = on; }

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) override;
  void describe(NodeDescription& out) const override;

 private:
  struct Particle {
    // Emission point in the space the position type keeps particles in (world, parent or own),
    // and the particle's displacement from it in the emitter's own units.
    Vec2 origin;
    Vec2 offset;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float life = 0;
    // Gravity mode.
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode: polar motion around the spawn point.
    Vec2 center;
    float polarAngle = 0, polarSpeed = 0, radius = 0, deltaRadius = 0;
  };

  void applyDefinition(const ParticleDefinition& def);
  void emitOne(Vec2 origin);
  Vec2 currentOrigin() const;
  float random11();

  ParticleDefinition def_;
  std::shared_ptr<Texture> texture_;
  std::vector<Particle> particles_;  // the pool: maxParticles entries, the first count_ alive
  std::size_t count_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  std::mt19937 rng_;
};

}  // namespace engine
