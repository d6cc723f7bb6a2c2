// sick_layout.hpp: the sick room's sketch in design points: art sizes, measuring distances and
// the pet's features at the sick-room size.
//
// The room code places illness marks at fixed design offsets from the pet centre and the targets
// at measured offsets; the marks, the targets and the avatar's features must coincide, so the
// numbers live here once. Points are on the 1368 x 912 design screen, origin bottom-left, y up.
#pragma once

#include <array>

namespace content::sick {

struct Size {
  int w, h;
};
struct Offset {
  int x, y;
};

inline constexpr double kScreenW = 1368, kScreenH = 912;

inline constexpr Size kWindow{440, 360};
inline constexpr Size kTable{220, 270};
inline constexpr Size kBed{720, 460};  // back and front share size and centre
inline constexpr Size kLamp{140, 420};
inline constexpr Size kKit{150, 120};
inline constexpr Size kButton{110, 110};  // all six medicine buttons
inline constexpr Size kDrops{70, 220};
inline constexpr Size kPill{110, 46};
inline constexpr Size kSyringe{260, 70};
inline constexpr Size kPlaster{160, 60};
inline constexpr Size kDrop{40, 60};
inline constexpr Size kMarker{50, 50};

// Measuring distances.
inline constexpr int kTableX = 1110, kTableY = 150;
inline constexpr int kBedY = 250;
inline constexpr int kLampX = 80, kLampY = 300;
inline constexpr int kKitY = 345;
inline constexpr int kPetW = 400;
inline constexpr int kPetY = 210;
inline constexpr Offset kPillTarget{5, 75};    // P + (-X, -Y): the mouth
inline constexpr Offset kInjection{120, 150};  // P + (+X, -Y): the right arm
inline constexpr Offset kHeadScrape{71, 81};   // P + (-X, +Y)
inline constexpr Offset kLegScrape{89, 213};   // P + (-X, -Y)
inline constexpr Offset kSyringeTip{118, 55};  // syringe - (X, Y) * 1.2
inline constexpr Offset kTears{66, 30};        // P + (+-X, -1.1 Y)

inline constexpr double kPetCx = kScreenW / 2, kPetCy = kBedY + kPetY;
inline constexpr double kCanvasW = 600;
inline constexpr double kPetScale = kPetW / kCanvasW;

// Marks, as signed offsets from the pet centre (y up), as the room places them.
inline constexpr Offset kPoxCentre{-8, -64};
inline constexpr Offset kHeadacheCentre{-6, 99};
inline constexpr Offset kHeadScrapeMark{-71, 81};
inline constexpr Offset kLegScrapeMark{-89, -213};
// Eye points by eye variant (0 normal, 1 for eye colour 9, 2 for eye colour 10).
inline constexpr std::array<Offset, 3> kRightEye{{{60, -25}, {59, -26}, {57, -26}}};
inline constexpr std::array<Offset, 3> kLeftEye{{{-71, -22}, {-67, -29}, {-63, -24}}};

// Where the chickenpox bursts happen, by the number of spots left before the burst, relative to
// the mark's centre. Picture n keeps the spots of the rows 1..n, so each burst pops a spot that
// is still shown.
struct PoxRow {
  int spotsLeft;
  int count;
  std::array<Offset, 2> spots;
};
inline constexpr std::array<PoxRow, 18> kPoxRows{{
    {18, 1, {{{64, 132}, {}}}},
    {17, 1, {{{86, -68}, {}}}},
    {16, 2, {{{-93, -26}, {38, -118}}}},
    {15, 2, {{{93, 138}, {-38, -92}}}},
    {14, 1, {{{-62, -188}, {}}}},
    {13, 1, {{{-23, 134}, {}}}},
    {12, 1, {{{93, -127}, {}}}},
    {11, 2, {{{-118, 43}, {-18, -58}}}},
    {10, 2, {{{58, -43}, {-62, -112}}}},
    {9, 2, {{{-67, -152}, {57, -94}}}},
    {8, 2, {{{66, -184}, {68, -155}}}},
    {7, 2, {{{-132, 93}, {126, 26}}}},
    {6, 2, {{{-91, -68}, {-101, -88}}}},
    {5, 2, {{{130, 123}, {28, -83}}}},
    {4, 1, {{{12, -120}, {}}}},
    {3, 1, {{{40, 181}, {}}}},
    {2, 1, {{{5, 84}, {}}}},
    {1, 1, {{{-48, 182}, {}}}},
}};
inline constexpr Size kPox{300, 420};
inline constexpr int kPoxSpotRadius = 11;

inline constexpr Size kHeadache{420, 270};
inline constexpr Size kHeadScrapeSize{74, 54};
inline constexpr Size kLegScrapeSize{44, 36};
inline constexpr Size kEyeMark{96, 86};

// Medicines laid beside the pet (offsets from the pet centre).
inline constexpr Offset kDropsRest{373, 128};
inline constexpr Offset kPillRest{350, 94};
inline constexpr Offset kPlasterRest{350, 74};

// Dark room.
inline constexpr Size kVeil{8, 8};
inline constexpr Size kCoinPile{180, 140};

}  // namespace content::sick
