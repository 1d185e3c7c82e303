// The family home on the harness: the first naming, the standing texts, the master
// child, the fighting order and the back button over the family arena.
#include <gtest/gtest.h>

#include <string>

#include "arenas/JingJiChang.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/XiuGaiMingZi.h"
#include "gdata/LocalData.h"
#include "sects/ShiJia.h"
#include "support/Clicks.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// Taps need this full path from the root, while text() and babyX() look below the home's own view
// and take paths without it.
const char* const kRoot = "top/ShiJia/SJJM_MC/";

// Level 3 and experience 1260 are fixed here and read back as "3" and "1260" by
// TheFamilyAndItsChildren, so a change must be made in both places.
Json home(const std::string& familyName, const std::string& pksort, Json manor) {
  return {{"familyName", familyName}, {"family_lv", 3}, {"family_exp", 1260}, {"pksort", pksort}, {"manor", manor}};
}
// The ids 0 match neither row of the city table, whose ids are 1 and 2; a family with this manor
// reads "流浪" as its city.
Json noPost() { return {{"role_name", ""}, {"rid", 0}, {"addr_id", 0}, {"title_name", ""}}; }

class ShiJiaTest : public ::testing::Test {
 protected:
  ShiJiaTest() : driver(app) {
    driver.signIn();
    // The two cities differ on purpose. City 1 writes its first attribute as "hp:100", from which
    // 100 is shown; city 2 writes "hp100" without a colon, the malformed case in StandingTexts.
    GameGlobals::family_manor = Json::parse(R"([
      {"id": 1, "lv": 1, "name": "青石城", "boss_add_attr": "hp:100,str:5", "appoint_add_attr2": "str:20", "appoint_add_attr3": "dex:30"},
      {"id": 2, "lv": 1, "name": "青木城", "boss_add_attr": "hp100", "appoint_add_attr2": "str:40", "appoint_add_attr3": "dex:60"}])");
    Json& info = data()["info"];
    info["babysNum"] = 2;
    info["masterBaby"] = 1;
    // Child 1 has a main_attr of 3, which selects a frame, and child 2 has 9, which is beyond the
    // frames and falls back to the first.
    info["babysInfo"]["1"] = {{"nickname", "萧青萝"}, {"sex", 2}, {"lv", 30}, {"attr", {{"main_attr", 3}}}};
    info["babysInfo"]["2"] = {{"nickname", "萧云"}, {"sex", 1}, {"lv", 12}, {"attr", {{"main_attr", 9}}}};
  }

  Json& data() { return QingLuo::data->data; }
  ShiJia& h() { return ShiJia::getInstance(); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(h().view(), p)->text(); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  std::string sent(const std::string& cmd, const std::string& key) {
    const auto* p = app.http().find(cmd);
    return p ? p->field(key) : "<none>";
  }
  // Showing the home sends FamilyInit, and the 600 ms let timed changes finish before a test taps
  // or reads positions. A failed ASSERT leaves only this helper, so the calling test still runs
  // on.
  void open(const Json& reply) {
    h().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("FamilyInit", reply));
    app.advance(600);
  }
  // The x tells the fighting place: 54 is the first and 245 the second.
  double babyX(int n) { return rt::child<rt::Sprite>(h().view(), "baby_" + std::to_string(n))->x; }

  // The driver is built from app, and members are built in declaration order, so app has to stay
  // above it.
  TestApp app;
  testing_support::ScreenDriver driver;
};

// The empty family name alone opens the dialog; modify_bt is not tapped here.
TEST_F(ShiJiaTest, AFamilyWithoutANameIsNamedFirstAndCannotLeaveTheDialog) {
  open(home("", "1_2", noPost()));
  XiuGaiMingZi& dialog = XiuGaiMingZi::getInstance();
  ASSERT_TRUE(dialog.isOpen());
  driver.tryTap(rt::child<rt::DisplayObject>(dialog.view().get(), "close_mc"));
  EXPECT_TRUE(dialog.isOpen()) << "a first naming has no way out";
  EXPECT_EQ(text("sj_name_txt"), "·世家");

  rt::child<rt::TextField>(dialog.view().get(), "txt")->setText("慕容");
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(dialog.view().get(), "qd")));
  ASSERT_EQ(sent("BabyFamilyName", "name"), "慕容");
  ASSERT_TRUE(app.http().refuse("BabyFamilyName", 1, "名字已被使用"));
  // The message about the refusal is answered first, then the dialog below it can be confirmed
  // again without typing the name anew.
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()));
  EXPECT_TRUE(dialog.isOpen()) << "a refused name keeps the first naming open";

  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(dialog.view().get(), "qd")));
  // The coin arrives as a string and is still stored as the number 4000, with the shell told once.
  ASSERT_TRUE(app.http().ok("BabyFamilyName", {{"familyName", "慕容"}, {"coin", "4000"}}));
  EXPECT_FALSE(dialog.isOpen());
  EXPECT_EQ(text("sj_name_txt"), "慕容·世家");
  EXPECT_EQ(rt::jstr(data(), "familyName"), "慕容");
  EXPECT_EQ(rt::jint(data()["playerInfo"], "coin"), 4000);
  EXPECT_EQ(driver.appShell.count("setCoin"), 1u);
}

