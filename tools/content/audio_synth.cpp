// audio_synth.cpp: the synthesiser's building blocks and the file writers.
#include "audio_synth.hpp"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace content::audio {

// A negative start is clamped to zero by samplesFor, so the part then begins at the first sample
// and is not trimmed.
void Signal::mix(const std::vector<float>& part, double start, double gain) {
  std::size_t offset = samplesFor(start);
  for (std::size_t i = 0; i < part.size() && offset + i < samples_.size(); ++i) {
    samples_[offset + i] += static_cast<float>(part[i] * gain);
  }
}

// FNV-1a hash of the name's bytes, used as the seed, so the same name gives the same random
// sequence on every run. Renaming a track in kTracks therefore changes its melody. Reading the
// bytes as unsigned keeps the hash independent of whether char is signed.
Noise Noise::forName(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : name) {
    h ^= ch;
    h *= 16777619u;
  }
  return Noise(h);
}

// Replaces the coefficients but leaves z1_ and z2_ alone, so a sweep carries on from the running
// filter state. gainDb matters only for the peak kind, and q is a divisor, so it must not be zero.
void Biquad::set(Kind kind, double hz, double q, double gainDb) {
  // The upper bound of 19845 Hz keeps w below pi, where the sine, and with it alpha, stays
  // positive.
  hz = std::clamp(hz, 10.0, kRate * 0.45);
  double w = kTwoPi * hz / kRate;
  double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
  double a0 = 1, b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  switch (kind) {
    case Kind::lowpass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Kind::highpass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Kind::bandpass:  // constant 0 dB peak gain
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Kind::peak: {
      // The square root of the linear gain, because boosting b and cutting a each contribute one
      // factor at the centre. For 12 dB, a is about 2 and the centre gain about 4; for 0 dB both
      // sides match and the signal passes unchanged.
      double a = std::pow(10.0, gainDb / 40);
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
      a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
      break;
    }
  }
  // process() has no a0 term, so everything is normalised by it here.
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

namespace {

// Polynomial band-limited step correction around a discontinuity of the phase t in 0..1.
double polyBlep(double t, double dt) {
  // Just after the jump the correction climbs from -1 to 0, and just before it from 0 to 1. For
  // the saw, both sides thus meet at 0 instead of leaping from 1 to -1. With dt at 0 neither
  // branch is taken, so nothing is divided by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

float Oscillator::next(double hz) {
  // Staying below half a cycle per sample keeps the two correction zones of polyBlep apart and
  // lets a single subtraction wrap the phase below.
  double dt = std::clamp(hz / kRate, 0.0, 0.49);
  double t = phase_;
  double v = 0;
  switch (wave_) {
    case Wave::sine:
      v = std::sin(kTwoPi * t);
      break;
    case Wave::soft:  // sine with a touch of second and third harmonic: warm, round
      v = std::sin(kTwoPi * t) + 0.22 * std::sin(2 * kTwoPi * t) + 0.08 * std::sin(3 * kTwoPi * t);
      v *= 0.8;
      break;
    case Wave::saw:
      v = 2 * t - 1 - polyBlep(t, dt);
      break;
    case Wave::square:
    case Wave::triangle: {
      double sq = t < 0.5 ? 1 : -1;
      sq += polyBlep(t, dt);
      // The square also falls at half a cycle, so the phase is shifted by 0.5 to bring that second
      // jump to the wrap point polyBlep expects.
      double t2 = t + 0.5;
      if (t2 >= 1) t2 -= 1;
      sq -= polyBlep(t2, dt);
      if (wave_ == Wave::square) {
        v = sq;
      } else {
        // A leaky integral of the band-limited square is a band-limited triangle.
        triangleState_ = dt * sq * 4 + (1 - dt * 0.5) * triangleState_;
        // Half a cycle adds dt * 4 over 0.5 / dt samples, a swing of 2, so the settled wave spans
        // roughly -1 to 1. The leak shrinks any offset to about 61 % per cycle, whatever the
        // pitch.
        v = triangleState_;
      }
      break;
    }
  }
  phase_ += dt;
  if (phase_ >= 1) phase_ -= 1;
  return static_cast<float>(v);
}

double adsr(double t, double hold, double attack, double decay, double sustain, double release) {
  if (t < 0) return 0;
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < hold) return held(t);
  double atRelease = held(hold);
  double r = (t - hold) / release;
  return r >= 1 ? 0 : atRelease * (1 - r) * (1 - r);
}

// The outermost samples become exactly 0. On a signal shorter than both ramps together, the ramps
// overlap and multiply.
void fadeEdges(Signal& s, double fadeIn, double fadeOut) {
  std::size_t n = s.size();
  std::size_t in = std::min(n, samplesFor(fadeIn)), out = std::min(n, samplesFor(fadeOut));
  for (std::size_t i = 0; i < in; ++i)
    s[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i)
    s[n - 1 - i] *= static_cast<float>(i) / out;
}

void foldLoop(Signal& s, double overlap) {
  auto& v = s.samples();
  // At most half the signal is folded, so the faded-in start and the faded-out end never share
  // samples.
  std::size_t x = std::min(samplesFor(overlap), v.size() / 2);
  if (x == 0) return;
  std::size_t body = v.size() - x;
  for (std::size_t i = 0; i < x; ++i) {
    double k = (i + 0.5) / x;
    double up = std::sin(k * kPi / 2), down = std::cos(k * kPi / 2);
    // The sample at `body` originally followed the last one kept, so starting with the old tail at
    // nearly full level continues the sound across the loop point.
    v[i] = static_cast<float>(v[i] * up + v[body + i] * down);
  }
  v.resize(body);
}

void wrapLoop(Signal& s, double period) {
  auto& v = s.samples();
  std::size_t n = samplesFor(period);
  if (n == 0 || n >= v.size()) return;
  // The modulo lets a tail longer than one period wrap several times. Only indexes below n are
  // written and only those from n up are read, so no sample is counted twice.
  for (std::size_t i = n; i < v.size(); ++i)
    v[i % n] += v[i];
  v.resize(n);
}

double loudestRmsDb(const std::vector<float>& samples, double window) {
  std::size_t w = std::max<std::size_t>(1, std::min(samples.size(), samplesFor(window)));
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
    // The sum slides by dropping the sample that leaves the window, which keeps the cost linear
    // whatever the window length.
    if (i >= w) sum -= static_cast<double>(samples[i - w]) * samples[i - w];
    if (i + 1 >= w) best = std::max(best, sum / w);
  }
  if (samples.size() < w || best == 0) best = std::max(best, sum / w);
  return best > 0 ? 10 * std::log10(best) : -200;
}

void matchLoudness(Signal& s, double rmsDb, double peakDb, double window) {
  auto& v = s.samples();
  double now = loudestRmsDb(v, window);
  // Silence reports -200 dB; without this exit it would ask for an enormous gain.
  if (now < -150) return;
  double gain = std::pow(10.0, (rmsDb - now) / 20);
  double ceiling = std::pow(10.0, peakDb / 20);
  // Soft knee: linear up to 70 % of the ceiling, then a tanh curve that never exceeds it.
  double knee = ceiling * 0.7;
  for (float& x : v) {
    double y = x * gain;
    double a = std::fabs(y);
    // With a peak of -1.5 dB the ceiling is 0.841 and the knee 0.589, so a sample scaled to 1.0
    // comes out near 0.823. The curve leaves the knee with slope 1, so there is no corner.
    if (a > knee) a = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
    x = static_cast<float>(y < 0 ? -a : a);
  }
}

namespace {

void put16(std::ofstream& out, std::uint16_t v) {
  char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
  char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
               static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
  out.write(b, 4);
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Signal& s) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot create " + path.string());
  auto n = static_cast<std::uint32_t>(s.size());
  out.write("RIFF", 4);
  // The 36 bytes are the WAVE tag (4), the format chunk (24) and the data chunk's header (8).
  put32(out, 36 + n * 2);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  put32(out, kRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, n * 2);
  std::vector<char> data(static_cast<std::size_t>(n) * 2);
  for (std::uint32_t i = 0; i < n; ++i) {
    // Clamping comes before scaling so that loud samples saturate rather than wrap round in 16
    // bits.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767));
    data[2 * i] = static_cast<char>(v & 0xff);
    data[2 * i + 1] = static_cast<char>((v >> 8) & 0xff);
  }
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void writeMp3(const std::filesystem::path& path, const Signal& s, int kbps) {
  std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
  if (!lame) throw std::runtime_error("lame_init failed");
  lame_set_in_samplerate(lame.get(), kRate);
  lame_set_out_samplerate(lame.get(), kRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_brate(lame.get(), kbps);
  lame_set_quality(lame.get(), 7);       // fast; the sounds are simple and this stays clean
  lame_set_bWriteVbrTag(lame.get(), 1);  // the info frame tells decoders the exact length
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params failed");

  // LAME's worst case is 1.25 bytes per sample plus 7200; the extra 16384 leaves room for the
  // flush, which appends to the same buffer.
  std::vector<unsigned char> mp3(s.size() * 5 / 4 + 7200 + 16384);
  int used = lame_encode_buffer_ieee_float(lame.get(), s.samples().data(), s.samples().data(),
                                           static_cast<int>(s.size()), mp3.data(),
                                           static_cast<int>(mp3.size()));
  if (used < 0) throw std::runtime_error("mp3 encoding failed for " + path.string());
  int tail = lame_encode_flush(lame.get(), mp3.data() + used, static_cast<int>(mp3.size()) - used);
  if (tail < 0) throw std::runtime_error("mp3 flush failed for " + path.string());

  // Opened for reading as well as writing, because the tag call below reads the file back before
  // rewriting its first frame.
  std::FILE* file = std::fopen(path.c_str(), "w+b");
  if (!file) throw std::runtime_error("cannot create " + path.string());
  bool ok = std::fwrite(mp3.data(), 1, static_cast<std::size_t>(used + tail), file) ==
            static_cast<std::size_t>(used + tail);
  // Rewrites the first (reserved) frame with the length and encoder delay information.
  if (ok) lame_mp3_tags_fid(lame.get(), file);
  // fclose stands first in the condition so that the file is closed even after a failed write.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace content::audio
