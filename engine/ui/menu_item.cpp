// menu_item.cpp: buttons with a normal and a pressed picture.
#include "engine/ui/menu_item.hpp"

#include "engine/scene/sprite.hpp"
#include "engine/ui/menu.hpp"

namespace engine {

MenuItem::MenuItem() {
  setCascadeOpacityEnabled(true);
}

void MenuItem::placePicture(Node& picture) {
  // Drawn from the item's bottom-left corner at the picture's own size.
  picture.setAnchorPoint({0, 0});
  picture.setPosition(0, 0);
}

void MenuItem::setNormalImage(std::shared_ptr<Node> picture) {
  // A sprite with no picture stands in for null, so the size read below always has a node to come
  // from.
  if (!picture) picture = Sprite::create();
  placePicture(*picture);
  normal_ = std::move(picture);
  // Read once, here: a picture resized later leaves the hit area as it was until this is called
  // again. A 100 by 40 picture gives a hit area from (0, 0) to (100, 40).
  setContentSize(normal_->getContentSize());
}

void MenuItem::setSelectedImage(std::shared_ptr<Node> picture) {
  // Null is kept as null, and draw() then shows the normal picture while pressed.
  if (picture) placePicture(*picture);
  selected_ = std::move(picture);
}

std::string MenuItem::normalPictureName() const {
  auto* sprite = dynamic_cast<const Sprite*>(normal_.get());
  return sprite ? sprite->getPictureName() : std::string();
}

void MenuItem::setEnabled(bool on) {
  enabled_ = on;
  // Dropped here so that enabling the item again does not bring back an old pressed look.
  if (!on) isSelected_ = false;
}

void MenuItem::selected() {
  if (enabled_) isSelected_ = true;
}

void MenuItem::unselected() {
  isSelected_ = false;
}

void MenuItem::activate() {
  // Only the item's own flag counts here; the menu's flag and visibility are tested in
  // takesTaps().
  if (!enabled_ || !callback_) return;
  // The call-back may remove this item or replace the callback: hold both until it returns.
  std::shared_ptr<Node> keep = weak_from_this().lock();
  Callback callback = callback_;
  callback(this);
}

bool MenuItem::containsWorldPoint(Vec2 world) const {
  Vec2 local = convertToNodeSpace(world);
  Size s = getContentSize();
  return Rect{0, 0, s.width, s.height}.contains(local);
}

Menu* MenuItem::menu() const {
  // Looks at the direct parent only: an item wrapped in another node has no menu and so takes no
  // taps.
  return dynamic_cast<Menu*>(getParent());
}

bool MenuItem::takesTaps() const {
  const Menu* m = menu();
  return enabled_ && m && m->isEnabled() && isVisibleInTree();
}

void MenuItem::draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) {
  const std::shared_ptr<Node>& picture =
      (isSelected_ && enabled_ && selected_) ? selected_ : normal_;
  // The pictures are not children, so they are visited from here, with the item's transform as
  // their parent's. normal_ is null until setNormalImage() is first called.
  if (picture && alpha > 0) picture->visit(renderer, world, alpha);
}

void MenuItem::describe(NodeDescription& out) const {
  out.type = "menu-item";
  std::string name = normalPictureName();
  if (!name.empty()) out.picture = name;
  // Takes taps: a button scrolled out of its scroll view's sight takes none.
  const Menu* m = menu();
  out.enabled = m && m->tapPointFor(*this).has_value();
}

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(std::shared_ptr<Node> normal,
                                                       std::shared_ptr<Node> selected,
                                                       Callback callback) {
  // Shared ownership is what lets activate() lock a reference to the item.
  auto item = std::make_shared<MenuItemSprite>();
  item->setNormalImage(std::move(normal));
  item->setSelectedImage(std::move(selected));
  item->setCallback(std::move(callback));
  return item;
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalPicture,
                                                     const std::string& selectedPicture,
                                                     Callback callback) {
  auto item = std::make_shared<MenuItemImage>();
  item->setNormalImage(Sprite::create(normalPicture));
  // An empty name means no pressed picture, so the normal one stays on show.
  item->setSelectedImage(selectedPicture.empty() ? nullptr : Sprite::create(selectedPicture));
  item->setCallback(std::move(callback));
  return item;
}

}  // namespace engine
