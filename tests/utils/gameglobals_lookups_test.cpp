/*
 * Checks what the GameGlobals lookups return for ids that match, ids that do not and tables that
 * are malformed or not loaded, and then the texts built on top of those lookups. Each fixture test
 * starts from small tables held in static members of GameGlobals, which a test may replace for its
 * own case. Ids are deliberately mixed, some numbers and some text, since both have to match
 * either way. Speech and finder texts also depend on the player's record, placed in the app's
 * store or held live in QingLuo::data. The last fixture test compares all the tables before and
 * after a run of calls, because lookups hand out references to shared rows.
 */
#include <functional>

#include "core/QingLuo.h"
#include "gameglobals_fixture.h"
#include "gdata/LocalData.h"

using rt::Json;

namespace {

class GameGlobalsLookups : public GameGlobalsTables {
 protected:
  void SetUp() override {
    // Sets items, arts, drugs and config, which the tests below use as well; without this call
    // they would lack the rows they expect.
    GameGlobalsTables::SetUp();
    GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "一区"}, {"id": "2", "name": "二区"}])");
    GameGlobals::tech = Json::parse(R"([{"npc_id": "11", "name": "风清扬"}, {"npc_id": 12, "name": "张三丰"}])");
    GameGlobals::point_exchange = Json::parse(R"([{"id": 1, "name": "换一"}, {"id": 2, "name": "换二"}])");
    GameGlobals::pay_list = Json::parse(R"([{"type_id": "6", "name": "月卡"}, {"type_id": 30, "name": "礼包"}])");
    GameGlobals::recharge = Json::parse(R"([{"type_id": "1", "name": "六元"}, {"type_id": 2, "name": "三十元"}])");
    GameGlobals::specialSkill = Json::parse(R"([{"id": 1, "name": "回春术"}, {"id": 2, "name": "金钟罩"}])");
    GameGlobals::breakBody = Json::parse(R"([{"lv": 1, "name": "一重"}, {"lv": "2", "name": "二重"}])");
    GameGlobals::avt_list = Json::parse(R"([{"id": 1, "name": "初出茅庐"}, {"id": 2, "name": "名动江湖"}])");
    GameGlobals::dress = Json::parse(R"([{"id": 1, "img": 3}, {"id": "2", "img": "5"}])");
  }
};

std::string nameOf(const Json& row) { return row.is_null() ? "<none>" : rt::jstr(row, "name"); }

