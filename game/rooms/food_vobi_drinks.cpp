// food_vobi_drinks.cpp: the kitchen's drink courses: the milk bottle (a carton of milk, or water
// and three spoonfuls of powder shaken in) and the cup of juice; and what bottle, cupcake and cup
// do at the mouth.
#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/food_vobi.hpp"
#include "game/rules/meal_pictures.hpp"

namespace game {
namespace {

using engine::Vec2;

// A frame animation of a stream or a level inside a vessel: `count` pictures from `base`.
AnimationRecipe frames(const char* name, const std::string& base, int count, bool reverse,
                       float seconds, int loops) {
  // The animation is built by name: handlers pass this recipe to `createAnimation` once and later
  // start it with `animateNamed` under the same name. With `reverse` set the same pictures serve
  // for emptying a vessel, as in "removeMilkToPepe".
  return {name, countedFrameNames(count, base, {.reverse = reverse}), seconds, loops};
}

// The centre of a sprite's own content, where its inner layers sit.
Vec2 middleOf(const engine::Sprite& sprite) {
  // Children are placed in their parent's own unscaled space, so this uses the content size, not
  // the size on screen. A 100 x 160 picture gives (50, 80).
  return {sprite.getContentSize().width / 2, sprite.getContentSize().height / 2};
}

// The top-right corner of a vessel on screen: a carton or the water pours once it covers it.
Vec2 topRight(const engine::Sprite& vessel) {
  // The position is taken as the sprite's centre. A vessel at (300, 200) that measures 100 x 160
  // on screen gives (350, 280).
  const engine::Size size = onScreenSize(vessel);
  return vessel.getPosition() + Vec2{size.width / 2, size.height / 2};
}

}  // namespace

// The pantry bottle waits 0.3 s, flies for 0.7 s and then hands over to `openPepito`, which swaps
// it for the table bottle. The flying sprite must live until that call-back.
void FoodVobi::on(const meal_event::BottleTaken&) {
  audio().playEffect("soundSelectObject.mp3");
  hideHint();
  addTrail(*pantryBottle_, 1.2f);
  // The landing point lies left of the table's centre and above it. `CupTaken` uses the same two
  // measures, so bottle and cup land on the same spot.
  const Vec2 to = table_->getPosition() +
                  Vec2{-measureX("separadorPepitoMesaX.png"), measureY("separadorPepitoMesaY.png")};
  pantryBottle_->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.3), engine::MoveTo::create(0.7, to),
                                engine::CallFunc::create([this] { openPepito(); })}));
}

// Both clouds go together, whichever kind of milk was picked, so the choice is no longer on show
// once it is made.
void FoodVobi::on(const meal_event::MilkChosen&) {
  audio().playEffect("soundSelectObject.mp3");
  removeSprite(cartonCloud_);
  removeSprite(powderCloud_);
  playSensorAfter(1);
}

// The menu is disabled before the panel's fade, so a second carton can't be tapped during that
// half second. The chosen item is hidden by its tag, as if it had left the shelf, and
// `selectJugoFinish` carries on when the fade ends.
void FoodVobi::on(const meal_event::CartonChosen& e) {
  audio().playEffect("soundSelectObject.mp3");
  hideHint();
  juiceMenu_->setEnabled(false);
  if (engine::Node* item = juiceMenu_->getChildByTag(e.tag)) item->setVisible(false);
  fadeShelfThen([this] { selectJugoFinish(); });
}

void FoodVobi::on(const meal_event::CartonFlies& e) {
  const int tag = meal_.jugoSelected();
  carton_ = addSprite(cartonPicture(tag), fridge_->getPosition(), 3, nullptr,
                      static_cast<int>(KitchenTool::Carton));
  // The pouring picture is a hidden child of the carton and so goes when the carton goes.
  // `cartonPouring_` is only a plain pointer to it and must be cleared whenever `carton_` is
  // removed.
  auto pouring = engine::Sprite::create(cartonPouringPicture(tag));
  pouring->setPosition(middleOf(*carton_));
  pouring->setFlippedX(true);
  pouring->setVisible(false);
  cartonPouring_ = pouring.get();
  carton_->addChild(pouring, 0);
  addTrail(*carton_, 1.2f);
  // Adding half the carton's width puts its left edge on the table's centre line: with the table
  // at x 400 and a carton 120 wide, the centre lands at 460 and the edge at 400.
  const float x = table_->getPositionX() + onScreenSize(*carton_).width / 2;
  // Beside the bottle the carton takes the bottle's height. In other cases, or when there is no
  // bottle, it uses the measured height above the table.
  const float y = e.place == CartonPlace::BesideBottle && bottle_
                      ? bottle_->getPositionY()
                      : table_->getPositionY() + measureY("separadorPepitoMesaY.png");
  carton_->runAction(
      engine::Sequence::create({engine::MoveTo::create(0.6, {x, y}),
                                engine::CallFunc::create([this] { selectJugoFinish2(); })}));
}

