// desktop_language.cpp: reading a locale name for its language.
#include "game/rules/desktop_language.hpp"

namespace game {
namespace {

bool namesSpanish(const std::string& locale) {
  if (locale.size() < 2) return false;
  const char a = locale[0], b = locale[1];
  if ((a != 'e' && a != 'E') || (b != 's' && b != 'S')) return false;
  // The language part ends at the territory, the codeset or the modifier.
  return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@';
}

}  // namespace

int languageFromLocale(const LocaleVariables& locale) {
  const std::string& inForce = !locale.lcAll.empty()        ? locale.lcAll
                               : !locale.lcMessages.empty() ? locale.lcMessages
                                                            : locale.lang;
  return namesSpanish(inForce) ? 0 : 1;
}

int launchLanguage(std::optional<int> stored, const LocaleVariables& locale) {
  return stored ? *stored : languageFromLocale(locale);
}

}  // namespace game
