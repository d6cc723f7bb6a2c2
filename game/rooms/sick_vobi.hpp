// sick_vobi.hpp: the sick room: a crying pet in bed with one of four illnesses, the medicine kit
// and its treatments, and the dark room full of ghosts that pay coins.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/rooms/care_room.hpp"
#include "game/rules/sick_room_rules.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

// Class representing the sick room. The pet lies in bed crying with the illness drawn for the
// visit; the kit lays six medicine buttons along the top edge, a chosen medicine comes to the
// pet and is dragged to its spot, where its treatment plays and heals when it suits the illness.
// Healing is rewarded by the kit's finish. The lamp turns the light off for the ghost game,
// whose coins go to the balance at once. The rules of the visit live in SickRoomProgress; this
// class shows them and keeps their time.
class SickVobi final : public CareRoom {
 public:
  static std::shared_ptr<engine::Scene> scene();
  SickVobi();
  bool init();

  // --- for tests ---
  const SickRoomProgress& progress() const { return progress_; }
  // A target point in window coordinates (the drop point for none).
  engine::Vec2 spotPoint(Spot spot) const;
  engine::Vec2 dropPoint() const { return dropPoint_; }
  engine::Sprite* medicine(int tag) const;
  engine::MenuItem* medicineButton(Medicine medicine) const;
  engine::MenuItem* kitButton() const { return kitButton_; }
  engine::MenuItem* lamp() const { return lamp_; }
  engine::Sprite* veil() const { return veil_; }

  // --- the kit (menu handlers and their steps) ---
  void openBotiquin();
  void loadMedicines();
  void finishLoadMedicines();
  void actionMedicines(engine::MenuItem* button);
  void actionLoadMedicine(engine::MenuItem* button);
  void divisableBtns();
  void HealedVobi();
  void actionFinish();

  // --- the dark room ---
  void actionLoadDarkScene();
  void addGhost();
  void quitGhost(engine::MenuItem* ghost);
  void analiceGhost(int number, int coins, engine::Vec2 point);
  void addVobiMonedas();
  void addVobiMonedas2();
  void exitDarkScene();

 private:
  // --- kit hooks ---
  std::vector<engine::Sprite*> toolsOnOffer() const override;
  void onPickUp(engine::Sprite* tool) override;
  void toolMoved(engine::Sprite& tool, engine::Vec2 point) override;
  std::optional<float> homeTurn(const engine::Sprite& tool) const override;
  void addFinishParticles() override;
  std::shared_ptr<engine::Scene> sameRoomScene() const override;

  // --- creation ---
  void buildFurniture();
  void loadSick();
  void placeTargets();
  void buildDarkRoom();
  void buildAnimations();
  void cry();

  // --- the rules' events ---
  void show(const SickEvents& events);
  void show(const SickEvent& event);
  void makeMedicine(int tag);
  void removeMedicine(int tag);
  void restoreButton(Medicine medicine);
  void flyToPet(engine::MenuItem* button);
  void startTreatment(int tag, Spot spot);
  // A heal step frees the hands again (not in the dark, which keeps them busy).
  void handsFree();
  void fadeMark(Mark mark);

  // --- dragging ---
  void followWithMarker(engine::Sprite& tool);
  void testSpots(engine::Sprite& tool);
  engine::Sprite* markerOf(int tag) const;
  // The syringe's marker sits this far below and left of it: its needle's end when held.
  engine::Vec2 syringeMarkerOffset() const;
  bool markerTouches(int tag, Spot spot) const;

  // --- the treatments (sick_treatments.cpp) ---
  void actionCuritaAdd(int tag);
  void actionCuritaHeal(int tag);
  void actionJeringaHeal();
  void reloadEfect();
  void varicelaHeal();
  void loadParticleVaricelaExplosion(int a, int b);
  void actionPastillaHeal();
  void actionVisinaHeal(Spot eye);
  void actionAddGotaVisina();
  void actionAddParticleGota(engine::Vec2 at);
  void actionVisinaHealEye(Spot eye);
  // Runs `step` after `seconds` on the room's clock, unless the visit has ended meanwhile.
  void after(float seconds, std::function<void()> step);
  // An effect of the treatments: scaled 1.2 x the picture scale.
  engine::ParticleSystem* addHealEffect(const std::string& file, engine::Vec2 at, int z);
  // Waits, fades out over 0.1 s and is removed.
  static void fadeAwayAfter(engine::Node* node, float seconds, float fade = 0.1f);

  // --- the dark room (sick_dark_room.cpp) ---
  // The dark's sprites fade in and the lamp and the home button fade out, or back.
  void fadeDark(bool dark);
  void flyCoin(const char* picture, engine::Vec2 from);
  std::array<engine::Size, kGhostKinds> ghostSizes() const;

  // The drops' marker sits this far from the bottle's centre (design points, held scale).
  static constexpr engine::Vec2 kDropsMarker{-90, -7};
  static constexpr float kHeldScale = 1.2f;

  SickRoomProgress progress_{Illness::Chickenpox};

  // --- the room ---
  engine::Sprite* table_ = nullptr;
  engine::Sprite* bedBack_ = nullptr;
  engine::MenuItem* lamp_ = nullptr;
  engine::Menu* kitMenu_ = nullptr;
  engine::MenuItem* kitButton_ = nullptr;
  std::map<Medicine, engine::MenuItem*> buttons_;
  std::map<Medicine, engine::Vec2> buttonHomes_;
  // The contact markers of the syringe and the drops, and the one both plasters share.
  std::map<int, std::weak_ptr<engine::Sprite>> markers_;
  std::weak_ptr<engine::Sprite> plasterMarker_;
  std::vector<engine::ParticleSystem*> tears_;

  // --- the pet ---
  engine::Vec2 petCentre_;
  std::map<Spot, engine::Vec2> spots_;
  engine::Vec2 dropPoint_;
  std::map<Mark, std::weak_ptr<engine::Sprite>> marks_;

  // --- the dark room ---
  engine::Sprite* veil_ = nullptr;
  engine::Sprite* strip_ = nullptr;
  engine::ParticleSystem* ghostBurst_ = nullptr;
  engine::Sprite* coinPanel_ = nullptr;
  CoinCounter coins_;
};

}  // namespace game
