// frame_report.cpp: how each scene of the game spends its frames, in its busiest moment, at the
// sizes of a laptop and of a large tablet, in SDL's software renderer.
//
// For every scene and size, several rounds (each a fresh process on a fresh data folder) play
// the route into the scene and its busy moment by script. Each round gives the median and the
// 95th percentile of the frames' update and drawing time; the report shows the median over the
// rounds, as a share of the 1/60 s budget. Also per scene: SDL drawing calls per frame,
// overdraw (pixels blended per frame over the window's pixels, and all pixels written), the
// live textures and their bytes, and the longest frame of the scene change into the scene (in
// frames of 1/60 s). Then the launch to the first home frame against a bare SDL program that
// loads and draws one picture, and a whole play's peak memory with what the picture cache keeps
// after each scene change. `--json FILE` keeps every round's figures, with each measured
// frame's update, drawing (shares of the budget) and pixels blended (in windows).
//
// Run by hand, on one core of a quiet machine if there is one:
//   taskset -c 3 build/vobi_frame_report
//   build/vobi_frame_report --cpu 3 --rounds 5 --only bathroom --size 2736x1824
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "report_cases.hpp"
#include "report_driver.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
// Measures in child processes: main walks the sizes and cases, and inChild forks for each
// runRound, so no cache, setting or memory peak passes from one round to the next. A round drives
// one report::Driver, turns its samples into shares of kBudget and sends a JSON object back
// through a pipe; a failure arrives as an object with an "error" key. combine reduces the good
// rounds to one table row, while the raw objects gather in one JSON value that is written near the
// end. Launch times go through timeProgram instead, which runs whole programs.
constexpr double kBudget = 1.0 / 60;

// Empty values have a meaning: no sizes selects the two defaults, an empty filter admits every
// case, and an empty shots or jsonOut turns that output off.
struct Settings {
  int rounds = 5;
  std::vector<std::pair<int, int>> sizes;
  std::string only;
  std::string resources;
  std::string shots;
  int launchRuns = 15;
  bool launch = true;
  bool playThrough = true;
  std::string jsonOut;
};

// Follows the link to the running program, so its neighbours are found from any working directory.
// A failed read throws.
fs::path programDir() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

// Takes the nearest rank without interpolating: for 30 values and p = 0.95 the rank is ceil(28.5)
// = 29, so index 28 after sorting. The clamp keeps p = 0 from reaching before the first element.
// No values give 0.
double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size())));
  return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}
// An even count averages the two middle values, so 1, 2, 4, 9 gives 3. The vector is a copy, which
// leaves the caller's frame order alone.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Kilobytes of the process's resident memory now and at its peak.
std::pair<long, long> residentKb() {
  std::ifstream in("/proc/self/status");
  long now = 0, peak = 0;
  for (std::string line; std::getline(in, line);) {
    // Searching backwards from position 0 matches only at the start of the line. atol skips the
    // blanks after the label and stops at the unit; a label that is not found leaves 0.
    if (line.rfind("VmRSS:", 0) == 0) now = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) peak = std::atol(line.c_str() + 6);
  }
  return {now, peak};
}

fs::path freshFolder(const std::string& stem) {
  // mkdtemp writes the unique name over the X's in this string and creates the folder, so the
  // string must be writable and is the path to return. Removing the folder is left to the caller.
  std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  return pattern;
}

json changeJson(const report::SceneChange& c) {
  json frames = json::array();
  for (const report::FrameSample& f : c.frames)
    frames.push_back({f.update / kBudget, f.draw / kBudget});
  // Units differ here: "longest" stays in seconds, while the pairs in "each" are shares of the
  // budget. Names shift too: "cached" holds the pictures in use and "cachedAll" the whole cache.
  return {{"longest", c.longest()},  {"each", frames},        {"frames", c.frames.size()},
          {"cached", c.cachedInUse}, {"cachedAll", c.cached}, {"textures", c.textures},
          {"bytes", c.bytes}};
}

