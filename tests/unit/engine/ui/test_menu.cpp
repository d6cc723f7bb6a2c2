// test_menu.cpp: which menu takes a touch, tracking and activation, and robustness of call-backs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/sprite.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/scroll_view.hpp"
#include "unit/engine/ui/ui_fixture.hpp"

namespace {

using namespace engine;
using engine_test::UiTest;

// A menu that shares its touches with an enclosing scroll view, as the game's list menus do.
class PanelMenu : public Menu {
 public:
  PanelMenu() : Menu(0, false) {}
  static std::shared_ptr<PanelMenu> createWithArray(std::vector<std::shared_ptr<MenuItem>> items) {
    auto menu = std::make_shared<PanelMenu>();
    menu->addItems(items);
    return menu;
  }
};

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    picture("btn.png", 100, 100);
    picture("btnOn.png", 100, 100);
    picture("wide.png", 200, 40);
  }

  // A 100 x 100 button centred at `at` whose taps are logged under `name`.
  std::shared_ptr<MenuItemImage> button(const std::string& name, Vec2 at) {
    auto item = MenuItemImage::create("btn.png", "btnOn.png",
                                      [this, name](MenuItem*) { taps.push_back(name); });
    item->setPosition(at);
    return item;
  }

  std::vector<std::string> taps;
};

TEST_F(MenuTest, ATapActivatesOnReleaseWithTheItemAsSenderAndOnlyOrdinaryMenusSwallow) {
  for (bool ordinary : {true, false}) {
    SCOPED_TRACE(ordinary ? "ordinary menu" : "panel menu");
    startScene();
    MenuItem* sender = nullptr;
    auto item = button("play", {300, 300});
    item->setTag(7);
    item->setCallback([&sender](MenuItem* s) { sender = s; });
    std::shared_ptr<Menu> menu =
        ordinary ? Menu::create({item})
                 : std::static_pointer_cast<Menu>(PanelMenu::createWithArray({item}));
    layer_->addChild(menu);

    down({340, 340});
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(sender, nullptr);  // not on touch-begin
    up({340, 340});
    ASSERT_EQ(sender, item.get());
    EXPECT_EQ(sender->getTag(), 7);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(layer_->began, ordinary ? 0 : 1);
  }
}

TEST_F(MenuTest, InsideAScrollViewATapActivatesAndADragScrollsWithoutActivating) {
  auto strip = ScrollView::create({600, 200});
  strip->setDirection(ScrollView::Direction::Horizontal);
  strip->setContentSize({1800, 200});
  strip->setPosition(100, 100);
  layer_->addChild(strip);
  // Added to the running strip, as lists are built while the scene runs.
  strip->addChild(PanelMenu::createWithArray({button("card", {150, 100})}));

  tap({250, 200});
  EXPECT_EQ(taps, std::vector<std::string>{"card"});

  drag({250, 200}, {100, 200}, 15);
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_LT(strip->getContentOffset().x, -100);
  EXPECT_TRUE(strip->draggedDuringTouch());

  // A drag reported only by its release, still over the button, is a drag too.
  frames(60);
  strip->setContentOffset({0, 0});
  down({250, 200});
  up({290, 200});
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_TRUE(strip->draggedDuringTouch());
  EXPECT_EQ(layer_->began, 3);  // neither menu nor strip hides touches from the layer
}

TEST_F(MenuTest, AButtonScrolledOutOfSightTakesNoTapAndAHalfShownOneIsTappedWhereItShows) {
  // The strip shows world x 100..700; the buttons sit in its content at x 150, 620 and 900.
  auto strip = ScrollView::create({600, 200});
  strip->setDirection(ScrollView::Direction::Horizontal);
  strip->setContentSize({1800, 200});
  strip->setPosition(100, 100);
  layer_->addChild(strip);
  auto shown = button("shown", {150, 100});
  auto half = button("half", {620, 100});
  auto hidden = button("hidden", {900, 100});
  auto menu = PanelMenu::createWithArray({shown, half, hidden});
  strip->addChild(menu);
  auto takesTaps = [](const MenuItem& item) {
    NodeDescription d;
    item.describe(d);
    return d.enabled.value_or(false);
  };

  EXPECT_EQ(menu->tapPointFor(*shown), (Vec2{250, 200}));  // its centre
  // Centred at x 720, out of sight: the middle of the part from 670 to 700 that shows.
  ASSERT_TRUE(menu->tapPointFor(*half));
  EXPECT_NEAR(menu->tapPointFor(*half)->x, 685, 1e-3);
  EXPECT_FALSE(menu->tapPointFor(*hidden));
  EXPECT_TRUE(takesTaps(*shown));
  EXPECT_TRUE(takesTaps(*half));
  EXPECT_FALSE(takesTaps(*hidden));

  tap(*menu->tapPointFor(*half));
  tap({1000, 200});  // where the hidden one is drawn, outside the strip
  EXPECT_EQ(taps, std::vector<std::string>{"half"});

  // Scrolled on, the first leaves sight and the last comes in.
  strip->setContentOffset({-400, 0});
  EXPECT_FALSE(takesTaps(*shown));
  EXPECT_FALSE(menu->tapPointFor(*shown));
  EXPECT_EQ(menu->tapPointFor(*hidden), (Vec2{600, 200}));
  tap(*menu->tapPointFor(*hidden));
  EXPECT_EQ(taps, (std::vector<std::string>{"half", "hidden"}));
}

