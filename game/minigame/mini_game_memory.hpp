// mini_game_memory.hpp: the memory card game: level menu, countdown, cards against the clock,
// the mascot, and the two endings with the coin reward.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/appearance/avatar_view.hpp"
#include "game/core/game_scene.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/rules/appearance.hpp"
#include "game/rules/memory_rules.hpp"

namespace game {

// Class representing the memory game's scene layer. The rules (MemoryGame) decide every step;
// this layer turns taps into commands, times them (countdown, one tick a second, the short look
// at a mismatched pair) and shows what each command changed.
//
// Leaving: once the home or play-again button was pressed, every timed step still pending in
// this scene does nothing, so that nothing of the finished game (its music, the crying loop)
// leaks into the next scene while the fade runs.
class MiniGameMemory : public GameScene {
 public:
  static std::shared_ptr<engine::Scene> scene();
  MiniGameMemory();

  // Builds the level menu, the home button, the background, the mascot, the clock, the
  // countdown and the question marks. The cards are dealt once a level is chosen.
  bool init();

  // Menu handlers.
  void actionLevel(engine::MenuItem* sender);
  void verificarCartas(engine::MenuItem* sender);
  void actionBack(engine::MenuItem* sender);
  void actionReload(engine::MenuItem* sender);

  // Timed steps.
  void actionLevel2();
  void soundCuentaRegresiva();
  void starTimer();
  void updateTimer();
  void volverNormalidad();
  void winGame();
  void actionFinish();
  void giveCoins();
  void giveCoins2();
  void addVobiMonedas();
  void addVobiMonedas2(engine::Node* sender);
  void loseGame();

  const MemoryGame& game() const { return game_; }
  int displayedCoins() const { return displayedCoins_; }

 protected:
  void onBack() override { actionBack(nullptr); }

 private:
  // The pet and the grid are measured from the left edge of a screen of the reference
  // proportions; on a wider one that layout is centred: this is the room left on each side.
  static float sideMargin();
  // Applies what a rules command changed, in order.
  void show(const MemoryEvents& events);
  // Lays out the dealt cards face down in the level's grid, in one disabled menu.
  void loadGameCards();
  // Sets the mascot look into the shared appearance state and builds its avatar.
  void loadVobi();
  void showSeconds(int tens, int units);
  void turnCard(int position, const std::string& picture, bool takesTaps);

  // Pieces shared by both endings.
  void startLosing();
  void removeQuestionMarks();
  void moveClockToTop();
  engine::Sprite* addDarkLayer();
  void raisePet();
  void addReloadButton();
  engine::Sprite* addEndMessage(const std::string& picture);
  void sendCoin(engine::Sprite& coin);

  MemoryGame game_;

  engine::Sprite* levelMenuLayer_ = nullptr;
  engine::Menu* levelMenu_ = nullptr;
  engine::Menu* homeMenu_ = nullptr;
  engine::Menu* cardsMenu_ = nullptr;
  std::vector<engine::MenuItem*> cards_;  // by position; index 0 unused

  Appearance look_;
  AvatarView pet_;
  float petScale_ = 1;
  // Where the mascot stands once an ending has moved it to mid-height.
  engine::Vec2 petAtEnd_;

  engine::Sprite* clockPanel_ = nullptr;
  std::array<engine::Sprite*, 4> digits_{};  // minutes tens, minutes units, tens, units
  engine::Sprite* countdown_ = nullptr;
  engine::Sprite* questionMarks_ = nullptr;

  CoinCounter coins_;
  engine::Sprite* flyingCoin_ = nullptr;
  std::vector<engine::Vec2> coinPath_;
  int displayedCoins_ = 0;
  int reward_ = 0;
  int storedBalance_ = 0;
};

}  // namespace game
