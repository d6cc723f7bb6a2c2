// preferences.hpp: the small typed key-value store kept in one property-list file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/data/plist_xml.hpp"

namespace engine {

// Class representing the game's preferences: booleans, integers, reals and strings by key, held
// in memory and written as a whole to one XML property list on flush. Values read from the file
// keep their type; a getter of another type converts sensibly (an int from a real truncates, from
// a numeric string reads its leading number, from a boolean gives 0 or 1) and returns the
// default when the key is absent or cannot be read as that type.
class Preferences {
 public:
  static Preferences& shared();

  // Loads the file (the host passes the full path of "Preferences.plist" in the writable folder)
  // and makes it the target of flush. A missing file gives an empty store. A damaged file is
  // first kept aside (keepBadCopy) and gives what could be read of it (every entry complete
  // before the damage), or an empty store; if it cannot be kept aside, flush refuses to
  // overwrite the file for the rest of the run. Values of kinds the store does not hand out
  // (dictionaries, arrays, data, dates) are kept and written back unchanged.
  void open(const std::string& filePath);

  bool getBool(const std::string& key, bool def = false) const;
  int getInt(const std::string& key, int def = 0) const;
  double getDouble(const std::string& key, double def = 0) const;
  std::string getString(const std::string& key, const std::string& def = "") const;

  // In memory only, until flush. A key keeps its position; a new key goes last.
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setDouble(const std::string& key, double value);
  void setString(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key) const;
  // The keys in their order.
  std::vector<std::string> keys() const;
  void removeKey(const std::string& key);

  // Rewrites the whole file atomically with typed leaves. False when no file was opened, the
  // file may not be overwritten (see open) or the write failed.
  bool flush();

  // Forgets every value and the file (tests).
  void reset();

  // The values read from the bytes of a preferences file, replacing those held (the file to
  // flush to stays). Returns what plist::read said of the bytes: whole, or what was wrong.
  plist::Document load(std::string_view bytes);
  // The text flush writes.
  std::string toXml() const;

 private:
  using Value = std::variant<bool, std::int64_t, double, std::string, plist::Value>;

  const Value* find(const std::string& key) const;
  void set(const std::string& key, Value value);

  std::vector<std::pair<std::string, Value>> values_;
  std::string path_;
  bool mayOverwrite_ = true;
};

}  // namespace engine
