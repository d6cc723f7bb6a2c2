// test_utf8.cpp: user-perceived characters, and cutting a text without splitting one.
#include "engine/base/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Emoji sequences as a keyboard sends them.
const std::string kFamily =
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
const std::string kThumbDark = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // thumb, skin tone
const std::string kFlagSpain = "\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8";  // E, S
const std::string kHeart = "\xE2\x9D\xA4\xEF\xB8\x8F";              // heart, VS16
const std::string kAccent = "e\xCC\x81";                            // e, combining acute

TEST(Utf8, CharactersKeepTheirMarksJoinersTonesAndFlagsTogether) {
  const std::string text = "a" + kFamily + kThumbDark + kFlagSpain + kFlagSpain + kHeart + kAccent;
  std::vector<std::string> clusters;
  for (std::string_view c : engine::characterClusters(text))
    clusters.emplace_back(c);
  EXPECT_EQ(clusters, (std::vector<std::string>{"a", kFamily, kThumbDark, kFlagSpain, kFlagSpain,
                                                kHeart, kAccent}));
  EXPECT_TRUE(engine::characterClusters("").empty());
  EXPECT_EQ(engine::codePointCount(kFamily), 5u);
}

// Cutting at a number of code points stops before a character that does not fit whole.
TEST(Utf8, ACutNeverLeavesHalfACharacter) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::string kept;
  };
  const std::vector<Case> cases = {
      {"ABCDEFGHIJ" + kFamily, 12, "ABCDEFGHIJ"},  // would leave man + joiner
      {"ABCDEFGHIJK" + kThumbDark, 12, "ABCDEFGHIJK"},
      {"ABCDEFGHIJK" + kFlagSpain, 12, "ABCDEFGHIJK"},
      {"ABCDEFGHIJ" + kFlagSpain, 12, "ABCDEFGHIJ" + kFlagSpain},
      {"ABCDEFGHIJK" + kAccent, 12, "ABCDEFGHIJK"},
      {"short", 12, "short"},
      {kFamily, 4, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::string(engine::prefixOfWholeCharacters(c.text, c.limit)), c.kept) << c.text;
}

}  // namespace
