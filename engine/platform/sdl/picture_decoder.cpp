// picture_decoder.cpp: PNG files inflated and unfiltered straight into the kept box, and any
// other picture through SDL_image.
#include "engine/platform/sdl/picture_decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

std::uint32_t word(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

bool readFile(const std::string& path, std::vector<unsigned char>& out) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return false;
  if (std::fseek(f.get(), 0, SEEK_END) != 0) return false;
  const long size = std::ftell(f.get());
  if (size <= 0 || std::fseek(f.get(), 0, SEEK_SET) != 0) return false;
  out.resize(static_cast<std::size_t>(size));
  return std::fread(out.data(), 1, out.size(), f.get()) == out.size();
}

// Adds the bytes of two pixels channel by channel, each modulo 256.
inline std::uint32_t addBytes(std::uint32_t a, std::uint32_t b) {
  return ((a & 0x7F7F7F7Fu) + (b & 0x7F7F7F7Fu)) ^ ((a ^ b) & 0x80808080u);
}

inline unsigned char paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes one row's filter over `n` bytes of whole pixels; `prev` is the row above (zeros for
// the first), and the pixel left of the first is taken as zeros.
void unfilter(unsigned char filter, unsigned char* row, const unsigned char* prev, std::size_t n) {
  switch (filter) {
    case 0:
      break;
    case 1: {
      std::size_t i = 0;
      std::uint32_t left = 0;
#if defined(__SSE2__)
      // Four pixels a time: each adds all those left of it in the register, then the last
      // pixel before them.
      __m128i carry = _mm_setzero_si128();
      for (; i + 16 <= n; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        v = _mm_add_epi8(v, _mm_slli_si128(v, 4));
        v = _mm_add_epi8(v, _mm_slli_si128(v, 8));
        v = _mm_add_epi8(v, carry);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), v);
        carry = _mm_shuffle_epi32(v, 0xFF);
      }
      left = static_cast<std::uint32_t>(_mm_cvtsi128_si32(carry));
#endif
      for (; i < n; i += 4) {
        std::uint32_t v;
        std::memcpy(&v, row + i, 4);
        left = addBytes(v, left);
        std::memcpy(row + i, &left, 4);
      }
      break;
    }
    case 2:
      for (std::size_t i = 0; i < n; ++i)
        row[i] = static_cast<unsigned char>(row[i] + prev[i]);
      break;
    case 3:
      for (std::size_t i = 0; i < n; ++i) {
        const int left = i >= 4 ? row[i - 4] : 0;
        row[i] = static_cast<unsigned char>(row[i] + ((left + prev[i]) >> 1));
      }
      break;
    case 4:
      for (std::size_t i = 0; i < n; ++i) {
        const int left = i >= 4 ? row[i - 4] : 0, upLeft = i >= 4 ? prev[i - 4] : 0;
        row[i] = static_cast<unsigned char>(row[i] + paeth(left, prev[i], upLeft));
      }
      break;
    default:
      break;
  }
}

// `n` pixels of a PNG row (R, G, B, A bytes) as 0xAARRGGBB words.
void toArgb(const unsigned char* from, std::size_t n, std::uint32_t* out) {
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char* p = from + i * 4;
    out[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
             (std::uint32_t{p[1]} << 8) | p[2];
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same four pixels a time, on processors with SSSE3.
__attribute__((target("ssse3"))) void toArgbSsse3(const unsigned char* from, std::size_t n,
                                                  std::uint32_t* out) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_shuffle_epi8(v, order));
  }
  toArgb(from + i * 4, n - i, out + i);
}

const auto kToArgb = [] {
  __builtin_cpu_init();  // this runs among the constructors, perhaps before the library's own
  return __builtin_cpu_supports("ssse3") ? toArgbSsse3 : toArgb;
}();
#else
const auto kToArgb = toArgb;
#endif

}  // namespace

