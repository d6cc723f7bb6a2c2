// test_option_lists.cpp: where bar, panels, lists and arrows go, and how lists fill, page and hide.
#include "game/appearance/option_lists.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/data/dictionary.hpp"
#include "game/core/menu_panel.hpp"
#include "game/core/shared_state.hpp"
#include "unit/engine/ui/ui_fixture.hpp"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using game::OptionLists;
using game::OptionListsGeometry;
using game::OptionListsStyle;

// The design sizes the content draws at: home button and hexagons 150, the bar 1218 x 150, a
// panel background 150 x 762, arrows 80 x 110 and 70 x 100.
OptionListsGeometry designGeometry(Size win, float f, float margin) {
  // Filled by hand rather than measured from pictures, so these tests are pure arithmetic. The
  // sizes stay unscaled; the geometry's methods apply f to them.
  OptionListsGeometry g;
  g.win = win;
  g.f = f;
  g.rightMargin = margin;
  g.home = {150, 150};
  g.bar = {1218, 150};
  g.panelPicture = {150, 762};
  g.step = {150, 150};
  g.barButton = {150, 150};
  g.barArrow = {80, 110};
  g.panelArrow = {70, 100};
  return g;
}

TEST(OptionListsGeometry, PanelsAreAsWideAsTheHomeButtonAndFillTheHeightBelowTheBar) {
  // A 1.5x screen with a banner: everything scales, the bar stops short of the banner.
  const OptionListsGeometry g = designGeometry({2052, 1368}, 1.5f, 125);
  // 150 x 1.5 = 225, and the bar above is just as high, which leaves 1368 - 225 = 1143 for the
  // panels.
  EXPECT_FLOAT_EQ(g.panelWidth(), 225);
  EXPECT_FLOAT_EQ(g.panelHeight(), 1368 - 225);
  // Panels are counted from 1 and stand side by side: the third has its centre at 2.5 x 225 =
  // 562.5.
  EXPECT_EQ(g.panelCentre(1), (Vec2{112.5f, (1368 - 225) / 2.0f}));
  EXPECT_EQ(g.panelCentre(3), (Vec2{562.5f, (1368 - 225) / 2.0f}));
  // A view is placed by its lower left corner but a background by its centre. That is why the
  // hidden places below differ: -225 for the view, -112.5 for the background.
  EXPECT_EQ(g.panelViewOrigin(2), (Vec2{225, 0}));
  EXPECT_FLOAT_EQ(g.hiddenPanelCentreX(), -112.5f);
  EXPECT_FLOAT_EQ(g.hiddenPanelViewX(), -225);

  // From the home button's right edge at 225 to the banner at 1927, so 1702 wide with its centre
  // at x 1076.
  EXPECT_FLOAT_EQ(g.barWidth(), 2052 - 125 - 225);
  EXPECT_FLOAT_EQ(g.barHeight(), 225);
  EXPECT_EQ(g.barCentre(), (Vec2{2052 - 125 - (2052 - 125 - 225) / 2.0f, 1368 - 112.5f}));
  EXPECT_EQ(g.barViewOrigin(), (Vec2{225, 1368 - 225}));
  // A button of 225 plus a gap of 3 pixels, which does not grow with the scale.
  EXPECT_FLOAT_EQ(g.horizontalStep(), 228);
  EXPECT_FLOAT_EQ(g.verticalStep(), 228);

  // The bar's arrows at its two ends, the panels' at the top and bottom of their column.
  EXPECT_EQ(g.arrowPosition(0), (Vec2{2052 - 60 - 125, 1368 - 112.5f}));
  // 60 is half of an arrow 80 wide at 1.5x, so both bar arrows touch their end of the bar from
  // inside.
  EXPECT_EQ(g.arrowPosition(1), (Vec2{225 + 60, 1368 - 112.5f}));
  // Tags 0 and 1 belong to the bar; panel k has 2k at its top and 2k + 1 at its bottom, so 4 and 5
  // are panel 2's.
  EXPECT_EQ(g.arrowPosition(4), (Vec2{337.5f, 1368 - 225 - 75}));
  EXPECT_EQ(g.arrowPosition(5), (Vec2{337.5f, 75}));
  EXPECT_EQ(OptionListsGeometry::arrowRotation(1), 180);
  EXPECT_EQ(OptionListsGeometry::arrowRotation(6), 270);
  EXPECT_EQ(OptionListsGeometry::arrowRotation(7), 90);

  // Starts at the right edge of panel 2 and runs to the screen's edge, the banner margin included,
  // but stops below the bar.
  EXPECT_EQ(g.touchCatcherRect(2), (Rect{450, 0, 2052 - 450, 1368 - 225}));
}

