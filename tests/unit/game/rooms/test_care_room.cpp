// test_care_room.cpp: the care-room kit as every room uses it: frame animations, the hint
// switch, the drag cycle, the pet record, leaving and restarting, and the finish.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/preferences.hpp"
#include "engine/scene/director.hpp"
#include "engine/services/ads.hpp"
#include "game/core/shared_state.hpp"
#include "game/rooms/care_room.hpp"
#include "unit/game/rooms/bath_player.hpp"

namespace {

using game::BathroomVobi;
using game::HintRule;
using room_test::BathTest;
using room_test::Vec2;

// Lists the pictures in playing order, so one comparison covers the order, the number of frames
// and the closing one.
std::vector<std::string> framePictures(const engine::Animation& animation) {
  std::vector<std::string> names;
  for (const engine::SpriteFrame& f : animation.frames())
    names.push_back(f.picture);
  return names;
}

TEST_F(BathTest, CreateAnimationWithTheCloseLoopFlagEndsOnItsFirstPictureInEitherDirection) {
  auto sprite = engine::Sprite::create("sensorPNG0.png");
  struct Case {
    game::FrameOrder order;
    std::vector<std::string> frames;
  };
  // The closing frame repeats the first picture played, not picture 0: reversed, the order 2, 1, 0
  // is closed with 2. Closing turns three frames into four, and without the flag nothing is added.
  const std::vector<Case> cases = {
      {{}, {"sensorPNG0.png", "sensorPNG1.png", "sensorPNG2.png"}},
      {{.closeLoop = true},
       {"sensorPNG0.png", "sensorPNG1.png", "sensorPNG2.png", "sensorPNG0.png"}},
      {{.reverse = true, .closeLoop = true},
       {"sensorPNG2.png", "sensorPNG1.png", "sensorPNG0.png", "sensorPNG2.png"}},
  };
  for (const Case& c : cases) {
    // The count and the prefix build the names: 3 with sensorPNG gives sensorPNG0.png to
    // sensorPNG2.png, the same pictures the second recipe lists by hand, so both must give equal
    // frames.
    auto counted =
        game::CareRoom::createAnimation({.name = "counted",
                                         .frames = game::countedFrameNames(3, "sensorPNG", c.order),
                                         .secondsPerFrame = 0.2f,
                                         .loops = 3},
                                        *sprite);
    EXPECT_EQ(framePictures(*counted), c.frames);
    auto listed = game::CareRoom::createAnimation(
        {.name = "listed",
         .frames = game::listedFrameNames({"sensorPNG0.png", "sensorPNG1.png", "sensorPNG2.png"},
                                          c.order),
         .secondsPerFrame = 0.2f,
         .loops = game::AnimationRecipe::kForever},
        *sprite);
    EXPECT_EQ(framePictures(*listed), c.frames);
  }
  // Stored under its name, replacing the earlier one; frames take the sprite's size.
  auto stored = engine::AnimationCache::getInstance().getAnimation("listed");
  // The kForever of the recipe is stored as -1 loops.
  EXPECT_EQ(stored->loops(), -1);
  EXPECT_EQ(stored->frames().front().rect.size(), sprite->getContentSize());
}

// These rules are plain functions of the stored number, so no room or fixture is needed.
TEST(CareRoomHints, EachRoomReadsItsHintPreferenceByItsOwnRule) {
  struct Case {
    HintRule rule;
    int stored;
    bool on;
    int after;
  };
  // OnWhileZero hints only at exactly 0 and leaves 1 behind whatever was stored, even -2.
  // OnBelowThree adds one at each finish: a stored 2 still hints and becomes 3, while 3 no longer
  // hints but goes on counting to 4.
  const Case cases[] = {
      {HintRule::OnWhileZero, 0, true, 1},   {HintRule::OnWhileZero, 1, false, 1},
      {HintRule::OnWhileZero, -2, false, 1}, {HintRule::OnBelowThree, 0, true, 1},
      {HintRule::OnBelowThree, 2, true, 3},  {HintRule::OnBelowThree, 3, false, 4},
  };
  for (const Case& c : cases) {
    // The stored value is added to the message so that a failure names its row of the table.
    EXPECT_EQ(game::hintsOnAtCreation(c.rule, c.stored), c.on) << c.stored;
    EXPECT_EQ(game::hintPreferenceAfterFinish(c.rule, c.stored), c.after) << c.stored;
  }
  EXPECT_EQ(game::bathroomValues().hintRule, HintRule::OnWhileZero);
  EXPECT_EQ(game::sickRoomValues().hintRule, HintRule::OnBelowThree);
}

TEST_F(BathTest, AToolGrabbedFarFromItsCentreIsPickedUpButDoesNotFollowTheFinger) {
  // On a large screen the bottle is tall enough to be held 100 points from its centre.
  useView({2736, 1824});
  startBath();
  engine::Sprite* bottle = tool(BathroomVobi::kShampooTag);
  const Vec2 home = bottle->getPosition();
  // Inside the bottle's box but 100 points or more from its centre.
  const Vec2 grip = home + Vec2{0, bottle->getBoundingBox().height / 2 - 2};
  ASSERT_GE((grip - home).length(), 100);
  down(grip);
  frames(1);
  EXPECT_EQ(bath_->objectDragActive(), game::DragState::Dragging);
  // A grip too far away leaves the offset at zero and the bottle where it stands, although the
  // drag itself is running.
  EXPECT_EQ(bath_->touchOffset(), (Vec2{0, 0}));
  slide(grip + Vec2{-300, -200}, 0.3);
  EXPECT_EQ(bottle->getPosition(), home);
  wait(0.5);
  // Held, the bottle grows to one and a half times its resting scale, which is the picture scale:
  // 2 becomes 3 here.
  EXPECT_FLOAT_EQ(bottle->getScale(), 3);  // it grew to its held scale all the same
  up();
  wait(0.4);
  EXPECT_EQ(bath_->objectDragActive(), game::DragState::None);
  EXPECT_FLOAT_EQ(bottle->getScale(), 2);
}

// A grip on the very centre has a zero offset too, the same value that a grip too far away leaves
// behind. The room must tell the two apart by more than the offset, or a tool held by its middle
// would stay put.
TEST_F(BathTest, AToolGrabbedRightOnItsCentreFollowsTheFinger) {
  startBath();
  engine::Sprite* bottle = tool(BathroomVobi::kShampooTag);
  const Vec2 home = bottle->getPosition();
  down(home);  // no offset at all: the finger holds the bottle by its middle
  slide(home + Vec2{-150, -100}, 0.3);
  EXPECT_EQ(bottle->getPosition(), (home + Vec2{-150, -100}));
  up();
  // Lets the bottle get home first, since a tool on its way back cannot be taken and
  // shampooStage() needs it.
  wait(0.5);

  // The big brush of the magnifier is held at any distance, its very centre included.
  shampooStage();
  soapStage();
  // The magnifier's brush is there only if this helper got through, and the pointer below is used
  // without a null check.
  ASSERT_NO_FATAL_FAILURE(brushAtTheMouth());
  engine::Sprite* brush = bath_->bigToothbrush();
  const Vec2 rest = brush->getPosition();
  down(rest);
  slide(rest + Vec2{-80, 40}, 0.3);
  EXPECT_EQ(brush->getPosition(), (rest + Vec2{-80, 40}));
  up();
}

TEST_F(BathTest, LiftingTheFingerWhileAToolTravelsHomeChangesNothing) {
  startBath();
  engine::Sprite* bottle = tool(BathroomVobi::kShampooTag);
  const Vec2 home = bottle->getPosition();
  drag(home + kGrip, home + Vec2{-300, -150}, 0.3);
  // The bottle was let go away from the head, and drag() runs one frame after the lift, so the
  // trip home has only just begun.
  ASSERT_EQ(bath_->objectDragActive(), game::DragState::Busy);
  const Vec2 halfway = bottle->getPosition();
  // Touch and lift come with no frame between them, so any change of state would be the work of
  // the touch handlers and not of the running trip.
  down(halfway);
  up();
  EXPECT_EQ(bath_->objectDragActive(), game::DragState::Busy);
  wait(0.4);
  EXPECT_EQ(bottle->getPosition(), home);
  EXPECT_EQ(bath_->objectDragActive(), game::DragState::None);
  // Once the trip is over, drawing order, scale and effects volume must all be back at their
  // resting values, with nothing left over from the extra touch.
  EXPECT_EQ(bottle->getLocalZOrder(), 4);
  EXPECT_FLOAT_EQ(engine::Audio::shared().effectsVolume(), 1);
}

TEST_F(BathTest, ASelectedSlotWithoutARecordGetsANewOneStampedWithTheRoomsTime) {
  // No addPet() here, so slot 4 is empty and the room has to make the record itself.
  game::vobiSelect = 4;
  game::VobiBarthroomFrom = 1;
  startBath();
  EXPECT_TRUE(logged("No existe creamos un nuevo Pochino"));
  EXPECT_TRUE(logged("showTutorial:0"));
  EXPECT_EQ(soundsPlayed("soundChangeObject.wav"), 1);
  // Read right after the start: a new record goes to disk at once, unlike an existing one, which
  // the next test finds unwritten at this point.
  auto record = rosterOnDisk()->dictionaryForKey("Vobi4");
  ASSERT_TRUE(record);
  // The fixture's clock starts at 2024-05-10 09:30:15, and the stamps carry no leading zeros:
  // month 05 is stored as 5 and hour 09 as 9.
  EXPECT_EQ(record->stringForKey("dayCreation"), "10");
  EXPECT_EQ(record->stringForKey("monthCreation"), "5");
  EXPECT_EQ(record->stringForKey("horaBathroom"), "9");
  EXPECT_EQ(game::body, record->intForKey("body"));
  EXPECT_EQ(game::DicVobi, game::DicAllVobi->dictionaryForKey("Vobi4"));
}

TEST_F(BathTest, AnExistingRecordIsUsedAsItIsAndItsPointsAreLoaded) {
  // addPet() hands back the record that sits in the roster, so this change is what the room loads.
  addPet(1)->setInt("happyPoints", 77);
  game::vobiSelect = 1;
  game::VobiBarthroomFrom = 1;
  startBath();
  EXPECT_TRUE(logged("El Pochino ya existe"));
  EXPECT_EQ(game::happyPointsVobi, 77);
  EXPECT_EQ(game::name, "Lulu");
  EXPECT_EQ(game::body, 3);
  EXPECT_FALSE(std::filesystem::exists(game::_pathDicAllVobi));  // nothing written yet
  // The bathroom always draws the open eyes, whatever the pet's own eye style.
  EXPECT_EQ(bath_->avatar().layer(game::AvatarLayer::Eyes)->getPictureName(), "EyesStyle2_4.png");
}

TEST_F(BathTest, ReloadTriesTheRoomsInterstitialsAndHomeReturnsThroughAFade) {
  // Ads are switched on but none is available, so each of the two attempts ends in its log line
  // and the reload goes on without them.
  game::showAdsGame = 1;
  engine::Ads& ads = engine::Ads::shared();
  ads.configure(engine::Ads::Availability::None);
  ads.init();
  startBath();
  bath_->actionReload();
  EXPECT_TRUE(logged("No se ha cargado intersticial2"));
  EXPECT_TRUE(logged("No se ha cargado intersticial1"));
  EXPECT_EQ(soundsPlayed("soundBtnPlay.mp3"), 1);
  bath_->actionReload();  // a second tap before the change does nothing more
  EXPECT_EQ(soundsPlayed("soundBtnPlay.mp3"), 1);
  // One frame is enough to begin the change of scene but not to finish its fade.
  frames(1);
  EXPECT_TRUE(engine::Director::getInstance().isInTransition());
}

TEST_F(BathTest, ALanguageOtherThanSpanishOrEnglishShowsNoCongratulationButFinishesTheRest) {
  // Set before the room starts, with the roster and coin award left as in any other visit.
  game::Idioma = 3;
  engine::Preferences::shared().setInt("vobiMonedas", 0);
  startBath();
  wholeBath();
  bool congratulation = false;
  for (const auto& child : bath_->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
    // Compares only the beginning of the name, so a congratulation picture in either language
    // would be found.
    if (sprite && sprite->getPictureName().rfind("MensajeCongrats", 0) == 0) congratulation = true;
  }
  EXPECT_FALSE(congratulation);
  EXPECT_GT(engine::Preferences::shared().getInt("vobiMonedas", 0), 0);
  EXPECT_GT(soundsPlayed("soundFinishAction.mp3"), 0);
}

}  // namespace

namespace {

using room_test::BathTest;

TEST_F(BathTest, TheHintFingerShowsAtThePictureScaleOnALargeScreen) {
  useView({2736, 1824});
  game::BathroomVobi* bath = startBath();
  ASSERT_NE(bath, nullptr);
  engine::Sprite* sensor = bath->sensor();
  ASSERT_NE(sensor, nullptr);
  ASSERT_EQ(sensor->getChildrenCount(), 1u);
  // The finger is a child of the sensor, so its size on screen is its own scale times the
  // sensor's. If both carried the picture scale it would come out at 4 here instead of 2.
  const engine::Node& finger = *sensor->getChildren().front();
  // On screen the finger is as large as its picture times the picture scale, like every picture.
  engine::Affine world = finger.nodeToWorldTransform();
  // The length of the transformed x axis is the scale on screen, whatever the rotation.
  float onScreen = std::hypot(world.a, world.b);
  EXPECT_NEAR(onScreen, game::factorScale, 1e-4);
  EXPECT_NEAR(game::factorScale, 2.0f, 1e-6);
}

}  // namespace
