// meal_pictures.cpp: picture names of the kitchen's food and drinks.
#include "game/rules/meal_pictures.hpp"

#include <array>

namespace game {
namespace {

// Joins stem, number and tail: numbered("cupcakeBase", 2, "_0.png") gives "cupcakeBase2_0.png",
// and without a tail argument the name ends in ".png".
std::string numbered(const char* base, int n, const char* tail = ".png") {
  return base + std::to_string(n) + tail;
}

// A kind other than kPapilla falls through to the papirica name.
const char* jarKindName(int kind) {
  return kind == kPapilla ? "papilla" : "papirica";
}

// Carton names by tag: the milk carton, then the juices as the wants cloud numbers them.
constexpr std::array<const char*, kCartons> kCartonNames{"jugoLeche",   "jugoFresa", "jugoBanana",
                                                         "jugoManzana", "jugoUva",   "jugoNaranja",
                                                         "jugoArandano"};

// A tag outside 0-6 falls back to the milk carton, so the array is not read out of bounds.
const char* cartonName(int tag) {
  return kCartonNames[static_cast<std::size_t>(tag >= 0 && tag < kCartons ? tag : 0)];
}

}  // namespace

// Turns the shelf tag into kind and number: tag 2 gives "papirica2.png", tag 5 gives
// "papilla1.png" (5 - 4 = 1).
std::string jarItemPicture(int tag) {
  return tag < kFirstPapillaTag ? jarPicture(kPapirica, tag)
                                : jarPicture(kPapilla, tag - kFirstPapillaTag);
}

std::string jarPicture(int kind, int index) {
  return numbered(jarKindName(kind), index);
}

// foodLayer is an index into pictures, so it must move with the food entry when layers are added
// or reordered. In the papirica jar one more layer, Pt3, lies above the food.
OpenJarLayers openJarLayers(int kind, int index) {
  const std::string jar = jarKindName(kind) + std::to_string(index);
  if (kind == kPapilla) return {{jar + "Base.png", jar + "Food0.png"}, 1};
  return {{jar + "Pt1.png", jar + "Pt2.png", jar + "Food0.png", jar + "Pt3.png"}, 2};
}

// The empty picture carries no jar number: the jars of one kind share it. Below four the count
// goes straight into the name, so papilla 1 after two spoonfuls is "papilla1Food2.png".
std::string jarFoodPicture(int kind, int index, int spoonfuls) {
  if (spoonfuls >= 4) return kind == kPapilla ? "papillaSinFoodCrema.png" : "papiricaSinFood.png";
  return jarKindName(kind) + std::to_string(index) + "Food" + std::to_string(spoonfuls) + ".png";
}

// Here the kind goes in as its number, not its name: papilla 2 gives "cucharaPapilla1_2.png",
// papirica 2 gives "cucharaPapilla0_2.png".
std::string spoonfulPicture(int kind, int index) {
  return "cucharaPapilla" + std::to_string(kind) + "_" + std::to_string(index) + ".png";
}

std::string bitePicture(int kind, int index) {
  return "_Papilla" + std::to_string(kind) + "_" + std::to_string(index) + ".png";
}

std::string cartonPicture(int tag) {
  return std::string(cartonName(tag)) + ".png";
}

std::string cartonPouringPicture(int tag) {
  return std::string(cartonName(tag)) + "_.png";
}

// Ends in the underscore, so the caller adds just the frame number and ".png". The tag is used as
// it comes, without the fallback of the carton names.
std::string juiceStreamBase(int tag) {
  return numbered("liquidoCajaJugo", tag, "_");
}

std::string juiceFillPicture(int tag) {
  return numbered("tacitaMesaFullJugo", tag);
}

std::string milkLevelPicture(int level) {
  return numbered("pepitoLechePt", level);
}

std::string cupcakeBasePicture(int base) {
  return numbered("cupcakeBase", base, "_0.png");
}

std::string cupcakeGlazePicture(int glaze) {
  return numbered("cupcakeLustre", glaze, "_0.png");
}

std::string cupcakeDecorationPicture(int decoration) {
  return numbered("cupcakeDeco", decoration, "_0.png");
}

// The same stem without the frame suffix: decoration 3 gives "cupcakeDeco3.png" here and
// "cupcakeDeco3_0.png" in cupcakeDecorationPicture.
std::string cupcakeDecorationChosenPicture(int decoration) {
  return numbered("cupcakeDeco", decoration);
}

// Bare stem without underscore, since the "%s_%d.png" pattern adds it; frame 0 then matches
// cupcakeBasePicture.
std::string cupcakeBaseFrames(int base) {
  return numbered("cupcakeBase", base, "");
}

std::string cupcakeGlazeFrames(int glaze) {
  return numbered("cupcakeLustre", glaze, "");
}

std::string cupcakeDecorationFrames(int decoration) {
  return numbered("cupcakeDeco", decoration, "");
}

std::string stainsPicture(int glaze, int stage) {
  return "manchasLustre" + std::to_string(glaze) + "_" + std::to_string(stage) + ".png";
}

}  // namespace game
