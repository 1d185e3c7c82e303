// The message box, the loading overlay and the banner notice, driven through the
// real symbols on the top layer.
#include <gtest/gtest.h>

#include "core/HengFuTiShi.h"
#include "core/JiaZai.h"
#include "core/TiShi.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

class TiShiTest : public ScreenTest {
 protected:
  TiShiTest() { app.audio().lengths["sound_dj1"] = 200; }
  TiShi& box() { return TiShi::getInstance(); }
  rt::DisplayObject* part(const std::string& name) { return app.find(tishi(name)); }
  // Matches by prefix, so whatever the log puts after the sound's name is ignored. The log keeps
  // growing during a test, so callers compare counts taken before and after a tap.
  int plays(const std::string& what) {
    int n = 0;
    for (auto& l : app.audio().log)
      if (l.rfind("play " + what, 0) == 0) ++n;
    return n;
  }
};

struct ButtonLayout {
  const char* name;
  bool cancel;
  std::string zl1, zl2;
  double yesX;
  bool noShown, zl1Shown, zl2Shown;
  double zl1X, zl2X;  // checked when shown
};

TEST_F(TiShiTest, ButtonsArePlacedByWhatIsShown) {
  // An empty label hides its extra button. yes_bt moves only for cancel: 200 without it, 319.6
  // with it. zl_1 sits at 184 when alone and at 61 when zl_2 joins it at 288.
  const ButtonLayout cases[] = {
      {"ok alone", false, "", "", 200, false, false, false, 0, 0},
      {"ok and cancel", true, "", "", 319.6, true, false, false, 0, 0},
      {"one extra", false, "前往出游升级", "", 200, false, true, false, 184, 0},
      {"two extras", false, "立刻出游", "购买月卡礼包", 200, false, true, true, 61, 288},
      {"cancel and one extra", true, "开始种植", "", 319.6, true, true, false, 184, 0},
  };
  // The box is not closed between rows, so each show must also undo the row before: "one extra"
  // has to hide the no_bt just shown, and the last row has to hide zl_2 and bring zl_1 back from
  // 61 to 184.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    box().show("消息", true, c.cancel, {}, {}, c.zl1, {}, c.zl2, {});
    EXPECT_TRUE(part("yes_bt")->visible);
    EXPECT_DOUBLE_EQ(part("yes_bt")->x, c.yesX);
    EXPECT_EQ(part("no_bt")->visible, c.noShown);
    EXPECT_EQ(part("zl_1")->visible, c.zl1Shown);
    EXPECT_EQ(part("zl_2")->visible, c.zl2Shown);
    if (c.zl1Shown) {
      EXPECT_DOUBLE_EQ(part("zl_1")->x, c.zl1X);
      EXPECT_EQ(rt::child<rt::TextField>(part("zl_1"), "txt")->text(), c.zl1);
    }
    if (c.zl2Shown) {
      EXPECT_DOUBLE_EQ(part("zl_2")->x, c.zl2X);
      EXPECT_EQ(rt::child<rt::TextField>(part("zl_2"), "txt")->text(), c.zl2);
    }
  }
}

TEST_F(TiShiTest, MessageIsCentredInItsBandAndSlidesIn) {
  box().show("第一行\n第二行\n第三行", true, false);
  auto* txt = rt::child<rt::TextField>(part(""), "show_txt");
  EXPECT_EQ(txt->text(), "第一行\n第二行\n第三行");
  EXPECT_EQ(txt->numLines(), 3);
  // The band starts at 96 and is 184 high: a text 84 high would leave 100 spare, half of it above,
  // and so start at 146.
  EXPECT_NEAR(txt->y, 96 + (184 - txt->height()) / 2, 1e-9);
  auto* mcc = app.find("top/YXTS_MC/mcc");
  EXPECT_DOUBLE_EQ(mcc->y, 200);
  EXPECT_DOUBLE_EQ(mcc->alpha, 0);
  // At 250 ms the slide must be strictly between its ends; by 550 ms in all it must have come to
  // rest.
  app.advance(250);
  EXPECT_GT(mcc->y, 200);
  EXPECT_LT(mcc->y, 240);
  app.advance(300);
  EXPECT_DOUBLE_EQ(mcc->y, 240);
  EXPECT_DOUBLE_EQ(mcc->alpha, 1);
}

