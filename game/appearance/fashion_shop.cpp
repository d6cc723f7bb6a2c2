// fashion_shop.cpp: the shop's creation and layout, its music and the way back.
#include "game/appearance/fashion_shop.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"
#include "engine/services/local_clock.hpp"
#include "engine/ui/menu.hpp"
#include "game/core/appearance_globals.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/local_time_log.hpp"
#include "game/rules/record_keys.hpp"
#include "game/scenes/destinations.hpp"

namespace game {
namespace {

// A stretch factor that tolerates a missing (zero-sized) picture.
float stretch(float target, float size) {
  return size > 0 ? target / size : 1;
}

engine::Size scaled(engine::Size s, float f) {
  return {s.width * f, s.height * f};
}

const char* byLanguage(const char* spanish, const char* english) {
  return Idioma == 1 ? english : spanish;
}

}  // namespace

std::shared_ptr<engine::Scene> FashionShop::scene() {
  return sceneWithLayer<FashionShop>();
}

FashionShop::FashionShop()
    : GameScene({.banner = &banner3, .music = "soundBgCreate.mp3", .musicVolume = 0.5f}) {}

bool FashionShop::init() {
  logLocalTime(engine::LocalClock::shared().now());

  // The mannequin's look goes into the shared appearance state; every scene that shows a pet
  // afterwards loads its own from the record.
  Appearance look = appearanceFromGlobals();
  applySceneLook(AvatarScene::ShopMannequin, look);
  appearanceToGlobals(look);

  addChild(
      engine::Menu::createWithArray({makeHomeButton([this](engine::MenuItem*) { actionBack(); })}),
      3);

  OptionListsStyle style = OptionListsStyle::shop();
  const OptionListsGeometry geo = OptionListsGeometry::measure(style, rightMargin(), 0);
  lists_ = OptionLists(std::move(style), geo);
  addBackground(*this, "bgShop.png", -1);
  lists_.addTopBar(*this, 0);
  lists_.addPanelBackgrounds(*this);
  buildMannequin();
  lists_.addOptionBar(*this, this, [this](engine::MenuItem* s) { setOption(s); });
  lists_.addPanelViews(*this, this);
  lists_.addArrows(*this, 5);
  lists_.scrollViewDidScroll(lists_.barView());
  buildBuyColumn(geo);
  auto box = makeYesNoBox([this](engine::MenuItem* s) { actionYesNo(s); });
  addChild(box, 5);
  yesNo_ = box.get();

  prepareLat1();
  reloadPurchases();
  engine::log("\n******************\nDicFashionShops count:%d \n******************",
              static_cast<int>(DicFashionShops->count()));
  return true;
}

float FashionShop::rightMargin() const {
  if (!adsEnabled()) return 0;
  // The bar stops short of the banner shown at the top right.
  logBannerSize();
  return static_cast<float>(engine::Ads::shared().bannerWidth(true)) + 25;
}

void FashionShop::buildMannequin() {
  const float f = factorScale;
  const engine::Size area = pictureSize("areaVobiShop.png");
  const float w = area.width * f, h = area.height * f;
  mannequin_ = AvatarView(appearanceFromGlobals(), AvatarScene::ShopMannequin);
  const auto& canvas = mannequin_.canvas();
  const engine::Size c = canvas->getContentSize();
  canvas->setScale(std::min(stretch(w, c.width), stretch(h, c.height)));
  canvas->setPosition(measureX("separadorVobiShopX.png"), h / 2);
  addChild(canvas, 0);
}

FashionShop::NumberLabels FashionShop::addNumberLabels(engine::Node& parent, engine::Vec2 boxCentre,
                                                       engine::Size box, float iconWidth, int z) {
  const float W = winSize.width;
  const engine::Size size{box.width - iconWidth, box.height};
  // Right-aligned so that the number ends where the coin icon at the right edge begins.
  const engine::Vec2 at{W - iconWidth - size.width / 2, boxCentre.y};
  NumberLabels labels;
  for (int i = 0; i < 2; ++i) {
    auto label = engine::Label::create("0", "Arial-Bold", 56 * factorScale, size,
                                       engine::HAlign::Right, engine::VAlign::Center);
    if (i == 0) {
      label->setColor({0, 0, 0});
      label->setPosition(at);
      labels.shadow = label.get();
    } else {
      label->setPosition(at.x - 2, at.y + 2);
      labels.text = label.get();
    }
    parent.addChild(label, z + i);
  }
  return labels;
}

void FashionShop::NumberLabels::show(const std::string& s) const {
  if (shadow) shadow->setString(s);
  if (text) text->setString(s);
}

void FashionShop::buildBuyColumn(const OptionListsGeometry& geo) {
  const float W = winSize.width, H = winSize.height, f = factorScale;
  const float below = H - geo.barHeight();  // the height under the top bar

  // The column itself, from the bottom to the top bar at the right edge.
  auto area = engine::Sprite::create("areaBuy.png");
  const engine::Size a = area->getContentSize();
  area->setScale(f, stretch(below, a.height));
  const float x = W - a.width * f / 2;
  area->setPosition(x, below / 2);
  addChild(area, 1);

  // The balance: its caption under the top bar, the box, the coin at the right edge.
  const char* coinsCaption = byLanguage("labelVobiCoints_ES.png", "labelVobiCoints_EN.png");
  const engine::Size caption = pictureSize(coinsCaption);
  const float captionY = below - caption.height * f / 2;
  addScaledSprite(*this, coinsCaption, {x, captionY}, 2);
  const engine::Size box = scaled(pictureSize("ShopRecuadroVobiCoints.png"), f);
  const engine::Size coin = scaled(pictureSize("miniVobiMonedas.png"), f);
  const engine::Vec2 boxAt{x, captionY - caption.height * f / 2 - box.height / 2};
  addScaledSprite(*this, "ShopRecuadroVobiCoints.png", boxAt, 2);
  addScaledSprite(*this, "miniVobiMonedas.png", {W - coin.width / 2, boxAt.y}, 3);
  vobiMonedas = getIntPreference(prefs::kVobiMonedas, 0);
  coins_ = addNumberLabels(*this, boxAt, box, coin.width, 4);
  coins_.show(std::to_string(vobiMonedas));

  // The buy panel: a window-sized clear sprite whose opacity its content follows, so that one
  // fade shows or hides the button, the price and their captions together.
  auto panel = engine::Sprite::create("pixelTrans.png", engine::Rect{0, 0, W, H});
  panel->setPosition(W / 2, H / 2);
  panel->setCascadeOpacityEnabled(true);
  addChild(panel, 2);
  buyPanel_ = panel.get();

  auto buy = engine::MenuItemImage::create(byLanguage("btnBuy_ES.png", "btnBuy_EN.png"),
                                           byLanguage("btnBuy_ES_.png", "btnBuy_EN_.png"),
                                           [this](engine::MenuItem*) { actionBuy(); });
  buy->setScale(f);
  const float buyHeight = buy->getContentSize().height * f;
  buy->setPosition(x, 0.7f * buyHeight);
  buyButton_ = buy.get();
  panel->addChild(engine::Menu::createWithArray({buy}), 1);
  const engine::Vec2 priceAt{x, buy->getPositionY() + 1.5f * box.height};
  addScaledSprite(*panel, "ShopRecuadroVobiCoints.png", priceAt, 0);
  addScaledSprite(*panel, "miniVobiMonedas.png", {W - coin.width / 2, priceAt.y}, 1);
  price_ = addNumberLabels(*panel, priceAt, box, coin.width, 2);
  const char* costPicture = byLanguage("labelCost_ES.png", "labelCost_EN.png");
  const float costHeight = pictureSize(costPicture).height * f;
  const float costY = priceAt.y + box.height / 2 + costHeight / 2;
  addScaledSprite(*panel, costPicture, {x, costY}, 0);

  // The previews of the item tried on, the second drawn over the first. The item pictures are
  // the list icons, whose art fills the upper right quarter of their picture: that point is
  // placed above the cost caption.
  const float previewScale = 1.5f * f;
  const float art = pictureSize(kShopBarButton).height * previewScale;
  for (engine::Sprite*& preview : previews_) {
    auto sprite = engine::Sprite::create(kShopBarButton);
    sprite->setScale(previewScale);
    sprite->setAnchorPoint({0.75f, 0.75f});
    sprite->setPosition(x, costY + costHeight / 2 + art / 2);
    addChild(sprite, 3);
    preview = sprite.get();
  }
  hideBuyPanel();
  hidePreviews();
}

void FashionShop::onEnter() {
  GameScene::onEnter();
  engine::log("FashionShop onEnter ###############################");
}

void FashionShop::onExit() {
  engine::log("FashionShop onExit ###############################");
  GameScene::onExit();
}

void FashionShop::actionBack() {
  if (leaving()) return;
  engine::Audio::shared().playEffect("soundBtnBack.wav");
  switch (ShopFrom) {
    case 1:
      leave(rosterScene);
      break;
    case 2:
      // The create scene shows the same banner, so it stays up for it.
      leave(createScene, std::nullopt, BannerOnLeave::Keep);
      break;
    default:
      leave(homeScene);
      break;
  }
}

}  // namespace game
