// The tomb scene through the harness: the step outcomes over the torch, the tools, the
// spare lives and a due fight; floor texts; the fight countdown; the award popups; the
// sweep; extra tries; the first-visit introduction; and leaving in the middle of a step.
#include "adventures/GuMuTanXian.h"

#include <gtest/gtest.h>

#include "core/DuiHua.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "events/SaoDangJiangLi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ShiYongDaoJu.h"
#include "platform/Tween.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;
using testing_support::tishi;

const std::string kView = "middle/GuMuTanXian/HSTX_MC/";
const std::string kPlay = kView + "playExport/";
const Json kFight = {{"user1", {{"id", "10001"}, {"name", "小虎"}}}, {"user2", {{"id", 1}, {"name", "黑衣人"}}},
                     {"win", "10001"}, {"pk", Json::array()}};

// The order is floor, torch steps left, lives, tries and total steps. The six entries of tool are
// the counts of the six tools. The best floor reached is always 6 here and the last floor 30,
// unless a test changes the result.
Json info(long long no, long long left, long long life, long long num = 5, long long total = 0) {
  return {{"no", no},       {"max_no", 30}, {"explore_max_no", 6},       {"left_step", left}, {"succ_step", 0},
          {"total_step", total}, {"life", life}, {"num", num}, {"tool", {1, 1, 0, 0, 0, 1}}};
}

// Each test gets a new scene under the middle layer and a session whose user wins kFight. The
// helpers go from open(), which answers the floor state, over run(), which starts a run, to
// step(), which taps a door and answers the move.
class Tomb : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    QingLuo::data = std::make_shared<LocalData>();
    // Marks the introduction as seen, so that its dialogue does not come up in tests that are not
    // about it.
    QingLuo::data->data["isFirstExport"] = false;
    QingLuo::data->data["playerInfo"] = {{"sex", 1}, {"coin", 0}};
    QingLuo::data->data["items"] = Json::parse(R"([{"id": 5001, "num": 3}])");
    HttpQQ::setSession("tok", "10001", "1");
    // A constant random source fixes the choice among texts, so that the tests can name the exact
    // narration.
    app.rt().setRandomSource([] { return 0.0; });
    scene = GuMuTanXian::create();
    GameGlobals::middle->addChild(scene);
  }
  void TearDown() override {
    // The callback set by the leaving test captures the fixture, so it must be cleared before the
    // fixture is destroyed.
    HttpQQ::goToMountain2 = nullptr;
    QingLuo::data.reset();
  }
  rt::DisplayObject* at(const std::string& path) { return app.find(kView + path); }
  bool shown(const std::string& path) { return TestApp::shown(at(path)); }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(at(path))->text(); }
  void open(const Json& state) {
    scene->show();
    ASSERT_TRUE(app.http().ok("ExploreInfo", {{"ExploreInfo", state}}));
  }
  // Opened on floor 1 with 7 torch steps, `life` lives, and a run started.
  void run(long long life = 2, long long num = 5) {
    // With the default of 2 lives the screen shows one spare. After the start button, 1100 ms
    // bring the doors into play; one test taps a door earlier on purpose.
    open(info(1, 7, life, num));
    ASSERT_TRUE(app.tap(kView + "startMc/start_bt"));
    app.advance(1100);
  }
  void step(const Json& reply, int door = 1) {
    ASSERT_TRUE(app.tap(kPlay + "bt" + std::to_string(door)));
    ASSERT_TRUE(app.http().ok("ExploreMove", reply));
  }
  // A move on floor 1 without a tool, award or fight. The value -1 stands for no tool, because 0
  // is the index of the first one.
  static Json move(long long state, long long left, long long life = 2, Json extra = Json::object()) {
    Json r = {{"state", state}, {"getTool", -1}, {"useTool", -1}, {"award", Json::array()}, {"pk", Json::array()},
              {"explore_max_no", 6}, {"ExploreInfo", info(1, left, life)}};
    // A merge patch goes into nested objects, so {"ExploreInfo": {"obs": 2}} adds one key and
    // keeps the torch and the lives. An array is replaced whole, and a null value removes its key,
    // which is how a test gets a reply without the pk field.
    r.merge_patch(extra);
    return r;
  }
  void endReplay() {
    PiKi::getInstance().removeFromParent();
    GameEvent ev(GameEvent::CLOSE);
    PiKi::getInstance().dispatchEvent(ev);
  }
  std::shared_ptr<GuMuTanXian> scene;
};

