// option_lists.cpp: building, paging, emptying and sliding the option bar and panels.
#include "game/appearance/option_lists.hpp"

#include <utility>

#include "engine/actions/actions.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/services/audio.hpp"
#include "game/core/menu_panel.hpp"
#include "game/core/shared_state.hpp"

namespace game {
namespace {

constexpr float kGap = 3;  // pixels between buttons, never scaled
// Shared by slidePanel and the timer in fillPanel, so the busy flag clears after the same time as
// the slide takes.
constexpr double kSlideSeconds = 0.3;

// A stretch factor that tolerates a missing (zero-sized) picture.
float stretch(float target, float size) {
  // Dividing by zero would give an infinite scale, and zero size times that is not a number, which
  // would spread into every position. With 1 the product simply stays 0.
  return size > 0 ? target / size : 1;
}

}  // namespace

// ---- Styles ----

OptionListsStyle OptionListsStyle::createScene() {
  OptionListsStyle s;
  s.panelCount = 3;
  s.panelBackgrounds = {"bgbarraLateral1.png", "bgbarraLateral2.png", "bgbarraLateral3.png"};
  s.stepPicture = "btnHexaLat1.png";
  s.barButton = kCreateBarButton;
  s.barButtonSelected = kCreateBarButtonSelected;
  s.barIcon = [](int i) { return createBarIcon(i); };
  s.barCount = kCreateBarCount;
  s.markers = true;
  s.slideGuard = true;
  return s;
}

OptionListsStyle OptionListsStyle::shop() {
  OptionListsStyle s;
  s.panelCount = 2;
  // The third background is empty because the shop has two panels; the loops stop at panelCount,
  // so it is not read.
  s.panelBackgrounds = {"bgbarraLateral1.png", "bgShopLateral2.png", ""};
  s.stepPicture = kShopBarButton;
  s.barButton = kShopBarButton;
  s.barButtonSelected = kShopBarButtonSelected;
  s.barIcon = [](int i) { return shopTabIcon(i); };
  s.barCount = kShopTabCount;
  s.markers = false;
  s.slideGuard = false;
  return s;
}

// ---- Geometry ----

OptionListsGeometry OptionListsGeometry::measure(const OptionListsStyle& style, float rightMargin,
                                                 float bottom) {
  // The window size, scale and picture sizes are copied here once. winSize and factorScale must be
  // set before, and a later change to them calls for a new measurement.
  engine::TextureCache& cache = engine::TextureCache::getInstance();
  OptionListsGeometry g;
  g.win = winSize;
  g.f = factorScale;
  g.rightMargin = rightMargin;
  g.bottom = bottom;
  g.home = cache.sizeOf("btnHome1.png");
  g.bar = cache.sizeOf("bgbarraSuperior.png");
  // Panel 1's picture stands for all of them: addPanelBackgrounds stretches every background by
  // the factors worked out from this size.
  g.panelPicture = cache.sizeOf("bgbarraLateral1.png");
  g.step = cache.sizeOf(style.stepPicture);
  g.barButton = cache.sizeOf(style.barButton);
  g.barArrow = cache.sizeOf("btnArrowDer.png");
  g.panelArrow = cache.sizeOf("btnArrowDer2.png");
  return g;
}

// The bar fills the width between the home button and the right margin. With a 960 wide window, no
// margin, a home button 100 wide on screen and a 430 wide picture, the bar must be 860 wide and
// the scale is 2.
float OptionListsGeometry::barScaleX() const {
  return stretch(win.width - rightMargin - home.width * f, bar.width);
}

float OptionListsGeometry::barScaleY() const {
  return stretch(home.height * f, bar.height);
}

float OptionListsGeometry::barWidth() const {
  return bar.width * barScaleX();
}

float OptionListsGeometry::barHeight() const {
  return bar.height * barScaleY();
}

engine::Vec2 OptionListsGeometry::barCentre() const {
  return {win.width - rightMargin - barWidth() / 2, win.height - barHeight() / 2};
}

engine::Vec2 OptionListsGeometry::barViewOrigin() const {
  return {home.width * f, win.height - barHeight()};
}

float OptionListsGeometry::panelScaleX() const {
  return stretch(home.width * f, panelPicture.width);
}

// The height left over once the bottom margin and the home button are taken from the window: 640
// high, bottom 40 and a button of 100 leave 500.
float OptionListsGeometry::panelScaleY() const {
  return stretch(win.height - bottom - home.height * f, panelPicture.height);
}

float OptionListsGeometry::panelWidth() const {
  return panelPicture.width * panelScaleX();
}

float OptionListsGeometry::panelHeight() const {
  return panelPicture.height * panelScaleY();
}

// Panels stand side by side from the left edge. At a width of 100, panel 1 is centred at x 50 and
// panel 2 at 150.
engine::Vec2 OptionListsGeometry::panelCentre(int panel) const {
  return {static_cast<float>(panel - 1) * panelWidth() + panelWidth() / 2,
          bottom + panelHeight() / 2};
}

engine::Vec2 OptionListsGeometry::panelViewOrigin(int panel) const {
  return {static_cast<float>(panel - 1) * panelWidth(), bottom};
}

// Backgrounds are placed by their centre and scroll views by their lower-left corner, hence half a
// width here and a whole one in hiddenPanelViewX; both cover the same strip left of the window.
float OptionListsGeometry::hiddenPanelCentreX() const {
  return -panelWidth() / 2;
}

float OptionListsGeometry::hiddenPanelViewX() const {
  return -panelWidth();
}

// One button and one gap, so a tap on an arrow moves the bar by exactly one place.
float OptionListsGeometry::horizontalStep() const {
  return kGap + step.width * f;
}

float OptionListsGeometry::verticalStep() const {
  return kGap + step.height * f;
}

engine::Vec2 OptionListsGeometry::arrowPosition(int tag) const {
  const float barY = barCentre().y;
  if (tag == 0) return {win.width - barArrow.width * f / 2 - rightMargin, barY};
  if (tag == 1) return {home.width * f + barArrow.width * f / 2, barY};
  // Integer division pairs the tags: 2 and 3 give panel 1, 4 and 5 give panel 2.
  const int panel = tag / 2;
  const float x = panelCentre(panel).x;
  if (tag % 2 == 0) return {x, win.height - home.height * f - panelArrow.height * f / 2};
  return {x, bottom + panelArrow.height * f / 2};
}

// One picture serves both ends, so the two arrows of a pair are always half a turn apart: 0 and
// 180 on the bar, 270 and 90 on a panel.
float OptionListsGeometry::arrowRotation(int tag) {
  if (tag == 0) return 0;
  if (tag == 1) return 180;
  return tag % 2 == 0 ? 270 : 90;
}

// With one open panel 100 wide, a 960 by 640 window and a home button 100 high, this is 860 by 540
// starting at x 100. It reaches down to y 0, below the panels' bottom edge too.
engine::Rect OptionListsGeometry::touchCatcherRect(int openPanels) const {
  const float left = static_cast<float>(openPanels) * panelWidth();
  return {left, 0, win.width - left, win.height - home.height * f};
}

// ---- Places in lists and the bar ----

float listButtonY(int item, int count, float h) {
  // Height grows upwards, so item 0 gets the largest y. For 3 buttons 50 high: item 0 at 25 + 100
  // + 9 = 134, item 1 at 81, item 2 at 28.
  return h / 2 + h * static_cast<float>(count - 1 - item) + kGap * static_cast<float>(count - item);
}

// Half a button below listButtonY: 109 for item 0 of the same list.
float listIconY(int item, int count, float h) {
  return h * static_cast<float>(count - 1 - item) + kGap * static_cast<float>(count - item);
}

// One place above item 0. For 3 items 50 high the icon goes to 150 + 9 + 3 = 162 and the button to
// 187, which is 53 above item 0's 134.
float noneButtonY(int count, float h) {
  return h / 2 + noneIconY(count, h);
}

float noneIconY(int count, float h) {
  return h * static_cast<float>(count) + kGap * static_cast<float>(count) + kGap;
}

// Counts a gap at both ends. `buttons` includes the none button: 3 items and a none button 50 high
// need 200 + 12 + 3 = 215, which leaves 3 above the topmost button's edge at 212.
float listContentHeight(int buttons, float h) {
  return h * static_cast<float>(buttons) + kGap * static_cast<float>(buttons) + kGap;
}

// Places run rightwards from a first gap: at width 50, button 0 is centred at 28 and button 1 at
// 81.
float barButtonX(int item, float w) {
  return w / 2 + barIconX(item, w);
}

float barIconX(int item, float w) {
  return w * static_cast<float>(item) + kGap * static_cast<float>(item + 1);
}

float barContentWidth(int buttons, float w) {
  return static_cast<float>(buttons) * kGap + kGap + w * static_cast<float>(buttons);
}

std::optional<PagingArrows> pagingArrows(float offset, float content, float view, float halfArrow) {
  // Offsets run from 0 down to view - content. With content 500, view 300 and half an arrow of 10,
  // the odd arrow shows below -10 and the even one above -190: at 0 only the even one, at -100
  // both, at -200 only the odd one.
  if (content <= view) return std::nullopt;
  return PagingArrows{offset<-halfArrow, offset> - (content - view - halfArrow)};
}

// ---- OptionLists ----

OptionLists::OptionLists(OptionListsStyle style, OptionListsGeometry geometry)
    : style_(std::move(style)), geo_(geometry) {}

void OptionLists::addTopBar(engine::Node& layer, int z) {
  auto bar = engine::Sprite::create("bgbarraSuperior.png");
  bar->setScale(geo_.barScaleX(), geo_.barScaleY());
  bar->setPosition(geo_.barCentre());
  layer.addChild(bar, z);
  // The layer keeps the sprite alive; this plain pointer is good only as long as the layer holds
  // it. The same goes for the other parts stored below.
  topBar_ = bar.get();
}

void OptionLists::addArrows(engine::Node& layer, int z) {
  std::vector<std::shared_ptr<engine::MenuItem>> items;
  arrows_.clear();
  // Arrows are stored in tag order, which lets arrow() use the tag as an index. Their handler
  // captures `this`, so this object must stay in place as long as the menu can be tapped.
  for (int tag = 0; tag < arrowCount(); ++tag) {
    const bool bar = tag < 2;
    auto item =
        engine::MenuItemImage::create(bar ? "btnArrowDer.png" : "btnArrowDer2.png",
                                      bar ? "btnArrowDer_.png" : "btnArrowDer2_.png",
                                      [this](engine::MenuItem* sender) { scrollToOption(sender); });
    item->setTag(tag);
    item->setScale(geo_.f);
    item->setPosition(geo_.arrowPosition(tag));
    item->setRotation(OptionListsGeometry::arrowRotation(tag));
    // scrollViewDidScroll turns an arrow on once there is something to page to.
    item->setVisible(false);
    arrows_.push_back(item.get());
    items.push_back(item);
  }
  layer.addChild(engine::Menu::createWithArray(items), z);
}

void OptionLists::addPanelBackgrounds(engine::Node& layer) {
  // Panels count from 1 and the arrays from 0. The arrays have three slots, so panelCount must not
  // exceed 3.
  for (int k = 1; k <= style_.panelCount; ++k) {
    auto bg = engine::Sprite::create(style_.panelBackgrounds[k - 1]);
    bg->setScale(geo_.panelScaleX(), geo_.panelScaleY());
    bg->setPosition(geo_.panelCentre(k));
    // Panels further left lie over the ones to their right while they slide.
    layer.addChild(bg, 4 - k);
    backgrounds_[k - 1] = bg.get();
  }
}

void OptionLists::addOptionBar(engine::Node& layer, engine::ScrollViewDelegate* delegate,
                               Handler handler) {
  auto view = engine::ScrollView::create({geo_.barWidth(), geo_.barHeight()});
  view->setDirection(engine::ScrollView::Direction::Horizontal);
  view->setDelegate(delegate);
  view->setPosition(geo_.barViewOrigin());
  layer.addChild(view, 1);
  // Stored before the content size and offset are set below, so that a scroll notification raised
  // by them would be matched to the bar.
  barView_ = view.get();

  const float w = geo_.barButton.width * geo_.f;
  std::vector<std::shared_ptr<engine::MenuItem>> items;
  barButtons_.clear();
  for (int i = 0; i < style_.barCount; ++i) {
    // The handler is copied, not moved, because every button needs its own.
    auto item = engine::MenuItemImage::create(style_.barButton, style_.barButtonSelected, handler);
    item->setTag(i);
    item->setScale(geo_.f);
    item->setPosition(barButtonX(i, w), geo_.barHeight() / 2);
    items.push_back(item);
    barButtons_.push_back(item.get());
    auto icon = engine::Sprite::create(style_.barIcon(i));
    icon->setScale(geo_.f);
    icon->setPosition(barIconX(i, w), 0);
    view->addChild(icon, 1);
  }
  view->addChild(MenuPanel::createWithArray(items), 0);
  view->setContentSize(
      {barContentWidth(style_.barCount, geo_.step.width * geo_.f), geo_.barHeight()});
  view->setContentOffset({0, 0});
}

void OptionLists::addPanelViews(engine::Node& layer, engine::ScrollViewDelegate* delegate) {
  for (int k = 1; k <= style_.panelCount; ++k) {
    auto view = engine::ScrollView::create({geo_.panelWidth(), geo_.panelHeight()});
    view->setDirection(engine::ScrollView::Direction::Vertical);
    view->setDelegate(delegate);
    view->setPosition(geo_.panelViewOrigin(k));
    // A panel's view and its background share one z-order, so which of them lies on top rests on
    // the order in which the scene adds them.
    layer.addChild(view, 4 - k);
    views_[k - 1] = view.get();
  }
}

std::shared_ptr<engine::MenuItem> OptionLists::makeTouchCatcher(Handler handler) {
  auto catcher = engine::MenuItemSprite::create(engine::Sprite::create("pixelTransBlack.png"),
                                                engine::Sprite::create("pixelTransBlack.png"),
                                                std::move(handler));
  // Only its hit area is stretched, not its picture: at full opacity the tiny tinted picture
  // would show as a speck at the catcher's corner.
  catcher->setOpacity(0);
  catcher->setVisible(false);
  catcher->setEnabled(false);
  // A plain pointer as well: the caller has to keep the returned button alive, as a menu does, or
  // later calls would reach a dead object.
  catcher_ = catcher.get();
  return catcher;
}

void OptionLists::fillPanel(engine::Node& layer, int panel, const ListRecipe& recipe,
                            const std::vector<ListButton>& buttons, const HandlerFor& handlerFor,
                            Handler noneHandler) {
  engine::ScrollView* view = panelView(panel);
  // An unknown panel, or one whose view has not been built, is ignored; the timer that clears the
  // busy flag is then not started either.
  if (!view) return;
  // Only the clearing happens here; setting the flag is up to the caller. The timer captures
  // `this`, so this object must outlive it.
  if (style_.slideGuard) {
    layer.runAction(engine::Sequence::create({engine::DelayTime::create(kSlideSeconds),
                                              engine::CallFunc::create([this] { clearBusy(); })}));
  }
  // The slide starts from wherever the panel is now. Nothing is removed from the view, so it has
  // to be emptied beforehand, as hidePanel does, or the old buttons stay among the new ones.
  slidePanel(panel, true);

  const engine::Size viewSize = view->getViewSize();
  const float f = geo_.f;
  const int n = static_cast<int>(buttons.size());
  std::vector<std::shared_ptr<engine::MenuItem>> items;
  for (int i = 0; i < n; ++i) {
    const ListButton& b = buttons[i];
    auto item = engine::MenuItemImage::create(recipe.button, recipe.buttonSelected, handlerFor(b));
    item->setTag(b.tag);
    item->setScale(f);
    const float h = item->getContentSize().height * f;
    item->setPosition(viewSize.width / 2, listButtonY(i, n, h));
    items.push_back(item);

    auto icon = engine::Sprite::create(b.icon);
    icon->setScale(f);
    icon->setPosition(0, listIconY(i, n, h));
    view->addChild(icon, 1);
    // The overlay is a child of the icon and takes on its scale, so it is centred with the icon's
    // unscaled size and gets no scale of its own.
    if (!b.overlay.empty()) {
      auto overlay = engine::Sprite::create(b.overlay);
      const engine::Size s = icon->getContentSize();
      overlay->setPosition(s.width / 2, s.height / 2);
      icon->addChild(overlay, 0);
    }
    if (style_.markers && b.marker) {
      auto marker = engine::Sprite::create(kMarkerIcon);
      marker->setScale(f);
      marker->setPosition(icon->getPosition());
      view->addChild(marker, 1);
    }
  }
  // A noneTag of 0 means the list has no none button.
  if (recipe.noneTag != 0) {
    auto item =
        engine::MenuItemImage::create(recipe.button, recipe.buttonSelected, std::move(noneHandler));
    item->setTag(recipe.noneTag);
    item->setScale(f);
    const float h = item->getContentSize().height * f;
    item->setPosition(viewSize.width / 2, noneButtonY(n, h));
    // Added after the items although it stands above them: code that matches buttons to items by
    // position, such as the shop's markOwned, relies on it being last.
    items.push_back(item);
    auto icon = engine::Sprite::create(kNoneIcon);
    icon->setScale(f);
    icon->setPosition(0, noneIconY(n, h));
    view->addChild(icon, 1);
  }
  // Counted before the vector is moved into the menu on the next line.
  const int count = static_cast<int>(items.size());
  view->addChild(MenuPanel::createWithArray(std::move(items)), 0);
  // The height comes from the step picture, while the places above use each button's own height;
  // the two agree only when the recipe's button is as tall as that picture.
  const float contentHeight = listContentHeight(count, geo_.step.height * f);
  view->setContentSize({viewSize.width, contentHeight});
  // Shows the top of the list. A view of 300 with content of 500 starts at -200; content of only
  // 100 starts at 200, which lifts the short list to the view's upper edge.
  view->setContentOffset({0, viewSize.height - contentHeight});
}

void OptionLists::scrollToOption(engine::MenuItem* sender) {
  engine::Audio::shared().playEffect("soundPopBurbble.mp3");
  const int tag = sender ? sender->getTag() : -1;
  if (tag == 0 || tag == 1) {
    if (!barView_) return;
    engine::Vec2 offset = barView_->getContentOffset();
    // The offset falls as the content moves left, so the right arrow (tag 0) subtracts a step to
    // bring in later buttons and the left one adds it.
    offset.x += tag == 0 ? -geo_.horizontalStep() : geo_.horizontalStep();
    barView_->setContentOffset(offset, true);
    return;
  }
  // Also stops the -1 of a missing sender, after the sound has been played.
  if (tag < 2 || tag >= arrowCount()) return;
  engine::ScrollView* view = panelView(tag / 2);
  if (!view) return;
  engine::Vec2 offset = view->getContentOffset();
  // The upper arrow lowers the content to bring higher items into view, the lower one raises it.
  offset.y += tag % 2 == 0 ? -geo_.verticalStep() : geo_.verticalStep();
  view->setContentOffset(offset, true);
}

void OptionLists::scrollViewDidScroll(engine::ScrollView* view) {
  if (!view) return;
  const engine::Vec2 offset = view->getContentOffset();
  const engine::Size content = view->getContentSize();
  const engine::Size shown = view->getViewSize();
  if (view == barView_) {
    // An empty result means that everything fits, and the arrows are then left untouched.
    if (auto a =
            pagingArrows(offset.x, content.width, shown.width, geo_.barArrow.width * geo_.f / 2)) {
      showArrow(1, a->odd);
      showArrow(0, a->even);
    }
    return;
  }
  // Looks for the panel that scrolled; for panel 2 the arrows are 5 at the bottom and 4 at the
  // top. A view that belongs to none of the panels changes nothing.
  for (int k = 1; k <= style_.panelCount; ++k) {
    if (view != views_[k - 1]) continue;
    if (auto a = pagingArrows(offset.y, content.height, shown.height,
                              geo_.panelArrow.height * geo_.f / 2)) {
      showArrow(2 * k + 1, a->odd);
      showArrow(2 * k, a->even);
    }
    return;
  }
}

void OptionLists::emptyList(const std::vector<std::shared_ptr<engine::Node>>& children) {
  // Copied first: emptying a child must not disturb the list being walked.
  const std::vector<std::shared_ptr<engine::Node>> holders = children;
  // The holders themselves stay, so a scroll view keeps its inner node and fillPanel can use it
  // again.
  for (const auto& holder : holders)
    holder->removeAllChildren();
}

void OptionLists::hidePanel(int panel) {
  engine::Sprite* bg = panelBackground(panel);
  engine::ScrollView* view = panelView(panel);
  if (bg) {
    // "At once" also ends a slide still on its way, so that it cannot carry the panel back.
    bg->stopAllActions();
    bg->setPosition(geo_.hiddenPanelCentreX(), bg->getPositionY());
  }
  if (view) {
    view->stopAllActions();
    view->setPosition(geo_.hiddenPanelViewX(), geo_.bottom);
    emptyList(view->getChildren());
  }
  // An emptied view may send no scroll notification, so the arrows are switched off by hand. The
  // panel number must be at least 1, since 0 would address tags 0 and 1, the bar's arrows.
  showArrow(2 * panel, false);
  showArrow(2 * panel + 1, false);
}

void OptionLists::layTouchCatcher(int openPanels) {
  if (!catcher_) return;
  const engine::Rect r = geo_.touchCatcherRect(openPanels);
  catcher_->setContentSize(r.size());
  // Half the height is the vertical centre only because the rectangle starts at y 0.
  catcher_->setPosition(r.midX(), r.height / 2);
  catcher_->setVisible(true);
  catcher_->setEnabled(true);
}

void OptionLists::slideAllOut() {
  // A style without a catcher leaves the pointer null, and the rest still runs.
  if (catcher_) {
    catcher_->setVisible(false);
    catcher_->setEnabled(false);
  }
  clearMark();
  for (int k = 1; k <= style_.panelCount; ++k)
    slidePanel(k, false);
  // Starts at 2 to leave the bar's own two arrows as they are.
  for (int tag = 2; tag < arrowCount(); ++tag)
    showArrow(tag, false);
}

void OptionLists::markOpen(int tag) {
  // Taking off the old mark first keeps at most one button marked; with an unknown tag none is
  // marked afterwards.
  clearMark();
  engine::MenuItem* item = barButton(tag);
  if (!item) return;
  item->setNormalImage(engine::Sprite::create(style_.barButtonSelected));
  item->setSelectedImage(engine::Sprite::create(style_.barButton));
  marked_ = tag;
}

void OptionLists::clearMark() {
  engine::MenuItem* item = barButton(marked_);
  // Reset before the null test, so the mark is forgotten even without a button. When nothing was
  // marked, barButton(-1) gives null and no picture is touched.
  marked_ = -1;
  if (!item) return;
  item->setNormalImage(engine::Sprite::create(style_.barButton));
  item->setSelectedImage(engine::Sprite::create(style_.barButtonSelected));
}

// Null for a number outside this style's panels and also before addPanelViews has run, so callers
// must test the result.
engine::ScrollView* OptionLists::panelView(int panel) const {
  return panel >= 1 && panel <= style_.panelCount ? views_[panel - 1] : nullptr;
}

engine::Sprite* OptionLists::panelBackground(int panel) const {
  return panel >= 1 && panel <= style_.panelCount ? backgrounds_[panel - 1] : nullptr;
}

engine::MenuItem* OptionLists::arrow(int tag) const {
  return tag >= 0 && tag < static_cast<int>(arrows_.size()) ? arrows_[tag] : nullptr;
}

engine::MenuItem* OptionLists::barButton(int tag) const {
  return tag >= 0 && tag < static_cast<int>(barButtons_.size()) ? barButtons_[tag] : nullptr;
}

void OptionLists::slidePanel(int panel, bool in) {
  engine::Sprite* bg = panelBackground(panel);
  engine::ScrollView* view = panelView(panel);
  if (bg) {
    // Ending a slide still under way makes the latest request win; otherwise two moves would pull
    // the panel in different directions.
    bg->stopAllActions();
    const float x = in ? geo_.panelCentre(panel).x : geo_.hiddenPanelCentreX();
    bg->runAction(engine::MoveTo::create(kSlideSeconds, {x, bg->getPositionY()}));
  }
  if (view) {
    view->stopAllActions();
    const engine::Vec2 to = in ? engine::Vec2{geo_.panelViewOrigin(panel).x, view->getPositionY()}
                               : engine::Vec2{geo_.hiddenPanelViewX(), geo_.bottom};
    view->runAction(engine::MoveTo::create(kSlideSeconds, to));
  }
}

void OptionLists::showArrow(int tag, bool on) {
  // Tags without an arrow are ignored, so callers need not check whether addArrows has run.
  if (engine::MenuItem* a = arrow(tag)) a->setVisible(on);
}

}  // namespace game
