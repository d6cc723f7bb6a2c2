// avatar_layers.cpp: the layer rule and its scene variants.
#include "game/rules/avatar_layers.hpp"

#include <string_view>
#include <utility>

namespace game {
namespace {

using L = AvatarLayer;

// Turns a pet's look into one picture name and one z value for each layer a scene builds.
// composeAvatar first lets drawnLook make a copy with the scene's forced values and the moment's
// changes, then walks the scene's list from builtLayers and asks pictureOf for each name, which
// hands the layer to the general rule or to the scene's own variant. The pet passed in is not
// changed on that path. applySceneLook and applyDemoPet, in contrast, write into the look they are
// given. This array fixes the order in which changedLayers reports its results.
constexpr std::array<AvatarLayer, kAvatarLayerCount> kAllLayers{
    L::Body,         L::Diaper, L::Clothes, L::NeckPiece,    L::Head,
    L::Eyes,         L::Hair,   L::Mouth,   L::Pacifier,     L::Arms,
    L::HairOrnament, L::Crown,  L::Mask,    L::GlassesFrame, L::Glass};

// A layer with nothing to show gets a blank picture and still counts as built, so changedLayers
// can report a piece being put on or taken off.
constexpr const char* kBlank = "Pochinita.png";
constexpr const char* kMiniBlank = "miniPochinita.png";

// For example, prefix "mini", base "Body" and 3 give "miniBody3.png".
std::string pic(std::string_view prefix, std::string_view base, int a) {
  std::string name(prefix);
  name += base;
  name += std::to_string(a);
  name += ".png";
  return name;
}

// For example, an empty prefix, base "Shirt", 2 and 5 give "Shirt2_5.png". Negative numbers are
// printed as they are, so a piece that may be absent has to be tested before the call.
std::string pic(std::string_view prefix, std::string_view base, int a, int b) {
  std::string name(prefix);
  name += base;
  name += std::to_string(a);
  name += '_';
  name += std::to_string(b);
  name += ".png";
  return name;
}

// The general rule: what each layer shows for a look, in the picture set named by `set`
// ("" for the full set, "mini" for the small one).
std::string generalRule(AvatarLayer layer, const Appearance& a, std::string_view set,
                        const std::string& blank) {
  switch (layer) {
    case L::Body:
      return pic(set, "Body", a.body);
    case L::Diaper:
      if (a.diaper < 0) return blank;
      // A negative colour means the name has a single number: diaper 12 with colour -1 gives
      // "Diaper12.png", while diaper 1 with colour 0 gives "Diaper1_0.png".
      return a.diaperColor < 0 ? pic(set, "Diaper", a.diaper)
                               : pic(set, "Diaper", a.diaper, a.diaperColor);
    case L::Clothes:
      if (a.clothes < 0) return blank;
      // accesorioClothes says which kind of garment the number in clothes refers to. A dress (0)
      // has no colour in its name, a shirt (1) may have one, and another kind draws blank.
      if (a.accesorioClothes == 0) return pic(set, "Dress", a.clothes);
      if (a.accesorioClothes == 1) {
        return a.clothesColor < 0 ? pic(set, "Shirt", a.clothes)
                                  : pic(set, "Shirt", a.clothes, a.clothesColor);
      }
      return blank;
    case L::NeckPiece:
      if (a.CuelloAccesorio < 0) return blank;
      // The three kinds share the number in CuelloAccesorio, so the same 2 is "Babero2.png",
      // "Collar2.png" or "Corbatin2.png" depending on accesorioCuello.
      switch (a.accesorioCuello) {
        case 0:
          return pic(set, "Babero", a.CuelloAccesorio);
        case 1:
          return pic(set, "Collar", a.CuelloAccesorio);
        case 2:
          return pic(set, "Corbatin", a.CuelloAccesorio);
        default:
          return blank;
      }
    case L::Head:
      // The head follows the body; the stored head value is never drawn.
      return pic(set, "Head", a.body);
    case L::Eyes:
      return pic(set, "EyesStyle", a.eyesStyle, a.eyesColor);
    case L::Hair:
      // Own hair is tested by its colour, not its style, so a negative hairColor is what makes the
      // head bare. Both wig kinds read wigStyle, but only kind 1 puts wigColor in the name.
      if (a.useWig == 0 && a.hairColor >= 0) return pic(set, "HairStyle", a.hairStyle, a.hairColor);
      if (a.useWig == 1 && a.wigStyle >= 0) return pic(set, "Wig", a.wigStyle, a.wigColor);
      if (a.useWig == 2 && a.wigStyle >= 0) return pic(set, "WigShop_", a.wigStyle);
      return blank;
    case L::Mouth:
      // Mouth and Pacifier test accesorioBoca for 0 and 1, so at most one of the two layers is
      // visible. The other stays built with the blank picture.
      return a.accesorioBoca == 0 ? pic(set, "Mouth", a.mouth) : blank;
    case L::Pacifier:
      if (a.accesorioBoca == 1 && a.chupeteStyle >= 0) {
        return pic(set, "ChupeStyle", a.chupeteStyle, a.chupeteColor);
      }
      return blank;
    case L::Arms:
      return pic(set, "Arms", a.body, a.arms);
    case L::HairOrnament:
      // accesorioCabello lets through either the ornament or the crown, so both numbers can stay
      // stored in the look while only one is drawn.
      return a.accesorioCabello == 0 && a.chongo >= 0 ? pic(set, "Chongo", a.chongo) : blank;
    case L::Crown:
      return a.accesorioCabello == 1 && a.crown >= 0 ? pic(set, "Crown", a.crown) : blank;
    case L::Mask:
      // accesorioOjos works the same way for the eyes: 0 allows the mask, 1 allows the glasses.
      return a.accesorioOjos == 0 && a.mask >= 0 ? pic(set, "Mask", a.mask) : blank;
    case L::GlassesFrame:
      if (a.accesorioOjos == 1 && a.lentsStyle >= 0) {
        return pic(set, "Lents", a.lentsStyle, a.lentsColor);
      }
      return blank;
    case L::Glass:
      // The free pair (style 0) has no glass picture.
      if (a.accesorioOjos == 1 && a.lentsStyle >= 1) {
        return pic(set, "LentsGlass", a.lentsStyle, a.lentsColorGlass);
      }
      return blank;
  }
  return blank;
}

// The shop builds its mannequin with a reduced rule: a plain diaper, own hair only, no clothes
// or glasses until an item is tried on, and the mask without its kind.
std::string mannequinRule(AvatarLayer layer, const Appearance& a) {
  const std::string blank = kBlank;
  switch (layer) {
    case L::Diaper:
      // The colour is left out because applySceneLook sets diaper 11 but keeps the pet's own
      // diaperColor. The general rule could then ask for a coloured name instead of
      // "Diaper11.png".
      return a.diaper >= 0 ? pic("", "Diaper", a.diaper) : blank;
    case L::Clothes:
    case L::GlassesFrame:
    case L::Glass:
      return blank;
    case L::Hair:
      // useWig is not read here: applySceneLook leaves it as the pet had it, and the general rule
      // would put a wig on the mannequin instead of "HairStyle6_0.png".
      return a.hairColor >= 0 ? pic("", "HairStyle", a.hairStyle, a.hairColor) : blank;
    case L::Mask:
      return a.mask >= 0 ? pic("", "Mask", a.mask) : blank;
    default:
      return generalRule(layer, a, "", blank);
  }
}

std::string sickRoomRule(AvatarLayer layer, const Appearance& a) {
  const std::string blank = kBlank;
  switch (layer) {
    case L::Mouth:
      // The room shows the mouth whatever the pacifier setting: its crying and smiling are
      // mouth pictures.
      return pic("", "Mouth", a.mouth);
    case L::Arms:
      // The bed has one arms picture per body, so the pose in arms has no effect on this layer.
      return pic("", "Arms_Sick", a.body);
    case L::GlassesFrame:
      // Only the free pair is worn in bed.
      return a.accesorioOjos == 1 && a.lentsStyle == 0 ? pic("", "Lents", 0, a.lentsColor) : blank;
    default:
      return generalRule(layer, a, "", blank);
  }
}

// The mascot's pieces are named directly, whatever their kinds say.
std::string mascotRule(AvatarLayer layer, const Appearance& a) {
  // applySceneLook forces these numbers for the mascot but not the kinds such as useWig or
  // accesorioCuello, which still come from the pet. Going through the general rule, a pet with a
  // wig would change the mascot's hair. Named directly, the pieces are "Diaper10.png",
  // "Collar4.png", "HairStyle2_7.png" and "Chongo3.png" for every pet.
  switch (layer) {
    case L::Diaper:
      return pic("", "Diaper", a.diaper);
    case L::NeckPiece:
      return pic("", "Collar", a.CuelloAccesorio);
    case L::Hair:
      return pic("", "HairStyle", a.hairStyle, a.hairColor);
    case L::Mouth:
      return pic("", "Mouth", a.mouth);
    case L::HairOrnament:
      return pic("", "Chongo", a.chongo);
    default:
      return generalRule(layer, a, "", kBlank);
  }
}

struct BuiltLayer {
  AvatarLayer layer;
  int z;
};

// The lists are built on first use and live until the program ends, so the returned reference
// stays valid. A layer missing from a scene's list is not built there, whatever the look says.
const std::vector<BuiltLayer>& builtLayers(AvatarScene scene) {
  static const std::vector<BuiltLayer> kAll{
      {L::Body, 0},     {L::Diaper, 1},        {L::Clothes, 2},       {L::NeckPiece, 3},
      {L::Head, 4},     {L::Eyes, 5},          {L::Hair, 6},          {L::Mouth, 7},
      {L::Pacifier, 8}, {L::Arms, 9},          {L::HairOrnament, 10}, {L::Crown, 11},
      {L::Mask, 12},    {L::GlassesFrame, 12}, {L::Glass, 12}};
  // This list differs from the full one in z only: clothes share 1 with the diaper, and the
  // glasses sit at 11, under the mask at 12.
  static const std::vector<BuiltLayer> kShop{
      {L::Body, 0},     {L::Diaper, 1},        {L::Clothes, 1},       {L::NeckPiece, 3},
      {L::Head, 4},     {L::Eyes, 5},          {L::Hair, 6},          {L::Mouth, 7},
      {L::Pacifier, 8}, {L::Arms, 9},          {L::HairOrnament, 10}, {L::Crown, 11},
      {L::Mask, 12},    {L::GlassesFrame, 11}, {L::Glass, 11}};
  static const std::vector<BuiltLayer> kBathroom{{L::Body, 0}, {L::Head, 4},  {L::Eyes, 5},
                                                 {L::Hair, 6}, {L::Mouth, 7}, {L::Arms, 9}};
  // The kitchen draws the mouth and the arms as sprites of its own outside the canvas.
  static const std::vector<BuiltLayer> kKitchen{{L::Body, 0}, {L::Diaper, 1}, {L::NeckPiece, 2},
                                                {L::Head, 4}, {L::Eyes, 5},   {L::Hair, 6}};
  // There is no Glass layer, which fits sickRoomRule: it draws only glasses of style 0, and those
  // have no glass picture.
  static const std::vector<BuiltLayer> kSickRoom{{L::Body, 0}, {L::Diaper, 1},       {L::Head, 4},
                                                 {L::Eyes, 5}, {L::Hair, 6},         {L::Mouth, 7},
                                                 {L::Arms, 9}, {L::GlassesFrame, 11}};
  static const std::vector<BuiltLayer> kMascot{
      {L::Body, 0}, {L::Diaper, 1}, {L::NeckPiece, 3}, {L::Head, 4},         {L::Eyes, 5},
      {L::Hair, 6}, {L::Mouth, 7},  {L::Arms, 9},      {L::HairOrnament, 10}};
  switch (scene) {
    case AvatarScene::Create:
    case AvatarScene::RosterCard:
      return kAll;
    case AvatarScene::ShopMannequin:
      return kShop;
    case AvatarScene::Bathroom:
      return kBathroom;
    case AvatarScene::Kitchen:
      return kKitchen;
    case AvatarScene::SickRoom:
      return kSickRoom;
    case AvatarScene::MemoryGame:
      return kMascot;
  }
  return kAll;
}

// The look the pictures are drawn from: the scene's forced values plus the choices that only
// affect pictures and are never written into the shared state.
Appearance drawnLook(const Appearance& pet, AvatarScene scene, const AvatarMoment& moment) {
  // The order matters: applySceneLook overwrites fields that the moment also sets. In the sick
  // room it sets mouth 5, and healed then turns it into 9; the other way round the pet would go on
  // crying.
  Appearance a = pet;
  applySceneLook(scene, a);
  switch (scene) {
    case AvatarScene::Bathroom:
      a.eyesStyle = moment.tapTurning ? 0 : 2;
      break;
    case AvatarScene::Kitchen:
      a.eyesStyle = 2;
      break;
    case AvatarScene::SickRoom:
      if (moment.healed) a.mouth = 9;
      break;
    case AvatarScene::MemoryGame:
      a.eyesStyle = 2;
      // Crying wins when both flags are set, giving "Arms13_16.png" and "Mouth5.png", as the
      // mascot's body is 13.
      if (moment.crying) {
        a.arms = 16;
        a.mouth = 5;
      } else if (moment.throwingCoins) {
        a.arms = 9;
      }
      break;
    default:
      break;
  }
  return a;
}

std::string pictureOf(AvatarLayer layer, const Appearance& a, AvatarScene scene) {
  switch (scene) {
    case AvatarScene::Create:
      return generalRule(layer, a, "", kBlank);
    case AvatarScene::RosterCard:
      return generalRule(layer, a, "mini", kMiniBlank);
    case AvatarScene::ShopMannequin:
      return mannequinRule(layer, a);
    case AvatarScene::Bathroom:
      // The bathroom builds no Pacifier layer, so under the general rule a pet with accesorioBoca
      // 1 would have no mouth at all.
      if (layer == L::Mouth) return pic("", "Mouth", a.mouth);  // never the pacifier
      return generalRule(layer, a, "", "PochinitoBathroom.png");
    case AvatarScene::Kitchen:
      if (layer == L::NeckPiece) return pic("", "Babero", 0);  // the meal's bib
      return generalRule(layer, a, "", "PochinitoFood.png");
    case AvatarScene::SickRoom:
      return sickRoomRule(layer, a);
    case AvatarScene::MemoryGame:
      return mascotRule(layer, a);
  }
  return kBlank;
}

// Both fields are set together, so an old colour cannot combine with the new diaper. A pet with
// diaper 0 or higher keeps its own.
void giveDiaperWhenNone(Appearance& look) {
  if (look.diaper < 0) {
    look.diaper = 1;
    look.diaperColor = 0;
  }
}

}  // namespace

const std::array<AvatarLayer, kAvatarLayerCount>& allAvatarLayers() {
  return kAllLayers;
}

AvatarPictures composeAvatar(const Appearance& pet, AvatarScene scene, const AvatarMoment& moment) {
  const Appearance a = drawnLook(pet, scene, moment);
  AvatarPictures out;
  out.canvas = scene == AvatarScene::RosterCard ? kMiniBlank : kBlank;
  for (const BuiltLayer& b : builtLayers(scene)) {
    // Entries are indexed by the layer's enum value, and those the scene does not build keep their
    // default state.
    out.layers[static_cast<std::size_t>(b.layer)] = {true, b.z, pictureOf(b.layer, a, scene)};
  }
  return out;
}

std::string layerPicture(AvatarLayer layer, const Appearance& pet, AvatarScene scene,
                         const AvatarMoment& moment) {
  // The whole avatar is composed to get one name, so a caller that needs several layers does
  // better to call composeAvatar once.
  return composeAvatar(pet, scene, moment)[layer].picture;
}

std::vector<AvatarLayer> changedLayers(const AvatarPictures& before, const AvatarPictures& after) {
  std::vector<AvatarLayer> changed;
  for (AvatarLayer layer : kAllLayers) {
    const LayerPicture& b = before[layer];
    const LayerPicture& a = after[layer];
    // A layer built on one side only is skipped, and a change of z alone is not reported.
    // Comparing the sick room before and after healing gives just Mouth, from "Mouth5.png" to
    // "Mouth9.png".
    if (a.built && b.built && a.picture != b.picture) changed.push_back(layer);
  }
  return changed;
}

// Applying a scene twice gives the same look as applying it once, so composeAvatar also works on a
// look that already holds these values. Create, RosterCard and Bathroom force nothing.
void applySceneLook(AvatarScene scene, Appearance& look) {
  switch (scene) {
    case AvatarScene::ShopMannequin:
      look.body = 14;
      look.head = 14;
      look.diaper = 11;
      look.clothes = -1;
      look.CuelloAccesorio = -1;
      look.eyesStyle = 2;
      look.eyesColor = 9;
      look.hairStyle = 6;
      look.hairColor = 0;
      look.chupeteStyle = -1;
      look.chupeteColor = -1;
      look.mouth = 13;
      look.arms = 4;
      look.chongo = -1;
      look.crown = -1;
      look.lentsStyle = -1;
      look.lentsColor = -1;
      look.lentsColorGlass = -1;
      look.mask = -1;
      look.accesorioCuello = -1;
      look.accesorioOjos = -1;
      // This one is 0 and not -1 because the general rule draws the mouth only for kind 0; with -1
      // the mannequin would lose "Mouth13.png".
      look.accesorioBoca = 0;
      look.accesorioCabello = -1;
      break;
    case AvatarScene::Kitchen:
      look.mouth = 9;
      look.arms = 4;
      giveDiaperWhenNone(look);
      break;
    case AvatarScene::SickRoom:
      look.mouth = 5;
      look.arms = 1;
      look.eyesStyle = 2;
      giveDiaperWhenNone(look);
      break;
    case AvatarScene::MemoryGame:
      look.body = 13;
      look.head = 13;
      look.diaper = 10;
      look.CuelloAccesorio = 4;
      look.eyesColor = 2;
      look.hairStyle = 2;
      look.hairColor = 7;
      look.mouth = 9;
      look.arms = 4;
      look.chongo = 3;
      break;
    default:
      break;
  }
}

// Only the fields named here are replaced; the others keep what the look held before the call.
void applyDemoPet(AvatarScene room, Appearance& look) {
  switch (room) {
    case AvatarScene::Bathroom:
    case AvatarScene::Kitchen:
      // Only the kitchen needs a diaper, since the bathroom's list has no Diaper layer.
      if (room == AvatarScene::Kitchen) {
        look.diaper = 1;
        look.diaperColor = 0;
      }
      look.body = 13;
      look.head = 13;
      look.eyesColor = 2;
      look.hairStyle = 2;
      look.hairColor = 7;
      look.useWig = 0;
      look.mouth = 9;
      look.arms = 4;
      look.name = "MORFELITA";
      break;
    case AvatarScene::SickRoom:
      look.diaper = 12;
      look.diaperColor = -1;
      look.body = 14;
      look.head = 14;
      look.eyesStyle = 2;
      look.eyesColor = 10;
      look.hairStyle = 7;
      look.hairColor = 0;
      look.useWig = 0;
      look.mouth = 5;
      look.arms = 1;
      // Style 0 together with accesorioOjos 1 is the one combination sickRoomRule draws, here as
      // "Lents0_0.png".
      look.lentsStyle = 0;
      look.lentsColor = 0;
      look.lentsColorGlass = -1;
      look.accesorioCuello = 2;
      look.CuelloAccesorio = 0;
      look.accesorioOjos = 1;
      look.name = "Churro";
      break;
    default:
      break;
  }
}

// Body comes first and pose second, as in the Arms layer: body 13 with pose 4 gives
// "Arms13_4.png".
std::string armsPicture(int body, int pose) {
  return pic("", "Arms", body, pose);
}
std::string sickArmsPicture(int body) {
  return pic("", "Arms_Sick", body);
}
std::string mouthPicture(int mouth) {
  return pic("", "Mouth", mouth);
}
std::string eyesPicture(int style, int colour) {
  return pic("", "EyesStyle", style, colour);
}

}  // namespace game
