// test_label.cpp: label measuring, font resolution, rendering only when drawn after a change,
// colour and opacity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "unit/engine/ui/ui_fixture.hpp"

namespace {

using namespace engine;
using engine_test::UiTest;

// Passes everything to the headless backend and counts text renderings.
class CountingGraphics final : public Graphics {
 public:
  explicit CountingGraphics(Graphics& inner) : inner_(inner) {}
  std::shared_ptr<Texture> loadTexture(const std::string& path) override {
    return inner_.loadTexture(path);
  }
  TextImage renderText(const std::string& utf8, const TextStyle& style) override {
    ++renders;
    lastStyle = style;
    return inner_.renderText(utf8, style);
  }
  Size measureText(const std::string& utf8, const TextStyle& style) override {
    ++measures;
    lastStyle = style;
    return inner_.measureText(utf8, style);
  }
  Renderer& renderer() override { return inner_.renderer(); }
  void reloadTextures() override {}

  int renders = 0, measures = 0;
  TextStyle lastStyle;

 private:
  Graphics& inner_;
};

class LabelTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    counting_ = std::make_unique<CountingGraphics>(*graphics_);
    Director::getInstance().setGraphics(counting_.get());
    for (const char* font : {"RifficFree-Bold.ttf", "Arial-Bold.ttf", "Other.ttf"})
      std::ofstream(dir_ / font) << "font";
  }

  std::unique_ptr<CountingGraphics> counting_;
};

TEST_F(LabelTest, AOneLineLabelIsAsLargeAsItsTextAndABoxedOneAsItsBox) {
  // The headless backend advances 0.55 of the size per code point; a line is 1.2 sizes high.
  auto line = Label::create("Ñandú", "RifficFree-Bold.ttf", 80);
  EXPECT_EQ(line->getContentSize(), (Size{220, 96}));
  line->setString("x12");
  EXPECT_EQ(line->getContentSize(), (Size{132, 96}));
  EXPECT_EQ(line->getString(), "x12");

  auto boxed = Label::create("1250", "Arial-Bold", 56, {400, 80}, HAlign::Right, VAlign::Center);
  EXPECT_EQ(boxed->getContentSize(), (Size{400, 80}));
  EXPECT_EQ(counting_->lastStyle.hAlign, HAlign::Right);
  EXPECT_EQ(counting_->lastStyle.vAlign, VAlign::Center);

  NodeDescription d;
  boxed->describe(d);
  EXPECT_EQ(d.type, "label");
  EXPECT_EQ(d.text, "1250");
}

TEST_F(LabelTest, FontNamesResolveToResourceFilesAndFallBackToTheBundledFont) {
  const std::string dir = dir_.string() + "/";
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"Other.ttf", dir + "Other.ttf"},
      {"Arial-Bold", dir + "Arial-Bold.ttf"},
      {"RifficFree-Bold.ttf", dir + "RifficFree-Bold.ttf"},
      {"Helvetica", dir + "RifficFree-Bold.ttf"},
      {"Missing.ttf", dir + "RifficFree-Bold.ttf"},
      {"../Other.ttf", dir + "RifficFree-Bold.ttf"},
      {"", dir + "RifficFree-Bold.ttf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(resolveFontFile(c.name), c.file);
    Label::create("a", c.name, 20);
    EXPECT_EQ(counting_->lastStyle.fontFile, c.file);
  }
  std::filesystem::remove(dir_ / "RifficFree-Bold.ttf");
  EXPECT_EQ(resolveFontFile("Helvetica"), "");  // the platform's own font then; never a failure
}

TEST_F(LabelTest, TextIsMeasuredOnEveryChangeAndRenderedOnlyWhenDrawnAfterOne) {
  auto label = Label::create("100", "Arial-Bold", 56);
  EXPECT_EQ(counting_->measures, 1);
  EXPECT_EQ(counting_->renders, 0);  // not drawn yet
  layer_->addChild(label);
  frames(3, true);
  EXPECT_EQ(counting_->renders, 1);
  // The same text, font and size: nothing to do; a colour is applied at drawing.
  label->setString("100");
  label->setColor({0, 0, 0});
  label->setFontSize(56);
  label->setFontName("Arial-Bold");
  frames(3, true);
  EXPECT_EQ(counting_->measures, 1);
  EXPECT_EQ(counting_->renders, 1);
  // Three changes between two frames: each measured at once (its size is read at once), one
  // rendering of the last.
  label->setString("99");
  label->setFontSize(40);
  label->setFontName("Other.ttf");
  EXPECT_EQ(counting_->measures, 4);
  EXPECT_EQ(label->getContentSize(), (Size{44, 48}));
  EXPECT_EQ(counting_->renders, 1);
  frames(1, true);
  EXPECT_EQ(counting_->renders, 2);
  EXPECT_EQ(counting_->lastStyle.size, 40);
  EXPECT_EQ(graphics_->recorder().quads.size(), 1u);
  // A label made only to measure text, never shown, is never rendered.
  Label::create("Pochinita", "Arial-Bold", 56)->getContentSize();
  frames(1, true);
  EXPECT_EQ(counting_->renders, 2);
}

TEST_F(LabelTest, ColourTintsTheWhiteTextAndACascadingParentsOpacityApplies) {
  auto panel = Node::create();
  panel->setCascadeOpacityEnabled(true);
  panel->setOpacity(128);
  layer_->addChild(panel);
  auto label = Label::create("1250", "Arial-Bold", 56, {400, 80}, HAlign::Right, VAlign::Center);
  label->setPosition(200, 100);
  label->setColor({254, 254, 254});
  panel->addChild(label);
  frames(1, true);
  const auto& quads = graphics_->recorder().quads;
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color, (Color3B{254, 254, 254}));
  EXPECT_EQ(quads[0].alpha, 128);
  // The rendering covers the label's box, placed by its centre.
  Vec2 corner = quads[0].transform.apply({0, 0});
  EXPECT_NEAR(corner.x, 0, 1e-3);
  EXPECT_NEAR(corner.y, 60, 1e-3);

  // An empty text has nothing to draw.
  label->setString("");
  frames(1, true);
  EXPECT_TRUE(graphics_->recorder().quads.empty());
}

}  // namespace
