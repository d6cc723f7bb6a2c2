// sdl_window.hpp: the window's events as the session's input, its drawing surface and full screen.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <string>

#include "engine/host/host_session.hpp"
#include "engine/host/letterbox.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"

namespace engine {

// Class representing an SDL surface as the session's backend: a window's or an offscreen one.
class SurfaceBackend final : public HostBackend {
 public:
  explicit SurfaceBackend(SdlGraphics& g) : graphics_(g) {}
  Graphics& graphics() override { return graphics_; }
  bool savePng(const std::string& path, Size window, const Letterbox& shown,
               std::string& error) override {
    return graphics_.savePng(path, window, shown, error);
  }
  bool toggleFullscreen() override { return fullscreen_ && fullscreen_(); }
  // A window's switch to full screen and back (none offscreen).
  void setFullscreenToggle(std::function<bool()> toggle) { fullscreen_ = std::move(toggle); }

 private:
  SdlGraphics& graphics_;
  std::function<bool()> fullscreen_;
};

// Class representing the window and its event handling.
//
// The game's view keeps the size it started with (the landscape view of the window asked for).
// While the window's pixels have that size (the usual case) frames are drawn straight into
// them; otherwise (a portrait window, full screen, or a window manager that chose another
// size) they are drawn into a surface of the view's size, shown as large as fits with black
// bars, and touches are mapped back into the view. The session takes touches in the pixels of
// the window asked for, so points of the view are handed to it as such.
class SdlWindow {
 public:
  SdlWindow(SDL_Window* window, SdlGraphics& graphics, HostSession& session, Size view)
      : window_(window), graphics_(graphics), session_(session), view_(view) {}
  ~SdlWindow() {
    if (viewSurface_) SDL_FreeSurface(viewSurface_);
  }
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Handles every pending event; false when the window was closed.
  bool pumpEvents();
  // Follows the attached text field with SDL's text input.
  void followKeyboard();
  void present();
  // Draws where the window's pixels now are; `started`: the game runs, so that a new target
  // is its lost drawing context.
  void adoptSurface(bool started);
  // F11: full screen on the desktop's resolution, or back to the window.
  bool toggleFullscreen();

 private:
  void windowEvent(const SDL_WindowEvent& e);
  void key(const SDL_KeyboardEvent& e);
  int fingerTouch(SDL_FingerID finger);
  // Window coordinates (SDL's, which may be points rather than pixels) as the session's.
  Vec2 viewPoint(float x, float y) const;
  Vec2 fingerPoint(float x, float y) const;
  // A point of the window's pixels as the session's.
  Vec2 surfacePoint(float x, float y) const;
  Letterbox placement() const;

  SDL_Window* window_;
  SdlGraphics& graphics_;
  HostSession& session_;
  Size view_;
  SDL_Surface* windowSurface_ = nullptr;  // SDL's, valid until the window changes
  SDL_Surface* viewSurface_ = nullptr;    // ours, when the window is not of the view's size
  bool background_ = false;
  bool fullscreen_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // where the window was before full screen
  bool mouseDown_ = false;
  bool textInput_ = false;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
};

}  // namespace engine
