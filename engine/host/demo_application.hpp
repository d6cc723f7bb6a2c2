// demo_application.hpp: a small scene that shows the engine at work (the program's --demo).
#pragma once

#include <memory>

#include "engine/host/application.hpp"

namespace engine {

// The engine demonstration: generated pictures from the resources, moving, turning and pulsing
// under timed actions, labels, a translucent band cut from a one-pixel picture, a coin that
// rises and fades where the screen is touched, background music, and the simulated ads (a
// banner once it is received, an interstitial when the play button is tapped).
//
// What scenario tests of the host rely on: the layer's children carry tags 1 (moving pet,
// "homeVobi1.png", back and forth over 4 s), 2 (turning settings button), 4 (title label),
// 5 (tap counter label, "taps: N"), 6 (a name field of at most 12 characters at (W / 2,
// 0.74 H), attached by a tap, logging "demo field event TYPE: TEXT"); the play button
// "btnPlay1.png" (tag 3) sits in a menu and logs "demo play"; every tap elsewhere logs "demo tap N
// at X,Y" in window pixels; the back gesture logs "demo back gesture".
std::unique_ptr<Application> makeDemoApplication();

}  // namespace engine