TEST_F(ShiJiaTest, ARenameWithoutCoinKeepsTheStoredCoin) {
  open(home("萧", "1_2", noPost()));
  EXPECT_FALSE(XiuGaiMingZi::getInstance().isOpen());
  ASSERT_TRUE(tap("modify_bt"));
  XiuGaiMingZi& dialog = XiuGaiMingZi::getInstance();
  ASSERT_TRUE(dialog.isOpen());
  rt::child<rt::TextField>(dialog.view().get(), "txt")->setText("唐");
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(dialog.view().get(), "qd")));
  ASSERT_TRUE(app.http().ok("BabyFamilyName", {{"familyName", "唐"}}));
  EXPECT_EQ(text("sj_name_txt"), "唐·世家");
  // 5000 is the coin held before the rename; a reply without a coin must neither clear it nor call
  // setCoin.
  EXPECT_EQ(rt::jint(data()["playerInfo"], "coin"), 5000);
  EXPECT_EQ(driver.appShell.count("setCoin"), 0u);
}

TEST_F(ShiJiaTest, StandingTexts) {
  struct Case {
    Json manor;
    const char *power, *city, *bonus, *title;
  };
  // The rid picks the attribute column and the addr_id the city: rid 2 in city 2 reads
  // appoint_add_attr2 "str:40" and shows 40. Rid 1 reads boss_add_attr, where only the first pair
  // counts, so "hp:100,str:5" gives 100. Rid 7 reads the same column as rid 3, giving 30 in city
  // 1. A missing title_name shows the same text as an empty one.
  const Case cases[] = {
      {noPost(), "暂无", "流浪", "暂无", "暂无"},
      {{{"role_name", "城主"}, {"rid", 1}, {"addr_id", 1}, {"title_name", "青石城主"}}, "城主", "青石城", "全属性+100", "青石城主"},
      {{{"role_name", "长老"}, {"rid", 2}, {"addr_id", 2}, {"title_name", ""}}, "长老", "青木城", "全属性+40", "暂无"},
      {{{"role_name", "护法"}, {"rid", 3}, {"addr_id", 2}}, "护法", "青木城", "全属性+60", "暂无"},
      {{{"role_name", "护法"}, {"rid", 7}, {"addr_id", 1}}, "护法", "青石城", "全属性+30", "暂无"},
      // An attribute text without ":" has no value to show.
      {{{"role_name", "城主"}, {"rid", 1}, {"addr_id", 2}}, "城主", "青木城", "全属性+", "暂无"},
      // A city that is not in the table names nothing.
      {{{"role_name", "城主"}, {"rid", 1}, {"addr_id", 99}}, "城主", "", "全属性+", "暂无"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.manor.dump());
    open(home("萧", "1_2", c.manor));
    EXPECT_EQ(text("sj_power_txt"), c.power);
    EXPECT_EQ(text("sj_manor_txt"), c.city);
    EXPECT_EQ(text("sj_add_txt"), c.bonus);
    EXPECT_EQ(text("sj_title_txt"), c.title);
    // The manor is kept just as the reply gave it, so a missing title_name is not filled in.
    EXPECT_EQ(ShiJia::manorObj, c.manor);
    // The home is one shared instance, so each case closes it before the next one shows it again.
    h().close();
  }
}

TEST_F(ShiJiaTest, TheFamilyAndItsChildren) {
  // open() would answer FamilyInit at once, so the steps are written out to look at the screen
  // before the reply.
  h().show(*GameGlobals::top);
  EXPECT_FALSE(TestApp::shown(app.find(std::string(kRoot) + "baby_1"))) << "hidden until the family is known";
  ASSERT_TRUE(app.http().ok("FamilyInit", home("萧", "1_2", noPost())));
  EXPECT_EQ(text("sj_name_txt"), "萧·世家");
  EXPECT_EQ(text("sj_lv_txt"), "3");
  EXPECT_EQ(text("sj_exp_txt"), "1260");
  EXPECT_EQ(text("baby_1/name_txt"), "萧青萝");
  EXPECT_EQ(text("baby_2/lv_txt"), "12");
  // The figure's frame follows the child's sex, 2 for this one.
  EXPECT_EQ(rt::child<rt::MovieClip>(h().view(), "baby_1/baby")->currentFrame(), 2);
  EXPECT_EQ(rt::child<rt::MovieClip>(h().view(), "baby_1/attr_mc")->currentFrame(), 3);
  EXPECT_EQ(rt::child<rt::MovieClip>(h().view(), "baby_2/attr_mc")->currentFrame(), 1) << "out of range";
}

