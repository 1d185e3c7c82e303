// Friends' gardens, stealing, the steal log and seed breeding in the herb garden.
#include <gtest/gtest.h>

#include "Item/ClickBox.h"
#include "entry/GardenBreeding.h"
#include "entry/garden_fixture.h"
#include "gevent/GameEvent.h"
#include "social/HaoYou.h"

using namespace garden_test;

namespace {

// A friend arrives as an array read by position: uid, name, sex, level, key. The key is the uid
// with _1 appended, so 10003 gives 10003_1, and it is this key, not the uid, that garden requests
// carry as f_uidk.
Json friendRow(long long uid, const std::string& name, int sex, int lv) {
  return Json::array({uid, name, sex, lv, std::to_string(uid) + "_1"});
}

// Adds a friend list and one friend's garden to the garden fixture. A typical test opens the own
// garden, taps the friends button, visits a row of the strip, answers the GardenInit that follows
// and then steals from a plot.
class GardenFriendsTest : public GardenTest {
 protected:
  // Uid 1 is the fixed friend the strip leaves out, although its level of 99 would put it first.
  // The two friends at level 12 show that equal levels keep the order of the reply.
  Json friends() {
    return Json::array({friendRow(1, "青萝仙子", 2, 99), friendRow(10002, "李逍遥", 1, 12), friendRow(10003, "林月如", 2, 30),
                        friendRow(10004, "赵灵儿", 2, 12)});
  }
  // Each plot stands for one state: 1 is ripe and may be stolen from, 2 is ripe but may not, 3 is
  // still growing, 4 is open and empty, and 5 onwards are locked because farmland_num is 4. The
  // coin and steal_num values differ from the player's own, so a test notices if they are taken
  // over.
  Json friendGarden() {
    return {{"farmland_num", 4},
            {"sow", {{"1", plot(3, 2, 0, 1)}, {"2", plot(4, 1, 0, 0)}, {"3", plot(5, 1, 600)}}},
            {"coin", 1}, {"steal_num", 9}};
  }
  std::vector<std::string> stripNames() {
    std::vector<std::string> out;
    // Reads only the rows on show, so the result is the strip as the player sees it, in its order.
    for (size_t i = 0; i < garden().friendList().shownCount(); ++i)
      out.push_back(rt::jstr(garden().friendList().row(i)->obj, "name"));
    return out;
  }
  // The row is a position in the sorted strip, not in friends(): row 0 is the level 30 friend and
  // row 1 the first at level 12. A failed assertion here leaves only this helper, and the calling
  // test runs on.
  void visit(size_t row) {
    ASSERT_TRUE(app.tapObject(garden().friendList().row(row)));
  }
};

TEST_F(GardenFriendsTest, StripDropsTheFixedFriendAndSortsByLevel) {
  open(own(3, Json::object()), "1", "", friends());
  EXPECT_EQ(stripNames(), (std::vector<std::string>{"林月如", "李逍遥", "赵灵儿"}));
  // A strip row keeps just the key and the name; sex and level serve the sorting and are not
  // carried along.
  EXPECT_EQ(garden().friendList().row(0)->obj, Json({{"id", "10003_1"}, {"name", "林月如"}}));
  EXPECT_FALSE(shown("friend_mc/add_haoYou"));

  // With only the fixed friend, the add-friend panel offers the friends screen.
  open(own(3, Json::object()), "1", "", Json::array({friendRow(1, "青萝仙子", 2, 99)}));
  // The garden is opened a second time without a close, so this also shows that the three earlier
  // rows do not linger.
  EXPECT_EQ(garden().friendList().shownCount(), 0u);
  ASSERT_TRUE(tapGarden("friend_bt"));
  run(600);
  ASSERT_TRUE(tapGarden("friend_mc/add_haoYou/bt"));
  EXPECT_TRUE(HaoYou::getInstance().isOpen());
  EXPECT_TRUE(HaoYou::getInstance().isShareOpen());
}

TEST_F(GardenFriendsTest, StripsOwnHeadTakesThePlayersSex) {
  // The player record's sex decides the head, whatever the child record says.
  struct Case {
    int playerSex, childSex, frame;
  };
  // In the first two cases the records disagree, so a head taken from the child would show frame 1
  // instead of 2, then 2 instead of 1. The sexes are set before the open, which is when the head
  // is drawn.
  for (const Case& c : {Case{2, 1, 2}, Case{1, 2, 1}, Case{2, 2, 2}}) {
    SCOPED_TRACE(c.playerSex);
    store()["playerInfo"]["sex"] = c.playerSex;
    info()["babysInfo"]["1"]["sex"] = c.childSex;
    open(own(3, Json::object()), "1", "", friends());
    EXPECT_EQ(static_cast<rt::MovieClip*>(app.find(path("friend_mc/head_mc")))->currentFrame(), c.frame);
  }
}

TEST_F(GardenFriendsTest, FriendsButtonSlidesTheStripInAndBackToOwnOut) {
  open(own(3, Json::object()), "1", "", friends());
  const double bottomY = GameGlobals::bottomY;
  rt::DisplayObject* strip = app.find(path("friend_mc"));
  // The strip rests 40 below the bottom edge, out of sight. Slid in, it stands at bottomY - 130,
  // and the log button moves up to bottomY - 230 to stay clear of it.
  EXPECT_DOUBLE_EQ(strip->y, bottomY + 40);
  ASSERT_TRUE(tapGarden("friend_bt"));
  run(600);
  EXPECT_DOUBLE_EQ(strip->y, bottomY - 150 + 20);
  EXPECT_DOUBLE_EQ(app.find(path("record_bt"))->y, bottomY - 150 - 80);
  for (const char* bt : {"friend_bt", "one_harvests_bt", "one_seed_bt"}) EXPECT_DOUBLE_EQ(app.find(path(bt))->x, 665);
  // Showing the strip is no visit: the garden stays the player's own and no new request waits. The
  // GardenInit from the opening was already answered and does not count here.
  EXPECT_TRUE(garden().isMy());
  EXPECT_EQ(http().count("GardenInit"), 0u);

  ASSERT_TRUE(tapGarden("friend_mc/back_my_bt"));
  run(600);
  EXPECT_DOUBLE_EQ(strip->y, bottomY + 40);
  EXPECT_DOUBLE_EQ(app.find(path("record_bt"))->y, bottomY - app.find(path("record_bt"))->height() - 20);
  for (const char* bt : {"friend_bt", "one_harvests_bt", "one_seed_bt"}) EXPECT_DOUBLE_EQ(app.find(path(bt))->x, 516.75);
  ASSERT_NE(sent("GardenInit"), nullptr);
  // A GardenInit without f_uidk asks for the player's own garden; with a friend's key it would
  // load that friend's again.
  EXPECT_FALSE(sent("GardenInit")->hasField("f_uidk"));
}

TEST_F(GardenFriendsTest, AFriendsGardenShowsOnlyStealableMarkersAndStealsFromIt) {
  open(own(3, Json::object(), 7), "1", "", friends());
  // Seven steals used out of ten leave three.
  ASSERT_EQ(garden().stealsLeft(), 3);
  ASSERT_TRUE(tapGarden("friend_bt"));
  run(600);
  visit(0);
  EXPECT_EQ(garden().title(), "林月如的农场");
  EXPECT_FALSE(garden().isMy());
  EXPECT_EQ(sent("GardenInit")->field("f_uidk"), "10003_1");
  ASSERT_TRUE(http().ok("GardenInit", friendGarden()));
  EXPECT_TRUE(garden().plot(1).shou_mc()->visible);
  // Plot 2 is at the ripe stage 3 but its status is 0, so it gets no harvest marker. Ripeness
  // alone is not enough in a friend's garden.
  EXPECT_FALSE(garden().plot(2).shou_mc()->visible);
  EXPECT_EQ(garden().plot(2).stage(), 3);
  // Plot 4 is empty, yet a visitor can't sow there, so the sowing marker stays hidden.
  EXPECT_FALSE(garden().plot(4).zhong_mc()->visible);
  EXPECT_TRUE(garden().plot(5).suo_mc()->visible);
  // A friend's reply changes neither the coin nor the steals left.
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), 4800);
  // Had the friend's steal_num of 9 been used, one steal would be left, and the coin would have
  // dropped from 4800 to 1.
  EXPECT_EQ(garden().stealsLeft(), 3);

  ASSERT_TRUE(tapGarden(plotPath(1, "shou_mc")));
  const auto* steal = sent("GardenSteal");
  ASSERT_NE(steal, nullptr);
  EXPECT_EQ(steal->field("f_uidk"), "10003_1");
  EXPECT_EQ(steal->field("pos"), "1");
  // The reply is keyed by plot position, while the id inside is the herb: plot 1 held herb 3. The
  // value of m adds the last part of the message; with 0, as in the next test, that part is left
  // out.
  ASSERT_TRUE(http().ok("GardenSteal", {{"d", {{"1", {{"id", 3}, {"fruit_num", 30}, {"seed_num", 2}}}}}, {"m", 1}}));
  EXPECT_EQ(garden().word(), "收获何首乌30个种子+2 神奇草药+1");
  EXPECT_FALSE(garden().plot(1).shou_mc()->visible);
  // Stealing takes only a share, so the marker goes but the plant stays in the plot.
  EXPECT_TRUE(garden().plot(1).food_mc()->visible);
  EXPECT_EQ(info()["garden_fruit"], Json({{"3", 30}}));
  // Fruit is stored by herb, seeds by herb and then grade: two seeds of herb 3 at grade 1. Both
  // maps started as empty arrays and must turn into objects on the first gain.
  EXPECT_EQ(info()["garden_seed"], Json({{"3", {{"1", 2}}}}));
  EXPECT_EQ(rt::jint(info()["garden_sow"], "3"), 2);  // already sowable: its grade stays
  EXPECT_EQ(garden().stealsLeft(), 2);
  EXPECT_EQ(rt::child<rt::TextField>(app.find(path("steal_mc")), "steal_num_txt")->text(), "2");
}

