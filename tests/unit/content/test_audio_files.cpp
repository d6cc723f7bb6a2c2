// test_audio_files.cpp: the generated sounds are real audio: valid files, audible, not clipped,
// of even loudness, and the looping ones loop without a gap or a click.
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Audio {
  int rate = 0;
  std::vector<float> samples;  // mono, -1..1
  double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

std::vector<unsigned char> readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Reads a 16-bit PCM WAV; fails the test on anything else.
Audio readWav(const fs::path& p) {
  Audio a;
  auto bytes = readBytes(p);
  EXPECT_GE(bytes.size(), 44u) << p;
  if (bytes.size() < 44) return a;
  EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0) << p;
  EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0) << p;
  EXPECT_EQ(le32(&bytes[4]) + 8, bytes.size()) << p << ": RIFF size";
  EXPECT_EQ(le16(&bytes[20]), 1) << p << ": PCM";
  int channels = le16(&bytes[22]);
  a.rate = static_cast<int>(le32(&bytes[24]));
  EXPECT_EQ(le16(&bytes[34]), 16) << p << ": bits";
  EXPECT_EQ(std::memcmp(&bytes[36], "data", 4), 0) << p;
  std::uint32_t dataBytes = le32(&bytes[40]);
  EXPECT_EQ(dataBytes + 44, bytes.size()) << p << ": data size";
  EXPECT_EQ(channels, 1) << p;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    a.samples.push_back(static_cast<std::int16_t>(le16(&bytes[i])) / 32768.0f);
  }
  return a;
}

// Decodes an MPEG audio file with the LAME decoder; an empty result means it is not MP3.
Audio readMp3(const fs::path& p) {
  Audio a;
  auto bytes = readBytes(p);
  hip_t hip = hip_decode_init();
  std::vector<short> left(1152 * 8), right(1152 * 8);
  mp3data_struct info{};
  // The whole file goes in at once; then one frame comes out per call. The decoder sometimes
  // answers 0 while it still holds frames, so it is drained until it stays empty.
  int n = hip_decode1_headers(hip, bytes.data(), bytes.size(), left.data(), right.data(), &info);
  for (int idle = 0; idle < 3 && n >= 0;) {
    if (n > 0) {
      idle = 0;
      if (info.header_parsed) a.rate = info.samplerate;
      for (int i = 0; i < n; ++i)
        a.samples.push_back(left[static_cast<std::size_t>(i)] / 32768.0f);
    } else {
      ++idle;
    }
    n = hip_decode1_headers(hip, nullptr, 0, left.data(), right.data(), &info);
  }
  if (n < 0) a.samples.clear();
  hip_decode_exit(hip);
  return a;
}

Audio load(const std::string& file) {
  fs::path p = fs::path(VOBI_RESOURCES_DIR) / file;
  return file.ends_with(".wav") ? readWav(p) : readMp3(p);
}

std::vector<std::string> listedSounds() {
  std::ifstream list(VOBI_CONTENT_LIST);
  std::vector<std::string> files;
  std::string line;
  while (std::getline(list, line)) {
    if (line.rfind("sfx\t", 0) == 0 || line.rfind("music\t", 0) == 0) {
      files.push_back(line.substr(line.find('\t') + 1));
    }
  }
  return files;
}

double rmsDb(const std::vector<float>& v, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i)
    sum += static_cast<double>(v[i]) * v[i];
  double mean = to > from ? sum / static_cast<double>(to - from) : 0;
  return mean > 0 ? 10 * std::log10(mean) : -200;
}

double loudestWindowDb(const std::vector<float>& v, std::size_t window) {
  window = std::max<std::size_t>(1, std::min(window, v.size()));
  double best = -200;
  for (std::size_t i = 0; i + window <= v.size(); i += window / 4 + 1) {
    best = std::max(best, rmsDb(v, i, i + window));
  }
  return best;
}

// The silence a decoder adds before the first sound (encoder delay); skipped when measuring.
std::size_t leadingSilence(const std::vector<float>& v) {
  std::size_t i = 0;
  while (i < v.size() && std::fabs(v[i]) < 1e-3f)
    ++i;
  return i;
}
std::size_t trailingEnd(const std::vector<float>& v) {
  std::size_t i = v.size();
  while (i > 0 && std::fabs(v[i - 1]) < 1e-3f)
    --i;
  return i;
}

