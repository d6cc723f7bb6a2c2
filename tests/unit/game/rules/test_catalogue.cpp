// test_catalogue.cpp: option lists, shop items and prices, and bought items by position.
#include "game/rules/catalogue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content_names.hpp"

namespace {

using game::Appearance;
using game::ListButton;
using game::OptionList;
using game::PurchaseSection;
using game::ShopTab;

// Reduces a list to its picture names in list order, so that one comparison with a vector checks
// order and length together.
std::vector<std::string> icons(const std::vector<ListButton>& buttons) {
  std::vector<std::string> out;
  for (const auto& b : buttons)
    out.push_back(b.icon);
  return out;
}

// Runs both steps of building a list, listRecipe and then listButtons, with the same look and
// purchases. Tests that need the recipe's own fields, such as noneTag or panel, call the two
// functions themselves.
std::vector<ListButton> buttonsOf(OptionList list, const Appearance& look,
                                  const engine::Dictionary& purchases) {
  return game::listButtons(game::listRecipe(list, look, purchases), look, purchases);
}

// Buys items in the given order, as the shop records them.
engine::DictionaryRef purchasesOf(const std::vector<std::tuple<ShopTab, int, int>>& items,
                                  int wigColor = 5) {
  // Every section exists from the start, though empty, so purchasesOf({}) gives a purchase record
  // with its sections in place and nothing bought.
  auto root = engine::Dictionary::create();
  for (PurchaseSection s : game::kPurchaseSections) {
    root->setObject(std::string(game::sectionKey(s)), engine::Dictionary::create());
  }
  // The order of `items` is the order of purchase, which the tests on bought items rely on.
  for (const auto& [tab, position, style] : items) {
    auto item = game::shopItem(tab, position, style);
    // ASSERT_TRUE returns without a value, which a function that returns a dictionary cannot do.
    // EXPECT_TRUE lets the function go on, so the `if` below has to guard the dereference.
    EXPECT_TRUE(item.has_value());
    // The same wigColor is passed with every item, whatever its tab. The shirt and glasses entries
    // checked further down have no key for it.
    if (item) game::recordPurchase(*root, *item, wigColor);
  }
  return root;
}

TEST(Catalogue, ShopItemsKnowTheirKeyPriceAndPictures) {
  // One shop item with everything shopItem should answer for it. `glass` is empty for an item
  // without a separate glass picture, and `overlay` is then pixelTrans.png.
  struct Row {
    ShopTab tab;
    int position;
    int style;
    const char* key;
    int price;
    game::AvatarLayer layer;
    const char* worn;
    const char* glass;
    const char* preview;
    const char* overlay;
  };
  // Positions count from 0 within a tab, and for glasses the style selects the range of pairs.
  // Position 4 of style 2 is Lents2_4.png: the style comes first in the name, then the position.
  // Its glass picture is LentsGlass2_0.png, because the glass number stays 0 whatever the colour
  // of the frame.
  const std::vector<Row> rows{
      {ShopTab::Dresses, 0, 0, "Dress0.png", 25000, game::AvatarLayer::Clothes, "Dress0.png", "",
       "btnDress0.png", "pixelTrans.png"},
      {ShopTab::Dresses, 1, 0, "Dress1.png", 10000, game::AvatarLayer::Clothes, "Dress1.png", "",
       "btnDress1.png", "pixelTrans.png"},
      {ShopTab::Dresses, 9, 0, "Dress9.png", 30000, game::AvatarLayer::Clothes, "Dress9.png", "",
       "btnDress9.png", "pixelTrans.png"},
      // The shop's first shirt is shirt 1: shirt 0 is the free one.
      {ShopTab::Shirts, 0, 0, "Shirt1.png", 12000, game::AvatarLayer::Clothes, "Shirt1.png", "",
       "btnShirt1.png", "pixelTrans.png"},
      {ShopTab::Shirts, 2, 0, "Shirt3.png", 10000, game::AvatarLayer::Clothes, "Shirt3.png", "",
       "btnShirt3.png", "pixelTrans.png"},
      {ShopTab::Shirts, 4, 0, "Shirt5.png", 13000, game::AvatarLayer::Clothes, "Shirt5.png", "",
       "btnShirt5.png", "pixelTrans.png"},
      {ShopTab::Glasses, 0, 1, "Lents1_0.png", 1500, game::AvatarLayer::GlassesFrame,
       "Lents1_0.png", "LentsGlass1_0.png", "btnLents1_0.png", "btnLentsGlass1_0.png"},
      {ShopTab::Glasses, 4, 2, "Lents2_4.png", 8000, game::AvatarLayer::GlassesFrame,
       "Lents2_4.png", "LentsGlass2_0.png", "btnLents2_4.png", "btnLentsGlass2_0.png"},
      {ShopTab::Glasses, 0, 3, "Lents3_0.png", 6000, game::AvatarLayer::GlassesFrame,
       "Lents3_0.png", "LentsGlass3_0.png", "btnLents3_0.png", "btnLentsGlass3_0.png"},
      {ShopTab::Wigs, 3, 0, "WigShop_3.png", 7000, game::AvatarLayer::Hair, "WigShop_3.png", "",
       "btnWigShop_3.png", "pixelTrans.png"},
      {ShopTab::Wigs, 9, 0, "WigShop_9.png", 10000, game::AvatarLayer::Hair, "WigShop_9.png", "",
       "btnWigShop_9.png", "pixelTrans.png"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    auto item = game::shopItem(r.tab, r.position, r.style);
    // Ends the whole test rather than just this row, since the lines below dereference the item.
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->key, r.key);
    EXPECT_EQ(item->price, r.price);
    EXPECT_EQ(item->wornLayer, r.layer);
    EXPECT_EQ(item->wornPicture, r.worn);
    EXPECT_EQ(item->wornGlass, r.glass);
    EXPECT_EQ(item->preview, r.preview);
    EXPECT_EQ(item->previewOverlay, r.overlay);
  }
  // Each tab is tried just outside its range. Dress 9 and shirt position 4 are in the rows above,
  // so 10 and 5 are the first positions without an item.
  EXPECT_FALSE(game::shopItem(ShopTab::Dresses, 10));
  EXPECT_FALSE(game::shopItem(ShopTab::Shirts, 5));
  EXPECT_FALSE(game::shopItem(ShopTab::Wigs, -1));
  EXPECT_FALSE(game::shopItem(ShopTab::Glasses, 0, 0));  // the free pair is not sold
  // Glasses have two limits: positions run from 0 to 4 within a style, and the styles for sale
  // from 1 to 3. Each of these two calls breaks one limit and keeps the other.
  EXPECT_FALSE(game::shopItem(ShopTab::Glasses, 5, 1));
  EXPECT_FALSE(game::shopItem(ShopTab::Glasses, 0, 4));
}

// Prices and buttons come from separate functions, so their lengths are compared list by list. An
// item added to one side and forgotten on the other shows up here.
TEST(Catalogue, PricesAreListedForEveryItemOfEveryShopList) {
  const Appearance look;
  const auto none = engine::Dictionary::create();
  EXPECT_EQ(game::shopPrices(ShopTab::Dresses).size(),
            buttonsOf(OptionList::ShopDresses, look, *none).size());
  EXPECT_EQ(game::shopPrices(ShopTab::Shirts).size(),
            buttonsOf(OptionList::ShopShirts, look, *none).size());
  EXPECT_EQ(game::shopPrices(ShopTab::Wigs).size(),
            buttonsOf(OptionList::ShopWigs, look, *none).size());
  for (int style = 1; style <= game::kShopGlassesStyleCount; ++style) {
    Appearance styled;
    // The button list takes the glasses style from the look, while shopPrices takes it as an
    // argument. Both must be given the same number for the sizes to be comparable.
    styled.lentsStyle = style;
    EXPECT_EQ(game::shopPrices(ShopTab::Glasses, style).size(),
              buttonsOf(OptionList::ShopGlassesColours, styled, *none).size());
  }
  // Equal sizes say nothing about the values, so one style is spelled out: its first colour costs
  // 1500 and the other four 3000 each.
  EXPECT_EQ(game::shopPrices(ShopTab::Glasses, 1),
            (std::vector<int>{1500, 3000, 3000, 3000, 3000}));
  // Style 0 gives an empty price list, in line with shopItem, which has no item for it.
  EXPECT_TRUE(game::shopPrices(ShopTab::Glasses, 0).empty());
}

TEST(Catalogue, APurchaseStoresTheEntryThatWearingTheItemApplies) {
  auto root = engine::Dictionary::create();  // no sections at all: they are added on demand
  // Shop position 2 is shirt 3, because the shop's shirts start at 1. The entry checked below
  // therefore holds "3" and not "2".
  const auto shirt = *game::shopItem(ShopTab::Shirts, 2);
  const auto glasses = *game::shopItem(ShopTab::Glasses, 4, 2);
  const auto wig = *game::shopItem(ShopTab::Wigs, 6);
  const auto dress = *game::shopItem(ShopTab::Dresses, 7);
  // The 11 is the wig colour. It is passed for all four items and should turn up in the wig's
  // entry.
  for (const auto& item : {shirt, glasses, wig, dress})
    game::recordPurchase(*root, item, 11);

  // Looks up one stored entry by section and key. A missing section gives null instead of a call
  // through a null pointer, so the ASSERT_TRUE after each lookup can report it.
  auto entry = [&](const char* section, const char* key) {
    auto s = root->dictionaryForKey(section);
    return s ? s->dictionaryForKey(key) : nullptr;
  };
  auto shirtEntry = entry("purchaseShirt", "Shirt3.png");
  ASSERT_TRUE(shirtEntry);
  // Comparing the complete key list also catches an extra key or a changed order, which the single
  // lookups below would miss.
  EXPECT_EQ(shirtEntry->allKeys(),
            (std::vector<std::string>{"clothes", "clothesColor", "accesorioClothes"}));
  EXPECT_EQ(shirtEntry->stringForKey("clothes"), "3");
  EXPECT_EQ(shirtEntry->stringForKey("clothesColor"), "-1");
  // Shirts and dresses both keep their number under "clothes", so this value tells them apart: "1"
  // for the shirt and "0" for the dress. Without it shirt 3 and dress 3 would read the same.
  EXPECT_EQ(shirtEntry->stringForKey("accesorioClothes"), "1");
  auto dressEntry = entry("purchaseDress", "Dress7.png");
  ASSERT_TRUE(dressEntry);
  EXPECT_EQ(dressEntry->stringForKey("clothes"), "7");
  EXPECT_EQ(dressEntry->stringForKey("accesorioClothes"), "0");
  auto lentsEntry = entry("purchaseLents", "Lents2_4.png");
  ASSERT_TRUE(lentsEntry);
  EXPECT_EQ(lentsEntry->allKeys(),
            (std::vector<std::string>{"lentsStyle", "lentsColor", "lentsColorGlass"}));
  EXPECT_EQ(lentsEntry->stringForKey("lentsStyle"), "2");
  // The shop position becomes the frame colour, here 4, while the glass colour starts at 0 for a
  // newly bought pair.
  EXPECT_EQ(lentsEntry->stringForKey("lentsColor"), "4");
  EXPECT_EQ(lentsEntry->stringForKey("lentsColorGlass"), "0");
  auto wigEntry = entry("purchaseWig", "WigShop_6.png");
  ASSERT_TRUE(wigEntry);
  EXPECT_EQ(wigEntry->stringForKey("wigStyle"), "6");
  EXPECT_EQ(wigEntry->stringForKey("wigColor"), "11");

  // Ownership is looked up by the full key within a section. Lents2_3.png has the same style as
  // the bought pair but another colour, and does not count as owned.
  EXPECT_TRUE(game::isOwned(*root, PurchaseSection::Lents, "Lents2_4.png"));
  EXPECT_FALSE(game::isOwned(*root, PurchaseSection::Lents, "Lents2_3.png"));
  // Withdrawing a purchase must take out that one entry. The glasses are gone afterwards, while
  // the shirt in another section stays.
  game::withdrawPurchase(*root, glasses);
  EXPECT_FALSE(game::isOwned(*root, PurchaseSection::Lents, "Lents2_4.png"));
  EXPECT_TRUE(game::isOwned(*root, PurchaseSection::Shirt, "Shirt3.png"));
}

// The dresses are bought as 7, 2, 5, which is neither rising nor falling, so a list sorted by
// number in either direction would fail.
TEST(Catalogue, BoughtItemsKeepTheOrderOfPurchase) {
  auto root =
      purchasesOf({{ShopTab::Dresses, 7, 0}, {ShopTab::Dresses, 2, 0}, {ShopTab::Dresses, 5, 0}});
  const auto dresses = game::boughtItems(*root, PurchaseSection::Dress);
  ASSERT_EQ(dresses.size(), 3u);
  EXPECT_EQ(dresses[0].key, "Dress7.png");
  EXPECT_EQ(dresses[1].key, "Dress2.png");
  EXPECT_EQ(dresses[2].key, "Dress5.png");
  EXPECT_EQ(dresses[1].clothes, 2);
  EXPECT_EQ(dresses[1].accesorioClothes, 0);

  // The same order comes back from the file.
  auto reread = engine::Dictionary::createWithXml(root->toXml());
  // Whole items are compared, not just their keys, so the stored values must survive the trip
  // through XML as well as the order.
  EXPECT_EQ(game::boughtItems(*reread, PurchaseSection::Dress), dresses);

  // A record without any sections gives an empty list rather than an error.
  EXPECT_TRUE(game::boughtItems(*engine::Dictionary::create(), PurchaseSection::Wig).empty());
}

// The stored value here is plain text, so style and colour cannot come from an entry's fields.
// They follow from the key itself: "Lents3_2.png" gives style 3 and colour 2.
TEST(Catalogue, AnEntryThatIsNoDictionaryStillNamesItsItem) {
  auto root = engine::Dictionary::create();
  auto lents = engine::Dictionary::create();
  lents->setString("Lents3_2.png", "bought");
  root->setObject("purchaseLents", lents);
  const auto items = game::boughtItems(*root, PurchaseSection::Lents);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].lentsStyle, 3);
  EXPECT_EQ(items[0].lentsColor, 2);
}

