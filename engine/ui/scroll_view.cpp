// scroll_view.cpp: content offset, dragging with a threshold, paging animation, glide, clipping.
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/director.hpp"
#include "engine/scene/touch_shield.hpp"

namespace engine {
namespace {

// The glide after a quick drag slows down by this factor per second (e^-k) and stops below the
// minimum speed; its start speed is capped so that a flick never throws the content far.
constexpr float kGlideDecay = 6;
constexpr float kMinGlideSpeed = 20;
constexpr float kMaxGlideSpeed = 2500;
// Release speed is measured over the last moves of this span; a finger that rested longer than
// kStillSeconds before lifting does not glide.
constexpr double kVelocityWindow = 0.15;
constexpr double kStillSeconds = 0.1;

Rect ownWorldRect(const ScrollView& view) {
  Size s = view.getViewSize();
  return view.nodeToWorldTransform().applyToRect({0, 0, s.width, s.height});
}

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create(Size viewSize) {
  return std::make_shared<ScrollView>(viewSize);
}

ScrollView::ScrollView(Size viewSize) : container_(Node::create()) {
  setDefaultAnchor({0, 0});
  setCascadeOpacityEnabled(true);
  container_->setAnchorPoint({0, 0});
  container_->setCascadeOpacityEnabled(true);
  Node::addChild(container_, 0, kNoTag);
  setViewSize(viewSize);
  container_->setContentSize(viewSize);
}

ScrollView::~ScrollView() {
  if (registered_ && Director::alive())
    Director::getInstance().touchDispatcher().remove(static_cast<TargetedTouchDelegate*>(this));
}

void ScrollView::setViewSize(Size s) {
  viewSize_ = s;
  Node::setContentSize(s);
}

void ScrollView::setContentSize(Size s) {
  container_->setContentSize(s);
}

Size ScrollView::getContentSize() const {
  return container_->getContentSize();
}

Vec2 ScrollView::getContentOffset() const {
  return container_->getPosition();
}

Rect ScrollView::restRange() const {
  Size c = container_->getContentSize();
  float minX = std::min(0.0f, viewSize_.width - c.width);
  float minY = viewSize_.height - c.height;
  float maxY = std::max(0.0f, minY);
  return {minX, minY, -minX, maxY - minY};
}

Vec2 ScrollView::clampToRest(Vec2 offset) const {
  Rect r = restRange();
  if (scrollsX()) offset.x = std::clamp(offset.x, r.minX(), r.maxX());
  if (scrollsY()) offset.y = std::clamp(offset.y, r.minY(), r.maxY());
  return offset;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (!animated) {
    stopMotion();
    // A finger still dragging goes on from the new offset instead of pulling the old one back.
    dragOriginOffset_ = offset;
    dragOriginTouch_ = lastTouch_;
    applyOffset(offset, true);
    return;
  }
  if (dragging_) {
    // The finger owns the content: no animation under it.
    setContentOffset(clampToRest(offset), false);
    return;
  }
  gliding_ = false;
  animFrom_ = getContentOffset();
  animTo_ = clampToRest(offset);
  animElapsed_ = 0;
  animating_ = true;
}

void ScrollView::applyOffset(Vec2 offset, bool always) {
  bool changed = !(container_->getPosition() == offset);
  container_->setPosition(offset);
  if (always || changed) notify();
}

void ScrollView::notify() {
  if (!delegate_) return;
  // The delegate may drop the last reference to this view.
  std::shared_ptr<Node> keep = weak_from_this().lock();
  delegate_->scrollViewDidScroll(this);
}

void ScrollView::stopMotion() {
  animating_ = false;
  gliding_ = false;
}

Rect ScrollView::visibleWorldRect() const {
  Rect r = ownWorldRect(*this);
  for (const Node* p = getParent(); p; p = p->getParent()) {
    if (auto* outer = dynamic_cast<const ScrollView*>(p)) r = r.intersection(ownWorldRect(*outer));
  }
  return r;
}

bool ScrollView::visibleContains(Vec2 world) const {
  Rect r = visibleWorldRect();
  return r.width > 0 && r.height > 0 && r.contains(world);
}

bool ScrollView::pastThreshold(const Touch& touch) const {
  // Measured in view pixels, so a scaled scroll view keeps the same feel.
  Vec2 d = touch.location - touch.startLocation;
  return (scrollsX() && std::fabs(d.x) > kDragThreshold) ||
         (scrollsY() && std::fabs(d.y) > kDragThreshold);
}

bool ScrollView::isDraggingTouch(const Touch& touch) const {
  if (touch.id != touchId_) return false;
  return dragged_ || (tracking_ && pastThreshold(touch));
}

void ScrollView::addChild(std::shared_ptr<Node> child, int z, int tag) {
  if (!child || child == container_) return;
  container_->addChild(std::move(child), z, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
  if (!child || child == container_.get()) return;  // the container stays for good
  if (child->getParent() == container_.get()) {
    container_->removeChild(child, cleanup);
  } else {
    Node::removeChild(child, cleanup);
  }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
  container_->removeAllChildrenWithCleanup(cleanup);
}

bool ScrollView::touchBegan(const Touch& touch) {
  if (tracking_ || !isRunning() || !isVisibleInTree()) return false;
  if (!visibleContains(touch.location) || touchBlockedAt(*this, touch.location)) return false;
  tracking_ = true;
  touchId_ = touch.id;
  dragging_ = false;
  dragged_ = false;
  gliding_ = false;  // a finger catches gliding content; a paging animation goes on until a drag
  sampleCount_ = 0;
  return true;
}

void ScrollView::touchMoved(const Touch& touch) {
  if (!tracking_ || touch.id != touchId_) return;
  Vec2 local = convertToNodeSpace(touch.location);
  lastTouch_ = local;
  if (!dragging_) {
    if (!pastThreshold(touch)) return;
    // The drag takes hold here, without a jump by the threshold's distance.
    dragging_ = dragged_ = true;
    stopMotion();
    dragOriginTouch_ = local;
    dragOriginOffset_ = getContentOffset();
    recordSample(local);
    return;
  }
  recordSample(local);
  Vec2 d = local - dragOriginTouch_;
  Vec2 target = dragOriginOffset_;
  if (scrollsX()) target.x += d.x;
  if (scrollsY()) target.y += d.y;
  applyOffset(clampToRest(target), false);
}

void ScrollView::touchEnded(const Touch& touch) {
  if (!tracking_ || touch.id != touchId_) return;
  // The release counts as a last move (it may be the first one past the threshold).
  touchMoved(touch);
  if (dragging_) {
    velocity_ = releaseVelocity();
    gliding_ = velocity_.length() >= kMinGlideSpeed;
    if (!gliding_ && !(clampToRest(getContentOffset()) == getContentOffset()))
      setContentOffset(clampToRest(getContentOffset()), true);
  }
  tracking_ = false;
  dragging_ = false;
}

void ScrollView::touchCancelled(const Touch& touch) {
  if (!tracking_ || touch.id != touchId_) return;
  tracking_ = false;
  dragging_ = false;
}

void ScrollView::recordSample(Vec2 localTouch) {
  samples_[sampleNext_] = {Director::getInstance().gameTime(), localTouch};
  sampleNext_ = (sampleNext_ + 1) % samples_.size();
  sampleCount_ = std::min(sampleCount_ + 1, samples_.size());
}

Vec2 ScrollView::releaseVelocity() const {
  if (sampleCount_ < 2) return {};
  const std::size_t n = samples_.size();
  const Sample& newest = samples_[(sampleNext_ + n - 1) % n];
  if (Director::getInstance().gameTime() - newest.time > kStillSeconds) return {};
  const Sample* oldest = nullptr;
  for (std::size_t i = 1; i < sampleCount_; ++i) {
    const Sample& s = samples_[(sampleNext_ + n - 1 - i) % n];
    if (newest.time - s.time > kVelocityWindow) break;
    if (s.time < newest.time) oldest = &s;
  }
  if (!oldest) return {};
  Vec2 v = (newest.point - oldest->point) * static_cast<float>(1 / (newest.time - oldest->time));
  if (!scrollsX()) v.x = 0;
  if (!scrollsY()) v.y = 0;
  float speed = v.length();
  if (speed > kMaxGlideSpeed) v = v * (kMaxGlideSpeed / speed);
  return v;
}

void ScrollView::update(float dt) {
  if (animating_) {
    animElapsed_ += dt;
    float t = std::min(1.0f, animElapsed_ / kAnimationSeconds);
    Vec2 p = animFrom_ + (animTo_ - animFrom_) * t;
    if (t >= 1) {
      p = animTo_;
      animating_ = false;
    }
    applyOffset(p, true);
    return;
  }
  if (!gliding_ || dragging_) return;
  Vec2 next = getContentOffset() + velocity_ * dt;
  Vec2 clamped = clampToRest(next);
  // Gliding into an end stops that axis.
  if (clamped.x != next.x) velocity_.x = 0;
  if (clamped.y != next.y) velocity_.y = 0;
  velocity_ = velocity_ * std::exp(-kGlideDecay * dt);
  if (velocity_.length() < kMinGlideSpeed) gliding_ = false;
  applyOffset(clamped, false);
}

void ScrollView::onEnter() {
  // Registered before the children enter, so that registration follows the tree order.
  if (!registered_) {
    Director::getInstance().touchDispatcher().addTargeted(this, kTouchPriority, false);
    registered_ = true;
  }
  scheduleUpdate();
  Node::onEnter();
}

void ScrollView::onExit() {
  if (registered_) {
    Director::getInstance().touchDispatcher().remove(static_cast<TargetedTouchDelegate*>(this));
    registered_ = false;
  }
  tracking_ = false;
  dragging_ = false;
  Node::onExit();
}

void ScrollView::visit(Renderer& renderer, const Affine& parentWorld, std::uint8_t inheritedAlpha) {
  if (!isVisible()) return;
  Affine world = parentWorld * nodeToParentTransform();
  renderer.pushClip(world.applyToRect({0, 0, viewSize_.width, viewSize_.height}));
  Node::visit(renderer, parentWorld, inheritedAlpha);
  renderer.popClip();
}

void ScrollView::describe(NodeDescription& out) const {
  out.type = "scroll-view";
}

}  // namespace engine
