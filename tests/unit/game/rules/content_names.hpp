// content_names.hpp: the list of content files the game may name, for tests that check the
// picture names a rule produces.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace rules_test {

// Every required content file name (the generator's list without its optional group, which
// holds only pictures no rule should reach).
inline const std::set<std::string>& requiredContentNames() {
  static const std::set<std::string> names = [] {
    std::set<std::string> all;
    std::ifstream list(VOBI_CONTENT_LIST);
    std::string line;
    while (std::getline(list, line)) {
      if (line.empty() || line[0] == '#') continue;
      const auto tab = line.find('\t');
      if (tab == std::string::npos) continue;
      if (line.compare(0, tab, "optional") == 0) continue;
      all.insert(line.substr(tab + 1));
    }
    return all;
  }();
  return names;
}

// Collects the names that are not content files, so one failure lists them all.
class NameChecker {
 public:
  void check(const std::string& name, const std::string& where) {
    ++checked_;
    if (!requiredContentNames().contains(name) && missing_.size() < 30) {
      missing_.push_back(name + " (" + where + ")");
    }
  }
  void expectAllKnown() const {
    ASSERT_FALSE(requiredContentNames().empty()) << "cannot read " << VOBI_CONTENT_LIST;
    EXPECT_GT(checked_, 0);
    std::string text;
    for (const auto& m : missing_)
      text += "\n  " + m;
    EXPECT_TRUE(missing_.empty()) << "names that are no content file:" << text;
  }

 private:
  int checked_ = 0;
  std::vector<std::string> missing_;
};

}  // namespace rules_test