// The torch of the reply is compared with the 7 steps stored by run(). A smaller number is a step
// spent; a number that has not fallen on an advance is already the next floor's torch. The table
// crosses this with the fight, tool and life rules.
TEST_F(Tomb, StepOutcomes) {
  struct Case {
    const char* name;
    long long state, left;  // the stored torch steps are 7
    long long useTool;
    long long life;  // lives at the info reply: spare lives are one fewer
    bool fight;
    const char* lose;  // the lose panel's text 3 s after the reply, "" none
    bool buttonsBack;  // the doors are back 1 s after the reply
    bool pk;           // the fight panel shows
    std::string line;  // the narration after 1 s
    const char* torch;
  };
  const std::string empty0 = "这是一间空荡荡的墓室，除了厚厚的灰尘什么也没有。";
  const std::string trap0 = "你触动了机关，一阵乱箭迎面射来";
  // An advance with 7 ends the floor, since a normal step would leave 6, but a blocked step with 7
  // only costs nothing; there it takes an 8 to end the floor. A floor that ends with a fight due
  // opens the fight panel, and one without a fight puts the torch out and shows 0.
  const Case cases[] = {
      {"advance", 1, 6, -1, 2, false, "", true, false, empty0, "6"},
      {"advance ends the floor", 1, 7, -1, 2, false, GuMuTanXian::kTorchOutText, false, false, empty0, "0"},
      {"advance to a fight", 1, 9, -1, 2, true, "", false, true, "", "7"},
      {"fight due on an ordinary advance", 1, 6, -1, 2, true, "", true, false, empty0, "6"},
      {"blocked, same torch", 2, 7, -1, 2, false, "", true, false, "一堵鬼打墙挡在面前，怎么也绕不过去。", "7"},
      {"blocked, torch out", 2, 8, -1, 2, false, GuMuTanXian::kTorchOutText, false, false,
       "一堵鬼打墙挡在面前，怎么也绕不过去。", "0"},
      {"cleared by the key", 2, 6, 1, 2, false, "", true, false, "你用钥匙打开了紧闭的石门。", "6"},
      {"cleared to a fight", 2, 9, 1, 2, true, "", false, true, "", "7"},
      {"trap survived", 3, 6, -1, 3, false, "", true, false, trap0 + GuMuTanXian::kSurvivedSuffix, "6"},
      {"trap kills without a spare life", 3, 6, -1, 1, false, GuMuTanXian::kDeathText, false, false, trap0, "0"},
      {"unknown state", 9, 6, -1, 2, false, "", true, false, "", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run(c.life);
    // The patch puts obstacle 2 into every reply, so the blocked cases have a fixed narration
    // while the advances show that they ignore it.
    Json extra = {{"useTool", c.useTool}, {"ExploreInfo", {{"obs", 2}}}};
    if (c.fight) extra["pk"] = kFight;
    // A trap reply's lives do not save a child without a spare one.
    step(move(c.state, c.left, c.life == 1 ? 5 : c.life - 1, extra));
    EXPECT_EQ(shown("pkMc"), c.pk);
    app.advance(1050);
    EXPECT_EQ(shown("playExport/bt2"), c.buttonsBack);
    EXPECT_EQ(shown("playExport/txtMc"), !c.line.empty());
    if (!c.line.empty()) {
      EXPECT_EQ(text("playExport/txtMc/txt"), c.line);
    }
    // The tool's picture belongs to the narration of a cleared obstacle, so it is absent when no
    // tool was used and when the fight panel takes over.
    EXPECT_EQ(shown("playExport/txtMc/gj_mc"), c.useTool >= 0 && !c.fight);
    app.advance(2000);
    EXPECT_EQ(shown("loseMc"), *c.lose != 0);
    if (*c.lose) {
      EXPECT_EQ(text("loseMc/txt"), c.lose);
    }
    EXPECT_EQ(text("playExport/num_txt"), c.torch);
    // Started with 3 lives, the child has 2 spare ones. The trap's reply says 2 lives, which the
    // screen shows as 1 spare.
    if (c.state == 3 && c.life == 3) {
      EXPECT_EQ(text("playExport/life_txt"), "1");
    }
    scene->close();
    PiKi::getInstance().removeFromParent();
  }
}

// Floors up to ten are written as numerals and from 11 on in digits. The goal is the floor number
// plus 3: floor 10 needs 13 steps. Floor 1 opens the start panel and later floors the continue
// panel, while floor 30, equal to max_no, opens the end panel alone.
TEST_F(Tomb, FloorTexts) {
  struct Case { long long no; const char* floor; const char* goal; };
  for (const Case& c : {Case{1, "一层", "0/4"}, Case{10, "十层", "0/13"}, Case{11, "11层", "0/14"}}) {
    SCOPED_TRACE(c.no);
    open(info(c.no, 7, 2));
    EXPECT_EQ(text("playExport/no_txt"), c.floor);
    EXPECT_EQ(text("continueMc/ceng_txt"), c.no == 1 ? "一层" : c.floor);
    EXPECT_EQ(text("startMc/max_ceng_txt"), "六层");
    EXPECT_EQ(text("playExport/yes_txt"), c.goal);
    EXPECT_EQ(shown("continueMc"), c.no > 1);
    EXPECT_EQ(shown("startMc"), c.no == 1);
    scene->close();
  }
  open(info(30, 7, 2));
  EXPECT_TRUE(shown("overMc"));
  EXPECT_FALSE(shown("continueMc"));
}

TEST_F(Tomb, TheFightStartsOnceByItselfOrOnATap) {
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap);
    run();
    Json fightInfo = info(2, 9, 2, 4);
    // The reply already holds floor 2, its 9 torch steps and 4 tries. These are checked on the
    // continue panel after the replay has ended.
    step(move(1, 9, 2, {{"pk", kFight}, {"explore_max_no", 7}, {"award", {{"point", 30}, {"m_id", 3}, {"m_num", 2}}},
                        {"ExploreInfo", fightInfo}}));
    EXPECT_EQ(text("pkMc/pk_bt/time_txt"), "5");
    if (tap) {
      app.advance(1000);
      ASSERT_TRUE(app.tap(kView + "pkMc/pk_bt"));
    } else {
      // The countdown shows 5 at first and 1 at 4.9 s, and the fight opens by 5.1 s without a tap.
      app.advance(4900);
      EXPECT_FALSE(PiKi::getInstance().isOpen());
      EXPECT_EQ(text("pkMc/pk_bt/time_txt"), "1");
      app.advance(200);
    }
    ASSERT_TRUE(PiKi::getInstance().isOpen());
    endReplay();
    // Longer than the whole countdown, so in the tapped case a countdown that was not stopped
    // would open the fight a second time here.
    app.advance(6000);
    EXPECT_FALSE(PiKi::getInstance().isOpen()) << "never twice";
    EXPECT_FALSE(shown("pkMc"));
    EXPECT_TRUE(shown("continueMc"));
    EXPECT_FALSE(shown("playExport"));
    EXPECT_EQ(text("continueMc/ceng_txt"), "二层");
    EXPECT_EQ(text("continueMc/max_ceng_txt"), "七层");
    EXPECT_EQ(text("continueMc/int_txt"), "4次");
    ASSERT_TRUE(HuoDeWuPing::getInstance().parent());
    EXPECT_EQ(HuoDeWuPing::getInstance().award().award, "meridians_fragments");
    EXPECT_NE(HuoDeWuPing::getInstance().text().find("打败了黑衣人获得30点历练值,并从他手中抢到了:"), std::string::npos);
    HuoDeWuPing::getInstance().removeFromParent();
    scene->close();
  }
}

