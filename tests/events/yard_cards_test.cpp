// The courtyard's cards on the result card object: the visitor card and the road of
// its gift through the bag and the server, the thanks card for each kind of gift, the
// wish card for each kind of grant, and the letters card with its buttons.
#include <gtest/gtest.h>

#include "cards_fixture.h"
#include "core/DianJiBangZhu.h"
#include "core/TiShi.h"
#include "entry/GongGaoPai.h"
#include "entry/JHGL.h"
#include "events/YouXiXiaoXi.h"
#include "inventory/CangKu.h"
#include "inventory/WuPingShuoMing.h"
#include "social/YaoQing.h"

namespace cards_test {
namespace {

// Adds to the shared card fixture the way a visitor card comes up: a visitor is put in the yard
// and then tapped, as a player would do it. Tests that start from a server reply skip this and
// call ShiJianYardCards directly.
class YardCardsTest : public CardsTest {
 protected:
  // A visitor NPC in the yard, new to the card: its figure shows, its card is not up yet.
  void npcVisitor() {
    // The first number tells the kind of visitor: 1 is an NPC known by the id that follows, 2 a
    // player, whose look and name come as a pair in a fourth element.
    GameGlobals::nowVisitor = Json::array({1, 1002, 0});
    // The flag is off while the figure is drawn and set again afterwards, so it is the first tap
    // that uses it up. The greeting test relies on this when it expects the arrival sound on that
    // tap and the flag false after it.
    GameGlobals::isNewVisitor = false;
    yard().showVisitor(false);
    GameGlobals::isNewVisitor = true;
  }
  void tapVisitor() {
    // An ASSERT in a helper ends only the helper, not the calling test, so failures reported later
    // in the same test may simply follow from this one.
    ASSERT_TRUE(tapIn(yard(), "visitor"));
    app.advance(400);
    ASSERT_TRUE(card().isOpen());
  }
  CangKu& bag() { return CangKu::getInstance(); }
};

TEST_F(YardCardsTest, TheVisitorCardGreetsOnceWithTheArrivalSound) {
  npcVisitor();
  // Emptied so that the log holds only what the tap itself plays; the same is done again before
  // the second tap, where the sound must be absent.
  app.audio().log.clear();
  tapVisitor();
  EXPECT_EQ(card().kind(), 2);
  EXPECT_EQ(frame(), 10);
  EXPECT_FALSE(GameGlobals::nowVisitorStr.empty());
  EXPECT_EQ(text("show_txt"), GameGlobals::nowVisitorStr);
  EXPECT_EQ(clip("head_mc")->currentFrame(), 3) << "the picture of visitor 1002";
  EXPECT_TRUE(played("play sound_bf@0 0.2"));
  EXPECT_FALSE(GameGlobals::isNewVisitor);

  // Sending the visitor away hides the card without counting as a close, so closes stays 0 here
  // and first becomes 1 when the close button is used below.
  ASSERT_TRUE(tapCard("no_bt"));
  EXPECT_FALSE(card().isOpen());
  EXPECT_EQ(closes, 0) << "sending the visitor away is no close";

  // Copied before the second tap. That tap could rewrite nowVisitorStr, and comparing the text
  // with the live value would then hide a changed greeting.
  std::string greeting = GameGlobals::nowVisitorStr;
  app.audio().log.clear();
  tapVisitor();
  EXPECT_EQ(text("show_txt"), greeting);
  EXPECT_FALSE(played("sound_bf")) << "the same visitor again is silent";
  ASSERT_TRUE(closeCard());
  EXPECT_FALSE(card().isOpen());
  EXPECT_EQ(closes, 1);

  tapVisitor();
  ASSERT_TRUE(tapCard("help_bt"));
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 3);
}

TEST_F(YardCardsTest, AGiftPickedFromTheBagGoesToTheServerAndItsThanksFollow) {
  npcVisitor();
  tapVisitor();
  // The gift and the return present are different items, so the two bookings can be told apart:
  // bread must go down by one and wine up by one.
  long long bread = stack("items", 1003), wine = stack("items", 1102);
  ASSERT_TRUE(tapCard("yes_bt"));
  EXPECT_TRUE(bag().isOpen());
  EXPECT_EQ(bag().category(), 4);
  EXPECT_TRUE(bag().isPicker());
  EXPECT_TRUE(card().isOpen()) << "the card waits beneath the bag";

  // The pick is sent as an event on the bag instead of by tapping an item. Its first argument is
  // the item id and becomes the id field of the GiveGift request.
  bag().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1003, 0, 13));
  EXPECT_FALSE(bag().isOpen());
  EXPECT_FALSE(card().isOpen()) << "bag and card go together";
  EXPECT_EQ(closes, 0);
  ASSERT_NE(http().find("GiveGift"), nullptr);
  EXPECT_EQ(http().find("GiveGift")->field("id"), "1003");
  // A second pick on the same bag shows that the card removed its listener with the first. Had it
  // stayed, the count of GiveGift requests would be 2.
  bag().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1102));
  EXPECT_EQ(http().count("GiveGift"), 1u) << "nothing waits on the bag any more";

  // The reply decides the thanks card, not the gift that was sent: item 1102 comes back for 1003,
  // and the card shows the name of 1102.
  ASSERT_TRUE(http().ok("GiveGift", {{"itemId", 1102}}));
  app.advance(400);
  ASSERT_TRUE(card().isOpen());
  EXPECT_EQ(card().kind(), 4);
  EXPECT_EQ(frame(), 12);
  EXPECT_EQ(text("show_txt"), GameGlobals::nowVisitorName + "非常感谢你的款待，临走前，他给你的娃留下了:");
  EXPECT_EQ(text("name_txt"), "米酒");
  EXPECT_EQ(text("num_txt"), "+1");
  EXPECT_EQ(stack("items", 1003), bread - 1);
  EXPECT_EQ(stack("items", 1102), wine + 1);
  // Tapping the icon passes on what the card recorded as its shown item, here type item with id
  // 1102, to the description window.
  ASSERT_TRUE(tapCard("mcc"));
  EXPECT_TRUE(WuPingShuoMing::getInstance().isOpen());
  EXPECT_EQ(WuPingShuoMing::getInstance().shown(), (Json{{"type", "item"}, {"id", 1102}}));
  WuPingShuoMing::getInstance().removeFromParent();
  ASSERT_TRUE(closeCard());
  EXPECT_EQ(closes, 1);
}

