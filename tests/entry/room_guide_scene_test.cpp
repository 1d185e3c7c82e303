// The room's guide chain for a new player and the one-time pointer to the fragment scrolls.
#include <gtest/gtest.h>

#include "core/DianJiBangZhu.h"
#include "entry/YinDao2.h"
#include "events/ZhunBeiBaoGuo.h"
#include "martial/CangJingGe.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

// Unlike the other scene fixtures, SetUp() here only prepares the config. Each test enters the
// game itself, because the account data at that moment decides whether the chain or the prompt
// appears.
class RoomGuideTest : public HomeSceneTest {
 protected:
  explicit RoomGuideTest(int w = 640, int h = 960) : HomeSceneTest(w, h) {}
  void SetUp() override {
    GameGlobals::config["guide_task"] = Json::parse(R"([{"id": 1, "help_desc": "点击包裹，为娃准备出游的行囊。"}])");
  }
  YinDao2& overlay() { return YinDao2::getInstance(); }
  // The step on show, 0 when the overlay is closed.
  int step() { return overlay().isShowing() ? overlay().step() : 0; }
  void closeStep() { ASSERT_TRUE(app.tap("YDDJ_MC/close_mc", GameGlobals::top.get())); }
  bool flag0() { return rt::jint(rt::jat(store()["isNewPlayers"], 0)) == 1; }
  // A drag on the room itself, with the top layer's overlays set aside for the gesture
  // (a gesture on the guide overlay would close its step): whether it moved the room.
  bool drags() {
    // Stops any movement left over, so that a change of x can only come from the drag below.
    room().drag.stop();
    double before = room().x;
    GameGlobals::top->visible = false;
    app.drag(320, 300, 250, 300);
    GameGlobals::top->visible = true;
    bool moved = room().x != before;
    // Lets the movement after the release run out before the old position is restored. Otherwise
    // the room could drift on and upset later position checks.
    app.advance(700);
    room().drag.stop();
    room().x = before;
    return moved;
  }
  // Task 1, not yet finished, is what starts the chain. Other tasks are passed in to show that it
  // stays away.
  void newPlayer(const Json& task = {{"id", 1}, {"finish", 0}}) { enter({{"curGuideTask", task}}, false); }
};

// The steps run 7, 8, a message, 5, 6, a second message, 15, 16. Closing a step or confirming a
// message starts the next one.
TEST_F(RoomGuideTest, ChainRunsItsStepsInOrder) {
  newPlayer();
  ASSERT_EQ(GameGlobals::nowPage, "room");
  EXPECT_EQ(step(), 7);
  EXPECT_FALSE(drags());

  closeStep();
  EXPECT_EQ(http().count("GuideTaskInfo"), 1u) << "the task tab fetches the current task";
  // Step 8 is already on show while the task request is still unanswered, so the chain does not
  // wait for the server.
  EXPECT_EQ(step(), 8);
  ASSERT_TRUE(http().ok("GuideTaskInfo", {{"id", 1}, {"finish", 0}}));

  closeStep();
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(boxText(), "点击包裹，为娃准备出游的行囊。");
  // The flag is still unset while the first message is open, so it is not the start of the chain
  // that sets it.
  EXPECT_FALSE(flag0());
  tapBox("yes_bt");

  EXPECT_EQ(step(), 5);
  EXPECT_TRUE(flag0()) << "set when step 5 starts";
  EXPECT_EQ(rt::jint(rt::jat(app.store().records[LocalData::kName]["isNewPlayers"], 0)), 1) << "and stored";
  closeStep();
  EXPECT_TRUE(ZhunBeiBaoGuo::getInstance().isOpen());
  EXPECT_EQ(step(), 6);
  EXPECT_FALSE(drags());

  closeStep();
  EXPECT_EQ(boxText(), "包裹准备好了,开始娃的江湖奇遇之旅吧。");
  EXPECT_TRUE(room().isMove) << "the room drags while that message is open";
  tapBox("yes_bt");

  EXPECT_EQ(step(), 15);
  EXPECT_FALSE(room().isMove);
  closeStep();
  EXPECT_FALSE(ZhunBeiBaoGuo::getInstance().isOpen());
  EXPECT_EQ(step(), 16);
  // Step 16 only points at the hourglass. The request must not go out until that step is closed.
  EXPECT_EQ(http().count("CleanCD"), 0u);

  closeStep();
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(http().count("CleanCD"), 1u) << "the chain ends by pressing the hourglass";
  EXPECT_TRUE(room().isMove);
  EXPECT_TRUE(drags());
}

TEST_F(RoomGuideTest, HelpBeforeTheTaskArrivedStillContinues) {
  newPlayer();
  closeStep();
  // The message text comes from the guide_task config, so it can be shown without the answer.
  closeStep();  // step 8 closed before GuideTaskInfo has answered
  EXPECT_EQ(boxText(), "点击包裹，为娃准备出游的行囊。");
  tapBox("yes_bt");
  EXPECT_EQ(step(), 5);
}

class NoChainTest : public RoomGuideTest, public ::testing::WithParamInterface<Json> {};

TEST_P(NoChainTest, WithoutTheFirstOpenTaskTheRoomWorksAsUsual) {
  newPlayer(GetParam());
  ASSERT_EQ(GameGlobals::nowPage, "room");
  EXPECT_EQ(step(), 0);
  EXPECT_FALSE(boxOpen()) << "no prompt either while flag 0 is unset";
  EXPECT_TRUE(drags());
  ASSERT_TRUE(tapIn(room(), "ready_bt"));
  EXPECT_TRUE(ZhunBeiBaoGuo::getInstance().isOpen());
}

