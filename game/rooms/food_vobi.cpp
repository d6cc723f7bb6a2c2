// food_vobi.cpp: the kitchen's layout, its touch dispatch, the wants clouds, the shelf panel,
// the hint targets, the course closings, the finale and the finish.
#include "game/rooms/food_vobi.hpp"

#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/meal_pictures.hpp"
#include "game/rules/rng.hpp"

namespace game {
namespace {

using engine::Vec2;

// The shelf panel and the cupcake shelf hang from the top edge at this scale. The large screens'
// picture set has the shelves made at it (the generator's kShelfPanelScale), one texel a pixel.
constexpr float kPanelScale = 0.87f;

// The offsets of the juice cartons on the fridge shelf (tags 0-6), as measuring pictures and
// signs: x from "separadorJugoX1/X2", y from "separadorJugoY1/Y2".
struct ShelfSpot {
  int xPicture;  // 0 centre, 1 or 2 the X1 / X2 picture
  // The signs multiply the measured distance: -1 is left or down of the shelf area's centre, 1 is
  // right or up.
  int xSign;
  int yPicture;
  int ySign;
};
// A tag is the index into this table, so the rows must stay in tag order. Raising kCartons without
// adding a row would leave a zeroed spot, which asks for a picture numbered Y0.
constexpr ShelfSpot kCartonSpots[kCartons] = {
    {2, -1, 2, 1},  {1, -1, 2, 1},  {1, 1, 2, 1},  {2, 1, 2, 1},
    {2, -1, 1, -1}, {1, -1, 1, -1}, {1, 1, 1, -1},
};
// The jars on the pantry shelf (tags 0-6): x from "separadorPapillasX", y from the Y1-Y3
// pictures.
constexpr ShelfSpot kJarSpots[kJarItems] = {
    {1, -1, 2, 1}, {0, 0, 2, 1},  {1, 1, 2, 1},   {1, -1, 1, -1},
    {0, 0, 1, -1}, {1, 1, 1, -1}, {1, -1, 3, -1},
};

// The tag is not range-checked and must be 0 to kCartons - 1. Tag 0 reads {2, -1, 2, 1}: left by
// the X2 measure and up by the Y2 measure.
Vec2 cartonOffset(int tag) {
  const ShelfSpot& s = kCartonSpots[tag];
  const float x =
      s.xPicture == 0 ? 0 : measureX("separadorJugoX" + std::to_string(s.xPicture) + ".png");
  const float y = measureY("separadorJugoY" + std::to_string(s.yPicture) + ".png");
  return {x * static_cast<float>(s.xSign), y * static_cast<float>(s.ySign)};
}

// One X picture serves both side columns, so xPicture only tells centre from side here. Tag 4
// reads {0, 0, 1, -1}: no sideways shift, and down by the Y1 measure.
Vec2 jarOffset(int tag) {
  const ShelfSpot& s = kJarSpots[tag];
  const float x = s.xPicture == 0 ? 0 : measureX("separadorPapillasX.png");
  const float y = measureY("separadorPapillasY" + std::to_string(s.yPicture) + ".png");
  return {x * static_cast<float>(s.xSign), y * static_cast<float>(s.ySign)};
}

// The same picture serves the normal and the pressed state. The tag is how the hints and the
// choice handlers find the item again, and the position is in the panel's space.
std::shared_ptr<engine::MenuItem> shelfItem(const std::string& picture, int tag, Vec2 at,
                                            engine::MenuItem::Callback action) {
  auto item = engine::MenuItemImage::create(picture, picture, std::move(action));
  item->setTag(tag);
  item->setScale(factorScale);
  item->setPosition(at);
  return item;
}

}  // namespace

std::shared_ptr<engine::Scene> FoodVobi::scene() {
  return sceneWithLayer<FoodVobi>();
}

FoodVobi::FoodVobi() : CareRoom(kitchenValues()) {}

std::shared_ptr<engine::Scene> FoodVobi::sameRoomScene() const {
  return scene();
}

// The order counts: showNubeWants comes after buildRoom because the cloud is placed from the pet,
// and after addSensor because the cloud's end plays the sensor hint. Nothing is built when
// initRoom fails.
bool FoodVobi::init() {
  if (!initRoom()) return false;
  addSensor();
  buildRoom();
  buildShelfPanel();
  showNubeWants();
  finishRoomSetup();
  return true;
}

// --- creation ---

void FoodVobi::buildRoom() {
  const float W = winSize.width, H = winSize.height;
  addBackground(*this, "bgFood.png");
  addHomeButton();
  engine::Sprite* window = addSprite("ventanaFood.png", {}, -1);
  window->setPosition(centreFrom(*window, {0, H}, {1, -1}));
  chairBack_ = addSprite("sillaFoodPt1.png", {}, 0);
  chairBack_->setPosition(centreFrom(*chairBack_, {0, 0}, {1, 1}));

  // The pet, its mouth and arms and the chair's front all have z 1, where the later addition is
  // drawn on top. The pet must therefore be built after the chair's back and before its front.
  buildPet();

  chairFront_ = addSprite("sillaFoodPt2.png", {}, 1);
  chairFront_->setPosition(centreFrom(*chairFront_, {0, 0}, {1, 1}));
  table_ = addSprite("mesaFood.png", {}, 2);
  table_->setPosition(centreFrom(*table_, {W, 0}, {-1, 1}));

  pantryBack_ = addSprite("chineroBGFood.png", {}, 0);
  pantryBack_->setPosition(W - onScreenSize(*pantryBack_).width / 2,
                           measureY("separadorChineroY.png"));
  const Vec2 back = pantryBack_->getPosition();
  pantryFront_ = addSprite("chineroFood.png", {}, 1);
  // Lines up the top edges of the two pantry pictures. With a back 400 high at y 300 and a front
  // 300 high, the front goes to 300 + 200 - 150 = 350, and both tops are at 500.
  pantryFront_->setPosition(back.x, back.y + onScreenSize(*pantryBack_).height / 2 -
                                        onScreenSize(*pantryFront_).height / 2);
  // Each pantry item is placed from the back's centre by a pair of measuring pictures, the
  // separator name plus "X.png" and "Y.png". The y measure is always subtracted; xSign picks the
  // side.
  auto inPantry = [&](const char* picture, const char* separator, float xSign) {
    const std::string s = separator;
    return addSprite(picture, back + Vec2{xSign * measureX(s + "X.png"), -measureY(s + "Y.png")},
                     2);
  };
  pantryBottle_ = inPantry("pepitoAlacena.png", "separadorPepitoAlacena", -1);
  pantryCup_ = inPantry("tacitaAlacena.png", "separadorTacitaAlacena", -1);
  cupboardCan_ = inPantry("lechePolvoAlacena.png", "separadorLechePolvoAlacena", 1);
  cupboardSpoon_ = inPantry("cucharaLecheAlacena.png", "separadorCucharaLecheAlacena", 1);
  cupboardDoor_ = inPantry("alacenitaMilk.png", "separadorAlacenita", 1);

  fridge_ = addSprite("refriFood.png", {}, 1);
  // The fridge's right edge touches the pantry's left edge, so the pantry must exist first. With W
  // 1000, a pantry 300 wide and a fridge 200 wide, the centre is at 600 and the fridge spans 500
  // to 700.
  fridge_->setPosition(W - onScreenSize(*pantryBack_).width - onScreenSize(*fridge_).width / 2,
                       measureY("separadorRefriY.png"));
  // The height above the table's centre comes from separadorPepitoMesaY.png, so a change to that
  // picture moves this box too.
  wipesBox_ = addSprite("cajaToallitasHumedas.png",
                        table_->getPosition() + Vec2{measureX("separadorMesaCajaToallitasX.png"),
                                                     measureY("separadorPepitoMesaY.png")},
                        2);
}

// The mouth and arms are siblings of the pet's container, not its children. Each therefore gets
// the pet's scale by hand, and anything that moves the pet must move them as well, as finishJugo2
// does. petScale_ and petHome_ record the starting values that those placements are measured from.
void FoodVobi::buildPet() {
  addPetContainer({measureX("separadorVobiFoodX.png"), measureY("separadorVobiFoodY.png")}, 1);
  engine::Sprite* pet = petContainer();
  petScale_ = pet->getScale();
  petHome_ = pet->getPosition();
  mouth_ = addSprite("mouthFood.png",
                     petHome_ - Vec2{measureX("separadorMouthFoodX.png", petScale_),
                                     measureY("separadorMouthFoodY.png", petScale_)},
                     1);
  mouth_->setScale(petScale_);
  arms_ = addSprite(armsPicture(4), petHome_, 1);
  arms_->setScale(petScale_);
  // The point hintPoint gives for HintTarget::Mouth. It has its own measuring picture and is
  // separate from the mouth sprite's position.
  mouthTarget_ = petHome_ - Vec2{0, measureY("separadorVobiBocaY.png")};
}

// The whole panel is built once, up front, and stays in the tree at opacity 0. Opening and closing
// it only fades overlay_; cascading opacity carries the fade down to the shelves and their items.
void FoodVobi::buildShelfPanel() {
  const float W = winSize.width, H = winSize.height;
  auto veil = makeWindowVeil();
  veil->setCascadeOpacityEnabled(true);
  veil->setOpacity(0);
  overlay_ = veil.get();
  addChild(veil, 5);
  addBackground(*overlay_, "bgFoodEstantes.png", 0);

  // The rectangle makes this sprite as large as the screen, so its children can be placed with
  // screen-sized coordinates and shrink together under kPanelScale.
  auto panel = engine::Sprite::create("pixelTrans.png", engine::Rect{0, 0, W, H});
  panel->setCascadeOpacityEnabled(true);
  panel->setScale(kPanelScale);
  // Keeps the top edge on the screen's top after scaling. With H 1000 the panel is 870 high, its
  // centre is at 565 and its top at 565 + 435 = 1000.
  panel->setPosition(W / 2, H - H * kPanelScale / 2);
  panel_ = panel.get();
  overlay_->addChild(panel, 1);

  shelfArea_ = addSprite("areaEstantes.png", {}, 1, panel_);
  shelfArea_->setPosition(W / 2, H - onScreenSize(*shelfArea_).height / 2);
  const Vec2 area = shelfArea_->getPosition();
  // Both shelves stand at the same spot, so showAlacena and showRefri must show one and hide the
  // other.
  fridgeShelf_ = addSprite("estanteRefri.png", area, 2, panel_);
  pantryShelf_ = addSprite("estanteAlacena.png", area, 2, panel_);
  fridgeShelf_->setVisible(false);
  pantryShelf_->setVisible(false);

  std::vector<std::shared_ptr<engine::MenuItem>> cartons;
  for (int tag = 0; tag < kCartons; ++tag) {
    cartons.push_back(shelfItem(cartonPicture(tag), tag, area + cartonOffset(tag),
                                [this](engine::MenuItem* item) { selectJugo(item); }));
  }
  juiceMenu_ = addShelfMenu(cartons);

  std::vector<std::shared_ptr<engine::MenuItem>> jars;
  for (int tag = 0; tag < kJarItems; ++tag) {
    jars.push_back(shelfItem(jarItemPicture(tag), tag, area + jarOffset(tag),
                             [this, tag](engine::MenuItem* item) {
                               // Jars below kFirstPapillaTag are the papirica kind and the rest
                               // are papilla. hintPoint uses the same boundary to find the wanted
                               // jar.
                               if (tag < kFirstPapillaTag) {
                                 selectPapirica(item);
                               } else {
                                 selectPapilla(item);
                               }
                             }));
  }
  jarMenu_ = addShelfMenu(jars);

  pantrySpoonMenu_ = addShelfMenu({shelfItem(
      "cucharaAlacena.png", kPantrySpoonTag,
      area + Vec2{measureX("separadorPapillasX.png"), -measureY("separadorPapillasY4.png")},
      [this](engine::MenuItem* item) { selectCucharaAlacena(item); })});

  // The water bottle stands where the milk carton stands among the cartons.
  waterMenu_ = addShelfMenu({shelfItem("boteAguaRefri.png", 1, area + cartonOffset(0),
                                       [this](engine::MenuItem* item) { selectWater(item); })});
}

// The menu sits at the panel's origin, so an item's position is also its position in the panel,
// which shelfItemPoint relies on. It starts disabled and hidden until a shelf is opened. The
// returned pointer does not own the menu; the panel keeps it.
engine::Menu* FoodVobi::addShelfMenu(const std::vector<std::shared_ptr<engine::MenuItem>>& items) {
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  menu->setEnabled(false);
  menu->setVisible(false);
  engine::Menu* raw = menu.get();
  panel_->addChild(menu, 2);
  return raw;
}

// --- the kit's hooks: touches ---

engine::Sprite* FoodVobi::tool(KitchenTool tool) const {
  // A tool's pointer can be null, as it is once removeSprite has taken the tool away, so callers
  // must check the result. With no default case, the compiler can warn when a new KitchenTool is
  // missing here.
  switch (tool) {
    case KitchenTool::BabySpoon:
      return babySpoon_;
    case KitchenTool::Carton:
      return carton_;
    case KitchenTool::WaterBottle:
      return water_;
    case KitchenTool::MilkSpoon:
      return milkSpoon_;
    case KitchenTool::Bottle:
      return bottle_;
    case KitchenTool::Cupcake:
      return cupcake_;
    case KitchenTool::Wipe:
      return wipe_;
    case KitchenTool::Cup:
      return cup_;
  }
  return nullptr;
}

void FoodVobi::beforePickUp(Vec2 point) {
  engine::log("objectDragActive:%d sequenceFood:%d subSequenseFood:%d",
              static_cast<int>(objectDragActive()), meal_.sequenceFood(), meal_.subSequenseFood());
  engine::log("\nisFinal:%d \nshowEstantes:%d \n", meal_.isFinal(),
              static_cast<int>(meal_.showEstantes()));
  // Remembered before the pick-up can change the drag state; afterPickUp uses it to decide whether
  // the touch may also count as a tap on the step's objects.
  idleAtTouch_ = objectDragActive() == DragState::None;
  if (meal_.showEstantes() == Shelf::Closed) {
    if (inside(pantryFront_, point)) show(meal_.tapPantry());
    // The table stands in front of the fridge, so a touch where the two overlap does not open the
    // fridge.
    if (inside(fridge_, point) && !inside(table_, point)) {
      // The bottle and the carton cloud can overlap the fridge too. The meal is told of this and
      // decides what the touch means.
      const bool onMilkChoice = inside(bottle_, point) || inside(cartonCloud_, point);
      show(meal_.tapFridge(onMilkChoice));
    }
  } else {
    engine::log("Aqui se va a quitar la alacena");
    // The area's box is taken in the panel's own space and compared with the touch as it is.
    if (!shelfArea_->getBoundingBox().contains(point)) show(meal_.tapOutsideShelf());
  }
  if (idleAtTouch_ && meal_.sequenceFood() == kJuiceCourse && meal_.subSequenseFood() == 3) {
    engine::log("Aqui va la secuencia 4-3");
  }
}

// A tool is offered only when its sprite exists and the meal takes it at the current step. The
// list keeps the order written in the loop.
std::vector<engine::Sprite*> FoodVobi::toolsOnOffer() const {
  std::vector<engine::Sprite*> offered;
  for (KitchenTool t : {KitchenTool::BabySpoon, KitchenTool::Carton, KitchenTool::WaterBottle,
                        KitchenTool::MilkSpoon, KitchenTool::Bottle, KitchenTool::Cupcake,
                        KitchenTool::Wipe, KitchenTool::Cup}) {
    if (engine::Sprite* sprite = tool(t); sprite && meal_.takesTool(t)) offered.push_back(sprite);
  }
  return offered;
}

void FoodVobi::afterPickUp(Vec2 point) {
  // Skipped when a drag was already under way at the touch, so a second finger cannot advance the
  // step.
  if (idleAtTouch_) tapInTurn(point);
  // These answer whatever the drag state.
  if (inside(wipesBox_, point)) {
    engine::log("Toco CajaToallitas");
    show(meal_.tapWipesBox());
  }
  if (meal_.sequenceFood() <= kJuiceCourse) {
    engine::log("Aqui va ver si toco spriteTacita");
    if (inside(pantryCup_, point)) show(meal_.touchCup());
  }
  if (inside(cupboardDoor_, point)) show(meal_.openCupboard());
}

void FoodVobi::tapInTurn(Vec2 point) {
  // The step is read once, before any event is shown. A tap that moves the meal from 8 to 9
  // therefore cannot also match the step 9 check below, even where the can and the spoon overlap.
  const int step = meal_.subSequenseFood();
  if (meal_.sequenceFood() == kBottleCourse) {
    // Until the bottle has a sprite of its own, the one in the pantry is the tap target.
    if (inside(bottle_ ? bottle_ : pantryBottle_, point)) show(meal_.touchBottle());
    // The milk can be chosen once, while its kind is still None. Where the two clouds overlap, the
    // carton wins because it is tested first.
    if (step == 1 && meal_.milkKind() == MilkKind::None) {
      if (inside(cartonCloud_, point)) {
        hideHint();
        show(meal_.chooseMilk(MilkKind::Carton));
      } else if (inside(powderCloud_, point)) {
        hideHint();
        show(meal_.chooseMilk(MilkKind::Powder));
      }
    }
    if (step == 8 && inside(cupboardCan_, point)) show(meal_.touchCan());
    if (step == 9 && inside(cupboardSpoon_, point)) show(meal_.touchMilkSpoon());
    if (step == 14 && inside(teat_, point)) show(meal_.touchTeat());
  }
  if (meal_.sequenceFood() == kJuiceCourse && step == 4 && inside(lid_, point)) {
    show(meal_.touchLid());
  }
}

// The sprite's tag is its KitchenTool value, so every tool put on offer must be tagged that way.
// The kitchen neither refuses nor swaps a tool: it returns the same sprite after telling the meal.
// The step's hint goes away here and onPickUp ends by showing the tool's own.
engine::Sprite* FoodVobi::allowPickUp(engine::Sprite* sprite) {
  const auto tool = static_cast<KitchenTool>(sprite->getTag());
  switch (tool) {
    case KitchenTool::Carton:
      engine::logMessage(meal_.sequenceFood() == kBottleCourse ? "Toco Leche" : "Toco Jugo");
      break;
    case KitchenTool::WaterBottle:
      engine::logMessage("Toco Agua");
      break;
    case KitchenTool::MilkSpoon:
      engine::logMessage("Toco Cuchara Leche");
      break;
    default:
      break;
  }
  hideHint();
  show(meal_.pickUp(tool));
  return sprite;
}

void FoodVobi::onPickUp(engine::Sprite* sprite) {
  const auto tool = static_cast<KitchenTool>(sprite->getTag());
  switch (tool) {
    case KitchenTool::Carton:
      // The carton and the water bottle tilt to pour. homeTurn gives the angle 0 that undoes this
      // when they are sent home.
      sprite->runAction(engine::RotateTo::create(0.5, -70));
      if (cartonPouring_) cartonPouring_->setVisible(true);
      // Milk has its own pouring picture, while a juice carton is mirrored instead. releaseTool
      // therefore needs to put a picture back only in the bottle course.
      if (meal_.sequenceFood() == kBottleCourse) {
        sprite->setTexture("lecheCajaMesa.png");
      } else {
        sprite->setFlippedX(true);
      }
      break;
    case KitchenTool::WaterBottle:
      sprite->setTexture("boteAguaMesa2.png");
      sprite->runAction(engine::RotateTo::create(0.5, -70));
      break;
    case KitchenTool::Bottle:
      // Step 15 is the shaking step, so the bottle is set upright before it is brought to the
      // mouth in step 16.
      if (meal_.subSequenseFood() == 16) sprite->setRotation(0);
      break;
    default:
      break;
  }
  showPickUpHint(tool);
}

float FoodVobi::heldScale(const engine::Sprite& tool) const {
  const auto t = static_cast<KitchenTool>(tool.getTag());
  const bool cartonOrWater = t == KitchenTool::Carton || t == KitchenTool::WaterBottle;
  // With a factorScale of 0.5, a held carton or water bottle is drawn at 0.55 and other tools at
  // 0.6.
  return (cartonOrWater ? 1.1f : 1.2f) * factorScale;
}

// The meal answers step by step, which is why kitchenValues leaves offsetHoldsRightEnd false.
bool FoodVobi::holdsRightEnd(const engine::Sprite& /*tool*/) const {
  return meal_.holdsRightEnd();
}

bool FoodVobi::toolFollows(const engine::Sprite& tool) const {
  return meal_.followsFinger(static_cast<KitchenTool>(tool.getTag()));
}

void FoodVobi::toolMoved(engine::Sprite& tool, Vec2 point) {
  switch (static_cast<KitchenTool>(tool.getTag())) {
    case KitchenTool::BabySpoon:
      moveBabySpoon(tool);
      break;
    case KitchenTool::Carton:
      moveCarton(tool);
      break;
    case KitchenTool::WaterBottle:
      moveWater(tool);
      break;
    case KitchenTool::MilkSpoon:
      moveMilkSpoon(tool);
      break;
    case KitchenTool::Bottle:
      // The same sprite has two uses: in step 15 the finger's movement shakes it, and in other
      // steps it is tested against the mouth.
      if (meal_.subSequenseFood() == 15) {
        shakeBottle(point);
      } else {
        bringToMouth(tool, KitchenTool::Bottle);
      }
      break;
    case KitchenTool::Cupcake:
      bringToMouth(tool, KitchenTool::Cupcake);
      break;
    case KitchenTool::Wipe:
      wipeFace(tool, point);
      break;
    case KitchenTool::Cup:
      bringToMouth(tool, KitchenTool::Cup);
      break;
  }
}

CareRoom::OnRelease FoodVobi::releaseTool(engine::Sprite& tool) {
  const auto t = static_cast<KitchenTool>(tool.getTag());
  // The meal decides first. Keep and ClearOnly return before any picture is touched, so only a
  // tool on its way home gets its table look back.
  switch (meal_.release(t)) {
    case Release::Keep:
      return OnRelease::Keep;
    case Release::ClearOnly:
      return OnRelease::ClearOnly;
    case Release::SendHome:
      break;
  }
  switch (t) {
    case KitchenTool::BabySpoon:
      engine::logMessage("Aqui cuchara de papilla");
      break;
    case KitchenTool::Carton:
      if (cartonPouring_) cartonPouring_->setVisible(false);
      if (meal_.sequenceFood() == kBottleCourse) {
        engine::logMessage("Aqui leche de caja");
        // Tag 0 is the milk carton, so this is the picture it also has on the shelf.
        tool.setTexture(cartonPicture(0));
      } else {
        engine::logMessage("Aqui jugo de caja");
      }
      break;
    case KitchenTool::WaterBottle:
      engine::logMessage("Aqui agua mesa");
      tool.setTexture("boteAguaMesa.png");
      break;
    default:
      break;
  }
  return OnRelease::SendHome;
}

std::optional<float> FoodVobi::homeTurn(const engine::Sprite& tool) const {
  const auto t = static_cast<KitchenTool>(tool.getTag());
  // Only these two were turned in onPickUp. The empty result means the tool goes home without a
  // turn.
  if (t == KitchenTool::Carton || t == KitchenTool::WaterBottle) return 0.0f;
  return std::nullopt;
}

void FoodVobi::touchEnded(Vec2 /*point*/) {
  show(meal_.fingerLifted());
}

// --- showing what the meal changed ---

void FoodVobi::show(const MealEvents& events) {
  // Calls on the meal return a list of events, and each is passed in order to the on() overload
  // for its type. A new event type needs its own overload, or this visit will not compile.
  for (const MealEvent& event : events)
    std::visit([this](const auto& e) { on(e); }, event);
}

void FoodVobi::on(const meal_event::WantsShown&) {
  const WantsCloud& wants = meal_.wantsCloud();
  const Vec2 pet = petContainer()->getPosition();
  engine::Sprite* cloud =
      addSprite("nubeFood0.png",
                pet + Vec2{measureX("sepadorNubeFoodX.png"), measureY("sepadorNubeFoodY.png")}, 1);
  // Frames nubeFood0.png to nubeFood7.png at 0.2 s make one pass of 1.6 s: 6.4 s for four loops,
  // 4.8 s for three. Both animations are registered before the meal's choice is looked up by name
  // below.
  const std::vector<std::string> frames = countedFrameNames(8, "nubeFood");
  createAnimation({"animateNube", frames, 0.2f, 4}, *cloud);
  createAnimation({"animateNube3", frames, 0.2f, 3}, *cloud);
  cloudSprites_.push_back(cloud);
  // The hint waits for the cloud to end. stopClouds drops this sequence, and the pending hint with
  // it.
  cloud->runAction(engine::Sequence::create(
      {animateNamed(wants.cloudAnimation), engine::CallFunc::create([this] { playSensor(); })}));
  const Vec2 centre{cloud->getContentSize().width / 2, cloud->getContentSize().height / 2};
  int z = 0;
  for (const WantsIcon& icon : wants.icons) {
    auto sprite = engine::Sprite::create("nubeFood0.png");
    sprite->setPosition(centre);
    cloud->addChild(sprite, z++);
    // The icon shows during the cloud's frames 3 to 6, in step with it.
    createAnimation({icon.animation,
                     {"nubeFood7.png", "nubeFood7.png", "nubeFood7.png", icon.picture, icon.picture,
                      icon.picture, icon.picture, "nubeFood7.png"},
                     0.2f,
                     icon.loops},
                    *cloud);
    // The icon's list has eight entries at 0.2 s, as many as the cloud's, so the two stay together
    // over repeated loops.
    sprite->runAction(animateNamed(icon.animation));
    cloudSprites_.push_back(sprite.get());
  }
}

void FoodVobi::on(const meal_event::CupcakeShelfFilled&) {
  loadRefriCupcakes();
}

void FoodVobi::on(const meal_event::PantryOpened& e) {
  hideHint();
  audio().playEffect("soundAlacenaOpen.mp3");
  // Opening the pantry stops the cloud only when the event says so, whereas showRefri always stops
  // it.
  if (e.stopsCloud) stopClouds();
  showAlacena();
}

void FoodVobi::on(const meal_event::FridgeOpened&) {
  hideHint();
  showRefri();
}

void FoodVobi::on(const meal_event::CannotOpen&) {
  audio().playEffect("soundError.mp3");
}

void FoodVobi::on(const meal_event::JarRefused&) {
  audio().playEffect("soundError.mp3");
  playSensorAfter(0.5f);
}

void FoodVobi::on(const meal_event::CartonRefused&) {
  audio().playEffect("soundError.mp3");
}

void FoodVobi::on(const meal_event::BottleOutOfTurn&) {
  audio().playEffect("soundError.mp3");
}

// Closing takes two stages: the panel fades for half a second, and only then does
// finishSelectStantes tell the meal that the shelf is closed.
void FoodVobi::on(const meal_event::ShelfClosing&) {
  hideHint();
  audio().playEffect("soundAlacenaClose.mp3");
  fadeShelfThen([this] { finishSelectStantes(); });
}

void FoodVobi::on(const meal_event::ShelfClosed&) {
  hideHint();
}

void FoodVobi::on(const meal_event::MenuDisabled& e) {
  setMenu(e.menu, false);
}

void FoodVobi::on(const meal_event::JarChosen& e) {
  audio().playEffect("soundSelectObject.mp3");
  jarMenu_->setOpacity(175);
  // The chosen jar leaves the shelf for good, so a later lookup of its tag finds nothing and
  // shelfItemPoint answers off screen.
  if (engine::Node* item = jarMenu_->getChildByTag(e.tag)) item->removeFromParent();
  playSensorAfter(0.5f);
}

void FoodVobi::on(const meal_event::PantrySpoonChosen&) {
  audio().playEffect("soundSelectObject.mp3");
  if (engine::Node* item = pantrySpoonMenu_->getChildByTag(kPantrySpoonTag)) {
    item->removeFromParent();
  }
  fadeShelfThen([this] { finishSelectPapillas(); });
}

void FoodVobi::on(const meal_event::PantrySpoonRefused&) {
  audio().playEffect("soundError.mp3");
  playSensorAfter(0.3f);
}

void FoodVobi::on(const meal_event::ToolReleased&) {
  // Only the state is reset here. Letting go of the dragged sprite itself is left to removeSprite.
  objectDragActive_ = DragState::None;
}

void FoodVobi::on(const meal_event::CourseClosed& e) {
  closeCourse(e.course);
}

void FoodVobi::setMenu(ShelfMenu menu, bool enabled) {
  engine::Menu* target = nullptr;
  switch (menu) {
    case ShelfMenu::Cartons:
      target = juiceMenu_;
      break;
    case ShelfMenu::Water:
      target = waterMenu_;
      break;
    case ShelfMenu::Jars:
      target = jarMenu_;
      break;
    case ShelfMenu::PantrySpoon:
      target = pantrySpoonMenu_;
      break;
    case ShelfMenu::Cupcakes:
      target = cupcakeMenu_;
      break;
  }
  // The target can be null: closeCourse clears the cupcake menu along with its shelf.
  if (target) target->setEnabled(enabled);
}

// The wait is an action of this layer, so stopping the layer's actions also cancels the step.
void FoodVobi::later(float seconds, std::function<void()> step) {
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))}));
}

