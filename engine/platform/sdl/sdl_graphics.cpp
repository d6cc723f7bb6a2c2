// sdl_graphics.cpp: loading and trimming pictures, and drawing quads into SDL surfaces.
#include "engine/platform/sdl/sdl_graphics.hpp"

#include <SDL_image.h>

#include "engine/platform/sdl/picture_decoder.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

std::shared_ptr<SdlTexture> textureOf(std::optional<DecodedPicture> d, float density) {
  if (!d) return nullptr;
  return std::make_shared<SdlTexture>(d->full, d->trim, std::move(d->pixels), d->opaque, d->uniform,
                                      density);
}

bool drawsDirectly(const SDL_Surface* s) {
  return s->format->format == SDL_PIXELFORMAT_XRGB8888 ||
         s->format->format == SDL_PIXELFORMAT_ARGB8888;
}

// The pixels whose centres lie inside `r` (view pixels, origin bottom-left) on a target
// `height` pixels high, cut to `within`.
PixelBox pixelBox(const Rect& r, float height, const PixelBox& within) {
  auto edge = [](double v) { return static_cast<int>(std::clamp(std::ceil(v - 0.5), -2e9, 2e9)); };
  PixelBox b{edge(r.x), edge(height - r.maxY()), edge(r.maxX()), edge(height - r.y)};
  b.x0 = std::max(b.x0, within.x0);
  b.y0 = std::max(b.y0, within.y0);
  b.x1 = std::min(b.x1, within.x1);
  b.y1 = std::min(b.y1, within.y1);
  return b;
}

std::uint32_t argbOf(Color4B c) {
  return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

SdlTexture::SdlTexture(Size full, PixelRect trim, std::vector<std::uint32_t> pixels, bool opaque,
                       std::optional<std::uint32_t> uniform, float density)
    : texels_(full),
      trim_(trim),
      pixels_(std::move(pixels)),
      opaque_(opaque),
      uniform_(uniform),
      density_(density > 0 ? density : 1) {}

SdlTexture::SdlTexture(Size full, PixelRect trim, std::shared_ptr<PendingPixels> pending,
                       bool opaque, std::optional<std::uint32_t> uniform, float density)
    : texels_(full),
      trim_(trim),
      pending_(std::move(pending)),
      opaque_(opaque),
      uniform_(uniform),
      density_(density > 0 ? density : 1) {}

const std::vector<std::uint32_t>& SdlTexture::pixels() const {
  if (pending_) {
    pixels_ = pending_->take();
    pending_.reset();
    if (pixels_.size() != static_cast<std::size_t>(trim_.w) * trim_.h) {
      // The file was not what it said: nothing to draw rather than pixels out of place.
      pixels_.clear();
      trim_ = {};
      uniform_.reset();
    }
  }
  return pixels_;
}

std::size_t SdlTexture::bytesHeld() const {
  const std::size_t kept = pending_ ? static_cast<std::size_t>(trim_.w) * trim_.h : pixels_.size();
  return kept * sizeof(std::uint32_t);
}

RasterPicture SdlTexture::raster() const {
  RasterPicture r;
  if (!uniform_) r.pixels = pixels().empty() ? nullptr : pixels_.data();
  r.stride = trim_.w;
  r.trim = r.pixels || uniform_ ? trim_ : PixelRect{};
  r.width = static_cast<int>(std::lround(texels_.width));
  r.height = static_cast<int>(std::lround(texels_.height));
  r.opaque = opaque_;
  return r;
}

SdlGraphics::SdlGraphics(SDL_Surface* target) {
  retarget(target);
}

std::unique_ptr<SdlGraphics> SdlGraphics::createOffscreen(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
  if (!surface) return nullptr;
  auto g = std::make_unique<SdlGraphics>(surface);
  g->owned_ = surface;
  return g;
}

SdlGraphics::~SdlGraphics() {
  if (staging_) SDL_FreeSurface(staging_);
  if (owned_) SDL_FreeSurface(owned_);
}

void SdlGraphics::retarget(SDL_Surface* target) {
  target_ = target;
  drawn_ = target;
  if (target_ && !drawsDirectly(target_)) {
    if (!staging_ || staging_->w != target_->w || staging_->h != target_->h) {
      if (staging_) SDL_FreeSurface(staging_);
      staging_ =
          SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, SDL_PIXELFORMAT_XRGB8888);
      if (staging_) SDL_SetSurfaceBlendMode(staging_, SDL_BLENDMODE_NONE);
    }
    drawn_ = staging_;
  }
  clips_.clear();
  applyClip();
  shown_ = 0;
  drawnOver_.clear();
}

