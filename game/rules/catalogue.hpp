// catalogue.hpp: every appearance option, its list buttons, the shop's items and prices, and the
// purchases file's sections.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/dictionary.hpp"
#include "game/rules/appearance.hpp"
#include "game/rules/avatar_layers.hpp"

namespace game {

// ---- How many of each option exist (values run from 0 unless said otherwise) ----

inline constexpr int kBodyCount = 15;
inline constexpr int kArmPoseCount = 18;
inline constexpr int kEyeStyleCount = 3;
inline constexpr int kEyeColourCount = 11;
inline constexpr int kMouthCount = 14;
inline constexpr int kPacifierStyleCount = 3;
inline constexpr int kHairStyleCount = 8;
inline constexpr int kHairColourCount = 8;
inline constexpr int kWigStyleCount = 4;  // built-in wigs
inline constexpr int kDiaperCount = 13;
inline constexpr int kColouredDiaper = 1;  // the only diaper that comes in colours
inline constexpr int kDiaperColourCount = 18;
inline constexpr int kFreeShirt = 0;  // worn with a colour; shirts 1 to 5 are bought
inline constexpr int kShirtColourCount = 6;
inline constexpr int kCrownCount = 15;
inline constexpr int kHairOrnamentCount = 20;
inline constexpr int kMaskCount = 3;
inline constexpr int kFreeGlassesStyle = 0;        // styles 1 to 3 are bought
inline constexpr int kGlassTintCount = 5;          // glass colours of a bought pair
inline constexpr int kShopDressCount = 10;         // dresses 0 to 9
inline constexpr int kShopShirtCount = 5;          // shirts 1 to 5
inline constexpr int kShopGlassesStyleCount = 3;   // styles 1 to 3
inline constexpr int kShopGlassesColourCount = 5;  // frame colours 0 to 4 of each style
inline constexpr int kShopWigCount = 10;           // bought wigs 0 to 9

int pacifierColourCount(int style);      // 12 for style 0, 9 for the others
int wigColourCount(int style);           // 9, 11, 13, 7 for built-in styles 0 to 3; 0 otherwise
int neckPieceCount(int kind);            // 5 bibs, 11 collars, 8 bow ties; 0 otherwise
int glassesFrameColourCount(int style);  // 8 for the free pair, 5 for bought styles 1 to 3

// ---- Purchases ----

// The four sections of the purchases file, in the order the file creates them.
enum class PurchaseSection { Dress, Shirt, Lents, Wig };
inline constexpr std::array<PurchaseSection, 4> kPurchaseSections{
    PurchaseSection::Dress, PurchaseSection::Shirt, PurchaseSection::Lents, PurchaseSection::Wig};
// "purchaseDress", "purchaseShirt", "purchaseLents", "purchaseWig".
std::string_view sectionKey(PurchaseSection section);

// One bought item: its entry key (the picture name of the item) and the appearance values that
// wearing it sets. Only the fields of its section are meaningful; the others stay -1.
struct BoughtItem {
  PurchaseSection section = PurchaseSection::Dress;
  std::string key;
  int clothes = -1;  // dresses and shirts
  int accesorioClothes = -1;
  int lentsStyle = -1;  // glasses
  int lentsColor = -1;
  int wigStyle = -1;  // wigs; wigColor is kept but never drawn
  int wigColor = -1;
  bool operator==(const BoughtItem&) const = default;
};

// The bought items of one section of the purchases root, in the order the section keeps its
// entries (the order of purchase). Position i of a list of bought items always means element i
// of this vector. A missing section reads as empty. An entry whose value is not a dictionary
// takes its values from its key.
std::vector<BoughtItem> boughtItems(const engine::Dictionary& purchases, PurchaseSection section);
// Whether the item with this entry key has been bought.
bool isOwned(const engine::Dictionary& purchases, PurchaseSection section, const std::string& key);

// ---- The shop ----

enum class ShopTab { Dresses = 0, Shirts = 1, Glasses = 2, Wigs = 3 };
inline constexpr int kShopTabCount = 4;
std::string shopTabIcon(int tab);  // "btnShopOption%d.png"

// Prices in coins by item position. Glasses are priced by style (1 to 3) and frame colour; other
// tabs ignore `lentsStyle`. Empty for an unknown tab or style.
std::vector<int> shopPrices(ShopTab tab, int lentsStyle = 0);

// Everything about one item of the shop, fixed when it is tried on so that buying takes exactly
// the item and the price that were shown.
struct ShopItem {
  ShopTab tab = ShopTab::Dresses;
  int position = 0;    // in the tab's list (for glasses: the frame colour)
  int lentsStyle = 0;  // glasses only: 1 to 3
  PurchaseSection section = PurchaseSection::Dress;
  std::string key;  // entry key in its purchases section
  int price = 0;
  AvatarLayer wornLayer = AvatarLayer::Clothes;  // Clothes, Hair or GlassesFrame
  std::string wornPicture;                       // what that mannequin layer shows
  std::string wornGlass;                         // glasses only: the Glass layer's picture
  std::string preview;                           // the large first preview
  std::string previewOverlay;                    // the second preview, drawn over the first
  bool operator==(const ShopItem&) const = default;
};
// The item at `position` of a tab (glasses: frame colour `position` of style `lentsStyle`).
// Nothing for a position or style outside the catalogue.
std::optional<ShopItem> shopItem(ShopTab tab, int position, int lentsStyle = 0);

// The entry dictionary a purchase stores, with its values as decimal text. A wig keeps the wig
// colour current at the purchase.
engine::DictionaryRef purchaseEntry(const ShopItem& item, int wigColorNow);
// Stores the item's entry in its section of the purchases root, adding the section when it is
// missing or not a dictionary.
void recordPurchase(engine::Dictionary& purchases, const ShopItem& item, int wigColorNow);
// Takes a just recorded entry out again (a purchase whose file write failed).
void withdrawPurchase(engine::Dictionary& purchases, const ShopItem& item);

// ---- Option lists (the panels of the create scene and the shop) ----

// Every list a panel can show. The scene binds each to its handler.
enum class OptionList {
  // Create scene, panel 1 (opened by the option bar).
  Bodies,
  Arms,
  EyeStyles,
  MouthKinds,
  HairKinds,
  Diapers,
  Clothes,
  NeckKinds,
  HeadPieceKinds,
  EyePieces,
  // Create scene, panels 2 and 3.
  EyeColours,
  Mouths,
  PacifierStyles,
  PacifierColours,
  Wigs,
  WigColours,
  HairStyles,
  HairColours,
  Bibs,
  Collars,
  BowTies,
  Crowns,
  HairOrnaments,
  Masks,
  FreeGlasses,
  GlassTints,
  DiaperColours,
  ShirtColours,
  // Shop.
  ShopDresses,
  ShopShirts,
  ShopGlassesStyles,
  ShopGlassesColours,
  ShopWigs,
};

inline constexpr int kCreateBarCount = 11;  // tags 0 to 10; 10 is "start over"
std::string createBarIcon(int tag);         // "btnOption%d.png"
inline constexpr const char* kCreateBarButton = "btnHexaSup.png";
inline constexpr const char* kCreateBarButtonSelected = "btnHexaSelect.png";
inline constexpr const char* kShopBarButton = "btnHexaShop1.png";
inline constexpr const char* kShopBarButtonSelected = "btnHexaShop_.png";
inline constexpr const char* kNoneIcon = "btnNoSelect.png";
inline constexpr const char* kMarkerIcon = "btnHexaShopArrow.png";

// The list an option bar button opens (nothing for "start over" or an unknown tag).
std::optional<OptionList> createBarList(int tag);
std::optional<OptionList> shopTabList(int tab);

// How the icon of item i of a list is made from the recipe's prefix.
enum class IconRule {
  Numbered,           // prefix + i + ".png"
  NumberedFirstCut,   // prefix + i + "_0.png"
  MouthKinds,         // item 0 "btnOption3.png", the others "btnOption3_.png"
  Diapers,            // Numbered, but the coloured diaper (item 1) as NumberedFirstCut
  Clothes,            // item 0 the free shirt "btnOption6_.png", then the bought shirts and dresses
  NeckKinds,          // "btnOption7_.png", "btnOption7.png", "btnCorbatin0.png"
  HeadPieceKinds,     // item 0 "btnOption8.png", the others "btnOption8_.png"
  EyePieces,          // "btnOption9.png", "btnOption9_.png", then the bought glasses with glass
  GlassTints,         // "btnLents" + prefix + ".png" with the tint i of the worn style over it
  HairKinds,          // item 0 "btnOption4.png", the others "btnOption4_.png"
  Wigs,               // the built-in wigs "btnWig%d_0.png", then the bought wigs
  NumberedFromOne,    // the shop: prefix + (i + 1) + ".png"
  ShopGlassesStyles,  // the shop: prefix + (i + 1) + "_4.png" with that style's glass over it
  ShopGlassesColours,  // the shop: prefix + style + "_" + i + ".png" with the style's glass over it
};

// Which buttons of a list carry the marker that says a further panel opens.
enum class MarkerMode { None, Every, SecondItem, FirstItem, FirstFour };

// A list as the scroller builds it. `prefix`, `iconRule` and `markerMode` are the recipe of the
// icons; listButtons turns them into pictures.
struct ListRecipe {
  OptionList list = OptionList::Bodies;
  bool shop = false;
  int panel = 1;
  int count = 0;
  std::string prefix;
  IconRule iconRule = IconRule::Numbered;
  int iconStyle = 0;  // ShopGlassesColours: the glasses style whose colours are listed
  int noneTag = 0;    // 0: no none button; otherwise the none button's tag
  MarkerMode markerMode = MarkerMode::None;
  std::string button;          // hexagon picture of every button of the list
  std::string buttonSelected;  // its selected picture
};

// One button of a list, item 0 first (item 0 is drawn highest).
struct ListButton {
  int tag = 0;
  std::string icon;
  std::string overlay;               // drawn over the icon, "" for none
  bool marker = false;               // the arrow that tells the button opens a further panel
  std::optional<OptionList> opens;   // the list a tap opens; nothing when the tap applies
  std::optional<BoughtItem> bought;  // the purchase the button stands for
};

// The list's recipe for the current look and purchases. The look carries the values the
// opening handler has just set (the body for the arms, the style whose colours are listed, the
// bought glasses pair whose tints are listed).
ListRecipe listRecipe(OptionList list, const Appearance& look, const engine::Dictionary& purchases);
// The buttons of a list, without its none button (see ListRecipe::noneTag and kNoneIcon).
std::vector<ListButton> listButtons(const ListRecipe& recipe, const Appearance& look,
                                    const engine::Dictionary& purchases);

}  // namespace game
