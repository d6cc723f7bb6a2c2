// save_files.cpp: the save files at launch, their writes, and the preferences.
#include "game/core/save_files.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/base/log.hpp"
#include "engine/data/atomic_file.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/data/preferences.hpp"
#include "engine/services/local_clock.hpp"
#include "game/core/shared_state.hpp"
#include "game/rules/desktop_language.hpp"
#include "game/rules/record_keys.hpp"
#include "game/rules/rng.hpp"
#include "game/rules/save_migrations.hpp"

namespace game {
namespace {

using LoadStatus = engine::Dictionary::LoadStatus;

// The "Idioma" a player chose in the game, if any.
std::optional<int> storedLanguage() {
  const engine::Preferences& p = engine::Preferences::shared();
  if (!p.hasKey(prefs::kIdioma)) return std::nullopt;
  return p.getInt(prefs::kIdioma, 0);
}

LocaleVariables desktopLocale() {
  auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  return {variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

// Files that were unreadable at launch and could not be copied aside: overwriting them would
// destroy the only copy of the pets or purchases they may still hold.
std::set<std::string>& protectedFiles() {
  static std::set<std::string> files;
  return files;
}

// Loads a save file. A damaged one is kept aside (under a name no earlier copy has) before
// anything can write it, and what could be read of it is used; when it cannot be kept aside the
// file is protected for the run. Returns the dictionary (empty when the file is missing or
// nothing could be read) and tells how it loaded.
engine::DictionaryRef loadSaveFile(const std::string& path, LoadStatus& status,
                                   bool* backupSaved = nullptr,
                                   const engine::Dictionary::ArrayRootKeys& arrayRootKeys = {}) {
  engine::Dictionary::LoadReport report;
  engine::DictionaryRef dic = engine::Dictionary::readFile(path, report, arrayRootKeys);
  status = report.status;
  if (status == LoadStatus::Unreadable || status == LoadStatus::Salvaged) {
    const engine::BadCopy kept = engine::keepBadCopy(path);
    switch (kept.outcome) {
      case engine::BadCopy::Outcome::Copied:
      case engine::BadCopy::Outcome::MovedAside:
        engine::log("Archivo ilegible guardado como %s", kept.path.c_str());
        break;
      case engine::BadCopy::Outcome::AlreadyKept:
        engine::log("Archivo ilegible ya guardado como %s", kept.path.c_str());
        break;
      case engine::BadCopy::Outcome::Failed:
        engine::log("Archivo ilegible sin copia, no se sobrescribe: %s", path.c_str());
        protectedFiles().insert(path);
        break;
    }
    engine::log("Registros recuperados de %s: %zu (%s)", path.c_str(), report.recovered,
                report.damage.c_str());
    if (backupSaved) *backupSaved = kept.safeToOverwrite();
  }
  return dic ? dic : engine::Dictionary::create();
}

// A roster found as an array: items that hold slot keys are rosters themselves; any other item
// is taken as the record of the slot of its place.
std::string rosterItemKey(std::size_t index, const engine::Dictionary& item) {
  for (const std::string& key : item.allKeys())
    if (slotOfKey(key) && item.dictionaryForKey(key)) return "";
  return slotKey(static_cast<int>(index));
}

// The care finish's two writes, made safe against a kill in between: the roster (with the
// cared-for record) and the coins go first to this file, then to their own files, and this
// file goes last. A launch that finds it completes what it holds.
constexpr char kPendingSave[] = "Data_PendingSave.plist";
constexpr char kPendingSlot[] = "slot";
constexpr char kPendingRecord[] = "record";
constexpr char kPendingCoinsBefore[] = "coinsBefore";
constexpr char kPendingCoins[] = "vobiMonedas";

std::string pendingSavePath() {
  return engine::FilePaths::shared().writablePath() + kPendingSave;
}

bool flushPreferences() {
  return engine::Preferences::shared().flush();
}

class GameSaveSink final : public SaveSink {
 public:
  bool writeRoster() override { return writeDicFile(DicAllVobi, _pathDicAllVobi); }
  int getIntPreference(const std::string& key, int def) override {
    return game::getIntPreference(key, def);
  }
  void setIntPreference(const std::string& key, int value) override {
    game::setIntPreference(key, value);
  }
  bool writeRosterAndCoins(int slot, int coins) override {
    return game::writeRosterAndCoins(slot, coins);
  }
};

class GamePurchaseSink final : public PurchaseSink {
 public:
  bool writePurchases() override { return writeDicFile(DicFashionShops, _pathDicShops); }
  int coins() override { return game::getIntPreference(prefs::kVobiMonedas, 0); }
  void setCoins(int coins) override { game::setIntPreference(prefs::kVobiMonedas, coins); }
};

}  // namespace

bool writeDicFile(const engine::DictionaryRef& dic, const std::string& path,
                  const char* successLine) {
  bool ok = dic && !protectedFiles().count(path) && dic->writeToFile(path);
  engine::logMessage(ok ? successLine : "Written falied");
  return ok;
}

int getIntPreference(const std::string& key, int def) {
  return engine::Preferences::shared().getInt(key, def);
}

void setIntPreference(const std::string& key, int value) {
  engine::Preferences::shared().setInt(key, value);
  flushPreferences();
}

bool getBoolPreference(const std::string& key, bool def) {
  return engine::Preferences::shared().getBool(key, def);
}

void setBoolPreference(const std::string& key, bool value) {
  engine::Preferences::shared().setBool(key, value);
  engine::Preferences::shared().flush();
}

SaveSink& saveSink() {
  static GameSaveSink sink;
  return sink;
}

PurchaseSink& purchaseSink() {
  static GamePurchaseSink sink;
  return sink;
}

void loadSaveData() {
  const std::string& folder = engine::FilePaths::shared().writablePath();

  // What writes killed half-way left behind is of no use and would only pile up.
  engine::removeStaleTemporaries(folder, {files::kRoster, files::kPurchases, kPendingSave});

  _pathDicAllVobi = folder + files::kRoster;
  engine::log("_pathDicAllVobi :%s", _pathDicAllVobi.c_str());

  LoadStatus rosterStatus;
  engine::DictionaryRef roster =
      loadSaveFile(_pathDicAllVobi, rosterStatus, nullptr, rosterItemKey);
  if (!getBoolPreference(prefs::kFirstTime)) {
    engine::logMessage("FirstTime");
    setBoolPreference(prefs::kFirstTime, true);
    // Only a missing file is created: lost preferences must not wipe existing pets.
    if (firstRunCreatesRoster(rosterStatus)) {
      roster = engine::Dictionary::create();
      writeDicFile(roster, _pathDicAllVobi);
    }
  }
  DicAllVobi = roster;
  completePendingSave();
  engine::log("\n******************\nDicAllVobi count:%d \n******************",
              static_cast<int>(DicAllVobi->count()));

  countDucks = getIntPreference(prefs::kCountDucks, 0);
  const std::optional<int> stored = storedLanguage();
  Idioma = launchLanguage(stored, desktopLocale());
  if (!stored) engine::log("Idioma del escritorio: %d", Idioma);

  _pathDicShops = folder + files::kPurchases;
  engine::log("_pathDicShops :%s", _pathDicShops.c_str());

  if (!getBoolPreference(prefs::kFirstShop)) {
    engine::logMessage("FirstShop");
    setBoolPreference(prefs::kFirstShop, true);
    LoadStatus status;
    bool backupSaved = false;
    engine::DictionaryRef shops = loadSaveFile(_pathDicShops, status, &backupSaved);
    switch (firstMigrationPurchases(status, backupSaved)) {
      case PurchasesStart::WriteFresh:
        writeDicFile(makePurchasesRoot(), _pathDicShops);
        break;
      case PurchasesStart::CompleteLoaded:
        if (completePurchasesRoot(*shops)) writeDicFile(shops, _pathDicShops);
        break;
      case PurchasesStart::LeaveFile:
        break;
    }
    if (DicAllVobi->count() > 0) migrateRoster(DicAllVobi, saveSink());
  }

  if (!getBoolPreference(prefs::kFirstShop2)) {
    engine::logMessage("FirstShop2");
    LoadStatus status;
    engine::DictionaryRef shops = loadSaveFile(_pathDicShops, status);
    bool done = true;
    if (status != LoadStatus::Unreadable && needsWigPatch(*shops)) {
      completePurchasesRoot(*shops);
      done = writeDicFile(shops, _pathDicShops, "Written parche por wig");
    }
    // Marked done only once the patch reached the file, so a failed patch is tried again.
    if (done) setBoolPreference(prefs::kFirstShop2, true);
  }

  LoadStatus shopsStatus;
  DicFashionShops = loadSaveFile(_pathDicShops, shopsStatus);
  completePurchasesRoot(*DicFashionShops);
  engine::log("\n******************\nDicFashionShops count:%d \n******************",
              static_cast<int>(DicFashionShops->count()));
}

void reloadPurchases() {
  LoadStatus status;
  engine::DictionaryRef shops = loadSaveFile(_pathDicShops, status);
  if (status == LoadStatus::Ok) {
    completePurchasesRoot(*shops);
    DicFashionShops = shops;
  } else {
    // Keep what is in memory: it is at least as good as a damaged or vanished file.
    if (!DicFashionShops) DicFashionShops = engine::Dictionary::create();
    completePurchasesRoot(*DicFashionShops);
  }
}

bool writeRosterAndCoins(int slot, int coins) {
  const std::string pending = pendingSavePath();
  const int coinsBefore = getIntPreference(prefs::kVobiMonedas, 0);
  engine::DictionaryRef journal = engine::Dictionary::create();
  journal->setString(kPendingSlot, slotKey(slot));
  if (engine::DictionaryRef record = DicAllVobi->dictionaryForKey(slotKey(slot)))
    journal->setObject(kPendingRecord, record);
  journal->setInt(kPendingCoinsBefore, coinsBefore);
  journal->setInt(kPendingCoins, coins);
  // Without the journal (a full disk) the two writes still go in their order.
  const bool journaled = !protectedFiles().count(_pathDicAllVobi) && journal->writeToFile(pending);

  const bool written = writeDicFile(DicAllVobi, _pathDicAllVobi);
  engine::Preferences::shared().setInt(prefs::kVobiMonedas, coins);
  const bool flushed = flushPreferences();
  // Kept while either write failed: the next launch tries again.
  if (journaled && written && flushed) std::remove(pending.c_str());
  return written;
}

void completePendingSave() {
  const std::string pending = pendingSavePath();
  engine::Dictionary::LoadReport report;
  engine::DictionaryRef journal = engine::Dictionary::readFile(pending, report);
  if (report.status == LoadStatus::Missing) return;
  const std::optional<int> slot = slotOfKey(journal->stringForKey(kPendingSlot));
  const int coins = getIntPreference(prefs::kVobiMonedas, 0);
  const int coinsAfter = journal->intForKey(kPendingCoins);
  if (report.status != LoadStatus::Ok || !slot) {
    engine::log("Guardado pendiente ilegible, descartado: %s", pending.c_str());
  } else if (coins != journal->intForKey(kPendingCoinsBefore) && coins != coinsAfter) {
    // The coins changed since (another version of the game ran): the journal is stale.
    engine::log("Guardado pendiente antiguo, descartado: %s", pending.c_str());
  } else {
    // Whichever of the two writes a kill cut off is made again; both are needed to drop it.
    engine::DictionaryRef record = journal->dictionaryForKey(kPendingRecord);
    engine::DictionaryRef stored = DicAllVobi->dictionaryForKey(slotKey(*slot));
    const bool rosterDone = !record || (stored && stored->toXml() == record->toXml());
    if (!rosterDone || coins != coinsAfter)
      engine::log("Completamos el guardado pendiente de Vobi%d", *slot);
    bool written = true;
    if (!rosterDone) {
      DicAllVobi->setObject(slotKey(*slot), record);
      written = writeDicFile(DicAllVobi, _pathDicAllVobi);
    }
    bool flushed = true;
    if (coins != coinsAfter) {
      engine::Preferences::shared().setInt(prefs::kVobiMonedas, coinsAfter);
      flushed = flushPreferences();
    }
    if (!written || !flushed) return;  // kept for the next launch
  }
  std::remove(pending.c_str());
}

bool savePet(int slot, const engine::DictionaryRef& record) {
  DicAllVobi->setObject(slotKey(slot), record);
  return writeDicFile(DicAllVobi, _pathDicAllVobi);
}

engine::DictionaryRef makeRecordForSlot(int slot, RecordMaker maker) {
  engine::DictionaryRef sample = engine::Dictionary::createWithContentsOfFile(
      engine::FilePaths::shared().resourcePath(files::kRecordTemplate));
  std::tm now = engine::LocalClock::shared().now();
  engine::DictionaryRef record = makeRecord(*sample, slot, now, maker, gameRng());
  savePet(slot, record);
  return record;
}

void resetSaveFiles() {
  protectedFiles().clear();
}

}  // namespace game
