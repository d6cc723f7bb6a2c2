// test_sick_room_rules.cpp: the sick room's rules: the illness, the kit, choosing and putting
// away medicines, every treatment with the right and the wrong illness, and the dark room.
#include "game/rules/sick_room_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "content_names.hpp"
#include "unit/game/game_test_support.hpp"

namespace game {
// Readable failures for event lists: the event's kind and its first field.
inline std::ostream& operator<<(std::ostream& os, const SickEvent& event) {
  // Indexed by the variant's index(), so the 21 names must stand in the order of SickEvent's
  // alternatives. An alternative inserted there needs its name at the same place here, or failures
  // are printed under the wrong kind.
  static const char* const kNames[] = {"KitOpened",        "ButtonLaidOut",    "ButtonEnabled",
                                       "ButtonDimmed",     "KitButtonEnabled", "ChoiceRefused",
                                       "MedicineRemoved",  "ButtonRestored",   "MedicineChosen",
                                       "MedicineReady",    "TreatmentStarted", "MedicineUsed",
                                       "TreatmentWorking", "MarkFades",        "SpotsPopped",
                                       "HintAt",           "Healed",           "LightsOff",
                                       "GhostReleased",    "GhostBurst",       "LightsOn"};
  os << kNames[event.index()];
  std::visit(
      [&os](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        // Each requires clause is settled at compile time for the event type at hand, so an event
        // prints just those of these fields that it has, and one with both a tag and a spot prints
        // both. Enums are cast to be printed as numbers.
        if constexpr (requires { e.medicine; }) os << "{" << static_cast<int>(e.medicine) << "}";
        if constexpr (requires { e.tag; }) os << "{" << e.tag << "}";
        if constexpr (requires { e.mark; }) os << "{" << static_cast<int>(e.mark) << "}";
        if constexpr (requires { e.spot; }) os << "{" << static_cast<int>(e.spot) << "}";
        // Tied to GhostBurst by type instead of a requires clause, so no other event prints a coin
        // count here.
        if constexpr (std::is_same_v<T, sick_event::GhostBurst>) os << "{" << e.coins << "}";
      },
      event);
  return os;
}
}  // namespace game

namespace {

using game::Illness;
using game::Medicine;
using game::SickEvents;
using game::SickRoomProgress;
using game::Spot;
using game::WoundState;
namespace ev = game::sick_event;

using game_test::LogCapture;
using game_test::ScriptedRng;

template <typename Event>
int countOf(const SickEvents& events) {
  // Looks at the kind of event only and ignores its fields; has() below compares the fields too.
  return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) {
    return std::holds_alternative<Event>(e);
  }));
}

template <typename Event>
bool has(const SickEvents& events, const Event& wanted) {
  // The wanted event is wrapped in a SickEvent so that std::find compares variants: the same
  // alternative with equal fields.
  return std::find(events.begin(), events.end(), game::SickEvent{wanted}) != events.end();
}

