// test_audio.cpp: the audio service's state, journal and what reaches the backend.
#include "engine/services/audio.hpp"

#include <gtest/gtest.h>

#include "engine/data/file_paths.hpp"

namespace {

using engine::Audio;

// Records what the service asks of the platform.
class RecordingBackend final : public engine::AudioBackend {
 public:
  // Keeps a reference to the fixture's list, because the service takes ownership of the backend
  // and the test could not read a log kept inside it.
  explicit RecordingBackend(std::vector<std::string>& log) : log_(log) {}
  void preloadEffect(const std::string& path) override { log_.push_back("preload " + path); }
  int playEffect(const std::string& path, bool loop, float volume) override {
    // The volume is printed with six decimals, so full volume reads 1.000000 in the expected
    // lines.
    log_.push_back("effect " + path + (loop ? " loop " : " once ") + std::to_string(volume));
    // The numbers start at 1, which keeps them apart from the 0 that the service returns for an
    // effect that was not played.
    return ++lastId_;
  }
  void stopAllEffects() override { log_.push_back("stop effects"); }
  void pauseAllEffects() override { log_.push_back("pause effects"); }
  void resumeAllEffects() override { log_.push_back("resume effects"); }
  void setEffectsVolume(float v) override { log_.push_back("effects volume " + std::to_string(v)); }
  void preloadMusic(const std::string& path) override { log_.push_back("preload music " + path); }
  void playMusic(const std::string& path, bool loop) override {
    log_.push_back("music " + path + (loop ? " loop" : " once"));
  }
  void stopMusic() override { log_.push_back("stop music"); }
  void pauseMusic() override { log_.push_back("pause music"); }
  void resumeMusic() override { log_.push_back("resume music"); }
  void setMusicVolume(float v) override { log_.push_back("music volume " + std::to_string(v)); }

 private:
  std::vector<std::string>& log_;
  int lastId_ = 0;
};

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives the names a known folder: the service is asked for soundMosca.mp3 and the backend
    // receives /res/soundMosca.mp3. The setting is shared, so it is made anew for each test.
    engine::FilePaths::shared().setResourceDir("/res");
    audio_.setBackend(std::make_unique<RecordingBackend>(backend_));
    // Drops whatever the service sends while the backend is being installed, so the expected lists
    // begin with the test's own calls.
    backend_.clear();
  }
  Audio audio_;
  std::vector<std::string> backend_;
};

TEST_F(AudioTest, TracksLoopsAndPausesOfEffects) {
  audio_.playEffect("soundMosca.mp3", true);
  audio_.playEffect("soundBtnBack.wav");
  audio_.playEffect("soundCryVobi.mp3", true);
  // Only effects started with the loop flag are tracked, in starting order; the single
  // soundBtnBack.wav is left out.
  EXPECT_EQ(audio_.loopingEffects(),
            (std::vector<std::string>{"soundMosca.mp3", "soundCryVobi.mp3"}));
  audio_.pauseAllEffects();
  EXPECT_TRUE(audio_.effectsPaused());
  audio_.resumeAllEffects();
  EXPECT_FALSE(audio_.effectsPaused());
  audio_.stopAllEffects();
  // Stopping forgets the loops, whereas pausing and resuming only switch the flag.
  EXPECT_TRUE(audio_.loopingEffects().empty());
  EXPECT_EQ(backend_,
            (std::vector<std::string>{"effect /res/soundMosca.mp3 loop 1.000000",
                                      "effect /res/soundBtnBack.wav once 1.000000",
                                      "effect /res/soundCryVobi.mp3 loop 1.000000", "pause effects",
                                      "resume effects", "stop effects"}));
}

