// sick_treatments.cpp: the sick room's treatments, from a medicine reaching its spot to the
// healing: plasters on the scrapes, the injection, the pill and the eye drops.
#include "engine/base/log.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/sick_vobi.hpp"

namespace game {
namespace {

using engine::Vec2;
namespace ev = sick_event;

// Shared by the healing particles, the eye drop and the bottle's resting place over the eye, so a
// change here moves the bottle as well as resizing the effects.
constexpr float kEffectScale = 1.2f;
// Where the pill's healing glows, from the pet's centre in design points (the forehead).
constexpr Vec2 kPillGlow{-6, 87};
// Where each eye drop starts, from the bottle's centre (design points, held scale).
constexpr Vec2 kDropStart{-106, -31};
// The chickenpox mark's own place on the pet: the bursts are given from it.
constexpr Vec2 kChickenpoxMark{-8, -64};

// Looks for the rules' verdict among the events they returned. A list with no TreatmentWorking
// event, an empty one included, counts as not suiting, so the caller plays the shorter effect and
// skips its finishing step.
bool suitsIn(const SickEvents& events) {
  for (const SickEvent& e : events) {
    if (const auto* working = std::get_if<ev::TreatmentWorking>(&e)) return working->suits;
  }
  return false;
}

// The node takes itself out of its parent after wait + fade seconds: a wait of 2 and a fade of 5
// removes it at 7 s. A raw pointer to it must not be used beyond that time.
engine::ActionPtr fadeAndRemove(float wait, float fade) {
  return engine::Sequence::create({engine::DelayTime::create(wait), engine::FadeOut::create(fade),
                                   engine::RemoveSelf::create()});
}

}  // namespace

// The delay is an action on the room itself, so stopping the room's actions also drops the steps
// still waiting.
void SickVobi::after(float seconds, std::function<void()> step) {
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(seconds), engine::CallFunc::create([this, step = std::move(step)] {
         // Tested when the time is up, not when the step is booked: a visit that began to end
         // during the wait must not be changed by a late step.
         if (!leaving()) step();
       })}));
}

engine::ParticleSystem* SickVobi::addHealEffect(const std::string& file, Vec2 at, int z) {
  return addEffect(file, kEffectScale * factorScale, at, z);
}

// Accepts null because medicine() gives null once a sprite has been removed.
void SickVobi::fadeAwayAfter(engine::Node* node, float seconds, float fade) {
  if (node) node->runAction(fadeAndRemove(seconds, fade));
}

// --- a medicine reaches its spot ---

void SickVobi::startTreatment(int tag, Spot spot) {
  // Stays Busy through the opening animation. The healing step that follows gives the hands back
  // through handsFree().
  objectDragActive_ = DragState::Busy;
  engine::Sprite* tool = medicine(tag);
  if (!tool) return;
  const float f = factorScale;
  const Vec2 target = spotPoint(spot);
  switch (tag) {
    case kSyringeTag:
      // The syringe is not moved: it plays its animation where it was let in. Seven frames of 0.5
      // s put the healing about 3.5 s later.
      tool->runAction(
          engine::Sequence::create({animateNamed("animateVacuna"),
                                    engine::CallFunc::create([this] { actionJeringaHeal(); })}));
      break;
    case kPillTag:
      // Into the mouth, shrinking as it goes, then it melts away.
      tool->runAction(
          engine::Sequence::create({engine::Spawn::create({engine::MoveTo::create(0.5, target),
                                                           engine::ScaleTo::create(0.5, 0.3f * f)}),
                                    engine::FadeOut::create(0.5)}));
      // Runs beside the sequence above. While the pill fades from 0.5 s to 1 s it also shrinks
      // from 0.3 to 0.1, and the healing starts at 1 s, when it can no longer be seen.
      tool->runAction(engine::Sequence::create(
          {engine::DelayTime::create(0.5), engine::ScaleTo::create(0.5, 0.1f * f),
           engine::CallFunc::create([this] { actionPastillaHeal(); })}));
      break;
    case kDropsTag: {
      // On its side the bottle's height runs across and its width runs up. With a factorScale of
      // 1, a picture 100 wide and 200 high rests 122.4 to the right of the eye (200 * 1.2 * 0.51)
      // and 120 above it (100 * 1.2).
      const engine::Size size = tool->getContentSize();
      engine::log("Visina width:%f height:%f", size.width, size.height);
      // Kept for the drops that fall later: actionAddGotaVisina() takes both the landing height
      // and the splash from it.
      dropPoint_ = target;
      // The bottle, turned on its side, comes to rest with its tip over the eye.
      const Vec2 above{target.x + size.height * kEffectScale * f * 0.51f,
                       target.y + size.width * kEffectScale * f};
      tool->runAction(engine::Sequence::create(
          {engine::MoveTo::create(0.5, above),
           engine::CallFunc::create([this, spot] { actionVisinaHeal(spot); })}));
      break;
    }
    // The remaining tags are the plasters. Move, scale and turn run together for 0.5 s, and the
    // next step hangs on the turn, so changing one duration alone would start it with the plaster
    // still on its way.
    default: {
      const bool head = spot == Spot::HeadScrape;
      tool->runAction(engine::MoveTo::create(0.5, target));
      tool->runAction(engine::ScaleTo::create(0.5, (head ? 0.5f : 0.18f) * f));
      tool->runAction(engine::Sequence::create(
          {engine::RotateTo::create(0.5, head ? -32.0f : -7.5f),
           engine::CallFunc::create([this, tag] { actionCuritaAdd(tag); })}));
      break;
    }
  }
}

