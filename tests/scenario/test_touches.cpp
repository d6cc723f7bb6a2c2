// test_touches.cpp: a child's hands on the real program: a finger pressed and rubbed to and fro
// without lifting, and two fingers at once, in the bathroom, the create scene's lists and the
// hub's strip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenario/scenario_driver.hpp"
#include "scenario/scenario_fingers.hpp"
#include "scenario/scenario_harness.hpp"

namespace {

using nlohmann::json;
using scenario::At;
using scenario::finger;
using scenario::rubbing;
using scenario::Scenario;

std::optional<At> where(const json& tree, const std::string& picture) {
  std::optional<scenario::Seen> node = scenario::seenPicture(tree, picture);
  if (!node) return std::nullopt;
  return At{node->x, node->y};
}

double distance(At a, At b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// In the bathroom. The shampoo bottle dragged by one finger stays with it while a second finger
// comes down elsewhere, rubs and lifts: the bottle neither jumps to the other finger nor drops
// when it lifts, and it pours where the first finger takes it. Then one press on the head rubbed
// side to side lathers it while the finger stays down.
TEST(Touches, ABottleStaysWithItsFingerAndAHeadRubbedWithoutLiftingLathers) {
  Scenario s;
  s.fixture("bathroom/two-pets").now("2024-05-10 09:30").ads("none");
  scenario::LiveRun game(s);
  ASSERT_TRUE(
      game.script("wait 1\ntap-picture btnPlay1.png\nwait 1\ntap-picture stage2.png\n"
                  "wait 2.5\n"));
  json room = game.dump();
  const auto bottle = where(room, "shampoo.png");
  const auto gel = where(room, "shampooGel.png");
  const auto foam = scenario::seenPicture(room, "shampooSpuma0.png");
  ASSERT_TRUE(bottle && gel && foam);
  const At grip{bottle->x + 4, bottle->y + 3}, halfway{(bottle->x + gel->x) / 2, gel->y - 20};
  const At other{300, 700}, otherEnd{420, 760};
  ASSERT_TRUE(game.script(finger("down", 0, grip) + rubbing(0, grip, halfway, 1, 20) +
                          finger("down", 1, other) + rubbing(1, other, otherEnd, 5, 6)));
  const At held = where(game.dump(), "shampoo.png").value();
  EXPECT_LT(distance(held, halfway), distance(held, otherEnd)) << "the bottle left its finger";
  ASSERT_TRUE(game.script(finger("up", 1, otherEnd) + "wait 0.5\n"));
  EXPECT_LT(distance(where(game.dump(), "shampoo.png").value(), halfway), 60)
      << "the other finger's lift let the bottle go";
  ASSERT_TRUE(game.script(rubbing(0, halfway, {gel->x + 4, gel->y + 3}, 1, 15) +
                          finger("up", 0, {gel->x + 4, gel->y + 3}) + "wait 0.8\n"));
  ASSERT_TRUE(scenario::shows(game.dump(), "shampooGel.png")) << "the shampoo was not poured";

  const At left{foam->x - foam->width * 0.35, foam->y};
  const At right{foam->x + foam->width * 0.35, foam->y + 6};
  ASSERT_TRUE(game.script(finger("down", 0, left)));
  bool lathered = false;
  for (int round = 0; round < 20 && !lathered; ++round) {
    ASSERT_TRUE(game.script(rubbing(0, left, right, 2, 8)));
    lathered = scenario::shows(game.dump(), "shampooSpuma3.png");
  }
  EXPECT_TRUE(lathered) << "the head never lathered under a finger that stayed down";
  ASSERT_TRUE(game.script(finger("up", 0, left) + "wait 0.5\n"));
  EXPECT_EQ(game.finish(), 0) << game.errors();
}

// The create scene's body list, opened from the bar: a press that wobbles a few pixels is still
// a tap and chooses its body; a press rubbed up and down drags the list with the finger (back to
// its top each time the finger comes back) and chooses nothing.
TEST(Touches, AListFollowsAFingerRubbedUpAndDownAndAWobblingPressStillChooses) {
  Scenario s;
  s.fixture("create/dressed").ads("off");
  const At row2{75, 534}, row3{75, 687}, higher{75, 537};
  const std::string script =
      "wait 0.5\ntap-picture btnPlay1.png\nwait 1\ntap-picture stage1.png\nwait 1\n"
      "tap 202 410\nwait 1.5\ntap 228 75\nwait 1\ndump " +
      s.file("open.json") + "\n" + finger("down", 0, row2) + rubbing(0, row2, {79, 530}, 20, 1) +
      finger("up", 0, row2) + "wait 0.6\ndump " + s.file("chosen.json") + "\n" +
      finger("down", 0, row3) + rubbing(0, row3, higher, 3, 12) + "dump " + s.file("up.json") +
      "\n" + rubbing(0, higher, row3, 1, 12) + "dump " + s.file("back.json") + "\n" +
      rubbing(0, row3, higher, 1, 12) + "wait 0.2\n" + finger("up", 0, higher) + "wait 1\ndump " +
      s.file("rested.json") + "\n";
  scenario::RunResult r = s.run(script);
  ASSERT_EQ(r.exitCode, 0) << r.out;

  auto body = [&](const std::string& file) {
    const json tree = s.readJson(s.file(file));
    const json* canvas = scenario::findNode(tree, [](const json& n) {
      return n["picture"] == "Pochinita.png" && n["children"].size() == 15;
    });
    return canvas ? (*canvas)["children"][0]["picture"].get<std::string>() : "";
  };
  auto listY = [&](const std::string& file) {
    return where(s.readJson(s.file(file)), "btnBody1.png").value_or(At{}).y;
  };
  EXPECT_EQ(body("open.json"), "Body3.png");
  EXPECT_EQ(body("chosen.json"), "Body2.png") << "a wobbling press did not choose";
  const double top = listY("open.json");
  EXPECT_LT(listY("up.json"), top - 100) << "the list did not follow the finger up";
  EXPECT_EQ(listY("back.json"), top) << "the list did not come back down with the finger";
  EXPECT_LT(listY("rested.json"), top - 100);
  EXPECT_EQ(body("rested.json"), "Body2.png") << "a rub chose a body";
}

// Two fingers on the hub's strip of stages: one finger's gesture counts, the other's is nobody's.
// Each case looks at the strip while both fingers are down, between `before` and `after`.
TEST(Touches, TwoFingersOnTheHubStripOpenOneStageAtMost) {
  const At roster{235, 456}, kitchen{695, 456}, far{900, 456}, near{620, 456};
  struct Case {
    const char* what;
    std::string before, after;
    bool rosterOpens;
    bool stripMoved;
  };
  const Case cases[] = {
      {"two stages pressed, the second lifted first: the first one opens",
       finger("down", 0, roster) + "wait 0.1\n" + finger("down", 1, kitchen) + "wait 0.1\n",
       finger("up", 1, kitchen) + "wait 0.1\n" + finger("up", 0, roster), true, false},
      {"a finger rubs the strip while another holds a stage: the strip stays, the stage opens",
       finger("down", 0, roster) + "wait 0.1\n" + finger("down", 1, far) +
           rubbing(1, far, near, 4, 10),
       finger("up", 1, far) + "wait 0.1\n" + finger("up", 0, roster), true, false},
      {"a finger rubs the strip while another taps a stage: the strip follows, nothing opens",
       finger("down", 0, far) + rubbing(0, far, near, 1, 10) + finger("down", 1, roster) +
           rubbing(0, near, far, 2, 10),
       finger("up", 1, roster) + rubbing(0, far, near, 1, 10) + finger("up", 0, near), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    scenario::RunResult r =
        s.run("wait 0.2\ntap-picture btnPlay1.png\nwait 1\n" + c.before + "dump " +
              s.file("mid.json") + "\n" + c.after + "wait 1.5\ndump " + s.file("end.json") + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(scenario::shows(s.readJson(s.file("end.json")), "btnTinaSelect.png"), c.rosterOpens);
    int stages = 0;
    for (const std::string& line : r.log)
      stages += line == "StarGame" ? 1 : 0;
    EXPECT_EQ(stages, c.rosterOpens ? 2 : 1);  // the title's play button counts too
    const double x = where(s.readJson(s.file("mid.json")), "stage1.png").value_or(At{}).x;
    EXPECT_EQ(x != roster.x, c.stripMoved) << "stage 1 at " << x;
  }
}

}  // namespace
