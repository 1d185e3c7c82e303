// Sign-in and the account snapshot: the first-login road to the account screen, the
// stored-account sign-in, the copy of the snapshot into the store, the first scene and
// the HUD, the purchase confirmation at sign-in, and snapshots with sections missing.
#include <gtest/gtest.h>

#include "arenas/ZhenYingZhan.h"
#include "core/AdInterface.h"
#include "core/JiaZai.h"
#include "entry/GameFace.h"
#include "entry/YinDao.h"
#include "entry/ZhuCheZhangHao.h"
#include "gevent/GameEvent.h"
#include "qingluo_fixture.h"
#include "social/JiangLi.h"
#include "social/ShangCheng.h"
#include "utils/GameSound.h"

namespace qingluo_test {
namespace {

// Judges only the newest "play" entry. The @ after the name marks its end, so sound_qy would not
// pass for sound_qybg. With nothing played the answer is false.
bool lastLoop(testing_support::TestApp& app, const std::string& name) {
  for (auto it = app.audio().log.rbegin(); it != app.audio().log.rend(); ++it)
    if (it->rfind("play ", 0) == 0) return it->rfind("play " + name + "@", 0) == 0;
  return false;
}

// The SDK's text splits at the underscores into dev42, desktop and 17 and is kept in qvUser. The
// request takes user and sid from the stored account and has no token to send yet, as the
// session's token comes with the reply.
TEST_F(QingLuoTest, SdkUserRecordIsSplitAndOnlyItsFirstFieldIsRead) {
  storeAccount();
  toSdkSignIn();
  sdkSignedIn("dev42_desktop_17");
  EXPECT_EQ(GameGlobals::qvUser, (std::vector<std::string>{"dev42", "desktop", "17"}));
  auto* login = http().find("UserLogin2");
  ASSERT_NE(login, nullptr);
  // The stored account signs in; the SDK's text never reaches the request.
  EXPECT_EQ(login->field("user"), "u1");
  EXPECT_EQ(login->field("sid"), "1");
  EXPECT_FALSE(login->hasField("token"));
  EXPECT_TRUE(JiaZai::getInstance().isShown()) << "the overlay stays until the reply";
}

// No account is stored here, so the SDK's sign-in starts the intro instead of sending UserLogin2.
TEST_F(QingLuoTest, FirstStartPlaysTheIntroUntilItsHoldFrame) {
  toSdkSignIn();
  sdkSignedIn();
  EXPECT_TRUE(main->isFrist);
  ASSERT_NE(main->dh, nullptr);
  EXPECT_EQ(main->dh->parent(), GameGlobals::middle.get());
  EXPECT_TRUE(main->dh->isPlaying());
  EXPECT_FALSE(JiaZai::getInstance().isShown());
  EXPECT_TRUE(lastLoop(app, "sound_kcbg"));
  EXPECT_EQ(sent("UserLogin2"), 0u);

  // The second waited after this tap is longer than the 550 ms within which a tap at the hold
  // frame brings the account screen, so a late reaction would show.
  app.advance(10000);
  ASSERT_TRUE(app.tapObject(main->dh.get()));
  app.advance(1000);
  EXPECT_EQ(main->fristXM, nullptr) << "a tap before the hold frame does nothing";

  app.advance(20000);
  ASSERT_EQ(main->dh->currentFrame(), QingLuo::INTRO_HOLD_FRAME);
  EXPECT_FALSE(main->dh->isPlaying());
  ASSERT_TRUE(app.tapObject(main->dh.get()));
  // At the hold frame a tap moves the intro on by one frame. The account screen follows between
  // 400 and 550 ms later, together with its own music.
  EXPECT_EQ(main->dh->currentFrame(), QingLuo::INTRO_HOLD_FRAME + 1);
  app.advance(400);
  EXPECT_EQ(main->fristXM, nullptr);
  app.advance(150);
  ASSERT_NE(main->fristXM, nullptr);
  EXPECT_EQ(main->fristXM->parent(), GameGlobals::middle.get());
  EXPECT_TRUE(lastLoop(app, "sound_qybg"));
}

TEST_F(QingLuoTest, JoiningAnExistingRoleDropsTheAccountScreenAndTheIntro) {
  toSdkSignIn();
  sdkSignedIn();
  main->showXM();
  // A second owner of the screen: main drops its pointer during the event, and this copy keeps the
  // object alive for the check of its parent.
  auto screen = main->fristXM;
  screen->dispatchEvent(GameEvent(GameEvent::JOIN_GAME));
  EXPECT_EQ(main->fristXM, nullptr);
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_EQ(main->dh, nullptr);
  EXPECT_EQ(GameGlobals::middle->numChildren(), 0);
  EXPECT_EQ(http().count("UserInfo"), 1u);
  EXPECT_TRUE(main->isAddGame);
}

// Creating a role clears isFrist and sets isShowJL, which lets a later snapshot open the reward
// panel. The intro plays on and gives way to yinDao at 8 s: still there at 7.9 s, gone at 8.1 s.
// The snapshot is asked for only when yinDao sends CLOSE.
TEST_F(QingLuoTest, ACreatedRoleGetsTheStory8SecondsLaterThenTheSnapshot) {
  toSdkSignIn();
  sdkSignedIn();
  main->showXM();
  main->fristXM->dispatchEvent(GameEvent(GameEvent::OVER_CREAT));
  EXPECT_TRUE(main->isShowJL);
  EXPECT_FALSE(main->isFrist);
  EXPECT_EQ(main->fristXM, nullptr);
  EXPECT_TRUE(main->dh->isPlaying());
  app.advance(7900);
  EXPECT_EQ(main->yinDao, nullptr);
  EXPECT_NE(main->dh, nullptr);
  app.advance(200);
  EXPECT_EQ(main->dh, nullptr);
  ASSERT_NE(main->yinDao, nullptr);
  EXPECT_EQ(main->yinDao->parent(), GameGlobals::middle.get());
  EXPECT_EQ(http().count("UserInfo"), 0u) << "not before the story ends";
  // The snapshot follows the story's close.
  main->yinDao->dispatchEvent(GameEvent(GameEvent::CLOSE));
  EXPECT_EQ(main->yinDao, nullptr);
  EXPECT_EQ(http().count("UserInfo"), 1u);
  EXPECT_TRUE(main->isAddGame);
}

// The stored account would otherwise sign straight in. The outLogin status brings the account
// screen instead and asks the SDK for a new login with onlyLogin.
TEST_F(QingLuoTest, SignedOutInTheSdkShowsTheAccountScreenAndSignsInAgain) {
  storeAccount();
  toSdkSignIn();
  sdk().sendStatus("outLogin", "");
  app.frame();
  ASSERT_NE(main->fristXM, nullptr);
  EXPECT_EQ(sdk().codes().back(), "onlyLogin");
}

struct SidCase {
  std::string sid, serverName;
};
class SignInReplyTest : public QingLuoTest, public ::testing::WithParamInterface<SidCase> {};

// The server list is read at position sid - 1; a sid past either end names no server.
TEST_P(SignInReplyTest, SetsTheSessionAndLoadsTheSnapshot) {
  // The list has to be there before the login reply, because the server's name is looked up while
  // that reply sets the session.
  GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山"}, {"id": 2, "name": "落霞谷"}])");
  storeAccount();
  toSdkSignIn();
  sdkSignedIn();
  answerLogin(GetParam().sid);
  EXPECT_EQ(HttpQQ::tokenID, "tok-9");
  EXPECT_EQ(HttpQQ::uid, "10001");
  EXPECT_EQ(HttpQQ::sid, GetParam().sid);
  // usid joins uid and sid with an underscore, which gives 10001_2 for the first case.
  EXPECT_EQ(HttpQQ::usid, "10001_" + GetParam().sid);
  EXPECT_EQ(HttpQQ::serverName, GetParam().serverName);
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_FALSE(JiaZai::getInstance().isShown());
  EXPECT_TRUE(main->timer->running());
  EXPECT_EQ(http().count("UserInfo"), 1u);
}

// Sid 2 reads position 1, 落霞谷. Sid 7 would read position 6 of a list of two, 0 and -3 give -1 and
// -4, and x is no number. These four leave the name empty, yet the sign-in still goes through to
// the snapshot.
INSTANTIATE_TEST_SUITE_P(Sids, SignInReplyTest,
                         ::testing::Values(SidCase{"2", "落霞谷"}, SidCase{"7", ""}, SidCase{"0", ""},
                                           SidCase{"x", ""}, SidCase{"-3", ""}));

struct OrderCase {
  bool ios;
  std::string order;
  bool sent;
};
class SignInPurchaseTest : public QingLuoTest, public ::testing::WithParamInterface<OrderCase> {};

// The order has to be in the stored account before signing in. Both builds confirm it here, unlike
// on a return to the foreground, where iOS sends nothing.
TEST_P(SignInPurchaseTest, ConfirmsTheStoredOrder) {
  const OrderCase& c = GetParam();
  storeAccount({{"orderID", c.order}});
  GameGlobals::isIOS = c.ios;
  toSdkSignIn();
  sdkSignedIn();
  answerLogin();
  ASSERT_EQ(sent("QuickPayVerifyPay"), c.sent ? 1u : 0u);
  if (c.sent) { EXPECT_EQ(http().find("QuickPayVerifyPay")->field("orderId"), c.order); }
}

INSTANTIATE_TEST_SUITE_P(Builds, SignInPurchaseTest,
                         ::testing::Values(OrderCase{false, "", false}, OrderCase{false, "Q1", true},
                                           OrderCase{true, "", false}, OrderCase{true, "Q2", true}));

// The iOS build confirms at every sign-in: once an order is confirmed, the later
// sign-ins send nothing and credit nothing, whatever a server would answer.
TEST_F(QingLuoTest, AConfirmedPackIsCreditedOnceOverTheSignInsThatFollow) {
  GameGlobals::isIOS = true;
  // The stored buyInt, the text "2", picks the row with type_id 2, so this confirmation is worth
  // 300 and not 60.
  GameGlobals::recharge = Json::parse(R"([{"type_id": 1, "num": 60}, {"type_id": 2, "num": 300}])");
  storeAccount({{"orderID", "Q5"}, {"buyInt", "2"}});
  toSdkSignIn();
  sdkSignedIn();
  answerLogin();
  answerSnapshot();
  // Read after the snapshot has been answered, because the snapshot replaces info and yb_num with
  // it.
  const long long before = rt::jint(store()["info"], "yb_num");
  ASSERT_EQ(http().count("QuickPayVerifyPay"), 1u);
  EXPECT_EQ(http().find("QuickPayVerifyPay")->field("orderId"), "Q5");
  ASSERT_TRUE(http().ok("QuickPayVerifyPay"));
  EXPECT_EQ(rt::jint(store()["info"], "yb_num"), before + 300);
  for (int again = 1; again <= 2; ++again) {
    SCOPED_TRACE("sign-in " + std::to_string(again + 1));
    // Requests left over from the sign-in before would otherwise be counted with the new ones.
    http().pending.clear();
    sdkSignedIn();
    answerLogin();
    EXPECT_EQ(http().count("UserInfo"), 1u) << "signed in";
    EXPECT_EQ(http().count("QuickPayVerifyPay"), 0u);
    // Grants any confirmation that might be waiting. ok() returns false when there is none, which
    // ends the loop, and the balance below must not have moved.
    while (http().ok("QuickPayVerifyPay")) {
    }
    EXPECT_EQ(rt::jint(store()["info"], "yb_num"), before + 300);
  }
}

// The snapshot is kept whole as info and its sections again under keys of their own, with
// InnerFragments stored as innerFragments, while payTimes and month_card go to GameGlobals. The
// ids are compared as vectors, so the order of the rows counts too.
TEST_F(QingLuoTest, SnapshotIsCopiedIntoTheStore) {
  // Dresses are stored by picture: dress 3 becomes 7 through this table. An emoji is stored under
  // its own id, so emoji 2 stays 2.
  GameGlobals::dress = Json::parse(R"([{"id": 3, "img": 7}, {"id": 5, "img": 9}])");
  enterGame();
  const Json info = sampleInfo();
  EXPECT_EQ(store()["info"], info);
  EXPECT_EQ(store()["nickname"], "萧青萝");
  EXPECT_EQ(store()["familyName"], "萧氏");
  EXPECT_EQ(store()["mySex"], 1);
  EXPECT_EQ(store()["playerInfo"], info["playerInfo"]);
  EXPECT_EQ(store()["playerBag"], info["playerBag"]);
  std::vector<long long> ids;
  for (auto& row : store()["items"]) ids.push_back(rt::jint(row, "id"));
  EXPECT_EQ(ids, (std::vector<long long>{1001, 1003, 2001, 2101, 3001, 4001, 5001, 5004, 5005, 5008, 5009, 5011, 5013, 5041, 5042,
                                         6011, 7000, 7001, 7002, 7003, 7004, 7006, 8004, 9001, 9002, 9003, 9004, 9005}));
  ids.clear();
  for (auto& row : store()["wuXue"]) ids.push_back(rt::jint(row, "id"));
  EXPECT_EQ(ids, (std::vector<long long>{101, 201, 302, 1022, 1101, 1102, 1201, 2101}));
  EXPECT_EQ(store()["innerFragments"], info["InnerFragments"]);
  EXPECT_EQ(store()["EquipList"], info["EquipList"]);
  EXPECT_EQ(store()["babysInfo"], info["babysInfo"]);
  EXPECT_EQ(store()["babyFixInfo"], info["babyFixInfo"]);
  EXPECT_EQ(store()["everydayFind"], Json::array({7, 0}));
  EXPECT_EQ(GameGlobals::payTimes, info["payTimes"]);
  EXPECT_EQ(GameGlobals::month_card, info["month_card"]);
  // The server's seconds become milliseconds here. oldDay is the day of the month in UTC+8, the
  // mark by which a later poll is seen to belong to another day.
  EXPECT_DOUBLE_EQ(main->nowDate, 1767254400.0 * 1000);
  EXPECT_EQ(main->oldDay, 1);
  // Child 1 wears dress 3 (picture 7) and emoji 2; child 2 has no looks and keeps the defaults.
  EXPECT_EQ(store()["dressID"], Json::array({7, 1}));
  EXPECT_EQ(store()["emojiID"], Json::array({2, 0}));
  // The store reached the device with the name setter's flush.
  EXPECT_EQ(rt::jstr(app.store().records[LocalData::kName], "nickname"), "萧青萝");
}

// The role report is the last SDK call the snapshot makes, and its arguments are text, numbers
// included. The first poll goes out along with the snapshot instead of 30 s later, and the reward
// panel stays shut because no role was created in this run.
TEST_F(QingLuoTest, FirstSnapshotShowsTheSceneAndHudReportsTheRoleAndPolls) {
  enterGame();
  EXPECT_EQ(GameGlobals::nowPage, "room");
  ASSERT_NE(main->gameFace, nullptr);
  EXPECT_EQ(main->gameFace->goldMc->parent(), GameGlobals::middle.get());
  auto& call = sdk().calls.back();
  ASSERT_EQ(call.arg(0), "upUserExtraData");
  EXPECT_EQ(call.arg(1), "10001");
  EXPECT_EQ(call.arg(2), "6");
  EXPECT_EQ(call.arg(3), "萧青萝");
  EXPECT_EQ(call.arg(4), "1");
  EXPECT_EQ(call.arg(5), "青萝山");
  EXPECT_EQ(call.arg(6), "3");
  EXPECT_EQ(http().count("UserEvent"), 1u);
  answerPoll();
  EXPECT_EQ(http().count("Event"), 1u);
  EXPECT_FALSE(JiaZai::getInstance().isShown());
  EXPECT_FALSE(JiangLi::getInstance().isOpen);
}

struct SceneCase {
  Json flags;
  long long lv;
  std::string page;
};
class FirstSceneTest : public QingLuoTest, public ::testing::WithParamInterface<SceneCase> {};

// The first entry of isNewPlayers decides: set, the game opens in forecourt; absent, in room. At
// level 9 the stored list is empty, but eleven ones are filled in, and that has to happen before
// the scene is chosen for forecourt to come up.
TEST_P(FirstSceneTest, FollowsTheRoomGuideFlag) {
  const SceneCase& c = GetParam();
  Json info = sampleInfo();
  info["playerInfo"]["lv"] = c.lv;
  GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山"}])");
  storeAccount({{"isNewPlayers", c.flags}});
  toSdkSignIn();
  sdkSignedIn();
  answerLogin();
  answerSnapshot(info);
  EXPECT_EQ(GameGlobals::nowPage, c.page);
  if (c.lv > 8) { EXPECT_EQ(store()["isNewPlayers"], Json(std::vector<int>(11, 1))); }
}

