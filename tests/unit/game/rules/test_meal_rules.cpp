// test_meal_rules.cpp: the kitchen meal: wishes, the course and step table along a whole meal,
// refusals, the shelf panel's closing, the drag rules and the counters of each course.
#include "game/rules/meal_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content_names.hpp"
#include "game/rules/meal_pictures.hpp"
#include "unit/game/game_test_support.hpp"

namespace {

using game::CartonPlace;
using game::FridgeShelf;
using game::KitchenTool;
using game::Meal;
using game::MealEvent;
using game::MealEvents;
namespace ev = game::meal_event;
using game::MilkKind;
using game::Release;
using game::Shelf;
using game::ShelfMenu;
using game_test::LogCapture;
using game_test::ScriptedRng;

// Always the same draw. With 1: papilla jar 1 (tag 5), every cupcake slot the wish (1, 1, 1) in
// slot 2, and juice 2.
class FixedRng final : public game::Rng {
 public:
  // A constant draw means that drawing again gives the same answer, so a slot that comes out like
  // the wish stays like it. That is why selectCupcake(7) is accepted in restOfMeal although the
  // wanted slot is slot 2.
  explicit FixedRng(long value) : value_(value) {}
  long next() override { return value_; }

 private:
  long value_;
};

// Jar tags count the four papirica jars first (0 to 3) and then the three papilla jars (4 to 6),
// so papilla index 1 is 4 + 1 = 5. The refusal test uses kWantedJar - 4 to reach the papirica jar
// with the same index.
constexpr int kWantedJar = 5;
// The juice is the draw mod 6 plus 1, so the fixed draw 1 gives 2. The plus 1 keeps tag 0, the
// milk carton, from being wished for.
constexpr int kWantedJuice = 2;

template <typename Event>
bool has(const MealEvents& events) {
  return std::any_of(events.begin(), events.end(),
                     [](const MealEvent& e) { return std::holds_alternative<Event>(e); });
}

// The events of one kind, in order.
template <typename Event>
std::vector<Event> all(const MealEvents& events) {
  // get_if answers null for an event of another kind, so those are skipped and the rest are copied
  // out in the order the meal sent them.
  std::vector<Event> out;
  for (const MealEvent& e : events)
    if (const Event* one = std::get_if<Event>(&e)) out.push_back(*one);
  return out;
}

// One thing the child (or the scene's timing) does, and the course and step it leads to.
struct Move {
  // The label is also the key that playTo looks for, and it stops at the first match. Two moves of
  // one meal must therefore not share a label, which is why the repeated moves carry their number.
  std::string what;
  std::function<MealEvents(Meal&)> apply;
  // The course and step expected after the move has been applied, not before it.
  int course;
  int step;
  // When set, the whole-meal test first asks whether the meal lets this tool be picked up. playTo
  // does not look at it and only applies the moves.
  std::optional<KitchenTool> held = std::nullopt;  // picked up for this move
};

// Each call builds its own FixedRng, so the baby food, cupcake and juice wishes come out the same
// in every played meal and the moves can name the wanted jar and juice in advance.
MealEvents wants(Meal& meal) {
  FixedRng rng(1);
  return meal.showWants(rng);
}

// Course 0. Calls such as jarServed and jarOpened stand for the scene reporting that an animation
// has ended. Serving the jar leaves the step at 3, and only its opening moves the step to 4, where
// the spoon can be loaded.
std::vector<Move> babyFood() {
  std::vector<Move> moves{
      {"wants baby food", wants, 0, 0},
      {"open the pantry", [](Meal& m) { return m.tapPantry(); }, 0, 1},
      {"take the wanted jar", [](Meal& m) { return m.selectJar(kWantedJar); }, 0, 2},
      {"take the pantry spoon", [](Meal& m) { return m.selectPantrySpoon(); }, 0, 3},
      {"jar served", [](Meal& m) { return m.jarServed(); }, 0, 3},
      {"jar opened", [](Meal& m) { return m.jarOpened(); }, 0, 4},
  };
  // Three spoonfuls go round without leaving step 4. The fourth changes the course when it reaches
  // the mouth, not when it is swallowed, so both of its last two moves expect course 1, step 0.
  for (int n = 1; n <= 4; ++n) {
    const std::string s = std::to_string(n);
    moves.push_back({"load spoonful " + s, [](Meal& m) { return m.spoonAtSteam(); }, 0, 4,
                     KitchenTool::BabySpoon});
    moves.push_back({"spoonful " + s + " at the mouth", [](Meal& m) { return m.spoonAtMouth(); },
                     n == 4 ? 1 : 0, n == 4 ? 0 : 4});
    moves.push_back({"swallow spoonful " + s, [](Meal& m) { return m.spoonfulSwallowed(); },
                     n == 4 ? 1 : 0, n == 4 ? 0 : 4});
  }
  return moves;
}

// The lambda that chooses the milk captures it by value because the moves are applied after this
// function has returned, when a reference to the parameter would dangle.
std::vector<Move> bottleStart(MilkKind milk) {
  return {
      {"wants the bottle", wants, 1, 0},
      {"take the bottle", [](Meal& m) { return m.touchBottle(); }, 1, 0},
      {"bottle open", [](Meal& m) { return m.bottleOpened(); }, 1, 1},
      {"choose the milk", [milk](Meal& m) { return m.chooseMilk(milk); }, 1, 2},
  };
}

// The carton path uses steps 3 and 4 and then jumps to 14 as soon as pouring starts, passing over
// the steps of the powder path. The end of the pour leaves the step alone. With no powder to mix
// in, fitting the teat leads straight to step 16, where the bottle can be fed.
std::vector<Move> cartonMilk() {
  return {
      {"open the fridge for milk", [](Meal& m) { return m.tapFridge(false); }, 1, 3},
      {"take the milk carton", [](Meal& m) { return m.selectCarton(0); }, 1, 3},
      {"milk carton leaves", [](Meal& m) { return m.cartonLeavesFridge(); }, 1, 3},
      {"milk carton on the table", [](Meal& m) { return m.cartonArrived(); }, 1, 4},
      {"pour the milk", [](Meal& m) { return m.cartonAtVesselTop(); }, 1, 14, KitchenTool::Carton},
      {"milk poured", [](Meal& m) { return m.milkPoured(); }, 1, 14},
      {"take the teat", [](Meal& m) { return m.touchTeat(); }, 1, 15},
      {"teat on", [](Meal& m) { return m.teatSettled(); }, 1, 16},
  };
}

// The same tapFridge call that led to step 3 for carton milk leads to step 5 here, because the
// meal remembers the chosen milk. Water, can and spoon must come in this order: each arrival on
// the table opens the next step.
std::vector<Move> powderMilk() {
  std::vector<Move> moves{
      {"open the fridge for water", [](Meal& m) { return m.tapFridge(false); }, 1, 5},
      {"take the water", [](Meal& m) { return m.selectWater(); }, 1, 5},
      {"water on the table", [](Meal& m) { return m.waterArrived(); }, 1, 6},
      {"pour the water", [](Meal& m) { return m.waterAtBottleTop(); }, 1, 7,
       KitchenTool::WaterBottle},
      {"water poured", [](Meal& m) { return m.waterPoured(); }, 1, 7},
      {"open the cupboard", [](Meal& m) { return m.openCupboard(); }, 1, 8},
      {"take the can", [](Meal& m) { return m.touchCan(); }, 1, 8},
      {"can on the table", [](Meal& m) { return m.canOnTable(); }, 1, 9},
      {"take the milk spoon", [](Meal& m) { return m.touchMilkSpoon(); }, 1, 9},
      {"milk spoon on the table", [](Meal& m) { return m.milkSpoonOnTable(); }, 1, 10},
  };
  // Each round is load, carry over the bottle, pour. The step stays at 10 until the third
  // powderPoured moves it to 14, where this path meets the carton path again.
  for (int n = 1; n <= 3; ++n) {
    const std::string s = std::to_string(n);
    moves.push_back({"load powder " + s, [](Meal& m) { return m.milkSpoonAtCan(); }, 1, 10,
                     KitchenTool::MilkSpoon});
    moves.push_back(
        {"spoon " + s + " over the bottle", [](Meal& m) { return m.milkSpoonAtBottle(); }, 1, 10});
    moves.push_back(
        {"powder " + s + " poured", [](Meal& m) { return m.powderPoured(); }, 1, n == 3 ? 14 : 10});
  }
  moves.push_back({"take the teat", [](Meal& m) { return m.touchTeat(); }, 1, 15});
  // Unlike carton milk, powder keeps the bottle at step 15 once the teat is on. It has to be
  // shaken before it can be fed, and only shakingDone leads to 16.
  moves.push_back({"teat on", [](Meal& m) { return m.teatSettled(); }, 1, 15});
  // The sides alternate because a second swing to the same side does not count. For a bottle 100
  // wide a swing needs a distance of 40, and the point (60, 5) lies about 60.2 from the centre, so
  // each of the eight counts.
  for (int n = 1; n <= 8; ++n) {
    const float x = n % 2 ? 60.0f : -60.0f;
    // The bottle is picked up once for the whole shaking, so only the first swing names a held
    // tool. x is captured by value since it ends with each turn of the loop.
    moves.push_back({"swing " + std::to_string(n),
                     [x](Meal& m) {
                       return m.shake({x, 5}, 100);
                     },
                     1, 15, n == 1 ? std::optional(KitchenTool::Bottle) : std::nullopt});
  }
  moves.push_back({"shaken", [](Meal& m) { return m.shakingDone(); }, 1, 16});
  return moves;
}

// Reaching the mouth changes the course at once but leaves the old step, and the end of the eating
// or drinking then sets the step to 0. The bottle goes from (1, 16) to (2, 16) and then (2, 0);
// the cupcake and the cup follow the same pattern.
std::vector<Move> restOfMeal() {
  std::vector<Move> moves{
      {"bottle at the mouth", [](Meal& m) { return m.atMouth(KitchenTool::Bottle); }, 2, 16,
       KitchenTool::Bottle},
      {"bottle empty", [](Meal& m) { return m.bottleEmptied(); }, 2, 0},
      {"wants a cupcake", wants, 2, 0},
      {"open the fridge for cupcakes", [](Meal& m) { return m.tapFridge(false); }, 2, 1},
      {"take a cupcake", [](Meal& m) { return m.selectCupcake(7); }, 2, 2},
      {"cupcake on the tray", [](Meal& m) { return m.cupcakeShelfClosed(); }, 2, 3},
      {"cupcake landed", [](Meal& m) { return m.cupcakeLanded(); }, 2, 3},
      {"cupcake at the mouth", [](Meal& m) { return m.atMouth(KitchenTool::Cupcake); }, 3, 3,
       KitchenTool::Cupcake},
      {"cupcake eaten", [](Meal& m) { return m.cupcakeEaten(); }, 3, 0},
      {"take a wipe", [](Meal& m) { return m.tapWipesBox(); }, 3, 1},
      {"wipe on the stains",
       [](Meal& m) {
         // This first contact only sets the point from which strokes are measured; it is not a
         // stroke itself.
         return m.wipeOnStains({0, 0}, 100);
       },
       3, 1, KitchenTool::Wipe},
  };
  // Rubbing between x = 100 and x = 0 makes strokes 100 long, above the 60 needed on stains 100
  // wide. The seventh cleans the face, but the step stays at 1 until the wipe has gone.
  for (int n = 1; n <= 7; ++n) {
    const float x = n % 2 ? 100.0f : 0.0f;
    moves.push_back({"stroke " + std::to_string(n),
                     [x](Meal& m) {
                       return m.wipeOnStains({x, 0}, 100);
                     },
                     3, 1});
  }
  // Kept apart from the first list because the strokes made in the loop have to come before these
  // moves.
  std::vector<Move> juice{
      {"wipe gone", [](Meal& m) { return m.wipeGone(); }, 4, 0},
      {"wants a juice", wants, 4, 0},
      {"open the fridge for juice", [](Meal& m) { return m.tapFridge(false); }, 4, 1},
      {"take the wanted juice", [](Meal& m) { return m.selectCarton(kWantedJuice); }, 4, 2},
      {"juice carton leaves", [](Meal& m) { return m.cartonLeavesFridge(); }, 4, 2},
      {"juice carton on the table", [](Meal& m) { return m.cartonArrived(); }, 4, 2},
      {"take the cup", [](Meal& m) { return m.touchCup(); }, 4, 3},
      {"pour the juice", [](Meal& m) { return m.cartonAtVesselTop(); }, 4, 4, KitchenTool::Carton},
      {"juice poured", [](Meal& m) { return m.juicePoured(); }, 4, 4},
      {"put the lid on", [](Meal& m) { return m.touchLid(); }, 4, 5},
      {"cup at the mouth", [](Meal& m) { return m.atMouth(KitchenTool::Cup); }, 5, 5,
       KitchenTool::Cup},
      {"juice drunk", [](Meal& m) { return m.juiceDrunk(); }, 5, 0},
  };
  moves.insert(moves.end(), juice.begin(), juice.end());
  return moves;
}

// Joins the parts in playing order. Each part starts from the course and step where the one before
// it ended, so they can't be reordered, and the milk passed to bottleStart must match the milk
// part chosen here.
std::vector<Move> wholeMeal(MilkKind milk) {
  std::vector<Move> moves = babyFood();
  for (const std::vector<Move>& part :
       {bottleStart(milk), milk == MilkKind::Carton ? cartonMilk() : powderMilk(), restOfMeal()}) {
    moves.insert(moves.end(), part.begin(), part.end());
  }
  return moves;
}

// Plays the meal's moves up to and including `last`.
Meal playTo(const std::string& last, MilkKind milk = MilkKind::Carton) {
  // Holds the log while the moves run, so that a test's own LogCapture, made after playTo returns,
  // sees only what the test itself does.
  LogCapture quiet;
  Meal meal;
  for (const Move& move : wholeMeal(milk)) {
    move.apply(meal);
    // Compared after the move has been applied, so the returned meal already includes it. Events
    // and steps are not checked here; the whole-meal test does that for both milks.
    if (move.what == last) return meal;
  }
  // Also reached when the label belongs to the other milk, as with "load powder 1" and the default
  // carton. ADD_FAILURE does not stop the test, so the caller goes on with a finished meal.
  ADD_FAILURE() << "no move named " << last;
  return meal;
}

void expectAt(const Meal& meal, int course, int step, const std::string& where) {
  EXPECT_EQ(meal.sequenceFood(), course) << where;
  EXPECT_EQ(meal.subSequenseFood(), step) << where;
}

// --- wishes ---

TEST(MealWishes, BabyFoodIsPapillaThreeTimesInFourAndTheJuiceNeverTheMilk) {
  // The first draw picks the kind by its remainder mod 2, and papirica is drawn once more, so
  // papilla comes with 1/2 + 1/4 = 3/4. The last draw picks the jar by the count of that kind: 4
  // mod 3 = 1 for papilla, 7 mod 4 = 3 for papirica.
  struct Case {
    std::vector<long> draws;
    int kind;
    int wants;
    const char* icon;
  };
  const Case cases[] = {
      {{1, 2}, 1, 2, "nubePapilla2.png"},      // papilla at once
      {{0, 1, 4}, 1, 1, "nubePapilla1.png"},   // papirica drawn, then papilla
      {{2, 0, 7}, 0, 3, "nubePapirica3.png"},  // papirica twice
  };
  for (const Case& c : cases) {
    LogCapture quiet;
    Meal meal;
    ScriptedRng rng(c.draws);
    meal.showWants(rng);
    // Proves that the kind is drawn again only after papirica, and at most once: two draws in the
    // first case, three in the others.
    EXPECT_EQ(rng.drawn(), c.draws.size());
    EXPECT_EQ(meal.papillaKind(), c.kind);
    EXPECT_EQ(meal.vobiWants(), c.wants);
    ASSERT_EQ(meal.wantsCloud().icons.size(), 1u);
    EXPECT_EQ(meal.wantsCloud().icons[0], (game::WantsIcon{c.icon, "animateNubeIcon", 4}));
    EXPECT_EQ(meal.wantsCloud().cloudAnimation, "animateNube");
  }

  // Both ends of the range and their wrap: 0 and 6 give juice 1, 5 and 11 give juice 6.
  for (long draw : {0L, 5L, 6L, 11L}) {
    Meal meal = playTo("wipe gone");
    LogCapture quiet;
    ScriptedRng rng({draw});
    meal.showWants(rng);
    EXPECT_EQ(meal.vobiWants(), static_cast<int>(draw % 6) + 1);
    EXPECT_EQ(meal.wantsCloud().icons[0].picture,
              "nubeJugo" + std::to_string(draw % 6 + 1) + ".png");
  }
}

TEST(MealWishes, TheWantedCupcakeSitsInItsSlotAndAnotherSlotAlikeIsRedrawn) {
  Meal meal = playTo("bottle empty");
  EXPECT_FALSE(meal.cupcakeWantsShown());
  // Wish 2-5-7, wanted slot 4 (drawn 3). Slot 1 first comes out as the wish and is redrawn;
  // every other slot draws 0-0-0.
  std::vector<long> draws{2, 5, 7, 3, 2, 5, 7, 1, 1, 1};
  // Slot 4 takes its three draws like the others, although it ends up holding the wish. The script
  // is thus 3 + 1 for the wish and its slot, 6 for slot 1 and 11 times 3 for the rest, 43 draws in
  // all.
  for (int slot = 2; slot <= 12; ++slot)
    draws.insert(draws.end(), {0, 0, 0});
  ScriptedRng rng(draws);
  LogCapture log;
  const MealEvents events = meal.showWants(rng);

  EXPECT_EQ(events, (MealEvents{ev::WantsShown{}, ev::CupcakeShelfFilled{}}));
  EXPECT_EQ(rng.drawn(), draws.size());
  EXPECT_TRUE(meal.cupcakeWantsShown());
  EXPECT_EQ(meal.cupcakeWants(), (game::CupcakeLook{2, 5, 7}));
  EXPECT_EQ(meal.wantedCupcakeSlot(), 4);
  EXPECT_TRUE(log.contains("El cupcake pedido por el vobi esta en la posicion:4"));
  // The second set of draws for slot 1, which replaced the 2-5-7 that matched the wish.
  EXPECT_EQ(meal.cupcakeSlot(1), (game::CupcakeLook{1, 1, 1}));
  EXPECT_EQ(meal.cupcakeSlot(4), meal.cupcakeWants());
  EXPECT_EQ(meal.cupcakeSlot(12), (game::CupcakeLook{0, 0, 0}));
  const std::vector<game::WantsIcon> icons{{"nubeCupcakeBase2.png", "animateNubeIcon", 3},
                                           {"nubeCupcakeLustre5.png", "animateNubeIcon2", 3},
                                           {"nubeCupcakeDeco7.png", "animateNubeIcon3", 3}};
  EXPECT_EQ(meal.wantsCloud().icons, icons);
}

TEST(MealPictures, EveryPictureTheMealNamesIsContent) {
  rules_test::NameChecker names;
  for (int tag = 0; tag < game::kJarItems; ++tag) {
    names.check(game::jarItemPicture(tag), "jar item");
  }
  // The kinds have different counts of jars, three of papilla and four of papirica, so the index
  // limit depends on the kind.
  for (int kind : {game::kPapirica, game::kPapilla}) {
    for (int index = 0; index < (kind == game::kPapilla ? 3 : 4); ++index) {
      names.check(game::jarPicture(kind, index), "jar");
      for (const std::string& layer : game::openJarLayers(kind, index).pictures)
        names.check(layer, "open jar");
      // Five layers per jar: the untouched food and what is left after each of the four spoonfuls.
      for (int n = 0; n <= 4; ++n)
        names.check(game::jarFoodPicture(kind, index, n), "food layer");
      names.check(game::spoonfulPicture(kind, index), "spoonful");
      names.check(game::bitePicture(kind, index), "bite");
    }
  }
  for (int tag = 0; tag < game::kCartons; ++tag) {
    names.check(game::cartonPicture(tag), "carton");
    names.check(game::cartonPouringPicture(tag), "pouring carton");
    names.check(game::juiceFillPicture(tag), "full cup");
    if (tag == 0) continue;  // the milk carton never pours into the cup
    for (int frame = 0; frame < 6; ++frame)
      names.check(game::juiceStreamBase(tag) + std::to_string(frame) + ".png", "juice stream");
  }
  for (int level = 0; level <= 5; ++level)
    names.check(game::milkLevelPicture(level), "milk level");
  // The limits here and in the two loops below are the counts of bases, glazes and decorations. If
  // the meal can draw a further one, its limit must grow too, or the new pictures go unchecked.
  for (int base = 0; base < 4; ++base) {
    names.check(game::cupcakeBasePicture(base), "cupcake base");
    for (int frame = 0; frame < 4; ++frame)
      names.check(game::cupcakeBaseFrames(base) + "_" + std::to_string(frame) + ".png", "eating");
  }
  for (int glaze = 0; glaze < 9; ++glaze) {
    names.check(game::cupcakeGlazePicture(glaze), "glaze");
    for (int frame = 0; frame < 4; ++frame)
      names.check(game::cupcakeGlazeFrames(glaze) + "_" + std::to_string(frame) + ".png", "eating");
    // Stage 0 is the untouched stain. Rubbing moves it to stage 1 at the second stroke and to
    // stage 2 at the fifth.
    for (int stage = 0; stage < 3; ++stage)
      names.check(game::stainsPicture(glaze, stage), "stains");
  }
  for (int deco = 0; deco < 11; ++deco) {
    names.check(game::cupcakeDecorationPicture(deco), "decoration");
    names.check(game::cupcakeDecorationChosenPicture(deco), "decoration chosen");
    for (int frame = 0; frame < 4; ++frame)
      names.check(game::cupcakeDecorationFrames(deco) + "_" + std::to_string(frame) + ".png",
                  "eating");
  }
  // The wants clouds of every wish: each jar, then the bottle, the cupcake parts and the juices.
  auto checkCloud = [&](Meal& meal, game::Rng& rng) {
    LogCapture quiet;
    // The pictures are taken from the cloud the meal really builds, so the names it puts together
    // itself are checked as well as those from the picture functions.
    meal.showWants(rng);
    for (const game::WantsIcon& icon : meal.wantsCloud().icons)
      names.check(icon.picture, "wants icon");
  };
  // Seven scripts for seven jars. {1, n} draws papilla at once and then jar n; {0, 0, n} draws
  // papirica twice and then jar n.
  for (const std::vector<long>& draws : std::vector<std::vector<long>>{
           {1, 0}, {1, 1}, {1, 2}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}) {
    Meal meal;
    ScriptedRng rng(draws);
    checkCloud(meal, rng);
  }
  // Draws 0 to 10 give one pass for each of the eleven decorations. The smaller ranges simply come
  // round again: draw 6 asks for juice 1, as draw 0 did.
  for (long draw = 0; draw < 11; ++draw) {
    // The last move before each of the three later wishes, so the next showWants draws the bottle,
    // cupcake or juice cloud.
    for (const char* at : {"swallow spoonful 4", "bottle empty", "wipe gone"}) {
      Meal meal = playTo(at);
      FixedRng rng(draw);
      checkCloud(meal, rng);
    }
  }
  names.expectAllKnown();
}

// --- the course and step table ---

TEST(MealSteps, AWholeMealFollowsTheStateTableWithEitherMilk) {
  for (MilkKind milk : {MilkKind::Carton, MilkKind::Powder}) {
    LogCapture quiet;
    Meal meal;
    for (const Move& move : wholeMeal(milk)) {
      const std::string where = move.what + (milk == MilkKind::Carton ? " (carton)" : " (powder)");
      // Asked before the move is applied, because the move itself can take the tool away from the
      // hand: once the carton starts to pour, it no longer follows the finger.
      if (move.held) {
        EXPECT_TRUE(meal.takesTool(*move.held)) << "cannot pick up the tool for: " << where;
      }
      // An accepted move always reports something, even when course and step stay as they were.
      // Some refusals report an event too, such as CannotOpen, and those are left to the step
      // check below.
      EXPECT_FALSE(move.apply(meal).empty()) << "refused: " << where;
      expectAt(meal, move.course, move.step, where);
    }
    EXPECT_EQ(meal.showEstantes(), Shelf::Closed);
    EXPECT_EQ(meal.sequenceFood(), game::kMealOver);
  }
}

TEST(MealSteps, OutOfTurnTapsAreRefusedAndChangeNothing) {
  struct Case {
    const char* after;
    std::function<MealEvents(Meal&)> tap;
    MealEvents expected;
  };
  auto pantry = [](Meal& m) { return m.tapPantry(); };
  // The flag matters at "bottle open": with false the closed fridge answers CannotOpen, with true
  // the tap gives no event at all. Neither changes the step.
  auto fridge = [](Meal& m) { return m.tapFridge(false); };
  const Case cases[] = {
      {"jar served", pantry, {ev::CannotOpen{}}},
      {"wants the bottle", pantry, {ev::CannotOpen{}}},
      {"wants baby food", fridge, {ev::CannotOpen{}}},
      {"bottle open", fridge, {ev::CannotOpen{}}},
      {"bottle open", [](Meal& m) { return m.tapFridge(true); }, {}},
      {"bottle open", [](Meal& m) { return m.touchBottle(); }, {ev::BottleOutOfTurn{}}},
      {"milk carton on the table",
       [](Meal& m) { return m.touchBottle(); },
       {ev::BottleOutOfTurn{}}},
      // The bottle's hearts still show: the cupcake cloud has not started.
      {"bottle empty", fridge, {ev::CannotOpen{}}},
      {"open the pantry", [](Meal& m) { return m.selectJar(0); }, {ev::JarRefused{0}}},
      {"open the pantry",
       [](Meal& m) { return m.selectJar(kWantedJar - 4); },
       {ev::JarRefused{kWantedJar - 4}}},
      {"take the wanted jar", [](Meal& m) { return m.selectJar(4); }, {ev::JarRefused{4}}},
      {"open the pantry",
       [](Meal& m) { return m.selectPantrySpoon(); },
       {ev::PantrySpoonRefused{}}},
      {"open the fridge for milk",
       [](Meal& m) { return m.selectCarton(3); },
       {ev::CartonRefused{3}}},
      {"open the fridge for juice",
       [](Meal& m) { return m.selectCarton(0); },
       {ev::CartonRefused{0}}},
      {"open the fridge for juice",
       [](Meal& m) { return m.selectCarton(kWantedJuice + 1); },
       {ev::CartonRefused{kWantedJuice + 1}}},
  };
  for (const Case& c : cases) {
    Meal meal = playTo(c.after);
    // Noted before the tap, so the comparison afterwards shows that a refusal leaves course, step
    // and open shelf untouched, whatever event it sends.
    const int course = meal.sequenceFood(), step = meal.subSequenseFood();
    const Shelf shelf = meal.showEstantes();
    LogCapture quiet;
    EXPECT_EQ(c.tap(meal), c.expected) << "after " << c.after;
    expectAt(meal, course, step, std::string("refused after ") + c.after);
    EXPECT_EQ(meal.showEstantes(), shelf) << "after " << c.after;
  }
}

TEST(MealSteps, TheFourthSpoonfulMovesOnAtOnceSoTheBottleIsTakenDuringTheClosing) {
  // The meal already stands at course 1, step 0, while the last spoonful is still to be swallowed.
  Meal meal = playTo("spoonful 4 at the mouth");
  // The spoon is still in the hand: lifting the finger only ends the drag.
  EXPECT_EQ(meal.release(KitchenTool::BabySpoon), Release::ClearOnly);
  LogCapture quiet;
  // Taken without a showWants call for the bottle: the cloud is not a condition for this touch.
  EXPECT_EQ(meal.touchBottle(), MealEvents{ev::BottleTaken{}});
  // The late swallow still closes the baby food course by name, although the meal has moved on and
  // the bottle is already taken.
  EXPECT_EQ(meal.spoonfulSwallowed(), MealEvents{ev::CourseClosed{game::kBabyFoodCourse}});
}

// --- the shelf panel ---

TEST(MealShelf, ATapOutsideClosesThePanelAndTheSameShelfOpensAgain) {
  // stepAfterClose is where closing without a choice leaves the meal. The fridge goes back to the
  // step before it was opened (3 to 2 for milk, 5 to 2 for water, 1 to 0 for cupcakes and juice),
  // while the pantry keeps its step, and with it a jar already taken.
  struct Case {
    const char* open;
    MilkKind milk;
    int stepAfterClose;
    std::optional<ShelfMenu> alsoDisabled;
  };
  const Case cases[] = {
      {"open the fridge for milk", MilkKind::Carton, 2, std::nullopt},
      {"open the fridge for water", MilkKind::Powder, 2, ShelfMenu::Water},
      {"open the fridge for cupcakes", MilkKind::Carton, 0, ShelfMenu::Cupcakes},
      {"open the fridge for juice", MilkKind::Carton, 0, std::nullopt},
      {"open the pantry", MilkKind::Carton, 1, std::nullopt},
      {"take the wanted jar", MilkKind::Carton, 2, std::nullopt},
  };
  for (const Case& c : cases) {
    Meal meal = playTo(c.open, c.milk);
    const int course = meal.sequenceFood(), openStep = meal.subSequenseFood();
    const Shelf shelf = meal.showEstantes();
    LogCapture quiet;
    // Closing has two halves: the tap starts the fade, and shelfClosed, called when the fade ends,
    // changes the step and the shelf. A tap between the two must not start a second fade.
    EXPECT_EQ(meal.tapOutsideShelf(), MealEvents{ev::ShelfClosing{}}) << c.open;
    EXPECT_TRUE(meal.tapOutsideShelf().empty()) << "a second tap while closing: " << c.open;
    const MealEvents closed = meal.shelfClosed();
    EXPECT_TRUE(has<ev::ShelfClosed>(closed)) << c.open;
    if (c.alsoDisabled) {
      EXPECT_NE(
          std::find(closed.begin(), closed.end(), MealEvent{ev::MenuDisabled{*c.alsoDisabled}}),
          closed.end())
          << c.open;
    }
    expectAt(meal, course, c.stepAfterClose, std::string("closed: ") + c.open);
    EXPECT_EQ(meal.showEstantes(), Shelf::Closed);

    // Opening again has to bring back the very step held before closing, or the meal could not go
    // on from there. For milk that is 3, then 2, then 3 again.
    const MealEvents reopened = shelf == Shelf::Pantry ? meal.tapPantry() : meal.tapFridge(false);
    expectAt(meal, course, openStep, std::string("reopened: ") + c.open);
    EXPECT_EQ(meal.showEstantes(), shelf) << c.open;
    if (shelf == Shelf::Fridge) {
      // An ASSERT because back() on an empty vector is undefined. FridgeOpened is looked for at
      // the end since other events may come before it.
      ASSERT_FALSE(reopened.empty()) << c.open;
      EXPECT_TRUE(std::holds_alternative<ev::FridgeOpened>(reopened.back()));
    }
  }
}

TEST(MealShelf, ATapOutsideWhileATakenItemIsOnItsWayCannotStrandTheMeal) {
  // The fade of the panel and the flight of the item run at the same time, so their calls can come
  // in either order. Both orders must end with the item on the table, the shelf closed and the
  // tool ready to pick up.
  struct Case {
    const char* open;
    MilkKind milk;
    std::function<MealEvents(Meal&)> take;
    std::function<void(Meal&)> arrive;
    int stepOnItsWay;
    int stepOnTable;
    KitchenTool tool;
  };
  const Case cases[] = {
      {"open the fridge for milk", MilkKind::Carton, [](Meal& m) { return m.selectCarton(0); },
       [](Meal& m) {
         m.cartonLeavesFridge();
         m.cartonArrived();
       },
       3, 4, KitchenTool::Carton},
      {"open the fridge for water", MilkKind::Powder, [](Meal& m) { return m.selectWater(); },
       [](Meal& m) { m.waterArrived(); }, 5, 6, KitchenTool::WaterBottle},
  };
  for (const Case& c : cases) {
    for (bool outsideFirst : {false, true}) {
      const std::string where = std::string(c.open) + (outsideFirst ? ", outside tap first" : "");
      Meal meal = playTo(c.open, c.milk);
      LogCapture quiet;
      if (outsideFirst) {
        // The panel starts to fade and the child still catches the item.
        EXPECT_FALSE(meal.tapOutsideShelf().empty()) << where;
        // The take wins over the fade already begun: the shelfClosed that follows must not set the
        // step back, which the check of stepOnItsWay proves for both orders.
        EXPECT_FALSE(c.take(meal).empty()) << where;
        meal.shelfClosed();
      } else {
        EXPECT_FALSE(c.take(meal).empty()) << where;
        // Once an item is taken, the outside tap and the end of the fade are both ignored. Were
        // they handled as usual, the milk would fall from step 3 to 2 with its carton still on the
        // way.
        EXPECT_TRUE(meal.tapOutsideShelf().empty()) << where;
        EXPECT_TRUE(meal.shelfClosed().empty()) << where;
      }
      EXPECT_EQ(meal.subSequenseFood(), c.stepOnItsWay) << where;
      c.arrive(meal);
      expectAt(meal, game::kBottleCourse, c.stepOnTable, where);
      EXPECT_EQ(meal.showEstantes(), Shelf::Closed) << where;
      EXPECT_TRUE(meal.takesTool(c.tool)) << where;
    }
  }
}

TEST(MealShelf, TheJuiceCartonGoesBesideTheCupEvenWhenTheCupWasTappedFirst) {
  Meal meal = playTo("take the wanted juice");
  LogCapture quiet;
  // The cup is tapped while the shelf still fades: the step moves on before the carton flies.
  EXPECT_EQ(meal.touchCup(), MealEvents{ev::CupTaken{}});
  // Step 3 is the one that normally comes after the carton has landed, so the step alone can't
  // tell whether the carton may be picked up.
  expectAt(meal, game::kJuiceCourse, 3, "cup first");
  EXPECT_FALSE(meal.takesTool(KitchenTool::Carton)) << "the carton is still in the fridge";

  // The place is decided by the course, not by how far the cup has come: beside the cup for juice,
  // beside the bottle for milk, as the last check of this test shows.
  EXPECT_EQ(meal.cartonLeavesFridge(), (MealEvents{ev::CartonFlies{CartonPlace::BesideCup}}));
  EXPECT_EQ(meal.cartonArrived(), MealEvents{ev::CartonOnTable{}});
  EXPECT_EQ(meal.showEstantes(), Shelf::Closed);
  EXPECT_TRUE(meal.takesTool(KitchenTool::Carton));
  EXPECT_EQ(meal.cartonAtVesselTop(), MealEvents{ev::PourStarted{KitchenTool::Cup}});

  Meal milk = playTo("take the milk carton");
  EXPECT_EQ(milk.cartonPlace(), CartonPlace::BesideBottle);
}

// --- drag rules ---

TEST(MealDrag, WhatAHeldToolDoesWhenTheFingerMovesOrLifts) {
  // follows tells whether the tool moves with the finger, release what lifting the finger does:
  // SendHome returns it to its place, Keep leaves it where it is. The two are separate, since the
  // wipe follows the finger and yet stays where it is let go.
  struct Case {
    const char* after;
    MilkKind milk;
    KitchenTool tool;
    bool follows;
    Release release;
    // Used to open the cupboard while the water still pours. The step has then moved on from 7 to
    // 8, and the water bottle must still not obey the finger, so the rule can't rest on the step
    // alone.
    std::function<void(Meal&)> then = nullptr;  // more before the question
  };
  const Case cases[] = {
      {"jar opened", MilkKind::Carton, KitchenTool::BabySpoon, true, Release::SendHome},
      {"load spoonful 2", MilkKind::Carton, KitchenTool::BabySpoon, true, Release::SendHome},
      {"milk carton on the table", MilkKind::Carton, KitchenTool::Carton, true, Release::SendHome},
      // While the liquid pours, the vessel owns the carton or the water.
      {"pour the milk", MilkKind::Carton, KitchenTool::Carton, false, Release::Keep},
      {"pour the water", MilkKind::Powder, KitchenTool::WaterBottle, false, Release::Keep},
      {"pour the water", MilkKind::Powder, KitchenTool::WaterBottle, false, Release::Keep,
       [](Meal& m) { m.openCupboard(); }},
      {"pour the juice", MilkKind::Carton, KitchenTool::Carton, false, Release::Keep},
      {"water on the table", MilkKind::Powder, KitchenTool::WaterBottle, true, Release::SendHome},
      {"load powder 1", MilkKind::Powder, KitchenTool::MilkSpoon, true, Release::SendHome},
      {"spoon 1 over the bottle", MilkKind::Powder, KitchenTool::MilkSpoon, false, Release::Keep},
      {"teat on", MilkKind::Powder, KitchenTool::Bottle, false, Release::Keep},
      {"teat on", MilkKind::Carton, KitchenTool::Bottle, true, Release::SendHome},
      {"bottle at the mouth", MilkKind::Carton, KitchenTool::Bottle, false, Release::Keep},
      {"cupcake landed", MilkKind::Carton, KitchenTool::Cupcake, true, Release::SendHome},
      {"wipe on the stains", MilkKind::Carton, KitchenTool::Wipe, true, Release::Keep},
      {"put the lid on", MilkKind::Carton, KitchenTool::Cup, true, Release::SendHome},
      {"cup at the mouth", MilkKind::Carton, KitchenTool::Cup, false, Release::Keep},
  };
  for (const Case& c : cases) {
    // A fresh meal for every case, as the moves and the release change its state. The milk matters
    // too: with the teat on, a carton bottle follows the finger, while a powder bottle stays put
    // to be shaken.
    Meal meal = playTo(c.after, c.milk);
    if (c.then) {
      LogCapture quiet;
      c.then(meal);
    }
    EXPECT_EQ(meal.followsFinger(c.tool), c.follows) << c.after;
    EXPECT_EQ(meal.release(c.tool), c.release) << c.after;
  }
}

TEST(MealDrag, TheThirdPowderSpoonfulTakesTheSpoonAwayInsteadOfSendingItHome) {
  Meal meal = playTo("spoon 2 over the bottle", MilkKind::Powder);
  LogCapture quiet;
  // After the first and second spoonfuls the milk spoon goes home to be loaded again; compare the
  // third one below.
  EXPECT_EQ(meal.powderPoured(),
            (MealEvents{ev::MilkSpoonHome{}, ev::MilkLevel{"pepitoLechePt1.png", false}}));

  meal = playTo("spoon 3 over the bottle", MilkKind::Powder);
  LogCapture quietAgain;
  // The spoon is removed and the tool released in the same answer that makes the teat ready, so no
  // later call is needed to free the hand.
  const MealEvents third = meal.powderPoured();
  EXPECT_EQ(third, (MealEvents{ev::MilkLevel{"pepitoLechePt2.png", false}, ev::MilkSpoonRemoved{},
                               ev::ToolReleased{}, ev::TeatReady{}}));
  EXPECT_FALSE(has<ev::MilkSpoonHome>(third));
  // A finger still down on the removed spoon moves nothing and sends nothing home.
  EXPECT_EQ(meal.release(KitchenTool::MilkSpoon), Release::ClearOnly);
  EXPECT_FALSE(meal.takesTool(KitchenTool::MilkSpoon));
  EXPECT_EQ(meal.touchTeat(), MealEvents{ev::TeatTaken{}});
}

// --- counters ---

TEST(MealCounters, FourSpoonfulsEmptyTheJarAndOnlyALoadedSpoonFeeds) {
  Meal meal = playTo("jar opened");
  LogCapture quiet;
  // Feeding needs a loaded spoon. The first spoonAtMouth after a load uses it up, so a spoon held
  // at the mouth, reported again and again, feeds only once.
  EXPECT_TRUE(meal.spoonAtMouth().empty()) << "an empty spoon at the mouth";
  std::vector<std::string> food;
  for (int n = 1; n <= 4; ++n) {
    const MealEvents loaded = meal.spoonAtSteam();
    const std::vector<ev::SpoonLoaded> spoonful = all<ev::SpoonLoaded>(loaded);
    // An ASSERT, because the lines below read the first element.
    ASSERT_EQ(spoonful.size(), 1u);
    EXPECT_EQ(spoonful[0].spoonfuls, n);
    food.push_back(spoonful[0].food);
    // The steam goes with the loading of the fourth spoonful, when the jar is empty, and not when
    // that spoonful is eaten.
    EXPECT_EQ(has<ev::SteamGone>(loaded), n == 4);
    EXPECT_TRUE(meal.spoonAtSteam().empty()) << "a loaded spoon takes no more";
    meal.spoonAtMouth();
    EXPECT_TRUE(meal.spoonAtMouth().empty()) << "one spoonful reaches the mouth once";
    meal.spoonfulSwallowed();
  }
  EXPECT_EQ(food, (std::vector<std::string>{"papilla1Food1.png", "papilla1Food2.png",
                                            "papilla1Food3.png", "papillaSinFoodCrema.png"}));
}

TEST(MealCounters, OnlyAlternatingFarSwingsShakeTheBottleAndEightFinishIt) {
  // Powder is needed here: with carton milk the meal would already be past shaking at this move.
  Meal meal = playTo("teat on", MilkKind::Powder);
  LogCapture log;
  // Bottle 100 wide: a swing needs 40 from its centre; nearer than 20 it stands up.
  EXPECT_EQ(meal.shake({50, 0}, 100), (MealEvents{ev::Swing{1}}));
  EXPECT_TRUE(meal.shake({70, 10}, 100).empty()) << "the same side again";
  EXPECT_TRUE(meal.shake({-30, 0}, 100).empty()) << "not far enough";
  // The point (-10, 5) lies about 11.18 from the centre, under the 20 where the bottle stands up.
  // The 30 just before falls between the two limits and does nothing.
  EXPECT_EQ(meal.shake({-10, 5}, 100), MealEvents{ev::BottleUpright{}});
  EXPECT_EQ(meal.swings(), 1);
  EXPECT_TRUE(log.contains("Rango Actual:11.180340 valorRequerido:40.000000"));

  std::vector<std::string> levels;
  // Exactly 40 already counts as a swing. Standing upright did not clear the last side, so the
  // count goes on with a swing to the left: even numbers left, odd ones right.
  for (int n = 2; n <= 8; ++n) {
    const MealEvents swing = meal.shake({n % 2 ? 40.0f : -40.0f, 0}, 100);
    ASSERT_FALSE(swing.empty()) << "swing " << n;
    for (const ev::MilkLevel& level : all<ev::MilkLevel>(swing))
      levels.push_back(std::to_string(n) + ":" + level.picture);
    EXPECT_EQ(has<ev::Shaken>(swing), n == 8);
  }
  EXPECT_EQ(levels, (std::vector<std::string>{"2:pepitoLechePt3.png", "5:pepitoLechePt4.png",
                                              "8:pepitoLechePt5.png"}));
  EXPECT_TRUE(meal.shake({-60, 0}, 100).empty()) << "no ninth swing";
  // Only counted swings are logged, four to each side; the repeated side and the short ones above
  // add nothing.
  EXPECT_EQ(log.count("Fue hacia la derecha"), 4);
  EXPECT_EQ(log.count("Fue hacia la Izquierda"), 4);
}

TEST(MealCounters, TheFirstContactAndSevenStrokesCleanTheFace) {
  Meal meal = playTo("take a wipe");
  LogCapture log;
  // The cleaning sound loops while the wipe is over the pet, and stops when the finger lifts.
  EXPECT_EQ(meal.wipeMoved(true), MealEvents{ev::CleaningSoundStarts{}});
  EXPECT_TRUE(meal.wipeMoved(true).empty());
  EXPECT_EQ(meal.fingerLifted(), MealEvents{ev::SoundsStop{}});
  EXPECT_TRUE(meal.fingerLifted().empty());
  // Starts the sound again after the lift, so that the next line can test the other way of
  // stopping it.
  meal.wipeMoved(true);
  EXPECT_EQ(meal.wipeMoved(false), MealEvents{ev::SoundsStop{}});
  // Stains 100 wide: a stroke reaches 60 from the last counted point.
  EXPECT_EQ(meal.wipeOnStains({10, 20}, 100), MealEvents{ev::FirstContact{}});
  EXPECT_TRUE(log.contains("Primer contacto con Manchas Cupcake X:10.000000 Y:20.000000"));
  // This rub is 40 long, under the 60 needed, and leaves the starting point where it was. The
  // first stroke below shows it: x = 80 is 70 from the old point 10, but only 30 from 50.
  EXPECT_TRUE(meal.wipeOnStains({50, 20}, 100).empty()) << "too short a stroke";
  // The stain pictures depend on the glaze of the cupcake eaten, so it is asked of the meal
  // instead of being written out.
  const int glaze = meal.chosenCupcake().glaze;
  std::vector<std::string> stains;
  for (int n = 1; n <= 7; ++n) {
    const MealEvents stroke = meal.wipeOnStains({n % 2 ? 80.0f : 10.0f, 20}, 100);
    ASSERT_FALSE(stroke.empty()) << "stroke " << n;
    // The stroke's own event comes first; a change of stains or the cleaned face follows it in the
    // same answer.
    EXPECT_EQ(stroke.front(), MealEvent{ev::Stroke{n}});
    for (const ev::StainsChanged& change : all<ev::StainsChanged>(stroke))
      stains.push_back(std::to_string(n) + ":" + change.picture);
    EXPECT_EQ(has<ev::FaceCleaned>(stroke), n == 7);
  }
  EXPECT_EQ(stains,
            (std::vector<std::string>{"2:" + game::stainsPicture(glaze, 1),
                                      "5:" + game::stainsPicture(glaze, 2), "7:pixelTrans.png"}));
  // While the wipe fades, more rubbing counts for nothing.
  EXPECT_TRUE(meal.wipeOnStains({10, 20}, 100).empty());
  EXPECT_TRUE(meal.wipeOnStains({90, 20}, 100).empty());
  EXPECT_FALSE(meal.takesTool(KitchenTool::Wipe));
  // The face is clean at the seventh stroke, but the course ends only here, once the faded wipe
  // frees the hand. The juice course then starts at step 0.
  EXPECT_EQ(meal.wipeGone(),
            (MealEvents{ev::ToolReleased{}, ev::CourseClosed{game::kCleaningCourse}}));
  expectAt(meal, game::kJuiceCourse, 0, "after the cleaning");
}

}  // namespace
