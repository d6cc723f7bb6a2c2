// test_particle_files.cpp: the particle definitions are complete, point at pictures that exist,
// and live as long as the scenes that use them expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Definition = std::map<std::string, std::string>;

// Loads particle files into flat maps from key to text and checks the values against what a usable
// effect needs. The content list supplies the file names for the completeness test, while a table
// of time limits drives the lifetime test; the two are tied together by their number of entries.
// Numbers stay text until a check asks for them, and an absent key then reads as 0, so the
// completeness test is what tells a missing key from a real zero.
Definition readDefinition(const std::string& file) {
  Definition d;
  pugi::xml_document doc;
  fs::path p = fs::path(VOBI_RESOURCES_DIR) / file;
  auto parsed = doc.load_file(p.c_str());
  // EXPECT is needed here: gtest's ASSERT macros return without a value, which a function
  // returning a Definition cannot do.
  EXPECT_TRUE(parsed) << file << ": " << parsed.description();
  // pugixml answers a missing child with a null node, so a file without plist or dict yields an
  // empty map instead of a crash.
  pugi::xml_node dict = doc.child("plist").child("dict");
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    // A plist dict alternates keys and values as siblings, so the value is the node right after
    // its key. Its tag is ignored: the key angle followed by a real of 90 is stored as "90".
    pugi::xml_node value = key.next_sibling();
    d[key.text().as_string()] = value.text().as_string();
  }
  return d;
}

// An absent key gives 0, but text that does not start with a number makes std::stod throw, which
// gtest reports as a failure.
double number(const Definition& d, const std::string& key) {
  auto it = d.find(key);
  return it == d.end() ? 0 : std::stod(it->second);
}

std::vector<std::string> listedDefinitions() {
  std::ifstream list(VOBI_CONTENT_LIST);
  std::vector<std::string> files;
  std::string line;
  while (std::getline(list, line)) {
    // Keeps lines that start with the word particles and a tab, and returns what follows that tab.
    // A list that cannot be opened gives no names, which the count of 31 then catches.
    if (line.rfind("particles\t", 0) == 0) files.push_back(line.substr(line.find('\t') + 1));
  }
  return files;
}

const char* const kKeys[] = {
    "texture",
    "maxParticles",
    "duration",
    "emissionRate",
    "lifespan",
    "lifespanVariance",
    "angle",
    "angleVariance",
    "startSize",
    "startSizeVariance",
    "endSize",
    "endSizeVariance",
    "startSpin",
    "startSpinVariance",
    "endSpin",
    "endSpinVariance",
    "startColor",
    "startColorVariance",
    "endColor",
    "endColorVariance",
    "positionVarianceX",
    "positionVarianceY",
    "positionType",
    "emitterMode",
    "gravityX",
    "gravityY",
    "speed",
    "speedVariance",
    "radialAccel",
    "radialAccelVariance",
    "tangentialAccel",
    "tangentialAccelVariance",
    "startRadius",
    "startRadiusVariance",
    "endRadius",
    "endRadiusVariance",
    "rotatePerSecond",
    "rotatePerSecondVariance",
    "additive",
};

TEST(ParticleDefinitions, EachCarriesEveryKeyAndATexturePictureThatExists) {
  auto files = listedDefinitions();
  // Adding or removing a definition means changing this number and kLifetimes together.
  ASSERT_EQ(files.size(), 31u);
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    Definition d = readDefinition(file);
    // count leaves the map alone, whereas d[key] inserts an empty entry. This loop has to run
    // before the lookups below, or a missing texture would appear present.
    for (const char* key : kKeys)
      EXPECT_TRUE(d.count(key)) << "missing " << key;
    EXPECT_TRUE(fs::exists(fs::path(VOBI_RESOURCES_DIR) / d["texture"])) << d["texture"];
    EXPECT_TRUE(d["positionType"] == "free" || d["positionType"] == "relative" ||
                d["positionType"] == "grouped");
    double mode = number(d, "emitterMode");
    EXPECT_TRUE(mode == 0 || mode == 1);
    EXPECT_GT(number(d, "startSize"), 0);
    EXPECT_GT(number(d, "lifespan"), 0);
    EXPECT_GT(number(d, "emissionRate"), 0);
    // Something must move: speed or gravity in gravity mode, a changing radius in radius mode.
    if (mode == 0) {
      // The absolute value lets gravity in either direction count as movement and keeps a negative
      // one from cancelling the speed.
      EXPECT_GT(number(d, "speed") + std::abs(number(d, "gravityY")), 0);
    } else {
      EXPECT_NE(number(d, "startRadius"), number(d, "endRadius"));
    }
  }
}

// How long each effect may run: 0 means it must emit for ever; otherwise the longest time until
// its last particle is gone, because the scene removes it, moves it or places the next one then.
struct Lifetime {
  const char* file;
  double finishWithin;
};

const Lifetime kLifetimes[] = {
    {"particleTufito.plist", 0},
    {"particleCleanMini.plist", 0},
    {"particleBurbble.plist", 0},
    {"particleSpuma.plist", 0},
    {"particleWater.plist", 0},
    {"particleGoteo.plist", 0},
    {"particleFiniskBathroom.plist", 4},
    {"particleClean.plist", 3},
    {"particleSplashAgua.plist", 1.0},
    {"particleSplashAgua2.plist", 1.0},
    {"particleCry.plist", 0},
    {"particleBrillitoMovimiento.plist", 0},
    {"particleLoadMedicine.plist", 2},
    {"particleCorazoncitos.plist", 0},
    {"particleFinishFood.plist", 0},
    {"particleGhostExplode.plist", 2},
    {"particleAddCurita.plist", 2},
    {"particleCuritaHeal.plist", 0},
    {"particleJeringaHeal0.plist", 5.5},
    {"particleJeringaHeal1.plist", 0},
    {"particleJeringaHeal2.plist", 0},
    {"particleVaricelaExplosion.plist", 1},
    {"particlePastillaHeal0.plist", 0},
    {"particlePastillaHeal1.plist", 0},
    {"particleVisinaClean.plist", 2},
    {"particleOpenPapilla.plist", 2},
    {"particleCalientito.plist", 0},
    {"particleBrillito2.plist", 0},
    {"particleCajaToallitas.plist", 2},
    {"particleCleanMini2.plist", 0},
    {"particleStarMemoryGame.plist", 0},
};

TEST(ParticleDefinitions, FiniteAndContinuousEffectsLastAsTheirScenesExpect) {
  // Compares the counts, not the names, so a new definition without a time limit shows up here.
  EXPECT_EQ(std::size(kLifetimes), listedDefinitions().size());
  for (const auto& [file, within] : kLifetimes) {
    SCOPED_TRACE(file);
    Definition d = readDefinition(file);
    double duration = number(d, "duration");
    // The longest any particle can live: a lifespan of 0.6 with a variance of 0.2 gives 0.8
    // seconds.
    double longestLife = number(d, "lifespan") + number(d, "lifespanVariance");
    if (within == 0) {
      EXPECT_EQ(duration, -1) << "must emit for ever";
      // A steady stream needs room for every particle alive at once, or it stutters.
      EXPECT_LE(number(d, "emissionRate") * longestLife, number(d, "maxParticles") + 1e-9);
    } else {
      EXPECT_GT(duration, 0) << "must finish by itself";
      // The last particle may be born as emission ends, so both times add up: 0.4 of emission and
      // 0.6 of life just fit a limit of 1.0.
      EXPECT_LE(duration + longestLife, within);
    }
  }
}

}  // namespace
