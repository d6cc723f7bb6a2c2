// appearance.cpp: record keys of the appearance attributes and their copying.
#include "game/rules/appearance.hpp"

#include "game/rules/record_keys.hpp"

namespace game {
namespace {

// Moves a pet's look between the Appearance struct and its pet record, using one table that pairs
// each attribute with its record key and its struct member. VOBI_LOOK_ATTRIBUTES generates the
// rows, so an attribute added to that list is read, written and reachable through get and set with
// no further code here. The name is not an attribute, so it is handled beside the loops.
struct AttributeField {
  Attribute attribute;
  std::string_view key;
  int Appearance::*member;
};

// One row per attribute, in enum order, so the enum value indexes the table.
constexpr std::array<AttributeField, kAttributeCount> kFields{{
#define VOBI_LOOK_ROW(attribute, key, initial) \
  {Attribute::attribute, keys::key, &Appearance::attribute},
    VOBI_LOOK_ATTRIBUTES(VOBI_LOOK_ROW)
#undef VOBI_LOOK_ROW
}};

// field() indexes kFields by the enum value without searching, so a row out of place would read
// and write another attribute's member.
constexpr bool tableFollowsEnum() {
  for (int i = 0; i < kAttributeCount; ++i) {
    if (static_cast<int>(kFields[i].attribute) != i) return false;
  }
  return true;
}
static_assert(tableFollowsEnum(), "attribute table must follow the enum order");

constexpr std::array<Attribute, kAttributeCount> makeAllAttributes() {
  std::array<Attribute, kAttributeCount> all{};
  for (int i = 0; i < kAttributeCount; ++i)
    all[i] = kFields[i].attribute;
  return all;
}
constexpr std::array<Attribute, kAttributeCount> kAllAttributes = makeAllAttributes();

const AttributeField& field(Attribute attribute) {
  return kFields[static_cast<std::size_t>(attribute)];
}

}  // namespace

std::string_view recordKey(Attribute attribute) {
  return field(attribute).key;
}

const std::array<Attribute, kAttributeCount>& allAttributes() {
  return kAllAttributes;
}

Appearance Appearance::fromRecord(const engine::Dictionary& record) {
  Appearance look;
  for (const AttributeField& f : kFields)
    look.*f.member = record.intForKey(std::string(f.key));
  look.name = record.stringForKey(keys::kName);
  return look;
}

void Appearance::writeTo(engine::Dictionary& record) const {
  for (const AttributeField& f : kFields)
    record.setInt(std::string(f.key), this->*f.member);
  record.setString(keys::kName, name);
}

void Appearance::writeTo(engine::Dictionary& record,
                         std::initializer_list<Attribute> attributes) const {
  // This overload leaves the name out, and an attribute listed twice is simply written twice with
  // the same value.
  for (Attribute a : attributes)
    record.setInt(std::string(recordKey(a)), get(a));
}

int Appearance::get(Attribute attribute) const {
  return this->*field(attribute).member;
}

void Appearance::set(Attribute attribute, int value) {
  this->*field(attribute).member = value;
}

}  // namespace game
