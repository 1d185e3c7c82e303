// The bag's screen and picker through the harness: the rows each category makes and
// what they show, what a touch sends in each opening, the marked slot, the slot filter
// and the forging-choice refusals.
#include <gtest/gtest.h>

#include "Item/Thing.h"
#include "Item/ThingBox.h"
#include "Item/ThingSoul.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "support/Clicks.h"
#include "support/Lifetime.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;
using testing_support::tishi;
namespace BC = BagCategory;

// Small tables: one row per kind of entry the rows read.
void loadTables() {
  GameGlobals::config["base"] = Json::parse(R"([{"key": "drug_id", "value": "5001"}, {"key": "box_id", "value": "5002"},
    {"key": "tes_id", "value": "5003"}, {"key": "book_id", "value": "5004"}])");
  // Stacks and the templates of pieces share this table, with four digits for the former and five
  // for the latter. isuse and iscompose differ between neighbouring rows so that both states of a
  // button can be tested. up_info and up_add_attr are texts that the rows take numbers out of.
  GameGlobals::itemInfo = Json::parse(R"([
    {"id": 1001, "name": "烧鸡", "desc": "干粮", "isuse": 0}, {"id": 1002, "name": "金疮药", "desc": "伤药", "isuse": 1},
    {"id": 2001, "name": "江湖地图", "desc": "地图", "isuse": 0},
    {"id": 6043, "name": "剑碎片", "desc": "集齐可合成"}, {"id": 7001, "name": "绿玄晶", "desc": "玄晶", "iscompose": 1},
    {"id": 7009, "name": "铁矿", "desc": "材料", "iscompose": 0},
    {"id": 24013, "name": "龙泉剑", "slv": 3}, {"id": 21012, "name": "青纱冠", "slv": 2},
    {"id": 41012, "name": "玉佩·良", "slv": 2, "inner_exp": 10, "up_info": "inner_5"},
    {"id": 31013, "name": "平安符", "attr_k": "hp", "up_add_attr": "1:10,2:20,3:30"}])");
  GameGlobals::config["inner_skill"] = Json::parse(R"([{"id": 101, "name": "易筋经", "desc1": "心法", "lv": 2, "type": 6}])");
  GameGlobals::config["inner_skill_fragment"] = Json::parse(R"([{"id": 101, "name": "易筋经残页", "desc": "残页"}])");
  GameGlobals::config["meridians_book"] =
      Json::parse(R"([{"id": 3, "name": "冲脉图", "desc": "奇书", "fragment_name": "冲脉图残页", "desc_fragment": "集齐十页"}])");
  GameGlobals::config["soul_boss"] = Json::parse(R"([{"npc_id": 30, "name": "剑魔", "desc": "剑魔之魂", "type": 3}])");
  GameGlobals::garden_drug = Json::parse(R"([{"id": 1, "name": "人参", "desc": "补气"}, {"id": 2, "name": "灵芝", "desc": "安神"}])");
}

