// select_stage.hpp: the activity hub: a scrolling strip of five stages behind the play button.
#pragma once

#include <memory>

#include "engine/scene/scene.hpp"
#include "engine/ui/menu_item.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/game_scene.hpp"

namespace game {

// Class representing the hub: the roster, the kitchen, the bathroom, the sick room and the memory
// game as big buttons in a strip that scrolls by dragging or with two arrows. The rooms opened
// here show their demonstration pet. The hub paces its interstitials with "showInterAds".
class SelectStage : public GameScene, public engine::ScrollViewDelegate {
 public:
  static std::shared_ptr<engine::Scene> scene();
  SelectStage();
  bool init();

  void actionStage(engine::MenuItem* sender);
  void scrollStages(engine::MenuItem* sender);
  void actionBack();

  void scrollViewDidScroll(engine::ScrollView* view) override;

 protected:
  void onBack() override { actionBack(); }

 private:
  engine::ScrollView* strip_ = nullptr;
  engine::MenuItem* rightArrow_ = nullptr;
  engine::MenuItem* leftArrow_ = nullptr;
  float step_ = 0;
  float arrowWidth_ = 0;
};

}  // namespace game
