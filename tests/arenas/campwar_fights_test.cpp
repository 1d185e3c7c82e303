// The camp war's holy beast, fights, barrage, people and rank lists on the harness.
#include "CampWar.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "events/PiKi.h"
#include "support/Clicks.h"
#include "support/Files.h"

namespace {

using campwar::CampWarTest;
using rt::Json;

// Builds one record for an rUsers list. `cd` is the wait in seconds that the row counts down, and
// `uk` is the value that comes back as "uk" in CampPk when the row is attacked.
Json member(const std::string& nick, int camp, int cd, const std::string& uk) {
  return {{"nickname", nick}, {"sex", 1}, {"camp", camp}, {"cd_pk_time", cd}, {"uidkBaby", uk}};
}

// Gives the "info" part of a recorded duel reply, or a null Json when the file doesn't parse. A
// test that writes into the result therefore checks is_object() first, as indexing a null Json by
// key would quietly create an object.
Json duel() {
  auto d = rt::parseJson(testing_support::readFile(std::string(QL_RESOURCE_DIR) + "/tools/replies/fights/duel.json"));
  return d ? rt::jget(*d, "info") : Json();
}

TEST_F(CampWarTest, TheBeastsNameAndLife) {
  enter();
  initInfo(1000);
  // The uInfo helper defaults to room 8_8, where CampMap_bInfo doesn't change the life shown, so
  // another room is named here.
  uInfo({{"room", "7_7"}});
  push("CampMap_bInfo", {{"life", 5000}, {"name", "麒麟"}, {"attr", 3}});
  EXPECT_EQ(text("top_mc/boss_name_txt")->text(), "麒麟(火)");
  EXPECT_EQ(text("boss_mc/boss_name_txt")->text(), "麒麟(火)");
  EXPECT_EQ(text("right_mc/boss_info_mc/boss_name_txt")->text(), "麒麟(火)");
  EXPECT_EQ(text("boss_mc/life_txt")->text(), "hp:5000");
  // A message with the life alone is enough; name and element aren't needed for it.
  push("CampMap_bInfo", {{"life", 4000}});
  EXPECT_EQ(text("top_mc/boss_hp_txt")->text(), "hp:4000");
  // Name and element are taken together or not at all: with attr 9 the new name is dropped too, so
  // the earlier 麒麟(火) stays.
  push("CampMap_bInfo", {{"life", 3000}, {"name", "白虎"}, {"attr", 9}});
  EXPECT_EQ(text("top_mc/boss_name_txt")->text(), "麒麟(火)") << "an element outside 1-5 names nothing";
  for (const char* life : {"boss_mc/life_txt", "top_mc/boss_hp_txt", "right_mc/boss_info_mc/boss_hp_txt"})
    EXPECT_EQ(text(life)->text(), "hp:3000") << life << ": the life is told all the same";
  uInfo({{"room", "8_8"}});
  push("CampMap_bInfo", {{"life", 2000}});
  EXPECT_EQ(text("top_mc/boss_hp_txt")->text(), "hp:3000") << "in the centre the hits tell the life";
}

TEST_F(CampWarTest, TheBeastIsFoughtOnceInFiveSeconds) {
  enter();
  initInfo(1000);
  uInfo({{"room", "8_8"}});
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("caozuo_mc1/go_jd_bt")));
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/boss_info_mc/pk_bt")));
  app.advance(600);
  // Discards what entering and opening the panel sent, so the next check sees only what the tap
  // sends.
  sent();
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("boss_mc/pk_bt")));
  EXPECT_EQ(sent(), std::vector<std::string>{"CampPkBoss"});
  // Two of the five seconds pass, which leaves the 3 that the tip must name.
  tick(2);
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("boss_mc/pk_bt")));
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(tip(), "挑战boss冷却中，冷却时间3秒");
  // No time passes between the refused tap and the next one, so only cd_boss_time 0 can have ended
  // the wait.
  uInfo({{"room", "8_8"}, {"cd_boss_time", 0}});
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("boss_mc/pk_bt")));
  EXPECT_EQ(sent(), std::vector<std::string>{"CampPkBoss"}) << "the server lifted the wait";
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("boss_mc/back")));
  EXPECT_FALSE(obj("boss_mc")->visible);
}

