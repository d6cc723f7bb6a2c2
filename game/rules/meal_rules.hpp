// meal_rules.hpp: the kitchen's meal: five courses in a fixed order, what the pet wants in each,
// the shelf panel's open and close rules, which tool the child may use in which step, and the
// counters of every course (spoonfuls, swings of the bottle, strokes of the wipe).
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/geometry.hpp"
#include "game/rules/rng.hpp"
#include "game/rules/rubbing.hpp"

namespace game {

// The courses, in their order (the meal's `sequenceFood`).
inline constexpr int kBabyFoodCourse = 0;
inline constexpr int kBottleCourse = 1;
inline constexpr int kCupcakeCourse = 2;
inline constexpr int kCleaningCourse = 3;
inline constexpr int kJuiceCourse = 4;
inline constexpr int kMealOver = 5;

// The tools the child carries about the kitchen. Their numbers are the sprites' tags.
enum class KitchenTool {
  BabySpoon = 1,
  Carton = 2,  // the milk carton or a juice carton, on the table
  WaterBottle = 3,
  MilkSpoon = 4,
  Bottle = 5,
  Cupcake = 6,
  Wipe = 7,
  Cup = 8,
};

// What the shelf panel shows (`showEstantes`).
enum class Shelf { Closed = 0, Fridge = 1, Pantry = 2 };

// What the fridge shelf offers when it opens.
enum class FridgeShelf { Cartons, Water, Cupcakes };

// The menus of the shelf panel.
enum class ShelfMenu { Cartons, Water, Jars, PantrySpoon, Cupcakes };

// The milk in the bottle (`milkKind`).
enum class MilkKind { None = -1, Carton = 0, Powder = 1 };

// Where a carton taken from the fridge goes on the table.
enum class CartonPlace { BesideBottle, BesideCup };

// What a held tool does when the finger lifts.
enum class Release {
  SendHome,   // back to its resting place
  Keep,       // stays held where it is (a pour, a drink, the shaking bottle, the wipe)
  ClearOnly,  // nothing moves; only the drag ends
};

// What the finger hint points at in a step. The scene knows where each of these is.
enum class HintTarget {
  StayPut,  // the hint plays where it already is
  Pantry,
  WantedJar,
  PantrySpoon,
  BabySpoon,
  OpenJar,
  PantryBottle,
  Fridge,
  MilkCarton,
  CartonOnTable,
  WaterItem,
  WaterOnTable,
  CupboardDoor,
  Can,
  CanTop,
  MilkSpoon,
  MilkSpoonOnTable,
  Teat,
  Bottle,
  BottleTop,
  WantedCupcake,
  CupcakeOnTray,
  WipesBox,
  Wipe,
  WantedJuice,
  PantryCup,
  Lid,
  CupOnTable,
  Mouth,
};

struct MealHint {
  HintTarget target;
  const char* finger;
  float fingerRotation;  // degrees
};

// One icon of the wants cloud and its animation.
struct WantsIcon {
  std::string picture;
  std::string animation;
  int loops;
  bool operator==(const WantsIcon&) const = default;
};

// The wants cloud of a course: the cloud's own animation and its icons, bottom to top.
struct WantsCloud {
  std::string cloudAnimation;
  std::vector<WantsIcon> icons;
};

// A cupcake: its base (0-3), glaze (0-8) and decoration (0-10).
struct CupcakeLook {
  int base = 0;
  int glaze = 0;
  int decoration = 0;
  bool operator==(const CupcakeLook&) const = default;
};

// What a command changed, in the order it happened, for the scene to show.
namespace meal_event {
struct WantsShown {  // a new wants cloud: wantsCloud() says what it shows
  bool operator==(const WantsShown&) const = default;
};
struct CupcakeShelfFilled {  // the fridge's twelve cupcakes are drawn: cupcakeSlot(),
                             // wantedCupcakeSlot()
  bool operator==(const CupcakeShelfFilled&) const = default;
};
struct PantryOpened {       // the pantry shelf opens
  bool stopsCloud = false;  // the wants cloud stops first
  bool operator==(const PantryOpened&) const = default;
};
struct FridgeOpened {  // the fridge shelf opens
  FridgeShelf shelf{};
  bool operator==(const FridgeOpened&) const = default;
};
struct CannotOpen {  // a refused tap on the pantry or the fridge
  bool operator==(const CannotOpen&) const = default;
};
struct ShelfClosing {  // a tap outside the shelf: fade the panel, then shelfClosed()
  bool operator==(const ShelfClosing&) const = default;
};
struct ShelfClosed {  // the panel is closed again
  bool operator==(const ShelfClosed&) const = default;
};
struct MenuDisabled {  // a shelf menu takes no more taps
  ShelfMenu menu{};
  bool operator==(const MenuDisabled&) const = default;
};
struct JarChosen {  // the wanted jar is taken
  int tag = 0;
  bool operator==(const JarChosen&) const = default;
};
struct JarRefused {  // the wrong jar, or a jar when the spoon was due
  int tag = 0;
  bool operator==(const JarRefused&) const = default;
};
struct PantrySpoonChosen {
  bool operator==(const PantrySpoonChosen&) const = default;
};
struct PantrySpoonRefused {  // the spoon before the jar
  bool operator==(const PantrySpoonRefused&) const = default;
};
struct JarServed {  // jar to the high chair's tray, spoon to the table
  bool operator==(const JarServed&) const = default;
};
struct SpoonReady {  // steam rises; the baby spoon may be used
  bool operator==(const SpoonReady&) const = default;
};
struct SpoonLoaded {  // a spoonful on the spoon
  int spoonfuls = 0;  // taken so far
  std::string food;   // the jar's food layer now
  bool operator==(const SpoonLoaded&) const = default;
};
struct SteamGone {  // the jar is empty
  bool operator==(const SteamGone&) const = default;
};
struct SpoonfulAtMouth {
  int spoonfuls = 0;  // taken so far
  bool operator==(const SpoonfulAtMouth&) const = default;
};
struct SpoonEmptied {  // the spoonful is eaten; the next one may be taken
  bool operator==(const SpoonEmptied&) const = default;
};
struct BottleTaken {
  bool operator==(const BottleTaken&) const = default;
};
struct BottleOutOfTurn {  // the bottle touched in a step where it has nothing to do
  bool operator==(const BottleOutOfTurn&) const = default;
};
struct MilkChoiceShown {  // the bottle is open on the table with the two milk clouds
  bool operator==(const MilkChoiceShown&) const = default;
};
struct MilkChosen {
  MilkKind kind{};
  bool operator==(const MilkChosen&) const = default;
};
struct CartonChosen {
  int tag = 0;
  bool operator==(const CartonChosen&) const = default;
};
struct CartonRefused {
  int tag = 0;
  bool operator==(const CartonRefused&) const = default;
};
struct CartonFlies {  // the carton leaves the fridge for the table
  CartonPlace place{};
  bool operator==(const CartonFlies&) const = default;
};
struct CartonOnTable {
  bool operator==(const CartonOnTable&) const = default;
};
struct WaterChosen {
  bool operator==(const WaterChosen&) const = default;
};
struct WaterOnTable {
  bool operator==(const WaterOnTable&) const = default;
};
struct PourStarted {     // the carton or the water pours into the vessel
  KitchenTool vessel{};  // KitchenTool::Bottle or KitchenTool::Cup
  bool operator==(const PourStarted&) const = default;
};
struct MilkPoured {  // the teat may be put on
  bool operator==(const MilkPoured&) const = default;
};
struct WaterPoured {
  bool operator==(const WaterPoured&) const = default;
};
struct JuicePoured {  // the lid may be put on
  bool operator==(const JuicePoured&) const = default;
};
struct CupboardOpened {
  bool operator==(const CupboardOpened&) const = default;
};
struct CanTaken {
  bool operator==(const CanTaken&) const = default;
};
struct CanOnTable {
  bool operator==(const CanOnTable&) const = default;
};
struct MilkSpoonTaken {
  bool operator==(const MilkSpoonTaken&) const = default;
};
struct MilkSpoonOnTable {
  bool operator==(const MilkSpoonOnTable&) const = default;
};
struct MilkSpoonLoaded {
  bool operator==(const MilkSpoonLoaded&) const = default;
};
struct PowderPouring {
  int spoonfuls = 0;  // so far
  bool operator==(const PowderPouring&) const = default;
};
struct MilkLevel {  // the bottle's milk level
  std::string picture;
  bool isNew = false;  // the level sprite is made now
  bool operator==(const MilkLevel&) const = default;
};
struct MilkSpoonHome {  // the spoon goes back to its place on the table
  bool operator==(const MilkSpoonHome&) const = default;
};
struct MilkSpoonRemoved {  // the spoon and the can leave the table; the spoon is no longer held
  bool operator==(const MilkSpoonRemoved&) const = default;
};
struct TeatReady {
  bool operator==(const TeatReady&) const = default;
};
struct TeatTaken {
  bool operator==(const TeatTaken&) const = default;
};
struct BottleReady {  // the bottle may be taken to the mouth
  bool operator==(const BottleReady&) const = default;
};
struct BottleRises {  // powder milk: the bottle goes up to be shaken
  bool operator==(const BottleRises&) const = default;
};
struct BottleUpright {
  bool operator==(const BottleUpright&) const = default;
};
struct Swing {
  int side = 0;  // +1 to the right, -1 to the left
  bool operator==(const Swing&) const = default;
};
struct Shaken {  // the eighth swing: the bottle comes down
  bool operator==(const Shaken&) const = default;
};
struct AtMouth {       // the meal moves on to the next course
  KitchenTool tool{};  // what reached the mouth
  bool operator==(const AtMouth&) const = default;
};
struct CupcakeChosen {
  int slot = 0;
  bool operator==(const CupcakeChosen&) const = default;
};
struct CupcakeOnTray {
  bool operator==(const CupcakeOnTray&) const = default;
};
struct CupcakeLanded {
  bool operator==(const CupcakeLanded&) const = default;
};
struct WipeOut {
  bool operator==(const WipeOut&) const = default;
};
struct FirstContact {  // the wipe touches the stains for the first time
  bool operator==(const FirstContact&) const = default;
};
struct Stroke {    // a counted cleaning stroke
  int number = 0;  // 1 for the first after the contact
  bool operator==(const Stroke&) const = default;
};
struct StainsChanged {
  std::string picture;  // the stains now
  bool operator==(const StainsChanged&) const = default;
};
struct FaceCleaned {  // the last stroke: the wipe fades, then wipeGone()
  bool operator==(const FaceCleaned&) const = default;
};
struct CleaningSoundStarts {  // the looping cleaning sound starts
  bool operator==(const CleaningSoundStarts&) const = default;
};
struct SoundsStop {  // every sound effect stops (the cleaning sound with them)
  bool operator==(const SoundsStop&) const = default;
};
struct CupTaken {
  bool operator==(const CupTaken&) const = default;
};
struct LidTaken {
  bool operator==(const LidTaken&) const = default;
};
struct ToolReleased {  // no tool is held any longer (the room's drag state returns to idle)
  bool operator==(const ToolReleased&) const = default;
};
struct CourseClosed {  // the meal goes on with sequenceFood()
  int course = 0;      // the course that closed
  bool operator==(const CourseClosed&) const = default;
};
}  // namespace meal_event

using MealEvent = std::variant<
    meal_event::WantsShown, meal_event::CupcakeShelfFilled, meal_event::PantryOpened,
    meal_event::FridgeOpened, meal_event::CannotOpen, meal_event::ShelfClosing,
    meal_event::ShelfClosed, meal_event::MenuDisabled, meal_event::JarChosen,
    meal_event::JarRefused, meal_event::PantrySpoonChosen, meal_event::PantrySpoonRefused,
    meal_event::JarServed, meal_event::SpoonReady, meal_event::SpoonLoaded, meal_event::SteamGone,
    meal_event::SpoonfulAtMouth, meal_event::SpoonEmptied, meal_event::BottleTaken,
    meal_event::BottleOutOfTurn, meal_event::MilkChoiceShown, meal_event::MilkChosen,
    meal_event::CartonChosen, meal_event::CartonRefused, meal_event::CartonFlies,
    meal_event::CartonOnTable, meal_event::WaterChosen, meal_event::WaterOnTable,
    meal_event::PourStarted, meal_event::MilkPoured, meal_event::WaterPoured,
    meal_event::JuicePoured, meal_event::CupboardOpened, meal_event::CanTaken,
    meal_event::CanOnTable, meal_event::MilkSpoonTaken, meal_event::MilkSpoonOnTable,
    meal_event::MilkSpoonLoaded, meal_event::PowderPouring, meal_event::MilkLevel,
    meal_event::MilkSpoonHome, meal_event::MilkSpoonRemoved, meal_event::TeatReady,
    meal_event::TeatTaken, meal_event::BottleReady, meal_event::BottleRises,
    meal_event::BottleUpright, meal_event::Swing, meal_event::Shaken, meal_event::AtMouth,
    meal_event::CupcakeChosen, meal_event::CupcakeOnTray, meal_event::CupcakeLanded,
    meal_event::WipeOut, meal_event::FirstContact, meal_event::Stroke, meal_event::StainsChanged,
    meal_event::FaceCleaned, meal_event::CleaningSoundStarts, meal_event::SoundsStop,
    meal_event::CupTaken, meal_event::LidTaken, meal_event::ToolReleased, meal_event::CourseClosed>;
using MealEvents = std::vector<MealEvent>;

// Class representing one meal in the kitchen from the first wants cloud to the last drink. Each
// command applies one step of the rules, writes the meal's log lines and returns what changed; a
// command that does not apply in the current course and step changes nothing and returns no
// event. Timing belongs to the scene: the commands named after an arrival or an end (jarServed,
// cartonArrived, milkPoured, bottleEmptied, ...) are called by the scene when its movement or
// animation is over. Whether a tool is held is the room's drag state; the scene offers tools only
// when the rules take them (takesTool) and asks the rules what a held tool does (followsFinger,
// release).
class Meal {
 public:
  Meal();

