// script.cpp: parsing of script lines into commands.
#include "engine/host/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/services/local_clock.hpp"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// Turns one script line into a ScriptCommand, and turns text back into script words.
// parseScriptLine splits the line into words, takes the first as the command and checks the number
// and form of the others before it returns anything. `type` and `expect-log` go back to the raw
// line through restOfLine, because splitting would lose the blanks inside their text. The quoting
// functions are the reverse of splitScriptWords, so a change to the quoting rules has to be made
// on both sides.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// from_chars does not accept a leading plus, so it is stepped over by hand. It does read "inf" and
// "nan", which isfinite refuses.
bool parseNumber(const std::string& text, double& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [stop, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && stop == end && begin != end && std::isfinite(out);
}

// A minus sign is read as part of the number and then refused by `least`, which is 0 for fingers
// and 1 for counts.
bool parseWhole(const std::string& text, int& out, int least) {
  auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && stop == text.data() + text.size() && out >= least;
}

bool parseCount(const std::string& text, int& out) {
  return parseWhole(text, out, 1);
}

// The text after the command word: one quoted word, or the raw rest with its blanks trimmed.
std::optional<std::string> restOfLine(const std::string& line) {
  // Steps over leading blanks, the command word and the blanks after it. For `type a  b # c` the
  // rest is `a  b # c`; the comment is cut at the #, the trailing blank goes, and `a  b` remains
  // with both inner blanks.
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i]))
    ++i;
  while (i < line.size() && !isBlank(line[i]))
    ++i;
  while (i < line.size() && isBlank(line[i]))
    ++i;
  std::string rest = line.substr(i);
  if (rest.empty() || rest.front() != '"') {
    // A # that begins a word starts a comment here too.
    for (std::size_t k = 0; k < rest.size(); ++k) {
      if (rest[k] == '#' && (k == 0 || isBlank(rest[k - 1]))) {
        rest.resize(k);
        break;
      }
    }
  }
  while (!rest.empty() && isBlank(rest.back()))
    rest.pop_back();
  if (!rest.empty() && rest.front() == '"') {
    // The splitter undoes the escapes and drops a comment after the closing quote. More than one
    // word, as in `"a" b`, is an error, not a longer text.
    auto words = splitScriptWords(rest);
    if (!words || words->size() != 1) return std::nullopt;
    return words->front();
  }
  return rest;
}

}  // namespace

std::optional<std::vector<std::string>> splitScriptWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (isBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    bool quoted = false;
    // A blank ends the word only outside quotes, and quotes may open in mid-word: `a"b c"d` is the
    // single word `ab cd`. An empty pair of quotes gives an empty word.
    while (i < line.size() && (quoted || !isBlank(line[i]))) {
      char c = line[i++];
      if (c == '"') {
        quoted = !quoted;
      } else if (quoted && c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
        // The backslash is dropped and the character after it kept, so an escaped quote does not
        // close the word. Before other characters, or outside quotes, a backslash is ordinary
        // text.
        word += line[i++];
      } else {
        word += c;
      }
    }
    if (quoted) return std::nullopt;
    words.push_back(std::move(word));
  }
  return words;
}

