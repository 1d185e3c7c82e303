// The inner-skill screen on a signed-in client: the grade tabs in first-met order, the
// level dots and layer text, the gain per period, level-up, breakthrough and dispel with
// their replies, and the list operations that mirror them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/QH_bt1.h"
#include "Item/WuGongBox.h"
#include "core/TiShi.h"
#include "martial/NeiGong.h"
#include "martial/martial_fixture.h"
#include "support/Screens.h"
#include "support/StackChanges.h"

namespace {

using rt::Json;

// Tests play the server by hand: a tap sends a command, and http() answers, refuses or fails it.
// seed() puts the player's data back, so a test can run several cases on the one shared screen.
class InnerScreen : public martial_test::MartialScreenTest {
 protected:
  InnerScreen() : MartialScreenTest([] { return &NeiGong::getInstance(); }, "NGJM_MC") {}
  void SetUp() override {
    enter();
    // The grade is "lv" here: 1 for 1001, 3 for 2003 and 2 for 3002. The player's own records also
    // have an "lv", but that one is the level within a realm.
    GameGlobals::config["inner_skill"] = Json::parse(R"([
      {"id": 1001, "name": "易筋经", "desc2": "强身", "lv": 1, "type": 1, "img": 1},
      {"id": 2003, "name": "九阳神功", "desc2": "至阳", "lv": 3, "type": 6, "img": 2},
      {"id": 3002, "name": "北冥神功", "desc2": "吸纳", "lv": 2, "type": 11, "img": 3}])");
    // The number after the underscore is the gain per period before treasures, shown as 10点.
    GameGlobals::config["base"] = Json::parse(R"([{"key": "inner_exp_time", "value": "60_10"}])");
    store()["TreasureList"] = Json::array();
    seed();
  }
  // The stored order sets the order of the tabs and the index used by record(): 2003, 1001, 3002.
  // real_lv counts a hundred per realm passed plus the level, so realm 3 at level 99 is 299; a
  // skill just begun has 1 at level 0. The book changes recorded so far are taken away so that a
  // case sees its own, and setData() comes last because it groups what the store holds by then.
  void seed() {
    store()["playerInnerSkills"] = Json::parse(R"([
      {"id": 2003, "lv": 99, "state": 3, "real_lv": 299},
      {"id": 1001, "lv": 50, "state": 1, "real_lv": 50},
      {"id": 3002, "lv": 0, "state": 1, "real_lv": 1}])");
    store()["inner_skill_exp"] = 500;
    store()["playerInnerBooks"] = Json::parse(R"([{"id": 2003, "num": 2}])");
    books.take();
    ng().setData();
  }
  void TearDown() override { ng().close(); }
  NeiGong& ng() { return NeiGong::getInstance(); }
  // This shows the groups setData() last built, so a test that edits the skills calls setData()
  // first. The gain per period is worked out on opening and needs no such call.
  void open() {
    ng().show(*GameGlobals::top);
    app.advance(600);
  }
  std::vector<std::string> tabLabels() {
    std::vector<std::string> out;
    auto* tabs = static_cast<rt::DisplayObjectContainer*>(obj("mcc/tabs"));
    for (int i = 0; i < tabs->numChildren(); ++i) out.push_back(static_cast<QH_bt1*>(tabs->getChildAt(i))->label());
    return out;
  }
  bool tapTab(size_t i) { return tapIn("mcc/tabs/tab" + std::to_string(i)); }
  // Rows are looked up in the list of the selected tab, so pick the tab first; `i` counts within
  // that grade.
  bool tapRow(size_t i) {
    return tapIn("mcc/box/list" + std::to_string(ng().tabIndex()) + "/content/row" + std::to_string(i));
  }
  // An InnerSkillInfo reply. The keys under "rule" and "effect" choose the attribute and the
  // values are percentages: rule 1 with 3 reads 体力+3%, and effect 6 with 2 reads 暴击+2%. `need` is
  // the inner power the next level costs.
  Json info(long long realm, long long lv, long long need = 40) {
    return {{"state_info", {{"state", realm}, {"lv", lv}}},
            {"need_exp", need},
            {"add", {{"rule", {{"1", 3}}}, {"effect", {{"6", 2}}}}},
            {"next_add", {{"rule", {{"1", 4}}}, {"effect", {{"6", 3}}}}}};
  }
  // `i` is the place in the stored list, not in a tab: record(0) is 2003 and record(1) is 1001.
  const Json& record(size_t i) { return store()["playerInnerSkills"][i]; }

  // Records changes to the stacks of inner-skill books as pairs of id and difference, so {2003,
  // -1} is one book of 2003 used.
  testing_support::StackChanges books{"playerInnerBooks"};
};

