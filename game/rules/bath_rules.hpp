// bath_rules.hpp: the bath's progress: its four stages, the rinses, the teeth, the towel act and
// the five rubbings, as commands from the bathroom and events back to it.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/geometry.hpp"
#include "game/rules/rubbing.hpp"

namespace game {

enum class BathStage { Shampoo = 0, Soap = 1, Teeth = 2, Towel = 3 };
enum class TeethStep { Closed = 0, ToolsOut = 1, PasteOnBrush = 2, Brushing = 3, Clean = 4 };
// The towel act (`actoFinal`, logged as its number).
enum class TowelAct { NotStarted = 0, Drying = 1, Done = 2 };

// The bathroom's tools (numbered as their sprites' tags) and the fixtures that answer touches.
enum class BathThing {
  Shampoo = 1,
  Soap = 2,
  Scrubber = 3,
  Toothpaste = 4,
  Toothbrush = 5,
  BigToothbrush = 6,
  Towel = 7,
  Tap,
  Cup,
};

// The five rubbings: the head with the finger, the body with the soap and with the scrubber,
// the caries with the big brush, the pet with the towel.
enum class BathRub { Head, Soap, Scrub, Teeth, Towel };
enum class BathFoam { Shampoo, Soap };
// The pictures the bath's progress changes.
enum class BathPart {
  ShampooGel,
  ShampooFoam,
  Dirt,
  SoapCream,
  SoapFoam,
  Caries,
  BigToothbrush,
  Drops,
  Mouth,
};

// What a command changed, in the order it happened, for the bathroom to show.
namespace bath_event {
struct Picture {  // `part` shows `picture`; no picture hides it
  BathPart part;
  std::string_view picture;
  bool operator==(const Picture&) const = default;
};
struct LoopStarts {  // the rubbing's looping sound starts
  BathRub rub;
  bool operator==(const LoopStarts&) const = default;
};
struct LoopsStop {  // every looping sound stops (all effects stop)
  bool operator==(const LoopsStop&) const = default;
};
struct RubDone {  // the rubbing is complete
  BathRub rub;
  bool operator==(const RubDone&) const = default;
};
struct ShampooOnHead {  // the bottle has poured: it goes home by itself
  bool operator==(const ShampooOnHead&) const = default;
};
struct ShowerStarts {  // the tap turns; call waterFlows when the water comes
  bool operator==(const ShowerStarts&) const = default;
};
struct RinseStarts {  // this shower rinses the foam: call rinse four times, 0.9 s apart
  BathFoam foam;
  bool operator==(const RinseStarts&) const = default;
};
struct RinseDuck {  // the visit's rinse duck rises
  bool operator==(const RinseDuck&) const = default;
};
struct StageBegins {
  BathStage stage;
  bool operator==(const StageBegins&) const = default;
};
struct TeethStepBegins {
  TeethStep step;
  bool operator==(const TeethStepBegins&) const = default;
};
struct MagnifierCloses {  // the magnifier fades out; call magnifierClosed when it is gone
  bool operator==(const MagnifierCloses&) const = default;
};
struct TowelActBegins {
  bool operator==(const TowelActBegins&) const = default;
};
struct Refused {  // the error sound
  bool operator==(const Refused&) const = default;
};
}  // namespace bath_event

using BathEvent =
    std::variant<bath_event::Picture, bath_event::LoopStarts, bath_event::LoopsStop,
                 bath_event::RubDone, bath_event::ShampooOnHead, bath_event::ShowerStarts,
                 bath_event::RinseStarts, bath_event::RinseDuck, bath_event::StageBegins,
                 bath_event::TeethStepBegins, bath_event::MagnifierCloses,
                 bath_event::TowelActBegins, bath_event::Refused>;
using BathEvents = std::vector<BathEvent>;

// The rule of each rubbing and its table from stroke numbers to pictures.
const RubbingRule& bathRubbing(BathRub rub);
std::span<const StrokePicture<BathPart>> bathStrokePictures(BathRub rub);

// Class representing one bath, from the shampoo to the last stroke of the towel. The scene does
// the looking (which box holds which point, how wide a thing is on screen) and the showing; the
// rules keep every flag, counter and stage, and decide. A command that does not apply in the
// current state changes nothing and returns no event.
class BathProgress {
 public:
  // --- what a touch may do now ---
  // The tools and fixtures that answer a touch with the error sound.
  std::vector<BathThing> refusedThings() const;
  // The tools offered for picking up, in order, and whether one may be picked up.
  std::vector<BathThing> toolsOnOffer() const;
  bool mayPickUp(BathThing tool) const;
  // Whether a touch may serve the tub's bubbles (before the magnifier and the towel act).
  bool bubblesMayRise() const;

