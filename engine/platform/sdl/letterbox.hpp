// letterbox.hpp: where the game's fixed-size view shows in a window of another size.
#pragma once

#include "engine/base/geometry.hpp"

namespace engine {

// The view's place in the window: window pixels, origin top-left, whole pixels. The bars
// around it (left and right, or above and below) are the window's own.
struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;

  // A point in window pixels as a point of the view (pixels, origin top-left). Points in the
  // bars come out beyond the view's edges.
  Vec2 toView(Vec2 window, Size view) const;
  friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

// The view as large as it fits whole into the window, keeping its proportions, centred. A
// window of the view's own size shows it as it is.
Letterbox fitView(Size view, Size window);

}  // namespace engine
