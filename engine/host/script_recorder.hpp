// script_recorder.hpp: writes a play in a window as a script that replays it offscreen.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/host/options.hpp"

namespace engine {

// What a replay must start from to play the recorded run again: the command line's choices as
// they were taken (the clock and the seed a window picks for itself included) and the desktop
// settings the game reads.
struct RecordingStart {
  Options options;       // with `now` and `seed` set
  std::string dataCopy;  // the folder holding the data folder as it was at launch
  std::string timeZone;  // a value for TZ
  std::string language;  // the locale the game's language follows, for LC_ALL
};

// Class representing a recording in progress, written as it goes (each line flushed, so that a
// run that ends badly leaves every line up to its end).
//
// Lines are commands of the script language: what reached the game (fingers, keys, text, the
// background and the foreground, screenshots, a script's own clock, ad and dump commands) in
// the order it did, with a `wait` for the frames (of exactly 1/60 s) that passed between them.
// A `down` carries the time of play as a comment, for a person looking for a moment.
class ScriptRecorder {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Opens (and empties) `path` and writes the header; false with `error` set when it cannot.
  bool open(const std::string& path, const RecordingStart& start, std::string& error);
  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }

  // One frame passed.
  void frame() { ++pendingFrames_; }
  // A command, after the wait for the frames that passed since the line before it.
  void command(const std::string& line);
  // A line for the reader only: what happened in the window that a replay has no part in.
  void comment(const std::string& text);
  // A finger (`verb` down, move or up) at a point in window pixels.
  void touch(const char* verb, int finger, Vec2 window);
  // Typed text, control characters left out (a text field drops them too).
  void typed(const std::string& text);
  // Where a picture taken at a key press goes (beside the recording, named after it and
  // numbered), and the name its `screenshot` line gives (the file name alone, so that a replay
  // writes its own picture in the folder it runs in).
  struct Shot {
    std::string file;
    std::string name;
  };
  Shot nextShot();
  // Writes the frames after the last command and a closing comment, then closes the file.
  void finish();

  // The parts of a line: a number that reads back as the same float, and the seconds of a
  // number of frames that a `wait` turns back into as many.
  static std::string number(float value);
  static std::string seconds(long frames);
  // The header's lines (without their "# "): what was recorded, and the command line that
  // replays it.
  static std::vector<std::string> header(const RecordingStart& start, const std::string& path);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  void write(const std::string& line);
  void flushWait();

  std::unique_ptr<std::FILE, Closer> file_;
  std::string path_;
  long pendingFrames_ = 0;
  long frames_ = 0;  // frames written as waits so far
  int shots_ = 0;
};

// Starts the recording `options.record` names: the clock and the seed the run will use are
// settled in `used` (the options given, or now and a seed from the clock), the data folder is
// copied beside the recording (see dataCopyFor) and the header is written. False with `error`
// set when that fails.
bool openRecording(const Options& options, Options& used, ScriptRecorder& recorder,
                   std::string& error);
// The folder a recording keeps the data folder in as it was at launch: "<name>-data" beside it.
std::string dataCopyFor(const std::string& recording);

// The desktop's time zone as a TZ value: $TZ, else the zone /etc/localtime names, else UTC.
std::string desktopTimeZone();
// The locale the game's language follows: the first of LC_ALL, LC_MESSAGES and LANG that is set
// ("C" when none is).
std::string desktopLanguageLocale();
// Copies the regular files and folders of `from` (when it exists) into `to`, replacing what an
// earlier recording left there; false with `error` set when that fails.
bool copyDataFolder(const std::string& from, const std::string& to, std::string& error);

}  // namespace engine
