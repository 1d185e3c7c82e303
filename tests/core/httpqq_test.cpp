// The command client: request shape, envelope, refusal rules, time-out and resend,
// error texts, debug output, and the form encoding over real loopback.
#include "platform/SourceTree.h"
#include "core/HttpQQ.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/LoadSwf.h"
#include "core/TiShi.h"
#include "platform/Backends.h"
#include "support/Files.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"
#ifdef QL_HAVE_DEVSERVER
#include "devserver/DevServer.h"
#endif

namespace fs = std::filesystem;
using rt::Json;

namespace {

using testing_support::readFile;

// Drives the static command client HttpQQ through a scripted transport and checks what is sent,
// what reaches the callbacks, and which overlay or box the player sees. A typical test sends
// through the fixture, then plays the server with ok, refuse, answer or fail, or moves the
// simulated clock with advance. Accepted replies land in calls, and a tap on the box's OK drives a
// resend. Address, session, hooks and error texts are static state shared by the whole client, so
// SetUp fills the ones a command needs before anything is sent. The last test swaps in a real curl
// transport against a local server.
const std::string kBase = "http://game.test/";

// A client with its top layer, the UI library, the packaged error texts and a session.
class HttpQQTest : public testing_support::HarnessTest {
 protected:
  // The top layer comes first because the overlay and the message box are later looked up as its
  // children, for example top/YXTS_MC.
  void SetUp() override {
    GameGlobals::top = std::make_shared<rt::Sprite>();
    GameGlobals::top->name = "top";
    app.stage().addChild(GameGlobals::top);
    // The core symbols (the request overlay, the message box and their parts) are enough.
    auto& lib = LoadSwf::Instance().library();
    // A directory iterator visits files in no fixed order, so nothing may depend on which symbol
    // is added first.
    for (auto& f : fs::directory_iterator(fs::path(QL_RESOURCE_DIR) / "ui" / "myUI" / "core"))
      if (f.path().extension() == ".json") lib.addSymbolFile(f.path().string(), readFile(f.path()));
    // Stops here if the overlay or the box symbol did not load; otherwise the cause would surface
    // only as a puzzling failure in a later check.
    ASSERT_TRUE(lib.hasSymbol("YXJZYC_MC"));
    ASSERT_TRUE(lib.hasSymbol("YXTS_MC"));
    // Refusal tests compare translated texts, such as 金币不足 for err_coin, and those come from this
    // table.
    GameGlobals::errorInfo = HttpQQ::readErrorInfo(readFile(fs::path(QL_RESOURCE_DIR) / HttpQQ::kErrorFile));
    HttpQQ::_requestUrl = kBase;
    HttpQQ::setSession("tok-123", "9001", "2");
  }

  testing_support::ScriptedHttp& http() { return app.http(); }
  // The result stays with the entry that was last at the time of the call, so ask again after each
  // send or resend.
  const rt::HttpRequest& lastSent() { return http().sent.back(); }
  static std::string field(const rt::HttpRequest& r, const std::string& k) {
    for (auto& [name, v] : r.form)
      if (name == k) return v;
    return "<none>";
  }
  // Reads the simulated clock, which moves only when a test advances it. Call it before time moves
  // on from the send being checked, or the two stamps differ.
  std::string stamp() { return std::to_string(static_cast<long long>(app.rt().epochMs())); }
  bool boxOpen() { return TiShi::getInstance().isOpen(); }
  std::string boxText() { return TiShi::getInstance().text(); }
  void tapOk() { app.tap("top/YXTS_MC/mcc/yes_bt"); }
  // Sends with a recording callback.
  void send(const std::string& cmd, Json fields = {}, const std::string& method = "post", bool token = true,
            bool isAddTime = true) {
    // The false before isAddTime keeps the loading overlay on; passing true there, as the overlay
    // test does, suppresses it. The callback holds the fixture and its own copy of the command
    // name, so calls shows which request was answered, not merely which came last.
    HttpQQ::toRequest(
        cmd, [this, cmd](const Json& d) { calls.push_back({cmd, d}); }, std::move(fields), method, token, false,
        isAddTime);
  }
  // Filled in order of delivery. Tests that send in a loop clear it each round, or replies of
  // earlier rounds would be counted again.
  std::vector<std::pair<std::string, Json>> calls;
};

TEST_F(HttpQQTest, DefaultPostCarriesExactlyTokenAndVersionToTheStampedAddress) {
  send(HttpQQ::UserInfo);
  const auto& r = lastSent();
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url, kBase + "UserInfo?timestamp=" + stamp() + "&");
  // The exact size together with both pairs proves that nothing else slips into a command sent
  // without fields.
  ASSERT_EQ(r.form.size(), 2u);
  EXPECT_EQ(r.form[0], (std::pair<std::string, std::string>{"token", "tok-123"}));
  EXPECT_EQ(r.form[1], (std::pair<std::string, std::string>{"version", "3.1.0"}));
  EXPECT_TRUE(HttpQQ::isLoadingShown());
  // The overlay must be the last child, so that it is drawn above everything else in the layer.
  // The condition keeps an empty layer from asking for a child at index -1.
  EXPECT_EQ(GameGlobals::top->numChildren() ? GameGlobals::top->getChildAt(GameGlobals::top->numChildren() - 1)->name
                                            : "",
            "YXJZYC_MC");
  EXPECT_TRUE(rt::child<rt::MovieClip>(app.find("top/YXJZYC_MC"), "loadMc")->isPlaying());
  EXPECT_TRUE(HttpQQ::isTimeoutRunning());
}

