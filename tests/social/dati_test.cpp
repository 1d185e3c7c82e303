// The daily riddle: its set, the day check by the device's day of the month, answering
// and its delayed claim, the claim replies, and sharing, whose reward is claimed only
// once WeChat reports the share done.
#include <gtest/gtest.h>

#include <set>

#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "platform/Utf8.h"
#include "social/DaTi.h"
#include "support/Screens.h"
#include "utils/ShareWeChat.h"

using namespace testing_support;

namespace {

// All four moments are at 10:00 UTC. The second is one day after the first; March 15 and April 15
// are 31 days apart but share their day of the month, which is what the day check compares.
constexpr double kMarch1 = 1772359200000;   // 2026-03-01 10:00 UTC
constexpr double kMarch2 = 1772445600000;
constexpr double kMarch15 = 1773568800000;
constexpr double kApril15 = 1776247200000;

// A blank picture and a "PNG" that names its size: enough for the share to be sent.
class BlankSnapshots : public rt::Snapshotter {
 public:
  // Ignores the object and returns a plain white picture of the requested size, so sharing needs
  // no renderer.
  std::shared_ptr<rt::BitmapData> draw(rt::DisplayObject&, int w, int h) override {
    return std::make_shared<rt::BitmapData>(w, h, 0xffffffffu);
  }
  // Always yields a value, so a share never stops at the encoding step in these tests.
  std::optional<std::string> encodePng(const rt::BitmapData& b) override {
    return std::to_string(b.width()) + "x" + std::to_string(b.height());
  }
};

// Starts from a store with 100 coins and no riddle fields on March 15, so a test that wants to
// stay on the same day has to write ankDate 15 itself. The dialog keeps its state in that store:
// the day, the riddle number, and the two marks for answered and shared.
class RiddleTest : public ScreenTest {
 protected:
  RiddleTest() {
    QingLuo::data = std::make_shared<LocalData>();
    store()["playerInfo"] = {{"coin", 100}};
    app.rt().setTimezoneOffsetMinutes(0);
    app.rt().setEpochMs(kMarch15);
  }
  Json& store() { return QingLuo::data->data; }
  DaTi& dati() { return DaTi::getInstance(); }
  std::string path(const std::string& p) { return "top/DaTi/DT_MC/" + p; }
  // The cast gives null when the path leads to something other than a text field, so callers pass
  // paths that are known to be text.
  rt::TextField* field(const std::string& p) { return dynamic_cast<rt::TextField*>(app.find(path(p))); }
  std::string clue() { return field("ti/txt")->text(); }
  std::string box() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // Both signs are required: the answer button gone and the solved text showing.
  bool answered() { return !app.find(path("bt"))->visible && app.find(path("yes_txt"))->visible; }
  void answer(const std::string& text) {
    field("an_txt")->setText(text);
    ASSERT_TRUE(app.tap(path("bt")));
  }
  // The answer reward and the share reward use the same request and differ in its `type` field, so
  // this tells which one is waiting. It is empty when none is.
  std::string giveType() {
    auto* req = app.http().find("GiveCoin");
    return req ? req->field("type") : "";
  }
  // Makes WeChat present for a test: accepting replies and a snapshotter are filled in on first
  // use and kept afterwards. A test that never calls it runs without WeChat, which one of them
  // relies on.
  RecordingExtension& wechat() {
    auto& w = app.extension(ShareWeChat::EXTENSION_ID);
    if (!w.reply) w.reply = [](const RecordingExtension::Call&) { return Json(true); };
    if (!app.rt().snapshotter) app.rt().snapshotter = std::make_unique<BlankSnapshots>();
    return w;
  }
  void shareResult(const std::string& text) {
    wechat().sendStatus("onSendResult", text);
    // The frame after the status lets the reported result be handled before the test looks at it.
    app.frame();
  }
};

TEST(RiddleSet, SeventyCluesEachWithANameOfTwoToFourCharacters) {
  std::set<std::string> answers;
  int english = 0;
  for (int i = 0; i < DaTi::kRiddles; ++i) {
    const DaTi::Riddle& r = DaTi::riddle(i);
    const std::string clue = r.clue, name = r.answer;
    EXPECT_FALSE(clue.empty()) << i;
    const size_t n = rt::utf8::length(name);
    EXPECT_TRUE(n >= 2 && n <= 4) << i << " " << name;
    // These characters take three bytes each in UTF-8, so a three-character name must be nine
    // bytes. A Latin letter or ASCII space would break the equality.
    EXPECT_EQ(name.size(), n * 3) << "Chinese characters only: " << name;
    // Character count equals byte count just when a clue is pure ASCII, which picks out the
    // English ones.
    if (rt::utf8::length(clue) == clue.size()) ++english;
    answers.insert(name);
  }
  EXPECT_EQ(english, 10) << "ten joke English clues";
  EXPECT_LT(answers.size(), static_cast<size_t>(DaTi::kRiddles)) << "several entries share an answer";
  // An index outside the table, on either side, falls back to the first riddle, so a damaged
  // stored number still shows something.
  EXPECT_STREQ(DaTi::riddle(-1).clue, DaTi::riddle(0).clue);
  EXPECT_STREQ(DaTi::riddle(70).clue, DaTi::riddle(0).clue);
}

TEST_F(RiddleTest, ANewStoreOnTheFirstIsNoNewDayAndShowsRiddleZero) {
  app.rt().setEpochMs(kMarch1);
  // A draw with 0.5 would give riddle 35 of 70, so seeing riddle 0 proves that no draw took place.
  // With no stored day the day reads as 1, which equals the first of the month.
  app.rt().setRandomSource([] { return 0.5; });
  dati().show(top());
  EXPECT_EQ(dati().riddleInForce(), 0);
  EXPECT_EQ(clue(), DaTi::riddle(0).clue);
  EXPECT_FALSE(answered());
  EXPECT_EQ(app.http().sentCount("GiveCoin"), 0u);
}

TEST_F(RiddleTest, ANewDayDrawsARiddleAndClearsTheDaysMarks) {
  store()["ankDate"] = 14;
  // Both marks start as true so that the test can see them being cleared.
  store()["ankIsOk"] = true;
  store()["isShareAnk"] = true;
  // 0.999 × 70 is 69.93, cut down to 69: the highest draw stays inside the table.
  app.rt().setRandomSource([] { return 0.999; });
  dati().show(top());
  EXPECT_EQ(dati().riddleInForce(), 69);
  EXPECT_EQ(store()["ankInt"], 69);
  EXPECT_EQ(store()["ankDate"], 15);
  EXPECT_EQ(store()["ankIsOk"], false);
  EXPECT_EQ(store()["isShareAnk"], false);
  EXPECT_EQ(clue(), DaTi::riddle(69).clue);
  EXPECT_EQ(field("an_txt")->text(), "");
  EXPECT_FALSE(answered());
  // The answered mark was cleared before the claim was considered, so yesterday's answer does not
  // send one today.
  EXPECT_EQ(app.http().sentCount("GiveCoin"), 0u);
  // The saved store holds it too.
  EXPECT_EQ(app.store().records.at(LocalData::kName)["ankDate"], 15);
}

TEST_F(RiddleTest, TheSameDayOfALaterMonthContinuesTheAnsweredRiddle) {
  store()["ankDate"] = 15;
  store()["ankInt"] = 7;
  store()["ankIsOk"] = true;
  // A month has passed but the day is 15 again, equal to the stored one, so the riddle and its
  // mark carry on.
  app.rt().setEpochMs(kApril15);
  dati();  // built: its own day check sends the quiet repeat claim
  ASSERT_TRUE(app.http().ok("GiveCoin", Json("already")));
  dati().show(top());
  EXPECT_EQ(clue(), DaTi::riddle(7).clue);
  EXPECT_EQ(field("an_txt")->text(), DaTi::riddle(7).answer);
  EXPECT_TRUE(answered());
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(app.find(path("share_mc")))->currentFrame(), 2);
  // Showing an already answered riddle sends the claim again. It is a second request, since the
  // one from construction was answered above.
  EXPECT_EQ(giveType(), "answer");
  ASSERT_TRUE(app.http().ok("GiveCoin", Json("already")));
  EXPECT_EQ(box(), "") << "a text after the repeat claim changes nothing";
  EXPECT_FALSE(dati().rewardShown());
  // Each reopening repeats the claim.
  dati().close();
  dati().show(top());
  EXPECT_EQ(app.http().count("GiveCoin"), 1u);
}

