// scenario_files.hpp: what a run left behind: the data folder (the pets, the purchases and the
// preferences) read through the game's own property-list reader, whether it ran cleanly, and
// the generated pictures' sizes.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/dictionary.hpp"
#include "engine/data/png_header.hpp"
#include "scenario/scenario_harness.hpp"

namespace scenario {

inline constexpr const char* kSaveFiles[] = {"Data_AllVobi.plist", "Data_FashionShops.plist",
                                             "Preferences.plist"};

// A property-list file of the data folder as the game reads it (empty when missing or unreadable).
inline engine::DictionaryRef plist(const Scenario& s, const std::string& name) {
  return engine::Dictionary::createWithContentsOfFile(s.dataFile(name));
}

// The pet in `slot` of the roster file (empty when there is none).
inline engine::DictionaryRef pet(const Scenario& s, int slot) {
  engine::DictionaryRef record =
      plist(s, "Data_AllVobi.plist")->dictionaryForKey("Vobi" + std::to_string(slot));
  return record ? record : engine::Dictionary::create();
}

// A preference as stored ("" when it is not there).
inline std::string preference(const Scenario& s, const std::string& key) {
  return plist(s, "Preferences.plist")->stringForKey(key);
}

// The coins stored in the preferences (0 when there are none).
inline int storedCoins(const Scenario& s) {
  return plist(s, "Preferences.plist")->intForKey("vobiMonedas");
}

// The text leaves of a dictionary by key (nested dictionaries left out).
inline std::map<std::string, std::string> leaves(const engine::DictionaryRef& dictionary) {
  std::map<std::string, std::string> out;
  if (!dictionary) return out;
  for (const auto& [key, value] : dictionary->entries()) {
    if (const auto* text = std::get_if<std::string>(&value)) out[key] = *text;
  }
  return out;
}

// Every save file parses (the roster and the preferences are always there; the purchases file
// once something made it), and the roster holds at least `pets` pets, each a record (no pet
// lost; new ones may have hatched).
inline ::testing::AssertionResult savesIntact(const Scenario& s, std::size_t pets = 0) {
  for (const char* file : kSaveFiles) {
    const bool optional = std::string_view(file) == "Data_FashionShops.plist";
    if (optional && !std::filesystem::exists(s.dataFile(file))) continue;
    engine::Dictionary::LoadStatus status;
    engine::Dictionary::createWithContentsOfFile(s.dataFile(file), &status);
    if (status != engine::Dictionary::LoadStatus::Ok)
      return ::testing::AssertionFailure() << file << " is missing or does not parse";
  }
  engine::DictionaryRef roster = plist(s, "Data_AllVobi.plist");
  std::size_t records = 0;
  for (const std::string& key : roster->allKeys()) {
    if (roster->dictionaryForKey(key)) ++records;
  }
  if (records < pets) {
    return ::testing::AssertionFailure()
           << "the roster holds " << records << " pets, " << pets << " expected at least";
  }
  return ::testing::AssertionSuccess();
}

// The run ended by itself (exit code 0) and the sanitizers reported nothing; on failure, the
// end of its standard error.
inline ::testing::AssertionResult ranCleanly(const RunResult& r) {
  const bool reported = r.err.find("AddressSanitizer") != std::string::npos ||
                        r.err.find("LeakSanitizer") != std::string::npos ||
                        r.err.find("runtime error") != std::string::npos;
  if (r.exitCode == 0 && !reported) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "exit code " << r.exitCode << "\n"
         << r.err.substr(r.err.size() > 4000 ? r.err.size() - 4000 : 0);
}

// The size of a generated picture (measuring pictures are never drawn, so a dump cannot show
// them); 0 x 0 when it is missing.
inline engine::Size pictureSize(const std::string& picture) {
  return engine::pngSizeOfFile(std::string(VOBI_RESOURCES_DIR) + "/" + picture)
      .value_or(engine::Size{});
}

}  // namespace scenario
