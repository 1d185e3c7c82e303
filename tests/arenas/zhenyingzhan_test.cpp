// The camp war's frame on the harness: the rules panel, joining, the reconnection waits,
// the server's messages, the switch to the other child, leaving, and the end panel.
#include <gtest/gtest.h>

#include <string>

#include "arenas/ZhenYingZhan.h"
#include "core/HttpQQ.h"
#include "core/TiShi.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::ScriptedSockets;
using testing_support::TestApp;

// Prefix of the full paths that taps need. Lookups through text() start at the screen's own view,
// so they leave it out.
const char* const kRoot = "top/ZhenYingZhan/ZYZ_MC/";

class ZhenYingZhanTest : public ::testing::Test {
 protected:
  // Every test starts signed in, before the screen is first asked for.
  ZhenYingZhanTest() : driver(app) { driver.signIn(); }

  ZhenYingZhan& zyz() { return ZhenYingZhan::getInstance(); }
  std::string path(const std::string& p) { return kRoot + p; }
  rt::TextField* text(const std::string& p) { return rt::child<rt::TextField>(zyz().view(), p); }
  // Steps the harness clock by 600 ms after show(), so taps come on a screen that has had time to
  // open. It stops at the rules panel, with no connection made.
  void open() {
    zyz().show(*GameGlobals::top);
    app.advance(600);
  }
  // Opens, enters and accepts the connection.
  ScriptedSockets::Conn& enter() {
    open();
    EXPECT_TRUE(app.tap(path("shuoMing_mc/jinRu_mc")));
    ScriptedSockets::Conn* c = app.sockets().last();
    EXPECT_NE(c, nullptr);
    c->accept();
    // Discards what the client sent on connecting, so a test that reads the sent messages later
    // sees only its own. The test of the join message therefore does not use enter().
    c->takeSent();
    return *c;
  }
  // Looks up the newest connection on each call, so it still reaches the client after a
  // reconnection has replaced the one that enter() returned.
  void push(const Json& m) { app.sockets().last()->sendFrame(m); }
  std::string tip() { return text("tip_mc/txt")->text(); }
  // Leaving has three effects that must come together: the screen is closed, isString is true
  // again so that the poll resumes, and the camp flag is cleared.
  bool closedDown() { return !zyz().isOpen() && GameGlobals::isString && !GameGlobals::isJoinCampFight; }

  // Must stay declared before the driver, which is built from it: members are constructed in the
  // order of declaration and destroyed in reverse.
  testing_support::TestApp app;
  testing_support::ScreenDriver driver;
};

TEST_F(ZhenYingZhanTest, OpeningAndLeavingAtTheRulesPanelOpensNoSocket) {
  open();
  EXPECT_TRUE(GameGlobals::isJoinCampFight);
  EXPECT_FALSE(GameGlobals::isString) << "the poll pauses";
  EXPECT_TRUE(app.tap(path("shuoMing_mc/back_bt")));
  EXPECT_TRUE(closedDown());
  // The counter covers all sockets made since the app started, so zero proves that only the enter
  // button connects, not opening the panel.
  EXPECT_EQ(app.sockets().made, 0);
}

TEST_F(ZhenYingZhanTest, TheBattleNewsShowsItsLastLine) {
  enter();
  rt::TextField* news = text("bottom_mc/txt");
  zyz().addNews("第一行");
  EXPECT_EQ(news->scrollV(), 1) << "one line fits";
  for (int i = 2; i <= 40; ++i) zyz().addNews("第" + std::to_string(i) + "行");
  EXPECT_GT(news->maxScrollV(), 1) << "forty lines are more than the box holds";
  // Being at the largest scroll position means the view followed the newest line without any
  // scrolling by the player.
  EXPECT_EQ(news->scrollV(), news->maxScrollV());
  EXPECT_EQ(news->bottomScrollV(), 40);
}

TEST_F(ZhenYingZhanTest, EnteringJoinsAndTheFirstConnectSaysSo) {
  open();
  // Taps by hand instead of calling enter(), because the tip and the loading overlay must be seen
  // between the tap and the accepted connection.
  EXPECT_TRUE(app.tap(path("shuoMing_mc/jinRu_mc")));
  EXPECT_FALSE(TestApp::shown(zyz().view()->getChildByName("shuoMing_mc")));
  EXPECT_EQ(tip(), "正在加入战场，请稍候！");
  EXPECT_TRUE(HttpQQ::isLoadingShown());
  ASSERT_EQ(app.sockets().made, 1);
  app.sockets().last()->accept();
  EXPECT_FALSE(HttpQQ::isLoadingShown());
  EXPECT_EQ(tip(), "加入战场成功！");
  auto sent = app.sockets().last()->takeSent();
  // Fatal on a wrong count, since the next line reads the first element.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(rt::jstr(sent[0], "cmd"), "CampJoin");
  // The own state switches to the map once; a reconnection then joins without the tip.
  push({{"cmd", "CampMap_uInfo"}, {"data", {{"camp", 3}, {"room", "8_8"}}}});
  // The camp comes as the number 3 and is kept as text.
  EXPECT_EQ(ZhenYingZhan::my_camp, "3");
  EXPECT_TRUE(zyz().mapShown());
  EXPECT_FALSE(zyz().isFrist);
  // Without this wait the tip of the first connect could still be showing, and the last check
  // could not tell it from a new one.
  app.advance(3000);  // the tip has faded
  app.sockets().last()->drop();
  // Exactly the first waiting time, after which the new connection exists and can be accepted.
  app.advance(3000);
  app.sockets().last()->accept();
  EXPECT_FALSE(TestApp::shown(zyz().view()->getChildByName("tip_mc"))) << "no tip for a reconnection";
}

