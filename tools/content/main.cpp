// main.cpp: runs every content family's jobs on a thread pool into the output folder.
//   content_gen --out DIR [--jobs N] [--only SUBSTRING] [--list]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "registry.hpp"

namespace content {

std::vector<FamilyEntry>& families() {
  static std::vector<FamilyEntry> list;
  return list;
}

}  // namespace content

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  fs::path out;
  unsigned threads = std::max(2u, std::thread::hardware_concurrency());
  std::string only;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc) {
      threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
      only = argv[++i];
    } else if (!std::strcmp(argv[i], "--list")) {
      list = true;
    } else {
      std::fprintf(stderr, "usage: content_gen --out DIR [--jobs N] [--only TEXT] [--list]\n");
      return 2;
    }
  }

  std::vector<content::Job> jobs;
  for (const auto& family : content::families()) family.collect(jobs);
  std::sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
  for (std::size_t i = 1; i < jobs.size(); ++i) {
    if (jobs[i].file == jobs[i - 1].file) {
      std::fprintf(stderr, "content_gen: %s is made by two jobs\n", jobs[i].file.c_str());
      return 1;
    }
  }
  if (!only.empty()) {
    std::erase_if(jobs, [&](const auto& j) { return j.file.find(only) == std::string::npos; });
  }
  if (list) {
    for (const auto& j : jobs) std::printf("%s\n", j.file.c_str());
    return 0;
  }
  if (out.empty()) {
    std::fprintf(stderr, "content_gen: --out is required\n");
    return 2;
  }
  fs::create_directories(out);

  auto start = std::chrono::steady_clock::now();
  std::atomic<std::size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex errorMutex;
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].make(out / jobs[i].file);
      } catch (const std::exception& e) {
        std::lock_guard lock(errorMutex);
        std::fprintf(stderr, "content_gen: %s: %s\n", jobs[i].file.c_str(), e.what());
        ++failures;
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  if (failures > 0) return 1;

  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("content_gen: %zu files in %.1f s on %u threads\n", jobs.size(), seconds, threads);
  if (only.empty()) std::ofstream(out / ".generated") << jobs.size() << "\n";
  return 0;
}