  // --- the wants cloud ---
  // Chooses what the pet wants in the current course and shows its cloud: at creation and when
  // the bottle, cupcake and juice courses begin. The cupcake course also fills the fridge's
  // cupcake shelf. Nothing in the cleaning course or after the meal.
  MealEvents showWants(Rng& rng);

  // --- pantry and fridge, with the shelf panel closed ---
  MealEvents tapPantry();
  // `onMilkChoice`: the touch also lies on the bottle or the carton cloud while the milk is
  // being chosen (those answer it), so the fridge stays silent.
  MealEvents tapFridge(bool onMilkChoice);

  // --- the shelf panel, open ---
  // A tap outside the shelf area (the room logs every touch while the panel is open). Once a shelf
  // item has been taken, the panel is closing on the item's own account and such taps are ignored
  // until the item has arrived.
  MealEvents tapOutsideShelf();
  // The panel has faded after a tap outside it.
  MealEvents shelfClosed();

  // --- baby food ---
  MealEvents selectJar(int tag);  // papirica 0-3, papilla 4-6
  MealEvents selectPantrySpoon();
  MealEvents jarServed();  // the panel has faded after the pantry spoon was taken
  MealEvents jarOpened();  // the jar has opened on the tray
  MealEvents spoonAtSteam();
  MealEvents spoonAtMouth();
  MealEvents spoonfulSwallowed();

