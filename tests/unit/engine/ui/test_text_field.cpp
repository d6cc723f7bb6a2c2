// test_text_field.cpp: the name entry: length limit in code points, events, placeholder, touches.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/keyboard.hpp"
#include "engine/ui/text_field.hpp"
#include "unit/engine/ui/ui_fixture.hpp"

namespace {

using namespace engine;
using engine_test::UiTest;

class TextFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    field = TextField::create("Set name here", "RifficFree-Bold.ttf", 80);
    field->setAreaSize({500, 120});
    field->setPosition(400, 700);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(12);
    field->setEventListener(
        [this](TextField* sender, int type) { events.emplace_back(type, sender->getString()); });
    layer_->addChild(field);
  }
  void TearDown() override {
    setKeyboardTarget(nullptr);
    UiTest::TearDown();
  }

  std::shared_ptr<TextField> field;
  std::vector<std::pair<int, std::string>> events;  // type and the text the listener saw
};

TEST_F(TextFieldTest, TwelveCodePointsWithAccentsAcceptNoThirteenthAndNoEventIsSent) {
  field->attachWithIME();
  ASSERT_EQ(keyboardTarget(), field.get());
  for (const char* ch : {"Á", "n", "g", "e", "l", "í", "t", "o", " ", "ñ", "ü", "ç"})
    keyboardTarget()->insertText(ch);
  EXPECT_EQ(field->getString(), "Ángelíto ñüç");
  EXPECT_EQ(utf8Length(field->getString()), 12u);
  std::size_t before = events.size();
  keyboardTarget()->insertText("é");
  keyboardTarget()->insertText("a");
  EXPECT_EQ(field->getString(), "Ángelíto ñüç");
  EXPECT_EQ(events.size(), before);

  // Deleting takes a whole character; then one more fits again.
  keyboardTarget()->deleteBackward();
  EXPECT_EQ(field->getString(), "Ángelíto ñü");
  keyboardTarget()->insertText("é");
  EXPECT_EQ(field->getString(), "Ángelíto ñüé");
  // Pasted text that would pass the limit is refused whole.
  keyboardTarget()->deleteBackward();
  keyboardTarget()->insertText("ab");
  EXPECT_EQ(field->getString(), "Ángelíto ñü");
}

// A name never ends in half an emoji sequence: a joiner that would fill the field is refused (it
// could never join anything), and deleting takes the whole sequence at once.
TEST_F(TextFieldTest, NoCutOrDeleteLeavesHalfAnEmojiSequence) {
  const std::string man = "\xF0\x9F\x91\xA8", woman = "\xF0\x9F\x91\xA9", joiner = "\xE2\x80\x8D";
  field->attachWithIME();
  for (const char* ch : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})
    keyboardTarget()->insertText(ch);
  keyboardTarget()->insertText(man + joiner + woman);  // a whole sequence that does not fit
  EXPECT_EQ(field->getString(), "ABCDEFGHIJ");
  keyboardTarget()->insertText(man);  // code point by code point, as some keyboards send it
  keyboardTarget()->insertText(joiner);
  EXPECT_EQ(field->getString(), "ABCDEFGHIJ" + man);
  keyboardTarget()->insertText(woman);  // a character of its own now
  EXPECT_EQ(field->getString(), "ABCDEFGHIJ" + man + woman);

  field->setString("AB" + man + joiner + woman);
  keyboardTarget()->deleteBackward();
  EXPECT_EQ(field->getString(), "AB");
}

TEST_F(TextFieldTest, EventsComeAfterTheChangeInTheOrderOfThingsDone) {
  field->attachWithIME();
  field->attachWithIME();  // already attached: nothing new
  keyboardTarget()->insertText("Lu");
  keyboardTarget()->insertText("z");
  keyboardTarget()->deleteBackward();
  keyboardTarget()->keyboardDone();  // Return or Escape
  EXPECT_EQ(keyboardTarget(), nullptr);
  field->detachWithIME();  // not attached: no event
  field->deleteBackward();
  field->deleteBackward();
  field->deleteBackward();  // nothing left to delete: no event
  const std::vector<std::pair<int, std::string>> expected = {
      {TextField::kEventAttachWithIme, ""},   {TextField::kEventInsertText, "Lu"},
      {TextField::kEventInsertText, "Luz"},   {TextField::kEventDeleteBackward, "Lu"},
      {TextField::kEventDetachWithIme, "Lu"}, {TextField::kEventDeleteBackward, "L"},
      {TextField::kEventDeleteBackward, ""},
  };
  EXPECT_EQ(events, expected);
}

