// The poll application: its steps in order against a recorded poll of the stand-in
// server, the item and fragment lists, the children's states with their banners and the
// first-outing tip, the level-up card and what its close leads to for households of one
// and of two children, the visitor after the cards, and the `Event` reply.
#include <gtest/gtest.h>

#include "adventures/SSFEL.h"
#include "arenas/HuoDong.h"
#include "core/DuiHua.h"
#include "core/HengFuTiShi.h"
#include "core/PingJia.h"
#include "core/ShengJi.h"
#include "core/TiShi.h"
#include "entry/GameFace.h"
#include "entry/YuanZiChangJing.h"
#include "entry/YinDao2.h"
#include "events/GamePlayerEvent.h"
#include "events_fixture.h"
#include "pets/MengRuJiangHu.h"
#include "sects/MenPaiXZ.h"

namespace events_test {
namespace {

using testing_support::TestApp;

// Reply `index` of the stand-in server's poll sequence.
Json recordedPoll(size_t index) { return qingluo_test::readSample("UserEvent")["sequence"][index]["data"]["info"]; }

// Each test prepares the store, sends one or more replies through `poll` and reads the result from
// the singletons on screen, from the store or from the device's copy. The small close helpers move
// the clock before they tap and return whether the tap landed, so callers assert on them.
class PollApplicationTest : public EventsTest {
 protected:
  // Request and answer happen in one call. Steps that do not wait on the clock are therefore done
  // when this returns, and tests move the clock only for the delayed ones.
  void poll(const Json& info) {
    main->loadUserEvent();
    answerPoll(info);
  }
  // The sample's first reply with `patch` merged in.
  Json pollWith(const Json& patch) {
    Json info = qingluo_test::samplePoll();
    // A merge patch joins objects key by key but replaces arrays whole: `states(1, 4)` changes two
    // `state` fields and leaves the nicknames, while a `playerItems` patch swaps the entire list.
    // Leaving a key out of the patch does not remove it from the reply, which is why some tests
    // call `erase` afterwards.
    info.merge_patch(patch);
    return info;
  }
  Json states(long long one, long long two) {
    return {{"babysInfo", {{"1", {{"state", one}}}, {"2", {{"state", two}}}}}};
  }
  bool levelCardUp() { return ShengJi::getInstance().isOpen(); }
  bool closeLevelCard() {
    app.advance(600);
    return app.tap("RWSJ_MC/close_mc", GameGlobals::top.get());
  }
  bool closeGuide() {
    app.advance(100);
    return app.tap("YDDJ_MC/close_mc", GameGlobals::top.get());
  }
  // Taps the dialogue on until it has played out and what follows it shows.
  void playDialogue() {
    // True once a guide step or a message box is up. Tapping must stop then, because the tap at a
    // fixed point could land on what has just appeared.
    auto next = [] { return YinDao2::getInstance().isShowing() || TiShi::getInstance().isOpen(); };
    // The limit of 20 rounds, 22 seconds on the clock, turns a dialogue that never ends into a
    // failed assertion below instead of an endless loop.
    for (int i = 0; i < 20 && DuiHua::getInstance().isPlaying() && !next(); ++i) {
      app.advance(1100);
      // `next` is asked again because the 1100 ms just passed may have brought up the following
      // screen.
      if (DuiHua::getInstance().acceptsTaps() && !next()) app.tapAt(320, 500);
    }
    app.advance(1100);
    ASSERT_FALSE(DuiHua::getInstance().isPlaying());
  }
  // Read from the text field, not from the store, so it shows when the HUD itself was refreshed.
  std::string hudCoin() { return rt::child<rt::TextField>(main->gameFace->goldMc.get(), "num_txt")->text(); }
  const Json& flushed() { return app.store().records[LocalData::kName]; }
  // The level-up role reports: level and server name.
  std::vector<std::string> roleReports() {
    std::vector<std::string> out;
    // Scans the whole call log, so a test that counts reports per round has to clear `sdk().calls`
    // first. A match gives a string such as "7/青萝山".
    for (auto& c : sdk().calls)
      if (c.arg(0) == "upUserExtraData" && c.arg(6) == "4") out.push_back(c.arg(2) + "/" + c.arg(5));
    return out;
  }
};

TEST_F(PollApplicationTest, TheStepsOfARecordedPollInTheirOrder) {
  // The recorded trip home, its level-up and its batch, on a store where child 1 is home.
  Json info = recordedPoll(3);
  // Guards the recording: the expectations below need child 1 to stay at home. A change of state
  // would hold back the level-up step, and the card would not be added while the poll runs.
  ASSERT_EQ(info["babysInfo"]["1"]["state"], 2);
  // A copy, because the poll overwrites these records and the snapshot is compared with the old
  // ones.
  const Json infoBefore = store()["info"]["babysInfo"];
  // Values are copied at the moment the level-up card is added, in the middle of the poll. Looking
  // only after `poll` returns could not tell which steps ran before the card and which after it.
  struct Seen {
    bool at = false;
    Json playerInfo, lvs, items, queued, babys, device;
    std::string coin;
    size_t reports = 0;
    int cardIndex = -1, levelIndex = -1;
  } seen;
  GameGlobals::top->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
    // ADDED also reaches this listener for other objects placed below `top`, so the target is
    // compared. `seen.at` keeps the first snapshot from being overwritten.
    if (e.target != ShengJi::getInstance().view().get() || seen.at) return;
    seen.at = true;
    seen.playerInfo = store()["playerInfo"];
    seen.lvs = store()["lvs"];
    seen.items = store()["items"];
    seen.queued = store()["playerEvents"];
    seen.babys = store()["info"]["babysInfo"];
    seen.device = flushed();
    seen.coin = hudCoin();
    seen.reports = roleReports().size();
  });
  poll(info);

