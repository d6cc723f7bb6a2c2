// director.hpp: runs scenes: the frame loop, scene replacement with fades, touches and drawing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/geometry.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/action.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/touch.hpp"

namespace engine {

// Class representing the stage: one running scene at a time, replaced through a fade.
//
// A frame (mainLoop) does, in order: start a requested scene change, step the actions, call the
// scheduled updates, advance the fade, draw. Replacement is deferred: replaceScene() only records
// the request. When the fade starts the new scene becomes active (onEnter) and input is blocked;
// both scenes run their actions during the fade; at its end the old scene leaves (onExit) and is
// released, its pictures that nothing else shows leave the picture cache, and input is
// accepted again.
class Director {
 public:
  static Director& getInstance();
  // False once the process-wide director has been destroyed at exit (nodes held by globals may
  // be released after it).
  static bool alive();
  ~Director();

  // The platform's graphics backend (set by the host before the first scene).
  void setGraphics(Graphics* graphics) { graphics_ = graphics; }
  Graphics* graphics() const { return graphics_; }

  void setViewSize(Size s) { viewSize_ = s; }
  Size getWinSize() const { return viewSize_; }
  Rect viewRect() const { return {0, 0, viewSize_.width, viewSize_.height}; }

  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }

  void runWithScene(std::shared_ptr<Scene> scene);
  // Fades the running scene out to `through` and the new one in, over `seconds` in total.
  void replaceScene(std::shared_ptr<Scene> scene, float seconds, Color3B through = {0, 0, 0});
  Scene* getRunningScene() const { return running_.get(); }
  bool isInTransition() const { return transition_.active || pending_ != nullptr; }

  // While stopped, frames do nothing (no actions, no drawing, no input). The first frame after a
  // restart uses dt = 0 so that sequences do not jump by the time spent stopped.
  void stopAnimation() { animating_ = false; }
  void startAnimation();
  bool isAnimating() const { return animating_; }

  // One frame of `dt` seconds (capped at 1/20 s so that timers a tenth of a second apart never
  // collapse into one frame after a stall). Draws when `draw` is true.
  void mainLoop(double dt, bool draw = true);
  // Draws the current frame again (for screenshots and window exposes).
  void drawScene();
  // Drawn after the scene, above everything (the simulated ad provider's banners and cards).
  void setOverlayDrawer(std::function<void(Renderer&)> drawer) { overlay_ = std::move(drawer); }

  // Touches from the host, in view pixels with the origin at the bottom-left. Dropped while the
  // loop is stopped or a fade runs.
  void touchesBegan(const std::vector<Touch>& touches);
  void touchesMoved(const std::vector<Touch>& touches);
  void touchesEnded(const std::vector<Touch>& touches);

  ActionManager& actionManager() { return actions_; }
  TouchDispatcher& touchDispatcher() { return touches_; }

  // Per-frame updates of nodes (particles, scroll views), called in registration order.
  void scheduleUpdate(Node* node);
  void unscheduleUpdate(Node* node);

  // Total game time stepped so far (seconds).
  double gameTime() const { return gameTime_; }
  std::uint64_t frameCount() const { return frames_; }
  // Frames drawn so far (a frame run without drawing, as offscreen, does not count).
  std::uint64_t framesDrawn() const { return framesDrawn_; }

  // Drops every scene, action, handler and update (tests; the host at exit).
  void reset();

 private:
  struct Transition {
    bool active = false;
    std::shared_ptr<Scene> from;
    double duration = 0;
    double elapsed = 0;
    Color3B color;
  };
  void beginPendingTransition();
  void finishTransition();
  void runUpdates(double dt);

  Graphics* graphics_ = nullptr;
  Size viewSize_{480, 320};
  double interval_ = 1.0 / 60;
  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> pending_;
  double pendingDuration_ = 0;
  Color3B pendingColor_;
  Transition transition_;
  bool animating_ = true;
  bool nextDeltaZero_ = false;
  ActionManager actions_;
  TouchDispatcher touches_;
  struct Scheduled {
    Node* node;
    bool removed = false;
  };
  std::vector<Scheduled> updates_;
  bool updating_ = false;
  std::function<void(Renderer&)> overlay_;
  double gameTime_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace engine
