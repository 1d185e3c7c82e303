// The blessed spot on the harness: opening with and without a hold, entering a spot,
// slot positions by page, the bubble on free, rival and own slots, the fight and its
// replay, the page field and the hold's countdown to its end.
#include <gtest/gtest.h>

#include <string>

#include "Item/BlessedItem.h"
#include "Item/ClickBox.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "sects/DongTianFuDi.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// The trailing slash lets shown("") ask about startMc itself, the slot view, while longer
// arguments name its children.
const char* const kView = "top/DongTianFuDi/DTFD_MC/startMc/";

// Builds a BlessedSpotInit reply. An empty list as self, together with a down_time of 0, stands
// for a family that holds no spot; max_page stays 3 in each reply.
Json view(long long page, long long downTime, Json posInfo, Json self = Json::array()) {
  return {{"page", page}, {"max_page", 3}, {"posInfo", posInfo}, {"down_time", downTime},
          {"cd_time", 0},  {"robCdTime", 0}, {"self", self}};
}
// The keys are slot positions counted across pages, so these fall on page 2. Position 11 is an
// empty list, a free slot; position 12 is missing altogether, which hides its slot; 13 carries the
// signed-in family's uid.
Json rivals() {
  return {{"10", {{"name", "赵钱"}, {"uid", "20001_1"}}}, {"11", Json::array()}, {"13", {{"name", "萧"}, {"uid", "10001_1"}}}};
}

// Plays the replay on the top layer to its result panel and closes it there.
void endReplay(TestApp& app) {
  // An ASSERT here leaves this helper and not the test that called it, so the caller goes on after
  // a failure.
  ASSERT_TRUE(PiKi::getInstance().isOpen());
  // The length of the fight is not fixed, so time moves in one-second steps until the result
  // panel's button shows, for at most 240 steps. If it never shows, the tap below fails the test.
  for (int s = 0; s < 240 && !TestApp::shown(app.find("top/PiKi/ZDCJ_MC/over_mc/back_bt")); ++s) app.advance(1000);
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
}

// Each test gets a fresh app that is signed in and has two spots. Requests stay pending in
// app.http() until a test answers them with ok(), which is how a test looks at a screen between
// asking and being answered.
class DongTianFuDiTest : public ::testing::Test {
 protected:
  DongTianFuDiTest() : driver(app) {
    driver.signIn();
    // Row 0 of the list is spot id 1 and row 1 is spot id 2; requests carry the id, not the row.
    // An award of "10_50" reads as 50 points every 10 minutes.
    GameGlobals::blessedSpot = Json::parse(R"([
      {"id": 1, "name": "桃花岛", "desc": "落英缤纷。", "pic": 1, "award": "10_50", "max_num": 9},
      {"id": 2, "name": "光明顶", "desc": "灵气充沛。", "pic": 2, "award": "30_400", "max_num": 27}])");
  }

  DongTianFuDi& h() { return DongTianFuDi::getInstance(); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(h().view(), "startMc/" + p)->text(); }
  bool shown(const std::string& p) { return TestApp::shown(app.find(kView + p)); }
  bool tap(const std::string& p) { return app.tap(kView + p); }
  // Gives an empty text when no box is open, so comparing with "" checks that nothing was told.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  // The first request carries an empty id, which asks for the list and not for one spot. The 600
  // ms afterwards let the opening movement finish before anything is tapped.
  void open(const Json& reply) {
    h().show(*GameGlobals::top);
    ASSERT_EQ(app.http().find("BlessedSpotInit")->field("id"), "");
    ASSERT_TRUE(app.http().ok("BlessedSpotInit", reply));
    app.advance(600);
  }
  // Rows count from 0. The button is tapped as an object because the rows are reached through the
  // list and not by a path.
  void enter(size_t row, const Json& reply) {
    ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(h().spots().row(row)->art(), "use_bt")));
    ASSERT_TRUE(app.http().ok("BlessedSpotInit", reply));
    app.advance(600);
  }

  // The driver is built from app, and members are built in the order they are declared, so app has
  // to stay first.
  TestApp app;
  testing_support::ScreenDriver driver;
};

