// The manor cities on the harness: the level page and its slot places, the city panel's
// button matrix, posts, officers, the lord challenge's chain of replays, the bounty task
// panel, the refresh hook; and the narrator's pacing and end.
#include <gtest/gtest.h>

#include <string>

#include "Item/ClickBox.h"
#include "Item/ManorApplyBox.h"
#include "Item/ManorApplyItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "sects/ShiJia.h"
#include "sects/ShiJiaLingDi.h"
#include "sects/ShiJiaLingDiGuaJi.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// Full path prefix for taps and visibility checks. The fixture's text() starts at the page's own
// view instead, so the same tail, such as "manor_mc/wz_txt", works in both.
const char* const kRoot = "top/ShiJiaLingDi/SJLD_MC/";

// Ids 1 to 8 are level 1, and 9 and 10 are level 2, so one level fills all eight slots. No city
// belongs to levels 3 to 6. The need_num of 5 is the second half of each "3/5" the tests expect.
Json cities() {
  Json rows = Json::array();
  for (int id = 1; id <= 10; ++id)
    rows.push_back({{"id", id}, {"lv", id <= 8 ? 1 : 2}, {"name", "城" + std::to_string(id)}, {"need_num", 5},
                    {"title_name", id <= 8 ? "亭长" : "县令"}});
  return rows;
}
// Each id is also stored as its own count, so city 3 shows "3/5" and a number on the page tells
// which city it came from. A hang of 0 means that no bounty task is under way.
Json list(int lv, std::initializer_list<int> ids, long long hang = 0) {
  Json l = Json::object();
  for (int id : ids) l[std::to_string(id)] = id;
  return {{"hang_addr_id", hang}, {"cur_lv", lv}, {"list", l}};
}
// Falls back to an empty object when the fixture does not parse. Such a reply plays nothing, so
// the replay tests then fail on their isOpen checks.
Json teamFight() {
  auto team = rt::parseJson(testing_support::readFile(std::string(QL_RESOURCE_DIR) + "/tools/replies/fights/team.json"));
  return team ? (*team)["info"] : Json::object();
}
// The task's length travels only as the gap between s_time and e_time, while left goes out
// separately as d_time. A length of 0 makes the two times equal.
Json hang(long long isEnd, long long left, long long length, long long num, long long coin, long long curDay = 0) {
  return {{"hang", {{"is_end", isEnd}, {"d_time", left}, {"s_time", 1000}, {"e_time", 1000 + length}, {"addr_id", 2},
                    {"type", "2"}, {"num", num}, {"coin", coin}, {"cur_day", curDay}}}};
}

// Plays the replay on the top layer to its result panel and closes it there.
void endReplay(TestApp& app) {
  // A failed ASSERT leaves only this helper, not the test that called it. That holds for open()
  // and openCity() as well.
  ASSERT_TRUE(PiKi::getInstance().isOpen());
  // The bound of 240 one-second steps keeps a replay that never reaches its end panel from looping
  // forever; the tap below then reports it.
  for (int s = 0; s < 240 && !TestApp::shown(app.find("top/PiKi/ZDCJ_MC/over_mc/back_bt")); ++s) app.advance(1000);
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
}

class ShiJiaLingDiTest : public ::testing::Test {
 protected:
  ShiJiaLingDiTest() : driver(app) {
    // Sign-in runs before the writes below, so the tests start from these values whatever sign-in
    // has left in the globals.
    driver.signIn();
    GameGlobals::family_manor = cities();
    GameGlobals::config["base"] = Json::parse(R"([{"key": "manor_hang_etime", "value": "8"}])");
    Json& info = QingLuo::data->data["info"];
    info["babysInfo"]["1"]["nickname"] = "萧青萝";
    info["babysInfo"]["2"]["nickname"] = "萧云";
    // No post anywhere. This is shared static state that winning and resigning change, so it is
    // set again for each test.
    ShiJia::manorObj = {{"addr_id", 0}, {"rid", 0}};
  }

