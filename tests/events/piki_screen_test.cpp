// The replay screen on the manual clock: its timings in both modes, the side swap as the
// callers read it after CLOSE, team and sect fights, the skip, the display of a bout and
// the fights it must survive.
#include <algorithm>

#include "events/piki_fixture.h"
#include "support/Files.h"

using namespace testing_support;

namespace {

using Replay = ReplayTest;

// Follows one duel of 7 entries along the clock: the first at 3 s, then one a second up to 9 s,
// the end at 10 s, the music off at 11 s and the panel at 12 s. Each pair of runs stops just
// before and just at a change, so a shift of 1 ms at the start shows.
TEST_F(Replay, NormalModeTimings) {
  // Music playing before the replay opens; it has to be back once the replay is left.
  GameSound::playLoopSound("sound_qybg", 0.5);
  replay().show(top(), Json{{"info", hits(3)}});
  EXPECT_EQ(GameSound::nowSoundStr, "sound_pk");
  EXPECT_EQ(part("player_1")->x, PiKi::kLeftOutX);
  EXPECT_FALSE(shown("tiaoguo_mc"));
  run(2999);
  EXPECT_EQ(replay().entriesShown(), 0u);
  EXPECT_FALSE(shown("pkbg"));
  run(1);
  EXPECT_EQ(replay().entriesShown(), 1u) << "the first entry with the banner, 3 s after opening";
  EXPECT_TRUE(shown("pkbg"));
  EXPECT_TRUE(shown("tiaoguo_mc"));
  EXPECT_EQ(frame("dh"), 2);
  EXPECT_EQ(part("player_1")->x, PiKi::kLeftX);
  EXPECT_EQ(part("player_2")->x, PiKi::kRightX);
  run(1000);
  EXPECT_EQ(replay().entriesShown(), 2u);
  // 3 actions: 2 + 3 + 2 entries, the last at 9 s; the end a tick later.
  run(5000);
  EXPECT_EQ(replay().entriesShown(), 7u);
  EXPECT_FALSE(replay().ended());
  run(1000);
  EXPECT_TRUE(replay().ended());
  EXPECT_FALSE(shown("tiaoguo_mc"));
  EXPECT_TRUE(dynamic_cast<rt::MovieClip*>(part("win"))->isPlaying()) << "the win clip plays";
  EXPECT_NE(replay().logText().find("胜者：甲  败者：乙"), std::string::npos);
  EXPECT_FALSE(GameSound::isStop);
  run(1000);
  EXPECT_TRUE(GameSound::isStop) << "the music stops 1 s after the end";
  EXPECT_FALSE(shown("over_mc"));
  run(1000);
  // The panel is there but still transparent; it needs 700 ms more to reach its place and full
  // alpha.
  EXPECT_TRUE(part("over_mc")->visible) << "the result panel 2 s after the end";
  EXPECT_EQ(part("over_mc")->alpha, 0);
  run(700);
  EXPECT_EQ(part("over_mc")->y, 748);
  EXPECT_EQ(part("over_mc")->alpha, 1);
  EXPECT_EQ(closes, 0);
  // In normal mode the replay stays open until the panel's back button is tapped, and that tap is
  // what tells the opener.
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(replay().isOpen());
  EXPECT_EQ(GameSound::nowSoundStr, "sound_qybg");
}

TEST_F(Replay, FastModeSpreadsABoutOverSevenSecondsAndClosesItself) {
  // 7000 ms over 10 entries is one every 700 ms, the first after one such step. The last comes at
  // 7000 ms, the end one step later at 7700 ms and the closing at 9700 ms.
  replay().show(top(), Json{{"info", hits(4)}}, true);  // 2 + 3 + 2 + 3 = 10 entries
  EXPECT_EQ(part("player_1")->x, PiKi::kLeftX) << "no intro";
  EXPECT_TRUE(shown("pkbg"));
  run(699);
  EXPECT_EQ(replay().entriesShown(), 0u);
  run(1);
  EXPECT_EQ(replay().entriesShown(), 1u);
  run(6300);
  EXPECT_EQ(replay().entriesShown(), 10u);
  EXPECT_FALSE(replay().ended());
  run(700);
  EXPECT_TRUE(replay().ended());
  // The win clip stands at its end frame at once instead of playing.
  EXPECT_EQ(frame("win"), PiKi::kClipEndFrame);
  EXPECT_FALSE(shown("tiaoguo_mc"));
  run(1999);
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(shown("over_mc"));
  run(1);
  EXPECT_EQ(closes, 1) << "closes itself 2 s after the end";
  EXPECT_FALSE(replay().isOpen());
}

// A duel is turned round whenever its left fighter is not the local player, even when neither is.
// The turn covers the fighters, the weapons and the pairs inside each action, while win stays as
// sent because it names an id and not a side.
TEST_F(Replay, TheCallersRecordReadsFromTheLocalSide) {
  struct Swap {
    const char* what;
    Json id1, id2;
    bool swapped;
  };
  const std::vector<Swap> swaps = {
      {"local on the left", "7", 9, false}, {"local on the right", 9, 7, true}, {"neither local", 3, 4, true}};
  for (const Swap& s : swaps) {
    SCOPED_TRACE(s.what);
    Json pk = Json::array({action(s.id1, 0, 1, 10, fx(), Json::array({100, 90}), Json::array({{{"10", 1}}, Json::array()})),
                           action(s.id2, 0, 1, 10, fx(), Json::array({80, 90}))});
    // Handed over as a shared pointer, the record is changed in place, and the caller reads the
    // turned version after the close. The plain Json further down is left alone.
    auto data = std::make_shared<Json>(
        Json{{"info", duel(fighter(s.id1, "一", 100), fighter(s.id2, "二", 90), s.id2, pk, {{"user1", 1}, {"user2", 2}})}});
    replay().show(top(), data);
    const std::string leftName = s.swapped ? "二" : "一";
    EXPECT_EQ(text("player_1/mcc/name_txt1"), leftName);
    skipToPanel();
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
    const Json& r = (*data)["info"];
    EXPECT_EQ(rt::jstr(r["user1"], "name"), leftName);
    EXPECT_EQ(rt::jint(r["arms"], "user1"), s.swapped ? 2 : 1);
    // The second action was sent with 80 and 90, first fighter first; turned round it must read 90
    // and 80.
    EXPECT_EQ(r["pk"][1][7], s.swapped ? Json::array({90, 80}) : Json::array({80, 90}));
    EXPECT_EQ(r["pk"][0][6][s.swapped ? 1 : 0], Json({{"10", 1}})) << "status pairs swap too";
    // The winner is the second fighter in all three rows, so win matches user1 exactly when the
    // sides were turned.
    EXPECT_EQ(rt::looseEquals(r["win"], r["user1"]["id"]), s.swapped) << "win is unchanged";
  }
  EXPECT_EQ(closes, 3);
  // A caller that only shows keeps its record as sent.
  const Json sent = {{"info", duel(fighter(9, "二"), fighter("7", "一"), 9, Json::array())}};
  Json copy = sent;
  replay().show(top(), copy);
  EXPECT_EQ(copy, sent);
  // The replay's own record is turned even though the caller's copy is not.
  EXPECT_EQ(rt::jstr(replay().record()["user1"], "id"), "7");
}

// The local player is sent second, so the record has to be turned on each showing. A turn left
// over from the first round would put the sides back in the second and change the log and the HPs.
TEST_F(Replay, TheSameRecordPlaysTheSameTwice) {
  Json pk = Json::array({action(9, 0, 1, 10, fx(10), Json::array({90, 100})),
                         action("7", 0, 1, 0, fx(), Json::array({90, 100}), Json::array({Json::array(), {{"10", 0}}})),
                         action(9, 0, 1, 90, fx(), Json::array({0, 100}))});
  const Json fight = {{"info", duel(fighter(9, "二", 100), fighter("7", "一", 100), 9, pk)}};
  std::string first;
  for (int round = 0; round < 2; ++round) {
    replay().show(top(), fight);
    // The first entry comes at 3 s and the end one second after the last, so n entries end at 3000
    // + 1000 * n ms.
    run(3000 + 1000 * replay().entryCount());
    ASSERT_TRUE(replay().ended());
    // The last pair was sent as 0 and 100; after the turn the right side holds the 0.
    EXPECT_EQ(hp(2), "0/100");
    if (round == 0) first = replay().logHtml();
    else EXPECT_EQ(replay().logHtml(), first);
    EXPECT_NE(replay().logText().find("[一]头晕目眩"), std::string::npos) << "the local stun, read after the swap";
  }
}

TEST_F(Replay, ABoutShowsItsFighters) {
  // Costume id 4 leads to picture 7, and the picture number is the frame expected further down.
  // The id itself is not a frame.
  GameGlobals::dress = Json::array({{{"id", 4}, {"img", 7}}});
  Json u1 = fighter("7", "甲", 500, {{"sex", 2}, {"main_attr", 3}, {"dressId", 4}, {"emojiId", 6}});
  // Life and maximum differ here, so that the label and the bar show which number goes where.
  u1["max_life"] = 1000;
  Json u2 = fighter(9, "", 100, {{"sex", 1}, {"main_attr", 2}});
  replay().show(top(), Json{{"info", duel(u1, u2, "7", Json::array(), {{"user1", 3}, {"user2", 0}})}});
  EXPECT_EQ(text("player_1/mcc/name_txt1"), "甲");
  EXPECT_EQ(text("player_2/mcc/name_txt2"), "黑衣人");
  EXPECT_EQ(hp(1), "1000/500") << "maximum first on the left";
  EXPECT_EQ(hp(2), "100/100");
  // The strip is 240 wide and shifted left by the missing part: 500 of 1000 gives -120, a full bar
  // 0.
  EXPECT_EQ(strip(1), -120);
  EXPECT_EQ(strip(2), 0);
  EXPECT_EQ(text("player_1/mcc/type_txt"), "火");
  EXPECT_EQ(text("player_2/mcc/type_txt"), "金");
  EXPECT_TRUE(shown("player_1/mcc/arms"));
  EXPECT_EQ(frame("player_1/mcc/arms"), 3);
  // A weapon of 0 hides the weapon picture.
  EXPECT_FALSE(shown("player_2/mcc/arms"));
  EXPECT_EQ(frame("player_1/mcc/head_1"), 2);
  EXPECT_EQ(frame("player_1/mcc/head_1/mcc/man"), 7);
  // The eight faces lie on top of each other as separate parts, and just the one of the fighter's
  // emojiId may be visible.
  for (int f = 1; f <= 8; ++f)
    EXPECT_EQ(part("player_1/mcc/head_1/mcc/man/face_" + std::to_string(f))->visible, f == 6) << f;
  // The sex sent is 1, so the missing name decides here.
  EXPECT_EQ(frame("player_2/mcc/head_2"), 3) << "a nameless fighter on the right is a monster";
  EXPECT_FALSE(shown("player_1/sect_mc"));
  run(3000);
  // Element 3 restrains 2; weapon 3 against none is neutral. The text is there when the fight
  // starts, and its clip takes 700 ms to slide into place.
  EXPECT_EQ(text("ke_mc/ke_txt"), "五行:克制  武器:未克制");
  run(700);
  EXPECT_EQ(part("ke_mc")->y, GameGlobals::topY + 20);

  // Sex 0 on the left is frame 1, a missing one on the right frame 1, an unknown costume frame 1.
  Json l = fighter("7", "甲", 100, {{"sex", 0}, {"dressId", 99}});
  Json r = fighter(9, "乙", 100);
  r.erase("sex");
  r.erase("main_attr");
  replay().show(top(), Json{{"info", duel(l, r, "7", Json::array())}});
  EXPECT_EQ(frame("player_1/mcc/head_1"), 1);
  EXPECT_EQ(frame("player_2/mcc/head_2"), 1);
  EXPECT_EQ(text("player_2/mcc/type_txt"), "?");
  // Sex 0 on the right is a monster too, even with a name, whereas the same value on the left gave
  // the ordinary frame 1.
  Json m = fighter(9, "乙", 100, {{"sex", 0}, {"dressId", 99}});
  replay().show(top(), Json{{"info", duel(fighter("7", "甲"), m, "7", Json::array())}});
  EXPECT_EQ(frame("player_2/mcc/head_2"), 3);
}

TEST_F(Replay, EntriesMoveBarsMarkersAndPortraits) {
  // The HP pairs already contain the special's amount: 100 - 50 - 10 leaves the right 40. The
  // three actions write entries at 3 s and 4 s, at 5 s to 7 s, a separator at 8 s, and the last
  // two at 9 s and 10 s.
  Json pk = Json::array({action("7", 1022, 1, 50, fx(8, 10), Json::array({100, 40})),
                         action(9, 0, 1, 30, fx(1, 500), Json::array({70, 40})),
                         action("7", 0, 1, 30, fx(0, 0, 5, 9), Json::array({61, 10}))});
  replay().show(top(), Json{{"info", duel(fighter("7", "甲", 100), fighter(9, "乙", 100), "7", pk)}});
  run(4000);  // the attack line, then the damage
  EXPECT_EQ(hp(2), "40/100");
  // 40 of 100 leaves 60 % missing, and 60 % of 240 is 144.
  EXPECT_EQ(strip(2), -144);
  EXPECT_TRUE(shown("player_2/mcc/t_1"));
  EXPECT_EQ(text("player_2/mcc/t_1/txt"), "毒");
  EXPECT_GT(frame("player_2/mcc/head_2/mcc"), 1) << "the hit plays on the target";
  EXPECT_EQ(frame("player_1/mcc/head_1/mcc"), 1);
  run(1000);  // the heal of the right, capped at its maximum
  // 40 + 500 would be 540; the bar and the label stop at the maximum of 100.
  EXPECT_EQ(hp(2), "100/100");
  EXPECT_FALSE(shown("player_1/mcc/t_1"));
  EXPECT_EQ(hp(1), "100/100") << "a heal moves the actor's side only";
  run(2000);  // the right's attack line, its damage from the pair
  EXPECT_EQ(hp(1), "100/70");
  // The pair is the last word on both sides: it was sent with 40 for the right and takes back the
  // 100 the heal had shown.
  EXPECT_EQ(hp(2), "40/100");
  run(3000);  // separator, attack, countered damage
  // The counter of 9 costs the actor his HP: 70 - 9 is 61.
  EXPECT_EQ(hp(1), "100/61");
  EXPECT_FALSE(shown("player_2/mcc/t_1")) << "a counter has no marker";
  EXPECT_GT(frame("player_1/mcc/head_1/mcc"), 1) << "the counter plays on the actor";
  auto* log = dynamic_cast<rt::TextField*>(part("txt"));
  EXPECT_EQ(log->scrollV(), log->maxScrollV()) << "the log stays at its last line";
}

// The label shows the numbers as sent, even 250 of 100 or -30, while the strip stays between -240
// and 0. A maximum of 0 must not be divided by.
TEST_F(Replay, BarsStayInTheirStrip) {
  Json u2 = fighter(9, "乙", 100);
  u2["max_life"] = 0;
  Json pk = Json::array({action("7", 0, 1, 10, fx(), Json::array({250, -30}))});
  replay().show(top(), Json{{"info", duel(fighter("7", "甲", 100), u2, "7", pk)}});
  EXPECT_EQ(strip(2), -240) << "a maximum of 0 draws the bar empty";
  run(4000);
  EXPECT_EQ(hp(1), "100/250");
  EXPECT_EQ(strip(1), 0);
  EXPECT_EQ(hp(2), "-30/0");
  EXPECT_EQ(strip(2), -240);
}

// Between bouts the loser slides out for 500 ms, then the next bout is set up and its new fighter
// slides in. Bout 1 ends at 5 s, bout 2 starts at 5.5 s, and its first entry comes at 7 s.
TEST_F(Replay, ATeamFightPlaysItsBoutsInTurn) {
  auto data = std::make_shared<Json>(
      Json{{"info", team({hits(1, "7", "甲", "乙"), hits(2, 9, "甲", "丙"), hits(1, "7", "丁", "戊")}, 1)}});
  replay().showTeamPK(top(), data);
  EXPECT_EQ(replay().boutNumber(), 1);
  EXPECT_FALSE(shown("player_1/sect_mc"));
  run(3000 + 2000);  // bout 1: two entries and its end, where the loser slides out
  EXPECT_FALSE(replay().ended());
  run(500);
  EXPECT_EQ(part("player_2")->x, PiKi::kRightOutX) << "乙 lost bout 1";
  EXPECT_EQ(replay().boutNumber(), 2);
  EXPECT_EQ(text("player_2/mcc/name_txt2"), "丙");
  EXPECT_EQ(hp(2), "100/100");
  run(1499);
  EXPECT_EQ(replay().entriesShown(), 0u);
  run(1);
  EXPECT_EQ(replay().entriesShown(), 1u) << "slide-in 500 ms after the bout change, first entry 1 s later";
  // The five entries of bout 2 are its two actions and the separator after the second. The last
  // stands 4 s after the first, the end 1 s later, and the slide takes the other 500 ms.
  run(5000 + 500);  // bout 2: five entries and its end; 甲 lost it
  EXPECT_EQ(part("player_1")->x, PiKi::kLeftOutX);
  EXPECT_EQ(replay().boutNumber(), 3);
  // 1.5 s to the first entry, 1 s to the second and 1 s to the end, which in the last bout ends
  // the whole fight with no slide out.
  run(3500);
  ASSERT_TRUE(replay().ended());
  EXPECT_NE(replay().logText().find("胜者：丁  败者：戊"), std::string::npos) << "the last bout's fighters";
  const std::string log = replay().logText();
  // A separator is 21 dashes, so the count of dashes gives the number of separators.
  EXPECT_EQ(std::count(log.begin(), log.end(), '-') / 21, 4) << "two between bouts, one in bout 2, one before the winner";
  EXPECT_EQ(rt::jint((*data)["info"], "win_teams"), 1);
  EXPECT_EQ(rt::jint((*data)["info"], "num"), 3);
}

// The side is settled for the team and not bout by bout: the local player fights in the first bout
// alone, and his team mates 21 and 22 must still stand on the left. If it were settled per bout,
// they would change sides in the second row.
TEST_F(Replay, ATeamKeepsItsSideWhoeverOfItFights) {
  // A bout of the first team's fighter against the second's, won by `win`.
  auto bout = [](const Json& id1, const char* name1, const Json& id2, const char* name2, const Json& win) {
    Json pk = Json::array({action(id1, 0, 1, 10, fx(), Json::array({100, 90}))});
    return duel(fighter(id1, name1, 100), fighter(id2, name2, 100), win, pk);
  };
  struct Case {
    const char* name;
    std::vector<Json> bouts;
    const char* firstLeft;  // the left fighter of the first bout
    const char* lastLeft;   // and of the last
    bool won;
  };
  const Case cases[] = {
      {"the player's team challenged", {bout("7", "甲", 31, "子", "7"), bout(21, "乙", 31, "子", 31), bout(22, "丙", 31, "子", 22)},
       "甲", "丙", true},
      {"the player's team was challenged", {bout(31, "子", "7", "甲", "7"), bout(31, "子", 21, "乙", 31), bout(31, "子", 22, "丙", 22)},
       "甲", "丙", true},
      {"a fight of two other teams", {bout(41, "丁", 31, "子", 41), bout(42, "戊", 31, "子", 31)}, "丁", "戊", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    replay().showTeamPK(top(), Json{{"info", team(c.bouts, c.won ? 1 : 2)}});
    EXPECT_EQ(text("player_1/mcc/name_txt1"), c.firstLeft);
    skipToPanel();
    EXPECT_EQ(text("player_1/mcc/name_txt1"), c.lastLeft);
    // A clip past frame 1 has been started, so this tells which of the two result clips ran.
    EXPECT_EQ(frame("win") > 1, c.won);
    EXPECT_EQ(frame("bai") > 1, !c.won);
    EXPECT_NE(replay().logText().find(std::string("胜者：") + (c.won ? c.lastLeft : "子")), std::string::npos)
        << replay().logText();
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  }
}

TEST_F(Replay, ATeamFightInFastModeGoesOnAtOnce) {
  replay().showTeamPK(top(), Json{{"info", team({hits(1), hits(1)})}}, true);
  // 7000 ms over two entries is 3.5 s each: entries at 3.5 s and 7 s, the end at 10.5 s.
  run(10500);  // two entries 3.5 s apart, the end a tick after the last
  EXPECT_EQ(replay().boutNumber(), 1);
  // The pause of 500 ms between bouts remains in fast mode, but the new fighter does not slide in.
  run(500);
  EXPECT_EQ(replay().boutNumber(), 2);
  EXPECT_EQ(part("player_2")->x, PiKi::kRightX) << "placed at once";
  run(10500);
  EXPECT_TRUE(replay().ended());
  run(2000);
  EXPECT_EQ(closes, 1);
}

TEST_F(Replay, ASectFightIsNeverSwappedAndAlwaysLost) {
  // Both winners are tried: the winner line must follow win_teams, while the losing clip runs in
  // either case.
  for (int winner : {1, 2}) {
    SCOPED_TRACE(winner);
    const Json bout = duel(fighter(3, "甲"), fighter(4, "乙"), 3, Json::array());
    // The sect names stand beside info, not in it, and they replace the fighters' names in the
    // winner line.
    auto data = std::make_shared<Json>(
        Json{{"info", team({bout, bout}, winner)}, {"teams1", {{"name", "少林"}}}, {"teams2", {{"name", "武当"}}}});
    replay().showSectTeamPK(top(), data);
    EXPECT_TRUE(shown("player_1/sect_mc"));
    EXPECT_EQ(text("player_1/sect_mc/sect_name_txt"), "少林");
    EXPECT_EQ(text("player_2/sect_mc/sect_name_txt"), "武当");
    EXPECT_EQ(text("player_1/mcc/name_txt1"), "甲");
    skipToPanel();
    EXPECT_NE(replay().logText().find(winner == 1 ? "胜者：少林  败者：武当" : "胜者：武当  败者：少林"), std::string::npos);
    EXPECT_GT(frame("bai"), 1);
    EXPECT_EQ(frame("win"), 1);
    // Neither id is the local one, which would turn a duel round; the caller's record must still
    // have 3 first.
    EXPECT_EQ(rt::jint((*data)["info"]["log"][0]["user1"], "id"), 3);
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  }
}

TEST_F(Replay, SkipInTheFirstOfThreeBoutsJumpsToTheLast) {
  Json last = hits(2, "7", "丁", "戊");
  // The last action's pair of the last bout is what the bars must show after the skip, without its
  // entries being played.
  last["pk"][1][7] = Json::array({55, 0});
  replay().showTeamPK(top(), Json{{"info", team({hits(3, "7", "甲", "乙"), hits(2, "7", "丙", "乙"), last})}});
  run(4000);  // two entries of bout 1 shown
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/tiaoguo_mc"));
  EXPECT_TRUE(replay().ended());
  EXPECT_EQ(replay().boutNumber(), 3);
  EXPECT_EQ(text("player_1/mcc/name_txt1"), "丁");
  EXPECT_EQ(hp(1), "100/55");
  EXPECT_EQ(hp(2), "0/100");
  EXPECT_EQ(part("player_1")->x, PiKi::kLeftX);
  const std::string log = replay().logText();
  // The visible log keeps the two entries already shown and adds the separator and the winner
  // line; skipped entries are not written into it.
  EXPECT_EQ(log.rfind("[甲]发动了攻击,\n[乙]受到了10伤害\n---------------------\n胜者：丁  败者：戊", 0), 0u) << log;
  const std::string full = [&] {
    rt::TextField tf;
    tf.setHtmlText(replay().fullLogHtml());
    return tf.text();
  }();
  // The full log takes the bout that was playing, 7 entries, and the last one, 5 entries. Each
  // ends in one break, as does the separator, and the winner line has none: 13.
  EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 7 + 5 + 1) << "bouts 1 and 3, then the separator";
  EXPECT_EQ(full.find("[丙]"), std::string::npos);
  // The statistics still cover the bout that was jumped over.
  const std::string stats = replay().statisticsText();
  for (const char* round : {"第一回合", "第二回合", "第三回合"}) EXPECT_NE(stats.find(round), std::string::npos) << round;
  // Nothing of the skipped steps acts any more.
  run(10000);
  EXPECT_EQ(replay().logText(), log);
}

// The panel leads to two pages, the statistics and the full log, and either can be closed and
// opened again.
TEST_F(Replay, TheResultPanelsPages) {
  replay().show(top(), Json{{"info", hits(2)}});
  skipToPanel();
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/show_bt"));
  EXPECT_TRUE(shown("show_mc"));
  EXPECT_EQ(part("show_mc")->y, -20);
  run(500);
  EXPECT_EQ(part("show_mc")->y, 0);
  const std::string stats = text("show_mc/panel/txt");
  EXPECT_EQ(stats.rfind("百晓生点评：\n甲 对阵 乙\n", 0), 0u);
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/show_mc/close"));
  EXPECT_FALSE(shown("show_mc"));
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/show_bt"));
  EXPECT_EQ(text("show_mc/panel/txt"), stats) << "rebuilt, not grown";
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/show_mc/close"));
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/jiLu_bt"));
  // The first separator follows the second action, and the other stands before the winner line;
  // hence two in a row.
  EXPECT_EQ(text("jiLu_mc/panel/txt"),
            "[甲]发动了攻击,\n[乙]受到了10伤害\n[甲]发动了攻击,\n[乙]受到了10伤害\n---------------------\n"
            "---------------------\n胜者：甲  败者：乙");
  auto* full = dynamic_cast<rt::TextField*>(part("jiLu_mc/panel/txt"));
  EXPECT_NE(full->htmlText().find("<font color=\"#ff0000\">甲</font>"), std::string::npos);
  const size_t clicks = app.audio().log.size();
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/jiLu_mc/close"));
  EXPECT_GT(app.audio().log.size(), clicks) << "closing a page clicks";
}

// The second replay opens while the fight music of the first is playing. It must not take that for
// the music to bring back, or sound_pk would go on after the close.
TEST_F(Replay, ARunningReplayIsReplacedAndTheFirstMusicComesBack) {
  GameSound::playLoopSound("sound_qybg", 0.5);
  replay().show(top(), Json{{"info", hits(2)}});
  run(3500);
  replay().show(top(), Json{{"info", hits(1)}}, true);
  EXPECT_EQ(replay().entriesShown(), 0u);
  // One action gives two entries, so the end is at 10.5 s and the closing 2 s later. A leftover
  // step of the first replay could close it a second time.
  run(10500 + 2000);
  EXPECT_EQ(closes, 1) << "the earlier one's steps are gone";
  EXPECT_EQ(GameGlobals::top->numChildren(), 0);
  EXPECT_EQ(GameSound::nowSoundStr, "sound_qybg");
}

// Whatever the record holds, a replay must reach its end and tell its opener once; otherwise the
// screen behind it would wait for good.
TEST_F(Replay, BadRecordsStillReachTheirEnd) {
  Json noPair = hits(2);
  // Erasing from an array closes the gap, so what stood at position 8 now stands at 7, and the
  // replay must not take it for an HP pair.
  noPair["pk"][1].erase(7);
  Json many = hits(0);
  // Runs through actors, arts, kinds and the specials 0 to 10 together, and gives far more entries
  // than fast mode has milliseconds for a bout.
  for (int i = 0; i < 10000; ++i) many["pk"].push_back(action(i % 2 ? Json(9) : Json("7"), i % 3, 1 + i % 2, 5, fx(i % 11), Json::array({50, 50})));
  const std::vector<std::pair<const char*, Json>> singles = {
      {"no info", Json()},
      {"info a text", Json{{"info", "x"}}},
      {"no fighters", Json{{"info", {{"pk", Json::array({action(1, 0, 1, 5, fx(), Json::array({1, 1}))})}}}}},
      {"pk a text", Json{{"info", {{"user1", fighter("7", "甲")}, {"pk", "x"}}}}},
      {"actions of every shape", Json{{"info", {{"pk", {1, "a", Json::array(), Json::object(), nullptr}}}}}},
      {"unknown codes", Json{{"info", duel(fighter("7", "甲"), fighter(9, "乙"), 5,
                                           Json::array({action("7", true, 99, 5, fx(77, 1, 99, 1), Json::array({1, 1}))}))}}},
      {"a missing HP pair", Json{{"info", noPair}}},
      {"10 000 actions", Json{{"info", many}}},
  };
  for (auto& [what, fight] : singles) {
    SCOPED_TRACE(what);
    const int before = closes;
    replay().show(top(), fight, true);
    // The longest fast duel has a single entry: it comes at 7 s, the end at 14 s and the closing
    // at 16 s. More entries make the steps shorter and the end earlier.
    run(14000 + 2100);
    EXPECT_EQ(closes, before + 1);
  }
  const std::vector<std::pair<const char*, Json>> teams = {
      {"log a text", Json{{"info", {{"log", "x"}, {"num", 3}}}}},
      {"no bouts", Json{{"info", team({})}}},
      {"num beyond the log", Json{{"info", {{"log", Json::array({hits(1)})}, {"num", 5}}}}},
      {"bouts that are no records", Json{{"info", {{"log", Json::array({1, "x", nullptr})}, {"num", 3}}}}},
  };
  for (auto& [what, fight] : teams) {
    SCOPED_TRACE(what);
    const int before = closes;
    replay().showTeamPK(top(), fight, true);
    run(3 * 7500 + 2100);
    EXPECT_EQ(closes, before + 1);
    // The same record again in normal mode, where the end does not close the replay and the panel
    // has to be there for the tap.
    replay().showTeamPK(top(), fight);
    run(3 * 4000 + 3100);
    EXPECT_TRUE(replay().ended());
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  }
  // A missing pair keeps the HPs: after the skip they stand as the last pair left them.
  replay().show(top(), Json{{"info", noPair}});
  skipToPanel();
  EXPECT_EQ(hp(2), "100/100");
}

TEST_F(Replay, ABoutWithoutActionsEndsAtOnce) {
  // In fast mode the fight has ended before show returns, without any time on the clock.
  replay().show(top(), Json{{"info", hits(0)}}, true);
  EXPECT_TRUE(replay().ended());
  // Opening again replaces the ended replay before its closing 2 s later, so no wait is needed in
  // between.
  replay().show(top(), Json{{"info", hits(0)}});
  run(2999);
  EXPECT_FALSE(replay().ended());
  run(1);
  EXPECT_TRUE(replay().ended()) << "at the fight start, not a tick later";
  EXPECT_FALSE(shown("tiaoguo_mc"));
}

// The stand-in server's fights, as a fighting screen would hand them over.
TEST_F(Replay, TheStandInFightsPlayToTheirEnd) {
  // The session's id 10001 is the local player in the fights read below, and the sides depend on
  // it, so it is set before the first show.
  HttpQQ::setSession("t", "10001", "1");
  auto fixture = [](const char* name) {
    // A file that cannot be parsed gives a null record, which the check before the first replay
    // reports.
    auto j = rt::parseJson(readFile(std::filesystem::path(QL_RESOURCE_DIR) / "tools" / "replies" / "fights" / name));
    return std::make_shared<Json>(j ? *j : Json());
  };
  auto duel = fixture("duel.json");
  ASSERT_FALSE(duel->is_null());
  replay().show(top(), duel);
  const size_t entries = replay().entryCount();
  EXPECT_GT(entries, 30u);
  // Up to the end as in any normal duel, then 2 s to the panel and 1 s more for it to slide in
  // before the tap.
  run(3000 + 1000 * entries + 3000);
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  EXPECT_EQ(rt::jstr((*duel)["info"]["user1"], "id"), "10001");
  EXPECT_TRUE(rt::looseEquals((*duel)["info"]["win"], (*duel)["info"]["user1"]["id"])) << "the local player won";
  // The duel has to use every one of these texts at least once, so together they run through the
  // specials, the defences, the combo, the self hurt and the pet.
  for (const char* special : {"修复经脉", "破甲", "连击", "吸血", "流血", "魅惑", "眩晕", "身似鬼魅", "反震", "头晕目眩，无力出招",
                              "不分敌我", "使用了连招", "的宠物"})
    EXPECT_NE(replay().logText().find(special), std::string::npos) << special;

  auto team = fixture("team.json");
  replay().showTeamPK(top(), team, true);
  run(3 * 15000);
  EXPECT_EQ(closes, 2);
  // 10005 is not the local player himself; he is on the left in the second bout because the team
  // is.
  EXPECT_EQ(rt::jstr((*team)["info"]["log"][1]["user1"], "id"), "10005") << "the local player's team keeps the left";
  auto sect = fixture("sect.json");
  replay().showSectTeamPK(top(), sect, true);
  run(2 * 15000);
  EXPECT_EQ(closes, 3);
  EXPECT_NE(replay().logText().find("胜者：峨眉派  败者：铁掌帮"), std::string::npos);
}

}  // namespace

