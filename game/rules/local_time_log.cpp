// local_time_log.cpp: the local time in the log.
#include "game/rules/local_time_log.hpp"

#include "engine/base/log.hpp"

namespace game {

void logLocalTime(const std::tm& now) {
  engine::log("year->%d", now.tm_year + 1900);
  engine::log("month->%d", now.tm_mon + 1);
  engine::log("date->%d", now.tm_mday);
  engine::log("hour->%d", now.tm_hour);
  engine::log("minutes->%d", now.tm_min);
  engine::log("seconds->%d", now.tm_sec);
}

}  // namespace game
