// graphics.hpp: the platform's graphics backend: loading pictures, rendering text, the renderer.
#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
  std::string fontFile;  // full path of a TrueType file; empty or unreadable: the bundled font
  float size = 12;       // pixels
  Size dimensions;       // (0, 0): one line, sized to the text; otherwise the box, text wrapped
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
};

struct TextImage {
  std::shared_ptr<Texture>
      texture;  // white text on transparent; null when there is nothing to draw
  Size size;    // the label's content size (text extent, or the box)
};

// Class representing the platform side of drawing. One instance serves the whole run.
class Graphics {
 public:
  virtual ~Graphics() = default;
  // Loads a picture file; null when it is missing or unreadable.
  virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
  // Loads a picture made at `density` texels per picture pixel (2: twice as wide and high as
  // the picture it stands for): its size() is the file's size divided by the density, and it
  // is drawn as that picture would be, with the detail of all its texels. A picture whose
  // information says a density of its own (one made at the scale it is always shown at) has
  // that one instead. Null when the file is missing or unreadable, or when the backend cannot
  // draw such pictures.
  virtual std::shared_ptr<Texture> loadTextureWithDensity(const std::string& path, float density) {
    return density == 1 ? loadTexture(path) : nullptr;
  }
  // Lays out and rasterises text. Measuring and drawing use the same rounding.
  virtual TextImage renderText(const std::string& utf8, const TextStyle& style) = 0;
  // The size renderText gives the text, without its pixels (a label measured on every change,
  // rendered only when drawn).
  virtual Size measureText(const std::string& utf8, const TextStyle& style) {
    return renderText(utf8, style).size;
  }
  virtual Renderer& renderer() = 0;
  // The drawing context was lost and re-created: re-upload every live texture.
  virtual void reloadTextures() = 0;
};

}  // namespace engine
