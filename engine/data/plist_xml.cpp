// plist_xml.cpp: property-list reading with pugixml, recovery from damaged files, and writing by
// hand.
#include "engine/data/plist_xml.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/utf8.hpp"

namespace engine::plist {
namespace {

// Character references are decoded here rather than by the parser, which would cut a text
// short at a reference to U+0000.
constexpr unsigned kParseOptions =
    (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_ws_pcdata;
// Put where a damaged text stops, to find which elements it left open.
constexpr char kEndMark[] = "vobi-end-of-readable-text";

bool isXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBlank(const char* text) {
  for (; *text; ++text)
    if (!isXmlSpace(*text)) return false;
  return true;
}

std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isXmlSpace(text[begin]))
    ++begin;
  while (end > begin && isXmlSpace(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

bool allowedInXml(char32_t cp) {
  if (cp < 0x20) return cp == '\t' || cp == '\n' || cp == '\r';
  if (cp >= 0xD800 && cp <= 0xDFFF) return false;
  return cp != 0xFFFE && cp != 0xFFFF && cp <= 0x10FFFF;
}

// Appends `text` to `out` without invalid UTF-8 and characters XML 1.0 forbids, escaping the
// markup characters (and a carriage return, which parsers would turn into a line feed) when
// `escape` is set.
void appendClean(std::string_view text, std::string& out, bool escape) {
  out.reserve(out.size() + text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    std::size_t length = utf8Sequence(text, i, cp);
    if (length == 0) {
      ++i;  // an invalid byte is dropped; decoding resumes at the next one
      continue;
    }
    if (length == 1) {
      char c = text[i];
      if (!allowedInXml(cp)) {
        // dropped
      } else if (!escape) {
        out += c;
      } else {
        switch (c) {
          case '&':
            out += "&amp;";
            break;
          case '<':
            out += "&lt;";
            break;
          case '>':
            out += "&gt;";
            break;
          case '"':
            out += "&quot;";
            break;
          case '\'':
            out += "&apos;";
            break;
          case '\r':
            out += "&#13;";
            break;
          default:
            out += c;
            break;
        }
      }
    } else if (allowedInXml(cp)) {
      out.append(text.substr(i, length));
    }
    i += length;
  }
}

// The character a reference "&...;" at the start of `text` stands for, and its length. A
// reference to a character XML forbids (U+0000 among them) stands for nothing. Returns false
// for anything that is not a reference, which then stays as written (a careless writer's "&").
bool decodeReference(std::string_view text, std::string& out, std::size_t& length) {
  std::size_t semicolon = text.find(';');
  if (semicolon == std::string_view::npos || semicolon < 2 || semicolon > 12) return false;
  std::string_view name = text.substr(1, semicolon - 1);
  length = semicolon + 1;
  static const std::pair<std::string_view, char> kNamed[] = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
  for (const auto& [entity, c] : kNamed) {
    if (name == entity) {
      out += c;
      return true;
    }
  }
  if (name.front() != '#') return false;
  std::string_view digits = name.substr(1);
  int base = 10;
  if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  if (digits.empty()) return false;
  unsigned long cp = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, base);
  if (end != digits.data() + digits.size()) return false;
  if (ec == std::errc() && cp <= 0x10FFFF && allowedInXml(static_cast<char32_t>(cp)))
    appendUtf8(static_cast<char32_t>(cp), out);
  return true;
}

// Character data with its references decoded, then cleaned.
void appendDecoded(const char* text, std::string& out) {
  std::string_view rest(text);
  std::string decoded;
  while (!rest.empty()) {
    std::size_t amp = rest.find('&');
    decoded.append(rest.substr(0, amp));
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp);
    std::size_t length = 0;
    if (decodeReference(rest, decoded, length)) {
      rest.remove_prefix(length);
    } else {
      decoded += '&';
      rest.remove_prefix(1);
    }
  }
  appendClean(decoded, out, false);
}

// The character data of a <key> or leaf element. Any child element makes the leaf malformed;
// comments are not kept by the parser, so text around them joins up.
std::optional<std::string> leafText(const pugi::xml_node& element) {
  std::string text;
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() == pugi::node_pcdata) {
      appendDecoded(child.value(), text);
    } else if (child.type() == pugi::node_cdata) {
      appendClean(child.value(), text, false);
    } else if (child.type() == pugi::node_element) {
      return std::nullopt;
    }
  }
  return text;
}

