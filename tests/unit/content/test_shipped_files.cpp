// test_shipped_files.cpp: the template pet record and the fonts that ship beside the pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path resource(const std::string& file) {
  return fs::path(VOBI_RESOURCES_DIR) / file;
}

TEST(ShippedFiles, TheTemplateRecordHoldsEveryRecordKeyAsTextAndWearsNothing) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(resource("VobiSample.plist").c_str()));
  pugi::xml_node dict = doc.child("plist").child("dict");
  ASSERT_TRUE(dict);
  std::set<std::string> keys;
  std::string noneKeys;
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    pugi::xml_node value = key.next_sibling();
    std::string name = key.text().as_string();
    EXPECT_STREQ(value.name(), "string") << name << ": every value is text";
    EXPECT_TRUE(keys.insert(name).second) << name << " twice";
    // Pieces are -1 so that a fresh pet, and a pet started over, wears nothing.
    for (const char* piece : {"diaper", "clothes", "chongo", "crown", "mask", "wigStyle",
                              "lentsStyle", "chupeteStyle", "CuelloAccesorio", "hairColor"}) {
      if (name == piece && std::string(value.text().as_string()) != "-1") noneKeys += name + " ";
    }
  }
  EXPECT_EQ(noneKeys, "");
  const char* const required[] = {"name",
                                  "body",
                                  "head",
                                  "eyesStyle",
                                  "eyesColor",
                                  "hairStyle",
                                  "hairColor",
                                  "useWig",
                                  "wigStyle",
                                  "wigColor",
                                  "mouth",
                                  "accesorioBoca",
                                  "chupeteStyle",
                                  "chupeteColor",
                                  "arms",
                                  "diaper",
                                  "diaperColor",
                                  "accesorioClothes",
                                  "clothes",
                                  "clothesColor",
                                  "accesorioCuello",
                                  "CuelloAccesorio",
                                  "accesorioCabello",
                                  "chongo",
                                  "crown",
                                  "accesorioOjos",
                                  "mask",
                                  "lentsStyle",
                                  "lentsColor",
                                  "lentsColorGlass",
                                  "dayCreation",
                                  "monthCreation",
                                  "yearCreation",
                                  "hourCreation",
                                  "happyPoints",
                                  "LastActivity",
                                  "nivel",
                                  "diaBathroom",
                                  "mesBathroom",
                                  "horaBathroom",
                                  "rangoBathroom",
                                  "diaFood",
                                  "mesFood",
                                  "horaFood",
                                  "rangoFood",
                                  "diaHeal",
                                  "mesHeal",
                                  "horaHeal",
                                  "rangoHeal",
                                  "dayCheckBathroom",
                                  "dayCheckFood",
                                  "dayCheckHeal",
                                  "countQuitBathroomPoints",
                                  "countQuitFoodPoints",
                                  "countQuitHealPoints",
                                  "isWantsBathroom",
                                  "isWantsFood",
                                  "isWantsHeal"};
  for (const char* key : required)
    EXPECT_TRUE(keys.count(key)) << "missing " << key;
  EXPECT_EQ(keys.size(), std::size(required));
  EXPECT_FALSE(keys.count("babero") || keys.count("collar")) << "legacy keys";
}

TEST(ShippedFiles, BothFontsAreTrueTypeWithTheirLicenceNotices) {
  for (const char* font : {"RifficFree-Bold.ttf", "Arial-Bold.ttf"}) {
    std::ifstream in(resource(font), std::ios::binary);
    std::string head(4, '\0');
    ASSERT_TRUE(in.read(head.data(), 4)) << font;
    EXPECT_EQ(head, std::string("\x00\x01\x00\x00", 4)) << font << " is not a TrueType font";
  }
  std::ifstream notice(resource("FONTS-LICENSE.txt"));
  std::string text{std::istreambuf_iterator<char>(notice), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("RifficFree-Bold.ttf"), std::string::npos);
  EXPECT_NE(text.find("Arial-Bold.ttf"), std::string::npos);
  EXPECT_NE(text.find("Copyright"), std::string::npos);
}

}  // namespace