// Has the tables, the store and a first rebuild ready before a test opens the screen. A test that
// writes to the store afterwards calls model().setData() to bring the rows up to date.
class BagScreen : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    loadTables();
    QingLuo::data = std::make_shared<LocalData>();
    // Pieces and treasures come in pairs, one worn and strengthened and one plain, so that a test
    // can compare the two. "baby" holds a key of babysInfo, through which a row finds the wearer's
    // nickname.
    store() = Json::parse(R"({
      "items": [{"id": 1001, "num": 3}, {"id": 1002, "num": 2}, {"id": 2001, "num": 1}, {"id": 6043, "num": 50},
                {"id": 7001, "num": 8}, {"id": 7009, "num": 1}],
      "EquipList": [{"eid": 1, "tpl_eid": 24013, "flag": 1, "baby": 2, "strengthen": 3, "star_lv": 2, "quality": 4,
                     "attr": {"str": 5}, "gain": [{"k": "a:str", "v": 1}, {"k": "a:str", "v": 1}]},
                    {"eid": 2, "tpl_eid": 21012, "flag": 0, "strengthen": 0, "star_lv": 0, "quality": 1, "attr": {}, "gain": []}],
      "TreasureList": [{"t_id": 7, "tpl_tid": 41012, "flag": 1, "baby": 1, "pos": 2, "strengthen": 2, "attr": {"hp": 9}},
                       {"t_id": 8, "tpl_tid": 41012, "flag": 0, "pos": 0, "strengthen": 0, "attr": {}}],
      "AmuletList": [{"t_id": 9, "tpl_id": 31013, "slv": 1, "flag": 0}],
      "playerInnerBooks": [{"id": 101, "num": 2}], "innerFragments": [{"id": 101, "num": 4}],
      "MeridiansBooks": [{"id": 3, "num": 1}], "MeridiansFragments": [{"id": 3, "num": 6}],
      "info": {"babysInfo": {"1": {"nickname": "青萝"}, "2": {"nickname": "紫烟"}},
               "garden_fruit": {"2": 600}, "garden_seed": {"1": {"3": 2}}, "souls": {"30": {"ctime": 0, "etime": 0}}}})");
    app.audio().lengths["sound_dj1"] = 100;
    model().setData();
  }
  void TearDown() override { QingLuo::data.reset(); }
  Json& store() { return QingLuo::data->data; }
  // The screen is one shared instance that keeps state between openings, so the tests that go
  // through several openings close it before they switch to another mode.
  CangKu& bag() { return CangKu::getInstance(); }
  Bag& model() { return SignedIn::bag("test"); }
  ThingRow& row(int category, size_t i) { return *bag().list(category)->row(i); }
  std::string rowText(int category, size_t i, const std::string& child) {
    return rt::child<rt::TextField>(row(category, i).art(), child)->text();
  }
  bool rowShows(int category, size_t i, const std::string& child) {
    return rt::child<rt::DisplayObject>(row(category, i).art(), child)->visible;
  }
  int rowFrame(int category, size_t i, const std::string& child) {
    return rt::child<rt::MovieClip>(row(category, i).art(), child)->currentFrame();
  }
  // Builds the path of a row in the display tree, from the top layer down. With a child it also
  // goes through the row's art, whose name depends on the category, so the row must have been made
  // before the path is asked for. Without a child the path ends at the row itself.
  std::string rowPath(int category, size_t i, const std::string& child = "") {
    return "top/CangKu/CK_MC/mcc/box" + std::to_string(category) + "/content/row" + std::to_string(i) +
           (child.empty() ? "" : "/" + row(category, i).art()->name + "/" + child);
  }
  // Every GameEvent of `type` the bag dispatches, from now on.
  std::vector<GameEvent>& record(const char* type) {
    // The listener keeps a reference to this list. That works because std::map leaves references
    // to its values valid when other keys are added. Recording the same type twice in a test would
    // add a second listener and enter each event twice.
    auto& list = recorded_[type];
    bag().on<GameEvent>(type, [&list](GameEvent& e) { list.push_back(e); });
    return list;
  }
  // Searches the whole log, so a test has to clear the log before the tap it asks about.
  bool played() {
    for (auto& l : app.audio().log)
      if (l.find("sound_dj1") != std::string::npos) return true;
    return false;
  }

  std::map<std::string, std::vector<GameEvent>> recorded_;
};

