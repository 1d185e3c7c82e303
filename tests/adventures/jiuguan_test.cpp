// The tavern through the harness: the offer's stars, pay and kept names, the work state,
// the counters' reloads on either page, the paid refreshes, the own mining task and the
// escape's outcomes, and the first-visit dialogue.
#include "adventures/JiuGuan.h"

#include <gtest/gtest.h>

#include "core/DuiHua.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;
using testing_support::tishi;

// Ends in a slash because at() and the taps append the rest of the path directly to it.
const std::string kView = "top/JiuGuan/JGJM_MC/";

// The defaults describe an idle tavern: time 0 means no job is running, and re_time is the refresh
// counter in seconds. At 600 that counter cannot end within the few seconds these tests advance,
// so a reload happens only where a test passes a short counter itself.
Json work(Json ids, long long time = 0, long long reTime = 600) {
  return {{"WorkInfo", {{"ids", ids}, {"time", time}, {"re_time", reTime}, {"coin", 4800}}}};
}
// The empty array in a_task stands for "no own task"; a running task is an object with coin and
// members. The left argument is the task's remaining time in seconds, so it is given only together
// with a task.
Json mineList(Json list, Json task = Json::array(), long long left = 0) {
  return {{"list", list}, {"self", {{"a_task", task}, {"a_left_time", left}}}};
}
// Two entries for a page with three rows, so the third row must stay hidden. The uidk is what
// accepting a mine sends back as tid.
const Json kOffer = Json::parse(R"([{"lv": 3, "name": "萧氏矿场", "coin": 3000, "uidk": "a_1"},
                                    {"lv": 5, "name": "林家矿场", "coin": 5200, "uidk": "b_2"}])");

class Tavern : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    QingLuo::data = std::make_shared<LocalData>();
    // Off by default, because the first-visit dialogue would otherwise start in every test that
    // opens the tavern.
    QingLuo::data->data["isFirstPub"] = false;
    QingLuo::data->data["mySex"] = 1;
    QingLuo::data->data["playerInfo"] = {{"coin", 500}};
    GameGlobals::itemInfo = Json::parse(R"([{"id": 1001, "name": "铁矿石"}, {"id": 1002, "name": "金矿石"}])");
    HttpQQ::setSession("tok", "10001", "1");
    // Draws run 0, 1/9, 2/9 up to 8/9 and then start over, so they stay below 1 and a test sees
    // the same names and sentences on each run.
    app.rt().setRandomSource([this] { return draws_++ % 9 / 9.0; });
  }
  void TearDown() override { QingLuo::data.reset(); }
  JiuGuan& tavern() { return JiuGuan::getInstance(); }
  rt::DisplayObject* at(const std::string& path) { return app.find(kView + path); }
  bool shown(const std::string& path) { return TestApp::shown(at(path)); }
  // The cast is unchecked: the path must lead to an existing text field.
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(at(path))->text(); }
  // Expects the opening to ask for WorkList, so the work page must be the one shown last. A failed
  // ASSERT in here returns from this helper only; the calling test carries on.
  void open(const Json& reply = work({1, 5, 9})) {
    tavern().show(top());
    ASSERT_TRUE(app.http().ok("WorkList", reply));
    app.advance(600);
  }
  void openMine(const Json& reply) {
    open();
    ASSERT_TRUE(app.tap(kView + "bt_bg2"));
    ASSERT_TRUE(app.http().ok("MineTaskList", reply));
  }
  // Runs one frame before tapping the prompt's confirm button. The tap itself is asserted, so this
  // also fails when there is no prompt to confirm.
  void yes() {
    app.frame();
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
  }
  // Counts requests still waiting for a reply: the counter test sees 1 before it answers a reload
  // and 0 right after.
  size_t sent(const std::string& command) { return app.http().count(command); }
  // Number of random draws so far. Setting it back to 0 restarts the sequence at 0.0.
  int draws_ = 0;
};

