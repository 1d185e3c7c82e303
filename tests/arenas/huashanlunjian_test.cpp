// The cross-server tournament on the harness: the bracket labels and sign-up rules, the
// phases and their reload, the own bouts revealed one replay at a time, the top eight and
// the stakes.
#include <gtest/gtest.h>

#include <string>

#include "Item/ServerGuessBox.h"
#include "Item/ServerGuessItem.h"
#include "arenas/HuaShanLunJian.h"
#include "core/DianJiBangZhu.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gdata/LocalData.h"
#include "platform/SourceTree.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

const char* const kRoot = "top/HuaShanLunJian/HSLJ_MC/";

// The reply most tests start from: 100 seconds of sign-up left, one count of fighters per bracket
// from the top down, no own sign-up (-1), no winners, and a 0 for each bracket without a stake.
Json state() {
  return Json::parse(R"({"signDownTime": 100, "startDownTime": 0, "endDownTime": 0, "isEnd": 0,
    "lvCount": [1, 2, 3, 4, 5], "signLv": -1, "winData": [], "stakeData": [0, 0, 0, 0, 0]})");
}
// A negative win leaves the field out altogether, since the result stands only with the first
// fighter of a bout.
Json fighter(const char* name, int sid, int win = -1) {
  Json f = {{"name", name}, {"sid", sid}, {"sex", 1}};
  if (win >= 0) f["win"] = win;
  return f;
}

class HuaShanLunJianTest : public ::testing::Test {
 protected:
  HuaShanLunJianTest() : driver(app) {
    driver.signIn();
    // Each pair is the level a bracket starts above and its number of places, highest bracket
    // first. The upper limit is the start of the pair before it, so 40_16 stands for levels 41 to
    // 60 with 16 places, and 80_64 is open at the top.
    GameGlobals::config["server_arena_conf"] = Json::parse(R"([{"key": "lv_type", "value": "80_64,60_32,40_16,20_8,0_4"}])");
    GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "一区"}, {"id": 2, "name": "二区"}, {"id": 3, "name": "三区"}])");
  }
  HuaShanLunJian& h() { return HuaShanLunJian::getInstance(); }
  rt::DisplayObject* at(const std::string& p) { return app.find(kRoot + p); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(h().view(), p)->text(); }
  int frame(const std::string& p) { return rt::child<rt::MovieClip>(h().view(), p)->currentFrame(); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // An empty text stands for no open box.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // A failed ASSERT in a helper ends only the helper; the test goes on but is still marked as
  // failed.
  void okBox() { ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get())); }
  // Shows the page, answers the request it makes and lets 600 ms pass. Unless told otherwise it
  // then goes on into the hall, where the brackets are; tests of the entrance itself pass false.
  void open(const Json& s, bool enter = true) {
    h().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("ServerArenaInfo", s));
    app.advance(600);
    if (enter) {
      ASSERT_TRUE(tap("join_mc/jinRu_mc"));
    }
  }
  void setLevel(long long lv) { QingLuo::data->data["playerInfo"]["lv"] = lv; }

  // The app has to be declared before the driver, because members are built in this order and the
  // driver is given the app.
  TestApp app;
  testing_support::ScreenDriver driver;
};

