// monkey.cpp: the moves of random play and their frames.
#include "engine/host/monkey.hpp"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/host/ad_overlay.hpp"
#include "engine/host/scene_dump.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/keyboard.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/local_clock.hpp"

namespace engine {
namespace {

// Turns seconds into frame counts, so it has to agree with the frame length the driver uses.
constexpr double kFramesPerSecond = 60;
constexpr int kFirstFinger = 1;  // touch 0 is the mouse's and the script's

// What a child types: letters, accents, markup, emoji sequences, a whole line at once.
const char* const kTyped[] = {"a",   "Z",        "ñ",
                              "é",   "Lulú",     "<&>",
                              "\"'", "👍🏽", "👨‍👩‍👧",
                              "🇪🇸",  "e\u0301",  "Pochín Vobi Bebé 123"};

// Clock moves: the hours and days of real life, and a clock set a year off either way.
const double kClockHours[] = {1, 3, 7, 13, 25, 49, 24 * 3, 24 * 8, -1, -25, -24 * 360, 24 * 360};

// The key under which button presses are counted; buttons showing the same picture share one
// count.
std::string pictureOf(const Node& node) {
  NodeDescription d;
  node.describe(d);
  return d.picture.value_or("");
}

std::string readableName(const Node& node) {
  const char* raw = typeid(node).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. The returned
  // string is built before the buffer is released.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : raw;
}

}  // namespace

Monkey::Monkey(HostSession& session, double seconds, std::uint64_t seed)
    : session_(session),
      rng_(seed ^ 0x6D6F6E6B6579ull),  // "monkey": another stream than the game's
      framesLeft_(std::lround(seconds * kFramesPerSecond)),
      seconds_(seconds) {}

// Both ends are included, so between(0, 1) is a coin toss.
int Monkey::between(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

// Also serves for distances in pixels, not just for times.
double Monkey::seconds(double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng_);
}

// Rounds to whole frames and never gives 0: 0.05 s is 3 frames, and anything shorter than one
// frame still takes one.
long Monkey::framesFor(double s) const {
  return std::max(1L, std::lround(s * kFramesPerSecond));
}

// Braced initialisers are evaluated left to right, so x is always drawn before y. Drawing them as
// function arguments would leave that order open, and with it the play a seed gives.
Vec2 Monkey::randomPoint() {
  const Size view = session_.viewSize();
  return {static_cast<float>(seconds(0, view.width - 1)),
          static_cast<float>(seconds(0, view.height - 1))};
}

// Each call either spends one frame of the budget and returns true, or finishes the run. A move is
// a queue of steps, and a new one is planned only when the queue is empty, so moves never overlap.
bool Monkey::beforeFrame() {
  if (framesLeft_ <= 0) {
    if (steps_.empty()) {
      session_.endAllTouches();
      if (background_) session_.enterForeground();
      background_ = false;
      const Director& d = Director::getInstance();
      log("Monkey: %ld moves in %.0f s of game time, %zu scenes, %llu of %llu frames drawn", moves_,
          seconds_, scenes_.size(), static_cast<unsigned long long>(d.framesDrawn()),
          static_cast<unsigned long long>(d.frameCount()));
      return false;
    }
    // The move under way ends at once: its remaining steps run without frames between them.
    while (!steps_.empty()) {
      // Running the leftover steps rather than dropping them lets a stroke lift its finger and a
      // trip to the background come back.
      if (steps_.front().before) steps_.front().before();
      steps_.pop_front();
    }
    // The queue is empty now, so this second call goes straight to the closing branch and returns
    // false.
    return beforeFrame();
  }
  noteScene();
  if (steps_.empty()) planNextMove();
  // Planning always queues at least one step, so there is a front element here.
  Step& step = steps_.front();
  if (step.before) {
    // The action is taken out of the step before it runs, so a step lasting several frames acts on
    // its first frame only and then just waits.
    auto before = std::move(step.before);
    step.before = nullptr;
    before();
  }
  if (--step.frames <= 0) steps_.pop_front();
  --framesLeft_;
  return true;
}

void Monkey::noteScene() {
  const Scene* scene = Director::getInstance().getRunningScene();
  // Comparing pointers keeps the naming work to frames where the running scene has changed.
  if (!scene || scene == lastScene_) return;
  lastScene_ = scene;
  const auto& children = scene->sortedChildren();
  // A scene is named by the type of its first child in sorted order, so scenes whose first
  // children share a type count as one.
  const std::string name = children.empty() ? "an empty scene" : readableName(*children.front());
  if (scenes_.insert(name).second) log("Monkey: scene %s", name.c_str());
}

void Monkey::planNextMove() {
  ++moves_;
  // Weights: buttons often enough to travel, touches anywhere most, the rest now and then.
  struct Move {
    int weight;
    void (Monkey::*make)();
  };
  // Weighs typing at 0 without a keyboard target; the selection loop below can then never stop on
  // it, because subtracting 0 leaves the roll non-negative.
  const bool typing = keyboardTarget() != nullptr;
  const Move moves[] = {
      {24, &Monkey::tapAnywhere},
      {24, &Monkey::tapAButton},
      {14, &Monkey::stroke},
      {6, &Monkey::rub},
      {6, &Monkey::severalFingers},
      {typing ? 16 : 0, &Monkey::type},
      {2, &Monkey::backgroundAndBack},
      {2, &Monkey::moveTheClock},
      {10, &Monkey::pause},
  };
  int total = 4;  // the back gesture and a lost drawing context
  for (const Move& m : moves)
    total += m.weight;
  // Each weight is subtracted until the roll drops below zero. A roll of 50 goes to 26, then 2,
  // then -12, which picks the stroke. The weights add up to 92, or 108 while typing is possible.
  int roll = between(0, total - 1);
  for (const Move& m : moves) {
    if ((roll -= m.weight) < 0) {
      (this->*m.make)();
      return;
    }
  }
  // What remains of the roll is 0 to 3: three chances for the back gesture, one for the lost
  // context.
  if (roll < 3) {
    steps_.push_back({1, [this] { session_.escape(); }});
  } else {
    steps_.push_back({1, [this] { session_.contextLost(); }});
  }
}

void Monkey::tapAnywhere() {
  const Vec2 p = randomPoint();
  // Press and lift are separate steps, so a frame runs between them and the game sees the finger
  // down.
  steps_.push_back({1, [this, p] { session_.touchBegan(0, p); }});
  steps_.push_back({1, [this, p] { session_.touchEnded(0, p); }});
}

void Monkey::tapAButton() {
  Vec2 p;
  if (Ads::shared().interstitialShowing()) {
    // The interstitial's card covers the game: its close button is the one button there is.
    const Size view = session_.viewSize();
    const Rect close = AdOverlay::closeButtonRect(view);
    // The y is flipped because touches are counted from the top edge.
    p = {close.midX(), view.height - close.midY()};
  } else {
    const Scene* scene = Director::getInstance().getRunningScene();
    std::vector<const Node*> buttons;
    if (scene) buttons = findMenuItems(*scene);
    // The fallback queues its own steps, so the move is never left empty.
    if (buttons.empty()) return tapAnywhere();
    // Curious half of the time: the button it has pressed least, so that it goes on to places
    // it has not seen rather than back and forth between two.
    std::size_t chosen = static_cast<std::size_t>(between(0, static_cast<int>(buttons.size()) - 1));
    if (between(0, 1) == 0) {
      // The strict comparison keeps the random choice when counts are equal. A picture not met
      // before is entered with a count of 0, so new buttons win over pressed ones.
      for (std::size_t i = 0; i < buttons.size(); ++i)
        if (pressed_[pictureOf(*buttons[i])] < pressed_[pictureOf(*buttons[chosen])]) chosen = i;
    }
    ++pressed_[pictureOf(*buttons[chosen])];
    p = session_.tapPoint(*buttons[chosen]);
  }
  steps_.push_back({1, [this, p] { session_.touchBegan(0, p); }});
  steps_.push_back({1, [this, p] { session_.touchEnded(0, p); }});
}

void Monkey::stroke() {
  // A child's stroke: wobbly, short or long, quick or slow.
  const Vec2 from = randomPoint();
  const Vec2 to = between(0, 1) ? randomPoint()
                                : from + Vec2{static_cast<float>(seconds(-200, 200)),
                                              static_cast<float>(seconds(-120, 120))};
  // Between 6 and 90 frames of movement, with the press and the lift as one more step each.
  const long n = framesFor(seconds(0.1, 1.5));
  const float wobble = static_cast<float>(seconds(0, 30));
  steps_.push_back({1, [this, from] { session_.touchBegan(0, from); }});
  // The whole path is drawn from the generator now, and each step keeps its own point. Starting at
  // 1 makes the last move arrive at t = 1, near `to` give or take the wobble; the lift then lands
  // exactly on it.
  for (long i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const Vec2 p = from + (to - from) * t +
                   Vec2{static_cast<float>(seconds(-1, 1)) * wobble,
                        static_cast<float>(seconds(-1, 1)) * wobble};
    steps_.push_back({1, [this, p] { session_.touchMoved(0, p); }});
  }
  steps_.push_back({1, [this, to] { session_.touchEnded(0, to); }});
}

void Monkey::rub() {
  // Pressed and rubbed side to side without lifting.
  const Vec2 centre = randomPoint();
  const float reach = static_cast<float>(seconds(10, 160));
  const int strokes = between(2, 12);
  const long perStroke = framesFor(seconds(0.05, 0.3));
  steps_.push_back({1, [this, centre] { session_.touchBegan(0, centre); }});
  for (int s = 0; s < strokes; ++s) {
    // Even strokes go right, odd ones left, each counted out from the centre. With a reach of 100
    // and 4 frames per stroke, the offsets are 25, 50, 75, 100, then -25, -50 and so on.
    const float side = s % 2 ? -reach : reach;
    for (long i = 1; i <= perStroke; ++i) {
      const Vec2 p = centre + Vec2{side * static_cast<float>(i) / static_cast<float>(perStroke),
                                   static_cast<float>(seconds(-8, 8))};
      steps_.push_back({1, [this, p] { session_.touchMoved(0, p); }});
    }
  }
  steps_.push_back({1, [this, centre] { session_.touchEnded(0, centre); }});
}

void Monkey::severalFingers() {
  // Two or three fingers that land, move and lift at moments of their own.
  const int fingers = between(2, 3);
  const long length = framesFor(seconds(0.2, 1.2));
  struct Finger {
    int id;
    Vec2 from, to;
    long down, up;
  };
  std::vector<Finger> hand;
  for (int f = 0; f < fingers; ++f) {
    // Landing falls in the first third and lifting at least one frame later, no later than
    // `length`. With 30 frames a finger lands on frame 0 to 10, so no finger lifts before it
    // lands.
    const long down = between(0, static_cast<int>(length / 3));
    hand.push_back({kFirstFinger + f, randomPoint(), randomPoint(), down,
                    between(static_cast<int>(down) + 1, static_cast<int>(length))});
  }
  // Runs up to and including `length`, since a finger may lift on that very frame; stopping
  // earlier would leave it down.
  for (long frame = 0; frame <= length; ++frame) {
    // Each step carries its own copy of `hand`, which is gone by the time the steps run.
    steps_.push_back({1, [this, hand, frame] {
                        for (const Finger& f : hand) {
                          // Outside the finger's own time this falls below 0 or above 1. The clamp
                          // holds it to the path, and the frame checks below send nothing then.
                          const float t = static_cast<float>(frame - f.down) /
                                          static_cast<float>(std::max(1L, f.up - f.down));
                          const Vec2 p = f.from + (f.to - f.from) * std::clamp(t, 0.0f, 1.0f);
                          if (frame == f.down) session_.touchBegan(f.id, p);
                          if (frame > f.down && frame < f.up) session_.touchMoved(f.id, p);
                          if (frame == f.up) session_.touchEnded(f.id, p);
                        }
                      }});
  }
}

void Monkey::type() {
  // Six times in ten a text is typed, three times one to four characters are deleted, and once the
  // keyboard is closed.
  const int what = between(0, 9);
  if (what < 6) {
    const std::string text = kTyped[between(0, static_cast<int>(std::size(kTyped)) - 1)];
    steps_.push_back({1, [this, text] { session_.typeText(text); }});
  } else if (what < 9) {
    const int n = between(1, 4);
    steps_.push_back({1, [this, n] {
                        for (int i = 0; i < n; ++i)
                          session_.backspace();
                      }});
  } else {
    steps_.push_back({1, [this] { session_.keyboardDone(); }});
  }
}

void Monkey::backgroundAndBack() {
  // The game goes to the background on the first frame of this step and stays there for its 6 to
  // 180 frames; the next step brings it back.
  steps_.push_back({framesFor(seconds(0.1, 3)), [this] {
                      session_.enterBackground();
                      background_ = true;
                    }});
  steps_.push_back({1, [this] {
                      session_.enterForeground();
                      background_ = false;
                    }});
}

void Monkey::moveTheClock() {
  // Chosen while planning, so the step only needs to carry the number.
  const double hours = kClockHours[between(0, static_cast<int>(std::size(kClockHours)) - 1)];
  steps_.push_back({1, [hours] {
                      LocalClock::shared().moveBy(hours);
                      log("Monkey: clock moved by %+.0f h", hours);
                    }});
}

void Monkey::pause() {
  // A step without an action: frames simply pass, 6 to 120 of them.
  steps_.push_back({framesFor(seconds(0.1, 2)), nullptr});
}

}  // namespace engine