  ShiJiaLingDi& h() { return ShiJiaLingDi::getInstance(); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(h().view(), p)->text(); }
  bool shown(const std::string& p) { return TestApp::shown(app.find(kRoot + p)); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // A closed box reads as "", so comparing with "" checks that no message is up.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // Serves both to confirm a question and to dismiss a notice. Where a command needs confirming,
  // its request exists only after this tap.
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  std::string sent(const std::string& cmd, const std::string& key) {
    const auto* p = app.http().find(cmd);
    return p ? p->field(key) : "<none>";
  }
  void open(const Json& reply) {
    h().show(*GameGlobals::top);
    // Opening asks for no particular level, so lv is empty. The page to show comes from cur_lv in
    // the reply.
    ASSERT_EQ(sent("FamilyManorList", "lv"), "");
    ASSERT_TRUE(app.http().ok("FamilyManorList", reply));
    app.advance(600);
  }
  // The slot is a zero-based place on the page, not a city id: with cities 1, 2 and 3 listed, slot
  // 1 is city 2.
  void openCity(size_t slot, const Json& reply) {
    ASSERT_TRUE(tap("manor_mc/x" + std::to_string(slot)));
    ASSERT_TRUE(app.http().ok("FamilyManorAddr", reply));
    app.advance(600);
  }
  // Officer row 0 is the player u2 and row 1 an NPC, and the officer tests rely on that order. The
  // self_num of 3 against need_num 5 gives the panel's "3/5".
  Json city(long long awardStatus, long long npc, long long applyNum = 0) {
    return {{"boss", {{"name", "赵"}, {"is_npc", npc}, {"award_status", awardStatus}}},
            {"appoint", {{"2", {{{"sex", 2}, {"name", "钱"}, {"role_name", "长老"}, {"is_npc", 0}, {"uidk", "u2"}}}},
                         {"3", {{{"sex", 1}, {"name", "孙"}, {"role_name", "护法"}, {"is_npc", 1}, {"uidk", "0"}}}}}},
            {"self_num", 3},
            {"rank_num", {{{"sex", 1}, {"name", "萧"}, {"num", 3}}}},
            {"apply_num", applyNum}};
  }

  // Must stay above driver, which is built from it: members are constructed in declaration order
  // and destroyed in reverse.
  TestApp app;
  testing_support::ScreenDriver driver;
};

TEST_F(ShiJiaLingDiTest, SlotPlacesByCount) {
  // Both tables are indexed by city count minus one. Up to three cities stand in one column at x
  // 221. From four on, the places checked here put even slots at x 75 and odd ones at x 354.
  const std::pair<double, double> first[] = {{221, 302}, {221, 138}, {221, 138}, {75, 200},
                                             {75, 36},   {75, 36},   {75, 36},   {75, 36}};
  const std::pair<double, double> last[] = {{221, 302}, {221, 456}, {221, 456}, {354, 354},
                                            {75, 524},  {354, 524}, {75, 524},  {354, 524}};
  for (size_t n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ShiJiaLingDi::slotPlace(n, 0), first[n - 1]);
    EXPECT_EQ(ShiJiaLingDi::slotPlace(n, n - 1), last[n - 1]);
  }
  EXPECT_EQ(ShiJiaLingDi::slotPlace(3, 1), (std::pair<double, double>{221, 302}));
  EXPECT_EQ(ShiJiaLingDi::slotPlace(7, 4), (std::pair<double, double>{75, 354}));

  open(list(1, {3, 1, 2}));
  for (size_t i = 0; i < 3; ++i) {
    rt::DisplayObject* slot = app.find(kRoot + std::string("manor_mc/x") + std::to_string(i));
    EXPECT_EQ(slot->x, ShiJiaLingDi::slotPlace(3, i).first);
    EXPECT_EQ(slot->y, ShiJiaLingDi::slotPlace(3, i).second);
  }
  EXPECT_EQ(text("manor_mc/x0/name_txt"), "城1") << "entries in city id order";
  // Slot 2 holds city 3, whose listed count is 3 of the 5 needed.
  EXPECT_EQ(text("manor_mc/x2/num_txt"), "3/5");
  EXPECT_FALSE(shown("manor_mc/x3"));
  EXPECT_EQ(text("manor_mc/wz_txt"), "亭长");
  EXPECT_FALSE(shown("left_bt"));
  h().close();

  open(list(1, {1, 2, 3, 4, 5, 6, 7, 8}));
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(shown("manor_mc/x" + std::to_string(i))) << i;
  h().close();

  // An empty list shows no city; an entry that is not a city of the level shows nothing;
  // a level outside 1 to 6 is kept within them.
  open(list(1, {}));
  // The page before this one filled all eight slots, so this also proves that old slots are hidden
  // again.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(shown("manor_mc/x" + std::to_string(i))) << i;
  h().close();
  open(list(9, {9, 77}));
  // level() counts from zero, so 5 is the sixth level, the nearest to the 9 that was sent. City 9
  // is of level 2 and 77 is no city, so neither shows here.
  EXPECT_EQ(h().level(), 5);
  EXPECT_FALSE(shown("manor_mc/x0"));
  h().close();
  open(list(2, {9, 77}));
  // On its own level city 9 takes the first slot, and the unknown 77 neither shows nor uses up a
  // slot.
  EXPECT_TRUE(shown("manor_mc/x0"));
  EXPECT_FALSE(shown("manor_mc/x1"));
}

TEST_F(ShiJiaLingDiTest, ArrowsAndTheirEnds) {
  // Level 6 is the last one. Its right arrow stays visible but only shows a notice and sends
  // nothing, while on level 1 the left arrow is hidden.
  open(list(6, {}));
  ASSERT_TRUE(tap("right_bt"));
  EXPECT_EQ(said(), "更多城池敬请期待");
  ASSERT_TRUE(okBox());
  EXPECT_TRUE(shown("right_bt"));
  EXPECT_EQ(app.http().count("FamilyManorList"), 0u);
  ASSERT_TRUE(tap("left_bt"));
  EXPECT_EQ(sent("FamilyManorList", "lv"), "5");
  ASSERT_TRUE(app.http().ok("FamilyManorList", list(5, {})));
  // With addr_id 0 there is no city of one's own to open, so the button only shows a message.
  ASSERT_TRUE(tap("joinMyCity"));
  EXPECT_EQ(said(), "您当前在任何城池中没有职位");
}

