// audio_music.cpp: the seven looping background tracks: a small composer that writes a melody,
// a bass line and a soft pad over a chord progression, with a mood of its own for each place.
#include <array>
#include <string>
#include <vector>

#include "audio_synth.hpp"
#include "audio_voices.hpp"
#include "registry.hpp"

namespace content::audio {
namespace {

enum class Lead { bell, mallet, pluck, flute, musicBox };

struct TrackDef {
  const char* file;
  double bpm;
  int beatsPerBar;
  int key;                  // MIDI note of the tonic in the melody's octave
  bool minor;               // natural minor instead of major
  std::vector<int> chords;  // scale degree (0 = tonic) of each bar; the last leads back home
  Lead lead;
  Lead second;          // a lighter answer voice, an octave up
  double notesPerBeat;  // melody density: 1 = on the beats, 2 = eighths
  bool drums;           // a soft beat under upbeat places
};

// Columns: file, tempo, beats per bar, tonic, minor, chords per bar, lead, answer, notes per
// beat, drums.
// clang-format off
const TrackDef kTracks[] = {
    // Title and hub: sunny and bouncy.
    {"soundBgHome.mp3", 116, 4, 72, false, {0, 5, 3, 4, 0, 5, 1, 4, 0, 3, 1, 4}, Lead::mallet, Lead::bell, 2, true},
    // Roster: calm, a music box over warm chords.
    {"soundBgSelect.mp3", 88, 4, 65, false, {0, 3, 5, 4, 0, 3, 1, 4}, Lead::musicBox, Lead::bell, 1, false},
    // Create and shop: playful plucks.
    {"soundBgCreate.mp3", 112, 4, 67, false, {0, 4, 5, 3, 0, 4, 3, 4, 5, 3, 1, 4}, Lead::pluck, Lead::mallet, 2, true},
    // Bathroom: bubbly and light.
    {"soundBgBathroom.mp3", 104, 4, 74, false, {0, 3, 0, 4, 5, 3, 1, 4}, Lead::bell, Lead::pluck, 2, false},
    // Kitchen: a cheerful, hungry skip.
    {"soundBgFood.mp3", 120, 4, 69, false, {0, 3, 4, 0, 5, 1, 4, 4, 0, 3, 4, 4}, Lead::mallet, Lead::pluck, 2, true},
    // Sick room: a tender lullaby in three.
    {"soundBgSick.mp3", 80, 3, 72, false, {0, 3, 0, 4, 5, 3, 1, 4}, Lead::flute, Lead::musicBox, 1, false},
    // Memory game: busy and curious, in minor.
    {"soundBgMemoryGame.mp3", 128, 4, 69, true, {0, 5, 2, 6, 0, 5, 3, 4, 0, 5, 2, 6, 3, 4, 3, 4}, Lead::pluck, Lead::mallet, 2, true},
};
// clang-format on

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// Semitones above the tonic of scale step `step` (any integer; 7 steps make an octave).
int scaleSemis(const TrackDef& t, int step) {
  const auto& scale = t.minor ? kMinor : kMajor;
  int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
  int idx = step - octave * 7;
  return scale[static_cast<std::size_t>(idx)] + 12 * octave;
}

// Beats 1 and 3 of a bar (and the first of a bar in three) carry the harmony.
bool isStrong(double beatInBar) {
  double whole = std::floor(beatInBar);
  return beatInBar == whole && static_cast<int>(whole) % 2 == 0;
}

// The chord tone of `chord` nearest to `step`.
int nearestChordTone(int chord, int step) {
  int best = step, bestDist = 99;
  for (int octave = -1; octave <= 2; ++octave) {
    for (int tone : {0, 2, 4}) {
      int cand = chord + tone + octave * 7;
      int d = std::abs(cand - step);
      if (d < bestDist) best = cand, bestDist = d;
    }
  }
  return best;
}

struct Note {
  double beat;  // start, in beats from the start of the track
  double len;   // length, in beats
  int step;     // scale step relative to the tonic
};

// A short melodic idea for four bars; chord tones on strong beats, steps in between.
std::vector<Note> compose(const TrackDef& t, const std::vector<int>& chords, int firstBar,
                          Noise& rng, int startStep) {
  std::vector<Note> notes;
  int step = startStep;
  int perBar = static_cast<int>(t.beatsPerBar * t.notesPerBeat);
  double slot = 1.0 / t.notesPerBeat;
  for (int b = 0; b < 4; ++b) {
    int chord = chords[static_cast<std::size_t>(firstBar + b) % chords.size()];
    for (int i = 0; i < perBar; ++i) {
      bool strong = isStrong(i * slot);
      double r = rng.uniform(0, 1);
      // Rests keep the melody breathing; never on the bar's first note.
      if (i > 0 && r < 0.18) continue;
      if (strong) {
        step = nearestChordTone(chord, step);
      } else {
        step += r < 0.5 ? 1 : -1;
        if (r > 0.85) step += r > 0.93 ? 1 : -1;
      }
      step = std::clamp(step, -2, 9);
      double len = slot;
      // A held note closes each two-bar half phrase.
      if ((b % 2 == 1) && i == perBar - static_cast<int>(t.notesPerBeat))
        len = slot * t.notesPerBeat;
      notes.push_back({(firstBar + b) * t.beatsPerBar + i * slot, len, step});
      if (len > slot) break;
    }
  }
  return notes;
}

void playLead(Signal& s, Lead lead, double at, double hz, double dur, double gain, Noise& rng) {
  switch (lead) {
    case Lead::bell:
      addBell(s, at, hz, gain * 0.8, 0.35);
      break;
    case Lead::musicBox:
      addBell(s, at, hz * 2, gain * 0.6, 0.5);
      break;
    case Lead::mallet:
      addMallet(s, at, hz, gain, 0.3);
      break;
    case Lead::pluck:
      addPluck(s, at, hz, std::min(1.2, dur + 0.4), gain * 1.2, 0.6, rng);
      break;
    case Lead::flute: {
      double hold = std::max(0.1, dur * 0.92);
      addTone(
          s, at, hold + 0.25, Wave::soft,
          [hz](double t) {
            return hz * (1 + 0.006 * std::sin(kTwoPi * 5 * t) * std::min(1.0, t * 3));
          },
          [hold](double t) { return adsr(t, hold, 0.06, 0.2, 0.7, 0.2); }, gain * 0.55);
      break;
    }
  }
}

// A gentle room around the instruments: four feedback delays, then two all-pass filters.
void addRoom(Signal& s, double wet) {
  const std::size_t combs[] = {1557, 1617, 1491, 1422};
  const std::size_t allpass[] = {225, 556};
  std::vector<float> out(s.size(), 0.0f);
  for (std::size_t d : combs) {
    std::vector<float> line(d, 0.0f);
    std::size_t idx = 0;
    float low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      float y = line[idx];
      low = y * 0.6f + low * 0.4f;  // darker repeats, like soft walls
      line[idx] = s[i] + low * 0.8f;
      out[i] += y * 0.25f;
      idx = idx + 1 == d ? 0 : idx + 1;
    }
  }
  for (std::size_t d : allpass) {
    std::vector<float> line(d, 0.0f);
    std::size_t idx = 0;
    for (float& x : out) {
      float buf = line[idx];
      float y = -x + buf;
      line[idx] = x + buf * 0.5f;
      x = y;
      idx = idx + 1 == d ? 0 : idx + 1;
    }
  }
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] += static_cast<float>(out[i] * wet);
}