// Coins win over an item in the same award, and a failed art gives its experience instead.
// Meridian pieces count only in a fight's award. Points alone open no popup; they are named in the
// title of one that has something else to show.
TEST_F(Tomb, PopupsByAwardKind) {
  struct Case { const char* name; Json award; bool fight; const char* kind; const char* title; };
  const Case cases[] = {
      {"coin", {{"coin", 50}, {"item_id", 1001}}, false, "coin", "人品爆发，在古墓的一角捡到了:"},
      {"failed art", {{"skillId", 101}, {"able_up", 0}, {"w_exp", 20}}, false, "w_exp", "领悟武学失败，获得修为"},
      {"item", {{"item_id", 1001}, {"item_num", 2}}, false, "item", "人品爆发，在古墓的一角捡到了:"},
      {"a find knows no meridian page", {{"m_id", 3}, {"m_num", 1}}, false, "", ""},
      {"points only", {{"point", 12}}, true, "", ""},
      {"fight item", {{"point", 12}, {"item_id", 1001}, {"item_num", 1}}, true, "item",
       "打败了黑衣人获得12点历练值,并从他手中抢到了:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run();
    // A find opens its popup straight after the reply, while a fight's award waits until the
    // replay has closed.
    if (c.fight) {
      step(move(1, 9, 2, {{"pk", kFight}, {"award", c.award}}));
      ASSERT_TRUE(app.tap(kView + "pkMc/pk_bt"));
      endReplay();
    } else {
      step(move(1, 6, 2, {{"award", c.award}}));
    }
    HuoDeWuPing& popup = HuoDeWuPing::getInstance();
    EXPECT_EQ(popup.parent() != nullptr, *c.kind != 0);
    if (*c.kind) {
      EXPECT_EQ(popup.award().award, c.kind);
      EXPECT_NE(popup.text().find(c.title), std::string::npos);
    }
    popup.removeFromParent();
    scene->close();
  }
}

// A find whose reply carries no fight field at all is no fight: its popup opens as it does
// for the empty list the server sends.
TEST_F(Tomb, AFindWithoutAFightFieldOpensItsPopup) {
  // The null value takes the pk key out of the reply when it is merged, so the second case has no
  // such field at all.
  for (const Json& none : {Json::array(), Json()}) {
    SCOPED_TRACE(none.is_null() ? "no field" : "an empty list");
    run();
    step(move(1, 6, 2, {{"award", {{"coin", 50}}}, {"pk", none}}));
    HuoDeWuPing& popup = HuoDeWuPing::getInstance();
    EXPECT_NE(popup.parent(), nullptr);
    EXPECT_EQ(popup.award().award, "coin");
    EXPECT_FALSE(shown("pkMc")) << "and no fight is due";
    popup.removeFromParent();
    scene->close();
  }
}

// The token button jumps to the next floor: it asks, sends the jump, and the reply plays
// with the animations of the door chosen last; the bag's tokens wait for the next reload.
TEST_F(Tomb, TheFloorJumpAsksSendsAndPlaysTheLastDoor) {
  run();
  // Makes door 2 the door chosen last. The jump sends no door of its own, so the test can tell
  // from the frames that door 2's advance, 51 to 100, is played again.
  step(move(1, 6), 2);
  app.advance(1100);
  ASSERT_TRUE(app.tap(kPlay + "moJin_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "使用一个摸金令可以瞬间移到下一层入口哦，确定使用吗？");
  app.http().sent.clear();
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  const auto* sent = app.http().find("ExploreMove");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->field("mjl"), "1");
  EXPECT_EQ(sent->field("id"), "");
  ASSERT_TRUE(app.http().ok("ExploreMove", move(1, 5)));
  const int bg = static_cast<rt::MovieClip*>(app.find(kPlay + "bg"))->currentFrame();
  EXPECT_TRUE(bg >= 51 && bg < 101) << "door 2's advance, not frame " << bg;
  EXPECT_EQ(text("playExport/num_txt"), "5");
  // The jump leaves the bag's count at 3, unlike the token for extra tries, which takes one off at
  // once.
  EXPECT_EQ(QingLuo::data->data["items"][0]["num"], 3);
}

// The lose panel's replay goes back to the continue panel with the torch lit; its leave
// asks for the back mountain with the click.
TEST_F(Tomb, TheLosePanelReplaysOrLeaves) {
  app.audio().lengths["sound_kstx"] = 100;
  app.audio().lengths["sound_dj1"] = 100;
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "leave" : "replay");
    run();
    // The reply's 7 steps are not fewer than the stored 7 and no fight is due, so the floor has
    // ended for lack of light.
    step(move(1, 7));  // the floor ends without a fight: the torch goes out
    app.advance(2500 + 1100);
    ASSERT_TRUE(shown("loseMc"));
    EXPECT_EQ(text("loseMc/txt"), GuMuTanXian::kTorchOutText);
    // Taken after the lose panel is up, so that the last entry of the log can only be a sound of
    // the button tapped below.
    const size_t before = app.audio().log.size();
    if (!leave) {
      ASSERT_TRUE(app.tap(kView + "loseMc/re_bt"));
      EXPECT_FALSE(shown("loseMc"));
      EXPECT_FALSE(shown("playExport"));
      EXPECT_TRUE(shown("continueMc"));
      EXPECT_TRUE(static_cast<rt::MovieClip*>(app.find(kPlay + "huo"))->visible);
      ASSERT_GT(app.audio().log.size(), before);
      EXPECT_EQ(app.audio().log.back().rfind("play sound_kstx", 0), 0u);
    } else {
      bool wentBack = false;
      // Declared after wentBack and so destroyed before it; the handler holds a reference to that
      // variable.
      rt::Scope s;
      s.listen(*scene, GameEvent::GO_TO_Mountain, [&wentBack](rt::Event&) { wentBack = true; });
      ASSERT_TRUE(app.tap(kView + "loseMc/out_bt"));
      EXPECT_TRUE(wentBack);
      ASSERT_GT(app.audio().log.size(), before);
      EXPECT_EQ(app.audio().log.back().rfind("play sound_dj1", 0), 0u);
    }
    scene->close();
  }
}

