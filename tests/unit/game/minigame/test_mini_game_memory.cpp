// test_mini_game_memory.cpp: the memory game scene as a finger plays it: cards turning, the
// mismatch look, the win's coins, the loss, and leaving in the middle.
#include "game/minigame/mini_game_memory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/data/preferences.hpp"
#include "engine/services/audio.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/menu.hpp"
#include "game/core/save_files.hpp"
#include "game/core/shared_state.hpp"
#include "unit/engine/engine_fixture.hpp"
#include "unit/game/game_fixture.hpp"
#include "unit/game/game_test_support.hpp"

namespace {

using engine::MenuItem;
using engine::Vec2;

class MemoryScene : public game_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The easy grid and the buttons a finger needs to find; everything else may be missing.
    picture("pixelTransBlack.png", 8, 8);
    picture("TarjetasGame.png", 170, 230);
    for (int face = 1; face <= 9; ++face)
      picture("TarjetasGame" + std::to_string(face) + ".png", 170, 230);
    picture("levelEasyPosX.png", 620, 1);
    picture("levelEasyPosY.png", 1, 300);
    picture("levelEasySpaceX.png", 200, 1);
    picture("levelEasySpaceY.png", 1, 290);
    picture("btnEasyMemoryGame.png", 300, 100);
    picture("btnHome1.png", 150, 150);
    picture("reload.png", 200, 200);
    picture("Pochinita.png", 600, 780);
    picture("PochinitoMemoryGame.png", 400, 1);
  }

  // Runs the scene for one frame and keeps a plain pointer to its first child. The pointer owns
  // nothing, so layer_ must not be used once another scene has taken over.
  game::MiniGameMemory& start() {
    auto scene = game::MiniGameMemory::scene();
    engine::Director::getInstance().runWithScene(scene);
    frames(1);
    layer_ = dynamic_cast<game::MiniGameMemory*>(scene->getChildren().at(0).get());
    return *layer_;
  }

  // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, as a product such as 3.1
  // * 60 may fall just under 186 and lose a frame when cut to an int.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  // Presses and releases at one point under the same touch id, so it counts as a tap and not a
  // drag, then runs a frame for the scene to react.
  void tapAt(Vec2 p) {
    engine::Director& d = engine::Director::getInstance();
    d.touchesBegan({engine::Touch{0, p, p, p}});
    d.touchesEnded({engine::Touch{0, p, p, p}});
    frames(1);
  }
  // (85, 115) is the middle of a 170 x 230 card picture in the item's own coordinates, so this
  // suits cards only; other buttons are tapped by window position.
  void tap(const MenuItem& item) { tapAt(item.convertToWorldSpace({85, 115})); }

  // Chooses the easy level and waits for the countdown to end.
  void playEasy() {
    // The window is 1368 x 912, its centre (684, 456); the easy button is reached 150 above it.
    tapAt({684, 456 + 150});
    seconds(3.1);
    ASSERT_EQ(layer_->game().phase(), game::MemoryGame::Phase::Playing);
  }

  // The card at a grid position, found as a finger finds it: a button of the card menu.
  MenuItem* card(int position) const {
    // Tags alone are not enough, since buttons of other menus may carry the same number; the
    // picture name must also start with "TarjetasGame", which holds for a card's back and its
    // faces alike. Returns null when no card has the position, and the tests dereference the
    // result unchecked.
    for (const auto& child : layer_->getChildren()) {
      auto* menu = dynamic_cast<engine::Menu*>(child.get());
      if (!menu) continue;
      for (const auto& item : menu->getChildren()) {
        auto* button = dynamic_cast<MenuItem*>(item.get());
        if (button && button->getTag() == position &&
            button->normalPictureName().rfind("TarjetasGame", 0) == 0)
          return button;
      }
    }
    return nullptr;
  }

  // Positions of each face in the deal.
  std::map<int, std::vector<int>> pairs() const {
    // Positions count from 1. The map is ordered by face and each list by position, so begin() and
    // the entries after it are sure to be different faces, whatever the deal.
    std::map<int, std::vector<int>> byFace;
    for (int p = 1; p <= layer_->game().cardCount(); ++p)
      byFace[layer_->game().faceAt(p)].push_back(p);
    return byFace;
  }

  int count(const std::string& line) const { return log_.count(line); }
  bool played(const std::string& call, const std::string& name) const {
    const auto& journal = engine::Audio::shared().journal();
    return std::any_of(journal.begin(), journal.end(), [&](const engine::AudioCall& c) {
      return c.call == call && c.name == name;
    });
  }

  game::MiniGameMemory* layer_ = nullptr;
  // Built with the fixture, before SetUp, so counts cover the whole test and are not reset between
  // steps.
  game_test::LogCapture log_;
};

