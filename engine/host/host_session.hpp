// host_session.hpp: one run of the game inside a host: services, input, frames, introspection.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/ad_overlay.hpp"
#include "engine/host/application.hpp"
#include "engine/host/letterbox.hpp"
#include "engine/host/options.hpp"
#include "engine/host/script_recorder.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/touch.hpp"

namespace engine {

// What a window or an offscreen surface gives the session.
class HostBackend {
 public:
  virtual ~HostBackend() = default;
  virtual Graphics& graphics() = 0;
  // Writes the pixels of the last drawn frame as a PNG file of the window's size, the view at
  // `shown` and the bars around it black.
  virtual bool savePng(const std::string& path, Size window, const Letterbox& shown,
                       std::string& error) = 0;
  // Switches a window between full screen and its own size (the view keeps its size, shown as
  // large as fits); false when there is no window to switch.
  virtual bool toggleFullscreen() { return false; }
};

// Class representing the game running in a host, driven by a window loop or by a script.
//
// start() sets up everything the game relies on before it launches: the writable and resource
// folders, the preferences file "<data dir>/Preferences.plist", the simulated ads, the local
// clock (virtual from --now, and always virtual offscreen), the log file, the URL opener (log
// only offscreen), the graphics backend, the ad overlay, and then the native start. The
// destructor releases the scenes, the application and the caches, in that order.
//
// The window has the size the options give; the game's view is the landscape view of that
// window (see landscapeView), shown letterboxed where the two differ. Everything that speaks
// to a player or a script (touches, tap points, dumps, screenshots) is in window pixels.
//
// With a recorder attached, everything that reaches the game through the session is written
// as the script command that does the same (see ScriptRecorder), and every frame is counted.
class HostSession {
 public:
  HostSession(const Options& options, ApplicationFactory factory, HostBackend& backend);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // False with a message when the run cannot start (folder, log file, launch).
  bool start(std::string& error);

  // One frame of `dt` seconds: pending ad events are delivered, the director runs a frame,
  // and the local clock moves on by dt (also while the game is in the background: the world's
  // time does not stop with the game).
  void frame(double dt, bool draw);

  // Touches in window pixels, origin top-left. The ad overlay sees them first. A touch that
  // begins while one of the same id is in progress ends that one first, at the new point.
  void touchBegan(int id, Vec2 window);
  void touchMoved(int id, Vec2 window);
  void touchEnded(int id, Vec2 window);
  // Ends every touch in progress where it is, one after another in id order, as if each finger
  // lifted there (focus lost mid-drag, the game sent to the background).
  void endAllTouches();
  bool hasTouch(int id) const { return touches_.count(id) != 0; }

  // Keyboard input for the attached text field; false when none is attached.
  bool typeText(const std::string& utf8);
  bool backspace();
  bool keyboardDone();
  // Escape: closes an interstitial card when one shows, else the keyboard when a field has it,
  // otherwise the back gesture.
  void escape();

  // F11: the window to full screen and back; false offscreen.
  bool toggleFullscreen();

  void enterBackground();
  void enterForeground();
  // The drawing context was lost and re-created: the native start's second path.
  void contextLost();

  // Draws the current frame and saves it.
  bool screenshot(const std::string& path, std::string& error);

  // Attaches a recorder (null detaches it); the session does not own it.
  void setRecorder(ScriptRecorder* recorder) { recorder_ = recorder; }
  ScriptRecorder* recorder() const { return recorder_; }
  // A script command that acts on the game outside the session (the clock, an ad event, a dump
  // or another look), written to the recording as it is.
  void recordCommand(const std::string& line);
  // A picture taken at a key press while recording: saved beside the recording and written to
  // it as a screenshot; `written` names the file. False when not recording or not saved.
  bool recordedScreenshot(std::string& written, std::string& error);
  // The running scene's tree (null when no scene runs).
  nlohmann::ordered_json dump() const;
  // Taps are aimed at this, in window pixels: where a tap on a menu item lands (its centre, or
  // the part of it its scroll view shows), or the centre of another node.
  Vec2 tapPoint(const class Node& node) const;

  bool logContains(const std::string& text) const;
  Size viewSize() const { return view_; }
  Size windowSize() const { return window_; }
  // Where the view shows in the window.
  const Letterbox& viewPlacement() const { return shown_; }
  // A point of the view (pixels, origin top-left) in window pixels.
  Vec2 windowPoint(Vec2 inView) const { return shown_.toWindow(inView, view_); }
  const Options& options() const { return options_; }
  AppLifecycle& lifecycle() { return lifecycle_; }

 private:
  Vec2 toView(Vec2 window) const;
  void endTouch(int id, Vec2 window);
  bool closeKeyboard();

  Options options_;
  Size window_, view_;
  Letterbox shown_;
  HostBackend& backend_;
  AppLifecycle lifecycle_;
  AdOverlay overlay_;
  std::map<int, Touch> touches_;  // the game's touches in progress
  std::map<int, Vec2> held_;      // every touch taken (the game's and the overlay's), in window
                                  // pixels where it is now
  ScriptRecorder* recorder_ = nullptr;
  std::vector<std::string> logLines_;
  int captureSink_ = 0;
  int fileSink_ = 0;
  std::FILE* logFile_ = nullptr;
  bool started_ = false;
};

}  // namespace engine
