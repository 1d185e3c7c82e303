// The training hub through the harness: the remembered tab, the arena's first show of an
// opening, a tap on the tab shown, the tab bar, and the paused poll.
#include "adventures/LiLian.h"

#include <gtest/gtest.h>

#include "adventures/ChengZhangZhiLu.h"
#include "arenas/JiangHuPaiHang.h"
#include "arenas/JingJiChang.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "pets/MengRuJiangHu.h"
#include "social/JiFenDuiHuan.h"
#include "support/Clicks.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {

using rt::Json;
using testing_support::TestApp;

class Hub : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data["playerInfo"] = {{"lv", 12}, {"sex", 1}, {"nickname", "小虎"}};
  }
  void TearDown() override { QingLuo::data.reset(); }
  LiLian& hub() { return LiLian::getInstance(); }
  // The tab screens' requests answered (the request overlay takes the touches meanwhile).
  void answer() {
    // A general empty success for whatever was asked. Answers may raise new requests, so the loop
    // goes on until none is left, with 10 as its limit.
    for (int i = 0; i < 10 && !app.http().pending.empty(); ++i) app.http().answer(R"({"code":0,"msg":"","data":{}})");
  }
  bool tapTab(int n) {
    answer();
    return app.tap("top/LiLian/LLJM_MC/bottom_mc/sect_bt" + std::to_string(n));
  }
  bool lit(int n) { return TestApp::shown(app.find("top/LiLian/LLJM_MC/bottom_mc/hua_" + std::to_string(n))); }
  // Which tab screen the content area holds (0 none); exactly one while open.
  int inContent() {
    // The order is the tab order: index 0 is tab 1, index 4 is tab 5.
    const rt::DisplayObject* screens[] = {&MengRuJiangHu::getInstance(), &JingJiChang::getInstance(),
                                          &ChengZhangZhiLu::getInstance(), &JiangHuPaiHang::getInstance(),
                                          &JiFenDuiHuan::getInstance()};
    int found = 0, n = 0;
    for (int i = 0; i < 5; ++i)
      if (screens[i]->parent() == &hub().content()) {
        found = i + 1;
        ++n;
      }
    // Two or more screens at once give -1, which matches no tab, so a screen left behind on a
    // switch fails the check.
    return n == 1 ? found : (n == 0 ? 0 : -1);
  }
};

TEST_F(Hub, FirstOpeningShowsTabOneAndPausesThePoll) {
  // Set to true first, so that both the change to false on opening and the return to true on
  // leaving can be seen.
  GameGlobals::isString = true;
  hub().show(top());
  EXPECT_EQ(hub().currentTab(), 1);
  EXPECT_EQ(inContent(), 1);
  EXPECT_TRUE(lit(1));
  for (int n = 2; n <= 5; ++n) EXPECT_FALSE(lit(n)) << n;
  EXPECT_FALSE(GameGlobals::isString);
  answer();
  ASSERT_TRUE(app.tap("top/LiLian/LLJM_MC/back_bt"));
  EXPECT_FALSE(hub().isOpen());
  EXPECT_EQ(hub().currentTab(), 0);
  EXPECT_EQ(inContent(), 0);
  EXPECT_TRUE(GameGlobals::isString);
}

// The steps form a chain on one hub: a page of 0 takes up the tab the step before ended on, so
// their order matters. After {0, 4, 4} the next {0, 0, 4} must open on 4; {1, 0, 1} then overrides
// it, and the following 0 gives 1.
TEST_F(Hub, TheTabUsedLastComesBack) {
  struct Step {
    int page;      // asked for by show (0: the remembered one)
    int tap;       // then tapped (0: none)
    int shownTab;  // the tab shown at the end
  };
  const Step steps[] = {{0, 4, 4}, {0, 0, 4}, {1, 0, 1}, {0, 0, 1}, {0, 5, 5}, {3, 0, 3}, {0, 2, 2}, {0, 0, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.page << " then " << s.tap);
    hub().show(top(), s.page);
    if (s.tap) { ASSERT_TRUE(tapTab(s.tap)); }
    EXPECT_EQ(hub().currentTab(), s.shownTab);
    EXPECT_EQ(inContent(), s.shownTab);
    EXPECT_TRUE(lit(s.shownTab));
    hub().clickBack();
    // nowPage() outlives the closing and is what the next show(top()) uses, while currentTab()
    // falls back to 0.
    EXPECT_EQ(hub().nowPage(), s.shownTab);
  }
}

TEST_F(Hub, TheArenaFetchesOnItsFirstShowOfAnOpening) {
  hub().show(top(), 2);
  // sentCount also includes answered requests: tapTab answers everything before it taps, yet the
  // count stays at 1 below.
  EXPECT_EQ(app.http().sentCount(HttpQQ::ArenaInfo), 1u);
  EXPECT_TRUE(JingJiChang::isShow);
  ASSERT_TRUE(tapTab(3));
  EXPECT_FALSE(JingJiChang::isShow);
  EXPECT_EQ(inContent(), 3);
  ASSERT_TRUE(tapTab(2));
  EXPECT_EQ(app.http().sentCount(HttpQQ::ArenaInfo), 1u) << "a later visit keeps the list shown";
  EXPECT_EQ(inContent(), 2);
  hub().clickBack();
  EXPECT_FALSE(JingJiChang::isShow);
  hub().show(top(), 2);
  EXPECT_EQ(app.http().sentCount(HttpQQ::ArenaInfo), 2u) << "a new opening fetches again";
  hub().clickBack();
}