// Both sides are compared as text, so 105 and "105" are the same id, and 2.0 finds the row with id
// 2. An argument that is null or an object matches no row and gets the first one, just as an
// unknown id or field does. Only a table that is not there gives null.
TEST_F(GameGlobalsLookups, GetObjByConfMatchesAsTextAndFallsBackToTheFirstRow) {
  struct Case {
    const char* conf;
    const char* key;
    Json value;
    const char* expected;
  } cases[] = {
      {"inner_skill", "id", 105, "洗髓经"},
      {"inner_skill", "id", "105", "洗髓经"},
      {"inner_skill", "id", 104, "易筋经"},
      {"inner_skill", "id", "104", "易筋经"},
      {"meridians_book", "id", 2.0, "督脉图"},
      {"inner_skill", "id", 999, "易筋经"},        // no match: first row
      {"inner_skill", "id", Json(), "易筋经"},     // missing argument matches nothing
      {"inner_skill", "id", Json::object(), "易筋经"},
      {"inner_skill", "no_such_field", 105, "易筋经"},
      {"no_such_table", "id", 1, "<none>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.conf) + "." + c.key + "=" + c.value.dump());
    EXPECT_EQ(nameOf(GameGlobals::getObjByConf(c.conf, c.key, c.value)), c.expected);
  }
}

TEST_F(GameGlobalsLookups, MalformedTablesNeverCrashAndNeverMatchNonObjects) {
  GameGlobals::config["broken"] = "not a table";
  // The row to find stands behind entries that are not objects and behind one whose id is itself
  // an object; the search has to step over them. The first entry is null, so falling back to the
  // first row also yields null here.
  GameGlobals::config["mixed"] = Json::parse(R"([null, 7, "x", {"id": {"a": 1}, "name": "obj"}, {"id": 3, "name": "三"}])");
  GameGlobals::config["empty"] = Json::array();
  EXPECT_TRUE(GameGlobals::getObjByConf("broken", "id", 1).is_null());
  EXPECT_TRUE(GameGlobals::getObjByConf("empty", "id", 1).is_null());
  EXPECT_EQ(nameOf(GameGlobals::getObjByConf("mixed", "id", "3")), "三");
  // The first row is handed back whatever it holds; the tolerant readers take it from there.
  EXPECT_TRUE(GameGlobals::getObjByConf("mixed", "id", "").is_null());
  EXPECT_EQ(GameGlobals::getKeyByConf("broken", "x"), "");

  // Now the container of all the tables has the wrong type, and the lookups still have to answer
  // with null or empty text instead of throwing.
  GameGlobals::config = Json("config is not even an object");
  EXPECT_TRUE(GameGlobals::getObjByConf("inner_skill", "id", 105).is_null());
  EXPECT_EQ(GameGlobals::getKeyByConf("base", "gain"), "");
}

// Unlike getObjByConf, a missing key does not fall back to the first row: it gives empty text,
// which reads as 0 when taken as a number. A table that is not loaded gives the same.
TEST_F(GameGlobalsLookups, GetKeyByConfGivesTheValueAsText) {
  EXPECT_EQ(GameGlobals::getKeyByConf("base", "QQ_group"), "123456");
  EXPECT_EQ(GameGlobals::getKeyByConf("base", "gain"), "5");
  EXPECT_EQ(GameGlobals::getKeyByConf("base", "not_there"), "");
  EXPECT_EQ(rt::jint(Json(GameGlobals::getKeyByConf("base", "not_there"))), 0);
  EXPECT_EQ(GameGlobals::getKeyByConf("camp_map_conf", "week_day"), "");
}

// A miss ends in one of three ways. Items, packs, recharges, special skills, break-body levels and
// achievements give the first row of their table; servers, masters and point exchanges give null;
// arts give a built-in record named 无id的武功. Changing one kind of miss into another changes what
// callers display. The id is read as a whole number, so 2001.7 finds item 2001.
TEST_F(GameGlobalsLookups, NumberLookupsAndWhatEachGivesWithoutAMatch) {
  using Lookup = std::function<const Json&(const Json&)>;
  struct Case {
    const char* what;
    Lookup lookup;
    Json id;
    const char* expected;
  } cases[] = {
      {"item by text field", GameGlobals::getThingInfo, 2001, "铁剑"},
      {"item by text arg", GameGlobals::getThingInfo, "1001", "金疮药"},
      {"item fraction dropped", GameGlobals::getThingInfo, 2001.7, "铁剑"},
      {"item unknown", GameGlobals::getThingInfo, 9999, "金疮药"},
      {"item word", GameGlobals::getThingInfo, "abc", "金疮药"},
      {"art", GameGlobals::getWuGongInfo, 205, "独孤九剑"},
      {"art unknown", GameGlobals::getWuGongInfo, 999, "无id的武功"},
      {"server", GameGlobals::getServerList, 2, "二区"},
      {"server unknown", GameGlobals::getServerList, 3, "<none>"},
      {"master", GameGlobals::getNPC, 11, "风清扬"},
      {"master unknown", GameGlobals::getNPC, 13, "<none>"},
      {"points", GameGlobals::getPointExchangeID, "2", "换二"},
      {"points unknown", GameGlobals::getPointExchangeID, 5, "<none>"},
      {"pack by text", GameGlobals::getPayList, 30, "礼包"},
      {"pack unknown", GameGlobals::getPayList, 99, "月卡"},
      {"recharge", GameGlobals::getRecharge, "2", "三十元"},
      {"recharge unknown", GameGlobals::getRecharge, Json(), "六元"},
      {"special skill", GameGlobals::getSpecialSkill, 2, "金钟罩"},
      {"special skill unknown", GameGlobals::getSpecialSkill, 9, "回春术"},
      {"break body", GameGlobals::getBreakBody, 2, "二重"},
      {"break body unknown", GameGlobals::getBreakBody, 7, "一重"},
      {"achievement", GameGlobals::getAvt, 2, "名动江湖"},
      {"achievement unknown", GameGlobals::getAvt, 0, "初出茅庐"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(nameOf(c.lookup(c.id)), c.expected);
  }
  // The built-in record also carries a type, so code that picks something by type still gets a
  // usable value.
  EXPECT_EQ(rt::jint(GameGlobals::getWuGongInfo(999), "type"), 1);
}

TEST_F(GameGlobalsLookups, UnloadedTablesGiveNone) {
  // Drops the tables that SetUp filled, so even lookups that normally fall back to a first row
  // have none left and give null. The art's built-in record and costume frame 1 do not depend on a
  // table and remain.
  GameGlobals::resetAll();
  EXPECT_TRUE(GameGlobals::getThingInfo(1001).is_null());
  EXPECT_TRUE(GameGlobals::getAvt(1).is_null());
  EXPECT_TRUE(GameGlobals::getPayList("6").is_null());
  EXPECT_TRUE(GameGlobals::getBattle(1, 0).is_null());
  EXPECT_EQ(rt::jstr(GameGlobals::getWuGongInfo(101), "name"), "无id的武功");
  EXPECT_EQ(GameGlobals::returnDressID(1), 1);
}

// The frame is the row's img, read as a number even when stored as the text "5". A miss gives the
// fixed frame 1 and not the first row's img, which is 3 here.
TEST_F(GameGlobalsLookups, ReturnDressIdGivesTheCostumeFrame) {
  EXPECT_EQ(GameGlobals::returnDressID(1), 3);
  EXPECT_EQ(GameGlobals::returnDressID("2"), 5);
  EXPECT_EQ(GameGlobals::returnDressID(9), 1);
  EXPECT_EQ(GameGlobals::returnDressID(Json()), 1);
}

TEST_F(GameGlobalsLookups, GetBattleSearchesOnlyTheChaptersTenRows) {
  // 25 rows: chapters 0 and 1 complete, chapter 2 with five; each chapter's npc ids run 1..
  for (int i = 0; i < 25; ++i)
    GameGlobals::battle.push_back({{"npc_id", i % 10 + 1}, {"row", i}});
  // Chapters count from 0, and chapter c starts at row c * 10. For npc 3 in chapter 1 the search
  // covers rows 10 to 19 and stops at row 12, since 12 % 10 + 1 = 3. Npc 8 in chapter 2 is not
  // among rows 20 to 24, whose ids run from 1 to 5, so row 0 is returned although row 7 has that
  // id. Negative and very large chapters end at row 0 too.
  struct Case {
    Json npc;
    long long chapter;
    long long row;
  } cases[] = {
      {3, 0, 2}, {3, 1, 12}, {"3", 2, 22}, {10, 1, 19},
      {8, 2, 0},    // the chapter's rows run out: first row of the table
      {99, 0, 0}, {3, -1, 0}, {3, 1000000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.npc.dump() + " in chapter " + std::to_string(c.chapter));
    EXPECT_EQ(rt::jint(GameGlobals::getBattle(c.npc, c.chapter), "row"), c.row);
  }
}

TEST_F(GameGlobalsLookups, GetSpeakJoinsThePoolsForTheChildAndThePlayer) {
  // 3 actions x 5 labels x 5 pools, as the loader builds it; only action 1, label 5 is filled.
  Json labels = Json::array();
  for (int l = 0; l < 5; ++l) labels.push_back(Json::array({Json::array(), Json::array(), Json::array(), Json::array(), Json::array()}));
  GameGlobals::speak_config = Json::array({labels, labels, labels});
  // Actions and labels count from 1, so action 1 with label 5 is stored at [0][4]. The pools stand
  // in the order everyone, boy, girl, and the two for the player.
  GameGlobals::speak_config[0][4] = Json::parse(R"([["all"], ["boy"], ["girl"], ["dad"], ["mom"]])");

  // The pools are joined in the order everyone, child, player, and r picks a place in the joined
  // list. With sex 1 and mySex 1 that list is all, boy, dad: 0.34 * 3 = 1.02 picks boy and 0.99 *
  // 3 = 2.97 picks dad. The case with label -3 finds girl, so negative labels count as 5 just as 0
  // does.
  struct Case {
    int label, sex;
    Json mySex;
    double r;
    const char* expected;
  } cases[] = {
      {5, 1, 1, 0.0, "all"},   {5, 1, 1, 0.34, "boy"},  {5, 1, 1, 0.99, "dad"},
      {0, 1, 1, 0.99, "dad"},  // label 0 counts as 5
      {-3, 2, 2, 0.5, "girl"}, {5, 2, 2, 0.99, "mom"},
      {5, 1, Json(), 0.99, "mom"},  // no sex stored: the second player pool
      {3, 1, 1, 0.5, ""},           // empty pools
      {9, 1, 1, 0.5, ""},           // a label the table does not have
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("expect ") + c.expected);
    Json rec = Json::object();
    // Leaves the field out altogether for the null case, so the helper meets a record that has no
    // mySex.
    if (!c.mySex.is_null()) rec["mySex"] = c.mySex;
    app.store().records["ShiLuQingLuo"] = rec;
    double r = c.r;
    // The source keeps its own copy of r, because it stays installed after this pass of the loop
    // has ended.
    app.rt().setRandomSource([r] { return r; });
    EXPECT_EQ(GameGlobals::getSpeak(1, c.label, c.sex), c.expected);
  }
  // Only three actions are in the table; one beyond them gives empty text, as an unknown label
  // does.
  EXPECT_EQ(GameGlobals::getSpeak(7, 5, 1), "");
}

TEST_F(GameGlobalsLookups, ReturnGetChildNamesTheFinder) {
  app.store().records["ShiLuQingLuo"] = Json::parse(R"({"playerInfo": {"nickname": "小龙"}})");
  const auto& stories = GameGlobals::phrases("show_txts");
  // Ids count from 1 and the phrase list from 0, hence stories[id - 1]. Ids 0 and 5 fall outside
  // and give empty text.
  for (long long id = 1; id <= 4; ++id) {
    std::string s = GameGlobals::returnGetChild(id);
    EXPECT_EQ(s.find("XXX"), std::string::npos) << id;
    EXPECT_EQ(s, GameGlobals::replaceAllBySplit(stories[id - 1], "XXX", "小龙"));
    // Proves that each phrase really holds the placeholder; a phrase without it would pass the two
    // checks above with no name in it.
    EXPECT_NE(s.find("小龙"), std::string::npos);
  }
  EXPECT_EQ(GameGlobals::returnGetChild(0), "");
  EXPECT_EQ(GameGlobals::returnGetChild(5), "");
  // A store without the child's record names nobody rather than failing.
  app.store().records["ShiLuQingLuo"] = Json::parse(R"({"playerInfo": "oops"})");
  EXPECT_EQ(GameGlobals::returnGetChild(1).find("XXX"), std::string::npos);
}

TEST_F(GameGlobalsLookups, StoreReadsFollowTheLiveRecord) {
  // The store keeps the old name and mySex 1 throughout, so a helper that read the store instead
  // of the live record would return 旧名 below, and "dad" instead of "mom".
  app.store().records["ShiLuQingLuo"] = Json::parse(R"({"playerInfo": {"nickname": "旧名"}, "mySex": 1})");
  QingLuo::data = std::make_shared<LocalData>();
  // Changed in memory, not yet flushed: the helpers see the change.
  QingLuo::data->data["playerInfo"]["nickname"] = "新名";
  QingLuo::data->data["mySex"] = 2;
  EXPECT_NE(GameGlobals::returnGetChild(1).find("新名"), std::string::npos);

  Json labels = Json::array();
  // Only the player's pools are filled, one line each, so the joined list has a single entry and
  // the answer does not depend on the random source.
  for (int l = 0; l < 5; ++l) labels.push_back(Json::parse(R"([[], [], [], ["dad"], ["mom"]])"));
  GameGlobals::speak_config = Json::array({labels});
  EXPECT_EQ(GameGlobals::getSpeak(1, 5, 1), "mom");
}

// The search goes from left to right and continues behind each match, so XXXX gives aX with one X
// left over. An empty search text leaves the string unchanged, and an empty replacement removes
// the match.
TEST(GameGlobalsReplace, ReplaceAllBySplit) {
  struct Case {
    const char* str;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"XXX来了XXX", "XXX", "阿福", "阿福来了阿福"}, {"无名", "XXX", "阿福", "无名"}, {"", "XXX", "a", ""},
      {"XXXX", "XXX", "a", "aX"},  {"abc", "", "z", "abc"}, {"aXXXb", "XXX", "", "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameGlobals::replaceAllBySplit(c.str, c.from, c.to), c.expected) << c.str;
}

TEST(GameGlobalsAttrTexts, ShortNamesDefencesAndQualities) {
  struct Case {
    const char* key;
    const char* txt;
    // Empty for wexp and all, which have a name but no matching defence. Unknown and empty keys
    // give empty text for both.
    const char* rate;
  } keys[] = {{"int", "智", "金防"}, {"str", "力", "火防"}, {"dex", "敏", "水防"}, {"wil", "耐", "木防"},
              {"hp", "体", "土防"},  {"wexp", "修为", ""}, {"all", "全属性", ""}, {"xyz", "", ""}, {"", "", ""}};
  for (const auto& c : keys) {
    EXPECT_EQ(GameGlobals::getAttrTxt(c.key), c.txt) << c.key;
    EXPECT_EQ(GameGlobals::getAttrRate(c.key), c.rate) << c.key;
  }

  // Only whole qualities from 1 to 6 have a name, as a number or as text. 3.5 is not cut down to
  // 3, unlike the fraction in an item id.
  struct Q {
    Json q;
    const char* txt;
  } qualities[] = {{1, "凡品"}, {2, "良品"}, {3, "奇品"}, {4, "仙品"}, {5, "神品"}, {6, "圣品"}, {"3", "奇品"},
                   {0, ""},     {7, ""},     {3.5, ""},   {Json(), ""}, {Json::object(), ""}, {"x", ""}};
  for (const auto& c : qualities) EXPECT_EQ(GameGlobals::getQualityTxt(c.q), c.txt) << c.q.dump();
}

// Only 1 to 10 become Chinese numerals, including the text "3". Other values come back as their
// own text, so 11 stays 11 and 2.5 is not rounded, while null gives empty text.
TEST(GameGlobalsAttrTexts, ReturnDX) {
  const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(GameGlobals::returnDX(n), numerals[n - 1]);
  struct Case {
    Json n;
    const char* txt;
  } cases[] = {{11, "11"}, {0, "0"}, {-1, "-1"}, {2.5, "2.5"}, {"3", "三"}, {"12", "12"}, {"abc", "abc"}, {Json(), ""}};
  for (const auto& c : cases) EXPECT_EQ(GameGlobals::returnDX(c.n), c.txt) << c.n.dump();
}

// Attributes show only when above zero, each followed by a space, so 0, -1 and an object are left
// out. In a blood record t 1 is a flat bonus and t 2 a percentage; the other values tried, 3, "0"
// and a missing t, name an art and its level. The awake text takes its name from behind the colon
// and adds up the values, "3" and 4.7 giving 7. In the large case the sum is just 2 *
// 9007199254740992; adding the third value would overflow a signed 64-bit number.
TEST_F(GameGlobalsLookups, AttributeRecordTexts) {
  struct Case {
    const char* what;
    std::string (*fn)(const Json&);
    const char* input;
    const char* expected;
  } cases[] = {
      {"attr str", GameGlobals::getAttrStr, R"({"hp": 5, "str": 0})", "体+5 "},
      {"attr str mixed", GameGlobals::getAttrStr, R"({"hp": 5, "int": "3", "dex": -1, "wil": {}, "str": 2.5})",
       "体+5 智+3 力+2.5 "},
      {"attr str not a record", GameGlobals::getAttrStr, R"([1, 2])", ""},
      {"blood flat", GameGlobals::getBloodAttr, R"({"t": 1, "k": "str", "v": "10"})", "力 +10"},
      {"blood percent", GameGlobals::getBloodAttr, R"({"t": 2, "k": "hp", "v": 3})", "体 +3%"},
      {"blood art", GameGlobals::getBloodAttr, R"({"t": 3, "v": 205})", "独孤九剑(九阶)"},
      {"blood art text t", GameGlobals::getBloodAttr, R"({"t": "0", "v": "101"})", "太祖长拳(一阶)"},
      {"blood nothing", GameGlobals::getBloodAttr, R"(null)", "无id的武功(阶)"},
      {"awake empty", GameGlobals::getJueXingStr, R"([])", ""},
      {"awake sum", GameGlobals::getJueXingStr, R"([{"k": "attr:hp", "v": "3"}, {"k": "x", "v": 4.7}])", "体+7"},
      {"awake no colon", GameGlobals::getJueXingStr, R"([{"k": "hp", "v": 1}])", "+1"},
      {"awake many large", GameGlobals::getJueXingStr,
       R"([{"k": "x", "v": 9007199254740992}, {"k": "x", "v": 9007199254740992}, {"k": "x", "v": 9223372036854775807}])",
       "+18014398509481984"},
      {"awake not a list", GameGlobals::getJueXingStr, R"({"k": "attr:hp"})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.fn(Json::parse(c.input)), c.expected);
  }
}

TEST_F(GameGlobalsLookups, NoLookupOrTextWritesIntoASharedRow) {
  // Gives getBattle a first row to fall back to, so the call for chapter 3 below really touches a
  // shared row.
  GameGlobals::battle = Json::parse(R"([{"npc_id": 1}])");
  // A copy by value, taken before the calls; a reference to the live tables would change along
  // with them and hide a write.
  const Json before = snapshot();
  // The results are dropped on purpose. Most of these ids or keys are missing, because a miss is
  // where a fallback could insert a key or fill in a shared row.
  GameGlobals::getObjByConf("inner_skill", "id", 999);
  GameGlobals::getObjByConf("pet_item", "nope", 1);
  GameGlobals::getObjByConf("not_loaded", "id", 1);
  GameGlobals::getKeyByConf("base", "missing");
  GameGlobals::getKeyByConf("not_loaded", "missing");
  GameGlobals::getThingInfo(424242);
  GameGlobals::getWuGongInfo(424242);
  GameGlobals::getServerList(9);
  GameGlobals::getNPC(9);
  GameGlobals::getPayList(9);
  GameGlobals::getBattle(5, 3);
  GameGlobals::returnDressID(9);
  GameGlobals::getBloodAttr(Json::parse(R"({"t": 3, "v": 205})"));
  // These awards run the text helpers over the same tables, mostly with ids that have no row, such
  // as book 77 and skill 1.
  for (const char* s : {"item:6012_1", "seed:9#9_1", "gem:9#1_1", "egg:8_1", "book:77_1", "skill:1_1", "coin_1"})
    GameGlobals::getAwardStr(GameGlobals::getAwardObj(s));
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