INSTANTIATE_TEST_SUITE_P(Flags, FirstSceneTest,
                         ::testing::Values(SceneCase{Json::array(), 6, "room"},
                                           SceneCase{Json::array({1}), 6, "forecourt"},
                                           // above level 8 every guide counts as done
                                           SceneCase{Json::array(), 9, "forecourt"}));

// The shop opens by itself for a card with status 0 and surplus_day 12, but not for the same card
// with status 1. A month_card that is an empty list must be accepted as well and opens nothing.
TEST_F(QingLuoTest, MonthCardCheck) {
  struct Case {
    Json card;
    bool opens;
  };
  const Case cases[] = {{Json{{"status", 0}, {"surplus_day", 12}}, true},
                        {Json{{"status", 1}, {"surplus_day", 12}}, false},
                        {Json::array(), false}};
  enterGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card.dump());
    // The shop is one shared instance, so without this the case that opened it would make the
    // following ones look open too.
    ShangCheng::getInstance().removeFromParent();
    Json info = sampleInfo();
    info["month_card"] = c.card;
    main->loadUserInfo();
    answerSnapshot(info);
    EXPECT_EQ(ShangCheng::getInstance().parent() == GameGlobals::top.get(), c.opens);
    if (c.opens) { EXPECT_TRUE(ShangCheng::getInstance().isShowVip); }
    // Each snapshot sends a poll that is left unanswered here; dropping it keeps the next case to
    // its own requests.
    http().pending.clear();
  }
}