TEST(Catalogue, CreateListsWithoutPurchasesOfferOnlyTheFreeItems) {
  const Appearance look;
  const auto root = purchasesOf({});

  const auto clothes = buttonsOf(OptionList::Clothes, look, *root);
  ASSERT_EQ(clothes.size(), 1u);
  // The single free button stands for the shirts as a group and leads on to their colours, so it
  // wears nothing by itself.
  EXPECT_EQ(clothes[0].icon, "btnOption6_.png");
  EXPECT_EQ(clothes[0].opens, OptionList::ShirtColours);

  const auto eyePieces = game::listRecipe(OptionList::EyePieces, look, *root);
  // The recipe is kept in a variable here because its noneTag is checked too, which buttonsOf
  // would not hand back.
  EXPECT_EQ(icons(game::listButtons(eyePieces, look, *root)),
            (std::vector<std::string>{"btnOption9.png", "btnOption9_.png"}));
  EXPECT_EQ(eyePieces.noneTag, 7);

  // The four free wigs are each shown in colour 0; the other colours belong to the list that a wig
  // opens.
  EXPECT_EQ(icons(buttonsOf(OptionList::Wigs, look, *root)),
            (std::vector<std::string>{"btnWig0_0.png", "btnWig1_0.png", "btnWig2_0.png",
                                      "btnWig3_0.png"}));
}

