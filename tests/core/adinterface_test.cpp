// The SDK bridge (codes, argument orders, statuses), the purchase confirmation, the
// WeChat picture share and the desktop stand-ins of both SDKs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/AdInterface.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "platform/sdk/DesktopSdks.h"
#include "sdklib/callJava.h"
#include "social/ChongZhi.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"
#include "utils/ShareWeChat.h"

using testing_support::RecordingExtension;
using rt::Json;

namespace {

// The text arguments of a bridge call that gives none. args() drops the code, so a bare call must
// still compare equal to eight empty texts, not to an empty list.
const std::vector<std::string> kEight(8, "");

// Each test starts with a fresh store, the recharge hook and a signed-in session, but with the
// bridge still closed. The test decides whether the extension exists: calling sdk() or open() puts
// a recording one in place, and initAd() without it leaves the bridge null. Recorded calls are
// then compared by code and by args(), and statuses are sent back the other way through
// sendStatus().
class AdInterfaceTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::installHooks();  // as the app shell does: a confirmed purchase opens the recharge screen
    HttpQQ::_requestUrl = "http://game.test/";
    HttpQQ::setSession("tok", "9001", "1");
  }
  RecordingExtension& sdk() { return app.extension(callJava::EXTENSION_ID); }
  // The bare sdk() call is needed: it installs the recording extension before initAd() looks for
  // one. Without it the bridge stays null and nothing is recorded.
  void open() {
    sdk();
    AdInterface::initAd(app.stage());
  }
  // Starts at 1 because argument 0 is the code. arg() gives each argument as text, so an integer 3
  // and the text "3" look alike here; a test that cares about the type must look at c.args itself.
  std::vector<std::string> args(const RecordingExtension::Call& c) {
    std::vector<std::string> out;
    for (size_t i = 1; i < c.args.size(); ++i) out.push_back(c.arg(i));
    return out;
  }
  Json& store() { return QingLuo::data->data; }
};

TEST_F(AdInterfaceTest, OpeningAsksForTheSplashThenReportsCreate) {
  open();
  ASSERT_EQ(sdk().codes(), (std::vector<std::string>{"showSplash", "onCreate"}));
  for (auto& c : sdk().calls) {
    EXPECT_EQ(c.function, "totast");
    EXPECT_EQ(args(c), kEight);
  }
}

TEST_F(AdInterfaceTest, AFailedSplashStopsTheBridgeThere) {
  // Only the splash is answered with false and any other code would succeed, so a missing onCreate
  // can only come from the splash's result.
  sdk().reply = [](const RecordingExtension::Call& c) { return c.arg(0) == "showSplash" ? Json(false) : Json(true); };
  open();
  EXPECT_EQ(sdk().codes(), (std::vector<std::string>{"showSplash"}));
}

TEST_F(AdInterfaceTest, WithoutTheExtensionNothingIsCalledAndNothingBreaks) {
  AdInterface::initAd(app.stage());
  EXPECT_EQ(AdInterface::bridge, nullptr);
  AdInterface::login();
  AdInterface::setToast("onStop");
  // With no bridge there is no payment to wait for, so buy() must not leave an orderID in the
  // store either.
  AdInterface::buy("1", "6", "Q1", "1", "s", "9001", "n", "元宝60", "3");
  EXPECT_EQ(rt::jstr(store(), "orderID"), "");
}

TEST_F(AdInterfaceTest, CallJavaTestPassesTheCodeAndEightTexts) {
  open();
  // Drops the showSplash and onCreate calls made by open(), so the indexes below count from the
  // first call under test.
  sdk().calls.clear();
  AdInterface::bridge->callJavaTest("InitPay");
  AdInterface::bridge->callJavaTest("pay", "6", "Q1");
  ASSERT_EQ(sdk().calls.size(), 2u);
  // Nine is the code plus eight texts, whether or not the caller gives them. In the second call
  // two texts are given, so they fill the first two places and six stay empty.
  EXPECT_EQ(sdk().calls[0].args.size(), 9u);
  EXPECT_EQ(args(sdk().calls[0]), kEight);
  EXPECT_EQ(args(sdk().calls[1]), (std::vector<std::string>{"6", "Q1", "", "", "", "", "", ""}));
}

