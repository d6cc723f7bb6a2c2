// actions.hpp: the kinds of timed action: delays, call-backs, sequences, repeats, fades, moves,
// scales, turns, frame animations and splines. All interpolation is linear.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/scene/action.hpp"
#include "engine/scene/animation.hpp"

namespace engine {

using ActionPtr = std::shared_ptr<Action>;

// An action with a fixed length that maps its progress 0..1 onto the target through update().
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double seconds) : duration_(seconds > 0 ? seconds : 0) {}
  void start(Node* target) override;
  double step(double dt) override;
  double duration() const override { return duration_; }
  double elapsed() const { return elapsed_; }

 protected:
  // Progress t in [0, 1]; called with 1 exactly once, when the action ends.
  virtual void update(double t) = 0;

 private:
  double duration_;
  double elapsed_ = 0;
};

// An action that happens at once when a step reaches it.
class InstantAction : public Action {
 public:
  double step(double dt) override;
  double duration() const override { return 0; }

 protected:
  virtual void execute() = 0;
};

class DelayTime final : public IntervalAction {
 public:
  static ActionPtr create(double seconds);
  explicit DelayTime(double seconds) : IntervalAction(seconds) {}

 protected:
  void update(double) override {}
};

// Call-backs: with no argument, with the node running the action, with the node and a pointer.
class CallFunc final : public InstantAction {
 public:
  static ActionPtr create(std::function<void()> fn);
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

 protected:
  void execute() override;

 private:
  std::function<void()> fn_;
};

class CallFuncN final : public InstantAction {
 public:
  static ActionPtr create(std::function<void(Node*)> fn);
  explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}

 protected:
  void execute() override;

 private:
  std::function<void(Node*)> fn_;
};

class CallFuncND final : public InstantAction {
 public:
  static ActionPtr create(std::function<void(Node*, void*)> fn, void* data);
  CallFuncND(std::function<void(Node*, void*)> fn, void* data) : fn_(std::move(fn)), data_(data) {}

 protected:
  void execute() override;

 private:
  std::function<void(Node*, void*)> fn_;
  void* data_;
};

class Show final : public InstantAction {
 public:
  static ActionPtr create();

 protected:
  void execute() override;
};

class Hide final : public InstantAction {
 public:
  static ActionPtr create();

 protected:
  void execute() override;
};

// Removes the target from its parent (with cleanup).
class RemoveSelf final : public InstantAction {
 public:
  static ActionPtr create();

 protected:
  void execute() override;
};

// Steps one after the other; the leftover time of a finished step goes to the next one, and
// instant steps run in the frame in which the sequence reaches them.
class Sequence final : public Action {
 public:
  static ActionPtr create(std::vector<ActionPtr> steps);
  explicit Sequence(std::vector<ActionPtr> steps);
  void start(Node* target) override;
  double step(double dt) override;
  double duration() const override;
  void stop() override;

 private:
  std::vector<ActionPtr> steps_;
  std::size_t index_ = 0;
};

// Steps side by side; done when the longest is done.
class Spawn final : public Action {
 public:
  static ActionPtr create(std::vector<ActionPtr> parts);
  explicit Spawn(std::vector<ActionPtr> parts);
  void start(Node* target) override;
  double step(double dt) override;
  double duration() const override;
  void stop() override;

 private:
  std::vector<ActionPtr> parts_;
  double elapsed_ = 0;
};

// Runs `inner` n times back to back, keeping exact cumulative timing.
class Repeat final : public Action {
 public:
  static ActionPtr create(ActionPtr inner, unsigned times);
  Repeat(ActionPtr inner, unsigned times);
  void start(Node* target) override;
  double step(double dt) override;
  double duration() const override;
  void stop() override;

 private:
  ActionPtr inner_;
  unsigned times_;
  unsigned count_ = 0;
};

// Runs `inner` again and again for as long as the target lives.
class RepeatForever final : public Action {
 public:
  static ActionPtr create(ActionPtr inner);
  explicit RepeatForever(ActionPtr inner);
  void start(Node* target) override;
  double step(double dt) override;
  double duration() const override { return -1; }
  bool isDone() const override { return false; }
  void stop() override;

 private:
  ActionPtr inner_;
};

// Opacity from its value at the start to `to`.
class FadeTo : public IntervalAction {
 public:
  static ActionPtr create(double seconds, std::uint8_t to);
  FadeTo(double seconds, std::uint8_t to) : IntervalAction(seconds), to_(to) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  std::uint8_t from_ = 0, to_;
};

struct FadeIn {
  static ActionPtr create(double seconds) { return FadeTo::create(seconds, 255); }
};
struct FadeOut {
  static ActionPtr create(double seconds) { return FadeTo::create(seconds, 0); }
};

class MoveTo final : public IntervalAction {
 public:
  static ActionPtr create(double seconds, Vec2 to);
  MoveTo(double seconds, Vec2 to) : IntervalAction(seconds), to_(to) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  Vec2 from_, to_;
};

// Relative move; several at once add up.
class MoveBy final : public IntervalAction {
 public:
  static ActionPtr create(double seconds, Vec2 delta);
  MoveBy(double seconds, Vec2 delta) : IntervalAction(seconds), delta_(delta) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  Vec2 delta_;
  double done_t_ = 0;
};

// Scale to a value on both axes (or to sx, sy).
class ScaleTo final : public IntervalAction {
 public:
  static ActionPtr create(double seconds, float s);
  static ActionPtr create(double seconds, float sx, float sy);
  ScaleTo(double seconds, float sx, float sy) : IntervalAction(seconds), toX_(sx), toY_(sy) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Turn to an absolute angle the short way: the difference is taken in (-180, 180], so exactly
// 180 degrees turns clockwise.
class RotateTo final : public IntervalAction {
 public:
  static ActionPtr create(double seconds, float degrees);
  RotateTo(double seconds, float degrees) : IntervalAction(seconds), to_(degrees) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  float from_ = 0, to_, diff_ = 0;
};

// Turn by a relative angle (clockwise positive); several at once add up.
class RotateBy final : public IntervalAction {
 public:
  static ActionPtr create(double seconds, float degrees);
  RotateBy(double seconds, float degrees) : IntervalAction(seconds), delta_(degrees) {}
  void start(Node* target) override;

 protected:
  void update(double t) override;

 private:
  float delta_;
  double done_t_ = 0;
};

// Shows the animation's frames on a sprite: frame k from k * delay within each loop, frame 0 at
// the first step; the sprite stays on the last frame at the end. Loops -1 play for ever.
class Animate final : public Action {
 public:
  static ActionPtr create(std::shared_ptr<Animation> animation);
  explicit Animate(std::shared_ptr<Animation> animation);
  void start(Node* target) override;
  double step(double dt) override;
  double duration() const override;
  bool isDone() const override;

 private:
  void showFrameAt(double time);
  std::shared_ptr<Animation> animation_;
  double elapsed_ = 0;
  int shown_ = -1;
};

// Moves along a cardinal spline through absolute points (tension 0: Catmull-Rom).
class CardinalSplineTo final : public IntervalAction {
 public:
  static ActionPtr create(double seconds, std::vector<Vec2> points, float tension);
  CardinalSplineTo(double seconds, std::vector<Vec2> points, float tension)
      : IntervalAction(seconds), points_(std::move(points)), tension_(tension) {}

 protected:
  void update(double t) override;

 private:
  std::vector<Vec2> points_;
  float tension_;
};

}  // namespace engine
