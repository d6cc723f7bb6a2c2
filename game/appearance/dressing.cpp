// dressing.cpp: the look changes, redrawn layers and stored keys of every dressing choice.
#include "game/appearance/dressing.hpp"

namespace game {
namespace {

using A = Attribute;
using L = AvatarLayer;

// A dress cannot be worn over a diaper: a new diaper takes a worn dress off (a shirt stays).
void takeDressOff(Appearance& look, DressingChange& change) {
  if (look.accesorioClothes != 0) return;
  look.accesorioClothes = -1;
  look.clothes = -1;
  look.clothesColor = -1;
  change.layers.push_back(L::Clothes);
  change.stored.insert(change.stored.end(), {A::accesorioClothes, A::clothes, A::clothesColor});
}

}  // namespace

DressingChange chooseBody(Appearance& look, int t) {
  look.body = t;
  // Only the body is stored: the head picture always follows the body, whatever `head` holds.
  return {{L::Body, L::Head, L::Arms}, {A::body}};
}

DressingChange chooseArms(Appearance& look, int t) {
  look.arms = t;
  return {{L::Arms}, {A::arms}};
}

DressingChange chooseEyesColour(Appearance& look, int t) {
  look.eyesColor = t;
  return {{L::Eyes}, {A::eyesStyle, A::eyesColor}};
}

DressingChange chooseMouth(Appearance& look, int t) {
  look.accesorioBoca = 0;
  look.mouth = t;
  // The pacifier's style and colour stay stored for the next time it is worn.
  return {{L::Mouth, L::Pacifier}, {A::mouth, A::accesorioBoca}};
}

DressingChange choosePacifierColour(Appearance& look, int t) {
  look.chupeteColor = t;
  look.accesorioBoca = 1;
  return {{L::Pacifier, L::Mouth}, {A::chupeteStyle, A::chupeteColor, A::accesorioBoca}};
}

DressingChange chooseHairColour(Appearance& look, int t) {
  look.useWig = 0;
  look.hairColor = t;
  return {{L::Hair}, {A::useWig, A::hairStyle, A::hairColor}};
}

DressingChange chooseWigColour(Appearance& look, int t) {
  look.useWig = 1;
  look.wigColor = t;
  return {{L::Hair}, {A::useWig, A::wigStyle, A::wigColor}};
}

DressingChange chooseBoughtWig(Appearance& look, int wigNumber) {
  look.useWig = 2;
  look.wigStyle = wigNumber;
  return {{L::Hair}, {A::useWig, A::wigStyle, A::wigColor}};
}

DressingChange chooseDiaper(Appearance& look, int t) {
  look.diaper = t;
  look.diaperColor = -1;
  DressingChange change{{L::Diaper}, {A::diaper, A::diaperColor}};
  takeDressOff(look, change);
  return change;
}

DressingChange chooseDiaperColour(Appearance& look, int t) {
  // Only one diaper comes in colours, so choosing a colour also chooses that diaper.
  look.diaper = kColouredDiaper;
  look.diaperColor = t;
  DressingChange change{{L::Diaper}, {A::diaper, A::diaperColor}};
  takeDressOff(look, change);
  return change;
}

DressingChange chooseBoughtClothes(Appearance& look, const BoughtItem& item) {
  look.clothes = item.clothes;
  look.clothesColor = -1;  // bought clothes have no colours
  if (item.section == PurchaseSection::Dress) {
    look.accesorioClothes = 0;
    look.diaper = -1;
    look.diaperColor = -1;
    return {{L::Clothes, L::Diaper},
            {A::diaper, A::diaperColor, A::clothes, A::clothesColor, A::accesorioClothes}};
  }
  look.accesorioClothes = 1;
  return {{L::Clothes}, {A::clothes, A::clothesColor, A::accesorioClothes}};
}

DressingChange chooseShirtColour(Appearance& look, int t) {
  look.clothes = kFreeShirt;
  look.clothesColor = t;
  look.accesorioClothes = 1;
  return {{L::Clothes}, {A::clothes, A::clothesColor, A::accesorioClothes}};
}

DressingChange chooseNeckPiece(Appearance& look, int t) {
  look.CuelloAccesorio = t;
  return {{L::NeckPiece}, {A::CuelloAccesorio, A::accesorioCuello}};
}

DressingChange chooseHairOrnament(Appearance& look, int t) {
  look.accesorioCabello = 0;
  look.chongo = t;
  return {{L::HairOrnament, L::Crown}, {A::chongo, A::accesorioCabello}};
}

DressingChange chooseCrown(Appearance& look, int t) {
  look.accesorioCabello = 1;
  look.crown = t;
  return {{L::Crown, L::HairOrnament}, {A::crown, A::accesorioCabello}};
}

DressingChange chooseMask(Appearance& look, int t) {
  look.mask = t;
  look.accesorioOjos = 0;
  return {{L::Mask, L::GlassesFrame, L::Glass}, {A::mask, A::accesorioOjos}};
}

DressingChange chooseFreeGlasses(Appearance& look, int t) {
  look.lentsStyle = kFreeGlassesStyle;
  look.lentsColor = t;
  look.lentsColorGlass = -1;  // the free pair has no glass
  look.accesorioOjos = 1;
  return {{L::GlassesFrame, L::Mask, L::Glass},
          {A::lentsStyle, A::lentsColor, A::lentsColorGlass, A::accesorioOjos}};
}

DressingChange chooseGlassTint(Appearance& look, int t) {
  look.lentsColorGlass = t;
  look.accesorioOjos = 1;
  return {{L::GlassesFrame, L::Glass, L::Mask},
          {A::lentsStyle, A::lentsColor, A::lentsColorGlass, A::accesorioOjos}};
}

DressingChange removePiece(Appearance& look, int noneTag) {
  switch (noneTag) {
    case 1:
      look.hairColor = -1;
      look.useWig = 0;
      return {{L::Hair}, {A::hairColor, A::useWig}};
    case 2:
      look.diaper = -1;
      look.diaperColor = -1;
      return {{L::Diaper}, {A::diaper, A::diaperColor}};
    case 4:
      look.CuelloAccesorio = -1;
      look.accesorioCuello = -1;
      return {{L::NeckPiece}, {A::CuelloAccesorio, A::accesorioCuello}};
    case 6:
      // One head piece at a time: the crown's number stays stored for the next time.
      look.chongo = -1;
      look.accesorioCabello = -1;
      return {{L::HairOrnament, L::Crown}, {A::chongo, A::accesorioCabello}};
    case 7:
      look.mask = -1;
      look.lentsStyle = -1;
      look.lentsColor = -1;
      look.lentsColorGlass = -1;
      look.accesorioOjos = -1;
      return {{L::Mask, L::GlassesFrame, L::Glass},
              {A::mask, A::lentsStyle, A::lentsColor, A::lentsColorGlass, A::accesorioOjos}};
    default:
      return {};
  }
}

}  // namespace game
