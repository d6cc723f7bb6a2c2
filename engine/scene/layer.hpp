// layer.hpp: a full-window node that can receive touches with the standard (multi-touch) handler.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/scene/touch.hpp"

namespace engine {

// Class representing a layer: anchored at its bottom-left corner, as large as the view. With
// touches enabled it receives, while it is in the running scene, every touch that no swallowing
// menu took, through touchesBegan / touchesMoved / touchesEnded.
class Layer : public Node, public StandardTouchDelegate {
 public:
  static std::shared_ptr<Layer> create();
  Layer();
  ~Layer() override;

  void setTouchEnabled(bool on);
  bool isTouchEnabled() const { return touchEnabled_; }

  void onEnter() override;
  void onExit() override;
  void describe(NodeDescription& out) const override;

 private:
  bool touchEnabled_ = false;
  bool registered_ = false;
};

}  // namespace engine
