// test_shop_counter.cpp: the shop's offer and purchase: what is bought, at which price, in which
// order the file and the coins are written, and what a failed write leaves behind.
#include "game/rules/shop_counter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/save_migrations.hpp"

namespace {

using game::BuyOutcome;
using game::ShopCounter;
using game::ShopTab;

constexpr int kDresses = static_cast<int>(ShopTab::Dresses);
constexpr int kShirts = static_cast<int>(ShopTab::Shirts);
constexpr int kGlasses = static_cast<int>(ShopTab::Glasses);
constexpr int kWigs = static_cast<int>(ShopTab::Wigs);

// Keeps the balance in memory, can be told to fail the file write, and keeps a journal of every
// call in order.
class Till final : public game::PurchaseSink {
 public:
  explicit Till(int coins) : balance(coins) {}
  bool writePurchases() override {
    journal.push_back(failWrites ? "write failed" : "write");
    return !failWrites;
  }
  int coins() override {
    journal.push_back("coins");
    return balance;
  }
  void setCoins(int coins) override {
    journal.push_back("set " + std::to_string(coins));
    balance = coins;
  }

  int balance;
  bool failWrites = false;
  std::vector<std::string> journal;
};

std::string entryValue(const engine::Dictionary& root, const char* section, const std::string& key,
                       const char* field) {
  auto s = root.dictionaryForKey(section);
  auto e = s ? s->dictionaryForKey(key) : nullptr;
  return e ? e->stringForKey(field) : "(none)";
}

TEST(ShopCounter, BuyingStoresTheEntryFirstThenTakesThePriceOfTheTable) {
  struct Case {
    int tab;
    int style;  // glasses only
    int position;
    const char* section;
    const char* key;
    int price;
    std::vector<std::pair<const char*, const char*>> entry;
  };
  const Case cases[] = {
      {kDresses,
       0,
       7,
       "purchaseDress",
       "Dress7.png",
       15000,
       {{"clothes", "7"}, {"clothesColor", "-1"}, {"accesorioClothes", "0"}}},
      // The shop's shirt at position 2 is shirt 3.
      {kShirts,
       0,
       2,
       "purchaseShirt",
       "Shirt3.png",
       10000,
       {{"clothes", "3"}, {"clothesColor", "-1"}, {"accesorioClothes", "1"}}},
      {kGlasses,
       2,
       4,
       "purchaseLents",
       "Lents2_4.png",
       8000,
       {{"lentsStyle", "2"}, {"lentsColor", "4"}, {"lentsColorGlass", "0"}}},
      {kWigs, 0, 3, "purchaseWig", "WigShop_3.png", 7000, {{"wigStyle", "3"}, {"wigColor", "6"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto root = game::makePurchasesRoot();
    ShopCounter counter;
    ASSERT_TRUE(counter.openTab(c.tab));
    if (c.style) counter.chooseGlassesStyle(c.style);
    ASSERT_TRUE(counter.tryOn(c.position, *root));
    ASSERT_TRUE(counter.offer());
    EXPECT_EQ(counter.offer()->price, c.price);

    Till till(20000);
    EXPECT_EQ(counter.buy(*root, till, 6), (game::BuyResult{BuyOutcome::Bought, 20000 - c.price}));
    EXPECT_EQ(till.journal, (std::vector<std::string>{"coins", "write",
                                                      "set " + std::to_string(20000 - c.price)}));
    for (const auto& [field, value] : c.entry)
      EXPECT_EQ(entryValue(*root, c.section, c.key, field), value) << field;
    // Bought items are offered no more, so a second tap buys nothing.
    EXPECT_FALSE(counter.offer());
    ASSERT_TRUE(counter.tryOn(c.position, *root));
    EXPECT_FALSE(counter.offer());
    EXPECT_EQ(counter.buy(*root, till, 6).outcome, BuyOutcome::NothingOnOffer);
    EXPECT_EQ(till.balance, 20000 - c.price);
  }
}

// A counter on a fresh purchases root.
struct Shop {
  engine::DictionaryRef root = game::makePurchasesRoot();
  ShopCounter counter;
  // Opens the tab and tries the item on.
  void tryOn(int tab, int position) {
    counter.openTab(tab);
    ASSERT_TRUE(counter.tryOn(position, *root));
  }
};

TEST(ShopCounter, AFailedWriteKeepsTheCoinsAndTakesTheEntryBackOut) {
  Shop shop;
  shop.tryOn(kDresses, 1);
  auto& [root, counter] = shop;
  Till till(10000);
  till.failWrites = true;

  EXPECT_EQ(counter.buy(*root, till, 0), (game::BuyResult{BuyOutcome::WriteFailed, 10000}));
  EXPECT_EQ(till.journal, (std::vector<std::string>{"coins", "write failed"}));
  EXPECT_EQ(till.balance, 10000);
  EXPECT_FALSE(game::isOwned(*root, game::PurchaseSection::Dress, "Dress1.png"));
  EXPECT_EQ(root->dictionaryForKey("purchaseDress")->count(), 0u);

  // The item stays on offer; once the folder takes writes again it is bought once.
  till.failWrites = false;
  EXPECT_EQ(counter.buy(*root, till, 0), (game::BuyResult{BuyOutcome::Bought, 0}));
  EXPECT_TRUE(game::isOwned(*root, game::PurchaseSection::Dress, "Dress1.png"));
}

TEST(ShopCounter, AnotherGlassesStyleWithdrawsTheOfferSoNothingUntriedIsBought) {
  auto root = game::makePurchasesRoot();
  ShopCounter counter;
  counter.openTab(kGlasses);
  EXPECT_TRUE(counter.prices().empty());
  EXPECT_FALSE(counter.tryOn(0, *root));  // no style chosen yet

  counter.chooseGlassesStyle(1);
  counter.tryOn(4, *root);
  Till till(3500);
  ASSERT_TRUE(counter.affordable(3500));  // shown as "x3000", the button at full opacity

  counter.chooseGlassesStyle(3);
  EXPECT_EQ(counter.prices(), (std::vector<int>{6000, 4000, 4000, 4000, 4000}));
  EXPECT_FALSE(counter.offer());
  EXPECT_EQ(counter.buy(*root, till, 0).outcome, BuyOutcome::NothingOnOffer);
  EXPECT_EQ(till.balance, 3500);
  EXPECT_EQ(root->dictionaryForKey("purchaseLents")->count(), 0u);

  // Trying on the same colour of the new style offers it at the new style's price.
  counter.tryOn(4, *root);
  EXPECT_EQ(counter.offer()->key, "Lents3_4.png");
  EXPECT_EQ(counter.buy(*root, till, 0).outcome, BuyOutcome::NotEnoughCoins);
  EXPECT_EQ(till.balance, 3500);
  EXPECT_EQ(till.journal, (std::vector<std::string>{"coins", "coins"}));
}

TEST(ShopCounter, TheStoredBalanceDecidesAndNeverGoesBelowZero) {
  Shop shop;
  shop.tryOn(kDresses, 1);  // 10000 coins
  auto& [root, counter] = shop;
  EXPECT_FALSE(counter.affordable(9999));
  EXPECT_TRUE(counter.affordable(10000));

  // The balance shown at the try-on was enough, the stored one is not any more.
  Till till(9999);
  EXPECT_EQ(counter.buy(*root, till, 0), (game::BuyResult{BuyOutcome::NotEnoughCoins, 9999}));
  EXPECT_EQ(till.journal, (std::vector<std::string>{"coins"}));
  EXPECT_TRUE(counter.offer());

  till.balance = 10000;
  EXPECT_EQ(counter.buy(*root, till, 0), (game::BuyResult{BuyOutcome::Bought, 0}));
}

TEST(ShopCounter, OwnedItemsTabsAndNoneButtonsTakeTheOfferAway) {
  Shop shop;
  shop.tryOn(kWigs, 2);
  auto& [root, counter] = shop;
  Till till(50000);
  counter.buy(*root, till, 4);

  counter.tryOn(5, *root);
  ASSERT_TRUE(counter.offer());
  counter.tryOn(2, *root);  // owned: no price, nothing to buy
  EXPECT_FALSE(counter.offer());

  counter.tryOn(5, *root);
  EXPECT_FALSE(counter.openTab(kWigs));  // the open tab again changes nothing
  EXPECT_TRUE(counter.offer());
  EXPECT_TRUE(counter.openTab(kShirts));
  EXPECT_FALSE(counter.offer());
  EXPECT_FALSE(counter.tryOn(5, *root));  // five shirts, positions 0 to 4

  counter.tryOn(4, *root);
  counter.withdrawOffer();  // a none button
  EXPECT_EQ(counter.buy(*root, till, 4).outcome, BuyOutcome::NothingOnOffer);
  EXPECT_EQ(till.balance, 50000 - 9000);
}

TEST(ShopCounter, APurchasesRootWithoutItsSectionStillSellsAndGetsTheSection) {
  auto root = engine::Dictionary::create();
  root->setString("purchaseShirt", "not a dictionary");
  ShopCounter counter;
  counter.openTab(kShirts);
  ASSERT_TRUE(counter.tryOn(0, *root));
  ASSERT_TRUE(counter.offer());
  Till till(12000);
  EXPECT_EQ(counter.buy(*root, till, 0).outcome, BuyOutcome::Bought);
  EXPECT_EQ(entryValue(*root, "purchaseShirt", "Shirt1.png", "clothes"), "1");
}

}  // namespace
