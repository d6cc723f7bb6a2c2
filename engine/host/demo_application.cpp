// demo_application.cpp: the engine demonstration scene and its application.
#include "engine/host/demo_application.hpp"

#include <cmath>
#include <string>

#include "engine/actions/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host_hooks.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/audio.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/menu.hpp"
#include "engine/ui/menu_item.hpp"
#include "engine/ui/text_field.hpp"

namespace engine {
namespace {

// Builds the demonstration scene and runs it as an application. At launch DemoApplication starts
// the audio, sets the back handler, and puts a DemoLayer in a scene; the layer's build() places
// everything in fractions of the window size and then asks for the ads. From there events drive
// it: a touch raises the counter and throws a coin, a received banner is shown at once, and the
// play button shows the interstitial. Most of these steps also write a log line.
class DemoLayer : public Layer, public AdListener {
 public:
  // build() must follow construction: without it the layer has no children and counter_ stays
  // null, which touchesBegan dereferences.
  static std::shared_ptr<DemoLayer> create() {
    auto layer = std::make_shared<DemoLayer>();
    layer->build();
    return layer;
  }

  // Ads was given a raw pointer to this layer, so it is withdrawn before the layer goes.
  ~DemoLayer() override { Ads::shared().clearListener(this); }

  void build() {
    Size win = Director::getInstance().getWinSize();
    setContentSize(win);

    auto background = Sprite::create("fondoHome.png");
    Size bs = background->getContentSize();
    background->setPosition(win.width / 2, win.height / 2);
    // A picture without a size would mean dividing by zero. Each axis is scaled on its own, so the
    // picture fills the window without keeping its proportions: 640 by 480 in 1280 by 720 scales
    // by 2 and 1.5.
    if (bs.width > 0 && bs.height > 0)
      background->setScale(win.width / bs.width, win.height / bs.height);
    addChild(background, -10);

    // A one-pixel picture cut to a wide band: its edge pixel repeats over the whole band.
    auto band = Sprite::create("pixelTransBlack.png", {0, 0, win.width, win.height * 0.14f});
    band->setPosition(win.width / 2, win.height * 0.07f);
    band->setOpacity(150);
    addChild(band, -5);

    auto pet = Sprite::create("homeVobi1.png");
    pet->setPosition(win.width * 0.3f, win.height * 0.5f);
    pet->setScale(0.8f);
    float travel = win.width * 0.4f;
    // The two moves cancel out, so the pet swings between 0.3 and 0.7 of the width and does not
    // drift however often the loop runs.
    pet->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(2, {travel, 0}), MoveBy::create(2, {-travel, 0})})));
    addChild(pet, 0, 1);

    auto settings = Sprite::create("btnSettings.png");
    settings->setPosition(win.width * 0.92f, win.height * 0.86f);
    settings->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    addChild(settings, 0, 2);

    auto play = MenuItemImage::create("btnPlay1.png", "btnPlay2.png", [](MenuItem*) {
      log("demo play");
      // The interstitial is requested in build() and may not have arrived yet; until then a tap
      // only logs.
      if (Ads::shared().isAvailable("intersticial1")) Ads::shared().show("intersticial1");
    });
    play->setPosition(win.width / 2, win.height * 0.22f);
    play->setTag(3);
    // ScaleTo names absolute sizes, so each 1.2 second pulse ends at exactly 1.0 and rounding
    // cannot build up.
    play->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.6, 1.08f), ScaleTo::create(0.6, 1.0f)})));
    addChild(Menu::create({play}), 1);

    auto title =
        Label::create("Vobi engine demo", kBundledFontFile, std::round(win.height * 0.06f));
    title->setColor({60, 40, 120});
    title->setPosition(win.width / 2, win.height * 0.92f);
    addChild(title, 2, 4);

    counter_ = Label::create("taps: 0", kBundledFontFile, std::round(win.height * 0.04f));
    counter_->setPosition(win.width / 2, win.height * 0.84f);
    addChild(counter_, 2, 5);

    auto name =
        TextField::create("tap to type a name", kBundledFontFile, std::round(win.height * 0.045f));
    name->setAreaSize({win.width * 0.4f, win.height * 0.08f});
    name->setColor({90, 50, 140});
    name->setPosition(win.width / 2, win.height * 0.74f);
    name->setMaxLengthEnabled(true);
    name->setMaxLength(12);
    name->setTouchEnabled(true);
    name->setEventListener([](TextField* field, int type) {
      log("demo field event %d: %s", type, field->getString().c_str());
    });
    addChild(name, 2, 6);

    setTouchEnabled(true);
    Ads& ads = Ads::shared();
    // The listener is set before anything is requested, so that adReceived can catch the banner's
    // arrival and show it.
    ads.setListener(this);
    if (ads.availability() != Ads::Availability::Off) {
      ads.init();
      ads.cache("intersticial1");
      ads.cache("banner1");
    }
  }

  // Each finger counts as its own tap, so two landing together add 2 and make two coins.
  void touchesBegan(const std::vector<const Touch*>& touches) override {
    Size win = Director::getInstance().getWinSize();
    for (const Touch* t : touches) {
      ++taps_;
      // Locations count y from the bottom and the log from the top: in a window 720 high, y = 500
      // is logged as 220.
      log("demo tap %d at %.0f,%.0f", taps_, t->location.x, win.height - t->location.y);
      counter_->setString("taps: " + std::to_string(taps_));
      auto coin = Sprite::create("VobiMonedas.png");
      coin->setPosition(t->location);
      coin->setScale(0.6f);
      // Fading and rising run together for 0.8 seconds, and only then does RemoveSelf take the
      // coin out. Without it, invisible coins would pile up in the layer.
      coin->runAction(Sequence::create(
          {Spawn::create({FadeOut::create(0.8), MoveBy::create(0.8, {0, win.height * 0.1f})}),
           RemoveSelf::create()}));
      addChild(coin, 5);
      Audio::shared().playEffect("soundBtnPlay.mp3");
    }
  }

  void adReceived(const std::string& placement) override {
    log("demo ad received: %s", placement.c_str());
    if (placement == "banner1") Ads::shared().show("banner1");
  }
  void didDismissScreen(const std::string& placement) override {
    log("demo ad dismissed: %s", placement.c_str());
  }

 private:
  std::shared_ptr<Label> counter_;
  int taps_ = 0;
};

