// audio_effects.cpp: every sound effect of the game, synthesised: button pops, chimes, water,
// bubbles, brushing, buzzing flies, a soft cry, a happy "yupi" and the rest.
#include <functional>
#include <string>
#include <vector>

#include "audio_synth.hpp"
#include "audio_voices.hpp"
#include "registry.hpp"

namespace content::audio {
namespace {

using K = Biquad::Kind;

// Short level curve helpers used by many effects.
auto flat(double v) {
  return [v](double) { return v; };
}
auto env(double attack, double tau) {
  return [=](double t) { return hit(t, attack, tau); };
}
auto pitch(double from, double to, double dur) {
  return [=](double t) { return glide(t, dur, from, to); };
}
// A level that rises over `a`, holds, and falls over the last `r` seconds of `dur`.
auto swell(double dur, double a, double r) {
  return [=](double t) {
    double up = std::min(1.0, t / a);
    double down = std::clamp((dur - t) / r, 0.0, 1.0);
    return up * down;
  };
}

// ---- interface ----

Signal btnBack(Noise&) {
  Signal s(0.32);
  addTone(s, 0, 0.14, Wave::soft, pitch(900, 640, 0.12), env(0.004, 0.05));
  addTone(s, 0.09, 0.22, Wave::soft, pitch(640, 430, 0.16), env(0.004, 0.07));
  return s;
}

Signal addCapsule(Noise& n) {
  Signal s(0.8);
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    addBell(s, i * 0.07, noteHz(notes[i]), 0.5, 0.18);
  for (int i = 0; i < 6; ++i)
    addBlip(s, 0.05 + i * 0.05, n.uniform(900, 1500), 0.8, 0.06, 0.25);
  return s;
}

Signal btnPlay(Noise&) {
  Signal s(0.55);
  addTone(s, 0, 0.08, Wave::sine, pitch(500, 1100, 0.06), env(0.002, 0.03), 0.6);
  addBell(s, 0.03, noteHz(79), 0.6, 0.14);
  addBell(s, 0.1, noteHz(84), 0.7, 0.18);
  return s;
}

Signal optionSup(Noise& n) {
  Signal s(0.16);
  addMallet(s, 0, noteHz(81), 0.8, 0.03);
  addNoise(s, n, 0, 0.02, K::bandpass, 2, flat(3000), env(0.001, 0.004), 0.5);
  return s;
}

Signal changeObject(Noise& n) {
  Signal s(0.5);
  addNoise(s, n, 0, 0.22, K::bandpass, 1.5, pitch(600, 4000, 0.22), swell(0.22, 0.1, 0.1), 0.7);
  addBell(s, 0.16, noteHz(88), 0.5, 0.12);
  addBell(s, 0.2, noteHz(91), 0.35, 0.12);
  return s;
}

Signal popBubble(Noise&) {
  Signal s(0.14);
  addTone(s, 0, 0.1, Wave::sine, pitch(380, 1300, 0.05), env(0.001, 0.025));
  return s;
}

Signal finishAction(Noise& n) {
  Signal s(1.4);
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 3; ++i)
    addMallet(s, i * 0.11, noteHz(notes[i]), 0.7, 0.2);
  addBell(s, 0.33, noteHz(84), 0.8, 0.35);
  addBell(s, 0.33, noteHz(88), 0.4, 0.3);
  for (int i = 0; i < 8; ++i)
    addBell(s, 0.4 + i * 0.06, n.uniform(2200, 3600), 0.12, 0.08);
  return s;
}

Signal error(Noise&) {
  Signal s(0.55);
  addTone(s, 0, 0.2, Wave::triangle, flat(noteHz(67)), swell(0.2, 0.01, 0.06), 0.7);
  addTone(s, 0.2, 0.3, Wave::triangle, pitch(noteHz(62), noteHz(60), 0.3), swell(0.3, 0.01, 0.15),
          0.7);
  return s;
}

Signal sameCards(Noise&) {
  Signal s(0.8);
  addBell(s, 0, noteHz(83), 0.6, 0.2);
  addBell(s, 0.09, noteHz(88), 0.8, 0.3);
  return s;
}

Signal selectObject(Noise&) {
  Signal s(0.22);
  addTone(s, 0, 0.18, Wave::soft, pitch(330, 720, 0.12), env(0.003, 0.05));
  return s;
}

Signal objectSelect(Noise& n) {  // a card turned over: a papery flick and a soft tick
  Signal s(0.22);
  addNoise(s, n, 0, 0.09, K::bandpass, 1.2, pitch(1500, 5000, 0.09), env(0.005, 0.025), 0.8);
  addMallet(s, 0.06, noteHz(86), 0.3, 0.03);
  return s;
}

Signal countReverse(Noise&) {  // under one second: it plays three times, a second apart
  Signal s(0.35);
  addTone(s, 0, 0.3, Wave::soft, flat(noteHz(76)), swell(0.3, 0.005, 0.22));
  addBell(s, 0, noteHz(88), 0.25, 0.05);
  return s;
}

Signal yupi(Noise& n) {  // "yu-pi!": two bright vocal syllables and a sparkle
  Signal s(1.0);
  addVoice(
      s, 0, 0.24, kVowelI, kVowelU, pitch(420, 560, 0.24), [](double t) { return t / 0.08; },
      swell(0.24, 0.03, 0.06));
  addNoise(s, n, 0.25, 0.02, K::highpass, 0.8, flat(2000), env(0.001, 0.006), 0.5);  // the "p"
  addVoice(s, 0.27, 0.36, kVowelI, kVowelI, pitch(640, 820, 0.2), flat(0), swell(0.36, 0.02, 0.14));
  for (int i = 0; i < 6; ++i)
    addBell(s, 0.35 + i * 0.07, n.uniform(2000, 3400), 0.15, 0.08);
  return s;
}

Signal siii(Noise& n) {  // "siii!": a hiss and a long happy rising "ee"
  Signal s(0.95);
  addNoise(s, n, 0, 0.14, K::highpass, 0.7, flat(5000), swell(0.14, 0.03, 0.04), 0.35);
  addVoice(
      s, 0.12, 0.75, kVowelI, kVowelI, [](double t) { return glide(t, 0.5, 480, 760); }, flat(0),
      swell(0.75, 0.03, 0.3));
  return s;
}

// ---- bathroom ----

Signal openTap(Noise& n) {  // a squeaky tap turning, then water starting
  Signal s(0.9);
  addTone(
      s, 0, 0.35, Wave::triangle, [](double t) { return 900 + 160 * std::sin(t * 38) + 300 * t; },
      swell(0.35, 0.03, 0.1), 0.35);
  addNoise(s, n, 0.25, 0.65, K::bandpass, 0.9, flat(2500), swell(0.65, 0.2, 0.3), 0.7);
  return s;
}

Signal shampoo(Noise& n) {  // a squeeze and a soft squelch
  Signal s(0.55);
  addNoise(s, n, 0, 0.3, K::bandpass, 4, pitch(300, 900, 0.3), swell(0.3, 0.05, 0.1), 0.9);
  addTone(s, 0.28, 0.2, Wave::sine, pitch(200, 90, 0.2), env(0.005, 0.05), 0.5);
  return s;
}

// A rubbing sound for `dur` seconds at `rate` strokes per second; bubbles pop in between.
Signal rubbing(Noise& n, double dur, double rate, double hz, double bubbles) {
  Signal s(dur);
  addNoise(
      s, n, 0, dur, K::bandpass, 1.2,
      [=](double t) { return hz * (1 + 0.25 * std::sin(kTwoPi * rate * t)); },
      [=](double t) { return 0.35 + 0.65 * std::pow(std::sin(kPi * rate * t), 2); }, 0.8);
  int count = static_cast<int>(dur * bubbles);
  for (int i = 0; i < count; ++i) {
    addBlip(s, n.uniform(0, dur - 0.08), n.uniform(600, 1400), 0.6, 0.05, 0.22);
  }
  return s;
}

Signal washHead(Noise& n) {
  return rubbing(n, 4.35, 3, 1400, 6);
}
Signal washBody(Noise& n) {
  return rubbing(n, 4.35, 4, 2400, 3);
}
Signal brushing(Noise& n) {
  return rubbing(n, 2.25, 5, 4200, 0);
}

Signal shower(Noise& n) {  // about five seconds of running water with drops
  Signal s(5.0);
  addNoise(s, n, 0, 5.0, K::bandpass, 0.7, flat(3200), swell(5.0, 0.3, 0.8), 0.8);
  addNoise(s, n, 0, 5.0, K::lowpass, 0.7, flat(700), swell(5.0, 0.3, 0.8), 0.4);
  for (int i = 0; i < 60; ++i)
    addBlip(s, n.uniform(0.1, 4.6), n.uniform(900, 2200), 0.5, 0.03, 0.15);
  return s;
}

Signal pasteOnBrush(Noise& n) {
  Signal s(0.5);
  addNoise(s, n, 0, 0.35, K::bandpass, 5, pitch(500, 1300, 0.35), swell(0.35, 0.04, 0.12), 0.9);
  addMallet(s, 0.36, noteHz(84), 0.2, 0.04);
  return s;
}

Signal wiping(Noise& n) {  // soft towel or wipe strokes with a gentle squeak now and then
  Signal s(3.3);
  addNoise(
      s, n, 0, 3.3, K::bandpass, 0.9,
      [](double t) { return 1800 + 600 * std::sin(kTwoPi * 1.5 * t); },
      [](double t) { return 0.25 + 0.75 * std::pow(std::sin(kPi * 1.5 * t), 2); }, 0.8);
  for (double at : {0.4, 1.5, 2.5}) {
    addTone(s, at, 0.12, Wave::sine, pitch(1500, 1900, 0.12), swell(0.12, 0.02, 0.05), 0.12);
  }
  return s;
}

Signal splash(Noise& n) {
  Signal s(0.9);
  addNoise(s, n, 0, 0.6, K::bandpass, 0.8, pitch(3500, 600, 0.5), env(0.005, 0.15), 1.0);
  for (int i = 0; i < 10; ++i)
    addBlip(s, n.uniform(0.1, 0.7), n.uniform(700, 1800), 0.7, 0.05, 0.3);
  return s;
}

Signal quack(Noise&) {  // a rubber duck's squeaky quack
  Signal s(0.42);
  addVoice(
      s, 0, 0.32, kVowelA, kVowelE, [](double t) { return 520 + 180 * std::sin(t * 18); },
      [](double t) { return t / 0.3; }, swell(0.32, 0.02, 0.1));
  return s;
}

Signal bubbleUp(Noise& n) {  // a slide-whistle rise as the big bubble lifts the pet
  Signal s(1.1);
  addTone(
      s, 0, 1.0, Wave::sine,
      [](double t) { return glide(t, 0.9, 300, 1300) * (1 + 0.02 * std::sin(t * 40)); },
      swell(1.0, 0.05, 0.3), 0.8);
  for (int i = 0; i < 5; ++i)
    addBlip(s, 0.2 + i * 0.15, n.uniform(800, 1500), 0.8, 0.05, 0.25);
  return s;
}

// ---- kitchen ----

Signal cupboardOpen(Noise& n) {
  Signal s(0.7);
  addTone(
      s, 0, 0.45, Wave::triangle, [](double t) { return 420 + 120 * t + 40 * std::sin(t * 60); },
      swell(0.45, 0.05, 0.15), 0.3);
  addNoise(s, n, 0.4, 0.15, K::lowpass, 1, flat(400), env(0.003, 0.04), 0.8);
  return s;
}

Signal cupboardClose(Noise& n) {
  Signal s(0.4);
  addTone(s, 0, 0.2, Wave::sine, pitch(160, 80, 0.15), env(0.002, 0.05), 0.9);
  addNoise(s, n, 0, 0.05, K::bandpass, 1.5, flat(1500), env(0.001, 0.012), 0.6);
  return s;
}

Signal fridgeOpen(Noise& n) {
  Signal s(0.8);
  addNoise(s, n, 0, 0.12, K::bandpass, 2, pitch(300, 1200, 0.12), env(0.003, 0.04), 0.9);
  addTone(s, 0.08, 0.7, Wave::soft, flat(110), swell(0.7, 0.15, 0.3), 0.3);
  addBell(s, 0.12, noteHz(91), 0.15, 0.1);
  return s;
}

Signal pouring(Noise& n) {  // a liquid being poured: a gurgling, bubbling stream
  Signal s(2.25);
  addNoise(s, n, 0, 2.25, K::bandpass, 1.5, flat(1200), flat(0.5), 0.6);
  for (int i = 0; i < 34; ++i)
    addBlip(s, n.uniform(0, 2.15), n.uniform(350, 900), 0.9, 0.07, 0.35);
  return s;
}

Signal spoonClink(Noise&) {
  Signal s(0.5);
  addBell(s, 0, 2350, 0.6, 0.09);
  addBell(s, 0.004, 3710, 0.3, 0.07);
  return s;
}

void gulp(Signal& s, Noise& n, double at, double hz) {
  addTone(s, at, 0.13, Wave::sine, pitch(hz, hz * 0.55, 0.12), env(0.004, 0.04), 0.8);
  addNoise(s, n, at, 0.05, K::lowpass, 1, flat(600), env(0.002, 0.015), 0.3);
}

Signal drinkBottle(Noise& n) {
  Signal s(1.3);
  for (int i = 0; i < 4; ++i)
    gulp(s, n, 0.05 + i * 0.28, 300 - i * 15);
  return s;
}

Signal drinkCup(Noise& n) {
  Signal s(1.6);
  addNoise(s, n, 0, 0.35, K::bandpass, 1.5, pitch(1200, 2600, 0.35), swell(0.35, 0.1, 0.1), 0.5);
  for (int i = 0; i < 3; ++i)
    gulp(s, n, 0.45 + i * 0.3, 290 - i * 20);
  return s;
}

Signal eatMush(Noise& n) {  // "nyam": a humming munch and a little smack
  Signal s(0.75);
  addVoice(
      s, 0, 0.45, kVowelU, kVowelA, pitch(380, 300, 0.45), [](double t) { return t / 0.2; },
      swell(0.45, 0.04, 0.15), 0.7);
  addNoise(s, n, 0.5, 0.03, K::bandpass, 1, flat(2500), env(0.001, 0.008), 0.5);
  return s;
}

Signal eatCupcake(Noise& n) {  // munching: soft crunches and a happy "nom", every 2 s
  Signal s(2.0 + 0.3);
  // A quiet, steady chewing under the crunches, so the loop never drops to silence.
  addNoise(
      s, n, 0, 2.3, K::bandpass, 0.8, [](double t) { return 900 + 300 * std::sin(t * 25); },
      [](double t) { return 0.5 + 0.5 * std::sin(t * 25); }, 0.06);
  for (int i = 0; i < 8; ++i) {
    double at = i * 0.25 + n.uniform(0, 0.03);
    addNoise(s, n, at, 0.1, K::bandpass, 1.2, flat(n.uniform(1800, 3200)), env(0.003, 0.04), 1.0);
  }
  for (double at : {0.1, 1.1}) {
    addVoice(
        s, at, 0.55, kVowelU, kVowelO, [](double t) { return 340 + 40 * std::sin(t * 9); },
        [](double t) { return t / 0.3; }, swell(0.55, 0.06, 0.2), 0.45);
  }
  return s;
}

// ---- sick room ----

Signal flies(Noise& n) {  // two flies buzzing around, forever
  Signal s(3.2);
  for (int fly = 0; fly < 2; ++fly) {
    double base = fly == 0 ? 205 : 238;
    double wob = fly == 0 ? 2.1 : 1.3;
    addTone(
        s, 0, 3.2, Wave::saw,
        [=](double t) { return base * (1 + 0.05 * std::sin(kTwoPi * wob * t + fly)); },
        [=](double t) { return 0.45 + 0.4 * std::sin(kTwoPi * (wob * 0.75) * t + fly * 2); }, 0.25);
  }
  // Soften the buzz so it hums rather than rasps.
  Biquad soften(K::lowpass, 1600, 0.7);
  for (float& x : s.samples())
    x = soften.process(x);
  (void)n;
  return s;
}

Signal cry(Noise& n) {  // a soft "wah... wah..." baby cry that loops every 3 s
  Signal s(3.0 + 0.4);
  const double starts[] = {0.0, 1.0, 2.0};
  for (double start : starts) {
    double d = 0.85;
    addVoice(
        s, start, d, kVowelU, kVowelA,
        [=](double t) { return 470 + 90 * std::sin(kPi * t / d) - 60 * t; },
        [](double t) { return t / 0.15; }, swell(d, 0.06, 0.25), 0.6);
    // A little sob between the cries; the last one runs over the loop point.
    addNoise(s, n, start + 0.82, 0.22, K::bandpass, 1.2, flat(1300), swell(0.22, 0.05, 0.12), 0.5);
  }
  return s;
}

Signal giveCoins(Noise& n) {
  Signal s(1.1);
  for (int i = 0; i < 9; ++i) {
    double at = i * 0.075 + n.uniform(0, 0.02);
    addBell(s, at, n.uniform(2400, 3300), 0.45, 0.07);
    addBell(s, at + 0.003, n.uniform(3600, 4300), 0.2, 0.05);
  }
  return s;
}

Signal ghostPop(Noise& n) {  // a friendly "poof" and a sparkle
  Signal s(0.6);
  addNoise(s, n, 0, 0.35, K::lowpass, 0.8, pitch(2500, 300, 0.3), env(0.004, 0.09), 1.0);
  addTone(s, 0, 0.2, Wave::sine, pitch(500, 150, 0.18), env(0.002, 0.05), 0.5);
  for (int i = 0; i < 4; ++i)
    addBell(s, 0.12 + i * 0.06, n.uniform(2300, 3500), 0.15, 0.06);
  return s;
}

Signal healing(Noise& n) {  // a shimmering, looping healing glow
  Signal s(3.35);
  const double chord[] = {72, 76, 79, 83};
  for (int i = 0; i < 4; ++i) {
    addTone(
        s, 0, 3.35, Wave::sine,
        [=](double t) { return noteHz(chord[i]) * (1 + 0.003 * std::sin(t * 5 + i)); },
        [=](double t) { return 0.5 + 0.5 * std::sin(kTwoPi * t / 3.1 * (i % 2 ? 1 : 2) + i); },
        0.18);
  }
  for (int i = 0; i < 14; ++i)
    addBell(s, n.uniform(0, 3.0), n.uniform(1800, 3200), 0.12, 0.1);
  return s;
}

// How a looping effect is closed: textures are crossfaded over their last `loop` seconds;
// sequences of events repeat every `loop` seconds, with what rings past that wrapped round.
enum class Loop { none, crossfade, wrap };

struct EffectDef {
  const char* file;
  Signal (*make)(Noise&);
  Loop loopMode;
  double loop;        // crossfade length, or the loop period
  double loudnessDb;  // loudest-window RMS target
};

const EffectDef kEffects[] = {
    {"soundBtnBack.wav", btnBack, Loop::none, 0, -15},
    {"soundAddCapsule.wav", addCapsule, Loop::none, 0, -16},
    {"soundBtnPlay.mp3", btnPlay, Loop::none, 0, -15},
    {"soundOptionSup.wav", optionSup, Loop::none, 0, -15},
    {"soundChangeObject.wav", changeObject, Loop::none, 0, -16},
    {"soundOpenRegadera.mp3", openTap, Loop::none, 0, -17},
    {"soundPopBurbble.mp3", popBubble, Loop::none, 0, -14},
    {"soundFinishAction.mp3", finishAction, Loop::none, 0, -16},
    {"soundMosca.mp3", flies, Loop::crossfade, 0.2, -20},
    {"soundError.mp3", error, Loop::none, 0, -16},
    {"soundSameCards.mp3", sameCards, Loop::none, 0, -15},
    {"soundSelectObject.mp3", selectObject, Loop::none, 0, -15},
    {"soundShampo.wav", shampoo, Loop::none, 0, -15},
    {"soundWashHead.mp3", washHead, Loop::crossfade, 0.35, -19},
    {"soundWashBody.mp3", washBody, Loop::crossfade, 0.35, -19},
    {"soundRegadera.mp3", shower, Loop::none, 0, -19},
    {"soundLimpiandoBebe.mp3", wiping, Loop::crossfade, 0.3, -19},
    {"soundPastaDientes.mp3", pasteOnBrush, Loop::none, 0, -16},
    {"soundBrushDientes.mp3", brushing, Loop::crossfade, 0.25, -19},
    {"soundCryVobi.mp3", cry, Loop::wrap, 3.0, -19},
    {"soundGiveCoins.mp3", giveCoins, Loop::none, 0, -16},
    {"soundSiii.mp3", siii, Loop::none, 0, -16},
    {"soundExplodeGhost.wav", ghostPop, Loop::none, 0, -15},
    {"soundAlacenaOpen.mp3", cupboardOpen, Loop::none, 0, -16},
    {"soundAlacenaClose.mp3", cupboardClose, Loop::none, 0, -15},
    {"soundOpenRefri.mp3", fridgeOpen, Loop::none, 0, -16},
    {"soundLiquid.mp3", pouring, Loop::crossfade, 0.25, -19},
    {"soundCucharaTake.mp3", spoonClink, Loop::none, 0, -16},
    {"soundBeberPepito.mp3", drinkBottle, Loop::none, 0, -16},
    {"soundBeberTacita.mp3", drinkCup, Loop::none, 0, -16},
    {"soundComerPapilla.mp3", eatMush, Loop::none, 0, -16},
    {"soundComerCupcake.mp3", eatCupcake, Loop::wrap, 2.0, -18},
    {"soundSplashWater.mp3", splash, Loop::none, 0, -16},
    {"soundCuak.mp3", quack, Loop::none, 0, -15},
    {"soundVobiUp.mp3", bubbleUp, Loop::none, 0, -16},
    {"soundSanacion.mp3", healing, Loop::crossfade, 0.35, -19},
    {"soundObjectSelect.mp3", objectSelect, Loop::none, 0, -15},
    {"soundCountReverse.wav", countReverse, Loop::none, 0, -15},
    {"soundYupi.mp3", yupi, Loop::none, 0, -15},
};

void makeEffect(const EffectDef& def, const std::filesystem::path& path) {
  Noise noise = Noise::forName(def.file);
  Signal s = def.make(noise);
  switch (def.loopMode) {
    case Loop::none:
      fadeEdges(s, 0.001, 0.015);
      break;
    case Loop::crossfade:
      foldLoop(s, def.loop);
      break;
    case Loop::wrap:
      wrapLoop(s, def.loop);
      break;
  }
  matchLoudness(s, def.loudnessDb, -1.0);
  std::string name = def.file;
  if (name.ends_with(".wav")) {
    writeWav(path, s);
  } else {
    // The decoder's start-up silence sits between the end and the start of a loop: meet it at
    // zero so that the restart does not click.
    if (def.loopMode != Loop::none) fadeEdges(s, 0.004, 0.004);
    writeMp3(path, s, 96);
  }
}

}  // namespace
}  // namespace content::audio

CONTENT_FAMILY(audio_effects) {
  for (const auto& def : content::audio::kEffects) {
    jobs.push_back(
        {def.file, [&def](const std::filesystem::path& p) { content::audio::makeEffect(def, p); }});
  }
}
