// The top-up screen and the pending orders: ordering a pack, handing it to the SDK's
// payment, and confirming every waiting order with the game server, each once.
#include <gtest/gtest.h>

#include "Item/ClickBox.h"
#include "core/AdInterface.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "sdklib/callJava.h"
#include "social/ChongZhi.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

using rt::Json;
using testing_support::RecordingExtension;

namespace {

// Shared ground for the top-up tests: a fresh store, a fixed session, three packs and a balance of
// 10. The screen, the order list and the confirmation all work on the same store, so a test can
// act through the screen and read the outcome there. HTTP replies are given by hand, so nothing
// moves past a request until the test answers it.
class ChongZhiTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    // A new LocalData for each test, so orders and balances written by one test do not reach the
    // next.
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::installHooks();
    HttpQQ::_requestUrl = "http://game.test/";
    // The server name, the nickname and the level set in this method come back as payment
    // arguments in the ordering test, so changing one here means changing the expected list there.
    HttpQQ::setSession("tok", "9001", "1");
    HttpQQ::serverName = "青萝山";
    GameGlobals::recharge = Json::parse(R"([{"type_id": "yb6", "money": 6, "num": 60},
                                            {"type_id": "yb30", "money": 30, "num": 300},
                                            {"type_id": "yb68", "money": 68, "num": 700}])");
    store()["babysInfo"] = {{"1", {{"nickname", "萧青萝"}}}};
    store()["info"] = {{"yb_num", 10}, {"babysInfo", {{"1", {{"lv", 6}}}}}};
    // The return value is dropped on purpose: the recording extension is looked up before initAd
    // runs.
    sdk();
    AdInterface::initAd(app.stage());
  }
  RecordingExtension& sdk() { return app.extension(callJava::EXTENSION_ID); }
  Json& store() { return QingLuo::data->data; }
  ChongZhi& screen() { return ChongZhi::getInstance(); }
  void open() {
    screen().show(top());
    run(600);
  }
  // `i` counts rows in price-list order, so 1 is the yb30 pack. A failed ASSERT leaves this helper
  // alone; the calling test records the failure and carries on.
  void tapPack(size_t i) {
    ASSERT_LT(i, screen().list().shownCount());
    ASSERT_TRUE(app.tap("Item.RechargeItem/use_bt", screen().list().row(i)));
  }
  // Walks the recorded SDK calls from newest to oldest and returns what followed the "pay" action
  // name in the latest one. An empty result means no payment was started; after several orders
  // just the last payment is seen.
  std::vector<std::string> payArgs() {
    for (auto it = sdk().calls.rbegin(); it != sdk().calls.rend(); ++it) {
      if (it->arg(0) != "pay") continue;
      std::vector<std::string> out;
      for (size_t i = 1; i < it->args.size(); ++i) out.push_back(it->arg(i));
      return out;
    }
    return {};
  }
  // Orders a pack through the screen and lets the server hand out `order`.
  void order(size_t pack, const std::string& order) {
    // The request has to be sent by the tap before it can be answered, so the reply must come
    // second.
    tapPack(pack);
    ASSERT_TRUE(app.http().ok("Recharge", {{"orderId", order}}));
  }
  // Writes every waiting order as "orderID:buyInt", oldest first, for example "Q1:yb6". It asks
  // AdInterface and not the raw store, so it shows what a confirmation round would work from.
  std::vector<std::string> listed() {
    std::vector<std::string> out;
    for (const Json& o : AdInterface::pendingOrders()) out.push_back(rt::jstr(o, "orderID") + ":" + rt::jstr(o, "buyInt"));
    return out;
  }
  // Reads the credited amount in the store; the number drawn on the screen is checked separately
  // through balanceText().
  long long balance() { return rt::jint(store()["info"], "yb_num"); }
};

TEST_F(ChongZhiTest, ListsEveryPackWithItsPriceAndCurrency) {
  open();
  ASSERT_EQ(screen().list().shownCount(), 3u);
  const std::string row = testing_support::TestApp::texts(screen().list().row(1));
  EXPECT_NE(row.find("￥30"), std::string::npos) << row;
  EXPECT_NE(row.find("300"), std::string::npos) << row;
  EXPECT_EQ(screen().balanceText(), "10");
  // The flag is false while this screen is open and goes back to true when it closes, which the
  // test of the two closing controls checks.
  EXPECT_FALSE(GameGlobals::isString);
}

