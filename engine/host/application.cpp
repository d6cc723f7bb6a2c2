// application.cpp: native start, re-initialisation and the background hooks.
#include "engine/host/application.hpp"

#include "engine/host/host_hooks.hpp"
#include "engine/scene/director.hpp"

namespace engine {

AppLifecycle::AppLifecycle(ApplicationFactory factory) : factory_(std::move(factory)) {}

AppLifecycle::~AppLifecycle() = default;

bool AppLifecycle::nativeStart(int width, int height) {
  Director& director = Director::getInstance();
  director.setViewSize({static_cast<float>(width), static_cast<float>(height)});
  if (started_) {
    // The drawing context was re-created: pixels come back, the game goes on untouched.
    ++reinitialisations_;
    if (Graphics* g = director.graphics()) g->reloadTextures();
    notifyContextRestored();
    return launched_;
  }
  started_ = true;
  app_ = factory_ ? factory_() : nullptr;
  if (!app_) return false;
  launched_ = app_->applicationDidFinishLaunching();
  return launched_;
}

void AppLifecycle::enterBackground() {
  if (app_ && launched_) app_->applicationDidEnterBackground();
}

void AppLifecycle::enterForeground() {
  if (app_ && launched_) app_->applicationWillEnterForeground();
}

}  // namespace engine
