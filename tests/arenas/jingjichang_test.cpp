// The arena on the harness: both ladders as the server sends them, the refresh lock, the
// challenge with its replay, result card and fresh ladder, the records and the music.
#include <gtest/gtest.h>

#include <string>

#include "Item/RankBox.h"
#include "Item/RankItem.h"
#include "arenas/JingJiChang.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "events/ShiJian.h"
#include "events/ZhangDouJiLu.h"
#include "gdata/LocalData.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/Replays.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// Plays both arena ladders against canned replies, with a family flag choosing the command names
// and the reply shape. A challenge runs in a fixed order: the ladder reply fills the slots, a slot
// tap raises the prompt, confirming it sends the request, the fight reply starts the replay, and
// the result card follows it. The ladder is then asked for once more, so a test that goes on
// afterwards answers that request first.
const char* const kRoot = "top/JingJiChang/JJC_MC/";

// Opponents stand directly above the player: with rank 120 they are 119, 118, 117 and so on. Sexes
// alternate from 1, so opponent 1 has sex 2. Four challenges are left unless a test overwrites the
// field.
Json ladder(long long rank, int opponents, int leaders) {
  Json d = {{"curRank", rank}, {"leftTimes", 4}, {"luckyNum", 7}, {"list", Json::array()}, {"top10", Json::array()}};
  for (int i = 0; i < opponents; ++i)
    d["list"].push_back({{"name", "对手" + std::to_string(i)}, {"sex", 1 + i % 2}, {"rank", rank - 1 - i}});
  // Leaders are sent without a rank, so the numbers on their rows can only come from their place
  // in the list.
  for (int i = 0; i < leaders; ++i) d["top10"].push_back({{"name", "高手" + std::to_string(i)}, {"sex", 2}});
  return d;
}

// Takes the `info` part of a recorded reply. Text that does not parse becomes an empty object, so
// the lookup still has something to work on.
Json fightFile(const std::string& file) {
  return rt::jget(rt::parseJson(testing_support::readFile(std::string(QL_RESOURCE_DIR) + "/tools/replies/fights/" + file))
                      .value_or(Json::object()),
                  "info");
}

class JingJiChangTest : public ::testing::Test {
 protected:
  JingJiChangTest() : driver(app) {
    driver.signIn();
    Json& d = QingLuo::data->data;
    // Replaces the whole player record, so these three fields are all it holds. Sex 2 is what puts
    // the player's head on frame 2.
    d["playerInfo"] = {{"nickname", "林小妹"}, {"sex", 2}, {"coin", 5000}};
    d["familyName"] = "林";
  }

