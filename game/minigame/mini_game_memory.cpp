// mini_game_memory.cpp: the memory card game scene.
#include "game/minigame/mini_game_memory.hpp"

#include <algorithm>

#include <type_traits>
#include <variant>

#include "engine/actions/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/scene/animation.hpp"
#include "engine/scene/director.hpp"
#include "engine/services/audio.hpp"
#include "game/core/appearance_globals.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/avatar_layers.hpp"
#include "game/scenes/destinations.hpp"

namespace game {
namespace {

namespace ev = memory_event;
using engine::ActionPtr;
using engine::Vec2;

// The playing scene of a card-matching game against the clock, from the level menu to the two
// endings. Taps and timed actions call commands on game_, and each command returns events that
// show() turns into pictures, sounds and further timed actions. A chosen level starts a
// three-second countdown, after which starTimer plays the level music and runs one tick a second.
// A won game stores its reward and then runs a chain of steps that ends in coins flying to the
// counter, while a lost one ends with the crying mascot. Both endings share the dark layer, the
// raised mascot, the clock at the top and the play-again button, and rely on petAtEnd_, which
// raisePet sets.
engine::Audio& audio() {
  return engine::Audio::shared();
}

ActionPtr call(std::function<void()> fn) {
  return engine::CallFunc::create(std::move(fn));
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
  return engine::Sequence::create(std::move(steps));
}

ActionPtr delay(double seconds) {
  return engine::DelayTime::create(seconds);
}

// Frames of the pictures base + number for each number given, each the whole picture.
std::shared_ptr<engine::Animation> numberedAnimation(const std::string& base,
                                                     std::initializer_list<int> numbers,
                                                     float delayPerFrame, int loops) {
  // Frames follow the order of the numbers given, so {3, 2, 1} counts down: cuentaRegresiva3.png,
  // then 2, then 1. At 1.0 second a frame that animation lasts three seconds.
  std::vector<engine::SpriteFrame> frames;
  for (int n : numbers)
    frames.push_back(engine::SpriteFrame::create(base + std::to_string(n) + ".png"));
  return engine::Animation::create(std::move(frames), delayPerFrame, loops);
}

// Language 1 picks the English pictures; any other value falls back to the Spanish ones.
bool english() {
  return Idioma == 1;
}

// In each picture pair the first is the normal look and the second the pressed one, the order in
// which init hands them to the menu item. The level number becomes the item's tag, which
// actionLevel passes to the rules.
struct LevelButton {
  int level;
  const char* spanish[2];
  const char* english[2];
  float offsetInHeights;  // the centre lies this many button heights above the window's middle
};

constexpr LevelButton kLevelButtons[3]{
    {1,
     {"btnEasyMemoryGame.png", "btnEasyMemoryGame_.png"},
     {"btnEasyMemoryGameEN.png", "btnEasyMemoryGameEN_.png"},
     1.5f},
    {2,
     {"btnMediunMemoryGame.png", "btnMediunMemoryGame_.png"},
     {"btnMediunMemoryGameEN.png", "btnMediunMemoryGameEN_.png"},
     0.0f},
    {3,
     {"btnHardMemoryGame.png", "btnHardMemoryGame_.png"},
     {"btnHardMemoryGameEN.png", "btnHardMemoryGameEN_.png"},
     -1.5f},
};

// How long a wrong pair stays face up: the time between PairMismatched and the call to turnBack.
constexpr float kMismatchLookSeconds = 0.3f;

}  // namespace

std::shared_ptr<engine::Scene> MiniGameMemory::scene() {
  return sceneWithLayer<MiniGameMemory>();
}

// The scene opens with its music at half volume; starTimer swaps the track and raises the volume
// once play begins.
MiniGameMemory::MiniGameMemory()
    : GameScene({.banner = &bannerMemoryGame, .music = "soundBgHome.mp3", .musicVolume = 0.5f}) {}

// The raw pointers stored here do not own their nodes: the scene tree keeps the nodes alive
// through addChild. A pointer must therefore be set to null when its node is removed, as
// actionLevel2 and removeQuestionMarks do.
bool MiniGameMemory::init() {
  const float f = factorScale;
  const float w = winSize.width;
  const float h = winSize.height;

  // The level menu darkens everything until a level is chosen.
  auto menuLayer = makeWindowVeil();
  menuLayer->setCascadeOpacityEnabled(true);
  levelMenuLayer_ = menuLayer.get();
  addChild(menuLayer, 10);
  addBackground(*levelMenuLayer_, "fondoMemoryGameMenu.png", 0);
  addEffect(*levelMenuLayer_, "particleStarMemoryGame.plist", f, {w / 2, 0}, 1);
  std::vector<std::shared_ptr<engine::MenuItem>> levelItems;
  for (const LevelButton& b : kLevelButtons) {
    const char* const* pictures = english() ? b.english : b.spanish;
    auto item = engine::MenuItemImage::create(pictures[0], pictures[1],
                                              [this](engine::MenuItem* s) { actionLevel(s); });
    item->setScale(f);
    item->setTag(b.level);
    // The offset counts on-screen button heights. With a button 100 points high on screen, the
    // easy one sits 150 above the middle, the medium one on it and the hard one 150 below, which
    // leaves 50 points between neighbours.
    item->setPosition(w / 2, h / 2 + item->getContentSize().height * f * b.offsetInHeights);
    levelItems.push_back(item);
  }
  auto levelMenu = engine::Menu::create(levelItems);
  levelMenu_ = levelMenu.get();
  levelMenuLayer_->addChild(levelMenu, 2);

  // The home menu lies at order 11, above the level menu's 10, so it can be pressed before a level
  // is chosen. Its pointer is kept because the endings add the play-again button to this same
  // menu.
  auto home = makeHomeButton([this](engine::MenuItem* s) { actionBack(s); });
  auto homeMenu = engine::Menu::create({home});
  homeMenu_ = homeMenu.get();
  addChild(homeMenu, 11);

  addBackground(*this, "fondoMemoryGame.png");

  // This must come before the first use of pet_.canvas(), since it builds the avatar that owns the
  // canvas.
  loadVobi();
  const engine::Size canvasSize = pet_.canvas()->getContentSize();
  // The scale makes the canvas as wide as the measured picture: a measure of 300 on a canvas 600
  // wide gives 0.5. A canvas without width keeps scale 1 instead of dividing by zero.
  petScale_ = canvasSize.width > 0 ? measureX("PochinitoMemoryGame.png") / canvasSize.width : 1;
  pet_.canvas()->setScale(petScale_);
  pet_.canvas()->setPosition(sideMargin() + measureX("PochinitoMemoryGameX.png"),
                             measureY("PochinitoMemoryGameY.png"));
  addChild(pet_.canvas(), 1);
  const Vec2 petAt = pet_.canvas()->getPosition();

  // The clock reads 01 00 until a level sets its seconds.
  clockPanel_ =
      addScaledSprite(*this, "CountMemoryGame.png", {petAt.x, measureY("CountMemoryGameY.png")}, 1);
  const engine::Size panelSize = clockPanel_->getContentSize();
  // The gap is a plain picture width without the screen factor, because the digits are children of
  // the panel and already take on its scale.
  const float gap = pictureSize("NumberCountMemoryGameX.png").width;
  const int initialDigits[4]{0, 1, 0, 0};
  const float offsets[4]{-1.5f, -0.5f, 0.5f, 1.5f};
  for (int i = 0; i < 4; ++i) {
    auto digit = engine::Sprite::create(memoryClockDigit(initialDigits[i]));
    const float dw = digit->getContentSize().width;
    const float side = offsets[i] < 0 ? -gap : gap;
    // Two digits stand on each side of the panel's middle, pushed outwards by the gap. With digits
    // 40 wide and a gap of 10, their centres lie at -70, -30, +30 and +70 from the middle.
    digit->setPosition(panelSize.width / 2 + offsets[i] * dw + side, panelSize.height / 2);
    digits_[static_cast<std::size_t>(i)] = digit.get();
    clockPanel_->addChild(digit);
  }

  // The countdown starts on the picture of 3 at order 5, below the level menu, so it comes into
  // view as that menu fades. Its animation is stored by name here and run in actionLevel.
  countdown_ = addScaledSprite(*this, "cuentaRegresiva3.png", {w / 2, h / 2}, 5);
  engine::AnimationCache::getInstance().addAnimation(
      numberedAnimation("cuentaRegresiva", {3, 2, 1}, 1.0f, 1), "cuentaRegresiva");

  questionMarks_ = addScaledSprite(*this, "signosInterrogacion.png",
                                   {petAt.x, petAt.y + measureY("signosInterrogacionY.png")}, 1);
  // The loop count of -1 keeps the question marks moving until removeQuestionMarks stops them.
  engine::AnimationCache::getInstance().addAnimation(
      numberedAnimation("signosInterrogacion", {2, 1, 0}, 0.6f, -1), "signosInterrogacion");
  return true;
}

// The look is read from the globals, adapted to this scene and written back before the avatar is
// built from it. It also stays in look_, because the endings redraw the mascot from it with
// another expression.
void MiniGameMemory::loadVobi() {
  look_ = appearanceFromGlobals();
  applySceneLook(AvatarScene::MemoryGame, look_);
  appearanceToGlobals(look_);
  pet_ = AvatarView(look_, AvatarScene::MemoryGame);
}

// --- menu handlers ---

void MiniGameMemory::actionLevel(engine::MenuItem* sender) {
  // The button's tag is the level number. Nothing happens without a sender or once the scene is
  // being left.
  if (leaving() || !sender) return;
  const MemoryEvents events = game_.chooseLevel(sender->getTag(), gameRng());
  // A second level button pressed while the menu fades out starts nothing.
  if (events.empty()) return;
  audio().playEffect("soundBtnPlay.mp3");
  // The menu is disabled at once but removed only after its half-second fade, so further presses
  // are refused meanwhile.
  levelMenu_->setEnabled(false);
  show(events);

  levelMenuLayer_->runAction(
      sequence({engine::FadeOut::create(0.5), call([this] { actionLevel2(); })}));
  // Three frames of one second lead to starTimer, and the zero-second fade hides the last number
  // just before it. The sound below repeats three times at one-second steps to keep pace, so a
  // change to one length needs the same change to the other.
  countdown_->runAction(sequence({animateNamed("cuentaRegresiva"), engine::FadeOut::create(0),
                                  call([this] { starTimer(); })}));
  runAction(
      engine::Repeat::create(sequence({call([this] { soundCuentaRegresiva(); }), delay(1)}), 3));
}

void MiniGameMemory::verificarCartas(engine::MenuItem* sender) {
  // The tag is the card's position, counted from 1. A tap the rules refuse returns no events and
  // so makes no sound either.
  if (leaving() || !sender) return;
  const MemoryEvents events = game_.tapCard(sender->getTag());
  if (events.empty()) return;
  audio().playEffect("soundObjectSelect.mp3");
  show(events);
}

// The sender is ignored because onBack calls this handler with null. Running effects are stopped
// before the button sound is played; the other way round, the button sound would be cut off too.
void MiniGameMemory::actionBack(engine::MenuItem*) {
  if (leaving()) return;
  audio().stopAllEffects();
  audio().playEffect("soundBtnBack.wav");
  leave(hubScene);
}

void MiniGameMemory::actionReload(engine::MenuItem*) {
  // Stopping the effects also ends the looping cry of a lost game, which would otherwise sound on
  // into the fresh one.
  if (leaving()) return;
  audio().stopAllEffects();
  audio().playEffect("soundBtnPlay.mp3");
  // The fresh game shows the same banner, so it stays up.
  leave(MiniGameMemory::scene, AdMoment::MemoryGameAgain, BannerOnLeave::Keep);
}

// --- what the rules changed ---

void MiniGameMemory::show(const MemoryEvents& events) {
  // Events are applied strictly in the order the rules returned them. That order matters:
  // CardsDealt must create the menu before CardsEnabled can act on it, and until then the null
  // checks make enabling and disabling do nothing.
  for (const MemoryEvent& event : events) {
    std::visit(
        [this](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, ev::ClockShown>) {
            showSeconds(e.tens, e.units);
          } else if constexpr (std::is_same_v<E, ev::CardsDealt>) {
            loadGameCards();
          } else if constexpr (std::is_same_v<E, ev::CardsEnabled>) {
            if (cardsMenu_) cardsMenu_->setEnabled(true);
          } else if constexpr (std::is_same_v<E, ev::CardsDisabled>) {
            if (cardsMenu_) cardsMenu_->setEnabled(false);
          } else if constexpr (std::is_same_v<E, ev::CardTurnedUp>) {
            turnCard(e.position, memoryCardFace(e.face), false);
          } else if constexpr (std::is_same_v<E, ev::PairMatched>) {
            audio().playEffect("soundSameCards.mp3");
          } else if constexpr (std::is_same_v<E, ev::PairMismatched>) {
            // The pair stays visible for a short look, then volverNormalidad asks the rules to
            // turn it back. The wait runs on the scene itself, so a stopAllActions in an ending
            // cancels it as well.
            runAction(
                sequence({delay(kMismatchLookSeconds), call([this] { volverNormalidad(); })}));
          } else if constexpr (std::is_same_v<E, ev::PairTurnedBack>) {
            turnCard(e.first, kMemoryCardBack, true);
            turnCard(e.second, kMemoryCardBack, true);
          } else if constexpr (std::is_same_v<E, ev::GameWon>) {
            winGame();
          } else if constexpr (std::is_same_v<E, ev::TimeUp>) {
            startLosing();
          }
        },
        event);
  }
}

