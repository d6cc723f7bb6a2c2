// options.hpp: the program's command line.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ads.hpp"

namespace engine {

// Everything the command line can say, with the defaults already filled in.
struct Options {
  std::string dataDir;  // the writable folder
  int width = 1368;     // the window's size (the view is its landscape view, see letterbox.hpp)
  int height = 912;
  bool offscreen = false;
  // Offscreen frames are drawn only for screenshots unless this asks for every one, as a
  // window draws them (benchmarks and long random runs then draw what a player would see).
  bool drawEveryFrame = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  // In a window: the file the play is recorded to, as a script that replays it offscreen.
  std::optional<std::string> record;
  std::optional<std::time_t> now;  // local time at start
  // The desktop game shows no advertising: the simulated provider runs only when asked for.
  Ads::Availability ads = Ads::Availability::Off;
  std::optional<std::string> logFile;
  bool debugLog = false;  // --log-level debug: our own tracing lines too
  std::string resourcesDir;
  // The seed of the game's random generator; without it a run in a window takes one from the
  // clock and an offscreen run takes kDefaultSeed, so scripted runs repeat exactly.
  std::optional<std::uint32_t> seed;
  // Random play for this many seconds of game time (after the script, when there is one).
  std::optional<double> monkeySeconds;
  bool demo = false;  // run the engine's demonstration instead of the game
  bool help = false;
};

// What the defaults depend on, passed in so that parsing stays a pure function.
struct OptionEnvironment {
  std::string xdgDataHome;    // $XDG_DATA_HOME, or empty
  std::string home;           // $HOME, or empty
  std::string executableDir;  // the folder of the running program
  // The resources of an installed program (share/vobi/resources beside the bin folder it runs
  // from), when there are no "resources" beside the program itself; empty otherwise.
  std::string installedResourcesDir;
  // Reads the real environment and /proc/self/exe.
  static OptionEnvironment current();
};

struct OptionsResult {
  std::optional<Options> options;  // set on success
  std::string error;               // set on failure: one line for the user
};

// Parses the arguments after the program name. Each option takes "--name value" or
// "--name=value". Later options win over earlier ones.
OptionsResult parseOptions(const std::vector<std::string>& args, const OptionEnvironment& env);

// The help text.
std::string usageText();

}  // namespace engine
