// dressing.hpp: what each choice of the create scene's option lists does to a pet's look.
#pragma once

#include <vector>

#include "game/rules/appearance.hpp"
#include "game/rules/avatar_layers.hpp"
#include "game/rules/catalogue.hpp"

namespace game {

// The effect of one choice: the avatar layers to redraw (each from the changed look) and the
// record keys to store, always with the look's values after the change. Layers not named keep
// their picture even when a value they read was changed by an earlier step (an opening list sets
// the style whose colours it shows, and the pet keeps its old look until a colour is chosen).
struct DressingChange {
  std::vector<AvatarLayer> layers;
  std::vector<Attribute> stored;
  bool operator==(const DressingChange&) const = default;
};

// Each function changes `look` as the choice says and returns what to redraw and store. `t` is
// the tag of the tapped list button.
DressingChange chooseBody(Appearance& look, int t);        // body, head and arms follow it
DressingChange chooseArms(Appearance& look, int t);        // an arm pose
DressingChange chooseEyesColour(Appearance& look, int t);  // eye colour of the style shown
DressingChange chooseMouth(Appearance& look, int t);       // shows the mouth, hides the pacifier
DressingChange choosePacifierColour(Appearance& look, int t);  // pacifier of the style shown
DressingChange chooseHairColour(Appearance& look, int t);      // natural hair of the style shown
DressingChange chooseWigColour(Appearance& look, int t);       // built-in wig of the style shown
DressingChange chooseBoughtWig(Appearance& look, int wigNumber);
// A diaper without colours (any but the coloured one); a dress comes off with it.
DressingChange chooseDiaper(Appearance& look, int t);
// A colour of the coloured diaper; a dress comes off with it.
DressingChange chooseDiaperColour(Appearance& look, int t);
// A bought shirt (worn over the diaper) or a bought dress (which takes the diaper off).
DressingChange chooseBoughtClothes(Appearance& look, const BoughtItem& item);
DressingChange chooseShirtColour(Appearance& look, int t);  // the free shirt in a colour
// A piece of the neck kind shown (bib, collar or bow tie).
DressingChange chooseNeckPiece(Appearance& look, int t);
DressingChange chooseHairOrnament(Appearance& look, int t);  // takes a crown off
DressingChange chooseCrown(Appearance& look, int t);         // takes a hair ornament off
DressingChange chooseMask(Appearance& look, int t);          // takes glasses off
DressingChange chooseFreeGlasses(Appearance& look, int t);   // frame colour; takes a mask off
// A glass tint of the bought pair shown (its style and frame colour are already in `look`).
DressingChange chooseGlassTint(Appearance& look, int t);

// The none buttons, by their tag: 1 hair (natural or wig), 2 diaper, 4 neck piece, 6 head piece
// (hair ornament and crown), 7 eye piece (mask and glasses). The values removed are set to -1 in
// the look as in the record. Another tag changes nothing.
DressingChange removePiece(Appearance& look, int noneTag);

}  // namespace game
