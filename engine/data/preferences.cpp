// preferences.cpp: typed preferences loaded from and flushed to a property list.
#include "engine/data/preferences.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

#include "engine/base/log.hpp"
#include "engine/data/atomic_file.hpp"
#include "engine/data/dictionary.hpp"
#include "engine/data/plist_xml.hpp"

namespace engine {
namespace {

// Holds the settings as an ordered list of key and typed value, filled from a property list and
// written back whole. open clears the store, reads the file and passes its bytes to load, which
// picks a value type per entry. The getters all go through find and convert on reading, so the
// stored type is not changed by asking for another one. Setters change memory only; flush turns
// the list into XML through toXml and needs a path from an earlier open.
std::string_view withoutPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

// Succeeds only when the entire text is one integer that fits 64 bits. Trailing characters, a
// leading space or an overflow give nothing, which lets load try a real next. The plus sign goes
// first because std::from_chars rejects it.
std::optional<std::int64_t> wholeInteger(std::string_view text) {
  text = withoutPlus(text);
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The number at the start of `text` (after spaces), or nothing when it does not start with one.
std::optional<double> leadingReal(std::string_view text, bool whole) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  text = withoutPlus(text);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return std::nullopt;
  // With `whole` set, "12.5px" is refused; without it the same text gives 12.5. load uses the
  // strict form to choose a type, getDouble the loose one to read a stored string.
  if (whole && end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Gate before lenientInt, so text without a leading number yields the caller's default. After
// blanks and one optional sign a digit must follow: " -7" passes, while "abc" and ".5" do not.
bool startsWithDigits(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
    ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// Converting an out-of-range double to int is undefined behaviour, so both ends are cut off before
// the cast. NaN passes both comparisons and would reach the cast; callers must filter it first, as
// getInt does.
int clampToInt(double value) {
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

// Built on the first call and kept until the program ends. It has no path until open runs.
Preferences& Preferences::shared() {
  static Preferences preferences;
  return preferences;
}

void Preferences::open(const std::string& filePath) {
  // Clearing first keeps values and the overwrite ban of an earlier file from leaking into this
  // one. The path is set before reading, so a missing file can still be created by flush.
  reset();
  path_ = filePath;
  std::string bytes;
  ReadFileResult read = readWholeFile(filePath, bytes);
  if (read == ReadFileResult::Missing) return;
  plist::Document doc;
  if (read == ReadFileResult::Ok) doc = load(bytes);
  if (!doc.whole) {
    log("Preferences file %s is damaged (%s); %zu entries recovered", filePath.c_str(),
        doc.damage.empty() ? "not readable" : doc.damage.c_str(), values_.size());
    // The damaged file may be the only copy of the lost entries, so permission to replace it
    // depends on whether a copy was kept.
    mayOverwrite_ = keepBadCopy(filePath).safeToOverwrite();
  }
}

plist::Document Preferences::load(std::string_view bytes) {
  // Old values go before parsing, so a root that is not a dictionary leaves the store empty. path_
  // and mayOverwrite_ are not touched.
  values_.clear();
  plist::Document doc = plist::read(bytes);
  // Preferences are flat: an array at the root has nothing to hand out.
  if (!doc.root || doc.root->kind != plist::Value::Kind::Dict) return doc;
  for (const plist::Entry& entry : doc.root->entries) {
    const std::string& text = entry.value.text;
    switch (entry.value.kind) {
      case plist::Value::Kind::True:
        values_.emplace_back(entry.key, true);
        break;
      case plist::Value::Kind::False:
        values_.emplace_back(entry.key, false);
        break;
      case plist::Value::Kind::Integer:
        // An integer too large for 64 bits falls through to a real: "9223372036854775808" is kept
        // as a double, and getInt then clamps it to INT_MAX. Text that is no number at all stays a
        // string, so flush does not lose it.
        if (auto whole = wholeInteger(text)) {
          values_.emplace_back(entry.key, *whole);
        } else if (auto real = leadingReal(text, true)) {
          values_.emplace_back(entry.key, *real);
        } else {
          values_.emplace_back(entry.key, text);
        }
        break;
      case plist::Value::Kind::Real:
        if (auto real = leadingReal(text, true)) {
          values_.emplace_back(entry.key, *real);
        } else {
          values_.emplace_back(entry.key, text);
        }
        break;
      case plist::Value::Kind::String:
        values_.emplace_back(entry.key, text);
        break;
      case plist::Value::Kind::Dict:
      case plist::Value::Kind::Array:
      case plist::Value::Kind::Data:
      case plist::Value::Kind::Date:
        values_.emplace_back(entry.key, entry.value);  // nothing reads it; it is written back
        break;
    }
  }
  return doc;
}

// Linear search; the first match wins. The pointer refers into values_, so adding or removing a
// key may invalidate it.
const Preferences::Value* Preferences::find(const std::string& key) const {
  for (const auto& [k, value] : values_)
    if (k == key) return &value;
  return nullptr;
}

// Replaces the value in place, even with one of another type, which keeps the key's position in
// the file. It changes the same first match that find returns.
void Preferences::set(const std::string& key, Value value) {
  for (auto& [k, v] : values_) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  values_.emplace_back(key, std::move(value));
}

bool Preferences::getBool(const std::string& key, bool def) const {
  const Value* value = find(key);
  if (!value || std::holds_alternative<plist::Value>(*value)) return def;
  if (const auto* b = std::get_if<bool>(value)) return *b;
  if (const auto* i = std::get_if<std::int64_t>(value)) return *i != 0;
  // NaN compares unequal to 0 and would otherwise count as true.
  if (const auto* d = std::get_if<double>(value)) return std::isnan(*d) ? def : *d != 0;
  const std::string& text = std::get<std::string>(*value);
  // The words are matched exactly, so "True" gives the default. Numeric text is true when its
  // integer reading is not zero.
  if (text == "true" || text == "YES" || text == "yes") return true;
  if (text == "false" || text == "NO" || text == "no") return false;
  if (startsWithDigits(text)) return lenientInt(text) != 0;
  return def;
}

int Preferences::getInt(const std::string& key, int def) const {
  const Value* value = find(key);
  if (!value || std::holds_alternative<plist::Value>(*value)) return def;
  if (const auto* b = std::get_if<bool>(value)) return *b ? 1 : 0;
  if (const auto* i = std::get_if<std::int64_t>(value)) {
    // Clamped rather than wrapped: a stored 3000000000 reads as 2147483647.
    if (*i > INT_MAX) return INT_MAX;
    if (*i < INT_MIN) return INT_MIN;
    return static_cast<int>(*i);
  }
  if (const auto* d = std::get_if<double>(value)) return std::isnan(*d) ? def : clampToInt(*d);
  const std::string& text = std::get<std::string>(*value);
  if (startsWithDigits(text)) return lenientInt(text);
  if (text == "true") return 1;
  if (text == "false") return 0;
  return def;
}

double Preferences::getDouble(const std::string& key, double def) const {
  const Value* value = find(key);
  if (!value || std::holds_alternative<plist::Value>(*value)) return def;
  if (const auto* b = std::get_if<bool>(value)) return *b ? 1.0 : 0.0;
  if (const auto* i = std::get_if<std::int64_t>(value)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(value)) return *d;
  // The text needs only to begin with a number; the rest is ignored. An out-of-range number such
  // as "1e999" gives the default.
  return leadingReal(std::get<std::string>(*value), false).value_or(def);
}

std::string Preferences::getString(const std::string& key, const std::string& def) const {
  const Value* value = find(key);
  if (!value || std::holds_alternative<plist::Value>(*value)) return def;
  if (const auto* b = std::get_if<bool>(value)) return *b ? "true" : "false";
  if (const auto* i = std::get_if<std::int64_t>(value)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(value)) {
    char buffer[64];
    // std::to_chars writes the shortest text that reads back as the same double, independent of
    // locale: 0.1 gives "0.1". The buffer is not null-terminated, hence the string built from two
    // pointers.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
    return ec == std::errc() ? std::string(buffer, end) : def;
  }
  return std::get<std::string>(*value);
}

void Preferences::setBool(const std::string& key, bool value) {
  set(key, value);
}
// Widened to the alternative that load uses for integers, so written and loaded values behave
// alike.
void Preferences::setInt(const std::string& key, int value) {
  set(key, static_cast<std::int64_t>(value));
}
void Preferences::setDouble(const std::string& key, double value) {
  set(key, value);
}
void Preferences::setString(const std::string& key, const std::string& value) {
  set(key, value);
}

bool Preferences::hasKey(const std::string& key) const {
  return find(key) != nullptr;
}

void Preferences::removeKey(const std::string& key) {
  // Erases each match, not just the first: load appends entries without checking for repeats, and
  // a leftover duplicate would reappear through find.
  std::erase_if(values_, [&key](const auto& entry) { return entry.first == key; });
}

bool Preferences::flush() {
  if (path_.empty()) return false;
  // Set by open when the damaged file could not be kept; it stays in force until the next open or
  // reset.
  if (!mayOverwrite_) {
    log("Preferences not written: the unreadable file %s could not be kept", path_.c_str());
    return false;
  }
  return writeFileAtomically(path_, toXml());
}

std::vector<std::string> Preferences::keys() const {
  std::vector<std::string> out;
  for (const auto& entry : values_)
    out.push_back(entry.first);
  return out;
}

std::string Preferences::toXml() const {
  plist::Writer writer;
  writer.beginDict();
  for (const auto& [key, value] : values_) {
    writer.key(key);
    if (const auto* b = std::get_if<bool>(&value)) {
      writer.boolean(*b);
    } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
      writer.integer(*i);
    } else if (const auto* d = std::get_if<double>(&value)) {
      writer.real(*d);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      writer.string(*text);
    } else {
      // Only plist::Value is left at this point. A new alternative in the variant needs its own
      // branch above, or std::get throws here.
      writer.value(std::get<plist::Value>(value));
    }
  }
  writer.endDict();
  return writer.finish();
}

// With the path empty, flush returns false until open is called again.
void Preferences::reset() {
  values_.clear();
  path_.clear();
  mayOverwrite_ = true;
}

}  // namespace engine
