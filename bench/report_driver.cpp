// report_driver.cpp: the game played by script lines in this process, frames timed one by one.
#include "report_driver.hpp"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/application_factory.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/texture_cache.hpp"
#include "engine/services/audio.hpp"
#include "engine/services/local_clock.hpp"

namespace report {
namespace {

using Clock = std::chrono::steady_clock;
// The step handed to the session on each frame, whatever the frame really cost, so game time runs
// the same on a slow machine and a fast one.
constexpr double kFrame = 1.0 / 60;

double since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

}  // namespace

// Stays 0 for a change with no frames. The longest frame goes by update and draw together, so a
// slow scene build and a slow first drawing both show up here.
double SceneChange::longest() const {
  double most = 0;
  for (const FrameSample& f : frames)
    most = std::max(most, f.total());
  return most;
}

// Class representing script lines handed over one script at a time.
class Driver::Lines final : public engine::LineSource {
 public:
  // getline also yields a last line without a newline, so a bare "wait 0.017" works as a script.
  void add(const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);)
      lines_.push_back(line);
  }
  // An empty queue answers NotYet rather than an end of input, since the same runner is fed again
  // by the next add().
  Status next(std::string& line, bool) override {
    if (lines_.empty()) return Status::NotYet;
    line = lines_.front();
    lines_.pop_front();
    return Status::Line;
  }

 private:
  std::deque<std::string> lines_;
};

// Class representing the offscreen surface as the session's backend.
class Driver::Backend final : public engine::HostBackend {
 public:
  explicit Backend(engine::SdlGraphics& g) : graphics_(g) {}
  engine::Graphics& graphics() override { return graphics_; }
  bool savePng(const std::string& path, engine::Size window, const engine::Letterbox& shown,
               std::string& error) override {
    return graphics_.savePng(path, window, shown, error);
  }

 private:
  engine::SdlGraphics& graphics_;
};

// The smaller ratio is taken so that scaled coordinates fit both ways: a 1024 x 768 window gives
// min(0.749, 0.842) = 0.749. The members are then built in order of need: the backend refers to
// the graphics, the session to the backend, and the runner to session, lines and reply stream.
Driver::Driver(const std::string& dataDir, const std::string& resources, int width, int height)
    : scale_(std::min(width / 1368.0, height / 912.0)) {
  engine::Options options;
  options.dataDir = dataDir;
  options.resourcesDir = resources;
  options.width = width;
  options.height = height;
  options.offscreen = true;
  options.drawEveryFrame = true;
  // A fixed clock, so that whatever the game picks by date does not change from one run to the
  // next.
  options.now = engine::LocalClock::parseLocal("2024-05-06 10:00");
  graphics_ = engine::SdlGraphics::createOffscreen(width, height);
  if (!graphics_ || !graphics_->ready()) throw std::runtime_error("no offscreen surface");
  backend_ = std::make_unique<Backend>(*graphics_);
  engine::Audio::shared().setBackend(nullptr);
  engine::setLogToStderr(false);
  // The sink captures this driver, so it has to be removed before the driver goes. It is added
  // ahead of the session so that lines logged while the session is made are kept too.
  sink_ = engine::addLogSink([this](const std::string& line) { log_.push_back(line); });
  session_ = std::make_unique<engine::HostSession>(options, app::makeGameApplication, *backend_);
  lines_ = std::make_unique<Lines>();
  // The stream owns its growing buffer and updates replies_ and repliesSize_ only on a flush or
  // close, so neither may be read before one.
  out_ = open_memstream(&replies_, &repliesSize_);
  runner_ = std::make_unique<engine::ScriptRunner>(*session_, *lines_,
                                                   engine::ScriptRunner::Mode::Interactive, out_);
}

// The runner goes before the session it refers to, and the sink after it, so log lines from the
// session's end still have a place to go. The stream is closed before the free because closing can
// still move the buffer.
Driver::~Driver() {
  runner_.reset();
  session_.reset();
  engine::removeLogSink(sink_);
  if (out_) std::fclose(out_);
  std::free(replies_);
}

void Driver::start() {
  std::string error;
  if (!session_->start(error)) throw std::runtime_error(error);
  play("wait 0.017");
}

void Driver::play(const std::string& script) {
  run(script, false);
}

void Driver::measure(const std::string& script) {
  run(script, true);
}

