// fashion_shop_counter.cpp: the shop's tabs and lists, trying items on, and buying them.
#include <memory>
#include <string>

#include "engine/base/log.hpp"
#include "engine/services/audio.hpp"
#include "engine/ui/menu.hpp"
#include "game/appearance/fashion_shop.hpp"
#include "game/core/appearance_globals.hpp"
#include "game/core/save_files.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/record_keys.hpp"

namespace game {
namespace {

// A missing sender counts as tag -1, so the handlers below can take a null button; setLents2 adds
// one and then sees style 0.
int tagOf(const engine::MenuItem* sender) {
  return sender ? sender->getTag() : -1;
}

void playSound(const char* name) {
  engine::Audio::shared().playEffect(name);
}

// The hexagon that tells an item of the lists is owned already.
constexpr const char* kOwnedButton = kShopBarButtonSelected;

// The buttons of a panel's list, in list order (the none button last).
std::vector<engine::MenuItem*> listItems(engine::ScrollView* view) {
  std::vector<engine::MenuItem*> items;
  if (!view) return items;
  for (const auto& child : view->getContainer()->getChildren()) {
    // fillPanel puts the icon sprites beside the menu of buttons, so anything that is not a Menu
    // is passed over here.
    if (!dynamic_cast<engine::Menu*>(child.get())) continue;
    for (const auto& item : child->getChildren()) {
      if (auto* button = dynamic_cast<engine::MenuItem*>(item.get())) items.push_back(button);
    }
  }
  return items;
}

}  // namespace

// ---- Tabs and glasses styles ----

void FashionShop::setOption(engine::MenuItem* sender) {
  const int tag = tagOf(sender);
  engine::log("setOption %d", tag);
  playSound("soundOptionSup.wav");
  // A tap on the open tab still clicks, but its list, previews and offer stay as they are.
  if (tag == counter_.tab()) return;
  engine::log("setOption New %d", tag);
  const std::optional<OptionList> list = shopTabList(tag);
  // The order of the two tests matters: a tag without a list returns before openTab is asked, so
  // the counter does not change tab for it.
  if (!list || !counter_.openTab(tag)) return;
  // A price still shown belongs to the tab being left. hideBuyPanel also withdraws its offer, so
  // it cannot be bought from the new tab.
  if (buyPanel_->getOpacity() != 0) {
    hidePreviews();
    hideBuyPanel();
  }
  prepareLat1();
  switch (static_cast<ShopTab>(tag)) {
    case ShopTab::Dresses:
      useSection(PurchaseSection::Dress);
      engine::log("Set Dress list lat1");
      break;
    case ShopTab::Shirts:
      useSection(PurchaseSection::Shirt);
      engine::log("Set Shirt list lat1");
      break;
    case ShopTab::Glasses:
      useSection(PurchaseSection::Lents);
      engine::log("Set Lent tipe list lat1");
      break;
    case ShopTab::Wigs:
      useSection(PurchaseSection::Wig);
      engine::log("Set Wig list lat1");
      break;
  }
  openList(*list);
}

// Second step of choosing glasses: panel 1 lists the styles, and the style tapped there fills
// panel 2 with its colours. Panel 1 is left as it is.
void FashionShop::setLents2(engine::MenuItem* sender) {
  // Tags count from 0 and styles from 1, so the button with tag 2 gives style 3.
  const int style = tagOf(sender) + 1;
  playSound("soundChangeObject.wav");
  prepareLat2();
  // Both the global and the counter need the new style before openList runs: the list is built
  // from the globals' look, and markOwned asks the counter which style's colours to check.
  lentsStyle = style;
  counter_.chooseGlassesStyle(style);
  static constexpr const char* kStyleLogs[] = {"Set Lents list price lat2",
                                               "Set Lents list pricelat2", "Set Lents list lat2"};
  // kStyleLogs has three entries, so kShopGlassesStyleCount must not grow past 3 without adding to
  // them.
  if (style >= 1 && style <= kShopGlassesStyleCount) engine::log("%s", kStyleLogs[style - 1]);
  engine::log("Set Lents list lat2");
  // The price shown belonged to the style shown before: it goes, with the previews.
  if (buyPanel_->getOpacity() != 0) {
    hidePreviews();
    hideBuyPanel();
  }
  openList(OptionList::ShopGlassesColours);
}

void FashionShop::prepareLat1() {
  yesNo_->setVisible(false);
  Lat1Ready();
  Lat2Ready();
}

void FashionShop::prepareLat2() {
  Lat2Ready();
}

void FashionShop::scrollViewDidScroll(engine::ScrollView* view) {
  // This does the real work; it comes first so that the log lines below tell the arrows' new
  // state.
  lists_.scrollViewDidScroll(view);
  if (view != lists_.barView()) return;
  engine::log("Aqui1");
  if (view->getContentSize().width <= view->getViewSize().width) return;
  engine::log(lists_.arrow(1)->isVisible() ? "Aqui2" : "Aqui3");
  engine::log(lists_.arrow(0)->isVisible() ? "Aqui4" : "Aqui5");
}

void FashionShop::useSection(PurchaseSection section) {
  // DicShops holds what this lookup returned at the time, which is why saveDic repeats it after a
  // purchase.
  DicShops = DicFashionShops->dictionaryForKey(std::string(sectionKey(section)));
}

void FashionShop::openList(OptionList list) {
  const Appearance look = appearanceFromGlobals();
  const ListRecipe recipe = listRecipe(list, look, *DicFashionShops);
  const std::vector<ListButton> buttons = listButtons(recipe, look, *DicFashionShops);
  // The handler depends on the list alone, so the button argument goes unnamed. The default branch
  // serves the wigs; a new list kind needs its own case or its items would be tried on as wigs.
  auto handlerFor = [this, list](const ListButton&) -> OptionLists::Handler {
    switch (list) {
      case OptionList::ShopDresses:
        return [this](engine::MenuItem* s) { setDress(s); };
      case OptionList::ShopShirts:
        return [this](engine::MenuItem* s) { setShirt(s); };
      case OptionList::ShopGlassesStyles:
        return [this](engine::MenuItem* s) { setLents2(s); };
      case OptionList::ShopGlassesColours:
        return [this](engine::MenuItem* s) { setLents(s); };
      default:
        return [this](engine::MenuItem* s) { setWig(s); };
    }
  };
  lists_.fillPanel(*this, recipe.panel, recipe, buttons, handlerFor,
                   [this](engine::MenuItem* s) { setNoSelect(s); });
  // Has to follow fillPanel, since it changes the pictures of the buttons just built.
  markOwned();
}

void FashionShop::markOwned() {
  if (counter_.tab() < 0) return;
  const auto tab = static_cast<ShopTab>(counter_.tab());
  // The glasses' items are the colours of panel 2; their panel 1 lists styles.
  const int panel = tab == ShopTab::Glasses ? 2 : 1;
  const std::vector<engine::MenuItem*> items = listItems(lists_.panelView(panel));
  // Only priced positions are visited. The none button comes last, so with 5 prices and 6 buttons
  // the loop ends at index 4 and leaves it alone. The second bound covers a panel with fewer
  // buttons, such as the glasses' panel 2 while it is empty.
  const int count = static_cast<int>(counter_.prices().size());
  for (int position = 0; position < count && position < static_cast<int>(items.size());
       ++position) {
    const std::optional<ShopItem> item = shopItem(tab, position, counter_.glassesStyle());
    if (item && isOwned(*DicFashionShops, item->section, item->key)) {
      // Only the normal picture changes; the button keeps its handler, so an owned item can still
      // be tried on.
      items[position]->setNormalImage(engine::Sprite::create(kOwnedButton));
    }
  }
}

// ---- Trying on ----

void FashionShop::setDress(engine::MenuItem* sender) {
  // An open question was about the item tried before. Left visible, its yes would buy the new one,
  // because saveDic takes whatever is on offer by then.
  yesNo_->setVisible(false);
  // setShirt writes the same global, so a dress and a shirt replace each other.
  clothes = tagOf(sender);
  engine::log("Set Dress :%d", clothes);
  tryOn(sender);
}

void FashionShop::setShirt(engine::MenuItem* sender) {
  yesNo_->setVisible(false);
  clothes = tagOf(sender);
  engine::log("Set Shirt :%d", clothes);
  tryOn(sender);
}

void FashionShop::setWig(engine::MenuItem* sender) {
  yesNo_->setVisible(false);
  wigStyle = tagOf(sender);
  engine::log("Set Wig :%d", wigStyle);
  tryOn(sender);
}

void FashionShop::setLents(engine::MenuItem* sender) {
  yesNo_->setVisible(false);
  lentsColor = tagOf(sender);
  lentsColorGlass = 0;
  engine::log("Set Lents :%d_%d", lentsStyle, lentsColor);
  tryOn(sender);
}

// Common end of the four handlers above: the counter turns the tag into an item and decides
// whether it is on offer, then the mannequin, the previews and the buy panel follow.
void FashionShop::tryOn(engine::MenuItem* sender) {
  const std::optional<ShopItem> item = counter_.tryOn(tagOf(sender), *DicFashionShops);
  if (!item) return;
  mannequin_.setLayerPicture(item->wornLayer, item->wornPicture);
  if (item->tab == ShopTab::Glasses)
    mannequin_.setLayerPicture(AvatarLayer::Glass, item->wornGlass);
  previews_[0]->setTexture(item->preview);
  previews_[1]->setTexture(item->previewOverlay);
  const bool dress = item->tab == ShopTab::Dresses;
  if (dress) engine::log("opacity: %hhu", buyPanel_->getOpacity());
  if (counter_.offer()) {
    showBuyPanel();
  } else if (buyPanel_->getOpacity() != 0) {
    // Owned: worn without a price.
    if (dress) engine::log("opacity2: %hhu", buyPanel_->getOpacity());
    hideBuyPanel();
  }
  // Done for owned and unowned items alike, as an earlier tab change or a none button may have
  // hidden the previews.
  for (engine::Sprite* preview : previews_)
    preview->setOpacity(255);
}

void FashionShop::setNoSelect(engine::MenuItem* sender) {
  yesNo_->setVisible(false);
  std::vector<AvatarLayer> layers;
  // The tag is the noneTag of the list's recipe. Glasses take off two layers, the frame and the
  // glass; an unlisted tag takes off nothing but still closes the price and previews below.
  switch (tagOf(sender)) {
    case 1:
      layers = {AvatarLayer::Clothes};
      break;
    case 2:
      layers = {AvatarLayer::GlassesFrame, AvatarLayer::Glass};
      break;
    case 3:
      layers = {AvatarLayer::Hair};
      break;
    default:
      break;
  }
  // The mannequin's own look for those layers: nothing worn, its own hair.
  const Appearance look = appearanceFromGlobals();
  for (AvatarLayer layer : layers)
    mannequin_.setLayerPicture(layer, layerPicture(layer, look, AvatarScene::ShopMannequin));
  // Closing the panel also withdraws the offer, so an item taken off can no longer be bought.
  if (buyPanel_->getOpacity() != 0) hideBuyPanel();
  if (previews_[0]->getOpacity() != 0) hidePreviews();
}

void FashionShop::showBuyPanel() {
  // Dereferenced unchecked: call this only while the counter has an offer, as tryOn does.
  const ShopItem& item = *counter_.offer();
  price_.show("x" + std::to_string(item.price));
  buyPanel_->setOpacity(255);
  // Dimmed when the coins do not reach the price; a tap then only plays the error sound.
  buyButton_->setOpacity(counter_.affordable(vobiMonedas) ? 255 : 120);
  buyButton_->setEnabled(true);
}

void FashionShop::hideBuyPanel() {
  counter_.withdrawOffer();
  // Opacity 0 doubles as the closed state that setOption, setLents2, tryOn and setNoSelect test
  // for.
  buyPanel_->setOpacity(0);
  buyButton_->setEnabled(false);
}

void FashionShop::hidePreviews() {
  for (engine::Sprite* preview : previews_)
    preview->setOpacity(0);
}

// ---- Buying ----

void FashionShop::actionBuy() {
  // Nothing is spent here: an affordable offer only opens the question, and its yes leads through
  // actionYesNo to saveDic.
  if (!counter_.offer()) return;
  // Checked against the stored coins, not the vobiMonedas global that dimmed the button; with none
  // stored the amount is 0.
  if (!counter_.affordable(getIntPreference(prefs::kVobiMonedas, 0))) {
    playSound("soundError.mp3");
    return;
  }
  playSound("soundOptionSup.wav");
  yesNo_->setVisible(true);
}

void FashionShop::actionYesNo(engine::MenuItem* sender) {
  playSound("soundOptionSup.wav");
  // Tag 0 is the yes button. Any other tag counts as no, including the -1 of a missing sender.
  if (tagOf(sender) == 0) saveDic();
  yesNo_->setVisible(false);
}

void FashionShop::saveDic() {
  engine::log("saveDic");
  // A copy taken before buying, so the section is still known afterwards, whatever becomes of the
  // offer.
  const std::optional<ShopItem> item = counter_.offer();
  const BuyResult result = counter_.buy(*DicFashionShops, purchaseSink(), wigColor);
  switch (result.outcome) {
    case BuyOutcome::Bought:
      // The section may have been made by the purchase.
      useSection(item->section);
      vobiMonedas = result.coins;
      coins_.show(std::to_string(vobiMonedas));
      hideBuyPanel();
      markOwned();
      playSound("soundSameCards.mp3");
      break;
    case BuyOutcome::NotEnoughCoins:
      // The coins changed since the try-on: the display follows the store.
      vobiMonedas = result.coins;
      coins_.show(std::to_string(vobiMonedas));
      buyButton_->setOpacity(120);
      playSound("soundError.mp3");
      break;
    // Neither the coins nor the buy panel are touched here, so the display stays as it was before
    // the attempt.
    case BuyOutcome::WriteFailed:
      playSound("soundError.mp3");
      break;
    case BuyOutcome::NothingOnOffer:
      break;
  }
}

}  // namespace game
