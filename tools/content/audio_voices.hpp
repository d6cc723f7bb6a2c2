// audio_voices.hpp: instrument and sound-making voices built on the synthesiser: tones with pitch
// and level curves, shaped noise, bells, plucked strings, a little vowel voice.
#pragma once

#include <array>
#include <cmath>

#include "audio_synth.hpp"

namespace content::audio {

// 1, falling to 0 over the last 3 ms of a part: a part that is cut off never clicks.
inline double endRamp(double t, double dur) {
  return std::min(1.0, (dur - t) / 0.003);
}

// Adds a tone from `start` for `dur` seconds; `hz(t)` and `level(t)` are functions of the time
// since the tone started.
template <class Pitch, class Level>
void addTone(Signal& s, double start, double dur, Wave wave, Pitch hz, Level level,
             double gain = 1.0) {
  Oscillator osc(wave);
  std::size_t first = samplesFor(start), n = samplesFor(dur);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    s.addAt(first + i, static_cast<float>(osc.next(hz(t)) * level(t) * gain * endRamp(t, dur)));
  }
}

// Adds noise through a filter whose centre follows `hz(t)`, shaped by `level(t)`.
template <class Pitch, class Level>
void addNoise(Signal& s, Noise& noise, double start, double dur, Biquad::Kind kind, double q,
              Pitch hz, Level level, double gain = 1.0) {
  Biquad filter(kind, hz(0.0), q);
  std::size_t first = samplesFor(start), n = samplesFor(dur);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    if (i % 32 == 0) filter.set(kind, hz(t), q);  // sweeps need no per-sample update
    s.addAt(first + i,
            static_cast<float>(filter.process(noise.next()) * level(t) * gain * endRamp(t, dur)));
  }
}

// A soft bell or chime: a few inharmonic partials that die away, higher ones faster.
void addBell(Signal& s, double start, double hz, double gain, double decay = 0.6);
// A marimba-like wooden bar: fundamental and the fourth partial, short.
void addMallet(Signal& s, double start, double hz, double gain, double decay = 0.35);
// A plucked string (Karplus-Strong): `brightness` 0..1 sets how long the high tones ring.
void addPluck(Signal& s, double start, double hz, double dur, double gain, double brightness,
              Noise& noise);
// A water drop or bubble: a sine that sweeps up quickly and dies.
void addBlip(Signal& s, double start, double hz, double rise, double dur, double gain);

// Vowel formants (Hz) for the little voice.
struct Vowel {
  double f1, f2, f3;
};
inline constexpr Vowel kVowelA{850, 1300, 2900};
inline constexpr Vowel kVowelE{600, 2100, 3000};
inline constexpr Vowel kVowelI{350, 2700, 3500};
inline constexpr Vowel kVowelO{550, 950, 2800};
inline constexpr Vowel kVowelU{400, 950, 2600};

// A child-like voice: a band-limited buzz through three formant filters. `pitch(t)` is the voice
// pitch, `vowel(t)` blends the formants (0 = `from`, 1 = `to`), `level(t)` the loudness.
template <class Pitch, class Blend, class Level>
void addVoice(Signal& s, double start, double dur, Vowel from, Vowel to, Pitch pitch, Blend vowel,
              Level level, double gain = 1.0) {
  Oscillator buzz(Wave::saw);
  Oscillator vib(Wave::sine);
  std::array<Biquad, 3> formant = {Biquad(Biquad::Kind::bandpass, from.f1, 6),
                                   Biquad(Biquad::Kind::bandpass, from.f2, 8),
                                   Biquad(Biquad::Kind::bandpass, from.f3, 9)};
  std::size_t first = samplesFor(start), n = samplesFor(dur);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    if (i % 32 == 0) {
      double k = std::clamp(static_cast<double>(vowel(t)), 0.0, 1.0);
      formant[0].set(Biquad::Kind::bandpass, from.f1 + (to.f1 - from.f1) * k, 6);
      formant[1].set(Biquad::Kind::bandpass, from.f2 + (to.f2 - from.f2) * k, 8);
      formant[2].set(Biquad::Kind::bandpass, from.f3 + (to.f3 - from.f3) * k, 9);
    }
    double hz = pitch(t) * (1 + 0.012 * vib.next(5.5));
    float x = buzz.next(hz);
    double y =
        formant[0].process(x) * 1.0 + formant[1].process(x) * 0.6 + formant[2].process(x) * 0.25;
    s.addAt(first + i, static_cast<float>(y * level(t) * gain * 3.0 * endRamp(t, dur)));
  }
}

}  // namespace content::audio
