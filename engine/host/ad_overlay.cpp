// ad_overlay.cpp: drawing the simulated banners and interstitial card, and their touches.
#include "engine/host/ad_overlay.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/services/ads.hpp"

namespace engine {
namespace {

// Draws a host notice, the banner strips and the interstitial card over the scene, and decides
// which touches they take. Drawing and hit testing ask Ads::shared() for the current state each
// time and share bannerRect and closeButtonRect, so a strip is touched exactly where it is drawn.
// A touch taken in touchBegan stays in owned_ until touchEnded or clear() removes it. The notice
// is independent of the ads and runs down through advance.
constexpr float kCloseSize = 80;
constexpr float kCloseMargin = 24;

// The four bars lie inside the box and overlap at the corners, which would show with a translucent
// colour; the callers here pass opaque ones.
void frame(Renderer& r, const Rect& box, float width, Color4B colour) {
  r.fillRect({box.x, box.y, box.width, width}, colour);
  r.fillRect({box.x, box.maxY() - width, box.width, width}, colour);
  r.fillRect({box.x, box.y, width, box.height}, colour);
  r.fillRect({box.maxX() - width, box.y, width, box.height}, colour);
}

}  // namespace

// The x is rounded to a whole pixel. In a view 800 wide, a 320 by 50 banner with index 1 gets x =
// 240 and y = 50, on top of index 0.
Rect AdOverlay::bannerRect(Size view, int index, int width, int height) {
  auto w = static_cast<float>(width), h = static_cast<float>(height);
  return {std::round((view.width - w) / 2), h * static_cast<float>(index), w, h};
}

Rect AdOverlay::closeButtonRect(Size view) {
  return {view.width - kCloseMargin - kCloseSize, view.height - kCloseMargin - kCloseSize,
          kCloseSize, kCloseSize};
}

// Renders each text once per rounded size and keeps the result, even one without a texture, so a
// failed label is not rendered again on each frame. The pointer leads into labels_ and stays valid
// when further labels are added, because map entries do not move.
const TextImage* AdOverlay::labelImage(Graphics* graphics, const std::string& text, float size) {
  if (!graphics || text.empty()) return nullptr;
  auto key = std::make_pair(text, static_cast<int>(std::lround(size)));
  auto it = labels_.find(key);
  if (it == labels_.end()) {
    TextStyle style;
    style.size = size;
    it = labels_.emplace(key, graphics->renderText(text, style)).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

void AdOverlay::drawLabel(Renderer& r, Graphics* graphics, const std::string& text, float size,
                          Vec2 centre, Color3B colour) {
  const TextImage* image = labelImage(graphics, text, size);
  if (!image) return;
  DrawQuad q;
  q.texture = image->texture.get();
  q.source = {0, 0, image->size.width, image->size.height};
  q.transform = Affine::translation(std::round(centre.x - image->size.width / 2),
                                    std::round(centre.y - image->size.height / 2));
  q.color = colour;
  r.drawQuad(q);
}

void AdOverlay::showNotice(const std::string& text, double seconds) {
  notice_ = text;
  noticeLeft_ = seconds;
}

void AdOverlay::advance(double dt) {
  noticeLeft_ = std::max(0.0, noticeLeft_ - dt);
}

// Later parts cover earlier ones: the opaque card hides both notice and banners. The notice comes
// before the check on Ads, so it shows without ads too.
void AdOverlay::draw(Renderer& r, Graphics* graphics, Size view) {
  if (noticeShown()) {
    // One line across the top, as wide as its text (smaller text when the view is narrow).
    const float h = std::max(24.0f, view.height * 0.07f);
    float size = h * 0.45f;
    const TextImage* text = labelImage(graphics, notice_, size);
    if (text && text->size.width > view.width * 0.9f) {
      // Text 1200 wide at size 22.5 in a view 1000 wide gives 22.5 * 900 / 1200 = 16.875, floored
      // to 16.
      size = std::max(8.0f, std::floor(size * view.width * 0.9f / text->size.width));
      text = labelImage(graphics, notice_, size);
    }
    const float w = std::min(view.width, (text ? text->size.width : 0) + h);
    const Rect strip{std::round((view.width - w) / 2), view.height - h * 1.4f, w, h};
    r.fillRect(strip, {40, 40, 60, 235});
    frame(r, strip, 2, {240, 240, 245, 255});
    drawLabel(r, graphics, notice_, size, {strip.midX(), strip.midY()}, {255, 255, 255});
  }
  const Ads& ads = Ads::shared();
  if (!ads.isInitialised()) return;
  int bw = ads.bannerWidth(true), bh = ads.bannerHeight(true);
  int index = 0;
  for (const std::string& name : ads.visibleBanners()) {
    Rect box = bannerRect(view, index++, bw, bh);
    r.fillRect(box, {255, 236, 140, 255});
    frame(r, box, 2, {150, 110, 20, 255});
    drawLabel(r, graphics, "AD  " + name, std::max(10.0f, box.height * 0.45f),
              {box.midX(), box.midY()}, {90, 60, 0});
  }
  if (auto card = ads.interstitialShowing()) {
    Rect all{0, 0, view.width, view.height};
    r.fillRect(all, {28, 36, 64, 255});
    // Below the close button, which keeps the top right corner to itself.
    Rect inner{view.width * 0.1f, view.height * 0.1f, view.width * 0.8f, view.height * 0.66f};
    r.fillRect(inner, {64, 92, 160, 255});
    frame(r, inner, 4, {230, 236, 255, 255});
    float big = std::max(12.0f, view.height * 0.07f);
    drawLabel(r, graphics, "Advertisement", big, {inner.midX(), inner.midY() + big},
              {255, 255, 255});
    drawLabel(r, graphics, *card, big * 0.6f, {inner.midX(), inner.midY() - big * 0.5f},
              {220, 228, 255});
    Rect close = closeButtonRect(view);
    r.fillRect(close, {240, 240, 245, 255});
    frame(r, close, 3, {40, 40, 60, 255});
    drawLabel(r, graphics, "X", kCloseSize * 0.6f, {close.midX(), close.midY()}, {40, 40, 60});
  }
}

bool AdOverlay::touchBegan(int id, Vec2 p, Size view) {
  const Ads& ads = Ads::shared();
  if (!ads.isInitialised()) return false;
  if (ads.interstitialShowing()) {
    owned_[id] = closeButtonRect(view).contains(p);
    return true;
  }
  int bw = ads.bannerWidth(true), bh = ads.bannerHeight(true);
  auto banners = ads.visibleBanners();
  for (int i = 0; i < static_cast<int>(banners.size()); ++i) {
    if (bannerRect(view, i, bw, bh).contains(p)) {
      log("ad banner tapped: %s", banners[static_cast<std::size_t>(i)].c_str());
      // False marks a touch that closes nothing when it lifts.
      owned_[id] = false;
      return true;
    }
  }
  return false;
}

bool AdOverlay::touchMoved(int id) {
  return owned_.count(id) != 0;
}

bool AdOverlay::touchEnded(int id, Vec2 p, Size view) {
  auto it = owned_.find(id);
  if (it == owned_.end()) return false;
  // Both ends of the touch must be on the button, so sliding off it cancels the close.
  bool onClose = it->second && closeButtonRect(view).contains(p);
  owned_.erase(it);
  // The card may have gone while the finger was down, through another finger or the back gesture.
  // The end is still taken, since the scene never saw this touch begin.
  if (onClose && Ads::shared().interstitialShowing()) Ads::shared().closeInterstitial();
  return true;
}

bool AdOverlay::backGesture() {
  Ads& ads = Ads::shared();
  if (!ads.isInitialised() || !ads.interstitialShowing()) return false;
  ads.closeInterstitial();
  return true;
}

}  // namespace engine
