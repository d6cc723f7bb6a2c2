// audio.hpp: the audio service the game calls, and the backend interface a platform implements.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a platform implements to make sound. Paths are full resource paths. Every call is
// no-throw; a missing or unplayable file is silently ignored.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void preloadEffect(const std::string& path) = 0;
  // Starts an effect at `volume` (0..1); returns an id (0 when nothing plays).
  virtual int playEffect(const std::string& path, bool loop, float volume) = 0;
  virtual void stopAllEffects() = 0;
  // Resume restarts only the effects that the last pause paused.
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  // Applies to the effects playing now and to later ones.
  virtual void setEffectsVolume(float volume) = 0;

  virtual void preloadMusic(const std::string& path) = 0;
  // One track at a time: replaces (and restarts) whatever track is playing.
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
};

// One call the game made, as tests read it back. `volume` is the value given to a volume call,
// the volume in force for a play call, and 0 otherwise. `heard` tells, for a play call, whether
// it reached the speakers (its switch was on) and, for a switch, the new setting.
struct AudioCall {
  std::string call, name;
  bool loop = false;
  float volume = 0;
  bool heard = false;
};

// Class representing the game's audio service: effects and one background track, by bare
// resource name. It forwards to the installed backend (silent by default) and keeps the state
// that the game asked for, which tests and the offscreen host read.
class Audio {
 public:
  static Audio& shared();

  Audio();
  ~Audio();

  // Installs the backend that makes sound; null installs the silent one.
  void setBackend(std::unique_ptr<AudioBackend> backend);

  void preloadEffect(const std::string& name);
  // Returns the backend's id, which the game may ignore.
  int playEffect(const std::string& name, bool loop = false);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  // Clamped to 0..1; applies to effects already playing too.
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }

  void preloadBackgroundMusic(const std::string& name);
  // Replaces the current track; playing the track that is playing restarts it.
  void playBackgroundMusic(const std::string& name, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void setBackgroundMusicVolume(float volume);  // clamped to 0..1
  float backgroundMusicVolume() const { return musicVolume_; }

  // State as asked for by the game. A track that was asked to play stays "playing" until it is
  // stopped or replaced (a non-looping track's natural end is not tracked).
  const std::string& currentMusic() const { return currentMusic_; }  // "" when none
  bool isMusicPlaying() const { return musicPlaying_; }
  bool isMusicPaused() const { return musicPaused_; }
  bool isMusicLooping() const { return musicLoop_; }
  // Names of the looping effects started since the last stop of all effects, once per start.
  const std::vector<std::string>& loopingEffects() const { return loopingEffects_; }
  bool effectsPaused() const { return effectsPaused_; }

  // The two switches a player sets. With music off no track reaches the speakers: the track
  // asked for is still remembered, and it starts when music is switched on again. With effects
  // off no effect reaches them, and the effects playing are stopped. Both start on.
  void setMusicEnabled(bool on);
  bool musicEnabled() const { return musicEnabled_; }
  void setEffectsEnabled(bool on);
  bool effectsEnabled() const { return effectsEnabled_; }

  const std::vector<AudioCall>& journal() const { return journal_; }
  void clearJournal() { journal_.clear(); }

  // Back to the start state (stopping any sound through the backend, both switches on), journal
  // emptied. The installed backend stays.
  void reset();

 private:
  void record(const char* call, const std::string& name = "", bool loop = false, float volume = 0,
              bool heard = false);
  // Starts the remembered track on the backend (music switched on again).
  void startRememberedMusic();

  std::unique_ptr<AudioBackend> backend_;
  float effectsVolume_ = 1;
  float musicVolume_ = 1;
  std::string currentMusic_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  bool musicLoop_ = false;
  bool effectsPaused_ = false;
  bool musicEnabled_ = true;
  bool effectsEnabled_ = true;
  std::vector<std::string> loopingEffects_;
  std::vector<AudioCall> journal_;
};

}  // namespace engine
