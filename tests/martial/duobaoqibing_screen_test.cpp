// Fragment robbing on a signed-in client: the tries and the opponent cards of RobInfo,
// choosing and challenging, a won and a lost fight through the replay, the enemies with
// their deletion, the rob log in the viewer and the screen's music.
#include <gtest/gtest.h>

#include <string>

#include "Item/ClickBox.h"
#include "entry/scene_fixture.h"
#include "events/PiKi.h"
#include "events/ZhangDouJiLu.h"
#include "gevent/GameEvent.h"
#include "martial/DuoBaoQiBing.h"
#include "martial/HuoDeCanJuan.h"
#include "support/Screens.h"
#include "utils/GameSound.h"

namespace {

using rt::Json;

// Plays the robbing screen against hand-given replies. Opening asks for RobInfo, whose answer
// fills the tries and the opponent cards; choosing a card and challenging sends RobPK; the fight
// then runs in the replay, and its outcome is read when the replay closes. Enemies and the rob log
// have requests of their own. The store starts with 4 scrolls of grade 1, so a booking shows as a
// change to that list, and the tests close screens and boxes between cases because both outlast a
// loop pass.
class Robbing : public scene_test::HomeSceneTest {
 protected:
  void SetUp() override {
    enter();
    store()["fragments"] = Json::parse(R"([{"id": 1, "num": 4}])");
  }
  void TearDown() override {
    if (dbqb().isOpen()) dbqb().close();
  }
  DuoBaoQiBing& dbqb() { return DuoBaoQiBing::getInstance(); }
  rt::DisplayObject* obj(const std::string& path) { return rt::findByPath(dbqb().ptr().get(), "DBQB_MC/" + path); }
  std::string text(const std::string& path) { return static_cast<rt::TextField*>(obj(path))->text(); }
  rt::MovieClip* clip(const std::string& path) { return static_cast<rt::MovieClip*>(obj(path)); }
  // Only taps and waits; a request the tap sends stays unanswered until the test replies.
  bool tapAt(const std::string& path) {
    bool ok = app.tapObject(obj(path));
    app.advance(600);
    return ok;
  }
  // The screen sends RobInfo when shown and has no cards until it is answered, so both steps
  // belong together. The default argument can call opponents() because that function is static.
  void open(const Json& info = opponents(0)) {
    dbqb().show(*GameGlobals::top);
    ASSERT_TRUE(http().ok("RobInfo", info));
    app.advance(600);
  }
  // times counts the tries already used, not those left. The third opponent has no sex, so
  // incomplete rows are present in the ordinary case too.
  static Json opponents(long long times) {
    return {{"times", times},
            {"list", Json::parse(R"([{"uid": 20011, "name": "燕南飞", "sex": 1},
                                     {"uid": 20012, "name": "花无缺", "sex": 2},
                                     {"uid": 20013, "name": "铁中棠"}])")}};
  }
  // Starts from the recorded sample so that the replay gets a full fight, and changes just the
  // winner and the prize. Both are Json, so a test can pass the uid as text or number and a
  // fragment of null.
  static Json fight(const Json& win, const Json& fragment) {
    Json record = qingluo_test::readSample("RobPK")["data"];
    record["info"]["win"] = win;
    record["fragment"] = fragment;
    return record;
  }
  // The replay of the last fight closes.
  void replayEnds() {
    ASSERT_TRUE(PiKi::getInstance().isOpen());
    // The screen waits for the replay's CLOSE event, so the test sends it instead of playing the
    // fight through, and then removes the replay itself.
    PiKi::getInstance().dispatchEvent(GameEvent(GameEvent::CLOSE));
    PiKi::getInstance().removeFromParent();
    app.advance(100);
  }
  void answerRobInfoAgain() {
    // The screen asks for its cards again after a fight. The request is answered if one is
    // waiting, and the helper does nothing otherwise.
    if (http().find("RobInfo")) { ASSERT_TRUE(http().ok("RobInfo", opponents(1))); }
  }
};

TEST_F(Robbing, TriesLeftDecideWhetherAFightIsSent) {
  struct Case {
    long long times;
    std::string shown;
    bool fights;
  };
  // The text is 3 minus the tries used: 2 used shows 1 and still fights. 4 used shows -1, so the
  // number is not held at 0, and no fight is sent.
  const Case cases[] = {{0, "3", true}, {1, "2", true}, {2, "1", true}, {3, "0", false}, {4, "-1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.times);
    open(opponents(c.times));
    // sent() counts over the whole test, so each case compares with its own starting value.
    const size_t before = sent("RobPK");
    EXPECT_EQ(text("times_txt"), c.shown);
    ASSERT_TRUE(tapAt("rb_mc/ds_0"));
    ASSERT_TRUE(tapAt("rb_mc/tz_mc"));
    EXPECT_EQ(sent("RobPK") - before, c.fights ? 1u : 0u);
    if (c.fights) {
      EXPECT_EQ(http().find("RobPK")->field("fuid"), "20011");
      // Refusing the fight keeps the replay shut, so this loop stays with the tries alone.
      ASSERT_TRUE(http().refuse("RobPK", 1, "err"));
    } else {
      EXPECT_TRUE(boxOpen());
      EXPECT_EQ(boxText(), DuoBaoQiBing::kNoTries);
    }
    app.advance(600);
    // Either branch can leave a message box up, which has to go before the next case taps a card.
    if (boxOpen()) { tapBox("yes_bt"); }
    dbqb().close();
  }
}

TEST_F(Robbing, CardsFollowTheOpponentsAndAChoiceCanBeUndone) {
  Json two = opponents(0);
  // Two opponents remain, the second without a sex, which covers the hidden third card and the
  // default portrait in one reply.
  two["list"].erase(2);
  two["list"][1].erase("sex");
  open(two);
  EXPECT_TRUE(obj("rb_mc/ds_0")->visible);
  EXPECT_TRUE(obj("rb_mc/ds_1")->visible);
  EXPECT_FALSE(obj("rb_mc/ds_2")->visible);
  EXPECT_EQ(text("rb_mc/ds_1/name_txt"), "花无缺");
  EXPECT_EQ(clip("rb_mc/ds_1/head_mc")->currentFrame(), 1) << "no sex: portrait frame 1";
  ASSERT_TRUE(tapAt("rb_mc/ds_0"));
  EXPECT_TRUE(obj("rb_mc/ds_0/xz_mc")->visible);
  // The challenge button's animation runs while a card is chosen and stops when the choice is
  // taken back.
  EXPECT_TRUE(clip("rb_mc/tz_mc")->isPlaying());
  ASSERT_TRUE(tapAt("rb_mc/ds_1"));
  EXPECT_FALSE(obj("rb_mc/ds_0/xz_mc")->visible);
  EXPECT_TRUE(obj("rb_mc/ds_1/xz_mc")->visible);
  EXPECT_EQ(dbqb().nowUid, 20012);
  // A second tap on the chosen card drops the choice: nowUid returns to 0, which stands for
  // nobody.
  ASSERT_TRUE(tapAt("rb_mc/ds_1"));
  EXPECT_FALSE(obj("rb_mc/ds_1/xz_mc")->visible);
  EXPECT_FALSE(clip("rb_mc/tz_mc")->isPlaying());
  EXPECT_EQ(dbqb().nowUid, 0);
  ASSERT_TRUE(tapAt("rb_mc/tz_mc"));
  // With nobody chosen, the challenge is a tap without effect and no request leaves.
  EXPECT_EQ(sent("RobPK"), 0u);
  // A refresh forgets the choice.
  ASSERT_TRUE(tapAt("rb_mc/ds_0"));
  ASSERT_TRUE(tapAt("rb_mc/refresh"));
  ASSERT_TRUE(http().ok("RobInfo", opponents(1)));
  EXPECT_EQ(dbqb().nowUid, 0);
  EXPECT_FALSE(obj("rb_mc/ds_0/xz_mc")->visible);
}

TEST_F(Robbing, AWonFightBooksItsScrollOnceAfterTheReplay) {
  open();
  ASSERT_TRUE(tapAt("rb_mc/ds_2"));
  ASSERT_TRUE(tapAt("rb_mc/tz_mc"));
  // 10001 wins for the player, here given as text; the opponent on card 2 is 20013.
  ASSERT_TRUE(http().ok("RobPK", fight("10001", {{"id", 3}, {"num", 1}})));
  app.frame();
  EXPECT_TRUE(PiKi::getInstance().isOpen());
  EXPECT_EQ(sent("RobInfo"), 2u) << "the cards are redrawn behind the replay";
  answerRobInfoAgain();
  // The reply already holds the prize, but neither booking nor popup may give away the result
  // while the replay runs.
  EXPECT_FALSE(HuoDeCanJuan::getInstance().parent());
  // Cleared so that the count below covers just the sounds made once the replay ends.
  app.audio().log.clear();
  replayEnds();
  EXPECT_EQ(store()["fragments"], Json::parse(R"([{"id": 1, "num": 4}, {"id": 3, "num": 1}])"));
  EXPECT_EQ(HuoDeCanJuan::getInstance().text(), "获得三阶残卷");
  size_t dd = 0;
  for (auto& l : app.audio().log) dd += l.rfind("play sound_dd@", 0) == 0;
  EXPECT_EQ(dd, 1u);
  // A second close of the replay books nothing more.
  PiKi::getInstance().dispatchEvent(GameEvent(GameEvent::CLOSE));
  // A second booking would raise this entry to 2, as grade 3 is already in the list.
  EXPECT_EQ(store()["fragments"][1]["num"], 1);
}

// A fight the reply does not carry (an empty list, or none) is no fight: no replay opens,
// the outcome is read at once (no winner, so the lost notice and nothing booked), and the
// tries and cards are still redrawn. A fight that is there still plays.
TEST_F(Robbing, AFightThatIsNoneOpensNoReplay) {
  struct Case {
    const char* name;
    Json reply;
    bool replay;
  };
  const Json scroll = {{"id", 3}, {"num", 1}};
  // The two replies without a fight still carry a scroll, and the real fight is won by 20013, so
  // all three must end in the lost notice with nothing booked.
  const Case cases[] = {{"EmptyList", {{"info", Json::array()}, {"fragment", scroll}}, false},
                        {"Missing", {{"fragment", scroll}}, false},
                        {"AFight", fight("20013", scroll), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    // Taken after open(), whose own RobInfo is then already counted; the one more expected below
    // is the redraw.
    const size_t infos = sent("RobInfo");
    ASSERT_TRUE(tapAt("rb_mc/ds_0"));
    ASSERT_TRUE(tapAt("rb_mc/tz_mc"));
    ASSERT_TRUE(http().ok("RobPK", c.reply));
    app.frame();
    EXPECT_EQ(PiKi::getInstance().isOpen(), c.replay);
    EXPECT_EQ(sent("RobInfo"), infos + 1);
    answerRobInfoAgain();
    if (PiKi::getInstance().isOpen()) replayEnds();
    EXPECT_EQ(store()["fragments"], Json::parse(R"([{"id": 1, "num": 4}])"));
    EXPECT_TRUE(boxOpen() && boxText() == DuoBaoQiBing::kLost);
    app.advance(600);
    if (boxOpen()) { tapBox("yes_bt"); }
    dbqb().close();
  }
}

TEST_F(Robbing, ALostFightOrAWinWithoutAScrollBooksNothing) {
  struct Case {
    const char* name;
    Json win;
    Json fragment;
    bool lostText;
  };
  // The winner decides the notice and the fragment decides the booking. Lost carries a valid
  // scroll that must be ignored; the two wins carry a grade of 0 and no fragment, and show neither
  // popup nor lost notice.
  const Case cases[] = {{"Lost", 20013, {{"id", 3}, {"num", 1}}, true},
                        {"NoGrade", "10001", {{"id", 0}, {"num", 1}}, false},
                        {"NoFragment", 10001, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    ASSERT_TRUE(tapAt("rb_mc/ds_0"));
    ASSERT_TRUE(tapAt("rb_mc/tz_mc"));
    ASSERT_TRUE(http().ok("RobPK", fight(c.win, c.fragment)));
    answerRobInfoAgain();
    replayEnds();
    EXPECT_EQ(store()["fragments"], Json::parse(R"([{"id": 1, "num": 4}])"));
    EXPECT_FALSE(HuoDeCanJuan::getInstance().parent());
    EXPECT_EQ(boxOpen() && boxText() == DuoBaoQiBing::kLost, c.lostText);
    app.advance(600);
    if (boxOpen()) { tapBox("yes_bt"); }
    dbqb().close();
  }
}

TEST_F(Robbing, EnemiesAreListedStruckBackAtAndDeleted) {
  open();
  ASSERT_TRUE(tapAt("enemy_bt"));
  EXPECT_FALSE(obj("rb_mc")->visible);
  EXPECT_EQ(clip("yy_mc")->currentFrame(), 2);
  // The entry that is no object is skipped, so uid 20023 becomes row 1. It has neither name nor
  // sex, and its name must come out empty.
  ASSERT_TRUE(http().ok("RobEnemyList", Json::parse(R"([{"uid": 20021, "name": "江小鱼", "lv": 12, "sex": 1},
                                                        "junk", {"uid": 20023}])")));
  ClickBox& list = *dbqb().list();
  ASSERT_EQ(list.shownCount(), 2u);
  // Looks the row up at each call, so after the deletion the same helper reads the new rows.
  auto field = [&](size_t i, const std::string& path) { return rt::findByPath(list.row(i), "Item.QDItem/" + path); };
  EXPECT_EQ(static_cast<rt::TextField*>(field(0, "name_txt"))->text(), "江小鱼");
  EXPECT_EQ(static_cast<rt::TextField*>(field(0, "lv_txt"))->text(), "12级");
  EXPECT_EQ(static_cast<rt::MovieClip*>(field(0, "nv_mc"))->currentFrame(), 1);
  EXPECT_EQ(static_cast<rt::MovieClip*>(field(1, "nv_mc"))->currentFrame(), 2) << "no sex: figure frame 2";
  EXPECT_EQ(static_cast<rt::TextField*>(field(1, "name_txt"))->text(), "");
  // Striking back takes the uid from the row and needs no chosen card.
  ASSERT_TRUE(app.tapObject(field(0, "use_bt")));
  EXPECT_EQ(http().find("RobPK")->field("fuid"), "20021");
  ASSERT_TRUE(http().refuse("RobPK", 1, "err"));
  app.advance(600);
  tapBox("yes_bt");
  ASSERT_TRUE(app.tapObject(field(0, "no_bt")));
  app.advance(600);
  EXPECT_EQ(boxText(), "确定要删除这位仇敌吗？");
  tapBox("yes_bt");
  EXPECT_EQ(http().find("RobEnemyDel")->field("fuid"), "20021");
  // The reply is the list that remains, and the rows are rebuilt from it: the name and level given
  // here were not in the first list.
  ASSERT_TRUE(http().ok("RobEnemyDel", Json::parse(R"([{"uid": 20023, "name": "黑蜘蛛", "lv": 15}])")));
  ASSERT_EQ(list.shownCount(), 1u);
  EXPECT_EQ(static_cast<rt::TextField*>(field(0, "name_txt"))->text(), "黑蜘蛛");
  ASSERT_TRUE(tapAt("list_bt"));
  EXPECT_TRUE(obj("rb_mc")->visible);
  EXPECT_FALSE(list.visible);
  // One request came from the opening and one from going back to the opponents.
  EXPECT_EQ(sent("RobInfo"), 2u);
}

TEST_F(Robbing, TheLogOpensInTheViewerWhateverItHolds) {
  // The second value is a plain string instead of a list of rows; the viewer has to open for it
  // all the same.
  for (const Json& rows : {qingluo_test::readSample("RobLog")["data"], Json("none")}) {
    open();
    ASSERT_TRUE(tapAt("rbjl_bt"));
    ASSERT_TRUE(http().ok("RobLog", rows));
    app.advance(600);
    EXPECT_TRUE(ZhangDouJiLu::getInstance().isOpen());
    ZhangDouJiLu::getInstance().removeFromParent();
    dbqb().close();
  }
}

TEST_F(Robbing, ItsMusicPlaysWhileOpenAndTheOldOneComesBack) {
  // Some music must be playing first, or there would be nothing to return to on closing.
  GameSound::playLoopSound("sound_fjbg", 0.3);
  open();
  EXPECT_EQ(GameSound::nowSoundStr, DuoBaoQiBing::kMusic);
  ASSERT_TRUE(tapAt("back"));
  EXPECT_FALSE(dbqb().isOpen());
  EXPECT_EQ(GameSound::nowSoundStr, "sound_fjbg");
}

}  // namespace
