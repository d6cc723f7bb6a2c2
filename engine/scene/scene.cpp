// scene.cpp: the scene root.
#include "engine/scene/scene.hpp"

#include "engine/scene/director.hpp"

namespace engine {

// Makes scene roots that take the director's view size once, at construction; a later setViewSize
// does not resize them.
std::shared_ptr<Scene> Scene::create() {
  return std::make_shared<Scene>();
}

Scene::Scene() {
  setDefaultAnchor({0, 0});
  setContentSize(Director::getInstance().getWinSize());
}

void Scene::describe(NodeDescription& out) const {
  out.type = "scene";
}

}  // namespace engine
