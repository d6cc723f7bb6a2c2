// test_shop.cpp: the fashion shop played through the real program: buying one item of each kind,
// too few coins, a glasses style switched under the price, a data folder that takes no writes, the
// bought item worn in the create scene, the way back to each of the three places, and
// screenshots of every tab, a try-on, the buy panel and a purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/dictionary.hpp"
#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_files.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

using nlohmann::json;
using scenario::findAll;
using scenario::findNode;
using scenario::LiveRun;
using scenario::Scenario;

constexpr int kDresses = 0, kShirts = 1, kGlasses = 2, kWigs = 3;

// ---- What the files hold ----

using scenario::plist;

// The entry of a bought item, empty when it is not bought.
engine::DictionaryRef entry(const Scenario& s, const std::string& section, const std::string& key) {
  auto part = plist(s, "Data_FashionShops.plist")->dictionaryForKey(section);
  auto e = part ? part->dictionaryForKey(key) : nullptr;
  return e ? e : engine::Dictionary::create();
}

// Sets the coins of the fixture's preferences before the first run.
void setCoins(const Scenario& s, int coins) {
  std::string prefs = s.readData("Preferences.plist");
  const std::string stored = "<integer>45000</integer>";
  ASSERT_NE(prefs.find(stored), std::string::npos);
  prefs.replace(prefs.find(stored), stored.size(),
                "<integer>" + std::to_string(coins) + "</integer>");
  scenario::writeFile(s.dataFile("Preferences.plist"), prefs);
}

// The stored coins and the purchases file are as they were before the visit.
void expectUnchanged(const Scenario& s, int coins, const std::string& purchases) {
  EXPECT_EQ(scenario::storedCoins(s), coins);
  EXPECT_EQ(s.readData("Data_FashionShops.plist"), purchases);
}

std::string shot(const std::string& name) {
  return scenario::screenshotPath("shop", name);
}

// ---- What the screen shows ----

bool shows(const json& tree, const std::string& picture) {
  return findNode(tree, [&](const json& n) { return n["picture"] == picture && n["visible"]; });
}

// A child in the shop, who looks at the screen before every tap (1368 x 912, no ads).
class Shopper {
 public:
  Shopper(LiveRun& game, const Scenario& s) : game_(game), s_(s) {}

  json look() { return tree_ = game_.dump(); }
  const json& tree() const { return tree_; }

  // From the home scene's shop button.
  bool enterFromHome() { return game_.script("wait 0.5\ntap-picture btnShop.png\nwait 1\n"); }

  bool openTab(int tab) {
    look();
    const json* bar = findNode(tree_, [](const json& n) {
      return n["type"] == "scroll-view" && n["width"] > n["height"];
    });
    const json* button = bar ? button_in(*bar, tab, false) : nullptr;
    return button && game_.tap(at(*button)) && game_.wait(0.5);
  }

  // Taps item `tag` of panel 1 or 2, paging the list with its arrows until it shows clear of
  // them.
  bool tapItem(int panel, int tag, bool none = false) {
    for (int tries = 0; tries < 20; ++tries) {
      look();
      const json* list = panelList(panel);
      const json* button = list ? button_in(*list, tag, none) : nullptr;
      if (!button) return false;
      // The arrows lie over the list's ends while there is more to see that way.
      const double y = (*button)["y"];
      const json* arrow = y > 820 ? arrowOf(2 * panel + 1) : y < 240 ? arrowOf(2 * panel) : nullptr;
      if (!arrow) return (*button)["enabled"] == true && game_.tap(at(*button)) && game_.wait(0.4);
      if (!game_.tap(at(*arrow)) || !game_.wait(0.5)) return false;
    }
    return false;
  }
  bool tapNone(int panel) { return tapItem(panel, -1, true); }

  // The buy button as it shows now (null when it is not on screen at all).
  const json* buyButton() {
    look();
    return findNode(tree_, [](const json& n) {
      return n["type"] == "menu-item" && n["picture"] == "btnBuy_ES.png";
    });
  }
  // Taps where the buy button is, whether or not it takes the tap.
  bool tapBuy() {
    const json* b = buyButton();
    return b && game_.tap(at(*b)) && game_.wait(0.3);
  }
  // Taps the buy button and sees that no question comes.
  bool tapBuyInVain() { return tapBuy() && !yesNoShown(); }
  // The buy panel shows `price` with its button dimmed, and a tap on it only plays the error
  // sound.
  void expectRefused(const std::string& price) {
    EXPECT_EQ(priceShown(), price);
    EXPECT_EQ((*buyButton())["opacity"], 120);
    const int errors = played("soundError.mp3");
    EXPECT_TRUE(tapBuyInVain());
    EXPECT_EQ(played("soundError.mp3"), errors + 1);
  }
  bool yes() { return game_.script("tap-picture btnYes.png\nwait 0.4\n"); }
  bool yesNoShown() {
    look();
    return shows(tree_, "recuadroYesNo.png");
  }

