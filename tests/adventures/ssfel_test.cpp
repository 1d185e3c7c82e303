// The bounty hunt through the harness: the opening with its fugitives and caught list, a
// catch and its fate, a loss, the lost manual, the lap's end, the stall's chat and the
// hire with its results, and the chest announced once.
#include "adventures/SSFEL.h"

#include <gtest/gtest.h>

#include "Item/SweepBox.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/DianJiBangZhu.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "support/Clicks.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;
using testing_support::tishi;

// The fixture's helpers and the taps put this prefix before a path, so the tests name parts
// relative to the screen's own clip. The message box lies outside it and is reached through
// tishi().
const std::string kView = "top/SSFEL/SSFEL_MC/";

// Builds the map record that the init reply and the walk replies share. Keys and pos are codes of
// map times 1000 plus square, so 1009 is square 9 of map 1; 1077 lies past the board's last
// square, 55. By default nobody is caught and the manual is an empty list, which stands for not
// found.
Json record(long long pos, Json pass = Json::object(), Json manual = Json::array()) {
  return {{"pos", pos},
          {"npc", {{"1004", {{"name", "血刀老祖"}}}, {"1009", {{"name", "黑风双煞"}}}, {"1077", {{"name", "无处"}}}}},
          {"pass", pass},
          {"award_pos", {{"1", manual}}}};
}
// The outcome rests on win: "10001" is user1's id and the session id set in SetUp, so it makes the
// player the winner, while another id such as "2" makes it a loss. The list of rounds is empty
// because the tests end the replay by hand.
Json battle(const std::string& name, const std::string& win) {
  return {{"user1", {{"id", "10001"}, {"name", "小虎"}}}, {"user2", {{"id", 1}, {"name", name}}}, {"win", win},
          {"pk", Json::array()}};
}
const Json kCoin = {{"award", "coin"}, {"id", ""}, {"num", 3000}};

// Each test plays the server and the clock itself: a tap sends a request, app.http() answers it,
// and app.advance() moves the timers. The screen, the replay and the message box are singletons,
// so a test that opens the screen more than once leaves it in between.
class Bounty : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    // The price for each fugitive still free. The hire test relies on it: 8 left times 20 gives
    // the 160 it expects.
    GameGlobals::config["arrest_conf"] = Json::parse(R"([{"key": "yb_finish", "value": "20"}])");
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data["playerInfo"] = {{"sex", 1}};
    HttpQQ::setSession("tok", "10001", "1");
    // Pins the random source, so that whatever the screen picks at random comes out the same on
    // each run.
    app.rt().setRandomSource([] { return 0.0; });
  }
  // The account data hangs on a static pointer that would outlive the fixture, so it is dropped
  // here before the next test builds its own.
  void TearDown() override { QingLuo::data.reset(); }
  SSFEL& screen() { return SSFEL::getInstance(); }
  rt::DisplayObject* at(const std::string& path) { return app.find(kView + path); }
  bool shown(const std::string& path) { return TestApp::shown(at(path)); }
  // The cast is unchecked: the path must name an existing text field.
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(at(path))->text(); }
  // Leaves the board ready for play: init answered, join tapped, and 600 ms given to the join
  // panel to go. A failed ASSERT in a helper like this one returns from the helper alone, and the
  // test body still runs on.
  void open(const Json& info) {
    screen().show(top());
    ASSERT_TRUE(app.http().ok("MapArrestInit", {{"info", info}}));
    ASSERT_TRUE(app.tap(kView + "join_mc/join_bt"));
    app.advance(600);
  }
  // The hired hunter sent out with the first demand, from the board's bottom bar.
  void hire() {
    ASSERT_TRUE(app.tap(kView + "bottom_mc/wt_bt"));
    app.advance(600);
    ASSERT_TRUE(app.tap(kView + "panTan_mc/pq_bt"));
    app.advance(600);
    ASSERT_TRUE(app.tap(kView + "panTan_mc/select_bt1"));
    ASSERT_TRUE(app.tap(kView + "panTan_mc/start_bt"));
  }
  // Plays one turn up to its landing: 600 ms for the die, 300 for each hop and 150 to spare for
  // frame steps, so two hops take 1350 ms. The caller gives hops apart from the reply, and it has
  // to match the squares the figure really crosses.
  void walk(const Json& reply, int hops) {
    ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
    ASSERT_TRUE(app.http().ok("MapArrestWalk", reply));
    app.advance(600 + 300 * hops + 150);
  }
  // Stands in for the player closing the replay. The CLOSE event is what the board waits for, and
  // its handlers run inside this call, so the tests can check the result right after it.
  void endReplay() {
    PiKi::getInstance().removeFromParent();
    GameEvent ev(GameEvent::CLOSE);
    PiKi::getInstance().dispatchEvent(ev);
  }
};

