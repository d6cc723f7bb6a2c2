// script_recorder.cpp: recording lines, their numbers and quoting, the header and the data copy.
#include "engine/host/script_recorder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/host/host_hooks.hpp"
#include "engine/host/script.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Records a play as a script that can be replayed offscreen. openRecording fixes the start time
// and seed, copies the data folder and only then opens the recorder, whose open() writes a
// commented header with the replay command. During play, frames gathered in pendingFrames_ become
// one `wait` line just before the next command or comment, so the order and timing of the input
// are kept. finish() writes the last wait and the total, then closes the file.
std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The format is the one --now reads, seconds included, so the header can pass it straight back.
std::string localTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// A word as a POSIX shell reads it back.
std::string shellWord(const std::string& word) {
  // An empty word is not plain: without quotes it would vanish from the command line.
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_./:=+-@%,") == std::string::npos;
  if (plain) return word;
  std::string out = "'";
  // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'.
  for (char c : word)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

bool ScriptRecorder::open(const std::string& path, const RecordingStart& start,
                          std::string& error) {
  file_.reset(std::fopen(path.c_str(), "w"));
  if (!file_) {
    error = "cannot write the recording " + path;
    return false;
  }
  path_ = path;
  // Each header line becomes a comment, which the script parser skips on replay.
  for (const std::string& line : header(start, path))
    write(line.empty() ? "#" : "# " + line);
  write("");
  return true;
}

void ScriptRecorder::write(const std::string& line) {
  if (!file_) return;
  std::fputs(line.c_str(), file_.get());
  std::fputc('\n', file_.get());
  // Flushed line by line, so the lines written so far do not sit in the program's buffer if it
  // ends abruptly.
  std::fflush(file_.get());
}

void ScriptRecorder::flushWait() {
  if (pendingFrames_ == 0) return;
  write("wait " + seconds(pendingFrames_));
  // frames_ holds only the frames already written as waits; the pending ones are added here and
  // cleared, so none is counted twice.
  frames_ += pendingFrames_;
  pendingFrames_ = 0;
}

void ScriptRecorder::command(const std::string& line) {
  flushWait();
  write(line);
}

void ScriptRecorder::comment(const std::string& text) {
  flushWait();
  write("# " + text);
}

void ScriptRecorder::touch(const char* verb, int finger, Vec2 window) {
  std::string line = std::string(verb) + " " + std::to_string(finger) + " " + number(window.x) +
                     " " + number(window.y);
  // The wait is flushed before the time is formatted, so that frames_ includes the frames just
  // played; the flush inside command() then finds nothing pending. The time follows a # and is
  // ignored on replay.
  if (std::string(verb) == "down") {
    flushWait();
    line += "  # " + formatted("%.2f", static_cast<double>(frames_) * kFrameSeconds) + " s";
  }
  command(line);
}

void ScriptRecorder::typed(const std::string& text) {
  std::string kept;
  for (char c : text) {
    // Plain char may be signed, and the bytes of non-ASCII UTF-8 text would then be negative and
    // fail the test below. Control characters are dropped, so a line break cannot split the
    // command in two.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) kept += c;
  }
  if (!kept.empty()) command("type " + quotedScriptWord(kept));
}

ScriptRecorder::Shot ScriptRecorder::nextShot() {
  const fs::path recording(path_);
  // The counter rises first, so for runs/play.txt the first picture is play-1.png, returned with
  // its folder and as a bare name.
  const std::string name = recording.stem().string() + "-" + std::to_string(++shots_) + ".png";
  return {(recording.parent_path() / name).string(), name};
}

void ScriptRecorder::finish() {
  if (!file_) return;
  // Must come before the closing line, whose total is taken from frames_.
  flushWait();
  write("# the end, after " + formatted("%.2f", static_cast<double>(frames_) * kFrameSeconds) +
        " s of play");
  file_.reset();
}

std::string ScriptRecorder::number(float value) {
  // Nine significant digits read back as the same float, and whole pixels stay whole.
  std::string text = formatted("%.9g", static_cast<double>(value));
  return text == "-0" ? "0" : text;
}

std::string ScriptRecorder::seconds(long frames) {
  // Four decimals are within a hundredth of a frame of the count, which `wait` rounds back to.
  std::string text = formatted("%.4f", static_cast<double>(frames) * kFrameSeconds);
  // The decimal point ends the stripping, so zeros of the whole part survive: 600 frames give
  // 10.0000, then "10.", then "10". 90 frames give 1.5.
  while (text.back() == '0')
    text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::vector<std::string> ScriptRecorder::header(const RecordingStart& start,
                                                const std::string& path) {
  const Options& o = start.options;
  const std::string size = std::to_string(o.width) + "x" + std::to_string(o.height);
  const std::string now = o.now ? localTime(*o.now) : "";
  // The time zone and language are set in front of the command, so the replay reads --now as the
  // same moment. It runs on replay-data, a second copy, which leaves the recorded one unchanged
  // for further replays.
  std::string replay = "TZ=" + shellWord(start.timeZone) + " LC_ALL=" + shellWord(start.language) +
                       " vobi --offscreen --data-dir replay-data --script " + shellWord(path) +
                       " --size " + size + " --now " + shellWord(now);
  if (o.seed) replay += " --seed " + std::to_string(*o.seed);
  if (o.ads != Ads::Availability::Off)
    replay += o.ads == Ads::Availability::All ? " --ads all" : " --ads none";
  if (o.debugLog) replay += " --log-level debug";
  return {
      "Vobi, played in a window of " + size + " from " + now + " (local time), recorded.",
      "To see the same play again, offscreen and on a copy of the data folder it started with:",
      "  rm -rf replay-data && cp -r " + shellWord(start.dataCopy) + " replay-data",
      "  " + replay,
      "(add --draw-every-frame to draw every frame as the window did, and put screenshot FILE",
      "or dump FILE lines where you want to look). Fingers are down|move|up FINGER X Y in window",
      "pixels, the mouse being finger 0; wait S lets S seconds of play pass in frames of 1/60 s.",
      "Lines may be edited; # starts a comment.",
  };
}

bool openRecording(const Options& options, Options& used, ScriptRecorder& recorder,
                   std::string& error) {
  used = options;
  if (!options.record) return true;
  // A replay needs a definite start time and seed, so missing ones are chosen here. The header
  // prints the values in `used`, and the play has to run with those same values to be repeatable.
  if (!used.now) used.now = std::time(nullptr);
  if (!used.seed) used.seed = clockSeed();
  const std::string copy = dataCopyFor(*options.record);
  // Inside the data folder, the copy would take in itself and the recording would be part of
  // the data it replays.
  std::error_code ec;
  const fs::path data = fs::weakly_canonical(options.dataDir, ec);
  // Made absolute first, because a bare file name has an empty parent path.
  const fs::path target = fs::weakly_canonical(fs::absolute(*options.record, ec).parent_path(), ec);
  // Compares whole path components: if the data folder runs out first, the target lies inside it.
  // /a/data/rec is inside /a/data, while /a/data2 is not, though its text begins the same.
  const auto [end, _] = std::mismatch(data.begin(), data.end(), target.begin(), target.end());
  if (!ec && end == data.end()) {
    error = "the recording cannot be kept inside the data folder " + options.dataDir;
    return false;
  }
  if (!copyDataFolder(options.dataDir, copy, error)) return false;
  return recorder.open(*options.record, {used, copy, desktopTimeZone(), desktopLanguageLocale()},
                       error);
}

// For runs/play.txt the copy is runs/play-data.
std::string dataCopyFor(const std::string& recording) {
  const fs::path path(recording);
  return (path.parent_path() / (path.stem().string() + "-data")).string();
}

std::string desktopTimeZone() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) return tz;
  std::error_code ec;
  // Where this is a link, the zone name is the part after "zoneinfo/":
  // /usr/share/zoneinfo/Europe/Paris gives Europe/Paris. Otherwise /etc/timezone is tried, and UTC
  // is the last resort.
  const fs::path zone = fs::read_symlink("/etc/localtime", ec);
  if (!ec) {
    const std::string text = zone.string();
    const std::string mark = "zoneinfo/";
    if (std::size_t at = text.find(mark); at != std::string::npos)
      return text.substr(at + mark.size());
  }
  std::ifstream named("/etc/timezone");
  std::string line;
  if (std::getline(named, line) && !line.empty()) return line;
  return "UTC";
}