// No connection made in the loop is accepted, so the count of failures keeps growing and the waits
// run 3, 6, 9, 12 and 15 seconds.
TEST_F(ZhenYingZhanTest, ClosesWaitThreeSecondsMoreEachTimeAndTheSixthGivesUp) {
  enter();
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const int made = app.sockets().made;
    app.sockets().last()->drop();
    EXPECT_TRUE(HttpQQ::isLoadingShown());
    // Stops one millisecond short of the wait, then takes the last one: for n = 2 nothing may
    // happen at 5999 ms and the socket must be made at 6000 ms. This pins the length from both
    // sides.
    app.advance(3000.0 * n - 1);
    EXPECT_EQ(app.sockets().made, made) << "still waiting";
    app.advance(1);
    EXPECT_EQ(app.sockets().made, made + 1) << "connects again after " << 3 * n << " s";
  }
  app.sockets().last()->drop();
  EXPECT_FALSE(HttpQQ::isLoadingShown());
  EXPECT_EQ(TiShi::getInstance().text(), "由于网络问题，您已退出战场，请点击确定返回家园");
  const int made = app.sockets().made;
  // Longer than the 18 seconds that a sixth wait would take by the same rule, so a late try would
  // be caught.
  app.advance(20000);
  EXPECT_EQ(app.sockets().made, made) << "no more tries";
  EXPECT_TRUE(app.tap(testing_support::tishi("yes_bt")));
  EXPECT_TRUE(closedDown());
}

TEST_F(ZhenYingZhanTest, AConnectInBetweenStartsTheWaitsAgain) {
  enter();
  app.sockets().last()->drop();
  app.advance(3000);
  app.sockets().last()->drop();
  app.advance(6000);
  app.sockets().last()->accept();
  // Two drops had raised the counter; the accepted connection puts it back to zero.
  EXPECT_EQ(zyz().reconnection_int, 0);
  const int made = app.sockets().made;
  app.sockets().last()->drop();
  // Had the counter not been reset, this third drop would wait 9 seconds and no socket would be
  // made within 3.
  app.advance(3000);
  EXPECT_EQ(app.sockets().made, made + 1) << "3 s again after a connect";
}

TEST_F(ZhenYingZhanTest, ASocketErrorLeavesAfterItsBox) {
  enter();
  // Unlike a drop, an error starts no wait: the overlay goes, a box appears, and the screen stays
  // open until the box is answered.
  app.sockets().last()->error("refused");
  EXPECT_FALSE(HttpQQ::isLoadingShown());
  EXPECT_EQ(TiShi::getInstance().text(), "战场已临时关闭，请点击确定返回家园");
  EXPECT_TRUE(zyz().isOpen());
  EXPECT_TRUE(app.tap(testing_support::tishi("yes_bt")));
  EXPECT_TRUE(closedDown());
}

TEST_F(ZhenYingZhanTest, TheServersErrTextsGoToTheTipStripAndItsShutdownLeaves) {
  enter();
  push({{"cmd", "Err"}, {"msg", "移动冷却中#2"}});
  EXPECT_EQ(tip(), "移动冷却中") << "the text before #";
  EXPECT_TRUE(zyz().isOpen());
  // The same command as above, but this text ends the war at once, without the box that a socket
  // error brings.
  push({{"cmd", "Err"}, {"msg", "服务器关闭#2"}});
  EXPECT_TRUE(closedDown());
  EXPECT_TRUE(app.sockets().conns.empty()) << "the socket is closed";
  EXPECT_FALSE(TiShi::getInstance().isOpen());
}

TEST_F(ZhenYingZhanTest, ARejoinWhileOpenKeepsOneConnection) {
  enter();
  zyz().initSocket();  // a snapshot reload made by another screen
  // The made counter never goes down while conns holds only the live connections, so 2 made and 1
  // live means the old one was closed and replaced.
  ASSERT_EQ(app.sockets().made, 2);
  EXPECT_EQ(app.sockets().conns.size(), 1u) << "the first connection is gone";
  app.sockets().last()->accept();
  EXPECT_EQ(zyz().reconnection_int, 0);
}

