// The character panel through the harness: the card filled from the store, its state
// line, the five-element, soul and medal popups, the stamina exchange, rename, where
// each button leads, and the attribute sheet with its sources, life, worn pieces,
// special skill, label and the weapon popup's hints.
#include <gtest/gtest.h>

#include "core/DianJiBangZhu.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/ChengJiu.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/RenWuXinXi.h"
#include "inventory/ZhuangBan.h"
#include "inventory/ZhuangBei.h"
#include "martial/BaiShi.h"
#include "martial/JingMai.h"
#include "martial/LianZhao.h"
#include "martial/NeiGong.h"
#include "martial/WuGongMc.h"
#include "martial/ZhuanJing.h"
#include "pets/ChongWuXinXi.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiXZ.h"
#include "sects/MenPaiZJ.h"
#include "support/Random.h"
#include "support/Screens.h"

using namespace testing_support;
using rt::Json;

namespace {

// The save that each test starts from. Some values matter for their edges: masteries 7 and 9 tie
// at level 5, the child has sect_id 0 and no sect built, its special skill 2 is not claimed yet,
// and two of item 5011 are held so that spending one leaves a stack.
const char* kStore = R"({
  "state": 2,
  "playerInfo": {"lv": 6, "nickname": "萧青萝", "exp": 340, "mExp": 600, "sex": 1, "coin": 5230, "test_out_left_time": 0},
  "info": {"curBaby": "1", "babysNum": 1,
    "babysInfo": {"1": {"nickname": "萧青萝", "sex": 1, "sect_id": 0, "sect_build_data": [], "body_lv": 2,
                        "sp_skill": 2, "sp_skill_status": 0}},
    "double_skill": {"lv": 2}, "achieve_avt_id": 1, "lable": "古灵精怪", "lable_id": 2,
    "soul_buff": {"id": 31, "addAttr": {"k": "str", "v": 12}, "addEffect": {"k": 2, "v": 0.15}, "etime": 7300},
    "medal_sect": {"data": {"rank": 2, "lvId": 3}, "effect": {"1": 0.05, "3": 0.1}},
    "medal_server": {"data": {"rank": 1, "lvId": 2}, "effect": {"2": 0.2}},
    "pet_list": {"take": {"1": 7}, "data": {"7": {"id": 7, "name": "小白"}}}},
  "playerInnerMastery": {"6": 3, "7": 5, "9": 5},
  "weapon_lv": {"1": 0, "2": 7, "3": 215, "4": 100, "5": 1000},
  "weapon_exp": {"1": 4, "2": 8, "3": 12, "4": 16, "5": 20},
  "dressID": [4, 1], "emojiID": [3, 0],
  "items": [{"id": 5011, "num": 2}]
})";

// Runs the character panel on a test screen with a store, name tables and a clock that the
// constructor sets anew for each test. The usual path is open, which answers the first request,
// then a tap on the card, then openSheet when the attribute sheet is wanted. Paths given to text,
// tap and shown start below RWXX_MC. The panel is a singleton and carries state from one open to
// the next.
class CharacterTest : public ScreenTest {
 public:
  CharacterTest() {
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data = Json::parse(kStore);
    QingLuo::installHooks();
    GameGlobals::avt_list = Json::parse(R"([{"id": 1, "name": "初出茅庐"}])");
    GameGlobals::config["sect_list"] = Json::parse(R"([{"id": 1, "name": "少林派", "camp": 2}])");
    // The soul buff's id 31 is looked up by npc_id, which gives 血刀老祖.
    GameGlobals::config["soul_boss"] = Json::parse(R"([{"npc_id": 30, "name": "剑魔"}, {"npc_id": 31, "name": "血刀老祖"}])");
    // One string holds the whole table of level names as number_name pairs split by commas; server
    // medal level 2 reads 白银.
    GameGlobals::config["server_arena_conf"] = Json::parse(R"([{"key": "lv_name", "value": "1_青铜,2_白银,3_黄金"}])");
    GameGlobals::breakBody = Json::parse(R"([{"lv": 1, "name": "凡夫"}, {"lv": 2, "name": "武徒"}])");
    GameGlobals::specialSkill = Json::parse(R"([{"id": 1, "name": "过目不忘", "award_desc": "武学修为+10%"},
        {"id": 2, "name": "铜皮铁骨", "award_desc": "体+20"}, {"id": 3, "name": "身轻如燕", "award_desc": "敏+20"}])");
    // Each string is one group of label words, split by the full-width comma. lable_id numbers the
    // groups from one.
    GameGlobals::speak_label = Json::parse(R"(["古灵精怪，调皮捣蛋", "侠肝义胆"])");
    appShell.now = 0;
    app.audio().lengths["sound_dj1"] = 100;
  }
  Json& store() { return QingLuo::data->data; }
  // A reference into the store, so assigning to it replaces the child's whole record, including
  // the fields the new value does not name.
  Json& baby() { return store()["info"]["babysInfo"]["1"]; }
  RenWuXinXi& panel() { return RenWuXinXi::getInstance(); }
  // The panel opened and its UserFiveAttr answered (the request overlay covers it until then).
  void open(const Json& fiveAttr = Json::object()) {
    // An ASSERT in here returns from open alone; the calling test goes on after such a failure.
    panel().show(top());
    run(400);
    ASSERT_TRUE(app.http().ok("UserFiveAttr", fiveAttr));
  }
  std::string text(const std::string& path) {
    auto* t = dynamic_cast<rt::TextField*>(app.find("top/RenWuXinXi/RWXX_MC/" + path));
    return t ? t->text() : "<none>";
  }
  bool tap(const std::string& path) { return app.tap("top/RenWuXinXi/RWXX_MC/" + path); }
  // The message box's OK, when it is open.
  void ok() {
    if (TiShi::getInstance().isOpen()) app.tap(tishi("yes_bt"));
  }
  bool shown(const std::string& path) { return TestApp::shown(app.find("top/RenWuXinXi/RWXX_MC/" + path)); }
  // Puts the four stamina pools into the reply's shape, in the order the card numbers them:
  // travel, map, hang and story. Each has its own key and depth in the reply.
  Json pools(long long a, long long b, long long c, long long d) {
    return {{"leftCleanCDTimes", a}, {"map", {{"power", b}}}, {"hang", {{"power", c}}}, {"story", {{"vim", d}}}};
  }
  // The sheet opened from the card on an AttrDetail reply.
  void openSheet(const Json& detail) {
    // The panel must be open first. The sheet opens only on the reply, so a test of a refusal
    // sends the tap itself instead of coming through here.
    ASSERT_TRUE(tap("mcc/show_bt"));
    ASSERT_TRUE(app.http().ok("AttrDetail", detail));
    run(400);
  }
  static Json detailOf(std::initializer_list<std::pair<const char*, std::array<double, 5>>> maps) {
    const char* keys[] = {"hp", "str", "int", "dex", "wil"};
    Json d = Json::object();
    // The five numbers given for a map name fill hp, str, int, dex and wil in that order.
    for (auto& [name, v] : maps)
      for (int i = 0; i < 5; ++i) d[name][keys[i]] = v[static_cast<size_t>(i)];
    return d;
  }
};

