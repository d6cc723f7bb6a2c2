// test_ads.cpp: the simulated ad provider per availability mode, its events and its listener.
#include "engine/services/ads.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Ads;

// Writes each callback as one line of text, so a test can compare kind, arguments and order at
// once. std::to_string gives six decimals, which is why an amount of 2.5 reads 2.500000.
class RecordingListener : public engine::AdListener {
 public:
  void adReceived(const std::string& p) override { events.push_back("received " + p); }
  void adFailed(const std::string& p, const std::string& e) override {
    events.push_back("failed " + p + " " + e);
  }
  void willPresentScreen(const std::string& p) override { events.push_back("present " + p); }
  void didDismissScreen(const std::string& p) override { events.push_back("dismiss " + p); }
  void willDismissScreen(const std::string& p) override { events.push_back("will-dismiss " + p); }
  void willLeaveApplication(const std::string& p) override { events.push_back("leave " + p); }
  void rewarded(const std::string& p, const std::string& c, double a) override {
    events.push_back("reward " + p + " " + c + " " + std::to_string(a));
  }
  std::vector<std::string> events;
};

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override { ads_.setListener(&listener_); }
  // The mode is set before init, and the placements are cached only after it, since a cache call
  // before init has no effect. Each run therefore asks for the same three placements in the same
  // order.
  void initWith(Ads::Availability availability) {
    ads_.configure(availability);
    ads_.init();
    for (const char* p : {"intersticial1", "banner2", "bannerFood"})
      ads_.cache(p);
  }
  // Hands over the queued events and empties the recorder in the same step, so each call returns
  // only what arrived since the last one.
  std::vector<std::string> deliver() {
    ads_.deliverPendingEvents();
    return std::exchange(listener_.events, {});
  }
  Ads ads_;
  RecordingListener listener_;
};

TEST_F(AdsTest, WithAllEveryCachedPlacementBecomesAvailableAndEventsWaitForDelivery) {
  initWith(Ads::Availability::All);
  EXPECT_TRUE(listener_.events.empty());  // never inside the game's own call
  // Availability changes inside the cache call itself; only the news of it waits for delivery.
  EXPECT_TRUE(ads_.isAvailable("banner2"));
  EXPECT_FALSE(ads_.isAvailable("banner1"));
  EXPECT_EQ(deliver(), (std::vector<std::string>{"received intersticial1", "received banner2",
                                                 "received bannerFood"}));
  EXPECT_TRUE(deliver().empty());

  ads_.show("banner2");
  ads_.show("bannerFood");
  // Showing a banner that is already up neither lists it twice nor moves it behind the other one.
  ads_.show("banner2");
  ads_.show("banner1");  // not cached: nothing
  EXPECT_EQ(ads_.visibleBanners(), (std::vector<std::string>{"banner2", "bannerFood"}));
  ads_.hide("banner2");
  EXPECT_EQ(ads_.visibleBanners(), (std::vector<std::string>{"bannerFood"}));
  EXPECT_TRUE(ads_.isAvailable("banner2"));  // banners stay available
  EXPECT_EQ(ads_.bannerWidth(false), 320);
  EXPECT_EQ(ads_.bannerHeight(true), 50);
  ads_.setBannerSize(320, 50, 2.0);
  // The flag asks for the width multiplied by the scale: 320 * 2.0 = 640. Without it the height
  // stays at the plain 50. Before the size is set, both forms give the default 320 x 50.
  EXPECT_EQ(ads_.bannerWidth(true), 640);
  EXPECT_EQ(ads_.bannerHeight(false), 50);
}

