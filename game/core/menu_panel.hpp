// menu_panel.hpp: a menu whose buttons can live inside a scrolling strip or list.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/menu.hpp"

namespace game {

// Class representing a menu that takes touches at priority 0 without swallowing them, like the
// scroll view it sits in: a tap on one of its buttons activates the button, a drag that starts on
// the same button scrolls the strip.
class MenuPanel : public engine::Menu {
 public:
  static std::shared_ptr<MenuPanel> createWithArray(
      std::vector<std::shared_ptr<engine::MenuItem>> items);
  MenuPanel() : engine::Menu(0, false) {}
};

}  // namespace game
