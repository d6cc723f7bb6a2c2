// local_clock.cpp: real and virtual local time, and parsing of "YYYY-MM-DD HH:MM[:SS]".
#include "engine/services/local_clock.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::int64_t kNanos = 1'000'000'000;
constexpr double kMaxShiftSeconds = 100.0 * 366 * 24 * 3600;
// Bound of the accumulated offset (two centuries), well inside the range of int64 nanoseconds.
constexpr std::int64_t kMaxNanos = 2 * static_cast<std::int64_t>(kMaxShiftSeconds) * kNanos;

std::int64_t addClamped(std::int64_t total, std::int64_t delta) {
  if (delta > 0 && total > kMaxNanos - delta) return kMaxNanos;
  if (delta < 0 && total < -kMaxNanos - delta) return -kMaxNanos;
  return total + delta;
}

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
  // Floor division: a negative offset of half a second is still a second back.
  std::int64_t seconds = nanos_ / kNanos - (nanos_ % kNanos < 0 ? 1 : 0);
  return (virtual_ ? base_ : std::time(nullptr)) + static_cast<std::time_t>(seconds);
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
  nanos_ = 0;
}

void LocalClock::advance(double seconds) {
  // Up to a century per call: far beyond any frame, and safe from overflow.
  if (!virtual_ || !(seconds > 0) || seconds > kMaxShiftSeconds) return;
  nanos_ = addClamped(nanos_, std::llround(seconds * kNanos));
}

void LocalClock::set(std::time_t when) {
  if (virtual_) {
    base_ = when;
    nanos_ = 0;
  } else {
    std::int64_t offset = static_cast<std::int64_t>(when - std::time(nullptr));
    nanos_ = addClamped(
        0, std::clamp<std::int64_t>(offset, -kMaxNanos / kNanos, kMaxNanos / kNanos) * kNanos);
  }
}

void LocalClock::moveBy(double hours) {
  if (!std::isfinite(hours) || std::fabs(hours) * 3600 > kMaxShiftSeconds) return;
  // Whole seconds, so that a virtual clock's fraction of a second is kept.
  std::int64_t shift = std::llround(hours * 3600.0);
  if (virtual_) {
    base_ += static_cast<std::time_t>(shift);
  } else {
    nanos_ = addClamped(nanos_, shift * kNanos);
  }
}

void LocalClock::reset() {
  virtual_ = false;
  base_ = 0;
  nanos_ = 0;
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
