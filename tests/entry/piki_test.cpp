// The battle replay as the story's fights use it: the player's side on the left, the
// first entry 3 s after opening and then one a second, the skip button, the result
// panel, the music and the close event.
#include <gtest/gtest.h>

#include "core/HttpQQ.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "utils/GameSound.h"
#include "support/Random.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// Builds a fight of three attacks. The last pair of each row is the life of user1 and user2 after
// it: 80 - 20 = 60, then 60 again, then 60 - 60 = 0. In the second row user1 keeps 100 despite the
// 30, because the 4 marks a dodge. The ids are Json, so a test can pass text or a number.
Json record(const Json& id1, const Json& id2, const Json& win) {
  return {{"info",
           {{"user1", {{"name", "甲"}, {"id", id1}, {"life", 100}, {"max_life", 100}}},
            {"user2", {{"name", ""}, {"id", id2}, {"life", 80}, {"max_life", 90}, {"pet", {{"hurt", 5}, {"name", "小狗"}}}}},
            {"win", win},
            {"pk", Json::array({Json::array({id1, 0, 1, 20, 1, Json::array({0, 0, 0, 0}), Json::array(), Json::array({100, 60})}),
                                Json::array({id2, 0, 2, 30, 1, Json::array({0, 0, 4, 0}), Json::array(), Json::array({100, 60})}),
                                Json::array({id1, 0, 1, 60, 1, Json::array({0, 0, 0, 0}), Json::array(), Json::array({100, 0})})})}}}};
}

class PiKiTest : public ScreenTest {
 protected:
  PiKiTest() {
    // Makes "7" the player's own id. The replay puts the side with this id on the left.
    HttpQQ::setSession("t", "7", "1");
    queueRandoms(app.rt(), {});  // the first of each set of texts
    for (const char* s : {"sound_pk", "sound_qybg", "sound_dj1", "sound_sl", "sound_sb"}) app.audio().lengths[s] = 2000;
    PiKi::getInstance().addEventListener(GameEvent::CLOSE, [this](rt::Event&) { ++closes; });
  }
  PiKi& replay() { return PiKi::getInstance(); }
  // Name, HP text and element of a side.
  std::string side(int n) {
    // The side number is used twice, in the clip and in the name field. side(2) reads
    // player_2/mcc/name_txt2, then life_txt and type_txt, and returns for example "黑衣人|80/90|?".
    const std::string k = std::to_string(n), m = "top/PiKi/ZDCJ_MC/player_" + k + "/mcc/";
    auto t = [&](const std::string& p) { return dynamic_cast<rt::TextField*>(app.find(m + p))->text(); };
    return t("name_txt" + k) + "|" + t("life_txt") + "|" + t("type_txt");
  }
  int closes = 0;
};

TEST_F(PiKiTest, PlaysOneEntryASecondThenOffersTheResult) {
  // Started before the replay so that there is earlier music to return to at the end.
  GameSound::playLoopSound("sound_qybg", 0.5);
  replay().show(*GameGlobals::top, record("7", 0, "7"));
  EXPECT_EQ(GameSound::nowSoundStr, "sound_pk");
  EXPECT_EQ(side(1), "甲|100/100|?") << "maximum first on the left";
  EXPECT_EQ(side(2), "黑衣人|80/90|?");
  EXPECT_EQ(replay().entriesShown(), 0u);
  // The extra 50 ms puts each check just after an entry is due. The following runs are whole
  // seconds, so the offset stays: entry 2 is checked at 4.05 s and entry 7 at 9.05 s.
  run(3050);
  EXPECT_EQ(replay().entriesShown(), 1u);
  EXPECT_EQ(replay().logText(), "[甲]发动了攻击,\n");
  run(1000);
  EXPECT_NE(replay().logText().find("[黑衣人]受到了20伤害"), std::string::npos);
  EXPECT_EQ(side(2), "黑衣人|60/90|?");
  run(2000);
  EXPECT_NE(replay().logText().find("[甲]身似鬼魅，轻轻闪过"), std::string::npos);
  EXPECT_FALSE(replay().ended());
  run(3000);  // the separator, the last attack and its damage
  EXPECT_EQ(replay().entriesShown(), 7u);
  EXPECT_FALSE(replay().ended());
  // The result comes one second after the seventh entry, at about 10 s.
  run(1000);
  EXPECT_TRUE(replay().ended());
  EXPECT_NE(replay().logText().find("胜者：甲  败者：黑衣人"), std::string::npos);
  EXPECT_FALSE(TestApp::shown(app.find("top/PiKi/ZDCJ_MC/over_mc")));
  // The result panel appears with a delay after the end, so it is still hidden just above and can
  // be pressed after this wait.
  run(2100);
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(replay().isOpen());
  EXPECT_EQ(GameSound::nowSoundStr, "sound_qybg") << "the earlier music comes back";
}