TEST_F(ZhenYingZhanTest, LeavingDuringAWaitOpensNothingAfterwards) {
  enter();
  app.sockets().last()->drop();
  zyz().leave();
  EXPECT_TRUE(closedDown());
  EXPECT_FALSE(HttpQQ::isLoadingShown()) << "its overlay goes with it";
  const int made = app.sockets().made;
  // Far beyond the longest wait of 15 seconds, so a timer that survived leave() would have made a
  // socket or opened the box by now.
  app.advance(60000);
  EXPECT_EQ(app.sockets().made, made);
  EXPECT_FALSE(TiShi::getInstance().isOpen());
}

TEST_F(ZhenYingZhanTest, LeavingAsksFirstFromTheMap) {
  enter();
  // The own state brings up the map, whose back button asks for confirmation; the one on the rules
  // panel leaves directly.
  push({{"cmd", "CampMap_uInfo"}, {"data", {{"camp", 2}}}});
  EXPECT_TRUE(app.tap(path("caozuo_mc1/back_bt")));
  EXPECT_EQ(TiShi::getInstance().text(), "离开战场后您将停留在当前位置，确定退出吗？");
  EXPECT_TRUE(app.tap(testing_support::tishi("no_bt")));
  EXPECT_TRUE(zyz().isOpen());
  // Asks a second time, which also shows that answering no left the button working.
  EXPECT_TRUE(app.tap(path("caozuo_mc1/back_bt")));
  EXPECT_TRUE(app.tap(testing_support::tishi("yes_bt")));
  EXPECT_TRUE(closedDown());
}

TEST_F(ZhenYingZhanTest, TheOtherChildsHeadSwitchesTheChild) {
  enter();
  EXPECT_TRUE(app.tap(path("top_mc/head_mc1")));
  app.advance(400);
  EXPECT_TRUE(zyz().isShowBaby);
  auto* head2 = rt::child<rt::MovieClip>(zyz().view(), "top_mc/head_mc2");
  EXPECT_EQ(head2->currentFrame(), 2) << "the second child is a girl";
  EXPECT_TRUE(app.tap(path("top_mc/head_mc2")));
  EXPECT_TRUE(app.sockets().conns.empty()) << "the socket is closed";
  EXPECT_TRUE(zyz().isFrist);
  // The switch goes to the server as a web request, not over the war's socket, which is already
  // closed here.
  auto* p = app.http().find("BabySet");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->field("babyid"), "2");
  EXPECT_EQ(p->field("type"), "0");
  EXPECT_FALSE(zyz().isShowBaby);
}

TEST_F(ZhenYingZhanTest, BadMessagesChangeNothingAndTheWarGoesOn) {
  enter();
  const std::string before = tip();
  // Covers roots that are not objects, an unknown command, a missing field, and data of the wrong
  // type, down to list entries that are numbers, text, null or incomplete.
  for (const char* bad : {R"([1,2])", R"("text")", R"({"cmd":"NoSuch","data":{}})", R"({"cmd":"Err"})",
                          R"({"cmd":"Err","msg":3})", R"({"cmd":"CampMap_queue_world","data":"x"})",
                          R"({"cmd":"CampMap_queue_room","data":[1,"a",null,{"type":"rUsers"}]})",
                          R"({"cmd":"CampMap_uInfo","data":[]})", R"({"cmd":"CampMap_gameEnd","data":7})"}) {
    SCOPED_TRACE(bad);
    // Handed straight to the handler, so each message is judged without the socket in between.
    zyz().onMessage(Json::parse(bad));
    EXPECT_TRUE(zyz().isOpen());
  }
  EXPECT_EQ(tip(), "3") << "a number as the Err text shows as written";
  // The tip held the join text before the loop, so the 3 above really came from the Err message
  // with a number in it.
  EXPECT_NE(before, "");
}

