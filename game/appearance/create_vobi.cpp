// create_vobi.cpp: the create scene's creation, layout, naming, start over and ways out.
#include "game/appearance/create_vobi.hpp"

#include <algorithm>
#include <utility>

#include "engine/base/log.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/scene/director.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"
#include "engine/ui/menu.hpp"
#include "game/core/appearance_globals.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/record_keys.hpp"
#include "game/scenes/destinations.hpp"

namespace game {
namespace {

// A stretch factor that tolerates a missing (zero-sized) picture.
float stretch(float target, float size) {
  return size > 0 ? target / size : 1;
}

std::shared_ptr<engine::MenuItemImage> button(const char* normal, const char* pressed,
                                              std::function<void()> action) {
  return engine::MenuItemImage::create(
      normal, pressed, [action = std::move(action)](engine::MenuItem*) { action(); });
}

}  // namespace

std::shared_ptr<engine::Scene> CreateVobi::scene() {
  return sceneWithLayer<CreateVobi>();
}

CreateVobi::CreateVobi()
    : GameScene({.banner = &banner3, .music = "soundBgCreate.mp3", .musicVolume = 0.5f}) {}

CreateVobi::~CreateVobi() {
  // The name fields may outlive the layer by a moment while the scene is released.
  if (nameField_) nameField_->setEventListener(nullptr);
}

bool CreateVobi::init() {
  currentOption_ = -1;

  // Hatching the pending capsule uses it up.
  if (vobiSelect == NewCapsule) setIntPreference(prefs::kNewCapsule, -1);

  engine::log("\n******************\nDicFashionShops count:%d \n******************",
              DicFashionShops ? static_cast<int>(DicFashionShops->count()) : 0);
  engine::log("\n******************\nDicAllVobi count:%d \n******************",
              DicAllVobi ? static_cast<int>(DicAllVobi->count()) : 0);

  loadRecord();
  loadAppearanceFromRecord(*DicVobi);
  startingLook_ = StartingLook{body, eyesStyle, eyesColor, mouth, arms};

  OptionListsStyle style = OptionListsStyle::createScene();
  OptionListsGeometry geo = OptionListsGeometry::measure(style, rightMargin(), 0);
  lists_ = OptionLists(std::move(style), geo);
  buildScreen(geo);
  buildAvatar(geo);
  lists_.addOptionBar(*this, this, [this](engine::MenuItem* s) { setOption(s); });
  lists_.addPanelBackgrounds(*this);
  lists_.addPanelViews(*this, this);
  lists_.addArrows(*this, 5);
  // The bar was filled before its arrows existed: show the one that says more options follow.
  lists_.scrollViewDidScroll(lists_.barView());

  yesNo_->setVisible(false);
  Lat1Ready();
  Lat2Ready();
  Lat3Ready();
  return true;
}

void CreateVobi::loadRecord() {
  if (!DicAllVobi) DicAllVobi = engine::Dictionary::create();
  engine::DictionaryRef record = DicAllVobi->dictionaryForKey(slotKey(vobiSelect));
  if (record) {
    engine::log("El Pochino ya existe");
    DicVobi = record;
    return;
  }
  // A new pet: the template record with a look, its creation date and the first needs stamps,
  // saved at once.
  DicVobi = makeRecordForSlot(vobiSelect, RecordMaker::CreateScene);
}

float CreateVobi::rightMargin() const {
  if (!adsEnabled()) return 0;
  // The bar stops short of the banner shown at the top right on phones.
  logBannerSize();
  return static_cast<float>(engine::Ads::shared().bannerWidth(true)) + 25;
}

void CreateVobi::buildScreen(const OptionListsGeometry& geo) {
  const float W = winSize.width, H = winSize.height, f = factorScale;
  const engine::Size home = geo.home;

  // The five ways out.
  auto back = makeHomeButton([this](engine::MenuItem*) { actionBack(); });
  const engine::Size bath = pictureSize("btnTinaSelect.png");
  const engine::Size food = pictureSize("btnFoodSelect.png");
  const engine::Size sick = pictureSize("btnSickSelect.png");
  const float roomScale = 0.9f * f;
  const float bathY = H - home.height * f - bath.height * f / 2;
  const float foodY = bathY - 0.8f * bath.height * f;
  const float sickY = foodY - 0.8f * food.height * f;
  auto toBath = button("btnTinaSelect.png", "btnTinaSelect_.png", [this] { goBathroom(); });
  toBath->setScale(roomScale);
  toBath->setPosition(W - bath.width * roomScale / 2, bathY);
  auto toFood = button("btnFoodSelect.png", "btnFoodSelect_.png", [this] { goFood(); });
  toFood->setScale(roomScale);
  toFood->setPosition(W - food.width * roomScale / 2, foodY);
  auto toSick = button("btnSickSelect.png", "btnSickSelect_.png", [this] { goSick(); });
  toSick->setScale(roomScale);
  toSick->setPosition(W - sick.width * roomScale / 2, sickY);
  const engine::Size shop = pictureSize("btnShop.png");
  auto toShop = button("btnShop.png", "btnShop_.png", [this] { showStore(); });
  toShop->setScale(f);
  toShop->setPosition(W - shop.width * f / 2, shop.height * f / 2);
  addChild(engine::Menu::createWithArray({back, toBath, toFood, toSick, toShop}), 2);

  // The top bar, a second bar behind it across the whole width, and the backdrop below them.
  lists_.addTopBar(*this, 0);
  const float barHeight = geo.barHeight();
  auto wideBar = engine::Sprite::create("bgbarraSuperior_.png");
  const engine::Size wide = wideBar->getContentSize();
  wideBar->setScale(stretch(W, wide.width), geo.barScaleY());
  wideBar->setPosition(W / 2, H - wide.height * geo.barScaleY() / 2);
  addChild(wideBar, -1);
  auto backdrop = engine::Sprite::create("fondoCreateVobi.png");
  const engine::Size bd = backdrop->getContentSize();
  backdrop->setScale(stretch(W, bd.width), stretch(H - barHeight, bd.height));
  backdrop->setPosition(W / 2, (H - barHeight) / 2);
  addChild(backdrop, -2);

  // The name banner under the home button (placed by the size of its measuring twin).
  const engine::Size banner = pictureSize("bannerName.png");
  const engine::Vec2 bannerCentre{back->getPositionX() + banner.width * f / 2,
                                  H - 1.3f * home.height * f - banner.height * f / 2};
  addScaledSprite(*this, "bannerName3.png", bannerCentre, 0);
  const engine::Size bannerOnScreen{banner.width * f, banner.height * f};
  buildNameFields(bannerCentre, bannerOnScreen);

  // The start-over question.
  auto box = makeYesNoBox([this](engine::MenuItem* s) { actionYesNo(s); });
  addChild(box, 5);
  yesNo_ = box.get();

  // The touch catcher and the name tap area: buttons that must not keep the lists from scrolling.
  auto catcher = lists_.makeTouchCatcher([this](engine::MenuItem* s) { hideLateral(s); });
  auto tapArea = engine::MenuItemSprite::create(engine::Sprite::create("pixelTrans.png"),
                                                engine::Sprite::create("pixelTrans.png"),
                                                [this](engine::MenuItem*) { showNameKeyboard(); });
  tapArea->setContentSize(bannerOnScreen);
  tapArea->setPosition(bannerCentre);
  addChild(MenuPanel::createWithArray({catcher, tapArea}), 0);
}

void CreateVobi::buildAvatar(const OptionListsGeometry& geo) {
  const float W = winSize.width, H = winSize.height;
  const engine::Size area{W - 2 * geo.panelWidth(), H - geo.barHeight()};
  const engine::Vec2 areaCentre{W - area.width / 2, area.height / 2};
  auto areaSprite = engine::Sprite::create("pixelTrans.png");
  const engine::Size px = areaSprite->getContentSize();
  areaSprite->setScale(stretch(area.width, px.width), stretch(area.height, px.height));
  areaSprite->setPosition(areaCentre);
  addChild(areaSprite, -1);

  avatar_ = AvatarView(appearanceFromGlobals(), AvatarScene::Create);
  const auto& canvas = avatar_.canvas();
  const engine::Size c = canvas->getContentSize();
  const float sx = stretch(area.width, c.width);
  const float sy = stretch(area.height, c.height);
  engine::log("Valor:%f Valor:%f", static_cast<double>(sx), static_cast<double>(sy));
  canvas->setScale(std::min(sx, sy));
  canvas->setPosition(areaCentre);
  addChild(canvas, 0);
}

void CreateVobi::buildNameFields(engine::Vec2 bannerCentre, engine::Size bannerSize) {
  const float f = factorScale;
  auto makeField = [&](engine::Color3B colour, engine::Vec2 at) {
    auto field = engine::TextField::create("Set name here", "RifficFree-Bold.ttf", 80 * f);
    field->setAreaSize(bannerSize);
    // The text stays inside the pill, clear of its rim and of the pencil at its right end.
    field->setTextInsets(kNameTextLeft * f, kNameTextRight * f);
    field->setTouchEnabled(false);
    field->setString(name);
    field->setMaxLength(kNameLength);
    field->setMaxLengthEnabled(true);
    field->setColor(colour);
    field->setPosition(at);
    // Each field in its own touch group, on the banner (z 0, added after it) and so under the
    // option panels that slide over the banner.
    auto group = engine::Layer::create();
    group->addChild(field);
    addChild(group, 0);
    return field;
  };
  // The black shadow first, so the white name is drawn over it.
  shadowField_ = makeField({0, 0, 0}, bannerCentre + engine::Vec2{2, 3}).get();
  nameField_ = makeField({254, 254, 254}, bannerCentre).get();
  nameField_->setEventListener(
      [this](engine::TextField* sender, int type) { textFieldEvent(sender, type); });
}

void CreateVobi::onEnter() {
  GameScene::onEnter();
  engine::log("CreateVobi onEnter ###############################");
}

void CreateVobi::onExit() {
  startingLook_.reset();
  engine::log("CreateVobi onExit ###############################");
  GameScene::onExit();
}

// ---- Saving ----

void CreateVobi::saveDic() {
  savePet(vobiSelect, DicVobi);
}

void CreateVobi::setName() {
  // The field's text is stored whatever it holds, an empty name included.
  engine::log("Vamos a guardar el nombre");
  const std::string text = nameField_ ? nameField_->getString() : name;
  name = text;
  DicVobi->setString(keys::kName, text);
  saveDic();
}

// ---- Naming ----

void CreateVobi::showNameKeyboard() {
  engine::log("showNameKeyboard");
  // While a panel is open the banner is not for typing: the tap only closes panels elsewhere.
  if (currentOption_ != -1 || !nameField_) return;
  engine::Audio::shared().playEffect("soundOptionSup.wav");
  nameField_->attachWithIME();
}

void CreateVobi::textFieldEvent(engine::TextField* sender, int type) {
  engine::log("textFieldEvent");
  const std::string text = sender ? sender->getString() : std::string();
  switch (type) {
    case engine::TextField::kEventAttachWithIme:
      engine::log("TEXTFIELD_EVENT_ATTACH_WITH_IME");
      break;
    case engine::TextField::kEventDetachWithIme:
      engine::log("TEXTFIELD_EVENT_DETACH_WITH_IME");
      break;
    case engine::TextField::kEventInsertText:
      engine::log("TEXTFIELD_EVENT_INSERT_TEXT");
      engine::log("%s", text.c_str());
      if (shadowField_) shadowField_->setString(text);
      engine::Audio::shared().playEffect("soundOptionSup.wav");
      break;
    case engine::TextField::kEventDeleteBackward:
      engine::log("TEXTFIELD_EVENT_DELETE_BACKWARD");
      engine::log("%s", text.c_str());
      if (shadowField_) shadowField_->setString(text);
      break;
    default:
      break;
  }
}

// ---- Start over ----

void CreateVobi::actionYesNo(engine::MenuItem* sender) {
  engine::Audio::shared().playEffect("soundOptionSup.wav");
  yesNo_->setVisible(false);
  currentOption_ = -1;
  // No option is open any more: the start-over button is not marked as one.
  lists_.clearMark();
  if (!sender || sender->getTag() != 0 || !startingLook_) return;

  // The whole record starts again from the template; only the look the pet had when the scene
  // opened comes back (the name stays in the field and is stored on the way out).
  DicVobi = engine::Dictionary::createWithContentsOfFile(
      engine::FilePaths::shared().resourcePath(files::kRecordTemplate));
  const StartingLook& start = *startingLook_;
  engine::log("Valor 1:%d", start[0]);
  DicVobi->setInt(keys::kBody, start[0]);
  DicVobi->setInt(keys::kHead, start[0]);
  DicVobi->setInt(keys::kEyesStyle, start[1]);
  DicVobi->setInt(keys::kEyesColor, start[2]);
  DicVobi->setInt(keys::kMouth, start[3]);
  DicVobi->setInt(keys::kArms, start[4]);
  saveDic();
  loadAppearanceFromRecord(*DicVobi);

  // The look the pet had when the scene opened, and nothing worn.
  using L = AvatarLayer;
  for (L layer : allAvatarLayers()) {
    std::string picture = avatar_.pictures().canvas;
    if (layer == L::Body) picture = "Body" + std::to_string(body) + ".png";
    if (layer == L::Head) picture = "Head" + std::to_string(head) + ".png";
    if (layer == L::Eyes) picture = eyesPicture(eyesStyle, eyesColor);
    if (layer == L::Mouth) picture = mouthPicture(mouth);
    if (layer == L::Arms) picture = armsPicture(body, arms);
    avatar_.setLayerPicture(layer, picture);
  }
}

// ---- Leaving ----

void CreateVobi::actionBack() {
  if (leaving()) return;
  setName();
  engine::Audio::shared().playEffect("soundBtnBack.wav");
  leave(rosterScene);
}

void CreateVobi::goToRoom(AdMoment moment, std::shared_ptr<engine::Scene> (*room)(RoomEntry)) {
  if (leaving()) return;
  setName();
  leave([room] { return room(RoomEntry::Roster); }, moment);
}

void CreateVobi::goBathroom() {
  goToRoom(AdMoment::CreateToBathroom, bathroomScene);
}

void CreateVobi::goFood() {
  goToRoom(AdMoment::CreateToKitchen, kitchenScene);
}

void CreateVobi::goSick() {
  goToRoom(AdMoment::CreateToSickRoom, sickRoomScene);
}

void CreateVobi::showStore() {
  if (leaving()) return;
  setName();
  engine::Audio::shared().playEffect("soundBtnPlay.mp3");
  // The shop shows the same banner, so it stays up.
  leave([] { return shopScene(ShopEntry::Create); }, AdMoment::CreateShop, BannerOnLeave::Keep);
}

}  // namespace game