// The carton that flew in is also the one the child drags, so its sparkles have to be taken off
// here. The water and the pantry items are replaced by new sprites on landing and lose theirs that
// way.
void FoodVobi::on(const meal_event::CartonOnTable&) {
  dropTrail(*carton_);
  burstAt(carton_->getPosition());
  playSensorAfter(0.5f);
}

void FoodVobi::on(const meal_event::PourStarted& e) {
  // The second test matters when nothing is held and there is no water: both pointers are then
  // null and compare equal. When the water isn't the held tool, the carton branch is tried.
  if (dragObject() == water_ && water_) {
    // Three actions run side by side on the water: a one-second turn, a change of picture halfway
    // through, and a one-second move to the bottle. The stream starts from the end of the move,
    // when the turn is done too.
    water_->runAction(engine::RotateTo::create(1, -90.6f));
    water_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5),
         engine::CallFunc::create([this] { water_->setTexture("boteAguaMesa2.png"); })}));
    water_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(
             1, bottle_->getPosition() + Vec2{measureX("separadorBoteAguaFromPepeX.png"),
                                              measureY("separadorBoteAguaFromPepeY.png")}),
         engine::CallFunc::create([this] { addLiquidWaterToPepito(); })}));
  } else if (carton_) {
    // The event names the vessel, and the choice is copied into the call-back so that the stream
    // started after the move belongs to the same vessel the carton moved to.
    const bool cup = e.vessel == KitchenTool::Cup;
    engine::Sprite* vessel = cup ? cup_ : bottle_;
    carton_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(
             1, vessel->getPosition() + Vec2{measureX("separadorCajaFromPepeX.png"),
                                             measureY("separadorCajaFromPepeY.png")}),
         engine::CallFunc::create([this, cup] {
           if (cup) {
             addLiquidJuiceToTacita();
           } else {
             addLiquidMilkToPepito();
           }
         })}));
  }
}

// The stream loops forever, so it has to be removed here to stop. Removing the carton also
// destroys its pouring child, hence the cleared `cartonPouring_`.
void FoodVobi::on(const meal_event::MilkPoured&) {
  removeSprite(stream_);
  removeSprite(carton_);
  cartonPouring_ = nullptr;
  playSensorAfter(0.5f);
}

void FoodVobi::on(const meal_event::WaterPoured&) {
  removeSprite(stream_);
  removeSprite(water_);
  cartonPouring_ = nullptr;
  playSensorAfter(0.5f);
}

void FoodVobi::on(const meal_event::JuicePoured&) {
  removeSprite(stream_);
  removeSprite(carton_);
  cartonPouring_ = nullptr;
  playSensorAfter(0.5f);
}

// This follows the same steps as choosing a carton, but the item is looked up under the fixed tag
// 1 and the flight starts in `selectWaterFinish`.
void FoodVobi::on(const meal_event::WaterChosen&) {
  audio().playEffect("soundSelectObject.mp3");
  hideHint();
  waterMenu_->setEnabled(false);
  if (engine::Node* item = waterMenu_->getChildByTag(1)) item->setVisible(false);
  fadeShelfThen([this] { selectWaterFinish(); });
}

void FoodVobi::on(const meal_event::WaterOnTable&) {
  // The position is read first because `removeSprite` clears the pointer. The new sprite carries
  // the water's tool tag again, and the flight's sparkles vanish with the old one.
  const Vec2 at = water_->getPosition();
  removeSprite(water_);
  water_ =
      addSprite("boteAguaMesa.png", at, 3, nullptr, static_cast<int>(KitchenTool::WaterBottle));
  burstAt(at);
  playSensorAfter(0.5f);
}

void FoodVobi::on(const meal_event::CupboardOpened&) {
  audio().playEffect("soundAlacenaOpen.mp3");
  // The door is hidden, not removed, so `cupboardDoor_` stays valid after the cupboard is open.
  cupboardDoor_->setVisible(false);
}

void FoodVobi::on(const meal_event::CanTaken&) {
  audio().playEffect("soundSelectObject.mp3");
  addTrail(*cupboardCan_, 1.2f);
  const Vec2 to{table_->getPositionX(),
                table_->getPositionY() + measureY("separadorLechePolvoMesaY.png")};
  cupboardCan_->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.3), engine::MoveTo::create(0.7, to),
                                engine::CallFunc::create([this] { openLechePolvo(); })}));
}

