// The friends screen and its three dialogs: the list by level, sparring with its gift,
// deleting, visiting gardens, the requests answered singly and all at once, the search
// and the recommendations.
#include <gtest/gtest.h>

#include "Item/FriendAddItem.h"
#include "Item/FriendItem.h"
#include "Item/FriendVeItem.h"
#include "core/ClientScreens.h"
#include "core/SignedIn.h"
#include "entry/ZhongCaiXiTong.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "social/AddHaoYou.h"
#include "social/HaoYou.h"
#include "social/HaoYouTuiJian.h"
#include "social/HaoYouYanZheng.h"
#include "social/chat_fixture.h"

using namespace chat_test;

namespace {

// Builds one player record as a positional array: uid, name, sex, level and a string key made from
// the uid. row(10003, "林月如", 2, 30) ends in "10003_1", which the garden visit later sends as
// f_uidk.
Json row(long long uid, const std::string& name, int sex, int lv) {
  return Json::array({uid, name, sex, lv, std::to_string(uid) + "_1"});
}

// The screen and its dialogs are singletons reached through getInstance(), so what one pass of a
// loop leaves open is still there in the next. The looping tests therefore take down what they
// opened before going round again.
class FriendsTest : public SocialTest {
 protected:
  HaoYou& screen() { return HaoYou::getInstance(); }
  // Served on purpose out of level order: 12, 99, 30. After sorting, row 0 is uid 1, the fixed
  // friend, row 1 is uid 10003 and row 2 is uid 10002; the tests pick rows by these positions.
  Json friends() {
    return Json::array({row(10002, "李逍遥", 1, 12), row(1, "青萝仙子", 2, 99), row(10003, "林月如", 2, 30)});
  }
  // The lower level stands first and stays first in the requests dialog, where row 0 is uid 10006
  // and row 1 is uid 10007. Unlike the friends, requests are not sorted by level.
  Json requests() { return Json::array({row(10006, "阿奴", 2, 5), row(10007, "王语嫣", 2, 20)}); }
  // Showing the screen sends a FriendList request, which is answered here before run(600) moves
  // the app on, so callers can tap at once. A failed ASSERT leaves this helper but not the calling
  // test.
  void open(const Json& list, const Json& invites) {
    screen().show(top());
    ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", list}, {"inviteFriend", invites}}}}));
    run(600);
  }
  // Reads the names from the objects the rows hold, not from drawn text. The server sends
  // positional arrays, so finding a "name" key here also shows that the screen has turned them
  // into keyed objects.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (size_t i = 0; i < screen().friends().shownCount(); ++i) out.push_back(rt::jstr(screen().friends().row(i)->obj, "name"));
    return out;
  }
  // The row of a friend by position, and a tap on one of its buttons.
  bool tapRow(size_t i, const std::string& button) {
    // The button is searched for from the row itself, because the rows share the same child names.
    // The result must be asserted by the caller, or a missed tap would go unnoticed.
    return app.tapObject(rt::findByPath(screen().friends().row(i), "Item.FriendItem/" + button));
  }
  // Dialogs hang below the friends screen, not beside it: dialogPath("AddHaoYou", "TJHY_MC/s_bt")
  // gives "top/HaoYou/AddHaoYou/TJHY_MC/s_bt".
  std::string dialogPath(const char* root, const std::string& child) {
    return std::string("top/HaoYou/") + root + "/" + child;
  }
};