TEST_F(AdsTest, AnInterstitialIsUsedUpUntilItsCardClosesAndIsThenCachedAgain) {
  initWith(Ads::Availability::All);
  deliver();
  // Unlike a banner, an interstitial loses its availability when shown, and stays unavailable
  // until closeInterstitial.
  ads_.show("intersticial1");
  EXPECT_EQ(ads_.interstitialShowing(), "intersticial1");
  EXPECT_FALSE(ads_.isAvailable("intersticial1"));
  ads_.cache("intersticial1");  // no second copy while the card is up
  EXPECT_FALSE(ads_.isAvailable("intersticial1"));
  // Only the presentation is reported. The cache call made while the card was up queued no
  // received event.
  EXPECT_EQ(deliver(), (std::vector<std::string>{"present intersticial1"}));

  ads_.closeInterstitial();
  EXPECT_FALSE(ads_.interstitialShowing());
  // Closing fills the placement again at once, without a cache call by the game, and the received
  // event follows the two dismissal events.
  EXPECT_TRUE(ads_.isAvailable("intersticial1"));
  EXPECT_EQ(deliver(),
            (std::vector<std::string>{"will-dismiss intersticial1", "dismiss intersticial1",
                                      "received intersticial1"}));
}

TEST_F(AdsTest, WithNoneNothingIsEverAvailable) {
  initWith(Ads::Availability::None);
  EXPECT_FALSE(ads_.isAvailable("intersticial1"));
  EXPECT_FALSE(ads_.isAvailable("banner2"));
  ads_.show("banner2");
  ads_.show("intersticial1");
  EXPECT_TRUE(ads_.visibleBanners().empty());
  EXPECT_FALSE(ads_.interstitialShowing());
  // One failure for each cached placement. The two show calls add nothing, because neither
  // placement was available.
  EXPECT_EQ(deliver(),
            (std::vector<std::string>{"failed intersticial1 no fill", "failed banner2 no fill",
                                      "failed bannerFood no fill"}));
  // Initialised, so the layout still gets the configured banner size.
  EXPECT_EQ(ads_.bannerWidth(true), 320);
}

TEST_F(AdsTest, WithOffOrBeforeInitEveryCallIsSafeAndDoesNothing) {
  EXPECT_EQ(ads_.bannerWidth(true), 0);
  ads_.cache("banner1");
  EXPECT_FALSE(ads_.isAvailable("banner1"));
  initWith(Ads::Availability::Off);
  // init was called, but in the Off mode it leaves the service uninitialised, so the banner size
  // stays 0 as it was before init.
  EXPECT_FALSE(ads_.isInitialised());
  ads_.show("banner2");
  ads_.hide("banner2");
  ads_.closeInterstitial();
  EXPECT_FALSE(ads_.isAvailable("banner2"));
  EXPECT_EQ(ads_.bannerHeight(false), 0);
  EXPECT_TRUE(deliver().empty());
  // Calls are written down even when they do nothing: the early cache, init, three caches from
  // initWith, then show, hide and closeInterstitial make 8. Queries, configure and the delivery
  // are not counted.
  ASSERT_EQ(ads_.journal().size(), 8u);
  EXPECT_EQ(ads_.journal()[1].call, "init");
  EXPECT_EQ(ads_.journal()[2].placement, "intersticial1");
}

