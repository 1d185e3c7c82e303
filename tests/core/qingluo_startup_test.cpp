// Start-up: the screen fit, the order of start-up, the version check's three outcomes
// and the configuration load up to the SDK sign-in.
#include <gtest/gtest.h>

#include <cmath>

#include "core/JiaZai.h"
#include "core/LoadGameConfig.h"
#include "core/TiShi.h"
#include "qingluo_fixture.h"
#include "utils/GameSound.h"

namespace qingluo_test {
namespace {

// Drives the client from construction to the SDK sign-in, with the test stepping time and
// answering each request and SDK call itself. The usual path is boot(), finishSplash(), a reply to
// the "Env?" request, then the configuration manifest, and each test stops along it or bends one
// step. Order matters, since a reply can only be given once the step before it has sent its
// request. The recorded SDK codes and sent requests are compared as exact lists or counts, so an
// extra call fails as surely as a lost one.
TEST(ScreenFitTest, MetricsByRatio) {
  struct Case {
    int w, h;
    double fullHeight, topY, bottomY;
    bool stretched;
  };
  // The edges come from 640 * h / w. For 1080x2160 that is 1280, which is 320 over the design
  // height of 960, so 160 goes to each side and the 30-unit inset turns -160 and 1120 into -130
  // and 1090. At ratio 1.55 it is 992: the edges still move out by 16 each, but fullHeight stays
  // at 960. The rows at exactly 1.8, 1.55 and 1.45 pin which side of a limit the limit itself
  // belongs to.
  const Case cases[] = {
      {1080, 2160, 1280, -130, 1090, false},            // r 2.0: 30-unit inset
      {1080, 1920, 1137.78, -88.89, 1048.89, false},    // r 1.778: no inset
      {1000, 1800, 1152, -96, 1056, false},             // r 1.8 exactly: no inset
      {1000, 1550, 960, -16, 976, false},               // r 1.55 exactly: design height
      {640, 960, 960, 0, 960, false},                   // r 1.5
      {1000, 1450, 960, 16, 944, false},                // r 1.45 exactly: not stretched
      {1536, 2048, 960, 0, 960, true},                  // tablet: stretched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    ScreenFit f = ScreenFit::of(c.w, c.h);
    EXPECT_NEAR(f.myScale, static_cast<double>(c.h) / c.w, 1e-9);
    EXPECT_NEAR(f.fullHeight, c.fullHeight, 0.01);
    EXPECT_NEAR(f.topY, c.topY, 0.01);
    EXPECT_NEAR(f.bottomY, c.bottomY, 0.01);
    EXPECT_NEAR(f.gapHeight, c.fullHeight - 960, 0.01);
    EXPECT_EQ(f.stretched, c.stretched);
  }
}

class TallScreenTest : public QingLuoTest {
 protected:
  TallScreenTest() : QingLuoTest(1080, 2160) {}
};

// Same numbers as the first row of the ratio table, now read from GameGlobals, so this shows that
// construction alone publishes the fit, before the client is on the stage.
TEST_F(TallScreenTest, ConstructionFitsTheRegistryToTheStage) {
  main = QingLuo::create();
  EXPECT_EQ(QingLuo::_main, main.get());
  EXPECT_DOUBLE_EQ(GameGlobals::myScale, 2.0);
  EXPECT_DOUBLE_EQ(GameGlobals::fullHeight, 1280);
  EXPECT_DOUBLE_EQ(GameGlobals::topY, -130);
  EXPECT_DOUBLE_EQ(GameGlobals::bottomY, 1090);
  EXPECT_DOUBLE_EQ(GameGlobals::gapHeight, 320);
}

TEST_F(QingLuoTest, ConstructionMakesStoreLayersAndIdleTimers) {
  main = QingLuo::create();
  ASSERT_NE(QingLuo::data, nullptr);
  // Fatal, because the next lines index the children. Their order is the stacking order: a later
  // child is drawn over an earlier one.
  ASSERT_EQ(main->numChildren(), 3);
  EXPECT_EQ(main->getChildAt(0), GameGlobals::bottom.get());
  EXPECT_EQ(main->getChildAt(1), GameGlobals::middle.get());
  EXPECT_EQ(main->getChildAt(2), GameGlobals::top.get());
  EXPECT_DOUBLE_EQ(main->timer->delay(), 30000);
  EXPECT_DOUBLE_EQ(main->speed_timer->delay(), 1000);
  // Both timers are only set up by construction; a running one here would tick before start-up has
  // begun.
  EXPECT_FALSE(main->timer->running());
  EXPECT_FALSE(main->speed_timer->running());
  EXPECT_DOUBLE_EQ(main->nowDate, app.rt().epochMs());
  EXPECT_EQ(HttpQQ::_requestUrl, QingLuo::productionUrl);
  EXPECT_EQ(LoadGameConfig::Config_URL, QingLuo::productionUrl + "Config?name=");
}

TEST_F(QingLuoTest, ErrorTextsArriveInParallel) {
  main = QingLuo::create();
  // Stops at the first frame that brings the texts and gives up after ten, so a missing reply ends
  // in the assertion below and not in an endless loop.
  for (int i = 0; i < 10 && GameGlobals::errorInfo.empty(); ++i) app.frame();
  ASSERT_FALSE(GameGlobals::errorInfo.empty());
  EXPECT_EQ(GameGlobals::errorInfo[0].name, "err_uid");
}

TEST_F(QingLuoTest, SplashThenVersionCheckWithoutToken) {
  boot();
  EXPECT_EQ(sdk().codes(), (std::vector<std::string>{"showSplash", "onCreate"}));
  app.advance(5000);
  EXPECT_TRUE(http().sent.empty()) << "nothing is sent before the splash has finished";
  // The stored setting has to be in place before the splash ends, because start-up reads it on the
  // way to the loading overlay and the isMusic check below depends on it.
  store()["isSound"] = false;
  finishSplash();
  EXPECT_TRUE(JiaZai::getInstance().isShown());
  EXPECT_EQ(JiaZai::getInstance().view()->parent(), GameGlobals::bottom.get());
  EXPECT_FALSE(GameSound::isMusic);
  auto* env = http().find("Env?");
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(env->req.method, "GET");
  EXPECT_EQ(env->req.url, QingLuo::productionUrl + "Env?");
  EXPECT_EQ(env->field("date"), "201907012");
  EXPECT_EQ(env->field("version"), "3.1.0");
  // Nobody has signed in yet, so there is no token to send.
  EXPECT_FALSE(env->hasField("token"));
}

// One reply and what must follow. For example, error "continue" with env "test" shows the box, and
// after OK the manifest is asked from the test server, while error "3.2.0" shows the other box and
// OK leads only to the update page.
struct EnvCase {
  const char* reply;
  const char* box;         // "" = no box
  bool configFollows;      // the configuration manifest follows (after OK when there is a box)
  bool onTestServer;       // where the manifest and the commands then go
};

class VersionCheckTest : public QingLuoTest, public ::testing::WithParamInterface<EnvCase> {};

TEST_P(VersionCheckTest, Outcome) {
  const EnvCase& c = GetParam();
  boot();
  finishSplash();
  answerEnv(c.reply);
  // Tests the first character, so the empty string stands for no box and the tap is skipped. While
  // a box is open the manifest must not have been requested.
  if (*c.box) {
    EXPECT_TRUE(TiShi::getInstance().isOpen());
    EXPECT_EQ(TiShi::getInstance().text(), c.box);
    EXPECT_EQ(http().count("Config"), 0u);
    app.advance(600);
    app.tap("QingLuo/top/YXTS_MC/mcc/yes_bt");
  }
  // Taken after the OK tap, so the forced-update branch compares against everything sent up to
  // then, first over one frame and then over a further minute.
  size_t sentBefore = http().sent.size();
  app.frame();
  if (c.configFollows) {
    auto* manifest = http().find("Config");
    ASSERT_NE(manifest, nullptr);
    std::string base = c.onTestServer ? QingLuo::testUrl : QingLuo::productionUrl;
    EXPECT_EQ(manifest->req.url, base + "Config?name=version");
    // The manifest's address and the base for later commands are checked separately, since env
    // "test" has to move both.
    EXPECT_EQ(HttpQQ::_requestUrl, base);
  } else {
    EXPECT_EQ(http().sent.size(), sentBefore) << "a forced update sends nothing further";
    app.advance(60000);
    EXPECT_EQ(http().sent.size(), sentBefore);
    EXPECT_EQ(app.shell().opened, (std::vector<std::string>{QingLuo::updatePageUrl}));
    EXPECT_TRUE(JiaZai::getInstance().isShown());
  }
}

// The array reply "[1,2]" has neither an error nor an env to read, and must count as a plain
// go-ahead on the production server, just like "{}".
INSTANTIATE_TEST_SUITE_P(
    Replies, VersionCheckTest,
    ::testing::Values(EnvCase{"{}", "", true, false}, EnvCase{R"({"env":"test"})", "", true, true},
                      EnvCase{R"({"error":"continue","env":"test"})", "游戏已有更新，建议您及时更新游戏体验新版本哦", true,
                              false},
                      EnvCase{R"({"error":"3.2.0"})", "您必须更新版本才能继续游戏哦", false, false},
                      EnvCase{"[1,2]", "", true, false}));

// The check failed (false) or timed out (true), and OK in the resend box sends it again.
class VersionCheckResendTest : public QingLuoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VersionCheckResendTest, TheReplyStillStartsTheConfiguration) {
  boot();
  finishSplash();
  ASSERT_NE(http().find("Env?"), nullptr);
  // True lets 15 s pass with no reply, which must be enough for the request to time out; false
  // fails it at once. Both ways must end in the same resend box.
  if (GetParam()) app.advance(15000);
  else ASSERT_TRUE(http().fail("Env?"));
  ASSERT_TRUE(TiShi::getInstance().isOpen());
  app.advance(600);
  app.tap("QingLuo/top/YXTS_MC/mcc/yes_bt");
  ASSERT_EQ(http().count("Env?"), 1u) << "sent again";
  answerEnv("{}");  // a plain object, not an envelope
  app.frame();
  auto* manifest = http().find("Config");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->req.url, QingLuo::productionUrl + "Config?name=version");
}

