// The meridian screen on a signed-in client: the card of a closed, an open and a top-level
// meridian, the tabs that cannot be used, the level-up that fails or succeeds, the three
// book actions, the connection panel's totals, the number formats and the poll it pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TiShi.h"
#include "martial/JingMai.h"
#include "martial/martial_fixture.h"
#include "support/Screens.h"
#include "support/StackChanges.h"

namespace {

using rt::Json;

// Puts the meridian screen on a small, fully known set of data, so that the numbers on its card
// can be worked out by hand. SetUp writes the level table, the books and the connection bonus into
// the config and the player's meridians into the store; the tests then switch tabs, press the
// card's buttons, answer the requests and compare card, store and book stack. The screen is a
// singleton that remembers its tab, so type and the store are set anew for each test.
class MeridianScreen : public martial_test::MartialScreenTest {
 protected:
  // The screen is handed over as a function, so building the fixture need not fetch it before
  // enter() has run.
  MeridianScreen() : MartialScreenTest([] { return &JingMai::getInstance(); }, "JMJM_MC") {}
  void SetUp() override {
    enter();
    Json rows = Json::array();
    // Row r serves one realm of 100 layers. up_exp joins two costs with an underscore: row 2 holds
    // "1000_400", shown as 1000 experience and 400 in need_inner.
    for (int r = 1; r <= 10; ++r)
      rows.push_back({{"id", r}, {"sub_base", 5}, {"rule", 0.03}, {"hurt", 10 * r},
                      {"up_exp", std::to_string(500 * r) + "_" + std::to_string(200 * r)}});
    GameGlobals::config["meridians_exp"] = rows;
    GameGlobals::config["meridians_book"] = Json::parse(R"([
      {"id": 1, "name": "督脉图", "up_lv": 10}, {"id": 2, "name": "带脉图", "up_lv": 10},
      {"id": 3, "name": "冲脉图", "up_lv": 5}])");
    // Each level of a connection adds this 5 to both of its meridians.
    GameGlobals::config["base"] = Json::parse(R"([{"key": "meridians_connect_add", "value": "5"}])");
    // Meridian n is entry n - 1 here, so 3, 7 and 8 are closed, while the levels and effects below
    // are objects keyed by the number as text.
    store()["meridians_open"] = Json::parse("[1, 1, 0, 1, 1, 1, 0, 0]");
    store()["meridians_lv"] = Json::parse(R"({"1": 150, "2": 999, "4": 0})");
    // Effects are in tenths of a percent: 37 is shown as 3.7%.
    store()["meridians_effect"] = Json::parse(R"({"1": 21, "2": 37})");
    store()["info"]["meridians_connect"] = Json::array();
    // Enough of every meridian book, so that each booking shows in the counts.
    store()["MeridiansBooks"] = Json::parse(R"([{"id": 1, "num": 3}, {"id": 2, "num": 3}, {"id": 3, "num": 3}])");
    // Filling the stack above may itself count as a change, so the record is emptied before a test
    // starts.
    books.take();
    // The tab chosen by an earlier test would otherwise still be selected.
    jm().type = 1;
  }
  void TearDown() override {
    if (jm().isOpen()) jm().close();
  }
  JingMai& jm() { return JingMai::getInstance(); }
  void open() {
    jm().show(*GameGlobals::top);
    app.advance(600);
  }
  // Reads the dots as drawn on the screen; the MeridianDots test below checks the rule behind them
  // without one.
  std::vector<int> dots() {
    std::vector<int> out;
    for (int i = 1; i <= JingMai::kDots; ++i) out.push_back(frame("jm_mc" + std::to_string(i)));
    return out;
  }

  // Records what is added to or taken from the book stack as pairs of id and amount, so {3, -1} is
  // one book of meridian 3 used up.
  testing_support::StackChanges books{"MeridiansBooks"};
};