bool SdlGraphics::savePng(const std::string& path, std::string& error) {
  if (!drawn_ || IMG_SavePNG(drawn_, path.c_str()) != 0) {
    error = "cannot write " + path + (drawn_ ? std::string(": ") + SDL_GetError() : "");
    return false;
  }
  return true;
}

bool SdlGraphics::savePng(const std::string& path, Size canvas, const Letterbox& shown,
                          std::string& error) {
  const int w = static_cast<int>(canvas.width), h = static_cast<int>(canvas.height);
  if (!drawn_ || (w == drawn_->w && h == drawn_->h)) return savePng(path, error);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
  if (!picture) {
    error = std::string("cannot make the picture: ") + SDL_GetError();
    return false;
  }
  SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 0, 0, 0));
  SDL_Rect place{shown.x, shown.y, shown.width, shown.height};
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(drawn_, &mode);
  SDL_SetSurfaceBlendMode(drawn_, SDL_BLENDMODE_NONE);
  const bool copied = SDL_BlitScaled(drawn_, nullptr, picture, &place) == 0;
  SDL_SetSurfaceBlendMode(drawn_, mode);
  const bool saved = copied && IMG_SavePNG(picture, path.c_str()) == 0;
  if (!saved) error = "cannot write " + path + ": " + SDL_GetError();
  SDL_FreeSurface(picture);
  return saved;
}

std::shared_ptr<SdlTexture> SdlGraphics::keep(std::shared_ptr<SdlTexture> texture) {
  if (!texture) return nullptr;
  std::erase_if(textures_, [](const auto& w) { return w.expired(); });
  textures_.push_back(texture);
  return texture;
}

std::shared_ptr<SdlTexture> SdlGraphics::makeTexture(SDL_Surface* surface, float density) {
  if (!surface) return nullptr;
  return keep(textureOf(trimmedPixels(surface), density));
}

std::shared_ptr<SdlTexture> SdlGraphics::makeTexture(int width, int height,
                                                     const std::vector<std::uint32_t>& argb) {
  if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height)
    return nullptr;
  // SDL only reads the pixels here; the surface does not outlive this call.
  SDL_Surface* view =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), width, height, 32,
                                         width * 4, SDL_PIXELFORMAT_ARGB8888);
  auto texture = makeTexture(view);
  SDL_FreeSurface(view);
  return texture;
}

