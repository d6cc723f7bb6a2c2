// test_avatar_layers.cpp: the picture every avatar layer shows, scene by scene.
#include "game/rules/avatar_layers.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content_names.hpp"
#include "game/rules/catalogue.hpp"

namespace {

using game::Appearance;
using game::AvatarLayer;
using game::AvatarMoment;
using game::AvatarScene;
using L = AvatarLayer;

// Blank picture of the full-size set. A built layer with nothing to show usually takes it, but the
// hair in the bathroom and the kitchen has a blank of its own.
constexpr const char* P = "Pochinita.png";
// The roster card's blank and canvas, since that scene uses the small set throughout.
constexpr const char* M = "miniPochinita.png";
constexpr const char* X = "";  // the scene does not build this layer

// Everything the kinds allow at once: shirt, collar, built-in wig, pacifier, crown, bought
// glasses; the hidden alternatives hold values too.
Appearance lookA() {
  Appearance a;
  a.body = 3;
  // The head number differs from the body's, and the expected Head3.png shows that the head
  // picture follows the body.
  a.head = 9;
  a.eyesStyle = 1;
  a.eyesColor = 4;
  // Kind 1 selects a built-in wig, named by style and colour as Wig2_12.png; the hair numbers
  // below stay hidden.
  a.useWig = 1;
  a.wigStyle = 2;
  a.wigColor = 12;
  a.hairStyle = 5;
  a.hairColor = 3;
  // Hidden by the pacifier in the create scene, but the bathroom has no pacifier layer and shows
  // it as Mouth6.png.
  a.mouth = 6;
  a.accesorioBoca = 1;
  a.chupeteStyle = 1;
  a.chupeteColor = 8;
  a.arms = 17;
  a.diaper = 1;
  a.diaperColor = 5;
  // Kind 1 is a shirt. Shirt number 0 takes its colour into the name: Shirt0_2.png.
  a.accesorioClothes = 1;
  a.clothes = 0;
  a.clothesColor = 2;
  a.accesorioCuello = 1;
  a.CuelloAccesorio = 7;
  // Kind 1 shows the crown and hides the ornament, whose number is kept.
  a.accesorioCabello = 1;
  a.crown = 14;
  a.chongo = 4;
  a.accesorioOjos = 1;
  a.mask = 2;
  // Glasses styles above 0 have a separate glass picture, named by the same style with its own
  // tint: Lents2_4.png and LentsGlass2_3.png.
  a.lentsStyle = 2;
  a.lentsColor = 4;
  a.lentsColorGlass = 3;
  return a;
}

// The other side of each exclusive choice: dress, bib, own hair, mouth, hair ornament, mask.
Appearance lookB() {
  Appearance a;
  a.body = 14;
  a.head = 14;
  a.eyesStyle = 2;
  a.eyesColor = 10;
  a.useWig = 0;
  a.hairStyle = 7;
  a.hairColor = 7;
  a.wigStyle = 1;
  a.wigColor = 1;
  a.mouth = 13;
  a.accesorioBoca = 0;
  a.chupeteStyle = 2;
  a.chupeteColor = 3;
  a.diaper = 4;
  // Without a colour the name drops its suffix and becomes Diaper4.png.
  a.diaperColor = -1;
  a.accesorioClothes = 0;
  a.clothes = 3;
  // A dress ignores the colour, so the result is Dress3.png and not a name with a 2 at the end.
  a.clothesColor = 2;
  // Neck piece kinds are 0 for a bib, 1 for a collar and 2 for a bow tie.
  a.accesorioCuello = 0;
  a.CuelloAccesorio = 2;
  a.accesorioCabello = 0;
  a.chongo = 19;
  a.crown = 5;
  a.accesorioOjos = 0;
  a.mask = 2;
  a.lentsStyle = 1;
  a.lentsColor = 1;
  a.lentsColorGlass = 1;
  return a;
}

// The free glasses, a bought shirt and wig, a bow tie, a pacifier kind without a pacifier.
Appearance lookC() {
  Appearance a;
  // Kind 2 is a bought wig, named by its number alone: WigShop_9.png, with the colour unused.
  a.useWig = 2;
  a.wigStyle = 9;
  a.wigColor = 3;
  a.accesorioBoca = 1;
  // The kind still hides the mouth, so a pacifier without a style leaves both layers blank.
  a.chupeteStyle = -1;
  a.accesorioClothes = 1;
  a.clothes = 4;
  a.clothesColor = -1;
  a.accesorioCuello = 2;
  a.CuelloAccesorio = 5;
  a.accesorioCabello = 0;
  a.chongo = -1;
  a.accesorioOjos = 1;
  // Style 0 is the free pair, which shows no glass picture, so the tint of 2 below has no effect.
  a.lentsStyle = 0;
  a.lentsColor = 7;
  a.lentsColorGlass = 2;
  return a;
}

// Numbers held without a kind or without a value: nothing shows, the hair neither.
Appearance lookD() {
  Appearance a;
  a.body = 8;
  a.useWig = 0;
  a.hairStyle = 4;
  // A missing colour blanks the hair even though a style is set; the wig style below does not step
  // in because useWig is 0.
  a.hairColor = -1;
  a.wigStyle = 2;
  // With kind -1 the number in clothes is ignored; the neck, hair accessory and eye accessory
  // kinds below work the same way.
  a.accesorioClothes = -1;
  a.clothes = 2;
  a.accesorioCuello = -1;
  a.CuelloAccesorio = 3;
  a.accesorioCabello = -1;
  a.chongo = 2;
  a.crown = 2;
  a.accesorioOjos = -1;
  a.mask = 1;
  a.lentsStyle = 2;
  return a;
}

struct Case {
  const char* what;
  AvatarScene scene;
  Appearance look;
  AvatarMoment moment;
  // In layer order: Body, Diaper, Clothes, NeckPiece, Head, Eyes, Hair, Mouth, Pacifier, Arms,
  // HairOrnament, Crown, Mask, GlassesFrame, Glass.
  std::array<const char*, game::kAvatarLayerCount> pictures;
};

TEST(AvatarLayers, ShowThePictureOfEachLayerForEveryScene) {
  // A moment with no flag set; the rows that need one set a single flag and leave the others at
  // their defaults.
  const AvatarMoment none;
  // An empty string in a row means that the layer is not built, while a blank's name means that it
  // is built and shows nothing. The create scene gives lookA's mouth the blank Pochinita.png,
  // whereas the kitchen has no mouth layer at all.
  const std::vector<Case> cases{
      {"create: shirt, collar, wig, pacifier, crown, bought glasses with glass over the frame",
       AvatarScene::Create,
       lookA(),
       none,
       {"Body3.png", "Diaper1_5.png", "Shirt0_2.png", "Collar7.png", "Head3.png",
        "EyesStyle1_4.png", "Wig2_12.png", P, "ChupeStyle1_8.png", "Arms3_17.png", P, "Crown14.png",
        P, "Lents2_4.png", "LentsGlass2_3.png"}},
      {"create: dress without colour, bib, own hair, mouth, hair ornament, mask",
       AvatarScene::Create,
       lookB(),
       none,
       {"Body14.png", "Diaper4.png", "Dress3.png", "Babero2.png", "Head14.png", "EyesStyle2_10.png",
        "HairStyle7_7.png", "Mouth13.png", P, "Arms14_0.png", "Chongo19.png", P, "Mask2.png", P,
        P}},
      {"create: bought shirt and wig, bow tie, free glasses without glass, pacifier kind alone",
       AvatarScene::Create,
       lookC(),
       none,
       {"Body0.png", P, "Shirt4.png", "Corbatin5.png", "Head0.png", "EyesStyle0_0.png",
        "WigShop_9.png", P, P, "Arms0_0.png", P, P, P, "Lents0_7.png", P}},
      {"create: values without their kind show nothing",
       AvatarScene::Create,
       lookD(),
       none,
       {"Body8.png", P, P, P, "Head8.png", "EyesStyle0_0.png", P, "Mouth0.png", P, "Arms8_0.png", P,
        P, P, P, P}},
      {"roster card: the small picture set and its blank",
       AvatarScene::RosterCard,
       lookA(),
       none,
       {"miniBody3.png", "miniDiaper1_5.png", "miniShirt0_2.png", "miniCollar7.png",
        "miniHead3.png", "miniEyesStyle1_4.png", "miniWig2_12.png", M, "miniChupeStyle1_8.png",
        "miniArms3_17.png", M, "miniCrown14.png", M, "miniLents2_4.png", "miniLentsGlass2_3.png"}},
      {"roster card: own hair without colour",
       AvatarScene::RosterCard,
       lookD(),
       none,
       {"miniBody8.png", M, M, M, "miniHead8.png", "miniEyesStyle0_0.png", M, "miniMouth0.png", M,
        "miniArms8_0.png", M, M, M, M, M}},
      {"shop: the mannequin, whoever the pet is",
       AvatarScene::ShopMannequin,
       lookA(),
       none,
       {"Body14.png", "Diaper11.png", P, P, "Head14.png", "EyesStyle2_9.png", "HairStyle6_0.png",
        "Mouth13.png", P, "Arms14_4.png", P, P, P, P, P}},
      {"shop: the same mannequin for another pet",
       AvatarScene::ShopMannequin,
       lookC(),
       none,
       {"Body14.png", "Diaper11.png", P, P, "Head14.png", "EyesStyle2_9.png", "HairStyle6_0.png",
        "Mouth13.png", P, "Arms14_4.png", P, P, P, P, P}},
      {"bathroom: eye style 2 and the mouth even with a pacifier",
       AvatarScene::Bathroom,
       lookA(),
       none,
       {"Body3.png", X, X, X, "Head3.png", "EyesStyle2_4.png", "Wig2_12.png", "Mouth6.png", X,
        "Arms3_17.png", X, X, X, X, X}},
      {"bathroom: squeezed eyes while the tap turns, the room's blank for no hair",
       AvatarScene::Bathroom,
       lookD(),
       {.tapTurning = true},
       {"Body8.png", X, X, X, "Head8.png", "EyesStyle0_0.png", "PochinitoBathroom.png",
        "Mouth0.png", X, "Arms8_0.png", X, X, X, X, X}},
      {"kitchen: the meal's bib over any neck piece, the pet's own diaper",
       AvatarScene::Kitchen,
       lookB(),
       none,
       {"Body14.png", "Diaper4.png", X, "Babero0.png", "Head14.png", "EyesStyle2_10.png",
        "HairStyle7_7.png", X, X, X, X, X, X, X, X}},
      {"kitchen: a pet without diaper gets diaper 1 in colour 0",
       AvatarScene::Kitchen,
       lookC(),
       none,
       {"Body0.png", "Diaper1_0.png", X, "Babero0.png", "Head0.png", "EyesStyle2_0.png",
        "WigShop_9.png", X, X, X, X, X, X, X, X}},
      {"kitchen: the room's blank for no hair",
       AvatarScene::Kitchen,
       lookD(),
       none,
       {"Body8.png", "Diaper1_0.png", X, "Babero0.png", "Head8.png", "EyesStyle2_0.png",
        "PochinitoFood.png", X, X, X, X, X, X, X, X}},
      {"sick room: crying mouth, sick arms, no bought glasses in bed",
       AvatarScene::SickRoom,
       lookA(),
       none,
       {"Body3.png", "Diaper1_5.png", X, X, "Head3.png", "EyesStyle2_4.png", "Wig2_12.png",
        "Mouth5.png", X, "Arms_Sick3.png", X, X, X, P, X}},
      {"sick room: the free glasses, a diaper for a pet without one",
       AvatarScene::SickRoom,
       lookC(),
       none,
       {"Body0.png", "Diaper1_0.png", X, X, "Head0.png", "EyesStyle2_0.png", "WigShop_9.png",
        "Mouth5.png", X, "Arms_Sick0.png", X, X, X, "Lents0_7.png", X}},
      {"sick room: healed, the pet smiles; a mask is no glasses",
       AvatarScene::SickRoom,
       lookB(),
       {.healed = true},
       {"Body14.png", "Diaper4.png", X, X, "Head14.png", "EyesStyle2_10.png", "HairStyle7_7.png",
        "Mouth9.png", X, "Arms_Sick14.png", X, X, X, P, X}},
      {"memory game: the mascot, whoever the pet is",
       AvatarScene::MemoryGame,
       lookA(),
       none,
       {"Body13.png", "Diaper10.png", X, "Collar4.png", "Head13.png", "EyesStyle2_2.png",
        "HairStyle2_7.png", "Mouth9.png", X, "Arms13_4.png", "Chongo3.png", X, X, X, X}},
      {"memory game: the mascot cries after a lost game",
       AvatarScene::MemoryGame,
       lookB(),
       {.crying = true},
       {"Body13.png", "Diaper10.png", X, "Collar4.png", "Head13.png", "EyesStyle2_2.png",
        "HairStyle2_7.png", "Mouth5.png", X, "Arms13_16.png", "Chongo3.png", X, X, X, X}},
      {"memory game: the mascot raises its arms to throw the coins",
       AvatarScene::MemoryGame,
       lookD(),
       {.throwingCoins = true},
       {"Body13.png", "Diaper10.png", X, "Collar4.png", "Head13.png", "EyesStyle2_2.png",
        "HairStyle2_7.png", "Mouth9.png", X, "Arms13_9.png", "Chongo3.png", X, X, X, X}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const game::AvatarPictures avatar = game::composeAvatar(c.look, c.scene, c.moment);
    for (AvatarLayer layer : game::allAvatarLayers()) {
      // The enum's value is the index, so the order of AvatarLayer must match the order of the
      // pictures in each row.
      const std::string expected = c.pictures[static_cast<std::size_t>(layer)];
      EXPECT_EQ(avatar[layer].built, !expected.empty()) << "layer " << static_cast<int>(layer);
      EXPECT_EQ(avatar[layer].picture, expected) << "layer " << static_cast<int>(layer);
      // The single-layer query must give the same answer as the full composition, including the
      // empty string for an unbuilt layer.
      EXPECT_EQ(game::layerPicture(layer, c.look, c.scene, c.moment), expected);
    }
  }
}

TEST(AvatarLayers, BuildEachSceneOnItsCanvasWithItsZOrders) {
  struct Scene {
    AvatarScene scene;
    const char* canvas;
    std::array<int, game::kAvatarLayerCount> z;  // -1: not built
  };
  // Layers may share a z-order. The shop puts diaper and clothes both at 1, and its glasses at 11
  // lie under the mask at 12, where the create scene has mask, frame and glass all at 12.
  const std::vector<Scene> scenes{
      {AvatarScene::Create, P, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12}},
      {AvatarScene::RosterCard, M, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12}},
      {AvatarScene::ShopMannequin, P, {0, 1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 11}},
      {AvatarScene::Bathroom, P, {0, -1, -1, -1, 4, 5, 6, 7, -1, 9, -1, -1, -1, -1, -1}},
      {AvatarScene::Kitchen, P, {0, 1, -1, 2, 4, 5, 6, -1, -1, -1, -1, -1, -1, -1, -1}},
      {AvatarScene::SickRoom, P, {0, 1, -1, -1, 4, 5, 6, 7, -1, 9, -1, -1, -1, 11, -1}},
      {AvatarScene::MemoryGame, P, {0, 1, -1, 3, 4, 5, 6, 7, -1, 9, 10, -1, -1, -1, -1}},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE(static_cast<int>(s.scene));
    const game::AvatarPictures avatar = game::composeAvatar(Appearance{}, s.scene);
    EXPECT_EQ(avatar.canvas, s.canvas);
    for (AvatarLayer layer : game::allAvatarLayers()) {
      const int z = s.z[static_cast<std::size_t>(layer)];
      EXPECT_EQ(avatar[layer].built, z >= 0) << "layer " << static_cast<int>(layer);
      // An unbuilt layer's z is left unchecked, as -1 is only this table's marker.
      if (z >= 0) {
        EXPECT_EQ(avatar[layer].z, z) << "layer " << static_cast<int>(layer);
      }
    }
  }
}