// The fade does not disable the shelf menus; that is done by the meal's MenuDisabled events. The
// callback runs after the half second, with the panel already invisible.
void FoodVobi::fadeShelfThen(std::function<void()> then) {
  overlay_->runAction(engine::Sequence::create(
      {engine::FadeOut::create(0.5), engine::CallFunc::create(std::move(then))}));
}

void FoodVobi::playSensorAfter(float seconds) {
  later(seconds, [this] {
    // A tool taken meanwhile shows its own hint; the step's would point where it was.
    if (objectDragActive() != DragState::Dragging) playSensor();
  });
}

// --- the wants cloud and the shelf panel ---

void FoodVobi::showNubeWants() {
  // The meal draws the want with the shared generator and returns it as events. The cloud is then
  // built by the WantsShown handler.
  show(meal_.showWants(gameRng()));
}

// Stopping a sprite alone would freeze it on its current frame, so it is also set to
// nubeFood7.png, the frame the animations end on. The list holds plain pointers, so a sprite
// removed from the tree must leave the list too.
void FoodVobi::stopClouds() {
  for (engine::Sprite* sprite : cloudSprites_) {
    sprite->stopAllActions();
    sprite->setTexture("nubeFood7.png");
  }
}

void FoodVobi::showAlacena() {
  // The pantry and fridge items share one panel, so the carton menu must be both hidden and
  // disabled, or it would lie among the jars.
  fridgeShelf_->setVisible(false);
  juiceMenu_->setVisible(false);
  juiceMenu_->setEnabled(false);
  if (pantryShelf_) pantryShelf_->setVisible(true);
  for (engine::Menu* menu : {jarMenu_, pantrySpoonMenu_}) {
    if (!menu) continue;
    menu->setVisible(true);
    menu->setEnabled(true);
  }
  overlay_->runAction(engine::FadeIn::create(0.5));
  // Only the baby food course gets a hint inside the pantry. The delay matches the fade-in, so the
  // finger appears once the shelf is fully visible.
  if (meal_.sequenceFood() == kBabyFoodCourse) playSensorAfter(0.5f);
}

