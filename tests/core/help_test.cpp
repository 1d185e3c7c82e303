// The help card: pages, reward tables from the configuration, dragging, closing.
#include <gtest/gtest.h>

#include "core/DianJiBangZhu.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// Each helper looks its object up again through the card's current view, so a test can reopen the
// card and read on without holding a pointer to an earlier clip.
class HelpTest : public ScreenTest {
 protected:
  DianJiBangZhu& card() { return DianJiBangZhu::getInstance(); }
  rt::MovieClip* pages() { return rt::child<rt::MovieClip>(card().view().get(), "mcc"); }
  std::string field(const std::string& name) { return rt::child<rt::TextField>(pages(), name)->text(); }
  // The reward's key is a parameter because the tables differ: page 9 reads "coin", pages 6 and 20
  // read "point".
  static rt::Json rankRow(int start, int end, const char* key, int value) {
    return {{"rank_start", start}, {"rank_end", end}, {key, value}};
  }
};

TEST_F(HelpTest, OpensTheNamedPageAtTheTopAndSlidesIn) {
  ASSERT_TRUE(card().show(*GameGlobals::top, 12));
  EXPECT_EQ(card().page(), 12);
  EXPECT_EQ(card().view()->parent(), GameGlobals::top.get());
  EXPECT_DOUBLE_EQ(pages()->y, 200);
  // Read before the clock moves: the view starts 20 px above its resting place and must reach 0
  // within the 550 ms that follow.
  EXPECT_DOUBLE_EQ(card().view()->y, -20);
  app.advance(550);
  EXPECT_DOUBLE_EQ(card().view()->y, 0);
  EXPECT_EQ(field("title_txt"), "人物属性");
}

TEST_F(HelpTest, EveryPageHasItsOwnText) {
  std::set<std::string> bodies;
  for (int n = 1; n <= DianJiBangZhu::kPages; ++n) {
    ASSERT_TRUE(card().show(*GameGlobals::top, n));
    std::string body = field("body_txt");
    EXPECT_FALSE(body.empty()) << n;
    bodies.insert(body);
  }
  // The set drops duplicates, so its size equals the page count only when no two pages share a
  // text.
  EXPECT_EQ(bodies.size(), static_cast<size_t>(DianJiBangZhu::kPages));
}

TEST_F(HelpTest, PagesOutOfRangeAreRefused) {
  for (int n : {0, -3, 47, 1000}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(card().show(*GameGlobals::top, n));
    EXPECT_FALSE(card().isOpen());
  }
  ASSERT_TRUE(card().show(*GameGlobals::top, 5));
  EXPECT_FALSE(card().show(*GameGlobals::top, 99));
  EXPECT_EQ(card().page(), 5);  // the open page stays
}

TEST_F(HelpTest, RewardTablesFollowTheConfiguration) {
  struct Case {
    int page;
    // A pointer to the global table itself, so that the loop can replace what the card reads
    // between two openings.
    rt::Json* table;
    const char* key;
    const char* prefix;
  };
  const Case cases[] = {{6, &GameGlobals::arena_rank, "point", "fragment_num_"},
                        {9, &GameGlobals::explore_rank, "coin", "coin_"},
                        {20, &GameGlobals::family_arena_rank_award, "point", "fragment_num_"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.page);
    *c.table = rt::Json::array({rankRow(1, 1, c.key, 500), rankRow(2, 3, c.key, 300), rankRow(4, 10, c.key, 100)});
    ASSERT_TRUE(card().show(*GameGlobals::top, c.page));
    // A row whose start and end are equal shows one number, so 1 to 1 gives "1", while 2 to 3
    // gives "2-3".
    EXPECT_EQ(field("rank_0"), "1");
    EXPECT_EQ(field("rank_1"), "2-3");
    EXPECT_EQ(field("rank_2"), "4-10");
    EXPECT_EQ(field(std::string(c.prefix) + "0"), "500");
    EXPECT_EQ(field(std::string(c.prefix) + "2"), "100");
    EXPECT_EQ(field("rank_3"), "");  // more fields than rows
    // The tables are read at every opening.
    (*c.table)[0] = rankRow(1, 1, c.key, 999);
    ASSERT_TRUE(card().show(*GameGlobals::top, c.page));
    EXPECT_EQ(field(std::string(c.prefix) + "0"), "999");
  }
}

