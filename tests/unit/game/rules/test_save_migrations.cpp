// test_save_migrations.cpp: old records rewritten, purchase sections completed, files kept.
#include "game/rules/save_migrations.hpp"

#include <gtest/gtest.h>

#include "game/rules/record_keys.hpp"
#include "unit/game/rules/save_rules_support.hpp"

namespace {

using namespace save_rules_test;
using LoadStatus = engine::Dictionary::LoadStatus;
namespace keys = game::keys;

// An old record: every piece worn, with the clothes and lenses of the old layout.
Fields oldRecord(const Fields& pieces) {
  // The six clothes and lens values all differ from "-1", so the later check for "-1" shows that
  // each one was rewritten. The record has no kCuelloAccesorio; in the roster test, the record
  // that has it is left alone.
  Fields fields = {{keys::kName, "Ana"},         {keys::kClothes, "4"},
                   {keys::kClothesColor, "2"},   {keys::kAccesorioClothes, "0"},
                   {keys::kLentsStyle, "1"},     {keys::kLentsColor, "3"},
                   {keys::kLentsColorGlass, "2"}};
  // The neck, mask and diaper keys come from the caller, so a case can leave a key out altogether,
  // which is not the same as storing "-1".
  fields.insert(fields.end(), pieces.begin(), pieces.end());
  return fields;
}

TEST(SaveMigrations, RewritesOldNeckPiecesIntoTheCurrentLayout) {
  struct Case {
    const char* what;
    Fields pieces;
    int neckPiece, eyeKind, diaperColor;
  };
  // kAccesorioCuello picks which old index survives: "0" takes kBabero, so 3; "1" takes kCollar,
  // so 5; "2" takes neither, so -1 although both are stored. A mask of "0" gives eye kind 0, and
  // "-1" or no mask gives -1. Diaper "1" becomes colour 0; "2" or no diaper becomes -1.
  const Case cases[] = {
      {"a bib takes the bib index; a mask and diaper 1 stay shown",
       {{keys::kAccesorioCuello, "0"},
        {keys::kBabero, "3"},
        {keys::kCollar, "5"},
        {keys::kMask, "0"},
        {keys::kDiaper, "1"}},
       3,
       0,
       0},
      {"a collar takes the collar index",
       {{keys::kAccesorioCuello, "1"},
        {keys::kBabero, "3"},
        {keys::kCollar, "5"},
        {keys::kMask, "-1"},
        {keys::kDiaper, "2"}},
       5,
       -1,
       -1},
      {"a bow tie has no old index",
       {{keys::kAccesorioCuello, "2"}, {keys::kBabero, "3"}, {keys::kCollar, "5"}},
       -1,
       -1,
       -1},
      {"absent legacy keys and mask mean none, not piece 0",
       {{keys::kAccesorioCuello, "0"}},
       -1,
       -1,
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = recordWith(oldRecord(c.pieces));
    LogCapture log;

    EXPECT_TRUE(game::migrateNeckPiece(*record));

    EXPECT_EQ(record->intForKey(keys::kCuelloAccesorio), c.neckPiece);
    EXPECT_EQ(record->intForKey(keys::kAccesorioOjos), c.eyeKind);
    EXPECT_EQ(record->intForKey(keys::kDiaperColor), c.diaperColor);
    // Both old neck keys have to go, including the one that was not picked, such as the kCollar of
    // 5 in the bib case.
    EXPECT_FALSE(record->hasKey(keys::kBabero));
    EXPECT_FALSE(record->hasKey(keys::kCollar));
    for (const char* cleared : {keys::kAccesorioClothes, keys::kClothes, keys::kClothesColor,
                                keys::kLentsStyle, keys::kLentsColor, keys::kLentsColorGlass})
      EXPECT_EQ(record->stringForKey(cleared), "-1") << cleared;
    EXPECT_EQ(record->stringForKey(keys::kName), "Ana");
    EXPECT_EQ(log.lines, std::vector<std::string>{"Actualizamos el diccionario de datos"});
  }
}

TEST(SaveMigrations, MigratesEveryPresentRecordAndWritesOncePerRewrite) {
  auto current = recordWith({{keys::kCuelloAccesorio, "2"}, {keys::kClothes, "7"}});
  // Taken before the call, because a current record has to come out character for character the
  // same, its kClothes of "7" included.
  const std::string currentXml = current->toXml();
  auto slot0 = recordWith(oldRecord({{keys::kAccesorioCuello, "0"}, {keys::kBabero, "1"}}));
  auto slot2 = recordWith(oldRecord({{keys::kAccesorioCuello, "1"}, {keys::kCollar, "6"}}));
  // Two keys, but the records sit at slots 0, 2 and 3.
  auto roster = rosterWith({{0, slot0}, {2, slot2}, {3, current}});
  RecordingSink sink;
  LogCapture log;

  // The result counts rewritten records, not visited ones: three are present, but slot 3 already
  // has kCuelloAccesorio.
  EXPECT_EQ(game::migrateRoster(roster, sink), 2);

  EXPECT_EQ(sink.writes(), 2);
  EXPECT_EQ(slot0->intForKey(keys::kCuelloAccesorio), 1);
  EXPECT_EQ(slot2->intForKey(keys::kCuelloAccesorio), 6);
  EXPECT_EQ(current->toXml(), currentXml);
  // Each rewritten record is written before the next one is looked at. Slot 1 is empty and logs
  // nothing; the current record logs only that it exists.
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{
                "El Pochino ya existe", "Actualizamos el diccionario de datos", "Written",
                "El Pochino ya existe", "Actualizamos el diccionario de datos", "Written",
                "El Pochino ya existe"}));
}

