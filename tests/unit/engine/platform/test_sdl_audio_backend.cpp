// test_sdl_audio_backend.cpp: real mixing on SDL's dummy audio device, and silence without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/sdl/sdl_audio_backend.hpp"

namespace {

using engine::SdlAudioBackend;

// VOBI_RESOURCES_DIR must be a string literal defined by the build, and the three recordings must
// exist in that folder.
const std::string kEffect = std::string(VOBI_RESOURCES_DIR) + "/soundBtnBack.wav";
const std::string kLoop = std::string(VOBI_RESOURCES_DIR) + "/soundOpenRegadera.mp3";
const std::string kMusic = std::string(VOBI_RESOURCES_DIR) + "/soundBgHome.mp3";

TEST(SdlAudioBackend, WithoutADeviceEveryCallIsSilentAndHarmless) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The driver variable has to be set before construction, because hasDevice() is asked straight
  // afterwards with no separate open call.
  SdlAudioBackend audio;
  EXPECT_FALSE(audio.hasDevice());
  audio.preloadEffect(kEffect);
  // Zero means nothing started; effects that do start get positive ids.
  EXPECT_EQ(audio.playEffect(kEffect, true, 1), 0);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.setEffectsVolume(0.5f);
  audio.playMusic(kMusic, true);
  audio.pauseMusic();
  EXPECT_FALSE(audio.musicSounding());
  EXPECT_EQ(audio.soundingEffects(), 0);
  ::unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioBackend, PauseResumesOnlyWhatWasPlayingAndStopEndsLoops) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioBackend audio;
  ASSERT_TRUE(audio.hasDevice());
  EXPECT_EQ(audio.playEffect("/no/such/file.wav", false, 1), 0);
  // Both effects loop, so neither can run out by itself and upset the counts below.
  int first = audio.playEffect(kLoop, true, 1);
  int second = audio.playEffect(kLoop, true, 0.3f);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);
  EXPECT_EQ(audio.soundingEffects(), 2);

  audio.pauseAllEffects();
  EXPECT_EQ(audio.soundingEffects(), 0);
  // Started while paused: it plays, and the resume must not count it twice.
  EXPECT_GT(audio.playEffect(kLoop, true, 1), 0);
  audio.resumeAllEffects();
  // The two paused loops plus the one started during the pause make 3; counting the latter twice
  // would give 4.
  EXPECT_EQ(audio.soundingEffects(), 3);
  audio.stopAllEffects();
  EXPECT_EQ(audio.soundingEffects(), 0);

  audio.playMusic(kMusic, true);
  EXPECT_TRUE(audio.musicSounding());
  audio.pauseMusic();
  EXPECT_FALSE(audio.musicSounding());
  // Resuming needs no path: the paused track carries on.
  audio.resumeMusic();
  EXPECT_TRUE(audio.musicSounding());
  audio.stopMusic();
  EXPECT_FALSE(audio.musicSounding());
  // Leaves a track sounding, so the failed request that follows has something to silence.
  audio.playMusic(kMusic, false);
  EXPECT_TRUE(audio.musicSounding());
  audio.playMusic("/no/such/track.mp3", true);  // another track was asked for: silence
  EXPECT_FALSE(audio.musicSounding());
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