// While isJoinCampFight is set, a snapshot leads to the socket in place of the poll. socket_url is
// split at its colon into the host and the port, 9100 as a number.
TEST_F(QingLuoTest, SnapshotDuringTheCampWarRejoinsTheSocketInsteadOfPolling) {
  enterGame();
  answerPoll();
  GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山", "socket_url": "127.0.0.1:9100"}])");
  http().pending.clear();
  GameGlobals::isJoinCampFight = true;
  main->loadUserInfo();
  answerSnapshot();
  EXPECT_EQ(http().count("UserEvent"), 0u);
  ASSERT_NE(app.sockets().last(), nullptr);
  EXPECT_EQ(app.sockets().last()->host, "127.0.0.1");
  EXPECT_EQ(app.sockets().last()->port, 9100);
  // The flag is global and outlives this test; left true, it would keep later snapshots from
  // polling unless something else reset it.
  GameGlobals::isJoinCampFight = false;
}

TEST_F(QingLuoTest, LaterSnapshotsOfACreationRunOpenTheRewardPanel) {
  enterGame();
  // Set by hand here, where a real run sets it when a role is created. The first snapshot has
  // already passed without the panel, so the flag is what opens it now.
  main->isShowJL = true;
  main->loadUserInfo();
  answerSnapshot();
  EXPECT_TRUE(JiangLi::getInstance().isOpen);
  EXPECT_DOUBLE_EQ(JiangLi::getInstance().openWidth(), 226);  // the registration award is claimable
  EXPECT_DOUBLE_EQ(JiangLi::getInstance().x, 226);
}

