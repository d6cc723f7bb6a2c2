// headless_graphics.cpp: sizes without pixels.
#include "engine/platform/headless/headless_graphics.hpp"

#include <cmath>
#include <fstream>

namespace engine {
namespace {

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
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

void RecordingRenderer::beginFrame(Color4B) {
  quads.clear();
  fills.clear();
  clips.clear();
}

std::shared_ptr<Texture> HeadlessGraphics::loadTexture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return nullptr;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (header[i] != kSignature[i]) return nullptr;
  }
  auto be32 = [&](int at) {
    return (std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
           (std::uint32_t(header[at + 2]) << 8) | std::uint32_t(header[at + 3]);
  };
  return std::make_shared<SizedTexture>(
      Size{static_cast<float>(be32(16)), static_cast<float>(be32(20))});
}

TextImage HeadlessGraphics::renderText(const std::string& utf8, const TextStyle& style) {
  Size s = style.dimensions;
  if (s.width <= 0 || s.height <= 0) {
    s = {std::round(style.size * 0.55f * static_cast<float>(codePoints(utf8))),
         std::round(style.size * 1.2f)};
  }
  TextImage image;
  image.size = s;
  if (!utf8.empty()) image.texture = std::make_shared<SizedTexture>(s);
  return image;
}

}  // namespace engine
