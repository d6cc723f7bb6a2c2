// plist_binary.cpp: reading binary property lists ("bplist00"), so that a save file some other
// tool wrote in that form is not lost. Every offset, size and reference is checked.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <unordered_map>

#include "engine/base/utf8.hpp"
#include "engine/data/plist_xml.hpp"

namespace engine::plist {
namespace {

constexpr std::size_t kHeader = 8;
constexpr std::size_t kTrailer = 32;
// Objects may be shared; this bounds the work a file whose references fan out can cause.
constexpr std::size_t kMaxValues = 1000000;
// Seconds from 1970-01-01 to 2001-01-01, where binary dates count from.
constexpr double kDateEpoch = 978307200.0;

// Works backwards from the trailer, which gives the field widths, the object count, the top object
// and the offset table. object() then resolves references through that table and builds the value
// tree recursively. One failed check anywhere fails the whole read, so no partial tree is
// returned. The value counter is not reset, so an instance serves one read.
class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<Value> read() {
    if (bytes_.size() < kHeader + kTrailer) return std::nullopt;
    const std::size_t t = bytes_.size() - kTrailer;
    offsetSize_ = byte(t + 6);
    refSize_ = byte(t + 7);
    std::uint64_t count = 0, top = 0, table = 0;
    if (!number(t + 8, 8, count) || !number(t + 16, 8, top) || !number(t + 24, 8, table))
      return std::nullopt;
    // Must precede the next check, which divides by the offset width. Widths above 8 would not fit
    // the 64-bit result of number().
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return std::nullopt;
    // The table has to lie between header and trailer with room for every entry. Dividing avoids
    // an overflowing product: a table at 100 with the trailer at 120 and 2-byte offsets holds at
    // most 10 entries.
    if (count == 0 || top >= count || table < kHeader || table > t ||
        count > (t - table) / offsetSize_)
      return std::nullopt;
    count_ = count;
    table_ = static_cast<std::size_t>(table);
    Value root;
    if (!object(top, 0, root) || !root.isContainer()) return std::nullopt;
    return root;
  }

 private:
  // Goes through unsigned char so that bytes above 0x7F do not turn negative. It checks no bounds;
  // callers must have done so.
  unsigned byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  // A big-endian unsigned number of `size` bytes at `at`.
  bool number(std::size_t at, std::size_t size, std::uint64_t& out) const {
    // Subtracts only after `at` is known to be within the data, so neither side can wrap. The
    // bytes 01 02 read as 258.
    if (size > 8 || at > bytes_.size() || size > bytes_.size() - at) return false;
    out = 0;
    for (std::size_t i = 0; i < size; ++i)
      out = (out << 8) | byte(at + i);
    return true;
  }

  // Turns an object number into its place in the file: with 2-byte offsets, reference 3 is looked
  // up at table_ + 6.
  bool objectOffset(std::uint64_t ref, std::size_t& at) const {
    std::uint64_t offset = 0;
    if (ref >= count_ ||
        !number(table_ + static_cast<std::size_t>(ref) * offsetSize_, offsetSize_, offset))
      return false;
    // Objects lie between the header and the table, which is what lets object() read the marker
    // byte without a check of its own.
    if (offset < kHeader || offset >= table_) return false;
    at = static_cast<std::size_t>(offset);
    return true;
  }

  // The length in the marker's low nibble, or the integer object after it when that is 0xF.
  bool length(std::size_t& at, unsigned nibble, std::uint64_t& out) const {
    // `at` arrives on the marker and leaves on the first byte of the contents.
    ++at;
    if (nibble != 0xF) {
      out = nibble;
      return true;
    }
    if (at >= bytes_.size() || (byte(at) >> 4) != 0x1) return false;
    // The low two bits choose 1, 2, 4 or 8 bytes. For 5F 10 14 the nibble is 0xF, 0x10 announces
    // one byte and 0x14 gives length 20, leaving `at` three bytes past the marker.
    std::size_t size = std::size_t{1} << (byte(at) & 0x3);
    if (!number(at + 1, size, out)) return false;
    at += 1 + size;
    return true;
  }

