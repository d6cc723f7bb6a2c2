// meal_rules.cpp: the kitchen meal's courses and steps.
#include "game/rules/meal_rules.hpp"

#include <optional>

#include "engine/base/log.hpp"
#include "game/rules/meal_pictures.hpp"

namespace game {
namespace {

namespace ev = meal_event;

// powderPoured turns spoonfuls 1 to 3 into level pictures 0 to 2, so a higher count would run into
// the shaking pictures, which start at 3.
constexpr int kPowderSpoonfuls = 3;
// The last level picture is tied to this count, while the two before it are tied to swings 2 and 5
// inside shake().
constexpr int kSwingsToShake = 8;
// Must agree with jarFoodPicture, which shows the empty jar from the fourth spoonful on.
constexpr int kSpoonfulsPerJar = 4;
// Slots are numbered 1 to 12, and the slot number is used directly as the array index.
constexpr int kCupcakeSlots = 12;

// A swing counts once the finger is this far from the bottle's centre (times the bottle's
// width); nearer than half of it the bottle stands up again.
constexpr float kSwingReach = 0.4f;

// Cleaning the face: the first contact and seven strokes, each reaching at least 0.6 of the
// stains' width from the last one. The stains shrink at the second and fifth stroke and are gone
// at the seventh.
constexpr RubbingRule kCleaningRule{0.6f, StrokeReach::AtLeast, 7,
                                    "Primer contacto con Manchas Cupcake X:%f Y:%f",
                                    "Aqui limpio manchasLustre en el rango X:%f Y:%f"};
// One change of the stains' picture, made when the stroke with this number is counted.
struct StainStage {
  int stroke;
  int stage;  // the stains' picture stage; -1 for none left
};
// The last row has to match the seven strokes of kCleaningRule: that stroke both removes the
// stains and ends the cleaning.
constexpr StainStage kStainStages[] = {{2, 1}, {5, 2}, {7, -1}};

constexpr const char* kTouch = "fingerTouch.png";
constexpr const char* kPull = "fingerPull.png";
constexpr const char* kSlide = "fingerSlide.png";
constexpr const char* kNone = "fingerNone.png";

}  // namespace

// The rubbing rule is handed over once here; cupcakeEaten() restarts the count before the cleaning
// course begins.
Meal::Meal() : cleaning_(kCleaningRule) {}

// --- the wants cloud ---

MealEvents Meal::showWants(Rng& rng) {
  MealEvents events;
  // Cleaning has no wish to show, and after the meal there is nothing left to ask for; in both
  // cases the cloud keeps its previous content.
  if (sequenceFood_ == kCleaningCourse || sequenceFood_ >= kMealOver) return events;
  engine::log("showNubeWants");
  // The icons are appended below, so those of the previous course must be cleared first.
  cloud_ = {};
  cloud_.cloudAnimation = sequenceFood_ == kBabyFoodCourse ? "animateNube" : "animateNube3";
  switch (sequenceFood_) {
    case kBabyFoodCourse:
      // A second draw after papirica makes papilla the wish three times in four.
      papillaKind_ = rng.below(2);
      if (papillaKind_ == 0) papillaKind_ = rng.below(2);
      if (papillaKind_ == kPapilla) {
        // The wish is the jar's number within its kind, not its shelf tag. The ranges follow the
        // shelf: three papilla jars (tags 4-6) and four papirica jars (tags 0-3).
        vobiWants_ = rng.below(3);
        cloud_.icons.push_back(
            {"nubePapilla" + std::to_string(vobiWants_) + ".png", "animateNubeIcon", 4});
      } else {
        vobiWants_ = rng.below(4);
        cloud_.icons.push_back(
            {"nubePapirica" + std::to_string(vobiWants_) + ".png", "animateNubeIcon", 4});
      }
      break;
    case kBottleCourse:
      cloud_.icons.push_back({"nubePepito.png", "animateNubeIcon", 3});
      break;
    case kCupcakeCourse: {
      // The wish uses the same ranges as the shelf's random looks below, 4 bases, 9 glazes and 11
      // decorations; widening one means widening the other.
      cupcakeWants_.base = rng.below(4);
      cupcakeWants_.glaze = rng.below(9);
      cupcakeWants_.decoration = rng.below(11);
      cloud_.icons = {
          {"nubeCupcakeBase" + std::to_string(cupcakeWants_.base) + ".png", "animateNubeIcon", 3},
          {"nubeCupcakeLustre" + std::to_string(cupcakeWants_.glaze) + ".png", "animateNubeIcon2",
           3},
          {"nubeCupcakeDeco" + std::to_string(cupcakeWants_.decoration) + ".png",
           "animateNubeIcon3", 3},
      };
      // The fridge's shelf: eleven cupcakes drawn at random, redrawn once when one comes out as
      // the wish, and the wish itself in a random slot.
      const int wanted = rng.below(kCupcakeSlots);
      // The draw gives 0-11 and the slots run from 1 to 12, hence the + 1 here and in wantedSlot_.
      engine::log("El cupcake pedido por el vobi esta en la posicion:%d", wanted + 1);
      wantedSlot_ = wanted + 1;
      for (int slot = 1; slot <= kCupcakeSlots; ++slot) {
        // The braces fix the order of the draws: base, glaze, decoration. The wanted slot draws a
        // look too and then drops it for the wish.
        CupcakeLook look{rng.below(4), rng.below(9), rng.below(11)};
        if (look == cupcakeWants_) look = {rng.below(4), rng.below(9), rng.below(11)};
        cupcakeSlots_[static_cast<std::size_t>(slot)] = slot == wantedSlot_ ? cupcakeWants_ : look;
      }
      events.push_back(ev::CupcakeShelfFilled{});
      // The cloud plays at once, and from then on the fridge opens on the cupcakes.
      cupcakeWantsShown_ = true;
      break;
    }
    case kJuiceCourse:
      // Shifted to 1-6 because carton tag 0 is the milk; the result can be compared directly with
      // the tag in selectCarton().
      vobiWants_ = rng.below(6) + 1;
      cloud_.icons.push_back(
          {"nubeJugo" + std::to_string(vobiWants_) + ".png", "animateNubeIcon", 3});
      break;
  }
  // Put in front so that the cloud's event comes before CupcakeShelfFilled, which is already in
  // the list in the cupcake course.
  events.insert(events.begin(), ev::WantsShown{});
  return events;
}

// A slot outside 1-12 yields a default look instead of reading past the array.
CupcakeLook Meal::cupcakeSlot(int slot) const {
  if (slot < 1 || slot > kCupcakeSlots) return {};
  return cupcakeSlots_[static_cast<std::size_t>(slot)];
}

// --- pantry and fridge ---

MealEvents Meal::tapPantry() {
  MealEvents events;
  // One panel at a time: while the pantry or the fridge is open, a tap here is dropped without the
  // refusal event.
  if (showEstantes_ != Shelf::Closed) return events;
  engine::log("spriteChinero Tocado");
  // Step 2 is included because the panel can be closed after the jar is chosen but before the
  // spoon is; the player must be able to come back for the spoon. From step 3 on both are taken.
  if (sequenceFood_ == kBabyFoodCourse && subSequenseFood_ <= 2) {
    openPantry(events);
  } else {
    engine::log("No se puede abrir la alacena");
    events.push_back(ev::CannotOpen{});
  }
  return events;
}

void Meal::openPantry(MealEvents& events) {
  engine::log("showAlacena");
  const bool stopsCloud = sequenceFood_ == kBabyFoodCourse;
  showEstantes_ = Shelf::Pantry;
  // Moves on from step 0 only. Reopening at step 1 or 2 keeps the step, so a jar already chosen
  // stays chosen.
  if (at(kBabyFoodCourse, 0)) subSequenseFood_ = 1;
  events.push_back(ev::PantryOpened{stopsCloud});
}

MealEvents Meal::tapFridge(bool onMilkChoice) {
  MealEvents events;
  if (showEstantes_ != Shelf::Closed) return events;
  engine::log("spriteRefri Tocado");
  // The three moments when something is needed from the fridge: the milk kind is chosen, the juice
  // course starts, or the cupcake wish has been shown. The last condition matters because
  // showWants() is what fills the cupcake slots.
  if (at(kBottleCourse, 2) || at(kJuiceCourse, 0) ||
      (at(kCupcakeCourse, 0) && cupcakeWantsShown_)) {
    openFridge(events);
    return events;
  }
  engine::log("No se puede abrir refri antes de sonido error");
  // While the milk choice is up, a tap that lands on it is meant for the choice, so it brings no
  // refusal.
  if (at(kBottleCourse, 1) && onMilkChoice) return events;
  engine::log("No se puede abrir la refri");
  events.push_back(ev::CannotOpen{});
  return events;
}

// The cupcake shelf is given for steps 0 and 1, so the answer is the same before and after
// openFridge() moves the step. The powder test names the bottle course because milkKind_ keeps its
// value into the juice course, which needs the cartons.
FridgeShelf Meal::fridgeShelf() const {
  if (at(kCupcakeCourse, 0) || at(kCupcakeCourse, 1)) return FridgeShelf::Cupcakes;
  if (sequenceFood_ == kBottleCourse && milkKind_ == MilkKind::Powder) return FridgeShelf::Water;
  return FridgeShelf::Cartons;
}

void Meal::openFridge(MealEvents& events) {
  engine::log("showRefri");
  engine::log("showRefri2");
  showEstantes_ = Shelf::Fridge;
  const FridgeShelf shelf = fridgeShelf();
  engine::log("showRefri3");
  // The step taken here decides which shelf items answer: 1 for cupcakes and for juice, 5 for the
  // water that goes with powder, 3 for the milk carton. shelfClosed() undoes each of these, so a
  // new value needs its counterpart there.
  if (sequenceFood_ == kCupcakeCourse) {
    engine::log("showRefri4");
    subSequenseFood_ = 1;
  } else if (sequenceFood_ == kJuiceCourse) {
    subSequenseFood_ = 1;
  } else if (milkKind_ == MilkKind::Powder) {
    engine::log("Selecionamos leche en polvo");
    subSequenseFood_ = 5;
  } else {
    engine::log("Selecionamos leche en caja");
    subSequenseFood_ = 3;
  }
  events.push_back(ev::FridgeOpened{shelf});
}

// --- the shelf panel ---

MealEvents Meal::tapOutsideShelf() {
  MealEvents events;
  if (showEstantes_ == Shelf::Closed) return events;
  // A taken item closes the panel itself when it arrives; closing it now as well would send
  // the step back while the item is already off the shelf, and the meal could not go on.
  if (shelfClosing_ || shelfItemTaken_) return events;
  engine::log("Se quita la alacena");
  // Closing has two halves: this flag starts the fade and blocks a second tap, and shelfClosed()
  // does the real closing when the fade is over. Until then showEstantes_ stays open, so neither
  // door reacts.
  shelfClosing_ = true;
  events.push_back(ev::ShelfClosing{});
  return events;
}

MealEvents Meal::shelfClosed() {
  MealEvents events;
  // Ignored unless tapOutsideShelf() started the closing, so a repeated or stray call changes
  // nothing.
  if (!shelfClosing_) return events;
  shelfClosing_ = false;
  engine::log("finishSelectStantes");
  showEstantes_ = Shelf::Closed;
  events.push_back(ev::ShelfClosed{});
  events.push_back(ev::MenuDisabled{ShelfMenu::Cartons});
  // An item taken while the panel faded keeps its step: it is on its way already.
  if (shelfItemTaken_) return events;
  // Closed with nothing taken: the step returns to the one where tapFridge() opens the fridge, 3
  // or 5 to 2 in the bottle course and 1 to 0 for juice and cupcakes. Without this the fridge
  // would refuse to open again. The pantry needs no such step back, since tapPantry() accepts
  // steps 0 to 2.
  if (at(kBottleCourse, 3)) {
    subSequenseFood_ = 2;
  } else if (at(kBottleCourse, 5)) {
    subSequenseFood_ = 2;
    events.push_back(ev::MenuDisabled{ShelfMenu::Water});
  } else if (at(kJuiceCourse, 1)) {
    subSequenseFood_ = 0;
  } else if (at(kCupcakeCourse, 1)) {
    subSequenseFood_ = 0;
    events.push_back(ev::MenuDisabled{ShelfMenu::Cupcakes});
  }
  return events;
}

// --- baby food ---

MealEvents Meal::selectJar(int tag) {
  MealEvents events;
  const bool papilla = tag >= kFirstPapillaTag;
  engine::log(papilla ? "selectPapilla:%d" : "selectPapirica:%d", tag);
  if (sequenceFood_ != kBabyFoodCourse) return events;
  if (subSequenseFood_ == 1) {
    // Kind and number must both match. With papilla 1 wished, the right tag is 1 + 4 = 5, while
    // tag 1 is papirica 1 and is refused although its number equals vobiWants_.
    const bool right = papilla ? papillaKind_ == kPapilla && tag == vobiWants_ + kFirstPapillaTag
                               : papillaKind_ == kPapirica && tag == vobiWants_;
    if (!right) {
      engine::log("Esta no es la correcta");
      events.push_back(ev::JarRefused{tag});
      return events;
    }
    engine::log("Excelente esta es la correcta");
    chosenKind_ = papillaKind_;
    (papilla ? chosenPapilla_ : chosenPapirica_) = tag;
    // The number within the kind, as the picture names need it: tag 5 becomes 1, so the food
    // layers are "papilla1Food..." pictures.
    jarIndex_ = papilla ? tag - kFirstPapillaTag : tag;
    subSequenseFood_ = 2;
    // The panel stays open, for the spoon must be taken from it as well. A further jar is refused
    // at step 2, even the right one.
    events.push_back(ev::JarChosen{tag});
  } else if (subSequenseFood_ == 2) {
    engine::log("Hay que seleccionar la cuchara");
    events.push_back(ev::JarRefused{tag});
  }
  return events;
}

MealEvents Meal::selectPantrySpoon() {
  MealEvents events;
  // Needs the jar first (step 2). The refusal also covers a second tap, when the step is already
  // 3.
  if (!at(kBabyFoodCourse, 2) || shelfItemTaken_) {
    engine::log("Aun no puedes seleccionar la cuchara");
    events.push_back(ev::PantrySpoonRefused{});
    return events;
  }
  subSequenseFood_ = 3;
  // Marks an item under way, which keeps tapOutsideShelf() from starting to close the panel;
  // jarServed() clears it.
  shelfItemTaken_ = true;
  events.push_back(ev::PantrySpoonChosen{});
  return events;
}

MealEvents Meal::jarServed() {
  MealEvents events;
  // Both conditions are needed: step 3 lasts until jarOpened(), and the flag, cleared below, makes
  // a second call do nothing.
  if (!shelfItemTaken_ || !at(kBabyFoodCourse, 3)) return events;
  engine::log("finishSelectPapillas");
  showEstantes_ = Shelf::Closed;
  shelfItemTaken_ = false;
  events.push_back(ev::ShelfClosed{});
  events.push_back(ev::MenuDisabled{ShelfMenu::Cartons});
  events.push_back(ev::MenuDisabled{ShelfMenu::Jars});
  events.push_back(ev::MenuDisabled{ShelfMenu::PantrySpoon});
  events.push_back(ev::JarServed{});
  return events;
}

// Step 4 is what lets takesTool() hand out the baby spoon, so the spoon cannot be used before the
// jar is open.
MealEvents Meal::jarOpened() {
  MealEvents events;
  if (!at(kBabyFoodCourse, 3)) return events;
  subSequenseFood_ = 4;
  events.push_back(ev::SpoonReady{});
  return events;
}

MealEvents Meal::spoonAtSteam() {
  MealEvents events;
  // A loaded spoon resting at the jar is ignored; otherwise each further call during one contact
  // would use up another spoonful.
  if (!at(kBabyFoodCourse, 4) || spoonLoaded_ || spoonfuls_ >= kSpoonfulsPerJar) return events;
  engine::log("Cuchara toco papilla");
  spoonLoaded_ = true;
  // Counted on loading, not on swallowing, so the jar's picture sinks as the spoon fills: the
  // first load shows "Food1" and the fourth the empty jar.
  ++spoonfuls_;
  engine::log("spritePapillaSelectFood Tag:%d", spoonfuls_);
  events.push_back(ev::SpoonLoaded{spoonfuls_, jarFoodPicture(chosenKind_, jarIndex_, spoonfuls_)});
  if (spoonfuls_ == kSpoonfulsPerJar) events.push_back(ev::SteamGone{});
  return events;
}

MealEvents Meal::spoonAtMouth() {
  MealEvents events;
  // spoonAtMouth_ stays set until spoonfulSwallowed(), so a spoon held at the mouth counts once.
  if (!at(kBabyFoodCourse, 4) || !spoonLoaded_ || spoonAtMouth_) return events;
  engine::log("Cuchara con papilla toco la boca");
  spoonAtMouth_ = true;
  // The last spoonful moves the meal on at once; the bottle may be taken while the baby food
  // course is still closing.
  if (spoonfuls_ == kSpoonfulsPerJar) {
    sequenceFood_ = kBottleCourse;
    subSequenseFood_ = 0;
  }
  events.push_back(ev::SpoonfulAtMouth{spoonfuls_});
  return events;
}

MealEvents Meal::spoonfulSwallowed() {
  MealEvents events;
  // Tests the flag and not the course, because with the fourth spoonful spoonAtMouth() has already
  // moved on to the bottle course.
  if (!spoonAtMouth_) return events;
  if (spoonfuls_ == kSpoonfulsPerJar) {
    engine::log("Ya termino de darle papillas");
    // Cleared by hand instead of through closeCourse(), which would set the step back to 0: by now
    // the bottle may have been opened and its course be further on.
    spoonAtMouth_ = false;
    spoonLoaded_ = false;
    events.push_back(ev::CourseClosed{kBabyFoodCourse});
    return events;
  }
  spoonLoaded_ = false;
  spoonAtMouth_ = false;
  events.push_back(ev::SpoonEmptied{});
  return events;
}

// --- the milk bottle ---

MealEvents Meal::touchBottle() {
  MealEvents events;
  if (sequenceFood_ != kBottleCourse) return events;
  if (subSequenseFood_ == 0) {
    // The step stays 0 while the bottle opens; this flag alone drops a second touch until
    // bottleOpened() moves to step 1.
    if (bottleTaken_) return events;
    engine::log("Toco pepito");
    bottleTaken_ = true;
    events.push_back(ev::BottleTaken{});
  } else if (subSequenseFood_ != 15 && subSequenseFood_ != 16) {
    events.push_back(ev::BottleOutOfTurn{});
  }
  return events;
}

MealEvents Meal::bottleOpened() {
  MealEvents events;
  // Also requires the touch, so that step 0 cannot be left without a taken bottle.
  if (!at(kBottleCourse, 0) || !bottleTaken_) return events;
  subSequenseFood_ = 1;
  events.push_back(ev::MilkChoiceShown{});
  return events;
}

MealEvents Meal::chooseMilk(MilkKind kind) {
  MealEvents events;
  // The kind is chosen once and then stays: openFridge(), teatSettled() and shake() branch on it
  // later.
  if (!at(kBottleCourse, 1) || milkKind_ != MilkKind::None || kind == MilkKind::None) {
    return events;
  }
  milkKind_ = kind;
  // Both kinds go to step 2 and part at the fridge: carton runs through 3 and 4 to 14, powder
  // through 5 to 10 and then to 14.
  subSequenseFood_ = 2;
  if (kind == MilkKind::Carton) {
    engine::log("Selecionamos leche en caja");
    engine::log("Aqui termino de seleccionar leche en caja");
  } else {
    engine::log("Selecionamos leche en polvo");
  }
  events.push_back(ev::MilkChosen{kind});
  return events;
}

MealEvents Meal::selectCarton(int tag) {
  MealEvents events;
  if (shelfItemTaken_) return events;
  // Recorded before the check, so it holds the last carton tapped, refused ones included.
  jugoSelected_ = tag;
  engine::log("selectJugo:%d vobiWants:%d", tag, vobiWants_);
  engine::log("selectJugo-1");
  engine::log("selectJugo-2");
  bool accepted = false;
  // The milk carton keeps step 3 until it arrives. A juice moves to step 2 at once, which lets the
  // cup be touched while the carton is still on its way.
  if (at(kBottleCourse, 3) && tag == 0) {
    accepted = true;
  } else if (at(kJuiceCourse, 1) && tag == vobiWants_) {
    accepted = true;
    subSequenseFood_ = 2;
  }
  engine::log("selectJugo-3");
  if (!accepted) {
    events.push_back(ev::CartonRefused{tag});
    return events;
  }
  engine::log("selectJugo-4");
  engine::log("selectJugo-5");
  engine::log("selectJugo-7");
  engine::log("selectJugo-8");
  // shelfItemTaken_ holds the panel and blocks further choices; cartonFlying_ guards the two
  // flight calls, cartonLeavesFridge() and cartonArrived().
  shelfItemTaken_ = true;
  cartonFlying_ = true;
  cartonLanded_ = false;
  events.push_back(ev::CartonChosen{tag});
  return events;
}

CartonPlace Meal::cartonPlace() const {
  return sequenceFood_ == kJuiceCourse ? CartonPlace::BesideCup : CartonPlace::BesideBottle;
}

MealEvents Meal::cartonLeavesFridge() {
  MealEvents events;
  if (!cartonFlying_) return events;
  engine::log("selectJugoFinish");
  // By the course, not the step: the cup may already have been tapped during the fade.
  events.push_back(ev::CartonFlies{cartonPlace()});
  return events;
}

MealEvents Meal::cartonArrived() {
  MealEvents events;
  if (!cartonFlying_) return events;
  engine::log("selectJugoFinish2");
  cartonFlying_ = false;
  cartonLanded_ = true;
  // The panel counts as closed here, on arrival, and not through shelfClosed(), so the step is not
  // sent back.
  showEstantes_ = Shelf::Closed;
  shelfItemTaken_ = false;
  // Only the milk needs a step now. In the juice course the step is 2, or already 3 if the cup was
  // touched during the flight, and must not be changed.
  if (at(kBottleCourse, 3)) subSequenseFood_ = 4;
  events.push_back(ev::CartonOnTable{});
  return events;
}

// Contact with the top of the vessel starts the pour. The step moves on immediately, and pouring_
// both stops further contacts from starting another pour and locks the tools until milkPoured() or
// juicePoured().
MealEvents Meal::cartonAtVesselTop() {
  MealEvents events;
  if (pouring_) return events;
  if (at(kBottleCourse, 4)) {
    // Skips the water and powder steps, 5 to 10, and joins the powder route at the teat. The teat
    // still does not answer until milkPoured() sets teatReady_.
    subSequenseFood_ = 14;
    events.push_back(ev::PourStarted{KitchenTool::Bottle});
  } else if (at(kJuiceCourse, 3) && cartonLanded_) {
    subSequenseFood_ = 4;
    events.push_back(ev::PourStarted{KitchenTool::Cup});
  } else {
    return events;
  }
  pouring_ = true;
  // The carton is spent: takesTool() no longer offers it in the juice course.
  cartonLanded_ = false;
  return events;
}

MealEvents Meal::milkPoured() {
  MealEvents events;
  // The course is checked as well because the juice pour uses the same pouring_ flag.
  if (!pouring_ || sequenceFood_ != kBottleCourse) return events;
  pouring_ = false;
  teatReady_ = true;
  events.push_back(ev::ToolReleased{});
  events.push_back(ev::MilkPoured{});
  return events;
}

MealEvents Meal::selectWater() {
  MealEvents events;
  if (!at(kBottleCourse, 5) || shelfItemTaken_) return events;
  engine::log("select Water");
  engine::log("select Water2");
  engine::log("select Water4");
  engine::log("select Water5");
  // The step stays 5 while the water travels; the flag rejects a second tap and keeps the panel
  // from being closed.
  shelfItemTaken_ = true;
  events.push_back(ev::WaterChosen{});
  return events;
}

MealEvents Meal::waterArrived() {
  MealEvents events;
  // Step 5 alone would also be true before the water is chosen, so the taken flag is what proves
  // it is on its way.
  if (!shelfItemTaken_ || !at(kBottleCourse, 5)) return events;
  engine::log("selectWaterFinish2");
  showEstantes_ = Shelf::Closed;
  shelfItemTaken_ = false;
  subSequenseFood_ = 6;
  events.push_back(ev::WaterOnTable{});
  return events;
}

MealEvents Meal::waterAtBottleTop() {
  MealEvents events;
  if (!at(kBottleCourse, 6) || pouring_) return events;
  // Step 7 is set when the pour starts; waterPoured() leaves it alone and just frees the tool.
  subSequenseFood_ = 7;
  pouring_ = true;
  events.push_back(ev::PourStarted{KitchenTool::Bottle});
  return events;
}

MealEvents Meal::waterPoured() {
  MealEvents events;
  if (!pouring_ || sequenceFood_ != kBottleCourse) return events;
  pouring_ = false;
  events.push_back(ev::ToolReleased{});
  events.push_back(ev::WaterPoured{});
  return events;
}

MealEvents Meal::openCupboard() {
  MealEvents events;
  if (!at(kBottleCourse, 7)) return events;
  engine::log("Open Alacenita");
  subSequenseFood_ = 8;
  events.push_back(ev::CupboardOpened{});
  return events;
}

MealEvents Meal::touchCan() {
  MealEvents events;
  // The can and the milk spoon share a pattern: the touch sets a flag and keeps the step, and the
  // arrival call moves the step. The flag drops touches made on the way.
  if (!at(kBottleCourse, 8) || canTaken_) return events;
  engine::log("Toco LechePolvo");
  canTaken_ = true;
  events.push_back(ev::CanTaken{});
  return events;
}

MealEvents Meal::canOnTable() {
  MealEvents events;
  if (!at(kBottleCourse, 8) || !canTaken_) return events;
  subSequenseFood_ = 9;
  events.push_back(ev::CanOnTable{});
  return events;
}

MealEvents Meal::touchMilkSpoon() {
  MealEvents events;
  if (!at(kBottleCourse, 9) || milkSpoonTaken_) return events;
  engine::log("Toco CucharaLeche");
  milkSpoonTaken_ = true;
  events.push_back(ev::MilkSpoonTaken{});
  return events;
}

MealEvents Meal::milkSpoonOnTable() {
  MealEvents events;
  if (!at(kBottleCourse, 9) || !milkSpoonTaken_) return events;
  subSequenseFood_ = 10;
  events.push_back(ev::MilkSpoonOnTable{});
  return events;
}

MealEvents Meal::milkSpoonAtCan() {
  MealEvents events;
  // One load per trip: the spoon must be emptied by powderPoured() before it can be filled again.
  if (!at(kBottleCourse, 10) || milkSpoonLoaded_) return events;
  engine::log("Cuchara toco panita de Leche");
  milkSpoonLoaded_ = true;
  events.push_back(ev::MilkSpoonLoaded{});
  return events;
}

MealEvents Meal::milkSpoonAtBottle() {
  MealEvents events;
  if (!at(kBottleCourse, 10) || !milkSpoonLoaded_ || milkSpoonPouring_) return events;
  milkSpoonPouring_ = true;
  // Raised when the pour starts, so powderPoured() already finds the number of the spoonful just
  // given. milkSpoonPouring_ keeps a spoon held over the bottle from counting twice.
  ++powderSpoonfuls_;
  events.push_back(ev::PowderPouring{powderSpoonfuls_});
  return events;
}

MealEvents Meal::powderPoured() {
  MealEvents events;
  if (!at(kBottleCourse, 10) || !milkSpoonPouring_) return events;
  milkSpoonLoaded_ = false;
  milkSpoonPouring_ = false;
  const int level = powderSpoonfuls_ - 1;  // pictures 0, 1 and 2
  if (powderSpoonfuls_ < kPowderSpoonfuls) events.push_back(ev::MilkSpoonHome{});
  // The flag is true for the first spoonful only, the one that brings picture 0.
  events.push_back(ev::MilkLevel{milkLevelPicture(level), powderSpoonfuls_ == 1});
  if (powderSpoonfuls_ == kPowderSpoonfuls) {
    // The spoon leaves the table in the hand: it is removed at once rather than sent home, so
    // nothing is left waiting for a tool that is gone.
    events.push_back(ev::MilkSpoonRemoved{});
    events.push_back(ev::ToolReleased{});
    // Joins the carton route at the teat. Here teatReady_ can be set together with the step, since
    // the pour is already over.
    subSequenseFood_ = 14;
    teatReady_ = true;
    events.push_back(ev::TeatReady{});
  }
  return events;
}

MealEvents Meal::touchTeat() {
  MealEvents events;
  // The step alone is not enough: with carton milk it is 14 from the start of the pour, and the
  // teat has to wait for its end.
  if (!at(kBottleCourse, 14) || !teatReady_) return events;
  engine::log("Toco pepito mamila");
  subSequenseFood_ = 15;
  events.push_back(ev::TeatTaken{});
  return events;
}

MealEvents Meal::teatSettled() {
  MealEvents events;
  if (!at(kBottleCourse, 15)) return events;
  // Carton milk needs no shaking and goes straight to step 16. Powder stays at 15, where shake()
  // counts the swings, and gets to 16 through shakingDone().
  if (milkKind_ == MilkKind::Carton) {
    subSequenseFood_ = 16;
    events.push_back(ev::BottleReady{});
  } else {
    events.push_back(ev::BottleRises{});
  }
  return events;
}

MealEvents Meal::shake(engine::Vec2 offset, float bottleWidth) {
  MealEvents events;
  if (!at(kBottleCourse, 15) || milkKind_ != MilkKind::Powder) return events;
  const float distance = offset.length();
  const float required = kSwingReach * bottleWidth;
  engine::log("Rango Actual:%f valorRequerido:%f", distance, required);
  if (swings_ >= kSwingsToShake) return events;
  // With a bottle 200 wide a swing needs a distance of 80: up to 40 the bottle stands upright,
  // between 40 and 80 nothing happens, and from 80 on the side is looked at.
  if (distance <= required / 2) events.push_back(ev::BottleUpright{});
  if (distance < required) return events;
  engine::logMessage("Si esta dentro del rango");
  // Only a swing to the other side counts: back and forth, not the same side twice.
  const int side = offset.x > 0 ? 1 : offset.x < 0 ? -1 : 0;
  if (side == 0 || side == lastSwing_) return events;
  lastSwing_ = side;
  ++swings_;
  engine::logMessage(side > 0 ? "Fue hacia la derecha" : "Fue hacia la Izquierda");
  events.push_back(ev::Swing{side});
  // The level pictures follow swings 2, 5 and 8 with numbers 3, 4 and 5, continuing the 0 to 2 of
  // the powder.
  if (swings_ == 2) events.push_back(ev::MilkLevel{milkLevelPicture(3), false});
  if (swings_ == 5) events.push_back(ev::MilkLevel{milkLevelPicture(4), false});
  if (swings_ == kSwingsToShake) {
    events.push_back(ev::MilkLevel{milkLevelPicture(5), false});
    events.push_back(ev::Shaken{});
  }
  return events;
}

MealEvents Meal::shakingDone() {
  MealEvents events;
  // swings_ stays at eight once reached, so this can be called after the last swing's animation;
  // moving to step 16 makes a second call do nothing.
  if (!at(kBottleCourse, 15) || swings_ < kSwingsToShake) return events;
  subSequenseFood_ = 16;
  events.push_back(ev::ToolReleased{});
  events.push_back(ev::BottleReady{});
  return events;
}

// The course moves on as soon as the food touches the mouth, but the step keeps its old number
// until closeCourse(). In between, the pair fits no step of the new course: after the bottle, for
// example, it is the cupcake course at step 16, and hint() answers StayPut. A second contact fails
// the same checks.
MealEvents Meal::atMouth(KitchenTool tool) {
  MealEvents events;
  if (tool == KitchenTool::Bottle && at(kBottleCourse, 16)) {
    engine::log("El pepito toco la boca");
    sequenceFood_ = kCupcakeCourse;
  } else if (tool == KitchenTool::Cupcake && at(kCupcakeCourse, 3)) {
    engine::log("El cupcake toco la boca");
    sequenceFood_ = kCleaningCourse;
  } else if (tool == KitchenTool::Cup && at(kJuiceCourse, 5)) {
    engine::log("Tacita toco la boca");
    sequenceFood_ = kMealOver;
  } else {
    return events;
  }
  // Blocks taking, moving and releasing tools until the course is closed.
  feeding_ = true;
  events.push_back(ev::AtMouth{tool});
  return events;
}

// The finished course is passed in because sequenceFood_ already names the next one. Setting the
// step to 0 is what really opens that next course.
void Meal::closeCourse(int finished, MealEvents& events) {
  subSequenseFood_ = 0;
  feeding_ = false;
  events.push_back(ev::ToolReleased{});
  events.push_back(ev::CourseClosed{finished});
}

MealEvents Meal::bottleEmptied() {
  MealEvents events;
  // Looks for the cupcake course, not the bottle's, because atMouth() has already moved on;
  // cupcakeEaten() and juiceDrunk() test the following course for the same reason.
  if (!feeding_ || sequenceFood_ != kCupcakeCourse) return events;
  engine::log("finishPepito");
  closeCourse(kBottleCourse, events);
  return events;
}

// --- the cupcake ---

MealEvents Meal::selectCupcake(int slot) {
  MealEvents events;
  if (!at(kCupcakeCourse, 1) || shelfItemTaken_ || slot < 1 || slot > kCupcakeSlots) {
    return events;
  }
  engine::log("selectCupcake:%d", slot);
  // Any filled slot is accepted, not just the wanted one. The look is kept because its glaze later
  // picks the stains' pictures.
  chosenCupcake_ = cupcakeSlot(slot);
  subSequenseFood_ = 2;
  shelfItemTaken_ = true;
  events.push_back(ev::CupcakeChosen{slot});
  return events;
}

MealEvents Meal::cupcakeShelfClosed() {
  MealEvents events;
  if (!shelfItemTaken_ || !at(kCupcakeCourse, 2)) return events;
  engine::log("finishSelectCupcakes");
  showEstantes_ = Shelf::Closed;
  shelfItemTaken_ = false;
  events.push_back(ev::ShelfClosed{});
  events.push_back(ev::MenuDisabled{ShelfMenu::Cartons});
  events.push_back(ev::MenuDisabled{ShelfMenu::Cupcakes});
  engine::log("Aqui 1");
  // Step 3 begins while the cupcake is still moving to the tray, so takesTool() also waits for
  // cupcakeLanded().
  subSequenseFood_ = 3;
  events.push_back(ev::CupcakeOnTray{});
  return events;
}

MealEvents Meal::cupcakeLanded() {
  MealEvents events;
  if (!at(kCupcakeCourse, 3) || cupcakeLanded_) return events;
  cupcakeLanded_ = true;
  events.push_back(ev::CupcakeLanded{});
  return events;
}

MealEvents Meal::cupcakeEaten() {
  MealEvents events;
  if (!feeding_ || sequenceFood_ != kCleaningCourse) return events;
  // Restarts the stroke count before the step becomes 0, so the wipe's first touch is stroke 0
  // again.
  cleaning_.restart();
  closeCourse(kCupcakeCourse, events);
  return events;
}

// --- the clean face ---

MealEvents Meal::tapWipesBox() {
  MealEvents events;
  // A second tap finds step 1 and does nothing: one wipe per cleaning.
  if (!at(kCleaningCourse, 0)) return events;
  subSequenseFood_ = 1;
  events.push_back(ev::WipeOut{});
  return events;
}

MealEvents Meal::wipeOnStains(engine::Vec2 point, float stainsWidth) {
  MealEvents events;
  if (!at(kCleaningCourse, 1) || faceClean_) return events;
  const std::optional<Stroke> stroke = cleaning_.rub(point, stainsWidth);
  // No value means this point did not complete a stroke, for instance because it is too near the
  // last one.
  if (!stroke) return events;
  // Stroke 0 is the first touch; it sets the starting point and changes no stains.
  if (stroke->number == 0) {
    events.push_back(ev::FirstContact{});
    return events;
  }
  events.push_back(ev::Stroke{stroke->number});
  for (const StainStage& row : kStainStages) {
    if (row.stroke != stroke->number) continue;
    // With glaze 6, stroke 2 gives "manchasLustre6_1.png" and stroke 5 "manchasLustre6_2.png";
    // stroke 7 has stage -1 and swaps in "pixelTrans.png".
    events.push_back(ev::StainsChanged{row.stage < 0
                                           ? std::string("pixelTrans.png")
                                           : stainsPicture(chosenCupcake_.glaze, row.stage)});
  }
  if (stroke->last) {
    // The face is clean: further rubbing while the wipe fades counts for nothing.
    faceClean_ = true;
    // Cleared along with the sounds, so a later fingerLifted() does not send a second SoundsStop.
    cleaningSound_ = false;
    events.push_back(ev::SoundsStop{});
    events.push_back(ev::FaceCleaned{});
  }
  return events;
}

MealEvents Meal::wipeMoved(bool overPet) {
  MealEvents events;
  if (!at(kCleaningCourse, 1) || faceClean_) return events;
  if (overPet) {
    // The sound starts once on reaching the pet, not on each move over it.
    if (cleaningSound_) return events;
    cleaningSound_ = true;
    events.push_back(ev::CleaningSoundStarts{});
  } else {
    // Away from the pet every move stops the sounds, whether the cleaning sound played or not.
    cleaningSound_ = false;
    events.push_back(ev::SoundsStop{});
  }
  return events;
}

MealEvents Meal::fingerLifted() {
  MealEvents events;
  // Can be called for any lifted finger: without a cleaning sound running it does nothing.
  if (!cleaningSound_) return events;
  cleaningSound_ = false;
  events.push_back(ev::SoundsStop{});
  return events;
}

MealEvents Meal::wipeGone() {
  MealEvents events;
  if (!faceClean_ || !at(kCleaningCourse, 1)) return events;
  // No food reaches the mouth in this course, so the move to the next one happens here instead of
  // in atMouth(); closeCourse() then resets the step.
  sequenceFood_ = kJuiceCourse;
  closeCourse(kCleaningCourse, events);
  return events;
}

// --- the juice ---

MealEvents Meal::touchCup() {
  MealEvents events;
  // Step 2 comes from selectCarton(), so the cup may be taken before the juice carton has landed.
  // That is why the pour at step 3 also asks for cartonLanded_.
  if (!at(kJuiceCourse, 2) || cupTaken_) return events;
  engine::log("Toco Tacita");
  cupTaken_ = true;
  subSequenseFood_ = 3;
  events.push_back(ev::CupTaken{});
  return events;
}

MealEvents Meal::juicePoured() {
  MealEvents events;
  if (!pouring_ || sequenceFood_ != kJuiceCourse) return events;
  pouring_ = false;
  // The lid waits for this flag because step 4 already began with the pour.
  lidReady_ = true;
  events.push_back(ev::ToolReleased{});
  events.push_back(ev::JuicePoured{});
  return events;
}

MealEvents Meal::touchLid() {
  MealEvents events;
  if (!at(kJuiceCourse, 4) || !lidReady_) return events;
  engine::log("Toco tacita mamila");
  subSequenseFood_ = 5;
  events.push_back(ev::LidTaken{});
  return events;
}

MealEvents Meal::juiceDrunk() {
  MealEvents events;
  if (!feeding_ || sequenceFood_ != kMealOver) return events;
  engine::log("finishJugo");
  closeCourse(kJuiceCourse, events);
  return events;
}

MealEvents Meal::pickUp(KitchenTool tool) {
  // Forgets the last side so that the first swing after a new grip counts either way. The swings
  // made so far are kept.
  if (tool == KitchenTool::Bottle && at(kBottleCourse, 15)) lastSwing_ = 0;
  return {};
}

// --- what the room asks ---

bool Meal::takesTool(KitchenTool tool) const {
  // While a pour or a feeding runs, no tool may be picked up.
  if (pouring_ || feeding_) return false;
  switch (tool) {
    case KitchenTool::BabySpoon:
      return at(kBabyFoodCourse, 4);
    case KitchenTool::Carton:
      // A juice carton only once it stands on the table: the cup may be ready before it lands.
      return at(kBottleCourse, 4) || (at(kJuiceCourse, 3) && cartonLanded_);
    case KitchenTool::WaterBottle:
      return at(kBottleCourse, 6);
    case KitchenTool::MilkSpoon:
      return at(kBottleCourse, 10);
    case KitchenTool::Bottle:
      return (at(kBottleCourse, 15) && milkKind_ == MilkKind::Powder) || at(kBottleCourse, 16);
    case KitchenTool::Cupcake:
      // Only once it stands on the tray: the step moves on while it still flies there.
      return at(kCupcakeCourse, 3) && cupcakeLanded_;
    case KitchenTool::Wipe:
      return at(kCleaningCourse, 1) && !faceClean_;
    case KitchenTool::Cup:
      return at(kJuiceCourse, 5);
  }
  return false;
}

// Goes by the step alone, without asking which tool is held. The water at step 6 and the finished
// bottle at step 16 answer false.
bool Meal::holdsRightEnd() const {
  return at(kBabyFoodCourse, 4) || at(kBottleCourse, 4) || at(kBottleCourse, 10) ||
         at(kBottleCourse, 15) || at(kCupcakeCourse, 3) || at(kCleaningCourse, 1) ||
         at(kJuiceCourse, 5);
}

bool Meal::followsFinger(KitchenTool tool) const {
  if (pouring_ || feeding_) return false;
  if (tool == KitchenTool::Bottle && at(kBottleCourse, 15)) return false;  // it is shaken
  // The spoon stands still over the bottle until powderPoured() clears the flag.
  if (tool == KitchenTool::MilkSpoon && milkSpoonPouring_) return false;
  return true;
}

// Keep leaves the tool held, SendHome applies while its step is still running, and ClearOnly when
// the step has passed, so a tool that has done its work is not sent back.
Release Meal::release(KitchenTool tool) const {
  // A pour, a drink or a meal at the mouth owns the tool until it is over.
  if (pouring_ || feeding_) return Release::Keep;
  switch (tool) {
    case KitchenTool::BabySpoon:
      return at(kBabyFoodCourse, 4) ? Release::SendHome : Release::ClearOnly;
    case KitchenTool::Carton:
      return at(kBottleCourse, 4) || at(kJuiceCourse, 3) ? Release::SendHome : Release::ClearOnly;
    case KitchenTool::WaterBottle:
      return at(kBottleCourse, 6) ? Release::SendHome : Release::ClearOnly;
    case KitchenTool::MilkSpoon:
      // Checked before the step, which is still 10 during the pour and would otherwise send the
      // spoon home.
      if (milkSpoonPouring_) return Release::Keep;
      return at(kBottleCourse, 10) ? Release::SendHome : Release::ClearOnly;
    case KitchenTool::Bottle:
      if (at(kBottleCourse, 15)) return Release::Keep;  // held on for the next swing
      return at(kBottleCourse, 16) ? Release::SendHome : Release::ClearOnly;
    case KitchenTool::Cupcake:
      return at(kCupcakeCourse, 3) ? Release::SendHome : Release::ClearOnly;
    case KitchenTool::Wipe:
      // The wipe stays out between strokes, so lifting the finger does not end the cleaning.
      return at(kCleaningCourse, 1) ? Release::Keep : Release::ClearOnly;
    case KitchenTool::Cup:
      return at(kJuiceCourse, 5) ? Release::SendHome : Release::ClearOnly;
  }
  return Release::ClearOnly;
}

MealHint Meal::hint() const {
  using T = HintTarget;
  const int course = sequenceFood_, step = subSequenseFood_;
  auto touch = [](T target) { return MealHint{target, kTouch, 0}; };
  auto pull = [](T target, float rotation) { return MealHint{target, kPull, rotation}; };
  // Handled before the switch, which therefore has no case for 200 or 400.
  if (step == 0 && (course == kCupcakeCourse || course == kJuiceCourse)) return touch(T::Fridge);
  // Course and step are packed into one number, the course in the hundreds: the bottle course at
  // step 14 is 114, the teat. This relies on the courses' numeric values and on steps below 100,
  // so renumbering either means changing these cases.
  switch (course * 100 + step) {
    case 0:
      return touch(T::Pantry);
    case 1:
      return touch(T::WantedJar);
    case 2:
      return touch(T::PantrySpoon);
    case 4:
      return pull(T::BabySpoon, 15);
    case 100:
      return touch(T::PantryBottle);
    case 102:
      return touch(T::Fridge);
    case 103:
      return touch(T::MilkCarton);
    case 104:
      return pull(T::CartonOnTable, 15);
    case 105:
      return touch(T::WaterItem);
    case 106:
      return pull(T::WaterOnTable, 15);
    case 107:
      return touch(T::CupboardDoor);
    case 108:
      return touch(T::Can);
    case 109:
      return touch(T::MilkSpoon);
    case 110:
      return pull(T::MilkSpoonOnTable, 15);
    case 114:
      return touch(T::Teat);
    case 115:
      return {T::Bottle, kSlide, 0};
    case 116:
      return pull(T::Bottle, 15);
    case 201:
      return touch(T::WantedCupcake);
    case 203:
      return pull(T::CupcakeOnTray, 45);
    case 300:
      return touch(T::WipesBox);
    case 301:
      return pull(T::Wipe, 10);
    case 401:
      return touch(T::WantedJuice);
    case 402:
      return touch(T::PantryCup);
    case 403:
      return pull(T::CartonOnTable, 15);
    case 404:
      return touch(T::Lid);
    case 405:
      return pull(T::CupOnTable, 15);
    default:
      // Reached at steps where the player has to wait, such as step 3 of the baby food while the
      // jar opens, and during a feeding.
      return touch(T::StayPut);
  }
}

// Where the tool just picked up should go, while hint() shows what to pick up next.
MealHint Meal::pickUpHint(KitchenTool tool) const {
  using T = HintTarget;
  switch (tool) {
    case KitchenTool::BabySpoon:
      // The flag splits the round trip: an empty spoon is sent to the jar, a loaded one to the
      // mouth. The milk spoon does the same between can and bottle.
      return {spoonLoaded_ ? T::Mouth : T::OpenJar, kNone, 0};
    case KitchenTool::Carton:
      // A carton outside step 4 of the bottle course is taken for the juice, whose target is the
      // cup.
      return {at(kBottleCourse, 4) ? T::Bottle : T::CupOnTable, kNone, 0};
    case KitchenTool::WaterBottle:
      return {T::Bottle, kNone, 0};
    case KitchenTool::MilkSpoon:
      return {milkSpoonLoaded_ ? T::BottleTop : T::CanTop, kNone, 0};
    case KitchenTool::Bottle:
      // At step 15 the bottle has to be shaken where it is, so the target is the bottle itself; at
      // step 16 it goes to the mouth.
      if (at(kBottleCourse, 15)) return {T::Bottle, kSlide, 0};
      return {T::Mouth, kNone, 0};
    case KitchenTool::Cupcake:
    case KitchenTool::Cup:
      return {T::Mouth, kNone, 0};
    case KitchenTool::Wipe:
      // The stains lie around the mouth, so the finger slides there instead of carrying something
      // to it.
      return {T::Mouth, kSlide, 0};
  }
  return {T::StayPut, kNone, 0};
}

}  // namespace game