TEST_F(AudioTest, EffectsVolumeIsClampedAndReachesPlayingAndLaterEffects) {
  audio_.playEffect("soundShampo.wav", true);
  audio_.setEffectsVolume(0.3f);
  audio_.playEffect("soundBtnBack.wav");
  // Limited to the range 0 to 1: 7 becomes 1 and -1 becomes 0.
  audio_.setEffectsVolume(7);
  EXPECT_EQ(audio_.effectsVolume(), 1.0f);
  audio_.setEffectsVolume(-1);
  EXPECT_EQ(audio_.effectsVolume(), 0.0f);
  EXPECT_EQ(backend_[1], "effects volume 0.300000");
  EXPECT_EQ(backend_[2], "effect /res/soundBtnBack.wav once 0.300000");
  ASSERT_EQ(audio_.journal().size(), 5u);
  EXPECT_EQ(audio_.journal()[2].call, "playEffect");
  EXPECT_EQ(audio_.journal()[2].name, "soundBtnBack.wav");
  EXPECT_FALSE(audio_.journal()[2].loop);
  EXPECT_FLOAT_EQ(audio_.journal()[2].volume, 0.3f);
  EXPECT_EQ(audio_.journal()[3].call, "setEffectsVolume");
  // The journal keeps the value after clamping, 1, and not the 7 that was asked for.
  EXPECT_FLOAT_EQ(audio_.journal()[3].volume, 1.0f);
}

TEST_F(AudioTest, OneTrackPlaysAtATimeAndReplayingRestartsIt) {
  audio_.setBackgroundMusicVolume(0.3f);
  audio_.playBackgroundMusic("soundBgHome.mp3");
  EXPECT_EQ(audio_.currentMusic(), "soundBgHome.mp3");
  EXPECT_TRUE(audio_.isMusicPlaying());
  EXPECT_TRUE(audio_.isMusicLooping());
  // Asking for the track that is already playing is not ignored: the backend gets a second music
  // line and starts it over.
  audio_.playBackgroundMusic("soundBgHome.mp3");
  audio_.pauseBackgroundMusic();
  EXPECT_TRUE(audio_.isMusicPaused());
  audio_.resumeBackgroundMusic();
  EXPECT_FALSE(audio_.isMusicPaused());
  // Switching tracks sends no stop in between; the new play call takes the place of the old track.
  // Looping is the default and has to be turned off here.
  audio_.playBackgroundMusic("soundBgFood.mp3", false);
  EXPECT_EQ(audio_.currentMusic(), "soundBgFood.mp3");
  EXPECT_FALSE(audio_.isMusicLooping());
  audio_.stopBackgroundMusic();
  EXPECT_EQ(audio_.currentMusic(), "");
  EXPECT_FALSE(audio_.isMusicPlaying());
  EXPECT_EQ(backend_, (std::vector<std::string>{
                          "music volume 0.300000", "music /res/soundBgHome.mp3 loop",
                          "music /res/soundBgHome.mp3 loop", "pause music", "resume music",
                          "music /res/soundBgFood.mp3 once", "stop music"}));
  // Entry 0 is the volume change, so entry 1 is the first play, which carries the volume in force
  // at that time.
  EXPECT_FLOAT_EQ(audio_.journal()[1].volume, 0.3f);
  EXPECT_FLOAT_EQ(audio_.backgroundMusicVolume(), 0.3f);
}

