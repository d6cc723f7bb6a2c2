// png_picture.hpp: reads generated pictures back for the content checks (size, alpha, ink box).
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/png_header.hpp"

namespace content_test {

inline std::filesystem::path resource(const std::string& file) {
  return std::filesystem::path(VOBI_RESOURCES_DIR) / file;
}

// The files of the given groups of the content list, in list order.
inline std::vector<std::string> listedFiles(const std::vector<std::string>& groups) {
  std::ifstream list(VOBI_CONTENT_LIST);
  std::vector<std::string> files;
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    if (std::find(groups.begin(), groups.end(), line.substr(0, tab)) != groups.end()) {
      files.push_back(line.substr(tab + 1));
    }
  }
  return files;
}

// Width and height from the PNG header, without decoding; {0, 0} when the file is not a PNG.
inline std::pair<int, int> pngSize(const std::string& file) {
  std::optional<engine::Size> size = engine::pngSizeOfFile(resource(file).string());
  if (!size) return {0, 0};
  return {static_cast<int>(size->width), static_cast<int>(size->height)};
}

struct InkBox {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
  bool empty() const { return x1 < x0; }
  double cx() const { return (x0 + x1) / 2.0; }
  double cy() const { return (y0 + y1) / 2.0; }
};

// A decoded picture; alpha() reads the opacity of a pixel (0 outside the picture).
class Picture {
 public:
  explicit Picture(const std::string& file)
      : surface_(cairo_image_surface_create_from_png(resource(file).c_str())) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return;
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    data_ = cairo_image_surface_get_data(surface_);
    opaque_ = cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_ARGB32;
  }
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return data_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  int alpha(int x, int y) const {
    if (!data_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    if (opaque_) return 255;
    return static_cast<int>(reinterpret_cast<const std::uint32_t*>(data_ + y * stride_)[x] >> 24);
  }

  // The bounding box of pixels at least `threshold` opaque within the columns [xFrom, xTo).
  InkBox ink(int threshold = 1, int xFrom = 0, int xTo = -1) const {
    InkBox b{width_, height_, -1, -1};
    if (xTo < 0) xTo = width_;
    for (int y = 0; y < height_; ++y) {
      for (int x = xFrom; x < xTo; ++x) {
        if (alpha(x, y) >= threshold) {
          b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
          b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
      }
    }
    return b;
  }

  // The alpha-weighted centre of the columns [xFrom, xTo).
  std::pair<double, double> centroid(int xFrom, int xTo) const {
    double sx = 0, sy = 0, sw = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = xFrom; x < xTo; ++x) {
        const int a = alpha(x, y);
        sx += a * x, sy += a * y, sw += a;
      }
    }
    return sw > 0 ? std::pair{sx / sw, sy / sw} : std::pair{-1.0, -1.0};
  }

  bool fullyTransparent() const {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (alpha(x, y) > 0) return false;
      }
    }
    return true;
  }

 private:
  cairo_surface_t* surface_;
  const unsigned char* data_ = nullptr;
  int width_ = 0, height_ = 0, stride_ = 0;
  bool opaque_ = false;
};

}  // namespace content_test
