// The courtyard: the money tree and its coins, the visitor and the gift, the wish, the
// letters, the adventure NPC and the dog, the garden gate, the doors and the three
// spots that answer with a line.
#include <gtest/gtest.h>

#include <algorithm>

#include "adventures/JiuGuan.h"
#include "adventures/WaiChu.h"
#include "core/DianJiBangZhu.h"
#include "entry/GameFace.h"
#include "entry/ZhongCaiXiTong.h"
#include "events/ShiJian.h"
#include "events/YuanZiQiYu.h"
#include "martial/HuoDeCanJuan.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

// Plays the courtyard through real presses, drags and taps, with server replies fed in by hand,
// and checks the store, the figures in the yard and the cards that open. Each test enters the game
// first, edits the store or the global visitor, asks the yard to redraw and then touches it. A
// press is aimed at a stage point, so the target has to be in view and not covered by a card,
// which is why tests remove cards between steps. The coins are addressed by their place in the
// yard's shuffled list and not by the number in their names.
class CourtyardTest : public HomeSceneTest {
 protected:
  void SetUp() override { enter(); }
  rt::MovieClip* mc(const std::string& path) { return rt::child<rt::MovieClip>(yard().background(), path); }
  rt::Sprite* sprite(const std::string& path) { return rt::child<rt::Sprite>(yard().background(), path); }
  ShiJian& card() { return ShiJian::getInstance(); }
  std::string hudCoin() { return rt::child<rt::TextField>(main->gameFace->goldMc.get(), "num_txt")->text(); }

  // The tree carrying coin for `made`, in view.
  void treeWith(long long made) {
    // The order matters: setState() redraws the coins from the new number, and only then is the
    // yard moved so that the first coin can be pressed.
    store()["playerInfo"]["madeCoin"] = made;
    yard().setState();
    centre(yard(), *yard().coins()[0]->view());
  }
  int coinsShown() {
    int n = 0;
    for (auto& c : yard().coins()) n += c->view()->visible ? 1 : 0;
    return n;
  }
  // The point depends on how far the yard has been moved, so it is read after treeWith() and not
  // kept from before.
  rt::Point at(int i) { return stagePoint(*yard().coins()[i]->view()); }
};

TEST_F(CourtyardTest, TreeCarriesACoinPerHundredUpToTen) {
  struct Case {
    Json made;
    int coins;
  };
  // One coin stands for each full hundred, at most ten: 199 gives 1, 999 gives 9 and 250000 still
  // gives 10. A negative number gives none, a number sent as text counts ("450" gives 4), and text
  // that is no number counts as zero.
  for (const Case& c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{199, 1}, Case{999, 9}, Case{1000, 10},
                        Case{250000, 10}, Case{-300, 0}, Case{"450", 4}, Case{"许多", 0}}) {
    SCOPED_TRACE(c.made.dump());
    store()["playerInfo"]["madeCoin"] = c.made;
    yard().setState();
    EXPECT_EQ(coinsShown(), c.coins);
    for (int i = 0; i < c.coins; ++i) EXPECT_TRUE(yard().coins()[i]->view()->visible) << "the first of the shuffled list";
  }
}

TEST_F(CourtyardTest, CoinsAreShuffledOnceForTheRun) {
  std::vector<std::string> order;
  for (auto& c : yard().coins()) order.push_back(c->view()->name);
  std::vector<std::string> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::string> all;
  // Twelve places exist although at most ten show coins. Sorting as text puts coin10 before coin2,
  // which does no harm because both lists are sorted the same way.
  for (int i = 1; i <= 12; ++i) all.push_back("coin" + std::to_string(i));
  std::sort(all.begin(), all.end());
  EXPECT_EQ(sorted, all) << "each of the twelve places once";
  // Leaving for the room and coming back is a second entry, where a shuffle done per visit would
  // show as a changed order.
  toRoom();
  ASSERT_TRUE(tapIn(room(), "forecourt_bt"));
  std::vector<std::string> again;
  for (auto& c : yard().coins()) again.push_back(c->view()->name);
  EXPECT_EQ(again, order);
}