TEST(OptionListsGeometry, AMissingPictureCountsAsScaleOne) {
  OptionListsGeometry g = designGeometry({1368, 912}, 1, 0);
  // An empty size stands for a picture that could not be measured; dividing by it would give no
  // usable scale.
  g.bar = {};
  g.panelPicture = {};
  EXPECT_FLOAT_EQ(g.barScaleX(), 1);
  EXPECT_FLOAT_EQ(g.panelScaleY(), 1);
  EXPECT_FLOAT_EQ(g.panelWidth(), 0);
}

TEST(OptionListPlaces, ItemZeroIsHighestAndTheNoneButtonSitsAboveIt) {
  // Three buttons of 150 with 3 pixels between them and below the lowest.
  EXPECT_FLOAT_EQ(game::listButtonY(2, 3, 150), 78);
  // Places count up from the bottom: 3 + 75 for the lowest centre, then 150 + 3 more for each
  // button, so 78, 231, 384.
  EXPECT_FLOAT_EQ(game::listButtonY(1, 3, 150), 231);
  EXPECT_FLOAT_EQ(game::listButtonY(0, 3, 150), 384);
  // Icons are placed by their lower edge, half a button below the centre: 384 - 75 = 309.
  EXPECT_FLOAT_EQ(game::listIconY(0, 3, 150), 309);
  // One more step above item 0, 384 + 153, as if it were item -1.
  EXPECT_FLOAT_EQ(game::noneButtonY(3, 150), 537);
  EXPECT_FLOAT_EQ(game::noneIconY(3, 150), 462);
  // 4 x 153 + 3: each button brings its gap, and one more gap closes the far end.
  EXPECT_FLOAT_EQ(game::listContentHeight(4, 150), 615);
  // The bar runs left to right with a gap before each button.
  EXPECT_FLOAT_EQ(game::barButtonX(0, 150), 78);
  EXPECT_FLOAT_EQ(game::barButtonX(1, 150), 231);
  EXPECT_FLOAT_EQ(game::barIconX(1, 150), 156);
  EXPECT_FLOAT_EQ(game::barContentWidth(11, 150), 1686);
}

TEST(OptionListPlaces, ArrowsShowWhereMoreOfTheListLiesBeyondTheView) {
  using game::PagingArrows;
  // The offset is 0 at the bottom of the list and view - content at its top, so a long list's
  // offset is zero or less. No value in `shown` means that the arrows keep their state.
  struct Row {
    float offset, content, view;
    std::optional<PagingArrows> shown;
  };
  // With 1500 in a view of 700 the top is at -800. The last argument, 50, is the tolerance: -40 is
  // within 50 of the bottom and -760 within 50 of the top, so the arrow on that side stays off.
  const Row rows[] = {
      {0, 500, 700, std::nullopt},                   // fits: the arrows are left as they are
      {-800, 1500, 700, PagingArrows{true, false}},  // the top of a long list: only downwards
      {0, 1500, 700, PagingArrows{false, true}},     // its bottom: only upwards
      {-400, 1500, 700, PagingArrows{true, true}},
      {-40, 1500, 700, PagingArrows{false, true}},   // less than half an arrow moved
      {-760, 1500, 700, PagingArrows{true, false}},  // less than half an arrow left beyond
  };
  for (const Row& r : rows) {
    EXPECT_EQ(game::pagingArrows(r.offset, r.content, r.view, 50), r.shown) << r.offset;
  }
}

// A running scene at 1368 x 912 with the create scene's panels and arrows.
class OptionListsTest : public engine_test::UiTest, public engine::ScrollViewDelegate {
 protected:
  // The order matters: the shared state is reset before the window size is set, and the pictures
  // exist before measure() reads their sizes.
  void SetUp() override {
    UiTest::SetUp();
    game::resetSharedState();
    game::winSize = {1368, 912};
    game::factorScale = 1;
    for (const char* hexagon : {"btnHome1.png", "btnHexaLat1.png", "btnHexaLat2.png",
                                "btnHexaLat3.png", "btnHexaSup.png", "btnHexaSelect.png"}) {
      picture(hexagon, 150, 150);
    }
    picture("bgbarraSuperior.png", 1218, 150);
    picture("bgbarraLateral1.png", 150, 762);
    picture("btnArrowDer.png", 80, 110);
    picture("btnArrowDer2.png", 70, 100);
    OptionListsStyle style = OptionListsStyle::createScene();
    lists_ = OptionLists(style, OptionListsGeometry::measure(style, 0, 0));
    lists_.addPanelBackgrounds(*layer_);
    lists_.addPanelViews(*layer_, this);
    lists_.addArrows(*layer_, 5);
    for (int k = 1; k <= 3; ++k)
      lists_.hidePanel(k);
  }

