// destinations.hpp: the one place that makes the scene for each place of the game, so that a
// scene can open another without knowing how it is built.
#pragma once

#include <memory>

#include "engine/scene/scene.hpp"

namespace game {

// Where a care room is entered from: the activity hub (the room shows its demonstration pet and
// goes back to the hub) or the roster (the selected pet, and back to the roster). The values are
// those of the rooms' entry globals.
enum class RoomEntry { Hub = 0, Roster = 1 };
// Who opens the shop, where its back button returns; the values are those of ShopFrom.
enum class ShopEntry { Home = 0, Roster = 1, Create = 2 };

std::shared_ptr<engine::Scene> homeScene();
std::shared_ptr<engine::Scene> hubScene();
std::shared_ptr<engine::Scene> rosterScene();
std::shared_ptr<engine::Scene> createScene();
std::shared_ptr<engine::Scene> memoryGameScene();
// Each sets its entry global (VobiBarthroomFrom, VobiFoodFrom, VobiSickFrom; ShopFrom) from
// `from` and makes the scene, which reads it.
std::shared_ptr<engine::Scene> bathroomScene(RoomEntry from);
std::shared_ptr<engine::Scene> kitchenScene(RoomEntry from);
std::shared_ptr<engine::Scene> sickRoomScene(RoomEntry from);
std::shared_ptr<engine::Scene> shopScene(ShopEntry from);

}  // namespace game
