// rubbing.hpp: rubbing a spot back and forth, with a finger or a tool: strokes counted from a
// start point, and the tables that say what each counted stroke changes on screen.
#pragma once

#include <optional>
#include <span>

#include "engine/base/geometry.hpp"

namespace game {

// How far a stroke must reach to count: further than the distance required, or at least as far.
enum class StrokeReach { Beyond, AtLeast };

// What one kind of rubbing is. The distance a stroke must reach is `reachShare` times the width
// on screen of the thing rubbed (given with every rub, since it may change with the device).
struct RubbingRule {
  float reachShare;
  StrokeReach reach;
  int lastStroke;  // the counted stroke that completes the rubbing
  const char*
      firstContactLog;    // logged with the point at the first contact ("...X:%f Y:%f"), or null
  const char* strokeLog;  // logged with the point of every counted stroke ("...X:%f Y:%f")
};

// One counted step of a rubbing: 0 is the first contact, n the n-th counted stroke after it.
struct Stroke {
  int number;
  bool last;  // the rubbing is complete; it starts again from nothing
};

// Class representing one rubbing in progress. The first contact only sets the start point; every
// later rub measures the distance from the start of the stroke, and a stroke that reaches far
// enough counts and the next one starts where it counted. A stroke also starts afresh where the
// finger turns back (rubbing side to side, each sweep is a stroke of its own) and where the
// finger comes back onto the target after leaving it or lifting, so that a start point left
// behind can never hold the rubbing up. Each rub logs "Rango Actual:%f valorRequerido:%f" with
// the distance and the one required, and a counted stroke "Si esta dentro del rango" and the
// rule's own line.
class Rubbing {
 public:
  // How far the finger must come back from the stroke's furthest point, as a share of the
  // distance required, before that point is taken as a turn (smaller wobbles are not).
  static constexpr float kTurnShare = 0.2f;

  explicit Rubbing(const RubbingRule& rule) : rule_(&rule) {}

  // The finger (or the tool's point) rubs at `point`, over a thing `width` wide on screen. The
  // step it counted, or nothing for a stroke too short.
  std::optional<Stroke> rub(engine::Vec2 point, float width);
  // The finger has left the target or was lifted: the next rub on it starts a new stroke there.
  void loseContact() { inContact_ = false; }
  // Back to before the first contact.
  void restart() { count_ = 0; }

  // 0 before the first contact, 1 after it, n + 1 after n counted strokes.
  int count() const { return count_; }
  bool touched() const { return count_ > 0; }
  const RubbingRule& rule() const { return *rule_; }

 private:
  void startStroke(engine::Vec2 point);

  const RubbingRule* rule_;
  int count_ = 0;
  bool inContact_ = false;
  engine::Vec2 from_;      // where the stroke started
  engine::Vec2 furthest_;  // its point furthest from the start so far
  float reached_ = 0;      // and that distance
};

// A room's table from stroke numbers to what they show: at stroke `stroke`, the room's `part`
// shows `picture` (null: the part hides). Several rows may share a stroke.
template <typename Part>
struct StrokePicture {
  int stroke;
  Part part;
  const char* picture;
};

// Calls show(part, picture) for every row of `table` at `stroke`, in table order.
template <typename Part, typename Show>
void showStroke(std::span<const StrokePicture<Part>> table, int stroke, Show&& show) {
  for (const StrokePicture<Part>& row : table) {
    if (row.stroke == stroke) show(row.part, row.picture);
  }
}

}  // namespace game