TEST_F(CharacterTest, TheCardShowsTheChildFromTheStore) {
  // Element 3 is 火, and attrs holds the points by element number. dayAct brings only the travel
  // pool, so the second pool reads 0.
  open(Json{{"main_attr", 3}, {"attrs", {{"1", 12}, {"3", 55}, {"9", 1}}}, {"dayAct", {{"leftCleanCDTimes", 6}}}});
  EXPECT_EQ(text("mcc/lv_txt"), "6");
  EXPECT_EQ(text("mcc/name_txt"), "萧青萝");
  EXPECT_EQ(text("mcc/exp_txt"), "340/600");
  EXPECT_EQ(text("mcc/zs_txt"), "2转");
  EXPECT_EQ(text("mcc/title_mc/txt"), "初出茅庐");
  // sect_id 0 with an empty sect_build_data means no sect, and the camp then reads 暂无 as well.
  EXPECT_EQ(text("mcc/guild_mc/txt"), "暂无");
  EXPECT_EQ(text("mcc/camp_txt"), "暂无");
  // Mastery 7 and 9 tie at 5: the one met first stays.
  EXPECT_EQ(text("mcc/ss_txt"), "5境刀师");
  EXPECT_EQ(text("mcc/state_txt"), "家中休息");
  EXPECT_EQ(text("mcc/five_attr_txt"), "火");
  EXPECT_EQ(text("wuXing_mc/now_attr_txt"), "火");
  EXPECT_EQ(text("wuXing_mc/attr_txt1"), "12");
  EXPECT_EQ(text("wuXing_mc/attr_txt3"), "55");
  EXPECT_EQ(text("mcc/jiashu_txt1"), "6");
  EXPECT_EQ(text("mcc/jiashu_txt2"), "0");
  // The reply is also written to the store, under info.attrExps.
  EXPECT_EQ(rt::jint(store()["info"]["attrExps"], "main_attr"), 3);
  auto* head = dynamic_cast<rt::MovieClip*>(app.find("top/RenWuXinXi/RWXX_MC/mcc/head_mc"));
  EXPECT_EQ(head->currentFrame(), 1);
  auto* man = rt::child<rt::MovieClip>(head, "man");
  // The first entry of dressID, 4, is the frame of man, and the first entry of emojiID, 3, picks
  // the one face of the eight that stays visible.
  EXPECT_EQ(man->currentFrame(), 4);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(rt::child<rt::DisplayObject>(man, "face_" + std::to_string(k))->visible, k == 3) << k;
  // These buttons show because the store holds a soul buff and both medals; without those records
  // they are hidden.
  EXPECT_TRUE(shown("mcc/soul_bt"));
  EXPECT_TRUE(shown("mcc/sect_no1_bt"));
  EXPECT_TRUE(shown("mcc/hua_bt"));
}

// Puts empty arrays, a zero and a missing key where the card looks for records, and answers with
// an unknown element 99 and a dayAct that is text. None of this may stop the card from filling:
// names read 暂无 or empty, numbers read 0, and the buttons of absent records are hidden.
TEST_F(CharacterTest, EmptyOrMissingRecordsReadAsNone) {
  Json& info = store()["info"];
  info["double_skill"] = Json::array();
  info["achieve_avt_id"] = 0;
  info["soul_buff"] = Json::array();
  info.erase("medal_sect");
  info["medal_server"] = Json::array();
  store()["playerInnerMastery"] = Json::array();
  open(Json{{"main_attr", 99}, {"attrs", Json::array()}, {"dayAct", "x"}});
  EXPECT_EQ(text("mcc/zs_txt"), "0转");
  EXPECT_EQ(text("mcc/title_mc/txt"), "暂无");
  EXPECT_EQ(text("mcc/ss_txt"), "");
  EXPECT_EQ(text("mcc/five_attr_txt"), "");
  EXPECT_EQ(text("mcc/jiashu_txt4"), "0");
  EXPECT_FALSE(shown("mcc/soul_bt"));
  EXPECT_FALSE(shown("mcc/sect_no1_bt"));
  EXPECT_FALSE(shown("mcc/hua_bt"));

  // Masteries all at level 0 have no line either.
  store()["playerInnerMastery"] = {{"6", 0}, {"8", 0}};
  // Closed and opened again so that the card is filled from the changed store.
  panel().clickBack();
  open();
  EXPECT_EQ(text("mcc/ss_txt"), "");
}

// In states 1 and 4 the line follows the seconds left: above 3600 it is 还不想回家, from 3600 down to
// 1801 很久才回家, at 1800 快回家了, at 600 and below 马上回家. States 2 and 3 read 家中休息 whatever time is left,
// as 3 with 9999 shows.
TEST_F(CharacterTest, TheStateLineFollowsTheStateAndTheTimeLeft) {
  struct Case {
    long long state, left;
    const char* line;
  } cases[] = {{1, 3601, "还不想回家"}, {1, 3600, "很久才回家"}, {4, 1801, "很久才回家"}, {1, 1800, "快回家了"},
               {4, 600, "马上回家"},    {1, 0, "马上回家"},     {3, 9999, "家中休息"},  {2, 0, "家中休息"}};
  open();
  for (const Case& c : cases) {
    store()["state"] = c.state;
    store()["playerInfo"]["test_out_left_time"] = c.left;
    panel().setState();
    EXPECT_EQ(text("mcc/state_txt"), c.line) << c.state << " " << c.left;
  }
  // A state the poll has not written yet leaves the line as it was.
  store()["state"] = 0;
  panel().setState();
  EXPECT_EQ(text("mcc/state_txt"), "家中休息");
}

