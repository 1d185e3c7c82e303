// The family mine on the harness: no mine, opening and upgrading with their cost, the
// wage steps, posting a task and its countdown into the poll, the worker rows and the
// punishments.
#include <gtest/gtest.h>

#include <string>

#include "Item/ClickBox.h"
#include "Item/MineItem.h"
#include "core/DianJiBangZhu.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "sects/ShiJiaKuangShan.h"
#include "support/Clicks.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// Only taps and shown() use this prefix; text() looks below the mine's own view.
const char* const kRoot = "top/ShiJiaKuangShan/SJKS_MC/";

// Need is "coin_permits" and is the price of reaching that row's level, so going from level 1 to 2
// costs row 2's 100000 coin and 2 permits. Worker_coin is "lowest_highest" wage. Level 3 is
// malformed in both: its need holds no numbers and its wage has no highest value.
Json mineTable() {
  return Json::parse(R"([
    {"lv": 1, "need": "50000_1", "worker_coin": "2000_2500", "boss_award": 20, "employ_num": 3, "pre_num": 5, "high_award": "玄晶石"},
    {"lv": 2, "need": "100000_2", "worker_coin": "4000_6500", "boss_award": 40, "employ_num": 4, "pre_num": 10, "high_award": "玄晶"},
    {"lv": 3, "need": "bad", "worker_coin": "6000", "boss_award": 60, "employ_num": 5, "pre_num": 15, "high_award": "红玄晶"}])");
}

class ShiJiaKuangShanTest : public ::testing::Test {
 protected:
  ShiJiaKuangShanTest() : driver(app) {
    driver.signIn();
    GameGlobals::config["mine"] = mineTable();
    // These names turn the ids in a worker's items into text: 5001 and 7001 appear in the row as
    // [培元丹] and [绿玄晶].
    GameGlobals::itemInfo = Json::parse(R"([{"id": 5001, "name": "培元丹"}, {"id": 7001, "name": "绿玄晶"}])");
  }

  ShiJiaKuangShan& h() { return ShiJiaKuangShan::getInstance(); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(h().view(), p)->text(); }
  bool shown(const std::string& p) { return TestApp::shown(app.find(kRoot + p)); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // An empty string means that no message is open, so comparing with "" checks that nothing was
  // said.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // Questions and plain notices are answered through the same button, so an action that asks first
  // and reports afterwards needs two calls.
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  long long coin() { return rt::jint(QingLuo::data->data["playerInfo"], "coin"); }
  void open(const Json& reply) {
    h().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("MineInit", reply));
    app.advance(600);
  }
  // No time left and no members mean that no task is running, which puts the task form on the
  // screen. Num is the output waiting to be collected.
  Json idle(long long lv) { return {{"mine", {{"lv", lv}}}, {"num", 12}, {"s_left_time", 0}, {"s_members", Json::array()}}; }

  TestApp app;
  testing_support::ScreenDriver driver;
};

// Collecting the fixed output shows it in the reward popup, which books it, and none
// is left waiting.
TEST_F(ShiJiaKuangShanTest, CollectingShowsTheOutputAndLeavesNoneWaiting) {
  open(idle(1));
  EXPECT_EQ(text("get_award_txt"), "12");
  ASSERT_TRUE(tap("get_bt"));
  ASSERT_TRUE(app.http().ok("MineBossAward", {{"award", "item"}, {"id", 7001}, {"num", 12}}));
  HuoDeWuPing& popup = HuoDeWuPing::getInstance();
  ASSERT_NE(popup.parent(), nullptr);
  EXPECT_NE(popup.text().find("获得矿山固定收益"), std::string::npos);
  // The reply sends the id as a number, while the popup holds it as a string.
  EXPECT_EQ(popup.award().id, "7001");
  EXPECT_EQ(popup.award().num, 12);
  EXPECT_EQ(text("get_award_txt"), "0");
  popup.removeFromParent();
}

// A reply that leaves out what it reports keeps the screen's own: a collect answered with
// the server's empty list opens no reward popup, an upgrade without its level draws the
// level it asked for.
TEST_F(ShiJiaKuangShanTest, RepliesWithoutTheirFieldsShowNoEmptyAwardOrLevel) {
  QingLuo::data->data["playerInfo"]["coin"] = 500000;
  open(idle(1));
  ASSERT_TRUE(tap("get_bt"));
  // Even with no award in the reply, the waiting output of 12 drops to 0.
  ASSERT_TRUE(app.http().ok("MineBossAward", Json::array()));
  EXPECT_EQ(HuoDeWuPing::getInstance().parent(), nullptr);
  EXPECT_EQ(text("get_award_txt"), "0");
  ASSERT_TRUE(tap("up_bt"));
  ASSERT_TRUE(okBox());
  // Without a level in the reply, the screen takes the one asked for, 1 + 1 = 2, and the wage
  // starts at that row's lowest, 4000.
  ASSERT_TRUE(app.http().ok("MineUp", Json::object()));
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("lv_txt"), "2级矿山");
  EXPECT_EQ(h().wage(), 4000) << "the level's wages";
}

