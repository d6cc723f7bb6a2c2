// registry.hpp: how content families announce the files they make.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content {

// One file to make. `make` writes exactly the file at `path` (already inside the output folder).
// Jobs run in parallel on a thread pool: a job touches no shared mutable state.
struct Job {
  std::string file;
  std::function<void(const std::filesystem::path& path)> make;
  // The scale the game always shows this picture at, when it shows it at one (a panel's): the
  // set for large screens then makes it at that scale, to be drawn one texel a window pixel.
  double shownAt = 1;
};

using Family = void (*)(std::vector<Job>& jobs);

struct FamilyEntry {
  const char* name;
  Family collect;
};

std::vector<FamilyEntry>& families();

struct FamilyRegistrar {
  FamilyRegistrar(const char* name, Family collect) { families().push_back({name, collect}); }
};

}  // namespace content

// Declares a family: CONTENT_FAMILY(bathroom) { jobs.push_back({...}); }
#define CONTENT_FAMILY(id)                                                               \
  static void contentFamily_##id(std::vector<content::Job>& jobs);                       \
  static const content::FamilyRegistrar contentRegistrar_##id(#id, &contentFamily_##id); \
  static void contentFamily_##id(std::vector<content::Job>& jobs)