TEST_F(ChongZhiTest, APackIsOrderedThenHandedToThePaymentWithTheStoredOrder) {
  open();
  tapPack(1);
  const auto* p = app.http().find("Recharge");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->field("id"), "yb30");
  // Holds between the tap and the reply: the order number comes from the server, so a payment
  // started here would have none to carry.
  EXPECT_TRUE(payArgs().empty()) << "no payment before the server made the order";
  ASSERT_TRUE(app.http().ok("Recharge", {{"orderId", "Q9"}}));
  EXPECT_EQ(payArgs(), (std::vector<std::string>{"30", "Q9", "1", "青萝山", "9001", "萧青萝", "元宝300", "6"}));
  // The newest order is also kept in two single fields beside the list, so both records have to
  // agree after an order.
  EXPECT_EQ(rt::jstr(store(), "orderID"), "Q9");
  EXPECT_EQ(rt::jstr(store(), "buyInt"), "yb30");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Q9:yb30"}));
  // The flushed store holds the order before the payment.
  EXPECT_EQ(rt::jarr(app.store().records[LocalData::kName], AdInterface::kOrders).size(), 1u);
  EXPECT_TRUE(screen().isOpen()) << "the screen stays under the payment";
}

TEST_F(ChongZhiTest, ARefusedOrOrderlessReplyStartsNoPayment) {
  open();
  tapPack(0);
  ASSERT_TRUE(app.http().refuse("Recharge", 1, "err_args"));
  // The refusal puts up a message box, which is dismissed before the next pack is tapped.
  ASSERT_TRUE(app.tap(testing_support::tishi("yes_bt")));
  tapPack(0);
  // A successful reply without an orderId must count as no order: no payment, no stored number and
  // nothing pending.
  ASSERT_TRUE(app.http().ok("Recharge", Json::object()));
  EXPECT_TRUE(payArgs().empty());
  EXPECT_EQ(rt::jstr(store(), "orderID"), "");
  EXPECT_FALSE(AdInterface::hasPendingOrder());
}

TEST_F(ChongZhiTest, EitherControlClosesAndResumesThePoll) {
  for (const char* control : {"close_mc", "back"}) {
    SCOPED_TRACE(control);
    // The screen is a singleton, so the second round reopens the instance the first round closed,
    // and its controls must still work.
    open();
    ASSERT_TRUE(app.tap(std::string("CZZX_MC/") + control, &screen()));
    EXPECT_FALSE(screen().isOpen());
    EXPECT_TRUE(GameGlobals::isString);
  }
}

// A pack's buy button and both closes are silent; the payment screen is the SDK's.
TEST_F(ChongZhiTest, NoControlClicks) {
  // Gives the click sound a length. With the same setting the daily screen's hint button does add
  // an entry to the log, so a silent result here says something about these controls.
  app.audio().lengths["sound_dj1"] = 300;
  for (const char* control : {"use_bt", "close_mc", "back"}) {
    SCOPED_TRACE(control);
    open();
    // Counted after opening, so a sound made by the opening itself would not be blamed on the
    // control. In the first round the screen stays open under the payment, and the second round
    // shows it again from there.
    const size_t sounds = app.audio().log.size();
    if (std::string(control) == "use_bt") {
      tapPack(0);
      EXPECT_EQ(app.http().count("Recharge"), 1u);
      ASSERT_TRUE(app.http().ok("Recharge", {{"orderId", "o-1"}}));
    } else {
      ASSERT_TRUE(app.tap(std::string("CZZX_MC/") + control, &screen()));
      EXPECT_FALSE(screen().isOpen());
    }
    EXPECT_EQ(app.audio().log.size(), sounds);
  }
}

