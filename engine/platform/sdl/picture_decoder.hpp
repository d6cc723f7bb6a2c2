// picture_decoder.hpp: the kept pixels of a picture file, in one pass for the game's own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/png_header.hpp"
#include "engine/platform/sdl/quad_mapping.hpp"

namespace engine {

// A picture as the backend keeps it: the whole size, the box of the pixels that are not
// fully transparent, and those pixels (0xAARRGGBB, straight alpha, box.w a row). Texels.
struct DecodedPicture {
  Size full;
  PixelRect trim;
  std::vector<std::uint32_t> pixels;
  bool opaque = false;
  std::optional<std::uint32_t> uniform;
};

// The pixels of the box `info` tells of, from a file the generator made (8-bit RGBA, not
// interlaced, with its picture information): the compressed data inflated at once and each
// row of the box unfiltered and turned into 0xAARRGGBB, nothing else. Nothing when the file
// cannot be read or is not such a file.
std::optional<std::vector<std::uint32_t>> decodeGeneratedPicture(const std::string& path,
                                                                 const PictureInfo& info);

// The pixels of any surface, trimmed to the box of those that are not fully transparent.
std::optional<DecodedPicture> trimmedPixels(SDL_Surface* surface);

// Any PNG (or other picture SDL_image reads): decoded whole, then trimmed.
std::optional<DecodedPicture> decodeAnyPicture(const std::string& path);

}  // namespace engine
