// test_dictionary.cpp: dictionaries, their property-list files and their shared-handle rules.
#include "engine/data/dictionary.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "unit/engine/data/temp_folder.hpp"

namespace {

using engine::Dictionary;
using engine::DictionaryRef;
using testing_support::TempFolder;

// Thirteen bytes of UTF-8 in six characters: two-, three- and four-byte sequences.
const std::string kAccentedName = "Zo\xC3\xAB\xE2\x98\xBA\xC3\xB1\xF0\x9F\x98\x80";

DictionaryRef sampleRoster() {
  DictionaryRef roster = Dictionary::create();
  DictionaryRef pet = Dictionary::create();
  pet->setString("name", kAccentedName);
  pet->setInt("happyPoints", -1);
  pet->setString("note", "a < b && c > d \"quoted\" 'single'");
  DictionaryRef nested = Dictionary::create();
  nested->setInt("clothes", 3);
  pet->setObject("look", nested);
  pet->setObject("empty", Dictionary::create());
  // Keys deliberately out of alphabetical order: the file must keep this order.
  roster->setObject("Vobi2", pet);
  roster->setObject("Vobi0", pet->deepCopy());
  roster->setString("zeta", "");
  roster->setString("alpha", " two  spaces ");
  return roster;
}

TEST(Dictionary, SurvivesAWriteAndARead) {
  TempFolder dir;
  const std::string path = dir.file("Data_AllVobi.plist");
  DictionaryRef roster = sampleRoster();
  ASSERT_TRUE(roster->writeToFile(path));

  Dictionary::LoadStatus status{};
  DictionaryRef back = Dictionary::createWithContentsOfFile(path, &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Ok);
  EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"Vobi2", "Vobi0", "zeta", "alpha"}));
  DictionaryRef pet = back->dictionaryForKey("Vobi2");
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->allKeys(),
            (std::vector<std::string>{"name", "happyPoints", "note", "look", "empty"}));
  EXPECT_EQ(pet->stringForKey("name"), kAccentedName);
  EXPECT_EQ(pet->stringForKey("name").size(), 13u);
  EXPECT_EQ(pet->intForKey("happyPoints"), -1);
  EXPECT_EQ(pet->stringForKey("note"), "a < b && c > d \"quoted\" 'single'");
  ASSERT_TRUE(pet->dictionaryForKey("look"));
  EXPECT_EQ(pet->dictionaryForKey("look")->intForKey("clothes"), 3);
  ASSERT_TRUE(pet->dictionaryForKey("empty"));
  EXPECT_EQ(pet->dictionaryForKey("empty")->count(), 0u);
  EXPECT_EQ(back->stringForKey("alpha"), " two  spaces ");
  // Writing what was read gives the very same file.
  EXPECT_EQ(back->toXml(), roster->toXml());
  EXPECT_EQ(testing_support::readText(path), roster->toXml());
}

TEST(Dictionary, WritesMarkupCharactersOnlyEscaped) {
  DictionaryRef dict = Dictionary::create();
  dict->setString("k<&>", "<tag attr=\"x\">&amp;</tag>");
  std::string xml = dict->toXml();
  EXPECT_NE(xml.find("<key>k&lt;&amp;&gt;</key>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<string>&lt;tag attr=&quot;x&quot;&gt;&amp;amp;&lt;/tag&gt;</string>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(Dictionary::createWithXml(xml)->stringForKey("k<&>"), "<tag attr=\"x\">&amp;</tag>");
}

TEST(Dictionary, DropsWhatXmlCannotHoldAndKeepsTabsLineBreaksAndCarriageReturns) {
  DictionaryRef dict = Dictionary::create();
  // A control character, an invalid byte, a lone surrogate encoded in UTF-8 and U+FFFF.
  dict->setString("name", std::string("a\x01"
                                      "b\xFF"
                                      "c\xED\xA0\x80"
                                      "d\xEF\xBF\xBF"
                                      "e"));
  dict->setString("lines", "one\ttwo\nthree\rfour");
  Dictionary::LoadStatus status{};
  DictionaryRef back = Dictionary::createWithXml(dict->toXml(), &status);
  ASSERT_EQ(status, Dictionary::LoadStatus::Ok);
  EXPECT_EQ(back->stringForKey("name"), "abcde");
  EXPECT_EQ(back->stringForKey("lines"), "one\ttwo\nthree\rfour");
}

TEST(Dictionary, ReadsAHandWrittenListWithTypedLeavesArraysAndDuplicates) {
  const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>count</key><integer> 12 </integer>
  <key>ratio</key><real>0.5</real>
  <key>list</key><array><string>x</string><dict><key>a</key><string>b</string></dict></array>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>blob</key><data>AAEC</data>
  <key>when</key><date>2024-01-01T00:00:00Z</date>
  <!-- a comment between entries -->
  <key>dup</key><string>first</string>
  <key>section</key><dict><key>Dress3.png</key><dict/></dict>
  <key>text</key><string>caf&#233; <![CDATA[<raw>]]></string>
  <key>dup</key><string>last</string>
</dict>
</plist>
)";
  Dictionary::LoadStatus status{};
  DictionaryRef dict = Dictionary::createWithXml(xml, &status);
  ASSERT_EQ(status, Dictionary::LoadStatus::Ok);
  EXPECT_EQ(dict->allKeys(),
            (std::vector<std::string>{"count", "ratio", "on", "off", "dup", "section", "text"}));
  EXPECT_EQ(dict->stringForKey("count"), "12");
  EXPECT_EQ(dict->intForKey("count"), 12);
  EXPECT_EQ(dict->stringForKey("ratio"), "0.5");
  EXPECT_EQ(dict->intForKey("ratio"), 0);
  EXPECT_EQ(dict->stringForKey("on"), "true");
  EXPECT_EQ(dict->intForKey("on"), 1);
  EXPECT_EQ(dict->intForKey("off"), 0);
  EXPECT_EQ(dict->stringForKey("dup"), "last");
  ASSERT_TRUE(dict->dictionaryForKey("section"));
  EXPECT_TRUE(dict->dictionaryForKey("section")->hasKey("Dress3.png"));
  EXPECT_EQ(dict->stringForKey("text"), "caf\xC3\xA9 <raw>");
}

