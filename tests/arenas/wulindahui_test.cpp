// The sect tournament on the harness: the last-edition view, the countdowns and their
// reloads, the line-up moves, the attack points, the sect list and the stake history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/ClickBox.h"
#include "Item/SectFightBox.h"
#include "Item/SectFightItem.h"
#include "arenas/WuLinDaHui.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "platform/SourceTree.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// A plain char pointer, so one side of each join must be a std::string; that is why literals are
// wrapped before being added to it.
const char* const kRoot = "top/WuLinDaHui/WLDH_MC/";

// One key fills the id and both names, so the ids sent in a line-up read as plain letters, such as
// "a,b,c".
Json member(const std::string& key) {
  return {{"uidkBaby", key}, {"name", key}, {"nickname", key}, {"sex", 1}, {"lv", 50}, {"main_attr", 2}};
}

// A running edition in its sign-up window, the player's sect signed with three members.
Json signUp() {
  // The base state that tests adjust. Times are in seconds and a time of 0 means that phase is
  // over. team_sort is empty, so tests that need a line-up fill it in. point_sort spends 1000+500
  // of the 3000 points. isHead 1 allows edits.
  return Json::parse(R"({"isOpen": 1, "timeNum": 4, "leader": {"name": "独孤", "sect_name": "铁掌帮"},
    "signDownTime": 600, "startDownTime": 1200, "stakeDownTime": 0, "isSign": 1, "isHead": 1,
    "signArr": [{"id": 101, "name": "铁掌帮", "num": 0}, {"id": 102, "name": "峨眉派", "num": 0}],
    "round": 0, "isEnd": 0, "signInfo": {"team_sort": [], "point_sort": [1000, 500, 0, 0]},
    "disArr": [], "stakeStatus": 0, "stakeData": []})");
}

class WuLinDaHuiTest : public ::testing::Test {
 protected:
  // hurt_point is the total to share among the four attack slots. stake_award is read by the
  // number of right picks: one pays 50000, two pay 125000.
  WuLinDaHuiTest() : driver(app) {
    driver.signIn();
    GameGlobals::config["sect_arena_conf"] = Json::parse(R"([{"key": "hurt_point", "value": "3000"},
      {"key": "need_sect_lv", "value": "3"}, {"key": "stake_award", "value": "coin_50000,coin_125000"}])");
  }

  WuLinDaHui& w() { return WuLinDaHui::getInstance(); }
  // Searches from the stage, so it finds the screen after it has joined; text() starts at the view
  // and does not depend on that.
  rt::DisplayObject* at(const std::string& p) { return app.find(kRoot + p); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(w().view(), p)->text(); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // The reply must come before anything is tapped, because show() alone does not put the screen
  // up. The 100 ms count towards the countdowns, so later waits are measured from 0.1 s.
  void open(const Json& state) {
    w().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("SectArenaInfo", state));
    app.advance(100);
  }
  // The index is zero-based and follows the member list as shown, not the slots of the line-up.
  bool pickMember(size_t i) { return app.tapObject(rt::child<rt::DisplayObject>(w().memberList().row(i)->art(), "use_bt")); }
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  void okBox() { ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get())); }
  std::string sentField(const std::string& cmd, const std::string& key) {
    const auto* p = app.http().find(cmd);
    return p ? p->field(key) : "<none>";
  }

  // Must stay above driver, whose constructor takes it.
  TestApp app;
  testing_support::ScreenDriver driver;
};