void append(SickEvents& to, const SickEvents& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// A visit whose kit has been opened and laid out.
SickRoomProgress openedVisit(Illness illness) {
  // The order is the room's own: the kit opened, six buttons laid out, then finishLoadMedicines,
  // which enables the plaster, syringe, pill and drops. The events of these steps are dropped, so
  // a test's own list starts empty.
  SickRoomProgress visit(illness);
  visit.openKit();
  for (int i = 0; i < 6; ++i)
    visit.layOutMedicine();
  visit.finishLoadMedicines();
  return visit;
}

// Chooses the medicine (unless it is already by the pet) and lets it arrive.
void bring(SickRoomProgress& visit, Medicine medicine, SickEvents& events) {
  // Lets apply() run twice with one medicine, as heal() does for the two scrapes and the two eyes:
  // the second call goes on with the plaster or drops already there.
  if (visit.currentMedicine() == medicine) return;
  // chooseMedicine sends the medicine on its way and loadMedicine makes it arrive. Between the two
  // calls another choice is refused.
  append(events, visit.chooseMedicine(medicine));
  append(events, visit.loadMedicine());
}

// Plays one medicine the way the room's shows reach each step, waiting for every step: chosen,
// brought, touched to `spot`, and its treatment to its end. Returns every event.
SickEvents apply(SickRoomProgress& visit, Medicine medicine, Spot spot, int tag = 0) {
  SickEvents events;
  bring(visit, medicine, events);
  switch (medicine) {
    case Medicine::Plaster: {
      const SickEvents touched = visit.contact(tag, spot);
      append(events, touched);
      // A scrape that was already treated gives no event on contact. The steps below belong to a
      // started treatment, so they are skipped.
      if (touched.empty()) break;
      append(events, visit.curitaAdd(tag));
      const SickEvents working = visit.curitaHeal();
      append(events, working);
      // scrapeHealed is called only for a mark that curitaHeal reported as fading, so a plaster
      // given for the wrong illness heals no scrape. It comes before finishCuritaHeal, so by the
      // time the second plaster finishes, both scrapes have been reported healed.
      if (has(working, ev::MarkFades{game::Mark::HeadScrape})) visit.scrapeHealed(Spot::HeadScrape);
      if (has(working, ev::MarkFades{game::Mark::LegScrape})) visit.scrapeHealed(Spot::LegScrape);
      append(events, visit.finishCuritaHeal());
      break;
    }
    case Medicine::Syringe:
      append(events, visit.contact(game::kSyringeTag, spot));
      append(events, visit.jeringaHeal());
      // One step more than the 18 spots, so the step that finds none left is played too. The steps
      // also run when the syringe is the wrong medicine; no Healed may come of them then.
      for (int i = 0; i < 19; ++i)
        append(events, visit.varicelaHeal());
      append(events, visit.finishInjection());
      break;
    case Medicine::Pill:
      append(events, visit.contact(game::kPillTag, spot));
      append(events, visit.pastillaHeal());
      append(events, visit.finishPill());
      break;
    case Medicine::Drops: {
      const SickEvents touched = visit.contact(game::kDropsTag, spot);
      append(events, touched);
      // As with the plaster: an eye that does not take the drops ends the show here.
      if (touched.empty()) break;
      append(events, visit.visinaHealEye(spot));
      append(events, visit.finishEye(spot));
      break;
    }
    // The thermometer and the syrup have no treatment. Their buttons stay dimmed, so bring() gets
    // no events for them either.
    default:
      break;
  }
  return events;
}

// A chickenpox visit whose injection has begun to work: the child's hands are free again while
// the healing goes on.
SickRoomProgress injectionWorking() {
  // Stops after jeringaHeal and before finishInjection: other medicines can be chosen again, yet
  // the pet is not healed. The events so far are dropped.
  SickRoomProgress visit = openedVisit(Illness::Chickenpox);
  SickEvents events;
  bring(visit, Medicine::Syringe, events);
  visit.contact(game::kSyringeTag, Spot::InjectionPoint);
  visit.jeringaHeal();
  return visit;
}

// The whole right treatment for each illness, as a child who waits between medicines gives it.
SickEvents heal(SickRoomProgress& visit) {
  SickEvents events;
  switch (visit.illness()) {
    case Illness::Chickenpox:
      return apply(visit, Medicine::Syringe, Spot::InjectionPoint);
    case Illness::Headache:
      return apply(visit, Medicine::Pill, Spot::Mouth);
    case Illness::Scrapes:
      // The leg is treated before the head, here with the second plaster first. This decides the
      // order of the fading marks that the test of each illness's own marks compares.
      append(events, apply(visit, Medicine::Plaster, Spot::LegScrape, game::kSecondPlasterTag));
      append(events, apply(visit, Medicine::Plaster, Spot::HeadScrape, game::kFirstPlasterTag));
      return events;
    case Illness::EyeInfection:
      // Left before right, for the same comparison. Healed comes only with the second eye.
      append(events, apply(visit, Medicine::Drops, Spot::LeftEye));
      append(events, apply(visit, Medicine::Drops, Spot::RightEye));
      return events;
  }
  // Each case above returns, so only a value outside the four illnesses would get here.
  return events;
}

constexpr Illness kIllnesses[] = {Illness::Chickenpox, Illness::Headache, Illness::Scrapes,
                                  Illness::EyeInfection};

TEST(SickRoomRules, TheIllnessIsTheNextDrawModuloFour) {
  LogCapture log;
  // 8 % 4 is 0, 13 % 4 is 1, 6 % 4 is 2, and 1031 % 4 is 3, since 4 x 257 is 1028. The results 0
  // to 3 follow the order of kIllnesses.
  ScriptedRng rng({8, 13, 6, 1031});
  EXPECT_EQ(SickRoomProgress::drawIllness(rng), Illness::Chickenpox);
  EXPECT_EQ(SickRoomProgress::drawIllness(rng), Illness::Headache);
  EXPECT_EQ(SickRoomProgress::drawIllness(rng), Illness::Scrapes);
  EXPECT_EQ(SickRoomProgress::drawIllness(rng), Illness::EyeInfection);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"loadSick: 0", "loadSick: 1", "loadSick: 2", "loadSick: 3"}));
}

TEST(SickRoomRules, EveryPictureTheRulesNameIsContent) {
  rules_test::NameChecker names;
  for (const game::MedicineButton& b : game::medicineButtons()) {
    names.check(b.picture, "button");
    names.check(b.pressed, "button");
  }
  // Walks the tags as plain integers from the first plaster to the drops, so each number in
  // between needs a sprite; one without it stops the test.
  for (int tag = game::kFirstPlasterTag; tag <= game::kDropsTag; ++tag) {
    const game::MedicineSprite* sprite = game::medicineSprite(tag);
    ASSERT_TRUE(sprite) << tag;
    names.check(sprite->picture, "medicine");
    // The marker may be an empty text, which names no picture, so only a non-empty one is checked.
    if (*sprite->marker) names.check(sprite->marker, "marker");
  }
  for (int colour : {0, 9, 10}) {
    for (Illness illness : kIllnesses) {
      for (const game::IllnessMark& mark : game::illnessMarks(illness, colour))
        names.check(mark.picture, "mark");
    }
  }
  // Both ends count: the picture with no spot left has to exist as well as the one with all of
  // them.
  for (int spots = 0; spots <= game::kChickenpoxSpots; ++spots)
    names.check(game::chickenpoxPicture(spots), "chickenpox");
  // 15 bodies with 5 choices each make 75 dances, and every frame of each is looked up.
  for (int body = 0; body < 15; ++body) {
    for (int choice = 0; choice < 5; ++choice) {
      for (const std::string& frame : game::armsDance(choice, body).frames)
        names.check(frame, "arms");
    }
  }
  names.expectAllKnown();
}

