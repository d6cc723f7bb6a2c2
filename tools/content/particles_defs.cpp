// particles_defs.cpp: the game's particle effect definitions (bubbles, foam, water, sparkles,
// hearts, confetti, tears, steam...), written as property lists in the engine's format.
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "registry.hpp"

namespace content {
namespace {

// A table pairs each output file name with a small function that fills in an Effect, starting from
// neutral defaults and changing only what that effect needs. Each function also calls burst for a
// timed emission or stream for an endless one, which together set duration, rate and pool size so
// that the three agree. The family at the end turns every table row into a job; when it runs, the
// job builds the Effect and writes all its fields as a property list. The defaults here make
// opaque white.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;
};

// Every key of the definition format, with neutral defaults. Sizes and distances are in design
// pixels: the game scales them to the screen.
struct Effect {
  std::string texture = "fxDot.png";
  // This default and the next two never reach a file from the table: every entry calls burst or
  // stream, and both set all three fields.
  int maxParticles = 30;
  double duration = -1;  // -1: emits for ever
  double emissionRate = 10;
  double lifespan = 1, lifespanVariance = 0;
  // Degrees, counted anticlockwise from the right: 90 is up and 270 is down. A variance is the
  // spread either way, so 180 covers every direction.
  double angle = 90, angleVariance = 0;
  // particleGoteo alone leaves endSize at -1, and the number is written out unchanged.
  double startSize = 20, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
  double startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
  // The variances must start at zero explicitly, because a plain Color is all ones. The end colour
  // is white with alpha 0, so an effect that sets no end colour fades out.
  Color startColor, startColorVariance{0, 0, 0, 0}, endColor{1, 1, 1, 0},
      endColorVariance{0, 0, 0, 0};
  double positionVarianceX = 0, positionVarianceY = 0;
  std::string positionType = "relative";
  // Mode 0 goes with the speed and gravity fields, mode 1 with the radius and rotation fields
  // further down. An effect fills in one group and leaves the other at its zeros.
  int emitterMode = 0;
  double gravityX = 0, gravityY = 0, speed = 0, speedVariance = 0;
  // No effect in the table changes these four, yet they are written as zeros so that every file
  // carries the full set of keys.
  double radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
  double startRadius = 0, startRadiusVariance = 0, endRadius = 0, endRadiusVariance = 0;
  double rotatePerSecond = 0, rotatePerSecondVariance = 0;
  bool additive = false;
};

Color rgba(double r, double g, double b, double a) {
  return {r, g, b, a};
}

// A burst: emits `count` particles within `seconds`, then finishes when the last one dies.
void burst(Effect& e, int count, double seconds) {
  e.duration = seconds;
  e.maxParticles = count;
  // Rate times duration gives back the count: 80 particles in 1.2 s is about 66.7 a second. The
  // seconds must be above zero. Lifespan plays no part, so burst may be called before the lifespan
  // is set.
  e.emissionRate = count / seconds;
}

// A steady stream sized so that the pool is never empty: rate x longest life fits in it.
void stream(Effect& e, double rate) {
  e.duration = -1;
  e.emissionRate = rate;
  // Reads the lifespan and its variance, so both must be set before the call; otherwise the pool
  // is sized for the default life of 1 s. The cast drops the fraction and the 2 makes up for it: 5
  // a second with a life of 2.2 + 0.5 gives 13.5, cut to 13, so 15.
  e.maxParticles = static_cast<int>(rate * (e.lifespan + e.lifespanVariance)) + 2;
}

using Maker = std::function<Effect()>;

// Holds functions and not finished Effects, so each one is built when its job runs. They capture
// nothing and share no state, which lets several threads call them at once. Jobs keep references
// into this vector, so it must stay const and live as long as the program.
const std::vector<std::pair<const char*, Maker>> kEffects = {
    // A whiff of bad smell drifting up around a pet that wants a bath.
    {"particleTufito.plist",
     [] {
       Effect e;
       e.texture = "fxStink.png";
       e.lifespan = 2.2, e.lifespanVariance = 0.5;
       e.angle = 90, e.angleVariance = 25, e.speed = 22, e.speedVariance = 8;
       // A positive gravityY adds to the upward drift here; effects whose particles fall use a
       // negative one.
       e.gravityX = 0, e.gravityY = 6;
       // Growing while the alpha runs from 0.7 to 0 makes each whiff spread and thin out instead
       // of vanishing at once.
       e.startSize = 34, e.startSizeVariance = 8, e.endSize = 60, e.endSizeVariance = 12;
       e.startSpin = -15, e.startSpinVariance = 15, e.endSpin = 15, e.endSpinVariance = 15;
       e.startColor = rgba(0.62, 0.78, 0.32, 0.7), e.startColorVariance = rgba(0.08, 0.08, 0.05, 0);
       e.endColor = rgba(0.55, 0.7, 0.3, 0);
       e.positionVarianceX = 70, e.positionVarianceY = 80;
       stream(e, 5);
       return e;
     }},
    // Little twinkles over a freshly bathed pet on its card.
    {"particleCleanMini.plist",
     [] {
       Effect e;
       e.texture = "fxSparkle.png";
       e.lifespan = 1.1, e.lifespanVariance = 0.4;
       // The angle stays at its default 90, and the variance of 180 turns that into a full circle.
       // The low speed keeps the twinkles close to where they appear.
       e.angleVariance = 180, e.speed = 8, e.speedVariance = 4;
       e.startSize = 30, e.startSizeVariance = 10, e.endSize = 6;
       e.startSpin = 0, e.startSpinVariance = 45, e.endSpin = 90, e.endSpinVariance = 45;
       // Blue varies by 0.15 around 0.85, from 0.7 to 1, so the tint moves between pale yellow and
       // white without leaving the range.
       e.startColor = rgba(1, 1, 0.85, 1), e.startColorVariance = rgba(0, 0, 0.15, 0);
       e.endColor = rgba(1, 0.95, 0.7, 0);
       e.positionVarianceX = 70, e.positionVarianceY = 95;
       e.additive = true;
       stream(e, 7);
       return e;
     }},
    // Bubbles rising from the tub.
    {"particleBurbble.plist",
     [] {
       Effect e;
       e.texture = "fxBubble.png";
       e.lifespan = 2.4, e.lifespanVariance = 0.8;
       e.angle = 90, e.angleVariance = 15, e.speed = 60, e.speedVariance = 25;
       e.gravityY = 12;
       e.startSize = 30, e.startSizeVariance = 14, e.endSize = 42, e.endSizeVariance = 14;
       e.startColor = rgba(1, 1, 1, 0.95), e.endColor = rgba(0.85, 0.95, 1, 0);
       // The spread is 260 to either side, so the bubbles start along a strip 520 wide and only 20
       // high.
       e.positionVarianceX = 260, e.positionVarianceY = 10;
       stream(e, 10);
       return e;
     }},
    // Foam under the finger while rubbing (and on the teeth); it trails behind the finger.
    {"particleSpuma.plist",
     [] {
       Effect e;
       e.texture = "fxFoam.png";
       e.lifespan = 0.8, e.lifespanVariance = 0.3;
       e.angleVariance = 180, e.speed = 18, e.speedVariance = 8;
       e.startSize = 14, e.startSizeVariance = 5, e.endSize = 22, e.endSizeVariance = 5;
       e.startSpin = 0, e.startSpinVariance = 180, e.endSpin = 0, e.endSpinVariance = 180;
       e.startColor = rgba(1, 1, 1, 0.95), e.endColor = rgba(0.92, 0.97, 1, 0);
       e.positionVarianceX = 12, e.positionVarianceY = 12;
       // Unlike the default "relative", this leaves foam already emitted in place while the
       // emitter moves on, which makes the trail.
       e.positionType = "free";
       // 30 a second with a longest life of 1.1 s needs 33 particles, so the pool is 35.
       stream(e, 30);
       return e;
     }},
    // The shower: drops falling from above the pet's head.
    {"particleWater.plist",
     [] {
       Effect e;
       e.texture = "fxDrop.png";
       e.lifespan = 1.0, e.lifespanVariance = 0.15;
       // The drops start fast and downwards, and gravity adds to it: in 1 s a typical one covers
       // 380 + 600 / 2 = 680 design pixels.
       e.angle = 270, e.angleVariance = 5, e.speed = 380, e.speedVariance = 60;
       e.gravityY = -600;
       e.startSize = 18, e.startSizeVariance = 6, e.endSize = 14, e.endSizeVariance = 4;
       // The end alpha is 0.25 and not 0, so a drop is still visible when its life ends.
       e.startColor = rgba(0.72, 0.9, 1, 0.9), e.endColor = rgba(0.72, 0.9, 1, 0.25);
       e.positionVarianceX = 110, e.positionVarianceY = 5;
       // This is the largest pool among the streams after the confetti's: 90 x 1.15 is 103.5, so
       // 105.
       stream(e, 90);
       return e;
     }},
    // Drips from the wet pet while it is dried.
    {"particleGoteo.plist",
     [] {
       Effect e;
       e.texture = "fxDrop.png";
       e.lifespan = 0.9, e.lifespanVariance = 0.2;
       e.angle = 270, e.angleVariance = 4, e.speed = 30, e.speedVariance = 10;
       // The small start speed leaves the fall to gravity: in 0.9 s about 27 pixels come from the
       // speed and 162 from gravity.
       e.gravityY = -400;
       // No end size is given here, so the file gets the default of -1.
       e.startSize = 14, e.startSizeVariance = 4;
       e.startColor = rgba(0.7, 0.88, 1, 0.9), e.endColor = rgba(0.7, 0.88, 1, 0.2);
       e.positionVarianceX = 120, e.positionVarianceY = 5;
       stream(e, 5);
       return e;
     }},
    // Fireworks of stars when a care activity or the memory game is won.
    {"particleFiniskBathroom.plist",
     [] {
       Effect e;
       e.texture = "fxStar.png";
       // Emission stops after 1.2 s, and the longest life is 1.8 s, so the last star is gone after
       // 3 s at most.
       burst(e, 80, 1.2);
       e.lifespan = 1.4, e.lifespanVariance = 0.4;
       e.angle = 90, e.angleVariance = 55, e.speed = 160, e.speedVariance = 60;
       // Negative against an upward launch, so the stars slow down, arch over and drop like
       // fireworks.
       e.gravityY = -150;
       e.startSize = 16, e.startSizeVariance = 6, e.endSize = 6, e.endSizeVariance = 2;
       e.startSpin = 0, e.startSpinVariance = 180, e.endSpin = 360, e.endSpinVariance = 180;
       e.startColor = rgba(1, 0.75, 0.4, 1), e.startColorVariance = rgba(0, 0.25, 0.5, 0);
       e.endColor = rgba(1, 0.55, 0.85, 0);
       e.positionVarianceX = 20, e.positionVarianceY = 10;
       e.additive = true;
       return e;
     }},
    // A short sparkle: something is clean.
    {"particleClean.plist",
     [] {
       Effect e;
       e.texture = "fxSparkle.png";
       // That is 40 a second; with a longest life of 1.3 s the whole effect is over within 1.9 s.
       burst(e, 24, 0.6);
       e.lifespan = 1.0, e.lifespanVariance = 0.3;
       e.angleVariance = 180, e.speed = 45, e.speedVariance = 25;
       e.startSize = 34, e.startSizeVariance = 10, e.endSize = 6;
       e.startSpin = 0, e.startSpinVariance = 45, e.endSpin = 120, e.endSpinVariance = 45;
       e.startColor = rgba(1, 1, 0.9, 1), e.endColor = rgba(0.9, 0.97, 1, 0);
       e.positionVarianceX = 60, e.positionVarianceY = 60;
       e.additive = true;
       return e;
     }},
    // Splashes to the left and to the right when something falls into the tub (under 1 s).
    {"particleSplashAgua.plist",
     [] {
       Effect e;
       e.texture = "fxDrop.png";
       burst(e, 28, 0.15);
       // Emission of 0.15 s plus a longest life of 0.75 s makes 0.9 s, which keeps the splash
       // below the 1 s limit. Raising any of the three numbers uses up that margin.
       e.lifespan = 0.6, e.lifespanVariance = 0.15;
       // 120 degrees leans to the left: at 230 a second the sideways part is 115, so a drop moves
       // about 69 pixels left in 0.6 s.
       e.angle = 120, e.angleVariance = 25, e.speed = 230, e.speedVariance = 60;
       e.gravityY = -700;
       e.startSize = 18, e.startSizeVariance = 6, e.endSize = 10;
       e.startColor = rgba(0.75, 0.92, 1, 1), e.endColor = rgba(0.75, 0.92, 1, 0);
       e.positionVarianceX = 15, e.positionVarianceY = 4;
       return e;
     }},
    {"particleSplashAgua2.plist",
     [] {
       // The mirror image of the splash above: 60 degrees is 120 reflected about the vertical, and
       // all other values are the same. A change to one belongs in both.
       Effect e;
       e.texture = "fxDrop.png";
       burst(e, 28, 0.15);
       e.lifespan = 0.6, e.lifespanVariance = 0.15;
       e.angle = 60, e.angleVariance = 25, e.speed = 230, e.speedVariance = 60;
       e.gravityY = -700;
       e.startSize = 18, e.startSizeVariance = 6, e.endSize = 10;
       e.startColor = rgba(0.75, 0.92, 1, 1), e.endColor = rgba(0.75, 0.92, 1, 0);
       e.positionVarianceX = 15, e.positionVarianceY = 4;
       return e;
     }},
    // Tears rolling from an eye (the game mirrors the second one).
    {"particleCry.plist",
     [] {
       Effect e;
       e.texture = "fxTear.png";
       e.lifespan = 0.9, e.lifespanVariance = 0.2;
       // 220 degrees points down and to the left; gravity soon outweighs the start speed and bends
       // the path straight down.
       e.angle = 220, e.angleVariance = 10, e.speed = 45, e.speedVariance = 10;
       e.gravityY = -380;
       e.startSize = 18, e.startSizeVariance = 4, e.endSize = 13;
       e.startColor = rgba(0.55, 0.8, 1, 0.95), e.endColor = rgba(0.55, 0.8, 1, 0.15);
       e.positionVarianceX = 4, e.positionVarianceY = 2;
       stream(e, 5);
       return e;
     }},
    // A sparkle trail behind a flying object; the sparks stay where they were dropped.
    {"particleBrillitoMovimiento.plist",
     [] {
       Effect e;
       e.texture = "fxSparkle.png";
       e.lifespan = 0.6, e.lifespanVariance = 0.2;
       e.angleVariance = 180, e.speed = 15, e.speedVariance = 8;
       e.startSize = 24, e.startSizeVariance = 8, e.endSize = 4;
       e.startSpin = 0, e.startSpinVariance = 90, e.endSpin = 180, e.endSpinVariance = 90;
       e.startColor = rgba(1, 0.95, 0.6, 1), e.startColorVariance = rgba(0, 0.05, 0.3, 0);
       e.endColor = rgba(1, 1, 1, 0);
       e.positionVarianceX = 15, e.positionVarianceY = 15;
       // With "relative" the sparks would travel along with the object and leave no trail.
       e.positionType = "free";
       e.additive = true;
       stream(e, 30);
       return e;
     }},
    // A ring of light where a medicine appears.
    {"particleLoadMedicine.plist",
     [] {
       Effect e;
       e.texture = "fxDot.png";
       burst(e, 30, 0.3);
       e.lifespan = 0.6, e.lifespanVariance = 0.15;
       // Particles are placed by radius and rotation in this mode, so neither speed nor gravity is
       // set.
       e.emitterMode = 1;
       e.angleVariance = 180;
       // The end radius is larger than the start radius, so the ring opens from about 10 to about
       // 90 pixels.
       e.startRadius = 10, e.startRadiusVariance = 5, e.endRadius = 90, e.endRadiusVariance = 15;
       // Over a life of 0.6 s this turns a particle by about 54 degrees on its way out.
       e.rotatePerSecond = 90, e.rotatePerSecondVariance = 30;
       e.startSize = 30, e.startSizeVariance = 8, e.endSize = 8;
       e.startColor = rgba(0.85, 1, 1, 1), e.endColor = rgba(0.7, 0.9, 1, 0);
       e.additive = true;
       return e;
     }},
    // Hearts floating up from a happy pet.
    {"particleCorazoncitos.plist",
     [] {
       Effect e;
       e.texture = "fxHeart.png";
       e.lifespan = 2.0, e.lifespanVariance = 0.5;
       e.angle = 90, e.angleVariance = 30, e.speed = 50, e.speedVariance = 20;
       e.gravityY = 10;
       e.startSize = 30, e.startSizeVariance = 10, e.endSize = 40, e.endSizeVariance = 10;
       // Tilting from about -20 to about 20 degrees gives each heart a gentle sway instead of a
       // full turn.
       e.startSpin = -20, e.startSpinVariance = 20, e.endSpin = 20, e.endSpinVariance = 20;
       e.startColor = rgba(1, 0.45, 0.65, 1), e.startColorVariance = rgba(0, 0.12, 0.12, 0);
       e.endColor = rgba(1, 0.55, 0.75, 0);
       e.positionVarianceX = 80, e.positionVarianceY = 30;
       // A longest life of 2.5 s at 6 a second needs 15 particles, so the pool is 17.
       stream(e, 6);
       return e;
     }},
    // Confetti shooting up from the bottom of the screen.
    {"particleFinishFood.plist",
     [] {
       Effect e;
       e.texture = "fxConfetti.png";
       e.lifespan = 3.2, e.lifespanVariance = 0.6;
       // At 600 upwards against a gravity of 200, a typical piece climbs for 3 s and rises 900
       // design pixels, so its life of 3.2 s ends just after the top.
       e.angle = 90, e.angleVariance = 22, e.speed = 600, e.speedVariance = 140;
       e.gravityY = -200;
       e.startSize = 22, e.startSizeVariance = 8, e.endSize = 18, e.endSizeVariance = 6;
       e.startSpin = 0, e.startSpinVariance = 360, e.endSpin = 720, e.endSpinVariance = 360;
       // Each channel varies on its own from 0.2 to 1 around grey, which is what gives the pieces
       // their many colours. The end colour has the same spread, with an alpha of 0.8 that keeps
       // the paper solid.
       e.startColor = rgba(0.6, 0.6, 0.6, 1), e.startColorVariance = rgba(0.4, 0.4, 0.4, 0);
       e.endColor = rgba(0.6, 0.6, 0.6, 0.8), e.endColorVariance = rgba(0.4, 0.4, 0.4, 0);
       e.positionVarianceX = 520, e.positionVarianceY = 0;
       // A stream and not a burst: the confetti goes on until the game stops it.
       stream(e, 45);
       return e;
     }},
    // A ghost bursts into a soft puff of stars. Restarted at every tap, so it does not remove
    // itself.
    {"particleGhostExplode.plist",
     [] {
       Effect e;
       e.texture = "fxSparkle.png";
       // All 40 come out within 0.1 s, at 400 a second, and the pool holds exactly that one burst.
       burst(e, 40, 0.1);
       e.lifespan = 0.7, e.lifespanVariance = 0.2;
       e.angleVariance = 180, e.speed = 180, e.speedVariance = 60;
       e.startSize = 36, e.startSizeVariance = 12, e.endSize = 8;
       e.startSpin = 0, e.startSpinVariance = 90, e.endSpin = 180, e.endSpinVariance = 90;
       e.startColor = rgba(0.92, 0.88, 1, 1), e.endColor = rgba(0.7, 0.6, 1, 0);
       e.additive = true;
       return e;
     }},
    // A twinkle when a plaster sticks.
    {"particleAddCurita.plist",
     [] {
       Effect e;
       e.texture = "fxStar.png";
       // With no position variance, all the stars start from the same point and fly outwards from
       // it.
       burst(e, 20, 0.2);
       e.lifespan = 0.6, e.lifespanVariance = 0.2;
       e.angleVariance = 180, e.speed = 90, e.speedVariance = 30;
       e.startSize = 22, e.startSizeVariance = 6, e.endSize = 4;
       e.startColor = rgba(1, 0.95, 0.6, 1), e.endColor = rgba(1, 1, 1, 0);
       e.additive = true;
       return e;
     }},
    // A gentle green healing glow over a plaster or an eye.
    {"particleCuritaHeal.plist",
     [] {
       Effect e;
       e.texture = "fxDot.png";
       e.lifespan = 1.5, e.lifespanVariance = 0.4;
       e.angle = 90, e.angleVariance = 40, e.speed = 25, e.speedVariance = 10;
       e.gravityY = 15;
       e.startSize = 30, e.startSizeVariance = 10, e.endSize = 6;
       e.startColor = rgba(0.6, 1, 0.7, 0.9), e.endColor = rgba(0.85, 1, 0.85, 0);
       e.positionVarianceX = 18, e.positionVarianceY = 18;
       e.additive = true;
       // 12 x 1.9 is 22.8, cut to 22, so the pool is 24.
       stream(e, 12);
       return e;
     }},
    // Light swirling into the arm after the injection (short: it is placed three times).
    {"particleJeringaHeal0.plist",
     [] {
       Effect e;
       e.texture = "fxSparkle.png";
       burst(e, 40, 1.0);
       e.lifespan = 1.2, e.lifespanVariance = 0.3;
       e.emitterMode = 1;
       e.angleVariance = 180;
       // The reverse of particleLoadMedicine: the radius shrinks from about 70 to 0, so the light
       // is drawn in to the centre while it turns about 144 degrees.
       e.startRadius = 70, e.startRadiusVariance = 10, e.endRadius = 0;
       e.rotatePerSecond = 120, e.rotatePerSecondVariance = 30;
       e.startSize = 26, e.startSizeVariance = 6, e.endSize = 6;
       e.startColor = rgba(0.75, 0.92, 1, 1), e.endColor = rgba(1, 1, 1, 0);
       e.additive = true;
       return e;
     }},
    {"particleJeringaHeal1.plist",
     [] {
       Effect e;
       e.texture = "fxDot.png";
       e.lifespan = 1.2, e.lifespanVariance = 0.3;
       // The speed is so low that these large dots stay put and overlap as a glow, which additive
       // blending brightens where they meet.
       e.angleVariance = 180, e.speed = 10, e.speedVariance = 5;
       e.startSize = 38, e.startSizeVariance = 10, e.endSize = 10;
       e.startColor = rgba(0.6, 0.9, 1, 0.8), e.endColor = rgba(0.8, 0.95, 1, 0);
       e.positionVarianceX = 25, e.positionVarianceY = 25;
       e.additive = true;
       // Unlike particleJeringaHeal0, this one and particleJeringaHeal2 have no end of their own.
       stream(e, 15);
       return e;
     }},
    {"particleJeringaHeal2.plist",
     [] {
       Effect e;
       e.texture = "fxStar.png";
       e.lifespan = 1.4, e.lifespanVariance = 0.4;
       e.angle = 90, e.angleVariance = 30, e.speed = 40, e.speedVariance = 15;
       e.startSize = 18, e.startSizeVariance = 6, e.endSize = 4;
       e.startSpin = 0, e.startSpinVariance = 90, e.endSpin = 180, e.endSpinVariance = 90;
       e.startColor = rgba(1, 1, 0.8, 1), e.endColor = rgba(0.8, 0.95, 1, 0);
       e.positionVarianceX = 30, e.positionVarianceY = 20;
       e.additive = true;
       stream(e, 8);
       return e;
     }},
    // A chickenpox spot pops away.
    {"particleVaricelaExplosion.plist",
     [] {
       Effect e;
       e.texture = "fxDot.png";
       // With a longest life of 0.6 s, the pop is over 0.7 s after it starts.
       burst(e, 16, 0.1);
       e.lifespan = 0.5, e.lifespanVariance = 0.1;
       e.angleVariance = 180, e.speed = 70, e.speedVariance = 20;
       e.startSize = 16, e.startSizeVariance = 4, e.endSize = 4;
       e.startColor = rgba(1, 0.55, 0.6, 1), e.endColor = rgba(1, 1, 1, 0);
       e.additive = true;
       return e;
     }},
    // The pill working: stars circling the forehead, and a rising glow.
    {"particlePastillaHeal0.plist",
     [] {
       Effect e;
       e.texture = "fxStar.png";
       e.lifespan = 1.2, e.lifespanVariance = 0.3;
       e.emitterMode = 1;
       e.angleVariance = 180;
       // The radius shrinks but stops near 15, so the stars keep circling and do not meet in the
       // middle.
       e.startRadius = 55, e.startRadiusVariance = 8, e.endRadius = 15, e.endRadiusVariance = 5;
       // At a life of 1.2 s this makes about 216 degrees, a little over half a circle for each
       // star.
       e.rotatePerSecond = 180, e.rotatePerSecondVariance = 30;
       e.startSize = 20, e.startSizeVariance = 6, e.endSize = 6;
       e.startColor = rgba(1, 0.92, 0.5, 1), e.endColor = rgba(1, 1, 0.85, 0);
       e.additive = true;
       stream(e, 12);
       return e;
     }},
    {"particlePastillaHeal1.plist",
     [] {
       Effect e;
       e.texture = "fxDot.png";
       e.lifespan = 1.4, e.lifespanVariance = 0.4;
       e.angle = 90, e.angleVariance = 25, e.speed = 30, e.speedVariance = 10;
       e.startSize = 26, e.startSizeVariance = 8, e.endSize = 8;
       e.startColor = rgba(1, 0.85, 0.95, 0.8), e.endColor = rgba(1, 1, 1, 0);
       e.positionVarianceX = 40, e.positionVarianceY = 10;
       e.additive = true;
       stream(e, 10);
       return e;
     }},
    // A drop lands in the eye: a tiny splash of light.
    {"particleVisinaClean.plist",
     [] {
       Effect e;
       e.texture = "fxSparkle.png";
       // 0.15 s of emission and a longest life of 0.75 s: finished within 0.9 s.
       burst(e, 14, 0.15);
       e.lifespan = 0.6, e.lifespanVariance = 0.15;
       e.angleVariance = 180, e.speed = 50, e.speedVariance = 15;
       e.startSize = 18, e.startSizeVariance = 4, e.endSize = 4;
       e.startColor = rgba(0.8, 0.95, 1, 1), e.endColor = rgba(1, 1, 1, 0);
       e.additive = true;
       return e;
     }},
    // A puff when a jar, bottle, can, spoon, carton or cup opens or lands.
    {"particleOpenPapilla.plist",
     [] {
       Effect e;
       e.texture = "fxSmoke.png";
       burst(e, 16, 0.2);
       e.lifespan = 0.7, e.lifespanVariance = 0.2;
       e.angle = 90, e.angleVariance = 60, e.speed = 60, e.speedVariance = 20;
       // The puff grows while its alpha falls to 0, so it seems to disperse. Blending stays normal
       // here, since additive white smoke would glow like light.
       e.startSize = 30, e.startSizeVariance = 10, e.endSize = 52, e.endSizeVariance = 10;
       e.startSpin = 0, e.startSpinVariance = 90, e.endSpin = 90, e.endSpinVariance = 90;
       e.startColor = rgba(1, 1, 1, 0.85), e.endColor = rgba(1, 1, 1, 0);
       e.positionVarianceX = 15, e.positionVarianceY = 5;
       return e;
     }},
    // Warm steam curling up from an open jar.
    {"particleCalientito.plist",
     [] {
       Effect e;
       e.texture = "fxSmoke.png";
       e.lifespan = 2.2, e.lifespanVariance = 0.5;
       e.angle = 90, e.angleVariance = 8, e.speed = 35, e.speedVariance = 8;
       // The slight sideways pull bends the steam by about 10 pixels over 2.2 s, so it does not
       // rise in a straight line.
       e.gravityX = 4, e.gravityY = 6;
       e.startSize = 22, e.startSizeVariance = 6, e.endSize = 55, e.endSizeVariance = 10;
       e.startSpin = 0, e.startSpinVariance = 60, e.endSpin = 60, e.endSpinVariance = 60;
       e.startColor = rgba(1, 1, 1, 0.55), e.endColor = rgba(1, 1, 1, 0);
       e.positionVarianceX = 25, e.positionVarianceY = 4;
       stream(e, 6);
       return e;
     }},
    // Sparkles over the pet at the kitchen finale; the game scales this one by about eleven, so
    // its sizes are small.
    {"particleBrillito2.plist",
     [] {
       Effect e;
       e.texture = "fxSparkle.png";
       e.lifespan = 1.2, e.lifespanVariance = 0.4;
       e.angleVariance = 180, e.speed = 2, e.speedVariance = 1;
       // Enlarged eleven times, a size of 7 shows as about 77 and the spread of 28 below as about
       // 308. New values have to be divided by that factor too.
       e.startSize = 7, e.startSizeVariance = 2, e.endSize = 1.5;
       e.startSpin = 0, e.startSpinVariance = 45, e.endSpin = 120, e.endSpinVariance = 45;
       e.startColor = rgba(1, 0.95, 0.7, 1), e.startColorVariance = rgba(0, 0.05, 0.3, 0);
       e.endColor = rgba(1, 1, 1, 0);
       e.positionVarianceX = 28, e.positionVarianceY = 34;
       e.additive = true;
       stream(e, 10);
       return e;
     }},
    // A puff from the wet-wipes box.
    {"particleCajaToallitas.plist",
     [] {
       Effect e;
       e.texture = "fxSmoke.png";
       // 12 particles in 0.15 s is 80 a second, and the last of them is gone within 0.9 s.
       burst(e, 12, 0.15);
       e.lifespan = 0.6, e.lifespanVariance = 0.15;
       e.angle = 90, e.angleVariance = 45, e.speed = 55, e.speedVariance = 15;
       e.startSize = 24, e.startSizeVariance = 6, e.endSize = 44, e.endSizeVariance = 8;
       e.startColor = rgba(0.9, 0.97, 1, 0.85), e.endColor = rgba(1, 1, 1, 0);
       e.positionVarianceX = 20, e.positionVarianceY = 5;
       return e;
     }},
    // Sparkles on the stains while they are wiped.
    {"particleCleanMini2.plist",
     [] {
       Effect e;
       e.texture = "fxSparkle.png";
       e.lifespan = 0.6, e.lifespanVariance = 0.2;
       e.angleVariance = 180, e.speed = 12, e.speedVariance = 6;
       e.startSize = 22, e.startSizeVariance = 6, e.endSize = 4;
       e.startSpin = 0, e.startSpinVariance = 90, e.endSpin = 180, e.endSpinVariance = 90;
       e.startColor = rgba(1, 1, 0.9, 1), e.endColor = rgba(0.9, 0.97, 1, 0);
       e.positionVarianceX = 40, e.positionVarianceY = 25;
       e.additive = true;
       // 14 x 0.8 is 11.2, cut to 11, so the pool is 13.
       stream(e, 14);
       return e;
     }},
    // Stars floating up behind the memory game's level menu and its win.
    {"particleStarMemoryGame.plist",
     [] {
       Effect e;
       e.texture = "fxStar.png";
       e.lifespan = 4.0, e.lifespanVariance = 1.0;
       // No gravity is set, so a star keeps its speed: 220 a second for 4 s carries it about 880
       // pixels.
       e.angle = 90, e.angleVariance = 18, e.speed = 220, e.speedVariance = 60;
       e.startSize = 36, e.startSizeVariance = 14, e.endSize = 22, e.endSizeVariance = 8;
       e.startSpin = 0, e.startSpinVariance = 90, e.endSpin = 180, e.endSpinVariance = 90;
       e.startColor = rgba(1, 0.88, 0.4, 1), e.startColorVariance = rgba(0, 0.1, 0.35, 0);
       e.endColor = rgba(1, 0.7, 0.9, 0);
       e.positionVarianceX = 620, e.positionVarianceY = 0;
       e.additive = true;
       stream(e, 12);
       return e;
     }},
};

std::string colorText(const Color& c) {
  char buf[96];
  // Gives four numbers with commas and no spaces, each to three significant digits: the start
  // colour of particleTufito becomes 0.62,0.78,0.32,0.7.
  std::snprintf(buf, sizeof buf, "%.3g,%.3g,%.3g,%.3g", c.r, c.g, c.b, c.a);
  return buf;
}

void writeEffect(const Effect& e, const std::filesystem::path& path) {
  // Binary mode keeps the line ends as plain newlines on every platform.
  std::ofstream out(path, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
  // Text is written as it is, without escaping, so a value must not contain & or <. The texture
  // names, position types and colour texts used here have neither.
  auto str = [&](const char* key, const std::string& v) {
    out << "\t<key>" << key << "</key>\n\t<string>" << v << "</string>\n";
  };
  auto num = [&](const char* key, double v) {
    char buf[64];
    // Six significant digits, without trailing zeros: a rate of 80 / 1.2 is written as 66.6667 and
    // a duration of -1 as -1.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out << "\t<key>" << key << "</key>\n\t<real>" << buf << "</real>\n";
  };
  auto integer = [&](const char* key, int v) {
    out << "\t<key>" << key << "</key>\n\t<integer>" << v << "</integer>\n";
  };
  str("texture", e.texture);
  integer("maxParticles", e.maxParticles);
  num("duration", e.duration);
  num("emissionRate", e.emissionRate);
  num("lifespan", e.lifespan);
  num("lifespanVariance", e.lifespanVariance);
  num("angle", e.angle);
  num("angleVariance", e.angleVariance);
  num("startSize", e.startSize);
  num("startSizeVariance", e.startSizeVariance);
  num("endSize", e.endSize);
  num("endSizeVariance", e.endSizeVariance);
  num("startSpin", e.startSpin);
  num("startSpinVariance", e.startSpinVariance);
  num("endSpin", e.endSpin);
  num("endSpinVariance", e.endSpinVariance);
  str("startColor", colorText(e.startColor));
  str("startColorVariance", colorText(e.startColorVariance));
  str("endColor", colorText(e.endColor));
  str("endColorVariance", colorText(e.endColorVariance));
  num("positionVarianceX", e.positionVarianceX);
  num("positionVarianceY", e.positionVarianceY);
  str("positionType", e.positionType);
  integer("emitterMode", e.emitterMode);
  num("gravityX", e.gravityX);
  num("gravityY", e.gravityY);
  num("speed", e.speed);
  num("speedVariance", e.speedVariance);
  num("radialAccel", e.radialAccel);
  num("radialAccelVariance", e.radialAccelVariance);
  num("tangentialAccel", e.tangentialAccel);
  num("tangentialAccelVariance", e.tangentialAccelVariance);
  num("startRadius", e.startRadius);
  num("startRadiusVariance", e.startRadiusVariance);
  num("endRadius", e.endRadius);
  num("endRadiusVariance", e.endRadiusVariance);
  num("rotatePerSecond", e.rotatePerSecond);
  num("rotatePerSecondVariance", e.rotatePerSecondVariance);
  // The flag goes out as the integer 1 or 0, not as a property-list boolean.
  integer("additive", e.additive ? 1 : 0);
  out << "</dict>\n</plist>\n";
  // Checks the whole file at once: a failed open or write leaves the stream in a failed state, and
  // the flush forces out what is still buffered. The exception reaches the worker in main, which
  // prints it and counts the failure.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace content

CONTENT_FAMILY(particles_defs) {
  // make is captured by reference, which holds because the table is never changed and outlives the
  // jobs. The names end in .plist, so main does not queue them again for the 2x folder.
  for (const auto& [file, make] : content::kEffects) {
    jobs.push_back(
        {file, [&make](const std::filesystem::path& p) { content::writeEffect(make(), p); }});
  }
}
