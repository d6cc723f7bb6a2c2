// ads.cpp: the simulated ad provider: availability, queued events and what is on screen.
#include "engine/services/ads.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

// Simulates an ad provider by changing state and queuing events, with no callback made from the
// calls themselves. Caching makes a placement available, showing moves it to the screen state, and
// closing the interstitial caches it again. The host has to call deliverPendingEvents for the
// listener to hear of any of this. The public calls init, cache, show, hide and closeInterstitial
// are journaled before their conditions are checked, so ignored calls appear too.
Ads& Ads::shared() {
  static Ads ads;
  return ads;
}

bool Ads::isBanner(const std::string& placement) {
  return placement.starts_with("banner");
}

void Ads::record(const char* call, const std::string& placement) {
  journal_.push_back(AdCall{call, placement});
}

void Ads::queue(EventKind kind, const std::string& placement, std::string text, double amount) {
  pending_.push_back(Event{kind, placement, std::move(text), amount});
}

void Ads::configure(Availability availability) {
  availability_ = availability;
  // Every change of mode forgets what was cached, but queued events, the listener and the journal
  // stay. After Off, init is needed again, since the initialised flag is dropped.
  available_.clear();
  if (availability == Availability::Off) {
    initialised_ = false;
    visibleBanners_.clear();
    interstitial_.reset();
  }
}

void Ads::init() {
  record("init");
  if (availability_ == Availability::Off) return;
  initialised_ = true;
}

void Ads::cache(const std::string& placement) {
  record("cache", placement);
  if (!active()) return;
  // The interstitial on screen is fetched again when its card closes.
  if (interstitial_ == placement) return;
  if (availability_ == Availability::All) {
    available_.insert(placement);
    queue(EventKind::Received, placement);
  } else {
    queue(EventKind::Failed, placement, "no fill");
  }
}

bool Ads::isAvailable(const std::string& placement) const {
  return active() && available_.count(placement) > 0;
}

void Ads::show(const std::string& placement) {
  record("show", placement);
  if (!isAvailable(placement)) return;
  if (isBanner(placement)) {
    // Showing a visible banner again neither duplicates it nor changes its place in the order.
    if (std::find(visibleBanners_.begin(), visibleBanners_.end(), placement) ==
        visibleBanners_.end())
      visibleBanners_.push_back(placement);
    return;
  }
  // A second interstitial is ignored while one shows, and it keeps its availability for a later
  // show.
  if (interstitial_) return;
  interstitial_ = placement;
  available_.erase(placement);
  queue(EventKind::Present, placement);
}

void Ads::hide(const std::string& placement) {
  record("hide", placement);
  // Only banners are ever in this list, so hiding an interstitial leaves its card up.
  std::erase(visibleBanners_, placement);
}

void Ads::closeInterstitial() {
  record("closeInterstitial", interstitial_.value_or(""));
  if (!interstitial_) return;
  // Copied out because the reset below destroys the stored name that the events still need.
  std::string placement = *interstitial_;
  interstitial_.reset();
  queue(EventKind::WillDismiss, placement);
  queue(EventKind::Dismiss, placement);
  if (active() && availability_ == Availability::All) {
    available_.insert(placement);
    queue(EventKind::Received, placement);
  }
}

void Ads::setListener(AdListener* listener) {
  listener_ = listener;
}

void Ads::clearListener(AdListener* listener) {
  // A scene destroyed after its successor registered finds another listener here and leaves it in
  // place.
  if (listener_ == listener) listener_ = nullptr;
}

int Ads::bannerWidth(bool pixels) const {
  if (!active()) return 0;
  // Halves round away from zero: 50 points at density 1.25 are 62.5, giving 63 pixels.
  return pixels ? static_cast<int>(std::lround(bannerWidthPoints_ * density_)) : bannerWidthPoints_;
}

int Ads::bannerHeight(bool pixels) const {
  if (!active()) return 0;
  return pixels ? static_cast<int>(std::lround(bannerHeightPoints_ * density_))
                : bannerHeightPoints_;
}

void Ads::setBannerSize(int widthPoints, int heightPoints, double density) {
  bannerWidthPoints_ = std::max(0, widthPoints);
  bannerHeightPoints_ = std::max(0, heightPoints);
  // A density that is not finite, not positive, or 100 and above falls back to 1.
  density_ = (std::isfinite(density) && density > 0 && density < 100) ? density : 1.0;
}

void Ads::deliverPendingEvents() {
  // Only what was queued before this call: a reaction that queues more (a show queues a
  // present event) is delivered on the next call, so delivery always ends.
  std::size_t count = pending_.size();
  // The empty check matters because a reaction may call reset, which clears the queue under this
  // loop.
  for (std::size_t i = 0; i < count && !pending_.empty(); ++i) {
    // Taken off the queue before the callback, so the event stays valid whatever the reaction does
    // to the queue.
    Event event = std::move(pending_.front());
    pending_.pop_front();
    // Read the listener for each event: a reaction may switch or clear it.
    AdListener* listener = listener_;
    // Without a listener the event is dropped, not kept for a later one.
    if (!listener) continue;
    switch (event.kind) {
      case EventKind::Received:
        listener->adReceived(event.placement);
        break;
      case EventKind::Failed:
        listener->adFailed(event.placement, event.text);
        break;
      case EventKind::Present:
        listener->willPresentScreen(event.placement);
        break;
      case EventKind::Dismiss:
        listener->didDismissScreen(event.placement);
        break;
      case EventKind::WillDismiss:
        listener->willDismissScreen(event.placement);
        break;
      case EventKind::Leave:
        listener->willLeaveApplication(event.placement);
        break;
      case EventKind::Reward:
        listener->rewarded(event.placement, event.text, event.amount);
        break;
    }
  }
}

bool Ads::fireScriptEvent(const std::string& event, const std::string& placement,
                          const std::vector<std::string>& args) {
  if (event == "received") {
    // Before init the event is still queued, but the placement does not become available.
    if (active()) available_.insert(placement);
    queue(EventKind::Received, placement);
  } else if (event == "failed") {
    std::string error;
    // Joins the words with single spaces: {"no", "fill"} gives "no fill".
    for (const std::string& arg : args)
      error += (error.empty() ? "" : " ") + arg;
    available_.erase(placement);
    queue(EventKind::Failed, placement, error);
  } else if (event == "present") {
    // This and the next three only queue the event; the visible banners and the interstitial card
    // do not change.
    queue(EventKind::Present, placement);
  } else if (event == "dismiss") {
    queue(EventKind::Dismiss, placement);
  } else if (event == "will-dismiss") {
    queue(EventKind::WillDismiss, placement);
  } else if (event == "leave") {
    queue(EventKind::Leave, placement);
  } else if (event == "reward") {
    std::string currency = args.empty() ? "" : args[0];
    double amount = 0;
    if (args.size() > 1) {
      const std::string& text = args[1];
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
      // The whole text must be a number: "10" passes, while "10x" returns false and queues
      // nothing. With no amount given it stays 0.
      if (ec != std::errc() || end != text.data() + text.size()) return false;
    }
    queue(EventKind::Reward, placement, currency, amount);
  } else {
    return false;
  }
  return true;
}

void Ads::reset() {
  availability_ = Availability::All;
  initialised_ = false;
  available_.clear();
  visibleBanners_.clear();
  interstitial_.reset();
  listener_ = nullptr;
  pending_.clear();
  bannerWidthPoints_ = 320;
  bannerHeightPoints_ = 50;
  density_ = 1.0;
  journal_.clear();
}

}  // namespace engine
