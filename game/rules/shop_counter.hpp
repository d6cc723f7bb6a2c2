// shop_counter.hpp: the shop's counter: the open tab, the item on offer, and buying it.
#pragma once

#include <optional>
#include <vector>

#include "engine/data/dictionary.hpp"
#include "game/rules/catalogue.hpp"

namespace game {

// Where a purchase sends its writes, supplied by the game core. The counter calls it in the order
// a purchase needs, so an implementation must act at once.
struct PurchaseSink {
  virtual ~PurchaseSink() = default;

  // Writes the whole purchases root to the purchases file and logs "Written" or "Written falied".
  // Returns whether the file now holds the root.
  virtual bool writePurchases() = 0;

  // The coin balance as stored now (the preference "vobiMonedas", 0 when absent).
  virtual int coins() = 0;

  // Stores the coin balance and flushes the preferences at once.
  virtual void setCoins(int coins) = 0;
};

// What a purchase did.
enum class BuyOutcome {
  Bought,          // the entry is stored in the file and its price paid
  NothingOnOffer,  // no item for sale is tried on: nothing happens
  NotEnoughCoins,  // the stored balance is below the price: nothing changes
  WriteFailed,     // the file did not take the entry: it is taken back out, the coins are kept
};

struct BuyResult {
  BuyOutcome outcome = BuyOutcome::NothingOnOffer;
  int coins = 0;  // the balance afterwards (as stored; unchanged unless Bought)
  bool operator==(const BuyResult&) const = default;
};

// Class representing the counter of the shop: which tab is open, which glasses style lists its
// colours, and the item on offer, that is the item last tried on when it is not owned yet. The
// offer keeps the item's key, entry and price as they were shown, so a purchase takes exactly
// that item at that price. Whatever takes the buy panel away (another tab, another glasses style,
// a none button, an owned item, a purchase) withdraws the offer, and with no offer nothing can
// be bought.
class ShopCounter {
 public:
  // The open tab (ShopTab's values), -1 before the first one is opened.
  int tab() const { return tab_; }
  // The glasses style whose colours are listed (1 to 3); 0 while none is.
  int glassesStyle() const { return glassesStyle_; }
  // The prices of the list that try-ons take their items from, by item position: the open tab's,
  // or for glasses the chosen style's (empty before a style is chosen or a tab is open).
  std::vector<int> prices() const;

  // Opens a tab (0 to 3) and withdraws the offer. The tab already open, or an unknown one,
  // changes nothing and returns false.
  bool openTab(int tab);
  // Lists the colours of glasses style `style` (1 to 3) and withdraws the offer, whose price
  // belonged to the style shown before. Ignored outside the glasses tab or for another style.
  void chooseGlassesStyle(int style);
  // Tries on item `position` of the list shown: the item, or nothing for a position outside it.
  // An item not owned goes on offer; an owned one withdraws the offer. A missing purchases
  // section counts as owning nothing.
  std::optional<ShopItem> tryOn(int position, const engine::Dictionary& purchases);
  void withdrawOffer() { offer_.reset(); }
  const std::optional<ShopItem>& offer() const { return offer_; }
  // Whether a balance of `coins` pays for the offer.
  bool affordable(int coins) const;

  // Buys the offer: re-reads the stored balance and refuses when it is short; stores the entry in
  // its section (made when missing) and writes the file; only once the file holds it, takes the
  // price from the balance, stores the balance and withdraws the offer. When the write fails the
  // entry is taken back out and the coins stay as they were. The balance never goes below 0.
  // `wigColorNow` is the wig colour a bought wig keeps.
  BuyResult buy(engine::Dictionary& purchases, PurchaseSink& sink, int wigColorNow);

 private:
  int tab_ = -1;
  int glassesStyle_ = 0;
  std::optional<ShopItem> offer_;
};

}  // namespace game
