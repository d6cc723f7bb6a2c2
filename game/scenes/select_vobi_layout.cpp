// select_vobi_layout.cpp: the pet roster's arithmetic.
#include "game/scenes/select_vobi_layout.hpp"

#include <algorithm>

#include "engine/base/utf8.hpp"
#include "game/rules/record_keys.hpp"

namespace game {
namespace {

constexpr float kGap = 52;            // between cards, and before the first, times f
constexpr float kCardHeight = 0.55f;  // card centres, as a fraction of the window's height
constexpr float kPlateMargin = 12;    // between a name and its plate's ends, times f

}  // namespace

std::vector<std::string> split_string(const std::string& text, char delimiter) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t found = text.find(delimiter); found != std::string::npos;
       found = text.find(delimiter, start)) {
    pieces.push_back(text.substr(start, found - start));
    start = found + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

engine::Vec2 RosterLayout::cardCentre(int slot) const {
  const float i = static_cast<float>(slot);
  return {kGap * f * (i + 1) + card.width * f * (i + 0.5f), kCardHeight * win.height};
}

float RosterLayout::reach(int places) const {
  const float n = static_cast<float>(places);
  return (card.width + kGap) * f * n + kGap * f;
}

// The strip's sums keep their gaps unscaled; on screens larger than the design one that would
// leave the last cards out of reach, so the strip is never shorter than its places and a gap.
float RosterLayout::stripWidth(int items) const {
  const float n = static_cast<float>(items);
  return std::max(card.width * f * n + kGap * n + kGap, reach(items));
}

float RosterLayout::stripWidthWithExtra(int items) const {
  const float n = static_cast<float>(items);
  return std::max(card.width * f * (n + 1) + kGap * n + 2 * kGap, reach(items + 1));
}

float RosterLayout::cardScale() const {
  float scale = 0;
  bool any = false;
  if (canvas.width > 0) {
    scale = card.width * f / canvas.width;
    any = true;
  }
  if (canvas.height > 0) {
    const float byHeight = card.height * f / canvas.height;
    scale = any ? std::min(scale, byHeight) : byHeight;
    any = true;
  }
  return any && scale > 0 ? scale : 1;
}

engine::Vec2 RosterLayout::canvasCorner(int slot) const {
  const float i = static_cast<float>(slot);
  return {kGap * f * (i + 1) + card.width * f * i,
          kCardHeight * win.height - canvas.height * cardScale() / 2};
}

float RosterLayout::nameLimit() const {
  return std::max(1.0f, nameBox().width - 2 * kPlateMargin * f);
}

engine::Size RosterLayout::nameBox() const {
  return {card.width * f, 84 * f};
}

engine::Vec2 RosterLayout::nameBoxCorner(int slot) const {
  engine::Vec2 c = canvasCorner(slot);
  return {c.x, c.y - canvas.height * cardScale() * 0.3f};
}

float fitNameFontSize(float size, float limit, const std::function<float(float)>& measure) {
  float width = measure(size);
  if (width <= limit || width <= 0) return size;
  size *= limit / width;
  // Glyphs are drawn at whole sizes, so the proportional size may still come out a hair too
  // wide: step down a size at a time until it fits (a few steps at most).
  width = measure(size);
  for (int step = 0; step < 8 && width > limit && size > 1; ++step) {
    size -= 1;
    width = measure(size);
  }
  return size;
}

std::string shownName(const std::string& name) {
  // Cut between whole characters: never half an emoji sequence.
  return std::string(engine::prefixOfWholeCharacters(name, kShownNameLength));
}

NeedSign needSignFor(const engine::Dictionary& record) {
  if (record.intForKey(keys::kIsWantsHeal) == 1) return NeedSign::Sick;
  if (record.intForKey(keys::kIsWantsFood) == 1) return NeedSign::Food;
  if (record.intForKey(keys::kIsWantsBathroom) == 1) return NeedSign::Flies;
  return NeedSign::None;
}

bool freshFromBath(const engine::Dictionary& record, const std::tm& now) {
  if (record.intForKey(keys::kIsWantsBathroom) != 0) return false;
  if (record.intForKey(keys::kDiaBathroom) != now.tm_mday) return false;
  // Without the month a stamp from the same day of another month would count too.
  if (record.intForKey(keys::kMesBathroom) != now.tm_mon + 1) return false;
  // A stamp later today (a new pet's bath hour is drawn at random) is not a bath just given.
  const int hours = now.tm_hour - record.intForKey(keys::kHoraBathroom);
  return hours >= 0 && hours <= 1;
}

std::vector<DigitPlace> runawayDigits(int count, float messageWidth, float digitWidth) {
  const float mid = messageWidth / 2;
  if (count >= 1 && count <= 9) return {{count, mid}};
  if (count >= 10 && count <= 99)
    return {{count / 10, mid - digitWidth / 2}, {count % 10, mid + digitWidth / 2}};
  if (count >= 100 && count <= 999)
    return {
        {count / 100, mid - digitWidth}, {count / 10 % 10, mid}, {count % 10, mid + digitWidth}};
  return {};
}

}  // namespace game