TEST_F(Bounty, OpeningShowsOnlyFugitivesAndAsksAPendingFateAgain) {
  // Set to true first, so that finding it false after the opening proves that the screen cleared
  // it.
  GameGlobals::isString = true;
  // Type "2" is a fate already settled and "0" one still to be chosen. Both count as caught, hence
  // 2/9 below, but the pending one, 1009, brings the fate panel up at once.
  open(record(1002, {{"1004", {{"type", "2"}}}, {"1009", {{"type", "0"}}}}));
  EXPECT_FALSE(GameGlobals::isString);
  EXPECT_FALSE(shown("join_mc"));
  EXPECT_TRUE(shown("play_mc/kang4"));
  EXPECT_TRUE(shown("play_mc/kang4/isOver_mc"));
  EXPECT_FALSE(shown("play_mc/kang5"));
  EXPECT_EQ(text("play_mc/kang9/name_txt"), "黑风双煞");
  // The 2 counts the entries of pass. The 9 does not come from the npc table, which has three
  // entries here.
  EXPECT_EQ(text("get_task_mc/npc_num_txt"), "魔门余孽：2/9");
  EXPECT_EQ(text("get_task_mc/rw_num_txt"), "任务进度：0/1");
  ASSERT_TRUE(shown("jieGuo_mc/type_mc1"));
  // rfind with position 0 can match only at the start, so a result of 0 means that the text begins
  // with this sentence.
  EXPECT_EQ(text("jieGuo_mc/show_txt").rfind("您抓住了黑风双煞,", 0), 0u);
  // A pending fate cannot be put aside: the panel offers no close button until a choice is made.
  EXPECT_FALSE(shown("jieGuo_mc/close_bt"));
}

TEST_F(Bounty, ACatchTakesItsFateAndTheChestIsAnnouncedOnce) {
  open(record(1007));
  // From square 7 two hops end on square 9, where the fugitive 1009 stands. The record in the
  // reply does not list him as caught; the count after the replay comes from the won fight.
  walk({{"walk_num", 2}, {"map", record(1009)}, {"pk", battle("黑风双煞", "10001")}}, 2);
  EXPECT_EQ(text("pkMc/name_mc/txt"), "您遭遇魔门余孽黑风双煞，即将开始战斗");
  app.advance(3000);
  ASSERT_TRUE(PiKi::getInstance().parent());
  endReplay();
  // After a fight the count carries another label than at the opening, so the whole text differs
  // and not just the number.
  EXPECT_EQ(text("get_task_mc/npc_num_txt"), "悬赏进度：1/9");
  ASSERT_TRUE(shown("jieGuo_mc/type_mc3"));
  EXPECT_EQ(text("jieGuo_mc/type_mc3/txt"), "不为所动，押送侠客岛");
  app.advance(600);
  ASSERT_TRUE(app.tap(kView + "jieGuo_mc/type_mc3"));
  EXPECT_EQ(app.http().find("MapArrestChoice")->field("type"), "3");
  // red_status is what brings the chest notice. Fate 3 adds no sentence of its own whatever succ
  // says, so the message below ends right after the two line breaks.
  ASSERT_TRUE(app.http().ok("MapArrestChoice", {{"succ", false}, {"award", Json::array({kCoin})}, {"red_status", true}}));
  EXPECT_EQ(TiShi::getInstance().text(), "您完成悬赏任务，获得奖励" + GameGlobals::getAwardStr(kCoin) + "\n\n");
  EXPECT_TRUE(shown("play_mc/kang9/isOver_mc"));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // One message box serves both texts. The chest notice takes it over once the award message has
  // been confirmed and a frame has passed.
  app.frame();
  EXPECT_FALSE(shown("jieGuo_mc"));
  EXPECT_NE(TiShi::getInstance().text().find("蓝色心法宝箱"), std::string::npos);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  app.frame();
  // A later loss shows no chest notice.
  walk({{"walk_num", 1}, {"map", record(1010)}, {"pk", battle("铁掌鬼", "2")}}, 1);
  app.advance(3000);
  endReplay();
  EXPECT_EQ(text("jieGuo_mc/show_txt"), "战斗失败： 你不敌，眼睁睁看着他扬长而去…");
  ASSERT_TRUE(app.tap(kView + "jieGuo_mc/close_bt"));
  EXPECT_FALSE(TiShi::getInstance().isOpen());
}

