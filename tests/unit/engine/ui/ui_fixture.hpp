// ui_fixture.hpp: a running scene with a touch-recording layer, and finger helpers, for widgets.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "unit/engine/engine_fixture.hpp"

namespace engine_test {

// A layer that counts the touches no swallowing handler took.
class RecordingLayer : public engine::Layer {
 public:
  void touchesBegan(const std::vector<const engine::Touch*>& t) override {
    began += static_cast<int>(t.size());
  }
  int began = 0;
};

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    startScene();
  }

  // A fresh running scene whose layer takes touches (drops the previous one).
  void startScene() {
    engine::Director::getInstance().reset();
    scene_ = engine::Scene::create();
    layer_ = std::make_shared<RecordingLayer>();
    layer_->setTouchEnabled(true);
    scene_->addChild(layer_);
    engine::Director::getInstance().runWithScene(scene_);
  }

  static void down(engine::Vec2 p, int id = 0) {
    engine::Director::getInstance().touchesBegan({engine::Touch{id, p}});
  }
  static void move(engine::Vec2 p, int id = 0) {
    engine::Director::getInstance().touchesMoved({engine::Touch{id, p}});
  }
  static void up(engine::Vec2 p, int id = 0) {
    engine::Director::getInstance().touchesEnded({engine::Touch{id, p}});
  }
  static void tap(engine::Vec2 p) {
    down(p);
    up(p);
  }
  // A finger going from `from` to `to` in `steps` moves, one frame each, then lifted.
  void drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      frames(1);
      move(from + (to - from) * t);
    }
    up(to);
  }

  std::shared_ptr<engine::Scene> scene_;
  std::shared_ptr<RecordingLayer> layer_;
};

}  // namespace engine_test
