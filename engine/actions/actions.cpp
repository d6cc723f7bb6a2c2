// actions.cpp: the kinds of timed action.
#include "engine/actions/actions.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.hpp"
#include "engine/scene/sprite.hpp"

namespace engine {
namespace {

// Frame times are sums of 1/60 s: absorb the rounding so a 1 s delay ends on frame 60.
constexpr double kTimeEpsilon = 1e-7;

}  // namespace

// ---- base kinds ----

void IntervalAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

// Returns the part of dt left over, which a composite hands to the next action. With a duration of
// 0.5 and 0.49 elapsed, a step of 0.02 ends the action and returns 0.01. The last update gets
// exactly 1, so the end value is met whatever the frame times. A zero duration ends here on the
// first step and never reaches the division below.
double IntervalAction::step(double dt) {
  if (done_ || stopped_) return dt;
  elapsed_ += dt;
  if (elapsed_ + kTimeEpsilon >= duration_) {
    update(1);
    done_ = true;
    return std::max(0.0, elapsed_ - duration_);
  }
  update(elapsed_ / duration_);
  return 0;
}

// Takes no time, so the whole dt is passed on. It is marked done before execute(), so a call-back
// that leads back into step() cannot run it twice.
double InstantAction::step(double dt) {
  if (done_ || stopped_) return dt;
  done_ = true;
  execute();
  return dt;
}

ActionPtr DelayTime::create(double seconds) {
  return std::make_shared<DelayTime>(seconds);
}

ActionPtr CallFunc::create(std::function<void()> fn) {
  return std::make_shared<CallFunc>(std::move(fn));
}
void CallFunc::execute() {
  if (fn_) fn_();
}

ActionPtr CallFuncN::create(std::function<void(Node*)> fn) {
  return std::make_shared<CallFuncN>(std::move(fn));
}
void CallFuncN::execute() {
  if (fn_) fn_(target_);
}

ActionPtr CallFuncND::create(std::function<void(Node*, void*)> fn, void* data) {
  return std::make_shared<CallFuncND>(std::move(fn), data);
}
// data_ is a bare pointer handed through as it is, so what it points to must still exist when the
// action runs.
void CallFuncND::execute() {
  if (fn_) fn_(target_, data_);
}

ActionPtr Show::create() {
  return std::make_shared<Show>();
}
void Show::execute() {
  if (target_) target_->setVisible(true);
}

ActionPtr Hide::create() {
  return std::make_shared<Hide>();
}
void Hide::execute() {
  if (target_) target_->setVisible(false);
}

ActionPtr RemoveSelf::create() {
  return std::make_shared<RemoveSelf>();
}
void RemoveSelf::execute() {
  // Steps like this one can stop the very action that is running, which is why the composites look
  // at stopped_ straight after stepping a child.
  if (target_) target_->removeFromParentAndCleanup(true);
}

// ---- composites ----

ActionPtr Sequence::create(std::vector<ActionPtr> steps) {
  return std::make_shared<Sequence>(std::move(steps));
}

// Null steps are dropped here, so the other methods can use each entry without a check.
Sequence::Sequence(std::vector<ActionPtr> steps) {
  for (auto& s : steps) {
    if (s) steps_.push_back(std::move(s));
  }
}

// Only the first step is started. Later ones start when their turn comes, so a MoveTo further on
// reads the position its predecessors left.
void Sequence::start(Node* target) {
  Action::start(target);
  index_ = 0;
  if (!steps_.empty()) steps_[0]->start(target);
}

// Spends dt across as many steps as it covers. For a 0.01 s delay, a call-back and a move, a frame
// of 0.0167 leaves 0.0067 after the delay; the call-back runs and the move begins with 0.0067, all
// in one frame.
double Sequence::step(double dt) {
  if (done_ || stopped_) return dt;
  while (index_ < steps_.size()) {
    double left = steps_[index_]->step(dt);
    if (stopped_) return 0;
    if (!steps_[index_]->isDone()) return 0;
    ++index_;
    if (index_ < steps_.size()) steps_[index_]->start(target_);
    dt = left;
  }
  // An empty sequence comes straight here and gives back all of dt.
  done_ = true;
  return dt;
}

// A negative duration stands for endless, and one endless step makes the whole sequence endless.
double Sequence::duration() const {
  double total = 0;
  for (const auto& s : steps_) {
    double d = s->duration();
    if (d < 0) return -1;
    total += d;
  }
  return total;
}

// Steps before index_ are done and later ones have not started, so only the current one needs
// stopping.
void Sequence::stop() {
  Action::stop();
  if (index_ < steps_.size()) steps_[index_]->stop();
}

ActionPtr Spawn::create(std::vector<ActionPtr> parts) {
  return std::make_shared<Spawn>(std::move(parts));
}

Spawn::Spawn(std::vector<ActionPtr> parts) {
  for (auto& p : parts) {
    if (p) parts_.push_back(std::move(p));
  }
}

// All parts start together, before any is stepped, so each reads the target as it was before the
// spawn changed it.
void Spawn::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  for (auto& p : parts_)
    p->start(target);
}