TEST_F(WuLinDaHuiTest, TheScreenJoinsOnlyWithTheReplyAndAClosedEditionShowsTheLastWinner) {
  w().show(*GameGlobals::top);
  EXPECT_FALSE(w().isOpen());
  // signDownTime is 5 on purpose: the ten seconds below run well past it, so a countdown started
  // by mistake would show up as a second request.
  ASSERT_TRUE(app.http().ok("SectArenaInfo", {{"isOpen", 0}, {"timeNum", 7}, {"signDownTime", 5},
                                              {"leader", {{"name", "独孤"}, {"sect_name", "铁掌帮"}}}}));
  EXPECT_TRUE(w().isOpen());
  EXPECT_TRUE(TestApp::shown(at("join_mc/perv_mc")));
  EXPECT_FALSE(TestApp::shown(at("join_mc/now_mc")));
  EXPECT_FALSE(TestApp::shown(at("arean_mc")));
  EXPECT_EQ(text("join_mc/perv_mc/num_txt"), "第7期");
  EXPECT_EQ(text("join_mc/perv_mc/player_name_txt"), "独孤");
  EXPECT_EQ(text("join_mc/perv_mc/sect_name_txt"), "铁掌帮");
  app.advance(10000);
  EXPECT_EQ(app.http().sentCount("SectArenaInfo"), 1u) << "no countdown runs in the last-edition view";
  EXPECT_TRUE(tap("back_bt"));
  EXPECT_FALSE(w().isOpen());
}

TEST_F(WuLinDaHuiTest, EachCountdownReloadsOneSecondAfterItsZero) {
  struct Case {
    const char* key;
    const char* field;
    const char* words;
  };
  for (const Case& c : {Case{"signDownTime", "join_mc/now_mc/sign_time_txt", "报名剩余时间：00:00:01"},
                        Case{"startDownTime", "arean_mc/start_time_txt", "比赛开始时间：00:00:01"},
                        Case{"stakeDownTime", "arean_mc/start_time_txt", "本轮剩余时间：00:00:01"}}) {
    SCOPED_TRACE(c.key);
    Json s = signUp();
    s["signDownTime"] = 0;
    s["startDownTime"] = 0;
    s["isSign"] = 0;
    // Set last, after the zeros, or the case's own time would be wiped. With the other times at 0
    // a single countdown runs. isSign 0 keeps the sign-up view, where the first case's text is.
    s[c.key] = 3;
    open(s);
    // sentCount keeps growing over the cases, so the check compares with the count taken here.
    const size_t before = app.http().sentCount("SectArenaInfo");
    app.advance(2000);
    EXPECT_EQ(text(c.field), c.words);
    // Counting the 0.1 s of open(): at 2.1 s the text shows 1, at 3.1 s the countdown is at 0 with
    // nothing sent, and at 4.1 s the reload has gone out.
    app.advance(1000);  // the countdown reaches 0
    EXPECT_EQ(app.http().sentCount("SectArenaInfo"), before);
    app.advance(1000);
    EXPECT_EQ(app.http().sentCount("SectArenaInfo"), before + 1);
    w().close();
    // The reload was left unanswered. Dropping it makes the next case's reply go to its own
    // request.
    app.http().pending.clear();
  }
}

TEST_F(WuLinDaHuiTest, TheRoundsEndClosesTheStakePanel) {
  Json s = signUp();
  s["signDownTime"] = 0;
  s["startDownTime"] = 0;
  s["stakeDownTime"] = 2;
  s["round"] = 1;
  s["disArr"] = Json::parse(R"([{"id": 101, "name": "铁掌帮", "stake": 0}])");
  open(s);
  ASSERT_TRUE(tap("arean_mc/stake_bt"));
  app.advance(600);
  EXPECT_TRUE(TestApp::shown(at("stake_mc/now_stake_mc/stake_0")));
  // disArr has one sect, so the second stake row stays hidden.
  EXPECT_FALSE(TestApp::shown(at("stake_mc/now_stake_mc/stake_1")));
  EXPECT_EQ(text("stake_mc/round_txt"), "第一回合");
  // 0.1+0.6+1.5=2.2 s, past the two-second round. The panel closes at zero, while the reload
  // follows a second later, inside the next step.
  app.advance(1500);
  EXPECT_FALSE(TestApp::shown(at("stake_mc")));
  EXPECT_EQ(said(), "本轮已结束，可查看已淘汰门派的切磋记录");
  EXPECT_EQ(app.http().sentCount("SectArenaInfo"), 1u);
  app.advance(1000);
  EXPECT_EQ(app.http().sentCount("SectArenaInfo"), 2u);
}

