// The world boss on the harness: the phases and their countdowns, one phase request at a
// time while a countdown stands at 0, the guardian duels with the element rule, rerolls,
// the fight's narration and end texts, and the damage ranking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/ClickBox.h"
#include "arenas/MoTongJiangShi.h"
#include "core/DianJiBangZhu.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "support/Clicks.h"
#include "support/Pictures.h"
#include "support/Random.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// App-wide lookups (find, tap, visibility) need this prefix; text() and frame() below start from
// the screen's own view and take the path without it.
const char* const kRoot = "top/MoTongJiangShi/WHZ_MC/";

// A phase of the event; guardian 1's moves are rolled, guardian 2 is dueled.
Json phase(int status, int sign = 1, long long now = 1000) {
  // The names carry angle brackets on purpose: they must reach the text fields literally and not
  // be read as markup. Both countdown ends sit at round numbers, so a test picks the seconds left
  // through nowTime alone, for example 1999 against bossStartTime 2000 is one second.
  Json s = Json::parse(R"({"bossArr": {"2": {"name": "林<小妹>"}}, "signEndTime": 1000, "bossStartTime": 2000,
    "roundInfo": {"get_wexp": 200, "t_pk": {"2": 1}, "t_refresh": {"1": 1}, "skills": {"1": [1, 2, 3, 4, 5]}},
    "bossSkills": {"1": [5, 3, 3, 3, 3], "2": [1, 1, 1, 1, 1]},
    "cur_hurt": 5, "win_name": "张<三>", "hurt": 1500, "list": []})");
  s["status"] = status;
  s["sign"] = sign;
  s["nowTime"] = now;
  return s;
}

// Drives the screen as a player would: open() shows it and answers its phase request, taps go
// through the display tree, and time moves only when a test advances the clock. The screen is a
// singleton, so a test that opens it several times closes it between the passes.
class MoTongJiangShiTest : public ::testing::Test {
 protected:
  MoTongJiangShiTest() : driver(app) {
    driver.signIn();
    // The boss's portrait is what a player taps to queue for the fight; the harness reads
    // no picture files, so the portraits are made known here to have their area.
    testing_support::knowPictures("boss_1 boss_2 boss_3 boss_4 boss_5 boss_6");
    // The instant win's price is the sixth part of round_award, here 50. refresh_skill is the
    // number of rerolls allowed: 3 less the 1 that phase() reports as used shows as X2.
    GameGlobals::config["soul_conf"] = Json::parse(R"([{"key": "round_award", "value": "1_2_3_4_5_50"},
      {"key": "refresh_skill", "value": "3"}])");
    // A key of bossArr picks its row here counting from 1, so key 2 is 血魔, type 2 (shown as 金)
    // with picture 5.
    GameGlobals::config["soul_boss"] = Json::parse(R"([{"name": "剑魔", "type": 3, "img": 4},
      {"name": "血魔", "type": 2, "img": 5}])");
    // Moves 1 to 5 are of the element of their number.
    GameGlobals::wuXue = Json::parse(R"([{"id": 1, "name": "土拳", "type": 1}, {"id": 2, "name": "金剑", "type": 2},
      {"id": 3, "name": "火掌", "type": 3}, {"id": 4, "name": "木指", "type": 4}, {"id": 5, "name": "水袖", "type": 5}])");
    // sex doubles as the frame of the player's portrait on the duel panel, so 2 is expected there.
    QingLuo::data->data["playerInfo"] = {{"nickname", "小侠"}, {"sex", 2}, {"coin", 5000}};
    // The starting cultivation; awards are checked against it, such as 100 + 1000 = 1100 after a
    // premium win.
    QingLuo::data->data["Study"] = {{"w_exp", 100}};
  }

  MoTongJiangShi& m() { return MoTongJiangShi::getInstance(); }
  rt::DisplayObject* at(const std::string& p) { return app.find(kRoot + p); }
  bool shown(const std::string& p) { return TestApp::shown(at(p)); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(m().view(), p)->text(); }
  int frame(const std::string& p) { return rt::child<rt::MovieClip>(m().view(), p)->currentFrame(); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // Showing the screen sends SoulInfo, which is answered here with the given phase. The 10 ms that
  // follow stay well below a second, so no countdown tick has run when this returns. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  void open(const Json& s) {
    m().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("SoulInfo", s));
    app.advance(10);
  }
  // Gives an empty string while no box is open, so text left over from an earlier box cannot
  // satisfy a check.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // The message box hangs under GameGlobals::top and not under the screen, hence the second
  // argument and no kRoot.
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  long long wexp() { return rt::jint(rt::jget(SignedIn::record(), "Study"), "w_exp"); }
  // Opens guardian g's duel with these moves for the player and the guardian.
  void duel(int g, const Json& mine, const Json& theirs) {
    // 900 seconds are left before signEndTime, so a duel of a few seconds cannot reach the
    // countdown's 0 and send a phase request of its own.
    Json s = phase(1, 1, 100);  // well before the sign-up's end
    // The server's objects are keyed by the guardian's number as a string. A null value for mine
    // stands for moves not rolled yet.
    s["roundInfo"]["skills"][std::to_string(g)] = mine;
    s["bossSkills"][std::to_string(g)] = theirs;
    // phase() reports guardian 2 as already fought, and a fought guardian's button opens no panel.
    // Clearing the record lets any guardian be dueled.
    s["roundInfo"]["t_pk"] = Json::object();
    open(s);
    ASSERT_TRUE(tap("sign_mc/py_mc/hf_mc" + std::to_string(g) + "/cz_bt"));
    // Lets the panel finish opening before a test compares card positions or taps its buttons.
    app.advance(600);
  }

  TestApp app;
  testing_support::ScreenDriver driver;
};

