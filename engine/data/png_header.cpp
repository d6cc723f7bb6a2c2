// png_header.cpp: reading a PNG's size from its signature and its first chunk.
#include "engine/data/png_header.hpp"

#include <cstdint>
#include <fstream>

namespace engine {

std::optional<Size> pngSizeOfBytes(std::string_view bytes) {
  // The signature, then the IHDR chunk: length, "IHDR", width and height as big-endian words.
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<float>(value);
  };
  return Size{word(16), word(20)};
}

std::optional<Size> pngSizeOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[24];
  if (!in.read(header, sizeof header)) return std::nullopt;
  return pngSizeOfBytes({header, sizeof header});
}

}  // namespace engine