TEST_F(Tomb, ToolFoundAndTwoObstaclesInARow) {
  run();
  // The torch stays at 7, so the step is blocked without cost and also brings the rope. Its
  // picture must be gone again after the next step.
  step(move(2, 7, 2, {{"getTool", 3}, {"ExploreInfo", {{"obs", 0}}}}));
  EXPECT_TRUE(shown("playExport/get_tool"));
  EXPECT_EQ(text("playExport/get_tool/mcc/tool_txt"), "获得绳索");
  app.advance(1100);
  EXPECT_EQ(text("playExport/txtMc/txt"), "前方的墓道塌方了，碎石堵住了去路。");
  // The reply names obstacle 4, but the narration expected below is still the one of obstacle 0
  // from the step before.
  step(move(2, 6, 2, {{"ExploreInfo", {{"obs", 4}}}}), 2);
  EXPECT_FALSE(shown("playExport/get_tool"));
  app.advance(1100);
  EXPECT_TRUE(shown("playExport/txtMc"));
  EXPECT_EQ(text("playExport/txtMc/txt"), "前方的墓道塌方了，碎石堵住了去路。");
  EXPECT_GE(static_cast<rt::MovieClip*>(at("playExport/bg"))->currentFrame(), 191) << "door 2's blocked animation";
}