// Elements a damaged text left open: the damage lies inside them.
using OpenElements = std::unordered_set<pugi::xml_node_struct*>;

// The elements of the leaves with text, by kind.
constexpr std::pair<const char*, Value::Kind> kLeaves[] = {{"string", Value::Kind::String},
                                                           {"integer", Value::Kind::Integer},
                                                           {"real", Value::Kind::Real},
                                                           {"data", Value::Kind::Data},
                                                           {"date", Value::Kind::Date}};

enum class Read { Value, Malformed };

// How containers are read: whole, or (for the root of a damaged file) as far as they are sound.
enum class Mode { Strict, Salvage };

Read readValue(const pugi::xml_node& element, int depth, Value& out);

bool isText(const pugi::xml_node& node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// In salvage mode a container keeps the entries read before the first one that is open or
// malformed, and loose text is skipped.
Read readDict(const pugi::xml_node& element, int depth, Value& out, Mode mode = Mode::Strict,
              const OpenElements* open = nullptr) {
  if (depth > kMaxDepth) return Read::Malformed;
  out.kind = Value::Kind::Dict;
  const bool salvage = mode == Mode::Salvage;
  std::optional<std::string> pendingKey;
  std::unordered_map<std::string, std::size_t> positions;  // key -> index in out.entries
  for (const pugi::xml_node& child : element.children()) {
    if (isText(child)) {
      if (!salvage && !isBlank(child.value())) return Read::Malformed;
      continue;
    }
    if (child.type() != pugi::node_element) continue;
    if (salvage && open && open->count(child.internal_object())) break;
    if (!pendingKey) {
      if (std::strcmp(child.name(), "key") != 0) {
        if (salvage) break;
        return Read::Malformed;
      }
      pendingKey = leafText(child);
      if (!pendingKey) {
        if (salvage) break;
        return Read::Malformed;
      }
      continue;
    }
    Value value;
    if (readValue(child, depth, value) == Read::Malformed) {
      if (salvage) {
        pendingKey.reset();
        break;
      }
      return Read::Malformed;
    }
    auto [slot, isNew] = positions.try_emplace(*pendingKey, out.entries.size());
    if (isNew) {
      out.entries.push_back(Entry{std::move(*pendingKey), std::move(value)});
    } else {
      out.entries[slot->second].value = std::move(value);
    }
    pendingKey.reset();
  }
  return pendingKey && !salvage ? Read::Malformed : Read::Value;
}

Read readArray(const pugi::xml_node& element, int depth, Value& out, Mode mode = Mode::Strict,
               const OpenElements* open = nullptr) {
  if (depth > kMaxDepth) return Read::Malformed;
  out.kind = Value::Kind::Array;
  const bool salvage = mode == Mode::Salvage;
  for (const pugi::xml_node& child : element.children()) {
    if (isText(child)) {
      if (!salvage && !isBlank(child.value())) return Read::Malformed;
      continue;
    }
    if (child.type() != pugi::node_element) continue;
    if (salvage && open && open->count(child.internal_object())) break;
    Value item;
    if (readValue(child, depth, item) == Read::Malformed) {
      if (salvage) break;
      return Read::Malformed;
    }
    out.items.push_back(std::move(item));
  }
  return Read::Value;
}

// Reads one value element. `depth` is the nesting level of the container holding it.
Read readValue(const pugi::xml_node& element, int depth, Value& out) {
  const char* name = element.name();
  if (std::strcmp(name, "dict") == 0) return readDict(element, depth + 1, out);
  if (std::strcmp(name, "array") == 0) return readArray(element, depth + 1, out);
  if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
    bool isTrue = name[0] == 't';
    out.kind = isTrue ? Value::Kind::True : Value::Kind::False;
    out.text = isTrue ? "true" : "false";
    return Read::Value;
  }
  for (const auto& [leafName, kind] : kLeaves) {
    if (std::strcmp(name, leafName) != 0) continue;
    std::optional<std::string> text = leafText(element);
    if (!text) return Read::Malformed;
    out.kind = kind;
    // Numbers lose the spaces around them; every other text is kept as written.
    const bool number = kind == Value::Kind::Integer || kind == Value::Kind::Real;
    out.text = number ? trimmed(*text) : std::move(*text);
    return Read::Value;
  }
  return Read::Malformed;
}

