// letterbox.cpp: fitting the view into the window and mapping points between the two.
#include "engine/host/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The reference screen the game is drawn for: the proportions of a portrait window's view.
constexpr float kReferenceWidth = 1368, kReferenceHeight = 912;

}  // namespace

// Undoes the box's offset first, then its scale. With a 900 x 600 view shown at y 50 as 1800 x
// 1200, window point (900, 650) becomes (450, 300).
Vec2 Letterbox::toView(Vec2 window, Size view) const {
  if (width <= 0 || height <= 0) return window;
  return {(window.x - static_cast<float>(x)) * view.width / static_cast<float>(width),
          (window.y - static_cast<float>(y)) * view.height / static_cast<float>(height)};
}

Vec2 Letterbox::toWindow(Vec2 inView, Size view) const {
  // The view's size is checked here as well because it is the divisor in this direction.
  if (width <= 0 || height <= 0 || view.width <= 0 || view.height <= 0) return inView;
  return {static_cast<float>(x) + inView.x * static_cast<float>(width) / view.width,
          static_cast<float>(y) + inView.y * static_cast<float>(height) / view.height};
}

Rect Letterbox::toWindow(const Rect& inView, Size view) const {
  const Vec2 a = toWindow(Vec2{inView.x, inView.y}, view);
  const Vec2 b = toWindow(Vec2{inView.maxX(), inView.maxY()}, view);
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Letterbox fitView(Size view, Size window) {
  // An empty box makes both point mappings return their input unchanged, so a zero size never ends
  // up as a divisor.
  if (view.width <= 0 || view.height <= 0 || window.width <= 0 || window.height <= 0) return {};
  const double scale = std::min(static_cast<double>(window.width) / view.width,
                                static_cast<double>(window.height) / view.height);
  Letterbox box;
  // At least one pixel each way: a side rounded down to 0 would read as an empty box, which the
  // mappings treat as unscaled.
  box.width = std::max(1, static_cast<int>(std::lround(view.width * scale)));
  box.height = std::max(1, static_cast<int>(std::lround(view.height * scale)));
  // Integer division: an odd leftover pixel goes to the right or bottom bar.
  box.x = (static_cast<int>(window.width) - box.width) / 2;
  box.y = (static_cast<int>(window.height) - box.height) / 2;
  return box;
}

Size landscapeView(Size window) {
  if (window.height <= window.width) return window;
  // A 900 x 1200 window gives a view 900 wide and 900 * 912 / 1368 = 600 high.
  const float height =
      std::max(1.0f, std::round(window.width * kReferenceHeight / kReferenceWidth));
  return {window.width, height};
}

}  // namespace engine
