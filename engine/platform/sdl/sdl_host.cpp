// sdl_host.cpp: the window loop (events, pacing, presenting) and the offscreen loop.
#include "engine/platform/sdl/sdl_host.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <functional>
#include <map>

#include "engine/base/log.hpp"
#include "engine/host/host_hooks.hpp"
#include "engine/host/host_session.hpp"
#include "engine/host/letterbox.hpp"
#include "engine/host/monkey.hpp"
#include "engine/host/script_recorder.hpp"
#include "engine/host/script_runner.hpp"
#include "engine/platform/sdl/sdl_audio_backend.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/keyboard.hpp"
#include "engine/services/audio.hpp"

namespace engine {
namespace {

constexpr double kScriptFrame = 1.0 / 60;
constexpr char kWindowTitle[] = "Vobi";
constexpr char kWindowIcon[] = "appIcon256.png";
constexpr int kMouseTouch = 0;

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

int startFailure(const std::string& message) {
  std::fprintf(stderr, "vobi: %s\n", message.c_str());
  return 3;
}

// Opens the script the options name; false (with the message printed) when it cannot run.
bool prepareScript(const Options& options, ScriptInput& input) {
  if (!options.script) return true;
  std::string error;
  if (openScript(*options.script, input, error)) return true;
  std::printf("%s\n", error.c_str());
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

int runOffscreen(const Options& options, const ApplicationFactory& factory) {
  ScriptInput input;
  if (!prepareScript(options, input)) return 1;
  if (SDL_Init(0) != 0) return startFailure(std::string("SDL: ") + SDL_GetError());
  int code = 0;
  {
    // The game draws its view; screenshots show it in the window's shape.
    const Size view =
        landscapeView({static_cast<float>(options.width), static_cast<float>(options.height)});
    auto graphics =
        SdlGraphics::createOffscreen(static_cast<int>(view.width), static_cast<int>(view.height));
    if (!graphics || !graphics->ready()) {
      SDL_Quit();
      return startFailure("cannot make the offscreen surface");
    }
    SurfaceBackend backend(*graphics);
    Audio::shared().setBackend(nullptr);
    HostSession session(options, factory, backend);
    std::string error;
    if (!session.start(error)) {
      code = startFailure(error);
    } else {
      bool quit = false;
      if (input.lines) {
        ScriptRunner runner(session, *input.lines, input.mode, stdout);
        while (runner.beforeFrame(true) == ScriptRunner::State::RunFrame)
          session.frame(kScriptFrame, options.drawEveryFrame);
        code = runner.exitCode();
        quit = runner.quitAsked();
      } else if (!options.monkeySeconds) {
        session.frame(kScriptFrame, options.drawEveryFrame);
      }
      if (options.monkeySeconds && code == 0 && !quit) {
        Monkey monkey(session, *options.monkeySeconds, launchSeed());
        while (monkey.beforeFrame())
          session.frame(kScriptFrame, true);
      }
      if (options.drawEveryFrame) {
        const Director& d = Director::getInstance();
        log("Frames drawn: %llu of %llu", static_cast<unsigned long long>(d.framesDrawn()),
            static_cast<unsigned long long>(d.frameCount()));
      }
    }
  }
  SDL_Quit();
  return code;
}

// Class representing the window and its event handling.
//
// The game's view keeps the size it started with (the landscape view of the window asked for).
// While the window's pixels have that size (the usual case) frames are drawn straight into
// them; otherwise (a portrait window, full screen, or a window manager that chose another
// size) they are drawn into a surface of the view's size, shown as large as fits with black
// bars, and touches are mapped back into the view. The session takes touches in the pixels of
// the window asked for, so points of the view are handed to it as such.
class Window {
 public:
  Window(SDL_Window* window, SdlGraphics& graphics, HostSession& session, Size view)
      : window_(window), graphics_(graphics), session_(session), view_(view) {}
  ~Window() {
    if (viewSurface_) SDL_FreeSurface(viewSurface_);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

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

bool Window::pumpEvents() {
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

void Window::windowEvent(const SDL_WindowEvent& e) {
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

void Window::adoptSurface(bool started) {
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

Letterbox Window::placement() const {
  if (!windowSurface_) return fitView(view_, view_);
  return fitView(view_,
                 {static_cast<float>(windowSurface_->w), static_cast<float>(windowSurface_->h)});
}

void Window::present() {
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

bool Window::toggleFullscreen() {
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

void Window::key(const SDL_KeyboardEvent& e) {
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

int Window::fingerTouch(SDL_FingerID finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  return fingers_[finger] = nextFinger_++;
}

Vec2 Window::viewPoint(float x, float y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (!windowSurface_ || w <= 0 || h <= 0) return {x, y};
  return fingerPoint(x / static_cast<float>(w), y / static_cast<float>(h));
}

Vec2 Window::fingerPoint(float x, float y) const {
  // Fingers come as fractions of the window: in its pixels, then in the view.
  if (!windowSurface_) return session_.windowPoint({x * view_.width, y * view_.height});
  return session_.windowPoint(placement().toView(
      {x * static_cast<float>(windowSurface_->w), y * static_cast<float>(windowSurface_->h)},
      view_));
}

void Window::followKeyboard() {
  bool wanted = keyboardTarget() != nullptr;
  if (wanted == textInput_) return;
  textInput_ = wanted;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

// The frame loop of a window, until it is closed or the script and then the monkey (when there
// is one) end; returns the exit code. With `fixedSteps` (while recording) every frame is 1/60 s
// of play, as offscreen, so that a replay can step the very same frames: they are paced to real
// time and, when the machine falls behind, run without being drawn (one in kMostUndrawn at most)
// until they have caught up; after a stall longer than kCatchUpSeconds the schedule starts again
// from now.
int runFrames(Window& window, HostSession& session, ScriptRunner* runner, Monkey* monkey,
              bool fixedSteps) {
  constexpr double kCatchUpSeconds = 0.25;
  constexpr int kMostUndrawn = 3;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  auto seconds = [ticks] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticks; };
  double last = seconds();
  double due = last;  // when the next frame should start
  int undrawn = 0;
  bool draw = true;
  for (;;) {
    if (!window.pumpEvents()) return 0;
    bool scripted = false;
    if (runner) {
      ScriptRunner::State state = runner->beforeFrame(false);
      if (state == ScriptRunner::State::Finished) {
        if (!monkey || runner->exitCode() != 0 || runner->quitAsked()) return runner->exitCode();
        runner = nullptr;  // the monkey takes over
      }
      scripted = state == ScriptRunner::State::RunFrame;
    }
    if (!runner && monkey) {
      if (!monkey->beforeFrame()) return 0;
      scripted = true;
    }
    window.followKeyboard();
    double now = seconds();
    double measured = now - last;
    last = now;
    session.frame(scripted || fixedSteps ? kScriptFrame : measured, draw);
    if (draw) window.present();
    // Frames start at the director's interval (vsync is not relied on); after a stall
    // the schedule starts again from now rather than racing to catch up.
    double interval = fixedSteps ? kScriptFrame : Director::getInstance().getAnimationInterval();
    due += interval;
    double wait = due - seconds();
    if (wait > 0) {
      SDL_Delay(static_cast<Uint32>(wait * 1000));
    } else if (wait < -(fixedSteps ? kCatchUpSeconds : interval)) {
      due = seconds();
    }
    const bool behind = fixedSteps && wait < -interval && undrawn + 1 < kMostUndrawn;
    draw = !behind;
    undrawn = behind ? undrawn + 1 : 0;
  }
}

int runWindow(const Options& options, const ApplicationFactory& factory) {
  ScriptInput input;
  if (!prepareScript(options, input)) return 1;
  // The mouse is touch 0 and fingers are touches of their own: no synthetic copies.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Frames are drawn in software: the window's own pixel buffer shows them. Without this, SDL
  // would load the OpenGL driver just to decide whether to copy every frame into a texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    return startFailure(std::string("no window: ") + SDL_GetError());
  SDL_StopTextInput();
  SDL_Window* sdlWindow =
      SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_SHOWN);
  if (!sdlWindow) {
    int code = startFailure(std::string("no window: ") + SDL_GetError());
    SDL_Quit();
    return code;
  }
  // The game's icon, drawn with the rest of its content; without it the window manager's own.
  if (SDL_Surface* icon = IMG_Load((options.resourcesDir + "/" + kWindowIcon).c_str())) {
    SDL_SetWindowIcon(sdlWindow, icon);
    SDL_FreeSurface(icon);
  }
  int code = 0;
  {
    Audio::shared().setBackend(std::make_unique<SdlAudioBackend>());
    SdlGraphics graphics(SDL_GetWindowSurface(sdlWindow));
    if (!graphics.ready()) {
      code = startFailure(std::string("cannot draw into the window: ") + SDL_GetError());
    } else {
      SurfaceBackend backend(graphics);
      // A recording settles the clock and the seed before the game starts, and keeps them.
      Options used;
      ScriptRecorder recorder;
      std::string error;
      if (!openRecording(options, used, recorder, error)) {
        code = startFailure(error);
      } else {
        HostSession session(used, factory, backend);
        if (recorder.isOpen()) {
          session.setRecorder(&recorder);
          std::fprintf(stderr, "vobi: recording the play to %s (F12 takes a picture)\n",
                       recorder.path().c_str());
        }
        Window window(sdlWindow, graphics, session, session.viewSize());
        window.adoptSurface(false);
        backend.setFullscreenToggle([&window] { return window.toggleFullscreen(); });
        if (!session.start(error)) {
          code = startFailure(error);
        } else {
          std::unique_ptr<ScriptRunner> runner;
          if (input.lines)
            runner = std::make_unique<ScriptRunner>(session, *input.lines, input.mode, stdout);
          std::unique_ptr<Monkey> monkey;
          if (options.monkeySeconds)
            monkey = std::make_unique<Monkey>(session, *options.monkeySeconds, launchSeed());
          code = runFrames(window, session, runner.get(), monkey.get(), recorder.isOpen());
        }
        session.setRecorder(nullptr);
        recorder.finish();
      }
    }
    Audio::shared().setBackend(nullptr);
  }
  SDL_DestroyWindow(sdlWindow);
  SDL_Quit();
  return code;
}

}  // namespace

int runHost(const Options& options, const ApplicationFactory& factory) {
  return options.offscreen ? runOffscreen(options, factory) : runWindow(options, factory);
}

}  // namespace engine