// Runs in a child process: one round of one case at one size.
json runRound(const Settings& settings, const report::Case* c, int width, int height, bool shots) {
  ::setenv("LANG", "es_ES.UTF-8", 1);
  // The round works on a copy of the fixture in its own folder, so what the game saves never
  // alters the fixture or reaches another round. A null case starts from an empty folder.
  const fs::path data = freshFolder("vobi-report");
  if (c && !c->fixture.empty())
    fs::copy(fs::path(VOBI_TEST_FIXTURES) / c->fixture, data, fs::copy_options::recursive);
  json out;
  {
    // The inner block ends the driver's life before the memory is read and the data folder is
    // deleted.
    report::Driver d(data.string() + "/", settings.resources, width, height);
    d.start();
    if (!c) {
      report::playThrough(d);
      json changes = json::array();
      for (const report::SceneChange& change : d.changes())
        changes.push_back(changeJson(change));
      out["changes"] = changes;
    } else {
      c->route(d);
      // Taken between the route and the busy moment, so index before - 1 is the last change of the
      // route, the one into the scene. Changes made during the busy part do not count. A route
      // without any change reports 0.
      const std::size_t before = d.changes().size();
      c->busy(d);
      std::vector<double> update, draw, total, calls, blended, copied, stretched, turned;
      // Pixel counts are divided by the window's area, so 1.0 means the whole window was covered
      // once and sizes can be compared.
      const double pixels = static_cast<double>(width) * height;
      json each = json::array();
      for (const report::FrameSample& f : d.measured()) {
        each.push_back({f.update / kBudget, f.draw / kBudget, f.blended / pixels});
        update.push_back(f.update / kBudget);
        draw.push_back(f.draw / kBudget);
        total.push_back(f.total() / kBudget);
        calls.push_back(f.calls);
        blended.push_back(f.blended / pixels);
        // The sum of blended and plainly copied pixels, which becomes the second overdraw figure;
        // the first counts blended ones alone.
        copied.push_back((f.blended + f.copied) / pixels);
        stretched.push_back(f.stretched / pixels);
        turned.push_back(f.turned / pixels);
      }
      const auto use = d.graphics().textureUse();
      out = {{"frames", d.measured().size()},
             {"update", {median(update), percentile(update, 0.95)}},
             {"draw", {median(draw), percentile(draw, 0.95)}},
             {"frame", {median(total), percentile(total, 0.95)}},
             {"calls", median(calls)},
             {"overdraw", {median(blended), median(copied)}},
             {"stretchedTurned", {median(stretched), median(turned)}},
             {"textures", use.count},
             {"bytes", use.bytes},
             {"change", before > 0 ? d.changes()[before - 1].longest() / kBudget : 0.0},
             {"changeFrames", before > 0 ? changeJson(d.changes()[before - 1]) : json()},
             {"each", each}};
      // The picture is saved after the figures are collected, so writing it costs no measured
      // frame.
      if (shots) {
        // Characters other than letters and digits become dashes, so a name cannot add folders to
        // the path: "a/b" at width 1368 gives "a-b-1368.png".
        std::string name = c->name;
        for (char& ch : name)
          if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
        const fs::path file =
            fs::path(settings.shots) / (name + "-" + std::to_string(width) + ".png");
        std::string error;
        d.graphics().savePng(file.string(), error);
      }
    }
  }
  const auto [now, peak] = residentKb();
  out["rssKb"] = now;
  out["peakKb"] = peak;
  fs::remove_all(data);
  return out;
}

// Runs `work` in a child process and returns what it printed as JSON.
template <typename Work>
json inChild(Work work) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {{"error", "no pipe"}};
  std::fflush(stdout);  // or the child would print it again
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string text;
    try {
      // An exception must not leave the child, which would otherwise go on in code meant for the
      // parent. It is turned into the same kind of message as a result.
      text = work().dump();
    } catch (const std::exception& e) {
      text = json{{"error", e.what()}}.dump();
    }
    // write may take only part of the text, so the loop goes on from where it stopped. A pipe
    // holds a limited amount, and a long result waits here until the parent reads.
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = ::write(pipeFds[1], text.data() + at, text.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  // Reading comes before waiting: a child blocked on a full pipe would never exit if the parent
  // waited first. The loop ends when the last write end closes, which is why the parent has closed
  // its own.
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Parsing without exceptions marks bad text as discarded. A child that crashed sends nothing or
  // half an object, and its exit status or signal then becomes the error text.
  json out = json::parse(text, nullptr, false);
  if (out.is_discarded()) {
    std::string how = "the round ended without a result";
    if (WIFSIGNALED(status)) how += " (signal " + std::to_string(WTERMSIG(status)) + ")";
    if (WIFEXITED(status)) how += " (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    return {{"error", how}};
  }
  return out;
}

