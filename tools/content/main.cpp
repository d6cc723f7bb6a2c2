// main.cpp: runs every content family's jobs on a thread pool into the output folder, and draws
// contact sheets of the pictures for review.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kit.hpp"
#include "registry.hpp"
#include "sheet.hpp"

namespace content {

// Registered families each hand over a list of jobs, which main gathers, sorts by file name,
// checks for clashes and filters, then runs from a pool of threads sharing one atomic index.
// Picture jobs are queued a second time for the 2x folder, behind the first ownSet entries, so
// that the contact sheets can take just the originals. Making comes before drawing, since the
// sheets read the finished files. The family list is a local static, built on first call, so it
// exists even when a static initialiser in another source file asks for it.
std::vector<FamilyEntry>& families() {
  static std::vector<FamilyEntry> list;
  return list;
}

}  // namespace content

namespace {

constexpr const char* kUsage =
    "usage: content_gen [--out DIR] [--from DIR] [--sheet DIR] [--jobs N] [--only TEXT] [--list]\n"
    "  --out DIR    make every file into DIR\n"
    "  --sheet DIR  draw contact sheets (PNG pages for reviewing the pictures, and index.txt)\n"
    "               into DIR, from the pictures in the --out folder once they are made, or\n"
    "               from the --from folder\n"
    "  --from DIR   a folder made earlier, for --sheet; nothing is made\n"
    "  --jobs N     threads to use (default: all cores, at least 2)\n"
    "  --only TEXT  only the files whose names contain TEXT\n"
    "  --list       print the names of the files, one a line, and stop\n"
    "Every picture is also made at twice the size into the folder 2x/ of the output (blank\n"
    "pictures excepted: they look the same at any size; one the game always shows at a fixed\n"
    "scale is made at twice that scale).\n"
    "examples: content_gen --out build/resources\n"
    "          content_gen --out /tmp/res --only Dress --sheet /tmp/sheets\n"
    "          content_gen --from build/resources --sheet /tmp/sheets\n";

// The family name is a borrowed pointer carried along for the contact sheets, so it has to outlive
// the jobs.
struct TaggedJob {
  content::Job job;
  const char* family;
};

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  fs::path out, from, sheets;
  // hardware_concurrency may return 0 when the count is unknown; the floor of 2 covers that too.
  unsigned threads = std::max(2u, std::thread::hardware_concurrency());
  std::string only;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    // Advances i past the value it takes, and returns false when the option is the last argument,
    // which ends in the usage text and status 2.
    auto value = [&](fs::path& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (!std::strcmp(argv[i], "--out")) {
      ok = value(out);
    } else if (!std::strcmp(argv[i], "--from")) {
      ok = value(from);
    } else if (!std::strcmp(argv[i], "--sheet")) {
      ok = value(sheets);
    } else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc) {
      // atoi gives 0 for text that is no number, so such input, 0 and negatives all become one
      // thread.
      threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
      only = argv[++i];
    } else if (!std::strcmp(argv[i], "--list")) {
      list = true;
    } else if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      ok = false;
    }
    if (!ok) {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }

  std::vector<TaggedJob> jobs;
  for (const auto& family : content::families()) {
    std::vector<content::Job> made;
    family.collect(made);
    for (auto& job : made)
      jobs.push_back({std::move(job), family.name});
  }
  std::sort(jobs.begin(), jobs.end(),
            [](const auto& a, const auto& b) { return a.job.file < b.job.file; });
  // Sorting has put equal names side by side, so comparing neighbours finds every clash; two
  // threads could otherwise write one file at once. This runs before --only, so a clash shows even
  // when the filter would hide it.
  for (std::size_t i = 1; i < jobs.size(); ++i) {
    if (jobs[i].job.file == jobs[i - 1].job.file) {
      std::fprintf(stderr, "content_gen: %s is made by two jobs\n", jobs[i].job.file.c_str());
      return 1;
    }
  }
  if (!only.empty()) {
    std::erase_if(jobs, [&](const auto& j) { return j.job.file.find(only) == std::string::npos; });
  }
  if (list) {
    for (const auto& j : jobs)
      std::printf("%s\n", j.job.file.c_str());
    return 0;
  }
  // Every picture again at twice the size, into 2x/, for large screens (one the game shows at a
  // fixed scale at twice that scale).
  const std::size_t ownSet = jobs.size();
  // The bound is ownSet and not jobs.size(), because the loop appends: the new entries end in .png
  // too and would be doubled in turn.
  for (std::size_t i = 0; i < ownSet; ++i) {
    // This refers into jobs, and push_back may move the elements, so it must not be read after the
    // push below.
    const std::string& file = jobs[i].job.file;
    // The length test goes first, or size() - 4 would wrap round for short names.
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) continue;
    jobs.push_back(
        {{std::string(content::kTwiceSizeFolder) + "/" + file,
          [make = jobs[i].job.make, shownAt = jobs[i].job.shownAt](const fs::path& path) {
            content::DensityScope twice(2, shownAt);
            make(path);
          }},
         jobs[i].family});
  }
  if (!from.empty() && !out.empty()) {
    std::fprintf(stderr, "content_gen: --from reads a folder made earlier; it excludes --out\n");
    return 2;
  }
  if (!from.empty() && sheets.empty()) {
    std::fprintf(stderr, "content_gen: --from serves --sheet, which is missing\n");
    return 2;
  }
  if (out.empty() && from.empty()) {
    std::fprintf(stderr, "content_gen: --out (or --from with --sheet) is required\n%s", kUsage);
    return 2;
  }

  if (!out.empty()) {
    fs::create_directories(out / content::kTwiceSizeFolder);
    auto start = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex errorMutex;
    auto worker = [&] {
      // next++ gives each index to one worker alone. The vector no longer changes at this point,
      // so it is read without a lock.
      for (std::size_t i = next++; i < jobs.size(); i = next++) {
        // An exception leaving a thread function would end the whole program; caught here, it
        // counts as a failure and the other files still get made.
        try {
          jobs[i].job.make(out / jobs[i].job.file);
        } catch (const std::exception& e) {
          std::lock_guard lock(errorMutex);
          std::fprintf(stderr, "content_gen: %s: %s\n", jobs[i].job.file.c_str(), e.what());
          ++failures;
        }
      }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
      pool.emplace_back(worker);
    for (auto& t : pool)
      t.join();
    if (failures > 0) return 1;

    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("content_gen: %zu files in %.1f s on %u threads\n", jobs.size(), seconds, threads);
    // Written only after an unfiltered run without failures; the number includes the 2x pictures.
    if (only.empty()) std::ofstream(out / ".generated") << jobs.size() << "\n";
    from = out;
  }

  if (!sheets.empty()) {
    auto start = std::chrono::steady_clock::now();
    std::vector<content::sheet::Made> made;
    for (std::size_t i = 0; i < ownSet; ++i)
      made.push_back({jobs[i].job.file, jobs[i].family});
    try {
      const int pages = content::sheet::writeSheets(from, sheets, made, threads);
      double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("content_gen: %d contact-sheet pages in %s in %.1f s\n", pages, sheets.c_str(),
                  seconds);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "content_gen: contact sheets: %s\n", e.what());
      return 1;
    }
  }
  return 0;
}
