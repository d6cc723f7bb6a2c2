// test_dictionary.cpp: dictionaries, their property-list files and their shared-handle rules.
#include "engine/data/dictionary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

// The tests below lean on this exact content and order: Vobi2 is stored before Vobi0, so text cut
// just ahead of the Vobi0 key still holds one finished record. The values cover the awkward cases
// of the format, namely multi-byte text, markup characters, a negative number, a nested
// dictionary, an empty dictionary, an empty string and spaces at the edges.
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
  // A deep copy makes the second record separate from the first; storing pet again would put one
  // shared dictionary under both keys.
  roster->setObject("Vobi0", pet->deepCopy());
  // An empty value must still come back as a key, which the order check after reading relies on.
  roster->setString("zeta", "");
  // Leading, doubled and trailing spaces have to survive, so string text may not be trimmed or
  // collapsed by the reader.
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
  // Keys come back in the order they were inserted. A sorted container would give Vobi0 before
  // Vobi2 and alpha before zeta.
  EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"Vobi2", "Vobi0", "zeta", "alpha"}));
  DictionaryRef pet = back->dictionaryForKey("Vobi2");
  // ASSERT rather than EXPECT, because the lines after it dereference the handle.
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->allKeys(),
            (std::vector<std::string>{"name", "happyPoints", "note", "look", "empty"}));
  EXPECT_EQ(pet->stringForKey("name"), kAccentedName);
  // The size counts bytes, not characters: 1 + 1 + 2 + 3 + 2 + 4 = 13.
  EXPECT_EQ(pet->stringForKey("name").size(), 13u);
  EXPECT_EQ(pet->intForKey("happyPoints"), -1);
  EXPECT_EQ(pet->stringForKey("note"), "a < b && c > d \"quoted\" 'single'");
  ASSERT_TRUE(pet->dictionaryForKey("look"));
  EXPECT_EQ(pet->dictionaryForKey("look")->intForKey("clothes"), 3);
  // An empty dictionary is a value of its own: it comes back as a handle with count 0, whereas a
  // missing key gives a null handle.
  ASSERT_TRUE(pet->dictionaryForKey("empty"));
  EXPECT_EQ(pet->dictionaryForKey("empty")->count(), 0u);
  EXPECT_EQ(back->stringForKey("alpha"), " two  spaces ");
  // Writing what was read gives the very same file.
  EXPECT_EQ(back->toXml(), roster->toXml());
  // The file holds exactly the text of toXml, with nothing added before or after it.
  EXPECT_EQ(testing_support::readText(path), roster->toXml());
}

