// The activity and family result cards of the event queue: each status's frame, texts
// and card kind, the store changes and manor refreshes they ask for, and the queue
// going on after each.
#include <gtest/gtest.h>

#include <map>

#include "cards_fixture.h"
#include "events/ShiJianActivityCards.h"
#include "sects/ShiJiaLingDi.h"

namespace cards_test {
namespace {

class ActivityCardsTest : public CardsTest {
 protected:
  // The base set-up runs first so that the two manors and two bosses put in afterwards are the
  // tables the cards read.
  void SetUp() override {
    CardsTest::SetUp();
    GameGlobals::family_manor = Json::parse(R"([{"id": 1, "name": "青石城"}, {"id": 2, "name": "青木城"}])");
    GameGlobals::config["soul_boss"] = Json::parse(R"([{"npc_id": 9001, "name": "血魔"}, {"npc_id": 9002, "name": "鬼王"}])");
  }
  // Plays a batch of the record and an outcome record after it; the record's card is up.
  void play(Json record) {
    // A record without its own "baby" gets 1, the same as the record that follows it, which keeps
    // the cases below short.
    if (!record.contains("baby")) record["baby"] = 1;
    // This follower has status 0, whose card is on frame 1. Seeing that frame after a close is how
    // the tests know that the queue moved on, so it takes two closeCard() calls to finish a
    // play().
    Json next = {{"status", 0}, {"baby", 1}, {"list", Json::array({{{"type", 4}, {"num", 1}}})}};
    // The store holds a list of batches and each batch is a list of records, hence the doubled
    // array.
    store()["playerEvents"] = Json::array({Json::array({record, next})});
    card().showEvents(*GameGlobals::top);
    app.advance(400);
  }
  // Builds the expected award words with the game's own function. The cases that use it test how
  // awards are joined and ordered, not how a single one is worded.
  static std::string award(const Json& a) { return GameGlobals::getAwardStr(a); }
};

// The order inside "award" has a meaning that differs by status. For 41 the first entry is the
// cultivation value and the second the inner force, 100 and 50; for 47 it is the reverse, so 20
// goes to the inner force and 70 to the cultivation value. Missing entries show as +0.
TEST_F(ActivityCardsTest, EachStatusFillsItsFrameAndTheQueueGoesOn) {
  struct Case {
    Json record;
    int frame, kind;
    // Maps the name of a text field on the card to its exact words. Fields left out of a case are
    // not checked.
    std::map<std::string, std::string> texts;
  };
  // In the lists of status 49, 50 and 53 each award is followed by a space and a line break, even
  // the last one, while the cards of 57 and 58 show their award without either.
  const Json coin100 = {{"award", "coin"}, {"num", 100}};
  // In the status 25 case this item comes first and "烧饼" last, and the card names just the last
  // one; the points between them go to a field of their own.
  const Json iron2 = {{"award", "item"}, {"id", 5008}, {"num", 2}};
  // Has to equal the player's name in the store, because the texts of status 45, 46, 50 and 53 are
  // built around it.
  const std::string nick = "萧青萝";
  // Times in status 24 change unit with size: 5400 becomes 1.5 hours, 90 is cut down to 1 minute,
  // and exactly 60 is still given in seconds. A title line in status 50 needs a role and a high
  // rank: rank 2 with role 3 gets one, rank 3 or role 0 does not. In status 53 rank 1 earns it and
  // rank 5 does not. A soul whose id is not in the boss table adds no line.
  const Case cases[] = {
      {{{"status", 24}, {"award", {{"is_end", 0}, {"time", 5400}, {"num", 30}}}}, 100, 24,
       {{"show_txt", "洞天福地被他人抢占，已占领时间1.5小时，家族成员获得修为"}, {"name_txt", "武学修为+30"}}},
      {{{"status", 24}, {"award", {{"is_end", 1}, {"time", 90}, {"num", 8}}}}, 100, 24,
       {{"show_txt", "占领福地1分钟，家族成员获得修为"}, {"name_txt", "武学修为+8"}}},
      {{{"status", 24}, {"award", {{"is_end", 1}, {"time", 60}}}}, 100, 24,
       {{"show_txt", "占领福地60秒，家族成员获得修为"}, {"name_txt", "武学修为+0"}}},
      {{{"status", 25}, {"rank", 3}, {"award", {iron2, {{"award", "point"}, {"num", 40}}, {{"award", "item"}, {"id", 1101}, {"num", 1}}}}},
       28, 25, {{"show_txt", "恭喜获得装备排名第3名"}, {"item_txt", "烧饼+1"}, {"juan_txt", "历练值+40点"}}},
      {{{"status", 29}, {"type", 0}, {"list", {{"award", "fid"}, {"id", 3}, {"num", 2}}}}, 61, 1,
       {{"txt", "感谢您绑定手机"}, {"name_txt", "三阶残卷"}, {"num_txt", "+2"}}},
      {{{"status", 30}, {"type", 1}, {"list", {{"award", "coin"}, {"num", 500}}}}, 61, 1,
       {{"txt", "感谢您的邀请"}, {"name_txt", "铜钱"}, {"num_txt", "+500"}}},
      {{{"status", 40}, {"award", {{"num", 5}, {"coin", 800}}}}, 120, 25, {{"juan_txt", "英雄令+5"}, {"coin_txt", "铜钱+800"}}},
      {{{"status", 41}, {"list", {{"addr_id", 2}, {"num", 7}, {"award", {{{"num", 100}}, {{"num", 50}}}}}}}, 121, 25,
       {{"show_txt", "领地[青木城]已被占领，7个英雄令转换成奖励"}, {"exp_txt", "世家修为值+100"}, {"inner_exp_txt", "世家内力值+50"}}},
      {{{"status", 41}, {"list", {{"addr_id", 9}, {"num", 1}}}}, 121, 25,
       {{"show_txt", "领地[]已被占领，1个英雄令转换成奖励"}, {"exp_txt", "世家修为值+0"}}},
      {{{"status", 42}, {"addr_id", 1}, {"award", {{"award", "fid"}, {"id", 4}, {"num", 2}}}}, 122, 25,
       {{"show_txt", "成功占领世家领地[青石城]"}, {"name_txt", "四阶残卷+2"}}},
      {{{"status", 42}, {"addr_id", 2}, {"award", {{"award", "item"}, {"id", 5008}, {"num", 1}}}}, 122, 25,
       {{"show_txt", "成功占领世家领地[青木城]"}, {"name_txt", "玄铁令+1"}}},
      {{{"status", 42}, {"addr_id", 0}, {"capture", "铁血"}, {"award", {{"award", "book"}, {"id", 7}, {"num", 1}}}}, 122, 25,
       {{"show_txt", "成功占领世家领地[]"}, {"name_txt", "洗髓经+1"}}},
      {{{"status", 45}, {"list", {{"selfCoin", 300}, {"sectCoin", 900}}}}, 130, 25,
       {{"show_txt", nick + "完成商会任务"}, {"name_txt1", "铜钱+300"}, {"name_txt2", "资金+900"}}},
      {{{"status", 46}, {"rank", 2}, {"award", {{{"award", "coin"}, {"num", 600}}}}}, 131, 25,
       {{"show_txt", nick + "门派周贡献排名第2名，恭喜获得奖励"}, {"name_txt1", "铜钱+600"}}},
      {{{"status", 47}, {"list", {{"is_succ", 1}, {"award", {{{"num", 20}}, {{"num", 70}}}}}}}, 132, 25,
       {{"show_txt", "门派调息完成，练功突破成功，获得"}, {"exp_txt", "修为值+70"}, {"inner_exp_txt", "内力值+20"}}},
      {{{"status", 47}, {"list", {{"is_succ", 0}}}}, 132, 25, {{"show_txt", "门派调息完成，获得"}, {"exp_txt", "修为值+0"}}},
      {{{"status", 49}, {"award", {{"rankAward", {coin100}}, {"skillAward", Json::array()}, {"mainAward", {iron2}},
                                   {"soulAward", {{"id", 9002}}}}}}, 140, 25,
       {{"name_txt", award(coin100) + " \n" + award(iron2) + " \n鬼王[魂]"}}},
      {{{"status", 49}, {"award", {{"rankAward", Json::array()}, {"skillAward", Json::array()}, {"mainAward", {iron2}},
                                   {"soulAward", Json::array()}}}}, 140, 25, {{"name_txt", award(iron2) + " \n"}}},
      {{{"status", 49}, {"award", {{"mainAward", {coin100}}, {"soulAward", {{"id", 7}}}}}}, 140, 25,
       {{"name_txt", award(coin100) + " \n"}}},
      {{{"status", 50}, {"rank", 2}, {"role", 3}, {"award", {coin100, iron2}}}, 150, 25,
       {{"show_txt", "恭喜" + nick + "参加武林大会,获得以下奖励:"},
        {"name_txt", award(coin100) + " \n" + award(iron2) + " \n获得称号与buff:朱雀使"}}},
      {{{"status", 50}, {"rank", 1}, {"role", 0}, {"award", {coin100}}}, 150, 25, {{"name_txt", award(coin100) + " \n"}}},
      {{{"status", 50}, {"rank", 3}, {"role", 3}, {"award", {coin100}}}, 150, 25, {{"name_txt", award(coin100) + " \n"}}},
      {{{"status", 53}, {"rank", 1}, {"award", {coin100}}}, 150, 25,
       {{"show_txt", "恭喜" + nick + "参加华山论剑,获得以下奖励:"}, {"name_txt", award(coin100) + " \n获得称号与buff:独孤求败"}}},
      {{{"status", 53}, {"rank", 5}, {"award", {coin100}}}, 150, 25, {{"name_txt", award(coin100) + " \n"}}},
      {{{"status", 51}, {"award", {{{"award", "coin"}, {"num", 1000}}}}}, 151, 25, {{"name_txt1", "铜钱+1000"}}},
      {{{"status", 54}, {"award", {{{"award", "coin"}, {"num", 20}}}}}, 151, 25, {{"name_txt1", "铜钱+20"}}},
      {{{"status", 57}, {"rank", 4}, {"award", {coin100}}}, 175, 25,
       {{"show_txt", "药神活动排名:第4名"}, {"name_txt", award(coin100)}}},
      {{{"status", 58}, {"rank", 9}, {"award", {iron2}}}, 175, 25,
       {{"show_txt", "血战凌云塔活动排名:第9名"}, {"name_txt", award(iron2)}}},
  };
  for (const Case& c : cases) {
    // Puts the whole record into a failure message, since many cases share a status and a frame.
    SCOPED_TRACE(c.record.dump());
    play(c.record);
    ASSERT_TRUE(card().isOpen());
    EXPECT_EQ(frame(), c.frame);
    EXPECT_EQ(card().kind(), c.kind);
    for (const auto& [child, words] : c.texts) EXPECT_EQ(text(child), words) << child;
    ASSERT_TRUE(closeCard());
    EXPECT_EQ(frame(), 1) << "the queue goes on";
    // Closing the follower empties the queue. The next round of the loop relies on this, as play()
    // expects to start with no card up.
    ASSERT_TRUE(closeCard());
    EXPECT_FALSE(card().isOpen());
  }
}

TEST_F(ActivityCardsTest, AwardPicturesGoToTheirHolders) {
  // Two items are won but one icon is expected, so the second picture must replace the first
  // instead of lying on top of it.
  play({{"status", 25}, {"rank", 1}, {"award", {{{"award", "item"}, {"id", 5008}, {"num", 1}}, {{"award", "item"}, {"id", 1101}, {"num", 1}}}}});
  EXPECT_EQ(rt::child<rt::DisplayObjectContainer>(&card().symbol(), "mcc")->numChildren(), 1) << "the last item's icon";
  ASSERT_TRUE(closeCard());
  ASSERT_TRUE(closeCard());

  play({{"status", 42}, {"addr_id", 1}, {"award", {{"award", "item"}, {"id", 5008}, {"num", 1}}}});
  // The award clip has a frame for each sort of prize: frame 2 with a picture holder in use for
  // items, frame 1 for page fragments, which get no icon.
  EXPECT_EQ(clip("award_mc")->currentFrame(), 2);
  auto* mcc = rt::child<rt::DisplayObjectContainer>(clip("award_mc"), "mcc");
  ASSERT_EQ(mcc->numChildren(), 1);
  EXPECT_DOUBLE_EQ(mcc->getChildAt(0)->width(), 100);
  ASSERT_TRUE(closeCard());
  ASSERT_TRUE(closeCard());

  // Plays the same status again with a fragment, right after an item, to catch an icon left behind
  // by the earlier card.
  play({{"status", 42}, {"addr_id", 1}, {"award", {{"award", "fid"}, {"id", 4}, {"num", 1}}}});
  EXPECT_EQ(clip("award_mc")->currentFrame(), 1);
  EXPECT_EQ(rt::child<rt::DisplayObjectContainer>(clip("award_mc"), "mcc")->numChildren(), 0) << "a new card, no old icon";
  ASSERT_TRUE(closeCard());
  ASSERT_TRUE(closeCard());

  play({{"status", 57}, {"rank", 1}, {"award", {{{"award", "coin"}, {"num", 5}}}}});
  // This holder is looked at again for the status 58 card below, which uses the same frame as
  // status 57.
  auto* holder = rt::child<rt::DisplayObjectContainer>(&card().symbol(), "award_mc");
  ASSERT_EQ(holder->numChildren(), 1);
  EXPECT_DOUBLE_EQ(holder->getChildAt(0)->width(), 100);
  EXPECT_DOUBLE_EQ(holder->getChildAt(0)->height(), 83);
  ASSERT_TRUE(closeCard());
  ASSERT_TRUE(closeCard());

  // The record has no "award" key at all; the card must still open, with its text empty and the
  // coin picture from before taken away.
  play({{"status", 58}, {"rank", 1}});
  EXPECT_EQ(holder->numChildren(), 0) << "no award, no icon";
  EXPECT_EQ(text("name_txt"), "");
}

TEST_F(ActivityCardsTest, ManorCardsAskForTheManorListAndABookWonIsBooked) {
  ShiJiaLingDi& manors = ShiJiaLingDi::getInstance();
  play({{"status", 40}, {"award", {{"num", 1}, {"coin", 1}}}});
  // refreshAsked is a running total, so the numbers expected in this test build on each other: 1
  // after status 40, 2 after 41 and still 2 after 42.
  EXPECT_EQ(manors.refreshAsked, 1);
  ASSERT_TRUE(closeCard());
  ASSERT_TRUE(closeCard());
  play({{"status", 41}, {"list", {{"addr_id", 1}}}});
  EXPECT_EQ(manors.refreshAsked, 2);
  ASSERT_TRUE(closeCard());
  ASSERT_TRUE(closeCard());
  play({{"status", 42}, {"addr_id", 1}, {"award", {{"award", "fid"}, {"id", 1}, {"num", 1}}}});
  EXPECT_EQ(manors.refreshAsked, 2) << "a manor taken asks for nothing";
  ASSERT_TRUE(closeCard());
  ASSERT_TRUE(closeCard());

  // Counted just before the card because the player may own some already. The record says 3 books,
  // yet the stack must rise by 1: the number in the record is not what gets booked.
  long long books = stack("playerInnerBooks", 7);
  play({{"status", 42}, {"addr_id", 1}, {"award", {{"award", "book"}, {"id", 7}, {"num", 3}}}});
  EXPECT_EQ(stack("playerInnerBooks", 7), books + 1) << "one such book";
}

TEST_F(ActivityCardsTest, ServerIndexesOutsideTheTablesNameNothing) {
  // Manors are numbered from 1, so with two in the table 0 and 3 lie just outside it. Words, null
  // and a number too large for an int must also give an empty name rather than a wild index.
  for (const Json& addr : {Json(0), Json(-4), Json(3), Json("x"), Json(), Json(1e12)})
    EXPECT_EQ(ShiJianActivityCards::manorName(addr), "") << addr.dump();
  EXPECT_EQ(ShiJianActivityCards::manorName(2), "青木城");
  EXPECT_EQ(ShiJianActivityCards::worldBossLines({{"soulAward", {{"id", 1}}}}), "") << "no other boss's soul";
  // The id may come as a string; "9001" finds the same boss as the number would.
  EXPECT_EQ(ShiJianActivityCards::worldBossLines({{"soulAward", {{"id", "9001"}}}}), "血魔[魂]");
  // These records carry no award, so any text returned could only be a title. Ranks below 1, a
  // rank in words and a role past the end of the table must not produce one.
  for (const Json& r : {Json{{"status", 50}, {"rank", -1}, {"role", 2}}, Json{{"status", 50}, {"rank", 1}, {"role", 9}},
                        Json{{"status", 53}, {"rank", 0}}, Json{{"status", 53}, {"rank", "甲"}}})
    EXPECT_EQ(ShiJianActivityCards::tournamentLines(r), "") << r.dump();
}

}  // namespace
}  // namespace cards_test
