// save_migrations.cpp: one-time rewrites of old save data, and launch decisions on save files.
#include "game/rules/save_migrations.hpp"

#include "engine/base/log.hpp"
#include "game/rules/record_keys.hpp"

namespace game {
namespace {

int intOrNone(const engine::Dictionary& record, const char* key) {
  return record.hasKey(key) ? record.intForKey(key) : -1;
}

}  // namespace

bool migrateNeckPiece(engine::Dictionary& record) {
  // Every rewrite below stores this key, even as -1, so its presence marks a converted record and
  // a second run changes nothing.
  if (record.hasKey(keys::kCuelloAccesorio)) return false;
  engine::log("Actualizamos el diccionario de datos");

  int neckPiece = -1;
  // The old values must be read here, before the two removals below. Any selector other than 0 or
  // 1 leaves the piece at -1.
  switch (record.intForKey(keys::kAccesorioCuello)) {
    case 0:
      neckPiece = intOrNone(record, keys::kBabero);
      break;
    case 1:
      neckPiece = intOrNone(record, keys::kCollar);
      break;
    default:
      break;
  }
  record.removeObjectForKey(keys::kBabero);
  record.removeObjectForKey(keys::kCollar);
  record.setInt(keys::kCuelloAccesorio, neckPiece);
  record.setInt(keys::kAccesorioClothes, -1);
  record.setInt(keys::kClothes, -1);
  record.setInt(keys::kClothesColor, -1);
  // Mask 0 is a real mask and gives 0. An absent mask reads as -1 and gives -1.
  record.setInt(keys::kAccesorioOjos, intOrNone(record, keys::kMask) >= 0 ? 0 : -1);
  record.setInt(keys::kLentsStyle, -1);
  record.setInt(keys::kLentsColor, -1);
  record.setInt(keys::kLentsColorGlass, -1);
  record.setInt(keys::kDiaperColor, record.intForKey(keys::kDiaper) == 1 ? 0 : -1);
  return true;
}

int migrateRoster(const engine::DictionaryRef& roster, SaveSink& sink) {
  int rewritten = 0;
  for (int slot : presentSlots(*roster)) {
    engine::log("El Pochino ya existe");
    const std::string key = slotKey(slot);
    engine::DictionaryRef record = roster->dictionaryForKey(key);
    if (!migrateNeckPiece(*record)) continue;
    // The record goes back under its key before the write, so that the roster being written holds
    // the converted version.
    roster->setObject(key, record);
    // Written inside the loop: three converted records mean three writes. If the run stops
    // halfway, the records not yet converted still lack the new key and are picked up by the next
    // run.
    sink.writeRoster();
    ++rewritten;
  }
  return rewritten;
}

engine::DictionaryRef makePurchasesRoot() {
  engine::DictionaryRef root = engine::Dictionary::create();
  for (const char* section : purchases::kSections)
    root->setObject(section, engine::Dictionary::create());
  return root;
}

bool completePurchasesRoot(engine::Dictionary& root) {
  bool changed = false;
  for (const char* section : purchases::kSections) {
    // A section that is present is skipped untouched, so calling this on a complete root returns
    // false and the caller can spare the write.
    if (root.dictionaryForKey(section)) continue;
    root.setObject(section, engine::Dictionary::create());
    changed = true;
  }
  return changed;
}

bool needsWigPatch(const engine::Dictionary& root) {
  return root.dictionaryForKey(purchases::kWig) == nullptr;
}

bool firstRunCreatesRoster(engine::Dictionary::LoadStatus rosterFile) {
  return rosterFile == engine::Dictionary::LoadStatus::Missing;
}

// backupSaved matters only for the Unreadable and Salvaged cases. A missing or well-read file gets
// the same answer with or without a backup.
PurchasesStart firstMigrationPurchases(engine::Dictionary::LoadStatus purchasesFile,
                                       bool backupSaved) {
  switch (purchasesFile) {
    case engine::Dictionary::LoadStatus::Missing:
      return PurchasesStart::WriteFresh;
    case engine::Dictionary::LoadStatus::Ok:
      return PurchasesStart::CompleteLoaded;
    case engine::Dictionary::LoadStatus::Unreadable:
      return backupSaved ? PurchasesStart::WriteFresh : PurchasesStart::LeaveFile;
    case engine::Dictionary::LoadStatus::Salvaged:
      // What was recovered is kept (with its missing sections) once the damaged file is safe.
      return backupSaved ? PurchasesStart::CompleteLoaded : PurchasesStart::LeaveFile;
  }
  // Reached only by a value outside the four cases, and it picks the answer that leaves the file
  // alone.
  return PurchasesStart::LeaveFile;
}

}  // namespace game
