// The mastery screen on a signed-in client: the card by level, the dots, the price of a
// step by decade, the step's reply and the books it takes, the full level, and the poll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TiShi.h"
#include "martial/NeiGong.h"
#include "martial/ZhuanJing.h"
#include "martial/martial_fixture.h"
#include "support/Screens.h"
#include "support/StackChanges.h"

namespace {

using rt::Json;

class MasteryScreen : public martial_test::MartialScreenTest {
 protected:
  MasteryScreen() : MartialScreenTest([] { return &ZhuanJing::getInstance(); }, "ZJ_MC") {}
  void SetUp() override {
    enter();
    Json rows = Json::array();
    for (int lv = 1; lv <= 30; ++lv)
      rows.push_back({{"id", lv}, {"add_hurt", 20 * lv}, {"need_item", "5047_" + std::to_string(lv / 10 + 1)}});
    rows[0]["need_item"] = "5047_4";  // the first row, read for level 0 too
    GameGlobals::config["inner_mastery"] = rows;
    GameGlobals::config["inner_skill"] = Json::parse(R"([
      {"id": 6001, "name": "初级剑谱", "lv": 1, "type": 6}, {"id": 6002, "name": "中级剑谱", "lv": 2, "type": 6},
      {"id": 10002, "name": "中级掌谱", "lv": 2, "type": 10}, {"id": 7001, "name": "初级刀谱", "lv": 1, "type": 7}])");
    store()["playerInnerMastery"] = Json::parse(R"({"6": 9, "10": 12, "8": 30})");
    // Enough of every book the steps take, so that each booking shows in the counts.
    store()["playerInnerBooks"] = Json::parse(R"([{"id": 6001, "num": 20}, {"id": 6002, "num": 5},
        {"id": 7001, "num": 5}, {"id": 10002, "num": 5}])");
    books.take();
    zj().type = 1;
  }
  void TearDown() override {
    if (zj().isOpen()) zj().close();
  }
  ZhuanJing& zj() { return ZhuanJing::getInstance(); }
  void open() {
    zj().show(*GameGlobals::top);
    app.advance(600);
  }

  testing_support::StackChanges books{"playerInnerBooks"};
};

TEST_F(MasteryScreen, TheCardByLevel) {
  struct Case {
    int tab;
    std::string lv, add, next;
  };
  const Case cases[] = {
      {1, "练气士12境", "掌法固定伤害+240", "掌法固定伤害+260"},
      {2, "剑修9境", "剑法固定伤害+180", "剑法固定伤害+200"},
      {3, "0境", "无", "刀法固定伤害+20"},  // no entry: level 0
      {4, "武夫30境", "长兵固定伤害+600", "已满"},
  };
  open();
  for (const Case& c : cases) {
    if (zj().type != c.tab) { ASSERT_TRUE(tapIn("jm_" + std::to_string(c.tab))); }
    EXPECT_EQ(text("show_mc/lv_txt"), c.lv) << c.tab;
    EXPECT_EQ(text("show_mc/add_txt"), c.add) << c.tab;
    EXPECT_EQ(text("show_mc/next_add_txt"), c.next) << c.tab;
  }
  EXPECT_EQ(obj("jm_4")->x, -3);  // the tapped tab stands out once its slide ends
  EXPECT_EQ(obj("jm_1")->x, -27);
}