  // At the level-up card: coin, level and stats are in (2-5), the report is sent (3), the
  // items replaced (10); the cards start at once (12, no state changed); the children's
  // records (13), the HUD coin (16) and the device's copy (17) come after.
  ASSERT_TRUE(seen.at);
  EXPECT_EQ(seen.playerInfo["lv"], 7);
  EXPECT_EQ(seen.playerInfo["coin"], 5610);
  EXPECT_EQ(seen.playerInfo["hp"], 190);
  EXPECT_EQ(seen.lvs[1], 7);
  EXPECT_EQ(seen.items[1]["num"], 13);  // 1003: 12 in the snapshot
  EXPECT_EQ(seen.reports, 1u);
  EXPECT_EQ(seen.queued.size(), 1u) << "the new batch is queued before the cards start";
  EXPECT_EQ(seen.babys, infoBefore);
  // The store already holds 5610 at this moment, but the HUD still reads the old amount.
  EXPECT_EQ(seen.coin, "5230");
  EXPECT_EQ(rt::jint(seen.device["playerInfo"], "lv"), 6);

  // The same places are read again after the poll. Between the two readings the HUD goes from 5230
  // to 5610 and the device's level from 6 to 7, which pins those steps behind the card.
  EXPECT_EQ(store()["info"]["babysInfo"], info["babysInfo"]);
  EXPECT_EQ(hudCoin(), "5610");
  EXPECT_EQ(rt::jint(flushed()["playerInfo"], "lv"), 7);
  EXPECT_TRUE(rt::jarr(flushed(), "playerEvents").empty()) << "the queue took the batch before the flush";
  EXPECT_EQ(roleReports(), (std::vector<std::string>{"7/青萝山"}));
  // The event cards stand in front of the level-up card.
  auto& top = *GameGlobals::top;
  // A higher child index is drawn later, hence in front.
  EXPECT_GT(top.getChildIndex(&card()), top.getChildIndex(ShengJi::getInstance().view().get()));
  EXPECT_EQ(frame(), 20) << "the trip's first entry: an art learnt";
}