// A line break in `text` is kept as it is, so a caller that writes one command a line has to take
// it out first, as ScriptRecorder::typed does.
std::string quotedScriptWord(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string scriptWord(const std::string& text) {
  // A backslash needs no quotes, since it is ordinary text outside them, and a # matters only as
  // the first character of a word.
  const bool plain =
      !text.empty() && text.front() != '#' &&
      std::none_of(text.begin(), text.end(), [](char c) { return isBlank(c) || c == '"'; });
  return plain ? text : quotedScriptWord(text);
}

// There are three outcomes: a command, an error text, or neither for a blank or comment line.
// Callers must look at `error` to tell the last two apart.
ScriptLine parseScriptLine(const std::string& line) {
  auto words = splitScriptWords(line);
  if (!words) return {std::nullopt, "a quote is not closed"};
  if (words->empty()) return {};
  const std::string& name = words->front();
  const std::vector<std::string> a(words->begin() + 1, words->end());
  ScriptCommand c;
  auto error = [](std::string message) { return ScriptLine{std::nullopt, std::move(message)}; };
  // The count must match exactly. Numbers read before a bad one are already stored, which does no
  // harm because the error path returns no command.
  auto numbers = [&](std::initializer_list<double*> outs) {
    if (a.size() != outs.size()) return false;
    std::size_t k = 0;
    for (double* out : outs) {
      if (!parseNumber(a[k++], *out)) return false;
    }
    return true;
  };

  if (name == "wait") {
    c.kind = Kind::Wait;
    if (!numbers({&c.seconds}) || c.seconds < 0) return error("wait wants SECONDS (0 or more)");
  } else if (name == "tap") {
    c.kind = Kind::Tap;
    if (!numbers({&c.x1, &c.y1})) return error("tap wants X Y");
  } else if (name == "drag") {
    // X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS: the finger goes down at the first point, slides through
    // the others in turn without lifting, and lifts at the last.
    c.kind = Kind::Drag;
    std::vector<double> values(a.size());
    // Two points and the time make five values at least, and pairs plus one time always make an
    // odd count.
    bool ok = a.size() >= 5 && a.size() % 2 == 1;
    for (std::size_t k = 0; ok && k < a.size(); ++k)
      ok = parseNumber(a[k], values[k]);
    // `ok` is tested first: with no arguments `values` is empty and back() would not be allowed.
    if (!ok || values.back() < 0) return error("drag wants X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS");
    // For 10 20 30 40 0.5, k takes 0 and 2, giving (10,20) and (30,40); at 4 the bound stops it,
    // which leaves 0.5 as the time.
    for (std::size_t k = 0; k + 1 < values.size(); k += 2)
      c.path.emplace_back(values[k], values[k + 1]);
    c.seconds = values.back();
    c.x1 = c.path.front().first, c.y1 = c.path.front().second;
    c.x2 = c.path.back().first, c.y2 = c.path.back().second;
  } else if (name == "down" || name == "move" || name == "up") {
    c.kind = name == "down" ? Kind::Down : name == "move" ? Kind::Move : Kind::Up;
    if (a.size() != 3 || !parseWhole(a[0], c.finger, 0) || !parseNumber(a[1], c.x1) ||
        !parseNumber(a[2], c.y1))
      return error(name + " wants FINGER X Y, FINGER a whole number from 0");
  } else if (name == "tap-picture") {
    c.kind = Kind::TapPicture;
    if (a.empty() || a.size() > 2 || a[0].empty() || (a.size() == 2 && !parseCount(a[1], c.count)))
      return error("tap-picture wants NAME [N], N counting from 1");
    c.text = a[0];
  } else if (name == "type") {
    c.kind = Kind::Type;
    auto rest = restOfLine(line);
    if (!rest) return error("type wants TEXT (or one \"quoted\" text)");
    c.text = *rest;
  } else if (name == "backspace") {
    c.kind = Kind::Backspace;
    if (a.size() > 1 || (a.size() == 1 && !parseCount(a[0], c.count)))
      return error("backspace wants [N], N counting from 1");
  } else if (name == "key") {
    c.kind = Kind::Key;
    if (a.size() != 1 || (a[0] != "return" && a[0] != "escape" && a[0] != "f11"))
      return error("key wants return, escape or f11");
    c.text = a[0];
  } else if (name == "screenshot" || name == "dump") {
    c.kind = name == "dump" ? Kind::Dump : Kind::Screenshot;
    if (a.size() != 1 || a[0].empty()) return error(name + " wants FILE");
    // A dump may name "-" but a screenshot may not.
    if (c.kind == Kind::Screenshot && a[0] == "-") return error("screenshot wants a FILE");
    c.text = a[0];
  } else if (name == "journal") {
    c.kind = Kind::Journal;
    if (a.size() != 2 || (a[0] != "audio" && a[0] != "ads") || a[1].empty())
      return error("journal wants audio|ads FILE");
    c.text = a[0];
    c.args = {a[1]};
  } else if (name == "background" || name == "foreground" || name == "quit") {
    c.kind = name == "background"   ? Kind::Background
             : name == "foreground" ? Kind::Foreground
                                    : Kind::Quit;
    if (!a.empty()) return error(name + " takes no arguments");
  } else if (name == "clock") {
    // A leading sign chooses a shift in hours, as in `clock +1.5`; anything else is read as a date
    // and time.
    if (a.size() == 1 && !a[0].empty() && (a[0].front() == '+' || a[0].front() == '-')) {
      c.kind = Kind::ClockShift;
      if (!parseNumber(a[0], c.hours)) return error("clock wants +HOURS");
    } else {
      c.kind = Kind::ClockSet;
      std::string text;
      // Joins the words with single blanks, so the date and time may be given with or without
      // quotes around them.
      for (const std::string& w : a)
        text += (text.empty() ? "" : " ") + w;
      auto when = LocalClock::parseLocal(text);
      if (!when) return error("clock wants +HOURS or \"YYYY-MM-DD HH:MM\"");
      c.when = *when;
    }
  } else if (name == "ad") {
    c.kind = Kind::Ad;
    if (a.size() < 2) return error("ad wants EVENT PLACEMENT [ARGS]");
    c.text = a[0];
    // args[0] is the placement and the event's own arguments follow; neither they nor the event
    // name are checked here.
    c.args.assign(a.begin() + 1, a.end());
  } else if (name == "expect-log") {
    c.kind = Kind::ExpectLog;
    auto rest = restOfLine(line);
    if (!rest || rest->empty()) return error("expect-log wants TEXT");
    c.text = *rest;
  } else {
    return error("unknown command \"" + name + "\"");
  }
  return {c, ""};
}

}  // namespace engine