TEST_F(Tomb, BadStepsShowNothingForTheirElement) {
  run();
  // The found tool, the used tool and the obstacle all lie outside their tables, so each shows
  // nothing and the step goes on. The tool counts have eight entries for six fields, and the sixth
  // field must still show 6.
  step(move(2, 6, 2,
            {{"getTool", 9}, {"useTool", 7}, {"ExploreInfo", {{"obs", 8}, {"tool", {1, 2, 3, 4, 5, 6, 7, 8}}}}}));
  app.advance(1100);
  EXPECT_FALSE(shown("playExport/get_tool"));
  EXPECT_FALSE(shown("playExport/txtMc"));
  EXPECT_EQ(text("playExport/tools/too_txt5"), "6");
  // Without its floor state the counts stay.
  Json bare = move(1, 0, 0);
  bare.erase("ExploreInfo");
  // Without a floor state the torch keeps the 6 of the step before. Reading the absent number as 0
  // would put the torch out and bring up the lose panel within the 3.1 s that follow.
  step(bare);
  app.advance(3100);
  EXPECT_EQ(text("playExport/num_txt"), "6");
  EXPECT_FALSE(shown("loseMc"));
  EXPECT_TRUE(shown("playExport/bt1"));
  // No state: no try left.
  step(Json::object());
  EXPECT_EQ(TiShi::getInstance().text(), "探险次数不足");
}

