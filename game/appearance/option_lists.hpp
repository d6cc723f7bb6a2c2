// option_lists.hpp: the option bar and the sliding option panels shared by the dressing scenes.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/rules/catalogue.hpp"

namespace game {

// What tells the two dressing scenes' lists apart: the create scene has three panels, marks the
// items that open a further panel, lets a list slide in only while no other one slides (the busy
// flag) and closes the panels with a touch catcher; the shop has two panels and none of these.
struct OptionListsStyle {
  int panelCount = 3;
  std::array<std::string, 3> panelBackgrounds;
  std::string stepPicture;  // the list button whose size gives the paging steps and list heights
  std::string barButton;
  std::string barButtonSelected;
  std::function<std::string(int)> barIcon;
  int barCount = 0;
  bool markers = false;
  bool slideGuard = false;

  static OptionListsStyle createScene();
  static OptionListsStyle shop();
};

// Where the bar, the panels and their arrows go. Sizes are the pictures' own; everything on screen
// is them times `f`, and every panel is as wide as the home button and fills the height below the
// top bar. A picture of size 0 (missing) counts as scale 1 where a size is divided by it.
struct OptionListsGeometry {
  engine::Size win;
  float f = 1;
  float rightMargin = 0;      // the banner's width and a gap when ads are on
  float bottom = 0;           // the panels' bottom edge
  engine::Size home;          // the home button
  engine::Size bar;           // the top bar picture
  engine::Size panelPicture;  // panel 1's background
  engine::Size step;          // the list button of OptionListsStyle::stepPicture
  engine::Size barButton;
  engine::Size barArrow;
  engine::Size panelArrow;

  // Reads the picture sizes through the texture cache, with the window and scale globals.
  static OptionListsGeometry measure(const OptionListsStyle& style, float rightMargin,
                                     float bottom);

  float barScaleX() const;
  float barScaleY() const;
  float barWidth() const;   // on screen
  float barHeight() const;  // on screen
  engine::Vec2 barCentre() const;
  engine::Vec2 barViewOrigin() const;  // the option bar's scroll view, lower-left corner
  float panelScaleX() const;
  float panelScaleY() const;
  float panelWidth() const;
  float panelHeight() const;
  // Panel k (1 to 3) at rest: its background's centre and its scroll view's lower-left corner.
  engine::Vec2 panelCentre(int panel) const;
  engine::Vec2 panelViewOrigin(int panel) const;
  // Where a hidden panel waits, just left of the window.
  float hiddenPanelCentreX() const;
  float hiddenPanelViewX() const;
  float horizontalStep() const;
  float verticalStep() const;
  // The paging arrows: tags 0 and 1 page the bar, 2k and 2k + 1 panel k (even at the top).
  engine::Vec2 arrowPosition(int tag) const;
  static float arrowRotation(int tag);
  // The area right of `openPanels` panels and below the home button, where a tap closes them.
  engine::Rect touchCatcherRect(int openPanels) const;
};

// The places inside a list or the bar, with `h` or `w` the scaled button size. Item 0 is the
// highest of a list; there are 3 unscaled pixels between buttons.
float listButtonY(int item, int count, float h);
float listIconY(int item, int count, float h);
float noneButtonY(int count, float h);
float noneIconY(int count, float h);
float listContentHeight(int buttons, float h);
float barButtonX(int item, float w);
float barIconX(int item, float w);
float barContentWidth(int buttons, float w);

// Which of a view's two paging arrows a scroll offset shows along the scrolling axis: the odd one
// (left, bottom) once the content has moved past half an arrow, the even one (right, top) while
// more than half an arrow of content lies beyond the view. Nothing when the content fits the
// view: then the arrows keep what they show.
struct PagingArrows {
  bool odd = false;
  bool even = false;
  bool operator==(const PagingArrows&) const = default;
};
std::optional<PagingArrows> pagingArrows(float offset, float content, float view, float halfArrow);

// Class representing the option bar, the panels, their lists and paging arrows of a dressing
// scene. The scene owns it as a member and builds its parts into the scene's layer in the order
// its layout wants; the nodes belong to the layer, this keeps plain pointers to them. The scene is
// the delegate of every scroll view and passes their notifications to scrollViewDidScroll.
class OptionLists {
 public:
  using Handler = std::function<void(engine::MenuItem*)>;
  // The handler a list button calls.
  using HandlerFor = std::function<Handler(const ListButton&)>;

