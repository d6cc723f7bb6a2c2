// food_vobi.hpp: the kitchen: the wants cloud, the fridge and the pantry with their shelf panel,
// the milk bottle and the juice cup, the baby food, the cupcake and the clean face.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/menu.hpp"
#include "game/rooms/care_room.hpp"
#include "game/rules/meal_rules.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

// Class representing the kitchen. A meal runs five courses in a fixed order: baby food, a bottle
// of milk, a cupcake, cleaning the face and a cup of juice. Each course but the cleaning opens
// with a cloud that shows what the pet wants; the child opens the pantry or the fridge, takes
// the wanted item from the shelf panel, works the tools on the table by dragging them and brings
// the food or drink to the mouth. After the juice the pet is shown in a short finale and the
// kit's finish awards points and coins. The meal's progress lives in `meal_` (game/rules); the
// scene shows what each of its commands changed.
class FoodVobi final : public CareRoom {
 public:
  static std::shared_ptr<engine::Scene> scene();
  FoodVobi();
  bool init();

  // --- state for tests ---
  const Meal& meal() const { return meal_; }
  engine::Vec2 mouthTarget() const { return mouthTarget_; }
  engine::Sprite* pantry() const { return pantryFront_; }
  engine::Sprite* fridge() const { return fridge_; }
  engine::Sprite* table() const { return table_; }
  engine::Sprite* mouth() const { return mouth_; }
  engine::Sprite* arms() const { return arms_; }
  engine::Sprite* highChairFront() const { return chairFront_; }
  engine::Menu* jarMenu() const { return jarMenu_; }
  engine::Menu* pantrySpoonMenu() const { return pantrySpoonMenu_; }
  const std::vector<engine::Sprite*>& clouds() const { return cloudSprites_; }
  engine::Sprite* shelfOverlay() const { return overlay_; }
  engine::Sprite* shelfArea() const { return shelfArea_; }
  engine::Sprite* tool(KitchenTool tool) const;
  engine::Sprite* pantryBottle() const { return pantryBottle_; }
  engine::Sprite* pantryCup() const { return pantryCup_; }
  engine::Sprite* cupboardDoor() const { return cupboardDoor_; }
  engine::Sprite* cupboardCan() const { return cupboardCan_; }
  engine::Sprite* milkSpoonInCupboard() const { return cupboardSpoon_; }
  engine::Sprite* teat() const { return teat_; }
  engine::Sprite* lid() const { return lid_; }
  engine::Sprite* wipesBox() const { return wipesBox_; }
  engine::Sprite* cartonCloud() const { return cartonCloud_; }
  engine::Sprite* powderCloud() const { return powderCloud_; }
  engine::Sprite* jarOnTray() const { return jar_; }
  engine::Sprite* stains() const { return stains_; }
  engine::Vec2 steamPoint() const { return steamPoint_; }
  engine::Sprite* spoonTip() const { return spoonTip_; }
  engine::Sprite* milkSpoonTip() const { return milkSpoonTip_; }

  // --- menu handlers and call-backs, under the names of the meal's steps ---
  void showNubeWants();
  void showAlacena();
  void showRefri();
  void finishSelectStantes();
  void selectPapirica(engine::MenuItem* item);
  void selectPapilla(engine::MenuItem* item);
  void selectCucharaAlacena(engine::MenuItem* item);
  void finishSelectPapillas();
  void openPapillaSelect();
  void addCalientitoPapillaSelect();
  void eatPapilla();
  void finishBocaodoPapilla();
  void finishEatPapilla();
  void openPepito();
  void selectJugo(engine::MenuItem* item);
  void selectJugoFinish();
  void selectJugoFinish2();
  void addLiquidMilkToPepito();
  void addLiquidMilkToPepito2();
  void selectWater(engine::MenuItem* item);
  void selectWaterFinish();
  void selectWaterFinish2();
  void addLiquidWaterToPepito();
  void addLiquidWaterToPepito2();
  void openLechePolvo();
  void finishTakeCucharaAlacenita();
  void animationAddLechePolvo();
  void animationAddLechePolvo2();
  void addMamilaToPepito();
  void addMamilaToPepito2();
  void finishBatirPepe();
  void beberLeche();
  void finishPepito();
  void loadRefriCupcakes();
  void SelectCupcake(engine::MenuItem* item);
  void finishSelectCupcakes();
  void AddBrillitoCupcake();
  void comerCupcake();
  void finishComerCupcake();
  void quitarLustreCupcake();
  void openTacita();
  void addLiquidJuiceToTacita();
  void liquidJuiceFull();
  void addLiquidJuiceToTacita2();
  void addMamilaToTacita();
  void beberJugo();
  void finishJugo();
  void finishJugo2();
  void actionFinish();

