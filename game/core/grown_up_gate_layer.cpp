// grown_up_gate_layer.cpp: the gate's pictures, its keys and what each answer does.
#include "game/core/grown_up_gate_layer.hpp"

#include <utility>

#include "engine/actions/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/services/audio.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/ui/menu_item.hpp"
#include "game/core/scene_helpers.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/rng.hpp"

namespace game {
namespace {

// Seconds, used both for the fade in and for the fade out.
constexpr double kFade = 0.25;

// Offsets from the window's centre, in design pixels (times the picture scale).
constexpr float kTextY = 195, kWordsY = 65, kWordSpacing = 270;
// Indexed by row, upper then lower. Both values are negative because the keys sit below the
// window's centre.
constexpr float kKeyRowY[] = {-70, -205};
constexpr float kKeySpacing = 150;
constexpr float kCloseX = 410, kCloseY = 258;
// Where an answered word shows its check, from the word's centre.
constexpr float kCheckX = 110, kCheckY = 38;

// Digit 7 gives "gateWord7EN.png" when Idioma is 1 and "gateWord7.png" for any other value.
std::string numberWord(int digit) {
  return "gateWord" + std::to_string(digit) + (Idioma == 1 ? "EN.png" : ".png");
}

}  // namespace

// The gate takes the game's generator here, so its numbers exist before build() draws them.
GrownUpGateLayer::GrownUpGateLayer(std::function<void()> onPassed)
    : gate_(gameRng()), onPassed_(std::move(onPassed)) {}

std::shared_ptr<GrownUpGateLayer> GrownUpGateLayer::open(engine::Node& parent, int z,
                                                         std::function<void()> onPassed) {
  auto gate = std::make_shared<GrownUpGateLayer>(std::move(onPassed));
  gate->build();
  parent.addChild(gate, z);
  engine::logMessage("Puerta de adultos abierta");
  return gate;
}

void GrownUpGateLayer::build() {
  const float W = winSize.width, H = winSize.height, f = factorScale;
  // Opacity has to cascade for the fades, which run on this node alone, to carry the panel, words
  // and keys with them.
  setCascadeOpacityEnabled(true);
  setOpacity(0);
  runAction(engine::FadeIn::create(kFade));

  // The veil keeps every tap on the scene under the gate from reaching it.
  addChild(makeWindowVeil(), 0);
  addScaledSprite(*this, "cuadroGate.png", {W / 2, H / 2}, 1);
  addScaledSprite(*this, Idioma == 1 ? "textGateEN.png" : "textGate.png",
                  {W / 2, H / 2 + kTextY * f}, 2);
  for (int i = 0; i < GrownUpGate::kNumbers; ++i) {
    // The factor i - 1 runs through -1, 0 and 1, placing the words 270 design pixels left of the
    // centre, on it and 270 to the right.
    const engine::Vec2 at{W / 2 + static_cast<float>(i - 1) * kWordSpacing * f,
                          H / 2 + kWordsY * f};
    // The picture for 0 is only a placeholder; showNumbers() swaps in the real words at the end of
    // build().
    words_[i] = addScaledSprite(*this, numberWord(0), at, 2);
    checks_[i] =
        addScaledSprite(*this, "gateCheck.png", at + engine::Vec2{kCheckX, kCheckY} * f, 3);
  }

  std::vector<std::shared_ptr<engine::MenuItem>> items;
  // 1 to 5 on the upper row, 6 to 9 and 0 on the lower one, as on a phone's keypad.
  for (int k = 0; k < 10; ++k) {
    // k = 0 gives 1, k = 8 gives 9 and k = 9 wraps round to 0.
    const int digit = (k + 1) % 10;
    const std::string n = std::to_string(digit);
    auto key =
        engine::MenuItemImage::create("gateKey" + n + ".png", "gateKey" + n + "_.png",
                                      [this](engine::MenuItem* s) { tapDigit(s->getTag()); });
    // The shared tap callback reads the digit back from this tag, so the tag must match the key's
    // picture.
    key->setTag(digit);
    // For k = 7, the key 8, the column is 7 % 5 - 2 = 0 and the row is 7 / 5 = 1, which puts it in
    // the middle of the lower row.
    key->setScale(f);
    key->setPosition(W / 2 + static_cast<float>(k % 5 - 2) * kKeySpacing * f,
                     H / 2 + kKeyRowY[k / 5] * f);
    items.push_back(key);
  }
  auto close = engine::MenuItemImage::create("btnGateClose.png", "btnGateClose_.png",
                                             [this](engine::MenuItem*) { cancel(); });
  close->setScale(f);
  close->setPosition(W / 2 + kCloseX * f, H / 2 + kCloseY * f);
  items.push_back(close);
  auto keys = engine::Menu::create(items);
  keys->setPosition(0, 0);
  // A plain pointer is enough, since the menu is kept alive as a child of this node. close() uses
  // it to switch the keys off.
  keys_ = keys.get();
  addChild(keys, 4);
  showNumbers();
}

// Also undoes what right answers changed, the dimmed words and visible checks, so a new round
// starts clean after a wrong digit.
void GrownUpGateLayer::showNumbers() {
  for (int i = 0; i < GrownUpGate::kNumbers; ++i) {
    words_[i]->setTexture(numberWord(gate_.numbers()[i]));
    words_[i]->setOpacity(255);
    checks_[i]->setVisible(false);
  }
}

void GrownUpGateLayer::tapDigit(int digit) {
  engine::Audio& audio = engine::Audio::shared();
  // Read before tap(), which moves the count on. The first right digit therefore marks word 0, not
  // word 1.
  const int answered = gate_.answered();
  switch (gate_.tap(digit)) {
    case GrownUpGate::Answer::Right:
      audio.playEffect("soundSelectObject.mp3");
      words_[answered]->setOpacity(140);
      checks_[answered]->setVisible(true);
      break;
    case GrownUpGate::Answer::Passed: {
      audio.playEffect("soundBtnPlay.mp3");
      engine::logMessage("Puerta de adultos superada");
      // Taken first: closing forgets the action, which runs once, after the gate closed.
      auto action = std::exchange(onPassed_, nullptr);
      close();
      if (action) action();
      break;
    }
    case GrownUpGate::Answer::Wrong:
      audio.playEffect("soundError.mp3");
      engine::log("Puerta de adultos: respuesta equivocada (%d de %d)", gate_.failures(),
                  GrownUpGate::kAttempts);
      // The gate already holds its new numbers here, so the words must be redrawn or the player
      // would answer the old ones.
      showNumbers();
      break;
    case GrownUpGate::Answer::Closed:
      audio.playEffect("soundError.mp3");
      engine::log("Puerta de adultos cerrada tras %d respuestas equivocadas",
                  GrownUpGate::kAttempts);
      close();
      break;
    case GrownUpGate::Answer::Ignored:
      break;
  }
}

void GrownUpGateLayer::cancel() {
  // The layer stays on screen while it fades, so a second cancel could still arrive. Without this
  // check it would repeat the sound and restart the fade.
  if (!open_) return;
  engine::Audio::shared().playEffect("soundBtnBack.wav");
  engine::logMessage("Puerta de adultos cancelada");
  close();
}

// Shared by passing, failing and cancelling. Dropping the action here means it can't run after a
// failure or a cancel, and disabling the keys stops taps during the fade.
void GrownUpGateLayer::close() {
  open_ = false;
  onPassed_ = nullptr;
  keys_->setEnabled(false);
  // A gate closed within its first 0.25 s is still fading in, and that action would work against
  // the fade out.
  stopAllActions();
  // Removal comes last in the sequence, so the node leaves its parent only once it has faded.
  runAction(
      engine::Sequence::create({engine::FadeOut::create(kFade), engine::RemoveSelf::create()}));
}

std::shared_ptr<GrownUpGateLayer> openLinkBehindGate(engine::Node& parent, int z, std::string url) {
  // The action owns its copy of the address, because it may run long after this function has
  // returned.
  return GrownUpGateLayer::open(parent, z, [url = std::move(url)] { engine::openUrl(url); });
}

}  // namespace game
