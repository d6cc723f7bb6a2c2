// action.hpp: timed actions as data advanced by the director's frame time, and their manager.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Class representing something a node does over time (a fade, a move, a call-back...).
//
// Timing: an action is started with start(target) and then stepped with the time that passed.
// step() returns the part of dt it did not use: zero while running, the leftover once it finished
// inside this step, so that a sequence hands the rest of the frame to its next step and a repeat
// keeps exact cumulative timing. Instant actions finish in the step that reaches them and return
// the whole dt.
class Action {
 public:
  static constexpr int kNoTag = -1;
  virtual ~Action() = default;

  // Resets progress and binds the action to `target`.
  virtual void start(Node* target);
  // Advances by dt seconds; returns the unused time.
  virtual double step(double dt) = 0;
  virtual bool isDone() const { return done_; }
  // Total length in seconds; negative for endless actions.
  virtual double duration() const = 0;
  // Stops for good (the action will not be stepped again). A call-back that stops its own
  // running action is safe: composite actions check `stopped()` after every child step.
  virtual void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }

  Node* target() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }

 protected:
  Node* target_ = nullptr;
  bool done_ = false;
  bool stopped_ = false;

 private:
  int tag_ = kNoTag;
};

// Class representing every running action of the run, stepped in the order they were started so
// that expiries in one frame happen in start order. Actions of nodes that are not in the running
// scene wait (paused) until their node enters it.
class ActionManager {
 public:
  void add(std::shared_ptr<Action> action, Node* target);
  void removeAllFromTarget(const Node* target);
  void remove(const Action* action);
  void removeByTag(int tag, const Node* target);
  Action* getByTag(int tag, const Node* target) const;
  int countForTarget(const Node* target) const;
  // One tick: steps every action that existed when the tick began. An action's first step is a
  // zero-length step (it starts at the tick after it was run), later steps get dt.
  void update(double dt);
  void clear();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Node* target;
    std::shared_ptr<Action> action;
    bool started = false;
    bool removed = false;
  };
  std::vector<Entry> entries_;
  bool updating_ = false;
};

}  // namespace engine
