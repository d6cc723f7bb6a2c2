// script_runner.cpp: executing script commands between frames.
#include "engine/host/script_runner.hpp"

#include <cmath>
#include <fstream>

#include "engine/host/scene_dump.hpp"
#include "engine/host/service_journals.hpp"
#include "engine/scene/director.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/local_clock.hpp"

namespace engine {
namespace {

// Plays script lines against a host session. openScript supplies the lines, parsed whole
// beforehand when they come from a file, and beforeFrame pulls them one at a time, parses them and
// hands them to execute. Commands without duration act on the session at once, while taps, drags
// and waits fill the steps_ queue, which later calls drain one frame at a time before the next
// line is read. Success is answered once that queue is empty; a failure goes through fail, which
// ends a batch script but lets an interactive one continue.
constexpr double kFramesPerSecond = 60;
constexpr int kScriptTouch = 0;

// Rounds to the nearest frame: 0.01 s is 0.6 frames and gives 1, while 0.008 s is 0.48 and gives
// 0.
long framesFor(double seconds) {
  return std::lround(seconds * kFramesPerSecond);
}

// Commands that change or look at the game other than through the session's input: a recording
// of a scripted run keeps them as they are written.
bool actsOutsideTheSession(ScriptCommand::Kind kind) {
  using Kind = ScriptCommand::Kind;
  // A kind added without a case here falls to the default, and beforeFrame then does not pass its
  // line to recordCommand.
  switch (kind) {
    case Kind::Dump:
    case Kind::Journal:
    case Kind::ClockShift:
    case Kind::ClockSet:
    case Kind::Ad:
    case Kind::ExpectLog:
    case Kind::Quit:
      return true;
    default:
      return false;
  }
}

std::string jsonText(const nlohmann::ordered_json& j) {
  // Invalid UTF-8 in a label must not end the run: it is replaced in the dump.
  return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

ScriptRunner::ScriptRunner(HostSession& session, LineSource& lines, Mode mode, std::FILE* out)
    : session_(session), lines_(lines), mode_(mode), out_(out) {}

std::optional<std::string> ScriptRunner::firstInvalidLine(const std::vector<std::string>& lines) {
  // Stops at the first bad line and numbers it from 1, in the same form that fail uses at run
  // time.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ScriptLine parsed = parseScriptLine(lines[i]);
    if (!parsed.error.empty())
      return "error: line " + std::to_string(i + 1) + ": " + lines[i] + ": " + parsed.error;
  }
  return std::nullopt;
}

bool openScript(const std::string& source, ScriptInput& out, std::string& error) {
  // Standard input arrives while the game runs, so it cannot be parsed ahead; a bad line there is
  // reported by beforeFrame when its turn comes.
  if (source == "-") {
    out.lines = std::make_unique<DescriptorLines>(0);
    out.mode = ScriptRunner::Mode::Interactive;
    return true;
  }
  std::vector<std::string> lines;
  if (!LineList::readFile(source, lines)) {
    error = "error: cannot read the script " + source;
    return false;
  }
  if (auto invalid = ScriptRunner::firstInvalidLine(lines)) {
    error = *invalid;
    return false;
  }
  out.lines = std::make_unique<LineList>(std::move(lines));
  out.mode = ScriptRunner::Mode::Batch;
  return true;
}

void ScriptRunner::reply(const std::string& text) {
  if (mode_ != Mode::Interactive) return;
  // Flushed at once, or the answer could stay in the buffer while the sender waits for it before
  // writing its next command.
  std::fprintf(out_, "%s\n", text.c_str());
  std::fflush(out_);
}

void ScriptRunner::fail(const std::string& line, const std::string& why) {
  if (mode_ == Mode::Interactive) {
    reply("error: " + why);
    return;
  }
  // In batch mode the message goes to both the output and stderr, and beforeFrame reports Finished
  // on its next turn round the loop.
  std::string message = "error: line " + std::to_string(lineNumber_) + ": " + line + ": " + why;
  std::fprintf(out_, "%s\n", message.c_str());
  std::fflush(out_);
  std::fprintf(stderr, "%s\n", message.c_str());
  finished_ = true;
  exitCode_ = 1;
}

ScriptRunner::State ScriptRunner::beforeFrame(bool mayBlock) {
  for (;;) {
    // Queued steps come before anything else, so a command's frames have all run before its answer
    // is sent or another line is read.
    if (!steps_.empty()) {
      Step& s = steps_.front();
      if (s.before) {
        // The action is moved out and cleared so that it runs once, ahead of the step's first
        // frame. A step of 3 frames returns RunFrame three times and is dropped on the third.
        auto before = std::move(s.before);
        s.before = nullptr;
        before();
      }
      if (--s.frames <= 0) steps_.pop_front();
      return State::RunFrame;
    }
    // This stands ahead of the finished_ check so that quit still gets its "ok". A failed command
    // never sets the flag, so its error is its one answer.
    if (awaitingReply_) {
      awaitingReply_ = false;
      reply("ok");
    }
    if (finished_) return State::Finished;
    std::string line;
    LineSource::Status status = lines_.next(line, mayBlock);
    if (status == LineSource::Status::NotYet) return State::Idle;
    if (status == LineSource::Status::End) {
      finished_ = true;
      return State::Finished;
    }
    // Lines that hold no command are counted too, which keeps error messages in step with the
    // script's own numbering.
    ++lineNumber_;
    ScriptLine parsed = parseScriptLine(line);
    if (!parsed.error.empty()) {
      fail(line, parsed.error);
      continue;
    }
    if (!parsed.command) continue;
    std::string why;
    if (execute(*parsed.command, why)) {
      // Recorded after success, so a command that failed is left out of the recording.
      if (actsOutsideTheSession(parsed.command->kind)) session_.recordCommand(line);
      awaitingReply_ = true;
    } else {
      fail(line, why);
    }
  }
}

bool ScriptRunner::writeJson(const nlohmann::ordered_json& json, const std::string& target,
                             std::string& why) {
  std::string text = jsonText(json);
  if (target == "-") {
    std::fprintf(out_, "%s\nend\n", text.c_str());
    std::fflush(out_);
    return true;
  }
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  file << text << '\n';
  // Closing flushes the buffer, so the check below also catches a write that fails only at the
  // end, such as on a full disk.
  file.close();
  if (!file) {
    why = "cannot write " + target;
    return false;
  }
  return true;
}

void ScriptRunner::tapAt(double x, double y) {
  Vec2 p{static_cast<float>(x), static_cast<float>(y)};
  // Each touch is sent just before its frame. The queue is empty whenever a command executes, so
  // the touch down goes out within the same beforeFrame call.
  steps_.push_back({1, [this, p] { session_.touchBegan(kScriptTouch, p); }});
  steps_.push_back({1, [this, p] { session_.touchEnded(kScriptTouch, p); }});
}

bool ScriptRunner::execute(const ScriptCommand& c, std::string& why) {
  using Kind = ScriptCommand::Kind;
  switch (c.kind) {
    case Kind::Wait:
      // A wait that rounds to no frames queues nothing, since even a step of 0 frames would run
      // one.
      if (long n = framesFor(c.seconds); n > 0) steps_.push_back({n, nullptr});
      return true;
    case Kind::Tap:
      tapAt(c.x1, c.y1);
      return true;
    case Kind::Drag: {
      // The stroke's time is shared out among its legs by their lengths, a frame at least each.
      std::vector<Vec2> points;
      for (const auto& [x, y] : c.path)
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
      float length = 0;
      for (std::size_t k = 1; k < points.size(); ++k)
        length += (points[k] - points[k - 1]).length();
      // For legs of 100 and 50 pixels over 1 s, the 60 frames split into 40 and 20. Rounding and
      // the minimum of one frame a leg can make the total differ slightly from the time asked for.
      const long frames = std::max(1L, framesFor(c.seconds));
      const Vec2 first = points.front();
      steps_.push_back({1, [this, first] { session_.touchBegan(kScriptTouch, first); }});
      for (std::size_t k = 1; k < points.size(); ++k) {
        const Vec2 from = points[k - 1], to = points[k];
        // When all points coincide there is no length to divide by, so the legs share the time
        // equally.
        const float share = length > 0 ? (to - from).length() / length
                                       : 1.0f / static_cast<float>(points.size() - 1);
        const long n = std::max(1L, std::lround(static_cast<double>(frames) * share));
        for (long i = 1; i <= n; ++i) {
          float t = static_cast<float>(i) / static_cast<float>(n);
          // The last step takes the end point itself, free of the interpolation's rounding, so the
          // next leg starts exactly where this one stopped.
          Vec2 p = i == n ? to : from + (to - from) * t;
          steps_.push_back({1, [this, p] { session_.touchMoved(kScriptTouch, p); }});
        }
      }
      const Vec2 last = points.back();
      steps_.push_back({1, [this, last] { session_.touchEnded(kScriptTouch, last); }});
      return true;
    }
    case Kind::Down:
      // No step is queued for down, move and up, so several fingers can change between the same
      // two frames.
      session_.touchBegan(c.finger, {static_cast<float>(c.x1), static_cast<float>(c.y1)});
      return true;
    case Kind::Move:
      session_.touchMoved(c.finger, {static_cast<float>(c.x1), static_cast<float>(c.y1)});
      return true;
    case Kind::Up:
      session_.touchEnded(c.finger, {static_cast<float>(c.x1), static_cast<float>(c.y1)});
      return true;
    case Kind::TapPicture: {
      const Scene* scene = Director::getInstance().getRunningScene();
      std::vector<const Node*> items;
      if (scene) items = findMenuItemsShowing(*scene, c.text);
      // The count is also the one-based position of the item to tap: 2 needs two matches and takes
      // items[1].
      if (static_cast<int>(items.size()) < c.count) {
        why = items.empty() ? "no visible, enabled menu item shows " + c.text
                            : "only " + std::to_string(items.size()) +
                                  " visible, enabled menu items show " + c.text;
        return false;
      }
      // The point is worked out now and used for both touches, even if the item moves during the
      // frame between them.
      Vec2 centre = session_.tapPoint(*items[static_cast<std::size_t>(c.count - 1)]);
      tapAt(centre.x, centre.y);
      return true;
    }
    case Kind::Type:
      if (!session_.typeText(c.text)) {
        why = "no text field has the keyboard";
        return false;
      }
      return true;
    case Kind::Backspace:
      // Stops at the first refusal; the deletions already made stay.
      for (int i = 0; i < c.count; ++i) {
        if (!session_.backspace()) {
          why = "no text field has the keyboard";
          return false;
        }
      }
      return true;
    case Kind::Key:
      if (c.text == "escape") {
        session_.escape();
      } else if (c.text == "f11") {
        if (!session_.toggleFullscreen()) {
          why = "no window to show full screen";
          return false;
        }
      } else if (!session_.keyboardDone()) {
        why = "no text field has the keyboard";
        return false;
      }
      return true;
    case Kind::Screenshot:
      return session_.screenshot(c.text, why);
    case Kind::Dump:
      return writeJson(session_.dump(), c.text, why);
    case Kind::Journal:
      // Any name but "audio" selects the ads journal; the first argument is the target, a file or
      // "-".
      return writeJson(c.text == "audio" ? audioJournal() : adsJournal(), c.args.front(), why);
    case Kind::Background:
      session_.enterBackground();
      return true;
    case Kind::Foreground:
      session_.enterForeground();
      return true;
    case Kind::ClockShift:
      LocalClock::shared().moveBy(c.hours);
      return true;
    case Kind::ClockSet:
      LocalClock::shared().set(c.when);
      return true;
    case Kind::Ad: {
      // The first argument is passed on its own and the rest as a list, so at least one must be
      // present.
      std::vector<std::string> args(c.args.begin() + 1, c.args.end());
      if (!Ads::shared().fireScriptEvent(c.text, c.args.front(), args)) {
        why = "unknown ad event \"" + c.text + "\" or bad arguments";
        return false;
      }
      // Commands run between frames, where the plug-in's events are delivered.
      Ads::shared().deliverPendingEvents();
      return true;
    }
    case Kind::ExpectLog:
      if (!session_.logContains(c.text)) {
        why = "no log line so far contains \"" + c.text + "\"";
        return false;
      }
      return true;
    case Kind::Quit:
      // Only marks the end: beforeFrame still sends the answer before it returns Finished, and the
      // exit code is left as it is.
      finished_ = true;
      quitAsked_ = true;
      return true;
  }
  // Reached by a kind that has no case above.
  why = "unknown command";
  return false;
}

}  // namespace engine
