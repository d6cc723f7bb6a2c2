// app_delegate.cpp: the launch sequence and the background/foreground handlers.
#include "game/core/app_delegate.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/host/host_hooks.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"
#include "game/core/save_files.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/record_keys.hpp"
#include "game/rules/rng.hpp"
#include "game/scenes/home_vobi.hpp"

namespace game {

bool AppDelegate::applicationDidFinishLaunching() {
  // Once, before any draw: every launch plays its own game unless the host fixed the seed.
  seedGameRng(engine::launchSeed());
  engine::Ads& ads = engine::Ads::shared();
  // The desktop host can switch ads off for the run (--ads off); otherwise they are on.
  showAdsGame = ads.availability() == engine::Ads::Availability::Off ? 0 : 1;
  engine::log("Mostrar publicidad: %d", showAdsGame);
  if (showAdsGame == 1) {
    ads.init();
    for (const std::string* p : {&intersticial1, &intersticial2, &intersticial3, &banner1, &banner2,
                                 &banner3, &bannerBathroom, &bannerFood, &bannerMemoryGame}) {
      ads.cache(*p);
    }
  }
  engine::Director& director = engine::Director::getInstance();
  director.setAnimationInterval(1.0 / 60);
  choosePictureSet(director.getWinSize());
  loadData();
  director.runWithScene(HomeVobi::scene());
  return true;
}

void AppDelegate::choosePictureSet(engine::Size view) {
  // The pictures are drawn for a 1368 x 912 view and shown factorScale times as large. Where
  // that is nearer twice the size than the size itself (on a logarithmic scale), the set made
  // at twice the size is shown, one texel a pixel on a 2736 x 1824 screen: sharp, and cheaper
  // to draw than a stretched picture.
  constexpr float kTwiceSizeFrom = 1.41f;
  const float scale = std::min(view.width / 1368.0f, view.height / 912.0f);
  if (scale >= kTwiceSizeFrom) {
    engine::TextureCache::getInstance().setPictureSet("2x", 2);
    engine::log("Imagenes al doble de tamano");
  }
}

void AppDelegate::loadData() {
  engine::Audio& audio = engine::Audio::shared();
  // The sound switches a parent set on the title screen, before anything plays.
  audio.setMusicEnabled(getBoolPreference(prefs::kMusicOn, true));
  audio.setEffectsEnabled(getBoolPreference(prefs::kSoundEffectsOn, true));
  for (const char* effect :
       {"soundBtnBack.wav", "soundAddCapsule.wav", "soundBtnPlay.mp3", "soundOptionSup.wav",
        "soundChangeObject.wav", "soundOpenRegadera.mp3", "soundPopBurbble.mp3"}) {
    audio.preloadEffect(effect);
  }
  for (const char* track : {"soundBgHome.mp3", "soundBgBathroom.mp3", "soundBgSelect.mp3",
                            "soundBgCreate.mp3", "soundBgFood.mp3"}) {
    audio.preloadBackgroundMusic(track);
  }
  audio.setBackgroundMusicVolume(0.3f);
  loadSaveData();
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance().stopAnimation();
  engine::Audio::shared().pauseBackgroundMusic();
  engine::Audio::shared().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance().startAnimation();
  engine::Audio::shared().resumeBackgroundMusic();
  engine::Audio::shared().resumeAllEffects();
}

std::string AppDelegate::linkNotOpenedNotice(const engine::UrlFailure& failure) const {
  if (Idioma != 0) return engine::Application::linkNotOpenedNotice(failure);
  using Kind = engine::UrlFailure::Kind;
  const char* why = "";
  switch (failure.kind) {
    case Kind::NoOpener:
      why = "no hay instalado ningún programa que abra enlaces (xdg-open)";
      break;
    case Kind::CouldNotStart:
      why = "el programa que abre enlaces (xdg-open) no pudo arrancar";
      break;
    case Kind::NoBrowser:
      why = "no se encontró ningún navegador para el enlace";
      break;
    case Kind::Stopped:
      why = "el programa que abre enlaces se detuvo antes de abrirlo";
      break;
  }
  return std::string("No se pudo abrir el enlace: ") + why;
}

}  // namespace game