TEST_F(AdInterfaceTest, RoleReportSendsFiveTextsAndAnIntegerType) {
  open();
  sdk().calls.clear();
  AdInterface::upUserExtraData("9001", "7", "萧青萝", "1", "青萝山", 3);
  ASSERT_EQ(sdk().calls.size(), 1u);
  const auto& c = sdk().calls[0];
  // Seven is the code, five texts and the type; this call is not padded to eight texts as
  // callJavaTest() is.
  ASSERT_EQ(c.args.size(), 7u);
  EXPECT_EQ(c.arg(0), "upUserExtraData");
  EXPECT_EQ(args(c), (std::vector<std::string>{"9001", "7", "萧青萝", "1", "青萝山", "3"}));
  // args() has already turned the type into "3", so the comparison above would pass for a text as
  // well. Only the variant tells that a real integer was sent, in the last place, index 6.
  EXPECT_TRUE(std::holds_alternative<long long>(c.args[6]));
}

TEST_F(AdInterfaceTest, BuyStoresAndFlushesTheOrderBeforePaying) {
  open();
  // No write count is ever -1, so the test also fails if pay is never called.
  int flushesAtPay = -1;
  sdk().reply = [&](const RecordingExtension::Call& c) {
    // The count is read while pay is being called. Once buy() has returned it would no longer show
    // whether the flush came before the payment or after it.
    if (c.arg(0) == "pay") flushesAtPay = app.store().writes;
    return Json(true);
  };
  // Taken after open(), so earlier writes don't count; before + 1 then means exactly one flush
  // between this line and the pay call.
  int before = app.store().writes;
  AdInterface::buy("3", "30", "Q77", "1", "青萝山", "9001", "萧青萝", "元宝300", "6");
  EXPECT_EQ(rt::jstr(store(), "orderID"), "Q77");
  EXPECT_EQ(rt::jstr(store(), "buyInt"), "3");
  EXPECT_EQ(flushesAtPay, before + 1);
  // Looks in the written record, not in the live store: this is what a later run would find if the
  // app ended during the payment.
  EXPECT_EQ(rt::jstr(app.store().records[LocalData::kName], "orderID"), "Q77");
  // The first argument of buy(), "3", is not sent. It is kept as buyInt for crediting the pack
  // later, and the other eight go to pay in the order given.
  EXPECT_EQ(args(sdk().calls.back()),
            (std::vector<std::string>{"30", "Q77", "1", "青萝山", "9001", "萧青萝", "元宝300", "6"}));
}

TEST_F(AdInterfaceTest, ConfirmedOrderCreditsThePackAndClearsTheOrder) {
  struct Case {
    std::string buyInt;
    long long credited;
  };
  // buyInt picks the pack by type_id. "2" finds 300, so the balance goes from 10 to 310; "99"
  // matches no entry and 60 is credited, which gives 70.
  for (const Case& c : {Case{"2", 300}, Case{"99", 60}}) {
    SCOPED_TRACE(c.buyInt);
    GameGlobals::recharge = Json::parse(R"([{"type_id": 1, "num": 60}, {"type_id": 2, "num": 300}])");
    store()["orderID"] = "Q5";
    store()["buyInt"] = c.buyInt;
    // Set again in each round, or the second case would start from the first one's 310.
    store()["info"] = {{"yb_num", 10}};
    AdInterface::startVerifyPay();
    auto* p = app.http().find("QuickPayVerifyPay");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->field("orderId"), "Q5");
    app.http().ok("QuickPayVerifyPay", {{"orderId", "Q5"}});
    EXPECT_EQ(rt::jstr(store(), "orderID"), "");
    EXPECT_EQ(rt::jint(store()["info"], "yb_num"), 10 + c.credited);
    // The cleared order must reach the written record too, otherwise the next run would load an
    // order that has already been credited.
    EXPECT_EQ(rt::jstr(app.store().records[LocalData::kName], "orderID"), "");
    EXPECT_TRUE(TiShi::getInstance().isOpen());
    EXPECT_EQ(TiShi::getInstance().text(), "恭喜,购买成功,获得元宝" + std::to_string(c.credited));
    // The recharge screen is opened through the hook that SetUp() installs; without installHooks()
    // this check has nothing to find.
    EXPECT_EQ(ChongZhi::getInstance().parent(), GameGlobals::top.get());
    EXPECT_EQ(ChongZhi::getInstance().balanceText(), std::to_string(10 + c.credited));
    EXPECT_FALSE(HttpQQ::isLoadingShown());
  }
}

