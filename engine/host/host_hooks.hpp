// host_hooks.hpp: what the game may ask of the host beyond the application hooks.
#pragma once

#include <cstdint>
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

// The seed the game's random generator takes at launch: the host sets it before the native
// start (from --seed, or the clock in a window, or kDefaultSeed offscreen) and the game reads it
// once in its launch handler. The default is 0, which the game's generator takes as the state
// an unseeded one starts from, so offscreen runs without --seed deal what they always dealt.
inline constexpr std::uint32_t kDefaultSeed = 0;
void setLaunchSeed(std::uint32_t seed);
std::uint32_t launchSeed();
// A seed that differs from one launch to the next: the clock's nanoseconds mixed with the
// process id.
std::uint32_t clockSeed();

}  // namespace engine