// The separator depends on whether the address already holds a question mark anywhere: UserInfo
// gains ?timestamp=, while Env? and Cmd?a=1 gain &timestamp=, even where nothing follows the
// question mark. The result ends in & in each case.
TEST_F(HttpQQTest, TimestampAppendsAfterQuestionMarkOrAmpersand) {
  struct Case {
    std::string address, expected;
  } cases[] = {
      {kBase + "UserInfo", kBase + "UserInfo?timestamp=" + stamp() + "&"},
      {kBase + "Env?", kBase + "Env?&timestamp=" + stamp() + "&"},
      {kBase + "Cmd?a=1", kBase + "Cmd?a=1&timestamp=" + stamp() + "&"},
  };
  for (auto& c : cases) EXPECT_EQ(HttpQQ::timestamp(c.address), c.expected);
}

TEST_F(HttpQQTest, FieldsTravelAsTextsInOrderWithTokenAndVersionLast) {
  // The fields are deliberately not in alphabetical order: if Json sorted its keys, baby would
  // precede eid and the comparison would fail. The array must travel as compact JSON text, and
  // null as an empty text instead of being left out.
  send(HttpQQ::EquipTakeOn, Json{{"eid", 12}, {"baby", "1"}, {"rate", 0.5}, {"on", true}, {"ids", {3, 4}},
                                 {"none", nullptr}});
  const auto& f = lastSent().form;
  std::vector<std::pair<std::string, std::string>> want = {{"eid", "12"},    {"baby", "1"},     {"rate", "0.5"},
                                                           {"on", "true"},   {"ids", "[3,4]"},  {"none", ""},
                                                           {"token", "tok-123"}, {"version", "3.1.0"}};
  EXPECT_EQ(f, want);
}

TEST_F(HttpQQTest, VersionCheckIsAPlainGetWithoutTokenAndGetsTheWholeReply) {
  send(HttpQQ::Env, Json{{"date", "201907012"}, {"version", GameGlobals::version}}, "get", false, false);
  const auto& r = lastSent();
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.url, kBase + "Env?");
  EXPECT_EQ(field(r, "token"), "<none>");
  // The two fields are the caller's own date and version; with the token flag off the client adds
  // neither a token nor a second version.
  EXPECT_EQ(r.form.size(), 2u);
  // This reply has no code, which would get it dropped for an ordinary command such as UserBag.
  // Here it must arrive whole, since the callback reads error from its top level.
  http().answer(R"({"error": "continue", "env": "test"})");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(rt::jstr(calls[0].second, "error"), "continue");
  EXPECT_FALSE(HttpQQ::isLoadingShown());
}

TEST_F(HttpQQTest, SuccessHandsDataToTheCallbackAndClearsOverlayAndTimeout) {
  struct Case {
    const char* body;
    Json expected;
  } cases[] = {
      {R"({"code":0,"msg":"","data":{"eid":5,"baby":1}})", Json{{"eid", 5}, {"baby", 1}}},
      {R"({"code":0,"msg":""})", Json()},  // no data: the callback still runs, with an empty value
      {R"({"code":"0","data":[1,2]})", Json::array({1, 2})},
  };
  // A code of 0 counts as success whether it is a number or the text "0", and only the data part
  // is handed on, so code and msg never reach the callback.
  for (auto& c : cases) {
    calls.clear();
    send(HttpQQ::EquipTakeOn);
    ASSERT_TRUE(http().answer(c.body));
    ASSERT_EQ(calls.size(), 1u) << c.body;
    EXPECT_EQ(calls[0].second, c.expected) << c.body;
    EXPECT_FALSE(HttpQQ::isLoadingShown());
    EXPECT_FALSE(HttpQQ::isTimeoutRunning());
    EXPECT_FALSE(boxOpen());
  }
}