void FoodVobi::on(const meal_event::MilkSpoonTaken&) {
  audio().playEffect("soundSelectObject.mp3");
  addTrail(*cupboardSpoon_, 1);
  // The spoon is raised to z 3, the layer of the things on the table, before it flies. It lands at
  // the x of the wipes box, away from the can, which goes to the table's centre.
  cupboardSpoon_->setLocalZOrder(3);
  const Vec2 to{wipesBox_->getPositionX(),
                table_->getPositionY() + measureY("separadorCucharaLecheMesaY.png")};
  cupboardSpoon_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.3), engine::MoveTo::create(0.7, to),
       engine::CallFunc::create([this] { finishTakeCucharaAlacenita(); })}));
}

void FoodVobi::on(const meal_event::CanOnTable&) {
  playSensorAfter(0.5f);
}

void FoodVobi::on(const meal_event::MilkSpoonOnTable&) {
  playSensorAfter(0.5f);
}

void FoodVobi::on(const meal_event::TeatReady&) {
  playSensorAfter(0.5f);
}

void FoodVobi::on(const meal_event::BottleReady&) {
  if (bottle_) bottle_->setRotation(0);
  playSensorAfter(0.5f);
}

// The spoon has three pictures: "cucharaLecheMesa.png" while empty, this one while it carries
// powder, and "cucharaLecheMesa3.png" while it tips the powder out.
void FoodVobi::on(const meal_event::MilkSpoonLoaded&) {
  audio().playEffect("soundCucharaTake.mp3");
  milkSpoon_->setTexture("cucharaLecheMesa2.png");
}

// The spoon glides to a point offset from the bottle for half a second, and only then does
// `animationAddLechePolvo` let the powder fall. The bottle must already be on the table.
void FoodVobi::on(const meal_event::PowderPouring&) {
  milkSpoon_->runAction(engine::Sequence::create(
      {engine::MoveTo::create(
           0.5, bottle_->getPosition() +
                    Vec2{measureX("separadorCucharaLecheUpPepeX.png", 1.2f * factorScale),
                         measureY("separadorCucharaLecheUpPepeY.png", 1.5f * factorScale)}),
       engine::CallFunc::create([this] { animationAddLechePolvo(); })}));
}

void FoodVobi::on(const meal_event::MilkSpoonHome&) {
  sendDragObjectHome(0.3f, std::nullopt);
}

void FoodVobi::on(const meal_event::MilkLevel& e) {
  // On the powder path this is where the milk layer first appears, whereas a carton creates it in
  // `addLiquidMilkToPepito`. The reverse animation is set up here too, because `beberLeche` plays
  // it by name. Later levels only change the picture.
  if (e.isNew || !milkLevel_) {
    auto level = engine::Sprite::create(e.picture);
    level->setPosition(bottle_->getContentSize().width / 2, level->getContentSize().height / 2);
    milkLevel_ = level.get();
    bottle_->addChild(level, 3);
    createAnimation(frames("removeMilkToPepe", "pepitoLechePt", 6, true, 0.3f, 1), *level);
  } else {
    milkLevel_->setTexture(e.picture);
  }
}

void FoodVobi::on(const meal_event::MilkSpoonRemoved&) {
  // The spoon leaves in the hand; its tip marker stays on the table.
  removeSprite(milkSpoon_);
  removeSprite(can_);
}

void FoodVobi::on(const meal_event::TeatTaken&) {
  hideHint();
  audio().playEffect("soundSelectObject.mp3");
  // The target lines up the top edges of teat and bottle. With the bottle centred at y 200 and 160
  // high and a teat 40 high, the teat goes to 200 + 80 - 20 = 260, so both tops are at 280.
  teat_->runAction(engine::Sequence::create(
      {engine::MoveTo::create(
           0.5, bottle_->getPosition() +
                    Vec2{0, onScreenSize(*bottle_).height / 2 - onScreenSize(*teat_).height / 2}),
       engine::CallFunc::create([this] { addMamilaToPepito(); })}));
}

// Two actions run at once. The bottle climbs by its own height in 0.5 s; the second action waits
// for that and then tilts it to -45, 45 and back to 0 degrees over two more seconds, showing the
// movement the child should make.
void FoodVobi::on(const meal_event::BottleRises&) {
  bottle_->runAction(
      engine::Sequence::create({engine::MoveBy::create(0.5, {0, onScreenSize(*bottle_).height}),
                                engine::CallFunc::create([this] { playSensor(); })}));
  bottle_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.5), engine::RotateTo::create(0.5, -45),
       engine::RotateTo::create(1, 45), engine::RotateTo::create(0.5, 0)}));
}

void FoodVobi::on(const meal_event::BottleUpright&) {
  bottle_->runAction(engine::RotateTo::create(0.1, 0));
}

void FoodVobi::on(const meal_event::Swing& e) {
  // Only the sign of `side` counts: above zero turns the bottle to 45 degrees, zero or below to
  // -45.
  bottle_->runAction(engine::RotateTo::create(0.1, e.side > 0 ? 45.0f : -45.0f));
}

