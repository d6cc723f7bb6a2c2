// ad_overlay.hpp: how the simulated ad provider shows itself: banner strips and the interstitial.
#pragma once

#include <map>
#include <string>

#include "engine/base/geometry.hpp"
#include "engine/render/graphics.hpp"

namespace engine {

// Class representing what the simulated ad provider draws above the game, and the touches it
// takes. Banners are labelled strips of the configured banner size at the bottom centre, stacked
// upwards in the order they were shown; they swallow taps, as a real banner does. An
// interstitial is a card over the whole window with a close button at the top right; while it
// is up every new touch belongs to the card, and lifting a touch that began on the close button
// closes it (Ads::closeInterstitial); the back gesture is the card's too and closes it the same
// way, so nothing reaches the scene hidden behind it. A host notice (a line for the grown-up at the
// screen, such as a link that could not be opened) shows as a strip at the top for a few seconds;
// it takes no touch.
class AdOverlay {
 public:
  // View pixels, origin bottom-left.
  static Rect bannerRect(Size view, int index, int width, int height);
  static Rect closeButtonRect(Size view);

  void draw(Renderer& renderer, Graphics* graphics, Size view);

  // Each returns true when the overlay takes the touch (the game must not see it).
  bool touchBegan(int id, Vec2 viewPoint, Size view);
  bool touchMoved(int id);
  bool touchEnded(int id, Vec2 viewPoint, Size view);
  void clear() { owned_.clear(); }
  // The back gesture: true when the overlay takes it (an interstitial card shows, and closes).
  bool backGesture();

  void showNotice(const std::string& text, double seconds);
  // Game time passes for the notice.
  void advance(double dt);
  bool noticeShown() const { return noticeLeft_ > 0; }

 private:
  const TextImage* labelImage(Graphics* graphics, const std::string& text, float size);
  void drawLabel(Renderer& renderer, Graphics* graphics, const std::string& text, float size,
                 Vec2 centre, Color3B colour);

  std::map<int, bool> owned_;  // touch id -> began on the close button
  std::string notice_;
  double noticeLeft_ = 0;
  std::map<std::pair<std::string, int>, TextImage> labels_;
};

}  // namespace engine