  bool object(std::uint64_t ref, int depth, Value& out) {
    // A shared object is decoded again for each reference and counted each time. The depth limit
    // also ends references that lead back to an enclosing object.
    if (depth > kMaxDepth || ++values_ > kMaxValues) return false;
    std::size_t at = 0;
    if (!objectOffset(ref, at)) return false;
    const unsigned marker = byte(at);
    const unsigned type = marker >> 4;
    const unsigned nibble = marker & 0xF;
    switch (type) {
      case 0x0:
        if (nibble != 0x8 && nibble != 0x9) return false;  // null and fill are not values
        out.kind = nibble == 0x9 ? Value::Kind::True : Value::Kind::False;
        out.text = nibble == 0x9 ? "true" : "false";
        return true;
      case 0x1:
        // The nibble is a power of two: 0 gives 1 byte, 3 gives 8 and 4 gives 16. Larger sizes are
        // refused by number().
        return integer(at + 1, std::size_t{1} << (nibble & 0x7), out);
      case 0x2:
        return real(at + 1, std::size_t{1} << (nibble & 0x7), out);
      case 0x3:
        return date(at + 1, out);
      case 0x4:
      case 0x5:
      case 0x6: {
        std::uint64_t n = 0;
        if (!length(at, nibble, n)) return false;
        // UTF-16 lengths count two-byte units, not bytes.
        const std::uint64_t unit = type == 0x6 ? 2 : 1;
        if (n > (bytes_.size() - at) / unit) return false;
        std::string_view raw = bytes_.substr(at, static_cast<std::size_t>(n * unit));
        if (type == 0x4) {
          out.kind = Value::Kind::Data;
          out.text = base64(raw);
        } else {
          out.kind = Value::Kind::String;
          out.text = type == 0x5 ? cleanText(raw) : fromUtf16(raw);
        }
        return true;
      }
      case 0x8:  // a reference to an archived object: kept as its number
        return integer(at + 1, nibble + 1u, out);
      case 0xA:
      case 0xC:
      case 0xD: {
        std::uint64_t n = 0;
        if (!length(at, nibble, n)) return false;
        const std::uint64_t refs = type == 0xD ? 2 * n : n;
        // The first test also protects the doubling: an n of 2^63 would wrap 2 * n to 0 and pass
        // the second test alone.
        if (n > bytes_.size() || refs > (bytes_.size() - at) / refSize_) return false;
        if (type == 0xD) return dictionary(at, static_cast<std::size_t>(n), depth, out);
        out.kind = Value::Kind::Array;
        for (std::size_t i = 0; i < n; ++i) {
          std::uint64_t item = 0;
          Value v;
          if (!number(at + i * refSize_, refSize_, item) || !object(item, depth + 1, v))
            return false;
          out.items.push_back(std::move(v));
        }
        return true;
      }
      default:
        return false;
    }
  }

  // All n key references come first, then the n value references. With n = 3 and 1-byte
  // references, entry 0 takes its key from `at` and its value from at + 3. The caller has checked
  // that both runs fit.
  bool dictionary(std::size_t at, std::size_t n, int depth, Value& out) {
    out.kind = Value::Kind::Dict;
    std::unordered_map<std::string, std::size_t> positions;
    for (std::size_t i = 0; i < n; ++i) {
      std::uint64_t keyRef = 0, valueRef = 0;
      Value key, value;
      if (!number(at + i * refSize_, refSize_, keyRef) ||
          !number(at + (n + i) * refSize_, refSize_, valueRef) || !object(keyRef, depth + 1, key) ||
          !object(valueRef, depth + 1, value))
        return false;
      // Drops the entry only after both objects were decoded, so a malformed value under such a
      // key still fails the read.
      if (key.kind != Value::Kind::String) continue;
      // The map keeps its own copy of the key, which is why the text can be moved into the entry
      // afterwards.
      auto [slot, isNew] = positions.try_emplace(key.text, out.entries.size());
      if (isNew) {
        out.entries.push_back({std::move(key.text), std::move(value)});
      } else {
        out.entries[slot->second].value = std::move(value);  // a repeated key: the last wins
      }
    }
    return true;
  }

  bool integer(std::size_t at, std::size_t size, Value& out) const {
    std::uint64_t raw = 0;
    // 16-byte integers keep their low 8 bytes, the ones the number fits in.
    if (size == 16) {
      // The number is big-endian, so its low half is the last 8 bytes.
      at += 8;
      size = 8;
    }
    if (!number(at, size, raw)) return false;
    out.kind = Value::Kind::Integer;
    // Only the 8-byte form is signed: a single FF reads as 255, eight of them as -1.
    out.text = size == 8 ? std::to_string(static_cast<std::int64_t>(raw)) : std::to_string(raw);
    return true;
  }

