// back_gesture.cpp: one owner of the back gesture at a time.
#include "game/core/back_gesture.hpp"

#include "engine/host/host_hooks.hpp"
#include "engine/scene/director.hpp"

namespace game {
namespace {
const void* currentOwner = nullptr;
}

void setBackHandler(const void* owner, std::function<void()> handler) {
  currentOwner = owner;
  engine::setBackGestureHandler([handler = std::move(handler)] {
    if (!engine::Director::getInstance().isInTransition()) handler();
  });
}

void clearBackHandler(const void* owner) {
  if (currentOwner != owner) return;
  currentOwner = nullptr;
  engine::setBackGestureHandler({});
}

}  // namespace game