// The rule depends on command and message together. 开放时间未到 is shown as it stands for ArenaPK, but
// for ExploreMove it becomes the tomb text and OK then calls goToMountain2. Likewise UserLogin
// calls showLogin for the err_ codes listed here, but not for 该服暂未开通.
TEST_F(HttpQQTest, RefusalsFollowTheirCommandsRule) {
  struct Case {
    const char* command;
    const char* msg;
    const char* box;
    int login, npcGone, mountain;  // hook calls expected (mountain after OK)
  } cases[] = {
      {HttpQQ::UserEvent, "err token", "账号在别处登录", 0, 0, 0},
      {HttpQQ::FindFragment, "err_had_find", "今日残卷已找到，明日再来哦", 0, 0, 0},
      {HttpQQ::ArenaPK, "开放时间未到", "开放时间未到", 0, 0, 0},
      {HttpQQ::UserLogin, "该服暂未开通", "该服暂未开通", 0, 0, 0},
      {HttpQQ::UserLogin, "err_user", "用户名或密码错误", 1, 0, 0},
      {HttpQQ::UserLogin, "err_pass", "用户名或密码错误", 1, 0, 0},
      {HttpQQ::UserLogin, "err_coin", "金币不足", 1, 0, 0},
      {HttpQQ::ForecourtNpc, "该npc已消失", "该npc已消失", 0, 1, 0},
      {HttpQQ::ForecourtNpc, "err_coin", "金币不足", 0, 0, 0},
      {HttpQQ::ExploreMove, "开放时间未到", "古墓现已关闭，请点确定按钮退出古墓", 0, 0, 1},
      {HttpQQ::ExploreMove, "err_item", "物品不足", 0, 0, 0},
  };
  for (auto& c : cases) {
    int login = 0, npc = 0, mountain = 0;
    // The hooks refer to this round's counters, which die with the round, so they have to be set
    // anew before each send.
    HttpQQ::showLogin = [&] { ++login; };
    HttpQQ::closeYuanZiQiYu = [&] { ++npc; };
    HttpQQ::goToMountain2 = [&] { ++mountain; };
    calls.clear();
    send(c.command);
    ASSERT_TRUE(http().refuse(c.command, 1, c.msg));
    EXPECT_TRUE(calls.empty()) << c.command << " " << c.msg;
    EXPECT_TRUE(boxOpen());
    EXPECT_EQ(boxText(), c.box) << c.command << " " << c.msg;
    EXPECT_EQ(login, c.login) << c.command << " " << c.msg;
    EXPECT_EQ(npc, c.npcGone) << c.command << " " << c.msg;
    // Must still be zero while the box is open: the player leaves the tomb only by confirming.
    EXPECT_EQ(mountain, 0);
    tapOk();
    EXPECT_EQ(mountain, c.mountain) << c.command << " " << c.msg;
    // Checked after the tap, because OK on a refusal box must not resend, unlike OK on a time-out
    // or network failure box.
    EXPECT_TRUE(http().pending.empty()) << "a refusal is never resent";
  }
}

TEST_F(HttpQQTest, RefusedVersionCheckAfterAResendStillReachesItsCallbackWhole) {
  // The first sending has the timestamp switched off, so the stamp seen after the resend can only
  // come from the resend itself.
  send(HttpQQ::Env, Json{{"date", "201907012"}}, "get", false, false);
  http().fail();
  tapOk();
  // The resend carries the timestamp and goes through the envelope check.
  EXPECT_EQ(lastSent().url, kBase + "Env?&timestamp=" + stamp() + "&");
  http().answer(R"({"code": 1, "msg": "x", "error": "continue"})");
  ASSERT_EQ(calls.size(), 1u);
  // The error field stands outside any data part, so finding it shows that the reply was passed on
  // whole. For other commands, code 1 would have opened a box.
  EXPECT_EQ(rt::jstr(calls[0].second, "error"), "continue");
  EXPECT_FALSE(boxOpen());
}

TEST_F(HttpQQTest, BadRepliesAreDroppedWithoutBoxOrCallback) {
  const char* bodies[] = {"<html>502</html>", "", "[1,2]", "42", R"({"msg":"no code here"})", R"({"code":0,)"};
  // Covers text that is not JSON, an empty body, JSON that is no object, an object without a code,
  // and a truncated object. Even a dropped reply has to stop the time-out, or a resend box would
  // appear 15 seconds after the send.
  for (const char* body : bodies) {
    send(HttpQQ::UserBag);
    ASSERT_TRUE(http().answer(body));
    EXPECT_TRUE(calls.empty()) << body;
    EXPECT_FALSE(boxOpen()) << body;
    EXPECT_FALSE(HttpQQ::isLoadingShown()) << body;
    EXPECT_FALSE(HttpQQ::isTimeoutRunning()) << body;
  }
}

