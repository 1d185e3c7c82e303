// Walking between the home scenes again and again leaves nothing behind: every visit
// wires its controls and each leave unwires exactly those, at a tall, a standard and a
// tablet screen size.
#include <gtest/gtest.h>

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
