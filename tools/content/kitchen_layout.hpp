// kitchen_layout.hpp: picture sizes and the kitchen's layout sketch on the 1368 x 912 design
// screen.
//
// The game places most kitchen objects by the sizes of measuring pictures, so the art sizes here
// and the measuring values derived from them must agree. Screen positions below are design
// points with the origin at the bottom left and y up (the game's convention); art coordinates
// inside a picture are pixels from its top-left corner with y down (cairo's).
#pragma once

namespace content::kitchen {

struct Size {
  int w = 0, h = 0;
};

inline constexpr double kScreenW = 1368;
inline constexpr double kScreenH = 912;

// --- Pictures (design pixels at scale 1) -------------------------------------------------------
inline constexpr Size kChair{420, 560};  // the high chair's art, in sillaFoodPt1/2
// Air on each side of the chair's art in its pictures: the chair stands at the window's left edge
// and the pet's hair buns reach past the chair's sides, so without it a wide hairdo is cut off.
inline constexpr int kChairAir = 32;
inline constexpr Size kChairPicture{kChair.w + 2 * kChairAir, kChair.h};  // bottom-left corner
inline constexpr Size kTable{760, 280};        // mesaFood, bottom-right corner
inline constexpr Size kPantry{320, 520};       // chineroBGFood and chineroFood, tops aligned
inline constexpr Size kFridge{300, 600};       // refriFood
inline constexpr Size kWipesBox{150, 130};     // cajaToallitasHumedas
inline constexpr Size kWipe{140, 120};         // toallitaHumeda
inline constexpr Size kMouth{120, 90};         // mouthFood/Pepe/Tacita, in avatar canvas pixels
inline constexpr Size kCloud{320, 260};        // nubeFood0-7 and every cloud icon
inline constexpr Size kShelf{1000, 700};       // areaEstantes, estanteRefri, estanteAlacena
inline constexpr Size kCarton{120, 200};       // jugo*, jugo*_, lecheCajaMesa
inline constexpr Size kWaterBottle{100, 200};  // boteAguaRefri, boteAguaMesa, boteAguaMesa2
inline constexpr Size kBottle{90, 200};        // pepitoVacioPt1-3 and its liquid levels
inline constexpr Size kTeat{66, 80};           // pepitoMamila
inline constexpr Size kCup{130, 150};          // tacitaMesaPt1-3, tacitaMesaFullJugo*
inline constexpr Size kStream{60, 258};  // liquidoCajaLeche*, liquidoCajaJugo*, liquidoBoteAgua*
inline constexpr Size kCanOnTable{120, 140};  // lechePolvoMesa
inline constexpr Size kScoop{200, 70};        // cucharaLecheMesa, 2, 3
inline constexpr Size kScoopMarker{56, 56};   // contactCucharaLeche (a transparent sensing square)
inline constexpr Size kPowder{40, 60};        // polvoLecheDown
inline constexpr Size kJar{130, 150};         // closed jars and every open-jar layer
inline constexpr Size kSpoon{190, 60};        // cucharaPapilla, its spoonfuls, cucharaAlacena
inline constexpr Size kSpoonMarker{50, 50};   // contactCucharaPapilla (transparent)
inline constexpr Size kBite{56, 46};          // _Papilla*
inline constexpr Size kCupcake{150, 150};     // every cupcake layer and frame
inline constexpr Size kStains{150, 90};       // manchasLustre*
// In the pantry (smaller versions of the table objects).
inline constexpr Size kPantryBottle{56, 124};  // pepitoAlacena
inline constexpr Size kPantryCup{78, 90};      // tacitaAlacena
inline constexpr Size kPantryCan{72, 84};      // lechePolvoAlacena
inline constexpr Size kPantryScoop{110, 38};   // cucharaLecheAlacena
inline constexpr Size kPantryDoor{140, 258};   // alacenitaMilk
// The game shows the shelf panel, and so the kShelf pictures, at this scale (FoodVobi's panel):
// the set for large screens makes them at it.
inline constexpr double kShelfPanelScale = 0.87;

// --- Pet ---------------------------------------------------------------------------------------
// The pet sits in the high chair, over the middle of its art; "PochinitoFood.png" is 420 wide, so
// a 600-wide avatar canvas is drawn at 0.7.
inline constexpr double kPetX = kChairAir + kChair.w / 2.0, kPetY = 420;
inline constexpr double kPetScale = 0.7;
// The mouth in avatar canvas pixels from the canvas centre (x right, y down).
inline constexpr double kMouthCanvasX = -8, kMouthCanvasY = 112;

// --- Table (top surface is a band in perspective: objects stand anywhere inside it) -----------
inline constexpr double kTableX = kScreenW - kTable.w / 2.0;  // 988
inline constexpr double kTableY = kTable.h / 2.0;             // 140
inline constexpr double kTableTopFront = 115;  // art y of the front edge of the top surface
inline constexpr double kTableDrape = 168;     // art y of the tablecloth's hem
inline constexpr int kOnTableY = 150;          // centre height of bottle, cup, carton, wipes box
inline constexpr int kBottleOnTableX = 240;    // bottle and cup: left of the table centre
inline constexpr int kWipesBoxX = 250;         // wipes box: right of the table centre
inline constexpr int kCanOnTableY = 136;
inline constexpr int kScoopOnTableY = 65;  // lies in front of the wipes box
inline constexpr int kSpoonOnTableX = 100, kSpoonOnTableY = 110;

// --- Pantry (art y = 0 at the pantry's top, screen y 910) -----------------------------------
inline constexpr int kPantryY = 650;                              // centre of the pantry back
inline constexpr double kPantryTop = kPantryY + kPantry.h / 2.0;  // 910
inline constexpr double kPantrySide = 16;                         // side wall thickness
inline constexpr double kPantryColumn = 160;                      // x of the middle divider
inline constexpr double kPantryCrown = 26;                        // art y of the crown's bottom
inline constexpr double kPantryDoorsBottom = 216;
inline constexpr double kPantryOpenTop = 236;      // below the thick divider board
inline constexpr double kPantryMiddleShelf = 370;  // top surface of the middle shelf
inline constexpr double kPantryBoard = 12;
inline constexpr double kPantryFloor = 490;  // top surface of the bottom board
// Screen centres of the pantry's compartments: the left holds the bottle (upper) and the cup
// (lower); the right one is closed by the small door and holds the can (upper) and the scoop.
inline constexpr double kPantryLeftX = kScreenW - kPantry.w + (kPantrySide + kPantryColumn - 8) / 2;
inline constexpr double kPantryRightX =
    kScreenW - kPantry.w + (kPantryColumn + 8 + kPantry.w - kPantrySide) / 2;

// --- Fridge --------------------------------------------------------------------------------
inline constexpr int kFridgeY = 420;

// --- High chair (art y = 0 at the chair's top, screen y 560) ---------------------------------
inline constexpr double kTrayTop = 294;     // art y of the back edge of the tray's top surface
inline constexpr double kTrayFront = 324;   // art y of the tray's front edge
inline constexpr double kTrayBottom = 342;  // art y of the bottom of the tray's front face
inline constexpr int kOnTrayX = 130, kOnTrayY = 30;  // jar and cupcake on the tray

// --- Wants cloud ---------------------------------------------------------------------------
inline constexpr int kCloudFromPetX = 330, kCloudFromPetY = 250;
// The bubble where the cloud icons are drawn (cloud picture pixels).
inline constexpr double kBubbleX = 186, kBubbleY = 106, kBubbleSize = 172;

// --- Shelf panel (offsets from the shelf area's centre, y up) ------------------------------
// Top surfaces of the three boards of both shelves.
inline constexpr double kBoards[3] = {110, -106, -322};
inline constexpr double kBoardThickness = 14;
inline constexpr int kCartonX1 = 110, kCartonX2 = 330;
inline constexpr int kJarColumn = 250;
inline constexpr int kCupcakeStartX = 225;  // slots step by one cupcake width (150)

// --- Pouring (vessel-local offsets from the vessel's centre, y up) -------------------------
// Where a pouring carton's spout and the water bottle's mouth end up, and how far down the
// streams reach (the bottle's and the cup's openings are about 40 above their centres).
inline constexpr double kSpoutTargetX = 0, kSpoutTargetY = 186;
inline constexpr double kWaterMouthTargetX = 6;
inline constexpr double kStreamTop = 190, kStreamBottom = -68;
static_assert(kStream.h == kStreamTop - kStreamBottom, "a stream picture spans its fall");
// The carton's spout and the water bottle's mouth in their pictures (y down, spout on the right).
inline constexpr double kCartonSpoutX = 86, kCartonSpoutY = 32;
inline constexpr double kWaterMouthX = 50, kWaterMouthY = 22;
// The milk scoop's bowl in its picture, and where it pours over the bottle.
inline constexpr double kScoopBowlX = 38, kScoopBowlY = 35, kScoopBowlR = 28;
inline constexpr double kScoopOverBottleY = 162;
// Scales while dragged: cartons and the water bottle 1.1, everything else 1.2.
inline constexpr double kHeldSmall = 1.1, kHeld = 1.2;
inline constexpr double kCartonPourDeg = -70, kWaterPourDeg = -90.6;

}  // namespace content::kitchen
