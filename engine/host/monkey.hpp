// monkey.hpp: random play over the whole game, frame by frame, for robustness runs.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/host/host_session.hpp"

namespace engine {

// Class representing a monkey at the controls for a stretch of game time: it taps anywhere,
// taps the buttons it sees (so it wanders through every scene it can reach), strokes wobbly
// lines, rubs back and forth without lifting, puts down two or three fingers at once, makes the
// back gesture, types into a field that has the keyboard, sends the game to the background and
// back, moves the clock (hours, days, a year, either way) and loses the drawing context now and
// then. The same seed gives the same play. Its random numbers are its own: the game's generator
// is never touched.
//
// Half of its button presses go to the button it has pressed least, so that it travels on.
//
// The driver calls beforeFrame() before every frame and runs a frame of 1/60 s (drawn) while it
// returns true. Every scene the monkey reaches is logged once ("Monkey: scene <name>"); at the
// end the monkey lifts every finger, brings the game back to the foreground and logs what it
// did ("Monkey: <n> moves in <s> s of game time, <k> scenes, <d> of <f> frames drawn").
class Monkey {
 public:
  Monkey(HostSession& session, double seconds, std::uint64_t seed);

  bool beforeFrame();
  const std::set<std::string>& scenes() const { return scenes_; }

 private:
  struct Step {
    long frames = 1;
    std::function<void()> before;
  };

  void planNextMove();
  void tapAnywhere();
  void tapAButton();
  void stroke();
  void rub();
  void severalFingers();
  void type();
  void backgroundAndBack();
  void moveTheClock();
  void pause();
  void noteScene();

  Vec2 randomPoint();
  int between(int lo, int hi);
  double seconds(double lo, double hi);
  long framesFor(double s) const;

  HostSession& session_;
  std::mt19937_64 rng_;
  long framesLeft_;
  long moves_ = 0;
  bool background_ = false;
  std::deque<Step> steps_;
  std::set<std::string> scenes_;
  std::map<std::string, int> pressed_;  // button picture -> times the monkey pressed it
  const void* lastScene_ = nullptr;
  double seconds_;
};

}  // namespace engine
