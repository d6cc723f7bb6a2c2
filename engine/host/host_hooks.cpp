// host_hooks.cpp: the back-gesture handler and the context-restored listeners.
#include "engine/host/host_hooks.hpp"

#include <unistd.h>

#include <ctime>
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

std::uint32_t& seedValue() {
  static std::uint32_t seed = kDefaultSeed;
  return seed;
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

void setLaunchSeed(std::uint32_t seed) {
  seedValue() = seed;
}

std::uint32_t launchSeed() {
  return seedValue();
}

std::uint32_t clockSeed() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::uint64_t x = static_cast<std::uint64_t>(now.tv_sec) * 1000000000u +
                    static_cast<std::uint64_t>(now.tv_nsec);
  x ^= static_cast<std::uint64_t>(::getpid()) << 40;
  // A splitmix64 round, so that launches a few nanoseconds apart get unrelated seeds.
  x += 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  x ^= x >> 31;
  return static_cast<std::uint32_t>(x >> 32);
}

}  // namespace engine