TEST_F(MemoryScene, AMismatchShowsBothFacesForAMomentAndTakesNoTapsMeanwhile) {
  start();
  playEasy();
  const auto byFace = pairs();
  // first and second have different faces and so mismatch, while other is the partner of second: a
  // tap on it that got through would turn a card that fits.
  const int first = byFace.begin()->second[0];
  const int second = std::next(byFace.begin())->second[0];
  const int other = std::next(byFace.begin())->second[1];

  tap(*card(first));
  tap(*card(second));
  EXPECT_EQ(card(first)->normalPictureName(), game::memoryCardFace(layer_->game().faceAt(first)));
  EXPECT_EQ(card(second)->normalPictureName(), game::memoryCardFace(layer_->game().faceAt(second)));
  EXPECT_EQ(count("No son iguales"), 1);
  tap(*card(other));  // within the look: nothing turns
  EXPECT_EQ(card(other)->normalPictureName(), game::kMemoryCardBack);

  seconds(0.3);
  for (int p : {first, second}) {
    EXPECT_EQ(card(p)->normalPictureName(), game::kMemoryCardBack);
    EXPECT_TRUE(card(p)->takesTaps());
  }
  // The same card that ignored its tap during the look turns now, so the block has been lifted and
  // not just the pictures put back.
  tap(*card(other));
  EXPECT_EQ(card(other)->normalPictureName(), game::memoryCardFace(layer_->game().faceAt(other)));
}

TEST_F(MemoryScene, AMatchedPairStaysFaceUpAndOutOfPlayAfterTheCardsAreEnabledAgain) {
  start();
  playEasy();
  const auto byFace = pairs();
  const auto& matched = byFace.begin()->second;
  tap(*card(matched[0]));
  tap(*card(matched[1]));
  EXPECT_EQ(count("Son iguales"), 1);
  // Two cards of two further faces force a mismatch, and the end of its look enables the cards
  // again; the pair already found must be left out of that.
  const auto& a = std::next(byFace.begin())->second;
  const auto& b = std::next(byFace.begin(), 2)->second;
  tap(*card(a[0]));
  tap(*card(b[0]));
  seconds(0.4);

  for (int p : matched) {
    EXPECT_FALSE(card(p)->takesTaps()) << "position " << p;
    // Both cards of the pair are tapped in turn, so if they still took taps they would match again
    // and raise both counts below.
    tap(*card(p));
  }
  EXPECT_EQ(layer_->game().pairsFound(), 1);
  EXPECT_EQ(count("Son iguales"), 1);
}

TEST_F(MemoryScene, AWinStoresTheRewardAtOnceAndTheCounterEndsAtTheStoredBalance) {
  game::setIntPreference("vobiMonedas", 120);
  start();
  playEasy();
  // The pairs are tapped without waiting: a match, unlike a mismatch, does not hold up the next
  // tap.
  for (const auto& [face, positions] : pairs()) {
    tap(*card(positions[0]));
    tap(*card(positions[1]));
  }
  EXPECT_EQ(count("You Win"), 1);
  // The reward is 50: 120 + 50 = 170. It is stored before any coin flies, so leaving during the
  // animation can't lose it, while the shared vobiMonedas keeps 120 as the counter's starting
  // point.
  EXPECT_EQ(game::getIntPreference("vobiMonedas"), 170);
  EXPECT_EQ(game::vobiMonedas, 120);  // the balance from before the win

  seconds(1.3);
  EXPECT_EQ(count("Final4"), 1);
  EXPECT_EQ(layer_->displayedCoins(), 120);
  seconds(6);
  // Eleven coins fly and land; ten steps were paid.
  EXPECT_EQ(count("addVobiMonedas"), 10);
  EXPECT_EQ(count("addVobiMonedas2"), 11);
  EXPECT_EQ(layer_->displayedCoins(), 170);
  std::vector<std::string> labels;
  for (const auto& child : layer_->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child.get()))
      labels.push_back(label->getString());
  }
  // Only labels directly under the layer are gathered, in child order; both must have reached the
  // stored balance.
  EXPECT_EQ(labels, (std::vector<std::string>{"170", "170"}));
  EXPECT_EQ(count("Ya se acabo el tiempo -You Lose"), 0);
}