// Checks three things per category: the row's type, the art class chosen by ThingBox::rowClass(),
// and the texts. Equipment strengthened to 3 gets "+3" after its name and a level of 0 adds
// nothing, while the treasure strengthened to 2 keeps its plain name. Attribute texts end in a
// space, so the expected strings do too.
TEST_F(BagScreen, EachCategoryMakesRowsOfItsClassAndFillsThem) {
  bag().show(top());
  struct Case {
    int category;
    size_t row;
    const char* type;
    const char* name;
    const char* show;
  } cases[] = {
      {BC::kFood, 0, "Thing", "烧鸡", "干粮"},
      {BC::kMaps, 0, "Thing", "江湖地图", "地图"},
      {BC::kEquipFragments, 0, "ThingEquipFragment", "剑碎片", "集齐可合成"},
      {BC::kMaterials, 0, "ThingCrystalt", "绿玄晶", "玄晶"},
      {BC::kEquipment, 0, "ThingEquip", "龙泉剑+3", "力+5 "},
      {BC::kEquipment, 1, "ThingEquip", "青纱冠", ""},
      {BC::kInnerBooks, 0, "ThingBook", "易筋经", "心法"},
      {BC::kTreasures, 0, "ThingTreasure", "玉佩·良", "体+9 "},
      {BC::kAmulets, 0, "Amulet", "平安符 (良品)", "体+20 "},
      {BC::kInnerFragments, 0, "InnerFragment", "易筋经残页", "残页"},
      {BC::kMeridiansBooks, 0, "MeridiansBook", "冲脉图", "奇书"},
      {BC::kMeridiansFragments, 0, "MeridiansFragment", "冲脉图残页", "集齐十页"},
      {BC::kFruits, 0, "fruit", "灵芝果实", "安神，每500颗果实可炼制成一颗丹药"},
      {BC::kSeeds, 0, "seed", "人参种子[上品]", "可用于合成更高级或新品种的种子"},
      {BC::kSouls, 0, "ThingSoul", "剑魔(武魂)", "剑魔之魂"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + " " + c.name);
    // rowPath() relies on this naming to find a row for a tap.
    ASSERT_EQ(bag().list(c.category)->row(c.row)->name, "row" + std::to_string(c.row));
    EXPECT_EQ(row(c.category, c.row).type, c.type);
    EXPECT_EQ(row(c.category, c.row).art()->name, "Item." + ThingBox::rowClass(c.category));
    EXPECT_EQ(rowText(c.category, c.row, "name_txt"), c.name);
    EXPECT_EQ(rowText(c.category, c.row, "show_txt"), c.show);
  }
  // The record is a copy of the configuration row with the entry's id and count.
  EXPECT_EQ(row(BC::kFood, 0).obj, Json({{"id", 1001}, {"name", "烧鸡"}, {"desc", "干粮"}, {"isuse", 0}, {"num", 3}}));
  // The table's row has no num of its own and reads as 0. Had the row been filled in place instead
  // of in a copy, this would be 3.
  EXPECT_EQ(rt::jint(GameGlobals::getThingInfo(1001), "num"), 0) << "the shared table is left as it was";
  EXPECT_EQ(rowText(BC::kFood, 0, "num_mc/num_txt"), "x3");
  EXPECT_EQ(row(BC::kSeeds, 0).obj, Json({{"lv", 3}, {"id", 1}, {"num", 2}}));
  EXPECT_EQ(row(BC::kSouls, 0).obj["id"], 30);
}

// Row numbers follow the order of the store: food row 0 is 1001 and row 1 is 1002, materials row 0
// is 7001 and row 1 is 7009. The fruit's button is the same use_bt as the food's, but its text
// offers a sale.
TEST_F(BagScreen, UseAndComposeButtonsShowWhereTheRowsOfferThem) {
  bag().show(top());
  struct Case {
    int category;
    size_t row;
    const char* button;
    bool shown;
  } cases[] = {
      {BC::kFood, 0, "use_bt", false},  // isuse 0
      {BC::kFood, 1, "use_bt", true},   // isuse 1
      {BC::kFruits, 0, "use_bt", true},
      {BC::kSeeds, 0, "use_bt", false},
      {BC::kMeridiansBooks, 0, "use_bt", false},
      {BC::kInnerBooks, 0, "use_bt", true},
      {BC::kSouls, 0, "use_bt", true},
      {BC::kMaterials, 0, "compose_bt", true},  // iscompose 1
      {BC::kMaterials, 1, "compose_bt", false},
      {BC::kEquipFragments, 0, "compose_bt", true},
      {BC::kEquipFragments, 0, "crystal_bt", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.row) + " " + c.button);
    EXPECT_EQ(rowShows(c.category, c.row, c.button), c.shown);
  }
  EXPECT_EQ(rowText(BC::kFruits, 0, "use_bt/use_txt"), "出售");
  EXPECT_EQ(rowText(BC::kFood, 1, "use_bt/use_txt"), "使用");
}