TEST_F(ShiJiaKuangShanTest, WithoutAMineOnlyTheOpenButtonShows) {
  // An empty list in place of the mine object stands for having no mine.
  open({{"mine", Json::array()}, {"num", 0}});
  EXPECT_EQ(text("lv_txt"), "暂未开通");
  EXPECT_EQ(text("award_txt"), "0/天");
  EXPECT_EQ(text("get_award_txt"), "0");
  EXPECT_EQ(rt::child<rt::MovieClip>(h().view(), "up_bt")->currentFrame(), 1);
  EXPECT_FALSE(shown("task_mc"));
  EXPECT_FALSE(shown("pople_list"));

  ASSERT_TRUE(tap("up_bt"));
  EXPECT_EQ(said(), "开通矿山需要铜钱50000和1张“采矿许可证”，确定开通吗？");
  ASSERT_TRUE(okBox());
  // The coin is set after the confirmation and before the reply, and 80000 - 50000 still gives
  // 30000, so the price is taken from the coin held when the reply arrives.
  QingLuo::data->data["playerInfo"]["coin"] = 80000;
  ASSERT_TRUE(app.http().ok("MineCreate"));
  EXPECT_EQ(coin(), 30000);
  EXPECT_EQ(driver.appShell.count("setCoin"), 1u);
  EXPECT_EQ(said(), "恭喜，官府批准了您的矿山开采，现在您可以发布任务了哦！");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("lv_txt"), "1级矿山");
  // Despite its name this field shows employ_num, 3 at level 1. The award below it is employ_num
  // times pre_num, 3 * 5 = 15.
  EXPECT_EQ(text("task_mc/pre_num"), "3位");
  EXPECT_EQ(text("task_mc/award_txt"), "+15颗");
  // The same button serves both uses: frame 1 while there is no mine, frame 2 once there is one to
  // upgrade.
  EXPECT_EQ(rt::child<rt::MovieClip>(h().view(), "up_bt")->currentFrame(), 2);
  EXPECT_TRUE(shown("task_mc"));
}

TEST_F(ShiJiaKuangShanTest, UpgradesCostOnceAndStopAtTheTop) {
  QingLuo::data->data["playerInfo"]["coin"] = 500000;
  open(idle(1));
  ASSERT_TRUE(tap("up_bt"));
  EXPECT_EQ(said(), "升级矿山需要2张“采矿许可证”与铜钱100000，确定升级吗？");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("MineUp", {{"lv", 2}}));
  // One charge of row 2's price: 500000 - 100000 = 400000.
  EXPECT_EQ(coin(), 400000);
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("lv_txt"), "2级矿山");

  // Level 3's malformed need costs nothing; the top level has no row above it.
  ASSERT_TRUE(tap("up_bt"));
  EXPECT_EQ(said(), "升级矿山需要0张“采矿许可证”与铜钱0，确定升级吗？");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("MineUp", {{"lv", 3}}));
  EXPECT_EQ(coin(), 400000);
  ASSERT_TRUE(okBox());
  EXPECT_TRUE(shown("up_bt")) << "kept until the next MineInit";
  ASSERT_TRUE(tap("up_bt"));
  EXPECT_EQ(said(), "矿山已是最高等级");
  ASSERT_TRUE(okBox());
  // Answered requests are not counted, so the two earlier upgrades do not show here and 0 means
  // that the tap at the top level sent nothing.
  EXPECT_EQ(app.http().count("MineUp"), 0u);

  h().close();
  open(idle(3));
  EXPECT_FALSE(shown("up_bt")) << "hidden at the top level";
}

