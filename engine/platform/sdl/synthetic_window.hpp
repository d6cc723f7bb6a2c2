// synthetic_window.hpp: a window on SDL's display-less driver and the events a person's hands
// would send it, for driving the window host without a display or a person (tests).
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.hpp"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

// Class representing SDL's video started on its display-less driver with one window open. The
// events are put into SDL's queue as the window system delivers them, so that SdlWindow reads
// them as it reads a real mouse, touch screen, keyboard and window manager.
class SyntheticWindow {
 public:
  explicit SyntheticWindow(Size size);
  ~SyntheticWindow();
  SyntheticWindow(const SyntheticWindow&) = delete;
  SyntheticWindow& operator=(const SyntheticWindow&) = delete;

  // False (with the reason in error()) when SDL or the window could not start.
  bool ready() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Window* window() const { return window_; }
  SDL_Surface* surface() const;
  // The window's size now, in SDL's window coordinates (full screen changes it).
  Size size() const;

  // The left button at a point of the window (SDL's window coordinates).
  void mouseDown(Vec2 at);
  void mouseMove(Vec2 at);
  void mouseUp(Vec2 at);
  // A touch-screen finger at a fraction of the window (0 to 1 across and down).
  void fingerDown(std::int64_t finger, Vec2 at);
  void fingerMove(std::int64_t finger, Vec2 at);
  void fingerUp(std::int64_t finger, Vec2 at);
  // A key pressed: "escape", "return", "backspace", "f11" or "f12".
  void key(const std::string& name);
  // Text typed (at most 31 bytes, as one text event carries).
  void text(const std::string& typed);
  void focusLost();
  void minimised();
  void restored();

 private:
  void windowEvent(std::uint8_t what);

  SDL_Window* window_ = nullptr;
  std::string error_;
};

}  // namespace engine