TEST(Dictionary, WritesMarkupCharactersOnlyEscaped) {
  DictionaryRef dict = Dictionary::create();
  // The value already contains the text &amp;, which shows whether escaping and unescaping are
  // applied exactly once.
  dict->setString("k<&>", "<tag attr=\"x\">&amp;</tag>");
  std::string xml = dict->toXml();
  EXPECT_NE(xml.find("<key>k&lt;&amp;&gt;</key>"), std::string::npos) << xml;
  // The ampersand of the existing &amp; is escaped again and becomes &amp;amp;. Leaving it alone
  // would make the reader return a bare & in its place.
  EXPECT_NE(xml.find("<string>&lt;tag attr=&quot;x&quot;&gt;&amp;amp;&lt;/tag&gt;</string>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(Dictionary::createWithXml(xml)->stringForKey("k<&>"), "<tag attr=\"x\">&amp;</tag>");
}

TEST(Dictionary, DropsWhatXmlCannotHoldAndKeepsTabsLineBreaksAndCarriageReturns) {
  // The value below is split into adjacent literals because a hex escape swallows the hex digits
  // after it: \x01 directly followed by b would be read as the single escape \x01b.
  DictionaryRef dict = Dictionary::create();
  // A control character, an invalid byte, a lone surrogate encoded in UTF-8 and U+FFFF.
  dict->setString("name", std::string("a\x01"
                                      "b\xFF"
                                      "c\xED\xA0\x80"
                                      "d\xEF\xBF\xBF"
                                      "e"));
  // XML parsers turn a raw carriage return into a line feed, so this value survives only if the
  // writer emits the carriage return as a character reference.
  dict->setString("lines", "one\ttwo\nthree\rfour");
  Dictionary::LoadStatus status{};
  DictionaryRef back = Dictionary::createWithXml(dict->toXml(), &status);
  ASSERT_EQ(status, Dictionary::LoadStatus::Ok);
  // Forbidden bytes vanish without a replacement character, and the letters around them close up.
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
  // Eleven entries give ten keys. The repeated dup keeps the place of its first appearance,
  // between when and section, but takes the value of the last one.
  EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"count", "ratio", "list", "on", "off",
                                                       "blob", "when", "dup", "section", "text"}));
  // The spaces around a number are dropped, so " 12 " reads as "12", unlike the spaces in a string
  // element.
  EXPECT_EQ(dict->stringForKey("count"), "12");
  EXPECT_EQ(dict->intForKey("count"), 12);
  EXPECT_EQ(dict->stringForKey("ratio"), "0.5");
  // Integer reading stops at the first character that is not a digit, so "0.5" gives 0.
  EXPECT_EQ(dict->intForKey("ratio"), 0);
  // A boolean element is seen through stringForKey as its name, and intForKey then maps "true" to
  // 1 and "false" to 0.
  EXPECT_EQ(dict->stringForKey("on"), "true");
  EXPECT_EQ(dict->intForKey("on"), 1);
  EXPECT_EQ(dict->intForKey("off"), 0);
  EXPECT_EQ(dict->stringForKey("dup"), "last");
  ASSERT_TRUE(dict->dictionaryForKey("section"));
  // The key's value is an empty dictionary, so hasKey is what tells that the entry is there.
  EXPECT_TRUE(dict->dictionaryForKey("section")->hasKey("Dress3.png"));
  // Three pieces are joined into one value: plain text, the reference 233 decoded to the two UTF-8
  // bytes C3 A9, and a CDATA section whose angle brackets are taken literally.
  EXPECT_EQ(dict->stringForKey("text"), "caf\xC3\xA9 <raw>");
  // Kinds the game never uses read as missing, and go back out exactly as they came in.
  EXPECT_EQ(dict->stringForKey("list"), "");
  EXPECT_FALSE(dict->dictionaryForKey("list"));
  const std::string written = dict->toXml();
  // The fragments include the indentation, one tab per level below the root dictionary, so they
  // check the layout as well as the content.
  for (const char* kept :
       {"\t<key>list</key>\n\t<array>\n\t\t<string>x</string>\n\t\t<dict>\n\t\t\t<key>a</key>\n"
        "\t\t\t<string>b</string>\n\t\t</dict>\n\t</array>\n",
        "\t<key>blob</key>\n\t<data>AAEC</data>\n",
        "\t<key>when</key>\n\t<date>2024-01-01T00:00:00Z</date>\n"})
    EXPECT_NE(written.find(kept), std::string::npos) << kept << "\nnot in\n" << written;
  // Written text is a fixed point: reading it and writing it again changes nothing.
  EXPECT_EQ(Dictionary::createWithXml(written)->toXml(), written);
}

// A reference to U+0000 (which XML cannot hold) stands for nothing; the text goes on after it.
TEST(Dictionary, AReferenceToACharacterXmlForbidsIsDroppedAndTheRestKept) {
  // References to a control character, a surrogate, U+FFFE or a number past U+10FFFF vanish like
  // the ones to U+0000, whether decimal, hexadecimal or padded with zeros. Valid ones are decoded:
  // 128035 is U+1F423, four bytes in UTF-8. An ampersand that starts no reference stays as it is.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"A&#0;B", "AB"},
      {"A&#x0;B", "AB"},
      {"A&#00000;B", "AB"},
      {"A&#1;&#x1F;B", "AB"},
      {"A&#xFFFE;B", "AB"},
      {"A&#xD800;B", "AB"},
      {"&#x41;&#66;&amp;", "AB&"},
      {"A & B", "A & B"},
      {"A&#x110000;B", "AB"},
      {"&#128035;", "\xF0\x9F\x90\xA3"},
  };
  for (const auto& [text, expected] : cases) {
    Dictionary::LoadStatus status{};
    // The key carries a forbidden reference too, so finding the value under "name" below shows
    // that keys follow the same rule as strings.
    DictionaryRef dict = Dictionary::createWithXml(
        "<plist><dict><key>n&#0;ame</key><string>" + text + "</string></dict></plist>", &status);
    // Dropping a forbidden reference does not count as damage, so the status stays Ok rather than
    // Salvaged.
    EXPECT_EQ(status, Dictionary::LoadStatus::Ok) << text;
    EXPECT_EQ(dict->stringForKey("name"), expected) << text;
  }
}