Color4B SdlGraphics::pixelAt(int x, int y) const {
  if (!drawn_ || x < 0 || y < 0 || x >= drawn_->w || y >= drawn_->h) return {0, 0, 0, 255};
  Uint32 raw = 0;
  std::memcpy(&raw, static_cast<const Uint8*>(drawn_->pixels) + y * drawn_->pitch + x * 4, 4);
  Color4B c;
  SDL_GetRGBA(raw, drawn_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

std::shared_ptr<Texture> SdlGraphics::loadTexture(const std::string& path) {
  return loadTextureWithDensity(path, 1);
}

std::shared_ptr<Texture> SdlGraphics::loadTextureWithDensity(const std::string& path,
                                                             float density) {
  if (density <= 0) return nullptr;
  std::optional<PictureInfo> info = pictureInfoOfFile(path);
  if (!info) return keep(textureOf(decodeAnyPicture(path), density));
  // The game's own picture: its sizes, flags and density (its own, if the set's is not) at once,
  // its pixels from a worker. A blank picture or one of one colour needs no pixels at all.
  density = info->densityIn(density);
  const PixelRect trim{info->x, info->y, info->w, info->h};
  std::shared_ptr<PendingPixels> pending;
  if (!info->blank() && !info->uniform) {
    pending = std::make_shared<PendingPixels>(path, *info);
    if (!loader_) loader_ = std::make_unique<PictureLoader>();
    loader_->enqueue(pending);
  }
  return keep(std::make_shared<SdlTexture>(info->full, trim, pending, info->opaque, info->uniform,
                                           density));
}

TextImage SdlGraphics::renderText(const std::string& utf8, const TextStyle& style) {
  TextPixels pixels = layoutText(fonts_, utf8, style);
  TextImage image;
  image.size = pixels.size;
  if (pixels.surface) {
    image.texture = makeTexture(pixels.surface);
    SDL_FreeSurface(pixels.surface);
  }
  return image;
}

Size SdlGraphics::measureText(const std::string& utf8, const TextStyle& style) {
  return engine::measureText(fonts_, utf8, style);
}

void SdlGraphics::reloadTextures() {
  // The pixels are the backend's own: a new target loses none of them.
  std::erase_if(textures_, [](const auto& w) { return w.expired(); });
}

SdlGraphics::TextureUse SdlGraphics::textureUse() const {
  TextureUse use;
  for (const auto& weak : textures_) {
    if (auto t = weak.lock()) {
      ++use.count;
      use.bytes += t->bytesHeld();
    }
  }
  return use;
}

Size SdlGraphics::viewSize() const {
  if (!target_) return {};
  return {static_cast<float>(target_->w), static_cast<float>(target_->h)};
}

PixelTarget SdlGraphics::pixels() const {
  return {static_cast<std::uint32_t*>(drawn_->pixels), drawn_->w, drawn_->h, drawn_->pitch / 4};
}

void SdlGraphics::account(const RasterCount& count) {
  ++stats_.calls;
  stats_.blendedPixels += count.blended;
  stats_.copiedPixels += count.copied;
}

void SdlGraphics::beginFrame(Color4B clear) {
  commands_.clear();
  clear.a = 255;
  clearColour_ = argbOf(clear);
}

void SdlGraphics::drawQuad(const DrawQuad& q) {
  if (!ready() || q.alpha == 0 || !q.texture) return;
  const auto* t = dynamic_cast<const SdlTexture*>(q.texture);
  if (!t) return;
  commands_.push_back({Command::Quad, q, {}, {}, t->weak_from_this().lock()});
}

void SdlGraphics::fillRect(const Rect& rect, Color4B color) {
  if (ready() && color.a > 0) commands_.push_back({Command::Fill, {}, rect, color});
}

void SdlGraphics::pushClip(const Rect& rect) {
  if (ready()) commands_.push_back({Command::PushClip, {}, rect, {}});
}

void SdlGraphics::popClip() {
  if (ready()) commands_.push_back({Command::PopClip, {}, {}, {}});
}

void SdlGraphics::endFrame() {
  if (!ready()) return;
  // What the last opaque picture (or fill) over the whole target covers never shows: the
  // frame starts there, or with the clear when there is none.
  std::size_t first = 0;
  bool covered = false;
  int depth = 0;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (c.kind == Command::PushClip) {
      ++depth;
    } else if (c.kind == Command::PopClip) {
      depth = std::max(0, depth - 1);
    } else if (depth == 0 && coversTarget(c)) {
      first = i;
      covered = true;
    }
  }
  // A cover known by its file's information whose pixels then did not decode draws nothing:
  // the frame is drawn whole instead, from the clear.
  if (covered && commands_[first].kind == Command::Quad && commands_[first].keep &&
      commands_[first].keep->raster().trim.empty()) {
    covered = false;
    first = 0;
  }
  for (std::size_t i = 0; i < first; ++i) {
    if (commands_[i].kind == Command::Quad || commands_[i].kind == Command::Fill) ++stats_.hidden;
  }
  const std::optional<std::uint32_t> clear =
      covered ? std::nullopt : std::optional<std::uint32_t>(clearColour_);
  const std::size_t count = commands_.size() - first;
  auto sameRun = [&](const std::vector<Key>& keys) {
    std::size_t n = 0;
    while (n < keys.size() && n < count && keys[n].sameAs(commands_[first + n]))
      ++n;
    return n;
  };
  const std::size_t repeated = clear == lastClear_ ? sameRun(last_) : 0;
  // The kept composites this frame starts with; those of no use for two seconds let go of
  // their memory. The last one left that it starts with is the longest.
  std::erase_if(composites_, [&](Composite& c) {
    const bool starts = c.clear == clear && c.width == drawn_->w && c.height == drawn_->h &&
                        sameRun(c.keys) == c.keys.size();
    c.unused = starts ? 0 : c.unused + 1;
    return c.unused > 120;
  });
  const Composite* from = nullptr;
  for (const Composite& c : composites_) {
    if (c.unused == 0) from = &c;
  }
  const std::size_t reused = from ? from->keys.size() : 0;
  // Worth keeping: a run the same for three frames, more than a cover alone, longer than the
  // one copied.
  const std::size_t keepAt =
      repeated >= (covered ? 2 : 1) && repeated == lastRepeated_ && repeated > reused ? repeated
                                                                                      : 0;

  clips_.clear();
  applyClip();
  if (from)
    restoreComposite(*from);
  else if (!covered)
    account(fillBox(pixels(), {0, 0, drawn_->w, drawn_->h}, clearColour_));
  shown_ = from ? from->id : 0;
  drawnOver_.clear();
  for (std::size_t i = first; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    const bool drawing = i >= first + reused;
    switch (c.kind) {
      case Command::Quad:
      case Command::Fill:
        if (!drawing)
          ++stats_.composited;
        else if (c.kind == Command::Quad)
          drawNow(c.quad);
        else
          fillNow(c.rect, c.color);
        break;
      case Command::PushClip:
        clips_.push_back(clips_.empty() ? c.rect : clips_.back().intersection(c.rect));
        applyClip();
        break;
      case Command::PopClip:
        if (!clips_.empty()) clips_.pop_back();
        applyClip();
        break;
    }
    if (keepAt > 0 && i + 1 == first + keepAt) keepComposite(clear, first, keepAt);
  }
  last_.clear();
  for (std::size_t i = first; i < commands_.size(); ++i)
    last_.emplace_back(commands_[i]);
  lastClear_ = clear;
  lastRepeated_ = repeated;
  commands_.clear();
  if (staging_ && drawn_ == staging_) SDL_BlitSurface(staging_, nullptr, target_, nullptr);
}

bool SdlGraphics::Key::sameAs(const Command& c) const {
  if (kind != c.kind) return false;
  switch (kind) {
    case Command::Quad: {
      const DrawQuad& a = quad;
      const DrawQuad& b = c.quad;
      const Affine& f = a.transform;
      const Affine& g = b.transform;
      // The texture alive still, and the one drawn: not another one at the same address.
      return a.texture == b.texture && !texture.expired() && c.keep && a.source == b.source &&
             f.a == g.a && f.b == g.b && f.c == g.c && f.d == g.d && f.tx == g.tx && f.ty == g.ty &&
             a.color == b.color && a.alpha == b.alpha && a.flipX == b.flipX && a.flipY == b.flipY &&
             a.additive == b.additive;
    }
    case Command::Fill:
      return rect == c.rect && color == c.color;
    case Command::PushClip:
      return rect == c.rect;
    case Command::PopClip:
      return true;
  }
  return false;
}

void SdlGraphics::keepComposite(const std::optional<std::uint32_t>& clear, std::size_t first,
                                std::size_t count) {
  // The longer ones and those this frame does not start with go; of the rest the longest
  // stays (where a change near the end of this run comes and goes, frames start from it).
  // Their pixels are reused: new memory would be paged in on this frame.
  std::vector<std::uint32_t> buffer;
  auto recycle = [&buffer](Composite& c) {
    if (c.pixels.capacity() > buffer.capacity()) buffer = std::move(c.pixels);
  };
  std::erase_if(composites_, [&](Composite& c) {
    const bool goes = c.keys.size() >= count || c.unused > 0;
    if (goes) recycle(c);
    return goes;
  });
  if (composites_.size() > 1) {
    recycle(composites_.front());
    composites_.erase(composites_.begin());
  }
  const PixelTarget t = pixels();
  Composite& kept = composites_.emplace_back();
  kept.clear = clear;
  for (std::size_t i = first; i < first + count; ++i)
    kept.keys.emplace_back(commands_[i]);
  kept.width = t.width;
  kept.height = t.height;
  kept.pixels = std::move(buffer);
  kept.pixels.resize(static_cast<std::size_t>(t.width) * t.height);
  for (int y = 0; y < t.height; ++y)
    std::memcpy(kept.pixels.data() + static_cast<std::size_t>(y) * t.width,
                t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride,
                static_cast<std::size_t>(t.width) * 4);
  kept.id = nextComposite_++;
  shown_ = kept.id;
  drawnOver_.clear();
}

void SdlGraphics::restoreComposite(const Composite& from) {
  if (from.id != shown_) {
    copyComposite(from);
    return;
  }
  // Row by row, the spans of the boxes joined where they touch or overlap.
  std::sort(drawnOver_.begin(), drawnOver_.end(),
            [](const PixelBox& a, const PixelBox& b) { return a.x0 < b.x0; });
  int top = from.height, bottom = 0;
  for (const PixelBox& b : drawnOver_) {
    top = std::min(top, b.y0);
    bottom = std::max(bottom, b.y1);
  }
  struct Span {
    int y, x0, x1;
  };
  std::vector<Span> spans;
  double area = 0;
  for (int y = top; y < bottom; ++y) {
    Span joined{y, 0, 0};
    for (const PixelBox& b : drawnOver_) {
      if (y < b.y0 || y >= b.y1) continue;
      if (b.x0 > joined.x1) {
        if (joined.x1 > joined.x0) spans.push_back(joined);
        joined.x0 = b.x0;
      }
      joined.x1 = std::max(joined.x1, b.x1);
    }
    if (joined.x1 > joined.x0) spans.push_back(joined);
  }
  for (const Span& s : spans)
    area += s.x1 - s.x0;
  // Most of the window: one copy of it all streams faster than many pieces.
  if (area > 0.6 * from.width * from.height) {
    copyComposite(from);
    return;
  }
  const PixelTarget t = pixels();
  for (const Span& s : spans)
    std::memcpy(t.pixels + static_cast<std::ptrdiff_t>(s.y) * t.stride + s.x0,
                from.pixels.data() + static_cast<std::size_t>(s.y) * from.width + s.x0,
                static_cast<std::size_t>(s.x1 - s.x0) * 4);
  account({0, area});
}

void SdlGraphics::drawnOver(const PixelBox& box) {
  if (shown_ == 0 || box.empty()) return;
  drawnOver_.push_back(box);
}

void SdlGraphics::copyComposite(const Composite& from) {
  const PixelTarget t = pixels();
  for (int y = 0; y < t.height; ++y)
    std::memcpy(t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride,
                from.pixels.data() + static_cast<std::size_t>(y) * t.width,
                static_cast<std::size_t>(t.width) * 4);
  account({0, static_cast<double>(t.width) * t.height});
}

bool SdlGraphics::mapQuad(const DrawQuad& q, MappedQuad& out) const {
  const auto* t = dynamic_cast<const SdlTexture*>(q.texture);
  if (!t || t->trim().empty()) return false;
  // From here on in texels: a dense picture's source is that many times larger, and its quad
  // as many times smaller before the transform.
  out.texture = t;
  out.source = q.source;
  Affine transform = q.transform;
  if (const float d = t->density(); d != 1) {
    out.source = {q.source.x * d, q.source.y * d, q.source.width * d, q.source.height * d};
    // Divided rather than multiplied by 1 / d: a picture made at the scale it is shown at
    // (1.74 texels a picture pixel, shown at 2 x 0.87) then maps one texel to a pixel exactly.
    transform = {transform.a / d, transform.b / d, transform.c / d,
                 transform.d / d, transform.tx,    transform.ty};
  }
  out.toTarget = pictureToTarget(transform, out.source, q.flipX, q.flipY, viewSize().height);
  out.paint = {q.color.r, q.color.g, q.color.b, q.alpha, q.additive};
  return true;
}

bool SdlGraphics::coversTarget(const Command& c) const {
  const PixelBox whole{0, 0, drawn_->w, drawn_->h};
  if (c.kind == Command::Fill) {
    const PixelBox box = pixelBox(c.rect, viewSize().height, whole);
    return c.color.a == 255 && box.x0 == 0 && box.y0 == 0 && box.x1 == whole.x1 &&
           box.y1 == whole.y1;
  }
  MappedQuad m;
  if (c.kind != Command::Quad || !mapQuad(c.quad, m)) return false;
  // Only what is known before the pixels are: the box, and whether it is opaque.
  RasterPicture shape;
  shape.trim = m.texture->trim();
  shape.width = static_cast<int>(std::lround(m.texture->texelSize().width));
  shape.height = static_cast<int>(std::lround(m.texture->texelSize().height));
  const auto& one = m.texture->uniform();
  shape.opaque = m.texture->opaque() || (one && (*one >> 24) == 255);
  return coversOpaquely(shape, m.source, m.toTarget, m.paint, whole);
}

void SdlGraphics::applyClip() {
  const Size view = viewSize();
  const PixelBox whole{0, 0, static_cast<int>(view.width), static_cast<int>(view.height)};
  cull_ = whole;
  if (clips_.empty()) return;
  const Rect& c = clips_.back();
  // Clip edges fall on whole pixels, as the clip's corners rounded to the nearest.
  auto x0 = static_cast<int>(std::lround(std::max(c.x, 0.0f)));
  auto x1 = static_cast<int>(std::lround(std::min(c.maxX(), view.width)));
  auto y0 = static_cast<int>(std::lround(std::max(view.height - c.maxY(), 0.0f)));
  auto y1 = static_cast<int>(std::lround(std::min(view.height - c.y, view.height)));
  if (c.width <= 0 || c.height <= 0 || x1 <= x0 || y1 <= y0) {
    cull_ = {};
    return;
  }
  cull_ = {x0, y0, x1, y1};
}

void SdlGraphics::fillNow(const Rect& rect, Color4B color) {
  if (cull_.empty()) return;
  const PixelBox box = pixelBox(rect, viewSize().height, cull_);
  if (box.empty()) return;
  drawnOver(box);
  ++stats_.fills;
  account(fillBox(pixels(), box, argbOf(color)));
}

void SdlGraphics::drawNow(const DrawQuad& q) {
  MappedQuad m;
  if (cull_.empty() || !mapQuad(q, m)) return;
  const Affine& g = m.toTarget;
  const Rect box = g.applyToRect(m.source);
  if (!(box.x < static_cast<float>(cull_.x1) && box.maxX() > static_cast<float>(cull_.x0) &&
        box.y < static_cast<float>(cull_.y1) && box.maxY() > static_cast<float>(cull_.y0))) {
    ++stats_.culled;
    return;
  }
  const SdlTexture& t = *m.texture;
  const RasterPicture picture = t.raster();
  if (picture.trim.empty()) return;
  // Every pixel drawn has its centre inside the mapped box; a pixel more on each side for the
  // box's rounding.
  auto below = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -2e9f, 2e9f)) - 1; };
  auto above = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -2e9f, 2e9f)) + 1; };
  drawnOver({std::max(cull_.x0, below(box.x)), std::max(cull_.y0, below(box.y)),
             std::min(cull_.x1, above(box.maxX())), std::min(cull_.y1, above(box.maxY()))});
  RasterCount drawn;
  if (t.uniform()) {
    drawn = fillPicture(pixels(), cull_, picture, *t.uniform(), m.source, g, m.paint);
    ++stats_.fills;
  } else {
    const bool upright = g.b == 0 && g.c == 0 && g.a > 0 && g.d > 0;
    drawn = drawPicture(pixels(), cull_, picture, m.source, g, m.paint);
    const double pixels = drawn.blended + drawn.copied;
    if (!upright) {
      ++stats_.turnedCopies;
      stats_.turnedPixels += pixels;
    } else if (g.a == 1 && g.d == 1) {
      ++stats_.copies;
    } else {
      ++stats_.stretches;
      stats_.stretchedPixels += pixels;
    }
  }
  if (drawn.blended + drawn.copied > 0) account(drawn);
}

}  // namespace engine