TEST_F(HuaShanLunJianTest, BracketLabelsAndWhoMaySignUp) {
  const char* labels[] = {"81级以上", "61-80级", "41-60级", "21-40级", "1-20级"};
  struct Case {
    long long lv;
    int bracket;  // where the child may sign up; -1 none
  };
  // The levels sit on the edges of the brackets. 80 still belongs to 61-80 and only 81 opens the
  // top one, while level 0 lies above no lower limit and fits nowhere.
  for (const Case& c : {Case{81, 0}, Case{80, 1}, Case{60, 2}, Case{21, 3}, Case{1, 4}, Case{0, -1}}) {
    SCOPED_TRACE(c.lv);
    setLevel(c.lv);
    open(state());
    for (int i = 0; i < 5; ++i) {
      const std::string row = "daTing_mc/list_mc" + std::to_string(i) + "/";
      EXPECT_EQ(text(row + "lv_txt"), labels[i]);
      // The sign-up button looks the same on every bracket, whatever the level; the level is
      // checked only at the tap.
      EXPECT_EQ(frame(row + "type_mc"), 1);
      ASSERT_TRUE(tap(row + "type_mc"));
      EXPECT_EQ(said(), i == c.bracket ? "报名后将不能更改，确定报名吗?" : "您的等级不符合要求") << i;
      // The confirmation is declined, so no round leaves a sign-up behind, and the refusal is
      // closed with its yes button. Either box must be gone before the next row is tapped.
      ASSERT_TRUE(app.tap("YXTS_MC/mcc/" + std::string(i == c.bracket ? "no_bt" : "yes_bt"), GameGlobals::top.get()));
    }
    // Requests left open would otherwise be found by the next round when it answers its own.
    app.http().pending.clear();
    h().close();
  }
}

TEST_F(HuaShanLunJianTest, SigningUpCountsAndMarksTheBracket) {
  setLevel(50);
  open(state());
  EXPECT_EQ(text("daTing_mc/list_mc2/baoMing_mc/num_txt"), "3/16人");
  ASSERT_TRUE(tap("daTing_mc/list_mc2/type_mc"));
  okBox();
  // The reply carries no count, so the step from 3 to 4 below is the page's own addition for the
  // new fighter.
  ASSERT_TRUE(app.http().ok("ServerArenaSign", Json::array()));
  EXPECT_EQ(said(), "恭喜，报名成功，请等待论剑开始");
  EXPECT_EQ(text("daTing_mc/list_mc2/baoMing_mc/num_txt"), "4/16人");
  EXPECT_EQ(frame("daTing_mc/list_mc2/type_mc"), 4) << "signed here, no preparation countdown";
  // Only the chosen bracket changes its look.
  EXPECT_EQ(frame("daTing_mc/list_mc1/type_mc"), 1);
}

TEST_F(HuaShanLunJianTest, TheCountdownReloadsAtZero) {
  Json s = state();
  // Two seconds, so that one tick shows the time left and the next brings it to zero.
  s["signDownTime"] = 2;
  open(s, false);
  app.advance(1000);
  EXPECT_EQ(text("join_mc/type_time_txt"), "正在报名 剩余时间:00:00:01");
  EXPECT_EQ(app.http().sentCount("ServerArenaInfo"), 1u);
  // Together with the 600 ms spent in open() this makes 2.6 seconds, past the second tick, and the
  // page asks for the state again by itself.
  app.advance(1000);
  EXPECT_EQ(app.http().sentCount("ServerArenaInfo"), 2u);
  Json over = state();
  over["signDownTime"] = 0;
  over["isEnd"] = 1;
  ASSERT_TRUE(app.http().ok("ServerArenaInfo", over));
  EXPECT_EQ(text("join_mc/type_time_txt"), "论剑已结束");
  EXPECT_EQ(frame("join_mc/jinRu_mc"), 2);
  // Once the tournament is over no countdown is running. If a time of 0 still counted as run out
  // here, the page would go on asking for the state.
  app.advance(5000);
  EXPECT_EQ(app.http().sentCount("ServerArenaInfo"), 2u);
}

