// The camp war's clock and own state on the harness: the own-state steps, resting and
// hanging with the events they time and the kill lines, the start signal, the end of the
// war reached or jumped past, the bonus mark and the chests.
#include "CampWar.h"
#include "core/TiShi.h"

namespace {

using campwar::CampWarTest;
using rt::Json;

TEST_F(CampWarTest, TheOwnStateFillsTheBarsAndTheNews) {
  enter();
  initInfo(1000);
  // The values all differ, so a number written into the wrong field shows up as a failure.
  uInfo({{"room", "7_7"}, {"camp", 3}, {"life", 80}, {"max_life", 120}, {"capture", 2}, {"kill", 5}, {"hurt", 900},
         {"point", 33}, {"boss_hurt", 7}, {"hang_box", 4}});
  EXPECT_EQ(ZhenYingZhan::my_camp, "3");
  EXPECT_EQ(text("top_mc/name_txt")->text(), "萧青萝(邪)");
  EXPECT_EQ(text("top_mc/hp_txt")->text(), "hp:80/120");
  EXPECT_EQ(text("left_mc/room_txt")->text(), "7_7");
  EXPECT_EQ(text("left_mc/num_txt")->text(), "x4");
  EXPECT_EQ(text("caozuo_mc2/kill_txt")->text(), "5");
  EXPECT_EQ(text("caozuo_mc2/boss_hurt_txt")->text(), "7");
  EXPECT_EQ(text("caozuo_mc1/type_txt")->text(), "可行动");
  // The flag is set with life at 80 of 120 and cleared below by a state that names no life.
  EXPECT_TRUE(zyz().isHaveTiaoXi);
  EXPECT_EQ(text("bottom_mc/txt")->text(), "萧青萝到达了据点[7_7]");
  uInfo({{"room", "7_7"}, {"camp", 3}});
  // The whole log is compared, so a second arrival line for the same stronghold would fail here.
  EXPECT_EQ(text("bottom_mc/txt")->text(), "萧青萝到达了据点[7_7]") << "no news without a move";
  EXPECT_FALSE(zyz().isHaveTiaoXi);
}

TEST_F(CampWarTest, OnlyTheFirstOwnStateAfterJoiningResumesAHang) {
  struct Case {
    const char* name;
    bool first;
    long long hang;
    bool hanging;
  };
  const Case cases[] = {{"first, hanging", true, 30, true},
                        {"first, not hanging", true, 0, false},
                        {"later, hanging", false, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter();
    initInfo(1000);
    // This spends the first own state, so that the one under test is a later one.
    if (!c.first) uInfo({});
    zyz().isGuaJi = true;  // a hang started by the button ends with a later own state too
    // The first own state takes the hang from the server's time, 30 for hanging and 0 for not. A
    // later one ends the hang even when it carries the same 30.
    uInfo({{"hang_calc_time", c.hang}});
    EXPECT_EQ(zyz().isGuaJi, c.hanging);
    EXPECT_EQ(clip("right_mc/guoJi_bt")->currentFrame(), c.hanging ? 2 : 1);
    // Leaving makes the next round a new joining, whose first own state counts as first again.
    zyz().leave();
  }
}

TEST_F(CampWarTest, KillLinesShowEveryPeriodAndTheHangEventAtItsDelay) {
  // hang[0] 30, hang[2] 3; the first delay is floor(0.67 x 30) = 20, the next 10 + floor(0.5 x 20).
  configure("0,0,0,30", "10,50", "30,0,3", {0.67, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5});
  enter();
  initInfo(1000);
  uInfo({{"camp", 1}});
  // The delay is already drawn when the own state arrives, before the hang button is tapped.
  ASSERT_EQ(zyz().guaJi_time, 20);
  sent();
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/guoJi_bt")));
  EXPECT_EQ(sent(), std::vector<std::string>{"CampHang"});
  EXPECT_EQ(text("caozuo_mc1/type_txt")->text(), "挂机中...");
  int lines = 0;
  for (int t = 1; t <= 19; ++t) {
    tick();
    const int now = static_cast<int>(zyz().fightLines());
    // The third hang value is 3, so lines fall at 3, 6, 9, 12, 15 and 18, six in all before the
    // event.
    if (t % 3 == 0) {
      EXPECT_EQ(now, lines + 1) << "a kill line at " << t;
    } else {
      EXPECT_EQ(now, lines) << "none at " << t;
    }
    lines = now;
    EXPECT_TRUE(sent().empty());
  }
  EXPECT_EQ(lines, 6);
  EXPECT_NE(text("left_mc/txt")->text().find("萧青萝击杀了衡山派弟子，获得了战场积分1点。"), std::string::npos)
      << "camp 1 draws from group A first";
  // The 20th tick reaches the delay. The counter then starts again from 0 and a new delay is
  // drawn.
  tick();
  EXPECT_EQ(sent(), std::vector<std::string>{"CampHangEvent"});
  EXPECT_EQ(zyz().now_rest_time, 0);
  EXPECT_EQ(zyz().guaJi_time, 20) << "10 + floor(0.5 x 20)";
  // Tapping again while hanging sends the hang again and changes nothing else.
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/guoJi_bt")));
  EXPECT_EQ(sent(), std::vector<std::string>{"CampHang"});
  EXPECT_TRUE(zyz().isGuaJi);
}

TEST_F(CampWarTest, AFirstDelayOfZeroSendsAtTheFirstTick) {
  // A draw of 0.0 makes the delay floor(0 x 30) = 0, less than the counter can show after one
  // step, so the event must also go out when the counter is already past its delay.
  configure("0,0,0,30", "10,50", "30,0,3", {0.0});
  enter();
  initInfo(1000);
  uInfo({{"camp", 2}});
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/guoJi_bt")));
  // Messages of the tap itself are thrown away here, so the event seen next can only come from the
  // tick.
  sent();
  tick();
  EXPECT_EQ(sent(), std::vector<std::string>{"CampHangEvent"});
}

// The "rest" and "hang" values of the configuration, for a war without timed events.
struct Periods {
  const char* name;
  const char* rest;
  const char* hang;
};

class CampWarPeriods : public CampWarTest, public ::testing::WithParamInterface<Periods> {};

TEST_P(CampWarPeriods, AbsentPeriodsSendNoTimedEventsAndShowNoKillLines) {
  // The draw of 0.0 gives the shortest delay there is. If no event comes in 40 ticks, it is
  // because the period is absent and not because a long delay is still running.
  configure("0,0,0,30", GetParam().rest, GetParam().hang, {0.0});
  enter();
  initInfo(1000);
  // Life is kept low because resting with full life is refused, and the rest button is tapped
  // further down.
  uInfo({{"camp", 2}, {"life", 10}});
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/guoJi_bt")));
  sent();
  tick(40);
  EXPECT_TRUE(sent().empty()) << "no hang event";
  EXPECT_EQ(zyz().fightLines(), 0u) << "no kill line";
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("caozuo_mc1/go_jd_bt")));
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/recovery_bt")));
  // Without a period the request to rest still goes out; only the timed events that would follow
  // it are missing.
  EXPECT_EQ(sent(), std::vector<std::string>{"CampRest"});
  tick(40);
  EXPECT_EQ(sent(), std::vector<std::string>{}) << "no rest event";
}

