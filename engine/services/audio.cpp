// audio.cpp: the audio service's state, journal and forwarding to the backend.
#include "engine/services/audio.hpp"

#include <cmath>

#include "engine/data/file_paths.hpp"

namespace engine {
namespace {

// The backend used until a platform installs its own (and in unit tests): no sound at all.
class SilentAudioBackend final : public AudioBackend {
 public:
  void preloadEffect(const std::string&) override {}
  // The same 0 that Audio::playEffect returns when effects are off or the file is not found.
  int playEffect(const std::string&, bool, float) override { return 0; }
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void setEffectsVolume(float) override {}
  void preloadMusic(const std::string&) override {}
  void playMusic(const std::string&, bool) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void setMusicVolume(float) override {}
};

float clampVolume(float volume) {
  // NaN needs its own test because it compares false with everything and would pass both limits.
  // So NaN and -0.5 give 0, and 1.7 gives 1.
  if (std::isnan(volume) || volume < 0) return 0;
  return volume > 1 ? 1 : volume;
}

std::string pathOf(const std::string& name) {
  return FilePaths::shared().resourcePath(name);
}

}  // namespace

Audio& Audio::shared() {
  static Audio audio;
  return audio;
}

Audio::Audio() : backend_(std::make_unique<SilentAudioBackend>()) {}
Audio::~Audio() = default;

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  // The backend is never null, so the other methods call it without a check; passing null brings
  // back the silent one.
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  // A new backend gets the current volumes at once, but a track already remembered as playing is
  // not started on it.
  backend_->setEffectsVolume(effectsVolume_);
  backend_->setMusicVolume(musicVolume_);
}

void Audio::record(const char* call, const std::string& name, bool loop, float volume, bool heard) {
  journal_.push_back(AudioCall{call, name, loop, volume, heard});
}

void Audio::preloadEffect(const std::string& name) {
  record("preloadEffect", name);
  std::string path = pathOf(name);
  if (!path.empty()) backend_->preloadEffect(path);
}

int Audio::playEffect(const std::string& name, bool loop) {
  // The heard flag mirrors the effects switch alone; an effect whose file is not found is still
  // journaled as heard.
  record("playEffect", name, loop, effectsVolume_, effectsEnabled_);
  // A looping effect is noted even when effects are off or its file is missing, and a name played
  // twice is listed twice. The list empties on stopAllEffects or reset.
  if (loop) loopingEffects_.push_back(name);
  if (!effectsEnabled_) return 0;
  std::string path = pathOf(name);
  return path.empty() ? 0 : backend_->playEffect(path, loop, effectsVolume_);
}

void Audio::stopAllEffects() {
  record("stopAllEffects");
  loopingEffects_.clear();
  effectsPaused_ = false;
  backend_->stopAllEffects();
}

void Audio::pauseAllEffects() {
  record("pauseAllEffects");
  effectsPaused_ = true;
  backend_->pauseAllEffects();
}

void Audio::resumeAllEffects() {
  record("resumeAllEffects");
  effectsPaused_ = false;
  // With effects off the pause flag is cleared but the backend is left alone.
  if (effectsEnabled_) backend_->resumeAllEffects();
}

void Audio::setEffectsVolume(float volume) {
  // Clamped before journaling, so the journal shows the volume in force, not the one asked for.
  effectsVolume_ = clampVolume(volume);
  record("setEffectsVolume", "", false, effectsVolume_);
  backend_->setEffectsVolume(effectsVolume_);
}

void Audio::preloadBackgroundMusic(const std::string& name) {
  record("preloadBackgroundMusic", name);
  std::string path = pathOf(name);
  if (!path.empty()) backend_->preloadMusic(path);
}

void Audio::playBackgroundMusic(const std::string& name, bool loop) {
  record("playBackgroundMusic", name, loop, musicVolume_, musicEnabled_);
  // The request is remembered even while music is off, which lets setMusicEnabled start the latest
  // track when it is switched on.
  currentMusic_ = name;
  musicPlaying_ = true;
  musicPaused_ = false;
  musicLoop_ = loop;
  if (musicEnabled_) startRememberedMusic();
}

void Audio::startRememberedMusic() {
  std::string path = pathOf(currentMusic_);
  if (path.empty()) {
    // Nothing valid to play: the previous track must not go on in its place.
    backend_->stopMusic();
  } else {
    backend_->playMusic(path, musicLoop_);
  }
}

void Audio::stopBackgroundMusic() {
  record("stopBackgroundMusic");
  // Forgetting the track keeps a later setMusicEnabled from starting it again.
  currentMusic_.clear();
  musicPlaying_ = false;
  musicPaused_ = false;
  musicLoop_ = false;
  backend_->stopMusic();
}

void Audio::pauseBackgroundMusic() {
  record("pauseBackgroundMusic");
  // Without a playing track the flag stays false, so a pause made in silence does not carry over
  // to later music.
  if (musicPlaying_) musicPaused_ = true;
  backend_->pauseMusic();
}

void Audio::resumeBackgroundMusic() {
  record("resumeBackgroundMusic");
  musicPaused_ = false;
  if (musicEnabled_) backend_->resumeMusic();
}

void Audio::setMusicEnabled(bool on) {
  // Journaled before the comparison, so a call that changes nothing is still recorded.
  record("setMusicEnabled", "", false, 0, on);
  if (on == musicEnabled_) return;
  musicEnabled_ = on;
  if (!on) {
    // Only the sound stops; the track, its loop setting and its pause state are kept for switching
    // on again.
    backend_->stopMusic();
  } else if (musicPlaying_) {
    startRememberedMusic();
    // Starting the track would undo a pause made earlier or while music was off, so it is paused
    // again.
    if (musicPaused_) backend_->pauseMusic();
  }
}

void Audio::setEffectsEnabled(bool on) {
  record("setEffectsEnabled", "", false, 0, on);
  if (on == effectsEnabled_) return;
  effectsEnabled_ = on;
  // Looping effects stay in the list, and switching effects back on does not start them again.
  if (!on) backend_->stopAllEffects();
}

void Audio::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  record("setBackgroundMusicVolume", "", false, musicVolume_);
  backend_->setMusicVolume(musicVolume_);
}

void Audio::reset() {
  // Talks to the backend directly, not through the public methods, so nothing is journaled.
  backend_->stopAllEffects();
  backend_->stopMusic();
  effectsVolume_ = 1;
  musicVolume_ = 1;
  // The backend keeps its own volume, so restoring the fields alone would leave it at the old
  // level.
  backend_->setEffectsVolume(effectsVolume_);
  backend_->setMusicVolume(musicVolume_);
  currentMusic_.clear();
  musicPlaying_ = false;
  musicPaused_ = false;
  musicLoop_ = false;
  effectsPaused_ = false;
  musicEnabled_ = effectsEnabled_ = true;
  loopingEffects_.clear();
  journal_.clear();
}

}  // namespace engine