TEST_F(HuaShanLunJianTest, OwnBoutsShowOneAtATimeBeforeTheEnd) {
  Json s = state();
  s["signDownTime"] = 0;
  s["endDownTime"] = 100;
  // The sign-up is named by the level the bracket starts above: 20 is the fourth pair, 20_8, and
  // therefore row 3. The same number goes out as the id when the bracket is opened.
  s["signLv"] = 20;
  open(s);
  ASSERT_EQ(frame("daTing_mc/list_mc3/type_mc"), 4);
  ASSERT_TRUE(tap("daTing_mc/list_mc3/type_mc"));
  EXPECT_EQ(app.http().find("ServerArenaInfoLv")->field("id"), "20");
  // A bout is its number, the two fighters and the id of its record. A win of 0 with the first
  // fighter means he lost. The third bout has an empty array for the opponent and no record.
  Json lv = {{"selfArr", Json::array({Json::array({1, fighter("甲", 1, 0), fighter("乙", 2), "b1"}),
                                      Json::array({2, fighter("甲", 1, 1), fighter("丙", 3), "b2"}),
                                      Json::array({3, fighter("甲", 1, 1), Json::array(), ""})})},
             {"battleArr", Json::array()}};
  ASSERT_TRUE(app.http().ok("ServerArenaInfoLv", lv));
  EXPECT_EQ(text("zhanDou_mc/lv_txt"), "21-40级");
  const auto& rows = h().boutRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->visible);
  EXPECT_FALSE(rows[1]->visible);
  EXPECT_EQ(rt::child<rt::TextField>(rows[0].get(), "num_txt")->text(), "第一场");
  auto* lose1 = rt::child<rt::DisplayObject>(rows[0].get(), "lose_mc1");
  EXPECT_TRUE(lose1->visible) << "the first fighter lost";
  // The loser's mark is already in place but fully transparent, so the result is not given away
  // before the replay has been asked for.
  EXPECT_EQ(static_cast<double>(lose1->alpha), 0.0) << "its result hidden";
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(rows[0].get(), "look_bt")));
  EXPECT_EQ(app.http().find("ServerArenaLog")->field("id"), "b1");
  // Even an empty record counts as watched: it uncovers the result of this bout and brings out the
  // next row.
  ASSERT_TRUE(app.http().ok("ServerArenaLog", Json::object()));
  EXPECT_TRUE(rows[1]->visible) << "one bout more per replay";
  EXPECT_FALSE(rows[2]->visible);
  EXPECT_EQ(static_cast<double>(lose1->alpha), 1.0);
  // A bout without an opponent shows neither replay button nor loser marks.
  EXPECT_FALSE(rt::child<rt::DisplayObject>(rows[2].get(), "look_bt")->visible);
  EXPECT_FALSE(rt::child<rt::DisplayObject>(rows[2].get(), "lose_mc1")->visible);
  EXPECT_FALSE(rt::child<rt::DisplayObject>(rows[2].get(), "lose_mc2")->visible);
}

// A bout record that is missing or an empty list holds no fight: its look button opens no
// replay, and the next bout still shows, as the server answered.
TEST_F(HuaShanLunJianTest, AnEmptyBoutRecordOpensNoReplay) {
  QingLuo::installHooks();
  Json s = state();
  s["signDownTime"] = 0;
  s["endDownTime"] = 100;
  s["signLv"] = 20;
  open(s);
  ASSERT_TRUE(tap("daTing_mc/list_mc3/type_mc"));
  // All three bouts have two fighters and a record id, so each row has a look button and only the
  // answer decides whether a replay opens.
  Json lv = {{"selfArr", Json::array({Json::array({1, fighter("甲", 1, 0), fighter("乙", 2), "b1"}),
                                      Json::array({2, fighter("甲", 1, 1), fighter("丙", 3), "b2"}),
                                      Json::array({3, fighter("甲", 1, 1), fighter("丁", 4), "b3"})})},
             {"battleArr", Json::array()}};
  ASSERT_TRUE(app.http().ok("ServerArenaInfoLv", lv));
  const auto& rows = h().boutRows();
  ASSERT_EQ(rows.size(), 3u);
  // An empty record may arrive as an array or as an object, and both must be taken as no fight.
  const Json none[] = {Json::array(), Json::object()};
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(none[k].dump());
    // Row 1 can be tapped in the second round only because the first round brought it out, so the
    // order of the rows matters.
    ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(rows[k].get(), "look_bt")));
    ASSERT_TRUE(app.http().ok("ServerArenaLog", none[k]));
    EXPECT_FALSE(PiKi::getInstance().isOpen()) << "no fight, no replay";
    EXPECT_TRUE(rows[k + 1]->visible) << "the next bout shows";
  }
  // The last bout is answered with a real fight. It shows that a replay does open from this page,
  // without which the two checks for a closed one would prove little.
  const auto duel = rt::parseJson(testing_support::readFile(std::string(QL_RESOURCE_DIR) + "/tools/replies/fights/duel.json"));
  ASSERT_TRUE(duel);
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(rows[2].get(), "look_bt")));
  ASSERT_TRUE(app.http().ok("ServerArenaLog", rt::jget(*duel, "info")));
  EXPECT_TRUE(PiKi::getInstance().isOpen());
}