// Empty, zero and negative values must all count as no period. The last argument turns each name
// into the suffix of its test, which is why the names are plain words.
INSTANTIATE_TEST_SUITE_P(Configured, CampWarPeriods,
                         ::testing::Values(Periods{"Nothing", "", ""}, Periods{"Zero", "0,50", "0,0,0"},
                                           Periods{"Negative", "-5", "-3,0,-2"}),
                         [](const ::testing::TestParamInfo<Periods>& i) { return std::string(i.param.name); });

TEST_F(CampWarTest, RestSendsItsEventsEvenWhenHangingStepsTheCounterToo) {
  // Resting has a period of 3. The hang delay is floor(0.99 x 100) = 99 and kill lines come every
  // 1000, so neither gets in the way of the few ticks run here.
  configure("0,0,0,30", "3,50", "100,0,1000", {0.99});
  enter();
  initInfo(1000);
  uInfo({{"camp", 2}, {"life", 10}});
  sent();
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/recovery_bt")));
  EXPECT_EQ(sent(), std::vector<std::string>{"CampRest"});
  EXPECT_EQ(clip("right_mc/recovery_bt")->currentFrame(), 2);
  tick(3);
  EXPECT_EQ(sent(), std::vector<std::string>{"CampRestEvent"});
  // The server turns resting on while hanging: both step the counter, 2 a tick.
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/guoJi_bt")));
  // Tapping the hang button ends the rest, so only the server's message below can bring about both
  // at once.
  EXPECT_FALSE(zyz().isTiaoXi);
  push("CampMap_restInfo", {{"life", 20}, {"max_life", 100}, {"rest_calc_time", 5}});
  EXPECT_TRUE(zyz().isTiaoXi && zyz().isGuaJi);
  // Life goes from 10 to 20, yet the line says 50: the amount comes from the second rest value of
  // the configuration, not from the difference.
  EXPECT_NE(text("left_mc/txt")->text().find("萧青萝调息成功,增加生命值50点"), std::string::npos);
  sent();
  tick();  // the counter at 1 after resting, 2 after hanging
  EXPECT_TRUE(sent().empty());
  tick();  // 3 after resting: the period
  EXPECT_EQ(sent(), std::vector<std::string>{"CampRestEvent"});
  tick();  // 0 + 1 + 1 = 2, then 3
  EXPECT_TRUE(sent().empty());
  // Hanging's step made the counter 3 and resting's then made it 4, so a test for exactly 3 would
  // miss the period here.
  tick();  // 4 after resting: past the period, which still counts
  EXPECT_EQ(sent(), std::vector<std::string>{"CampRestEvent"});
}