// Herb 7 is not in the fixture's sowing map, which holds only herbs 1 and 3, so a single stolen
// seed has to add it. The garden is opened directly on the friend here, without going through the
// strip.
TEST_F(GardenFriendsTest, AStolenSeedUnlocksItsHerbAtGradeOne) {
  open(friendGarden(), "10002_1", "李逍遥", friends());
  ASSERT_TRUE(tapGarden(plotPath(1, "shou_mc")));
  ASSERT_TRUE(http().ok("GardenSteal", {{"d", {{"1", {{"id", 7}, {"fruit_num", 4}, {"seed_num", 1}}}}}, {"m", 0}}));
  EXPECT_EQ(garden().word(), "收获天麻4个种子+1");
  EXPECT_EQ(rt::jint(info()["garden_sow"], "7"), 1);
}

TEST_F(GardenFriendsTest, ARefusedStealChangesNothing) {
  open(own(3, Json::object(), 0), "1", "", friends());
  ASSERT_TRUE(tapGarden("friend_bt"));
  run(600);
  visit(1);
  ASSERT_TRUE(http().ok("GardenInit", friendGarden()));
  ASSERT_TRUE(tapGarden(plotPath(1, "shou_mc")));
  ASSERT_TRUE(http().refuse("GardenSteal", 1, "今日偷取次数已用完"));
  // The marker stays so the player can tap again, and the count remains at 10 because only a
  // successful steal uses one up.
  EXPECT_TRUE(garden().plot(1).shou_mc()->visible);
  EXPECT_EQ(garden().stealsLeft(), 10);
  EXPECT_TRUE(rt::isEmptyValue(info()["garden_fruit"]));
}