TEST_F(ShiJiaKuangShanTest, WageSteps) {
  struct Case {
    std::vector<int> taps;  // +1 raise, -1 lower
    long long wage;
  };
  // Level 1 pays from 2000 to 2500. One raise reaches the maximum and a second holds it; lowering
  // stops at 2000 in the same way.
  const Case cases[] = {
      {{+1}, 2500}, {{+1, -1}, 2000}, {{-1}, 2000}, {{+1, +1}, 2500}, {{+1, -1, -1}, 2000},
  };
  for (const Case& c : cases) {
    open(idle(1));
    for (int t : c.taps) ASSERT_TRUE(tap(t > 0 ? "task_mc/jia_bt" : "task_mc/jian_bt"));
    EXPECT_EQ(h().wage(), c.wage);
    EXPECT_EQ(text("task_mc/money_txt"), std::to_string(c.wage));
    // The total is the wage times the 3 workers of level 1, so 2500 gives 7500.
    EXPECT_EQ(text("task_mc/all_money_txt"), std::to_string(3 * c.wage));
    h().close();
  }
  // A range without its maximum leaves no step.
  open(idle(3));
  // The button can still be tapped at level 3, but its range "6000" has no upper end and the wage
  // stays put.
  ASSERT_TRUE(tap("task_mc/jia_bt"));
  EXPECT_EQ(h().wage(), 6000);
}

TEST_F(ShiJiaKuangShanTest, LevelTableShowsTheTableRowsOnly) {
  h().show(*GameGlobals::top);
  ASSERT_TRUE(app.http().ok("MineInit", idle(1)));
  ASSERT_TRUE(tap("show_bt"));
  app.advance(600);
  EXPECT_EQ(text("award_mc/x2/boss_award_txt"), "40/天");
  // The column shows employ_num, 4 at level 2, not pre_num, which is 10.
  EXPECT_EQ(text("award_mc/x2/pre_txt"), "4");
  EXPECT_TRUE(shown("award_mc/x3"));
  // The table has three levels, so the remaining rows of the art, 4 to 10, must be hidden.
  for (int n = 4; n <= 10; ++n) EXPECT_FALSE(shown("award_mc/x" + std::to_string(n))) << n;
  ASSERT_TRUE(tap("award_mc/back"));
  EXPECT_FALSE(shown("award_mc"));
}

TEST_F(ShiJiaKuangShanTest, APostedTaskCountsDownThenAsksTheMineAndThePoll) {
  open(idle(1));
  ASSERT_TRUE(tap("task_mc/jia_bt"));
  ASSERT_TRUE(tap("task_mc/sg_bt"));
  EXPECT_EQ(said(), "招工任务一旦发布，不可取消哦，确定吗？");
  ASSERT_TRUE(okBox());
  // The single wage is sent, not the total for all workers.
  ASSERT_EQ(app.http().find("MineTaskCreate")->field("coin"), "2500");
  // The countdown is the end minus the start, 102 - 100 = 2 seconds, so the small numbers work
  // without a real clock time.
  ASSERT_TRUE(app.http().ok("MineTaskCreate", {{"stime", 100}, {"etime", 102}}));
  ASSERT_TRUE(okBox());
  EXPECT_TRUE(shown("pople_list/no_txt"));
  EXPECT_FALSE(shown("task_mc"));
  EXPECT_EQ(text("pople_list/time_txt"), "00:00:02");
  app.advance(2000);
  EXPECT_EQ(text("pople_list/time_txt"), "00:00:00");
  // The MineInit answered in open() is no longer counted, so 0 here means that reaching 00:00:00
  // has not yet sent a new one.
  EXPECT_EQ(app.http().count("MineInit"), 0u);
  app.advance(1000);
  ASSERT_EQ(app.http().count("MineInit"), 1u) << "the tick after 00:00:00";
  EXPECT_FALSE(h().counting());
  // The poll waits for the mine's answer: the tick sends only MineInit, and loadUserEvent follows
  // once that reply is in.
  EXPECT_EQ(driver.appShell.count("loadUserEvent"), 0u);
  ASSERT_TRUE(app.http().ok("MineInit", idle(1)));
  EXPECT_EQ(driver.appShell.count("loadUserEvent"), 1u) << "after the mine's reply";
  EXPECT_TRUE(shown("task_mc"));

  // A reply whose end is not after its start changes nothing.
  ASSERT_TRUE(tap("task_mc/sg_bt"));
  ASSERT_TRUE(okBox());
  // With equal times there is nothing to count down, so no notice appears and the form stays for
  // another try.
  ASSERT_TRUE(app.http().ok("MineTaskCreate", {{"stime", 100}, {"etime", 100}}));
  EXPECT_EQ(said(), "");
  EXPECT_TRUE(shown("task_mc"));
}