TEST_F(QingLuoTest, SnapshotMissingWholeSectionsKeepsWhatTheStoreHeld) {
  enterGame();
  answerPoll();
  const Json items = store()["items"];
  const Json equips = store()["EquipList"];
  const double clock = main->nowDate;
  // Only playerInfo is present. The stored info is replaced by this record whole, while items,
  // EquipList and the clock keep their values, since a missing section must not be read as an
  // empty one.
  Json partial = {{"playerInfo", {{"nickname", "萧青萝"}, {"lv", 6}}}};
  main->loadUserInfo();
  answerSnapshot(partial);
  EXPECT_EQ(store()["items"], items);
  EXPECT_EQ(store()["EquipList"], equips);
  EXPECT_DOUBLE_EQ(main->nowDate, clock);
  EXPECT_EQ(store()["info"], partial);
  // A reply with no snapshot at all, or one of the wrong kind, changes nothing and breaks nothing.
  for (const Json& data : {Json::object(), Json{{"info", "broken"}}, Json{{"info", Json::array({1, 2})}}}) {
    main->loadUserInfo();
    // Answered through ok() because here the reply's data itself is at fault: info is absent, a
    // text or a list. Even the info stored from the partial snapshot must survive that.
    ASSERT_TRUE(http().ok("UserInfo", data));
    EXPECT_EQ(store()["items"], items);
    EXPECT_EQ(store()["info"], partial);
  }
  EXPECT_EQ(GameGlobals::nowPage, "room");
}

