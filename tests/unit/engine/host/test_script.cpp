// test_script.cpp: how script lines read: words, quotes, comments and each command's arguments.
#include <gtest/gtest.h>

#include <string>

#include "engine/host/script.hpp"
#include "engine/services/local_clock.hpp"

namespace {

using engine::parseScriptLine;
using engine::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Reads a line that must be good. The checks do not stop the test, and a failed line gives a
// default command, so the caller can go on comparing without reading an empty optional.
ScriptCommand parsed(const std::string& line) {
  auto r = parseScriptLine(line);
  EXPECT_TRUE(r.error.empty()) << line << ": " << r.error;
  EXPECT_TRUE(r.command) << line;
  return r.command.value_or(ScriptCommand{});
}

// Reading a line has three outcomes: a command, an error, or neither. Blank lines and comments are
// the third, so a caller must not take a missing command for a mistake.
TEST(Script, BlankAndCommentLinesAreNoCommands) {
  for (const char* line : {"", "   ", "# a comment", "   # indented comment", "\t"}) {
    auto r = parseScriptLine(line);
    EXPECT_FALSE(r.command) << line;
    EXPECT_TRUE(r.error.empty()) << line;
  }
}

TEST(Script, CommandsReadTheirArguments) {
  // The comment after the argument is dropped before the arguments are counted. Otherwise "wait"
  // would be refused for having too many.
  ScriptCommand c = parsed("wait 2.5  # then go on");
  EXPECT_EQ(c.kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(c.seconds, 2.5);

  c = parsed("tap 10 20.5");
  EXPECT_EQ(c.kind, Kind::Tap);
  EXPECT_DOUBLE_EQ(c.x1, 10);
  EXPECT_DOUBLE_EQ(c.y1, 20.5);

  // The last number is the time in seconds, and the ones before it pair up into points.
  c = parsed("drag 1 2 3 4 0.5");
  EXPECT_EQ(c.kind, Kind::Drag);
  EXPECT_DOUBLE_EQ(c.x2, 3);
  EXPECT_DOUBLE_EQ(c.y2, 4);
  EXPECT_DOUBLE_EQ(c.seconds, 0.5);
  // Through more points: one stroke held down from the first to the last.
  c = parsed("drag 1 2 30 4 5 60 1.5");
  // Seven numbers make three points and a time. x2 and y2 hold the last point, (5, 60), and not
  // the second.
  EXPECT_EQ(c.path, (std::vector<std::pair<double, double>>{{1, 2}, {30, 4}, {5, 60}}));
  EXPECT_DOUBLE_EQ(c.x2, 5);
  EXPECT_DOUBLE_EQ(c.y2, 60);
  EXPECT_DOUBLE_EQ(c.seconds, 1.5);

  // Fingers by number, each on its own.
  c = parsed("down 2 10.5 -3");
  EXPECT_EQ(c.kind, Kind::Down);
  EXPECT_EQ(c.finger, 2);
  EXPECT_DOUBLE_EQ(c.x1, 10.5);
  // A coordinate may be negative, though a finger number may not: "down -1 10 10" is among the
  // malformed lines below.
  EXPECT_DOUBLE_EQ(c.y1, -3);
  EXPECT_EQ(parsed("move 0 1 2").kind, Kind::Move);
  c = parsed("up 17 3 4  # the second hand");
  EXPECT_EQ(c.kind, Kind::Up);
  EXPECT_EQ(c.finger, 17);

  c = parsed("tap-picture btnPlay1.png");
  EXPECT_EQ(c.kind, Kind::TapPicture);
  EXPECT_EQ(c.text, "btnPlay1.png");
  // The count may be left out and is then 1.
  EXPECT_EQ(c.count, 1);
  // The quotes keep the name one word. Without them "1.png" would stand where the count goes.
  EXPECT_EQ(parsed("tap-picture \"Body 1.png\" 3").count, 3);
  EXPECT_EQ(parsed("tap-picture \"Body 1.png\" 3").text, "Body 1.png");

  EXPECT_EQ(parsed("backspace").count, 1);
  EXPECT_EQ(parsed("backspace 4").count, 4);
  EXPECT_EQ(parsed("key return").text, "return");
  EXPECT_EQ(parsed("key f11").text, "f11");
  EXPECT_EQ(parsed("screenshot out/a.png").text, "out/a.png");
  // A lone "-" is taken by dump but refused by screenshot, as the malformed lines below show.
  EXPECT_EQ(parsed("dump -").text, "-");
  c = parsed("journal audio out/sounds.json");
  EXPECT_EQ(c.kind, Kind::Journal);
  // The first word goes into text and the words after it into args, the same split as for "ad"
  // below.
  EXPECT_EQ(c.text, "audio");
  EXPECT_EQ(c.args, std::vector<std::string>{"out/sounds.json"});
  EXPECT_EQ(parsed("background").kind, Kind::Background);
  EXPECT_EQ(parsed("foreground").kind, Kind::Foreground);
  EXPECT_EQ(parsed("quit").kind, Kind::Quit);

  c = parsed("ad failed banner1 \"no fill\"");
  EXPECT_EQ(c.kind, Kind::Ad);
  EXPECT_EQ(c.text, "failed");
  // A quoted argument stays one entry with its space and loses its quotes.
  EXPECT_EQ(c.args, (std::vector<std::string>{"banner1", "no fill"}));
}

// Unquoted text loses the blanks around it but keeps those inside. Quotes keep outer blanks, allow
// \" inside, and let a text start with #. Unquoted, a # starts a comment after a blank but not
// inside a word, so "a#b" stays whole and "x # comment" gives "x". An empty pair of quotes is a
// valid, empty text.
TEST(Script, TextCommandsTakeTheRestOfTheLineOrOneQuotedText) {
  struct Case {
    const char* line;
    const char* text;
  };
  const Case cases[] = {
      {"type Ana Luisa", "Ana Luisa"},
      {"type   Ñandú  ", "Ñandú"},
      {"type \"  spaced  \"", "  spaced  "},
      {"type \"say \\\"hi\\\"\"", "say \"hi\""},
      {"type \"#1\" # the first", "#1"},
      {"type a#b", "a#b"},
      {"type x # comment", "x"},
      {"type \"\"", ""},
      {"expect-log Mostrar publicidad: 1", "Mostrar publicidad: 1"},
      {"expect-log \"Written\"", "Written"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parsed(c.line).text, c.text) << c.line;
}

// A leading sign makes the argument a shift in hours, which may be negative or a fraction. A date
// and time sets the clock instead.
TEST(Script, TheClockMovesByHoursOrToADate) {
  ScriptCommand c = parsed("clock +36");
  EXPECT_EQ(c.kind, Kind::ClockShift);
  EXPECT_DOUBLE_EQ(c.hours, 36);
  EXPECT_DOUBLE_EQ(parsed("clock -1.5").hours, -1.5);

  c = parsed("clock \"2024-12-31 23:59\"");
  EXPECT_EQ(c.kind, Kind::ClockSet);
  // The expected value comes from the same local-time reading, so the test does not depend on the
  // time zone it runs in.
  EXPECT_EQ(c.when, *engine::LocalClock::parseLocal("2024-12-31 23:59"));
  // Without quotes the date and the time are two words, and must still read as the same moment.
  EXPECT_EQ(parsed("clock 2024-12-31 23:59").when, c.when);
}

// A line that cannot be read gives an error and no command, even when its first words make sense.
TEST(Script, MalformedLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* mentions;
  };
  // Several rows sit just past a limit. "drag 1 2 3 4 5 6" leaves five coordinates once the time
  // is taken off, which do not pair up. "nan" is refused although number parsers commonly accept
  // it, and 30 February has the right form but is no day.
  const Case cases[] = {
      {"wiat 1", "unknown command \"wiat\""},
      {"wait", "wait wants"},
      {"wait -1", "wait wants"},
      {"wait nan", "wait wants"},
      {"wait 1 2", "wait wants"},
      {"tap 10", "tap wants"},
      {"tap ten 20", "tap wants"},
      {"drag 1 2 3 4", "drag wants"},
      {"drag 1 2 3 4 5 6", "drag wants"},
      {"down 0 10", "down wants FINGER X Y"},
      {"down -1 10 10", "down wants"},
      {"move one 10 10", "move wants"},
      {"up 0 10 10 10", "up wants"},
      {"up 1.5 10 10", "up wants"},
      {"tap-picture", "tap-picture wants"},
      {"tap-picture a.png 0", "tap-picture wants"},
      {"tap-picture a.png two", "tap-picture wants"},
      {"backspace 0", "backspace wants"},
      {"key tab", "key wants"},
      {"screenshot", "screenshot wants"},
      {"screenshot -", "screenshot wants"},
      {"dump a b", "dump wants"},
      {"journal audio", "journal wants"},
      {"journal music out.json", "journal wants"},
      {"quit now", "takes no arguments"},
      {"clock tomorrow", "clock wants"},
      {"clock \"2024-02-30 10:00\"", "clock wants"},
      {"clock +x", "clock wants"},
      {"ad received", "ad wants"},
      {"expect-log", "expect-log wants"},
      {"type \"open", "quote"},
  };
  for (const Case& c : cases) {
    auto r = parseScriptLine(c.line);
    EXPECT_FALSE(r.command) << c.line;
    // Part of the message is enough, so its wording can grow without touching the table, as long
    // as it still names the command or the fault.
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.line << ": " << r.error;
  }
}

}  // namespace