TEST(Catalogue, BoughtItemsFollowTheFreeOnesAndResolveByPosition) {
  const Appearance look;
  // Shirts, dresses, glasses and wigs are recorded with a dress between two shirts, so that
  // grouping by kind can be told from plain order of purchase.
  const auto root = purchasesOf({{ShopTab::Shirts, 2, 0},
                                 {ShopTab::Dresses, 4, 0},
                                 {ShopTab::Shirts, 0, 0},
                                 {ShopTab::Glasses, 4, 2},
                                 {ShopTab::Glasses, 0, 1},
                                 {ShopTab::Wigs, 7, 0},
                                 {ShopTab::Wigs, 2, 0}},
                                /*wigColor=*/8);

  const auto clothes = buttonsOf(OptionList::Clothes, look, *root);
  // The free button comes first, then the shirts in order of purchase, then the dresses. Shirt 1
  // was bought after dress 4 and still stands before it.
  EXPECT_EQ(icons(clothes), (std::vector<std::string>{"btnOption6_.png", "btnShirt3.png",
                                                      "btnShirt1.png", "btnDress4.png"}));
  ASSERT_TRUE(clothes[2].bought);
  EXPECT_EQ(clothes[2].bought->clothes, 1);
  EXPECT_EQ(clothes[2].bought->accesorioClothes, 1);
  ASSERT_TRUE(clothes[3].bought);
  EXPECT_EQ(clothes[3].bought->clothes, 4);
  EXPECT_EQ(clothes[3].bought->accesorioClothes, 0);
  // For clothes the tag is the place in the whole list, counting the free button: 3 for this
  // dress, whose own number is 4. The number to wear comes from `bought`.
  EXPECT_EQ(clothes[3].tag, 3);
  EXPECT_FALSE(clothes[3].opens);

  const auto eyePieces = buttonsOf(OptionList::EyePieces, look, *root);
  // Two free buttons and two bought pairs. The bought ones keep their order of purchase, so style
  // 2 stands before style 1.
  ASSERT_EQ(eyePieces.size(), 4u);
  EXPECT_EQ(eyePieces[2].icon, "btnLents2_4.png");
  EXPECT_EQ(eyePieces[2].overlay, "btnLentsGlass2_0.png");
  EXPECT_EQ(eyePieces[3].icon, "btnLents1_0.png");
  EXPECT_EQ(eyePieces[3].overlay, "btnLentsGlass1_0.png");
  // A bought pair leads on to its glass tints, unlike a bought dress or wig, which opens nothing.
  EXPECT_EQ(eyePieces[3].opens, OptionList::GlassTints);
  EXPECT_EQ(eyePieces[3].bought->lentsStyle, 1);

  const auto wigs = buttonsOf(OptionList::Wigs, look, *root);
  ASSERT_EQ(wigs.size(), 6u);
  // A bought wig's button carries the wig's number and applies at once.
  EXPECT_EQ(wigs[4].icon, "btnWigShop_7.png");
  EXPECT_EQ(wigs[4].tag, 7);
  EXPECT_FALSE(wigs[4].opens);
  EXPECT_FALSE(wigs[4].marker);
  // The colour was fixed at the time of purchase: it is the 8 given to purchasesOf above.
  EXPECT_EQ(wigs[4].bought->wigColor, 8);
  // Bought wig 2 and free wig 2 carry the same tag, so a tag alone does not identify a wig. The
  // free one opens its colours, while the bought one has its values in `bought`.
  EXPECT_EQ(wigs[5].tag, 2);
  EXPECT_EQ(wigs[2].tag, 2);
  EXPECT_EQ(wigs[2].opens, OptionList::WigColours);

  // The tints of the pair chosen in panel 1, after the handler made it the current pair.
  Appearance pair;
  // The tint list depends on the current look and not on the button that opened it. A handler must
  // therefore set the pair's style and colour before it asks for this list.
  pair.lentsStyle = 2;
  pair.lentsColor = 4;
  const auto tints = buttonsOf(OptionList::GlassTints, pair, *root);
  ASSERT_EQ(tints.size(), 5u);
  // The frame picture is the same on all five buttons, and the tint shows in the overlay alone,
  // from btnLentsGlass2_0.png to btnLentsGlass2_4.png.
  for (int t = 0; t < 5; ++t) {
    EXPECT_EQ(tints[t].icon, "btnLents2_4.png");
    EXPECT_EQ(tints[t].overlay, "btnLentsGlass2_" + std::to_string(t) + ".png");
  }
}