TEST_F(HuaShanLunJianTest, AfterTheEndTheTopEightAndWinnersShow) {
  Json s = state();
  s["signDownTime"] = 0;
  s["isEnd"] = 1;
  // There is one winner for five brackets, so the rows after the first have to fill in their own
  // words for nobody. Server 7 is not in the server list, which shows that the label is made from
  // the number alone.
  s["winData"] = Json::array({fighter("独孤", 7)});
  open(s);
  EXPECT_EQ(text("daTing_mc/list_mc0/win_mc/player_txt"), "独孤");
  EXPECT_EQ(text("daTing_mc/list_mc0/win_mc/server_txt"), "7服");
  EXPECT_EQ(text("daTing_mc/list_mc1/win_mc/player_txt"), "暂无");
  EXPECT_EQ(text("daTing_mc/list_mc1/win_mc/server_txt"), "暂无");
  EXPECT_EQ(frame("daTing_mc/list_mc1/xiaZhu_mc"), 3);
  ASSERT_TRUE(tap("daTing_mc/list_mc0/type_mc"));
  // The first fighter won, so it is the second loser mark that must show.
  Json bout = Json::array({1, fighter("甲", 1, 1), fighter("乙", 2), "t1"});
  // The first round holds five bouts although eight fighters make only four pairs; the one too
  // many must do no harm. The second round has a single bout and the third is absent, so its part
  // of the tree stays hidden.
  ASSERT_TRUE(app.http().ok("ServerArenaInfoLv", {{"selfArr", Json::array()},
                                                  {"battleArr", Json::array({Json::array({bout, bout, bout, bout, bout}),
                                                                             Json::array({bout})})}}));
  EXPECT_EQ(text("zhanDou_mc/lv_txt"), "81级以上") << "the same label as in the hall";
  EXPECT_TRUE(TestApp::shown(at("zhanDou_mc/select_mc")));
  EXPECT_TRUE(TestApp::shown(at("zhanDou_mc/baQiang_mc/zhanDou_2")));
  EXPECT_FALSE(TestApp::shown(at("zhanDou_mc/baQiang_mc/zhanDou_3")));
  EXPECT_TRUE(TestApp::shown(at("zhanDou_mc/baQiang_mc/zhanDou_1/zhanDou_0/lose_mc2")));
  ASSERT_TRUE(tap("zhanDou_mc/baQiang_mc/zhanDou_1/zhanDou_0/zd_mc"));
  // Each bout in the tree has its own replay button, which asks for the record by the id in that
  // bout.
  EXPECT_EQ(app.http().find("ServerArenaLog")->field("id"), "t1");
}