TEST_F(BagScreen, PiecesShowStarsQualityWearerAndAwakenings) {
  bag().show(top());
  // Frames count from 1, so a level that starts at 0 is shown one frame further on: star_lv 2
  // gives frame 3, and grade 3 gives background frame 4.
  EXPECT_EQ(rowFrame(BC::kEquipment, 0, "xing"), 3);
  EXPECT_EQ(rowFrame(BC::kEquipment, 0, "bg"), 4) << "grade 3, the fifth digit";
  EXPECT_EQ(rowText(BC::kEquipment, 0, "ping_txt"), "仙品");
  EXPECT_TRUE(rowShows(BC::kEquipment, 0, "flag_mc"));
  // The record's baby is 2, and babysInfo has 紫烟 under the key "2".
  EXPECT_EQ(rowText(BC::kEquipment, 0, "baby_txt"), "[ 紫烟 ]");
  // The two entries in gain give frame 2. A piece without any gets frame 6, whether its gain list
  // is empty or absent.
  EXPECT_EQ(rowFrame(BC::kEquipment, 0, "jue_mc"), 2);
  EXPECT_FALSE(rowShows(BC::kEquipment, 1, "flag_mc"));
  EXPECT_EQ(rowText(BC::kEquipment, 1, "baby_txt"), "");
  EXPECT_EQ(rowFrame(BC::kEquipment, 1, "jue_mc"), 6) << "an empty gain list";
  // _id is the template id, which pieces may share, while myObj holds the entry of this one piece
  // with its own eid.
  EXPECT_EQ(row(BC::kEquipment, 0)._id, 24013);
  EXPECT_EQ(row(BC::kEquipment, 0).myObj["eid"], 1);

  // The amulet's attribute is its grade's entry, written back onto the store's record.
  EXPECT_FALSE(rowShows(BC::kAmulets, 0, "xing"));
  // The record's slv is 1, which gives background frame 2 and the entry keyed 2 of
  // "1:10,2:20,3:30", hence hp 20.
  EXPECT_EQ(rowFrame(BC::kAmulets, 0, "bg"), 2);
  EXPECT_EQ(store()["AmuletList"][0]["attr"], Json({{"hp", 20}}));

  // Recovery: inner_exp 10 plus the last digit of up_info (5) per level.
  EXPECT_EQ(rowText(BC::kTreasures, 0, "lv_txt"), "2级(内力恢复+20)");
  EXPECT_EQ(rowText(BC::kTreasures, 1, "lv_txt"), "0级(内力恢复+10)");
  EXPECT_EQ(rowText(BC::kTreasures, 0, "baby_txt"), "[ 青萝 ]");
  EXPECT_EQ(rowFrame(BC::kTreasures, 1, "jue_mc"), 6) << "no gain at all";

  EXPECT_EQ(rowFrame(BC::kInnerBooks, 0, "bg"), 3);
  EXPECT_EQ(rowText(BC::kInnerBooks, 0, "type_txt"), "剑");
}

// Time left is rounded up to days of 86400 seconds: a day and a half shows 2, and exactly one day
// shows 1. An end that is now or already past gives 0, never a negative number, and so does an
// etime of 0.
TEST_F(BagScreen, ASoulShowsTheWholeDaysLeftAndNoneOncePast) {
  struct Case {
    double etime, now;
    long long days;
  } cases[] = {{1000 + 1.5 * 86400, 1000, 2}, {1000 + 86400, 1000, 1}, {1000, 1000, 0}, {500, 1000, 0}, {0, 1e9, 0}};
  for (const Case& c : cases) EXPECT_EQ(ThingSoul::daysLeft(c.etime, c.now), c.days) << c.etime;
}

