// The room: its doors, the hourglass, the meal, the gem chest, the riddle cue, today's
// hidden scroll and the children at home with their speech.
#include <gtest/gtest.h>

#include "core/HengFuTiShi.h"
#include "entry/LianDan.h"
#include "events/ZhunBeiBaoGuo.h"
#include "inventory/CangKuBaoShi.h"
#include "martial/CangJingGe.h"
#include "scene_fixture.h"
#include "social/DaTi.h"
#include "social/MessageBoard.h"
#include "social/ShangCheng.h"

namespace scene_test {
namespace {

// Signs in, walks to the room and judges each tap by what it leaves behind: requests to the fake
// server, shared state in the store and GameGlobals, and the display tree. Tests put their values
// in the store first and then tap or call a refresh such as setFood() or setState(). A request
// stays pending until the test answers or refuses it, so effects can be checked on both sides of
// the reply. Delayed effects appear only when the test advances the clock itself. The derived
// fixtures add a rule table for the hourglass and a fixed random draw for speech.
class RoomSceneTest : public HomeSceneTest {
 protected:
  // enter() has to come first: it lands the player in the courtyard, and toRoom() then taps the
  // room door there.
  void SetUp() override {
    enter();
    toRoom();
  }
  // Paths are relative to the room's background, the same root that tapIn() searches, so one name
  // serves for both tapping and inspecting.
  rt::MovieClip* mc(const std::string& path) { return rt::child<rt::MovieClip>(room().background(), path); }
};

TEST_F(RoomSceneTest, DoorsMoveToTheirScenesWithTheirSounds) {
  struct Case {
    const char* door;
    const char* page;
    const char* sound;
  };
  for (const Case& c : {Case{"forecourt_bt", "forecourt", "play sound_qhcj@0 0.5"},
                        Case{"mountain_bt", "mountain", "play sound_jrhs@0 0.2"},
                        Case{"refinRoomBt", "refinRoom", "play sound_qhcj@0 0.5"}}) {
    SCOPED_TRACE(c.door);
    // The forecourt case ends in the courtyard, so this taps back into the room. After the other
    // two cases the end of the loop has already returned, and only the page is checked.
    toRoom();
    // Cleared after the walk back, so that a sound from getting here cannot satisfy played(). Two
    // of the doors share one sound, which would hide a silent door.
    app.audio().log.clear();
    ASSERT_TRUE(tapIn(room(), c.door));
    EXPECT_EQ(GameGlobals::nowPage, c.page);
    EXPECT_FALSE(room().isShown());
    // Leaving takes the scene off the display but keeps the object, which is why room() can still
    // be asked here.
    EXPECT_EQ(room().parent(), nullptr);
    EXPECT_TRUE(played(c.sound));
    // Back to the room for the next door.
    if (GameGlobals::nowPage == "refinRoom") { ASSERT_TRUE(app.tapObject(rt::findByPath(&refine(), "HGF_MC/room_mc/room_bt"))); }
    else if (GameGlobals::nowPage == "mountain") { ASSERT_TRUE(tapIn(mountain(), "room_bt")); }
  }
}

TEST_F(RoomSceneTest, ScreenButtonsOpenTheirScreensOnTheTopLayer) {
  struct Case {
    const char* button;
    rt::DisplayObject* screen;
  };
  for (const Case& c : {Case{"ready_bt", &ZhunBeiBaoGuo::getInstance()}, Case{"cangJingGe_Bt", &CangJingGe::getInstance()},
                        Case{"lianDanBt", &LianDan::getInstance()}, Case{"dati", &DaTi::getInstance()},
                        Case{"ly_bt", &MessageBoard::getInstance()}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(tapIn(room(), c.button));
    EXPECT_EQ(c.screen->parent(), GameGlobals::top.get());
    // Taken off by hand, so that the screen does not lie over the room when the next button is
    // tapped.
    c.screen->removeFromParent();
  }
}

// One row of the hourglass rules. The numbers go into the store, payTimes and monthCard into
// GameGlobals, and the rest is expected output. With an empty `box`, `extra` and the three flags
// are not looked at; with an empty `extra`, the mall is not opened.
struct SpeedCase {
  const char* name;
  long long luck, left, state, food;
  Json payTimes, monthCard;
  const char* box;     // "" = CleanCD is sent
  const char* extra;   // the extra button's label
  bool vip, ad, fourth;  // the mall page the extra button opens
};

class HourglassTest : public RoomSceneTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(HourglassTest, FirstMatchingRule) {
  const SpeedCase& c = GetParam();
  store()["luck_speed_time"] = c.luck;
  store()["info"]["leftCleanCDTimes"] = c.left;
  store()["state"] = c.state;
  store()["playerBag"]["food"] = c.food;
  GameGlobals::payTimes = c.payTimes;
  GameGlobals::month_card = c.monthCard;
  ASSERT_TRUE(tapIn(room(), "speed_bt"));
  EXPECT_TRUE(played("play sound_dj1@0 0.5"));
  if (!*c.box) {
    EXPECT_EQ(http().count("CleanCD"), 1u);
    EXPECT_FALSE(boxOpen());
    return;
  }
  // A box takes the place of the request: no speed-up is asked for while the player is being told
  // why it can't happen.
  EXPECT_EQ(http().count("CleanCD"), 0u);
  ASSERT_TRUE(boxOpen());
  EXPECT_EQ(boxText(), c.box);
  // The two rows about missing food expect no extra button and end here.
  if (!*c.extra) return;
  EXPECT_EQ(TestApp::texts(app.find("YXTS_MC/mcc/zl_1", GameGlobals::top.get())), c.extra);
  // The box gets 600 ms before the tap. Each row that reaches this point expects exactly one of
  // the three mall flags, so a flag left over from another page would show up.
  tapBox("zl_1");
  ShangCheng& mall = ShangCheng::getInstance();
  EXPECT_EQ(mall.parent(), GameGlobals::top.get());
  EXPECT_EQ(mall.isShowVip, c.vip);
  EXPECT_EQ(mall.isShowAd, c.ad);
  EXPECT_EQ(mall.isFourth, c.fourth);
}

// No card is an empty list rather than an object, so the rule has to cope with both shapes.
const Json kNoCard = Json::array();
const Json kCardTaken = {{"status", 1}, {"surplus_day", 12}};
// Differs from kCardTaken only in `status`. With 1 the rules go on to the speed packs; with 0 the
// month card is offered just as if there were none.
const Json kCardWaiting = {{"status", 0}, {"surplus_day", 12}};
const Json kFirstBought = {{"yb0002", 1}};
// The speed001 entry is what moves the offer from the lifetime pack, on the isShowAd page, to the
// daily pack on the isFourth page.
const Json kBothBought = {{"yb0002", 1}, {"speed001", 2}};

// The rows pin down the precedence. Running luck wins even with no speed-ups and no food. Missing
// food matters in states 2 and 3 but not in state 1. With no speed-ups left, the offer falls
// through from first purchase to month card to speed packs: FirstPackNeverBought has its card
// taken and still gets the first pack, because yb0002 is 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, HourglassTest,
    ::testing::Values(
        SpeedCase{"LuckRunning", 30, 0, 2, 0, {}, kNoCard, "", "", false, false, false},
        SpeedCase{"AtHomeWithoutFood", 0, 2, 2, 0, {}, kNoCard, "包裹已空，请帮娃准备食物!", "", false, false, false},
        SpeedCase{"AtHomeInState3WithoutFood", 0, 2, 3, 0, {}, kNoCard, "包裹已空，请帮娃准备食物!", "", false, false,
                  false},
        SpeedCase{"TravellingWithoutFood", 0, 2, 1, 0, {}, kNoCard, "", "", false, false, false},
        SpeedCase{"AtHomeWithFood", 0, 2, 2, 1101, {}, kNoCard, "", "", false, false, false},
        SpeedCase{"FirstPackNeverBought", 0, 0, 2, 1101, {{"yb0002", 0}}, kCardTaken,
                  "今日出游体力已用完\n现在购买首充有送出游体力哦！", "购买首充礼包", false, true, false},
        SpeedCase{"NoMonthCard", 0, 0, 2, 1101, kFirstBought, kNoCard, "今日出游体力已用完\n充值月卡有送出游体力哦！",
                  "购买月卡礼包", true, false, false},
        SpeedCase{"MonthCardRewardWaiting", 0, 0, 2, 1101, kFirstBought, kCardWaiting,
                  "今日出游体力已用完\n充值月卡有送出游体力哦！", "购买月卡礼包", true, false, false},
        SpeedCase{"DailyPackBought", 0, 0, 2, 1101, kBothBought, kCardTaken,
                  "今日出游体力已用完\n现有每日限购两次的体力礼包可以购买哦！", "购买加速礼包", false, false, true},
        SpeedCase{"LifetimePack", 0, 0, 2, 1101, kFirstBought, kCardTaken,
                  "今日出游体力已用完\n现有终身限购一次的体力礼包可以购买哦！", "购买加速礼包", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A reply that does not carry the count leaves the stored one.
TEST_F(RoomSceneTest, CleanCdReplyIsMirroredThenPolls) {
  struct Case {
    Json reply;
    int left;
  };
  // The third reply has `info` as an empty list where an object is expected. Like the bare object,
  // it must leave the 3 written before the tap; only the first reply turns it into 2.
  for (const Case& c : {Case{{{"info", {{"leftCleanCDTimes", 2}}}}, 2}, Case{Json::object(), 3},
                        Case{{{"info", Json::array()}}, 3}}) {
    SCOPED_TRACE(c.reply.dump());
    store()["info"]["leftCleanCDTimes"] = 3;
    // Compared as a difference, because signing in may already have sent polls.
    size_t polls = sent("UserEvent");
    ASSERT_TRUE(tapIn(room(), "speed_bt"));
    ASSERT_TRUE(http().ok("CleanCD", c.reply));
    EXPECT_EQ(store()["info"]["leftCleanCDTimes"], c.left);
    EXPECT_EQ(HengFuTiShi::getInstance().text(), "加速成功");
    EXPECT_EQ(sent("UserEvent"), polls + 1);
    ASSERT_TRUE(http().answer("UserEvent", ""));  // the poll's answer is none of this test's business
  }
}

TEST_F(RoomSceneTest, RefusedCleanCdLeavesTheCountAndShowsTheError) {
  store()["info"]["leftCleanCDTimes"] = 3;
  size_t polls = sent("UserEvent");
  ASSERT_TRUE(tapIn(room(), "speed_bt"));
  ASSERT_TRUE(http().refuse("CleanCD", 1, "次数不足"));
  EXPECT_EQ(store()["info"]["leftCleanCDTimes"], 3);
  EXPECT_EQ(boxText(), "次数不足");
  // The poll belongs to the accepted reply; a refusal ends with the message.
  EXPECT_EQ(sent("UserEvent"), polls);
}

TEST_F(RoomSceneTest, MealFrameFollowsTheLocalHour) {
  struct Case {
    int hour, minute, frame;
  };
  // The players' zone is UTC+8: local midnight of 2026-01-01 is 16:00 UTC the day before.
  const double localMidnight = 1767225600000.0 - 8 * 3600000.0;
  // This flag decides whether the meal is there at all. The hour only picks the frame, so at 0:30
  // the meal is still visible, on frame 1.
  store()["has_speed_time"] = 1;
  // The cases sit on the edges: frame 3 starts at 13:00 and is gone at 16:00, frame 2 starts at
  // 19:00 and is gone at 22:00, and the other hours show frame 1.
  for (const Case& c : {Case{12, 59, 1}, Case{13, 0, 3}, Case{15, 59, 3}, Case{16, 0, 1}, Case{19, 0, 2},
                        Case{21, 30, 2}, Case{22, 0, 1}, Case{0, 30, 1}}) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    // For 13:00 this adds 780 minutes, or 46 800 000 ms, which is 05:00 in UTC. Reading the UTC
    // hour would therefore give frame 1 instead of 3.
    app.rt().setEpochMs(localMidnight + (c.hour * 60 + c.minute) * 60000.0);
    room().setFood();
    EXPECT_TRUE(mc("chi_mc")->visible);
    EXPECT_EQ(mc("chi_mc")->currentFrame(), c.frame);
  }
  store()["has_speed_time"] = 0;
  room().setFood();
  EXPECT_FALSE(mc("chi_mc")->visible);
}

TEST_F(RoomSceneTest, EatingTheMealRestoresSpeedUpsAndReloads) {
  store()["has_speed_time"] = 1;
  room().setFood();
  size_t reloads = sent("UserInfo");
  ASSERT_TRUE(tapIn(room(), "chi_mc"));
  ASSERT_TRUE(http().ok("AddSpeedTime", {{"num", 3}}));
  EXPECT_EQ(boxText(), "吃饱了，恢复了加速次数+3");
  EXPECT_FALSE(mc("chi_mc")->visible);
  EXPECT_EQ(sent("UserInfo"), reloads + 1);
  // Asks for a redraw from the store. A has_speed_time still at 1 would bring the meal back, so
  // the claim must have changed the stored flag and not just hidden the clip.
  room().setFood();
  EXPECT_FALSE(mc("chi_mc")->visible) << "an eaten meal does not come back before the poll brings one";
}

TEST_F(RoomSceneTest, RefusedMealStaysOnTheTable) {
  store()["has_speed_time"] = 1;
  room().setFood();
  ASSERT_TRUE(tapIn(room(), "chi_mc"));
  ASSERT_TRUE(http().refuse("AddSpeedTime", 1, "还没到饭点"));
  EXPECT_TRUE(mc("chi_mc")->visible);
  // With the flag still 1, a later setFood() keeps showing the meal.
  EXPECT_EQ(store()["has_speed_time"], 1);
}

TEST_F(RoomSceneTest, DragEndingOnTheMealEatsItButNotOnTheHourglass) {
  store()["has_speed_time"] = 1;
  room().setFood();
  // Speed-ups are in stock, so a missing CleanCD is due to the gesture and not to an empty
  // allowance.
  store()["info"]["leftCleanCDTimes"] = 3;
  for (const char* name : {"chi_mc", "speed_bt"}) {
    centre(room(), *mc(name));
    rt::Point p = stagePoint(*mc(name));
    // Forty units sideways is well past the ten that still pass as a tap, so both gestures are
    // drags; the meal reacts all the same.
    app.drag(p.x, p.y, p.x + 40, p.y);
    // Lets the fling that follows the release run out before the next control is centred.
    app.advance(700);
  }
  EXPECT_EQ(http().count("AddSpeedTime"), 1u);
  EXPECT_EQ(http().count("CleanCD"), 0u);
}

TEST_F(RoomSceneTest, GemChestOpensTheGemBagOnceUntilItCloses) {
  CangKuBaoShi& bag = CangKuBaoShi::getInstance();
  int opened = 0;
  auto id = bag.addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
    // The target check keeps additions inside the bag from being counted as openings.
    if (e.target == &bag) ++opened;
  });
  ASSERT_TRUE(tapIn(room(), "box"));
  // This second tap falls within the 300 ms before the bag appears and must not schedule another
  // opening.
  ASSERT_TRUE(tapIn(room(), "box"));
  EXPECT_EQ(mc("box")->currentFrame(), 2);
  EXPECT_EQ(bag.parent(), nullptr) << "the gem bag opens 300 ms after the tap";
  app.advance(300);
  EXPECT_EQ(bag.parent(), GameGlobals::top.get());
  EXPECT_EQ(opened, 1);
  bag.close();
  // Closing the bag puts the chest back on frame 1 and makes it react again, as the next tap
  // shows.
  EXPECT_EQ(mc("box")->currentFrame(), 1);
  ASSERT_TRUE(tapIn(room(), "box"));
  app.advance(300);
  EXPECT_EQ(opened, 2);
  // The listener refers to local variables of this test, so it must not stay on the shared bag
  // after they are gone.
  bag.removeEventListener(id);
}

TEST_F(RoomSceneTest, RiddleCueFollowsTheAnswer) {
  auto* you = rt::findByPath(room().background(), "cat/you");
  auto* cat = mc("cat/mcc");
  EXPECT_TRUE(you->visible);
  EXPECT_TRUE(cat->isPlaying());
  ASSERT_TRUE(tapIn(room(), "dati"));
  // Written while the riddle screen is open, since the cue is checked once close() has run. The
  // cat must then rest on frame 1, not on whichever frame it had reached.
  store()["ankIsOk"] = true;
  DaTi::getInstance().close();
  EXPECT_FALSE(you->visible);
  EXPECT_FALSE(cat->isPlaying());
  EXPECT_EQ(cat->currentFrame(), 1);
}

TEST_F(RoomSceneTest, ChildrenStandOnTheirSpots) {
  struct Case {
    int state1, state2;
    int on2, on3;  // child key on state_2 and state_3, 0 when empty
  };
  // State 2 asks for state_2 and state 3 for state_3, while states 1 and 4 leave a child off both.
  // When both want the same spot, child 1 gets it and child 2 moves to the other: 2,2 gives 1 and
  // 2, while 3,3 gives 2 on state_2 and 1 on state_3.
  for (const Case& c : {Case{2, 2, 1, 2}, Case{3, 1, 0, 1}, Case{3, 3, 2, 1}, Case{4, 2, 2, 0}, Case{1, 4, 0, 0},
                        Case{2, 3, 1, 2}}) {
    SCOPED_TRACE(std::to_string(c.state1) + "," + std::to_string(c.state2));
    store()["babysInfo"]["1"]["state"] = c.state1;
    store()["babysInfo"]["2"]["state"] = c.state2;
    room().setState();
    // Spots are indexed from zero, so 0 is state_2 and 1 is state_3.
    ChildFigure& s2 = room().figures().spot(0);
    ChildFigure& s3 = room().figures().spot(1);
    EXPECT_EQ(s2.baby, c.on2);
    EXPECT_EQ(s3.baby, c.on3);
    EXPECT_EQ(s2.mc->visible, c.on2 != 0);
    EXPECT_EQ(s3.mc->visible, c.on3 != 0);
  }
}

TEST_F(RoomSceneTest, FiguresWearTheChildsSexAndCostume) {
  store()["babysInfo"]["1"]["state"] = 2;
  store()["babysInfo"]["2"]["state"] = 3;
  store()["dressID"] = Json::array({4, 999});  // child 2's costume is not a frame of the figure
  room().setState();
  ChildFigure& s2 = room().figures().spot(0);
  ChildFigure& s3 = room().figures().spot(1);
  EXPECT_EQ(s2.mc->currentFrame(), 1);
  EXPECT_EQ(s3.mc->currentFrame(), 2);
  EXPECT_TRUE(s2.man->visible);
  // The costume number is used as the frame number: 4 shows frame 4. For 999 there is no such
  // frame, so the clip is hidden instead of showing a wrong costume.
  EXPECT_EQ(s2.man->currentFrame(), 4);
  EXPECT_FALSE(s3.man->visible);
}

// Puts child 1 on state_2 and child 2 on state_3 and gives each of two actions a single line, so
// the text in the bubble tells which action was read. Tests call redraw() to decide whether a cue
// appears, then tap a child.
class RoomSpeechTest : public RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    // Lines by action, then label (the sample account has label 2), then pool.
    GameGlobals::speak_config = Json::parse(R"([
      [[], [["今天也要好好练功！"], [], [], [], []]],
      [[], [["床好软呀。"], [], [], [], []]]])");
    store()["babysInfo"]["1"]["state"] = 2;
    store()["babysInfo"]["2"]["state"] = 3;
  }
  // The constant source is in force only while setState() draws and is then replaced by an empty
  // one, so later draws are not stuck on the same number.
  void redraw(double draw) {
    app.rt().setRandomSource([draw] { return draw; });
    room().setState();
    app.rt().setRandomSource({});
  }
  ChildFigures& figures() { return room().figures(); }
};