// The rows follow these rules: the mark shows when award is 1; pkBoss hides only when award is 1
// and the city is one's own; the daily award needs one's own city; backPost needs one's own city
// and a rid other than 1, the lord.
TEST_F(ShiJiaLingDiTest, ButtonMatrix) {
  struct Case {
    long long award, ownCity, rid, npc, applyNum;
    bool mark, pk, day, back;
    // Frame 1, applying, needs no post anywhere and a lord who is no NPC. Frame 2 needs one's own
    // city with award 1. Other combinations hide the button, as in the first row: own city, but
    // award 0.
    int post;  // 0 hidden, else its frame
    // Follows applyNum being above 0. It is compared only for frame 2, so the false in frame 1
    // rows is never read.
    bool tip;
  };
  // The clicked city is city 2.
  const Case cases[] = {
      {0, 2, 3, 0, 0, false, true, true, true, 0, false},    {0, 5, 3, 0, 0, false, true, false, false, 0, false},
      {0, 0, 0, 0, 0, false, true, false, false, 1, false},  {0, 0, 0, 1, 0, false, true, false, false, 0, false},
      {1, 2, 1, 0, 2, true, false, true, false, 2, true},    {1, 2, 3, 0, 0, true, false, true, true, 2, false},
      {1, 2, 2, 0, 1, true, false, true, true, 2, true},     {1, 5, 1, 0, 0, true, true, false, false, 0, false},
      {1, 0, 0, 0, 0, true, true, false, false, 1, false},   {1, 0, 0, 1, 0, true, true, false, false, 0, false},
  };
  open(list(1, {1, 2, 3}));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.award) + " own " + std::to_string(c.ownCity) + " rid " + std::to_string(c.rid) +
                 " npc " + std::to_string(c.npc));
    ShiJia::manorObj = {{"addr_id", c.ownCity}, {"rid", c.rid}};
    openCity(1, city(c.award, c.npc, c.applyNum));
    // The panel's one request was answered in openCity(), and opening has sent no second one.
    EXPECT_EQ(sent("FamilyManorAddr", "addr_id"), "<none>");
    EXPECT_TRUE(shown("city_mc/cityTask"));
    EXPECT_EQ(shown("city_mc/get_award_mc"), c.mark);
    EXPECT_EQ(shown("city_mc/pkBoss"), c.pk);
    EXPECT_EQ(shown("city_mc/getDayAward"), c.day);
    EXPECT_EQ(shown("city_mc/backPost"), c.back);
    EXPECT_EQ(shown("city_mc/getPost"), c.post != 0);
    if (c.post != 0) {
      rt::MovieClip* post = rt::child<rt::MovieClip>(h().view(), "city_mc/getPost");
      EXPECT_EQ(post->currentFrame(), c.post);
      EXPECT_DOUBLE_EQ(post->x, c.post == 1 ? 149.4 : 496.25);
      if (c.post == 2) {
        EXPECT_EQ(shown("city_mc/getPost/tip_mc"), c.tip);
      }
    }
    // Returns to the level page, whose slot the next row has to tap.
    ASSERT_TRUE(tap("city_mc/back_bt"));
  }
}

// The daily salary opens its award popup only for an award: the server's empty list, or no
// reply data, opens no empty popup.
TEST_F(ShiJiaLingDiTest, TheDailySalaryOpensAPopupOnlyForAnAward) {
  struct Case {
    Json reply;
    bool popup;
  };
  // The first three rows cover the empty forms a reply can take: an empty list, null and an empty
  // object. Only the last carries an award.
  const Case cases[] = {{Json::array(), false}, {Json(), false}, {Json::object(), false},
                        {{{"award", "coin"}, {"id", ""}, {"num", 500}}, true}};
  open(list(1, {1, 2, 3}));
  ShiJia::manorObj = {{"addr_id", 2}, {"rid", 3}};
  openCity(1, city(0, 2, 3));
  ASSERT_TRUE(shown("city_mc/getDayAward"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.dump());
    ASSERT_TRUE(tap("city_mc/getDayAward"));
    ASSERT_TRUE(app.http().ok("FamilyManorAward", c.reply));
    EXPECT_EQ(HuoDeWuPing::getInstance().parent() != nullptr, c.popup);
    // The popup is a singleton. Left on screen, its parent would make the next case look as if it
    // had opened one.
    HuoDeWuPing::getInstance().removeFromParent();
  }
}