TEST_F(GardenFriendsTest, OpenedFromTheFriendsScreenStealsFromThatFriend) {
  garden().show(top(), "10004_1", "赵灵儿");
  // The name passed to show fills the title at once, before any reply has come.
  EXPECT_EQ(garden().title(), "赵灵儿的农场");
  EXPECT_FALSE(garden().isMy());
  // No own garden has been loaded in this run: the counter stays empty.
  EXPECT_EQ(rt::child<rt::TextField>(app.find(path("steal_mc")), "steal_num_txt")->text(), "");
  ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", friends()}}}}));
  EXPECT_EQ(sent("GardenInit")->field("f_uidk"), "10004_1");
  ASSERT_TRUE(http().ok("GardenInit", friendGarden()));
  run(600);
  // Opened on a friend, the garden brings the strip in by itself, with no tap on the friends
  // button.
  EXPECT_DOUBLE_EQ(app.find(path("friend_mc"))->y, GameGlobals::bottomY - 150 + 20);
  ASSERT_TRUE(tapGarden(plotPath(1, "shou_mc")));
  EXPECT_EQ(sent("GardenSteal")->field("f_uidk"), "10004_1");
  ASSERT_TRUE(http().ok("GardenSteal", {{"d", {{"1", {{"id", 3}, {"fruit_num", 1}, {"seed_num", 0}}}}}, {"m", 0}}));
  // The friend's steal_num is not taken over, so the count starts from 0 and one steal brings it
  // to -1.
  EXPECT_EQ(garden().stealsLeft(), -1);

  // A lock in a friend's garden is not for sale.
  ASSERT_TRUE(tapGarden(plotPath(6, "suo_mc")));
  // Plot 6 lies beyond the friend's four open plots. In a friend's garden the tap must neither
  // offer a purchase nor send one.
  EXPECT_FALSE(boxOpen());
  EXPECT_EQ(http().sentCount("GardenOpen"), 0u);
}

