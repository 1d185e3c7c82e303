// The 30-second poll, the server clock and its day change, the day's hidden fragment,
// the ad-view reward and the luck countdown.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "core/TiShi.h"
#include "entry/GameFace.h"
#include "inventory/HuoDeWuPing.h"
#include "martial/HuoDeCanJuan.h"
#include "qingluo_fixture.h"

namespace qingluo_test {
namespace {

// Each test starts with no request waiting. http().count() sees only unanswered requests, so it
// counts what the test itself provokes, while sent() also includes the first poll made here.
class PollTest : public QingLuoTest {
 protected:
  // Signed in, first snapshot and first poll answered; the next tick is 30 s away.
  void SetUp() override {
    enterGame();
    answerPoll();
    answerEvent();
    ASSERT_TRUE(http().pending.empty());
  }
  Json pollAt(double serverSeconds) {
    Json info = samplePoll();
    info["serverTime"] = serverSeconds;
    return info;
  }
};

TEST_F(PollTest, TicksPollWhileAllowedAndFollowWithEvent) {
  app.advance(29990);
  EXPECT_EQ(http().count("UserEvent"), 0u);
  app.advance(20);
  ASSERT_EQ(http().count("UserEvent"), 1u);
  EXPECT_EQ(http().find("UserEvent")->field("token"), "tok-9");
  answerPoll();
  EXPECT_EQ(http().count("Event"), 1u);
  EXPECT_EQ(rt::jnum(store()["info"], "serverTime"), 1767254430);
}

TEST_F(PollTest, PausedPollSkipsTicksAndResumesAtTheNextOne) {
  // While isString is false the timer's ticks pass without a request, and setting it back sends
  // nothing by itself. At 95 + 24 = 119 s there is still only the poll from SetUp; 1.1 s later the
  // tick at 120 s sends the second.
  GameGlobals::isString = false;
  app.advance(95000);
  EXPECT_EQ(sent("UserEvent"), 1u) << "ticks at 30, 60 and 90 s send nothing";
  GameGlobals::isString = true;
  app.advance(24000);
  EXPECT_EQ(sent("UserEvent"), 1u);
  app.advance(1100);
  EXPECT_EQ(sent("UserEvent"), 2u) << "the tick at 120 s polls";
}

TEST_F(PollTest, ANewServerDayReloadsTheSnapshotInsteadOfApplying) {
  struct Case {
    const char* what;
    double serverSeconds;
  };
  // The snapshot's server day is 1 January (UTC+8); forward and backward both change the day.
  for (const Case& c : {Case{"next day", 1767254400.0 + 86400}, Case{"backwards", 1767254400.0 - 86400}}) {
    SCOPED_TRACE(c.what);
    main->loadUserEvent(true);
    answerPoll(pollAt(c.serverSeconds));
    // A reply from another day asks for a new snapshot, and Event has to wait until the poll after
    // that snapshot is answered.
    EXPECT_EQ(http().count("Event"), 0u);
    ASSERT_EQ(http().count("UserInfo"), 1u);
    EXPECT_FALSE(main->isAddGame);
    // The sample snapshot puts the day back to 1 January, so the poll after it agrees with it and
    // both cases start from the same day.
    answerSnapshot();
    EXPECT_EQ(http().count("UserEvent"), 1u);
    answerPoll();
    EXPECT_EQ(http().count("Event"), 1u);
    answerEvent();
  }
}

// 1767254400 is 16:00 on 1 January in UTC+8, and an hour less is 15:00 on the same date, so
// nothing is reloaded. nowDate holds milliseconds, hence the factor of 1000.
TEST_F(PollTest, AServerTimeBackwardsOnTheSameDayIsTakenAsSent) {
  main->loadUserEvent(true);
  answerPoll(pollAt(1767254400.0 - 3600));
  EXPECT_DOUBLE_EQ(main->nowDate, (1767254400.0 - 3600) * 1000);
  EXPECT_EQ(http().count("Event"), 1u);
}

// A missing serverTime must not be read as 0, which would move both the clock and the day. The
// poll still goes on to Event.
TEST_F(PollTest, APollWithoutAServerTimeKeepsTheClock) {
  const double clock = main->nowDate;
  Json info = samplePoll();
  info.erase("serverTime");
  main->loadUserEvent(true);
  answerPoll(info);
  EXPECT_DOUBLE_EQ(main->nowDate, clock);
  EXPECT_EQ(http().count("Event"), 1u);
}

// An unusable time is dropped on its own: clock, stored serverTime and day stay as they were and
// Event still follows. The texts are spellings that parsers like strtod turn into NaN or infinity.
// The lowest 64-bit integer is written as a subtraction because its magnitude does not fit a long
// long literal.
TEST_F(PollTest, AServerTimeOutsideTheCalendarKeepsTheClock) {
  const double clock = main->nowDate;
  const Json stored = store()["info"]["serverTime"];
  for (const Json& t : {Json(9.2e15), Json(-9223372036854775807LL - 1), Json(1e308), Json("nan"), Json("inf"),
                        Json("-Infinity"), Json(8.64e12 + 1), Json(0)}) {
    SCOPED_TRACE(t.dump());
    main->loadUserEvent(true);
    Json info = samplePoll();
    info["serverTime"] = t;
    answerPoll(info);
    EXPECT_DOUBLE_EQ(main->nowDate, clock);
    EXPECT_EQ(store()["info"]["serverTime"], stored);
    EXPECT_EQ(http().count("UserInfo"), 0u) << "no change of day";
    ASSERT_EQ(http().count("Event"), 1u);
    answerEvent();
  }
}

TEST_F(PollTest, ServerDaysThatKeepChangingReloadAtMostOnceAPeriod) {
  // Every reply a day away from the last: a reload each time would poll again at once.
  double day = 1767254400.0;
  // Each poll reply moves the day on by 86400 s and a snapshot carries the latest poll's day, so
  // the poll after a reload disagrees with its snapshot again. The guard of 100 ends the loop
  // should reload and poll keep feeding each other.
  auto answerAll = [&] {
    for (int guard = 0; guard < 100 && !http().pending.empty(); ++guard) {
      if (http().count("UserEvent")) {
        day += 86400;
        answerPoll(pollAt(day));
      } else if (http().count("UserInfo")) {
        Json info = sampleInfo();
        info["serverTime"] = day;
        answerSnapshot(info);
      } else {
        answerEvent();
      }
    }
  };
  const size_t before = sent("UserEvent");
  for (int t = 0; t < 40; ++t) {
    app.advance(1000);
    answerAll();
  }
  // 40 s: the tick at 30 s, and the poll after its one reload.
  EXPECT_LE(sent("UserEvent") - before, 2u);
  // One snapshot came from signing in and one from the reload. The second poll names yet another
  // day, but a further reload has to wait for its period.
  EXPECT_LE(sent("UserInfo"), 2u);
}

// Well-formed replies with the wrong content, down to a list where a record belongs, must not stop
// the timer, or polling would end. Whether Event follows is left open, so it is answered only if
// it was sent.
TEST_F(PollTest, OddRepliesAreApplied) {
  Json odd = samplePoll();
  odd["playerEvents"] = Json::array({{{"status", 9999}, {"baby", 7}}, {{"status", "x"}}, 5});
  odd["babysInfo"] = {{"3", {{"state", 1}}}};
  for (const Json& info : {odd, Json::object(), Json::array({1})}) {
    main->loadUserEvent(true);
    ASSERT_TRUE(http().ok("UserEvent", {{"info", info}}));
    if (http().count("Event")) {
      ASSERT_TRUE(http().ok("Event", {{"info", "nothing"}}));
    }
  }
  EXPECT_TRUE(main->timer->running());
}

// A poll that got no usable answer is asked again at the next period, and a server that
// keeps failing is asked no more often than that. A refusal shows its box first: the
// period begins once the box is gone.
struct BadPoll {
  const char* name;
  std::function<void(testing_support::ScriptedHttp&, testing_support::TestApp&)> answer;
  // When the next period begins: at the poll's send, at the answer, or once the player
  // has closed the box the answer showed.
  enum From { Send, Answer, BoxClosed } from = Send;
};

// Pastes data in as raw text, so it may be broken JSON: the truncated case opens three braces in
// all and gets only the one closing brace added here.
std::string envelopeWith(const std::string& data) { return R"({"code":0,"msg":"","data":)" + data + "}"; }

rt::HttpResult status(int code, const std::string& body) {
  rt::HttpResult r;
  r.ok = true;
  r.status = code;
  r.body = body;
  return r;
}

const BadPoll kBadPolls[] = {
    {"empty", [](auto& http, auto&) { http.answer("UserEvent", ""); }},
    {"truncated", [](auto& http, auto&) { http.answer("UserEvent", envelopeWith(R"({"info":{"serverTime":17)")); }},
    {"html", [](auto& http, auto&) { http.answer("UserEvent", "<html><body>502 Bad Gateway</body></html>"); }},
    {"http 500", [](auto& http, auto&) { http.respond("UserEvent", status(500, "")); }},
    {"connection refused", [](auto& http, auto&) { http.fail("UserEvent"); }},
    {"time-out", [](auto&, auto& app) { app.advance(15000); }},
    {"deeper than the reader goes",
     [](auto& http, auto&) { http.answer("UserEvent", envelopeWith(std::string(300, '[') + std::string(300, ']'))); }},
    {"lone surrogate", [](auto& http, auto&) { http.answer("UserEvent", envelopeWith(R"({"info":{"name":"\ud800"}})")); }},
    {"refused", [](auto& http, auto&) { http.refuse("UserEvent", 1, "err_args"); }, BadPoll::BoxClosed},
    {"refused, its box taken over by another message",
     [](auto& http, auto&) {
       // The second message takes over the refusal's box at once, so there is no closing of that
       // box to wait for and the period counts from the answer.
       http.refuse("UserEvent", 1, "err token");
       TiShi::getInstance().show("另一条消息", true, false);
     },
     BadPoll::Answer},
};

class BadPollTest : public PollTest, public ::testing::WithParamInterface<BadPoll> {};

// Three bad answers in a row, each followed by a look 10 ms before and 10 ms after the next poll
// is due. A poll sent at 30 s that times out at 45 s is checked at 59.99 s and 60.01 s.
TEST_P(BadPollTest, IsAskedAgainAtTheNextPeriodAndNoSooner) {
  const BadPoll& c = GetParam();
  app.advance(30000);
  double periodFrom = app.rt().now();  // the tick that sent the poll
  for (int poll = 1; poll <= 3; ++poll) {
    SCOPED_TRACE("poll " + std::to_string(poll));
    ASSERT_EQ(http().count("UserEvent"), 1u);
    c.answer(http(), app);
    const size_t asked = sent("UserEvent");
    EXPECT_EQ(http().count("Event"), 0u);
    if (c.from == BadPoll::Answer) periodFrom = app.rt().now();
    if (c.from == BadPoll::BoxClosed) {
      ASSERT_TRUE(TiShi::getInstance().isOpen());
      app.advance(90000);
      EXPECT_EQ(sent("UserEvent"), asked) << "nothing while its box is up";
      ASSERT_TRUE(app.tap("mcc/yes_bt", TiShi::getInstance().view().get()));
      periodFrom = app.rt().now();
    }
    app.rt().advanceTo(periodFrom + 29990);
    EXPECT_EQ(sent("UserEvent"), asked) << "not sooner than a period";
    app.rt().advanceTo(periodFrom + 30010);
    EXPECT_EQ(sent("UserEvent"), asked + 1) << "asked again at the next period";
    // Moves on by the due time, not from the present moment, which is 10 ms later; otherwise the
    // checks would drift with each round.
    periodFrom += 30000;
  }
  // And a good answer at last is applied as ever.
  answerPoll();
  EXPECT_EQ(http().count("Event"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Replies, BadPollTest, ::testing::ValuesIn(kBadPolls),
                         [](const ::testing::TestParamInfo<BadPoll>& info) {
                           // Spaces and punctuation are not valid in a GoogleTest parameter name,
                           // so "http 500" becomes http_500. The rows' names must still differ
                           // after this replacement.
                           std::string name;
                           for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// The timer runs as soon as the snapshot is asked for, with no reply given here, so even a lost
// snapshot has a poll coming after it.
TEST_F(PollTest, AReloadStartsThePollAgain) {
  main->timer->stop();
  main->loadUserInfo();
  EXPECT_TRUE(main->timer->running());
}

// Without an argument loadUserEvent acts as it does with false, and the reply brings no Event
// request.
TEST_F(PollTest, AScreensPollIsNotFollowedByEvent) {
  main->loadUserEvent();
  answerPoll();
  EXPECT_EQ(http().count("Event"), 0u);
}

// The flag is shared by the polls under way: the second call overwrites it, so even the reply to
// the first poll, sent with true, brings no Event.
TEST_F(PollTest, TheLaterPollsFlagDecidesForTheReplies) {
  main->loadUserEvent(true);
  main->loadUserEvent(false);
  answerPoll();
  answerPoll();
  EXPECT_EQ(http().count("Event"), 0u);
}

// A grade already held grows in place, here 1 + 3 = 4 for id 2; an unknown id is appended just as
// it came, its text "5" included. The first number of everydayFind is sent as pos, and the second
// turns from 0 to 1 when the find succeeds.
TEST_F(PollTest, FoundFragmentsAddToTheirGradeOrAreAppended) {
  store()["fragments"] = Json::parse(R"([{"id": 1, "num": 4}, {"id": 2, "num": 1}])");
  main->zhaoCha();
  ASSERT_EQ(http().find("FindFragment")->field("pos"), "7");
  ASSERT_TRUE(http().ok("FindFragment", {{"id", 2}, {"num", 3}}));
  EXPECT_EQ(store()["fragments"], Json::parse(R"([{"id": 1, "num": 4}, {"id": 2, "num": 4}])"));
  EXPECT_EQ(HuoDeCanJuan::getInstance().parent(), GameGlobals::top.get());
  EXPECT_EQ(HuoDeCanJuan::getInstance().text(), "获得二阶残卷");
  main->getFragment({{"id", "5"}, {"num", 1}});
  EXPECT_EQ(store()["fragments"].back(), Json({{"id", "5"}, {"num", 1}}));
  EXPECT_EQ(store()["everydayFind"], Json::array({7, 1})) << "today's find is done: its spot goes inert";
}

// The second number of everydayFind stays 0 as well, so a refusal does not use up the day's find.
TEST_F(PollTest, ARefusedFindLeavesTheFragmentsAlone) {
  store()["fragments"] = Json::parse(R"([{"id": 1, "num": 4}])");
  main->zhaoCha();
  ASSERT_TRUE(http().refuse("FindFragment", 1, "err_had_find"));
  EXPECT_EQ(store()["fragments"], Json::parse(R"([{"id": 1, "num": 4}])"));
  EXPECT_EQ(store()["everydayFind"], Json::array({7, 0}));
}

// Coins are named in the text and the item goes to the panel's award, whichever comes first in the
// reply. Without coins the text ends at the colon.
TEST_F(PollTest, AdRewardTexts) {
  struct Case {
    Json reply;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {Json::parse(R"([{"award":"coin","num":500},{"award":"item","id":1102,"num":2}])"),
       "恭喜，获得奖励铜钱+500，赠送奖励", "item"},
      {Json::parse(R"([{"award":"item","id":1102,"num":2},{"award":"coin","num":500}])"),
       "恭喜，获得奖励铜钱+500，赠送奖励", "item"},
      {Json::parse(R"([{"award":"item","id":1102,"num":2}])"), "恭喜，获得奖励:", "item"},
  };
  // Read once and counted up here, because each accepted reply must raise incentive_ad_num by one,
  // an empty award list included.
  long long claimed = rt::jint(store()["info"], "incentive_ad_num");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    main->startIncentive();
    ASSERT_TRUE(http().ok("Incentive", c.reply));
    EXPECT_EQ(rt::jint(store()["info"], "incentive_ad_num"), ++claimed);
    EXPECT_EQ(HuoDeWuPing::getInstance().text(), c.text);
    EXPECT_EQ(HuoDeWuPing::getInstance().award().award, c.shown);
  }
  main->startIncentive();
  ASSERT_TRUE(http().ok("Incentive", Json::array()));
  EXPECT_EQ(rt::jint(store()["info"], "incentive_ad_num"), ++claimed);
}

// With 2 and 3 stored, three ticks show two seconds, one second and an empty line while the widget
// stays visible. Only the fourth hides it and stops speed_timer, with both stored times at exactly
// 0.
TEST_F(PollTest, LuckCountdown) {
  store()["luck_speed_time"] = 2;
  store()["luck_time"] = 3;
  store()["luck_name"] = "福星高照";
  main->setLuckSpeed();
  auto& widget = *main->gameFace->luckSpeed;
  auto* line = rt::child<rt::TextField>(&widget, "txt");
  EXPECT_TRUE(widget.visible);
  EXPECT_EQ(rt::child<rt::TextField>(&widget, "name_txt")->text(), "福星高照");
  const char* lines[] = {"00:00:02", "00:00:01", ""};
  for (const char* expected : lines) {
    app.advance(1000);
    EXPECT_EQ(line->text(), expected);
    EXPECT_TRUE(widget.visible);
  }
  app.advance(1000);
  EXPECT_FALSE(widget.visible);
  EXPECT_FALSE(main->speed_timer->running());
  EXPECT_EQ(store()["luck_time"], 0);
  EXPECT_EQ(store()["luck_speed_time"], 0);
}

TEST_F(PollTest, CoinCounterShowsTheStoredCoin) {
  store()["playerInfo"]["coin"] = 777;
  main->setCoin();
  EXPECT_EQ(rt::child<rt::TextField>(main->gameFace->goldMc.get(), "num_txt")->text(), "777");
}

}  // namespace
}  // namespace qingluo_test