  // --- the milk bottle ---
  MealEvents touchBottle();  // a tap on the bottle with no tool held
  MealEvents bottleOpened();
  MealEvents chooseMilk(MilkKind kind);
  MealEvents selectCarton(int tag);  // 0 the milk carton, 1-6 the juices
  MealEvents cartonLeavesFridge();   // the panel has faded after a carton was taken
  MealEvents cartonArrived();
  // The carton's box covers the vessel's top corner (the bottle's or the cup's).
  MealEvents cartonAtVesselTop();
  MealEvents milkPoured();
  MealEvents selectWater();
  MealEvents waterArrived();
  MealEvents waterAtBottleTop();
  MealEvents waterPoured();
  MealEvents openCupboard();
  MealEvents touchCan();
  MealEvents canOnTable();
  MealEvents touchMilkSpoon();
  MealEvents milkSpoonOnTable();
  MealEvents milkSpoonAtCan();
  MealEvents milkSpoonAtBottle();
  MealEvents powderPoured();
  MealEvents touchTeat();
  MealEvents teatSettled();
  // The finger moves while the bottle is held for shaking: `offset` from the bottle's centre to
  // the finger, `bottleWidth` the bottle's width on screen.
  MealEvents shake(engine::Vec2 offset, float bottleWidth);
  MealEvents shakingDone();  // the shaken bottle is back down
  // The bottle, the cupcake or the cup reaches the mouth: the meal moves on to the next course
  // at once, so that nothing more of the finished one is accepted.
  MealEvents atMouth(KitchenTool tool);
  MealEvents bottleEmptied();