// The flags of an opening decide together what a touch does. Without tabs a tap on a food row is
// reported; with tabs the same tap reports nothing and leaves the highlight hidden. The forging
// choice also keeps the tabs still and silent, and the quick picker reports a pick without
// highlighting it.
TEST_F(BagScreen, WhatEachOpeningLetsATouchDo) {
  struct Case {
    const char* what;
    std::function<void(CangKu&)> open;
    bool tabsSwitch, tabSound, itemPicked, highlightMoves;
  } cases[] = {
      {"browse", [this](CangKu& b) { b.show(top()); }, true, true, false, false},
      {"picker", [this](CangKu& b) { b.showAndNoSelect(top(), BC::kFood); }, false, true, true, true},
      {"picker with tabs", [this](CangKu& b) { b.showAndNoSelect(top(), BC::kFood, 0, true); }, true, true, false, false},
      {"forging choice", [this](CangKu& b) { b.showAndNoSelect(top(), BC::kFood, 0, true, true, 2); }, false, false, false, false},
      {"quick picker", [this](CangKu& b) { b.showSuperSpeedSelectMc(top(), BC::kFood); }, false, true, true, false},
  };
  auto& picked = record(GameEvent::SELECK_THING);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bag().close();
    c.open(bag());
    run(600);
    EXPECT_EQ(bag().category(), BC::kFood);
    // The recorder keeps adding to one list over all cases, so it is emptied before the tap under
    // test.
    picked.clear();
    ASSERT_TRUE(app.tap(rowPath(BC::kFood, 1)));
    EXPECT_EQ(picked.size(), c.itemPicked ? 1u : 0u);
    if (c.itemPicked) {
      // A picked stack is reported with its id in data and its count in dataII.
      EXPECT_EQ(picked[0].data, 1002);
      EXPECT_EQ(picked[0].dataII, 2);
    }
    EXPECT_EQ(row(BC::kFood, 1).xuanShown(), c.highlightMoves);
    // Drops whatever was logged up to here, the row's tap included, so that played() answers for
    // the tab alone.
    app.audio().log.clear();
    ASSERT_TRUE(app.tap("top/CangKu/CK_MC/l0/x1"));
    EXPECT_EQ(played(), c.tabSound);
    EXPECT_EQ(bag().category(), c.tabsSwitch ? BC::kMaps : BC::kFood);
    // A group button opens the first category of its group, here fruits. Where tabs are locked,
    // both the category and the marked group stay as they were.
    ASSERT_TRUE(app.tap("top/CangKu/CK_MC/b3"));
    EXPECT_EQ(bag().category(), c.tabsSwitch ? BC::kFruits : BC::kFood);
    EXPECT_EQ(bag().nowBaseClick_int, c.tabsSwitch ? 3 : 0);
  }
}

// These rows have no single id that says everything, as a seed also needs its grade, so the pick
// carries the whole record in data.
TEST_F(BagScreen, FruitSeedAndSoulRowsReportTheirRecords) {
  auto& picked = record(GameEvent::SELECK_THING);
  for (int n : {BC::kFruits, BC::kSeeds, BC::kSouls}) {
    bag().showAndNoSelect(top(), n);
    run(600);
    ASSERT_TRUE(app.tap(rowPath(n, 0)));
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(picked.size(), 1u) << n;
    EXPECT_EQ(picked[0].data, row(n, 0).obj);
    picked.clear();
  }
  // Their use buttons act through the bag's actions, never as a pick.
  bag().showAndNoSelect(top(), BC::kFruits);
  run(600);
  ASSERT_TRUE(app.tap(rowPath(BC::kFruits, 0, "use_bt")));
  EXPECT_TRUE(picked.empty());
}

// The mark in xuan_id and the highlight are two things. Tapping the marked 1002 reports it with
// data equal to dataI and hides its highlight. Tapping 1001 then moves the highlight there, while
// dataI still carries 1002, so the receiver can tell a new choice from a repeated one.
TEST_F(BagScreen, TheTravelBagsPickerMarksThePackedItem) {
  auto& picked = record(GameEvent::SELECK_THING);
  bag().showAndNoSelect(top(), BC::kFood);
  bag().markChosen(1002);  // as the travel bag marks its food slot's choice
  run(600);
  EXPECT_EQ(bag().xuan_id, 1002);
  EXPECT_FALSE(row(BC::kFood, 0).xuanShown());
  EXPECT_TRUE(row(BC::kFood, 1).xuanShown());
  ASSERT_TRUE(app.tap(rowPath(BC::kFood, 1)));
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0].data, picked[0].dataI) << "the packed item picked again";
  EXPECT_FALSE(row(BC::kFood, 1).xuanShown());
  ASSERT_TRUE(app.tap(rowPath(BC::kFood, 0)));
  EXPECT_EQ(picked[1].dataI, 1002) << "the mark stays the packed item";
  EXPECT_TRUE(row(BC::kFood, 0).xuanShown());
  // An empty slot marks nothing.
  bag().close();
  bag().showAndNoSelect(top(), BC::kMaps);
  EXPECT_EQ(bag().xuan_id, 0);
  EXPECT_FALSE(row(BC::kMaps, 0).xuanShown());
}

