// sdl_graphics.hpp: pictures, text and drawing through SDL's software renderer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/letterbox.hpp"
#include "engine/platform/sdl/quad_mesh.hpp"
#include "engine/platform/sdl/quad_plan.hpp"
#include "engine/platform/sdl/sdl_text.hpp"
#include "engine/render/graphics.hpp"

namespace engine {

// Class representing a picture held by the SDL backend: only the rectangle inside its fully
// transparent border is kept (and blended); the full size is what the scene graph sees.
class SdlTexture final : public Texture {
 public:
  // Takes ownership of `trimmed` (ARGB8888, may be null for a fully transparent picture).
  SdlTexture(Size full, PixelRect trim, SDL_Surface* trimmed, bool opaque,
             std::optional<std::uint32_t> uniform);
  ~SdlTexture() override;
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  Size size() const override { return size_; }
  const PixelRect& trim() const { return trim_; }
  // Every kept pixel is fully opaque: drawn at full alpha it needs no blending.
  bool opaque() const { return opaque_; }
  // The one colour (0xAARRGGBB) of every kept pixel, when they all share it.
  const std::optional<std::uint32_t>& uniform() const { return uniform_; }
  SDL_Texture* texture() const { return texture_; }

  // (Re)creates the renderer's copy of the pixels.
  void upload(SDL_Renderer* renderer);
  // The renderer is going away: forget (and free) its copy.
  void dropUpload();
  // Bytes of pixels held for this picture, every copy counted.
  std::size_t bytesHeld() const;

 private:
  Size size_;
  PixelRect trim_;
  SDL_Surface* pixels_;
  SDL_Texture* texture_ = nullptr;
  bool opaque_;
  std::optional<std::uint32_t> uniform_;
};

// Class representing the platform's graphics on SDL: the Graphics backend and the frame's
// Renderer in one, drawing with the software renderer into an SDL surface: a window's surface,
// or an offscreen surface of its own (no video subsystem needed, so it runs without a display).
//
// Quads take the cheapest exact path (see quad_plan.hpp): a plain copy when axis-aligned, a
// copy with an angle for turns and mirrors, triangles for the rest and for stretched or turned
// pictures that cross the clip (cut into small cells, see quad_mesh.hpp); source rectangles beyond
// the picture repeat its edge pixels; nothing is drawn for the transparent border, for
// invisible quads or outside the clip. Colours multiply the texels, alpha multiplies their
// alpha; additive quads add.
class SdlGraphics final : public Graphics, public Renderer {
 public:
  // Draws into `target`, which the caller keeps alive (a window's surface).
  explicit SdlGraphics(SDL_Surface* target);
  // Draws into an offscreen surface of its own, width x height, opaque.
  static std::unique_ptr<SdlGraphics> createOffscreen(int width, int height);
  ~SdlGraphics() override;
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  bool ready() const { return renderer_ != nullptr; }
  SDL_Surface* target() const { return target_; }
  // The target was replaced (a window surface re-created): a new renderer draws into it. Every
  // texture lost its pixels on the GPU side until reloadTextures() runs.
  void retarget(SDL_Surface* target);
  // The pixels drawn so far, as a PNG file.
  bool savePng(const std::string& path, std::string& error);
  // The same inside a picture of `canvas` size: the pixels drawn at `shown` (stretched to it),
  // black around them. A canvas of the target's own size is the target as it is.
  bool savePng(const std::string& path, Size canvas, const Letterbox& shown, std::string& error);

  // A texture from any surface (not taken): converted, trimmed and uploaded.
  std::shared_ptr<SdlTexture> makeTexture(SDL_Surface* surface);
  // A texture from width x height pixels, row by row from the top, each 0xAARRGGBB.
  std::shared_ptr<SdlTexture> makeTexture(int width, int height,
                                          const std::vector<std::uint32_t>& argb);
  // A pixel of the target as drawn (x, y from its top-left); opaque black outside.
  Color4B pixelAt(int x, int y) const;

  // Counters of draw calls since the last reset (benchmarks, and tests of the chosen path).
  // `copies`, `turnedCopies`, `triangles` (pieces cut into triangles) and `fills` count what
  // was drawn; `calls` counts the SDL drawing calls that took (one per triangle); the pixel
  // counts are what those calls wrote on the target: blended, or overwritten (the clear too).
  // Pixels of turned pieces and triangles are counted by their area inside the clip's box.
  struct Stats {
    int copies = 0, turnedCopies = 0, triangles = 0, fills = 0, culled = 0;
    int calls = 0;
    double blendedPixels = 0, copiedPixels = 0;
  };
  const Stats& stats() const { return stats_; }
  void resetStats() { stats_ = {}; }
  // The textures alive now (pictures, text, made ones) and the bytes of pixels they hold.
  struct TextureUse {
    std::size_t count = 0, bytes = 0;
  };
  TextureUse textureUse() const;

  // Graphics
  std::shared_ptr<Texture> loadTexture(const std::string& path) override;
  TextImage renderText(const std::string& utf8, const TextStyle& style) override;
  Renderer& renderer() override { return *this; }
  void reloadTextures() override;

  // Renderer
  Size viewSize() const override;
  void beginFrame(Color4B clear) override;
  void drawQuad(const DrawQuad& quad) override;
  void fillRect(const Rect& rect, Color4B color) override;
  void pushClip(const Rect& rect) override;
  void popClip() override;
  void endFrame() override;

 private:
  void applyClip();
  void fillUniform(const SdlTexture& t, const DrawQuad& q, const Affine& g,
                   const std::vector<ClampPiece>& pieces);
  // A stretched, upright piece that crosses the clip.
  void drawStretchedAcross(SDL_Texture* tex, const ClampPiece& piece, const Affine& g,
                           const Rect& box, Size trimSize, const DrawQuad& q);
  // `shown`: target pixels the triangles are clipped to.
  void drawMesh(SDL_Texture* tex, const std::vector<MeshTriangle>& mesh, Size texels,
                const DrawQuad& q, const Rect& shown);
  // Counts one drawing call covering `area` target pixels, blended or not.
  void account(bool blended, double area);
  void dropRenderer();

  SDL_Surface* target_ = nullptr;
  SDL_Surface* owned_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<std::weak_ptr<SdlTexture>> textures_;
  std::vector<Rect> clips_;  // view pixels; the back is the clip in force
  Rect cull_;                // target pixels: where anything can show
  bool clipEmpty_ = false;
  FontLibrary fonts_;
  Stats stats_;
};

}  // namespace engine