TEST(SickRoomRules, TheKitLaysOutSixButtonsFromTheRightAndOpensOnlyTheFourMedicines) {
  LogCapture log;
  SickRoomProgress visit(Illness::Headache);
  EXPECT_TRUE(visit.chooseMedicine(Medicine::Pill).empty()) << "nothing before the kit is open";
  EXPECT_EQ(visit.openKit(), (SickEvents{ev::KitOpened{}}));
  // Opening is a one-time step; a second call reports nothing.
  EXPECT_TRUE(visit.openKit().empty());

  SickEvents laid;
  // The seventh call comes when all six buttons are out. It must add no event, and the count below
  // stays at 6.
  for (int i = 0; i < 7; ++i)
    append(laid, visit.layOutMedicine());
  EXPECT_EQ(laid,
            (SickEvents{
                ev::ButtonLaidOut{Medicine::Drops, 0}, ev::ButtonLaidOut{Medicine::Syrup, 1},
                ev::ButtonLaidOut{Medicine::Pill, 2}, ev::ButtonLaidOut{Medicine::Thermometer, 3},
                ev::ButtonLaidOut{Medicine::Syringe, 4}, ev::ButtonLaidOut{Medicine::Plaster, 5}}));
  EXPECT_EQ(visit.medicinesLaidOut(), 6);
  EXPECT_EQ(
      visit.finishLoadMedicines(),
      (SickEvents{ev::ButtonEnabled{Medicine::Drops}, ev::ButtonEnabled{Medicine::Pill},
                  ev::ButtonEnabled{Medicine::Syringe}, ev::ButtonEnabled{Medicine::Plaster},
                  ev::ButtonDimmed{Medicine::Thermometer}, ev::ButtonDimmed{Medicine::Syrup}}));
  // Choosing a dimmed medicine is silent: no events at all, not even the ChoiceRefused that a
  // choice gets while another medicine is busy.
  for (Medicine never : {Medicine::Thermometer, Medicine::Syrup}) {
    EXPECT_FALSE(visit.buttonAvailable(never));
    EXPECT_TRUE(visit.chooseMedicine(never).empty());
  }
  // The expected slots are 0.5, 1.5 and so on up to 5.5, one unit apart in the order of the button
  // table.
  float slot = 0.5f;
  for (const game::MedicineButton& b : game::medicineButtons()) {
    EXPECT_FLOAT_EQ(b.slot, slot);
    slot += 1;
  }
}

TEST(SickRoomRules, OnlyTheRightMedicineHealsAndAWrongOneIsUsedUpWithItsShow) {
  struct Try {
    Medicine medicine;
    Spot spot;
    int tag;
    Illness heals;
  };
  // Each row names the illness that its medicine heals. The loops make 16 pairs and skip the 4
  // right ones, which leaves 12 wrong treatments to play.
  const Try tries[] = {
      {Medicine::Syringe, Spot::InjectionPoint, game::kSyringeTag, Illness::Chickenpox},
      {Medicine::Pill, Spot::Mouth, game::kPillTag, Illness::Headache},
      {Medicine::Plaster, Spot::HeadScrape, game::kFirstPlasterTag, Illness::Scrapes},
      {Medicine::Drops, Spot::RightEye, game::kDropsTag, Illness::EyeInfection},
  };
  for (Illness illness : kIllnesses) {
    for (const Try& t : tries) {
      if (t.heals == illness) continue;
      SCOPED_TRACE(testing::Message() << "illness " << static_cast<int>(illness) << " medicine "
                                      << static_cast<int>(t.medicine));
      LogCapture log;
      SickRoomProgress visit = openedVisit(illness);
      const SickEvents events = apply(visit, t.medicine, t.spot, t.tag);
      // A wrong medicine starts and works through its steps like a right one. The false in
      // TreatmentWorking is what marks it as not healing.
      EXPECT_TRUE(has(events, ev::TreatmentStarted{t.tag, t.spot}));
      EXPECT_TRUE(has(events, ev::TreatmentWorking{t.medicine, false}));
      EXPECT_EQ(countOf<ev::MarkFades>(events), 0);
      EXPECT_EQ(countOf<ev::Healed>(events), 0);
      EXPECT_FALSE(visit.healed());
      // This has to be over before heal() below, because a choice made while a treatment starts is
      // refused.
      EXPECT_FALSE(visit.treatmentStarting());
      // The right medicine is still there, and heals.
      const SickEvents healing = heal(visit);
      EXPECT_EQ(countOf<ev::Healed>(healing), 1);
      EXPECT_TRUE(visit.healed());
    }
  }
  // Used up: the syringe tried on a headache never comes back.
  SickRoomProgress visit = openedVisit(Illness::Headache);
  apply(visit, Medicine::Syringe, Spot::InjectionPoint);
  EXPECT_TRUE(visit.used(game::kSyringeTag));
  const SickEvents next = visit.chooseMedicine(Medicine::Pill);
  // A used medicine is neither taken away nor given its button back at the next choice, unlike an
  // unused one.
  EXPECT_EQ(countOf<ev::ButtonRestored>(next), 0);
  EXPECT_EQ(countOf<ev::MedicineRemoved>(next), 0);
  EXPECT_FALSE(visit.buttonAvailable(Medicine::Syringe));
}

