// The newcomer task tab: fetching and showing the task, help and claim, collapsing,
// the replies it may get, the claim chains of tasks 2 and 3 and the last task.
#include <gtest/gtest.h>

#include "core/DuiHua.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "entry/TiShiGL.h"
#include "entry/XinShouRenWu.h"
#include "entry/YinDao2.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "social/JiangLi.h"
#include "support/RecordingScreens.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// Runs the task tab alone on the middle layer, with the test playing the server. A tap on tip_mc
// requests GuideTaskInfo; the reply selects a row of this table, slides the panel out and sets its
// button to help (frame 1) or claim (frame 2). A claim requests GuideTaskAward, and a reply with
// awards opens the reward popup and asks for the next task at once. Closing that popup starts
// whatever follows the claimed task, so tests must answer, close and tap in this order.
const char* kTasks = R"([
  {"id": 1, "desc": "出游一次", "help_desc": "点击包裹，为娃准备出游的行囊。", "need_id": 3, "zhang": "第一章", "title": "出游", "next_id": 2},
  {"id": 2, "desc": "升到2级", "help_desc": "多出游几次吧。", "need_id": 0, "next_id": 3},
  {"id": 3, "desc": "加入门派", "help_desc": "门派在后山。", "need_id": 15, "next_id": 4},
  {"id": 4, "desc": "打造一件装备", "help_desc": "去装备界面。", "need_id": 4, "next_id": 0}])";

class TaskTabTest : public ScreenTest {
 protected:
  TaskTabTest() {
    // The store and the task table are in place before startAddEvent() lets the tab take its first
    // tap.
    QingLuo::data = std::make_shared<LocalData>();
    GameGlobals::config["guide_task"] = Json::parse(kTasks);
    GameGlobals::gapHeight = 100;
    tab = XinShouRenWu::create();
    tab->y = 800;
    GameGlobals::middle->addChild(tab);
    tab->startAddEvent();
  }
  std::string path(const std::string& p) { return "middle/XinShouRenWu/XSRW_MC/" + p; }
  bool tap(const std::string& p) { return app.tap(path(p)); }
  // A tap on the tab answered with `task`, and the slide let through.
  void fetch(const Json& task) {
    ASSERT_TRUE(tap("tip_mc"));
    ASSERT_TRUE(app.http().ok("GuideTaskInfo", task));
    // By then the slide has ended, so positions can be compared with their exact end values.
    run(600);
  }
  // The claim button answered with `awards`, and the next task that it asks for at once
  // with `next` (when given).
  void claim(const Json& awards = Json::array({{{"award", "coin"}, {"num", 500}}}),
             const Json& next = {{"id", 1}, {"finish", 0}}) {
    ASSERT_TRUE(tap("content_mc/this_bt"));
    ASSERT_TRUE(app.http().ok("GuideTaskAward", awards));
    // The follow-up request exists only when the awards were accepted, hence the find(). Passing
    // nullptr as `next` leaves it pending for the test to look at.
    if (!next.is_null() && app.http().find("GuideTaskInfo")) { ASSERT_TRUE(app.http().ok("GuideTaskInfo", next)); }
  }
  double x(const std::string& p) { return app.find(path(p))->x; }
  // A closed box reads as an empty string, so one comparison covers both the text and whether the
  // box is open.
  std::string box() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  void closeStep() { ASSERT_TRUE(app.tap("top/YDDJ_MC/close_mc")); }

  std::shared_ptr<XinShouRenWu> tab;
};

