// Dragging and flinging the home panoramas, and the test that tells a tap from a drag.
#include <gtest/gtest.h>

#include "events/ZhunBeiBaoGuo.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

// Sends synthetic drags to the room and reads its x, the drag state and whether the travel bag
// opened. Sideways distance first separates a tap from a drag; the scene then follows the finger
// between 0 and -640, and the release throws it on by 18 times the last step. Tests set x
// themselves to have a known start and advance 700 ms so that a fling is over before the next
// measurement. A second fixture signs in at several screen sizes to check how backgrounds are
// fitted.
class SceneDragTest : public HomeSceneTest {
 protected:
  void SetUp() override {
    enter();
    toRoom();
  }
  ZhunBeiBaoGuo& bag() { return ZhunBeiBaoGuo::getInstance(); }
  // A gesture that starts on the travel bag and moves by (dx, dy).
  void gestureOnBag(double dx, double dy) {
    rt::DisplayObject* bt = rt::findByPath(room().background(), "ready_bt");
    centre(room(), *bt);
    rt::Point p = stagePoint(*bt);
    app.drag(p.x, p.y, p.x + dx, p.y + dy);
  }
};

TEST_F(SceneDragTest, TenUnitsSidewaysIsStillATap) {
  struct Case {
    double dx, dy;
    bool opens;
  };
  // Only dx decides: 10 either way still opens the bag, 11 does not, and 60 units up or down
  // change nothing.
  for (const Case& c : {Case{0, 0, true}, Case{10, 0, true}, Case{-10, 0, true}, Case{11, 0, false},
                        Case{-11, 0, false}, Case{0, 60, true}, Case{10, -60, true}}) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    // The bag may still be open from the case before, which would make its parent useless as a
    // sign of this tap.
    bag().removeFromParent();
    gestureOnBag(c.dx, c.dy);
    EXPECT_EQ(room().drag.isTuo, !c.opens);
    EXPECT_EQ(bag().parent() != nullptr, c.opens);
    app.advance(700);
  }
}

TEST_F(SceneDragTest, TheSceneFollowsTheFingerWithinItsRange) {
  room().x = -250;
  app.drag(300, 400, 200, 400);
  EXPECT_DOUBLE_EQ(room().x, -350);
  app.advance(700);
  room().x = -250;
  // Unclamped, -250 plus 600 would be 350.
  app.drag(300, 400, 900, 400, 10);
  EXPECT_DOUBLE_EQ(room().x, 0) << "never beyond the left end";
  app.advance(700);
  EXPECT_DOUBLE_EQ(room().x, 0);
  app.drag(600, 400, -400, 400, 10);
  EXPECT_DOUBLE_EQ(room().x, -640) << "never beyond the right end";
  app.advance(700);
  EXPECT_DOUBLE_EQ(room().x, -640);
}

TEST_F(SceneDragTest, FlingGoesEighteenTimesTheLastStep) {
  room().x = -250;
  // 60 units in 5 steps make the last step -12, so the fling covers 216 units and ends at -526.
  app.drag(400, 400, 340, 400, 5);  // 12 units a frame
  EXPECT_DOUBLE_EQ(room().x, -310);
  EXPECT_DOUBLE_EQ(room().drag.speedX, -12);
  app.advance(300);
  EXPECT_LT(room().x, -310);
  EXPECT_GT(room().x, -310 - 12 * 18);
  app.advance(400);
  EXPECT_DOUBLE_EQ(room().x, -310 - 12 * 18);
}

TEST_F(SceneDragTest, FastFlingEndsExactlyAtTheEnd) {
  room().x = -500;
  app.drag(400, 400, 250, 400, 3);  // 50 units a frame: 900 beyond
  app.advance(700);
  EXPECT_DOUBLE_EQ(room().x, -640);
  app.drag(200, 400, 500, 400, 3);  // from -640 to -340, then 1 800 further
  app.advance(700);
  EXPECT_DOUBLE_EQ(room().x, 0);
}

TEST_F(SceneDragTest, APressStopsARunningFlingAndAStillTapLeavesTheScene) {
  room().x = -250;
  app.drag(400, 400, 340, 400, 5);
  app.advance(200);
  double stopped = room().x;
  app.tapAt(320, 400);
  // The press ends the fling, and a release without movement has a last step of zero, so no new
  // one starts.
  EXPECT_DOUBLE_EQ(room().drag.speedX, 0);
  app.advance(700);
  EXPECT_DOUBLE_EQ(room().x, stopped);
  EXPECT_FALSE(room().drag.isTuo);
}

TEST_F(SceneDragTest, ALeftSceneNeitherDragsNorFlings) {
  room().x = -250;
  app.drag(400, 400, 340, 400, 5);
  // Shows that dragging was on beforehand, so the standstill after close() is due to leaving.
  ASSERT_TRUE(room().drag.enabled());
  room().close();
  app.advance(700);
  EXPECT_DOUBLE_EQ(room().x, -310) << "the fling ends when the scene is left";
  room().show();
}

struct FitCase {
  int w, h;
  bool scaled;
};

class TallScreenSceneTest : public HomeSceneTest, public ::testing::WithParamInterface<FitCase> {
 protected:
  TallScreenSceneTest() : HomeSceneTest(GetParam().w, GetParam().h) {}
};

TEST_P(TallScreenSceneTest, BackgroundsStretchOnlyAboveRatio1_8) {
  enter();
  // The way to the mountain passes through the courtyard and the room, so all three scenes have
  // been shown by then.
  toMountain();
  for (rt::DisplayObject* bg : {static_cast<rt::DisplayObject*>(yard().background()),
                                static_cast<rt::DisplayObject*>(room().background()),
                                static_cast<rt::DisplayObject*>(mountain().background())}) {
    if (GetParam().scaled) {
      EXPECT_DOUBLE_EQ(bg->scaleY, GameGlobals::fullHeight / 1138);
      EXPECT_DOUBLE_EQ(bg->y, -GameGlobals::gapHeight / 2);
    } else {
      EXPECT_DOUBLE_EQ(bg->scaleY, 1);
      EXPECT_DOUBLE_EQ(bg->y, 0);
    }
    EXPECT_DOUBLE_EQ(bg->scaleX, 1);
  }
}

// The height to width ratios are 2.0, exactly 1.8, 1.5 and about 1.33; the second shows that the
// limit itself does not stretch.
INSTANTIATE_TEST_SUITE_P(Screens, TallScreenSceneTest,
                         ::testing::Values(FitCase{1080, 2160, true}, FitCase{1000, 1800, false},
                                           FitCase{640, 960, false}, FitCase{1536, 2048, false}));

}  // namespace
}  // namespace scene_test
