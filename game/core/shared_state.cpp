// shared_state.cpp: the shared globals and their initial values.
#include "game/core/shared_state.hpp"

namespace game {

engine::Size winSize{480, 320};
float factorScale = 1.0f;

int showAdsGame = 0;
std::string banner1 = "banner1", banner2 = "banner2", banner3 = "banner3",
            bannerBathroom = "bannerBathroom", bannerFood = "bannerFood",
            bannerMemoryGame = "bannerMemoryGame";
std::string intersticial1 = "intersticial1", intersticial2 = "intersticial2",
            intersticial3 = "intersticial3";

std::string _pathDicAllVobi;
std::string _pathDicShops;
engine::DictionaryRef DicAllVobi = engine::Dictionary::create();
engine::DictionaryRef DicVobi = engine::Dictionary::create();
engine::DictionaryRef DicFashionShops = engine::Dictionary::create();
engine::DictionaryRef DicShops = engine::Dictionary::create();

int vobiSelect = 0;
int happyPointsVobi = 0;
int vobiMonedas = 0;
int NewCapsule = 0;
int ShopFrom = 0;
int VobiBarthroomFrom = 0;
int VobiFoodFrom = 0;
int VobiSickFrom = 0;
int Idioma = 0;
int countDucks = 0;

int diaper = -1, diaperColor = -1, clothes = -1, clothesColor = -1, accesorioClothes = -1,
    CuelloAccesorio = -1, accesorioCuello = -1, accesorioCabello = -1, accesorioOjos = -1,
    chongo = -1, crown = -1, mask = -1, lentsStyle = -1, lentsColor = -1, lentsColorGlass = -1,
    wigStyle = -1, wigColor = -1;
int body = 0, head = 0, eyesStyle = 0, eyesColor = 0, hairStyle = 0, hairColor = 0, useWig = 0,
    chupeteStyle = 0, chupeteColor = 0, mouth = 0, arms = 0, accesorioBoca = 0;
std::string name;

void resetSharedState() {
  winSize = {480, 320};
  factorScale = 1.0f;
  showAdsGame = 0;
  banner1 = "banner1";
  banner2 = "banner2";
  banner3 = "banner3";
  bannerBathroom = "bannerBathroom";
  bannerFood = "bannerFood";
  bannerMemoryGame = "bannerMemoryGame";
  intersticial1 = "intersticial1";
  intersticial2 = "intersticial2";
  intersticial3 = "intersticial3";
  _pathDicAllVobi.clear();
  _pathDicShops.clear();
  DicAllVobi = engine::Dictionary::create();
  DicVobi = engine::Dictionary::create();
  DicFashionShops = engine::Dictionary::create();
  DicShops = engine::Dictionary::create();
  vobiSelect = happyPointsVobi = vobiMonedas = NewCapsule = ShopFrom = 0;
  VobiBarthroomFrom = VobiFoodFrom = VobiSickFrom = Idioma = countDucks = 0;
  diaper = diaperColor = clothes = clothesColor = accesorioClothes = CuelloAccesorio = -1;
  accesorioCuello = accesorioCabello = accesorioOjos = chongo = crown = mask = -1;
  lentsStyle = lentsColor = lentsColorGlass = wigStyle = wigColor = -1;
  body = head = eyesStyle = eyesColor = hairStyle = hairColor = useWig = 0;
  chupeteStyle = chupeteColor = mouth = arms = accesorioBoca = 0;
  name.clear();
}

}  // namespace game