// A thief's name is free text placed into markup, so its angle brackets must be escaped or they
// would act as tags. Each theft gives a line for the fruit and a second one only if seeds went
// too: the first entry has seed_num 0 and gets one line, the second has 3 and gets two.
TEST_F(GardenFriendsTest, StealLogEscapesThiefNames) {
  Json log = Json::parse(R"({"7": {"name": "<b>夜行侠</b>", "data": {"1": {"id": 1, "fruit_num": 12, "seed_num": 0},
                                                                     "2": {"id": 2, "fruit_num": 8, "seed_num": 3}}}})");
  open(own(3, Json::object(), 0, log));
  ASSERT_TRUE(tapGarden("record_bt"));
  EXPECT_TRUE(shown("record_mc"));
  EXPECT_EQ(garden().stealLog(),
            "&lt;b&gt;夜行侠&lt;/b&gt;偷走了<font color=\"#ff0000\">12</font>个<font color=\"#993300\">[人参]</font><br>"
            "&lt;b&gt;夜行侠&lt;/b&gt;偷走了<font color=\"#ff0000\">8</font>个<font color=\"#993300\">[灵芝]</font><br>"
            "&lt;b&gt;夜行侠&lt;/b&gt;获得了3颗<font color=\"#993300\">[灵芝]</font>种子<br>");
  // In the rendered text the colour tags are gone while the name's own brackets show as plain
  // characters.
  EXPECT_NE(garden().stealLogField().text().find("<b>夜行侠</b>偷走了12个[人参]"), std::string::npos);
  run(600);
  ASSERT_TRUE(tapGarden("record_mc/close_bt"));
  EXPECT_FALSE(shown("record_mc"));

  // The log stays the own garden's while a friend's garden is shown.
  garden().show(top(), "10002_1", "李逍遥");
  ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", friends()}}}}));
  ASSERT_TRUE(http().ok("GardenInit", friendGarden()));
  run(600);
  ASSERT_TRUE(tapGarden("record_bt"));
  // The friend's reply brings no steal_info, and the log loaded with the own garden must survive
  // it.
  EXPECT_NE(garden().stealLog().find("夜行侠"), std::string::npos);
}

// ----- breeding -----

class BreedingTest : public GardenTest {
 protected:
  // The seeds are stored before the garden opens: herb 1 has two of grade 1 and one of grade 2,
  // herb 2 has one of grade 1. The tap uses EXPECT because gtest's ASSERT macros return from the
  // function and can't be used in a constructor.
  BreedingTest() {
    info()["garden_seed"] = Json::parse(R"({"1": {"1": 2, "2": 1}, "2": {"1": 1}})");
    open(own(3, Json::object()));
    EXPECT_TRUE(tapGarden("mcc/combine_bt"));
    run(600);
  }
  GardenBreeding& panel() { return garden().breeding(); }
  std::string slotText(int k) {
    return rt::child<rt::TextField>(garden().view(), "combine_mc/name_txt" + std::to_string(k))->text();
  }
  // Picks seed (herb, grade) for slot k through the bag's picker.
  void pick(int k, int herb, int lv) {
    ASSERT_TRUE(tapGarden("combine_mc/select_bt" + std::to_string(k)));
    auto& bag = CangKu::getInstance();
    ASSERT_TRUE(bag.isOpen());
    ASSERT_EQ(bag.category(), CangKu::kSeeds);
    // The flag is off while the picker is open and must be on again once it closes, whether or not
    // a seed was picked.
    EXPECT_FALSE(GameGlobals::isString);
    // The event is sent straight from the bag instead of tapping a row, so a test may pick a seed
    // the store doesn't hold, such as grade 2 of herb 1 for both slots when there is only one.
    bag.dispatchEvent(GameEvent(GameEvent::SELECK_THING, {{"id", herb}, {"num", 1}, {"lv", lv}}));
    EXPECT_FALSE(bag.isOpen());
    EXPECT_TRUE(GameGlobals::isString);
  }
};