TEST_F(Bounty, FatesSayTheirSuccessOrFailure) {
  struct Case { int k; bool succ; std::string tail; };
  // The second award entry is the gain from the fate, the first the bounty itself. The amounts
  // differ, 6666 against 3000, so a sentence that names the wrong entry fails.
  const Json extra = {{"award", "coin"}, {"id", ""}, {"num", 6666}};
  for (const Case& c : {Case{1, true, "恭喜，对方乖乖缴纳赎金，您获得" + GameGlobals::getAwardStr(extra)},
                        Case{1, false, "对方要钱不要命，服毒自尽"}, Case{2, false, "你翻遍了他的全身，未找到秘籍，只能悻悻离去"},
                        Case{4, true, "恭喜，感化成功，您获得了" + GameGlobals::getAwardStr(extra)}}) {
    // A pending fate in the opening record brings up the panel without a walk or a fight, which
    // keeps each case short.
    open(record(1002, {{"1004", {{"type", "0"}}}}));
    app.advance(600);
    ASSERT_TRUE(app.tap(kView + "jieGuo_mc/type_mc" + std::to_string(c.k)));
    ASSERT_TRUE(app.http().ok("MapArrestChoice", {{"succ", c.succ}, {"award", Json::array({kCoin, extra})}}));
    const std::string t = TiShi::getInstance().text();
    // The message starts with the bounty's award, so just its end is compared with the sentence
    // for the fate.
    EXPECT_EQ(t.substr(t.size() - c.tail.size()), c.tail) << c.k;
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    app.frame();
    screen().clickBack();
  }
}

TEST_F(Bounty, TheManualFoundDuringACountdownAndTheLapsEnd) {
  open(record(1007));
  // awardPos carries the award for the lost manual. Its message opens over the running countdown,
  // and the fight still follows once the message is confirmed.
  walk({{"walk_num", 2}, {"map", record(1009)}, {"awardPos", kCoin}, {"pk", battle("黑风双煞", "10001")}}, 2);
  EXPECT_TRUE(screen().board().pkPanel().visible);
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜，找到九大派丢失的秘籍，任务完成\n获得奖励:" + GameGlobals::getAwardStr(kCoin));
  EXPECT_EQ(text("get_task_mc/rw_num_txt"), "任务进度：1/1");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  app.advance(3000);
  endReplay();
  app.advance(600);
  ASSERT_TRUE(app.tap(kView + "jieGuo_mc/type_mc1"));
  ASSERT_TRUE(app.http().ok("MapArrestChoice", {{"succ", false}, {"award", Json::array({kCoin})}}));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  app.frame();
  // The position in the reply decides where the turn ends. Six squares on from 9 would be 15, but
  // the reply says 1000, the start square, so the counter goes to 0 and the lap's end is
  // announced.
  walk({{"walk_num", 6}, {"map", record(1000)}, {"pk", nullptr}}, 6);
  EXPECT_EQ(screen().board().counter(), 0);
  EXPECT_EQ(TiShi::getInstance().text(), "又回到了起点，魔门余孽还是没有消灭完，是否委托他人帮你完成呢？");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  app.advance(600);
  EXPECT_TRUE(shown("panTan_mc/talk_txt"));
}

