// Every guide step whose control is built rings that control: the step's ring lies on
// the bounds of the element its text names, with the overlay placed as the step's caller
// places it and the scene scrolled as the chain leaves it, at a standard, a tall and a
// tablet screen (on the tall one the scenes are stretched to its height). The steps that point into screens not built yet are listed in
// kNotBuilt with the screen they wait for; a step in neither list fails.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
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
  using HomeSceneTest::yard;
  using HomeSceneTest::mountain;
  void roomAt(double x) {
    roomAtEntry();
    room().x = x;
  }
  void yardAt(double x) {
    yard().drag.stop();
    yard().x = x;
  }
  void mountainAt(double x) {
    if (GameGlobals::nowPage != "mountain") toMountain();
    mountain().drag.stop();
    mountain().x = x;
  }
  // The newcomer task panel slid out, its action button on `frame` (1 help, 2 claim).
  void taskPanelOut(int frame) {
    roomAtEntry();
    rt::findByPath(GameGlobals::guideTask.get(), "XSRW_MC/content_mc")->x = 0;
    rt::child<rt::MovieClip>(GameGlobals::guideTask.get(), "XSRW_MC/content_mc/this_bt")->gotoAndStop(frame);
  }
  rt::DisplayObject* roomBackground() { return room().background(); }
  rt::DisplayObject* menuView() { return main->gameFace->menu().view(); }
};

struct Step {
  int step;
  bool half;                                            // the overlay at half the gap, else at 0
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
  auto yardChild = [](const char* name) {
    return [name](T& t) { return rt::findByPath(t.yard().background(), name); };
  };
  auto mountainChild = [](const char* name) {
    return [name](T& t) { return rt::findByPath(t.mountain().background(), name); };
  };
  auto taskButton = [](T&) { return rt::findByPath(GameGlobals::guideTask.get(), "XSRW_MC/content_mc/this_bt"); };
  // In the order a run can walk them: the courtyard, the room and the HUD, the mountain.
  const Step steps[] = {
      {18, false, [](T& t) { t.yardAt(-40); }, yardChild("garden_bt")},
      {3, false, [](T& t) { t.roomAt(-260); }, roomChild("cangJingGe_Bt")},
      {5, false, inRoom, roomChild("ready_bt")},
      {7, true, inRoom, [](T&) { return rt::findByPath(GameGlobals::guideTask.get(), "XSRW_MC/tip_mc"); }},
      {8, true, [](T& t) { t.taskPanelOut(1); }, taskButton},
      {9, true, inRoom, [](T&) { return rt::findByPath(GameGlobals::guideTask.get(), "XSRW_MC/tip_mc"); }},
      {10, true, [](T& t) { t.taskPanelOut(2); }, taskButton},
      {16, false, inRoom, roomChild("speed_bt")},
      {16, true, inRoom, roomChild("speed_bt")},
      {17, true, inRoom, menuButton("liLian")},
      {19, true, inRoom, menuButton("menPai")},
      {22, true, inRoom, menuButton("huoDong")},
      {20, false, [](T& t) { t.mountainAt(0); }, mountainChild("export_bt")},
      // Map 5's trail: the pet map the step's close opens.
      {21, false, [](T& t) { t.mountainAt(0); }, mountainChild("chongwu_bt5")},
  };
  // The steps whose controls are on screens that stand in for their features so far.
  const std::map<int, const char*> kNotBuilt = {
      {6, "the travel bag's best-items button (the bag is a stand-in panel)"},
      {11, "the story campaign's chapter map (the campaign is not built)"},
      {12, "the story campaign's first encounter"},
      {13, "the story campaign's investigate button"},
      {14, "the story campaign's challenge button"},
      {15, "the travel bag's close button (the bag is a stand-in panel)"},
      {23, "the activity hub's bounty entry (the hub is a stand-in panel)"},
      {24, "the reward panel's buttons (the panel's buttons are not built)"},
      {25, "the sign-in calendar (not built)"},
  };
  std::set<int> covered;
  for (const Step& s : steps) covered.insert(s.step);
  for (int n = 0; n <= 30; ++n) {
    if (!YinDao2::isStep(n)) continue;
    EXPECT_NE(covered.count(n) + kNotBuilt.count(n), 0u) << "guide step " << n << " is neither checked nor left out";
    EXPECT_FALSE(covered.count(n) && kNotBuilt.count(n)) << "guide step " << n << " is checked and left out";
  }
  // On a tall screen the scenes are stretched to the screen's height: the steps over them
  // follow the stretch whatever place their callers give them; the HUD's rings follow the
  // HUD with the place their callers give them.
  for (const Step& s : steps) {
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