// The second round starts where the first one ended, on floor 5, and sweeps to floor 6. That is
// max_no here, so the end panel takes the place of the continue panel.
TEST_F(Tomb, SweepToAndBelowTheLastFloor) {
  Json state = info(3, 7, 2);
  state["max_no"] = 6;
  open(state);
  struct Case { long long to; bool over; };
  for (const Case& c : {Case{5, false}, Case{6, true}}) {
    SCOPED_TRACE(c.to);
    ASSERT_TRUE(app.tap(kView + "continueMc/sweep_bt"));
    ShiYongDaoJu& dialog = ShiYongDaoJu::getInstance();
    ASSERT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.maxNum, 6);
    // The number is written into the dialog's field as if typed, and clickYes() reads it from
    // there.
    static_cast<rt::TextField*>(app.find("top/ShiYongDaoJu/SYDJ_MC/use_num_txt"))->setText(std::to_string(c.to));
    dialog.clickYes();
    EXPECT_EQ(app.http().find("ExplorePlunder")->field("to_no"), std::to_string(c.to));
    ASSERT_TRUE(app.http().ok("ExplorePlunder", {{"no", c.to}, {"award", Json::array()}}));
    // The sweep's awards are listed over the tomb, until their back.
    ASSERT_TRUE(SaoDangJiangLi::getInstance().isOpen());
    app.advance(600);
    ASSERT_TRUE(app.tap("top/SaoDangJiangLi/SDJL_MC/back"));
    EXPECT_FALSE(SaoDangJiangLi::getInstance().isOpen());
    EXPECT_EQ(shown("overMc"), c.over);
    if (!c.over) {
      EXPECT_TRUE(shown("continueMc"));
      EXPECT_EQ(text("continueMc/ceng_txt"), "五层");
      // A sweep sets the new floor up locally, since its reply has only the floor and the awards:
      // no tools, a full torch of 12 and the goal 5 + 3 = 8.
      EXPECT_EQ(text("playExport/tools/too_txt0"), "0");
      EXPECT_EQ(text("playExport/num_txt"), "12");
      EXPECT_EQ(text("playExport/yes_txt"), "0/8");
    } else {
      EXPECT_FALSE(shown("continueMc"));
      EXPECT_FALSE(shown("startMc"));
    }
  }
  // At the best floor no sweep.
  scene->close();
  open(info(6, 7, 2));
  ASSERT_TRUE(app.tap(kView + "continueMc/sweep_bt"));
  EXPECT_FALSE(ShiYongDaoJu::getInstance().isOpen());
  EXPECT_EQ(TiShi::getInstance().text(), "已在历史最高层不能进行扫荡，请先自行探险哦");
}