TEST(Dictionary, TextWithNothingToRecoverIsUnreadableAndGivesAnEmptyDictionary) {
  const std::string good = sampleRoster()->toXml();
  // None of these texts has a complete entry ahead of its fault, which is what separates
  // Unreadable from Salvaged.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"only NUL bytes", std::string(300, '\0')},
      {"cut before the first entry", good.substr(0, good.find("<key>"))},
      {"garbage", "\x89PNG\r\n\x1A\n not a list"},
      {"mismatched tags", "<plist><dict><key>a</string><string>x</key></dict></plist>"},
      {"an array of strings", "<plist><array><string>x</string></array></plist>"},
      {"key without value", "<plist><dict><key>a</key></dict></plist>"},
      {"value without key", "<plist><dict><string>x</string></dict></plist>"},
      {"unknown element first", "<plist><dict><key>a</key><number>1</number></dict></plist>"},
      {"element in a string", "<plist><dict><key>a</key><string>x<b/></string></dict></plist>"},
      {"a broken binary list", "bplist00 and then nothing of the kind"},
  };
  for (const auto& [what, xml] : cases) {
    // Starting from Ok makes the check fail if the reader returns without setting the status.
    Dictionary::LoadStatus status = Dictionary::LoadStatus::Ok;
    DictionaryRef dict = Dictionary::createWithXml(xml, &status);
    EXPECT_EQ(status, Dictionary::LoadStatus::Unreadable) << what;
    // Even a failed load returns a usable empty dictionary, so callers can use the result without
    // a null check.
    ASSERT_TRUE(dict) << what;
    EXPECT_EQ(dict->count(), 0u) << what;
  }
}

// A roster cut anywhere (a full disk, a write killed by an older version) keeps every record
// whose closing tag came before the cut, each exactly as it was; the cut one is left out.
TEST(Dictionary, ACutRosterKeepsEveryRecordCompleteBeforeTheCut) {
  DictionaryRef roster = Dictionary::create();
  for (int i = 0; i < 4; ++i) {
    DictionaryRef pet = sampleRoster()->dictionaryForKey("Vobi2")->deepCopy();
    // The slot number makes the four records differ, so a record returned under the wrong key
    // would show up in the comparison below.
    pet->setInt("slot", i);
    roster->setObject("Vobi" + std::to_string(i), pet);
  }
  const std::string xml = roster->toXml();
  std::vector<std::size_t> ends;  // where each record's closing tag ends
  // A line break, one tab and the closing tag match just the ends of the records: the nested
  // "look" dictionary closes behind two tabs and the root behind none. The pattern is 9 characters
  // long, hence the + 9 to reach the offset just past the tag.
  for (std::size_t at = xml.find("\n\t</dict>"); at != std::string::npos;
       at = xml.find("\n\t</dict>", at + 1))
    ends.push_back(at + 9);
  ASSERT_EQ(ends.size(), 4u);
  // Each prefix of the text is tried, from the empty one up to the one that lacks just the last
  // character.
  for (std::size_t cut = 0; cut < xml.size(); ++cut) {
    Dictionary::LoadReport report;
    DictionaryRef back = Dictionary::fromBytes(std::string_view(xml).substr(0, cut), report);
    // A prefix of length cut holds the bytes 0 to cut - 1, so a record whose end offset equals cut
    // is whole. With an end of 500, a cut at 500 keeps the record and a cut at 499 loses it.
    const std::size_t complete = static_cast<std::size_t>(
        std::count_if(ends.begin(), ends.end(), [cut](std::size_t end) { return end <= cut; }));
    ASSERT_EQ(back->count(), complete) << "cut at " << cut << ": " << xml.substr(0, cut);
    for (std::size_t i = 0; i < complete; ++i) {
      const std::string key = "Vobi" + std::to_string(i);
      ASSERT_EQ(back->dictionaryForKey(key)->toXml(), roster->dictionaryForKey(key)->toXml());
    }
    // Ok is let through because a cut can lose nothing that matters: the last one removes just the
    // final line break. The record count above has been checked in that case too.
    if (report.status != Dictionary::LoadStatus::Ok) {
      // One complete record is enough for Salvaged; with none, the text is Unreadable and
      // recovered is 0.
      EXPECT_EQ(report.status,
                complete ? Dictionary::LoadStatus::Salvaged : Dictionary::LoadStatus::Unreadable);
      EXPECT_EQ(report.recovered, complete);
    }
  }
}