TEST_F(CampWarTest, HitsSpreadOverASecondAndStillPlayAfterLeaving) {
  enter();
  initInfo(1000);
  // Camp 1 is written as 中立 in the fight log checked below.
  auto hit = [](const std::string& nick, int hurt, int life) {
    return Json{{"type", "pkBoss"}, {"pk", {{"info", {{"nickname", nick}, {"camp", 1}}}, {"hurt", hurt}, {"life", life}}}};
  };
  // The queue arrives here as an object with numbered keys rather than an array. "_His" takes no
  // slot: three hits share the second, 1000 / 3 = 333.3 ms apart, where four would come every 250
  // ms.
  push("CampMap_queue_room", {{"_His", Json::array()},
                              {"0", hit("甲", 10, 990)},
                              {"1", {{"type", "pkBoss"}, {"pk", {{"hurt", 5}}}}},  // no hitter: nothing
                              {"2", hit("<i>乙</i>", 20, 970)}});
  // Three hits: at 0, 333.3 and 666.7 ms; the second names nobody.
  EXPECT_EQ(text("boss_mc/life_txt")->text(), "hp:990");
  EXPECT_EQ(text("boss_mc/cut_life_txt")->text(), "-10");
  app.advance(333);
  EXPECT_EQ(text("boss_mc/life_txt")->text(), "hp:990");
  // The clock is now at 334 ms, just past the second slot at 333.3.
  app.advance(1);
  EXPECT_EQ(text("boss_mc/life_txt")->text(), "hp:990") << "a hit without its hitter changes nothing";
  zyz().leave();
  // 334 + 333 = 667 ms, just past the third slot at 666.7, so the last hit lands after leave().
  app.advance(333);
  EXPECT_EQ(text("boss_mc/life_txt")->text(), "hp:970") << "into the hidden panel";
  // The log has two lines for three hits, and the markup in the nickname is kept as plain
  // characters.
  EXPECT_EQ(text("boss_mc/txt")->text(), "甲[中立]攻击了圣兽，造成了10点伤害\n<i>乙</i>[中立]攻击了圣兽，造成了20点伤害");
  EXPECT_DOUBLE_EQ(text("boss_mc/cut_life_txt")->y, 200);
  // The damage figure has started at y 200 and moves up 23 in half a second; 2200 ms after its hit
  // it is hidden.
  app.advance(500);
  EXPECT_DOUBLE_EQ(text("boss_mc/cut_life_txt")->y, 177);
  app.advance(1700);
  EXPECT_FALSE(text("boss_mc/cut_life_txt")->visible);
}