TEST_F(AdInterfaceTest, RefusedVerificationKeepsTheOrder) {
  store()["orderID"] = "Q5";
  AdInterface::startVerifyPay();
  app.http().refuse("QuickPayVerifyPay", 1, "err_args");
  // The order ID is what the verification request is made with, so keeping it after a refusal lets
  // startVerifyPay() ask again for the same purchase.
  EXPECT_EQ(rt::jstr(store(), "orderID"), "Q5");
}

TEST_F(AdInterfaceTest, StatusNoticesAreDispatchedOnUnchanged) {
  open();
  std::vector<std::pair<std::string, std::string>> heard;
  // The listener sits on the bridge object itself, so open() has to come first; before it the
  // bridge is null.
  AdInterface::bridge->on<rt::StatusEvent>(rt::Event::STATUS,
                                           [&](rt::StatusEvent& e) { heard.push_back({e.code, e.level}); });
  sdk().sendStatus("nativeCallbackSuccess", "ok");
  sdk().sendStatus("somethingElse", "");
  // The list is read only after a frame, so the test does not depend on the status being
  // dispatched inside sendStatus().
  app.frame();
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"nativeCallbackSuccess", "ok"},
                                                                      {"somethingElse", ""}}));
  // No main object is running: the steps have no one to reach, and nothing breaks.
  sdk().sendStatus("userLoginSuccess", "");
  app.frame();
  // An empty level gives a list holding one empty text, not an empty list, so reading the first
  // entry stays valid.
  EXPECT_EQ(GameGlobals::qvUser, (std::vector<std::string>{""}));
}

TEST_F(AdInterfaceTest, PingJiaSaysTheRatingIsNotOpenYet) {
  AdInterface::pingJia();
  EXPECT_EQ(TiShi::getInstance().text(), "好评功能暂未开启");
}

// ---------- WeChat sharing ----------

// Draws a picture whose top-left pixel is transparent and the rest opaque red; the
// "PNG" is a dump of the pixels, enough to see what was written.
class FakeSnapshotter : public rt::Snapshotter {
 public:
  // The display object is ignored, so any panel will do. Only the size and the one transparent
  // pixel matter to the tests.
  std::shared_ptr<rt::BitmapData> draw(rt::DisplayObject&, int w, int h) override {
    auto b = std::make_shared<rt::BitmapData>(w, h, 0xffff0000u);
    b->setPixel32(0, 0, 0x00000000u);
    return b;
  }
  // Gives "WxH:first,second:tag", with the first two pixels of the top row in decimal. Opaque red,
  // 0xffff0000, reads 4294901760 and opaque white 4294967295. The picture must be at least two
  // pixels wide for the second value to mean anything.
  std::optional<std::string> encodePng(const rt::BitmapData& bmp) override {
    std::string out = std::to_string(bmp.width()) + "x" + std::to_string(bmp.height()) + ":";
    out += std::to_string(bmp.getPixel32(0, 0)) + "," + std::to_string(bmp.getPixel32(1, 0)) + ":" + tag;
    return out;
  }
  // Tells apart two pictures that have the same size and the same pixels.
  std::string tag;
};

