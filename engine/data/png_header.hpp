// png_header.hpp: what a PNG picture says of itself before its pixels: its size, and for the
// game's own pictures where their visible pixels lie (docs/picture-files.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.hpp"

namespace engine {

// The information the content generator writes into every picture, in the private chunk
// "trIm" before the pixels. Lengths in pixels of the file.
struct PictureInfo {
  Size full;                             // the whole picture
  int x = 0, y = 0, w = 0, h = 0;        // the box of the pixels that are not fully transparent
  bool opaque = false;                   // every pixel of the box is fully opaque
  std::optional<std::uint32_t> uniform;  // 0xAARRGGBB, when every pixel of the box has it
  // Whether the file holds only the box (at (0, 0) of the file) rather than the whole picture.
  bool cropped = false;
  // The picture's own density, in thousandths of texels per picture pixel, when it is not its
  // set's: a picture the game always shows at one scale is made at that scale in a denser set.
  std::optional<int> densityThousandths;
  bool blank() const { return w <= 0 || h <= 0; }
  // Texels per picture pixel: the picture's own density, else its set's.
  float densityIn(float setDensity) const {
    return densityThousandths ? static_cast<float>(*densityThousandths) / 1000.0f : setDensity;
  }
};

// The width and height of the whole picture (for a cropped file, the picture it was cut
// from); nothing when the bytes are not a PNG. `bytes` may stop anywhere after the header.
std::optional<Size> pngSizeOfBytes(std::string_view bytes);
// The same for the file at `path`; nothing when it is missing or not a PNG.
std::optional<Size> pngSizeOfFile(const std::string& path);

// The picture information of a file the generator made; nothing for any other PNG (or a
// chunk that does not fit the file).
std::optional<PictureInfo> pictureInfoOfBytes(std::string_view bytes);
std::optional<PictureInfo> pictureInfoOfFile(const std::string& path);

}  // namespace engine
