// node.cpp: the scene tree's base node.
#include "engine/scene/node.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/action.hpp"
#include "engine/scene/director.hpp"

namespace engine {
namespace {

// Implements the scene tree: linking and unlinking nodes, passing enter, exit and cleanup down it,
// computing transforms and drawing. Attaching a child stamps it with a number from one
// process-wide counter and marks the parent's list dirty; the list is sorted by z, then by that
// number, when it is next read in order. Drawing combines transforms and opacity from parent to
// child, while the world transform and displayed opacity queries walk the parent links upward.
// Actions and per-frame updates are held by the director, to which nodes pass their requests.
std::uint64_t nextArrival() {
  static std::uint64_t counter = 0;
  return ++counter;
}

}  // namespace

std::shared_ptr<Node> Node::create() {
  return std::make_shared<Node>();
}

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
  // A node can die without leaving the running tree properly (its owner dropped it while it was
  // detached): make sure no action, update or child keeps a pointer to it.
  if (!Director::alive()) return;
  Director& d = Director::getInstance();
  d.actionManager().removeAllFromTarget(this);
  if (updateScheduled_) d.unscheduleUpdate(this);
  for (auto& child : children_)
    child->parent_ = nullptr;
}

// The shorter overloads end in the virtual three-argument one, so overriding that one covers them
// all. z_ is read before the move empties the pointer; a null child is passed on and dropped
// there.
void Node::addChild(std::shared_ptr<Node> child) {
  int z = child ? child->z_ : 0;
  addChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z) {
  int tag = child ? child->tag_ : kNoTag;
  addChild(std::move(child), z, tag);
}

void Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
  if (!child || child.get() == this) return;
  // Moving between parents skips cleanup, so the child's actions and updates survive. The `child`
  // argument keeps it alive while the old parent lets go.
  if (child->parent_) child->removeFromParentAndCleanup(false);
  child->parent_ = this;
  child->z_ = z;
  child->tag_ = tag;
  child->arrival_ = nextArrival();
  children_.push_back(child);
  childrenDirty_ = true;
  // Comes last because onEnter may look at the parent or siblings, so the child must already be
  // linked and listed.
  if (running_) child->onEnter();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& c) { return c.get() == child; });
  // The parent link can outlast the list entry: removeAllChildrenWithCleanup empties the list
  // before it clears the links, and a call-back may call this in between.
  if (it == children_.end()) return;
  // Keep the child alive until its exit and cleanup are done: it may be running one of its own
  // call-backs right now.
  std::shared_ptr<Node> keep = *it;
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // onExit may have changed the child list: find the child again.
  it = std::find_if(children_.begin(), children_.end(),
                    [child](const auto& c) { return c.get() == child; });
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Taking the list out first lets onExit and cleanup change children_ without disturbing this
  // loop; `old` keeps the children alive until it ends. A child added meanwhile goes into the new
  // list and stays.
  auto old = std::move(children_);
  children_.clear();
  for (auto& child : old) {
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
  }
}

// With duplicate tags the child with the lowest z wins, then the earliest arrival.
Node* Node::getChildByTag(int tag) const {
  for (const auto& child : sortedChildren()) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

const std::vector<std::shared_ptr<Node>>& Node::getChildren() const {
  return sortedChildren();
}

// Returns the live list, not a copy: adding, removing or re-sorting children invalidates a
// caller's iterators, so loops that run call-backs copy it first.
const std::vector<std::shared_ptr<Node>>& Node::sortedChildren() const {
  sortChildrenIfNeeded();
  return children_;
}

void Node::sortChildrenIfNeeded() const {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
    if (a->z_ != b->z_) return a->z_ < b->z_;
    return a->arrival_ < b->arrival_;
  });
  childrenDirty_ = false;
}

void Node::setLocalZOrder(int z) {
  z_ = z;
  // A new number is taken even if z is unchanged: for siblings A and B at z 0, setting A to 0
  // again draws A after B.
  arrival_ = nextArrival();
  if (parent_) parent_->childrenDirty_ = true;
}

void Node::setPosition(Vec2 p) {
  position_ = p;
}
void Node::setScale(float s) {
  scaleX_ = scaleY_ = s;
}
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
}
void Node::setScaleX(float s) {
  scaleX_ = s;
}
void Node::setScaleY(float s) {
  scaleY_ = s;
}
void Node::setRotation(float degreesClockwise) {
  rotation_ = degreesClockwise;
}
void Node::setAnchorPoint(Vec2 a) {
  anchor_ = a;
}
void Node::setContentSize(Size s) {
  contentSize_ = s;
}

