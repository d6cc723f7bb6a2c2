// option_layout.hpp: sizes shared by the option buttons' hexagons and the icons drawn over them.
#pragma once

namespace content::option {

// Every hexagon button of the create scene and the shop: as large as the home button.
inline constexpr int kHexSize = 150;
// An icon is centred on its button's lower-left corner, so its canvas is twice the button and the
// art sits over the button: centred in the upper-right quadrant.
inline constexpr int kIconCanvas = 2 * kHexSize;
inline constexpr double kIconCentreX = 1.5 * kHexSize;
inline constexpr double kIconCentreY = 0.5 * kHexSize;
// The side of the square the art fills, inside the hexagon's face.
inline constexpr double kIconArt = 112;

}  // namespace content::option