class ShareWeChatTest : public AdInterfaceTest {
 protected:
  void SetUp() override {
    AdInterfaceTest::SetUp();
    auto snap = std::make_unique<FakeSnapshotter>();
    // The plain pointer is taken before the move, since the runtime owns the snapshotter from the
    // next line on. It is valid only while that one stays installed.
    snapshotter = snap.get();
    app.rt().snapshotter = std::move(snap);
  }
  // Installs the extension on first use, so it must run before the first
  // ShareWeChat::getInstance(), which settles isWX. The default answer of true is set only where a
  // test has not given a reply of its own.
  RecordingExtension& wechat() {
    auto& w = app.extension(ShareWeChat::EXTENSION_ID);
    if (!w.reply) w.reply = [](const RecordingExtension::Call&) { return Json(true); };
    return w;
  }
  // SHARE_OK is sent for failures as well; the outcome is in its data, true or false. Since this
  // calls getInstance(), wechat() has to come before it when the test wants WeChat to be present.
  void listenResults() {
    ShareWeChat::getInstance().addEventListener(GameEvent::SHARE_OK, [this](rt::Event& e) {
      got.push_back(static_cast<GameEvent&>(e).data);
    });
  }
  std::vector<Json> got;
  FakeSnapshotter* snapshotter = nullptr;
  rt::Sprite panel;
};

TEST_F(ShareWeChatTest, RegistersOnceAndSharesThePictureToAChat) {
  wechat();
  auto& s = ShareWeChat::getInstance();
  // Already true before anything is shared: support is asked for when the instance is created, not
  // at the first share.
  ASSERT_TRUE(s.isWX);
  s.shareMc1(panel, 200, 100, "谁能答出来？");
  ASSERT_EQ(wechat().calls.size(), 3u);
  EXPECT_EQ(wechat().calls[0].function, "isSupported");
  EXPECT_EQ(wechat().calls[1].function, "registerApp");
  EXPECT_EQ(wechat().calls[1].arg(0), ShareWeChat::APP_ID);
  const auto& send = wechat().calls[2];
  EXPECT_EQ(send.function, "sendImage");
  EXPECT_EQ(send.arg(0), "temp.png");
  EXPECT_EQ(send.arg(1), "谁能答出来？");
  EXPECT_EQ(send.arg(2), "0");
  // Drawn on opaque white: the transparent corner is white, the rest stays red.
  EXPECT_EQ(app.files().files.at("temp.png"), "200x100:4294967295,4294901760:");
}

TEST_F(ShareWeChatTest, TwoSharesLeaveOnePictureHoldingTheSecond) {
  wechat();
  auto& s = ShareWeChat::getInstance();
  snapshotter->tag = "first";
  s.shareMc1(panel, 10, 10, "a");
  snapshotter->tag = "second";
  s.shareMc1(panel, 10, 10, "b");
  // Both shares write to the same name, so the second picture replaces the first and files do not
  // pile up.
  ASSERT_EQ(app.files().files.size(), 1u);
  EXPECT_NE(app.files().files.at("temp.png").find("second"), std::string::npos);
}

TEST_F(ShareWeChatTest, SendResults) {
  struct Case {
    std::string text;
    std::vector<Json> dispatched;
    bool cancelBox;
  };
  // Code 0 is success and -3 a failure. A bare -2 is a cancel: it sends no event and shows a
  // message instead. Text that cannot be parsed, or an object without errorCode, counts as a
  // failed share, so a listener is not left waiting.
  const Case cases[] = {
      {R"({"errorCode":0})", {true}, false},
      {R"({"errorCode":-3})", {false}, false},
      {"-2", {}, true},
      {"not json", {false}, false},
      {R"({"other":1})", {false}, false},
  };
  wechat();
  listenResults();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    got.clear();
    // Puts a known text in the box, so a cancel message left by an earlier round cannot be
    // mistaken for one from this round.
    TiShi::getInstance().show("earlier", true, false);
    wechat().sendStatus("onSendResult", c.text);
    app.frame();
    EXPECT_EQ(got, c.dispatched);
    EXPECT_EQ(TiShi::getInstance().text(), c.cancelBox ? "用户取消了分享" : "earlier");
  }
}

