// bathroom_vobi.hpp: the bathroom: shampoo, soap, scrubber, shower, teeth, towel, and the tub's
// bubbles with rubber ducks.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "game/rooms/care_room.hpp"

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
  static constexpr int kShampooTag = 1;
  static constexpr int kSoapTag = 2;
  static constexpr int kScrubberTag = 3;
  static constexpr int kToothpasteTag = 4;
  static constexpr int kToothbrushTag = 5;
  static constexpr int kBigToothbrushTag = 6;
  static constexpr int kTowelTag = 7;

  enum Stage { kShampooStage = 0, kSoapStage = 1, kTeethStage = 2, kTowelStage = 3 };

  static std::shared_ptr<engine::Scene> scene();
  BathroomVobi();
  bool init();

  void touchesBegan(const std::vector<const engine::Touch*>& touches) override;
  void touchesMoved(const std::vector<const engine::Touch*>& touches) override;
  void touchesEnded(const std::vector<const engine::Touch*>& touches) override;

  // State for tests and the scene's own steps.
  int bathStage() const { return stage_; }
  int teethStep() const { return teethStep_; }
  int actoFinal() const { return actoFinal_; }
  bool showerRunning() const { return showerRunning_; }
  bool shampooApplied() const { return shampooApplied_; }
  bool shampooLathered() const { return shampooLathered_; }
  bool soapApplied() const { return soapApplied_; }
  bool soapLathered() const { return soapLathered_; }
  bool petBubbleUp() const { return petBubble_ != 0; }
  bool duckBubbleUp() const { return duckBubble_ != 0; }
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
  void playErrorSounds(engine::Vec2 point);
  void offerTools(engine::Vec2 point);
  void serveBubbles(engine::Vec2 point);
  void dragTool(engine::Vec2 point);
  void latherHead(engine::Vec2 point);
  void rubSoap(engine::Vec2 point);
  void scrubBody(engine::Vec2 point);
  void pasteOnBrush();
  void brushToMouth();
  void brushTeeth(engine::Vec2 point);
  void dryPet(engine::Vec2 point);
  void finishBath();
  // Clears the four looping-sound flags and stops all effects.
  void stopWashSounds();
  void parkFoamCloud();
  // One rinse of a foam overlay whose tag counts its rinses: the first three thin it down the
  // pictures base2, base1 and base0, the fourth washes it off. Returns the rinse's number (0 up).
  int rinseFoam(engine::Sprite& foam, const char* base);
  bool inside(const engine::Sprite* sprite, engine::Vec2 point) const;
  // A bubble that rises from the tub out of the window, then `popped`, while its skin spins (the
  // duck bubbles and the pet's giant bubble). Returns the rise's length in seconds.
  int riseAndSpin(engine::Sprite* bubble, engine::Sprite* skin, std::function<void()> popped);
  void launchDuckBubble(float x, int z);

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

  // --- the bath ---
  int stage_ = kShampooStage;
  bool shampooApplied_ = false;
  bool shampooLathered_ = false;
  int shampooStrokes_ = 0;
  engine::Vec2 shampooPoint_;
  bool soapApplied_ = false;
  int soapStrokes_ = 0;
  engine::Vec2 soapPoint_;
  bool soapLathered_ = false;
  int scrubStrokes_ = 0;
  engine::Vec2 scrubPoint_;
  bool showerRunning_ = false;
  // The four looping washing sounds; lifting the finger clears them all.
  bool headWashSound_ = false;
  bool soapSound_ = false;
  bool bodyWashSound_ = false;
  bool brushingSound_ = false;

  // --- the towel act ---
  int actoFinal_ = 0;
  int dryStrokes_ = 0;
  engine::Vec2 dryPoint_;
  bool dryingSound_ = false;
  engine::Sprite* drops_ = nullptr;
  engine::ParticleSystem* drip_ = nullptr;

  // --- the teeth ---
  int teethStep_ = 0;
  bool pasteOpened_ = false;
  int brushStrokes_ = 0;
  engine::Vec2 brushPoint_;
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
  // Set by the first tap that closes the magnifier, so that a second tap during the fade does
  // nothing.
  bool magnifierClosing_ = false;

  // --- bubbles and ducks ---
  int petBubbleDivisor_ = 8;
  int petBubbleTarget_ = 0;
  int petBubble_ = 0;
  engine::Sprite* giantBubble_ = nullptr;
  engine::Vec2 petHome_;
  int duckBubble_ = 0;
  std::weak_ptr<engine::Sprite> newestDuckBubble_;
  int rinseDuck_ = 0;
};

}  // namespace game
