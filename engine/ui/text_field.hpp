// text_field.hpp: a one-line text entry that takes typed text while attached to the keyboard.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/keyboard.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/touch.hpp"
#include "engine/ui/label.hpp"

namespace engine {

// Class representing a single-line text entry, placed by its centre.
//
// The text (UTF-8) is drawn centred in the area, less its insets (or, without an area, the field
// is as large as the text shown), at a smaller size where it would not fit. While the text is
// empty the placeholder is shown instead, in the field's colour at half its alpha. While the field
// has the keyboard a caret blinks where typed text goes. The text and the caret are the field's
// children (a label and a "caret"), so a scene dump shows where they are drawn. With the length
// limit on, typed text that would make the text longer than the limit in code points is refused
// whole, and so is a joiner (U+200D) that would fill it. Typed text is cleaned first: invalid
// UTF-8 and control characters are dropped. A backward delete removes the last whole character
// (an emoji sequence at once).
//
// Events go to the listener after the text changed: attached, detached, text inserted (only when
// something was inserted) and backward delete (only when something was deleted). Return or
// Escape (keyboardDone) and the field leaving the running scene detach it. Touches are off by
// default: the field then claims none and is attached only by attachWithIME().
class TextField : public Node, public KeyboardTarget, public TargetedTouchDelegate {
 public:
  static constexpr int kEventAttachWithIme = 0;
  static constexpr int kEventDetachWithIme = 1;
  static constexpr int kEventInsertText = 2;
  static constexpr int kEventDeleteBackward = 3;
  static constexpr int kTouchPriority = -128;
  using EventListener = std::function<void(TextField*, int type)>;

  static std::shared_ptr<TextField> create(const std::string& placeholder,
                                           const std::string& fontName, float fontSize);
  TextField();
  ~TextField() override;

  void setPlaceholder(const std::string& text);
  const std::string& getPlaceholder() const { return placeholder_; }
  void setFontName(const std::string& fontName);
  void setFontSize(float size);
  // The box the text is centred in; (0, 0) sizes the field to the text shown.
  void setAreaSize(Size area);
  Size getAreaSize() const { return area_; }
  // Room kept free at the area's left and right ends (a picture's rim, a pencil drawn there):
  // the text is centred and fitted between them.
  void setTextInsets(float left, float right);

  // Sets the text as given (no limit applied, no event).
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setMaxLengthEnabled(bool on) { maxLengthEnabled_ = on; }
  bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
  void setMaxLength(int codePoints) { maxLength_ = codePoints < 0 ? 0 : codePoints; }
  int getMaxLength() const { return maxLength_; }
  void setColor(Color3B c) override;

  void setEventListener(EventListener listener) { listener_ = std::move(listener); }
  // Attaching detaches the field attached before (it gets its detach event first).
  bool attachWithIME();
  // False (and no event) when the field was not attached.
  bool detachWithIME();
  bool isAttached() const { return keyboardTarget() == this; }

  void insertText(const std::string& utf8) override;
  void deleteBackward() override;
  void keyboardDone() override { detachWithIME(); }

  // With touches on, a tap on the field attaches it (a targeted handler at kTouchPriority that
  // swallows).
  void setTouchEnabled(bool on);
  bool isTouchEnabled() const { return touchEnabled_; }
  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch&) override {}

  void onEnter() override;
  void onExit() override;
  void describe(NodeDescription& out) const override;

 private:
  void refresh();
  void showCaret(bool on);
  void emit(int type);
  bool containsWorldPoint(Vec2 world) const;
  void registerTouches(bool on);

  std::shared_ptr<Label> label_;
  std::shared_ptr<Node> caret_;
  std::string text_;
  std::string placeholder_;
  Size area_;
  float insetLeft_ = 0, insetRight_ = 0;
  float fontSize_ = 12;  // the size asked for; long text is drawn smaller to fit the area
  bool maxLengthEnabled_ = false;
  int maxLength_ = 0;
  EventListener listener_;
  bool touchEnabled_ = false;
  bool registered_ = false;
};

// Number of code points in UTF-8 text (continuation bytes are not counted).
std::size_t utf8Length(const std::string& text);

}  // namespace engine
