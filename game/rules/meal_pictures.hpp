// meal_pictures.hpp: the picture names of the kitchen's food and drinks, from the numbers the
// meal's rules deal in (jar kind and number, carton tag, cupcake parts, stages).
#pragma once

#include <string>
#include <vector>

namespace game {

// Jar kinds: 1 a jar of "papilla", 0 a jar of "papirica". Jar items on the pantry shelf are
// tagged 0-3 (papirica 0-3) and 4-6 (papilla 0-2).
inline constexpr int kPapirica = 0;
inline constexpr int kPapilla = 1;
inline constexpr int kFirstPapillaTag = 4;
inline constexpr int kJarItems = 7;
inline constexpr int kPantrySpoonTag = 20;
inline constexpr int kCartons = 7;  // carton tags 0 (milk) to 6

// The jar on the pantry shelf with this tag.
std::string jarItemPicture(int tag);
// A closed jar of this kind and number.
std::string jarPicture(int kind, int index);
// The pictures of the open jar, bottom to top, and which of them is the food layer.
struct OpenJarLayers {
  std::vector<std::string> pictures;
  int foodLayer;
};
OpenJarLayers openJarLayers(int kind, int index);
// The food layer after `spoonfuls` spoonfuls (0-3 show food, 4 the empty jar).
std::string jarFoodPicture(int kind, int index, int spoonfuls);
// A spoonful on the baby spoon, and the bite that flies into the mouth.
std::string spoonfulPicture(int kind, int index);
std::string bitePicture(int kind, int index);

// The carton with this tag (0 the milk carton, 1-6 the juices) and its pouring picture.
std::string cartonPicture(int tag);
std::string cartonPouringPicture(int tag);
// The juice stream's frames (base + frame + ".png") and the cup filled with that juice.
std::string juiceStreamBase(int tag);
std::string juiceFillPicture(int tag);
// The milk level inside the bottle: 0-2 after the powder spoonfuls, 3-5 while shaking.
std::string milkLevelPicture(int level);

// The cupcake parts: whole (frame 0) and their eating frames' base ("%s_%d.png").
std::string cupcakeBasePicture(int base);
std::string cupcakeGlazePicture(int glaze);
std::string cupcakeDecorationPicture(int decoration);
std::string cupcakeDecorationChosenPicture(int decoration);
std::string cupcakeBaseFrames(int base);
std::string cupcakeGlazeFrames(int glaze);
std::string cupcakeDecorationFrames(int decoration);
// The stains a glaze leaves around the mouth: stage 0 the largest, 2 the smallest.
std::string stainsPicture(int glaze, int stage);

}  // namespace game
