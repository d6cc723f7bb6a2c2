// grown_up_gate_layer.hpp: the grown-ups' gate on screen, in front of every way out of the game.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/menu.hpp"
#include "game/rules/grown_up_gate.hpp"

namespace game {

// Class representing the gate over a scene: a veil over the whole window, a panel with the
// instruction and three numbers written as words in the current language, ten digit keys and a
// close button. The numbers' digits tapped in order pass the gate: it closes and its action runs,
// once. A wrong digit deals new numbers; the third wrong answer closes the gate, and so does the
// close button (or the back gesture, through cancel()). Every step is logged: "Puerta de adultos
// abierta", "Puerta de adultos: respuesta equivocada (N de 3)", "Puerta de adultos superada",
// "Puerta de adultos cerrada tras 3 respuestas equivocadas", "Puerta de adultos cancelada".
class GrownUpGateLayer : public engine::Node {
 public:
  // Opens a gate over `parent` at `z`, dealing its numbers from the game's generator. `onPassed`
  // runs when the gate is passed, and never otherwise.
  static std::shared_ptr<GrownUpGateLayer> open(engine::Node& parent, int z,
                                                std::function<void()> onPassed);
  // Made through open() (public for std::make_shared).
  explicit GrownUpGateLayer(std::function<void()> onPassed);

  // Closes the gate without running its action (the close button, the back gesture).
  void cancel();
  // Whether the gate still takes answers: not passed, failed or cancelled.
  bool isOpen() const { return open_; }

 private:
  void build();
  void tapDigit(int digit);
  // Shows the current numbers as words, none of them answered yet.
  void showNumbers();
  // Takes no more taps and fades away, removing itself.
  void close();

  GrownUpGate gate_;
  std::function<void()> onPassed_;
  bool open_ = true;
  engine::Menu* keys_ = nullptr;
  std::array<engine::Sprite*, GrownUpGate::kNumbers> words_{};
  std::array<engine::Sprite*, GrownUpGate::kNumbers> checks_{};
};

// Opens `url` in the desktop's browser only behind a passed gate opened over `parent` at `z`.
// Returns the gate.
std::shared_ptr<GrownUpGateLayer> openLinkBehindGate(engine::Node& parent, int z, std::string url);

}  // namespace game
