// test_saves.cpp: the save files against what a family computer does to them: damaged twice,
// cut short, written by other tools, left with stray files, pipes and junk, clocks set back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/data/dictionary.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using scenario::findNode;
using scenario::RunResult;
using scenario::Scenario;

using scenario::kToRoster;

std::string fixtureFile(const std::string& name) {
  return scenario::readFile(std::string(VOBI_TEST_FIXTURES) + "/" + name);
}

engine::DictionaryRef stored(const Scenario& s, const std::string& file) {
  engine::Dictionary::LoadStatus status{};
  auto dict = engine::Dictionary::createWithContentsOfFile(s.dataFile(file), &status);
  EXPECT_EQ(status, engine::Dictionary::LoadStatus::Ok) << file << " does not read back whole";
  return dict;
}

// The names of the stored pets by slot key.
std::map<std::string, std::string> storedNames(const Scenario& s) {
  std::map<std::string, std::string> names;
  auto roster = stored(s, "Data_AllVobi.plist");
  for (const std::string& key : roster->allKeys())
    if (auto pet = roster->dictionaryForKey(key)) names[key] = pet->stringForKey("name");
  return names;
}

// The text of the file up to the first byte of its second pet: the first pet complete, the
// second cut short.
std::string cutInSecondPet(const std::string& xml) {
  return xml.substr(0, xml.find("<key>name</key>", xml.find("<key>Vobi1</key>")) + 10);
}

