// test_kitchen_pictures.cpp: the kitchen's generated pictures agree in size where the game swaps,
// animates or stacks them, and its measuring pictures place objects where the art expects them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "unit/content/png_picture.hpp"

namespace {

// Checks the kitchen art by pixel dimensions alone: picture names go in, sizes come out, and the
// tests compare those sizes or turn them into boxes on the design screen. The first two tests work
// on lists of names and compare bare sizes. The layout tests build a Kitchen, which derives the
// anchor points of pet, pantry, table and chair from picture sizes, then place objects around
// those anchors and ask whether the boxes contain or overlap each other. Offsets come from
// measuring pictures, whose width or height is itself the distance, so changing such a picture
// moves an object. The tests share no state; each layout test measures everything afresh.
struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

// Turns the helper's pair into a Size, so that whole sizes compare with == and failure messages
// can name w and h.
Size pngSize(const std::string& file) {
  const auto [w, h] = content_test::pngSize(file);
  return {w, h};
}

int widthOf(const std::string& file) {
  return pngSize(file).w;
}
int heightOf(const std::string& file) {
  return pngSize(file).h;
}

// Both ends are included: numbered("nubeJugo", 1, 6) gives six names, nubeJugo1.png to
// nubeJugo6.png. A given suffix replaces ".png" entirely, so it has to carry the extension itself,
// as "_2.png" does. If first is above last, the list is empty.
std::vector<std::string> numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix = ".png") {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i)
    names.push_back(prefix + std::to_string(i) + suffix);
  return names;
}

// Flattens the parts in the order given and keeps duplicates. Order matters to the size test,
// which measures a whole group against its first name.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}

// An axis-aligned box by centre and size, y up.
struct Box {
  // x and y are the centre, not a corner. The values are doubles so that halving an odd pixel size
  // keeps its half: a box 5 wide centred at 10 runs from 7.5 to 12.5.
  double x, y, w, h;
  double left() const { return x - w / 2; }
  double right() const { return x + w / 2; }
  double bottom() const { return y - h / 2; }
  double top() const { return y + h / 2; }
  // Edges count as inside, so a point lying exactly on the border is contained.
  bool contains(double px, double py) const {
    return px >= left() && px <= right() && py >= bottom() && py <= top();
  }
  // Edges may coincide here too: a box contains itself, and an object flush with its container
  // passes.
  bool contains(const Box& b) const {
    return b.left() >= left() && b.right() <= right() && b.bottom() >= bottom() && b.top() <= top();
  }
  // Strict comparisons make boxes that merely share an edge count as separate. The cupcake grid
  // depends on this, because its columns are spaced by exactly one picture width.
  bool overlaps(const Box& b) const {
    return b.left() < right() && left() < b.right() && b.bottom() < top() && bottom() < b.top();
  }
};

// Centres the picture at x, y. The scale applies to the size alone, so a caller that wants a
// scaled offset must multiply it before passing the position.
Box boxOf(const std::string& picture, double x, double y, double scale = 1) {
  Size s = pngSize(picture);
  return {x, y, s.w * scale, s.h * scale};
}

