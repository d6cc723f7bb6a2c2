// sdl_host.cpp: the window loop (events, pacing, presenting) and the offscreen loop.
#include "engine/platform/sdl/sdl_host.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/base/log.hpp"
#include "engine/host/host_hooks.hpp"
#include "engine/host/host_session.hpp"
#include "engine/host/letterbox.hpp"
#include "engine/host/monkey.hpp"
#include "engine/host/script_recorder.hpp"
#include "engine/host/script_runner.hpp"
#include "engine/platform/sdl/sdl_audio_backend.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"
#include "engine/platform/sdl/sdl_window.hpp"
#include "engine/scene/director.hpp"
#include "engine/services/audio.hpp"

namespace engine {
namespace {

constexpr double kScriptFrame = 1.0 / 60;
constexpr char kWindowTitle[] = "Vobi";
constexpr char kWindowIcon[] = "appIcon256.png";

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

// The frame loop of a window, until it is closed or the script and then the monkey (when there
// is one) end; returns the exit code. With `fixedSteps` (while recording) every frame is 1/60 s
// of play, as offscreen, so that a replay can step the very same frames: they are paced to real
// time and, when the machine falls behind, run without being drawn (one in kMostUndrawn at most)
// until they have caught up; after a stall longer than kCatchUpSeconds the schedule starts again
// from now.
int runFrames(SdlWindow& window, HostSession& session, ScriptRunner* runner, Monkey* monkey,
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
        SdlWindow window(sdlWindow, graphics, session, session.viewSize());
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
