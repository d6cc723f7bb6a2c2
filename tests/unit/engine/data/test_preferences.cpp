// test_preferences.cpp: typed preferences, their file, defaults and conversions.
#include "engine/data/preferences.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "engine/data/plist_xml.hpp"
#include "unit/engine/data/temp_folder.hpp"

namespace {

using engine::Preferences;
using testing_support::readText;
using testing_support::TempFolder;
using testing_support::writeText;

// Exercises typed preferences against real files in a temporary folder. Values go in through
// setters or as raw property-list text, then come back through getters, a second object or the
// plain text of the file. The helper wraps bare entries in a complete document, so a test spells
// out just the keys it cares about. A path has to be given with open before flush can succeed. The
// last test uses the process-wide shared object instead of a local one and leaves it reset.
std::string plistWith(const std::string& entries) {
  return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

TEST(Preferences, KeepTheirTypesThroughAFlushAndAnOpen) {
  TempFolder dir;
  const std::string path = dir.file("Preferences.plist");
  Preferences prefs;
  prefs.open(path);
  prefs.setBool("FirstTime", true);
  prefs.setInt("NewCapsule", -1);
  prefs.setInt("vobiMonedas", INT_MAX);
  prefs.setDouble("volume", 0.3);
  // Mixes a two-byte UTF-8 letter, which must pass through unchanged, with characters the file has
  // to hold as entities.
  prefs.setString("name", "Zo\xC3\xAB <&>");
  prefs.setInt("NewCapsule", 2);  // replaced in place
  ASSERT_TRUE(prefs.flush());

  const std::string text = readText(path);
  EXPECT_NE(text.find("<key>FirstTime</key>\n\t<true/>"), std::string::npos) << text;
  EXPECT_NE(text.find("<key>NewCapsule</key>\n\t<integer>2</integer>"), std::string::npos);
  EXPECT_NE(text.find("<real>0.3</real>"), std::string::npos);
  EXPECT_NE(text.find("<string>Zo\xC3\xAB &lt;&amp;&gt;</string>"), std::string::npos);
  // Keys are written in the order they were first set. Setting NewCapsule again changes its value
  // but not its place.
  EXPECT_LT(text.find("FirstTime"), text.find("NewCapsule"));

  Preferences back;
  back.open(path);
  EXPECT_TRUE(back.getBool("FirstTime"));
  EXPECT_EQ(back.getInt("NewCapsule", -1), 2);
  EXPECT_EQ(back.getInt("vobiMonedas"), INT_MAX);
  // Exact equality is intended: the short text 0.3 must parse back to the very same double.
  EXPECT_EQ(back.getDouble("volume"), 0.3);
  EXPECT_EQ(back.getString("name"), "Zo\xC3\xAB <&>");
  // Flushing what was just read must give the same bytes, so neither key order nor number
  // formatting may drift from one run to the next.
  ASSERT_TRUE(back.flush());
  EXPECT_EQ(readText(path), text);
}

TEST(Preferences, GiveTheDefaultForAbsentKeysAndAMissingFile) {
  TempFolder dir;
  Preferences prefs;
  prefs.open(dir.file("Preferences.plist"));
  EXPECT_FALSE(prefs.getBool("FirstTime"));
  EXPECT_TRUE(prefs.getBool("FirstTime", true));
  EXPECT_EQ(prefs.getInt("NewCapsule", -1), -1);
  EXPECT_EQ(prefs.getInt("Idioma"), 0);
  EXPECT_EQ(prefs.getDouble("volume", 0.5), 0.5);
  EXPECT_EQ(prefs.getString("name", "none"), "none");
  // Opening a missing file and asking for defaults must not create it; the flush below does.
  EXPECT_FALSE(std::filesystem::exists(dir.file("Preferences.plist")));
  EXPECT_TRUE(prefs.flush());  // creates the file
  EXPECT_TRUE(std::filesystem::exists(dir.file("Preferences.plist")));

  // Without open there is no path to write to, so flush reports failure although a value is set.
  Preferences unopened;
  unopened.setInt("x", 1);
  EXPECT_FALSE(unopened.flush());
}

TEST(Preferences, ConvertBetweenTypesSensibly) {
  TempFolder dir;
  const std::string path = dir.file("Preferences.plist");
  writeText(path, plistWith("<key>real</key><real>2.9</real>"
                            "<key>negReal</key><real>-2.9</real>"
                            "<key>hugeReal</key><real>1e300</real>"
                            "<key>numText</key><string> 42 coins</string>"
                            "<key>realText</key><string>1.5</string>"
                            "<key>word</key><string>hello</string>"
                            "<key>yes</key><true/>"
                            "<key>int</key><integer>7</integer>"
                            "<key>bigInt</key><integer>99999999999</integer>"
                            "<key>intAsReal</key><integer>12.0</integer>"
                            "<key>section</key><dict><key>a</key><string>b</string></dict>"));
  Preferences prefs;
  prefs.open(path);
  // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2, where rounding down would give
  // -3.
  EXPECT_EQ(prefs.getInt("real"), 2);
  EXPECT_EQ(prefs.getInt("negReal"), -2);
  // Out-of-range values are clamped. A plain cast of 1e300 to int would be undefined behaviour.
  EXPECT_EQ(prefs.getInt("hugeReal"), INT_MAX);
  // Text counts by its leading number: the blank is skipped and reading stops at the first
  // character that does not fit, so " 42 coins" gives 42 and "1.5" gives 1.
  EXPECT_EQ(prefs.getInt("numText"), 42);
  EXPECT_EQ(prefs.getInt("realText"), 1);
  // Text without a number yields the caller's default, not 0.
  EXPECT_EQ(prefs.getInt("word", -5), -5);
  EXPECT_EQ(prefs.getInt("yes"), 1);
  EXPECT_EQ(prefs.getInt("bigInt"), INT_MAX);
  EXPECT_EQ(prefs.getInt("intAsReal"), 12);
  // A section is nothing a preference getter hands out, but it is kept for the next flush.
  EXPECT_EQ(prefs.getInt("section", -3), -3);
  EXPECT_EQ(prefs.getString("section", "none"), "none");
  ASSERT_TRUE(prefs.flush());
  EXPECT_NE(readText(path).find("<key>section</key>\n\t<dict>\n\t\t<key>a</key>"),
            std::string::npos);

  // A nonzero number is true, also when it comes from text. A word holds no number, so the answer
  // follows the default, which is why it is asked with both defaults.
  EXPECT_TRUE(prefs.getBool("int"));
  EXPECT_TRUE(prefs.getBool("numText"));
  EXPECT_FALSE(prefs.getBool("word"));
  EXPECT_TRUE(prefs.getBool("word", true));

  EXPECT_EQ(prefs.getDouble("int"), 7.0);
  EXPECT_EQ(prefs.getDouble("realText"), 1.5);
  EXPECT_EQ(prefs.getDouble("word", -1.0), -1.0);
  EXPECT_EQ(prefs.getString("int"), "7");
  EXPECT_EQ(prefs.getString("yes"), "true");
  EXPECT_EQ(prefs.getString("real"), "2.9");
}

// A damaged file keeps what was complete before the damage; the file itself is kept aside before
// anything replaces it.
TEST(Preferences, ADamagedFileGivesWhatWasCompleteAndIsKeptAsABadCopyBeforeItIsReplaced) {
  TempFolder dir;
  const std::string path = dir.file("Preferences.plist");
  // The integer element is left open, so the closing tags added by plistWith no longer match. The
  // damage lies in the third entry and the two before it are complete.
  const std::string damaged = plistWith(
      "<key>Idioma</key><integer>1</integer><key>FirstTime</key><true/>"
      "<key>vobiMonedas</key><integer>900");
  writeText(path, damaged);
  Preferences prefs;
  prefs.open(path);
  EXPECT_EQ(prefs.getInt("Idioma"), 1);
  EXPECT_TRUE(prefs.getBool("FirstTime"));
  // The half-read 900 is dropped, so the key counts as absent and the default comes back.
  EXPECT_EQ(prefs.getInt("vobiMonedas", -1), -1);
  // The copy exists right after open, before any flush could overwrite the original.
  EXPECT_EQ(readText(path + ".bad"), damaged);
  prefs.setInt("vobiMonedas", 5);
  ASSERT_TRUE(prefs.flush());

  Preferences back;
  back.open(path);
  EXPECT_EQ(back.getInt("vobiMonedas"), 5);
  // Neither the flush nor opening the repaired file may touch the copy of the damaged one.
  EXPECT_EQ(readText(path + ".bad"), damaged);
}

TEST(Preferences, ResetForgetsValuesAndTheFile) {
  TempFolder dir;
  Preferences& prefs = Preferences::shared();
  prefs.open(dir.file("Preferences.plist"));
  prefs.setBool("FirstTime", true);
  prefs.reset();
  EXPECT_FALSE(prefs.getBool("FirstTime"));
  // reset drops the path along with the values, so this flush has nowhere to write and FirstTime
  // does not reach the disk.
  EXPECT_FALSE(prefs.flush());
  EXPECT_FALSE(std::filesystem::exists(dir.file("Preferences.plist")));
}

}  // namespace