// Builds groups of names that must agree, then measures each group against its own first picture.
// Different groups are free to differ in size.
TEST(KitchenPictures, FramesAndSwappedPicturesShareOneSize) {
  std::vector<std::string> cloudIcons =
      joined({numbered("nubeFood", 0, 7),
              numbered("nubePapilla", 0, 2),
              numbered("nubePapirica", 0, 3),
              {"nubePepito.png", "nubeMilkCaja.png", "nubeMilkPolvo.png"},
              numbered("nubeCupcakeBase", 0, 3),
              numbered("nubeCupcakeLustre", 0, 8),
              numbered("nubeCupcakeDeco", 0, 10),
              numbered("nubeJugo", 1, 6)});
  // The cupcakeDeco pictures without a frame suffix belong to the same group as the framed ones,
  // and cupcakeDeco0.png becomes the reference size.
  std::vector<std::string> cupcakes = numbered("cupcakeDeco", 0, 10);
  // Each of the four frames adds 4 bases, 9 lustres and 11 decos, 24 names in all. With the 11
  // unframed decos the group ends up with 107 pictures.
  for (int f = 0; f <= 3; ++f) {
    const std::string frame = "_" + std::to_string(f) + ".png";
    for (auto part : {numbered("cupcakeBase", 0, 3, frame), numbered("cupcakeLustre", 0, 8, frame),
                      numbered("cupcakeDeco", 0, 10, frame)}) {
      cupcakes.insert(cupcakes.end(), part.begin(), part.end());
    }
  }
  // Both jar families go into one group, so a papilla layer must match a papirica layer as well as
  // its own kind. The first name, papiricaSinFood.png, sets the size.
  std::vector<std::string> jarLayers = {"papiricaSinFood.png", "papillaSinFoodCrema.png"};
  for (int j = 0; j <= 3; ++j) {
    const std::string n = "papirica" + std::to_string(j);
    for (auto part : {std::vector<std::string>{n + "Pt1.png", n + "Pt2.png", n + "Pt3.png"},
                      numbered(n + "Food", 0, 3)}) {
      jarLayers.insert(jarLayers.end(), part.begin(), part.end());
    }
  }
  // This family has three jars with one Base picture each, where the papirica jars have four with
  // three Pt layers each. Both have Food pictures 0 to 3.
  for (int j = 0; j <= 2; ++j) {
    const std::string n = "papilla" + std::to_string(j);
    jarLayers.push_back(n + "Base.png");
    for (const auto& f : numbered(n + "Food", 0, 3))
      jarLayers.push_back(f);
  }
  std::vector<std::vector<std::string>> groups = {
      cloudIcons,
      cupcakes,
      jarLayers,
      joined({{"pepitoVacioPt1.png", "pepitoVacioPt2.png", "pepitoVacioPt3.png"},
              numbered("pepitoLechePt", 0, 5),
              numbered("pepitoAguaPt", 0, 5)}),
      joined({{"tacitaMesaPt1.png", "tacitaMesaPt2.png", "tacitaMesaPt3.png"},
              numbered("tacitaMesaFullJugo", 0, 6)}),
      joined({numbered("liquidoCajaLeche", 0, 5), numbered("liquidoBoteAgua", 0, 4),
              numbered("liquidoCajaJugo1_", 0, 5), numbered("liquidoCajaJugo6_", 0, 5)}),
      {"jugoLeche.png", "jugoLeche_.png", "lecheCajaMesa.png", "jugoFresa.png", "jugoFresa_.png",
       "jugoBanana.png", "jugoBanana_.png", "jugoManzana.png", "jugoManzana_.png", "jugoUva.png",
       "jugoUva_.png", "jugoNaranja.png", "jugoNaranja_.png", "jugoArandano.png",
       "jugoArandano_.png"},
      {"boteAguaMesa.png", "boteAguaMesa2.png"},
      {"cucharaLecheMesa.png", "cucharaLecheMesa2.png", "cucharaLecheMesa3.png"},
      joined({{"cucharaPapilla.png"},
              numbered("cucharaPapilla0_", 0, 3),
              numbered("cucharaPapilla1_", 0, 2)}),
      {"mouthFood.png", "mouthPepe.png", "mouthTacita.png"},
      {"areaEstantes.png", "estanteRefri.png", "estanteAlacena.png"},
  };
  // Adds nine separate groups of three pictures. The three must agree for one value of g, but
  // stains of different g are not compared.
  for (int g = 0; g <= 8; ++g)
    groups.push_back(numbered("manchasLustre" + std::to_string(g) + "_", 0, 2));
  for (const auto& group : groups) {
    const Size first = pngSize(group.front());
    // The reference must have a real size before anything is compared with it. Otherwise a group
    // whose pictures all measured 0x0 would agree with itself and pass. ASSERT ends the whole test
    // here, while the EXPECT below carries on and reports every mismatch in the group.
    ASSERT_GT(first.w, 0) << group.front() << " is missing";
    for (const auto& name : group) {
      Size s = pngSize(name);
      EXPECT_EQ(s, first) << name << " is " << s.w << "x" << s.h << ", " << group.front() << " is "
                          << first.w << "x" << first.h;
    }
  }
}

