// appearance_globals.cpp: the shared appearance globals as one value.
#include "game/core/appearance_globals.hpp"

#include "game/core/shared_state.hpp"

namespace game {
namespace {

// Pairs each Appearance field with its global, so the two copies can never drift apart.
template <typename Fn>
void forEachPair(Appearance& look, Fn fn) {
  fn(look.body, body);
  fn(look.head, head);
  fn(look.eyesStyle, eyesStyle);
  fn(look.eyesColor, eyesColor);
  fn(look.hairStyle, hairStyle);
  fn(look.hairColor, hairColor);
  fn(look.useWig, useWig);
  fn(look.wigStyle, wigStyle);
  fn(look.wigColor, wigColor);
  fn(look.mouth, mouth);
  fn(look.accesorioBoca, accesorioBoca);
  fn(look.chupeteStyle, chupeteStyle);
  fn(look.chupeteColor, chupeteColor);
  fn(look.arms, arms);
  fn(look.diaper, diaper);
  fn(look.diaperColor, diaperColor);
  fn(look.accesorioClothes, accesorioClothes);
  fn(look.clothes, clothes);
  fn(look.clothesColor, clothesColor);
  fn(look.accesorioCuello, accesorioCuello);
  fn(look.CuelloAccesorio, CuelloAccesorio);
  fn(look.accesorioCabello, accesorioCabello);
  fn(look.chongo, chongo);
  fn(look.crown, crown);
  fn(look.accesorioOjos, accesorioOjos);
  fn(look.mask, mask);
  fn(look.lentsStyle, lentsStyle);
  fn(look.lentsColor, lentsColor);
  fn(look.lentsColorGlass, lentsColorGlass);
}

}  // namespace

Appearance appearanceFromGlobals() {
  Appearance look;
  forEachPair(look, [](int& field, int& global) { field = global; });
  look.name = name;
  return look;
}

void appearanceToGlobals(const Appearance& look) {
  Appearance copy = look;
  forEachPair(copy, [](int& field, int& global) { global = field; });
  name = look.name;
}

void loadAppearanceFromRecord(const engine::Dictionary& record) {
  appearanceToGlobals(Appearance::fromRecord(record));
}

}  // namespace game