const std::set<std::string> kLoops = {
    "soundMosca.mp3",         "soundBrushDientes.mp3", "soundCryVobi.mp3",
    "soundLiquid.mp3",        "soundComerCupcake.mp3", "soundSanacion.mp3",
    "soundLimpiandoBebe.mp3", "soundWashHead.mp3",     "soundWashBody.mp3",
};

TEST(GeneratedSounds, EveryListedSoundIsAudibleUnclippedAudioOfEvenLoudness) {
  auto files = listedSounds();
  ASSERT_EQ(files.size(), 46u);
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    Audio a = load(file);
    ASSERT_EQ(a.rate, 44100);
    ASSERT_GT(a.seconds(), 0.08);
    float peak = 0;
    double sum = 0;
    std::size_t atFullScale = 0;
    for (float x : a.samples) {
      peak = std::max(peak, std::fabs(x));
      sum += x;
      if (std::fabs(x) > 0.995f) ++atFullScale;
    }
    EXPECT_GT(peak, 0.2f) << "too quiet to hear";
    EXPECT_LT(atFullScale, 4u) << "clipped";
    EXPECT_LT(std::fabs(sum / static_cast<double>(a.samples.size())), 0.02) << "DC offset";
    double loud = loudestWindowDb(a.samples, static_cast<std::size_t>(a.rate * 0.3));
    EXPECT_GT(loud, -26) << "much quieter than the other sounds";
    EXPECT_LT(loud, -9) << "much louder than the other sounds";
  }
}

TEST(GeneratedSounds, MusicTracksRunFifteenToThirtySecondsAndDiffer) {
  std::set<std::size_t> lengths;
  for (const auto& file : listedSounds()) {
    if (!file.starts_with("soundBg")) continue;
    SCOPED_TRACE(file);
    Audio a = load(file);
    EXPECT_GE(a.seconds(), 15.0);
    EXPECT_LE(a.seconds(), 30.5);
    lengths.insert(a.samples.size());
  }
  EXPECT_GE(lengths.size(), 5u) << "the places should not all share one track";
}

TEST(GeneratedSounds, LoopsJoinEndToStartWithoutAGapOrAClick) {
  std::vector<std::string> loops(kLoops.begin(), kLoops.end());
  for (const auto& file : listedSounds()) {
    if (file.starts_with("soundBg")) loops.push_back(file);
  }
  for (const auto& file : loops) {
    SCOPED_TRACE(file);
    Audio a = load(file);
    ASSERT_GT(a.seconds(), 1.0);
    const auto& v = a.samples;
    std::size_t first = leadingSilence(v), end = trailingEnd(v);
    ASSERT_LT(first + static_cast<std::size_t>(a.rate), end);
    // The decoder's padding is at most a few frames: the sound fills the file up to its ends.
    EXPECT_LT(first, 3000u);
    EXPECT_GT(end + 3000, v.size());
    // Both sides of the seam are about as loud as the whole loop: no fade to silence.
    auto quarter = static_cast<std::size_t>(a.rate * 0.25);
    double whole = rmsDb(v, first, end);
    EXPECT_GT(rmsDb(v, end - quarter, end), whole - 12) << "the end fades out";
    EXPECT_GT(rmsDb(v, first, first + quarter), whole - 12) << "the start fades in";
    // Where the sound meets the decoder's silence on either side of the seam it starts and
    // stops softly: an abrupt edge there is a click on every repeat.
    EXPECT_LT(std::fabs(v[first]), 0.05f);
    EXPECT_LT(std::fabs(v[end - 1]), 0.05f);
  }
}

TEST(GeneratedSounds, TheCountdownTickIsShorterThanTheSecondBetweenTicks) {
  Audio tick = load("soundCountReverse.wav");
  EXPECT_GT(tick.seconds(), 0.1);
  EXPECT_LT(tick.seconds(), 1.0);
}

}  // namespace