TEST_F(ShiJiaLingDiTest, TheCityPanelAndEveryCityCommandNameTheClickedCity) {
  open(list(1, {1, 2, 3}));
  // Tapped directly rather than through openCity(), which would answer the request before its
  // addr_id could be read.
  ASSERT_TRUE(tap("manor_mc/x1"));
  EXPECT_EQ(sent("FamilyManorAddr", "addr_id"), "2");
  ASSERT_TRUE(app.http().ok("FamilyManorAddr", city(0, 0)));
  app.advance(600);
  EXPECT_EQ(text("city_mc/city_name_txt"), "城2");
  EXPECT_EQ(text("city_mc/boss_name_txt"), "赵·世家");
  EXPECT_EQ(text("city_mc/exp_txt"), "3/5");
  EXPECT_EQ(h().officers().shownCount(), 2u);
  EXPECT_EQ(h().ranking().shownCount(), 1u);

  // The player has no post and the lord is a player, so this is the apply button. The question
  // comes first, and the request goes out only once it is confirmed.
  ASSERT_TRUE(tap("city_mc/getPost"));
  EXPECT_EQ(said(), "您每日可选择一个城池申请护法，24小时没有通过审核自动清除记录哦");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(sent("FamilyManorApply", "addr_id"), "2");
  ASSERT_TRUE(app.http().ok("FamilyManorApply"));
  EXPECT_EQ(said(), "申请成功，请等待城主通过哦");
  ASSERT_TRUE(okBox());

  // The lord of city 2 appoints an applicant.
  ShiJia::manorObj = {{"addr_id", 2}, {"rid", 1}};
  ASSERT_TRUE(tap("city_mc/back_bt"));
  // Award status 1 matters here: with 0 the lord's own city hides getPost, and the list of
  // applicants could not be reached.
  openCity(1, city(1, 0, 1));
  ASSERT_TRUE(tap("city_mc/getPost"));
  EXPECT_EQ(sent("FamilyManorApplyList", "addr_id"), "2");
  ASSERT_TRUE(app.http().ok("FamilyManorApplyList", Json::parse(R"([{"uidk": "u7", "familyName": "周", "baby": [{"lv": 30}, {"lv": 18}]}])")));
  app.advance(600);
  ManorApplyItem& row = *h().applications().row(0);
  // The applicant has two babies, of levels 30 and 18; this field shows the second.
  EXPECT_EQ(rt::child<rt::TextField>(row.art(), "lv_txt2")->text(), "18");
  ASSERT_TRUE(app.tapObject(row.highButton()));
  EXPECT_EQ(sent("FamilyManorApplyAgree", "addr_id"), "2");
  EXPECT_EQ(sent("FamilyManorApplyAgree", "f_uidk"), "u7");
  // The row's high button asks for role 2, the key under which city() lists its 长老.
  EXPECT_EQ(sent("FamilyManorApplyAgree", "rid"), "2");
  ASSERT_TRUE(app.http().ok("FamilyManorApplyAgree"));
  EXPECT_EQ(said(), "任命成功");
  // Agreeing changes both views, so the applicants and the city panel are each asked for again.
  EXPECT_EQ(sent("FamilyManorApplyList", "addr_id"), "2");
  EXPECT_EQ(sent("FamilyManorAddr", "addr_id"), "2");
}

TEST_F(ShiJiaLingDiTest, OnlyTheCitysPlayerLordOpensAPlayerOfficer) {
  struct Case {
    long long own, rid;
    size_t officer;
    bool opens;
  };
  // Only the first row meets all conditions. The others fail one each: the officer is an NPC, the
  // viewer is not the lord, the viewer is lord of another city, or the viewer has no post at all.
  const Case cases[] = {{2, 1, 0, true}, {2, 1, 1, false}, {2, 2, 0, false}, {5, 1, 0, false}, {0, 0, 0, false}};
  open(list(1, {1, 2}));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.own) + "/" + std::to_string(c.rid) + "/" + std::to_string(c.officer));
    ShiJia::manorObj = {{"addr_id", c.own}, {"rid", c.rid}};
    openCity(1, city(0, 0));
    ASSERT_TRUE(app.tapObject(h().officers().row(c.officer)));
    app.advance(600);
    EXPECT_EQ(shown("city_mc/role_mc"), c.opens);
    if (c.opens) {
      EXPECT_EQ(text("city_mc/role_mc/head_mc/name_txt"), "钱·世家");
      ASSERT_TRUE(tap("city_mc/role_mc/cancel_bt"));
      ASSERT_TRUE(okBox());
      EXPECT_EQ(sent("FamilyManorDelRole", "f_uidk"), "u2");
      EXPECT_EQ(sent("FamilyManorDelRole", "addr_id"), "2");
      ASSERT_TRUE(app.http().ok("FamilyManorDelRole"));
      EXPECT_EQ(said(), "免去职务成功!");
      // The panel is asked for again while the success notice is still up. The officer's panel is
      // checked only after that notice is dismissed.
      ASSERT_TRUE(app.http().ok("FamilyManorAddr", city(0, 0)));
      ASSERT_TRUE(okBox());
      EXPECT_FALSE(shown("city_mc/role_mc"));
    }
    ASSERT_TRUE(tap("city_mc/back_bt"));
  }
}