TEST(AvatarLayers, ChangingTheLookSwapsOnlyTheLayersThatShowIt) {
  struct Change {
    const char* what;
    AvatarScene scene;
    Appearance before;
    std::function<void(Appearance&)> change;
    std::vector<AvatarLayer> changed;
  };
  // lookB leaves the arms at 0. A nonzero pose makes it visible that a new body keeps the pose
  // number.
  Appearance armsUp = lookB();
  armsUp.arms = 9;
  const std::vector<Change> changes{
      {"a new body redraws body, head and arms",
       AvatarScene::Create,
       armsUp,
       [](Appearance& a) { a.body = 4; },
       {L::Body, L::Head, L::Arms}},
      {"the stored head alone changes nothing",
       AvatarScene::Create,
       lookB(),
       [](Appearance& a) { a.head = 2; },
       {}},
      {"a pacifier colour hides the mouth",
       AvatarScene::Create,
       lookB(),
       [](Appearance& a) {
         // lookB already holds pacifier style 2, so switching the kind and colour is enough to
         // show it and blank the mouth.
         a.accesorioBoca = 1;
         a.chupeteColor = 4;
       },
       {L::Mouth, L::Pacifier}},
      {"a mouth hides the pacifier and keeps its style",
       AvatarScene::Create,
       lookA(),
       [](Appearance& a) {
         a.accesorioBoca = 0;
         a.mouth = 2;
       },
       {L::Mouth, L::Pacifier}},
      {"a hair ornament takes the crown off",
       AvatarScene::Create,
       lookA(),
       [](Appearance& a) {
         // The crown number 14 is still stored; kind 0 is what blanks its layer.
         a.accesorioCabello = 0;
         a.chongo = 6;
       },
       {L::HairOrnament, L::Crown}},
      {"a mask takes the glasses and their glass off",
       AvatarScene::Create,
       lookA(),
       [](Appearance& a) {
         // One kind drives three layers: mask 1 appears while the frame and the glass go blank,
         // with their numbers unchanged.
         a.accesorioOjos = 0;
         a.mask = 1;
       },
       {L::Mask, L::GlassesFrame, L::Glass}},
      {"a dress comes without the diaper",
       AvatarScene::Create,
       lookA(),
       [](Appearance& a) {
         a.accesorioClothes = 0;
         a.clothes = 5;
         a.clothesColor = -1;
         // Choosing a dress does not clear the diaper by itself, so the row does it, and that is
         // why the Diaper layer is in the list.
         a.diaper = -1;
         a.diaperColor = -1;
       },
       {L::Diaper, L::Clothes}},
      {"a layer the scene does not build is never swapped",
       AvatarScene::Bathroom,
       lookA(),
       [](Appearance& a) { a.crown = 3; },
       {}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Appearance after = c.before;
    c.change(after);
    // The compositions are compared by what they show. A changed field with no visible effect
    // yields nothing, as with the stored head, since the head picture follows the body.
    EXPECT_EQ(game::changedLayers(game::composeAvatar(c.before, c.scene),
                                  game::composeAvatar(after, c.scene)),
              c.changed);
  }
  // The list above says only that the arms changed. This checks what they changed to: body 4 with
  // pose 9.
  const auto arms = game::composeAvatar(
      [&] {
        Appearance a = armsUp;
        a.body = 4;
        return a;
      }(),
      AvatarScene::Create)[L::Arms];
  EXPECT_EQ(arms.picture, "Arms4_9.png");
  // Here the look stays the same and only the moment differs, so the eyes must be the sole swap.
  EXPECT_EQ(game::changedLayers(
                game::composeAvatar(lookA(), AvatarScene::Bathroom),
                game::composeAvatar(lookA(), AvatarScene::Bathroom, {.tapTurning = true})),
            std::vector<AvatarLayer>{L::Eyes});
}

TEST(AvatarLayers, SceneLooksForceOnlyTheirOwnValues) {
  Appearance shop = lookC();
  shop.diaperColor = 4;
  shop.clothesColor = 2;
  shop.name = "Lola";
  game::applySceneLook(AvatarScene::ShopMannequin, shop);
  EXPECT_EQ(shop.body, 14);
  EXPECT_EQ(shop.diaper, 11);
  EXPECT_EQ(shop.clothes, -1);
  EXPECT_EQ(shop.accesorioOjos, -1);
  // The mannequin leaves the wig, the clothing kind and colours and the name as they were.
  EXPECT_EQ(shop.useWig, 2);
  EXPECT_EQ(shop.wigStyle, 9);
  EXPECT_EQ(shop.wigColor, 3);
  // The shirt kind stays, but with clothes at -1 there is no number to draw and the layer is
  // blank.
  EXPECT_EQ(shop.accesorioClothes, 1);
  EXPECT_EQ(shop.clothesColor, 2);
  EXPECT_EQ(shop.diaperColor, 4);
  EXPECT_EQ(shop.name, "Lola");

  Appearance sick = lookB();
  game::applySceneLook(AvatarScene::SickRoom, sick);
  EXPECT_EQ(sick.mouth, 5);
  // This pose is not what the layer draws: the sick room names its arms by body alone, as in
  // Arms_Sick14.png.
  EXPECT_EQ(sick.arms, 1);
  EXPECT_EQ(sick.eyesStyle, 2);
  // A pet that already has a diaper keeps it, here 4 without a colour; a pet without one is shown
  // in diaper 1, colour 0.
  EXPECT_EQ(sick.diaper, 4);
  EXPECT_EQ(sick.diaperColor, -1);

  Appearance kitchen = lookC();
  kitchen.eyesStyle = 1;
  game::applySceneLook(AvatarScene::Kitchen, kitchen);
  EXPECT_EQ(kitchen.mouth, 9);
  EXPECT_EQ(kitchen.arms, 4);
  EXPECT_EQ(kitchen.diaper, 1);
  EXPECT_EQ(kitchen.diaperColor, 0);
  // The look keeps style 1, although the kitchen's pictures use style 2; composing applies that
  // style without storing it.
  EXPECT_EQ(kitchen.eyesStyle, 1);

  // The bathroom is in this list although it draws eye style 2, because it too picks that style
  // while composing and leaves the look alone.
  for (AvatarScene unchanged :
       {AvatarScene::Create, AvatarScene::RosterCard, AvatarScene::Bathroom}) {
    Appearance look = lookA();
    game::applySceneLook(unchanged, look);
    EXPECT_EQ(look, lookA());
  }
}

TEST(AvatarLayers, DemonstrationPetsLookAsTheRoomsShowThem) {
  Appearance bath;
  // Fills the look in place, name included; composing it afterwards applies the room's own rules
  // on top.
  game::applyDemoPet(AvatarScene::Bathroom, bath);
  EXPECT_EQ(bath.name, "MORFELITA");
  const auto bathroom = game::composeAvatar(bath, AvatarScene::Bathroom);
  EXPECT_EQ(bathroom[L::Body].picture, "Body13.png");
  EXPECT_EQ(bathroom[L::Eyes].picture, "EyesStyle2_2.png");
  EXPECT_EQ(bathroom[L::Hair].picture, "HairStyle2_7.png");
  EXPECT_EQ(bathroom[L::Mouth].picture, "Mouth9.png");
  EXPECT_EQ(bathroom[L::Arms].picture, "Arms13_4.png");

  Appearance food;
  game::applyDemoPet(AvatarScene::Kitchen, food);
  EXPECT_EQ(game::composeAvatar(food, AvatarScene::Kitchen)[L::Diaper].picture, "Diaper1_0.png");

  Appearance churro;
  game::applyDemoPet(AvatarScene::SickRoom, churro);
  EXPECT_EQ(churro.name, "Churro");
  const auto sick = game::composeAvatar(churro, AvatarScene::SickRoom);
  EXPECT_EQ(sick[L::Body].picture, "Body14.png");
  EXPECT_EQ(sick[L::Diaper].picture, "Diaper12.png");
  EXPECT_EQ(sick[L::Eyes].picture, "EyesStyle2_10.png");
  EXPECT_EQ(sick[L::Hair].picture, "HairStyle7_0.png");
  EXPECT_EQ(sick[L::Mouth].picture, "Mouth5.png");
  EXPECT_EQ(sick[L::GlassesFrame].picture, "Lents0_0.png");
}

// Every look the option lists can give a pet, one option swept at a time over its whole range.
std::vector<Appearance> everyListedLook() {
  std::vector<Appearance> looks;
  // Each look starts from the defaults, so the total is the sum of the sweeps and not their
  // product. dress runs before add returns, which keeps the callers' by-reference captures of loop
  // variables valid.
  auto add = [&](const std::function<void(Appearance&)>& dress) {
    Appearance a;
    dress(a);
    looks.push_back(a);
  };
  // Body and arm pose are swept together because both numbers go into the arms picture's name.
  for (int b = 0; b < game::kBodyCount; ++b) {
    for (int p = 0; p < game::kArmPoseCount; ++p)
      add([&](Appearance& a) {
        a.body = a.head = b;
        a.arms = p;
      });
  }
  for (int s = 0; s < game::kEyeStyleCount; ++s) {
    for (int c = 0; c < game::kEyeColourCount; ++c)
      add([&](Appearance& a) {
        a.eyesStyle = s;
        a.eyesColor = c;
      });
  }
  for (int s = 0; s < game::kHairStyleCount; ++s) {
    // Starts at -1 to include hair without a colour, which must give the blank.
    for (int c = -1; c < game::kHairColourCount; ++c)
      add([&](Appearance& a) {
        a.hairStyle = s;
        a.hairColor = c;
      });
  }
  for (int s = 0; s < game::kWigStyleCount; ++s) {
    // The number of colours depends on the style, so the limit is asked per style.
    for (int c = 0; c < game::wigColourCount(s); ++c)
      add([&](Appearance& a) {
        a.useWig = 1;
        a.wigStyle = s;
        a.wigColor = c;
      });
  }
  for (int w = 0; w < game::kShopWigCount; ++w)
    add([&](Appearance& a) {
      a.useWig = 2;
      a.wigStyle = w;
    });
  for (int m = 0; m < game::kMouthCount; ++m)
    add([&](Appearance& a) { a.mouth = m; });
  for (int s = 0; s < game::kPacifierStyleCount; ++s) {
    for (int c = 0; c < game::pacifierColourCount(s); ++c)
      add([&](Appearance& a) {
        a.accesorioBoca = 1;
        a.chupeteStyle = s;
        a.chupeteColor = c;
      });
  }
  for (int d = -1; d < game::kDiaperCount; ++d) {
    // One diaper has coloured variants; the others keep the default colour -1, so their names
    // carry no suffix.
    if (d == game::kColouredDiaper) {
      for (int c = 0; c < game::kDiaperColourCount; ++c)
        add([&](Appearance& a) {
          a.diaper = d;
          a.diaperColor = c;
        });
    } else {
      add([&](Appearance& a) { a.diaper = d; });
    }
  }
  for (int n = 0; n < game::kShopDressCount; ++n)
    add([&](Appearance& a) {
      a.accesorioClothes = 0;
      a.clothes = n;
    });
  // Shirts count from 1 to the limit inclusive, unlike dresses; the free shirt is swept by colour
  // in the next loop.
  for (int n = 1; n <= game::kShopShirtCount; ++n)
    add([&](Appearance& a) {
      a.accesorioClothes = 1;
      a.clothes = n;
    });
  for (int c = 0; c < game::kShirtColourCount; ++c)
    add([&](Appearance& a) {
      a.accesorioClothes = 1;
      a.clothes = game::kFreeShirt;
      a.clothesColor = c;
    });
  for (int kind = 0; kind < 3; ++kind) {
    for (int n = 0; n < game::neckPieceCount(kind); ++n)
      add([&](Appearance& a) {
        a.accesorioCuello = kind;
        a.CuelloAccesorio = n;
      });
  }
  for (int n = 0; n < game::kHairOrnamentCount; ++n)
    add([&](Appearance& a) {
      a.accesorioCabello = 0;
      a.chongo = n;
    });
  for (int n = 0; n < game::kCrownCount; ++n)
    add([&](Appearance& a) {
      a.accesorioCabello = 1;
      a.crown = n;
    });
  for (int n = 0; n < game::kMaskCount; ++n)
    add([&](Appearance& a) {
      a.accesorioOjos = 0;
      a.mask = n;
    });
  // The limit is inclusive because style 0 is the free pair and the bought styles follow it from
  // 1.
  for (int s = 0; s <= game::kShopGlassesStyleCount; ++s) {
    for (int c = 0; c < game::glassesFrameColourCount(s); ++c) {
      // The free pair gets a single pass with tint -1, as its range runs from -1 up to but
      // excluding 0; each other style runs through the tints from 0.
      for (int t = (s == 0 ? -1 : 0); t < (s == 0 ? 0 : game::kGlassTintCount); ++t) {
        add([&](Appearance& a) {
          a.accesorioOjos = 1;
          a.lentsStyle = s;
          a.lentsColor = c;
          a.lentsColorGlass = t;
        });
      }
    }
  }
  return looks;
}

TEST(AvatarLayers, NameOnlyContentFilesForEveryLookTheListsCanGive) {
  rules_test::NameChecker names;
  const AvatarScene scenes[]{AvatarScene::Create,        AvatarScene::RosterCard,
                             AvatarScene::ShopMannequin, AvatarScene::Bathroom,
                             AvatarScene::Kitchen,       AvatarScene::SickRoom,
                             AvatarScene::MemoryGame};
  const AvatarMoment moments[]{
      {}, {.tapTurning = true}, {.healed = true}, {.crying = true}, {.throwingCoins = true}};
  // Seven scenes times five moments give 35 compositions per look, including flags that have no
  // effect in a scene.
  for (const Appearance& look : everyListedLook()) {
    for (AvatarScene scene : scenes) {
      for (const AvatarMoment& moment : moments) {
        const auto avatar = game::composeAvatar(look, scene, moment);
        names.check(avatar.canvas, "canvas");
        for (const auto& layer : avatar.layers) {
          // Unbuilt layers have an empty name, which is no content file and would be reported as
          // missing.
          if (layer.built) names.check(layer.picture, "scene " + std::to_string(int(scene)));
        }
      }
    }
  }
  // The arm poses the kitchen and the sick room animate outside the layer rule.
  for (int b = 0; b < game::kBodyCount; ++b) {
    names.check(game::sickArmsPicture(b), "sick arms");
    for (int pose : {3, 4, 5, 6, 7, 8, 9, 12, 13, 15})
      names.check(game::armsPicture(b, pose), "");
  }
  for (int m : {5, 9, 10, 11})
    names.check(game::mouthPicture(m), "room mouth");
  names.check(game::eyesPicture(0, 10), "tap eyes");
  // Until here names are only collected. This call fails on the unknown ones and also when the
  // list could not be read, so an empty list cannot pass unnoticed.
  names.expectAllKnown();
}

}  // namespace