TEST_F(TiShiTest, AServerMessageShowsAsWritten) {
  // Holds both tags and an entity: displayText() equals the input only if no tag is taken as
  // formatting and &amp; is not turned into a bare ampersand.
  const std::string msg = "<font color=\"#ff0000\">名字</font>&amp;<b>";
  box().show(msg, true, false);
  auto* txt = rt::child<rt::TextField>(part(""), "show_txt");
  EXPECT_EQ(txt->text(), msg);
  EXPECT_EQ(txt->displayText(), msg);
}

TEST_F(TiShiTest, EachButtonClosesThenCallsItsOwnCallback) {
  struct Case {
    const char* button;
    const char* called;
  };
  const Case cases[] = {{"yes_bt", "ok"}, {"no_bt", "cancel"}, {"zl_1", "extra1"}, {"zl_2", "extra2"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.button);
    std::vector<std::string> calls;
    // Starts as true so that a callback that never runs fails the check below as well; only a
    // callback that finds the box already closed sets it to false.
    bool openDuringCallback = true;
    auto cb = [&](const char* what) {
      // The name is captured by value because the outer lambda's parameter is gone once it
      // returns; the rest are locals of the loop body, which outlive the tap.
      return [&, what] {
        calls.push_back(what);
        openDuringCallback = box().isOpen();
      };
    };
    box().show("选择", true, true, cb("ok"), cb("cancel"), "甲", cb("extra1"), "乙", cb("extra2"));
    app.advance(600);
    int before = plays("sound_dj1");
    ASSERT_TRUE(app.tap(tishi(c.button)));
    EXPECT_EQ(calls, std::vector<std::string>{c.called});
    EXPECT_FALSE(openDuringCallback);
    EXPECT_FALSE(box().isOpen());
    EXPECT_EQ(plays("sound_dj1"), before + 1);
    // Reads the newest log line as the click's, so anything logged after the click without that
    // figure makes this fail.
    EXPECT_NE(app.audio().log.back().find("0.5"), std::string::npos);
  }
}

TEST_F(TiShiTest, ButtonsWithoutCallbacksJustClose) {
  box().show("只是通知", true, true);
  app.advance(600);
  ASSERT_TRUE(app.tap(tishi("no_bt")));
  EXPECT_FALSE(box().isOpen());
  box().show("再来一次", true, false);
  app.advance(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_FALSE(box().isOpen());
}

TEST_F(TiShiTest, ShowingAgainReplacesTextAndCallbacksAndReplaysTheSlide) {
  int first = 0, second = 0;
  box().show("第一个", true, true, [&] { ++first; });
  app.advance(600);
  // The second show comes while the first is still open and untapped, so the first callback must
  // be dropped and not run. The box is already at rest at 240, and the jump back to 200 proves
  // that the slide starts over.
  box().show("第二个", true, false, [&] { ++second; });
  auto* mcc = app.find("top/YXTS_MC/mcc");
  EXPECT_DOUBLE_EQ(mcc->y, 200);
  EXPECT_EQ(box().text(), "第二个");
  EXPECT_FALSE(part("no_bt")->visible);
  EXPECT_EQ(GameGlobals::top->numChildren(), 1);
  app.advance(600);
  EXPECT_DOUBLE_EQ(mcc->y, 240);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TiShiTest, ShowComesToTheFrontOfTheTopLayer) {
  box().show("在后面", true, false);
  auto other = std::make_shared<rt::Sprite>();
  top().addChild(other);
  box().show("到前面", true, false);
  // The last child is drawn in front. The other sprite was added above the box, so the second show
  // has to raise a view that is already on this layer.
  EXPECT_EQ(top().getChildAt(top().numChildren() - 1), box().view().get());
}

TEST_F(TiShiTest, ACallbackMayOpenTheNextQuestion) {
  bool secondOk = false;
  // The callback reopens the very box whose tap is still being handled. This works because closing
  // comes before the callback; in the other order the close would take the second question down
  // with the first.
  box().show("第一问", true, true, [&] { box().show("第二问", true, false, [&] { secondOk = true; }); });
  app.advance(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_TRUE(box().isOpen());
  EXPECT_EQ(box().text(), "第二问");
  app.advance(600);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  EXPECT_TRUE(secondOk);
  EXPECT_FALSE(box().isOpen());
}

TEST_F(TiShiTest, TheBoxIsModal) {
  int behind = 0;
  auto under = std::make_shared<rt::Sprite>();
  under->graphics.beginFill(0xff0000);
  under->graphics.drawRect(0, 0, 640, 960);
  GameGlobals::middle->addChild(under);
  under->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++behind; });
  box().show("挡住后面", true, false);
  app.advance(600);
  app.tapAt(20, 20);
  EXPECT_EQ(behind, 0);
  EXPECT_TRUE(box().isOpen());
}

