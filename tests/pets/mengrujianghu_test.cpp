// The idle hang screen of the copy maps through the harness: the map lists, the guardian
// fight, the picker, the countdown and heartbeat on the manual clock, sparring and
// robbing, the player and enemy lists, the collect, and the go-out through the hub.
#include "core/ClientScreens.h"
#include "core/SignedIn.h"
#include "pets/MengRuJiangHu.h"

#include <gtest/gtest.h>

#include "Item/ClickBox.h"
#include "Item/PlayerBox.h"
#include "Item/WuPingRongQi.h"
#include "adventures/LiLian.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "events/ZhangDouJiLu.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "pets/WenZiZhanDou.h"
#include "pets/hang_fixture.h"
#include "support/Clicks.h"

namespace {

using rt::Json;
using testing_support::TestApp;
using testing_support::tishi;

const char* kView = "top/MengRuJiangHu/MRJH_MC/";

// The list includes the signed-in child itself, which the screen has to leave out, and one player
// of room 2 with hatred, for the order and the name colour. The key, not the name, is what a rob
// sends as fuid.
Json users() {
  return Json::parse(R"({"uids": {
    "10001-1_1": {"name": "小虎", "sex": 1, "hatred": 0, "room_id": 1},
    "20011-1_1": {"name": "燕南飞", "sex": 1, "hatred": 3, "room_id": 2},
    "20012-2_1": {"name": "柳如烟", "sex": 2, "hatred": 0, "room_id": 1},
    "20013-1_2": {"name": "铁头陀", "sex": 1, "hatred": 0, "room_id": 1}}})");
}
// The reply shape shared by the start, scene, heartbeat and room change. up is the map, down the
// seconds left. The child sits in room 1 with power 40, so a test that sets POWER beforehand sees
// it overwritten when this arrives.
Json scene(long long up, long long down, Json item = Json::array(), long long coin = 0) {
  return {{"self",
           {{"upID", up}, {"roomID", 1}, {"downTime", down}, {"getItem", item}, {"getCoin", coin}, {"beRob", 2},
            {"power", 40}, {"hatred", 1}, {"open", {{"20001", 1}, {"20002", 1}}}, {"unopen", {{"20004", 1}}}}},
          {"users", users()}};
}

class HangMaps : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    hang_test::hangTables();
    hang_test::signedInChild();
    // Fixes the random source at 0, so that whatever the screen draws by chance comes out the same
    // in each run.
    app.rt().setRandomSource([] { return 0.0; });
  }
  void TearDown() override { QingLuo::data.reset(); }
  MengRuJiangHu& screen() { return MengRuJiangHu::getInstance(); }
  rt::DisplayObject* at(const std::string& path) { return app.find(kView + path); }
  bool shown(const std::string& path) { return TestApp::shown(at(path)); }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(at(path))->text(); }
  int frame(const std::string& path) { return static_cast<rt::MovieClip*>(at(path))->currentFrame(); }
  // Opens the screen with HangInit answered.
  void open(Json init) {
    screen().show(top());
    // A failed ASSERT in a helper returns from the helper alone; the test that called it goes on
    // and may then fail in later lines as well.
    ASSERT_TRUE(app.http().ok("HangInit", init));
  }
  Json init(long long up = 0, Json openMaps = {{"20001", 1}, {"20002", 1}}, Json locked = {{"20004", 1}}) {
    return {{"upID", up}, {"roomID", up ? 1 : 0}, {"open", openMaps}, {"unopen", locked}};
  }
  // Reads the ids in the order the list shows them, which is what the sorting checks compare.
  std::vector<long long> ids(int tab) {
    std::vector<long long> out;
    for (auto& r : screen().mapRows(tab)) out.push_back(rt::jint(r, "id"));
    return out;
  }
  bool tapMap(int tab, size_t i) {
    // The tab is switched when another one is showing. The row index counts from 0 within that
    // tab, with the open maps first, so the index of a map depends on which maps are open.
    if (screen().tab() != tab) { app.tap(std::string(kView) + "map_mc/lv_" + std::to_string(tab)); }
    return app.tapObject(screen().mapList(tab)->row(i));
  }
  // Ends a replay without playing it: the view is taken off and its CLOSE event sent, which is
  // what the screen waits for before it tells the result.
  void endFight() {
    PiKi::getInstance().removeFromParent();
    GameEvent ev(GameEvent::CLOSE);
    PiKi::getInstance().dispatchEvent(ev);
  }
  // A running hang drawn, its enemy list answered (the request overlay takes the touches
  // while a request is under way).
  void hanging(long long down = 100, long long map = 20001, bool enemies = true) {
    // Opening with a map in upID makes the screen ask for the scene, and drawing the scene asks
    // for the enemies. Those requests have to be answered in that order.
    open(init(map));
    ASSERT_TRUE(app.http().ok("HangSceneInfo", scene(map, down, {{"item:1101", 1}}, 5)));
    if (enemies) { ASSERT_TRUE(app.http().ok("HangEnemyList", Json::array())); }
  }
};

