// test_bathroom_vobi.cpp: the bath played through its stages, its awards, and its edge cases.
#include <gtest/gtest.h>

#include "engine/data/preferences.hpp"
#include "game/core/shared_state.hpp"
#include "unit/game/rooms/bath_player.hpp"

namespace {

using game::BathroomVobi;
using room_test::BathTest;
using room_test::Vec2;

// Reads the saved balance, not the game::vobiMonedas global, so a test sees whether an award
// reached the preferences; a missing key reads as 0.
int coinsStored() {
  return engine::Preferences::shared().getInt("vobiMonedas", 0);
}

TEST_F(BathTest, AWholeBathFromTheRosterIsStampedWithTheHourTheRoomOpenedAndEndsTheHints) {
  // The visit starts a few seconds before ten: the stamps must keep the hour the room opened.
  // (What the finish pays is the rules' to say; here it only has to be paid and stored.)
  engine::LocalClock::shared().startAt(*engine::LocalClock::parseLocal("2024-05-10 09:59:50"));
  // addPet() only fills the in-memory roster, so the record read back from disk further down can
  // only have been written by the room.
  auto pet = addPet(2);
  pet->setInt("isWantsBathroom", 1);
  pet->setInt("happyPoints", -300);
  pet->setInt("countQuitBathroomPoints", 3);
  engine::Preferences::shared().setInt("vobiMonedas", 50);
  game::vobiSelect = 2;
  game::VobiBarthroomFrom = 1;
  startBath();
  ASSERT_TRUE(bath_->hintsOn());

  wholeBath();
  wait(1);

  auto record = rosterOnDisk()->dictionaryForKey("Vobi2");
  ASSERT_TRUE(record);
  EXPECT_GT(record->intForKey("happyPoints"), 0);
  EXPECT_GT(coinsStored(), 50);
  EXPECT_EQ(game::vobiMonedas, coinsStored());
  // The want and the quit count, set to 1 and 3 above, must both be cleared by the finish.
  EXPECT_EQ(record->stringForKey("isWantsBathroom"), "0");
  EXPECT_EQ(record->stringForKey("countQuitBathroomPoints"), "0");
  EXPECT_EQ(record->stringForKey("horaBathroom"), "9");
  EXPECT_EQ(record->stringForKey("name"), "Lulu");  // the rest of the record is kept
  // The bathroom's hints are on only while this preference is 0, so the 1 keeps them off on the
  // next visit as well.
  EXPECT_EQ(engine::Preferences::shared().getInt("showTutorial", 0), 1);
  EXPECT_FALSE(bath_->hintsOn());
  EXPECT_TRUE(logged("Written"));
}

// An entry global other than 1 is a visit from the activity hub: the demonstration pet, coins
// only, and the roster is neither read nor written.
class BathFromTheHub : public BathTest, public ::testing::WithParamInterface<int> {};

// The record put in slot 0 is a witness. Had the room used it, the body would be 3 and the name
// Lulu, and an award would have moved its happyPoints away from 5.
TEST_P(BathFromTheHub, ShowsTheDemonstrationPetAndOnlyRaisesTheCoins) {
  addPet(0)->setInt("happyPoints", 5);
  engine::Preferences::shared().setInt("vobiMonedas", 40);
  game::VobiBarthroomFrom = GetParam();
  startBath();
  EXPECT_EQ(game::body, 13);
  EXPECT_EQ(game::name, "MORFELITA");

  wholeBath();

  // The save folder starts fresh and the fixture writes no roster file, so one found here would
  // have come from the room.
  EXPECT_FALSE(std::filesystem::exists(game::_pathDicAllVobi));
  EXPECT_EQ(game::DicAllVobi->dictionaryForKey("Vobi0")->intForKey("happyPoints"), 5);
  EXPECT_GT(coinsStored(), 40);
}

// Zero, a larger number and a negative one show that only the value 1 means a roster visit, not
// just any positive or non-zero value.
INSTANTIATE_TEST_SUITE_P(EntryGlobals, BathFromTheHub, ::testing::Values(0, 7, -1));

TEST_F(BathTest, TheWholeBathCanBeFinishedOnATwiceAsLargeScreen) {
  // The scale becomes min(2736/1368, 1824/912) = 2. This has to come before startBath(), because
  // useView() resets the director and empties the picture and animation caches.
  useView({2736, 1824});
  ASSERT_FLOAT_EQ(game::factorScale, 2);
  game::VobiBarthroomFrom = 0;
  startBath();
  wholeBath();
  EXPECT_EQ(bath_->actoFinal(), game::TowelAct::Done);
}

TEST_F(BathTest, TheStagesShowTheirFoamDirtAndEyesAsTheBathGoesOn) {
  startBath();
  // The same sprite is checked through the whole test, so the room has to change its picture and
  // not replace the layer. In the picture names, the number after EyesStyle is 2 for open eyes and
  // 0 for squeezed ones.
  engine::Sprite* eyes = bath_->avatar().layer(game::AvatarLayer::Eyes);
  ASSERT_NE(eyes, nullptr);
  EXPECT_EQ(eyes->getPictureName(), "EyesStyle2_2.png");
  // The finger holds the bottle kGrip away from its centre and ends kGrip away from the head
  // point, so the bottle's own centre lands on the head.
  drag(tool(1)->getPosition() + kGrip, bath_->headPoint() + kGrip, 0.5);
  wait(0.6);
  // The tap answers with an error until something is lathered, so the test stops here if the
  // rubbing did not get that far.
  ASSERT_TRUE(
      rubArea(bath_->shampooFoamArea(), [&] { return bath_->progress().shampooLathered(); }));
  EXPECT_TRUE(logged("Si esta dentro del rango"));
  tap(bath_->tap()->getPosition());
  // Counting the two frames of the tap, the checks fall 20, 92 and 392 frames after the touch:
  // eyes squeezed with the water running, eyes open again, then the rinse over and the soap stage
  // reached.
  wait(0.3);
  EXPECT_EQ(eyes->getPictureName(), "EyesStyle0_2.png");  // squeezed while the tap turns
  EXPECT_TRUE(bath_->progress().showerRunning());
  wait(1.2);
  EXPECT_EQ(eyes->getPictureName(), "EyesStyle2_2.png");
  wait(5);
  EXPECT_EQ(bath_->bathStage(), game::BathStage::Soap);
  EXPECT_FALSE(bath_->progress().showerRunning());
  EXPECT_TRUE(logged("Agrega Burbble Pato"));  // the first rinse always sends the rinse duck
}

TEST_F(BathTest, ToolsAndFixturesOutOfTheirStageAnswerWithTheErrorSound) {
  startBath();
  // Stage 0: the towel answers twice (the stage's list and the towel act's own check).
  tap(bath_->towel()->getPosition());
  // These counts are running totals, since nothing empties the audio journal during the test: the
  // towel brings 2, and the tap and the soap must add exactly one each, giving 3 and 4.
  EXPECT_EQ(soundsPlayed("soundError.mp3"), 2);
  EXPECT_EQ(bath_->actoFinal(), game::TowelAct::NotStarted);
  // The tap before anything is lathered: an error, and no shower.
  tap(bath_->tap()->getPosition());
  EXPECT_EQ(soundsPlayed("soundError.mp3"), 3);
  EXPECT_FALSE(bath_->progress().showerRunning());
  // The soap belongs to stage 1: it answers and does not move.
  tap(tool(2)->getPosition() + kGrip);
  EXPECT_EQ(soundsPlayed("soundError.mp3"), 4);
  EXPECT_EQ(bath_->objectDragActive(), game::DragState::None);
}

TEST_F(BathTest, TheShampooCannotBeTakenAgainOnceAppliedAndNoToolUntilTheRinse) {
  startBath();
  const Vec2 home = tool(1)->getPosition();
  drag(home + kGrip, bath_->headPoint() + kGrip, 0.5);
  wait(0.6);
  ASSERT_TRUE(bath_->progress().shampooApplied());
  EXPECT_EQ(tool(1)->getPosition(), home);
  EXPECT_FLOAT_EQ(tool(1)->getRotation(), 0);
  // The position is checked right after the lift, with no wait. A bottle that had been taken would
  // still be on its way home and its state would be Busy, so finding it at home shows it never
  // left.
  drag(home + kGrip, home + Vec2{-200, -200}, 0.3);
  EXPECT_EQ(tool(1)->getPosition(), home);
  EXPECT_EQ(bath_->objectDragActive(), game::DragState::None);
  EXPECT_GE(soundsPlayed("soundError.mp3"), 1);
}

TEST_F(BathTest, RubbingTheHeadOutsideTheFoamNeitherCountsNorKeepsTheWashSound) {
  startBath();
  drag(tool(1)->getPosition() + kGrip, bath_->headPoint() + kGrip, 0.5);
  wait(0.6);
  const engine::Rect area = bath_->shampooFoamArea();
  // The finger lands 400 to the left of the foam and stays down until the end, so each change of
  // the wash sound below comes from crossing the foam's edge, not from a new touch.
  down({area.minX() - 400, area.midY()});
  slide({area.minX() - 10, area.midY()}, 0.3);
  EXPECT_FALSE(logged("Primer contacto Shampoo Espuma X:" + std::string()));
  EXPECT_TRUE(engine::Audio::shared().loopingEffects().empty());
  slide({area.midX(), area.midY()}, 0.2);
  EXPECT_EQ(engine::Audio::shared().loopingEffects().size(), 1u);
  slide({area.minX() - 40, area.midY()}, 0.2);
  EXPECT_TRUE(engine::Audio::shared().loopingEffects().empty());
  up();
  // The finger went no deeper than the middle of the foam, so it was never more than half the
  // foam's width from where it entered. The next test shows that such a length is too short to
  // count.
  EXPECT_FALSE(bath_->progress().shampooLathered());
}

TEST_F(BathTest, AStrokeOfExactlyTheRequiredLengthDoesNotCountForTheShampoo) {
  startBath();
  drag(tool(1)->getPosition() + kGrip, bath_->headPoint() + kGrip, 0.5);
  wait(0.6);
  const engine::Rect area = bath_->shampooFoamArea();
  const float required = area.width * 0.5f;
  // Two points inside the left edge, so that the start and both end points below lie within the
  // foam.
  const Vec2 a{area.minX() + 2, area.midY()};
  down(a);
  move(a);  // first contact
  // Empties the log so that the two checks below see only what the following moves write.
  log_.lines.clear();
  // The stroke must be longer than half the width, not equal to it: on a foam 200 wide, a move to
  // 100 from the first contact is refused and one to 101 is accepted.
  move(a + Vec2{required, 0});
  EXPECT_FALSE(logged("Si esta dentro del rango"));
  move(a + Vec2{required + 1, 0});
  EXPECT_TRUE(logged("Si esta dentro del rango"));
  up();
}

TEST_F(BathTest, ClosingTheMagnifierTwiceDuringItsFadeClosesItOnce) {
  startBath();
  shampooStage();
  soapStage();
  // A fatal assertion inside a helper ends only that helper, so this wrapper is what stops the
  // test when the brushing fails.
  ASSERT_NO_FATAL_FAILURE(brushTeethClean());
  // Copied beforehand because the room drops the magnifier once it is closed, and the second tap
  // still has to land on the same spot.
  const Vec2 lens = bath_->magnifier()->getPosition();
  tap(lens);
  // The first tap ran only two frames, so this one arrives while the lens is still fading.
  tap(lens);
  wait(1);
  EXPECT_EQ(bath_->bathStage(), game::BathStage::Towel);
  EXPECT_EQ(bath_->teethStep(), game::TeethStep::Closed);
  EXPECT_EQ(bath_->magnifier(), nullptr);
  EXPECT_EQ(bath_->objectDragActive(), game::DragState::None);
}

TEST_F(BathTest, AReleasedSmallBrushGoesBackAsTheBrushInHandAndIsReplacedAgainWhenTaken) {
  startBath();
  shampooStage();
  soapStage();
  ASSERT_NO_FATAL_FAILURE(pasteOnTheBrush());
  engine::Sprite* first = tool(5);
  const Vec2 rest = first->getPosition();
  drag(rest + kGrip, rest + Vec2{-100, 100}, 0.3);
  wait(0.5);
  // The room can put another sprite under this tag, so the tool is looked up again after each drag
  // and the earlier pointer is not used.
  engine::Sprite* held = tool(5);
  EXPECT_EQ(held->getPictureName(), "cepilloG2_.png");
  EXPECT_EQ(held->getPosition(), rest);
  EXPECT_EQ(bath_->objectDragActive(), game::DragState::None);
  drag(rest + kGrip, rest + Vec2{-50, 50}, 0.2);
  wait(0.5);
  EXPECT_EQ(tool(5)->getPictureName(), "cepilloG2_.png");
  // Letting the brush go away from the mouth must not cost the pet its toothpaste or move the step
  // on.
  EXPECT_EQ(bath_->teethStep(), game::TeethStep::PasteOnBrush);
}

TEST_F(BathTest, ATappedDuckBubbleCountsOnceAndItsRiseDoesNotPopItAgain) {
  startBath();
  // Puts the bubble up directly, so no stage has to be played to get one.
  bath_->addBurbblePato2();
  frames(2);
  engine::Sprite* bubble = bath_->newestDuckBubble();
  ASSERT_NE(bubble, nullptr);
  tap(bubble->getPosition());
  EXPECT_EQ(game::countDucks, 1);
  EXPECT_EQ(engine::Preferences::shared().getInt("countDucks", 0), 1);
  EXPECT_FALSE(bath_->duckBubbleUp());
  wait(10);  // longer than any rise
  // Still one pop after 600 frames: the end of the rise must not pop a bubble that a tap has
  // already popped.
  EXPECT_EQ(soundsPlayed("soundPopBurbble.mp3"), 1);
  EXPECT_EQ(soundsPlayed("soundCuak.mp3"), 1);
  EXPECT_EQ(bath_->newestDuckBubble(), nullptr);
}

TEST_F(BathTest, ADuckBubbleThatReachesTheTopPopsByItselfWithoutCounting) {
  startBath();
  bath_->addBurbblePato2();
  wait(10);
  EXPECT_EQ(game::countDucks, 0);
  EXPECT_EQ(soundsPlayed("soundPopBurbble.mp3"), 1);
  EXPECT_EQ(soundsPlayed("soundSplashWater.mp3"), 1);
  int ducks = 0;
  // The room's children are not all sprites, hence the cast, and the duck is recognised by its
  // picture name.
  for (const auto& child : bath_->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
    if (sprite && sprite->getPictureName() == "patoHule.png") ++ducks;
  }
  EXPECT_EQ(ducks, 1);  // the fallen duck stays in the tub
}

TEST_F(BathTest, TheGiantBubbleHoldsUpTheStageAndATapBringsThePetHome) {
  startBath();
  const Vec2 home = bath_->petContainer()->getPosition();
  drag(tool(1)->getPosition() + kGrip, bath_->headPoint() + kGrip, 0.5);
  wait(0.6);
  ASSERT_TRUE(
      rubArea(bath_->shampooFoamArea(), [&] { return bath_->progress().shampooLathered(); }));
  // One call may not bring the bubble, so it is repeated until the bubble is up. The bound of 2000
  // keeps the loop finite, and the assertion after it reports a run that never got one.
  for (int i = 0; i < 2000 && !bath_->petBubbleUp(); ++i)
    bath_->addBurbbleVobi();
  ASSERT_TRUE(bath_->petBubbleUp());
  EXPECT_TRUE(logged("Agrega Burbble Vobi"));
  wait(1);
  EXPECT_GT(bath_->petContainer()->getPositionY(), home.y);
  // A rinse that ends while the pet is up does not move the bath on.
  bath_->finishShowWater();
  EXPECT_EQ(bath_->bathStage(), game::BathStage::Shampoo);
  ASSERT_NE(bath_->giantBubble(), nullptr);
  tap(bath_->giantBubble()->getPosition());
  EXPECT_FALSE(bath_->petBubbleUp());
  EXPECT_EQ(bath_->giantBubble(), nullptr);
  wait(0.8);
  EXPECT_EQ(bath_->petContainer()->getPosition(), home);
  EXPECT_EQ(soundsPlayed("soundSplashWater.mp3"), 1);
  // The lather survives the trip in the bubble, so the tap can start a real rinse, and this time
  // the 6.5 seconds end in the soap stage.
  EXPECT_TRUE(bath_->progress().shampooLathered());
  tap(bath_->tap()->getPosition());
  wait(6.5);
  EXPECT_EQ(bath_->bathStage(), game::BathStage::Soap);
}

}  // namespace
