// The dialogue player: narration, bubbles, closing card, taps and the end callback.
#include <gtest/gtest.h>

#include "core/DuiHua.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// Plays short scenes and checks them at chosen moments: time moves only through app.advance(), so
// positions can be compared exactly in the middle of a movement. A scene brings up the backdrop,
// then the narration if there is one, then a bubble for each line, then the closing card if there
// is one; a tap sends the current piece away. play() counts finished scenes in ended, which adds
// up over all the scenes of a test.
class DuiHuaTest : public ScreenTest {
 protected:
  DuiHuaTest() { app.audio().lengths["sound_dj2"] = 100; }
  DuiHua& player() { return DuiHua::getInstance(); }
  rt::DisplayObject* part(const std::string& n) { return rt::findByPath(player().view().get(), n); }
  // A tap anywhere on the player.
  void tap() { app.tapAt(320, 500); }
  static DialogueLine line(const std::string& dir, const std::string& txt, int head = 1, int sex = 1) {
    return {dir, head, sex, txt};
  }
  void play(std::vector<DialogueLine> lines, const std::string& over = "", const std::string& pangBai = "") {
    player().show(*GameGlobals::top, std::move(lines), [this] { ++ended; }, over, pangBai);
  }
  int ended = 0;
};

TEST_F(DuiHuaTest, NarrationThenLinesThenTheBackdropLeaves) {
  play({line("left", "游方郎中：小娃娃，要不要看看我的药？"), line("right", "村民：这药能治什么病？")}, "", "一个晴朗的早晨……");
  EXPECT_EQ(player().view()->parent(), GameGlobals::top.get());
  EXPECT_DOUBLE_EQ(part("bg")->y, 960);
  EXPECT_FALSE(part("pangBaiMc")->visible);
  app.advance(400);
  // If this early tap were kept, the narration would be sent away before anyone could read it.
  tap();  // before the narration has arrived: ignored
  EXPECT_FALSE(part("pangBaiMc")->visible);
  app.advance(200);
  EXPECT_DOUBLE_EQ(part("bg")->y, 0);
  EXPECT_TRUE(part("pangBaiMc")->visible);
  EXPECT_EQ(rt::child<rt::TextField>(part("pangBaiMc"), "txt")->text(), "一个晴朗的早晨……");
  app.advance(550);
  EXPECT_DOUBLE_EQ(part("pangBaiMc")->y, 370);
  EXPECT_TRUE(player().acceptsTaps());

  tap();  // the narration leaves, the first line comes
  app.advance(450);
  // The narration leaves upward by 40, from 370 to 330, and only then does the first bubble come
  // in.
  EXPECT_DOUBLE_EQ(part("pangBaiMc")->y, 330);
  app.advance(550);
  EXPECT_DOUBLE_EQ(part("left")->x, 10);
  EXPECT_DOUBLE_EQ(part("left")->y, 800);
  EXPECT_EQ(rt::child<rt::TextField>(part("left"), "txt")->text(), "游方郎中：小娃娃，要不要看看我的药？");
  tap();
  app.advance(1000);
  EXPECT_DOUBLE_EQ(part("right")->x, 30);
  EXPECT_EQ(ended, 0);
  tap();  // the last line leaves, then the backdrop
  app.advance(450);
  // The last line is gone but the backdrop is still leaving. The callback has to wait for it, so
  // ended changes only in the next step.
  EXPECT_EQ(ended, 0);
  app.advance(550);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player().isPlaying());
}

TEST_F(DuiHuaTest, WithoutNarrationTheFirstBubbleComesWhenTheBackdropIsUp) {
  play({line("left", "路人：前面的路不好走。")});
  tap();  // not accepted yet
  app.advance(450);
  // The bubble is still at its starting place below the screen, since it waits for the backdrop.
  EXPECT_DOUBLE_EQ(part("left")->y, 960);
  app.advance(700);
  EXPECT_DOUBLE_EQ(part("left")->y, 800);
  tap();
  app.advance(1100);
  EXPECT_EQ(ended, 1);
}

TEST_F(DuiHuaTest, AClosingCardNeedsOneMoreTap) {
  play({line("right", "掌柜：欢迎光临！")}, "前往酒馆");
  app.advance(1100);
  tap();
  app.advance(1000);
  EXPECT_TRUE(part("overTxtMc")->visible);
  EXPECT_DOUBLE_EQ(part("overTxtMc")->y, 880);
  EXPECT_EQ(rt::child<rt::TextField>(part("overTxtMc"), "txt")->text(), "前往酒馆");
  EXPECT_EQ(ended, 0);
  tap();
  app.advance(1000);
  EXPECT_FALSE(part("overTxtMc")->visible);
  EXPECT_EQ(ended, 1);
}

TEST_F(DuiHuaTest, TwoLeftLinesReuseTheLeftBubble) {
  play({line("left", "一"), line("left", "二")});
  app.advance(1100);
  tap();
  app.advance(200);  // the first is leaving
  // Both lines use one bubble, so the new text may be set only after the old one has left. At 200
  // ms the bubble still holds the first text and moves up; at 460 ms it holds the second and comes
  // in from below.
  EXPECT_EQ(rt::child<rt::TextField>(part("left"), "txt")->text(), "一");
  EXPECT_LT(part("left")->y, 800);
  app.advance(260);
  EXPECT_EQ(rt::child<rt::TextField>(part("left"), "txt")->text(), "二");
  EXPECT_GT(part("left")->y, 800);  // coming in from below
  EXPECT_DOUBLE_EQ(part("right")->alpha, 0);
}

