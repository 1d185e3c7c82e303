// The founded sect's headquarters on the harness: the header and its bad input, leaving
// and dissolving, donation and the level raise, the join requests, the members hall's
// sorting, posts and count, and the building pages: the trade run and the meditation on
// the manual clock, the countdown outliving the headquarters, and the pavilion's texts.
#include <gtest/gtest.h>

#include <string>

#include "Item/ClickBox.h"
#include "Item/SectApplyBox.h"
#include "Item/SectApplyItem.h"
#include "Item/SectPeopBox.h"
#include "Item/SectPeopItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "martial/WuGongMc.h"
#include "sects/MenPaiXZ.h"
#include "sects/MenPaiZJ.h"
#include "support/Clicks.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;

// Prefix for at(), tap() and shown(); text() and frame() start from the view and take the path
// without it.
const char* const kRoot = "top/MenPaiZJ/MPZJ_MC/";

// The sect is at level 2 while its three buildings are at 1, 2 and 1, so a figure read with the
// wrong level shows up as one from the other table row.
Json sectRecord() {
  return {{"name", "青萝派"},      {"camp", 2}, {"sect_lv", 2}, {"sect_exp", 3500}, {"sect_coin", 120000},
          {"build_lvs", {{"sh", 1}, {"lgf", 2}, {"cjg", 1}}}, {"skill_type", 2}, {"skill_name", "青萝剑意"}};
}

// By default a leader, post 6, of four members, with two join requests waiting, no meditation
// running and no sect skill learnt. Tests change single fields of the returned copy.
Json infoReply(long long role = 6, long long members = 4) {
  return {{"sect", sectRecord()},     {"role_id", role},         {"role_name", "掌门"},
          {"apply_num", 2},          {"member_num", members},   {"coin_data", Json::array()},
          {"skill_sit_data", {{"d_time", 0}}}, {"skill", Json::array()}};
}

// Level, post, exp and calc_exp are the four values the members hall sorts by.
Json member(const std::string& key, long long lv, long long role, long long exp, long long calc) {
  return {{"uidkBaby", key}, {"sex", 1}, {"nickname", "侠" + key}, {"lv", lv}, {"role_id", role}, {"exp", exp}, {"calc_exp", calc}};
}

// Most tests go through open() and openPage(), which answer the first request and leave the chosen
// building's page ready to tap.
class MenPaiZJTest : public ::testing::Test {
 protected:
  MenPaiZJTest() : driver(app) {
    driver.signIn();
    // Two levels whose figures differ in every column the pages show, so each expected number
    // points to one row. Levels above 2 are missing on purpose: they fall back to the first row.
    GameGlobals::config["sect_build"] = Json::parse(R"([
      {"lv": 1, "up_exp": 2000, "up_coin": 50000, "add_attr": "0_1_2_3_5_8_10", "role_name": "弟子_精英_执事_护法_长老_副掌门_掌门",
       "max_num": 15, "up_exp_sh": 1000, "up_exp_lgf": 1200, "up_exp_cjg": 1500, "sh_money": "5000_8000:12000", "skill_lv": 9},
      {"lv": 2, "up_exp": 8000, "up_coin": 100000, "add_attr": "0_2_4_6_10_16_20", "role_name": "弟子_精英_执事_护法_长老_副掌门_掌门",
       "max_num": 20, "up_exp_sh": 2000, "up_exp_lgf": 2400, "up_exp_cjg": 3000, "sh_money": "10000_16000:24000", "skill_lv": 18}])");
    // Donating takes the 20000 as coins and the 100 as contribution from this value.
    GameGlobals::config["base"] = Json::parse(R"([{"key": "sect_build_give", "value": "1_20000_100"}])");
    // The pavilion at level 9 reads entry 7 of the second row: the cost 20790 and the 3 of its
    // 暴击3%.
    GameGlobals::config["skill_up"] = Json::parse(R"([{"id": 1, "up_exp": "1_0,2_0,3_0,4_0,5_0,6_0,7_12600", "effect": "1_0,2_0,3_0,4_0,5_0,6_0,7_0"},
      {"id": 2, "up_exp": "1_0,2_0,3_0,4_0,5_0,6_0,7_20790", "effect": "1_0,2_0,3_0,4_0,5_0,6_0,7_3"}])");
    // Together with the user id this makes the player's own member key, usid + "-1".
    QingLuo::data->data["info"]["curBaby"] = "1";
  }

  MenPaiZJ& h() { return MenPaiZJ::getInstance(); }
  rt::DisplayObject* at(const std::string& p) { return app.find(kRoot + p); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(h().view(), p)->text(); }
  // Many states here are movie frames, such as those of the leave button, the sort arrows and a
  // page's main button, so tests read the frame number.
  int frame(const std::string& p) { return rt::child<rt::MovieClip>(h().view(), p)->currentFrame(); }
  bool shown(const std::string& p) { return TestApp::shown(at(p)); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  std::string sent(const std::string& cmd, const std::string& key) {
    const auto* p = app.http().find(cmd);
    return p ? p->field(key) : "<none>";
  }
  // Showing the headquarters also brings up its help page, which is closed here so that the
  // following taps meet the headquarters itself. A failed ASSERT leaves this helper but not the
  // calling test.
  void open(const Json& reply) {
    h().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("SectBuildInfo", reply));
    app.advance(600);
    ASSERT_TRUE(app.tap("top/BZX_MC/close_mc"));
  }
  void openPage(int n) {
    ASSERT_TRUE(tap("build_" + std::to_string(n)));
    app.advance(600);
  }
  // The text log of the practice room, whose lines each begin with a line break.
  std::string log() { return text("sect_bulder_mc/show_txt"); }
  size_t shell(const std::string& call) { return driver.appShell.count(call); }

  TestApp app;
  testing_support::ScreenDriver driver;
};

