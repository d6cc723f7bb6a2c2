// template_sample.cpp: the template pet record "VobiSample.plist" that every new record starts
// from.
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "registry.hpp"

namespace content {
namespace {

// Every record key, in the order a record lists them, with the value a fresh pet starts with:
// no pieces worn (-1), no hair, the mouth shown, and dates and needs at 0 so that the roster
// completes them the first time it sees the pet.
const std::vector<std::pair<const char*, const char*>> kSampleRecord = {
    {"name", ""},
    {"body", "0"},
    {"head", "0"},
    {"eyesStyle", "0"},
    {"eyesColor", "0"},
    {"mouth", "0"},
    {"arms", "0"},
    {"hairStyle", "0"},
    {"hairColor", "-1"},
    {"useWig", "0"},
    {"wigStyle", "-1"},
    {"wigColor", "-1"},
    {"accesorioBoca", "0"},
    {"chupeteStyle", "-1"},
    {"chupeteColor", "-1"},
    {"diaper", "-1"},
    {"diaperColor", "-1"},
    {"accesorioClothes", "-1"},
    {"clothes", "-1"},
    {"clothesColor", "-1"},
    {"accesorioCuello", "-1"},
    {"CuelloAccesorio", "-1"},
    {"accesorioCabello", "-1"},
    {"chongo", "-1"},
    {"crown", "-1"},
    {"accesorioOjos", "-1"},
    {"mask", "-1"},
    {"lentsStyle", "-1"},
    {"lentsColor", "-1"},
    {"lentsColorGlass", "-1"},
    {"dayCreation", "0"},
    {"monthCreation", "0"},
    {"yearCreation", "0"},
    {"hourCreation", "0"},
    {"happyPoints", "0"},
    {"LastActivity", "0"},
    {"nivel", "0"},
    {"diaBathroom", "0"},
    {"mesBathroom", "0"},
    {"horaBathroom", "0"},
    {"rangoBathroom", "0"},
    {"diaFood", "0"},
    {"mesFood", "0"},
    {"horaFood", "0"},
    {"rangoFood", "0"},
    {"diaHeal", "0"},
    {"mesHeal", "0"},
    {"horaHeal", "0"},
    {"rangoHeal", "0"},
    {"dayCheckBathroom", "0"},
    {"dayCheckFood", "0"},
    {"dayCheckHeal", "0"},
    {"countQuitBathroomPoints", "0"},
    {"countQuitFoodPoints", "0"},
    {"countQuitHealPoints", "0"},
    {"isWantsBathroom", "0"},
    {"isWantsFood", "0"},
    {"isWantsHeal", "0"},
};

void writeSample(const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
  // Keys and values are plain ASCII without markup characters, so no escaping is needed.
  for (const auto& [key, value] : kSampleRecord) {
    out << "\t<key>" << key << "</key>\n";
    if (*value == '\0') {
      out << "\t<string></string>\n";
    } else {
      out << "\t<string>" << value << "</string>\n";
    }
  }
  out << "</dict>\n</plist>\n";
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace content

CONTENT_FAMILY(template_sample) {
  jobs.push_back({"VobiSample.plist", content::writeSample});
}