Affine Node::nodeToParentTransform() const {
  float rad = rotation_ * static_cast<float>(M_PI) / 180.0f;
  float c = std::cos(rad), s = std::sin(rad);
  // Clockwise rotation in a y-up space, after the scale: x' = x cos + y sin, y' = -x sin + y cos.
  Affine t;
  t.a = c * scaleX_;
  t.b = -s * scaleX_;
  t.c = s * scaleY_;
  t.d = c * scaleY_;
  float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
  // Shifts the result so that the anchor lands on position_. With a 100 x 50 content size, anchor
  // (0.5, 0.5), scale 1 and rotation 90, the anchor offset (50, 25) maps to (25, -50), so tx = x -
  // 25 and ty = y + 50.
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each ancestor multiplies from the left, so the innermost transform applies first.
  for (const Node* p = parent_; p; p = p->parent_)
    t = p->nodeToParentTransform() * t;
  return t;
}

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

std::uint8_t Node::getDisplayedOpacity() const {
  unsigned value = opacity_;
  // Stops at the first parent that does not cascade, even if nodes above it do. The division
  // truncates: 128 under a cascading parent of 128 gives 16384 / 255 = 64.
  for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) {
    value = value * p->opacity_ / 255;
  }
  return static_cast<std::uint8_t>(value);
}

Action* Node::runAction(std::shared_ptr<Action> action) {
  if (!action) return nullptr;
  Action* raw = action.get();
  Director::getInstance().actionManager().add(std::move(action), this);
  return raw;
}

void Node::stopAllActions() {
  Director::getInstance().actionManager().removeAllFromTarget(this);
}

void Node::stopAction(Action* action) {
  Director::getInstance().actionManager().remove(action);
}

void Node::stopActionByTag(int tag) {
  Director::getInstance().actionManager().removeByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::getInstance().actionManager().getByTag(tag, this);
}

int Node::getNumberOfRunningActions() const {
  return Director::getInstance().actionManager().countForTarget(this);
}

void Node::scheduleUpdate() {
  // The flag keeps a node from being registered twice and tells the destructor whether there is an
  // entry to remove.
  if (updateScheduled_) return;
  updateScheduled_ = true;
  Director::getInstance().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
  if (!updateScheduled_) return;
  updateScheduled_ = false;
  Director::getInstance().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::onEnter() {
  // Set before the children enter, so that a child added by one of their call-backs is entered by
  // addChild.
  running_ = true;
  // Copy: a child's onEnter may add or remove siblings.
  auto children = sortedChildren();
  for (auto& child : children) {
    // Skips children of the copied list that a sibling has since removed or that have already been
    // entered.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  // Cleared first, so a child added during the exit is not entered.
  running_ = false;
  auto children = sortedChildren();
  for (auto& child : children) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleUpdate();
  auto children = children_;
  for (auto& child : children)
    child->cleanup();
}

void Node::visit(Renderer& renderer, const Affine& parentWorld, std::uint8_t inheritedAlpha) {
  if (!visible_) return;
  Affine world = parentWorld * nodeToParentTransform();
  auto alpha = static_cast<std::uint8_t>(unsigned(opacity_) * inheritedAlpha / 255);
  // Without cascading, children start again from 255, so a fully transparent node can still have
  // opaque children; only visible_ hides the whole subtree.
  std::uint8_t forChildren = cascadeOpacity_ ? alpha : 255;
  // Copy: drawing never changes the tree, but a child list may be re-sorted.
  const auto& children = sortedChildren();
  std::size_t i = 0;
  // The list is sorted, so negative z values form its front: with z of -1, 0 and 2, one child
  // draws before this node's content and two after.
  for (; i < children.size() && children[i]->z_ < 0; ++i) {
    children[i]->visit(renderer, world, forChildren);
  }
  draw(renderer, world, alpha);
  for (; i < children.size(); ++i)
    children[i]->visit(renderer, world, forChildren);
}

void Node::draw(Renderer&, const Affine&, std::uint8_t) {}

void Node::describe(NodeDescription& out) const {
  out.type = "node";
}

}  // namespace engine