  bool real(std::size_t at, std::size_t size, Value& out) const {
    std::uint64_t raw = 0;
    if ((size != 4 && size != 8) || !number(at, size, raw)) return false;
    double value = 0;
    if (size == 4) {
      std::uint32_t bits = static_cast<std::uint32_t>(raw);
      float f = 0;
      static_assert(sizeof f == sizeof bits);
      // number() has already put the bytes in host order; copying the bits reinterprets them
      // without breaking aliasing rules.
      std::memcpy(&f, &bits, sizeof f);
      value = f;
    } else {
      std::memcpy(&value, &raw, sizeof value);
    }
    out.kind = Value::Kind::Real;
    out.text = realText(value);
    return true;
  }

  bool date(std::size_t at, Value& out) const {
    Value seconds;
    if (!real(at, 8, seconds)) return false;
    double value = 0;
    // The shortest text from realText reads back as the same double, so the detour through text
    // loses no precision for finite values.
    std::from_chars(seconds.text.data(), seconds.text.data() + seconds.text.size(), value);
    // Rounds down rather than towards zero, so half a second before 1970 gives -1, not 0. A stored
    // 0 becomes 2001-01-01T00:00:00Z.
    const double since1970 = std::floor(value + kDateEpoch);
    std::tm t{};
    // Has to come before the cast, since converting a double outside the range of time_t is
    // undefined.
    if (!std::isfinite(since1970) || std::fabs(since1970) > 1e13) return false;
    const std::time_t when = static_cast<std::time_t>(since1970);
    if (!gmtime_r(&when, &t)) return false;
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &t);
    out.kind = Value::Kind::Date;
    out.text = text;
    return true;
  }

  static std::string realText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "+infinity" : "-infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
  }

  // Three bytes become four characters, and a short last group is padded with '='. The two bytes
  // 4D 61 form the chunk 0x4D6100 and give "TWE=".
  static std::string base64(std::string_view raw) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < raw.size(); i += 3) {
      std::uint32_t chunk = static_cast<unsigned char>(raw[i]) << 16;
      if (i + 1 < raw.size()) chunk |= static_cast<unsigned char>(raw[i + 1]) << 8;
      if (i + 2 < raw.size()) chunk |= static_cast<unsigned char>(raw[i + 2]);
      out += kAlphabet[(chunk >> 18) & 0x3F];
      out += kAlphabet[(chunk >> 12) & 0x3F];
      out += i + 1 < raw.size() ? kAlphabet[(chunk >> 6) & 0x3F] : '=';
      out += i + 2 < raw.size() ? kAlphabet[chunk & 0x3F] : '=';
    }
    return out;
  }

  // UTF-16 (big-endian) as UTF-8; unpaired surrogates are dropped.
  static std::string fromUtf16(std::string_view raw) {
    std::string utf8;
    auto unit = [&](std::size_t i) {
      return static_cast<char32_t>((static_cast<unsigned char>(raw[2 * i]) << 8) |
                                   static_cast<unsigned char>(raw[2 * i + 1]));
    };
    const std::size_t n = raw.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
      char32_t cp = unit(i);
      if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && unit(i + 1) >= 0xDC00 &&
          unit(i + 1) <= 0xDFFF) {
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
        // increment skips the low half just used.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
        ++i;
      } else if (cp >= 0xD800 && cp <= 0xDFFF) {
        // Skips this unit alone; the next one is still examined by itself.
        continue;
      }
      appendUtf8(cp, utf8);
    }
    return cleanText(utf8);
  }

  std::string_view bytes_;
  std::size_t offsetSize_ = 0;
  std::size_t refSize_ = 0;
  std::uint64_t count_ = 0;
  std::size_t table_ = 0;
  std::size_t values_ = 0;
};

}  // namespace

std::optional<Value> parseBinary(std::string_view bytes) {
  // substr shortens itself to the data available, so input under 8 bytes simply fails to match.
  if (bytes.substr(0, kHeader) != "bplist00") return std::nullopt;
  return BinaryReader(bytes).read();
}

}  // namespace engine::plist