TEST_F(HuaShanLunJianTest, AStakeNeedsAServerChosenInItsOwnPanel) {
  open(state());
  ASSERT_TRUE(tap("daTing_mc/list_mc0/xiaZhu_mc"));
  EXPECT_EQ(frame("xiaZhu_mc/type_mc"), 1);
  ASSERT_TRUE(tap("xiaZhu_mc/type_mc"));
  EXPECT_FALSE(TiShi::getInstance().isOpen()) << "no server chosen: the confirmation does nothing";
  // Row 1 is the second server, chosen for bracket 0. The test then goes back without confirming.
  ASSERT_TRUE(app.tapObject(h().serverList().row(1)));
  EXPECT_TRUE(h().serverList().row(1)->selected());
  ASSERT_TRUE(tap("xiaZhu_mc/back_bt"));
  ASSERT_TRUE(tap("daTing_mc/list_mc1/xiaZhu_mc"));
  // Opening another bracket's panel must clear the choice, or the tap on the confirmation would
  // stake on a server picked elsewhere.
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(h().serverList().row(i)->selected()) << i;
  ASSERT_TRUE(tap("xiaZhu_mc/type_mc"));
  EXPECT_FALSE(TiShi::getInstance().isOpen()) << "the first panel's choice is not this one's";
  ASSERT_TRUE(app.tapObject(h().serverList().row(2)));
  ASSERT_TRUE(tap("xiaZhu_mc/type_mc"));
  EXPECT_EQ(said(), "一经下注，不可更必，确定吗？");
  okBox();
  // The stake goes out as one server id per bracket with 0 for none. Bracket 1 is the second
  // place, and row 2 is the server with id 3.
  EXPECT_EQ(app.http().find("ServerArenaStake")->field("w_ids"), "0,3,0,0,0");
  ASSERT_TRUE(app.http().refuse("ServerArenaStake", 1, "err"));
  // The refusal opens a box of its own, which has to be closed before the panel below can be used.
  okBox();
  ASSERT_TRUE(tap("xiaZhu_mc/back_bt"));
  ASSERT_TRUE(tap("daTing_mc/list_mc1/xiaZhu_mc"));
  EXPECT_EQ(frame("xiaZhu_mc/type_mc"), 2) << "a refused stake shows as placed";
  EXPECT_TRUE(h().serverList().row(2)->selected());
  ASSERT_TRUE(app.tapObject(h().serverList().row(0)));
  EXPECT_FALSE(h().serverList().row(0)->selected()) << "a staked bracket's list is closed";
}

TEST_F(HuaShanLunJianTest, AShortLvTypeLeavesItsBracketsEmpty) {
  // Only the first two of the five brackets have a pair.
  GameGlobals::config["server_arena_conf"] = Json::parse(R"([{"key": "lv_type", "value": "80_64,60_32"}])");
  open(state());
  EXPECT_EQ(text("daTing_mc/list_mc3/name_txt"), "玄榜");
  EXPECT_EQ(text("daTing_mc/list_mc3/lv_txt"), "");
  // A bracket without a level range offers nothing: the tap opens neither a confirmation nor a
  // refusal, and no request goes out.
  ASSERT_TRUE(tap("daTing_mc/list_mc3/type_mc"));
  EXPECT_FALSE(TiShi::getInstance().isOpen());
  EXPECT_TRUE(app.http().pending.empty());
}

TEST_F(HuaShanLunJianTest, RepliesAfterBackChangeNothing) {
  open(state(), false);
  h().close();
  app.http().ok("ServerArenaInfo", state());
  app.advance(3000);
  EXPECT_FALSE(h().isOpen());
}

// Only help clicks: entering, a bracket's stake panel with its confirm and back, a
// server's row and leaving are silent.
TEST_F(HuaShanLunJianTest, OnlyHelpClicks) {
  testing_support::Clicks clicks(app);
  // The page stays at the entrance so that entering can itself be tapped through the counter.
  open(state(), false);
  EXPECT_EQ(clicks.tap(kRoot + std::string("help_bt")), 1u);
  // The help window lies over the page and is taken away so that the next taps reach their
  // buttons.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("join_mc/jinRu_mc")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("daTing_mc/list_mc0/xiaZhu_mc")), 0u);
  // A row is tapped as an object and not by a path, so its clicks are found by comparing the count
  // before and after.
  const size_t before = clicks.count();
  ASSERT_TRUE(app.tapObject(h().serverList().row(1)));
  EXPECT_EQ(clicks.count(), before) << "a server's row";
  // The server chosen just above makes this tap open the confirmation; without one nothing would
  // open and the no button tapped next would not be there.
  EXPECT_EQ(clicks.tap(kRoot + std::string("xiaZhu_mc/type_mc")), 0u);
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
  EXPECT_EQ(clicks.tap(kRoot + std::string("xiaZhu_mc/back_bt")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_bt")), 0u);
  // The page is gone, so the silence of the back button was not that of a tap without effect.
  EXPECT_EQ(h().parent(), nullptr);
}

}  // namespace
