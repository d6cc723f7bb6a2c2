// utf8.hpp: decoding and encoding UTF-8 one code point at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Length of the valid UTF-8 sequence starting at `s[i]` and its code point in `cp`, or 0 when
// the bytes there do not form one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t utf8Sequence(std::string_view s, std::size_t i, char32_t& cp);

// Appends the UTF-8 form of `cp` (at most U+10FFFF) to `out`.
void appendUtf8(char32_t cp, std::string& out);

// The number of code points in `text` (continuation bytes are not counted).
std::size_t codePointCount(std::string_view text);

// The user-perceived characters of `text`, in order: a character with the marks, variation
// selectors and skin tones that follow it, emoji joined by U+200D into one, two regional
// indicators into one flag. Together they are the whole text.
std::vector<std::string_view> characterClusters(std::string_view text);

// The longest start of `text` of at most `maxCodePoints` code points that ends between two
// user-perceived characters, so that a cut never leaves half an emoji sequence (a dangling
// joiner, a lone skin tone, half a flag).
std::string_view prefixOfWholeCharacters(std::string_view text, std::size_t maxCodePoints);

}  // namespace engine