TEST(KitchenPictures, MeasuringPicturesAreThinWhereNothingIsRead) {
  // For these pictures the width is the distance and the height carries no meaning, so it may be 1
  // to 4 pixels. A measuring picture used through widthOf belongs in this list.
  const std::vector<std::string> widthRead = {"separadorVobiFoodX.png",
                                              "separadorMouthFoodX.png",
                                              "separadorPepitoAlacenaX.png",
                                              "separadorTacitaAlacenaX.png",
                                              "separadorLechePolvoAlacenaX.png",
                                              "separadorCucharaLecheAlacenaX.png",
                                              "separadorAlacenitaX.png",
                                              "separadorPepitoMesaX.png",
                                              "separadorMesaCajaToallitasX.png",
                                              "separadorCajaFromPepeX.png",
                                              "separadorBoteAguaFromPepeX.png",
                                              "separadorCucharaLecheUpPepeX.png",
                                              "separadorMesitaPapillaSelectX.png",
                                              "separadorCucharaPapillaX.png",
                                              "separadorMesitaCupcakeSelectX.png",
                                              "sepadorNubeFoodX.png",
                                              "separadorManchasCupcakeX.png",
                                              "separadorJugoX1.png",
                                              "separadorJugoX2.png",
                                              "separadorPapillasX.png",
                                              "separadorCupcakeRefriX2.png"};
  // The reverse case: the height is the distance and the width stays within 4 pixels. The list
  // decides which side is checked, not the letter in the name:
  // separadorLiquidoBoteAguaFromPepeX.png ends in X and is held to the height rule.
  const std::vector<std::string> heightRead = {"separadorVobiFoodY.png",
                                               "separadorMouthFoodY.png",
                                               "separadorVobiBocaY.png",
                                               "separadorChineroY.png",
                                               "separadorPepitoAlacenaY.png",
                                               "separadorTacitaAlacenaY.png",
                                               "separadorLechePolvoAlacenaY.png",
                                               "separadorCucharaLecheAlacenaY.png",
                                               "separadorAlacenitaY.png",
                                               "separadorRefriY.png",
                                               "separadorPepitoMesaY.png",
                                               "separadorLechePolvoMesaY.png",
                                               "separadorCucharaLecheMesaY.png",
                                               "separadorCajaFromPepeY.png",
                                               "separadorLiquidoCajaFromPepeY.png",
                                               "separadorBoteAguaFromPepeY.png",
                                               "separadorLiquidoBoteAguaFromPepeX.png",
                                               "separadorLiquidoBoteAguaFromPepeY.png",
                                               "separadorCucharaLecheUpPepeY.png",
                                               "separadorMesitaPapillaSelectY.png",
                                               "separadorCucharaPapillaY.png",
                                               "separadorMesitaCupcakeSelectY.png",
                                               "sepadorNubeFoodY.png",
                                               "separadorManchasCupcakeY.png",
                                               "separadorJugoY1.png",
                                               "separadorJugoY2.png",
                                               "separadorPapillasY1.png",
                                               "separadorPapillasY2.png",
                                               "separadorPapillasY3.png",
                                               "separadorPapillasY4.png",
                                               "separadorCupcakeRefriY1.png",
                                               "separadorCupcakeRefriY2.png",
                                               "separadorCupcakeRefriY3.png"};
  for (const auto& name : widthRead) {
    Size s = pngSize(name);
    EXPECT_GT(s.w, 0) << name;
    EXPECT_TRUE(s.h > 0 && s.h <= 4) << name << " is " << s.h << " high";
  }
  for (const auto& name : heightRead) {
    Size s = pngSize(name);
    EXPECT_GT(s.h, 0) << name;
    EXPECT_TRUE(s.w > 0 && s.w <= 4) << name << " is " << s.w << " wide";
  }
}