TEST_F(CourtyardTest, TappingACoinCollectsItAndReapsAHundred) {
  treeWith(460);
  std::string before = rt::jstr(store()["playerInfo"], "coin");
  long long coin = rt::jint(store()["playerInfo"], "coin");
  rt::Point p = at(0);
  double x = yard().x;
  app.tapAt(p.x, p.y);
  EXPECT_TRUE(yard().coins()[0]->isGet);
  EXPECT_DOUBLE_EQ(yard().x, x) << "a press on a coin does not drag";
  // The hundred is added at the tap, before the server has answered, and the purse on screen
  // follows at once.
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), coin + 100);
  EXPECT_EQ(hudCoin(), std::to_string(coin + 100));
  EXPECT_TRUE(played("play sound_tq@0 0.2"));
  auto* reap = http().find("ReapCoin");
  ASSERT_NE(reap, nullptr);
  EXPECT_EQ(reap->field("coin"), "100");

  // The reply calls the tree's coin modeCoin and it is stored as madeCoin: 460 - 100 = 360. The
  // purse's balance arrives as text and replaces the locally booked sum as a number.
  ASSERT_TRUE(http().ok("ReapCoin", {{"playerInfo", {{"modeCoin", 360}, {"coin", "5700"}}}}));
  EXPECT_EQ(store()["playerInfo"]["madeCoin"], 360);
  EXPECT_EQ(store()["playerInfo"]["coin"], 5700);
  EXPECT_EQ(hudCoin(), "5700");
  app.advance(900);
  EXPECT_DOUBLE_EQ(yard().coins()[0]->view()->alpha, 0) << "it rose and faded";
  // The coin ends 40 above its resting place, y growing downwards.
  EXPECT_DOUBLE_EQ(yard().coins()[0]->view()->y, yard().coins()[0]->restY() - 40);
}

// A reap reply that does not carry the purse's balance (or sends it as null or as no
// number) keeps the coin the tap booked.
TEST_F(CourtyardTest, AReapReplyWithoutTheBalanceKeepsTheCoinTheTapBooked) {
  const Json players[] = {
      {{"modeCoin", 360}},
      {{"modeCoin", 360}, {"coin", nullptr}},
      {{"modeCoin", 360}, {"coin", ""}},
  };
  for (const Json& player : players) {
    SCOPED_TRACE(player.dump());
    // Refills the tree and redraws it in every round, which brings back the coin collected in the
    // round before.
    treeWith(460);
    const long long before = rt::jint(store()["playerInfo"], "coin");
    rt::Point p = at(0);
    app.tapAt(p.x, p.y);
    ASSERT_TRUE(http().ok("ReapCoin", {{"playerInfo", player}}));
    // Reading a missing balance as zero would empty the purse, so the expected sum is the one from
    // before the tap plus 100.
    EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), before + 100);
    EXPECT_EQ(hudCoin(), std::to_string(before + 100));
    // Lets the collected coin finish fading before the next round draws it again.
    app.advance(900);
  }
}

// A reap answered after the player left the forecourt still books the tree's coin and
// the purse's balance.
TEST_F(CourtyardTest, AReapAnsweredAfterTheVisitIsStillBooked) {
  treeWith(460);
  rt::Point p = at(0);
  app.tapAt(p.x, p.y);
  // The yard is closed while the request is still waiting, so booking the reply must not depend on
  // the scene being open.
  yard().close();
  ASSERT_TRUE(http().ok("ReapCoin", {{"playerInfo", {{"modeCoin", 360}, {"coin", "5700"}}}}));
  EXPECT_EQ(store()["playerInfo"]["madeCoin"], 360);
  EXPECT_EQ(store()["playerInfo"]["coin"], 5700);
  EXPECT_EQ(hudCoin(), "5700");
}