void FoodVobi::on(const meal_event::Shaken&) {
  audio().playEffect("soundFinishAction.mp3");
  burstAt(bottle_->getPosition());
  // The 0.1 s wait lets the last swing, itself 0.1 s long, finish before the bottle is set
  // upright; otherwise the two turns would compete. The bottle then sinks by its own height,
  // undoing the climb made in `BottleRises`.
  bottle_->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.1), engine::RotateTo::create(0, 0),
                                engine::MoveBy::create(0.5, {0, -onScreenSize(*bottle_).height}),
                                engine::CallFunc::create([this] { finishBatirPepe(); })}));
}

void FoodVobi::on(const meal_event::CupTaken&) {
  audio().playEffect("soundSelectObject.mp3");
  hideHint();
  addTrail(*pantryCup_, 1.2f);
  const Vec2 to = table_->getPosition() +
                  Vec2{-measureX("separadorPepitoMesaX.png"), measureY("separadorPepitoMesaY.png")};
  pantryCup_->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.3), engine::MoveTo::create(0.7, to),
                                engine::CallFunc::create([this] { openTacita(); })}));
}

void FoodVobi::on(const meal_event::LidTaken&) {
  hideHint();
  audio().playEffect("soundSelectObject.mp3");
  // The loose lid moves to the cup's centre, the same place where `addMamilaToTacita` then puts
  // the lid as a child of the cup, so the swap doesn't jump.
  lid_->runAction(
      engine::Sequence::create({engine::MoveTo::create(0.5, cup_->getPosition()),
                                engine::CallFunc::create([this] { addMamilaToTacita(); })}));
}

// --- the milk bottle ---

void FoodVobi::openPepito() {
  // Swaps the pantry bottle for the table bottle built of layers, lays the teat beside it and
  // shows the two clouds for the kinds of milk. It runs at the end of the flight started in
  // `BottleTaken`.
  engine::logMessage("openPepito");
  hideHint();
  const Vec2 at = pantryBottle_->getPosition();
  removeSprite(pantryBottle_);
  burstAt(at);
  // The tag is the tool's `KitchenTool` value; the tools created in this course carry their tags
  // the same way.
  bottle_ = addSprite("pepitoVacioPt1.png", at, 3, nullptr, static_cast<int>(KitchenTool::Bottle));
  // Depth inside the bottle is shared by several methods: falling powder at 0, the stream at 1,
  // the second part at 2, the milk or water level at 3, the third part at 4 and the teat at 5. A
  // new layer has to fit into this order.
  for (auto [picture, z] :
       {std::pair{"pepitoVacioPt2.png", 2}, std::pair{"pepitoVacioPt3.png", 4}}) {
    auto part = engine::Sprite::create(picture);
    part->setPosition(middleOf(*bottle_));
    bottle_->addChild(part, z);
  }
  const engine::Size bottle = onScreenSize(*bottle_);
  teat_ = addSprite("pepitoMamila.png", {}, 3);
  // The teat lies to the right with a small gap. With the bottle at x 300 and 100 wide and a teat
  // 40 wide, its centre is at 300 + 50 + 32 = 382 and its left edge at 362, 12 past the bottle's
  // edge.
  teat_->setPosition(at.x + bottle.width / 2 + onScreenSize(*teat_).width * 0.8f, at.y);

  // `side` is -1 for left and 1 for right. Shifting by half a cloud makes the two meet above the
  // bottle's centre: for a bottle at x 300 and clouds 80 wide, the centres are 260 and 340.
  auto cloud = [&](float side, const char* icon) {
    engine::Sprite* c = addSprite("nubeFood3.png", {}, 3);
    const engine::Size size = onScreenSize(*c);
    c->setPosition(at.x + side * size.width / 2, at.y + bottle.height / 2 + size.height * 0.3f);
    auto inside = engine::Sprite::create(icon);
    inside->setPosition(middleOf(*c));
    c->addChild(inside, 1);
    return std::pair{c, inside.get()};
  };
  auto [carton, cartonIcon] = cloud(-1, "nubeMilkCaja.png");
  carton->setFlippedX(true);
  cartonIcon->setFlippedX(true);
  cartonCloud_ = carton;
  powderCloud_ = cloud(1, "nubeMilkPolvo.png").first;
  // The meal is told last, so that the handlers of its events find the bottle, teat and clouds
  // already in place.
  show(meal_.bottleOpened());
}

void FoodVobi::selectJugo(engine::MenuItem* item) {
  show(meal_.selectCarton(item->getTag()));
}

// Runs after the shelf has faded. The flight in `CartonFlies` ends in `selectJugoFinish2`, which
// reports the landing to the meal.
void FoodVobi::selectJugoFinish() {
  show(meal_.cartonLeavesFridge());
}