// The failure callback hears of every end without the reply callback, once, and only
// then: after a refusal's box or a dropped reply; a time-out or network failure waits
// for its resend, which carries the callback on.
TEST_F(HttpQQTest, TheFailureCallbackHearsOfEveryEndWithoutAReply) {
  int failed = 0;
  std::optional<HttpQQ::Ended> how;
  auto sendWatched = [this, &failed, &how](const std::string& cmd) {
    HttpQQ::toRequest(
        cmd, [this, cmd](const Json& d) { calls.push_back({cmd, d}); }, {}, "post", true, false, true,
        [this, &failed, &how](HttpQQ::Ended ended) {
          ++failed;
          how = ended;
          // Reply callback and failure callback exclude each other, so nothing may have been
          // recorded by now.
          EXPECT_TRUE(calls.empty());
        });
  };
  struct Case {
    const char* name;
    std::function<void()> answer;
    int failures;
    bool box;
    std::optional<HttpQQ::Ended> how;
  };
  const Case cases[] = {
      {"accepted", [this] { http().ok(HttpQQ::ChatReceive); }, 0, false, std::nullopt},
      {"refused", [this] { http().refuse(HttpQQ::ChatReceive, 1, "err_msg_time"); }, 1, true, HttpQQ::Ended::Refused},
      {"no envelope", [this] { http().answer("<html>502</html>"); }, 1, false, HttpQQ::Ended::Dropped},
      {"network failure", [this] { http().fail(HttpQQ::ChatReceive); }, 0, true, std::nullopt},
      {"time-out", [this] { app.advance(15000); }, 0, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failed = 0;
    how.reset();
    calls.clear();
    sendWatched(HttpQQ::ChatReceive);
    // In the time-out case this advances exactly the 15000 ms limit. The request then waits for
    // its resend, which is why no failure is counted yet.
    c.answer();
    EXPECT_EQ(failed, c.failures);
    EXPECT_EQ(how, c.how);
    EXPECT_EQ(boxOpen(), c.box);
    if (boxOpen()) tapOk();
    // After the network failure and the time-out, OK has just sent the request again. Dropping it
    // leaves the next round with only its own request to answer.
    http().pending.clear();
  }

  // A resend that is refused in turn ends the request: one failure.
  failed = 0;
  sendWatched(HttpQQ::ChatReceive);
  http().fail(HttpQQ::ChatReceive);
  tapOk();
  ASSERT_EQ(http().count(HttpQQ::ChatReceive), 1u);
  http().refuse(HttpQQ::ChatReceive, 1, "err_msg_time");
  // The network failure adds nothing because the resend carries the callback on; only the refusal
  // of the resend ends the request, so the count is 1 and not 2.
  EXPECT_EQ(failed, 1);
}

TEST_F(HttpQQTest, ErrorTextTurnsBackslashNIntoALineBreak) {
  // The C++ literal holds a backslash followed by the letter n, as the text file would, and not a
  // real line break.
  GameGlobals::errorInfo.insert(GameGlobals::errorInfo.begin(), {"err_two", "第一行\\n第二行"});
  EXPECT_EQ(HttpQQ::getErrorInfo("err_two"), "第一行\n第二行");
  EXPECT_EQ(HttpQQ::getErrorInfo("err_pk_num"), "次数已用完");
  // A text that matches no code comes back unchanged. Refusals whose msg is already a readable
  // sentence, such as 该服暂未开通, depend on this.
  EXPECT_EQ(HttpQQ::getErrorInfo("该npc已消失"), "该npc已消失");
  EXPECT_EQ(HttpQQ::getErrorInfo("err_coin "), "err_coin ") << "codes match exactly";
  EXPECT_EQ(HttpQQ::getErrorInfo(""), "");
}

TEST_F(HttpQQTest, TimeoutCancelsTheRequestAndItsOkResendsTheSameFields) {
  send(HttpQQ::GiveGift, Json{{"id", 7}});
  // Copied now because the cancellation removes the pending entry; the copy lets the test deliver
  // a reply afterwards.
  auto late = http().pending[0].done;
  rt::RequestId id = http().pending[0].id;
  // Pins the limit from both sides: nothing happens at 14999 ms, and one more millisecond triggers
  // the time-out.
  app.advance(14999);
  EXPECT_FALSE(boxOpen());
  app.advance(1);
  EXPECT_EQ(http().cancelled, std::vector<rt::RequestId>{id});
  EXPECT_FALSE(HttpQQ::isLoadingShown());
  EXPECT_FALSE(HttpQQ::isTimeoutRunning());
  ASSERT_TRUE(boxOpen());
  EXPECT_EQ(boxText(), "服务器正被六大门派围攻，请稍候再访问");

  // A transport that delivers the cancelled reply anyway changes nothing.
  rt::HttpResult r;
  r.ok = true;
  r.status = 200;
  r.body = R"({"code":0,"data":{}})";
  // By now the request has been given up and its box is open. Accepting this reply would run the
  // callback once here and again after the resend.
  late(r);
  EXPECT_TRUE(calls.empty());

  // Moves the clock so that the resend gets a new stamp; without it the two addresses would be
  // equal and the inequality check below would fail.
  app.advance(2000);
  tapOk();
  ASSERT_EQ(http().sentCount(HttpQQ::GiveGift), 2u);
  EXPECT_EQ(lastSent().form, http().sent[0].form);
  EXPECT_EQ(lastSent().url, kBase + "GiveGift?timestamp=" + stamp() + "&");
  EXPECT_NE(lastSent().url, http().sent[0].url);
  EXPECT_TRUE(HttpQQ::isLoadingShown());
  http().ok(HttpQQ::GiveGift, Json{{"ok", 1}});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, HttpQQ::GiveGift);
}