// Children 1 and 2 own positions 0 and 1 of dressID and emojiID, so keys 0 and 9 have no place
// there and are skipped. Child 2's dress 3 puts picture 7 at position 1, and its emoji, a list in
// place of a record, leaves the default 0.
TEST_F(QingLuoTest, LooksOfChildrenOutsideOneAndTwoAreIgnored) {
  GameGlobals::dress = Json::parse(R"([{"id": 3, "img": 7}])");
  Json info = sampleInfo();
  info["babyFixInfo"] = {{"0", {{"dress", {{"3", {{"flag", 1}}}}}}},
                         {"9", {{"emoji", {{"4", {{"flag", 1}}}}}}},
                         {"2", {{"dress", {{"3", {{"flag", 1}}}}}, {"emoji", Json::array()}}}};
  enterGame(info);
  EXPECT_EQ(store()["dressID"], Json::array({1, 7}));
  EXPECT_EQ(store()["emojiID"], Json::array({0, 0}));
}

// Without a session there is nothing to load a snapshot with, so the chain ends at the refusal: no
// UserInfo request, no scene, and the overlay left up.
TEST_F(QingLuoTest, RefusedSignInStopsThereWithTheOverlayKept) {
  storeAccount();
  toSdkSignIn();
  sdkSignedIn();
  ASSERT_TRUE(http().refuse("UserLogin2", 1, "err_uid"));
  EXPECT_EQ(http().count("UserInfo"), 0u);
  EXPECT_TRUE(JiaZai::getInstance().isShown());
  EXPECT_EQ(GameGlobals::nowPage, "");
}