TEST_F(YardCardsTest, ClosingTheBagKeepsTheCardAndEndsTheWait) {
  npcVisitor();
  tapVisitor();
  ASSERT_TRUE(tapCard("yes_bt"));
  // Uses the bag's own close button, which the waiting card is told about. The card stays open,
  // but it must stop listening for a pick.
  ASSERT_TRUE(app.tap("CangKu/CK_MC/close_mc", GameGlobals::top.get()));
  EXPECT_FALSE(bag().isOpen());
  EXPECT_TRUE(card().isOpen());
  // The bag is a single shared object, so an event sent to it after closing still reaches any
  // listener left on it. No request means that none was left.
  bag().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1101));
  EXPECT_EQ(http().find("GiveGift"), nullptr);

  // The close button unwires the gift pick too.
  ASSERT_TRUE(tapCard("yes_bt"));
  // Calling close directly does not notify the card, so its pick listener is still on the bag at
  // this point and the card's close button has to remove it.
  bag().close();
  ASSERT_TRUE(closeCard());
  EXPECT_EQ(closes, 1);
  bag().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1101));
  EXPECT_EQ(http().find("GiveGift"), nullptr);
}

TEST_F(YardCardsTest, SendingTheVisitorAwayEndsTheWaitOnTheBag) {
  npcVisitor();
  tapVisitor();
  ASSERT_TRUE(tapCard("yes_bt"));
  bag().close();  // closed from elsewhere: the bag tells nobody
  // The third way out of a pending pick. The bag was closed silently, so the listener can go only
  // if sending the visitor away removes it.
  ASSERT_TRUE(tapCard("no_bt"));
  EXPECT_FALSE(card().isOpen());
  bag().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 1101));
  EXPECT_EQ(http().find("GiveGift"), nullptr) << "no gift for a visitor sent away";
}

