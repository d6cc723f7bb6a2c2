// application_factory.hpp: the one place that names the game's application object.
#pragma once

#include <memory>

#include "engine/host/application.hpp"

namespace app {

// The game's application. Until the game's own application class exists, the program runs
// the engine demonstration.
std::unique_ptr<engine::Application> makeGameApplication();

}  // namespace app