// Only the two seconds digits change here; the minutes digits are left to init and starTimer.
void MiniGameMemory::showSeconds(int tens, int units) {
  digits_[2]->setTexture(memoryClockDigit(tens));
  digits_[3]->setTexture(memoryClockDigit(units));
}

void MiniGameMemory::turnCard(int position, const std::string& picture, bool takesTaps) {
  // Index 0 is a null placeholder, so valid positions run from 1 to size - 1. With 12 cards the
  // vector holds 13 entries, and positions 0 and 13 are both refused.
  if (position < 1 || position >= static_cast<int>(cards_.size())) return;
  engine::MenuItem* card = cards_[static_cast<std::size_t>(position)];
  // Both looks get the same picture, so pressing a card does not show a different one. A card
  // turned face up stops taking taps, and one turned back takes them again.
  card->setNormalImage(engine::Sprite::create(picture));
  card->setSelectedImage(engine::Sprite::create(picture));
  card->setEnabled(takesTaps);
}

float MiniGameMemory::sideMargin() {
  constexpr float kReferenceWidth = 1368;  // the screen the art's measures are drawn for
  // A window 1600 wide at factor 1 leaves (1600 - 1368) / 2 = 116 points on each side. A window
  // narrower than the scaled reference would give a negative room, which is raised to 0.
  return std::max(0.0f, (winSize.width - kReferenceWidth * factorScale) / 2);
}