TEST_F(AudioTest, SwitchedOffMusicAndEffectsReachNoSpeakerAndTheTrackAskedForComesBack) {
  audio_.playBackgroundMusic("soundBgHome.mp3");
  audio_.playEffect("soundMosca.mp3", true);
  // Switching off silences what is playing at once, which gives the two stop lines in the
  // backend's log.
  audio_.setMusicEnabled(false);
  audio_.setEffectsEnabled(false);
  audio_.playBackgroundMusic("soundBgFood.mp3");
  // A switched-off effect returns 0 and is lost for good, unlike music, whose name is remembered.
  EXPECT_EQ(audio_.playEffect("soundBtnPlay.mp3"), 0);
  // While switched off, the pauses still reach the backend but the resumes do not, so no sound can
  // come back through a resume.
  audio_.pauseBackgroundMusic();
  audio_.pauseAllEffects();
  audio_.resumeBackgroundMusic();
  audio_.resumeAllEffects();
  EXPECT_EQ(audio_.currentMusic(), "soundBgFood.mp3");  // what the game asked for is kept
  audio_.setEffectsEnabled(true);
  // Starts soundBgFood.mp3, the track asked for last, not the one that was playing when music was
  // turned off. The looping soundMosca.mp3 does not come back in this way when effects are
  // enabled.
  audio_.setMusicEnabled(true);
  audio_.setMusicEnabled(true);  // already on: the track does not restart
  audio_.playEffect("soundBtnPlay.mp3");
  EXPECT_EQ(backend_,
            (std::vector<std::string>{
                "music /res/soundBgHome.mp3 loop", "effect /res/soundMosca.mp3 loop 1.000000",
                "stop music", "stop effects", "pause music", "pause effects",
                "music /res/soundBgFood.mp3 loop", "effect /res/soundBtnPlay.mp3 once 1.000000"}));
  std::vector<std::pair<std::string, bool>> plays;
  for (const engine::AudioCall& c : audio_.journal()) {
    // Picks the play calls for music and effects alike. heard tells whether a call got through, so
    // the same name can appear once with false and once with true. The restart made by enabling
    // music is no call of the game and adds no entry.
    if (c.call.starts_with("play")) plays.emplace_back(c.name, c.heard);
  }
  EXPECT_EQ(plays, (std::vector<std::pair<std::string, bool>>{{"soundBgHome.mp3", true},
                                                              {"soundMosca.mp3", true},
                                                              {"soundBgFood.mp3", false},
                                                              {"soundBtnPlay.mp3", false},
                                                              {"soundBtnPlay.mp3", true}}));
  // Leaves music off on purpose, so that the check after reset shows both switches being turned on
  // again.
  audio_.setMusicEnabled(false);
  audio_.reset();
  EXPECT_TRUE(audio_.musicEnabled() && audio_.effectsEnabled());
}

TEST_F(AudioTest, NamesThatAreNotBareFilesNeverReachTheBackend) {
  // A name containing a folder part is refused before a path is built from it, so the preload
  // leaves no trace in the backend's log.
  audio_.preloadEffect("../../etc/passwd");
  EXPECT_EQ(audio_.playEffect("sub/x.wav"), 0);
  audio_.playBackgroundMusic("soundBgHome.mp3");
  audio_.playBackgroundMusic("/abs.mp3");
  // The refused track must not leave the previous one playing in its place.
  EXPECT_EQ(backend_, (std::vector<std::string>{"music /res/soundBgHome.mp3 loop", "stop music"}));
  // All four calls are in the journal, the three refused ones included.
  EXPECT_EQ(audio_.journal().size(), 4u);
}

TEST_F(AudioTest, ResetReturnsToTheStartStateAndSilencesTheBackend) {
  audio_.playEffect("soundMosca.mp3", true);
  audio_.playBackgroundMusic("soundBgHome.mp3");
  audio_.setEffectsVolume(0.2f);
  audio_.pauseAllEffects();
  // Forgets the calls that set up the state, so the list below shows what reset alone sends.
  backend_.clear();
  audio_.reset();
  EXPECT_TRUE(audio_.journal().empty());
  EXPECT_TRUE(audio_.loopingEffects().empty());
  EXPECT_FALSE(audio_.effectsPaused());
  EXPECT_FALSE(audio_.isMusicPlaying());
  EXPECT_EQ(audio_.effectsVolume(), 1.0f);
  // Reset stops the sound first and then restores both volumes, so the backend agrees with the
  // service's own starting values.
  EXPECT_EQ(backend_,
            (std::vector<std::string>{"stop effects", "stop music", "effects volume 1.000000",
                                      "music volume 1.000000"}));
  // The silent default takes over when no backend is given.
  audio_.setBackend(nullptr);
  // The silent backend gives no playing effect, so the result is 0, the same as for a refused or
  // switched-off one.
  EXPECT_EQ(audio_.playEffect("soundMosca.mp3"), 0);
}

}  // namespace
