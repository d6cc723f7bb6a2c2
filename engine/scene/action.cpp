// action.cpp: the action base and the manager that steps running actions in start order.
#include "engine/scene/action.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"

namespace engine {

void Action::start(Node* target) {
  target_ = target;
  done_ = false;
  stopped_ = false;
}

void ActionManager::add(std::shared_ptr<Action> action, Node* target) {
  if (!action || !target) return;
  entries_.push_back({target, std::move(action)});
}

void ActionManager::removeAllFromTarget(const Node* target) {
  for (auto& e : entries_) {
    if (e.target == target && !e.removed) {
      e.removed = true;
      e.action->stop();
    }
  }
  if (!updating_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void ActionManager::remove(const Action* action) {
  for (auto& e : entries_) {
    if (e.action.get() == action && !e.removed) {
      e.removed = true;
      e.action->stop();
    }
  }
  if (!updating_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void ActionManager::removeByTag(int tag, const Node* target) {
  for (auto& e : entries_) {
    if (e.target == target && !e.removed && e.action->tag() == tag) {
      e.removed = true;
      e.action->stop();
      break;
    }
  }
  if (!updating_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

Action* ActionManager::getByTag(int tag, const Node* target) const {
  for (const auto& e : entries_) {
    if (e.target == target && !e.removed && e.action->tag() == tag) return e.action.get();
  }
  return nullptr;
}

int ActionManager::countForTarget(const Node* target) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& e) {
    return e.target == target && !e.removed;
  }));
}

void ActionManager::update(double dt) {
  updating_ = true;
  // Actions started during this tick are stepped from the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || !entries_[i].target->isRunning()) continue;
    // Hold the node and the action: a call-back may remove the node or stop the action.
    std::shared_ptr<Node> keepTarget = entries_[i].target->sharedFromThis();
    std::shared_ptr<Action> action = entries_[i].action;
    double step = dt;
    if (!entries_[i].started) {
      entries_[i].started = true;
      action->start(entries_[i].target);
      step = 0;
    }
    action->step(step);
    // `entries_` may have grown (reallocated) inside the step: index again.
    if (!entries_[i].removed && (action->isDone() || action->stopped())) {
      entries_[i].removed = true;
    }
  }
  updating_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void ActionManager::clear() {
  for (auto& e : entries_)
    e.action->stop();
  entries_.clear();
}

}  // namespace engine
