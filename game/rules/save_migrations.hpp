// save_migrations.hpp: one-time rewrites of old save data, and launch decisions on save files.
#pragma once

#include "engine/data/dictionary.hpp"
#include "game/rules/save_sink.hpp"

namespace game {

// Rewrites a record of the older layout (bib and collar under `babero` and `collar`) into the
// current one, logging "Actualizamos el diccionario de datos": `CuelloAccesorio` takes the bib
// index when `accesorioCuello` is 0, the collar index when it is 1, else -1; the legacy keys go;
// clothes and lenses are cleared to -1; `accesorioOjos` becomes 0 with a mask (mask >= 0), else -1;
// `diaperColor` becomes 0 for diaper 1, else -1. An absent legacy key or mask counts as none (-1),
// so an old pet is never dressed in piece 0 by accident. A record that already has
// `CuelloAccesorio` is left alone. Returns whether the record was rewritten.
bool migrateNeckPiece(engine::Dictionary& record);

// The first migration over the roster: every present record is announced with "El Pochino ya
// existe" and rewritten by migrateNeckPiece; the roster is written once per rewritten record.
// Returns the number of rewritten records.
int migrateRoster(const engine::DictionaryRef& roster, SaveSink& sink);

// A fresh purchases root: the four empty sections in their file order.
engine::DictionaryRef makePurchasesRoot();

// Adds, as an empty dictionary, each of the four purchase sections that is missing or is not a
// dictionary, so that the shop and the create scene always find their section. Sections already
// there keep their items and their place. Returns whether the root changed.
bool completePurchasesRoot(engine::Dictionary& root);

// Whether the wig patch of the second migration has work to do: the root has no wig section
// dictionary. The launch sets the patch's flag only after the patched file was written.
bool needsWigPatch(const engine::Dictionary& root);

// What the first-run step does to the roster file: only a missing file is created empty. A file
// that exists, readable or not, is never replaced by an empty roster because a flag was lost.
bool firstRunCreatesRoster(engine::Dictionary::LoadStatus rosterFile);

// What the first migration does to the purchases file, given how it loaded and, for a damaged
// one, whether its backup copy was saved.
enum class PurchasesStart {
  WriteFresh,      // no file, or an unreadable one safely copied aside: write the four sections
  CompleteLoaded,  // a readable file (or what was recovered of a damaged one kept aside): keep
                   // its items, add missing sections, write if it changed
  LeaveFile,       // unreadable and not copied aside: work in memory, never overwrite it this run
};
PurchasesStart firstMigrationPurchases(engine::Dictionary::LoadStatus purchasesFile,
                                       bool backupSaved);

}  // namespace game