// The kitchen laid out on the 1368 x 912 design screen at scale 1, as the game places it.
struct Kitchen {
  // Members are initialised in the order they are declared, and later ones use earlier ones:
  // pantryX needs W, onTableY needs tableY, mouthTargetY needs petY. Keep that order when adding
  // or moving a member.
  double W = 1368, H = 912;
  // The cast keeps the division from being done in integers, which would cut a ratio below 1 down
  // to 0. Widths of 300 and 600, for example, give 0.5.
  double petScale = double(widthOf("PochinitoFood.png")) / widthOf("Pochinita.png");
  double petX = widthOf("separadorVobiFoodX.png"), petY = heightOf("separadorVobiFoodY.png");
  // Puts the picture's right edge on the right edge of the screen: a pantry 400 wide would be
  // centred at 1368 - 200 = 1168.
  double pantryX = W - widthOf("chineroBGFood.png") / 2.0;
  double pantryY = heightOf("separadorChineroY.png");
  // Half the width in from the right and half the height up from the bottom sets the table flush
  // in the lower right corner.
  double tableX = W - widthOf("mesaFood.png") / 2.0, tableY = heightOf("mesaFood.png") / 2.0;
  // The same arithmetic for the lower left corner: the chair's left and bottom edges lie at 0.
  double chairX = widthOf("sillaFoodPt2.png") / 2.0, chairY = heightOf("sillaFoodPt2.png") / 2.0;
  // The centre height shared by the bottles, cup, carton and wipes box in the table test; it is
  // measured up from the table's centre, not from its top edge.
  double onTableY = tableY + heightOf("separadorPepitoMesaY.png");
  // With y up, subtracting moves the target below the pet's centre. The offset is used at full
  // size, whereas the mouth's own offsets are multiplied by petScale.
  double mouthTargetY = petY - heightOf("separadorVobiBocaY.png");
};

TEST(KitchenLayout, MouthTargetFallsOnTheMouthAndUnderTheStains) {
  Kitchen k;
  ASSERT_GT(k.petScale, 0);
  // The mouth is part of the pet, so its offsets shrink along with its size. With a petScale of
  // 0.5, an offset picture 80 wide moves the mouth 40 to the left.
  Box mouth = boxOf("mouthFood.png", k.petX - widthOf("separadorMouthFoodX.png") * k.petScale,
                    k.petY - heightOf("separadorMouthFoodY.png") * k.petScale, k.petScale);
  EXPECT_TRUE(mouth.contains(k.petX, k.mouthTargetY));
  // The stains are placed and sized without petScale, unlike the mouth. The checks below therefore
  // tie two differently scaled layouts together, and a change to the pet's width can break them.
  Box stains = boxOf("manchasLustre0_0.png", k.petX - widthOf("separadorManchasCupcakeX.png"),
                     k.petY - heightOf("separadorManchasCupcakeY.png"));
  EXPECT_TRUE(stains.contains(k.petX, k.mouthTargetY));
  // The stains surround the mouth without reaching far over the face.
  EXPECT_TRUE(stains.contains(mouth));
  // Caps the height alone: for a mouth 40 high on screen, the stains must stay below 100.
  EXPECT_LT(stains.h, mouth.h * 2.5);
}

TEST(KitchenLayout, SmallDoorCoversTheCanAndTheScoopInsideThePantry) {
  Kitchen k;
  Box pantry = boxOf("chineroBGFood.png", k.pantryX, k.pantryY);
  // Inside the pantry, the door, can and scoop are offset to the right of its centre, the bottle
  // and cup to the left, and all five downwards.
  Box door = boxOf("alacenitaMilk.png", k.pantryX + widthOf("separadorAlacenitaX.png"),
                   k.pantryY - heightOf("separadorAlacenitaY.png"));
  Box can = boxOf("lechePolvoAlacena.png", k.pantryX + widthOf("separadorLechePolvoAlacenaX.png"),
                  k.pantryY - heightOf("separadorLechePolvoAlacenaY.png"));
  Box scoop =
      boxOf("cucharaLecheAlacena.png", k.pantryX + widthOf("separadorCucharaLecheAlacenaX.png"),
            k.pantryY - heightOf("separadorCucharaLecheAlacenaY.png"));
  Box bottle = boxOf("pepitoAlacena.png", k.pantryX - widthOf("separadorPepitoAlacenaX.png"),
                     k.pantryY - heightOf("separadorPepitoAlacenaY.png"));
  Box cup = boxOf("tacitaAlacena.png", k.pantryX - widthOf("separadorTacitaAlacenaX.png"),
                  k.pantryY - heightOf("separadorTacitaAlacenaY.png"));
  EXPECT_TRUE(door.contains(can));
  EXPECT_TRUE(door.contains(scoop));
  // The can and the scoop need no check of their own here: they lie inside the door, so a door
  // inside the pantry brings them along.
  for (const Box* b : {&door, &bottle, &cup})
    EXPECT_TRUE(pantry.contains(*b));
  // The bottle and the cup are tapped directly: the door must not hide them.
  EXPECT_FALSE(door.overlaps(bottle));
  EXPECT_FALSE(door.overlaps(cup));
  EXPECT_FALSE(bottle.overlaps(cup));
  EXPECT_LE(pantry.top(), k.H);
}