TEST_F(AdsTest, ScriptEventsReachTheListenerThatIsCurrentAtDelivery) {
  initWith(Ads::Availability::None);
  // Takes out the three failures queued by initWith, so that the list below holds script events
  // alone.
  deliver();
  EXPECT_TRUE(ads_.fireScriptEvent("received", "bannerFood", {}));
  EXPECT_TRUE(ads_.isAvailable("bannerFood"));  // a received ad can be shown
  EXPECT_TRUE(ads_.fireScriptEvent("failed", "banner2", {"network", "down"}));
  EXPECT_TRUE(ads_.fireScriptEvent("present", "intersticial2", {}));
  EXPECT_TRUE(ads_.fireScriptEvent("dismiss", "intersticial2", {}));
  EXPECT_TRUE(ads_.fireScriptEvent("will-dismiss", "intersticial2", {}));
  EXPECT_TRUE(ads_.fireScriptEvent("leave", "banner3", {}));
  EXPECT_TRUE(ads_.fireScriptEvent("reward", "intersticial1", {"coins", "2.5"}));
  // The amount has to be a number. A refused event returns false and queues nothing, so neither
  // this one nor the unknown name below appears in the final list.
  EXPECT_FALSE(ads_.fireScriptEvent("reward", "intersticial1", {"coins", "many"}));
  EXPECT_FALSE(ads_.fireScriptEvent("explode", "banner1", {}));

  // The scene that queued nothing is replaced before delivery: the new one gets the events.
  RecordingListener next;
  ads_.setListener(&next);
  // Called directly because deliver() would return the events of the fixture's listener, which is
  // no longer the current one.
  ads_.deliverPendingEvents();
  EXPECT_TRUE(listener_.events.empty());
  EXPECT_EQ(next.events,
            (std::vector<std::string>{"received bannerFood", "failed banner2 network down",
                                      "present intersticial2", "dismiss intersticial2",
                                      "will-dismiss intersticial2", "leave banner3",
                                      "reward intersticial1 coins 2.500000"}));
}

TEST_F(AdsTest, AnOlderListenerClearingItselfLeavesTheNewerOneInPlace) {
  initWith(Ads::Availability::All);
  RecordingListener newer;
  ads_.setListener(&newer);
  // Clearing works only for the listener that is current. Without that check, a scene destroyed
  // after its successor registered would cut the successor off.
  ads_.clearListener(&listener_);  // the old scene's destructor
  EXPECT_EQ(ads_.listener(), &newer);
  ads_.clearListener(&newer);
  EXPECT_EQ(ads_.listener(), nullptr);
  ads_.deliverPendingEvents();  // nobody listens: the events are dropped safely
  // The three received events from initWith were never delivered before; they leave the queue even
  // with no listener, so a later one does not get old news.
  EXPECT_EQ(ads_.pendingEventCount(), 0u);
  EXPECT_TRUE(listener_.events.empty());
  EXPECT_TRUE(newer.events.empty());
}

// A reaction that shows an interstitial queues a new event; it waits for the next delivery
// instead of being delivered inside the reaction.
TEST_F(AdsTest, EventsQueuedDuringDeliveryWaitForTheNextOne) {
  struct ShowingListener : RecordingListener {
    Ads* ads = nullptr;
    void adReceived(const std::string& p) override {
      RecordingListener::adReceived(p);
      // Calls back into the service while it is still delivering, so the queue grows during its
      // own delivery.
      ads->show(p);
    }
  } showing;
  showing.ads = &ads_;
  ads_.setListener(&showing);
  ads_.init();
  ads_.cache("intersticial3");
  ads_.deliverPendingEvents();
  // The placement is already showing at this point, but its present event is held back; a listener
  // that keeps reacting cannot trap one delivery in a loop.
  EXPECT_EQ(showing.events, (std::vector<std::string>{"received intersticial3"}));
  ads_.deliverPendingEvents();
  EXPECT_EQ(showing.events,
            (std::vector<std::string>{"received intersticial3", "present intersticial3"}));
}

TEST_F(AdsTest, ResetForgetsEverything) {
  initWith(Ads::Availability::All);
  ads_.show("banner2");
  // Clears the listener along with the state, so after a reset both setListener and init are
  // needed again before events arrive.
  ads_.reset();
  EXPECT_FALSE(ads_.isInitialised());
  EXPECT_FALSE(ads_.isAvailable("banner2"));
  EXPECT_TRUE(ads_.visibleBanners().empty());
  EXPECT_EQ(ads_.listener(), nullptr);
  EXPECT_EQ(ads_.pendingEventCount(), 0u);
  EXPECT_TRUE(ads_.journal().empty());
  EXPECT_EQ(ads_.availability(), Ads::Availability::All);
}

}  // namespace
