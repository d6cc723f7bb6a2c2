// app_delegate.hpp: the game's application object: launch, background and foreground.
#pragma once

#include "engine/base/geometry.hpp"
#include "engine/host/application.hpp"

namespace game {

// Class representing the game as the host starts it.
class AppDelegate final : public engine::Application {
 public:
  // Enables ads (unless the host disabled them) and caches the placements, sets the frame
  // interval, loads sounds and save data, and runs the home scene.
  bool applicationDidFinishLaunching() override;
  // Stops the frame loop and pauses the music and every effect.
  void applicationDidEnterBackground() override;
  // Restarts the frame loop and resumes the music and the paused effects.
  void applicationWillEnterForeground() override;
  // The link notice in the language the game speaks.
  std::string linkNotOpenedNotice(const engine::UrlFailure& failure) const override;

  // Preloads the sounds, sets the music volume and loads the save data.
  void loadData();
  // Large views show the pictures made at twice the size.
  static void choosePictureSet(engine::Size view);
};

}  // namespace game
