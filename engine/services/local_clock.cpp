// local_clock.cpp: real and virtual local time, and parsing of "YYYY-MM-DD HH:MM[:SS]".
#include "engine/services/local_clock.hpp"

#include <cmath>

namespace engine {
namespace {

// Reads exactly `digits` decimal digits at `pos`.
bool readNumber(const std::string& text, std::size_t& pos, int digits, int& value) {
  value = 0;
  for (int i = 0; i < digits; ++i, ++pos) {
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
    value = value * 10 + (text[pos] - '0');
  }
  return true;
}

bool expect(const std::string& text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

LocalClock& LocalClock::shared() {
  static LocalClock clock;
  return clock;
}

std::time_t LocalClock::nowSeconds() const {
  if (virtual_) return base_ + static_cast<std::time_t>(std::floor(seconds_));
  return std::time(nullptr) + static_cast<std::time_t>(std::floor(seconds_));
}

std::tm LocalClock::now() const {
  std::time_t seconds = nowSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

void LocalClock::startAt(std::time_t start) {
  virtual_ = true;
  base_ = start;
  seconds_ = 0;
}

void LocalClock::advance(double seconds) {
  if (!virtual_ || !std::isfinite(seconds) || seconds <= 0) return;
  seconds_ += seconds;
}

void LocalClock::set(std::time_t when) {
  if (virtual_) {
    base_ = when;
    seconds_ = 0;
  } else {
    seconds_ = static_cast<double>(when - std::time(nullptr));
  }
}

void LocalClock::moveBy(double hours) {
  if (!std::isfinite(hours)) return;
  // Whole seconds, so that a virtual clock's fraction of a second is kept.
  double shift = std::round(hours * 3600.0);
  if (virtual_) {
    base_ += static_cast<std::time_t>(shift);
  } else {
    seconds_ += shift;
  }
}

void LocalClock::reset() {
  virtual_ = false;
  base_ = 0;
  seconds_ = 0;
}

std::optional<std::time_t> LocalClock::parseLocal(const std::string& text) {
  std::size_t pos = 0;
  int year, month, day, hour, minute, second = 0;
  if (!readNumber(text, pos, 4, year) || !expect(text, pos, '-') ||
      !readNumber(text, pos, 2, month) || !expect(text, pos, '-') ||
      !readNumber(text, pos, 2, day) || !expect(text, pos, ' ') ||
      !readNumber(text, pos, 2, hour) || !expect(text, pos, ':') ||
      !readNumber(text, pos, 2, minute))
    return std::nullopt;
  if (pos < text.size() && (!expect(text, pos, ':') || !readNumber(text, pos, 2, second)))
    return std::nullopt;
  if (pos != text.size()) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;

  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  std::time_t result = std::mktime(&local);
  if (result == static_cast<std::time_t>(-1)) return std::nullopt;
  // mktime moves 31 April to 1 May: such a date does not exist. (A local time skipped by a
  // daylight-saving change moves within the same day and is accepted.)
  if (local.tm_year != year - 1900 || local.tm_mon != month - 1 || local.tm_mday != day)
    return std::nullopt;
  return result;
}

}  // namespace engine
