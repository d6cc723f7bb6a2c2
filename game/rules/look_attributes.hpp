// look_attributes.hpp: the one list of a pet's appearance attributes.
#pragma once

// Every integer appearance attribute, once, in the order the record lists them: its name (the
// record key, the field of Appearance and the shared global of the same name), the name of its
// record-key constant, and the value it holds before any pet is loaded (-1 means none, for the
// optional pieces). Everything that walks the attributes is made from this one list.
//
// What the kind attributes choose: useWig 0 own hair, 1 built-in wig, 2 bought wig;
// accesorioBoca 0 the mouth, 1 the pacifier; diaperColor -1 the plain diaper picture;
// accesorioClothes 0 dress, 1 shirt; accesorioCuello 0 bib, 1 collar, 2 bow tie;
// accesorioCabello 0 hair ornament, 1 crown; accesorioOjos 0 mask, 1 glasses.
#define VOBI_LOOK_ATTRIBUTES(X)              \
  X(body, kBody, 0)                          \
  X(head, kHead, 0)                          \
  X(eyesStyle, kEyesStyle, 0)                \
  X(eyesColor, kEyesColor, 0)                \
  X(hairStyle, kHairStyle, 0)                \
  X(hairColor, kHairColor, 0)                \
  X(useWig, kUseWig, 0)                      \
  X(wigStyle, kWigStyle, -1)                 \
  X(wigColor, kWigColor, -1)                 \
  X(mouth, kMouth, 0)                        \
  X(accesorioBoca, kAccesorioBoca, 0)        \
  X(chupeteStyle, kChupeteStyle, 0)          \
  X(chupeteColor, kChupeteColor, 0)          \
  X(arms, kArms, 0)                          \
  X(diaper, kDiaper, -1)                     \
  X(diaperColor, kDiaperColor, -1)           \
  X(accesorioClothes, kAccesorioClothes, -1) \
  X(clothes, kClothes, -1)                   \
  X(clothesColor, kClothesColor, -1)         \
  X(accesorioCuello, kAccesorioCuello, -1)   \
  X(CuelloAccesorio, kCuelloAccesorio, -1)   \
  X(accesorioCabello, kAccesorioCabello, -1) \
  X(chongo, kChongo, -1)                     \
  X(crown, kCrown, -1)                       \
  X(accesorioOjos, kAccesorioOjos, -1)       \
  X(mask, kMask, -1)                         \
  X(lentsStyle, kLentsStyle, -1)             \
  X(lentsColor, kLentsColor, -1)             \
  X(lentsColorGlass, kLentsColorGlass, -1)
