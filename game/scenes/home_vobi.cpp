// home_vobi.cpp: the title scene.
#include "game/scenes/home_vobi.hpp"

#include <algorithm>

#include "engine/actions/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/data/preferences.hpp"
#include "engine/scene/director.hpp"
#include "engine/services/audio.hpp"
#include "game/core/grown_up_gate_layer.hpp"
#include "game/core/save_files.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/record_keys.hpp"
#include "game/scenes/destinations.hpp"

namespace game {
namespace {

// Where the video button leads unless a parent sets "VideoChannelURL" in the preferences.
constexpr char kDefaultVideoChannel[] = "https://vobi.example.org/videos";
// The switch row's distance below the language row, in design pixels.
constexpr float kSwitchesBelow = 195;
// The grown-ups' gate opens over everything else of the scene, the settings gear included.
constexpr int kGateZ = 10;

// The settings panel's buttons show one picture, pressed or not.
void showPicture(engine::MenuItemImage& button, const char* picture) {
  // Each state gets a sprite of its own made from the same picture, so pressing the button changes
  // nothing on screen until the caller picks another picture.
  button.setNormalImage(engine::Sprite::create(picture));
  button.setSelectedImage(engine::Sprite::create(picture));
}

}  // namespace

std::shared_ptr<engine::Scene> HomeVobi::scene() {
  return sceneWithLayer<HomeVobi>();
}

HomeVobi::HomeVobi()
    : GameScene({.banner = &banner1, .music = "soundBgHome.mp3", .musicVolume = 0.4f}) {}

// Builds the title screen back to front. winSize and factorScale are set before anything is
// placed, because every position and scale below is worked out from W, H and f.
bool HomeVobi::init() {
  winSize = engine::Director::getInstance().getWinSize();
  engine::log("SceneInicio WinSize: %fx%f", winSize.width, winSize.height);
  // The smaller of the two ratios is taken, so a 1368 by 912 design fits whole inside the window.
  // A 1024 by 768 window gives about 0.75 and 0.84, and 0.75 is used; the spare height stays free.
  factorScale = std::min(winSize.width / 1368.0f, winSize.height / 912.0f);

  const float W = winSize.width, H = winSize.height, f = factorScale;

  addBackground(*this, "fondoHome.png");

  // Positions here are picture centres. Half the scaled size in from two edges sets a picture
  // flush in its corner: with f at 0.5, a picture 400 wide has its centre 100 from the side.
  addScaledSprite(*this, "homeMariposas.png", {W / 2, H / 2}, 0);
  engine::Size v1 = pictureSize("homeVobi1.png");
  addScaledSprite(*this, "homeVobi1.png", {v1.width * f / 2, H - v1.height * f / 2}, 0);
  engine::Size v2 = pictureSize("homeVobi2.png");
  addScaledSprite(*this, "homeVobi2.png", {W - v2.width * f / 2, H - v2.height * f / 2}, 0);
  engine::Size v3 = pictureSize("homeVobi3.png");
  addScaledSprite(*this, "homeVobi3.png", {v3.width * f / 2, v3.height * f / 2}, 0);
  engine::Size flowers = pictureSize("homeflores.png");
  addScaledSprite(*this, "homeflores.png", {W - flowers.width * f / 2, flowers.height * f / 2}, 1);
  engine::Size v4 = pictureSize("homeVobi4.png");
  // Placed from the flowers, not from the screen edge, so it keeps its distance from them on any
  // width. With W 1368, f 1, flowers 300 wide and this picture 200 wide, the centre is at 1368 -
  // 150 - 154, about 1064.
  addScaledSprite(*this, "homeVobi4.png",
                  {W - flowers.width * f / 2 - v4.width * f / 1.3f, v4.height * f / 2}, 0);

  auto play = engine::MenuItemImage::create("btnPlay1.png", "btnPlay2.png",
                                            [this](engine::MenuItem*) { goSelectVobi(); });
  play->setScale(f);
  play->setPosition(W / 2, H / 2);
  // This is the size before scaling, so each use below multiplies it by f. The videos button and
  // the pet that peeks over the play button are both placed from it.
  engine::Size playSize = play->getContentSize();

  auto settings = engine::MenuItemImage::create("btnSettings.png", "btnSettings.png",
                                                [this](engine::MenuItem*) { showSettings(); });
  engine::Size settingsSize = settings->getContentSize();
  settings->setScale(f);
  settings->setPosition(W - settingsSize.width * f * 0.6f, settingsSize.height * f / 2);
  // Only a plain pointer is kept, for the turning animation; the menu that the button is added to
  // below owns it.
  settingsButton_ = settings.get();

  auto shop = engine::MenuItemImage::create("btnShop.png", "btnShop_.png",
                                            [this](engine::MenuItem*) { showStore(); });
  engine::Size shopSize = shop->getContentSize();
  shop->setScale(f);
  // Stacked directly above the settings button, as y grows upwards. With f 1, a gear 120 high and
  // a shop picture 100 high, the shop's centre is at 170 and its lower edge meets the top of the
  // gear at 120.
  shop->setPosition(W - shopSize.width * f * 0.45f,
                    settingsSize.height * f + shopSize.height * f / 2);

  auto videos = engine::MenuItemImage::create("btnVideos.png", "btnVideos_.png",
                                              [this](engine::MenuItem*) { showVideos(); });
  videos->setScale(f);
  videos->setPosition(W / 2 + playSize.width * f * 1.1f, H / 2);

  // These three go in at depth 1, below the veil at 2, while the settings button gets a menu of
  // its own at 3. Putting them all in one menu would lose that difference.
  auto menu = engine::Menu::create({play, shop, videos});
  menu->setPosition(0, 0);
  addChild(menu, 1);
  // The settings button also closes the panel: it sits over the panel's veil, which takes every
  // other tap while the panel is open.
  auto settingsMenu = engine::Menu::create({settings});
  settingsMenu->setPosition(0, 0);
  addChild(settingsMenu, 3);

  engine::Size v5 = pictureSize("homeVobi5.png");
  // Peeking over the play button's top left: its height scaled like everything else, so that
  // the pet keeps its place by the button on every screen (unscaled, it sank onto the button on
  // large screens and floated off it on small ones).
  addScaledSprite(
      *this, "homeVobi5.png",
      {W / 2 - playSize.width * f / 2 - v5.width * f / 4, H / 2 + playSize.height * f / 2}, 0);

  // The panel and its buttons are children of this veil. Opacity cascades to them, so one fade on
  // the veil shows or hides the whole panel, which starts out invisible.
  auto overlay = makeWindowVeil();
  overlay->setCascadeOpacityEnabled(true);
  overlay->setOpacity(0);
  addChild(overlay, 2);
  settingsOverlay_ = overlay.get();

  engine::Size panel = pictureSize("cuadroSettings.png");
  addScaledSprite(*overlay, "cuadroSettings.png", {W / 2, H / 2}, 0);
  auto english = engine::MenuItemImage::create("btnEnglish_.png", "btnEnglish_.png",
                                               [this](engine::MenuItem* s) { selectLanguage(s); });
  english->setScale(f);
  english->setPosition(W / 2 - panel.width * f / 4, H / 2);
  // The tag is the very value that selectLanguage writes to Idioma: 1 for English here, 0 for
  // Spanish below. Changing a tag means changing the test in showLanguagePictures too.
  english->setTag(1);
  auto spanish = engine::MenuItemImage::create("btnSpanish_.png", "btnSpanish_.png",
                                               [this](engine::MenuItem* s) { selectLanguage(s); });
  spanish->setScale(f);
  spanish->setPosition(W / 2 + panel.width * f / 4, H / 2);
  spanish->setTag(0);
  englishButton_ = english.get();
  spanishButton_ = spanish.get();
  auto languages = engine::Menu::create({english, spanish});
  languages->setPosition(0, 0);
  // An invisible menu could still take taps, so both panel menus start disabled. showSettings2
  // enables them and quitSettings disables them again.
  languages->setEnabled(false);
  overlay->addChild(languages, 1);
  languageMenu_ = languages.get();
  // Must come after englishButton_ and spanishButton_ are set, because it uses both without a null
  // check.
  showLanguagePictures();

  // Under the languages: the music and sound switches, which a parent may both set before
  // closing the panel.
  auto music = engine::MenuItemImage::create("btnMusicOn.png", "btnMusicOn.png",
                                             [this](engine::MenuItem*) { selectMusic(); });
  music->setScale(f);
  // With f at 0.5 the switches sit 97.5 below the language row, in the same two columns.
  music->setPosition(W / 2 - panel.width * f / 4, H / 2 - kSwitchesBelow * f);
  auto sounds = engine::MenuItemImage::create("btnSoundsOn.png", "btnSoundsOn.png",
                                              [this](engine::MenuItem*) { selectSounds(); });
  sounds->setScale(f);
  sounds->setPosition(W / 2 + panel.width * f / 4, H / 2 - kSwitchesBelow * f);
  musicButton_ = music.get();
  soundsButton_ = sounds.get();
  auto switches = engine::Menu::create({music, sounds});
  switches->setPosition(0, 0);
  switches->setEnabled(false);
  overlay->addChild(switches, 1);
  soundMenu_ = switches.get();
  // Replaces the "on" pictures given above with those of the current audio state. It needs
  // musicButton_ and soundsButton_ to be set already.
  showSoundPictures();

  panelOpen_ = 0;
  return true;
}

// Reads the state from the audio service and not from the preferences, so a caller has to change
// the service first and redraw afterwards.
void HomeVobi::showSoundPictures() {
  const engine::Audio& audio = engine::Audio::shared();
  const char* music = audio.musicEnabled() ? "btnMusicOn.png" : "btnMusicOff.png";
  const char* sounds = audio.effectsEnabled() ? "btnSoundsOn.png" : "btnSoundsOff.png";
  showPicture(*musicButton_, music);
  showPicture(*soundsButton_, sounds);
}

// The picture without the trailing underscore marks the chosen language. Any value of Idioma other
// than 1 is shown as Spanish.
void HomeVobi::showLanguagePictures() {
  const bool english = Idioma == 1;
  const char* en = english ? "btnEnglish.png" : "btnEnglish_.png";
  const char* es = english ? "btnSpanish_.png" : "btnSpanish.png";
  showPicture(*englishButton_, en);
  showPicture(*spanishButton_, es);
}

// One button both opens and closes the panel. panelOpen_ changes at the tap, while the panel
// itself follows when the half-second turn ends, so a tap during the turn already counts as the
// opposite request.
void HomeVobi::showSettings() {
  if (panelOpen_ == 0) {
    panelOpen_ = 1;
    // RotateBy is relative: each tap turns the gear a further 95 degrees from where it stands, for
    // opening and closing alike.
    settingsButton_->runAction(
        engine::Sequence::create({engine::RotateBy::create(0.5, 95),
                                  engine::CallFunc::create([this] { showSettings2(); })}));
  } else {
    panelOpen_ = 0;
    settingsButton_->runAction(engine::Sequence::create(
        {engine::RotateBy::create(0.5, 95), engine::CallFunc::create([this] { quitSettings(); })}));
  }
}

// Runs when the gear has finished turning. The menus are enabled before the fade starts, so the
// buttons already answer while the panel is still appearing.
void HomeVobi::showSettings2() {
  languageMenu_->setEnabled(true);
  soundMenu_->setEnabled(true);
  settingsOverlay_->runAction(engine::FadeIn::create(0.5));
}

// Reached from the gear through showSettings and, after a delay, from selectLanguage. The second
// path has not touched panelOpen_, so it is cleared here; otherwise the next tap on the gear would
// try to close a closed panel.
void HomeVobi::quitSettings() {
  panelOpen_ = 0;
  languageMenu_->setEnabled(false);
  soundMenu_->setEnabled(false);
  settingsOverlay_->runAction(engine::FadeOut::create(0.5));
}

void HomeVobi::onBack() {
  // The weak pointer locks to null once the gate layer is gone, so a finished gate falls through
  // to the panel test.
  if (auto gate = gate_.lock(); gate && gate->isOpen()) {
    gate->cancel();
  } else if (panelOpen_ == 1) {
    // Goes through the gear's own handler, so the gear turns just as it does for a tap.
    showSettings();
  }
}

// The new value is the opposite of what the audio service reports. It is stored for later runs,
// applied at once, and the pictures are redrawn last because they are read back from the service.
void HomeVobi::selectMusic() {
  engine::Audio& audio = engine::Audio::shared();
  const bool on = !audio.musicEnabled();
  engine::log("selectMusic %d", on ? 1 : 0);
  setBoolPreference(prefs::kMusicOn, on);
  audio.setMusicEnabled(on);
  showSoundPictures();
}

void HomeVobi::selectSounds() {
  engine::Audio& audio = engine::Audio::shared();
  const bool on = !audio.effectsEnabled();
  engine::log("selectSounds %d", on ? 1 : 0);
  setBoolPreference(prefs::kSoundEffectsOn, on);
  audio.setEffectsEnabled(on);
  // Heard only when the sounds have just come back on.
  audio.playEffect("soundBtnPlay.mp3");
  showSoundPictures();
}

// The choice is applied and stored at once, and the panel closes by itself. The language menu is
// disabled first, so a second tap cannot change the choice during the wait.
void HomeVobi::selectLanguage(engine::MenuItem* sender) {
  Idioma = sender->getTag();
  engine::log("selectLanguage %d", Idioma);
  languageMenu_->setEnabled(false);
  engine::Audio::shared().playEffect("soundBtnPlay.mp3");
  showLanguagePictures();
  setIntPreference(prefs::kIdioma, Idioma);
  // The new pictures stay in view for half a second before the fade begins. The wait runs as an
  // action of the gear, which belongs to this scene.
  settingsButton_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.5), engine::CallFunc::create([this] { quitSettings(); })}));
}