TEST_F(InnerScreen, TabsFollowTheGradesInTheOrderFirstMet) {
  open();
  // The stored skills have grades 3, 1 and 2 in that order, and the tabs keep it instead of
  // sorting.
  EXPECT_EQ(tabLabels(), (std::vector<std::string>{"高   级", "初   级", "中   级"}));
  EXPECT_TRUE(ng().tab(0)->selected());
  ASSERT_TRUE(tapTab(1));
  EXPECT_TRUE(ng().tab(1)->selected());
  EXPECT_FALSE(ng().tab(0)->selected());
  EXPECT_EQ(text("exp_txt"), "500点");
}

TEST_F(InnerScreen, NoSkillEmptiesTheScreen) {
  store()["playerInnerSkills"] = Json::array();
  // setData() returns false when there is nothing to group, yet the screen still opens, with no
  // tabs and no lists.
  EXPECT_FALSE(ng().setData());
  open();
  EXPECT_TRUE(tabLabels().empty());
  EXPECT_EQ(static_cast<rt::DisplayObjectContainer*>(obj("mcc/box"))->numChildren(), 0);
}

// Dot i covers the levels from 10i + 1 to 10i + 10 and shows how many of them are reached. Frame 1
// is an untouched dot, 2 a passed one and 3 the one holding the current level, so at 50 the fifth
// dot is full but still on frame 3. A link is passed once the dot before it is full: five of them
// at 50. Levels are held within 0 to 99, so 250 draws as 99 and -3 as 0.
TEST(InnerDots, DotsAndLinksByLevel) {
  struct Case {
    long long level;
    std::vector<std::string> texts;
    std::vector<int> frames;
    int passedLinks;
  };
  const Case cases[] = {
      {0, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
      {1, {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, {3, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
      {10, {"10", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, {3, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
      {50, {"10", "10", "10", "10", "10", "0", "0", "0", "0", "0"}, {2, 2, 2, 2, 3, 1, 1, 1, 1, 1}, 5},
      {99, {"10", "10", "10", "10", "10", "10", "10", "10", "10", "9"}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3}, 9},
      // Out of range: drawn within the ten dots.
      {250, {"10", "10", "10", "10", "10", "10", "10", "10", "10", "9"}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3}, 9},
      {-3, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    int passed = 0;
    for (int i = 0; i < NeiGong::kDots; ++i) {
      NeiGong::Dot d = NeiGong::dotOf(c.level, i);
      EXPECT_EQ(d.text, c.texts[static_cast<size_t>(i)]) << c.level << " dot " << i;
      EXPECT_EQ(d.frame, c.frames[static_cast<size_t>(i)]) << c.level << " dot " << i;
      // Ten dots have nine links between them, so the last dot's link isn't counted.
      if (i < NeiGong::kDots - 1 && d.link == 1) ++passed;
    }
    EXPECT_EQ(passed, c.passedLinks) << c.level;
  }
}

// A layer is ten levels, rounded up: 10 is still the first layer and 11 begins the second. Level 0
// has no layer and is written with the digit.
TEST(InnerDots, LayerText) {
  const std::pair<long long, std::string> cases[] = {{0, "0层"}, {1, "一层"}, {10, "一层"}, {11, "二层"}, {91, "十层"}, {99, "十层"}};
  for (auto& [lv, t] : cases) EXPECT_EQ(NeiGong::layerText(lv), t) << lv;
}

TEST_F(InnerScreen, GainPerPeriodWithAndWithoutTreasures) {
  open();
  EXPECT_EQ(text("add_txt"), "10点");
  ng().close();
  // A treasure adds its inner_exp plus the number after the underscore in up_info for each
  // strengthening: 41001 at 3 gives 5 + 2 × 3 = 11. One without up_info, such as 41003, adds its
  // plain 7. 41002 is worth 100, so counting it by mistake would be plain to see.
  GameGlobals::itemInfo = Json::parse(R"([{"id": 41001, "inner_exp": 5, "up_info": "1_2"},
      {"id": 41002, "inner_exp": 100, "up_info": "9"}, {"id": 41003, "inner_exp": 7}])");
  const Json child = rt::jget(store()["info"], "curBaby");
  store()["TreasureList"] = Json::array({
      {{"t_id", 1}, {"tpl_tid", 41001}, {"flag", 1}, {"baby", child}, {"pos", 1}, {"strengthen", 3}},
      // not worn, or worn by another child: it counts nothing
      {{"t_id", 2}, {"tpl_tid", 41002}, {"flag", 0}, {"baby", 0}, {"pos", 0}, {"strengthen", 4}},
      {{"t_id", 3}, {"tpl_tid", 41002}, {"flag", 1}, {"baby", rt::jint(child) + 1}, {"pos", 2}, {"strengthen", 4}},
      {{"t_id", 4}, {"tpl_tid", 41003}, {"flag", 1}, {"baby", child}, {"pos", 3}, {"strengthen", 0}}});
  open();
  EXPECT_EQ(text("add_txt"), "28点");  // 10 + 5 + 2 × 3 + 7
}

// Only the tabs, the rows and help click: the screen's and the panel's buttons are silent.
TEST_F(InnerScreen, OnlyTabsRowsAndHelpClick) {
  struct Case {
    const char* control;
    bool clicks;
  };
  const Case cases[] = {{"innerMc/up_bt", false},        {"innerMc/shan_bt", false},
                        {"innerMc/sg_mc/sg_bt1", false}, {"innerMc/sg_mc/sg_bt2", false}, {"innerMc/sg_mc/close_mc", false},
                        {"innerMc/back", false},     {"help_bt", true},               {"wx_10", false}};
  open();
  EXPECT_TRUE(clicks("mcc/tabs/tab1")) << "a tab";
  EXPECT_TRUE(clicks("mcc/box/list" + std::to_string(ng().tabIndex()) + "/content/row0")) << "a row";
  // The row tap above asked for the skill's details; the panel, whose buttons come next, is filled
  // by this reply.
  ASSERT_TRUE(http().ok("InnerSkillInfo", info(1, 50)));
  for (const Case& c : cases) {
    // The two dispel buttons sit in a chooser that a tap may have closed, so it is opened again
    // when hidden. The rfind with position 0 tests whether the path begins with that text.
    if (std::string(c.control).rfind("innerMc/sg_mc/sg_bt", 0) == 0 && !obj("innerMc/sg_mc")->visible) {
      ASSERT_TRUE(tapIn("innerMc/shan_bt"));
    }
    EXPECT_EQ(clicks(c.control), c.clicks) << c.control;
    // A tap may have left a command waiting. Refusing it changes no data and releases the level-up
    // guard, and the error box it raises has to go before the next control is tapped.
    for (const char* command : {"InnerSkillUp", "InnerSkillDown"})
      if (http().find(command)) {
        ASSERT_TRUE(http().refuse(command, 1, "err"));
        dismissBox();
      }
  }
  open();
  EXPECT_FALSE(clicks("back"));
  open();
  EXPECT_FALSE(clicks("openCangKu"));
}

TEST_F(InnerScreen, OpeningASkillFillsThePanel) {
  open();
  ASSERT_TRUE(tapTab(1));
  ASSERT_TRUE(tapRow(0));
  ASSERT_NE(http().find("InnerSkillInfo"), nullptr);
  EXPECT_EQ(http().find("InnerSkillInfo")->field("skill_id"), "1001");
  ASSERT_TRUE(http().ok("InnerSkillInfo", info(1, 50)));
  EXPECT_TRUE(obj("innerMc")->visible);
  EXPECT_EQ(text("innerMc/name_txt"), "易筋经");
  EXPECT_EQ(text("innerMc/jing_txt"), "一境·初窥门径");
  EXPECT_EQ(text("innerMc/ceng_txt"), "五层");
  EXPECT_EQ(text("innerMc/add_txt"), "体力+3%");
  EXPECT_EQ(text("innerMc/skill_txt"), "暴击+2%");
  EXPECT_EQ(text("innerMc/next_txt"), "体力+4% 暴击+3%");
  // Dots and links are numbered from 0, so dian_4 is the fifth dot, where level 50 stands. Link
  // xian_4 is passed (frame 1) and xian_5 is not (frame 2).
  EXPECT_EQ(frame("innerMc/dian_4"), 3);
  EXPECT_EQ(text("innerMc/dian_4/txt"), "10");
  EXPECT_EQ(frame("innerMc/xian_4"), 1);
  EXPECT_EQ(frame("innerMc/xian_5"), 2);
  EXPECT_EQ(frame("innerMc/up_bt"), 1);
}

TEST_F(InnerScreen, OrdinaryLevelUpTakesTheShownCost) {
  open();
  ASSERT_TRUE(tapTab(1));
  ASSERT_TRUE(tapRow(0));
  ASSERT_TRUE(http().ok("InnerSkillInfo", info(1, 50, 40)));
  ASSERT_TRUE(tapIn("innerMc/up_bt"));
  // The guard stays set until the panel has been refilled.
  EXPECT_TRUE(ng().isUping);
  ASSERT_TRUE(http().ok("InnerSkillUp", {{"lv", 51}, {"state", 1}, {"real_lv", 51}}));
  EXPECT_EQ(http().find("InnerSkillUp"), nullptr);
  // The cost comes off on the client: 500 less the 40 that the panel was last told, as the
  // level-up reply names no amount.
  EXPECT_EQ(rt::jint(store(), "inner_skill_exp"), 460);
  EXPECT_EQ(text("innerMc/exp_txt"), "460点");
  EXPECT_EQ(rt::jint(record(1), "lv"), 51);
  EXPECT_TRUE(books().empty());
  // After a level-up the panel asks for the details again, and it is this second reply that
  // releases the guard.
  ASSERT_TRUE(http().ok("InnerSkillInfo", info(1, 51, 42)));
  EXPECT_FALSE(ng().isUping);
}

// A level-up reply changes only the fields it carries as numbers; one that carries none
// keeps the record and takes no book.
TEST_F(InnerScreen, ALevelUpReplyWithoutItsFieldsKeepsWhatItLeavesOut) {
  struct Case {
    Json reply;
    long long lv, state, real;
  };
  // Numeric text counts as a number, so "2" changes the realm, while null, "?" and a list leave
  // their fields as they were.
  const Case cases[] = {
      {Json::object(), 50, 1, 50},
      {{{"lv", nullptr}, {"state", "?"}, {"real_lv", Json::array()}}, 50, 1, 50},
      {{{"lv", 51}}, 51, 1, 50},
      {{{"state", "2"}, {"real_lv", 52}}, 50, 2, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.dump());
    seed();
    open();
    ASSERT_TRUE(tapTab(1));
    ASSERT_TRUE(tapRow(0));
    ASSERT_TRUE(http().ok("InnerSkillInfo", info(1, 50, 40)));
    ASSERT_TRUE(tapIn("innerMc/up_bt"));
    ASSERT_TRUE(http().ok("InnerSkillUp", c.reply));
    EXPECT_EQ(rt::jint(record(1), "lv"), c.lv);
    EXPECT_EQ(rt::jint(record(1), "state"), c.state);
    EXPECT_EQ(rt::jint(record(1), "real_lv"), c.real);
    EXPECT_TRUE(books().empty());
    // The refill has to be answered in each round, or the guard would still be set when the next
    // case taps the button.
    ASSERT_TRUE(http().ok("InnerSkillInfo", info(1, c.lv, 42)));
    ng().close();
  }
}

TEST_F(InnerScreen, ARefusedLevelUpLeavesTheButtonWorking) {
  open();
  ASSERT_TRUE(tapTab(1));
  ASSERT_TRUE(tapRow(0));
  ASSERT_TRUE(http().ok("InnerSkillInfo", info(1, 50, 40)));
  ASSERT_TRUE(tapIn("innerMc/up_bt"));
  ASSERT_TRUE(http().refuse("InnerSkillUp", 1, "内力不足"));
  ASSERT_TRUE(tapBox("yes_bt"));
  // A refusal ends the attempt: the guard is released, and neither the inner power nor the level
  // has changed.
  EXPECT_FALSE(ng().isUping);
  EXPECT_EQ(rt::jint(store(), "inner_skill_exp"), 500);
  EXPECT_EQ(rt::jint(record(1), "lv"), 50);
  // A time-out is no end: the guard holds while its box offers to send again.
  ASSERT_TRUE(tapIn("innerMc/up_bt"));
  ASSERT_NE(http().find("InnerSkillUp"), nullptr);
  ASSERT_TRUE(http().fail("InnerSkillUp"));
  EXPECT_TRUE(ng().isUping);
  ASSERT_TRUE(tapBox("yes_bt"));
  ASSERT_TRUE(http().ok("InnerSkillUp", {{"lv", 51}, {"state", 1}, {"real_lv", 51}}));
  // The attempt that timed out cost nothing, so with the resend answered just one payment of 40 is
  // taken.
  EXPECT_EQ(rt::jint(store(), "inner_skill_exp"), 460);
}

TEST_F(InnerScreen, BreakthroughTakesOneBookAndNoInnerPower) {
  open();
  ASSERT_TRUE(tapRow(0));
  // Level 99 is the last of a realm. The button then turns to frame 2, and a tap asks for
  // confirmation instead of sending at once.
  ASSERT_TRUE(http().ok("InnerSkillInfo", info(3, 99, 0)));
  EXPECT_EQ(frame("innerMc/up_bt"), 2);
  ASSERT_TRUE(tapIn("innerMc/up_bt"));
  EXPECT_EQ(http().find("InnerSkillUp"), nullptr);  // asks first
  ASSERT_TRUE(tapBox("yes_bt"));
  ASSERT_TRUE(http().ok("InnerSkillUp", {{"lv", 0}, {"state", 4}, {"real_lv", 300}}));
  EXPECT_EQ(rt::jint(store(), "inner_skill_exp"), 500);
  // One of the two books held is used and the inner power stays at 500. The skill moves to realm 4
  // at level 0, which makes real_lv 3 × 100 + 0 = 300.
  EXPECT_EQ(books(), (std::vector<std::pair<long long, long long>>{{2003, -1}}));
  EXPECT_EQ(rt::jint(record(0), "state"), 4);
  EXPECT_EQ(rt::jint(record(0), "real_lv"), 300);
}

TEST_F(InnerScreen, DispelWithAndWithoutABook) {
  struct Case {
    size_t tab;
    long long id;
    int chooser;
    long long bookBack;
    bool removed;
  };
  // Chooser 1 asks for a book back and chooser 2 doesn't. With a book, a skill above the first
  // realm falls to the top of the realm below: 2003 goes from realm 3 to realm 2 at level 99,
  // real_lv 199. From the first realm there is nowhere to fall, so 1001 is removed. Without a
  // book, 2003 goes whatever its realm.
  const Case cases[] = {{0, 2003, 1, 2003, false}, {1, 1001, 1, 1001, true}, {0, 2003, 2, 0, true}};
  for (const Case& c : cases) {
    seed();
    open();
    ASSERT_TRUE(tapTab(c.tab));
    ASSERT_TRUE(tapRow(0));
    // The panel is told realm 1 for 2003 as well, yet the drop is reckoned from the stored record,
    // which says 3.
    ASSERT_TRUE(http().ok("InnerSkillInfo", info(1, 10)));
    ASSERT_TRUE(tapIn("innerMc/shan_bt"));
    ASSERT_TRUE(tapIn("innerMc/sg_mc/sg_bt" + std::to_string(c.chooser)));
    ASSERT_TRUE(tapBox("yes_bt"));
    ASSERT_NE(http().find("InnerSkillDown"), nullptr);
    EXPECT_EQ(http().find("InnerSkillDown")->field("cg_book"), c.chooser == 1 ? "1" : "0");
    ASSERT_TRUE(http().ok("InnerSkillDown", {{"inner_skill_exp", {{"exp", 24}, {"book_id", c.bookBack}}}}));
    // The reply's "exp" is the amount given back and not the new total: 500 + 24 = 524.
    EXPECT_EQ(rt::jint(store(), "inner_skill_exp"), 524);
    bool present = false;
    for (const Json& r : store()["playerInnerSkills"]) {
      if (rt::jint(r, "id") != c.id) continue;
      present = true;
      EXPECT_EQ(rt::jint(r, "state"), 2);
      EXPECT_EQ(rt::jint(r, "lv"), 99);
      EXPECT_EQ(rt::jint(r, "real_lv"), 199);
    }
    EXPECT_EQ(present, !c.removed) << c.id;
    if (c.bookBack) {
      EXPECT_EQ(books(), (std::vector<std::pair<long long, long long>>{{c.bookBack, 1}}));
    } else {
      EXPECT_TRUE(books().empty());
    }
    EXPECT_FALSE(obj("innerMc")->visible);
    ASSERT_TRUE(tapBox("yes_bt"));
    ng().close();
  }
}

TEST_F(InnerScreen, DispelOfTheOnlySkillEmptiesTheList) {
  store()["playerInnerSkills"] = Json::parse(R"([{"id": 1001, "lv": 5, "state": 1, "real_lv": 5}])");
  // The list was replaced after SetUp() had grouped it, so it must be grouped again before
  // opening.
  ng().setData();
  open();
  ASSERT_TRUE(tapRow(0));
  ASSERT_TRUE(http().ok("InnerSkillInfo", info(1, 5)));
  ASSERT_TRUE(tapIn("innerMc/shan_bt"));
  ASSERT_TRUE(tapIn("innerMc/sg_mc/sg_bt2"));
  ASSERT_TRUE(tapBox("yes_bt"));
  ASSERT_TRUE(http().ok("InnerSkillDown", {{"inner_skill_exp", {{"exp", 4}, {"book_id", 0}}}}));
  EXPECT_TRUE(store()["playerInnerSkills"].empty());
  // The dispel reply rebuilds the screen by itself; the tabs are gone without another setData() or
  // a reopening.
  EXPECT_TRUE(tabLabels().empty());
  EXPECT_EQ(static_cast<rt::DisplayObjectContainer*>(obj("mcc/box"))->numChildren(), 0);
}

TEST_F(InnerScreen, AddItemStartsAtLevelZeroAndRegroups) {
  ng().addItem(1001);
  const Json& added = store()["playerInnerSkills"].back();
  EXPECT_EQ(rt::jint(added, "lv"), 0);
  EXPECT_EQ(rt::jint(added, "state"), 1);
  EXPECT_EQ(rt::jint(added, "real_lv"), 1);
  // tabs() gives grade numbers, not labels. Skill 1001 belongs to grade 1, which already has a
  // tab, so the order stays 3, 1, 2.
  EXPECT_EQ(ng().tabs(), (std::vector<int>{3, 1, 2}));
}

}  // namespace
