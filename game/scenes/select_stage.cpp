// select_stage.cpp: the activity hub.
#include "game/scenes/select_stage.hpp"

#include "engine/actions/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"
#include "engine/ui/menu.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/rng.hpp"
#include "game/scenes/destinations.hpp"

namespace game {
namespace {

// One button of the strip and where it leads. The destination is a plain function pointer, so the
// table can hold scene functions as well as lambdas that capture nothing, and needs no setup at
// run time.
struct Stage {
  const char* normal;
  const char* pressed;
  int tag;
  // The destination; the rooms opened here show their demonstration pet.
  std::shared_ptr<engine::Scene> (*destination)();
};

// In strip order from the left; the tag names the stage a button stands for.
constexpr Stage kStages[] = {
    {"stage1.png", "stage1_.png", kHubRosterStage, rosterScene},
    {"stage3.png", "stage3_.png", kHubKitchenStage, [] { return kitchenScene(RoomEntry::Hub); }},
    {"stage2.png", "stage2_.png", kHubBathroomStage, [] { return bathroomScene(RoomEntry::Hub); }},
    {"stage4.png", "stage4_.png", kHubSickRoomStage, [] { return sickRoomScene(RoomEntry::Hub); }},
    {"stageMemoryGame.png", "stageMemoryGame_.png", kHubMemoryGameStage, memoryGameScene},
};

// Looks a stage up by its tag, not its position, so the table can be reordered freely. An unknown
// tag gives null; a found row lies in the constant table and stays valid.
const Stage* stageTagged(int tag) {
  for (const Stage& stage : kStages)
    if (stage.tag == tag) return &stage;
  return nullptr;
}

// The two arrows share one handler, and scrollStages tells them apart by these tags.
constexpr int kRightArrowTag = 0;
constexpr int kLeftArrowTag = 1;

}  // namespace

std::shared_ptr<engine::Scene> SelectStage::scene() {
  return sceneWithLayer<SelectStage>();
}

SelectStage::SelectStage()
    : GameScene({.banner = &banner1, .music = "soundBgHome.mp3", .musicVolume = 0.4f}) {}

// Builds the strip first and the arrows last. The row height, the button positions and the scroll
// step all come from picture sizes, so new pictures move the layout by themselves.
bool SelectStage::init() {
  const float W = winSize.width, H = winSize.height, f = factorScale;
  const float s = 1.4f * f;
  engine::TextureCache& cache = engine::TextureCache::getInstance();

  // Drops textures that nothing uses any longer before this scene loads its own large pictures.
  cache.removeUnusedTextures();

  addBackground(*this, "fondoStageSelect.png");

  auto home = makeHomeButton([this](engine::MenuItem*) { actionBack(); });
  engine::Size homeSize = home->getContentSize();
  auto homeMenu = engine::Menu::create({home});
  homeMenu->setPosition(0, 0);
  addChild(homeMenu, 2);

  auto strip = engine::ScrollView::create({W, H});
  strip->setDirection(engine::ScrollView::Direction::Horizontal);
  strip->setDelegate(this);
  strip->setContentOffset({0, 0});
  strip->setPosition(0, 0);
  addChild(strip, 1);
  strip_ = strip.get();

  engine::Size first = pictureSize(kStages[0].normal);
  float rowY = H / 2;
  if (adsEnabled()) {
    logBannerSize();
    engine::log("SelectSatage bannerHeight: %d", engine::Ads::shared().bannerHeight(true));
    // With banners on, the row moves up so that its top edge lies 20 below a band as high as the
    // home button. With H 912, f 1, a home button 100 high and stages 400 high, the centre is at
    // 912 - 100 - 20 - 280 = 512, not 456.
    rowY = H - homeSize.height * f - 20 - first.height * s / 2;
  }

  std::vector<std::shared_ptr<engine::MenuItem>> buttons;
  float x = 0, lastWidth = 0;
  for (const Stage& stage : kStages) {
    auto button = engine::MenuItemImage::create(
        stage.normal, stage.pressed, [this](engine::MenuItem* sender) { actionStage(sender); });
    float w = button->getContentSize().width;
    // The first button starts 25 from the left, and each later centre lies 40 plus its own scaled
    // width beyond the last. Buttons 300 wide at scale 1.4 take 420, which gives centres at 235,
    // 695, 1155, 1615 and 2075 with gaps of 40.
    x = buttons.empty() ? 25 + w * s / 2 : x + 40 + w * s;
    button->setScale(s);
    button->setPosition(x, rowY);
    button->setTag(stage.tag);
    buttons.push_back(button);
    lastWidth = w;
  }
  auto panel = MenuPanel::createWithArray(buttons);
  panel->setPosition(0, 0);
  strip->addChild(panel, 0);
  // The last centre plus half a button and the same margin of 25 as on the left. In the example
  // above that is 2075 + 25 + 210 = 2310.
  strip->setContentSize({x + 25 + lastWidth * s / 2, H});

  // The distance from one button to the next when they are equally wide: 460 for buttons of 420.
  step_ = 40 + first.width * s;

  auto right =
      engine::MenuItemImage::create("btnArrowDer3.png", "btnArrowDer3_.png",
                                    [this](engine::MenuItem* sender) { scrollStages(sender); });
  arrowWidth_ = right->getContentSize().width;
  right->setScale(f);
  right->setPosition(W - arrowWidth_ * f * 0.4f, rowY);
  right->setTag(kRightArrowTag);
  auto left =
      engine::MenuItemImage::create("btnArrowDer3.png", "btnArrowDer3_.png",
                                    [this](engine::MenuItem* sender) { scrollStages(sender); });
  left->setScale(f);
  left->setPosition(arrowWidth_ * f * 0.4f, rowY);
  // The left arrow is the right arrow's picture turned half round.
  left->setRotation(180);
  left->setTag(kLeftArrowTag);
  // The strip starts at its left end, where there is nothing to scroll back to.
  left->setVisible(false);
  rightArrow_ = right.get();
  leftArrow_ = left.get();
  auto arrows = engine::Menu::create({right, left});
  arrows->setPosition(0, 0);
  addChild(arrows, 2);
  return true;
}

// Shows an arrow only while there is more of the strip on its side. The offset is 0 at the left
// end and falls to the view width minus the content width at the right end.
void SelectStage::scrollViewDidScroll(engine::ScrollView* view) {
  // The strip notifies while it is being built, before the arrows exist.
  if (!leftArrow_ || !rightArrow_) return;
  const float f = factorScale;
  float contentWidth = view->getContentSize().width;
  float viewWidth = view->getViewSize().width;
  // A strip that fits in the view has no ends to reach, so the arrows stay as they are.
  if (contentWidth <= viewWidth) return;
  float x = view->getContentOffset().x;
  // Half an arrow's width is allowed as slack at both ends. With a strip of 2310, a view of 1368,
  // an arrow of 100 and f 1, the left arrow shows below -50 and the right one above -892, while
  // the far end is at -942.
  leftArrow_->setVisible(x < -(arrowWidth_ * f / 2));
  rightArrow_->setVisible(x > -(contentWidth - viewWidth - arrowWidth_ * f / 2));
}

void SelectStage::scrollStages(engine::MenuItem* sender) {
  engine::Audio::shared().playEffect("soundPopBurbble.mp3");
  engine::Vec2 offset = strip_->getContentOffset();
  float move = step_ * 1.1f;
  // Moving on to the right means a smaller offset. The move is a tenth more than one button's
  // step: 506 for a step of 460.
  offset.x += sender->getTag() == kRightArrowTag ? -move : move;
  strip_->setContentOffset(offset, true);
}

// Handles a tap on a stage. Taps with an unknown tag, or after the change of scene has begun, are
// dropped before they can reach the pacing of the interstitials.
void SelectStage::actionStage(engine::MenuItem* sender) {
  const Stage* stage = stageTagged(sender->getTag());
  if (leaving() || !stage) return;
  engine::logMessage("StarGame");
  engine::Audio::shared().playEffect("soundBtnPlay.mp3");
  // Called on each accepted tap, also with ads off, which it learns from its second argument. Its
  // answer decides whether this change of scene gets an interstitial moment at all.
  const bool tryAd = hubStageTap(stage->tag, adsEnabled(), gameRng(), saveSink());
  const std::optional<AdMoment> moment = tryAd ? hubStageMoment(stage->tag) : std::nullopt;
  // leave makes the change of scene; only when it returns true is hubInterstitialShown told, which
  // works on the saved data through the same kind of sink.
  if (leave(stage->destination, moment)) hubInterstitialShown(saveSink());
}

void SelectStage::actionBack() {
  if (leaving()) return;
  if (adsEnabled()) logBannerSize();
  engine::Audio::shared().playEffect("soundBtnBack.wav");
  leave(homeScene);
}

}  // namespace game
