// sick_room_rules.cpp: the sick room's state machine and its tables.
#include "game/rules/sick_room_rules.hpp"

#include <algorithm>
#include <climits>

#include "engine/base/log.hpp"

namespace game {
namespace {

namespace ev = sick_event;
using engine::Vec2;

// clang-format off
constexpr std::array<MedicineButton, 6> kButtons{{
    {Medicine::Drops,       "btnSickGotero.png",       "btnSickGotero_.png",       0.5f},
    {Medicine::Syrup,       "btnSickAcetaminofen.png", "btnSickAcetaminofen_.png", 1.5f},
    {Medicine::Pill,        "btnSickPastilla.png",     "btnSickPastilla_.png",     2.5f},
    {Medicine::Thermometer, "btnSickTermometro.png",   "btnSickTermometro_.png",   3.5f},
    {Medicine::Syringe,     "btnSickJeringa.png",      "btnSickJeringa_.png",      4.5f},
    {Medicine::Plaster,     "btnSickCurita.png",       "btnSickCurita_.png",       5.5f},
}};

// One row for each sprite that can be picked up, found by tag or by medicine. Row order matters:
// spritesOf keeps it, and offeredForPickUp reverses it to put the second plaster first. Syrup and
// thermometer have no row, so spritesOf returns an empty list for them.
const MedicineSprite kSprites[] = {
    {kFirstPlasterTag,  Medicine::Plaster, "curitaG.png",       "contacCurita.png", {350, 74},  -41, -7.0f},
    {kSecondPlasterTag, Medicine::Plaster, "curitaG.png",       "contacCurita.png", {350, 74},  0,   -7.0f},
    {kSyringeTag,       Medicine::Syringe, "vacuna0.png",       "contacVacuna.png", {350, 94},  30,  -25.0f},
    {kPillTag,          Medicine::Pill,    "pastillaLarga.png", "",                 {350, 94},  30,  std::nullopt},
    {kDropsTag,         Medicine::Drops,   "Visina.png",        "contacVisina.png", {373, 128}, 0,   -96.0f},
};

// The spots each burst pops, by the spots left before it (index 18 down to 1).
const std::vector<std::pair<int, int>> kBursts[kChickenpoxSpots + 1] = {
    /* 0 */ {},
    /* 1 */ {{-48, 182}},
    /* 2 */ {{5, 84}},
    /* 3 */ {{40, 181}},
    /* 4 */ {{12, -120}},
    /* 5 */ {{130, 123}, {28, -83}},
    /* 6 */ {{-91, -68}, {-101, -88}},
    /* 7 */ {{-132, 93}, {126, 26}},
    /* 8 */ {{66, -184}, {68, -155}},
    /* 9 */ {{-67, -152}, {57, -94}},
    /* 10 */ {{58, -43}, {-62, -112}},
    /* 11 */ {{-118, 43}, {-18, -58}},
    /* 12 */ {{93, -127}},
    /* 13 */ {{-23, 134}},
    /* 14 */ {{-62, -188}},
    /* 15 */ {{93, 138}, {-38, -92}},
    /* 16 */ {{-93, -26}, {38, -118}},
    /* 17 */ {{86, -68}},
    /* 18 */ {{64, 132}},
};

// Mirrors and turns by kind (rows) and side (columns: leftwards, rightwards, downwards,
// upwards).
constexpr GhostTurn A{false, false, 0};   // as drawn
constexpr GhostTurn MX{true, false, 0};   // mirrored left to right
constexpr GhostTurn MY{false, true, 0};   // mirrored top to bottom
constexpr GhostTurn R(float degrees) { return {false, false, degrees}; }
// The row is the kind minus 1, the column the side as drawn by addGhost. Kind 4 on side 3 reads
// the fourth row, last column: R(-45).
constexpr GhostTurn kTurns[kGhostKinds][4] = {
    {A,      MX,    MY,     A},
    {MX,     A,     MY,     A},
    {R(-90), R(90), MY,     A},
    {MX,     A,     R(90),  R(-45)},
    {R(-90), R(90), MY,     A},
    {MX,     A,     R(80),  R(-80)},
    {A,      MX,    R(-70), R(83)},
};
// clang-format on

// A modulus from an artwork size: a picture as large as the space (or larger) leaves at least
// one place to choose instead of dividing by zero.
int placesIn(float length) {
  // For a window 600 high and a ghost 600 high the difference is 0; this gives 1, and below(1)
  // then returns 0.
  return std::max(1, static_cast<int>(length));
}

bool isScrape(Spot spot) {
  return spot == Spot::HeadScrape || spot == Spot::LegScrape;
}
bool isEye(Spot spot) {
  return spot == Spot::RightEye || spot == Spot::LeftEye;
}

// Meant for the four spots that carry a mark: any spot not listed falls through to LeftEye, so
// callers check the spot first, as visinaHealEye does with isEye.
Mark markOf(Spot spot) {
  switch (spot) {
    case Spot::HeadScrape:
      return Mark::HeadScrape;
    case Spot::LegScrape:
      return Mark::LegScrape;
    case Spot::RightEye:
      return Mark::RightEye;
    default:
      return Mark::LeftEye;
  }
}

}  // namespace

const std::array<MedicineButton, 6>& medicineButtons() {
  return kButtons;
}

// Syrup and thermometer are left out: they are laid out with the kit but can never be chosen. Both
// buttonAvailable and chooseMedicine rely on this test.
bool reactsToTaps(Medicine medicine) {
  return medicine == Medicine::Plaster || medicine == Medicine::Syringe ||
         medicine == Medicine::Pill || medicine == Medicine::Drops;
}

// The pointer leads into a static table, so it stays valid and must not be freed. An unknown tag
// gives null, which callers have to test.
const MedicineSprite* medicineSprite(int tag) {
  for (const MedicineSprite& sprite : kSprites) {
    if (sprite.tag == tag) return &sprite;
  }
  return nullptr;
}

std::vector<int> spritesOf(Medicine medicine) {
  std::vector<int> tags;
  for (const MedicineSprite& sprite : kSprites) {
    if (sprite.medicine == medicine) tags.push_back(sprite.tag);
  }
  return tags;
}

// Eye colours 9 and 10 have places and a mark style of their own; every other value gets the last
// line, so no colour is left without places.
EyePlaces eyePlaces(int eyesColor) {
  if (eyesColor == 9) return {{59, -26}, {-67, -29}, 1};
  if (eyesColor == 10) return {{57, -26}, {-63, -24}, 2};
  return {{60, -25}, {-71, -22}, 0};
}

// The marks come from the illness alone, except that the eye infection also depends on the eye
// colour: colour 9 has mark style 1 and so shows OjosRStyle_1R.png and OjosRStyle_1L.png. The
// empty list at the end answers a value outside the four illnesses.
std::vector<IllnessMark> illnessMarks(Illness illness, int eyesColor) {
  switch (illness) {
    case Illness::Chickenpox:
      return {{Mark::Chickenpox,
               chickenpoxPicture(kChickenpoxSpots),
               {-8, -64},
               9,
               kChickenpoxMarkTag}};
    case Illness::Headache:
      return {{Mark::Headache, "dolorCabezaSick0.png", {-6, 99}, 5, -1}};
    case Illness::Scrapes:
      return {{Mark::HeadScrape, "rasponSick0.png", {-71, 81}, 9, kHeadScrapeMarkTag},
              {Mark::LegScrape, "rasponSick1.png", {-89, -213}, 9, kLegScrapeMarkTag}};
    case Illness::EyeInfection: {
      const EyePlaces eyes = eyePlaces(eyesColor);
      const std::string style = "OjosRStyle_" + std::to_string(eyes.markStyle);
      return {{Mark::RightEye, style + "R.png", eyes.right, 5, -1},
              {Mark::LeftEye, style + "L.png", eyes.left, 5, -1}};
    }
  }
  return {};
}

std::string chickenpoxPicture(int spotsLeft) {
  return "varicelaSick" + std::to_string(spotsLeft) + ".png";
}

// Index with the count before the burst, not after it. The clamp keeps a count outside the table
// from reading past its ends, and the reference stays valid because the table is static.
const std::vector<std::pair<int, int>>& chickenpoxBursts(int spotsLeft) {
  return kBursts[std::clamp(spotsLeft, 0, kChickenpoxSpots)];
}

// Builds the frame names from the body number: body 3 with pose 7 is Arms3_7.png. Every dance ends
// on pose 4, and any choice other than 1, 2 or 3 gets the last dance.
ArmsDance armsDance(int choice, int body) {
  const std::string b = "Arms" + std::to_string(body) + "_";
  auto pose = [&](int n) { return b + std::to_string(n) + ".png"; };
  switch (choice) {
    case 1:
      return {{pose(7), pose(8), pose(7), pose(8), pose(7), pose(8), pose(12), pose(13), pose(4)},
              0.3f,
              2};
    case 2:
      return {{pose(7), pose(8), pose(9), pose(4), pose(9), pose(4), pose(9), pose(4)}, 0.3f, 2};
    case 3:
      return {{pose(5), pose(6), pose(5), pose(6), pose(5), pose(6), pose(15), pose(4)}, 0.5f, 1};
    default:
      return {{pose(13), pose(3), "Arms_Sick" + std::to_string(body) + ".png", pose(4)}, 0.2f, 4};
  }
}

// A kind or side outside the table gets the picture as drawn, which keeps the lookup below within
// its bounds.
GhostTurn ghostTurn(int kind, int side) {
  if (kind < 1 || kind > kGhostKinds || side < 0 || side > 3) return A;
  return kTurns[kind - 1][side];
}

// --- the visit ---

Illness SickRoomProgress::drawIllness(Rng& rng) {
  // The drawn 0 to 3 is cast straight to an Illness, so this bound and the values of the enum must
  // change together.
  const int illness = rng.below(4);
  engine::log("loadSick: %d", illness);
  return static_cast<Illness>(illness);
}

// Gives the place of a spot in wounds_. Spots that carry no wound, such as the mouth, give -1,
// which wound reads as Untreated and setWound ignores.
int SickRoomProgress::woundIndex(Spot spot) {
  switch (spot) {
    case Spot::HeadScrape:
      return 0;
    case Spot::LegScrape:
      return 1;
    case Spot::RightEye:
      return 2;
    case Spot::LeftEye:
      return 3;
    default:
      return -1;
  }
}

WoundState SickRoomProgress::wound(Spot spot) const {
  const int i = woundIndex(spot);
  return i < 0 ? WoundState::Untreated : wounds_[static_cast<std::size_t>(i)];
}

void SickRoomProgress::setWound(Spot spot, WoundState state) {
  const int i = woundIndex(spot);
  if (i >= 0) wounds_[static_cast<std::size_t>(i)] = state;
}

// std::all_of is true for an empty list, so without the first test a medicine that has no sprites
// would count as used up. The plaster is used up only when both of its sprites are.
bool SickRoomProgress::usedUp(Medicine medicine) const {
  const std::vector<int> tags = spritesOf(medicine);
  return !tags.empty() &&
         std::all_of(tags.begin(), tags.end(), [this](int tag) { return used(tag); });
}

// Decides whether a treatment heals, not whether it is allowed. Neither buttonAvailable nor
// contact asks it, so a syringe can be given for a headache: it is used up and reports
// TreatmentWorking with false.
bool SickRoomProgress::suits(Medicine medicine) const {
  switch (illness_) {
    case Illness::Chickenpox:
      return medicine == Medicine::Syringe;
    case Illness::Headache:
      return medicine == Medicine::Pill;
    case Illness::Scrapes:
      return medicine == Medicine::Plaster;
    case Illness::EyeInfection:
      return medicine == Medicine::Drops;
  }
  return false;
}

// The single rule for whether a button can be chosen, shared by chooseMedicine and by the events
// that enable buttons, so that what is shown as enabled and what is accepted agree.
bool SickRoomProgress::buttonAvailable(Medicine medicine) const {
  int index = -1;
  for (int i = 0; i < static_cast<int>(kButtons.size()); ++i) {
    if (kButtons[static_cast<std::size_t>(i)].medicine == medicine) index = i;
  }
  // A button counts as laid out when its place in kButtons is below laidOut_: the plaster, at
  // index 5, needs all six. The medicine already chosen is not available again while it is
  // current.
  return kitReady_ && index >= 0 && index < laidOut_ && reactsToTaps(medicine) && !dark_ &&
         !healed_ && medicine != current_ && !usedUp(medicine);
}

void SickRoomProgress::enableAvailableButtons(SickEvents& events) const {
  for (const MedicineButton& button : kButtons) {
    if (buttonAvailable(button.medicine)) events.push_back(ev::ButtonEnabled{button.medicine});
  }
}

// --- the kit ---

SickEvents SickRoomProgress::openKit() {
  // The kit opens only once, and neither in the dark nor after the pet is healed. The steps that
  // follow are six calls of layOutMedicine and then finishLoadMedicines.
  if (kitOpened_ || dark_ || healed_) return {};
  kitOpened_ = true;
  laidOut_ = 0;
  return {ev::KitOpened{}};
}

// Each call lays out one button and reports its index, 0 to 5. A call before the kit is open, or a
// seventh one, changes nothing.
SickEvents SickRoomProgress::layOutMedicine() {
  if (!kitOpened_ || laidOut_ >= static_cast<int>(kButtons.size())) return {};
  const int index = laidOut_++;
  return {ev::ButtonLaidOut{kButtons[static_cast<std::size_t>(index)].medicine, index}};
}

SickEvents SickRoomProgress::finishLoadMedicines() {
  if (!kitOpened_ || kitReady_ || laidOut_ < static_cast<int>(kButtons.size())) return {};
  engine::logMessage("FinishLoad Medicines");
  // Must be set before the buttons are enabled: buttonAvailable refuses every medicine while
  // kitReady_ is false, and the list of events would lack them all.
  kitReady_ = true;
  SickEvents events;
  enableAvailableButtons(events);
  events.push_back(ev::ButtonDimmed{Medicine::Thermometer});
  events.push_back(ev::ButtonDimmed{Medicine::Syrup});
  return events;
}

// --- choosing ---

SickEvents SickRoomProgress::chooseMedicine(Medicine medicine) {
  // A tap that cannot count is dropped without an event. Only a tap that comes while another
  // medicine is busy is answered with ChoiceRefused.
  if (!reactsToTaps(medicine) || dark_ || healed_) return {};
  engine::logMessage("actionMedicines");
  if (loading_ || treating_ != 0) {
    // A medicine still on its way, or one whose treatment is about to start: putting it away
    // now would lose it with the steps still waiting for it.
    engine::logMessage("Error: hay una animacion en proceso");
    return {ev::ChoiceRefused{}};
  }
  if (!buttonAvailable(medicine)) return {};
  engine::logMessage("loadingSpriteMedicine = 0");
  // Stays set until loadMedicine runs. Meanwhile another choice is refused and offeredForPickUp
  // returns nothing.
  loading_ = true;

  SickEvents events;
  if (current_ != Medicine::None) {
    bool anyLeft = false;
    // Puts the previous medicine away, skipping sprites already used. With one plaster used, only
    // the other is removed and the button comes back; with both used, nothing is removed and the
    // button is not restored.
    for (int tag : spritesOf(current_)) {
      if (used(tag)) continue;
      anyLeft = true;
      events.push_back(ev::MedicineRemoved{tag});
    }
    if (anyLeft) events.push_back(ev::ButtonRestored{current_});
  }
  current_ = medicine;
  events.push_back(ev::MedicineChosen{medicine});
  return events;
}

// Second half of a choice, to be called once after chooseMedicine. It announces the sprites not
// yet used and clears loading_, which opens them for picking up; a further call returns nothing.
SickEvents SickRoomProgress::loadMedicine() {
  if (!loading_) return {};
  switch (current_) {
    case Medicine::Plaster:
      engine::logMessage("actionLoadCurita");
      break;
    case Medicine::Syringe:
      engine::logMessage("actionLoadJeringa");
      break;
    case Medicine::Pill:
      engine::logMessage("actionLoadPastilla");
      break;
    case Medicine::Drops:
      engine::logMessage("actionLoadVisina");
      break;
    default:
      break;
  }
  SickEvents events;
  for (int tag : spritesOf(current_)) {
    if (!used(tag)) events.push_back(ev::MedicineReady{tag});
  }
  loading_ = false;
  return events;
}

std::vector<int> SickRoomProgress::offeredForPickUp() const {
  // While a medicine is loading, the room is dark or a treatment is pending, nothing may be picked
  // up.
  if (loading_ || dark_ || treating_ != 0) return {};
  std::vector<int> tags = spritesOf(current_);
  // The plaster laid on top (the second) is offered first.
  std::reverse(tags.begin(), tags.end());
  std::erase_if(tags, [this](int tag) { return used(tag); });
  return tags;
}

// The order of the list is the priority. A spot that is Healing is passed over like a healed one,
// and only the line of the spot returned is logged.
std::optional<Spot> SickRoomProgress::firstUntreated(
    std::initializer_list<std::pair<Spot, const char*>> spots) const {
  for (const auto& [spot, line] : spots) {
    if (wound(spot) != WoundState::Untreated) continue;
    engine::logMessage(line);
    return spot;
  }
  return std::nullopt;
}

// Tells where to point the child and changes no state. Syringe and pill have one fixed target;
// drops and plasters get their first untreated spot, right eye or head first, and nothing once
// both are treated.
std::optional<Spot> SickRoomProgress::pickUpHint(int tag) {
  const MedicineSprite* sprite = medicineSprite(tag);
  if (!sprite) return std::nullopt;
  switch (sprite->medicine) {
    case Medicine::Syringe:
      engine::logMessage("Sensor hacia brazo para vacuna");
      return Spot::InjectionPoint;
    case Medicine::Pill:
      engine::logMessage("Sensor hacia boca");
      return Spot::Mouth;
    case Medicine::Drops:
      return firstUntreated({{Spot::RightEye, "Sensor hacia Ojo Derecho"},
                             {Spot::LeftEye, "Sensor hacia Ojo Izquierdo"}});
    case Medicine::Plaster:
      return firstUntreated({{Spot::HeadScrape, "Sensor hacia raspon 0"},
                             {Spot::LegScrape, "Sensor hacia raspon 1"}});
    default:
      return std::nullopt;
  }
}

// Checks the touch and starts the treatment. A wrong spot returns nothing and leaves the state as
// it was, so the same medicine can be tried again. The illness plays no part here; the heal steps
// ask suits about it.
SickEvents SickRoomProgress::contact(int tag, Spot spot) {
  const MedicineSprite* sprite = medicineSprite(tag);
  // One treatment at a time: a medicine already at work on one spot cannot start on another.
  if (!sprite || used(tag) || treating_ != 0 || sprite->medicine != current_) return {};
  switch (sprite->medicine) {
    case Medicine::Syringe:
      if (spot != Spot::InjectionPoint) return {};
      engine::logMessage("Jeringa toco el brazo");
      break;
    case Medicine::Pill:
      if (spot != Spot::Mouth) return {};
      engine::logMessage("Pastilla toco la boca");
      break;
    case Medicine::Drops:
      if (!isEye(spot) || wound(spot) != WoundState::Untreated) return {};
      engine::logMessage(spot == Spot::LeftEye ? "Visina toco el ojo Izquierdo"
                                               : "Visina toco el ojo Derecho");
      // Healing keeps this eye from being treated twice and is the state that visinaHealEye and
      // finishEye require.
      setWound(spot, WoundState::Healing);
      break;
    case Medicine::Plaster:
      if (!isScrape(spot) || wound(spot) != WoundState::Untreated) return {};
      engine::logMessage(spot == Spot::HeadScrape ? "Curita toco herida cabeza"
                                                  : "Curita toco herida pierna");
      // curitaHeal looks for scrapes in this state, since it is not told which one the plaster
      // touched.
      setWound(spot, WoundState::Healing);
      break;
    default:
      return {};
  }
  // Holds the tag until the matching heal step sets it back to 0. Until then no other medicine can
  // be chosen or picked up, no other contact counts and the light stays on.
  treating_ = tag;
  return {ev::TreatmentStarted{tag, spot}};
}

// --- the treatments ---

SickEvents SickRoomProgress::declareHealed() {
  // The finishing steps all end here, and the guard makes sure that Healed is sent only once even
  // if one of them is called again.
  if (healed_) return {};
  healed_ = true;
  return {ev::Healed{}};
}

// Marks the plaster as used but leaves treating_ set; curitaHeal is the step that releases it, so
// it has to follow.
SickEvents SickRoomProgress::curitaAdd(int tag) {
  const MedicineSprite* sprite = medicineSprite(tag);
  if (!sprite || sprite->medicine != Medicine::Plaster || used(tag)) return {};
  used_.insert(tag);
  return {ev::MedicineUsed{tag}};
}

SickEvents SickRoomProgress::curitaHeal() {
  // Released before the illness is looked at, so a plaster that heals nothing does not block the
  // next medicine.
  treating_ = 0;
  const bool heals = suits(Medicine::Plaster);
  SickEvents events{ev::TreatmentWorking{Medicine::Plaster, heals}};
  if (!heals) return events;
  // The fading flags matter when both scrapes are Healing at once. If the head is still fading
  // when the leg's plaster takes effect, only the leg's mark gets a new MarkFades.
  if (wound(Spot::HeadScrape) == WoundState::Healing && !headScrapeFading_) {
    headScrapeFading_ = true;
    events.push_back(ev::MarkFades{Mark::HeadScrape});
  }
  if (wound(Spot::LegScrape) == WoundState::Healing && !legScrapeFading_) {
    legScrapeFading_ = true;
    events.push_back(ev::MarkFades{Mark::LegScrape});
  }
  return events;
}

// Records the end of one scrape's fade and returns no events. Whether the visit is over is asked
// separately by finishCuritaHeal, so this has to run first.
SickEvents SickRoomProgress::scrapeHealed(Spot scrape) {
  if (!isScrape(scrape) || wound(scrape) != WoundState::Healing) return {};
  setWound(scrape, WoundState::Healed);
  return {};
}

// Can be called after each scrape: with only the head healed it returns nothing, and it declares
// the pet healed once the leg is healed too.
SickEvents SickRoomProgress::finishCuritaHeal() {
  if (illness_ != Illness::Scrapes || wound(Spot::HeadScrape) != WoundState::Healed ||
      wound(Spot::LegScrape) != WoundState::Healed)
    return {};
  return declareHealed();
}

// Uses up the syringe whatever the illness; the second event tells whether it helps. For
// chickenpox, varicelaHeal then pops the spots burst by burst and finishInjection ends the
// treatment.
SickEvents SickRoomProgress::jeringaHeal() {
  if (used(kSyringeTag)) return {};
  treating_ = 0;
  used_.insert(kSyringeTag);
  return {ev::MedicineUsed{kSyringeTag},
          ev::TreatmentWorking{Medicine::Syringe, suits(Medicine::Syringe)}};
}

SickEvents SickRoomProgress::varicelaHeal() {
  if (illness_ != Illness::Chickenpox) return {};
  const int before = spotsLeft_;
  engine::log("varicelaHealed pre:%d", before);
  // One call is one burst, and the count falls by one even when the burst pops two places: from 5
  // to 4 it pops {130, 123} and {28, -83}. At 0 the count stays 0 and the burst is empty.
  spotsLeft_ = std::max(0, spotsLeft_ - 1);
  engine::log("varicelaHealed :%d", spotsLeft_);
  return {ev::SpotsPopped{before, spotsLeft_, chickenpoxBursts(before)}};
}

// Asks only for the used syringe and not for spotsLeft_, so the caller decides when the popping is
// over.
SickEvents SickRoomProgress::finishInjection() {
  if (illness_ != Illness::Chickenpox || !used(kSyringeTag)) return {};
  return declareHealed();
}

// The used test makes a second call harmless. Only for a headache does the pill fade the mark;
// otherwise it is swallowed without effect.
SickEvents SickRoomProgress::pastillaHeal() {
  if (used(kPillTag)) return {};
  treating_ = 0;
  used_.insert(kPillTag);
  const bool heals = suits(Medicine::Pill);
  SickEvents events{ev::MedicineUsed{kPillTag}, ev::TreatmentWorking{Medicine::Pill, heals}};
  if (heals) events.push_back(ev::MarkFades{Mark::Headache});
  return events;
}

SickEvents SickRoomProgress::finishPill() {
  if (illness_ != Illness::Headache || !used(kPillTag)) return {};
  return declareHealed();
}

// One bottle serves both eyes. It is used up only when the other eye is already Healed; otherwise
// it remains and the hint moves to that eye. So finishEye for the first eye has to run before this
// call for the second.
SickEvents SickRoomProgress::visinaHealEye(Spot eye) {
  if (!isEye(eye) || wound(eye) != WoundState::Healing) return {};
  treating_ = 0;
  const bool heals = suits(Medicine::Drops);
  SickEvents events{ev::TreatmentWorking{Medicine::Drops, heals}};
  if (heals) events.push_back(ev::MarkFades{markOf(eye)});
  const Spot other = eye == Spot::RightEye ? Spot::LeftEye : Spot::RightEye;
  if (wound(other) == WoundState::Healed) {
    used_.insert(kDropsTag);
    events.push_back(ev::MedicineUsed{kDropsTag});
  } else {
    engine::logMessage(other == Spot::LeftEye ? "Sensor hacia Ojo Izquierdo"
                                              : "Sensor hacia Ojo Derecho");
    events.push_back(ev::HintAt{other});
  }
  return events;
}

SickEvents SickRoomProgress::finishEye(Spot eye) {
  if (!isEye(eye) || wound(eye) != WoundState::Healing) return {};
  // The eye becomes Healed under any illness, because visinaHealEye needs that state to use up the
  // bottle. Only the eye infection goes on to declare the pet healed.
  setWound(eye, WoundState::Healed);
  if (illness_ != Illness::EyeInfection || wound(Spot::RightEye) != WoundState::Healed ||
      wound(Spot::LeftEye) != WoundState::Healed)
    return {};
  return declareHealed();
}

// --- the dark room ---

SickEvents SickRoomProgress::lightsOff(bool toolBusy, Rng& rng) {
  // A medicine in the hand or a treatment about to start keeps the light on: the dark would
  // freeze the one and let the other finish unseen.
  if (toolBusy || treating_ != 0 || dark_ || healed_) return {};
  dark_ = true;
  // Ghosts are numbered from 1, so the draw of 0 to 49 is moved up to 1 to 50 to be comparable
  // with them.
  lucky_ = rng.below(50) + 1;
  engine::log("coinGhost: %d", lucky_);
  // Each dark spell numbers its ghosts from 1 again, with none left over from the spell before.
  ghosts_ = 0;
  flying_.clear();
  return {ev::LightsOff{lucky_}};
}

SickEvents SickRoomProgress::addGhost(Rng& rng, engine::Size window,
                                      const std::array<engine::Size, kGhostKinds>& ghostSizes) {
  if (!dark_ || ghosts_ >= kGhostCount) return {};
  GhostFlight g;
  g.number = ++ghosts_;
  // Kinds start at 1, which is why the sizes above and the table of turns are read at kind minus
  // 1.
  g.kind = rng.below(kGhostKinds) + 1;
  engine::log("addGhost: %d Ghost#%d", g.number, g.kind);

  const float W = window.width, H = window.height;
  const float gw = ghostSizes[static_cast<std::size_t>(g.kind - 1)].width;
  const float gh = ghostSizes[static_cast<std::size_t>(g.kind - 1)].height;
  g.side = rng.below(4);
  // All four places are drawn whatever the side, so every ghost takes six values from the
  // generator. With a window 600 high and a ghost 100 high, yA runs from -100 to 699 and yB from
  // 50 to 549: the end stays half a ghost away from the edges.
  const float yA = static_cast<float>(rng.below(placesIn(H + 2 * gh))) - gh;
  const float xA = static_cast<float>(rng.below(placesIn(W + 2 * gw))) - gw;
  const float yB = gh / 2 + static_cast<float>(rng.below(placesIn(H - gh)));
  const float xB = gw / 2 + static_cast<float>(rng.below(placesIn(W - gw)));
  // Each flight starts half a ghost beyond one edge and ends half a ghost beyond the opposite one.
  // The cases must keep the column order of kTurns: side 0 flies leftwards, 1 rightwards, 2
  // downwards and 3 upwards.
  switch (g.side) {
    case 0:
      g.start = {W + gw / 2, yA};
      g.end = {-gw / 2, yB};
      break;
    case 1:
      g.start = {-gw / 2, yA};
      g.end = {W + gw / 2, yB};
      break;
    case 2:
      g.start = {xA, H + gh / 2};
      g.end = {xB, -gh / 2};
      break;
    default:
      g.start = {xA, -gh / 2};
      g.end = {xB, H + gh / 2};
      break;
  }
  const GhostTurn turn = ghostTurn(g.kind, g.side);
  g.mirrorX = turn.mirrorX;
  g.mirrorY = turn.mirrorY;
  g.rotation = turn.rotation;
  // tapGhost accepts only numbers in this set, so a ghost must be entered here to be burst.
  flying_.insert(g.number);
  return {ev::GhostReleased{g}};
}

SickEvents SickRoomProgress::tapGhost(int number, Rng& rng) {
  // A ghost bursts once: a second tap (or one after it has flown off) finds nothing.
  if (!flying_.erase(number)) return {};
  engine::log("quitGhost#%d", number);
  engine::logMessage("analiceGhost");
  // The lucky ghost pays without a draw. Any other takes one value from the generator and pays 1
  // coin when it is odd, else none.
  if (number == lucky_) {
    engine::logMessage("Ganaste muchos coin");
    return {ev::GhostBurst{number, kLuckyGhostCoins}};
  }
  if (rng.below(2) == 1) {
    engine::logMessage("Ganaste 1 coin");
    return {ev::GhostBurst{number, 1}};
  }
  return {ev::GhostBurst{number, 0}};
}

// Called when a ghost has flown off unburst. A number no longer in the set is ignored, so the
// order of a tap and the end of the flight does not matter.
void SickRoomProgress::ghostLeft(int number) {
  flying_.erase(number);
}

SickEvents SickRoomProgress::lightsOn() {
  if (!dark_) return {};
  // Must come before the buttons are enabled, since buttonAvailable refuses everything in the
  // dark. Clearing flying_ ends the round: ghosts still on their way can no longer pay.
  dark_ = false;
  flying_.clear();
  SickEvents events{ev::LightsOn{healed_}};
  // A healed pet keeps its finish: no lamp, no medicines, no tears.
  if (healed_) return events;
  // If the kit was opened but not fully laid out, this enables nothing, and finishLoadMedicines
  // does it later. An unopened kit gets its own button back instead.
  if (kitOpened_) {
    enableAvailableButtons(events);
  } else {
    events.push_back(ev::KitButtonEnabled{});
  }
  return events;
}

int SickRoomProgress::showCoins(int step) {
  // The sum is made in long long because int would overflow near the top: 2147483640 plus 10 is
  // shown as 2147483647.
  const long long shown = static_cast<long long>(coinsShown_) + step;
  coinsShown_ = static_cast<int>(std::min<long long>(shown, INT_MAX));
  return coinsShown_;
}

}  // namespace game
