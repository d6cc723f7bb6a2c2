// sdl_text.hpp: TrueType fonts by file, and text laid out into white-on-transparent pixels.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/graphics.hpp"

namespace engine {

// Class representing the fonts opened so far, by file and whole point size (the pixel size
// rounded to the nearest integer, at least 1, for measuring and drawing alike). A font that
// cannot be opened falls back to the resource "RifficFree-Bold.ttf", then to a system DejaVu
// bold font. A bare file name is looked up among the resources (also with ".ttf" added, so the
// platform name "Arial-Bold" finds "Arial-Bold.ttf").
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static int pointSize(float pixels);
  // Null only when not even the system font opens.
  TTF_Font* font(const std::string& requested, int points);

 private:
  std::vector<std::string> candidates(const std::string& requested) const;

  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  bool initialised_ = false;
};

struct TextPixels {
  SDL_Surface* surface = nullptr;  // ARGB8888, owned by the caller; null when nothing shows
  Size size;                       // the content size
};

// Lays out `utf8` as TextStyle says: without dimensions one line (a newline starts another),
// sized to the text; with dimensions wrapped at the box's width on spaces (a word wider than
// the box is broken between characters), aligned in the box and cut at its edges.
TextPixels layoutText(FontLibrary& fonts, const std::string& utf8, const TextStyle& style);
// The content size layoutText gives, without laying out the pixels.
Size measureText(FontLibrary& fonts, const std::string& utf8, const TextStyle& style);

}  // namespace engine
