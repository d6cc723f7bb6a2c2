// letterbox.cpp: fitting the view into the window and mapping the window's points back.
#include "engine/platform/sdl/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Scales the view to fit the window and maps window points back through the resulting box. An
// empty view or window gives a zero box, for which toView returns the point unchanged.
Vec2 Letterbox::toView(Vec2 window, Size view) const {
  if (width <= 0 || height <= 0) return window;
  return {(window.x - static_cast<float>(x)) * view.width / static_cast<float>(width),
          (window.y - static_cast<float>(y)) * view.height / static_cast<float>(height)};
}

Letterbox fitView(Size view, Size window) {
  if (view.width <= 0 || view.height <= 0 || window.width <= 0 || window.height <= 0) return {};
  // The tighter side decides: 320x480 in 1000x960 scales by 2 to 640x960 at x 180, y 0.
  const double scale = std::min(static_cast<double>(window.width) / view.width,
                                static_cast<double>(window.height) / view.height);
  Letterbox box;
  box.width = std::max(1, static_cast<int>(std::lround(view.width * scale)));
  box.height = std::max(1, static_cast<int>(std::lround(view.height * scale)));
  box.x = (static_cast<int>(window.width) - box.width) / 2;
  box.y = (static_cast<int>(window.height) - box.height) / 2;
  return box;
}

}  // namespace engine
