// fashion_shop.hpp: the shop: dresses, shirts, glasses and wigs tried on a mannequin and bought
// with coins.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/menu_item.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/appearance/avatar_view.hpp"
#include "game/appearance/option_lists.hpp"
#include "game/core/game_scene.hpp"
#include "game/rules/shop_counter.hpp"

namespace game {

// Class representing the shop. Four tabs in the top bar open lists of dresses, shirts, glasses
// styles (whose frame colours open in a second panel) and wigs; a tapped item is tried on a
// mannequin with a fixed look and shown large in the buy column, with its price when it is not
// owned yet. Buying asks yes or no, stores the item in the purchases file and then takes its
// price from the coins; from then on the create scene offers it for every pet. The back button
// returns where the shop was opened from (ShopFrom: 0 home, 1 roster, 2 create scene).
class FashionShop : public GameScene, public engine::ScrollViewDelegate {
 public:
  static std::shared_ptr<engine::Scene> scene();
  FashionShop();
  bool init();
  void onEnter() override;
  void onExit() override;

  // --- tabs and glasses styles ---
  void setOption(engine::MenuItem* sender);
  void setLents2(engine::MenuItem* sender);

  // --- trying on (the sender's tag is the item's position in its list) ---
  void setDress(engine::MenuItem* sender);
  void setShirt(engine::MenuItem* sender);
  void setWig(engine::MenuItem* sender);
  void setLents(engine::MenuItem* sender);
  void setNoSelect(engine::MenuItem* sender);

  // --- buying ---
  void actionBuy();
  void actionYesNo(engine::MenuItem* sender);
  void saveDic();

  // --- leaving ---
  void actionBack();

  // --- the panels ---
  void prepareLat1();
  void prepareLat2();
  void Lat1Ready() { lists_.hidePanel(1); }
  void Lat2Ready() { lists_.hidePanel(2); }
  void scrollToOption(engine::MenuItem* sender) { lists_.scrollToOption(sender); }
  void scrollViewDidScroll(engine::ScrollView* view) override;

  // --- state, for tests ---
  const ShopCounter& counter() const { return counter_; }
  const OptionLists& lists() const { return lists_; }
  const AvatarView& mannequin() const { return mannequin_; }
  engine::Sprite* buyPanel() const { return buyPanel_; }
  engine::MenuItem* buyButton() const { return buyButton_; }
  engine::Sprite* yesNoBox() const { return yesNo_; }

 protected:
  void onBack() override { actionBack(); }

 private:
  // Two labels showing one number: a black one with a white one drawn 2 left and 2 up over it.
  struct NumberLabels {
    engine::Label* shadow = nullptr;
    engine::Label* text = nullptr;
    void show(const std::string& s) const;
  };

  // --- creation (fashion_shop.cpp) ---
  float rightMargin() const;
  void buildBuyColumn(const OptionListsGeometry& geo);
  void buildMannequin();
  NumberLabels addNumberLabels(engine::Node& parent, engine::Vec2 boxCentre, engine::Size box,
                               float iconWidth, int z);

  // --- the counter (fashion_shop_counter.cpp) ---
  // Puts the tab's purchases section into DicShops.
  void useSection(PurchaseSection section);
  void openList(OptionList list);
  // The common steps of the four try-on handlers, after each has set its own values.
  void tryOn(engine::MenuItem* sender);
  // Shows the buy panel with the offer's price, the button dimmed when the coins are short.
  void showBuyPanel();
  // Takes the buy panel away; its button takes no taps while it is gone.
  void hideBuyPanel();
  void hidePreviews();
  // Gives the list buttons of owned items of the open lists the owned look.
  void markOwned();

  OptionLists lists_;
  AvatarView mannequin_;
  ShopCounter counter_;
  engine::Sprite* buyPanel_ = nullptr;
  engine::MenuItem* buyButton_ = nullptr;
  NumberLabels coins_;
  NumberLabels price_;
  std::array<engine::Sprite*, 2> previews_{};
  engine::Sprite* yesNo_ = nullptr;
};

}  // namespace game
