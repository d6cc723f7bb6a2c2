// appearance.cpp: record keys of the appearance attributes and their copying.
#include "game/rules/appearance.hpp"

#include "game/rules/record_keys.hpp"

namespace game {
namespace {

struct AttributeField {
  Attribute attribute;
  std::string_view key;
  int Appearance::*member;
};

// One row per attribute, in enum order, so the enum value indexes the table.
constexpr std::array<AttributeField, kAttributeCount> kFields{{
    {Attribute::body, keys::kBody, &Appearance::body},
    {Attribute::head, keys::kHead, &Appearance::head},
    {Attribute::eyesStyle, keys::kEyesStyle, &Appearance::eyesStyle},
    {Attribute::eyesColor, keys::kEyesColor, &Appearance::eyesColor},
    {Attribute::hairStyle, keys::kHairStyle, &Appearance::hairStyle},
    {Attribute::hairColor, keys::kHairColor, &Appearance::hairColor},
    {Attribute::useWig, keys::kUseWig, &Appearance::useWig},
    {Attribute::wigStyle, keys::kWigStyle, &Appearance::wigStyle},
    {Attribute::wigColor, keys::kWigColor, &Appearance::wigColor},
    {Attribute::mouth, keys::kMouth, &Appearance::mouth},
    {Attribute::accesorioBoca, keys::kAccesorioBoca, &Appearance::accesorioBoca},
    {Attribute::chupeteStyle, keys::kChupeteStyle, &Appearance::chupeteStyle},
    {Attribute::chupeteColor, keys::kChupeteColor, &Appearance::chupeteColor},
    {Attribute::arms, keys::kArms, &Appearance::arms},
    {Attribute::diaper, keys::kDiaper, &Appearance::diaper},
    {Attribute::diaperColor, keys::kDiaperColor, &Appearance::diaperColor},
    {Attribute::accesorioClothes, keys::kAccesorioClothes, &Appearance::accesorioClothes},
    {Attribute::clothes, keys::kClothes, &Appearance::clothes},
    {Attribute::clothesColor, keys::kClothesColor, &Appearance::clothesColor},
    {Attribute::accesorioCuello, keys::kAccesorioCuello, &Appearance::accesorioCuello},
    {Attribute::CuelloAccesorio, keys::kCuelloAccesorio, &Appearance::CuelloAccesorio},
    {Attribute::accesorioCabello, keys::kAccesorioCabello, &Appearance::accesorioCabello},
    {Attribute::chongo, keys::kChongo, &Appearance::chongo},
    {Attribute::crown, keys::kCrown, &Appearance::crown},
    {Attribute::accesorioOjos, keys::kAccesorioOjos, &Appearance::accesorioOjos},
    {Attribute::mask, keys::kMask, &Appearance::mask},
    {Attribute::lentsStyle, keys::kLentsStyle, &Appearance::lentsStyle},
    {Attribute::lentsColor, keys::kLentsColor, &Appearance::lentsColor},
    {Attribute::lentsColorGlass, keys::kLentsColorGlass, &Appearance::lentsColorGlass},
}};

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