// verdict() takes the player's element first and answers 1 for a win, 2 for a loss and 3 for a
// draw. The second half checks that the panel's badges use the same numbers as their frames.
TEST_F(MoTongJiangShiTest, TheElementRuleDecidesEachExchange) {
  // Each row: the player's element, the one it beats, the one it loses to.
  const int rule[5][3] = {{1, 5, 4}, {2, 4, 3}, {3, 2, 5}, {4, 1, 2}, {5, 3, 1}};
  for (const auto& r : rule) {
    // 0 and 6 lie just outside the five elements and must come out as draws, not as a win or loss.
    for (int theirs = 0; theirs <= 6; ++theirs) {
      SCOPED_TRACE(std::to_string(r[0]) + " against " + std::to_string(theirs));
      const int expected = theirs == r[1] ? 1 : theirs == r[2] ? 2 : 3;
      EXPECT_EQ(MoTongJiangShi::verdict(r[0], theirs), expected);
    }
  }
  // An unknown element on the player's side draws too, even against 5, which real elements do
  // beat.
  EXPECT_EQ(MoTongJiangShi::verdict(0, 5), 3);
  EXPECT_EQ(MoTongJiangShi::verdict(7, 5), 3);

  // On the duel panel: 土 beats 水, 金 loses to 火, 火 and 木 draw with 火, 水 beats 火.
  duel(1, Json::array({1, 2, 3, 4, 5}), Json::array({5, 3, 3, 3, 3}));
  // Slot by slot: 1 against 5 wins, 2 against 3 loses, 3 against 3 and 4 against 3 draw, 5 against
  // 3 wins.
  const std::vector<int> badges = {1, 2, 3, 3, 1};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frame("boss_pk_mc/sf_txt_" + std::to_string(i)), badges[static_cast<size_t>(i)]);
    EXPECT_FALSE(at("boss_pk_mc/sf_txt_" + std::to_string(i))->visible) << "verdicts stay hidden until the duel";
  }
  // The mj_ cards are the player's and the bj_ cards the guardian's, both counted from 0, so mj_1
  // shows the player's second move.
  EXPECT_EQ(text("boss_pk_mc/mj_1/name_txt"), "金剑");
  EXPECT_EQ(frame("boss_pk_mc/bj_0/type_mc"), 5);
  // Three rerolls allowed less one used.
  EXPECT_EQ(text("boss_pk_mc/shua_num"), "X2");
  EXPECT_EQ(text("boss_pk_mc/my_name_txt"), "小侠");
  EXPECT_EQ(frame("boss_pk_mc/my_head"), 2);
  EXPECT_EQ(text("boss_pk_mc/fh_name_txt"), "土护法");
  EXPECT_TRUE(shown("boss_pk_mc/qc_bt"));
}

