// The sect choice on the harness: the membership rule, the two lists with their titles,
// join buttons and child lines, joining and applying, and founding with its checks.
#include <gtest/gtest.h>

#include <string>

#include "Item/SectBox.h"
#include "Item/SectItem.h"
#include "Item/SectMyItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/SectMembership.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "platform/Utf8.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiXZ.h"
#include "sects/MenPaiZJ.h"
#include "support/Clicks.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::TestApp;
using State = SectMembership::State;

// Paths given to at() and tap() are appended to this prefix, so they start below the screen's own
// clip. text() and tapCamp() start from the view instead and must not carry it.
const char* const kRoot = "top/MenPaiXZ/MPSZ_MC/";
// Expected word for word both before an NPC join and before applying to a founded sect.
const char* const kWarning = "注意,家族只能选择同一个阵营,加入门派后你的阵营就随之而改变，确定吗？";
// Shared by the two ways a join can end: the award popup when the reply names a book, and the
// plain message box when its award is an empty array.
const char* const kJoined = "恭喜，加入门派成功，获得首次加入门派奖励，请记得去背包内使用并学习哦，获得心法：";

// The least build data that counts as founded: a sect object with its name and camp. With sect_id
// 0 it gives State::Founded; beside a nonzero sect_id it is outranked and has no effect on the
// state.
Json founded() { return {{"sect", {{"name", "青萝派"}, {"camp", 3}}}}; }

// googletest builds a new fixture for each test, so the constructor's tables and child record are
// written again every time. The screens are reached through getInstance(), not through the
// fixture.
class MenPaiXZTest : public ::testing::Test {
 protected:
  // signIn() runs first, so the tables and the child written after it are the ones in place when a
  // test body starts.
  MenPaiXZTest() : driver(app) {
    driver.signIn();
    // Camps 2 and 3 give both camp texts. The seventh title entry is the master's, behind a
    // two-character prefix, so "L6方丈" shows as 方丈. Sect 3 has a single entry on purpose, to reach
    // the case of a title list that is too short.
    GameGlobals::config["sect_list"] = Json::parse(R"([
      {"id": 1, "name": "少林派", "camp": 2, "type": 1,
       "title": "L0弟子,L1武僧,L2护法,L3执事,L4首座,L5长老,L6方丈"},
      {"id": 2, "name": "峨眉派", "camp": 2, "type": 2,
       "title": "L0弟子,L1门人,L2护法,L3执事,L4首席,L5长老,L6掌门"},
      {"id": 3, "name": "明教", "camp": 3, "type": 3, "title": "短"}])");
    // The card prints the 15 and the 2000000 of this value, while the checks demand level 20 and
    // 1000000 coins. Keeping the two sets different lets the founding test tell which one was
    // used.
    GameGlobals::config["base"] = Json::parse(R"([{"key": "sect_build_create", "value": "15_1_2000000"}])");
    // Starting from an empty object makes child "1" the sole child, which the empty second child
    // line depends on.
    data()["info"]["babysInfo"] = Json::object();
    // sect_id 0 with an empty build list is the state None, so by default the player may join,
    // apply or found.
    baby("1") = {{"nickname", "萧青萝"}, {"sect_id", 0}, {"sect_build_data", Json::array()}};
    data()["info"]["curBaby"] = "1";
  }

  Json& data() { return QingLuo::data->data; }
  // Indexing a missing key creates it, which is how assigning to baby("2") adds a second child.
  // Being a reference, it lets a test change the membership in place.
  Json& baby(const std::string& k) { return data()["info"]["babysInfo"][k]; }
  MenPaiXZ& s() { return MenPaiXZ::getInstance(); }
  rt::DisplayObject* at(const std::string& p) { return app.find(kRoot + p); }
  std::string text(const std::string& p) { return rt::child<rt::TextField>(s().view(), p)->text(); }
  bool tap(const std::string& p) { return app.tap(kRoot + p); }
  // A closed box reads as an empty string, so comparing with "" asserts that no message came up.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  // The message box hangs under GameGlobals::top and not under this screen, hence the separate
  // root. Returns whether the tap succeeded, so callers that need the answer wrap it in
  // ASSERT_TRUE.
  bool okBox() { return app.tap("YXTS_MC/mcc/yes_bt", GameGlobals::top.get()); }
  // The clock is stepped by 600 ms after show(), so a test starts tapping on a settled screen.
  void open() {
    s().show(*GameGlobals::top);
    app.advance(600);
  }
  // The ASSERT macros require a function returning void. A failure in here marks the test failed
  // but leaves just this helper; the test body goes on.
  void openNpcList(const Json& standings = Json::array()) {
    open();
    ASSERT_TRUE(tap("sect_bt1"));
    // The panel opens with the reply and not with the tap, so the request has to be answered
    // before anything under joinGuild is used.
    ASSERT_TRUE(app.http().ok("SectList", {{"list", standings}}));
    app.advance(600);
  }
  // Sets the exact minimum that passes: level 20, 1000000 coins and one item 5023. One less of any
  // of them brings up a refusal.
  void passFoundingChecks() {
    data()["playerInfo"] = {{"lv", 20}, {"coin", 1000000}};
    data()["items"] = Json::array({{{"id", 5023}, {"num", 1}}});
    // setData() is given no items, so the list has to be in the record before the call.
    SignedIn::bag("test").setData();
  }
  // Goes through both founding cards: the first states the terms and its yes button runs the
  // checks, the second takes the name and the camp. The data must be ready before that yes button
  // is pressed.
  void openNamingCard() {
    passFoundingChecks();
    open();
    ASSERT_TRUE(tap("sect_bt3"));
    app.advance(600);
    ASSERT_TRUE(tap("creat_sect_mc/creat_yes"));
    app.advance(600);
  }
  // The marks are found below the view and tapped as objects, which also works on a mark at alpha
  // 0, the way an unchosen camp is drawn.
  bool tapCamp(int n) {
    return app.tapObject(rt::child<rt::DisplayObject>(s().view(), "creat_sect_start_mc/xuan_2_" + std::to_string(n)));
  }

  // Declared before the driver because the driver is constructed from it; members are built in
  // this order and destroyed in reverse.
  TestApp app;
  testing_support::ScreenDriver driver;
};