void FoodVobi::selectJugoFinish2() {
  show(meal_.cartonArrived());
}

// The carton counts as ready to pour when its bounding box covers the vessel's top-right corner.
// In the juice course that vessel is the cup, otherwise the bottle; with no such vessel on the
// table nothing happens.
void FoodVobi::moveCarton(engine::Sprite& carton) {
  engine::Sprite* vessel = meal_.sequenceFood() == kJuiceCourse ? cup_ : bottle_;
  if (vessel && carton.getBoundingBox().contains(topRight(*vessel))) {
    show(meal_.cartonAtVesselTop());
  }
}

// The stream and the rising level are children of the bottle, placed in its own coordinates. The
// stream loops until `MilkPoured` removes it, while the level's animation runs once and its end
// calls `addLiquidMilkToPepito2`.
void FoodVobi::addLiquidMilkToPepito() {
  auto stream = engine::Sprite::create("liquidoCajaLeche0.png");
  stream->setPosition(bottle_->getContentSize().width / 2,
                      bottle_->getContentSize().height / 2 +
                          pictureSize("separadorLiquidoCajaFromPepeY.png").height);
  stream_ = stream.get();
  bottle_->addChild(stream, 1);
  createAnimation(
      frames("animateMilkCajaPepe", "liquidoCajaLeche", 6, false, 0.1f, AnimationRecipe::kForever),
      *stream_);
  stream_->runAction(animateNamed("animateMilkCajaPepe"));
  // At z 2 the carton is drawn behind the bottle, which sits at 3.
  if (carton_) carton_->setLocalZOrder(2);
  auto level = engine::Sprite::create("pepitoLechePt0.png");
  level->setPosition(bottle_->getContentSize().width / 2, level->getContentSize().height / 2);
  milkLevel_ = level.get();
  bottle_->addChild(level, 3);
  createAnimation(frames("addMilkToPepe", "pepitoLechePt", 6, false, 0.3f, 1), *milkLevel_);
  // The reverse animation isn't used while pouring; it is prepared now for `beberLeche`, which
  // plays it to empty the bottle.
  createAnimation(frames("removeMilkToPepe", "pepitoLechePt", 6, true, 0.3f, 1), *milkLevel_);
  milkLevel_->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.3), animateNamed("addMilkToPepe"),
                                engine::CallFunc::create([this] { addLiquidMilkToPepito2(); })}));
  audio().playEffect("soundLiquid.mp3", true);
}

// The pouring sound loops, so it must be stopped by hand. This comes before the meal's events are
// shown, because stopping every effect afterwards would also cut off a sound those events had
// started.
void FoodVobi::addLiquidMilkToPepito2() {
  audio().stopAllEffects();
  show(meal_.milkPoured());
}

void FoodVobi::selectWater(engine::MenuItem* /*item*/) {
  show(meal_.selectWater());
}

// The water flies to the table's centre at the bottle's height, so the bottle must already stand
// on the table. The meal hears of it only on landing, through `selectWaterFinish2`.
void FoodVobi::selectWaterFinish() {
  engine::logMessage("selectWaterFinish");
  water_ = addSprite("boteAguaRefri.png", fridge_->getPosition(), 3, nullptr,
                     static_cast<int>(KitchenTool::WaterBottle));
  engine::logMessage("selectWaterFinish-2");
  addTrail(*water_, 1.2f);
  engine::logMessage("selectWaterFinish-3");
  water_->runAction(engine::Sequence::create(
      {engine::MoveTo::create(0.6, {table_->getPositionX(), bottle_->getPositionY()}),
       engine::CallFunc::create([this] { selectWaterFinish2(); })}));
  engine::logMessage("selectWaterFinish -4");
}

void FoodVobi::selectWaterFinish2() {
  show(meal_.waterArrived());
}

// Uses the same corner test as the carton, but water goes only into the bottle, so there is no
// vessel to choose.
void FoodVobi::moveWater(engine::Sprite& water) {
  if (bottle_ && water.getBoundingBox().contains(topRight(*bottle_))) {
    show(meal_.waterAtBottleTop());
  }
}