TEST_F(CourtyardTest, OneSweepReapsEveryCoinItCrosses) {
  // 800 puts eight coins on the tree, so the first three of the list are sure to be shown.
  treeWith(800);
  rt::Point a = at(0), b = at(1), c = at(2);
  app.rt().pointerDown(a.x, a.y);
  // The finger meets a, b, c and b again, but only three different coins: 3 * 100 = 300, sent as a
  // single request.
  for (rt::Point p : {b, c, b}) {  // crossing a collected coin again adds nothing
    app.rt().pointerMove(p.x, p.y);
    app.frame();
  }
  EXPECT_EQ(http().count("ReapCoin"), 0u) << "sent at the release";
  app.rt().pointerUp(c.x, c.y);
  ASSERT_EQ(http().count("ReapCoin"), 1u);
  EXPECT_EQ(http().find("ReapCoin")->field("coin"), "300");
}

TEST_F(CourtyardTest, ReapIsCappedByWhatTheTreeMade) {
  treeWith(300);
  rt::Point a = at(0), b = at(1), c = at(2);
  app.rt().pointerDown(a.x, a.y);
  // Changed in the store without a redraw, so all three coins can still be collected. They add up
  // to 300, but the tree now holds 150, and the smaller number is sent.
  store()["playerInfo"]["madeCoin"] = 150;  // a poll lowered it meanwhile
  app.rt().pointerMove(b.x, b.y);
  app.rt().pointerMove(c.x, c.y);
  app.rt().pointerUp(c.x, c.y);
  EXPECT_EQ(http().find("ReapCoin")->field("coin"), "150");
}

TEST_F(CourtyardTest, ADragFromTheYardCollectsNothing) {
  treeWith(1000);
  // A press on the tree itself, below a coin, then up over that coin: the scene only
  // moves sideways, so the finger does cross the coin.
  int i = 0;
  rt::Point from;
  for (; i < 10; ++i) {
    rt::Point p = at(i);
    from = {p.x, p.y + 34};
    // A spot 34 below a coin may belong to another coin. The search stops at the first one where
    // the press lands on the tree itself, as the test needs a drag that begins outside any coin.
    if (rt::hitTarget(app.stage(), from)->name == "YQS_MC") break;
  }
  // Reaching 10 would mean that no coin had a free piece of tree beneath it, and the drag would
  // prove nothing.
  ASSERT_LT(i, 10);
  rt::Point over = at(i);
  app.drag(from.x, from.y, over.x, over.y);
  EXPECT_FALSE(yard().coins()[i]->isGet);
  EXPECT_EQ(http().count("ReapCoin"), 0u);
}

TEST_F(CourtyardTest, RefusedReapKeepsTheLocalCoinUntilThePoll) {
  treeWith(200);
  long long coin = rt::jint(store()["playerInfo"], "coin");
  rt::Point p = at(0);
  app.tapAt(p.x, p.y);
  ASSERT_TRUE(http().refuse("ReapCoin", 1, "铜钱还没长好"));
  EXPECT_EQ(boxText(), "铜钱还没长好");
  EXPECT_EQ(rt::jint(store()["playerInfo"], "coin"), coin + 100);
  // The tree's own number was never lowered, so the redraw below finds 200 and shows both coins
  // again, although the purse keeps its extra hundred.
  EXPECT_EQ(store()["playerInfo"]["madeCoin"], 200);
  EXPECT_TRUE(yard().coins()[0]->isGet);
  yard().setState();
  EXPECT_FALSE(yard().coins()[0]->isGet) << "the next redraw puts the coin back";
  EXPECT_DOUBLE_EQ(yard().coins()[0]->view()->alpha, 1);
}

// ----- the visitor -----