  // The fixture is the scroll delegate given to addPanelViews; passing the call on is what lets
  // the arrows follow a scroll.
  void scrollViewDidScroll(engine::ScrollView* view) override { lists_.scrollViewDidScroll(view); }

  // Fills `panel` with a create-scene list; every button counts its taps.
  void fill(int panel, game::OptionList list) {
    const game::ListRecipe recipe = game::listRecipe(list, look_, *purchases_);
    recipe_ = recipe;
    // Raised by the caller before the fill, so the lists are busy from the start of the slide.
    lists_.setBusy();
    lists_.fillPanel(
        *layer_, panel, recipe, game::listButtons(recipe, look_, *purchases_),
        [this](const game::ListButton&) {
          // List buttons record their plain tag and the none button 1000 more, so the two cannot
          // be mixed up in tapped_.
          return [this](engine::MenuItem* s) { tapped_.push_back(s->getTag()); };
        },
        [this](engine::MenuItem* s) { tapped_.push_back(1000 + s->getTag()); });
  }

  // The container holds the icons next to the menu, so the menu is found by its type. Null once
  // the panel has been emptied, and a pointer from before that must not be kept.
  engine::Menu* listMenu(int panel) const {
    for (const auto& child : lists_.panelView(panel)->getContainer()->getChildren()) {
      if (auto* menu = dynamic_cast<engine::Menu*>(child.get())) return menu;
    }
    return nullptr;
  }

  engine::MenuItem* listButton(int panel, int tag) const {
    engine::Menu* menu = listMenu(panel);
    return menu ? menu->getChildByTag<engine::MenuItem>(tag) : nullptr;
  }

  // Gives the place on screen at this moment, with slide and scroll counted in, so take it after
  // the panel has come to rest if it is meant for a tap.
  static Vec2 centreOf(const engine::Node* node) {
    const Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
  }

  bool arrowShown(int tag) const { return lists_.arrow(tag)->isVisible(); }

  OptionLists lists_;
  game::Appearance look_;
  // Left empty: the pet owns nothing from the shop.
  engine::DictionaryRef purchases_ = engine::Dictionary::create();
  game::ListRecipe recipe_;
  std::vector<int> tapped_;
};

TEST_F(OptionListsTest, ALongListOpensAtItsTopAndShowsOnlyTheDownwardArrow) {
  fill(1, game::OptionList::Bodies);
  engine::ScrollView* view = lists_.panelView(1);
  ASSERT_NE(listMenu(1), nullptr);
  EXPECT_EQ(listMenu(1)->getChildrenCount(), 15u);
  EXPECT_FLOAT_EQ(view->getContentSize().height, 15 * 153 + 3);
  // 762 - 2298 = -1536: the panel is 912 - 150 high and the 15 bodies need 2298.
  EXPECT_FLOAT_EQ(view->getContentOffset().y, 762 - (15 * 153 + 3));
  // The top of item 0 is 3 pixels under the top of the panel.
  const Vec2 first = centreOf(listButton(1, 0));
  // Half a button above the centre is its top edge. The panel is still sliding sideways here,
  // which does not touch y.
  EXPECT_FLOAT_EQ(first.y + 75, 762 - 3);
  EXPECT_TRUE(arrowShown(3));
  EXPECT_FALSE(arrowShown(2));

  // Setting the offset reports to the delegate, and the arrows change without a frame having to
  // run.
  view->setContentOffset({0, 0});  // scrolled to the bottom
  EXPECT_FALSE(arrowShown(3));
  EXPECT_TRUE(arrowShown(2));
}

TEST_F(OptionListsTest, AShortListKeepsItsTopAtThePanelTopAndShowsNoArrows) {
  fill(2, game::OptionList::MouthKinds);
  engine::ScrollView* view = lists_.panelView(2);
  // 762 - 309 = 453: a positive offset lifts a short list to the panel's top, where it would
  // otherwise lie at the bottom.
  EXPECT_FLOAT_EQ(view->getContentOffset().y, 762 - (2 * 153 + 3));
  EXPECT_FLOAT_EQ(centreOf(listButton(2, 0)).y + 75, 762 - 3);
  // A list that fits leaves the arrows as they were, and SetUp's hidePanel had hidden them.
  EXPECT_FALSE(arrowShown(4));
  EXPECT_FALSE(arrowShown(5));
}