class DemoApplication final : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    Director& d = Director::getInstance();
    d.setAnimationInterval(1.0 / 60);
    Audio& audio = Audio::shared();
    audio.preloadEffect("soundBtnPlay.mp3");
    audio.setBackgroundMusicVolume(0.3f);
    audio.playBackgroundMusic("soundBgHome.mp3", true);
    // The handler captures nothing, so it does not depend on the life of the application or the
    // layer.
    setBackGestureHandler([] { log("demo back gesture"); });
    auto scene = Scene::create();
    scene->addChild(DemoLayer::create());
    d.runWithScene(scene);
    log("demo launched");
    return true;
  }

  // Each stop or pause here has its counterpart in applicationWillEnterForeground; the two must be
  // changed together, or something stays silent or frozen after the return.
  void applicationDidEnterBackground() override {
    Director::getInstance().stopAnimation();
    Audio::shared().pauseBackgroundMusic();
    Audio::shared().pauseAllEffects();
    log("demo entered background");
  }

  void applicationWillEnterForeground() override {
    Director::getInstance().startAnimation();
    Audio::shared().resumeBackgroundMusic();
    Audio::shared().resumeAllEffects();
    log("demo will enter foreground");
  }
};

}  // namespace

std::unique_ptr<Application> makeDemoApplication() {
  return std::make_unique<DemoApplication>();
}

}  // namespace engine
