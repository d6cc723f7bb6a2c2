// options.cpp: command-line parsing and the defaults of the data and resource folders.
#include "engine/host/options.hpp"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/services/local_clock.hpp"

namespace engine {
namespace {

// Turns the arguments after the program name into a filled-in Options or a one-line error.
// parseOptions walks the arguments once and stops at the first bad one; rules that join several
// options, and the folder defaults, wait until the loop is over, so they do not depend on the
// order of the options. The folder defaults come from an OptionEnvironment, which current() fills
// from the running process and which a caller can also fill by hand. The number parsers accept a
// text only when all of it was used.
constexpr int kMaxSide = 16384;

// The emptiness test comes first because front() needs a character. Comparing `end` with the end
// of the text refuses trailing characters such as "800px". A number above kMaxSide is refused
// after it was stored, so `out` means nothing when this returns false.
bool parseSide(std::string_view text, int& out) {
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out > 0 && out <= kMaxSide;
}

// No range check is needed: from_chars itself reports an error for 4294967296, the first value
// that does not fit 32 bits. Unlike a side, 0 is accepted.
bool parseSeed(std::string_view text, std::uint32_t& out) {
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool parseSize(const std::string& text, int& w, int& h) {
  // Splits at the first x: "1368x912" gives "1368" and "912". In "800x600x2" the second part is
  // "600x2", which parseSide refuses because its number stops before the end.
  std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return parseSide(std::string_view(text).substr(0, x), w) &&
         parseSide(std::string_view(text).substr(x + 1), h);
}

// $XDG_DATA_HOME counts only when absolute, as the base-directory convention says.
std::string defaultDataDir(const OptionEnvironment& env) {
  if (!env.xdgDataHome.empty() && env.xdgDataHome.front() == '/') return env.xdgDataHome + "/vobi";
  if (!env.home.empty()) return env.home + "/.local/share/vobi";
  // An empty result means that no folder could be derived; parseOptions turns it into an error
  // unless help was asked for.
  return "";
}

}  // namespace

OptionEnvironment OptionEnvironment::current() {
  OptionEnvironment env;
  // getenv returns null for an unset variable, and a std::string must not be assigned from null.
  // Unset and empty therefore look the same afterwards.
  if (const char* v = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = v;
  if (const char* v = std::getenv("HOME")) env.home = v;
  std::error_code ec;
  // The error_code form does not throw; when the link cannot be read, the current folder stands in
  // for the program's.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  env.executableDir = ec ? std::string(".") : exe.parent_path().string();
  // A built program finds its resources beside it; an installed one in the data folder of its
  // installation, wherever that was installed to.
  const std::filesystem::path dir = env.executableDir;
  if (!std::filesystem::is_directory(dir / "resources", ec)) {
    // lexically_normal folds any ".." by text alone, without looking at the disk, so the stored
    // path is short and readable.
    const std::filesystem::path installed = (dir / VOBI_RESOURCES_FROM_BINDIR).lexically_normal();
    if (std::filesystem::is_directory(installed, ec))
      env.installedResourcesDir = installed.string();
  }
  return env;
}

OptionsResult parseOptions(const std::vector<std::string>& args, const OptionEnvironment& env) {
  Options o;
  // Kept apart from `o` so that "not given" can be told from a value when the defaults are chosen
  // after the loop.
  std::optional<std::string> dataDir, resources;
  auto fail = [](std::string message) { return OptionsResult{std::nullopt, std::move(message)}; };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // rfind with position 0 tests the prefix only. The cut is at the first '=', so "--log=a=b"
    // gives "--log" and "a=b"; "-h=1" is not cut and ends as an unknown option.
    if (std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // Without an inline value this takes the next argument and moves the loop's own `i` past it,
    // whatever that argument looks like. "--log=" counts as a value that is empty, not as a
    // missing one.
    auto value = [&](std::string& out) -> bool {
      if (inlineValue) {
        out = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };

    std::string v;
    if (name == "--offscreen" || name == "--draw-every-frame" || name == "--demo" ||
        name == "--help" || name == "-h") {
      if (inlineValue) return fail(name + " takes no value");
      if (name == "--offscreen")
        o.offscreen = true;
      else if (name == "--draw-every-frame")
        o.drawEveryFrame = true;
      else if (name == "--demo")
        o.demo = true;
      else
        o.help = true;
      continue;
    }
    // Every option that takes a value must be listed here as well as in the chain below, whose
    // last branch treats whatever is left as --resources.
    if (name != "--data-dir" && name != "--size" && name != "--script" && name != "--now" &&
        name != "--ads" && name != "--log" && name != "--log-level" && name != "--resources" &&
        name != "--seed" && name != "--monkey" && name != "--record") {
      return fail(name.rfind("-", 0) == 0 ? "unknown option " + name
                                          : "unexpected argument " + name);
    }
    if (!value(v)) return fail(name + " needs a value");
    // These values name files or folders, so an empty one is refused here; the other options
    // refuse bad values in their own branches.
    if (name == "--data-dir" || name == "--script" || name == "--log" || name == "--resources" ||
        name == "--record") {
      if (v.empty()) return fail(name + " needs a non-empty value");
    }
    if (name == "--data-dir") {
      dataDir = v;
    } else if (name == "--size") {
      if (!parseSize(v, o.width, o.height))
        return fail("--size wants WIDTHxHEIGHT in pixels (1 to 16384), not \"" + v + "\"");
    } else if (name == "--script") {
      o.script = v;
    } else if (name == "--record") {
      o.record = v;
    } else if (name == "--now") {
      o.now = LocalClock::parseLocal(v);
      if (!o.now) return fail("--now wants \"YYYY-MM-DD HH:MM[:SS]\", not \"" + v + "\"");
    } else if (name == "--ads") {
      if (v == "all")
        o.ads = Ads::Availability::All;
      else if (v == "none")
        o.ads = Ads::Availability::None;
      else if (v == "off")
        o.ads = Ads::Availability::Off;
      else
        return fail("--ads wants all, none or off, not \"" + v + "\"");
    } else if (name == "--seed") {
      // Parsed into a local because o.seed is optional: a given 0 is a seed like any other and
      // differs from no seed.
      std::uint32_t seed = 0;
      if (!parseSeed(v, seed))
        return fail("--seed wants a whole number from 0 to 4294967295, not \"" + v + "\"");
      o.seed = seed;
    } else if (name == "--monkey") {
      double seconds = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
      // from_chars also reads "nan" and "inf". Writing !(seconds > 0) instead of seconds <= 0
      // refuses nan, for which every such comparison is false, and the upper limit refuses inf.
      if (ec != std::errc() || end != v.data() + v.size() || !(seconds > 0) || seconds > 1e6)
        return fail("--monkey wants seconds of game time (more than 0), not \"" + v + "\"");
      o.monkeySeconds = seconds;
    } else if (name == "--log") {
      o.logFile = v;
    } else if (name == "--log-level") {
      if (v != "info" && v != "debug")
        return fail("--log-level wants info or debug, not \"" + v + "\"");
      o.debugLog = v == "debug";
    } else {
      resources = v;
    }
  }

  if (o.record && o.offscreen)
    return fail("--record records a play in a window; --offscreen --script replays it");
  if (o.record && o.monkeySeconds)
    return fail("--record records a person's play; a monkey's plays again from its --seed");
  o.dataDir = dataDir ? *dataDir : defaultDataDir(env);
  // Help has to work even where no home folder is known, so it passes with an empty dataDir.
  if (o.dataDir.empty() && !o.help)
    return fail("no data folder: set --data-dir, $XDG_DATA_HOME or $HOME");
  // An explicit folder wins, then the installed one, which current() fills in only when no
  // "resources" folder lies beside the program.
  o.resourcesDir = resources                            ? *resources
                   : !env.installedResourcesDir.empty() ? env.installedResourcesDir
                                                        : env.executableDir + "/resources";
  return {o, ""};
}

// The defaults are written out as text here, such as 1368x912, so a change to those in Options has
// to be repeated by hand.
std::string usageText() {
  return "usage: vobi [options]\n"
         "  --data-dir DIR      writable folder (default $XDG_DATA_HOME/vobi, else "
         "~/.local/share/vobi)\n"
         "  --size WxH          window size in pixels (default 1368x912); a window taller\n"
         "                      than wide shows the game's landscape view between bars\n"
         "  --offscreen         no window; virtual time, frames of 1/60 s\n"
         "  --draw-every-frame  offscreen, draw every frame as a window does (by default only\n"
         "                      screenshots draw)\n"
         "  --script FILE       run the commands of FILE (- for standard input), then quit\n"
         "  --record FILE       in a window, write the play to FILE as a script that replays\n"
         "                      it offscreen (its first lines say how); F12 takes a picture\n"
         "  --now \"YYYY-MM-DD HH:MM[:SS]\"  local time at start, then advancing with game time\n"
         "  --ads all|none|off  simulated ads, for tests: always available / never available /\n"
         "                      off (the default: the game shows no advertising)\n"
         "  --log FILE          also append every log line to FILE\n"
         "  --log-level info|debug  info: the game's own lines (default); debug: also the\n"
         "                      host's tracing (every touch, window changes)\n"
         "  --resources DIR     where the content lives (default: resources beside the program,\n"
         "                      or share/vobi/resources of its installation)\n"
         "  --seed N            seed of the game's random choices (default: from the clock in a\n"
         "                      window, a fixed one offscreen)\n"
         "  --monkey SECONDS    random play for SECONDS of game time (after the script, if\n"
         "                      any): taps, buttons, strokes, fingers, back, background,\n"
         "                      clock jumps; every frame drawn; --seed gives the same play\n"

         "  --demo              run the engine demonstration scene instead of the game\n";
}

}  // namespace engine