// Ids 1 to 9 form a grid: each group of three shares its hours (2, 4, 8) and the place in the
// group gives the stars. Id 5 has (5 - 1) % 3 + 1 = 2 stars and lies in the 4-hour group. Pay is
// 1600 an hour, times 1, 1.5 or 2 for the stars, so id 5 brings 1600 * 4 * 1.5 = 9600.
TEST_F(Tavern, StarsAndPayById) {
  const char* pay[] = {"2小时获得3200铜钱", "2小时获得4800铜钱", "2小时获得6400铜钱", "4小时获得6400铜钱",
                       "4小时获得9600铜钱", "4小时获得12800铜钱", "8小时获得12800铜钱", "8小时获得19200铜钱",
                       "8小时获得25600铜钱"};
  for (long long id = 1; id <= 9; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(JiuGuan::stars(id), (id - 1) % 3 + 1);
    EXPECT_EQ(JiuGuan::payText(id), pay[id - 1]);
  }
  EXPECT_EQ(JiuGuan::stars(0), 0);
  // The modulo alone would give id 10 one star, (10 - 1) % 3 + 1 = 1, so this checks that the
  // upper end of the table is respected.
  EXPECT_EQ(JiuGuan::stars(10), 0);
  open(work({3, 4, 12}));
  EXPECT_EQ(static_cast<rt::MovieClip*>(at("pub/rw_1/xing"))->currentFrame(), 3);
  EXPECT_EQ(text("pub/rw_2/showTxt"), "4小时获得6400铜钱");
  EXPECT_FALSE(shown("pub/rw_3")) << "an id off the table shows no row";
  EXPECT_FALSE(shown("pub/rw_bt3"));
}

TEST_F(Tavern, NamesStayForTheSameIdsInOrder) {
  open(work({1, 5, 9}));
  const std::string names[] = {text("pub/rw_1/rwTxt"), text("pub/rw_2/rwTxt"), text("pub/rw_3/rwTxt")};
  // Tapping the tab that is already shown asks for the list again, which is how these tests
  // provoke a reload.
  ASSERT_TRUE(app.tap(kView + "bt_bg1"));
  ASSERT_TRUE(app.http().ok("WorkList", work({1, 5, 9})));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(text("pub/rw_" + std::to_string(i + 1) + "/rwTxt"), names[i]);
  }
  ASSERT_TRUE(app.tap(kView + "bt_bg1"));
  ASSERT_TRUE(app.http().ok("WorkList", work({9, 5, 1})));
  // Safe to compare for inequality only because the draws are scripted; with real randomness the
  // same name could come up twice.
  EXPECT_NE(text("pub/rw_1/rwTxt"), names[0]) << "another order draws again";
  EXPECT_EQ(text("pub/rw_1/showTxt"), "8小时获得25600铜钱");
}