TEST_F(OptionListsTest, ANoneButtonAddsOneButtonAboveItemZeroAndMarkersOnlyWhereAListOpens) {
  fill(1, game::OptionList::Diapers);
  engine::MenuItem* none = listButton(1, 2);  // the diapers' none button carries tag 2
  ASSERT_NE(none, nullptr);
  // 13 diapers and the none button.
  EXPECT_EQ(listMenu(1)->getChildrenCount(), 14u);
  // The none button is the last one in the menu.
  EXPECT_GT(centreOf(listMenu(1)->getChildren().back().get()).y, centreOf(listButton(1, 0)).y);

  // Icons sit on the button column's left edge; the marker lies on the coloured diaper's icon.
  int markers = 0;
  for (const auto& child : lists_.panelView(1)->getContainer()->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
    if (!sprite) continue;
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 0);
    if (sprite->getPictureName() == game::kMarkerIcon) {
      ++markers;
      // Item 1 of 13 is the coloured diaper, the one that opens a colour list. The none button is
      // not counted, which gives 3 + 11 x 153 = 1686.
      EXPECT_FLOAT_EQ(sprite->getPositionY(), game::listIconY(1, 13, 150));
    }
  }
  EXPECT_EQ(markers, 1);
}

TEST_F(OptionListsTest, APanelSlidesInWhileTheBusyFlagIsUpAndHidesAtOnceEmptied) {
  fill(2, game::OptionList::Mouths);
  EXPECT_TRUE(lists_.busy());
  // Nine frames are still within the slide and ten more are past its end, so the test does not
  // depend on the exact frame.
  frames(9);
  EXPECT_TRUE(lists_.busy());
  EXPECT_LT(lists_.panelView(2)->getPositionX(), 150);
  frames(10);
  EXPECT_FALSE(lists_.busy());
  EXPECT_FLOAT_EQ(lists_.panelView(2)->getPositionX(), 150);
  EXPECT_FLOAT_EQ(lists_.panelBackground(2)->getPositionX(), 225);

  // Needs no frames: the panel jumps to its hidden place, loses its list and hides its arrows
  // within the call.
  lists_.hidePanel(2);
  EXPECT_FLOAT_EQ(lists_.panelView(2)->getPositionX(), -150);
  EXPECT_FLOAT_EQ(lists_.panelBackground(2)->getPositionX(), -75);
  EXPECT_EQ(lists_.panelView(2)->getContainer()->getChildrenCount(), 0u);
  EXPECT_FALSE(arrowShown(4));
  EXPECT_FALSE(arrowShown(5));
}

TEST_F(OptionListsTest, SlidingAllOutKeepsTheListsAndAHiddenPanelCannotComeBackBySlide) {
  fill(1, game::OptionList::Bodies);
  frames(5);
  lists_.slideAllOut();  // closed while still sliding in
  frames(30);
  // The slide in must have been stopped, or the two moves would fight over the position.
  EXPECT_FLOAT_EQ(lists_.panelView(1)->getPositionX(), -150);
  // Unlike hidePanel, sliding out leaves the buttons in place.
  EXPECT_EQ(listMenu(1)->getChildrenCount(), 15u);
  EXPECT_FALSE(arrowShown(3));

  fill(1, game::OptionList::Bodies);
  frames(5);
  lists_.hidePanel(1);  // hidden at once while the new slide runs
  // Long enough for the slide to have finished if hidePanel had left it running.
  frames(30);
  EXPECT_FLOAT_EQ(lists_.panelView(1)->getPositionX(), -150);
}

TEST_F(OptionListsTest, AnArrowPagesItsListByOneStep) {
  fill(1, game::OptionList::Bodies);
  frames(20);
  const float top = lists_.panelView(1)->getContentOffset().y;
  auto bottomArrow = lists_.arrow(3);
  // Called directly with the arrow, without a tap; the arrow tells which list to page and which
  // way.
  lists_.scrollToOption(bottomArrow);
  frames(30);
  // One button and its gap, 150 + 3, so from -1536 to -1383.
  EXPECT_FLOAT_EQ(lists_.panelView(1)->getContentOffset().y, top + 153);
  EXPECT_TRUE(arrowShown(2));
}

