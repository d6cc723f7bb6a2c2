// letterbox.hpp: where the game's view shows in a window of another size or shape.
#pragma once

#include "engine/base/geometry.hpp"

namespace engine {

// The view's place in the window: window pixels, origin top-left, whole pixels. The bars
// around it (left and right, or above and below) are the window's own. An empty box (the
// default) shows the view as it is, one window pixel per view pixel.
struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;

  // A point in window pixels as a point of the view (pixels, origin top-left). Points in the
  // bars come out beyond the view's edges.
  Vec2 toView(Vec2 window, Size view) const;
  // The other way: a point of the view (pixels, origin top-left) in window pixels.
  Vec2 toWindow(Vec2 inView, Size view) const;
  // A rectangle of the view (pixels, origin top-left) in window pixels.
  Rect toWindow(const Rect& inView, Size view) const;
  friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

// The view as large as it fits whole into the window, keeping its proportions, centred. A
// window of the view's own size shows it as it is.
Letterbox fitView(Size view, Size window);

// The view the game lays itself out in for a window of this size. The game is drawn for
// landscape screens: a window at least as wide as it is tall is the view itself; a window
// taller than wide shows a landscape view as wide as the window, in the proportions of the
// game's reference screen (1368 x 912), with bars above and below.
Size landscapeView(Size window);

}  // namespace engine