TEST_F(WuLinDaHuiTest, LineUpMovesChangeTheListBeforeTheReply) {
  struct Case {
    const char* name;
    int slot;
    const char* pick;
    const char* sent;
  };
  // The list is kept without gaps: a pick for any empty slot goes to the end. A member already
  // listed is taken out first, so moving a to slot 3 turns a,b,c into b,c and then b,c,a. A
  // newcomer on a filled slot pushes out its holder.
  const Case cases[] = {
      {"an empty slot fills the next one", 6, "d", "a,b,c,d"},
      {"a member of slot 1 moved to slot 3", 3, "a", "b,c,a"},
      {"a new member replaces slot 2", 2, "d", "a,d,c"},
      {"a member picked for an empty slot goes to the end", 5, "b", "a,c,b"},
      {"the member of the slot itself stays", 2, "b", "a,b,c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json s = signUp();
    s["signInfo"]["team_sort"] = Json::array({member("a"), member("b"), member("c")});
    open(s);
    EXPECT_FALSE(TestApp::shown(at("arean_mc/join_info_mc/rw_4/baby_1")));
    // With three members, slots 1 to 3 are filled and offer swap_bt; slots 4 to 6 are empty and
    // offer select_bt.
    ASSERT_TRUE(tap("arean_mc/join_info_mc/rw_" + std::to_string(c.slot) + (c.slot > 3 ? "/select_bt" : "/swap_bt")));
    ASSERT_TRUE(app.http().ok("SectBuildMembers", Json::array({member("a"), member("b"), member("c"), member("d")})));
    app.advance(600);
    ASSERT_TRUE(TestApp::shown(at("arean_mc/apply_mc")));
    const std::string key = c.pick;
    // Turns the letter into its row, in the order of the SectBuildMembers reply above.
    const int index = key == "a" ? 0 : key == "b" ? 1 : key == "c" ? 2 : 3;
    ASSERT_TRUE(pickMember(static_cast<size_t>(index)));
    EXPECT_EQ(sentField("SectArenaTeamSort", "ids"), c.sent);
    // The reply differs from what was sent on purpose: a single member left in the slots proves
    // that they follow the server's answer.
    ASSERT_TRUE(app.http().ok("SectArenaTeamSort", Json::array({member("a")})));
    EXPECT_EQ(said(), "设置成功");
    EXPECT_FALSE(TestApp::shown(at("arean_mc/apply_mc")));
    EXPECT_EQ(w().lineUp(), std::vector<std::string>{"a"}) << "the reply redraws the slots";
    // The message box has to go before the next case, or it would cover that case's taps.
    okBox();
    w().close();
  }
}

TEST_F(WuLinDaHuiTest, ALineUpLongerThanSixKeepsTheFirstSix) {
  Json s = signUp();
  // Seven members for six slots; g is dropped, and the sixth slot is still drawn.
  for (const char* k : {"a", "b", "c", "d", "e", "f", "g"}) s["signInfo"]["team_sort"].push_back(member(k));
  open(s);
  EXPECT_EQ(w().lineUp().size(), 6u);
  EXPECT_TRUE(TestApp::shown(at("arean_mc/join_info_mc/rw_6/baby_1")));
}

TEST_F(WuLinDaHuiTest, ARefusedLineUpStaysOnTheCopyAndGoesWithTheNextEdit) {
  Json s = signUp();
  s["signInfo"]["team_sort"] = Json::array({member("a"), member("b")});
  open(s);
  ASSERT_TRUE(tap("arean_mc/join_info_mc/rw_3/select_bt"));
  ASSERT_TRUE(app.http().ok("SectBuildMembers", Json::array({member("a"), member("b"), member("c"), member("d")})));
  ASSERT_TRUE(pickMember(2));
  ASSERT_TRUE(app.http().refuse("SectArenaTeamSort", 1, "err"));
  okBox();
  // A refusal leaves the member list open, so it is closed by hand before another slot is tapped.
  ASSERT_TRUE(tap("arean_mc/apply_mc/back"));
  ASSERT_TRUE(tap("arean_mc/join_info_mc/rw_4/select_bt"));
  ASSERT_TRUE(pickMember(3));
  // c was refused but is still in the local copy, so adding d sends a,b,c,d and not a,b,d.
  EXPECT_EQ(sentField("SectArenaTeamSort", "ids"), "a,b,c,d");
  EXPECT_EQ(app.http().sentCount("SectBuildMembers"), 1u) << "the member list is fetched once per opening";
}

TEST_F(WuLinDaHuiTest, AttackPointsGoInStepsOf500WhileAnyRemain) {
  struct Case {
    const char* name;
    Json points;
    const char* button;
    const char* sent;  // nullptr: nothing is sent
    const char* left;
  };
  // What is left is 3000 minus the sum. A step is a full 500 as long as anything is left:
  // 1000+1000+700 leaves 300, and adding still sends 500, for a sum of 3200. With 0 left, or a
  // slot at 0 to take from, no request goes out. A short array is padded with zeros to four slots.
  const Case cases[] = {
      {"300 left still adds 500", Json::array({1000, 1000, 700, 0}), "add_4/add_bt", "1000,1000,700,500", "300"},
      {"nothing left adds nothing", Json::array({1000, 1000, 1000, 0}), "add_4/add_bt", nullptr, "0"},
      {"a slot above 0 loses 500", Json::array({1000, 0, 0, 0}), "add_1/dec_bt", "500,0,0,0", "2000"},
      {"an empty slot loses nothing", Json::array({1000, 0, 0, 0}), "add_2/dec_bt", nullptr, "2000"},
      {"missing slots read as 0", Json::array({500}), "add_3/add_bt", "500,0,500,0", "2500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json s = signUp();
    s["signInfo"]["point_sort"] = c.points;
    open(s);
    EXPECT_EQ(text("arean_mc/join_info_mc/all_num_txt"), c.left);
    ASSERT_TRUE(tap(std::string("arean_mc/join_info_mc/") + c.button));
    if (c.sent) {
      EXPECT_EQ(sentField("SectArenaPointSort", "ids"), c.sent);
      EXPECT_EQ(text("arean_mc/join_info_mc/all_num_txt"), c.left) << "the texts wait for the reply";
      // The answer spends the full 3000 in one slot, so the text must drop to 0 whatever it showed
      // before.
      ASSERT_TRUE(app.http().ok("SectArenaPointSort", Json::array({3000, 0, 0, 0})));
      EXPECT_EQ(text("arean_mc/join_info_mc/all_num_txt"), "0");
    } else {
      EXPECT_EQ(app.http().count("SectArenaPointSort"), 0u);
    }
    w().close();
  }
}

TEST_F(WuLinDaHuiTest, ANonHeadSeesTheArrangementAndEveryEditIsRefused) {
  struct Case {
    const char* button;
    const char* words;
  };
  Json s = signUp();
  s["isHead"] = 0;
  s["signInfo"]["team_sort"] = Json::array({member("a")});
  open(s);
  EXPECT_TRUE(TestApp::shown(at("arean_mc/join_info_mc/rw_1/baby_1")));
  // A filled slot, an empty slot and both point buttons cover the kinds of edit; members and
  // points have their own wording.
  for (const Case& c : {Case{"arean_mc/join_info_mc/rw_1/swap_bt", "只有掌门与副掌门才能设置成员"},
                        Case{"arean_mc/join_info_mc/rw_2/select_bt", "只有掌门与副掌门才能设置成员"},
                        Case{"arean_mc/join_info_mc/add_1/add_bt", "只有掌门与副掌门才能设置攻击点数"},
                        Case{"arean_mc/join_info_mc/add_1/dec_bt", "只有掌门与副掌门才能设置攻击点数"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(tap(c.button));
    EXPECT_EQ(said(), c.words);
    okBox();
  }
  // The refusal comes before any request, so not even the member list was asked for.
  EXPECT_EQ(app.http().pending.size(), 0u);
}

TEST_F(WuLinDaHuiTest, AfterTheSignUpEditsAreRefused) {
  Json s = signUp();
  // The start countdown still has 1200 s, so this is the gap between sign-up and the first round.
  // isHead stays 1, which leaves the closed sign-up as the reason for the refusals.
  s["signDownTime"] = 0;
  open(s);
  EXPECT_EQ(text("arean_mc/type_txt"), "报名结束，正在排位!");
  ASSERT_TRUE(tap("arean_mc/join_info_mc/rw_1/select_bt"));
  EXPECT_EQ(said(), "报名已结束，不能再设置队伍");
  okBox();
  ASSERT_TRUE(tap("arean_mc/join_info_mc/add_1/add_bt"));
  EXPECT_EQ(said(), "报名已结束，不能再分配攻击点数");
}

TEST_F(WuLinDaHuiTest, TheSectListShowsRecordsOfSectsThatAreOut) {
  Json s = signUp();
  s["signArr"] = Json::parse(R"([{"id": 1, "name": "甲", "num": 2}, {"id": 2, "name": "乙", "num": 3},
                                 {"id": 3, "name": "丙", "num": 4}])");
  open(s);
  SectFightBox& list = w().sectList();
  ASSERT_EQ(list.shownCount(), 3u);
  // round is 0 here, so no sect counts as out although num differs.
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(list.row(i)->lookButton()->visible) << "before the first round";
  w().close();
  s["round"] = 4;
  s["signDownTime"] = 0;
  s["startDownTime"] = 0;
  open(s);
  // Rows are sorted by num, highest first. In round 4, num 4 is still in and has no record to look
  // at.
  EXPECT_EQ(rt::jstr(list.row(0)->obj, "name"), "丙") << "the furthest first";
  EXPECT_FALSE(list.row(0)->lookButton()->visible);
  EXPECT_EQ(rt::jstr(list.row(1)->obj, "name"), "乙");
  EXPECT_TRUE(list.row(1)->lookButton()->visible);
  // num is the round in which the sect went out: 3 means two rounds won and the third lost.
  EXPECT_EQ(rt::child<rt::TextField>(list.row(1)->art(), "txt")->text(), "2胜1负");
  ASSERT_TRUE(app.tapObject(list.row(1)->lookButton()));
  EXPECT_EQ(sentField("SectArenaLog", "id"), "2");
}

// A sect record whose fight is missing or an empty list holds no fight: the look button
// opens no replay for it; a record with its bouts plays.
TEST_F(WuLinDaHuiTest, ASectRecordWithoutAFightOpensNoReplay) {
  QingLuo::installHooks();
  Json s = signUp();
  s["signArr"] = Json::parse(R"([{"id": 1, "name": "甲", "num": 1}, {"id": 2, "name": "乙", "num": 3}])");
  s["round"] = 3;
  s["signDownTime"] = 0;
  s["startDownTime"] = 0;
  open(s);
  SectFightBox& list = w().sectList();
  // num 3 sorts above num 1, so the sect that is out in round 3 sits in the second row, the one
  // with a look button.
  ASSERT_EQ(rt::jstr(list.row(1)->obj, "name"), "甲");
  // Three shapes without a fight: an empty array, an empty object, and both teams named but no
  // bouts in info.
  const Json none[] = {Json::array(), Json::object(),
                       Json::parse(R"({"info": [], "teams1": {"name": "甲"}, "teams2": {"name": "乙"}})")};
  for (const Json& d : none) {
    SCOPED_TRACE(d.dump());
    ASSERT_TRUE(app.tapObject(list.row(1)->lookButton()));
    ASSERT_TRUE(app.http().ok("SectArenaLog", d));
    EXPECT_FALSE(PiKi::getInstance().isOpen()) << "no fight, no replay";
  }
  const auto sample = rt::parseJson(
      testing_support::readFile(std::string(QL_RESOURCE_DIR) + "/tools/replies/commands/SectArenaLog.json"));
  // The sample is dereferenced below, so a missing or broken file must stop the test here.
  ASSERT_TRUE(sample);
  ASSERT_TRUE(app.tapObject(list.row(1)->lookButton()));
  ASSERT_TRUE(app.http().ok("SectArenaLog", rt::jget(*sample, "data")));
  // The counterpart to the loop: the same button does open a replay when there are bouts, so the
  // checks above do not pass merely because the button is dead.
  EXPECT_TRUE(PiKi::getInstance().isOpen());
}

TEST_F(WuLinDaHuiTest, TheStakeHistoryJudgesEachPick) {
  struct Case {
    const char* name;
    Json stakes;  // of round 1
    bool noStake;
    const char* result;
  };
  // Stakes map a sect id to a pick, 1 to win and 2 to lose. A sect won round 1 if its num is above
  // 1, so here sect 1 won while 2 and 3 went out. Picking 2 to win is therefore wrong, and one
  // wrong pick loses the whole reward. Three right picks have no third award and pay 0. An unknown
  // id counts as having lost.
  const Case cases[] = {
      {"no stake that round", Json::array(), true, ""},
      {"one right, one wrong", {{"1", 1}, {"2", 1}}, false, "很遗憾，您猜错了1只队伍，无法获得奖励"},
      {"two right", {{"1", 1}, {"2", 2}}, false, "恭喜，您猜对了2只队伍，获得奖励12.5万"},
      {"beyond the award list", {{"1", 1}, {"2", 2}, {"3", 2}}, false, "恭喜，您猜对了3只队伍，获得奖励0万"},
      {"a sect of no sign-up", {{"9", 2}}, false, "恭喜，您猜对了1只队伍，获得奖励5万"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json s = signUp();
    s["signDownTime"] = 0;
    s["startDownTime"] = 0;
    s["round"] = 2;
    s["signArr"] = Json::parse(R"([{"id": 1, "name": "甲", "num": 2}, {"id": 2, "name": "乙", "num": 1},
                                   {"id": 3, "name": "丙", "num": 1}])");
    s["stakeData"] = Json::object();
    // stakeData is keyed by round number; the case without stakes leaves key "1" out instead of
    // storing an empty entry.
    if (!c.stakes.empty()) s["stakeData"]["1"] = c.stakes;
    open(s);
    ASSERT_TRUE(tap("arean_mc/stake_bt"));
    app.advance(600);
    ASSERT_TRUE(tap("stake_mc/now_stake_mc/log_bt"));
    app.advance(600);
    // The current round is 2, so the history opens on the one before it.
    EXPECT_EQ(text("stake_mc/round_txt"), "第一回合");
    EXPECT_EQ(TestApp::shown(at("stake_mc/perv_stake_mc/no_stake")), c.noStake);
    EXPECT_EQ(text("stake_mc/perv_stake_mc/result_txt"), c.result);
    // Round 1 is the newest finished round, so there is nothing further to page to.
    ASSERT_TRUE(tap("stake_mc/perv_stake_mc/next_bt"));
    EXPECT_EQ(said(), "没有更多历史下注信息");
    okBox();
    ASSERT_TRUE(tap("stake_mc/perv_stake_mc/back_bt"));
    EXPECT_EQ(text("stake_mc/round_txt"), "第二回合");
    w().close();
  }
}

TEST_F(WuLinDaHuiTest, StakesAreGatheredOncePerRound) {
  Json s = signUp();
  s["signDownTime"] = 0;
  s["startDownTime"] = 0;
  s["round"] = 1;
  s["disArr"] = Json::parse(R"([{"id": 11, "name": "甲", "stake": 0}, {"id": 12, "name": "乙", "stake": 0},
                                {"id": 13, "name": "丙", "stake": 0}])");
  open(s);
  ASSERT_TRUE(tap("arean_mc/stake_bt"));
  app.advance(600);
  ASSERT_TRUE(tap("stake_mc/now_stake_mc/yes_bt"));
  EXPECT_EQ(said(), "您至少需要投注一支队伍");
  okBox();
  // In round 1 no earlier round exists, so the history does not open.
  ASSERT_TRUE(tap("stake_mc/now_stake_mc/log_bt"));
  EXPECT_EQ(said(), "暂时没有历史投注信息");
  okBox();
  // stake_bt1 picks a win and stake_bt2 a loss. Tapping the other button switches the pick, and
  // tapping the same one again clears it.
  ASSERT_TRUE(tap("stake_mc/now_stake_mc/stake_0/stake_bt1"));
  ASSERT_TRUE(tap("stake_mc/now_stake_mc/stake_1/stake_bt1"));
  ASSERT_TRUE(tap("stake_mc/now_stake_mc/stake_1/stake_bt2"));  // lose instead of win
  ASSERT_TRUE(tap("stake_mc/now_stake_mc/stake_2/stake_bt2"));
  ASSERT_TRUE(tap("stake_mc/now_stake_mc/stake_2/stake_bt2"));  // and back to none
  EXPECT_FALSE(TestApp::shown(at("stake_mc/now_stake_mc/stake_1/stake_win")));
  EXPECT_TRUE(TestApp::shown(at("stake_mc/now_stake_mc/stake_1/stake_lose")));
  ASSERT_TRUE(tap("stake_mc/now_stake_mc/yes_bt"));
  // Sect 13 was cleared and appears in neither list; wins and losses travel in separate fields.
  EXPECT_EQ(sentField("SectArenaStake", "w_ids"), "11");
  EXPECT_EQ(sentField("SectArenaStake", "d_ids"), "12");
  ASSERT_TRUE(app.http().ok("SectArenaStake", Json::array()));
  EXPECT_EQ(said(), "下注成功，请密切关注比赛进程，奖励将在比赛结束后发放");
  // Frame 2 marks the stake as placed.
  EXPECT_EQ(rt::child<rt::MovieClip>(w().view(), "stake_mc/now_stake_mc/yes_bt")->currentFrame(), 2);
  okBox();
  ASSERT_TRUE(tap("stake_mc/now_stake_mc/yes_bt"));
  // The earlier stake has been answered and no longer counts as waiting, so 0 means the second tap
  // sent nothing.
  EXPECT_EQ(app.http().count("SectArenaStake"), 0u) << "one stake a round";
}

TEST_F(WuLinDaHuiTest, StakesAreRefusedBeforeTheStartAndAfterAnEndWithoutStakes) {
  Json s = signUp();
  // startDownTime is still 1200, so sign-up is over but no round has begun.
  s["signDownTime"] = 0;
  open(s);
  ASSERT_TRUE(tap("arean_mc/stake_bt"));
  EXPECT_EQ(said(), "武林大会暂未开始，请在比赛开始后再来竞猜哦");
  okBox();
  w().close();
  s["startDownTime"] = 0;
  // No countdown is left and stakeData is empty, so there is no history to fall back on and the
  // button answers with a message.
  s["isEnd"] = 1;
  open(s);
  EXPECT_EQ(text("arean_mc/type_txt"), "比赛结束奖励发放中!");
  ASSERT_TRUE(tap("arean_mc/stake_bt"));
  EXPECT_EQ(said(), "武林大会已结束，不能再进行竞猜活动");
}

TEST_F(WuLinDaHuiTest, RepliesAndReloadsAfterBackChangeNothing) {
  Json s = signUp();
  s["signDownTime"] = 1;
  open(s);
  // Leaves a member request waiting, so that its reply arrives after the screen has closed.
  ASSERT_TRUE(tap("arean_mc/join_info_mc/rw_1/select_bt"));
  app.advance(1000);  // the sign-up countdown reaches 0; a reload is due in a second
  w().close();        // what back_bt does; the request overlay covers it while the members are asked
  EXPECT_FALSE(w().isOpen());
  // The result is not asserted, as the point is that a late reply must not reopen the screen,
  // whether or not it is still accepted.
  app.http().ok("SectBuildMembers", Json::array({member("a")}));
  // Well past the second after which the reload was due; a timer that outlived close() would raise
  // the count to 2.
  app.advance(3000);
  EXPECT_FALSE(w().isOpen());
  EXPECT_EQ(app.http().sentCount("SectArenaInfo"), 1u);
}

TEST_F(WuLinDaHuiTest, SigningUpAsksThenReloads) {
  Json s = signUp();
  s["isSign"] = 0;
  // Before signing up, signInfo is an empty array instead of an object, and the screen must open
  // with it.
  s["signInfo"] = Json::array();
  open(s);
  EXPECT_TRUE(TestApp::shown(at("join_mc/now_mc")));
  EXPECT_EQ(text("join_mc/now_mc/sign_num_txt"), "已报名：2");
  EXPECT_EQ(text("join_mc/now_mc/need_lv_txt"), "3级");
  ASSERT_TRUE(tap("join_mc/now_mc/sign_bt"));
  EXPECT_EQ(said(), "报名需要门派等级3级,报名成功门派参战顺序会固定哦，确定现在报名吗？");
  okBox();
  ASSERT_TRUE(app.http().ok("SectArenaSign", Json::array()));
  EXPECT_EQ(said(), "报名成功，不要忘记设置门派攻击加层哦");
  okBox();
  // The sign reply holds no state, so the screen asks for it anew; the view changes when that
  // reply says isSign 1.
  EXPECT_EQ(app.http().count("SectArenaInfo"), 1u);
  ASSERT_TRUE(app.http().ok("SectArenaInfo", signUp()));
  EXPECT_TRUE(TestApp::shown(at("arean_mc/join_info_mc")));
  EXPECT_EQ(text("arean_mc/type_txt"), "武林大会正在报名!");
}

// Help and a sect's cell click; the line-up's buttons, a member's pick, the points and
// leaving are silent.
TEST_F(WuLinDaHuiTest, TheLineUpPointsAndBackAreSilent) {
  testing_support::Clicks clicks(app);
  // Answers whatever is waiting with an empty success and closes the message it brings, so neither
  // the request overlay nor the box blocks the next tap. The loop also takes requests that an
  // answer sets off.
  auto settle = [this] {
    while (!app.http().pending.empty()) app.http().answer(R"({"code":0,"msg":"","data":{}})");
    if (TiShi::getInstance().isOpen()) okBox();
  };
  Json s = signUp();
  s["signInfo"]["team_sort"] = Json::array({member("a"), member("b"), member("c")});
  open(s);
  EXPECT_EQ(clicks.tap(kRoot + std::string("arean_mc/join_info_mc/rw_4/select_bt")), 0u);
  ASSERT_TRUE(app.http().ok("SectBuildMembers", Json::array({member("a"), member("b"), member("c"), member("d")})));
  app.advance(600);
  ASSERT_TRUE(TestApp::shown(at("arean_mc/apply_mc")));
  // pickMember taps through app and not through clicks, so silence is shown by an unchanged total.
  const size_t before = clicks.count();
  ASSERT_TRUE(pickMember(3));
  EXPECT_EQ(clicks.count(), before) << "a member's pick";
  settle();
  // Slot 1 holds 1000 and points are left over, so both taps make real edits and do not stop at a
  // limit.
  for (const char* path : {"arean_mc/join_info_mc/add_1/dec_bt", "arean_mc/join_info_mc/add_2/add_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
    settle();
  }
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_bt")), 0u);
  // Shows that the silent tap really left the screen and did not simply miss the button.
  EXPECT_EQ(w().parent(), nullptr);
}

}  // namespace