// One timer serves all requests, and a later send does not restart it. UserEvent starts it at 0
// and ReapCoin goes out at 10000, so it fires at 15000, when ReapCoin has waited only 5000 ms.
// Still it is ReapCoin, the latest, that is cancelled and offered for resending.
TEST_F(HttpQQTest, TimeoutRunsFromTheFirstUnansweredCallAndCancelsOnlyTheLatest) {
  send(HttpQQ::UserEvent);
  app.advance(10000);
  send(HttpQQ::ReapCoin, Json{{"n", 1}});
  app.advance(5000);
  ASSERT_TRUE(boxOpen());
  EXPECT_EQ(http().count(HttpQQ::UserEvent), 1u) << "the earlier request stays in flight";
  EXPECT_EQ(http().count(HttpQQ::ReapCoin), 0u);
  // A reply to the earlier request is still accepted while the time-out box is open, and it does
  // not change what OK resends.
  http().ok(HttpQQ::UserEvent, Json{{"info", 1}});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, HttpQQ::UserEvent);
  tapOk();
  EXPECT_EQ(http().sentCount(HttpQQ::ReapCoin), 2u);
  EXPECT_EQ(http().sentCount(HttpQQ::UserEvent), 1u);
}

TEST_F(HttpQQTest, AnyReplyStopsTheSharedTimeout) {
  send(HttpQQ::UserEvent);
  send(HttpQQ::ReapCoin);
  http().ok(HttpQQ::ReapCoin);
  EXPECT_FALSE(HttpQQ::isTimeoutRunning());
  EXPECT_FALSE(HttpQQ::isLoadingShown()) << "the first reply removes the overlay";
  // Twice the limit passes with UserEvent still unanswered and no box opens: the reply to ReapCoin
  // stopped the timer for both.
  app.advance(30000);
  EXPECT_FALSE(boxOpen());
  EXPECT_EQ(http().count(HttpQQ::UserEvent), 1u);
}

TEST_F(HttpQQTest, NetworkFailureOffersToResendThatRequestNotANewerOne) {
  send(HttpQQ::UserEvent, Json{{"a", 1}});
  send(HttpQQ::ReapCoin, Json{{"b", 2}});
  // Fails the older of two requests. Unlike the time-out, which acts on the latest, a network
  // failure box belongs to the request that failed, so OK must send the field a and not b.
  http().fail(HttpQQ::UserEvent);
  ASSERT_TRUE(boxOpen());
  EXPECT_EQ(boxText(), "服务器繁忙");
  EXPECT_FALSE(HttpQQ::isTimeoutRunning());
  tapOk();
  EXPECT_EQ(http().sentCount(HttpQQ::UserEvent), 2u);
  EXPECT_EQ(http().sentCount(HttpQQ::ReapCoin), 1u) << "the request still in flight is not sent twice";
  EXPECT_EQ(field(lastSent(), "a"), "1");
}

TEST_F(HttpQQTest, HttpErrorStatusCountsAsNetworkFailure) {
  send(HttpQQ::UserBag);
  rt::HttpResult r;
  // The transport itself reports success; only the status of 502 makes this a failure. The body is
  // therefore not judged as an envelope, which would have dropped it without a box.
  r.ok = true;
  r.status = 502;
  r.body = "Bad Gateway";
  // Copied out first, since clearing pending destroys the stored callback.
  auto done = http().pending[0].done;
  http().pending.clear();
  done(r);
  ASSERT_TRUE(boxOpen());
  EXPECT_EQ(boxText(), "服务器繁忙");
}

TEST_F(HttpQQTest, EachReplyUsesItsOwnCallbackOnceEvenIfDeliveredTwice) {
  send(HttpQQ::UserEvent);
  send(HttpQQ::ExploreMove);
  // Kept so that the same request can be completed a second time after its normal reply.
  auto first = http().pending[0].done;
  int goMountain = 0;
  HttpQQ::goToMountain2 = [&] { ++goMountain; };
  http().refuse(HttpQQ::ExploreMove, 1, "开放时间未到");
  EXPECT_EQ(boxText(), "古墓现已关闭，请点确定按钮退出古墓");
  http().ok(HttpQQ::UserEvent, Json{{"x", 1}});
  rt::HttpResult again;
  again.ok = true;
  again.status = 200;
  again.body = R"({"code":0,"data":{"x":2}})";
  // The second delivery carries x=2, while the recorded value must stay x=1 with a single call.
  first(again);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].second, Json({{"x", 1}}));
  tapOk();
  EXPECT_EQ(goMountain, 1) << "the tomb closes even with another command in flight";
}