// Wall seconds and peak memory of one run of a program, its output thrown away.
std::pair<double, long> timeProgram(const std::vector<std::string>& args) {
  std::fflush(stdout);
  // The clock starts before the fork, so the figure covers creating the process, loading the
  // program, running it and its exit.
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    // The pointers refer to the strings in args, which outlive the call. execv needs the closing
    // null and returns only on failure; the child then exits with 127, which the parent turns into
    // an exception.
    std::vector<char*> argv;
    for (const std::string& a : args)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  // wait4 reports the usage of this one child, so the peak is not mixed with that of earlier
  // children. Linux gives it in kilobytes.
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("failed: " + args.front());
  return {seconds, usage.ru_maxrss};
}

std::string fixed(double v, int digits = 2) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

// The medians over the rounds of each figure.
struct Figures {
  // Times are shares of the budget, and so is the change; blended and written are in windows,
  // megabytes in millions of bytes.
  double updateMed = 0, updateP95 = 0, drawMed = 0, drawP95 = 0, frameMed = 0, frameP95 = 0;
  double calls = 0, blended = 0, written = 0, textures = 0, megabytes = 0, change = 0;
  int rounds = 0;
};

// Each figure gets its own median, so one row may join values from different rounds. Every round
// must be a complete result, because the keys are read without a check; main keeps failed rounds
// out.
Figures combine(const std::vector<json>& rounds) {
  std::map<std::string, std::vector<double>> v;
  for (const json& r : rounds) {
    v["um"].push_back(r["update"][0]);
    v["up"].push_back(r["update"][1]);
    v["dm"].push_back(r["draw"][0]);
    v["dp"].push_back(r["draw"][1]);
    v["fm"].push_back(r["frame"][0]);
    v["fp"].push_back(r["frame"][1]);
    v["calls"].push_back(r["calls"]);
    v["blended"].push_back(r["overdraw"][0]);
    v["written"].push_back(r["overdraw"][1]);
    v["textures"].push_back(r["textures"]);
    v["mb"].push_back(r["bytes"].get<double>() / 1e6);
    v["change"].push_back(r["change"]);
  }
  Figures f;
  f.updateMed = median(v["um"]);
  f.updateP95 = median(v["up"]);
  f.drawMed = median(v["dm"]);
  f.drawP95 = median(v["dp"]);
  f.frameMed = median(v["fm"]);
  f.frameP95 = median(v["fp"]);
  f.calls = median(v["calls"]);
  f.blended = median(v["blended"]);
  f.written = median(v["written"]);
  f.textures = median(v["textures"]);
  f.megabytes = median(v["mb"]);
  f.change = median(v["change"]);
  f.rounds = static_cast<int>(rounds.size());
  return f;
}

