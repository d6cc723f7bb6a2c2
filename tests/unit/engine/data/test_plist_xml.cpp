// test_plist_xml.cpp: text escaping, the writer's layout and a reader that never breaks.
#include "engine/data/plist_xml.hpp"

#include <gtest/gtest.h>

#include <random>

#include "engine/data/dictionary.hpp"

namespace {

using engine::Dictionary;
using engine::DictionaryRef;

TEST(PlistXml, EscapesMarkupAndDropsWhatXmlForbids) {
  // A character XML forbids is dropped, and so is an invalid sequence with all its bytes. Tab and
  // line feed pass through, while a carriage return becomes a reference because a parser would
  // otherwise turn it into a line feed. The NUL case gives its length, 5, since the literal would
  // otherwise end at the NUL.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "plain"},
      {"<&>\"'", "&lt;&amp;&gt;&quot;&apos;"},
      {"tab\tline\n", "tab\tline\n"},
      {"cr\r", "cr&#13;"},
      {std::string("nul\0x", 5), "nulx"},
      {"\x01\x08\x0B\x0C\x1F", ""},
      {"\x7F", "\x7F"},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"\xC3", ""},                      // sequence cut short
      {"\xC0\xAF", ""},                  // overlong '/'
      {"\xED\xA0\x80", ""},              // UTF-16 surrogate
      {"\xF4\x90\x80\x80", ""},          // past U+10FFFF
      {"\xEF\xBF\xBE\xEF\xBF\xBF", ""},  // U+FFFE, U+FFFF
      {"a\x80"
       "b",
       "ab"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(engine::plist::escapeText(text), expected);
  // cleanText drops the same forbidden characters but escapes nothing, so the < and the carriage
  // return stay as they are.
  EXPECT_EQ(engine::plist::cleanText("a<\x01\r"), "a<\r");
}

TEST(PlistXml, WritesTheStandardLayout) {
  // Calls follow the document order: a key comes before each value inside a dictionary, and each
  // beginDict has its endDict before finish is called.
  engine::plist::Writer writer;
  writer.beginDict();
  writer.key("flag");
  writer.boolean(true);
  writer.key("count");
  writer.integer(-3);
  writer.key("volume");
  // The real must be written as the short text 0.3, without the extra digits of its binary value.
  writer.real(0.3);
  writer.key("empty");
  // A dictionary closed with nothing in it is written as the single tag <dict/>.
  writer.beginDict();
  writer.endDict();
  writer.endDict();
  EXPECT_EQ(writer.finish(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n"
            "<dict>\n"
            "\t<key>flag</key>\n"
            "\t<true/>\n"
            "\t<key>count</key>\n"
            "\t<integer>-3</integer>\n"
            "\t<key>volume</key>\n"
            "\t<real>0.3</real>\n"
            "\t<key>empty</key>\n"
            "\t<dict/>\n"
            "</dict>\n"
            "</plist>\n");
}

// Damaged files are a fact of life (killed writes, hand edits): whatever the bytes, the reader
// must neither crash nor read something that it could not write back exactly.
TEST(PlistXml, MutatedInputsNeverCrashTheReader) {
  DictionaryRef pets = Dictionary::create();
  auto pet = Dictionary::create();
  pet->setString("name", "Zo\xC3\xAB <&>");
  pet->setInt("happyPoints", -600);
  pets->setObject("Vobi0", pet);
  pets->setObject("Vobi1", pet->deepCopy());
  // The seeds are valid lists in three styles: our own layout, typed leaves with an array and
  // CDATA, and nested dictionaries with a comment.
  const std::vector<std::string> seeds = {
      pets->toXml(),
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><integer>1</integer>"
      "<key>b</key><real>2.5</real><key>c</key><array><true/><dict/></array><key>d</key>"
      "<false/><key>e</key><string><![CDATA[x]]>&#233;&amp;</string></dict></plist>",
      "<plist><dict><key>s</key><dict><key>Dress1.png</key><dict><key>clothes</key>"
      "<string>1</string></dict></dict><!-- c --></dict></plist>",
  };
  // Whole tags and references are inserted because random bytes would rarely form them. The NUL
  // entry needs an explicit length, as a plain "\0" literal would become an empty string.
  const std::string tokens[] = {"<",         ">",
                                "/",         "&",
                                ";",         "\"",
                                "'",         "]]>",
                                "<![CDATA[", "<!--",
                                "-->",       "<dict>",
                                "</dict>",   "<key>",
                                "</key>",    "<string>",
                                "</string>", "<dict/>",
                                "&#0;",      "&#1;",
                                "&#xFFFE;",  "&lt;",
                                "\xC3",      "\xFF",
                                "\r",        std::string(1, '\0'),
                                "<array>",   "<true/>",
                                "<?",        "?>"};
  // A fixed seed repeats the same edits on each run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937 rng(20240611u);
  // Gives a number from 0 to n - 1. Zero is handled apart because n - 1 would wrap around to the
  // largest value.
  auto below = [&rng](std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  int readable = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text = seeds[below(seeds.size())];
    int edits = 1 + static_cast<int>(below(4));
    for (int e = 0; e < edits; ++e) {
      // The position may equal the length, which is valid for inserting, erasing and resizing but
      // not for indexing, hence the check in the first case.
      std::size_t at = below(text.size() + 1);
      switch (below(5)) {
        case 0:  // flip a byte
          if (at < text.size()) text[at] = static_cast<char>(below(256));
          break;
        case 1:  // insert a token
          text.insert(at, tokens[below(std::size(tokens))]);
          break;
        case 2:  // delete a range
          // Removes up to 15 bytes; erase stops at the end of the text if fewer are left.
          text.erase(at, below(16));
          break;
        case 3:  // duplicate a range
          // substr returns a separate copy, so inserting it into the same string is well defined.
          text.insert(at, text.substr(below(text.size() + 1), below(64)));
          break;
        case 4:  // cut the file
          text.resize(at);
          break;
      }
    }
    Dictionary::LoadStatus status{};
    engine::DictionaryRef read = Dictionary::createWithXml(text, &status);
    ASSERT_TRUE(read);
    // Unreadable promises an empty dictionary, so there is nothing to write back in this round.
    if (status == Dictionary::LoadStatus::Unreadable) {
      ASSERT_EQ(read->count(), 0u);
      continue;
    }
    // What was recovered from a damaged text must round-trip as well as a whole one.
    ++readable;
    const std::string written = read->toXml();
    Dictionary::LoadStatus again{};
    engine::DictionaryRef back = Dictionary::createWithXml(written, &again);
    // Damage may show in the first read, but the text written from it has to be read as Ok, not
    // merely as Salvaged.
    ASSERT_EQ(again, Dictionary::LoadStatus::Ok) << "input:\n" << text << "\nwritten:\n" << written;
    ASSERT_EQ(back->toXml(), written) << "input:\n" << text;
  }
  // The mutations must also reach the successful path, or the round trip above checks nothing.
  EXPECT_GT(readable, 100);
}

}  // namespace
