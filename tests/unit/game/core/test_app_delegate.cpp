// test_app_delegate.cpp: what the game tells the host to show when a link could not be opened.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/app_delegate.hpp"
#include "game/core/shared_state.hpp"
#include "unit/game/game_fixture.hpp"

namespace {

using Kind = engine::UrlFailure::Kind;

class AppDelegateTest : public game_test::GameTest {};

// The grown-up reads why in the language the game speaks: every reason in Spanish words of its
// own, and in English the reason as the log gives it.
TEST_F(AppDelegateTest, TheLinkNoticeSpeaksTheGamesLanguage) {
  const game::AppDelegate app;
  std::set<std::string> spanish;
  for (Kind kind : {Kind::NoOpener, Kind::CouldNotStart, Kind::NoBrowser, Kind::Stopped}) {
    const engine::UrlFailure failure{kind, "xdg-open said why"};
    game::Idioma = 0;
    const std::string es = app.linkNotOpenedNotice(failure);
    EXPECT_EQ(es.rfind("No se pudo abrir el enlace: ", 0), 0u) << es;
    EXPECT_EQ(es.find("said why"), std::string::npos) << es;
    spanish.insert(es);
    game::Idioma = 1;
    EXPECT_EQ(app.linkNotOpenedNotice(failure), "The link could not be opened: xdg-open said why");
  }
  EXPECT_EQ(spanish.size(), 4u);
}

}  // namespace