TEST(SickRoomRules, EachIllnessHealsOnceWithItsOwnMarksFading) {
  struct Case {
    Illness illness;
    std::vector<game::Mark> fades;
  };
  // Chickenpox has no fading mark, as its spots go through SpotsPopped instead. The rows with two
  // marks follow the order in which heal() treats them: leg then head, left eye then right eye.
  const Case cases[] = {
      {Illness::Chickenpox, {}},
      {Illness::Headache, {game::Mark::Headache}},
      {Illness::Scrapes, {game::Mark::LegScrape, game::Mark::HeadScrape}},
      {Illness::EyeInfection, {game::Mark::LeftEye, game::Mark::RightEye}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.illness));
    LogCapture log;
    SickRoomProgress visit = openedVisit(c.illness);
    const SickEvents events = heal(visit);
    std::vector<game::Mark> faded;
    for (const game::SickEvent& e : events) {
      if (auto* f = std::get_if<ev::MarkFades>(&e)) faded.push_back(f->mark);
    }
    EXPECT_EQ(faded, c.fades);
    EXPECT_EQ(countOf<ev::Healed>(events), 1);
    // Healed has to close the list, so no mark may still fade after it.
    EXPECT_TRUE(std::holds_alternative<ev::Healed>(events.back()));
    // Healed: no medicine, no lamp.
    EXPECT_FALSE(visit.buttonAvailable(Medicine::Plaster) ||
                 visit.buttonAvailable(Medicine::Drops));
    // The hand is empty here, so it is the healing alone that keeps the lamp from working.
    ScriptedRng rng({0});
    EXPECT_TRUE(visit.lightsOff(false, rng).empty());
  }
}

TEST(SickRoomRules, TheChickenpoxCountsDownOneSpotPerStepAndBurstsEverySpotOnce) {
  LogCapture log;
  SickRoomProgress visit = openedVisit(Illness::Chickenpox);
  apply(visit, Medicine::Syringe, Spot::InjectionPoint);
  // apply() ran the 19 steps: 18 spots popped, the last step found none.
  EXPECT_EQ(visit.spotsLeft(), 0);
  // The steps go from 18 to 17 and on down to 0, and the extra one stays at 0. So the start at 18
  // is logged once and the 0 twice.
  EXPECT_EQ(log.count("varicelaHealed pre:18"), 1);
  EXPECT_EQ(log.count("varicelaHealed :0"), 2);

  SickRoomProgress fresh = openedVisit(Illness::Chickenpox);
  int bursts = 0;
  // Makes 19 passes, from 17 down to -1, on a visit where no syringe was brought. For the last
  // pass max() turns -1 into 0: the step after the last spot still gives an event, with the count
  // held at 0.
  for (int expected = 17; expected >= -1; --expected) {
    const SickEvents step = fresh.varicelaHeal();
    ASSERT_EQ(step.size(), 1u);
    const auto& popped = std::get<ev::SpotsPopped>(step.front());
    EXPECT_EQ(popped.after, std::max(expected, 0));
    bursts += static_cast<int>(popped.bursts.size());
  }
  // 27 bursts for 18 spots, so a step may burst at more than one place, as the two positions
  // listed for 16 show.
  EXPECT_EQ(bursts, 27);
  EXPECT_EQ(game::chickenpoxBursts(16), (std::vector<std::pair<int, int>>{{-93, -26}, {38, -118}}));
}

