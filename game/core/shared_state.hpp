// shared_state.hpp: the game's shared globals. Scenes never pass arguments to each other: a scene
// that leaves sets these, and the next scene reads them. They live for the whole run and are used
// on the main thread only.
#pragma once

#include <string>

#include "engine/base/geometry.hpp"
#include "engine/data/dictionary.hpp"

namespace game {

// Screen and scale: the view's size and the uniform scale of every picture (set by the home scene).
extern engine::Size winSize;
extern float factorScale;

// Advertising: ads are enabled when showAdsGame is 1; the placement names.
extern int showAdsGame;
extern std::string banner1, banner2, banner3, bannerBathroom, bannerFood, bannerMemoryGame;
extern std::string intersticial1, intersticial2, intersticial3;

// Save data: the two files' paths, the roster, the current record, the purchases root and the
// purchases section in use.
extern std::string _pathDicAllVobi;
extern std::string _pathDicShops;
extern engine::DictionaryRef DicAllVobi;
extern engine::DictionaryRef DicVobi;
extern engine::DictionaryRef DicFashionShops;
extern engine::DictionaryRef DicShops;

// Selection and scene-to-scene context.
extern int vobiSelect;
extern int happyPointsVobi;
extern int vobiMonedas;
extern int NewCapsule;
extern int ShopFrom;
extern int VobiBarthroomFrom;
extern int VobiFoodFrom;
extern int VobiSickFrom;
extern int Idioma;
extern int countDucks;

// The selected pet's appearance: working copies of the record keys of the same names.
extern int diaper, diaperColor, clothes, clothesColor, accesorioClothes, CuelloAccesorio,
    accesorioCuello, accesorioCabello, accesorioOjos, chongo, crown, mask, lentsStyle, lentsColor,
    lentsColorGlass, wigStyle, wigColor;
extern int body, head, eyesStyle, eyesColor, hairStyle, hairColor, useWig, chupeteStyle,
    chupeteColor, mouth, arms, accesorioBoca;
extern std::string name;

// Puts every global back to its initial value (tests start clean with it).
void resetSharedState();

}  // namespace game