TEST_F(MeridianScreen, TheCardOfEachKindOfMeridian) {
  // The list stops at meridian 4, so the missing entries have to read as closed.
  store()["meridians_open"] = Json::parse("[1, 1, 0, 1]");
  store()["meridians_lv"] = Json::parse(R"({"1": 150, "2": 999, "4": 0})");
  struct Case {
    int tab;
    std::string lv, add, next, needExp, needInner;
    int upFrame;
    bool book, connect;
    std::vector<int> dots;
  };
  // Level 150 is realm 150 / 100 + 1 = 2 with 50 layers. Its reduction is 5 + 150 * 0.03 = 9.50,
  // the next layer gives 9.53, and the flat damage is the 20 of row 2. Button frame 1 levels up, 2
  // opens a closed meridian, and 3 re-rolls the effect at the top level, where there is no next
  // layer and no cost.
  const Case cases[] = {
      {3, "无", "无", "剑法伤害减免+5.00% 固定伤害+10点", "无", "无", 2, false, false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {4, "一境0层", "掌法伤害减免+5.00% 固定伤害+10点", "掌法伤害减免+5.03% 固定伤害+10点", "500", "200", 1, true, true,
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {1, "二境50层", "奇门伤害减免+9.50% 固定伤害+20点", "奇门伤害减免+9.53% 固定伤害+20点", "1000", "400", 1, true, true,
       {2, 2, 2, 2, 3, 1, 1, 1, 1, 1}},
      {2, "十境99层", "长兵伤害减免+34.97% 固定伤害+100点 连击+3.7%", "无", "无", "无", 3, false, true,
       {2, 2, 2, 2, 2, 2, 2, 2, 2, 3}},
  };
  open();
  for (const Case& c : cases) {
    ASSERT_TRUE(tapIn("jm_" + std::to_string(c.tab))) << c.tab;
    EXPECT_EQ(jm().type, c.tab);
    EXPECT_EQ(text("show_mc/lv_txt"), c.lv) << c.tab;
    EXPECT_EQ(text("show_mc/add_txt"), c.add) << c.tab;
    EXPECT_EQ(text("show_mc/next_add_txt"), c.next) << c.tab;
    EXPECT_EQ(text("show_mc/need_exp"), c.needExp) << c.tab;
    EXPECT_EQ(text("show_mc/need_inner"), c.needInner) << c.tab;
    EXPECT_EQ(frame("show_mc/up_bt"), c.upFrame) << c.tab;
    EXPECT_EQ(obj("show_mc/use_book_bt")->visible, c.book) << c.tab;
    EXPECT_EQ(obj("show_mc/connect_bt")->visible, c.connect) << c.tab;
    EXPECT_EQ(dots(), c.dots) << c.tab;
  }
  // Read from the card of the last case, meridian 2. Reordering the cases would change this text.
  EXPECT_EQ(text("show_mc/all_add_txt"), "连击概率2%-5% 长兵伤害减免+35% 固定伤害+100点");
  EXPECT_FALSE(obj("jm_1/suo")->visible);
  EXPECT_TRUE(obj("jm_3/suo")->visible);
}

TEST_F(MeridianScreen, TheLastThreeMeridiansAreNotOpenYet) {
  open();
  // Leaves the default tab first, so that staying on 2 shows the refusal kept the choice and did
  // not reset it.
  ASSERT_TRUE(tapIn("jm_2"));
  // The store marks 6 as open and 7 and 8 as closed; all three are turned away alike, so the store
  // does not decide here.
  for (int m : {6, 7, 8}) {
    ASSERT_TRUE(tapIn("jm_" + std::to_string(m)));
    EXPECT_EQ(boxText(), "功能暂未开通");
    ASSERT_TRUE(tapBox("yes_bt"));
    EXPECT_EQ(jm().type, 2);
    EXPECT_EQ(text("show_mc/lv_txt"), "十境99层");
  }
}

TEST(MeridianDots, FramesByLevel) {
  struct Case {
    long long lv;
    std::vector<int> frames;
  };
  // Only the layers within the realm count, ten to a dot: 150 leaves 50, so dots 1 to 4 are full
  // (2), dot 5 is the current one (3) and the rest are empty (1). 110 leaves 10, still dot 1.
  // Levels above 999 look like 999, and negative ones like 0.
  const Case cases[] = {
      {0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},   {150, {2, 2, 2, 2, 3, 1, 1, 1, 1, 1}},
      {999, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3}}, {7, {3, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {110, {3, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, {2000, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3}},
      {-5, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    std::vector<int> got;
    for (int i = 1; i <= JingMai::kDots; ++i) got.push_back(JingMai::dotFrame(c.lv, i));
    EXPECT_EQ(got, c.frames) << c.lv;
  }
}

TEST(MeridianNumbers, TwoDecimalsAndTheShortestForm) {
  struct Case {
    double v;
    std::string two, shortest;
  };
  // As a double, 1.005 lies slightly below its written value, and plain printf rounding would give
  // 1.00. The expected 1.01 needs rounding on the decimal digits, halves away from zero, which
  // also turns -1.005 into -1.01.
  const Case cases[] = {
      {3.7, "3.70", "3.7"},      {5, "5.00", "5"},           {9.5, "9.50", "9.5"},      {1.005, "1.01", "1.005"},
      {0.125, "0.13", "0.125"},  {2.999, "3.00", "2.999"},   {99.995, "100.00", "99.995"}, {0.001, "0.00", "0.001"},
      {-1.005, "-1.01", "-1.005"}, {34.97, "34.97", "34.97"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JingMai::twoDecimals(c.v), c.two) << c.v;
    EXPECT_EQ(rt::numText(c.v), c.shortest) << c.v;
  }
  // The same division turns a stored effect into its percentage.
  EXPECT_EQ(JingMai::twoDecimals(37 / 10.0), "3.70");
}

TEST(MeridianStore, ListsAndObjectsByNumber) {
  struct Case {
    const char* stored;
    std::vector<long long> read;  // meridians 1-8
    const char* afterSetting3To7;
  };
  // A list is read by position and an object by key, and whatever is no number reads as 0. Writing
  // meridian 3 into "[1]" fills the gap with 0, while an empty list, null or a string is replaced
  // by an object. Entries that are not numbers keep their place in a list that has some.
  const Case cases[] = {
      {"[1, 0, 1]", {1, 0, 1, 0, 0, 0, 0, 0}, "[1,0,7]"},
      {"[1]", {1, 0, 0, 0, 0, 0, 0, 0}, "[1,0,7]"},
      {R"({"1": 1, "8": 4})", {1, 0, 0, 0, 0, 0, 0, 4}, R"({"1":1,"8":4,"3":7})"},
      {"[]", {0, 0, 0, 0, 0, 0, 0, 0}, R"({"3":7})"},
      {"null", {0, 0, 0, 0, 0, 0, 0, 0}, R"({"3":7})"},
      {R"("x")", {0, 0, 0, 0, 0, 0, 0, 0}, R"({"3":7})"},
      {R"(["a", {"b": 1}, 2])", {0, 0, 2, 0, 0, 0, 0, 0}, R"(["a",{"b":1},7])"},
  };
  // Reading comes before writing because setValue changes the parsed value in place.
  for (const Case& c : cases) {
    Json v = Json::parse(c.stored);
    std::vector<long long> got;
    for (int m = 1; m <= 8; ++m) got.push_back(JingMai::valueOf(v, m));
    EXPECT_EQ(got, c.read) << c.stored;
    JingMai::setValue(v, 3, 7);
    EXPECT_EQ(v.dump(), c.afterSetting3To7) << c.stored;
  }
}

TEST_F(MeridianScreen, ALevelUpThatFailsChangesNothing) {
  store()["playerInfo"]["nickname"] = "阿萝";
  open();
  ASSERT_TRUE(tapIn("show_mc/up_bt"));
  // A level-up is sent straight from the tap, without the question the book actions ask.
  ASSERT_NE(http().find("MeridiansUp"), nullptr);
  EXPECT_EQ(http().find("MeridiansUp")->field("skill_type"), "1");
  // The failed reply carries a new level and effect on purpose: with succ at 0 neither may reach
  // the store.
  ASSERT_TRUE(http().ok("MeridiansUp", {{"succ", 0}, {"lv", 151}, {"effect", 30}}));
  EXPECT_EQ(boxText(), "阿萝真气紊乱，提升经脉失败");
  EXPECT_EQ(JingMai::valueOf(store()["meridians_lv"], 1), 150);
  EXPECT_EQ(JingMai::valueOf(store()["meridians_effect"], 1), 21);
  ASSERT_TRUE(tapBox("yes_bt"));

  ASSERT_TRUE(tapIn("show_mc/up_bt"));
  ASSERT_TRUE(http().ok("MeridiansUp", {{"succ", 1}, {"lv", 151}, {"effect", 30}}));
  EXPECT_EQ(JingMai::valueOf(store()["meridians_lv"], 1), 151);
  EXPECT_EQ(JingMai::valueOf(store()["meridians_effect"], 1), 30);
  EXPECT_EQ(text("show_mc/lv_txt"), "二境51层");
  EXPECT_NE(frame("up_mc"), 20);  // the success plays
  // A level-up costs no book, whether it fails or succeeds.
  EXPECT_TRUE(books().empty());
}

TEST_F(MeridianScreen, BookActionsOpenRaiseAndReroll) {
  struct Case {
    int tab;
    const char* button;
    std::string ask;
    Json reply;
    std::string message;
    long long open, lv, effect;
  };
  // One case for each book action. Opening works from an empty reply, so the screen itself marks
  // the meridian open, while a raise and a re-roll take their numbers from the reply. The
  // re-roll's 37 appears as 3.70% in the message.
  const Case cases[] = {
      {3, "show_mc/up_bt", "需要消耗一本冲脉图领悟冲脉，确定吗", Json::object(), "恭喜，您打通了冲脉", 1, 0, 0},
      {1, "show_mc/use_book_bt", "需要消耗一本督脉图提升10层，确定吗", {{"lv", 160}, {"effect", 24}}, "恭喜，督脉提升了10层",
       1, 160, 24},
      {2, "show_mc/up_bt", "需要消耗一本带脉图重置特技概率，确定吗", {{"effect", 37}}, "连击的概率为3.70%", 1, 999, 37},
  };
  for (const Case& c : cases) {
    books.take();
    open();
    // The screen reopens on the tab of the case before, so the tab is tapped just when it differs.
    if (jm().type != c.tab) { ASSERT_TRUE(tapIn("jm_" + std::to_string(c.tab))); }
    ASSERT_TRUE(tapIn(c.button));
    EXPECT_EQ(boxText(), c.ask);
    // find() sees requests still waiting for an answer, so the ones answered in earlier passes do
    // not count here.
    EXPECT_EQ(http().find("MeridiansUseBook"), nullptr);  // asks first
    ASSERT_TRUE(tapBox("yes_bt"));
    ASSERT_NE(http().find("MeridiansUseBook"), nullptr);
    // A book has the number of its meridian, which is why the tab serves as the id here and in the
    // stack below.
    EXPECT_EQ(http().find("MeridiansUseBook")->field("id"), std::to_string(c.tab));
    ASSERT_TRUE(http().ok("MeridiansUseBook", c.reply));
    EXPECT_EQ(boxText(), c.message);
    EXPECT_EQ(JingMai::valueOf(store()["meridians_open"], c.tab), c.open);
    EXPECT_EQ(JingMai::valueOf(store()["meridians_lv"], c.tab), c.lv);
    EXPECT_EQ(JingMai::valueOf(store()["meridians_effect"], c.tab), c.effect);
    EXPECT_EQ(books(), (std::vector<std::pair<long long, long long>>{{c.tab, -1}}));
    EXPECT_FALSE(obj("jm_" + std::to_string(c.tab) + "/suo")->visible);
    ASSERT_TRUE(tapBox("yes_bt"));
    jm().close();
  }
  // The opened meridian's card now offers the level-up and the raise.
  open();
  ASSERT_TRUE(tapIn("jm_3"));
  EXPECT_EQ(frame("show_mc/up_bt"), 1);
  EXPECT_TRUE(obj("show_mc/use_book_bt")->visible);
}

// A success that leaves out the field it reports keeps what the store holds: a level-up,
// a raise or a re-roll without `lv` or `effect`, a connection without its map.
TEST_F(MeridianScreen, ASuccessWithoutItsFieldsKeepsWhatIsStored) {
  struct Case {
    const char* name;
    int tab;
    const char* button;
    const char* command;
    Json reply;
  };
  // The stored values are far from 0, so reading a missing field as 0 and saving it would show at
  // once.
  const Case cases[] = {{"level-up", 1, "show_mc/up_bt", "MeridiansUp", {{"succ", 1}}},
                        {"raise", 1, "show_mc/use_book_bt", "MeridiansUseBook", Json::object()},
                        {"re-roll", 2, "show_mc/up_bt", "MeridiansUseBook", Json::object()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    if (jm().type != c.tab) { ASSERT_TRUE(tapIn("jm_" + std::to_string(c.tab))); }
    ASSERT_TRUE(tapIn(c.button));
    // The book actions ask first and the level-up does not; the loop fits both.
    while (boxOpen()) { ASSERT_TRUE(tapBox("yes_bt")); }
    ASSERT_TRUE(http().ok(c.command, c.reply));
    EXPECT_EQ(JingMai::valueOf(store()["meridians_lv"], c.tab), c.tab == 1 ? 150 : 999);
    EXPECT_EQ(JingMai::valueOf(store()["meridians_effect"], c.tab), c.tab == 1 ? 21 : 37);
    dismissBox();
    jm().close();
  }
  store()["info"]["meridians_connect"] = Json::parse(R"({"1_2": 2})");
  open();
  ASSERT_TRUE(tapIn("show_mc/connect_bt"));
  ASSERT_TRUE(tapIn("tongMai_mc/tong_4_5"));
  ASSERT_TRUE(tapBox("yes_bt"));
  // The success comes without the info map. Taking that as an empty map would wipe the stored
  // connection.
  ASSERT_TRUE(http().ok("MeridiansConnect", {{"succ", 1}}));
  EXPECT_EQ(store()["info"]["meridians_connect"], Json::parse(R"({"1_2": 2})"));
  // Still 2 levels of 1_2 at 5 each.
  EXPECT_EQ(text("tongMai_mc/attr_1"), "10");
}

// A level-up or a book answered after the screen closed still books what it carries and
// takes the book; none of the messages shows for a screen that is gone.
TEST_F(MeridianScreen, RepliesAfterTheCloseStillBook) {
  struct Case {
    const char* name;
    int tab;
    const char* button;
    const char* command;
    Json reply;
    long long open, lv, effect, book;
  };
  // The last column is the book expected to be used: none for the level-up, one for each book
  // action. The replies differ from what the store holds, so a reply dropped because the screen is
  // gone would be noticed.
  const Case cases[] = {
      {"level-up", 1, "show_mc/up_bt", "MeridiansUp", {{"succ", 1}, {"lv", 151}, {"effect", 30}}, 1, 151, 30, 0},
      {"opened", 3, "show_mc/up_bt", "MeridiansUseBook", Json::object(), 1, 0, 0, -1},
      {"raised", 1, "show_mc/use_book_bt", "MeridiansUseBook", {{"lv", 160}, {"effect", 24}}, 1, 160, 24, -1},
      {"re-rolled", 2, "show_mc/up_bt", "MeridiansUseBook", {{"effect", 41}}, 1, 999, 41, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    books.take();
    open();
    if (jm().type != c.tab) { ASSERT_TRUE(tapIn("jm_" + std::to_string(c.tab))); }
    ASSERT_TRUE(tapIn(c.button));
    while (boxOpen()) { ASSERT_TRUE(tapBox("yes_bt")); }
    // The request is already on its way here, and the reply must be booked without the screen.
    jm().close();
    ASSERT_TRUE(http().ok(c.command, c.reply));
    EXPECT_FALSE(boxOpen());
    EXPECT_EQ(JingMai::valueOf(store()["meridians_open"], c.tab), c.open);
    EXPECT_EQ(JingMai::valueOf(store()["meridians_lv"], c.tab), c.lv);
    EXPECT_EQ(JingMai::valueOf(store()["meridians_effect"], c.tab), c.effect);
    // Stays empty for the level-up, which has to compare equal to a record without changes.
    std::vector<std::pair<long long, long long>> taken;
    if (c.book) taken.emplace_back(c.tab, c.book);
    EXPECT_EQ(books(), taken);
  }
  // Still answering: the screen opens on the meridian opened while it was closed.
  open();
  ASSERT_TRUE(tapIn("jm_3"));
  EXPECT_FALSE(obj("jm_3/suo")->visible);
  EXPECT_EQ(frame("show_mc/up_bt"), 1);
}

TEST_F(MeridianScreen, ARefusedBookActionTakesNoBook) {
  open();
  ASSERT_TRUE(tapIn("show_mc/use_book_bt"));
  ASSERT_TRUE(tapBox("yes_bt"));
  ASSERT_TRUE(http().refuse("MeridiansUseBook", 1, "没有经脉书"));
  // The book leaves the stack with the successful reply, not when the question is confirmed.
  EXPECT_TRUE(books().empty());
  EXPECT_EQ(JingMai::valueOf(store()["meridians_lv"], 1), 150);
}

TEST(MeridianConnections, TotalsByPair) {
  struct Case {
    const char* connect;
    std::vector<long long> totals;  // 1-5
  };
  // 1_2 at level 2 gives 10 to both 1 and 2, and 1_3 at level 1 gives 5 to both 1 and 3, so the
  // totals are 15, 10 and 5. A key counts when it is two numbers from 1 to 5, the smaller first;
  // of the seven odd ones just 4_5 does. A level stored as text is read as its number.
  const Case cases[] = {
      {R"({"1_2": 2, "1_3": 1})", {15, 10, 5, 0, 0}},
      {"[]", {0, 0, 0, 0, 0}},
      {R"({"1_6": 3, "2_1": 1, "a_b": 2, "1_2_3": 1, "3": 4, "0_1": 1, "4_5": 1})", {0, 0, 0, 5, 5}},
      {R"({"3_4": "2"})", {0, 0, 10, 10, 0}},
  };
  for (const Case& c : cases) {
    auto t = JingMai::connectTotals(Json::parse(c.connect), 5);
    // The result is indexed by meridian number, so entry 0 is left out.
    EXPECT_EQ((std::vector<long long>{t[1], t[2], t[3], t[4], t[5]}), c.totals) << c.connect;
  }
}

TEST_F(MeridianScreen, TheConnectionPanel) {
  // 2_7 reaches past the fifth meridian, so it must not add its 20 to meridian 2.
  store()["info"]["meridians_connect"] = Json::parse(R"({"1_2": 2, "1_3": 1, "2_7": 4})");
  open();
  ASSERT_TRUE(tapIn("show_mc/connect_bt"));
  EXPECT_TRUE(obj("tongMai_mc")->visible);
  std::vector<std::string> totals;
  for (int k = 1; k <= 5; ++k) totals.push_back(text("tongMai_mc/attr_" + std::to_string(k)));
  EXPECT_EQ(totals, (std::vector<std::string>{"15", "10", "5", "0", "0"}));
  // A connected pair shows frame 2 on both its button and its line, with the level beside it; an
  // unconnected one stays on frame 1 with the level hidden.
  EXPECT_EQ(frame("tongMai_mc/tong_1_2"), 2);
  EXPECT_EQ(frame("tongMai_mc/mai_1_2"), 2);
  EXPECT_TRUE(obj("tongMai_mc/tong_1_2/lv_mc")->visible);
  EXPECT_EQ(text("tongMai_mc/tong_1_2/lv_mc/txt"), "2");
  EXPECT_EQ(frame("tongMai_mc/tong_4_5"), 1);
  EXPECT_FALSE(obj("tongMai_mc/tong_4_5/lv_mc")->visible);

  ASSERT_TRUE(tapIn("tongMai_mc/tong_4_5"));
  EXPECT_EQ(boxText(), "通脉需要该两种经脉都开通，并且需要两种经脉书各一本，确定需要通脉吗？");
  ASSERT_TRUE(tapBox("yes_bt"));
  ASSERT_NE(http().find("MeridiansConnect"), nullptr);
  // The two numbers come from the tapped pair, 4_5, in that order.
  EXPECT_EQ(http().find("MeridiansConnect")->field("type1"), "4");
  EXPECT_EQ(http().find("MeridiansConnect")->field("type2"), "5");
  // The failed reply already lists 4_5, which must be ignored: the pair stays on frame 1.
  ASSERT_TRUE(http().ok("MeridiansConnect", {{"succ", 0}, {"info", {{"4_5", 1}}}}));
  EXPECT_EQ(boxText(), "很遗憾，通脉失败");
  EXPECT_EQ(frame("tongMai_mc/tong_4_5"), 1);
  ASSERT_TRUE(tapBox("yes_bt"));

  ASSERT_TRUE(tapIn("tongMai_mc/tong_4_5"));
  ASSERT_TRUE(tapBox("yes_bt"));
  // The map in the reply lists the earlier pairs next to the new one, not the new one alone.
  ASSERT_TRUE(http().ok("MeridiansConnect", {{"succ", 1}, {"info", {{"1_2", 2}, {"1_3", 1}, {"4_5", 1}}}}));
  EXPECT_EQ(boxText(), "恭喜，通脉成功，您获得了属性加成效果");
  EXPECT_EQ(text("tongMai_mc/attr_4"), "5");
  EXPECT_EQ(frame("tongMai_mc/tong_4_5"), 2);
  EXPECT_EQ(rt::jint(store()["info"]["meridians_connect"], "4_5"), 1);
  EXPECT_TRUE(books().empty());  // a connection books nothing on the device
  ASSERT_TRUE(tapBox("yes_bt"));

  ASSERT_TRUE(tapIn("tongMai_mc/back"));
  EXPECT_FALSE(obj("tongMai_mc")->visible);
}

// A close inside a tab's slide must not leave the tabs where the slide stopped.
TEST_F(MeridianScreen, AClosedSlideLeavesTheTabsInPlaceForTheNextOpening) {
  expectTabsPlacedAfterAClosedSlide(JingMai::kMeridians, 2, [this] { open(); });
}

// Only the two help buttons click: the tabs, the card's buttons, the connection panel's pairs
// and both backs are silent.
TEST_F(MeridianScreen, OnlyTheHelpButtonsClick) {
  struct Case {
    const char* control;
    bool clicks;
  };
  // The order is part of the test. jm_1 returns to an open meridian before the card's buttons are
  // tried, connect_bt opens the panel that the tongMai_mc entries need, its back closes it again,
  // and the screen's own back comes last because it closes everything.
  const Case cases[] = {{"jm_2", false},
                        {"jm_1", false},
                        {"show_mc/up_bt", false},
                        {"show_mc/use_book_bt", false},
                        {"show_mc/connect_bt", false},
                        {"tongMai_mc/tong_1_2", false},
                        {"tongMai_mc/help_bt", true},
                        {"tongMai_mc/back", false},
                        {"help_bt", true},
                        {"back", false}};
  open();
  for (const Case& c : cases) {
    EXPECT_EQ(clicks(c.control), c.clicks) << c.control;
    // The check really taps the control, so up_bt leaves a request waiting. A failed answer keeps
    // the level, and its message is dismissed so that it does not cover the next control.
    if (http().find("MeridiansUp")) {
      ASSERT_TRUE(http().ok("MeridiansUp", {{"succ", 0}}));
      dismissBox();
    }
  }
}

TEST_F(MeridianScreen, ThePollPausesWhileOpenAndClosingPollsOnce) {
  // Signing in may have polled already, so the test counts from here.
  size_t before = http().sentCount("UserEvent");
  open();
  // isString is the switch for the poll: false while the screen is open, true again once it
  // closes.
  EXPECT_FALSE(GameGlobals::isString);
  ASSERT_TRUE(tapIn("back"));
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_FALSE(jm().isOpen());
  // Exactly one more: none from the opening or the time spent open, one from the close.
  EXPECT_EQ(http().sentCount("UserEvent"), before + 1);
}

}  // namespace