// The cases are no task at all, an open task with another id, and task 1 already finished. Each
// one lacks a part of what the chain needs.
INSTANTIATE_TEST_SUITE_P(Tasks, NoChainTest,
                         ::testing::Values(Json::array(), Json{{"id", 2}, {"finish", 0}},
                                           Json{{"id", 1}, {"finish", 1}}));

TEST_F(RoomGuideTest, StepsSevenAndEightSitHalfTheGapLower) {
  newPlayer();
  EXPECT_DOUBLE_EQ(overlay().y(), GameGlobals::gapHeight / 2);
}

class TallRoomGuideTest : public RoomGuideTest {
 protected:
  TallRoomGuideTest() : RoomGuideTest(1080, 2160) {}
};

TEST_F(TallRoomGuideTest, OverlayOffsetsByStep) {
  newPlayer();
  // 1080 x 2160 scaled to a width of 640 is 1280 high. That is 320 more than 960, and half of it
  // is 160.
  EXPECT_DOUBLE_EQ(overlay().y(), 160);
  closeStep();
  EXPECT_DOUBLE_EQ(overlay().y(), 160);
  closeStep();
  tapBox("yes_bt");
  EXPECT_EQ(step(), 5);
  // The travel bag's step follows the room's stretch: its ring at the bag's height.
  const rt::Rect ring = rt::findByPath(overlay().view().get(), "ring_5")->getBounds(nullptr);
  const rt::Rect bag = rt::findByPath(room().background(), "ready_bt")->getBounds(nullptr);
  // Ring and bag are both measured with getBounds(nullptr), so their heights can be compared. The
  // centre of the ring has to fall within the bag, which holds without a fixed number for the
  // stretch.
  const double ringY = ring.y + ring.height / 2;
  EXPECT_TRUE(ringY >= bag.y && ringY <= bag.bottom()) << "ring at " << ringY << ", bag " << bag.y << "–" << bag.bottom();
}

class ScrollPromptTest : public RoomGuideTest {
 protected:
  void enterWithPrompt() {
    GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山"}])");
    // Flag 0 is already set, which marks the chain as done, and isFirstReady asks for the prompt.
    // The account is stored before signing in so that the game finds it there.
    storeAccount({{"isNewPlayers", {1}}, {"isFirstReady", true}});
    toSdkSignIn();
    sdkSignedIn();
    answerLogin();
    answerSnapshot();
    // These two requests are answered only if they are waiting, since answering is not possible
    // without one.
    if (http().find("UserEvent")) quietPoll();
    app.frame();
    if (http().find("Event")) answerEvent();
    app.advance(100);
  }
};

TEST_F(ScrollPromptTest, OkSlidesTheRoomThenShowsStep3ThenTheScrolls) {
  enterWithPrompt();
  EXPECT_FALSE(boxOpen()) << "the prompt waits for the room";
  toRoom();
  EXPECT_EQ(boxText(), "据说天机老人有绝世武学，赠予有缘人,去碰碰运气？");
  // The mark is cleared when the prompt appears, before any button is pressed, so the prompt
  // cannot come twice.
  EXPECT_FALSE(rt::jbool(store()["isFirstReady"]));
  EXPECT_FALSE(rt::jbool(app.store().records[LocalData::kName]["isFirstReady"])) << "stored at once";
  tapBox("yes_bt");
  EXPECT_FALSE(room().isMove);
  app.advance(300);
  // After 300 ms the slide is nearly over but step 3 is not yet shown. It waits until the room
  // rests at exactly -260.
  EXPECT_LT(room().x, -250);
  EXPECT_EQ(step(), 0);
  app.advance(400);
  EXPECT_DOUBLE_EQ(room().x, -260);
  EXPECT_EQ(step(), 3);
  EXPECT_FALSE(drags());
  closeStep();
  EXPECT_EQ(CangJingGe::getInstance().parent(), GameGlobals::top.get());
  EXPECT_FALSE(DianJiBangZhu::getInstance().isOpen());
  // The scrolls open at once and their help page follows a moment later, so it is checked again
  // after 200 ms.
  app.advance(200);
  EXPECT_TRUE(DianJiBangZhu::getInstance().isOpen());
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 2);
  EXPECT_TRUE(room().isMove);
}

TEST_F(ScrollPromptTest, CancelEndsItForGood) {
  enterWithPrompt();
  toRoom();
  tapBox("no_bt");
  EXPECT_EQ(step(), 0);
  // Leaving for the forecourt and coming back makes a new visit, the moment at which the prompt
  // would appear if it were still due.
  ASSERT_TRUE(tapIn(room(), "forecourt_bt"));
  toRoom();
  EXPECT_FALSE(boxOpen());
}

TEST_F(RoomGuideTest, PromptComesOnTheVisitAfterTheChain) {
  newPlayer();
  closeStep();
  closeStep();
  tapBox("yes_bt");
  // The first loop closes steps 5 and 6 and the second closes 15 and 16, with the travel message
  // confirmed in between.
  for (int i = 0; i < 2; ++i) closeStep();
  tapBox("yes_bt");
  for (int i = 0; i < 2; ++i) closeStep();
  ASSERT_EQ(step(), 0);
  ASSERT_TRUE(http().ok("CleanCD", {{"info", {{"leftCleanCDTimes", 2}}}}));
  quietPoll();
  // Gives a late prompt time to appear, so the check does not pass merely because it came too
  // early.
  app.advance(2000);
  EXPECT_FALSE(boxOpen()) << "not in the same visit";
  ASSERT_TRUE(tapIn(room(), "forecourt_bt"));
  toRoom();
  EXPECT_EQ(boxText(), "据说天机老人有绝世武学，赠予有缘人,去碰碰运气？");
}

}  // namespace
}  // namespace scene_test