  // --- touches: what the player did ---
  BathEvents touchTap();
  BathEvents touchCup();
  BathEvents touchMagnifier();
  BathEvents touchTowel();
  // The finger is lifted: the washing sounds stop.
  BathEvents fingerLifted();

  // --- rubbing, on every move: the point, whether it is on the target, and the width on screen
  // the rubbing's stroke is measured by ---
  BathEvents rubHead(engine::Vec2 point, bool onFoam, float foamWidth);
  BathEvents rubSoap(engine::Vec2 point, bool onBody, float creamWidth);
  BathEvents scrub(engine::Vec2 point, bool onFoam, float foamWidth);
  BathEvents brush(engine::Vec2 point, bool onCaries, float cariesWidth);
  BathEvents dry(engine::Vec2 point, bool onPet, float dropsWidth);

  // --- tools reaching their targets ---
  BathEvents shampooReachesHead();
  BathEvents pasteReachesBrush();
  BathEvents brushReachesMouth();
  // Whether taking the paste opens it (the first time since it was last put back).
  bool openPaste();
  void pasteBack() { pasteOpened_ = false; }

  // --- the scene's timed steps ---
  BathEvents waterFlows();
  BathEvents rinse(BathFoam foam);
  BathEvents showerEnds();
  BathEvents magnifierClosed();
  // The giant bubble holds the stage changes and the towel act while the pet is up.
  void petBubbleRises() { petBubbleUp_ = true; }
  void petBubblePopped() { petBubbleUp_ = false; }

  // --- state ---
  BathStage stage() const { return stage_; }
  TeethStep teethStep() const { return teethStep_; }
  TowelAct towelAct() const { return towelAct_; }
  bool showerRunning() const { return showerRunning_; }
  bool shampooApplied() const { return shampooApplied_; }
  bool shampooLathered() const { return shampooLathered_; }
  bool soapApplied() const { return soapApplied_; }
  bool soapLathered() const { return soapLathered_; }
  bool petBubbleUp() const { return petBubbleUp_; }
  bool rinseDuckSent() const { return rinseDuckSent_; }
  const Rubbing& rubbing(BathRub rub) const;

 private:
  Rubbing& rubbingOf(BathRub rub);
  // One rub of `rub` at `point`: its stroke's pictures, and RubDone after the last.
  bool rubOnce(BathRub rub, engine::Vec2 point, float width, BathEvents& events);
  void startLoop(bool& playing, BathRub rub, BathEvents& events);
  static void stopLoop(bool& playing, BathEvents& events);

  BathStage stage_ = BathStage::Shampoo;
  TeethStep teethStep_ = TeethStep::Closed;
  TowelAct towelAct_ = TowelAct::NotStarted;
  bool shampooApplied_ = false;
  bool shampooLathered_ = false;
  bool soapApplied_ = false;
  bool soapLathered_ = false;
  bool showerRunning_ = false;
  bool petBubbleUp_ = false;
  bool rinseDuckSent_ = false;
  bool pasteOpened_ = false;
  bool magnifierClosing_ = false;
  int shampooRinses_ = 0;
  int soapRinses_ = 0;
  Rubbing head_{bathRubbing(BathRub::Head)};
  Rubbing soap_{bathRubbing(BathRub::Soap)};
  Rubbing scrub_{bathRubbing(BathRub::Scrub)};
  Rubbing teeth_{bathRubbing(BathRub::Teeth)};
  Rubbing towel_{bathRubbing(BathRub::Towel)};
  // The looping washing sounds: the head wash, the soap, the body wash, the brushing (the four
  // that lifting the finger stops) and the drying.
  bool headWashSound_ = false;
  bool soapSound_ = false;
  bool bodyWashSound_ = false;
  bool brushingSound_ = false;
  bool dryingSound_ = false;
};

}  // namespace game
