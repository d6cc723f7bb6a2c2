// host_hooks.cpp: the back-gesture handler and the context-restored listeners.
#include "engine/host/host_hooks.hpp"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::function<void()>& backHandler() {
  static std::function<void()> handler;
  return handler;
}

struct Listeners {
  std::vector<std::pair<int, std::function<void()>>> list;
  int nextId = 1;
};

Listeners& listeners() {
  static Listeners l;
  return l;
}

}  // namespace

void setBackGestureHandler(std::function<void()> handler) {
  backHandler() = std::move(handler);
}

bool deliverBackGesture() {
  // A copy: the handler may replace itself (a scene change installs the next scene's handler).
  std::function<void()> handler = backHandler();
  if (!handler) return false;
  handler();
  return true;
}

int addContextRestoredListener(std::function<void()> listener) {
  Listeners& l = listeners();
  int id = l.nextId++;
  l.list.emplace_back(id, std::move(listener));
  return id;
}

void removeContextRestoredListener(int id) {
  std::erase_if(listeners().list, [id](const auto& e) { return e.first == id; });
}

void notifyContextRestored() {
  auto copy = listeners().list;
  for (auto& [id, fn] : copy)
    fn();
}

}  // namespace engine