void makeTrack(const TrackDef& t, const std::filesystem::path& path) {
  Noise rng = Noise::forName(t.file);
  const double beat = 60.0 / t.bpm;
  const int bars = static_cast<int>(t.chords.size());
  const double length = bars * t.beatsPerBar * beat;
  const double tail = 2.5;  // what still rings after the loop point wraps round to the start
  Signal s(length + tail);
  auto hzOf = [&](int step, int octaveShift) {
    return noteHz(t.key + scaleSemis(t, step) + 12 * octaveShift);
  };

  // Melody: a four-bar idea A and an answer B, arranged A B A B' ... so the tune is recognisable.
  std::vector<Note> melody;
  std::vector<Note> ideaA = compose(t, t.chords, 0, rng, 2);
  for (int phrase = 0; phrase * 4 < bars; ++phrase) {
    std::vector<Note> part;
    if (phrase % 2 == 0) {
      for (Note n : ideaA) {
        n.beat += phrase * 4 * t.beatsPerBar;
        // The repeat follows this phrase's chords where they differ from the first phrase's.
        int bar = static_cast<int>(n.beat / t.beatsPerBar);
        if (bar < bars && isStrong(n.beat - bar * t.beatsPerBar)) {
          n.step = nearestChordTone(t.chords[static_cast<std::size_t>(bar)], n.step);
        }
        part.push_back(n);
      }
    } else {
      part = compose(t, t.chords, phrase * 4, rng, ideaA.back().step);
    }
    melody.insert(melody.end(), part.begin(), part.end());
  }
  for (const Note& n : melody) {
    double at = n.beat * beat;
    if (at >= length) continue;
    playLead(s, t.lead, at, hzOf(n.step, 0), n.len * beat, 0.5, rng);
  }
  // The answer voice echoes every second bar's opening notes an octave up, softly.
  for (const Note& n : melody) {
    int bar = static_cast<int>(n.beat / t.beatsPerBar);
    double inBar = n.beat - bar * t.beatsPerBar;
    if (bar % 2 == 1 && inBar < 2 && n.beat * beat + beat * 0.5 < length) {
      playLead(s, t.second, (n.beat + 0.5) * beat, hzOf(n.step, 1), n.len * beat, 0.16, rng);
    }
  }

  for (int bar = 0; bar < bars; ++bar) {
    int chord = t.chords[static_cast<std::size_t>(bar)];
    double start = bar * t.beatsPerBar * beat;
    double barLen = t.beatsPerBar * beat;
    // Pad: the triad held through the bar, soft and round.
    for (int tone : {0, 2, 4}) {
      double hz = hzOf(chord + tone, -1);
      addTone(
          s, start, barLen + 0.6, Wave::triangle, [hz](double) { return hz; },
          [barLen](double x) { return adsr(x, barLen, 0.25, 0.4, 0.75, 0.5); }, 0.07);
    }
    // Bass: root on the first beat, fifth (or root) later in the bar.
    double rootHz = hzOf(chord, -2);
    auto bassNote = [&](double at, double hz, double len) {
      addTone(
          s, at, len + 0.1, Wave::soft, [hz](double) { return hz; },
          [len](double x) { return adsr(x, len, 0.01, 0.2, 0.6, 0.08); }, 0.32);
    };
    bassNote(start, rootHz, beat * 1.6);
    if (t.beatsPerBar == 4) {
      bassNote(start + 2 * beat, bar % 2 ? hzOf(chord + 4, -2) : rootHz, beat * 1.6);
    } else {
      bassNote(start + beat, hzOf(chord + 4, -2), beat * 0.8);
      bassNote(start + 2 * beat, hzOf(chord + 4, -2), beat * 0.8);
    }
    if (t.drums) {
      for (int b = 0; b < t.beatsPerBar; ++b) {
        double at = start + b * beat;
        if (b % 2 == 0) {
          addTone(
              s, at, 0.2, Wave::sine, [](double x) { return glide(x, 0.08, 150, 55); },
              [](double x) { return hit(x, 0.002, 0.06); }, 0.45);
        }
        for (int half = 0; half < 2; ++half) {
          addNoise(
              s, rng, at + half * beat / 2, 0.06, Biquad::Kind::highpass, 0.7,
              [](double) { return 7000.0; }, [](double x) { return hit(x, 0.002, 0.015); },
              half ? 0.06 : 0.09);
        }
      }
    }
  }
  addRoom(s, 0.22);
  wrapLoop(s, length);
  matchLoudness(s, -17, -1.5, 3.0);
  fadeEdges(s, 0.004, 0.004);
  writeMp3(path, s, 112);
}

}  // namespace
}  // namespace content::audio

CONTENT_FAMILY(audio_music) {
  for (const auto& track : content::audio::kTracks) {
    jobs.push_back({track.file, [&track](const std::filesystem::path& p) {
                      content::audio::makeTrack(track, p);
                    }});
  }
}
