// test_url_opener.cpp: which links are opened, and that they reach the opener unchanged.
#include "engine/services/url_opener.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/base/log.hpp"
#include "unit/engine/data/temp_folder.hpp"

namespace {

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogToStderr(false);
    sink_ = engine::addLogSink([this](const std::string& line) { lines_.push_back(line); });
  }
  void TearDown() override {
    engine::removeLogSink(sink_);
    engine::setLogToStderr(true);
    engine::setUrlOpenerLogOnly(false);
  }
  int sink_ = 0;
  std::vector<std::string> lines_;
};

TEST_F(UrlOpenerTest, OnlyPlainWebLinksAreAccepted) {
  engine::setUrlOpenerLogOnly(true);
  EXPECT_TRUE(engine::openUrl("https://video.example/channel?id=1&x=2"));
  EXPECT_TRUE(engine::openUrl("HTTP://example.org"));
  for (const char* bad : {"", "https://", "file:///etc/passwd", "javascript:alert(1)",
                          "ftp://example.org", "-https://x", "https://a b", "https://a\tb",
                          "https://a\nrm -rf", "https://a\x7F", "example.org"}) {
    EXPECT_FALSE(engine::openUrl(bad)) << bad;
  }
  ASSERT_FALSE(lines_.empty());
  EXPECT_NE(lines_[0].find("https://video.example/channel?id=1&x=2"), std::string::npos);
}

// A fake opener on PATH records its arguments: shell characters in the link must arrive as they
// are, in one argument, because no shell is involved.
TEST_F(UrlOpenerTest, StartsTheOpenerWithTheLinkAsOneUntouchedArgument) {
  testing_support::TempFolder dir;
  const std::string out = dir.file("args");
  const std::string fake = dir.file("xdg-open");
  testing_support::writeText(fake, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " + out +
                                       ".part && mv " + out + ".part " + out + "\n");
  ::chmod(fake.c_str(), 0755);
  const char* oldPath = std::getenv("PATH");
  std::optional<std::string> saved = oldPath ? std::optional<std::string>(oldPath) : std::nullopt;
  ::setenv("PATH", (dir.path() + ":/usr/bin:/bin").c_str(), 1);

  const std::string url = "https://example.org/a;b$(touch${IFS}pwned)&c='d'|e`f`";
  bool opened = engine::openUrl(url);
  if (saved) {
    ::setenv("PATH", saved->c_str(), 1);
  } else {
    ::unsetenv("PATH");
  }
  ASSERT_TRUE(opened);
  // The opener runs on its own; wait (generously) for its record to appear.
  for (int i = 0; i < 600 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(testing_support::readText(out), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists("pwned"));

  EXPECT_FALSE(engine::takeUrlFailure());  // that opener ended well

  ::setenv("PATH", dir.file("nowhere").c_str(), 1);
  EXPECT_FALSE(engine::openUrl("https://example.org"));
  std::optional<engine::UrlFailure> missing = engine::takeUrlFailure();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->kind, engine::UrlFailure::Kind::NoOpener);
  EXPECT_EQ(missing->why, "no web browser opener (xdg-open) is installed");
  EXPECT_FALSE(engine::takeUrlFailure());  // told once

  // An opener that starts but finds no browser says so when it ends.
  testing_support::writeText(fake, "#!/bin/sh\nexit 4\n");
  ::setenv("PATH", (dir.path() + ":/usr/bin:/bin").c_str(), 1);
  EXPECT_TRUE(engine::openUrl("https://example.org"));
  if (saved) {
    ::setenv("PATH", saved->c_str(), 1);
  } else {
    ::unsetenv("PATH");
  }
  std::optional<engine::UrlFailure> why;
  for (int i = 0; i < 600 && !why; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    why = engine::takeUrlFailure();
  }
  ASSERT_TRUE(why);
  EXPECT_EQ(why->kind, engine::UrlFailure::Kind::NoBrowser);
  EXPECT_EQ(why->why, "xdg-open found no browser for the link (status 4)");
}

}  // namespace