// Other damage: what came before it is kept, and layouts other writers use are read whole.
TEST(Dictionary, DamagedOrForeignLayoutsKeepWhatCanBeRead) {
  const std::string good = sampleRoster()->toXml();
  // The outer dictionary is left open on purpose, so that each case below can close it in its own
  // way.
  const std::string pets =
      "<dict><key>Vobi0</key><dict><key>name</key><string>Ana</string></dict>"
      "<key>Vobi1</key><dict><key>name</key><string>Leo</string></dict>";
  // The offset where the second record's entry begins. Text cut here holds Vobi2 complete and
  // nothing of Vobi0.
  const std::size_t second = good.find("\t<key>Vobi0</key>");
  // The expected keys serve twice: in order, as the content of the result, and by their number, as
  // the recovered count of the report.
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> keys;
  };
  // Reading stops at a broken entry and does not resume: after the unknown number element, the
  // intact Vobi0, zeta and alpha are given up. NUL bytes inside the text are skipped instead, so
  // there the four keys survive. Where two roots are present, the first one is used.
  const std::vector<Case> cases = {
      {"NUL bytes inside",
       good.substr(0, 300) + std::string(5, '\0') + good.substr(300),
       {"Vobi2", "Vobi0", "zeta", "alpha"}},
      {"zeros over the end", good.substr(0, second) + std::string(400, '\0'), {"Vobi2"}},
      {"a broken entry in the middle",
       good.substr(0, second) + "<key>bad</key><number>1</number>" + good.substr(second),
       {"Vobi2"}},
      {"no plist element", pets + "</dict>", {"Vobi0", "Vobi1"}},
      {"text between entries",
       "<plist><dict>stray<key>a</key><string>x</string></dict></plist>",
       {"a"}},
      {"two roots", "<plist>" + pets + "</dict><dict/></plist>", {"Vobi0", "Vobi1"}},
      {"a roster inside an array",
       "<plist><array>" + pets + "</dict></array></plist>",
       {"Vobi0", "Vobi1"}},
  };
  for (const Case& c : cases) {
    Dictionary::LoadReport report;
    DictionaryRef dict = Dictionary::fromBytes(c.text, report);
    // Salvaged is expected even where no key is lost, because the text was not a well-formed list
    // with a single root dictionary.
    EXPECT_EQ(report.status, Dictionary::LoadStatus::Salvaged) << c.what;
    EXPECT_EQ(dict->allKeys(), c.keys) << c.what;
    EXPECT_EQ(report.recovered, c.keys.size()) << c.what;
    EXPECT_FALSE(report.damage.empty()) << c.what;
  }
  Dictionary::LoadReport report;
  // When the root is an array of records, the callback names them. Its index counts dictionaries
  // rather than array positions: the string between the two records is skipped, and Leo, third in
  // the array, gets index 1 and so the key Vobi1.
  DictionaryRef records = Dictionary::fromBytes(
      "<plist><array><dict><key>name</key><string>Ana</string></dict><string>x</string>"
      "<dict><key>name</key><string>Leo</string></dict></array></plist>",
      report, [](std::size_t i, const Dictionary&) { return "Vobi" + std::to_string(i); });
  EXPECT_EQ(records->allKeys(), (std::vector<std::string>{"Vobi0", "Vobi1"}));
  EXPECT_EQ(records->dictionaryForKey("Vobi1")->stringForKey("name"), "Leo");
}