 private:
  // --- kit hooks ---
  std::optional<HintSpot> currentHint() const override;
  void beforePickUp(engine::Vec2 point) override;
  std::vector<engine::Sprite*> toolsOnOffer() const override;
  void afterPickUp(engine::Vec2 point) override;
  engine::Sprite* allowPickUp(engine::Sprite* sprite) override;
  void onPickUp(engine::Sprite* tool) override;
  float heldScale(const engine::Sprite& tool) const override;
  bool holdsRightEnd(const engine::Sprite& tool) const override;
  bool toolFollows(const engine::Sprite& tool) const override;
  void toolMoved(engine::Sprite& tool, engine::Vec2 point) override;
  OnRelease releaseTool(engine::Sprite& tool) override;
  std::optional<float> homeTurn(const engine::Sprite& tool) const override;
  void touchEnded(engine::Vec2 point) override;
  void addFinishParticles() override;
  std::shared_ptr<engine::Scene> sameRoomScene() const override;

  // --- creation ---
  void buildRoom();
  void buildPet();
  void buildShelfPanel();
  // A shelf menu of items whose normal and selected pictures are the same file, added to the
  // panel at z 2, disabled.
  engine::Menu* addShelfMenu(const std::vector<std::shared_ptr<engine::MenuItem>>& items);

  // --- showing what the meal changed ---
  void show(const MealEvents& events);
  // What each event shows (in food_vobi.cpp the room's, in food_vobi_food.cpp and
  // food_vobi_drinks.cpp the courses'); an event with nothing to show goes to the template.
  void on(const meal_event::WantsShown& e);
  void on(const meal_event::CupcakeShelfFilled& e);
  void on(const meal_event::PantryOpened& e);
  void on(const meal_event::FridgeOpened& e);
  void on(const meal_event::CannotOpen& e);
  void on(const meal_event::JarRefused& e);
  void on(const meal_event::CartonRefused& e);
  void on(const meal_event::BottleOutOfTurn& e);
  void on(const meal_event::ShelfClosing& e);
  void on(const meal_event::ShelfClosed& e);
  void on(const meal_event::MenuDisabled& e);
  void on(const meal_event::JarChosen& e);
  void on(const meal_event::PantrySpoonChosen& e);
  void on(const meal_event::PantrySpoonRefused& e);
  void on(const meal_event::ToolReleased& e);
  void on(const meal_event::CourseClosed& e);
  void on(const meal_event::JarServed& e);
  void on(const meal_event::SpoonReady& e);
  void on(const meal_event::SpoonLoaded& e);
  void on(const meal_event::SteamGone& e);
  void on(const meal_event::SpoonfulAtMouth& e);
  void on(const meal_event::CupcakeOnTray& e);
  void on(const meal_event::WipeOut& e);
  void on(const meal_event::FirstContact& e);
  void on(const meal_event::StainsChanged& e);
  void on(const meal_event::CleaningSoundStarts& e);
  void on(const meal_event::SoundsStop& e);
  void on(const meal_event::FaceCleaned& e);
  void on(const meal_event::BottleTaken& e);
  void on(const meal_event::MilkChosen& e);
  void on(const meal_event::CartonChosen& e);
  void on(const meal_event::CartonFlies& e);
  void on(const meal_event::CartonOnTable& e);
  void on(const meal_event::PourStarted& e);
  void on(const meal_event::MilkPoured& e);
  void on(const meal_event::WaterPoured& e);
  void on(const meal_event::JuicePoured& e);
  void on(const meal_event::WaterChosen& e);
  void on(const meal_event::WaterOnTable& e);
  void on(const meal_event::CupboardOpened& e);
  void on(const meal_event::CanTaken& e);
  void on(const meal_event::MilkSpoonTaken& e);
  void on(const meal_event::CanOnTable& e);
  void on(const meal_event::MilkSpoonOnTable& e);
  void on(const meal_event::TeatReady& e);
  void on(const meal_event::BottleReady& e);
  void on(const meal_event::MilkSpoonLoaded& e);
  void on(const meal_event::PowderPouring& e);
  void on(const meal_event::MilkSpoonHome& e);
  void on(const meal_event::MilkLevel& e);
  void on(const meal_event::MilkSpoonRemoved& e);
  void on(const meal_event::TeatTaken& e);
  void on(const meal_event::BottleRises& e);
  void on(const meal_event::BottleUpright& e);
  void on(const meal_event::Swing& e);
  void on(const meal_event::Shaken& e);
  void on(const meal_event::CupTaken& e);
  void on(const meal_event::LidTaken& e);
  template <typename Event>
  void on(const Event&) {}
  void serveJar();
  void placeCupcake();
  void takeWipe();
  void showPickUpHint(KitchenTool tool);
  engine::Vec2 hintPoint(HintTarget target) const;
  engine::Vec2 shelfItemPoint(engine::Menu* menu, int tag, const char* logBase) const;
  void setMenu(ShelfMenu menu, bool enabled);
  void stopClouds();
  void closeCourse(int course);
  void playSensorAfter(float seconds);
  // The shelf panel fades out over 0.5 s, then `then` runs.
  void fadeShelfThen(std::function<void()> then);
  // Runs `step` after `seconds` on the room (it stops with the room).
  void later(float seconds, std::function<void()> step);