TEST_F(CourtyardTest, NoVisitorHidesTheFigure) {
  // Shows a visitor first, so that the hidden figure below results from the empty array and not
  // from the scene's starting state.
  GameGlobals::nowVisitor = Json::array({1, 1002, 0});
  yard().showVisitor(false);
  EXPECT_TRUE(mc("visitor")->visible);
  GameGlobals::nowVisitor = Json::array();
  yard().showVisitor(false);
  EXPECT_FALSE(mc("visitor")->visible);
}

TEST_F(CourtyardTest, VisitorFigureByKind) {
  struct Case {
    Json visitor;
    int frame;
    const char* name;
  };
  // A visitor is an array of kind, id, a flag for having been entertained and, for kind 2, a pair
  // of number and name. For kind 1 the frame follows the id: 1001 gives 2 and 1004 gives 5. For
  // kind 2 it follows the pair's number: 1 gives frame 2 and 0 gives frame 1. The name is shown as
  // it stands, so markup in it appears as plain characters.
  for (const Case& c : {Case{{1, 1001, 0}, 2, ""}, Case{{1, 1004, 0}, 5, ""}, Case{{2, 8812, 0, {1, "林小蝶"}}, 2, "林小蝶"},
                        Case{{2, 8813, 0, {0, "<b>云</b>"}}, 1, "<b>云</b>"}}) {
    SCOPED_TRACE(c.visitor.dump());
    // The card from the round before would still be open and cover the figure.
    card().removeFromParent();
    GameGlobals::nowVisitor = c.visitor;
    GameGlobals::isNewVisitor = false;  // already offered once
    yard().showVisitor(false);  // the poll brought it; not new, so no card yet
    EXPECT_FALSE(card().isOpen());
    ASSERT_TRUE(tapIn(yard(), "visitor"));
    EXPECT_EQ(mc("visitor")->currentFrame(), c.frame);
    EXPECT_EQ(rt::child<rt::TextField>(mc("visitor"), "name_txt")->text(), c.name);
    EXPECT_EQ(card().yardCard(), "visitor");
    EXPECT_EQ(rt::jget(card().yardCardArgs(), "id"), c.visitor[1]);
    EXPECT_EQ(rt::jget(card().yardCardArgs(), "frame"), c.frame);
    EXPECT_EQ(rt::jget(card().yardCardArgs(), "isClick"), true);
    EXPECT_TRUE(played("play sound_dj1@0 0.5"));
  }
}

TEST_F(CourtyardTest, AVisitorWithoutAPictureShowsNothing) {
  GameGlobals::nowVisitor = Json::array({1, 1009, 0});
  // Even a visitor marked as new is not offered when there is no picture for its id.
  GameGlobals::isNewVisitor = true;
  yard().showVisitor(false);
  EXPECT_FALSE(mc("visitor")->visible);
  EXPECT_FALSE(card().isOpen());
}

TEST_F(CourtyardTest, AfterADragTheVisitorWaitsForATap) {
  GameGlobals::nowVisitor = Json::array({1, 1003, 0});
  GameGlobals::isNewVisitor = true;
  app.drag(300, 300, 200, 300);
  // The drag sets this flag, and while it is set a new visitor is drawn but its card does not open
  // by itself.
  ASSERT_TRUE(yard().drag.isTuo);
  main->showVisitor();
  EXPECT_TRUE(mc("visitor")->visible);
  EXPECT_FALSE(card().isOpen());
  app.advance(700);
  ASSERT_TRUE(tapIn(yard(), "visitor"));
  EXPECT_EQ(card().yardCard(), "visitor");
}

TEST_F(CourtyardTest, TheMainObjectOffersANewVisitorWithoutATap) {
  GameGlobals::nowVisitor = Json::array({1, 1003, 0});
  GameGlobals::isNewVisitor = true;
  main->showVisitor();
  EXPECT_EQ(card().yardCard(), "visitor");
  // isClick tells the card whether a tap opened it; here the main object did.
  EXPECT_EQ(rt::jget(card().yardCardArgs(), "isClick"), false);
  EXPECT_EQ(rt::jget(card().yardCardArgs(), "frame"), 4);
  EXPECT_FALSE(played("sound_dj1")) << "no sound without a tap";
}