TEST_F(FriendsTest, TheListComesHighestLevelFirstWithTheRequestCount) {
  open(friends(), requests());
  EXPECT_EQ(screen().title(), "林小妹的朋友们");
  // Served levels 12, 99, 30 must come out as 99, 30, 12.
  EXPECT_EQ(names(), (std::vector<std::string>{"青萝仙子", "林月如", "李逍遥"}));
  EXPECT_EQ(screen().requestCount(), "2");
  // The requests are kept in the store in the server's own positional form, unsorted and
  // unconverted. The dialog's answers later remove entries from this same array.
  EXPECT_EQ(store()["friendVes"], requests());
  // The third row at 220 fits a step of 110 for each row, counted from 0.
  EXPECT_DOUBLE_EQ(screen().friends().row(2)->y, 220);
  // The fixed friend has no visit button.
  EXPECT_FALSE(rt::findByPath(screen().friends().row(0), "Item.FriendItem/bai_bt")->visible);
  EXPECT_TRUE(rt::findByPath(screen().friends().row(1), "Item.FriendItem/bai_bt")->visible);

  // No friends: an empty list, the requests still counted.
  screen().loadFriendList();
  // This second reply must replace the three rows already shown; merging it or skipping an empty
  // list would leave old friends on the screen.
  ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", Json::array()}, {"inviteFriend", requests()}}}}));
  EXPECT_EQ(screen().friends().shownCount(), 0u);
  EXPECT_EQ(screen().requestCount(), "2");
  // A refused list leaves the last one.
  screen().loadFriendList();
  ASSERT_TRUE(http().refuse("FriendList", 1, "err_busy"));
  EXPECT_EQ(screen().requestCount(), "2");
}

TEST_F(FriendsTest, RowsOfTheWrongShapeAreEmptyRows) {
  // A text, a number and an empty object each still take up a row, so with the one good record the
  // count is 4. The requests come as an object where a list is expected and count as 0.
  open(Json::array({"x", 5, Json::object(), row(10002, "李逍遥", 1, 12)}), Json::object());
  EXPECT_EQ(screen().friends().shownCount(), 4u);
  EXPECT_EQ(screen().requestCount(), "0");
}

TEST_F(FriendsTest, DeletingAsksFirstAndTheFixedFriendStays) {
  open(friends(), requests());
  // The fixed friend does have a delete button, but tapping it brings a notice instead of the
  // question.
  ASSERT_TRUE(tapRow(0, "no_bt"));
  EXPECT_EQ(boxText(), "该好友不能被删除！");
  // Pressing the notice's OK as well proves that it is not wired to the deletion.
  tapBox("yes_bt");
  EXPECT_EQ(http().sentCount("FriendDel"), 0u);
  ASSERT_TRUE(tapRow(1, "no_bt"));
  EXPECT_EQ(boxText(), "确定要删除这位好友吗？");
  // This is the box's no_bt, the refusal; the row's delete button happens to carry the same name.
  tapBox("no_bt");
  EXPECT_EQ(http().sentCount("FriendDel"), 0u);
  ASSERT_TRUE(tapRow(1, "no_bt"));
  tapBox("yes_bt");
  // Row 1 after sorting is uid 10003, so the uid must come from the sorted row and not from the
  // served order, where position 1 holds uid 1.
  EXPECT_EQ(sent("FriendDel")->field("fuid"), "10003");
  ASSERT_TRUE(http().ok("FriendDel", Json::array()));
  EXPECT_EQ(boxText(), "删除成功");
  // count() looks at requests still waiting for a reply, while sentCount() also includes those
  // already answered. The 1 here is therefore a new FriendList sent after the deletion, not the
  // one open() has answered.
  EXPECT_EQ(http().count("FriendList"), 1u);
}

TEST_F(FriendsTest, VisitingOpensTheFriendsGardenFromLevelFourOrWithTwoChildren) {
  SignedIn::installScreens(&clientScreens());  // the garden opens through the client's directory
  struct Case {
    const char* name;
    int lv;
    bool twoChildren;
    bool opens;
  };
  // Levels 3 and 4 sit on both sides of the limit, and the last case passes at level 1 through the
  // second child alone. That case must stay last: the child it adds to the store is not removed
  // again, and would open the garden for a level 3 case after it.
  for (const Case& c : {Case{"one child, level 3", 3, false, false}, Case{"one child, level 4", 4, false, true},
                        Case{"two children, level 1", 1, true, true}}) {
    SCOPED_TRACE(c.name);
    store()["playerInfo"]["lv"] = c.lv;
    // Children are keyed by number as text, and an entry under "2" is what makes a second child
    // here.
    if (c.twoChildren) store()["info"]["babysInfo"]["2"] = {{"nickname", "林小弟"}};
    open(friends(), requests());
    ASSERT_TRUE(tapRow(1, "bai_bt"));
    if (!c.opens) {
      EXPECT_EQ(boxText(), "拜访好友将于4级后开启");
      tapBox("yes_bt");
      // The garden is a singleton, so whether it opened is read from its having a parent, not from
      // whether it exists.
      EXPECT_EQ(ZhongCaiXiTong::getInstance().parent(), nullptr);
    } else {
      ASSERT_NE(ZhongCaiXiTong::getInstance().parent(), nullptr);
      // Opening the garden asks for the friend list again. That request is answered first, here
      // without any inviteFriend key, before GardenInit is looked up.
      ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", friends()}}}}));
      ASSERT_NE(sent("GardenInit"), nullptr);
      // The garden is asked for by the record's last field, "10003_1", not by the bare uid that
      // deleting and sparring send.
      EXPECT_EQ(sent("GardenInit")->field("f_uidk"), "10003_1");
      EXPECT_EQ(ZhongCaiXiTong::getInstance().title(), "林月如的农场");
      // If the garden stayed on the stage, the next case would find its parent already set and the
      // check for opening would prove nothing.
      ZhongCaiXiTong::getInstance().removeFromParent();
    }
    // GardenInit is never answered in this test. Dropping what still waits keeps the next case
    // from finding the request of this one.
    http().pending.clear();
    screen().close();
  }
}

