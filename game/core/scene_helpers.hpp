// scene_helpers.hpp: the small pieces many scenes share.
#pragma once

#include "game/core/menu_panel.hpp"
#include "game/core/particle_scale.hpp"