TEST_F(TaskTabTest, ATapFetchesTheTaskAndSlidesThePanelOut) {
  EXPECT_DOUBLE_EQ(x("content_mc"), XinShouRenWu::kPanelHidden);
  ASSERT_TRUE(tap("tip_mc"));
  auto* req = app.http().find("GuideTaskInfo");
  ASSERT_NE(req, nullptr);
  EXPECT_TRUE(req->hasField("token"));
  ASSERT_TRUE(app.http().ok("GuideTaskInfo", {{"id", 1}, {"finish", 0}}));
  run(600);
  EXPECT_TRUE(tab->expanded());
  EXPECT_DOUBLE_EQ(x("content_mc"), 0);
  // Panel and tip trade places: expanded, the panel is at 0 and the tip at kTipHidden; collapsed,
  // the panel is at kPanelHidden and the tip at 0.
  EXPECT_DOUBLE_EQ(x("tip_mc"), XinShouRenWu::kTipHidden);
  EXPECT_EQ(dynamic_cast<rt::TextField*>(app.find(path("content_mc/show_txt")))->text(), "出游一次");
  EXPECT_EQ(tab->actionFrame(), 1);
  EXPECT_FALSE(tab->doneShown());
}

TEST_F(TaskTabTest, AFinishedTaskOffersTheClaimWithAMarkAsWideAsItsText) {
  fetch({{"id", 2}, {"finish", 1}});
  EXPECT_EQ(tab->actionFrame(), 2);
  EXPECT_TRUE(tab->doneShown());
  auto* text = app.find(path("content_mc/show_txt"));
  // The mark has to follow the width of the current text, since each task has a description of its
  // own length.
  EXPECT_NEAR(app.find(path("content_mc/over_mc"))->width(), text->width(), 0.01);
  EXPECT_EQ(tab->lastFinished(), 2);
  // Fetching again with the panel open swaps the finished task 2 for an unfinished task 3, so the
  // claim button and the mark must both be undone.
  ASSERT_TRUE(tap("tip_mc"));
  ASSERT_TRUE(app.http().ok("GuideTaskInfo", {{"id", 3}, {"finish", 0}}));
  EXPECT_EQ(tab->actionFrame(), 1);
  EXPECT_FALSE(tab->doneShown());
}

TEST_F(TaskTabTest, HelpOpensTheGuideTipOnTheTasksTopic) {
  fetch({{"id", 1}, {"finish", 0}});
  ASSERT_TRUE(tap("content_mc/this_bt"));
  // The same button gives help on frame 1 and claims on frame 2, so no award may be requested
  // here.
  EXPECT_EQ(app.http().sentCount("GuideTaskAward"), 0u);
  ASSERT_TRUE(TiShiGL::getInstance().isOpen());
  // The topic is the need_id of task 1 in the table.
  EXPECT_EQ(TiShiGL::getInstance().topic(), 3);
  EXPECT_NE(TestApp::texts(TiShiGL::getInstance().view().get()).find("点击包裹，为娃准备出游的行囊。"), std::string::npos);
}

TEST_F(TaskTabTest, WhereATapCollapsesTheTab) {
  fetch({{"id", 1}, {"finish", 0}});
  ASSERT_TRUE(tap("content_mc/show_txt"));
  run(600);
  EXPECT_TRUE(tab->expanded()) << "the task text itself";

  ASSERT_TRUE(tap("tip_mc"));  // the tab while expanded: fetched again, still open
  // Answered requests no longer count here, so the 1 is the new request and not the one from
  // fetch().
  EXPECT_EQ(app.http().count("GuideTaskInfo"), 1u);
  ASSERT_TRUE(app.http().ok("GuideTaskInfo", {{"id", 1}, {"finish", 0}}));
  EXPECT_TRUE(tab->expanded());

  app.tapAt(320, 200);  // the scene outside
  run(600);
  EXPECT_FALSE(tab->expanded());
  EXPECT_DOUBLE_EQ(x("content_mc"), XinShouRenWu::kPanelHidden);
  EXPECT_DOUBLE_EQ(x("tip_mc"), 0);

  fetch({{"id", 1}, {"finish", 0}});
  ASSERT_TRUE(tap("content_mc/back_bt"));
  run(600);
  EXPECT_FALSE(tab->expanded());
  // The sent list keeps answered requests as well, so an unchanged size means that a tap outside a
  // collapsed tab asks for nothing.
  const size_t sent = app.http().sent.size();
  app.tapAt(320, 200);
  EXPECT_EQ(app.http().sent.size(), sent);
}

