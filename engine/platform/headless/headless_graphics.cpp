// headless_graphics.cpp: sizes without pixels.
#include "engine/platform/headless/headless_graphics.hpp"

#include "engine/data/png_header.hpp"

#include <cmath>
#include <fstream>

namespace engine {
namespace {

// Stands in for a graphics backend by working out sizes and keeping lists of draw calls, with no
// pixels decoded or drawn. Textures carry a size alone, taken from a picture's file or from the
// text measure, which renderText shares with measureText so that both agree.
class SizedTexture final : public Texture {
 public:
  explicit SizedTexture(Size s) : size_(s) {}
  Size size() const override { return size_; }

 private:
  Size size_;
};

std::size_t codePoints(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) {
    // Bytes of the form 10xxxxxx continue a character, so "é", two bytes long, counts as one.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

void RecordingRenderer::beginFrame(Color4B) {
  // The lists start afresh each frame, while the frames counter runs on.
  quads.clear();
  fills.clear();
  clips.clear();
}

std::shared_ptr<Texture> HeadlessGraphics::loadTexture(const std::string& path) {
  return loadTextureWithDensity(path, 1);
}

std::shared_ptr<Texture> HeadlessGraphics::loadTextureWithDensity(const std::string& path,
                                                                  float density) {
  if (density <= 0) return nullptr;
  // A picture the generator made says its whole size, and its own density if it has one.
  std::optional<Size> size;
  if (std::optional<PictureInfo> info = pictureInfoOfFile(path)) {
    size = info->full;
    // The picture's own density, if it has one, replaces the caller's. At density 2 a 200x100
    // picture measures 100x50.
    density = info->densityIn(density);
  } else {
    size = pngSizeOfFile(path);
  }
  if (!size) return nullptr;
  return std::make_shared<SizedTexture>(Size{size->width / density, size->height / density});
}

Size HeadlessGraphics::measureText(const std::string& utf8, const TextStyle& style) {
  // Fixed dimensions count only when both are set. Otherwise three characters at size 20 measure
  // 33 by 24.
  if (style.dimensions.width > 0 && style.dimensions.height > 0) return style.dimensions;
  return {std::round(style.size * 0.55f * static_cast<float>(codePoints(utf8))),
          std::round(style.size * 1.2f)};
}

TextImage HeadlessGraphics::renderText(const std::string& utf8, const TextStyle& style) {
  const Size s = measureText(utf8, style);
  TextImage image;
  image.size = s;
  // Empty text has no texture but still reports a line's height.
  if (!utf8.empty()) image.texture = std::make_shared<SizedTexture>(s);
  return image;
}

}  // namespace engine