TEST_F(Bounty, TheLockHoldsUntilTheWalkEndsAndBackIsRefusedMeanwhile) {
  open(record(1002));
  ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
  // Seven seconds without an answer do not release the board. The back click that follows is
  // ignored, which shows in the screen still being open.
  app.advance(7000);
  screen().clickBack();
  EXPECT_TRUE(screen().isOpen());
  ASSERT_TRUE(app.http().refuse("MapArrestWalk", 1, "err"));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  app.frame();
  EXPECT_FALSE(screen().board().locked());
  ASSERT_TRUE(app.tap(kView + "bottom_mc/shai_mc"));
  // A second request went out, so the refusal, once confirmed, really gave the die back.
  EXPECT_EQ(app.http().sentCount("MapArrestWalk"), 2u);
}

TEST_F(Bounty, ChatsAreCountedAndSentOnLeaving) {
  open(record(1002));
  ASSERT_TRUE(app.tap(kView + "bottom_mc/wt_bt"));
  app.advance(600);
  for (int i = 0; i < 3; ++i) { ASSERT_TRUE(app.tap(kView + "panTan_mc/pt_bt")); }
  ASSERT_TRUE(app.tap(kView + "panTan_mc/close"));
  ASSERT_TRUE(app.tap(kView + "back_mc/back_bt"));
  EXPECT_TRUE(GameGlobals::isString);
  ASSERT_NE(app.http().find("MapArrestTalk"), nullptr);
  EXPECT_EQ(app.http().find("MapArrestTalk")->field("num"), "3");
  ASSERT_TRUE(app.http().ok("MapArrestTalk"));
  // A second visit without a chat: the count starts afresh and leaving sends nothing, so the total
  // stays at one.
  open(record(1002));
  ASSERT_TRUE(app.tap(kView + "back_mc/back_bt"));
  EXPECT_EQ(app.http().sentCount("MapArrestTalk"), 1u);
}