// ---------- loading overlay ----------

using JiaZaiTest = ScreenTest;

TEST_F(JiaZaiTest, TipsAreSixLinesOfNowDoing) {
  ASSERT_EQ(JiaZai::tips().size(), 6u);
  for (auto& t : JiaZai::tips()) {
    EXPECT_EQ(t.rfind("正在", 0), 0u) << t;
    // The ellipsis takes three bytes in UTF-8, so the last three bytes are exactly that one
    // character.
    EXPECT_EQ(t.substr(t.size() - 3), "…") << t;
  }
  EXPECT_NE(JiaZai::tips()[0].find("配置"), std::string::npos);
}

TEST_F(JiaZaiTest, TipSitsAboveTheLowerEdgeOfTheUsableArea) {
  // Set before the overlay is first fetched, because the text is expected in place without any
  // show().
  GameGlobals::bottomY = 1000;
  auto& j = JiaZai::getInstance();
  auto* txt = rt::child<rt::TextField>(j.view().get(), "txt");
  EXPECT_DOUBLE_EQ(txt->y, 1000 - txt->height() - 10);
}

TEST_F(JiaZaiTest, ShowDrawsTipsAtRandomEveryFiveSeconds) {
  // Each draw picks the tip at draw times six, rounded down: 0.0 gives 0, 0.99 gives 5 (from 5.94)
  // and 0.5 gives 3. The first is used by show() itself, the others by the timer, so any further
  // use of the random source would shift the order.
  std::vector<double> draws = {0.0, 0.99, 0.5};
  size_t k = 0;
  app.rt().setRandomSource([&] { return draws[k++ % draws.size()]; });
  auto& j = JiaZai::getInstance();
  j.show(*GameGlobals::bottom);
  EXPECT_TRUE(TestApp::shown(j.view().get()));
  EXPECT_EQ(j.tip(), JiaZai::tips()[0]);
  app.advance(5000);
  EXPECT_EQ(j.tip(), JiaZai::tips()[5]);
  app.advance(5000);
  EXPECT_EQ(j.tip(), JiaZai::tips()[3]);
}

TEST_F(JiaZaiTest, SecondShowKeepsOneOverlayAndOneTimerAndMovesIt) {
  int draws = 0;
  app.rt().setRandomSource([&] {
    ++draws;
    return 0.0;
  });
  auto& j = JiaZai::getInstance();
  j.show(*GameGlobals::bottom);
  j.show(*GameGlobals::middle);
  EXPECT_EQ(j.view()->parent(), GameGlobals::middle.get());
  EXPECT_EQ(GameGlobals::bottom->numChildren(), 0);
  // Forgets the draws made by the two shows, so that only timer ticks are counted from here.
  draws = 0;
  app.advance(5000);
  EXPECT_EQ(draws, 1);  // one timer ticks, not two
  j.closeLoading();
  EXPECT_FALSE(j.view()->parent());
  draws = 0;
  // Long enough for four ticks, had the timer outlived the close.
  app.advance(20000);
  EXPECT_EQ(draws, 0);
}

