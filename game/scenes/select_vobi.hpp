// select_vobi.hpp: the pet roster: a card per pet in a scrolling strip, capsules for new pets, and
// the care modes that send a tapped pet to a room.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "engine/data/dictionary.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/game_scene.hpp"
#include "game/scenes/select_vobi_layout.hpp"

namespace game {

// Class representing the roster scene. Its creation runs the needs clock over every pet (which
// may take happy points, remove runaways and say so, and moves a pending capsule to the end),
// then lays out one card per slot: the first three slots always, as a pet's card or an empty
// capsule, then every further pet, then the pending capsule or the add button. With no care mode
// a tapped card opens the create scene for its slot; in the bath, food or sick mode it opens
// that room for the pet.
class SelectVobi : public GameScene, public engine::ScrollViewDelegate {
 public:
  // Care modes: what a tapped card opens.
  static constexpr int kModeNone = 0;
  static constexpr int kModeBath = 1;
  static constexpr int kModeFood = 2;
  static constexpr int kModeSick = 3;

  // Hint and mode-button looks.
  static constexpr std::uint8_t kModeOn = 255;
  static constexpr std::uint8_t kModeOff = 120;

  static std::shared_ptr<engine::Scene> scene();
  SelectVobi();
  bool init();

  void onEnter() override;
  void onExit() override;
  // Runs from the moment the scene becomes active while the flies' loop should play, until the
  // fade into the scene has ended.
  void update(float dt) override;

  // Menu handlers; the sender's tag is the slot for cards, capsules and the add button.
  void actionBack(engine::MenuItem* sender);
  void showStore(engine::MenuItem* sender);
  void actionSelectTina(engine::MenuItem* sender);
  void actionSelectFood(engine::MenuItem* sender);
  void actionSelectSick(engine::MenuItem* sender);
  void actionSelect(engine::MenuItem* sender);
  void actionAdd(engine::MenuItem* sender);

  // The strip's movements need no answer.
  void scrollViewDidScroll(engine::ScrollView*) override {}

  int careMode() const { return careMode_; }
  int runawayCount() const { return runawayCount_; }
  float cardScale() const { return cardScale_; }

 protected:
  void onBack() override { actionBack(nullptr); }
  // The roster's own banner, or the kitchen's standing in for it when the own one is missing.
  void showBanners() override;
  void hideBanners() override;
  bool showsReceivedBanner() const override { return fallbackBanner_ == 0; }

 private:
  void registerAnimations();
  // The needs clock: completes every record, then evaluates every pet, removes the runaways
  // (showing the message) and moves the pending capsule.
  void updateVobiInfo();
  void reloadDataPlist();
  void showRunawayMessage();
  void buildTopMenu();
  void buildCards();
  void addPendingCapsuleOrAddButton(int items);
  static int storedCapsuleColor();
  // Builds the pet of one card on the strip: canvas with the mini avatar, name plate, need sign.
  void createVobi(int slot, const engine::DictionaryRef& record);
  void addNamePlate(int slot);
  void addNeedSign(int slot, engine::Sprite& canvas, const engine::Dictionary& record);
  // A card of the strip at its slot's place, tagged with the slot; `action` runs on a tap
  // (selecting the slot unless said).
  std::shared_ptr<engine::MenuItem> cardItem(int slot, const std::string& normal,
                                             const std::string& pressed,
                                             engine::MenuItem::Callback action = {});
  std::shared_ptr<engine::MenuItem> capsuleItem(int slot, int colour);
  // The shared behaviour of the three mode buttons.
  void selectMode(int mode, engine::MenuItem* button);

  RosterLayout layout_;
  std::tm now_{};
  int careMode_ = kModeNone;
  int fliesSound_ = 0;      // 1 while a card shows flies: their sound loops
  int fallbackBanner_ = 0;  // 1 when the food banner stands in for the roster's own
  int runawayCount_ = 0;
  int capsuleColor_ = 0;
  float cardScale_ = 1;
  int items_ = 0;  // cards and capsules of the first places

  // Nodes of this layer's tree (the tree owns them).
  std::shared_ptr<engine::MenuItem> referenceCard_;
  engine::ScrollView* strip_ = nullptr;
  engine::Menu* cardMenu_ = nullptr;
  engine::Sprite* dimLayer_ = nullptr;
  engine::MenuItem* btnTina_ = nullptr;
  engine::MenuItem* btnFood_ = nullptr;
  engine::MenuItem* btnSick_ = nullptr;
  engine::Sprite* hint_ = nullptr;
};

}  // namespace game