  JingJiChang& a() { return JingJiChang::getInstance(); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(a().view(), p)->text(); }
  int frame(const std::string& p) { return rt::child<rt::MovieClip>(a().view(), p)->currentFrame(); }
  bool shown(const std::string& p) { return TestApp::shown(app.find(kRoot + p)); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // An empty string means that no prompt is open, or one without text.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // The prompt hangs under the top layer and not under the arena's view, hence the different
  // starting point for the path.
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  // Shows the screen and answers the request this sends. The flag must match the ladder, as the
  // two kinds use different commands. A failed ASSERT ends this helper only.
  void open(bool family, const Json& d) {
    a().show(*GameGlobals::top, family);
    ASSERT_TRUE(app.http().ok(family ? "FamilyArenaInfo" : "ArenaInfo", d));
  }
  void endReplay() { testing_support::skipReplays(app); }

  TestApp app;
  testing_support::ScreenDriver driver;
};

TEST_F(JingJiChangTest, TheRankShowsUpTo2000) {
  struct Case {
    long long rank;
    const char* shown;
  };
  // 2000 and 2001 are the two sides of the limit; beyond it the text says there is no rank.
  for (const Case c : {Case{1, "1"}, Case{2000, "2000"}, Case{2001, "暂无"}, Case{99999, "暂无"}}) {
    SCOPED_TRACE(c.rank);
    open(false, ladder(c.rank, 5, 3));
    EXPECT_EQ(text("myRank_txt"), c.shown);
    a().clickBack();
  }
}

TEST_F(JingJiChangTest, ThePersonalLadderShowsTheSlotsSentAndTheLeaders) {
  open(false, ladder(120, 3, 4));
  EXPECT_FALSE(shown("bg")) << "the training hub supplies the background";
  EXPECT_FALSE(shown("close_bt"));
  EXPECT_EQ(frame("title_mc"), 1);
  EXPECT_EQ(text("name_txt"), "林小妹");
  EXPECT_EQ(frame("head_mc"), 2);
  EXPECT_EQ(text("times_txt"), "4");
  EXPECT_EQ(text("lucky_num"), "7");
  for (int i = 0; i < JingJiChang::kSlots; ++i) {
    SCOPED_TRACE(i);
    // Three opponents were sent, so slots 0 to 2 show and the rest are hidden.
    EXPECT_EQ(shown("ds_" + std::to_string(i)), i < 3);
  }
  EXPECT_EQ(text("ds_1/name_txt"), "对手1");
  // Opponent 1 has rank 120 - 1 - 1 = 118.
  EXPECT_EQ(text("ds_1/rank_txt"), "118名");
  EXPECT_EQ(frame("ds_1/head_mc"), 2);
  ASSERT_EQ(a().leaders().shownCount(), 4u);
  EXPECT_EQ(a().leaders().content->numChildren(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    RankItem& r = *a().leaders().row(i);
    EXPECT_EQ(r.numText()->text(), std::to_string(i + 1));
    // The first three rows have a frame of their own, and later ones share frame 4.
    EXPECT_EQ(r.kuang()->currentFrame(), i < 3 ? static_cast<int>(i) + 1 : 4);
    // Rows are 104 apart, so the fourth stands at 312.
    EXPECT_DOUBLE_EQ(r.y, 104.0 * static_cast<double>(i));
  }

  // Bad input: more than five opponents shows the first five; leaders that are no list show none.
  Json bad = ladder(50, 7, 0);
  // A string where a list belongs must be taken as no leaders.
  bad["top10"] = "x";
  ASSERT_TRUE(tap("refresh"));
  ASSERT_TRUE(app.http().ok("ArenaInfo", bad));
  for (int i = 0; i < JingJiChang::kSlots; ++i) EXPECT_TRUE(shown("ds_" + std::to_string(i)));
  EXPECT_EQ(text("ds_4/name_txt"), "对手4");
  // The four rows of the first reply have to be gone as well, so the bad reply clears the list
  // instead of leaving it alone.
  EXPECT_EQ(a().leaders().content->numChildren(), 0u);
}

TEST_F(JingJiChangTest, OnTheFamilyLadderEveryNameIsAFamily) {
  open(true, ladder(30, 2, 2));
  EXPECT_TRUE(shown("bg"));
  EXPECT_TRUE(shown("close_bt"));
  EXPECT_EQ(frame("title_mc"), 2);
  EXPECT_EQ(text("name_txt"), "林·世家");
  EXPECT_EQ(text("ds_0/name_txt"), "对手0·世家");
  EXPECT_EQ(a().leaders().row(1)->nameText()->text(), "高手1·世家");
  // The reply does carry luckyNum 7; the family ladder ignores it and shows the word for none.
  EXPECT_EQ(text("lucky_num"), "无");
  ASSERT_TRUE(tap("close_bt"));
  EXPECT_FALSE(JingJiChang::isShow);
  EXPECT_EQ(a().parent(), nullptr);
}

TEST_F(JingJiChangTest, RefreshAsksAtMostOnceInThreeSeconds) {
  open(false, ladder(120, 5, 0));
  ASSERT_TRUE(tap("refresh"));
  ASSERT_TRUE(app.http().ok("ArenaInfo", ladder(120, 5, 0)));
  ASSERT_TRUE(tap("refresh"));
  EXPECT_EQ(app.http().sentCount("ArenaInfo"), 2u) << "the opening and one refresh";
  // 2900 ms is still inside the lock and the further 200 ms passes its end. The tap refused in
  // between must not start the wait anew.
  app.advance(2900);
  ASSERT_TRUE(tap("refresh"));
  EXPECT_EQ(app.http().sentCount("ArenaInfo"), 2u);
  app.advance(200);
  ASSERT_TRUE(tap("refresh"));
  EXPECT_EQ(app.http().sentCount("ArenaInfo"), 3u);
  ASSERT_TRUE(app.http().ok("ArenaInfo", ladder(120, 5, 0)));
  // A reopening clears the lock.
  a().clickBack();
  open(false, ladder(120, 5, 0));
  ASSERT_TRUE(tap("refresh"));
  // Three requests before, the reopening as the fourth and this refresh as the fifth. No time has
  // passed since the last refresh, so it gets through only because the lock was cleared.
  EXPECT_EQ(app.http().sentCount("ArenaInfo"), 5u);
}

TEST_F(JingJiChangTest, KeepShowsTheLastLadderWithoutAsking) {
  open(false, ladder(120, 2, 0));
  a().clickBack();
  // The third argument keeps the ladder already held: no request goes out, and the two slots
  // filled before are shown again.
  a().show(*GameGlobals::top, false, true);
  EXPECT_EQ(app.http().sentCount("ArenaInfo"), 1u);
  EXPECT_EQ(text("ds_1/name_txt"), "对手1");
  EXPECT_FALSE(shown("ds_2"));
  // The family ladder always asks.
  a().clickBack();
  a().show(*GameGlobals::top, true, true);
  // The same argument has no effect here, and the request goes out.
  EXPECT_EQ(app.http().sentCount("FamilyArenaInfo"), 1u);
}

TEST_F(JingJiChangTest, AWonPersonalChallengeReplaysThenShowsTheCardAndAsksAgain) {
  open(false, ladder(120, 3, 0));
  ASSERT_TRUE(tap("ds_2"));
  EXPECT_EQ(said(), "是否挑战“对手2”,挑战成功后将提升排名");
  ASSERT_TRUE(okBox());
  const auto* pk = app.http().find("ArenaPK");
  ASSERT_NE(pk, nullptr);
  // The request names the opponent by rank, 120 - 1 - 2 = 117 for slot 2.
  EXPECT_EQ(pk->field("frank"), "117");
  // The record names the player on the right; the replay turns it round.
  ASSERT_TRUE(app.http().ok("ArenaPK", {{"info", fightFile("duel.json")}, {"pk_w_exp", 30}}));
  ASSERT_TRUE(PiKi::getInstance().isOpen());
  // The card is checked after the replay has been skipped, since it follows the fight and does not
  // lie over it.
  endReplay();
  ASSERT_TRUE(ShiJian::getInstance().isOpen());
  EXPECT_EQ(ShiJian::getInstance().textOf("show_txt"), "恭喜，挑战成功，竞技场排名上升!");
  EXPECT_EQ(ShiJian::getInstance().textOf("name_txt"), "武学修为+30");
  // The opening and the request that follows the fight.
  EXPECT_EQ(app.http().sentCount("ArenaInfo"), 2u);
}

TEST_F(JingJiChangTest, ChallengeOutcomesOnBothLadders) {
  struct Case {
    bool family;
    // A personal fight is decided by `win`, a family fight by `win_teams`, where 1 is a victory
    // and 2 a defeat. The case overwrites that one field and leaves the rest of the recording as
    // it is.
    const char* file;
    const char* field;
    Json value;
    const char* card;
  };
  const Case cases[] = {
      {false, "duel.json", "win", "20002", "挑战失败，别灰心再接再励"},
      {true, "team.json", "win_teams", 1, "恭喜，挑战成功，竞技场排名上升!"},
      {true, "team.json", "win_teams", 2, "挑战失败，别灰心再接再励"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    open(c.family, ladder(30, 1, 0));
    ASSERT_TRUE(tap("ds_0"));
    ASSERT_TRUE(okBox());
    Json info = fightFile(c.file);
    info[c.field] = c.value;
    ASSERT_TRUE(app.http().ok(c.family ? "FamilyArenaPK" : "ArenaPK", {{"info", info}, {"pk_w_exp", 5}}));
    endReplay();
    EXPECT_EQ(ShiJian::getInstance().textOf("show_txt"), c.card);
    // Answers the request made after the fight, so that the next case starts with no ladder
    // request waiting.
    ASSERT_TRUE(app.http().ok(c.family ? "FamilyArenaInfo" : "ArenaInfo", ladder(30, 1, 0)));
    ShiJian::getInstance().close();
    a().clickBack();
  }
}

TEST_F(JingJiChangTest, NoChallengeWithoutTimesLeftOrASelection) {
  Json none = ladder(120, 2, 0);
  // The slot can still be tapped and the question still appears; the times left are checked on
  // confirming, which brings the list of other activities in place of a request.
  none["leftTimes"] = 0;
  open(false, none);
  ASSERT_TRUE(tap("ds_0"));
  ASSERT_TRUE(okBox());
  EXPECT_EQ(said(), "少侠还可以参加：\n\n以武会友（好友）\n天机夺宝（宝箱）\n江湖奇遇（出游）");
  EXPECT_EQ(app.http().sentCount("ArenaPK"), 0u);
  ASSERT_TRUE(okBox());

  // Every ladder reply clears the choice.
  ASSERT_TRUE(tap("ds_1"));
  // A slot tap makes the choice even with no times left: 120 - 1 - 1 = 118.
  EXPECT_EQ(a().selectedRank(), 118);
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
  EXPECT_EQ(app.http().sentCount("ArenaPK"), 0u);
  ASSERT_TRUE(tap("refresh"));
  ASSERT_TRUE(app.http().ok("ArenaInfo", ladder(120, 2, 0)));
  // 0 stands for no opponent chosen.
  EXPECT_EQ(a().selectedRank(), 0);
}

// A challenge reply whose fight is missing or an empty list holds no fight: no replay opens;
// the result card, which books the experience, shows at once and the ladder is asked again.
TEST_F(JingJiChangTest, AChallengeWithoutAFightShowsItsCardAtOnce) {
  struct Case {
    bool family;
    bool sent;  // `info` sent as an empty list, else missing
  };
  for (const Case& c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(std::string(c.family ? "family" : "personal") + (c.sent ? ", an empty list" : ", missing"));
    const char* ladderCmd = c.family ? "FamilyArenaInfo" : "ArenaInfo";
    open(c.family, ladder(30, 1, 0));
    ASSERT_TRUE(tap("ds_0"));
    ASSERT_TRUE(okBox());
    Json reply = {{"pk_w_exp", 5}};
    if (c.sent) reply["info"] = Json::array();
    // Taken after the opening because counts add up over the four cases. In the second case the
    // personal ladder has already been asked three times, so the expected total is 4.
    const size_t asked = app.http().sentCount(ladderCmd);
    ASSERT_TRUE(app.http().ok(c.family ? "FamilyArenaPK" : "ArenaPK", reply));
    EXPECT_FALSE(PiKi::getInstance().isOpen()) << "no fight, no replay";
    // With no fight to read a winner from, the card reports a defeat.
    EXPECT_EQ(ShiJian::getInstance().textOf("show_txt"), "挑战失败，别灰心再接再励");
    ASSERT_EQ(app.http().sentCount(ladderCmd), asked + 1) << "the ladder is asked again";
    ASSERT_TRUE(app.http().ok(ladderCmd, ladder(30, 1, 0)));
    ShiJian::getInstance().close();
    a().clickBack();
  }
}

TEST_F(JingJiChangTest, ARefusedChallengeOpensNoReplay) {
  open(false, ladder(120, 2, 0));
  ASSERT_TRUE(tap("ds_0"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().refuse("ArenaPK", 1, "竞技场已关闭"));
  EXPECT_FALSE(PiKi::getInstance().isOpen());
  EXPECT_EQ(text("ds_0/name_txt"), "对手0");
  // A refusal brings no new ladder, so both the slots and the choice, 120 - 1 = 119, stay as they
  // were.
  EXPECT_EQ(a().selectedRank(), 119);
}

TEST_F(JingJiChangTest, RecordsOpenTheViewerOfTheLadderKind) {
  for (bool family : {false, true}) {
    SCOPED_TRACE(family);
    open(family, ladder(30, 1, 0));
    ASSERT_TRUE(tap("jjcjl_bt"));
    // An empty record list still opens the viewer.
    ASSERT_TRUE(app.http().ok(family ? "FamilyArenaLog" : "ArenaLog", Json::array()));
    EXPECT_TRUE(ZhangDouJiLu::getInstance().isOpen());
    ZhangDouJiLu::getInstance().close();
    a().clickBack();
  }
}

TEST_F(JingJiChangTest, ClosingLoopsTheMusicHeardBefore) {
  // Gives the arena an earlier loop to go back to; opening replaces it and closing must bring it
  // back.
  GameSound::playLoopSound("sound_hsbg", 0.3);
  open(false, ladder(30, 1, 0));
  EXPECT_EQ(GameSound::nowSoundStr, "sound_jjcbg");
  a().clickBack();
  EXPECT_EQ(GameSound::nowSoundStr, "sound_hsbg");

  // Stands for a session in which no loop was playing, so closing has nothing to return to.
  GameSound::nowSoundStr.clear();
  open(false, ladder(30, 1, 0));
  a().clickBack();
  EXPECT_EQ(GameSound::nowSoundStr, "sound_jjcbg") << "without an earlier loop the arena's goes on";
}

// The slots and help click, the refresh does not; neither does the family ladder's close.
TEST_F(JingJiChangTest, TheFamilyLaddersCloseIsSilent) {
  testing_support::Clicks clicks(app);
  open(true, ladder(30, 2, 2));
  EXPECT_EQ(clicks.tap(kRoot + std::string("ds_0")), 1u);
  // The slot's prompt is dismissed first, so that the next taps reach the arena again.
  if (TiShi::getInstance().isOpen()) {
    ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
  }
  EXPECT_EQ(clicks.tap(kRoot + std::string("refresh")), 0u);
  // If the refresh sent a request, it is answered before the screen is closed.
  if (!app.http().pending.empty()) {
    ASSERT_TRUE(app.http().ok("FamilyArenaInfo", ladder(30, 2, 2)));
  }
  EXPECT_EQ(clicks.tap(kRoot + std::string("close_bt")), 0u);
  EXPECT_EQ(a().parent(), nullptr);
}

}  // namespace
