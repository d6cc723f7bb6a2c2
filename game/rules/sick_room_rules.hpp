// sick_room_rules.hpp: the sick room's progress: the illness, the medicine kit, the treatments
// and what they heal, and the dark room's ghosts and coins.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/geometry.hpp"
#include "game/rules/rng.hpp"

namespace game {

enum class Illness { Chickenpox = 0, Headache = 1, Scrapes = 2, EyeInfection = 3 };

// The six medicine buttons, by their tags. The thermometer and the syrup never react.
enum class Medicine {
  None = 0,
  Plaster = 1,
  Syringe = 2,
  Thermometer = 3,
  Pill = 4,
  Syrup = 5,
  Drops = 6,
};

// The tags of the medicines the buttons bring to the pet (the plaster button brings two).
inline constexpr int kFirstPlasterTag = 1000;
inline constexpr int kSecondPlasterTag = 1001;
inline constexpr int kSyringeTag = 1002;
inline constexpr int kPillTag = 1003;
inline constexpr int kDropsTag = 1004;
// The tags of the illness marks the treatments look for.
inline constexpr int kHeadScrapeMarkTag = 100;
inline constexpr int kLegScrapeMarkTag = 101;
inline constexpr int kChickenpoxMarkTag = 102;

// The places on the pet where a medicine is applied.
enum class Spot { Mouth, InjectionPoint, HeadScrape, LegScrape, RightEye, LeftEye };

// The four wounds a treatment can take through these states; the other spots have none.
enum class WoundState { Untreated = 0, Healing = 1, Healed = 2 };

// What the illness shows on the pet; a treatment that suits the illness fades them.
enum class Mark { Chickenpox, Headache, HeadScrape, LegScrape, RightEye, LeftEye };

struct MedicineButton {
  Medicine medicine;
  const char* picture;
  const char* pressed;
  float slot;  // its place along the top edge, counted in button widths from the right
};
// The buttons in the order the kit lays them out: drops, syrup, pill, thermometer, syringe,
// plaster.
const std::array<MedicineButton, 6>& medicineButtons();
// Whether the button ever takes taps.
bool reactsToTaps(Medicine medicine);

struct MedicineSprite {
  int tag;
  Medicine medicine;
  const char* picture;
  const char* marker;         // the contact marker that is tested against the spots
  engine::Vec2 place;         // from the pet's centre, in design points (the second plaster:
                              // placed above the first by the scene)
  float rotation;             // lying by the pet
  std::optional<float> held;  // the angle it turns to when picked up
};
// The five medicine sprites, by tag; null for another tag.
const MedicineSprite* medicineSprite(int tag);
// The sprite tags a button brings.
std::vector<int> spritesOf(Medicine medicine);

// One mark of the illness on the pet: an overlay at `offset` (design points from the pet's
// centre) and z-order `z` in the pet container.
struct IllnessMark {
  Mark mark;
  std::string picture;
  engine::Vec2 offset;
  int z;
  int tag;  // -1 for none
};
std::vector<IllnessMark> illnessMarks(Illness illness, int eyesColor);

// The eye points (design points from the pet's centre) and the eye marks' picture number; some
// eye colours draw the eyes a little elsewhere.
struct EyePlaces {
  engine::Vec2 right;
  engine::Vec2 left;
  int markStyle;
};
EyePlaces eyePlaces(int eyesColor);

// The chickenpox mark with `spotsLeft` spots: "varicelaSick%d.png".
std::string chickenpoxPicture(int spotsLeft);
inline constexpr int kChickenpoxSpots = 18;
// The spots a burst pops, with `spotsLeft` spots before it: offsets from the mark's own place.
const std::vector<std::pair<int, int>>& chickenpoxBursts(int spotsLeft);

// The little dance of the healed pet's arms, chosen by `choice` (r mod 5) for a pet of `body`.
struct ArmsDance {
  std::vector<std::string> frames;
  float secondsPerFrame;
  int loops;
};
ArmsDance armsDance(int choice, int body);

// --- the dark room ---

inline constexpr int kGhostCount = 26;
inline constexpr int kGhostKinds = 7;

// One ghost's crossing of the screen, in window coordinates with the origin at the bottom left.
struct GhostFlight {
  int number;  // 1 to 26, in release order; also the ghost's tag
  int kind;    // 1 to 7: "fantasma%d.png"
  int side;    // 0 leftwards, 1 rightwards, 2 downwards, 3 upwards
  engine::Vec2 start;
  engine::Vec2 end;
  bool mirrorX = false;
  bool mirrorY = false;
  float rotation = 0;  // degrees, clockwise
  bool operator==(const GhostFlight&) const = default;
};

// The turn that makes a ghost of `kind` face the way it flies on `side`.
struct GhostTurn {
  bool mirrorX;
  bool mirrorY;
  float rotation;
};
GhostTurn ghostTurn(int kind, int side);

// Coins a ghost's burst pays.
inline constexpr int kLuckyGhostCoins = 16;

// What a command changed, in the order it happened, for the scene to show.
namespace sick_event {
struct KitOpened {  // disable the kit button and lay the buttons out one by one
  bool operator==(const KitOpened&) const = default;
};
struct ButtonLaidOut {  // the index-th button (0 up) leaves the kit for its place, disabled
  Medicine medicine;
  int index;
  bool operator==(const ButtonLaidOut&) const = default;
};
struct ButtonEnabled {  // the button takes taps (again)
  Medicine medicine;
  bool operator==(const ButtonEnabled&) const = default;
};
struct ButtonDimmed {  // a button that never takes taps shows itself half transparent
  Medicine medicine;
  bool operator==(const ButtonDimmed&) const = default;
};
struct KitButtonEnabled {  // the closed kit takes taps again
  bool operator==(const KitButtonEnabled&) const = default;
};
struct ChoiceRefused {  // another medicine is on its way: the error sound, nothing else
  bool operator==(const ChoiceRefused&) const = default;
};
struct MedicineRemoved {  // a medicine left unused is put away with its marker
  int tag;
  bool operator==(const MedicineRemoved&) const = default;
};
struct ButtonRestored {  // the button of a medicine put away comes back to its place
  Medicine medicine;
  bool operator==(const ButtonRestored&) const = default;
};
struct MedicineChosen {  // the pressed button flies to the pet; call loadMedicine when it is there
  Medicine medicine;
  bool operator==(const MedicineChosen&) const = default;
};
struct MedicineReady {  // make this medicine (and its marker) by the pet
  int tag;
  bool operator==(const MedicineReady&) const = default;
};
struct TreatmentStarted {  // the medicine reached `spot`: it is busy until its treatment works
  int tag;
  Spot spot;
  bool operator==(const TreatmentStarted&) const = default;
};
struct MedicineUsed {  // used up: it is never offered again
  int tag;
  bool operator==(const MedicineUsed&) const = default;
};
struct TreatmentWorking {  // the heal sound and effects play; `suits`: it heals this illness
  Medicine medicine;
  bool suits;
  bool operator==(const TreatmentWorking&) const = default;
};
struct MarkFades {  // the mark fades away (for a scrape, call scrapeHealed once it is gone)
  Mark mark;
  bool operator==(const MarkFades&) const = default;
};
struct SpotsPopped {  // chickenpox spots burst at these offsets; the mark now shows `after`
  int before;
  int after;
  std::vector<std::pair<int, int>> bursts;
  bool operator==(const SpotsPopped&) const = default;
};
struct HintAt {  // show the finger hint at the spot
  Spot spot;
  bool operator==(const HintAt&) const = default;
};
struct Healed {  // the illness is gone: the pet is happy and the visit's finish follows
  bool operator==(const Healed&) const = default;
};
struct LightsOff {  // the room goes dark; start releasing ghosts
  int luckyGhost;
  bool operator==(const LightsOff&) const = default;
};
struct GhostReleased {
  GhostFlight flight;
  bool operator==(const GhostReleased&) const = default;
};
struct GhostBurst {  // a tapped ghost bursts and pays `coins` (0, 1 or 16) into the balance
  int number;
  int coins;
  bool operator==(const GhostBurst&) const = default;
};
struct LightsOn {  // the light is back; a pet not yet healed cries again and the lamp works
  bool healed;
  bool operator==(const LightsOn&) const = default;
};
}  // namespace sick_event

using SickEvent =
    std::variant<sick_event::KitOpened, sick_event::ButtonLaidOut, sick_event::ButtonEnabled,
                 sick_event::ButtonDimmed, sick_event::KitButtonEnabled, sick_event::ChoiceRefused,
                 sick_event::MedicineRemoved, sick_event::ButtonRestored,
                 sick_event::MedicineChosen, sick_event::MedicineReady,
                 sick_event::TreatmentStarted, sick_event::MedicineUsed,
                 sick_event::TreatmentWorking, sick_event::MarkFades, sick_event::SpotsPopped,
                 sick_event::HintAt, sick_event::Healed, sick_event::LightsOff,
                 sick_event::GhostReleased, sick_event::GhostBurst, sick_event::LightsOn>;
using SickEvents = std::vector<SickEvent>;

// Class representing one visit of the sick room, from the crying pet to its healing, with the
// dark room in between as often as the child likes. Each command applies one step of the rules,
// writes the room's log lines and returns what changed; a command that does not apply now
// changes nothing and returns no event. Timing belongs to the scene: it calls the treatment
// steps (curitaAdd ... finishEye) when their shows reach them, and the ghost steps on the dark
// room's clock.
//
// Safe against a child's haste: no medicine can be chosen while another is on its way or a
// treatment is starting (the one in use would be lost with its pending steps), the light cannot
// go off while a medicine is held or a treatment starts, and a pet healed in the dark stays
// healed and quiet when the light comes back.
class SickRoomProgress {
 public:
  explicit SickRoomProgress(Illness illness) : illness_(illness) {}
  // The visit's illness: r mod 4, logged.
  static Illness drawIllness(Rng& rng);