INSTANTIATE_TEST_SUITE_P(FailedOrTimedOut, VersionCheckResendTest, ::testing::Bool());

// A version check or sign-in answered with something that is no JSON (a portal's page, a
// cut transfer) must not leave the player on the loading overlay with nothing to press:
// the client offers to ask again, as for a failed transfer.
struct UnreadableCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* command;
  const char* body;
};

class UnreadableStartUpReplyTest : public QingLuoTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStartUpReplyTest, OffersToAskAgain) {
  const UnreadableCase& c = GetParam();
  // Wrapped in std::string so that the texts are compared; two const char* would compare
  // addresses.
  const bool signIn = std::string(c.command) == "UserLogin2";
  if (signIn) storeAccount();
  boot();
  finishSplash();
  // The sign-in command is sent only after the version check, the configuration and the SDK
  // sign-in have each been answered, so those go well here and only the last reply is unreadable.
  if (signIn) {
    answerEnv();
    answerConfig();
    sdkSignedIn();
  }
  ASSERT_TRUE(http().answer(c.command, c.body));
  app.advance(600);
  ASSERT_TRUE(TiShi::getInstance().isOpen()) << "nothing tells the player, and nothing goes on";
  EXPECT_EQ(TiShi::getInstance().text(), "服务器繁忙");
  app.tap("QingLuo/top/YXTS_MC/mcc/yes_bt");
  EXPECT_EQ(http().count(c.command), 1u) << "asked again";
}