TEST_F(TextFieldTest, AttachingAnotherFieldOrLeavingTheSceneDetaches) {
  auto shadow = TextField::create("Set name here", "RifficFree-Bold.ttf", 80);
  std::vector<int> shadowEvents;
  shadow->setEventListener([&shadowEvents](TextField*, int type) { shadowEvents.push_back(type); });
  layer_->addChild(shadow);
  shadow->attachWithIME();
  field->attachWithIME();
  EXPECT_EQ(shadowEvents, (std::vector<int>{0, 1}));
  EXPECT_EQ(keyboardTarget(), field.get());

  field->removeFromParent();
  EXPECT_EQ(keyboardTarget(), nullptr);
  EXPECT_EQ(events.back().first, TextField::kEventDetachWithIme);
}

TEST_F(TextFieldTest, TypedTextIsCleanedOfBrokenBytesAndControls) {
  field->setMaxLengthEnabled(false);
  field->attachWithIME();
  keyboardTarget()->insertText("A\xC3");       // cut sequence
  keyboardTarget()->insertText("b\n\tc\x7F");  // line break, tab, delete
  keyboardTarget()->insertText(
      "\xED\xA0\x80"
      "d");                                  // surrogate
  keyboardTarget()->insertText("\xC0\xAF");  // overlong '/'
  EXPECT_EQ(field->getString(), "Abcd");
  std::size_t inserts = 0;
  for (const auto& e : events)
    inserts += e.first == TextField::kEventInsertText;
  EXPECT_EQ(inserts, 3u);  // the last one inserted nothing
}

TEST_F(TextFieldTest, ThePlaceholderShowsInTheFieldColourAtHalfAlphaWhileTheTextIsEmpty) {
  field->setColor({254, 254, 254});
  frames(1, true);
  ASSERT_EQ(graphics_->recorder().quads.size(), 1u);
  DrawQuad placeholder = graphics_->recorder().quads[0];
  EXPECT_EQ(placeholder.color, (Color3B{254, 254, 254}));
  EXPECT_EQ(placeholder.alpha, 128);
  // Centred in the area on one line; text wider than the area is drawn smaller to fit it.
  Vec2 centre =
      placeholder.transform.apply({placeholder.source.width / 2, placeholder.source.height / 2});
  EXPECT_NEAR(centre.x, 400, 1e-3);
  EXPECT_NEAR(centre.y, 700, 1e-3);
  EXPECT_LE(placeholder.source.width, 500);
  EXPECT_LT(placeholder.source.height, 1.2f * 80);  // one line of the smaller size

  field->setString("Mia");
  frames(1, true);
  ASSERT_EQ(graphics_->recorder().quads.size(), 1u);
  EXPECT_EQ(graphics_->recorder().quads[0].alpha, 255);
  NodeDescription d;
  field->describe(d);
  EXPECT_EQ(d.type, "text-field");
  EXPECT_EQ(d.text, "Mia");
}

TEST_F(TextFieldTest, TextKeepsClearOfTheInsetsAndACaretBlinksAfterItWhileAttached) {
  field->setTextInsets(40, 110);  // the field spans x 150 to 650: text room 190 to 540
  field->setString("WWWWWWWWWWWW");
  frames(1, true);
  ASSERT_EQ(graphics_->recorder().quads.size(), 1u);
  const DrawQuad text = graphics_->recorder().quads[0];
  const Rect drawn = text.transform.applyToRect({0, 0, text.source.width, text.source.height});
  EXPECT_GE(drawn.x, 190 - 1e-3);
  EXPECT_LE(drawn.maxX(), 540 + 1e-3);
  EXPECT_NEAR(drawn.midX(), 365, 1);
  EXPECT_TRUE(graphics_->recorder().fills.empty());  // no caret without the keyboard

  // Attached: a thin bar right after the text, shown and hidden every half second.
  field->attachWithIME();
  frames(1, true);
  ASSERT_EQ(graphics_->recorder().fills.size(), 1u);
  const Rect caret = graphics_->recorder().fills[0].rect;
  EXPECT_GT(caret.x, drawn.maxX());
  EXPECT_LT(caret.maxX(), 560);
  EXPECT_LT(caret.width, caret.height / 4);
  std::vector<bool> shown;
  for (int half = 0; half < 4; ++half) {
    frames(30, true);
    shown.push_back(!graphics_->recorder().fills.empty());
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
  // Typing shows it at once, after the new end; detaching takes it away.
  keyboardTarget()->deleteBackward();
  frames(1, true);
  EXPECT_EQ(graphics_->recorder().fills.size(), 1u);
  field->detachWithIME();
  frames(40, true);
  EXPECT_TRUE(graphics_->recorder().fills.empty());
}

TEST_F(TextFieldTest, TouchesAreOffByDefaultAndATapAttachesOnlyWhenTurnedOn) {
  tap({400, 700});
  EXPECT_EQ(keyboardTarget(), nullptr);
  EXPECT_EQ(layer_->began, 1);  // nothing claimed it

  field->setTouchEnabled(true);
  tap({400, 700});
  EXPECT_EQ(keyboardTarget(), field.get());
  EXPECT_EQ(layer_->began, 1);
}

}  // namespace
