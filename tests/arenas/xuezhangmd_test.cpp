// The tower climb on the harness: the drawn state, defence points, rerolls and purchases,
// the challenge with its replay and the award chain that follows it, and the ranking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Item/ClickBox.h"
#include "arenas/XueZhanGMD.h"
#include "core/DianJiBangZhu.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/Replays.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// The trailing slash lets at() and tap() append a path such as "game_mc/sx_bt". text() and frame()
// resolve the same relative paths from the screen's view instead, so one path form serves both
// kinds of helper.
const char* const kRoot = "top/XueZhanGMD/XZGMD_MC/";

// In `boss_type` the keys are guardians 1 to 3 and `attr` picks the element by the same numbering
// as the defence rows: 2 draws 金系, 3 火系, 4 木系, 5 水系. `buff` maps an element to the points spent on
// it, and it leaves out 2, 4 and 5 on purpose.
Json state() {
  return Json::parse(R"({"prestige": 120, "uInfo": {"lv": 3, "life": 2, "refresh": 1, "point": 2,
    "boss_type": {"1": {"treasure": 0, "attr": 2}, "2": {"treasure": 1, "attr": 3}, "3": {"treasure": 0, "attr": 5}},
    "buff": {"1": 2, "3": 0}}})");
}

class XueZhanGMDTest : public ::testing::Test {
 protected:
  // The driver signs in first, then the tests' own tower and item settings are written into the
  // shared config.
  XueZhanGMDTest() : driver(app) {
    driver.signIn();
    // Paired values split at the underscore: "20_5" is a price of 20 and at most 5 a day,
    // "prestige_10" an award kind and its amount. The order of entries matters, because the award
    // chain test rewrites `pass_award` as index 3.
    GameGlobals::config["stair_conf"] = Json::parse(R"([{"key": "sub_hurt", "value": "5"},
      {"key": "yb_buy_refresh", "value": "20_5"}, {"key": "yb_buy_life", "value": "50_3"},
      {"key": "pass_award", "value": "prestige_10"}])");
    GameGlobals::config["item"] = Json::parse(R"([{"id": 5001, "name": "培元丹"}, {"id": 5002, "name": "洗髓丹"}])");
    GameGlobals::itemInfo = GameGlobals::config["item"];
  }

  // One shared instance serves the whole test, so the tests that open the screen repeatedly close
  // it between rounds.
  XueZhanGMD& x() { return XueZhanGMD::getInstance(); }
  rt::DisplayObject* at(const std::string& p) { return app.find(kRoot + p); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(x().view(), p)->text(); }
  int frame(const std::string& p) { return rt::child<rt::MovieClip>(x().view(), p)->currentFrame(); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // show() sends the StairInfo request that the reply answers, and the 600 ms let the change from
  // the entry panel to the game panel finish. A failed ASSERT here leaves just this helper, not
  // the calling test.
  void open(const Json& s = state()) {
    x().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("StairInfo", s));
    ASSERT_TRUE(tap("join_mc/join_bt"));
    app.advance(600);
    ASSERT_TRUE(TestApp::shown(at("game_mc")));
  }
  // A closed message box reads as "", so comparing with "" checks that no message is open.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // The message box hangs under the top layer, outside the tower's own clip, so its path is looked
  // up from there and not through kRoot.
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  // Plays the replay through: each bout skipped, then the result panel's back.
  void endReplay() { testing_support::skipReplays(app); }
  // Builds a challenge reply around a recorded team fight. Its `info` moves to floor 4 but brings
  // no `refresh`, `boss_type` or `buff`, which lets the tests check that the values already held
  // survive a partial reply.
  Json fight(int win, const Json& award) {
    const Json pk =
        rt::parseJson(testing_support::readFile(std::string(QL_RESOURCE_DIR) + "/tools/replies/fights/team.json"))
            .value_or(Json::object());
    return {{"pk", rt::jget(pk, "info")}, {"win", win}, {"award", award},
            {"info", {{"lv", 4}, {"life", 1}, {"point", 3}}}};
  }

  // Declared before the driver, which is constructed from it; members are built in this order and
  // destroyed in reverse.
  TestApp app;
  testing_support::ScreenDriver driver;
};

