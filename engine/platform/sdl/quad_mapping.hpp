// quad_mapping.hpp: where a quad puts its picture's pixels on the target (pure geometry).
#pragma once

#include "engine/base/geometry.hpp"

namespace engine {

// A rectangle of whole pixels (texels), origin top-left.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Picture space: pixels of the whole picture, origin at its top-left, y down. A draw maps it
// to the target with one affine transform (target pixels, origin top-left, y down).
//
// The mapping from picture space to the target for a quad whose transform maps its local
// rectangle (0, 0)-(source size), y up, to view pixels (origin bottom-left) on a target
// `viewHeight` pixels high, with the picture flipped inside the quad as asked.
Affine pictureToTarget(const Affine& quadTransform, const Rect& source, bool flipX, bool flipY,
                       float viewHeight);

}  // namespace engine