void MiniGameMemory::loadGameCards() {
  // A level must already be chosen, because the pointer is used without a check. This runs from
  // the CardsDealt event.
  const MemoryLevel* level = game_.level();
  const float f = factorScale;
  const Vec2 first{sideMargin() + measureX(level->posX), winSize.height - measureY(level->posY)};
  const float stepX = measureX(level->spaceX);
  const float stepY = measureY(level->spaceY);
  std::vector<std::shared_ptr<engine::MenuItem>> items;
  // One extra entry lets positions counted from 1 serve directly as indices.
  cards_.assign(static_cast<std::size_t>(level->cards) + 1, nullptr);
  for (int p = 1; p <= level->cards; ++p) {
    // Cards fill the grid row by row. With 4 columns, position 6 gives row 5 / 4 = 1 and column 5
    // % 4 = 1, the second card of the second row. Rows go downwards by subtracting from y, which
    // grows upwards.
    const int row = (p - 1) / level->columns;
    const int column = (p - 1) % level->columns;
    auto card = engine::MenuItemImage::create(kMemoryCardBack, kMemoryCardBack,
                                              [this](engine::MenuItem* s) { verificarCartas(s); });
    card->setScale(f * static_cast<float>(level->cardScale));
    card->setTag(p);
    card->setPosition(first.x + stepX * static_cast<float>(column),
                      first.y - stepY * static_cast<float>(row));
    cards_[static_cast<std::size_t>(p)] = card.get();
    items.push_back(card);
  }
  auto menu = engine::Menu::create(items);
  // The cards cannot be tapped yet; the menu opens when the rules send CardsEnabled.
  menu->setEnabled(false);
  cardsMenu_ = menu.get();
  addChild(menu, 2);
}

