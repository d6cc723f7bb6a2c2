// bath_player.hpp: plays the bathroom the way a child does: grabs each tool a little off its
// centre, slides it onto the pet and rubs back and forth until the stage moves on.
#pragma once

#include "engine/scene/texture_cache.hpp"
#include "game/rooms/bathroom_vobi.hpp"
#include "unit/game/rooms/room_fixture.hpp"

namespace room_test {

class BathTest : public RoomTest {
 protected:
  // A finger never lands exactly on a tool's centre; there the tool would not follow.
  static constexpr Vec2 kGrip{4, -3};

  game::BathroomVobi* startBath() {
    bath_ = start<game::BathroomVobi>(game::BathroomVobi::scene());
    return bath_;
  }

  engine::Sprite* tool(int tag) const {
    if (tag == game::BathroomVobi::kBigToothbrushTag) return bath_->bigToothbrush();
    return dynamic_cast<engine::Sprite*>(bath_->getChildByTag(tag));
  }

  static float measured(const char* picture, bool width) {
    engine::Size s = engine::TextureCache::getInstance().sizeOf(picture);
    return (width ? s.width : s.height) * game::factorScale;
  }

  // Rubs between two opposite corners of `area` until `done` holds (at most `strokes` times).
  template <typename Done>
  bool rubArea(const engine::Rect& area, Done done, int strokes = 30) {
    const float inset = 0.06f * area.width;
    Vec2 a{area.minX() + inset, area.minY() + inset};
    Vec2 b{area.maxX() - inset, area.maxY() - inset};
    down(a);
    for (int i = 0; i < strokes && !done(); ++i)
      slide(i % 2 == 0 ? b : a, 0.15);
    up();
    frames(1);
    return done();
  }

  // Holds the tool now in hand and rubs it sideways around `centre` until `done` holds.
  template <typename Done>
  bool rubAround(Vec2 centre, float reach, Done done, int strokes = 30) {
    for (int i = 0; i < strokes && !done(); ++i) {
      slide(centre + Vec2{i % 2 == 0 ? reach : -reach, 0}, 0.15);
    }
    return done();
  }

  void shampooStage() {
    ASSERT_EQ(bath_->bathStage(), game::BathStage::Shampoo);
    drag(tool(1)->getPosition() + kGrip, bath_->headPoint() + kGrip, 0.5);
    wait(0.6);
    ASSERT_TRUE(bath_->progress().shampooApplied());
    ASSERT_TRUE(
        rubArea(bath_->shampooFoamArea(), [&] { return bath_->progress().shampooLathered(); }));
    tap(bath_->tap()->getPosition());
    wait(6.5);
    ASSERT_EQ(bath_->bathStage(), game::BathStage::Soap);
  }

  void soapStage() {
    down(tool(2)->getPosition() + kGrip);
    slide(bath_->bodyPoint() + kGrip, 0.5);
    // The soap's box must keep the body point while the stroke is longer than 0.6 of the cream.
    const float reach = measured("jabonCrema.png", true) * 0.6f * 0.55f;
    ASSERT_TRUE(rubAround(bath_->bodyPoint() + kGrip, reach,
                          [&] { return bath_->progress().soapApplied(); }));
    up();
    wait(0.6);
    ASSERT_TRUE(rubAroundWithScrubber());
    wait(0.6);
    tap(bath_->tap()->getPosition());
    wait(6.5);
    ASSERT_EQ(bath_->bathStage(), game::BathStage::Teeth);
  }

  bool rubAroundWithScrubber() {
    const engine::Rect& area = bath_->soapFoamArea();
    const float inset = 0.06f * area.width;
    Vec2 a{area.minX() + inset, area.minY() + inset};
    Vec2 b{area.maxX() - inset, area.maxY() - inset};
    down(tool(3)->getPosition() + kGrip);
    slide(a + kGrip, 0.3);
    for (int i = 0; i < 30 && !bath_->progress().soapLathered(); ++i)
      slide((i % 2 == 0 ? b : a) + kGrip, 0.15);
    up();
    frames(1);
    return bath_->progress().soapLathered();
  }

  // The teeth stage up to the clean teeth in the magnifier, which is still open.
  // The teeth stage up to the paste on the small brush.
  void pasteOnTheBrush() {
    tap(bath_->cup()->getPosition());
    wait(0.6);
    ASSERT_EQ(bath_->teethStep(), game::TeethStep::ToolsOut);
    engine::Sprite* brush = tool(game::BathroomVobi::kToothbrushTag);
    drag(tool(4)->getPosition() + kGrip, brush->getPosition() + kGrip, 0.5);
    wait(0.6);
    ASSERT_EQ(bath_->teethStep(), game::TeethStep::PasteOnBrush);
  }

  // The teeth stage up to the magnifier open, with the big brush waiting.
  void brushAtTheMouth() {
    ASSERT_NO_FATAL_FAILURE(pasteOnTheBrush());
    const Vec2 tip{-measured("contactCepilloBocaX.png", true),
                   measured("contactCepilloBocaY.png", false)};
    engine::Sprite* brush = tool(game::BathroomVobi::kToothbrushTag);
    drag(brush->getPosition() + kGrip, bath_->dentalArea()->getPosition() - tip + kGrip, 0.6);
    wait(1.2);
    ASSERT_EQ(bath_->teethStep(), game::TeethStep::Brushing);
  }

  // The teeth stage up to the clean teeth in the magnifier, which is still open.
  void brushTeethClean() {
    ASSERT_NO_FATAL_FAILURE(brushAtTheMouth());
    const Vec2 bigTip{-measured("contactCepilloDientesX.png", true),
                      measured("contactCepilloDientesY.png", false)};
    const Vec2 target = bath_->caries()->getPosition() - bigTip + kGrip;
    down(bath_->bigToothbrush()->getPosition() + kGrip);
    slide(target, 0.4);
    const float reach = bath_->caries()->getContentSize().width * game::factorScale * 0.4f;
    ASSERT_TRUE(rubAround(
        target, reach, [&] { return bath_->teethStep() == game::TeethStep::Clean; }, 40));
    up();
    wait(0.6);
  }

  void teethStage() {
    ASSERT_NO_FATAL_FAILURE(brushTeethClean());
    tap(bath_->magnifier()->getPosition());
    wait(0.6);
    ASSERT_EQ(bath_->bathStage(), game::BathStage::Towel);
  }

  void towelStage() {
    down(bath_->towel()->getPosition() + kGrip);
    wait(1.4);  // the pet comes up and grows while the towel is held
    ASSERT_EQ(bath_->actoFinal(), game::TowelAct::Drying);
    const Vec2 pet = bath_->petContainer()->getPosition();
    slide(pet, 0.3);
    const float reach = measured("gotasToalla0.png", true) * 0.3f * 0.6f;
    ASSERT_TRUE(rubAround(
        pet, reach, [&] { return bath_->actoFinal() == game::TowelAct::Done; }, 40));
    up();
    frames(1);
  }

  void wholeBath() {
    shampooStage();
    soapStage();
    teethStage();
    towelStage();
  }

  game::BathroomVobi* bath_ = nullptr;
};

}  // namespace room_test
