// dictionary.hpp: nested string dictionaries with shared-handle semantics, read from and
// written to XML property lists.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

namespace plist {
struct Value;
}

class Dictionary;
using DictionaryRef = std::shared_ptr<Dictionary>;

// The one lenient text-to-int reader of stored values: skips leading whitespace, takes an
// optional sign and the digits, stops at the first other character, clamps to the int range and
// never throws. No digits gives 0. The text "true" (kept from a boolean leaf) reads as 1.
int lenientInt(std::string_view text);

// Class representing a dictionary of string leaves and nested dictionaries. Keys keep their
// insertion order (also across a write and a read), because callers address entries by position.
// Dictionaries are shared handles: storing a dictionary under a key stores the same object, so a
// change made through either handle is seen through both. Values of kinds the game never uses
// (arrays, data, dates) are kept as read and written back unchanged; to the getters they are
// missing.
class Dictionary {
 public:
  using Kept = std::shared_ptr<const plist::Value>;
  using Value = std::variant<std::string, DictionaryRef, Kept>;

  enum class LoadStatus {
    Ok,          // the whole file read
    Missing,     // no file: an empty dictionary
    Unreadable,  // nothing could be read: an empty dictionary
    Salvaged,    // damaged or in a foreign form: what could be read of it
  };
  struct LoadReport {
    LoadStatus status = LoadStatus::Missing;
    std::size_t recovered = 0;  // Salvaged: the entries of the root that were read
    std::string damage;         // Unreadable or Salvaged: what was wrong, for the log
  };
  // How the items of an array found at the root of a damaged file become entries: the key for
  // the dictionary item `index` (items that are not dictionaries are dropped), or "" to take the
  // item's own entries into the root.
  using ArrayRootKeys = std::function<std::string(std::size_t index, const Dictionary& item)>;

  static DictionaryRef create();

  // Reads a property-list file whose root is a dictionary. A missing or unreadable file gives an
  // empty dictionary; a damaged one what could be read of it (see plist::read: every entry of
  // the root complete before the damage, a binary property list whole); `status` (optional)
  // tells which case happened. Integer, real and boolean leaves are accepted and kept as their
  // text ("12", "0.5", "true"). Characters that XML cannot hold are dropped from keys and texts,
  // so whatever is read can be written back unchanged. Files above kMaxSaveFileBytes and entries
  // that are not regular files are not read (Unreadable).
  static DictionaryRef createWithContentsOfFile(const std::string& path,
                                                LoadStatus* status = nullptr);
  // The same, telling how much was recovered and why, with the rule for an array at the root.
  static DictionaryRef readFile(const std::string& path, LoadReport& report,
                                const ArrayRootKeys& arrayRootKeys = {});
  // Parses property-list text or bytes (same rules as the file reader).
  static DictionaryRef createWithXml(const std::string& xml, LoadStatus* status = nullptr);
  static DictionaryRef fromBytes(std::string_view bytes, LoadReport& report,
                                 const ArrayRootKeys& arrayRootKeys = {});

  // Writes the dictionary atomically (temporary file beside the target, flushed, renamed over it).
  // Returns true only when every step succeeded; on failure the old file is left untouched.
  bool writeToFile(const std::string& path) const;
  std::string toXml() const;

  bool hasKey(const std::string& key) const;
  // The nested dictionary under `key`, or null when the key is missing or holds something else.
  DictionaryRef dictionaryForKey(const std::string& key) const;
  // The string under `key`, or "" when the key is missing or holds something else.
  std::string stringForKey(const std::string& key) const;
  // The string under `key` read with lenientInt: leading spaces, optional sign, digits, clamped;
  // 0 when missing or not numeric.
  int intForKey(const std::string& key) const;

  // Setting an existing key replaces its value in place (the key keeps its position); a new key
  // goes last. Storing the dictionary already held under a key is safe. A null value, or a
  // dictionary that is or contains this one (a cycle could never be written), is refused with a
  // log line and changes nothing.
  void setObject(const std::string& key, DictionaryRef value);
  void setString(const std::string& key, const std::string& value);
  void setInt(const std::string& key, int value);  // stored as "%d" text
  void removeObjectForKey(const std::string& key);
  void removeAllObjects();

  std::size_t count() const { return entries_.size(); }
  std::vector<std::string> allKeys() const;  // insertion order
  const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

  DictionaryRef deepCopy() const;

 private:
  static DictionaryRef fromPlist(const plist::Value& dict);
  static DictionaryRef fromDocument(const plist::Value& root, const ArrayRootKeys& arrayRootKeys);

  std::vector<std::pair<std::string, Value>> entries_;
};

}  // namespace engine