  // --- the cupcake ---
  MealEvents selectCupcake(int slot);  // 1-12
  MealEvents cupcakeShelfClosed();     // the panel has faded after a cupcake was taken
  MealEvents cupcakeLanded();          // the cupcake stands on the tray
  MealEvents cupcakeEaten();

  // --- the clean face ---
  MealEvents tapWipesBox();
  // The held wipe covers the mouth with the finger at `point`; `stainsWidth` is the stains'
  // width on screen. The first contact starts the cleaning; after it a stroke counts when the
  // finger has gone far enough from the last one.
  MealEvents wipeOnStains(engine::Vec2 point, float stainsWidth);
  // The held wipe moves, over the pet or away from it: the cleaning sound plays while it is over
  // the pet.
  MealEvents wipeMoved(bool overPet);
  // The finger lifts: a cleaning sound that plays stops.
  MealEvents fingerLifted();
  MealEvents wipeGone();  // the wipe has faded after the last stroke

  // --- the juice ---
  MealEvents touchCup();
  MealEvents juicePoured();
  MealEvents touchLid();
  MealEvents juiceDrunk();

  // A tool is picked up (the shaken bottle starts counting its swings from either side again).
  MealEvents pickUp(KitchenTool tool);

  // --- what the room asks ---
  // Whether the tool may be picked up now.
  bool takesTool(KitchenTool tool) const;
  // Whether the finger holds a tool picked up now by its right-hand end.
  bool holdsRightEnd() const;
  // Whether a held tool follows the finger.
  bool followsFinger(KitchenTool tool) const;
  // What a held tool does when the finger lifts.
  Release release(KitchenTool tool) const;
  // Where the hint points in the current step.
  MealHint hint() const;
  // Where the hint points once the tool is picked up.
  MealHint pickUpHint(KitchenTool tool) const;
  // The fridge shelf that opens in the current step.
  FridgeShelf fridgeShelf() const;
  // Where a carton taken from the fridge goes: by the course it serves, whatever the step.
  CartonPlace cartonPlace() const;

