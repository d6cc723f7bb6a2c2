// test_content_files.cpp: every content file the game names is produced by the generator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "png_picture.hpp"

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

namespace {

// Large screens show the set made at twice the size: every picture with any ink has its copy
// there, twice as wide and high, and blank ones (the same at any size) have none. One the game
// always shows at a fixed scale is made at twice that scale, and its information says that
// density: it is exactly that many times as wide and high.
TEST(ContentFiles, EveryPictureWithInkHasACopyAtTwiceTheSize) {
  namespace fs = std::filesystem;
  const fs::path own(VOBI_RESOURCES_DIR), twice = own / "2x";
  int pictures = 0, copies = 0;
  std::vector<std::string> wrong;
  for (const auto& entry : fs::directory_iterator(own)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".png") continue;
    ++pictures;
    const auto size = content_test::pngSize(name);
    if (!fs::exists(twice / name)) {
      if (!content_test::Picture(name).ink().empty()) wrong.push_back(name + " has no copy");
      continue;
    }
    ++copies;
    const auto big = content_test::pngSize("2x/" + name);
    const auto info = engine::pictureInfoOfFile((twice / name).string());
    const long long density = info ? info->densityThousandths.value_or(2000) : 0;
    if (big.first * 1000LL != density * size.first || big.second * 1000LL != density * size.second)
      wrong.push_back(name + " is not its density's size");
  }
  EXPECT_GT(copies, pictures / 2);
  std::string sample;
  for (std::size_t i = 0; i < wrong.size() && i < 10; ++i)
    sample += wrong[i] + "; ";
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong, e.g. " << sample;
}

}  // namespace
