// create_vobi.hpp: the create-and-dress scene: a pet hatched or chosen, named, dressed and sent on.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/scene/sprite.hpp"
#include "engine/ui/menu_item.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "game/appearance/avatar_view.hpp"
#include "game/appearance/dressing.hpp"
#include "game/appearance/option_lists.hpp"
#include "game/core/game_scene.hpp"
#include "game/scenes/destinations.hpp"

namespace game {

// Class representing the scene in which the pet of slot `vobiSelect` is made (a new record when
// the slot has none) and dressed. The pet stands large on the right; the option bar at the top
// opens lists in panels that slide in from the left; a name banner under the home button takes the
// typed name; the right edge leads into the three rooms and the shop. Every choice is written
// into the pet record and saved at once; the name is saved whenever the scene is left.
class CreateVobi : public GameScene, public engine::ScrollViewDelegate {
 public:
  // The longest name that can be typed, in characters (code points).
  static constexpr int kNameLength = 12;
  // The room the name banner's art leaves for the text, from its left and right ends, in pixels
  // of the unscaled picture: the pill's rim, and the rim with the pencil.
  static constexpr float kNameTextLeft = 34;
  static constexpr float kNameTextRight = 76;

  static std::shared_ptr<engine::Scene> scene();
  CreateVobi();
  ~CreateVobi() override;
  bool init();
  void onEnter() override;
  void onExit() override;

  // --- saving ---
  // Stores the record under the selected slot and writes the roster file.
  void saveDic();
  // Stores the name field's text (also when empty) in the record and saves it.
  void setName();

  // --- naming ---
  void showNameKeyboard();
  void textFieldEvent(engine::TextField* sender, int type);

  // --- start over and leaving ---
  void actionYesNo(engine::MenuItem* sender);
  void actionBack();
  void goBathroom();
  void goFood();
  void goSick();
  void showStore();

  // --- the option bar and the panels ---
  void setOption(engine::MenuItem* sender);
  void prepareLat1();
  void prepareLat2();
  void prepareLat3();
  void Lat1Ready() { lists_.hidePanel(1); }
  void Lat2Ready() { lists_.hidePanel(2); }
  void Lat3Ready() { lists_.hidePanel(3); }
  void hideLateral(engine::MenuItem* sender);
  void scrollToOption(engine::MenuItem* sender) { lists_.scrollToOption(sender); }
  void scrollViewDidScroll(engine::ScrollView* view) override;

  // --- handlers that open a further list ---
  void setStyleEyes(engine::MenuItem* sender);
  void setOptionMouth(engine::MenuItem* sender);
  void setStyleChupete(engine::MenuItem* sender);
  void setOptionHair(engine::MenuItem* sender);
  void setStyleHair(engine::MenuItem* sender);
  void setStyleWig(engine::MenuItem* sender);
  void setOptionCuello(engine::MenuItem* sender);
  void setOptionCrown(engine::MenuItem* sender);
  void setOptionLents(engine::MenuItem* sender);

  // --- handlers that apply a choice ---
  void setBody(engine::MenuItem* sender);
  void setArms(engine::MenuItem* sender);
  void setEyes(engine::MenuItem* sender);
  void setMouth(engine::MenuItem* sender);
  void setChupete(engine::MenuItem* sender);
  void setHair(engine::MenuItem* sender);
  void setWig(engine::MenuItem* sender);
  void setWigShop(engine::MenuItem* sender);
  void setDiaper(engine::MenuItem* sender);  // diaper 1 opens its colours instead
  void setDiaper2(engine::MenuItem* sender);
  void setClotes(engine::MenuItem* sender);  // the free shirt opens its colours instead
  void setClotes2(engine::MenuItem* sender);
  void setCuello(engine::MenuItem* sender);
  void setChongo(engine::MenuItem* sender);
  void setCrown(engine::MenuItem* sender);
  void setMask(engine::MenuItem* sender);
  void setLents(engine::MenuItem* sender);
  void setLentsBuy(engine::MenuItem* sender);
  void setNoSelect(engine::MenuItem* sender);

  // --- state, for tests ---
  int currentOption() const { return currentOption_; }
  bool busy() const { return lists_.busy(); }
  const OptionLists& lists() const { return lists_; }
  const AvatarView& avatar() const { return avatar_; }
  engine::TextField* nameField() const { return nameField_; }
  engine::TextField* shadowField() const { return shadowField_; }
  engine::Sprite* yesNoBox() const { return yesNo_; }

 protected:
  void onBack() override { actionBack(); }

 private:
  // The look kept when the scene opens: body, eyesStyle, eyesColor, mouth, arms.
  using StartingLook = std::array<int, 5>;

  // --- creation (create_vobi.cpp) ---
  void loadRecord();
  float rightMargin() const;
  void buildScreen(const OptionListsGeometry& geo);
  void buildAvatar(const OptionListsGeometry& geo);
  void buildNameFields(engine::Vec2 bannerCentre, engine::Size bannerSize);
  // Takes the pet into a care room (entered as from the roster): stores the name and leaves
  // through the moment's interstitial.
  void goToRoom(AdMoment moment, std::shared_ptr<engine::Scene> (*room)(RoomEntry));

  // --- dressing steps (create_vobi_dressing.cpp) ---
  // The common start of every handler that opens a list: false when a list is still sliding.
  bool startOpening(bool playSound = true);
  // Builds the list on its panel, binding each button to the handler of its list.
  void openList(OptionList list);
  // A style chosen in a list whose colours open next: the style goes into `style` and the
  // colours open on panel `panel` (2 or 3).
  void openColours(int& style, engine::MenuItem* sender, int panel, OptionList colours);
  OptionLists::Handler handlerFor(OptionList list, const ListButton& button);
  // Redraws and stores what a choice changed, then saves the record.
  void apply(const DressingChange& change, const Appearance& look);
  // Applies `rule` with the sender's tag to the look in the shared state.
  using DressingRule = DressingChange (*)(Appearance& look, int tag);
  void choose(DressingRule rule, engine::MenuItem* sender);

  OptionLists lists_;
  AvatarView avatar_;
  std::optional<StartingLook> startingLook_;
  int currentOption_ = -1;
  engine::Sprite* yesNo_ = nullptr;
  engine::TextField* nameField_ = nullptr;
  engine::TextField* shadowField_ = nullptr;
};

}  // namespace game