TEST_F(PollApplicationTest, ItemAndFragmentListsAreReplacedWhenTheyDiffer) {
  const Json sorted = Json::parse(R"([{"id": 1101, "num": 12}, {"id": 1102, "num": 5}])");
  struct Case {
    const char* what;
    Json stored, reply;
    Json after;
  };
  // In "same" the reply names 1102 before 1101, yet the store must stay in ascending id order. In
  // the second case the store is the unordered side and ends up sorted. The bare 7 in the
  // malformed list is dropped and the two real stacks remain. An empty list is a real value and
  // empties the store.
  const std::vector<Case> cases = {
      {"same", sorted, Json::parse(R"([{"id": 1102, "num": 5}, {"id": 1101, "num": 12}])"), sorted},
      {"an entry appended out of order", Json::parse(R"([{"id": 1102, "num": 5}, {"id": 1101, "num": 12}])"), sorted,
       sorted},
      {"one count changed", sorted, Json::parse(R"([{"id": 1101, "num": 11}, {"id": 1102, "num": 5}])"),
       Json::parse(R"([{"id": 1101, "num": 11}, {"id": 1102, "num": 5}])")},
      {"malformed stacks left out", sorted, Json::parse(R"([{"id": 1102, "num": 5}, 7, {"id": 1101, "num": 12}])"),
       sorted},
      {"an empty list", sorted, Json::array(), Json::array()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store()["items"] = c.stored;
    store()["fragments"] = c.stored;
    // Both lists get the same input, so items and fragments are held to one rule.
    poll(pollWith({{"playerItems", c.reply}, {"playerFragments", c.reply}}));
    EXPECT_EQ(store()["items"], c.after);
    EXPECT_EQ(store()["fragments"], c.after);
  }
  // A reply that leaves the lists out keeps the store's.
  Json info = qingluo_test::samplePoll();
  info.erase("playerItems");
  poll(info);
  // The last case of the loop left an empty list, so "kept" means still empty here.
  EXPECT_EQ(store()["items"], Json::array());
}

TEST_F(PollApplicationTest, StateChangesOfAChild) {
  struct Case {
    long long before, after;
    const char* banner;
    bool tip;
  };
  const std::string n1 = kNick1;
  // States 2 and 3 are the home states. Leaving them for 1 or 4 gives an outing banner and the
  // tip; 2 to 3 and 3 to 7 give neither. From 0, 1 or 4 the banner is the homecoming one whatever
  // the new state is, as in 1 to 4.
  for (const Case& c : {Case{2, 1, "出游了", true}, Case{3, 4, "后山练功去了", true}, Case{2, 3, nullptr, false},
                        Case{3, 7, nullptr, false}, Case{1, 2, "回家了", false}, Case{4, 3, "回家了", false},
                        Case{1, 4, "回家了", false}, Case{0, 5, "回家了", false}}) {
    SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
    app.advance(10000);  // banners and tips of the case before are gone
    if (TiShi::getInstance().isOpen()) { ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get())); }
    // The list has no entry at index 1 yet, which reads as 0: the tip has not been shown. It is
    // reset each round because the first tip sets that entry to 1 and would silence the later
    // cases.
    store()["isNewPlayers"] = Json::array({1});
    store()["babysInfo"]["1"]["state"] = c.before;
    // Child 2 stays at 3, so the banner can only come from child 1.
    poll(pollWith(states(c.after, 3)));
    HengFuTiShi& banners = HengFuTiShi::getInstance();
    EXPECT_EQ(banners.isRuning() ? banners.text() : "", c.banner ? n1 + c.banner : "");
    EXPECT_EQ(store()["babysInfo"]["1"]["state"], c.after);
    // The state before the poll is kept beside the new one, under this key.
    EXPECT_EQ(store()["babysInfo"]["1"]["pervState"], c.before);
    EXPECT_EQ(rt::jint(rt::jat(store()["isNewPlayers"], 1)), c.tip ? 1 : 0);
    app.advance(GamePlayerEvent::kHintDelayMs + 10);
    EXPECT_EQ(TiShi::getInstance().isOpen(), c.tip);
  }
}