TEST_F(FriendsTest, ASparIsReplayedAndItsGiftFollowsOnce) {
  struct Case {
    const char* name;
    Json gift;
    bool popup;
    // The expected award as kind, id and count; a coin award has an empty id and carries the
    // amount as its count.
    AwardRecord award;
  };
  // The item wins when both are present: itemId 1002 with coin 500 gives one item 1002 and no
  // popup for the coins. An itemId of 0 counts as no item, so the 500 coins are shown instead.
  const Case cases[] = {
      {"item and coin: the item", {{"itemId", 1002}, {"coin", 500}}, true, {"item", "1002", 1}},
      {"coin alone", {{"itemId", 0}, {"coin", 500}}, true, {"coin", "", 500}},
      {"no gift", Json::object(), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(friends(), requests());
    ASSERT_TRUE(tapRow(0, "use_bt"));  // the fixed friend can be sparred with
    EXPECT_EQ(sent("PK")->field("fuid"), "1");
    // The pk list is empty, yet this is a fight that gets replayed, because info carries the two
    // fighters. Their ids come once as text and once as a number, and both must be accepted.
    Json reply = {{"info", {{"user1", {{"id", "10001"}, {"name", "林小妹"}}}, {"user2", {{"id", 1}}}, {"pk", Json::array()}}}};
    // The gift's fields lie at the top of the reply, beside info and not inside it.
    for (auto& [k, v] : c.gift.items()) reply[k] = v;
    ASSERT_TRUE(http().ok("PK", reply));
    ASSERT_TRUE(PiKi::getInstance().isOpen());
    // The gift is held back while the replay is open, so the popup does not give away the end of
    // the fight.
    EXPECT_FALSE(HuoDeWuPing::getInstance().parent());
    // The CLOSE event is what releases the gift. Sending it by hand spares the test from playing
    // the replay through.
    PiKi::getInstance().dispatchEvent(GameEvent(GameEvent::CLOSE));
    EXPECT_EQ(HuoDeWuPing::getInstance().parent() != nullptr, c.popup);
    if (c.popup) {
      EXPECT_EQ(HuoDeWuPing::getInstance().text(), "指点好友成功，获赠物品:");
      EXPECT_EQ(HuoDeWuPing::getInstance().award(), c.award);
      // The popup is taken down first, so that a parent found after the second CLOSE could only
      // come from a second gift.
      HuoDeWuPing::getInstance().removeFromParent();
      // A later close of the replay gives nothing more.
      PiKi::getInstance().dispatchEvent(GameEvent(GameEvent::CLOSE));
      EXPECT_FALSE(HuoDeWuPing::getInstance().parent());
    }
    // Sending CLOSE by hand is no substitute for taking the replay off the stage, which is done
    // here before the next case opens it again.
    PiKi::getInstance().removeFromParent();
    screen().close();
  }
  // A refused spar opens no replay.
  open(friends(), requests());
  ASSERT_TRUE(tapRow(1, "use_bt"));
  ASSERT_TRUE(http().refuse("PK", 1, "err_pk_num"));
  EXPECT_FALSE(PiKi::getInstance().isOpen());
}

// A spar whose reply carries no fight (none, or the server's empty list) plays no replay;
// a gift it carries comes at once.
TEST_F(FriendsTest, ASparWithoutAFightPlaysNoReplay) {
  // The smallest reply that still counts as a fight. It is used unchanged in the first case, so
  // the other cases differ from it by what info lacks.
  const Json fight = {{"user1", {{"id", "10001"}, {"name", "林小妹"}}}, {"user2", {{"id", 1}}}, {"pk", Json::array()}};
  struct Case {
    const char* name;
    Json reply;
    bool replay;
    bool popup;
  };
  // The replay depends on info having content, the popup on the gift fields. In the last case the
  // popup is up straight after the reply, with no CLOSE sent, since there is no replay to wait
  // for.
  const Case cases[] = {
      {"a fight", {{"info", fight}}, true, false},
      {"an empty list", {{"info", Json::array()}}, false, false},
      {"an empty object", {{"info", Json::object()}}, false, false},
      {"no fight at all", Json::object(), false, false},
      {"no fight, a gift", {{"info", Json::array()}, {"itemId", 0}, {"coin", 500}}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(friends(), requests());
    ASSERT_TRUE(tapRow(0, "use_bt"));
    ASSERT_TRUE(http().ok("PK", c.reply));
    EXPECT_EQ(PiKi::getInstance().isOpen(), c.replay);
    EXPECT_EQ(HuoDeWuPing::getInstance().parent() != nullptr, c.popup);
    if (c.popup) {
      EXPECT_EQ(HuoDeWuPing::getInstance().award(), (AwardRecord{"coin", "", 500}));
    }
    // Both singletons are taken down after every case, whether or not it opened them, so isOpen()
    // and parent() tell only about the case at hand.
    HuoDeWuPing::getInstance().removeFromParent();
    PiKi::getInstance().removeFromParent();
    screen().close();
  }
}

TEST_F(FriendsTest, RequestsAnsweredOneByOneLeaveTheStoreAtOnce) {
  open(friends(), requests());
  ASSERT_TRUE(app.tap("top/HaoYou/HY_MC/bottom_mc/ve_bt"));
  auto& dialog = HaoYouYanZheng::getInstance();
  ASSERT_TRUE(dialog.isOpen());
  // The rows are built from the store when the dialog opens; no further request is answered before
  // they are counted.
  ASSERT_EQ(dialog.requests().shownCount(), 2u);
  EXPECT_TRUE(shownAt(dialogPath("HaoYouYanZheng", "HYYZ_MC/allYes_bt")));
  EXPECT_FALSE(shownAt(dialogPath("HaoYouYanZheng", "HYYZ_MC/no_mc")));
  // The list hands out its rows by a general type. static_cast does not check, so this holds only
  // as long as the requests list is filled with FriendVeItem rows.
  auto* first = static_cast<FriendVeItem*>(dialog.requests().row(0));
  ASSERT_TRUE(app.tapObject(rt::findByPath(first, "Item.FriendVeItem/yes_bt")));
  EXPECT_TRUE(first->answered());
  EXPECT_EQ(rt::child<rt::TextField>(first, "Item.FriendVeItem/cl_mc")->text(), "已同意");
  // Checked before the reply is given: uid 10006 has already left the store, and uid 10007
  // remains.
  EXPECT_EQ(store()["friendVes"], Json::array({row(10007, "王语嫣", 2, 20)}));
  const auto* agree = sent("AgreeAddFriend");
  EXPECT_EQ(agree->field("fuid"), "10006");
  // An acceptance and a refusal use the same request and differ in isAdd alone: "1" here, "0" for
  // the second row below.
  EXPECT_EQ(agree->field("isAdd"), "1");
  ASSERT_TRUE(http().ok("AgreeAddFriend", Json::array()));
  // An acceptance reloads the friends.
  ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", friends()}, {"inviteFriend", Json::array({row(10007, "王语嫣", 2, 20)})}}}}));

  // Index 1, not 0: the answered row keeps its place with its mark, and even the reload of the
  // friends does not rebuild the dialog's rows.
  auto* second = static_cast<FriendVeItem*>(dialog.requests().row(1));
  ASSERT_TRUE(app.tapObject(rt::findByPath(second, "Item.FriendVeItem/no_bt")));
  EXPECT_EQ(rt::child<rt::TextField>(second, "Item.FriendVeItem/cl_mc")->text(), "已拒绝");
  EXPECT_EQ(sent("AgreeAddFriend")->field("isAdd"), "0");
  ASSERT_TRUE(http().ok("AgreeAddFriend", Json::array()));
  EXPECT_EQ(http().count("FriendList"), 0u);  // a refusal reloads nothing
  EXPECT_TRUE(store()["friendVes"].empty());

  // Everything answered: the all-buttons send nothing.
  ASSERT_TRUE(app.tap(dialogPath("HaoYouYanZheng", "HYYZ_MC/allYes_bt")));
  ASSERT_TRUE(app.tap(dialogPath("HaoYouYanZheng", "HYYZ_MC/allNo_bt")));
  // The two are the single acceptance and the single refusal from above. sentCount() is used
  // because both have been answered and no longer wait.
  EXPECT_EQ(http().sentCount("AgreeAddFriend"), 2u);
  // Closing counts the requests again.
  EXPECT_EQ(screen().requestCount(), "1");
  // Until this tap the screen still shows the 1 that came with the reload, although the refusal
  // has already emptied the store.
  ASSERT_TRUE(app.tap(dialogPath("HaoYouYanZheng", "HYYZ_MC/close_mc")));
  EXPECT_FALSE(dialog.isOpen());
  EXPECT_EQ(screen().requestCount(), "0");
}

TEST_F(FriendsTest, RequestsAnsweredAllAtOnceChangeWhenTheServerHasAnswered) {
  struct Case {
    const char* name;
    const char* button;
    const char* isAdd;
    const char* mark;
  };
  // The same steps run for both buttons; the isAdd value and the mark on the rows are what differ.
  for (const Case& c : {Case{"accept all", "allYes_bt", "1", "已同意"}, Case{"refuse all", "allNo_bt", "0", "已拒绝"}}) {
    SCOPED_TRACE(c.name);
    open(friends(), requests());
    ASSERT_TRUE(app.tap("top/HaoYou/HY_MC/bottom_mc/ve_bt"));
    auto& dialog = HaoYouYanZheng::getInstance();
    ASSERT_TRUE(app.tap(dialogPath("HaoYouYanZheng", std::string("HYYZ_MC/") + c.button)));
    // A fuid of "0" stands for all requests at once, so no list of uids is sent.
    EXPECT_EQ(sent("AgreeAddFriend")->field("fuid"), "0");
    EXPECT_EQ(sent("AgreeAddFriend")->field("isAdd"), c.isAdd);
    auto* first = static_cast<FriendVeItem*>(dialog.requests().row(0));
    // Here the rows wait for the server, unlike a single answer, which marks its row as soon as it
    // is tapped.
    EXPECT_FALSE(first->answered());
    ASSERT_TRUE(http().ok("AgreeAddFriend", Json::array()));
    for (size_t i = 0; i < 2; ++i) {
      auto* r = static_cast<FriendVeItem*>(dialog.requests().row(i));
      EXPECT_TRUE(r->answered());
      EXPECT_EQ(rt::child<rt::TextField>(r, "Item.FriendVeItem/cl_mc")->text(), c.mark);
    }
    // The friends are reloaded after refusing all as well as after accepting all. A single
    // refusal, by contrast, asks for nothing more.
    ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", friends()}, {"inviteFriend", Json::array()}}}}));
    ASSERT_TRUE(app.tap(dialogPath("HaoYouYanZheng", "HYYZ_MC/close_mc")));
    EXPECT_EQ(screen().requestCount(), "0");
    screen().close();
  }
  // A refused answer to all leaves the rows as they were.
  open(friends(), requests());
  ASSERT_TRUE(app.tap("top/HaoYou/HY_MC/bottom_mc/ve_bt"));
  ASSERT_TRUE(app.tap(dialogPath("HaoYouYanZheng", "HYYZ_MC/allYes_bt")));
  ASSERT_TRUE(http().refuse("AgreeAddFriend", 1, "err_friend_num"));
  // The reply is what marks the rows, so a refusal needs no undoing and the requests can still be
  // answered.
  EXPECT_FALSE(static_cast<FriendVeItem*>(HaoYouYanZheng::getInstance().requests().row(0))->answered());
  EXPECT_EQ(http().count("FriendList"), 0u);
}

TEST_F(FriendsTest, NoRequestsShowTheNoneMark) {
  // With an empty list the none mark takes the place of both all-buttons, so nothing can be sent
  // for no one.
  open(friends(), Json::array());
  ASSERT_TRUE(app.tap("top/HaoYou/HY_MC/bottom_mc/ve_bt"));
  EXPECT_TRUE(shownAt(dialogPath("HaoYouYanZheng", "HYYZ_MC/no_mc")));
  EXPECT_FALSE(shownAt(dialogPath("HaoYouYanZheng", "HYYZ_MC/allYes_bt")));
  EXPECT_FALSE(shownAt(dialogPath("HaoYouYanZheng", "HYYZ_MC/allNo_bt")));
}

TEST_F(FriendsTest, TheSearchFindsByFullNameAndAsks) {
  open(friends(), requests());
  ASSERT_TRUE(app.tap("top/HaoYou/HY_MC/bottom_mc/add_bt"));
  auto& search = AddHaoYou::getInstance();
  ASSERT_TRUE(search.isOpen());
  const std::string panel = dialogPath("AddHaoYou", "TJHY_MC/friend_mc");
  EXPECT_FALSE(shownAt(panel));
  // An empty name is sent too.
  ASSERT_TRUE(app.tap(dialogPath("AddHaoYou", "TJHY_MC/s_bt")));
  // hasField() tells a name sent empty from a name left out of the request.
  ASSERT_TRUE(sent("SearchUers")->hasField("name"));
  EXPECT_EQ(sent("SearchUers")->field("name"), "");
  struct Miss {
    const char* name;
    Json reply;
  };
  // A hit is a filled record array, so an empty array, an object and a plain text all lead to the
  // same hint and leave the panel hidden.
  for (const Miss& m : {Miss{"nobody", Json::array()}, Miss{"an object", {{"uid", 3}}}, Miss{"a text", "x"}}) {
    SCOPED_TRACE(m.name);
    // The first miss answers the empty search sent above, which still waits. The later passes find
    // nothing waiting and must search again.
    if (!sent("SearchUers")) {
      ASSERT_TRUE(app.tap(dialogPath("AddHaoYou", "TJHY_MC/s_bt")));
    }
    ASSERT_TRUE(http().ok("SearchUers", m.reply));
    EXPECT_FALSE(shownAt(panel));
    EXPECT_EQ(boxText(), "请输入正确的全称");
    tapBox("yes_bt");
  }
  static_cast<rt::TextField*>(app.find(dialogPath("AddHaoYou", "TJHY_MC/sr_txt")))->setText("王语嫣");
  ASSERT_TRUE(app.tap(dialogPath("AddHaoYou", "TJHY_MC/s_bt")));
  EXPECT_EQ(sent("SearchUers")->field("name"), "王语嫣");
  // The reply is the one record itself, not a list of records.
  ASSERT_TRUE(http().ok("SearchUers", row(10007, "王语嫣", 2, 20)));
  ASSERT_TRUE(shownAt(panel));
  EXPECT_EQ(static_cast<rt::TextField*>(app.find(panel + "/lv_txt"))->text(), "20级");
  // The frame follows the sex field: 2 in the record shows frame 2.
  EXPECT_EQ(static_cast<rt::MovieClip*>(app.find(panel + "/nv_mc"))->currentFrame(), 2);
  // An empty reply to the ask changes nothing; a refused one keeps the button.
  ASSERT_TRUE(app.tap(panel + "/add_bt"));
  EXPECT_EQ(sent("FriendAdd")->field("fuid"), "10007");
  // The request succeeds here, but its empty list does not count as an accepted ask. The filled
  // list [1] further down does, and replaces the button with yes_txt.
  ASSERT_TRUE(http().ok("FriendAdd", Json::array()));
  EXPECT_TRUE(shownAt(panel + "/add_bt"));
  ASSERT_TRUE(app.tap(panel + "/add_bt"));
  ASSERT_TRUE(http().refuse("FriendAdd", 1, "err_friend_num"));
  // The refusal brings up a message box, which is closed before the button below is tapped again.
  tapBox("yes_bt");
  EXPECT_TRUE(shownAt(panel + "/add_bt"));
  ASSERT_TRUE(app.tap(panel + "/add_bt"));
  ASSERT_TRUE(http().ok("FriendAdd", Json::array({1})));
  EXPECT_FALSE(shownAt(panel + "/add_bt"));
  EXPECT_TRUE(shownAt(panel + "/yes_txt"));
}

TEST_F(FriendsTest, RecommendationsAreAskedOneByOneOrAll) {
  const Json three = Json::array({row(10011, "段誉", 1, 15), row(10012, "虚竹", 1, 18), row(10013, "阿朱", 2, 9)});
  open(friends(), requests());
  ASSERT_TRUE(app.tap("top/HaoYou/HY_MC/bottom_mc/share_mc"));
  auto& dialog = HaoYouTuiJian::getInstance();
  ASSERT_TRUE(dialog.isOpen());
  // The dialog opens before its reply has come, so it must stand empty until then.
  EXPECT_EQ(dialog.players().shownCount(), 0u);
  ASSERT_TRUE(http().ok("FriendRecommend", {{"list", three}}));
  ASSERT_EQ(dialog.players().shownCount(), 3u);
  auto* first = static_cast<FriendAddItem*>(dialog.players().row(0));
  // The button that sends the ask is called no_bt in this row, although it refuses nothing.
  ASSERT_TRUE(app.tapObject(rt::findByPath(first, "Item.FriendAddItem/no_bt")));
  // asking() tells whether the row still offers its button. It turns false on the tap itself,
  // before any reply.
  EXPECT_FALSE(first->asking());
  EXPECT_EQ(sent("FriendAdd")->field("fuid"), "10011");
  // The request for one player leaves isAdd out; asking all sends it as "1". This is how the two
  // uses of FriendAdd differ.
  EXPECT_FALSE(sent("FriendAdd")->hasField("isAdd"));
  ASSERT_TRUE(http().refuse("FriendAdd", 1, "err_friend_num"));
  EXPECT_FALSE(first->asking());  // a refused ask leaves the button hidden
  tapBox("yes_bt");

  ASSERT_TRUE(app.tap(dialogPath("HaoYouTuiJian", "HYTJ_MC/allYes_bt")));
  // The uids are joined by underscores in row order. The first player is included again, although
  // his button is already hidden after the single ask.
  EXPECT_EQ(sent("FriendAdd")->field("fuid"), "10011_10012_10013");
  EXPECT_EQ(sent("FriendAdd")->field("isAdd"), "1");
  // An empty list is enough for success here, unlike in the search dialog, where the same reply
  // changes nothing.
  ASSERT_TRUE(http().ok("FriendAdd", Json::array()));
  EXPECT_EQ(boxText(), "已全部发送好友请求！");
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(static_cast<FriendAddItem*>(dialog.players().row(i))->asking());
  tapBox("yes_bt");

  // Reopened: fetched anew, empty until the reply; asking all of none sends an empty fuid.
  ASSERT_TRUE(app.tap(dialogPath("HaoYouTuiJian", "HYTJ_MC/close_mc")));
  screen().clickShare();
  // The three players from the last opening must be gone before the new reply arrives.
  EXPECT_EQ(dialog.players().shownCount(), 0u);
  ASSERT_TRUE(http().ok("FriendRecommend", {{"list", Json::array()}}));
  ASSERT_TRUE(app.tap(dialogPath("HaoYouTuiJian", "HYTJ_MC/allYes_bt")));
  EXPECT_EQ(sent("FriendAdd")->field("fuid"), "");
}

// The buttons that act click once; the closes of the screen and of its dialogs are silent.
TEST_F(FriendsTest, ButtonsClickOnceAndClosesAreSilent) {
  app.audio().lengths["sound_dj1"] = 300;
  open(friends(), requests());
  struct Case {
    const char* name;
    std::function<void()> before;
    std::string control;
    size_t clicks;
  };
  const std::string bar = "top/HaoYou/HY_MC/bottom_mc/";
  // The cases are one continuous session, not independent ones: each dialog is opened by one case,
  // used by the next and closed by a later one. Changing the order or dropping a case breaks those
  // after it.
  const Case cases[] = {
      {"requests", [] {}, bar + "ve_bt", 1},
      {"accept all", [] {}, dialogPath("HaoYouYanZheng", "HYYZ_MC/allYes_bt"), 1},
      {"the requests' close",
       [this] {
         // Accepting all has left a request waiting, and its reply sends the reload. Both are
         // answered in that order before the dialog is closed.
         ASSERT_TRUE(http().ok("AgreeAddFriend", Json::array()));
         ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", friends()}, {"inviteFriend", Json::array()}}}}));
       },
       dialogPath("HaoYouYanZheng", "HYYZ_MC/close_mc"), 0},
      {"search", [] {}, bar + "add_bt", 1},
      {"find", [] {}, dialogPath("AddHaoYou", "TJHY_MC/s_bt"), 1},
      {"the search's close", [this] { ASSERT_TRUE(http().ok("SearchUers", row(10008, "赵灵儿", 2, 9))); },
       dialogPath("AddHaoYou", "TJHY_MC/close_mc"), 0},
      {"recommendations", [] {}, bar + "share_mc", 1},
      {"the recommendations' close", [this] { ASSERT_TRUE(http().ok("FriendRecommend", {{"list", Json::array()}})); },
       dialogPath("HaoYouTuiJian", "HYTJ_MC/close_mc"), 0},
      {"close", [] {}, "top/HaoYou/HY_MC/close", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    // Taken after before() has run, so that sounds caused by the replies are not counted against
    // the tap.
    const size_t sounds = app.audio().log.size();
    ASSERT_TRUE(app.tap(c.control));
    EXPECT_EQ(app.audio().log.size() - sounds, c.clicks);
  }
  EXPECT_FALSE(screen().isOpen());
  // The screen has two close controls. The last case used the first and shut the screen, so it is
  // opened again to try the other.
  open(friends(), requests());
  const size_t sounds = app.audio().log.size();
  ASSERT_TRUE(app.tap("top/HaoYou/HY_MC/close_mc"));
  EXPECT_EQ(app.audio().log.size(), sounds) << "close_mc";
  EXPECT_FALSE(screen().isOpen());
}

TEST_F(FriendsTest, ADialogLeftOpenComesBackWithTheFriendsScreen) {
  open(friends(), requests());
  ASSERT_TRUE(app.tap("top/HaoYou/HY_MC/bottom_mc/add_bt"));
  // Closed from outside: the dialog covers its buttons.
  screen().close();
  EXPECT_FALSE(screen().isOpen());
  open(friends(), requests());
  // Nobody has tapped add_bt since the reopening. The search dialog is still a child of the
  // friends screen and returns to the stage with it.
  EXPECT_TRUE(shownAt("top/HaoYou/AddHaoYou/TJHY_MC"));
  ASSERT_TRUE(app.tap(dialogPath("AddHaoYou", "TJHY_MC/close_mc")));
  EXPECT_FALSE(AddHaoYou::getInstance().isOpen());

  // The requests dialog that comes back still counts the requests again when it closes.
  ASSERT_TRUE(app.tap("top/HaoYou/HY_MC/bottom_mc/ve_bt"));
  auto& dialog = HaoYouYanZheng::getInstance();
  screen().close();
  open(friends(), requests());
  ASSERT_TRUE(dialog.isOpen());
  EXPECT_EQ(screen().requestCount(), "2");
  // Refusing uid 10007 leaves uid 10006 in the store, so closing must bring the count from 2 to 1.
  // Had the dialog lost its link to the screen on the way, the count would stay at 2.
  ASSERT_TRUE(app.tapObject(rt::findByPath(dialog.requests().row(1), "Item.FriendVeItem/no_bt")));
  ASSERT_TRUE(http().ok("AgreeAddFriend", Json::array()));
  ASSERT_TRUE(app.tap(dialogPath("HaoYouYanZheng", "HYYZ_MC/close_mc")));
  EXPECT_EQ(screen().requestCount(), "1");
}

}  // namespace
