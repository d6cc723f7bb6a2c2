// test_content_files.cpp: every content file the game names is produced by the generator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(ContentFiles, EveryListedFileIsGenerated) {
  std::ifstream list(VOBI_CONTENT_LIST);
  ASSERT_TRUE(list) << "cannot read " << VOBI_CONTENT_LIST;
  std::vector<std::string> missing;
  std::string line;
  int listed = 0;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    std::string file = tab == std::string::npos ? line : line.substr(tab + 1);
    ++listed;
    if (!std::filesystem::exists(std::filesystem::path(VOBI_RESOURCES_DIR) / file)) {
      missing.push_back(file);
    }
  }
  EXPECT_GT(listed, 0);
  std::string sample;
  for (std::size_t i = 0; i < missing.size() && i < 20; ++i)
    sample += missing[i] + " ";
  EXPECT_TRUE(missing.empty()) << missing.size() << " files missing, e.g. " << sample;
}

}  // namespace