TEST(SickRoomRules, AnotherMedicineCannotBeChosenWhileTheOneInUseStartsItsTreatment) {
  // Each medicine's window between reaching its spot and its treatment working.
  struct Case {
    Medicine medicine;
    Spot spot;
    int tag;
  };
  const Case cases[] = {
      {Medicine::Syringe, Spot::InjectionPoint, game::kSyringeTag},
      {Medicine::Pill, Spot::Mouth, game::kPillTag},
      {Medicine::Plaster, Spot::HeadScrape, game::kSecondPlasterTag},
      {Medicine::Drops, Spot::LeftEye, game::kDropsTag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.medicine));
    LogCapture log;
    // The pet has scrapes in each case, so the syringe, the pill and the drops are wrong medicines
    // here and the plaster is the right one. Choices are blocked for both sorts alike.
    SickRoomProgress visit = openedVisit(Illness::Scrapes);
    visit.chooseMedicine(c.medicine);
    // Still on its way: refused too.
    EXPECT_EQ(
        visit.chooseMedicine(Medicine::Syringe == c.medicine ? Medicine::Pill : Medicine::Syringe),
        (SickEvents{ev::ChoiceRefused{}}));
    visit.loadMedicine();
    ASSERT_EQ(visit.contact(c.tag, c.spot), (SickEvents{ev::TreatmentStarted{c.tag, c.spot}}));

    // The button of the medicine in use is not available, so the loop tries the other three.
    for (const game::MedicineButton& b : game::medicineButtons()) {
      if (!visit.buttonAvailable(b.medicine)) continue;
      EXPECT_EQ(visit.chooseMedicine(b.medicine), (SickEvents{ev::ChoiceRefused{}}))
          << "the medicine in use was put away";
    }
    // One refusal while the medicine was on its way and three in the loop make 4.
    EXPECT_EQ(log.count("Error: hay una animacion en proceso"), 4);
    EXPECT_EQ(visit.currentMedicine(), c.medicine);
    // While the treatment starts, nothing can be picked up either, not even the plaster that is
    // left over.
    EXPECT_TRUE(visit.offeredForPickUp().empty());
  }
  // Once the treatment works, the child may go on with another medicine.
  LogCapture log;
  SickRoomProgress visit = injectionWorking();
  // One event only: the syringe is used, so there is nothing to remove and no button to restore
  // before the pill is chosen.
  EXPECT_EQ(visit.chooseMedicine(Medicine::Pill), (SickEvents{ev::MedicineChosen{Medicine::Pill}}));
}

TEST(SickRoomRules, ChoosingAnotherMedicinePutsTheUnusedOneAwayAndBringsItsButtonBack) {
  LogCapture log;
  SickRoomProgress visit = openedVisit(Illness::Scrapes);
  SickEvents events;
  bring(visit, Medicine::Plaster, events);
  // One choice brings both plasters, and each reports its arrival under its own tag.
  EXPECT_EQ(events, (SickEvents{ev::MedicineChosen{Medicine::Plaster},
                                ev::MedicineReady{game::kFirstPlasterTag},
                                ev::MedicineReady{game::kSecondPlasterTag}}));
  // The order is part of the result: the second plaster is listed before the first.
  EXPECT_EQ(visit.offeredForPickUp(),
            (std::vector<int>{game::kSecondPlasterTag, game::kFirstPlasterTag}));
  apply(visit, Medicine::Plaster, Spot::HeadScrape, game::kSecondPlasterTag);

  // One plaster left: put away with its button back; brought again alone.
  EXPECT_EQ(
      visit.chooseMedicine(Medicine::Drops),
      (SickEvents{ev::MedicineRemoved{game::kFirstPlasterTag},
                  ev::ButtonRestored{Medicine::Plaster}, ev::MedicineChosen{Medicine::Drops}}));
  EXPECT_EQ(visit.loadMedicine(), (SickEvents{ev::MedicineReady{game::kDropsTag}}));
  EXPECT_EQ(visit.chooseMedicine(Medicine::Plaster),
            (SickEvents{ev::MedicineRemoved{game::kDropsTag}, ev::ButtonRestored{Medicine::Drops},
                        ev::MedicineChosen{Medicine::Plaster}}));
  EXPECT_EQ(visit.loadMedicine(), (SickEvents{ev::MedicineReady{game::kFirstPlasterTag}}));
  // Loaded at the start and again after the drops. The apply() in between found the plasters
  // already by the pet and loaded nothing.
  EXPECT_EQ(log.count("actionLoadCurita"), 2);

  // The treated scrape ignores the second plaster; the other scrape takes it and heals.
  EXPECT_TRUE(visit.contact(game::kFirstPlasterTag, Spot::HeadScrape).empty());
  // The head took the second plaster and the leg takes the first, the other way round from heal(),
  // so either plaster fits either scrape.
  const SickEvents last = apply(visit, Medicine::Plaster, Spot::LegScrape, game::kFirstPlasterTag);
  EXPECT_EQ(countOf<ev::Healed>(last), 1);
  EXPECT_TRUE(visit.used(game::kFirstPlasterTag) && visit.used(game::kSecondPlasterTag));
}