// GameGlobals::isString is false while the headquarters is open. The back button sets it again and
// calls loadUserEvent(true) once.
TEST_F(MenPaiZJTest, OpeningAsksForTheSectPausesThePollAndShowsItsHelp) {
  h().show(*GameGlobals::top);
  EXPECT_EQ(app.http().sentCount("SectBuildInfo"), 1u);
  EXPECT_FALSE(GameGlobals::isString);
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 28);
  ASSERT_TRUE(app.http().ok("SectBuildInfo", infoReply()));
  app.advance(600);
  ASSERT_TRUE(app.tap("top/BZX_MC/close_mc"));
  ASSERT_TRUE(tap("back_bt"));
  EXPECT_TRUE(GameGlobals::isString);
  EXPECT_EQ(shell("loadUserEvent(true)"), 1u);
  EXPECT_FALSE(h().isOpen());
}

// Level 2 picks the second table row: 8000 and 100000 as the targets, and post 6 the seventh
// bonus, 20. The post's name comes from the reply itself.
TEST_F(MenPaiZJTest, HeaderDrawsTheRecordAndTheLevelRow) {
  open(infoReply());
  EXPECT_EQ(text("sect_name_txt"), "青萝派[正]");
  EXPECT_EQ(text("lv_txt"), "2");
  EXPECT_EQ(text("exp_txt"), "3500/8000");
  EXPECT_EQ(text("coin_txt"), "120000/100000");
  EXPECT_EQ(text("title_txt"), "掌门");
  EXPECT_EQ(text("title_add_txt"), "全属性+20");
  EXPECT_EQ(text("build_name2"), "商会(1)级");
  EXPECT_EQ(text("build_name3"), "练功房(2)级");
  EXPECT_EQ(text("build_name4"), "藏经阁(1)级");
  EXPECT_TRUE(shown("tip_mc"));
  // The row's role_name is split at the underscores into a list indexed by post, which the member
  // rows and the member panel also follow.
  ASSERT_EQ(GameGlobals::sect_role_names.size(), 7u);
  EXPECT_EQ(GameGlobals::sect_role_names[5], "副掌门");
}

