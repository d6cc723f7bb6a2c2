// test_dressing.cpp: every dressing choice changes the look, the redrawn layers and the stored
// keys.
#include "game/appearance/dressing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::Appearance;
using game::Attribute;
using game::AvatarLayer;
using game::DressingChange;
using A = Attribute;
using L = AvatarLayer;

// A layer with nothing to show gets this picture instead of none, so the tests tell hidden from
// shown by its name.
constexpr const char* kBlank = "Pochinita.png";

// A pet wearing something of every kind: a dress over no diaper, a collar, a built-in wig, a
// pacifier, a crown and a bought pair of glasses; the hidden alternatives hold values too.
Appearance dressedPet() {
  // The switch fields decide what shows. Here useWig 1 shows Wig2_8 over hair 5 in colour 2,
  // accesorioBoca 1 the pacifier over mouth 6, accesorioCabello 1 crown 14 over ornament 6, and
  // accesorioOjos 1 the glasses over mask 2.
  Appearance a;
  a.body = 3;
  a.head = 3;
  a.eyesStyle = 1;
  a.eyesColor = 4;
  a.hairStyle = 5;
  a.hairColor = 2;
  a.useWig = 1;
  a.wigStyle = 2;
  a.wigColor = 8;
  a.mouth = 6;
  a.accesorioBoca = 1;
  a.chupeteStyle = 2;
  a.chupeteColor = 4;
  a.arms = 9;
  // -1 means not worn; 0 is a real piece in these numberings.
  a.diaper = -1;
  a.diaperColor = -1;
  // 0 makes clothes 7 a dress, which has no colour; with 1 the same number would be a shirt.
  a.accesorioClothes = 0;
  a.clothes = 7;
  a.clothesColor = -1;
  a.accesorioCuello = 1;
  a.CuelloAccesorio = 3;
  a.accesorioCabello = 1;
  a.crown = 14;
  a.chongo = 6;
  a.accesorioOjos = 1;
  a.mask = 2;
  a.lentsStyle = 2;
  a.lentsColor = 4;
  a.lentsColorGlass = 1;
  return a;
}

// Builds the purchase by hand with just the fields a clothes choice needs: any section other than
// Dress is marked as a shirt.
game::BoughtItem bought(game::PurchaseSection section, int clothes) {
  game::BoughtItem item;
  item.section = section;
  item.clothes = clothes;
  item.accesorioClothes = section == game::PurchaseSection::Dress ? 0 : 1;
  return item;
}

// One row of the table. The test applies `before` to a fresh dressedPet, takes a copy, runs
// `choose`, and holds both the returned change and the look against the two lists.
struct Case {
  // Named in the trace of a failure, as all the rows run inside one test.
  const char* what;
  std::function<void(Appearance&)> before;  // what an opening list or an earlier step set
  // Makes exactly one choice and hands back the change it reports.
  std::function<DressingChange(Appearance&)> choose;
  std::vector<std::pair<Attribute, int>> stored;            // every key stored, with its value
  std::vector<std::pair<AvatarLayer, std::string>> layers;  // every layer redrawn, as drawn
};

// For rows that start from dressedPet as it is. An empty std::function would throw when called, so
// the field needs a real function.
void nothing(Appearance&) {}