TEST(SickRoomRules, TheHintPrefersTheUntreatedRightEyeAndTheHeadScrape) {
  LogCapture log;
  SickRoomProgress visit = openedVisit(Illness::EyeInfection);
  SickEvents events;
  bring(visit, Medicine::Drops, events);
  EXPECT_EQ(visit.pickUpHint(game::kDropsTag), Spot::RightEye);
  apply(visit, Medicine::Drops, Spot::RightEye);
  EXPECT_EQ(visit.pickUpHint(game::kDropsTag), Spot::LeftEye);
  // The hints for the syringe and the pill are asked for while the drops are by the pet and the
  // illness is in the eyes; their spots do not depend on either.
  EXPECT_EQ(visit.pickUpHint(game::kSyringeTag), Spot::InjectionPoint);
  EXPECT_EQ(visit.pickUpHint(game::kPillTag), Spot::Mouth);

  SickRoomProgress scrapes = openedVisit(Illness::Scrapes);
  EXPECT_EQ(scrapes.pickUpHint(game::kFirstPlasterTag), Spot::HeadScrape);
  apply(scrapes, Medicine::Plaster, Spot::HeadScrape, game::kSecondPlasterTag);
  EXPECT_EQ(scrapes.pickUpHint(game::kFirstPlasterTag), Spot::LegScrape);
  apply(scrapes, Medicine::Plaster, Spot::LegScrape, game::kFirstPlasterTag);
  // With both scrapes treated there is no spot left to point at.
  EXPECT_EQ(scrapes.pickUpHint(game::kFirstPlasterTag), std::nullopt);
  // Each of the two preferred spots was given as a hint once, before it was treated. The later
  // hints name the other spot and must not add to these counts.
  EXPECT_EQ(log.count("Sensor hacia Ojo Derecho"), 1);
  EXPECT_EQ(log.count("Sensor hacia raspon 1"), 1);
}

TEST(SickRoomRules, EyeDropsTreatEitherEyeFirstAndAreUsedUpOnlyWhenTheFirstEyeHadHealed) {
  LogCapture log;
  // Waiting for the first eye: the second eye's drops use them up.
  SickRoomProgress patient = openedVisit(Illness::EyeInfection);
  // Starts with the left eye, against the hint's preference. Once it is treated, the hint event
  // points to the right eye.
  SickEvents events = apply(patient, Medicine::Drops, Spot::LeftEye);
  EXPECT_TRUE(has(events, ev::HintAt{Spot::RightEye}));
  events = apply(patient, Medicine::Drops, Spot::RightEye);
  EXPECT_TRUE(has(events, ev::MedicineUsed{game::kDropsTag}));
  EXPECT_EQ(countOf<ev::Healed>(events), 1);

  // In a hurry: the second eye is treated before the first has healed. The pet still heals, but
  // the drops stay: picked up again they point nowhere and touch no eye.
  SickRoomProgress hasty = openedVisit(Illness::EyeInfection);
  bring(hasty, Medicine::Drops, events);
  hasty.contact(game::kDropsTag, Spot::RightEye);
  hasty.visinaHealEye(Spot::RightEye);
  hasty.contact(game::kDropsTag, Spot::LeftEye);
  // finishEye for the right eye has not run yet at this point, and that alone keeps the drops from
  // being used up.
  EXPECT_FALSE(has(hasty.visinaHealEye(Spot::LeftEye), ev::MedicineUsed{game::kDropsTag}));
  hasty.finishEye(Spot::RightEye);
  // The healing depends on both eyes being finished, not on the drops being used up.
  EXPECT_EQ(hasty.finishEye(Spot::LeftEye), (SickEvents{ev::Healed{}}));
  EXPECT_FALSE(hasty.used(game::kDropsTag));
  // Unused drops are still offered after the healing, so the hint and both contacts below have to
  // cope with a pet that needs nothing.
  EXPECT_EQ(hasty.offeredForPickUp(), (std::vector<int>{game::kDropsTag}));
  EXPECT_EQ(hasty.pickUpHint(game::kDropsTag), std::nullopt);
  EXPECT_TRUE(hasty.contact(game::kDropsTag, Spot::LeftEye).empty());
  EXPECT_TRUE(hasty.contact(game::kDropsTag, Spot::RightEye).empty());
}

TEST(SickRoomRules, TheLightStaysOnWhileAMedicineIsHeldOrATreatmentStarts) {
  LogCapture log;
  SickRoomProgress visit = openedVisit(Illness::Chickenpox);
  ScriptedRng rng({39, 12});
  EXPECT_TRUE(visit.lightsOff(true, rng).empty()) << "a medicine in the hand";
  // The same call as above: the rules get one flag for both situations, and the messages tell
  // which one is meant.
  EXPECT_TRUE(visit.lightsOff(true, rng).empty()) << "a medicine on its way home";
  SickEvents events;
  bring(visit, Medicine::Syringe, events);
  visit.contact(game::kSyringeTag, Spot::InjectionPoint);
  EXPECT_TRUE(visit.lightsOff(false, rng).empty()) << "the injection about to start";
  // A refused press of the lamp takes no random number, so the 39 is still there for the press
  // that works.
  EXPECT_EQ(rng.drawn(), 0u);
  visit.jeringaHeal();
  // The lucky ghost is the draw plus one: 39 gives 40.
  EXPECT_EQ(visit.lightsOff(false, rng), (SickEvents{ev::LightsOff{40}}));
  EXPECT_TRUE(log.contains("coinGhost: 40"));
  EXPECT_TRUE(visit.offeredForPickUp().empty()) << "nothing is picked up in the dark";
  EXPECT_TRUE(visit.chooseMedicine(Medicine::Pill).empty()) << "the buttons rest in the dark";
  EXPECT_TRUE(visit.lightsOff(false, rng).empty());
}

