// bathroom_vobi.hpp: the bathroom: shampoo, soap, scrubber, shower, teeth, towel, and the tub's
// bubbles with rubber ducks.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "game/rooms/care_room.hpp"
#include "game/rules/bath_rules.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

// Class representing the bathroom. A bath runs four stages in a fixed order: shampoo the head,
// soap and scrub the body (each rinsed under the shower), brush the teeth in a magnifier, and dry
// the enlarged pet with the towel; the last stroke of the towel is the finish of the kit. While
// the pet is washed the tub now and then sends up a bubble with a rubber duck, and rarely a giant
// bubble that carries the pet away and holds up the stage changes while it is up.
class BathroomVobi final : public CareRoom {
 public:
  // The tools' tags.
  static constexpr int kShampooTag = static_cast<int>(BathThing::Shampoo);
  static constexpr int kSoapTag = static_cast<int>(BathThing::Soap);
  static constexpr int kScrubberTag = static_cast<int>(BathThing::Scrubber);
  static constexpr int kToothpasteTag = static_cast<int>(BathThing::Toothpaste);
  static constexpr int kToothbrushTag = static_cast<int>(BathThing::Toothbrush);
  static constexpr int kBigToothbrushTag = static_cast<int>(BathThing::BigToothbrush);
  static constexpr int kTowelTag = static_cast<int>(BathThing::Towel);

  static std::shared_ptr<engine::Scene> scene();
  BathroomVobi();
  bool init();

  // State for tests and the scene's own steps.
  const BathProgress& progress() const { return bath_; }
  BathStage bathStage() const { return bath_.stage(); }
  TeethStep teethStep() const { return bath_.teethStep(); }
  TowelAct actoFinal() const { return bath_.towelAct(); }
  bool petBubbleUp() const { return bath_.petBubbleUp(); }
  bool duckBubbleUp() const { return duckBubble_; }
  int petBubbleDivisor() const { return petBubbleDivisor_; }
  engine::Vec2 headPoint() const { return headPoint_; }
  engine::Vec2 bodyPoint() const { return bodyPoint_; }
  const engine::Rect& shampooFoamArea() const { return shampooFoamArea_; }
  const engine::Rect& soapFoamArea() const { return soapFoamArea_; }
  engine::Sprite* cup() const { return cup_; }
  engine::Sprite* tap() const { return tap_; }
  engine::Sprite* towel() const { return towel_; }
  engine::Sprite* dentalArea() const { return dentalArea_; }
  engine::Sprite* magnifier() const { return magnifier_; }
  engine::Sprite* caries() const { return caries_; }
  engine::Sprite* bigToothbrush() const { return bigToothbrush_; }
  engine::Sprite* giantBubble() const { return giantBubble_; }
  engine::Sprite* newestDuckBubble() const { return newestDuckBubble_.lock().get(); }

  // The shower (the tap touched).
  void openRegadera();
  void showWater();
  void finishShowWater();
  void quitShampoo();
  void quitJabon();
  // The towel act.
  void actionToallero();
  void finishActionToallero();
  // The teeth.
  void showAccesoriosDental();
  void volverPasta();
  void openMouth0();
  void openMouth1();
  void FinishcontactCepilloBoca();
  void finishShowDental();
  // Bubbles and ducks.
  void addBurbblePato();
  void addBurbblePato2();
  void finishBurbblePato(engine::Sprite* bubble);
  void finishBurbblePato2();
  void addBurbbleVobi();
  void finishBurbbleVobi();
  void finishBurbbleVobi2();
  void addSplash();

 private:
  // --- kit hooks ---
  void beforePickUp(engine::Vec2 point) override;
  std::vector<engine::Sprite*> toolsOnOffer() const override;
  void afterPickUp(engine::Vec2 point) override;
  bool toolFollows(const engine::Sprite& tool) const override;
  void toolMoved(engine::Sprite& tool, engine::Vec2 point) override;
  void fingerMoved(engine::Vec2 point) override;
  OnRelease releaseTool(engine::Sprite& tool) override;
  std::optional<float> homeTurn(const engine::Sprite& tool) const override;
  void touchEnded(engine::Vec2 point) override;
  engine::Sprite* allowPickUp(engine::Sprite* sprite) override;
  void onPickUp(engine::Sprite* tool) override;
  float heldScale(const engine::Sprite& tool) const override;
  bool offsetAtAnyDistance(const engine::Sprite& tool) const override;
  bool pickUpSound(const engine::Sprite& tool) const override;
  void restoreTool(engine::Sprite* tool) override;
  void addFinishParticles() override;
  std::shared_ptr<engine::Scene> sameRoomScene() const override;

