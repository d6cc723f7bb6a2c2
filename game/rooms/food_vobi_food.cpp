// food_vobi_food.cpp: the kitchen's food courses: the jar of baby food and its spoonfuls, the
// cupcake chosen in the fridge and eaten, and the face cleaned with a wet wipe.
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

// The shelf is four columns by three rows. A thirteenth slot would give row index 12 / 4 = 3, past
// the end of the three-entry rows array in loadRefriCupcakes, so a larger count needs another row
// there.
constexpr int kCupcakeSlots = 12;

}  // namespace

void FoodVobi::on(const meal_event::JarServed&) {
  serveJar();
}

void FoodVobi::on(const meal_event::SpoonReady&) {
  playSensorAfter(0.5f);
}

// The spoonful becomes a child of the spoon, so it moves with the drag. It gets tag 0 because
// eatPapilla finds it again by that tag.
void FoodVobi::on(const meal_event::SpoonLoaded& e) {
  audio().playEffect("soundCucharaTake.mp3");
  auto spoonful = engine::Sprite::create(spoonfulPicture(meal_.chosenKind(), meal_.jarIndex()));
  const engine::Size size = babySpoon_->getContentSize();
  spoonful->setPosition(size.width / 2, size.height / 2);
  babySpoon_->addChild(spoonful, 0, 0);
  if (jarFood_) {
    jarFood_->setTexture(e.food);
    // The tag of the food layer carries the spoonful count; openPapillaSelect starts it at 0.
    jarFood_->setTag(e.spoonfuls);
  }
}

void FoodVobi::on(const meal_event::SteamGone&) {
  engine::logMessage("Va  quitar la particula calientito");
  if (steam_) steam_->removeFromParentAndCleanup(true);
  // Clearing the pointer also ends loading: moveBabySpoon asks for a spoonful only while steam_ is
  // set.
  steam_ = nullptr;
  engine::logMessage("Quito la particula calientito");
}

// The timings fit together. The mouth opens for 0.2 s and closes for 0.3 s; eatPapilla starts at
// 0.3 s and its bite flies for 0.2 s, so the bite lands at 0.5 s, just when the mouth is back to
// size and finishBocaodoPapilla is due. Change one duration and the others must follow.
void FoodVobi::on(const meal_event::SpoonfulAtMouth&) {
  audio().playEffect("soundComerPapilla.mp3");
  mouth_->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.2, 1.6f * petScale_), engine::ScaleTo::create(0.3, petScale_)}));
  babySpoon_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.3), engine::CallFunc::create([this] { eatPapilla(); })}));
  later(0.5f, [this] { finishBocaodoPapilla(); });
}

void FoodVobi::on(const meal_event::CupcakeOnTray&) {
  placeCupcake();
}

void FoodVobi::on(const meal_event::WipeOut&) {
  takeWipe();
}

void FoodVobi::on(const meal_event::FirstContact&) {
  if (stains_) {
    const engine::Size size = stains_->getContentSize();
    // The sparkles are a child of the stains, hence a position in the stains' own content
    // coordinates rather than on the screen.
    stainSparkles_ = addEffect("particleCleanMini2.plist", 1.2f * factorScale,
                               {size.width / 2, size.height / 2}, 1, stains_);
  }
}

void FoodVobi::on(const meal_event::StainsChanged& e) {
  if (stains_) stains_->setTexture(e.picture);
}

void FoodVobi::on(const meal_event::CleaningSoundStarts&) {
  // This sound loops, so it plays on until a stopAllEffects call, such as the one for SoundsStop.
  audio().playEffect("soundLimpiandoBebe.mp3", true);
}

void FoodVobi::on(const meal_event::SoundsStop&) {
  audio().stopAllEffects();
}

void FoodVobi::on(const meal_event::FaceCleaned&) {
  audio().playEffect("soundFinishAction.mp3");
  // The meal hears that the wipe is gone only after the 0.6 s fade, through quitarLustreCupcake.
  wipe_->runAction(engine::Sequence::create(
      {engine::FadeOut::create(0.6), engine::CallFunc::create([this] { quitarLustreCupcake(); })}));
}

// --- baby food ---

void FoodVobi::selectPapirica(engine::MenuItem* item) {
  show(meal_.selectJar(item->getTag()));
}

void FoodVobi::selectPapilla(engine::MenuItem* item) {
  show(meal_.selectJar(item->getTag()));
}

void FoodVobi::selectCucharaAlacena(engine::MenuItem* /*item*/) {
  show(meal_.selectPantrySpoon());
}

