// keyboard.hpp: where typed text goes: the one text field attached to the keyboard.
#pragma once

#include <string>

namespace engine {

// Class representing something that takes keyboard input while attached (the text field).
class KeyboardTarget {
 public:
  virtual ~KeyboardTarget() = default;
  virtual void insertText(const std::string& utf8) = 0;
  virtual void deleteBackward() = 0;
  // Return or Escape pressed, or the host closes the keyboard: the target detaches.
  virtual void keyboardDone() = 0;
};

// The attached target, or null. Set by the target itself when it attaches and detaches.
KeyboardTarget* keyboardTarget();
void setKeyboardTarget(KeyboardTarget* target);
// Clears the target only if it is `target` (destructors call this).
void releaseKeyboardTarget(KeyboardTarget* target);

}  // namespace engine
