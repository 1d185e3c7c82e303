// The reward panel, the sign-in calendar and the newcomer awards: how far the panel
// slides and what it reaches, the video limit, the calendar's cells, prices and claims,
// the registration band and the seven-day offer by the device's date.
#include <gtest/gtest.h>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "social/JiangLi.h"
#include "social/JiangLiDengLu.h"
#include "social/JiangLiSeven.h"
#include "social/JiangLiZhuChe.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

constexpr double kMarch15 = 1773568800000;  // 2026-03-15 10:00 UTC
// Exactly 86400000 ms after kMarch15. Both times are mid-morning, so the date moves on by one day
// with no midnight close by.
constexpr double kMarch16 = 1773655200000;

class RewardsTest : public ScreenTest {
 protected:
  // Each test gets a new data store, with 100000 coins and no records under info. The screens read
  // the shared QingLuo::data, so what a test writes there needs no passing on.
  RewardsTest() {
    QingLuo::data = std::make_shared<LocalData>();
    store()["info"] = Json::object();
    store()["playerInfo"] = {{"coin", 100000}};
    // With the offset fixed at 0, kMarch15 reads as 2026-03-15 wherever the tests run. The
    // seven-day cases spell out that date and depend on it.
    app.rt().setTimezoneOffsetMinutes(0);
    app.rt().setEpochMs(kMarch15);
  }
  Json& store() { return QingLuo::data->data; }
  Json& info() { return store()["info"]; }
  // Gives an empty text when no box is open, so a missing box fails against any expected message
  // instead of showing the text of an earlier one.
  std::string box() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  bool tapOk() { return app.tap(tishi("yes_bt")); }
  // The arguments are the days counted in the cycle, those of them still unclaimed, whether today
  // is claimed (1 or 0) and the make-ups already bought. setSign(3, 2, 0, 0) means day 3, two
  // open, today among them.
  void setSign(long long day, long long open, long long today, long long bought) {
    info()["playerSign"] = {{"day_num", day}, {"no_received_num", open}, {"received_day_num", today}, {"bu_day_num", bought}};
  }
};

// ---------- the panel ----------

class PanelTest : public RewardsTest {
 protected:
  // The panel is filled before it goes on the stage. No record exists at this point, so it starts
  // with its shortest opening.
  PanelTest() {
    panel().setData();
    GameGlobals::middle->addChild(panel().ptr());
  }
  JiangLi& panel() { return JiangLi::getInstance(); }
  std::string path(const std::string& p) { return "middle/JiangLi/JLJM_MC/" + p; }
  // The same handle slides the panel out and in, so this toggles. run(600) lets the movement
  // finish; reading x earlier would catch the panel on its way.
  void slide() {
    ASSERT_TRUE(app.tap(path("switch_bt")));
    run(600);
  }
  // Wholly on the 640-wide design, and then tapped; a button past its right edge is off.
  bool reachable(const char* button) {
    // This does more than look: a button on the screen is really tapped, and the dialog behind it
    // opens. The caller has to close that dialog again.
    rt::DisplayObject* b = app.find(path(button));
    rt::Rect r = b->getBounds(nullptr);
    // A left edge at exactly 640 is already off the screen. One at 600 with a width of 80 would
    // end at 680 and fail the next check, since a button may be hidden or whole but not cut.
    if (r.x >= 640) return false;
    EXPECT_LE(r.x + r.width, 640) << button << " is cut by the screen's edge";
    return app.tapObject(b);
  }
};

TEST_F(PanelTest, BuiltClosedWithOnlyTheHandleShown) {
  EXPECT_FALSE(panel().isOpen);
  EXPECT_DOUBLE_EQ(panel().x, JiangLi::kClosedX);
  // The handle shows frame 2 while the panel is in and frame 1 while it is out.
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(app.find(path("switch_bt")))->currentFrame(), 2);
  for (const char* b : {"jiangLiLoginBt", "jiangLiAdBt", "jiangLiSevenBt", "jiangLiRegistBt"}) {
    EXPECT_FALSE(reachable(b)) << b;
  }
}

