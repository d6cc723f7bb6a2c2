// select_vobi_layout.hpp: the pet roster's arithmetic: card places, strip width, card scale, name
// plate, need signs, the fresh-bath sparkle and the runaway count's digits.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/data/dictionary.hpp"

namespace game {

// Splits `text` at every `delimiter` and returns the pieces in order: the text itself when the
// delimiter does not occur, and an empty last piece when the text ends with it.
std::vector<std::string> split_string(const std::string& text, char delimiter);

// Class representing where the roster puts things. Cards are the reference card's size scaled by
// `f`, with gaps of 52·f between them and before the first; a card's centre is at 0.55 of the
// window's height. Every corner below is a lower-left corner.
struct RosterLayout {
  engine::Size win;     // W, H
  float f = 1;          // the picture scale
  engine::Size card;    // cw, ch: the reference card picture, unscaled
  engine::Size canvas;  // bw, bh: the blank avatar canvas picture, unscaled

  // The centre of the card of `slot`.
  engine::Vec2 cardCentre(int slot) const;
  // Strip width for `items` cards (the gaps in this sum are not scaled), but never less than
  // reach(items), so that every card can be scrolled into view.
  float stripWidth(int items) const;
  // Strip width for `items` cards and one more place at the end (pending capsule, add button).
  float stripWidthWithExtra(int items) const;
  // The width from the strip's left edge to the end of `places` cards plus one scaled gap.
  float reach(int places) const;
  // The scale that fits the canvas into a card. A missing picture (size 0) takes no part; with
  // nothing to fit the scale is 1.
  float cardScale() const;
  // The avatar canvas: its lower-left corner on the strip, at the card's left edge and
  // vertically centred on it.
  engine::Vec2 canvasCorner(int slot) const;
  // The widest a name may be drawn: the name box less a margin at each end.
  float nameLimit() const;
  // The name box: as wide as the card and placed under it, from the card's left edge (so that
  // the dark plate never sticks out of its card), its lower-left corner below the canvas.
  engine::Size nameBox() const;
  engine::Vec2 nameBoxCorner(int slot) const;
};

// The font size a name is drawn at: `size` when `measure(size)` (the width of the one-line name
// at that size) is within `limit`, else reduced by the factor limit / width, and then a whole
// size at a time while glyphs drawn at whole sizes still come out wider than the limit.
float fitNameFontSize(float size, float limit, const std::function<float(float)>& measure);

// The name as a card shows it: at most kShownNameLength code points (a name read from a damaged
// file may be of any length; the typed limit is far lower), cut between whole characters so
// that no half emoji sequence shows.
inline constexpr int kShownNameLength = 24;
std::string shownName(const std::string& name);

// The one sign a card shows, the most urgent need first.
enum class NeedSign { None, Sick, Food, Flies };
NeedSign needSignFor(const engine::Dictionary& record);

// Whether the pet was bathed within the last hour or so of today: it does not want a bath, its
// bath stamp has today's day and month, and the current hour is the stamp's hour or the next.
bool freshFromBath(const engine::Dictionary& record, const std::tm& now);

// One digit of the runaway count, placed in the message's own coordinates by its centre x.
struct DigitPlace {
  int digit;
  float x;
};
// The digits of `count` (1 to 999) centred around the middle of a message `messageWidth` wide,
// each step `digitWidth` apart; no digits for other counts.
std::vector<DigitPlace> runawayDigits(int count, float messageWidth, float digitWidth);

}  // namespace game