// A roster written by Python's plistlib in the binary form (FMT_BINARY): the pets of
// roster/two, the first one with a list, data, a date and an integer among its values.
std::string binaryRoster() {
  // VOBI_TEST_FIXTURES has to be defined by the build as the fixtures folder. Wrapping it in
  // std::string lets the rest of the path be appended with +.
  return testing_support::readText(std::string(VOBI_TEST_FIXTURES) +
                                   "/saves/binary/Data_AllVobi.plist");
}

TEST(Dictionary, ABinaryPropertyListIsReadWholeAndWrittenBackAsXml) {
  const std::string binary = binaryRoster();
  // Checks the signature of the binary form first, so a wrong fixture stops the test here and not
  // in the value checks.
  ASSERT_EQ(binary.substr(0, 8), "bplist00");
  Dictionary::LoadReport report;
  DictionaryRef roster = Dictionary::fromBytes(binary, report);
  // A binary list is reported as Salvaged, not Ok, even when both of its records are read whole.
  EXPECT_EQ(report.status, Dictionary::LoadStatus::Salvaged);
  EXPECT_EQ(report.recovered, 2u);
  ASSERT_EQ(roster->allKeys(), (std::vector<std::string>{"Vobi0", "Vobi1"}));
  DictionaryRef luz = roster->dictionaryForKey("Vobi0");
  EXPECT_EQ(luz->stringForKey("name"), "Luz \xC3\xB1 \xF0\x9F\x90\xA3");
  EXPECT_EQ(luz->intForKey("body"), 3);
  EXPECT_EQ(luz->intForKey("happyPoints"), 250);
  EXPECT_EQ(luz->intForKey("rangoFood"), 8);
  EXPECT_EQ(roster->dictionaryForKey("Vobi1")->stringForKey("name"), "Nico");
  const std::string xml = roster->toXml();
  // Values that the typed getters do not expose, such as data, dates and arrays, still have to be
  // carried over into the XML form.
  EXPECT_NE(xml.find("<data>AAEC</data>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<date>2024-01-01T00:00:00Z</date>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<array>\n\t\t\t<string>ball</string>\n\t\t\t<integer>2</integer>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(Dictionary::createWithXml(xml)->toXml(), xml);

  // Every cut or flipped byte is refused or read, never a crash (the sanitizers watch).
  for (std::size_t at = 0; at < binary.size(); ++at) {
    std::string broken = binary;
    // XOR with a non-zero mask changes the byte at each position; for example 0x62 becomes 0x38.
    broken[at] = static_cast<char>(broken[at] ^ 0x5A);
    Dictionary::fromBytes(broken, report);
    // The results are ignored on purpose, since a damaged binary list may be read or refused. The
    // same index serves as the length of the prefix.
    Dictionary::fromBytes(std::string_view(binary).substr(0, at), report);
  }
}

// Files from a writer that did not escape names are recovered rather than lost.
TEST(Dictionary, ReadsARawAmpersandLeftByACarelessWriter) {
  Dictionary::LoadStatus status{};
  DictionaryRef dict = Dictionary::createWithXml(
      "<plist><dict><key>name</key><string>Tom & Jerry</string></dict></plist>", &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Ok);
  EXPECT_EQ(dict->stringForKey("name"), "Tom & Jerry");
  // Writing escapes the ampersand that was read raw, so the file is well-formed after one load and
  // save.
  EXPECT_NE(dict->toXml().find("Tom &amp; Jerry"), std::string::npos);
}

TEST(Dictionary, TellsAMissingFileFromAnUnreadableOne) {
  TempFolder dir;
  Dictionary::LoadStatus status{};
  // A missing file also gives an empty dictionary instead of null, which is why count can be
  // called directly on the result.
  EXPECT_EQ(Dictionary::createWithContentsOfFile(dir.file("none.plist"), &status)->count(), 0u);
  EXPECT_EQ(status, Dictionary::LoadStatus::Missing);
  // A missing parent folder is reported in the same way as a missing file.
  Dictionary::createWithContentsOfFile(dir.file("no-folder/none.plist"), &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Missing);

  // The file exists but its one key has no value, so nothing can be recovered and the answer must
  // differ from Missing.
  testing_support::writeText(dir.file("cut.plist"), "<plist><dict><key>a</key>");
  Dictionary::createWithContentsOfFile(dir.file("cut.plist"), &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Unreadable);
  // A folder where the file should be cannot be read either.
  Dictionary::createWithContentsOfFile(dir.path(), &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Unreadable);
}

TEST(Dictionary, VeryDeepNestingIsRefusedInsteadOfExhaustingTheStack) {
  std::string open, close;
  // The opening and closing tags are built separately and joined below, which gives 100000
  // properly nested dictionaries. Depth is therefore the one reason to refuse the text.
  for (int i = 0; i < 100000; ++i) {
    open += "<key>k</key><dict>";
    close += "</dict>";
  }
  Dictionary::LoadStatus status{};
  DictionaryRef dict =
      Dictionary::createWithXml("<plist><dict>" + open + close + "</dict></plist>", &status);
  EXPECT_EQ(status, Dictionary::LoadStatus::Unreadable);
  // The whole chain hangs from a single top-level entry that never completes, so nothing is
  // salvaged.
  EXPECT_EQ(dict->count(), 0u);
}

TEST(Dictionary, ReadsNumbersLikeALenientAtoi) {
  // The rule is to skip leading white space, take an optional sign and read digits up to the first
  // other character. No digits give 0, values out of range stop at INT_MAX or INT_MIN, and the
  // word "true" counts as 1.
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
    // The free function must agree with intForKey, which is why both are checked on the same text.
    EXPECT_EQ(engine::lenientInt(text), expected) << '"' << text << '"';
  }
  EXPECT_EQ(dict->intForKey("missing"), 0);
  dict->setObject("section", Dictionary::create());
  // Asking for the wrong kind behaves like asking for a missing key: 0 for a number, an empty
  // string for text and a null handle for a dictionary.
  EXPECT_EQ(dict->intForKey("section"), 0);
  EXPECT_EQ(dict->stringForKey("section"), "");
  EXPECT_FALSE(dict->dictionaryForKey("v"));
  EXPECT_FALSE(dict->dictionaryForKey("missing"));
}

TEST(Dictionary, IsASharedHandleWhoseKeysKeepTheirPlace) {
  DictionaryRef roster = Dictionary::create();
  DictionaryRef pet = Dictionary::create();
  // The roster stores the handle and makes no copy, so pet and the entry stay the same record.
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
  // This replaces the dictionary under Vobi0 with a number. The record itself lives on, held by
  // pet and by the Vobi1 entry.
  roster->setInt("Vobi0", 5);
  EXPECT_EQ(roster->allKeys(), (std::vector<std::string>{"Vobi0", "Vobi1", "Vobi2"}));
  // Removal takes out the entry and closes the gap; the order of the remaining keys is unchanged.
  roster->removeObjectForKey("Vobi0");
  EXPECT_EQ(roster->allKeys(), (std::vector<std::string>{"Vobi1", "Vobi2"}));
  EXPECT_EQ(roster->dictionaryForKey("Vobi1")->intForKey("happyPoints"), 40);

  // The copy clones nested dictionaries as well, so the change made through it on the next line
  // does not reach pet.
  DictionaryRef copy = roster->deepCopy();
  copy->dictionaryForKey("Vobi1")->setInt("happyPoints", 0);
  EXPECT_EQ(pet->intForKey("happyPoints"), 40);
  roster->removeAllObjects();
  EXPECT_EQ(roster->count(), 0u);
  // Clearing the roster leaves the copy with its own two entries, Vobi1 and Vobi2.
  EXPECT_EQ(copy->count(), 2u);
}

TEST(Dictionary, RefusesNullAndCyclesSoThatItCanAlwaysBeWritten) {
  DictionaryRef outer = Dictionary::create();
  DictionaryRef inner = Dictionary::create();
  // This link has to be stored first: it is what turns putting outer into inner, two lines down,
  // into a cycle.
  outer->setObject("inner", inner);
  // Refused insertions leave no key behind, whether the cycle is direct as here, runs through
  // another dictionary as on the next line, or the value is null.
  inner->setObject("self", inner);
  inner->setObject("outer", outer);
  outer->setObject("outer", outer);
  outer->setObject("nothing", nullptr);
  EXPECT_EQ(outer->allKeys(), (std::vector<std::string>{"inner"}));
  EXPECT_EQ(inner->count(), 0u);
  // Sharing one dictionary under two keys is no cycle and stays allowed.
  outer->setObject("again", inner);
  EXPECT_EQ(outer->count(), 2u);
  // The shared dictionary is written out once under each key, so both entries are there after
  // reading.
  EXPECT_EQ(Dictionary::createWithXml(outer->toXml())->count(), 2u);
}

// Standard readers must accept what we write, and we must read what they write.
TEST(Dictionary, IsUnderstoodByPythonsPlistlibBothWays) {
  // The shell looks for python3 on the path; without it the test is skipped rather than failed.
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

  // The script dumps our file as ASCII-only JSON, which allows a plain text comparison, and writes
  // a list of its own. sort_keys=False keeps b ahead of a, so the order check below means
  // something.
  const std::string script =
      "import json, plistlib, sys\n"
      "d = plistlib.load(open(sys.argv[1], 'rb'))\n"
      "open(sys.argv[2], 'w').write(json.dumps(d, ensure_ascii=True))\n"
      "out = {'b': 1, 'a': {'x': 'caf\\u00e9 <&>'}, 'f': 0.25, 't': True, 'l': [1, 2]}\n"
      "open(sys.argv[3], 'wb').write(plistlib.dumps(out, sort_keys=False))\n";
  testing_support::writeText(dir.file("check.py"), script);
  const std::string command =
      "python3 " + dir.file("check.py") + " " + ours + " " + json + " " + theirs;
  // An exception in the script, such as plistlib rejecting our file, gives a non-zero exit status
  // and fails here.
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The nested number appears as the string "-1" because setInt stores its value as text, not as
  // an integer element.
  EXPECT_EQ(testing_support::readText(json),
            R"({"name": "Zo\u00eb\u263a\u00f1\ud83d\ude00 <&> \"'", "cr": "a\rb\tc\nd", )"
            R"("nested": {"n": "-1"}})");

  Dictionary::LoadStatus status{};
  DictionaryRef back = Dictionary::createWithContentsOfFile(theirs, &status);
  ASSERT_EQ(status, Dictionary::LoadStatus::Ok);
  EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"b", "a", "f", "t", "l"}));
  EXPECT_EQ(back->intForKey("b"), 1);
  EXPECT_EQ(back->dictionaryForKey("a")->stringForKey("x"), "caf\xC3\xA9 <&>");
  EXPECT_EQ(back->stringForKey("f"), "0.25");
  EXPECT_EQ(back->intForKey("t"), 1);
  // The list the game does not use goes back out as it came in.
  ASSERT_TRUE(back->writeToFile(ours));
  // Python compares by type as well as value, so a list written back as strings would fail the
  // assert and give a non-zero exit status.
  const std::string reread =
      "import plistlib, sys\n"
      "assert plistlib.load(open(sys.argv[1], 'rb'))['l'] == [1, 2]\n";
  testing_support::writeText(dir.file("reread.py"), reread);
  EXPECT_EQ(std::system(("python3 " + dir.file("reread.py") + " " + ours).c_str()), 0);
}

}  // namespace