// Queues the script, then runs frames until the runner no longer asks for one. The clock starts
// before beforeFrame(), so the cost of handling input lands in the frame's update time.
void Driver::run(const std::string& script, bool measuring) {
  lines_->add(script);
  engine::Director& director = engine::Director::getInstance();
  for (;;) {
    const auto start = Clock::now();
    if (runner_->beforeFrame(false) != engine::ScriptRunner::State::RunFrame) break;
    session_->frame(kFrame, false);
    FrameSample f;
    f.update = since(start);
    // Read after the step, so the frame whose tap began a change already counts as part of it.
    const bool changing = director.isInTransition();
    {
      // Reset on each frame, so the counts read below belong to this drawing alone.
      graphics_->resetStats();
      const auto drawing = Clock::now();
      director.drawScene();
      f.draw = since(drawing);
      f.drawn = true;
      f.calls = graphics_->stats().calls;
      f.blended = graphics_->stats().blendedPixels;
      f.copied = graphics_->stats().copiedPixels;
      f.stretched = graphics_->stats().stretchedPixels;
      f.turned = graphics_->stats().turnedPixels;
    }
    // With isInTransition() giving no, yes, yes, no over four frames, the second opens a change
    // and the second to fourth are stored in it. The cache and texture totals are taken on the
    // fourth, after its drawing.
    if (changing && !inChange_) changes_.emplace_back();
    if (changing || inChange_) changes_.back().frames.push_back(f);
    if (inChange_ && !changing) {
      SceneChange& done = changes_.back();
      done.cached = engine::TextureCache::getInstance().count();
      done.cachedInUse = engine::TextureCache::getInstance().countInUse();
      done.textures = graphics_->textureUse().count;
      done.bytes = graphics_->textureUse().bytes;
    }
    // The first frame after the fade is still the change's: the new scene drawn whole.
    const bool changeFrame = changing || inChange_;
    inChange_ = changing;
    if (measuring) measured_.push_back(f);
    // A window starts its frames 1/60 s apart and waits in between; pictures decoding behind
    // the game use that time. Frames of scene changes keep that pace here too.
    if (changeFrame)
      std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(kFrame)));
  }
  // Without the flush, replies_ and repliesSize_ could lag behind what the runner wrote.
  std::fflush(out_);
  const std::string replies(replies_ + repliesRead_, repliesSize_ - repliesRead_);
  // Moved on before the check below, so an error thrown now is not found again by the next script.
  repliesRead_ = repliesSize_;
  if (std::size_t at = replies.find("error:"); at != std::string::npos)
    throw std::runtime_error(replies.substr(at, replies.find('\n', at) - at) + " in:\n" + script);
}

std::optional<Driver::Spot> Driver::find(const std::string& picture, bool hiddenToo) {
  return findWhere([&](const nlohmann::ordered_json& n) {
    // The type is tested first because get<std::string>() throws on a node whose picture is null.
    return n["picture"].is_string() && n["picture"].get<std::string>() == picture &&
           (hiddenToo || n["visible"].get<bool>());
  });
}

std::optional<Driver::Spot> Driver::findTagged(int tag, const std::string& prefix) {
  return findWhere([&](const nlohmann::ordered_json& n) {
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    return n["tag"] == tag && n["visible"].get<bool>() && n["picture"].is_string() &&
           n["picture"].get<std::string>().rfind(prefix, 0) == 0;
  });
}

// Walks the tree depth first, a parent before its children, and the first match ends the search.
// The lambda receives itself as `self` because it cannot name itself to recurse.
std::optional<Driver::Spot> Driver::findWhere(
    const std::function<bool(const nlohmann::ordered_json&)>& match) {
  std::optional<Spot> found;
  auto visit = [&](const auto& self, const nlohmann::ordered_json& n) -> void {
    if (found) return;
    if (match(n)) {
      found = Spot{n["x"].get<double>(), n["y"].get<double>(), n["width"].get<double>(),
                   n["height"].get<double>()};
      return;
    }
    for (const auto& child : n["children"])
      self(self, child);
  };
  const nlohmann::ordered_json tree = session_->dump();
  if (!tree.is_null()) visit(visit, tree);
  return found;
}

std::vector<Driver::Spot> Driver::findButtons(const std::string& prefix, double margin) {
  std::vector<Spot> found;
  const engine::Size window = session_->windowSize();
  auto visit = [&](const auto& self, const nlohmann::ordered_json& n) -> void {
    if (n["type"] == "menu-item" && n["enabled"] == true && n["visible"] == true &&
        n["picture"].is_string() && n["picture"].get<std::string>().rfind(prefix, 0) == 0) {
      const double x = n["x"].get<double>(), y = n["y"].get<double>();
      // Tests the centre, not the edges: a margin of 40 in a 1368 wide window keeps x strictly
      // between 40 and 1328.
      if (x > margin && y > margin && x < window.width - margin && y < window.height - margin)
        found.push_back({x, y, n["width"].get<double>(), n["height"].get<double>()});
    }
    for (const auto& child : n["children"])
      self(self, child);
  };
  const nlohmann::ordered_json tree = session_->dump();
  if (!tree.is_null()) visit(visit, tree);
  return found;
}

// Counts lines, not occurrences, over the driver's whole life; to learn what one script logged,
// compare the count before and after it.
int Driver::logCount(const std::string& text) const {
  return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

}  // namespace report