TEST_F(TaskTabTest, TheTabsButtonsClickAsEveryButtonDoes) {
  app.audio().lengths["sound_dj1"] = 100;
  auto clicks = [&] {
    int n = 0;
    for (auto& l : app.audio().log)
      if (l.rfind("play sound_dj1@0 0.5", 0) == 0) ++n;
    return n;
  };
  fetch({{"id", 1}, {"finish", 0}});
  EXPECT_EQ(clicks(), 1) << "tip_mc";
  ASSERT_TRUE(tap("content_mc/back_bt"));
  EXPECT_EQ(clicks(), 2) << "back_bt";
  run(600);
  fetch({{"id", 1}, {"finish", 0}});
  ASSERT_TRUE(tap("content_mc/this_bt"));
  // The second fetch() taps tip_mc and makes the third click, so this_bt is the fourth.
  EXPECT_EQ(clicks(), 4) << "this_bt";
}

TEST_F(TaskTabTest, AListMeansNoTaskIsLeft) {
  fetch({{"id", 1}, {"finish", 0}});
  ASSERT_TRUE(tap("tip_mc"));
  ASSERT_TRUE(app.http().ok("GuideTaskInfo", Json::array()));
  EXPECT_FALSE(tab->visible);
  // Hiding is not enough: the tab must also stop reacting, because no further task will come.
  EXPECT_FALSE(tab->takesTaps());
  EXPECT_FALSE(tab->expanded());
}

TEST_F(TaskTabTest, AReplyThatNamesNoTaskLeavesTheTabAsItWas) {
  // Null, an empty object, text, an object without an id and a bare number. The tab must survive
  // each one and keep taking taps, or the next round could not even send its request.
  for (Json reply : {Json(), Json::object(), Json("任务"), Json{{"finish", 1}}, Json(7)}) {
    ASSERT_TRUE(tap("tip_mc"));
    ASSERT_TRUE(app.http().ok("GuideTaskInfo", reply)) << reply.dump();
    EXPECT_FALSE(tab->expanded()) << reply.dump();
    EXPECT_TRUE(tab->visible);
    EXPECT_TRUE(tab->takesTaps());
  }
}

TEST_F(TaskTabTest, ATaskMissingFromTheTableShowsTheFirstRow) {
  // Two irregular values at once: an id with no row, which falls back to the first row, and
  // `finish` as text instead of a number.
  fetch({{"id", 99}, {"finish", "0"}});
  EXPECT_EQ(rt::jstr(tab->taskRow(), "desc"), "出游一次");
  // With no rows there is nothing to fall back to, and the text must come out empty.
  GameGlobals::config["guide_task"] = Json::array();
  fetch({{"id", 1}, {"finish", 0}});
  EXPECT_EQ(dynamic_cast<rt::TextField*>(app.find(path("content_mc/show_txt")))->text(), "");
}

TEST_F(TaskTabTest, WithoutTapsTheTabDoesNothing) {
  tab->startAddEvent();  // a second call changes nothing
  ASSERT_TRUE(tap("tip_mc"));
  EXPECT_EQ(app.http().count("GuideTaskInfo"), 1u);
  ASSERT_TRUE(app.http().ok("GuideTaskInfo", Json::array()));
  // Shown again by hand so that the tap can land. This tells a tab that has stopped listening from
  // one that is merely out of sight.
  tab->visible = true;
  ASSERT_TRUE(tap("tip_mc"));
  // sentCount() includes answered requests, so 1 means the second tap added none.
  EXPECT_EQ(app.http().sentCount("GuideTaskInfo"), 1u);
}