  // --- the kit ---
  SickEvents openKit();
  // Lays out the next button (six calls, one per button).
  SickEvents layOutMedicine();
  // Every button has arrived: the four medicines take taps (not in the dark), the other two dim.
  SickEvents finishLoadMedicines();

  // --- choosing and applying ---
  // A medicine button is pressed: the medicine chosen before is put away and this one comes.
  SickEvents chooseMedicine(Medicine medicine);
  // The chosen medicine has arrived by the pet: its sprites are made.
  SickEvents loadMedicine();
  // The medicines a touch may pick up now, in the order they are offered.
  std::vector<int> offeredForPickUp() const;
  // Where the hint points when the medicine `tag` is picked up (logged), if anywhere.
  std::optional<Spot> pickUpHint(int tag);
  // The held medicine `tag` touches `spot`: its treatment starts if it is applied there and the
  // spot is still untreated.
  SickEvents contact(int tag, Spot spot);

  // --- the treatments, step by step ---
  SickEvents curitaAdd(int tag);
  SickEvents curitaHeal();
  SickEvents scrapeHealed(Spot scrape);
  SickEvents finishCuritaHeal();
  SickEvents jeringaHeal();
  SickEvents varicelaHeal();
  SickEvents finishInjection();
  SickEvents pastillaHeal();
  SickEvents finishPill();
  SickEvents visinaHealEye(Spot eye);
  SickEvents finishEye(Spot eye);