void FoodVobi::showRefri() {
  audio().playEffect("soundOpenRefri.mp3");
  stopClouds();
  fridgeShelf_->setVisible(true);
  if (pantryShelf_) pantryShelf_->setVisible(false);
  overlay_->runAction(engine::FadeIn::create(0.5));
  switch (meal_.fridgeShelf()) {
    case FridgeShelf::Cupcakes:
      // The cupcake shelf and menu are tested because they do not exist for the whole visit;
      // closeCourse sets both to null.
      if (cupcakeShelf_) cupcakeShelf_->setVisible(true);
      if (cupcakeMenu_) cupcakeMenu_->setEnabled(true);
      juiceMenu_->setVisible(false);
      juiceMenu_->setEnabled(false);
      break;
    case FridgeShelf::Water:
      waterMenu_->setVisible(true);
      waterMenu_->setEnabled(true);
      break;
    case FridgeShelf::Cartons:
      juiceMenu_->setVisible(true);
      juiceMenu_->setEnabled(true);
      break;
  }
  playSensorAfter(0.5f);
}

void FoodVobi::finishSelectStantes() {
  show(meal_.shelfClosed());
}

// --- hints ---

std::optional<CareRoom::HintSpot> FoodVobi::currentHint() const {
  // Always returns a spot. When the target is absent the point is off screen, which hides the
  // finger without an empty result.
  const MealHint hint = meal_.hint();
  return HintSpot{hintPoint(hint.target), hint.finger, hint.fingerRotation};
}