// A second damage is kept beside the first, never over it, for both files, and the log says
// where each copy really went.
TEST(Saves, EveryDamagedVersionIsKeptUnderItsOwnName) {
  Scenario s;
  s.fixture("roster/two");
  const std::string roster = cutInSecondPet(s.readData("Data_AllVobi.plist"));
  const std::string purchases = "<plist><dict><key>purchaseDress</key><dict><key>Dre";
  scenario::writeFile(s.dataFile("Data_AllVobi.plist"), roster);
  scenario::writeFile(s.dataFile("Data_FashionShops.plist"), purchases);
  for (const char* file : {"Data_AllVobi.plist.bad", "Data_FashionShops.plist.bad"})
    scenario::writeFile(s.dataFile(file), "the first damage, kept a month ago");

  RunResult r = s.run(kToRoster + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(s.readData("Data_AllVobi.plist.bad.2"), roster);
  EXPECT_EQ(s.readData("Data_FashionShops.plist.bad.2"), purchases);
  for (const char* file : {"Data_AllVobi.plist.bad", "Data_FashionShops.plist.bad"})
    EXPECT_EQ(s.readData(file), "the first damage, kept a month ago") << file;
  EXPECT_TRUE(r.logged("guardado como " + s.dataFile("Data_AllVobi.plist.bad.2")));
  for (const std::string& line : r.log)
    EXPECT_FALSE(line.ends_with("guardado como " + s.dataFile("Data_AllVobi.plist.bad"))) << line;
  // The same damage met again at the next launch is not copied a third time.
  scenario::writeFile(s.dataFile("Data_AllVobi.plist"), roster);
  RunResult again = s.run("wait 0.2\nquit\n");
  EXPECT_TRUE(again.logged({"ya guardado como", "Data_AllVobi.plist.bad.2"}));
  EXPECT_FALSE(fs::exists(s.dataFile("Data_AllVobi.plist.bad.3")));
}

// One bad spot no longer hides every pet: what can be read is played with, the damaged file
// is kept aside, and the log counts the pets recovered.
TEST(Saves, ADamagedOrForeignRosterStillShowsEveryPetThatCanBeRead) {
  const std::string good = fixtureFile("roster/two/Data_AllVobi.plist");
  const std::size_t pets = good.find("<key>Vobi0</key>");
  // The first pet's record, from its <dict> to its </dict>.
  const std::size_t open = good.find("<dict>", pets);
  const std::string firstPet = good.substr(open, good.find("\n\t</dict>", open) + 9 - open);
  struct Case {
    const char* what;
    std::string bytes;
    std::map<std::string, std::string> names;
  };
  const std::vector<Case> cases = {
      {"cut short in the second pet", cutInSecondPet(good), {{"Vobi0", "Lupita"}}},
      {"a NUL byte",
       good.substr(0, 400) + std::string(1, '\0') + good.substr(400),
       {{"Vobi0", "Lupita"}, {"Vobi1", "Nico"}}},
      {"zeros over its end", good.substr(0, pets) + std::string(2000, '\0'), {}},
      {"a binary property list",
       fixtureFile("saves/binary/Data_AllVobi.plist"),
       {{"Vobi0", "Luz ñ 🐣"}, {"Vobi1", "Nico"}}},
      {"an array at the root",
       "<plist><array>" + firstPet + "</array></plist>",
       {{"Vobi0", "Lupita"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    scenario::writeFile(s.dataFile("Data_AllVobi.plist"), c.bytes);
    RunResult r = s.run(kToRoster + "dump " + s.file("roster.json") + "\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(s.readData("Data_AllVobi.plist.bad"), c.bytes);
    EXPECT_TRUE(r.logged(
        {"Registros recuperados", "Data_AllVobi.plist: " + std::to_string(c.names.size())}));
    EXPECT_EQ(storedNames(s), c.names);
    const json tree = s.readJson(s.file("roster.json"));
    for (const auto& [slot, name] : c.names)
      EXPECT_TRUE(findNode(tree, [&](const json& n) { return n["text"] == name; })) << name;
  }
}

// What the game does not understand is not its to drop: lists, data, dates and sections under a
// pet go back into the file as they were, through the roster's writes and a bath's.
TEST(Saves, ValuesOfKindsTheGameDoesNotUseSurviveEveryWrite) {
  Scenario s;
  s.fixture("roster/two");
  const std::string extras =
      "<key>toys</key>\n\t\t<array>\n\t\t\t<string>ball</string>\n\t\t\t<integer>2</integer>\n"
      "\t\t</array>\n\t\t<key>photo</key>\n\t\t<data>AAEC</data>\n\t\t<key>born</key>\n"
      "\t\t<date>2024-01-01T00:00:00Z</date>\n\t\t<key>extra</key>\n\t\t<dict>\n"
      "\t\t\t<key>a</key>\n\t\t\t<string>b</string>\n\t\t</dict>\n\t\t";
  std::string roster = s.readData("Data_AllVobi.plist");
  roster.insert(roster.find("<key>body</key>"), extras);
  scenario::writeFile(s.dataFile("Data_AllVobi.plist"), roster);

  RunResult r = s.run(kToRoster + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.logged("Written"));
  const std::string written = s.readData("Data_AllVobi.plist");
  EXPECT_NE(written.find(extras.substr(0, extras.size() - 2)), std::string::npos) << written;
  EXPECT_FALSE(fs::exists(s.dataFile("Data_AllVobi.plist.bad")));
}

// Leftovers at the temporary names (a folder, a link, files of killed writes) never stop a
// save; those of ours are cleared at launch.
TEST(Saves, LeftoversOfKilledWritesNeverBlockASave) {
  Scenario s;
  s.fixture("roster/two");
  fs::create_directory(s.dataFile("Data_AllVobi.plist.tmp"));
  fs::create_symlink("/dev/null", s.dataFile("Data_FashionShops.plist.tmp"));
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::vector<std::string> stale = {
      "Data_AllVobi.plist.bad.tmp", "Data_AllVobi.plist.tmp-" + std::to_string(gone) + "-k1ll3d",
      "Preferences.plist.tmp-" + std::to_string(gone) + "-k1ll3d"};
  for (const std::string& name : stale)
    scenario::writeFile(s.dataFile(name), "half a file");

  RunResult r = s.run(kToRoster + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_FALSE(r.logged("Written falied"));
  EXPECT_NE(s.readData("Data_AllVobi.plist").find("<key>diaHeal</key>"), std::string::npos)
      << "the roster's visit did not reach the file";
  for (const std::string& name : stale)
    EXPECT_FALSE(fs::exists(s.dataFile(name))) << name;
  EXPECT_TRUE(fs::is_directory(s.dataFile("Data_AllVobi.plist.tmp")));
  for (const auto& entry : fs::directory_iterator(s.dataDir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// A pipe where a save file belongs would block a plain read for ever: it is taken for a damaged
// file, moved aside, and the game plays and saves.
TEST(Saves, APipeInPlaceOfASaveFileNeverHangsTheGame) {
  Scenario s;
  for (const char* file : {"Data_AllVobi.plist", "Data_FashionShops.plist", "Preferences.plist"})
    ASSERT_EQ(::mkfifo(s.dataFile(file).c_str(), 0644), 0) << file;
  RunResult r = s.run(kToRoster + "tap-picture VobieSelect1.png\nwait 2\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << "stopped after two minutes: " << r.err.substr(0, 2000);
  for (const char* file : {"Data_AllVobi.plist", "Data_FashionShops.plist", "Preferences.plist"}) {
    EXPECT_TRUE(fs::is_regular_file(s.dataFile(file))) << file;
    EXPECT_TRUE(fs::is_fifo(s.dataFile(std::string(file) + ".bad"))) << file;
  }
  EXPECT_EQ(stored(s, "Data_AllVobi.plist")->count(), 1u);  // the capsule hatched and was saved
}

// Keys of no pet, however many, cost the roster's visit nothing and are kept; a file far beyond
// any save's size is not read at all but kept aside, and the game starts afresh.
TEST(Saves, AThousandfoldRosterIsVisitedAtOnceAndAHugeFileIsSetAside) {
  Scenario s;
  s.fixture("roster/three");
  auto roster = stored(s, "Data_AllVobi.plist");
  // The middle pet has waited three days for everything: at 50 points a day for each need it
  // runs away.
  roster->dictionaryForKey("Vobi1")->setString("happyPoints", "-350");
  for (const char* need : {"Bathroom", "Food", "Heal"})
    roster->dictionaryForKey("Vobi1")->setString(std::string("dia") + need, "3");
  // Written as text: storing them one by one would look each key up among all the others.
  std::string xml = roster->toXml();
  std::string strays;
  for (int i = 0; i < 80000; ++i)
    strays += "\t<key>stray" + std::to_string(i) + "</key>\n\t<string>" + std::to_string(i) +
              "</string>\n";
  xml.insert(xml.rfind("</dict>"), strays);
  scenario::writeFile(s.dataFile("Data_AllVobi.plist"), xml);
  const std::vector<std::string> before = {roster->dictionaryForKey("Vobi0")->stringForKey("name"),
                                           roster->dictionaryForKey("Vobi2")->stringForKey("name")};

  RunResult r = s.run(kToRoster + "dump " + s.file("roster.json") + "\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << "stopped after two minutes";
  EXPECT_TRUE(r.logged("Cantidad Huidos:1"));
  auto after = stored(s, "Data_AllVobi.plist");
  EXPECT_EQ(after->count(), 80002u);
  EXPECT_EQ(after->dictionaryForKey("Vobi0")->stringForKey("name"), before[0]);
  EXPECT_EQ(after->dictionaryForKey("Vobi1")->stringForKey("name"), before[1]);
  EXPECT_FALSE(after->hasKey("Vobi2"));
  EXPECT_EQ(after->stringForKey("stray79999"), "79999");
  // Two cards and the third place's capsule: keys of no pet are no cards.
  const json tree = s.readJson(s.file("roster.json"));
  int cards = 0;
  findNode(tree, [&](const json& n) {
    cards += n["type"] == "menu-item" && n["tag"].is_number() && n["tag"] >= 0;
    return false;
  });
  EXPECT_EQ(cards, 3);

  Scenario huge;
  scenario::writeFile(huge.dataFile("Data_AllVobi.plist"), "");
  fs::resize_file(huge.dataFile("Data_AllVobi.plist"), (std::uintmax_t{32} << 20) + 1);
  RunResult big = huge.run(kToRoster + "quit\n");
  ASSERT_EQ(big.exitCode, 0) << big.err;
  EXPECT_TRUE(big.logged({"Data_AllVobi.plist", "larger than 32 MiB"}));
  EXPECT_EQ(fs::file_size(huge.dataFile("Data_AllVobi.plist.bad")), (std::uintmax_t{32} << 20) + 1);
  EXPECT_EQ(stored(huge, "Data_AllVobi.plist")->count(), 0u);
}

// The stamps carry no year. A clock set back almost a year would read them as weeks old and
// every pet would run away; before the last visit, no time passes.
TEST(Saves, SettingTheClockBackAYearNeverMakesThePetsRunAway) {
  Scenario s;
  s.fixture("roster/two");
  ASSERT_EQ(s.run(kToRoster + "quit\n").exitCode, 0);  // 2024-05-06 10:00, two hours after care
  s.now("2023-05-20 10:00");
  RunResult back = s.run(kToRoster + "quit\n");
  ASSERT_EQ(back.exitCode, 0) << back.err;
  EXPECT_TRUE(back.logged("Cantidad Huidos:0"));
  EXPECT_EQ(storedNames(s),
            (std::map<std::string, std::string>{{"Vobi0", "Lupita"}, {"Vobi1", "Nico"}}));
  for (const char* slot : {"Vobi0", "Vobi1"}) {
    auto pet = stored(s, "Data_AllVobi.plist")->dictionaryForKey(slot);
    ASSERT_TRUE(pet) << slot << " ran away";
    EXPECT_EQ(pet->intForKey("happyPoints"), 0);
  }
  // Back to the right date a day later: time runs again from the last visit.
  s.now("2024-05-08 10:00");
  RunResult later = s.run(kToRoster + "quit\n");
  ASSERT_EQ(later.exitCode, 0);
  EXPECT_TRUE(later.logged("Se quitaron 100 puntos en Bathroom"));
}

// A character reference to U+0000 hides nothing after it, and a long name on a card is cut
// between whole characters.
TEST(Saves, ANameKeepsWhatFollowsANulReferenceAndIsNeverCutInsideAnEmoji) {
  Scenario s;
  s.fixture("roster/two");
  const std::string family = "👨‍👩‍👧";
  const std::string longName = "ABCDEFGHIJKLMNOPQRSTUV" + family + "XY";  // 22 + 5 + 2
  std::string roster = s.readData("Data_AllVobi.plist");
  roster.replace(roster.find("Lupita"), 6, "Lu&#0;pita");
  roster.replace(roster.find("Nico"), 4, longName);
  scenario::writeFile(s.dataFile("Data_AllVobi.plist"), roster);

  RunResult r = s.run(kToRoster + "dump " + s.file("roster.json") + "\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(storedNames(s),
            (std::map<std::string, std::string>{{"Vobi0", "Lupita"}, {"Vobi1", longName}}));
  const json tree = s.readJson(s.file("roster.json"));
  EXPECT_TRUE(findNode(tree, [](const json& n) { return n["text"] == "Lupita"; }));
  EXPECT_TRUE(findNode(tree, [](const json& n) { return n["text"] == "ABCDEFGHIJKLMNOPQRSTUV"; }));
}

}  // namespace