TEST_F(BagScreen, TheSlotFilterListsOnePieceKindUntilTheMenuOpensTheBag) {
  // The slot is the second digit of the template id: 4 keeps 24013 and hides 21012, and the
  // opening with 1 further down does the reverse.
  bag().showAndNoSelect(top(), BC::kEquipment, 4);
  run(600);
  // content holds the rows on show, so its child count is the number of pieces that pass the
  // filter. The same container serves later openings, which lets the reference be used after the
  // close.
  auto& content = *bag().list(BC::kEquipment)->content;
  ASSERT_EQ(content.numChildren(), 1);
  EXPECT_EQ(static_cast<ThingRow&>(*content.getChildAt(0)).myObj["tpl_eid"], 24013);
  bag().close();
  bag().show(top());
  EXPECT_EQ(content.numChildren(), 2);
  // With the filter gone, the second piece stands one pitch below the first.
  EXPECT_EQ(content.getChildAt(1)->y, ThingBox::kFilteredPitch);
  // A rebuild lifts the filter too.
  bag().showAndNoSelect(top(), BC::kEquipment, 1);
  EXPECT_EQ(content.numChildren(), 1);
  model().setData();
  EXPECT_EQ(content.numChildren(), 2);
}

// Selection mode 2 is the choice for smelting. Treasure row 0 is worn and has level 2, so wearing
// alone refuses it; row 1 is free but at level 0, so the level alone does. Mode 1 accepts that
// level 0 and refuses only what is in use. An accepted pick reports template id, own id, grade and
// strengthening level, as in 41012, 8, 2, 0.
TEST_F(BagScreen, TheForgingChoiceRefusesWhatIsInUse) {
  struct Case {
    int category, selectType;
    size_t row;
    const char* refusal;  // "" when the pick is reported
    Json data, dataI, dataII, dataIII;
  } cases[] = {
      {BC::kTreasures, 2, 0, "已佩戴的宝物不能被熔炼!", {}, {}, {}, {}},
      {BC::kTreasures, 2, 1, "宝物强化等级为1级或以上的才能被熔炼!", {}, {}, {}, {}},
      {BC::kTreasures, 1, 0, "宝物使用中!", {}, {}, {}, {}},
      {BC::kTreasures, 1, 1, "", 41012, 8, 2, 0},
      {BC::kEquipment, 1, 0, "装备使用中!", {}, {}, {}, {}},
      {BC::kEquipment, 1, 1, "", 21012, 2, 2, 0},
  };
  auto& picked = record(GameEvent::SELECK_THING);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.row) + " mode " + std::to_string(c.selectType));
    picked.clear();
    bag().close();
    bag().showAndNoSelect(top(), c.category, 0, true, true, c.selectType);
    run(600);
    ASSERT_TRUE(app.tap(rowPath(c.category, c.row)));
    // Neither a refusal nor an accepted pick closes the bag, so another piece can be tapped at
    // once.
    EXPECT_TRUE(bag().isOpen());
    // Looks at the first character: an empty refusal marks a case in which the pick must be
    // reported.
    if (*c.refusal) {
      EXPECT_TRUE(picked.empty());
      EXPECT_EQ(TiShi::getInstance().text(), c.refusal);
    } else {
      ASSERT_EQ(picked.size(), 1u);
      EXPECT_EQ(picked[0].data, c.data);
      EXPECT_EQ(picked[0].dataI, c.dataI);
      EXPECT_EQ(picked[0].dataII, c.dataII);
      EXPECT_EQ(picked[0].dataIII, c.dataIII);
    }
  }
  // Smelting a strengthened treasure that is not worn reports its grade, id, name and level.
  store()["TreasureList"][1]["strengthen"] = 1;
  // The level was written straight into the store, so the rows need a rebuild before they see it.
  // Row 1 then passes both checks of mode 2, being free and at level 1.
  model().setData();
  picked.clear();
  bag().showAndNoSelect(top(), BC::kTreasures, 0, true, true, 2);
  ASSERT_TRUE(app.tap(rowPath(BC::kTreasures, 1)));
  ASSERT_EQ(picked.size(), 1u);
  // The fields differ from those of mode 1: data is the grade here instead of the template id, so
  // a receiver has to know which mode it opened.
  EXPECT_EQ(picked[0].data, 2);
  EXPECT_EQ(picked[0].dataII, "玉佩·良");
  EXPECT_EQ(picked[0].dataIII, 1);
}