TEST_F(CampWarTest, RestingWithFullLifeIsRefused) {
  enter();
  initInfo(1000);
  uInfo({{"life", 100}, {"max_life", 100}});
  sent();
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/recovery_bt")));
  // The refusal is made on the client; the server is not asked.
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(tip(), "生命值已满，无需调息");
  EXPECT_FALSE(zyz().isTiaoXi);
}

TEST_F(CampWarTest, TheMoveCountdownShowsAtOnceAndTheRevivalOneFromTheNextTick) {
  enter();
  initInfo(1000);
  uInfo({{"cd_move_time", 5}, {"cd_die_time", 8}});
  EXPECT_EQ(text("caozuo_mc1/type_txt")->text(), "移动冷却中(5秒)");
  tick();
  // One tick brings the revival from 8 to 7. From here on it is shown ahead of the move
  // count-down, which still has 4 seconds to go.
  EXPECT_EQ(text("caozuo_mc1/type_txt")->text(), "复活冷却中(7秒)");
  tick(7);
  EXPECT_EQ(text("caozuo_mc1/type_txt")->text(), "可行动");
  // Eight ticks have passed over a count-down of 5, which must stop at 0 and not go below.
  EXPECT_EQ(zyz().move_cd_time, 0);
}

TEST_F(CampWarTest, TheEndSendsOneRestWhetherReachedOrJumpedPast) {
  struct Case {
    const char* name;
    long long jumpTo;  // 0: no jump
    int ticks;
  };
  // The war ends at 1010. Reached means ten plain ticks from 1000; 1020 is already past the end,
  // and 1009 leaves a single tick to it.
  const Case cases[] = {{"reached", 0, 10}, {"jumped past", 1020, 1}, {"jumped exactly onto", 1009, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter();
    initInfo(1000, Json::object(), 1010);
    // Fifty seconds are more than any case runs, so the 0 found afterwards was set by the end of
    // the war and not by counting down.
    uInfo({{"cd_move_time", 50}});
    zyz().isGuaJi = true;
    if (c.jumpTo) {
      // The clock is moved by a record dated later than itself, as the server's own news would do.
      push("CampMap_queue_world", Json::array({{{"type", "roomInfo"}, {"room", "5_1"}, {"rInfo", {{"camp", 1}, {"time", c.jumpTo}}}}}));
    }
    sent();
    // For the two jumps this is no tick at all. Even with the clock at 1020 nothing may be sent
    // yet, because the end is acted on by the tick and not by the message that moved the clock.
    tick(c.ticks - 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(zyz().clockRunning());
    tick();
    EXPECT_EQ(sent(), std::vector<std::string>{"CampRest"});
    EXPECT_FALSE(zyz().clockRunning());
    EXPECT_FALSE(zyz().isGuaJi);
    EXPECT_EQ(zyz().move_cd_time, 0);
    // With the clock stopped, further seconds may not send a second rest.
    tick(5);
    EXPECT_TRUE(sent().empty()) << "once";
    zyz().leave();
  }
}

TEST_F(CampWarTest, TheStartCountsDownAndSignals) {
  enter();
  // The war ends at 5000, the beast opens at 1003 and the start falls at 1002, so each of the
  // three ticks below brings one change.
  initInfo(1000, Json::object(), 5000, 1003, 1002);
  EXPECT_FALSE(zyz().isStart);
  EXPECT_TRUE(testing_support::TestApp::shown(obj("start_mc")));
  EXPECT_EQ(text("start_mc/time_txt")->text(), "00:00:02");
  tick();
  EXPECT_EQ(text("start_mc/time_txt")->text(), "00:00:01");
  EXPECT_TRUE(zyz().map().covered("8_8"));
  tick();
  EXPECT_TRUE(zyz().isStart);
  EXPECT_EQ(tip(), "战争的号角已吹响,勇士们冲吧！");
  EXPECT_NE(text("bottom_mc/txt")->text().find("战争的号角已吹响,勇士们冲吧！"), std::string::npos);
  EXPECT_EQ(text("top_mc/boss_time_txt")->text(), "00:00:01后开启");
  tick();
  EXPECT_FALSE(zyz().map().covered("8_8"));
  // At 1003 the line changes from the opening to the end: 5000 - 1003 = 3997 seconds, which is 1
  // hour, 6 minutes and 37 seconds.
  EXPECT_EQ(text("top_mc/boss_time_txt")->text(), "01:06:37后结束");
  app.advance(1500);
  EXPECT_FALSE(obj("start_mc")->visible);
}

TEST_F(CampWarTest, TheBonusMarkFollowsTheExtraAward) {
  struct Case {
    const char* name;
    Json extra;
    bool before, after;
  };
  // A bonus ahead of the clock turns the mark on, and one that is over leaves it as it was. A list
  // without a bonus turns it off, also when it comes as an empty array in place of an object.
  const Case cases[] = {
      {"a bonus ahead", {{"buff", {{"time", 1005}}}}, false, true},
      {"a bonus already over", {{"buff", {{"time", 999}}}}, true, true},
      {"no bonus", {{"other", 1}}, true, false},
      {"an empty list", Json::array(), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter();
    initInfo(1000);
    // Cleared so that a bonus end kept from the round before cannot decide this one.
    zyz().buff_time = 0;
    rt::child<rt::DisplayObject>(zyz().view(), "top_mc/buff")->visible = c.before;
    uInfo({{"extraAward", c.extra}});
    EXPECT_EQ(rt::child<rt::DisplayObject>(zyz().view(), "top_mc/buff")->visible, c.after);
    zyz().leave();
  }
  enter();
  initInfo(1000);
  uInfo({{"extraAward", {{"buff", {{"time", 1002}}}}}});
  // The clock now equals the bonus end, 1002, and the mark still shows; it goes at 1003, the same
  // rule as for the shields.
  tick(2);
  EXPECT_TRUE(rt::child<rt::DisplayObject>(zyz().view(), "top_mc/buff")->visible);
  tick();
  EXPECT_FALSE(rt::child<rt::DisplayObject>(zyz().view(), "top_mc/buff")->visible);
}

TEST_F(CampWarTest, ChestsTellWhatTheyHeld) {
  enter();
  initInfo(1000, Json::object(), 100000, 0, 0, {{"roomAward", {{"8_8", 1}}}});
  uInfo({{"point", 40}});
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("caozuo_mc1/go_jd_bt")));
  sent();
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/chest_info_mc/pk_bt")));
  EXPECT_EQ(sent(), std::vector<std::string>{"CampRoomAward"});
  struct Case {
    Json data;
    std::string box;
  };
  // Points, coins and the bonus each have their own wording. An unknown award and an alert of
  // another type must open no box at all.
  const Case cases[] = {
      {{{"type", "roomAward"}, {"data", {{"award", "point"}, {"num", 15}}}}, "恭喜，打开了神秘宝箱，您获得了积分15"},
      {{{"type", "roomAward"}, {"data", {{"award", "coin"}, {"num", 300}}}}, "恭喜，打开了神秘宝箱，您获得了铜钱300"},
      {{{"type", "roomAward"}, {"data", {{"award", "buff"}}}}, "恭喜，打开了神秘宝箱，您获得了攻防加成"},
      {{{"type", "roomAward"}, {"data", {{"award", "egg"}}}}, ""},
      {{{"type", "other"}, {"data", {{"award", "coin"}}}}, ""},
  };
  for (const Case& c : cases) {
    push("CampMap_alert", c.data);
    EXPECT_EQ(TiShi::getInstance().isOpen(), !c.box.empty());
    if (!c.box.empty()) {
      EXPECT_EQ(TiShi::getInstance().text(), c.box);
      // Each box is closed before the next alert, otherwise an old one would still be open when
      // none is expected.
      ASSERT_TRUE(app.tap(testing_support::tishi("yes_bt")));
    }
  }
  // 40 points from the own state and 15 from the chest make 55, without a new own state from the
  // server.
  EXPECT_EQ(text("caozuo_mc2/point_txt")->text(), "55") << "the points show at once";
}

TEST_F(CampWarTest, NamesGoIntoTheLogsEscaped) {
  configure();
  // The logs take markup, so a raw name would lose its tags there and read 小 alone. Both logs must
  // show the name exactly as it was typed.
  QingLuo::data->data["playerInfo"]["nickname"] = "<b>小</b>";
  enter();
  initInfo(1000);
  uInfo({{"room", "7_7"}, {"life", 1}});
  push("CampMap_restInfo", {{"life", 2}, {"max_life", 100}, {"rest_calc_time", 5}});
  EXPECT_EQ(text("bottom_mc/txt")->text(), "<b>小</b>到达了据点[7_7]");
  EXPECT_EQ(text("left_mc/txt")->text(), "<b>小</b>调息成功,增加生命值50点");
}

}  // namespace