// Both lists of a row have to be complete. A key the choice stores is listed even if its value
// stays the same: the eye colour row lists eyesStyle 2, which `before` had already set. The order
// within a list does not matter.
std::vector<Case> cases() {
  using namespace game;
  using S = PurchaseSection;
  return {
      {"a body brings its head and arms with the pose worn",
       nothing,
       [](Appearance& a) { return chooseBody(a, 4); },
       {{A::body, 4}},
       {{L::Body, "Body4.png"}, {L::Head, "Head4.png"}, {L::Arms, "Arms4_9.png"}}},
      {"an arm pose follows the body",
       nothing,
       [](Appearance& a) { return chooseArms(a, 11); },
       {{A::arms, 11}},
       {{L::Arms, "Arms3_11.png"}}},
      {"an eye colour is worn in the style its list shows",
       [](Appearance& a) { a.eyesStyle = 2; },
       [](Appearance& a) { return chooseEyesColour(a, 10); },
       {{A::eyesStyle, 2}, {A::eyesColor, 10}},
       {{L::Eyes, "EyesStyle2_10.png"}}},
      {"a mouth hides the pacifier and keeps its style and colour",
       nothing,
       [](Appearance& a) { return chooseMouth(a, 13); },
       {{A::mouth, 13}, {A::accesorioBoca, 0}},
       {{L::Mouth, "Mouth13.png"}, {L::Pacifier, kBlank}}},
      {"a pacifier colour hides the mouth",
       [](Appearance& a) {
         // Starts with the mouth showing and style 0 picked in the style list, so the row proves
         // that a colour alone brings the pacifier back and hides the mouth.
         a.accesorioBoca = 0;
         a.chupeteStyle = 0;
       },
       [](Appearance& a) { return choosePacifierColour(a, 11); },
       {{A::chupeteStyle, 0}, {A::chupeteColor, 11}, {A::accesorioBoca, 1}},
       {{L::Pacifier, "ChupeStyle0_11.png"}, {L::Mouth, kBlank}}},
      {"a hair colour takes the wig off",
       [](Appearance& a) { a.hairStyle = 7; },
       [](Appearance& a) { return chooseHairColour(a, 0); },
       {{A::useWig, 0}, {A::hairStyle, 7}, {A::hairColor, 0}},
       {{L::Hair, "HairStyle7_0.png"}}},
      {"a wig colour puts the built-in wig on",
       [](Appearance& a) {
         // The pet starts in its own hair with wig style 3 picked in the list; choosing the colour
         // has to switch useWig to 1 and keep that style.
         a.useWig = 0;
         a.wigStyle = 3;
       },
       [](Appearance& a) { return chooseWigColour(a, 6); },
       {{A::useWig, 1}, {A::wigStyle, 3}, {A::wigColor, 6}},
       {{L::Hair, "Wig3_6.png"}}},
      {"a bought wig is worn by its number, the wig colour kept",
       nothing,
       [](Appearance& a) { return chooseBoughtWig(a, 9); },
       {{A::useWig, 2}, {A::wigStyle, 9}, {A::wigColor, 8}},
       {{L::Hair, "WigShop_9.png"}}},
      {"a diaper takes a dress off",
       nothing,
       [](Appearance& a) { return chooseDiaper(a, 4); },
       {{A::diaper, 4},
        {A::diaperColor, -1},
        {A::accesorioClothes, -1},
        {A::clothes, -1},
        {A::clothesColor, -1}},
       {{L::Diaper, "Diaper4.png"}, {L::Clothes, kBlank}}},
      {"a diaper goes under a shirt",
       [](Appearance& a) {
         // The counterpart of the row above: with a shirt instead of a dress the clothes stay, so
         // neither their keys nor their layer are listed.
         a.accesorioClothes = 1;
         a.clothes = 0;
         a.clothesColor = 3;
         // A coloured diaper to begin with, so that the change to number 12 is seen to clear the
         // colour back to -1.
         a.diaper = 1;
         a.diaperColor = 5;
       },
       [](Appearance& a) { return chooseDiaper(a, 12); },
       {{A::diaper, 12}, {A::diaperColor, -1}},
       {{L::Diaper, "Diaper12.png"}}},
      {"a diaper colour chooses the coloured diaper and takes a dress off",
       [](Appearance& a) { a.diaper = 5; },
       [](Appearance& a) { return chooseDiaperColour(a, 17); },
       {{A::diaper, 1},
        {A::diaperColor, 17},
        {A::accesorioClothes, -1},
        {A::clothes, -1},
        {A::clothesColor, -1}},
       {{L::Diaper, "Diaper1_17.png"}, {L::Clothes, kBlank}}},
      {"a bought dress takes the diaper off",
       [](Appearance& a) {
         // Starts with a coloured diaper, so that both its number and its colour have something to
         // lose when the dress goes on.
         a.diaper = 1;
         a.diaperColor = 2;
       },
       [](Appearance& a) { return chooseBoughtClothes(a, bought(S::Dress, 5)); },
       {{A::diaper, -1},
        {A::diaperColor, -1},
        {A::clothes, 5},
        {A::clothesColor, -1},
        {A::accesorioClothes, 0}},
       {{L::Clothes, "Dress5.png"}, {L::Diaper, kBlank}}},
      {"a bought shirt has no colour and leaves the diaper on",
       [](Appearance& a) {
         // The free shirt in colour 4, so that the bought shirt is seen to clear the colour.
         // Diaper 2 is in neither list, which makes the test check that it stays.
         a.accesorioClothes = 1;
         a.clothes = 0;
         a.clothesColor = 4;
         a.diaper = 2;
       },
       [](Appearance& a) { return chooseBoughtClothes(a, bought(S::Shirt, 3)); },
       {{A::clothes, 3}, {A::clothesColor, -1}, {A::accesorioClothes, 1}},
       {{L::Clothes, "Shirt3.png"}}},
      {"the free shirt is worn in a colour",
       nothing,
       [](Appearance& a) { return chooseShirtColour(a, 5); },
       {{A::clothes, 0}, {A::clothesColor, 5}, {A::accesorioClothes, 1}},
       {{L::Clothes, "Shirt0_5.png"}}},
      {"a neck piece is of the kind its list shows",
       [](Appearance& a) { a.accesorioCuello = 2; },
       [](Appearance& a) { return chooseNeckPiece(a, 7); },
       {{A::CuelloAccesorio, 7}, {A::accesorioCuello, 2}},
       {{L::NeckPiece, "Corbatin7.png"}}},
      {"a hair ornament takes the crown off",
       nothing,
       [](Appearance& a) { return chooseHairOrnament(a, 19); },
       {{A::chongo, 19}, {A::accesorioCabello, 0}},
       {{L::HairOrnament, "Chongo19.png"}, {L::Crown, kBlank}}},
      {"a crown takes the hair ornament off",
       [](Appearance& a) { a.accesorioCabello = 0; },
       [](Appearance& a) { return chooseCrown(a, 0); },
       {{A::crown, 0}, {A::accesorioCabello, 1}},
       {{L::Crown, "Crown0.png"}, {L::HairOrnament, kBlank}}},
      {"a mask takes the glasses off",
       nothing,
       [](Appearance& a) { return chooseMask(a, 0); },
       {{A::mask, 0}, {A::accesorioOjos, 0}},
       {{L::Mask, "Mask0.png"}, {L::GlassesFrame, kBlank}, {L::Glass, kBlank}}},
      {"the free glasses take the mask off and have no glass",
       [](Appearance& a) { a.accesorioOjos = 0; },
       [](Appearance& a) { return chooseFreeGlasses(a, 7); },
       {{A::lentsStyle, 0}, {A::lentsColor, 7}, {A::lentsColorGlass, -1}, {A::accesorioOjos, 1}},
       {{L::GlassesFrame, "Lents0_7.png"}, {L::Mask, kBlank}, {L::Glass, kBlank}}},
      {"a glass tint is worn on the bought pair its list shows",
       [](Appearance& a) {
         // The mask is showing, and the lists have picked bought pair 3 with frame colour 1. The
         // tint has to store all of the glasses, show frame and glass together and blank the mask.
         a.accesorioOjos = 0;
         a.lentsStyle = 3;
         a.lentsColor = 1;
       },
       [](Appearance& a) { return chooseGlassTint(a, 4); },
       {{A::lentsStyle, 3}, {A::lentsColor, 1}, {A::lentsColorGlass, 4}, {A::accesorioOjos, 1}},
       {{L::GlassesFrame, "Lents3_1.png"}, {L::Glass, "LentsGlass3_4.png"}, {L::Mask, kBlank}}},
      {"no hair takes a wig off too",
       nothing,
       [](Appearance& a) { return removePiece(a, 1); },
       {{A::hairColor, -1}, {A::useWig, 0}},
       {{L::Hair, kBlank}}},
      {"no diaper",
       [](Appearance& a) { a.diaper = 6; },
       [](Appearance& a) { return removePiece(a, 2); },
       {{A::diaper, -1}, {A::diaperColor, -1}},
       {{L::Diaper, kBlank}}},
      {"no neck piece",
       nothing,
       [](Appearance& a) { return removePiece(a, 4); },
       {{A::CuelloAccesorio, -1}, {A::accesorioCuello, -1}},
       {{L::NeckPiece, kBlank}}},
      {"no head piece takes crown and ornament off",
       nothing,
       [](Appearance& a) { return removePiece(a, 6); },
       {{A::chongo, -1}, {A::accesorioCabello, -1}},
       {{L::HairOrnament, kBlank}, {L::Crown, kBlank}}},
      {"no eye piece",
       nothing,
       [](Appearance& a) { return removePiece(a, 7); },
       {{A::mask, -1},
        {A::lentsStyle, -1},
        {A::lentsColor, -1},
        {A::lentsColorGlass, -1},
        {A::accesorioOjos, -1}},
       {{L::Mask, kBlank}, {L::GlassesFrame, kBlank}, {L::Glass, kBlank}}},
      {"a none tag of no list changes nothing",
       nothing,
       [](Appearance& a) { return removePiece(a, 3); },
       {},
       {}},
  };
}