TEST(Catalogue, ListsDependOnTheValueTheirOpenerChose) {
  const auto root = purchasesOf({});
  // One list under one look. The first icon, the last icon and the count stand in for the complete
  // list; the icons between them are not compared here.
  struct Row {
    const char* what;
    OptionList list;
    Appearance look;
    int panel;
    int noneTag;
    std::vector<std::string> firstAndLast;
    std::size_t count;
  };
  // Builds a look that differs from the default in just the field the row is about, so a list that
  // read the wrong field would show the wrong pictures.
  auto with = [](auto set) {
    Appearance a;
    set(a);
    return a;
  };
  // The value chosen earlier decides the picture names and can decide the length too: wig style 2
  // has thirteen colours and style 3 has seven, while pacifier style 0 has twelve and style 2 has
  // nine.
  const std::vector<Row> rows{
      {"arm poses follow the body",
       OptionList::Arms,
       with([](Appearance& a) { a.body = 7; }),
       1,
       0,
       {"btnArms7_0.png", "btnArms7_17.png"},
       18},
      {"eye colours of style 1",
       OptionList::EyeColours,
       with([](Appearance& a) { a.eyesStyle = 1; }),
       2,
       0,
       {"btnEyesStyle1_0.png", "btnEyesStyle1_10.png"},
       11},
      {"twelve colours for pacifier style 0",
       OptionList::PacifierColours,
       with([](Appearance& a) { a.chupeteStyle = 0; }),
       3,
       0,
       {"btnChupeStyle0_0.png", "btnChupeStyle0_11.png"},
       12},
      {"nine colours for pacifier style 2",
       OptionList::PacifierColours,
       with([](Appearance& a) { a.chupeteStyle = 2; }),
       3,
       0,
       {"btnChupeStyle2_0.png", "btnChupeStyle2_8.png"},
       9},
      {"thirteen colours for wig style 2",
       OptionList::WigColours,
       with([](Appearance& a) { a.wigStyle = 2; }),
       3,
       1,
       {"btnWig2_0.png", "btnWig2_12.png"},
       13},
      {"seven colours for wig style 3",
       OptionList::WigColours,
       with([](Appearance& a) { a.wigStyle = 3; }),
       3,
       1,
       {"btnWig3_0.png", "btnWig3_6.png"},
       7},
      {"hair colours of style 5",
       OptionList::HairColours,
       with([](Appearance& a) { a.hairStyle = 5; }),
       3,
       1,
       {"btnHairStyle5_0.png", "btnHairStyle5_7.png"},
       8},
      {"hair styles show their first colour",
       OptionList::HairStyles,
       Appearance{},
       2,
       0,
       {"btnHairStyle0_0.png", "btnHairStyle7_0.png"},
       8},
      {"bow ties",
       OptionList::BowTies,
       Appearance{},
       2,
       4,
       {"btnCorbatin0.png", "btnCorbatin7.png"},
       8},
      {"hair ornaments",
       OptionList::HairOrnaments,
       Appearance{},
       2,
       6,
       {"btnChongo0.png", "btnChongo19.png"},
       20},
      {"free glasses",
       OptionList::FreeGlasses,
       Appearance{},
       2,
       0,
       {"btnLents0_0.png", "btnLents0_7.png"},
       8},
      {"diaper 1 colours",
       OptionList::DiaperColours,
       Appearance{},
       2,
       0,
       {"btnDiaper1_0.png", "btnDiaper1_17.png"},
       18},
      {"kinds of neck piece",
       OptionList::NeckKinds,
       Appearance{},
       1,
       0,
       {"btnOption7_.png", "btnCorbatin0.png"},
       3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto recipe = game::listRecipe(r.list, r.look, *root);
    const auto buttons = game::listButtons(recipe, r.look, *root);
    EXPECT_EQ(recipe.panel, r.panel);
    EXPECT_EQ(recipe.noneTag, r.noneTag);
    // The button background follows the panel number, so a list in panel 3 uses btnHexaLat3.png.
    EXPECT_EQ(recipe.button, "btnHexaLat" + std::to_string(r.panel) + ".png");
    // Must stop the test on a wrong count, because front() and back() below are undefined on an
    // empty vector.
    ASSERT_EQ(buttons.size(), r.count);
    EXPECT_EQ(buttons.front().icon, r.firstAndLast[0]);
    EXPECT_EQ(buttons.back().icon, r.firstAndLast[1]);
  }
}

TEST(Catalogue, OnlyDiaperOneOpensItsColoursAndTheNoneButtonTakesDiapersOff) {
  const auto root = purchasesOf({});
  const auto recipe = game::listRecipe(OptionList::Diapers, Appearance{}, *root);
  // The tag belongs to the recipe and not to a button, so the "none" choice is not among the
  // thirteen diapers counted below.
  EXPECT_EQ(recipe.noneTag, 2);
  const auto diapers = game::listButtons(recipe, Appearance{}, *root);
  ASSERT_EQ(diapers.size(), 13u);
  for (const auto& d : diapers) {
    SCOPED_TRACE(d.tag);
    // Diaper 1 is the one that comes in colours, so its icon name has a colour number,
    // btnDiaper1_0.png, where the others have just their own, such as btnDiaper2.png.
    if (d.tag == 1) {
      EXPECT_EQ(d.icon, "btnDiaper1_0.png");
      EXPECT_EQ(d.opens, OptionList::DiaperColours);
    } else {
      EXPECT_EQ(d.icon, "btnDiaper" + std::to_string(d.tag) + ".png");
      EXPECT_FALSE(d.opens);
    }
    EXPECT_EQ(d.marker, d.tag == 1);
  }
}

TEST(Catalogue, TheArrowMarksExactlyTheButtonsThatOpenAFurtherList) {
  // One purchase of each kind puts bought buttons into the lists as well, since their arrows are
  // decided apart from those of the free ones.
  const auto root = purchasesOf({{ShopTab::Shirts, 1, 0},
                                 {ShopTab::Dresses, 0, 0},
                                 {ShopTab::Glasses, 2, 3},
                                 {ShopTab::Wigs, 1, 0}});
  Appearance look;
  // The look names the bought pair, style 3 in colour 2, and a wig style with colours, so the tint
  // and colour lists have a real choice to work from. It stays the same during the whole walk.
  look.lentsStyle = 3;
  look.lentsColor = 2;
  look.wigStyle = 1;
  for (int tag = 0; tag < game::kCreateBarCount; ++tag) {
    auto top = game::createBarList(tag);
    // Tag 10 is the one button of the bar without a list; for any other tag a missing list ends
    // the test before it is dereferenced.
    if (tag == 10) {
      EXPECT_FALSE(top) << "start over opens no list";
      continue;
    }
    ASSERT_TRUE(top);
    // Walk the bar's list and every list its buttons open.
    std::vector<OptionList> pending{*top};
    // Walks the lists depth first with a stack. Visited lists are not remembered, so the loop ends
    // because no chain of lists leads back to itself; a list that reopened an earlier one would
    // keep it running forever.
    while (!pending.empty()) {
      // Copied and not held by reference, because pop_back and the later push_back would leave a
      // reference dangling.
      const OptionList list = pending.back();
      pending.pop_back();
      for (const auto& b : buttonsOf(list, look, *root)) {
        // Tested in both directions: an arrow without a further list fails, and so does a further
        // list without an arrow.
        EXPECT_EQ(b.marker, b.opens.has_value())
            << "list " << static_cast<int>(list) << " item " << b.tag;
        if (b.opens) pending.push_back(*b.opens);
      }
    }
  }
}

TEST(Catalogue, ShopListsShowTheItemsForSale) {
  const Appearance look;
  const auto root = purchasesOf({});
  auto dresses = game::listRecipe(OptionList::ShopDresses, look, *root);
  EXPECT_EQ(dresses.button, "btnHexaShop1.png");
  EXPECT_EQ(dresses.buttonSelected, "btnHexaShop_.png");
  EXPECT_EQ(dresses.noneTag, 1);
  // The last button is dress 9, which matches the last position that shopItem accepts.
  EXPECT_EQ(game::listButtons(dresses, look, *root).back().icon, "btnDress9.png");

  EXPECT_EQ(icons(buttonsOf(OptionList::ShopShirts, look, *root)),
            (std::vector<std::string>{"btnShirt1.png", "btnShirt2.png", "btnShirt3.png",
                                      "btnShirt4.png", "btnShirt5.png"}));
  EXPECT_EQ(game::listRecipe(OptionList::ShopWigs, look, *root).noneTag, 3);

  const auto styles = buttonsOf(OptionList::ShopGlassesStyles, look, *root);
  ASSERT_EQ(styles.size(), 3u);
  // Index 1 is style 2, as the styles for sale start at 1. The style is represented by its colour
  // 4 with glass 0.
  EXPECT_EQ(styles[1].icon, "btnLents2_4.png");
  EXPECT_EQ(styles[1].overlay, "btnLentsGlass2_0.png");
  EXPECT_EQ(styles[1].opens, OptionList::ShopGlassesColours);
  // Shop styles open a colour list and yet show no arrow, so the rule that the arrow marks every
  // opening button holds for the create bar's lists and not for the shop's.
  EXPECT_FALSE(styles[1].marker);

  Appearance styleThree;
  styleThree.lentsStyle = 3;
  const auto colours = game::listRecipe(OptionList::ShopGlassesColours, styleThree, *root);
  EXPECT_EQ(colours.panel, 2);
  // In the shop too the background carries the panel number, but with the prefix btnHexaShop
  // instead of btnHexaLat.
  EXPECT_EQ(colours.button, "btnHexaShop2.png");
  EXPECT_EQ(colours.noneTag, 2);
  const auto colourButtons = game::listButtons(colours, styleThree, *root);
  ASSERT_EQ(colourButtons.size(), 5u);
  EXPECT_EQ(colourButtons[4].icon, "btnLents3_4.png");
  // The overlay keeps glass 0 although the frame is colour 4; tints are not part of what the shop
  // offers.
  EXPECT_EQ(colourButtons[4].overlay, "btnLentsGlass3_0.png");
}

TEST(Catalogue, NamesOnlyContentFiles) {
  // Gathers the picture names from every part of the test, each with a note of where it came from,
  // and gives its verdict in the last line.
  rules_test::NameChecker names;
  // Everything for sale bought, in shop order.
  std::vector<std::tuple<ShopTab, int, int>> all;
  for (int i = 0; i < game::kShopDressCount; ++i)
    all.emplace_back(ShopTab::Dresses, i, 0);
  for (int i = 0; i < game::kShopShirtCount; ++i)
    all.emplace_back(ShopTab::Shirts, i, 0);
  // Starts at 1, because style 0 is the free pair and shopItem would return nothing for it.
  for (int s = 1; s <= game::kShopGlassesStyleCount; ++s) {
    for (int i = 0; i < game::kShopGlassesColourCount; ++i)
      all.emplace_back(ShopTab::Glasses, i, s);
  }
  for (int i = 0; i < game::kShopWigCount; ++i)
    all.emplace_back(ShopTab::Wigs, i, 0);
  const auto root = purchasesOf(all);
  for (const auto& [tab, position, style] : all) {
    const auto item = *game::shopItem(tab, position, style);
    names.check(item.wornPicture, item.key);
    // An empty glass picture means that the item has none, so it is no file name to look up.
    if (!item.wornGlass.empty()) names.check(item.wornGlass, item.key);
    names.check(item.preview, item.key);
    names.check(item.previewOverlay, item.key);
  }
  // Includes the button that opens no list, as it still needs an icon.
  for (int tag = 0; tag < game::kCreateBarCount; ++tag)
    names.check(game::createBarIcon(tag), "bar");
  for (int tab = 0; tab < game::kShopTabCount; ++tab)
    names.check(game::shopTabIcon(tab), "tab");
  for (const char* chrome :
       {game::kCreateBarButton, game::kCreateBarButtonSelected, game::kShopBarButton,
        game::kShopBarButtonSelected, game::kNoneIcon, game::kMarkerIcon}) {
    names.check(chrome, "chrome");
  }

  // Every list, for every value its opener can choose.
  for (int v = 0; v < 18; ++v) {
    // Each field cycles through its own values by remainder, so one loop serves them all without
    // nesting. For v = 7, three glasses styles and five colours give style 1 + 7 % 3 = 2 and
    // colour 7 % 5 = 2. Since 3 and 5 share no factor, the first 15 rounds already meet every pair
    // of style and colour. A field with more than 18 values would need a longer loop.
    Appearance look;
    look.body = v % game::kBodyCount;
    look.eyesStyle = v % game::kEyeStyleCount;
    look.chupeteStyle = v % game::kPacifierStyleCount;
    look.wigStyle = v % game::kWigStyleCount;
    look.hairStyle = v % game::kHairStyleCount;
    look.lentsStyle = 1 + v % game::kShopGlassesStyleCount;
    look.lentsColor = v % game::kShopGlassesColourCount;
    // Counts through the enum by number, which relies on ShopWigs being its last value. A list
    // added after it would be left out without any failure, so this bound has to move with it.
    for (int l = 0; l <= static_cast<int>(OptionList::ShopWigs); ++l) {
      const auto recipe = game::listRecipe(static_cast<OptionList>(l), look, *root);
      names.check(recipe.button, "list button");
      names.check(recipe.buttonSelected, "list button");
      for (const auto& b : game::listButtons(recipe, look, *root)) {
        // Gives a bad name the list number and the button's tag, since the same picture can occur
        // in several lists.
        const std::string where = "list " + std::to_string(l) + " item " + std::to_string(b.tag);
        names.check(b.icon, where);
        if (!b.overlay.empty()) names.check(b.overlay, where);
      }
    }
  }
  // Has to stay last: names checked after this call would not be part of its verdict.
  names.expectAllKnown();
}

}  // namespace
