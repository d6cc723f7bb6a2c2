// destinations.hpp: the one place that makes the scene for each place of the game, so that a
// scene can open another without knowing how it is built (and so that a place still being built
// opens a stand-in scene).
#pragma once

#include <memory>

#include "engine/scene/scene.hpp"

namespace game {

std::shared_ptr<engine::Scene> homeScene();
std::shared_ptr<engine::Scene> hubScene();
// The rooms read their entry global (VobiBarthroomFrom, VobiFoodFrom, VobiSickFrom).
std::shared_ptr<engine::Scene> rosterScene();
std::shared_ptr<engine::Scene> createScene();
std::shared_ptr<engine::Scene> bathroomScene();
std::shared_ptr<engine::Scene> kitchenScene();
std::shared_ptr<engine::Scene> sickRoomScene();
std::shared_ptr<engine::Scene> memoryGameScene();
// The shop reads ShopFrom (0 home, 1 roster, 2 create scene) for its way back.
std::shared_ptr<engine::Scene> shopScene();

}  // namespace game