TEST_F(Tomb, StartsAndExtraTries) {
  // A refused opening leaves the scene shut: a start says the opening hours.
  scene->show();
  ASSERT_TRUE(app.http().refuse("ExploreInfo", 1, "err_time"));
  // One frame passes before the refusal's message is answered.
  app.frame();
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(app.tap(kView + "startMc/start_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "古墓探险时间暂时为开放，开放时间为00:05到23:55");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_FALSE(shown("playExport"));
  scene->close();
  open(info(1, 7, 2, 0));
  EXPECT_EQ(text("startMc/int_txt"), "0次");
  ASSERT_TRUE(app.tap(kView + "startMc/start_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "探险次数用完，使用摸金令可以增加5次，确定使用吗");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // A refused token changes neither the tries nor the bag, so the same question can be asked
  // again. The accepted one below adds 5 tries on both panels and takes the count from 3 to 2.
  ASSERT_TRUE(app.http().refuse("UseSundries", 1, "err_item"));
  EXPECT_EQ(text("startMc/int_txt"), "0次");
  app.frame();
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(app.tap(kView + "startMc/start_bt"));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_EQ(app.http().find("UseSundries")->field("id"), "5001");
  ASSERT_TRUE(app.http().ok("UseSundries", Json::object()));
  EXPECT_EQ(TiShi::getInstance().text(), "使用摸金令成功,增加5次!");
  EXPECT_EQ(text("startMc/int_txt"), "5次");
  EXPECT_EQ(text("continueMc/int_txt"), "5次");
  EXPECT_EQ(QingLuo::data->data["items"][0]["num"], 2);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_TRUE(app.tap(kView + "startMc/start_bt"));
  app.advance(1100);
  EXPECT_TRUE(shown("playExport"));
  EXPECT_EQ(text("playExport/txtMc/txt"), GuMuTanXian::kStartText);
}

// A token used as the tomb is left is still taken from the bag; the message and the tries
// belong to the visit, and the next one reads them from the server.
TEST_F(Tomb, ATokenAnsweredAfterTheTombClosedIsStillTaken) {
  open(info(1, 7, 2, 0));
  ASSERT_TRUE(app.tap(kView + "startMc/start_bt"));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // The scene closes between the request and its reply. The handler must therefore work without
  // the visit: the bag is shared data and is updated, while no message is opened.
  scene->close();
  ASSERT_TRUE(app.http().ok("UseSundries", Json::object()));
  EXPECT_EQ(QingLuo::data->data["items"][0]["num"], 2);
  EXPECT_FALSE(TiShi::getInstance().isOpen());
  // Still answering: the next visit shows the tries the server gives.
  open(info(1, 7, 2, 5));
  EXPECT_EQ(text("startMc/int_txt"), "5次");
}

TEST_F(Tomb, FirstShowIntroducesTheTombOnce) {
  QingLuo::data->data["isFirstExport"] = true;
  scene->show();
  EXPECT_TRUE(DuiHua::getInstance().isPlaying());
  // The flag is cleared as soon as the dialogue starts, not when it ends, so breaking it off does
  // not bring it back.
  EXPECT_EQ(QingLuo::data->data["isFirstExport"], false);
  DuiHua::getInstance().view()->removeFromParent();
  scene->close();
  scene->show();
  EXPECT_FALSE(DuiHua::getInstance().isPlaying());
}

// Each case leaves while something is still due: the start's animation, the death, the end of the
// floor or the fight's countdown. Afterwards no sound, panel, text or replay may come from the
// visit that has ended.
TEST_F(Tomb, LeavingMidStepFiresNothingAfterwards) {
  HttpQQ::goToMountain2 = [this] { scene->close(); };
  struct Case { const char* name; Json reply; };  // null: the tomb closes on the first door
  const Case cases[] = {
      {"the tomb closes while the run starts", Json()},
      {"a death", move(3, 6, 1)},
      {"a floor's end", move(1, 7, 1)},
      {"a fight countdown", move(1, 9, 1, {{"pk", kFight}, {"award", {{"coin", 5}}}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(info(1, 7, 1));
    ASSERT_TRUE(app.tap(kView + "startMc/start_bt"));
    if (c.reply.is_null()) {
      // The door is tapped without waiting for the start to finish. The refusal then closes the
      // tomb through goToMountain2 once its message is confirmed.
      ASSERT_TRUE(app.tap(kPlay + "bt2"));
      ASSERT_TRUE(app.http().refuse("ExploreMove", 1, "开放时间未到"));
      EXPECT_EQ(TiShi::getInstance().text(), "古墓现已关闭，请点确定按钮退出古墓");
      ASSERT_TRUE(app.tap(tishi("yes_bt")));
    } else {
      app.advance(1100);
      step(c.reply);
      app.advance(100);
      scene->close();
    }
    EXPECT_FALSE(scene->isShown());
    EXPECT_EQ(appShell.count("loadUserEvent"), 1u) << "a run was played";
    // Cleared in every round, so that the count of 1 above belongs to the run just left.
    appShell.calls.clear();
    app.audio().log.clear();
    const std::string line = text("playExport/txtMc/txt");
    // Seven seconds cover the lose panel's delay as well as the fight's five second countdown.
    app.advance(7000);
    EXPECT_TRUE(app.audio().log.empty());
    EXPECT_FALSE(shown("loseMc"));
    EXPECT_EQ(text("playExport/txtMc/txt"), line);
    EXPECT_FALSE(PiKi::getInstance().isOpen());
    EXPECT_EQ(rt::Tween::activeCount(), 0u);
  }
}

}  // namespace
