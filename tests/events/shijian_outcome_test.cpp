// The outcome card, one entry of a trip or training record at a time, the achievement
// form, and the ranking, job and mine cards: the frame each shows, its texts, the item
// its icon describes and what it books into the store.
#include <gtest/gtest.h>

#include <map>

#include "core/HttpQQ.h"
#include "inventory/WuPingShuoMing.h"
#include "events_fixture.h"

namespace events_test {
namespace {

using Texts = std::map<std::string, std::string>;

// Each test puts records into the event queue with queue(), starts them with play() and reads the
// card that opens: its frame, its text fields and the item behind its icon. The table tests run
// that sequence through expectCard, one record per case, and then endQueue closes what is left so
// that the next case starts with no card up. Bookings are read from the store between one close
// and the next, because showing a record is what books it. Request counts tell whether, and at
// which moment, the account is reloaded. Cases of one test share the same store and request log,
// so growing values are compared as differences.
class OutcomeCardTest : public EventsTest {
 protected:
  // Shows one record alone and checks what the card holds; frame 0: no card stands for it.
  void expectCard(const Json& record, int frame_, const Texts& texts, const Json& item = Json()) {
    // The record goes in as a batch of one, so with the queue empty beforehand the card that opens
    // can only come from it.
    queue(Json::array({record}));
    play();
    // Returns before texts and item are looked at, so whatever a frame 0 case gives for them is
    // not compared.
    if (frame_ == 0) {
      EXPECT_FALSE(card().isOpen()) << "frame " << frame();
      return;
    }
    // A failed ASSERT leaves this helper only; the calling loop goes on to endQueue, which copes
    // with no card being open.
    ASSERT_TRUE(card().isOpen());
    EXPECT_EQ(frame(), frame_);
    // Only the fields a case names are compared. With an empty map, as in "nothing to tell", the
    // case rests on frame and item alone.
    for (auto& [name, value] : texts) EXPECT_EQ(text(name), value) << name;
    // A case that gives {} holds a null Json, so a card without an item must report null and not
    // an empty object.
    EXPECT_EQ(card().shownItem(), item);
  }
  void endQueue() {
    settle();
    // The result of closeCard() is part of the condition so that a card which refuses to close
    // ends the loop instead of hanging the test.
    while (card().isOpen() && closeCard()) {
    }
    // The last close can itself send a request, such as the reload after an achievement, so it is
    // settled here and not in the next case.
    settle();
  }
  // Status 1 is a trip and 2 is training. The same entry can take another frame by it: attributes
  // (type 6) show on frame 2 for a trip and on 51 for training. The baby number picks the child
  // whose nickname opens the text.
  static Json trip(const Json& entry, long long status = 1, long long baby = 1) {
    return {{"status", status}, {"baby", baby}, {"list", Json::array({entry})}};
  }
  const Json& storeList(const char* key) { return store()[key]; }
  // Gives the num of the first stack with this id, or -1 when there is none, which keeps a missing
  // stack apart from one that holds 0.
  long long stackOf(const char* key, long long id) {
    for (auto& s : rt::jarr(store()[key]))
      if (rt::jint(s, "id") == id) return rt::jint(s, "num");
    return -1;
  }
};

TEST_F(OutcomeCardTest, EntryTypes) {
  const std::string n1 = kNick1, n2 = kNick2;
  struct Case {
    const char* what;
    Json record;
    int frame;
    Texts texts;
    Json item;
  };
  // Several types branch on their fields. An art with able_up 1 shows on frame 20, but able_up 0
  // with w_exp 35 turns into "武学修为+35" on frame 4. Map 20002 shows its item on frame 1 when it has
  // an award and the discovery text on frame 3 when it has none. Region 4 has a phrase of its own,
  // while 40 falls back to xzb2. Attributes of 0 are left out, so 6, 0 and 2 give "体+6 力+2 " with
  // its closing space. For type 10 the id is a scroll grade with "skill_fragment" and an item id
  // without it.
  const std::vector<Case> cases = {
      {"art learnt", trip({{"type", 1}, {"id", 202}, {"lv", 3}, {"able_up", 1}}), 20,
       {{"name_txt", n1 + "习得武功"}, {"show_txt", phrase("xzb1") + "\"独孤九剑\""}}, {}},
      {"art failed", trip({{"type", 1}, {"id", 101}, {"able_up", 0}, {"w_exp", 35}}), 4,
       {{"show_txt", "提升\"太祖长拳\"武功失败，走火入魔，获得修为"}, {"name_txt", "武学修为+35"}}, {}},
      {"map with an item", trip({{"type", 2}, {"id", 20002}, {"award", {{"award", "item"}, {"id", 5101}, {"num", 1}}}}), 1,
       {{"show_txt", n1 + "闯荡江湖，在通往青城山的密道上，意外的获得了物品:"}, {"num_txt", "+1"}, {"name_txt", "洛阳铲"}},
       {{"type", "item"}, {"id", 5101}}},
      {"map opened", trip({{"type", 2}, {"id", 20002}}), 3, {{"show_txt", n1 + "闯荡江湖，意外找到了通往青城山禁地的密道。"}}, {}},
      {"region of its own", trip({{"type", 2}, {"id", 4}}), 3, {{"show_txt", n1 + "困在山中破庙，与老道论剑。"}}, {}},
      {"region past the phrases", trip({{"type", 2}, {"id", 40}}), 3, {{"show_txt", n1 + phrase("xzb2")}}, {}},
      {"art improved on a trip", trip({{"type", 3}, {"id", 101}, {"lv", 4}}), 4,
       {{"show_txt", n1 + phrase("xzb3")}, {"name_txt", "太祖长拳"}}, {}},
      {"art improved in training", trip({{"type", 3}, {"id", 101}, {"lv", 4}}, 2, 2), 50,
       {{"show_txt", n2 + phrase("xzb3")}, {"name_txt", "太祖长拳"}}, {}},
      {"improvement failed on a trip", trip({{"type", 3}, {"id", 0}}), 3, {{"show_txt", n1 + "走火入魔，提升武功失败"}}, {}},
      {"improvement failed in training", trip({{"type", 3}, {"id", 0}}, 2), 52, {}, {}},
      {"coin", trip({{"type", 4}, {"num", 320}}), 1,
       {{"show_txt", n1 + phrase("xzb4")}, {"num_txt", "+320"}, {"name_txt", "铜钱"}}, {{"type", "coin"}, {"id", 0}}},
      {"coin lost", trip({{"type", 5}, {"num", 60}}), 1,
       {{"show_txt", n1 + phrase("xzb5")}, {"num_txt", "-60"}, {"name_txt", "铜钱"}}, {{"type", "coin"}, {"id", 0}}},
      {"attributes", trip({{"type", 6}, {"attr", {{"attr_hp", 6}, {"attr_dex", 0}, {"attr_str", 2}}}}), 2,
       {{"show_txt", n1 + phrase("xzb6")}, {"num_txt", "体+6 力+2 "}}, {}},
      {"attributes in training", trip({{"type", 6}, {"attr", {{"attr_int", 3}}}}, 2), 51, {{"num_txt", "智+3 "}}, {}},
      {"attributes all 0", trip({{"type", 6}, {"attr", {{"attr_hp", 0}}}}), 2, {{"num_txt", ""}}, {}},
      {"attributes lost", trip({{"type", 7}, {"attr", {{"attr_wil", 1}, {"attr_dex", 2}}}}), 2,
       {{"show_txt", n1 + phrase("xzb7")}, {"num_txt", "耐-1 敏-2 "}}, {}},
      {"experience", trip({{"type", 8}, {"exp", 120}}), 2, {{"show_txt", n1 + phrase("xzb8")}, {"num_txt", "Exp+120"}}, {}},
      {"item", trip({{"type", 9}, {"id", 1007}}), 1,
       {{"show_txt", n1 + phrase("xzb9")}, {"num_txt", "+1"}, {"name_txt", "加速符"}}, {{"type", "item"}, {"id", 1007}}},
      {"fragment scroll", trip({{"type", 10}, {"id", 3}, {"award", "skill_fragment"}}), 1,
       {{"show_txt", n1 + "误闯武林禁地，九死一生却因祸得福，得到"}, {"name_txt", "三阶残卷"}, {"num_txt", "+1"}},
       {{"type", "fid"}, {"id", 3}}},
      {"fragment scroll in training", trip({{"type", 10}, {"id", 2}, {"award", "skill_fragment"}}, 2), 53,
       {{"name_txt", "二阶残卷"}}, {{"type", "fid"}, {"id", 2}}},
      {"forbidden item", trip({{"type", 10}, {"id", 1007}}), 1, {{"name_txt", "加速符"}}, {{"type", "item"}, {"id", 1007}}},
      {"master's favour", trip({{"type", 17}, {"npc_id", 1}, {"fav_point", 5}, {"fav_point_all", 35}}), 3,
       {{"show_txt", n1 + "在酒楼偶遇少侠，传授了几招，好感+5"}}, {}},
      {"cultivation", trip({{"type", 18}, {"num", 40}}), 2, {{"show_txt", n1 + phrase("xzb12")}, {"num_txt", "修为+40"}}, {}},
      {"inner-skill book", trip({{"type", 27}, {"data", {{"skill_id", 102}, {"num", 2}}}}), 20,
       {{"name_txt", n1 + "得到一本内功心法"}, {"show_txt", phrase("xzb1") + "\"洗髓经\""}}, {}},
      {"treasure", trip({{"type", 28}, {"data", {{"tpl_tid", 41012}}}}), 1,
       {{"show_txt", n1 + phrase("xzb9")}, {"num_txt", "+1"}, {"name_txt", "玉佩·良"}}, {{"type", "item"}, {"id", 41012}}},
      {"meridian book", trip({{"type", 29}, {"data", {{"id", 2}, {"num", 1}}}}), 20,
       {{"name_txt", n1 + "得到一本经脉奇书"}, {"show_txt", phrase("xzb1") + "\"督脉图\""}}, {}},
      {"nothing to tell", trip({{"type", 99}}), 52, {}, {}},
      // With no card of the queue before it, nothing stands for an entry the client cannot tell.
      {"unknown type", trip({{"type", 42}, {"num", 5}}), 0, {}, {}},
      {"an entry that is no record", trip(Json(5)), 0, {}, {}},
      {"an entry without a type", trip({{"num", 5}}), 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectCard(c.record, c.frame, c.texts, c.item);
    // The frame 0 cases at the table's end depend on this: they expect isOpen() to be false, which
    // a card left over from an earlier case would spoil.
    endQueue();
  }
}

// Six records go in as one batch. Each close brings up the next record and books it, so the checks
// after the first close concern the second record, and so on down the batch.
TEST_F(OutcomeCardTest, BookingsOfTheEntries) {
  // Reads the layer of an art from the list of the current child, with -1 for an art that is not
  // in it.
  auto layerOf = [this](long long id) {
    for (auto& a : rt::jarr(store()["wuXue"]))
      if (rt::jint(a, "id") == id) return rt::jint(a, "lv");
    return -1LL;
  };
  // The starting layer has to differ from the 5 and the 4 in the records, or the checks below
  // could not tell a booking from no change.
  ASSERT_EQ(layerOf(2101), 3);
  // An art of the other child leaves the current child's arts alone.
  queue(Json::array({trip({{"type", 3}, {"id", 2101}, {"lv", 5}}, 2, 2), trip({{"type", 3}, {"id", 2101}, {"lv", 4}}),
                     trip({{"type", 17}, {"npc_id", 1}, {"fav_point", 5}, {"fav_point_all", 35}}),
                     trip({{"type", 18}, {"num", 40}}), trip({{"type", 27}, {"data", {{"skill_id", 102}, {"num", 2}}}}),
                     trip({{"type", 29}, {"data", {{"id", 2}, {"num", 1}}}})}));
  play();
  // The card on show is the one for child 2 with layer 5, and the current child's art stays at 3.
  EXPECT_EQ(layerOf(2101), 3);
  ASSERT_TRUE(closeCard());
  // The second record names child 1, the current one, so its layer 4 is written.
  EXPECT_EQ(layerOf(2101), 4);
  ASSERT_TRUE(closeCard());
  // The booked value equals the record's total, fav_point_all 35, and not its gain of 5. The entry
  // of master 2 must not move.
  EXPECT_EQ(store()["Study"]["npc_id"]["1"], 35);
  EXPECT_EQ(store()["Study"]["npc_id"]["2"], 5);
  ASSERT_TRUE(closeCard());
  // Cultivation is added to what the account had: 12000 and the record's 40.
  EXPECT_EQ(store()["Study"]["w_exp"], 12000 + 40);
  ASSERT_TRUE(closeCard());
  // The stack is found by the entry's skill_id and holds its num, so one record can book two
  // copies.
  EXPECT_EQ(stackOf("playerInnerBooks", 102), 2);
  EXPECT_EQ(stackOf("playerInnerBooks", 1002), 1);  // the snapshot's other book, untouched
  ASSERT_TRUE(closeCard());
  EXPECT_EQ(stackOf("MeridiansBooks", 2), 1);
  // None of the six kinds above asks for a reload. This count does not include the sign-in's own
  // load, which sent() does.
  EXPECT_EQ(http().count("UserInfo"), 0u);

  // A treasure reloads the account at once.
  endQueue();
  queue(Json::array({trip({{"type", 28}, {"data", {{"tpl_tid", 41012}}}})}));
  play();
  // No card has been closed yet, so the request comes from showing the treasure and not from the
  // end of the queue.
  EXPECT_EQ(http().count("UserInfo"), 1u);
}

TEST_F(OutcomeCardTest, TheIconDescribesTheItemShown) {
  struct Case {
    Json entry;
    long long status;
    Json item;
  };
  // One case for each form of item: a real item id, coin with the fixed id 0, and a scroll whose
  // id is its grade.
  for (const Case& c : {Case{{{"type", 9}, {"id", 1007}}, 1, {{"type", "item"}, {"id", 1007}}},
                        Case{{{"type", 4}, {"num", 7}}, 1, {{"type", "coin"}, {"id", 0}}},
                        Case{{{"type", 10}, {"id", 2}, {"award", "skill_fragment"}}, 2, {{"type", "fid"}, {"id", 2}}}}) {
    SCOPED_TRACE(c.entry.dump());
    // The description panel is a single shared instance. Taking it down before the tap means that
    // isOpen() afterwards can only be the work of this tap.
    WuPingShuoMing::getInstance().removeFromParent();
    queue(Json::array({trip(c.entry, c.status)}));
    play();
    ASSERT_TRUE(tapCard("mcc"));
    EXPECT_TRUE(WuPingShuoMing::getInstance().isOpen());
    EXPECT_EQ(WuPingShuoMing::getInstance().shown(), c.item);
    WuPingShuoMing::getInstance().removeFromParent();
    endQueue();
  }
}

TEST_F(OutcomeCardTest, AnItemFoundOnAMapWearsASmallGradeBadge) {
  // The item table is global, and the row has to be in it before play(), since the card looks the
  // item up while it is being shown.
  GameGlobals::itemInfo.push_back({{"id", 6013}, {"name", "布衣碎片"}});
  queue(Json::array({trip({{"type", 2}, {"id", 20002}, {"award", {{"award", "item"}, {"id", 6013}, {"num", 1}}}})}));
  play();
  ASSERT_TRUE(card().isOpen());
  auto* holder = rt::child<rt::DisplayObjectContainer>(&card().symbol(), "mcc");
  // The order of the children is also the drawing order: the icon lies at index 0 and the badge at
  // 1, so the badge is drawn over it.
  ASSERT_EQ(holder->numChildren(), 2);
  auto* icon = dynamic_cast<rt::Bitmap*>(holder->getChildAt(0));
  auto* badge = dynamic_cast<rt::Bitmap*>(holder->getChildAt(1));
  // Both pointers are used below, so a child that is no bitmap has to stop the test here.
  ASSERT_TRUE(icon && badge);
  EXPECT_EQ(icon->bitmapData()->name(), "T_8100");
  EXPECT_EQ(badge->bitmapData()->name(), "T_6003");
  // The badge marks the icon's lower-left corner; it does not cover the icon.
  EXPECT_LE(badge->width(), icon->width() / 3);
  EXPECT_LE(badge->height(), icon->height() / 3);
  EXPECT_DOUBLE_EQ(badge->x, 0);
  EXPECT_DOUBLE_EQ(badge->y, 50);
  endQueue();
}

TEST_F(OutcomeCardTest, AchievementForms) {
  const std::string n1 = kNick1;
  const Json coin = {{"award", "coin"}, {"num", 1000}};
  // Wraps one achievement id and its awards as a status 19 record. The awards are passed through
  // as given, which lets a case hand in something that is no list.
  auto achieved = [](long long id, const Json& awards) {
    return Json{{"status", 19}, {"baby", 1}, {"list", Json::array({{{"id", id}, {"award", awards}}})}};
  };
  struct Case {
    const char* what;
    Json record;
    int frame;
    Texts texts;
    bool reloads;
    Json item;
  };
  // The id decides the form. Achievement 1 shows its title, with the awards below it if there are
  // any, and reloads afterwards. For 3 and 4 the award itself becomes the card, or no card comes,
  // as with coin under 4. For a skill the first number of data decides: {0, 25} gives "武学修为+25",
  // {1, 0} the usual art card and {2, 0} the art with the phrase xzb1_1. An award that is no list
  // counts as having none.
  const std::vector<Case> cases = {
      {"shown with its award", achieved(1, Json::array({coin})), 20,
       {{"name_txt", n1 + "达成成就"},
        {"show_txt", "达成了成就,获得\n称号: <初出茅庐>\n\n奖励\n" + GameGlobals::getAwardStr(coin)}},
       true, {}},
      {"shown without an award", achieved(1, Json::array()), 20, {{"show_txt", "达成了成就,获得\n称号: <初出茅庐>"}}, true, {}},
      {"hidden, a book", achieved(3, Json::array({{{"award", "book"}, {"id", 102}, {"num", 1}}})), 20,
       {{"name_txt", n1 + "得到一本内功心法"}}, false, {}},
      {"hidden, a treasure", achieved(3, Json::array({{{"award", "bw"}, {"id", 41012}, {"num", 1}}})), 1,
       {{"name_txt", "玉佩·良"}}, false, {{"type", "item"}, {"id", 41012}}},
      {"hidden, cultivation instead of the art",
       achieved(3, Json::array({{{"award", "skill"}, {"id", 202}, {"data", {0, 25}}}})), 4, {{"name_txt", "武学修为+25"}},
       false, {}},
      {"hidden, an art on the way home", achieved(3, Json::array({{{"award", "skill"}, {"id", 202}, {"data", {2, 0}}}})),
       20, {{"name_txt", n1 + "习得武功"}, {"show_txt", phrase("xzb1_1") + "\"独孤九剑\""}}, false, {}},
      {"luck, an art", achieved(4, Json::array({{{"award", "skill"}, {"id", 202}, {"data", {1, 0}}}})), 20,
       {{"name_txt", n1 + "习得武功"}}, false, {}},
      {"luck, coin", achieved(4, Json::array({coin})), 0, {}, false, {}},
      {"hidden of another kind", achieved(5, Json::array({coin})), 0, {}, false, {}},
      {"an award list that is no list", achieved(1, Json("coin_5")), 20, {{"show_txt", "达成了成就,获得\n称号: <初出茅庐>"}},
       true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // sent() counts over the whole test, sign-in and earlier cases included, so only the
    // difference says what this record caused.
    const size_t atStart = sent("UserInfo");
    expectCard(c.record, c.frame, c.texts, c.item);
    // In this table only the treasure case has an item, so a null item stands for "no reload while
    // the card opens".
    EXPECT_EQ(sent("UserInfo") - atStart, c.item.is_null() ? 0u : 1u) << "a treasure reloads at once";
    settle();
    // Without a card closeCard() would fail the assertion below, and there is nothing for endQueue
    // to close.
    if (c.frame == 0) continue;
    const size_t before = sent("UserInfo");
    // The record is alone in the queue, so this close also ends the queue, which is when an
    // achievement's own reload is due.
    ASSERT_TRUE(closeCard());
    EXPECT_EQ(sent("UserInfo") - before, c.reloads ? 1u : 0u) << "the reload comes after the queue's end";
    endQueue();
  }
}

TEST_F(OutcomeCardTest, RankingJobAndMineCards) {
  const Json coin = {{"award", "coin"}, {"num", 1500}};
  const Json iron = {{"award", "item"}, {"id", 7001}, {"num", 2}};
  // The punishment code is a string. Only "3" and "4" are given an info here, because their texts
  // quote values from it; the others make do with an empty object.
  auto punish = [](const char* t, const Json& info = Json::object()) {
    return Json{{"status", 39}, {"punish", {{"t", t}, {"info", info}}}};
  };
  struct Case {
    const char* what;
    Json record;
    int frame;
    Texts texts;
  };
  // Arena awards come as numbered keys beside isdouble, or as a plain list; a missing isdouble
  // reads as not doubled. Without a baby the heading leaves out the nickname, and status 23 puts
  // the family's name there. In the mining job the "junk" between coin and iron is skipped,
  // leaving two lines in name_txt. A whole field of the wrong shape gives no card at all. The
  // beating's -3 is printed with its own sign, as "力-3".
  const std::vector<Case> cases = {
      {"arena, doubled",
       {{"status", 5}, {"baby", 1}, {"rank", 12},
        {"award", {{"0", {{"award", "coin"}, {"num", 5000}}}, {"1", {{"award", "point"}, {"num", 30}}}, {"isdouble", true}}}},
       25,
       {{"show_txt", std::string("恭喜") + kNick1 + "竞技场排名为:12"}, {"coin_txt", "铜钱5000"},
        {"show_txt1", "获得幸运数字双倍奖励"}, {"juan_txt", "历练值+30点"}}},
      {"arena of the account, not doubled",
       {{"status", 5}, {"rank", 12}, {"award", {{"0", {{"award", "coin"}, {"num", 5000}}}, {"isdouble", false}}}}, 25,
       {{"show_txt", "恭喜竞技场排名为:12"}, {"show_txt1", "获得奖励"}, {"juan_txt", "铜钱+5000"}}},
      {"arena without the double mark",
       {{"status", 5}, {"rank", 2}, {"award", {{"0", {{"award", "coin"}, {"num", 10}}}}}}, 25,
       {{"show_txt1", "获得奖励"}, {"coin_txt", "铜钱10"}}},
      {"family arena", {{"status", 23}, {"rank", 3}, {"award", {{"0", {{"award", "coin"}, {"num", 8000}}}}}}, 25,
       {{"show_txt", "恭喜萧氏·世家竞技场排名为:3"}, {"coin_txt", "铜钱8000"}}},
      {"arena awards as a list",
       {{"status", 5}, {"rank", 4}, {"award", Json::array({{{"award", "coin"}, {"num", 70}}, {{"award", "point"}, {"num", 3}}})}},
       25, {{"show_txt", "恭喜竞技场排名为:4"}, {"coin_txt", "铜钱70"}, {"juan_txt", "历练值+3点"}}},
      {"arena award that does not decode", {{"status", 5}, {"rank", 3}, {"award", "5000"}}, 0, {}},
      {"arena award list that does not decode", {{"status", 5}, {"rank", 3}, {"award", Json::array({1, 2})}}, 0, {}},
      {"tomb", {{"status", 15}, {"rank", 7}, {"list", {{"coin", 2600}}}}, 26,
       {{"show_txt", "恭喜古墓探险排名为:7"}, {"coin_txt", "铜钱2600"}}},
      {"tomb without its list", {{"status", 15}, {"rank", 7}}, 0, {}},
      {"tavern without its list", {{"status", 11}, {"list", 900}}, 0, {}},
      {"invitation without its list", {{"status", 13}}, 0, {}},
      {"tavern", {{"status", 11}, {"list", {{"coin", 900}}}}, 60, {{"coin_txt", "铜钱900"}}},
      {"invitation fragment", {{"status", 13}, {"list", {{"fragment_id", 2}, {"fragment_num", 3}}}}, 61,
       {{"name_txt", "二阶残卷"}, {"num_txt", "+3"}}},
      {"mining job", {{"status", 36}, {"list", Json::array({coin, "junk", iron})}}, 110,
       {{"show_txt", "挖矿任务已经结束，您获得了以下物品："},
        {"name_txt", GameGlobals::getAwardStr(coin) + "\n" + GameGlobals::getAwardStr(iron) + "\n"}}},
      {"own hiring", {{"status", 35}, {"list", Json::array({iron})}}, 111,
       {{"show_txt", "您发布的挖矿任务已经结束，获得了以下物品："}, {"name_txt", GameGlobals::getAwardStr(iron) + "\n"}}},
      {"mining awards that are no list", {{"status", 36}, {"list", {{"award", "coin"}}}}, 0, {}},
      {"released", punish("0"), 110,
       {{"show_txt", "对于您的背信行径，雇主给予以下处置："}, {"name_txt", "雇主大度的释放了您，并对您的冒险精神进行了褒奖"}}},
      {"moved", punish("1"), 110, {{"name_txt", "您声泪俱下，雇主被您的悲惨故事感动，释放了您"}}},
      {"confined", punish("2"), 110, {{"name_txt", "您被华丽丽的禁足了"}}},
      {"fined", punish("3", {{"num", 400}}), 110, {{"name_txt", "您被雇主扭送至官府，罚得连裤子也没剩下，失去\n铜板400"}}},
      {"beaten", punish("4", {{"id", "str"}, {"num", -3}}), 110, {{"name_txt", "主人家将你胖揍一顿\n力-3"}}},
      {"punishment that does not decode", {{"status", 39}, {"punish", "4"}}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The item argument keeps its default, so these cards must also report that no item is shown.
    expectCard(c.record, c.frame, c.texts);
    endQueue();
  }
}

TEST_F(OutcomeCardTest, ArenaChallengeCardClosesByItself) {
  // This batch is queued but never started. It is there to show that the challenge card leaves a
  // waiting queue alone.
  queue(Json::array({trip({{"type", 8}, {"exp", 5}})}));
  for (bool won : {true, false}) {
    // Read before the card opens, because the 12 points are already booked while it is still up,
    // for a lost challenge as well as a won one.
    const long long before = rt::jint(store()["Study"], "w_exp");
    card().showCCJPK(*GameGlobals::top, won, 12);
    app.advance(400);
    EXPECT_EQ(card().kind(), 124);
    EXPECT_EQ(frame(), 90);
    EXPECT_EQ(text("show_txt"), won ? "恭喜，挑战成功，竞技场排名上升!" : "挑战失败，别灰心再接再励");
    EXPECT_EQ(text("name_txt"), "武学修为+12");
    EXPECT_EQ(rt::jint(store()["Study"], "w_exp"), before + 12);
    ASSERT_TRUE(closeCard());
    // The queue still holds a batch, yet closing this card must not start it.
    EXPECT_FALSE(card().isOpen());
  }
  EXPECT_EQ(store()["playerEvents"].size(), 1u) << "the waiting batch plays when the queue next starts";
  // The queue never ran, so no end signal may have been given.
  EXPECT_EQ(overs, 0);
}

}  // namespace
}  // namespace events_test
