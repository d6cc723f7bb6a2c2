// particle_scale.hpp: fitting a particle effect made for the design screen to the device.
#pragma once

#include "engine/fx/particle_system.hpp"

namespace game {

// Multiplies the effect's sizes and their variances and its spawn area by `factor`; then, in
// gravity mode, the gravity by factorScale (not by `factor`) and the speed and its variance by
// `factor`; in radius mode the start and end radii and their variances by `factor`.
void particleScaleTo(engine::ParticleSystem& system, float factor);

}  // namespace game