// Finished parts are skipped while the longer ones run on. The leftover comes from the spawn's own
// clock, as each part has a different one: parts of 0.2 and 0.5 s with 0.51 elapsed leave 0.01.
double Spawn::step(double dt) {
  if (done_ || stopped_) return dt;
  elapsed_ += dt;
  bool all = true;
  for (auto& p : parts_) {
    if (!p->isDone()) p->step(dt);
    if (stopped_) return 0;
    if (!p->isDone()) all = false;
  }
  if (!all) return 0;
  done_ = true;
  return std::max(0.0, elapsed_ - duration());
}

double Spawn::duration() const {
  double longest = 0;
  for (const auto& p : parts_) {
    double d = p->duration();
    if (d < 0) return -1;
    longest = std::max(longest, d);
  }
  return longest;
}

void Spawn::stop() {
  Action::stop();
  for (auto& p : parts_)
    p->stop();
}

ActionPtr Repeat::create(ActionPtr inner, unsigned times) {
  return std::make_shared<Repeat>(std::move(inner), times);
}

Repeat::Repeat(ActionPtr inner, unsigned times) : inner_(std::move(inner)), times_(times) {}

void Repeat::start(Node* target) {
  Action::start(target);
  count_ = 0;
  if (inner_) inner_->start(target);
}

double Repeat::step(double dt) {
  if (done_ || stopped_) return dt;
  // Nothing to repeat: the step ends at once and all of dt goes on to whatever follows.
  if (!inner_ || times_ == 0) {
    done_ = true;
    return dt;
  }
  // A new round starts with the leftover of the last one, even a zero leftover, so a call-back at
  // the start of the round runs exactly on time. The loop ends: every round either absorbs the
  // time or counts towards `times_`.
  while (true) {
    double left = inner_->step(dt);
    if (stopped_) return 0;
    if (!inner_->isDone()) return 0;
    if (++count_ >= times_) {
      done_ = true;
      return left;
    }
    inner_->start(target_);
    dt = left;
  }
}

// An endless inner action stays endless; multiplying its -1 would give a meaningless length.
double Repeat::duration() const {
  double d = inner_ ? inner_->duration() : 0;
  return d < 0 ? -1 : d * times_;
}

void Repeat::stop() {
  Action::stop();
  if (inner_) inner_->stop();
}

ActionPtr RepeatForever::create(ActionPtr inner) {
  return std::make_shared<RepeatForever>(std::move(inner));
}

RepeatForever::RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}

void RepeatForever::start(Node* target) {
  Action::start(target);
  if (inner_) inner_->start(target);
}

double RepeatForever::step(double dt) {
  if (stopped_ || !inner_) return 0;
  while (true) {
    double left = inner_->step(dt);
    if (stopped_ || !inner_->isDone()) return 0;
    inner_->start(target_);
    // A round of no length would spin for ever inside one frame: one round per frame then.
    if (inner_->duration() <= 0) return 0;
    dt = left;
  }
}