std::optional<std::vector<std::uint32_t>> decodeGeneratedPicture(const std::string& path,
                                                                 const PictureInfo& info) {
  if (info.blank()) return std::vector<std::uint32_t>{};
  std::vector<unsigned char> file;
  if (!readFile(path, file) || file.size() < 33) return std::nullopt;
  const unsigned char* ihdr = file.data() + 16;
  const std::uint32_t width = word(ihdr), height = word(ihdr + 4);
  // 8 bits, RGBA, deflate, the standard filters, no interlace.
  if (ihdr[8] != 8 || ihdr[9] != 6 || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] != 0)
    return std::nullopt;
  // The box in the file's own pixels.
  const std::size_t bx = info.cropped ? 0 : static_cast<std::size_t>(info.x);
  const std::size_t by = info.cropped ? 0 : static_cast<std::size_t>(info.y);
  const auto bw = static_cast<std::size_t>(info.w), bh = static_cast<std::size_t>(info.h);
  if (bx + bw > width || by + bh > height) return std::nullopt;

  std::vector<unsigned char> compressed;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = word(file.data() + at);
    if (length > file.size() - at - 12) return std::nullopt;
    const unsigned char* type = file.data() + at + 4;
    if (std::memcmp(type, "IDAT", 4) == 0)
      compressed.insert(compressed.end(), type + 4, type + 4 + length);
    if (std::memcmp(type, "IEND", 4) == 0) break;
    at += 12 + length;
  }
  const std::size_t stride = 1 + static_cast<std::size_t>(width) * 4;
  const std::size_t rawSize = stride * height;
  // Every byte is written by the inflater before it is read.
  const auto raw = std::make_unique_for_overwrite<unsigned char[]>(rawSize);
  std::size_t got = 0;
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  if (!inflater) return std::nullopt;
  const libdeflate_result result = libdeflate_zlib_decompress(
      inflater, compressed.data(), compressed.size(), raw.get(), rawSize, &got);
  libdeflate_free_decompressor(inflater);
  if (result != LIBDEFLATE_SUCCESS || got != rawSize) return std::nullopt;

  // Only the box's bytes are unfiltered, in place: around it every pixel is zero, which leaves
  // the filters' neighbours outside it zero too; the row above is the box's last row.
  std::vector<std::uint32_t> pixels(bw * bh);
  const std::vector<unsigned char> zeros(bw * 4, 0);
  const unsigned char* above = zeros.data();
  for (std::size_t r = 0; r < bh; ++r) {
    unsigned char* line = raw.get() + (by + r) * stride;
    unsigned char* box = line + 1 + bx * 4;
    unfilter(line[0], box, above, bw * 4);
    above = box;
    kToArgb(box, bw, pixels.data() + r * bw);
  }
  return pixels;
}

std::optional<DecodedPicture> decodeAnyPicture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  std::optional<DecodedPicture> d = trimmedPixels(loaded);
  SDL_FreeSurface(loaded);
  return d;
}

std::optional<DecodedPicture> trimmedPixels(SDL_Surface* surface) {
  if (!surface) return std::nullopt;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return std::nullopt;
  SDL_LockSurface(argb);
  auto row = [&](int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * argb->pitch);
  };
  DecodedPicture d;
  d.full = {static_cast<float>(argb->w), static_cast<float>(argb->h)};
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  for (int y = 0; y < argb->h; ++y) {
    const std::uint32_t* r = row(y);
    for (int x = 0; x < argb->w; ++x) {
      if ((r[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 >= 0) {
    d.trim = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // Over the whole kept box (transparent pixels inside it count): opaque when every alpha is
    // 255, uniform when every pixel is the same.
    d.opaque = true;
    d.uniform = row(y0)[x0];
    d.pixels.resize(static_cast<std::size_t>(d.trim.w) * d.trim.h);
    for (int y = y0; y <= y1; ++y) {
      const std::uint32_t* r = row(y);
      for (int x = x0; x <= x1; ++x) {
        if ((r[x] >> 24) != 255) d.opaque = false;
        if (d.uniform && r[x] != *d.uniform) d.uniform.reset();
      }
      std::memcpy(d.pixels.data() + static_cast<std::size_t>(y - y0) * d.trim.w, r + x0,
                  static_cast<std::size_t>(d.trim.w) * 4);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return d;
}

}  // namespace engine
