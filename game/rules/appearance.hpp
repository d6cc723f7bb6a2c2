// appearance.hpp: a pet's look as one value, read from and written to its pet record.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/dictionary.hpp"

namespace game {

// Every integer appearance attribute, in the order the record lists them. The names are the
// record keys (see recordKey).
enum class Attribute {
  body,
  head,
  eyesStyle,
  eyesColor,
  hairStyle,
  hairColor,
  useWig,
  wigStyle,
  wigColor,
  mouth,
  accesorioBoca,
  chupeteStyle,
  chupeteColor,
  arms,
  diaper,
  diaperColor,
  accesorioClothes,
  clothes,
  clothesColor,
  accesorioCuello,
  CuelloAccesorio,
  accesorioCabello,
  chongo,
  crown,
  accesorioOjos,
  mask,
  lentsStyle,
  lentsColor,
  lentsColorGlass,
};
inline constexpr int kAttributeCount = 29;

// The record key of an attribute ("body", "CuelloAccesorio", ...).
std::string_view recordKey(Attribute attribute);
// Every attribute, in record order.
const std::array<Attribute, kAttributeCount>& allAttributes();

// Class representing the look of one pet: one int per attribute (-1 means none for the optional
// pieces) plus the name. The defaults are the values the shared appearance state holds before any
// pet is loaded. The game core keeps its plain appearance globals and copies them to and from
// this value; the avatar and catalogue rules take it as input.
struct Appearance {
  int body = 0;
  int head = 0;
  int eyesStyle = 0;
  int eyesColor = 0;
  int hairStyle = 0;
  int hairColor = 0;
  int useWig = 0;  // 0 own hair, 1 built-in wig, 2 bought wig
  int wigStyle = -1;
  int wigColor = -1;
  int mouth = 0;
  int accesorioBoca = 0;  // 0 the mouth, 1 the pacifier
  int chupeteStyle = 0;
  int chupeteColor = 0;
  int arms = 0;
  int diaper = -1;
  int diaperColor = -1;       // -1 the plain diaper picture
  int accesorioClothes = -1;  // 0 dress, 1 shirt
  int clothes = -1;
  int clothesColor = -1;
  int accesorioCuello = -1;  // 0 bib, 1 collar, 2 bow tie
  int CuelloAccesorio = -1;
  int accesorioCabello = -1;  // 0 hair ornament, 1 crown
  int chongo = -1;
  int crown = -1;
  int accesorioOjos = -1;  // 0 mask, 1 glasses
  int mask = -1;
  int lentsStyle = -1;
  int lentsColor = -1;
  int lentsColorGlass = -1;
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
