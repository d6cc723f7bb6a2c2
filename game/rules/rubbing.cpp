// rubbing.cpp: counting the strokes of a rubbing.
#include "game/rules/rubbing.hpp"

#include "engine/base/log.hpp"

namespace game {

std::optional<Stroke> Rubbing::rub(engine::Vec2 point, float width) {
  if (count_ == 0) {
    from_ = point;
    if (rule_->firstContactLog) engine::log(rule_->firstContactLog, point.x, point.y);
    count_ = 1;
    return Stroke{0, rule_->lastStroke == 0};
  }
  const float distance = (point - from_).length();
  const float required = width * rule_->reachShare;
  engine::log("Rango Actual:%f valorRequerido:%f", distance, required);
  const bool reaches =
      rule_->reach == StrokeReach::Beyond ? distance > required : distance >= required;
  if (!reaches) return std::nullopt;
  engine::logMessage("Si esta dentro del rango");
  from_ = point;
  engine::log(rule_->strokeLog, point.x, point.y);
  const int number = count_++;
  const bool last = number == rule_->lastStroke;
  if (last) count_ = 0;
  return Stroke{number, last};
}

}  // namespace game