TEST_F(BreedingTest, SlotsFillFromTheBagsSeedPicker) {
  EXPECT_TRUE(panel().isOpen());
  EXPECT_EQ(slotText(1), "");
  EXPECT_FALSE(shown("combine_mc/zz_mc1"));
  // Slot 2 is filled first to show that the slots don't depend on the order of picking.
  pick(2, 2, 1);
  pick(1, 1, 2);
  EXPECT_EQ(slotText(1), "人参[珍品]");
  EXPECT_EQ(slotText(2), "灵芝[普通]");
  EXPECT_TRUE(shown("combine_mc/zz_mc1"));
  EXPECT_EQ(panel().lastLv(), 2);

  // The bag's picker lists the held seeds and reports the tapped row.
  ASSERT_TRUE(tapGarden("combine_mc/select_bt1"));
  auto& bag = CangKu::getInstance();
  // One row per herb and grade, not per seed: the four stored seeds make three rows.
  ASSERT_EQ(bag.rows().size(), 3u);
  run(600);
  ASSERT_TRUE(app.tap("top/CangKu/CK_MC/mcc/box17/content/row1"));
  EXPECT_EQ(slotText(1), "人参[珍品]");
  EXPECT_EQ(panel().slot(1), 1);
}

// Leaving the picker by its close button must restore the flag, leave the waiting slot empty and
// keep the slot filled earlier.
TEST_F(BreedingTest, ClosingThePickerWithoutAPickResumesThePoll) {
  pick(1, 1, 1);
  ASSERT_TRUE(tapGarden("combine_mc/select_bt2"));
  run(600);
  ASSERT_TRUE(app.tap("top/CangKu/CK_MC/close_mc"));
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_EQ(panel().slot(2), 0);
  EXPECT_EQ(slotText(1), "人参[普通]");
  // A late pick reaches nothing.
  CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, {{"id", 2}, {"lv", 1}}));
  EXPECT_EQ(panel().slot(2), 0);
}

