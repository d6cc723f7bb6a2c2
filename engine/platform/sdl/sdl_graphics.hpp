// sdl_graphics.hpp: pictures, text and drawing into SDL surfaces, in software.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/letterbox.hpp"
#include "engine/platform/sdl/picture_loader.hpp"
#include "engine/platform/sdl/quad_mapping.hpp"
#include "engine/platform/sdl/raster.hpp"
#include "engine/platform/sdl/sdl_text.hpp"
#include "engine/render/graphics.hpp"

namespace engine {

// Class representing a picture held by the SDL backend: only the rectangle inside its fully
// transparent border is kept (and blended), once; the full size is what the scene graph sees.
// The pixels of a picture file may still be decoding on a worker thread; everything but
// drawing it (its sizes, trim and flags) is known at once.
class SdlTexture final : public Texture, public std::enable_shared_from_this<SdlTexture> {
 public:
  // `full` is the whole picture in texels, `trim` the kept rectangle, `pixels` its texels
  // (0xAARRGGBB, straight alpha, trim.w a row; empty for a fully transparent picture) and
  // `density` the texels per picture pixel.
  SdlTexture(Size full, PixelRect trim, std::vector<std::uint32_t> pixels, bool opaque,
             std::optional<std::uint32_t> uniform, float density = 1);
  // The same with pixels on their way (see picture_loader.hpp): they are waited for (or
  // decoded here) when first needed.
  SdlTexture(Size full, PixelRect trim, std::shared_ptr<PendingPixels> pending, bool opaque,
             std::optional<std::uint32_t> uniform, float density);

  // In picture pixels.
  Size size() const override { return {texels_.width / density_, texels_.height / density_}; }
  // The whole picture in texels, and texels per picture pixel.
  Size texelSize() const { return texels_; }
  float density() const { return density_; }
  // In texels.
  const PixelRect& trim() const { return trim_; }
  // Every kept pixel is fully opaque: drawn at full alpha it needs no blending.
  bool opaque() const { return opaque_; }
  // The one colour (0xAARRGGBB) of every kept pixel, when they all share it.
  const std::optional<std::uint32_t>& uniform() const { return uniform_; }
  // The kept pixels (waited for when they are on their way).
  const std::vector<std::uint32_t>& pixels() const;
  // Bytes of pixels held for this picture (or on their way).
  std::size_t bytesHeld() const;
  // For drawing; a picture of one colour needs no pixels and waits for none.
  RasterPicture raster() const;

 private:
  Size texels_;
  // The pixels, their box and colour are settled when first needed (see pixels()).
  mutable PixelRect trim_;
  mutable std::vector<std::uint32_t> pixels_;
  mutable std::shared_ptr<PendingPixels> pending_;
  bool opaque_;
  mutable std::optional<std::uint32_t> uniform_;
  float density_;
};

// Class representing the platform's graphics on SDL: the Graphics backend and the frame's
// Renderer in one, drawing in software (raster.hpp) into an SDL surface: a window's surface,
// or an offscreen surface of its own (no video subsystem needed, so it runs without a display).
//
// A frame's drawing is kept until endFrame(), which draws it from the last opaque picture or
// fill over the whole target on (a scene's background, or an opaque overlay over it): what lies
// under it is never drawn, nor the clear; when the frame's first commands are those of the
// frames before, the window as they left it is copied instead of drawn (see Composite). Every quad
// maps its picture by its transform, pixel centre by pixel centre: source rectangles beyond the
// picture repeat its edge pixels; nothing is drawn for the transparent border, for invisible quads
// or outside the clip; a picture of one colour is drawn as a fill. Colours multiply the texels,
// alpha multiplies their alpha; additive quads add.
class SdlGraphics final : public Graphics, public Renderer {
 public:
  // Draws into `target`, which the caller keeps alive (a window's surface).
  explicit SdlGraphics(SDL_Surface* target);
  // Draws into an offscreen surface of its own, width x height, opaque.
  static std::unique_ptr<SdlGraphics> createOffscreen(int width, int height);
  ~SdlGraphics() override;
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  bool ready() const { return target_ != nullptr && drawn_ != nullptr; }
  SDL_Surface* target() const { return target_; }
  // The target was replaced (a window surface re-created): later frames draw into the new one.
  // Textures are the backend's own pixels and stay as they are.
  void retarget(SDL_Surface* target);
  // The pixels drawn so far, as a PNG file.
  bool savePng(const std::string& path, std::string& error);
  // The same inside a picture of `canvas` size: the pixels drawn at `shown` (stretched to it),
  // black around them. A canvas of the target's own size is the target as it is.
  bool savePng(const std::string& path, Size canvas, const Letterbox& shown, std::string& error);

  // A texture from any surface (not taken): converted and trimmed; `density` texels per
  // picture pixel.
  std::shared_ptr<SdlTexture> makeTexture(SDL_Surface* surface, float density = 1);
  // A texture from width x height pixels, row by row from the top, each 0xAARRGGBB.
  std::shared_ptr<SdlTexture> makeTexture(int width, int height,
                                          const std::vector<std::uint32_t>& argb);
  // A pixel of the target as drawn (x, y from its top-left); opaque black outside.
  Color4B pixelAt(int x, int y) const;

