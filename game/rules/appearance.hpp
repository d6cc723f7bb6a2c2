// appearance.hpp: a pet's look as one value, read from and written to its pet record.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/dictionary.hpp"
#include "game/rules/look_attributes.hpp"
#include "game/rules/record_keys.hpp"

namespace game {

// The attributes as values, in record order.
enum class Attribute {
#define VOBI_LOOK_ENUM(attribute, key, initial) attribute,
  VOBI_LOOK_ATTRIBUTES(VOBI_LOOK_ENUM)
#undef VOBI_LOOK_ENUM
};
#define VOBI_LOOK_COUNT(attribute, key, initial) +1
inline constexpr int kAttributeCount = 0 VOBI_LOOK_ATTRIBUTES(VOBI_LOOK_COUNT);
#undef VOBI_LOOK_COUNT

// The record key of an attribute ("body", "CuelloAccesorio", ...).
std::string_view recordKey(Attribute attribute);
// Every attribute, in record order.
const std::array<Attribute, kAttributeCount>& allAttributes();

// Class representing the look of one pet: one int per attribute plus the name, each starting at
// its value before any pet is loaded. The game core holds the one shared look and its globals;
// the avatar and catalogue rules take a look as input.
struct Appearance {
#define VOBI_LOOK_FIELD(attribute, key, initial) int attribute = initial;
  VOBI_LOOK_ATTRIBUTES(VOBI_LOOK_FIELD)
#undef VOBI_LOOK_FIELD
  std::string name;

  // Reads every attribute and the name from a pet record. A missing key reads as 0 (the name as
  // empty), so an old record draws as attribute 0 of each missing piece.
  static Appearance fromRecord(const engine::Dictionary& record);
  // Stores every attribute (as "%d" text) and the name under their record keys.
  void writeTo(engine::Dictionary& record) const;
  // Stores only the given attributes; the handlers of the dressing scene store just the keys
  // they changed, so untouched keys keep their text.
  void writeTo(engine::Dictionary& record, std::initializer_list<Attribute> attributes) const;

  int get(Attribute attribute) const;
  void set(Attribute attribute, int value);

  bool operator==(const Appearance&) const = default;
};

}  // namespace game
