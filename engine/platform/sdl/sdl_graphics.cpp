// sdl_graphics.cpp: loading and trimming pictures, and drawing quads with the software renderer.
#include "engine/platform/sdl/sdl_graphics.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// The part of `box` inside `cull`, in pixels.
double areaInside(const Rect& box, const Rect& cull) {
  Rect r = box.intersection(cull);
  return r.width > 0 && r.height > 0 ? double(r.width) * r.height : 0.0;
}

const Uint32* row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

// Converts to ARGB8888 and keeps the bounding box of the pixels that are not fully transparent.
std::shared_ptr<SdlTexture> trimmedTexture(SDL_Surface* source) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  Size full{static_cast<float>(argb->w), static_cast<float>(argb->h)};
  SDL_LockSurface(argb);
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  for (int y = 0; y < argb->h; ++y) {
    const Uint32* r = row(argb, y);
    for (int x = 0; x < argb->w; ++x) {
      if ((r[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  SDL_Surface* kept = nullptr;
  PixelRect trim;
  bool opaque = false;
  std::optional<Uint32> uniform;
  if (x1 >= 0) {
    trim = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // Over the whole kept box (transparent pixels inside it count): opaque when every alpha is
    // 255, uniform when every pixel is the same.
    opaque = true;
    uniform = row(argb, y0)[x0];
    for (int y = y0; y <= y1; ++y) {
      const Uint32* r = row(argb, y);
      for (int x = x0; x <= x1; ++x) {
        if ((r[x] >> 24) != 255) opaque = false;
        if (uniform && r[x] != *uniform) uniform.reset();
      }
    }
    kept = SDL_CreateRGBSurfaceWithFormat(0, trim.w, trim.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (kept) {
      SDL_LockSurface(kept);
      for (int y = 0; y < trim.h; ++y) {
        std::memcpy(static_cast<Uint8*>(kept->pixels) + y * kept->pitch, row(argb, y + y0) + x0,
                    static_cast<std::size_t>(trim.w) * 4);
      }
      SDL_UnlockSurface(kept);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  if (x1 >= 0 && !kept) return nullptr;
  return std::make_shared<SdlTexture>(full, trim, kept, opaque, uniform);
}

}  // namespace

SdlTexture::SdlTexture(Size full, PixelRect trim, SDL_Surface* trimmed, bool opaque,
                       std::optional<std::uint32_t> uniform)
    : size_(full), trim_(trim), pixels_(trimmed), opaque_(opaque), uniform_(uniform) {}

SdlTexture::~SdlTexture() {
  dropUpload();
  if (pixels_) SDL_FreeSurface(pixels_);
}

void SdlTexture::upload(SDL_Renderer* renderer) {
  dropUpload();
  if (!pixels_ || !renderer) return;
  texture_ = SDL_CreateTextureFromSurface(renderer, pixels_);
}

std::size_t SdlTexture::bytesHeld() const {
  std::size_t bytes = pixels_ ? static_cast<std::size_t>(pixels_->h) * pixels_->pitch : 0;
  if (texture_) bytes += static_cast<std::size_t>(trim_.w) * trim_.h * 4;
  return bytes;
}

void SdlTexture::dropUpload() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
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
  dropRenderer();
  if (owned_) SDL_FreeSurface(owned_);
}

void SdlGraphics::dropRenderer() {
  for (auto& weak : textures_) {
    if (auto t = weak.lock()) t->dropUpload();
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void SdlGraphics::retarget(SDL_Surface* target) {
  dropRenderer();
  target_ = target;
  if (target_) renderer_ = SDL_CreateSoftwareRenderer(target_);
  clips_.clear();
  applyClip();
}

bool SdlGraphics::savePng(const std::string& path, std::string& error) {
  if (!target_ || IMG_SavePNG(target_, path.c_str()) != 0) {
    error = "cannot write " + path + (target_ ? std::string(": ") + SDL_GetError() : "");
    return false;
  }
  return true;
}

bool SdlGraphics::savePng(const std::string& path, Size canvas, const Letterbox& shown,
                          std::string& error) {
  const int w = static_cast<int>(canvas.width), h = static_cast<int>(canvas.height);
  if (!target_ || (w == target_->w && h == target_->h)) return savePng(path, error);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
  if (!picture) {
    error = std::string("cannot make the picture: ") + SDL_GetError();
    return false;
  }
  SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 0, 0, 0));
  SDL_Rect place{shown.x, shown.y, shown.width, shown.height};
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(target_, &mode);
  SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
  const bool copied = SDL_BlitScaled(target_, nullptr, picture, &place) == 0;
  SDL_SetSurfaceBlendMode(target_, mode);
  const bool saved = copied && IMG_SavePNG(picture, path.c_str()) == 0;
  if (!saved) error = "cannot write " + path + ": " + SDL_GetError();
  SDL_FreeSurface(picture);
  return saved;
}

std::shared_ptr<SdlTexture> SdlGraphics::makeTexture(SDL_Surface* surface) {
  if (!surface) return nullptr;
  auto texture = trimmedTexture(surface);
  if (!texture) return nullptr;
  texture->upload(renderer_);
  std::erase_if(textures_, [](const auto& w) { return w.expired(); });
  textures_.push_back(texture);
  return texture;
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
  if (!target_ || x < 0 || y < 0 || x >= target_->w || y >= target_->h) return {0, 0, 0, 255};
  Uint32 raw = 0;
  SDL_LockSurface(target_);
  const Uint8* p = static_cast<const Uint8*>(target_->pixels) + y * target_->pitch +
                   x * target_->format->BytesPerPixel;
  std::memcpy(&raw, p, std::min<std::size_t>(4, target_->format->BytesPerPixel));
  SDL_UnlockSurface(target_);
  Color4B c;
  SDL_GetRGBA(raw, target_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

std::shared_ptr<Texture> SdlGraphics::loadTexture(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) return nullptr;
  auto texture = makeTexture(surface);
  SDL_FreeSurface(surface);
  return texture;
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

void SdlGraphics::reloadTextures() {
  std::erase_if(textures_, [](const auto& w) { return w.expired(); });
  for (auto& weak : textures_) {
    if (auto t = weak.lock()) t->upload(renderer_);
  }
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

void SdlGraphics::beginFrame(Color4B clear) {
  if (!renderer_) return;
  clips_.clear();
  applyClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  account(false, double(target_->w) * target_->h);
}

void SdlGraphics::account(bool blended, double area) {
  ++stats_.calls;
  (blended ? stats_.blendedPixels : stats_.copiedPixels) += area;
}

void SdlGraphics::endFrame() {
  // Runs the queued commands, so the target's pixels are complete.
  if (renderer_) SDL_RenderPresent(renderer_);
}

void SdlGraphics::applyClip() {
  Size view = viewSize();
  cull_ = {0, 0, view.width, view.height};
  clipEmpty_ = false;
  if (!renderer_) return;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& c = clips_.back();
  auto x0 = static_cast<int>(std::lround(std::max(c.x, 0.0f)));
  auto x1 = static_cast<int>(std::lround(std::min(c.maxX(), view.width)));
  auto y0 = static_cast<int>(std::lround(std::max(view.height - c.maxY(), 0.0f)));
  auto y1 = static_cast<int>(std::lround(std::min(view.height - c.y, view.height)));
  if (x1 <= x0 || y1 <= y0 || c.width <= 0 || c.height <= 0) {
    // SDL treats an empty clip as no clip at all: nothing may be drawn instead.
    clipEmpty_ = true;
    return;
  }
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &r);
  cull_ = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
           static_cast<float>(r.h)};
}

void SdlGraphics::pushClip(const Rect& rect) {
  clips_.push_back(clips_.empty() ? rect : clips_.back().intersection(rect));
  applyClip();
}

void SdlGraphics::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

void SdlGraphics::fillRect(const Rect& rect, Color4B color) {
  if (!renderer_ || clipEmpty_ || color.a == 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_FRect r{rect.x, viewSize().height - rect.maxY(), rect.width, rect.height};
  SDL_RenderFillRectF(renderer_, &r);
  ++stats_.fills;
  account(color.a != 255, areaInside({r.x, r.y, r.w, r.h}, cull_));
}

void SdlGraphics::fillUniform(const SdlTexture& t, const DrawQuad& q, const Affine& g,
                              const std::vector<ClampPiece>& pieces) {
  // Every kept pixel has one colour (a veil cut from a tiny picture): the stretched copy is a
  // plain fill of the modulated colour, which SDL blends many times faster than it stretches.
  Uint32 c = *t.uniform();
  auto mul = [](Uint32 a, Uint32 b) { return static_cast<Uint8>((a * b + 127) / 255); };
  Uint8 a = mul(c >> 24, q.alpha);
  if (a == 0) return;
  SDL_SetRenderDrawColor(renderer_, mul((c >> 16) & 0xFF, q.color.r),
                         mul((c >> 8) & 0xFF, q.color.g), mul(c & 0xFF, q.color.b), a);
  const bool blended = q.additive || a != 255;
  SDL_SetRenderDrawBlendMode(renderer_, q.additive ? SDL_BLENDMODE_ADD
                                        : a == 255 ? SDL_BLENDMODE_NONE
                                                   : SDL_BLENDMODE_BLEND);
  for (const ClampPiece& piece : pieces) {
    // Cut to what shows first (the clip's edges are whole pixels), so that a huge veil never
    // reaches coordinates an int cannot hold.
    Rect box = g.applyToRect(piece.region).intersection(cull_);
    auto x0 = static_cast<int>(std::lround(box.x)), x1 = static_cast<int>(std::lround(box.maxX()));
    auto y0 = static_cast<int>(std::lround(box.y)), y1 = static_cast<int>(std::lround(box.maxY()));
    if (x1 <= x0 || y1 <= y0) continue;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRect(renderer_, &r);
    ++stats_.fills;
    account(blended, double(r.w) * r.h);
  }
}

void SdlGraphics::drawQuad(const DrawQuad& q) {
  if (!renderer_ || clipEmpty_ || q.alpha == 0 || !q.texture) return;
  const auto* t = dynamic_cast<const SdlTexture*>(q.texture);
  if (!t || !t->texture()) return;
  Affine g = pictureToTarget(q.transform, q.source, q.flipX, q.flipY, viewSize().height);
  QuadMethod method = chooseQuadMethod(g);
  if (method.path == QuadPath::Nothing) return;
  std::vector<ClampPiece> pieces = splitEdgeClamp(q.source, t->size(), t->trim());
  if (pieces.empty()) return;

  if (method.path == QuadPath::Copy && t->uniform()) {
    fillUniform(*t, q, g, pieces);
    return;
  }

  SDL_Texture* tex = t->texture();
  SDL_BlendMode blend = q.additive                        ? SDL_BLENDMODE_ADD
                        : (q.alpha == 255 && t->opaque()) ? SDL_BLENDMODE_NONE
                                                          : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(tex, blend);
  SDL_SetTextureColorMod(tex, q.color.r, q.color.g, q.color.b);
  SDL_SetTextureAlphaMod(tex, q.alpha);

  const Size trimSize{static_cast<float>(t->trim().w), static_cast<float>(t->trim().h)};
  for (const ClampPiece& piece : pieces) {
    Rect box = g.applyToRect(piece.region);
    if (box.x >= cull_.maxX() || box.maxX() <= cull_.x || box.y >= cull_.maxY() ||
        box.maxY() <= cull_.y) {
      ++stats_.culled;
      continue;
    }
    const bool inside = box.x >= cull_.x && box.y >= cull_.y && box.maxX() <= cull_.maxX() &&
                        box.maxY() <= cull_.maxY();
    SDL_Rect src{piece.texels.x, piece.texels.y, piece.texels.w, piece.texels.h};
    QuadPath path = method.path;
    SDL_Rect dst{};
    if (path == QuadPath::Copy) {
      // Whole target pixels, so that neighbouring pieces share their edges exactly.
      auto x0 = static_cast<int>(std::lround(box.x)),
           x1 = static_cast<int>(std::lround(box.maxX()));
      auto y0 = static_cast<int>(std::lround(box.y)),
           y1 = static_cast<int>(std::lround(box.maxY()));
      dst = {x0, y0, x1 - x0, y1 - y0};
      if (dst.w <= 0 || dst.h <= 0) continue;
      bool scaled = dst.w != src.w || dst.h != src.h;
      if (scaled && !inside) {
        drawStretchedAcross(tex, piece, g, box, trimSize, q);
        continue;
      }
    } else if (path == QuadPath::CopyEx && !inside) {
      // A turned copy is scaled and turned whole into scratch surfaces before it is clipped:
      // for a large picture across the edge, triangles are far cheaper and as exact.
      path = QuadPath::Geometry;
    }
    switch (path) {
      case QuadPath::Copy: {
        SDL_RenderCopy(renderer_, tex, &src, &dst);
        ++stats_.copies;
        account(blend != SDL_BLENDMODE_NONE,
                areaInside({float(dst.x), float(dst.y), float(dst.w), float(dst.h)}, cull_));
        break;
      }
      case QuadPath::CopyEx: {
        Vec2 centre = g.apply({piece.region.midX(), piece.region.midY()});
        auto w = static_cast<float>(method.scaleX * piece.region.width);
        auto h = static_cast<float>(method.scaleY * piece.region.height);
        SDL_FRect turned{centre.x - w / 2, centre.y - h / 2, w, h};
        SDL_FPoint pivot{w / 2, h / 2};
        SDL_RenderCopyExF(renderer_, tex, &src, &turned, method.angle, &pivot,
                          method.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        ++stats_.turnedCopies;
        // A turned copy blends its corners whatever the picture.
        account(true, box.width * box.height > 0
                          ? double(w) * h * areaInside(box, cull_) / (box.width * box.height)
                          : 0.0);
        break;
      }
      case QuadPath::Geometry: {
        drawMesh(tex, meshPiece(piece, g, cull_, trimSize), trimSize, q, cull_);
        ++stats_.triangles;
        break;
      }
      case QuadPath::Nothing:
        break;
    }
  }
}

void SdlGraphics::drawStretchedAcross(SDL_Texture* tex, const ClampPiece& piece, const Affine& g,
                                      const Rect& box, Size trimSize, const DrawQuad& q) {
  // SDL's stretching copy loses whole texels where the clip cuts a stretched picture (an edge
  // strip magnified a thousand times may vanish), and crossing the target's edge makes it
  // stretch into a scratch surface of the whole size. So the whole texels that land inside
  // the clip go through one stretching copy that SDL need not cut, and the strips around it,
  // less than a texel thick, where the clip cuts through texels, are drawn as triangles
  // clipped to each strip: exact, and only as many pixels as show.
  const PixelRect clip{static_cast<int>(cull_.x), static_cast<int>(cull_.y),
                       static_cast<int>(cull_.width), static_cast<int>(cull_.height)};
  // What of the piece shows, with its own edges rounded as a plain copy rounds them.
  const int x0 = std::max(clip.x, static_cast<int>(std::lround(box.x)));
  const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::lround(box.maxX())));
  const int y0 = std::max(clip.y, static_cast<int>(std::lround(box.y)));
  const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::lround(box.maxY())));
  if (x1 <= x0 || y1 <= y0) return;
  std::vector<SDL_Rect> strips;
  const InsideBlock block = wholeTexelsInside(piece, g, clip);
  if (block.texels.empty() || block.target.empty()) {
    strips.push_back({x0, y0, x1 - x0, y1 - y0});
  } else {
    const int bx0 = std::max(x0, block.target.x),
              bx1 = std::min(x1, block.target.x + block.target.w);
    const int by0 = std::max(y0, block.target.y),
              by1 = std::min(y1, block.target.y + block.target.h);
    SDL_Rect src{block.texels.x, block.texels.y, block.texels.w, block.texels.h};
    SDL_Rect dst{bx0, by0, bx1 - bx0, by1 - by0};
    SDL_RenderCopy(renderer_, tex, &src, &dst);
    ++stats_.copies;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &mode);
    account(mode != SDL_BLENDMODE_NONE, double(dst.w) * dst.h);
    strips = {{x0, y0, bx0 - x0, y1 - y0},
              {bx1, y0, x1 - bx1, y1 - y0},
              {bx0, y0, bx1 - bx0, by0 - y0},
              {bx0, by1, bx1 - bx0, y1 - by1}};
  }
  bool cut = false;
  for (const SDL_Rect& strip : strips) {
    if (strip.w <= 0 || strip.h <= 0) continue;
    SDL_RenderSetClipRect(renderer_, &strip);
    const Rect area{static_cast<float>(strip.x), static_cast<float>(strip.y),
                    static_cast<float>(strip.w), static_cast<float>(strip.h)};
    drawMesh(tex, meshPiece(piece, g, area, trimSize), trimSize, q, area);
    cut = true;
  }
  if (cut) {
    applyClip();  // the clip in force again
    ++stats_.triangles;
  }
}

void SdlGraphics::drawMesh(SDL_Texture* tex, const std::vector<MeshTriangle>& mesh, Size texels,
                           const DrawQuad& q, const Rect& shown) {
  // SDL reads a corner's texture coordinate as a whole texel, truncated: a small push keeps
  // float rounding from landing a corner on the texel before the one meant.
  constexpr float kTexelNudge = 1.0f / 64;
  const SDL_Color colour{q.color.r, q.color.g, q.color.b, q.alpha};
  // A coordinate past the picture's edge makes it drop the whole triangle.
  auto coord = [](float texel, float size) { return std::min((texel + kTexelNudge) / size, 1.0f); };
  for (const MeshTriangle& triangle : mesh) {
    // The software renderer takes a triangle's largest texel coordinate on each axis as the
    // last texel shown rather than the edge past it: one more there keeps the mapping exact.
    // (The mesh never ends such a cell on the picture's far edge, so this stays inside it.)
    const MeshVertex* c = triangle.corners;
    const float maxX = std::max({c[0].texel.x, c[1].texel.x, c[2].texel.x});
    const float maxY = std::max({c[0].texel.y, c[1].texel.y, c[2].texel.y});
    const bool spreadX = std::min({c[0].texel.x, c[1].texel.x, c[2].texel.x}) < maxX;
    const bool spreadY = std::min({c[0].texel.y, c[1].texel.y, c[2].texel.y}) < maxY;
    SDL_Vertex v[3];
    for (int i = 0; i < 3; ++i) {
      const float tx = c[i].texel.x + (spreadX && c[i].texel.x == maxX ? 1.0f : 0.0f);
      const float ty = c[i].texel.y + (spreadY && c[i].texel.y == maxY ? 1.0f : 0.0f);
      v[i].position = {c[i].target.x, c[i].target.y};
      v[i].color = colour;
      v[i].tex_coord = {coord(tx, texels.width), coord(ty, texels.height)};
    }
    // One triangle a call: given a pair that forms an upright rectangle, the software renderer
    // turns it back into a stretching copy, with the losses described in drawQuad.
    SDL_RenderGeometry(renderer_, tex, v, 3, nullptr, 0);
    const float x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
    const float x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    const float y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    const float y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    const double boxArea = double(x1 - x0) * (y1 - y0);
    const double area =
        std::abs((v[1].position.x - v[0].position.x) * (v[2].position.y - v[0].position.y) -
                 (v[2].position.x - v[0].position.x) * (v[1].position.y - v[0].position.y)) /
        2.0;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &mode);
    account(mode != SDL_BLENDMODE_NONE,
            boxArea > 0 ? area * areaInside({x0, y0, x1 - x0, y1 - y0}, shown) / boxArea : 0.0);
  }
}

}  // namespace engine
