// png_header.cpp: reading a PNG's size and picture information from its first chunks.
#include "engine/data/png_header.hpp"

#include <fstream>

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kInfoChunk = "trIm";
constexpr std::uint32_t kInfoSize = 29;
// The same followed by the picture's own density, in thousandths.
constexpr std::uint32_t kInfoWithDensitySize = 33;
// The generator writes its chunk right after the header: the first bytes hold both.
constexpr std::size_t kHeadBytes = 8 + 25 + 12 + kInfoWithDensitySize;

std::uint32_t word(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool isPng(std::string_view bytes) {
  // The signature, then the IHDR chunk: length, "IHDR", width and height as big-endian words.
  return bytes.size() >= 24 && bytes.substr(0, 8) == kSignature && bytes.substr(12, 4) == "IHDR";
}

std::string head(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(kHeadBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

std::optional<PictureInfo> pictureInfoOfBytes(std::string_view bytes) {
  if (!isPng(bytes)) return std::nullopt;
  const std::size_t at = 8 + 25;  // the chunk after IHDR
  if (bytes.size() < at + 8) return std::nullopt;
  const std::uint32_t size = word(bytes, at);
  if ((size != kInfoSize && size != kInfoWithDensitySize) || bytes.size() < at + 8 + size ||
      bytes.substr(at + 4, 4) != kInfoChunk) {
    return std::nullopt;
  }
  const std::size_t d = at + 8;
  PictureInfo info;
  info.full = {static_cast<float>(word(bytes, d)), static_cast<float>(word(bytes, d + 4))};
  info.x = static_cast<int>(word(bytes, d + 8));
  info.y = static_cast<int>(word(bytes, d + 12));
  info.w = static_cast<int>(word(bytes, d + 16));
  info.h = static_cast<int>(word(bytes, d + 20));
  const auto flags = static_cast<unsigned char>(bytes[d + 24]);
  info.opaque = (flags & 1) != 0;
  if (flags & 2) info.uniform = word(bytes, d + 25);
  if (size == kInfoWithDensitySize) {
    const std::uint32_t density = word(bytes, d + kInfoSize);
    if (density == 0 || density > 1000000) return std::nullopt;  // not a density at all
    info.densityThousandths = static_cast<int>(density);
  }
  const std::uint32_t fileW = word(bytes, 16), fileH = word(bytes, 20);
  info.cropped = !info.blank() && (fileW != info.full.width || fileH != info.full.height);
  // The box inside the picture, and a cropped file exactly the box.
  const bool inside = info.x >= 0 && info.y >= 0 && info.w >= 0 && info.h >= 0 &&
                      info.x + info.w <= info.full.width && info.y + info.h <= info.full.height;
  const bool fits = info.cropped ? fileW == static_cast<std::uint32_t>(info.w) &&
                                       fileH == static_cast<std::uint32_t>(info.h)
                                 : fileW == info.full.width && fileH == info.full.height;
  if (!inside || !fits) return std::nullopt;
  return info;
}

std::optional<PictureInfo> pictureInfoOfFile(const std::string& path) {
  return pictureInfoOfBytes(head(path));
}

std::optional<Size> pngSizeOfBytes(std::string_view bytes) {
  if (!isPng(bytes)) return std::nullopt;
  if (auto info = pictureInfoOfBytes(bytes)) return info->full;
  return Size{static_cast<float>(word(bytes, 16)), static_cast<float>(word(bytes, 20))};
}

std::optional<Size> pngSizeOfFile(const std::string& path) {
  return pngSizeOfBytes(head(path));
}

}  // namespace engine