TEST_F(HangMaps, OpenMapsComeFirstByIdThenLockedOnes) {
  MengRuJiangHu::POWER = 12;
  open(init(0, {{"20004", 1}, {"20001", 1}, {"20003", 1}}, {{"20002", 1}}));
  // The tab is the map's lv plus one, so 20003 with lv 1 is alone on the second. On the first, the
  // locked 20002 comes after 20004 although its id is lower.
  EXPECT_EQ(ids(1), (std::vector<long long>{20001, 20004, 20002}));
  EXPECT_EQ(ids(2), (std::vector<long long>{20003}));
  EXPECT_TRUE(shown("start_mc"));
  EXPECT_FALSE(shown("map_mc"));
  EXPECT_EQ(text("power_txt"), "12");
  ASSERT_TRUE(app.tap(std::string(kView) + "start_mc/start_bt"));
  EXPECT_TRUE(shown("map_mc"));
  EXPECT_EQ(frame("type_mc"), 3);
  EXPECT_FALSE(shown("map_mc/showDiTu"));
  auto* row = screen().mapList(1)->row(2)->art();
  // The join button has three frames in these tests: 1 for an open map, 2 for a locked one and 3
  // for the map being hung.
  EXPECT_EQ(rt::child<rt::MovieClip>(row, "join_bt")->currentFrame(), 2) << "locked";
  EXPECT_EQ(rt::child<rt::TextField>(row, "mode_txt")->text(), "自由");
  EXPECT_EQ(rt::child<rt::TextField>(screen().mapList(1)->row(0)->art(), "mode_txt")->text(), "和平");
  EXPECT_EQ(rt::child<rt::TextField>(screen().mapList(1)->row(0)->art(), "type_txt")->text(), "土");
  ASSERT_TRUE(app.tap(std::string(kView) + "map_mc/lv_3"));
  EXPECT_EQ(frame("map_mc/lv_mc"), 3);
  EXPECT_TRUE(shown("map_mc/showDiTu")) << "a tab that never listed a map shows the hint";
}

TEST_F(HangMaps, APetHangShowsOnlyTheNotice) {
  open(init(30017));
  EXPECT_TRUE(shown("other_gua_mc"));
  EXPECT_EQ(text("other_gua_mc/txt"), "提示：您当前正在[麒麟洞]挂机，请移步至后山宠物地图查看详情");
  EXPECT_FALSE(shown("start_mc"));
  // With a pet map running the lists are not even built, so mapList gives null and must not be
  // used in this state.
  EXPECT_EQ(screen().mapList(1), nullptr);
  EXPECT_EQ(app.http().count("HangSceneInfo"), 0u);
}

TEST_F(HangMaps, AWonGuardianFightOpensTheMapOnTheList) {
  MengRuJiangHu::POWER = 9;
  open(init());
  ASSERT_TRUE(app.tap(std::string(kView) + "start_mc/start_bt"));
  ASSERT_TRUE(tapMap(1, 2));  // 20004, locked
  EXPECT_EQ(TiShi::getInstance().text(), "你需要挑战燕子坞的慕容才能进入该地图！挑战需消耗两点挂机体力哦!");
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_EQ(app.http().find("HangBoss")->field("mid"), "20004");
  Json fight = Json::parse(R"({"user1": {"name": "小虎"}, "user2": {"name": "慕容", "sex": 1}, "win": "10001", "pk": []})");
  ASSERT_TRUE(app.http().ok("HangBoss", {{"pk", fight},
                                         {"info", {{"win", 1}, {"award", {{"award", "coin"}, {"num", 300}}}}},
                                         {"self", {{"power", 7}}}}));
  // The power is taken over as soon as the reply is there, while the replay still covers the
  // result. The award and the new request for the maps wait for the replay's close.
  EXPECT_EQ(MengRuJiangHu::POWER, 7);
  EXPECT_EQ(text("power_txt"), "7");
  EXPECT_TRUE(PiKi::getInstance().isOpen());
  // The HangInit of open() has been answered and no longer counts: count looks at requests still
  // waiting, sentCount at everything sent.
  EXPECT_EQ(app.http().count("HangInit"), 0u);
  endFight();
  EXPECT_EQ(HuoDeWuPing::getInstance().text(), "挑战成功，获得物品");
  EXPECT_TRUE(screen().guardianWon());
  // The reply now lists 20004 as open. Since the fight was won, the screen returns to the map list
  // instead of the start page, and the map moves to its place by id.
  ASSERT_TRUE(app.http().ok("HangInit", init(0, {{"20001", 1}, {"20002", 1}, {"20004", 1}}, Json::object())));
  EXPECT_TRUE(shown("map_mc"));
  EXPECT_FALSE(shown("start_mc"));
  EXPECT_EQ(screen().tab(), 1);
  EXPECT_EQ(ids(1), (std::vector<long long>{20001, 20002, 20004}));
  // A second close of a replay is no longer waited for.
  HuoDeWuPing::getInstance().removeFromParent();
  endFight();
  EXPECT_EQ(app.http().count("HangInit"), 0u);
}

