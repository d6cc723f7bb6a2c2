// director.cpp: the frame loop, deferred scene replacement with fades, touches and drawing.
#include "engine/scene/director.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/scene/texture_cache.hpp"

namespace engine {
namespace {

// Kept outside the instance so that alive() can be asked without creating the director, and after
// it was destroyed.
bool directorAlive = false;
constexpr double kMaxFrameTime = 1.0 / 20;

}  // namespace

Director& Director::getInstance() {
  static Director instance;
  directorAlive = true;
  return instance;
}

bool Director::alive() {
  return directorAlive;
}

Director::~Director() {
  directorAlive = false;
}

// Only the first scene is entered at once; with one already running, the change waits for the next
// frame as a replacement without a fade.
void Director::runWithScene(std::shared_ptr<Scene> scene) {
  if (!scene) return;
  if (running_) {
    replaceScene(std::move(scene), 0);
    return;
  }
  running_ = std::move(scene);
  running_->onEnter();
}

void Director::replaceScene(std::shared_ptr<Scene> scene, float seconds, Color3B through) {
  if (!scene) return;
  if (!running_) {
    runWithScene(std::move(scene));
    return;
  }
  // The latest request wins; it starts at the beginning of the next frame.
  pending_ = std::move(scene);
  pendingDuration_ = std::max(0.0f, seconds);
  pendingColor_ = through;
}

// Time that passed while stopped must not reach the game, so the first frame after a stop gets
// zero. Calling this while already animating changes nothing.
void Director::startAnimation() {
  if (!animating_) nextDeltaZero_ = true;
  animating_ = true;
}

void Director::beginPendingTransition() {
  if (!pending_) return;
  // A change requested during a fade ends that fade at once.
  if (transition_.active) finishTransition();
  // The touch handlers drop input during a transition, so touches under way would never get their
  // end; they are cancelled first.
  touches_.cancelAll();
  std::shared_ptr<Scene> next = std::move(pending_);
  pending_.reset();
  // The transition holds the old scene, which stays entered and keeps running during the fade
  // beside the new one. Its onExit comes after the new scene's onEnter, even with no fade.
  transition_ = Transition{true, running_, pendingDuration_, 0, pendingColor_};
  // The fade's length shows whether an interstitial was expected to cover the change.
  log("Cambio de escena: fundido de %.1f s", transition_.duration);
  running_ = next;
  running_->onEnter();
  if (transition_.duration <= 0) finishTransition();
}

void Director::finishTransition() {
  if (!transition_.active) return;
  std::shared_ptr<Scene> old = std::move(transition_.from);
  // The state is cleared before the scene's call-backs run, so a nested call finds no active
  // transition and returns.
  transition_ = Transition{};
  if (old) {
    if (old->isRunning()) old->onExit();
    old->cleanup();
    // The last reference held here must go before the cache is swept, or the old scene's pictures
    // would still be in use.
    old.reset();
    // What the scene left showed only there: the cache keeps what the new scene shows.
    TextureCache::getInstance().removeUnusedTextures();
  }
}

void Director::mainLoop(double dt, bool draw) {
  if (!animating_) return;
  if (nextDeltaZero_) {
    dt = 0;
    nextDeltaZero_ = false;
  }
  // A slow frame advances the game by 0.05 s at most: after a 0.2 s hitch the other 0.15 s are
  // dropped. A negative time counts as zero.
  dt = std::clamp(dt, 0.0, kMaxFrameTime);
  // Scenes change before actions and updates, so a new scene is already stepped in the frame that
  // enters it, and that frame's time counts toward the fade.
  beginPendingTransition();
  actions_.update(dt);
  runUpdates(dt);
  if (transition_.active) {
    transition_.elapsed += dt;
    if (transition_.elapsed >= transition_.duration) finishTransition();
  }
  gameTime_ += dt;
  ++frames_;
  if (draw) drawScene();
}

void Director::drawScene() {
  if (!graphics_) return;
  ++framesDrawn_;
  Renderer& r = graphics_->renderer();
  r.beginFrame({0, 0, 0, 255});
  if (transition_.active) {
    // The old scene fades out under the colour during the first half, the new one fades in from it
    // during the second half.
    double half = transition_.duration / 2;
    double t = transition_.elapsed;
    double cover;
    if (t < half) {
      if (transition_.from) transition_.from->visit(r, Affine::identity(), 255);
      cover = half > 0 ? t / half : 1;
    } else {
      if (running_) running_->visit(r, Affine::identity(), 255);
      cover = half > 0 ? 1 - (t - half) / half : 0;
    }
    auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0, 1.0) * 255));
    Color3B c = transition_.color;
    r.fillRect(viewRect(), {c.r, c.g, c.b, alpha});
  } else if (running_) {
    running_->visit(r, Affine::identity(), 255);
  }
  // Drawn last, so it lies above the scene and is not dimmed by the fade.
  if (overlay_) overlay_(r);
  r.endFrame();
}

void Director::touchesBegan(const std::vector<Touch>& touches) {
  if (!animating_ || isInTransition()) return;
  touches_.touchesBegan(touches);
}

void Director::touchesMoved(const std::vector<Touch>& touches) {
  if (!animating_ || isInTransition()) return;
  touches_.touchesMoved(touches);
}

void Director::touchesEnded(const std::vector<Touch>& touches) {
  if (!animating_ || isInTransition()) return;
  touches_.touchesEnded(touches);
}

// An entry marked removed doesn't count as scheduled: a node that unschedules and schedules itself
// again within one update gets a new entry at the end.
void Director::scheduleUpdate(Node* node) {
  for (auto& s : updates_) {
    if (s.node == node && !s.removed) return;
  }
  updates_.push_back({node});
}

// During runUpdates entries are only marked, since erasing would shift the indices of the loop; it
// erases them when it ends.
void Director::unscheduleUpdate(Node* node) {
  for (auto& s : updates_) {
    if (s.node == node) s.removed = true;
  }
  if (!updating_) std::erase_if(updates_, [](const Scheduled& s) { return s.removed; });
}

void Director::runUpdates(double dt) {
  updating_ = true;
  const std::size_t count = updates_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The removed mark is tested first, so the node of a removed entry is not touched. Entries
    // added during the loop lie beyond `count` and wait for the next frame.
    if (updates_[i].removed || !updates_[i].node->isRunning()) continue;
    // Holds the node through its own update, which may drop the last other reference to it.
    std::shared_ptr<Node> keep = updates_[i].node->sharedFromThis();
    keep->update(static_cast<float>(dt));
  }
  updating_ = false;
  std::erase_if(updates_, [](const Scheduled& s) { return s.removed; });
}

// The waiting scene is dropped without being entered. The lists are cleared after the scenes'
// onExit and cleanup, so whatever those calls add is cleared too.
void Director::reset() {
  pending_.reset();
  if (transition_.active) finishTransition();
  if (running_) {
    if (running_->isRunning()) running_->onExit();
    running_->cleanup();
    running_.reset();
  }
  actions_.clear();
  touches_.clear();
  updates_.clear();
  animating_ = true;
  nextDeltaZero_ = false;
  gameTime_ = 0;
  frames_ = 0;
  framesDrawn_ = 0;
}

}  // namespace engine