TEST_F(HttpQQTest, TwoRefusalsInARowLeaveOneBoxTheSecond) {
  send(HttpQQ::Buy);
  send(HttpQQ::ItemSell);
  http().refuse(HttpQQ::Buy, 1, "err_coin");
  http().refuse(HttpQQ::ItemSell, 1, "err_item");
  EXPECT_EQ(boxText(), "物品不足");
  int boxes = 0;
  // Adds 1 for each child with the box's name, so a second box stacked under the first would show
  // up as 2.
  for (auto& c : GameGlobals::top->children()) boxes += c->name == "YXTS_MC";
  EXPECT_EQ(boxes, 1);
}

TEST_F(HttpQQTest, OverlayIsSkippedWithFullLoadAndResentWithTheSameFlag) {
  // The last true is the flag that suppresses the overlay. It must be remembered with the request,
  // or the resend after the failure would show one.
  HttpQQ::toRequest(HttpQQ::UserEvent, nullptr, {}, "post", true, true);
  EXPECT_FALSE(HttpQQ::isLoadingShown());
  http().fail();
  tapOk();
  EXPECT_FALSE(HttpQQ::isLoadingShown());
  // Only the resend counts; the failed sending must have left the count, or it would be 2.
  EXPECT_EQ(HttpQQ::inFlight(), 1);
}

TEST_F(HttpQQTest, ResendCarriesTheCurrentToken) {
  send(HttpQQ::UserInfo);
  http().fail();
  // The session changes while the failure box is open. The resend must add the token at sending
  // time; one stored with the first sending would still be tok-123.
  HttpQQ::setSession("tok-new", "9001", "2");
  tapOk();
  EXPECT_EQ(field(lastSent(), "token"), "tok-new");
  // The second and third session arguments are joined by an underscore: 9001 and 2 give 9001_2.
  EXPECT_EQ(HttpQQ::usid, "9001_2");
}

// A handler that throws is contained, so that the player's client goes on, and reported
// as a fault, so that the harness (and the hostile sweep's case) sees it.
TEST_F(HttpQQTest, ThrowingCallbackIsContainedAndTheClientGoesOn) {
  HttpQQ::toRequest(HttpQQ::UserBag, [](const Json&) { throw rt::MissingChild("broken symbol"); });
  EXPECT_NO_THROW(http().ok(HttpQQ::UserBag));
  HttpQQ::toRequest(
      HttpQQ::UserBag, [](const Json&) {}, {}, "post", true, false, true,
      [](HttpQQ::Ended) { throw std::runtime_error("broken failure handler"); });
  // This reply has no envelope and is dropped, which is what makes the failure callback run and
  // throw.
  EXPECT_NO_THROW(http().answer(HttpQQ::UserBag, "<html>"));
  ASSERT_EQ(app.faults().size(), 2u);
  // A fault has to name the command as well as the exception's text, so that the broken handler
  // can be found.
  EXPECT_NE(app.faults()[0].find("UserBag"), std::string::npos) << app.faults()[0];
  EXPECT_NE(app.faults()[0].find("broken symbol"), std::string::npos) << app.faults()[0];
  EXPECT_NE(app.faults()[1].find("broken failure handler"), std::string::npos) << app.faults()[1];
  send(HttpQQ::UserBag);
  http().ok(HttpQQ::UserBag);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(app.faults().size(), 2u) << "a handler that works is no fault";
}

TEST_F(HttpQQTest, DebugOutputNeverShowsTheTokenOrPasswords) {
  std::vector<std::string> lines;
  HttpQQ::logSink = [&](const std::string& l) { lines.push_back(l); };
  HttpQQ::setSession("SECRET-TOKEN-77", "9001", "2");
  // One plain field, user, travels among the secret ones, so the test can tell masking from
  // logging nothing at all.
  send(HttpQQ::UserLogin, Json{{"user", "zhang"}, {"pass", "p4ss-word"}, {"pwd", "pwd-value"}, {"mobile", "13800138000"},
                                  {"email", "hero@qingluo.cn"}});
  app.advance(15000);  // time-out
  tapOk();             // resend
  http().fail();       // network failure
  tapOk();
  http().refuse(HttpQQ::UserLogin, 1, "err_pass");
  send(HttpQQ::Env, {}, "get", true);
  rt::HttpResult r;
  // The secret sits in the transport's own error text, not in a field, so masking the form alone
  // would not hide it.
  r.error = "could not connect to http://game.test/Env?token=SECRET-TOKEN-77";
  auto done = http().pending[0].done;
  http().pending.clear();
  done(r);

  // Without this minimum, a client that logged nothing would pass the loop below.
  ASSERT_GE(lines.size(), 6u);
  bool sawUser = false;
  for (auto& l : lines) {
    EXPECT_EQ(l.find("SECRET-TOKEN-77"), std::string::npos) << l;
    EXPECT_EQ(l.find("p4ss-word"), std::string::npos) << l;
    EXPECT_EQ(l.find("pwd-value"), std::string::npos) << l;
    EXPECT_EQ(l.find("13800138000"), std::string::npos) << l;
    EXPECT_EQ(l.find("hero"), std::string::npos) << l;
    sawUser = sawUser || l.find("user=zhang") != std::string::npos;
  }
  EXPECT_TRUE(sawUser) << "ordinary fields are shown";
}