// --- the start ---

void MiniGameMemory::actionLevel2() {
  // Removing the layer takes the level menu with it, as the menu is its child, so both pointers
  // are cleared together.
  if (!levelMenuLayer_) return;
  levelMenuLayer_->removeFromParent();
  levelMenuLayer_ = nullptr;
  levelMenu_ = nullptr;
}

void MiniGameMemory::soundCuentaRegresiva() {
  if (leaving()) return;
  audio().playEffect("soundCountReverse.wav");
}

void MiniGameMemory::starTimer() {
  if (leaving()) return;
  // The number of seconds is read before startClock, so the tick count below rests on the time as
  // it stood before the clock ran. An empty answer from startClock ends the step before any music
  // or ticking starts.
  const int seconds = game_.secondsLeft();
  const MemoryEvents events = game_.startClock();
  if (events.empty()) return;
  audio().playEffect("soundBtnPlay.mp3");
  audio().setBackgroundMusicVolume(1.0f);
  audio().playBackgroundMusic("soundBgMemoryGame.mp3", true);
  show(events);
  if (countdown_) {
    countdown_->removeFromParent();
    countdown_ = nullptr;
  }
  questionMarks_->runAction(animateNamed("signosInterrogacion"));
  // The panel has shown a minute digit of 1 since init and showSeconds does not touch it, so it is
  // cleared here.
  digits_[1]->setTexture(memoryClockDigit(0));
  // The first tick comes at once, then one every second.
  runAction(engine::Repeat::create(sequence({call([this] { updateTimer(); }), delay(1)}),
                                   static_cast<unsigned>(seconds)));
}