  // --- state ---
  int sequenceFood() const { return sequenceFood_; }
  int subSequenseFood() const { return subSequenseFood_; }
  Shelf showEstantes() const { return showEstantes_; }
  int isFinal() const { return 0; }
  bool cupcakeWantsShown() const { return cupcakeWantsShown_; }
  const WantsCloud& wantsCloud() const { return cloud_; }
  int papillaKind() const { return papillaKind_; }
  int vobiWants() const { return vobiWants_; }
  CupcakeLook cupcakeWants() const { return cupcakeWants_; }
  int wantedCupcakeSlot() const { return wantedSlot_; }
  CupcakeLook cupcakeSlot(int slot) const;
  CupcakeLook chosenCupcake() const { return chosenCupcake_; }
  int jugoSelected() const { return jugoSelected_; }
  MilkKind milkKind() const { return milkKind_; }
  // The jar taken: its kind (1 papilla, 0 papirica) and picture number.
  int chosenKind() const { return chosenKind_; }
  int jarIndex() const { return jarIndex_; }
  int spoonfuls() const { return spoonfuls_; }
  bool spoonLoaded() const { return spoonLoaded_; }
  bool milkSpoonLoaded() const { return milkSpoonLoaded_; }
  int powderSpoonfuls() const { return powderSpoonfuls_; }
  int swings() const { return swings_; }
  // Cleaning strokes: 0 before the first contact, 1 after it, n + 1 after n counted strokes.
  int strokes() const { return cleaning_.count(); }
  bool teatReady() const { return teatReady_; }
  bool lidReady() const { return lidReady_; }
  bool shelfItemTaken() const { return shelfItemTaken_; }
  bool cleaningSoundOn() const { return cleaningSound_; }

