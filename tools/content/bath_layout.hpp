// bath_layout.hpp: the bathroom's sketch in design points: art sizes and measuring distances.
//
// One place holds the numbers that the bathroom pictures and its measuring pictures must agree
// on, so that a tool drawn on a shelf board rests where the measured position puts it. Points
// are on the 1368 x 912 design screen, origin bottom-left, y up, like the scene code.
#pragma once

namespace content::bath {

struct Size {
  int w, h;
};

inline constexpr double kScreenW = 1368, kScreenH = 912;

// Pictures the layout reads.
inline constexpr Size kShelf{300, 440};
inline constexpr Size kTable{300, 300};
inline constexpr Size kMirror{240, 300};
inline constexpr Size kCup{100, 170};
inline constexpr Size kShampoo{90, 150};
inline constexpr Size kSoap{110, 70};      // jabonera, jabon, jabonera_ (one swap group)
inline constexpr Size kScrubber{110, 70};  // paste.png
inline constexpr Size kRack{260, 50};
inline constexpr Size kTowel{200, 260};
// The tub back carries the shower pipe, so it rises far above the basin.
inline constexpr Size kTubBack{660, 840};
inline constexpr Size kTubFront{660, 270};
inline constexpr Size kTap{110, 110};  // a round valve handle: it turns on its centre
inline constexpr Size kDentalArea{60, 40};

// Measuring distances (the read dimension of each measuring picture).
inline constexpr int kTableX = 30, kTableY = 1;
inline constexpr int kMirrorX = 60, kMirrorY = 475;
inline constexpr int kCupX = 190, kCupSink = 15;
inline constexpr int kShampooY = 120;
inline constexpr int kScrubberX = 75, kScrubberY = 80;
inline constexpr int kSoapX = 75, kSoapY = 80;
inline constexpr int kRackY = 400;
inline constexpr int kTubY = 10;
inline constexpr int kTapX = 231, kTapY = 105;
inline constexpr int kPetY = 40;

// Anchors that follow from the numbers above on the 1368-wide screen.
inline constexpr double kShelfCx = kScreenW - kShelf.w / 2.0;
inline constexpr double kShelfCy = kScreenH - kShelf.h / 2.0;
inline constexpr double kTubCx = (kTableX + kTable.w + kScreenW - kShelf.w) / 2.0;
inline constexpr double kTubCy = kTubY + kTubBack.h / 2.0;
inline constexpr double kPetCx = kTubCx, kPetCy = kTubCy + kPetY;

// Heights inside the tub pictures (window y): the basin's back rim, the front wall's rim and
// the top of the foam along the front, and the water line where ducks float.
inline constexpr double kBackRimY = 330;
inline constexpr double kFrontRimY = 252;
inline constexpr double kWaterY = 272;
// The shower pipe rises from behind the tap; the head hangs over the pet.
inline constexpr double kPipeX = 985;
inline constexpr double kShowerHeadY = 760;

// Pet in the bath: on-screen width (the width of the room's blank) and the canvas it comes from.
inline constexpr double kPetW = 390;
inline constexpr double kCanvasW = 600, kCanvasH = 780;
inline constexpr double kPetScale = kPetW / kCanvasW;

// Overlay offsets from the pet centre (x, y), signs as the scene applies them.
inline constexpr int kDentalX = 5, kDentalY = 73;       // (-X, -Y)
inline constexpr int kDirtX = 1, kDirtY = 60;           // (-X, -Y)
inline constexpr int kGelX = 1, kGelY = 150;            // (-X, +Y)
inline constexpr int kHeadFoamX = 1, kHeadFoamY = 120;  // (-X, +Y)
inline constexpr int kCreamX = 1, kCreamY = 150;        // (-X, -Y)
inline constexpr int kBodyFoamX = 1, kBodyFoamY = 145;  // (-X, -Y)
inline constexpr Size kDirt{330, 440};
inline constexpr Size kGel{130, 84};
inline constexpr Size kHeadFoam{320, 170};
inline constexpr Size kCream{200, 90};
inline constexpr Size kBodyFoam{300, 130};

// Effects.
inline constexpr int kTubBubblesY = 155;                     // T + (0, -Y)
inline constexpr int kShowerX = 1, kShowerY = 305;           // T + (X, Y)
inline constexpr int kDuckY = 158;                           // T.y - Y
inline constexpr int kGiantBubbleX = 1, kGiantBubbleY = 40;  // P + (-X, -Y)
inline constexpr Size kGiantBubble{600, 600};
inline constexpr Size kDuckBubble{150, 150};
inline constexpr Size kDuck{100, 90};

// Towel act: the pet grows to this width; drops and drip are offsets from its centre.
inline constexpr int kTowelPetW = 560;
inline constexpr int kTowelPetY = 80;  // also the finishing fireworks of every room
inline constexpr int kDropsX = 1, kDropsY = 20;
inline constexpr int kDripX = 1, kDripY = 300;
inline constexpr Size kDrops{540, 720};

// Teeth.
inline constexpr int kBrushDestX = 175, kBrushDestY = 75;  // T + (-X, -Y)
inline constexpr int kPasteDestX = 175, kPasteDestY = 75;  // T + (+X, -Y)
// Small brush tip after its -45 degree turn: brush + (-X, +Y).
inline constexpr int kBrushTipX = 90, kBrushTipY = 75;
inline constexpr Size kPaste{170, 80};  // the step-1 hint lands on it: tipX + w/2 = pasteDestX
inline constexpr Size kBrush{70, 250};
inline constexpr Size kBrushMarker{60, 60};
inline constexpr Size kBigBrush{120, 520};
inline constexpr int kBigTipX = 170, kBigTipY = 170;
// The big brush's hit box, about the teeth's size: a brushing stroke (0.35 of the caries' width) is
// counted between two moments when the box covers the caries' centre, so the box must be
// comfortably wider than that stroke.
inline constexpr Size kBigBrushMarker{400, 240};
inline constexpr Size kMagnifier{720, 720};
inline constexpr double kLensRadius = 282;
inline constexpr int kCariesX = 1, kCariesY = 40;  // magnifier centre + (-X, +Y)
inline constexpr Size kCaries{440, 270};

// Canvas-to-bath point conversion for overlays drawn over the pet's features.
constexpr double fromCanvas(double canvasPx) {
  return canvasPx * kPetScale;
}

}  // namespace content::bath
