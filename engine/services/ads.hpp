// ads.hpp: the ad plug-in interface the game calls, with a simulated provider for the desktop.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Receives the ad plug-in's events, each with the placement name. Events are delivered on the
// main loop between frames, never from inside a call the game makes.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void adReceived(const std::string& /*placement*/) {}
  virtual void adFailed(const std::string& /*placement*/, const std::string& /*error*/) {}
  virtual void willPresentScreen(const std::string& /*placement*/) {}
  virtual void didDismissScreen(const std::string& /*placement*/) {}
  virtual void willDismissScreen(const std::string& /*placement*/) {}
  virtual void willLeaveApplication(const std::string& /*placement*/) {}
  virtual void rewarded(const std::string& /*placement*/, const std::string& /*currency*/,
                        double /*amount*/) {}
};

struct AdCall {
  std::string call, placement;
};

// Class representing the ad plug-in, simulated: nothing is fetched and nothing is drawn here;
// the host draws banners and the interstitial card from the state exposed below.
//
// Placements whose name starts with "banner" are banners; every other placement is an
// interstitial. With Availability::All, caching makes a placement available and queues a
// received event; an interstitial that is shown stops being available until its card is closed,
// when it is cached again on its own. With None nothing becomes available by caching (a failed
// event is queued instead). With Off the plug-in stays uninitialised and ignores every call.
class Ads {
 public:
  enum class Availability { All, None, Off };

  static Ads& shared();

  void configure(Availability availability);
  Availability availability() const { return availability_; }

  // Nothing below has an effect before init (calls are still journaled).
  void init();
  bool isInitialised() const { return initialised_; }
  void cache(const std::string& placement);
  bool isAvailable(const std::string& placement) const;
  // Ignored for a placement that is not available. A banner stays visible (and available) until
  // hidden; an interstitial shows its card (queuing willPresentScreen) unless one already shows.
  void show(const std::string& placement);
  void hide(const std::string& placement);

  // The listener is not owned. A scene that sets itself must clear itself in its destructor;
  // clearListener only clears when `listener` is the current one, so a newer scene's listener
  // survives the older scene's destruction.
  void setListener(AdListener* listener);
  void clearListener(AdListener* listener);
  AdListener* listener() const { return listener_; }

  // The configured banner size, whether or not a banner shows; 0 before init. Points times the
  // density give pixels (rounded).
  int bannerWidth(bool pixels) const;
  int bannerHeight(bool pixels) const;
  void setBannerSize(int widthPoints, int heightPoints, double density = 1.0);

  // Delivers the events queued so far to the current listener, in order. Events queued while
  // delivering wait for the next call.
  void deliverPendingEvents();
  std::size_t pendingEventCount() const { return pending_.size(); }

  // The script command "ad EVENT PLACEMENT [ARGS]": queues one event. EVENT is one of received,
  // failed (ARGS: error text), present, dismiss, will-dismiss, leave, reward (ARGS: currency,
  // amount). A received event also makes the placement available and a failed one unavailable,
  // as a real provider's would. False for an unknown event or a bad amount.
  bool fireScriptEvent(const std::string& event, const std::string& placement,
                       const std::vector<std::string>& args);

  // Banners shown and not hidden, in the order they were shown.
  std::vector<std::string> visibleBanners() const { return visibleBanners_; }
  std::optional<std::string> interstitialShowing() const { return interstitial_; }
  // The card's close button: queues willDismissScreen then didDismissScreen, and re-caches the
  // placement.
  void closeInterstitial();

  const std::vector<AdCall>& journal() const { return journal_; }
  void clearJournal() { journal_.clear(); }

  // Back to the start state: All, not initialised, nothing cached or shown, no listener, no
  // queued events, default banner size, journal emptied.
  void reset();

 private:
  enum class EventKind { Received, Failed, Present, Dismiss, WillDismiss, Leave, Reward };
  struct Event {
    EventKind kind;
    std::string placement, text;
    double amount = 0;
  };

  static bool isBanner(const std::string& placement);
  void queue(EventKind kind, const std::string& placement, std::string text = "",
             double amount = 0);
  void record(const char* call, const std::string& placement = "");
  bool active() const { return initialised_ && availability_ != Availability::Off; }

  Availability availability_ = Availability::All;
  bool initialised_ = false;
  std::set<std::string> available_;
  std::vector<std::string> visibleBanners_;
  std::optional<std::string> interstitial_;
  AdListener* listener_ = nullptr;
  std::deque<Event> pending_;
  int bannerWidthPoints_ = 320;
  int bannerHeightPoints_ = 50;
  double density_ = 1.0;
  std::vector<AdCall> journal_;
};

}  // namespace engine