TEST_F(HangMaps, ALostGuardianFight) {
  open(init());
  ASSERT_TRUE(app.tap(std::string(kView) + "start_mc/start_bt"));
  ASSERT_TRUE(tapMap(1, 2));
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // The fight data is cut down to its winner and is still enough to open a replay; the message
  // about the loss comes after its close.
  ASSERT_TRUE(app.http().ok("HangBoss", {{"pk", {{"win", "20004"}}}, {"info", {{"win", 0}}}, {"self", {{"power", 5}}}}));
  endFight();
  EXPECT_EQ(TiShi::getInstance().text(), "挑战失败，你需要继续强大自我哦!");
  EXPECT_FALSE(screen().guardianWon());
}

// A fight the reply does not carry (an empty list, or none) is no fight: no replay opens for
// the guardian or for a rob, and a rob without one is told at once. A fight that is there
// still plays.
TEST_F(HangMaps, AFightThatIsNoneOpensNoReplay) {
  struct Case {
    const char* name;
    Json fight;  // null: the field is left out
    bool replay;
  };
  // A JSON null marks the case in which the field is not sent. The empty list is a different case:
  // there the field is present but holds no fight.
  const Case cases[] = {{"EmptyList", Json::array(), false},
                        {"Missing", nullptr, false},
                        {"AFight", {{"user1", {{"name", "小虎"}}}, {"user2", {{"name", "慕容"}}}, {"win", "20099"}}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(init());
    ASSERT_TRUE(app.tap(std::string(kView) + "start_mc/start_bt"));
    ASSERT_TRUE(tapMap(1, 2));
    run(600);
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    Json boss = {{"info", {{"win", 0}}}, {"self", {{"power", 5}}}};
    if (!c.fight.is_null()) boss["pk"] = c.fight;
    ASSERT_TRUE(app.http().ok("HangBoss", boss));
    EXPECT_EQ(PiKi::getInstance().isOpen(), c.replay) << "guardian";
    if (PiKi::getInstance().isOpen()) endFight();
    // The number of rounds is limited, so a box that refuses to close makes the test go on and
    // fail instead of looping for good.
    for (int i = 0; i < 3 && TiShi::getInstance().isOpen(); ++i) {
      run(600);
      app.tap(tishi("yes_bt"));
    }
    screen().clickBack();

    // 20002 is a free map, so the PK button robs here; on the peaceful 20001 it would spar and
    // tell no result.
    hanging(100, 20002);
    ASSERT_TRUE(app.tapObject(screen().players().row(0)->pk_bt()));
    run(600);
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    Json rob = {{"award", Json::array()}};
    if (!c.fight.is_null()) rob["info"] = c.fight;
    ASSERT_TRUE(app.http().ok("HangRob", rob));
    EXPECT_EQ(PiKi::getInstance().isOpen(), c.replay) << "rob";
    // The view is redrawn after a rob whatever came back, so the scene and the enemy list are
    // answered before the outcome is looked at.
    ASSERT_TRUE(app.http().ok("HangSceneInfo", scene(20002, 99)));
    ASSERT_TRUE(app.http().ok("HangEnemyList", Json::array()));
    if (PiKi::getInstance().isOpen()) endFight();
    // A reply without a fight names no winner and is told as a loss, with the same words as the
    // case won by 20099.
    EXPECT_EQ(TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : "", "被对方揍得满地找牙，拼死捡回来一条小命！");
    for (int i = 0; i < 3 && TiShi::getInstance().isOpen(); ++i) {
      run(600);
      app.tap(tishi("yes_bt"));
    }
    screen().clickBack();
  }
}

TEST_F(HangMaps, ThePickerLabelsAndTests) {
  open(init());
  ASSERT_TRUE(app.tap(std::string(kView) + "start_mc/start_bt"));
  ASSERT_TRUE(tapMap(1, 0));  // 20001: 1800, 7200, 28800 s at 5 an hour
  EXPECT_TRUE(shown("select_mc"));
  EXPECT_EQ(text("select_mc/time_txt1"), "0.5个小时");
  EXPECT_EQ(text("select_mc/power_txt1"), "-2.5点挂机体力");
  EXPECT_EQ(text("select_mc/time_txt3"), "8个小时");
  EXPECT_EQ(text("select_mc/power_txt3"), "-40点挂机体力");
  run(600);
  struct Case {
    long long power;
    int option;  // 0: none marked
    const char* box;
  };
  // The price is hours times 5 and is compared without rounding: 0.5 hours cost 2.5, so power 2 is
  // too little and 3 is enough; 8 hours cost 40, so 39 fails and 40 just passes. The first row has
  // to come first, while no option is marked yet.
  const Case cases[] = {{0, 0, "请选择挂机的时间"}, {2, 1, "挂机体力不够"}, {3, 1, ""}, {39, 3, "挂机体力不够"}, {40, 3, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.power << " / " << c.option);
    MengRuJiangHu::POWER = c.power;
    if (c.option) { ASSERT_TRUE(app.tap(std::string(kView) + "select_mc/time_bt" + std::to_string(c.option))); }
    // The total sent so far is noted first, because earlier rows may already have started a hang.
    // Each row then expects one more request or none.
    const size_t before = app.http().sentCount("HangStart");
    ASSERT_TRUE(app.tap(std::string(kView) + "select_mc/yes_bt"));
    EXPECT_EQ(TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : "", c.box);
    EXPECT_EQ(app.http().sentCount("HangStart"), before + (c.box[0] ? 0 : 1));
    // A start that was let through is refused by the server, which leaves the picker open for the
    // next row.
    if (app.http().find("HangStart")) { ASSERT_TRUE(app.http().refuse("HangStart", 1, "err")); }
    if (TiShi::getInstance().isOpen()) {
      run(600);
      ASSERT_TRUE(app.tap(tishi("yes_bt")));
    }
  }
  EXPECT_TRUE(shown("select_mc")) << "a refused start leaves the picker";
  app.audio().lengths["sound_dj1"] = 100;
  EXPECT_FALSE(testing_support::tapSounds(app, app.find(std::string(kView) + "select_mc/no_bt"))) << "no click";
  EXPECT_FALSE(shown("select_mc"));
  // The duration stays chosen; the mark does not.
  ASSERT_TRUE(tapMap(1, 0));
  // 28800 is the third option, tapped last in the loop. Reopening the picker keeps that duration
  // but clears the mark, and the yes button goes by the mark.
  EXPECT_EQ(screen().chosenTime(), 28800);
  EXPECT_EQ(screen().markedOption(), 0);
}

TEST_F(HangMaps, AStartDrawsTheHang) {
  MengRuJiangHu::POWER = 60;
  open(init());
  ASSERT_TRUE(app.tap(std::string(kView) + "start_mc/start_bt"));
  ASSERT_TRUE(tapMap(1, 1));  // 20002, a free map
  // The picker's option and its Yes play no click.
  app.audio().lengths["sound_dj1"] = 100;
  EXPECT_FALSE(testing_support::tapSounds(app, app.find(std::string(kView) + "select_mc/time_bt2")));
  EXPECT_FALSE(testing_support::tapSounds(app, app.find(std::string(kView) + "select_mc/yes_bt")));
  const auto* start = app.http().find("HangStart");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->field("mid"), "20002");
  EXPECT_EQ(start->field("t"), "7200");
  // The scene in the reply sets the statics that the checks below read: the map, the room state
  // from the map's table row, and power 40 in place of the 60 set at the start.
  ASSERT_TRUE(app.http().ok("HangStart", scene(20002, 7200)));
  EXPECT_FALSE(shown("select_mc"));
  EXPECT_TRUE(shown("gua"));
  EXPECT_EQ(MengRuJiangHu::UPID, 20002);
  EXPECT_EQ(MengRuJiangHu::ROOMSTATE, 1);
  EXPECT_EQ(MengRuJiangHu::POWER, 40);
  EXPECT_EQ(frame("gua/gua_bt"), 1);
  // 7200 seconds are shown as two hours. Room 1 is the first name in the map's room list, and the
  // 2 behind the PK record is beRob.
  EXPECT_EQ(text("gua/time_txt"), "02:00:00");
  EXPECT_EQ(text("gua/up_id_txt"), "青城山");
  EXPECT_EQ(text("gua/room_id_txt"), "东厢");
  EXPECT_EQ(text("gua/pk_time"), "PK记录2");
  EXPECT_EQ(text("gua/player_name_txt"), "小虎");
  EXPECT_EQ(frame("type_mc"), 2);
  EXPECT_EQ(app.http().count("HangEnemyList"), 1u);
  EXPECT_TRUE(screen().narration().running());
  auto* hung = screen().mapList(1)->row(1)->art();
  EXPECT_EQ(rt::child<rt::MovieClip>(hung, "join_bt")->currentFrame(), 3) << "the map being hung";
}

