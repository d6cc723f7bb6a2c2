// application_factory.cpp: which application the program starts.
#include "app/application_factory.hpp"

#include "game/core/app_delegate.hpp"

namespace app {

std::unique_ptr<engine::Application> makeGameApplication() {
  return std::make_unique<game::AppDelegate>();
}

}  // namespace app