// The marks are held weakly. One that has already removed itself, or that this illness never had,
// ends the method with nothing booked.
void SickVobi::fadeMark(Mark mark) {
  auto sprite = marks_[mark].lock();
  if (!sprite) return;
  switch (mark) {
    case Mark::HeadScrape:
    case Mark::LegScrape: {
      sprite->runAction(fadeAndRemove(2, 5));
      const Spot scrape = mark == Mark::HeadScrape ? Spot::HeadScrape : Spot::LegScrape;
      // The scrape's picture is gone at 7 s, but the rules hear of it at 11.95 s. When the fade is
      // shown by actionCuritaHeal(), that is 0.1 s before its finishCuritaHeal() at 12.05 s, so
      // the two times must keep their order.
      after(11.95f, [this, scrape] { show(progress_.scrapeHealed(scrape)); });
      break;
    }
    // Gone at 9 s, ahead of finishPill() at 11.61 s. Its endless animation goes on during the fade
    // and ends with the sprite.
    case Mark::Headache:
      sprite->runAction(fadeAndRemove(3, 6));
      break;
    case Mark::RightEye:
    case Mark::LeftEye:
      sprite->runAction(fadeAndRemove(2, 6));
      break;
    // This mark is not faded: its picture is swapped as the spots burst, in show().
    case Mark::Chickenpox:
      break;
  }
}

// In the dark the drag state is left as it stands, so a treatment that ends its opening then does
// not open dragging again.
void SickVobi::handsFree() {
  if (!progress_.dark()) objectDragActive_ = DragState::None;
}

// --- plasters ---

void SickVobi::actionCuritaAdd(int tag) {
  show(progress_.curitaAdd(tag));
  if (engine::Sprite* plaster = medicine(tag)) {
    // One layer above the plaster, wherever that is drawn, so the burst is not hidden behind it.
    addHealEffect("particleAddCurita.plist", plaster->getPosition(), plaster->getLocalZOrder() + 1)
        ->setAutoRemoveOnFinish(true);
  }
  after(0.5f, [this, tag] { actionCuritaHeal(tag); });
}

void SickVobi::actionCuritaHeal(int tag) {
  // The rules judge first, because the glow's length and the finishing step depend on their
  // answer. Sound, glow and peeling plaster are shown either way.
  const SickEvents events = progress_.curitaHeal();
  const bool suits = suitsIn(events);
  audio().playEffect("soundSanacion.mp3", true);
  // Given back as the healing begins, not when it ends, so dragging need not wait out the 12 s.
  handsFree();
  engine::Sprite* plaster = medicine(tag);
  // If the plaster's sprite is gone, the glow falls back to the head scrape.
  const Vec2 at = plaster ? plaster->getPosition() : spotPoint(Spot::HeadScrape);
  engine::ParticleSystem* glow =
      addHealEffect("particleCuritaHeal.plist", at - Vec2{0, 10 * factorScale}, 4);
  // The plaster stays a while, then peels away whether or not it healed anything.
  fadeAwayAfter(plaster, 6, 5);
  fadeAwayAfter(glow, suits ? 12 : 10);
  show(events);
  if (suits) after(12.05f, [this] { show(progress_.finishCuritaHeal()); });
}

// --- the injection ---

void SickVobi::actionJeringaHeal() {
  const SickEvents events = progress_.jeringaHeal();
  const bool suits = suitsIn(events);
  audio().playEffect("soundSanacion.mp3", true);
  handsFree();
  if (engine::Sprite* syringe = medicine(kSyringeTag))
    syringe->runAction(engine::FadeOut::create(0.5));

  // With the repeat below, this effect starts at 0, 5.5 and 11 s.
  reloadEfect();
  runAction(engine::Repeat::create(
      engine::Sequence::create(
          {engine::DelayTime::create(5.5), engine::CallFunc::create([this] { reloadEfect(); })}),
      2));
  const Vec2 arm = spotPoint(Spot::InjectionPoint);
  for (const char* file : {"particleJeringaHeal1.plist", "particleJeringaHeal2.plist"})
    fadeAwayAfter(addHealEffect(file, arm, 6), suits ? 20 : 19.5f);
  show(events);
  // An injection that does not suit stops here: its effects run out on their own, no spots burst
  // and finishInjection() is not booked.
  if (!suits) return;
  // The spots burst one by one, once a second.
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(1.5),
       engine::Repeat::create(
           engine::Sequence::create({engine::DelayTime::create(1),
                                     engine::CallFunc::create([this] { varicelaHeal(); })}),
           19)}));
  after(20.3f, [this] { show(progress_.finishInjection()); });
}