TEST_F(ShareWeChatTest, WithoutWeChatNothingIsSentAndNoResultFollows) {
  auto& s = ShareWeChat::getInstance();
  listenResults();
  EXPECT_FALSE(s.isWX);
  s.shareMc1(panel, 10, 10, "a");
  app.frame();
  // No event at all, which differs from a picture that cannot be written: that one reports false.
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(app.files().files.empty());
}

TEST_F(ShareWeChatTest, APictureThatCannotBeWrittenIsAFailedShare) {
  wechat();
  listenResults();
  app.files().failWrites = true;
  ShareWeChat::getInstance().shareMc1(panel, 10, 10, "a");
  app.frame();
  EXPECT_EQ(got, (std::vector<Json>{false}));
  EXPECT_EQ(wechat().calls.size(), 2u);  // support and registration, no send
}

// ---------- desktop SDK stand-ins ----------

class DesktopSdkTest : public testing_support::HarnessTest {
 protected:
  rt::sdk::DesktopPublisherSdk& install(rt::sdk::PublisherSdkSettings s) {
    auto sdk = std::make_unique<rt::sdk::DesktopPublisherSdk>(std::move(s));
    auto* raw = sdk.get();
    app.rt().extensions[callJava::EXTENSION_ID] = std::move(sdk);
    bridge = callJava::create();
    bridge->on<rt::StatusEvent>(rt::Event::STATUS, [this](rt::StatusEvent& e) { heard.push_back({e.code, e.level}); });
    return *raw;
  }
  std::shared_ptr<callJava> bridge;
  std::vector<std::pair<std::string, std::string>> heard;
};

TEST_F(DesktopSdkTest, SplashShowsItsPictureUntilItFinishes) {
  auto& sdk = install({.splashMs = 300});
  ASSERT_TRUE(bridge->callJavaTest("showSplash"));
  // What the app puts on the stage meanwhile stays under the picture.
  app.stage().addChild(std::make_shared<rt::Sprite>());
  app.advance(250);
  EXPECT_TRUE(heard.empty());
  ASSERT_NE(sdk.splash(), nullptr);
  // The last child is drawn on top. The sprite was added after the splash, so the splash has to
  // keep itself last.
  EXPECT_EQ(app.stage().getChildAt(app.stage().numChildren() - 1), sdk.splash());
  EXPECT_TRUE(testing_support::TestApp::shown(sdk.splash()));
  rt::Rect covered = sdk.splash()->getBounds(nullptr);
  // The picture reaches 480 beyond the 640 x 960 design at the top and at the bottom (960 + 480 =
  // 1440), so a tall screen shows no bare band.
  EXPECT_TRUE(covered.contains(0, -480) && covered.contains(640, 1440));
  EXPECT_GT(testing_support::TestApp::texts(sdk.splash()).size(), 0u);
  EXPECT_TRUE(app.stage().hasEventListener(rt::Event::ENTER_FRAME));
  // 250 + 100 = 350 ms, past the 300 ms set above.
  app.advance(100);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "finishSplash");
  EXPECT_EQ(sdk.splash(), nullptr);
  // Gone with its picture: nothing of the splash wakes the app at every frame.
  EXPECT_FALSE(app.stage().hasEventListener(rt::Event::ENTER_FRAME));
  EXPECT_GT(app.rt().nextWakeAt(), app.rt().now() + 1000);
}