TEST_F(XueZhanGMDTest, TheStateIsDrawnWithTreasureMarksAndDefencePercents) {
  // The two added entries lie outside the three guardians and five elements the screen has, and
  // drawing must come through them with the valid entries intact.
  Json s = state();
  s["uInfo"]["boss_type"]["4"] = {{"treasure", 1}, {"attr", 1}};  // no fourth guardian
  s["uInfo"]["buff"]["6"] = 3;                                     // no sixth element
  open(s);
  EXPECT_FALSE(GameGlobals::isString) << "the poll pauses while the tower is open";
  EXPECT_EQ(text("game_mc/ceng_txt"), "第3层");
  EXPECT_EQ(text("game_mc/sw_txt"), "声望：120");
  EXPECT_EQ(text("game_mc/sx_txt"), "1");
  EXPECT_EQ(text("game_mc/life_txt"), "2");
  EXPECT_EQ(text("game_mc/num_txt"), "2");
  struct Guard {
    int n;
    const char* name;
    const char* type;
  };
  // A `treasure` of 1 adds the [宝] mark to the name, which is otherwise built from the floor
  // alone. The `xing` clip's frame follows the guardian's position and not its element: guardian 3
  // has `attr` 5 but shows frame 3.
  for (const Guard& g : {Guard{1, "3层护法", "金系"}, Guard{2, "3层护法[宝]", "火系"}, Guard{3, "3层护法", "水系"}}) {
    SCOPED_TRACE(g.n);
    const std::string npc = "game_mc/npc_mc" + std::to_string(g.n) + "/";
    EXPECT_EQ(text(npc + "npc_name_txt"), g.name);
    EXPECT_EQ(text(npc + "type_txt"), g.type);
    EXPECT_EQ(frame(npc + "xing"), g.n);
  }
  // Each point is worth the configured `sub_hurt` of 5, so 2 points on element 1 give 10%. An
  // element present with 0 points reads "0%", while one absent from `buff` reads a bare "0".
  const std::vector<std::string> defences = {"10%", "0", "0%", "0", "0"};
  for (int e = 1; e <= 5; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(text("game_mc/gq_mc" + std::to_string(e) + "/num_txt"), defences[static_cast<size_t>(e - 1)]);
  }
  EXPECT_EQ(text("game_mc/gq_mc4/name_txt"), "木系防御：");
  ASSERT_TRUE(tap("back_mc/back_bt"));
  // Leaving by the back button must turn the poll on again, or it would stay paused after the
  // tower is gone.
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_FALSE(x().isOpen());
}

TEST_F(XueZhanGMDTest, DefencePointsAreSpentOnlyWhileThereAreAny) {
  // With no points left the tap itself still lands, but it must send no request.
  Json s = state();
  s["uInfo"]["point"] = 0;
  open(s);
  ASSERT_TRUE(tap("game_mc/gq_mc4/add_bt"));
  EXPECT_EQ(app.http().sentCount("StairSetPoint"), 0u);
  x().close();

  open();
  ASSERT_TRUE(tap("game_mc/gq_mc4/add_bt"));
  ASSERT_EQ(app.http().sentCount("StairSetPoint"), 1u);
  // The element sent is the number of the row whose button was tapped.
  EXPECT_EQ(app.http().find("StairSetPoint")->field("type"), "4");
  // One point on element 4 at 5 per point gives 5%. Element 1 stood at 10% and drops to "0"
  // because the new `buff` does not list it.
  ASSERT_TRUE(app.http().ok("StairSetPoint", {{"point", 1}, {"buff", {{"4", 1}}}}));
  EXPECT_EQ(text("game_mc/num_txt"), "1");
  EXPECT_EQ(text("game_mc/gq_mc4/num_txt"), "5%");
  EXPECT_EQ(text("game_mc/gq_mc1/num_txt"), "0") << "the reply's buff replaces the kept one";
}

