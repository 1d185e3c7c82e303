// Walking between the home scenes again and again leaves nothing behind: every visit
// wires its controls and each leave unwires exactly those, at a tall, a standard and a
// tablet screen size.
#include <gtest/gtest.h>

#include "events/ShiJian.h"
#include "martial/HuoDeCanJuan.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

struct Size {
  int w, h;
};

class SceneVisitsTest : public HomeSceneTest, public ::testing::WithParamInterface<Size> {
 protected:
  SceneVisitsTest() : HomeSceneTest(GetParam().w, GetParam().h) {}
  // Courtyard -> room -> back mountain -> room -> refine room -> room -> courtyard.
  void walk() {
    toMountain();
    ASSERT_TRUE(tapIn(mountain(), "room_bt"));
    ASSERT_TRUE(tapIn(room(), "refinRoomBt"));
    ASSERT_TRUE(app.tapObject(rt::findByPath(&refine(), "HGF_MC/room_mc/room_bt")));
    ASSERT_TRUE(tapIn(room(), "forecourt_bt"));
    ASSERT_EQ(GameGlobals::nowPage, "forecourt");
    app.advance(1000);
  }
};

TEST_P(SceneVisitsTest, RepeatedVisitsHoldNoMoreListenersOrTimers) {
  enter();
  walk();
  long long listeners = rt::EventDispatcher::liveListenerCount();
  size_t timers = app.rt().scheduledCount();
  long long objects = rt::DisplayObject::liveCount();
  for (int i = 0; i < 3; ++i) walk();
  EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners);
  EXPECT_EQ(app.rt().scheduledCount(), timers);
  EXPECT_EQ(rt::DisplayObject::liveCount(), objects);
  for (auto* scene : {static_cast<rt::DisplayObject*>(&room()), static_cast<rt::DisplayObject*>(&mountain()),
                      static_cast<rt::DisplayObject*>(&refine())})
    EXPECT_EQ(scene->parent(), nullptr);
  EXPECT_FALSE(room().isShown());
  EXPECT_FALSE(mountain().isShown());
  EXPECT_FALSE(refine().isShown());
  EXPECT_TRUE(yard().isShown());
}

TEST_P(SceneVisitsTest, ALeftSceneIgnoresTapsOnItsControls) {
  enter();
  toRoom();
  ASSERT_TRUE(tapIn(room(), "forecourt_bt"));
  // The room is kept off the display; its controls no longer react even when called.
  size_t sent = http().sent.size();
  rt::DisplayObject* speed = rt::findByPath(room().background(), "speed_bt");
  speed->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK, 0, 0));
  rt::DisplayObject* door = rt::findByPath(room().background(), "mountain_bt");
  door->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK, 0, 0));
  EXPECT_EQ(http().sent.size(), sent);
  EXPECT_EQ(GameGlobals::nowPage, "forecourt");
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneVisitsTest,
                         ::testing::Values(Size{1080, 2160}, Size{640, 960}, Size{1536, 2048}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace scene_test

namespace scene_test {
namespace {

// The stand-in server's sample replies, as the run script serves them, drive the walk a
// player takes: shake the money tree, find the day's scroll, speed up, eat the meal.
class SampleRepliesTest : public HomeSceneTest {
 protected:
  // Reply `i` of a sample (the reply itself when the file holds one).
  static Json sample(const std::string& command, size_t i = 0) {
    Json file = qingluo_test::readSample(command);
    return file.contains("sequence") ? file["sequence"][i] : file;
  }
  bool answerWith(const std::string& command, size_t i = 0) { return http().answerJson(command, sample(command, i)); }
};

TEST_F(SampleRepliesTest, TheSampleAccountWalksThroughTheHome) {
  enter();
  ASSERT_EQ(GameGlobals::nowPage, "forecourt");
  ASSERT_GE(YuanZiChangJing::coinsFor(rt::jint(store()["playerInfo"], "madeCoin")), 1) << "the sample tree carries coin";
  centre(yard(), *yard().coins()[0]->view());
  rt::Point c = stagePoint(*yard().coins()[0]->view());
  app.tapAt(c.x, c.y);
  ASSERT_TRUE(answerWith("ReapCoin"));
  EXPECT_EQ(store()["playerInfo"]["coin"], rt::jint(sample("ReapCoin")["data"]["playerInfo"], "coin"));

  long long spot = rt::jint(rt::jat(store()["everydayFind"], 0));
  ASSERT_TRUE(spot >= 1 && spot <= 10) << "the sample day's scroll lies in the yard";
  ASSERT_TRUE(tapIn(yard(), "zhaoCha/j" + std::to_string(spot)));
  ASSERT_TRUE(answerWith("FindFragment"));
  HuoDeCanJuan::getInstance().removeFromParent();

  toRoom();
  ASSERT_TRUE(tapIn(room(), "speed_bt"));
  ASSERT_TRUE(answerWith("CleanCD"));
  EXPECT_EQ(store()["info"]["leftCleanCDTimes"], 2);
  answerPoll();  // the sample poll, with its trip's result card
  app.advance(2000);
  // The player reads the result cards first.
  for (int i = 0; i < 10 && ShiJian::getInstance().isOpen(); ++i) {
    app.advance(2000);
    if (auto* close = rt::findByPath(&ShiJian::getInstance(), "YXSJ_MC/close_mc"); close && TestApp::shown(close))
      app.tapObject(close);
  }
  ASSERT_FALSE(ShiJian::getInstance().isOpen());
  ASSERT_TRUE(rt::findByPath(room().background(), "chi_mc")->visible) << "the sample poll brings a meal";
  ASSERT_TRUE(tapIn(room(), "chi_mc"));
  ASSERT_TRUE(answerWith("AddSpeedTime"));
  EXPECT_EQ(boxText(), "吃饱了，恢复了加速次数+3");
}

}  // namespace
}  // namespace scene_test