TEST_F(ShiJiaLingDiTest, AChallengeChainPausesThePollUntilItsLastReplay) {
  open(list(1, {1, 2, 3}));
  // Slot 2 is city 3, the city that the request and the victory message must name.
  openCity(2, city(0, 0));
  ASSERT_TRUE(tap("city_mc/pkBoss"));
  ASSERT_TRUE(okBox());
  EXPECT_EQ(sent("FamilyManorPk", "addr_id"), "3");
  // Three fights, one that is no team-fight record among them.
  ASSERT_TRUE(app.http().ok("FamilyManorPk", {{"win", 1}, {"pk", {teamFight(), "junk", teamFight(), teamFight()}}}));
  // Four entries were sent but only three play: the junk one is skipped without breaking the
  // chain.
  for (int fight = 1; fight <= 3; ++fight) {
    SCOPED_TRACE(fight);
    ASSERT_TRUE(PiKi::getInstance().isOpen());
    // The flag stays false between fights too, and the result is held back until the last replay
    // closes, so the outcome is not given away early.
    EXPECT_FALSE(GameGlobals::isString);
    EXPECT_EQ(said(), "");
    endReplay(app);
  }
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_EQ(said(), "恭喜挑战成功，您当前的职位是[城3]城主");
  // The client records the new post itself when the challenge is won: city 3, and role 1 for its
  // lord.
  EXPECT_EQ(rt::jint(ShiJia::manorObj, "addr_id"), 3);
  EXPECT_EQ(rt::jint(ShiJia::manorObj, "rid"), 1);
  EXPECT_TRUE(shown("manor_mc/x2/guan_mc")) << "the won city carries the own-post mark";
  EXPECT_FALSE(shown("manor_mc/x1/guan_mc"));
  EXPECT_EQ(sent("FamilyManorAddr", "addr_id"), "3");
  EXPECT_EQ(driver.appShell.count("loadUserEvent"), 1u);
  // Award status 0 keeps pkBoss visible even in one's own city, so the second challenge below can
  // be started from the same panel.
  ASSERT_TRUE(app.http().ok("FamilyManorAddr", city(0, 0)));
  ASSERT_TRUE(okBox());

  // A lost challenge without fights tells it at once.
  ASSERT_TRUE(tap("city_mc/pkBoss"));
  ASSERT_TRUE(okBox());
  // With no fights there is no replay to wait for, so the poll flag is true straight after the
  // reply.
  ASSERT_TRUE(app.http().ok("FamilyManorPk", {{"win", 0}, {"pk", Json::array()}}));
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_EQ(said(), "很遗憾，挑战失败，请明日再来挑战哦");
}