TEST_F(XueZhanGMDTest, PurchasesQuoteTheConfiguredCostAndKeepTheBalance) {
  struct Case {
    const char* button;
    const char* type;
    const char* question;
    const char* field;
    const char* shown;
  };
  // Both questions take their numbers from the config: "20_5" gives the price 20 and the limit 5,
  // "50_3" gives 50 and 3. The request's `type` is also the name of the field that the reply
  // updates.
  for (const Case& c : {Case{"add_sx_bt", "refresh", "确定花费20元宝，增加一次移形换位吗？每日最多可增加5次", "refresh", "game_mc/sx_txt"},
                        Case{"add_life_bt", "life", "确定花费50元宝，增加一次生命值吗？每日最多可增加3次", "life", "game_mc/life_txt"}}) {
    SCOPED_TRACE(c.type);
    open();
    // Copied before the purchase, so the later comparison shows whether the reply touched the
    // balance.
    const Json yb = rt::jget(SignedIn::record(), "info")["yb_num"];
    ASSERT_TRUE(tap(std::string("game_mc/") + c.button));
    EXPECT_EQ(said(), c.question);
    ASSERT_TRUE(okBox());
    ASSERT_EQ(app.http().find("StairBuy")->field("type"), c.type);
    // The reply carries the new total and not an increment: 9 replaces the 1 or 2 held before and
    // is shown as it stands.
    ASSERT_TRUE(app.http().ok("StairBuy", {{c.field, 9}}));
    EXPECT_EQ(text(c.shown), "9");
    EXPECT_EQ(rt::jget(SignedIn::record(), "info")["yb_num"], yb) << "the next snapshot brings the balance";
    x().close();
  }
}

TEST_F(XueZhanGMDTest, ARerollRedrawsTheGuardiansASecondAfterItsReply) {
  open();
  ASSERT_TRUE(tap("game_mc/sx_bt"));
  EXPECT_EQ(said(), "移形换位可改变挑战npc的五行，确定吗？");
  ASSERT_TRUE(okBox());
  // Guardian 1 changes from element 2 without treasure to element 4 with it, so both its type and
  // its name have to be redrawn.
  ASSERT_TRUE(app.http().ok("StairRefreshBoss",
                            Json::parse(R"({"refresh": 0, "boss_type": {"1": {"treasure": 1, "attr": 4}}})")));
  // Halfway through the first second the old element must still be on show; redrawing straight
  // from the reply would fail here.
  app.advance(500);
  EXPECT_EQ(text("game_mc/npc_mc1/type_txt"), "金系") << "the guardians leave before they change";
  // This brings the time since the reply to 1100 ms, just past the moment of the change.
  app.advance(600);
  EXPECT_EQ(text("game_mc/npc_mc1/type_txt"), "木系");
  EXPECT_EQ(text("game_mc/npc_mc1/npc_name_txt"), "3层护法[宝]");
  EXPECT_EQ(text("game_mc/sx_txt"), "0");
  // By 2600 ms after the reply the guardians have returned, so a challenge button can be tapped
  // again.
  app.advance(1500);
  EXPECT_TRUE(app.tap(std::string(kRoot) + "game_mc/npc_mc3/td_bt")) << "the guardians are back in place";
}

