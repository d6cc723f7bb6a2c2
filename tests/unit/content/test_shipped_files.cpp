// test_shipped_files.cpp: the template pet record and the fonts that ship beside the pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// Checks resource files as they lie on disk, with no game code involved. The first test parses the
// pet record into a map, then examines that map three ways: keys with one exact value, keys that
// need only be numeric, and keys that must be absent. The second looks at the opening bytes of
// each font and searches the licence notice for its name. The tests share no state, so their order
// does not matter.
fs::path resource(const std::string& file) {
  return fs::path(VOBI_RESOURCES_DIR) / file;
}

TEST(ShippedFiles, TheTemplateRecordHoldsTheLookAsTextWearsNothingAndLeavesDatesToTheRoster) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(resource("VobiSample.plist").c_str()));
  pugi::xml_node dict = doc.child("plist").child("dict");
  // pugixml returns an empty node for a missing child, so this one check covers a missing plist as
  // well as a missing dict.
  ASSERT_TRUE(dict);
  std::map<std::string, std::string> record;
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    // Takes whatever node follows the key. A key with no value would yield the next key here, and
    // the name check below would report it.
    pugi::xml_node value = key.next_sibling();
    const std::string name = key.text().as_string();
    EXPECT_STREQ(value.name(), "string") << name << ": every value is text";
    // emplace keeps the first value and returns false for a repeated key, which would otherwise
    // vanish in the map.
    EXPECT_TRUE(record.emplace(name, value.text().as_string()).second) << name << " twice";
  }

  // Pieces at -1 so that a fresh pet, and a pet started over, wears nothing; no hair (the start
  // over redraws the hair layer blank); the mouth shown; no happy points.
  const std::map<std::string, std::string> fixed = {
      {"diaper", "-1"},           {"diaperColor", "-1"},
      {"accesorioClothes", "-1"}, {"clothes", "-1"},
      {"clothesColor", "-1"},     {"accesorioCuello", "-1"},
      {"CuelloAccesorio", "-1"},  {"accesorioCabello", "-1"},
      {"chongo", "-1"},           {"crown", "-1"},
      {"accesorioOjos", "-1"},    {"mask", "-1"},
      {"lentsStyle", "-1"},       {"lentsColor", "-1"},
      {"lentsColorGlass", "-1"},  {"chupeteStyle", "-1"},
      {"chupeteColor", "-1"},     {"wigStyle", "-1"},
      {"wigColor", "-1"},         {"useWig", "0"},
      {"accesorioBoca", "0"},     {"hairColor", "-1"},
      {"happyPoints", "0"},       {"name", ""}};
  for (const auto& [key, value] : fixed) {
    // Stops before at(), which throws on a missing key.
    ASSERT_TRUE(record.count(key)) << "missing " << key;
    EXPECT_EQ(record.at(key), value) << key;
  }
  // The look the making scene overwrites, and the stamps it makes, as whole numbers.
  for (const char* key : {"body", "head", "eyesStyle", "eyesColor", "mouth", "arms", "hairStyle",
                          "LastActivity", "nivel"}) {
    ASSERT_TRUE(record.count(key)) << "missing " << key;
    const std::string& v = record.at(key);
    // The empty test is needed because find_first_not_of also returns npos for an empty string.
    // "-1" passes, while "1.5" fails at the point.
    EXPECT_TRUE(!v.empty() && v.find_first_not_of("-0123456789") == std::string::npos)
        << key << " = \"" << v << "\"";
  }
  // The 9 is the length of the key list in the loop above and must change with it: 24 fixed keys +
  // 9 = 33.
  EXPECT_EQ(record.size(), fixed.size() + 9) << "only the keys above";

  // No dates or needs: the making scene stamps the ones it owns and the roster completes the
  // rest. No legacy keys either.
  for (const char* key : {"dayCreation",
                          "monthCreation",
                          "yearCreation",
                          "hourCreation",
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
                          "isWantsHeal",
                          "babero",
                          "collar"}) {
    EXPECT_FALSE(record.count(key)) << key;
  }
}

TEST(ShippedFiles, BothFontsAreTrueTypeWithTheirLicenceNotices) {
  for (const char* font : {"RifficFree-Bold.ttf", "Arial-Bold.ttf"}) {
    std::ifstream in(resource(font), std::ios::binary);
    std::string head(4, '\0');
    // A missing font, or one shorter than four bytes, fails here.
    ASSERT_TRUE(in.read(head.data(), 4)) << font;
    // The explicit length keeps the zero bytes; without it the string would end at the first one
    // and be empty.
    EXPECT_EQ(head, std::string("\x00\x01\x00\x00", 4)) << font << " is not a TrueType font";
  }
  std::ifstream notice(resource("FONTS-LICENSE.txt"));
  // A notice that cannot be opened gives empty text, so the searches below fail.
  std::string text{std::istreambuf_iterator<char>(notice), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("RifficFree-Bold.ttf"), std::string::npos);
  EXPECT_NE(text.find("Arial-Bold.ttf"), std::string::npos);
  EXPECT_NE(text.find("Copyright"), std::string::npos);
}

}  // namespace