TEST_F(ShiJiaKuangShanTest, WorkerRowsAndPunishments) {
  Json running = idle(1);
  running["s_left_time"] = 600;
  // One worker for each status from 0 to 3. The items come filled, as an empty list and left out
  // altogether, and the last two forms must add nothing to the row.
  running["s_members"] = Json::parse(R"([
    {"uidk": "a", "name": "张三", "sex": 1, "status": 0, "item": {"item:5001": 1, "item:7001": 2}},
    {"uidk": "b", "name": "李四", "sex": 2, "status": 1, "item": []},
    {"uidk": "c", "name": "王五", "sex": 1, "status": 2},
    {"uidk": "d", "name": "赵六", "sex": 1, "status": 3}])");
  open(running);
  EXPECT_FALSE(shown("pople_list/no_txt"));
  ClickBox& list = h().workers();
  ASSERT_EQ(list.shownCount(), 4u);
  // Only names are listed, not amounts: the 2 of item 7001 still read as one [绿玄晶].
  const char* states[] = {"挖矿中[培元丹][绿玄晶]", "监禁", "已逃跑", "已处置"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(rt::child<rt::TextField>(list.row(i)->art(), "type_txt")->text(), states[i]);
    // Only the imprisoned worker, status 1 in the second row, can be punished.
    EXPECT_EQ(TestApp::shown(rt::child<rt::DisplayObject>(list.row(i)->art(), "use_bt")), i == 1) << i;
  }

  struct Case {
    Json reply;
    std::string message;
  };
  GameGlobals::config["base"] = Json::array();
  // The message follows the t in the reply and not the button, which is why one button can serve
  // every case. The fine of 3000 is read from info, and an unknown t or an empty list says
  // nothing.
  const Case cases[] = {
      {{{"t", "0"}}, "李四听了后扬长而去"},
      {{{"t", "1"}}, "李四听了后感恩戴德，姗姗离去"},
      {{{"t", "2"}}, "你训斥李四一顿，李四被罚在禁闭室里痛哭涕零"},
      {{{"t", "3"}, {"info", {{"num", 3000}}}}, "你把李四送进了官府，被罚了铜钱3000"},
      {{{"t", "9"}}, ""},
      {Json::array(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.dump());
    // The row is looked up anew in each round because every punishment ends with the list being
    // drawn again.
    ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(list.row(1)->art(), "use_bt")));
    EXPECT_EQ(text("action_mc/box/txt"), "李四逃跑时被抓，听候发落：");
    ASSERT_TRUE(tap("action_mc/box/s_4"));
    EXPECT_EQ(app.http().find("MineTaskPunish")->field("tid"), "b");
    // The buttons count from 1 and the request from 0, so s_4 sends "3".
    EXPECT_EQ(app.http().find("MineTaskPunish")->field("t"), "3");
    ASSERT_TRUE(app.http().ok("MineTaskPunish", c.reply));
    EXPECT_FALSE(shown("action_mc"));
    ASSERT_TRUE(app.http().ok("MineInit", running)) << "the list is drawn again";
    EXPECT_EQ(said(), c.message);
    // A case without a message has no box to close, and okBox() would fail there.
    if (!c.message.empty()) {
      ASSERT_TRUE(okBox());
    }
  }
}

// Only help clicks: the wage steps, the level table, a worker's row, the punishments and
// their close, and leaving are silent.
TEST_F(ShiJiaKuangShanTest, OnlyHelpClicks) {
  testing_support::Clicks clicks(app);
  open(idle(1));
  EXPECT_EQ(clicks.tap(kRoot + std::string("help_bt")), 1u);
  DianJiBangZhu::getInstance().view()->removeFromParent();
  // The order matters: show_bt opens the level table, and only then is there a back button in it
  // to tap.
  for (const char* path : {"task_mc/jia_bt", "task_mc/jian_bt", "show_bt", "award_mc/back"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
    app.advance(600);
  }
  h().close();
  Json running = idle(1);
  running["s_left_time"] = 600;
  running["s_members"] = Json::parse(R"([{"uidk": "b", "name": "李四", "sex": 2, "status": 1, "item": []}])");
  open(running);
  // The row's button is reached as an object and not by path, so the clicks are compared before
  // and after the tap.
  const size_t before = clicks.count();
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(h().workers().row(0)->art(), "use_bt")));
  EXPECT_EQ(clicks.count(), before) << "a worker's row";
  EXPECT_EQ(clicks.tap(kRoot + std::string("action_mc/box/s_1")), 0u);
  ASSERT_TRUE(app.http().ok("MineTaskPunish", {{"t", "0"}}));
  ASSERT_TRUE(app.http().ok("MineInit", running));
  // The message for t 0 has to be closed before the row can be tapped again for the close button's
  // check.
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(h().workers().row(0)->art(), "use_bt")));
  EXPECT_EQ(clicks.tap(kRoot + std::string("action_mc/box/close_mc")), 0u);
  ASSERT_TRUE(app.http().ok("MineInit", running));  // closing the punishments reloads the mine
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_bt")), 0u);
  // Being off the stage proves that the silent back tap did land.
  EXPECT_EQ(h().parent(), nullptr);
}

}  // namespace
