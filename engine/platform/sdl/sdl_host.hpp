// sdl_host.hpp: running the game in a real window or offscreen.
#pragma once

#include "engine/host/application.hpp"
#include "engine/host/options.hpp"

namespace engine {

// Runs the game as the options say and returns the process exit code: 0 on success, 1 when a
// script failed, 3 when the run could not start. Offscreen, time is virtual (frames of exactly
// 1/60 s, as fast as the machine allows, drawn only for screenshots). In a window, frames come
// in real time at the director's interval with dt measured from the clock, except that frames
// a script asks for (wait, tap, drag) take exactly 1/60 s of game time each, and so does every
// frame while the play is recorded (--record), paced to real time, so that its replay
// offscreen steps the same frames.
int runHost(const Options& options, const ApplicationFactory& factory);

}  // namespace engine
