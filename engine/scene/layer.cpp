// layer.cpp: full-window layers with the standard touch handler.
#include "engine/scene/layer.hpp"

#include "engine/scene/director.hpp"

namespace engine {

// Keeps a layer registered with the director's touch dispatcher exactly while it is running with
// touches enabled. setTouchEnabled handles a change made while running, onEnter and onExit handle
// the rest, and registered_ stops these paths from adding or removing the layer twice.
std::shared_ptr<Layer> Layer::create() {
  return std::make_shared<Layer>();
}

Layer::Layer() {
  setDefaultAnchor({0, 0});
  setContentSize(Director::getInstance().getWinSize());
}

Layer::~Layer() {
  // Covers a layer destroyed without onExit, whose pointer would otherwise stay in the dispatcher.
  if (registered_ && Director::alive())
    Director::getInstance().touchDispatcher().remove(static_cast<StandardTouchDelegate*>(this));
}

void Layer::setTouchEnabled(bool on) {
  if (touchEnabled_ == on) return;
  touchEnabled_ = on;
  // Outside the running scene only the flag is stored; onEnter acts on it later.
  if (!isRunning()) return;
  auto& dispatcher = Director::getInstance().touchDispatcher();
  if (on && !registered_) {
    dispatcher.addStandard(this);
    registered_ = true;
  } else if (!on && registered_) {
    dispatcher.remove(static_cast<StandardTouchDelegate*>(this));
    registered_ = false;
  }
}

void Layer::onEnter() {
  if (touchEnabled_ && !registered_) {
    Director::getInstance().touchDispatcher().addStandard(this);
    registered_ = true;
  }
  Node::onEnter();
}

void Layer::onExit() {
  if (registered_) {
    Director::getInstance().touchDispatcher().remove(static_cast<StandardTouchDelegate*>(this));
    registered_ = false;
  }
  Node::onExit();
}

void Layer::describe(NodeDescription& out) const {
  out.type = "layer";
}

}  // namespace engine