// A post outside the seven bonuses leaves the number off and keeps the label. An unknown or null
// level uses the first row, so post 6 gives 10 and the target is 2000.
TEST_F(MenPaiZJTest, HeaderBadInput) {
  struct Case {
    const char* name;
    Json role, level;
    const char *titleAdd, *exp;
  };
  const Case cases[] = {
      {"a post outside the bonuses", 9, 2, "全属性+", "3500/8000"},
      {"a negative post", -1, 2, "全属性+", "3500/8000"},
      {"a level missing from the table takes its first row", 6, 7, "全属性+10", "3500/2000"},
      {"no level at all", 0, Json(), "全属性+0", "3500/2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json r = infoReply();
    r["role_id"] = c.role;
    r["sect"]["sect_lv"] = c.level;
    // Text instead of a number counts as no requests, which hides the marker.
    r["apply_num"] = "x";
    // Shown without open(): the help page stays up, which does not matter because the texts are
    // read and nothing is tapped.
    h().show(*GameGlobals::top);
    ASSERT_TRUE(app.http().ok("SectBuildInfo", r));
    app.advance(600);
    EXPECT_EQ(text("title_add_txt"), c.titleAdd);
    EXPECT_EQ(text("exp_txt"), c.exp);
    EXPECT_FALSE(shown("tip_mc"));
    h().close();
  }
  // A reply that is no record changes nothing.
  h().show(*GameGlobals::top);
  ASSERT_TRUE(app.http().ok("SectBuildInfo", Json::array({1, 2})));
  EXPECT_EQ(rt::jstr(rt::jget(h().info(), "sect"), "name"), "青萝派");
}

// Dissolving needs both conditions, post 6 and a single member. Any other combination is a
// leaving, and a leader with members is also told that the post passes to the deputy.
TEST_F(MenPaiZJTest, LeavingAndDissolvingTexts) {
  struct Case {
    const char* name;
    long long role, members;
    int frame;
    const char *first, *second;
  };
  const char* defect = "叛逃，您的门派贡献清零\n技能遗忘，返回80%修为\n24小时内无法加入门派\n确认叛逃吗？";
  const Case cases[] = {
      {"the leader alone dissolves", 6, 1, 2, "门派解散后将不复存在，确定吗？",
       "解散门派您的门派贡献清零\n技能遗忘，返回80%修为\n24小时内无法加入门派\n确认解散吗？"},
      {"the leader with members hands over", 6, 4, 1, "继续操作您将会退出该门派，并把掌门之位传给副掌门，确定吗？", defect},
      {"a member alone leaves", 2, 1, 1, "继续操作您将会退出该门派，确定吗？", defect},
      {"a member leaves", 0, 4, 1, "继续操作您将会退出该门派，确定吗？", defect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Requests add up over the cases, so the count is compared with its value at the start of this
    // one.
    const size_t before = app.http().sentCount("SectBuildOut");
    open(infoReply(c.role, c.members));
    EXPECT_EQ(frame("del_bt"), c.frame);
    ASSERT_TRUE(tap("del_bt"));
    EXPECT_EQ(said(), c.first);
    ASSERT_TRUE(okBox());
    // The first OK brings a second question instead of a request. SectBuildOut goes out after the
    // second OK.
    EXPECT_EQ(said(), c.second);
    EXPECT_EQ(app.http().sentCount("SectBuildOut"), before);
    ASSERT_TRUE(okBox());
    ASSERT_TRUE(app.http().ok("SectBuildOut"));
    EXPECT_EQ(said(), "退出门派成功，你可以选择加入其他门派或创建门派了");
    EXPECT_FALSE(h().isOpen());
    ASSERT_TRUE(okBox());
  }
  // Four cases, and one reload of the user's data for each successful departure.
  EXPECT_EQ(shell("loadUserInfo"), 4u);
}

// The donation's reply carries no figures, so the header is brought up to date from the base
// table: 3500 + 100 = 3600 contribution and 120000 + 20000 = 140000 coins.
TEST_F(MenPaiZJTest, DonationAndLevelRaise) {
  open(infoReply());
  ASSERT_TRUE(tap("jx_bt"));
  EXPECT_EQ(said(), "每天只能捐献三次,每次捐献20000铜钱,确定要捐献吗？");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectBuildGive"));
  EXPECT_EQ(said(), "捐献成功，获得奖励\n贡献+100");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("exp_txt"), "3600/8000");
  EXPECT_EQ(text("coin_txt"), "140000/100000");

  ASSERT_TRUE(tap("up_bt"));
  EXPECT_EQ(said(), "升级门派需要扣除门派贡献和资金，确定吗？");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().refuse("SectBuildUpLv", 1, "贡献不足"));
  EXPECT_EQ(text("lv_txt"), "2") << "a refusal changes nothing";
  // The refusal is itself shown in the message box, which has to be dismissed before the next
  // button.
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(tap("up_bt"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectBuildUpLv"));
  EXPECT_EQ(said(), "恭喜，门派升级成功，可以让更多的成员加入了哦");
  EXPECT_EQ(text("lv_txt"), "3");
  EXPECT_EQ(text("exp_txt"), "3600/8000") << "the figures keep their row until the next info";
  EXPECT_EQ(text("coin_txt"), "140000/100000");
}

// The reply may be a keyed object or a list, and both give rows. The two differ in the marker on
// the header, which a list clears and an object leaves. Anything else still opens the panel, with
// no rows.
TEST_F(MenPaiZJTest, JoinRequests) {
  open(infoReply());
  struct Case {
    const char* name;
    Json reply;
    size_t rows;
    bool tip;
  };
  // Each case asks again through a row's accept, so the tip stays as the last left it.
  const Case cases[] = {
      {"a keyed object leaves the marker", Json{{"a", {{"uidkBaby", "1_1-1"}, {"nickname", "甲"}}}}, 1, true},
      {"a list hides it", Json::array({{{"uidkBaby", "2_1-1"}}, {{"uidkBaby", "3_1-2"}}}), 2, false},
      {"neither shows an empty list", "oops", 0, false},
  };
  ASSERT_TRUE(tap("apply_list_bt"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(app.http().ok("SectBuildApplyList", c.reply));
    app.advance(600);
    EXPECT_TRUE(shown("apply_mc"));
    EXPECT_EQ(h().applyList().shownCount(), c.rows);
    EXPECT_EQ(shown("tip_mc"), c.tip);
    if (c.rows > 0) {
      h().applyList().reY();
      // Answering a row sends agree=0 here, and a good reply makes the panel request the list
      // again. The next turn of the loop answers that request, so a case with rows must be
      // followed by another case.
      ASSERT_TRUE(app.tapObject(h().applyList().row(0)->noButton()));
      EXPECT_EQ(sent("SectBuildApplyAct", "agree"), "0");
      ASSERT_TRUE(app.http().ok("SectBuildApplyAct"));
    }
  }
  ASSERT_TRUE(tap("apply_mc/back"));
  EXPECT_FALSE(shown("apply_mc"));
}

// Buildings 5 and 6 answer with a message and open no page. The manor panel opens on its reply,
// and all_sect swaps the headquarters for the choice screen.
TEST_F(MenPaiZJTest, OtherButtons) {
  open(infoReply());
  ASSERT_TRUE(tap("build_5"));
  EXPECT_EQ(said(), "阵法功能暂未开放");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(tap("build_6"));
  EXPECT_EQ(said(), "任务功能暂未开放");
  ASSERT_TRUE(okBox());
  EXPECT_FALSE(shown("sect_bulder_mc"));
  ASSERT_TRUE(tap("manor_bt"));
  EXPECT_EQ(app.http().sentCount("MapListSect"), 1u);
  ASSERT_TRUE(app.http().ok("MapListSect", Json::array({{{"name", "x"}}})));
  app.advance(600);
  EXPECT_TRUE(shown("map_award_mc"));
  EXPECT_EQ(h().mapAwardList().shownCount(), 0u) << "the reply is not drawn";
  ASSERT_TRUE(tap("map_award_mc/back"));
  ASSERT_TRUE(tap("all_sect"));
  EXPECT_TRUE(MenPaiXZ::getInstance().isOpen());
  EXPECT_FALSE(h().isOpen());
}

// The rows first keep the reply's order although the post key is already marked as descending;
// that is why the first press on it sorts ascending. Member d has nothing but a key and counts as
// 0 in every sort.
TEST_F(MenPaiZJTest, MembersHallCountPostsAndSorting) {
  open(infoReply());
  openPage(1);
  EXPECT_EQ(h().pageCode(), "JYT");
  EXPECT_EQ(text("sect_bulder_mc/title_name_txt"), "聚义厅");
  // The hall has no level of its own to raise, so the button is absent from the page, not merely
  // hidden.
  EXPECT_EQ(at("sect_bulder_mc/up_bt"), nullptr);
  const std::string own = HttpQQ::usid + "-1";
  ASSERT_TRUE(app.http().ok("SectBuildMembers", Json::array({member("a", 30, 6, 900, 10), member(own, 50, 0, 100, 40),
                                                             member("c", 40, 9, 500, 30), {{"uidkBaby", "d"}}})));
  // The 20 is max_num from the row of sect level 2.
  EXPECT_EQ(text("sect_bulder_mc/num_txt"), "人数:4/20");
  ASSERT_EQ(h().members().shownCount(), 4u);
  // One character per row, the first of its key. This works as long as the user id does not begin
  // with a, c or d.
  auto keys = [this] {
    std::string out;
    for (size_t i = 0; i < h().members().shownCount(); ++i) out += rt::jstr(h().members().row(i)->obj, "uidkBaby").substr(0, 1);
    return out;
  };
  EXPECT_EQ(keys(), "a" + own.substr(0, 1) + "cd") << "the reply's order";
  EXPECT_EQ(frame("sect_bulder_mc/sort_mc2"), 2);
  // A press on the current key turns the direction round, a press on another key starts
  // descending. The arrow's frame shows it: 1 for an unused key, 2 for descending, 3 for
  // ascending.
  struct Press {
    int key;
    const char* order;
    int m1, m2, m3, m4;
  };
  const std::string o = own.substr(0, 1);
  const Press presses[] = {
      {2, "", 1, 3, 1, 1},  // the post key right after opening: ascending
      {2, "", 1, 2, 1, 1},
      {1, "", 2, 1, 1, 1},  // a new key: descending
      {1, "", 3, 1, 1, 1},
      {4, "", 1, 1, 1, 2},
      {3, "", 1, 1, 2, 1},
  };
  // Kept apart from the presses because the player's own letter is known at run time. Posts are 6,
  // 0, 9 and none, so ascending gives own, d, a, c; own and d tie at 0 and keep their earlier
  // order.
  const std::string orders[] = {o + "dac", "ca" + o + "d", o + "cad", "dac" + o, o + "cad", "ac" + o + "d"};
  for (size_t i = 0; i < std::size(presses); ++i) {
    const Press& p = presses[i];
    SCOPED_TRACE("press " + std::to_string(i));
    ASSERT_TRUE(tap("sect_bulder_mc/sort_bt" + std::to_string(p.key)));
    EXPECT_EQ(keys(), orders[i]);
    EXPECT_EQ(frame("sect_bulder_mc/sort_mc1"), p.m1);
    EXPECT_EQ(frame("sect_bulder_mc/sort_mc2"), p.m2);
    EXPECT_EQ(frame("sect_bulder_mc/sort_mc3"), p.m3);
    EXPECT_EQ(frame("sect_bulder_mc/sort_mc4"), p.m4);
  }
  // Rows: post titles, the operate marker on all but the player's own child.
  for (size_t i = 0; i < 4; ++i) {
    auto* row = h().members().row(i);
    const std::string key = rt::jstr(row->obj, "uidkBaby");
    const std::string title = rt::child<rt::TextField>(row->art(), "type_txt")->text();
    EXPECT_EQ(rt::child<rt::DisplayObject>(row->art(), "caozuo_bt")->visible, key != own) << key;
    // The post indexes the seven names: 6 is 掌门, a missing post counts as 0 and reads 弟子, and 9 is
    // past the end and reads as nothing.
    if (key == "a") { EXPECT_EQ(title, "掌门"); }
    if (key == "c" || key == "d") { EXPECT_EQ(title, key == "d" ? "弟子" : ""); }
  }
}

// Button n of the panel sends post n - 1, so apply_bt6 asks for 5. Both actions name the member by
// its key, and after each success the list is requested again.
TEST_F(MenPaiZJTest, MemberPanelAppointsAndExpels) {
  open(infoReply());
  openPage(1);
  ASSERT_TRUE(app.http().ok("SectBuildMembers", Json::array({member("10061_1-1", 30, 3, 900, 10)})));
  ASSERT_TRUE(app.tapObject(h().members().row(0)));
  app.advance(600);
  EXPECT_TRUE(shown("sect_bulder_mc/peop_info_mc"));
  // Post 3 is the fourth of the names, 护法.
  EXPECT_EQ(text("sect_bulder_mc/peop_info_mc/zw_txt"), "护法");
  ASSERT_TRUE(tap("sect_bulder_mc/peop_info_mc/apply_bt6"));
  EXPECT_EQ(sent("SectBuildAppoint", "role_id"), "5");
  EXPECT_EQ(sent("SectBuildAppoint", "f_uidkBaby"), "10061_1-1");
  ASSERT_TRUE(app.http().ok("SectBuildAppoint"));
  EXPECT_EQ(said(), "任免成功");
  EXPECT_FALSE(shown("sect_bulder_mc/peop_info_mc"));
  // The list requested after the appointment is answered before its message is dismissed; the row
  // now carries post 5 and can be tapped again.
  ASSERT_TRUE(app.http().ok("SectBuildMembers", Json::array({member("10061_1-1", 30, 5, 900, 10)})));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.tapObject(h().members().row(0)));
  app.advance(600);
  ASSERT_TRUE(tap("sect_bulder_mc/peop_info_mc/apply_out"));
  EXPECT_EQ(said(), "踢出门派后，该成员24小时内不能加入门派，确定吗？");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(sent("SectBuildTout", "f_uidkBaby"), "10061_1-1");
  ASSERT_TRUE(app.http().ok("SectBuildTout"));
  EXPECT_EQ(said(), "已踢出");
  // One request on opening the page, one after the appointment and one after the expulsion.
  EXPECT_EQ(app.http().sentCount("SectBuildMembers"), 3u);
}

// The guild is at level 1, so the terms come from the first row: "5000_8000:12000" is a stake of
// 5000 and a return between 8000 and 12000, the same for all four runs. The contribution on the
// page is the sect's 3500 against the guild's own target of 1000.
TEST_F(MenPaiZJTest, MerchantGuildTermsSelectionAndRun) {
  Json r = infoReply();
  open(r);
  openPage(2);
  EXPECT_EQ(h().pageCode(), "SH");
  EXPECT_EQ(text("sect_bulder_mc/title_name_txt"), "商会[等级1]");
  EXPECT_EQ(text("sect_bulder_mc/need_exp_txt"), "需要贡献:3500/1000");
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(text("sect_bulder_mc/task_mc/coin_txt_" + std::to_string(n)), "5000");
    EXPECT_EQ(text("sect_bulder_mc/task_mc/get_coin_txt_" + std::to_string(n)), "8000-12000");
  }
  EXPECT_EQ(text("sect_bulder_mc/time_txt"), "00:00:00");
  // One run at most is marked: pressing 2 moves the mark from 3, and pressing 2 again removes it.
  ASSERT_TRUE(tap("sect_bulder_mc/task_mc/task_bt3"));
  ASSERT_TRUE(tap("sect_bulder_mc/task_mc/task_bt2"));
  EXPECT_FALSE(shown("sect_bulder_mc/task_mc/chen_3"));
  EXPECT_TRUE(shown("sect_bulder_mc/task_mc/chen_2"));
  ASSERT_TRUE(tap("sect_bulder_mc/task_mc/task_bt2"));
  EXPECT_FALSE(shown("sect_bulder_mc/task_mc/chen_2"));
  ASSERT_TRUE(tap("sect_bulder_mc/sg_bt"));
  EXPECT_EQ(sent("SectBuildInvest", "type"), "0") << "no run selected";
  // The run shown afterwards is the one the reply names: type 4 gives 东海贩盐, though the request
  // carried 0.
  ASSERT_TRUE(app.http().ok("SectBuildInvest", {{"type", 4}, {"d_time", 2}}));
  EXPECT_EQ(said(), "商会任务接受成功，铜钱已上交，完成任务后才会得到铜钱");
  ASSERT_TRUE(okBox());
  app.advance(600);
  EXPECT_EQ(frame("sect_bulder_mc/sg_bt"), 2);
  EXPECT_EQ(text("sect_bulder_mc/now_task_mc/task_name_txt"), "东海贩盐");
  EXPECT_FALSE(shown("sect_bulder_mc/task_mc"));
  // The 600 ms just passed are less than one tick, so both seconds are still there.
  EXPECT_EQ(text("sect_bulder_mc/time_txt"), "00:00:02");
  app.advance(1000);
  EXPECT_EQ(text("sect_bulder_mc/time_txt"), "00:00:01");
  app.advance(1000);
  EXPECT_EQ(text("sect_bulder_mc/time_txt"), "00:00:00");
  EXPECT_EQ(shell("loadUserEvent2"), 0u);
  app.advance(1000);  // the tick that finds nothing left
  EXPECT_EQ(shell("loadUserEvent2"), 1u);
  // Counted apart from loadUserEvent2: the events are fetched at the end of the run, the account
  // one tick later.
  EXPECT_EQ(shell("loadUserEvent"), 0u);
  EXPECT_FALSE(h().counting());
  EXPECT_EQ(frame("sect_bulder_mc/sg_bt"), 1);
  EXPECT_TRUE(shown("sect_bulder_mc/task_mc"));
  app.advance(1000);
  EXPECT_EQ(shell("loadUserEvent"), 1u) << "the account is polled one second after the events";
}

// Terms have to be complete to be shown. "5000_8000" has a usable first number but no range, and
// even so both fields stay blank.
TEST_F(MenPaiZJTest, MerchantGuildMalformedTerms) {
  for (const char* terms : {"5000", "5000_8000", "a_b_c", ""}) {
    SCOPED_TRACE(terms);
    // Row 0 belongs to level 1, the guild's level in sectRecord().
    GameGlobals::config["sect_build"][0]["sh_money"] = terms;
    open(infoReply());
    openPage(2);
    EXPECT_EQ(text("sect_bulder_mc/task_mc/coin_txt_1"), "");
    EXPECT_EQ(text("sect_bulder_mc/task_mc/get_coin_txt_1"), "");
    ASSERT_TRUE(tap("sect_bulder_mc/close_mc"));
    h().close();
  }
}

// From stime to etime are 6000 seconds for 100 layers, so one layer takes 60. With 120 seconds
// left, (6000 - 120) / 60 gives layer 98. The argument num is the layer the server says was
// reached, which decides the outcome at the end.
Json meditation(long long left, long long num) {
  return {{"d_time", left}, {"stime", 1000}, {"etime", 7000}, {"pre_sit_lv", 2}, {"sit_lv", 3},
          {"num", num},     {"addWexp", 3000}, {"addInner", 200}, {"now_day_end", 0}};
}

// Every new layer adds its own line, and breathing then starts on a fresh one. The realm stays at
// pre_sit_lv, here 二境, as long as the countdown runs.
TEST_F(MenPaiZJTest, MeditationCountsBreathsAndLayers) {
  Json r = infoReply();
  r["skill_sit_data"] = meditation(125, 100);
  open(r);
  openPage(3);
  EXPECT_EQ(h().pageCode(), "LGF");
  EXPECT_EQ(log(), "");
  EXPECT_EQ(text("sect_bulder_mc/lv_txt"), "二境");
  EXPECT_EQ(frame("sect_bulder_mc/sg_bt"), 2);
  EXPECT_TRUE(shown("sect_bulder_mc/aimi_mc"));
  app.advance(1000);
  EXPECT_EQ(log(), "\n调息吐纳中");
  app.advance(4000);  // 120 left
  EXPECT_EQ(log(), "\n调息吐纳中··\n调息吐纳，运功突破小周天二境98层");
  app.advance(2000);
  EXPECT_EQ(log(), "\n调息吐纳中··\n调息吐纳，运功突破小周天二境98层\n调息吐纳中");
  // Seven ticks after 125, two of them since layer 98, so the next layer is not due yet.
  EXPECT_EQ(h().secondsLeft(), 118);
}

// The clock brings both cases to layer 100; num then decides. 100 moves on to sit_lv, the third
// realm, while 37 is a failure and puts the realm back to the first, even though the record's
// sit_lv is 3.
TEST_F(MenPaiZJTest, MeditationEndLines) {
  struct Case {
    long long num;
    const char *last, *lv;
  };
  const Case cases[] = {
      {100, "\n调息吐纳，运功突破小周天三境", "三境"},
      {37, "\n调息吐纳，运功突破小周天二境100层失败，功亏一篑，将重头开始", "一境"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    Json r = infoReply();
    r["skill_sit_data"] = meditation(2, c.num);
    open(r);
    openPage(3);
    app.advance(2000);  // the last two seconds: a breath and the hundredth layer
    EXPECT_EQ(log(), "\n调息吐纳中\n调息吐纳，运功突破小周天二境100层");
    // Baselines taken after the page was opened, so the additions below come from the end of the
    // countdown alone.
    const size_t infos = app.http().sentCount("SectBuildInfo"), events = shell("loadUserEvent2");
    // As in the trade run, the count reaches 0 first and the tick after that closes it: it writes
    // the result, asks for the sect again and fetches the events.
    app.advance(1000);
    EXPECT_EQ(log(), std::string("\n调息吐纳中\n调息吐纳，运功突破小周天二境100层") + c.last +
                         "\n今日练功完成，获得 修为3000，内力200，请明日再来");
    EXPECT_EQ(text("sect_bulder_mc/lv_txt"), c.lv);
    EXPECT_EQ(frame("sect_bulder_mc/sg_bt"), 3);
    EXPECT_FALSE(shown("sect_bulder_mc/aimi_mc"));
    EXPECT_FALSE(h().counting());
    EXPECT_EQ(app.http().sentCount("SectBuildInfo"), infos + 1);
    EXPECT_EQ(shell("loadUserEvent2"), events + 1);
    // Answers the request made at the end, so none is left waiting when the next case opens the
    // headquarters.
    app.http().ok("SectBuildInfo", r);
    ASSERT_TRUE(tap("sect_bulder_mc/close_mc"));
    h().close();
  }
}

// Without a d_time there is no countdown, and the log is written from the finished record. A num
// of 100 names the new realm from sit_lv; 37 names the old realm and the layer where it failed.
// The button takes frame 3 when now_day_end is set and frame 1 otherwise.
TEST_F(MenPaiZJTest, PracticeRoomAtRest) {
  struct Case {
    const char* name;
    Json rec;
    const char *log, *lv;
    int frame;
  };
  const Case cases[] = {
      {"never", Json::array(), "外练筋骨皮 内练一口气\n一张一弛 文武之道", "一境", 1},
      {"broke through", {{"num", 100}, {"pre_sit_lv", 1}, {"sit_lv", 2}, {"addWexp", 9}, {"addInner", 3}, {"now_day_end", 1}},
       "\n调息吐纳，运功突破小周天二境\n获得修为9，内力3", "二境", 3},
      {"failed", {{"num", 37}, {"pre_sit_lv", 1}, {"sit_lv", 1}, {"addWexp", 9}, {"addInner", 3}},
       "\n调息吐纳，运功突破小周天一境37层失败，功亏一篑，将重头开始\n获得修为9，内力3", "一境", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json r = infoReply();
    r["skill_sit_data"] = c.rec;
    // An empty array stands for a child that has never practised and brings up the motto.
    open(r);
    openPage(3);
    EXPECT_EQ(log(), c.log);
    EXPECT_EQ(text("sect_bulder_mc/lv_txt"), c.lv);
    EXPECT_EQ(frame("sect_bulder_mc/sg_bt"), c.frame);
    EXPECT_FALSE(h().counting());
    ASSERT_TRUE(tap("sect_bulder_mc/close_mc"));
    h().close();
  }
}

// The count belongs to the building page and not to the headquarters: leaving by the back button
// lets it run, and closing the page stops it and clears the page code.
TEST_F(MenPaiZJTest, CountdownOutlivesTheHeadquartersUntilThePageCloses) {
  Json r = infoReply();
  r["skill_sit_data"] = meditation(600, 100);
  open(r);
  openPage(3);
  ASSERT_TRUE(tap("back_bt"));
  EXPECT_FALSE(h().isOpen());
  app.advance(10000);
  EXPECT_TRUE(h().counting());
  EXPECT_EQ(h().secondsLeft(), 590);
  // Shown again, the page keeps its count; shown anew, it counts from the last record
  // less the time since it came.
  h().show(*GameGlobals::top);
  // The server's figure at this moment, equal to the page's own count. It is what the next opening
  // of the page starts from.
  r["skill_sit_data"]["d_time"] = 590;
  ASSERT_TRUE(app.http().ok("SectBuildInfo", r));
  app.advance(600);
  ASSERT_TRUE(app.tap("top/BZX_MC/close_mc"));
  EXPECT_TRUE(shown("sect_bulder_mc"));
  // 600 ms after the new record arrived the running count has made its eleventh tick, 600 - 11 =
  // 589. The new record did not restart it.
  EXPECT_EQ(h().secondsLeft(), 589);
  ASSERT_TRUE(tap("sect_bulder_mc/close_mc"));
  EXPECT_FALSE(h().counting());
  EXPECT_EQ(h().pageCode(), "");
  app.advance(2000);
  openPage(3);
  // The record of 590 arrived 2.6 seconds before the page was opened, which takes off two whole
  // seconds. The 600 ms inside openPage() are too short for another tick.
  EXPECT_EQ(h().secondsLeft(), 588);
}

// Nine layers make a realm: level 10 is 二镜一层 and 27 is 三镜九层. The limit comes from the pavilion's
// table row, the other texts from the learnt skill. A limit below 1 leaves its own field empty and
// disturbs nothing else.
TEST_F(MenPaiZJTest, PavilionTexts) {
  struct Case {
    const char* name;
    long long limit;
    Json skill;
    const char *max, *now, *hurt, *next, *cost;
    bool refine;
  };
  // The expected damage comes from the game's own function, so the cases check which level is
  // shown and not the formula behind it.
  auto dmg = [](long long n) { return std::to_string(WuGongMc::getShangHai(7, n)); };
  // These strings are named variables because the cases store the pointers from c_str(), which
  // stay valid as long as the strings do.
  const std::string h1 = "伤害:" + dmg(1) + "% 暴击0%", h2 = "伤害:" + dmg(2) + "% 暴击0%";
  const std::string h8 = "伤害:" + dmg(8) + "% 暴击0%", h9 = "伤害:" + dmg(9) + "% 暴击0%";
  const std::string n10 = "伤害:" + dmg(10) + "% 暴击3%";
  const Case cases[] = {
      {"not learnt, limit 9", 9, Json::array(), "一镜九层", "暂未学习", "无", "无", "0", false},
      {"limit 10", 10, {{"skill_lv", 1}, {"skill_state", 1}, {"real_lv", 1}}, "二镜一层", "一镜一层", h1.c_str(), h2.c_str(),
       "1760", true},
      {"limit 27, level 8", 27, {{"skill_lv", 8}, {"skill_state", 1}, {"real_lv", 8}}, "三镜九层", "一镜八层", h8.c_str(),
       h9.c_str(), "14080", true},
      {"level 9 looks into realm 2", 27, {{"skill_lv", 9}, {"skill_state", 1}, {"real_lv", 9}}, "三镜九层", "一镜九层",
       h9.c_str(), n10.c_str(), "20790", true},
      {"a malformed limit", -3, Json::array(), "", "暂未学习", "无", "无", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Row 0 is the row of the pavilion's level 1.
    GameGlobals::config["sect_build"][0]["skill_lv"] = c.limit;
    Json r = infoReply();
    r["skill"] = c.skill;
    open(r);
    openPage(4);
    EXPECT_EQ(h().pageCode(), "CJG");
    EXPECT_FALSE(shown("sect_bulder_mc/creat_mc"));
    EXPECT_EQ(text("sect_bulder_mc/study_mc/name_txt"), "青萝剑意");
    EXPECT_EQ(frame("sect_bulder_mc/study_mc/type_mc"), 2);
    EXPECT_EQ(text("sect_bulder_mc/study_mc/max_lv_txt"), c.max);
    EXPECT_EQ(text("sect_bulder_mc/study_mc/now_lv_txt"), c.now);
    EXPECT_EQ(text("sect_bulder_mc/study_mc/hurt_txt"), c.hurt);
    EXPECT_EQ(text("sect_bulder_mc/study_mc/next_hurt_txt"), c.next);
    // In these cases the refine button is there as soon as the skill is learnt, even at level 1.
    EXPECT_EQ(shown("sect_bulder_mc/study_mc/hua_bt"), c.refine);
    ASSERT_TRUE(tap("sect_bulder_mc/study_mc/sg_bt"));
    // The prompt also comes when nothing is learnt, with a cost of 0. In the first realm the cost
    // grows with the level: 1760 at level 1 and eight times that, 14080, at level 8.
    EXPECT_EQ(said(), std::string("提升等级需要消耗修为") + c.cost + ",确定吗?");
    // Declined, so the price is checked without sending a request.
    app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get());
    ASSERT_TRUE(tap("sect_bulder_mc/close_mc"));
    h().close();
  }
}

TEST_F(MenPaiZJTest, PavilionRefineLearnAndCreate) {
  Json r = infoReply();
  // The three fields agree with each other: two full realms of nine layers and five more make 23.
  r["skill"] = {{"skill_lv", 5}, {"skill_state", 3}, {"real_lv", 23}};
  open(r);
  openPage(4);
  ASSERT_TRUE(tap("sect_bulder_mc/study_mc/hua_bt"));
  EXPECT_EQ(said(), "炼化门派绝学至一层，确定吗？");
  ASSERT_TRUE(okBox());
  // The reply brings the amount returned and no level; the page sets the skill back to the first
  // layer itself.
  ASSERT_TRUE(app.http().ok("SectBuildSkillDown", {{"down_exp", 5280}}));
  EXPECT_EQ(said(), "炼化成功，获得修为5280");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("sect_bulder_mc/study_mc/now_lv_txt"), "一镜一层");
  EXPECT_EQ(text("sect_bulder_mc/study_mc/hurt_txt"), "伤害:" + std::to_string(WuGongMc::getShangHai(7, 1)) + "% 暴击0%");
  ASSERT_TRUE(tap("sect_bulder_mc/study_mc/sg_bt"));
  ASSERT_TRUE(okBox());
  // This reply is a complete skill record and replaces the one held.
  ASSERT_TRUE(app.http().ok("SectBuildSkillUp", {{"skill_lv", 2}, {"skill_state", 1}, {"real_lv", 2}}));
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("sect_bulder_mc/study_mc/now_lv_txt"), "一镜二层");
  // A reply that is no skill record keeps the one learnt.
  ASSERT_TRUE(tap("sect_bulder_mc/study_mc/sg_bt"));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectBuildSkillUp", Json::array()));
  ASSERT_TRUE(okBox());
  EXPECT_EQ(text("sect_bulder_mc/study_mc/now_lv_txt"), "一镜二层");
  ASSERT_TRUE(tap("sect_bulder_mc/close_mc"));
  h().close();

  // No sect skill yet: the name and the type are tested before creating.
  r["sect"]["skill_type"] = 0;
  open(r);
  openPage(4);
  EXPECT_TRUE(shown("sect_bulder_mc/creat_mc"));
  EXPECT_FALSE(shown("sect_bulder_mc/study_mc"));
  auto* name = rt::child<rt::TextField>(h().page(), "creat_mc/skill_name");
  name->setText("剑");
  ASSERT_TRUE(tap("sect_bulder_mc/creat_mc/sg_bt"));
  EXPECT_EQ(said(), "请输入正确的门派技能名称");
  ASSERT_TRUE(okBox());
  name->setText("青萝剑意");
  ASSERT_TRUE(tap("sect_bulder_mc/creat_mc/sg_bt"));
  EXPECT_EQ(said(), "请选择技能类型");
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.tapObject(at("sect_bulder_mc/creat_mc/xuan_1_3")));
  // Choosing type 5 takes the mark off type 3, and the request below carries 5.
  ASSERT_TRUE(app.tapObject(at("sect_bulder_mc/creat_mc/xuan_1_5")));
  EXPECT_EQ(at("sect_bulder_mc/creat_mc/xuan_1_3")->alpha, 0);
  // Cut to eight characters, spaces and signs included, which drops 九十百千. The & and = must stay
  // inside the one name field.
  name->setText("青萝 & 剑=意九十百千");
  ASSERT_TRUE(tap("sect_bulder_mc/creat_mc/sg_bt"));
  EXPECT_EQ(sent("SectBuildSkillCreate", "type"), "5");
  EXPECT_EQ(sent("SectBuildSkillCreate", "name"), "青萝 & 剑=意") << "eight characters, one field";
  // The reply is the sect record itself, not wrapped in a "sect" field. Its new type switches the
  // page to the study card.
  Json created = sectRecord();
  created["skill_type"] = 5;
  created["skill_name"] = "青萝剑意";
  ASSERT_TRUE(app.http().ok("SectBuildSkillCreate", created));
  EXPECT_EQ(said(), "创建绝学成功,您现在可以学习提升该绝学了");
  ASSERT_TRUE(okBox());
  EXPECT_TRUE(shown("sect_bulder_mc/study_mc"));
  EXPECT_EQ(frame("sect_bulder_mc/study_mc/type_mc"), 5);
}

