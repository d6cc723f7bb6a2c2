// text_field.cpp: typed text with a length limit in code points, events, placeholder drawing.
#include "engine/ui/text_field.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/utf8.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/touch_shield.hpp"

namespace engine {
namespace {

constexpr std::uint8_t kPlaceholderOpacity = 128;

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
  field->label_ =
      Label::create(placeholder, fontName, fontSize, {}, HAlign::Center, VAlign::Center);
  field->fontSize_ = fontSize;
  field->refresh();
  return field;
}

TextField::TextField() : label_(std::make_shared<Label>()) {
  label_->setAnchorPoint({0, 0});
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

void TextField::setString(const std::string& text) {
  text_ = text;
  refresh();
}

void TextField::setColor(Color3B c) {
  Node::setColor(c);
  label_->setColor(c);
}

void TextField::refresh() {
  const bool empty = text_.empty();
  label_->setColor(getColor());
  label_->setOpacity(empty ? kPlaceholderOpacity : 255);
  label_->setAlignment(HAlign::Center, VAlign::Center);
  // A single line: text wider than the area is drawn at a smaller size so that it stays inside
  // the area instead of wrapping over what lies below it.
  label_->setDimensions({});
  label_->setFontSize(fontSize_);
  label_->setString(empty ? placeholder_ : text_);
  const bool hasArea = area_.width > 0 && area_.height > 0;
  for (int i = 0; hasArea && i < 4; ++i) {
    float width = label_->getContentSize().width;
    if (width <= area_.width || label_->getFontSize() <= 1) break;
    label_->setFontSize(std::max(1.0f, std::floor(label_->getFontSize() * area_.width / width)));
  }
  Size content = hasArea ? area_ : label_->getContentSize();
  setContentSize(content);
  label_->setAnchorPoint({0.5f, 0.5f});
  label_->setPosition(content.width / 2, content.height / 2);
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
  emit(kEventAttachWithIme);
  return true;
}

bool TextField::detachWithIME() {
  if (keyboardTarget() != this) return false;
  releaseKeyboardTarget(this);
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
  emit(kEventInsertText);
}

void TextField::deleteBackward() {
  if (text_.empty()) return;
  // The whole last character goes, never half of it (nor half of an emoji sequence).
  text_.erase(text_.size() - characterClusters(text_).back().size());
  refresh();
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

void TextField::draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) {
  if (alpha > 0) label_->visit(renderer, world, alpha);
}

void TextField::describe(NodeDescription& out) const {
  out.type = "text-field";
  out.text = text_;
}

}  // namespace engine