// The rows are drawn from GameGlobals::blessedSpot alone: the screen is never shown here and no
// reply is given.
TEST_F(DongTianFuDiTest, SpotRows) {
  h();
  rt::MovieClip* row = h().spots().row(0)->art();
  ASSERT_EQ(h().spots().shownCount(), 2u);
  EXPECT_EQ(rt::child<rt::TextField>(row, "award_txt")->text(), "家族成员每10分钟获得50点修为");
  EXPECT_EQ(rt::child<rt::TextField>(row, "shu_txt")->text(), "可容纳9人");
  EXPECT_EQ(rt::child<rt::TextField>(row, "pic/name_txt")->text(), "桃花岛");
  EXPECT_EQ(rt::child<rt::MovieClip>(h().spots().row(1)->art(), "pic")->currentFrame(), 2);
}

// The reply lists slots, yet with no hold the slot view stays hidden behind the list.
TEST_F(DongTianFuDiTest, OpeningWithoutAHoldShowsTheListOnly) {
  open(view(1, 0, rivals()));
  EXPECT_FALSE(shown(""));
  EXPECT_FALSE(h().counting());
}

// With self naming spot 2 and three seconds left, the reply to the list request opens that spot
// directly, without a tap on its row.
TEST_F(DongTianFuDiTest, OpeningDuringAHoldShowsTheHeldSpotAndCountsDown) {
  open(view(2, 3, rivals(), {{"id", 2}, {"getWexp", 120}}));
  ASSERT_TRUE(shown(""));
  EXPECT_EQ(h().spot(), 2);
  EXPECT_EQ(text("title_txt"), "光明顶");
  EXPECT_EQ(text("state_txt"), "占领时间:00:00:03");
  EXPECT_EQ(text("get_txt"), "已获得修为:120");
  EXPECT_EQ(text("page_txt"), "2");
  app.advance(1000);
  // The first tick changes the label as well as the number, from the wording for a hold just drawn
  // to the wording for time remaining.
  EXPECT_EQ(text("state_txt"), "剩余占领时间:00:00:02");
  app.advance(2000);
  // count() looks at requests still waiting for an answer. By now 3.6 seconds have passed and the
  // countdown stands at zero, but the end is handled one tick later, so nothing has been asked
  // yet.
  EXPECT_EQ(app.http().count("BlessedSpotInit"), 0u);
  app.advance(1000);
  EXPECT_EQ(text("state_txt"), "未占领");
  // The end of the hold reloads the user's events once and asks for the list again, with an empty
  // id as at the opening.
  EXPECT_EQ(driver.appShell.count("loadUserEvent"), 1u);
  ASSERT_EQ(app.http().count("BlessedSpotInit"), 1u);
  EXPECT_EQ(app.http().find("BlessedSpotInit")->field("id"), "");
  ASSERT_TRUE(app.http().ok("BlessedSpotInit", view(1, 0, Json::object())));
  EXPECT_FALSE(shown("")) << "the hold's end closes the slot view";
  EXPECT_FALSE(h().counting());
}