// Each of the two controls closes the bag and dispatches once, giving 2 events. The count is still
// 2 after close() is called from code, so a caller that shuts the bag itself does not hear of it
// as the player's act.
TEST_F(BagScreen, OnlyThePlayersOwnCloseDispatchesClose) {
  auto& closes = record(GameEvent::CLOSE);
  for (const char* control : {"back", "close_mc"}) {
    bag().showAndNoSelect(top(), BC::kSeeds);
    run(600);
    EXPECT_FALSE(testing_support::tapSounds(app, app.find(std::string("top/CangKu/CK_MC/") + control), control))
        << "no click";
    EXPECT_FALSE(bag().isOpen());
  }
  EXPECT_EQ(closes.size(), 2u);
  bag().show(top());
  bag().close();
  EXPECT_EQ(closes.size(), 2u);
}

TEST_F(BagScreen, TheBuyButtonShowsOnAnEmptyBasicCategory) {
  // Leaves food with one stack and empties maps, so that the first two cases differ in nothing but
  // whether the category holds something.
  store()["items"] = Json::parse(R"([{"id": 1001, "num": 1}])");
  model().setData();
  bag().show(top());
  auto* buy = app.find("top/CangKu/CK_MC/buy_bt");
  struct Case {
    const char* tab;
    int category;
    bool buy;
  } cases[] = {{"b0", 0, false}, {"l0/x1", 1, true}, {"l0/x4", 4, true}, {"b4", 5, false}, {"l4/x19", 19, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ASSERT_TRUE(app.tap(std::string("top/CangKu/CK_MC/") + c.tab));
    EXPECT_EQ(bag().category(), c.category);
    EXPECT_EQ(buy->visible, c.buy);
  }
  // The category shown carries over to the next opening, and a rebuild keeps it.
  bag().close();
  model().setData();
  bag().show(top());
  EXPECT_EQ(bag().category(), 19);
  EXPECT_EQ(bag().nowBaseClick_int, 4);
}

TEST_F(BagScreen, RowTouchesReachTheBagAsTheirEvents) {
  bag().show(top());
  struct Case {
    int category;
    const char* child;  // "" for the row itself
    const char* event;  // "" for none
  } cases[] = {
      {BC::kMaterials, "compose_bt", GameEvent::COMPOSE_THIS},
      {BC::kMaterials, "", ""},
      {BC::kEquipFragments, "crystal_bt", GameEvent::COMPOSE_EQUIP_CRYSTAL},
      {BC::kEquipment, "", GameEvent::CLICK_EQUIP},
      {BC::kAmulets, "", GameEvent::CLICK_EQUIP},
      {BC::kFood, "", GameEvent::CLICK_THIS},
      {BC::kInnerBooks, "use_bt", GameEvent::CLICK_STUDY},
      {BC::kInnerBooks, "", GameEvent::SELECT_BOOK},
      {BC::kMeridiansBooks, "", GameEvent::SELECT_BOOK},
  };
  std::vector<std::string> seen;
  // Every list is watched for every event type, so an event from the wrong category or of an extra
  // type makes the comparison fail as well. t is captured by value because it changes with each
  // turn of the loop.
  for (int n = 0; n < BC::kCount; ++n)
    for (const char* t : {GameEvent::COMPOSE_THIS, GameEvent::COMPOSE_EQUIP_CRYSTAL, GameEvent::CLICK_EQUIP, GameEvent::CLICK_THIS,
                          GameEvent::CLICK_USE, GameEvent::CLICK_STUDY, GameEvent::SELECT_BOOK})
      bag().list(n)->on<GameEvent>(t, [&seen, t](GameEvent&) { seen.push_back(t); });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + " " + c.child);
    bag().close();
    // Opening with tabs keeps a row tap from being a pick while the rows still send their own
    // events.
    bag().showAndNoSelect(top(), c.category, 0, true);
    run(600);
    seen.clear();
    // A button that is hidden cannot be tapped, and the touch goes to the row itself in that case.
    if (*c.child && rowShows(c.category, 0, c.child)) ASSERT_TRUE(app.tap(rowPath(c.category, 0, c.child)));
    else ASSERT_TRUE(app.tap(rowPath(c.category, 0)));
    if (*c.event) EXPECT_EQ(seen, std::vector<std::string>{c.event});
    else EXPECT_TRUE(seen.empty());
  }
  // A book's record is passed on by the bag in every opening.
  auto& books = record(GameEvent::SELECT_BOOK);
  // The last case has left the bag open at the meridian books, so the row can be tapped without
  // another opening.
  ASSERT_TRUE(app.tap(rowPath(BC::kMeridiansBooks, 0)));
  ASSERT_EQ(books.size(), 1u);
  EXPECT_EQ(books[0].data["name"], "冲脉图");
}