void MiniGameMemory::updateTimer() {
  if (leaving()) return;
  show(game_.tick());
}

void MiniGameMemory::volverNormalidad() {
  // The rules name the two cards to turn back, so this step need not remember them.
  if (leaving()) return;
  show(game_.turnBack());
}

// --- shared by both endings ---

void MiniGameMemory::removeQuestionMarks() {
  // The null check lets either ending call this whether or not the marks are still there.
  if (!questionMarks_) return;
  questionMarks_->stopAllActions();
  questionMarks_->removeFromParent();
  questionMarks_ = nullptr;
}

void MiniGameMemory::moveClockToTop() {
  // The panel's centre goes 0.7 of its height below the top edge: a panel 100 high on screen sits
  // 70 below it, with 20 points free above. Order 9 lifts it over the dark layer at 7 and the
  // mascot at 8.
  clockPanel_->setPosition(
      winSize.width / 2,
      winSize.height - clockPanel_->getContentSize().height * factorScale * 0.7f);
  clockPanel_->setLocalZOrder(9);
}

engine::Sprite* MiniGameMemory::addDarkLayer() {
  auto dark = makeWindowVeil();
  dark->setOpacity(0);
  // The layer starts fully clear and is dark after 0.5 + 0.6 = 1.1 seconds, the same time raisePet
  // takes.
  dark->runAction(sequence({delay(0.5), engine::FadeIn::create(0.6)}));
  engine::Sprite* raw = dark.get();
  addChild(dark, 7);
  return raw;
}

void MiniGameMemory::raisePet() {
  engine::Sprite& canvas = *pet_.canvas();
  // The first move lifts the mascot by a quarter of its on-screen width: a canvas 600 wide at
  // scale 0.5 rises 75 points. The second brings it to mid-height.
  const float quarterWidth = canvas.getContentSize().width * petScale_ / 4;
  // The goal is fixed before the movement starts, so later steps can place tears, hearts and coins
  // around it without asking the moving canvas.
  petAtEnd_ = {canvas.getPositionX(), winSize.height / 2};
  canvas.setLocalZOrder(8);
  canvas.runAction(sequence(
      {engine::MoveBy::create(0.6, {0, quarterWidth}), engine::MoveTo::create(0.5, petAtEnd_)}));
}