TEST_F(PiKiTest, TheOpponentFirstIsSwappedToTheRight) {
  // The player's id 7 is given as user2, so the sides must change places. The last life pair [100,
  // 0] becomes [0, 100], which is why its first value is checked for 0.
  replay().show(*GameGlobals::top, record("3", "7", "7"));
  run(3000);
  const Json& r = replay().record();
  EXPECT_EQ(rt::jstr(r["user1"], "id"), "7");
  EXPECT_EQ(rt::jstr(r["user2"], "name"), "甲");
  EXPECT_EQ(rt::jint(rt::jat(r["pk"][2][7], 0)), 0) << "life pairs swap with the sides";
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/tiaoguo_mc"));
  EXPECT_NE(replay().logText().find("胜者：黑衣人  败者：甲"), std::string::npos);
  // rfind() from position 0 is a "starts with" test that leaves the element text out. The left
  // side shows 0 life although it wins, because life comes from the last pair and the winner from
  // the record's win field.
  EXPECT_EQ(side(1).rfind("黑衣人|90/0", 0), 0u);
}

// In this mode the first entry comes after 1 s instead of 3 s, so seven entries take 7 s and the
// end follows at 8 s. The two short runs place the automatic close between 1.9 s and 2.1 s after
// the end.
TEST_F(PiKiTest, SkipModeEndsAtOnceAndClosesItself) {
  replay().show(*GameGlobals::top, record("7", 0, "7"), true);
  EXPECT_FALSE(TestApp::shown(app.find("top/PiKi/ZDCJ_MC/tiaoguo_mc")));
  run(7000);  // seven entries, one each second in fast mode
  EXPECT_EQ(replay().entriesShown(), 7u);
  run(1000);
  EXPECT_TRUE(replay().ended());
  run(1900);
  EXPECT_EQ(closes, 0);
  run(200);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(replay().isOpen());
}

TEST_F(PiKiTest, WithoutTheSkipButtonItPlaysInFull) {
  // The third argument is the skip mode and the fourth decides whether the skip button is offered.
  // Without either, the fight ends after 10 s, and this test runs for 10.1 s.
  replay().show(*GameGlobals::top, record("7", 0, "7"), false, false);
  run(3000);
  EXPECT_FALSE(TestApp::shown(app.find("top/PiKi/ZDCJ_MC/tiaoguo_mc")));
  run(7100);
  EXPECT_TRUE(replay().ended());
}

TEST_F(PiKiTest, ABrokenRecordPlaysAsAnEmptyFight) {
  // The three records are null, one whose info is text instead of an object, and one whose attack
  // rows are a number, a text and an empty list.
  for (Json bad : {Json(), Json{{"info", "x"}}, Json{{"info", {{"pk", {1, "a", Json::array()}}}}}}) {
    // Skip mode makes each replay close itself, so the next record starts with no replay open and
    // the total of three closes can be counted.
    replay().show(*GameGlobals::top, bad, true);
    run(14000);
    EXPECT_TRUE(replay().ended()) << bad.dump();
    run(2100);
  }
  EXPECT_EQ(closes, 3);
}

TEST_F(PiKiTest, AReplayOverARunningOneReplacesIt) {
  replay().show(*GameGlobals::top, record("7", 0, "7"));
  // Stops before the first entry is due at 3 s, so the first replay still has all its steps
  // waiting when the second one takes over.
  run(1050);
  replay().show(*GameGlobals::top, record("7", 0, "7"), true);
  // 8 s until the end in skip mode, then a little over the 2 s until it closes.
  run(8000 + 2100);
  EXPECT_EQ(closes, 1) << "the earlier one's steps are gone";
  EXPECT_EQ(GameGlobals::top->numChildren(), 0);
}

TEST_F(PiKiTest, TheMusicBeforeTheFirstOfTwoReplaysComesBack) {
  GameSound::playLoopSound("sound_qybg", 0.5);
  replay().show(*GameGlobals::top, record("7", 0, "7"));
  // The fight music is already playing at this call. The music to restore must stay the one from
  // before the first replay, or the fight music would come back.
  replay().show(*GameGlobals::top, record("7", 0, "7"), true);
  run(8000 + 2100);
  EXPECT_EQ(GameSound::nowSoundStr, "sound_qybg");
}

}  // namespace