TEST_F(DesktopSdkTest, SignInCarriesAKeptDeviceUserFirst) {
  auto& sdk = install({.splashMs = 0});
  bridge->callJavaTest("InitPay");
  app.frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "userLoginSuccess");
  // The level starts with the user ID, and the first underscore ends it. This is why an ID must
  // not contain one.
  std::string id = heard[0].second.substr(0, heard[0].second.find('_'));
  EXPECT_EQ(id, sdk.userId());
  EXPECT_EQ(app.files().files.at(rt::sdk::DesktopPublisherSdk::USER_FILE), id + "\n");
  // A later run on the same device signs in as the same user.
  rt::sdk::DesktopPublisherSdk again;
  // The file holds the ID with a line break after it; equality here shows that the break is not
  // read back as part of the ID.
  EXPECT_EQ(again.userId(), id);
}

TEST_F(DesktopSdkTest, ConfiguredUserIsUsedAndNotKept) {
  auto& sdk = install({.user = "alice"});
  bridge->callJavaTest("onlyLogin");
  app.frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].second.rfind("alice_", 0), 0u);
  EXPECT_EQ(sdk.signIns(), 1);
  // A configured user is not written to the file, so it cannot take the place of the ID kept for
  // the device.
  EXPECT_EQ(app.files().files.count(rt::sdk::DesktopPublisherSdk::USER_FILE), 0u);
}

TEST_F(DesktopSdkTest, AKeptIdThatIsNotAPlainIdIsReplaced) {
  // Holds a slash and an underscore. With the underscore, the part cut from a sign-in level would
  // be "../x" and not the whole ID.
  app.files().files[rt::sdk::DesktopPublisherSdk::USER_FILE] = "../x_y";
  rt::sdk::DesktopPublisherSdk sdk;
  EXPECT_NE(sdk.userId(), "../x_y");
  EXPECT_EQ(sdk.userId().find('_'), std::string::npos);
}

TEST_F(DesktopSdkTest, ReportsAreRecordedAndTheUserCanSignOut) {
  auto& sdk = install({});
  bridge->callJavaTest("pay", "30", "Q77", "1", "青萝山", "9001", "萧青萝", "元宝300", "6");
  bridge->callJavaUpRoleData("upUserExtraData", "9001", "6", "萧青萝", "1", "青萝山", 3);
  bridge->callJavaTest("onStop");
  ASSERT_EQ(sdk.reports().size(), 3u);
  EXPECT_EQ(sdk.reports()[0].code, "pay");
  // The report's arguments leave out the code, so index 0 is "30" and index 1 the order.
  EXPECT_EQ(sdk.reports()[0].args[1], "Q77");
  EXPECT_EQ(sdk.reports()[1].args.back(), "3");
  EXPECT_EQ(sdk.reports()[2].code, "onStop");
  std::string log = app.files().files.at(rt::sdk::DesktopPublisherSdk::REPORT_FILE);
  // One line is written for each report, with the line break at its end.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
  sdk.signOut();
  app.frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "outLogin");
}

TEST_F(DesktopSdkTest, SharingStandInReportsItsConfiguredResult) {
  auto w = std::make_unique<rt::sdk::DesktopWeChat>("-2", 100);
  auto* raw = w.get();
  app.rt().extensions[rt::sdk::DesktopWeChat::EXTENSION_ID] = std::move(w);
  auto ctx = rt::ExtensionContext::createExtensionContext(rt::sdk::DesktopWeChat::EXTENSION_ID);
  std::string result;
  ctx->on<rt::StatusEvent>(rt::Event::STATUS, [&](rt::StatusEvent& e) { result = e.code + "=" + e.level; });
  EXPECT_TRUE(rt::jbool(ctx->call("isSupported", {})));
  ctx->call("sendImage", {std::string("/data/temp.png"), std::string("t"), 0LL});
  // Goes past the 100 ms delay given to the constructor; the configured "-2" then arrives
  // unchanged as the level.
  app.advance(150);
  EXPECT_EQ(result, "onSendResult=-2");
  ASSERT_EQ(raw->shares().size(), 1u);
  EXPECT_EQ(raw->shares()[0].path, "/data/temp.png");
}

}  // namespace
