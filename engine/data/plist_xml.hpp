// plist_xml.hpp: reading and writing XML property lists (version 1.0, UTF-8), and reading what
// can still be read from a damaged one or from a binary one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::plist {

struct Entry;

// One value of a property list as read.
struct Value {
  enum class Kind { String, Integer, Real, True, False, Dict, Array, Data, Date };
  Kind kind = Kind::String;
  // Leaf text: strings exactly as written, integers and reals with surrounding spaces removed,
  // "true" / "false" for booleans, the base64 text of data and the ISO 8601 text of a date as
  // written. Empty for dictionaries and arrays.
  std::string text;
  // Dictionary entries in file order (duplicate keys already merged).
  std::vector<Entry> entries;
  // Array items in file order.
  std::vector<Value> items;

  bool isContainer() const { return kind == Kind::Dict || kind == Kind::Array; }
};

struct Entry {
  std::string key;
  Value value;
};

// Containers nested deeper than this are treated as malformed, so that hostile files cannot
// exhaust the stack of the recursive readers and writers.
inline constexpr int kMaxDepth = 64;

// Parses a whole property-list document whose root is a dictionary. Returns nothing when the
// text is not well-formed XML, the root is not <plist> holding one <dict>, or an element is out
// of place. Keys and texts are cleaned as by cleanText (character references included: "A&#0;B"
// reads "AB"), so everything read can be written back unchanged. A key that appears twice keeps
// the position of its first appearance and the value of its last one.
std::optional<Value> parse(std::string_view xml);

// What could be read from the bytes of a property-list file.
struct Document {
  // The root, a dictionary or an array; nothing when not one entry could be read.
  std::optional<Value> root;
  // True when the bytes are a whole, well-formed XML property list with a dictionary at the root
  // (what parse accepts); false when `root` was recovered from a damaged or foreign file.
  bool whole = false;
  // When not whole: what was wrong, for the log ("cut short or malformed near byte 120", "a
  // binary property list", ...).
  std::string damage;
};

// Reads an XML property list as parse does; when that fails, recovers what it can: raw NUL bytes
// are dropped, every entry of the root that was complete before the damage is kept (a damaged
// entry and everything after it are not), a root array or a root without <plist> around it is
// taken as it is, and a binary property list ("bplist00") is read whole.
Document read(std::string_view bytes);

// Reads a binary property list (the "bplist00" format); nothing when it is malformed.
std::optional<Value> parseBinary(std::string_view bytes);

// Text made safe for XML 1.0 character data: `& < > " '` are escaped, a carriage return is
// written as a character reference (so it survives line-end normalisation), and characters XML
// 1.0 forbids (most controls, U+FFFE, U+FFFF) as well as invalid UTF-8 bytes are dropped.
std::string escapeText(std::string_view text);

// The text without the characters escapeText drops (invalid UTF-8, characters XML 1.0 forbids),
// otherwise unchanged.
std::string cleanText(std::string_view text);

// Builds a property-list document. The caller opens the root container first and closes it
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
  void beginArray();
  void endArray();
  // Any value as read, written back as it was read.
  void value(const Value& v);
  // The finished document (header, DOCTYPE, <plist version="1.0">, the root, closing tag).
  std::string finish();

 private:
  void openPending();
  void line(std::string_view content);
  void leaf(std::string_view tag, std::string_view text);
  void begin(const char* tag);
  void end();

  std::string body_;
  std::vector<const char*> open_;  // the containers begun and not ended, innermost last
  bool pendingOpen_ = false;       // the innermost was begun but nothing written into it yet
};

}  // namespace engine::plist
