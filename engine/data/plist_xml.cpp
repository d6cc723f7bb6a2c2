// plist_xml.cpp: property-list reading with pugixml and writing by hand.
#include "engine/data/plist_xml.hpp"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <unordered_map>

namespace engine::plist {
namespace {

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

// Length of the valid UTF-8 sequence starting at `s[i]` and its code point, or 0 when the bytes
// there do not form one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t utf8Sequence(std::string_view s, std::size_t i, char32_t& cp) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  std::size_t length;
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
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    unsigned char c = byte(i + k);
    unsigned char lo = k == 1 ? low : 0x80;
    unsigned char hi = k == 1 ? high : 0xBF;
    if (c < lo || c > hi) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  return length;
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
      bool allowed = cp >= 0x20 || c == '\t' || c == '\n' || c == '\r';
      if (!allowed) {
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
    } else if (cp != 0xFFFE && cp != 0xFFFF) {
      out.append(text.substr(i, length));
    }
    i += length;
  }
}

// The character data of a <key>, <string>, <integer> or <real> element. Any child element makes
// the leaf malformed; comments are not kept by the parser, so text around them joins up.
std::optional<std::string> leafText(const pugi::xml_node& element) {
  std::string text;
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      appendClean(child.value(), text, false);
    } else if (child.type() == pugi::node_element) {
      return std::nullopt;
    }
  }
  return text;
}

enum class Read { Value, Skipped, Malformed };

Read readValue(const pugi::xml_node& element, int depth, Value& out);

Read readDict(const pugi::xml_node& element, int depth, Value& out) {
  if (depth > kMaxDepth) return Read::Malformed;
  out.kind = Value::Kind::Dict;
  std::optional<std::string> pendingKey;
  std::unordered_map<std::string, std::size_t> positions;  // key -> index in out.entries
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      if (!isBlank(child.value())) return Read::Malformed;
      continue;
    }
    if (child.type() != pugi::node_element) continue;
    if (!pendingKey) {
      if (std::strcmp(child.name(), "key") != 0) return Read::Malformed;
      pendingKey = leafText(child);
      if (!pendingKey) return Read::Malformed;
      continue;
    }
    Value value;
    Read result = readValue(child, depth, value);
    if (result == Read::Malformed) return Read::Malformed;
    if (result == Read::Value) {
      auto [slot, isNew] = positions.try_emplace(*pendingKey, out.entries.size());
      if (isNew) {
        out.entries.push_back(Entry{std::move(*pendingKey), std::move(value)});
      } else {
        out.entries[slot->second].value = std::move(value);
      }
    }
    pendingKey.reset();
  }
  return pendingKey ? Read::Malformed : Read::Value;
}

// Reads one value element. `depth` is the nesting level of the dictionary holding it.
Read readValue(const pugi::xml_node& element, int depth, Value& out) {
  const char* name = element.name();
  if (std::strcmp(name, "dict") == 0) return readDict(element, depth + 1, out);
  if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
    bool isTrue = name[0] == 't';
    out.kind = isTrue ? Value::Kind::True : Value::Kind::False;
    out.text = isTrue ? "true" : "false";
    return Read::Value;
  }
  bool isString = std::strcmp(name, "string") == 0;
  bool isInteger = std::strcmp(name, "integer") == 0;
  bool isReal = std::strcmp(name, "real") == 0;
  if (isString || isInteger || isReal) {
    std::optional<std::string> text = leafText(element);
    if (!text) return Read::Malformed;
    out.kind =
        isString ? Value::Kind::String : (isInteger ? Value::Kind::Integer : Value::Kind::Real);
    out.text = isString ? std::move(*text) : trimmed(*text);
    return Read::Value;
  }
  // Kinds the game never stores: accepted so that a file from another writer still loads.
  if (std::strcmp(name, "array") == 0 || std::strcmp(name, "data") == 0 ||
      std::strcmp(name, "date") == 0)
    return Read::Skipped;
  return Read::Malformed;
}

}  // namespace

std::optional<Value> parse(std::string_view xml) {
  pugi::xml_document doc;
  // Whitespace-only character data must survive: a name may be a single space.
  pugi::xml_parse_result result =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) return std::nullopt;

  pugi::xml_node plistElement;
  for (const pugi::xml_node& child : doc.children()) {
    if (child.type() == pugi::node_element) {
      if (plistElement) return std::nullopt;
      plistElement = child;
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      if (!isBlank(child.value())) return std::nullopt;
    }
  }
  if (!plistElement || std::strcmp(plistElement.name(), "plist") != 0) return std::nullopt;

  pugi::xml_node rootElement;
  for (const pugi::xml_node& child : plistElement.children()) {
    if (child.type() == pugi::node_element) {
      if (rootElement) return std::nullopt;
      rootElement = child;
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      if (!isBlank(child.value())) return std::nullopt;
    }
  }
  if (!rootElement || std::strcmp(rootElement.name(), "dict") != 0) return std::nullopt;

  Value root;
  if (readDict(rootElement, 1, root) != Read::Value) return std::nullopt;
  return root;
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
  body_.append(static_cast<std::size_t>(depth_), '\t');
  body_.append(content);
  body_ += '\n';
}

void Writer::openPending() {
  if (!pendingOpen_) return;
  pendingOpen_ = false;
  --depth_;
  line("<dict>");
  ++depth_;
}

void Writer::key(std::string_view name) {
  openPending();
  line("<key>" + escapeText(name) + "</key>");
}

void Writer::string(std::string_view text) {
  openPending();
  line("<string>" + escapeText(text) + "</string>");
}

void Writer::integer(long long value) {
  openPending();
  line("<integer>" + std::to_string(value) + "</integer>");
}

void Writer::real(double value) {
  openPending();
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
  line("<real>" + text + "</real>");
}

void Writer::boolean(bool value) {
  openPending();
  line(value ? "<true/>" : "<false/>");
}

void Writer::beginDict() {
  openPending();
  pendingOpen_ = true;
  ++depth_;
}

void Writer::endDict() {
  if (depth_ == 0) return;
  if (pendingOpen_) {
    pendingOpen_ = false;
    --depth_;
    line("<dict/>");
    return;
  }
  --depth_;
  line("</dict>");
}

std::string Writer::finish() {
  while (depth_ > 0)
    endDict();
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