// Takes a copy, so the caller's vector keeps its order. Sorting makes the comparison free of order
// but keeps duplicates, so a key or layer reported twice fails.
template <typename T>
std::vector<T> sorted(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Checks each row from both sides: what the choice reports must match the table exactly, and what
// it reports must match what happened to the look. A new choice is covered by adding a row to
// cases().
TEST(Dressing, EveryChoiceRedrawsAndStoresExactlyWhatItChanges) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    // A fresh pet for each row, so no row depends on those before it.
    Appearance look = dressedPet();
    c.before(look);
    // Copied after `before` has run, so that the preparation is not taken for an effect of the
    // choice.
    const Appearance unchanged = look;
    const DressingChange change = c.choose(look);

    // Gathered from the table while the values are checked, then used twice: to compare with the
    // reported keys and to leave them out of the unchanged check.
    std::vector<Attribute> keys;
    for (const auto& [attribute, value] : c.stored) {
      keys.push_back(attribute);
      EXPECT_EQ(look.get(attribute), value) << game::recordKey(attribute);
    }
    // Fails on a missing key as well as on an extra one.
    EXPECT_EQ(sorted(change.stored), sorted(keys));
    // Whatever is not stored keeps its value, so the look and the record never disagree.
    for (Attribute a : game::allAttributes()) {
      if (std::find(keys.begin(), keys.end(), a) == keys.end()) {
        EXPECT_EQ(look.get(a), unchanged.get(a)) << game::recordKey(a);
      }
    }
    // The expected pictures are worked out from the changed look, not from the reported change, so
    // a layer that is reported but drawn from stale fields fails too.
    std::vector<AvatarLayer> layers;
    for (const auto& [layer, picture] : c.layers) {
      layers.push_back(layer);
      EXPECT_EQ(game::layerPicture(layer, look, game::AvatarScene::Create), picture);
    }
    // A changed layer left out here would keep its old picture on screen, and an extra one would
    // be redrawn for nothing.
    EXPECT_EQ(sorted(change.layers), sorted(layers));
  }
}

