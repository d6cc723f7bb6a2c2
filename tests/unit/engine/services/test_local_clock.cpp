// test_local_clock.cpp: local time parsing, the virtual clock and moving it.
#include "engine/services/local_clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

using engine::LocalClock;

// Runs a test in a fixed time zone with daylight saving, restoring the one it found.
class LocalClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    ::setenv("TZ", "Europe/Madrid", 1);
    ::tzset();
  }
  void TearDown() override {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  std::optional<std::string> saved_;
  LocalClock clock_;
};

TEST_F(LocalClockTest, ParsesLocalDatesWithTheirOwnDaylightSaving) {
  // 1 Jan 2024 00:00 UTC = 1704067200; Madrid is UTC+1 in winter, UTC+2 in summer.
  EXPECT_EQ(LocalClock::parseLocal("2024-01-01 01:00"), 1704067200);
  EXPECT_EQ(LocalClock::parseLocal("2024-07-01 02:00:30"), 1719792000 + 30);
  // 31 March 2024: 02:00 does not exist (clocks jump to 03:00); the same instant is accepted.
  EXPECT_EQ(LocalClock::parseLocal("2024-03-31 02:30"), LocalClock::parseLocal("2024-03-31 03:30"));
  EXPECT_EQ(LocalClock::parseLocal("2024-02-29 12:00").has_value(), true);

  for (const char* bad :
       {"2023-02-29 12:00", "2024-04-31 10:00", "2024-13-01 10:00", "2024-00-10 10:00",
        "2024-01-01 24:00", "2024-01-01 10:60", "2024-01-01 10:00:61", "2024-1-01 10:00",
        "2024-01-01T10:00", "2024-01-01 10:00 ", "2024-01-01", "", "yesterday",
        "2024-01-01 10:00:5"}) {
    EXPECT_FALSE(LocalClock::parseLocal(bad)) << bad;
  }
}

TEST_F(LocalClockTest, AStartedClockMovesOnlyWithAdvance) {
  std::time_t start = *LocalClock::parseLocal("2024-12-31 23:59:58");
  clock_.startAt(start);
  EXPECT_TRUE(clock_.isVirtual());
  EXPECT_EQ(clock_.nowSeconds(), start);
  // Frames of 1/60 s add up to whole seconds.
  for (int i = 0; i < 90; ++i)
    clock_.advance(1.0 / 60);
  EXPECT_EQ(clock_.nowSeconds(), start + 1);
  clock_.advance(-50);
  clock_.advance(0.5);
  std::tm now = clock_.now();
  EXPECT_EQ(now.tm_year, 2025 - 1900);
  EXPECT_EQ(now.tm_mon, 0);
  EXPECT_EQ(now.tm_mday, 1);
  EXPECT_EQ(now.tm_hour, 0);
  EXPECT_EQ(now.tm_sec, 0);
}

TEST_F(LocalClockTest, TheScriptCanSetAndMoveTheClockInBothModes) {
  std::time_t start = *LocalClock::parseLocal("2024-03-30 12:00");
  clock_.startAt(start);
  clock_.advance(0.75);
  clock_.moveBy(25);  // across the change to summer time: 25 real hours later
  std::tm now = clock_.now();
  EXPECT_EQ(now.tm_mday, 31);
  EXPECT_EQ(now.tm_hour, 14);
  EXPECT_EQ(now.tm_isdst, 1);
  clock_.advance(0.25);  // the fraction kept across the move completes a second
  EXPECT_EQ(clock_.nowSeconds(), start + 25 * 3600 + 1);
  clock_.moveBy(-48);
  EXPECT_EQ(clock_.nowSeconds(), start - 23 * 3600 + 1);
  std::time_t later = *LocalClock::parseLocal("2030-06-15 08:00");
  clock_.set(later);
  EXPECT_EQ(clock_.nowSeconds(), later);

  // Real mode follows the system clock with the offset that set and moveBy give it.
  LocalClock real;
  EXPECT_FALSE(real.isVirtual());
  EXPECT_LE(std::labs(real.nowSeconds() - std::time(nullptr)), 60);
  real.advance(3600);  // ignored: real time advances by itself
  EXPECT_LE(std::labs(real.nowSeconds() - std::time(nullptr)), 60);
  real.set(later);
  EXPECT_LE(std::labs(real.nowSeconds() - later), 60);
  real.moveBy(-24);
  EXPECT_LE(std::labs(real.nowSeconds() - (later - 24 * 3600)), 60);
  real.reset();
  EXPECT_LE(std::labs(real.nowSeconds() - std::time(nullptr)), 60);
}

}  // namespace