TEST_F(MemoryScene, RunningOutOfTimeMakesTheMascotCryUntilThePlayerLeaves) {
  start();
  playEasy();
  // Together with the 3.1 seconds of playEasy this makes 22.1 seconds after the level was chosen,
  // by which time the loss is logged. The crying is checked 1.2 seconds later.
  seconds(19);
  EXPECT_EQ(count("Ya se acabo el tiempo -You Lose"), 1);
  seconds(1.2);
  EXPECT_EQ(count("Final6"), 1);
  const auto& loops = engine::Audio::shared().loopingEffects();
  EXPECT_EQ(loops, (std::vector<std::string>{"soundCryVobi.mp3"}));
  // Both buttons share the home menu: play again sits in the middle of the window.
  bool reload = false;
  for (const auto& child : layer_->getChildren()) {
    if (auto* menu = dynamic_cast<engine::Menu*>(child.get())) {
      for (const auto& item : menu->getChildren()) {
        auto* button = dynamic_cast<MenuItem*>(item.get());
        if (button && button->normalPictureName() == "reload.png") {
          reload = true;
          EXPECT_EQ(menu->getLocalZOrder(), 10);
          EXPECT_EQ(button->getPosition(), (Vec2{684, 456}));
        }
      }
    }
  }
  EXPECT_TRUE(reload);
  // Tapping play again must end the crying loop, as a looping effect would otherwise go on into
  // the new game.
  tapAt({684, 456});
  EXPECT_TRUE(engine::Audio::shared().loopingEffects().empty());
}

// Steps still pending when the player leaves must not reach the next scene: the game's music
// after the countdown, the crying loop after the time ran out.
TEST_F(MemoryScene, LeavingInTheMiddleLetsNoPendingStepPlayIntoTheNextScene) {
  struct Moment {
    const char* name;
    double afterLevel;
  };
  // Each moment lies just before a pending step. At 2.8 seconds the countdown is still running, as
  // playEasy waits 3.1. At 22.7 the time has run out but the mascot is not yet crying: the test
  // above finds the loss by 22.1 and the crying by 23.3.
  for (const Moment& m : {Moment{"countdown", 2.8}, Moment{"losing", 3 + 19 + 0.7}}) {
    SCOPED_TRACE(m.name);
    // Each round needs a director without the scene the round before ended in.
    engine::Director::getInstance().reset();
    start();
    tapAt({684, 456 + 150});
    seconds(m.afterLevel);
    // Cleared just before leaving, so that the journal holds only calls made from the tap on home
    // onwards.
    engine::Audio::shared().clearJournal();
    // The home picture is 150 x 150 in the top left corner, so its centre is 75 from both edges.
    tapAt({75, 912 - 75});
    // Long enough for either pending step to have come due: 2.8 + 2 = 4.8 is past the countdown
    // and 22.7 + 2 = 24.7 past the start of the crying.
    seconds(2);
    EXPECT_FALSE(played("playBackgroundMusic", "soundBgMemoryGame.mp3"));
    EXPECT_FALSE(played("playEffect", "soundCryVobi.mp3"));
    EXPECT_TRUE(engine::Audio::shared().loopingEffects().empty());
    EXPECT_EQ(count("Final6"), 0);
  }
}

}  // namespace