TEST_F(CampWarTest, PeopleRowsCountDownInPlace) {
  enter();
  initInfo(1000);
  uInfo({{"room", "7_7"}, {"camp", 2}});
  // The list has four entries but "x" is no object, so three rows are made.
  push("CampMap_queue_room", Json::array({{{"type", "rUsers"},
                                           {"members", Json::array({member("甲", 3, 3, "a"), member("乙", 2, 1, "b"), "x",
                                                                    member("丙", 1, 0, "c")})}}}));
  // A reference to the live list, so later checks see rows removed or added without fetching it
  // again.
  auto& rows = zyz().people().myboxs;
  ASSERT_EQ(rows.size(), 3u);
  // Frame 2 is a row still waiting, 1 one that can be attacked and 3 one of the player's own camp.
  // The wait comes before the camp: 乙 is in camp 2 like the player, yet shows 2 until its second
  // is over.
  auto frames = [&] {
    std::vector<int> f;
    for (auto* r : rows) f.push_back(r->pkButton().currentFrame());
    return f;
  };
  EXPECT_EQ(frames(), (std::vector<int>{2, 2, 1}));
  tick();
  EXPECT_EQ(frames(), (std::vector<int>{2, 2, 1}));
  tick(2);
  EXPECT_EQ(frames(), (std::vector<int>{2, 3, 1})) << "the own camp's row once its wait is over";
  tick();
  EXPECT_EQ(frames(), (std::vector<int>{1, 3, 1})) << "from the fourth tick";
  // 甲 started at 3 and four ticks have passed, so the count stops at 0 rather than going negative.
  EXPECT_EQ(rt::jint((*zyz().peopleData)[0], "cd_pk_time"), 0) << "counted in place";
  // Hiding the own camp keeps the others packed.
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("caozuo_mc1/go_jd_bt")));
  // 乙 is removed and 丙 moves up from the third place to the second, at y 50.
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("right_mc/no_see_bt")));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_DOUBLE_EQ(rows[1]->y, 50);
  EXPECT_TRUE(obj("right_mc/chen_1")->visible);
  EXPECT_EQ(frames(), (std::vector<int>{1, 1}));
  // A start stronghold empties the list.
  push("CampMap_initInfo", {{"s_time", 1005}, {"end_time", 9999}, {"camp_start_room", {{"2", {"0_4"}}}}});
  // 0_4 was just listed as a start room of camp 2, which is the camp uInfo fills in by default.
  uInfo({{"room", "0_4"}});
  EXPECT_TRUE(rows.empty());
}

TEST_F(CampWarTest, TwoAttacksWithinTwoSecondsSendOne) {
  enter();
  initInfo(1000);
  uInfo({{"room", "7_7"}, {"camp", 2}});
  // Both members are of other camps and have no wait of their own, so only the gap between attacks
  // can hold the second tap back.
  push("CampMap_queue_room",
       Json::array({{{"type", "rUsers"}, {"members", Json::array({member("甲", 3, 0, "a"), member("乙", 1, 0, "b")})}}}));
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("caozuo_mc1/go_jd_bt")));
  sent();
  auto& rows = zyz().people().myboxs;
  ASSERT_TRUE(app.tapObject(&rows[0]->pkButton()));
  app.advance(1500);
  // The gap is shared by the rows: 1500 ms after attacking 甲, a tap on 乙 sends nothing.
  ASSERT_TRUE(app.tapObject(&rows[1]->pkButton()));
  auto msgs = sentMessages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(rt::jstr(msgs[0], "cmd"), "CampPk");
  EXPECT_EQ(rt::jstr(rt::jget(msgs[0], "data"), "uk"), "a");
  // 1500 + 500 = 2000 ms, and the full two seconds are enough. The refused tap wasn't kept for
  // later, as only one message follows.
  app.advance(500);
  ASSERT_TRUE(app.tapObject(&rows[1]->pkButton()));
  msgs = sentMessages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(rt::jstr(rt::jget(msgs[0], "data"), "uk"), "b");
}

TEST_F(CampWarTest, AFightIsToldAndReplayedAndALostOneCentresTheMap) {
  enter();
  initInfo(1000);
  uInfo({{"room", "7_7"}});
  // Leaves the map first, so that mapShown() further down can be put down to the lost fight.
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("caozuo_mc1/go_jd_bt")));
  Json pk = duel();
  ASSERT_TRUE(pk.is_object());
  pk["user1"]["name"] = "<u>贼</u>";
  pk["win"] = 20002;
  pk["winAbleLife"] = 120;
  push("CampMap_queue_pk", {{"pk", pk}});
  // Takes the last line of the log. With no line break in it, rfind gives npos, and npos + 1 wraps
  // to 0, so the whole text is compared.
  EXPECT_EQ(text("bottom_mc/txt")->text().substr(text("bottom_mc/txt")->text().rfind('\n') + 1),
            "<u>贼</u>攻击了萧青萝，萧青萝战斗失败了，回到了复活点调息!");
  EXPECT_TRUE(zyz().mapShown()) << "a lost fight shows the map";
  EXPECT_TRUE(PiKi::getInstance().isOpen());
  app.advance(7000 + 2000 + 500);
  EXPECT_FALSE(PiKi::getInstance().isOpen()) << "the fast replay closes itself";
  pk = duel();
  // With the player's own id as both attacker and winner, the line turns into a won attack. The
  // remaining hp is told only here, though winAbleLife was 120 in the lost fight as well.
  pk["user1"]["id"] = HttpQQ::uid;
  pk["win"] = HttpQQ::uid;
  pk["winAbleLife"] = 120;
  push("CampMap_queue_pk", {{"pk", pk}});
  EXPECT_NE(text("bottom_mc/txt")->text().find("萧青萝攻击了林小妹，萧青萝战斗胜利了，剩余hp:120"), std::string::npos);
  push("CampMap_queue_pk", {{"pk", {{"user1", {{"id", 1}}}}}});  // without its other side: nothing
}

