// fuzz_plist.cpp: libFuzzer entry point for the property-list readers (XML, damaged XML, binary)
// as the save files and the preferences use them.
//
//   cmake --build <build> --target fuzz_plist
//   <build>/tests/fuzz/fuzz_plist -max_total_time=3600 -jobs=8 tests/fuzz/plist_seeds
//
// Whatever the bytes, reading must not crash; a file read whole or in part must be written back
// and read again unchanged (so a loaded save file can always be saved); a file that gave
// nothing holds nothing. The same holds for the preferences, whose every getter must answer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/data/dictionary.hpp"
#include "engine/data/preferences.hpp"

namespace {

void checkDictionary(const std::string& bytes) {
  engine::Dictionary::LoadReport report;
  engine::DictionaryRef read = engine::Dictionary::fromBytes(bytes, report);
  if (!read) __builtin_trap();
  if (report.status == engine::Dictionary::LoadStatus::Unreadable) {
    if (read->count() != 0) __builtin_trap();
    return;
  }
  if ((report.status == engine::Dictionary::LoadStatus::Salvaged) !=
      (read->count() > 0 && report.status != engine::Dictionary::LoadStatus::Ok))
    __builtin_trap();
  const std::string written = read->toXml();
  engine::Dictionary::LoadStatus again{};
  engine::DictionaryRef back = engine::Dictionary::createWithXml(written, &again);
  if (again != engine::Dictionary::LoadStatus::Ok || back->toXml() != written) {
    std::fprintf(stderr, "round trip changed the dictionary:\n%s\n", written.c_str());
    __builtin_trap();
  }
}

void checkPreferences(const std::string& bytes) {
  engine::Preferences prefs;
  prefs.load(bytes);
  for (const std::string& key : prefs.keys()) {
    (void)prefs.getInt(key, -1);
    (void)prefs.getBool(key, false);
    (void)prefs.getDouble(key, 0.5);
    (void)prefs.getString(key, "none");
  }
  const std::string written = prefs.toXml();
  engine::Preferences back;
  if (!back.load(written).whole || back.toXml() != written) {
    std::fprintf(stderr, "round trip changed the preferences:\n%s\n", written.c_str());
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  checkDictionary(bytes);
  checkPreferences(bytes);
  return 0;
}
