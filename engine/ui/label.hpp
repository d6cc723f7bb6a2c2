// label.hpp: text drawn with a TrueType font, on one line or laid out in a box.
#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// The bundled font every unknown or missing font name falls back to.
inline constexpr const char* kBundledFontFile = "RifficFree-Bold.ttf";

// The full path of the font file for a font name: a name ending in ".ttf" is a resource file,
// "Arial-Bold" is the resource "Arial-Bold.ttf", anything else (or a missing file) is the bundled
// font. Returns "" when even the bundled font is missing (the platform then uses its own).
std::string resolveFontFile(const std::string& fontName);

// Class representing a text label, placed by its centre. Its text is measured on every change of
// text, font, size, box or alignment, and rendered white once when it is next drawn; it is drawn
// modulated by the label's colour (white by default) and its displayed opacity.
//
// Content size: the text's extent for a one-line label (the width of the text, the height of a
// line), or the box for a label made with dimensions. Measuring and rendering lay the text out
// alike, so the size read is the size drawn.
class Label : public Node {
 public:
  static std::shared_ptr<Label> create(const std::string& text, const std::string& fontName,
                                       float fontSize);
  // Laid out inside `dimensions`, wrapped at its width.
  static std::shared_ptr<Label> create(const std::string& text, const std::string& fontName,
                                       float fontSize, Size dimensions, HAlign hAlign,
                                       VAlign vAlign);
  Label();

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float size);
  float getFontSize() const { return style_.size; }
  // (0, 0) makes a one-line label sized to its text.
  void setDimensions(Size dimensions);
  Size getDimensions() const { return style_.dimensions; }
  void setAlignment(HAlign h, VAlign v);

  void draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) override;
  void describe(NodeDescription& out) const override;

 private:
  // Measures now when the platform's graphics are there, else at the first draw.
  void refresh();

  std::string text_;
  std::string fontName_;
  TextStyle style_;
  std::shared_ptr<Texture> texture_;
  bool dirty_ = true;      // not measured since the last change
  bool rendered_ = false;  // texture_ is the rendering of the text as it is
};

}  // namespace engine
