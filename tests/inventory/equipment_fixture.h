/*
 * Builds one known state for the equipment screens and gives the tests short ways to drive and
 * read it. SetUp() fills the global tables and then puts sampleStore() behind QingLuo::data. The
 * readers look at that same live store, so what a reply changes appears in the next equip() or
 * coin() call. openDetail() joins a stored piece with its template, while ok(), yes() and drain()
 * answer requests and message boxes and then let the app run on.
 */
#pragma once
// What the equipment tests share: the templates and base keys the panel and the detail
// read, a store with pieces worn by both children and pieces in the bag, and readers of
// the two screens' children.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "inventory/CangKu.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "support/CraftCards.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace equipment_test {

using rt::Json;
using testing_support::tishi;

// Writes into the global tables, which TearDown() does not clear; each SetUp() sets them again, so
// a test may change them for itself.
inline void loadEquipmentTables() {
  // The values are text, even plain numbers such as "20", and lists are packed with commas and
  // underscores. "gain" has one more level: three groups split by #, with four, four and one
  // entries of five numbers, and the second number of each entry is its group's place, 1 to 3.
  GameGlobals::config["base"] = Json::parse(R"([
    {"key": "equip_max_strengthen", "value": "20"}, {"key": "equip_blood_lock_show", "value": "1"},
    {"key": "take_gem", "value": "1_1000,2_5000,3_20000"}, {"key": "equip_forge_coin", "value": "10000_50000"},
    {"key": "equip_blood_lock", "value": "1_10,2_20,3_40"},
    {"key": "gain", "value": "2_1_5_20000_1,3_1_8_50000_2,4_1_12_100000_3,5_1_20_200000_5#2_2_10_20000_1,3_2_20_50000_2,4_2_40_100000_3,5_2_60_200000_5#2_3_1_1_1"}])");
  GameGlobals::config["gem_list"] = Json::parse(R"([
    {"lv": 1, "add_attr": 5, "add_effect": 0}, {"lv": 2, "add_attr": 12, "add_effect": 1}, {"lv": 3, "add_attr": 25, "add_effect": 2}])");
  // Pieces in the store point here by id. The lv and pos of each EquipList piece repeat its
  // template's slv and pos, as 50012 does with lv 3 and pos 4 from 24013, so change both together.
  GameGlobals::itemInfo = Json::parse(R"([
    {"id": 5008, "name": "锻造符"}, {"id": 5041, "name": "灵山宝玉"}, {"id": 5042, "name": "千年玄铁"},
    {"id": 7001, "name": "绿玄晶"}, {"id": 7003, "name": "紫玄晶"}, {"id": 7004, "name": "橙玄晶"}, {"id": 7006, "name": "宝物材料"},
    {"id": 21011, "name": "布冠", "desc": "冠", "slv": 1, "pos": 1, "forging": "1_5000"},
    {"id": 21012, "name": "青纱冠", "desc": "冠", "slv": 2, "pos": 1, "forging": "2_10000"},
    {"id": 22011, "name": "布衣", "desc": "衣", "slv": 1, "pos": 2, "forging": "1_5000"},
    {"id": 23013, "name": "银护腕", "desc": "腕", "slv": 3, "pos": 3, "forging": "3_15000"},
    {"id": 24013, "name": "龙泉剑", "desc": "剑", "slv": 3, "pos": 4, "forging": "3_15000"},
    {"id": 25014, "name": "追风靴", "desc": "靴", "slv": 4, "pos": 5, "forging": "4_20000"},
    {"id": 25015, "name": "凌波靴", "desc": "靴", "slv": 5, "pos": 5, "forging": "5_25000"},
    {"id": 41012, "name": "玉佩·良", "desc": "佩", "slv": 2, "inner_exp": 20, "up_info": "inner_2", "forging": "2_30000"},
    {"id": 43013, "name": "铜镜·奇", "desc": "镜", "slv": 3, "inner_exp": 30, "up_info": "inner_3", "forging": "3_40000"},
    {"id": 33012, "name": "灵犀符", "desc": "符", "slv": 1, "effect_desc": "闪避", "up_add_effect": "1:2,2:4,3:6", "attr_k": "dex", "up_add_attr": "1:10,2:20,3:30"}])");
}