TEST_F(Bounty, TheHireShowsItsResultsAfterFiveSeconds) {
  Json pass;
  // Nine caught fugitives fill the quota, which gives the 9/9 once the results are closed.
  for (const char* k : {"1004", "1009", "1011", "1013", "1015", "1017", "1019", "1021", "1023"}) pass[k] = {{"type", "2"}};
  open(record(1002, {{"1004", {{"type", "2"}}}}));
  ASSERT_TRUE(app.tap(kView + "bottom_mc/wt_bt"));
  app.advance(600);
  ASSERT_TRUE(app.tap(kView + "panTan_mc/pq_bt"));
  app.advance(600);
  // One of nine is caught, so 8 are left to hire for, at 20 each: 160.
  EXPECT_EQ(text("panTan_mc/num_txt"), "8");
  EXPECT_EQ(text("panTan_mc/money_txt"), "160");
  ASSERT_TRUE(app.tap(kView + "panTan_mc/start_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "请选择雇主要求！");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  app.frame();
  // The demands exclude one another and toggle. Tapping 2 and then 3 leaves 3 marked, a second tap
  // on 3 clears it, and a third marks it again for the request.
  ASSERT_TRUE(app.tap(kView + "panTan_mc/select_bt2"));
  ASSERT_TRUE(app.tap(kView + "panTan_mc/select_bt3"));
  EXPECT_TRUE(shown("panTan_mc/chen_3"));
  EXPECT_FALSE(shown("panTan_mc/chen_2"));
  ASSERT_TRUE(app.tap(kView + "panTan_mc/select_bt3"));
  EXPECT_FALSE(shown("panTan_mc/chen_3"));
  ASSERT_TRUE(app.tap(kView + "panTan_mc/select_bt3"));
  ASSERT_TRUE(app.tap(kView + "panTan_mc/start_bt"));
  EXPECT_EQ(app.http().find("MapArrestEntrust")->field("type"), "3");
  // The reply comes at once, yet the results are held back: not shown at 4900 ms, shown by 5400.
  // For demand 3 a row reads as a success even with succ false.
  ASSERT_TRUE(app.http().ok("MapArrestEntrust",
                            {{"all", Json::array({{{"succ", false}, {"award", Json::array({kCoin, kCoin})}, {"red_status", true}}})},
                             {"info", {{"pass", pass}}},
                             {"awardPos", Json::array()}}));
  EXPECT_TRUE(shown("panTan_mc/zb_mc"));
  app.advance(4900);
  EXPECT_FALSE(shown("award_mc"));
  app.advance(500);
  ASSERT_TRUE(shown("award_mc"));
  ASSERT_EQ(screen().results().rowCount(), 1u);
  EXPECT_EQ(TestApp::texts(screen().results().row(0)).find("第" + GameGlobals::returnDX(1.0) + "次抓捕\n押送成功"), 0u);
  // Closing the results is the step after which the new count and the chest notice are checked.
  ASSERT_TRUE(app.tap(kView + "award_mc/ok_bt"));
  EXPECT_EQ(text("get_task_mc/npc_num_txt"), "魔门余孽：9/9");
  EXPECT_NE(TiShi::getInstance().text().find("心法宝箱"), std::string::npos);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  app.frame();
  ASSERT_TRUE(app.tap(kView + "bottom_mc/wt_bt"));
  app.advance(600);
  ASSERT_TRUE(app.tap(kView + "panTan_mc/pq_bt"));
  EXPECT_EQ(text("panTan_mc/num_txt"), "0");
  EXPECT_EQ(text("panTan_mc/money_txt"), "0");
}

// A walk whose fight is an empty list or missing ends its turn without a countdown.
TEST_F(Bounty, AWalkWithoutAFightEndsTheTurnAtOnce) {
  // The null value stands for a reply without the pk field: it is left out below instead of being
  // sent as null.
  for (const Json& none : {Json::array(), Json()}) {
    SCOPED_TRACE(none.is_null() ? "no field" : "an empty list");
    open(record(1002));
    Json reply = {{"walk_num", 2}, {"map", record(1004)}};
    if (!none.is_null()) reply["pk"] = none;
    walk(reply, 2);
    EXPECT_FALSE(screen().board().pkPanel().visible);
    EXPECT_FALSE(screen().board().locked());
    EXPECT_FALSE(shown("jieGuo_mc"));
    // Longer than the 3000 ms countdown, so a countdown running unseen would have opened the
    // replay by now.
    app.advance(4000);
    EXPECT_FALSE(PiKi::getInstance().isOpen());
    screen().clickBack();
  }
}

// A hire whose reply does not carry the caught fugitives keeps the board's own: those
// caught before stay caught.
TEST_F(Bounty, AHireWithoutTheCaughtFugitivesKeepsTheBoardsOwn) {
  // Four forms without usable caught fugitives: info null, info empty, pass null and pass of the
  // wrong type. In each the 2/9 from the opening has to survive.
  for (const Json& info : {Json(), Json::object(), Json{{"pass", nullptr}}, Json{{"pass", "x"}}}) {
    SCOPED_TRACE(info.dump());
    open(record(1002, {{"1004", {{"type", "1"}}}, {"1009", {{"type", "2"}}}}));
    EXPECT_EQ(text("get_task_mc/npc_num_txt"), "魔门余孽：2/9");
    hire();
    ASSERT_TRUE(app.http().ok("MapArrestEntrust", {{"all", Json::array({{{"succ", false}, {"award", Json::array()}}})},
                                                   {"info", info},
                                                   {"awardPos", Json::array()}}));
    app.advance(5400);
    ASSERT_TRUE(shown("award_mc"));
    ASSERT_TRUE(app.tap(kView + "award_mc/ok_bt"));
    EXPECT_EQ(text("get_task_mc/npc_num_txt"), "魔门余孽：2/9");
    screen().clickBack();
  }
}

// A hire that also finds the lost manual tells the manual first; the chest notice follows
// that message's OK.
TEST_F(Bounty, AHireThatFindsTheManualTellsItBeforeTheChest) {
  open(record(1002));
  hire();
  ASSERT_TRUE(app.http().ok("MapArrestEntrust",
                            {{"all", Json::array({{{"succ", true}, {"award", Json::array({kCoin})}, {"red_status", true}}})},
                             {"info", {{"pass", {{"1004", {{"type", "1"}}}}}}},
                             {"awardPos", kCoin}}));
  app.advance(5400);
  ASSERT_TRUE(shown("award_mc"));
  ASSERT_TRUE(app.tap(kView + "award_mc/ok_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜，找到九大派丢失的秘籍，任务完成\n获得奖励:" + GameGlobals::getAwardStr(kCoin));
  EXPECT_EQ(text("get_task_mc/rw_num_txt"), "任务进度：1/1");
  EXPECT_EQ(text("get_task_mc/npc_num_txt"), "魔门余孽：1/9");
  // The chest text is read without a frame in between, so it has to be set while the OK itself is
  // handled.
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_NE(TiShi::getInstance().text().find("心法宝箱"), std::string::npos);
}

// Needs no screen or tables, since outcome is a static function. Demand 3 reads the same for both
// values of succ.
TEST(BountyRows, OutcomesByRequirement) {
  struct Case { int type; bool succ; const char* text; };
  for (const Case& c : {Case{1, true, "索金成功"}, Case{1, false, "索金失败"}, Case{2, true, "搜到秘籍"}, Case{2, false, "搜到白纸"},
                        Case{3, false, "押送成功"}, Case{3, true, "押送成功"}, Case{4, true, "感化成功"}, Case{4, false, "感化失败"}}) {
    EXPECT_EQ(SweepItem2::outcome(c.type, c.succ), c.text) << c.type << c.succ;
  }
}

// Only the help buttons click: the joins, the fates, the stall's and the hire's controls
// and leaving are silent.
TEST_F(Bounty, OnlyTheHelpButtonsClick) {
  testing_support::Clicks clicks(app);
  open(record(1002, {{"1004", {{"type", "0"}}}}));
  app.advance(600);
  // clicks.tap both taps and returns the number of click sounds that the tap made, so each line
  // here also moves the screen on.
  EXPECT_EQ(clicks.tap(kView + "jieGuo_mc/type_mc2"), 0u);
  ASSERT_TRUE(app.http().ok("MapArrestChoice", {{"succ", false}, {"award", Json::array()}}));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  app.frame();
  // The order matters: each tap leaves the screen in a state where the next control can be
  // reached, and the 600 ms let a panel finish moving.
  for (const char* path : {"bottom_mc/wt_bt", "panTan_mc/hr_bt", "panTan_mc/pt_bt", "panTan_mc/pq_bt",
                           "panTan_mc/select_bt1", "panTan_mc/close"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kView + path), 0u);
    app.advance(600);
  }
  EXPECT_EQ(clicks.tap(kView + "bottom_mc/help_bt"), 1u);
  // The help is taken off by hand so that it does not stay over the controls tapped next.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kView + "back_mc/back_bt"), 0u);
  // Not done through open(), because that would tap join and pass by the join panel's help button
  // tested here.
  screen().show(top());
  ASSERT_TRUE(app.http().ok("MapArrestInit", {{"info", record(1002)}}));
  EXPECT_EQ(clicks.tap(kView + "join_mc/help_bt"), 1u);
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kView + "join_mc/join_bt"), 0u);
}

}  // namespace
