// scenario_driver.hpp: the real program driven one command at a time, as a player would play.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenario/scenario_harness.hpp"

namespace scenario {

// Class representing one interactive run (--script -) of a scenario: the test sends a command,
// reads its answer (and each dump) and decides what to do next, as a player looks before
// tapping. The run uses the scenario's options, data folder and log; standard error goes to
// the scenario's "stderr.txt". A run still going when the driver goes is killed.
class LiveRun {
 public:
  explicit LiveRun(const Scenario& s) : log_(s.file("log.txt")), err_(s.file("stderr.txt")) {
    // A program that stops early must fail the test, not kill it with a broken pipe.
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args = s.commandLine("-");
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("no child");
    if (pid_ == 0) {
      s.prepareChild();
      ::dup2(toChild[0], 0);
      ::dup2(fromChild[1], 1);
      int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(err, 2);
      ::close(toChild[1]);
      ::close(fromChild[0]);
      std::vector<char*> argv;
      for (std::string& a : args)
        argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
  }
  ~LiveRun() {
    if (in_ >= 0) ::close(in_);
    ::close(out_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  LiveRun(const LiveRun&) = delete;
  LiveRun& operator=(const LiveRun&) = delete;

  // Sends one command; its answer ("ok" or "error: ..."), or "" when the program is silent for
  // a minute or has gone.
  std::string send(const std::string& command) {
    const std::string line = command + "\n";
    if (!writeLine(line)) return "";
    return readLine();
  }
  bool ok(const std::string& command) { return send(command) == "ok"; }
  // Sends every line of a script; false at the first one not answered "ok".
  bool script(const std::string& text) {
    for (const std::string& line : splitLines(text)) {
      if (!line.empty() && !ok(line)) return false;
    }
    return true;
  }
  // The running scene's tree (a discarded value when the answer is not JSON).
  nlohmann::json dump() {
    if (!writeLine("dump -\n")) return {};
    std::string json;
    for (std::string l = readLine(); l != "end" && !l.empty(); l = readLine())
      json += l + "\n";
    readLine();  // the dump's own answer
    return nlohmann::json::parse(json, nullptr, false);
  }

  bool wait(double seconds) { return ok("wait " + std::to_string(seconds)); }
  bool tap(double x, double y) { return ok("tap " + std::to_string(x) + " " + std::to_string(y)); }
  bool drag(double x1, double y1, double x2, double y2, double seconds) {
    return ok("drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
              " " + std::to_string(y2) + " " + std::to_string(seconds));
  }
  // A place in window pixels: {x, y}, or any point type of a test that has x and y.
  struct Spot {
    double x = 0, y = 0;
    Spot(double px, double py) : x(px), y(py) {}
    template <typename Point>
    Spot(const Point& p) : x(p.x), y(p.y) {}  // implicit on purpose
  };
  bool tap(Spot p) { return tap(p.x, p.y); }
  bool drag(Spot from, Spot to, double seconds) {
    return drag(from.x, from.y, to.x, to.y, seconds);
  }
  bool screenshot(const std::string& path) { return ok("screenshot " + path); }

  // In the roster: the care mode `modeButton` (its picture), then the card of the pet in `slot`,
  // and a moment for the room to open. False when a step fails or there is no such card.
  bool openCard(const std::string& modeButton, int slot) {
    if (!ok("tap-picture " + modeButton) || !wait(1)) return false;
    const nlohmann::json roster = dump();
    const nlohmann::json* card = findNode(roster, [&](const nlohmann::json& n) {
      return n["picture"] == "VobieSelected.png" && n["tag"] == slot;
    });
    return card && tap((*card)["x"].get<double>(), (*card)["y"].get<double>()) && wait(2);
  }

  // The log lines so far, and how many of them contain `text`.
  std::vector<std::string> log() const { return splitLines(readFile(log_)); }
  int logCount(const std::string& text) const {
    int n = 0;
    for (const std::string& l : log()) {
      if (l.find(text) != std::string::npos) ++n;
    }
    return n;
  }
  std::string errors() const { return readFile(err_); }

  // Ends the script (quit, then the end of the input) and waits for the program; its exit code
  // (a sanitizer report makes it non-zero), or -1 when it had to be stopped after 30 s.
  int finish() {
    send("quit");
    ::close(in_);
    in_ = -1;
    int status = 0;
    for (int i = 0; i < 3000; ++i) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }

 private:
  bool writeLine(const std::string& line) {
    return in_ >= 0 && ::write(in_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }
  std::string readLine() {
    for (;;) {
      if (auto at = buffer_.find('\n'); at != std::string::npos) {
        std::string line = buffer_.substr(0, at);
        buffer_.erase(0, at + 1);
        return line;
      }
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 60000) <= 0) return "";
      char chunk[4096];
      ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) return "";
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

  std::string log_, err_;
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffer_;
};

}  // namespace scenario
