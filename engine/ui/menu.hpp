// menu.hpp: a group of buttons that takes touches as one targeted handler.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/scene/touch.hpp"
#include "engine/ui/menu_item.hpp"

namespace engine {

// Class representing a group of buttons. Anchored at its bottom-left corner, placed at (0, 0) of
// its parent and as large as the view, so its items are positioned in the parent's coordinates.
// Items may be added and removed at any time (addChild / removeChild). Menus cascade opacity.
//
// Touches: while in the running scene the menu is a targeted handler (ordinary menus: priority
// -128, swallowing). It claims a touch at touch-begin only if it is enabled, it and all its
// ancestors are visible, and an enabled, visible item contains the point (tested in the item's
// own space; opacity plays no part; the topmost drawn item wins). Inside a scroll view the point
// must also lie in the scroll view's visible rectangle. While the finger moves the item under it
// is pressed; lifting it over a pressed item activates that item. The selection is dropped
// without activation when the pressed item is removed, disabled or hidden, when the menu is
// disabled or hidden, or when the enclosing scroll view starts dragging.
class Menu : public Node, public TargetedTouchDelegate {
 public:
  static constexpr int kDefaultPriority = -128;

  static std::shared_ptr<Menu> create(std::vector<std::shared_ptr<MenuItem>> items);
  static std::shared_ptr<Menu> createWithArray(std::vector<std::shared_ptr<MenuItem>> items) {
    return create(std::move(items));
  }
  Menu();
  ~Menu() override;

  // Adds the items in order (null entries are skipped).
  void addItems(const std::vector<std::shared_ptr<MenuItem>>& items);

  // A disabled menu claims no touch; a touch in progress is dropped without activation.
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

  // A point in world coordinates where a touch that begins would press `item` (one of this
  // menu's items): its centre, or, when that is scrolled out of sight, the middle of the part
  // of it its scroll view shows. Nothing when the item takes no taps or none of it shows.
  std::optional<Vec2> tapPointFor(const MenuItem& item) const;

  int touchPriority() const { return priority_; }
  bool swallowsTouches() const { return swallows_; }

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

  void onEnter() override;
  void onExit() override;
  void describe(NodeDescription& out) const override;

 protected:
  // For menus that take touches differently (a menu inside a scroll view: priority 0, not
  // swallowing, so that the scroll view sees the touch as well). Fixed for the menu's life.
  Menu(int priority, bool swallows);

 private:
  enum class State { Waiting, Tracking, Cancelled };

  // The topmost item that takes the touch at `world`, or null.
  MenuItem* itemAt(Vec2 world) const;
  bool canTakeTouches() const;
  // Whether the tracked selection is still one that may be activated.
  bool selectionStillValid() const;
  bool enclosingScrollViewDrags(const Touch& touch) const;
  void dropSelection();
  // Moves the pressed look to the item under the finger.
  void follow(const Touch& touch);

  int priority_;
  bool swallows_;
  bool enabled_ = true;
  bool registered_ = false;
  State state_ = State::Waiting;
  int touchId_ = 0;
  // The pressed item; `hasSelection_` tells an item that went away from no item under the finger.
  std::weak_ptr<MenuItem> selectedItem_;
  bool hasSelection_ = false;
};

}  // namespace engine
