// script_runner.hpp: plays a script against a host session, frame by frame.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/host_session.hpp"
#include "engine/host/line_source.hpp"
#include "engine/host/script.hpp"

namespace engine {

// Class representing a script being played. The driver calls beforeFrame() before every frame;
// commands that take no time run at once, one after another, and a command that takes time
// turns into frame steps that run one per frame. Frame timing of the commands:
//   wait S   round(S * 60) frames (none for 0).
//   tap      the touch goes down, one frame runs, the touch goes up, one more frame runs, so
//            that what the release started (a scene change) has begun when the next command
//            runs. Two frames in all.
//   drag     down, one frame; then round(S * 60) steps (at least one), each moving the touch a
//            further equal part of the way and running one frame, the last one at the end
//            point; then up at the end point and one frame.
//   down, move, up   the finger goes down, moves or lifts at once, between frames: any number
//            of fingers at once, a `wait` between their steps (a move or an up of a finger
//            that is not down reaches nothing).
// tap and drag use finger 0, as the mouse does.
//
// Batch mode (a script file): the first failing command prints "error: line N: <line>: <why>"
// on the output and ends the script with exit code 1. Interactive mode (standard input): every
// command answers one line, "ok" or "error: <why>", after its last frame; the script goes on
// after an error. "dump -" (and "journal audio|ads -") writes the JSON and then a line "end"
// before the answer.
class ScriptRunner {
 public:
  enum class Mode { Batch, Interactive };
  enum class State { RunFrame, Idle, Finished };

  ScriptRunner(HostSession& session, LineSource& lines, Mode mode, std::FILE* out);

  // With `mayBlock`, waits for input instead of returning Idle.
  State beforeFrame(bool mayBlock);
  int exitCode() const { return exitCode_; }
  // Whether the script ended with quit (rather than running out of lines).
  bool quitAsked() const { return quitAsked_; }

  // A batch script is checked whole before it runs: the first line that is not a command, as
  // the message to print, or nothing when every line parses.
  static std::optional<std::string> firstInvalidLine(const std::vector<std::string>& lines);

 private:
  struct Step {
    long frames = 1;
    std::function<void()> before;
  };

  // Runs one command; false with `why` set when it failed.
  bool execute(const ScriptCommand& c, std::string& why);
  void tapAt(double x, double y);
  // Writes `json` to the file `target`, or to the output followed by a line "end" for "-".
  bool writeJson(const nlohmann::ordered_json& json, const std::string& target, std::string& why);
  void reply(const std::string& text);
  void fail(const std::string& line, const std::string& why);

  HostSession& session_;
  LineSource& lines_;
  Mode mode_;
  std::FILE* out_;
  std::deque<Step> steps_;
  bool awaitingReply_ = false;
  bool finished_ = false;
  bool quitAsked_ = false;
  int exitCode_ = 0;
  int lineNumber_ = 0;
};

// A script as the command line names it: a file (read and checked whole) or "-" for standard
// input, played interactively.
struct ScriptInput {
  std::unique_ptr<LineSource> lines;
  ScriptRunner::Mode mode = ScriptRunner::Mode::Batch;
};
// False with the message to print when the file cannot be read or a line is not a command.
bool openScript(const std::string& source, ScriptInput& out, std::string& error);

}  // namespace engine