void FoodVobi::showPickUpHint(KitchenTool tool) {
  const MealHint hint = meal_.pickUpHint(tool);
  showHint(hintPoint(hint.target), hint.finger, 0);
}

Vec2 FoodVobi::shelfItemPoint(engine::Menu* menu, int tag, const char* logBase) const {
  // Shelf items are found in the panel's own space, as they stand there.
  const std::string base = logBase;
  engine::logMessage(base + "1");
  // Stays the answer when there is no menu or the item has already been taken from the shelf.
  Vec2 at = offScreen();
  if (engine::Node* item = menu ? menu->getChildByTag(tag) : nullptr) {
    engine::logMessage(base + "2");
    at = item->getPosition();
  }
  engine::logMessage(base + "3");
  return at;
}

Vec2 FoodVobi::hintPoint(HintTarget target) const {
  // Many targets exist for only part of the meal, so a null node gives a point off screen instead
  // of being dereferenced. The fridge and the sensor are read without this check and must exist
  // before any hint is asked for.
  auto at = [](const engine::Node* node) { return node ? node->getPosition() : offScreen(); };
  // A point four tenths of its height above a vessel's centre: where the spoon dips.
  auto top = [](const engine::Node* node) {
    return node ? node->getPosition() + Vec2{0, onScreenSize(*node).height * 0.4f} : offScreen();
  };
  switch (target) {
    case HintTarget::StayPut:
      return sensor()->getPosition();
    case HintTarget::Pantry:
      return at(pantryFront_);
    case HintTarget::WantedJar: {
      // vobiWants counts within one kind of jar, while tags run through both. A want of 1 is tag 1
      // for papirica and kFirstPapillaTag + 1 for papilla.
      const bool papilla = meal_.papillaKind() == kPapilla;
      return shelfItemPoint(jarMenu_, meal_.vobiWants() + (papilla ? kFirstPapillaTag : 0),
                            papilla ? "Sensor hacia papilla" : "Sensor hacia papirica");
    }
    case HintTarget::PantrySpoon:
      return shelfItemPoint(pantrySpoonMenu_, kPantrySpoonTag, "Sensor hacia cuchara alacena");
    case HintTarget::BabySpoon:
      return at(babySpoon_);
    case HintTarget::OpenJar:
      return at(jar_);
    case HintTarget::PantryBottle:
      return at(pantryBottle_);
    case HintTarget::Fridge:
      return fridge_->getPosition() + Vec2{0, onScreenSize(*fridge_).height * 0.1f};
    case HintTarget::MilkCarton:
      return shelfItemPoint(juiceMenu_, 0, "Sensor hacia la leche en caja");
    case HintTarget::CartonOnTable:
      return at(carton_);
    case HintTarget::WaterItem:
      return shelfItemPoint(waterMenu_, 1, "Sensor hacia el bote de agua");
    case HintTarget::WaterOnTable:
      return at(water_);
    case HintTarget::CupboardDoor:
      return at(cupboardDoor_);
    case HintTarget::Can:
      return at(cupboardCan_);
    case HintTarget::CanTop:
      return top(can_);
    case HintTarget::MilkSpoon:
      return at(cupboardSpoon_);
    case HintTarget::MilkSpoonOnTable:
      return at(milkSpoon_);
    case HintTarget::Teat:
      return at(teat_);
    case HintTarget::Bottle:
      return at(bottle_);
    case HintTarget::BottleTop:
      return top(bottle_);
    case HintTarget::WantedCupcake: {
      // The cupcakes are children of the shelf sprite, found by slot. Once closeCourse has removed
      // the shelf, the point falls off screen.
      engine::Node* wanted =
          cupcakeShelf_ ? cupcakeShelf_->getChildByTag(meal_.wantedCupcakeSlot()) : nullptr;
      return at(wanted);
    }
    case HintTarget::CupcakeOnTray:
      return at(cupcake_);
    case HintTarget::WipesBox:
      return at(wipesBox_);
    case HintTarget::Wipe:
      return at(wipe_);
    case HintTarget::WantedJuice:
      return shelfItemPoint(juiceMenu_, meal_.vobiWants(), "Sensor hacia el jugo");
    case HintTarget::PantryCup:
      return at(pantryCup_);
    case HintTarget::Lid:
      return at(lid_);
    case HintTarget::CupOnTable:
      return at(cup_);
    case HintTarget::Mouth:
      return mouthTarget_;
  }
  return offScreen();
}

