// headless_graphics.hpp: a graphics backend without pixels, for unit tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphics.hpp"

namespace engine {

// A renderer that only records what it was asked to draw.
class RecordingRenderer final : public Renderer {
 public:
  struct Fill {
    Rect rect;
    Color4B color;
  };
  explicit RecordingRenderer(Size view) : view_(view) {}
  Size viewSize() const override { return view_; }
  void setViewSize(Size s) { view_ = s; }
  void beginFrame(Color4B) override;
  void drawQuad(const DrawQuad& quad) override { quads.push_back(quad); }
  void fillRect(const Rect& rect, Color4B color) override { fills.push_back({rect, color}); }
  void pushClip(const Rect& rect) override { clips.push_back(rect); }
  void popClip() override {}
  void endFrame() override { ++frames; }

  std::vector<DrawQuad> quads;  // of the last frame
  std::vector<Fill> fills;
  std::vector<Rect> clips;
  int frames = 0;

 private:
  Size view_;
};

// Class representing pictures known only by their size (read from the PNG header) and text
// measured with a fixed advance (0.55 of the font size per character, line height 1.2 sizes).
class HeadlessGraphics final : public Graphics {
 public:
  explicit HeadlessGraphics(Size view) : renderer_(view) {}
  std::shared_ptr<Texture> loadTexture(const std::string& path) override;
  std::shared_ptr<Texture> loadTextureWithDensity(const std::string& path, float density) override;
  TextImage renderText(const std::string& utf8, const TextStyle& style) override;
  Size measureText(const std::string& utf8, const TextStyle& style) override;
  Renderer& renderer() override { return renderer_; }
  RecordingRenderer& recorder() { return renderer_; }
  void reloadTextures() override { ++reloads; }
  int reloads = 0;

 private:
  RecordingRenderer renderer_;
};

}  // namespace engine
