// report_cases.hpp: every scene of the game in its busiest moment, reached by script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report_driver.hpp"

namespace report {

// One scene to measure: the way there (not measured, though its scene changes are) and the
// busy moment, measured frame by frame.
struct Case {
  std::string name;
  std::string fixture;  // a folder of tests/fixtures copied into the data folder, or empty
  std::function<void(Driver&)> route;
  std::function<void(Driver&)> busy;
};

const std::vector<Case>& cases();

// Every scene in turn, as one long play (for the peak memory of a whole visit and for what the
// picture cache keeps after each scene).
void playThrough(Driver& d);

}  // namespace report
