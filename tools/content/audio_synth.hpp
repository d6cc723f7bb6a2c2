// audio_synth.hpp: a small synthesiser for the game's sounds: mono signals, oscillators, noise,
// filters, envelopes, seamless loops, loudness matching, and WAV / MP3 writers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content::audio {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2 * kPi;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double noteHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

inline std::size_t samplesFor(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

// A mono signal in the range -1..1 being built by adding parts into it.
class Signal {
 public:
  explicit Signal(double seconds) : samples_(samplesFor(seconds), 0.0f) {}
  std::size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
  float& operator[](std::size_t i) { return samples_[i]; }
  float operator[](std::size_t i) const { return samples_[i]; }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds `part` starting at `start` seconds; samples past the end are dropped.
  void mix(const std::vector<float>& part, double start, double gain = 1.0);
  // Adds one sample, ignoring positions outside the signal.
  void addAt(std::size_t index, float value) {
    if (index < samples_.size()) samples_[index] += value;
  }

 private:
  std::vector<float> samples_;
};

// Deterministic white noise in -1..1 (xorshift), seeded from a file name.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  static Noise forName(const std::string& name);
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }
  // Uniform in [lo, hi).
  double uniform(double lo, double hi) { return lo + (hi - lo) * (next() * 0.5 + 0.5); }

 private:
  std::uint32_t state_;
};

// A second-order filter (the usual cookbook forms); set() may be called per block for sweeps.
class Biquad {
 public:
  enum class Kind { lowpass, highpass, bandpass, peak };
  Biquad(Kind kind, double hz, double q, double gainDb = 0) { set(kind, hz, q, gainDb); }
  void set(Kind kind, double hz, double q, double gainDb = 0);
  float process(float x) {
    double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Oscillator shapes. Saw and square use a polynomial band-limiting step, so bright voices stay
// free of aliasing whistles.
enum class Wave { sine, triangle, saw, square, soft };

// A phase-accumulating oscillator; call next(frequency) once per sample.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double phase = 0) : wave_(wave), phase_(phase) {}
  float next(double hz);

 private:
  Wave wave_;
  double phase_;
  double triangleState_ = 0;
};

// Attack-decay-sustain-release level at time t of a note held for `hold` seconds.
double adsr(double t, double hold, double attack, double decay, double sustain, double release);
// Percussive envelope: a short linear attack, then exponential decay with the given time constant.
inline double hit(double t, double attack, double decayTau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decayTau);
}
// Exponential glide from `from` to `to` Hz over `dur` seconds (held afterwards).
inline double glide(double t, double dur, double from, double to) {
  double k = std::clamp(t / dur, 0.0, 1.0);
  return from * std::pow(to / from, k);
}

// Ramps the first and the last `seconds` of a signal in and out (no click at either end).
void fadeEdges(Signal& s, double fadeIn, double fadeOut);
// Makes the signal loop seamlessly: the last `overlap` seconds are crossfaded into the start with
// equal-power curves and then cut off, so that the end flows into the beginning.
void foldLoop(Signal& s, double overlap);
// Makes the signal a loop of `period` seconds: everything after the period (the ringing of the
// last notes) is added back onto the start, as if the sound had been playing round and round.
void wrapLoop(Signal& s, double period);
// Scales the signal so that its loudest `window` seconds reach `rmsDb` (dB full scale), then
// limits the peak to `peakDb` with a soft curve. Gives effects and tracks even loudness.
void matchLoudness(Signal& s, double rmsDb, double peakDb, double window = 0.3);
// Loudest RMS over a sliding window, in dB full scale.
double loudestRmsDb(const std::vector<float>& samples, double window);

// Writers. WAV: 16-bit PCM mono. MP3: MPEG-1 layer III mono (libmp3lame), constant bit rate.
void writeWav(const std::filesystem::path& path, const Signal& s);
void writeMp3(const std::filesystem::path& path, const Signal& s, int kbps);

}  // namespace content::audio
