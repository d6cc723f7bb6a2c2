// destinations.cpp: which scene each place of the game opens.
#include "game/scenes/destinations.hpp"

#include "game/appearance/create_vobi.hpp"
#include "game/appearance/fashion_shop.hpp"
#include "game/core/shared_state.hpp"
#include "game/minigame/mini_game_memory.hpp"
#include "game/rooms/bathroom_vobi.hpp"
#include "game/rooms/food_vobi.hpp"
#include "game/rooms/sick_vobi.hpp"
#include "game/scenes/home_vobi.hpp"
#include "game/scenes/select_stage.hpp"
#include "game/scenes/select_vobi.hpp"

namespace game {

// Takes no entry argument and records nothing in the shared state itself, unlike the room and shop
// functions below.
std::shared_ptr<engine::Scene> homeScene() {
  return HomeVobi::scene();
}

std::shared_ptr<engine::Scene> hubScene() {
  return SelectStage::scene();
}

std::shared_ptr<engine::Scene> rosterScene() {
  return SelectVobi::scene();
}

std::shared_ptr<engine::Scene> createScene() {
  return CreateVobi::scene();
}

std::shared_ptr<engine::Scene> memoryGameScene() {
  return MiniGameMemory::scene();
}

// The entry goes into a shared variable because the scene call takes no arguments; it is set
// first, so code run while the scene is built already sees the new value.
std::shared_ptr<engine::Scene> bathroomScene(RoomEntry from) {
  VobiBarthroomFrom = static_cast<int>(from);
  return BathroomVobi::scene();
}

std::shared_ptr<engine::Scene> kitchenScene(RoomEntry from) {
  VobiFoodFrom = static_cast<int>(from);
  return FoodVobi::scene();
}

// Writes only the sick room's own variable, so the entries last stored for the bathroom and
// kitchen stay as they were.
std::shared_ptr<engine::Scene> sickRoomScene(RoomEntry from) {
  VobiSickFrom = static_cast<int>(from);
  return SickVobi::scene();
}

std::shared_ptr<engine::Scene> shopScene(ShopEntry from) {
  // Stored as the enumerator's number, so reordering ShopEntry can change the value written here.
  ShopFrom = static_cast<int>(from);
  return FashionShop::scene();
}

}  // namespace game
