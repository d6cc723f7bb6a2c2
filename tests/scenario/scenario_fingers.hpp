// scenario_fingers.hpp: fingers as script lines: pressed, rubbed to and fro without lifting,
// lifted.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace scenario {

// A place in window pixels.
struct At {
  double x = 0, y = 0;
};

// "down|move|up FINGER X Y" and a line end.
inline std::string finger(const char* verb, int id, At p) {
  char line[96];
  std::snprintf(line, sizeof line, "%s %d %.1f %.1f\n", verb, id, p.x, p.y);
  return line;
}

// A finger that is down rubbed from `from` to `to` and back, `legs` times, one move a frame
// (`steps` of them a leg), wobbling up to `wobble` pixels across the way as a child's finger
// does; it ends where the last leg ends (at `to` after an odd number of legs, else at `from`).
inline std::string rubbing(int id, At from, At to, int legs, int steps, double wobble = 3) {
  std::string lines;
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  const At across = length > 0 ? At{-dy / length, dx / length} : At{0, 1};
  for (int leg = 0; leg < legs; ++leg) {
    for (int k = 1; k <= steps; ++k) {
      double t = static_cast<double>(k) / steps;
      if (leg % 2 == 1) t = 1 - t;
      const double w = k == steps ? 0 : wobble * std::sin(k * 2.1 + leg);
      lines += "wait 0.0167\n" +
               finger("move", id, {from.x + dx * t + across.x * w, from.y + dy * t + across.y * w});
    }
  }
  return lines;
}

}  // namespace scenario