// Works like the milk pour: a looping stream, a level that rises once and a looping sound, with
// `addLiquidWaterToPepito2` called when the level is full. The level is kept in `waterLevel_`,
// apart from the milk level that the powder adds.
void FoodVobi::addLiquidWaterToPepito() {
  engine::logMessage("addLiquidWaterToPepito");
  auto stream = engine::Sprite::create("liquidoBoteAgua0.png");
  // The stream's sideways offset is read from the height of its X picture.
  stream->setPosition(bottle_->getContentSize().width / 2 +
                          pictureSize("separadorLiquidoBoteAguaFromPepeX.png").height,
                      bottle_->getContentSize().height / 2 +
                          pictureSize("separadorLiquidoBoteAguaFromPepeY.png").height);
  stream_ = stream.get();
  bottle_->addChild(stream, 1);
  createAnimation(
      frames("animateBoteWaterPepe", "liquidoBoteAgua", 5, false, 0.1f, AnimationRecipe::kForever),
      *stream_);
  stream_->runAction(animateNamed("animateBoteWaterPepe"));
  if (water_) water_->setLocalZOrder(2);
  auto level = engine::Sprite::create("pepitoAguaPt0.png");
  level->setPosition(bottle_->getContentSize().width / 2, level->getContentSize().height / 2);
  waterLevel_ = level.get();
  bottle_->addChild(level, 3);
  createAnimation(frames("addWaterToPepe", "pepitoAguaPt", 5, false, 0.4f, 1), *waterLevel_);
  createAnimation(frames("removeWaterToPepe", "pepitoAguaPt", 6, true, 0.3f, 1), *waterLevel_);
  waterLevel_->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.3), animateNamed("addWaterToPepe"),
                                engine::CallFunc::create([this] { addLiquidWaterToPepito2(); })}));
  audio().playEffect("soundLiquid.mp3", true);
}

void FoodVobi::addLiquidWaterToPepito2() {
  audio().stopAllEffects();
  show(meal_.waterPoured());
}

// The can that flew out of the cupboard is replaced at its landing point by the table can, which
// carries no tool tag: the spoon is brought to it.
void FoodVobi::openLechePolvo() {
  engine::logMessage("openLechePolvo");
  hideHint();
  const Vec2 at = cupboardCan_->getPosition();
  removeSprite(cupboardCan_);
  burstAt(at, 1.3f);
  can_ = addSprite("lechePolvoMesa.png", at, 3);
  show(meal_.canOnTable());
}

void FoodVobi::finishTakeCucharaAlacenita() {
  engine::logMessage("finishTakeCucharaAlacenita");
  hideHint();
  const Vec2 at = cupboardSpoon_->getPosition();
  removeSprite(cupboardSpoon_);
  burstAt(at, 1.3f);
  milkSpoon_ =
      addSprite("cucharaLecheMesa.png", at, 3, nullptr, static_cast<int>(KitchenTool::MilkSpoon));
  // The tip marker is a sprite of its own on the scene, not a child of the spoon, so
  // `moveMilkSpoon` has to move it along. Its left edge matches the spoon's: a spoon at x 500, 120
  // wide, with a marker 20 wide puts the marker at 500 - 60 + 10 = 450.
  milkSpoonTip_ = addSprite("contactCucharaLeche.png", {}, 3);
  milkSpoonTip_->setPosition(
      at.x - onScreenSize(*milkSpoon_).width / 2 + onScreenSize(*milkSpoonTip_).width / 2, at.y);
  show(meal_.milkSpoonOnTable());
}

void FoodVobi::moveMilkSpoon(engine::Sprite& spoon) {
  if (!milkSpoonTip_) return;
  // The marker is moved only while the meal lets the spoon follow the finger.
  if (meal_.followsFinger(KitchenTool::MilkSpoon)) {
    milkSpoonTip_->setPosition(spoon.getPositionX() -
                                   spoon.getContentSize().width * 1.2f * factorScale / 2 +
                                   onScreenSize(*milkSpoonTip_).width / 2,
                               spoon.getPositionY());
  }
  // The spoon's load decides which target counts: empty, the marker must cover a point near the
  // can's top; loaded, it must be inside the bottle. For a can at y 200 and 100 high the point is
  // at 240, ten below the top edge.
  if (!meal_.milkSpoonLoaded()) {
    const Vec2 canTop =
        can_ ? can_->getPosition() + Vec2{0, onScreenSize(*can_).height * 0.4f} : Vec2{};
    if (can_ && milkSpoonTip_->getBoundingBox().contains(canTop)) show(meal_.milkSpoonAtCan());
  } else if (bottle_ && inside(bottle_, milkSpoonTip_->getPosition())) {
    show(meal_.milkSpoonAtBottle());
  }
}

// Drops the powder into the bottle at the end of the spoon's move; if spoon or bottle is gone by
// then, nothing is poured and the meal isn't told.
void FoodVobi::animationAddLechePolvo() {
  if (!milkSpoon_ || !bottle_) return;
  milkSpoon_->setTexture("cucharaLecheMesa3.png");
  milkSpoon_->setLocalZOrder(2);
  auto powder = engine::Sprite::create("polvoLecheDown.png");
  const float fromY =
      bottle_->getContentSize().height / 2 + pictureSize("separadorCucharaLecheUpPepeY.png").height;
  powder->setPosition(bottle_->getContentSize().width / 2, fromY);
  engine::Sprite* falling = powder.get();
  bottle_->addChild(powder, 0);
  // The fade is set for 2 s but the fall takes only 1 s, so the powder is about half faded when it
  // reaches the bottom and is removed.
  falling->runAction(engine::FadeOut::create(2));
  falling->runAction(
      engine::Sequence::create({engine::MoveTo::create(1, {bottle_->getContentSize().width / 2,
                                                           falling->getContentSize().height}),
                                engine::CallFunc::create([this, falling] {
                                  falling->removeFromParentAndCleanup(true);
                                  animationAddLechePolvo2();
                                })}));
}

