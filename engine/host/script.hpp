// script.hpp: the commands of a host script, one a line.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One parsed script command. Coordinates are window pixels with the origin at the top-left.
struct ScriptCommand {
  enum class Kind {
    Wait,        // seconds
    Tap,         // x, y
    Drag,        // x1, y1, x2, y2, seconds; `path` holds every point, first to last
    Down,        // finger, x1, y1: a finger touches the window
    Move,        // finger, x1, y1: a finger that is down slides there
    Up,          // finger, x1, y1: a finger that is down lifts there
    TapPicture,  // text = picture, count = N (1-based)
    Type,        // text
    Backspace,   // count
    Key,         // text = "return", "escape" or "f11" (full screen, in a window)
    Screenshot,  // text = file
    Dump,        // text = file or "-"
    Journal,     // text = "audio" or "ads", args = {file or "-"}
    Background,
    Foreground,
    ClockShift,  // hours
    ClockSet,    // when
    Ad,          // text = event, args = placement then the event's arguments
    ExpectLog,   // text
    Quit,
  };
  Kind kind = Kind::Quit;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double seconds = 0;
  double hours = 0;
  int count = 1;
  int finger = 0;  // down, move, up: which finger (0 is also the mouse's, and tap's and drag's)
  std::time_t when = 0;
  // A drag's points in order (x, y); a drag through more than two points is one held stroke.
  std::vector<std::pair<double, double>> path;
  std::string text;
  std::vector<std::string> args;
};

struct ScriptLine {
  std::optional<ScriptCommand> command;  // nothing for a blank or comment line
  std::string error;                     // set when the line is not a valid command
};

// Parses one line. Words are separated by blanks; "double quotes" group a word (a backslash
// escapes a quote or a backslash inside); a # that begins a word outside quotes starts a comment.
// `type` and `expect-log` take the rest of the line as their text (or one quoted word).
ScriptLine parseScriptLine(const std::string& line);

// Splits into words as described above; nothing when a quote is left open.
std::optional<std::vector<std::string>> splitScriptWords(const std::string& line);

// `text` as one word that splitScriptWords reads back as it is: in quotes (a backslash before a
// quote or a backslash inside) always, or only where it needs them.
std::string quotedScriptWord(const std::string& text);
std::string scriptWord(const std::string& text);

}  // namespace engine
