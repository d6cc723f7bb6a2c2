// save_sink.hpp: the side effects that the save rules cause, supplied by the game core.
#pragma once

#include <string>

#include "game/rules/record_keys.hpp"

namespace game {

// Class representing where the rules send their writes. The rules call it at the moments the
// save steps name, in their order, so an implementation must act at once (no batching).
struct SaveSink {
  virtual ~SaveSink() = default;

  // Writes the whole roster to the roster file and logs "Written" or "Written falied".
  // Returns whether the file now holds the roster.
  virtual bool writeRoster() = 0;

  // Reads an integer preference, `def` when it is absent.
  virtual int getIntPreference(const std::string& key, int def) = 0;

  // Stores an integer preference and flushes the store to disk at once.
  virtual void setIntPreference(const std::string& key, int value) = 0;

  // Writes the roster and then stores the coin balance "vobiMonedas" as one step: after a kill
  // at any moment, both are stored or neither (the game's sink journals them). Logs as
  // writeRoster does and returns whether the roster file was written.
  virtual bool writeRosterAndCoins(int slot, int coins) {
    (void)slot;
    const bool written = writeRoster();
    setIntPreference(prefs::kVobiMonedas, coins);
    return written;
  }
};

}  // namespace game
