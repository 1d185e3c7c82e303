// The entry road's screens opened and closed at a tall, a standard and a tablet screen:
// nothing an open started outlives its close; the screens made for one showing leave
// nothing behind on the chooser or the replay when they are dropped.
#include <gtest/gtest.h>

#include <functional>

#include "Item/ClickBox.h"
#include "Item/ServerFuBox.h"
#include "Item/ServerFuItem.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "entry/GongGaoPai.h"
#include "entry/JKTEST.h"
#include "entry/XinShouRenWu.h"
#include "entry/XuanFu.h"
#include "entry/YinDao.h"
#include "entry/YongHuDengLu.h"
#include "entry/ZhuCheZhangHao.h"
#include "events/PiKi.h"
#include "gdata/LocalData.h"
#include "platform/Tween.h"
#include "support/Lifetime.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {


// The parameter is a screen width and height, which the test hands to TestApp before anything is
// drawn. Leaks are judged by comparing the live counts of listeners, display objects and tweens
// before and after a showing, so whatever is kept for the whole run must exist before the first
// count is taken.
class EntryLifetimeTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EntryLifetimeTest, NothingOutlivesTheClose) {
  TestApp app(GetParam().first, GetParam().second);
  loadUiSymbols();
  addLayers();
  QingLuo::data = std::make_shared<LocalData>();
  GameGlobals::isTest = true;
  GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山", "area": 1}, {"id": 2, "name": "落霞谷", "area": 0}])");
  // The one guide task has id 1, the same id the GuideTaskInfo reply names further down.
  GameGlobals::config["guide_task"] = Json::parse(R"([{"id": 1, "desc": "出游一次", "next_id": 2}])");
  HttpQQ::setSession("t", "7", "1");
  auto tab = XinShouRenWu::create();
  GameGlobals::middle->addChild(tab);
  tab->startAddEvent();
  // The session's user 7 is both the first fighter and the winner. The fight needs at least one pk
  // entry: the skip button tapped below appears only with the first entry, and a fight without
  // entries ends by itself.
  const Json fight = {{"info", {{"user1", {{"id", "7"}, {"name", "甲"}}}, {"user2", {{"id", 0}}}, {"win", "7"},
                                {"pk", Json::array({Json::array({"7", 0, 1, 5, 1, Json::array({0, 0, 0, 0}), Json::array(),
                                                                 Json::array({10, 0})})})}}}};

  // Each row holds a name, a getter for the screen, a step that opens and exercises it, and a step
  // that closes it. The open steps go deep into sub-panels on purpose, so that the close has
  // something to clean up.
  const std::vector<LifetimeScreen> screens = {
      {"GongGaoPai", [] { return &GongGaoPai::getInstance(); },
       [](TestApp&) { GongGaoPai::getInstance().show(*GameGlobals::top, 1); },
       [](TestApp& a) { a.tap("top/GongGaoPai/GGP_MC/close"); }},
      {"YongHuDengLu",
       [] {
         // The chooser and the message box are built in the getter, apart from the open step,
         // because both survive the close and would otherwise look like something the open left
         // behind.
         XuanFu::getInstance();  // made on first use, kept for the run
         TiShi::getInstance();
         return &YongHuDengLu::getInstance();
       },
       [](TestApp& a) {
         YongHuDengLu::getInstance().show(*GameGlobals::middle);
         a.tap("middle/YongHuDengLu/YHDL_MC/user_login_mc/select_w_bt");
         a.tap("middle/YongHuDengLu/YHDL_MC/server_mc/close_mc");
         a.tap("middle/YongHuDengLu/YHDL_MC/user_login_mc/get_pass");
         a.advance(600);
         dynamic_cast<rt::TextField*>(a.find("middle/YongHuDengLu/YHDL_MC/changPassword_mc/phone_txt"))->setText("13800138000");
         a.tap("middle/YongHuDengLu/YHDL_MC/changPassword_mc/send_bt");
         // The code request is answered and its message box confirmed here, so neither is still
         // open when the close step runs.
         a.http().ok("MobileCodeSend");
         a.tap("top/YXTS_MC/mcc/yes_bt");
       },
       [](TestApp&) { YongHuDengLu::getInstance().close(); }},
      {"JKTEST", [] { return &JKTEST::getInstance(); },
       [](TestApp& a) {
         JKTEST::getInstance().show(*GameGlobals::top);
         a.tap("top/JKTEST/YXCS_MC/select_jk");
         a.tapObject(JKTEST::getInstance().list().row(3));
         a.tap("top/JKTEST/YXCS_MC/send_bt");
         a.http().ok("UserInfo", {{"token", "x"}});
       },
       [](TestApp& a) { a.tap("top/JKTEST/YXCS_MC/close_mc"); }},
      {"PiKi", [] { return &PiKi::getInstance(); },
       [fight](TestApp&) { PiKi::getInstance().show(*GameGlobals::top, fight); },
       [](TestApp& a) {
         a.advance(3000);  // the skip button comes with the first entry
         a.tap("top/PiKi/ZDCJ_MC/tiaoguo_mc");
         a.advance(2700);
         a.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt");
       }},
  };
  expectNothingOutlivesTheClose(app, screens);

  {
    SCOPED_TRACE("XinShouRenWu");
    // The tab stays on its layer, so its close is a collapse and it can't go through the table
    // above. Its permanent listeners are already in this count; only those added by expanding must
    // be gone afterwards.
    long long listeners = rt::EventDispatcher::liveListenerCount();
    app.tap("middle/XinShouRenWu/XSRW_MC/tip_mc");
    app.http().ok("GuideTaskInfo", {{"id", 1}, {"finish", 0}});
    // The wait lets the slide finish; the second one does the same for the collapse, or the tween
    // check at the end would still find it running.
    app.advance(700);
    EXPECT_TRUE(tab->expanded());
    app.tap("middle/XinShouRenWu/XSRW_MC/content_mc/back_bt");
    app.advance(700);
    EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners) << "no watch on the screen once collapsed";
    EXPECT_EQ(rt::Tween::activeCount(), 0u);
  }

  // Made for one showing: dropping them leaves nothing on the chooser and the replay.
  XuanFu::getInstance();
  // The registration screen uses the chooser and the story opens the replay. Building both before
  // the counts makes them part of the baseline instead of apparent leaks.
  PiKi::getInstance();
  app.advance(100);
  const long long listeners = rt::EventDispatcher::liveListenerCount();
  const long long objects = rt::DisplayObject::liveCount();
  {
    // The inner block also ends the local handle to the screen, so nothing in the test itself
    // keeps it alive when the objects are counted.
    SCOPED_TRACE("ZhuCheZhangHao");
    auto screen = ZhuCheZhangHao::create();
    GameGlobals::middle->addChild(screen);
    app.tapObject(XuanFu::getInstance().fuBox(0)->row(0));
    app.tap("top/YXTS_MC/mcc/yes_bt");
    app.advance(300);  // the reply still awaited, a slide under way
    // Dropping the screen at this moment is the hard case: a late reply or a running tween could
    // still reach it or hold on to it.
    screen->removeFromParent();
  }
  {
    SCOPED_TRACE("YinDao");
    auto story = YinDao::create();
    GameGlobals::middle->addChild(story);
    // Jumping to the last frame spares playing the whole clip. The next two frames let the story
    // notice the end and open the replay.
    story->firstClip()->gotoAndStop(story->firstClip()->totalFrames());
    app.frame();
    app.frame();
    EXPECT_TRUE(PiKi::getInstance().isOpen());
    // The replay is not part of the story and stays open after this, so it has to be closed
    // separately before counting.
    story->removeFromParent();
  }
  // A fight without actions ends at once in fast mode and closes the replay 2 s later.
  PiKi::getInstance().show(*GameGlobals::top, Json{{"info", Json::object()}}, true);
  // 2200 ms covers the 2 s delay before the replay closes, with a little to spare.
  app.advance(2200);
  // Requests never answered above are dropped, so that nothing they still hold is counted as live.
  app.http().pending.clear();
  app.advance(100);
  // Listeners must match exactly, while the object count below allows for one more.
  EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners);
  EXPECT_LE(rt::DisplayObject::liveCount(), objects + 1) << "at most the request overlay, made on first use";
  EXPECT_EQ(rt::Tween::activeCount(), 0u);
}

// Height to width is about 2.17, 1.5 and 1.33, so layouts that depend on the screen's proportions
// are covered from narrow to wide.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, EntryLifetimeTest,
                         ::testing::Values(std::make_pair(1080, 2340), std::make_pair(640, 960), std::make_pair(1536, 2048)));

}  // namespace
