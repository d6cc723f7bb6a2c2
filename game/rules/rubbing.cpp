// rubbing.cpp: counting the strokes of a rubbing.
#include "game/rules/rubbing.hpp"

#include "engine/base/log.hpp"

namespace game {

void Rubbing::startStroke(engine::Vec2 point) {
  from_ = furthest_ = point;
  reached_ = 0;
}

std::optional<Stroke> Rubbing::rub(engine::Vec2 point, float width) {
  if (count_ == 0) {
    startStroke(point);
    inContact_ = true;
    if (rule_->firstContactLog) engine::log(rule_->firstContactLog, point.x, point.y);
    count_ = 1;
    return Stroke{0, rule_->lastStroke == 0};
  }
  // The finger is back after loseContact: the count is kept and only the start point moves, so the
  // jump across the gap is not measured as a stroke.
  if (!inContact_) {
    inContact_ = true;
    startStroke(point);
    return std::nullopt;
  }
  // With a width of 100 and a reachShare of 0.5 a stroke needs 50, and coming back 10 from the
  // furthest point is a turn.
  const float required = width * rule_->reachShare;
  float distance = (point - from_).length();
  if (distance >= reached_) {
    furthest_ = point;
    reached_ = distance;
  } else if ((point - furthest_).length() >= kTurnShare * required) {
    // The finger has turned back: the sweep back is a new stroke from the turning point.
    from_ = furthest_;
    furthest_ = point;
    reached_ = distance = (point - from_).length();
  }
  engine::log("Rango Actual:%f valorRequerido:%f", distance, required);
  const bool reaches =
      rule_->reach == StrokeReach::Beyond ? distance > required : distance >= required;
  if (!reaches) return std::nullopt;
  engine::logMessage("Si esta dentro del rango");
  startStroke(point);
  engine::log(rule_->strokeLog, point.x, point.y);
  // With lastStroke 3 the strokes after the first contact return 1, 2 and 3. The third sets count_
  // to 0, so the next rub is a first contact again.
  const int number = count_++;
  const bool last = number == rule_->lastStroke;
  if (last) count_ = 0;
  return Stroke{number, last};
}

}  // namespace game