// The room's own level, 2, picks the target 2400. The request names the building by its key in
// build_lvs, and the reply's new levels redraw both the page title and the name on the
// headquarters behind it.
TEST_F(MenPaiZJTest, BuildingUpgrade) {
  open(infoReply());
  openPage(3);
  EXPECT_EQ(text("sect_bulder_mc/title_name_txt"), "练功房[等级2]");
  EXPECT_EQ(text("sect_bulder_mc/need_exp_txt"), "需要贡献:3500/2400");
  ASSERT_TRUE(tap("sect_bulder_mc/up_bt"));
  EXPECT_EQ(said(), "升级建筑需要消耗对应的贡献，确定吗？");
  ASSERT_TRUE(okBox());
  EXPECT_EQ(sent("SectBuildUpBuild", "type"), "lgf");
  ASSERT_TRUE(app.http().ok("SectBuildUpBuild", {{"build_lvs", {{"sh", 1}, {"lgf", 3}, {"cjg", 1}}}}));
  EXPECT_EQ(said(), "建筑升级成功");
  EXPECT_EQ(text("sect_bulder_mc/title_name_txt"), "练功房[等级3]");
  // Level 3 has no row, so the target falls back to 1200 of the first row, while the sect's 3500
  // is unchanged.
  EXPECT_EQ(text("sect_bulder_mc/need_exp_txt"), "需要贡献:3500/1200") << "a level missing from the table: its first row";
  EXPECT_EQ(text("build_name3"), "练功房(3)级");
}