// A transport's error text may quote the form, or the values alone: every secret is
// masked by its field's name wherever the pair stands, and by the values the request sent.
TEST_F(HttpQQTest, FailureTextsThatQuoteTheFormShowNoSecret) {
  std::vector<std::string> lines;
  HttpQQ::logSink = [&](const std::string& l) { lines.push_back(l); };
  HttpQQ::setSession("SECRET-TOKEN-77", "9001", "2");
  // The pwd value contains an ampersand and a space, so a mask that ends at the first ampersand
  // would leave pass word in sight.
  const Json fields{{"user", "zhang"}, {"mobile", "13800138000"}, {"code", "482913"}, {"pwd", "n3w&pass word"},
                    {"email", "hero@qingluo.cn"}};
  // Fragments instead of whole values, so partly masked ones are caught too. pass%20word covers
  // the encoded form, and hero covers the email address in both forms.
  const std::string secrets[] = {"SECRET-TOKEN-77", "13800138000", "482913", "n3w", "pass word", "pass%20word", "hero"};
  const struct {
    std::string error;
    bool showsUser;
  } cases[] = {
      {"upload failed with mobile=13800138000&code=482913&user=zhang", true},
      {"send failed (mobile=13800138000, code=482913)", false},
      {"POST http://game.test/MobileResetPwd?timestamp=1& body user=zhang&mobile=13800138000&code=482913&"
       "pwd=n3w%26pass%20word&email=hero%40qingluo.cn&token=SECRET-TOKEN-77&version=3.1.0",
       true},
      {"server closed: \"Mobile=13800138000\"", false},
      {R"(reply was {"mobile":"13800138000","pwd":"n3w&pass word","code":"482913"})", false},
      {"13800138000 hero@qingluo.cn 482913 hero%40qingluo.cn SECRET-TOKEN-77", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    lines.clear();
    send(HttpQQ::MobileResetPwd, fields);
    ASSERT_TRUE(http().fail(HttpQQ::MobileResetPwd, c.error));
    ASSERT_FALSE(lines.empty());
    // The failure line is the newest one only until OK is tapped, as the resend follows from
    // there.
    const std::string& failed = lines.back();
    EXPECT_EQ(failed.find("failed"), 0u) << failed;
    for (const std::string& secret : secrets) EXPECT_EQ(failed.find(secret), std::string::npos) << failed;
    // showsUser tells whether the error text itself quotes user=zhang: masking must leave it
    // readable there, and must not bring it into texts that lack it.
    EXPECT_EQ(failed.find("user=zhang") != std::string::npos, c.showsUser) << "ordinary fields are shown: " << failed;
    tapOk();
    http().pending.clear();
  }
}

// ---------- the error-text file ----------

TEST_F(HttpQQTest, PackagedErrorFileHoldsTheFortyFiveItemsInOrder) {
  std::string text = readFile(fs::path(QL_RESOURCE_DIR) / HttpQQ::kErrorFile);
  ASSERT_GE(text.size(), 3u);
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << "UTF-8 with a byte-order mark";
  // The mark takes three bytes, so the XML declaration starts at offset 3.
  EXPECT_EQ(text.compare(3, 5, "<?xml"), 0);
  auto rows = HttpQQ::readErrorInfo(text);
  ASSERT_EQ(rows.size(), 45u);
  struct Spot {
    size_t index;
    const char* name;
    const char* intr;
  } spots[] = {{0, "err_uid", "错误用户数据"},
               {21, "exist_nickname", "呢称已存在"},
               {26, "err_pk_num", "次数已用完"},
               {27, "err token", "账号在别处登录"},
               {33, "err_lv", "三级及以上少侠才能使用千里传音"},
               {44, "err_item_lv", "您的等级过低"}};
  // The spots include the first and the last row, 0 and 44, so a missing, extra or swapped item
  // shows up as a shifted text even when the total is right.
  for (auto& s : spots) {
    EXPECT_EQ(rows[s.index].name, s.name);
    EXPECT_EQ(rows[s.index].intr, s.intr);
  }
  for (auto& row : rows) EXPECT_FALSE(row.name.empty() || row.intr.empty());
}

TEST_F(HttpQQTest, DamagedErrorFilesNeverThrow) {
  struct Case {
    const char* xml;
    std::vector<ErrorInfoRow> rows;
  } cases[] = {
      {"", {}},
      {"not xml at all <", {}},
      {"<lang><word/></lang>", {}},
      {"<lang><error><item><name>a</name></item><item><intr>t</intr></item></error></lang>", {{"a", ""}, {"", "t"}}},
      {"<other><error><item><name>a</name><intr>b</intr></item></error></other>", {{"a", "b"}}},
      {"<lang><error><item><name>a</name><intr>b</intr></item>", {}},  // truncated
  };
  // An item that lacks one part is kept with an empty text for it, and the root's name does not
  // matter. A truncated file gives no rows, not even the item that was complete before the break.
  for (auto& c : cases) {
    auto rows = HttpQQ::readErrorInfo(c.xml);
    ASSERT_EQ(rows.size(), c.rows.size()) << c.xml;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].name, c.rows[i].name);
      EXPECT_EQ(rows[i].intr, c.rows[i].intr);
    }
  }
  // An empty code never matches an item that lacks its name.
  GameGlobals::errorInfo = HttpQQ::readErrorInfo(cases[3].xml);
  EXPECT_EQ(HttpQQ::getErrorInfo(""), "");
}