TEST(KitchenLayout, ShelfItemsStayInsideTheShelfAreaWithoutOverlapping) {
  Kitchen k;
  // The shelf area is centred across the screen, with its top edge on the top edge of the screen.
  Box area = boxOf("areaEstantes.png", k.W / 2, k.H - heightOf("areaEstantes.png") / 2.0);
  const double x1 = widthOf("separadorJugoX1.png"), x2 = widthOf("separadorJugoX2.png");
  const double y1 = heightOf("separadorJugoY1.png"), y2 = heightOf("separadorJugoY2.png");
  std::vector<Box> fridge;
  const char* cartons[] = {"jugoLeche.png", "jugoFresa.png",   "jugoBanana.png",  "jugoManzana.png",
                           "jugoUva.png",   "jugoNaranja.png", "jugoArandano.png"};
  // Column offsets, matched by index with cartons. The upper row fills four columns and the lower
  // row three, leaving the rightmost lower place empty.
  const double cartonX[] = {-x2, -x1, x1, x2, -x2, -x1, x1};
  // Indexes 0 to 3 go above the area's centre by y2, the others below it by y1. Carton 4,
  // jugoUva.png, thus lands in the leftmost column of the lower row.
  for (int i = 0; i < 7; ++i) {
    fridge.push_back(boxOf(cartons[i], area.x + cartonX[i], i < 4 ? area.y + y2 : area.y - y1));
  }
  std::vector<Box> pantry;
  const double px = widthOf("separadorPapillasX.png");
  // Rows from top to bottom, as signed offsets from the area's centre. The digits in the file
  // names do not follow the row order: Y2 raises the first row, Y1 lowers the second.
  const double py[] = {double(heightOf("separadorPapillasY2.png")),
                       -double(heightOf("separadorPapillasY1.png")),
                       -double(heightOf("separadorPapillasY3.png"))};
  const char* jars[] = {"papirica0.png", "papirica1.png", "papirica2.png", "papirica3.png",
                        "papilla0.png",  "papilla1.png",  "papilla2.png"};
  const double jarX[] = {-px, 0, px, -px, 0, px, -px};
  // Index into py for each jar. Jar 6, papilla2.png, has row 2 and offset -px, so it stands at the
  // left of the bottom row.
  const int jarRow[] = {0, 0, 0, 1, 1, 1, 2};
  for (int i = 0; i < 7; ++i) {
    pantry.push_back(boxOf(jars[i], area.x + jarX[i], area.y + py[jarRow[i]]));
  }
  // Takes the right column of the bottom row but has its own height picture, so it can sit higher
  // or lower than the jar beside it.
  pantry.push_back(
      boxOf("cucharaAlacena.png", area.x + px, area.y - heightOf("separadorPapillasY4.png")));
  std::vector<Box> cupcakes;
  // One picture width per column, so neighbours touch without a gap. They pass the overlap check
  // because shared edges do not count.
  const double step = widthOf("cupcakeBase0_0.png");
  const double rows[] = {double(heightOf("separadorCupcakeRefriY1.png")),
                         -double(heightOf("separadorCupcakeRefriY2.png")),
                         -double(heightOf("separadorCupcakeRefriY3.png"))};
  // Four columns by three rows: slot 6 gives column 6 % 4 = 2 and row 6 / 4 = 1. The X2 offset
  // leads to the first column, and the others follow to its right.
  for (int slot = 0; slot < 12; ++slot) {
    cupcakes.push_back(boxOf("cupcakeBase0_0.png",
                             area.x - widthOf("separadorCupcakeRefriX2.png") + step * (slot % 4),
                             area.y + rows[slot / 4]));
  }
  // The three shelves are tested one at a time because they use the same area; items of different
  // shelves may cover each other.
  for (const auto* shelf : {&fridge, &pantry, &cupcakes}) {
    for (std::size_t i = 0; i < shelf->size(); ++i) {
      EXPECT_TRUE(area.contains((*shelf)[i])) << "item " << i;
      // Starting at i + 1 tests each pair once and keeps an item from being compared with itself.
      // Seven cartons make 21 pairs.
      for (std::size_t j = i + 1; j < shelf->size(); ++j) {
        EXPECT_FALSE((*shelf)[i].overlaps((*shelf)[j])) << "items " << i << " and " << j;
      }
    }
  }
}