// A nonzero sect_id decides alone. The build data is looked at when the id is 0 or missing, and it
// has to hold a sect: an empty array, an empty object and a missing key all mean None.
TEST(SectMembershipTest, StatesOfTheTwoFields) {
  struct Case {
    const char* name;
    // As with the build data, null here means that the key is left out of the child.
    Json sectId;
    Json build;  // null: absent
    State state;
  };
  const Case cases[] = {
      {"no sect", 0, Json::array(), State::None},
      {"founded sect", 0, founded(), State::Founded},
      {"no sect: build data absent", 0, nullptr, State::None},
      {"no sect: build data an empty object", 0, Json::object(), State::None},
      {"NPC sect", 12, Json::array(), State::Npc},
      {"NPC sect wins over a founded one", 12, founded(), State::Npc},
      {"NPC sect, build data absent", 12, nullptr, State::Npc},
      {"no sect_id at all", nullptr, Json::array(), State::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json baby = Json::object();
    // The key is skipped rather than stored as null, so these cases test a field that is really
    // missing.
    if (!c.sectId.is_null()) baby["sect_id"] = c.sectId;
    if (!c.build.is_null()) baby["sect_build_data"] = c.build;
    EXPECT_EQ(SectMembership::of(baby), c.state);
  }
}

// With an NPC sect, name and camp come from the sect_list row: id 2 gives 峨眉派 and 正 even beside
// founded data. With sect_id 0 they come from the founded record, where camp 9 has no text but the
// name still shows. The fixture is needed for that table.
TEST_F(MenPaiXZTest, SectAndCampTextsFollowTheRule) {
  struct Case {
    const char* name;
    Json sectId, build;
    const char *sect, *camp, *line;
  };
  const Case cases[] = {
      {"NPC sect", 2, founded(), "峨眉派", "正", "\n门派: 峨眉派"},
      {"founded sect", 0, founded(), "青萝派", "邪", "\n门派: 青萝派"},
      {"no sect", 0, Json::array(), "暂无", "暂无", "\n门派: 暂无门派"},
      {"founded sect with a camp out of range", 0, {{"sect", {{"name", "乱"}, {"camp", 9}}}}, "乱", "", "\n门派: 乱"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json b = {{"sect_id", c.sectId}, {"sect_build_data", c.build}};
    EXPECT_EQ(SectMembership::sectName(b), c.sect);
    EXPECT_EQ(SectMembership::campName(b), c.camp);
    // The line begins with its own line break because it follows the child's name in the same
    // field, as in "大娃: 萧青萝\n门派: 峨眉派".
    EXPECT_EQ(SectMembership::sectLine(b), c.line);
  }
}

// Counts characters, not bytes: dropping 2 from "门派掌门" removes six UTF-8 bytes and leaves 掌门.
// Dropping more than there is, as 2 from "短", gives an empty string, and dropping 0 returns the
// text unchanged.
TEST(Utf8Test, DropFirstCountsCharacters) {
  struct Case {
    const char* in;
    size_t n;
    const char* out;
  };
  for (const Case& c : {Case{"L6方丈", 2, "方丈"}, Case{"name=达摩祖师", 5, "达摩祖师"}, Case{"sex=2", 4, "2"},
                        Case{"短", 2, ""}, Case{"", 3, ""}, Case{"掌门人", 0, "掌门人"}, Case{"门派掌门", 2, "掌门"}}) {
    EXPECT_EQ(rt::utf8::dropFirst(c.in, c.n), c.out) << c.in;
  }
}

// The NPC rows are drawn from sect_list at opening, without any request; the server is first asked
// when a list button is tapped.
TEST_F(MenPaiXZTest, OpeningSendsNothingAndTheNpcRowsComeFromTheTable) {
  open();
  EXPECT_TRUE(app.http().pending.empty());
  ASSERT_EQ(s().sectList().shownCount(), 3u);
  // Row 0 is sect 1: camp 2 reads 正, type 1 reads 掌法, and the master's title is the seventh entry
  // without its "L6".
  SectItem& first = *s().sectList().row(0);
  EXPECT_EQ(rt::child<rt::TextField>(first.art(), "name_txt")->text(), "少林派");
  EXPECT_EQ(rt::child<rt::TextField>(first.art(), "camp_txt")->text(), "正");
  EXPECT_EQ(rt::child<rt::TextField>(first.art(), "type_txt")->text(), "掌法");
  EXPECT_EQ(rt::child<rt::TextField>(first.art(), "boss_name")->text(), "方丈");
  // A title text with fewer than seven entries gives no master's title.
  EXPECT_EQ(rt::child<rt::TextField>(s().sectList().row(2)->art(), "boss_name")->text(), "");
  // The rows already have their places before any reply: the second stands at y 155.
  EXPECT_EQ(s().sectList().row(1)->y, 155);
  EXPECT_TRUE(tap("close_bt"));
  EXPECT_FALSE(s().isOpen());
}

// A standing finds its row by sect id, not by its position in the reply: id 2 comes first but
// lands in row 1. Id 77 is not in the table, so it gets no row.
TEST_F(MenPaiXZTest, StandingsGoToTheirRowsAndUnknownOnesChangeNothing) {
  openNpcList(Json::parse(R"([{"id": 2, "exp": 900, "rank": 1, "mainer": {"is_npc": 1, "name": "灭绝"}},
                             {"id": 77, "exp": 5, "rank": 9, "mainer": {"is_npc": 0, "name": "外人"}}])"));
  auto field = [&](size_t row, const char* n) { return rt::child<rt::TextField>(s().sectList().row(row)->art(), n)->text(); };
  EXPECT_EQ(field(1, "exp_txt"), "900");
  EXPECT_EQ(field(1, "rank_txt"), "1");
  EXPECT_EQ(field(1, "boss_txt"), "灭绝");
  EXPECT_EQ(field(1, "boss_txt1"), "NPC");
  // Sect 1 was not in this reply, so its standing stays blank.
  EXPECT_EQ(field(0, "exp_txt"), "");
  EXPECT_EQ(s().joinType(), "system");
  // A second reply without sect 2 leaves its standing; a player master reads 玩家.
  ASSERT_TRUE(tap("sect_bt1"));
  // Replies are merged into the rows: this one fills row 0 and leaves the 900 of row 1 alone.
  // is_npc 0 changes the master's label from NPC to 玩家.
  ASSERT_TRUE(app.http().ok("SectList", {{"list", Json::parse(R"([{"id": 1, "exp": 7, "rank": 2,
      "mainer": {"is_npc": 0, "name": "虚竹"}}])")}}));
  EXPECT_EQ(field(1, "exp_txt"), "900");
  EXPECT_EQ(field(0, "boss_txt1"), "玩家");
}

// Title and join buttons depend on whether the child has a sect at all, not on which kind: NPC and
// founded members both get the ranking title and no join button, in both lists.
TEST_F(MenPaiXZTest, TheTitleAndJoinButtonsFollowTheMembershipWhenTheListOpens) {
  struct Case {
    const char* name;
    Json sectId, build;
    const char* title;
    bool joins;
  };
  const Case cases[] = {
      {"no sect", 0, Json::array(), "请选择门派", true},
      {"NPC sect", 1, Json::array(), "门派排行榜", false},
      {"founded sect", 0, founded(), "门派排行榜", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before the list is opened, since that is when the membership is read.
    baby("1")["sect_id"] = c.sectId;
    baby("1")["sect_build_data"] = c.build;
    for (const char* list : {"sect_bt1", "sect_bt2"}) {
      open();
      ASSERT_TRUE(tap(list));
      if (std::string(list) == "sect_bt1") {
        ASSERT_TRUE(app.http().ok("SectList", {{"list", Json::array()}}));
        EXPECT_EQ(s().sectList().row(0)->joinButton()->visible, c.joins);
      } else {
        // This reply is the bare array of sects, whereas SectList wraps its rows in a "list"
        // field.
        ASSERT_TRUE(app.http().ok("SectBuildList", Json::array({{{"id", 301}, {"name", "青萝派"}}})));
        EXPECT_EQ(s().foundedList().row(0)->joinButton()->visible, c.joins);
      }
      EXPECT_EQ(text("joinGuild/txt"), c.title);
      // The panel stays shown across a close, so in the next round the title has to be rewritten
      // by the new list and cannot be right merely because the panel was rebuilt.
      s().close();
    }
  }
}

// Each child's line takes that child's own membership: the first shows its NPC sect from the
// table, the second its founded sect.
TEST_F(MenPaiXZTest, ChildLinesAndASingleChildLeavesTheSecondLine) {
  baby("1")["sect_id"] = 2;
  openNpcList();
  EXPECT_EQ(text("joinGuild/baby_txt1"), "大娃: 萧青萝\n门派: 峨眉派");
  EXPECT_EQ(text("joinGuild/baby_txt2"), "");
  baby("2") = {{"nickname", "萧紫烟"}, {"sect_id", 0}, {"sect_build_data", founded()}};
  // The lines belong to the list panel, so after a change to the record the list is requested and
  // answered again before they are read.
  ASSERT_TRUE(tap("sect_bt1"));
  ASSERT_TRUE(app.http().ok("SectList", {{"list", Json::array()}}));
  EXPECT_EQ(text("joinGuild/baby_txt2"), "二娃: 萧紫烟\n门派: 青萝派");
  data()["info"]["babysInfo"].erase("2");
  ASSERT_TRUE(tap("sect_bt1"));
  ASSERT_TRUE(app.http().ok("SectList", {{"list", Json::array()}}));
  EXPECT_EQ(text("joinGuild/baby_txt2"), "二娃: 萧紫烟\n门派: 青萝派");
}

// The panel and the join type both wait for a good reply: after a refusal nothing is shown and
// joinType() is still empty.
TEST_F(MenPaiXZTest, ARefusedListOpensNoPanel) {
  open();
  ASSERT_TRUE(tap("sect_bt2"));
  ASSERT_TRUE(app.http().refuse("SectBuildList", 1, "列表不可用"));
  EXPECT_FALSE(TestApp::shown(at("joinGuild")));
  EXPECT_EQ(s().joinType(), "");
}

// The icon's frame is the skill type, here 2. The row without a skill, with type 0 and an empty
// name, hides the icon instead.
TEST_F(MenPaiXZTest, FoundedRowsShowTheirSkillIconOnlyWithASkill) {
  open();
  ASSERT_TRUE(tap("sect_bt2"));
  ASSERT_TRUE(app.http().ok("SectBuildList", Json::parse(R"([
      {"id": 301, "name": "青萝派", "camp": 2, "lv": 3, "count": 18, "skill_name": "青萝剑诀", "skill_type": 2, "headname": "萧"},
      {"id": 302, "name": "落霞楼", "camp": 3, "lv": 1, "count": 5, "skill_name": "", "skill_type": 0, "headname": "霞"}])")));
  ASSERT_EQ(s().foundedList().shownCount(), 2u);
  auto* withSkill = rt::child<rt::MovieClip>(s().foundedList().row(0)->art(), "type_mc");
  EXPECT_TRUE(withSkill->visible);
  EXPECT_EQ(withSkill->currentFrame(), 2);
  EXPECT_FALSE(rt::child<rt::MovieClip>(s().foundedList().row(1)->art(), "type_mc")->visible);
  EXPECT_EQ(rt::child<rt::TextField>(s().foundedList().row(0)->art(), "num_txt")->text(), "18");
  EXPECT_EQ(s().joinType(), "build");
  EXPECT_TRUE(tap("joinGuild/help_bt"));
  // The headquarters opens its help at this same page.
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 28);
}

// Follows a join to its end: warning, OK, request, reply, membership written, award popup. The
// change of screen hangs on closing that popup, so until then the choice screen stays open behind
// it.
TEST_F(MenPaiXZTest, JoiningWithAnAwardBooksTheBookWritesTheSectAtOnceAndOpensTheHall) {
  openNpcList();
  ASSERT_TRUE(app.tapObject(s().sectList().row(1)->joinButton()));
  EXPECT_EQ(said(), kWarning);
  ASSERT_TRUE(okBox());
  ASSERT_NE(app.http().find("SectJoin"), nullptr);
  EXPECT_EQ(app.http().find("SectJoin")->field("id"), "2");
  ASSERT_TRUE(app.http().ok("SectJoin", {{"id", 2}, {"award", {{"inner_skill_id", 103}}}}));
  EXPECT_EQ(rt::jint(baby("1"), "sect_id"), 2) << "written before the popup closes";
  EXPECT_EQ(HuoDeWuPing::getInstance().text(), kJoined);
  // The numeric inner_skill_id of the reply becomes the text id of a single book.
  EXPECT_EQ(HuoDeWuPing::getInstance().award(), (AwardRecord{"book", "103", 1}));
  EXPECT_TRUE(s().isOpen());
  ASSERT_TRUE(app.tap("top/HuoDeWuPing/HDWP_MC/close_mc"));
  EXPECT_FALSE(s().isOpen());
  EXPECT_TRUE(MenPaiXT::getInstance().parent() != nullptr);
}

// Without an id in the reply, the one of the row that was pressed is written, here 1. An empty
// award array means there is no book to show, so the text comes in the message box, whose OK does
// what closing the popup does otherwise.
TEST_F(MenPaiXZTest, AJoinReplyWithoutAwardOrIdStillJoinsTheSectAskedFor) {
  openNpcList();
  ASSERT_TRUE(app.tapObject(s().sectList().row(0)->joinButton()));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().ok("SectJoin", {{"award", Json::array()}}));
  EXPECT_EQ(said(), kJoined);
  EXPECT_EQ(rt::jint(baby("1"), "sect_id"), 1);
  ASSERT_TRUE(okBox());
  EXPECT_FALSE(s().isOpen());
  EXPECT_TRUE(MenPaiXT::getInstance().parent() != nullptr);
}

// The record changes on a successful reply alone. Cancelling sends nothing and leaves the row's
// button usable, and a refusal keeps both the sect_id of 0 and the open screen.
TEST_F(MenPaiXZTest, CancelOrARefusedJoinLeavesTheMembership) {
  openNpcList();
  ASSERT_TRUE(app.tapObject(s().sectList().row(0)->joinButton()));
  ASSERT_TRUE(app.tap("YXTS_MC/mcc/no_bt", GameGlobals::top.get()));
  EXPECT_EQ(app.http().sentCount("SectJoin"), 0u);
  ASSERT_TRUE(app.tapObject(s().sectList().row(0)->joinButton()));
  ASSERT_TRUE(okBox());
  ASSERT_TRUE(app.http().refuse("SectJoin", 1, "24小时内无法加入门派"));
  EXPECT_EQ(rt::jint(baby("1"), "sect_id"), 0);
  EXPECT_TRUE(s().isOpen());
}

// An application still has to be accepted by the sect's leader, so unlike a join it writes no
// membership and opens no other screen.
TEST_F(MenPaiXZTest, ApplyingToAFoundedSectSendsItsIdAndChangesNothingElse) {
  open();
  ASSERT_TRUE(tap("sect_bt2"));
  ASSERT_TRUE(app.http().ok("SectBuildList", Json::array({{{"id", 301}, {"name", "青萝派"}}})));
  ASSERT_TRUE(app.tapObject(s().foundedList().row(0)->joinButton()));
  EXPECT_EQ(said(), kWarning);
  ASSERT_TRUE(okBox());
  EXPECT_EQ(app.http().find("SectBuildApply")->field("id"), "301");
  ASSERT_TRUE(app.http().ok("SectBuildApply"));
  EXPECT_EQ(said(), "申请门派成功，请等待掌门通过!");
  EXPECT_EQ(SectMembership::current(), State::None);
  EXPECT_TRUE(s().isOpen());
}

// The level is tested first: a player who fails all three conditions hears about the level. The
// limits are inclusive, so level 20 with exactly 1000000 coins and one token passes.
TEST_F(MenPaiXZTest, FoundingChecksUseTheFixedValuesWhateverTheCardShows) {
  struct Case {
    const char* name;
    long long lv;
    double coin;
    bool token;
    const char* refusal;  // "" = the naming card opens
  };
  const Case cases[] = {
      {"level 19 while the card says 15", 19, 2000000, true, "开宗立派需要等级20级及以上哦"},
      {"no founding token", 20, 2000000, false, "开宗立派需要掌门人令一枚，可通过战场积分兑换，或购买帮派大礼包"},
      {"one coin short", 20, 999999, true, "开宗立派需要资金100万"},
      {"level first of all", 5, 0, false, "开宗立派需要等级20级及以上哦"},
      {"all three met exactly", 20, 1000000, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three values are rewritten for every case, and the bag is updated before the card's yes
    // button is pressed.
    data()["playerInfo"] = {{"lv", c.lv}, {"coin", c.coin}};
    data()["items"] = c.token ? Json::array({{{"id", 5023}, {"num", 1}}}) : Json::array();
    SignedIn::bag("test").setData();
    open();
    ASSERT_TRUE(tap("sect_bt3"));
    app.advance(600);
    EXPECT_EQ(text("creat_sect_mc/lv_txt"), "等级≥15");
    // 2000000 is printed in units of ten thousand, hence 200w.
    EXPECT_EQ(text("creat_sect_mc/coin_txt"), "铜钱x200w");
    ASSERT_TRUE(tap("creat_sect_mc/creat_yes"));
    app.advance(600);
    EXPECT_EQ(said(), c.refusal);
    const bool passed = std::string(c.refusal).empty();
    EXPECT_EQ(TestApp::shown(at("creat_sect_mc")), !passed);
    EXPECT_EQ(TestApp::shown(at("creat_sect_start_mc")), passed);
    if (TiShi::getInstance().isOpen()) okBox();
    // Closing the screen does not hide its cards, so they are put away by hand. Otherwise the next
    // case would start with a card of this one still up.
    rt::child<rt::Sprite>(s().view(), "creat_sect_mc")->visible = false;
    rt::child<rt::Sprite>(s().view(), "creat_sect_start_mc")->visible = false;
    s().close();
  }
  // The checks run in the client: neither the refusals nor opening the naming card sent a request.
  EXPECT_EQ(app.http().sent.size(), 0u);
}

// The name needs at least two characters and one camp must be chosen. Neither failure sends
// anything; the request goes out once both are right.
TEST_F(MenPaiXZTest, TheNameAndCampChecksAndTheCampToggle) {
  openNamingCard();
  auto* name = rt::child<rt::TextField>(s().view(), "creat_sect_start_mc/sect_name");
  // One character, but three bytes in UTF-8, so a check on the byte length would let it through.
  name->setText("青");
  ASSERT_TRUE(tapCamp(2));
  ASSERT_TRUE(tap("creat_sect_start_mc/creat_bt"));
  EXPECT_EQ(said(), "请输入正确的门派名称") << "one character, however many bytes";
  okBox();
  name->setText("青萝");
  ASSERT_TRUE(tapCamp(2));  // the chosen camp again: none chosen
  EXPECT_EQ(s().chosenCamp(), 0);
  EXPECT_EQ(rt::child<rt::DisplayObject>(s().view(), "creat_sect_start_mc/xuan_2_2")->alpha, 0);
  ASSERT_TRUE(tap("creat_sect_start_mc/creat_bt"));
  EXPECT_EQ(said(), "请选择门派所属阵营");
  okBox();
  ASSERT_TRUE(tapCamp(1));
  ASSERT_TRUE(tapCamp(3));
  // Choosing camp 3 replaces camp 1: its mark goes to alpha 1 and the earlier one back to 0, so
  // one camp at most is chosen.
  EXPECT_EQ(s().chosenCamp(), 3);
  EXPECT_EQ(rt::child<rt::DisplayObject>(s().view(), "creat_sect_start_mc/xuan_2_1")->alpha, 0);
  EXPECT_EQ(rt::child<rt::DisplayObject>(s().view(), "creat_sect_start_mc/xuan_2_3")->alpha, 1);
  EXPECT_EQ(app.http().sentCount("SectBuildCreate"), 0u);
  ASSERT_TRUE(tap("creat_sect_start_mc/creat_bt"));
  const auto* sent = app.http().find("SectBuildCreate");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->field("name"), "青萝");
  EXPECT_EQ(sent->field("camp"), "3");
}

// A refusal leaves the card, the name and the camp as they were, so the second press needs no new
// input. Success closes the choice screen and resets the camp at once, but the headquarters waits
// for the OK of the message.
TEST_F(MenPaiXZTest, ARefusedFoundingKeepsTheCardAndASuccessfulOneOpensTheHeadquartersAfterOk) {
  openNamingCard();
  // The & and = would split a form field if sent raw, so the name must arrive whole.
  rt::child<rt::TextField>(s().view(), "creat_sect_start_mc/sect_name")->setText("青萝 & 派=1");
  ASSERT_TRUE(tapCamp(2));
  ASSERT_TRUE(tap("creat_sect_start_mc/creat_bt"));
  ASSERT_TRUE(app.http().refuse("SectBuildCreate", 1, "名称已被占用"));
  EXPECT_TRUE(TestApp::shown(at("creat_sect_start_mc")));
  EXPECT_EQ(s().chosenCamp(), 2);
  okBox();
  ASSERT_TRUE(tap("creat_sect_start_mc/creat_bt"));
  EXPECT_EQ(app.http().find("SectBuildCreate")->field("name"), "青萝 & 派=1") << "the typed name is one field";
  ASSERT_TRUE(app.http().ok("SectBuildCreate"));
  EXPECT_FALSE(s().isOpen());
  EXPECT_EQ(s().chosenCamp(), 0);
  EXPECT_EQ(said(), "恭喜少侠，文成武德，千秋万载，一统江湖；");
  EXPECT_FALSE(MenPaiZJ::getInstance().isOpen());
  ASSERT_TRUE(okBox());
  EXPECT_TRUE(MenPaiZJ::getInstance().isOpen());
  // The membership comes with the next poll: the choice screen is still the way in.
  EXPECT_EQ(SectMembership::current(), State::None);
}

// The list panel and the founding card can be up together, and both keep their visibility over a
// close. Their own buttons hide them one at a time and leave the screen open.
TEST_F(MenPaiXZTest, PanelsOpenAtACloseShowAgainAtTheNextOpening) {
  openNpcList();
  ASSERT_TRUE(tap("sect_bt3"));
  s().close();
  open();
  EXPECT_TRUE(TestApp::shown(at("joinGuild")));
  EXPECT_TRUE(TestApp::shown(at("creat_sect_mc")));
  ASSERT_TRUE(tap("creat_sect_mc/creat_no"));
  ASSERT_TRUE(tap("joinGuild/close_mc"));
  EXPECT_FALSE(TestApp::shown(at("joinGuild")));
  EXPECT_TRUE(s().isOpen());
}

// Only help clicks here (the rows play their own): the closes, the three choices, the
// founding cards and the camps are silent.
TEST_F(MenPaiXZTest, OnlyHelpClicksAmongTheScreensButtons) {
  testing_support::Clicks clicks(app);
  // Needed so that creat_yes below reaches the naming card instead of a refusal.
  passFoundingChecks();
  open();
  // clicks.tap() returns how many click sounds the tap played, so 0 means a silent button.
  EXPECT_EQ(clicks.tap(kRoot + std::string("sect_bt1")), 0u);
  ASSERT_TRUE(app.http().ok("SectList", {{"list", Json::array()}}));
  app.advance(600);
  EXPECT_EQ(clicks.tap(kRoot + std::string("joinGuild/help_bt")), 1u);
  DianJiBangZhu::getInstance().view()->removeFromParent();
  EXPECT_EQ(clicks.tap(kRoot + std::string("joinGuild/close_mc")), 0u);
  // sect_bt3 is there twice because creat_no puts the card away, and it has to be opened again
  // before creat_yes can be pressed.
  for (const char* path : {"sect_bt3", "creat_sect_mc/creat_no", "sect_bt3", "creat_sect_mc/creat_yes"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
    app.advance(600);
  }
  // tapCamp() reports success and not sounds, so the count is compared before and after.
  const size_t before = clicks.count();
  ASSERT_TRUE(tapCamp(1));
  EXPECT_EQ(clicks.count(), before);
  for (const char* path : {"creat_sect_start_mc/creat_no", "close_bt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(clicks.tap(kRoot + std::string(path)), 0u);
    app.advance(600);
  }
  EXPECT_EQ(s().parent(), nullptr) << "the close still closes";
}

}  // namespace
