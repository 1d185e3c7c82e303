// The mall, its offer panels and the first-purchase packs: shelves built from the pack
// table, the balance check and top-up offer, the purchase reply, the month-card and
// newcomer frames, the exchange event's countdown and the cumulative awards.
#include <gtest/gtest.h>

#include <cmath>

#include "Item/BuyItem.h"
#include "Item/CFAwardItem.h"
#include "Item/ClickBox.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "social/ChongZhi.h"
#include "social/ShangCheng.h"
#include "social/ShangChengOffers.h"
#include "social/ShangChengSouChong.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

using rt::Json;
using testing_support::tishi;

namespace {

// Length of one day in milliseconds, kept as a double because the epoch times it is added to are
// doubles.
constexpr double kDayMs = 86400000.0;

// Builds one pack-table row in which just the id, shelf, price and condition vary. type_name
// carries the shelf number, and name2 repeats the id, which is why the prompts below read like
// "[coin_a礼包]". coin is 0, so a test that needs coins from the table must set them itself.
Json row(const std::string& id, int shelf, long long money, const std::string& condition = "") {
  return {{"type_id", id}, {"type_name", shelf}, {"show_condition", condition}, {"money", money},
          {"coin", 0},     {"name2", id},        {"add_dec", "d"},            {"name", 1},
          {"light", 0},    {"img", 1}};
}

// Fixture that writes the shared static state anew for each test and offers short ways to open the
// mall, tap its controls and read what they show.
class MallTest : public testing_support::ScreenTest {
 protected:
  // The store, session, pack table and config are statics that would carry over from one test to
  // the next, so they are filled again here before the mall is opened.
  void SetUp() override {
    QingLuo::data = std::make_shared<LocalData>();
    HttpQQ::_requestUrl = "http://game.test/";
    HttpQQ::setSession("tok", "9001", "1");
    // Row order matters: coin_a sits at index 2, where one test edits it by position, and it
    // precedes coin_b on shelf 2, so row(0) there costs 100 and row(1) costs 50. The vip row names
    // ybmonth as its condition.
    GameGlobals::pay_list = Json::array({row("ybmonth", 6, 300), row("player001", 1, 60), row("coin_a", 2, 100),
                                         row("coin_b", 2, 50), row("drug", 3, 200), row("vip", 4, 500, "ybmonth"),
                                         row("equip", 5, 680), row("first1", 7, 6), row("first2", 7, 30)});
    GameGlobals::payTimes = Json::array();
    GameGlobals::month_card = Json::array();
    // The award reads as points, then the item and its amount: 300 points bring 5000 coin. The
    // cumulative list has the same form with commas between entries, and its 500 threshold appears
    // twice, which the cumulative test depends on.
    setBase("2026/1/1 00:00:00", "2026/1/31 23:59:59", "300&coin_5000", "100&coin_10000,500&coin_20000,500&coin_30000");
    store()["playerInfo"] = {{"coin", 1000}};
    // The tests lean on these amounts: 150 covers coin_a at 100 but not the month card at 300, 520
    // is past the thresholds 100 and 500, and 700 points pay for one exchange at 300 with 400
    // left.
    store()["info"] = {{"yb_num", 150}, {"money", 520}, {"rPoint", 700}, {"rAvtList", Json::array()}};
  }
  // Replaces the whole base list. An empty argument leaves its key out altogether instead of
  // writing an empty value, which is how a test gets a config with a missing key.
  void setBase(const std::string& start, const std::string& end, const std::string& award, const std::string& avt) {
    Json rows = Json::array();
    if (!start.empty()) rows.push_back({{"key", "recharge_time_start"}, {"value", start}});
    if (!end.empty()) rows.push_back({{"key", "recharge_time_end"}, {"value", end}});
    if (!award.empty()) rows.push_back({{"key", "recharge_time_award"}, {"value", award}});
    if (!avt.empty()) rows.push_back({{"key", "recharge_avt"}, {"value", avt}});
    GameGlobals::config["base"] = rows;
  }
  Json& store() { return QingLuo::data->data; }
  Json& info() { return store()["info"]; }
  ShangCheng& mall() { return ShangCheng::getInstance(); }
  // The flags choose what the mall opens on: vip the month-card panel, ad the shelf 3 list, fourth
  // the shelf 4 list. With none set no pack panel is open. It may be called again while the mall
  // is already open.
  void open(bool vip = false, bool ad = false, bool fourth = false) {
    mall().show(top(), vip, ad, fourth);
    run(600);
  }
  // Paths are relative to YBSC_MC inside the mall, so the tests can write "buy_mc/coin_txt"
  // without the prefix.
  rt::DisplayObject* in(const std::string& path) { return app.find("YBSC_MC/" + path, &mall()); }
  bool tapMall(const std::string& path) { return app.tap("YBSC_MC/" + path, &mall()); }
  // Collects the ids of the rows on show, in display order, so one comparison checks both
  // membership and order.
  std::vector<std::string> ids(ClickBox& list) {
    std::vector<std::string> out;
    for (size_t i = 0; i < list.shownCount(); ++i) out.push_back(rt::jstr(list.row(i)->obj, "type_id"));
    return out;
  }
  // The cast is unchecked: the path must exist and name a MovieClip. text() below asks the same of
  // a TextField.
  int frame(const std::string& path) { return static_cast<rt::MovieClip*>(in(path))->currentFrame(); }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(in(path))->text(); }
  // Presses the message box's OK. A failed ASSERT in a helper returns from the helper alone, so
  // the calling test is marked as failed but carries on.
  void yes() { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
};

// The vip row stays hidden until two things have happened: payTimes holds a count for ybmonth, and
// the shelves are rebuilt. The test brings these about one after the other.
TEST_F(MallTest, ShelvesHoldTheirRowsAndAConditionedRowWaitsForItsPack) {
  open();
  EXPECT_EQ(ids(mall().list(2)), (std::vector<std::string>{"coin_a", "coin_b"}));
  EXPECT_EQ(ids(mall().list(3)), (std::vector<std::string>{"drug"}));
  EXPECT_TRUE(ids(mall().list(4)).empty()) << "the month card was never bought";
  EXPECT_EQ(ids(mall().list(5)), (std::vector<std::string>{"equip"}));
  // A new count alone does not rebuild; a purchase made in the mall does.
  GameGlobals::payTimes = {{"ybmonth", 1}};
  ASSERT_TRUE(tapMall("close_mc"));
  open();
  EXPECT_TRUE(ids(mall().list(4)).empty());
  // Any purchase will do to force the rebuild, so it buys coin_a, which the balance of 150 covers,
  // and not the pack the condition names.
  ASSERT_TRUE(tapMall("buy_mc/buy_bt2"));
  run(600);
  ASSERT_TRUE(app.tap("Item.BuyItem/use_bt", mall().list(2).row(0)));
  yes();
  ASSERT_TRUE(app.http().ok("Pay", {{"id", "coin_a"}, {"left_yb", 50}}));
  yes();
  ASSERT_TRUE(tapMall("close_mc"));
  // This opening rebuilds the shelves after the purchase and now sees the count set earlier, so
  // vip appears.
  open();
  EXPECT_EQ(ids(mall().list(4)), (std::vector<std::string>{"vip"}));
}

// Button numbers and shelf numbers do not always agree: buy_bt6 shows shelf 5, and addCoin is a
// second way to shelf 2.
TEST_F(MallTest, TheShelfBarAndTheOpeningsPutTheirListIntoThePackPanel) {
  struct Case {
    const char* button;
    int shelf;
  };
  open();
  EXPECT_FALSE(mall().packPanelOpen());
  for (const Case& c : {Case{"buy_mc/buy_bt2", 2}, Case{"buy_mc/buy_bt3", 3}, Case{"buy_mc/buy_bt4", 4},
                        Case{"buy_mc/buy_bt6", 5}, Case{"buy_mc/addCoin", 2}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(tapMall(c.button));
    run(600);
    EXPECT_TRUE(mall().packPanelOpen());
    EXPECT_EQ(mall().shownList(), &mall().list(c.shelf));
  }
  ASSERT_TRUE(tapMall("pay_mc/back"));
  EXPECT_FALSE(mall().packPanelOpen());
  // Shown again without closing first, so the opening flags must also switch the list of a mall
  // that is already open.
  open(false, true);
  EXPECT_EQ(mall().shownList(), &mall().list(3));
  open(false, false, true);
  EXPECT_EQ(mall().shownList(), &mall().list(4));
  // The flag is false while the mall is open and must be true again once it closes; the
  // first-purchase screen keeps the same rule.
  EXPECT_FALSE(GameGlobals::isString);
  ASSERT_TRUE(tapMall("close_mc"));
  EXPECT_TRUE(GameGlobals::isString);
}

// The taps follow one another in a single opening, so each panel has to replace the one before it.
// The round ends on the month panel again, after both others have been up.
TEST_F(MallTest, TheShelfBarShowsOneShelfsPanelAtATime) {
  struct Case {
    const char* button;
    const char* panel;  // the one panel shown after the tap
  };
  open();
  const char* panels[] = {"month_mc", "new_mc", "pay_mc"};
  for (const Case& c : {Case{"buy_mc/buy_bt1", "month_mc"}, Case{"buy_mc/buy_bt2", "pay_mc"}, Case{"buy_mc/buy_bt5", "new_mc"},
                        Case{"buy_mc/buy_bt3", "pay_mc"}, Case{"buy_mc/buy_bt1", "month_mc"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(tapMall(c.button));
    run(600);
    // Checks the three panels after each tap, so one left over from the previous shelf fails as
    // surely as a missing one.
    for (const char* p : panels)
      EXPECT_EQ(testing_support::TestApp::shown(in(p)), std::string(p) == c.panel) << p;
  }
}

// The cases fix the order of precedence: limit_times, then day_limit, month_limit, week_limit,
// discount and last the name. Each case includes a lower-ranked field that must lose. A limit that
// is not a number, such as "x", is passed over, and the name is used.
TEST_F(MallTest, OnlyTextShowsTheFirstLimitThenTheDiscountThenTheName) {
  struct Case {
    Json fields;
    const char* text;
  };
  for (const Case& c : {Case{{{"limit_times", 1}, {"day_limit", 2}, {"month_limit", 3}, {"week_limit", 4}}, "限购1次"},
                        Case{{{"day_limit", 2}, {"month_limit", 3}, {"discount", 9}}, "每日2次"},
                        Case{{{"month_limit", 3}, {"week_limit", 4}}, "每月3次"},
                        Case{{{"week_limit", 4}, {"discount", 9}}, "每周4次"},
                        Case{{{"discount", 20}}, "送20%铜钱"},
                        Case{{{"limit_times", "x"}}, "月卡礼包"}}) {
    // The case is const, so the row is a copy. Every copy gets name2, which keeps the fallback
    // text available even where another field should win.
    Json r = c.fields;
    r["name2"] = "月卡";
    EXPECT_EQ(BuyItem::onlyText(r), c.text) << r.dump();
  }
}

TEST_F(MallTest, AShortBalanceOffersTheTopUpAndSendsNothing) {
  // One short of coin_a's price of 100.
  info()["yb_num"] = 99;
  open(false, false, false);
  ASSERT_TRUE(tapMall("buy_mc/buy_bt2"));
  run(600);
  ASSERT_TRUE(app.tap("Item.BuyItem/use_bt", mall().list(2).row(0)));
  // The price question comes first even when the balance is too small; the balance is checked when
  // it is answered with OK.
  EXPECT_EQ(TiShi::getInstance().text(), "确定花费100元宝购买[coin_a礼包]吗");
  yes();
  EXPECT_EQ(TiShi::getInstance().text(), "元宝不足，是否现在去购买元宝，现充值有大量优惠哦");
  EXPECT_EQ(app.http().count("Pay"), 0u);
  // OK on the offer leads to the top-up screen.
  yes();
  EXPECT_TRUE(ChongZhi::getInstance().isOpen());
}

TEST_F(MallTest, APurchaseShowsWhatItBroughtAndLeavesTheStoreToTheReload) {
  // Index 2 is coin_a. The change is made before the mall opens.
  GameGlobals::pay_list[2]["coin"] = 200;
  open(false, true);
  ASSERT_TRUE(tapMall("buy_mc/buy_bt2"));
  run(600);
  ASSERT_TRUE(app.tap("Item.BuyItem/use_bt", mall().list(2).row(0)));
  yes();
  ASSERT_NE(app.http().find("Pay"), nullptr);
  EXPECT_EQ(app.http().find("Pay")->field("id"), "coin_a");
  ASSERT_TRUE(app.http().ok("Pay", {{"id", "coin_a"},
                                    {"coin", 200},
                                    {"left_yb", 50},
                                    {"award", Json::array({{{"award", "coin"}, {"num", 7}}})}}));
  // 1000 in the store plus the reply's 200 makes 1200. The 7 coin in the award list are not added
  // to this figure.
  EXPECT_EQ(text("buy_mc/coin_txt"), "1200");
  EXPECT_EQ(text("buy_mc/money_txt"), "50");
  // The panel shows the reply's 50 while the store still holds 150, so after a purchase the two
  // differ until the store is loaded again.
  EXPECT_EQ(rt::jint(info(), "yb_num"), 150);
  const std::string msg = TiShi::getInstance().text();
  // rfind with position 0 matches at the start of the string only, so this is a prefix check; the
  // wording of the award after it is left open.
  EXPECT_EQ(msg.rfind("购买[coin_a礼包]成功,购得铜钱200 获得", 0), 0u) << msg;
  // Clearing this flag is what makes the next opening build the shelves again.
  EXPECT_FALSE(ShangCheng::isInit);
}

// The award is a string instead of a list, coin is not a number and left_yb is absent. The success
// message must still appear, cut off after its comma, and the coin text must stay at 1000.
TEST_F(MallTest, APurchaseReplyOfTheWrongShapeStillAnswers) {
  open();
  ASSERT_TRUE(tapMall("buy_mc/buy_bt2"));
  run(600);
  ASSERT_TRUE(app.tap("Item.BuyItem/use_bt", mall().list(2).row(1)));
  yes();
  ASSERT_TRUE(app.http().ok("Pay", {{"id", "coin_b"}, {"award", "lots"}, {"coin", "many"}}));
  EXPECT_EQ(TiShi::getInstance().text(), "购买[coin_b礼包]成功,");
  EXPECT_EQ(text("buy_mc/coin_txt"), "1000");
}

// An empty list, an empty object and a plain string all count as no card: frame 1 with 0 days.
// With a card, status 0 gives frame 2, which can be claimed, and status 1 gives frame 3.
TEST_F(MallTest, TheMonthCardShowsItsFrameFromTheSnapshot) {
  struct Case {
    Json card;
    int frame;
    const char* days;
  };
  // The text without a card has a full-width colon and the text with one has an ASCII colon. The
  // comparison is exact, so the difference matters.
  for (const Case& c : {Case{Json::array(), 1, "剩余天数：0"}, Case{Json::object(), 1, "剩余天数：0"},
                        Case{"card", 1, "剩余天数：0"}, Case{{{"status", 0}, {"surplus_day", 12}}, 2, "剩余天数:12"},
                        Case{{{"status", 1}, {"surplus_day", 3}}, 3, "剩余天数:3"}}) {
    SCOPED_TRACE(c.card.dump());
    GameGlobals::month_card = c.card;
    // Makes the mall take in the snapshot that was just replaced, before it is opened.
    mall().setData();
    open(true);
    EXPECT_TRUE(testing_support::TestApp::shown(in("month_mc")));
    EXPECT_EQ(frame("month_mc/buy_vip2"), c.frame);
    EXPECT_EQ(text("month_mc/day_txt"), c.days);
    ASSERT_TRUE(tapMall("close_mc"));
  }
}

TEST_F(MallTest, ClaimingTheMonthCardClosesTheMall) {
  GameGlobals::month_card = {{"status", 0}, {"surplus_day", 12}};
  mall().setData();
  open(true);
  ASSERT_TRUE(tapMall("month_mc/buy_vip2"));
  ASSERT_TRUE(app.http().ok("MonthCard"));
  EXPECT_EQ(TiShi::getInstance().text(), "奖励已一次性发放，请注意查收哦！");
  EXPECT_FALSE(mall().isOpen());
  // The clip can still be read after closing because the mall is a single instance that outlives
  // its time on screen. Frame 3 is the claimed state.
  EXPECT_EQ(frame("month_mc/buy_vip2"), 3);
}

TEST_F(MallTest, BuyingTheMonthCardAsksWithItsPrice) {
  open(true);
  // The price comes from the ybmonth row of the pack table.
  EXPECT_EQ(text("month_mc/buy_vip2/money_txt"), "300");
  ASSERT_TRUE(tapMall("month_mc/buy_vip2"));
  EXPECT_EQ(TiShi::getInstance().text(), "您确定花费300元宝购买月卡礼包吗？");
  yes();
  EXPECT_EQ(app.http().count("Pay"), 0u) << "150 does not cover 300";
  // Turns down the top-up offer that the short balance brought up, so the buy button can be tapped
  // again.
  ASSERT_TRUE(app.tap(tishi("no_bt")));
  // Exactly the price: an equal balance is enough.
  info()["yb_num"] = 300;
  ASSERT_TRUE(tapMall("month_mc/buy_vip2"));
  yes();
  ASSERT_EQ(app.http().count("Pay"), 1u);
  ASSERT_TRUE(app.http().ok("Pay", {{"id", "ybmonth"}, {"coin", 100}, {"left_yb", 0}}));
  EXPECT_EQ(TiShi::getInstance().text(),
            "获得铜钱100,并在30天内将获得月卡大礼包，请至月卡礼包处领取奖励\n注：第一天奖励自动领取哦");
}

// Frame 1 means not bought, 2 a day to claim, 4 today's already claimed. Seven days give frame 3
// whatever the other fields say, as the last case shows with buy 0 and status 1. The number of
// visible marks equals dayNum.
TEST_F(MallTest, TheNewcomerPackShowsItsFrameAndDays) {
  struct Case {
    Json pay;
    int frame;
    int marks;
  };
  for (const Case& c : {Case{Json(), 1, 0}, Case{{{"buy", 0}}, 1, 0}, Case{{{"buy", 1}, {"status", 1}, {"dayNum", 3}}, 2, 3},
                        Case{{{"buy", 1}, {"status", 0}, {"dayNum", 3}}, 4, 3},
                        Case{{{"buy", 0}, {"status", 1}, {"dayNum", 7}}, 3, 7}}) {
    SCOPED_TRACE(c.pay.dump());
    // A null case stands for a player with no record at all, so the key is removed instead of
    // being set to null.
    if (c.pay.is_null()) info().erase("newPlayerPay");
    else info()["newPlayerPay"] = c.pay;
    open();
    ASSERT_TRUE(tapMall("buy_mc/buy_bt5"));
    run(600);
    EXPECT_EQ(frame("new_mc/buy_vip2"), c.frame);
    int marks = 0;
    for (int d = 1; d <= 7; ++d) marks += in("new_mc/chen_" + std::to_string(d))->visible ? 1 : 0;
    EXPECT_EQ(marks, c.marks);
    ASSERT_TRUE(tapMall("close_mc"));
  }
}

// The pill count comes from item "5004" alone: another id, or an item field that is not an object,
// reads as 0 and the message still appears.
TEST_F(MallTest, ClaimingTheNewcomerDayCountsItAndRedrawsOnOk) {
  struct Case {
    Json item;
    const char* pills;
  };
  for (const Case& c : {Case{{{"5004", 2}}, "2"}, Case{{{"5001", 9}}, "0"}, Case{"none", "0"}}) {
    // Written again each round because a claim changes it. Day 6 makes the claim the seventh and
    // last one.
    info()["newPlayerPay"] = {{"buy", 1}, {"status", 1}, {"dayNum", 6}};
    open();
    ASSERT_TRUE(tapMall("buy_mc/buy_bt5"));
    run(600);
    ASSERT_TRUE(tapMall("new_mc/buy_vip2"));
    ASSERT_TRUE(app.http().ok("PlayerPayAward", {{"coin", 500}, {"item", c.item}}));
    EXPECT_EQ(TiShi::getInstance().text(), std::string("领取成功，获得:\n铜钱+500\n修为丹+") + c.pills);
    // The reply first draws the claimed-today frame and raises the stored day from 6 to 7. The
    // finished frame 3 comes only after OK is pressed on the message.
    EXPECT_EQ(frame("new_mc/buy_vip2"), 4);
    EXPECT_EQ(rt::jint(info()["newPlayerPay"], "dayNum"), 7);
    EXPECT_EQ(rt::jint(info()["newPlayerPay"], "status"), 0);
    yes();
    EXPECT_EQ(frame("new_mc/buy_vip2"), 3) << "the seventh day claimed";
    ASSERT_TRUE(tapMall("close_mc"));
  }
}

TEST_F(MallTest, TheEventCountsDaysAboveOneDayAndTheClockBelow) {
  struct Case {
    double beforeEndMs;
    const char* shown;
  };
  // The configured end is 23:59:59, one second before the day is over.
  const double end = GameGlobals::localDayStart("2026/1/31", kDayMs - 1000);
  // Above one day the rest is rounded up to whole days: 86401000 is a day and a second and shows
  // 2, three days and 500 ms show 4. Exactly 86400000 already uses the clock, as 24:00:00.
  for (const Case& c : {Case{86401000, "本轮活动剩余时间：2天"}, Case{86400000, "本轮活动剩余时间：24:00:00"},
                        Case{3 * kDayMs + 500, "本轮活动剩余时间：4天"}, Case{61000, "本轮活动剩余时间：00:01:01"}}) {
    SCOPED_TRACE(c.shown);
    ShangCheng::isInit = false;
    open();
    // Set after the opening, so the tap comes at exactly this distance from the end.
    app.rt().setEpochMs(end - c.beforeEndMs);
    ASSERT_TRUE(tapMall("activity_bt"));
    EXPECT_TRUE(mall().offers().countdownRuns());
    EXPECT_EQ(text("activity_mc/time_txt"), c.shown);
    EXPECT_EQ(text("activity_mc/now_point_txt"), "现有积分：700");
    EXPECT_EQ(text("activity_mc/need_point_txt"), "积分：300");
    // The panel's own back button stops the countdown, whereas closing the mall does not, as the
    // next test shows.
    ASSERT_TRUE(tapMall("activity_mc/back"));
    EXPECT_FALSE(mall().offers().countdownRuns());
    ASSERT_TRUE(tapMall("close_mc"));
  }
}

TEST_F(MallTest, TheCountdownRunsOnAfterTheMallClosesAndEndsThePanel) {
  const double end = GameGlobals::localDayStart("2026/1/31", kDayMs - 1000);
  open();
  // Three seconds remain: one passes and leaves 00:00:02, two more reach the end, which stops the
  // timer and hides the panel although the mall is closed.
  app.rt().setEpochMs(end - 3000);
  ASSERT_TRUE(tapMall("activity_bt"));
  ASSERT_TRUE(tapMall("close_mc"));
  app.advance(1000);
  EXPECT_EQ(text("activity_mc/time_txt"), "本轮活动剩余时间：00:00:02");
  app.advance(2000);
  EXPECT_FALSE(mall().offers().countdownRuns());
  // Reads the panel's own flag, since with the mall closed it would not be on screen in any case.
  EXPECT_FALSE(in("activity_mc")->visible);
}

TEST_F(MallTest, OutsideItsDaysOrWithoutItsKeysTheEventIsClosed) {
  struct Case {
    const char* start;
    const char* end;
    const char* award;
    double nowFromStart;
  };
  const double start = GameGlobals::localDayStart("2026/1/1");
  // The first two moments fall before the 10:00 start, the second on the right date but too early.
  // 31 days after 1 January is 1 February, past the end. The others have no start, a date with
  // dashes, and no award.
  for (const Case& c : {Case{"2026/1/1 10:00:00", "2026/1/31", "300&coin_5", -1000},
                        Case{"2026/1/1 10:00:00", "2026/1/31", "300&coin_5", 0},
                        Case{"2026/1/1", "2026/1/31", "300&coin_5", 31 * kDayMs},
                        Case{"", "2026/1/31", "300&coin_5", 1000},
                        Case{"2026-1-1", "2026/1/31", "300&coin_5", 1000},
                        Case{"2026/1/1", "2026/1/31", "", 1000}}) {
    SCOPED_TRACE(std::string(c.start) + " " + c.award + " " + std::to_string(c.nowFromStart));
    setBase(c.start, c.end, c.award, "");
    // Without this the mall would go on using the config it read at an earlier opening.
    ShangCheng::isInit = false;
    open();
    app.rt().setEpochMs(start + c.nowFromStart);
    ASSERT_TRUE(tapMall("activity_bt"));
    EXPECT_EQ(TiShi::getInstance().text(), "活动暂未开启或已结束");
    EXPECT_FALSE(mall().offers().countdownRuns());
    yes();
    ASSERT_TRUE(tapMall("close_mc"));
  }
}

TEST_F(MallTest, ExchangingBooksTheAwardAndLowersThePoints) {
  // A moment inside the event's days; otherwise the button would bring up the closed message
  // instead of the panel.
  app.rt().setEpochMs(GameGlobals::localDayStart("2026/1/10"));
  open();
  ASSERT_TRUE(tapMall("activity_bt"));
  ASSERT_TRUE(tapMall("activity_mc/dh_bt"));
  const auto* p = app.http().find("RechargeExchange");
  ASSERT_NE(p, nullptr);
  // Type 1 is the exchange and type 0 the cumulative award; the key is the points or threshold
  // concerned.
  EXPECT_EQ(p->field("type"), "1");
  EXPECT_EQ(p->field("key"), "300");
  ASSERT_TRUE(app.http().ok("RechargeExchange"));
  // The reply is empty, so the award shown comes from the config entry "300&coin_5000".
  EXPECT_EQ(HuoDeWuPing::getInstance().award().award, "coin");
  EXPECT_EQ(HuoDeWuPing::getInstance().award().num, 5000);
  // Here the store itself is changed, 700 less 300, unlike a purchase, which leaves it alone.
  EXPECT_EQ(rt::jint(info(), "rPoint"), 400);
  EXPECT_EQ(text("activity_mc/now_point_txt"), "现有积分：400");
}

// State 2 is a threshold reached but not claimed, state 3 one already claimed. A claimed "500"
// marks the first of the two rows with that threshold, even when it is listed twice.
TEST_F(MallTest, CumulativeRowsShowReachedAndClaimedThresholds) {
  info()["rAvtList"] = Json::array({"500", "500"});
  open();
  ASSERT_TRUE(tapMall("avt_bt"));
  run(600);
  ClickBox& list = mall().offers().awardList();
  ASSERT_EQ(list.shownCount(), 3u);
  // The cast holds for this list because its rows are CFAwardItem objects; the shelf lists hold
  // other rows.
  auto state = [&](size_t i) { return static_cast<CFAwardItem*>(list.row(i))->state(); };
  EXPECT_EQ(state(0), 2);
  EXPECT_EQ(state(1), 3);
  EXPECT_EQ(state(2), 2) << "only the first row of a repeated threshold is marked";
  EXPECT_EQ(text("avt_mc/now_point_txt"), "总积分：520");
  // A tap on any row asks the server, whatever it shows.
  ASSERT_TRUE(app.tapObject(list.row(1)));
  ASSERT_NE(app.http().find("RechargeExchange"), nullptr);
  EXPECT_EQ(app.http().find("RechargeExchange")->field("type"), "0");
  EXPECT_EQ(app.http().find("RechargeExchange")->field("key"), "500");
  // The list in the reply decides the states afterwards: 100 is now in it, so row 0 turns to
  // claimed although row 1 was tapped.
  ASSERT_TRUE(app.http().ok("RechargeExchange", {{"rAvtList", Json::array({"100", "500"})}}));
  EXPECT_EQ(HuoDeWuPing::getInstance().award().num, 20000);
  EXPECT_EQ(state(0), 3);
  EXPECT_EQ(state(1), 3);
}

TEST_F(MallTest, ALargeTotalHidesItsTextAndMissingKeysLeaveTheListEmpty) {
  // At 10000 the total is left blank, but the rows are still listed.
  info()["money"] = 10000;
  open();
  ASSERT_TRUE(tapMall("avt_bt"));
  EXPECT_EQ(text("avt_mc/now_point_txt"), "");
  EXPECT_EQ(mall().offers().awardList().shownCount(), 3u);
  ASSERT_TRUE(tapMall("close_mc"));
  // The empty last argument leaves recharge_avt out, and the rebuild must then drop the three rows
  // shown before.
  setBase("2026/1/1", "2026/1/31", "300&coin_5", "");
  ShangCheng::isInit = false;
  open();
  EXPECT_EQ(mall().offers().awardList().shownCount(), 0u);
}

// No control of the mall, its offer panels or the first-purchase packs plays a sound of
// its own: the HUD's button clicks before the mall opens, and nothing inside clicks.
TEST_F(MallTest, NoControlOfTheMallOrTheFirstPurchaseClicks) {
  for (const char* s : {"sound_dj1", "sound_dj2", "sound_ddwp"}) app.audio().lengths[s] = 300;
  app.rt().setEpochMs(GameGlobals::localDayStart("2026/1/10"));
  open();
  auto& first = ShangChengSouChong::getInstance();
  // A control is described by two functions because what has to happen before its tap differs
  // widely, from nothing to answering a request.
  struct Case {
    const char* name;
    std::function<void()> before;  // brings the control on screen
    std::function<bool()> tap;
  };
  auto none = [] {};
  // Dismisses message boxes until none is open. A failed ASSERT returns from the lambda, so a
  // missing button cannot keep the loop running.
  auto closeBox = [this] {
    while (TiShi::getInstance().isOpen()) ASSERT_TRUE(app.tap(tishi("no_bt")));
  };
  auto settle = [this] { run(600); };
  // Returns a tap to be made later. The path is captured as a pointer, which is fine for string
  // literals because they live as long as the program.
  auto at = [this](const char* path) { return [this, path] { return tapMall(path); }; };
  auto inFirst = [this, &first](const char* path) { return [this, &first, path] { return app.tap(path, &first); }; };
  // The order is part of the test: a case starts from the screen the one before it left, so moving
  // or removing a row can take away the control that the next one taps.
  const Case cases[] = {
      {"shelf 2", none, at("buy_mc/buy_bt2")},
      {"a pack's buy", settle, [this] { return app.tap("Item.BuyItem/use_bt", mall().list(2).row(0)); }},
      {"the pack panel's back", closeBox, at("pay_mc/back")},
      {"shelf 3", none, at("buy_mc/buy_bt3")},
      {"shelf 4", none, at("buy_mc/buy_bt4")},
      {"shelf 6", none, at("buy_mc/buy_bt6")},
      {"more coin", none, at("buy_mc/addCoin")},
      {"shelf 1", none, at("buy_mc/buy_bt1")},
      {"the month card's buy", settle, at("month_mc/buy_vip2")},
      {"the month panel's back", closeBox, at("month_mc/back")},
      {"shelf 5", none, at("buy_mc/buy_bt5")},
      {"the newcomer pack's buy", settle, at("new_mc/buy_vip2")},
      {"the newcomer panel's back", closeBox, at("new_mc/back")},
      {"the exchange event", none, at("activity_bt")},
      {"exchange", settle, at("activity_mc/dh_bt")},
      {"the event's back",
       [this] {
         // Answers the request the exchange sent and takes the award display away before the
         // panel's back button is tapped.
         EXPECT_TRUE(app.http().ok("RechargeExchange"));
         HuoDeWuPing::getInstance().removeFromParent();
       },
       at("activity_mc/back")},
      {"the cumulative awards", none, at("avt_bt")},
      {"a cumulative row", settle, [this] { return app.tapObject(mall().offers().awardList().row(0)); }},
      {"the awards' back",
       [this] {
         EXPECT_TRUE(app.http().ok("RechargeExchange", {{"rAvtList", Json::array()}}));
         HuoDeWuPing::getInstance().removeFromParent();
       },
       at("avt_mc/back")},
      {"more premium currency", none, at("buy_mc/addYb")},
      {"close", [] { ChongZhi::getInstance().close(); }, at("close_mc")},
      {"back",
       [this] {
         // The case before this one closed the mall, so it is opened again to test its second way
         // out.
         open();
         // The pack panel that "more coin" opened went with the next shelf chosen.
         EXPECT_FALSE(testing_support::TestApp::shown(in("pay_mc")));
       },
       at("back")},
      {"a first-purchase pack's buy",
       [this, &first] {
         first.show(top());
         run(600);
       },
       [this, &first] { return app.tap("Item.BuyItem/use_bt", first.list().row(0)); }},
      {"the first purchase's more premium currency", closeBox, inFirst("SCSC_MC/addYb")},
      {"the first purchase's close", [] { ChongZhi::getInstance().close(); }, inFirst("SCSC_MC/close_mc")},
      {"the first purchase's back",
       [this, &first] {
         // The close button has just been used on this screen, so it is shown once more for its
         // back button.
         first.show(top());
         run(600);
       },
       inFirst("SCSC_MC/back")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    // Counted after the preparation, so sounds made while bringing the control up do not matter;
    // only the tap itself is measured.
    const size_t sounds = app.audio().log.size();
    ASSERT_TRUE(c.tap());
    EXPECT_EQ(app.audio().log.size(), sounds);
  }
  // Both screens ended up closed, so the last close and back taps really took effect.
  EXPECT_FALSE(mall().isOpen());
  EXPECT_FALSE(first.isOpen());
  // The sounds are heard at all: a message box's OK clicks.
  TiShi::getInstance().show("x", true, false);
  const size_t sounds = app.audio().log.size();
  yes();
  EXPECT_EQ(app.audio().log.size(), sounds + 1);
}

// ---------- first-purchase packs ----------

TEST_F(MallTest, FirstPurchaseListsShelfSevenAndAPurchaseClosesIt) {
  auto& first = ShangChengSouChong::getInstance();
  first.show(top());
  run(600);
  // The two shelf 7 rows of the pack table, in table order, so row 1 is first2 at 30.
  ASSERT_EQ(first.list().shownCount(), 2u);
  EXPECT_EQ(rt::jstr(first.list().row(1)->obj, "type_id"), "first2");
  EXPECT_FALSE(GameGlobals::isString);
  ASSERT_TRUE(app.tap("Item.BuyItem/use_bt", first.list().row(1)));
  EXPECT_EQ(TiShi::getInstance().text(), "确定花费30元宝购买[first2礼包]吗");
  yes();
  ASSERT_TRUE(app.http().ok("Pay", {{"id", "first2"}, {"coin", 20}, {"left_yb", 120}}));
  EXPECT_EQ(TiShi::getInstance().text(), "购买[first2礼包]成功,购得铜钱20");
  // The screen closes on the reply, while the result message is still up; the mall, by contrast,
  // stays open after an ordinary pack.
  EXPECT_FALSE(first.isOpen());
  EXPECT_TRUE(GameGlobals::isString);
  // The reply left 120, but as in the mall the stored balance is not touched.
  EXPECT_EQ(rt::jint(info(), "yb_num"), 150);
}

TEST_F(MallTest, FirstPurchaseRefusedOrShortStaysOpen) {
  auto& first = ShangChengSouChong::getInstance();
  first.show(top());
  run(600);
  ASSERT_TRUE(app.tap("Item.BuyItem/use_bt", first.list().row(0)));
  yes();
  ASSERT_TRUE(app.http().refuse("Pay", 1, "err_limit"));
  EXPECT_TRUE(first.isOpen());
  // Clears the refusal message so that the pack can be tapped again.
  yes();
  // One less than first1's price of 6.
  info()["yb_num"] = 5;
  ASSERT_TRUE(app.tap("Item.BuyItem/use_bt", first.list().row(0)));
  yes();
  EXPECT_EQ(TiShi::getInstance().text(), "元宝不足，是否现在去购买元宝，现充值有大量优惠哦");
  // The refused request has been answered and no longer counts, so zero means the second attempt
  // sent nothing.
  EXPECT_EQ(app.http().count("Pay"), 0u);
  EXPECT_TRUE(first.isOpen());
}

}  // namespace
