// application.hpp: the game's application object and the host's entry into it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/url_opener.hpp"

namespace engine {

// Class representing the game as the host sees it: three hooks, all called on the main loop.
class Application {
 public:
  virtual ~Application() = default;
  // Runs once, after the view exists and the graphics backend is attached. The game sets its
  // frame interval and runs its first scene here. False means the game could not start.
  virtual bool applicationDidFinishLaunching() = 0;
  // The window was minimised (or the device left the game): stop the frame loop, pause audio.
  virtual void applicationDidEnterBackground() = 0;
  // The window is back: restart the frame loop, resume audio. The same scene goes on.
  virtual void applicationWillEnterForeground() = 0;
  // The line the host shows the grown-up at the screen when a link could not be opened, in the
  // game's language; by default in English, with the reason as logged.
  virtual std::string linkNotOpenedNotice(const UrlFailure& failure) const {
    return englishNotice(failure);
  }
};

// Makes the game's application object. The program names exactly one factory.
using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// Class representing the host's native start and what follows from it.
//
// The first nativeStart sets the view size, creates the application through the factory and
// launches it once. Every later call is the re-initialisation path of a drawing context that
// was lost and re-created: every live texture is re-uploaded and the context-restored listeners
// run (see host_hooks.hpp); no second application is made, launch never runs again and no game
// state is touched.
class AppLifecycle {
 public:
  explicit AppLifecycle(ApplicationFactory factory);
  ~AppLifecycle();
  AppLifecycle(const AppLifecycle&) = delete;
  AppLifecycle& operator=(const AppLifecycle&) = delete;

  // False when the factory made nothing or the launch hook returned false (first call only).
  bool nativeStart(int width, int height);
  void enterBackground();
  void enterForeground();
  // Destroys the application object (at exit, after the scenes are gone).
  void shutdown() { app_.reset(); }

  Application* application() const { return app_.get(); }
  bool launched() const { return launched_; }
  int reinitialisations() const { return reinitialisations_; }

 private:
  ApplicationFactory factory_;
  std::unique_ptr<Application> app_;
  bool started_ = false;
  bool launched_ = false;
  int reinitialisations_ = 0;
};

}  // namespace engine
