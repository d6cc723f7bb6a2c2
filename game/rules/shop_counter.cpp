// shop_counter.cpp: the shop's tabs, offer and purchase.
#include "game/rules/shop_counter.hpp"

namespace game {

std::vector<int> ShopCounter::prices() const {
  if (tab_ < 0) return {};
  return shopPrices(static_cast<ShopTab>(tab_), glassesStyle_);
}

bool ShopCounter::openTab(int tab) {
  if (tab == tab_ || tab < 0 || tab >= kShopTabCount) return false;
  tab_ = tab;
  glassesStyle_ = 0;
  offer_.reset();
  return true;
}

void ShopCounter::chooseGlassesStyle(int style) {
  if (tab_ != static_cast<int>(ShopTab::Glasses)) return;
  if (style < 1 || style > kShopGlassesStyleCount) return;
  glassesStyle_ = style;
  offer_.reset();
}

std::optional<ShopItem> ShopCounter::tryOn(int position, const engine::Dictionary& purchases) {
  if (tab_ < 0) return std::nullopt;
  std::optional<ShopItem> item = shopItem(static_cast<ShopTab>(tab_), position, glassesStyle_);
  if (!item) return std::nullopt;
  if (isOwned(purchases, item->section, item->key)) {
    offer_.reset();
  } else {
    offer_ = item;
  }
  return item;
}

bool ShopCounter::affordable(int coins) const {
  return offer_ && coins >= offer_->price;
}

BuyResult ShopCounter::buy(engine::Dictionary& purchases, PurchaseSink& sink, int wigColorNow) {
  // The balance is read again: the button's look was set against the balance of the try-on.
  const int coins = sink.coins();
  if (!offer_) return {BuyOutcome::NothingOnOffer, coins};
  if (!affordable(coins)) return {BuyOutcome::NotEnoughCoins, coins};

  // The item is stored before anything is paid, so a failed write costs nothing and a crash
  // between the two steps leaves the child with the item rather than with neither.
  recordPurchase(purchases, *offer_, wigColorNow);
  if (!sink.writePurchases()) {
    withdrawPurchase(purchases, *offer_);
    return {BuyOutcome::WriteFailed, coins};
  }
  const int left = coins - offer_->price;
  sink.setCoins(left);
  offer_.reset();
  return {BuyOutcome::Bought, left};
}

}  // namespace game