TEST_F(YardCardsTest, TheVisitorsPortraitFitsTheVisitor) {
  // The portrait frame follows the visitor (an NPC's id, a player's look); its caption
  // names the kind of visitor every name drawn for that frame belongs to.
  struct Case {
    Json visitor;
    const char* caption;
  };
  // For an NPC the id picks the portrait, 1001 to 1004 giving four captions. For a player the
  // first value of the pair decides: 1 shows the same caption as NPC 1001, and 0 has one of its
  // own.
  const Case cases[] = {
      {Json::array({1, 1001, 0}), "女客"},   {Json::array({1, 1002, 0}), "货郎"},
      {Json::array({1, 1003, 0}), "云游客"}, {Json::array({1, 1004, 0}), "过路客"},
      {Json::array({2, 20001, 0, Json::array({1, "林月如"})}), "女客"},
      {Json::array({2, 20002, 0, Json::array({0, "李逍遥"})}), "侠客"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visitor.dump());
    GameGlobals::nowVisitor = c.visitor;
    GameGlobals::isNewVisitor = true;
    yard().showVisitor(false);
    // With the new-visitor flag set, showVisitor may already have put the card up, so the tap is
    // made only when it has not.
    if (!card().isOpen()) tapVisitor();
    app.advance(400);
    ASSERT_TRUE(card().isOpen());
    // Joins the text of every visible field directly inside the portrait. If two portraits'
    // captions were showing at once, both would land in this string and the comparison would fail.
    std::string shown;
    auto* head = clip("head_mc");
    for (int i = 0; i < head->numChildren(); ++i)
      if (auto* t = dynamic_cast<rt::TextField*>(head->getChildAt(i)); t && testing_support::TestApp::shown(t)) shown += t->text();
    EXPECT_EQ(shown, c.caption);
    // The card must be gone before the next round, or the check on isOpen would take the old
    // visitor's card for the new one.
    ASSERT_TRUE(tapCard("no_bt"));
  }
}

