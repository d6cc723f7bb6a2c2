// sdl_audio_backend.cpp: SDL_mixer channels for effects, one streamed music track.
#include "engine/platform/sdl/sdl_audio_backend.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kChannels = 32;

int mixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) return;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (open_) Mix_AllocateChannels(kChannels);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) close();
  if (!subsystem_) return;
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::soundingEffects() const {
  if (!open_) return 0;
  int n = 0;
  for (int ch = 0; ch < kChannels; ++ch)
    n += Mix_Playing(ch) && !paused_.contains(ch) ? 1 : 0;
  return n;
}

bool SdlAudioBackend::musicSounding() const {
  return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudioBackend::close() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, c] : chunks_) {
    if (c) Mix_FreeChunk(c);
  }
  for (auto& [path, m] : tracks_) {
    if (m) Mix_FreeMusic(m);
  }
  chunks_.clear();
  tracks_.clear();
  Mix_CloseAudio();
  open_ = false;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
  if (!open_) return nullptr;
  auto it = chunks_.find(path);
  if (it == chunks_.end()) it = chunks_.emplace(path, Mix_LoadWAV(path.c_str())).first;
  return it->second;
}

Mix_Music* SdlAudioBackend::music(const std::string& path) {
  if (!open_) return nullptr;
  auto it = tracks_.find(path);
  if (it == tracks_.end()) it = tracks_.emplace(path, Mix_LoadMUS(path.c_str())).first;
  return it->second;
}

void SdlAudioBackend::preloadEffect(const std::string& path) {
  chunk(path);
}

int SdlAudioBackend::playEffect(const std::string& path, bool loop, float volume) {
  Mix_Chunk* c = chunk(path);
  if (!c) return 0;
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0) return 0;
  Mix_Volume(channel, mixVolume(volume));
  paused_.erase(channel);
  return nextId_++;
}

void SdlAudioBackend::stopAllEffects() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  paused_.clear();
}

// Which channels are paused is our own record, not Mix_Paused: the mixer marks a channel paused
// with the tick count of the pause, so a pause in the first millisecond after the SDL
// library started its clock reads as not paused at all.
void SdlAudioBackend::pauseAllEffects() {
  if (!open_) return;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Mix_Playing(ch) && !paused_.contains(ch)) {
      Mix_Pause(ch);
      paused_.insert(ch);
    }
  }
}

void SdlAudioBackend::resumeAllEffects() {
  if (!open_) return;
  for (int ch : paused_)
    Mix_Resume(ch);
  paused_.clear();
}

void SdlAudioBackend::setEffectsVolume(float volume) {
  if (open_) Mix_Volume(-1, mixVolume(volume));
}

void SdlAudioBackend::preloadMusic(const std::string& path) {
  music(path);
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop) {
  if (!open_) return;
  Mix_Music* m = music(path);
  // The game asked for another track: the old one ends even when the new one cannot play.
  if (!m) {
    Mix_HaltMusic();
    return;
  }
  Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudioBackend::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlAudioBackend::pauseMusic() {
  if (open_) Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic() {
  if (open_) Mix_ResumeMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(mixVolume(volume));
}

}  // namespace engine
