// png_header.hpp: the size a PNG picture says it has, read from its header without decoding it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.hpp"

namespace engine {

// The width and height in a PNG file's header; nothing when the bytes are not a PNG.
std::optional<Size> pngSizeOfBytes(std::string_view bytes);
// The same for the file at `path`; nothing when it is missing or not a PNG.
std::optional<Size> pngSizeOfFile(const std::string& path);

}  // namespace engine
