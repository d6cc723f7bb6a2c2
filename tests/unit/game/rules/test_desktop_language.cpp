// test_desktop_language.cpp: which language the desktop's locale gives a first run.
#include "game/rules/desktop_language.hpp"

#include <gtest/gtest.h>

namespace {

using game::LocaleVariables;

TEST(DesktopLanguage, TheLocaleInForceForMessagesChoosesSpanishOrEnglish) {
  struct Case {
    LocaleVariables locale;  // LC_ALL, LC_MESSAGES, LANG
    int idioma;
  };
  const Case cases[] = {
      {{"", "", "es_ES.UTF-8"}, 0},
      {{"", "", "es_MX"}, 0},
      {{"", "", "es"}, 0},
      {{"", "", "es@euro"}, 0},
      {{"", "", "es.UTF-8"}, 0},
      {{"", "", "ES_es"}, 0},
      {{"", "", "en_GB.UTF-8"}, 1},
      {{"", "", "fr_FR.UTF-8"}, 1},
      {{"", "", "C.UTF-8"}, 1},
      {{"", "", "POSIX"}, 1},
      {{"", "", ""}, 1},  // nothing set
      {{"", "", "e"}, 1},
      {{"", "", "est_EE"}, 1},  // another language whose name begins with the same letters
      {{"", "", "eslish"}, 1},
      // LC_ALL wins over both others, LC_MESSAGES over LANG; empty values are unset.
      {{"en_US.UTF-8", "es_ES.UTF-8", "es_ES.UTF-8"}, 1},
      {{"es_AR.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, 0},
      {{"", "es_CL.UTF-8", "en_US.UTF-8"}, 0},
      {{"", "C", "es_ES.UTF-8"}, 1},
      {{"", "", "es_ES.UTF-8"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("LC_ALL=" + c.locale.lcAll + " LC_MESSAGES=" + c.locale.lcMessages +
                 " LANG=" + c.locale.lang);
    EXPECT_EQ(game::languageFromLocale(c.locale), c.idioma);
    // A stored choice always wins, whatever the desktop says.
    EXPECT_EQ(game::launchLanguage(0, c.locale), 0);
    EXPECT_EQ(game::launchLanguage(1, c.locale), 1);
    EXPECT_EQ(game::launchLanguage(std::nullopt, c.locale), c.idioma);
  }
}

}  // namespace
