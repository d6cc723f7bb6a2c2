// create_vobi_dressing.cpp: the create scene's option bar, panels and dressing handlers.
#include <string>

#include "engine/base/log.hpp"
#include "engine/services/audio.hpp"
#include "game/appearance/create_vobi.hpp"
#include "game/core/appearance_globals.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/record_keys.hpp"

namespace game {
namespace {

// A null sender reads as -1, the same value currentOption_ holds while no option is open.
int tagOf(const engine::MenuItem* sender) {
  return sender ? sender->getTag() : -1;
}

// The purchases root, or an empty one before any has been loaded.
const engine::Dictionary& purchasesRoot() {
  // The static empty dictionary outlives every call, so a reference to it can be returned and
  // callers need no null check.
  static const engine::DictionaryRef kNone = engine::Dictionary::create();
  return DicFashionShops ? *DicFashionShops : *kNone;
}

// Points the shared DicShops at one section of the purchases, or at null while none are loaded.
// The lists built here read purchasesRoot() instead.
void useSection(PurchaseSection section) {
  DicShops = DicFashionShops ? DicFashionShops->dictionaryForKey(std::string(sectionKey(section)))
                             : nullptr;
}

void playSound(const char* name) {
  engine::Audio::shared().playEffect(name);
}

}  // namespace

// ---- The option bar and the panels ----

void CreateVobi::setOption(engine::MenuItem* sender) {
  const int tag = tagOf(sender);
  engine::log("setOption %d", tag);
  playSound("soundOptionSup.wav");
  // A second tap on the open option closes it: with tag 5, the first tap stores 5 in
  // currentOption_ and the next one lands here. This comes before the busy test, so closing works
  // while a list is still sliding.
  if (tag == currentOption_) {
    hideLateral(sender);
    return;
  }
  // Leaves before the mark and currentOption_ change, so a refused tap does not alter which option
  // counts as open.
  if (lists_.busy()) return;
  engine::log("setOption New %d", tag);
  lists_.markOpen(tag);
  currentOption_ = tag;
  prepareLat1();

  if (tag == 10) {
    engine::log("Set Clear");
    // Must follow prepareLat1(), which hides this box. currentOption_ stays 10 until actionYesNo()
    // or hideLateral() resets it.
    yesNo_->setVisible(true);
    return;
  }
  // A tag without a list ends here, with the option marked and the panels already cleared.
  std::optional<OptionList> list = createBarList(tag);
  if (!list) return;
  switch (tag) {
    case 0:
      engine::log("Set body list lat1");
      break;
    case 1:
      engine::log("Set Arms list lat1");
      break;
    case 5:
      engine::log("Set Pañal list lat1");
      break;
    case 6:
      // Shirts are listed first, then dresses.
      useSection(PurchaseSection::Shirt);
      break;
    case 9:
      useSection(PurchaseSection::Lents);
      engine::log("Cantidad de lentes:%d",
                  listRecipe(*list, appearanceFromGlobals(), purchasesRoot()).count);
      break;
    default:
      break;
  }
  openList(*list);
}

// The three prepare methods clear their own panel and the deeper ones, and leave the shallower
// ones open. Level 1 therefore clears everything, the start-over box included, while level 3
// clears panel 3 alone.
void CreateVobi::prepareLat1() {
  yesNo_->setVisible(false);
  Lat1Ready();
  Lat2Ready();
  Lat3Ready();
  lists_.layTouchCatcher(1);
}

void CreateVobi::prepareLat2() {
  Lat2Ready();
  Lat3Ready();
  lists_.layTouchCatcher(2);
}

void CreateVobi::prepareLat3() {
  Lat3Ready();
  lists_.layTouchCatcher(3);
}

// Closes whatever is open; it serves both a second tap on an option and the touch catcher, so the
// sender is not used.
void CreateVobi::hideLateral(engine::MenuItem*) {
  engine::log("hideLateral");
  playSound("soundOptionSup.wav");
  lists_.slideAllOut();
  yesNo_->setVisible(false);
  // Back to -1, which also lets showNameKeyboard() accept taps on the name banner again.
  currentOption_ = -1;
}

void CreateVobi::scrollViewDidScroll(engine::ScrollView* view) {
  lists_.scrollViewDidScroll(view);
}

// The sound plays even when the answer is false. Callers must stop on false before they touch
// shared state or panels.
bool CreateVobi::startOpening(bool withSound) {
  if (withSound) playSound("soundChangeObject.wav");
  // A list that is still sliding in keeps the next one from starting.
  return !lists_.busy();
}

// Builds the list from the look in the shared state, so a handler that picks a style must store it
// there before calling this. It does not test for a sliding list itself; callers do that first.
void CreateVobi::openList(OptionList list) {
  const Appearance look = appearanceFromGlobals();
  const engine::Dictionary& purchases = purchasesRoot();
  const ListRecipe recipe = listRecipe(list, look, purchases);
  const std::vector<ListButton> buttons = listButtons(recipe, look, purchases);
  for (const ListButton& b : buttons) {
    // Free entries carry no bought item and have no values to read.
    if (!b.bought) continue;
    if (list == OptionList::EyePieces) engine::log("lentsStyle: %d", b.bought->lentsStyle);
    if (list == OptionList::Wigs) {
      // Listing the bought wigs leaves the last one's values as the current wig values.
      wigStyle = b.bought->wigStyle;
      wigColor = b.bought->wigColor;
    }
  }
  // From here setOption() refuses other options and startOpening() refuses further lists until the
  // lists are no longer busy.
  lists_.setBusy();
  lists_.fillPanel(
      *this, recipe.panel, recipe, buttons,
      [this, list](const ListButton& b) { return handlerFor(list, b); },
      [this](engine::MenuItem* s) { setNoSelect(s); });
}

// Picks the handler by list. The returned function keeps only this scene and the member, not the
// button, so the choice itself arrives later as the sender's tag.
OptionLists::Handler CreateVobi::handlerFor(OptionList list, const ListButton& b) {
  using O = OptionList;
  using Member = void (CreateVobi::*)(engine::MenuItem*);
  Member member = nullptr;
  switch (list) {
    case O::Bodies:
      member = &CreateVobi::setBody;
      break;
    case O::Arms:
      member = &CreateVobi::setArms;
      break;
    case O::EyeStyles:
      member = &CreateVobi::setStyleEyes;
      break;
    case O::MouthKinds:
      member = &CreateVobi::setOptionMouth;
      break;
    case O::HairKinds:
      member = &CreateVobi::setOptionHair;
      break;
    case O::Diapers:
      member = &CreateVobi::setDiaper;
      break;
    case O::Clothes:
      member = &CreateVobi::setClotes;
      break;
    case O::NeckKinds:
      member = &CreateVobi::setOptionCuello;
      break;
    case O::HeadPieceKinds:
      member = &CreateVobi::setOptionCrown;
      break;
    case O::EyePieces:
      member = &CreateVobi::setOptionLents;
      break;
    case O::EyeColours:
      member = &CreateVobi::setEyes;
      break;
    case O::Mouths:
      member = &CreateVobi::setMouth;
      break;
    case O::PacifierStyles:
      member = &CreateVobi::setStyleChupete;
      break;
    case O::PacifierColours:
      member = &CreateVobi::setChupete;
      break;
    case O::Wigs:
      // The one list where the button matters too: a bought wig is put on at once, a free one
      // opens its colours first.
      member = b.bought ? &CreateVobi::setWigShop : &CreateVobi::setStyleWig;
      break;
    case O::WigColours:
      member = &CreateVobi::setWig;
      break;
    case O::HairStyles:
      member = &CreateVobi::setStyleHair;
      break;
    case O::HairColours:
      member = &CreateVobi::setHair;
      break;
    case O::Bibs:
    case O::Collars:
    case O::BowTies:
      // The three neck lists share this handler; setOptionCuello() has stored which kind is open.
      member = &CreateVobi::setCuello;
      break;
    case O::Crowns:
      member = &CreateVobi::setCrown;
      break;
    case O::HairOrnaments:
      member = &CreateVobi::setChongo;
      break;
    case O::Masks:
      member = &CreateVobi::setMask;
      break;
    case O::FreeGlasses:
      member = &CreateVobi::setLents;
      break;
    case O::GlassTints:
      member = &CreateVobi::setLentsBuy;
      break;
    case O::DiaperColours:
      member = &CreateVobi::setDiaper2;
      break;
    case O::ShirtColours:
      member = &CreateVobi::setClotes2;
      break;
    default:
      break;
  }
  // A list without a case gets an empty function.
  if (!member) return {};
  return [this, member](engine::MenuItem* sender) { (this->*member)(sender); };
}

// The rule edits a local copy of the look and reports what it changed; apply() then publishes
// both. The shared state is not written until the rule has finished.
void CreateVobi::choose(DressingRule rule, engine::MenuItem* sender) {
  Appearance look = appearanceFromGlobals();
  const DressingChange change = rule(look, tagOf(sender));
  apply(change, look);
}

// Expects a look that already holds the change. The whole look goes to the shared state, but only
// the layers and attributes named in the change are redrawn and stored.
void CreateVobi::apply(const DressingChange& change, const Appearance& look) {
  appearanceToGlobals(look);
  for (AvatarLayer layer : change.layers) {
    avatar_.setLayerPicture(layer, layerPicture(layer, look, AvatarScene::Create));
  }
  for (Attribute a : change.stored)
    DicVobi->setInt(std::string(recordKey(a)), look.get(a));
  // Saved once, after all attributes are in the record.
  saveDic();
}

// ---- Handlers that open a further list ----

void CreateVobi::openColours(int& style, engine::MenuItem* sender, int panel, OptionList colours) {
  // Tested before the style is written, so a tap refused during a slide leaves the shared style as
  // it was.
  if (!startOpening()) return;
  // `style` refers to a shared variable. Writing it now lets openList() build the colours from the
  // new style, and lets the later colour choice start from it; the sprites and the record wait for
  // that choice.
  style = tagOf(sender);
  if (panel == 2) {
    prepareLat2();
  } else {
    prepareLat3();
  }
  openList(colours);
}

void CreateVobi::setStyleEyes(engine::MenuItem* sender) {
  openColours(eyesStyle, sender, 2, OptionList::EyeColours);
}

// Tag 0 opens the mouths; any other tag opens the pacifier styles.
void CreateVobi::setOptionMouth(engine::MenuItem* sender) {
  if (!startOpening()) return;
  const int t = tagOf(sender);
  if (t == 0) engine::log("Set Mouth list lat2");
  prepareLat2();
  openList(t == 0 ? OptionList::Mouths : OptionList::PacifierStyles);
}

// Uses panel 3 because the pacifier styles themselves stand on panel 2, which must stay open.
void CreateVobi::setStyleChupete(engine::MenuItem* sender) {
  openColours(chupeteStyle, sender, 3, OptionList::PacifierColours);
}

void CreateVobi::setOptionHair(engine::MenuItem* sender) {
  if (!startOpening()) return;
  const int t = tagOf(sender);
  if (t == 0) {
    useSection(PurchaseSection::Wig);
    engine::log("Set Wig list lat2");
  } else {
    engine::log("Set Hair list lat2");
  }
  prepareLat2();
  openList(t == 0 ? OptionList::Wigs : OptionList::HairStyles);
}

void CreateVobi::setStyleHair(engine::MenuItem* sender) {
  openColours(hairStyle, sender, 3, OptionList::HairColours);
}

// Reached from free wigs only. It replaces the wigStyle that listing the bought wigs may have left
// behind.
void CreateVobi::setStyleWig(engine::MenuItem* sender) {
  openColours(wigStyle, sender, 3, OptionList::WigColours);
}

void CreateVobi::setOptionCuello(engine::MenuItem* sender) {
  if (!startOpening()) return;
  const int t = tagOf(sender);
  static constexpr const char* kLogs[] = {"Set Babero list lat2", "Set Collar list lat2",
                                          "Set Corbatin list lat2"};
  // Runs parallel to kLogs, and both are indexed by the tag, so their order must stay the same:
  // tag 1 logs the collar line and opens Collars.
  static constexpr OptionList kLists[] = {OptionList::Bibs, OptionList::Collars,
                                          OptionList::BowTies};
  // Guards both the table lookups and the shared accesorioCuello against a tag outside 0 to 2.
  if (t < 0 || t > 2) return;
  // Stored before the list opens, because a later tap passes only its own tag to the shared
  // handler setCuello().
  accesorioCuello = t;
  engine::log("%s", kLogs[t]);
  prepareLat2();
  openList(kLists[t]);
}

void CreateVobi::setOptionCrown(engine::MenuItem* sender) {
  if (!startOpening()) return;
  const int t = tagOf(sender);
  engine::log(t == 0 ? "Set Crown list lat2" : "Set Chongo list lat2");
  prepareLat2();
  openList(t == 0 ? OptionList::Crowns : OptionList::HairOrnaments);
}

// Tag 0 opens the masks, tag 1 the free glasses, and tags from 2 up stand for bought pairs.
void CreateVobi::setOptionLents(engine::MenuItem* sender) {
  if (!startOpening()) return;
  const int t = tagOf(sender);
  OptionList list = OptionList::Masks;
  if (t == 0) {
    engine::log("Set Mask list lat2");
  } else if (t == 1) {
    lentsStyle = kFreeGlassesStyle;
    engine::log("Set Lents Original list lat2");
    list = OptionList::FreeGlasses;
  } else {
    // A bought pair: its style and frame colour, in the order the purchases keep them.
    const std::vector<BoughtItem> pairs = boughtItems(purchasesRoot(), PurchaseSection::Lents);
    // Tag 3 gives index 1, the second pair. A tag below 2 would wrap to a huge unsigned number, so
    // the next line tests the tag as well as the index.
    const std::size_t index = static_cast<std::size_t>(t - 2);
    if (t < 2 || index >= pairs.size()) return;
    // The tint list that opens next sends only a tint tag, so the pair's style and frame colour
    // must already be in the shared state.
    lentsStyle = pairs[index].lentsStyle;
    lentsColor = pairs[index].lentsColor;
    engine::log("Set Lents Buy list lat2");
    list = OptionList::GlassTints;
  }
  prepareLat2();
  openList(list);
}

// ---- Handlers that apply a choice ----

void CreateVobi::setBody(engine::MenuItem* sender) {
  engine::log("setBody: %d", tagOf(sender));
  choose(chooseBody, sender);
}

void CreateVobi::setArms(engine::MenuItem* sender) {
  choose(chooseArms, sender);
}

void CreateVobi::setEyes(engine::MenuItem* sender) {
  choose(chooseEyesColour, sender);
}

void CreateVobi::setMouth(engine::MenuItem* sender) {
  choose(chooseMouth, sender);
}

void CreateVobi::setChupete(engine::MenuItem* sender) {
  choose(choosePacifierColour, sender);
}

void CreateVobi::setHair(engine::MenuItem* sender) {
  choose(chooseHairColour, sender);
}

void CreateVobi::setWig(engine::MenuItem* sender) {
  choose(chooseWigColour, sender);
}

void CreateVobi::setWigShop(engine::MenuItem* sender) {
  // A bought wig has no colours: the colour panel closes.
  prepareLat3();
  choose(chooseBoughtWig, sender);
}

void CreateVobi::setDiaper(engine::MenuItem* sender) {
  const int t = tagOf(sender);
  if (t == kColouredDiaper) {
    // The coloured diaper opens its colours; nothing changes until one is chosen.
    if (!startOpening(false)) return;
    prepareLat2();
    openList(OptionList::DiaperColours);
    return;
  }
  // Clears the colours that the coloured diaper may have left open on panel 2 before the plain one
  // is applied.
  prepareLat2();
  choose(chooseDiaper, sender);
}

void CreateVobi::setDiaper2(engine::MenuItem* sender) {
  choose(chooseDiaperColour, sender);
}

void CreateVobi::setClotes(engine::MenuItem* sender) {
  const int t = tagOf(sender);
  if (t == 0) {
    // The free shirt opens its colours.
    if (!startOpening(false)) return;
    prepareLat2();
    openList(OptionList::ShirtColours);
    return;
  }
  // Bought shirts come first, then bought dresses, as the list shows them.
  const std::vector<BoughtItem> shirts = boughtItems(purchasesRoot(), PurchaseSection::Shirt);
  // With 2 shirts and 3 dresses, tags 1 and 2 are the shirts, tags 3 to 5 are dresses 0 to 2, and
  // tag 6 matches nothing. This numbering must follow the order of the list's buttons.
  const std::vector<BoughtItem> dresses = boughtItems(purchasesRoot(), PurchaseSection::Dress);
  const int shirtCount = static_cast<int>(shirts.size());
  // Points into the two local vectors, so it is valid only within this call.
  const BoughtItem* item = nullptr;
  if (t >= 1 && t <= shirtCount) {
    item = &shirts[static_cast<std::size_t>(t - 1)];
  } else if (t > shirtCount && t - shirtCount - 1 < static_cast<int>(dresses.size())) {
    item = &dresses[static_cast<std::size_t>(t - shirtCount - 1)];
  }
  if (!item) return;
  Appearance look = appearanceFromGlobals();
  // Called directly rather than through choose(), whose rules take a tag and not an item. apply()
  // holds the look by reference, so it sees what the rule wrote.
  apply(chooseBoughtClothes(look, *item), look);
}

void CreateVobi::setClotes2(engine::MenuItem* sender) {
  // choose() makes no sound of its own, so this handler plays one.
  playSound("soundChangeObject.wav");
  choose(chooseShirtColour, sender);
}

void CreateVobi::setCuello(engine::MenuItem* sender) {
  choose(chooseNeckPiece, sender);
}

void CreateVobi::setChongo(engine::MenuItem* sender) {
  choose(chooseHairOrnament, sender);
}

void CreateVobi::setCrown(engine::MenuItem* sender) {
  choose(chooseCrown, sender);
}

void CreateVobi::setMask(engine::MenuItem* sender) {
  choose(chooseMask, sender);
}

void CreateVobi::setLents(engine::MenuItem* sender) {
  choose(chooseFreeGlasses, sender);
}

// Completes what setOptionLents() began: style and frame colour are already in the shared look,
// and the tag adds the tint.
void CreateVobi::setLentsBuy(engine::MenuItem* sender) {
  choose(chooseGlassTint, sender);
}

// openList() passes this to every panel directly instead of through handlerFor(), so removePiece
// has just the look and the tag to go by.
void CreateVobi::setNoSelect(engine::MenuItem* sender) {
  choose(removePiece, sender);
}

}  // namespace game
