// fuzz_plist.cpp: libFuzzer entry point for the property-list reader.
//
//   cmake --build <build> --target fuzz_plist
//   <build>/tests/fuzz/fuzz_plist -max_total_time=60 tests/fuzz/plist_seeds
//
// Whatever the bytes, reading must not crash, and whatever is read must be written back and
// read again unchanged (so a loaded save file can always be saved).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/data/dictionary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Dictionary::LoadStatus status{};
  engine::DictionaryRef read = engine::Dictionary::createWithXml(text, &status);
  if (!read) __builtin_trap();
  if (status != engine::Dictionary::LoadStatus::Ok) {
    if (read->count() != 0) __builtin_trap();
    return 0;
  }
  const std::string written = read->toXml();
  engine::Dictionary::LoadStatus again{};
  engine::DictionaryRef back = engine::Dictionary::createWithXml(written, &again);
  if (again != engine::Dictionary::LoadStatus::Ok || back->toXml() != written) {
    std::fprintf(stderr, "round trip changed the dictionary:\n%s\n", written.c_str());
    __builtin_trap();
  }
  return 0;
}
