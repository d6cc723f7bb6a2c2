// audio_voices.cpp: bells, mallets, plucked strings and drops.
#include "audio_voices.hpp"

#include <vector>

namespace content::audio {

void addBell(Signal& s, double start, double hz, double gain, double decay) {
  // Partial ratios of a small, sweet bell; the strike partial is short.
  struct Partial {
    double ratio, level, tau;
  };
  const Partial partials[] = {{1.0, 1.0, decay},
                              {2.0, 0.45, decay * 0.6},
                              {2.76, 0.3, decay * 0.45},
                              {5.4, 0.16, decay * 0.2},
                              {8.93, 0.08, decay * 0.12}};
  // After six time constants the longest partial is down to about 0.25 % of its level, so stopping
  // there is inaudible. A decay of 0.35 gives 2.12 seconds.
  std::size_t first = samplesFor(start), n = samplesFor(decay * 6 + 0.02);
  for (const Partial& p : partials) {
    double f = hz * p.ratio;
    // Partials above 19845 Hz are skipped, since those beyond half the sample rate would fold back
    // as false tones. The 8.93 partial drops out once hz passes about 2222.
    if (f > kRate * 0.45) continue;
    double w = kTwoPi * f / kRate;
    for (std::size_t i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kRate;
      // The 2 ms ramp avoids a click at the onset.
      double env = (t < 0.002 ? t / 0.002 : 1.0) * std::exp(-t / p.tau);
      s.addAt(first + i, static_cast<float>(std::sin(w * i) * env * p.level * gain));
    }
  }
}

void addMallet(Signal& s, double start, double hz, double gain, double decay) {
  std::size_t first = samplesFor(start), n = samplesFor(decay * 6 + 0.02);
  double w1 = kTwoPi * hz / kRate, w4 = kTwoPi * hz * 3.93 / kRate, w10 = kTwoPi * hz * 9.2 / kRate;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double a = t < 0.003 ? t / 0.003 : 1.0;
    // The upper partials fade faster than the fundamental, so the tone mellows as it rings. The
    // highest has a fixed 10 ms constant and acts as the tap of the strike, independent of
    // `decay`.
    double v = std::sin(w1 * i) * std::exp(-t / decay) +
               0.35 * std::sin(w4 * i) * std::exp(-t / (decay * 0.25)) +
               (hz * 9.2 < kRate * 0.45 ? 0.1 * std::sin(w10 * i) * std::exp(-t / 0.01) : 0);
    s.addAt(first + i, static_cast<float>(v * a * gain));
  }
}

// Karplus-Strong string: a noise-filled delay line is read in a circle, and each pass averages
// neighbouring samples, so high frequencies die first. Filling it draws one noise value per sample
// of the period, so a note's pitch shifts what later users of the same generator receive.
void addPluck(Signal& s, double start, double hz, double dur, double gain, double brightness,
              Noise& noise) {
  // The length is cut to whole samples: 440 Hz gives 100.2, hence 100. The minimum of 2 keeps
  // line[next] distinct from line[idx].
  auto period = static_cast<std::size_t>(std::max(2.0, kRate / hz));
  std::vector<float> line(period);
  // A strongly softened noise burst as the pluck: warm rather than twangy, kind to small ears.
  float prev = 0;
  for (auto& v : line) {
    prev = prev * 0.75f + noise.next() * 0.25f;
    v = prev;
  }
  // The 0.5 belongs to the averaging of two samples. Brightness 0.6 gives 0.9937 per pass, and
  // even at 1 the factor stays below 1, so the string always decays.
  double damp = 0.5 * (0.985 + 0.0145 * std::clamp(brightness, 0.0, 1.0));
  std::size_t first = samplesFor(start), n = samplesFor(dur);
  std::size_t idx = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t next = idx + 1 == period ? 0 : idx + 1;
    float out = line[idx];
    line[idx] = static_cast<float>((line[idx] + line[next]) * damp);
    idx = next;
    double t = static_cast<double>(i) / kRate;
    // The string may still be ringing at `dur`, so the last 50 ms fade to zero.
    double tailFade = t > dur - 0.05 ? std::max(0.0, (dur - t) / 0.05) : 1.0;
    s.addAt(first + i, static_cast<float>(out * gain * tailFade));
  }
}

// The pitch moves linearly to hz * (1 + rise) at the end: 400 Hz with a rise of 0.5 ends at 600
// Hz. By then the envelope has fallen to about 6 %.
void addBlip(Signal& s, double start, double hz, double rise, double dur, double gain) {
  addTone(
      s, start, dur, Wave::sine, [&](double t) { return hz * (1 + rise * std::min(1.0, t / dur)); },
      [&](double t) { return hit(t, 0.002, dur * 0.35); }, gain);
}

}  // namespace content::audio