TEST_F(MenuTest, AmongEqualPrioritiesTheLaterRegisteredMenuWins) {
  // The language buttons open over the play button: they are registered after the main menu.
  layer_->addChild(Menu::create({button("play", {300, 300})}));
  auto languages = Menu::create({button("english", {330, 300})});
  layer_->addChild(languages);

  tap({320, 300});
  EXPECT_EQ(taps, std::vector<std::string>{"english"});

  languages->setEnabled(false);  // closed panel
  tap({320, 300});
  EXPECT_EQ(taps, (std::vector<std::string>{"english", "play"}));
}

TEST_F(MenuTest, ButtonsThatCannotBeTappedLetTheTouchThrough) {
  struct Case {
    const char* what;
    std::function<void(Node& holder, Menu& menu, MenuItem& item)> spoil;
  };
  const std::vector<Case> cases = {
      {"disabled menu", [](Node&, Menu& m, MenuItem&) { m.setEnabled(false); }},
      {"disabled item", [](Node&, Menu&, MenuItem& i) { i.setEnabled(false); }},
      {"hidden item", [](Node&, Menu&, MenuItem& i) { i.setVisible(false); }},
      {"hidden ancestor", [](Node& h, Menu&, MenuItem&) { h.setVisible(false); }},
      {"scrolled out of the view",
       [](Node& h, Menu&, MenuItem&) {
         static_cast<ScrollView&>(h).setContentOffset({-500, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startScene();
    taps.clear();
    auto holder = ScrollView::create({400, 400});
    holder->setContentSize({1000, 400});
    auto item = button("play", {200, 200});
    auto menu = Menu::create({item});
    holder->addChild(menu);
    layer_->addChild(holder);
    c.spoil(*holder, *menu, *item);

    // Where the item is drawn now (it moved with the content when scrolled out).
    Vec2 at = item->convertToWorldSpace({50, 50});
    tap(at);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(layer_->began, 1);
  }
}

TEST_F(MenuTest, AShownVeilTakesTheTapsOfEveryButtonDrawnUnderIt) {
  picture("veil.png", 1, 1);
  struct Case {
    const char* what;
    std::function<void(Node& layer, Sprite& veil, Menu& menu)> arrange;
    bool tapped;
  };
  // The veil covers (0, 0)-(600, 600) at z 2 over the menu at z 1 unless a case says otherwise.
  const std::vector<Case> cases = {
      {"veil over the button", [](Node&, Sprite&, Menu&) {}, false},
      {"faded-in veil, nearly transparent", [](Node&, Sprite& v, Menu&) { v.setOpacity(1); },
       false},
      {"fully transparent veil", [](Node&, Sprite& v, Menu&) { v.setOpacity(0); }, true},
      {"hidden veil", [](Node&, Sprite& v, Menu&) { v.setVisible(false); }, true},
      {"veil not over the point", [](Node&, Sprite& v, Menu&) { v.setPosition(900, 900); }, true},
      {"veil drawn under the menu", [](Node&, Sprite& v, Menu&) { v.setLocalZOrder(0); }, true},
      {"menu raised over the veil", [](Node&, Sprite&, Menu& m) { m.setLocalZOrder(3); }, true},
      {"menu inside the veil",
       [](Node& l, Sprite& v, Menu& m) {
         std::shared_ptr<Node> keep = m.sharedFromThis();
         l.removeChild(&m);
         v.addChild(keep);
       },
       true},
      {"menu inside the veil, below its picture",
       [](Node& l, Sprite& v, Menu& m) {
         std::shared_ptr<Node> keep = m.sharedFromThis();
         l.removeChild(&m);
         v.addChild(keep, -1);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startScene();
    taps.clear();
    auto menu = Menu::create({button("shop", {200, 200})});
    layer_->addChild(menu, 1);
    auto veil = Sprite::create("veil.png", Rect{0, 0, 600, 600});
    veil->setPosition(300, 300);
    veil->setOpacity(160);
    veil->setBlocksTouches(true);
    layer_->addChild(veil, 2);
    c.arrange(*layer_, *veil, *menu);
    frames(1);

    tap({200, 200});
    EXPECT_EQ(taps.size(), c.tapped ? 1u : 0u);
  }
}

TEST_F(MenuTest, OpacityDoesNotStopTaps) {
  auto item = button("jar", {200, 200});
  auto menu = Menu::create({item});
  menu->setOpacity(0);
  layer_->addChild(menu);
  tap({200, 200});
  EXPECT_EQ(taps, std::vector<std::string>{"jar"});
}

TEST_F(MenuTest, TheFingerPressesTheItemUnderItAndReleaseActivatesThatOne) {
  auto left = button("left", {200, 200});
  auto right = button("right", {400, 200});
  layer_->addChild(Menu::create({left, right}));

  down({200, 200});
  move({300, 200});  // between the two
  EXPECT_FALSE(left->isSelected());
  EXPECT_FALSE(right->isSelected());
  move({400, 200});
  EXPECT_TRUE(right->isSelected());
  up({400, 200});
  EXPECT_EQ(taps, std::vector<std::string>{"right"});

  down({200, 200});
  up({300, 200});  // lifted off every item
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(MenuTest, AnItemRemovedDisabledOrHiddenDuringTheTouchIsNotActivated) {
  const std::vector<std::function<void(MenuItem&)>> spoilers = {
      [](MenuItem& i) { i.removeFromParent(); },
      [](MenuItem& i) { i.setEnabled(false); },
      [](MenuItem& i) { i.setVisible(false); },
  };
  for (std::size_t k = 0; k < spoilers.size(); ++k) {
    SCOPED_TRACE(k);
    startScene();
    auto ghost = button("ghost", {200, 200});
    auto other = button("other", {200, 200});
    other->setLocalZOrder(-1);  // under the ghost: must not take over the touch either
    auto menu = Menu::create({ghost, other});
    layer_->addChild(menu);
    down({200, 200});
    ASSERT_TRUE(ghost->isSelected());
    spoilers[k](*ghost);
    move({201, 200});
    up({201, 200});
    EXPECT_TRUE(taps.empty());
    EXPECT_FALSE(other->isSelected());
  }
}

TEST_F(MenuTest, ACallBackMayRemoveItsOwnItemOrTheWholeMenu) {
  auto menu = Menu::create({});
  layer_->addChild(menu);
  auto capsule = button("capsule", {200, 200});
  capsule->setCallback([this](MenuItem* sender) {
    taps.push_back("capsule");
    sender->removeFromParent();  // replaced by another button inside its own call-back
    Menu* m = static_cast<Menu*>(layer_->getChildren().back().get());
    auto replacement = MenuItemImage::create("btn.png", "btn.png", nullptr);
    replacement->setPosition(600, 600);
    m->addChild(replacement);
  });
  menu->addChild(capsule);  // added while running
  auto last = button("last", {400, 200});
  last->setCallback([this](MenuItem* sender) {
    taps.push_back("last");
    sender->getParent()->removeFromParent();
  });
  menu->addChild(last);
  capsule.reset();
  last.reset();
  menu.reset();

  tap({200, 200});
  tap({200, 200});  // gone
  EXPECT_EQ(layer_->getChildren().size(), 1u);
  tap({400, 200});
  EXPECT_EQ(layer_->getChildrenCount(), 0u);
  tap({400, 200});
  EXPECT_EQ(taps, (std::vector<std::string>{"capsule", "last"}));

  // A call-back that replaces the scene: the old scene and its menu go at the next frame.
  auto home = button("home", {200, 200});
  home->setCallback([this](MenuItem*) {
    taps.push_back("home");
    Director::getInstance().replaceScene(Scene::create(), 0);
  });
  layer_->addChild(Menu::create({home}));
  std::weak_ptr<Scene> old = scene_;
  scene_.reset();
  layer_.reset();
  home.reset();
  tap({200, 200});
  frames(2);
  EXPECT_TRUE(old.expired());
  tap({200, 200});
  EXPECT_EQ(taps.back(), "home");
  EXPECT_EQ(taps.size(), 3u);
}

TEST_F(MenuTest, OverlappingItemsGoToTheTopmostDrawn) {
  auto low = button("low", {200, 200});
  auto high = button("high", {220, 200});
  auto menu = Menu::create({high, low});
  high->setLocalZOrder(1);
  layer_->addChild(menu);
  tap({210, 200});
  low->setLocalZOrder(2);  // reordered: now on top
  tap({210, 200});
  EXPECT_EQ(taps, (std::vector<std::string>{"high", "low"}));
}

TEST_F(MenuTest, HitTestingIsExactInTheItemsOwnSpace) {
  auto item =
      MenuItemImage::create("wide.png", "wide.png", [this](MenuItem*) { taps.push_back("wide"); });
  item->setPosition(400, 400);
  item->setRotation(45);
  layer_->addChild(Menu::create({item}));
  // Inside the rotated box's bounding box, but outside the rotated bar itself.
  tap({400 + 60, 400 + 60});
  EXPECT_TRUE(taps.empty());
  tap({400 + 60, 400 - 60});  // along the bar (clockwise turn: +x goes to -y)
  EXPECT_EQ(taps.size(), 1u);

  // Mirrored by a negative scale: same area.
  item->setRotation(0);
  item->setScaleX(-1);
  tap({490, 400});
  EXPECT_EQ(taps.size(), 2u);
}

TEST_F(MenuTest, AChangedContentSizeMovesTheHitAreaButNotThePicture) {
  picture("pixel.png", 1, 1);
  auto catcher = MenuItemSprite::create(Sprite::create("pixel.png"), Sprite::create("pixel.png"),
                                        [this](MenuItem*) { taps.push_back("catcher"); });
  EXPECT_EQ(catcher->getContentSize(), (Size{1, 1}));
  catcher->setContentSize({600, 400});
  catcher->setPosition(700, 500);  // covers (400, 300) to (1000, 700)
  layer_->addChild(Menu::create({catcher}));
  tap({950, 650});
  EXPECT_EQ(taps.size(), 1u);

  frames(1, true);
  const auto& quads = graphics_->recorder().quads;
  ASSERT_EQ(quads.size(), 1u);
  Vec2 corner = quads[0].transform.apply({0, 0});
  Vec2 far = quads[0].transform.apply({1, 1});
  EXPECT_NEAR(corner.x, 400, 1e-3);  // drawn from the item's bottom-left corner
  EXPECT_NEAR(corner.y, 300, 1e-3);
  EXPECT_NEAR(far.x, 401, 1e-3);  // at the picture's own size
}

TEST_F(MenuTest, PicturesSwapAndTheDumpTellsWhetherAButtonTakesTaps) {
  auto item = button("kit", {200, 200});
  auto menu = Menu::create({item});
  layer_->addChild(menu);
  item->setNormalImage(Sprite::create("wide.png"));
  EXPECT_EQ(item->getContentSize(), (Size{200, 40}));
  EXPECT_EQ(item->normalPictureName(), "wide.png");

  auto described = [&] {
    NodeDescription d;
    item->describe(d);
    return d;
  };
  EXPECT_EQ(described().type, "menu-item");
  EXPECT_EQ(described().picture, "wide.png");
  EXPECT_EQ(described().enabled, true);
  menu->setEnabled(false);
  EXPECT_EQ(described().enabled, false);
  menu->setEnabled(true);
  layer_->setVisible(false);
  EXPECT_EQ(described().enabled, false);
  layer_->setVisible(true);
  item->setEnabled(false);
  EXPECT_EQ(described().enabled, false);

  // Pressed, it shows the selected picture; disabled meanwhile, the normal one again.
  item->setEnabled(true);
  down({200, 200});
  frames(1, true);
  ASSERT_EQ(graphics_->recorder().quads.size(), 1u);
  EXPECT_NEAR(graphics_->recorder().quads[0].source.width, 100, 1e-3);
  item->setEnabled(false);
  frames(1, true);
  ASSERT_EQ(graphics_->recorder().quads.size(), 1u);
  EXPECT_NEAR(graphics_->recorder().quads[0].source.width, 200, 1e-3);
  up({200, 200});
  EXPECT_TRUE(taps.empty());
}

TEST_F(MenuTest, ButtonsAndMenusCascadeTheirOpacityToThePictures) {
  auto item = button("jar", {200, 200});
  auto menu = Menu::create({item});
  layer_->addChild(menu);
  menu->setOpacity(175);
  item->setOpacity(102);
  frames(1, true);
  ASSERT_EQ(graphics_->recorder().quads.size(), 1u);
  EXPECT_EQ(graphics_->recorder().quads[0].alpha, 102 * 175 / 255);
  EXPECT_EQ(item->getOpacity(), 102);  // own value
}

}  // namespace