TEST(SickRoomRules, APetHealedInTheDarkStaysHealedAndQuietWhenTheLightComesBack) {
  LogCapture log;
  SickRoomProgress visit = injectionWorking();
  ScriptedRng rng({3});
  visit.lightsOff(false, rng);
  // The injection started in the light goes on in the dark, and the healing is reported there and
  // then.
  EXPECT_EQ(visit.finishInjection(), (SickEvents{ev::Healed{}}));
  // No lamp, no medicine buttons, no tears: only the light.
  EXPECT_EQ(visit.lightsOn(), (SickEvents{ev::LightsOn{true}}));
  EXPECT_TRUE(visit.lightsOff(false, rng).empty());
}

TEST(SickRoomRules, TheLightBringsBackWhatWasThereBeforeTheDark) {
  // One draw for each of the three dark periods below.
  ScriptedRng rng({0, 0, 0});
  LogCapture log;
  SickRoomProgress closed(Illness::Headache);
  closed.lightsOff(false, rng);
  EXPECT_TRUE(closed.openKit().empty()) << "the kit rests in the dark";
  // The kit was not opened yet, so its own button comes back and no medicine button does.
  EXPECT_EQ(closed.lightsOn(), (SickEvents{ev::LightsOn{false}, ev::KitButtonEnabled{}}));

  // The syringe used, the pill by the pet: only the plaster and the drops come back.
  SickRoomProgress visit = openedVisit(Illness::Headache);
  apply(visit, Medicine::Syringe, Spot::InjectionPoint);
  SickEvents events;
  bring(visit, Medicine::Pill, events);
  visit.lightsOff(false, rng);
  EXPECT_EQ(visit.lightsOn(), (SickEvents{ev::LightsOn{false}, ev::ButtonEnabled{Medicine::Drops},
                                          ev::ButtonEnabled{Medicine::Plaster}}));

  // The lamp pressed while the buttons were still flying out: they wait for the light.
  SickRoomProgress early(Illness::Headache);
  early.openKit();
  early.layOutMedicine();
  early.lightsOff(false, rng);
  for (int i = 0; i < 5; ++i)
    early.layOutMedicine();
  // In the dark only the two unusable buttons are dimmed; the four that would be enabled are held
  // back until lightsOn.
  EXPECT_EQ(early.finishLoadMedicines(), (SickEvents{ev::ButtonDimmed{Medicine::Thermometer},
                                                     ev::ButtonDimmed{Medicine::Syrup}}));
  EXPECT_EQ(countOf<ev::ButtonEnabled>(early.lightsOn()), 4);
}

// A 1368 x 912 window and seven ghost pictures of 120 x 100 points.
const engine::Size kWindow{1368, 912};
// Filled in a lambda so that the array can be const. With equal sizes, half a ghost is 60 across
// and 50 up wherever the expected positions use it.
const std::array<engine::Size, game::kGhostKinds> kGhosts = [] {
  std::array<engine::Size, game::kGhostKinds> sizes;
  sizes.fill({120, 100});
  return sizes;
}();

TEST(SickRoomRules, GhostsCrossFromJustOutsideOneEdgeToJustOutsideTheOtherInReleaseOrder) {
  LogCapture log;
  SickRoomProgress visit(Illness::Headache);
  ScriptedRng lamp({7});
  visit.lightsOff(false, lamp);
  // Draws: kind, side, yA, xA, yB, xB.
  struct Case {
    std::vector<long> draws;
    int kind, side;
    engine::Vec2 start, end;
    bool mirrorX, mirrorY;
    float rotation;
  };
  // Kind is the draw plus one. Sides 0 and 1 cross sideways, 2 and 3 up or down. Half a picture
  // outside the window gives 1368 + 60 = 1428 or -60 across, and 912 + 50 = 962 or -50 up. Along
  // the edge, the start is the draw less the picture's size, 30 - 100 = -70 or 40 - 120 = -80, and
  // the end is the draw plus half the size, 50 + 50 = 100 or 60 + 60 = 120.
  const Case cases[] = {
      {{0, 0, 30, 40, 50, 60}, 1, 0, {1428, -70}, {-60, 100}, false, false, 0},
      {{1, 1, 30, 40, 50, 60}, 2, 1, {-60, -70}, {1428, 100}, false, false, 0},
      {{3, 2, 30, 40, 50, 60}, 4, 2, {-80, 962}, {120, -50}, false, false, 90},
      {{6, 3, 30, 40, 50, 60}, 7, 3, {-80, -50}, {120, 962}, false, false, 83},
      {{0, 1, 30, 40, 50, 60}, 1, 1, {-60, -70}, {1428, 100}, true, false, 0},
  };
  int number = 0;
  for (const Case& c : cases) {
    ScriptedRng rng(c.draws);
    const SickEvents events = visit.addGhost(rng, kWindow, kGhosts);
    ASSERT_EQ(events.size(), 1u);
    const game::GhostFlight& g = std::get<ev::GhostReleased>(events.front()).flight;
    // Numbers start at 1 and rise by one with each release, whatever the kind or side.
    EXPECT_EQ(g.number, ++number);
    EXPECT_EQ(g.kind, c.kind);
    EXPECT_EQ(g.side, c.side);
    EXPECT_EQ(g.start, c.start) << number;
    EXPECT_EQ(g.end, c.end) << number;
    EXPECT_EQ(g.mirrorX, c.mirrorX);
    EXPECT_EQ(g.mirrorY, c.mirrorY);
    EXPECT_FLOAT_EQ(g.rotation, c.rotation);
    // All six numbers are drawn for each ghost, though its side uses only the two y draws or the
    // two x draws.
    EXPECT_EQ(rng.drawn(), 6u);
  }
  EXPECT_TRUE(log.contains("addGhost: 3 Ghost#4"));

  // 26 in all, then no more in this dark period.
  for (long i = number; i < game::kGhostCount; ++i) {
    // Five ghosts are out already, so i runs from 5 to 25 and 21 more are released.
    ScriptedRng rng({i, i, i, i, i, i});
    ASSERT_EQ(visit.addGhost(rng, kWindow, kGhosts).size(), 1u);
  }
  // This generator holds no numbers: the 27th ghost has to be refused before anything is drawn.
  ScriptedRng none;
  EXPECT_TRUE(visit.addGhost(none, kWindow, kGhosts).empty());
  EXPECT_EQ(visit.ghostsReleased(), 26);
}