  // Counters since the last reset (benchmarks, and tests of the chosen path): quads drawn
  // upright at their own size (`copies`), upright and stretched (`stretches`), turned,
  // mirrored or sheared (`turnedCopies`), fills (a fill rectangle, or a quad of a picture of
  // one colour), quads outside the clip (`culled`), quads and fills under an opaque picture
  // over the whole target, not drawn (`hidden`); `calls` counts every drawing call that drew
  // (the clear included), and the pixel counts are what those calls wrote on the target:
  // blended, or overwritten; `composited` counts the quads and fills not drawn but copied with
  // the frame's first commands kept from before (one call that overwrote the target).
  struct Stats {
    int copies = 0, stretches = 0, turnedCopies = 0, fills = 0, culled = 0, hidden = 0;
    int composited = 0;
    int calls = 0;
    double blendedPixels = 0, copiedPixels = 0;
    double stretchedPixels = 0, turnedPixels = 0;  // of those, the pixels of each path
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
  std::shared_ptr<Texture> loadTextureWithDensity(const std::string& path, float density) override;
  TextImage renderText(const std::string& utf8, const TextStyle& style) override;
  Size measureText(const std::string& utf8, const TextStyle& style) override;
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
  // What a frame asked for, kept until its end.
  struct Command {
    enum Kind { Quad, Fill, PushClip, PopClip } kind;
    DrawQuad quad;
    Rect rect;
    Color4B color;
    std::shared_ptr<const SdlTexture> keep;  // the quad's texture, alive until the frame ends
  };
  // A command as far as its pixels go, without holding its texture: a key that is the same as
  // a command draws the same pixels (a key whose texture has gone matches nothing).
  struct Key {
    Command::Kind kind;
    DrawQuad quad;
    Rect rect;
    Color4B color;
    std::weak_ptr<const SdlTexture> texture;
    explicit Key(const Command& c)
        : kind(c.kind), quad(c.quad), rect(c.rect), color(c.color), texture(c.keep) {}
    bool sameAs(const Command& c) const;
  };
  // The target as the first commands of a frame left it, kept when they stayed the same for
  // three frames in a row: a later frame that starts with the same commands copies these
  // pixels instead of drawing them (a still room under what moves). Two are kept, one the
  // start of the other, so that what changes now and then at the end of a still run (a
  // pulsing hint over a still panel) leaves the shorter one of use.
  struct Composite {
    std::optional<std::uint32_t> clear;  // the clear colour under them, none under a cover
    std::vector<Key> keys;
    std::vector<std::uint32_t> pixels;  // a row after another
    int width = 0, height = 0;
    int unused = 0;        // frames since it was last of use
    std::uint64_t id = 0;  // which one it is, however the list moves
  };
  void keepComposite(const std::optional<std::uint32_t>& clear, std::size_t first,
                     std::size_t count);
  // The target made what `from` holds: only what was drawn over it since, when the target
  // holds it already underneath.
  void restoreComposite(const Composite& from);
  void copyComposite(const Composite& from);
  // A box drawn into (target pixels) while the target holds a composite under it.
  void drawnOver(const PixelBox& box);
  // A quad in texels: its texture, source, mapping onto the target and paint.
  struct MappedQuad {
    const SdlTexture* texture = nullptr;
    Rect source;
    Affine toTarget;
    Paint paint;
  };
  bool mapQuad(const DrawQuad& q, MappedQuad& out) const;
  // Whether the command writes every pixel of the target with opaque pixels.
  bool coversTarget(const Command& c) const;
  void drawNow(const DrawQuad& q);
  void fillNow(const Rect& rect, Color4B color);
  void applyClip();
  PixelTarget pixels() const;
  void account(const RasterCount& count);
  std::shared_ptr<SdlTexture> keep(std::shared_ptr<SdlTexture> texture);

  SDL_Surface* target_ = nullptr;
  SDL_Surface* owned_ = nullptr;
  // Where frames are drawn: the target itself, or (when its pixels are not 32-bit XRGB)
  // a surface of its size copied into it at the end of each frame.
  SDL_Surface* drawn_ = nullptr;
  SDL_Surface* staging_ = nullptr;
  std::vector<std::weak_ptr<SdlTexture>> textures_;
  std::unique_ptr<PictureLoader> loader_;  // made with the first picture it decodes
  std::vector<Rect> clips_;                // view pixels; the back is the clip in force
  PixelBox cull_;                          // target pixels: where anything can show
  std::vector<Command> commands_;          // the frame so far
  std::uint32_t clearColour_ = 0xFF000000u;
  // The last frame's commands from where it started drawing, under which clear colour, and
  // how many of them were the same as the frame before's.
  std::vector<Key> last_;
  std::optional<std::uint32_t> lastClear_;
  std::size_t lastRepeated_ = 0;
  std::vector<Composite> composites_;  // at most two, the shorter first
  std::uint64_t nextComposite_ = 1;
  // The target is the composite `shown_` (0: none) but inside `drawnOver_`, the boxes drawn
  // into since it was copied or kept: a frame from the same one copies back only those. The
  // target holds what was drawn from one frame to the next (offscreen surfaces, the staging
  // surface and the window's surface alike); a new target holds no composite.
  std::uint64_t shown_ = 0;
  std::vector<PixelBox> drawnOver_;
  FontLibrary fonts_;
  Stats stats_;
};

}  // namespace engine