// A null seven or reg means that the record is missing altogether, not that it is empty.
struct PanelCase {
  const char* name;
  Json seven, reg;
  // The expected x of the opened panel. A smaller value means that it has slid further out and
  // shows more buttons.
  double open;
  bool sevenReached, regReached;
};

// The openings lie 89 apart: 404, 315, 226. An unfinished seven-day record adds one step; a
// claimable registration goes straight to 226, whatever the seven-day record says.
TEST_F(PanelTest, TheOpenPositionDecidesWhichButtonsAreReached) {
  const Json none;
  // Only the number of dates matters for the opening, so letters will do: six leave a day to
  // claim, seven leave none.
  const Json dates6 = {{"seven_dates", {"a", "b", "c", "d", "e", "f"}}};
  const Json dates7 = {{"seven_dates", {"a", "b", "c", "d", "e", "f", "g"}}};
  const Json claimable = {{"type", 1}, {"dkey", "1_7"}};
  const Json claimed = {{"type", 0}};
  for (const PanelCase& c : {
           PanelCase{"no records", none, none, 404, false, false},
           PanelCase{"seven days left", dates6, claimed, 315, true, false},
           PanelCase{"all seven claimed", dates7, claimed, 404, false, false},
           PanelCase{"registration over seven", dates6, claimable, 226, true, true},
           PanelCase{"registration, seven done", dates7, claimable, 226, true, true},
           PanelCase{"registration alone", none, claimable, 226, true, true},
       }) {
    SCOPED_TRACE(c.name);
    // Starting from an empty info makes a null case really lack its key, instead of keeping the
    // record of the case before.
    info() = Json::object();
    if (!c.seven.is_null()) info()["playerSeven"] = c.seven;
    if (!c.reg.is_null()) info()["playerReg"] = c.reg;
    panel().setData();
    // openWidth() is worked out by setData(), while the panel itself waits for the handle. That is
    // why the next check still finds it closed.
    EXPECT_DOUBLE_EQ(panel().openWidth(), c.open);
    EXPECT_DOUBLE_EQ(panel().x, JiangLi::kClosedX) << "setData does not move the panel";
    slide();
    EXPECT_TRUE(panel().isOpen);
    EXPECT_DOUBLE_EQ(panel().x, c.open);
    EXPECT_TRUE(reachable("jiangLiLoginBt"));
    ASSERT_TRUE(JiangLiDengLu::getInstance().isOpen());
    // The sign-in button is reached in each case. Its calendar is closed before the next button is
    // tried.
    JiangLiDengLu::getInstance().close();
    // The seven-day button follows the opening, not its own record: at 226 it is reached even when
    // all seven days are claimed or no record exists.
    EXPECT_EQ(reachable("jiangLiSevenBt"), c.sevenReached);
    EXPECT_EQ(JiangLiSeven::getInstance().isOpen(), c.sevenReached);
    if (c.sevenReached) JiangLiSeven::getInstance().close();
    EXPECT_EQ(reachable("jiangLiRegistBt"), c.regReached);
    EXPECT_EQ(JiangLiZhuChe::getInstance().isOpen(), c.regReached);
    if (c.regReached) JiangLiZhuChe::getInstance().close();
    // Sliding back in is also needed by the next case, which expects the panel closed after
    // setData().
    slide();
    EXPECT_FALSE(panel().isOpen);
    EXPECT_DOUBLE_EQ(panel().x, JiangLi::kClosedX);
  }
}

TEST_F(PanelTest, ButtonsAnswerOnlyWhileThePanelIsOut) {
  info()["playerReg"] = {{"type", 1}};
  panel().setData();
  // Opens the panel without the handle and without run(), so x must be right straight after the
  // call. A claimable registration makes that 226.
  panel().openJiangLiMc();
  EXPECT_DOUBLE_EQ(panel().x, 226) << "at once, without a slide";
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(app.find(path("switch_bt")))->currentFrame(), 1);
  // The panel is out at this point, so this slide takes it in.
  slide();
  // Moved back out by hand, the buttons stay deaf while the panel is in.
  panel().x = 226;
  // The tap is delivered, as the button lies on the screen again, but the panel goes by its isOpen
  // state and not by its position, so no calendar opens.
  EXPECT_TRUE(app.tap(path("jiangLiLoginBt")));
  EXPECT_FALSE(JiangLiDengLu::getInstance().isOpen());
}