TEST_F(JiaZaiTest, CloseWithoutShowDoesNothing) {
  auto& j = JiaZai::getInstance();
  j.closeLoading();
  EXPECT_FALSE(j.isShown());
  // A container that took the overlay away already is left alone.
  j.show(*GameGlobals::bottom);
  auto keep = j.view();
  GameGlobals::bottom->removeChild(keep.get());
  // The view changes container without the overlay being told. closeLoading() must then end its
  // shown state but not pull the view out of a container it was not shown in.
  GameGlobals::middle->addChild(keep);
  j.closeLoading();
  EXPECT_EQ(keep->parent(), GameGlobals::middle.get());
  EXPECT_FALSE(j.isShown());
}

// ---------- banner notice ----------

using HengFuTest = ScreenTest;

TEST_F(HengFuTest, QueuedTextsShowInOrderForOneAndAHalfSecondsEach) {
  auto& h = HengFuTiShi::getInstance();
  // The first text starts at once and the other two queue behind it.
  h.show(*GameGlobals::top, "小明出游了");
  h.show(*GameGlobals::top, "小红回家了");
  h.show(*GameGlobals::top, "加速成功");
  auto* banner = h.view().get();
  EXPECT_TRUE(h.isRuning());
  EXPECT_EQ(banner->parent(), GameGlobals::top.get());
  EXPECT_DOUBLE_EQ(banner->alpha, 0);
  // The time is a step from the previous probe, not a point on the clock: the probes fall at 750,
  // 2250 and 3750 ms, the middles of three spans of 1500.
  struct Probe {
    double at;
    const char* text;
  };
  // Probes halfway through each text's time on screen.
  const Probe probes[] = {{750, "小明出游了"}, {1500, "小红回家了"}, {1500, "加速成功"}};
  for (auto& p : probes) {
    app.advance(p.at);
    EXPECT_EQ(h.text(), p.text);
    EXPECT_GT(banner->alpha, 0);
    EXPECT_TRUE(TestApp::shown(banner));
  }
  // Brings the clock to 4550 ms, just past the end of the third text at 4500, when the banner must
  // leave its layer by itself.
  app.advance(800);
  EXPECT_FALSE(h.isRuning());
  EXPECT_FALSE(banner->parent());
}

TEST_F(HengFuTest, ANewTextWaitsForTheRunningOne) {
  auto& h = HengFuTiShi::getInstance();
  h.show(*GameGlobals::top, "一");
  app.advance(1000);
  h.show(*GameGlobals::top, "二");
  EXPECT_EQ(h.text(), "一");
  // Counts only the waiting text, not the one on screen.
  EXPECT_EQ(h.queued(), 1u);
  // Now at 1600 ms: the first text ended at 1500 and the second has just taken over, with its own
  // full time still to run until 3000.
  app.advance(600);
  EXPECT_EQ(h.text(), "二");
  app.advance(1600);
  EXPECT_FALSE(h.view()->parent());
  // Idle again: the next text starts at once.
  h.show(*GameGlobals::top, "三");
  EXPECT_EQ(h.text(), "三");
  EXPECT_TRUE(h.isRuning());
}

TEST_F(HengFuTest, TakesNoTouches) {
  int under = 0;
  auto s = std::make_shared<rt::Sprite>();
  s->graphics.beginFill(0);
  s->graphics.drawRect(0, 0, 640, 960);
  GameGlobals::middle->addChild(s);
  s->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++under; });
  HengFuTiShi::getInstance().show(*GameGlobals::top, "路过");
  // Well within the text's 1500 ms, so the banner is still up when the tap goes through to the
  // sprite on the layer below, unlike with the modal message box.
  app.advance(300);
  app.tapAt(320, 330);
  EXPECT_EQ(under, 1);
}

}  // namespace