void RepeatForever::stop() {
  Action::stop();
  if (inner_) inner_->stop();
}

// ---- properties ----

ActionPtr FadeTo::create(double seconds, std::uint8_t to) {
  return std::make_shared<FadeTo>(seconds, to);
}

// The start value is read here and not at creation, so the fade begins from whatever opacity the
// target has by then.
void FadeTo::start(Node* target) {
  IntervalAction::start(target);
  from_ = target ? target->getOpacity() : 0;
}

void FadeTo::update(double t) {
  if (!target_) return;
  // Worked out in double because the difference can be negative, then rounded: from 255 to 0 at t
  // = 0.25 gives 191.25, set as 191.
  double v = from_ + (static_cast<double>(to_) - from_) * t;
  target_->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
}

ActionPtr MoveTo::create(double seconds, Vec2 to) {
  return std::make_shared<MoveTo>(seconds, to);
}

void MoveTo::start(Node* target) {
  IntervalAction::start(target);
  from_ = target ? target->getPosition() : Vec2{};
}

void MoveTo::update(double t) {
  if (!target_) return;
  auto ft = static_cast<float>(t);
  // Set from the stored start, so any other movement of the target in the meantime is overwritten,
  // unlike in MoveBy.
  target_->setPosition(from_ + (to_ - from_) * ft);
}

ActionPtr MoveBy::create(double seconds, Vec2 delta) {
  return std::make_shared<MoveBy>(seconds, delta);
}

void MoveBy::start(Node* target) {
  IntervalAction::start(target);
  done_t_ = 0;
}

// Adds only the share gained since the last update, so several of these can move one target
// together. With a delta of 100, t going from 0.25 to 0.4 adds 15, and the shares come to the full
// delta at t = 1.
void MoveBy::update(double t) {
  if (!target_) return;
  auto part = static_cast<float>(t - done_t_);
  done_t_ = t;
  target_->setPosition(target_->getPosition() + delta_ * part);
}

ActionPtr ScaleTo::create(double seconds, float s) {
  return std::make_shared<ScaleTo>(seconds, s, s);
}

ActionPtr ScaleTo::create(double seconds, float sx, float sy) {
  return std::make_shared<ScaleTo>(seconds, sx, sy);
}

void ScaleTo::start(Node* target) {
  IntervalAction::start(target);
  if (target) {
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
  }
}

void ScaleTo::update(double t) {
  if (!target_) return;
  auto ft = static_cast<float>(t);
  target_->setScale(fromX_ + (toX_ - fromX_) * ft, fromY_ + (toY_ - fromY_) * ft);
}

ActionPtr RotateTo::create(double seconds, float degrees) {
  return std::make_shared<RotateTo>(seconds, degrees);
}

// Turns the shorter way round, with diff_ kept above -180 and up to 180. From 350 to 10 the
// difference is -340, which becomes 20, so the turn ends at 370 rather than spinning back. An
// exact half turn goes the positive way.
void RotateTo::start(Node* target) {
  IntervalAction::start(target);
  from_ = target ? target->getRotation() : 0;
  float d = std::fmod(to_ - from_, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  diff_ = d;
}

void RotateTo::update(double t) {
  if (target_) target_->setRotation(from_ + diff_ * static_cast<float>(t));
}

ActionPtr RotateBy::create(double seconds, float degrees) {
  return std::make_shared<RotateBy>(seconds, degrees);
}

void RotateBy::start(Node* target) {
  IntervalAction::start(target);
  done_t_ = 0;
}

// The degrees are used as given, so 720 makes two full turns where RotateTo would make none. As in
// MoveBy, only the new share is added each time.
void RotateBy::update(double t) {
  if (!target_) return;
  auto part = static_cast<float>(t - done_t_);
  done_t_ = t;
  target_->setRotation(target_->getRotation() + delta_ * part);
}

// ---- frame animation ----

ActionPtr Animate::create(std::shared_ptr<Animation> animation) {
  return std::make_shared<Animate>(std::move(animation));
}

Animate::Animate(std::shared_ptr<Animation> animation) : animation_(std::move(animation)) {}

void Animate::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  // No frame has index -1, so the first step after a start sets a picture even if the last run
  // showed the same one.
  shown_ = -1;
}

