// particle_scale.cpp: particle effects scaled to the device.
#include "game/core/particle_scale.hpp"

#include "game/core/shared_state.hpp"

namespace game {

void particleScaleTo(engine::ParticleSystem& s, float factor) {
  s.setStartSize(s.getStartSize() * factor);
  s.setStartSizeVar(s.getStartSizeVar() * factor);
  // An end size of "same as the start" is a marker, not a size: it stays a marker.
  if (s.getEndSize() != engine::ParticleSystem::kSameSizeAsStart) {
    s.setEndSize(s.getEndSize() * factor);
  }
  s.setEndSizeVar(s.getEndSizeVar() * factor);
  engine::Vec2 v = s.getPosVar();
  s.setPosVar({v.x * factor, v.y * factor});
  switch (s.getEmitterMode()) {
    case engine::ParticleSystem::kModeGravity: {
      engine::Vec2 g = s.getGravity();
      s.setGravity({g.x * factorScale, g.y * factorScale});
      s.setSpeed(s.getSpeed() * factor);
      s.setSpeedVar(s.getSpeedVar() * factor);
      break;
    }
    case engine::ParticleSystem::kModeRadius:
      s.setStartRadius(s.getStartRadius() * factor);
      s.setStartRadiusVar(s.getStartRadiusVar() * factor);
      s.setEndRadius(s.getEndRadius() * factor);
      s.setEndRadiusVar(s.getEndRadiusVar() * factor);
      break;
    default:
      break;
  }
}

}  // namespace game
