// appearance_globals.hpp: the shared look (the appearance globals and name) as a value.
#pragma once

#include "engine/data/dictionary.hpp"
#include "game/rules/appearance.hpp"

namespace game {

// The look held by the shared appearance globals (and `name`).
Appearance appearanceFromGlobals();
// Sets every appearance global (and `name`) from `look`.
void appearanceToGlobals(const Appearance& look);
// Copies every appearance key of a pet record into the globals (a missing key reads as 0).
void loadAppearanceFromRecord(const engine::Dictionary& record);

}  // namespace game