// Walks through the kinds of slot on one page, then sends a fight from a rival's slot.
TEST_F(DongTianFuDiTest, SlotsByPageAndTheBubble) {
  open(view(1, 0, rivals()));
  enter(1, view(2, 0, rivals()));
  // sentCount() also includes answered requests: one for the list and one for entering the spot.
  EXPECT_EQ(app.http().sentCount("BlessedSpotInit"), 2u);
  ASSERT_TRUE(shown(""));
  EXPECT_EQ(text("state_txt"), "未占领");
  EXPECT_EQ(text("get_txt"), "") << "a family holding nothing has earned nothing";
  // Page 2 shows positions 10 to 18: 10 a rival, 11 free, 13 the player's own family.
  EXPECT_EQ(rt::child<rt::MovieClip>(h().view(), "startMc/zb_1")->currentFrame(), 1);
  EXPECT_EQ(text("zb_1/name_txt"), "赵钱·世家");
  // The short name is the first character of the name, which takes several bytes in UTF-8.
  EXPECT_EQ(text("zb_1/s_name_txt"), "赵");
  EXPECT_TRUE(shown("zb_1/zd_mc"));
  EXPECT_EQ(rt::child<rt::MovieClip>(h().view(), "startMc/zb_2")->currentFrame(), 2);
  EXPECT_FALSE(shown("zb_3")) << "a position the reply leaves out";
  EXPECT_FALSE(shown("zb_4/zd_mc")) << "no attack mark on the own family";

  // Tapping the own family's slot records its position, (2 - 1) * 9 + 4 = 13, but opens no bubble.
  ASSERT_TRUE(tap("zb_4"));
  EXPECT_EQ(h().touched(), 13);
  EXPECT_FALSE(shown("caozuo_mc"));
  // The bubble is shared by the slots: over a free one it offers zl_bt, over a rival pk_bt.
  ASSERT_TRUE(tap("zb_2"));
  app.advance(600);
  ASSERT_TRUE(shown("caozuo_mc/zl_bt"));
  ASSERT_TRUE(tap("zb_1"));
  app.advance(600);
  ASSERT_TRUE(shown("caozuo_mc/pk_bt"));
  ASSERT_TRUE(tap("caozuo_mc/pk_bt"));
  EXPECT_EQ(app.http().find("BlessedSpotPk")->field("id"), "2");
  // Slot 1 of page 2 is sent as position 10, and the id is the spot's own, 2, for row 1.
  EXPECT_EQ(app.http().find("BlessedSpotPk")->field("pos"), "10");

  // No fight took place: the view is drawn again and nothing else happens.
  Json reply = view(2, 0, rivals());
  reply["pkInfo"] = Json::array();
  ASSERT_TRUE(app.http().ok("BlessedSpotPk", reply));
  EXPECT_FALSE(PiKi::getInstance().isOpen());
  EXPECT_EQ(said(), "");
  EXPECT_FALSE(shown("caozuo_mc"));
}

// A won fight: the slots are redrawn under the replay at once, while the outcome is told after the
// replay is closed.
TEST_F(DongTianFuDiTest, AFightIsReplayedThenToldAndAHoldLostIsNoCountdown) {
  open(view(1, 0, rivals()));
  enter(0, view(2, 0, rivals()));
  ASSERT_TRUE(tap("zb_1"));
  app.advance(600);
  ASSERT_TRUE(tap("caozuo_mc/pk_bt"));
  Json reply = view(2, 600, rivals(), {{"id", 1}, {"getWexp", 0}});
  auto team = rt::parseJson(testing_support::readFile(std::string(QL_RESOURCE_DIR) + "/tools/replies/fights/team.json"));
  ASSERT_TRUE(team);
  // The fight comes from a recorded reply; win_teams is then set to 1 so that the outcome does not
  // depend on what was recorded.
  reply["pkInfo"] = (*team)["info"];
  reply["pkInfo"]["win_teams"] = 1;
  ASSERT_TRUE(app.http().ok("BlessedSpotPk", reply));
  ASSERT_TRUE(PiKi::getInstance().isOpen());
  // 600 seconds left are written as ten minutes.
  EXPECT_EQ(text("state_txt"), "占领时间:00:10:00");
  EXPECT_EQ(said(), "");
  endReplay(app);
  EXPECT_EQ(said(), "恭喜，抢占成功");
  ASSERT_TRUE(okBox());

  // The next view says the hold is gone: no countdown follows.
  ASSERT_TRUE(tap("right_bt"));
  EXPECT_EQ(app.http().find("BlessedSpotInit")->field("page"), "3");
  ASSERT_TRUE(app.http().ok("BlessedSpotInit", view(3, 0, rivals())));
  EXPECT_EQ(text("state_txt"), "未占领");
  // Longer than one tick: a countdown left running from the earlier hold would show here as a
  // further request.
  app.advance(1500);
  EXPECT_EQ(app.http().count("BlessedSpotInit"), 0u);
  EXPECT_TRUE(shown(""));
}

