// text_field.cpp: typed text with a length limit in code points, events, placeholder drawing.
#include "engine/ui/text_field.hpp"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.hpp"
#include "engine/base/utf8.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/touch_shield.hpp"

namespace engine {
namespace {

constexpr std::uint8_t kPlaceholderOpacity = 128;
constexpr int kCaretBlinkTag = 0x7e47;
constexpr float kCaretBlinkSeconds = 0.5f;

// The thin upright bar where typed text goes: its content box, filled in its colour.
class Caret final : public Node {
 public:
  void draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) override {
    if (alpha == 0) return;
    const Size s = getContentSize();
    const Color3B c = getColor();
    renderer.fillRect(world.applyToRect({0, 0, s.width, s.height}), {c.r, c.g, c.b, alpha});
  }
  void describe(NodeDescription& out) const override { out.type = "caret"; }
};

bool isControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFFFE || cp == 0xFFFF;
}

// Typed text without invalid bytes and control characters (a one-line field keeps no line
// breaks or tabs).
std::string cleanTyped(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    std::size_t len = utf8Sequence(s, i, cp);
    if (len == 0) {
      ++i;
      continue;
    }
    if (!isControl(cp)) out.append(s, i, len);
    i += len;
  }
  return out;
}

}  // namespace

std::size_t utf8Length(const std::string& text) {
  return codePointCount(text);
}

std::shared_ptr<TextField> TextField::create(const std::string& placeholder,
                                             const std::string& fontName, float fontSize) {
  auto field = std::make_shared<TextField>();
  field->placeholder_ = placeholder;
  field->label_->setFontName(fontName);
  field->fontSize_ = fontSize;
  field->refresh();
  return field;
}

TextField::TextField() : label_(std::make_shared<Label>()), caret_(std::make_shared<Caret>()) {
  setCascadeOpacityEnabled(true);
  label_->setAnchorPoint({0.5f, 0.5f});
  addChild(label_, 0);
  caret_->setAnchorPoint({0.5f, 0.5f});
  caret_->setVisible(false);
  addChild(caret_, 1);
}

TextField::~TextField() {
  // Released without an event: nobody is listening any more.
  releaseKeyboardTarget(this);
  if (registered_ && Director::alive())
    Director::getInstance().touchDispatcher().remove(static_cast<TargetedTouchDelegate*>(this));
}

void TextField::setPlaceholder(const std::string& text) {
  placeholder_ = text;
  refresh();
}

void TextField::setFontName(const std::string& fontName) {
  label_->setFontName(fontName);
  refresh();
}

void TextField::setFontSize(float size) {
  fontSize_ = size;
  refresh();
}

void TextField::setAreaSize(Size area) {
  area_ = area;
  refresh();
}

void TextField::setTextInsets(float left, float right) {
  insetLeft_ = std::max(0.0f, left);
  insetRight_ = std::max(0.0f, right);
  refresh();
}

void TextField::setString(const std::string& text) {
  text_ = text;
  refresh();
}

void TextField::setColor(Color3B c) {
  Node::setColor(c);
  label_->setColor(c);
  caret_->setColor(c);
}

void TextField::refresh() {
  const bool empty = text_.empty();
  label_->setColor(getColor());
  label_->setOpacity(empty ? kPlaceholderOpacity : 255);
  label_->setAlignment(HAlign::Center, VAlign::Center);
  // A single line: text wider than the room between the insets is drawn at a smaller size so
  // that it stays inside instead of wrapping over what lies below it.
  label_->setDimensions({});
  label_->setFontSize(fontSize_);
  label_->setString(empty ? placeholder_ : text_);
  const bool hasArea = area_.width > 0 && area_.height > 0;
  const float room = std::max(1.0f, area_.width - insetLeft_ - insetRight_);
  for (int i = 0; hasArea && i < 4; ++i) {
    float width = label_->getContentSize().width;
    if (width <= room || label_->getFontSize() <= 1) break;
    label_->setFontSize(std::max(1.0f, std::floor(label_->getFontSize() * room / width)));
  }
  Size content = hasArea ? area_ : label_->getContentSize();
  setContentSize(content);
  const float centreX = hasArea ? insetLeft_ + room / 2 : content.width / 2;
  label_->setPosition(centreX, content.height / 2);
  // The caret follows the text's end; before any text it stands where the first letter will.
  const Size shown = label_->getContentSize();
  const float caretHeight = std::max(2.0f, std::round(shown.height * 0.7f));
  const float caretWidth = std::max(2.0f, std::round(label_->getFontSize() * 0.06f));
  caret_->setContentSize({caretWidth, caretHeight});
  const float gap = caretWidth * 1.5f;
  caret_->setPosition(empty ? centreX - shown.width / 2 - gap : centreX + shown.width / 2 + gap,
                      content.height / 2);
}

