// plist_xml.hpp: reading and writing XML property lists (version 1.0, UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::plist {

struct Entry;

// One value of a property list as read. Only dictionaries and scalar leaves are kept; arrays,
// data and dates are dropped by the reader together with their key.
struct Value {
  enum class Kind { String, Integer, Real, True, False, Dict };
  Kind kind = Kind::String;
  // Leaf text: strings exactly as written, integers and reals with surrounding spaces removed,
  // "true" / "false" for booleans. Empty for dictionaries.
  std::string text;
  // Dictionary entries in file order (duplicate keys already merged).
  std::vector<Entry> entries;
};

struct Entry {
  std::string key;
  Value value;
};

// Dictionaries nested deeper than this are treated as malformed, so that hostile files cannot
// exhaust the stack of the recursive readers and writers.
inline constexpr int kMaxDepth = 64;

// Parses a whole property-list document whose root is a dictionary. Returns nothing when the
// text is not well-formed XML, the root is not <plist> holding one <dict>, or an element is out
// of place. Keys and texts are cleaned as by cleanText, so everything read can be written back
// unchanged. A key that appears twice keeps the position of its first appearance and the value
// of its last one.
std::optional<Value> parse(std::string_view xml);

// Text made safe for XML 1.0 character data: `& < > " '` are escaped, a carriage return is
// written as a character reference (so it survives line-end normalisation), and characters XML
// 1.0 forbids (most controls, U+FFFE, U+FFFF) as well as invalid UTF-8 bytes are dropped.
std::string escapeText(std::string_view text);

// The text without the characters escapeText drops (invalid UTF-8, characters XML 1.0 forbids),
// otherwise unchanged.
std::string cleanText(std::string_view text);

// Builds a property-list document. The caller opens the root dictionary first and closes it
// last; inside a dictionary each value follows its key.
class Writer {
 public:
  void key(std::string_view name);
  void string(std::string_view text);
  void integer(long long value);
  void real(double value);  // shortest text that reads back as the same double
  void boolean(bool value);
  void beginDict();
  void endDict();
  // The finished document (header, DOCTYPE, <plist version="1.0">, the root, closing tag).
  std::string finish();

 private:
  void openPending();
  void line(std::string_view content);

  std::string body_;
  int depth_ = 0;
  bool pendingOpen_ = false;  // a <dict> was begun but nothing written into it yet
};

}  // namespace engine::plist