void usage() {
  std::fputs(
      "usage: vobi_frame_report [--rounds N] [--size WxH]... [--only TEXT] [--cpu N]\n"
      "                         [--resources DIR] [--shots DIR] [--launch-runs N]\n"
      "                         [--no-launch] [--no-play-through] [--json FILE]\n"
      "  --size WxH       a window size to measure (default 1368x912 and 2736x1824)\n"
      "  --only TEXT      only the scenes whose names contain TEXT\n"
      "  --cpu N          run on core N only (as taskset -c N does)\n"
      "  --shots DIR      a screenshot of each scene's busy moment (first round)\n",
      stderr);
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  settings.resources = (programDir() / "resources").string();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Steps i forward to the option's value, so the main loop does not read it again as an option.
    // A missing value ends the program with 2.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--rounds") {
      // atoi gives 0 for text that is no number, and the lower bound turns that into one round, so
      // a table row never lacks data for this reason.
      settings.rounds = std::max(1, std::atoi(value().c_str()));
    } else if (a == "--size") {
      int w = 0, h = 0;
      if (std::sscanf(value().c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
        usage();
        return 2;
      }
      settings.sizes.emplace_back(w, h);
    } else if (a == "--only") {
      settings.only = value();
    } else if (a == "--cpu") {
      // The binding is inherited through fork and exec, so it holds for the rounds and the
      // launched programs too. If it is refused, the report says so and goes on unbound.
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(std::atoi(value().c_str()), &set);
      if (::sched_setaffinity(0, sizeof set, &set) != 0) std::perror("--cpu");
    } else if (a == "--resources") {
      settings.resources = value();
    } else if (a == "--shots") {
      settings.shots = value();
      fs::create_directories(settings.shots);
    } else if (a == "--launch-runs") {
      settings.launchRuns = std::max(1, std::atoi(value().c_str()));
    } else if (a == "--no-launch") {
      settings.launch = false;
    } else if (a == "--no-play-through") {
      settings.playThrough = false;
    } else if (a == "--json") {
      settings.jsonOut = value();
    } else {
      usage();
      return 2;
    }
  }
  if (settings.sizes.empty()) settings.sizes = {{1368, 912}, {2736, 1824}};

  double load[3] = {0, 0, 0};
  ::getloadavg(load, 3);
  std::printf("Load average at start: %.1f %.1f %.1f on %ld cores; %d rounds\n\n", load[0], load[1],
              load[2], ::sysconf(_SC_NPROCESSORS_ONLN), settings.rounds);
  // Starts as null and becomes an object at the first key. Rounds are filed under the size, such
  // as "1368x912", and then the scene's name.
  json all;
  for (const auto& [w, h] : settings.sizes) {
    std::printf("### %d x %d\n\n", w, h);
    std::printf(
        "| scene | update med / p95 | draw med / p95 | frame med / p95 (ms) | frame med / p95 "
        "| calls | overdraw blended / all | textures, MB | change in (frames) |\n"
        "|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    for (const report::Case& c : report::cases()) {
      if (!settings.only.empty() && c.name.find(settings.only) == std::string::npos) continue;
      std::vector<json> rounds;
      std::string error;
      for (int r = 0; r < settings.rounds; ++r) {
        const bool shots = r == 0 && !settings.shots.empty();
        json out = inChild([&] { return runRound(settings, &c, w, h, shots); });
        // One failed round ends the case: the others are not tried, and its row shows the error in
        // place of figures.
        if (out.contains("error")) {
          error = out["error"].get<std::string>();
          break;
        }
        rounds.push_back(out);
      }
      // Stored before the error check, so rounds that finished ahead of a failure still reach the
      // JSON file.
      all[std::to_string(w) + "x" + std::to_string(h)][c.name] = rounds;
      if (!error.empty()) {
        std::printf("| %s | failed: %s |\n", c.name.c_str(), error.c_str());
        std::fflush(stdout);
        continue;
      }
      const Figures f = combine(rounds);
      // Frame times appear twice, in milliseconds and as shares: a share of 0.6 is 0.6 x 16.67 =
      // 10.0 ms.
      std::printf(
          "| %s | %s / %s | %s / %s | %s / %s | %s / %s | %.0f | %s / %s | %.0f, %s | %s |\n",
          c.name.c_str(), fixed(f.updateMed, 3).c_str(), fixed(f.updateP95, 3).c_str(),
          fixed(f.drawMed).c_str(), fixed(f.drawP95).c_str(),
          fixed(f.frameMed * kBudget * 1000, 1).c_str(),
          fixed(f.frameP95 * kBudget * 1000, 1).c_str(), fixed(f.frameMed).c_str(),
          fixed(f.frameP95).c_str(), f.calls, fixed(f.blended).c_str(), fixed(f.written).c_str(),
          f.textures, fixed(f.megabytes, 1).c_str(), fixed(f.change, 1).c_str());
      std::fflush(stdout);
    }
    std::printf("\n");
  }

  // A scene filter also leaves out the play-through, which has no case to match. The null case
  // passed below is what makes runRound play it.
  if (settings.playThrough && settings.only.empty()) {
    json out = inChild([&] { return runRound(settings, nullptr, 1368, 912, false); });
    all["playThrough"] = out;
    if (out.contains("error")) {
      std::printf("Play-through failed: %s\n\n", out["error"].get<std::string>().c_str());
    } else {
      std::printf(
          "Play-through at 1368 x 912 (home, hub, roster, hub, bathroom with bubbles, "
          "roster): peak memory %.0f MB\n\n",
          out["peakKb"].get<double>() / 1024);
      std::printf(
          "| change | longest frame (frames) | pictures cached (in use) | textures, MB |\n"
          "|---|---|---|---|\n");
      int k = 0;
      for (const json& c : out["changes"]) {
        // The longest frame is still in seconds here and is divided by the budget now; the change
        // figure in the scene table was already divided inside the round.
        std::printf("| %d | %s | %d (%d) | %d, %s |\n", ++k,
                    fixed(c["longest"].get<double>() / kBudget, 1).c_str(),
                    c["cachedAll"].get<int>(), c["cached"].get<int>(), c["textures"].get<int>(),
                    fixed(c["bytes"].get<double>() / 1e6, 1).c_str());
      }
      std::printf("\n");
    }
  }

  if (settings.launch) {
    const fs::path dir = programDir();
    const fs::path script = freshFolder("vobi-launch") / "first-frame.txt";
    // The unnamed stream closes at the end of the statement, so the script is complete on disk
    // before a game is started with it.
    std::ofstream(script) << "wait 0.017\n";
    const std::vector<std::string> bare = {(dir / "vobi_bare_launch").string(),
                                           settings.resources + "/fondoHome.png"};
    // Both kinds of launch share every argument except the data folder, so that folder is the only
    // difference between them.
    auto game = [&](const fs::path& data) {
      return std::vector<std::string>{
          (dir / "vobi").string(), "--offscreen", "--draw-every-frame", "--data-dir",
          data.string(),           "--resources", settings.resources,   "--script",
          script.string(),         "--now",       "2024-05-06 10:00"};
    };
    std::vector<double> bareTimes, firstTimes, laterTimes;
    const fs::path kept = freshFolder("vobi-launch-data");
    try {
      timeProgram(game(kept));  // the data folder of a player who has played before
      // The three kinds take turns within each pass, so a slow spell of the machine falls on all
      // of them and not on one alone. Making and removing the fresh folder happens outside the
      // timed calls.
      for (int i = 0; i < settings.launchRuns; ++i) {
        bareTimes.push_back(timeProgram(bare).first);
        const fs::path fresh = freshFolder("vobi-launch-data");
        firstTimes.push_back(timeProgram(game(fresh)).first);
        fs::remove_all(fresh);
        laterTimes.push_back(timeProgram(game(kept)).first);
      }
      const double b = median(bareTimes);
      std::printf(
          "Launch to the first home frame (offscreen, drawn), medians of %d runs: bare SDL "
          "program %.0f ms; the game %.0f ms (%.2fx), on a first run with an empty data "
          "folder %.0f ms (%.2fx)\n",
          settings.launchRuns, b * 1000, median(laterTimes) * 1000, median(laterTimes) / b,
          median(firstTimes) * 1000, median(firstTimes) / b);
      all["launch"] = {{"bare", bareTimes}, {"first", firstTimes}, {"later", laterTimes}};
    } catch (const std::exception& e) {
      // A program that cannot start or ends with an error stops the whole launch part. No launch
      // figures enter the JSON then, but the report still finishes.
      std::printf("Launch not measured: %s\n", e.what());
    }
    fs::remove_all(kept);
    fs::remove_all(script.parent_path());
  }
  // Written after all measurements, so the launch times are included.
  if (!settings.jsonOut.empty()) std::ofstream(settings.jsonOut) << all.dump(1) << "\n";
  ::getloadavg(load, 3);
  std::printf("\nLoad average at the end: %.1f %.1f %.1f\n", load[0], load[1], load[2]);
  return 0;
}
