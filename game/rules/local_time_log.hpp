// local_time_log.hpp: the log lines that show the local time a scene or a record was made at.
#pragma once

#include <ctime>

namespace game {

// Logs `now` as six lines: "year->%d", "month->%d" (1 to 12), "date->%d", "hour->%d",
// "minutes->%d" and "seconds->%d".
void logLocalTime(const std::tm& now);

}  // namespace game
