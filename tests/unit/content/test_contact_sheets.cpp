// test_contact_sheets.cpp: the generator's review pages show every generated picture on a
// readable page, with the composed avatar looks and the animation strips.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class ContactSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vobi-sheets-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Runs the generator on the pictures the build made; returns its exit status.
  int run(const std::string& arguments) {
    const fs::path generator = fs::path(VOBI_RESOURCES_DIR).parent_path() / "tools" / "content_gen";
    const std::string command = "'" + generator.string() + "' " + arguments + " > '" +
                                (dir_ / "log.txt").string() + "' 2>&1";
    return std::system(command.c_str());
  }

  fs::path dir_;
};

TEST_F(ContactSheets, EveryPictureAppearsOnAReadablePageBesideLooksAndStrips) {
  const fs::path pages = dir_ / "pages";
  ASSERT_EQ(
      run("--from '" + std::string(VOBI_RESOURCES_DIR) + "' --sheet '" + pages.string() + "'"), 0);

  std::map<std::string, std::set<std::string>> shownOn;  // page -> files
  std::set<std::string> shown;
  std::ifstream index(pages / "index.txt");
  std::string line;
  while (std::getline(index, line)) {
    const auto tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    shownOn[line.substr(0, tab)].insert(line.substr(tab + 1));
    shown.insert(line.substr(tab + 1));
  }
  ASSERT_FALSE(shownOn.empty());

  std::string unseen;
  std::ifstream list(VOBI_CONTENT_LIST);
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::string file = line.substr(line.find('\t') + 1);
    if (file.ends_with(".png") && !shown.count(file)) unseen += file + " ";
  }
  EXPECT_EQ(unseen, "") << "pictures on no page";

  for (const auto& [page, files] : shownOn) {
    SCOPED_TRACE(page);
    cairo_surface_t* s = cairo_image_surface_create_from_png((pages / page).c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_GE(cairo_image_surface_get_width(s), 1000);
    cairo_surface_destroy(s);
  }

  // Looks are stacked from layers of their own set; strips show the frames of an animation.
  auto pagesOf = [&](const std::string& prefix) {
    std::set<std::string> files;
    for (const auto& [page, onPage] : shownOn) {
      if (page.rfind(prefix, 0) == 0) files.insert(onPage.begin(), onPage.end());
    }
    return files;
  };
  const auto full = pagesOf("looks-full-"), mini = pagesOf("looks-mini-");
  EXPECT_TRUE(full.count("Body13.png") && full.count("Arms_Sick14.png")) << "the scenes' looks";
  EXPECT_GT(mini.size(), 100u);
  for (const std::string& f : full)
    EXPECT_NE(f.rfind("mini", 0), 0u) << f;
  for (const std::string& f : mini)
    EXPECT_EQ(f.rfind("mini", 0), 0u) << f;
  const auto strips = pagesOf("animations-");
  EXPECT_TRUE(strips.count("mosca7.png") && strips.count("cupcakeBase3_3.png"));
  const auto languages = pagesOf("languages-");
  EXPECT_TRUE(languages.count("btnBuy_ES_.png") && languages.count("btnBuy_EN_.png"));
}

TEST_F(ContactSheets, WithoutAFolderOfPicturesNoPagesAreMade) {
  // Pages of nothing but missing pictures would look like a finished review.
  EXPECT_NE(run("--sheet '" + (dir_ / "pages").string() + "'"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "pages"));
}

}  // namespace