// The line is kept in the panel and not only in its text field, so setState may come before the
// panel is opened. 700 seconds give 快回家了; state 0 then writes nothing, and opening shows the kept
// line.
TEST_F(CharacterTest, ThePollsStateCallWorksBeforeThePanelIsShown) {
  store()["state"] = 1;
  store()["playerInfo"]["test_out_left_time"] = 700;
  panel().setState();
  EXPECT_EQ(panel().stateText(), "快回家了");
  store()["state"] = 0;
  open();
  EXPECT_EQ(text("mcc/state_txt"), "快回家了");
}

TEST_F(CharacterTest, EachButtonOpensItsScreen) {
  // sound says whether the tap is expected to make a click, since some of these buttons are
  // silent.
  struct Case {
    const char* button;
    std::function<bool()> isOpen;
    bool sound;
  } cases[] = {
      {"two_mc", [] { return ZhuangBei::getInstance().parent() != nullptr; }, true},
      {"wx_bt", [] { return WuGongMc::getInstance().parent() != nullptr && WuGongMc::getInstance().showType == WuGongMc::kView; }, true},
      {"ng_bt", [] { return NeiGong::getInstance().parent() != nullptr; }, true},
      {"jm_bt", [] { return JingMai::getInstance().parent() != nullptr; }, true},
      {"zj_bt", [] { return ZhuanJing::getInstance().parent() != nullptr; }, false},
      {"lz_bt", [] { return LianZhao::getInstance().parent() != nullptr; }, false},
      {"baishi_mc", [] { return BaiShi::getInstance().parent() != nullptr; }, true},
      {"zhuangBan_mc", [] { return ZhuangBan::getInstance().isOpen(); }, false},
      {"chongwu_mc", [] { return ChongWuXinXi::getInstance().isOpen(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open();
    // Taken after open, so that only what the tap itself plays is counted.
    const size_t sounds = app.audio().log.size();
    ASSERT_TRUE(tap(std::string("mcc/") + c.button));
    EXPECT_EQ(app.audio().log.size() > sounds, c.sound);
    EXPECT_TRUE(c.isOpen());
    EXPECT_TRUE(panel().isOpen()) << "the card stays under the screen it opened";
    // Removes whatever screen the row opened. The panel goes with it, so it is put back for
    // clickBack to close.
    top().removeChildren();
    top().addChild(panel().ptr());
    panel().clickBack();
  }
  // The last row opened the pet screen, and 7 is the pet that take gives child 1.
  EXPECT_EQ(rt::jint(ChongWuXinXi::getInstance().pet(), "id"), 7);
}

// Here the panel goes when the new screen opens, where the buttons in the test before leave it
// standing.
TEST_F(CharacterTest, TheTitleButtonOpensTheAchievementsAndClosesThePanel) {
  open();
  ASSERT_TRUE(tap("mcc/title_mc"));
  EXPECT_TRUE(ChengJiu::getInstance().isOpen());
  EXPECT_FALSE(panel().isOpen());
}

// Below level 6 the button only shows a message, even for a child with a sect. From 6 on the
// child's record picks the screen: a sect_id opens MenPaiXT, a sect of its own in sect_build_data
// opens MenPaiZJ, and neither opens MenPaiXZ.
TEST_F(CharacterTest, TheSectButtonWaitsForLevelSixThenOpensTheChildsSectScreen) {
  struct Case {
    long long lv;
    const char* baby;
    std::function<bool()> opened;
  } cases[] = {
      {5, R"({"sect_id": 1})", [] { return MenPaiXT::getInstance().parent() != nullptr; }},
      {6, R"({"sect_id": 1})", [] { return MenPaiXT::getInstance().parent() != nullptr; }},
      {6, R"({"sect_id": 0, "sect_build_data": {"sect": {"name": "青萝门", "camp": 3}}})",
       [] { return MenPaiZJ::getInstance().parent() != nullptr; }},
      {7, R"({"sect_id": 0, "sect_build_data": []})", [] { return MenPaiXZ::getInstance().parent() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    // A screen left on the layer by an earlier row would count as opened and spoil the check.
    top().removeChildren();
    store()["playerInfo"]["lv"] = c.lv;
    baby() = Json::parse(c.baby);
    open();
    ASSERT_TRUE(tap("mcc/guild_mc"));
    if (c.lv < 6) {
      EXPECT_EQ(TiShi::getInstance().text(), "6级后才能开启门派功能哦");
      EXPECT_TRUE(panel().isOpen());
      EXPECT_FALSE(c.opened());
      // The refusal leaves both the box and the panel open, so both are closed for the next row.
      ok();
      panel().clickBack();
    } else {
      EXPECT_TRUE(c.opened());
      EXPECT_FALSE(panel().isOpen());
    }
  }
}

// With sect_id 1 the name and camp come from the config list, where camp 2 reads 正. With sect_id 0
// they come from the sect in the child's own sect_build_data.
TEST_F(CharacterTest, TheSectAndCampTextsComeFromTheChildsSect) {
  baby()["sect_id"] = 1;
  open();
  EXPECT_EQ(text("mcc/guild_mc/txt"), "少林派");
  EXPECT_EQ(text("mcc/camp_txt"), "正");
  panel().clickBack();
  baby() = Json::parse(R"({"sect_id": 0, "sect_build_data": {"sect": {"name": "青萝门", "camp": 9}}})");
  open();
  EXPECT_EQ(text("mcc/guild_mc/txt"), "青萝门");
  EXPECT_EQ(text("mcc/camp_txt"), "") << "a camp past the table reads empty";
}

// take maps the child to its pet and data maps the pet to its record. With no pet for child 1 the
// message comes up; with pet 8 named but no record for it, nothing opens and nothing is said.
TEST_F(CharacterTest, ThePetButtonWantsADeployedPetWithARecord) {
  struct Case {
    const char* pets;
    bool opens;
    const char* message;
  } cases[] = {
      {R"({"take": {"1": 7}, "data": {"7": {"id": 7, "name": "小白"}}})", true, ""},
      {R"({"take": {"1": 8}, "data": {"7": {"id": 7}}})", false, ""},
      {R"({"take": {"2": 7}, "data": {"7": {"id": 7}}})", false, "没有上阵的宠物"},
      {R"({"take": 0, "data": []})", false, "没有上阵的宠物"},
      {R"([])", false, "没有上阵的宠物"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pets);
    top().removeChildren();
    store()["info"]["pet_list"] = Json::parse(c.pets);
    open();
    ASSERT_TRUE(tap("mcc/chongwu_mc"));
    EXPECT_EQ(ChongWuXinXi::getInstance().isOpen(), c.opens);
    // *c.message is the first character, so an empty string stands for no message expected.
    EXPECT_EQ(TiShi::getInstance().isOpen(), *c.message != 0);
    if (*c.message) {
      EXPECT_EQ(TiShi::getInstance().text(), c.message);
    }
    ok();
    if (ChongWuXinXi::getInstance().isOpen()) ChongWuXinXi::getInstance().clickBack();
    panel().clickBack();
  }
}

// The time left is rounded up to whole hours: 7300 seconds make 3, 3600 make exactly 1, and an end
// already past gives 0 and no negative count. Effect 12 has no name, so only its value is left,
// 0.15 written as 15%.
TEST_F(CharacterTest, TheSoulPopupWordsTheBuffAndClosesOnATouch) {
  struct Case {
    double etime;
    long long effect;
    const char* time;
    const char* effectText;
  } cases[] = {{7300, 2, "3小时", "破甲+15%"}, {3600, 11, "1小时", "属性特技+15%"}, {-100, 12, "0小时", "+15%"}};
  // now is in milliseconds and etime in seconds. This is second 1000, so the rows add 1000 to the
  // time they want left.
  appShell.now = 1000 * 1000.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    store()["info"]["soul_buff"]["etime"] = c.etime + 1000;
    store()["info"]["soul_buff"]["addEffect"]["k"] = c.effect;
    open();
    ASSERT_TRUE(tap("mcc/soul_bt"));
    run(400);
    EXPECT_TRUE(shown("soul_mc"));
    EXPECT_EQ(text("soul_mc/name_txt"), "血刀老祖");
    EXPECT_EQ(text("soul_mc/attr_txt"), "力+12");
    EXPECT_EQ(text("soul_mc/effect_txt"), c.effectText);
    EXPECT_EQ(text("soul_mc/time_txt"), c.time);
    ASSERT_TRUE(app.tapObject(app.find("top/RenWuXinXi/RWXX_MC/soul_mc")));
    EXPECT_FALSE(shown("soul_mc"));
    panel().clickBack();
  }
}

// Both buttons fill the same sect_no1_mc clip, so the first medal is closed before the second is
// opened. Medal effects are numbered differently from the soul buff's: 破甲 is 3 here and 2 there.
TEST_F(CharacterTest, TheTwoMedalsShareOnePopup) {
  open();
  ASSERT_TRUE(tap("mcc/sect_no1_bt"));
  run(400);
  EXPECT_EQ(text("sect_no1_mc/title_txt"), "朱雀使");  // rank 2 x level 3
  EXPECT_EQ(text("sect_no1_mc/attr_txt"), "回春+5%\n破甲+10%\n");
  ASSERT_TRUE(app.tapObject(app.find("top/RenWuXinXi/RWXX_MC/sect_no1_mc")));
  EXPECT_FALSE(shown("sect_no1_mc"));
  ASSERT_TRUE(tap("mcc/hua_bt"));
  run(400);
  // Rank 1 gives 独孤求败 and lvId 2 gives 白银 from lv_name; the dash joins the two.
  EXPECT_EQ(text("sect_no1_mc/title_txt"), "独孤求败-白银");
  EXPECT_EQ(text("sect_no1_mc/attr_txt"), "连击+20%\n");
}

// Past the tables the sect title is empty, and the server title keeps just the dash between its
// two missing parts. An effect without a name still prints its value. The product of
// 9007199254740991 with itself would not fit 64 bits, so rank and level need a range check before
// any arithmetic that combines them.
TEST_F(CharacterTest, MedalNumbersPastTheirTablesReadEmpty) {
  struct Case {
    const char* medal;
    const char* button;
    const char* title;
    const char* lines;
  } cases[] = {
      {R"({"data": {"rank": 3, "lvId": 3}, "effect": {"6": 0.1}})", "sect_no1_bt", "", "+10%\n"},
      {R"({"data": {"rank": 9007199254740991, "lvId": 9007199254740991}, "effect": []})", "sect_no1_bt", "", ""},
      {R"({"data": {"rank": 5, "lvId": 9}, "effect": {"0": 0.1}})", "hua_bt", "-", "+10%\n"},
      {R"({"data": "x"})", "hua_bt", "-", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.medal);
    // Both medals get the same record, and the row's button decides which wording is read.
    store()["info"]["medal_sect"] = Json::parse(c.medal);
    store()["info"]["medal_server"] = Json::parse(c.medal);
    open();
    ASSERT_TRUE(tap(std::string("mcc/") + c.button));
    EXPECT_EQ(text("sect_no1_mc/title_txt"), c.title);
    EXPECT_EQ(text("sect_no1_mc/attr_txt"), c.lines);
    panel().clickBack();
  }
}

TEST_F(CharacterTest, TheFiveElementPopupClosesOnlyByItsButtonAndHasHelp) {
  open(Json{{"main_attr", 1}, {"attrs", {{"1", 3}}}});
  ASSERT_TRUE(tap("mcc/wuXing_bt"));
  run(400);
  EXPECT_TRUE(shown("wuXing_mc"));
  EXPECT_EQ(text("wuXing_mc/now_attr_txt"), "土");
  ASSERT_TRUE(tap("wuXing_mc/help_bt"));
  EXPECT_TRUE(DianJiBangZhu::getInstance().isOpen());
  EXPECT_EQ(DianJiBangZhu::getInstance().page(), 12);
  // The help page is closed first, then the popup under it by its own button.
  ASSERT_TRUE(app.tapObject(rt::child<rt::DisplayObject>(DianJiBangZhu::getInstance().view().get(), "close_mc")));
  ASSERT_TRUE(tap("wuXing_mc/close_mc"));
  EXPECT_FALSE(shown("wuXing_mc"));
}

// Opens the exchange for pool 2, so the rows are the other three pools. Each step takes 2 from its
// source and is worth 1 point: pool 1 goes 5, 3, 1 and pool 4 goes 2, 0, so two steps and one step
// make 3 points.
TEST_F(CharacterTest, TheExchangeStepsByTwoAndSendsWhatWasStepped) {
  open(Json{{"dayAct", pools(5, 1, 9, 2)}});
  ASSERT_TRUE(tap("mcc/add_bt2"));
  run(400);
  EXPECT_EQ(text("exchangeMc/title_txt"), "兑换外出体力");
  EXPECT_EQ(text("exchangeMc/all_num_txt"), "");
  // Rows: pools 1, 3 and 4.
  EXPECT_EQ(text("exchangeMc/mc1/txt1"), "出游体力");
  EXPECT_EQ(text("exchangeMc/mc2/txt1"), "挂机体力");
  EXPECT_EQ(text("exchangeMc/mc3/num1"), "2");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap("exchangeMc/mc1/add_bt"));  // 5 -> 3 -> 1, the third is refused
  ASSERT_TRUE(tap("exchangeMc/mc3/add_bt"));
  ASSERT_TRUE(tap("exchangeMc/mc3/add_bt"));  // 2 -> 0, then nothing
  ASSERT_TRUE(tap("exchangeMc/mc3/dec_bt"));
  ASSERT_TRUE(tap("exchangeMc/mc3/add_bt"));
  // A true result from tap says only that the button took the touch; whether the step counted is
  // seen in the numbers below.
  ASSERT_TRUE(tap("exchangeMc/mc2/dec_bt"));  // nothing stepped yet: refused
  EXPECT_EQ(text("exchangeMc/mc1/num_txt"), "2");
  EXPECT_EQ(text("exchangeMc/mc1/num1"), "1");
  EXPECT_EQ(text("exchangeMc/mc3/num1"), "0");
  EXPECT_EQ(text("exchangeMc/all_num_txt"), "兑换点数:3");
  ASSERT_TRUE(tap("exchangeMc/yes_bt"));
  const auto* req = app.http().find("DayActExchange");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("to"), "map");
  EXPECT_EQ(req->field("from_type"), "leftCleanCDTimes,hang,story");
  // from_num carries the stamina taken and not the points, in the order of from_type: two steps
  // are 4, no step is 0, one step is 2.
  EXPECT_EQ(req->field("from_num"), "4,0,2");

  // Refused: the popup stays with its steps.
  ASSERT_TRUE(app.http().refuse("DayActExchange", 1, "err"));
  ok();
  EXPECT_TRUE(shown("exchangeMc"));
  EXPECT_EQ(text("exchangeMc/all_num_txt"), "兑换点数:3");
  ASSERT_TRUE(tap("exchangeMc/yes_bt"));
  // The reply holds new balances and not differences: pool 2 goes from 1 to 4 by the 3 points.
  ASSERT_TRUE(app.http().ok("DayActExchange", pools(1, 4, 9, 0)));
  EXPECT_EQ(TiShi::getInstance().text(), "体力兑换成功");
  EXPECT_FALSE(shown("exchangeMc"));
  EXPECT_EQ(text("mcc/jiashu_txt2"), "4");
  EXPECT_EQ(rt::jint(store()["info"], "leftCleanCDTimes"), 1);
  // The travel stamina is kept in two places, the store's info and the panel's own pools, and both
  // must follow the reply.
  EXPECT_EQ(rt::jint(panel().pools(), "leftCleanCDTimes"), 1);
}

// Pool 1 is the target here, so mc1 is the map pool. Its one step is dropped by the cancel, and
// num_txt is 0 on reopening. The hang pool is empty and cannot be stepped, yet yes still sends the
// request, with three zeros.
TEST_F(CharacterTest, AnExchangeWithoutStepsSendsZerosAndCancelStartsOver) {
  open(Json{{"dayAct", pools(1, 6, 0, 3)}});
  ASSERT_TRUE(tap("mcc/add_bt1"));
  ASSERT_TRUE(tap("exchangeMc/mc1/add_bt"));
  ASSERT_TRUE(tap("exchangeMc/no_bt"));
  EXPECT_FALSE(shown("exchangeMc"));
  ASSERT_TRUE(tap("mcc/add_bt1"));
  ASSERT_TRUE(tap("exchangeMc/mc2/add_bt"));  // pool 3 holds 0
  EXPECT_EQ(text("exchangeMc/mc1/num_txt"), "0");
  ASSERT_TRUE(tap("exchangeMc/yes_bt"));
  const auto* req = app.http().find("DayActExchange");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("to"), "leftCleanCDTimes");
  EXPECT_EQ(req->field("from_type"), "map,hang,story");
  EXPECT_EQ(req->field("from_num"), "0,0,0");
}

TEST_F(CharacterTest, HelpButtonsTellWhatEachPoolIs) {
  open();
  ASSERT_TRUE(tap("mcc/help_bt3"));
  EXPECT_EQ(TiShi::getInstance().text(),
            "挂机体力-可用于梦入江湖挂机获得装备宝石,也可用于后山梦入幻境捕抓灵宠,每小时可恢复一点体力");
  ok();
  ASSERT_TRUE(tap("mcc/tianFu_mc"));
  EXPECT_EQ(TiShi::getInstance().text(), "天赋功能暂未开通");
}

TEST_F(CharacterTest, RenameSendsTheNameAndBooksTheReply) {
  open();
  ASSERT_TRUE(tap("mcc/modify_bt"));
  XiuGaiMingZi& dialog = XiuGaiMingZi::getInstance();
  // The event is dispatched on the dialog by hand, which is how a new name reaches the panel.
  GameEvent named(GameEvent::MODIFY_NAME);
  named.data = "林小月";
  dialog.dispatchEvent(named);
  const auto* req = app.http().find("BabyName");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("name"), "林小月");
  EXPECT_EQ(req->field("baby"), "1");

  // Refused: the dialog stays and the panel still listens.
  ASSERT_TRUE(app.http().refuse("BabyName", 1, "err"));
  ok();
  dialog.dispatchEvent(named);
  // The balance comes as text and must be stored as a number, which the comparison with Json(4230)
  // checks.
  ASSERT_TRUE(app.http().ok("BabyName", {{"name", "林小月"}, {"coin", "4230"}}));
  EXPECT_EQ(TiShi::getInstance().text(), "恭喜,名字修改成功！");
  EXPECT_EQ(rt::jstr(baby(), "nickname"), "林小月");
  EXPECT_EQ(rt::jstr(store()["playerInfo"], "nickname"), "林小月");
  EXPECT_EQ(store()["playerInfo"]["coin"], Json(4230));
  EXPECT_EQ(text("mcc/name_txt"), "林小月");
  // Once each, although the name was sent twice: the refused try must not refresh the coin or the
  // character.
  EXPECT_EQ(appShell.count("setCoin"), 1u);
  EXPECT_EQ(appShell.count("setRenWu"), 1u);
  // The panel stopped listening: a later name from the dialog sends nothing.
  dialog.dispatchEvent(named);
  // The count is 0 although two requests went out before, so it covers those still unanswered; a
  // new one would make it 1.
  EXPECT_EQ(app.http().count("BabyName"), 0u);
}

