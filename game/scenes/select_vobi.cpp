// select_vobi.cpp: the pet roster scene.
#include "game/scenes/select_vobi.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/actions/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/scene/animation.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"
#include "engine/services/local_clock.hpp"
#include "engine/ui/label.hpp"
#include "game/appearance/avatar_view.hpp"
#include "game/core/appearance_globals.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/local_time_log.hpp"
#include "game/rules/needs_clock.hpp"
#include "game/rules/record_keys.hpp"
#include "game/scenes/destinations.hpp"

namespace game {
namespace {

// Seconds. The veil, the hint and the runaway message share this one fade time.
constexpr float kFade = 0.5f;
// The hint grows to this multiple of the picture scale: with f at 0.5 it ends at 0.55.
constexpr float kHintGrow = 1.1f;
constexpr float kHintStart = 0.01f;
constexpr int kNameFontSize = 80;
constexpr char kNameFont[] = "RifficFree-Bold.ttf";
constexpr char kFliesSound[] = "soundMosca.mp3";
constexpr engine::Color3B kNameColour{254, 254, 254};
constexpr engine::Color3B kShadowColour{0, 0, 0};

// Tags of a card's signs on its canvas, made from the slot so that each stays unique.
int fliesSmellTag(int slot) {
  // Slot 2 gives -1002 here, and -10002, -20002, -30002 and -100002 in the functions below. The
  // bases lie at least 9000 apart, so the ranges stay separate for any roster shorter than that,
  // and the minus sign keeps them clear of the canvas tags, which are the slots themselves.
  return -(slot + 1000);
}
int fliesTag(int slot) {
  return -(slot + 10000);
}
int foodCloudTag(int slot) {
  return -(slot + 20000);
}
int sickCloudTag(int slot) {
  return -(slot + 30000);
}
int sparkleTag(int slot) {
  return -(slot + 100000);
}

// The format must hold exactly one %d: "number%d.png" with 7 gives "number7.png". A result longer
// than 63 characters is cut off.
std::string numbered(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

bool english() {
  return Idioma == 1;
}

// Where a tapped card leads in a care mode: the room (entered with the roster's pet) and the
// interstitial moment on the way.
struct CareRoute {
  // Compared with careMode_. kModeNone has no row in the table, and that is how actionSelect knows
  // that no room is meant.
  int mode;
  AdMoment moment;
  std::shared_ptr<engine::Scene> (*room)(RoomEntry);
};

constexpr CareRoute kCareRoutes[] = {
    {SelectVobi::kModeBath, AdMoment::RosterBath, bathroomScene},
    {SelectVobi::kModeFood, AdMoment::RosterFood, kitchenScene},
    {SelectVobi::kModeSick, AdMoment::RosterSick, sickRoomScene},
};

// An endless frame animation over "<base>0.png" .. "<base>(frames-1).png", every frame the size
// of the first.
void registerAnimation(const char* name, const char* base, int frames, float secondsPerFrame) {
  const std::string first = std::string(base) + "0.png";
  const engine::Size size = pictureSize(first);
  std::vector<engine::SpriteFrame> list;
  // Frames count from 0, so "mosca" with 8 frames loads mosca0.png to mosca7.png. At 0.2 seconds a
  // frame, one round takes 1.6 seconds.
  for (int i = 0; i < frames; ++i)
    list.push_back(engine::SpriteFrame::create(std::string(base) + std::to_string(i) + ".png",
                                               engine::Rect{0, 0, size.width, size.height}));
  engine::AnimationCache::getInstance().addAnimation(
      engine::Animation::create(std::move(list), secondsPerFrame, -1), name);
}

}  // namespace

std::shared_ptr<engine::Scene> SelectVobi::scene() {
  return sceneWithLayer<SelectVobi>();
}

SelectVobi::SelectVobi()
    : GameScene({.banner = &banner2, .music = "soundBgSelect.mp3", .musicVolume = 0.15f}) {}

// The order matters: clock, animations and basic layout come first, then the pets' records are
// brought up to date, and only then are cards built from them. The flies' sound comes after the
// cards, which decide whether it is needed.
bool SelectVobi::init() {
  careMode_ = kModeNone;
  fliesSound_ = 0;
  fallbackBanner_ = 0;
  // The time is read once and kept, so the needs, the roster visit and the fresh-from-bath test
  // all judge by the same moment.
  now_ = engine::LocalClock::shared().now();
  logLocalTime(now_);

  for (const std::string& piece : split_string("Texto:para:dividir", ':'))
    engine::log("Res: %s", piece.c_str());

  // Has to come before reloadDataPlist, which may show the runaway message and start
  // "animateVobiRun", and before the cards, whose signs use the other animations.
  registerAnimations();

  const engine::Size win = winSize;
  const float f = factorScale;
  // Set this early because the runaway message, which may appear during reloadDataPlist, reads
  // both fields.
  layout_.win = win;
  layout_.f = f;

  // The records are first brought up to now_, and the visit is then worked out from the updated
  // ones. Swapped, the visit would be judged on the state of the previous one.
  updateVobiInfo();
  reloadDataPlist();

  engine::TextureCache::getInstance().removeUnusedTextures();

  addBackground(*this, "FondoSelectVobie.png");

  auto dim = makeWindowVeil();
  dim->setOpacity(0);
  // At depth 0 the veil lies under the strip at 1 and the buttons at 2, so a care mode darkens the
  // background and leaves cards and buttons bright.
  addChild(dim, 0);
  dimLayer_ = dim.get();

  buildTopMenu();

  // Made even when it is not shown, because its size is the card size of the whole layout. With no
  // pets it also serves as the first capsule.
  referenceCard_ = engine::MenuItemImage::create("VobieSelect0.png", "VobieSelect0_.png",
                                                 [this](engine::MenuItem* s) { actionSelect(s); });
  referenceCard_->setTag(0);
  referenceCard_->setScale(f);
  layout_.card = referenceCard_->getContentSize();
  layout_.canvas = pictureSize("miniPochinita.png");
  referenceCard_->setPosition(layout_.cardCentre(0));
  // Can be worked out only now that the card and canvas sizes are both in the layout.
  cardScale_ = layout_.cardScale();

  auto strip = engine::ScrollView::create(win);
  strip->setDirection(engine::ScrollView::Direction::Horizontal);
  strip->setDelegate(this);
  strip->setContentOffset({0, 0});
  strip->setPosition(0, 0);
  addChild(strip, 1);
  strip_ = strip.get();
  engine::log("\n******************\nDicAllVobi count:%d \n******************",
              static_cast<int>(DicAllVobi->count()));

  buildCards();

  // addNeedSign sets the flag while the cards are built. It is a flag and not a count, so several
  // pets with flies still start a single loop.
  if (fliesSound_ == 1) engine::Audio::shared().playEffect(kFliesSound, true);

  auto hint = engine::Sprite::create(english() ? "MensajeSelect_EN.png" : "MensajeSelect.png");
  hint->setScale(kHintStart);
  hint->setOpacity(0);
  // Half the card and half the hint above the middle, so that at scale f the hint rests on the top
  // edge of a card in the centre. With a height of 912, f 1, a card 500 high and a hint 100 high,
  // the centre is at 456 + 250 + 50 = 756.
  hint->setPosition(win.width / 2, win.height / 2 + layout_.card.height * f / 2 +
                                       hint->getContentSize().height * f / 2);
  addChild(hint, 3);
  hint_ = hint.get();
  return true;
}

// The names are the keys that animateNamed looks up later, so a name changed here must change in
// addNeedSign or showRunawayMessage as well. The cloud and fly rounds take 1.6 seconds, the
// running pet's 0.4.
void SelectVobi::registerAnimations() {
  registerAnimation("animateMosca", "mosca", 8, 0.2f);
  registerAnimation("animateFood", "selectVobiNubeFood", 8, 0.2f);
  registerAnimation("animateSick", "selectVobiNubeSick", 8, 0.2f);
  registerAnimation("animateVobiRun", "VobiRun", 4, 0.1f);
}

void SelectVobi::updateVobiInfo() {
  // The game:: prefix is needed: without it the name would mean this member function, which hides
  // the free function that does the work.
  game::updateVobiInfo(DicAllVobi, now_, gameRng(), saveSink());
}

void SelectVobi::reloadDataPlist() {
  RosterVisit visit = game::reloadDataPlist(DicAllVobi, now_, saveSink());
  // The visit gives the happy points as an optional. When it holds none, the global keeps the
  // value it had.
  if (visit.happyPointsVobi) happyPointsVobi = *visit.happyPointsVobi;
  runawayCount_ = visit.runawayCount;
  if (runawayCount_ > 0) showRunawayMessage();
  NewCapsule = visit.newCapsule;
}

// Shows how many pets ran away, over everything else in the scene: depth 4 is above the hint at 3.
// The picture, the digits and the runner all hang from the veil, so they fade with it and are
// removed together.
void SelectVobi::showRunawayMessage() {
  const engine::Size win = layout_.win;
  auto veil = makeWindowVeil();
  veil->setOpacity(0);
  veil->setCascadeOpacityEnabled(true);
  addChild(veil, 4);

  // One runaway has a picture of its own; other counts share the second one. The language then
  // picks the ending of the file name.
  const bool one = runawayCount_ == 1;
  std::string picture = one ? "MsgPochinitos1" : "MsgPochinitos0";
  picture += english() ? "_EN.png" : ".png";
  auto message = engine::Sprite::create(picture);
  message->setPosition(win.width / 2, win.height / 2);
  message->setScale(layout_.f);
  message->setCascadeOpacityEnabled(true);
  veil->addChild(message);

  const engine::Size m = message->getContentSize();
  const engine::Size digitSize = pictureSize("number0.png");
  // The digits are placed in the message's own unscaled coordinates, so its unscaled width is
  // passed in. They become children of the message and take its scale from there.
  std::vector<DigitPlace> digits = runawayDigits(runawayCount_, m.width, digitSize.width);
  if (digits.size() == 2) engine::log("N1:%d N2:%d", digits[0].digit, digits[1].digit);
  for (const DigitPlace& d : digits) {
    auto digit = engine::Sprite::create(numbered("number%d.png", d.digit));
    // Measured down from the top edge: in a message 600 high, a digit 140 high has its centre 100
    // below the top, at 500.
    digit->setPosition(d.x, m.height - digit->getContentSize().height / 1.4f);
    message->addChild(digit, 1);
  }

  auto runner = engine::Sprite::create("VobiRun0.png");
  runner->setPosition(m.width / 2, m.height / 2 - runner->getContentSize().height / 2);
  message->addChild(runner, 1);
  runner->runAction(animateNamed("animateVobiRun"));

  // Fades in for 0.5 seconds, stays for 3, fades out for 0.5 and then removes itself, so no
  // pointer to it needs to be kept.
  veil->runAction(
      engine::Sequence::create({engine::FadeIn::create(kFade), engine::DelayTime::create(3),
                                engine::FadeOut::create(kFade), engine::RemoveSelf::create()}));
}

void SelectVobi::buildTopMenu() {
  const engine::Size win = layout_.win;
  const float f = factorScale;
  auto home = makeHomeButton([this](engine::MenuItem* s) { actionBack(s); });
  auto shop = engine::MenuItemImage::create("btnShop.png", "btnShop_.png",
                                            [this](engine::MenuItem* s) { showStore(s); });
  auto tina = engine::MenuItemImage::create("btnTinaSelect.png", "btnTinaSelect_.png",
                                            [this](engine::MenuItem* s) { actionSelectTina(s); });
  auto food = engine::MenuItemImage::create("btnFoodSelect.png", "btnFoodSelect_.png",
                                            [this](engine::MenuItem* s) { actionSelectFood(s); });
  auto sick = engine::MenuItemImage::create("btnSickSelect.png", "btnSickSelect_.png",
                                            [this](engine::MenuItem* s) { actionSelectSick(s); });

  // The shop sits in the top-right corner; the mode buttons line up to its left, each touching
  // the one before.
  float right = win.width;
  // The list runs from right to left, and `right` is the free edge that is left. On a window 1368
  // wide with f 1 and buttons 150 wide, the centres fall at 1293, 1143, 993 and 843.
  for (engine::MenuItem* item : {shop.get(), tina.get(), food.get(), sick.get()}) {
    const engine::Size s = item->getContentSize();
    item->setScale(f);
    item->setPosition(right - s.width * f / 2, win.height - s.height * f / 2);
    right -= s.width * f;
  }
  // selectMode uses these three to brighten the active mode's button and dim the others.
  btnTina_ = tina.get();
  btnFood_ = food.get();
  btnSick_ = sick.get();
  addChild(engine::Menu::create({home, shop, tina, food, sick}), 2);
}

// The common shape of a card, a capsule and the add button. The tag carries the slot, and the
// handlers read it back as the pet's number, so tag and position have to come from the same slot.
std::shared_ptr<engine::MenuItem> SelectVobi::cardItem(int slot, const std::string& normal,
                                                       const std::string& pressed,
                                                       engine::MenuItem::Callback action) {
  // Without an action of its own, an item opens its slot through actionSelect; only the add button
  // passes something else.
  if (!action) action = [this](engine::MenuItem* s) { actionSelect(s); };
  auto item = engine::MenuItemImage::create(normal, pressed, std::move(action));
  item->setTag(slot);
  item->setScale(layout_.f);
  item->setPosition(layout_.cardCentre(slot));
  return item;
}

// Slot and colour are separate because a pending capsule stands in the next free slot with a drawn
// colour, such as slot 4 with colour 1. The same picture serves for pressed and not pressed.
std::shared_ptr<engine::MenuItem> SelectVobi::capsuleItem(int slot, int colour) {
  const std::string picture = numbered("VobieSelect%d.png", colour);
  return cardItem(slot, picture, picture);
}

// Fills the roster. With no pets there are three fixed capsules; otherwise there is a scrolling
// strip with a card for each pet and capsules in the places without a record. Both ways set
// cardMenu_ and items_, which the last step needs.
void SelectVobi::buildCards() {
  const int pets = petCount(*DicAllVobi);
  if (pets == 0) {
    // No pet yet: the three capsules stand still on the layer, outside the strip.
    std::vector<std::shared_ptr<engine::MenuItem>> capsules{referenceCard_};
    for (int slot = 1; slot < 3; ++slot) {
      capsules.push_back(cardItem(slot, numbered("VobieSelect%d.png", slot),
                                  numbered("VobieSelect%d_.png", slot)));
    }
    auto menu = engine::Menu::create(std::move(capsules));
    addChild(menu, 1);
    cardMenu_ = menu.get();
    items_ = 3;
  } else {
    // At least three places are shown: one pet gives a card and two capsules, five pets give five
    // cards.
    items_ = std::max(3, pets);
    std::vector<std::shared_ptr<engine::MenuItem>> cards;
    for (int slot = 0; slot < items_; ++slot) {
      engine::DictionaryRef record = DicAllVobi->dictionaryForKey(slotKey(slot));
      // A slot without a record gets a capsule whose colour is the slot number, the same order as
      // in the empty roster.
      if (!record) {
        cards.push_back(capsuleItem(slot, slot));
        continue;
      }
      engine::log("El Pochino ya existe Vobi:%d", slot);
      // The pet goes onto the strip itself at depth 1 and its card into the panel at 0, so the pet
      // is drawn over the card and both scroll together.
      createVobi(slot, record);
      cards.push_back(cardItem(slot, "VobieSelected.png", "VobieSelected_.png"));
    }
    auto panel = MenuPanel::createWithArray(std::move(cards));
    // Without a panel cardMenu_ is not set here, and the step below tests it before adding
    // anything.
    if (panel) {
      panel->setPosition(0, 0);
      strip_->addChild(panel, 0);
      cardMenu_ = panel.get();
    }
    strip_->setContentSize({layout_.stripWidth(items_), layout_.win.height});
  }
  // Done for both cases, since a capsule may be waiting in an empty roster as well as in a full
  // one.
  addPendingCapsuleOrAddButton(items_);
}

// Only three capsule colours exist: a damaged value would show no capsule at all, and the
// child could never add a pet again, so it reads as the first colour.
int SelectVobi::storedCapsuleColor() {
  int colour = getIntPreference(prefs::kNewCapsuleColor, 0);
  return colour >= 0 && colour <= 2 ? colour : 0;
}

// Adds at most one item after the cards. A waiting capsule comes first; without one, more than two
// pets get the add button. Four pets and no capsule put the button in slot 4, right after slots 0
// to 3.
void SelectVobi::addPendingCapsuleOrAddButton(int items) {
  // -1 stands for no waiting capsule, also when the preference was never stored. Any other value
  // is the slot that actionAdd noted.
  NewCapsule = getIntPreference(prefs::kNewCapsule, -1);
  capsuleColor_ = storedCapsuleColor();
  engine::log("NewCapsule:%d", NewCapsule);
  const int pets = petCount(*DicAllVobi);
  std::shared_ptr<engine::MenuItem> extra;
  if (NewCapsule != -1) {
    extra = capsuleItem(pets, capsuleColor_);
  } else if (pets > 2) {
    extra = cardItem(pets, "addVobie.png", "addVobie_.png",
                     [this](engine::MenuItem* s) { actionAdd(s); });
  }
  // With up to two pets the fixed capsules of the first three places serve for new pets.
  if (!extra || !cardMenu_) return;
  cardMenu_->addChild(extra);
  // The strip was sized for the cards alone and has to grow, or the extra item could not be
  // scrolled fully into view.
  strip_->setContentSize({layout_.stripWidthWithExtra(items), layout_.win.height});
}

// Builds one pet on its card. The record is first loaded into the shared appearance globals, and
// the picture is made from those, so each pet must be finished before the next record is loaded.
void SelectVobi::createVobi(int slot, const engine::DictionaryRef& record) {
  loadAppearanceFromRecord(*record);
  AvatarView avatar(appearanceFromGlobals(), AvatarScene::RosterCard);
  const std::shared_ptr<engine::Sprite>& canvas = avatar.canvas();
  // The canvas is placed by its lower-left corner, so that the pet fills its card.
  const engine::Vec2 corner = layout_.canvasCorner(slot);
  canvas->setAnchorPoint({0, 0});
  // The canvas carries the plain slot as its tag; the signs on it use the negative tags made from
  // the same slot.
  canvas->setTag(slot);
  canvas->setScale(cardScale_);
  canvas->setPosition(corner);
  strip_->addChild(canvas, 1);

  // Takes no record: it reads the global `name`, so it belongs right here, while this pet's data
  // is still loaded.
  addNamePlate(slot);
  addNeedSign(slot, *canvas, *record);

  if (freshFromBath(*record, now_)) {
    // Like the need signs, the sparkle takes the canvas's scale alone.
    auto sparkle = engine::ParticleSystem::create("particleCleanMini.plist");
    // The unscaled size is right for children, which are placed in the canvas's own coordinates:
    // half of it is the middle of the pet at any card scale.
    const engine::Size c = canvas->getContentSize();
    sparkle->setPosition(c.width / 2, c.height / 2);
    sparkle->setTag(sparkleTag(slot));
    canvas->addChild(sparkle, 13);
  }
}

// Finds a font size at which the name fits its box, then draws the name on a dark strip below the
// pet. The plate lies on the scrolling strip, so it moves with the card.
void SelectVobi::addNamePlate(int slot) {
  const float f = layout_.f;
  const std::string text = shownName(name);
  const float limit = layout_.nameLimit();
  // This label is never added to the scene; it only serves to measure the text.
  auto measure = engine::Label::create(text, kNameFont, kNameFontSize * f);
  float fontSize = kNameFontSize * f;
  if (measure->getContentSize().width > limit) {
    engine::log("Aqui es mayor el label");
    // The search tries sizes through the callback, which resizes the measuring label and reports
    // its width. Names that already fit keep the full size of 80 times f.
    fontSize = fitNameFontSize(fontSize, limit, [&](float size) {
      measure->setFontSize(size);
      return measure->getContentSize().width;
    });
    // The last size tried need not be the one chosen, so it is set once more. The height read next
    // must belong to the chosen size.
    measure->setFontSize(fontSize);
  }
  const float height = measure->getContentSize().height;
  engine::log("labelWidth:%f labelHeight:%f", limit, height);
  // A pet without a name has no plate: an empty dark strip would only look broken.
  if (text.empty()) return;

  // The box is placed by its lower-left corner below the canvas; its content is laid out from
  // its centre.
  const engine::Size box = layout_.nameBox();
  auto plate = engine::Sprite::create("pixelTrans.png", {0, 0, box.width, box.height});
  plate->setAnchorPoint({0, 0});
  plate->setPosition(layout_.nameBoxCorner(slot));
  strip_->addChild(plate, 2);

  auto shade = engine::Sprite::create("pixelTransBlack.png", {0, 0, box.width, box.height});
  shade->setPosition(box.width / 2, box.height / 2);
  plate->addChild(shade, 0);

  // Two passes draw the same text: the light name at depth 1, then its black shadow at 0, moved 2
  // to the right and 3 up. The shadow therefore shows behind the name.
  for (bool shadow : {false, true}) {
    auto label = engine::Label::create(text, kNameFont, fontSize, {limit, height},
                                       engine::HAlign::Center, engine::VAlign::Bottom);
    label->setColor(shadow ? kShadowColour : kNameColour);
    label->setPosition(box.width / 2 + (shadow ? 2.f : 0.f), box.height / 2 + (shadow ? 3.f : 0.f));
    plate->addChild(label, shadow ? 0 : 1);
  }
}

// Puts at most one need on the pet, as needSignFor gives a single answer for the record. The sign
// is centred on the canvas at depth 13, the same depth as the bath sparkle.
void SelectVobi::addNeedSign(int slot, engine::Sprite& canvas, const engine::Dictionary& record) {
  // The signs are drawn at the canvas's own size and take its scale alone: the card scale
  // already carries the picture scale, and scaling them by it once more would make them spill
  // over the neighbouring cards on large screens (and shrink them on small ones).
  const engine::Size c = canvas.getContentSize();
  const engine::Vec2 centre{c.width / 2, c.height / 2};
  // The first frame is shown as a still picture, then the named animation, registered at the start
  // of init, takes over.
  auto sign = [&](const char* picture, int tag, const char* animationName) {
    auto sprite = engine::Sprite::create(picture);
    sprite->setPosition(centre);
    canvas.addChild(sprite, 13, tag);
    sprite->runAction(animateNamed(animationName));
  };
  switch (needSignFor(record)) {
    case NeedSign::Sick:
      engine::log("Este necesita ser sanado");
      sign("selectVobiNubeSick0.png", sickCloudTag(slot), "animateSick");
      break;
    case NeedSign::Food:
      engine::log("A este ya le toca comer");
      sign("selectVobiNubeFood0.png", foodCloudTag(slot), "animateFood");
      break;
    case NeedSign::Flies: {
      engine::log("A este ya le toca baño");
      // Read after the cards are built: init starts the buzzing loop, and onEnter schedules the
      // check that restarts it.
      fliesSound_ = 1;
      auto smell = engine::ParticleSystem::create("particleTufito.plist");
      smell->setPosition(centre);
      // The smell goes in at depth -1, behind the pet, while the flies themselves are drawn in
      // front at 13.
      canvas.addChild(smell, -1, fliesSmellTag(slot));
      sign("mosca0.png", fliesTag(slot), "animateMosca");
      break;
    }
    case NeedSign::None:
      break;
  }
}

// Tries this scene's own banner first and falls back on bannerFood when it is not available. With
// neither available nothing is shown, and fallbackBanner_ keeps its 0.
void SelectVobi::showBanners() {
  if (!adsEnabled()) return;
  engine::Ads& ads = engine::Ads::shared();
  if (ads.isAvailable(banner2)) {
    ads.show(banner2);
  } else if (ads.isAvailable(bannerFood)) {
    ads.show(bannerFood);
    fallbackBanner_ = 1;
  }
}

// Hides both, whichever was shown, so it does not depend on fallbackBanner_.
void SelectVobi::hideBanners() {
  hideBanner(banner2);
  hideBanner(bannerFood);
}

void SelectVobi::onEnter() {
  GameScene::onEnter();
  // Updates are asked for only when a pet has flies. Without them there is no sound to restore and
  // update never needs to run.
  if (fliesSound_ == 1) scheduleUpdate();
}

void SelectVobi::update(float) {
  // The scene that faded out leaves only when the fade ends, and a room stops every effect as
  // it leaves, the flies' loop started at creation included: once the roster stands alone, the
  // flies buzz again if they went quiet.
  if (engine::Director::getInstance().isInTransition()) return;
  // The check is needed once per entry, so it takes itself off the schedule as soon as the
  // transition is over.
  unscheduleUpdate();
  const std::vector<std::string>& loops = engine::Audio::shared().loopingEffects();
  // Started only if the loop is missing; otherwise a second one would play on top of the first.
  if (std::find(loops.begin(), loops.end(), kFliesSound) == loops.end())
    engine::Audio::shared().playEffect(kFliesSound, true);
}

void SelectVobi::onExit() {
  // Ends the flies' loop with everything else the scene started.
  engine::Audio::shared().stopAllEffects();
  GameScene::onExit();
}

void SelectVobi::actionSelectTina(engine::MenuItem* sender) {
  selectMode(kModeBath, sender);
}

void SelectVobi::actionSelectFood(engine::MenuItem* sender) {
  selectMode(kModeFood, sender);
}

void SelectVobi::actionSelectSick(engine::MenuItem* sender) {
  selectMode(kModeSick, sender);
}

// Switches between the care modes. The same button tapped twice returns to no mode; another button
// changes the mode directly. The mode only decides where a tap on a card leads, in actionSelect.
void SelectVobi::selectMode(int mode, engine::MenuItem* button) {
  engine::Audio::shared().playEffect("soundFinishAction.mp3");
  engine::MenuItem* buttons[] = {btnTina_, btnFood_, btnSick_};
  // A fade still running from a quick earlier tap would fight the new one.
  dimLayer_->stopAllActions();
  hint_->stopAllActions();
  if (careMode_ == mode) {
    careMode_ = kModeNone;
    dimLayer_->runAction(engine::FadeOut::create(kFade));
    // The tapped button is already bright, as it was the active one, so only the others need their
    // brightness back.
    for (engine::MenuItem* other : buttons)
      if (other != button) other->setOpacity(kModeOn);
    hint_->runAction(engine::Spawn::create(
        {engine::FadeOut::create(kFade), engine::ScaleTo::create(kFade, kHintStart)}));
    return;
  }
  // Darkens only when coming from no mode. Going from the bath to the food mode leaves the veil as
  // it is, since a new fade-in would have nothing to add.
  if (careMode_ == kModeNone) dimLayer_->runAction(engine::FadeIn::create(kFade));
  // Puts the hint back to its starting state, so it grows afresh even when an earlier showing was
  // cut short.
  hint_->setOpacity(0);
  hint_->setScale(kHintStart);
  careMode_ = mode;
  for (engine::MenuItem* each : buttons)
    each->setOpacity(each == button ? kModeOn : kModeOff);
  const float f = layout_.f;
  // Size and opacity run side by side on the same timing: a wait of 0.1 seconds, 0.5 to appear, 3
  // in view and 0.5 to vanish, 4.1 in all. The hint goes, but the mode stays on until it is
  // changed.
  hint_->runAction(engine::Spawn::create(
      {engine::Sequence::create(
           {engine::DelayTime::create(0.1), engine::ScaleTo::create(kFade, f * kHintGrow),
            engine::DelayTime::create(3), engine::ScaleTo::create(kFade, kHintStart)}),
       engine::Sequence::create({engine::DelayTime::create(0.1), engine::FadeIn::create(kFade),
                                 engine::DelayTime::create(3), engine::FadeOut::create(kFade)})}));
}

// One handler for cards and capsules alike. The slot is stored in vobiSelect before the change of
// scene, because the next scene works on the pet chosen there.
void SelectVobi::actionSelect(engine::MenuItem* sender) {
  if (leaving()) return;
  vobiSelect = sender->getTag();
  engine::log("SelectVobi %d", vobiSelect);
  engine::Audio::shared().playEffect("soundBtnPlay.mp3");
  for (const CareRoute& route : kCareRoutes) {
    if (route.mode != careMode_) continue;
    // `route` refers to a row of the constant table, which outlives this handler. The room is
    // entered with Roster, so it shows the chosen pet and comes back here.
    leave([&route] { return route.room(RoomEntry::Roster); }, route.moment);
    return;
  }
  // Reached when no care mode is active, as no row matches then. No interstitial moment is passed
  // on this way.
  leave(createScene);
}

// Turns the add button into a waiting capsule. The slot and colour are stored as preferences, so
// the capsule is still there the next time the roster is built.
void SelectVobi::actionAdd(engine::MenuItem* sender) {
  const int slot = sender->getTag();
  engine::log("newVobieTag:%d", slot);
  engine::Audio::shared().playEffect("soundAddCapsule.wav");
  setIntPreference(prefs::kNewCapsule, slot);
  // The remainder by 3 gives 0, 1 or 2, exactly the range that storedCapsuleColor accepts.
  setIntPreference(prefs::kNewCapsuleColor, static_cast<int>(gameRng().next() % 3));
  // Both values are read back the same way as when the scene is built, so the capsule shown now
  // matches the one shown on the next visit.
  NewCapsule = getIntPreference(prefs::kNewCapsule, -1);
  capsuleColor_ = storedCapsuleColor();
  // The button goes and a capsule of the drawn colour takes its place (the menu keeps the
  // sender alive until this handler returns).
  engine::Node* menu = sender->getParent();
  sender->removeFromParent();
  if (menu) menu->addChild(capsuleItem(slot, capsuleColor_));
  // The scene stays open here, so the interstitial is tried directly and not as part of a change
  // of scene.
  tryInterstitial(AdMoment::RosterAdd);
}

void SelectVobi::showStore(engine::MenuItem*) {
  if (leaving()) return;
  engine::Audio::shared().playEffect("soundBtnPlay.mp3");
  // The Roster entry makes the shop's back button return here and not to the title screen.
  leave([] { return shopScene(ShopEntry::Roster); }, AdMoment::RosterShop);
}

// Leads to the hub without an interstitial moment. It first checks that no change of scene is
// under way, as the shop button does.
void SelectVobi::actionBack(engine::MenuItem*) {
  if (leaving()) return;
  engine::Audio::shared().playEffect("soundBtnBack.wav");
  leave(hubScene);
}

}  // namespace game
