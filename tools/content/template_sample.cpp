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

// The record keys a fresh pet starts from, in the order a record lists them: the look (the
// scene that makes the pet draws its body, head, eyes, mouth and arms), no pieces worn (-1), no
// hair, the mouth shown, no happy points. There are no creation date, care dates or needs keys:
// a missing date reads 0, and the roster completes such a record the first time it sees it, also
// after a start over replaces a record with this template.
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
    {"happyPoints", "0"},
    {"LastActivity", "0"},
    {"nivel", "0"},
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