TEST_F(PollApplicationTest, BothChildrenChangeInOneReply) {
  queue(Json::array({{{"status", 11}, {"list", {{"coin", 9}}}}}));
  // Child 1 goes from 2 to 1 and child 2 from 3 to 4: one banner shows and the other waits in the
  // queue.
  poll(pollWith(states(1, 4)));
  HengFuTiShi& banners = HengFuTiShi::getInstance();
  EXPECT_EQ(banners.text(), std::string(kNick1) + "出游了");
  EXPECT_EQ(banners.queued(), 1u);
  // The level-up step waits 2000 ms after a change of state, once.
  EXPECT_FALSE(card().isOpen());
  // The clock stands at 1990 ms, then at 2010 ms. A separate wait for each child, one after the
  // other, would leave the card closed at the second check.
  app.advance(1990);
  EXPECT_FALSE(card().isOpen());
  app.advance(20);
  EXPECT_TRUE(card().isOpen());
  ASSERT_TRUE(closeCard());
  EXPECT_EQ(overs, 1);
  // A second run of the step, started by the other child's change, would raise `overs` within this
  // time.
  app.advance(5000);
  EXPECT_EQ(overs, 1);
}

TEST_F(PollApplicationTest, AChangeBetweenTheTwoHomeStatesStillDelaysTheStep) {
  queue(Json::array({{{"status", 11}, {"list", {{"coin", 9}}}}}));
  // Child 1 moves from 2 to 3. That brings no banner, but it still counts as a change of state and
  // holds the cards back.
  poll(pollWith(states(3, 3)));
  EXPECT_FALSE(HengFuTiShi::getInstance().isRuning());
  EXPECT_FALSE(card().isOpen());
  app.advance(GamePlayerEvent::kStateChangeDelayMs + 10);
  EXPECT_TRUE(card().isOpen());
}

TEST_F(PollApplicationTest, TheFirstTripTipLeadsToTheHourglass) {
  // The hourglass belongs to the room page, so the tip's guide step is tested from there.
  main->forecourt->dispatchEvent(GameEvent(GameEvent::GO_TO_ROOM));
  ASSERT_EQ(GameGlobals::nowPage, "room");
  store()["isNewPlayers"] = Json::array({1});
  poll(pollWith(states(1, 3)));
  app.advance(GamePlayerEvent::kHintDelayMs + 10);
  ASSERT_TRUE(TiShi::getInstance().isOpen());
  EXPECT_EQ(TiShi::getInstance().text(),
            "恭喜，娃终于出游了，出游将获得经验(提升等级)、武学和各种奇遇事件哦!\n点击桌上漏斗加速让他回家吧！");
  app.advance(600);
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()));
  YinDao2& guide = YinDao2::getInstance();
  ASSERT_TRUE(guide.isShowing());
  EXPECT_EQ(guide.step(), 16);
  EXPECT_DOUBLE_EQ(guide.y(), GameGlobals::gapHeight / 2);
  ASSERT_TRUE(closeGuide());
  EXPECT_EQ(http().count("CleanCD"), 1u) << "as a tap on the hourglass";

  // The tip comes once per store: a later first trip of the other child brings none.
  poll(pollWith(states(2, 1)));
  app.advance(GamePlayerEvent::kHintDelayMs + 10);
  EXPECT_FALSE(TiShi::getInstance().isOpen());
}

TEST_F(PollApplicationTest, AFirstOutingToTheMountainShowsTheTipWithOkOnly) {
  store()["isNewPlayers"] = Json::array({1});
  // State 4 is the mountain, state 1 the trip. Only the trip's tip goes on to a guide step when it
  // is confirmed.
  poll(pollWith(states(4, 3)));
  app.advance(GamePlayerEvent::kHintDelayMs + 10);
  ASSERT_TRUE(TiShi::getInstance().isOpen());
  app.advance(600);
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()));
  EXPECT_FALSE(YinDao2::getInstance().isShowing());
}

