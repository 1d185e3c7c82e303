// The guide-step overlay.
#include <gtest/gtest.h>

#include "entry/YinDao2.h"
#include "gevent/GameEvent.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

class YinDao2Test : public ScreenTest {
 protected:
  YinDao2Test() { app.audio().lengths["sound_dj1"] = 100; }
  YinDao2& guide() { return YinDao2::getInstance(); }
};

TEST_F(YinDao2Test, ShowsTheStepAndReportsTheClose) {
  int closes = 0;
  auto id = guide().addEventListener(GameEvent::CLOSE, [&](rt::Event&) {
    ++closes;
    EXPECT_FALSE(guide().isShowing());  // gone before the chain moves on
  });
  ASSERT_TRUE(guide().show(*GameGlobals::top, 7));
  EXPECT_EQ(guide().step(), 7);
  EXPECT_TRUE(TestApp::shown(guide().view().get()));
  ASSERT_TRUE(app.tap("top/YDDJ_MC/close_mc"));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(guide().isShowing());
  EXPECT_NE(app.audio().log.back().find("sound_dj1"), std::string::npos);
  guide().removeEventListener(id);
}

TEST_F(YinDao2Test, EveryStepHasItsPicture) {
  for (int n = 3; n <= 25; ++n) {
    if (n == 4) continue;
    ASSERT_TRUE(guide().show(*GameGlobals::top, n));
    EXPECT_EQ(guide().step(), n);
    auto* hint = dynamic_cast<rt::TextField*>(rt::findByPath(guide().view().get(), "hint_" + std::to_string(n)));
    ASSERT_TRUE(hint) << n;
    EXPECT_FALSE(hint->text().empty());
  }
}

TEST_F(YinDao2Test, UnknownStepsAreRefused) {
  for (int n : {0, 1, 2, 4, 26, -1}) {
    EXPECT_FALSE(guide().show(*GameGlobals::top, n)) << n;
    EXPECT_FALSE(guide().isShowing());
  }
}

TEST_F(YinDao2Test, AnotherStepWhileShowingChangesThePictureAndClosesOnce) {
  int closes = 0;
  guide().addEventListener(GameEvent::CLOSE, [&](rt::Event&) { ++closes; });
  ASSERT_TRUE(guide().show(*GameGlobals::top, 22));
  ASSERT_TRUE(guide().show(*GameGlobals::top, 23));
  EXPECT_EQ(guide().step(), 23);
  EXPECT_EQ(GameGlobals::top->numChildren(), 1);
  ASSERT_TRUE(app.tap("top/YDDJ_MC/close_mc"));
  EXPECT_EQ(closes, 1);
  app.tapAt(320, 480);
  EXPECT_EQ(closes, 1);
}

TEST_F(YinDao2Test, KeepsThePositionTheLastCallerGave) {
  guide().setY(40);
  ASSERT_TRUE(guide().show(*GameGlobals::top, 9));
  ASSERT_TRUE(app.tap("top/YDDJ_MC/close_mc"));
  ASSERT_TRUE(guide().show(*GameGlobals::top, 12));
  EXPECT_DOUBLE_EQ(guide().y(), 40);
  guide().setY(0);
  ASSERT_TRUE(guide().show(*GameGlobals::top, 13));
  EXPECT_DOUBLE_EQ(guide().view()->y, 0);
}

}  // namespace