// A rename reply without the coin balance (or with one that is no number) keeps the stored
// coin, as the family's rename and the forging replies do; the name is taken all the same.
TEST_F(CharacterTest, ARenameReplyWithoutTheCoinKeepsTheStoredCoin) {
  const Json replies[] = {{{"name", "林小月"}}, {{"name", "林小月"}, {"coin", nullptr}}, {{"name", "林小月"}, {"coin", "?"}}};
  for (const Json& reply : replies) {
    SCOPED_TRACE(reply.dump());
    // Set again for each reply, so that one row's result cannot pass for the next one's.
    store()["playerInfo"]["coin"] = 5230;
    open();
    ASSERT_TRUE(tap("mcc/modify_bt"));
    GameEvent named(GameEvent::MODIFY_NAME);
    named.data = "林小月";
    XiuGaiMingZi::getInstance().dispatchEvent(named);
    ASSERT_TRUE(app.http().ok("BabyName", reply));
    EXPECT_EQ(rt::jstr(store()["playerInfo"], "nickname"), "林小月");
    EXPECT_EQ(store()["playerInfo"]["coin"], Json(5230));
    ok();
    ASSERT_TRUE(tap("mcc/close_mc"));
    run(400);
  }
}

// ===================== the sheet =====================

TEST_F(CharacterTest, TheSheetTotalsTheSourcesAndTheBreakdownTakesSbOrS) {
  Json d = detailOf({{"e", {12, 6, 0, 3, 4}}, {"i", {10, 2, 2, 2, 2}}, {"t", {0, 5, 0, 0, 0}}, {"s", {4, 1, 1, 1, 1}},
                     {"m", {3, 1, 1, 1, 1}}, {"a", {1, 0, 0, 0, 0}}, {"sb", {0, 7, 0, 0, 0}}, {"p", {6, 2, 0, 0, 0}},
                     {"mc", {2, 0, 0, 0, 0}}, {"em", {2, 0, 0, 0, 0}}, {"d", {5, 0, 0, 0, 0}}});
  // Only hp and str have a record in b, so int starts from 0 and reaches its total of 4 as 2 + 1 +
  // 1 from the other maps.
  d["b"] = {{"hp", {{"real", 20}, {"self", 16}, {"max", 300}}}, {"str", {{"real", 24}, {"self", 20}, {"max", 80}}}};
  struct Case {
    // The hp value in sb decides for the whole breakdown. At 0 the fifth place shows s, 4 for hp
    // and 1 for str, even though sb has 7 for str; at 3 it shows sb, 3 and 7. The totals add both
    // maps in either case, so str is 48 in both rows.
    double sbHp;
    const char* hpLine;
    const char* strLine;
  } cases[] = {{0, "20/12/10/0/4/3/1/6/2", "24/6/2/5/1/1/0/2/0"}, {3, "20/12/10/0/3/3/1/6/2", "24/6/2/5/7/1/0/2/0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sbHp);
    d["sb"]["hp"] = c.sbHp;
    open();
    openSheet(d);
    EXPECT_TRUE(panel().sheetOpen());
    // 65 with sb at 0 and 68 with 3. The breakdown line does not list every term, so its numbers
    // add up to less.
    const double hp = 20 + 12 + 10 + 0 + 4 + 3 + 1 + c.sbHp + 6 + 2 + 2 + 5;
    EXPECT_EQ(text("info_mc/hp_txt"), std::to_string(static_cast<int>(hp)));
    EXPECT_EQ(text("info_mc/detailMc/hp_txt"), std::to_string(static_cast<int>(hp)));
    EXPECT_EQ(text("info_mc/str_txt"), "48");
    EXPECT_EQ(text("info_mc/int_txt"), "4") << "an attribute without its own record counts 0";
    EXPECT_EQ(text("info_mc/e_hp"), "12");
    // A source that gives nothing is left blank and not written as 0.
    EXPECT_EQ(text("info_mc/e_int"), "");
    // The last part is what the sources add to the real value of 20: 65 - 20 = 45.
    EXPECT_EQ(text("info_mc/max_hp_txt"), "16/300/" + std::to_string(static_cast<int>(hp) - 20));
    EXPECT_EQ(text("info_mc/detailMc/max_hp_txt"), c.hpLine);
    EXPECT_EQ(text("info_mc/detailMc/max_str_txt"), c.strLine);
    panel().clickBack();
  }
}

// Life is 15 x hp + 1000 x (level - 1). The hp total is cut to a whole number first: at level 6,
// 20.7 counts as 20 and gives 300 + 5000 = 5300, where the uncut value would add 310.5.
TEST_F(CharacterTest, LifeIsFifteenPerTotalHpAndAThousandPerLevel) {
  struct Case {
    long long lv;
    double hp;
    const char* life;
  } cases[] = {{1, 20, "300"}, {2, 20, "1300"}, {6, 20.7, "5300"}, {1, 0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.life);
    store()["playerInfo"]["lv"] = c.lv;
    open();
    openSheet(detailOf({{"e", {c.hp, 0, 0, 0, 0}}}));
    EXPECT_EQ(text("info_mc/life_txt"), c.life);
    panel().clickBack();
  }
}

TEST_F(CharacterTest, TheSheetShowsNameLabelAptitudeAndWornPieces) {
  ZhuangBei& worn = ZhuangBei::getInstance();
  // The sheet takes the worn pieces from ZhuangBei and not from the reply, which is empty here.
  // init runs before place 4 is written by hand.
  worn.init();
  worn.equips[4] = {{"tpl_eid", 24013}};
  worn.equipInfos[4] = {{"name", "龙泉剑"}};
  open();
  openSheet(Json::object());
  EXPECT_EQ(text("info_mc/name_txt"), "萧青萝");
  EXPECT_EQ(text("info_mc/label_bt/txt"), "古灵精怪");
  EXPECT_EQ(text("info_mc/zz_mc/txt"), "武徒");
  auto* sword = dynamic_cast<rt::TextField*>(app.find("top/RenWuXinXi/RWXX_MC/info_mc/equip_4"));
  EXPECT_EQ(sword->text(), "龙泉剑");
  // tpl_eid 24013 goes with colour 3; a place with nothing worn reads 暂无 in colour 0.
  EXPECT_EQ(sword->textColor(), GameGlobals::equipColor(3));
  auto* cap = dynamic_cast<rt::TextField*>(app.find("top/RenWuXinXi/RWXX_MC/info_mc/equip_1"));
  EXPECT_EQ(cap->text(), "暂无");
  EXPECT_EQ(cap->textColor(), GameGlobals::equipColor(0));
  // The sheet closes alone; the card stays.
  ASSERT_TRUE(tap("info_mc/back"));
  EXPECT_FALSE(panel().sheetOpen());
  EXPECT_TRUE(panel().isOpen());
}

TEST_F(CharacterTest, ARefusedDetailLeavesTheSheetClosed) {
  open();
  ASSERT_TRUE(tap("mcc/show_bt"));
  ASSERT_TRUE(app.http().refuse("AttrDetail", 1, "err"));
  EXPECT_FALSE(panel().sheetOpen());
}

// Every 100 points make a realm and the rest are its layers, so 215 is realm 3, layer 15. The
// damage is 0.3 per point, 64.5 for 215, and the experience needed is 10 times the realm, here 30.
// Realm 11 is written in digits.
TEST_F(CharacterTest, WeaponLinesAndDamageByPoints) {
  struct Case {
    long long points;
    const char* line;
    const char* damage;
    const char* need;
  } cases[] = {{0, "一境0层", "剑类伤害增加0点", "/10"},      {7, "一境7层", "剑类伤害增加2.1点", "/10"},
               {10, "一境10层", "剑类伤害增加3.0点", "/10"},  {100, "二境0层", "剑类伤害增加30.0点", "/20"},
               {215, "三境15层", "剑类伤害增加64.5点", "/30"}, {1000, "11境0层", "剑类伤害增加300.0点", "/110"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    store()["weapon_lv"]["2"] = c.points;
    open();
    openSheet(Json::object());
    EXPECT_EQ(text("info_mc/exp_2"), c.line);
    ASSERT_TRUE(tap("info_mc/show_bt2"));
    ASSERT_TRUE(tap("info_mc/detailMc2/tech_bt2"));
    run(400);
    EXPECT_EQ(text("info_mc/detailMc2/show_mc/title_txt"), "剑类");
    EXPECT_EQ(text("info_mc/detailMc2/show_mc/lv_txt"), c.line);
    EXPECT_EQ(text("info_mc/detailMc2/show_mc/add_txt"), c.damage);
    // The 8 is weapon_exp of weapon 2, which no row changes.
    EXPECT_EQ(text("info_mc/detailMc2/show_mc/exp_txt"), std::string("8") + c.need);
    panel().clickBack();
  }
}

TEST_F(CharacterTest, HintsTurnEveryTenSecondsAndStopOnEveryClose) {
  // Three ways to leave the hints: the popup's back button, showing the panel again, and closing
  // it. Each has to stop the timer by itself.
  const std::function<void(CharacterTest&)> closes[] = {
      [](CharacterTest& t) { ASSERT_TRUE(t.tap("info_mc/detailMc2/back")); },
      [](CharacterTest& t) { t.panel().show(*GameGlobals::top); },
      [](CharacterTest& t) { t.panel().clickBack(); },
  };
  for (size_t i = 0; i < std::size(closes); ++i) {
    SCOPED_TRACE(i);
    open();
    openSheet(Json::object());
    ASSERT_TRUE(tap("info_mc/show_bt2"));
    EXPECT_EQ(panel().hint(), 1);
    EXPECT_EQ(text("info_mc/detailMc2/hint/txt"), "梦入江湖，可提升你对武器的领悟，每小时能增涨3点经验。");
    run(10000);
    EXPECT_EQ(panel().hint(), 2);
    // Four more turns of ten seconds: 3, 4, 5 and round to 1.
    run(40000);
    EXPECT_EQ(panel().hint(), 1) << "back to the first after the fifth";
    closes[i](*this);
    EXPECT_FALSE(panel().hintRunning());
    // Time for two turns; a timer still running would have moved the hint on to 3.
    run(20000);
    EXPECT_EQ(panel().hint(), 1);
    panel().clickBack();
  }
  // Opened twice without a close between: one timer still.
  open();
  openSheet(Json::object());
  ASSERT_TRUE(tap("info_mc/show_bt2"));
  panel().clickBack();
  open();
  openSheet(Json::object());
  ASSERT_TRUE(tap("info_mc/show_bt2"));
  // With two timers running the hint would be at 3 after these ten seconds.
  run(10000);
  EXPECT_EQ(panel().hint(), 2);
}

TEST_F(CharacterTest, TheSpecialSkillClaimBooksTheRewardAndClosesThePanel) {
  open();
  openSheet(Json::object());
  EXPECT_EQ(text("info_mc/tj_txt"), "铜皮铁骨");
  EXPECT_EQ(text("info_mc/tj_show_1"), "体+20");
  EXPECT_EQ(text("info_mc/tj_show_2"), "???");
  // The pointer is used again after the close and reopen below, since the singleton panel shows
  // the same clip. Frame 1 means not claimed, frame 2 claimed.
  auto* claim = dynamic_cast<rt::MovieClip*>(app.find("top/RenWuXinXi/RWXX_MC/info_mc/teJi_bt"));
  EXPECT_EQ(claim->currentFrame(), 1);
  ASSERT_TRUE(tap("info_mc/teJi_bt"));
  // A refusal leaves the button at frame 1 and able to send the claim again.
  ASSERT_TRUE(app.http().refuse("BabySpskill", 1, "err"));
  ok();
  EXPECT_EQ(claim->currentFrame(), 1);
  ASSERT_TRUE(tap("info_mc/teJi_bt"));
  ASSERT_TRUE(app.http().ok("BabySpskill", {{"award", {{"award", "coin"}, {"num", 5000}}}}));
  EXPECT_EQ(rt::jint(baby(), "sp_skill_status"), 1);
  EXPECT_TRUE(HuoDeWuPing::getInstance().parent() != nullptr);
  EXPECT_FALSE(panel().isOpen());
  // Reopened: claimed.
  top().removeChildren();
  open();
  openSheet(Json::object());
  EXPECT_EQ(claim->currentFrame(), 2);
  EXPECT_FALSE(claim->mouseEnabled) << "inert once claimed";
}

// With no skill every line reads 无 and the claim button is hidden until the wash gives one.
TEST_F(CharacterTest, WithoutASpecialSkillTheWashGivesOne) {
  baby()["sp_skill"] = 0;
  open();
  openSheet(Json::object());
  for (const char* n : {"tj_txt", "tj_show_1", "tj_show_2", "tj_show_3"}) EXPECT_EQ(text(std::string("info_mc/") + n), "无");
  EXPECT_FALSE(shown("info_mc/teJi_bt"));
  ASSERT_TRUE(tap("info_mc/l_teJi_bt"));
  EXPECT_EQ(TiShi::getInstance().text(), "洗髓将会改变当前娃的特技，并消耗一颗洗髓丹，确定使用吗？");
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  const auto* req = app.http().find("UseSundries");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("id"), "5011");
  EXPECT_EQ(req->field("num"), "1");
  ASSERT_TRUE(app.http().ok("UseSundries", {{"sp_skill_id", 3}}));
  EXPECT_EQ(TiShi::getInstance().text(), "萧青萝的特技发生了变化，当前特技为：\n身轻如燕");
  EXPECT_EQ(rt::jint(baby(), "sp_skill"), 3);
  EXPECT_EQ(text("info_mc/tj_txt"), "身轻如燕");
  EXPECT_TRUE(shown("info_mc/teJi_bt"));
  // The skill from the wash starts unclaimed, so the button is back at frame 1.
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(app.find("top/RenWuXinXi/RWXX_MC/info_mc/teJi_bt"))->currentFrame(), 1);
  EXPECT_EQ(rt::jint(store()["items"][0], "num"), 1);
}