TEST_F(PollApplicationTest, LevelUpOfOneChildAndOfTwo) {
  struct Case {
    const char* what;
    long long cur;
    bool oneChild;
    std::vector<std::string> reports;
  };
  // Only child 1's rise is reported to the platform: with `curBaby` 2 the card opens and `lvs[2]`
  // becomes 7, but the list of reports stays empty.
  for (const Case& c : {Case{"child 1 of two", 1, false, {"7/青萝山"}}, Case{"child 2 of two", 2, false, {}},
                        Case{"an only child", 1, true, {"7/青萝山"}}}) {
    SCOPED_TRACE(c.what);
    sdk().calls.clear();
    store()["info"]["curBaby"] = c.cur;
    // Indexed by child id, with slot 0 not belonging to a child. Both children start at 6 in each
    // round; without the reset, level 7 would be no rise the second time.
    store()["lvs"] = Json::array({0, 6, 6, 1, 1, 1});
    Json info = pollWith({{"playerInfo", {{"lv", 7}}}});
    // The child has to be erased from the finished reply, since the patch alone leaves the
    // sample's second child in place.
    if (c.oneChild) info["babysInfo"].erase("2");
    poll(info);
    ASSERT_TRUE(levelCardUp());
    EXPECT_TRUE(GamePlayerEvent::getInstance().isUpLevel());
    EXPECT_EQ(store()["lvs"][c.cur], 7);
    EXPECT_EQ(roleReports(), c.reports);
    // No state changed and no batch: the visitor is asked at once; the card waits.
    const size_t reloads = sent("UserInfo");
    ASSERT_TRUE(closeLevelCard());
    EXPECT_FALSE(levelCardUp());
    EXPECT_EQ(sent("UserInfo"), reloads + 1) << "every close reloads the account";
    EXPECT_FALSE(DuiHua::getInstance().isPlaying());
    EXPECT_EQ(PingJia::getInstance().isOpen(), c.oneChild) << "level 7 of an only child: the rating prompt";
    if (PingJia::getInstance().isOpen()) PingJia::getInstance().view()->removeFromParent();
    settle(7);
  }
}

TEST_F(PollApplicationTest, WhatFollowsTheLevelCardOfAnOnlyChildByLevel) {
  struct Case {
    long long lv;
    int step;              // guide step shown, 0 for none
    bool dialogue;         // a dialogue plays
    std::string box;       // message box text, "" for none
    bool rating;
  };
  const std::string bind = "现在绑定手机，可以获得一共50万的铜钱哦，请点击系统->邀请，输入并绑定您的手机号领取奖励";
  // At most one thing follows each level: the guide at 2, a dialogue at 4, 6, 8, 10 and 11, the
  // phone message at 5, the rating at 7. Levels 3, 9, 12 and 30 bring nothing.
  for (const Case& c : {Case{2, 9, false, "", false}, Case{3, 0, false, "", false}, Case{4, 0, true, "", false},
                        Case{5, 0, false, bind, false}, Case{6, 0, true, "", false}, Case{7, 0, false, "", true},
                        Case{8, 0, true, "", false}, Case{9, 0, false, "", false}, Case{10, 0, true, "", false},
                        Case{11, 0, true, "", false}, Case{12, 0, false, "", false}, Case{30, 0, false, "", false}}) {
    SCOPED_TRACE(c.lv);
    store()["info"]["babysInfo"].erase("2");
    // Starting from 1 makes each listed level a rise, whatever level the round before reached.
    store()["lvs"] = Json::array({0, 1, 1, 1, 1, 1});
    poll(pollWith({{"playerInfo", {{"lv", c.lv}}}, {"babysInfo", {{"1", {{"state", 2}}}}}}));
    // Erased a second time because the poll has just written the sample's children back into the
    // store. The number of children matters when the card closes, so this must come between the
    // poll and the close.
    store()["info"]["babysInfo"].erase("2");
    ASSERT_TRUE(closeLevelCard());
    settle(c.lv);
    EXPECT_EQ(YinDao2::getInstance().isShowing() ? YinDao2::getInstance().step() : 0, c.step);
    EXPECT_EQ(DuiHua::getInstance().isPlaying(), c.dialogue);
    EXPECT_EQ(TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : "", c.box);
    EXPECT_EQ(PingJia::getInstance().isOpen(), c.rating);
    // Leave the screen clean for the next level.
    if (DuiHua::getInstance().isPlaying()) playDialogue();
    app.advance(1000);
    if (TiShi::getInstance().isOpen()) { ASSERT_TRUE(app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get())); }
    app.advance(1000);  // a jump to another scene shows its guide step after 500 ms
    // Removed only after the second wait; earlier, a guide step still on its delay would appear
    // after the cleanup and spoil the next level.
    if (YinDao2::getInstance().isShowing()) YinDao2::getInstance().view()->removeFromParent();
    if (PingJia::getInstance().isOpen()) PingJia::getInstance().view()->removeFromParent();
    // Pages that a level's follow-up may have opened. The casts give the three pointers one common
    // type, which the braced list of the loop needs.
    for (auto* s : {static_cast<rt::DisplayObject*>(&MenPaiXZ::getInstance()), static_cast<rt::DisplayObject*>(&SSFEL::getInstance()),
                    static_cast<rt::DisplayObject*>(&HuoDong::getInstance())})
      s->removeFromParent();
    settle(c.lv);
    app.advance(3000);
  }
}