void TextField::showCaret(bool on) {
  stopActionByTag(kCaretBlinkTag);
  caret_->setVisible(on);
  if (!on) return;
  // Shown, hidden, shown...: a steady blink that says typing goes here.
  auto blink = RepeatForever::create(
      Sequence::create({DelayTime::create(kCaretBlinkSeconds),
                        CallFunc::create([this] { caret_->setVisible(!caret_->isVisible()); })}));
  blink->setTag(kCaretBlinkTag);
  runAction(std::move(blink));
}

void TextField::emit(int type) {
  if (!listener_) return;
  // The listener may drop the last reference to this field or replace itself.
  std::shared_ptr<Node> keep = weak_from_this().lock();
  EventListener listener = listener_;
  listener(this, type);
}

bool TextField::attachWithIME() {
  KeyboardTarget* current = keyboardTarget();
  if (current == this) return true;
  if (current) current->keyboardDone();
  setKeyboardTarget(this);
  showCaret(true);
  emit(kEventAttachWithIme);
  return true;
}

bool TextField::detachWithIME() {
  if (keyboardTarget() != this) return false;
  releaseKeyboardTarget(this);
  showCaret(false);
  emit(kEventDetachWithIme);
  return true;
}

void TextField::insertText(const std::string& utf8) {
  std::string typed = cleanTyped(utf8);
  if (typed.empty()) return;
  if (maxLengthEnabled_) {
    const std::size_t length = utf8Length(text_) + utf8Length(typed);
    if (length > static_cast<std::size_t>(maxLength_)) return;
    // A joiner that fills the field could never get the emoji it joins: it would dangle.
    if (length == static_cast<std::size_t>(maxLength_) && typed.ends_with("\u200D")) return;
  }
  text_ += typed;
  refresh();
  if (isAttached()) showCaret(true);  // steady while typing, blinking again after
  emit(kEventInsertText);
}

void TextField::deleteBackward() {
  if (text_.empty()) return;
  // The whole last character goes, never half of it (nor half of an emoji sequence).
  text_.erase(text_.size() - characterClusters(text_).back().size());
  refresh();
  if (isAttached()) showCaret(true);
  emit(kEventDeleteBackward);
}

bool TextField::containsWorldPoint(Vec2 world) const {
  Vec2 local = convertToNodeSpace(world);
  Size s = getContentSize();
  return Rect{0, 0, s.width, s.height}.contains(local);
}

void TextField::registerTouches(bool on) {
  auto& dispatcher = Director::getInstance().touchDispatcher();
  if (on && !registered_) {
    dispatcher.addTargeted(this, kTouchPriority, true);
    registered_ = true;
  } else if (!on && registered_) {
    dispatcher.remove(static_cast<TargetedTouchDelegate*>(this));
    registered_ = false;
  }
}

void TextField::setTouchEnabled(bool on) {
  touchEnabled_ = on;
  if (isRunning()) registerTouches(on);
}

bool TextField::touchBegan(const Touch& touch) {
  return touchEnabled_ && isRunning() && isVisibleInTree() && containsWorldPoint(touch.location) &&
         !touchBlockedAt(*this, touch.location);
}

void TextField::touchEnded(const Touch& touch) {
  if (touchEnabled_ && isRunning() && containsWorldPoint(touch.location)) attachWithIME();
}

void TextField::onEnter() {
  if (touchEnabled_) registerTouches(true);
  Node::onEnter();
}

void TextField::onExit() {
  registerTouches(false);
  detachWithIME();
  Node::onExit();
}

void TextField::describe(NodeDescription& out) const {
  out.type = "text-field";
  out.text = text_;
}

}  // namespace engine