TEST_F(RoomSpeechTest, CueThenOneLineInTheBubbleForTwentySeconds) {
  redraw(0.5);
  EXPECT_TRUE(figures().isShowSpeak);
  EXPECT_TRUE(figures().spot(0).speak->visible);
  EXPECT_FALSE(figures().spot(1).speak->visible) << "only the current child speaks";
  ASSERT_TRUE(tapIn(room(), "state_2"));
  EXPECT_TRUE(figures().sayShown());
  EXPECT_EQ(figures().sayText(), "今天也要好好练功！");
  auto* say = rt::findByPath(room().background(), "say_mc");
  EXPECT_DOUBLE_EQ(say->x, 646);
  EXPECT_DOUBLE_EQ(say->y, 362);
  EXPECT_FALSE(figures().spot(0).speak->visible);
  // Together with the next step this brackets the limit: still open after 19 900 ms, closed after
  // 20 100 ms.
  app.advance(19900);
  EXPECT_TRUE(figures().sayShown());
  app.advance(200);
  EXPECT_FALSE(figures().sayShown());
  ASSERT_TRUE(tapIn(room(), "state_2"));
  EXPECT_FALSE(figures().sayShown()) << "one cue gives one line";
}

TEST_F(RoomSpeechTest, TapWhileTheBubbleShowsClosesIt) {
  redraw(0.5);
  ASSERT_TRUE(tapIn(room(), "state_2"));
  ASSERT_TRUE(figures().sayShown());
  ASSERT_TRUE(tapIn(room(), "state_2"));
  EXPECT_FALSE(figures().sayShown());
  // Zero means that no close timer is left. One still running could shut a later bubble too early.
  EXPECT_EQ(figures().closeSayInt, 0u);
}

