// touch_shield.hpp: whether a touch meant for a node lands on a veil drawn over it.
#pragma once

#include "engine/base/geometry.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// True when the point `world` (view pixels) lies on a node that blocks touches, shows (it and its
// ancestors visible, displayed opacity above 0) and is drawn after `target`'s own content, that
// is over it. A blocking node's own children (drawn after it) and nodes drawn later are never
// blocked by it. Handlers that take touches for a node (menus, scroll views, text fields) ask
// this before claiming, so that a tap on a veil reaches nothing under the veil.
bool touchBlockedAt(const Node& target, Vec2 world);

}  // namespace engine
