// desktop_language.hpp: the first run's language, taken from the desktop's locale.
#pragma once

#include <optional>
#include <string>

namespace game {

// The locale variables of the environment, as they are; an empty value counts as unset.
struct LocaleVariables {
  std::string lcAll, lcMessages, lang;
};

// The language the desktop asks for, as an "Idioma" value: 0 (Spanish) when the locale in force
// for messages names Spanish ("es", "es_MX.UTF-8", "es@euro"...), else 1 (English). The locale in
// force is LC_ALL when set, else LC_MESSAGES when set, else LANG.
int languageFromLocale(const LocaleVariables& locale);

// The language a launch starts with: the stored "Idioma" whenever there is one (a choice made in
// the game always wins), else the desktop's.
int launchLanguage(std::optional<int> stored, const LocaleVariables& locale);

}  // namespace game
