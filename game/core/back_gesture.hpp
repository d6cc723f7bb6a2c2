// back_gesture.hpp: the platform's back gesture (Escape on the desktop), owned by one scene.
#pragma once

#include <functional>

namespace game {

// Makes `handler` the back gesture's action on behalf of `owner` (the scene's layer). The gesture
// is ignored during scene changes.
void setBackHandler(const void* owner, std::function<void()> handler);
// Clears the action only if `owner` still holds it: the next scene sets its own handler before
// the old one leaves.
void clearBackHandler(const void* owner);

}  // namespace game
