// scenario_monkey.hpp: scripts of random play for robustness runs: taps, strokes, back gestures
// and pauses over a stretch of game time, the same script for the same seed.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace scenario {

// A part of the window in script pixels (origin top-left).
struct Area {
  int x = 0, y = 0, width = 1368, height = 912;
  bool contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
};

struct Spot {
  int x = 0, y = 0;
};

// A stroke from a place where something lies to a place it is meant to go, ending within
// `reach` pixels of it (a child aiming, more or less).
struct Aim {
  Spot from;
  Spot to;
  int reach = 3;
};

// What a monkey does. Each step is one of: a tap in one of `tapAreas`, a stroke inside one of
// `strokeAreas`, a tap on one of `spots` (buttons worth pressing often), one of the `aims`, the
// back gesture, or a pause; chosen by the weights. Taps and strokes never start inside `avoid`.
struct MonkeyPlan {
  unsigned seed = 1;
  double seconds = 60;  // game time the script plays
  std::string opening;  // lines that bring the game where the monkey plays
  std::string closing;  // lines run at the end, before quit (a last dump)
  std::vector<Area> tapAreas = {Area{}};
  std::vector<Area> strokeAreas = {Area{}};
  std::vector<Area> avoid;
  std::vector<Spot> spots;
  std::vector<Aim> aims;
  int tapWeight = 60;
  int strokeWeight = 20;
  int spotWeight = 0;
  int aimWeight = 0;
  int backWeight = 0;
  int pauseWeight = 10;
  double strokeSecondsMin = 0.2, strokeSecondsMax = 1.2;
  int strokeWidthMin = 0;      // how far a stroke reaches sideways at least
  double pauseMax = 3;         // the longest pause, in seconds
  double afterEach = 0.1;      // a short wait after every step
  double screenshotEvery = 0;  // seconds between screenshots (0: none)
  std::string screenshotFile;
};

// The script of `plan`, ending with quit.
inline std::string monkeyScript(const MonkeyPlan& plan) {
  std::mt19937 rng(plan.seed);
  auto between = [&](int lo, int hi) {
    return lo + static_cast<int>(rng() % static_cast<unsigned>(std::max(1, hi - lo + 1)));
  };
  auto seconds = [&](double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(between(0, 1000)) / 1000.0;
  };
  auto pointIn = [&](const Area& a, int& x, int& y) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      x = between(a.x, a.x + a.width - 1);
      y = between(a.y, a.y + a.height - 1);
      if (std::none_of(plan.avoid.begin(), plan.avoid.end(),
                       [&](const Area& no) { return no.contains(x, y); })) {
        return true;
      }
    }
    return false;
  };

  std::ostringstream script;
  script << plan.opening;
  if (!plan.opening.empty() && plan.opening.back() != '\n') script << "\n";
  const int total = plan.tapWeight + plan.strokeWeight + plan.spotWeight + plan.aimWeight +
                    plan.backWeight + plan.pauseWeight;
  double played = 0, nextShot = plan.screenshotEvery;
  while (played < plan.seconds && total > 0) {
    int roll = between(0, total - 1);
    int x = 0, y = 0;
    if ((roll -= plan.tapWeight) < 0) {
      const Area& area = plan.tapAreas[between(0, static_cast<int>(plan.tapAreas.size()) - 1)];
      if (pointIn(area, x, y)) script << "tap " << x << " " << y << "\n";
      played += 2.0 / 60;
    } else if ((roll -= plan.strokeWeight) < 0) {
      const Area& area =
          plan.strokeAreas[between(0, static_cast<int>(plan.strokeAreas.size()) - 1)];
      if (pointIn(area, x, y)) {
        int toX = between(area.x, area.x + area.width - 1);
        if (std::abs(toX - x) < plan.strokeWidthMin) {
          toX = x + (x - area.x > area.width / 2 ? -1 : 1) * plan.strokeWidthMin;
        }
        const int toY = between(area.y, area.y + area.height - 1);
        const double s = seconds(plan.strokeSecondsMin, plan.strokeSecondsMax);
        script << "drag " << x << " " << y << " " << toX << " " << toY << " " << s << "\n";
        played += s;
      }
    } else if ((roll -= plan.spotWeight) < 0) {
      const Spot& spot = plan.spots[between(0, static_cast<int>(plan.spots.size()) - 1)];
      script << "tap " << spot.x << " " << spot.y << "\n";
      played += 2.0 / 60;
    } else if ((roll -= plan.aimWeight) < 0) {
      const Aim& aim = plan.aims[between(0, static_cast<int>(plan.aims.size()) - 1)];
      const double s = seconds(plan.strokeSecondsMin, plan.strokeSecondsMax);
      script << "drag " << aim.from.x << " " << aim.from.y << " "
             << aim.to.x + between(-aim.reach, aim.reach) << " "
             << aim.to.y + between(-aim.reach, aim.reach) << " " << s << "\n";
      played += s;
    } else if ((roll -= plan.backWeight) < 0) {
      script << "key escape\n";
    } else {
      const double s = seconds(0.1, plan.pauseMax);
      script << "wait " << s << "\n";
      played += s;
    }
    if (plan.afterEach > 0) {
      script << "wait " << plan.afterEach << "\n";
      played += plan.afterEach;
    }
    if (plan.screenshotEvery > 0 && played >= nextShot) {
      script << "screenshot " << plan.screenshotFile << "\n";
      nextShot += plan.screenshotEvery;
    }
  }
  script << plan.closing;
  if (!plan.closing.empty() && plan.closing.back() != '\n') script << "\n";
  script << "quit\n";
  return script.str();
}

}  // namespace scenario