// The only element child of `parent`, or an empty node when there is none or more than one, or
// non-blank text beside it.
pugi::xml_node onlyElement(const pugi::xml_node& parent) {
  pugi::xml_node found;
  for (const pugi::xml_node& child : parent.children()) {
    if (child.type() == pugi::node_element) {
      if (found) return {};
      found = child;
    } else if (isText(child) && !isBlank(child.value())) {
      return {};
    }
  }
  return found;
}

pugi::xml_node firstElement(const pugi::xml_node& parent) {
  for (const pugi::xml_node& child : parent.children())
    if (child.type() == pugi::node_element) return child;
  return {};
}

std::optional<Value> parseStrict(std::string_view xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size(), kParseOptions)) return std::nullopt;
  pugi::xml_node plistElement = onlyElement(doc);
  if (!plistElement || std::strcmp(plistElement.name(), "plist") != 0) return std::nullopt;
  pugi::xml_node rootElement = onlyElement(plistElement);
  if (!rootElement || std::strcmp(rootElement.name(), "dict") != 0) return std::nullopt;
  Value root;
  if (readDict(rootElement, 1, root) != Read::Value) return std::nullopt;
  return root;
}

// The elements from the document down to `node`.
void markOpen(pugi::xml_node node, OpenElements& open) {
  for (; node; node = node.parent())
    if (node.type() == pugi::node_element) open.insert(node.internal_object());
}

pugi::xml_node findMark(const pugi::xml_node& node) {
  for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (std::strcmp(child.name(), kEndMark) == 0) return child;
    return findMark(child);  // only the last element can hold the end of the text
  }
  return {};
}

// The root container of a document that is not a whole property list: the first dictionary or
// array under <plist>, or a dictionary or array at the top.
pugi::xml_node rootContainer(const pugi::xml_node& doc) {
  pugi::xml_node top = firstElement(doc);
  if (top && std::strcmp(top.name(), "plist") == 0) {
    for (const pugi::xml_node& child : top.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::strcmp(child.name(), "dict") == 0 || std::strcmp(child.name(), "array") == 0)
        return child;
    }
    return {};
  }
  if (top && (std::strcmp(top.name(), "dict") == 0 || std::strcmp(top.name(), "array") == 0))
    return top;
  return {};
}