TEST_F(HangMaps, CountdownAndHeartbeatsOnTheClock) {
  hanging(2);
  EXPECT_EQ(text("gua/time_txt"), "00:00:02");
  app.advance(1000);
  EXPECT_EQ(text("gua/time_txt"), "00:00:01");
  app.advance(1000);
  EXPECT_EQ(text("gua/time_txt"), "00:00:00");
  // Reaching 00:00:00 does not end the hang yet. The tick after it sends the last heartbeat, stops
  // the timer and switches the button to frame 3.
  EXPECT_EQ(app.http().count("HangHeart"), 0u);
  EXPECT_EQ(frame("gua/gua_bt"), 1);
  app.advance(1000);
  EXPECT_EQ(app.http().count("HangHeart"), 1u) << "the end heartbeat, one tick after 00:00:00";
  EXPECT_EQ(frame("gua/gua_bt"), 3);
  EXPECT_FALSE(screen().timerRunning());
  EXPECT_EQ(screen().ticks(), 3);
  // A reply does not restart the timer; the tick count carries over to the next run.
  ASSERT_TRUE(app.http().ok("HangHeart", scene(20001, 40, {{"item:1101", 2}}, 9)));
  EXPECT_EQ(text("gua/time_txt"), "00:00:40");
  EXPECT_FALSE(screen().timerRunning());
  EXPECT_EQ(MengRuJiangHu::HATRED, 1);
  // Going to the list and back asks for the scene again, and it is this reply that starts the
  // timer.
  ASSERT_TRUE(app.tap(std::string(kView) + "type_mc"));  // to the list
  ASSERT_TRUE(app.tap(std::string(kView) + "type_mc"));  // and back
  ASSERT_TRUE(app.http().ok("HangSceneInfo", scene(20001, 100, {{"item:1101", 2}}, 9)));
  EXPECT_TRUE(screen().timerRunning());
  // Three ticks are left over from the first run: 3 + 27 = 30 sends nothing, and one more makes
  // 31, which sends a heartbeat and sets the count back to 0.
  app.advance(27000);
  EXPECT_EQ(app.http().count("HangHeart"), 0u);
  app.advance(1000);  // tick 31 of the count
  EXPECT_EQ(app.http().count("HangHeart"), 1u);
  EXPECT_EQ(screen().ticks(), 0);
  ASSERT_TRUE(app.http().ok("HangHeart", scene(20001, 71, {{"item:1101", 3}}, 9)));
  app.advance(31000);
  EXPECT_EQ(app.http().count("HangHeart"), 1u) << "every 31 ticks";
}