// All the choices run one after another on the same look, so each starts from what the last one
// left and the order of the steps matters. The returned changes are ignored; just the resulting
// pictures count.
TEST(Dressing, PiecesOfOneKindExcludeEachOtherWhicheverComesSecond) {
  using game::AvatarScene;
  // Asks for the picture the full Create scene would draw and compares it with the blank one.
  const auto shows = [](const Appearance& a, AvatarLayer l) {
    return game::layerPicture(l, a, AvatarScene::Create) != kBlank;
  };
  // Glasses and crown are showing at the start, so the first choice of each pair really has
  // something to hide.
  Appearance a = dressedPet();
  game::chooseMask(a, 1);
  EXPECT_TRUE(shows(a, L::Mask));
  EXPECT_FALSE(shows(a, L::GlassesFrame));
  // The other direction: the mask was put on a moment ago and now has to give way.
  game::chooseFreeGlasses(a, 2);
  EXPECT_FALSE(shows(a, L::Mask));
  EXPECT_TRUE(shows(a, L::GlassesFrame));

  // The same both ways for ornament and crown, which share the accesorioCabello switch.
  game::chooseHairOrnament(a, 3);
  EXPECT_TRUE(shows(a, L::HairOrnament));
  EXPECT_FALSE(shows(a, L::Crown));
  game::chooseCrown(a, 3);
  EXPECT_FALSE(shows(a, L::HairOrnament));
  EXPECT_TRUE(shows(a, L::Crown));

  // Style 5 was set in dressedPet and hidden under the wig, so HairStyle5_1 shows that wearing a
  // wig does not lose the hair style.
  game::chooseHairColour(a, 1);
  EXPECT_EQ(game::layerPicture(L::Hair, a, AvatarScene::Create), "HairStyle5_1.png");
  // Back to the wig: style 2 has likewise outlived the change to own hair, and only the colour is
  // new.
  game::chooseWigColour(a, 1);
  EXPECT_EQ(game::layerPicture(L::Hair, a, AvatarScene::Create), "Wig2_1.png");

  game::chooseBoughtClothes(a, bought(game::PurchaseSection::Dress, 2));
  EXPECT_FALSE(shows(a, L::Diaper));
  // Diaper 0 is a real diaper, not none, so it has to show and take the dress off.
  game::chooseDiaper(a, 0);
  EXPECT_TRUE(shows(a, L::Diaper));
  EXPECT_FALSE(shows(a, L::Clothes));
  // A shirt goes over a diaper, so unlike the dress it leaves both showing.
  game::chooseShirtColour(a, 0);
  EXPECT_TRUE(shows(a, L::Diaper));
  EXPECT_EQ(game::layerPicture(L::Clothes, a, AvatarScene::Create), "Shirt0_0.png");
}

}  // namespace
