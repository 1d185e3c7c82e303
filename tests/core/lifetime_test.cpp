// Every dialog of the kit opened and closed by its own control at a tall, a standard
// and a tablet screen: nothing it started (listeners, tweens, timers) outlives the close.
#include <gtest/gtest.h>

#include <functional>

#include "core/DianJiBangZhu.h"
#include "core/DuiHua.h"
#include "core/HengFuTiShi.h"
#include "core/JiaZai.h"
#include "core/PingJia.h"
#include "core/ShengJi.h"
#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "entry/BangZhu.h"
#include "entry/GongLue.h"
#include "entry/JHGL.h"
#include "entry/TiShiGL.h"
#include "entry/YinDao2.h"
#include "platform/Tween.h"
#include "support/Lifetime.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {


// Opens the kit's dialogs on a real test app at three screen sizes, closes each one, and checks
// that nothing stays behind. Most entries of the table go to a shared checker as a name, a view
// getter, an opening step and a closing step. PingJia is handled apart, by comparing live object
// and listener counts, because its instance is replaced after closing. The parameter pair is width
// and height. Symbols and layers must be in place before the first dialog is shown.
class DialogLifetimeTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(DialogLifetimeTest, NothingOutlivesTheClose) {
  TestApp app(GetParam().first, GetParam().second);
  loadUiSymbols();
  addLayers();
  // Looks the layer up at each call and captures nothing, so the lambdas below can copy it freely.
  auto top = []() -> rt::DisplayObjectContainer& { return *GameGlobals::top; };
  const std::vector<LifetimeScreen> screens = {
      {"TiShi", [] { return TiShi::getInstance().view().get(); },
       [] { TiShi::getInstance().show("确定要出游吗？", true, true, [] {}, [] {}, "前往出游升级", [] {}); },
       [](TestApp& a) { a.tap(tishi("no_bt")); }},
      {"JiaZai", [] { return JiaZai::getInstance().view().get(); }, [] { JiaZai::getInstance().show(*GameGlobals::bottom); },
       [](TestApp&) { JiaZai::getInstance().closeLoading(); }},
      {"HengFuTiShi", [] { return HengFuTiShi::getInstance().view().get(); },
       [top] {
         // Two messages in a row, so that the second is shown while the first is still at work.
         HengFuTiShi::getInstance().show(top(), "一");
         HengFuTiShi::getInstance().show(top(), "二");
       },
       [](TestApp& a) { a.advance(3200); }},
      {"ShengJi", [] { return ShengJi::getInstance().view().get(); }, [top] { ShengJi::getInstance().show(top()); },
       [](TestApp& a) { a.tap("top/RWSJ_MC/close_mc"); }},
      {"DuiHua", [] { return DuiHua::getInstance().view().get(); },
       [top] { DuiHua::getInstance().show(top(), std::vector<DialogueLine>{{"left", 1, 1, "路人：你好"}}, [] {}, "继续"); },
       [](TestApp& a) {
         // The dialogue is moved on by taps on the screen, with time after each for what the tap
         // started.
         for (int i = 0; i < 3; ++i) {
           a.tapAt(320, 500);
           a.advance(1000);
         }
       }},
      {"DianJiBangZhu", [] { return DianJiBangZhu::getInstance().view().get(); },
       [top] { DianJiBangZhu::getInstance().show(top(), 1); },
       [](TestApp& a) {
         // Scrolls first, so that whatever the drag sets going also has to end with the close.
         a.drag(320, 700, 320, 400, 3);
         a.tap("top/BZX_MC/close_mc");
       }},
      {"XiuGaiMingZi", [] { return XiuGaiMingZi::getInstance().view().get(); },
       [top] { XiuGaiMingZi::getInstance().show(top(), 1, false); }, [](TestApp& a) { a.tap("top/XGMZ_MC/close_mc"); }},
      {"YinDao2", [] { return YinDao2::getInstance().view().get(); }, [top] { YinDao2::getInstance().show(top(), 16); },
       [](TestApp& a) { a.tap("top/YDDJ_MC/close_mc"); }},
      {"TiShiGL", [] { return TiShiGL::getInstance().view().get(); }, [] { TiShiGL::getInstance().show("提示", 2); },
       [](TestApp& a) { a.tap("top/YXTSGL_MC/mcc/yes_bt"); }},
      {"BangZhu", [] { return BangZhu::getInstance().view().get(); }, [top] { BangZhu::getInstance().showNoSelct(top(), 2); },
       [](TestApp& a) {
         a.drag(400, 800, 400, 300, 3);
         a.tap("top/BZ_MC/back");
       }},
      {"GongLue", [] { return GongLue::getInstance().view().get(); }, [top] { GongLue::getInstance().show(top()); },
       [](TestApp& a) { a.tap("top/GL_MC/back"); }},
      {"JHGL", [] { return JHGL::getInstance().view().get(); }, [top] { JHGL::getInstance().show(top()); },
       [](TestApp& a) { a.tap("top/JHGL_MC/close"); }},
  };
  expectNothingOutlivesTheClose(app, screens);
  // The rating prompt is made anew after each closing: the old one goes entirely.
  PingJia::getInstance();
  app.advance(100);
  // Taken while an unopened prompt exists, so the baseline includes that instance's own objects.
  long long displayObjects = rt::DisplayObject::liveCount();
  long long listeners = rt::EventDispatcher::liveListenerCount();
  PingJia::getInstance().show(top());
  app.advance(700);
  // A missed tap would leave the prompt open and make the counts below meaningless, so the test
  // stops here.
  ASSERT_TRUE(app.tap("top/PJJM_MC/back"));
  app.advance(100);
  // Below the baseline, not equal to it: the old prompt is gone and no new one exists until
  // getInstance is called, which then brings the count back exactly.
  EXPECT_LT(rt::DisplayObject::liveCount(), displayObjects);
  PingJia::getInstance();
  EXPECT_EQ(rt::DisplayObject::liveCount(), displayObjects);
  EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners);
}

// Height to width is about 2.17, 1.5 and 1.33, so the same taps and drags are tried on quite
// different layouts.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, DialogLifetimeTest,
                         ::testing::Values(std::make_pair(1080, 2340), std::make_pair(640, 960), std::make_pair(1536, 2048)));

}  // namespace
