// label.cpp: font resolution, text measured on change and rendered when drawn, and drawing.
#include "engine/ui/label.hpp"

#include "engine/data/file_paths.hpp"
#include "engine/scene/director.hpp"

namespace engine {
namespace {

// The size test comes first because the sizes are unsigned: for a string shorter than the tail,
// the subtraction would wrap to a huge position and compare would throw. For "a.ttf" and ".ttf"
// the comparison starts at position 1.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string resolveFontFile(const std::string& fontName) {
  const FilePaths& paths = FilePaths::shared();
  std::string file;
  if (endsWith(fontName, ".ttf")) {
    file = fontName;
  } else if (fontName == "Arial-Bold") {
    file = "Arial-Bold.ttf";
  }
  // An unrecognised name such as "Arial" leaves the file name empty and goes straight to the
  // bundled font; a recognised name whose resource is missing ends up there too.
  if (!file.empty() && paths.resourceExists(file)) return paths.resourcePath(file);
  if (paths.resourceExists(kBundledFontFile)) return paths.resourcePath(kBundledFontFile);
  return {};
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontName,
                                     float fontSize) {
  return create(text, fontName, fontSize, {}, HAlign::Left, VAlign::Top);
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontName,
                                     float fontSize, Size dimensions, HAlign hAlign,
                                     VAlign vAlign) {
  // The fields are written directly rather than through the setters, so the text is measured once,
  // by the refresh at the end; a new label starts dirty, which lets that call through.
  auto label = std::make_shared<Label>();
  label->text_ = text;
  label->fontName_ = fontName;
  label->style_.fontFile = resolveFontFile(fontName);
  label->style_.size = fontSize;
  label->style_.dimensions = dimensions;
  label->style_.hAlign = hAlign;
  label->style_.vAlign = vAlign;
  label->refresh();
  return label;
}

Label::Label() = default;

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  dirty_ = true;
  refresh();
}

void Label::setFontName(const std::string& fontName) {
  // Compares the names asked for, not the resolved files, so switching between two unknown names
  // measures again although both give the bundled font.
  if (fontName == fontName_) return;
  fontName_ = fontName;
  style_.fontFile = resolveFontFile(fontName);
  dirty_ = true;
  refresh();
}

void Label::setFontSize(float size) {
  if (size == style_.size) return;
  style_.size = size;
  dirty_ = true;
  refresh();
}

void Label::setDimensions(Size dimensions) {
  if (dimensions == style_.dimensions) return;
  style_.dimensions = dimensions;
  dirty_ = true;
  refresh();
}

void Label::setAlignment(HAlign h, VAlign v) {
  if (h == style_.hAlign && v == style_.vAlign) return;
  style_.hAlign = h;
  style_.vAlign = v;
  dirty_ = true;
  refresh();
}

void Label::refresh() {
  if (!dirty_) return;
  Graphics* graphics = Director::getInstance().graphics();
  // The label stays dirty here, so the next setter that changes something, or the next draw, tries
  // again; until then the content size is not updated.
  if (!graphics) return;
  setContentSize(graphics->measureText(text_, style_));
  texture_.reset();
  rendered_ = false;
  dirty_ = false;
}

void Label::draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) {
  // Comes before the opacity test so that even a fully transparent label gets its content size.
  refresh();
  if (alpha == 0) return;
  if (!rendered_) {
    // Rendered when first drawn: a label made to measure text, or changed more than once
    // between frames, costs no rendering it never shows.
    Graphics* graphics = Director::getInstance().graphics();
    if (!graphics) return;
    texture_ = graphics->renderText(text_, style_).texture;
    // Set even when the rendering gave no texture, so a failed rendering is not repeated each
    // frame but only after the next change.
    rendered_ = true;
  }
  if (!texture_) return;
  Size cs = getContentSize();
  Size ts = texture_->size();
  // Also keeps the scale below from dividing by zero. A texture 200 wide for a content box 100
  // wide is drawn at scale 0.5.
  if (cs.width <= 0 || cs.height <= 0 || ts.width <= 0 || ts.height <= 0) return;
  DrawQuad q;
  q.texture = texture_.get();
  q.source = {0, 0, ts.width, ts.height};
  // The rendering covers the content box.
  q.transform = world * Affine{cs.width / ts.width, 0, 0, cs.height / ts.height, 0, 0};
  q.color = getColor();
  q.alpha = alpha;
  renderer.drawQuad(q);
}

void Label::describe(NodeDescription& out) const {
  out.type = "label";
  out.text = text_;
}

}  // namespace engine
