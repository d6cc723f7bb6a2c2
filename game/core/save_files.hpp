// save_files.hpp: reading and writing the roster and purchases files, and the preferences.
#pragma once

#include <string>

#include "engine/data/dictionary.hpp"
#include "game/rules/record_maker.hpp"
#include "game/rules/save_sink.hpp"
#include "game/rules/shop_counter.hpp"

namespace game {

// Writes `dic` to `path` atomically and logs `successLine` ("Written" as a rule) or
// "Written falied". A file found unreadable at launch whose copy could not be kept aside is never
// overwritten during the run: writing it fails.
bool writeDicFile(const engine::DictionaryRef& dic, const std::string& path,
                  const char* successLine = "Written");

// The launch's save-data steps: paths, first run, roster, the "countDucks" and "Idioma"
// preferences (without a stored "Idioma", the desktop's locale gives the language), purchases, and
// the two one-time migrations. An unreadable file is first kept as
// "<name>.bad"; a missing file behaves as a fresh one; purchases always hold their four sections.
void loadSaveData();

// Reloads the purchases file into DicFashionShops (the shop does this on every visit). When the
// file cannot be read the purchases in memory are kept.
void reloadPurchases();

// The preferences with an immediate flush after every write.
int getIntPreference(const std::string& key, int def = 0);
void setIntPreference(const std::string& key, int value);
bool getBoolPreference(const std::string& key, bool def = false);
void setBoolPreference(const std::string& key, bool value);

// Where the save rules send their writes: the roster file and the preferences.
SaveSink& saveSink();

// Where the shop's purchases go: DicFashionShops to the purchases file, and the preference
// "vobiMonedas".
PurchaseSink& purchaseSink();

// The care finish's two writes as one step that a kill cannot cut in two: the roster file (with
// the record of `slot` as it is in DicAllVobi) and then the coin balance "vobiMonedas". A journal
// file holding both is written first and removed last, so that after a kill at any moment the
// next launch finds both stored or completes them (completePendingSave). Returns whether the
// roster file was written.
bool writeRosterAndCoins(int slot, int coins);

// At launch, after the roster is loaded: completes a care finish that a kill (or a failed write)
// cut short, writing again the roster and the coins where they do not hold the journal's yet. A
// journal whose coins are neither those before nor those after (another version ran since) is
// dropped.
void completePendingSave();

// Stores `record` under the slot's key in DicAllVobi and writes the roster file.
bool savePet(int slot, const engine::DictionaryRef& record);

// Makes the record of a slot that has none from the template "VobiSample.plist", stores it under
// the slot's key and writes the roster file. Returns the new record (the one held by the roster).
engine::DictionaryRef makeRecordForSlot(int slot, RecordMaker maker);

// Forgets which files are protected (tests).
void resetSaveFiles();

}  // namespace game