TEST_F(PanelTest, TheBadgeFollowsTodaysSignIn) {
  // Going back to 0 at the end shows that the badge is set anew each time, and not merely hidden
  // once.
  for (long long today : {0, 1, 0}) {
    setSign(3, 2, today, 0);
    panel().setData();
    // One state drives two marks, the one on the panel and the dot on the sign-in button, and they
    // must not drift apart.
    EXPECT_EQ(app.find(path("dh_mc"))->visible, today == 0);
    EXPECT_EQ(app.find(path("jiangLiLoginBt/dian"))->visible, today == 0);
  }
}

struct VideoCase {
  const char* incentive;  // nullptr: no key
  Json count;
  const char* text;
  bool asks;
};

TEST_F(PanelTest, TheVideoLimitIsAnEquality) {
  // The panel has to be out first, because its buttons ignore taps while it is in.
  panel().openJiangLiMc();
  for (const VideoCase& c : {
           // The limit is the part of the setting before the '#': "5#coin_2000" gives 5, and "3"
           // is taken whole. Without the setting the number is simply blank in the text.
           VideoCase{"5#coin_2000", 5, "您已获得5次奖励，请明日再来哦", false},
           VideoCase{"5#coin_2000", 4, "观看视频广告可获得奖励，每天限5次，确定观看吗？", true},
           VideoCase{"5#coin_2000", 6, "观看视频广告可获得奖励，每天限5次，确定观看吗？", true},
           VideoCase{"3", 3, "您已获得3次奖励，请明日再来哦", false},
           VideoCase{nullptr, 0, "您已获得次奖励，请明日再来哦", false},
           VideoCase{nullptr, 1, "观看视频广告可获得奖励，每天限次，确定观看吗？", true},
       }) {
    SCOPED_TRACE(c.text);
    // The table is rebuilt for each case, so that a case without the setting does not find the one
    // before it.
    GameGlobals::config["base"] = Json::array();
    if (c.incentive) GameGlobals::config["base"].push_back({{"key", "incentive"}, {"value", c.incentive}});
    info()["incentive_ad_num"] = c.count;
    ASSERT_TRUE(app.tap(path("jiangLiAdBt")));
    EXPECT_EQ(box(), c.text);
    // A question offers both buttons; the notice that the limit is reached has OK alone.
    EXPECT_EQ(app.find(tishi("no_bt"))->visible, c.asks);
    ASSERT_TRUE(tapOk());
    EXPECT_EQ(app.http().pending.size(), 0u) << "the video's OK reaches only the empty hook";
  }
}

// ---------- the calendar ----------

class CalendarTest : public RewardsTest {
 protected:
  // Row k - 1 holds the award of day k, so day 6 gives 600 coins. There are 28 rows for 30 cells,
  // which leaves days 29 and 30 without one. The first five rows are then replaced by edge cases:
  // counts around 1000, the item form, a row that is no object and an empty award.
  CalendarTest() {
    GameGlobals::login_award = Json::array();
    for (int k = 1; k <= 28; ++k) GameGlobals::login_award.push_back({{"award", "coin_" + std::to_string(k * 100)}});
    GameGlobals::login_award[0] = {{"award", "coin_999"}};
    GameGlobals::login_award[1] = {{"award", "coin_1000"}};
    GameGlobals::login_award[2] = {{"award", "item:1001_1500"}};
    GameGlobals::login_award[3] = Json("no row");
    GameGlobals::login_award[4] = {{"award", ""}};
  }
  JiangLiDengLu& cal() { return JiangLiDengLu::getInstance(); }
  // An empty p leaves a slash at the end of the path. frame() and tapCell() cut it off to reach
  // the cell itself.
  std::string cell(int day, const std::string& p) { return "top/JiangLiDengLu/JLDL_MC/day_" + std::to_string(day) + "/" + p; }
  std::string count(int day) { return dynamic_cast<rt::TextField*>(app.find(cell(day, "num_txt")))->text(); }
  // The icon is added as a child of mcc, so an empty container means no icon.
  bool hasIcon(int day) { return dynamic_cast<rt::DisplayObjectContainer*>(app.find(cell(day, "mcc")))->numChildren() > 0; }
  // Without p this reads the frame of the whole cell; with "biao_mc" it reads the mark inside it.
  int frame(int day, const char* p = "") {
    std::string at = cell(day, p);
    if (!*p) at.pop_back();
    return dynamic_cast<rt::MovieClip*>(app.find(at))->currentFrame();
  }
  bool tapCell(int day) {
    std::string at = cell(day, "");
    at.pop_back();
    return app.tap(at);
  }
};

