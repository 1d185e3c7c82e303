// The battle-log viewer: its row texts by kind, the time texts, the things of a hang-map
// robbing, paging, and the replays it opens (the family kinds' fetched ones included).
#include <ctime>

#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "events/ZhangDouJiLu.h"
#include "events/piki_fixture.h"
#include "gdata/LocalData.h"

using namespace testing_support;

namespace {

// 5 March 2026, 09:07 in the device's zone, in seconds.
double march5() {
  // The calendar struct counts years from 1900 and months from 0, so 126 and 2 mean March 2026.
  struct tm t = {};
  t.tm_year = 126;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 7;
  // timegm reads the fields as UTC, so the device's offset is taken off here and a text made in
  // local time shows 09:07 in whichever zone the test runs. With an offset of +480 minutes, 28800
  // seconds come off and the moment is 01:07 UTC.
  return static_cast<double>(timegm(&t)) - rt::Runtime::get().timezoneOffsetMinutes() * 60.0;
}

// Sets up what the row texts draw on: the current child's nickname, the family name, and the
// config tables that give the names behind pitem and pbook things. The helpers address clips below
// the viewer's own root.
class Viewer : public ReplayTest {
 protected:
  Viewer() {
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data["playerInfo"] = {{"nickname", "小林"}};
    QingLuo::data->data["familyName"] = "林";
    GameGlobals::config["pet_item"] = Json::array({{{"id", 1}, {"name", "灵兽丹"}}, {{"id", 2}, {"name", "驯兽鞭"}}});
    GameGlobals::config["pet_inner_skill"] = Json::array({{{"id", 3}, {"name", "金刚体"}}});
  }
  ZhangDouJiLu& viewer() { return ZhangDouJiLu::getInstance(); }
  // n is the place on the page, 0 to 4, not the index in the whole list. The cast result is used
  // unchecked, so the path must lead to an existing text field.
  std::string row(int n) { return dynamic_cast<rt::TextField*>(app.find("top/ZhangDouJiLu/ZDJL_MC/log_mc/t" + std::to_string(n) + "/txt"))->text(); }
  bool shown(const std::string& path) { return TestApp::shown(app.find("top/ZhangDouJiLu/ZDJL_MC/" + path)); }
  bool tapViewer(const std::string& path) { return app.tap("top/ZhangDouJiLu/ZDJL_MC/" + path); }
  // win holds the winner's id: "7" is the first fighter, 9 the second. One id is a text and the
  // other a number, so both forms are exercised.
  static Json fight(const Json& win) { return duel(fighter("7", "小林"), fighter(9, "敌"), win, Json::array()); }
};

struct RowCase {
  const char* kind;
  Json row;
  const char* text;
};

// Position 0 of a row is 1 when the own side started the fight and 2 when it was challenged;
// position 1 is the opponent and position 5 the time. A row may be a list or an object with the
// digits as keys. The starter matters for a lost ranking fight: as the challenged side the row
// names the new rank (14), as the challenger it says that the rank is unchanged.
TEST_F(Viewer, RowTextsByKind) {
  const Json opp = {{"name", "敌"}};
  const Json t = march5();
  // JJC, SJJJC and DTFD write month/day with leading zeros (03/05 09:07), FBQD and QDCJ write
  // day/month without them (5/3 9:7). In a QDCJ row that starts with 2, the first fighter is the
  // robber, so a win of "7" reads as the opponent's. Grades up to four appear as Chinese numerals
  // here, while 12 stays in digits and 0 means that there was nothing to take. A time that is
  // missing, 0 or as large as 1e300 drops out and leaves only the leading space.
  const std::vector<RowCase> cases = {
      {"JJC", Json::array({1, opp, 0, 12, fight("7"), t}), "03/05 09:07  小林战胜了敌,排名变化为:12"},
      {"JJC", Json::array({2, opp, 0, 12, fight("7"), t}), "03/05 09:07  小林战胜了敌,排名变化为:12"},
      {"JJC", Json::array({2, opp, 1, 14, fight(9), t}), "03/05 09:07  小林被敌击败了,排名变化为:14"},
      {"JJC", Json::array({1, opp, 1, 14, fight(9), t}), "03/05 09:07  小林挑战敌失败了,排名不变"},
      {"SJJJC", {{"0", 1}, {"1", opp}, {"2", 1}, {"3", 3}, {"5", t}}, "03/05 09:07  林·世家战胜了敌·世家,排名变化为:3"},
      {"SJJJC", {{"0", 2}, {"1", opp}, {"2", 0}, {"3", 4}, {"5", t}}, "03/05 09:07  林·世家被敌·世家击败了,排名变化为:4"},
      {"SJJJC", {{"0", 1}, {"1", opp}, {"2", 0}, {"3", 4}, {"5", t}}, "03/05 09:07  林·世家挑战敌·世家失败了,排名不变"},
      {"DTFD", {{"0", 2}, {"1", opp}, {"2", 1}, {"5", t}}, "03/05 09:07  [林·世家]击退了[敌·世家], 防守成功!"},
      {"DTFD", {{"0", 2}, {"1", opp}, {"2", 0}, {"5", t}}, "03/05 09:07  [林·世家]不幸被[敌·世家]击败了,福地防守失败!"},
      {"DTFD", {{"0", 1}, {"1", opp}, {"2", 1}, {"5", t}}, "03/05 09:07  [林·世家]挑战[敌·世家]胜利了,成功占领福地"},
      {"DTFD", {{"0", 1}, {"1", opp}, {"2", 0}, {"5", t}}, "03/05 09:07  [林·世家]挑战[敌·世家]失败了,未占领福地"},
      {"FBQD", Json::array({2, opp, 1, Json::array(), fight(9), t}), "5/3 9:7  [小林]击退了[敌],没有获得物品!"},
      {"FBQD", Json::array({2, opp, 1, {{"pitem:1", 2}}, fight(9), t}), "5/3 9:7  [小林]击退了[敌], 获得了灵兽丹 x2 !"},
      {"FBQD", Json::array({2, opp, 0, Json::array(), fight(9), t}), "5/3 9:7  [小林]不幸被[敌]击败了,所幸未造成损失!"},
      {"FBQD", Json::array({2, opp, 0, {{"pitem:2", 1}}, fight(9), t}), "5/3 9:7  [小林]不幸被[敌]击败了,失去了驯兽鞭 x1 !"},
      {"FBQD", Json::array({1, opp, 1, Json::array(), fight(9), t}),
       "5/3 9:7  [小林]挑战[敌]胜利了,但是[敌]已经穷得叮当响了，没有物品!"},
      {"FBQD", Json::array({1, opp, 1, {{"egg:3", 1}}, fight(9), t}), "5/3 9:7  [小林]挑战[敌]胜利了,获得了紫色宠物蛋 x1 !"},
      {"FBQD", Json::array({1, opp, 0, Json::array(), fight(9), t}), "5/3 9:7  [小林]挑战[敌]失败了,所幸未造成损失!"},
      {"FBQD", Json::array({1, opp, 0, {{"pbook:3", 1}}, fight(9), t}), "5/3 9:7  [小林]挑战[敌]失败了,失去了物品金刚体 x1 "},
      {"QDCJ", Json::array({2, opp, 0, 3, fight("7"), t}), "5/3 9:7  [敌]打败了[小林], 夺走了三阶残卷!"},
      {"QDCJ", Json::array({1, opp, 0, 4, fight("7"), t, {{"name", "二娃"}}}), "5/3 9:7  [二娃]打败了[敌],成功抢夺了四阶残卷!"},
      {"QDCJ", Json::array({1, opp, 0, 0, fight("7"), t}), "5/3 9:7  [小林]打败了[敌],但是[敌]已经穷得叮当响了，没有残卷!"},
      {"QDCJ", Json::array({1, opp, 0, 12, fight("7"), t}), "5/3 9:7  [小林]打败了[敌],成功抢夺了12阶残卷!"},
      {"QDCJ", Json::array({1, opp, 0, 2, fight(9), t}), "5/3 9:7  [小林]抢夺[敌]的残卷失败了"},
      {"JJC", Json::array({1, opp, 0, 12, fight("7")}), " 小林战胜了敌,排名变化为:12"},
      {"QDCJ", Json::array({1, opp, 0, 2, fight(9), 0}), " [小林]抢夺[敌]的残卷失败了"},
      {"JJC", Json::array({1, opp, 0, 12, fight("7"), 1e300}), " 小林战胜了敌,排名变化为:12"},
  };
  for (const RowCase& c : cases) {
    // rowText can write into the row it is given, so it gets a copy and the const table keeps its
    // data.
    Json row = c.row;
    EXPECT_EQ(ZhangDouJiLu::rowText(row, c.kind), c.text) << c.kind << " " << c.row.dump();
  }
  // A robbing row without its own fighter keeps the current child as its own.
  Json row = Json::array({1, opp, 0, 2, fight(9), t});
  // The row ends at position 5, so the call has to append position 6 itself.
  ZhangDouJiLu::rowText(row, "QDCJ");
  EXPECT_EQ(row[6], Json({{"name", "小林"}}));
}

// The part before the colon picks the table that names the thing, the part after it is the id, and
// a number after # is a gem's level: gem:2#4 gives level 4. An egg's number picks its colour.
// Names follow the order of the entries, and each ends with a space. Coins and keys of no known
// form are left out, and a value that is no map gives an empty text.
TEST_F(Viewer, TheThingsOfAHangMapRobbing) {
  GameGlobals::itemInfo = Json::array({{{"id", 1001}, {"name", "馒头"}}});
  const Json things = {{"item:1001", 3}, {"gem:2#4", 1}, {"pitem:1", 2}, {"pbook:3", 1}, {"egg:5", 1}, {"coin:0", 50}, {"odd", 1}};
  EXPECT_EQ(ZhangDouJiLu::thingsText(things), "馒头 x3 智魂石[4级] x1 灵兽丹 x2 金刚体 x1 红色宠物蛋 x1 ");
  EXPECT_EQ(ZhangDouJiLu::thingsText(Json::array()), "");
  EXPECT_EQ(ZhangDouJiLu::thingsText(Json("item:1")), "");
}

TEST_F(Viewer, FivesRowsAPage) {
  struct Paging {
    size_t rows;
    bool buttons;
    int secondPage;  // rows shown on page 2
  };
  // Five rows still fit one page, so the buttons appear from six on. Six rows leave one for the
  // second page; twelve fill it and leave two for a third.
  for (const Paging& p : std::vector<Paging>{{0, false, 0}, {5, false, 0}, {6, true, 1}, {12, true, 5}}) {
    SCOPED_TRACE(p.rows);
    Json rows = Json::array();
    // Numbered opponents tell which row a clip shows: 敌0 heads the first page and 敌5 the second.
    for (size_t i = 0; i < p.rows; ++i) rows.push_back(Json::array({1, {{"name", "敌" + std::to_string(i)}}, 0, 1, fight("7"), 0}));
    viewer().show(top(), rows, "JJC");
    EXPECT_EQ(shown("no_txt"), p.rows == 0);
    EXPECT_EQ(shown("log_mc"), p.rows > 0);
    EXPECT_EQ(shown("n_bt"), p.buttons);
    EXPECT_EQ(shown("p_bt"), p.buttons);
    if (!p.buttons) continue;
    EXPECT_NE(row(0).find("敌0"), std::string::npos);
    ASSERT_TRUE(tapViewer("n_bt"));
    EXPECT_EQ(viewer().page(), 1);
    int n = 0;
    for (int i = 0; i < 5; ++i) n += shown("log_mc/t" + std::to_string(i));
    EXPECT_EQ(n, p.secondPage);
    EXPECT_NE(row(0).find("敌5"), std::string::npos);
    // The next button also works on the last page: with six rows it leads to an empty third page,
    // with twelve to the last two rows. The two steps back below therefore end on page 0 in both
    // cases.
    ASSERT_TRUE(tapViewer("n_bt"));
    if (p.rows == 6) {
      for (int i = 0; i < 5; ++i) EXPECT_FALSE(shown("log_mc/t" + std::to_string(i))) << "past the last page, nothing";
    }
    ASSERT_TRUE(tapViewer("p_bt"));
    ASSERT_TRUE(tapViewer("p_bt"));
    EXPECT_EQ(viewer().page(), 0);
    // Counted just before the tap, so that the comparison sees only the sound this one tap would
    // add.
    const size_t sounds = app.audio().log.size();
    ASSERT_TRUE(tapViewer("p_bt"));
    EXPECT_EQ(viewer().page(), 0);
    EXPECT_EQ(app.audio().log.size(), sounds) << "no page before the first, and no sound";
  }
  // An object in place of the list counts as no rows.
  viewer().show(top(), Json{{"not", "a list"}}, "JJC");
  EXPECT_TRUE(shown("no_txt"));
  ASSERT_TRUE(tapViewer("close_mc"));
  EXPECT_FALSE(viewer().isOpen());
}

// A button knows only its place on the page, so the viewer must add the page's offset: on page 1
// the first clip stands for row 1 * 5 + 0 = 5.
TEST_F(Viewer, AReplayButtonPlaysItsRowsFight) {
  Json rows = Json::array();
  for (int i = 0; i < 6; ++i) rows.push_back(Json::array({1, {{"name", "敌"}}, 0, i, fight(i == 5 ? Json(9) : Json("7")), 0}));
  // Only this row's first fighter gets another name, so the replay's name field proves which fight
  // was opened.
  rows[5][4]["user1"]["name"] = "第六";
  viewer().show(top(), rows, "QDCJ");
  ASSERT_TRUE(tapViewer("n_bt"));
  ASSERT_TRUE(tapViewer("log_mc/t0/pk_bt"));
  ASSERT_TRUE(replay().isOpen());
  EXPECT_EQ(text("player_1/mcc/name_txt1"), "第六") << "the row of the page's first clip";
  EXPECT_EQ(app.http().pending.size(), 0u) << "the row's own record";
  run(3000 + 2700);  // a fight without actions ends at its start
  ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
  EXPECT_TRUE(viewer().isOpen()) << "the viewer waits under the replay";
}

// Rows of the family kinds carry a key under "k" instead of the fight. The button sends that key
// with the kind's own command, and the fight arrives under "4" of the reply as a team record with
// several bouts.
TEST_F(Viewer, TheFamilyKindsFetchTheirFight) {
  for (const char* kind : {"SJJJC", "DTFD"}) {
    SCOPED_TRACE(kind);
    const std::string command = std::string(kind) == "SJJJC" ? "FamilyArenaLogLook" : "BlessedSpotLogLook";
    viewer().show(top(), Json::array({{{"0", 1}, {"1", {{"name", "赵"}}}, {"2", 1}, {"3", 2}, {"k", "key9"}}}), kind);
    // The click sound is checked by the length of the log before and after the tap.
    const size_t sounds = app.audio().log.size();
    ASSERT_TRUE(tapViewer("log_mc/t0/pk_bt"));
    EXPECT_EQ(app.audio().log.size(), sounds) << "no click of its own";
    ASSERT_NE(app.http().find(command), nullptr);
    EXPECT_EQ(app.http().find(command)->field("k"), "key9");
    // A refusal is the command client's to show; no replay opens.
    ASSERT_TRUE(app.http().refuse(command, 1, "记录已过期"));
    EXPECT_EQ(TiShi::getInstance().text(), "记录已过期");
    EXPECT_FALSE(replay().isOpen());
    // The message box is put away first. The refused request is finished, so the next tap has to
    // send a new one.
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    ASSERT_TRUE(tapViewer("log_mc/t0/pk_bt"));
    ASSERT_TRUE(app.http().ok(command, {{"0", 1}, {"4", team({hits(1, "7", "甲", "乙"), hits(1, "7", "丙", "丁")})}, {"k", "key9"}}));
    ASSERT_TRUE(replay().isOpen());
    EXPECT_EQ(text("player_2/mcc/name_txt2"), "乙");
    run(3000 + 2000 + 500);
    EXPECT_EQ(replay().boutNumber(), 2) << "a team fight";
    // Long enough for the remaining bout to end, so that the result panel with its back button is
    // there to tap.
    run(10000);
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/over_mc/back_bt"));
    ASSERT_TRUE(tapViewer("close_mc"));
  }
  // A reply that comes after the viewer closed opens nothing (the request overlay covers
  // the close button meanwhile; the viewer is closed here as another screen would).
  viewer().show(top(), Json::array({{{"0", 1}, {"k", "k"}}}), "SJJJC");
  ASSERT_TRUE(tapViewer("log_mc/t0/pk_bt"));
  // Closing while the request is still pending is the point here: the reply then arrives at a
  // viewer that is no longer open.
  viewer().close();
  ASSERT_TRUE(app.http().ok("FamilyArenaLogLook", {{"4", team({hits(1)})}}));
  EXPECT_FALSE(replay().isOpen());
}

// A fight that is missing or sent as an empty list is no fight: its replay button opens
// no replay, whether the row carries the fight or the viewer fetches it.
TEST_F(Viewer, AFightThatIsNoneOpensNoReplay) {
  // Three ways for a fetched fight to be absent: an empty list under "4", no "4" at all, and a
  // list in place of the whole reply.
  for (const Json& reply : {Json{{"0", 1}, {"4", Json::array()}, {"k", "k"}}, Json{{"0", 1}, {"k", "k"}}, Json::array()}) {
    SCOPED_TRACE(reply.dump());
    viewer().show(top(), Json::array({{{"0", 1}, {"1", {{"name", "赵"}}}, {"2", 1}, {"k", "k"}}}), "SJJJC");
    ASSERT_TRUE(tapViewer("log_mc/t0/pk_bt"));
    ASSERT_TRUE(app.http().ok("FamilyArenaLogLook", reply));
    run(3000);
    EXPECT_FALSE(replay().isOpen());
    // Reached only when the check above has failed. The replay is shared between the rounds, so
    // one left open would make the later ones fail too.
    if (replay().isOpen()) {  // put away, in fast mode, what opened
      replay().showTeamPK(top(), Json{{"info", team({hits(1)})}}, true);
      run(10000);
    }
  }
  // The first row holds an empty list where its fight belongs, the second ends before that
  // position, and the third has a real fight, which shows that the button itself works.
  Json rows = Json::array({Json::array({1, {{"name", "敌"}}, 0, 3, Json::array(), 0}), Json::array({1, {{"name", "敌"}}, 0, 3}),
                           Json::array({1, {{"name", "友"}}, 0, 3, fight("7"), 0})});
  viewer().show(top(), rows, "JJC");
  for (const char* clip : {"log_mc/t0/pk_bt", "log_mc/t1/pk_bt"}) {
    SCOPED_TRACE(clip);
    ASSERT_TRUE(tapViewer(clip));
    EXPECT_FALSE(replay().isOpen());
    if (replay().isOpen()) {
      replay().show(top(), Json{{"info", hits(0)}}, true);
      run(3000);
    }
  }
  // The row that carries its fight still plays it.
  ASSERT_TRUE(tapViewer("log_mc/t2/pk_bt"));
  EXPECT_TRUE(replay().isOpen());
}

}  // namespace
