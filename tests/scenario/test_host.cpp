// test_host.cpp: the host as a script sees it, on the engine's demonstration scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

using scenario::findByTag;
using scenario::findNode;
using scenario::RunResult;
using scenario::Scenario;

// The demonstration's moving pet (tag 1) travels a third of the view in 2 s.
double petX(const nlohmann::json& dump) {
  const nlohmann::json* pet = findByTag(dump, 1);
  return pet ? (*pet)["x"].get<double>() : -1;
}

TEST(HostScript, AFailingCommandStopsTheScriptAndNamesItsLine) {
  Scenario s;
  s.demo();
  RunResult r = s.run("wait 0.1\n# looking for a button\ntap-picture nowhere.png\nquit\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("error: line 3: tap-picture nowhere.png: no visible, enabled menu item"),
            std::string::npos)
      << r.out;

  r = s.run("tap 10 10\nexpect-log demo tap 1 at 10,10\nexpect-log demo tap 2\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("line 3: expect-log demo tap 2"), std::string::npos) << r.out;

  // A line that is no command fails the script before anything runs.
  r = s.run("screenshot " + s.file("early.png") + "\nwait x\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("error: line 2: wait x: wait wants"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(s.file("early.png")));

  EXPECT_EQ(s.run("wait 0.5\nexpect-log demo launched\n").exitCode, 0);
}

TEST(HostScript, TheDumpDescribesEveryNodeWithTheSameFieldsInWindowPixels) {
  Scenario s;
  s.demo().size(1000, 600);
  RunResult r = s.run("wait 0.1\ndump " + s.file("tree.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  nlohmann::json tree = s.readJson(s.file("tree.json"));
  EXPECT_EQ(tree["type"], "scene");

  int nodes = 0;
  findNode(tree, [&](const nlohmann::json& n) {
    ++nodes;
    for (const char* key : {"type", "picture", "tag", "z", "x", "y", "width", "height", "scale",
                            "rotation", "opacity", "visible", "enabled", "text", "children"})
      EXPECT_TRUE(n.contains(key)) << key << " missing in " << n["type"];
    EXPECT_EQ(n.size(), 15u);
    return false;
  });
  EXPECT_GT(nodes, 8);

  // The title label sits at (W / 2, 0.92 H) in view pixels: 48 px below the window's top.
  const nlohmann::json* title = findByTag(tree, 4);
  ASSERT_TRUE(title);
  EXPECT_EQ((*title)["type"], "label");
  EXPECT_EQ((*title)["text"], "Vobi engine demo");
  EXPECT_NEAR((*title)["x"].get<double>(), 500, 0.01);
  EXPECT_NEAR((*title)["y"].get<double>(), 48, 0.01);
  EXPECT_GT((*title)["width"].get<double>(), 100);

  const nlohmann::json* play = findNode(tree, [](const nlohmann::json& n) {
    return n["type"] == "menu-item" && n["picture"] == "btnPlay1.png";
  });
  ASSERT_TRUE(play);
  EXPECT_EQ((*play)["enabled"], true);
  EXPECT_EQ((*play)["visible"], true);
  EXPECT_EQ((*play)["opacity"], 255);

  // The translucent band: its own opacity, and as wide as the view although cut from a tiny
  // picture.
  const nlohmann::json* band =
      findNode(tree, [](const nlohmann::json& n) { return n["picture"] == "pixelTransBlack.png"; });
  ASSERT_TRUE(band);
  EXPECT_EQ((*band)["opacity"], 150);
  EXPECT_NEAR((*band)["width"].get<double>(), 1000, 0.01);
}

TEST(HostScript, PictureTapsReachButtonsAndTheAdCardTakesEveryTouchUntilClosed) {
  Scenario s;
  s.demo().size(1000, 600);
  // The play button opens the interstitial; a tap elsewhere then goes to the card, not the
  // game; the close button at the card's top right closes it.
  RunResult r = s.run(
      "wait 0.2\n"
      "tap-picture btnPlay1.png\n"
      "wait 0.1\n"
      "screenshot " +
      s.file("card.png") +
      "\n"
      "tap 300 300\n"
      "tap 936 64\n"
      "wait 0.1\n"
      "tap 300 300\n"
      "expect-log demo ad dismissed: intersticial1\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(r.logged("demo play"));
  int taps = 0;
  for (const std::string& line : r.log)
    taps += line.rfind("demo tap ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(taps, 1);  // only the one after the card closed
  EXPECT_TRUE(r.logged("demo tap 1 at 300,300"));
}

TEST(HostScript, TypingGoesToTheAttachedFieldOneCharacterAtATime) {
  Scenario s;
  s.demo().size(1000, 600);
  RunResult r = s.run("type too early\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("no text field has the keyboard"), std::string::npos) << r.out;

  // The name field (tag 6) sits at (500, 600 - 0.74 * 600) in window pixels.
  r = s.run(
      "tap 500 156\n"
      "type Ñandú Luisa Pérez\n"  // 18 characters: the 13th and later are refused
      "backspace 2\n"
      "key return\n"
      "dump " +
      s.file("tree.json") +
      "\n"
      "backspace\n");
  EXPECT_EQ(r.exitCode, 1);  // the last backspace: the field let the keyboard go
  EXPECT_NE(r.out.find("line 6: backspace"), std::string::npos) << r.out;
  EXPECT_TRUE(r.logged("demo field event 0: "));
  EXPECT_TRUE(r.logged("demo field event 2: Ñ"));
  EXPECT_TRUE(r.logged("demo field event 2: Ñandú Luisa "));
  EXPECT_FALSE(r.logged("demo field event 2: Ñandú Luisa P"));
  EXPECT_TRUE(r.logged("demo field event 3: Ñandú Luis"));
  EXPECT_TRUE(r.logged("demo field event 1: Ñandú Luis"));
  nlohmann::json tree = s.readJson(s.file("tree.json"));
  const nlohmann::json* field = findByTag(tree, 6);
  ASSERT_TRUE(field);
  EXPECT_EQ((*field)["text"], "Ñandú Luis");
}

TEST(HostScript, ScreenshotsArePngsOfTheViewAndRunsRepeatExactly) {
  const std::string script =
      "wait 0.5\n"
      "tap 200 150\n"
      "drag 100 100 400 300 0.5\n"
      "ad received banner2\n"
      "wait 0.25\n"
      "screenshot shot.png\n"
      "dump tree.json\n";
  std::string shots[2], trees[2];
  std::vector<std::string> logs[2];
  for (int i = 0; i < 2; ++i) {
    Scenario s;
    s.demo().size(640, 400);
    std::string local = script;
    for (const char* name : {"shot.png", "tree.json"})
      local.replace(local.find(name), std::string(name).size(), s.file(name));
    RunResult r = s.run(local);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    shots[i] = scenario::readFile(s.file("shot.png"));
    trees[i] = scenario::readFile(s.file("tree.json"));
    logs[i] = r.log;
  }
  EXPECT_EQ(scenario::pngSize(shots[0]), (std::pair{640, 400}));
  EXPECT_EQ(shots[0], shots[1]);
  EXPECT_EQ(trees[0], trees[1]);
  EXPECT_EQ(logs[0], logs[1]);
}

// Offscreen frames are drawn only for screenshots, unless --draw-every-frame asks for every one (as
// a window draws them): the run is the same, every frame is drawn.
TEST(HostScript, DrawingEveryFrameOffscreenDrawsThemAllAndChangesNothingElse) {
  std::vector<std::string> logs[2];
  std::string shots[2];
  for (int i = 0; i < 2; ++i) {
    Scenario s;
    s.demo();
    if (i == 1) s.arg("--draw-every-frame");
    RunResult r = s.run("wait 1\ndrag 100 100 400 300 0.5\nscreenshot " + s.file("shot.png") +
                        "\nwait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    logs[i] = r.log;
    shots[i] = scenario::readFile(s.file("shot.png"));
  }
  ASSERT_FALSE(logs[1].empty());
  const std::string last = logs[1].back();
  logs[1].pop_back();
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(shots[0], shots[1]);
  // Every frame run was drawn, and the screenshot once more.
  unsigned drawn = 0, run = 0;
  ASSERT_EQ(std::sscanf(last.c_str(), "Frames drawn: %u of %u", &drawn, &run), 2) << last;
  EXPECT_GE(run, 120u);
  EXPECT_EQ(drawn, run + 1);
}

// A window taller than it is wide shows a landscape view as wide as the window, with bars
// above and below: taps in window pixels land in the view, and taps on the bars reach nothing.
TEST(HostScript, APortraitWindowShowsALandscapeViewBetweenBars) {
  Scenario s;
  s.demo().size(600, 1000);  // the view: 600 x 400, from y = 300 to 700 of the window
  RunResult r = s.run(
      "wait 0.2\n"
      "tap 100 650\n"
      "tap 300 100\n"
      "tap 300 950\n"
      "tap 0 300\n"
      "screenshot " +
      s.file("portrait.png") + "\ndump " + s.file("tree.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(r.logged("demo tap 1 at 100,350"));
  EXPECT_TRUE(r.logged("demo tap 2 at 0,0"));  // the view's top-left corner is still the view
  int taps = 0;
  for (const std::string& line : r.log)
    taps += line.rfind("demo tap ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(scenario::pngSize(scenario::readFile(s.file("portrait.png"))), (std::pair{600, 1000}));
  // The title label at (W / 2, 0.92 H) of the view: 32 px below the view's top, 332 in the window.
  const nlohmann::json tree = s.readJson(s.file("tree.json"));
  const nlohmann::json* title = findByTag(tree, 4);
  ASSERT_TRUE(title);
  EXPECT_NEAR((*title)["x"].get<double>(), 300, 0.01);
  EXPECT_NEAR((*title)["y"].get<double>(), 332, 0.01);
}

// The game's own log lines always; the host's tracing of every touch only when asked for.
TEST(HostScript, TouchesAreTracedOnlyAtTheDebugLogLevel) {
  const std::string script = "wait 0.2\ndrag 100 100 400 300 0.5\n";
  auto traced = [](const RunResult& r) {
    int n = 0;
    for (const std::string& line : r.log)
      n += line.rfind("touch 0 moved to ", 0) == 0 ? 1 : 0;
    return n;
  };
  Scenario quiet;
  quiet.demo();
  RunResult r = quiet.run(script);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.logged("demo launched"));
  EXPECT_EQ(traced(r), 0);

  Scenario debug;
  debug.demo().arg("--log-level").arg("debug");
  r = debug.run(script);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(r.logged("demo launched"));
  EXPECT_TRUE(r.logged("touch 0 began at 100,100 (view 100,100 from its top-left)"));
  EXPECT_EQ(traced(r), 30);  // one a frame for half a second
  EXPECT_TRUE(r.logged("touch 0 ended at 400,300"));
}

TEST(HostScript, TheBackgroundStopsTimeAndTheFirstFrameBackMovesNothing) {
  Scenario s;
  s.demo();
  RunResult r = s.run(
      "wait 0.5\n"
      "dump " +
      s.file("before.json") +
      "\n"
      "background\n"
      "wait 1\n"
      "dump " +
      s.file("during.json") +
      "\n"
      "foreground\n"
      "wait 0.0167\n"  // exactly one frame
      "dump " +
      s.file("first.json") +
      "\n"
      "wait 0.5\n"
      "dump " +
      s.file("later.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  double before = petX(s.readJson(s.file("before.json")));
  ASSERT_GT(before, 0);
  EXPECT_EQ(petX(s.readJson(s.file("during.json"))), before);
  EXPECT_EQ(petX(s.readJson(s.file("first.json"))), before);
  EXPECT_GT(petX(s.readJson(s.file("later.json"))), before + 50);
  EXPECT_TRUE(r.logged("demo entered background"));
  EXPECT_TRUE(r.logged("demo will enter foreground"));
}

TEST(HostScript, InteractiveScriptsAnswerEveryCommand) {
  Scenario s;
  s.demo();
  RunResult r = s.interact(
      "wait 0.1\ndump -\nfly away\nkey escape\nad explode banner1\nad received banner3\nquit\n"
      "wait 1\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> lines = r.outLines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines.front(), "ok");
  // After the first answer: the JSON, "end", then the dump's own answer.
  std::size_t end = 1;
  while (end < lines.size() && lines[end] != "end")
    ++end;
  ASSERT_LT(end + 3, lines.size());
  std::string json;
  for (std::size_t i = 1; i < end; ++i)
    json += lines[i] + "\n";
  EXPECT_EQ(nlohmann::json::parse(json)["type"], "scene");
  EXPECT_EQ(lines[end + 1], "ok");
  EXPECT_EQ(lines[end + 2], "error: unknown command \"fly\"");
  EXPECT_EQ(lines[end + 3], "ok");  // escape: the back gesture
  EXPECT_EQ(lines[end + 4], "error: unknown ad event \"explode\" or bad arguments");
  EXPECT_EQ(lines[end + 5], "ok");  // delivered to the scene before the answer
  EXPECT_EQ(lines.back(), "ok");    // quit; nothing after it runs
  EXPECT_EQ(lines.size(), end + 7);
  EXPECT_TRUE(r.logged("demo back gesture"));
  EXPECT_TRUE(r.logged("demo ad received: banner3"));
}

// A real window, on SDL's display-less driver: F11 shows it full screen and back while the game
// goes on with frames of its own size, and a clean quit ends the run with 0 (under the
// sanitizers: nothing of ours leaked, and what the system's libraries keep is not counted).
TEST(HostWindow, F11GoesFullScreenAndBackAndAQuitEndsTheRunCleanly) {
  Scenario s;
  s.demo().window();
  scenario::LiveRun run(s);
  ASSERT_TRUE(run.wait(0.3)) << run.errors();
  const double before = petX(run.dump());
  EXPECT_EQ(run.send("key f11"), "ok");
  ASSERT_TRUE(run.wait(0.5));
  // The full screen is not of the view's size: frames go to a picture of their own, shown as
  // large as fits, which the game sees as its drawing context coming back.
  EXPECT_GE(run.logCount("Drawing context re-created"), 1);
  ASSERT_TRUE(run.screenshot(s.file("full.png")));
  EXPECT_EQ(scenario::pngSize(scenario::readFile(s.file("full.png"))), (std::pair{1368, 912}));
  EXPECT_NE(petX(run.dump()), before);  // frames go on
  EXPECT_EQ(run.send("key f11"), "ok");
  ASSERT_TRUE(run.wait(0.2));
  EXPECT_EQ(run.finish(), 0) << run.errors();
  EXPECT_EQ(run.errors().find("ERROR: "), std::string::npos) << run.errors();

  // Offscreen there is no window to switch.
  Scenario offscreen;
  offscreen.demo();
  scenario::LiveRun still(offscreen);
  EXPECT_EQ(still.send("key f11"), "error: no window to show full screen");
  EXPECT_EQ(still.finish(), 0);
}

TEST(HostProgram, BadCommandLinesAndUnwritableFoldersAreRefused) {
  Scenario s;
  s.demo().size(0, 10);
  RunResult r = s.run("quit\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("--size"), std::string::npos);

  Scenario t;
  t.demo().arg("--data-dir").arg("/proc/vobi-cannot-be-here");
  r = t.run("quit\n");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.err.find("data folder"), std::string::npos);
}

}  // namespace
