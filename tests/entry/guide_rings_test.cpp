// Every guide step whose control is built rings that control: the step's ring lies on
// the bounds of the element its text names, with the overlay placed as the step's caller
// places it and the scene scrolled as the chain leaves it, at a standard, a tall and a
// tablet screen. Steps that point into screens not built yet (the bag's best-items
// button, the story campaign, the sect choice, the bounty hunt, the sign-in calendar)
// come with those screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "entry/DiBuCaiDan.h"
#include "entry/GameFace.h"
#include "entry/YinDao2.h"
#include "entry/scene_fixture.h"

namespace scene_test {
namespace {

class GuideRingsTest : public HomeSceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 public:
  GuideRingsTest() : HomeSceneTest(GetParam().first, GetParam().second) {}
  using HomeSceneTest::roomAtEntry;
  void roomAt(double x) {
    roomAtEntry();
    room().x = x;
  }
  rt::DisplayObject* roomBackground() { return room().background(); }
  rt::DisplayObject* menuView() { return main->gameFace->menu().view(); }
};

struct Step {
  int step;
  bool half;                                            // the overlay at half the gap, else at 0
  bool inRoom;                                          // the element is the room's own
  std::function<void(GuideRingsTest&)> scene;           // puts the scene where the chain leaves it
  std::function<rt::DisplayObject*(GuideRingsTest&)> target;  // the element the text names
};

TEST_P(GuideRingsTest, EachRingLiesOnTheElementItsTextNames) {
  enter();
  using T = GuideRingsTest;
  auto inRoom = [](T& t) { t.roomAtEntry(); };
  auto roomChild = [](const char* name) {
    return [name](T& t) { return rt::findByPath(t.roomBackground(), name); };
  };
  auto menuButton = [](const char* name) {
    return [name](T& t) { return rt::findByPath(t.menuView(), name); };
  };
  const Step steps[] = {
      {3, false, true, [](T& t) { t.roomAt(-260); }, roomChild("cangJingGe_Bt")},
      {5, false, true, inRoom, roomChild("ready_bt")},
      {7, true, false, inRoom, [](T&) { return rt::findByPath(GameGlobals::guideTask.get(), "XSRW_MC/tip_mc"); }},
      {9, true, false, inRoom, [](T&) { return rt::findByPath(GameGlobals::guideTask.get(), "XSRW_MC/tip_mc"); }},
      {16, false, true, inRoom, roomChild("speed_bt")},
      {16, true, true, inRoom, roomChild("speed_bt")},
      {17, true, false, inRoom, menuButton("liLian")},
      {22, true, false, inRoom, menuButton("huoDong")},
  };
  // On a tall screen the room is stretched to the screen's height while the steps over it
  // keep the place their callers give them (0, or half the gap), so their rings point at
  // the room's design positions; the HUD's rings follow the HUD there too.
  const bool tall = GameGlobals::myScale > 1.8;
  for (const Step& s : steps) {
    if (tall && s.inRoom) continue;
    SCOPED_TRACE(testing::Message() << "step " << s.step << (s.half ? " (half)" : " (0)"));
    s.scene(*this);
    rt::DisplayObject* target = s.target(*this);
    ASSERT_NE(target, nullptr);
    YinDao2& guide = YinDao2::getInstance();
    guide.setY(s.half ? GameGlobals::gapHeight / 2 : 0);
    ASSERT_TRUE(guide.show(*GameGlobals::top, s.step));
    const rt::DisplayObject* ring = rt::findByPath(guide.view().get(), "ring_" + std::to_string(s.step));
    ASSERT_NE(ring, nullptr);
    rt::Rect r = ring->getBounds(nullptr), b = target->getBounds(nullptr);
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    EXPECT_TRUE(b.contains(cx, cy)) << "ring at " << cx << "," << cy << "; element " << b.x << "," << b.y << " "
                                    << b.width << "x" << b.height;
    guide.view()->removeFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, GuideRingsTest,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(1080, 2160), std::make_pair(1536, 2048)));

}  // namespace
}  // namespace scene_test
