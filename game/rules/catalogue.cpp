// catalogue.cpp: the option tables, the shop's prices and the purchases sections.
#include "game/rules/catalogue.hpp"

#include "game/rules/record_keys.hpp"

#include <cstdio>
#include <iterator>
#include <utility>
#include <variant>

namespace game {
namespace {

using O = OptionList;

// Joins a base, a number and a tail: "btnWig", 2 and "_0.png" give "btnWig2_0.png". With "_" as
// the tail it makes a prefix that a second call completes, such as "btnHairStyle3_" and then
// "btnHairStyle3_5.png".
std::string num(std::string_view base, int a, std::string_view tail = ".png") {
  std::string s(base);
  s += std::to_string(a);
  s += tail;
  return s;
}

// Two numbers with an underscore between them: "Lents", 2, 3 gives "Lents2_3.png". Such names also
// serve as purchase keys, which valuesFromKey reads back, so the form has to match its patterns.
std::string num(std::string_view base, int a, int b) {
  std::string s(base);
  s += std::to_string(a);
  s += '_';
  s += std::to_string(b);
  s += ".png";
  return s;
}

// Prices are indexed by position in the shop list, and the length of each table is also the limit
// shopItem checks a position against.
const std::vector<int> kDressPrices{25000, 10000, 12000, 30000, 35000,
                                    35000, 40000, 15000, 20000, 30000};
const std::vector<int> kShirtPrices{12000, 10000, 10000, 12000, 13000};
// The row is the glasses style minus one and the column is the frame colour: style 2 in colour 3
// is row 1, column 3, and costs 8000.
const std::vector<int> kGlassesPrices[3]{
    {1500, 3000, 3000, 3000, 3000}, {4000, 5000, 5000, 8000, 8000}, {6000, 4000, 4000, 4000, 4000}};
const std::vector<int> kWigPrices{10000, 9000, 9000, 7000, 9000, 9000, 9000, 9000, 8000, 10000};

// An entry that is not a dictionary (a hand-edited or foreign file) still names its item.
void valuesFromKey(BoughtItem& item) {
  // sscanf returns how many numbers it read, and the item's fields are written only when all of
  // them were found; "Lents2_3.png" gives style 2 and colour 3. The flag that tells a shirt from a
  // dress comes from the section, so it is set even when the number cannot be read. A wig's key
  // holds no colour, so wigColor is left alone.
  int a = -1;
  int b = -1;
  switch (item.section) {
    case PurchaseSection::Dress:
      if (std::sscanf(item.key.c_str(), "Dress%d.png", &a) == 1) item.clothes = a;
      item.accesorioClothes = 0;
      break;
    case PurchaseSection::Shirt:
      if (std::sscanf(item.key.c_str(), "Shirt%d.png", &a) == 1) item.clothes = a;
      item.accesorioClothes = 1;
      break;
    case PurchaseSection::Lents:
      if (std::sscanf(item.key.c_str(), "Lents%d_%d.png", &a, &b) == 2) {
        item.lentsStyle = a;
        item.lentsColor = b;
      }
      break;
    case PurchaseSection::Wig:
      if (std::sscanf(item.key.c_str(), "WigShop_%d.png", &a) == 1) item.wigStyle = a;
      break;
  }
}

void valuesFromEntry(BoughtItem& item, const engine::Dictionary& entry) {
  // Reads back what purchaseEntry stores under the same keys. The section decides which fields are
  // filled, and the others keep their defaults.
  switch (item.section) {
    case PurchaseSection::Dress:
    case PurchaseSection::Shirt:
      item.clothes = entry.intForKey(keys::kClothes);
      item.accesorioClothes = entry.intForKey(keys::kAccesorioClothes);
      break;
    case PurchaseSection::Lents:
      item.lentsStyle = entry.intForKey(keys::kLentsStyle);
      item.lentsColor = entry.intForKey(keys::kLentsColor);
      break;
    case PurchaseSection::Wig:
      item.wigStyle = entry.intForKey(keys::kWigStyle);
      item.wigColor = entry.intForKey(keys::kWigColor);
      break;
  }
}

bool marked(MarkerMode mode, int i) {
  // The mode listRecipe picks goes with the buttons that open a further list. Clothes use
  // FirstItem because only item 0 leads on to colours, and wigs use FirstFour so that the bought
  // ones after them stay unmarked.
  switch (mode) {
    case MarkerMode::None:
      return false;
    case MarkerMode::Every:
      return true;
    case MarkerMode::SecondItem:
      return i == 1;
    case MarkerMode::FirstItem:
      return i == 0;
    case MarkerMode::FirstFour:
      return i >= 0 && i <= 3;
  }
  return false;
}

// The fields both kinds of list set alike; the shop's lists have no markers.
ListRecipe recipe(O list, bool shop, int panel, int count, std::string prefix, IconRule iconRule,
                  int noneTag, MarkerMode markerMode) {
  ListRecipe s;
  s.list = list;
  s.shop = shop;
  s.panel = panel;
  s.count = count;
  s.prefix = std::move(prefix);
  s.iconRule = iconRule;
  s.noneTag = noneTag;
  s.markerMode = markerMode;
  // The panel number is part of the button's picture, as in "btnHexaLat2.png" for panel 2 of the
  // create scene. The selected picture is the same for all panels.
  s.button = num(shop ? "btnHexaShop" : "btnHexaLat", panel);
  s.buttonSelected = shop ? "btnHexaShop_.png" : "btnHexaSelect.png";
  return s;
}

ListRecipe createRecipe(O list, int panel, int count, std::string prefix, IconRule iconRule,
                        int noneTag = 0, MarkerMode markerMode = MarkerMode::None) {
  return recipe(list, false, panel, count, std::move(prefix), iconRule, noneTag, markerMode);
}

ListRecipe shopRecipe(O list, int panel, int count, std::string prefix, IconRule iconRule,
                      int noneTag, int iconStyle = 0) {
  ListRecipe s =
      recipe(list, true, panel, count, std::move(prefix), iconRule, noneTag, MarkerMode::None);
  // Only the shop's glasses colours pass a style; shopButton puts it into each icon name of that
  // list.
  s.iconStyle = iconStyle;
  return s;
}

int boughtCount(const engine::Dictionary& purchases, PurchaseSection section) {
  // Counts the same section that boughtItems lists, so the length of a recipe and the items behind
  // it agree as long as both read the same purchases. A missing section counts as 0.
  auto dict = purchases.dictionaryForKey(std::string(sectionKey(section)));
  return dict ? static_cast<int>(dict->count()) : 0;
}

// The further list a button of `list` opens, by the item it stands for.
std::optional<OptionList> opensFrom(O list, int item, bool bought) {
  // The item is the place in the list, not the button's tag. Kind lists branch on it: under the
  // eye pieces, 0 opens the masks, 1 the free glasses, and 2 onward, the bought pairs, the glass
  // tints.
  switch (list) {
    case O::EyeStyles:
      return O::EyeColours;
    case O::MouthKinds:
      return item == 0 ? O::Mouths : O::PacifierStyles;
    case O::PacifierStyles:
      return O::PacifierColours;
    case O::HairKinds:
      return item == 0 ? O::Wigs : O::HairStyles;
    case O::Wigs:
      if (bought) return std::nullopt;  // a bought wig has no colours
      return O::WigColours;
    case O::HairStyles:
      return O::HairColours;
    case O::NeckKinds:
      return item == 0 ? O::Bibs : item == 1 ? O::Collars : O::BowTies;
    case O::HeadPieceKinds:
      return item == 0 ? O::Crowns : O::HairOrnaments;
    case O::EyePieces:
      return item == 0 ? O::Masks : item == 1 ? O::FreeGlasses : O::GlassTints;
    case O::Diapers:
      if (item == kColouredDiaper) return O::DiaperColours;
      return std::nullopt;
    case O::Clothes:
      if (item == 0) return O::ShirtColours;
      return std::nullopt;
    case O::ShopGlassesStyles:
      return O::ShopGlassesColours;
    // Lists that end a path, such as the colours, the bodies or the arms, open nothing.
    default:
      return std::nullopt;
  }
}

// Builds one button of the create scene. The icon rule picks the picture, and in lists that mix
// free and bought items it also turns the position into an index in the right vector. A position
// past the bought items leaves the icon empty instead of reading beyond the vector.
ListButton createButton(const ListRecipe& s, int i, const Appearance& look,
                        const std::vector<BoughtItem>& shirts,
                        const std::vector<BoughtItem>& dresses,
                        const std::vector<BoughtItem>& glasses,
                        const std::vector<BoughtItem>& wigs) {
  ListButton b;
  b.tag = i;
  const std::string& p = s.prefix;
  switch (s.iconRule) {
    case IconRule::Numbered:
      b.icon = num(p, i);
      break;
    case IconRule::NumberedFirstCut:
      b.icon = num(p, i, "_0.png");
      break;
    case IconRule::MouthKinds:
      b.icon = i == 0 ? "btnOption3.png" : "btnOption3_.png";
      break;
    case IconRule::Diapers:
      b.icon = i == kColouredDiaper ? num(p, i, "_0.png") : num(p, i);
      break;
    case IconRule::Clothes: {
      // Position 0 is the free shirt, then come the bought shirts, then the bought dresses. With
      // two shirts, position 2 is shirts[1] and position 4 is dresses[4 - 2 - 1], the second
      // dress.
      const int shirtCount = static_cast<int>(shirts.size());
      if (i == 0) {
        b.icon = "btnOption6_.png";
      } else if (i <= shirtCount) {
        b.bought = shirts[i - 1];
      } else if (i - shirtCount - 1 < static_cast<int>(dresses.size())) {
        b.bought = dresses[i - shirtCount - 1];
      }
      // A purchase key is itself a picture name, so "Dress3.png" gets its button "btnDress3.png"
      // by the prefix alone.
      if (b.bought) b.icon = "btn" + b.bought->key;
      break;
    }
    case IconRule::NeckKinds:
      b.icon = i == 0 ? "btnOption7_.png" : i == 1 ? "btnOption7.png" : "btnCorbatin0.png";
      break;
    case IconRule::HeadPieceKinds:
      b.icon = i == 0 ? "btnOption8.png" : "btnOption8_.png";
      break;
    case IconRule::EyePieces:
      if (i == 0) {
        b.icon = "btnOption9.png";
      } else if (i == 1) {
        b.icon = "btnOption9_.png";
      } else if (i - 2 < static_cast<int>(glasses.size())) {
        // The first two positions are the masks and the free glasses, so bought pairs start at
        // index 2. The glass is a separate picture laid over the frame, shown here in tint 0.
        b.bought = glasses[i - 2];
        b.icon = "btn" + b.bought->key;
        b.overlay = num("btnLentsGlass", b.bought->lentsStyle, "_0.png");
      }
      break;
    case IconRule::GlassTints:
      // Here the prefix holds the pair's style and frame colour, such as "2_3". Every button then
      // shows "btnLents2_3.png", and only the overlay follows the position: "btnLentsGlass2_4.png"
      // at 4.
      b.icon = "btnLents" + p + ".png";
      b.overlay = num("btnLentsGlass", look.lentsStyle, i);
      break;
    case IconRule::HairKinds:
      b.icon = i == 0 ? "btnOption4.png" : "btnOption4_.png";
      break;
    case IconRule::Wigs:
      // Free wig styles come first, and bought wigs follow from position kWigStyleCount.
      if (i < kWigStyleCount) {
        b.icon = num("btnWig", i, "_0.png");
      } else if (i - kWigStyleCount < static_cast<int>(wigs.size())) {
        b.bought = wigs[i - kWigStyleCount];
        b.icon = "btn" + b.bought->key;
        // A bought wig's button carries the wig's number, not its place in the list.
        b.tag = b.bought->wigStyle;
      }
      break;
    default:
      break;
  }
  // Both calls take the position, because the tag of a bought wig has just been replaced by its
  // own number, which can equal the position of a free wig. The bought flag then keeps such a wig
  // from opening the colours.
  b.marker = marked(s.markerMode, i);
  b.opens = opensFrom(s.list, i, b.bought.has_value());
  return b;
}

ListButton shopButton(const ListRecipe& s, int i) {
  ListButton b;
  b.tag = i;
  const std::string& p = s.prefix;
  switch (s.iconRule) {
    case IconRule::Numbered:
      b.icon = num(p, i);
      break;
    case IconRule::NumberedFromOne:
      // Shop positions start at 0 but the shirts on sale at 1, so position 0 shows
      // "btnShirt1.png", the same picture shopItem gives as its preview.
      b.icon = num(p, i + 1);
      break;
    case IconRule::ShopGlassesStyles:
      // Styles in picture names start at 1 while the tag stays the position: the button tagged 0
      // shows style 1, in frame colour 4.
      b.icon = num(p, i + 1, "_4.png");
      b.overlay = num("btnLentsGlass", i + 1, "_0.png");
      break;
    case IconRule::ShopGlassesColours:
      // The style is fixed by the recipe and the position is the frame colour, so the overlay
      // glass is the same on all the buttons.
      b.icon = num(p, s.iconStyle, i);
      b.overlay = num("btnLentsGlass", s.iconStyle, "_0.png");
      break;
    default:
      break;
  }
  b.opens = opensFrom(s.list, i, false);
  return b;
}

}  // namespace

int pacifierColourCount(int style) {
  // Style 0 has its own count and all other numbers share the 9; the style is not checked against
  // a range.
  return style == 0 ? 12 : 9;
}

int wigColourCount(int style) {
  static constexpr int kCounts[kWigStyleCount]{9, 11, 13, 7};
  // An unknown style gives 0 colours, from which listButtons makes an empty list.
  return style >= 0 && style < kWigStyleCount ? kCounts[style] : 0;
}

int neckPieceCount(int kind) {
  // The index is the item of the neck kinds list: 0 for bibs, 1 for collars, 2 for bow ties.
  static constexpr int kCounts[3]{5, 11, 8};
  return kind >= 0 && kind < 3 ? kCounts[kind] : 0;
}

int glassesFrameColourCount(int style) {
  // The free style has its own colour count and the shop styles, numbered from 1, share another.
  // Other styles have none.
  if (style == kFreeGlassesStyle) return 8;
  return style >= 1 && style <= kShopGlassesStyleCount ? kShopGlassesColourCount : 0;
}

std::string_view sectionKey(PurchaseSection section) {
  switch (section) {
    case PurchaseSection::Dress:
      return purchases::kDress;
    case PurchaseSection::Shirt:
      return purchases::kShirt;
    case PurchaseSection::Lents:
      return purchases::kLents;
    case PurchaseSection::Wig:
      return purchases::kWig;
  }
  return "";
}

std::vector<BoughtItem> boughtItems(const engine::Dictionary& purchases, PurchaseSection section) {
  std::vector<BoughtItem> items;
  auto dict = purchases.dictionaryForKey(std::string(sectionKey(section)));
  if (!dict) return items;
  // The order of the dictionary's entries becomes the order of the items, and createButton turns
  // positions into indexes by it.
  for (const auto& [key, value] : dict->entries()) {
    BoughtItem item;
    item.section = section;
    item.key = key;
    // The entry counts as a dictionary only if the value holds that type and the reference is not
    // null; otherwise the item's values come from its key.
    if (const auto* entry = std::get_if<engine::DictionaryRef>(&value); entry && *entry) {
      valuesFromEntry(item, **entry);
    } else {
      valuesFromKey(item);
    }
    items.push_back(std::move(item));
  }
  return items;
}

bool isOwned(const engine::Dictionary& purchases, PurchaseSection section, const std::string& key) {
  auto dict = purchases.dictionaryForKey(std::string(sectionKey(section)));
  // Ownership depends on the key alone, so an entry that is not a dictionary counts as owned too.
  return dict && dict->hasKey(key);
}

std::string shopTabIcon(int tab) {
  return num("btnShopOption", tab);
}

std::vector<int> shopPrices(ShopTab tab, int lentsStyle) {
  switch (tab) {
    case ShopTab::Dresses:
      return kDressPrices;
    case ShopTab::Shirts:
      return kShirtPrices;
    case ShopTab::Glasses:
      // Style 0 and styles beyond the shop's range have no prices, and so shopItem returns no item
      // for them. The other tabs ignore the style.
      if (lentsStyle >= 1 && lentsStyle <= kShopGlassesStyleCount) {
        return kGlassesPrices[lentsStyle - 1];
      }
      return {};
    case ShopTab::Wigs:
      return kWigPrices;
  }
  return {};
}

std::optional<ShopItem> shopItem(ShopTab tab, int position, int lentsStyle) {
  // The price table decides which positions exist. Glasses of style 2 at position 3 give the key
  // "Lents2_3.png" at 8000, while a position equal to the table's length gives no item.
  const std::vector<int> prices = shopPrices(tab, lentsStyle);
  if (position < 0 || position >= static_cast<int>(prices.size())) return std::nullopt;
  ShopItem item;
  item.tab = tab;
  item.position = position;
  item.price = prices[position];
  switch (tab) {
    case ShopTab::Dresses:
      item.section = PurchaseSection::Dress;
      item.key = num("Dress", position);
      item.wornLayer = AvatarLayer::Clothes;
      // The key under which a purchase is recorded is also the picture worn, in all four tabs.
      item.wornPicture = item.key;
      item.preview = num("btnDress", position);
      // Only glasses have a second picture to lay over the preview; the other tabs share this one.
      item.previewOverlay = "pixelTrans.png";
      break;
    case ShopTab::Shirts:
      // The shop lists the bought shirts from shirt 1; shirt 0 is the free one.
      item.section = PurchaseSection::Shirt;
      item.key = num("Shirt", position + 1);
      item.wornLayer = AvatarLayer::Clothes;
      item.wornPicture = item.key;
      item.preview = num("btnShirt", position + 1);
      item.previewOverlay = "pixelTrans.png";
      break;
    case ShopTab::Glasses:
      item.lentsStyle = lentsStyle;
      item.section = PurchaseSection::Lents;
      item.key = num("Lents", lentsStyle, position);
      item.wornLayer = AvatarLayer::GlassesFrame;
      item.wornPicture = item.key;
      // The glass is tried on in tint 0, the same tint purchaseEntry records for a new pair.
      item.wornGlass = num("LentsGlass", lentsStyle, 0);
      item.preview = num("btnLents", lentsStyle, position);
      item.previewOverlay = num("btnLentsGlass", lentsStyle, 0);
      break;
    case ShopTab::Wigs:
      item.section = PurchaseSection::Wig;
      item.key = num("WigShop_", position);
      item.wornLayer = AvatarLayer::Hair;
      item.wornPicture = item.key;
      item.preview = num("btnWigShop_", position);
      item.previewOverlay = "pixelTrans.png";
      break;
  }
  return item;
}

engine::DictionaryRef purchaseEntry(const ShopItem& item, int wigColorNow) {
  // Writes the fields the section needs, under the keys valuesFromEntry reads. Dresses and shirts
  // share the clothes number, so the third field, 0 or 1, is what tells dress 3 from shirt 3.
  auto entry = engine::Dictionary::create();
  switch (item.section) {
    case PurchaseSection::Dress:
      entry->setInt(keys::kClothes, item.position);
      entry->setInt(keys::kClothesColor, -1);
      entry->setInt(keys::kAccesorioClothes, 0);
      break;
    case PurchaseSection::Shirt:
      // Stored as the shirt's own number, not its place in the shop: position 0 is saved as shirt
      // 1, in step with the key "Shirt1.png".
      entry->setInt(keys::kClothes, item.position + 1);
      entry->setInt(keys::kClothesColor, -1);
      entry->setInt(keys::kAccesorioClothes, 1);
      break;
    case PurchaseSection::Lents:
      entry->setInt(keys::kLentsStyle, item.lentsStyle);
      entry->setInt(keys::kLentsColor, item.position);
      entry->setInt(keys::kLentsColorGlass, 0);
      break;
    case PurchaseSection::Wig:
      entry->setInt(keys::kWigStyle, item.position);
      // The shop item has no wig colour of its own, so the colour handed in by the caller is
      // stored.
      entry->setInt(keys::kWigColor, wigColorNow);
      break;
  }
  return entry;
}

void recordPurchase(engine::Dictionary& purchases, const ShopItem& item, int wigColorNow) {
  const std::string sectionName(sectionKey(item.section));
  auto section = purchases.dictionaryForKey(sectionName);
  // The first purchase of a kind has no section yet, so one is created and attached under the
  // section's name before the item goes in.
  if (!section) {
    section = engine::Dictionary::create();
    purchases.setObject(sectionName, section);
  }
  section->setObject(item.key, purchaseEntry(item, wigColorNow));
}

void withdrawPurchase(engine::Dictionary& purchases, const ShopItem& item) {
  // Without the section there is nothing to remove. The section itself stays when its last item
  // goes, and boughtCount then gives 0.
  if (auto section = purchases.dictionaryForKey(std::string(sectionKey(item.section)))) {
    section->removeObjectForKey(item.key);
  }
}

std::string createBarIcon(int tag) {
  return num("btnOption", tag);
}

std::optional<OptionList> createBarList(int tag) {
  // The position in the table is the bar's tag, the same number createBarIcon puts in the icon
  // name: tag 5 shows "btnOption5.png" and opens the diapers. Reordering one without the other
  // would open the wrong list.
  static constexpr O kLists[]{O::Bodies,         O::Arms,     O::EyeStyles, O::MouthKinds,
                              O::HairKinds,      O::Diapers,  O::Clothes,   O::NeckKinds,
                              O::HeadPieceKinds, O::EyePieces};
  if (tag < 0 || tag >= static_cast<int>(std::size(kLists))) return std::nullopt;
  return kLists[tag];
}

std::optional<OptionList> shopTabList(int tab) {
  static constexpr O kLists[]{O::ShopDresses, O::ShopShirts, O::ShopGlassesStyles, O::ShopWigs};
  // The limit is kShopTabCount, not the table's own size, so the two have to grow together.
  if (tab < 0 || tab >= kShopTabCount) return std::nullopt;
  return kLists[tab];
}

// Describes a list without building its buttons. Lists in panels 2 and 3 depend on choices already
// written to the look: with eyesStyle 3 the eye colours get the prefix "btnEyesStyle3_". The look
// must therefore be updated before the recipe of the next panel is asked for.
ListRecipe listRecipe(OptionList list, const Appearance& look,
                      const engine::Dictionary& purchases) {
  using S = PurchaseSection;
  switch (list) {
    case O::Bodies:
      return createRecipe(list, 1, kBodyCount, "btnBody", IconRule::Numbered);
    case O::Arms:
      // Arm icons exist per body, so a change of body needs a new recipe for this list.
      return createRecipe(list, 1, kArmPoseCount, num("btnArms", look.body, "_"),
                          IconRule::Numbered);
    case O::EyeStyles:
      return createRecipe(list, 1, kEyeStyleCount, "btnEyesStyle", IconRule::NumberedFirstCut, 0,
                          MarkerMode::Every);
    case O::MouthKinds:
      return createRecipe(list, 1, 2, "", IconRule::MouthKinds, 0, MarkerMode::Every);
    case O::HairKinds:
      return createRecipe(list, 1, 2, "", IconRule::HairKinds, 0, MarkerMode::Every);
    case O::Diapers:
      return createRecipe(list, 1, kDiaperCount, "btnDiaper", IconRule::Diapers, 2,
                          MarkerMode::SecondItem);
    case O::Clothes:
      // The 1 is the free shirt at position 0. createButton expects the same layout, with shirts
      // before dresses.
      return createRecipe(list, 1,
                          1 + boughtCount(purchases, S::Shirt) + boughtCount(purchases, S::Dress),
                          "", IconRule::Clothes, 0, MarkerMode::FirstItem);
    case O::NeckKinds:
      return createRecipe(list, 1, 3, "", IconRule::NeckKinds, 0, MarkerMode::Every);
    case O::HeadPieceKinds:
      return createRecipe(list, 1, 2, "", IconRule::HeadPieceKinds, 0, MarkerMode::Every);
    case O::EyePieces:
      // The 2 stands for the masks and the free glasses, which come before the bought pairs.
      return createRecipe(list, 1, 2 + boughtCount(purchases, S::Lents), "", IconRule::EyePieces, 7,
                          MarkerMode::Every);
    case O::EyeColours:
      return createRecipe(list, 2, kEyeColourCount, num("btnEyesStyle", look.eyesStyle, "_"),
                          IconRule::Numbered);
    case O::Mouths:
      return createRecipe(list, 2, kMouthCount, "btnMouth", IconRule::Numbered);
    case O::PacifierStyles:
      return createRecipe(list, 2, kPacifierStyleCount, "btnChupeStyle", IconRule::NumberedFirstCut,
                          0, MarkerMode::Every);
    case O::PacifierColours:
      // The count follows the style picked in panel 2: 12 colours for style 0, 9 for the others.
      return createRecipe(list, 3, pacifierColourCount(look.chupeteStyle),
                          num("btnChupeStyle", look.chupeteStyle, "_"), IconRule::Numbered);
    case O::Wigs:
      // Bought wigs extend the free styles at the end, so the positions of the free ones do not
      // move with purchases.
      return createRecipe(list, 2, kWigStyleCount + boughtCount(purchases, S::Wig), "btnWig",
                          IconRule::Wigs, 0, MarkerMode::FirstFour);
    case O::WigColours:
      return createRecipe(list, 3, wigColourCount(look.wigStyle), num("btnWig", look.wigStyle, "_"),
                          IconRule::Numbered, 1);
    case O::HairStyles:
      return createRecipe(list, 2, kHairStyleCount, "btnHairStyle", IconRule::NumberedFirstCut, 0,
                          MarkerMode::Every);
    case O::HairColours:
      return createRecipe(list, 3, kHairColourCount, num("btnHairStyle", look.hairStyle, "_"),
                          IconRule::Numbered, 1);
    case O::Bibs:
      return createRecipe(list, 2, neckPieceCount(0), "btnBabero", IconRule::Numbered, 4);
    case O::Collars:
      return createRecipe(list, 2, neckPieceCount(1), "btnCollar", IconRule::Numbered, 4);
    case O::BowTies:
      return createRecipe(list, 2, neckPieceCount(2), "btnCorbatin", IconRule::Numbered, 4);
    case O::Crowns:
      return createRecipe(list, 2, kCrownCount, "btnCrown", IconRule::Numbered, 6);
    case O::HairOrnaments:
      return createRecipe(list, 2, kHairOrnamentCount, "btnChongo", IconRule::Numbered, 6);
    case O::Masks:
      return createRecipe(list, 2, kMaskCount, "btnMask", IconRule::Numbered);
    case O::FreeGlasses:
      return createRecipe(list, 2, glassesFrameColourCount(kFreeGlassesStyle), "btnLents0_",
                          IconRule::Numbered);
    case O::GlassTints: {
      // The tints of the bought pair chosen in panel 1: its style and frame colour name the
      // icon of every item, the tint changes the glass drawn over it.
      std::string pair = std::to_string(look.lentsStyle) + "_" + std::to_string(look.lentsColor);
      return createRecipe(list, 2, kGlassTintCount, pair, IconRule::GlassTints);
    }
    case O::DiaperColours:
      return createRecipe(list, 2, kDiaperColourCount, "btnDiaper1_", IconRule::Numbered);
    case O::ShirtColours:
      return createRecipe(list, 2, kShirtColourCount, "btnShirt0_", IconRule::Numbered);
    case O::ShopDresses:
      // The list's length comes from a constant while shopItem is bounded by the price table. The
      // two must agree, or the last buttons would have no item behind them.
      return shopRecipe(list, 1, kShopDressCount, "btnDress", IconRule::Numbered, 1);
    case O::ShopShirts:
      return shopRecipe(list, 1, kShopShirtCount, "btnShirt", IconRule::NumberedFromOne, 1);
    case O::ShopGlassesStyles:
      return shopRecipe(list, 1, kShopGlassesStyleCount, "btnLents", IconRule::ShopGlassesStyles,
                        0);
    case O::ShopGlassesColours:
      // The style was chosen in panel 1 and is the current glasses style.
      return shopRecipe(list, 2, kShopGlassesColourCount, "btnLents", IconRule::ShopGlassesColours,
                        2, look.lentsStyle);
    case O::ShopWigs:
      return shopRecipe(list, 1, kShopWigCount, "btnWigShop_", IconRule::Numbered, 3);
  }
  // Reached only by a value outside the enum; the count of 0 makes listButtons return no buttons.
  return createRecipe(list, 1, 0, "", IconRule::Numbered);
}

std::vector<ListButton> listButtons(const ListRecipe& recipe, const Appearance& look,
                                    const engine::Dictionary& purchases) {
  std::vector<ListButton> buttons;
  // Besides ending early for an empty list, this keeps a negative count from becoming a huge size
  // in the reserve below.
  if (recipe.count <= 0) return buttons;
  buttons.reserve(static_cast<std::size_t>(recipe.count));
  // Shop buttons depend on the recipe alone; neither the look nor the purchases change them.
  if (recipe.shop) {
    for (int i = 0; i < recipe.count; ++i)
      buttons.push_back(shopButton(recipe, i));
    return buttons;
  }
  // The purchases are read once before the loop and shared by all the buttons, so each position is
  // resolved against the same four lists.
  const auto shirts = boughtItems(purchases, PurchaseSection::Shirt);
  const auto dresses = boughtItems(purchases, PurchaseSection::Dress);
  const auto glasses = boughtItems(purchases, PurchaseSection::Lents);
  const auto wigs = boughtItems(purchases, PurchaseSection::Wig);
  for (int i = 0; i < recipe.count; ++i) {
    buttons.push_back(createButton(recipe, i, look, shirts, dresses, glasses, wigs));
  }
  return buttons;
}

}  // namespace game