TEST(SickRoomRules, AGhostAsLargeAsTheWindowStillFindsAPlaceToFly) {
  SickRoomProgress visit(Illness::Headache);
  ScriptedRng lamp({7});
  LogCapture log;
  visit.lightsOff(false, lamp);
  std::array<engine::Size, game::kGhostKinds> huge;
  huge.fill({1500, 1000});
  // Side 2, so the end's x would come from the last 999. But 1368 - 1500 is below zero, so the
  // draw has no effect: x is 1500 / 2 = 750, and y is half the height outside, -500.
  ScriptedRng rng({0, 2, 999, 999, 999, 999});
  const SickEvents events = visit.addGhost(rng, kWindow, huge);
  ASSERT_EQ(events.size(), 1u);
  const game::GhostFlight& g = std::get<ev::GhostReleased>(events.front()).flight;
  // No room left across: the only place is the ghost's own half size in.
  EXPECT_EQ(g.end, (engine::Vec2{750, -500}));
}

TEST(SickRoomRules, ATappedGhostBurstsOnceAndPaysNothingOneCoinOrTheLuckySixteen) {
  LogCapture log;
  SickRoomProgress visit(Illness::Headache);
  ScriptedRng lamp({4});  // lucky ghost 5
  visit.lightsOff(false, lamp);
  // Releases ghosts 1 to 6, so the taps on 1 to 5 below meet ghosts that are really out.
  for (long i = 0; i < 6; ++i) {
    ScriptedRng rng({0, 0, 0, 0, 0, 0});
    visit.addGhost(rng, kWindow, kGhosts);
  }
  // Used in the order of the taps: ghost 1 takes the 1 and pays a coin, ghost 2 takes the 0 and
  // pays nothing, and ghost 4 takes the last 1.
  ScriptedRng coins({1, 0, 1});
  EXPECT_EQ(visit.tapGhost(1, coins), (SickEvents{ev::GhostBurst{1, 1}}));
  EXPECT_EQ(visit.tapGhost(2, coins), (SickEvents{ev::GhostBurst{2, 0}}));
  EXPECT_EQ(visit.tapGhost(5, coins), (SickEvents{ev::GhostBurst{5, 16}}));
  EXPECT_EQ(coins.drawn(), 2u) << "the lucky ghost draws nothing";
  EXPECT_TRUE(visit.tapGhost(1, coins).empty()) << "a second tap on a burst ghost";
  visit.ghostLeft(3);
  EXPECT_TRUE(visit.tapGhost(3, coins).empty()) << "a ghost that has flown off";
  // Number 27 is past the last ghost there can be, and the tap is simply ignored.
  EXPECT_TRUE(visit.tapGhost(27, coins).empty());
  EXPECT_EQ(visit.tapGhost(4, coins), (SickEvents{ev::GhostBurst{4, 1}}));
  // The single coins came from ghosts 1 and 4. The lucky ghost has its own line, and the repeated
  // tap on ghost 1 added neither a coin nor a second quitGhost#1.
  EXPECT_EQ(log.count("Ganaste 1 coin"), 2);
  EXPECT_EQ(log.count("Ganaste muchos coin"), 1);
  EXPECT_EQ(log.count("quitGhost#1"), 1);

  // The counter rises in the coins' own steps from the balance at the dark.
  visit.setCoinsShown(300);
  for (int i = 0; i < 8; ++i)
    visit.showCoins(2);
  EXPECT_EQ(visit.showCoins(1), 317);

  // Lucky numbers beyond 26 (about half the dark periods) pay no big prize.
  SickRoomProgress unlucky(Illness::Headache);
  // 40 + 1 = 41, while the ghosts are numbered 1 to 26, so none in this dark period carries the
  // lucky number.
  ScriptedRng dark({40});
  unlucky.lightsOff(false, dark);
  EXPECT_EQ(unlucky.luckyGhost(), 41);
}

}  // namespace