  // --- creation ---
  void buildFurniture();
  void buildPetOverlays();

  // --- touch steps ---
  void serveBubbles(engine::Vec2 point);
  void dragTool(engine::Sprite& tool, engine::Vec2 point);
  void pasteOnBrush(engine::Sprite& paste);
  void putPasteOnBrush();
  void brushToMouth();
  void openMouth();
  void brushTeeth(engine::Vec2 point);
  void teethClean();
  void finishBath();
  void parkFoamCloud();
  // Shows what the bath's rules changed.
  void show(const BathEvents& events);
  void showPicture(BathPart part, std::string_view picture);
  void rubbingDone(BathRub rub);
  void startRinse(BathFoam foam);
  engine::Sprite* sprite(BathThing thing) const;
  // A bubble that rises from the tub until its centre is at `topY`, then `popped`, while its skin
  // spins (the duck bubbles and the pet's giant bubble). Returns the rise's length in seconds.
  int riseAndSpin(engine::Sprite* bubble, engine::Sprite* skin, float topY,
                  std::function<void()> popped);
  void launchDuckBubble(float x, int z);
  // The towel act takes the tub away: the ducks in it and the duck bubbles go with it.
  void emptyTheTub();

  // --- the room ---
  engine::Sprite* table_ = nullptr;
  engine::Sprite* cup_ = nullptr;
  engine::Sprite* shelf_ = nullptr;
  engine::Sprite* shampoo_ = nullptr;
  engine::Sprite* soap_ = nullptr;
  engine::Sprite* scrubber_ = nullptr;
  engine::Sprite* towelRack_ = nullptr;
  engine::Sprite* towel_ = nullptr;
  engine::Sprite* tubBack_ = nullptr;
  engine::Sprite* tubFront_ = nullptr;
  engine::Sprite* tap_ = nullptr;
  engine::Sprite* dentalArea_ = nullptr;
  engine::Sprite* dirt_ = nullptr;
  engine::Sprite* shampooGel_ = nullptr;
  engine::Sprite* shampooFoam_ = nullptr;
  engine::Sprite* soapCream_ = nullptr;
  engine::Sprite* soapFoam_ = nullptr;
  engine::ParticleSystem* tubBubbles_ = nullptr;
  engine::ParticleSystem* foamCloud_ = nullptr;
  engine::Vec2 tubCentre_;
  float tubBubblesY_ = 0;
  // Targets fixed at creation, in window coordinates.
  engine::Vec2 headPoint_;
  engine::Vec2 bodyPoint_;
  engine::Rect shampooFoamArea_;
  engine::Rect soapFoamArea_;

  // --- the bath: every stage, step, flag and counter ---
  BathProgress bath_;

  // --- the towel act ---
  engine::Sprite* drops_ = nullptr;
  engine::ParticleSystem* drip_ = nullptr;

  // --- the teeth ---
  engine::Vec2 smallTipOffset_;
  engine::Vec2 bigTipOffset_;
  engine::Sprite* toothbrush_ = nullptr;
  engine::Sprite* toothpaste_ = nullptr;
  engine::Sprite* smallTip_ = nullptr;
  engine::Sprite* magnifierVeil_ = nullptr;
  engine::Sprite* magnifier_ = nullptr;
  engine::Sprite* caries_ = nullptr;
  engine::ParticleSystem* teethFoam_ = nullptr;
  engine::Sprite* bigToothbrush_ = nullptr;
  engine::Sprite* bigTip_ = nullptr;

  // --- bubbles and ducks ---
  int petBubbleDivisor_ = 8;
  int petBubbleTarget_ = 0;
  engine::Sprite* giantBubble_ = nullptr;
  engine::Vec2 petHome_;
  bool duckBubble_ = false;
  std::weak_ptr<engine::Sprite> newestDuckBubble_;
  // The duck bubbles and the fallen ducks, which leave with the tub.
  std::vector<std::weak_ptr<engine::Sprite>> inTheTub_;
};

}  // namespace game