void FoodVobi::finishSelectPapillas() {
  show(meal_.jarServed());
}

// Puts the closed jar and the spoon on either side of the pantry front, then sends both to the
// table area. The spoon arrives after 1 s and the jar after 1.3 s, and the jar's arrival opens it.
void FoodVobi::serveJar() {
  const Vec2 front = pantryFront_->getPosition();
  const float fs = factorScale;
  jar_ = addSprite(jarPicture(meal_.chosenKind(), meal_.jarIndex()), {}, 3);
  // The offset is 0.7 of the drawn width. A jar 100 wide at a factor of 0.5 has its centre 35 left
  // of the front's centre; the spoon mirrors this on the right.
  jar_->setPosition(front.x - jar_->getContentSize().width * fs * 0.7f, front.y);
  babySpoon_ =
      addSprite("cucharaPapilla.png", {}, 3, nullptr, static_cast<int>(KitchenTool::BabySpoon));
  babySpoon_->setPosition(front.x + babySpoon_->getContentSize().width * fs * 0.7f, front.y);
  // The tip is a separate sprite whose bounding box stands for the spoon's bowl in the contact
  // tests of moveBabySpoon. It is not a child of the spoon, so it has to be moved along by code.
  spoonTip_ = addSprite("contactCucharaPapilla.png", {}, 3);
  spoonTipFollows_ = false;
  // Lines up the left edges of tip and spoon: half the spoon's width to the left, then half the
  // tip's width back.
  spoonTip_->setPosition(babySpoon_->getPositionX() - onScreenSize(*babySpoon_).width / 2 +
                             onScreenSize(*spoonTip_).width / 2,
                         babySpoon_->getPositionY());
  addTrail(*jar_, 1.2f);

  const Vec2 chair = chairFront_->getPosition();
  jar_->setScale(jar_->getScale() * 0.8f);
  jar_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.3),
       engine::MoveTo::create(1, chair + Vec2{measureX("separadorMesitaPapillaSelectX.png"),
                                              measureY("separadorMesitaPapillaSelectY.png")}),
       engine::CallFunc::create([this] { openPapillaSelect(); })}));
  const Vec2 table = table_->getPosition();
  babySpoon_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.3),
       engine::MoveTo::create(0.7, table + Vec2{-measureX("separadorCucharaPapillaX.png"),
                                                measureY("separadorCucharaPapillaY.png")})}));
}

void FoodVobi::openPapillaSelect() {
  engine::logMessage("openPapillaSelect");
  // The position is read before the closed jar is removed, because the burst and the open jar both
  // appear there.
  const Vec2 at = jar_->getPosition();
  removeSprite(jar_);
  burstAt(at);
  jar_ = addSprite("papiricaSinFood.png", at, 3);
  const OpenJarLayers layers = openJarLayers(meal_.chosenKind(), meal_.jarIndex());
  const engine::Size size = jar_->getContentSize();
  // The index is also the z-order, so the pictures must be listed from back to front. The food
  // layer is remembered because each loaded spoonful changes its texture.
  for (std::size_t i = 0; i < layers.pictures.size(); ++i) {
    auto layer = engine::Sprite::create(layers.pictures[i]);
    layer->setPosition(size.width / 2, size.height / 2);
    if (static_cast<int>(i) == layers.foodLayer) {
      layer->setTag(0);
      jarFood_ = layer.get();
    }
    jar_->addChild(layer, static_cast<int>(i));
  }
  later(1, [this] { addCalientitoPapillaSelect(); });
}

void FoodVobi::addCalientitoPapillaSelect() {
  if (burst_) burst_->removeFromParentAndCleanup(true);
  burst_ = nullptr;
  // The point lies 0.4 of the jar's height above its centre, just under the top edge at 0.5. For a
  // jar drawn 200 high that is 80 up, with the rim at 100.
  steamPoint_ = jar_->getPosition() + Vec2{0, onScreenSize(*jar_).height * 0.4f};
  steam_ = addEffect("particleCalientito.plist", factorScale, steamPoint_, 2);
  show(meal_.jarOpened());
}