std::optional<Value> salvageXml(const std::string& xml, std::string& damage) {
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), kParseOptions);
  OpenElements open;
  pugi::xml_document marked;
  const pugi::xml_document* tree = &doc;
  if (result) {
    damage = "not laid out as a property list of the game";
  } else {
    const std::size_t at = std::min(static_cast<std::size_t>(result.offset), xml.size());
    damage = "cut short or malformed near byte " + std::to_string(at);
    // Parsed again up to the damage with a mark put there: the mark lands inside the elements
    // the damage left open, and everything else was complete. When the damage cut a tag the
    // mark cannot be read after it; the text is then taken up to the tags before. A text that
    // is only cut short takes the mark at its very end (the parser reports such a cut a little
    // before the end).
    pugi::xml_node mark;
    std::size_t end = xml.size();
    for (int attempt = 0; attempt < 10 && !mark; ++attempt) {
      const std::string upTo = xml.substr(0, end) + "<" + kEndMark + "/>";
      marked.reset();
      marked.load_buffer(upTo.data(), upTo.size(), kParseOptions);
      mark = findMark(marked);
      if (attempt == 0) {
        end = at;
        continue;
      }
      if (end == 0) break;
      std::size_t tag = xml.rfind('<', end - 1);
      if (tag == std::string::npos) break;
      end = tag;
    }
    if (mark) {
      tree = &marked;
      markOpen(mark, open);
    } else {
      // No sound place found: the last element at every level may be unfinished.
      for (pugi::xml_node n = doc; n;) {
        pugi::xml_node last;
        for (pugi::xml_node child = n.last_child(); child; child = child.previous_sibling()) {
          if (child.type() == pugi::node_element) {
            last = child;
            break;
          }
        }
        if (last) open.insert(last.internal_object());
        n = last;
      }
    }
  }
  pugi::xml_node root = rootContainer(*tree);
  if (!root) return std::nullopt;
  Value value;
  if (std::strcmp(root.name(), "dict") == 0) {
    readDict(root, 1, value, Mode::Salvage, &open);
  } else {
    damage += ", an array at the root";
    readArray(root, 1, value, Mode::Salvage, &open);
  }
  if (value.entries.empty() && value.items.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Value> parse(std::string_view xml) {
  return parseStrict(xml);
}

Document read(std::string_view bytes) {
  Document doc;
  if (bytes.substr(0, 8) == "bplist00") {
    doc.root = parseBinary(bytes);
    doc.damage = "a binary property list";
    return doc;
  }
  if (auto root = parseStrict(bytes)) {
    doc.root = std::move(root);
    doc.whole = true;
    return doc;
  }
  std::string text(bytes);
  if (text.find('\0') != std::string::npos) {
    std::erase(text, '\0');
    if (auto root = parseStrict(text)) {
      doc.root = std::move(root);
      doc.damage = "NUL bytes in the text";
      return doc;
    }
  }
  doc.root = salvageXml(text, doc.damage);
  return doc;
}

std::string escapeText(std::string_view text) {
  std::string out;
  appendClean(text, out, true);
  return out;
}

std::string cleanText(std::string_view text) {
  std::string out;
  appendClean(text, out, false);
  return out;
}

void Writer::line(std::string_view content) {
  body_.append(open_.size(), '\t');
  body_.append(content);
  body_ += '\n';
}

void Writer::openPending() {
  if (!pendingOpen_) return;
  pendingOpen_ = false;
  const char* tag = open_.back();
  open_.pop_back();
  line(std::string("<") + tag + ">");
  open_.push_back(tag);
}

void Writer::leaf(std::string_view tag, std::string_view text) {
  openPending();
  std::string content;
  content.append("<").append(tag).append(">");
  content += escapeText(text);
  content.append("</").append(tag).append(">");
  line(content);
}

void Writer::key(std::string_view name) {
  leaf("key", name);
}

void Writer::string(std::string_view text) {
  leaf("string", text);
}

void Writer::integer(long long value) {
  leaf("integer", std::to_string(value));
}

void Writer::real(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  leaf("real", ec == std::errc() ? std::string_view(buffer, end - buffer) : "0");
}

void Writer::boolean(bool value) {
  openPending();
  line(value ? "<true/>" : "<false/>");
}

void Writer::begin(const char* tag) {
  openPending();
  open_.push_back(tag);
  pendingOpen_ = true;
}

void Writer::end() {
  if (open_.empty()) return;
  const char* tag = open_.back();
  if (pendingOpen_) {
    pendingOpen_ = false;
    open_.pop_back();
    line(std::string("<") + tag + "/>");
    return;
  }
  open_.pop_back();
  line(std::string("</") + tag + ">");
}

void Writer::beginDict() {
  begin("dict");
}

void Writer::endDict() {
  end();
}

void Writer::beginArray() {
  begin("array");
}

void Writer::endArray() {
  end();
}

void Writer::value(const Value& v) {
  for (const auto& [tag, kind] : kLeaves) {
    if (v.kind == kind) {
      leaf(tag, v.text);
      return;
    }
  }
  if (v.kind == Value::Kind::True || v.kind == Value::Kind::False) {
    boolean(v.kind == Value::Kind::True);
  } else if (v.kind == Value::Kind::Dict) {
    beginDict();
    for (const Entry& entry : v.entries) {
      key(entry.key);
      value(entry.value);
    }
    endDict();
  } else {
    beginArray();
    for (const Value& item : v.items)
      value(item);
    endArray();
  }
}

std::string Writer::finish() {
  while (!open_.empty())
    end();
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n";
  out += body_;
  out += "</plist>\n";
  body_.clear();
  return out;
}

}  // namespace engine::plist