double Animate::duration() const {
  if (!animation_) return 0;
  if (animation_->loops() < 0) return -1;
  return animation_->loopDuration() * animation_->loops();
}

bool Animate::isDone() const {
  return done_;
}

// Needs an animation with at least one frame, which step() checks first. With four frames of 0.1 s
// in a 0.4 s loop, time 0.55 falls 0.15 into the second loop and shows index 1. Without a delay
// per frame, the last one is shown.
void Animate::showFrameAt(double time) {
  const auto& frames = animation_->frames();
  int n = static_cast<int>(frames.size());
  double loop = animation_->loopDuration();
  double within = loop > 0 ? std::fmod(time + kTimeEpsilon, loop) : 0;
  int k = animation_->delayPerUnit() > 0
              ? static_cast<int>(std::floor(within / animation_->delayPerUnit()))
              : n - 1;
  k = std::clamp(k, 0, n - 1);
  if (k == shown_) return;
  shown_ = k;
  // On a target that is not a Sprite the cast gives null; the time still runs, but nothing is
  // shown.
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(frames[k]);
}

double Animate::step(double dt) {
  if (done_ || stopped_) return dt;
  if (!animation_ || animation_->frames().empty()) {
    done_ = true;
    return dt;
  }
  elapsed_ += dt;
  double total = duration();
  // A negative total means endless, so such an animation never ends here.
  if (total >= 0 && elapsed_ + kTimeEpsilon >= total) {
    // The sprite stays on the last frame.
    shown_ = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
      sprite->setSpriteFrame(animation_->frames().back());
    }
    done_ = true;
    return std::max(0.0, elapsed_ - total);
  }
  showFrameAt(elapsed_);
  return 0;
}

// ---- spline ----

ActionPtr CardinalSplineTo::create(double seconds, std::vector<Vec2> points, float tension) {
  return std::make_shared<CardinalSplineTo>(seconds, std::move(points), tension);
}

// The curve begins at the first point, not at the target's own position, so the target jumps there
// if it stands elsewhere.
void CardinalSplineTo::update(double t) {
  if (!target_ || points_.empty()) return;
  const int n = static_cast<int>(points_.size());
  // Ending on the stored point avoids rounding, and keeps p at n - 2 or less below, so p + 1 is a
  // real point.
  if (n == 1 || t >= 1) {
    target_->setPosition(points_.back());
    return;
  }
  // Each stretch between two points gets an equal share of the time, however long it is. With five
  // points, t = 0.6 gives 2.4: stretch 2, 0.4 of the way along.
  double scaled = t * (n - 1);
  int p = static_cast<int>(std::floor(scaled));
  double lt = scaled - p;
  auto at = [&](int i) { return points_[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
  Vec2 p0 = at(p - 1), p1 = at(p), p2 = at(p + 1), p3 = at(p + 2);
  // Cardinal basis with s = (1 - tension) / 2; end points repeat as their own control points.
  double s = (1.0 - tension_) / 2;
  double t2 = lt * lt, t3 = t2 * lt;
  // At lt = 0 only b2 is 1 and at lt = 1 only b3, so the curve passes through each point and the
  // stretches join. A tension of 1 makes s zero, which drops the outer points and leaves straight
  // lines.
  double b1 = -s * t3 + 2 * s * t2 - s * lt;
  double b2 = (2 - s) * t3 + (s - 3) * t2 + 1;
  double b3 = (s - 2) * t3 + (3 - 2 * s) * t2 + s * lt;
  double b4 = s * t3 - s * t2;
  target_->setPosition({static_cast<float>(p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4),
                        static_cast<float>(p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4)});
}

}  // namespace engine
