// test_appearance.cpp: the appearance value and its record keys.
#include "game/rules/appearance.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::Appearance;
using game::Attribute;

// Pieces that can be absent start at -1, stored as a string, while parts with a basic variant
// start at 0. The kind keys follow the same split: no clothing kind is -1, but accesorioBoca 0
// means that the mouth is shown.
TEST(Appearance, StartsWithNoPiecesWornAndTheBasicLookAtZero) {
  const Appearance look;
  auto record = engine::Dictionary::create();
  look.writeTo(*record);
  for (const char* key :
       {"diaper", "diaperColor", "clothes", "clothesColor", "accesorioClothes", "CuelloAccesorio",
        "accesorioCuello", "accesorioCabello", "accesorioOjos", "chongo", "crown", "mask",
        "lentsStyle", "lentsColor", "lentsColorGlass", "wigStyle", "wigColor"}) {
    EXPECT_EQ(record->stringForKey(key), "-1") << key;
  }
  for (const char* key :
       {"body", "head", "eyesStyle", "eyesColor", "hairStyle", "hairColor", "useWig",
        "chupeteStyle", "chupeteColor", "mouth", "arms", "accesorioBoca"}) {
    EXPECT_EQ(record->stringForKey(key), "0") << key;
  }
  EXPECT_EQ(look.name, "");
}

TEST(Appearance, ReadsEveryRecordKeyAndTakesMissingKeysAsZero) {
  auto record = engine::Dictionary::create();
  record->setString("body", "7");
  record->setString("CuelloAccesorio", "3");
  record->setString("accesorioBoca", "1");
  record->setString("lentsColorGlass", "-1");
  record->setString("wigColor", "12");
  record->setString("name", "Lulu & Co");

  const Appearance look = Appearance::fromRecord(*record);

  EXPECT_EQ(look.body, 7);
  EXPECT_EQ(look.CuelloAccesorio, 3);
  EXPECT_EQ(look.accesorioBoca, 1);
  EXPECT_EQ(look.lentsColorGlass, -1);
  EXPECT_EQ(look.wigColor, 12);
  EXPECT_EQ(look.name, "Lulu & Co");
  // An old record without a newer key draws piece 0 of it, not "none".
  EXPECT_EQ(look.diaper, 0);
  EXPECT_EQ(look.mask, 0);
}

TEST(Appearance, SurvivesAWriteAndAReadWithNegativeValues) {
  Appearance look;
  // Counting up from -1 gives each attribute its own value, so two swapped keys would break the
  // final comparison.
  int value = -1;
  for (Attribute a : game::allAttributes())
    look.set(a, value++);
  look.name = "Pepa";

  auto record = engine::Dictionary::create();
  look.writeTo(*record);

  // The extra entry is the name, which is stored beside the attributes.
  EXPECT_EQ(record->count(), static_cast<std::size_t>(game::kAttributeCount) + 1);
  // body comes first in allAttributes, so it received the starting -1.
  EXPECT_EQ(record->stringForKey("body"), "-1");
  EXPECT_EQ(Appearance::fromRecord(*record), look);
}

TEST(Appearance, StoresOnlyTheNamedKeysAndLeavesTheOthersAsTheyWere) {
  auto record = engine::Dictionary::create();
  // The leading space marks the raw string: writing body back as a number would lose it, so the
  // later check shows that the key was not touched.
  record->setString("body", " 4");
  record->setString("mouth", "2");
  Appearance look = Appearance::fromRecord(*record);
  look.mouth = 11;
  // Zero is also what the missing key was read as, yet naming the attribute still adds the key to
  // the record.
  look.accesorioBoca = 0;

  look.writeTo(*record, {Attribute::mouth, Attribute::accesorioBoca});

  EXPECT_EQ(record->stringForKey("mouth"), "11");
  EXPECT_EQ(record->stringForKey("accesorioBoca"), "0");
  EXPECT_EQ(record->stringForKey("body"), " 4");
  // The call with a list does not store the name, unlike the full write.
  EXPECT_FALSE(record->hasKey("name"));
  EXPECT_EQ(record->count(), 3u);
}

TEST(Appearance, NamesEachAttributeByItsRecordKey) {
  EXPECT_EQ(game::recordKey(Attribute::CuelloAccesorio), "CuelloAccesorio");
  EXPECT_EQ(game::recordKey(Attribute::chupeteColor), "chupeteColor");
  EXPECT_EQ(game::recordKey(Attribute::lentsColorGlass), "lentsColorGlass");
  Appearance look;
  // set and get must reach the same storage as the named member.
  look.set(Attribute::accesorioCabello, 1);
  EXPECT_EQ(look.accesorioCabello, 1);
  EXPECT_EQ(look.get(Attribute::accesorioCabello), 1);
}

}  // namespace
