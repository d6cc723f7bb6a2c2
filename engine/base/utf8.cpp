// utf8.cpp: decoding and encoding UTF-8 one code point at a time.
#include "engine/base/utf8.hpp"

namespace engine {

// Decodes UTF-8 strictly and groups the code points into characters on top of that. The clustering
// loop steps through next(), which turns a failed decode into a one-byte replacement character, so
// damaged text is still covered to its end. Cutting a prefix then adds up whole clusters, while
// counting looks only at the byte pattern and decodes nothing. Encoding stands apart from this
// path.
std::size_t utf8Sequence(std::string_view s, std::size_t i, char32_t& cp) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  std::size_t length;
  // These bounds apply to the second byte only. Raising low after E0 or F0 rejects overlong forms,
  // and lowering high rejects surrogates after ED and values past U+10FFFF after F4.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the loop, which reads the following bytes unchecked.
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    unsigned char c = byte(i + k);
    unsigned char lo = k == 1 ? low : 0x80;
    unsigned char hi = k == 1 ? high : 0xBF;
    if (c < lo || c > hi) return 0;
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (c & 0x3F);
  }
  return length;
}

void appendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

constexpr char32_t kJoiner = 0x200D;

// Code points that belong to the character before them.
bool extendsCharacter(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) ||    // combining diacritical marks
         (cp >= 0x1AB0 && cp <= 0x1AFF) ||    // their extension
         (cp >= 0x1DC0 && cp <= 0x1DFF) ||    // their supplement
         (cp >= 0x20D0 && cp <= 0x20FF) ||    // marks for symbols (the keycap among them)
         (cp >= 0xFE00 && cp <= 0xFE0F) ||    // variation selectors
         (cp >= 0xFE20 && cp <= 0xFE2F) ||    // half marks
         (cp >= 0x1F3FB && cp <= 0x1F3FF) ||  // skin tones
         (cp >= 0xE0020 && cp <= 0xE007F) ||  // tags (subdivision flags)
         (cp >= 0xE0100 && cp <= 0xE01EF) ||  // variation selectors supplement
         cp == kJoiner;
}

bool regionalIndicator(char32_t cp) {
  return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}

// One code point at `i` (an invalid byte counts as one of its own).
std::size_t next(std::string_view text, std::size_t i, char32_t& cp) {
  std::size_t length = utf8Sequence(text, i, cp);
  if (length == 0) {
    // A length of 0 passed on would keep the caller's loop on the same byte for ever.
    cp = 0xFFFD;
    return 1;
  }
  return length;
}

}  // namespace

std::size_t codePointCount(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::vector<std::string_view> characterClusters(std::string_view text) {
  std::vector<std::string_view> clusters;
  std::size_t start = 0;
  char32_t previous = 0;
  int indicators = 0;  // regional indicators in the current character
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t length = next(text, i, cp);
    // A joiner binds on both sides: it extends the character before it and pulls in whatever
    // follows. An indicator joins only when exactly one is already there, so four in a row become
    // two flags.
    const bool joins = i > 0 && (extendsCharacter(cp) || previous == kJoiner ||
                                 (regionalIndicator(cp) && indicators == 1));
    if (i > 0 && !joins) {
      clusters.push_back(text.substr(start, i - start));
      start = i;
      indicators = 0;
    }
    if (regionalIndicator(cp)) ++indicators;
    previous = cp;
    i += length;
  }
  // The loop closes a cluster only when the next one starts, so the last is added here; empty text
  // gives none.
  if (start < text.size()) clusters.push_back(text.substr(start));
  return clusters;
}

std::string_view prefixOfWholeCharacters(std::string_view text, std::size_t maxCodePoints) {
  std::size_t bytes = 0;
  std::size_t points = 0;
  for (std::string_view cluster : characterClusters(text)) {
    points += codePointCount(cluster);
    // Stops at the first cluster that does not fit, even if a later one is shorter: a letter and a
    // two-point flag with a limit of 2 give just the letter.
    if (points > maxCodePoints) break;
    bytes += cluster.size();
  }
  return text.substr(0, bytes);
}

}  // namespace engine