// Replies that leave out what they report keep what is stored: the exchange without the
// travel stamina, the special-skill claim without its award (no empty popup; the skill is
// claimed all the same) and the wash without the new skill (the pill is spent).
TEST_F(CharacterTest, RepliesWithoutTheirFieldsKeepWhatIsStored) {
  store()["info"]["leftCleanCDTimes"] = 5;
  open(Json{{"dayAct", pools(5, 1, 9, 2)}});
  ASSERT_TRUE(tap("mcc/add_bt2"));
  ASSERT_TRUE(tap("exchangeMc/mc1/add_bt"));
  ASSERT_TRUE(tap("exchangeMc/yes_bt"));
  // The travel stamina is left out. Although the step took 2 from it in the popup, store and card
  // stay at 5, while the map pool takes its new 3.
  ASSERT_TRUE(app.http().ok("DayActExchange", {{"map", {{"power", 3}}}, {"hang", {{"power", 9}}}, {"story", {{"vim", 2}}}}));
  EXPECT_EQ(rt::jint(store()["info"], "leftCleanCDTimes"), 5);
  EXPECT_EQ(text("mcc/jiashu_txt1"), "5");
  EXPECT_EQ(text("mcc/jiashu_txt2"), "3");
  ok();

  // A missing, an empty and a null award must all count as none.
  for (const Json& reply : {Json::object(), Json{{"award", Json::array()}}, Json{{"award", nullptr}}}) {
    SCOPED_TRACE(reply.dump());
    // The row before has claimed the skill, and a claimed button is inert, so the status is set
    // back.
    baby()["sp_skill_status"] = 0;
    top().removeChildren();
    open();
    openSheet(Json::object());
    ASSERT_TRUE(tap("info_mc/teJi_bt"));
    ASSERT_TRUE(app.http().ok("BabySpskill", reply));
    EXPECT_EQ(rt::jint(baby(), "sp_skill_status"), 1);
    EXPECT_EQ(HuoDeWuPing::getInstance().parent(), nullptr) << "no popup without an award";
    EXPECT_FALSE(panel().isOpen());
  }

  top().removeChildren();
  open();
  openSheet(Json::object());
  ASSERT_TRUE(tap("info_mc/l_teJi_bt"));
  ASSERT_TRUE(app.tap(tishi("yes_bt")));
  // Success alone spends the item, 2 becoming 1, even though no skill came back and skill 2 stays.
  ASSERT_TRUE(app.http().ok("UseSundries", Json::object()));
  EXPECT_EQ(rt::jint(baby(), "sp_skill"), 2);
  EXPECT_EQ(text("info_mc/tj_txt"), "铜皮铁骨");
  EXPECT_EQ(rt::jint(store()["items"][0], "num"), 1) << "the pill is spent";
  EXPECT_TRUE(panel().isOpen());
}

