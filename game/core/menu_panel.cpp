// menu_panel.cpp: menus inside scroll views.
#include "game/core/menu_panel.hpp"

namespace game {

std::shared_ptr<MenuPanel> MenuPanel::createWithArray(
    std::vector<std::shared_ptr<engine::MenuItem>> items) {
  auto panel = std::make_shared<MenuPanel>();
  panel->addItems(items);
  return panel;
}

}  // namespace game
