// sdl_text.cpp: font resolution, word wrapping and line placement with SDL_ttf.
#include "engine/platform/sdl/sdl_text.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/data/file_paths.hpp"

namespace engine {
namespace {

// Turns UTF-8 text into sizes and white-on-transparent pixels with SDL_ttf. measureText and
// layoutText both ask a FontLibrary for the font by name and rounded size, and layoutText takes
// its size from measureText. When both dimensions of the style are positive, each
// newline-separated paragraph goes through wrapParagraph, which hands overwide words to breakWord;
// otherwise text is split at newlines only. The lines are then rendered one by one and copied into
// a single surface.
constexpr const char* kBundledFont = "RifficFree-Bold.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool isFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Zero stands for empty text and for a failed measurement alike, so a line that cannot be measured
// counts as fitting.
int widthOf(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// There is at least one line, even for empty text, so callers can take size() - 1 without wrapping
// below zero. "a\r\n\nb" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n')
      out.emplace_back();
    else if (c != '\r')
      out.back() += c;
  }
  return out;
}

// Cuts a word too wide for the box between characters.
void breakWord(TTF_Font* font, const std::string& word, int maxWidth,
               std::vector<std::string>& lines, std::string& current) {
  std::size_t i = 0;
  while (i < word.size()) {
    // UTF-8 continuation bytes (10xxxxxx) stay with their lead byte: "é" is C3 A9, so n becomes 2
    // and the cut never splits it.
    std::size_t n = 1;
    while (i + n < word.size() && (static_cast<unsigned char>(word[i + n]) & 0xC0) == 0x80)
      ++n;
    std::string next = current + word.substr(i, n);
    // A character wider than the box still gets a line of its own, because an empty line accepts
    // whatever comes. The last piece stays in `current`, so the next word can follow it.
    if (!current.empty() && widthOf(font, next) > maxWidth) {
      lines.push_back(current);
      current = word.substr(i, n);
    } else {
      current = next;
    }
    i += n;
  }
}

void wrapParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth,
                   std::vector<std::string>& lines) {
  std::string current;
  std::size_t start = 0;
  bool any = false;
  // After the last word `start` is size() + 1, which ends the loop; for "a b" it goes 0, 2, 4.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    std::string word = paragraph.substr(start, end - start);
    start = end + 1;
    // Runs of spaces give empty words, so "a  b" is set as "a b" and leading spaces vanish.
    if (word.empty()) continue;
    any = true;
    std::string candidate = current.empty() ? word : current + " " + word;
    if (widthOf(font, candidate) <= maxWidth) {
      current = candidate;
      continue;
    }
    if (!current.empty()) lines.push_back(current);
    current.clear();
    if (widthOf(font, word) <= maxWidth)
      current = word;
    else
      breakWord(font, word, maxWidth, lines, current);
  }
  // A paragraph without words still adds one empty line, keeping blank lines at their height.
  if (!current.empty() || !any) lines.push_back(current);
}

}  // namespace

FontLibrary::FontLibrary() {
  initialised_ = TTF_Init() == 0;
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit; null entries are remembered failures.
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (initialised_) TTF_Quit();
}

int FontLibrary::pointSize(float pixels) {
  if (!std::isfinite(pixels)) return 1;
  // 23.5 becomes 24, and 0.3 rounds to 0 and is raised to 1.
  return std::clamp(static_cast<int>(std::lround(pixels)), 1, 2000);
}

std::vector<std::string> FontLibrary::candidates(const std::string& requested) const {
  std::vector<std::string> out;
  const FilePaths& paths = FilePaths::shared();
  if (!requested.empty()) {
    if (requested.find('/') != std::string::npos) {
      out.push_back(requested);
    } else {
      out.push_back(paths.resourcePath(requested));
      out.push_back(paths.resourcePath(requested + ".ttf"));
    }
  }
  out.push_back(paths.resourcePath(kBundledFont));
  out.push_back(kSystemFont);
  return out;
}

TTF_Font* FontLibrary::font(const std::string& requested, int points) {
  if (!initialised_) return nullptr;
  auto key = std::make_pair(requested, points);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  for (const std::string& path : candidates(requested)) {
    if (!isFile(path)) continue;
    font = TTF_OpenFont(path.c_str(), points);
    if (font) break;
  }
  // Failures are stored too, so the files are not tried again for each text. The key is the
  // requested name, so two names that fall back to one file hold separate handles, each closed
  // once.
  fonts_[key] = font;
  return font;
}

Size measureText(FontLibrary& fonts, const std::string& utf8, const TextStyle& style) {
  // One positive dimension alone is ignored, and the text is measured as unboxed.
  if (style.dimensions.width > 0 && style.dimensions.height > 0) return style.dimensions;
  TTF_Font* font = fonts.font(style.fontFile, FontLibrary::pointSize(style.size));
  if (!font) return {};
  const std::vector<std::string> lines = splitLines(utf8);
  int width = 0;
  for (const std::string& line : lines)
    width = std::max(width, widthOf(font, line));
  // The last line counts its full height, the others the line skip: height 30, skip 32 and three
  // lines give 94.
  const int height =
      TTF_FontHeight(font) + TTF_FontLineSkip(font) * static_cast<int>(lines.size() - 1);
  return {static_cast<float>(width), static_cast<float>(height)};
}

TextPixels layoutText(FontLibrary& fonts, const std::string& utf8, const TextStyle& style) {
  TextPixels out;
  // The size is measureText's, so that what is measured is what is drawn.
  out.size = measureText(fonts, utf8, style);
  const bool boxed = style.dimensions.width > 0 && style.dimensions.height > 0;
  TTF_Font* font = fonts.font(style.fontFile, FontLibrary::pointSize(style.size));
  if (!font) return out;
  const int height = TTF_FontHeight(font);
  const int skip = TTF_FontLineSkip(font);
  std::vector<std::string> lines;
  const int boxW = static_cast<int>(std::ceil(out.size.width));
  const int boxH = static_cast<int>(std::ceil(out.size.height));
  if (boxed) {
    for (const std::string& p : splitLines(utf8))
      wrapParagraph(font, p, boxW, lines);
  } else {
    lines = splitLines(utf8);
  }
  bool anything = std::any_of(lines.begin(), lines.end(), [](auto& l) { return !l.empty(); });
  // The size stays set even though there is no surface, so blank text still takes up its room.
  if (!anything || boxW <= 0 || boxH <= 0) return out;

  SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!box) return out;
  SDL_FillRect(box, nullptr, 0);
  // A block taller than the box makes y negative when centred or bottom-aligned, and the blit
  // clips what sticks out. With boxH 100 and block 94, centring starts at y 3.
  int block = height + skip * static_cast<int>(lines.size() - 1);
  int y = 0;
  if (style.vAlign == VAlign::Center)
    y = (boxH - block) / 2;
  else if (style.vAlign == VAlign::Bottom)
    y = boxH - block;
  for (const std::string& line : lines) {
    if (!line.empty()) {
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
      if (glyphs) {
        int w = widthOf(font, line);
        int x = 0;
        if (style.hAlign == HAlign::Center)
          x = (boxW - w) / 2;
        else if (style.hAlign == HAlign::Right)
          x = boxW - w;
        SDL_Rect at{x, y, glyphs->w, glyphs->h};
        // A plain copy: blending white onto the transparent box would darken the edges.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs, nullptr, box, &at);
        SDL_FreeSurface(glyphs);
      }
    }
    // Empty lines and lines that failed to render advance too, so those below keep their place.
    y += skip;
  }
  out.surface = box;
  return out;
}

}  // namespace engine
