// save_files.cpp: the save files at launch, their writes, and the preferences.
#include "game/core/save_files.hpp"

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

// Loads a save file. An unreadable one is copied to "<path>.bad" before anything can write it;
// when the copy fails the file is protected for the run. Returns the dictionary (empty when the
// file is missing or unreadable) and tells how it loaded.
engine::DictionaryRef loadSaveFile(const std::string& path, LoadStatus& status,
                                   bool* backupSaved = nullptr) {
  engine::DictionaryRef dic = engine::Dictionary::createWithContentsOfFile(path, &status);
  if (status == LoadStatus::Unreadable) {
    bool kept = engine::keepBadCopy(path);
    if (kept) {
      engine::log("Archivo ilegible guardado como %s.bad", path.c_str());
    } else {
      engine::log("Archivo ilegible sin copia, no se sobrescribe: %s", path.c_str());
      protectedFiles().insert(path);
    }
    if (backupSaved) *backupSaved = kept;
  }
  return dic ? dic : engine::Dictionary::create();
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
  engine::Preferences::shared().flush();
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

  _pathDicAllVobi = folder + files::kRoster;
  engine::log("_pathDicAllVobi :%s", _pathDicAllVobi.c_str());

  LoadStatus rosterStatus;
  engine::DictionaryRef roster = loadSaveFile(_pathDicAllVobi, rosterStatus);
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
