// test_sdl_window.cpp: a window on SDL's display-less driver, fed the events a mouse, a touch
// screen, a keyboard and a window manager send: what reaches the game, and what a recording of
// it says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/log.hpp"
#include "engine/host/demo_application.hpp"
#include "engine/host/host_session.hpp"
#include "engine/host/script_recorder.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"
#include "engine/platform/sdl/sdl_window.hpp"
#include "engine/platform/sdl/synthetic_window.hpp"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vobi-sdl-window-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_TRUE(input_.ready()) << input_.error();
    sink_ = addLogSink([this](const std::string& line) { log_ += line + "\n"; });
  }
  void TearDown() override {
    removeLogSink(sink_);
    fs::remove_all(dir_);
  }

  fs::path dir_;
  SyntheticWindow input_{{1368, 912}};
  std::string log_;
  int sink_ = 0;
};

// The mouse is finger 0 and a touch screen's fingers are 1, 2 ... in the pixels of the window
// asked for (also in full screen, where the view is shown at the screen's size); text, Backspace,
// Return and Escape, the focus lost mid-press, minimise and restore, F11 and F12 become the lines
// that replay them, with the frames between them.
TEST_F(SdlWindowTest, EveryInputBecomesTheLineThatReplaysIt) {
  SdlGraphics graphics(input_.surface());
  ASSERT_TRUE(graphics.ready());
  SurfaceBackend backend(graphics);
  Options options;
  options.dataDir = (dir_ / "data").string();
  options.resourcesDir = VOBI_RESOURCES_DIR;
  options.record = (dir_ / "play.txt").string();
  Options used;
  ScriptRecorder recorder;
  std::string error;
  ASSERT_TRUE(openRecording(options, used, recorder, error)) << error;
  {
    HostSession session(used, makeDemoApplication, backend);
    session.setRecorder(&recorder);
    SdlWindow window(input_.window(), graphics, session, session.viewSize());
    window.adoptSurface(false);
    backend.setFullscreenToggle([&window] { return window.toggleFullscreen(); });
    ASSERT_TRUE(session.start(error)) << error;
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(window.pumpEvents());
        session.frame(ScriptRecorder::kFrameSeconds, false);
      }
    };
    frames(2);
    // A zig-zag rub with the button held, several moves in one frame.
    input_.mouseDown({300, 200});
    input_.mouseMove({320, 205});
    input_.mouseMove({280, 195});
    frames(1);
    input_.mouseMove({330, 210});
    input_.mouseUp({330, 210});
    frames(1);
    // Two fingers at once, the second lifted first.
    input_.fingerDown(77, {0.25f, 0.5f});
    input_.fingerDown(78, {0.75f, 0.5f});
    frames(1);
    input_.fingerMove(77, {0.3f, 0.5f});
    input_.fingerUp(78, {0.75f, 0.5f});
    input_.fingerUp(77, {0.3f, 0.5f});
    frames(1);
    // The name field: a tap gives it the keyboard.
    input_.mouseDown({684, 237});
    input_.mouseUp({684, 237});
    frames(1);
    input_.text("Ana");
    input_.key("backspace");
    input_.key("return");
    input_.key("escape");
    frames(1);
    // The focus goes while the button is held; the window is minimised and restored.
    input_.mouseDown({500, 500});
    frames(1);
    input_.focusLost();
    input_.minimised();
    frames(3);
    input_.restored();
    frames(1);
    // Full screen: the middle of the screen is the middle of the view (within the letterbox's
    // whole pixels).
    input_.key("f11");
    frames(1);
    const Size full = input_.size();
    ASSERT_NE(full.width, 1368);
    input_.mouseDown({full.width / 2, full.height / 2});
    input_.mouseUp({full.width / 2, full.height / 2});
    input_.key("f11");
    input_.key("f12");
    frames(1);
    session.setRecorder(nullptr);
  }
  recorder.finish();

  std::ifstream in(dir_ / "play.txt");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  // When the window system re-creates the drawing surface after F11 is its own affair (on a busy
  // machine the dummy driver's surface may already fit when the switch is made): those comments
  // replay nothing, so they are left out of the comparison.
  std::string body;
  std::istringstream lines(text.substr(text.find("\n\n") + 2));
  for (std::string line; std::getline(lines, line);)
    if (line != "# the window's drawing context was re-created") body += line + "\n";
  EXPECT_EQ(body,
            "wait 0.0333\n"
            "down 0 300 200  # 0.03 s\n"
            "move 0 320 205\n"
            "move 0 280 195\n"
            "wait 0.0167\n"
            "move 0 330 210\n"
            "up 0 330 210\n"
            "wait 0.0167\n"
            "down 1 342 456  # 0.07 s\n"
            "down 2 1026 456  # 0.07 s\n"
            "wait 0.0167\n"
            "move 1 410.400024 456\n"
            "up 2 1026 456\n"
            "up 1 410.400024 456\n"
            "wait 0.0167\n"
            "down 0 684 237  # 0.10 s\n"
            "up 0 684 237\n"
            "wait 0.0167\n"
            "type \"Ana\"\n"
            "backspace\n"
            "key return\n"
            "key escape\n"
            "wait 0.0167\n"
            "down 0 500 500  # 0.13 s\n"
            "wait 0.0167\n"
            "up 0 500 500\n"
            "background\n"
            "wait 0.05\n"
            "foreground\n"
            "wait 0.0167\n"
            "# key f11: full screen or back, the window's own\n"
            "wait 0.0167\n"
            "down 0 684 456.667633  # 0.23 s\n"
            "up 0 684 456.667633\n"
            "# key f11: full screen or back, the window's own\n"
            "screenshot play-1.png\n"
            "wait 0.0167\n"
            "# the end, after 0.25 s of play\n");
  EXPECT_TRUE(fs::exists(dir_ / "play-1.png"));
  // The game saw them: the demo's taps, its field and its back gesture.
  EXPECT_NE(log_.find("demo tap 1 at 300,200"), std::string::npos) << log_;
  EXPECT_NE(log_.find("demo tap 3 at 1026,456"), std::string::npos) << log_;
  EXPECT_NE(log_.find("demo field event 3: An"), std::string::npos) << log_;
  EXPECT_NE(log_.find("demo back gesture"), std::string::npos) << log_;
  EXPECT_NE(log_.find("demo tap 5 at 684,457"), std::string::npos) << log_;
}

}  // namespace