// Keeps the tip on the spoon's left end, then tests one target, chosen by the spoon's state: the
// steam while it is empty, the mouth while it is loaded. Each call made during an overlap reports
// the contact again.
void FoodVobi::moveBabySpoon(engine::Sprite& spoon) {
  if (!spoonTip_) return;
  spoonTipFollows_ = true;
  // The width is worked out for a spoon drawn at 1.2 times the factor, the same scale eatPapilla
  // uses. With the spoon at x 400, content width 200 and factor 0.5, the left edge is 400 - 60 =
  // 340; a tip 20 wide is then centred at 350.
  spoonTip_->setPosition(spoon.getPositionX() -
                             spoon.getContentSize().width * 1.2f * factorScale / 2 +
                             onScreenSize(*spoonTip_).width / 2,
                         spoon.getPositionY());
  if (!meal_.spoonLoaded()) {
    if (steam_ && spoonTip_->getBoundingBox().contains(steamPoint_)) show(meal_.spoonAtSteam());
  } else if (spoonTip_->getBoundingBox().contains(mouthTarget_)) {
    show(meal_.spoonAtMouth());
  }
}

// Swaps the spoonful on the spoon for a loose bite, which starts at the spoon's left end and flies
// to the mouth.
void FoodVobi::eatPapilla() {
  if (!babySpoon_) return;
  if (engine::Node* spoonful = babySpoon_->getChildByTag(0)) spoonful->removeFromParent();
  engine::log("eat papilla:%d_%d", meal_.chosenKind(), meal_.jarIndex());
  const float scale = 1.2f * factorScale;
  engine::Sprite* bite = addSprite(bitePicture(meal_.chosenKind(), meal_.jarIndex()), {},
                                   babySpoon_->getLocalZOrder());
  bite->setScale(scale);
  bite->setPosition(babySpoon_->getPositionX() - babySpoon_->getContentSize().width * scale / 2 +
                        bite->getContentSize().width * scale / 2,
                    babySpoon_->getPositionY());
  // The move and the shrink are separate actions running side by side. Both last 0.2 s, so the
  // bite removes itself as it arrives.
  bite->runAction(engine::MoveTo::create(0.2, mouthTarget_));
  bite->runAction(
      engine::Sequence::create({engine::ScaleTo::create(0.2, 0.2f), engine::RemoveSelf::create()}));
}

void FoodVobi::finishBocaodoPapilla() {
  show(meal_.spoonfulSwallowed());
}

void FoodVobi::finishEatPapilla() {
  removeSprite(spoonTip_);
  // The loop goes over the addresses of the members so that it can null them. The nodes live on
  // for the 0.5 s fade and remove themselves, while the rest of the class already sees no spoon or
  // jar.
  for (engine::Sprite** sprite : {&babySpoon_, &jar_}) {
    if (!*sprite) continue;
    (*sprite)->removeAllChildren();
    // The drag must let go first, or it would keep pointing at a sprite that is about to remove
    // itself.
    if (dragObject() == *sprite) clearDragObject();
    (*sprite)->runAction(
        engine::Sequence::create({engine::FadeOut::create(0.5), engine::RemoveSelf::create()}));
    *sprite = nullptr;
  }
  // The food layer was a child of the jar and went with the jar's other children.
  jarFood_ = nullptr;
  for (engine::Menu** menu : {&pantrySpoonMenu_, &jarMenu_}) {
    if (*menu) (*menu)->removeFromParentAndCleanup(true);
    *menu = nullptr;
  }
  if (pantryShelf_) pantryShelf_->removeFromParentAndCleanup(true);
  pantryShelf_ = nullptr;
}

// --- the cupcake ---

