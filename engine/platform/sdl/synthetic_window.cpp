// synthetic_window.cpp: SDL's display-less driver and events pushed into its queue.
#include "engine/platform/sdl/synthetic_window.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// SDL copies the event into its queue, so the callers can pass a local; it waits there until the
// host next reads its events.
void push(SDL_Event& e) {
  SDL_PushEvent(&e);
}

// Fractions of a coordinate are cut off toward zero: 10.9 arrives as 10. Fields not set here stay
// zero from the initialiser.
void mouseButton(Uint32 type, Vec2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<Sint32>(at.x);
  e.button.y = static_cast<Sint32>(at.y);
  push(e);
}

// Unlike the mouse, a finger keeps its fractional position, since SDL gives touches as 0 to 1 of
// the window: (0.5, 0.5) is the middle whatever the size.
void touch(Uint32 type, std::int64_t finger, Vec2 at) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = at.x;
  e.tfinger.y = at.y;
  push(e);
}

}  // namespace

// The driver and the hints are set before SDL_Init, which picks the video driver while it starts.
SyntheticWindow::SyntheticWindow(Size size) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  // As the window host has it: the mouse and the fingers make no copies of each other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // On failure the window stays null, which is what ready() tests, and the reason is copied before
  // another SDL call can replace it.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  window_ = SDL_CreateWindow("Vobi", 0, 0, static_cast<int>(size.width),
                             static_cast<int>(size.height), SDL_WINDOW_SHOWN);
  if (!window_) error_ = SDL_GetError();
}

// The window goes before SDL itself. SDL_Quit ends SDL for the whole process, not just for this
// object.
SyntheticWindow::~SyntheticWindow() {
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

// The surface belongs to SDL: don't free it, and ask again after the window's size changes.
SDL_Surface* SyntheticWindow::surface() const {
  return window_ ? SDL_GetWindowSurface(window_) : nullptr;
}

Size SyntheticWindow::size() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SyntheticWindow::mouseDown(Vec2 at) {
  mouseButton(SDL_MOUSEBUTTONDOWN, at);
}

void SyntheticWindow::mouseUp(Vec2 at) {
  mouseButton(SDL_MOUSEBUTTONUP, at);
}

void SyntheticWindow::mouseMove(Vec2 at) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = static_cast<Sint32>(at.x);
  e.motion.y = static_cast<Sint32>(at.y);
  push(e);
}

void SyntheticWindow::fingerDown(std::int64_t finger, Vec2 at) {
  touch(SDL_FINGERDOWN, finger, at);
}

void SyntheticWindow::fingerMove(std::int64_t finger, Vec2 at) {
  touch(SDL_FINGERMOTION, finger, at);
}

void SyntheticWindow::fingerUp(std::int64_t finger, Vec2 at) {
  touch(SDL_FINGERUP, finger, at);
}

// Only the press is sent, with no release after it. Any other name is still queued, as
// SDLK_UNKNOWN.
void SyntheticWindow::key(const std::string& name) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = name == "escape"      ? SDLK_ESCAPE
                     : name == "return"    ? SDLK_RETURN
                     : name == "backspace" ? SDLK_BACKSPACE
                     : name == "f11"       ? SDLK_F11
                     : name == "f12"       ? SDLK_F12
                                           : SDLK_UNKNOWN;
  push(e);
}

void SyntheticWindow::text(const std::string& typed) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // strncpy adds no terminator when the text fills the limit; the zeroed event supplies it in the
  // last byte. Of 40 bytes typed, the first 31 are sent.
  std::strncpy(e.text.text, typed.c_str(), sizeof e.text.text - 1);
  push(e);
}

// This only queues the notice: the window itself is not minimised, restored or resized.
void SyntheticWindow::windowEvent(std::uint8_t what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window_ ? SDL_GetWindowID(window_) : 0;
  e.window.event = what;
  push(e);
}

void SyntheticWindow::focusLost() {
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
}

void SyntheticWindow::minimised() {
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
}

void SyntheticWindow::restored() {
  windowEvent(SDL_WINDOWEVENT_RESTORED);
}

}  // namespace engine