TEST_F(CalendarTest, CellsShowTheirRewardCountsOnce) {
  // All counts at 0 make no cell claimable. The rewards must show all the same, as they come from
  // the award table and not from the sign-in record.
  setSign(0, 0, 0, 0);
  cal().show(top());
  EXPECT_EQ(count(1), "999");
  EXPECT_EQ(count(2), "1k");
  // Counts from 1000 on are shortened and rounded down: 999 stays as it is, 1000 gives "1k", and
  // so does the 1500 of the item on day 3.
  EXPECT_EQ(count(3), "1k");
  EXPECT_EQ(count(6), "600");
  for (int day : {1, 2, 3, 6, 28}) { EXPECT_TRUE(hasIcon(day)) << day; }
  // A malformed row and a table shorter than 30 leave cells without icon and count.
  for (int day : {4, 5, 29, 30}) {
    // Day 4 has a row that is no object and day 5 an empty award; days 29 and 30 lie past the end
    // of the table.
    EXPECT_FALSE(hasIcon(day)) << day;
    EXPECT_EQ(count(day), "") << day;
  }
}

struct CellCase {
  const char* name;
  Json sign;  // day_num, no_received_num, received_day_num
  long long claimed;
  int actionable;   // 0: none
  int state;        // of the actionable cell
};

// Claimed days are the counted days, capped at 30, less the open ones, and at least 0. The next
// cell is the one to act on if any are open: {3, 2, 0} gives 1 claimed and cell 2. With {35, 5, 1}
// the cap comes first, 30 - 5 = 25, so cell 26 is next.
TEST_F(CalendarTest, CellsFollowTheCountsOfTheCycle) {
  for (const CellCase& c : {
           // Whether the next cell is a normal claim or a paid make-up depends on the third
           // number. While today is unclaimed (0) it is a claim; once today is claimed (1), what
           // is still open must be made up.
           CellCase{"today open", {3, 2, 0}, 1, 2, JiangLiDengLu::kClaim},
           CellCase{"a day to make up", {3, 1, 1}, 2, 3, JiangLiDengLu::kMakeUp},
           CellCase{"all claimed", {3, 0, 1}, 3, 0, 0},
           CellCase{"nothing claimable", {0, 0, 0}, 0, 0, 0},
           CellCase{"capped to 30", {35, 5, 1}, 25, 26, JiangLiDengLu::kMakeUp},
           CellCase{"a full cycle", {30, 0, 1}, 30, 0, 0},
           CellCase{"more open than counted", {2, 5, 0}, 0, 1, JiangLiDengLu::kClaim},
           CellCase{"first day", {1, 1, 0}, 0, 1, JiangLiDengLu::kClaim},
       }) {
    SCOPED_TRACE(c.name);
    setSign(c.sign[0].get<long long>(), c.sign[1].get<long long>(), c.sign[2].get<long long>(), 0);
    cal().show(top());
    EXPECT_EQ(cal().summary(), "您已经连续签到" + std::to_string(c.claimed) + "天，请再接再励哦！");
    // Every cell falls into one of three groups: claimed up to the count, then at most one to act
    // on, then locked. Their frames are 3, 2 and 1, and biao_mc shows frame 2 for a make-up alone.
    for (int day = 1; day <= 30; ++day) {
      SCOPED_TRACE(day);
      if (day <= c.claimed) {
        EXPECT_EQ(frame(day), 3);
        EXPECT_EQ(cal().cellState(day), JiangLiDengLu::kClaimed);
        EXPECT_EQ(frame(day, "biao_mc"), 1);
      } else if (day == c.actionable) {
        EXPECT_EQ(frame(day), 2);
        EXPECT_EQ(cal().cellState(day), c.state);
        EXPECT_EQ(frame(day, "biao_mc"), c.state == JiangLiDengLu::kMakeUp ? 2 : 1);
      } else {
        EXPECT_EQ(frame(day), 1);
        EXPECT_EQ(cal().cellState(day), JiangLiDengLu::kLocked);
        EXPECT_EQ(frame(day, "biao_mc"), 1);
      }
    }
    // Closed so that the next case's show() builds the cells from its own counts.
    cal().close();
  }
}