TEST_F(CampWarTest, TheBarrageWaitsTenSecondsAfterTheLatestFight) {
  enter();
  initInfo(1000);
  uInfo({});
  Json pk = duel();
  push("CampMap_queue_pk", {{"pk", pk}});
  push("CampMap_queue_world", Json::array({{{"type", "msg"}, {"text", "正派占领了5_1"}}, {{"type", "msg"}, {"text", "<b>邪</b>"}}}));
  tick(6);
  // The second fight starts the ten seconds again. After nine more ticks the first fight is 15 s
  // old, yet both messages still wait.
  push("CampMap_queue_pk", {{"pk", pk}});
  tick(9);
  EXPECT_EQ(zyz().barrage().waiting(), 2u) << "9 s after the second fight";
  tick();
  EXPECT_TRUE(zyz().isPKShow == false);
  EXPECT_EQ(zyz().barrage().flying(), 1u) << "one a tick";
  tick();
  EXPECT_EQ(zyz().barrage().flying(), 2u);
  auto* flights = rt::child<rt::Sprite>(&zyz(), "barrage");
  auto* first = rt::child<rt::TextField>(flights->getChildAt(0), "txt");
  EXPECT_EQ(first->text(), "正派占领了5_1");
  EXPECT_EQ(rt::child<rt::TextField>(flights->getChildAt(1), "txt")->text(), "<b>邪</b>") << "plain text";
  // Long enough for both flights to end; their objects go to the pool, from which the next message
  // takes one.
  app.advance(14000);
  EXPECT_EQ(zyz().barrage().flying(), 0u);
  EXPECT_EQ(zyz().barrage().pooled(), 2u);
  push("CampMap_queue_world", Json::array({{{"type", "msg"}, {"text", "再来"}}}));
  tick();
  EXPECT_EQ(zyz().barrage().pooled(), 1u) << "reused";
}

