// host_session.cpp: services set-up, input routing, frames, screenshots and dumps.
#include "engine/host/host_session.hpp"

#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/base/log.hpp"
#include "engine/base/utf8.hpp"
#include "engine/data/atomic_file.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/data/preferences.hpp"
#include "engine/host/host_hooks.hpp"
#include "engine/host/scene_dump.hpp"
#include "engine/host/script.hpp"
#include "engine/scene/animation.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/keyboard.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/local_clock.hpp"
#include "engine/services/url_opener.hpp"

namespace engine {

// Runs a game from outside: start() prepares logs, files, ads, clock, seed and graphics before
// launching it, and frame() then moves everything on by one step. Input arrives in window
// coordinates, is written to the recorder if there is one, and is offered to the overlay before
// the scene. held_ tracks every accepted finger, while touches_ has only those the scene knows
// about. The destructor undoes the global set-up, also after a start() that failed half-way.
HostSession::HostSession(const Options& options, ApplicationFactory factory, HostBackend& backend)
    : options_(options),
      window_{static_cast<float>(options.width), static_cast<float>(options.height)},
      view_(landscapeView(window_)),
      shown_(fitView(view_, window_)),
      backend_(backend),
      lifecycle_(std::move(factory)) {}

// The order matters: the Director is reset before the application is destroyed, and the graphics
// are detached only after the caches are emptied. The overlay drawer and the capture sink hold a
// pointer to this session, and the file sink writes to logFile_, so the sinks go before the file
// is closed.
HostSession::~HostSession() {
  setDebugLogging(false);
  Director& d = Director::getInstance();
  d.reset();
  d.setOverlayDrawer(nullptr);
  lifecycle_.shutdown();
  TextureCache::getInstance().removeAllTextures();
  AnimationCache::getInstance().removeAll();
  releaseKeyboardTarget(keyboardTarget());
  setBackGestureHandler(nullptr);
  d.setGraphics(nullptr);
  if (captureSink_) removeLogSink(captureSink_);
  if (fileSink_) removeLogSink(fileSink_);
  if (logFile_) std::fclose(logFile_);
}

// Everything the launch hook may read must be in place before nativeStart at the end. On failure,
// what was already set up stays for the destructor to undo.
bool HostSession::start(std::string& error) {
  if (options_.logFile) {
    logFile_ = std::fopen(options_.logFile->c_str(), "a");
    if (!logFile_) {
      error = "cannot open the log file " + *options_.logFile;
      return false;
    }
    // Flushing after each line keeps the log complete up to the last line if the process dies.
    fileSink_ = addLogSink([f = logFile_](const std::string& line) {
      std::fwrite(line.data(), 1, line.size(), f);
      std::fputc('\n', f);
      std::fflush(f);
    });
  }
  captureSink_ = addLogSink([this](const std::string& line) { logLines_.push_back(line); });
  setDebugLogging(options_.debugLog);

  FilePaths& paths = FilePaths::shared();
  paths.setWritablePath(options_.dataDir);
  std::error_code ec;
  if (!std::filesystem::is_directory(paths.writablePath(), ec)) {
    error = "cannot create the data folder " + options_.dataDir;
    return false;
  }
  // What writes killed half-way left of the preferences goes before they are read.
  removeStaleTemporaries(options_.dataDir, {"Preferences.plist"});
  paths.setResourceDir(options_.resourcesDir);
  // Missing resources are only logged and the start goes on, whereas a missing data folder ends
  // it.
  if (!std::filesystem::is_directory(options_.resourcesDir, ec))
    log("Resources folder not found: %s", options_.resourcesDir.c_str());
  Preferences::shared().open(paths.writablePath() + "Preferences.plist");

  Ads::shared().configure(options_.ads);
  LocalClock& clock = LocalClock::shared();
  clock.reset();
  if (options_.now)
    clock.startAt(*options_.now);
  else if (options_.offscreen)
    clock.startAt(std::time(nullptr));
  // A monkey in a window must not open the desktop's browser.
  setUrlOpenerLogOnly(options_.offscreen || options_.monkeySeconds.has_value());
  // A given seed wins, even 0, because its presence is tested and not its value. It is logged
  // below so that a run can be repeated.
  const std::uint32_t seed =
      options_.seed ? *options_.seed : (options_.offscreen ? kDefaultSeed : clockSeed());
  setLaunchSeed(seed);
  log("Random seed: %u", static_cast<unsigned>(seed));

  Director& d = Director::getInstance();
  d.setGraphics(&backend_.graphics());
  d.setOverlayDrawer([this](Renderer& r) { overlay_.draw(r, &backend_.graphics(), viewSize()); });
  started_ = true;
  // An existing application means that its launch hook returned false; none means that the factory
  // made nothing.
  if (!lifecycle_.nativeStart(static_cast<int>(view_.width), static_cast<int>(view_.height))) {
    error = lifecycle_.application() ? "the game did not launch" : "no game to start";
    return false;
  }
  return true;
}

// Ad events are delivered before the main loop, so what their handlers change is there for this
// frame's update and drawing. The clock moves last, so the scene runs at the time the frame began
// with. A link that fails during the loop is announced at the next frame at the earliest.
void HostSession::frame(double dt, bool draw) {
  if (std::optional<UrlFailure> failure = takeUrlFailure()) {
    // The game goes on as if nothing happened; the grown-up at the screen is told why.
    log("Link not opened: %s", failure->why.c_str());
    const Application* app = lifecycle_.application();
    overlay_.showNotice(app ? app->linkNotOpenedNotice(*failure) : englishNotice(*failure), 5);
  }
  overlay_.advance(dt);
  Ads::shared().deliverPendingEvents();
  if (recorder_) recorder_->frame();
  Director::getInstance().mainLoop(dt, draw);
  LocalClock::shared().advance(dt);
}

// The fitted point counts y from the top, the scene from the bottom: in a view 720 high, 100 from
// the top becomes 620.
Vec2 HostSession::toView(Vec2 window) const {
  Vec2 p = shown_.toView(window, view_);
  return {p.x, view_.height - p.y};
}

void HostSession::touchBegan(int id, Vec2 window) {
  // The raw window point is recorded before any check, so a replay takes the same decisions,
  // ignored touches included.
  if (recorder_) recorder_->touch("down", id, window);
  Vec2 p = toView(window);
  if (held_.count(id)) endTouch(id, window);  // a lost end: close the old touch first
  // The bars around a letterboxed view are not the game's: a touch that starts there is
  // nobody's (one that starts in the view and wanders out is followed as usual).
  if (p.x < 0 || p.y < 0 || p.x > view_.width || p.y > view_.height) {
    logDebug("touch %d began on a bar at %.0f,%.0f: ignored", id, window.x, window.y);
    return;
  }
  logDebug("touch %d began at %.0f,%.0f (view %.0f,%.0f from its top-left)", id, window.x, window.y,
           p.x, view_.height - p.y);
  // Noted before the overlay is asked, so that moves and ends are followed whoever takes the
  // touch.
  held_[id] = window;
  if (overlay_.touchBegan(id, p, viewSize())) return;
  Touch t{id, p, p, p};
  touches_[id] = t;
  Director::getInstance().touchesBegan({t});
}

void HostSession::touchMoved(int id, Vec2 window) {
  if (recorder_) recorder_->touch("move", id, window);
  auto held = held_.find(id);
  if (held == held_.end()) return;
  // Updated for the overlay's touches as well, since endAllTouches lifts each finger at its last
  // known point.
  held->second = window;
  if (overlay_.touchMoved(id)) return;
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  it->second.previousLocation = it->second.location;
  it->second.location = toView(window);
  logDebug("touch %d moved to %.0f,%.0f", id, window.x, window.y);
  Director::getInstance().touchesMoved({it->second});
}

void HostSession::touchEnded(int id, Vec2 window) {
  if (recorder_) recorder_->touch("up", id, window);
  endTouch(id, window);
}

// Does not record, unlike touchEnded: the end that touchBegan makes up for a lost one comes about
// again in a replay from the second "down". A finger not in held_, such as one that began on a
// bar, is ignored.
void HostSession::endTouch(int id, Vec2 window) {
  if (held_.erase(id) == 0) return;
  Vec2 p = toView(window);
  if (overlay_.touchEnded(id, p, viewSize())) return;
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Touch t = it->second;
  // The entry goes before the handlers run, which get the copy in t.
  touches_.erase(it);
  logDebug("touch %d ended at %.0f,%.0f", id, window.x, window.y);
  t.previousLocation = t.location;
  t.location = p;
  Director::getInstance().touchesEnded({t});
}

void HostSession::endAllTouches() {
  // One by one, so that every handler sees each finger's end as it would see it lift.
  const std::map<int, Vec2> held = held_;
  // The loop needs the copy because touchEnded erases from held_.
  for (const auto& [id, window] : held)
    touchEnded(id, window);
}

bool HostSession::typeText(const std::string& utf8) {
  if (!keyboardTarget()) return false;
  if (recorder_) recorder_->typed(utf8);
  // One character at a time, as keys arrive, so that a length limit sees each of them. An
  // emoji sequence comes whole, as a keyboard sends it.
  for (std::string_view character : characterClusters(utf8)) {
    // Asked again for each character, because a field may give up the keyboard while taking one;
    // the rest of the text is then dropped, and the result is still true.
    KeyboardTarget* target = keyboardTarget();
    if (!target) break;
    target->insertText(std::string(character));
  }
  return true;
}

bool HostSession::backspace() {
  KeyboardTarget* target = keyboardTarget();
  if (!target) return false;
  if (recorder_) recorder_->command("backspace");
  target->deleteBackward();
  return true;
}

bool HostSession::keyboardDone() {
  if (!keyboardTarget()) return false;
  if (recorder_) recorder_->command("key return");
  return closeKeyboard();
}

// Leaves recording to its callers, so that escape() does not also write a "key return".
bool HostSession::closeKeyboard() {
  KeyboardTarget* target = keyboardTarget();
  if (!target) return false;
  target->keyboardDone();
  return true;
}

// One press does one thing: it closes the card, or else the keyboard, or else reaches the game's
// back handler.
void HostSession::escape() {
  if (recorder_) recorder_->command("key escape");
  // A card over the window is closed first, before a text field or the scene under it hears.
  if (overlay_.backGesture()) return;
  if (!closeKeyboard()) deliverBackGesture();
}

bool HostSession::toggleFullscreen() {
  if (recorder_) recorder_->comment("key f11: full screen or back, the window's own");
  return backend_.toggleFullscreen();
}

void HostSession::enterBackground() {
  // Fingers are lifted first, so the scene sees their ends before the application is told, and a
  // recording has each "up" ahead of "background".
  endAllTouches();
  if (recorder_) recorder_->command("background");
  lifecycle_.enterBackground();
}

void HostSession::enterForeground() {
  if (recorder_) recorder_->command("foreground");
  lifecycle_.enterForeground();
}

void HostSession::contextLost() {
  if (recorder_) recorder_->comment("the window's drawing context was re-created");
  log("Drawing context re-created: pictures reloaded");
  // After start() has launched the game, this second nativeStart only reloads textures and tells
  // the listeners.
  lifecycle_.nativeStart(static_cast<int>(view_.width), static_cast<int>(view_.height));
}

bool HostSession::screenshot(const std::string& path, std::string& error) {
  if (recorder_) recorder_->command("screenshot " + scriptWord(path));
  // Draws the current state afresh without advancing any time.
  Director::getInstance().drawScene();
  return backend_.savePng(path, window_, shown_, error);
}

void HostSession::recordCommand(const std::string& line) {
  if (recorder_) recorder_->command(line);
}

// Returns false with error untouched when nothing is being recorded. The script gets the shot's
// name while the picture goes to its file, and written is set only once saving has worked.
bool HostSession::recordedScreenshot(std::string& written, std::string& error) {
  if (!recorder_) return false;
  const ScriptRecorder::Shot shot = recorder_->nextShot();
  recorder_->command("screenshot " + scriptWord(shot.name));
  Director::getInstance().drawScene();
  if (!backend_.savePng(shot.file, window_, shown_, error)) return false;
  written = shot.file;
  return true;
}

nlohmann::ordered_json HostSession::dump() const {
  const Scene* scene = Director::getInstance().getRunningScene();
  if (!scene) return nullptr;
  return dumpNode(*scene, view_, shown_);
}

Vec2 HostSession::tapPoint(const Node& node) const {
  return windowTapPoint(node, view_, shown_);
}

// Searches the lines captured since start(); the text must lie within a single line.
bool HostSession::logContains(const std::string& text) const {
  for (const std::string& line : logLines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