TEST_F(PollApplicationTest, GuideChainsOfLevelsTwoAndEleven) {
  store()["lvs"] = Json::array({0, 1, 1, 1, 1, 1});
  store()["info"]["babysInfo"].erase("2");
  poll(pollWith({{"playerInfo", {{"lv", 2}}}}));
  store()["info"]["babysInfo"].erase("2");
  ASSERT_TRUE(closeLevelCard());
  settle(2);
  ASSERT_EQ(YinDao2::getInstance().step(), 9);
  EXPECT_DOUBLE_EQ(YinDao2::getInstance().y(), GameGlobals::gapHeight / 2);
  ASSERT_TRUE(closeGuide());
  EXPECT_EQ(http().count("GuideTaskInfo"), 1u);
  // Step 10 is up although `GuideTaskInfo` is still unanswered: the chain does not wait for the
  // server. Both requests are answered only after the second close.
  ASSERT_EQ(YinDao2::getInstance().step(), 10);
  ASSERT_TRUE(closeGuide());
  EXPECT_EQ(http().count("GuideTaskAward"), 1u);
  ASSERT_TRUE(http().ok("GuideTaskInfo", {{"id", 2}, {"finish", 0}}));
  ASSERT_TRUE(http().ok("GuideTaskAward", Json::array()));
  settle(2);

  // Now child 1 stands at 10, so a reply with level 11 is a new rise in the same store.
  store()["lvs"] = Json::array({0, 10, 1, 1, 1, 1});
  store()["info"]["babysInfo"].erase("2");
  poll(pollWith({{"playerInfo", {{"lv", 11}}}}));
  store()["info"]["babysInfo"].erase("2");
  ASSERT_TRUE(closeLevelCard());
  settle(11);
  playDialogue();
  // The chain runs from the dialogue to step 22, whose close opens the activity page with step 23
  // on it, and closing that opens `SSFEL`.
  ASSERT_EQ(YinDao2::getInstance().step(), 22);
  ASSERT_TRUE(closeGuide());
  EXPECT_TRUE(HuoDong::getInstance().isOpen());
  ASSERT_EQ(YinDao2::getInstance().step(), 23);
  ASSERT_TRUE(closeGuide());
  EXPECT_TRUE(SSFEL::getInstance().isOpen());
}

TEST_F(PollApplicationTest, TheSeedGiftOfLevelFourLeadsToTheGarden) {
  // Either button of the box must lead to the same place, so the whole path is walked once for
  // each.
  for (const char* button : {"yes_bt", "zl_1"}) {
    SCOPED_TRACE(button);
    store()["info"]["babysInfo"].erase("2");
    store()["lvs"] = Json::array({0, 3, 1, 1, 1, 1});
    poll(pollWith({{"playerInfo", {{"lv", 4}}}}));
    store()["info"]["babysInfo"].erase("2");
    ASSERT_TRUE(closeLevelCard());
    settle(4);
    playDialogue();
    ASSERT_TRUE(TiShi::getInstance().isOpen());
    EXPECT_EQ(TiShi::getInstance().text(),
              "恭喜获得以下药材种子：\n<党参><当归><黄芪><杜仲><生地>\n注:第一次获得的种子默认转换为开通该作物");
    app.advance(600);
    ASSERT_TRUE(app.tap(std::string("YXTS_MC/mcc/") + button, GameGlobals::top.get()));
    // Long enough for the jump to the forecourt and for the guide step, which comes 500 ms after
    // it.
    app.advance(600);
    EXPECT_EQ(GameGlobals::nowPage, "forecourt");
    ASSERT_TRUE(YinDao2::getInstance().isShowing());
    EXPECT_EQ(YinDao2::getInstance().step(), 18);
    YinDao2::getInstance().view()->removeFromParent();
    settle(4);
  }
}