// Runs whole duels, from the question through the reply to the result panel. The record and its
// frame are worked out from the moves on the panel, since the reply carries no verdicts.
TEST_F(MoTongJiangShiTest, APlainDuelsResultFrameFollowsWinsMinusLosses) {
  struct Case {
    Json theirs;  // against the player's 土 ×5: 水 wins, 木 loses, 土 draws
    const char* record;
    int frame;
  };
  // A lead of 5 gives frame 1, 4 or 3 give 2, 2 gives 3, 1 gives 4, an even record gives 5 and a
  // negative one 6. For example 5, 4, 4, 1, 1 against five 1s is one win, two losses and two
  // draws, a difference of -1, hence frame 6.
  const std::vector<Case> cases = {
      {Json::array({5, 5, 5, 5, 5}), "本回合战绩：5胜0负0平", 1}, {Json::array({5, 5, 5, 5, 1}), "本回合战绩：4胜0负1平", 2},
      {Json::array({5, 5, 5, 1, 1}), "本回合战绩：3胜0负2平", 2}, {Json::array({5, 5, 1, 1, 1}), "本回合战绩：2胜0负3平", 3},
      {Json::array({5, 1, 1, 1, 1}), "本回合战绩：1胜0负4平", 4}, {Json::array({1, 1, 1, 1, 1}), "本回合战绩：0胜0负5平", 5},
      {Json::array({5, 4, 4, 1, 1}), "本回合战绩：1胜2负2平", 6}, {Json::array({4, 4, 4, 4, 4}), "本回合战绩：0胜5负0平", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    duel(1, Json::array({1, 1, 1, 1, 1}), c.theirs);
    ASSERT_TRUE(tap("boss_pk_mc/qc_bt"));
    EXPECT_EQ(said(), "出招后不可更换，确定以当前招式对阵吗？");
    ASSERT_TRUE(okBox());
    // yb tells the server which kind of duel was asked for: 0 for the plain one, 1 for the paid
    // instant win. t is the guardian.
    EXPECT_EQ(app.http().find("SoulPkBossSkill")->field("yb"), "0");
    EXPECT_EQ(app.http().find("SoulPkBossSkill")->field("t"), "1");
    // Taken anew in each pass because the awards add up over the cases: 100, 400, 700 and so on.
    const long long before = wexp();
    ASSERT_TRUE(app.http().ok("SoulPkBossSkill", Json::parse(R"({"cur_hurt": 9, "use_yb": 0, "award": {"num": 300},
      "add_hurt": 3, "data": {"get_wexp": 500, "t_pk": {"1": 1}}})")));
    // The award's num is what gets added, and at once when the reply comes, before the verdicts
    // have played. get_wexp is the total over the duels and feeds only the line on the main panel.
    EXPECT_EQ(wexp(), before + 300);
    // The two waits bracket the moment the result appears: not yet at 2.9 s after the reply, there
    // at 3.6 s.
    app.advance(2900);
    EXPECT_FALSE(shown("boss_pk_mc/result_mc")) << "the verdicts pop in first";
    app.advance(700);
    ASSERT_TRUE(shown("boss_pk_mc/result_mc"));
    EXPECT_EQ(text("boss_pk_mc/result_mc/result_txt"), c.record);
    EXPECT_EQ(frame("boss_pk_mc/result_mc/sf_mc"), c.frame);
    // The graded badge and this label exclude each other: a plain duel shows sf_mc, an instant win
    // shows the label instead.
    EXPECT_FALSE(shown("boss_pk_mc/result_mc/cur_round_txt"));
    EXPECT_EQ(text("boss_pk_mc/result_mc/add_exp_txt"), "获得修为300");
    // add_hurt is the bonus from this duel, 3%; cur_hurt is the bonus held altogether, 9%, and
    // goes to the main panel below.
    EXPECT_EQ(text("boss_pk_mc/result_mc/add_act_txt"), "获得加层3%");
    // The reply's t_pk replaces the state held, which turns the guardian's button to its finished
    // frame without a new phase request.
    EXPECT_EQ(frame("sign_mc/py_mc/hf_mc1/cz_bt"), 2);
    EXPECT_EQ(text("sign_mc/py_mc/py_show_txt"), "获得总修为：500");
    EXPECT_EQ(text("sign_mc/py_mc/py_show_txt2"), "获得攻击加成：9%");
    ASSERT_TRUE(tap("boss_pk_mc/result_mc/close_mc"));
    EXPECT_FALSE(shown("boss_pk_mc"));
    // The next case opens the screen again, and its show() has to start from a closed one.
    m().close();
  }
}

// With no moves rolled there is nothing to compare, so the result must come from the use_yb flag
// in the reply and not from the cards.
TEST_F(MoTongJiangShiTest, APremiumWinShowsAFullRecordAtOnce) {
  duel(3, Json(), Json::array({1, 1, 1, 1, 1}));  // not rolled: only the instant win is offered
  EXPECT_FALSE(shown("boss_pk_mc/qc_bt"));
  // The player's cards wait left of 0 and the guardian's right of 640. The guardian's moves are
  // known here, yet its cards stay out as well, because an exchange needs both sides.
  EXPECT_LT(at("boss_pk_mc/mj_0")->x, 0) << "unrolled cards are out of view";
  EXPECT_GT(at("boss_pk_mc/bj_4")->x, 640);
  ASSERT_TRUE(tap("boss_pk_mc/yz_bt"));
  EXPECT_EQ(said(), "确定花费50元宝一招制敌吗？\n可获得1000修为和10%攻击加成");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(app.http().find("SoulPkBossSkill")->field("yb"), "1");
  ASSERT_TRUE(app.http().ok("SoulPkBossSkill", Json::parse(R"({"cur_hurt": 15, "use_yb": 1, "award": {"num": 1000},
    "add_hurt": 10, "data": {"get_wexp": 1200, "t_pk": {"3": 1}}})")));
  // A sixth of the time a plain duel needs before its result: no verdicts pop in after an instant
  // win.
  app.advance(600);
  EXPECT_TRUE(shown("boss_pk_mc/result_mc"));
  // The record is a fixed full score, given although the player had no moves at all.
  EXPECT_EQ(text("boss_pk_mc/result_mc/result_txt"), "本回合战绩：5胜0负0平");
  EXPECT_FALSE(shown("boss_pk_mc/result_mc/sf_mc"));
  EXPECT_TRUE(shown("boss_pk_mc/result_mc/cur_round_txt"));
  EXPECT_EQ(wexp(), 1100);
}

// A duel's reply without the attack bonus or the duel state keeps what the screen held:
// the bonus line and the cultivation so far read as before, not as empty.
TEST_F(MoTongJiangShiTest, ADuelReplyWithoutItsStateKeepsTheOneHeld) {
  duel(3, Json(), Json::array({1, 1, 1, 1, 1}));
  ASSERT_TRUE(tap("boss_pk_mc/yz_bt"));
  ASSERT_TRUE(okBox());
  // An empty string and an empty list stand in the places of a number and an object. The values
  // expected below, 5% and 200, are the cur_hurt and get_wexp that phase() gave at the opening.
  ASSERT_TRUE(app.http().ok("SoulPkBossSkill", Json::parse(R"({"use_yb": 1, "award": {"num": 1000}, "add_hurt": 10,
    "cur_hurt": "", "data": []})")));
  app.advance(600);
  EXPECT_TRUE(shown("boss_pk_mc/result_mc")) << "the result is shown all the same";
  EXPECT_EQ(text("sign_mc/py_mc/py_show_txt2"), "获得攻击加成：5%");
  EXPECT_EQ(text("sign_mc/py_mc/py_show_txt"), "获得总修为：200");
}

TEST_F(MoTongJiangShiTest, TheInstantWinQuestionLeavesOutAMissingPrice) {
  // With three parts there is no sixth one to read as the price. The question then drops the
  // number but keeps its wording, and the reward text does not change.
  GameGlobals::config["soul_conf"][0]["value"] = "1_2_3";
  duel(1, Json::array({1, 1, 1, 1, 1}), Json::array({1, 1, 1, 1, 1}));
  ASSERT_TRUE(tap("boss_pk_mc/yz_bt"));
  EXPECT_EQ(said(), "确定花费元宝一招制敌吗？\n可获得1000修为和10%攻击加成");
}

// The player has three moves and the guardian four. Cards are shown by pairs, so the guardian's
// fourth card stays out of view too, having nothing to meet.
TEST_F(MoTongJiangShiTest, ShortMoveListsLeaveTheirCardsOutOfView) {
  duel(1, Json::array({1, 2, 3}), Json::array({5, 3, 3, 3}));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const bool inView = i < 3;
    EXPECT_EQ(at("boss_pk_mc/mj_" + std::to_string(i))->x >= 0, inView);
    EXPECT_EQ(at("boss_pk_mc/bj_" + std::to_string(i))->x <= 640, inView);
  }
}

// The finished button still takes the tap and answers with a message. Guardian 2 is finished
// through phase()'s t_pk, guardian 1 is not.
TEST_F(MoTongJiangShiTest, ADuelledGuardianOpensNothing) {
  open(phase(1));
  EXPECT_EQ(frame("sign_mc/py_mc/hf_mc2/cz_bt"), 2);
  EXPECT_EQ(frame("sign_mc/py_mc/hf_mc1/cz_bt"), 1);
  ASSERT_TRUE(tap("sign_mc/py_mc/hf_mc2/cz_bt"));
  EXPECT_EQ(said(), "该护法已挑战完成");
  EXPECT_FALSE(shown("boss_pk_mc"));
}

// Follows one reroll through its wait, a second press during that wait, a refusal and at last a
// success. A press changes the label at once, but the request goes out only after some seconds.
TEST_F(MoTongJiangShiTest, ADoubleRerollSpendsOneAndARefusalReArmsIt) {
  duel(1, Json::array({1, 1, 1, 1, 1}), Json::array({1, 1, 1, 1, 1}));
  ASSERT_TRUE(tap("boss_pk_mc/hz_bt"));
  EXPECT_EQ(text("boss_pk_mc/hz_bt/txt"), "运气中");
  app.advance(1000);
  ASSERT_TRUE(tap("boss_pk_mc/hz_bt"));
  // This is 5.1 s after the first press and 4.1 s after the second; the one request seen belongs
  // to the first.
  app.advance(4100);
  ASSERT_EQ(app.http().sentCount("SoulRefreshSkill"), 1u);
  EXPECT_EQ(app.http().find("SoulRefreshSkill")->field("t"), "1");
  // Now 6.1 s after the second press, so a wait started by it would have run out and sent a second
  // request.
  app.advance(2000);
  EXPECT_EQ(app.http().sentCount("SoulRefreshSkill"), 1u) << "the second press started no wait of its own";

  // The refusal comes with a box that has to be dismissed before the reroll button can be pressed
  // again.
  ASSERT_TRUE(app.http().refuse("SoulRefreshSkill", 1, "运气次数已用完"));
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("boss_pk_mc/hz_bt/txt"), "运气中") << "a refusal leaves the label";
  EXPECT_LT(at("boss_pk_mc/mj_0")->x, 0) << "and the cards out of view";
  ASSERT_TRUE(tap("boss_pk_mc/hz_bt"));
  app.advance(5100);
  EXPECT_EQ(app.http().sentCount("SoulRefreshSkill"), 2u) << "a refused reroll can be pressed again";
  // t_refresh is now 2, so 3 - 2 = 1 reroll is left, and the new moves replace the old ones on the
  // cards.
  ASSERT_TRUE(app.http().ok("SoulRefreshSkill",
                            Json::parse(R"({"t_refresh": {"1": 2}, "skills": {"1": [1, 2, 1, 1, 1]}, "t_pk": {}})")));
  EXPECT_EQ(text("boss_pk_mc/hz_bt/txt"), "运气");
  EXPECT_EQ(frame("boss_pk_mc/hz_bt/mcc_mc"), 1);
  EXPECT_EQ(text("boss_pk_mc/shua_num"), "X1");
  EXPECT_EQ(text("boss_pk_mc/mj_1/name_txt"), "金剑");
  app.advance(2000);
  // The player's five cards share one x when at rest, so equal first and last positions show that
  // the whole column has arrived.
  EXPECT_EQ(at("boss_pk_mc/mj_4")->x, at("boss_pk_mc/mj_0")->x) << "the cards are back in place";
}

// Without the guard a tick at 0 would send one more SoulInfo each second for as long as the server
// is slow. The guard has to be lifted by a success as well as by a refusal, or the screen would
// stay stuck at 0.
TEST_F(MoTongJiangShiTest, AtACountdownsZeroOnlyOnePhaseRequestIsInFlight) {
  struct Case {
    int status;
    const char* words;
  };
  for (const Case& c : {Case{1, "挑战护法剩余时间：00:00:00"}, Case{2, "降临剩余时间：00:00:00"}}) {
    SCOPED_TRACE(c.status);
    // The count of sent requests runs on over both cases, so what counts is the difference. It is
    // taken before open(), whose own request is therefore number one.
    const size_t base = app.http().sentCount("SoulInfo");
    auto sent = [&] { return app.http().sentCount("SoulInfo") - base; };
    Json s = phase(c.status, 1, c.status == 1 ? 999 : 1999);  // one second left
    open(s);
    app.advance(1000);
    // The tick that brings the clock to 0 only draws it; the request belongs to the tick after.
    EXPECT_EQ(text("sign_time_txt"), c.words);
    EXPECT_EQ(sent(), 1u);
    app.advance(1000);
    ASSERT_EQ(sent(), 2u) << "the first tick at 0 asks";
    app.advance(5000);
    EXPECT_EQ(sent(), 2u) << "a slow reply is waited for";
    // The reply puts the server's time exactly on the countdown's end, so the same phase begins
    // again with nothing left and the next tick asks once more.
    s["nowTime"] = c.status == 1 ? 1000 : 2000;
    ASSERT_TRUE(app.http().ok("SoulInfo", s));
    app.advance(1000);
    EXPECT_EQ(sent(), 3u) << "the same phase at 0 asks again";
    ASSERT_TRUE(app.http().refuse("SoulInfo", 1, "繁忙"));
    ASSERT_TRUE(okBox());
    app.advance(1000);
    EXPECT_EQ(sent(), 4u) << "a refusal ends the request too";
    m().close();
    // The fourth request is still unanswered. It is thrown away so that the next case answers its
    // own SoulInfo and not this one.
    app.http().pending.clear();
    app.advance(3000);
    EXPECT_EQ(sent(), 4u) << "a closed screen asks nothing";
  }
}

// The first tick writes 战斗中 and the following ones add a dot. The tenth also names an attacker, if
// the list has one, and shows the rank button for that second; the eleventh begins a new line.
TEST_F(MoTongJiangShiTest, TheFightIsNarratedTenSecondsAtATime) {
  struct Case {
    const char* name;
    Json list;
    const char* line;  // "" when nobody is named
  };
  // The damage told is hurt divided by hurt_num with the fraction dropped: 1000 / 3 gives 333.
  // With hurt_num 0 the total, 700, is told undivided.
  const std::vector<Case> cases = {
      {"hits", Json::parse(R"([{"name": "甲", "hurt": 10, "hurt_num": 1}, {"name": "<乙>", "hurt": 1000, "hurt_num": 3}])"),
       "小伙伴[<乙>]攻击了boss，造成了333点伤害"},
      {"no hits", Json::parse(R"([{"name": "丙", "hurt": 700, "hurt_num": 0}])"), "小伙伴[丙]攻击了boss，造成了700点伤害"},
      {"nobody", Json::array(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fixes the choice of attacker: a high roll of 0.9 lands on the second of two names, and with
    // one name it lands on that one.
    testing_support::queueRandoms(app.rt(), {0.9});
    Json s = phase(3, 1, 2000);
    s["list"] = c.list;
    open(s);
    EXPECT_TRUE(shown("fight_mc"));
    EXPECT_FALSE(shown("shuoMing_mc"));
    EXPECT_EQ(text("fight_mc/sign_type_txt"), "战斗中");
    EXPECT_EQ(text("show_name_txt"), "林<小妹>的家中");
    app.advance(9000);
    // Nine ticks so far: one for the word and eight for the dots.
    EXPECT_EQ(text("fight_mc/txt"), "战斗中........");
    EXPECT_FALSE(shown("fight_mc/rank_bt"));
    app.advance(1000);
    const std::string line = *c.line ? std::string("\n") + c.line + "\n" : "";
    EXPECT_EQ(text("fight_mc/txt"), "战斗中........." + line);
    EXPECT_EQ(shown("fight_mc/rank_bt"), *c.line != 0);
    app.advance(1000);
    EXPECT_EQ(text("fight_mc/txt"), "战斗中........." + line + "战斗中");
    EXPECT_FALSE(shown("fight_mc/rank_bt"));
    // Eleven ticks have passed and nine more make twenty. The count is not reset by closing, so
    // without this wait the next case would begin in the middle of a line.
    app.advance(9000);  // the count of ten comes round again, for the next case
    m().close();
  }
}

TEST_F(MoTongJiangShiTest, TheFightsEndShowsTheRankButtonWhicheverWayItCame) {
  struct Case {
    const char* name;
    int status;
    long long now;
    double wait;
    const char* closing;
  };
  // The fight began at 2000. Opened at 2298 it is still running and ends within the three ticks;
  // at 2400 it is over on opening. The closing line then has one wording at once and another from
  // the first tick on, while status 4 has a third.
  for (const Case& c : {Case{"ran out", 3, 2298, 3000, "奖励将稍候自动发放，请注意查收"},
                        Case{"opened after", 3, 2400, 0, "奖励将会通过飞鸽传书发放，请注意查收"},
                        Case{"opened after, a tick on", 3, 2400, 1000, "奖励将稍候自动发放，请注意查收"},
                        Case{"ended", 4, 2400, 1000, "奖励已通过飞鸽传书发放，请注意查收"}}) {
    SCOPED_TRACE(c.name);
    open(phase(c.status, 1, c.now));
    app.advance(c.wait);
    EXPECT_TRUE(shown("fight_mc/rank_bt"));
    EXPECT_EQ(text("fight_mc/txt"), std::string("最后一击：张<三>\n您一共对boss造成了：1500点伤害\n") + c.closing);
    EXPECT_EQ(text("fight_mc/sign_type_txt"), "战斗已结束");
    m().close();
  }
}

// Without a sign-up the screen shows the notice panel in place of the live log, and offers neither
// the way in nor, during the fight, the ranking.
TEST_F(MoTongJiangShiTest, APlayerWhoDidNotSignUpOnlyWatches) {
  open(phase(3, 0, 2100));
  EXPECT_TRUE(shown("shuoMing_mc"));
  EXPECT_EQ(text("shuoMing_mc/txt"), "战斗已开始，无法进入围观");
  EXPECT_FALSE(shown("shuoMing_mc/jinRu_mc"));
  EXPECT_FALSE(shown("shuoMing_mc/rank_bt"));
  app.advance(3000);
  EXPECT_EQ(app.http().sentCount("SoulInfo"), 1u) << "no countdown runs for a watcher";
  m().close();

  open(phase(4, 0, 2400));
  EXPECT_EQ(text("fight_mc/sign_type_txt"), "您没有报名");
  // The last hit is named to a watcher too, but the lines on own damage and reward are left out.
  EXPECT_EQ(text("fight_mc/txt"), "最后一击：张<三>");
  EXPECT_TRUE(shown("shuoMing_mc"));
  EXPECT_FALSE(shown("shuoMing_mc/jinRu_mc"));
}

TEST_F(MoTongJiangShiTest, TheCaptionNamesTheBossOnceItArrives) {
  struct Case {
    const char* name;
    Json bossArr;
    int status;
    const char* caption;
    int picture;
  };
  // The order matters, because the same screen object carries the boss from one case to the next.
  // The last two replies do not name exactly one boss, so caption, picture and host stay as the
  // third case set them. Picture 6 stands for a boss that has not arrived or is not in the table.
  const std::vector<Case> cases = {
      {"waiting", Json::parse(R"({"2": {"name": "甲"}})"), 1, "血魔(金)", 6},
      {"no such boss", Json::parse(R"({"9": {"name": "乙"}})"), 2, "", 6},
      {"arrived", Json::parse(R"({"2": {"name": "甲"}})"), 2, "血魔(金)", 5},
      {"empty: kept", Json::array(), 2, "血魔(金)", 5},
      {"two bosses: kept", Json::parse(R"({"1": {"name": "丙"}, "2": {"name": "丁"}})"), 2, "血魔(金)", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json s = phase(c.status);
    s["bossArr"] = c.bossArr;
    m().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("SoulInfo", s));
    EXPECT_EQ(text("boss_mc/boss_name_txt"), c.caption);
    EXPECT_EQ(frame("boss_mc/boss_mc"), c.picture);
    m().close();
  }
  EXPECT_EQ(text("show_name_txt"), "甲的家中") << "the host of the last good reply";
}

// Goes through the phases before the fight and ends with a sign-up, whose reply carries no phase
// data, so the screen has to ask for the phase again.
TEST_F(MoTongJiangShiTest, SignUpAsksThenFetchesThePhaseAgain) {
  open(phase(0, 0));
  EXPECT_EQ(text("shuoMing_mc/txt"), "BOSS暂未现身");
  EXPECT_EQ(text("show_name_txt"), "BOSS暂未现身");
  EXPECT_FALSE(shown("shuoMing_mc/jinRu_mc"));
  EXPECT_TRUE(shown("shuoMing_mc/rank_bt"));
  m().close();

  open(phase(2, 1, 100));
  ASSERT_TRUE(tap("boss_mc"));
  EXPECT_EQ(said(), "您已进入战斗队列，魔童现身后，将自动战斗");
  ASSERT_TRUE(okBox());
  m().close();

  open(phase(1, 0, 900));
  EXPECT_TRUE(shown("shuoMing_mc"));
  EXPECT_EQ(text("shuoMing_mc/txt"), "BOSS血魔将降临在林<小妹>家中");
  ASSERT_TRUE(tap("shuoMing_mc/jinRu_mc"));
  EXPECT_EQ(said(), "由于玩家院子太小，所以只有一个娃能报名哦，确定用当前娃报名吗");
  ASSERT_TRUE(okBox());
  // The id sent is the key under which bossArr lists the boss, not its position or name.
  ASSERT_EQ(app.http().find("SoulSign")->field("boss_id"), "2");
  ASSERT_TRUE(app.http().ok("SoulSign", Json::array()));
  EXPECT_EQ(said(), "报名成功，五大护法已现身，击败他们可以获得丰厚奖励哦！");
  EXPECT_FALSE(shown("shuoMing_mc"));
  // count() covers requests still waiting for an answer; those of the earlier openings have been
  // answered and no longer show up.
  EXPECT_EQ(app.http().count("SoulInfo"), 1u);
  ASSERT_TRUE(app.http().ok("SoulInfo", phase(1, 1, 900)));
  ASSERT_TRUE(okBox());
  app.advance(1000);
  // 100 seconds were left at 900; one tick later 99 remain, which is 1 minute 39.
  EXPECT_EQ(text("sign_time_txt"), "挑战护法剩余时间：00:01:39");
}

// The screen object and its panels outlive close(), so what the ended fight left behind has to be
// cleared when an earlier phase is opened.
TEST_F(MoTongJiangShiTest, ALaterSignUpPhaseHidesTheFightPanel) {
  open(phase(4));
  EXPECT_TRUE(shown("fight_mc"));
  m().close();
  open(phase(1));
  EXPECT_FALSE(at("fight_mc")->visible);
  EXPECT_EQ(text("fight_mc/txt"), "") << "the log is emptied";
}

TEST_F(MoTongJiangShiTest, TheRankPanelListsTheDamage) {
  open(phase(4));
  ASSERT_TRUE(tap("fight_mc/rank_bt"));
  ASSERT_TRUE(app.http().ok("SoulRank", Json::parse(R"({"mainer": {"name": "林"}, "winer": {"name": "张"},
    "geter": {"name": "王"}, "rank": [{"name": "张", "hurt": 4500}, {"name": "林", "hurt": 1000}]})")));
  EXPECT_TRUE(shown("rank_mc"));
  EXPECT_EQ(text("rank_mc/name_txt"), "拜访主人：林");
  EXPECT_EQ(text("rank_mc/end_txt"), "张");
  EXPECT_EQ(text("rank_mc/award_txt"), "王");
  ClickBox& list = m().rankList();
  ASSERT_EQ(list.shownCount(), 2u);
  // Rows are indexed from 0 and ranks start at 1, so the second row reads 2. The rank comes from
  // the order of the reply, which has no rank number in its entries.
  EXPECT_EQ(rt::child<rt::TextField>(list.row(1)->art(), "rank_txt")->text(), "2");
  EXPECT_EQ(rt::child<rt::TextField>(list.row(1)->art(), "hurt_txt")->text(), "1000");
  app.advance(600);
  ASSERT_TRUE(tap("rank_mc/back"));
  EXPECT_FALSE(shown("rank_mc"));
  ASSERT_TRUE(tap("back_mc/back_bt"));
  // Leaving by the screen's own back button leaves this global flag set.
  EXPECT_TRUE(GameGlobals::isString);
}

// The guardian's duel with its attack, instant win, reroll and back, the ranking and its
// back, and leaving are silent (help and the sign-up alone play the click).
TEST_F(MoTongJiangShiTest, OnlyTheHelpButtonsClick) {
  testing_support::Clicks clicks(app);
  // duel() taps the guardian's button itself, so that tap is judged by the running total; later
  // taps report their own clicks.
  const size_t before = clicks.count();
  duel(1, Json::array({1, 1, 1, 1, 1}), Json::array({5, 5, 5, 5, 5}));
  EXPECT_EQ(clicks.count(), before) << "a guardian's duel button";
  for (const char* path : {"boss_pk_mc/qc_bt", "boss_pk_mc/yz_bt", "boss_pk_mc/hz_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
    // The attack and the instant win ask first. The question is declined, which keeps the duel
    // unfought and clears the way to the next button. The reroll asks nothing and just starts its
    // wait.
    if (TiShi::getInstance().isOpen()) {
      ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
    }
  }
  EXPECT_EQ(clicks.tap(kRoot + std::string("boss_pk_mc/back_bt")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_mc/back_bt")), 0u);

  open(phase(4));
  EXPECT_EQ(clicks.tap(kRoot + std::string("fight_mc/rank_bt")), 0u);
  ASSERT_TRUE(app.http().ok("SoulRank", Json::parse(R"({"rank": []})")));
  app.advance(600);
  EXPECT_EQ(clicks.tap(kRoot + std::string("rank_mc/back")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_mc/back_bt")), 0u);
}

}  // namespace