// The last body is valid JSON but lacks the envelope a sign-in reply needs, so it counts as
// unreadable, whereas the version check accepts a plain object.
INSTANTIATE_TEST_SUITE_P(Bodies, UnreadableStartUpReplyTest,
                         ::testing::Values(UnreadableCase{"versionCheckPage", "Env?", "<html>portal</html>"},
                                           UnreadableCase{"versionCheckEmpty", "Env?", ""},
                                           UnreadableCase{"signInPage", "UserLogin2", "<html>portal</html>"},
                                           UnreadableCase{"signInNoEnvelope", "UserLogin2", R"({"token": "t"})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QingLuoTest, LoadedConfigurationStartsTheSdkSignIn) {
  toSdkSignIn();
  EXPECT_EQ(sdk().codes(), (std::vector<std::string>{"showSplash", "onCreate", "InitPay"}));
}

TEST_F(QingLuoTest, WithoutTheBridgeStartUpStopsAtTheSplash) {
  main = QingLuo::create();
  // Put on the stage by hand instead of through boot(). Ten seconds then pass without a request or
  // the loading overlay.
  app.stage().addChild(main);
  app.advance(10000);
  EXPECT_TRUE(http().sent.empty());
  EXPECT_FALSE(JiaZai::getInstance().isShown());
}

TEST_F(QingLuoTest, AFailedSplashCallStopsStartUp) {
  // Only "showSplash" is answered with false; other calls get an empty Json. It is set before the
  // client is created so that the first call already meets it, and "onCreate" must then never
  // follow.
  sdk().reply = [](const RecordingExtension::Call& c) { return c.arg(0) == "showSplash" ? Json(false) : Json(); };
  main = QingLuo::create();
  app.stage().addChild(main);
  app.advance(3000);
  EXPECT_EQ(sdk().codes(), (std::vector<std::string>{"showSplash"}));
}

}  // namespace
}  // namespace qingluo_test