void SickVobi::reloadEfect() {
  engine::logMessage("reloadEfect aquiiiii");
  engine::Sprite* pet = petContainer();
  // Puts the glow near the bottom of the pet, straight below the injection point: a container 600
  // high at scale 0.5 gives 135 below the centre.
  const float below = pet->getContentSize().height * pet->getScale() * 0.45f;
  addHealEffect("particleJeringaHeal0.plist",
                {spotPoint(Spot::InjectionPoint).x, petCentre_.y - below}, 5)
      ->setAutoRemoveOnFinish(true);
}

// The rules pick which spots go. Their SpotsPopped event comes back through show(), which gives
// the bursts and changes the mark's picture.
void SickVobi::varicelaHeal() {
  show(progress_.varicelaHeal());
}

// The pair is an offset from the mark in design points, added before scaling. For (10, 20) at a
// factorScale of 0.5, (-8 + 10, -64 + 20) becomes (1, -22) from the pet's centre.
void SickVobi::loadParticleVaricelaExplosion(int a, int b) {
  const Vec2 at =
      petCentre_ +
      (kChickenpoxMark + Vec2{static_cast<float>(a), static_cast<float>(b)}) * factorScale;
  addHealEffect("particleVaricelaExplosion.plist", at, 4)->setAutoRemoveOnFinish(true);
}

// --- the pill ---

void SickVobi::actionPastillaHeal() {
  const SickEvents events = progress_.pastillaHeal();
  const bool suits = suitsIn(events);
  audio().playEffect("soundSanacion.mp3", true);
  handsFree();
  const Vec2 at = petCentre_ + kPillGlow * factorScale;
  // Both glows begin to fade at 11.5 s when the pill suits, just before finishPill() at 11.61 s.
  // The pill itself needs nothing here, having melted away in startTreatment().
  fadeAwayAfter(addHealEffect("particlePastillaHeal0.plist", at, 4), suits ? 11.5f : 10);
  fadeAwayAfter(addHealEffect("particlePastillaHeal1.plist", at, 5), suits ? 11.5f : 10);
  show(events);
  if (suits) after(11.61f, [this] { show(progress_.finishPill()); });
}

// --- the eye drops ---

void SickVobi::actionVisinaHeal(Spot eye) {
  engine::Sprite* drops = medicine(kDropsTag);
  if (!drops) return;
  // The bottle got here by an action, not by a drag, so followWithMarker() has not run and the
  // marker must be brought along by hand.
  if (engine::Sprite* marker = markerOf(kDropsTag))
    marker->setPosition(drops->getPosition() + kDropsMarker * (kHeldScale * factorScale));
  // Three drops, 2.7 s apart, then the eye heals.
  actionAddGotaVisina();
  runAction(engine::Repeat::create(
      engine::Sequence::create({engine::DelayTime::create(2.7),
                                engine::CallFunc::create([this] { actionAddGotaVisina(); })}),
      2));
  // The drops start at 0, 2.7 and 5.4 s and the last one splashes at 6.6 s, so 8.3 s leaves the
  // eye time to be washed.
  after(8.3f, [this, eye] { actionVisinaHealEye(eye); });
}

void SickVobi::actionAddGotaVisina() {
  engine::Sprite* drops = medicine(kDropsTag);
  if (!drops) return;
  const float f = factorScale;
  // Copied so that this drop's splash keeps its own landing point even if dropPoint_ changes
  // before it is due.
  const Vec2 landing = dropPoint_;
  engine::Sprite* drop =
      addSprite("gotaVisina0.png", drops->getPosition() + kDropStart * (kEffectScale * f), 3);
  drop->setScale(kEffectScale * f);
  drop->runAction(
      engine::Sequence::create({animateNamed("animateGotaVisina"),
                                engine::MoveTo::create(0.5, {drop->getPositionX(), landing.y}),
                                engine::FadeOut::create(0.1), engine::RemoveSelf::create()}));
  // Timed to the landing: 0.7 s of forming (seven frames of 0.1 s) and 0.5 s of falling. Change
  // this with either of them.
  after(1.2f, [this, landing] { actionAddParticleGota(landing); });
}

void SickVobi::actionAddParticleGota(Vec2 at) {
  addHealEffect("particleVisinaClean.plist", at, 4)->setAutoRemoveOnFinish(true);
}

void SickVobi::actionVisinaHealEye(Spot eye) {
  const SickEvents events = progress_.visinaHealEye(eye);
  // An empty answer means there is nothing to heal: no sound, no glow and no finishEye().
  if (events.empty()) return;
  audio().playEffect("soundSanacion.mp3");
  handsFree();
  fadeAwayAfter(addHealEffect("particleCuritaHeal.plist", spotPoint(eye), 4), 9);
  show(events);
  // An eye's mark takes 2 + 6 = 8 s to go, so it has left the screen when the rules close this eye
  // at 9 s.
  after(9, [this, eye] { show(progress_.finishEye(eye)); });
}

}  // namespace game