TEST_F(DongTianFuDiTest, PageField) {
  struct Case {
    const char* typed;
    long long page;
  };
  // Text above the last page gives 3, zero or empty text gives 1, and "3a" is read by its leading
  // digit.
  const Case cases[] = {{"99", 3}, {"0", 1}, {"", 1}, {"2", 2}, {"9999", 3}, {"3a", 3}};
  for (const Case& c : cases) EXPECT_EQ(DongTianFuDi::clampPage(c.typed, 3), c.page) << c.typed;
  // Nine slots to a page: (2 - 1) * 9 + 4 = 13.
  EXPECT_EQ(DongTianFuDi::position(2, 4), 13);

  open(view(1, 0, rivals()));
  enter(0, view(1, 0, rivals()));
  rt::child<rt::TextField>(h().view(), "startMc/page_txt")->setText("99");
  ASSERT_TRUE(tap("go_bt"));
  // The typed 99 is limited to the last page before it is sent, and the id stays that of the spot
  // entered.
  EXPECT_EQ(app.http().find("BlessedSpotInit")->field("page"), "3");
  EXPECT_EQ(app.http().find("BlessedSpotInit")->field("id"), "1");
}

// Only help and the two arrows click: entering a spot, the slots, their fight button, the
// page jump, the log and both backs are silent.
TEST_F(DongTianFuDiTest, OnlyHelpAndTheArrowsClick) {
  testing_support::Clicks clicks(app);
  open(view(1, 0, rivals()));
  size_t before = clicks.count();
  // This tap goes to an object and not to a path, so the clicks are compared before and after it
  // by hand.
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(h().spots().row(1)->art(), "use_bt")));
  EXPECT_EQ(clicks.count(), before) << "entering a spot";
  ASSERT_TRUE(app.http().ok("BlessedSpotInit", view(2, 0, rivals())));
  app.advance(600);
  EXPECT_EQ(clicks.tap(kView + std::string("right_bt")), 1u);
  ASSERT_TRUE(app.http().ok("BlessedSpotInit", view(3, 0, rivals())));
  EXPECT_EQ(clicks.tap(kView + std::string("left_bt")), 1u);
  ASSERT_TRUE(app.http().ok("BlessedSpotInit", view(2, 0, rivals())));
  EXPECT_EQ(clicks.tap(kView + std::string("zb_1")), 0u);
  // The bubble needs its opening time before its button can be tapped.
  app.advance(600);
  EXPECT_EQ(clicks.tap(kView + std::string("caozuo_mc/pk_bt")), 0u);
  Json reply = view(2, 0, rivals());
  // An empty fight starts no replay, which would otherwise cover the view for the taps that
  // follow.
  reply["pkInfo"] = Json::array();
  ASSERT_TRUE(app.http().ok("BlessedSpotPk", reply));
  EXPECT_EQ(clicks.tap(kView + std::string("go_bt")), 0u);
  ASSERT_TRUE(app.http().ok("BlessedSpotInit", view(2, 0, rivals())));
  EXPECT_EQ(clicks.tap(kView + std::string("back_bt")), 0u);
  EXPECT_FALSE(shown(""));
  EXPECT_EQ(clicks.tap("top/DongTianFuDi/DTFD_MC/help_bt"), 1u);
  // The help view is taken off the top layer by hand so that it does not lie over the back button
  // tapped next.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap("top/DongTianFuDi/DTFD_MC/back_bt"), 0u);
  EXPECT_FALSE(h().isOpen());
}

}  // namespace