  // --- touch steps ---
  void tapInTurn(engine::Vec2 point);
  void moveBabySpoon(engine::Sprite& spoon);
  void moveCarton(engine::Sprite& carton);
  void moveWater(engine::Sprite& water);
  void moveMilkSpoon(engine::Sprite& spoon);
  void shakeBottle(engine::Vec2 point);
  void wipeFace(engine::Sprite& wipe, engine::Vec2 point);
  // Takes the vessel (bottle, cupcake or cup) to the mouth once it covers the mouth target.
  void bringToMouth(engine::Sprite& food, KitchenTool tool);

  // --- small pieces ---
  // The tag of the sparkles riding on a flying object.
  static constexpr int kTrailTag = 1000;
  // Sparkles that ride on a flying object, at its right-hand side.
  void addTrail(engine::Sprite& object, float factor);
  static void dropTrail(engine::Sprite& object);
  // Replaces the opening burst (kept in burst_) with a new one at `at`.
  void burstAt(engine::Vec2 at, float factor = 1);
  // A sprite taken off the scene with its children and actions; the pointer is cleared.
  void removeSprite(engine::Sprite*& sprite);
  std::string armsPicture(int pose) const;
  void restArms();

  Meal meal_;

  // --- the room ---
  engine::Sprite* chairBack_ = nullptr;
  engine::Sprite* chairFront_ = nullptr;
  engine::Sprite* mouth_ = nullptr;
  engine::Sprite* arms_ = nullptr;
  engine::Sprite* table_ = nullptr;
  engine::Sprite* pantryBack_ = nullptr;
  engine::Sprite* pantryFront_ = nullptr;
  engine::Sprite* pantryBottle_ = nullptr;
  engine::Sprite* pantryCup_ = nullptr;
  engine::Sprite* cupboardCan_ = nullptr;
  engine::Sprite* cupboardSpoon_ = nullptr;
  engine::Sprite* cupboardDoor_ = nullptr;
  engine::Sprite* fridge_ = nullptr;
  engine::Sprite* wipesBox_ = nullptr;
  engine::Vec2 mouthTarget_;
  float petScale_ = 1;
  engine::Vec2 petHome_;

  // --- the shelf panel ---
  engine::Sprite* overlay_ = nullptr;
  engine::Sprite* panel_ = nullptr;
  engine::Sprite* shelfArea_ = nullptr;
  engine::Sprite* fridgeShelf_ = nullptr;
  engine::Sprite* pantryShelf_ = nullptr;
  engine::Menu* juiceMenu_ = nullptr;
  engine::Menu* jarMenu_ = nullptr;
  engine::Menu* pantrySpoonMenu_ = nullptr;
  engine::Menu* waterMenu_ = nullptr;
  engine::Sprite* cupcakeShelf_ = nullptr;
  engine::Menu* cupcakeMenu_ = nullptr;

  // --- the wants clouds (they stay in the scene) ---
  std::vector<engine::Sprite*> cloudSprites_;

  // --- baby food ---
  engine::Sprite* jar_ = nullptr;
  engine::Sprite* jarFood_ = nullptr;
  engine::Sprite* babySpoon_ = nullptr;
  engine::Sprite* spoonTip_ = nullptr;
  bool spoonTipFollows_ = false;
  engine::ParticleSystem* steam_ = nullptr;
  engine::Vec2 steamPoint_;

  // --- drinks ---
  engine::Sprite* bottle_ = nullptr;  // on the table, tag 5
  engine::Sprite* teat_ = nullptr;
  engine::Sprite* cartonCloud_ = nullptr;
  engine::Sprite* powderCloud_ = nullptr;
  engine::Sprite* carton_ = nullptr;  // tag 2
  engine::Sprite* cartonPouring_ = nullptr;
  engine::Sprite* water_ = nullptr;      // tag 3
  engine::Sprite* can_ = nullptr;        // on the table
  engine::Sprite* milkSpoon_ = nullptr;  // tag 4
  engine::Sprite* milkSpoonTip_ = nullptr;
  engine::Sprite* milkLevel_ = nullptr;
  engine::Sprite* waterLevel_ = nullptr;
  engine::Sprite* stream_ = nullptr;
  engine::Sprite* cup_ = nullptr;  // on the table, tag 8
  engine::Sprite* lid_ = nullptr;
  engine::ParticleSystem* burst_ = nullptr;

  // --- cupcake and cleaning ---
  engine::Sprite* cupcake_ = nullptr;  // tag 6
  engine::Sprite* cupcakeGlaze_ = nullptr;
  engine::Sprite* cupcakeDecoration_ = nullptr;
  engine::Sprite* stains_ = nullptr;
  engine::ParticleSystem* stainSparkles_ = nullptr;
  engine::Sprite* wipe_ = nullptr;  // tag 7

  // --- course closings and the finale ---
  engine::ParticleSystem* hearts_ = nullptr;
  engine::ParticleSystem* finaleSparkles_ = nullptr;

  // The touch began with no tool held (the tap handlers of the step only answer then).
  bool idleAtTouch_ = false;
};

}  // namespace game