void MiniGameMemory::addReloadButton() {
  // The game:: prefix is needed: without it the name would mean this member function, not the
  // shared helper.
  game::addReloadButton(*homeMenu_, {winSize.width / 2, winSize.height / 2},
                        [this](engine::MenuItem* s) { actionReload(s); });
}

engine::Sprite* MiniGameMemory::addEndMessage(const std::string& picture) {
  const float reloadHeight = measureY("reload.png");
  auto message = engine::Sprite::create(picture);
  // The message stands clear of the play-again button at the window's middle. At factor 1, a
  // button 60 high and a message 90 high put its centre 30 + 60 = 90 above the middle. Grown to
  // 1.2 it is 108 high, so its lower edge stays 36 above the middle and 6 above the button.
  message->setPosition(winSize.width / 2,
                       winSize.height / 2 + reloadHeight / 2 +
                           message->getContentSize().height * factorScale / 1.5f);
  // The message starts tiny and invisible; the caller must run both the growth and the fade-in.
  message->setScale(0.01f);
  message->setOpacity(0);
  engine::Sprite* raw = message.get();
  addChild(message, 11);
  return raw;
}

// --- losing ---

void MiniGameMemory::startLosing() {
  removeQuestionMarks();
  addDarkLayer();
  moveClockToTop();
  raisePet();
  // The wait matches the 1.1 seconds that the dark layer and the mascot's two moves take together.
  runAction(sequence({delay(1.1), call([this] { loseGame(); })}));
}

void MiniGameMemory::loseGame() {
  if (leaving()) return;
  // Whatever is left of the clock's ticking ends here, before the ending plays on.
  stopAllActions();
  audio().setBackgroundMusicVolume(0.3f);
  audio().stopAllEffects();
  audio().playEffect("soundFinishAction.mp3");
  AvatarMoment crying;
  crying.crying = true;
  pet_.refresh(look_, crying);

  const float tearX = measureX("CryMemoryGameX.png");
  const float tearY = measureY("CryMemoryGameY.png");
  for (float side : {-1.0f, 1.0f}) {
    engine::ParticleSystem* tears =
        addEffect(*this, "particleCry.plist", factorScale,
                  {petAtEnd_.x + side * tearX, petAtEnd_.y - tearY}, 10);
    // The left stream is the mirror image of the right one, so the tears fall to both sides of the
    // face.
    if (side < 0) tears->setScaleX(-1);
  }
  addReloadButton();
  engine::log("Final6");
  engine::Sprite* message =
      addEndMessage(english() ? "MensajeTryAgainEN.png" : "MensajeTryAgainES.png");
  message->runAction(engine::ScaleTo::create(1, factorScale * 1.2f));
  message->runAction(sequence({engine::FadeIn::create(1), delay(2), engine::FadeOut::create(0.5)}));
  audio().playEffect("soundCryVobi.mp3", true);
}

// --- winning ---

void MiniGameMemory::winGame() {
  // This must come before the ending's own runAction below, which would be cancelled along with
  // the clock.
  stopAllActions();  // the clock
  displayedCoins_ = 0;
  reward_ = 0;
  vobiMonedas = getIntPreference("vobiMonedas", 0);
  displayedCoins_ = vobiMonedas;
  reward_ = game_.reward();
  // The reward is stored at once, so that leaving during the celebration keeps it; the global
  // keeps the balance from before the win.
  storedBalance_ = memoryBalanceAfterWin(vobiMonedas, reward_);
  setIntPreference("vobiMonedas", storedBalance_);

  audio().setBackgroundMusicVolume(0.3f);
  removeQuestionMarks();
  moveClockToTop();
  engine::Sprite* dark = addDarkLayer();
  addEffect(*dark, "particleStarMemoryGame.plist", factorScale, {winSize.width / 2, 0}, 1);
  raisePet();
  // The wait is slightly longer than the 1.1 seconds of the mascot's rise, so the celebration
  // starts with the mascot in place.
  runAction(sequence({delay(1.2), call([this] { actionFinish(); })}));
}

