// local_clock.hpp: the game's "now" as local calendar time, real or driven by the host.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

// Class representing the source of local time for everything that reads the calendar (the
// needs clock, date stamps). By default it follows the system clock. After startAt it is a
// virtual clock that moves only by advance, so offscreen runs are reproducible. set and moveBy
// (the script's clock command) move it in either mode: in real mode they shift the system time
// by a fixed offset.
class LocalClock {
 public:
  static LocalClock& shared();

  // Local broken-down time of nowSeconds(), with the daylight-saving flag of that moment.
  std::tm now() const;
  std::time_t nowSeconds() const;

  // Virtual mode from `start` on.
  void startAt(std::time_t start);
  bool isVirtual() const { return virtual_; }
  // Moves a virtual clock forward by `seconds` (fractions accumulate); ignored in real mode and
  // for negative or non-finite values.
  void advance(double seconds);

  // Now becomes `when` (the mode stays).
  void set(std::time_t when);
  // Now moves by `hours`, forward or back.
  void moveBy(double hours);

  // Back to the system clock with no offset (tests).
  void reset();

  // "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS" as local time (mktime with tm_isdst = -1, so
  // daylight saving comes from the date itself). Nothing for another shape, a field out of range
  // or a day that does not exist.
  static std::optional<std::time_t> parseLocal(const std::string& text);

 private:
  bool virtual_ = false;
  std::time_t base_ = 0;  // virtual mode: the start
  // Virtual: time advanced since the start; real: offset to the system clock. Whole nanoseconds,
  // so that sixty frames of 1/60 s make exactly one second rather than a hair less.
  std::int64_t nanos_ = 0;
};

}  // namespace engine