TEST_F(PollApplicationTest, ALevelUpWithThreeBatchesThenTheVisitor) {
  GameGlobals::isString = true;
  GameGlobals::nowVisitor = Json::array({1, 1003, 0});
  GameGlobals::isNewVisitor = true;
  queue(Json::array({{{"status", 11}, {"list", {{"coin", 1}}}}}));
  queue(Json::array({{{"status", 11}, {"list", {{"coin", 2}}}}}));
  // Two batches wait in the store and the reply adds a third behind them, so the coins must come
  // as 1, 2, 3.
  poll(pollWith({{"playerInfo", {{"lv", 7}}}, {"playerEvents", Json::array({{{"status", 11}, {"list", {{"coin", 3}}}}})}}));
  ASSERT_TRUE(levelCardUp());
  for (const char* coin : {"铜钱1", "铜钱2", "铜钱3"}) {
    ASSERT_TRUE(card().isOpen());
    EXPECT_EQ(text("coin_txt"), coin);
    EXPECT_NE(card().yardCard(), "visitor");
    ASSERT_TRUE(closeCard());
  }
  EXPECT_EQ(card().yardCard(), "visitor") << "the visitor comes after the last card";
  EXPECT_TRUE(levelCardUp()) << "the level-up card waits behind";
  EXPECT_EQ(sent("UserInfo"), 1u) << "the level-keyed step runs only when the level card closes";
}

TEST_F(PollApplicationTest, APollWhileCardsAreUpLetsTheRunningBatchFinish) {
  GameGlobals::isString = true;
  queue(Json::array({{{"status", 11}, {"list", {{"coin", 1}}}}, {{"status", 11}, {"list", {{"coin", 2}}}}}));
  poll(pollWith({}));
  ASSERT_EQ(text("coin_txt"), "铜钱1");
  // This batch arrives while the first of two cards is showing. It goes behind the running batch:
  // card 1 stays, and 2 and 3 follow.
  poll(pollWith({{"playerEvents", Json::array({{{"status", 11}, {"list", {{"coin", 3}}}}})}}));
  EXPECT_EQ(text("coin_txt"), "铜钱1");
  for (const char* coin : {"铜钱2", "铜钱3"}) {
    ASSERT_TRUE(closeCard());
    EXPECT_EQ(text("coin_txt"), coin);
  }
  ASSERT_TRUE(closeCard());
  EXPECT_FALSE(card().isOpen());
  // Three cards from two batches and two polls end in a single finish.
  EXPECT_EQ(overs, 1);
  // A poll with no batch while cards are up does not call the visitor over them.
  GameGlobals::nowVisitor = Json::array({1, 1003, 0});
  GameGlobals::isNewVisitor = true;
  queue(Json::array({{{"status", 11}, {"list", {{"coin", 4}}}}}));
  poll(pollWith({}));
  // The first poll put the card for 4 up; this one brings nothing new and finds it open.
  poll(pollWith({}));
  EXPECT_EQ(text("coin_txt"), "铜钱4");
  EXPECT_NE(card().yardCard(), "visitor");
  ASSERT_TRUE(closeCard());
  EXPECT_EQ(card().yardCard(), "visitor");
}

TEST_F(PollApplicationTest, AChildTheStoreDoesNotKnowGetsItsRecordFromTheReply) {
  // The store has no earlier state for child 3, so there is nothing to compare and no banner.
  poll(pollWith({{"babysInfo", {{"3", {{"nickname", "小石头"}, {"sex", 1}, {"state", 1}}}}}}));
  EXPECT_FALSE(HengFuTiShi::getInstance().isRuning());
  EXPECT_EQ(store()["babysInfo"]["3"]["nickname"], "小石头");
  app.advance(5000);
  // The patch carries no nickname this time. The banner's name comes from the record stored by the
  // first poll, and 1 to 2 is a homecoming.
  poll(pollWith({{"babysInfo", {{"3", {{"state", 2}}}}}}));
  EXPECT_EQ(HengFuTiShi::getInstance().text(), "小石头回家了");
}