TEST_F(CalendarTest, MakeUpPricesDoubleThenStay) {
  struct Price {
    long long bought, price;
  };
  // The price starts at 10000 and doubles with each make-up bought: 20000, then 40000. A third
  // doubling would give 80000, but the price stops at 50000. A negative number counts as 0.
  for (const Price& p : {Price{-2, 10000}, Price{0, 10000}, Price{1, 20000}, Price{2, 40000}, Price{3, 50000},
                         Price{4, 50000}, Price{99, 50000}}) {
    EXPECT_EQ(JiangLiDengLu::remedyPrice(p.bought), p.price) << p.bought;
  }
  struct Ask {
    long long bought;
    const char* text;
  };
  // The text counts the make-up about to be bought, one more than those already paid: bought 2
  // asks for the 3rd at 40000. With -1 it is still the 1st.
  for (const Ask& a : {Ask{0, "您是第1次补签，需要消耗10000铜钱，确定补签吗？"}, Ask{2, "您是第3次补签，需要消耗40000铜钱，确定补签吗？"},
                       Ask{5, "您是第6次补签，需要消耗50000铜钱，确定补签吗？"}, Ask{-1, "您是第1次补签，需要消耗10000铜钱，确定补签吗？"}}) {
    // Three days with one open and today claimed: days 1 and 2 are done and cell 3 is the make-up.
    setSign(3, 1, 1, a.bought);
    cal().show(top());
    ASSERT_TRUE(tapCell(3));
    EXPECT_EQ(box(), a.text);
    ASSERT_TRUE(app.tap(tishi("no_bt")));
    EXPECT_EQ(app.http().pending.size(), 0u);
    cal().close();
  }
}

struct CoinCase {
  long long coin;
  bool sent;
};

TEST_F(CalendarTest, AMakeUpNeedsThePriceInCoin) {
  // One make-up is already bought, so the price is 20000. The first two cases stand one coin below
  // it and exactly on it.
  for (const CoinCase& c : {CoinCase{19999, false}, CoinCase{20000, true}, CoinCase{50000, true}}) {
    SCOPED_TRACE(c.coin);
    setSign(3, 1, 1, 1);
    store()["playerInfo"]["coin"] = c.coin;
    cal().show(top());
    ASSERT_TRUE(tapCell(3));
    ASSERT_TRUE(tapOk());
    // The coins are checked on the client after the OK, so a player who is short sends no request
    // at all.
    EXPECT_EQ(app.http().count("LoginAwardRemedy"), c.sent ? 1u : 0u);
    if (!c.sent) {
      EXPECT_EQ(box(), "铜钱不足！");
      tapOk();
      continue;
    }
    // The reply brings the award together with the new counts: nothing open any more, and two
    // make-ups bought.
    ASSERT_TRUE(app.http().ok("LoginAwardRemedy", {{"award", {{{"award", "item"}, {"id", 1001}, {"num", 2}}}},
                                                   {"no_received_num", 0}, {"day_num", 3}, {"received_day_num", 1},
                                                   {"bu_day_num", 2}}));
    // The client takes off the price itself once the reply is in. The award is an item, so the
    // whole change in coins is the 20000; the case that starts with 20000 ends at 0.
    EXPECT_EQ(store()["playerInfo"]["coin"], c.coin - 20000);
    EXPECT_EQ(HuoDeWuPing::getInstance().text(), "获得补签奖励");
    EXPECT_EQ(info()["playerSign"]["bu_day_num"], 2);
    // The open calendar has to follow the new counts without being shown again: 3 - 0 makes day 3
    // claimed.
    EXPECT_EQ(cal().cellState(3), JiangLiDengLu::kClaimed);
    HuoDeWuPing::getInstance().removeFromParent();
    cal().close();
  }
}