TEST_F(CourtyardTest, GiftIsSentBookedThankedAndTheVisitorEntertained) {
  GameGlobals::nowVisitor = Json::array({1, 1002, 0});
  yard().showVisitor(false);
  card().removeFromParent();  // the card offered by itself covers the yard
  ASSERT_TRUE(tapIn(yard(), "visitor"));
  const Json items = store()["items"];
  long long before = 0;
  for (auto& s : items)
    if (rt::jint(s, "id") == 1003) before = rt::jint(s, "num");
  // With more than one held, the item's record is still in the bag after one is given away.
  ASSERT_GT(before, 1);
  card().dispatchEvent(GameEvent(GameEvent::GIVE_GIFT, 1003));
  auto* gift = http().find("GiveGift");
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->field("id"), "1003");
  // A second choice made before the reply must not send another gift.
  card().dispatchEvent(GameEvent(GameEvent::GIVE_GIFT, 1102));
  EXPECT_EQ(http().count("GiveGift"), 1u) << "the card's choice is taken once";

  ASSERT_TRUE(http().ok("GiveGift", {{"award", "coin"}, {"num", 50}}));
  long long after = 0;
  for (auto& s : store()["items"])
    if (rt::jint(s, "id") == 1003) after = rt::jint(s, "num");
  EXPECT_EQ(after, before - 1);
  EXPECT_EQ(card().yardCard(), "fg");
  EXPECT_EQ(rt::jget(card().yardCardArgs(), "num"), 50);
  // The third element marks the visitor as entertained, which is what turns the later tap into a
  // mere speech cue.
  EXPECT_EQ(GameGlobals::nowVisitor[2], 1);
  auto* cue = rt::findByPath(mc("visitor"), "speak");
  EXPECT_TRUE(cue->visible);
  app.advance(3000);
  EXPECT_FALSE(cue->visible);

  card().removeFromParent();
  ASSERT_TRUE(tapIn(yard(), "visitor"));
  EXPECT_FALSE(card().isOpen()) << "an entertained visitor only speaks";
  EXPECT_TRUE(cue->visible);
  app.advance(3000);
  EXPECT_FALSE(cue->visible);
}

TEST_F(CourtyardTest, RefusedGiftChangesNothing) {
  GameGlobals::nowVisitor = Json::array({1, 1002, 0});
  yard().showVisitor(false);
  card().removeFromParent();  // the card offered by itself covers the yard
  ASSERT_TRUE(tapIn(yard(), "visitor"));
  // A copy of the whole bag, so the comparison after the refusal covers every item and not just
  // the one offered.
  const Json items = store()["items"];
  card().dispatchEvent(GameEvent(GameEvent::GIVE_GIFT, 1101));
  ASSERT_TRUE(http().refuse("GiveGift", 1, "物品不足"));
  EXPECT_EQ(store()["items"], items);
  // The flag stays 0 and the visitor's card stays open, so the gift has not been used up by the
  // refusal.
  EXPECT_EQ(GameGlobals::nowVisitor[2], 0);
  EXPECT_EQ(card().yardCard(), "visitor");
}

// ----- the wish, the letters, the NPC and the dog -----

TEST_F(CourtyardTest, WishReplyGoesToTheWishCard) {
  ASSERT_TRUE(tapIn(yard(), "xuyuan"));
  EXPECT_TRUE(played("play sound_xy@0 0.2"));
  Json reply = {{"award", "coin"}, {"num", 88}, {"is_wish", 1}};
  ASSERT_TRUE(http().ok("MakeWish", reply));
  EXPECT_EQ(card().yardCard(), "xuyuan");
  // The card receives the reply unchanged, including fields that this test does not look at
  // singly.
  EXPECT_EQ(card().yardCardArgs(), reply);
}