void FoodVobi::loadRefriCupcakes() {
  const float W = winSize.width, H = winSize.height, fs = factorScale;
  if (cupcakeShelf_) cupcakeShelf_->removeFromParentAndCleanup(true);
  // A window-sized transparent sprite holds the whole shelf, so that one opacity, scale or
  // visibility setting reaches the cupcakes together.
  auto shelf = engine::Sprite::create("pixelTrans.png", engine::Rect{0, 0, W, H});
  shelf->setPosition(W / 2, H / 2);
  shelf->setCascadeOpacityEnabled(true);
  cupcakeShelf_ = shelf.get();
  overlay_->addChild(shelf, 3);

  const Vec2 area = shelfArea_->getPosition();
  const float startX = area.x - measureX("separadorCupcakeRefriX2.png");
  const float rows[3] = {area.y + measureY("separadorCupcakeRefriY1.png"),
                         area.y - measureY("separadorCupcakeRefriY2.png"),
                         area.y - measureY("separadorCupcakeRefriY3.png")};
  std::vector<std::shared_ptr<engine::MenuItem>> items;
  for (int slot = 1; slot <= kCupcakeSlots; ++slot) {
    const CupcakeLook look = meal_.cupcakeSlot(slot);
    // Base and menu item share the slot number as tag; SelectCupcake uses it to find the base of
    // the tapped item.
    engine::Sprite* base = addSprite(cupcakeBasePicture(look.base), {}, 1, cupcakeShelf_, slot);
    base->setCascadeOpacityEnabled(true);
    const float b = onScreenSize(*base).width;
    // Slots count from 1, so one is taken off first: slot 7 gives column 6 % 4 = 2 and row 6 / 4 =
    // 1, the third place in the second row.
    base->setPosition(startX + b * static_cast<float>((slot - 1) % 4), rows[(slot - 1) / 4]);
    auto glaze = engine::Sprite::create(cupcakeGlazePicture(look.glaze));
    glaze->setPosition(base->getContentSize().width / 2, base->getContentSize().height / 2);
    base->addChild(glaze, 1);
    auto item = engine::MenuItemImage::create(
        cupcakeDecorationPicture(look.decoration), cupcakeDecorationChosenPicture(look.decoration),
        [this](engine::MenuItem* sender) { SelectCupcake(sender); });
    item->setTag(slot);
    item->setScale(fs);
    item->setPosition(base->getPosition());
    items.push_back(item);
  }
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  menu->setEnabled(false);
  cupcakeMenu_ = menu.get();
  cupcakeShelf_->addChild(menu, 2);
  cupcakeShelf_->setVisible(false);
  cupcakeShelf_->setScale(0.87f);
  // Keeps the top edge of the shrunken shelf at the top of the window. For H = 1000 the centre is
  // at 565 and half the height is 435, so the shelf spans 130 to 1000.
  cupcakeShelf_->setPosition(W / 2, H - H * 0.87f / 2);
}

void FoodVobi::SelectCupcake(engine::MenuItem* item) {
  const int slot = item->getTag();
  const MealEvents chosen = meal_.selectCupcake(slot);
  // No events means the meal refused the choice, and the shelf stays as it was.
  if (chosen.empty()) return;
  audio().playEffect("soundSelectObject.mp3");
  // Removing the base takes the glaze too, but the decoration belongs to the menu and has to be
  // removed by itself.
  if (engine::Node* base = cupcakeShelf_->getChildByTag(slot)) base->removeFromParent();
  item->removeFromParent();
  show(chosen);
  fadeShelfThen([this] { finishSelectCupcakes(); });
}

void FoodVobi::finishSelectCupcakes() {
  show(meal_.cupcakeShelfClosed());
}

// Rebuilds the chosen cupcake at the fridge from the same three parts, now with a plain sprite as
// decoration, and sends it to the chair's table.
void FoodVobi::placeCupcake() {
  const CupcakeLook look = meal_.chosenCupcake();
  cupcake_ = addSprite(cupcakeBasePicture(look.base), fridge_->getPosition(), 3, nullptr,
                       static_cast<int>(KitchenTool::Cupcake));
  cupcake_->setCascadeOpacityEnabled(true);
  const engine::Size size = cupcake_->getContentSize();
  auto glaze = engine::Sprite::create(cupcakeGlazePicture(look.glaze));
  glaze->setPosition(size.width / 2, size.height / 2);
  cupcakeGlaze_ = glaze.get();
  cupcake_->addChild(glaze, 1);
  auto decoration = engine::Sprite::create(cupcakeDecorationPicture(look.decoration));
  decoration->setPosition(size.width / 2, size.height / 2);
  cupcakeDecoration_ = decoration.get();
  cupcake_->addChild(decoration, 2);
  // Eating: four bites of each part, then nothing left.
  auto eating = [&](const std::string& frames, const char* name) {
    createAnimation({name,
                     {frames + "_0.png", frames + "_1.png", frames + "_2.png", frames + "_3.png",
                      "pixelTrans.png"},
                     0.45f,
                     1},
                    *cupcake_);
  };
  // The three parts get the same number of frames and the same timing, so they are eaten in step.
  // comerCupcake starts them by these names.
  eating(cupcakeBaseFrames(look.base), "cupcakeBaseAnimation");
  eating(cupcakeGlazeFrames(look.glaze), "cupcakeLustreAnimation");
  eating(cupcakeDecorationFrames(look.decoration), "cupcakeDecoAnimation");
  addTrail(*cupcake_, 1.2f);
  const Vec2 chair = chairFront_->getPosition();
  cupcake_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.3),
       engine::MoveTo::create(1, chair + Vec2{measureX("separadorMesitaCupcakeSelectX.png"),
                                              measureY("separadorMesitaCupcakeSelectY.png")}),
       engine::CallFunc::create([this] { AddBrillitoCupcake(); })}));
}

