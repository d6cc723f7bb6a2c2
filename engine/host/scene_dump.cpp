// scene_dump.cpp: node descriptions plus the geometry a player would measure on screen.
#include "engine/host/scene_dump.hpp"

#include <cmath>
#include <optional>

#include "engine/ui/menu.hpp"

namespace engine {
namespace {

// Describes a running scene as it appears in the window, as a recursive JSON tree and as a
// front-to-back search for menu items. Both ask describe() for a node's type and state. Scene
// coordinates have y pointing up and window coordinates have it pointing down, so positions are
// flipped within the view's height before the Letterbox maps them to window pixels. The search
// checks visibility above its root once, then drops hidden subtrees on the way down.
double rounded(double v, double unit) {
  double r = std::round(v / unit) * unit;
  return r == 0 ? 0.0 : r;  // no "-0"
}

// Appends the menu items of `node`'s subtree (those showing `picture`, or all when it is null)
// front to back: children drawn above the node first (last drawn first), then the node, then the
// children drawn under it.
void collectFrontToBack(const Node& node, const std::string* picture, bool ancestorsEnabled,
                        std::vector<const Node*>& out) {
  if (!node.isVisible()) return;
  NodeDescription d;
  node.describe(d);
  // A node that reports no enabled state counts as enabled; one that reports false switches off
  // its whole subtree for the search.
  bool enabledHere = ancestorsEnabled && d.enabled.value_or(true);
  const auto& children = node.sortedChildren();
  // Relies on sortedChildren() being in ascending z order. With z of -1, 0 and 2, firstAbove
  // becomes 1, and the visits go 2, 0, the node itself, then -1.
  std::size_t firstAbove = 0;
  while (firstAbove < children.size() && children[firstAbove]->getLocalZOrder() < 0)
    ++firstAbove;
  // The index is unsigned, so the loop counts from one past the child and uses i - 1; it never has
  // to go below zero.
  for (std::size_t i = children.size(); i > firstAbove; --i)
    collectFrontToBack(*children[i - 1], picture, enabledHere, out);
  if (d.type == "menu-item" && enabledHere && (!picture || (d.picture && *d.picture == *picture)))
    out.push_back(&node);
  for (std::size_t i = firstAbove; i > 0; --i)
    collectFrontToBack(*children[i - 1], picture, enabledHere, out);
}

std::vector<const Node*> collectMenuItems(const Node& root, const std::string* picture) {
  std::vector<const Node*> out;
  bool ancestorsVisible = true;
  for (const Node* p = root.getParent(); p; p = p->getParent())
    ancestorsVisible = ancestorsVisible && p->isVisible();
  if (ancestorsVisible) collectFrontToBack(root, picture, true, out);
  return out;
}

}  // namespace

Rect windowBox(const Node& node, Size view, const Letterbox& box) {
  Size cs = node.getContentSize();
  Rect world = node.nodeToWorldTransform().applyToRect({0, 0, cs.width, cs.height});
  // The box's top edge in the window is its highest y in the scene: in a view 640 high, a box from
  // y 100 to 150 starts at 490.
  return box.toWindow(Rect{world.x, view.height - world.maxY(), world.width, world.height}, view);
}

Vec2 windowTapPoint(const Node& node, Size view, const Letterbox& box) {
  if (const auto* item = dynamic_cast<const MenuItem*>(&node); item && item->menu()) {
    // Without a menu, or when the menu names no point for the item, the centre of the box is used
    // below.
    if (std::optional<Vec2> p = item->menu()->tapPointFor(*item))
      return box.toWindow(Vec2{p->x, view.height - p->y}, view);
  }
  Rect r = windowBox(node, view, box);
  return {r.midX(), r.midY()};
}

nlohmann::ordered_json dumpNode(const Node& node, Size view, const Letterbox& shown) {
  NodeDescription d;
  node.describe(d);
  Rect box = windowBox(node, view, shown);
  nlohmann::ordered_json j;
  j["type"] = d.type;
  j["picture"] = d.picture ? nlohmann::ordered_json(*d.picture) : nullptr;
  j["tag"] = node.getTag();
  j["z"] = node.getLocalZOrder();
  j["x"] = rounded(box.midX(), 0.01);
  j["y"] = rounded(box.midY(), 0.01);
  j["width"] = rounded(box.width, 0.01);
  j["height"] = rounded(box.height, 0.01);
  j["scale"] = rounded(node.getScale(), 0.0001);
  j["rotation"] = rounded(node.getRotation(), 0.0001);
  j["opacity"] = node.getDisplayedOpacity();
  j["visible"] = node.isVisibleInTree();
  j["enabled"] = d.enabled ? nlohmann::ordered_json(*d.enabled) : nullptr;
  j["text"] = d.text ? nlohmann::ordered_json(*d.text) : nullptr;
  // Created as an array so that a leaf shows [] and not null.
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (const auto& child : node.sortedChildren())
    children.push_back(dumpNode(*child, view, shown));
  j["children"] = std::move(children);
  return j;
}

std::vector<const Node*> findMenuItemsShowing(const Node& root, const std::string& picture) {
  return collectMenuItems(root, &picture);
}

std::vector<const Node*> findMenuItems(const Node& root) {
  return collectMenuItems(root, nullptr);
}

}  // namespace engine