TEST_F(OptionListsTest, ATapOnAListButtonChoosesItAndADragFromItScrollsTheList) {
  fill(1, game::OptionList::Bodies);
  frames(20);
  // Read after the slide has ended; the same point serves for the tap and as the start of the
  // drag.
  const Vec2 onThird = centreOf(listButton(1, 2));
  tap(onThird);
  EXPECT_EQ(tapped_, std::vector<int>{2});

  tapped_.clear();
  const float before = lists_.panelView(1)->getContentOffset().y;
  // Upwards, 20 pixels a frame, which moves on towards the list's end and raises the offset.
  drag(onThird, onThird + Vec2{0, 200}, 10);
  frames(60);
  EXPECT_TRUE(tapped_.empty());
  // A lower bound, half of the finger's way, as the exact distance is not what counts here.
  EXPECT_GT(lists_.panelView(1)->getContentOffset().y, before + 100);
}

TEST_F(OptionListsTest, TheTouchCatcherCoversOnlyTheScreenRightOfTheOpenPanels) {
  int closed = 0;
  auto catcher = lists_.makeTouchCatcher([&](engine::MenuItem*) { ++closed; });
  layer_->addChild(game::MenuPanel::createWithArray({catcher}));
  frames(1);
  tap({700, 400});
  EXPECT_EQ(closed, 0);  // hidden and disabled until a panel opens
  // Two open panels of 150 end at x 300, so the taps at 290 and 310 fall on either side of the
  // catcher's edge.
  lists_.layTouchCatcher(2);
  tap({290, 400});
  EXPECT_EQ(closed, 0);
  tap({310, 400});
  EXPECT_EQ(closed, 1);
  // The panels end at 912 - 150 = 762, so y 770 is already in the bar.
  tap({700, 770});  // the bar's height above it stays free
  EXPECT_EQ(closed, 1);
  lists_.slideAllOut();
  tap({700, 400});
  EXPECT_EQ(closed, 1);
}

TEST_F(OptionListsTest, TheShopsListsHaveTwoPanelsNoMarkersAndNoBusyFlag) {
  // A new layer, so the action count below is not disturbed by anything the fixture's own lists
  // have put on the old one.
  startScene();
  picture("btnHexaShop1.png", 150, 150);
  OptionListsStyle style = OptionListsStyle::shop();
  OptionLists shop(style, OptionListsGeometry::measure(style, 0, 0));
  shop.addPanelBackgrounds(*layer_);
  shop.addPanelViews(*layer_, this);
  shop.addArrows(*layer_, 5);
  // Asking for a panel or arrow that the style lacks gives null, so callers have to check.
  EXPECT_EQ(shop.panelView(3), nullptr);
  EXPECT_EQ(shop.arrow(5)->getTag(), 5);
  EXPECT_EQ(shop.arrow(6), nullptr);
  game::Appearance glasses;
  glasses.lentsStyle = 2;
  const auto recipe = game::listRecipe(game::OptionList::ShopGlassesColours, glasses, *purchases_);
  shop.fillPanel(
      *layer_, 2, recipe, game::listButtons(recipe, glasses, *purchases_),
      [](const game::ListButton&) { return [](engine::MenuItem*) {}; }, [](engine::MenuItem*) {});
  EXPECT_FALSE(shop.busy());
  EXPECT_EQ(layer_->getNumberOfRunningActions(), 0);  // no timer for a busy flag
  int overlays = 0;
  for (const auto& child : shop.panelView(2)->getContainer()->getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
    if (!sprite) continue;
    EXPECT_NE(sprite->getPictureName(), game::kMarkerIcon);
    // The glass is a child of the frame's icon, so it is counted through the parent.
    overlays += static_cast<int>(sprite->getChildrenCount());
  }
  EXPECT_EQ(overlays, 5);  // each frame colour carries its glass
}

TEST_F(OptionListsTest, TheOpenOptionSwapsItsBarPicturesUntilAnotherOpensOrTheMarkClears) {
  lists_.addOptionBar(*layer_, this, [](engine::MenuItem*) {});
  const auto normal = [&](int tag) { return lists_.barButton(tag)->normalPictureName(); };
  lists_.markOpen(3);
  EXPECT_EQ(normal(3), "btnHexaSelect.png");
  // Marking a new option gives the old one its normal picture back, so no clearMark is needed in
  // between.
  lists_.markOpen(7);
  EXPECT_EQ(normal(3), "btnHexaSup.png");
  EXPECT_EQ(normal(7), "btnHexaSelect.png");
  lists_.clearMark();
  EXPECT_EQ(normal(7), "btnHexaSup.png");
  // -1 means that no option is marked.
  EXPECT_EQ(lists_.markedTag(), -1);
}

}  // namespace
