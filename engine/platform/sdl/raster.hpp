// raster.hpp: drawing pictures and fills into 32-bit pixels, in software (no SDL).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/geometry.hpp"
#include "engine/platform/sdl/quad_mapping.hpp"

namespace engine {

// Pixels 0xAARRGGBB (SDL's ARGB8888 and XRGB8888), row by row from the top.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next
};

// A picture as the raster sees it: the pixels of its trimmed rectangle (straight alpha,
// 0xAARRGGBB, `stride` pixels a row) and where that rectangle lies in the whole picture, whose
// other pixels are fully transparent. Sizes in texels.
struct RasterPicture {
  const std::uint32_t* pixels = nullptr;
  std::ptrdiff_t stride = 0;
  PixelRect trim;
  int width = 0, height = 0;
  bool opaque = false;  // every kept pixel has alpha 255
};

// How drawn pixels meet the target: texel colours and alpha multiplied by `color` and
// `alpha`, then blended over (or added to, for `additive`) what is there.
struct Paint {
  std::uint8_t r = 255, g = 255, b = 255, alpha = 255;
  bool additive = false;
};

// What one call covered: the target pixels written by blending (or adding), and those
// overwritten.
struct RasterCount {
  double blended = 0, copied = 0;
};

// A rectangle of target pixels: columns x0..x1-1, rows y0..y1-1.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Draws the part `source` (texels of the whole picture, origin top-left; it may reach outside
// the picture, whose edge texels then repeat) of `picture`, mapped onto the target by
// `toTarget` (texels to target pixels, origin top-left), inside `clip`. A target pixel is
// drawn when its centre maps into `source`; it shows the texel its centre maps into, clamped
// to the picture, and nothing where that texel lies outside the trimmed rectangle.
RasterCount drawPicture(const PixelTarget& target, const PixelBox& clip,
                        const RasterPicture& picture, const Rect& source, const Affine& toTarget,
                        const Paint& paint);

// The same for a picture whose every kept texel is `argb` (a veil cut from a tiny picture):
// the mapped region is filled with the one colour.
RasterCount fillPicture(const PixelTarget& target, const PixelBox& clip,
                        const RasterPicture& picture, std::uint32_t argb, const Rect& source,
                        const Affine& toTarget, const Paint& paint);

// Whether drawing `picture` as drawPicture would write every pixel of `box` with fully
// opaque texels (an upright opaque picture, or one of one opaque colour, over all of it): what
// was in the box before then never shows.
bool coversOpaquely(const RasterPicture& picture, const Rect& source, const Affine& toTarget,
                    const Paint& paint, const PixelBox& box);

// Fills `box` (inside the target) with `argb` (straight alpha), blended unless it is opaque.
RasterCount fillBox(const PixelTarget& target, const PixelBox& box, std::uint32_t argb);

}  // namespace engine