std::vector<std::string> keysOf(const engine::Dictionary& dict) {
  return dict.allKeys();
}

TEST(SaveMigrations, CompletesAPurchasesRootThatLacksSections) {
  // Comparisons with this list depend on order, so completing a root has to give the same section
  // order as building a fresh one.
  const std::vector<std::string> all = {"purchaseDress", "purchaseShirt", "purchaseLents",
                                        "purchaseWig"};
  EXPECT_EQ(keysOf(*game::makePurchasesRoot()), all);

  {  // empty root
    auto root = engine::Dictionary::create();
    EXPECT_TRUE(game::completePurchasesRoot(*root));
    EXPECT_EQ(keysOf(*root), all);
  }
  {  // an older file without wigs keeps its items
    auto root = engine::Dictionary::create();
    auto dresses = engine::Dictionary::create();
    dresses->setObject("Dress3.png", recordWith({{keys::kClothes, "3"}}));
    root->setObject("purchaseDress", dresses);
    root->setObject("purchaseShirt", engine::Dictionary::create());
    root->setObject("purchaseLents", engine::Dictionary::create());
    EXPECT_TRUE(game::needsWigPatch(*root));
    EXPECT_TRUE(game::completePurchasesRoot(*root));
    EXPECT_EQ(keysOf(*root), all);
    // The items survive because the stored section itself stays in the root instead of being
    // rebuilt.
    EXPECT_EQ(root->dictionaryForKey("purchaseDress"), dresses);
    EXPECT_TRUE(dresses->hasKey("Dress3.png"));
    EXPECT_FALSE(game::needsWigPatch(*root));
  }
  {  // a section that is text, not a dictionary, is replaced where it stands
    auto root = game::makePurchasesRoot();
    root->setString("purchaseShirt", "broken");
    EXPECT_TRUE(game::completePurchasesRoot(*root));
    EXPECT_EQ(keysOf(*root), all);
    ASSERT_NE(root->dictionaryForKey("purchaseShirt"), nullptr);
    EXPECT_EQ(root->dictionaryForKey("purchaseShirt")->count(), 0u);
  }
  {  // a complete root is left as it is
    auto root = game::makePurchasesRoot();
    // One stored wig makes this root differ from a fresh one, so a rebuild would show in the XML
    // comparison.
    root->dictionaryForKey("purchaseWig")->setObject("WigShop_2.png", engine::Dictionary::create());
    const std::string before = root->toXml();
    EXPECT_FALSE(game::completePurchasesRoot(*root));
    EXPECT_EQ(root->toXml(), before);
  }
}

TEST(SaveMigrations, NeverReplacesAnExistingSaveFileBecauseAFlagWasLost) {
  // Only a missing file lets the roster be created; an unreadable one still counts as an existing
  // save.
  EXPECT_TRUE(game::firstRunCreatesRoster(LoadStatus::Missing));
  EXPECT_FALSE(game::firstRunCreatesRoster(LoadStatus::Ok));
  EXPECT_FALSE(game::firstRunCreatesRoster(LoadStatus::Unreadable));

  struct Case {
    LoadStatus status;
    bool backupSaved;
    game::PurchasesStart start;
  };
  // The backup decides only for an unreadable file: with one saved, a fresh file may be written;
  // without one, the file is left alone. Missing and Ok are tried with no backup.
  const Case cases[] = {
      {LoadStatus::Missing, false, game::PurchasesStart::WriteFresh},
      {LoadStatus::Ok, false, game::PurchasesStart::CompleteLoaded},
      {LoadStatus::Unreadable, true, game::PurchasesStart::WriteFresh},
      {LoadStatus::Unreadable, false, game::PurchasesStart::LeaveFile},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::firstMigrationPurchases(c.status, c.backupSaved), c.start)
        << static_cast<int>(c.status) << " backup " << c.backupSaved;
}

}  // namespace