// --- course closings, the finale and the finish ---

std::string FoodVobi::armsPicture(int pose) const {
  // The body number comes from the shared state: body 2 in pose 4 gives "Arms2_4.png".
  return "Arms" + std::to_string(body) + "_" + std::to_string(pose) + ".png";
}

void FoodVobi::restArms() {
  arms_->setTexture(armsPicture(4));
  // Both calls set z 1, and the one made last is drawn on top, so the arms must be set before the
  // chair's front.
  arms_->setLocalZOrder(1);
  // At rest the arms stay behind the high chair's tray, as they were built.
  chairFront_->setLocalZOrder(1);
}

// Takes the member by reference so that it is null afterwards and tool() stops offering the
// sprite. The drag object is cleared before the removal, so the kit is not left holding a sprite
// that is gone. A null pointer is ignored.
void FoodVobi::removeSprite(engine::Sprite*& sprite) {
  if (!sprite) return;
  if (dragObject() == sprite) clearDragObject();
  sprite->removeFromParentAndCleanup(true);
  sprite = nullptr;
}

// Works in two stages: the course's sprites go at once and hearts appear, then a delayed step
// leads on to the next wish, hint or finale.
void FoodVobi::closeCourse(int course) {
  mouth_->setTexture("mouthFood.png");
  restArms();
  switch (course) {
    case kBabyFoodCourse:
      finishEatPapilla();
      break;
    case kBottleCourse:
      removeSprite(bottle_);
      milkLevel_ = waterLevel_ = nullptr;  // they went with the bottle
      teat_ = nullptr;
      break;
    case kCupcakeCourse:
      if (cupcakeShelf_) cupcakeShelf_->removeFromParentAndCleanup(true);
      cupcakeShelf_ = nullptr;
      cupcakeMenu_ = nullptr;
      // These pointers are cleared with the shelf and the cupcake, so nothing later reaches for
      // parts of them.
      cupcakeGlaze_ = cupcakeDecoration_ = nullptr;
      removeSprite(cupcake_);
      break;
    case kCleaningCourse:
      removeSprite(stains_);
      stainSparkles_ = nullptr;  // it rode on the stains
      removeSprite(wipe_);
      break;
    case kJuiceCourse:
      removeSprite(cup_);
      break;
  }
  const Vec2 pet = petContainer()->getPosition();
  hearts_ = addEffect("particleCorazoncitos.plist", 1.1f * factorScale,
                      pet + Vec2{0, onScreenSize(*petContainer()).height * 0.1f}, 7);
  // The baby food and cleaning courses wait 2.0 s under the hearts, the others 2.2 s.
  const bool short_ = course == kBabyFoodCourse || course == kCleaningCourse;
  later(short_ ? 2.0f : 2.2f, [this, course] {
    // The juice course is the last, so it goes to the finale, and finishJugo2 removes the hearts
    // itself.
    if (course == kJuiceCourse) {
      finishJugo2();
      return;
    }
    if (hearts_) hearts_->removeFromParentAndCleanup(true);
    hearts_ = nullptr;
    switch (course) {
      case kBabyFoodCourse:
      case kBottleCourse:
        showNubeWants();
        break;
      case kCupcakeCourse:
        // No new cloud follows the cupcake course, only the hint for the next step.
        playSensorAfter(0.5f);
        break;
      case kCleaningCourse:
        // The new cloud comes half a second after the hearts go, 2.0 + 0.5 = 2.5 s after the
        // cleaning course closed.
        later(0.5f, [this] { showNubeWants(); });
        break;
    }
  });
}

