// menu.cpp: button groups: claiming, tracking and activating touches.
#include "engine/ui/menu.hpp"

#include "engine/scene/director.hpp"
#include "engine/scene/touch_shield.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine {
namespace {

// The search starts at the parent, so the innermost enclosing view wins; null means that no scroll
// view clips the node.
ScrollView* nearestScrollView(const Node* node) {
  for (Node* p = node->getParent(); p; p = p->getParent()) {
    if (auto* view = dynamic_cast<ScrollView*>(p)) return view;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Menu> Menu::create(std::vector<std::shared_ptr<MenuItem>> items) {
  auto menu = std::make_shared<Menu>();
  menu->addItems(items);
  return menu;
}

Menu::Menu() : Menu(kDefaultPriority, true) {}

Menu::Menu(int priority, bool swallows) : priority_(priority), swallows_(swallows) {
  setDefaultAnchor({0, 0});
  setContentSize(Director::getInstance().getWinSize());
  setCascadeOpacityEnabled(true);
}

Menu::~Menu() {
  // A menu that left the scene through onExit is no longer registered. The alive test covers a
  // menu destroyed after the director, when there is no dispatcher left to call.
  if (registered_ && Director::alive())
    Director::getInstance().touchDispatcher().remove(static_cast<TargetedTouchDelegate*>(this));
}

void Menu::addItems(const std::vector<std::shared_ptr<MenuItem>>& items) {
  for (const auto& item : items) {
    if (item) addChild(item);
  }
}

void Menu::setEnabled(bool on) {
  enabled_ = on;
  // The state becomes Cancelled, not Waiting, because the finger is still down: enabling the menu
  // again in mid-touch does not revive that touch, and a new one is claimed only after this one
  // ends.
  if (!on && state_ == State::Tracking) {
    dropSelection();
    state_ = State::Cancelled;
  }
}

void Menu::onEnter() {
  // Registered before the children enter, so that registration follows the tree order.
  if (!registered_) {
    Director::getInstance().touchDispatcher().addTargeted(this, priority_, swallows_);
    registered_ = true;
  }
  Node::onEnter();
}

void Menu::onExit() {
  if (registered_) {
    Director::getInstance().touchDispatcher().remove(static_cast<TargetedTouchDelegate*>(this));
    registered_ = false;
  }
  // Once unregistered, the menu cannot count on hearing the end of a touch in progress. Left in
  // Tracking, it would refuse each later touch after entering a scene again, since touchBegan
  // requires Waiting.
  dropSelection();
  state_ = State::Waiting;
  Node::onExit();
}

bool Menu::canTakeTouches() const {
  return isRunning() && enabled_ && isVisibleInTree();
}

MenuItem* Menu::itemAt(Vec2 world) const {
  // Buttons scrolled out of sight take no touch.
  if (ScrollView* view = nearestScrollView(this); view && !view->visibleContains(world))
    return nullptr;
  const auto& children = sortedChildren();
  // Walks from the last drawn child back to the first, so the topmost match is found first.
  // Children that are not menu items, and hidden or disabled items, let the search go on to what
  // lies below.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    // A veil drawn over the topmost item there is over every item below it too.
    if (item->containsWorldPoint(world)) return touchBlockedAt(*item, world) ? nullptr : item;
  }
  return nullptr;
}

std::optional<Vec2> Menu::tapPointFor(const MenuItem& item) const {
  if (item.getParent() != this || !item.takesTaps()) return std::nullopt;
  Size size = item.getContentSize();
  Affine world = item.nodeToWorldTransform();
  Vec2 centre = world.apply({size.width / 2, size.height / 2});
  ScrollView* view = nearestScrollView(this);
  if (!view || view->visibleContains(centre)) return centre;
  // For an unrotated item spanning 0 to 100 in height and a view showing 80 to 300, the centre at
  // 50 is hidden, the shown part is 80 to 100 and the point returned has height 90.
  Rect shown =
      world.applyToRect({0, 0, size.width, size.height}).intersection(view->visibleWorldRect());
  if (shown.width <= 0 || shown.height <= 0) return std::nullopt;
  Vec2 middle{shown.midX(), shown.midY()};
  // The shown part is cut from the item's bounding rectangle, which for a rotated item is larger
  // than the item itself, so its middle may miss the item.
  if (!view->visibleContains(middle) || !item.containsWorldPoint(middle)) return std::nullopt;
  return middle;
}

bool Menu::selectionStillValid() const {
  if (!canTakeTouches()) return false;
  // No selection means that the finger is between items, which does not end the tracking: it may
  // still slide onto another item.
  if (!hasSelection_) return true;
  std::shared_ptr<MenuItem> item = selectedItem_.lock();
  return item && item->getParent() == this && item->isEnabled() && item->isVisible();
}

bool Menu::enclosingScrollViewDrags(const Touch& touch) const {
  // Checks each enclosing scroll view, not just the nearest, so a drag of an outer view cancels
  // the press as well.
  for (Node* p = getParent(); p; p = p->getParent()) {
    if (auto* view = dynamic_cast<ScrollView*>(p); view && view->isDraggingTouch(touch))
      return true;
  }
  return false;
}

void Menu::dropSelection() {
  if (std::shared_ptr<MenuItem> item = selectedItem_.lock()) item->unselected();
  selectedItem_.reset();
  hasSelection_ = false;
}

void Menu::follow(const Touch& touch) {
  MenuItem* under = itemAt(touch.location);
  std::shared_ptr<MenuItem> current = selectedItem_.lock();
  // While the finger stays on the same item nothing is called, so selected and unselected run only
  // when the item changes.
  if (hasSelection_ && current.get() == under) return;
  dropSelection();
  if (!under) return;
  under->selected();
  // Held weakly, so the menu does not keep a removed item alive; selectionStillValid notices when
  // it is gone.
  selectedItem_ = std::static_pointer_cast<MenuItem>(under->weak_from_this().lock());
  hasSelection_ = true;
}

bool Menu::touchBegan(const Touch& touch) {
  // One finger at a time: a second touch is refused until the first has ended or been cancelled,
  // even if the first was already dropped.
  if (state_ != State::Waiting || !canTakeTouches()) return false;
  if (!itemAt(touch.location)) return false;
  state_ = State::Tracking;
  touchId_ = touch.id;
  follow(touch);
  return true;
}

void Menu::touchMoved(const Touch& touch) {
  if (state_ != State::Tracking || touch.id != touchId_) return;
  // Cancelling is final for this touch: sliding back onto an item does not press it again, and
  // lifting the finger activates nothing.
  if (!selectionStillValid() || enclosingScrollViewDrags(touch)) {
    dropSelection();
    state_ = State::Cancelled;
    return;
  }
  follow(touch);
}

void Menu::touchEnded(const Touch& touch) {
  if (state_ == State::Waiting || touch.id != touchId_) return;
  const bool cancelled = state_ == State::Cancelled;
  // Reset before the item is activated, so that the menu can already claim a new touch whatever
  // the call-back does.
  state_ = State::Waiting;
  if (cancelled || !selectionStillValid() || enclosingScrollViewDrags(touch)) {
    dropSelection();
    return;
  }
  // The finger may lift at a point that no move reported, so the selection is brought up to date
  // with the final location first.
  follow(touch);
  // The strong reference is taken before dropSelection clears the weak one; it keeps the item
  // alive through activate, and the item loses its pressed look before its call-back runs.
  std::shared_ptr<MenuItem> item = selectedItem_.lock();
  dropSelection();
  if (!item) return;
  // The call-back may remove the item, this menu or the whole scene: keep the menu alive too.
  std::shared_ptr<Node> keep = weak_from_this().lock();
  item->activate();
}

void Menu::touchCancelled(const Touch& touch) {
  if (state_ == State::Waiting || touch.id != touchId_) return;
  dropSelection();
  state_ = State::Waiting;
}

void Menu::describe(NodeDescription& out) const {
  out.type = "menu";
}

}  // namespace engine
