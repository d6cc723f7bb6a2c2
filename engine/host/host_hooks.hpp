// host_hooks.hpp: what the game may ask of the host beyond the application hooks.
#pragma once

#include <functional>

namespace engine {

// The platform's back gesture (Escape on the desktop, when no text field has the keyboard).
// Until the game sets a handler the gesture does nothing. An empty function clears it.
void setBackGestureHandler(std::function<void()> handler);
// Runs the handler; false when there is none.
bool deliverBackGesture();

// Called after the drawing context was re-created and every texture re-uploaded, so that
// anything holding pixels of its own can rebuild them. Returns an id for removal.
int addContextRestoredListener(std::function<void()> listener);
void removeContextRestoredListener(int id);
void notifyContextRestored();

}  // namespace engine