TEST_F(Tavern, AJobStartsRunsAndIsGivenUp) {
  open();
  EXPECT_TRUE(shown("pub/start_bt"));
  EXPECT_FALSE(shown("pub/workInfo"));
  // Nothing is chosen yet, so the button must answer with a prompt instead of a request.
  ASSERT_TRUE(app.tap(kView + "pub/start_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "请大侠先选个打工方式吧！");
  yes();
  ASSERT_TRUE(app.tap(kView + "pub/rw_bt2"));
  EXPECT_TRUE(shown("pub/rw_2/chen"));
  EXPECT_FALSE(shown("pub/rw_1/chen"));
  ASSERT_TRUE(app.tap(kView + "pub/start_bt"));
  // Row 2 of the default offer {1, 5, 9} holds id 5: the request carries the job's id, not the row
  // number.
  EXPECT_EQ(app.http().find("WorkStart")->field("id"), "5");
  // The reply has no ids, only the time and the coin. Id 5 is a 4-hour job in the table, yet 7200
  // seconds must appear, which shows that the counter follows the reply.
  ASSERT_TRUE(app.http().ok("WorkStart", {{"WorkInfo", {{"time", 7200}, {"coin", 9600}}}}));
  EXPECT_EQ(TiShi::getInstance().text(), "开始打工\n打工结束您才会收获铜钱奖励哦！");
  EXPECT_EQ(text("pub/workInfo/time_txt"), GameGlobals::returnTime(7200));
  EXPECT_EQ(text("pub/workInfo/coin_txt"), "9600");
  yes();
  EXPECT_TRUE(shown("pub/cancel_bt"));
  EXPECT_FALSE(shown("pub/start_bt"));
  ASSERT_TRUE(app.tap(kView + "pub/cancel_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "确定要放弃打工任务吗？\n您将无法获得任何奖励哦！");
  yes();
  // A time of 0 puts the page back to idle. The mark and the choice must go too, or the next start
  // would send the job just given up.
  ASSERT_TRUE(app.http().ok("WorkCancel", {{"WorkInfo", {{"time", 0}}}}));
  EXPECT_TRUE(shown("pub/start_bt"));
  EXPECT_FALSE(shown("pub/rw_2/chen"));
  EXPECT_EQ(tavern().chosenJob(), 0);
}

TEST_F(Tavern, AReloadForgetsTheChosenJob) {
  open();
  ASSERT_TRUE(app.tap(kView + "pub/rw_bt1"));
  ASSERT_TRUE(app.tap(kView + "bt_bg1"));
  // The same ids in the same order keep their names, but not the choice; the start button below
  // must therefore prompt again and send nothing.
  ASSERT_TRUE(app.http().ok("WorkList", work({1, 5, 9})));
  EXPECT_EQ(tavern().chosenJob(), 0);
  ASSERT_TRUE(app.tap(kView + "pub/start_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "请大侠先选个打工方式吧！");
  EXPECT_EQ(sent("WorkStart"), 0u);
}

TEST_F(Tavern, CountersReloadAtZeroOnEitherPage) {
  // An empty reload means that no request may follow, and poll tells whether the end of the
  // counter also calls loadUserEvent on the shell. mineReply is read only when mining is set.
  struct Case {
    const char* name;
    Json workReply;
    bool mining;  // the mining page shows while the counter ends
    Json mineReply;
    const char* reload;
    bool poll;
  };
  const Json ownTask = {{"coin", 3000}, {"members", {{"status", "0"}, {"item", Json::array()}}}};
  // Each case lets a single 2-second counter run and leaves the others at 0, so the reload can be
  // traced to it. The third case shows that a job's end reloads WorkList even while the mining
  // page is up.
  const Case cases[] = {
      {"free refresh", work({1, 5, 9}, 0, 2), false, {}, "WorkList", false},
      {"job", work({1, 5, 9}, 2, 0), false, {}, "WorkList", true},
      {"job under the mining page", work({1, 5, 9}, 2, 0), true, mineList(kOffer), "WorkList", true},
      {"own task", work({1, 5, 9}, 0, 0), true, mineList(kOffer, ownTask, 2), "MineTaskList", true},
      {"nothing counts", work({1, 5, 9}, 0, 0), false, {}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Calls show directly instead of open(), whose extra 600 ms would eat into the 2-second
    // counter.
    tavern().show(top());
    ASSERT_TRUE(app.http().ok("WorkList", c.workReply));
    if (c.mining) {
      ASSERT_TRUE(app.tap(kView + "bt_bg2"));
      ASSERT_TRUE(app.http().ok("MineTaskList", c.mineReply));
    }
    // Forgets the calls made while opening and by earlier cases, so the count below covers the
    // counter's end alone.
    appShell.calls.clear();
    // At 2100 ms the counter has passed 0, but the reload is not due yet; the next 1000 ms bring
    // it.
    app.advance(2100);
    EXPECT_EQ(appShell.count("loadUserEvent"), c.poll ? 1u : 0u);
    EXPECT_EQ(sent("WorkList") + sent("MineTaskList"), 0u) << "the reload waits a second";
    app.advance(1000);
    if (*c.reload) {
      EXPECT_EQ(sent(c.reload), 1u);
      // The empty reply starts no new counter, so the 5 seconds that follow must stay quiet.
      EXPECT_TRUE(app.http().ok(c.reload, Json::object()));
    }
    // Adds up both commands, so a second reload of the other page would be noticed as well.
    EXPECT_EQ(sent("WorkList") + sent("MineTaskList"), 0u);
    app.advance(5000);
    EXPECT_EQ(sent("WorkList") + sent("MineTaskList"), 0u) << "a counter at 0 triggers nothing";
    ASSERT_TRUE(app.tap(kView + "back"));
    EXPECT_FALSE(tavern().isOpen());
    if (c.mining) {
      // The next opening reloads the page shown last; go back to the work page.
      tavern().show(top());
      // An offer without an own task, so no task counter runs on into the next case.
      ASSERT_TRUE(app.http().ok("MineTaskList", mineList(kOffer)));
      ASSERT_TRUE(app.tap(kView + "bt_bg1"));
      ASSERT_TRUE(app.http().ok("WorkList", work({1, 5, 9})));
      ASSERT_TRUE(app.tap(kView + "back"));
    }
  }
}

TEST_F(Tavern, PaidRefreshes) {
  // A null reply means that the request must not be sent at all, an empty message that no prompt
  // may remain. The field after is the purse expected at the end.
  struct Case { const char* name; bool mining; long long coin; Json reply; const char* message; long long after; };
  // A refresh costs 100, so 99 is the closest purse that fails. The new balance is taken from the
  // reply, under UserInfo for work and at the top level for mining; without it the purse stays at
  // 500 and nothing is deducted locally.
  const Case cases[] = {
      {"work, too poor", false, 99, {}, "铜钱不足!", 99},
      {"work", false, 500, {{"WorkInfo", {{"ids", {2, 4, 7}}}}, {"UserInfo", {{"coin", 400}}}}, "", 400},
      {"work, no coin in the reply", false, 500, {{"WorkInfo", {{"ids", {2, 4, 7}}}}}, "", 500},
      {"mining, too poor", true, 20, {}, "铜钱不足!", 20},
      {"mining", true, 300, {{"list", kOffer}, {"self", {{"a_task", Json::array()}}}, {"coin", 200}}, "刷新任务列表成功", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QingLuo::data->data["playerInfo"]["coin"] = c.coin;
    const std::string tab = c.mining ? "bt_bg2" : "bt_bg1";
    const std::string button = c.mining ? "mine/get_mine_mc/shua_bt" : "pub/shua_bt";
    const std::string command = c.mining ? "MineTaskList" : "WorkList";
    open();
    ASSERT_TRUE(app.tap(kView + tab));
    ASSERT_TRUE(app.http().ok(command, c.mining ? mineList(kOffer) : work({1, 5, 9})));
    if (!c.mining) {
      // Chooses a job so that the check for chosenJob() 0 after the refresh has something to
      // clear.
      ASSERT_TRUE(app.tap(kView + "pub/rw_bt1"));
    }
    appShell.calls.clear();
    ASSERT_TRUE(app.tap(kView + button));
    EXPECT_EQ(TiShi::getInstance().text(), "刷新需要100铜钱,确定要刷新吗？");
    yes();
    if (!c.reply.is_null()) {
      ASSERT_NE(app.http().find(command), nullptr);
      // This field tells the paid refresh from the plain reload, which uses the same command.
      EXPECT_EQ(app.http().find(command)->field("refresh"), "1");
      ASSERT_TRUE(app.http().ok(command, c.reply));
      // The shell hears of the coin only when the balance has changed.
      EXPECT_EQ(appShell.count("setCoin"), c.after != c.coin ? 1u : 0u);
    } else {
      EXPECT_EQ(app.http().count(command), 0u);
    }
    if (*c.message) {
      EXPECT_EQ(TiShi::getInstance().text(), c.message);
      yes();
    } else {
      EXPECT_FALSE(TiShi::getInstance().isOpen());
    }
    EXPECT_EQ(QingLuo::data->data["playerInfo"]["coin"], c.after);
    if (!c.mining && !c.reply.is_null()) {
      EXPECT_EQ(tavern().chosenJob(), 0);
      EXPECT_EQ(text("pub/rw_3/showTxt"), "8小时获得12800铜钱");
    }
    ASSERT_TRUE(app.tap(kView + "back"));
    if (c.mining) {
      // Returns to the work page, because open() in the next case answers WorkList first.
      tavern().show(top());
      ASSERT_TRUE(app.http().ok("MineTaskList", mineList(kOffer)));
      ASSERT_TRUE(app.tap(kView + "bt_bg1"));
      ASSERT_TRUE(app.http().ok("WorkList", work({1, 5, 9})));
      ASSERT_TRUE(app.tap(kView + "back"));
    }
  }
}

TEST_F(Tavern, MiningListAndOwnTask) {
  openMine(mineList(Json::array()));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(shown("mine/rw_" + std::to_string(i)));
  }
  EXPECT_TRUE(shown("mine/show_txt"));
  ASSERT_TRUE(app.tap(kView + "mine/get_mine_mc/start_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "请大侠先选个矿地吧！");
  yes();
  ASSERT_TRUE(app.tap(kView + "bt_bg2"));
  ASSERT_TRUE(app.http().ok("MineTaskList", mineList(kOffer)));
  EXPECT_FALSE(shown("mine/show_txt"));
  EXPECT_EQ(text("mine/rw_2/lvTxt"), "5级");
  EXPECT_EQ(text("mine/rw_2/nameTxt"), "林家矿场");
  EXPECT_FALSE(shown("mine/rw_3"));
  ASSERT_TRUE(app.tap(kView + "mine/rw_2"));
  ASSERT_TRUE(app.tap(kView + "mine/get_mine_mc/start_bt"));
  EXPECT_EQ(app.http().find("MineTaskAccept")->field("tid"), "b_2");
  ASSERT_TRUE(app.http().ok("MineTaskAccept", Json::object()));
  // rfind with position 0 tests for a prefix; the rest of the message is left open.
  EXPECT_EQ(TiShi::getInstance().text().rfind("开始挖矿\n", 0), 0u);
  EXPECT_EQ(sent("MineTaskList"), 1u) << "the list is reloaded";

  struct Case { const char* name; Json members; const char* item; const char* coin; int badge; bool escape; };
  // The coin is 3000 in each reply, but a caught player is shown 0. Badge 0 stands for a hidden
  // badge, other values for its frame. The item text takes its name from the itemInfo set in
  // SetUp, and a key not of the form "item:id" adds nothing.
  const Case cases[] = {
      {"mining", {{"status", "0"}, {"item", {{"item:1002", 1}, {"item:1001", 3}}}}, "铁矿石*3", "3000", 0, true},
      {"caught", {{"status", "1"}, {"item", Json::array()}}, "", "0", 1, false},
      {"dealt with", {{"status", "3"}, {"item", {{"bad", 4}}}}, "", "3000", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Accepting the mine has already left a reload waiting for the first case; later cases have to
    // ask for one.
    if (sent("MineTaskList") == 0) {
      ASSERT_TRUE(app.tap(kView + "bt_bg2"));
    }
    ASSERT_TRUE(app.http().ok("MineTaskList", mineList(kOffer, {{"coin", 3000}, {"members", c.members}}, 3600)));
    EXPECT_FALSE(shown("mine/get_mine_mc"));
    EXPECT_TRUE(shown("mine/show_mine_mc"));
    EXPECT_EQ(text("mine/show_mine_mc/time_txt"), GameGlobals::returnTime(3600));
    EXPECT_EQ(text("mine/show_mine_mc/item_txt"), c.item);
    EXPECT_EQ(text("mine/show_mine_mc/coin_txt"), c.coin);
    EXPECT_EQ(shown("mine/show_mine_mc/status_mc"), c.badge > 0);
    if (c.badge) {
      EXPECT_EQ(static_cast<rt::MovieClip*>(at("mine/show_mine_mc/status_mc"))->currentFrame(), c.badge);
    }
    EXPECT_EQ(shown("mine/show_mine_mc/cancel_bt"), c.escape);
    app.frame();
    // The message from accepting the mine is still open in the first case and has to be closed
    // before the tab can be tapped again.
    if (TiShi::getInstance().isOpen()) yes();
  }
}

TEST_F(Tavern, EscapeOutcomes) {
  const Json coin = {{"award", "coin"}, {"id", ""}, {"num", 800}};
  // The fight is won when win equals the player's own id, the "10001" given to setSession in
  // SetUp. An empty pk array in the cases below means that no fight took place.
  const Json fightWon = {{"win", "10001"}, {"pk", Json::array()}};
  const Json fightLost = {{"win", "20002"}, {"pk", Json::array()}};
  struct Case { const char* name; Json reply; bool fight; std::string text; bool free; };
  const Case cases[] = {
      {"got away", {{"pk", Json::array()}, {"run_succ", 1}, {"award", Json::array()}}, false,
       "你脚底抹油，神不知鬼不觉的逃了出来", true},
      {"got away with awards", {{"pk", Json::array()}, {"run_succ", 1}, {"award", {coin, coin}}}, false,
       "你脚底抹油，神不知鬼不觉的逃了出来，获得以下物品\n" + GameGlobals::getAwardStr(coin) + "\n" +
           GameGlobals::getAwardStr(coin) + "\n",
       true},
      {"caught", {{"pk", Json::array()}, {"run_succ", 0}, {"award", Json::array()}}, false,
       "逃跑途中，对方撒出一把石灰粉，你失手被抓；", false},
      {"fight won", {{"pk", fightWon}, {"award", Json::array()}}, true, "你废了九牛二虎之力，击败对方，头也不回潇洒的走了", true},
      {"fight won with awards", {{"pk", fightWon}, {"award", {coin}}}, true,
       "你废了九牛二虎之力，击败对方！获得了\n" + GameGlobals::getAwardStr(coin) + "\n", true},
      {"fight lost", {{"pk", fightLost}, {"award", {coin}}}, true, "你不幸战败，失手被抓", false},
  };
  const Json ownTask = {{"coin", 3000}, {"members", {{"status", "0"}, {"item", Json::array()}}}};
  openMine(mineList(kOffer, ownTask, 3600));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The messages are compared word for word, so each case starts from the same draw, however
    // many the earlier ones used.
    draws_ = 0;
    ASSERT_TRUE(app.tap(kView + "bt_bg2"));
    // Brings the running task back after a case that ended it; the escape button is there only
    // while the status is "0".
    ASSERT_TRUE(app.http().ok("MineTaskList", mineList(kOffer, ownTask, 3600)));
    ASSERT_TRUE(app.tap(kView + "mine/show_mine_mc/cancel_bt"));
    EXPECT_EQ(TiShi::getInstance().text(), "确定要放弃打工任务吗？\n您将无法获得任何奖励哦！");
    yes();
    ASSERT_TRUE(app.http().ok("MineTaskCancel", c.reply));
    if (c.fight) {
      EXPECT_EQ(TiShi::getInstance().text(), "逃跑途中，惊动主人，触发战斗！");
      yes();
      ASSERT_TRUE(PiKi::getInstance().isOpen());
      // Closes the fight by hand instead of playing it. The outcome message waits for this CLOSE
      // event.
      PiKi::getInstance().removeFromParent();
      PiKi::getInstance().dispatchEvent(GameEvent(GameEvent::CLOSE));
    }
    EXPECT_EQ(TiShi::getInstance().text(), c.text);
    EXPECT_EQ(shown("mine/get_mine_mc"), c.free);
    EXPECT_EQ(shown("mine/show_mine_mc"), !c.free);
    if (!c.free) {
      EXPECT_EQ(static_cast<rt::MovieClip*>(at("mine/show_mine_mc/status_mc"))->currentFrame(), 1);
      EXPECT_FALSE(shown("mine/show_mine_mc/cancel_bt"));
    }
    // The counter is 0 exactly when the task is gone; a caught player's task goes on counting.
    EXPECT_EQ(tavern().taskCounter() == 0, c.free);
    yes();
  }
}

TEST_F(Tavern, FirstVisitDialogueOnce) {
  QingLuo::data->data["isFirstPub"] = true;
  open();
  EXPECT_TRUE(DuiHua::getInstance().isPlaying());
  EXPECT_EQ(QingLuo::data->data["isFirstPub"], false);
  // Takes the dialogue off the screen without playing it through, so that the back button can be
  // tapped.
  DuiHua::getInstance().view()->removeFromParent();
  ASSERT_TRUE(app.tap(kView + "back"));
  open();
  EXPECT_FALSE(DuiHua::getInstance().isPlaying());
}

}  // namespace