void HomeVobi::goSelectVobi() {
  // Once a change of scene has begun, further taps are dropped, so neither the sound nor the
  // change is started twice.
  if (leaving()) return;
  engine::logMessage("StarGame");
  engine::Audio::shared().playEffect("soundBtnPlay.mp3");
  leave(hubScene);
}

void HomeVobi::showStore() {
  if (leaving()) return;
  engine::Audio::shared().playEffect("soundBtnPlay.mp3");
  // The lambda supplies the argument that a scene factory cannot take. shopScene sets ShopFrom
  // when it is called, so the entry is written only when the shop is really being made.
  leave([] { return shopScene(ShopEntry::Home); }, AdMoment::HomeShop);
}

// Read from the preferences on each call, so a changed address counts from the next tap on the
// videos button.
std::string HomeVobi::videoChannelUrl() {
  return engine::Preferences::shared().getString("VideoChannelURL", kDefaultVideoChannel);
}

void HomeVobi::showVideos() {
  // The link leaves the game: only a grown-up who passes the gate opens it.
  if (auto open = gate_.lock(); open && open->isOpen()) return;
  // Only a weak reference is kept, enough for onBack to find the gate and for the test above to
  // refuse a second one on top of it.
  gate_ = openLinkBehindGate(*this, kGateZ, videoChannelUrl());
}

}  // namespace game
