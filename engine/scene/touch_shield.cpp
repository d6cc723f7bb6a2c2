// touch_shield.cpp: a walk of the tree in drawing order, looking for a veil over the target.
#include "engine/scene/touch_shield.hpp"

namespace engine {
namespace {

struct Search {
  const Node* target;
  Vec2 world;
  bool passedTarget = false;
  bool blocked = false;
};

bool covers(const Node& node, Vec2 world) {
  const Size size = node.getContentSize();
  return Rect{0, 0, size.width, size.height}.contains(node.convertToNodeSpace(world));
}

// Visits `node` as drawing does: children below zero, the node's own content, the other
// children. Hidden subtrees draw nothing and so block nothing.
void walk(const Node& node, Search& s) {
  if (!node.isVisible() || s.blocked) return;
  const auto& children = node.sortedChildren();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
    walk(*children[i], s);
  if (&node == s.target) {
    s.passedTarget = true;
  } else if (s.passedTarget && node.blocksTouches() && node.getDisplayedOpacity() > 0 &&
             covers(node, s.world)) {
    s.blocked = true;
    return;
  }
  for (; i < children.size() && !s.blocked; ++i)
    walk(*children[i], s);
}

}  // namespace

bool touchBlockedAt(const Node& target, Vec2 world) {
  const Node* root = &target;
  while (root->getParent())
    root = root->getParent();
  Search s{&target, world};
  walk(*root, s);
  return s.blocked;
}

}  // namespace engine
