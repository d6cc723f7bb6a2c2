// test_options.cpp: command lines the program accepts, the ones it refuses, and the defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/options.hpp"

namespace {

using engine::Ads;
using engine::OptionEnvironment;
using engine::parseOptions;

// Feeds argument lists to parseOptions together with a made-up environment, so the results do not
// depend on the machine running the tests. The values are the data home, the user's home and the
// program's folder; some tests add an installed resource folder as a fourth. A result holds either
// options or an error text, and tests look at whichever side they expect. Defaults come first,
// then accepted spellings, then refusals.
const OptionEnvironment kEnv{"/xdg", "/home/kid", "/opt/vobi"};

TEST(Options, DefaultsComeFromTheEnvironmentAndTheProgramsFolder) {
  auto r = parseOptions({}, kEnv);
  ASSERT_TRUE(r.options) << r.error;
  // The data home wins over the home folder, which is used further down when the first value is
  // unusable.
  EXPECT_EQ(r.options->dataDir, "/xdg/vobi");
  EXPECT_EQ(r.options->resourcesDir, "/opt/vobi/resources");
  // Installed, the resources of the installation; --resources still wins.
  const OptionEnvironment installed{"/xdg", "/home/kid", "/usr/bin", "/usr/share/vobi/resources"};
  // The installed folder takes precedence over the one derived from the program's place, /usr/bin.
  EXPECT_EQ(parseOptions({}, installed).options->resourcesDir, "/usr/share/vobi/resources");
  EXPECT_EQ(parseOptions({"--resources", "/res"}, installed).options->resourcesDir, "/res");
  EXPECT_EQ(r.options->width, 1368);
  EXPECT_EQ(r.options->height, 912);
  EXPECT_FALSE(r.options->offscreen);
  EXPECT_FALSE(r.options->drawEveryFrame);
  EXPECT_FALSE(r.options->script);
  EXPECT_FALSE(r.options->now);
  EXPECT_EQ(r.options->ads, Ads::Availability::Off);  // no advertising unless asked for

  // A relative $XDG_DATA_HOME does not count; without $HOME there is no default at all.
  EXPECT_EQ(parseOptions({}, {"relative", "/home/kid", "/x"}).options->dataDir,
            "/home/kid/.local/share/vobi");
  auto none = parseOptions({}, {"", "", "/x"});
  EXPECT_FALSE(none.options);
  // The message has to name the option that gets the user out of this, and the next check shows
  // that giving it is enough.
  EXPECT_NE(none.error.find("--data-dir"), std::string::npos);
  EXPECT_TRUE(parseOptions({"--data-dir", "/d"}, {"", "", "/x"}).options);
}

TEST(Options, EveryOptionIsReadInBothSpellings) {
  // Mixes "--name value" with "--name=value". The lone dash must be taken as the value of --script
  // although it begins like an option, and the date with its blank is one argument.
  auto r = parseOptions(
      {"--data-dir", "/tmp/d", "--size=800x600", "--offscreen", "--script", "-", "--now",
       "2024-03-05 07:08:09", "--ads=none", "--log", "/tmp/l.txt", "--resources=/res", "--demo",
       "--seed=4294967295", "--draw-every-frame", "--log-level=debug", "--monkey", "90.5"},
      kEnv);
  ASSERT_TRUE(r.options) << r.error;
  const engine::Options& o = *r.options;
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.offscreen);
  EXPECT_TRUE(o.drawEveryFrame);
  EXPECT_EQ(o.script, "-");
  ASSERT_TRUE(o.now);
  std::tm t{};
  // The given time is meant as local time, so it is taken apart the same way and the test passes
  // in any time zone.
  localtime_r(&*o.now, &t);
  EXPECT_EQ(t.tm_year + 1900, 2024);
  EXPECT_EQ(t.tm_mon + 1, 3);
  EXPECT_EQ(t.tm_mday, 5);
  EXPECT_EQ(t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec, 7 * 3600 + 8 * 60 + 9);
  EXPECT_EQ(o.ads, Ads::Availability::None);
  EXPECT_EQ(o.logFile, "/tmp/l.txt");
  EXPECT_EQ(o.resourcesDir, "/res");
  EXPECT_TRUE(o.demo);
  // The largest 32-bit unsigned value; one more is refused in the test of bad command lines.
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_TRUE(o.debugLog);
  // A recording is of a window.
  EXPECT_EQ(parseOptions({"--record", "p.txt"}, kEnv).options->record, "p.txt");
  EXPECT_EQ(parseOptions({"--record=p.txt"}, kEnv).options->record, "p.txt");
  EXPECT_FALSE(parseOptions({}, kEnv).options->debugLog);
  EXPECT_FALSE(parseOptions({"--log-level", "info"}, kEnv).options->debugLog);
  EXPECT_EQ(o.monkeySeconds, 90.5);
  EXPECT_FALSE(parseOptions({}, kEnv).options->monkeySeconds);
  EXPECT_FALSE(parseOptions({}, kEnv).options->seed);
  // Zero is a valid seed and must stay distinct from no seed, which is an empty optional.
  EXPECT_EQ(parseOptions({"--seed", "0"}, kEnv).options->seed, 0u);
  EXPECT_EQ(parseOptions({"--ads", "all"}, kEnv).options->ads, Ads::Availability::All);
  // When an option is repeated the last one wins, even if the spellings differ.
  EXPECT_EQ(parseOptions({"--ads=all", "--ads", "off"}, kEnv).options->ads, Ads::Availability::Off);
  EXPECT_EQ(parseOptions({"--size", "1x1", "--size", "912x1368"}, kEnv).options->height, 1368);
}

TEST(Options, BadCommandLinesAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  // Several entries sit just past a limit or would slip through a lenient parser: number parsers
  // commonly accept the sign in "100x+5", and mktime would turn 30 February 2024 into 1 March.
  // Switches such as --offscreen refuse a value, and --record is refused together with --offscreen
  // though each is fine alone.
  const Case cases[] = {
      {{"--size", "1368"}, "--size"},
      {{"--size", "0x912"}, "--size"},
      {{"--size", "-5x912"}, "--size"},
      {{"--size", "100x+5"}, "--size"},
      {{"--size", "1368x912x1"}, "--size"},
      {{"--size", "99999x912"}, "--size"},
      {{"--size", "12.5x40"}, "--size"},
      {{"--size"}, "--size needs a value"},
      {{"--now", "2024-02-30 10:00"}, "--now"},
      {{"--now", "yesterday"}, "--now"},
      {{"--ads", "some"}, "--ads"},
      {{"--log-level", "verbose"}, "--log-level"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "4294967296"}, "--seed"},
      {{"--seed", "12abc"}, "--seed"},
      {{"--seed"}, "--seed needs a value"},
      {{"--monkey", "0"}, "--monkey"},
      {{"--monkey", "-5"}, "--monkey"},
      {{"--monkey", "soon"}, "--monkey"},
      {{"--script="}, "--script"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--offscreen=yes"}, "--offscreen"},
      {{"--draw-every-frame=1"}, "--draw-every-frame"},
      {{"--record", ""}, "--record"},
      {{"--record", "play.txt", "--offscreen"}, "--record records a play in a window"},
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"game.plist"}, "unexpected argument game.plist"},
  };
  for (const Case& c : cases) {
    auto r = parseOptions(c.args, kEnv);
    // The first argument labels a failure, so each case needs at least one.
    EXPECT_FALSE(r.options) << c.args.front();
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

}  // namespace