TEST_F(CourtyardTest, RefusedWishOpensNoCard) {
  ASSERT_TRUE(tapIn(yard(), "xuyuan"));
  ASSERT_TRUE(http().refuse("MakeWish", 1, "今日已许愿"));
  EXPECT_FALSE(card().isOpen());
}

TEST_F(CourtyardTest, ClosingTheLettersEmptiesThem) {
  store()["info"]["emailEvents"] = Json::array({Json{{"status", 1}}});
  ASSERT_TRUE(tapIn(yard(), "fgcs"));
  EXPECT_EQ(card().yardCard(), "fgcs");
  // Opening the card only shows the letters; the list is emptied by close().
  EXPECT_EQ(store()["info"]["emailEvents"].size(), 1u);
  card().close();
  EXPECT_EQ(store()["info"]["emailEvents"], Json::array());
}

TEST_F(CourtyardTest, AdventureNpcOrTheDog) {
  struct Case {
    Json npc;
    bool adv;
  };
  // Only status 1 brings the NPC, with or without an npc_id. With 0 or 2 the dog takes its place,
  // and the two are never shown together.
  for (const Case& c : {Case{{{"status", 1}, {"npc_id", 3}}, true}, Case{{{"status", 2}}, false},
                        Case{{{"status", 1}}, true}, Case{{{"status", 0}}, false}}) {
    SCOPED_TRACE(c.npc.dump());
    store()["appearNpc"] = c.npc;
    yard().setAVD();
    EXPECT_EQ(mc("adv_mc")->visible, c.adv);
    EXPECT_EQ(mc("gou_mc")->visible, !c.adv);
  }
  // The last row left the NPC hidden, so finding it still hidden shows that a missing record does
  // not bring it out.
  store().erase("appearNpc");
  yard().setAVD();
  EXPECT_FALSE(mc("adv_mc")->visible) << "without a record nothing changes";
}

TEST_F(CourtyardTest, TheDogPlaysAlsoAfterADragAndTheNpcOpensItsScreen) {
  store()["appearNpc"] = {{"status", 2}};
  yard().setAVD();
  centre(yard(), *mc("gou_mc"));
  rt::Point p = stagePoint(*mc("gou_mc"));
  // A movement of 30 that starts on the dog counts as a drag, yet the dog still plays its
  // animation.
  app.drag(p.x, p.y, p.x + 30, p.y);
  EXPECT_TRUE(mc("gou_mc")->isPlaying());
  EXPECT_EQ(mc("gou_mc")->currentFrame(), 2);
  app.advance(1000);
  EXPECT_EQ(mc("gou_mc")->currentFrame(), 1) << "back at rest";

  store()["appearNpc"] = {{"status", 1}};
  yard().setAVD();
  ASSERT_TRUE(tapIn(yard(), "adv_mc"));
  EXPECT_EQ(YuanZiQiYu::getInstance().parent(), GameGlobals::top.get());
}

// ----- doors and the garden gate -----

struct GateCase {
  // The name becomes the last part of the test's name, so it may hold only letters and digits
  // here.
  const char* name;
  int lv;
  bool second, opens;
};

// CourtyardTest already brings the test base class, so the parameter comes from
// WithParamInterface, which adds GetParam() without a second copy of that base.
class GardenGateTest : public CourtyardTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GardenGateTest, OpensFromLevel4OrWithASecondChild) {
  const GateCase& c = GetParam();
  store()["playerInfo"]["lv"] = c.lv;
  // The second child is removed by erasing its record from babysInfo, and the garden's gate reacts
  // to that. The bottom menu's tests set the babysNum counter instead.
  if (!c.second) store()["info"]["babysInfo"].erase("2");
  ASSERT_TRUE(tapIn(yard(), "garden_bt"));
  EXPECT_EQ(ZhongCaiXiTong::getInstance().parent() == GameGlobals::top.get(), c.opens);
  EXPECT_EQ(boxOpen(), !c.opens);
  if (!c.opens) { EXPECT_EQ(boxText(), "菜园子将于4级后开启"); }
}

