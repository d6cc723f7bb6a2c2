// scene_dump.hpp: the running scene as the player sees it: a JSON tree and a picture search.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/geometry.hpp"
#include "engine/host/letterbox.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// The node's on-screen box in window pixels (origin top-left, y down): the axis-aligned box of
// its content rectangle under its whole transform, in a window that shows the view at `box`
// (by default one window pixel per view pixel).
Rect windowBox(const Node& node, Size view, const Letterbox& box = {});

// The node and its subtree, children in drawing order. Every node has exactly these fields:
// type, picture (or null), tag, z, x, y (centre in window pixels, origin top-left), width,
// height (on-screen size), scale, rotation, opacity (as displayed), visible (own and every
// ancestor's), enabled (menu items; null for others), text (labels and fields; null for
// others), children. Lengths are rounded to 1/100 pixel, scale and rotation to 1/10000.
nlohmann::ordered_json dumpNode(const Node& node, Size view, const Letterbox& box = {});

// Where a tap on `node` lands, in window pixels: a menu item's tap point (see
// Menu::tapPointFor), or the centre of any other node's window box.
Vec2 windowTapPoint(const Node& node, Size view, const Letterbox& box = {});

// Visible menu items that take taps and show `picture` now, front to back (the first is the
// one drawn on top). An ancestor that reports itself disabled (a menu) hides its items.
std::vector<const Node*> findMenuItemsShowing(const Node& root, const std::string& picture);
// Every visible menu item that takes taps, front to back, whatever it shows.
std::vector<const Node*> findMenuItems(const Node& root);

}  // namespace engine