  OptionLists() = default;
  OptionLists(OptionListsStyle style, OptionListsGeometry geometry);

  const OptionListsStyle& style() const { return style_; }
  const OptionListsGeometry& geometry() const { return geo_; }

  // --- building ---
  void addTopBar(engine::Node& layer, int z);
  // The paging arrows in one ordinary menu; all start hidden.
  void addArrows(engine::Node& layer, int z);
  // Panel backgrounds at z-orders 3, 2, 1, at rest.
  void addPanelBackgrounds(engine::Node& layer);
  // The option bar: a horizontal scroll view at z-order 1 with one button per option.
  void addOptionBar(engine::Node& layer, engine::ScrollViewDelegate* delegate, Handler handler);
  // One vertical scroll view per panel, at z-orders 3, 2, 1, at rest.
  void addPanelViews(engine::Node& layer, engine::ScrollViewDelegate* delegate);
  // The invisible button over the screen right of the open panels (slide-guarded style only);
  // hidden and disabled until a panel opens. The scene puts it into a menu.
  std::shared_ptr<engine::MenuItem> makeTouchCatcher(Handler handler);

  // --- lists ---
  // Fills panel `panel` with the recipe's buttons (and its none button, calling `noneHandler`),
  // slides the panel in over 0.3 s and shows the top of the list. With the slide guard the busy
  // flag clears when the slide ends; `layer` runs that timer.
  void fillPanel(engine::Node& layer, int panel, const ListRecipe& recipe,
                 const std::vector<ListButton>& buttons, const HandlerFor& handlerFor,
                 Handler noneHandler);
  // The arrows' handler: pages the bar or a panel by one step, animated.
  void scrollToOption(engine::MenuItem* sender);
  // Shows and hides the arrows of the view that scrolled.
  void scrollViewDidScroll(engine::ScrollView* view);
  // Empties a list: every child of each of a scroll view's children is removed.
  static void emptyList(const std::vector<std::shared_ptr<engine::Node>>& children);
  // Hides panel k at once (off screen, emptied, arrows hidden).
  void hidePanel(int panel);
  // Lays the touch catcher over the screen right of `openPanels` panels, shown and enabled.
  void layTouchCatcher(int openPanels);
  // Closes everything: the catcher off, the bar's open mark cleared, every panel sliding out over
  // 0.3 s (lists kept), the panel arrows hidden.
  void slideAllOut();

  // --- the bar's open mark: the open option's button swaps its two pictures ---
  void markOpen(int tag);
  void clearMark();
  int markedTag() const { return marked_; }

  // --- the busy flag: set while a list slides in ---
  bool busy() const { return busy_; }
  void setBusy() { busy_ = true; }
  void clearBusy() { busy_ = false; }

  // --- parts, for the scene and its tests ---
  engine::ScrollView* panelView(int panel) const;
  engine::Sprite* panelBackground(int panel) const;
  engine::ScrollView* barView() const { return barView_; }
  engine::MenuItem* arrow(int tag) const;
  engine::MenuItem* barButton(int tag) const;
  engine::MenuItem* touchCatcher() const { return catcher_; }
  engine::Sprite* topBar() const { return topBar_; }

 private:
  int arrowCount() const { return 2 + 2 * style_.panelCount; }
  void slidePanel(int panel, bool in);
  void showArrow(int tag, bool on);

  OptionListsStyle style_;
  OptionListsGeometry geo_;
  engine::Sprite* topBar_ = nullptr;
  engine::ScrollView* barView_ = nullptr;
  std::vector<engine::MenuItem*> barButtons_;
  std::array<engine::ScrollView*, 3> views_{};
  std::array<engine::Sprite*, 3> backgrounds_{};
  std::vector<engine::MenuItem*> arrows_;
  engine::MenuItem* catcher_ = nullptr;
  int marked_ = -1;
  bool busy_ = false;
};

}  // namespace game