TEST(Dictionary, DamagedTextIsUnreadableAndGivesAnEmptyDictionary) {
  const std::string good = sampleRoster()->toXml();
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"garbage", "\x89PNG\r\n\x1A\n not a list"},
      {"mismatched tags", "<plist><dict><key>a</string><string>x</key></dict></plist>"},
      {"root is an array", "<plist><array><string>x</string></array></plist>"},
      {"no plist element", "<dict><key>a</key><string>x</string></dict>"},
      {"two roots", "<plist><dict/><dict/></plist>"},
      {"key without value", "<plist><dict><key>a</key></dict></plist>"},
      {"value without key", "<plist><dict><string>x</string></dict></plist>"},
      {"unknown element", "<plist><dict><key>a</key><number>1</number></dict></plist>"},
      {"element in a string", "<plist><dict><key>a</key><string>x<b/></string></dict></plist>"},
      {"text in a dict", "<plist><dict>loose<key>a</key><string>x</string></dict></plist>"},
  };
  for (const auto& [what, xml] : cases) {
    Dictionary::LoadStatus status = Dictionary::LoadStatus::Ok;
    DictionaryRef dict = Dictionary::createWithXml(xml, &status);
    EXPECT_EQ(status, Dictionary::LoadStatus::Unreadable) << what;
    ASSERT_TRUE(dict) << what;
    EXPECT_EQ(dict->count(), 0u) << what;
  }
}

// Files from a writer that did not escape names are recovered rather than lost.
TEST(Dictionary, ReadsARawAmpersandLeftByACarelessWriter) {
  Dictionary::LoadStatus status{};
  DictionaryRef dict = Dictionary::createWithXml(
      "<plist><dict><key>name</key><string>Tom & Jerry</string></dict></plist>", &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Ok);
  EXPECT_EQ(dict->stringForKey("name"), "Tom & Jerry");
  EXPECT_NE(dict->toXml().find("Tom &amp; Jerry"), std::string::npos);
}

TEST(Dictionary, TellsAMissingFileFromAnUnreadableOne) {
  TempFolder dir;
  Dictionary::LoadStatus status{};
  EXPECT_EQ(Dictionary::createWithContentsOfFile(dir.file("none.plist"), &status)->count(), 0u);
  EXPECT_EQ(status, Dictionary::LoadStatus::Missing);
  Dictionary::createWithContentsOfFile(dir.file("no-folder/none.plist"), &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Missing);

  testing_support::writeText(dir.file("cut.plist"), "<plist><dict><key>a</key>");
  Dictionary::createWithContentsOfFile(dir.file("cut.plist"), &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Unreadable);
  // A folder where the file should be cannot be read either.
  Dictionary::createWithContentsOfFile(dir.path(), &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Unreadable);
}

TEST(Dictionary, VeryDeepNestingIsRefusedInsteadOfExhaustingTheStack) {
  std::string open, close;
  for (int i = 0; i < 100000; ++i) {
    open += "<key>k</key><dict>";
    close += "</dict>";
  }
  Dictionary::LoadStatus status{};
  DictionaryRef dict =
      Dictionary::createWithXml("<plist><dict>" + open + close + "</dict></plist>", &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Unreadable);
  EXPECT_EQ(dict->count(), 0u);
}

TEST(Dictionary, ReadsNumbersLikeALenientAtoi) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"-1", -1},
      {"42", 42},
      {"  7", 7},
      {"+3", 3},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"3.9", 3},
      {"2147483647", INT_MAX},
      {"99999999999", INT_MAX},
      {"-99999999999999999999", INT_MIN},
      {"\t\n-8x", -8},
      {"true", 1},
      {"false", 0},
  };
  DictionaryRef dict = Dictionary::create();
  for (const auto& [text, expected] : cases) {
    dict->setString("v", text);
    EXPECT_EQ(dict->intForKey("v"), expected) << '"' << text << '"';
    EXPECT_EQ(engine::lenientInt(text), expected) << '"' << text << '"';
  }
  EXPECT_EQ(dict->intForKey("missing"), 0);
  dict->setObject("section", Dictionary::create());
  EXPECT_EQ(dict->intForKey("section"), 0);
  EXPECT_EQ(dict->stringForKey("section"), "");
  EXPECT_FALSE(dict->dictionaryForKey("v"));
  EXPECT_FALSE(dict->dictionaryForKey("missing"));
}