TEST_F(YardCardsTest, ThanksCardByGift) {
  struct Case {
    Json reply;
    int frame;
    std::string words, name, num;
  };
  const std::string gift = "非常感谢你的款待，临走前，他给你的娃留下了:";
  // Skill 202 is not owned and 101 is owned at level 3, which splits the skill replies. With w_exp
  // 5 the skill is only cultivation and 10 becomes 15; with w_exp 0 an unknown skill is learned at
  // level 1 and a known one rises from 3 to 4. An empty reply still opens a card, on frame 11 with
  // no text at all.
  const Case cases[] = {
      {{{"itemId", 5008}}, 12, gift, "玄铁令", "+1"},
      {{{"skillId", 202}, {"w_exp", 5}}, 11, "非常感谢你的款待，临走前帮你增加了武学修为5", "", ""},
      {{{"skillId", 202}, {"w_exp", 0}}, 13, "非常感谢你的款待，临走前，他留下了毕生绝学:", "独孤九剑", ""},
      {{{"skillId", 101}, {"w_exp", 0}}, 14, "非常感谢你的款待，临走前，他帮助你的娃提升了武功层次:", "太祖长拳", ""},
      {{{"coin", 200}}, 12, gift, "铜钱", "+200"},
      {Json::object(), 11, "", "", ""},
  };
  GameGlobals::nowVisitor = Json::array({2, 8812, 1, {1, "林小蝶"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.dump());
    // Owned skills and cultivation are reset for each case; otherwise skill 202, learned in the
    // third case, and level 4, reached in the fourth, would carry over.
    store()["wuXue"] = Json::parse(R"([{"id": 101, "lv": 3, "state": 1, "real_lv": 3}])");
    store()["Study"] = {{"w_exp", 10}};
    long long coinBefore = coin(), ironBefore = stack("items", 5008);
    ShiJianYardCards::showFg(*GameGlobals::top, c.reply);
    app.advance(400);
    EXPECT_EQ(frame(), c.frame);
    EXPECT_EQ(text("show_txt"), c.words.empty() ? "" : "林小蝶" + c.words) << "a player visitor's own name";
    EXPECT_EQ(text("name_txt"), c.name);
    EXPECT_EQ(text("num_txt"), c.num);
    EXPECT_EQ(stack("items", 5008), ironBefore + (c.reply.contains("itemId") ? 1 : 0));
    // A reply without a coin key reads as 0, so this line also checks that item and skill gifts
    // leave the money alone.
    EXPECT_EQ(coin(), coinBefore + rt::jint(c.reply, "coin"));
    EXPECT_EQ(hudCoin(), std::to_string(coin()));
    // Frame 11 serves both the cultivation gift and the empty reply, so the frame alone does not
    // settle the expected value: the empty reply must leave it at 10.
    EXPECT_EQ(rt::jint(store()["Study"], "w_exp"), c.frame == 11 && !c.reply.empty() ? 15 : 10);
    if (c.frame == 13) {
      // Has to be an ASSERT, because the next line dereferences the pointer.
      ASSERT_NE(art(202), nullptr);
      EXPECT_EQ(rt::jint(*art(202), "lv"), 1);
      EXPECT_EQ(clip("type_mc")->currentFrame(), 2);
    }
    if (c.frame == 14) {
      EXPECT_EQ(rt::jint(*art(101), "lv"), 4) << "one layer up";
    }
    // Only frame 12 pictures a thing that can be touched, and coins count as one; the skill and
    // text frames must record no shown item.
    EXPECT_EQ(card().shownItem().is_null(), c.frame != 12);
    ASSERT_TRUE(closeCard());
  }
  EXPECT_EQ(closes, static_cast<int>(std::size(cases)));
}

// A thanks reply whose item id has no value names no item: nothing reaches the bag, and the
// next key of the reply decides the card.
TEST_F(YardCardsTest, AThanksItemWithoutAnIdBooksNothing) {
  struct Case {
    Json reply;
    int frame;
    std::string name;
  };
  // Null, an empty string, 0 and an empty array are each treated as no item, so the coin beside
  // them decides the card. In the last case nothing else is left, and the result is the blank
  // frame 11 that an empty reply gives.
  const Case cases[] = {
      {{{"itemId", nullptr}, {"coin", 200}}, 12, "铜钱"}, {{{"itemId", ""}, {"coin", 200}}, 12, "铜钱"},
      {{{"itemId", 0}, {"coin", 200}}, 12, "铜钱"},       {{{"itemId", Json::array()}, {"coin", 200}}, 12, "铜钱"},
      {{{"itemId", ""}}, 11, ""},
  };
  GameGlobals::nowVisitor = Json::array({2, 8812, 1, {1, "林小蝶"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.dump());
    const long long before = coin();
    ShiJianYardCards::showFg(*GameGlobals::top, c.reply);
    app.advance(400);
    ASSERT_TRUE(card().isOpen());
    EXPECT_EQ(frame(), c.frame);
    EXPECT_EQ(text("name_txt"), c.name);
    // A booking made with an id read as 0 would land in this stack, so it must stay empty.
    EXPECT_EQ(stack("items", 0), 0) << "an item without an id was booked";
    EXPECT_EQ(coin(), before + rt::jint(c.reply, "coin"));
    ASSERT_TRUE(closeCard());
  }
}

TEST_F(YardCardsTest, APlayerVisitorWithoutANameGetsNoThanksCard) {
  // The fourth element, which holds a player's name, is left out. Without a name the thanks
  // sentence has no subject, and no card opens.
  GameGlobals::nowVisitor = Json::array({2, 8812, 1});
  ShiJianYardCards::showFg(*GameGlobals::top, {{"coin", 50}});
  EXPECT_FALSE(card().isOpen());
  GameGlobals::nowVisitor = Json::array({1, 1001, 1});
  // Called for its effect on nowVisitorName, which the NPC's thanks text starts with.
  GameGlobals::getVisitor(1001);
  ShiJianYardCards::showFg(*GameGlobals::top, {{"coin", 50}});
  EXPECT_TRUE(card().isOpen());
  // A search limited to position 0 can match only at the very start, so a result of 0 means the
  // text begins with the name.
  EXPECT_EQ(text("show_txt").rfind(GameGlobals::nowVisitorName, 0), 0u) << "an NPC visitor's name";
}

TEST_F(YardCardsTest, WishCardByGrant) {
  struct Case {
    Json reply;
    int frame;
    std::string words, name, num;
    int type;  // the type icon's frame, 0 when the card has none
  };
  // Frame 30 shows a thing with a count, 31 a newly gained art or book, and 32 growth of what the
  // player has. A skillId without w_exp acts like w_exp 0: skill 101 is owned, so it rises a
  // level. A leftTime of 0 beside a grant does not block the wish.
  const Case cases[] = {
      {{{"coin", 300}, {"leftTime", 0}}, 30, "天降横福，你获得了", "铜钱", "+300", 0},
      {{{"itemId", 1101}}, 30, "天降横福，你获得了", "烧饼", "+1", 0},
      {{{"skillId", 202}, {"w_exp", 8}}, 32, "您真诚的愿望打动了佛祖，一股真气注入你的体内", "武学修为+8", "", 6},
      {{{"skillId", 202}, {"w_exp", 0}}, 31, "您真诚的愿望打动了佛祖，赐予了你一本武功秘籍", "独孤九剑", "", 2},
      {{{"skillId", 101}}, 32, "您真诚的愿望打动了佛祖，武功层次提升", "太祖长拳", "", 1},
      {{{"inner_skill_id", 7}}, 31, "您真诚的愿望打动了佛祖，赐予了你一本内功心法", "洗髓经", "", 3},
      {{{"treasure_id", 12345}}, 30, "天降横福，你获得了", "青龙佩", "+1", 0},
      {{{"custom_award", {{"award", "coin"}, {"num", 66}}}}, 30, "天降横福，你获得了", "铜钱", "+66", 0},
      // Several grants: each is booked, the last one shows.
      {{{"coin", 10}, {"leftTime", 0}, {"itemId", 1102}}, 30, "天降横福，你获得了", "米酒", "+1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.dump());
    store()["wuXue"] = Json::parse(R"([{"id": 101, "lv": 3, "state": 1, "real_lv": 3}])");
    store()["Study"] = {{"w_exp", 10}};
    long long coinBefore = coin(), bread = stack("items", 1101), books = stack("playerInnerBooks", 7);
    // Counted before the call because requests pile up over the cases; only the difference tells
    // whether this reply asked for a reload.
    size_t reloads = sent("UserInfo");
    ShiJianYardCards::showXuYuan(*GameGlobals::top, c.reply);
    app.advance(400);
    ASSERT_TRUE(card().isOpen());
    EXPECT_EQ(card().kind(), 4);
    EXPECT_EQ(frame(), c.frame);
    EXPECT_EQ(text("show_txt"), c.words);
    EXPECT_EQ(text("name_txt"), c.name);
    if (c.frame == 30) {
      EXPECT_EQ(text("num_txt"), c.num);
    }
    if (c.type) {
      EXPECT_EQ(clip("type_mc")->currentFrame(), c.type);
    }
    // The 66 coins inside custom_award are not a coin key of the reply, so they are not expected
    // here; that grant asks for a reload instead of being booked on the spot.
    EXPECT_EQ(coin(), coinBefore + rt::jint(c.reply, "coin"));
    // Bread goes up only for the 1101 reply. The last case also has an itemId, but it is 1102 and
    // must not touch this stack.
    EXPECT_EQ(stack("items", 1101), bread + (c.reply.contains("itemId") && c.reply["itemId"] == 1101 ? 1 : 0));
    EXPECT_EQ(stack("playerInnerBooks", 7), books + (c.reply.contains("inner_skill_id") ? 1 : 0));
    EXPECT_EQ(rt::jint(store()["Study"], "w_exp"), 10) << "cultivation waits for the next reload";
    // These two grants are the ones that fetch the player's data again from the server; the others
    // change the local store only.
    bool reload = c.reply.contains("treasure_id") || c.reply.contains("custom_award");
    EXPECT_EQ(sent("UserInfo"), reloads + (reload ? 1 : 0));
    // Lets the reload finish only after it has been counted, so it does not run into the next
    // case.
    if (reload) settle();
    // Frame 31 is shared by a skill and an inner art; type icon 2 singles out the skill, which
    // must now be owned.
    if (c.frame == 31 && c.type == 2) {
      EXPECT_NE(art(202), nullptr);
    }
    if (c.frame == 32 && c.type == 1) {
      EXPECT_EQ(rt::jint(*art(101), "lv"), 4);
    }
    EXPECT_TRUE(card().shownItem().is_null()) << "the wish card has no icon touch";
    ASSERT_TRUE(closeCard());
  }
}

// A grant key whose value is null or empty grants nothing: no item without an id reaches
// the bag, no reload is asked for, and the real grant beside it shows.
TEST_F(YardCardsTest, AWishGrantWithoutAValueGrantsNothing) {
  // Each reply pairs a valid coin grant with one empty key. If the empty key were taken as a
  // grant, it would be the later one and the card would show it instead of the coins.
  const Json replies[] = {
      {{"coin", 300}, {"itemId", nullptr}},
      {{"coin", 300}, {"itemId", ""}},
      {{"coin", 300}, {"custom_award", Json::array()}},
      {{"coin", 300}, {"treasure_id", nullptr}},
      {{"coin", 300}, {"inner_skill_id", nullptr}},
  };
  for (const Json& reply : replies) {
    SCOPED_TRACE(reply.dump());
    const long long before = coin();
    // Books are compared with the count before the call, so the check holds whatever the fixture
    // put in this stack.
    const long long books = stack("playerInnerBooks", 0);
    const size_t reloads = sent("UserInfo");
    ShiJianYardCards::showXuYuan(*GameGlobals::top, reply);
    app.advance(400);
    ASSERT_TRUE(card().isOpen());
    EXPECT_EQ(stack("items", 0), 0) << "an item without an id was booked";
    EXPECT_EQ(stack("playerInnerBooks", 0), books) << "a book without an id was booked";
    EXPECT_EQ(sent("UserInfo"), reloads);
    EXPECT_EQ(coin(), before + 300);
    EXPECT_EQ(text("name_txt"), "铜钱");
    ASSERT_TRUE(closeCard());
  }
}

TEST_F(YardCardsTest, AWishAlreadyMadeTodayIsAMessage) {
  // A leftTime above 0 with no grant means the wish is used up: the text goes to the message box
  // and no card opens.
  ShiJianYardCards::showXuYuan(*GameGlobals::top, {{"leftTime", 43200}});
  EXPECT_FALSE(card().isOpen());
  EXPECT_TRUE(boxOpen());
  EXPECT_EQ(boxText(), "今日已许愿，请明日再来哦!");
}

TEST_F(YardCardsTest, LettersShowTheirNoticeButtonsByTheNotices) {
  struct Case {
    std::string invite, notice;
    bool inviteBt, noticeBt;
  };
  for (const Case& c : {Case{"", "", false, false}, Case{"邀请好友有礼", "", true, false},
                        Case{"", "停服公告", false, true}, Case{"邀请好友有礼", "停服公告", true, true}}) {
    SCOPED_TRACE(c.invite + "/" + c.notice);
    // The buttons do not follow the order of the list: the second entry controls notice_bt3, the
    // third controls notice_bt1, and notice_bt2 stays visible in all four cases whatever the
    // entries say.
    GameGlobals::noticeInfo = Json::array({{{"desc", "x"}}, {{"desc", c.invite}}, {{"desc", c.notice}}});
    ShiJianYardCards::showFGCS(*GameGlobals::top);
    app.advance(400);
    EXPECT_EQ(frame(), 21);
    EXPECT_EQ(card().kind(), 3);
    EXPECT_EQ(clip("gezi")->currentFrame(), 1);
    EXPECT_EQ(clip("notice_bt3")->visible, c.inviteBt);
    EXPECT_EQ(clip("notice_bt1")->visible, c.noticeBt);
    EXPECT_TRUE(clip("notice_bt2")->visible);
    EXPECT_TRUE(clip("lishi_bt")->visible);
    EXPECT_TRUE(clip("gonglue_bt")->visible);
    ASSERT_TRUE(closeCard());
  }
}

TEST_F(YardCardsTest, EachLetterButtonOpensItsScreenOverTheCard) {
  GameGlobals::noticeInfo = Json::array({{{"desc", "x"}}, {{"desc", "邀请"}}, {{"desc", "公告"}}});
  // One waiting letter in the store, so that the end of the test can show the list being emptied
  // when the card closes.
  store()["info"]["emailEvents"] = Json::array({Json{{"status", 1}}});
  // Goes through the yard's own object instead of calling showFGCS, because the yard is what
  // clears the letters after the close.
  ASSERT_TRUE(tapIn(yard(), "fgcs"));
  app.advance(400);
  ASSERT_EQ(frame(), 21);

  // The history asks for its first page as soon as it opens. That request is answered here, before
  // the window is taken down and the next button is pressed.
  ASSERT_TRUE(tapCard("lishi_bt"));
  EXPECT_TRUE(YouXiXiaoXi::getInstance().isOpen());
  ASSERT_NE(http().find("EventLog"), nullptr);
  EXPECT_EQ(http().find("EventLog")->field("page"), "1");
  EXPECT_EQ(http().find("EventLog")->field("size"), "5");
  ASSERT_TRUE(http().ok("EventLog"));
  YouXiXiaoXi::getInstance().removeFromParent();

  ASSERT_TRUE(tapCard("notice_bt1"));
  EXPECT_TRUE(GongGaoPai::getInstance().isOpen());
  GongGaoPai::getInstance().close();
  // notice_bt1 and notice_bt2 open the same board, so it is closed in between; otherwise the
  // second check would pass on the board left from the first.
  ASSERT_TRUE(tapCard("notice_bt2"));
  EXPECT_TRUE(GongGaoPai::getInstance().isOpen());
  GongGaoPai::getInstance().close();
  ASSERT_TRUE(tapCard("notice_bt3"));
  EXPECT_TRUE(YaoQing::getInstance().isOpen());
  YaoQing::getInstance().close();
  ASSERT_TRUE(tapCard("gonglue_bt"));
  EXPECT_TRUE(JHGL::getInstance().isOpen());
  JHGL::getInstance().view()->removeFromParent();
  EXPECT_TRUE(card().isOpen()) << "the letters stay beneath";
  // Opening and closing the windows on top must not count as closing the letters card, so the
  // counter moves only with the close button below.
  EXPECT_EQ(closes, 0);

  ASSERT_TRUE(closeCard());
  EXPECT_FALSE(card().isOpen());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(store()["info"]["emailEvents"], Json::array()) << "the courtyard empties the letters";
}

TEST_F(YardCardsTest, ACardClosedLeavesNoListenersBehind) {
  npcVisitor();
  tapVisitor();
  ASSERT_TRUE(closeCard());
  // The bag's first opening makes its lists and tabs, kept for the run.
  long long listeners = 0;
  // Round 0 is a warm-up. The count is taken at the start of round 1, so a card that left one
  // listener per round would be two above it at the end.
  for (int i = 0; i < 3; ++i) {
    if (i == 1) listeners = rt::EventDispatcher::liveListenerCount();
    tapVisitor();
    ASSERT_TRUE(tapCard("yes_bt"));
    // Closing the bag directly leaves the pick listener for the card to remove, so each round
    // covers the path where one is most easily left behind.
    bag().close();
    ASSERT_TRUE(closeCard());
    ShiJianYardCards::showFGCS(*GameGlobals::top);
    ASSERT_TRUE(closeCard());
  }
  EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners);
}

}  // namespace
}  // namespace cards_test