TEST_F(HttpQQTest, LoadErrorInfoReadsThePackagedFile) {
  // SetUp has already filled the table; emptying it shows that the 45 rows come from this load.
  GameGlobals::errorInfo.clear();
  std::optional<bool> ok;
  HttpQQ::loadErrorInfo([&](bool b) { ok = b; });
  // The answer may take a few frames. The loop ends at the first one, and five frames without an
  // answer fail the check below instead of hanging.
  for (int i = 0; i < 5 && !ok; ++i) app.frame();
  ASSERT_TRUE(ok.has_value());
  EXPECT_TRUE(*ok);
  EXPECT_EQ(GameGlobals::errorInfo.size(), 45u);
}

// ---------- over real loopback ----------

#ifdef QL_HAVE_DEVSERVER
TEST_F(HttpQQTest, FormFieldsReachTheServerOneByOne) {
  std::string tmpl = (fs::temp_directory_path() / "ql-httpqq-XXXXXX").string();
  // mkdtemp replaces the six X in place, so it needs the string's own writable buffer.
  fs::path dir = mkdtemp(tmpl.data());
  fs::create_directories(dir / "replies" / "commands");
  // The temporary stream closes at the end of the statement, so the reply is complete on disk
  // before the server starts.
  std::ofstream(dir / "replies" / "commands" / "UserCreate.json") << R"({"code":0,"msg":"","data":{"uid":1}})";
  auto server = std::make_unique<ql::devserver::DevServer>(dir / "replies", dir / "requests.log");
  // The port comes from start, so the address can be set only once the server is running.
  HttpQQ::_requestUrl = "http://127.0.0.1:" + std::to_string(server->start(0)) + "/";
  app.rt().http = rt::makeCurlTransport();

  // Unless the ampersand and equals sign are encoded, the name would end after 小侠 and a second
  // token field would follow.
  const std::string nick = "小侠&token=x";
  for (const char* method : {"post", "get"}) {
    calls.clear();
    send(HttpQQ::UserCreate, Json{{"nickname", nick}, {"sex", 1}}, method);
    // The reply crosses a real socket, so the wait is limited by wall-clock time, while each
    // advance lets the client's simulated time go on.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (calls.empty() && std::chrono::steady_clock::now() < deadline) {
      app.advance(34);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(calls.size(), 1u) << method;
  }
  app.rt().http.reset();  // closes the kept-alive connection before the server stops
  server->stop();

  std::istringstream log(readFile(dir / "requests.log"));
  std::string line;
  int n = 0;
  while (std::getline(log, line)) {
    Json req = Json::parse(line);
    // The same fields travel in the body for POST and in the query for GET, and both must decode
    // to the same values.
    const Json& form = req["method"] == "POST" ? req["form"] : req["query"];
    EXPECT_EQ(form["nickname"], nick) << line;
    // The log shows a fixed marker where the token was, so the real token is not what to compare
    // with.
    EXPECT_EQ(form["token"], "<token>") << line;
    EXPECT_EQ(form["sex"], "1") << line;
    ++n;
  }
  // One line for each method; an empty log would otherwise pass the loop unchecked.
  EXPECT_EQ(n, 2);
  std::error_code ec;
  // The error_code form does not throw, so a failed clean-up cannot fail the test.
  fs::remove_all(dir, ec);
}
#endif

}  // namespace
