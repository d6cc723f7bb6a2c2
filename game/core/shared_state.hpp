// shared_state.hpp: the game's shared state. Scenes never pass arguments to each other: a scene
// that leaves sets these, and the next scene reads them. They live for the whole run and are used
// on the main thread only.
#pragma once

#include <string>

#include "engine/base/geometry.hpp"
#include "engine/data/dictionary.hpp"
#include "game/rules/appearance.hpp"

namespace game {

// Class representing everything the scenes share, each value starting at its initial value: a
// fresh SharedState is the state of the game before launch. The globals below are the names the
// game uses for its members.
struct SharedState {
  // Screen and scale: the view's size and the uniform scale of every picture (set by the home
  // scene).
  engine::Size winSize{480, 320};
  float factorScale = 1.0f;

  // Advertising: ads are enabled when showAdsGame is 1; the placement names.
  int showAdsGame = 0;
  std::string banner1 = "banner1", banner2 = "banner2", banner3 = "banner3",
              bannerBathroom = "bannerBathroom", bannerFood = "bannerFood",
              bannerMemoryGame = "bannerMemoryGame";
  std::string intersticial1 = "intersticial1", intersticial2 = "intersticial2",
              intersticial3 = "intersticial3";

  // Save data: the two files' paths, the roster, the current record, the purchases root and the
  // purchases section in use.
  std::string _pathDicAllVobi;
  std::string _pathDicShops;
  engine::DictionaryRef DicAllVobi = engine::Dictionary::create();
  engine::DictionaryRef DicVobi = engine::Dictionary::create();
  engine::DictionaryRef DicFashionShops = engine::Dictionary::create();
  engine::DictionaryRef DicShops = engine::Dictionary::create();

  // Selection and scene-to-scene context.
  int vobiSelect = 0;
  int happyPointsVobi = 0;
  int vobiMonedas = 0;
  int NewCapsule = 0;
  int ShopFrom = 0;           // who opened the shop: 0 home, 1 roster, 2 create scene
  int VobiBarthroomFrom = 0;  // the rooms' entry: 1 the roster's pet, anything else the hub's
  int VobiFoodFrom = 0;
  int VobiSickFrom = 0;
  int Idioma = 0;  // 0 Spanish, 1 English
  int countDucks = 0;

  // The selected pet's appearance: working copies of the record keys of the same names.
  Appearance look;
};

// The one shared state of the run.
extern SharedState sharedState;

extern engine::Size& winSize;
extern float& factorScale;

extern int& showAdsGame;
extern std::string &banner1, &banner2, &banner3, &bannerBathroom, &bannerFood, &bannerMemoryGame;
extern std::string &intersticial1, &intersticial2, &intersticial3;

extern std::string& _pathDicAllVobi;
extern std::string& _pathDicShops;
extern engine::DictionaryRef& DicAllVobi;
extern engine::DictionaryRef& DicVobi;
extern engine::DictionaryRef& DicFashionShops;
extern engine::DictionaryRef& DicShops;

extern int& vobiSelect;
extern int& happyPointsVobi;
extern int& vobiMonedas;
extern int& NewCapsule;
extern int& ShopFrom;
extern int& VobiBarthroomFrom;
extern int& VobiFoodFrom;
extern int& VobiSickFrom;
extern int& Idioma;
extern int& countDucks;

// One global per appearance attribute (body, head, ..., lentsColorGlass), and the name.
#define VOBI_LOOK_GLOBAL(attribute, key, initial) extern int& attribute;
VOBI_LOOK_ATTRIBUTES(VOBI_LOOK_GLOBAL)
#undef VOBI_LOOK_GLOBAL
extern std::string& name;

// Puts every value back to its initial value (tests start clean with it).
void resetSharedState();

}  // namespace game
