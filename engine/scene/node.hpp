// node.hpp: the base of everything on screen: a tree of nodes with transforms, opacity and actions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/geometry.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Action;

// What a node tells the scene dump and the script's picture search about itself.
struct NodeDescription {
  std::string type = "node";
  std::optional<std::string> picture;  // file name shown now
  std::optional<std::string> text;     // labels and text fields
  std::optional<bool> enabled;         // menu items: whether it takes taps
};

// Class representing one node of the scene tree.
//
// Coordinates: a node's position is in its parent's space, measured from the bottom-left corner of
// the parent's content box whatever the parent's anchor; y points up; rotation is in degrees,
// clockwise. The anchor (a fraction of the content size) is the point placed at the position and
// the pivot of scale and rotation.
//
// Ownership: a parent holds its children with shared pointers; the parent link is a plain pointer
// valid while the child is attached. Nodes are always made with std::make_shared (the static
// create functions), because running actions keep their target alive with shared_from_this.
//
// Children draw in ascending z; equal z draws in order of arrival (a reordered node counts as the
// newest); children with negative z draw before their parent's own content.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kNoTag = -1;

  static std::shared_ptr<Node> create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- tree ---
  void addChild(std::shared_ptr<Node> child);
  void addChild(std::shared_ptr<Node> child, int z);
  virtual void addChild(std::shared_ptr<Node> child, int z, int tag);
  // Removes this node from its parent. With cleanup its actions and scheduled updates (and its
  // subtree's) are stopped; without, they pause and go on if the node is added again. Safe to call
  // from inside one of the node's own action call-backs.
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  // First direct child with this tag in the current child order, or null.
  Node* getChildByTag(int tag) const;
  template <typename T>
  T* getChildByTag(int tag) const {
    return dynamic_cast<T*>(getChildByTag(tag));
  }
  const std::vector<std::shared_ptr<Node>>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  std::shared_ptr<Node> sharedFromThis() { return shared_from_this(); }

  // --- order and tags ---
  void setLocalZOrder(int z);  // reorders among the siblings; counts as the newest of its z
  int getLocalZOrder() const { return z_; }
  void reorderChild(Node* child, int z) {
    if (child && child->parent_ == this) child->setLocalZOrder(z);
  }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

  // --- geometry ---
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition({x, y}); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float s);
  void setScaleY(float s);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degreesClockwise);
  float getRotation() const { return rotation_; }
  void setAnchorPoint(Vec2 a);
  Vec2 getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s);
  Size getContentSize() const { return contentSize_; }

  // Axis-aligned box of the content rectangle under this node's own transform, in the parent's
  // space (also for a node without a parent). Visibility plays no part.
  Rect getBoundingBox() const;
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

  // --- look ---
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // True when this node and all its ancestors are visible.
  bool isVisibleInTree() const;
  virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
  std::uint8_t getOpacity() const { return opacity_; }  // the node's own value
  // Own opacity times the displayed opacity of a parent that cascades (recursively).
  std::uint8_t getDisplayedOpacity() const;
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }
  // A node that blocks touches (the dark veils over a scene) takes every touch that lands on it
  // while it shows (visible and not fully transparent): nothing drawn under it may take the
  // touch. See touch_shield.hpp.
  void setBlocksTouches(bool on) { blocksTouches_ = on; }
  bool blocksTouches() const { return blocksTouches_; }

  // --- actions and updates ---
  // Starts `action` on this node. Nothing of it runs inside this call: its first step is the
  // next action tick of the director while the node is in the running scene.
  Action* runAction(std::shared_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  int getNumberOfRunningActions() const;
  // Calls update(dt) every frame while the node is in the running scene.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);

  // --- lifecycle ---
  // Runs when the node (with its tree) joins the running scene / leaves it. Overrides must call
  // the base, which recurses into the children in drawing order.
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops actions and scheduled updates of the node and its subtree.
  virtual void cleanup();

  // --- drawing ---
  // Draws the node and its subtree. `parentWorld` maps the parent's space to view pixels;
  // `inheritedAlpha` is the parent's displayed opacity when it cascades, else 255.
  virtual void visit(Renderer& renderer, const Affine& parentWorld, std::uint8_t inheritedAlpha);
  // Draws the node's own content; `world` maps its local space to view pixels.
  virtual void draw(Renderer& renderer, const Affine& world, std::uint8_t alpha);

  virtual void describe(NodeDescription& out) const;

  // Children in drawing order (sorted by z and arrival).
  const std::vector<std::shared_ptr<Node>>& sortedChildren() const;

 protected:
  void setDefaultAnchor(Vec2 a) { anchor_ = a; }

 private:
  void sortChildrenIfNeeded() const;

  Node* parent_ = nullptr;
  mutable std::vector<std::shared_ptr<Node>> children_;
  mutable bool childrenDirty_ = false;
  int z_ = 0;
  std::uint64_t arrival_ = 0;
  int tag_ = kNoTag;
  Vec2 position_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  Vec2 anchor_{0.5f, 0.5f};
  Size contentSize_;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  bool cascadeOpacity_ = false;
  bool blocksTouches_ = false;
  Color3B color_;
  bool running_ = false;
  bool updateScheduled_ = false;
};

}  // namespace engine