// Two orders wait at once and are paid in the opposite order. The balance goes 10, then 310 when
// Q2 is confirmed with its 300, then 370 when Q1 follows with its 60, so the credit must come from
// the confirmed order's own pack and not from the newest one.
TEST_F(ChongZhiTest, AnEarlierOrderPaidLateIsStillConfirmedAndEachCreditsItsOwnPack) {
  open();
  order(0, "Q1");
  order(1, "Q2");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Q1:yb6", "Q2:yb30"}));
  EXPECT_EQ(rt::jstr(store(), "orderID"), "Q2");

  // Only the newer one was paid by the time the app comes back.
  AdInterface::startVerifyPay();
  ASSERT_EQ(app.http().count("QuickPayVerifyPay"), 2u);
  EXPECT_EQ(app.http().find("QuickPayVerifyPay")->field("orderId"), "Q1");
  // Replies go to the oldest unanswered request of that name, so this refusal belongs to Q1 and
  // the success after it to Q2. A refused order stays on the list for a later round.
  ASSERT_TRUE(app.http().refuse("QuickPayVerifyPay", 1, "订单尚未支付或已确认"));
  ASSERT_TRUE(app.http().ok("QuickPayVerifyPay", {{"orderId", "Q2"}}));
  EXPECT_EQ(balance(), 10 + 300);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Q1:yb6"}));
  // Q2 was the newest order, so confirming it empties the single order field although Q1 is still
  // waiting; whether something is pending must therefore come from the list too.
  EXPECT_EQ(rt::jstr(store(), "orderID"), "");
  EXPECT_EQ(rt::jstr(store(), "buyInt"), "yb30") << "the newest pack id stays";
  EXPECT_TRUE(AdInterface::hasPendingOrder());

  // The next occasion confirms the one paid late.
  AdInterface::startVerifyPay();
  // One request, not two: the confirmed Q2 has left the list and is not asked about again.
  ASSERT_EQ(app.http().count("QuickPayVerifyPay"), 1u);
  EXPECT_EQ(app.http().find("QuickPayVerifyPay")->field("orderId"), "Q1");
  ASSERT_TRUE(app.http().ok("QuickPayVerifyPay", {{"orderId", "Q1"}}));
  EXPECT_EQ(balance(), 10 + 300 + 60);
  EXPECT_TRUE(listed().empty());
  EXPECT_FALSE(AdInterface::hasPendingOrder());
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜,购买成功,获得元宝60");
  EXPECT_TRUE(rt::jarr(app.store().records[LocalData::kName], AdInterface::kOrders).empty());
}

TEST_F(ChongZhiTest, AConfirmationAnsweredTwiceCreditsOnce) {
  open();
  order(2, "Q7");
  // Two rounds before any reply put two requests for Q7 on the wire. The first reply credits 700
  // and removes the order; the second finds nothing to credit, so the balance stops at 710 and not
  // 1410.
  AdInterface::startVerifyPay();
  AdInterface::startVerifyPay();
  ASSERT_TRUE(app.http().ok("QuickPayVerifyPay", {{"orderId", "Q7"}}));
  ASSERT_TRUE(app.http().ok("QuickPayVerifyPay", {{"orderId", "Q7"}}));
  EXPECT_EQ(balance(), 10 + 700);
}

TEST_F(ChongZhiTest, TheTenNewestOrdersAreKept) {
  open();
  // Twelve orders against a limit of ten: Q1 and Q2 drop off the old end, leaving Q3 to Q12 in the
  // order they were made.
  for (int i = 1; i <= 12; ++i) order(0, "Q" + std::to_string(i));
  auto orders = listed();
  ASSERT_EQ(orders.size(), AdInterface::kKeptOrders);
  EXPECT_EQ(orders.front(), "Q3:yb6");
  EXPECT_EQ(orders.back(), "Q12:yb6");
}

TEST_F(ChongZhiTest, AnOlderStoreWithOneOrderIsConfirmedAsBefore) {
  // Written straight into the two single fields with no order list at all, and after initAd has
  // run, so they must be read when asked for and not just at start-up. The unknown pack falls back
  // to yb6 and its 60, giving 70.
  store()["orderID"] = "Q5";
  store()["buyInt"] = "unknown";
  ASSERT_TRUE(AdInterface::hasPendingOrder());
  AdInterface::startVerifyPay();
  ASSERT_TRUE(app.http().ok("QuickPayVerifyPay", {{"orderId", "Q5"}}));
  EXPECT_EQ(balance(), 10 + 60) << "a pack id no row has credits the first row";
  EXPECT_FALSE(AdInterface::hasPendingOrder());
}

TEST_F(ChongZhiTest, AConfirmationWhileOpenBringsTheScreenToTheFrontWithTheNewBalance) {
  open();
  order(1, "Q3");
  // Covers the screen with another child, so that its place near the front afterwards can come
  // only from the confirmation.
  top().addChild(std::make_shared<rt::Sprite>());
  AdInterface::startVerifyPay();
  ASSERT_TRUE(app.http().ok("QuickPayVerifyPay", {{"orderId", "Q3"}}));
  EXPECT_EQ(screen().balanceText(), "310");
  // The message box is in front of the screen, the screen in front of the rest.
  const int at = top().getChildIndex(&screen());
  // With n children the box takes index n-1 and the screen n-2, hence the lower bound.
  EXPECT_GE(at, top().numChildren() - 2);
  EXPECT_TRUE(TiShi::getInstance().isOpen());
  // Still wired once: one tap closes it.
  ASSERT_TRUE(app.tap(testing_support::tishi("yes_bt")));
  ASSERT_TRUE(app.tap("CZZX_MC/back", &screen()));
  EXPECT_FALSE(screen().isOpen());
}

}  // namespace