TEST_F(Hub, TheArenaPlaysItsMusicAndGivesTheLastOneBack) {
  // Something has to be playing beforehand, as the arena puts back the sound it found when its tab
  // is left.
  GameSound::playLoopSound("sound_hsbg", 0.3);
  hub().show(top(), 2);
  EXPECT_EQ(GameSound::nowSoundStr, "sound_jjcbg");
  ASSERT_TRUE(tapTab(4));
  EXPECT_EQ(GameSound::nowSoundStr, "sound_hsbg");
  hub().clickBack();
}

// The rule changes within one opening. Tab 4 asks for EquipRank on show (1) and again on a second
// tap (2). Once the arena has been shown, coming back to tab 4 asks once more (3), and the second
// tap there adds nothing.
TEST_F(Hub, ATapOnTheShownTabReopensItUntilTheArenaWasShown) {
  hub().show(top(), 4);
  EXPECT_EQ(app.http().sentCount(HttpQQ::EquipRank), 1u);
  EXPECT_EQ(app.http().find(HttpQQ::EquipRank)->field("pos"), "4");
  ASSERT_TRUE(tapTab(4));
  EXPECT_EQ(app.http().sentCount(HttpQQ::EquipRank), 2u) << "closed and shown again";
  EXPECT_EQ(inContent(), 4);
  ASSERT_TRUE(tapTab(2));
  ASSERT_TRUE(tapTab(2));
  EXPECT_EQ(app.http().sentCount(HttpQQ::ArenaInfo), 1u) << "after the arena, a tap on the shown tab does nothing";
  ASSERT_TRUE(tapTab(4));
  ASSERT_TRUE(tapTab(4));
  EXPECT_EQ(app.http().sentCount(HttpQQ::EquipRank), 3u);
  hub().clickBack();
}

TEST_F(Hub, AShowWhileOpenShowsTheAskedTabAfresh) {
  hub().show(top(), 5);
  EXPECT_EQ(app.http().sentCount(HttpQQ::PointInit), 1u);
  // No clickBack in between: unlike a tap after the arena, a show of the tab already open closes
  // and fetches it again.
  hub().show(top(), 5);
  EXPECT_EQ(app.http().sentCount(HttpQQ::PointInit), 2u);
  EXPECT_EQ(inContent(), 5);
  hub().show(top(), 1);
  EXPECT_EQ(inContent(), 1);
  EXPECT_FALSE(lit(5));
  hub().clickBack();
}

TEST_F(Hub, TheCampaignHidesTheTabBarInsideARoom) {
  hub().show(top(), 3);
  // Only the bar goes; the tab and its screen stay as they are.
  hub().hadeBottom();
  EXPECT_FALSE(TestApp::shown(app.find("top/LiLian/LLJM_MC/bottom_mc/sect_bt1")));
  EXPECT_EQ(hub().currentTab(), 3);
  hub().showBottom();
  // The tap must succeed, which shows that the buttons are back in use and not merely visible.
  ASSERT_TRUE(tapTab(1));
  EXPECT_EQ(inContent(), 1);
  hub().clickBack();
}

// A plain TEST, since each case needs its own TestApp of another size. The symbols and layers are
// set up and the layout fitted before the hub is measured.
TEST(HubLayout, TheBarStandsOnTheBottomEdgeOfEveryScreen) {
  struct Case {
    int w, h;
  };
  for (Case c : {Case{640, 960}, Case{1080, 2340}, Case{1536, 2048}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    TestApp app(c.w, c.h);
    testing_support::loadUiSymbols();
    testing_support::addLayers();
    testing_support::fitLayoutToScreen();
    const ScreenFit f = ScreenFit::of(c.w, c.h);
    LiLian& hub = LiLian::getInstance();
    auto* bar = app.find("LLJM_MC/bottom_mc", &hub);
    auto* back = app.find("LLJM_MC/back_bt", &hub);
    auto* bg = app.find("LLJM_MC/bg", &hub);
    auto* content = app.find("LLJM_MC/content_mc", &hub);
    EXPECT_DOUBLE_EQ(static_cast<double>(bar->y) + bar->height(), f.bottomY);
    EXPECT_DOUBLE_EQ(static_cast<double>(back->y), f.topY + 10);
    // Above a scale of 1.8 the background and the content are stretched by the same factor, and
    // the content moves up by a fifth of the gap. At or below it both keep scale 1 and the content
    // stays at 0.
    const bool tall = f.myScale > 1.8;
    EXPECT_DOUBLE_EQ(static_cast<double>(bg->scaleY), tall ? f.fullHeight / 1138 : 1.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(content->scaleY), tall ? f.fullHeight / 1138 : 1.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(content->y), tall ? -f.gapHeight / 5 : 0.0);
  }
}

// Neither the tabs nor leaving click.
TEST_F(Hub, TheTabsAndBackAreSilent) {
  testing_support::Clicks clicks(app);
  hub().show(top());
  // Neighbouring entries differ, so from the second one on each tap is a real switch and not a tap
  // on the tab shown.
  for (int n : {2, 3, 4, 5, 1}) {
    SCOPED_TRACE(n);
    answer();
    EXPECT_EQ(clicks.tap("top/LiLian/LLJM_MC/bottom_mc/sect_bt" + std::to_string(n)), 0u);
    EXPECT_EQ(inContent(), n) << "the tap still switches";
  }
  // This tap does not go through tapTab, so the waiting requests have to be answered here or their
  // overlay would take the touch.
  answer();
  EXPECT_EQ(clicks.tap("top/LiLian/LLJM_MC/back_bt"), 0u);
  // A tap that missed would be silent too; the missing parent proves that the hub was really left.
  EXPECT_EQ(hub().parent(), nullptr);
}

}  // namespace
