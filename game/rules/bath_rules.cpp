// bath_rules.cpp: the bath's stages, rinses, teeth steps, towel act and rubbings.
#include "game/rules/bath_rules.hpp"

#include <array>

#include "engine/base/log.hpp"

namespace game {
namespace {

namespace ev = bath_event;
using P = BathPart;
using T = BathThing;

// The row is looked up by the number of the BathRub value, so the rows must stay in the enum's
// order: head, soap, scrub, teeth, towel. Each stroke total is also the highest stroke number in
// that rubbing's picture table below (10, 5, 8, 17 and 14), so a total and its table have to be
// changed together or the closing pictures no longer fall on the last stroke.
const std::array<RubbingRule, 5> kRubbings = {{
    // The head: ten strokes after the first contact, each longer than half the foam's width.
    {0.5f, StrokeReach::Beyond, 10, "Primer contacto Shampoo Espuma X:%f Y:%f",
     "Aqui toco dentro de la espuma Jabon X:%f Y:%f"},
    // The soap on the body: five strokes longer than 0.6 of the cream's width.
    {0.6f, StrokeReach::Beyond, 5, "Primer contacto con body X:%f Y:%f",
     "Aqui toco dentro del body X:%f Y:%f"},
    // The scrubber: eight strokes longer than half the soap foam's width.
    {0.5f, StrokeReach::Beyond, 8, "Primer contacto jabon Espuma X:%f Y:%f",
     "Aqui toco dentro de la espuma X:%f Y:%f"},
    // The big brush on the caries: seventeen strokes of at least 0.35 of their width.
    {0.35f, StrokeReach::AtLeast, 17, "Primer contacto con Caires X:%f Y:%f",
     "Aqui dio un cepillon en el rango X:%f Y:%f"},
    // The towel: fourteen strokes of at least 0.3 of the drops' width.
    {0.3f, StrokeReach::AtLeast, 14, nullptr, "Aqui seco gotas X:%f Y:%f"},
}};

// A stroke number may appear in two rows when two parts change together, as the dirt and the foam
// do at 5. A null picture hides the part: the gel goes as the first foam comes.
const StrokePicture<BathPart> kHeadPictures[] = {
    {0, P::ShampooFoam, "shampooSpuma0.png"}, {0, P::ShampooGel, nullptr},
    {2, P::ShampooFoam, "shampooSpuma1.png"}, {5, P::Dirt, "manchasSuciedad1.png"},
    {5, P::ShampooFoam, "shampooSpuma2.png"}, {10, P::ShampooFoam, "shampooSpuma3.png"},
};
const StrokePicture<BathPart> kSoapPictures[] = {
    {5, P::SoapCream, "jabonCrema.png"},
};
// The cream disappears at stroke 7, one before the end, while the foam that replaces it goes on
// growing to its last picture at 8.
const StrokePicture<BathPart> kScrubPictures[] = {
    {0, P::SoapFoam, "jabonSpuma0.png"}, {3, P::Dirt, nullptr},
    {3, P::SoapFoam, "jabonSpuma1.png"}, {7, P::SoapCream, nullptr},
    {7, P::SoapFoam, "jabonSpuma2.png"}, {8, P::SoapFoam, "jabonSpuma3.png"},
};
const StrokePicture<BathPart> kTeethPictures[] = {
    {0, P::Caries, "caries1.png"},  {2, P::Caries, "caries2.png"},
    {6, P::Caries, "caries3.png"},  {10, P::Caries, "caries4.png"},
    {14, P::Caries, "caries5.png"}, {17, P::BigToothbrush, "cepilloG3_.png"},
    {17, P::Caries, "caries6.png"},
};
const StrokePicture<BathPart> kTowelPictures[] = {
    {0, P::Drops, "gotasToalla1.png"},  {0, P::Mouth, "Mouth9.png"},
    {2, P::Drops, "gotasToalla2.png"},  {4, P::Drops, "gotasToalla3.png"},
    {6, P::Drops, "gotasToalla4.png"},  {8, P::Drops, "gotasToalla5.png"},
    {10, P::Drops, "gotasToalla6.png"}, {12, P::Drops, "gotasToalla7.png"},
    {14, P::Drops, "gotasToalla8.png"},
};

// The rinse thins a foam down its pictures 2, 1, 0 and washes it off at the fourth step.
const char* const kShampooRinse[] = {"shampooSpuma2.png", "shampooSpuma1.png", "shampooSpuma0.png",
                                     nullptr};
// The null fourth entry is what removes the foam; rinse turns it into an empty picture. Both rinse
// tables need exactly four entries, because rinse lets steps 0 to 3 through to either of them.
const char* const kSoapRinse[] = {"jabonSpuma2.png", "jabonSpuma1.png", "jabonSpuma0.png", nullptr};

}  // namespace

const RubbingRule& bathRubbing(BathRub rub) {
  return kRubbings[static_cast<std::size_t>(rub)];
}

// The spans point into the static tables above, so they stay valid for the whole run. The empty
// span after the switch only answers a value outside the enum.
std::span<const StrokePicture<BathPart>> bathStrokePictures(BathRub rub) {
  switch (rub) {
    case BathRub::Head:
      return kHeadPictures;
    case BathRub::Soap:
      return kSoapPictures;
    case BathRub::Scrub:
      return kScrubPictures;
    case BathRub::Teeth:
      return kTeethPictures;
    case BathRub::Towel:
      return kTowelPictures;
  }
  return {};
}

// --- what a touch may do ---

std::vector<BathThing> BathProgress::refusedThings() const {
  // Once the towel act has begun nothing is refused. Before that the list follows the stage and
  // its flags: a fresh bath refuses soap, scrubber, tap, cup and towel, a poured shampoo joins
  // them, and the tap drops out once the head is lathered.
  if (towelAct_ != TowelAct::NotStarted) return {};
  std::vector<BathThing> refused;
  switch (stage_) {
    case BathStage::Shampoo:
      if (shampooApplied_) refused.push_back(T::Shampoo);
      refused.insert(refused.end(), {T::Soap, T::Scrubber});
      if (!shampooLathered_) refused.push_back(T::Tap);
      refused.insert(refused.end(), {T::Cup, T::Towel});
      break;
    case BathStage::Soap:
      refused.push_back(T::Shampoo);
      if (soapApplied_) refused.push_back(T::Soap);
      // The scrubber is free only between the last stroke of the soap and the last stroke of the
      // scrubber; before and after that it is refused.
      if (!(soapApplied_ && !soapLathered_)) refused.push_back(T::Scrubber);
      if (!soapLathered_) refused.push_back(T::Tap);
      refused.insert(refused.end(), {T::Cup, T::Towel});
      break;
    case BathStage::Teeth:
      // Nothing answers while the magnifier is open.
      if (teethStep_ >= TeethStep::Brushing) break;
      refused.insert(refused.end(), {T::Shampoo, T::Soap, T::Scrubber});
      // The remaining teeth tests follow the step: with the paste on the brush the tap is refused,
      // with the tools just out the toothbrush is refused because the paste comes first, and the
      // cup is refused once it has done its work.
      if (teethStep_ == TeethStep::PasteOnBrush) refused.push_back(T::Tap);
      if (teethStep_ == TeethStep::ToolsOut) refused.push_back(T::Toothbrush);
      if (teethStep_ != TeethStep::Closed) refused.push_back(T::Cup);
      refused.push_back(T::Towel);
      break;
    case BathStage::Towel:
      refused = {T::Shampoo, T::Soap, T::Scrubber, T::Tap, T::Cup};
      break;
  }
  return refused;
}

std::vector<BathThing> BathProgress::toolsOnOffer() const {
  // Nothing while the shampoo waits for its rinse or once the towel act has begun.
  if (shampooApplied_ || towelAct_ != TowelAct::NotStarted) return {};
  // Soap on the body narrows the offer to the scrubber, and a full lather empties it until the
  // shower clears both soap flags. The teeth step is consulted only when neither wash is under
  // way.
  if (soapApplied_) return soapLathered_ ? std::vector<BathThing>{} : std::vector{T::Scrubber};
  switch (teethStep_) {
    case TeethStep::Closed:
      // Closed also holds during the shampoo and soap stages, so both bottles are offered together
      // and mayPickUp decides between them by stage. In a fresh bath the soap is on offer but may
      // not yet be picked up.
      return {T::Shampoo, T::Soap};
    case TeethStep::ToolsOut:
      return {T::Toothpaste};
    case TeethStep::PasteOnBrush:
      return {T::Toothbrush};
    case TeethStep::Brushing:
      return {T::BigToothbrush};
    case TeethStep::Clean:
      return {};
  }
  return {};
}

// This goes by the stage, with the soap flag added for the scrubber; the finer order of the teeth
// tools is left to toolsOnOffer. Tap and cup are fixtures and cannot be carried.
bool BathProgress::mayPickUp(BathThing tool) const {
  switch (tool) {
    case T::Shampoo:
      return stage_ == BathStage::Shampoo;
    case T::Soap:
      return stage_ == BathStage::Soap;
    case T::Scrubber:
      return stage_ == BathStage::Soap && soapApplied_;
    case T::Toothpaste:
    case T::Toothbrush:
    case T::BigToothbrush:
      return stage_ == BathStage::Teeth;
    case T::Towel:
      return stage_ == BathStage::Towel;
    case T::Tap:
    case T::Cup:
      return false;
  }
  return false;
}

bool BathProgress::bubblesMayRise() const {
  // The comparison relies on the numeric order of TeethStep: Closed, ToolsOut and PasteOnBrush
  // pass, Brushing and Clean do not. touchTap uses the same test.
  return teethStep_ <= TeethStep::PasteOnBrush && towelAct_ == TowelAct::NotStarted;
}

// --- touches ---

BathEvents BathProgress::touchTap() {
  // The shower starts only when a finished lather waits for it in the shampoo or soap stage.
  // showerRunning_ stays set until showerEnds, so further taps on a running shower return nothing.
  if (!bubblesMayRise() || showerRunning_) return {};
  if (!(shampooLathered_ || soapLathered_)) return {};
  if (stage_ != BathStage::Shampoo && stage_ != BathStage::Soap) return {};
  showerRunning_ = true;
  return {ev::ShowerStarts{}};
}

BathEvents BathProgress::touchCup() {
  if (towelAct_ != TowelAct::NotStarted || teethStep_ != TeethStep::Closed ||
      stage_ != BathStage::Teeth) {
    return {};
  }
  // Leaving Closed is what makes a second touch of the cup do nothing.
  teethStep_ = TeethStep::ToolsOut;
  return {ev::TeethStepBegins{teethStep_}};
}

BathEvents BathProgress::touchMagnifier() {
  if (towelAct_ != TowelAct::NotStarted || teethStep_ != TeethStep::Clean || magnifierClosing_) {
    return {};
  }
  // A second tap during the fade does nothing.
  magnifierClosing_ = true;
  return {ev::MagnifierCloses{}};
}

// The giant bubble blocks the towel altogether. Otherwise the towel stage starts the act, the two
// washing stages answer with the error sound, and the teeth stage returns no event from here.
BathEvents BathProgress::touchTowel() {
  if (towelAct_ != TowelAct::NotStarted || petBubbleUp_) return {};
  if (stage_ == BathStage::Towel) {
    towelAct_ = TowelAct::Drying;
    return {ev::TowelActBegins{}};
  }
  if (stage_ == BathStage::Shampoo || stage_ == BathStage::Soap) return {ev::Refused{}};
  return {};
}

BathEvents BathProgress::fingerLifted() {
  for (Rubbing* rubbing : {&head_, &soap_, &scrub_, &teeth_, &towel_})
    rubbing->loseContact();
  // LoopsStop silences all effects, so it is sent only if one of the four washing loops was
  // playing. The drying loop is neither tested nor cleared here, although the towel's contact is
  // dropped with the others.
  if (!(headWashSound_ || soapSound_ || bodyWashSound_ || brushingSound_)) return {};
  headWashSound_ = soapSound_ = bodyWashSound_ = brushingSound_ = false;
  return {ev::LoopsStop{}};
}

// --- rubbing ---

Rubbing& BathProgress::rubbingOf(BathRub rub) {
  switch (rub) {
    case BathRub::Head:
      return head_;
    case BathRub::Soap:
      return soap_;
    case BathRub::Scrub:
      return scrub_;
    case BathRub::Teeth:
      return teeth_;
    case BathRub::Towel:
      return towel_;
  }
  return head_;
}

const Rubbing& BathProgress::rubbing(BathRub rub) const {
  // The cast lets the const reader share the switch in rubbingOf; the result goes out as const, so
  // the state cannot be changed through it.
  return const_cast<BathProgress*>(this)->rubbingOf(rub);
}

bool BathProgress::rubOnce(BathRub rub, engine::Vec2 point, float width, BathEvents& events) {
  // No value means this point completed no stroke, and then no picture changes. A null picture in
  // the table becomes an empty view, since a string_view must not be built from a null pointer.
  // The result tells the caller that the last stroke is done; setting the flag and sending RubDone
  // is the caller's part.
  std::optional<Stroke> stroke = rubbingOf(rub).rub(point, width);
  if (!stroke) return false;
  showStroke(bathStrokePictures(rub), stroke->number, [&](BathPart part, const char* picture) {
    events.push_back(ev::Picture{part, picture ? picture : ""});
  });
  return stroke->last;
}

void BathProgress::startLoop(bool& playing, BathRub rub, BathEvents& events) {
  // Rubbing commands come on every move, so the flag keeps a running loop from being started
  // again.
  if (playing) return;
  playing = true;
  events.push_back(ev::LoopStarts{rub});
}

void BathProgress::stopLoop(bool& playing, BathEvents& events) {
  // Unlike startLoop this does not look at the flag first: each call sends LoopsStop, even when
  // the loop was already silent.
  playing = false;
  events.push_back(ev::LoopsStop{});
}

BathEvents BathProgress::rubHead(engine::Vec2 point, bool onFoam, float foamWidth) {
  // The head can be rubbed from the moment the shampoo lands until the tenth stroke. That stroke
  // sets shampooLathered_, which closes this window and lets touchTap start the shower. Its events
  // come in the order pictures, LoopsStop, RubDone.
  if (!shampooApplied_ || shampooLathered_ || towelAct_ != TowelAct::NotStarted) return {};
  BathEvents events;
  if (!onFoam) {
    head_.loseContact();
    stopLoop(headWashSound_, events);
    return events;
  }
  startLoop(headWashSound_, BathRub::Head, events);
  if (rubOnce(BathRub::Head, point, foamWidth, events)) {
    shampooLathered_ = true;
    stopLoop(headWashSound_, events);
    events.push_back(ev::RubDone{BathRub::Head});
  }
  return events;
}

BathEvents BathProgress::rubSoap(engine::Vec2 point, bool onBody, float creamWidth) {
  BathEvents events;
  // A body that is already soaped is handled like a point off the body: contact is dropped and
  // LoopsStop is returned, not an empty list.
  if (soapApplied_ || !onBody) {
    soap_.loseContact();
    stopLoop(soapSound_, events);
    return events;
  }
  startLoop(soapSound_, BathRub::Soap, events);
  if (rubOnce(BathRub::Soap, point, creamWidth, events)) {
    soapApplied_ = true;
    stopLoop(soapSound_, events);
    events.push_back(ev::RubDone{BathRub::Soap});
  }
  return events;
}

BathEvents BathProgress::scrub(engine::Vec2 point, bool onFoam, float foamWidth) {
  if (!soapApplied_ || soapLathered_ || towelAct_ != TowelAct::NotStarted) return {};
  // Leaving the foam breaks the contact but sends no event, so the body wash loop plays on until
  // the finger lifts or the eighth stroke ends it.
  if (!onFoam) {
    scrub_.loseContact();
    return {};
  }
  BathEvents events;
  startLoop(bodyWashSound_, BathRub::Scrub, events);
  if (rubOnce(BathRub::Scrub, point, foamWidth, events)) {
    soapLathered_ = true;
    stopLoop(bodyWashSound_, events);
    events.push_back(ev::RubDone{BathRub::Scrub});
  }
  return events;
}

BathEvents BathProgress::brush(engine::Vec2 point, bool onCaries, float cariesWidth) {
  BathEvents events;
  if (teethStep_ != TeethStep::Brushing || !onCaries) {
    teeth_.loseContact();
    stopLoop(brushingSound_, events);
    return events;
  }
  startLoop(brushingSound_, BathRub::Teeth, events);
  if (rubOnce(BathRub::Teeth, point, cariesWidth, events)) {
    // Clean is the step touchMagnifier waits for, so the seventeenth stroke is what allows the
    // magnifier to be closed.
    teethStep_ = TeethStep::Clean;
    stopLoop(brushingSound_, events);
    events.push_back(ev::RubDone{BathRub::Teeth});
  }
  return events;
}

BathEvents BathProgress::dry(engine::Vec2 point, bool onPet, float dropsWidth) {
  if (towelAct_ != TowelAct::Drying) return {};
  BathEvents events;
  if (!onPet) {
    towel_.loseContact();
    stopLoop(dryingSound_, events);
    return events;
  }
  engine::logMessage("Aqui las gotas tocan la toalla");
  startLoop(dryingSound_, BathRub::Towel, events);
  if (rubOnce(BathRub::Towel, point, dropsWidth, events)) {
    towelAct_ = TowelAct::Done;
    // The flag is cleared without a LoopsStop, so RubDone is the event that marks the end of the
    // drying.
    dryingSound_ = false;
    events.push_back(ev::RubDone{BathRub::Towel});
  }
  return events;
}

// --- tools at their targets ---

BathEvents BathProgress::shampooReachesHead() {
  // Only a repeat is turned away here; the stage is checked when the bottle is picked up, in
  // mayPickUp. The flag is cleared again by showerEnds.
  if (shampooApplied_) return {};
  shampooApplied_ = true;
  return {ev::Picture{P::ShampooGel, "shampooGel.png"}, ev::ShampooOnHead{}};
}

BathEvents BathProgress::pasteReachesBrush() {
  // Each teeth command accepts just the step before its own, so a tool that stays on its target
  // moves the step on once.
  if (teethStep_ != TeethStep::ToolsOut) return {};
  teethStep_ = TeethStep::PasteOnBrush;
  return {ev::TeethStepBegins{teethStep_}};
}

BathEvents BathProgress::brushReachesMouth() {
  if (teethStep_ != TeethStep::PasteOnBrush) return {};
  teethStep_ = TeethStep::Brushing;
  return {ev::TeethStepBegins{teethStep_}};
}

bool BathProgress::openPaste() {
  if (pasteOpened_) return false;
  pasteOpened_ = true;
  return true;
}

// --- timed steps ---

BathEvents BathProgress::waterFlows() {
  BathEvents events;
  // This only announces the rinse; the foam flags stay set until showerEnds. While the giant
  // bubble is up the water runs without rinsing anything.
  if (shampooApplied_ && shampooLathered_ && !petBubbleUp_) {
    events.push_back(ev::RinseStarts{BathFoam::Shampoo});
  }
  if (soapApplied_ && soapLathered_ && !petBubbleUp_) {
    events.push_back(ev::RinseStarts{BathFoam::Soap});
  }
  return events;
}

BathEvents BathProgress::rinse(BathFoam foam) {
  const bool shampoo = foam == BathFoam::Shampoo;
  int& rinses = shampoo ? shampooRinses_ : soapRinses_;
  // The counter moves on after it is read: calls 1 to 4 see steps 0 to 3, showing foam pictures 2,
  // 1, 0 and then none. Later calls return nothing until showerEnds sets the counter back to 0.
  const int step = rinses++;
  BathEvents events;
  if (step < 0 || step > 3) return events;
  const char* picture = (shampoo ? kShampooRinse : kSoapRinse)[step];
  events.push_back(ev::Picture{shampoo ? P::ShampooFoam : P::SoapFoam, picture ? picture : ""});
  // The first rinse of a visit also sends up the rinse duck.
  if (shampoo && step == 0 && !rinseDuckSent_) {
    rinseDuckSent_ = true;
    events.push_back(ev::RinseDuck{});
  }
  return events;
}

BathEvents BathProgress::showerEnds() {
  // Cleared before the bubble is considered: if the pet is up, the lather flags and the stage stay
  // as they were and the tap can be turned again.
  showerRunning_ = false;
  BathEvents events;
  if (shampooApplied_ && shampooLathered_ && !petBubbleUp_) {
    shampooApplied_ = shampooLathered_ = false;
    shampooRinses_ = 0;
    stage_ = BathStage::Soap;
    // The foam is hidden here as well, so the new stage starts without it even if fewer than four
    // rinses came.
    events.push_back(ev::Picture{P::ShampooFoam, {}});
    events.push_back(ev::StageBegins{stage_});
  }
  if (soapApplied_ && soapLathered_ && !petBubbleUp_) {
    soapApplied_ = soapLathered_ = false;
    soapRinses_ = 0;
    stage_ = BathStage::Teeth;
    events.push_back(ev::Picture{P::SoapFoam, {}});
    events.push_back(ev::StageBegins{stage_});
  }
  return events;
}

BathEvents BathProgress::magnifierClosed() {
  magnifierClosing_ = false;
  // Back to Closed, so the tub's bubbles may rise again, while the new stage keeps touchCup from
  // reopening the teeth. Call this only in answer to MagnifierCloses, since the state is not
  // checked.
  teethStep_ = TeethStep::Closed;
  stage_ = BathStage::Towel;
  return {ev::StageBegins{stage_}};
}

}  // namespace game