// Only help clicks: the header's buttons, the requests and their answers, the members
// hall with its sorts, rows and appointments, a page's upgrade and close, and leaving
// are silent.
TEST_F(MenPaiZJTest, OnlyHelpClicks) {
  testing_support::Clicks clicks(app);
  open(infoReply());
  EXPECT_EQ(clicks.tap(kRoot + std::string("help_bt")), 1u);
  // The help page is taken off the display by hand, so the next tap meets the headquarters.
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("build_5")), 0u);
  ASSERT_TRUE(okBox());
  EXPECT_EQ(clicks.tap(kRoot + std::string("apply_list_bt")), 0u);
  ASSERT_TRUE(app.http().ok("SectBuildApplyList", Json::array({{{"uidkBaby", "2_1-1"}}})));
  app.advance(600);
  h().applyList().reY();
  // The row's button is tapped as an object, which reports no sounds, so the count is compared
  // before and after.
  size_t before = clicks.count();
  ASSERT_TRUE(app.tapObject(h().applyList().row(0)->noButton()));
  EXPECT_EQ(clicks.count(), before) << "a request's answer";
  ASSERT_TRUE(app.http().ok("SectBuildApplyAct"));
  // Answering a request asks for the list again; this reply empties the panel before its back
  // button is tried.
  ASSERT_TRUE(app.http().ok("SectBuildApplyList", Json::array()));
  EXPECT_EQ(clicks.tap(kRoot + std::string("apply_mc/back")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("build_1")), 0u);
  app.advance(600);
  ASSERT_TRUE(app.http().ok("SectBuildMembers", Json::array({member("10061_1-1", 30, 3, 900, 10)})));
  EXPECT_EQ(clicks.tap(kRoot + std::string("sect_bulder_mc/sort_bt1")), 0u);
  before = clicks.count();
  ASSERT_TRUE(app.tapObject(h().members().row(0)));
  EXPECT_EQ(clicks.count(), before) << "a member's row";
  app.advance(600);
  EXPECT_EQ(clicks.tap(kRoot + std::string("sect_bulder_mc/peop_info_mc/apply_bt6")), 0u);
  ASSERT_TRUE(app.http().ok("SectBuildAppoint"));
  // The appointment also asks for the members again, and that request is answered before the
  // message is dismissed.
  ASSERT_TRUE(app.http().ok("SectBuildMembers", Json::array({member("10061_1-1", 30, 5, 900, 10)})));
  ASSERT_TRUE(okBox());
  EXPECT_EQ(clicks.tap(kRoot + std::string("sect_bulder_mc/close_mc")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("build_3")), 0u);
  app.advance(600);
  EXPECT_EQ(clicks.tap(kRoot + std::string("sect_bulder_mc/up_bt")), 0u);
  // Declining keeps the upgrade from being sent, so the page can be closed with nothing waiting.
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
  EXPECT_EQ(clicks.tap(kRoot + std::string("sect_bulder_mc/close_mc")), 0u);
  EXPECT_EQ(clicks.tap(kRoot + std::string("back_bt")), 0u);
  EXPECT_FALSE(h().isOpen());
}

}  // namespace
