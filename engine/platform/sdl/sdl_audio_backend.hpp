// sdl_audio_backend.hpp: sound effects and streamed music through SDL_mixer.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/services/audio.hpp"

namespace engine {

// Class representing real sound. Effects play on mixer channels (looping ones until stopped);
// music streams from its file. Without an audio device, or for a file that cannot be read,
// every call is silent and nothing fails.
class SdlAudioBackend final : public AudioBackend {
 public:
  // Starts SDL's audio and opens the device; silent when there is none.
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool hasDevice() const { return open_; }
  // What the device is doing now: effects sounding (not paused), and whether music sounds.
  int soundingEffects() const;
  bool musicSounding() const;

  void preloadEffect(const std::string& path) override;
  int playEffect(const std::string& path, bool loop, float volume) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float volume) override;

  void preloadMusic(const std::string& path) override;
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;

 private:
  void close();
  Mix_Chunk* chunk(const std::string& path);
  Mix_Music* music(const std::string& path);

  bool subsystem_ = false;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be read
  std::map<std::string, Mix_Music*> tracks_;
  std::set<int> paused_;  // channels the last pause stopped
  int nextId_ = 1;
};

}  // namespace engine