TEST_F(CalendarTest, TheOtherCellsTellWhyNothingIsClaimed) {
  // Gives one cell of each kind: 1 and 2 are claimed, 3 can be made up and 4 is locked.
  setSign(3, 1, 1, 0);
  cal().show(top());
  ASSERT_TRUE(tapCell(1));
  EXPECT_EQ(box(), "奖励已领取哦！");
  tapOk();
  ASSERT_TRUE(tapCell(4));
  EXPECT_EQ(box(), "暂时还不能领取该奖励哦！");
  tapOk();
  EXPECT_EQ(app.http().pending.size(), 0u);
}

TEST_F(CalendarTest, TodaysClaimBooksTheFirstAwardAndRenewsTheCounts) {
  setSign(3, 2, 0, 0);
  cal().show(top());
  // With two of three days open, the cell to claim is 2, the first unclaimed one, and not the cell
  // of the current day 3.
  ASSERT_TRUE(tapCell(2));
  auto* req = app.http().find("LoginAward");
  ASSERT_NE(req, nullptr);
  EXPECT_FALSE(req->hasField("type"));
  ASSERT_TRUE(app.http().ok("LoginAward", {{"award", {{{"award", "coin"}, {"num", 5000}}, {{"award", "yb"}, {"num", 1}}}},
                                           {"no_received_num", 1}, {"day_num", 3}, {"received_day_num", 1},
                                           {"bu_day_num", 0}}));
  EXPECT_EQ(HuoDeWuPing::getInstance().text(), "获得签到奖励");
  // 100000 + 5000. The popup is what books the coins, so removing it from this path would lose
  // them in the store.
  EXPECT_EQ(store()["playerInfo"]["coin"], 105000) << "the popup books the first award";
  // The four counts are copied over and the award list is not; comparing the whole record would
  // show any extra key.
  EXPECT_EQ(info()["playerSign"], Json({{"day_num", 3}, {"no_received_num", 1}, {"received_day_num", 1}, {"bu_day_num", 0}}));
  EXPECT_EQ(cal().cellState(2), JiangLiDengLu::kClaimed);
  // The claim took day 2 and used up today's turn. Now 3 - 1 = 2 days are claimed and day 3 is
  // left as a paid make-up.
  EXPECT_EQ(cal().cellState(3), JiangLiDengLu::kMakeUp);
}

TEST_F(CalendarTest, ARefusedClaimChangesNothing) {
  setSign(3, 2, 0, 0);
  // A full copy, taken before the calendar is shown, so the later comparison also catches a write
  // made by show() itself.
  const Json before = store();
  cal().show(top());
  ASSERT_TRUE(tapCell(2));
  ASSERT_TRUE(app.http().refuse("LoginAward", 1, "已领取"));
  tapOk();
  EXPECT_EQ(store(), before);
  // The cell stays claimable after the refusal, so the player can try again.
  EXPECT_EQ(cal().cellState(2), JiangLiDengLu::kClaim);
}

TEST_F(CalendarTest, AClaimWhileClosedStillLandsAndABadReplyKeepsTheCounts) {
  setSign(3, 2, 0, 0);
  // The claim is started without showing the calendar, so the reply must be handled with no cells
  // on the stage.
  cal().startLoginAward();
  // day_num and bu_day_num are missing from this reply. The stored 3 and 0 must stay as they are,
  // while the two counts that did come are replaced.
  ASSERT_TRUE(app.http().ok("LoginAward", {{"award", Json::array()}, {"no_received_num", 1}, {"received_day_num", 1}}));
  EXPECT_FALSE(HuoDeWuPing::getInstance().onStage()) << "no award, no popup";
  EXPECT_EQ(info()["playerSign"], Json({{"day_num", 3}, {"no_received_num", 1}, {"received_day_num", 1}, {"bu_day_num", 0}}));
  cal().show(top());
  EXPECT_EQ(cal().cellState(3), JiangLiDengLu::kMakeUp);

  cal().startLoginAward();
  // The request succeeds but its body is a plain text. It holds no counts, so those from the last
  // good reply are kept.
  ASSERT_TRUE(app.http().ok("LoginAward", Json("x")));
  EXPECT_EQ(info()["playerSign"]["no_received_num"], 1);
}