void FoodVobi::finishJugo2() {
  const float H = winSize.height;
  if (hearts_) hearts_->removeFromParentAndCleanup(true);
  hearts_ = nullptr;
  engine::logMessage("Final1");
  chairBack_->runAction(engine::FadeOut::create(0.5));
  chairFront_->runAction(engine::FadeOut::create(0.5));
  // The veil lies at z 7 and covers the room. The pet, mouth and arms are raised to 8 below so
  // that they stay in front of it.
  engine::Sprite* veil = addVeil(7);
  veil->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.5), engine::FadeIn::create(0.6)}));
  engine::logMessage("Final2");
  engine::Sprite* pet = petContainer();
  finaleSparkles_ =
      addEffect("particleBrillito2.plist", 11 * factorScale, containerCentre(), 11, pet);
  engine::logMessage("Final3");
  for (engine::Node* node : {static_cast<engine::Node*>(pet), static_cast<engine::Node*>(mouth_),
                             static_cast<engine::Node*>(arms_)}) {
    node->setLocalZOrder(8);
  }
  const Vec2 up{0, onScreenSize(*pet).width * 0.25f};
  const Vec2 petAt = pet->getPosition();
  for (engine::Node* node : {static_cast<engine::Node*>(pet), static_cast<engine::Node*>(arms_)}) {
    // A short rise followed by a glide to mid-screen height, with x unchanged. The arms take the
    // same two moves as the pet so that they stay attached.
    node->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.6, up), engine::MoveTo::create(0.5, {petAt.x, H / 2})}));
  }
  // The mouth ends below mid-screen by the same scaled offset that buildPet used, so the face
  // keeps its proportions. It keeps its own x, which already holds the sideways offset.
  mouth_->runAction(engine::Sequence::create(
      {engine::MoveBy::create(0.6, up),
       engine::MoveTo::create(0.5, {mouth_->getPositionX(),
                                    H / 2 - measureY("separadorMouthFoodY.png", petScale_)})}));
  // The veil takes 0.5 + 0.6 = 1.1 s and the moves 0.6 + 0.5 = 1.1 s, so at 1.2 s both are done.
  // Lengthening either means raising this delay.
  later(1.2f, [this] { actionFinish(); });
}

void FoodVobi::actionFinish() {
  engine::logMessage("Final4");
  // The sparkles are a child of the pet and are taken off before the visit is finished; clearing
  // the pointer keeps it from outliving them.
  if (finaleSparkles_) finaleSparkles_->removeFromParentAndCleanup(true);
  finaleSparkles_ = nullptr;
  finishCareVisit();
  addEffect("particleFinishFood.plist", factorScale, {winSize.width / 2, 0}, 10);
  audio().playEffect("soundSiii.mp3");
}

void FoodVobi::addFinishParticles() {
  // Read at the time of the call, because the finale has moved the pet away from petHome_. Both
  // effects, at z 10 and 9, are drawn above the pet at 8.
  const Vec2 pet = petContainer()->getPosition();
  addEffect("particleFiniskBathroom.plist", 2 * factorScale,
            pet - Vec2{0, measureY("sepadorNewVobiY.png")}, 10);
  engine::logMessage("Final5");
  addEffect("particleCorazoncitos.plist", 1.1f * factorScale, pet, 9);
  engine::logMessage("Final6");
}

}  // namespace game