// The lord's spar with an officer plays the reply as a team fight; a reply that is no
// team fight (an empty list, an object without bouts) plays nothing.
TEST_F(ShiJiaLingDiTest, ASparPlaysOnlyATeamFight) {
  struct Case {
    const char* name;
    Json reply;
    bool plays;
  };
  const Case cases[] = {{"a team fight", teamFight(), true},
                        {"an empty list", Json::array(), false},
                        {"an object without bouts", Json::object(), false}};
  // An officer's panel opens only for the lord of that city, so the spar button is out of reach
  // without this post.
  ShiJia::manorObj = {{"addr_id", 2}, {"rid", 1}};
  open(list(1, {1, 2}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openCity(1, city(0, 0));
    ASSERT_TRUE(app.tapObject(h().officers().row(0)));
    app.advance(600);
    ASSERT_TRUE(shown("city_mc/role_mc"));
    ASSERT_TRUE(tap("city_mc/role_mc/pk_bt"));
    EXPECT_EQ(sent("FamilyCompare", "f_uidk"), "u2");
    ASSERT_TRUE(app.http().ok("FamilyCompare", c.reply));
    EXPECT_EQ(PiKi::getInstance().isOpen(), c.plays);
    if (PiKi::getInstance().isOpen()) {
      // Ends the replay without playing it through: the layer is taken away and the CLOSE event
      // that its listeners wait for is sent by hand.
      PiKi::getInstance().removeFromParent();
      GameEvent closed(GameEvent::CLOSE);
      PiKi::getInstance().dispatchEvent(closed);
    }
    ASSERT_TRUE(tap("city_mc/role_mc/back_bt"));
    ASSERT_TRUE(tap("city_mc/back_bt"));
  }
}

// The poll waits for a challenge chain; the manor screen taken away in its middle gives it
// back rather than leaving it paused.
TEST_F(ShiJiaLingDiTest, ClosingDuringAChallengeChainResumesThePoll) {
  open(list(1, {1, 2, 3}));
  openCity(2, city(0, 0));
  ASSERT_TRUE(tap("city_mc/pkBoss"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("FamilyManorPk", {{"win", 1}, {"pk", {teamFight(), teamFight()}}}));
  ASSERT_TRUE(PiKi::getInstance().isOpen());
  EXPECT_FALSE(GameGlobals::isString);
  // The order matters. The page closes while the first of two fights is still up, so CLOSE arrives
  // with the page gone and one fight left, and that fight must not hold the poll back.
  h().close();
  PiKi::getInstance().removeFromParent();
  GameEvent closed(GameEvent::CLOSE);
  PiKi::getInstance().dispatchEvent(closed);
  EXPECT_TRUE(GameGlobals::isString) << "the poll runs again";
}

TEST_F(ShiJiaLingDiTest, ResigningDropsThePost) {
  ShiJia::manorObj = {{"addr_id", 2}, {"rid", 3}};
  open(list(1, {1, 2}));
  EXPECT_TRUE(shown("manor_mc/x1/guan_mc"));
  // Opens the panel of one's own city directly, without a slot tap, so the request must carry the
  // addr_id from manorObj.
  ASSERT_TRUE(tap("joinMyCity"));
  EXPECT_EQ(sent("FamilyManorAddr", "addr_id"), "2");
  ASSERT_TRUE(app.http().ok("FamilyManorAddr", city(0, 0)));
  app.advance(600);
  // Offered because rid is 3; a lord, rid 1, has no such button.
  ASSERT_TRUE(tap("city_mc/backPost"));
  EXPECT_EQ(said(), "退出后您将不再拥有该职位，确定吗？");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("FamilyManorRoleCancel"));
  EXPECT_EQ(said(), "您已辞去当前职务，可以挑战城主或者申请其他职位哦");
  EXPECT_EQ(rt::jint(ShiJia::manorObj, "addr_id"), 0);
  EXPECT_FALSE(shown("manor_mc/x1/guan_mc"));
  EXPECT_EQ(sent("FamilyManorAddr", "addr_id"), "2");
}

TEST_F(ShiJiaLingDiTest, TheBountyTaskPanel) {
  // The last argument says that a task is already running in city 2. Slot 0 below is city 1, whose
  // task panel must therefore refuse to open.
  open(list(1, {1, 2, 3}, 2));
  openCity(0, city(0, 0));
  ASSERT_TRUE(tap("city_mc/cityTask"));
  EXPECT_EQ(said(), "您当前正在城2进行任务，不能进入");
  ASSERT_TRUE(okBox());
  EXPECT_FALSE(shown("guaJi_mc"));

  ASSERT_TRUE(tap("city_mc/back_bt"));
  openCity(1, city(0, 0));
  ASSERT_TRUE(tap("city_mc/cityTask"));
  app.advance(600);
  ASSERT_TRUE(shown("guaJi_mc"));
  EXPECT_EQ(text("guaJi_mc/x2/time_txt"), "时间：8分钟");
  EXPECT_EQ(text("guaJi_mc/show_txt"), "注:任务每日一次，每次8分钟完成哦");
  // Opening the panel asks for the task's state. With is_end 1, cur_day decides: 0 reads as no
  // task accepted, 1 as a task completed.
  ASSERT_TRUE(app.http().ok("FamilyManorHang", hang(1, 0, 480, 10, 10000, 0)));
  EXPECT_EQ(text("guaJi_mc/txt"), "您没有接受任务");
  ASSERT_TRUE(tap("guaJi_mc/sg_bt"));
  EXPECT_EQ(said(), "请先选择一个任务再开始进行悬赏任务哦");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(tap("guaJi_mc/x2"));
  ASSERT_TRUE(tap("guaJi_mc/x3"));
  EXPECT_FALSE(shown("guaJi_mc/x2/xuan"));
  EXPECT_TRUE(shown("guaJi_mc/x3/xuan"));
  ASSERT_TRUE(tap("guaJi_mc/x3"));
  EXPECT_FALSE(shown("guaJi_mc/x3/xuan")) << "the selected row again clears it";
  // Selects a row again, since the tap before cleared the choice and starting without one only
  // shows a notice.
  ASSERT_TRUE(tap("guaJi_mc/x1"));
  ASSERT_TRUE(tap("guaJi_mc/sg_bt"));
  EXPECT_EQ(sent("FamilyManorHang", "addr_id"), "2");
  EXPECT_EQ(sent("FamilyManorHang", "type"), "1");
  EXPECT_EQ(sent("FamilyManorHang", "hang"), "1");
  ASSERT_TRUE(app.http().ok("FamilyManorHang", hang(0, 2, 480, 10, 10000)));
  EXPECT_EQ(rt::child<rt::MovieClip>(h().view(), "guaJi_mc/sg_bt")->currentFrame(), 2);
  EXPECT_EQ(text("guaJi_mc/time_txt"), "00:00:01") << "the start counts one second at once";

  // Left with its panel open, the narration goes on; its end is no more heard here.
  ASSERT_TRUE(tap("back_bt"));
  // Two seconds were left. The start took one, this takes the clock to zero, and the next second
  // ends the task. One more second passes before loadUserEvent is called.
  app.advance(1000);
  EXPECT_EQ(text("guaJi_mc/time_txt"), "00:00:00");
  app.advance(1000);
  EXPECT_FALSE(h().narrator().running());
  // While listening, the page would react to the end of the task; once closed it sends no new
  // request.
  EXPECT_EQ(app.http().count("FamilyManorHang"), 0u);
  EXPECT_EQ(driver.appShell.count("loadUserEvent2"), 1u);
  app.advance(1000);
  EXPECT_EQ(driver.appShell.count("loadUserEvent"), 1u);
}

TEST_F(ShiJiaLingDiTest, TheRefreshHookSendsNothingWhileClosed) {
  h().startLoadFamilyManorList();
  // Calls are counted even when nothing is sent. The four calls in this test make the final 4.
  EXPECT_EQ(h().refreshAsked, 1);
  EXPECT_EQ(app.http().sentCount("FamilyManorList"), 0u);
  open(list(2, {9}));
  h().startLoadFamilyManorList();
  // A refresh names the level on show, unlike an opening, which leaves lv empty.
  EXPECT_EQ(sent("FamilyManorList", "lv"), "2");
  EXPECT_EQ(app.http().count("FamilyManorAddr"), 0u);
  ASSERT_TRUE(app.http().ok("FamilyManorList", list(2, {9})));
  openCity(0, city(0, 0));
  h().startLoadFamilyManorList(7);
  // With a city panel open the refresh asks for that city as well. The 7 passed to the hook does
  // not replace the panel's city 9.
  EXPECT_EQ(sent("FamilyManorAddr", "addr_id"), "9");
  h().close();
  // Late replies to a closed page. Whether a request is still there to answer is left open, so the
  // results are not asserted; what counts is that nothing is sent afterwards.
  app.http().ok("FamilyManorList", list(2, {9}));
  app.http().ok("FamilyManorAddr", city(0, 0));
  h().startLoadFamilyManorList();
  EXPECT_EQ(app.http().count("FamilyManorList"), 0u);
  EXPECT_EQ(h().refreshAsked, 4);
}

// ---------- the narrator ----------

class GuaJiTest : public ShiJiaLingDiTest {
 protected:
  GuaJiTest()
      : story(std::make_shared<rt::TextField>()),
        gains(std::make_shared<rt::TextField>()),
        clock(std::make_shared<rt::TextField>()),
        narrator(*story, *gains, *clock) {}
  // The narrator is built on these three fields, so they are declared before it and outlive it.
  std::shared_ptr<rt::TextField> story, gains, clock;
  ShiJiaLingDiGuaJi narrator;
};

TEST_F(GuaJiTest, PacingOfAWholeTask) {
  narrator.startGuaJi(hang(0, 3600, 3600, 10, 10000), "城2");
  // The figures fit one entry per 30 seconds: 3600 / 30 = 120 entries. Ten tokens over 120 entries
  // give a spacing of 12, and 10000 coins / 120 = 83 after rounding down.
  EXPECT_DOUBLE_EQ(narrator.spacing(), 12);
  EXPECT_EQ(narrator.coinPerEntry(), 83);
  EXPECT_EQ(gains->text(), "");
  // Each step every five seconds runs the counter once; the first tick came with the start.
  app.advance(5000 * 9 - 1000);
  EXPECT_EQ(narrator.counter(), 9);
  size_t before = narrator.queue().size();
  app.advance(5000);
  ASSERT_EQ(narrator.counter(), 10);
  ASSERT_EQ(narrator.queue().size(), before + 1);
  // An ordinary entry brings coins and no token. The token comes with the step that takes the
  // counter past the spacing of 12.
  EXPECT_EQ(narrator.queue().back().item, 0);
  EXPECT_EQ(narrator.queue().back().coin, 83);
  app.advance(5000 * 3);
  EXPECT_EQ(narrator.counter(), 0) << "starts over after the token entry at the 13th step";
  EXPECT_EQ(narrator.queue().back().item, 1);
  EXPECT_LE(narrator.shownTokens(), 10);
}

TEST_F(GuaJiTest, OpeningGainsAndShortTasks) {
  struct Case {
    long long left, length, num, coin;
    const char* gains;
    long long coinPerEntry;
  };
  // Opening gains are the share of time already past, rounded down: with 20 of 3600 seconds left,
  // 10 x 3580 / 3600 gives 9 tokens and 9944 coins. The rest is spread over one entry per 30
  // seconds left: in the third row 750 coins / 90 = 8.
  const Case cases[] = {
      {1800, 3600, 10, 10000, "英雄令+5 铜钱+5000", 83},
      {3600, 3600, 10, 10000, "", 83},
      {2700, 3600, 0, 1000, "铜钱+250", 8},
      {20, 3600, 10, 10000, "英雄令+9 铜钱+9944", 0},  // under 30 s
      {900, 0, 10, 10000, "", 333},          // no length: nothing done yet
      {9000, 3600, 10, 10000, "", 33},       // more left than the task lasts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // Stopping first makes each row a fresh start. Starting over a running narration counts as a
    // restart, which keeps the cycle.
    narrator.stopGuaJi();
    narrator.startGuaJi(hang(0, c.left, c.length, c.num, c.coin), "城2");
    EXPECT_EQ(gains->text(), c.gains);
    EXPECT_EQ(narrator.coinPerEntry(), c.coinPerEntry);
  }
  // Under 30 s with tokens still to show, every step queues a token.
  EXPECT_EQ(narrator.shownTokens(), 0);
  narrator.stopGuaJi();
  narrator.startGuaJi(hang(0, 20, 3600, 10, 10000), "城2");
  EXPECT_DOUBLE_EQ(narrator.spacing(), 0);
}

TEST_F(GuaJiTest, NoTaskAndAFinishedTask) {
  narrator.startGuaJi(hang(1, 0, 480, 10, 10000, 1), "");
  EXPECT_EQ(story->text(), "您已完成任务");
  EXPECT_EQ(gains->text(), "英雄令+10 铜钱+10000");
  EXPECT_EQ(clock->text(), "00:00:00");
  // With is_end 0, no time left and cur_day 0 there is no task, and the gains of the finished one
  // above must be wiped.
  narrator.startGuaJi(hang(0, 0, 480, 10, 10000, 0), "");
  EXPECT_EQ(story->text(), "您没有接受任务");
  EXPECT_EQ(gains->text(), "");
  EXPECT_FALSE(narrator.running());
}

TEST_F(GuaJiTest, TheEndComesASecondAfterZero) {
  int overs = 0;
  rt::Scope s;
  s.on<GameEvent>(narrator, GameEvent::GAME_OVER, [&](GameEvent&) { ++overs; });
  narrator.startGuaJi(hang(0, 3, 480, 10, 10000), "城2");
  // The start counts one second at once, so a task with 3 seconds left opens on 2.
  EXPECT_EQ(clock->text(), "00:00:02");
  app.advance(2000);
  EXPECT_EQ(clock->text(), "00:00:00");
  EXPECT_EQ(overs, 0);
  app.advance(1000);
  EXPECT_EQ(overs, 1);
  // The end makes two calls to the shell a second apart: loadUserEvent2 together with GAME_OVER,
  // and loadUserEvent one second later.
  EXPECT_EQ(driver.appShell.count("loadUserEvent2"), 1u);
  EXPECT_EQ(driver.appShell.count("loadUserEvent"), 0u);
  app.advance(1000);
  EXPECT_EQ(driver.appShell.count("loadUserEvent"), 1u);
  EXPECT_FALSE(narrator.running());
}

TEST_F(GuaJiTest, ARestartKeepsTheCycleAndTheStory) {
  narrator.startGuaJi(hang(0, 3600, 3600, 10, 10000), "城2");
  // Nine seconds and the start's own tick make ten ticks, hence two steps of five.
  app.advance(9000);  // two steps: explore and encounter
  EXPECT_EQ(narrator.state(), 20);
  narrator.startGuaJi(hang(0, 1800, 3600, 10, 10000), "城2");
  EXPECT_EQ(story->text(), "");
  EXPECT_EQ(narrator.state(), 20);
  EXPECT_EQ(gains->text(), "英雄令+5 铜钱+5000");
  // A fresh start would already show 00:29:59. The ticking narration carries on instead, so the
  // full 1800 seconds stand.
  EXPECT_EQ(clock->text(), "00:30:00") << "no tick of its own";
}

// Only help clicks: the arrows, the cities, the city panel, an officer's head and its
// panel, and leaving are silent.
TEST_F(ShiJiaLingDiTest, OnlyHelpClicks) {
  testing_support::Clicks clicks(app);
  ShiJia::manorObj = {{"addr_id", 2}, {"rid", 1}};
  open(list(1, {1, 2}));
  EXPECT_EQ(clicks.tap(kRoot + std::string("help_bt")), 1u);
  // Takes the help layer off the screen before the taps on the page go on.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("manor_mc/x1")), 0u);
  ASSERT_TRUE(app.http().ok("FamilyManorAddr", city(0, 0)));
  app.advance(600);
  // The officer's head is tapped as an object, not by path, so its clicks are told from the
  // running total before and after.
  size_t before = clicks.count();
  ASSERT_TRUE(app.tapObject(h().officers().row(0)));
  EXPECT_EQ(clicks.count(), before) << "an officer's head";
  app.advance(600);
  ASSERT_TRUE(shown("city_mc/role_mc"));
  EXPECT_EQ(clicks.tap(kRoot + std::string("city_mc/role_mc/back_bt")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("city_mc/back_bt")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_bt")), 0u);
  EXPECT_EQ(h().parent(), nullptr);
}

}  // namespace