// ---------- the registration award ----------

class RegisterTest : public RewardsTest {
 protected:
  // Two rows share the band 8 to 14 with different awards, which tells whether the first or the
  // last match is used.
  RegisterTest() {
    GameGlobals::new_regist_award = Json::parse(R"([
      {"sever_day_start": 1, "sever_day_end": 7, "award": "coin_20000,coin_300"},
      {"sever_day_start": 8, "sever_day_end": 14, "award": "coin_10000,coin_100"},
      {"sever_day_start": 8, "sever_day_end": 14, "award": "coin_1,coin_2"}])");
  }
  JiangLiZhuChe& reg() { return JiangLiZhuChe::getInstance(); }
};

TEST_F(RegisterTest, TheBandOfTheKeyIsShownAndTheClaimFollowsTheType) {
  struct Case {
    const char* key;
    Json type;
    const char* first;
    const char* second;
  };
  // The key is the start and end of a band joined by an underscore. "8_14" takes the first
  // matching row, 10000 and 100, not 1 and 2. "15_21" and the empty key match no row and leave
  // both texts empty.
  for (const Case& c : {Case{"1_7", 1, "铜钱x20000[7日]", "铜钱x300"}, Case{"8_14", 0, "铜钱x10000[7日]", "铜钱x100"},
                        Case{"15_21", 1, "", ""}, Case{"", Json(), "", ""}}) {
    SCOPED_TRACE(c.key);
    info()["playerReg"] = {{"type", c.type}};
    reg().show(top(), c.key);
    EXPECT_EQ(reg().awardText(1), c.first);
    EXPECT_EQ(reg().awardText(2), c.second);
    // The button goes by the type alone: for "15_21" it is shown although no award text is found.
    // A null type is not 1 and hides it.
    EXPECT_EQ(reg().claimShown(), c.type == 1);
    ASSERT_TRUE(app.tap("top/JiangLiZhuChe/JLZC_MC/close_mc"));
    EXPECT_FALSE(reg().isOpen());
  }
}

TEST_F(RegisterTest, TheClaimHidesTheButtonAndTellsBothAwards) {
  info()["playerReg"] = {{"type", 1}};
  reg().show(top(), "1_7");
  ASSERT_TRUE(app.tap("top/JiangLiZhuChe/JLZC_MC/receive_bt"));
  // Hidden by the tap, before the reply, so a second tap cannot send the claim twice.
  EXPECT_FALSE(reg().claimShown());
  // The reply brings no awards. The message is put together from the table row of the key given to
  // show().
  ASSERT_TRUE(app.http().ok("AwardReg"));
  EXPECT_EQ(box(), "奖励领取成功，获得\n铜钱x20000\n铜钱x300");
  EXPECT_EQ(store()["playerInfo"]["coin"], 100000) << "the client books nothing itself";
}

// ---------- the seven-day awards ----------

class SevenTest : public RewardsTest {
 protected:
  // Row i - 1 holds two awards for day i: "coin_2000,coin_20" for day 2. The last row is replaced
  // by a bare number to try a malformed one.
  SevenTest() {
    GameGlobals::seven_award = Json::array();
    for (int i = 1; i <= 7; ++i)
      GameGlobals::seven_award.push_back({{"award", "coin_" + std::to_string(i * 1000) + ",coin_" + std::to_string(i * 10)}});
    GameGlobals::seven_award[6] = Json(7);
  }
  JiangLiSeven& seven() { return JiangLiSeven::getInstance(); }
  // These cells are numbered from 0, so day_0 is the first day; the calendar's cells start at
  // day_1.
  std::string cellText(int i, const std::string& p) {
    return dynamic_cast<rt::TextField*>(app.find("top/JiangLiSeven/JLQT_MC/day_" + std::to_string(i) + "/" + p))->text();
  }
};