void FoodVobi::AddBrillitoCupcake() {
  dropTrail(*cupcake_);
  const engine::Size size = cupcake_->getContentSize();
  engine::ParticleSystem* sparkles = addEffect("particleBrillito2.plist", 1.2f * factorScale,
                                               {size.width / 2, size.height / 2}, 1, cupcake_);
  // The sparkles take over the trail's tag, so the old trail has to be dropped before this point.
  sparkles->setTag(kTrailTag);
  show(meal_.cupcakeLanded());
  playSensorAfter(0.5f);
}

void FoodVobi::comerCupcake() {
  engine::logMessage("comerCupcake");
  const int glaze = meal_.chosenCupcake().glaze;
  const Vec2 pet = petContainer()->getPosition();
  // The stains lie one z-step below the cupcake and so appear behind it. They start with picture
  // 2, where the reversed animation begins.
  stains_ = addSprite(stainsPicture(glaze, 2),
                      pet - Vec2{measureX("separadorManchasCupcakeX.png"),
                                 measureY("separadorManchasCupcakeY.png")},
                      cupcake_->getLocalZOrder() - 1);
  // The stains grow from the smallest picture to the largest while the pet eats.
  createAnimation(
      {"manchasLustreAnimation",
       countedFrameNames(3, "manchasLustre" + std::to_string(glaze) + "_", {.reverse = true}), 0.4f,
       1},
      *stains_);
  stains_->runAction(animateNamed("manchasLustreAnimation"));
  engine::ActionPtr pulse = engine::Sequence::create(
      {engine::ScaleTo::create(0.3, 1.7f * petScale_), engine::ScaleTo::create(0.2, petScale_)});
  mouth_->runAction(engine::Repeat::create(pulse, 3));
  // Only the base's animation reports the end of the meal; the glaze and decoration run beside it
  // without a callback.
  cupcake_->runAction(
      engine::Sequence::create({animateNamed("cupcakeBaseAnimation"),
                                engine::CallFunc::create([this] { finishComerCupcake(); })}));
  cupcakeGlaze_->runAction(animateNamed("cupcakeLustreAnimation"));
  cupcakeDecoration_->runAction(animateNamed("cupcakeDecoAnimation"));
  audio().playEffect("soundComerCupcake.mp3", true);
}

void FoodVobi::finishComerCupcake() {
  // Ends the looping eating sound started in comerCupcake.
  audio().stopAllEffects();
  show(meal_.cupcakeEaten());
}

// --- the clean face ---

void FoodVobi::takeWipe() {
  audio().playEffect("soundSelectObject.mp3");
  const Vec2 box = wipesBox_->getPosition();
  wipe_ = addSprite("toallitaHumeda.png", box, 3, nullptr, static_cast<int>(KitchenTool::Wipe));
  wipe_->setScale(0.2f);
  wipe_->runAction(engine::ScaleTo::create(0.5, factorScale));
  // The wipe is still at scale 0.2 here, so its height is taken at the final scale. For a box
  // drawn 180 high, a wipe 80 high and a factor of 0.5, it rises 100 + 20 = 120; its lower edge
  // then clears the box's top by 10.
  wipe_->runAction(engine::Sequence::create(
      {engine::MoveTo::create(0.5,
                              box + Vec2{0, onScreenSize(*wipesBox_).height / 1.8f +
                                                wipe_->getContentSize().height * factorScale / 2}),
       engine::DelayTime::create(0.3), engine::CallFunc::create([this] { playSensor(); })}));
  engine::ParticleSystem* puff = addEffect("particleCajaToallitas.plist", factorScale, box, 3);
  puff->setAutoRemoveOnFinish(true);
}

void FoodVobi::wipeFace(engine::Sprite& wipe, Vec2 point) {
  // The position is reported on each call, in the pet container's terms, even when there are no
  // stains to clean.
  show(meal_.wipeMoved(inside(petContainer(), wipe.getPosition())));
  if (!stains_) return;
  // Strokes count only while the wipe covers the mouth point. The sparkles show during that
  // contact and are hidden when the wipe leaves, once a stroke has been made.
  if (wipe.getBoundingBox().contains(mouthTarget_)) {
    if (stainSparkles_) stainSparkles_->setVisible(true);
    show(meal_.wipeOnStains(point, stains_->getContentSize().width * factorScale));
  } else if (meal_.strokes() > 0 && stainSparkles_) {
    stainSparkles_->setVisible(false);
  }
}

void FoodVobi::quitarLustreCupcake() {
  show(meal_.wipeGone());
}

}  // namespace game
