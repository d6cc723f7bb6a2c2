// scenario_harness.hpp: runs the real vobi program offscreen on a fresh data folder and a script.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/png_header.hpp"

namespace scenario {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Runs args[0] (a path, or a name found on PATH) with the other arguments, without a shell: its
// standard input from the file `in`, its output and errors into the files `out` and `err`, in the
// folder `cwd` (this one when empty), after `prepare` ran in the child. Its exit code, or -1 if it
// had to be stopped after `limit` (two minutes unless a long run asks for more).
inline int runProgram(const std::vector<std::string>& args, const std::string& in,
                      const std::string& out, const std::string& err, const std::string& cwd = "",
                      const std::function<void()>& prepare = {},
                      std::chrono::minutes limit = std::chrono::minutes(2)) {
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (prepare) prepare();
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
    int fin = ::open(in.c_str(), O_RDONLY);
    int fout = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int ferr = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fin < 0 || fout < 0 || ferr < 0) ::_exit(126);
    ::dup2(fin, 0);
    ::dup2(fout, 1);
    ::dup2(ferr, 2);
    std::vector<char*> argv;
    for (const std::string& a : args)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What one run left behind.
struct RunResult {
  int exitCode = -1;
  std::string out;               // standard output
  std::string err;               // standard error (log lines are copied there too)
  std::vector<std::string> log;  // the lines of the --log file
  std::vector<std::string> outLines() const { return splitLines(out); }
  bool logged(const std::string& text) const { return logged({text}); }
  // Whether one log line contains every one of `parts`.
  bool logged(std::initializer_list<std::string> parts) const {
    for (const std::string& line : log) {
      bool all = true;
      for (const std::string& part : parts)
        all = all && line.find(part) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
};

// A place in window pixels, origin top-left (the space of taps and dumps).
struct Point {
  double x = 0, y = 0;
  Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  Point operator*(double s) const { return {x * s, y * s}; }
  double length() const { return std::hypot(x, y); }
  double distance(Point o) const { return (*this - o).length(); }
};

// The folder of the build where the screenshots of `scene`'s scenarios go, to be looked at after
// a run (made when missing), and the path of one of them.
inline std::filesystem::path screenshotDir(const std::string& scene) {
  std::filesystem::path dir =
      std::filesystem::path(VOBI_BINARY).parent_path() / "screenshots" / scene;
  std::filesystem::create_directories(dir);
  return dir;
}
inline std::string screenshotPath(const std::string& scene, const std::string& name) {
  return (screenshotDir(scene) / name).string();
}

// From the home scene into the roster: play, then the hub's first stage.
inline const std::string kToRoster =
    "wait 0.5\n"
    "tap-picture btnPlay1.png\n"
    "wait 1\n"
    "tap-picture stage1.png\n"
    "wait 1\n";

// Class representing one scenario: a temporary folder holding the data folder ("data/"), the
// script, the log and whatever files the script writes (name them with file()). Options are
// set before run(); every run uses --offscreen, --data-dir, --log, --resources and --now.
class Scenario {
 public:
  Scenario() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vobi-scenario-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    root_ = pattern;
    std::filesystem::create_directories(dataDir());
  }
  ~Scenario() {
    if (readOnly_) makeDataReadOnly(false);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  // Copies tests/fixtures/<name>/ into the data folder.
  Scenario& fixture(const std::string& name) {
    std::filesystem::copy(std::filesystem::path(VOBI_TEST_FIXTURES) / name, dataDir(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    return *this;
  }
  Scenario& size(int w, int h) {
    size_ = std::to_string(w) + "x" + std::to_string(h);
    return *this;
  }
  Scenario& now(std::string when) {
    now_ = std::move(when);
    return *this;
  }
  // The simulated ad provider's mode ("all", the harness's default, keeps the ad policy
  // exercised; "none", "off"), or "" for no --ads at all: the program's own default, as a
  // player starts it.
  Scenario& ads(std::string mode) {
    ads_ = std::move(mode);
    return *this;
  }
  // Sets a variable of the program's environment ("" unsets it). The desktop's language
  // variables are pinned for every run unless a test sets them: LANG is "es_ES.UTF-8" and
  // LC_ALL, LC_MESSAGES and LANGUAGE are unset, so that the game starts in Spanish wherever the
  // tests run.
  Scenario& env(const std::string& name, std::string value) {
    env_[name] = std::move(value);
    return *this;
  }
  // The engine's demonstration scene instead of the game (host tests).
  Scenario& demo() {
    extra_.push_back("--demo");
    return *this;
  }
  Scenario& arg(std::string a) {
    extra_.push_back(std::move(a));
    return *this;
  }
  // A real window instead of --offscreen, on SDL's display-less video driver (no screen
  // needed; frames keep the window's real-time pace).
  Scenario& window() {
    windowed_ = true;
    return *this;
  }
  bool windowed() const { return windowed_; }
  // How long a run may take before it is stopped (long runs outside the normal tests).
  Scenario& timeLimit(std::chrono::minutes limit) {
    limit_ = limit;
    return *this;
  }
  // Makes the data folder and its files read-only (or writable again) for the runs that follow,
  // as a full or locked storage does. A run as root then loses its power to override file
  // permissions, so that the folder is read-only for it too.
  void makeDataReadOnly(bool on) {
    readOnly_ = on;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
      ::chmod(entry.path().c_str(), on ? 0444 : 0644);
    ::chmod(dataDir().c_str(), on ? 0555 : 0755);
  }

  // The program and its arguments for a run of `scriptArg` ("-" for standard input): the
  // options set so far, the data folder, the log file "log.txt" and the resources.
  std::vector<std::string> commandLine(const std::string& scriptArg) const {
    std::vector<std::string> args = {VOBI_BINARY};
    if (!windowed_) args.push_back("--offscreen");
    for (const std::string& a :
         {std::string("--data-dir"), dataDir(), std::string("--log"), file("log.txt"),
          std::string("--resources"), std::string(VOBI_RESOURCES_DIR), std::string("--script"),
          scriptArg, std::string("--now"), now_, std::string("--size"), size_})
      args.push_back(a);
    if (!ads_.empty()) {
      args.push_back("--ads");
      args.push_back(ads_);
    }
    args.insert(args.end(), extra_.begin(), extra_.end());
    return args;
  }
  // In the child, before the program starts: the environment a windowed run needs.
  void prepareChild() const {
    if (readOnly_) {
      // Dropped from the bounding set, they are gone once the program is executed (a failure
      // here means the run has no such power anyway).
      constexpr int kDacOverride = 1, kDacReadSearch = 2;
      ::prctl(PR_CAPBSET_DROP, kDacOverride, 0, 0, 0);
      ::prctl(PR_CAPBSET_DROP, kDacReadSearch, 0, 0, 0);
    }
    for (const auto& [name, value] : env_) {
      if (value.empty())
        ::unsetenv(name.c_str());
      else
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    if (!windowed_) return;
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  std::string dataDir() const { return root_ + "/data"; }
  std::string dataFile(const std::string& name) const { return dataDir() + "/" + name; }
  std::string readData(const std::string& name) const { return readFile(dataFile(name)); }
  // A path in the scenario's folder, for screenshots and dumps.
  std::string file(const std::string& name) const { return root_ + "/" + name; }
  nlohmann::json readJson(const std::string& path) const {
    return nlohmann::json::parse(readFile(path));
  }

  // Runs `script` as a script file.
  RunResult run(const std::string& script) {
    writeFile(file("script.txt"), script);
    return launch(file("script.txt"), "");
  }
  // Runs with --script - and `input` on standard input.
  RunResult interact(const std::string& input) { return launch("-", input); }

 private:
  RunResult launch(const std::string& scriptArg, const std::string& input) {
    std::filesystem::remove(file("log.txt"));
    writeFile(file("stdin.txt"), input);
    RunResult r;
    r.exitCode =
        spawn(commandLine(scriptArg), file("stdin.txt"), file("stdout.txt"), file("stderr.txt"));
    r.out = readFile(file("stdout.txt"));
    r.err = readFile(file("stderr.txt"));
    r.log = splitLines(readFile(file("log.txt")));
    return r;
  }

  int spawn(const std::vector<std::string>& args, const std::string& in, const std::string& out,
            const std::string& err) const {
    return runProgram(
        args, in, out, err, "", [this] { prepareChild(); }, limit_);
  }

  std::string root_;
  std::string size_ = "1368x912";
  std::string now_ = "2024-05-06 10:00";
  std::string ads_ = "all";
  std::vector<std::string> extra_;
  std::map<std::string, std::string> env_ = {
      {"LANG", "es_ES.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}};
  bool windowed_ = false;
  bool readOnly_ = false;
  std::chrono::minutes limit_{2};
};

// The size a PNG file's bytes say it has (0 x 0 when they are not a PNG).
inline std::pair<int, int> pngSize(const std::string& bytes) {
  std::optional<engine::Size> size = engine::pngSizeOfBytes(bytes);
  if (!size) return {0, 0};
  return {static_cast<int>(size->width), static_cast<int>(size->height)};
}

// The first node in `tree` (depth first) for which `match` holds, or null.
template <typename Match>
const nlohmann::json* findNode(const nlohmann::json& tree, Match match) {
  if (tree.is_null()) return nullptr;
  if (match(tree)) return &tree;
  for (const auto& child : tree["children"]) {
    if (const nlohmann::json* found = findNode(child, match)) return found;
  }
  return nullptr;
}

// Every node in `tree` (depth first) for which `match` holds.
template <typename Match>
std::vector<const nlohmann::json*> findAll(const nlohmann::json& tree, Match match) {
  std::vector<const nlohmann::json*> found;
  findNode(tree, [&](const nlohmann::json& n) {
    if (match(n)) found.push_back(&n);
    return false;
  });
  return found;
}

inline const nlohmann::json* findByTag(const nlohmann::json& tree, int tag) {
  return findNode(tree, [tag](const nlohmann::json& n) { return n["tag"] == tag; });
}

// The first node showing `picture` (drawn or not), or null.
inline const nlohmann::json* findPicture(const nlohmann::json& tree, const std::string& picture) {
  return findNode(tree, [&](const nlohmann::json& n) {
    return n.contains("picture") && n["picture"] == picture;
  });
}

// Whether a node is drawn: it and its ancestors visible, and not wholly transparent.
inline bool drawn(const nlohmann::json& node) {
  return node.value("visible", false) && node.value("opacity", 255.0) > 0;
}

// A node of the dump as a player sees it: its centre in window pixels (origin top-left, the
// space of taps), its size on screen, whether it is really drawn, and its picture.
struct Seen {
  double x = 0, y = 0;
  double width = 0, height = 0;
  bool visible = false;
  std::string picture;
  int tag = -1;
  bool enabled = false;  // menu items: takes taps
  std::string type;      // sprite, menu-item, ...
};

// A seen node's centre.
inline Point at(const Seen& s) {
  return {s.x, s.y};
}

inline Seen seen(const nlohmann::json& node) {
  return {node.value("x", 0.0),
          node.value("y", 0.0),
          node.value("width", 0.0),
          node.value("height", 0.0),
          node.value("visible", false),
          node["picture"].is_string() ? node["picture"].get<std::string>() : "",
          node.value("tag", -1),
          node["enabled"].is_boolean() && node["enabled"].get<bool>(),
          node.value("type", std::string())};
}

// Every node of the dump, as seen, in the dump's order (depth first).
inline std::vector<Seen> seenAll(const nlohmann::json& tree) {
  std::vector<Seen> all;
  for (const nlohmann::json* node : findAll(tree, [](const nlohmann::json&) { return true; }))
    all.push_back(seen(*node));
  return all;
}

// The first node showing `picture`, as seen; nothing when there is none.
inline std::optional<Seen> seenPicture(const nlohmann::json& tree, const std::string& picture) {
  const nlohmann::json* node = findPicture(tree, picture);
  if (!node) return std::nullopt;
  return seen(*node);
}

// Whether a node showing `picture` is drawn.
inline bool shows(const nlohmann::json& tree, const std::string& picture) {
  return findNode(tree, [&](const nlohmann::json& n) {
           return n.contains("picture") && n["picture"] == picture && drawn(n);
         }) != nullptr;
}

}  // namespace scenario
