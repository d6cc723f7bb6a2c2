// scroll_view.hpp: a clipped window onto a larger content that the finger drags along one axis.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/node.hpp"
#include "engine/scene/touch.hpp"

namespace engine {

class ScrollView;

// Told about every change of a scroll view's content offset. One delegate may serve several
// scroll views: the sender tells them apart.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) = 0;
  // Never sent: scroll views do not zoom. A delegate has nothing to answer unless it wants to.
  virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

// Class representing a scroll view: anchored at its bottom-left corner, which is the view's
// lower-left corner. Its content lives in a container node, the scroll view's only child:
// addChild puts nodes into the container, and removeChild / removeAllChildren act on the
// container's children.
//
// Content offset: the position of the container's lower-left corner relative to the view's; (0, 0)
// shows the content's lower-left part, scrolling to see further right or up makes it negative.
// A new scroll view's content size is its view size.
//
// Drawing is clipped to the view rectangle in view pixels. Touches: while in the running scene
// it is a targeted handler at priority 0 that does not swallow, and claims a touch that begins in
// its visible rectangle while it and its ancestors are visible. A finger that moves more than
// kDragThreshold along a scrolling axis drags the content; drags stay within the rest range (see
// restRange) and may glide on a little after release (deterministic, no randomness).
class ScrollView : public Node, public TargetedTouchDelegate {
 public:
  enum class Direction { Horizontal, Vertical, Both };
  static constexpr int kTouchPriority = 0;
  static constexpr float kDragThreshold = 10;
  static constexpr float kAnimationSeconds = 0.2f;

  static std::shared_ptr<ScrollView> create(Size viewSize);
  explicit ScrollView(Size viewSize = {});
  ~ScrollView() override;

  void setDirection(Direction d) { direction_ = d; }
  Direction getDirection() const { return direction_; }
  // Not owned; the delegate must outlive the scroll view or be cleared first.
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  void setViewSize(Size s);
  Size getViewSize() const { return viewSize_; }
  // The content container's size (not the view's: the node's own size is the view size).
  void setContentSize(Size s) override;
  Size getContentSize() const;
  Node* getContainer() const { return container_.get(); }

  // Without animation: the offset is set as given and the delegate is told before this returns,
  // also when the value did not change. With animation: the offset moves to the target clamped to
  // the rest range along the scrolling axes over kAnimationSeconds, the delegate told every frame
  // (while a finger drags, it is set at once instead, clamped). A drag in progress goes on from
  // the new offset.
  void setContentOffset(Vec2 offset, bool animated = false);
  Vec2 getContentOffset() const;

  // The offsets a drag settles in, per axis: x in [min(0, viewW - contentW), 0] (short content
  // stays left-aligned), y in [viewH - contentH, max(0, viewH - contentH)] (short content keeps
  // its top at the view's top).
  Rect restRange() const;

  // The view rectangle in view pixels, cut by every enclosing scroll view's.
  Rect visibleWorldRect() const;
  // Whether a point in view pixels lies in the visible rectangle (edges included; an empty
  // rectangle contains nothing).
  bool visibleContains(Vec2 world) const;
  // True while a finger drags the content.
  bool isDragging() const { return dragging_; }
  // True from the moment the touch in progress (or the last one) started dragging until the next
  // touch begins.
  bool draggedDuringTouch() const { return dragged_; }
  // Whether `touch` drags this view: it is the touch being followed and it has dragged or has now
  // moved past the threshold. Lets a menu decide independently of which handler hears a move first.
  bool isDraggingTouch(const Touch& touch) const;

  using Node::addChild;
  void addChild(std::shared_ptr<Node> child, int z, int tag) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void visit(Renderer& renderer, const Affine& parentWorld, std::uint8_t inheritedAlpha) override;
  void describe(NodeDescription& out) const override;

 private:
  bool scrollsX() const { return direction_ != Direction::Vertical; }
  bool scrollsY() const { return direction_ != Direction::Horizontal; }
  bool pastThreshold(const Touch& touch) const;
  Vec2 clampToRest(Vec2 offset) const;
  // Moves the container; tells the delegate when `always` or the offset changed.
  void applyOffset(Vec2 offset, bool always);
  void stopMotion();
  void recordSample(Vec2 localTouch);
  Vec2 releaseVelocity() const;
  void notify();

  std::shared_ptr<Node> container_;
  Size viewSize_;
  Direction direction_ = Direction::Both;
  ScrollViewDelegate* delegate_ = nullptr;
  bool registered_ = false;

  // The touch being followed.
  bool tracking_ = false;
  int touchId_ = 0;
  bool dragging_ = false;
  bool dragged_ = false;
  Vec2 dragOriginTouch_;   // local touch point where the drag took hold
  Vec2 dragOriginOffset_;  // offset at that moment
  Vec2 lastTouch_;         // local point of the latest move

  // Recent (time, local point) samples of the drag, for the glide after release.
  struct Sample {
    double time;
    Vec2 point;
  };
  std::array<Sample, 8> samples_{};
  std::size_t sampleCount_ = 0;
  std::size_t sampleNext_ = 0;

  // Animated offset change.
  bool animating_ = false;
  Vec2 animFrom_, animTo_;
  float animElapsed_ = 0;

  // Glide after a drag.
  bool gliding_ = false;
  Vec2 velocity_;
};

}  // namespace engine
