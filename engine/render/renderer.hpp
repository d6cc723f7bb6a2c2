// renderer.hpp: what the scene graph asks of the platform to put pixels on the view.
#pragma once

#include <cstdint>

#include "engine/base/color.hpp"
#include "engine/base/geometry.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// One textured quad. `source` is a rectangle of the picture in picture pixels with the origin at
// the picture's top-left corner; it may reach outside the picture, and then the picture's edge
// pixels are repeated (a 1-pixel picture cut to the whole window fills it with its colour).
// `transform` maps the quad's local rectangle (0, 0)-(source.width, source.height), y up (local
// (0, 0) is the source's bottom-left corner), to view pixels with the origin at the bottom-left.
struct DrawQuad {
  const Texture* texture = nullptr;
  Rect source;
  Affine transform;
  Color3B color;             // multiplies the texel colour
  std::uint8_t alpha = 255;  // multiplies the texel alpha
  bool flipX = false;        // mirror the picture inside the quad
  bool flipY = false;
  bool additive = false;  // add colours instead of blending (particle glows)
};

// Class representing the drawing surface of one frame. All rectangles are in view pixels with the
// origin at the bottom-left.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual Size viewSize() const = 0;
  virtual void beginFrame(Color4B clear) = 0;
  virtual void drawQuad(const DrawQuad& quad) = 0;
  virtual void fillRect(const Rect& rect, Color4B color) = 0;
  // Clips later drawing to `rect` intersected with the current clip, until the matching popClip.
  virtual void pushClip(const Rect& rect) = 0;
  virtual void popClip() = 0;
  virtual void endFrame() = 0;
};

}  // namespace engine