 private:
  bool at(int course, int step) const {
    return sequenceFood_ == course && subSequenseFood_ == step;
  }
  void openPantry(MealEvents& events);
  void openFridge(MealEvents& events);
  void closeCourse(int finished, MealEvents& events);

  int sequenceFood_ = kBabyFoodCourse;
  int subSequenseFood_ = 0;
  Shelf showEstantes_ = Shelf::Closed;
  bool shelfClosing_ = false;    // a tap outside the shelf is fading the panel
  bool shelfItemTaken_ = false;  // a shelf item is on its way; its arrival closes the panel

  // What the pet wants.
  WantsCloud cloud_;
  int papillaKind_ = 0;
  int vobiWants_ = 0;
  CupcakeLook cupcakeWants_;
  bool cupcakeWantsShown_ = false;
  std::array<CupcakeLook, 13> cupcakeSlots_{};  // slots 1-12
  int wantedSlot_ = 0;

  // Baby food.
  int chosenKind_ = 0;
  int chosenPapirica_ = -1;
  int chosenPapilla_ = -1;
  int jarIndex_ = 0;
  bool spoonLoaded_ = false;
  bool spoonAtMouth_ = false;
  int spoonfuls_ = 0;

  // Drinks.
  int jugoSelected_ = -1;
  MilkKind milkKind_ = MilkKind::None;
  bool bottleTaken_ = false;
  bool cartonFlying_ = false;
  bool cartonLanded_ = false;
  bool canTaken_ = false;
  bool milkSpoonTaken_ = false;
  bool milkSpoonLoaded_ = false;
  bool milkSpoonPouring_ = false;
  int powderSpoonfuls_ = 0;
  bool teatReady_ = false;
  int swings_ = 0;
  int lastSwing_ = 0;  // 0 none yet, +1 right, -1 left
  bool cupTaken_ = false;
  bool lidReady_ = false;
  bool pouring_ = false;  // a liquid pours: the vessel owns the carton or the water bottle
  bool feeding_ = false;  // food or drink at the mouth until its course closes

  // Cupcake and cleaning.
  CupcakeLook chosenCupcake_;
  bool cupcakeLanded_ = false;
  Rubbing cleaning_;
  bool faceClean_ = false;
  bool cleaningSound_ = false;
};

}  // namespace game