TEST_F(HelpTest, RewardTablesToleratePoorRows) {
  // More rows than the page has fields, texts for numbers, rows of the wrong kind.
  rt::Json rows = rt::Json::array();
  rows.push_back({{"rank_start", "5"}, {"rank_end", 5}, {"point", "80"}});
  // The bad row keeps its place: rank_1 must be blank, where skipping the row would pull the next
  // one up and show "0-1".
  rows.push_back(42);
  for (int i = 0; i < 20; ++i) rows.push_back(rankRow(i, i + 1, "point", i));
  GameGlobals::arena_rank = rows;
  ASSERT_TRUE(card().show(*GameGlobals::top, 6));
  EXPECT_EQ(field("rank_0"), "5");
  EXPECT_EQ(field("fragment_num_0"), "80");
  EXPECT_EQ(field("rank_1"), "");
  GameGlobals::arena_rank = rt::Json("not a table");
  ASSERT_TRUE(card().show(*GameGlobals::top, 6));
  // The "5" of the opening before must be cleared too, not just left unwritten.
  EXPECT_EQ(field("rank_0"), "");
}

TEST_F(HelpTest, OnlyPagesTallerThanTheWindowDrag) {
  struct Case {
    int page;
    double expectHeight;
    bool drags;
  };
  // Page 2 is 600 px and page 1 900 px tall.
  const Case cases[] = {{2, 600, false}, {1, 900, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(card().show(*GameGlobals::top, c.page));
    app.advance(600);
    EXPECT_DOUBLE_EQ(pages()->height(), c.expectHeight);
    // Two pulls of 500 px ask for far more than the 302 px the tall page can travel, from 200 to
    // -102, so the stop is tested and not the distance. At -102 its bottom edge lies at 798.
    app.drag(320, 700, 320, 200, 10);
    app.drag(320, 700, 320, 200, 10);
    EXPECT_DOUBLE_EQ(pages()->x, 88);
    if (c.drags) { EXPECT_DOUBLE_EQ(pages()->y, 798 - 900); }
    else EXPECT_DOUBLE_EQ(pages()->y, 200);
    // 600 px down again exceeds the travel, so the page must stop at its starting 200.
    app.drag(320, 250, 320, 850, 10);
    EXPECT_DOUBLE_EQ(pages()->y, 200);
  }
}

TEST_F(HelpTest, ReopeningStartsAtTheTopAndMovesToTheNewContainer) {
  ASSERT_TRUE(card().show(*GameGlobals::top, 1));
  app.advance(600);
  app.drag(320, 700, 320, 400, 10);
  // Without proof that the page has moved, the check for 200 after reopening would pass even if
  // nothing reset it.
  ASSERT_LT(pages()->y, 200);
  ASSERT_TRUE(card().show(*GameGlobals::middle, 1));
  EXPECT_DOUBLE_EQ(pages()->y, 200);
  EXPECT_EQ(card().view()->parent(), GameGlobals::middle.get());
  EXPECT_EQ(GameGlobals::top->numChildren(), 0);
}

TEST_F(HelpTest, CloseButtonClosesAndDisarms) {
  ASSERT_TRUE(card().show(*GameGlobals::top, 3));
  app.advance(600);
  // Counted while the card is open, so the later comparison shows that closing removed listeners.
  long long listeners = rt::EventDispatcher::liveListenerCount();
  ASSERT_TRUE(app.tap("top/BZX_MC/close_mc"));
  EXPECT_FALSE(card().isOpen());
  EXPECT_LT(rt::EventDispatcher::liveListenerCount(), listeners);
  // Nothing left behind reacts to a press where the page was.
  app.drag(320, 700, 320, 200, 3);
  EXPECT_DOUBLE_EQ(pages()->y, 200);
}

}  // namespace