// Level 3 with one child is the only row refused; each of the others meets at least one of the two
// conditions.
INSTANTIATE_TEST_SUITE_P(Gate, GardenGateTest,
                         ::testing::Values(GateCase{"Level3OneChild", 3, false, false},
                                           GateCase{"Level3TwoChildren", 3, true, true},
                                           GateCase{"Level4OneChild", 4, false, true},
                                           GateCase{"Level1TwoChildren", 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourtyardTest, GardenRefusalLeadsToTheRoom) {
  store()["playerInfo"]["lv"] = 2;
  store()["info"]["babysInfo"].erase("2");
  ASSERT_TRUE(tapIn(yard(), "garden_bt"));
  // The label is read from the button that is then tapped, so text and destination are checked on
  // the same control.
  EXPECT_EQ(TestApp::texts(app.find("YXTS_MC/mcc/zl_1", GameGlobals::top.get())), "前往出游升级");
  tapBox("zl_1");
  EXPECT_EQ(GameGlobals::nowPage, "room");
}

TEST_F(CourtyardTest, OutingShowsItsHelpOnlyTheFirstTime) {
  ASSERT_TRUE(tapIn(yard(), "shop_bt"));
  EXPECT_EQ(WaiChu::getInstance().parent(), GameGlobals::top.get());
  EXPECT_FALSE(GameGlobals::isString);
  EXPECT_TRUE(DianJiBangZhu::getInstance().isOpen());
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 31);
  // The help's entry in isNewPlayers is already in the device record at this point, and the second
  // visit below opens without the page.
  EXPECT_EQ(rt::jint(rt::jat(app.store().records[LocalData::kName]["isNewPlayers"], 5)), 1);
  ASSERT_TRUE(app.tapObject(rt::findByPath(DianJiBangZhu::getInstance().view().get(), "close_mc")));
  ASSERT_TRUE(app.http().ok("MapInit"));  // the outing's opening, which holds the request overlay
  // Leaving by the outing's own back control is what sets isString again, which opening it had
  // cleared.
  WaiChu::getInstance().clickBack();
  EXPECT_TRUE(GameGlobals::isString);
  ASSERT_TRUE(tapIn(yard(), "shop_bt"));
  EXPECT_EQ(WaiChu::getInstance().parent(), GameGlobals::top.get());
  EXPECT_FALSE(DianJiBangZhu::getInstance().isOpen());
}

TEST_F(CourtyardTest, TavernOpensOnTheMiddleLayerAndTheDoorLeadsHome) {
  ASSERT_TRUE(tapIn(yard(), "pub_bt"));
  EXPECT_EQ(JiuGuan::getInstance().parent(), GameGlobals::middle.get());
  ASSERT_TRUE(app.http().ok("WorkList"));  // the tavern's opening, which holds the request overlay
  JiuGuan::getInstance().close();
  // Clears earlier sounds, so the one checked below belongs to the door.
  app.audio().log.clear();
  ASSERT_TRUE(tapIn(yard(), "room_bt"));
  EXPECT_EQ(GameGlobals::nowPage, "room");
  EXPECT_TRUE(played("play sound_qhcj@0 0.5"));
}

TEST_F(CourtyardTest, TodaysHiddenScrollLiesInTheYard) {
  // The first scene came before the snapshot's find was stored: the spot still reacts.
  ASSERT_EQ(store()["everydayFind"], Json::array({7, 0}));
  // The first number of everydayFind is the spot that holds the scroll. It is 7, so a tap on j3 is
  // accepted but sends nothing.
  ASSERT_TRUE(tapIn(yard(), "zhaoCha/j3"));
  EXPECT_EQ(sent("FindFragment"), 0u);
  ASSERT_TRUE(tapIn(yard(), "zhaoCha/j7"));
  ASSERT_EQ(sent("FindFragment"), 1u);
  EXPECT_EQ(http().find("FindFragment")->field("pos"), "7");
  ASSERT_TRUE(http().ok("FindFragment", {{"id", 2}, {"num", 1}}));
  HuoDeCanJuan::getInstance().removeFromParent();  // the find's card
  // A new day's reload moves the scroll while the player stays in the yard.
  store()["everydayFind"] = Json::array({3, 0});
  // The spot is compared with the store at each tap and not remembered from entering the yard, so
  // after the change 7 sends nothing more and 3 does.
  ASSERT_TRUE(tapIn(yard(), "zhaoCha/j7"));
  EXPECT_EQ(sent("FindFragment"), 1u);
  ASSERT_TRUE(tapIn(yard(), "zhaoCha/j3"));
  EXPECT_EQ(sent("FindFragment"), 2u);
}

TEST_F(CourtyardTest, EachEntryClearsTheLastDrag) {
  app.drag(300, 300, 200, 300);
  ASSERT_TRUE(yard().drag.isTuo);
  app.advance(700);
  toRoom();
  ASSERT_TRUE(tapIn(room(), "forecourt_bt"));
  // A flag left over from the earlier visit would keep a new visitor's card from opening by
  // itself.
  EXPECT_FALSE(yard().drag.isTuo);
}

// ----- the spots that answer with a line -----

TEST_F(CourtyardTest, AmbientBubblesFadeInAndCloseAfterThreeSeconds) {
  struct Case {
    const char* spot;
    const char* bubble;
    std::vector<std::string> lines;
  };
  // Each row names a spot, its bubble and the lines it may say. Where there are several lines any
  // of them is accepted, so the test looks for membership and not for one fixed text.
  const Case cases[] = {
      {"yu_bt", "yu_speak",
       {"水底好像有什么东西游了过去……", "水下隐约可见一个幽暗的洞口。", "在水边摸索了半天，什么也没找到。",
        "这池水异常冰冷，不似寻常。", "水太深了，不会闭气之术可潜不下去。"}},
      {"ma_bt", "ma_speak", {"哞~", "咩~", "喵~", "喔~", "嗷呜~", "嘶~", "呱~"}},
      {"yuGan_bt", "yuGan_speak", {"钓了半天，鱼儿一条也没上钩……"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    rt::Sprite* bubble = sprite(c.bubble);
    ASSERT_TRUE(tapIn(yard(), c.spot));
    EXPECT_TRUE(bubble->visible);
    // Visible but fully transparent straight after the tap: the fade has only begun, and it is
    // complete 700 ms later.
    EXPECT_DOUBLE_EQ(bubble->alpha, 0);
    std::string text = rt::child<rt::TextField>(bubble, "txt")->text();
    EXPECT_NE(std::find(c.lines.begin(), c.lines.end(), text), c.lines.end()) << text;
    app.advance(700);
    EXPECT_DOUBLE_EQ(bubble->alpha, 1);
    ASSERT_TRUE(tapIn(yard(), c.spot));
    EXPECT_EQ(rt::child<rt::TextField>(bubble, "txt")->text(), text) << "a tap while it shows does nothing";
    // The time runs from the first tap: 700 + 2200 = 2900 ms still shows the bubble, and 200 more
    // pass the three seconds. Had the tap at 700 ms started the count again, the bubble would last
    // until about 3700.
    app.advance(2200);
    EXPECT_TRUE(bubble->visible);
    app.advance(200);
    EXPECT_FALSE(bubble->visible);
  }
}

TEST_F(CourtyardTest, TheNextEntryHidesTheBubbles) {
  // Brings up a bubble and leaves the yard with it, so the next entry has something to hide.
  ASSERT_TRUE(tapIn(yard(), "yu_bt"));
  toRoom();
  ASSERT_TRUE(tapIn(room(), "forecourt_bt"));
  EXPECT_FALSE(sprite("yu_speak")->visible);
}

}  // namespace
}  // namespace scene_test