void MiniGameMemory::actionFinish() {
  if (leaving()) return;
  const float f = factorScale;
  engine::log("Final4");
  audio().setBackgroundMusicVolume(0.2f);

  addEffect(*this, "particleFiniskBathroom.plist", 2 * f,
            {petAtEnd_.x, petAtEnd_.y - measureY("sepadorNewVobiY.png")}, 10);
  addEffect(*this, "particleCorazoncitos.plist", f * 1.1f, petAtEnd_, 9);

  addReloadButton();
  engine::Sprite* message =
      addEndMessage(english() ? "MensajeYouWinEN.png" : "MensajeYouWinES.png");
  message->runAction(sequence({delay(0.5), engine::ScaleTo::create(1, f * 1.2f)}));
  message->runAction(
      sequence({delay(0.5), engine::FadeIn::create(1), delay(1.5), engine::FadeOut::create(0.5)}));
  audio().playEffect("soundYupi.mp3");

  // The coin counter at the top right, starting at the balance read at the win.
  coins_ = addCoinCounter(*this, displayedCoins_, 10);

  // The flying coin starts near the mascot's hands and curves up to the icon.
  const Vec2 start{petAtEnd_.x - measureX("miniVobiMonedasX.png"),
                   petAtEnd_.y - measureY("miniVobiMonedasY.png")};
  // The path is worked out once here and shared by all the coins, so it must be set before
  // sendCoin or addVobiMonedas runs.
  coinPath_ = coins_.pathFrom(start);
  flyingCoin_ = addScaledSprite(*this, "miniVobiMonedas.png", start, 12);
  // The coin stays hidden for three seconds while the message plays, then appears and starts the
  // throw.
  flyingCoin_->runAction(sequence(
      {engine::Hide::create(), delay(3), engine::Show::create(), call([this] { giveCoins(); })}));
}

void MiniGameMemory::giveCoins() {
  if (leaving()) return;
  AvatarMoment throwing;
  throwing.throwingCoins = true;
  pet_.refresh(look_, throwing);
  // The throwing pose is held for half a second, until giveCoins2 brings back the normal look.
  runAction(sequence({delay(0.5), call([this] { giveCoins2(); })}));
}

void MiniGameMemory::giveCoins2() {
  if (leaving()) return;
  pet_.refresh(look_);
  audio().playEffect("soundGiveCoins.mp3");
  sendCoin(*flyingCoin_);
  flyingCoin_->runAction(engine::ScaleTo::create(0.5, factorScale * 1.3f));
  // Ten more coins follow the first at steps of 0.1 second. Each flies for one second, so the last
  // leaves after 1 second and lands after about 2.
  runAction(engine::Repeat::create(sequence({delay(0.1), call([this] { addVobiMonedas(); })}), 10));
}

void MiniGameMemory::sendCoin(engine::Sprite& coin) {
  // The flight takes one second, and the counter moves on when it ends, not when the coin is
  // launched.
  coin.runAction(
      sequence({engine::CardinalSplineTo::create(1, coinPath_, 0),
                engine::CallFuncN::create([this](engine::Node* n) { addVobiMonedas2(n); })}));
}

void MiniGameMemory::addVobiMonedas() {
  if (leaving()) return;
  engine::log("addVobiMonedas");
  auto coin = engine::Sprite::create("miniVobiMonedas.png");
  coin->setScale(factorScale * 1.3f);
  // Each new coin starts at the first point of the shared path, where the first one started.
  coin->setPosition(coinPath_.front());
  engine::Sprite* raw = coin.get();
  addChild(coin, 12);
  sendCoin(*raw);
}

void MiniGameMemory::addVobiMonedas2(engine::Node*) {
  if (leaving()) return;
  engine::log("addVobiMonedas2");
  // One more coin flies than was paid: the counter stops at the stored balance.
  displayedCoins_ =
      memoryCounterAfterCoin(displayedCoins_, storedBalance_, game_.level()->counterStep);
  coins_.show(displayedCoins_);
}

}  // namespace game