// The outcome waits until the replay is closed, while the new state is drawn as soon as the reply
// arrives. Closing one message brings up the next until the awards run out.
TEST_F(XueZhanGMDTest, TheReplayClosesOnTheOutcomeAndTheAwardChain) {
  struct Case {
    const char* name;
    int win;
    const char* conf;  // pass_award
    Json award;
    std::vector<std::string> messages;
    const char* prestige;
  };
  // Finds are told in a fixed order, treasure, boss, well, whatever order the reply lists them in,
  // and they take the place of the plain victory message. The prestige gain comes from the config:
  // "prestige_25" with an empty award list still turns 120 into 145. A loss tells nothing but the
  // lost life and adds no prestige, even when the reply names a treasure.
  const std::vector<Case> cases = {
      {"lost", 0, "prestige_10",
       Json::parse(R"({"treasure": {"award": "item", "id": "5001", "num": 2}, "pass": []})"),
       {"挑战失败，生命值减1"}, "声望：120"},
      {"won bare", 1, "prestige_10", Json::parse(R"({"pass": {"award": "prestige", "num": 10}, "boss": [], "x": []})"),
       {"恭喜，挑战成功，进入下一层\n凌云塔声望+10"}, "声望：130"},
      {"won bare, larger pass award", 1, "prestige_25", Json::parse(R"([])"),
       {"恭喜，挑战成功，进入下一层\n凌云塔声望+25"}, "声望：145"},
      {"won with finds", 1, "prestige_10",
       Json::parse(R"({"boss": {"award": "item", "id": "5002", "num": 1}, "well": {"award": "item", "id": "5001", "num": 4},
                       "pass": {"award": "prestige", "num": 10}, "treasure": {"award": "item", "id": "5001", "num": 2}})"),
       {"恭喜，您击败了携宝守关使，意外获得培元丹x2", "恭喜，您解救本层被囚武林人士，获赠洗髓丹1",
        "恭喜，您在一处幽暗角落，意外发现了培元丹4"},
       "声望：130"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Index 3 is the `pass_award` entry set up by the fixture. Opening afterwards brings prestige
    // back to 120 for each case.
    GameGlobals::config["stair_conf"][3]["value"] = c.conf;
    open();
    ASSERT_TRUE(tap("game_mc/npc_mc2/td_bt"));
    // The challenge names its guardian by position, so the button of the second one sends "2".
    EXPECT_EQ(app.http().find("StairPkBoss")->field("star"), "2");
    ASSERT_TRUE(app.http().ok("StairPkBoss", fight(c.win, c.award)));
    EXPECT_TRUE(PiKi::getInstance().isOpen());
    EXPECT_EQ(text("game_mc/ceng_txt"), "第4层") << "the state is drawn under the replay";
    EXPECT_EQ(text("game_mc/sw_txt"), c.prestige);
    EXPECT_EQ(text("game_mc/npc_mc1/type_txt"), "金系") << "guardians absent from the reply stay";
    // The replay is still open, so no outcome may show yet.
    EXPECT_EQ(said(), "");
    endReplay();
    for (const auto& m : c.messages) {
      EXPECT_EQ(said(), m);
      // Confirming is what moves the chain on; without it the next expected message would not
      // appear.
      ASSERT_TRUE(okBox());
    }
    EXPECT_EQ(said(), "") << "the chain ends with its last award";
    x().close();
  }
}

// A challenge reply whose fight is missing or an empty list holds no fight: no replay
// opens, and the outcome is told at once over the state the reply brought.
TEST_F(XueZhanGMDTest, AChallengeWithoutAFightTellsItsOutcomeWithoutAReplay) {
  struct Case {
    const char* name;
    bool sent;  // whether the reply carries `pk`
    Json pk;
  };
  const Case cases[] = {{"an empty list", true, Json::array()}, {"missing", false, Json()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    ASSERT_TRUE(tap("game_mc/npc_mc2/td_bt"));
    // An empty award list makes this a bare victory, so the expected message takes its +10 from
    // the config's "prestige_10".
    Json reply = fight(1, Json::array());
    // An empty `pk` list and an absent `pk` key are separate reply shapes, and both have to count
    // as no fight.
    if (c.sent) reply["pk"] = c.pk;
    else reply.erase("pk");
    ASSERT_TRUE(app.http().ok("StairPkBoss", reply));
    EXPECT_FALSE(PiKi::getInstance().isOpen()) << "no fight, no replay";
    EXPECT_EQ(text("game_mc/ceng_txt"), "第4层");
    EXPECT_EQ(said(), "恭喜，挑战成功，进入下一层\n凌云塔声望+10");
    ASSERT_TRUE(okBox());
    x().close();
  }
  // A reply with its fight still plays it first.
  open();
  ASSERT_TRUE(tap("game_mc/npc_mc2/td_bt"));
  ASSERT_TRUE(app.http().ok("StairPkBoss", fight(1, Json::array())));
  EXPECT_TRUE(PiKi::getInstance().isOpen());
  endReplay();
  // The message is the same as without a fight, but here it comes after the replay has been
  // closed.
  EXPECT_EQ(said(), "恭喜，挑战成功，进入下一层\n凌云塔声望+10");
}

TEST_F(XueZhanGMDTest, ARefusedChallengeOpensNoReplay) {
  open();
  ASSERT_TRUE(tap("game_mc/npc_mc1/td_bt"));
  // A refusal shows the server's own text, and the screen keeps the state it had, still on floor
  // 3.
  ASSERT_TRUE(app.http().refuse("StairPkBoss", 1, "生命值不足"));
  EXPECT_FALSE(PiKi::getInstance().isOpen());
  EXPECT_EQ(said(), "生命值不足");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("game_mc/ceng_txt"), "第3层");
}