TEST_F(SevenTest, CellsShowTheDayAndBothAwards) {
  info()["playerSeven"] = {{"seven_dates", Json::array()}};
  seven().show(top());
  EXPECT_EQ(cellText(0, "day_txt"), "第一天");
  EXPECT_EQ(cellText(6, "day_txt"), "第七天");
  EXPECT_EQ(cellText(1, "award_1/num_txt"), "20") << "the row's second award in the first box";
  // Cell 1 belongs to day 2, whose row is "coin_2000,coin_20". The first award goes to the second
  // box, shortened to "2k", and the second award, 20, to the first.
  EXPECT_EQ(cellText(1, "award_2/num_txt"), "2k");
  EXPECT_EQ(cellText(1, "txt"), "铜钱");
  EXPECT_EQ(cellText(6, "award_1/num_txt"), "") << "a malformed row leaves its boxes empty";
  EXPECT_EQ(cellText(6, "txt"), "");
}

struct SevenCase {
  const char* name;
  Json dates;
  double now;
  int stamps;
  bool offered;
};

// The claim is offered while fewer than seven dates are stored and today's date on the device is
// not among them. The same two dates refuse it on March 15 and allow it again on March 16.
TEST_F(SevenTest, OneClaimADeviceDateAndNeverAfterSeven) {
  for (const SevenCase& c : {
           SevenCase{"none yet", Json::array(), kMarch15, 0, true},
           SevenCase{"claimed today", {"2026-03-14", "2026-03-15"}, kMarch15, 2, false},
           SevenCase{"claimed yesterday", {"2026-03-14", "2026-03-15"}, kMarch16, 2, true},
           SevenCase{"six days", {"1", "2", "3", "4", "5", "6"}, kMarch15, 6, true},
           SevenCase{"all seven", {"1", "2", "3", "4", "5", "6", "7"}, kMarch16, 7, false},
           SevenCase{"no record", Json(), kMarch15, 0, true},
       }) {
    SCOPED_TRACE(c.name);
    app.rt().setEpochMs(c.now);
    // In the last case the key is there with a null value, which must count as no dates at all.
    info()["playerSeven"] = {{"seven_dates", c.dates}};
    seven().show(top());
    EXPECT_EQ(seven().claimShown(), c.offered);
    // Stamps fill the cells from the first one by the number of dates. What the dates say does not
    // matter, so "1" to "6" stamp six cells.
    for (int i = 0; i < 7; ++i) { EXPECT_EQ(seven().stamped(i), i < c.stamps) << i; }
    seven().close();
  }
}

TEST_F(SevenTest, AClaimListsTheAwardsAndTakesTheRepliedDates) {
  info()["playerSeven"] = {{"seven_dates", {"2026-03-14"}}};
  seven().show(top());
  ASSERT_TRUE(app.tap("top/JiangLiSeven/JLQT_MC/receive_bt"));
  // The button goes with the tap, while the reply is still to come.
  EXPECT_FALSE(seven().claimShown());
  ASSERT_TRUE(app.http().ok("AwardSeven", {{"award", {{{"award", "coin"}, {"num", 2000}}, {{"award", "coin"}, {"num", 20}}}},
                                           {"seven_dates", {"2026-03-14", "2026-03-15"}}}));
  EXPECT_EQ(box(), "恭喜获得新手七日奖励:\n铜钱x2000\n铜钱x20\n");
  // The stored list is replaced by the one in the reply. Adding the device's date on the client
  // could differ from what the server has booked.
  EXPECT_EQ(info()["playerSeven"]["seven_dates"], Json({"2026-03-14", "2026-03-15"}));
  EXPECT_TRUE(seven().stamped(1));
  // The replied dates include 2026-03-15, today on the device, so the button has to stay hidden
  // after the update as well.
  EXPECT_FALSE(seven().claimShown());
}

TEST_F(SevenTest, ARefusedClaimKeepsTheButtonHiddenUntilTheNextOpen) {
  info()["playerSeven"] = {{"seven_dates", Json::array()}};
  seven().show(top());
  ASSERT_TRUE(app.tap("top/JiangLiSeven/JLQT_MC/receive_bt"));
  ASSERT_TRUE(app.http().refuse("AwardSeven", 1, "已领取"));
  tapOk();
  // The tap hid the button, and a refusal does not bring it back.
  EXPECT_FALSE(seven().claimShown());
  seven().close();
  seven().show(top());
  // show() works the offer out anew from the stored dates. The refusal added none, so the claim is
  // offered again.
  EXPECT_TRUE(seven().claimShown());
}

}  // namespace