TEST_F(ShiJiaTest, FightingOrder) {
  // With "2_1" child 2 stands first at 54 and child 1 second at 245. The switch sends the reversed
  // order, and the positions are read once the reply has come and 600 ms have passed.
  open(home("萧", "2_1", noPost()));
  EXPECT_EQ(babyX(1), 245);
  EXPECT_EQ(babyX(2), 54);
  ASSERT_TRUE(tap("switch_bt1"));
  EXPECT_EQ(sent("PkSort", "pksort"), "1_2");
  ASSERT_TRUE(app.http().ok("PkSort", {{"pksort", "1_2"}}));
  app.advance(600);
  EXPECT_EQ(babyX(1), 54);
  EXPECT_EQ(babyX(2), 245);
  h().close();

  // An order that is neither of the two reads as the children's own.
  open(home("萧", "3_3", noPost()));
  EXPECT_EQ(h().pkOrder(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(babyX(1), 54);
}

TEST_F(ShiJiaTest, MasterChild) {
  open(home("萧", "1_2", noPost()));
  EXPECT_EQ(text("sz_mc/txt"), "萧青萝");
  // The other child's name is already set while its choice is still hidden; tapping sz_mc brings
  // the choice up.
  EXPECT_EQ(text("select_mc/txt"), "萧云");
  EXPECT_FALSE(TestApp::shown(app.find(std::string(kRoot) + "select_mc")));
  ASSERT_TRUE(tap("sz_mc"));
  ASSERT_TRUE(tap("select_mc"));
  EXPECT_EQ(sent("BabySet", "type"), "1");
  EXPECT_EQ(sent("BabySet", "babyid"), "2");
  // The reply makes the change: masterBaby is stored, the two names trade places and the choice
  // hides again.
  ASSERT_TRUE(app.http().ok("BabySet", {{"masterBaby", 2}}));
  EXPECT_FALSE(TestApp::shown(app.find(std::string(kRoot) + "select_mc")));
  EXPECT_EQ(rt::jint(data()["info"], "masterBaby"), 2);
  EXPECT_EQ(text("sz_mc/txt"), "萧云");
  EXPECT_EQ(text("select_mc/txt"), "萧青萝");
}

TEST_F(ShiJiaTest, BackClosesTheFamilyArenaFirst) {
  QingLuo::installHooks();
  open(home("萧", "1_2", noPost()));
  ASSERT_TRUE(tap("jjc"));
  ASSERT_TRUE(JingJiChang::isShow);
  EXPECT_TRUE(JingJiChang::getInstance().family());
  // The arena covers the home; its back reaches the home's close all the same.
  driver.answerPending();
  h().close();
  // The same close() is used up by the arena while it shows, so leaving the home takes a second
  // one.
  EXPECT_FALSE(JingJiChang::isShow);
  EXPECT_TRUE(h().isOpen()) << "the first back closes the arena only";
  ASSERT_TRUE(app.tap(std::string(kRoot) + "back_bt"));
  EXPECT_FALSE(h().isOpen());
}

// Only help clicks: the order switch, the master child's choice and leaving are silent.
TEST_F(ShiJiaTest, OnlyHelpClicks) {
  // The counter's tap() returns the clicks heard for that one tap, so each expectation stands
  // apart from the earlier ones.
  testing_support::Clicks clicks(app);
  open(home("萧", "1_2", noPost()));
  EXPECT_EQ(clicks.tap(kRoot + std::string("help_bt")), 1u);
  // The help view is taken off the stage so that it does not lie over the buttons tapped next.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("switch_bt1")), 0u);
  ASSERT_TRUE(app.http().ok("PkSort", {{"pksort", "2_1"}}));
  app.advance(600);
  EXPECT_EQ(clicks.tap(kRoot + std::string("sz_mc")), 0u);
  // This tap depends on the one before it, since select_mc is hidden until sz_mc is tapped.
  EXPECT_EQ(clicks.tap(kRoot + std::string("select_mc")), 0u);
  ASSERT_TRUE(app.http().ok("BabySet", {{"masterBaby", 2}}));
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_bt")), 0u);
  // A silent tap could also be one that missed; the home being off the stage shows that the button
  // worked.
  EXPECT_EQ(h().parent(), nullptr);
}

}  // namespace