TEST(Dictionary, IsASharedHandleWhoseKeysKeepTheirPlace) {
  DictionaryRef roster = Dictionary::create();
  DictionaryRef pet = Dictionary::create();
  roster->setObject("Vobi0", pet);
  roster->setObject("Vobi1", Dictionary::create());
  roster->setString("Vobi2", "x");
  // A change through the held record is a change of the roster.
  pet->setInt("happyPoints", 40);
  EXPECT_EQ(roster->dictionaryForKey("Vobi0")->intForKey("happyPoints"), 40);
  // The same record under a second key before the first is removed (closing a gap).
  roster->setObject("Vobi1", roster->dictionaryForKey("Vobi0"));
  EXPECT_EQ(roster->dictionaryForKey("Vobi1"), pet);
  // Re-storing what a key already holds changes nothing; replacing keeps the position.
  roster->setObject("Vobi0", pet);
  roster->setInt("Vobi0", 5);
  EXPECT_EQ(roster->allKeys(), (std::vector<std::string>{"Vobi0", "Vobi1", "Vobi2"}));
  roster->removeObjectForKey("Vobi0");
  EXPECT_EQ(roster->allKeys(), (std::vector<std::string>{"Vobi1", "Vobi2"}));
  EXPECT_EQ(roster->dictionaryForKey("Vobi1")->intForKey("happyPoints"), 40);

  DictionaryRef copy = roster->deepCopy();
  copy->dictionaryForKey("Vobi1")->setInt("happyPoints", 0);
  EXPECT_EQ(pet->intForKey("happyPoints"), 40);
  roster->removeAllObjects();
  EXPECT_EQ(roster->count(), 0u);
  EXPECT_EQ(copy->count(), 2u);
}

TEST(Dictionary, RefusesNullAndCyclesSoThatItCanAlwaysBeWritten) {
  DictionaryRef outer = Dictionary::create();
  DictionaryRef inner = Dictionary::create();
  outer->setObject("inner", inner);
  inner->setObject("self", inner);
  inner->setObject("outer", outer);
  outer->setObject("outer", outer);
  outer->setObject("nothing", nullptr);
  EXPECT_EQ(outer->allKeys(), (std::vector<std::string>{"inner"}));
  EXPECT_EQ(inner->count(), 0u);
  // Sharing one dictionary under two keys is no cycle and stays allowed.
  outer->setObject("again", inner);
  EXPECT_EQ(outer->count(), 2u);
  EXPECT_EQ(Dictionary::createWithXml(outer->toXml())->count(), 2u);
}

// Standard readers must accept what we write, and we must read what they write.
TEST(Dictionary, IsUnderstoodByPythonsPlistlibBothWays) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  TempFolder dir;
  const std::string ours = dir.file("ours.plist");
  const std::string json = dir.file("ours.json");
  const std::string theirs = dir.file("theirs.plist");
  DictionaryRef dict = Dictionary::create();
  dict->setString("name", kAccentedName + " <&> \"'");
  dict->setString("cr", "a\rb\tc\nd");
  DictionaryRef nested = Dictionary::create();
  nested->setInt("n", -1);
  dict->setObject("nested", nested);
  ASSERT_TRUE(dict->writeToFile(ours));

  const std::string script =
      "import json, plistlib, sys\n"
      "d = plistlib.load(open(sys.argv[1], 'rb'))\n"
      "open(sys.argv[2], 'w').write(json.dumps(d, ensure_ascii=True))\n"
      "out = {'b': 1, 'a': {'x': 'caf\\u00e9 <&>'}, 'f': 0.25, 't': True, 'l': [1, 2]}\n"
      "open(sys.argv[3], 'wb').write(plistlib.dumps(out, sort_keys=False))\n";
  testing_support::writeText(dir.file("check.py"), script);
  const std::string command =
      "python3 " + dir.file("check.py") + " " + ours + " " + json + " " + theirs;
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(testing_support::readText(json),
            R"({"name": "Zo\u00eb\u263a\u00f1\ud83d\ude00 <&> \"'", "cr": "a\rb\tc\nd", )"
            R"("nested": {"n": "-1"}})");

  Dictionary::LoadStatus status{};
  DictionaryRef back = Dictionary::createWithContentsOfFile(theirs, &status);
  ASSERT_EQ(status, Dictionary::LoadStatus::Ok);
  EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"b", "a", "f", "t"}));
  EXPECT_EQ(back->intForKey("b"), 1);
  EXPECT_EQ(back->dictionaryForKey("a")->stringForKey("x"), "caf\xC3\xA9 <&>");
  EXPECT_EQ(back->stringForKey("f"), "0.25");
  EXPECT_EQ(back->intForKey("t"), 1);
}

}  // namespace
