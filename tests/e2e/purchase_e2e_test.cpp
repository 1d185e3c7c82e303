// The purchase road over real loopback HTTP: the real client in-process on the
// harness's clock, the curl transport, the file store, the desktop SDK stand-in (whose
// payment screen tells the stand-in server that an order is paid and then brings the
// app back to the foreground) and an in-process stand-in server that makes, keeps and
// confirms the orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Item/ClickBox.h"
#include "core/AdInterface.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "platform/Backends.h"
#include "platform/sdk/DesktopSdks.h"
#include "social/ChongZhi.h"
#include "support/Harness.h"
#include "support/Loopback.h"
#include "utils/GameGlobals.h"

#ifdef QL_HAVE_DEVSERVER
#include <httplib.h>
#endif

namespace {

namespace fs = std::filesystem;
using rt::Json;
using testing_support::TestApp;

class PurchaseE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server.ok()) GTEST_SKIP() << "no stand-in server in this build";
    dataDir = server.dir() / "data";
    fs::create_directories(dataDir);
    // A device whose account is stored: it signs in and lands in the courtyard.
    Json rec = {{"first", false}, {"user", "e2eDevice7"}, {"sid", "1"}, {"isNewPlayers", {1}}, {"isSound", true}};
    std::ofstream(dataDir / "ShiLuQingLuo.json", std::ios::trunc) << rec.dump();
    const std::string url = server.start();
    port = server.port();
    auto& r = app.rt();
    r.http = rt::makeCurlTransport();
    r.store = rt::makeFileStore(dataDir.string());
    r.files = rt::makeDirFiles(dataDir.string());
    QingLuo::productionUrl = url;
    rt::sdk::PublisherSdkSettings s;
    s.splashMs = 200;
    s.user = "e2eDevice7";
    s.payMs = 100;
    s.payServer = QingLuo::productionUrl;
    auto owned = std::make_unique<rt::sdk::DesktopPublisherSdk>(s);
    sdk = owned.get();
    r.extensions[rt::sdk::DesktopPublisherSdk::EXTENSION_ID] = std::move(owned);
    main = QingLuo::create();
    app.stage().addChild(main);
  }
  void TearDown() override {
    if (main) main->removeFromParent();
    main.reset();
    app.rt().http.reset();  // the kept-alive connections close before the server stops
    server.stop();
  }

  bool until(const std::function<bool()>& done, const char* what) { return testing_support::runUntil(app, done, what); }
  // The orders of QuickPayVerifyPay requests the server got, in order.
  std::vector<std::string> confirmations() {
    std::vector<std::string> out;
    for (const Json& r : server.requests("/QuickPayVerifyPay")) out.push_back(rt::jstr(rt::jget(r, "form"), "orderId"));
    return out;
  }
  long long balance() { return rt::jint(rt::jget(QingLuo::data->data, "info"), "yb_num"); }
  std::vector<std::string> pending() {
    std::vector<std::string> out;
    for (const Json& o : AdInterface::pendingOrders()) out.push_back(rt::jstr(o, "orderID"));
    return out;
  }
  // Buys pack `i` of the top-up screen and waits until the app is back from the payment
  // screen and every confirmation it sent is answered.
  void buy(size_t i) {
    ChongZhi& screen = ChongZhi::getInstance();
    if (!screen.isOpen()) screen.show(*GameGlobals::top);
    app.advance(600);
    if (TiShi::getInstance().isOpen()) {
      ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()));
    }
    const size_t asked = confirmations().size();
    const size_t before = pending().size();
    ASSERT_TRUE(app.tap("Item.RechargeItem/use_bt", screen.list().row(i)));
    ASSERT_TRUE(until([&] { return pending().size() == before + 1; }, "the order stored"));
    ASSERT_TRUE(until([&] { return confirmations().size() >= asked + pending().size() && HttpQQ::inFlight() == 0; },
                      "the confirmations on return"));
    app.advance(200);
  }
  void backToForeground() {
    app.rt().setActive(false);
    app.rt().setActive(true);
  }
  void paidLate(const std::string& order) {
#ifdef QL_HAVE_DEVSERVER
    httplib::Client c("127.0.0.1", port);
    auto res = c.Post("/_publisher/pay", "outTradeNo=" + order, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
#endif
  }

  TestApp app;
  std::shared_ptr<QingLuo> main;
  rt::sdk::DesktopPublisherSdk* sdk = nullptr;
  testing_support::LoopbackServer server{"purchase"};
  fs::path dataDir;
  int port = 0;
};

TEST_F(PurchaseE2E, PaidOrdersAreConfirmedOnceAndAnUnpaidOneWaitsForItsPayment) {
  ASSERT_TRUE(until([&] { return GameGlobals::nowPage == "forecourt" && HttpQQ::inFlight() == 0; }, "the courtyard"));
  const long long start = balance();

  // Paid on the payment screen: confirmed when the app comes back.
  buy(1);
  ASSERT_EQ(sdk->paidOrders().size(), 1u);
  const std::string first = sdk->paidOrders()[0];
  EXPECT_EQ(confirmations(), (std::vector<std::string>{first}));
  EXPECT_EQ(balance(), start + 300);
  EXPECT_TRUE(pending().empty());
  EXPECT_EQ(ChongZhi::getInstance().balanceText(), std::to_string(start + 300));
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜,购买成功,获得元宝300");

  // Cancelled: refused by the server, kept.
  sdk->settings().pay = "cancel";
  buy(0);
  ASSERT_EQ(pending().size(), 1u);
  const std::string cancelled = pending()[0];
  EXPECT_EQ(balance(), start + 300);
  EXPECT_EQ(TiShi::getInstance().text(), "订单尚未支付或已确认");

  // A newer order paid: only it is confirmed, the cancelled one is asked about again.
  sdk->settings().pay = "paid";
  buy(2);
  EXPECT_EQ(balance(), start + 300 + 700);
  EXPECT_EQ(pending(), (std::vector<std::string>{cancelled}));

  // The earlier one is paid late: the next return confirms it, and then nothing is asked.
  paidLate(cancelled);
  backToForeground();
  ASSERT_TRUE(until([&] { return pending().empty(); }, "the late order confirmed"));
  EXPECT_EQ(balance(), start + 300 + 700 + 60);
  backToForeground();
  app.advance(500);
  std::vector<std::string> asked = confirmations();
  EXPECT_EQ(std::count(asked.begin(), asked.end(), first), 1);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), cancelled), 3);
  EXPECT_EQ(asked.size(), 5u);
  // The flushed store keeps no order, and the server's next snapshot has the currency.
  ASSERT_TRUE(rt::Runtime::get().store->settle());
  auto stored = rt::makeFileStore(dataDir.string())->read("ShiLuQingLuo");
  ASSERT_TRUE(stored);
  EXPECT_EQ(rt::jstr(*stored, "orderID"), "");
  EXPECT_TRUE(rt::jarr(*stored, AdInterface::kOrders).empty());
  main->loadUserInfo();
  ASSERT_TRUE(until([&] { return HttpQQ::inFlight() == 0; }, "the snapshot"));
  EXPECT_EQ(balance(), 120 + 300 + 700 + 60);
}

}  // namespace