struct AnswerCase {
  const char* typed;
  bool right;
  const char* box;
};

TEST_F(RiddleTest, AnswersAreJudgedCharacterForCharacter) {
  store()["ankDate"] = 15;
  store()["ankInt"] = 0;
  const std::string name = DaTi::riddle(0).answer;
  // An empty answer is wrong without a message, and a trailing space makes a right name wrong, so
  // nothing is trimmed. The right answer comes last because it hides the button that the other
  // cases need.
  for (const AnswerCase& c : {AnswerCase{"", false, ""}, AnswerCase{"令狐冲 ", false, "再想想！要不求助下朋友？"},
                              AnswerCase{"郭靖", false, "再想想！要不求助下朋友？"}, AnswerCase{"令狐冲", true, ""}}) {
    SCOPED_TRACE(c.typed);
    dati().show(top());
    answer(c.typed);
    EXPECT_EQ(answered(), c.right);
    EXPECT_EQ(box(), c.box);
    if (!box().empty()) { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
    dati().close();
  }
  // Ties the names typed above to the table: if riddle 0 changed, this line would show why the
  // cases fail.
  EXPECT_EQ(name, "令狐冲");
}

TEST_F(RiddleTest, TheAnswerClaimGoesOutLaterEvenAfterAClose) {
  store()["ankDate"] = 15;
  store()["ankInt"] = 0;
  dati().show(top());
  answer("令狐冲");
  // The claim leaves somewhere between 1400 and 1600 ms after the answer. The answered mark is
  // written then, not at the tap, and closing the dialog in between must not cancel it.
  run(1400);
  EXPECT_EQ(app.http().count("GiveCoin"), 0u);
  EXPECT_EQ(store()["ankIsOk"], false);
  dati().close();
  run(200);
  EXPECT_EQ(store()["ankIsOk"], true);
  EXPECT_EQ(giveType(), "answer");
}

struct ReplyCase {
  const char* name;
  Json data;
  bool card;
  Json coin;
  const char* box;
};

// An object grants the reward and shows the card, a string means it was already given, and other
// kinds do nothing. A fractional total is cut, 25000.7 becoming 25000, and an object without a
// total leaves the 100 coins as they were.
TEST_F(RiddleTest, TheAnswerRewardReply) {
  for (const ReplyCase& c : {
           ReplyCase{"granted", {{"coin", 25000.7}}, true, 25000, ""},
           ReplyCase{"granted without a total", {{"other", 1}}, true, 100, ""},
           ReplyCase{"already today", Json("done"), false, 100, "今日已答题!"},
           ReplyCase{"a number", Json(5), false, 100, ""},
           ReplyCase{"a list", Json::array({1}), false, 100, ""},
       }) {
    SCOPED_TRACE(c.name);
    // All cases share one store, so the day, mark, riddle and coins are put back before each, or
    // an earlier case would leave the riddle answered.
    store()["ankDate"] = 15;
    store()["ankIsOk"] = false;
    store()["ankInt"] = 0;
    store()["playerInfo"]["coin"] = 100;
    dati().show(top());
    answer(DaTi::riddle(0).answer);
    run(1600);
    ASSERT_TRUE(app.http().ok("GiveCoin", c.data));
    EXPECT_EQ(dati().rewardShown(), c.card);
    EXPECT_EQ(store()["playerInfo"]["coin"], c.coin);
    EXPECT_EQ(box(), c.box);
    if (!box().empty()) { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
    // The card is closed by its own button first, so that rewardShown() is false before the dialog
    // goes.
    if (c.card) { ASSERT_TRUE(app.tap(path("get_mc/close_mc"))); }
    EXPECT_FALSE(dati().rewardShown());
    dati().close();
  }
}

TEST_F(RiddleTest, OnlyADoneShareClaimsItsReward) {
  store()["ankDate"] = 15;
  // Called before the dialog is shown, so the extension and the snapshotter are in place when the
  // share button is tapped.
  wechat();
  dati().show(top());
  ASSERT_TRUE(app.tap(path("share_mc")));
  ASSERT_FALSE(wechat().calls.empty());
  EXPECT_EQ(wechat().calls.back().function, "sendImage");
  EXPECT_EQ(wechat().calls.back().arg(1), "谁能答出来？");
  run(5000);
  EXPECT_EQ(app.http().sentCount("GiveCoin"), 0u) << "nothing is claimed on a timer";

  // A cancelled share explains itself in a box and claims nothing. The success sent after it has
  // no listener left, so a second tap on the share button is needed before a success counts.
  shareResult(R"({"errorCode":-3})");
  EXPECT_EQ(box(), "用户取消分享");
  EXPECT_EQ(app.http().sentCount("GiveCoin"), 0u);
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // The listener went with the first result.
  shareResult(R"({"errorCode":0})");
  EXPECT_EQ(app.http().sentCount("GiveCoin"), 0u);

  ASSERT_TRUE(app.tap(path("share_mc")));
  shareResult(R"({"errorCode":0})");
  EXPECT_EQ(giveType(), "share");
  ASSERT_TRUE(app.http().ok("GiveCoin", {{"coin", 5000}}));
  EXPECT_EQ(box(), "分享成功,获得5000铜钱,加速次数+3");
  EXPECT_EQ(store()["isShareAnk"], true);
  // Once rewarded, the bonus sign disappears from both share buttons, the dialog's own and the one
  // on the reward card.
  EXPECT_FALSE(app.find(path("share_mc/addCoin"))->visible);
  EXPECT_FALSE(app.find(path("get_mc/share_mc/addCoin"))->visible);
}

struct ShareReplyCase {
  const char* name;
  Json data;
  bool marked;
  const char* box;
};

// A text reply says the reward was already given, so the day is marked as shared although no coins
// are booked. A number or null leaves the mark off, and the reward can still be claimed.
TEST_F(RiddleTest, TheShareRewardReply) {
  for (const ShareReplyCase& c : {ShareReplyCase{"already today", Json("thanks"), true, "感谢分享!"},
                                  ShareReplyCase{"a number", Json(3), false, ""},
                                  ShareReplyCase{"null", Json(), false, ""}}) {
    SCOPED_TRACE(c.name);
    store()["ankDate"] = 15;
    // Taken back in every round, since the first case sets it and the bonus sign is expected to be
    // visible on opening.
    store()["isShareAnk"] = false;
    wechat();
    dati().show(top());
    EXPECT_TRUE(app.find(path("share_mc/addCoin"))->visible);
    ASSERT_TRUE(app.tap(path("share_mc")));
    shareResult(R"({"errorCode":0})");
    ASSERT_TRUE(app.http().ok("GiveCoin", c.data));
    EXPECT_EQ(store()["isShareAnk"], c.marked);
    EXPECT_EQ(box(), c.box);
    if (!box().empty()) { ASSERT_TRUE(app.tap(tishi("yes_bt"))); }
    dati().close();
  }
}

// wechat() is never called here, so neither the accepting reply nor the snapshotter is set up. The
// tap must pass without a box and without a claim, even after 4 seconds.
TEST_F(RiddleTest, WithoutWeChatAShareBringsNoResult) {
  store()["ankDate"] = 15;
  dati().show(top());
  ASSERT_TRUE(app.tap(path("share_mc")));
  run(4000);
  EXPECT_EQ(box(), "");
  EXPECT_EQ(app.http().sentCount("GiveCoin"), 0u);
}

TEST_F(RiddleTest, ClosingDispatchesCloseAndLeaves) {
  store()["ankDate"] = 15;
  int closes = 0;
  dati().addEventListener(GameEvent::CLOSE, [&](rt::Event&) { ++closes; });
  dati().show(top());
  ASSERT_TRUE(app.tap(path("close_mc")));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(dati().isOpen());
}

TEST_F(RiddleTest, TheNextDayStartsAgain) {
  // Day 1 is stored on March 1, so the first showing draws nothing and keeps riddle 0.
  store()["ankDate"] = 1;
  app.rt().setEpochMs(kMarch1);
  dati().show(top());
  answer(DaTi::riddle(0).answer);
  // Long enough for the delayed claim to leave, so that it can be answered and the day completed
  // before the date changes.
  run(1600);
  ASSERT_TRUE(app.http().ok("GiveCoin", {{"coin", 500}}));
  dati().close();
  app.rt().setEpochMs(kMarch2);
  app.rt().setRandomSource([] { return 0.1; });
  dati().show(top());
  // 0.1 × 70 gives riddle 7. The answered mark fell with the new day, so opening sends no repeat
  // claim.
  EXPECT_EQ(dati().riddleInForce(), 7);
  EXPECT_FALSE(answered());
  EXPECT_EQ(app.http().count("GiveCoin"), 0u);
}

}  // namespace
