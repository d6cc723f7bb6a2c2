// avatar_layers.hpp: which picture each layer of a pet avatar shows, in every scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/rules/appearance.hpp"

namespace game {

// The fifteen layers of an avatar, in the order a scene attaches them to the canvas. The three
// eye pieces share one z-order, so this order is what puts the glass over the frame.
enum class AvatarLayer {
  Body,
  Diaper,
  Clothes,
  NeckPiece,
  Head,
  Eyes,
  Hair,
  Mouth,
  Pacifier,
  Arms,
  HairOrnament,
  Crown,
  Mask,
  GlassesFrame,
  Glass,
};
inline constexpr int kAvatarLayerCount = 15;
const std::array<AvatarLayer, kAvatarLayerCount>& allAvatarLayers();

// The scenes that draw a pet; each builds its own cut of the layers.
enum class AvatarScene {
  Create,         // every layer, full-size pictures
  RosterCard,     // every layer, the small "mini" pictures
  ShopMannequin,  // the shop's fixed mannequin look
  Bathroom,
  Kitchen,
  SickRoom,
  MemoryGame,  // the game's fixed mascot
};

// Passing states of a scene that change what a layer shows. Each flag is read only by the scene
// it names and ignored elsewhere.
struct AvatarMoment {
  bool tapTurning = false;     // bathroom: the shower tap turns, the pet squeezes its eyes
  bool healed = false;         // sick room: the illness is healed, the pet smiles
  bool crying = false;         // memory game lost: the mascot cries
  bool throwingCoins = false;  // memory game won: the mascot raises its arms to throw coins
};

// One layer as a scene builds it. A layer the scene does not build has built = false and no
// picture; a built layer with nothing to show carries the scene's blank picture.
struct LayerPicture {
  bool built = false;
  int z = 0;
  std::string picture;
  bool operator==(const LayerPicture&) const = default;
};

// Class representing the pictures of one avatar: the canvas picture and the fifteen layers,
// indexed by AvatarLayer. Scenes attach the built layers in index order at their z-order, each
// centred on the canvas.
struct AvatarPictures {
  std::string canvas;
  std::array<LayerPicture, kAvatarLayerCount> layers;

  const LayerPicture& operator[](AvatarLayer layer) const {
    return layers[static_cast<std::size_t>(layer)];
  }
  bool operator==(const AvatarPictures&) const = default;
};

// The layer rule: the canvas and every layer's picture for a pet drawn in a scene, with the
// values that scene forces (see applySceneLook) and the picture-only choices it makes (the
// rooms' eye style, the bathroom's and sick room's mouth that ignores the pacifier, the mascot).
AvatarPictures composeAvatar(const Appearance& pet, AvatarScene scene,
                             const AvatarMoment& moment = {});

// The picture of one layer, as composeAvatar gives it ("" when the scene does not build it).
std::string layerPicture(AvatarLayer layer, const Appearance& pet, AvatarScene scene,
                         const AvatarMoment& moment = {});

// The layers whose picture differs between two compositions of one scene. A handler that
// changes the look composes before and after and swaps only these textures.
std::vector<AvatarLayer> changedLayers(const AvatarPictures& before, const AvatarPictures& after);

// The values a scene writes into the shared appearance state before it builds its avatar:
// the shop's mannequin look, the mascot of the memory game, and the sick room's and kitchen's
// forced mouth, arms and diaper. Other scenes change nothing. composeAvatar applies the same
// values itself, so calling this is only needed to keep the shared state as those scenes leave it.
void applySceneLook(AvatarScene scene, Appearance& look);

// The demonstration pet a room shows when it is opened from the activity hub (Bathroom,
// Kitchen or SickRoom; other scenes change nothing). Only the attributes that pet fixes are set.
void applyDemoPet(AvatarScene room, Appearance& look);

// Picture names used outside the layer rule: the kitchen's own arms sprite, the sick room's
// arm animation frames, and the single-layer swaps the rooms and the memory game make.
std::string armsPicture(int body, int pose);     // "Arms%d_%d.png"
std::string sickArmsPicture(int body);           // "Arms_Sick%d.png"
std::string mouthPicture(int mouth);             // "Mouth%d.png"
std::string eyesPicture(int style, int colour);  // "EyesStyle%d_%d.png"

}  // namespace game
