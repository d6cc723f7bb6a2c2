// texture.hpp: a picture loaded by the platform, as the scene graph sees it.
#pragma once

#include "engine/base/geometry.hpp"

namespace engine {

// Class representing pixels owned by the platform's graphics backend. The scene graph knows only
// the picture's full size; the backend may keep less (pictures are trimmed of their fully
// transparent border when loaded) but always draws as if it held the whole picture.
class Texture {
 public:
  virtual ~Texture() = default;
  // Full picture size in pixels.
  virtual Size size() const = 0;
};

}  // namespace engine