TEST_F(TaskTabTest, TheLastClaimHidesTheTabAndCongratulatesTwoSecondsLater) {
  fetch({{"id", 4}, {"finish", 1}});
  // Two awards are sent, but the popup presents the first, item 1101. The nullptr keeps the next
  // request open for the check below.
  claim(Json::array({{{"award", "item"}, {"id", "1101"}, {"num", 2}}, {{"award", "coin"}, {"num", 9}}}), nullptr);
  HuoDeWuPing& popup = HuoDeWuPing::getInstance();
  ASSERT_TRUE(popup.parent());
  EXPECT_EQ(popup.text(), "恭喜，完成任务，获得奖励：");
  EXPECT_EQ(popup.award().award, "item");
  EXPECT_EQ(popup.award().id, "1101");
  EXPECT_EQ(app.http().count("GuideTaskInfo"), 1u) << "the next task is asked for at once";
  ASSERT_TRUE(app.http().ok("GuideTaskInfo", Json::array()));
  EXPECT_FALSE(tab->visible);
  // This and the next step bracket the two seconds: nothing after 1900 ms, the message after 2100
  // ms.
  run(1900);
  EXPECT_EQ(box(), "");
  run(200);
  EXPECT_EQ(box(), "恭喜！您已完成所有引导任务。更多狗血剧情请自由探索！");
}

TEST_F(TaskTabTest, AClaimWithoutAwardsDoesNothing) {
  // An empty list, false, null and an empty object all count as no awards: no popup opens and no
  // next task is requested.
  for (Json reply : {Json::array(), Json(false), Json(), Json::object()}) {
    fetch({{"id", 2}, {"finish", 1}});
    claim(reply);
    EXPECT_EQ(HuoDeWuPing::getInstance().parent(), nullptr) << reply.dump();
    EXPECT_EQ(app.http().count("GuideTaskInfo"), 0u) << reply.dump();
  }
}

TEST_F(TaskTabTest, ARefusedClaimKeepsTheClaimButton) {
  fetch({{"id", 2}, {"finish", 1}});
  ASSERT_TRUE(tap("content_mc/this_bt"));
  ASSERT_TRUE(app.http().refuse("GuideTaskAward", 1, "任务未完成"));
  EXPECT_EQ(box(), "任务未完成");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));  // a tap outside: the tab collapses, as any would
  // Neither the refusal nor the collapse resets the button, so the finished task can still be
  // claimed.
  EXPECT_EQ(tab->actionFrame(), 2);
  EXPECT_EQ(tab->lastFinished(), 2);
}

TEST_F(TaskTabTest, TaskTwoLeadsToTodaysSignInWhileItIsUnclaimed) {
  // Zero received days means that today's sign-in reward is still open, which is the condition for
  // the chain that follows.
  QingLuo::data->data["info"] = {{"playerSign", {{"received_day_num", 0}}}};
  fetch({{"id", 2}, {"finish", 1}});
  // Task 3 has already arrived when the popup is closed. The chain must therefore go by the task
  // that was claimed, not by the one the tab now holds.
  claim(Json::array({{{"award", "coin"}, {"num", 500}}}), {{"id", 3}, {"finish", 0}});
  EXPECT_FALSE(JiangLi::getInstance().isOpen);
  ASSERT_TRUE(app.tap("top/HuoDeWuPing/HDWP_MC/close_mc"));
  EXPECT_TRUE(JiangLi::getInstance().isOpen);
  EXPECT_EQ(box(), "炒楼挺烧钱的吧？铜板不够用了吧？嘿嘿，跟我来吧，让你感受一下制作组的慷慨！");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  YinDao2& steps = YinDao2::getInstance();
  ASSERT_TRUE(steps.isShowing());
  EXPECT_EQ(steps.step(), 24);
  EXPECT_DOUBLE_EQ(steps.y(), 50);
  closeStep();
  // Closing step 24 opens the calendar and moves on to step 25; the reward itself is requested
  // only when step 25 closes.
  EXPECT_EQ(testing_support::recordedScreens().calls, (std::vector<std::string>{"open LoginCalendar"}));
  EXPECT_EQ(app.http().find("LoginAward"), nullptr) << "no claim before step 25 closes";
  EXPECT_EQ(steps.step(), 25);
  EXPECT_DOUBLE_EQ(steps.y(), 50) << "step 25 keeps the place";
  closeStep();
  // The list is unchanged, so the second close did not open the calendar again.
  EXPECT_EQ(testing_support::recordedScreens().calls, (std::vector<std::string>{"open LoginCalendar"}));
  EXPECT_NE(app.http().find("LoginAward"), nullptr) << "today's reward claimed";
  EXPECT_FALSE(steps.isShowing());
}

