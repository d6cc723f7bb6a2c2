// report_driver.hpp: the real game in this process, offscreen, played by script lines with every
// frame's update and drawing timed apart.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/host_session.hpp"
#include "engine/host/line_source.hpp"
#include "engine/host/script_runner.hpp"
#include "engine/platform/sdl/sdl_graphics.hpp"

namespace report {

// One frame as the player's machine spends it: `update` is the input handled before the frame
// plus the director's step (a tap that changes scenes builds the next scene there), `draw` the
// drawing of the frame. Seconds.
struct FrameSample {
  double update = 0;
  double draw = 0;
  bool drawn = false;
  int calls = 0;                     // SDL drawing calls
  double blended = 0;                // target pixels blended
  double copied = 0;                 // target pixels overwritten (the clear included)
  double stretched = 0, turned = 0;  // of all those, the pixels of stretched and turned pictures
  double total() const { return update + draw; }
};

// The frames of one scene change: from the frame whose input asked for it to the end of its fade.
// What the picture cache and the graphics backend hold when it is over: cached pictures (and
// those still used), live textures and their bytes.
struct SceneChange {
  std::vector<FrameSample> frames;
  std::size_t cached = 0, cachedInUse = 0, textures = 0, bytes = 0;
  double longest() const;
};

// Class representing one run of the game for a report: an offscreen surface of the window's
// size, a session as the program makes it, and a script runner fed line by line.
//
// Every frame is drawn, as a window draws it. play() keeps the frames of scene changes only,
// and paces them as a window paces its frames (each starts 1/60 s after the one before, so
// that work behind the game's thread gets the time a window leaves); measure() keeps every
// frame it runs, as fast as they come.
class Driver {
 public:
  // `dataDir` exists already; `width` x `height` is the window.
  Driver(const std::string& dataDir, const std::string& resources, int width, int height);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Launches the game; the first frame is run and drawn. Throws when it cannot start.
  void start();
  // Runs script lines (the program's script language) to their end; throws on a failed line.
  void play(const std::string& script);
  void measure(const std::string& script);

  // The window's scale against the 1368 x 912 the scripts are written for.
  double scale() const { return scale_; }
  // A node showing `picture` (a visible one unless `hiddenToo`): its centre and size in window
  // pixels.
  struct Spot {
    double x = 0, y = 0, width = 0, height = 0;
  };
  std::optional<Spot> find(const std::string& picture, bool hiddenToo = false);
  // The first visible node with tag `tag` whose picture begins with `prefix`.
  std::optional<Spot> findTagged(int tag, const std::string& prefix);
  // The visible menu items that take taps, whose pictures' names start with `prefix`, with
  // their centres inside the window less `margin` pixels, front to back.
  std::vector<Spot> findButtons(const std::string& prefix, double margin);
  int logCount(const std::string& text) const;

  const std::vector<FrameSample>& measured() const { return measured_; }
  const std::vector<SceneChange>& changes() const { return changes_; }
  engine::SdlGraphics& graphics() { return *graphics_; }

 private:
  class Lines;
  class Backend;
  void run(const std::string& script, bool measuring);
  std::optional<Spot> findWhere(const std::function<bool(const nlohmann::ordered_json&)>& match);

  double scale_;
  std::unique_ptr<engine::SdlGraphics> graphics_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<engine::HostSession> session_;
  std::unique_ptr<Lines> lines_;
  std::unique_ptr<engine::ScriptRunner> runner_;
  char* replies_ = nullptr;
  std::size_t repliesSize_ = 0;
  std::FILE* out_ = nullptr;
  std::size_t repliesRead_ = 0;
  int sink_ = 0;
  std::vector<std::string> log_;
  std::vector<FrameSample> measured_;
  std::vector<SceneChange> changes_;
  bool inChange_ = false;
};

}  // namespace report