// The newcomer tab follows only a task record that carries its id; a list, an empty record,
// null, a record without an id or no field at all hides it, and the next snapshot with a
// task shows it again.
TEST_F(QingLuoTest, TheNewcomerTabShowsOnlyForATaskWithItsId) {
  Json info = sampleInfo();
  info["curGuideTask"] = {{"id", 1}, {"finish", 0}};
  enterGame(info);
  ASSERT_NE(GameGlobals::guideTask, nullptr);
  ASSERT_TRUE(GameGlobals::guideTask->visible);
  struct Case {
    const char* name;
    Json task;  // discarded: the field is left out
    bool shown;
  };
  // The order matters: shown rows stand between hidden ones so that the tab has to change state,
  // and a tab that never moved cannot pass. Braced pairs that each begin with a text become a
  // record in this JSON type, not a list.
  const Case cases[] = {
      {"a list", Json::array(), false},
      {"with its id", {{"id", 2}, {"finish", 0}}, true},
      {"left out", Json(Json::value_t::discarded), false},
      {"with its id again", {{"id", 2}, {"finish", 0}}, true},
      {"null", nullptr, false},
      {"with its id once more", {{"id", 2}, {"finish", 1}}, true},
      {"an empty record", Json::object(), false},
      {"a record without an id", {{"finish", 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json next = sampleInfo();
    next.erase("curGuideTask");
    // A discarded value stands for "no field at all", which is a different case from null, a row
    // of its own. It is tested for here so that it never gets stored in the snapshot.
    if (!c.task.is_discarded()) next["curGuideTask"] = c.task;
    main->loadUserInfo();
    answerSnapshot(next);
    EXPECT_EQ(GameGlobals::guideTask->visible, c.shown);
  }
}

// The first snapshot of a sign-in went missing (refused, unreadable, or timed out while its
// resend box waited): the poll asks for the snapshot again on its own, and that snapshot
// still brings the first scene and the HUD, or the player is left on an empty screen while
// the poll goes on beneath it.
struct LostSnapshotCase {
  // Used directly as the test's name, so it has to be a single word and differ between the rows.
  const char* name;
  int how;  // 0 refused, 1 no JSON, 2 timed out and its box left until the poll reloads
};

class LostFirstSnapshotTest : public QingLuoTest, public ::testing::WithParamInterface<LostSnapshotCase> {};

TEST_P(LostFirstSnapshotTest, TheNextSnapshotStillShowsTheFirstScene) {
  GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山"}])");
  storeAccount();
  toSdkSignIn();
  sdkSignedIn();
  answerLogin();
  // However the snapshot is lost, the poll timer started with its request keeps running. The
  // time-out uses up 15000 ms, so the wait that follows is 15100 ms instead of 30100, and the
  // first tick at 30 s is passed in each case.
  switch (GetParam().how) {
    case 0: ASSERT_TRUE(http().refuse("UserInfo", 1, "err_uid")); break;
    case 1: ASSERT_TRUE(http().answer("UserInfo", "<html>busy</html>")); break;
    default: app.advance(15000); break;  // the time-out box waits for OK
  }
  EXPECT_EQ(GameGlobals::nowPage, "");
  // The poll timer was started with the snapshot request: its first tick.
  app.advance(GetParam().how == 2 ? 15100 : 30100);
  answerPoll();  // its day differs from the unset day mark: a reload
  // The reload comes from the poll's reply, not from a resend: in the time-out case nobody has
  // tapped OK on the box.
  ASSERT_EQ(http().count("UserInfo"), 1u);
  answerSnapshot();
  // Scene and HUD must depend on none having been shown yet, not on this being the reply to the
  // first snapshot request, which was lost.
  EXPECT_NE(GameGlobals::nowPage, "") << "no first scene";
  EXPECT_NE(main->gameFace, nullptr) << "no HUD";
  // The poll goes on.
  EXPECT_EQ(http().count("UserEvent"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, LostFirstSnapshotTest,
                         ::testing::Values(LostSnapshotCase{"refused", 0}, LostSnapshotCase{"unreadable", 1},
                                           LostSnapshotCase{"timedOut", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qingluo_test
