// The manual, the strategy guide, the guide tip box and the guide panel.
#include <gtest/gtest.h>

#include "Item/ClickBox.h"
#include "Item/SelectBtItem.h"
#include "core/TiShi.h"
#include "entry/BangZhu.h"
#include "entry/GongLue.h"
#include "entry/JHGL.h"
#include "entry/TiShiGL.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// Opens the manual, the strategy guide, the tip box and the guide panel on the top layer and
// checks which page, tabs and topics they show. The manual and the guide each have two ways in:
// show, the normal opening, and showNoSelct, which goes to a given page and returns false for a
// number out of range. The helpers read the choice back from the screen, a tab on frame 2 or a row
// marked chosen, and not from the screen's own number. They return lists, so a second tab or topic
// left marked fails a test as well. The screens are shared instances and keep state between
// openings within a test.
class ManualsTest : public ScreenTest {
 protected:
  std::string pageTitle(rt::DisplayObject* root) { return rt::child<rt::TextField>(root, "txt_mc/title_txt")->text(); }
  SelectBtItem* topicRow(int id) { return static_cast<SelectBtItem*>(GongLue::getInstance().list().row(id)); }
  std::vector<int> chosenTopics() {
    std::vector<int> out;
    for (int i = 0; i < GongLue::kTopics; ++i)
      if (topicRow(i)->chosen()) out.push_back(i);
    return out;
  }
  std::vector<int> chosenTabs() {
    std::vector<int> out;
    for (int k = 0; k < BangZhu::kChapters; ++k)
      if (rt::child<rt::MovieClip>(BangZhu::getInstance().view().get(), "x" + std::to_string(k))->currentFrame() == 2)
        out.push_back(k);
    return out;
  }
  int tabsShown() {
    int n = 0;
    for (int k = 0; k < BangZhu::kChapters; ++k)
      n += rt::findByPath(BangZhu::getInstance().view().get(), "x" + std::to_string(k))->visible;
    return n;
  }
};

// ---------- manual ----------

TEST_F(ManualsTest, ManualOpensOnChapterZeroAndTabsPickChapters) {
  auto& m = BangZhu::getInstance();
  m.show(*GameGlobals::top);
  // The view starts 20 to the left and slides to 0; 550 ms is enough for it to arrive.
  EXPECT_DOUBLE_EQ(m.view()->x, -20);
  app.advance(550);
  EXPECT_DOUBLE_EQ(m.view()->x, 0);
  EXPECT_EQ(m.chapter(), 0);
  EXPECT_EQ(chosenTabs(), std::vector<int>{0});
  app.audio().lengths["sound_dj1"] = 100;
  // Emptied here so that the count below covers the tab's tap alone.
  app.audio().log.clear();
  ASSERT_TRUE(app.tap("top/BZ_MC/x5"));
  EXPECT_EQ(app.audio().log.size(), 1u) << "one tap, one click";
  EXPECT_EQ(m.chapter(), 5);
  // Frames count from 1 and chapters from 0, so chapter 5 is frame 6.
  EXPECT_EQ(rt::child<rt::MovieClip>(m.view().get(), "txt_mc")->currentFrame(), 6);
  EXPECT_EQ(chosenTabs(), std::vector<int>{5});
  EXPECT_EQ(pageTitle(m.view().get()), "内功与经脉");
  // Reopening starts again from chapter 0, its tab the chosen one.
  ASSERT_TRUE(app.tap("top/BZ_MC/back"));
  EXPECT_FALSE(m.isOpen());
  m.show(*GameGlobals::top);
  EXPECT_EQ(m.chapter(), 0);
  EXPECT_EQ(chosenTabs(), std::vector<int>{0});
}