  // The number the balance shows (under the top bar) and the price (low in the buy column).
  std::string balanceShown() {
    return labelText([](double y) { return y < 456; });
  }
  std::string priceShown() {
    return labelText([](double y) { return y > 456; });
  }

  // Tries on an item of a tab (for glasses, frame colour `position` of style `style`) and buys
  // it with yes.
  bool buy(int tab, int position, int style = 0) {
    return tryOn(tab, position, style) && tapBuy() && yesNoShown() && yes();
  }
  bool tryOn(int tab, int position, int style = 0) {
    if (!openTab(tab)) return false;
    if (tab == kGlasses) return tapItem(1, style - 1) && tapItem(2, position);
    return tapItem(1, position);
  }

  // What the game asked of the audio service ("audio") or the ad plug-in ("ads") so far.
  json journal(const std::string& kind) {
    const std::string path = s_.file(kind + ".json");
    if (!game_.ok("journal " + kind + " " + path)) return {};
    return json::parse(scenario::readFile(path), nullptr, false);
  }
  // How often the effect `name` has been played so far.
  int played(const std::string& name) {
    int n = 0;
    const json audio = journal("audio");
    for (const json& c : audio["calls"])
      n += c["call"] == "playEffect" && c["name"] == name ? 1 : 0;
    return n;
  }
  bool bannerShown(const std::string& placement) {
    const json ads = journal("ads");
    for (const json& b : ads["banners"]) {
      if (b == placement) return true;
    }
    return false;
  }

  // The pictures the mannequin's fifteen layers show.
  std::vector<std::string> mannequin() {
    look();
    const json* canvas = findNode(tree_, [](const json& n) {
      return n["picture"] == "Pochinita.png" && n["children"].size() == 15;
    });
    std::vector<std::string> layers;
    if (canvas) {
      for (const json& l : (*canvas)["children"])
        layers.push_back(l["picture"]);
    }
    return layers;
  }

 private:
  // The text of the white one of a label pair (both hold the same text).
  std::string labelText(const std::function<bool(double)>& where) {
    look();
    for (const json* l : findAll(tree_, [](const json& n) { return n["type"] == "label"; })) {
      if (where((*l)["y"].get<double>())) return (*l)["text"];
    }
    return "";
  }
  static LiveRun::Spot at(const json& n) { return {n["x"].get<double>(), n["y"].get<double>()}; }

  // A paging arrow while it shows.
  const json* arrowOf(int tag) const {
    return findNode(tree_, [&](const json& n) {
      return n["picture"] == "btnArrowDer2.png" && n["tag"] == tag && n["visible"] == true;
    });
  }
  // Panel k's list while it is open (its view at rest at the left edge).
  const json* panelList(int panel) const {
    return findNode(tree_, [&](const json& n) {
      return n["type"] == "scroll-view" && n["height"] > n["width"] &&
             n["x"] == 75.0 + 150.0 * (panel - 1);
    });
  }
  // The button of a list or the bar with `tag`: items first, the none button last.
  static const json* button_in(const json& view, int tag, bool none) {
    std::vector<const json*> buttons =
        findAll(view, [](const json& n) { return n["type"] == "menu-item"; });
    if (none) return buttons.empty() ? nullptr : buttons.back();
    for (const json* b : buttons) {
      if ((*b)["tag"] == tag) return b;
    }
    return nullptr;
  }

  LiveRun& game_;
  const Scenario& s_;
  json tree_;
};

// ---- Buying ----