namespace {

// A team or sect record with nothing to play, replayed in normal mode, ends on its result
// panel, and that panel's back leaves the replay and tells its opener.
TEST_F(Replay, ATeamRecordWithoutBoutsEndsOnAPanelThatCanBeLeft) {
  const Json sects = {{"teams1", {{"name", "少林"}}}, {"teams2", {{"name", "武当"}}}};
  struct Case {
    const char* what;
    bool sect;
    Json info;
  } cases[] = {
      {"no bouts", false, team({})},
      {"log a text", false, {{"log", "x"}, {"num", 3}}},
      {"num 0 over a bout", false, {{"log", Json::array({hits(1)})}, {"num", 0}}},
      {"a sect fight without bouts", true, team({}, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = closes;
    Json data = sects;
    data["info"] = c.info;
    if (c.sect) replay().showSectTeamPK(top(), data);
    else replay().showTeamPK(top(), data);
    // 2 s from the end to the panel and 700 ms for its slide. This leaves no room for the 3 s
    // opening, which a duel without actions still goes through.
    run(2700);
    ASSERT_TRUE(replay().ended());
    ASSERT_TRUE(shown("over_mc"));
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
    EXPECT_FALSE(replay().isOpen());
    // The count is taken before each row, so a second call from the same panel would show.
    EXPECT_EQ(closes, before + 1);
  }
  // The same panel of a fight with a bout is left the same way.
  replay().showTeamPK(top(), Json{{"info", team({hits(1)})}});
  skipToPanel();
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  EXPECT_FALSE(replay().isOpen());
}

// A skip pressed while the loser of a bout slides out ends the fight for good: the
// slide's end no longer brings the next bout in.
TEST_F(Replay, ASkipDuringTheLosersSlideOutEndsTheFight) {
  replay().showTeamPK(top(), Json{{"info", team({hits(1, "7", "甲", "乙"), hits(1, "7", "甲", "丙"), hits(1, "7", "甲", "丁")})}});
  // Bout 1 ends at 5 s and the slide would last until 5.5 s, so the tap at 5.2 s falls in the
  // middle of it. The bout number is still 1, as the next bout is set up when the slide is over.
  run(5000 + 200);  // bout 1's two entries, its end a tick later, and 200 ms of the slide-out
  ASSERT_EQ(replay().boutNumber(), 1);
  ASSERT_FALSE(replay().ended());
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/tiaoguo_mc"));
  EXPECT_TRUE(replay().ended());
  EXPECT_EQ(replay().boutNumber(), 3);
  const std::string log = replay().logText();
  // Long enough for the slide and several further steps to come due, had the skip left them
  // running.
  run(10000);
  EXPECT_EQ(replay().boutNumber(), 3);
  EXPECT_EQ(replay().logText(), log);
  // The right fighter is still the one of the third bout; a late slide end would have put 丙 there.
  EXPECT_EQ(text("player_2/mcc/name_txt2"), "丁");
  EXPECT_TRUE(shown("over_mc"));
}

}  // namespace
