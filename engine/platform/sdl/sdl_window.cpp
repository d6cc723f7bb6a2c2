// sdl_window.cpp: mouse, touch-screen, keyboard and window events handed to the session.
#include "engine/platform/sdl/sdl_window.hpp"

#include <cstdio>

#include "engine/base/log.hpp"
#include "engine/scene/keyboard.hpp"

namespace engine {
namespace {

constexpr int kMouseTouch = 0;

}  // namespace

bool SdlWindow::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        windowEvent(e.window);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (!background_) session_.enterBackground();
        background_ = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (background_) session_.enterForeground();
        background_ = false;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        graphics_.retarget(graphics_.target());
        session_.contextLost();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          mouseDown_ = true;
          session_.touchBegan(kMouseTouch, viewPoint(static_cast<float>(e.button.x),
                                                     static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
          session_.touchMoved(kMouseTouch, viewPoint(static_cast<float>(e.motion.x),
                                                     static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (mouseDown_ && e.button.button == SDL_BUTTON_LEFT &&
            e.button.which != SDL_TOUCH_MOUSEID) {
          mouseDown_ = false;
          session_.touchEnded(kMouseTouch, viewPoint(static_cast<float>(e.button.x),
                                                     static_cast<float>(e.button.y)));
        }
        break;
      case SDL_FINGERDOWN:
        session_.touchBegan(fingerTouch(e.tfinger.fingerId), fingerPoint(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        if (fingers_.count(e.tfinger.fingerId))
          session_.touchMoved(fingers_[e.tfinger.fingerId], fingerPoint(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
          session_.touchEnded(it->second, fingerPoint(e.tfinger.x, e.tfinger.y));
          fingers_.erase(it);
        }
        break;
      case SDL_KEYDOWN:
        key(e.key);
        break;
      case SDL_TEXTINPUT:
        session_.typeText(e.text.text);
        break;
      default:
        break;
    }
  }
  return true;
}

void SdlWindow::windowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!background_) session_.enterBackground();
      background_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      adoptSurface(true);
      if (background_) session_.enterForeground();
      background_ = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      adoptSurface(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A drag cut short by the focus going away ends where it is.
      mouseDown_ = false;
      fingers_.clear();
      session_.endAllTouches();
      break;
    default:
      break;
  }
}

void SdlWindow::adoptSurface(bool started) {
  // SDL re-creates the window surface when the window system asks for it: everything drawn
  // into the old one is lost, which is the game's lost drawing context.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  windowSurface_ = surface;
  if (surface) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    logDebug("window %dx%d, pixels %dx%d", w, h, surface->w, surface->h);
  }
  const bool viewSized = surface && static_cast<float>(surface->w) == view_.width &&
                         static_cast<float>(surface->h) == view_.height;
  SDL_Surface* target = surface;
  if (!viewSized) {
    if (!viewSurface_) {
      viewSurface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(view_.width),
                                                    static_cast<int>(view_.height), 32,
                                                    SDL_PIXELFORMAT_XRGB8888);
      if (viewSurface_) SDL_SetSurfaceBlendMode(viewSurface_, SDL_BLENDMODE_NONE);
    }
    if (viewSurface_) target = viewSurface_;
  }
  if (!target || target == graphics_.target()) return;
  graphics_.retarget(target);
  if (started) session_.contextLost();
}

Letterbox SdlWindow::placement() const {
  if (!windowSurface_) return fitView(view_, view_);
  return fitView(view_,
                 {static_cast<float>(windowSurface_->w), static_cast<float>(windowSurface_->h)});
}

void SdlWindow::present() {
  if (viewSurface_ && windowSurface_ && graphics_.target() == viewSurface_) {
    // The view as large as fits, black around it.
    const Letterbox box = placement();
    const Uint32 black = SDL_MapRGB(windowSurface_->format, 0, 0, 0);
    const int w = windowSurface_->w, h = windowSurface_->h;
    const SDL_Rect bars[4] = {{0, 0, box.x, h},
                              {box.x + box.width, 0, w - box.x - box.width, h},
                              {0, 0, w, box.y},
                              {0, box.y + box.height, w, h - box.y - box.height}};
    for (const SDL_Rect& bar : bars) {
      if (bar.w > 0 && bar.h > 0) SDL_FillRect(windowSurface_, &bar, black);
    }
    SDL_Rect shown{box.x, box.y, box.width, box.height};
    SDL_BlitScaled(viewSurface_, nullptr, windowSurface_, &shown);
  }
  if (windowSurface_) SDL_UpdateWindowSurface(window_);
}

bool SdlWindow::toggleFullscreen() {
  // Full screen is a borderless window over the whole display, set by size and position rather
  // than asked of a window manager: without one (a bare X server, a kiosk) such a request is
  // never carried out while SDL believes it was, and the view would be drawn for a screen the
  // window does not have, cropped, and never restored.
  if (!fullscreen_) {
    SDL_Rect desk;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayBounds(display, &desk) != 0) {
      std::fprintf(stderr, "vobi: cannot switch full screen: %s\n", SDL_GetError());
      return false;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowSize(window_, desk.w, desk.h);
    SDL_SetWindowPosition(window_, desk.x, desk.y);
    SDL_RaiseWindow(window_);
  } else {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    SDL_SetWindowBordered(window_, SDL_TRUE);
  }
  fullscreen_ = !fullscreen_;
  logDebug("full screen %s", fullscreen_ ? "on" : "off");
  adoptSurface(true);
  return true;
}

void SdlWindow::key(const SDL_KeyboardEvent& e) {
  switch (e.keysym.sym) {
    case SDLK_F11:
      if (!e.repeat) session_.toggleFullscreen();
      break;
    case SDLK_F12:
      // While recording: a picture of this moment, beside the recording and in it.
      if (!e.repeat && session_.recorder()) {
        std::string written, error;
        if (session_.recordedScreenshot(written, error))
          std::fprintf(stderr, "vobi: picture saved to %s\n", written.c_str());
        else
          std::fprintf(stderr, "vobi: no picture: %s\n", error.c_str());
      }
      break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (!e.repeat) session_.escape();
      break;
    case SDLK_BACKSPACE:
      session_.backspace();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (!e.repeat) session_.keyboardDone();
      break;
    default:
      break;
  }
}

int SdlWindow::fingerTouch(SDL_FingerID finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  return fingers_[finger] = nextFinger_++;
}

Vec2 SdlWindow::viewPoint(float x, float y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (!windowSurface_ || w <= 0 || h <= 0) return {x, y};
  // Scaled before dividing, so that where points are pixels a whole pixel stays whole (and a
  // recording of it reads as such).
  return surfacePoint(x * static_cast<float>(windowSurface_->w) / static_cast<float>(w),
                      y * static_cast<float>(windowSurface_->h) / static_cast<float>(h));
}

Vec2 SdlWindow::fingerPoint(float x, float y) const {
  // Fingers come as fractions of the window.
  if (!windowSurface_) return session_.windowPoint({x * view_.width, y * view_.height});
  return surfacePoint(x * static_cast<float>(windowSurface_->w),
                      y * static_cast<float>(windowSurface_->h));
}

Vec2 SdlWindow::surfacePoint(float x, float y) const {
  return session_.windowPoint(placement().toView({x, y}, view_));
}

void SdlWindow::followKeyboard() {
  bool wanted = keyboardTarget() != nullptr;
  if (wanted == textInput_) return;
  textInput_ = wanted;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace engine