TEST(KitchenLayout, TableObjectsStandOnTheTableAndTrayObjectsOnTheChair) {
  Kitchen k;
  Box table = boxOf("mesaFood.png", k.tableX, k.tableY);
  const double boxX = k.tableX + widthOf("separadorMesaCajaToallitasX.png");
  const double vesselX = k.tableX - widthOf("separadorPepitoMesaX.png");
  // The objects are checked against the table, not against each other, since some share a place:
  // pepitoVacioPt1.png and tacitaMesaPt1.png have the same centre. The carton is shifted by half
  // its width, which puts its left edge on the table's centre line.
  const std::vector<Box> onTable = {
      boxOf("pepitoVacioPt1.png", vesselX, k.onTableY),
      boxOf("tacitaMesaPt1.png", vesselX, k.onTableY),
      boxOf("jugoUva.png", k.tableX + widthOf("jugoUva.png") / 2.0, k.onTableY),
      boxOf("boteAguaMesa.png", k.tableX, k.onTableY),
      boxOf("cajaToallitasHumedas.png", boxX, k.onTableY),
      boxOf("lechePolvoMesa.png", k.tableX, k.tableY + heightOf("separadorLechePolvoMesaY.png")),
      boxOf("cucharaLecheMesa.png", boxX, k.tableY + heightOf("separadorCucharaLecheMesaY.png")),
      boxOf("cucharaPapilla.png", k.tableX - widthOf("separadorCucharaPapillaX.png"),
            k.tableY + heightOf("separadorCucharaPapillaY.png")),
  };
  for (std::size_t i = 0; i < onTable.size(); ++i) {
    const Box& b = onTable[i];
    // Sideways the whole object must fit the table. Its top is left free, because objects rise
    // above the cloth.
    EXPECT_TRUE(b.left() >= table.left() && b.right() <= table.right()) << "object " << i;
    // Standing on the cloth: the bottom inside the table's upper half, not floating above it.
    EXPECT_TRUE(b.bottom() <= table.top() && b.bottom() >= table.y) << "object " << i;
  }
  Box chair = boxOf("sillaFoodPt2.png", k.chairX, k.chairY);
  // Each tuple holds a picture and the two measuring pictures for its x and y offsets. The tuples
  // must have the same type, or the braced list will not compile.
  for (const auto& [picture, x, y] :
       {std::tuple{"papiricaSinFood.png", "separadorMesitaPapillaSelectX.png",
                   "separadorMesitaPapillaSelectY.png"},
        std::tuple{"cupcakeBase0_0.png", "separadorMesitaCupcakeSelectX.png",
                   "separadorMesitaCupcakeSelectY.png"}}) {
    // Both offsets are added, so the object lies up and to the right of the chair's centre.
    Box b = boxOf(picture, k.chairX + widthOf(x), k.chairY + heightOf(y));
    EXPECT_TRUE(b.left() >= chair.left() && b.right() <= chair.right()) << picture;
    // The bottom edge has to fall strictly between the chair's bottom and top; the object may
    // still rise above the chair.
    EXPECT_TRUE(b.bottom() > chair.bottom() && b.bottom() < chair.top()) << picture;
  }
  // The wants cloud stays on the screen.
  Box cloud = boxOf("nubeFood3.png", k.petX + widthOf("sepadorNubeFoodX.png"),
                    k.petY + heightOf("sepadorNubeFoodY.png"));
  // Box takes a centre, so the screen is given by its middle; its edges come out as 0, 1368 and 0,
  // 912.
  const Box screen{k.W / 2, k.H / 2, k.W, k.H};
  EXPECT_TRUE(screen.contains(cloud));
}

}  // namespace