TEST_F(PollApplicationTest, ARepliesLeftOutSectionsKeepTheStore) {
  const Json before = store();
  poll(Json::object());
  Json after = store();
  EXPECT_EQ(after["playerInfo"], before["playerInfo"]);
  EXPECT_EQ(after["items"], before["items"]);
  EXPECT_EQ(after["info"]["babysInfo"], before["info"]["babysInfo"]);
  EXPECT_EQ(flushed()["playerInfo"], before["playerInfo"]) << "and the poll still flushes";
  // Fields of the wrong kind read as their empty values.
  poll(pollWith({{"playerInfo", {{"coin", "many"}, {"lv", {1}}}}, {"playerEvents", "none"}, {"babysInfo", 5}}));
  EXPECT_EQ(store()["playerInfo"]["coin"], 0);
  EXPECT_FALSE(levelCardUp());
  EXPECT_FALSE(card().isOpen());
}

TEST_F(PollApplicationTest, TheEventReply) {
  struct Case {
    Json held, reply;
    bool fresh;
  };
  // Numbers and their text forms count as equal, so 1002 matches "1002", and an extra entry inside
  // the nested list is ignored. A shorter reply, or a plain 1 where a list was held, makes another
  // visitor.
  for (const Case& c : {Case{Json::array({1, 1002, 0}), Json::array({1, "1002", "0"}), false},
                        Case{Json::array(), Json::array(), false},
                        Case{Json::array({2, 88, 0, {1, "林"}}), Json::array({2, 88, 0, {"1", "林", "x"}}), false},
                        Case{Json::array({1, 1002, 0}), Json::array({1, 1003, 0}), true},
                        Case{Json::array({1, 1002, 0}), Json::array({1, 1002}), true},
                        Case{Json::array({2, 88, 0, {1, "林"}}), Json::array({2, 88, 0, 1}), true},
                        Case{Json::array(), Json::array({1, 1001, 0}), true}}) {
    SCOPED_TRACE(c.held.dump() + " / " + c.reply.dump());
    GameGlobals::nowVisitor = c.held;
    // Preset to the opposite of the expected value, so the check fails if the call leaves the flag
    // untouched.
    GameGlobals::isNewVisitor = !c.fresh;
    GamePlayerEvent::getInstance().setEventData({{"nowVisitor", c.reply}});
    EXPECT_EQ(GameGlobals::isNewVisitor, c.fresh);
    // For the same visitor the held value stays as it was, with its numbers not turned into the
    // reply's text.
    EXPECT_EQ(GameGlobals::nowVisitor, c.fresh ? c.reply : c.held);
  }
  // Taken before the calls that carry real data and compared at the end, so one write by any of
  // them shows.
  const int writes = app.store().writes;
  GamePlayerEvent::getInstance().setEventData(
      {{"tianji", 1}, {"hangEvent", {{"power", 80}, {"hatred", 3}}}, {"inner_skill_exp", 45}});
  EXPECT_EQ(store()["tianji"], 1);
  EXPECT_EQ(store()["inner_skill_exp"], 45);
  EXPECT_EQ(MengRuJiangHu::POWER, 80);
  EXPECT_EQ(MengRuJiangHu::HATRED, 3);
  GamePlayerEvent::getInstance().setEventData({{"tianji", 0}});
  EXPECT_EQ(MengRuJiangHu::POWER, 80) << "a reply without hangEvent keeps the stamina";
  // An empty list or a null where the record belongs is no record either.
  for (const Json& none : {Json::array(), Json(), Json::object()}) {
    GamePlayerEvent::getInstance().setEventData({{"tianji", 1}, {"hangEvent", none}});
    EXPECT_EQ(MengRuJiangHu::POWER, 80) << none.dump();
    EXPECT_EQ(MengRuJiangHu::HATRED, 3) << none.dump();
  }
  GamePlayerEvent::getInstance().setEventData({{"hangEvent", {{"power", 50}}}});
  EXPECT_EQ(MengRuJiangHu::POWER, 50);
  EXPECT_EQ(MengRuJiangHu::HATRED, 3) << "a record without its hatred keeps it";
  EXPECT_EQ(app.store().writes, writes) << "the Event reply is not flushed";
}

}  // namespace
}  // namespace events_test