  // --- the dark room ---
  // The lamp: with no medicine held or busy (`toolBusy`: the kit's drag state is not none) or
  // starting its treatment, and the pet not healed, the room goes dark and a lucky ghost number
  // (r mod 50 + 1) is drawn.
  SickEvents lightsOff(bool toolBusy, Rng& rng);
  // Releases the next ghost (26 per dark period) across a window of `window` size; the ghosts'
  // sizes by kind (index 0 is kind 1), already at the picture scale.
  SickEvents addGhost(Rng& rng, engine::Size window,
                      const std::array<engine::Size, kGhostKinds>& ghostSizes);
  // A flying ghost is tapped: it bursts once and may pay coins.
  SickEvents tapGhost(int number, Rng& rng);
  // A ghost reached the far side untapped.
  void ghostLeft(int number);
  // The light comes back (after the last ghost).
  SickEvents lightsOn();
  // The coin counter rises by `step` as a won coin lands; the number to show.
  int showCoins(int step);
  // The counter starts at the balance when the light goes off.
  void setCoinsShown(int balance) { coinsShown_ = balance; }

  // --- state ---
  Illness illness() const { return illness_; }
  bool kitOpened() const { return kitOpened_; }
  bool kitReady() const { return kitReady_; }
  int medicinesLaidOut() const { return laidOut_; }
  Medicine currentMedicine() const { return current_; }
  bool loading() const { return loading_; }
  bool treatmentStarting() const { return treating_ != 0; }
  bool used(int tag) const { return used_.contains(tag); }
  WoundState wound(Spot spot) const;
  int spotsLeft() const { return spotsLeft_; }
  bool healed() const { return healed_; }
  bool dark() const { return dark_; }
  int ghostsReleased() const { return ghosts_; }
  int luckyGhost() const { return lucky_; }
  bool ghostFlying(int number) const { return flying_.contains(number); }
  int coinsShown() const { return coinsShown_; }
  // Whether the button takes taps now.
  bool buttonAvailable(Medicine medicine) const;

 private:
  bool usedUp(Medicine medicine) const;
  bool suits(Medicine medicine) const;
  // The wound's index in wounds_, or -1 for a spot without one.
  static int woundIndex(Spot spot);
  void setWound(Spot spot, WoundState state);
  // The first of the spots still untreated, its line logged.
  std::optional<Spot> firstUntreated(
      std::initializer_list<std::pair<Spot, const char*>> spots) const;
  void enableAvailableButtons(SickEvents& events) const;
  SickEvents declareHealed();

  Illness illness_;
  bool kitOpened_ = false;
  bool kitReady_ = false;
  int laidOut_ = 0;  // the medicine counter
  Medicine current_ = Medicine::None;
  bool loading_ = false;
  int treating_ = 0;  // the tag of the medicine whose treatment is starting, 0 for none
  std::set<int> used_;
  // Head scrape, leg scrape, right eye, left eye.
  std::array<WoundState, 4> wounds_{};
  // Whether each scrape's mark has begun to fade.
  bool headScrapeFading_ = false;
  bool legScrapeFading_ = false;
  int spotsLeft_ = kChickenpoxSpots;
  bool healed_ = false;

  bool dark_ = false;
  int ghosts_ = 0;
  int lucky_ = 0;
  std::set<int> flying_;
  int coinsShown_ = 0;
};

}  // namespace game