// The spoon is put back in front and shown empty before the meal is told, since a
// `MilkSpoonRemoved` among the events that follow would take the spoon away.
void FoodVobi::animationAddLechePolvo2() {
  if (milkSpoon_) {
    milkSpoon_->setLocalZOrder(3);
    milkSpoon_->setTexture("cucharaLecheMesa.png");
  }
  show(meal_.powderPoured());
}

void FoodVobi::addMamilaToPepito() {
  engine::logMessage("addMamilaToPepito");
  burstAt(bottle_->getPosition());
  removeSprite(teat_);
  // The loose teat is replaced by a child of the bottle so that it rises, tilts and travels to the
  // mouth with it. The meal hears that it is on 0.3 s later.
  auto teat = engine::Sprite::create("pepitoMamila.png");
  teat->setPosition(bottle_->getContentSize().width / 2,
                    bottle_->getContentSize().height - teat->getContentSize().height / 2);
  bottle_->addChild(teat, 5);
  later(0.3f, [this] { addMamilaToPepito2(); });
}

void FoodVobi::addMamilaToPepito2() {
  show(meal_.teatSettled());
}

void FoodVobi::shakeBottle(Vec2 point) {
  if (!bottle_) return;
  // The meal gets the finger's offset from the bottle's centre, not its place on screen, with the
  // bottle's scaled width to measure the offset against.
  show(meal_.shake(point - bottle_->getPosition(), bottle_->getContentSize().width * factorScale));
}

void FoodVobi::finishBatirPepe() {
  burstAt(bottle_->getPosition());
  show(meal_.shakingDone());
}

void FoodVobi::bringToMouth(engine::Sprite& food, KitchenTool tool) {
  if (!food.getBoundingBox().contains(mouthTarget_)) return;
  // An empty answer means the meal takes no step for this item now, so it stays in the hand.
  // Because this runs as the item is moved, the test also keeps the moves below from starting
  // without the meal's consent.
  if (meal_.atMouth(tool).empty()) return;
  // The arms go one layer above the food, so the hands are drawn in front of what they hold.
  arms_->setLocalZOrder(food.getLocalZOrder() + 1);
  arms_->setTexture(armsPicture(9));
  const float chairX = chairFront_->getPositionX();
  // Dividing by 2.3 instead of 2 leaves the vessel's top slightly above the mouth. With a content
  // height of 200 and `factorScale` 1 the drawn height is 240 and the lift about 104, so the top
  // ends some 16 above the target. The cupcake needs no lift and is centred on the mouth.
  const float lift = food.getContentSize().height * 1.2f * factorScale / 2.3f;
  switch (tool) {
    case KitchenTool::Bottle:
      food.runAction(
          engine::Sequence::create({engine::MoveTo::create(0.5, {chairX, mouthTarget_.y - lift}),
                                    engine::CallFunc::create([this] { beberLeche(); })}));
      break;
    case KitchenTool::Cupcake:
      food.runAction(
          engine::Sequence::create({engine::MoveTo::create(0.5, {chairX, mouthTarget_.y}),
                                    engine::CallFunc::create([this] { comerCupcake(); })}));
      break;
    case KitchenTool::Cup:
      food.runAction(
          engine::Sequence::create({engine::MoveTo::create(0.5, {chairX, mouthTarget_.y - lift}),
                                    engine::CallFunc::create([this] { beberJugo(); })}));
      break;
    default:
      break;
  }
}

void FoodVobi::beberLeche() {
  engine::logMessage("beberLeche");
  audio().playEffect("soundBeberPepito.mp3");
  mouth_->setTexture("mouthPepe.png");
  // The end of the emptying animation finishes the drink. Without a milk layer a short timer does
  // it instead, so the course can't get stuck.
  if (milkLevel_) {
    milkLevel_->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.3), animateNamed("removeMilkToPepe"),
                                  engine::CallFunc::create([this] { finishPepito(); })}));
  } else {
    later(0.3f, [this] { finishPepito(); });
  }
  // For powdered milk the water layer lies in the bottle as well and must drain beside the milk.
  // It has no call-back, since `finishPepito` is already due from the branch above and must run
  // once.
  if (waterLevel_ && meal_.milkKind() == MilkKind::Powder) {
    waterLevel_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.3), animateNamed("removeWaterToPepe")}));
  }
}

void FoodVobi::finishPepito() {
  show(meal_.bottleEmptied());
}