TEST_F(ZhenYingZhanTest, TheEndPanelShowsWhatTheServerSent) {
  struct Case {
    const char* name;
    // A null value here means that the key is left out of the message altogether, which is a
    // different case from sending an empty list.
    Json award;
    std::string box, score, win, winScore;
    bool winShown;
  };
  const Case cases[] = {
      {"no award", Json::array(), "无", "无", "", "", false},
      {"no award sent at all", Json(), "无", "无", "", "", false},
      {"own camp won", Json::parse(R"({"self":{"hang_bx":3,"cPoint":340,"sectp":50},"extra":{"cPoint":100,"hang_bx":1}})"),
       "3", "340", "已方获胜获得奖励:", "100", true},
      {"took part", Json::parse(R"({"self":{"hang_bx":2,"cPoint":10,"sectp":0},"extra":{"cPoint":0,"hang_bx":1}})"),
       "2", "10", "参与获得奖励:", "无", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round ends by leaving through the panel's back button, so the next must open and join
    // afresh.
    enter();
    // Zero and empty values stand for nothing to report: the empty beat_name reads as nobody
    // having done it, and rank 0 as not ranked. The winning camp 2 shows as 正.
    Json d = {{"ymd", "20260101"}, {"win_camp", 2}, {"beat_name", ""}, {"serverPointRank", 0},
              {"captureNo1", {{"sex", 2}, {"dressId", 3}, {"emojiId", 4}, {"nickname", "柳如烟"}, {"camp", 3}}},
              {"skillNo1", {{"nickname", "无名"}, {"camp", 9}}}};
    if (!c.award.is_null()) d["award"] = c.award;
    push({{"cmd", "CampMap_gameEnd"}, {"data", d}});
    EXPECT_TRUE(zyz().isEnd);
    EXPECT_EQ(text("over_mc/time_txt")->text(), "期数: 20260101");
    EXPECT_EQ(text("over_mc/win_camp_txt")->text(), "正");
    EXPECT_EQ(text("over_mc/uk_name")->text(), "无人达成");
    EXPECT_EQ(text("over_mc/box_txt")->text(), c.box);
    EXPECT_EQ(text("over_mc/sroce_txt")->text(), c.score);
    EXPECT_EQ(text("over_mc/server_point_rank_txt")->text(), "本区总积分排名:未上榜");
    EXPECT_TRUE(TestApp::shown(zyz().view()->getChildByName("over_mc")));
    auto* win = rt::child<rt::DisplayObject>(zyz().view(), "over_mc/win_mc");
    EXPECT_EQ(win->visible, c.winShown);
    // The texts inside win_mc are compared only when it is visible; the rows without an award
    // leave their expected values empty.
    if (c.winShown) {
      EXPECT_EQ(text("over_mc/win_mc/txt")->text(), c.win);
      EXPECT_EQ(text("over_mc/win_mc/sroce_txt")->text(), c.winScore);
    }
    EXPECT_EQ(text("over_mc/name_txt1")->text(), "柳如烟[邪]");
    EXPECT_EQ(text("over_mc/name_txt2")->text(), "无名[无]") << "a camp outside 1-3";
    EXPECT_EQ(text("over_mc/name_txt3")->text(), "") << "no record, no name";
    auto* head = rt::child<rt::MovieClip>(zyz().view(), "over_mc/head_mc1");
    // The first record is traced through the head: sex 2 selects frame 2, dressId 3 selects frame
    // 3 of the figure, and emojiId 4 shows face_4 while face_1 stays hidden.
    EXPECT_EQ(head->currentFrame(), 2);
    EXPECT_EQ(rt::child<rt::MovieClip>(head, "mcc/man")->currentFrame(), 3);
    EXPECT_TRUE(rt::child<rt::DisplayObject>(head, "mcc/man/face_4")->visible);
    EXPECT_FALSE(rt::child<rt::DisplayObject>(head, "mcc/man/face_1")->visible);
    // No third record was sent, so its head is hidden as well as its name empty.
    EXPECT_FALSE(rt::child<rt::DisplayObject>(zyz().view(), "over_mc/head_mc3")->visible);
    EXPECT_TRUE(app.tap(path("over_mc/back")));
    EXPECT_TRUE(closedDown());
  }
}

TEST_F(ZhenYingZhanTest, TheRankAndNamesOfTheEndPanel) {
  enter();
  // The counterpart of the zero and empty values above: camp 0 has no winner, while a given name
  // and rank 3 are shown. The records and the award are left out entirely.
  push({{"cmd", "CampMap_gameEnd"}, {"data", {{"win_camp", 0}, {"beat_name", "铁无双"}, {"serverPointRank", 3}}}});
  EXPECT_EQ(text("over_mc/win_camp_txt")->text(), "无");
  EXPECT_EQ(text("over_mc/uk_name")->text(), "铁无双");
  EXPECT_EQ(text("over_mc/server_point_rank_txt")->text(), "本区总积分排名:第3名");
}

TEST_F(ZhenYingZhanTest, TheBattleNewsKeepsEveryLineEscapedByItsCaller) {
  open();
  // The b tags act as markup and vanish from the plain text, while the escaped font tag comes out
  // as readable characters. addNews() does not escape by itself, so callers must do it for names
  // and other foreign text.
  zyz().addNews("<b>" + rt::escapeHtml("<font>") + "</b>进入了据点");
  zyz().addNews("第二行");
  EXPECT_EQ(text("bottom_mc/txt")->text(), "<font>进入了据点\n第二行");
  zyz().leave();
  open();
  EXPECT_EQ(text("bottom_mc/txt")->text(), "") << "opening empties it";
}

}  // namespace