TEST_F(HangMaps, AHangWithoutTimeLeftRests) {
  // No time left at all is a state of its own: the button stands on frame 2, the room name stays
  // empty, the narration is a single resting line and no timer runs.
  hanging(0);
  EXPECT_EQ(frame("gua/gua_bt"), 2);
  EXPECT_EQ(text("gua/room_id_txt"), "");
  EXPECT_EQ(text("gua/time_txt"), "00:00:00");
  EXPECT_FALSE(screen().timerRunning());
  EXPECT_EQ(static_cast<rt::TextField*>(at("gua/txt"))->htmlText(), "小虎正在打坐休息...<br>");
  ASSERT_TRUE(app.tap(std::string(kView) + "gua/random_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "挂机已结束！");
}

// The room change with time left asks for its 500 coins, sends HangRandRoom and redraws
// the hang in the room the reply names: its room name, and PK buttons for that room only.
TEST_F(HangMaps, TheRoomChangeRedrawsTheHangInTheNewRoom) {
  hanging(100);
  ASSERT_EQ(text("gua/room_id_txt"), "东厢");
  ASSERT_TRUE(app.tap(std::string(kView) + "gua/random_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "切换方位需要花费500铜钱，确定使用吗?");
  EXPECT_EQ(app.http().count("HangRandRoom"), 0u);
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_EQ(app.http().count("HangRandRoom"), 1u);
  Json moved = scene(20001, 90, {{"item:1101", 1}}, 5);
  // Only the room is changed from the usual scene, so the new room name and the moved PK button
  // can be traced to the roomID of the reply.
  moved["self"]["roomID"] = 2;
  ASSERT_TRUE(app.http().ok("HangRandRoom", moved));
  EXPECT_EQ(MengRuJiangHu::ROOMID, 2);
  EXPECT_EQ(text("gua/room_id_txt"), "西厢");
  EXPECT_EQ(text("gua/time_txt"), "00:01:30");
  EXPECT_EQ(app.http().count("HangEnemyList"), 1u) << "a redraw fetches the enemies again";
  PlayerBox& list = screen().players();
  ASSERT_EQ(list.shownCount(), 3u);
  // The player in room 2 is 20011, who was last in the list while the child sat in room 1. The
  // order is worked out again from the new room.
  EXPECT_TRUE(TestApp::shown(list.row(0)->pk_bt())) << "the player of room 2 comes first, with the button";
  EXPECT_FALSE(TestApp::shown(list.row(1)->pk_bt()));
  EXPECT_FALSE(TestApp::shown(list.row(2)->pk_bt()));
}

TEST_F(HangMaps, ThePlayerList) {
  hanging();
  PlayerBox& list = screen().players();
  // Four players are sent and three are shown. Those in the child's own room 1 come first and have
  // the PK button; the one in room 2 follows without it.
  ASSERT_EQ(list.shownCount(), 3u) << "never the current child";
  EXPECT_EQ(rt::jstr(list.row(0)->obj, "uid"), "20012-2_1");
  EXPECT_EQ(rt::jstr(list.row(1)->obj, "uid"), "20013-1_2");
  EXPECT_EQ(rt::jstr(list.row(2)->obj, "uid"), "20011-1_1") << "other rooms at the end";
  EXPECT_TRUE(list.row(0)->pk_bt()->visible);
  EXPECT_FALSE(list.row(2)->pk_bt()->visible);
  auto name = [&](size_t i) { return rt::child<rt::TextField>(list.row(i)->art(), "name_txt"); };
  // 20011 has hatred 3 and gets the other colour; a player with hatred 0 keeps the normal one.
  EXPECT_EQ(name(2)->textColor(), PlayerItem::kHatredColor);
  EXPECT_EQ(name(0)->textColor(), PlayerItem::kNameColor);
  EXPECT_EQ(rt::child<rt::TextField>(list.row(0)->pk_bt(), "txt")->text(), "切磋") << "20001 is peaceful";
}

TEST_F(HangMaps, ASparShowsNothingAfterItsReplay) {
  hanging();
  ASSERT_TRUE(app.tapObject(screen().players().row(0)->pk_bt()));
  EXPECT_EQ(TiShi::getInstance().text(), "切蹉玩家不是真实pk，不会抢夺他人物品，不会增加仇恨");
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_EQ(app.http().find("HangRob")->field("fuid"), "20012-2_1");
  // The award is empty, as in a rob that finds nothing, and yet no message follows: on a peaceful
  // map the result is left untold.
  ASSERT_TRUE(app.http().ok("HangRob", {{"info", {{"win", "10001"}}}, {"award", Json::array()}}));
  EXPECT_TRUE(PiKi::getInstance().isOpen());
  EXPECT_EQ(app.http().count("HangSceneInfo"), 1u) << "the view is redrawn under the replay";
  endFight();
  EXPECT_FALSE(TiShi::getInstance().isOpen());
  EXPECT_FALSE(shown("award_mc"));
}

TEST_F(HangMaps, RobResults) {
  struct Case {
    const char* winner;
    Json award;
    const char* box;  // "" for the result panel
    int logo;
    const char* show;
  };
  // A win is decided by comparing the winner with the session's uid 10001; another uid counts as a
  // loss. An empty award gives a text box, and a filled one the panel with logo 2 for a win and 3
  // for a loss.
  const Case cases[] = {
      {"10001", Json::array(), "打赢了对方，但对方背包空无一物！", 0, ""},
      {"20099", Json::array(), "被对方揍得满地找牙，拼死捡回来一条小命！", 0, ""},
      {"10001", {{"item:6500", 2}, {"gem:1#3", 1}}, "", 2, "获得以上物品"},
      {"20099", {{"item:1101", 1}}, "", 3, "失去以上物品"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    hanging(100, 20002);
    ASSERT_EQ(MengRuJiangHu::ROOMSTATE, 1);
    ASSERT_TRUE(app.tapObject(screen().players().row(0)->pk_bt()));
    EXPECT_EQ(TiShi::getInstance().text(), "pk会抢夺他人物品，增加仇恨，需要消耗1点挂机体力");
    run(600);
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    ASSERT_TRUE(app.http().ok("HangRob", {{"info", {{"win", c.winner}}}, {"award", c.award}}));
    ASSERT_TRUE(app.http().ok("HangSceneInfo", scene(20002, 99)));
    ASSERT_TRUE(app.http().ok("HangEnemyList", Json::array()));
    // The scene and the enemy list were answered under the replay; the result appears once it
    // closes, on top of the redrawn view.
    endFight();
    if (c.box[0]) {
      EXPECT_EQ(TiShi::getInstance().text(), c.box);
      EXPECT_FALSE(shown("award_mc"));
      run(600);
      ASSERT_TRUE(app.tap(tishi("yes_bt")));
    } else {
      EXPECT_TRUE(shown("award_mc"));
      EXPECT_EQ(frame("award_mc/logo"), c.logo);
      EXPECT_EQ(text("award_mc/show_txt"), c.show);
      EXPECT_EQ(shown("award_mc/light_mc"), c.logo == 2);
      EXPECT_FALSE(shown("award_mc/coin_mc"));
      EXPECT_EQ(screen().grid().cellCount(), c.award.size());
      // The award 6500 lies in the fragment range and is shown as a fragment, while 1101 stays a
      // plain item.
      EXPECT_EQ(rt::jstr(screen().grid().cell(0)->obj, "award"), c.logo == 2 ? "equipFragment" : "item");
      ASSERT_TRUE(app.tap(std::string(kView) + "award_mc"));
      EXPECT_FALSE(shown("award_mc"));
      EXPECT_FALSE(shown("start_mc")) << "after a rob, back to what was shown";
    }
    // The screen is a singleton, so it is closed before the next case opens it with a new hang.
    screen().clickBack();
  }
}

TEST_F(HangMaps, EnemiesAndTheRobLog) {
  // The enemy list is left unanswered by the helper, because this test sends its own.
  hanging(100, 20001, false);
  ASSERT_TRUE(app.http().ok("HangEnemyList", Json::parse(R"([{"uid": "20015", "name": "独眼龙", "sex": 1, "mid": 0},
                                                              {"uid": "20011", "name": "燕南飞", "sex": 0, "mid": 20002}])")));
  ClickBox& enemies = screen().enemies();
  ASSERT_EQ(enemies.shownCount(), 2u);
  EXPECT_EQ(rt::child<rt::TextField>(enemies.row(0)->art(), "pos_txt")->text(), "暂未挂机");
  // The position is the name of the map in mid, and mid 0 reads as not hanging. Sex 0 puts the
  // picture on frame 2.
  EXPECT_EQ(rt::child<rt::TextField>(enemies.row(1)->art(), "pos_txt")->text(), "青城山");
  EXPECT_EQ(rt::child<rt::MovieClip>(enemies.row(1)->art(), "nv_mc")->currentFrame(), 2);
  app.audio().lengths["sound_dj1"] = 100;
  EXPECT_FALSE(testing_support::tapSounds(app, rt::child<rt::DisplayObject>(enemies.row(0)->art(), "use_bt")))
      << "the delete plays no click";
  EXPECT_EQ(TiShi::getInstance().text(), "确定要删除这位仇敌吗？");
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  ASSERT_EQ(app.http().find("HangEnemyDel")->field("fuid"), "20015");
  ASSERT_TRUE(app.http().ok("HangEnemyDel", Json::array()));
  EXPECT_EQ(app.http().count("HangEnemyList"), 1u) << "fetched again";
  ASSERT_TRUE(app.http().ok("HangEnemyList", Json::array()));
  ASSERT_TRUE(app.tap(std::string(kView) + "gua/rob_bt"));
  ASSERT_TRUE(app.http().ok("HangRobLog", Json::array()));
  EXPECT_TRUE(ZhangDouJiLu::getInstance().isOpen());
}

TEST_F(HangMaps, ACollect) {
  hanging();
  ASSERT_TRUE(app.tap(std::string(kView) + "gua/gua_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "强制停止挂机，收益将会减半哦！");
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // Four entries come back and three cells are shown: the key "bad" has no kind and is skipped.
  // 6001 becomes a fragment, 7000 lies just above that range.
  ASSERT_TRUE(app.http().ok("HangStop", {{"getCoin", 88},
                                         {"getItem", {{"item:6001", 2}, {"item:7000", 1}, {"gem:2#1", 3}, {"bad", 1}}}}));
  EXPECT_TRUE(shown("award_mc"));
  EXPECT_EQ(frame("award_mc/logo"), 1);
  EXPECT_EQ(text("award_mc/coin_txt"), "88");
  EXPECT_FALSE(shown("gua"));
  ASSERT_EQ(screen().grid().cellCount(), 3u);
  EXPECT_EQ(rt::jstr(screen().grid().cell(0)->obj, "award"), "equipFragment");
  EXPECT_EQ(rt::jstr(screen().grid().cell(1)->obj, "award"), "item");
  // Collecting clears the hang completely: no map, no timer, a zero clock, and the map's row back
  // on the frame of an open map.
  EXPECT_EQ(MengRuJiangHu::UPID, 0);
  EXPECT_FALSE(screen().timerRunning());
  EXPECT_EQ(text("gua/time_txt"), "00:00:00");
  EXPECT_EQ(rt::child<rt::MovieClip>(screen().mapList(1)->row(0)->art(), "join_bt")->currentFrame(), 1);
  ASSERT_TRUE(app.tap(std::string(kView) + "award_mc"));
  EXPECT_TRUE(shown("start_mc"));
  EXPECT_EQ(frame("type_mc"), 3);
  // Without a hang there is no scene to switch to, so the same button that changes views in other
  // tests shows a message here.
  ASSERT_TRUE(app.tap(std::string(kView) + "type_mc"));
  EXPECT_EQ(TiShi::getInstance().text(), "请您选择一个地图进行挂机");
}

TEST_F(HangMaps, AnotherMapWhileHanging) {
  hanging();
  ASSERT_TRUE(app.tap(std::string(kView) + "type_mc"));
  EXPECT_TRUE(shown("map_mc"));
  // Leaving the hang view stops the timer; coming back asks for the scene, whose seconds replace
  // the old countdown.
  EXPECT_FALSE(screen().timerRunning());
  ASSERT_TRUE(tapMap(1, 1));
  EXPECT_EQ(TiShi::getInstance().text(), "正在其他地图挂机，无法进入");
  run(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // The row of the map being hung leads back to the hang view instead of opening the picker.
  ASSERT_TRUE(tapMap(1, 0));  // the map being hung
  EXPECT_EQ(app.http().count("HangSceneInfo"), 1u);
  EXPECT_EQ(screen().players().shownCount(), 0u) << "emptied until the scene comes";
}

TEST_F(HangMaps, HostileRepliesKeepTheView) {
  hanging();
  app.advance(31000);
  ASSERT_TRUE(app.http().ok("HangHeart", {{"users", users()}}));  // no self
  // The countdown goes on from its own value: 100 - 31 = 69. A reply without self changes nothing.
  EXPECT_EQ(screen().countdown(), 69);
  app.advance(31000);
  ASSERT_TRUE(app.http().ok("HangHeart", {{"self", {{"downTime", 5}, {"getItem", "x"}}}, {"users", users()}}));
  // The second beat leaves 69 - 31 = 38. The reply has a usable downTime of 5, but the malformed
  // tally makes the screen drop the reply as a whole instead of taking half of it.
  EXPECT_EQ(screen().countdown(), 38) << "a tally that is no object keeps the view";
  MengRuJiangHu::POWER = 33;
  app.advance(31000);
  // This reply is taken, since the tally is merely absent: the countdown jumps to 5 and POWER,
  // which was not sent, keeps its 33.
  ASSERT_TRUE(app.http().ok("HangHeart", {{"self", {{"downTime", 5}}}, {"users", users()}}));
  EXPECT_EQ(MengRuJiangHu::POWER, 33) << "only what is sent is written";
  EXPECT_EQ(screen().countdown(), 5);
}

TEST_F(HangMaps, GoingOutClosesTheHubAndResumesThePoll) {
  SignedIn::installScreens(&clientScreens());  // the hub is closed through the client's directory
  // The flag starts as true, goes false while the hub is open and has to be true again once the
  // go-out has closed it.
  GameGlobals::isString = true;
  LiLian::getInstance().show(top(), 1);
  EXPECT_FALSE(GameGlobals::isString);
  // No map is open or locked, so the list is empty and the hint with the go-out button is shown.
  ASSERT_TRUE(app.http().ok("HangInit", init(0, Json::object(), Json::object())));
  // Neither the start button nor the go-out plays a click.
  app.audio().lengths["sound_dj1"] = 100;
  EXPECT_FALSE(testing_support::tapSounds(app, app.find("top/LiLian/LLJM_MC/content_mc/MengRuJiangHu/MRJH_MC/start_mc/start_bt")));
  EXPECT_FALSE(testing_support::tapSounds(app, app.find("top/LiLian/LLJM_MC/content_mc/MengRuJiangHu/MRJH_MC/map_mc/showDiTu/goOut")));
  EXPECT_FALSE(LiLian::getInstance().isOpen());
  EXPECT_FALSE(screen().isOpen());
  EXPECT_TRUE(GameGlobals::isString);
}

}  // namespace
