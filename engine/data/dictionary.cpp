// dictionary.cpp: nested string dictionaries and their property-list form.
#include "engine/data/dictionary.hpp"

#include <climits>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/log.hpp"
#include "engine/data/atomic_file.hpp"
#include "engine/data/plist_xml.hpp"

namespace engine {
namespace {

// Writes entries in stored order, which is what keeps key positions stable across a write and a
// read. The recursion ends because setObject refuses any dictionary that would close a loop.
void writeEntries(const Dictionary& dict, plist::Writer& writer) {
  writer.beginDict();
  for (const auto& [key, value] : dict.entries()) {
    writer.key(key);
    if (const auto* text = std::get_if<std::string>(&value)) {
      writer.string(*text);
    } else if (const auto* child = std::get_if<DictionaryRef>(&value)) {
      // The first dereference gives the shared handle, the second the dictionary. The handle is
      // not null, since setObject refuses null and fromPlist stores only freshly created ones.
      writeEntries(**child, writer);
    } else {
      writer.value(*std::get<Dictionary::Kept>(value));
    }
  }
  writer.endDict();
}

// These kinds have no faithful string form, so fromPlist wraps the whole plist value for the
// writer to get back. The remaining leaves are reduced to their text.
bool keptAsRead(plist::Value::Kind kind) {
  return kind == plist::Value::Kind::Array || kind == plist::Value::Kind::Data ||
         kind == plist::Value::Kind::Date;
}

// Whether `target` is `from` or nested somewhere inside it. Shared sub-dictionaries are visited
// once, so heavily shared trees stay cheap.
bool reaches(const Dictionary& from, const Dictionary* target,
             std::unordered_set<const Dictionary*>& visited) {
  // Compares addresses, not contents: two separate dictionaries with equal entries do not count as
  // the same one.
  if (&from == target) return true;
  // A dictionary seen before was already searched, or is still being searched further up, without
  // a match, so it needs no second walk.
  if (!visited.insert(&from).second) return false;
  for (const auto& [key, value] : from.entries()) {
    if (const auto* child = std::get_if<DictionaryRef>(&value))
      if (reaches(**child, target, visited)) return true;
  }
  return false;
}

}  // namespace

// Reads "  -12abc" as -12. Only the exact text "true" gives 1; "false" has no digits and so gives
// 0.
int lenientInt(std::string_view text) {
  if (text == "true") return 1;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
    ++i;
  bool negative = false;
  // Takes one sign at most: "--5" stops at the second sign and gives 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Collects the magnitude; the sign is applied after the loop. With a 32-bit int the loop
  // multiplies nothing above 2147483648, so the value peaks at 21474836489, well inside long long.
  // "-2147483648" comes out as exactly INT_MIN.
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Saturate early: anything past the int range clamps, however many digits follow.
    if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

DictionaryRef Dictionary::create() {
  return std::make_shared<Dictionary>();
}

// The reader has merged duplicate keys already, so entries are appended without lookups.
DictionaryRef Dictionary::fromPlist(const plist::Value& dict) {
  DictionaryRef out = create();
  out->entries_.reserve(dict.entries.size());
  for (const plist::Entry& entry : dict.entries) {
    if (entry.value.kind == plist::Value::Kind::Dict) {
      out->entries_.emplace_back(entry.key, fromPlist(entry.value));
    } else if (keptAsRead(entry.value.kind)) {
      out->entries_.emplace_back(entry.key, std::make_shared<const plist::Value>(entry.value));
    } else {
      // Only the text survives: an integer leaf 12 becomes "12" and is later written as a string.
      out->entries_.emplace_back(entry.key, entry.value.text);
    }
  }
  return out;
}

// A dictionary root converts directly. Otherwise the dictionary items are merged in order, later
// values winning: without a key rule, {a:1, b:2} followed by {b:3} gives {a:1, b:3}, with b still
// second.
DictionaryRef Dictionary::fromDocument(const plist::Value& root,
                                       const ArrayRootKeys& arrayRootKeys) {
  if (root.kind == plist::Value::Kind::Dict) return fromPlist(root);
  DictionaryRef out = create();
  std::unordered_map<std::string, std::size_t> positions;  // key -> index in out->entries_
  auto put = [&](const std::string& key, Value value) {
    // The current size is the index a new entry is about to get. Indexes stay valid when the
    // vector grows, where pointers to its entries would not.
    auto [slot, isNew] = positions.try_emplace(key, out->entries_.size());
    if (isNew) {
      out->entries_.emplace_back(key, std::move(value));
    } else {
      out->entries_[slot->second].second = std::move(value);
    }
  };
  std::size_t index = 0;
  for (const plist::Value& item : root.items) {
    if (item.kind != plist::Value::Kind::Dict) continue;
    DictionaryRef dict = fromPlist(item);
    const std::string key = arrayRootKeys ? arrayRootKeys(index, *dict) : std::string();
    // Counts dictionary items only, because others are skipped before this step: in [string, dict,
    // dict] the rule sees 0 and 1.
    ++index;
    if (!key.empty()) {
      put(key, dict);
    } else {
      for (auto& [k, v] : dict->entries_)
        put(k, std::move(v));
    }
  }
  return out;
}

DictionaryRef Dictionary::readFile(const std::string& path, LoadReport& report,
                                   const ArrayRootKeys& arrayRootKeys) {
  report = {};
  std::string bytes;
  switch (readWholeFile(path, bytes)) {
    case ReadFileResult::Ok:
      return fromBytes(bytes, report, arrayRootKeys);
    case ReadFileResult::Missing:
      report.status = LoadStatus::Missing;
      return create();
    case ReadFileResult::NotAFile:
      report.damage = "not a regular file";
      break;
    case ReadFileResult::TooLarge:
      report.damage = "larger than " + std::to_string(kMaxSaveFileBytes >> 20) + " MiB";
      break;
    case ReadFileResult::Failed:
      report.damage = "could not be read";
      break;
  }
  // Reached only by the cases that break, each of which has already set its damage text.
  report.status = LoadStatus::Unreadable;
  return create();
}

DictionaryRef Dictionary::fromBytes(std::string_view bytes, LoadReport& report,
                                    const ArrayRootKeys& arrayRootKeys) {
  report = {};
  plist::Document doc = plist::read(bytes);
  // Copied before the root check so that an unreadable document still carries its reason; the Ok
  // branch clears it again.
  report.damage = doc.damage;
  if (!doc.root) {
    report.status = LoadStatus::Unreadable;
    return create();
  }
  DictionaryRef dict = fromDocument(*doc.root, arrayRootKeys);
  if (doc.whole) {
    report.status = LoadStatus::Ok;
    report.damage.clear();
  } else {
    // Damaged input that yields no root entry counts as Unreadable, so Salvaged means at least one
    // entry. An intact but empty dictionary is still Ok.
    report.status = dict->count() > 0 ? LoadStatus::Salvaged : LoadStatus::Unreadable;
    report.recovered = dict->count();
  }
  return dict;
}

DictionaryRef Dictionary::createWithContentsOfFile(const std::string& path, LoadStatus* status) {
  LoadReport report;
  DictionaryRef dict = readFile(path, report);
  if (status) *status = report.status;
  return dict;
}

DictionaryRef Dictionary::createWithXml(const std::string& xml, LoadStatus* status) {
  LoadReport report;
  DictionaryRef dict = fromBytes(xml, report);
  if (status) *status = report.status;
  return dict;
}

bool Dictionary::writeToFile(const std::string& path) const {
  return writeFileAtomically(path, toXml());
}

std::string Dictionary::toXml() const {
  plist::Writer writer;
  writeEntries(*this, writer);
  return writer.finish();
}

// True for arrays, data and dates as well, although the typed getters treat those as missing.
bool Dictionary::hasKey(const std::string& key) const {
  for (const auto& entry : entries_)
    if (entry.first == key) return true;
  return false;
}

DictionaryRef Dictionary::dictionaryForKey(const std::string& key) const {
  for (const auto& [k, value] : entries_) {
    if (k != key) continue;
    if (const auto* dict = std::get_if<DictionaryRef>(&value)) return *dict;
    // Keys are unique, so a value of another kind under this key ends the search.
    return nullptr;
  }
  return nullptr;
}

std::string Dictionary::stringForKey(const std::string& key) const {
  for (const auto& [k, value] : entries_) {
    if (k != key) continue;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return "";
  }
  return "";
}

int Dictionary::intForKey(const std::string& key) const {
  return lenientInt(stringForKey(key));
}

void Dictionary::setObject(const std::string& key, DictionaryRef value) {
  if (!value) {
    log("Dictionary: refused to store nothing under \"%s\"", key.c_str());
    return;
  }
  std::unordered_set<const Dictionary*> visited;
  // Must run before anything changes. If A already holds B, storing A in B would close a loop, on
  // which writeEntries and deepCopy would never end and whose handles would keep each other alive.
  if (reaches(*value, this, visited)) {
    log("Dictionary: refused to store a dictionary inside itself under \"%s\"", key.c_str());
    return;
  }
  for (auto& [k, v] : entries_) {
    if (k == key) {
      // The by-value parameter owns a handle, so the object stays alive even when the handle being
      // replaced was the same one.
      v = std::move(value);
      return;
    }
  }
  entries_.emplace_back(key, std::move(value));
}

void Dictionary::setString(const std::string& key, const std::string& value) {
  for (auto& [k, v] : entries_) {
    if (k == key) {
      v = value;
      return;
    }
  }
  entries_.emplace_back(key, value);
}

void Dictionary::setInt(const std::string& key, int value) {
  setString(key, std::to_string(value));
}

void Dictionary::removeObjectForKey(const std::string& key) {
  // Later entries move down one place, so positions held by callers shift. A missing key changes
  // nothing.
  std::erase_if(entries_, [&key](const auto& entry) { return entry.first == key; });
}

void Dictionary::removeAllObjects() {
  entries_.clear();
}

std::vector<std::string> Dictionary::allKeys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_)
    keys.push_back(entry.first);
  return keys;
}

DictionaryRef Dictionary::deepCopy() const {
  DictionaryRef copy = create();
  copy->entries_.reserve(entries_.size());
  for (const auto& [key, value] : entries_) {
    // Kept values are never changed in place, so sharing them is a copy.
    if (const auto* child = std::get_if<DictionaryRef>(&value)) {
      // Each occurrence is copied separately: a child shared under two keys becomes two
      // independent dictionaries in the copy.
      copy->entries_.emplace_back(key, (*child)->deepCopy());
    } else {
      copy->entries_.emplace_back(key, value);
    }
  }
  return copy;
}

}  // namespace engine
