// shared_state.cpp: the one shared state and the global names of its members.
#include "game/core/shared_state.hpp"

namespace game {

// Holds the one state object and gives its members global names that are references, so a write
// through either is seen through the other. The object is defined ahead of the references, which
// keeps it constructed before anything below uses it.
SharedState sharedState;

// The names are bound to the members' places, which never move: a reset assigns a fresh value.
engine::Size& winSize = sharedState.winSize;
float& factorScale = sharedState.factorScale;

int& showAdsGame = sharedState.showAdsGame;
std::string& banner1 = sharedState.banner1;
std::string& banner2 = sharedState.banner2;
std::string& banner3 = sharedState.banner3;
std::string& bannerBathroom = sharedState.bannerBathroom;
std::string& bannerFood = sharedState.bannerFood;
std::string& bannerMemoryGame = sharedState.bannerMemoryGame;
std::string& intersticial1 = sharedState.intersticial1;
std::string& intersticial2 = sharedState.intersticial2;
std::string& intersticial3 = sharedState.intersticial3;

std::string& _pathDicAllVobi = sharedState._pathDicAllVobi;
std::string& _pathDicShops = sharedState._pathDicShops;
// This names the handle, not the dictionary: assigning to it replaces the roster for every user of
// the name, while a handle copied earlier keeps the old one.
engine::DictionaryRef& DicAllVobi = sharedState.DicAllVobi;
engine::DictionaryRef& DicVobi = sharedState.DicVobi;
engine::DictionaryRef& DicFashionShops = sharedState.DicFashionShops;
engine::DictionaryRef& DicShops = sharedState.DicShops;

int& vobiSelect = sharedState.vobiSelect;
int& happyPointsVobi = sharedState.happyPointsVobi;
int& vobiMonedas = sharedState.vobiMonedas;
int& NewCapsule = sharedState.NewCapsule;
int& ShopFrom = sharedState.ShopFrom;
int& VobiBarthroomFrom = sharedState.VobiBarthroomFrom;
int& VobiFoodFrom = sharedState.VobiFoodFrom;
int& VobiSickFrom = sharedState.VobiSickFrom;
int& Idioma = sharedState.Idioma;
int& countDucks = sharedState.countDucks;

// Only the attribute's name is used here; an entry added to the list gets its global without an
// edit, provided look has an int member of that name.
#define VOBI_LOOK_GLOBAL(attribute, key, initial) int& attribute = sharedState.look.attribute;
VOBI_LOOK_ATTRIBUTES(VOBI_LOOK_GLOBAL)
#undef VOBI_LOOK_GLOBAL
std::string& name = sharedState.look.name;

// The dictionaries are replaced by new empty ones and both paths become empty, so loadSaveData has
// to run again before saving. Files and preferences are not touched.
void resetSharedState() {
  sharedState = SharedState{};
}

}  // namespace game
