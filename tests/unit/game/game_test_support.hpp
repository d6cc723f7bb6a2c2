// game_test_support.hpp: test doubles the game's tests share: a scripted random generator and a
// capture of the log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.hpp"
#include "game/rules/rng.hpp"

namespace game_test {

// Returns the given values in order; a draw beyond them fails the test.
class ScriptedRng final : public game::Rng {
 public:
  explicit ScriptedRng(std::vector<long> values = {}) : values_(std::move(values)) {}
  long next() override {
    if (next_ >= values_.size()) {
      ADD_FAILURE() << "unexpected random draw number " << next_ + 1;
      return 0;
    }
    return values_[next_++];
  }
  std::size_t drawn() const { return next_; }

 private:
  std::vector<long> values_;
  std::size_t next_ = 0;
};

// Collects every log line while alive. Standard error stays quiet meanwhile unless `echo` is
// set; it speaks again when the capture ends.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false) {
    engine::setLogToStderr(echo);
    id_ = engine::addLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() {
    engine::removeLogSink(id_);
    engine::setLogToStderr(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  bool contains(const std::string& line) const { return count(line) > 0; }
  // The lines collected so far; the capture starts again empty.
  std::vector<std::string> take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace game_test