TEST(Shop, BuyingOneItemOfEachKindStoresItsEntryAndTakesThePriceOfTheTable) {
  Scenario s;
  s.fixture("shop/savings").ads("off");  // 45000 coins; dress 0 bought before
  LiveRun game(s);
  Shopper child(game, s);
  ASSERT_TRUE(child.enterFromHome());
  EXPECT_EQ(child.balanceShown(), "45000");

  struct Buy {
    int tab, position, style;
    const char* section;
    const char* key;
    int price;
    std::vector<std::pair<const char*, int>> values;
    const char* worn;  // what the mannequin then wears
  };
  const Buy buys[] = {
      {kDresses,
       7,
       0,
       "purchaseDress",
       "Dress7.png",
       15000,
       {{"clothes", 7}, {"clothesColor", -1}, {"accesorioClothes", 0}},
       "Dress7.png"},
      // The shop's shirt at position 2 is shirt 3.
      {kShirts,
       2,
       0,
       "purchaseShirt",
       "Shirt3.png",
       10000,
       {{"clothes", 3}, {"clothesColor", -1}, {"accesorioClothes", 1}},
       "Shirt3.png"},
      {kGlasses,
       4,
       2,
       "purchaseLents",
       "Lents2_4.png",
       8000,
       {{"lentsStyle", 2}, {"lentsColor", 4}, {"lentsColorGlass", 0}},
       "Lents2_4.png"},
      {kWigs, 3, 0, "purchaseWig", "WigShop_3.png", 7000, {{"wigStyle", 3}}, "WigShop_3.png"},
  };
  int coins = 45000;
  int bought = 0;
  for (const Buy& b : buys) {
    SCOPED_TRACE(b.key);
    ASSERT_TRUE(child.tryOn(b.tab, b.position, b.style));
    const std::vector<std::string> worn = child.mannequin();
    EXPECT_NE(std::find(worn.begin(), worn.end(), b.worn), worn.end());
    EXPECT_EQ(child.priceShown(), "x" + std::to_string(b.price));
    ASSERT_TRUE(child.tapBuy());
    ASSERT_TRUE(child.yesNoShown());
    if (b.tab == kDresses) {
      ASSERT_TRUE(game.screenshot(shot("yes-no.png")));
    }
    ASSERT_TRUE(child.yes());
    EXPECT_EQ(child.played("soundSameCards.mp3"), ++bought);
    coins -= b.price;
    EXPECT_EQ(scenario::storedCoins(s), coins);
    EXPECT_EQ(child.balanceShown(), std::to_string(coins));
    for (const auto& [key, value] : b.values)
      EXPECT_EQ(entry(s, b.section, b.key)->intForKey(key), value) << key;
    // Bought: the buy panel goes and its button takes no taps.
    EXPECT_EQ((*child.buyButton())["enabled"], false);
    if (b.tab == kDresses) {
      ASSERT_TRUE(game.screenshot(shot("bought.png")));
    }
  }
  EXPECT_EQ(scenario::storedCoins(s), 5000);
  EXPECT_EQ(entry(s, "purchaseDress", "Dress0.png")->intForKey("clothes"), 0);
  EXPECT_EQ(game.logCount("saveDic"), 4);
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

TEST(Shop, TooFewCoinsShowTheButtonDimmedAndChangeNothing) {
  Scenario s;
  s.fixture("shop/savings").ads("off");
  setCoins(s, 9999);  // one short of dress 1
  const std::string purchases = s.readData("Data_FashionShops.plist");
  LiveRun game(s);
  Shopper child(game, s);
  ASSERT_TRUE(child.enterFromHome());
  // An item bought before is worn without a price.
  ASSERT_TRUE(child.tryOn(kDresses, 0));
  EXPECT_EQ((*child.buyButton())["opacity"], 0);
  EXPECT_EQ((*child.buyButton())["enabled"], false);

  ASSERT_TRUE(child.tapItem(1, 1));
  ASSERT_TRUE(game.screenshot(shot("too-few-coins.png")));
  child.expectRefused("x10000");
  EXPECT_EQ(game.logCount("saveDic"), 0);
  EXPECT_EQ(game.finish(), 0) << game.errors();
  expectUnchanged(s, 9999, purchases);
}

TEST(Shop, AnotherGlassesStyleTakesThePriceAwaySoNothingUntriedIsBought) {
  Scenario s;
  s.fixture("shop/savings").ads("off");
  setCoins(s, 3500);
  const std::string purchases = s.readData("Data_FashionShops.plist");

  LiveRun game(s);
  Shopper child(game, s);
  ASSERT_TRUE(child.enterFromHome());
  ASSERT_TRUE(child.tryOn(kGlasses, 4, 1));
  EXPECT_EQ(child.priceShown(), "x3000");
  EXPECT_EQ((*child.buyButton())["opacity"], 255);

  // Style 3 in panel 1: the price of style 1's pair goes with its button.
  ASSERT_TRUE(child.tapItem(1, 2));
  EXPECT_EQ((*child.buyButton())["enabled"], false);
  EXPECT_EQ((*child.buyButton())["opacity"], 0);
  EXPECT_TRUE(child.tapBuyInVain());
  EXPECT_EQ(child.played("soundError.mp3"), 0);  // a button that is not there makes no sound

  // The same colour of style 3 costs 4000: dimmed, and a tap buys nothing.
  ASSERT_TRUE(child.tapItem(2, 4));
  child.expectRefused("x4000");
  EXPECT_EQ(game.finish(), 0) << game.errors();
  expectUnchanged(s, 3500, purchases);
}

TEST(Shop, AFolderThatTakesNoWritesLosesNoCoinsAndNoEarlierPurchase) {
  Scenario s;
  s.fixture("shop/savings").ads("off");
  s.makeDataReadOnly(true);
  {
    LiveRun game(s);
    Shopper child(game, s);
    ASSERT_TRUE(child.enterFromHome());
    ASSERT_TRUE(child.buy(kDresses, 1));
    EXPECT_TRUE(game.logCount("Written falied") >= 1);
    EXPECT_EQ(child.played("soundError.mp3"), 1);
    EXPECT_EQ(child.played("soundSameCards.mp3"), 0);
    // The coins stay, and the item is still for sale.
    EXPECT_EQ(child.balanceShown(), "45000");
    EXPECT_EQ((*child.buyButton())["enabled"], true);
    EXPECT_EQ(game.finish(), 0) << game.errors();
  }
  s.makeDataReadOnly(false);
  EXPECT_EQ(scenario::storedCoins(s), 45000);
  EXPECT_EQ(entry(s, "purchaseDress", "Dress0.png")->intForKey("clothes"), 0);
  EXPECT_FALSE(entry(s, "purchaseDress", "Dress1.png")->hasKey("clothes"));

  // The next visit, on a folder that works again, has the coins and dress 0, and sells dress 1.
  LiveRun game(s);
  Shopper child(game, s);
  ASSERT_TRUE(child.enterFromHome());
  EXPECT_EQ(child.balanceShown(), "45000");
  ASSERT_TRUE(child.tryOn(kDresses, 0));
  EXPECT_EQ((*child.buyButton())["enabled"], false);
  ASSERT_TRUE(child.buy(kDresses, 1));
  EXPECT_EQ(game.finish(), 0) << game.errors();
  EXPECT_EQ(scenario::storedCoins(s), 35000);
  EXPECT_EQ(entry(s, "purchaseDress", "Dress1.png")->intForKey("clothes"), 1);
}

// ---- The bought item in the create scene ----

// Home, the roster stage, the card or capsule of a slot, then the create scene's clothes list.
std::string openClothesOf(int slot) {
  const int x = 52 * (slot + 1) + 300 * slot + 150;
  return "tap-picture btnPlay1.png\nwait 1\ntap-picture stage1.png\nwait 1\ntap " +
         std::to_string(x) + " 410\nwait 1.5\ntap 1146 75\nwait 0.5\n";
}

// The clothes list's button that shows `icon`, as a finger finds it: the button of the row whose
// icon it is (icons sit on their button's lower-left corner).
std::optional<LiveRun::Spot> rowShowing(const json& tree, const std::string& icon) {
  const json* found = findNode(tree, [&](const json& n) { return n["picture"] == icon; });
  if (!found) return std::nullopt;
  return LiveRun::Spot{(*found)["x"].get<double>() + 75, (*found)["y"].get<double>() - 75};
}

TEST(Shop, ABoughtDressIsOfferedInTheCreateSceneForEveryPetAndWorn) {
  Scenario s;
  s.fixture("shop/savings").ads("off");
  LiveRun game(s);
  Shopper child(game, s);
  ASSERT_TRUE(game.script("wait 0.5\n" + openClothesOf(0)));
  EXPECT_FALSE(shows(child.look(), "btnDress7.png"));

  // The shop from the create scene, and back there.
  ASSERT_TRUE(game.script("tap-picture btnShop.png\nwait 1\n"));
  ASSERT_TRUE(child.buy(kDresses, 7));
  ASSERT_TRUE(game.script("tap-picture btnHome1.png\nwait 1\ntap 1146 75\nwait 0.5\n"));
  auto spot = rowShowing(child.look(), "btnDress7.png");
  ASSERT_TRUE(spot);
  ASSERT_TRUE(game.tap(*spot) && game.wait(0.5));
  auto record = plist(s, "Data_AllVobi.plist")->dictionaryForKey("Vobi0");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->intForKey("clothes"), 7);
  EXPECT_EQ(record->intForKey("accesorioClothes"), 0);
  EXPECT_EQ(record->intForKey("diaper"), -1);
  EXPECT_TRUE(shows(child.look(), "Dress7.png"));
  ASSERT_TRUE(game.screenshot(shot("worn-in-create.png")));

  // A new pet hatched in slot 1 is offered it too.
  ASSERT_TRUE(
      game.script("tap-picture btnHome1.png\nwait 1\ntap 554 410\nwait 1.5\n"
                  "tap 1146 75\nwait 0.5\n"));
  EXPECT_TRUE(rowShowing(child.look(), "btnDress7.png"));
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

// ---- The way back ----

struct WayIn {
  const char* from;
  std::string script;    // from the title scene into the shop
  const char* landmark;  // a picture only the scene returned to shows
  bool bannerStays;      // the shop's banner, which only the create scene shows too
};

std::ostream& operator<<(std::ostream& out, const WayIn& w) {
  return out << w.from;
}

class ShopWayBack : public ::testing::TestWithParam<WayIn> {};

TEST_P(ShopWayBack, TheHomeButtonReturnsWhereTheShopWasOpened) {
  const WayIn& w = GetParam();
  Scenario s;
  s.fixture("shop/savings");  // ads on: the banner shows
  LiveRun game(s);
  Shopper child(game, s);
  // In through the interstitial, whose card is closed.
  ASSERT_TRUE(game.script("wait 0.5\n" + w.script + "wait 2\ntap 1304 64\nwait 0.5\n"));
  ASSERT_TRUE(shows(child.look(), "bgShop.png"));
  ASSERT_TRUE(game.script("tap-picture btnHome1.png\nwait 2\n"));
  EXPECT_TRUE(shows(child.look(), w.landmark));
  EXPECT_EQ(child.bannerShown("banner3"), w.bannerStays);
  EXPECT_EQ(game.logCount("FashionShop onExit"), 1);
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlace, ShopWayBack,
    ::testing::Values(WayIn{"home", "tap-picture btnShop.png\n", "btnPlay1.png", false},
                      WayIn{"roster",
                            "tap-picture btnPlay1.png\nwait 1\ntap-picture stage1.png\nwait 1\n"
                            "tap-picture btnShop.png\n",
                            "FondoSelectVobie.png", false},
                      WayIn{"create scene",
                            "tap-picture btnPlay1.png\nwait 1\ntap-picture stage1.png\nwait 1\n"
                            "tap 202 410\nwait 1.5\ntap-picture btnShop.png\n",
                            "bannerName3.png", true}));

// ---- Screenshots ----

TEST(Shop, ScreenshotsShowEveryTabATryOnAndTheBuyPanel) {
  Scenario s;
  s.fixture("shop/savings").ads("off");
  LiveRun game(s);
  Shopper child(game, s);
  ASSERT_TRUE(child.enterFromHome());
  ASSERT_TRUE(game.screenshot(shot("shop.png")));
  const char* names[] = {"tab-dresses.png", "tab-shirts.png", "tab-glasses.png", "tab-wigs.png"};
  for (int tab = 0; tab < 4; ++tab) {
    ASSERT_TRUE(child.openTab(tab));
    ASSERT_TRUE(game.screenshot(shot(names[tab])));
  }
  ASSERT_TRUE(child.tryOn(kGlasses, 2, 3));
  ASSERT_TRUE(game.screenshot(shot("glasses-colours.png")));
  ASSERT_TRUE(child.tryOn(kDresses, 3));
  ASSERT_TRUE(game.screenshot(shot("try-on-enough-coins.png")));
  EXPECT_EQ(game.finish(), 0) << game.errors();
  for (const char* n : names)
    EXPECT_EQ(scenario::pngSize(scenario::readFile(shot(n))), (std::pair<int, int>{1368, 912}));
}

}  // namespace