std::string desktopLanguageLocale() {
  // The first variable that is set and not empty wins, in the order in which the C library ranks
  // them for messages.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "C";
}

bool copyDataFolder(const std::string& from, const std::string& to, std::string& error) {
  std::error_code ec;
  // Whatever was at `to` is deleted, so files of an earlier recording do not mix with this copy. A
  // folder that does not exist is no error.
  fs::remove_all(to, ec);
  if (ec) {
    error = "cannot replace " + to + ": " + ec.message();
    return false;
  }
  fs::create_directories(to, ec);
  // A data folder that does not exist yet leaves an empty copy and counts as success.
  if (!ec && fs::is_directory(from)) {
    // Links and other special files are left out: a replay needs the files' contents.
    for (auto it = fs::recursive_directory_iterator(from, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const fs::path target = fs::path(to) / fs::relative(it->path(), from);
      // Tested first because is_directory and is_regular_file follow links and would answer for
      // the link's target.
      if (it->is_symlink()) {
        it.disable_recursion_pending();
      } else if (it->is_directory()) {
        // A folder is visited before its contents, so it exists in the copy by the time its files
        // are copied.
        fs::create_directories(target, ec);
      } else if (it->is_regular_file()) {
        fs::copy_file(it->path(), target, ec);
      }
    }
  }
  if (ec) {
    error = "cannot copy the data folder " + from + " to " + to + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