// Child 1 (current) wears the sword 50012, the jade 701 and the amulet 801; child 2
// wears the cap 50013 and the mirror 705; the rest lie in the bag.
inline Json sampleStore() {
  // A worn piece has flag 1 and its child's number in baby; one in the bag has 0 in both. The baby
  // of 50013 is the text "2", so that readers must accept either form. Some templates occur twice
  // at different strengths, 25014 as 50021 and 50023 and 43013 as 702 and 703. Amulet 802 has no
  // attr, and 806, at slv 0, is worn by child 2. The materials 7001 and 7004 have a template but
  // none are in items.
  return Json::parse(R"({
    "info": {"curBaby": 1, "babysInfo": {"1": {"nickname": "萧青萝"}, "2": {"nickname": "萧紫烟"}},
             "gem_list": {"1": {"1": 6, "2": 1}, "3": {"2": 3}}},
    "playerInfo": {"coin": 100000},
    "items": [{"id": 5008, "num": 20}, {"id": 5041, "num": 9}, {"id": 5042, "num": 9}, {"id": 7003, "num": 40}, {"id": 7006, "num": 60}],
    "EquipList": [
      {"eid": 50012, "tpl_eid": 24013, "baby": 1, "flag": 1, "quality": 3, "attr": {"str": 12}, "strengthen": 12,
       "strengthen_attr": {"str": 6}, "star_lv": 2, "star_attr": {"str": 3}, "blood_attr": [{"t": 1, "k": "str", "v": 2}, {"t": 2, "k": "dex", "v": 3}],
       "blood_attr_lock": ["1"], "gem_open": 2, "gem": {"1": [3, 2]}, "gain": [{"k": "attr:str", "v": 4}], "lock": 0, "score": 320, "lv": 3, "pos": 4},
      {"eid": 50013, "tpl_eid": 21012, "baby": "2", "flag": 1, "quality": 2, "attr": {"hp": 30}, "strengthen": 1, "star_lv": 1, "lv": 2, "pos": 1},
      {"eid": 50020, "tpl_eid": 22011, "baby": 0, "flag": 0, "quality": 1, "attr": {"wil": 6}, "strengthen": 0, "star_lv": 0, "lv": 1, "pos": 2},
      {"eid": 50021, "tpl_eid": 25014, "baby": 0, "flag": 0, "quality": 4, "attr": {"dex": 20}, "strengthen": 5, "star_lv": 3, "lv": 4, "pos": 5},
      {"eid": 50023, "tpl_eid": 25014, "baby": 0, "flag": 0, "quality": 3, "attr": {"dex": 18}, "strengthen": 4, "star_lv": 5, "lv": 4, "pos": 5},
      {"eid": 50024, "tpl_eid": 21011, "baby": 0, "flag": 0, "quality": 1, "attr": {"hp": 5}, "strengthen": 0, "star_lv": 0, "lv": 1, "pos": 1}],
    "TreasureList": [
      {"t_id": 701, "tpl_tid": 41012, "baby": 1, "flag": 1, "pos": 1, "strengthen": 1, "attr": {"hp": 20}, "gain": [{"k": "attr:hp", "v": 5}]},
      {"t_id": 702, "tpl_tid": 43013, "baby": 0, "flag": 0, "pos": 0, "strengthen": 0, "attr": {"int": 5}},
      {"t_id": 703, "tpl_tid": 43013, "baby": 0, "flag": 0, "pos": 0, "strengthen": 5, "attr": {"dex": 25}},
      {"t_id": 705, "tpl_tid": 43013, "baby": 2, "flag": 1, "pos": 3, "strengthen": 2, "attr": {"dex": 9}}],
    "AmuletList": [
      {"t_id": 801, "tpl_id": 33012, "slv": 1, "baby": 1, "flag": 1, "attr": {"dex": 20}},
      {"t_id": 802, "tpl_id": 33012, "slv": 2, "baby": 0, "flag": 0},
      {"t_id": 806, "tpl_id": 33012, "slv": 0, "baby": 2, "flag": 1}]
  })");
}

class EquipmentTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    loadEquipmentTables();
    // Must come before the next line, as store() dereferences this pointer.
    QingLuo::data = std::make_shared<LocalData>();
    store() = sampleStore();
  }
  void TearDown() override {
    QingLuo::data.reset();
  }

  Json& store() { return QingLuo::data->data; }
  ZhuangBei& panel() { return ZhuangBei::getInstance(); }
  ZhuangBeiXinXi& detail() { return ZhuangBeiXinXi::getInstance(); }
  CangKu& bag() { return CangKu::getInstance(); }
  Bag& model() { return SignedIn::bag("test"); }
  // The store's row of `list` whose `key` is `id`; null when there is none.
  Json row(const char* list, const char* key, long long id) {
    // What comes back is a copy: editing it leaves the store alone, and after a reply the row has
    // to be fetched again.
    for (const Json& r : store()[list])
      if (rt::jint(r, key) == id) return r;
    return Json();
  }
  Json equip(long long eid) { return row("EquipList", "eid", eid); }
  Json treasure(long long tid) { return row("TreasureList", "t_id", tid); }
  Json amulet(long long tid) { return row("AmuletList", "t_id", tid); }
  long long coin() { return rt::jint(store()["playerInfo"], "coin"); }
  // Asks the bag model, whereas coin() reads the raw store.
  long long items(long long id) { return model().count(id); }
  int resultCard() { return testing_support::craftCard(); }
  std::string cardText(const std::string& name) { return testing_support::craftCardText(name); }

  // Opens the detail on the stored piece as the panel or the bag would.
  void openDetail(const std::string& kind, long long id) {
    // Every kind other than the first two is treated as an amulet. For "ThingEquip" and 50012 the
    // row's tpl_eid is 24013, so the detail gets that template together with the piece.
    Json r = kind == "ThingEquip" ? equip(id) : kind == "ThingTreasure" ? treasure(id) : amulet(id);
    const char* tplKey = kind == "ThingEquip" ? "tpl_eid" : kind == "ThingTreasure" ? "tpl_tid" : "tpl_id";
    detail().show(top(), kind, GameGlobals::getThingInfo(rt::jget(r, tplKey)), r);
    run(600);
  }
  std::string d(const std::string& child) { return "top/ZhuangBeiXinXi/ZBSX_MC/" + child; }
  std::string p(const std::string& child) { return "top/ZhuangBei/ZB_MC/" + child; }
  std::string text(const std::string& path) {
    auto* t = dynamic_cast<rt::TextField*>(app.find(path));
    // A wrong path yields a text that names it, so the failed comparison tells which child was not
    // found instead of crashing.
    return t ? t->text() : "<missing " + path + ">";
  }
  bool shown(const std::string& path) { return testing_support::TestApp::shown(app.find(path)); }
  int frame(const std::string& path) {
    auto* c = dynamic_cast<rt::MovieClip*>(app.find(path));
    // Movie clip frames count from 1, so -1 cannot be mistaken for a real one.
    return c ? c->currentFrame() : -1;
  }
  // Answers the message box's OK.
  void yes() {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line. The
    // same holds for ok().
    ASSERT_TRUE(TiShi::getInstance().isOpen());
    ASSERT_TRUE(app.tap(tishi("yes_bt")));
    run(100);
  }
  // A closed box reads as "", so comparing with "" checks that nothing was said.
  std::string said() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }
  void ok(const std::string& command, const Json& data) {
    ASSERT_TRUE(app.http().ok(command, data)) << command;
    run(50);
  }
  // Answers every request still waiting (and those their replies send) with an empty
  // success, which names no piece: the request overlay goes and nothing changes.
  void drain() {
    // Replies may send new requests, so the queue is looked at again each round. The limit of 10
    // ends the loop if they never stop.
    for (int i = 0; i < 10 && !app.http().pending.empty(); ++i) {
      app.http().ok(app.http().pending.front().command(), Json::object());
      run(50);
    }
  }
  std::string field(const std::string& command, const std::string& key) {
    auto* pending = app.http().find(command);
    // The marker keeps "nothing was sent" apart from a request whose field is empty.
    return pending ? pending->field(key) : "<no " + command + ">";
  }
};

}  // namespace equipment_test