// --- the juice ---

void FoodVobi::openTacita() {
  // Builds the cup from parts: the juice goes in at z 0, the stream at 1, the inner part at 2 and
  // the lid at 3. The lid first lies loose to the right, touching the cup's edge, half its height
  // lower.
  engine::logMessage("openTacita");
  const Vec2 at = pantryCup_->getPosition();
  removeSprite(pantryCup_);
  burstAt(at);
  cup_ = addSprite("tacitaMesaPt1.png", at, 3, nullptr, static_cast<int>(KitchenTool::Cup));
  auto inner = engine::Sprite::create("tacitaMesaPt2.png");
  inner->setPosition(middleOf(*cup_));
  cup_->addChild(inner, 2);
  lid_ = addSprite("tacitaMesaPt3.png", {}, 3);
  lid_->setPosition(at.x + onScreenSize(*cup_).width / 2 + onScreenSize(*lid_).width / 2,
                    at.y - onScreenSize(*lid_).height / 2);
  playSensorAfter(0.5f);
}

void FoodVobi::addLiquidJuiceToTacita() {
  const int juice = meal_.jugoSelected();
  const std::string base = juiceStreamBase(juice);
  auto stream = engine::Sprite::create(base + "0.png");
  stream->setPosition(
      cup_->getContentSize().width / 2,
      cup_->getContentSize().height / 2 + pictureSize("separadorLiquidoCajaFromPepeY.png").height);
  stream_ = stream.get();
  cup_->addChild(stream, 1);
  createAnimation(frames("animateJuiceCaja", base, 6, false, 0.1f, AnimationRecipe::kForever),
                  *stream_);
  stream_->runAction(animateNamed("animateJuiceCaja"));
  if (carton_) carton_->setLocalZOrder(2);
  audio().playEffect("soundLiquid.mp3", true);
  // Two timers drive the pour. The full cup's picture appears at 1.7 s, before the stream is
  // stopped at 2 s, so the cup is never seen empty between the two.
  later(1.7f, [this] { liquidJuiceFull(); });
  later(2, [this] { addLiquidJuiceToTacita2(); });
}

void FoodVobi::liquidJuiceFull() {
  // The timer belongs to the room, not to the cup, so it can fire when there is no cup.
  if (!cup_) return;
  auto full = engine::Sprite::create(juiceFillPicture(meal_.jugoSelected()));
  full->setPosition(middleOf(*cup_));
  cup_->addChild(full, 0);
}

// The looping sound is stopped before the meal's events are shown, as with milk and water, so that
// their own sounds aren't cut off.
void FoodVobi::addLiquidJuiceToTacita2() {
  audio().stopAllEffects();
  show(meal_.juicePoured());
}

void FoodVobi::addMamilaToTacita() {
  burstAt(cup_->getPosition());
  // As with the teat, the loose lid becomes a child so that it moves with the cup. Unlike the
  // teat, no meal command follows; only the sensor is played.
  removeSprite(lid_);
  auto lid = engine::Sprite::create("tacitaMesaPt3.png");
  lid->setPosition(middleOf(*cup_));
  cup_->addChild(lid, 3);
  playSensorAfter(0.5f);
}

void FoodVobi::beberJugo() {
  engine::logMessage("beberJugo");
  audio().playEffect("soundBeberTacita.mp3");
  mouth_->setTexture("mouthTacita.png");
  // The cup has no emptying animation to wait for, so a fixed 3 s passes before the meal learns
  // that the juice is drunk.
  later(3, [this] { finishJugo(); });
}

void FoodVobi::finishJugo() {
  show(meal_.juiceDrunk());
}

// --- small pieces ---

void FoodVobi::addTrail(engine::Sprite& object, float factor) {
  // The sparkles are a child of the object and move with it. Their place is in its own
  // coordinates: on a 200 x 100 picture they sit at (180, 50). The tag lets `dropTrail` find them.
  const engine::Size size = object.getContentSize();
  engine::ParticleSystem* trail =
      addEffect("particleBrillitoMovimiento.plist", factor * factorScale,
                {size.width * 0.9f, size.height * 0.5f}, 1, &object);
  trail->setTag(kTrailTag);
}

// An object without sparkles is left as it is, so the call needs no check beforehand.
void FoodVobi::dropTrail(engine::Sprite& object) {
  if (engine::Node* trail = object.getChildByTag(kTrailTag)) trail->removeFromParent();
}

void FoodVobi::burstAt(Vec2 at, float factor) {
  // The previous burst is removed even if it is still playing, so bursts made here don't pile up
  // when several steps follow quickly.
  if (burst_) burst_->removeFromParentAndCleanup(true);
  burst_ = addEffect("particleOpenPapilla.plist", factor * factorScale, at, 4);
}

}  // namespace game
