// menu_item.hpp: buttons: a normal and a pressed picture, an enabled flag and a tap call-back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node.hpp"

namespace engine {

class Menu;

// Class representing a button of a menu, placed by its centre.
//
// The content size (the hit area) is the normal picture's content size. The pictures are drawn at
// their own size from the item's bottom-left corner, so changing the content size moves the hit
// area, not the picture. The pictures belong to the item alone: they are not among its children.
// Items cascade opacity by default, and their pictures always take the item's displayed opacity.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem*)>;

  MenuItem();

  // Takes the picture nodes as they are (a null node counts as an empty picture of size 0).
  void setNormalImage(std::shared_ptr<Node> picture);  // the content size follows it
  void setSelectedImage(std::shared_ptr<Node> picture);
  const std::shared_ptr<Node>& getNormalImage() const { return normal_; }
  const std::shared_ptr<Node>& getSelectedImage() const { return selected_; }
  // File name of the normal picture when it is a sprite, else "".
  std::string normalPictureName() const;

  void setCallback(Callback callback) { callback_ = std::move(callback); }

  // A disabled item takes no touch and shows its normal picture.
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

  // Pressed look on / off (the menu calls these while a finger is on the item).
  void selected();
  void unselected();
  bool isSelected() const { return isSelected_; }
  // Calls the call-back with this item as sender, if the item is enabled. The item stays alive
  // until the call-back returns, even when the call-back removes it.
  void activate();

  // Whether a point in world coordinates lies in the item's hit area (0, 0, w, h) in its own
  // space: exact under rotation, scale and mirroring; edges included.
  bool containsWorldPoint(Vec2 world) const;
  // The menu holding the item, or null.
  Menu* menu() const;
  // Enabled, its menu enabled, and visible with all its ancestors.
  bool takesTaps() const;

  void draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) override;
  void describe(NodeDescription& out) const override;

 private:
  static void placePicture(Node& picture);

  std::shared_ptr<Node> normal_;
  std::shared_ptr<Node> selected_;
  Callback callback_;
  bool enabled_ = true;
  bool isSelected_ = false;
};

// A button made from two picture nodes (the touch catcher of a transparent pixel, a tap area).
class MenuItemSprite : public MenuItem {
 public:
  static std::shared_ptr<MenuItemSprite> create(std::shared_ptr<Node> normal,
                                                std::shared_ptr<Node> selected, Callback callback);
};

// A button made from two picture files; a missing file gives an empty picture of size 0.
class MenuItemImage : public MenuItemSprite {
 public:
  static std::shared_ptr<MenuItemImage> create(const std::string& normalPicture,
                                               const std::string& selectedPicture,
                                               Callback callback);
};

}  // namespace engine