TEST_F(ManualsTest, ASingleChapterOpeningHidesTheTabsUntilTheNextNormalOne) {
  auto& m = BangZhu::getInstance();
  ASSERT_TRUE(m.showNoSelct(*GameGlobals::top, 9));
  EXPECT_EQ(m.chapter(), 9);
  EXPECT_EQ(tabsShown(), 0);
  ASSERT_TRUE(app.tap("top/BZ_MC/back"));
  m.show(*GameGlobals::top);
  // The normal opening must bring back all 16 tabs that the single-chapter opening hid.
  EXPECT_EQ(tabsShown(), 16);
  // Also when the normal opening comes while the single chapter is still open.
  ASSERT_TRUE(m.showNoSelct(*GameGlobals::top, 3));
  m.show(*GameGlobals::top);
  EXPECT_EQ(tabsShown(), 16);
  // Chapters run from 0 to 15, so 16 and -1 are the nearest numbers out of range on either side.
  EXPECT_FALSE(m.showNoSelct(*GameGlobals::top, 16));
  EXPECT_FALSE(m.showNoSelct(*GameGlobals::top, -1));
}

struct PageDrag {
  const char* what;
  int page;
  bool drags;
};

TEST_F(ManualsTest, LongPagesDragWithinTheirEnds) {
  // Chapter 2 of the manual and topic 36 of the guide are the long pages.
  const PageDrag cases[] = {{"manual short", 0, false}, {"manual long", 2, true}, {"guide short", 0, false}, {"guide long", 36, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // rfind with position 0 matches only at the start of the text, so this asks whether the case's
    // name begins with "manual".
    bool manual = std::string(c.what).rfind("manual", 0) == 0;
    rt::MovieClip* page;
    if (manual) {
      ASSERT_TRUE(BangZhu::getInstance().showNoSelct(*GameGlobals::top, c.page));
      page = rt::child<rt::MovieClip>(BangZhu::getInstance().view().get(), "txt_mc");
    } else {
      ASSERT_TRUE(GongLue::getInstance().showNoSelct(*GameGlobals::top, c.page));
      page = rt::child<rt::MovieClip>(GongLue::getInstance().view().get(), "txt_mc");
    }
    // The opening slide has to be over before the page is dragged and its place compared.
    app.advance(600);
    double h = page->height();
    EXPECT_EQ(h > 827, c.drags) << h;
    // Four drags of 700 up push against the lower stop, not just towards it.
    for (int i = 0; i < 4; ++i) app.drag(400, 850, 400, 150, 8);
    EXPECT_DOUBLE_EQ(page->x, 153);
    // A long page stops when its lower edge reaches 910: a height of 1010 would end at y -100. A
    // short page stays at 103, and x never moves, since the drag is vertical only.
    EXPECT_DOUBLE_EQ(page->y, c.drags ? 910 - h : 103);
    for (int i = 0; i < 4; ++i) app.drag(400, 150, 400, 850, 8);
    EXPECT_DOUBLE_EQ(page->y, 103);
    // Clears the top layer so that this case's screen cannot take the next one's drags.
    GameGlobals::top->removeChildren();
  }
}

// ---------- strategy guide ----------

TEST_F(ManualsTest, GuideListsTheFortyTwoTopics) {
  const auto& t = GongLue::gls();
  ASSERT_EQ(t.size(), 42u);
  EXPECT_EQ(rt::jstr(t[0], "name"), "出游一次");
  EXPECT_EQ(rt::jstr(t[36], "name"), "阵营战");
  EXPECT_EQ(rt::jstr(t[41], "name"), "悬赏任务");
  // Each id must equal its place in the list, because topics are opened by id and rows are looked
  // up by index.
  for (int i = 0; i < 42; ++i) EXPECT_EQ(rt::jint(t[i], "id"), i);
  auto& g = GongLue::getInstance();
  EXPECT_EQ(g.list().shownCount(), 42u);
  // Topic 0 is marked as chosen before the guide has ever been shown.
  EXPECT_EQ(chosenTopics(), std::vector<int>{0});
  EXPECT_EQ(rt::child<rt::TextField>(topicRow(26)->art(), "txt")->text(), "成长之路");
}

TEST_F(ManualsTest, GuideOnATopicAndBackOnTheSame) {
  auto& g = GongLue::getInstance();
  ASSERT_TRUE(g.showNoSelct(*GameGlobals::top, 36));
  // page counts from 1 and nowID from 0, so topic 36 is page 37.
  EXPECT_EQ(g.page(), 37);
  EXPECT_EQ(pageTitle(g.view().get()), "阵营战");
  EXPECT_EQ(chosenTopics(), std::vector<int>{36});
  ASSERT_TRUE(app.tap("top/GL_MC/back"));
  EXPECT_FALSE(g.isOpen());
  // Unlike the manual, which goes back to chapter 0, the guide reopens on the topic last shown.
  g.show(*GameGlobals::top);
  EXPECT_EQ(g.nowID(), 36);
  EXPECT_EQ(pageTitle(g.view().get()), "阵营战");
  // 42 is one past the last topic; the refusal must leave the current topic alone.
  EXPECT_FALSE(g.showNoSelct(*GameGlobals::top, 42));
  EXPECT_EQ(g.nowID(), 36);
}

TEST_F(ManualsTest, TappingATopicShowsItsPageButDraggingTheListDoesNot) {
  auto& g = GongLue::getInstance();
  g.show(*GameGlobals::top);
  app.advance(600);
  ASSERT_TRUE(app.tapObject(topicRow(3)));
  EXPECT_EQ(g.nowID(), 3);
  EXPECT_EQ(chosenTopics(), std::vector<int>{3});
  EXPECT_EQ(pageTitle(g.view().get()), "梦入江湖");
  // 42 rows of 50 px overflow the 815 px list: a drag scrolls it and picks nothing.
  rt::Rect r = topicRow(5)->getBounds(nullptr);
  // The drag runs 220 up, starting on row 5. It has to count as a scroll, so row 5 must not become
  // the topic when it ends.
  app.drag(r.x + 40, r.y + 20, r.x + 40, r.y - 200, 8);
  EXPECT_LT(g.list().content->y, 0);
  EXPECT_EQ(g.nowID(), 3);
  // The rows scrolled into view can be tapped.
  ASSERT_TRUE(app.tapObject(topicRow(20)));
  EXPECT_EQ(g.nowID(), 20);
}

// ---------- guide tip ----------

TEST_F(ManualsTest, GuideTipShowsItsTextsAndOpensTheGuideOnItsTopic) {
  struct Case {
    int topic;
    const char* chapter;
    const char* title;
    const char* zhang;
    const char* shownTitle;
  };
  // A title shows only together with a chapter: topic 15 has a title but no chapter, so both
  // fields stay empty.
  const Case cases[] = {{0, "", "", "", ""}, {15, "", "这个标题不显示", "", ""}, {24, "第二章", "游历加速", "第二章", "游历加速"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.topic);
    auto& tip = TiShiGL::getInstance();
    tip.show("完成任务可以领取丰厚奖励", c.topic, c.chapter, c.title);
    auto* mcc = rt::child<rt::Sprite>(tip.view().get(), "mcc");
    auto* txt = rt::child<rt::TextField>(mcc, "show_txt");
    // The text is centred in a band of 184 that starts at 120: a height of 40 would give 120 + 72
    // = 192. The tolerance takes up rounding in the division.
    EXPECT_NEAR(txt->y, 120 + (184 - txt->height()) / 2, 1e-9);
    // The box starts at 200, fully transparent, and slides down to 240.
    EXPECT_DOUBLE_EQ(mcc->y, 200);
    EXPECT_DOUBLE_EQ(mcc->alpha, 0);
    app.advance(550);
    EXPECT_DOUBLE_EQ(mcc->y, 240);
    EXPECT_TRUE(TestApp::shown(rt::findByPath(mcc, "gl_bt")));
    EXPECT_TRUE(TestApp::shown(rt::findByPath(mcc, "gl_mc")));
    EXPECT_EQ(rt::child<rt::TextField>(mcc, "zhang_txt")->text(), c.zhang);
    EXPECT_EQ(rt::child<rt::TextField>(mcc, "title_txt")->text(), c.shownTitle);
    ASSERT_TRUE(app.tap("top/YXTSGL_MC/mcc/gl_bt"));
    EXPECT_TRUE(GongLue::getInstance().isOpen());
    EXPECT_EQ(GongLue::getInstance().nowID(), c.topic);
    EXPECT_TRUE(tip.isOpen());  // beneath the guide
    // The guide lies over the tip, so it has to be closed before the tip's own button can be
    // tapped.
    ASSERT_TRUE(app.tap("top/GL_MC/back"));
    ASSERT_TRUE(app.tap("top/YXTSGL_MC/mcc/yes_bt"));
    EXPECT_FALSE(tip.isOpen());
  }
}

// ---------- guide panel ----------

// The panel reads the group number when it is made, so each case is a test of its own.
class GuidePanelCopyTest : public ManualsTest {
 protected:
  // Sets the configuration, opens the panel and taps copy, then compares field, clipboard and
  // message. The configuration has to be in place before getInstance makes the panel.
  void copyWith(const rt::Json& base, const std::string& expected) {
    GameGlobals::config["base"] = base;
    auto& p = JHGL::getInstance();
    p.show(*GameGlobals::top);
    EXPECT_DOUBLE_EQ(p.view()->y, -20);
    app.advance(550);
    EXPECT_EQ(rt::child<rt::TextField>(p.view().get(), "qq_txt")->text(), expected);
    // Whatever the field shows by then, the copy is the configured text.
    rt::child<rt::TextField>(p.view().get(), "qq_txt")->setText("http://elsewhere");
    // A known text in the clipboard lets the case with an empty number prove that a copy took
    // place: "before" has to become "".
    app.shell().clip = "before";
    ASSERT_TRUE(app.tap("top/JHGL_MC/copy_qq_bt"));
    EXPECT_EQ(app.shell().clip, expected);
    EXPECT_EQ(TiShi::getInstance().text(), "QQ群号已复制到剪贴板，请您打开QQ加入群聊天哦");
    EXPECT_TRUE(TiShi::getInstance().isOpen());
  }
};

TEST_F(GuidePanelCopyTest, CopiesTheConfiguredGroupNumber) {
  copyWith(rt::Json::array({{{"key", "QQ_group"}, {"value", "123456789"}}}), "123456789");
}

// A missing key counts as an empty number: the field is empty, the clipboard is overwritten with
// nothing and the message still appears.
TEST_F(GuidePanelCopyTest, WithoutTheKeyCopiesAnEmptyTextAndStillTells) {
  copyWith(rt::Json::array({{{"key", "other"}, {"value", "1"}}}), "");
}

TEST_F(ManualsTest, GuidePanelOpensTheManualInFrontAndClosesByEitherButton) {
  // Both closing buttons are tried on the same shared panel, so the second round also covers
  // reopening it.
  for (const char* closer : {"back", "close"}) {
    SCOPED_TRACE(closer);
    auto& p = JHGL::getInstance();
    p.show(*GameGlobals::top);
    app.advance(550);
    ASSERT_TRUE(app.tap("top/JHGL_MC/look_help_bt"));
    auto& m = BangZhu::getInstance();
    EXPECT_TRUE(m.isOpen());
    // A higher child index is drawn later, so the manual lies in front of the panel, which stays
    // open beneath it.
    EXPECT_GT(top().getChildIndex(m.view().get()), top().getChildIndex(p.view().get()));
    app.advance(550);
    // The manual covers the panel's buttons and has to go first; closing it must not close the
    // panel.
    ASSERT_TRUE(app.tap("top/BZ_MC/back"));
    EXPECT_TRUE(p.isOpen());
    ASSERT_TRUE(app.tap(std::string("top/JHGL_MC/") + closer));
    EXPECT_FALSE(p.isOpen());
  }
}

}  // namespace