TEST_F(RoomSpeechTest, OtherChildOrNoCueDoesNothing) {
  redraw(0.5);
  // Child 2 stands here, but the cue belongs to child 1, so the tap opens nothing.
  ASSERT_TRUE(tapIn(room(), "state_3"));
  EXPECT_FALSE(figures().sayShown());
  redraw(0.3);  // a draw of 0.3 is not above 0.3: no cue
  EXPECT_FALSE(figures().isShowSpeak);
  ASSERT_TRUE(tapIn(room(), "state_2"));
  EXPECT_FALSE(figures().sayShown());
}

TEST_F(RoomSpeechTest, PollHidesTheBubbleAndAnUnknownLabelSpeaksNothing) {
  // No entry exists for label 99. The bubble still opens, with empty text, so the lookup must
  // tolerate an index past the end.
  store()["info"]["lable_id"] = 99;
  redraw(0.5);
  ASSERT_TRUE(tapIn(room(), "state_2"));
  EXPECT_TRUE(figures().sayShown());
  EXPECT_EQ(figures().sayText(), "");
  room().hadeSay_mc();
  EXPECT_FALSE(figures().sayShown());
}

// `find` becomes everydayFind: the number of the day's spot, then a flag that is 1 once its scroll
// is found. `spot` is the path to tap, and `sends` tells whether that tap may ask the server.
struct ScrollCase {
  const char* name;
  Json find;
  const char* spot;
  bool sends;
};

// Built on HomeSceneTest because the patch has to be merged before sign-in, and
// RoomSceneTest::SetUp() would already have signed in without it.
class RoomHiddenScrollTest : public HomeSceneTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(RoomHiddenScrollTest, OnlyTodaysUnfoundSpotInTheRoomTakesTaps) {
  const ScrollCase& c = GetParam();
  enter({{"everydayFind", c.find}});
  toRoom();
  ASSERT_TRUE(tapIn(room(), c.spot));
  EXPECT_EQ(sent("FindFragment"), c.sends ? 1u : 0u);
  if (c.sends) { EXPECT_EQ(http().find("FindFragment")->field("pos"), "13"); }
}

INSTANTIATE_TEST_SUITE_P(Spots, RoomHiddenScrollTest,
                         ::testing::Values(ScrollCase{"TodaysSpot", {13, 0}, "zhaoCha/j13", true},
                                           ScrollCase{"AnotherSpot", {13, 0}, "zhaoCha/j14", false},
                                           ScrollCase{"AlreadyFound", {13, 1}, "zhaoCha/j13", false},
                                           ScrollCase{"InTheCourtyard", {7, 0}, "zhaoCha/j17", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scene_test