// Rows are pooled: rowsMade() counts those ever created, shownCount() those in use. Removing 1002
// takes the shown count from 2 to 1 while two rows stay made. Adding 1003 and 1002 then shows
// three, for which just one more row is created.
TEST_F(BagScreen, RefillsReuseTheRowsAndAFinishedDragIsNoTap) {
  bag().showAndNoSelect(top(), BC::kFood);
  run(600);
  ThingBox& box = *bag().list(BC::kFood);
  ASSERT_EQ(box.rowsMade(), 2u);
  box.openXuan(1002);
  // The change goes to the model alone, and the open screen refills itself from the rebuild it
  // causes.
  model().changeItem(1002, -2);
  EXPECT_EQ(box.shownCount(), 1u);
  EXPECT_EQ(box.rowsMade(), 2u) << "the pool keeps its row";
  box.closeXuan();
  EXPECT_FALSE(box.row(1)->xuanShown()) << "a pooled row not shown has its highlight hidden too";
  // 1003 has no entry in the item table and still takes up a row.
  model().changeItem(1003, 1);
  model().changeItem(1002, 1);
  EXPECT_EQ(box.shownCount(), 3u);
  EXPECT_EQ(box.rowsMade(), 3u);
  EXPECT_EQ(box.row(2)->y, 2 * ThingBox::kRowPitch);

  auto& picked = record(GameEvent::SELECK_THING);
  // The start point lies inside the first row, where a plain tap in this picker would report a
  // pick. An empty record therefore shows that the 40 units of movement cancelled the tap.
  rt::Point p = box.row(0)->localToGlobal({20, 20});
  app.drag(p.x, p.y, p.x, p.y + 40);
  EXPECT_TRUE(picked.empty());
}

// Does without the fixture because it needs a new application per screen size. Symbols, layers,
// tables and store are set up again inside the loop, before the bag is opened at that size.
TEST(BagLifetime, EveryOpeningLeavesNothingBehindAtThreeSizes) {
  for (auto [w, h] : {std::pair{640, 960}, std::pair{1080, 2160}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    testing_support::TestApp app(w, h);
    testing_support::loadUiSymbols();
    testing_support::addLayers();
    loadTables();
    QingLuo::data = std::make_shared<LocalData>();
    // One food stack is enough here, and the openings at other categories run with empty lists.
    QingLuo::data->data = Json::parse(R"({"items": [{"id": 1001, "num": 3}], "info": {}})");
    auto& bag = CangKu::getInstance();
    auto& top = *GameGlobals::top;
    bag.show(top);  // the first opening makes what is kept for the run
    bag.close();
    auto shut = [&] { bag.close(); };
    // The browsing case is closed through the player's close control and the other three by
    // close() from code, so both ways out are checked for leftovers.
    testing_support::expectNothingOutlivesTheClose(
        app, {{"browse", [&] { return &bag; }, [&] { bag.show(top); }, [&](testing_support::TestApp& a) { a.tap("top/CangKu/CK_MC/close_mc"); }},
              {"picker", [&] { return &bag; }, [&] { bag.showAndNoSelect(top, 0); }, shut},
              {"forging choice", [&] { return &bag; }, [&] { bag.showAndNoSelect(top, 8, 2, true, true, 1); }, shut},
              {"quick picker", [&] { return &bag; }, [&] { bag.showSuperSpeedSelectMc(top, 16); }, shut}});
    QingLuo::data.reset();
  }
}

}  // namespace