TEST_F(CharacterTest, TheLabelIsSentOnlyWhenChangedWithThePickedGroup) {
  open();
  openSheet(Json::object());
  ASSERT_TRUE(tap("info_mc/label_bt"));
  run(400);
  EXPECT_EQ(text("info_mc/labelMc/label_txt"), "古灵精怪");
  ASSERT_TRUE(tap("info_mc/labelMc/yes_bt"));
  EXPECT_EQ(app.http().count("BabyLable"), 0u) << "the unchanged label";
  EXPECT_FALSE(shown("info_mc/labelMc"));

  ASSERT_TRUE(tap("info_mc/label_bt"));
  queueRandoms(app.rt(), {0.1, 0.9});  // the first group, its second word
  ASSERT_TRUE(tap("info_mc/labelMc/rn_bt"));
  EXPECT_EQ(text("info_mc/labelMc/label_txt"), "调皮捣蛋");
  ASSERT_TRUE(tap("info_mc/labelMc/yes_bt"));
  const auto* req = app.http().find("BabyLable");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->field("lable"), "调皮捣蛋");
  // The groups count from one, so the first group is sent as 1 and replaces the stored lable_id of
  // 2.
  EXPECT_EQ(req->field("lable_id"), "1");
  ASSERT_TRUE(app.http().ok("BabyLable", {{"lable", "调皮捣蛋"}}));
  EXPECT_EQ(rt::jstr(store()["info"], "lable"), "调皮捣蛋");
  EXPECT_EQ(rt::jint(store()["info"], "lable_id"), 1);
  EXPECT_EQ(text("info_mc/label_bt/txt"), "调皮捣蛋");
}

TEST_F(CharacterTest, TheAptitudeButtonLeavesTheSheetForTheMasters) {
  open();
  openSheet(Json::object());
  ASSERT_TRUE(tap("info_mc/zz_mc"));
  EXPECT_FALSE(panel().sheetOpen());
  EXPECT_TRUE(BaiShi::getInstance().parent() != nullptr);
}

TEST_F(CharacterTest, ReopeningHidesTheSheetAndThePopups) {
  open();
  // This popup, the sheet and the weapon popup are all open when clickBack closes the panel, and
  // the next open must not bring them back.
  ASSERT_TRUE(tap("mcc/wuXing_bt"));
  openSheet(Json::object());
  ASSERT_TRUE(tap("info_mc/show_bt2"));
  panel().clickBack();
  open();
  // Reads each clip's own visible flag, so detailMc2 has to be hidden itself and cannot pass just
  // because info_mc around it is.
  for (const char* p : {"wuXing_mc", "soul_mc", "sect_no1_mc", "exchangeMc", "info_mc", "info_mc/detailMc2"})
    EXPECT_FALSE(app.find(std::string("top/RenWuXinXi/RWXX_MC/") + p)->visible) << p;
}

}  // namespace
