// test_record.cpp: a play in a window recorded with --record, and the recording replayed
// offscreen: the same save files, log lines and pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_fingers.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

namespace fs = std::filesystem;
using scenario::At;
using scenario::finger;
using scenario::readFile;
using scenario::rubbing;
using scenario::RunResult;
using scenario::Scenario;

// The log without what differs by place: the data folder's path.
std::vector<std::string> withoutPaths(const std::vector<std::string>& log,
                                      const std::string& data) {
  std::vector<std::string> out;
  for (std::string line : log) {
    for (std::size_t at = line.find(data); at != std::string::npos; at = line.find(data))
      line.replace(at, data.size(), "DATA");
    out.push_back(line);
  }
  return out;
}

// The files of a folder, by name, with their bytes.
std::map<std::string, std::string> filesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = readFile(entry.path().string());
  return files;
}

std::string headerValue(const std::string& recording, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(recording, m, std::regex(pattern)) ? m[1].str() : "";
}

// A window (SDL's display-less driver) played by a script of a child's touches: to the bathroom,
// the shampoo poured, the head rubbed without lifting while a second finger comes and goes, the
// game sent to the background and back, a picture. Its recording, edited as a person may (a
// comment, the picture's file), replays offscreen on the data folder it kept to the same files,
// the same log and the same picture.
TEST(Record, AWindowPlayReplaysOffscreenToTheSameFilesLogAndPicture) {
  Scenario window;
  window.fixture("bathroom/two-pets").now("2024-05-10 09:30").ads("none").window();
  fs::create_directories(window.file("handed-over"));
  const std::string recording = window.file("handed-over/play.txt");
  window.arg("--record").arg(recording);
  const At head{600, 322}, headEnd{800, 328}, other{300, 700};
  const std::string play =
      "wait 1\ntap-picture btnPlay1.png\nwait 1\ntap-picture stage2.png\nwait 2\n"
      "drag 1222 104 1000 200 700 296 0.6\nwait 0.8\n" +
      finger("down", 0, head) + rubbing(0, head, headEnd, 6, 8) + finger("down", 1, other) +
      rubbing(0, headEnd, head, 3, 8) + finger("up", 1, other) + rubbing(0, head, headEnd, 3, 8) +
      finger("up", 0, headEnd) + "wait 0.3\nbackground\nwait 0.5\nforeground\nwait 0.5\n" +
      "screenshot " + window.file("window.png") + "\nwait 0.2\n";
  // Played a command at a time: between commands the window runs frames of its own, as it does
  // while a child looks at the screen.
  scenario::LiveRun live(window);
  ASSERT_TRUE(live.script(play)) << live.errors();
  ASSERT_EQ(live.finish(), 0) << live.errors();
  const std::vector<std::string> playedLog = live.log();

  // What was recorded: the start it needs, then the fingers, a line each.
  const std::string text = readFile(recording);
  EXPECT_NE(text.find("--size 1368x912"), std::string::npos) << text.substr(0, 800);
  EXPECT_NE(text.find("LC_ALL=es_ES.UTF-8"), std::string::npos);
  const std::string now = headerValue(text, "--now '([0-9: -]+)'");
  const std::string seed = headerValue(text, "--seed ([0-9]+)");
  EXPECT_EQ(now, "2024-05-10 09:30:00");
  ASSERT_FALSE(seed.empty());
  EXPECT_NE(std::find(playedLog.begin(), playedLog.end(), "Random seed: " + seed), playedLog.end());
  for (const char* line :
       {"\ndown 0 1222 104  # ", "\ndown 0 600 322  # ", "\ndown 1 300 700", "\nup 1 300 700\n",
        "\nmove 0 800 328\n", "\nbackground\n", "\nforeground\n", "\nwait 0.0167\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }

  // Handed over: the recording and the data folder it kept. A replay writes its own picture.
  Scenario replay;
  fs::copy(window.file("handed-over/play-data"), replay.dataDir(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  replay.now(now).ads("none").arg("--seed").arg(seed);
  std::string edited =
      std::regex_replace(text, std::regex(window.file("window.png")), replay.file("replay.png"));
  edited = "# seen by a tester: the bath\n" + edited;
  RunResult again = replay.run(edited);
  ASSERT_EQ(again.exitCode, 0) << again.out;

  EXPECT_EQ(filesOf(window.dataDir()), filesOf(replay.dataDir()));
  EXPECT_EQ(withoutPaths(playedLog, window.dataDir()), withoutPaths(again.log, replay.dataDir()));
  const std::string picture = readFile(window.file("window.png"));
  EXPECT_EQ(scenario::pngSize(picture), (std::pair{1368, 912}));
  EXPECT_TRUE(picture == readFile(replay.file("replay.png"))) << "the pictures differ";
}

}  // namespace