TEST_F(CampWarTest, TheRankPanelAsksByKindAndServer) {
  enter();
  initInfo(1000);
  uInfo({});
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("caozuo_mc1/go_jd_bt")));
  sentMessages();
  // Gives the kind asked for, or "?" unless exactly one message was sent and it was CampLookRank.
  // Each call empties the sent list, and unlike sent() it doesn't leave the heartbeat out.
  auto asked = [&] {
    auto msgs = sentMessages();
    return msgs.size() == 1 && rt::jstr(msgs[0], "cmd") == "CampLookRank" ? rt::jstr(rt::jget(msgs[0], "data"), "t") : "?";
  };
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("caozuo_mc2/rank_bt")));
  app.advance(600);
  EXPECT_EQ(asked(), "capture");
  EXPECT_EQ(text("rank_mc/title1_txt")->text(), "占领数");
  EXPECT_EQ(text("rank_mc/my_name")->text(), "萧青萝的排名:");
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("rank_mc/rank_bt3")));
  EXPECT_EQ(asked(), "hurt");
  EXPECT_EQ(clip("rank_mc/rank_bt1")->currentFrame(), 1);
  EXPECT_EQ(clip("rank_mc/rank_bt3")->currentFrame(), 2);
  // The own-server toggle keeps the chosen kind and adds "_sid" to it.
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("rank_mc/chen_1")));
  EXPECT_EQ(asked(), "hurt_sid");
  EXPECT_DOUBLE_EQ(obj("rank_mc/chen_1")->alpha, 1);
  // A self_rank of 0 means unranked and is shown as 未上榜, while 12 below is shown as the number.
  push("CampMap_lookRankInfo", {{"data", Json::array({{{"nickname", "甲"}, {"sex", 2}, {"num", 9}, {"rank", 1}, {"camp", 3}}, 5,
                                                      {{"nickname", "乙"}, {"num", 8}, {"rank", 2}, {"camp", 1}}})},
                                {"self_rank", 0}});
  EXPECT_EQ(zyz().rank().list().shownCount(), 2u) << "a row that is no object is left out";
  EXPECT_EQ(text("rank_mc/num_txt")->text(), "未上榜");
  EXPECT_EQ(testing_support::TestApp::texts(zyz().rank().list().row(0)), "1|甲|邪|9");
  push("CampMap_lookRankInfo", {{"data", Json::array()}, {"self_rank", 12}});
  EXPECT_EQ(text("rank_mc/num_txt")->text(), "12");
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("rank_mc/back")));
  EXPECT_FALSE(obj("rank_mc")->visible);
  // Reopened: the last kind, the own-server toggle off.
  ASSERT_TRUE(app.tap(campwar::kRoot + std::string("caozuo_mc2/rank_bt")));
  // The tab chosen before closing is kept, but "hurt" without "_sid" shows the toggle was reset.
  EXPECT_EQ(asked(), "hurt");
  EXPECT_DOUBLE_EQ(obj("rank_mc/chen_1")->alpha, 0);
}

TEST_F(CampWarTest, TheEndPanelsButtonsOpenTheRankPanelOnTheirKind) {
  // The two arrays are paired by index, so a new button needs its key at the same place and a
  // higher loop bound.
  const char* buttons[] = {"capture_bt", "kill_bt", "hurt_bt", "point_bt", "boss_hurt_bt"};
  const char* keys[] = {"capture", "kill", "hurt", "point", "boss_hurt"};
  enter();
  push("CampMap_gameEnd", {{"award", Json::array()}});
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(buttons[i]);
    sentMessages();
    ASSERT_TRUE(app.tap(campwar::kRoot + std::string("over_mc/") + buttons[i]));
    auto msgs = sentMessages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(rt::jstr(rt::jget(msgs[0], "data"), "t"), keys[i]);
    // Closes the rank panel again so that the next round can tap the end panel's next button.
    ASSERT_TRUE(app.tap(campwar::kRoot + std::string("rank_mc/back")));
  }
}

// Only help clicks on the war's screen (entering and a people row's attack play their
// own): the views' switches, hang and rest, the ranking's tabs, its own-server toggle and
// back are silent.
TEST_F(CampWarTest, OnlyHelpClicksOnTheWarsControls) {
  testing_support::Clicks clicks(app);
  enter();
  initInfo(1000);
  uInfo({});
  EXPECT_EQ(clicks.tap(campwar::kRoot + std::string("caozuo_mc1/help_bt")), 1u);
  // Takes the help view off the screen before the war's own controls are tapped.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  // The first button is listed twice so that its second tap is checked too. The order matters: the
  // last entry opens the rank panel whose controls the next loop taps.
  for (const char* path : {"right_mc/guoJi_bt", "right_mc/guoJi_bt", "caozuo_mc1/go_jd_bt", "caozuo_mc2/rank_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(campwar::kRoot + std::string(path)), 0u);
    app.advance(600);
  }
  for (const char* path : {"rank_mc/rank_bt3", "rank_mc/chen_1", "rank_mc/back", "caozuo_mc2/go_map_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(campwar::kRoot + std::string(path)), 0u);
  }
  // Shows that the last tap did its work and wasn't silent merely because nothing happened.
  EXPECT_TRUE(zyz().mapShown());
}

}  // namespace
