// scene.hpp: the root of one screen of the game.
#pragma once

#include <memory>

#include "engine/scene/node.hpp"

namespace engine {

// Class representing a scene root: anchored at its bottom-left corner, as large as the view.
class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();
  void describe(NodeDescription& out) const override;
};

}  // namespace engine