TEST(MasteryDots, FramesByLevel) {
  struct Case {
    long long lv;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},  {5, {2, 2, 2, 2, 2, 3, 1, 1, 1, 1}},
      {10, {3, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, {30, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
      {19, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3}}, {45, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    std::vector<int> got;
    for (int i = 1; i <= ZhuanJing::kDots; ++i) got.push_back(ZhuanJing::dotFrame(c.lv, i));
    EXPECT_EQ(got, c.frames) << c.lv;
  }
}

TEST_F(MasteryScreen, PricesByDecade) {
  struct Case {
    int id;
    long long lv, book, count;
    std::string tianShu;
  };
  const Case cases[] = {
      {6, 0, 6001, 1, "4"},  {6, 9, 6001, 10, "1"},  {6, 10, 6002, 1, "2"},
      {10, 15, 10002, 6, "2"}, {9, 29, 9003, 10, "3"},
  };
  for (const Case& c : cases) {
    ZhuanJing::Price p = ZhuanJing::priceOf(c.id, c.lv);
    EXPECT_EQ(p.book, c.book) << c.id << " " << c.lv;
    EXPECT_EQ(p.count, c.count) << c.id << " " << c.lv;
    EXPECT_EQ(p.tianShu, c.tianShu) << c.id << " " << c.lv;
  }
}

TEST_F(MasteryScreen, AStepAsksItsPriceThenBooksTheReply) {
  open();
  ASSERT_TRUE(tapIn("jm_2"));
  ASSERT_TRUE(tapIn("show_mc/up_bt"));
  EXPECT_EQ(boxText(), "提升境界需要消耗《初级剑谱》10本、《无字天书》1本，确定吗？");
  EXPECT_EQ(http().find("InnerMastery"), nullptr);
  ASSERT_TRUE(tapBox("yes_bt"));
  ASSERT_NE(http().find("InnerMastery"), nullptr);
  EXPECT_EQ(http().find("InnerMastery")->field("type"), "6");
  ASSERT_TRUE(http().ok("InnerMastery", {{"6", 10}, {"10", 12}}));
  EXPECT_EQ(books(), (std::vector<std::pair<long long, long long>>{{6001, -10}}));
  EXPECT_EQ(rt::jint(store()["playerInnerMastery"], "6"), 10);
  EXPECT_EQ(text("show_mc/lv_txt"), "剑修10境");
  EXPECT_EQ(frame("jm_mc1"), 3);
  EXPECT_NE(frame("up_mc"), 20);  // the success plays

  // The next step is priced in the next grade's book.
  ASSERT_TRUE(tapIn("show_mc/up_bt"));
  EXPECT_EQ(boxText(), "提升境界需要消耗《中级剑谱》1本、《无字天书》2本，确定吗？");
}

TEST_F(MasteryScreen, AReplyWithoutTheSentKindKeepsTheLevel) {
  store()["playerInnerMastery"] = Json::array();  // nothing learnt yet
  open();
  ASSERT_TRUE(tapIn("jm_3"));
  EXPECT_EQ(text("show_mc/lv_txt"), "0境");
  ASSERT_TRUE(tapIn("show_mc/up_bt"));
  EXPECT_EQ(boxText(), "提升境界需要消耗《初级刀谱》1本、《无字天书》4本，确定吗？");
  ASSERT_TRUE(tapBox("yes_bt"));
  ASSERT_TRUE(http().ok("InnerMastery", {{"6", 3}}));
  EXPECT_EQ(books(), (std::vector<std::pair<long long, long long>>{{7001, -1}}));
  EXPECT_EQ(rt::jint(store()["playerInnerMastery"], "7"), 0);
  EXPECT_EQ(text("show_mc/lv_txt"), "0境");
}

// A step answered after the screen closed takes the books the confirmed price named and
// books the level of the kind sent.
TEST_F(MasteryScreen, AStepAnsweredAfterTheCloseBooksThePriceConfirmed) {
  {
    open();
    ASSERT_TRUE(tapIn("jm_2"));
    ASSERT_TRUE(tapIn("show_mc/up_bt"));
    ASSERT_TRUE(tapBox("yes_bt"));
    zj().close();
    ASSERT_TRUE(http().ok("InnerMastery", {{"6", 10}}));
    EXPECT_EQ(books(), (std::vector<std::pair<long long, long long>>{{6001, -10}}));
    EXPECT_EQ(rt::jint(store()["playerInnerMastery"], "6"), 10);
  }
}

TEST_F(MasteryScreen, ARefusedStepTakesNoBook) {
  open();
  ASSERT_TRUE(tapIn("show_mc/up_bt"));
  ASSERT_TRUE(tapBox("yes_bt"));
  ASSERT_TRUE(http().refuse("InnerMastery", 1, "秘籍不足"));
  EXPECT_TRUE(books().empty());
  EXPECT_EQ(rt::jint(store()["playerInnerMastery"], "10"), 12);
}

TEST_F(MasteryScreen, TheFullLevelOnlyAnswersWithItsMessage) {
  open();
  ASSERT_TRUE(tapIn("jm_4"));
  for (int i = 1; i <= ZhuanJing::kDots; ++i) EXPECT_EQ(frame("jm_mc" + std::to_string(i)), 3) << i;
  ASSERT_TRUE(tapIn("show_mc/up_bt"));
  EXPECT_EQ(boxText(), "当前专精已满，请选择其他专精进行修炼");
  ASSERT_TRUE(tapBox("yes_bt"));
  EXPECT_EQ(http().find("InnerMastery"), nullptr);
}

// A close inside a tab's slide must not leave the tabs where the slide stopped.
TEST_F(MasteryScreen, AClosedSlideLeavesTheTabsInPlaceForTheNextOpening) {
  expectTabsPlacedAfterAClosedSlide(ZhuanJing::kTabs, 3, [this] { open(); });
}

// Only help clicks: the tabs, the step button and back are silent.
TEST_F(MasteryScreen, OnlyHelpClicks) {
  struct Case {
    const char* control;
    bool clicks;
  };
  const Case cases[] = {{"jm_2", false}, {"show_mc/up_bt", false}, {"help_bt", true}, {"back", false}};
  open();
  for (const Case& c : cases) EXPECT_EQ(clicks(c.control), c.clicks) << c.control;
}

TEST_F(MasteryScreen, ThePollPausesWhileOpenAndClosingPollsOnce) {
  size_t before = http().sentCount("UserEvent");
  open();
  EXPECT_FALSE(GameGlobals::isString);
  ASSERT_TRUE(tapIn("back"));
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_FALSE(zj().isOpen());
  EXPECT_EQ(http().sentCount("UserEvent"), before + 1);
}

}  // namespace