TEST_F(XueZhanGMDTest, TheRankingNumbersTheFamilies) {
  open();
  ASSERT_TRUE(tap("game_mc/rank_bt"));
  // The panel opens on the tap, before the ranking has been answered.
  EXPECT_TRUE(TestApp::shown(at("rank_mc")));
  // The "junk" entry is no object, yet it keeps its place in the list: it becomes row 2 with an
  // empty name and level, and those behind it are still numbered 3 to 5.
  ASSERT_TRUE(app.http().ok("StairRank", Json::parse(R"([{"name": "林", "sex": 2, "lv": 12}, "junk",
    {"name": "张", "sex": 1, "lv": 9}, {"name": "王", "sex": 1, "lv": 7}, {"name": "赵", "sex": 2, "lv": 5}])")));
  ClickBox& list = x().rankList();
  ASSERT_EQ(list.shownCount(), 5u);
  struct Row {
    size_t i;
    const char* rank;
    const char* name;
    const char* num;
    int backing;
    int portrait;
  };
  // The backing frame follows the rank for the first two rows, while rank 5 uses frame 4. The
  // portrait frame follows `sex`, and the entry without one falls back to 1.
  for (const Row& r : {Row{0, "1", "林·世家", "挑战层次：12", 1, 2}, Row{1, "2", "·世家", "挑战层次：", 2, 1},
                       Row{4, "5", "赵·世家", "挑战层次：5", 4, 2}}) {
    SCOPED_TRACE(r.i);
    auto* row = list.row(r.i)->art();
    EXPECT_EQ(rt::child<rt::TextField>(row, "rank_txt")->text(), r.rank);
    EXPECT_EQ(rt::child<rt::TextField>(row, "name_txt")->text(), r.name);
    EXPECT_EQ(rt::child<rt::TextField>(row, "num_txt")->text(), r.num);
    EXPECT_EQ(rt::child<rt::MovieClip>(row, "rank_bg")->currentFrame(), r.backing);
    EXPECT_EQ(rt::child<rt::MovieClip>(row, "nv_mc")->currentFrame(), r.portrait);
  }
  // Gives the panel time to settle before its back button is tapped.
  app.advance(600);
  ASSERT_TRUE(tap("rank_mc/back"));
  EXPECT_FALSE(TestApp::shown(at("rank_mc")));
}

// Only the help buttons click: entering, the reroll and the purchases, a defence point,
// the ranking and its back, and leaving are silent.
TEST_F(XueZhanGMDTest, OnlyTheHelpButtonsClick) {
  // tap() returns the clicks caused by that one tap, not a running total: the 1 from the help
  // button is followed by a 0 from entering.
  testing_support::Clicks clicks(app);
  x().show(*GameGlobals::top);
  ASSERT_TRUE(app.http().ok("StairInfo", state()));
  EXPECT_EQ(clicks.tap(kRoot + std::string("join_mc/help_bt")), 1u);
  // The help panel is taken off the stage by hand so that the following tap meets the tower's own
  // button.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("join_mc/join_bt")), 0u);
  app.advance(600);
  for (const char* path : {"game_mc/add_sx_bt", "game_mc/add_life_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
    if (TiShi::getInstance().isOpen()) {
      // Declining closes the question without confirming the purchase, which leaves the next
      // button free to be tapped.
      ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
    }
  }
  EXPECT_EQ(clicks.tap(kRoot + std::string("game_mc/gq_mc4/add_bt")), 0u);
  ASSERT_TRUE(app.http().ok("StairSetPoint", {{"point", 1}, {"buff", {{"4", 1}}}}));
  EXPECT_EQ(clicks.tap(kRoot + std::string("game_mc/sx_bt")), 0u);
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
  EXPECT_EQ(clicks.tap(kRoot + std::string("game_mc/help_bt")), 1u);
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("game_mc/rank_bt")), 0u);
  ASSERT_TRUE(app.http().ok("StairRank", Json::array()));
  EXPECT_EQ(clicks.tap(kRoot + std::string("rank_mc/back")), 0u);
  // This back button sits inside the game panel; the drawing test leaves by the one in `back_mc`.
  // Either way the screen goes.
  EXPECT_EQ(clicks.tap(kRoot + std::string("game_mc/back_bt")), 0u);
  EXPECT_EQ(x().parent(), nullptr);
}

}  // namespace
