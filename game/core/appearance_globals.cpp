// appearance_globals.cpp: the shared look as one value.
#include "game/core/appearance_globals.hpp"

#include "game/core/shared_state.hpp"

namespace game {

Appearance appearanceFromGlobals() {
  return sharedState.look;
}

void appearanceToGlobals(const Appearance& look) {
  sharedState.look = look;
}

void loadAppearanceFromRecord(const engine::Dictionary& record) {
  appearanceToGlobals(Appearance::fromRecord(record));
}

}  // namespace game
