// test_script_recorder.cpp: a recording reads back as what was recorded: numbers, waits, typed
// text, the header's replay line, the kept data folder and the start a recording settles.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/script.hpp"
#include "engine/host/script_recorder.hpp"
#include "engine/services/local_clock.hpp"

namespace {

namespace fs = std::filesystem;
using engine::parseScriptLine;
using engine::ScriptCommand;
using engine::ScriptRecorder;

ScriptCommand parsed(const std::string& line) {
  auto r = parseScriptLine(line);
  EXPECT_TRUE(r.error.empty()) << line << ": " << r.error;
  return r.command.value_or(ScriptCommand{});
}

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class RecorderFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vobi-recorder-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// A finger's place goes to the game as a float: the written number must give that float back.
TEST(ScriptRecorder, NumbersReadBackAsTheSameFloat) {
  for (float v : {0.0f, -0.0f, 412.0f, 412.00003f, 0.1f, 1e-7f, -3.25f, 1234.5678f, 16383.999f,
                  683.99994f, 1.0f / 3}) {
    const std::string text = ScriptRecorder::number(v);
    const ScriptCommand c = parsed("move 0 " + text + " " + text);
    EXPECT_EQ(static_cast<float>(c.x1), v) << text;
  }
  EXPECT_EQ(ScriptRecorder::number(412), "412");
  EXPECT_EQ(ScriptRecorder::number(-0.0f), "0");
}

// A wait written for n frames steps n frames again, however long the pause.
TEST(ScriptRecorder, AWaitStepsAsManyFramesAsWerePlayed) {
  for (long n : {1L, 2L, 3L, 7L, 59L, 60L, 61L, 599L, 3601L, 86400L, 1234567L}) {
    const std::string text = ScriptRecorder::seconds(n);
    EXPECT_EQ(std::lround(parsed("wait " + text).seconds * 60), n) << text;
  }
  EXPECT_EQ(ScriptRecorder::seconds(60), "1");
  EXPECT_EQ(ScriptRecorder::seconds(90), "1.5");
  EXPECT_EQ(ScriptRecorder::seconds(1), "0.0167");
}

TEST(ScriptRecorder, WordsReadBackWhole) {
  for (const std::string text :
       {"end.png", "a picture.png", "#1.png", "say \"hi\"", "back\\slash", "", "a#b"}) {
    EXPECT_EQ(parsed("screenshot " + engine::scriptWord(text.empty() ? "x" : text)).text,
              text.empty() ? "x" : text);
    EXPECT_EQ(parsed("type " + engine::quotedScriptWord(text)).text, text);
  }
  EXPECT_EQ(engine::scriptWord("end.png"), "end.png");
}

// What the game was told, a line each, with the waits between them in frames; a typed text
// without its control characters (a text field drops them), nothing for one that has only them.
TEST_F(RecorderFiles, LinesComeInOrderWithTheFramesBetweenThem) {
  ScriptRecorder r;
  std::string error;
  engine::RecordingStart start;
  start.options.now = 0;
  ASSERT_TRUE(r.open((dir_ / "play.txt").string(), start, error)) << error;
  r.frame();
  r.frame();
  r.touch("down", 0, {100, 200.5f});
  r.touch("down", 1, {300, 400});
  r.frame();
  r.touch("move", 0, {101, 199});
  r.typed("Ana \"Lu\"\x01");
  r.typed("\n");
  for (int i = 0; i < 90; ++i)
    r.frame();
  r.command("background");
  r.comment("key f11: full screen or back, the window's own");
  r.frame();
  r.finish();
  const std::string text = readText(dir_ / "play.txt");
  const std::string body = text.substr(text.find("\n\n") + 2);
  EXPECT_EQ(body,
            "wait 0.0333\n"
            "down 0 100 200.5  # 0.03 s\n"
            "down 1 300 400  # 0.03 s\n"
            "wait 0.0167\n"
            "move 0 101 199\n"
            "type \"Ana \\\"Lu\\\"\"\n"
            "wait 1.5\n"
            "background\n"
            "# key f11: full screen or back, the window's own\n"
            "wait 0.0167\n"
            "# the end, after 1.57 s of play\n");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    EXPECT_TRUE(parseScriptLine(line).error.empty()) << line;
}

// The header says how to replay: the size, the clock and the seed the run used, the desktop's
// time zone and language, the simulated ads and the log level, each quoted for a shell.
TEST(ScriptRecorder, TheHeaderGivesTheReplaysCommandLine) {
  engine::RecordingStart start;
  start.options.width = 912;
  start.options.height = 1368;
  start.options.now = engine::LocalClock::parseLocal("2024-05-10 09:30:05");
  start.options.seed = 4294967295u;
  start.options.ads = engine::Ads::Availability::None;
  start.options.debugLog = true;
  start.dataCopy = "my plays/bath-data";
  start.timeZone = "Europe/Madrid";
  start.language = "es_ES.UTF-8";
  std::string all;
  for (const std::string& line : ScriptRecorder::header(start, "my plays/it's.txt"))
    all += line + "\n";
  EXPECT_NE(all.find("cp -r 'my plays/bath-data' replay-data"), std::string::npos) << all;
  EXPECT_NE(all.find("TZ=Europe/Madrid LC_ALL=es_ES.UTF-8 vobi --offscreen --data-dir "
                     "replay-data --script 'my plays/it'\\''s.txt' --size 912x1368 --now "
                     "'2024-05-10 09:30:05' --seed 4294967295 --ads none --log-level debug"),
            std::string::npos)
      << all;
}

// The data folder as it was: files and folders copied, links left out, and what an earlier
// recording of the same name kept is replaced; no data folder yet gives an empty one.
TEST_F(RecorderFiles, TheDataFolderIsKeptAsItWas) {
  const fs::path data = dir_ / "data";
  fs::create_directories(data / "inner");
  std::ofstream(data / "Data_AllVobi.plist") << "pets";
  std::ofstream(data / "inner" / "old.plist") << "old";
  fs::create_symlink("/etc/passwd", data / "link");
  const fs::path copy = dir_ / "play-data";
  fs::create_directories(copy);
  std::ofstream(copy / "stale.plist") << "stale";
  std::string error;
  ASSERT_TRUE(engine::copyDataFolder(data.string(), copy.string(), error)) << error;
  EXPECT_EQ(readText(copy / "Data_AllVobi.plist"), "pets");
  EXPECT_EQ(readText(copy / "inner" / "old.plist"), "old");
  EXPECT_FALSE(fs::exists(fs::symlink_status(copy / "link")));
  EXPECT_FALSE(fs::exists(copy / "stale.plist"));

  ASSERT_TRUE(engine::copyDataFolder((dir_ / "none").string(), copy.string(), error));
  EXPECT_TRUE(fs::is_empty(copy));
}

// A recording settles the clock and the seed the window would take, keeps the ones given, and
// is refused inside the data folder it would copy.
TEST_F(RecorderFiles, ARecordingSettlesTheStartAndStaysOutOfTheDataFolder) {
  engine::Options options;
  options.dataDir = (dir_ / "data").string();
  options.record = (dir_ / "play.txt").string();
  engine::Options used;
  ScriptRecorder recorder;
  std::string error;
  ASSERT_TRUE(engine::openRecording(options, used, recorder, error)) << error;
  EXPECT_TRUE(used.now && used.seed);
  EXPECT_TRUE(fs::is_directory(dir_ / "play-data"));
  recorder.finish();
  const std::string text = readText(dir_ / "play.txt");
  EXPECT_NE(text.find("--seed " + std::to_string(*used.seed)), std::string::npos) << text;

  options.seed = 7;
  options.now = 86400;
  ASSERT_TRUE(engine::openRecording(options, used, recorder, error)) << error;
  EXPECT_EQ(used.seed, 7u);
  EXPECT_EQ(used.now, 86400);
  recorder.finish();

  fs::create_directories(dir_ / "data" / "plays");
  options.record = (dir_ / "data" / "plays" / "play.txt").string();
  EXPECT_FALSE(engine::openRecording(options, used, recorder, error));
  EXPECT_NE(error.find("inside the data folder"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir_ / "data" / "plays" / "play-data"));
}

}  // namespace