TEST_F(DuiHuaTest, BubblesAreLaidOutAroundTheirText) {
  struct Case {
    const char* dir;
    const char* bubble;
  };
  // "left" picks the left bubble; an empty direction or one in capitals goes to the right.
  const Case cases[] = {{"left", "left"}, {"right", "right"}, {"RIGHT", "right"}, {"", "right"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.dir);
    play({line(c.dir, "少侠：这一路上风餐露宿，我走了整整三天三夜才到这里，总算见到你了。", 3, 2)});
    app.advance(1100);
    auto* b = part(c.bubble);
    auto* txt = rt::child<rt::TextField>(b, "txt");
    auto* bg = rt::child<rt::DisplayObject>(b, "txtBg");
    EXPECT_GT(txt->numLines(), 1);
    // The text is centred on 85 and the background goes 10 past it above and below. With a text 60
    // high, the text runs from 55 to 115 and the background from 45 to 125.
    EXPECT_NEAR(txt->y, 85 - txt->height() / 2, 1e-9);
    EXPECT_NEAR(bg->y, 75 - txt->height() / 2, 1e-9);
    EXPECT_NEAR(bg->width(), txt->width() + 60, 1e-6);
    EXPECT_NEAR(bg->height(), txt->height() + 20, 1e-6);
    if (std::string(c.bubble) == "right") {
      // The right edge stays at 570, so a wider text makes the right bubble grow to the left.
      EXPECT_NEAR(bg->x + bg->width(), 570, 1e-6);
      EXPECT_NEAR(txt->x, bg->x + 15, 1e-9);
    }
    EXPECT_EQ(rt::child<rt::MovieClip>(b, "head_mc")->currentFrame(), 3);
    EXPECT_EQ(rt::child<rt::MovieClip>(b, "head_mc/head")->currentFrame(), 2);
    // Ends this round's scene, so the next play() starts from a finished player and ended grows by
    // one in each of the four rounds.
    tap();
    app.advance(1100);
  }
  EXPECT_EQ(ended, 4);
}

TEST_F(DuiHuaTest, TapsWhileLeavingSkipNoLineAndTheEndRunsOnce) {
  play({line("left", "一"), line("right", "二"), line("left", "三")}, "", "旁白");
  app.advance(1100);
  std::vector<std::string> seen;
  // Notes a text only when its bubble is more than half visible and the text is not the last one
  // noted. Repeated looks at one line thus add a single entry, and seen keeps the order of the
  // lines.
  auto look = [&] {
    for (const char* b : {"left", "right"}) {
      auto* t = rt::child<rt::TextField>(part(b), "txt");
      if (part(b)->alpha > 0.5 && (seen.empty() || seen.back() != t->text())) seen.push_back(t->text());
    }
  };
  // Eight rounds are more than the narration and three lines need. The taps left over fall after
  // the end and must not run the callback again.
  for (int round = 0; round < 8; ++round) {
    // A burst of taps keeps restarting the leaving; nothing is skipped meanwhile.
    for (int i = 0; i < 4; ++i) {
      tap();
      app.advance(100);
      look();
    }
    for (int i = 0; i < 10; ++i) {
      app.advance(100);
      look();
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"一", "二", "三"}));
  EXPECT_EQ(ended, 1);
}

TEST_F(DuiHuaTest, LinesAsRecordsAndPoorRecords) {
  // One good record with its head given as text, then a number and a null. The poor ones must
  // neither break the player nor keep the scene from ending.
  rt::Json lines = rt::Json::array({{{"direction", "left"}, {"head", "2"}, {"sex", 2}, {"txt", "村民：你好"}}, 7, nullptr});
  player().show(*GameGlobals::top, lines, [this] { ++ended; });
  app.advance(1100);
  EXPECT_EQ(rt::child<rt::MovieClip>(part("left"), "head_mc")->currentFrame(), 2);
  for (int i = 0; i < 3; ++i) {
    tap();
    app.advance(1100);
  }
  EXPECT_EQ(ended, 1);
  // Neither lines nor narration: the scene just ends.
  player().show(*GameGlobals::top, rt::Json::array(), [this] { ++ended; });
  app.advance(1200);
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(player().isPlaying());
}

TEST_F(DuiHuaTest, TheEndCallbackMayStartTheNextScene) {
  // The callback starts a scene on the same player, so the first scene must be fully put away
  // before the callback runs; cleaning up afterwards would wipe the new one.
  player().show(*GameGlobals::top, std::vector<DialogueLine>{line("left", "第一幕")}, [this] {
    ++ended;
    play({line("right", "第二幕")});
  });
  app.advance(1100);
  tap();
  app.advance(1100);
  // Still 1: play() gives the second scene its own counting callback, and that scene has not ended
  // yet.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(player().isPlaying());
  app.advance(1100);
  EXPECT_EQ(rt::child<rt::TextField>(part("right"), "txt")->text(), "第二幕");
}

}  // namespace