// Two seeds alike in both herb and grade are raised with GardenSeedUp, which names the herb and
// grade once. Any difference sends GardenSeedCombine with the two herbs, even if the herb is the
// same and only the grade differs.
TEST_F(BreedingTest, WhichCommandTheSlotsSend) {
  struct Case {
    const char* name;
    int herb1, lv1, herb2, lv2;
    const char* command;
    Json fields;
  };
  const Case cases[] = {
      {"same herb and grade", 1, 2, 1, 2, "GardenSeedUp", {{"id", "1"}, {"lv", "2"}}},
      {"same herb, other grade", 1, 1, 1, 2, "GardenSeedCombine", {{"id1", "1"}, {"id2", "1"}}},
      {"two herbs", 1, 1, 2, 1, "GardenSeedCombine", {{"id1", "1"}, {"id2", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pick(1, c.herb1, c.lv1);
    pick(2, c.herb2, c.lv2);
    ASSERT_TRUE(tapGarden("combine_mc/send_bt"));
    const auto* req = sent(c.command);
    ASSERT_NE(req, nullptr);
    for (auto& [k, v] : c.fields.items()) EXPECT_EQ(req->field(k), v.get<std::string>()) << k;
    // Each command is refused, so the stored seeds stay the same for the next case. The message
    // box must be confirmed too, before the panel is tapped again.
    ASSERT_TRUE(http().refuse(c.command, 1, "种子不足"));
    tapBox("yes_bt");
    // A failed command leaves both slots filled.
    EXPECT_NE(panel().slot(1), 0);
    EXPECT_NE(panel().slot(2), 0);
  }
}

TEST_F(BreedingTest, RepliesReplaceTheSeedAndSowingMapsAndEmptyTheSlots) {
  // With both slots empty the button only shows a prompt.
  ASSERT_TRUE(tapGarden("combine_mc/send_bt"));
  EXPECT_EQ(boxText(), "请先选择需要培育的种子");
  tapBox("yes_bt");
  struct Case {
    const char* name;
    bool up;
    Json reply;
    const char* text;
  };
  // For a successful cross the message depends on where new_id turns up: 4 is only in the seed map
  // and is announced as a seed, 5 only in the sowing map and is announced as a seedling. A raise
  // has no new_id, so its herb comes from the picked seeds, here going from grade 2 to 3.
  const Case cases[] = {
      {"new seed", false, Json::parse(R"({"succ": 1, "new_id": 4, "seed": {"4": {"1": 1}}, "sow": {"1": 1}})"),
       "恭喜，培育成功[雪莲]的种子+1"},
      {"new seedling", false, Json::parse(R"({"succ": 1, "new_id": 5, "seed": {"1": {"1": 1}}, "sow": {"1": 1, "5": 1}})"),
       "恭喜，成功培育了[当归]的幼苗，您现在可以种植它了"},
      {"cross failed", false, Json::parse(R"({"succ": 0, "new_id": 5, "seed": {}, "sow": {"1": 1}})"),
       "很遗憾，培育失败，您获得了宝贵的经验"},
      {"grade raised", true, Json::parse(R"({"succ": 1, "seed": {"1": {"3": 1}}, "sow": {"1": 3}})"),
       "恭喜！经过您的精心培育，获得了珍稀种子人参<上品>的种子"},
      {"raise failed", true, Json::parse(R"({"succ": 0, "seed": {"1": {"1": 1}}, "sow": {"1": 1}})"),
       "很遗憾，培育失败，您获得了宝贵的经验"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pick(1, 1, 2);
    pick(2, c.up ? 1 : 2, c.up ? 2 : 1);
    ASSERT_TRUE(tapGarden("combine_mc/send_bt"));
    ASSERT_TRUE(http().ok(c.up ? "GardenSeedUp" : "GardenSeedCombine", c.reply));
    EXPECT_EQ(boxText(), c.text);
    // The maps are replaced, not merged: the first reply lists only herb 4, so herbs 1 and 2 must
    // disappear from the stored seeds.
    EXPECT_EQ(info()["garden_seed"], c.reply["seed"]);
    EXPECT_EQ(info()["garden_sow"], c.reply["sow"]);
    EXPECT_EQ(panel().slot(1), 0);
    EXPECT_EQ(slotText(2), "");
    tapBox("yes_bt");
  }
}

// A reply that leaves out the seed or the sowing map (or sends it as null) keeps the stored
// one; the slots empty all the same.
TEST_F(BreedingTest, AReplyWithoutItsMapsKeepsTheStoredOnes) {
  // Herb 1 at grade 2 matches none of the replies, so a kept map can be told from a replaced one.
  const Json sow = Json::parse(R"({"1": 2})");
  const Json replies[] = {
      {{"succ", 0}},
      {{"succ", 1}, {"new_id", 4}, {"seed", nullptr}, {"sow", nullptr}},
      {{"succ", 0}, {"sow", {{"1", 3}}}},
  };
  for (const Json& reply : replies) {
    SCOPED_TRACE(reply.dump());
    // Both maps are put back for each reply, as the last one does change the sowing map.
    info()["garden_seed"] = Json::parse(R"({"1": {"1": 2, "2": 1}, "2": {"1": 1}})");
    info()["garden_sow"] = sow;
    const Json seeds = info()["garden_seed"];
    pick(1, 1, 1);
    pick(2, 2, 1);
    ASSERT_TRUE(tapGarden("combine_mc/send_bt"));
    ASSERT_TRUE(http().ok("GardenSeedCombine", reply));
    EXPECT_EQ(info()["garden_seed"], seeds);
    // The two maps are handled separately: the third reply replaces the sowing map with grade 3
    // while the seeds stay, and a null counts as left out.
    EXPECT_EQ(info()["garden_sow"], reply.contains("sow") && reply["sow"].is_object() ? reply["sow"] : sow);
    EXPECT_EQ(panel().slot(1), 0);
    tapBox("yes_bt");
  }
}

// A seed picked but never sent must not be there when the panel is opened again.
TEST_F(BreedingTest, BackHidesThePanelAndReopeningEmptiesTheSlots) {
  pick(1, 1, 1);
  ASSERT_TRUE(tapGarden("combine_mc/back_bt"));
  EXPECT_FALSE(panel().isOpen());
  ASSERT_TRUE(tapGarden("mcc/combine_bt"));
  EXPECT_EQ(panel().slot(1), 0);
  EXPECT_EQ(slotText(1), "");
}

}  // namespace
