// keyboard.cpp: the attached keyboard target.
#include "engine/scene/keyboard.hpp"

namespace engine {
namespace {
// Holds one unowned pointer to the attached target; setting a new target replaces the previous one
// without telling it.
KeyboardTarget* current = nullptr;
}

KeyboardTarget* keyboardTarget() {
  return current;
}
void setKeyboardTarget(KeyboardTarget* target) {
  current = target;
}
void releaseKeyboardTarget(KeyboardTarget* target) {
  if (current == target) current = nullptr;
}

}  // namespace engine
