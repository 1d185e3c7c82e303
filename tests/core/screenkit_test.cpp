// The screen kit: the usual slide-in, taps with and without the click sound, the
// tall-screen stretch, and the generic panel of a screen not built yet.
#include <gtest/gtest.h>

#include "core/PlaceholderPanel.h"
#include "core/ScreenKit.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

using namespace testing_support;

namespace {

class ScreenKitTest : public ScreenTest {
 protected:
  ScreenKitTest() { app.audio().lengths["sound_dj1"] = 100; }
  int clicks() {
    int n = 0;
    for (auto& l : app.audio().log)
      if (l.rfind("play sound_dj1@0 0.5", 0) == 0) ++n;
    return n;
  }
};

TEST_F(ScreenKitTest, SlideInStartsAboveItsRestAndStopsWithTheOpen) {
  auto panel = std::make_shared<rt::Sprite>();
  top().addChild(panel);
  rt::Scope open;
  ScreenKit::slideIn(open, *panel, 90);
  EXPECT_EQ(panel->y, 70);
  run(250);
  EXPECT_GT(panel->y, 85);  // strong out: most of the way early
  EXPECT_LT(panel->y, 90);
  run(300);
  EXPECT_DOUBLE_EQ(panel->y, 90);

  ScreenKit::slideIn(open, *panel, 0);
  open.clear();
  run(600);
  EXPECT_EQ(panel->y, -20) << "a closed open moves nothing";
}

TEST_F(ScreenKitTest, TapsRunTheirHandlerWithOrWithoutTheClick) {
  auto loud = std::make_shared<rt::Sprite>();
  auto quiet = std::make_shared<rt::Sprite>();
  for (auto& b : {loud, quiet}) {
    b->graphics.beginFill(0xffffff);
    b->graphics.drawRect(0, 0, 50, 50);
    top().addChild(b);
  }
  quiet->x = 100;
  rt::Scope open;
  int loudTaps = 0, quietTaps = 0;
  ScreenKit::wireClick(open, *loud, [&] {
    EXPECT_EQ(clicks(), loudTaps + 1) << "the sound comes before the handler";
    ++loudTaps;
  });
  ScreenKit::wireSilent(open, *quiet, [&] { ++quietTaps; });
  ASSERT_TRUE(app.tapObject(loud.get()));
  ASSERT_TRUE(app.tapObject(quiet.get()));
  EXPECT_EQ(loudTaps, 1);
  EXPECT_EQ(quietTaps, 1);
  EXPECT_EQ(clicks(), 1);

  open.clear();
  app.tapObject(loud.get());
  app.tapObject(quiet.get());
  EXPECT_EQ(loudTaps + quietTaps, 2) << "taps after the close reach nothing";
  EXPECT_EQ(clicks(), 1);
}

TEST_F(ScreenKitTest, OnlyATallScreenStretchesTheBackground) {
  struct Case {
    double scale, fullHeight;
    double scaleY, y;
  } cases[] = {
      {1.5, 960, 1, 10},                         // standard
      {1.8, 1152, 1, 10},                        // at the bound: not yet tall
      {2.165, 1386, 1386.0 / 1138, 10 - 213},  // tall: the gap of 426 split above and below
  };
  for (const Case& c : cases) {
    GameGlobals::myScale = c.scale;
    GameGlobals::fullHeight = c.fullHeight;
    GameGlobals::gapHeight = c.fullHeight - 960;
    rt::Sprite bg;
    bg.y = 10;
    ScreenKit::stretchTall(bg);
    EXPECT_DOUBLE_EQ(bg.scaleY, c.scaleY) << c.scale;
    EXPECT_DOUBLE_EQ(bg.y, c.y) << c.scale;
  }
}

// Two screens not built yet: one that only opens, one whose close does more.
class PlainPanel : public PlaceholderPanel {
 public:
  PlainPanel() : PlaceholderPanel("PlainPanel", "每日任务") {}
  void show(rt::DisplayObjectContainer& parent) { open(parent); }
};
class PausingPanel : public PlaceholderPanel {
 public:
  PausingPanel() : PlaceholderPanel("PausingPanel", "集市") {}
  void show(rt::DisplayObjectContainer& parent) {
    open(parent);
    GameGlobals::isString = false;
  }
  void close() override {
    PlaceholderPanel::close();
    GameGlobals::isString = true;
  }
};

TEST_F(ScreenKitTest, PlaceholderPanelsShowTheirTitleAndCloseByEitherButton) {
  auto daily = std::make_shared<PlainPanel>();
  EXPECT_EQ(daily->title(), "每日任务");
  for (const char* button : {"close_bt", "yes_bt"}) {
    daily->show(top());
    EXPECT_TRUE(daily->isOpen());
    EXPECT_EQ(daily->text(), "");
    int before = clicks();
    ASSERT_TRUE(app.tap(std::string("top/PlainPanel/GYMB_MC/") + button)) << button;
    EXPECT_FALSE(daily->isOpen()) << button;
    EXPECT_EQ(clicks(), before + 1) << button;
  }

  // A panel whose close does more runs that too, whichever way it is closed.
  auto market = std::make_shared<PausingPanel>();
  for (const char* button : {"close_bt", "yes_bt"}) {
    market->show(top());
    EXPECT_FALSE(GameGlobals::isString);
    ASSERT_TRUE(app.tap(std::string("top/PausingPanel/GYMB_MC/") + button)) << button;
    EXPECT_FALSE(market->isOpen());
    EXPECT_TRUE(GameGlobals::isString) << button;
  }
}

}  // namespace