TEST_F(TaskTabTest, TaskTwoWithTodaysSignInClaimedShowsOnlyThePopup) {
  // The only difference from the previous setup is this 1, and it is enough to drop the whole
  // chain.
  QingLuo::data->data["info"] = {{"playerSign", {{"received_day_num", 1}}}};
  fetch({{"id", 2}, {"finish", 1}});
  claim();
  ASSERT_TRUE(app.tap("top/HuoDeWuPing/HDWP_MC/close_mc"));
  EXPECT_EQ(box(), "");
  EXPECT_FALSE(YinDao2::getInstance().isShowing());
  EXPECT_FALSE(JiangLi::getInstance().isOpen);
}

TEST_F(TaskTabTest, TaskThreeLeadsThroughTheTravellersToTheTrainingHub) {
  auto hub = [] { return testing_support::recordedScreens().count("open TrainingHub"); };
  fetch({{"id", 3}, {"finish", 1}});
  claim();
  ASSERT_TRUE(app.tap("top/HuoDeWuPing/HDWP_MC/close_mc"));
  DuiHua& talk = DuiHua::getInstance();
  ASSERT_TRUE(talk.isPlaying());
  bool closingCard = false;
  // The number of cards is left open, but six taps are the limit, so a dialogue that never ends
  // fails the assertion below instead of looping forever.
  for (int i = 0; i < 6 && talk.isPlaying(); ++i) {
    // The card is read before the tap that replaces it. The space at the end is part of the text
    // searched for.
    closingCard = closingCard || TestApp::texts(talk.view().get()).find("前往一探究竟 ") != std::string::npos;
    app.tapAt(320, 500);
    run(1000);
  }
  EXPECT_TRUE(closingCard);
  ASSERT_FALSE(talk.isPlaying());
  YinDao2& steps = YinDao2::getInstance();
  ASSERT_TRUE(steps.isShowing());
  EXPECT_EQ(steps.step(), 17);
  EXPECT_DOUBLE_EQ(steps.y(), 50);
  // The end of the dialogue only brings up step 17; the hub waits until that step is closed.
  EXPECT_EQ(hub(), 0u);
  closeStep();
  EXPECT_EQ(hub(), 1u);
}

TEST_F(TaskTabTest, AnyOtherClaimEndsWithThePopup) {
  // Task 1 stands for the tasks without a chain: after the popup there is no dialogue, no guide
  // step and no message.
  fetch({{"id", 1}, {"finish", 1}});
  claim();
  ASSERT_TRUE(app.tap("top/HuoDeWuPing/HDWP_MC/close_mc"));
  EXPECT_FALSE(DuiHua::getInstance().isPlaying());
  EXPECT_FALSE(YinDao2::getInstance().isShowing());
  EXPECT_EQ(box(), "");
}

TEST_F(TaskTabTest, HelpBeforeAnyTaskReadsTheSnapshotsTask) {
  // Nothing has been fetched yet, so the help text has to come from curGuideTask in the snapshot.
  QingLuo::data->data["info"] = {{"curGuideTask", {{"id", 3}, {"finish", 0}}}};
  tab->showTaskHelp();
  EXPECT_EQ(box(), "门派在后山。");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // The snapshot still names task 3, so getting the help of task 2 below shows that a fetched task
  // takes precedence.
  fetch({{"id", 2}, {"finish", 0}});
  tab->showTaskHelp();
  EXPECT_EQ(box(), "多出游几次吧。");
}

}  // namespace
