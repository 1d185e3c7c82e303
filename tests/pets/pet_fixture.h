/*
 * Puts the global state in place that pet code reads, in two halves: petTables fills the config
 * tables, and signedIn installs a fresh store and a session. PetTest runs both before each test
 * and drops the store afterwards. The small accessors return references into the live store, so a
 * test can change a nest or an item in place, but they may only be used while the store exists.
 */
#pragma once
// What the pet tests share: the pet tables, a signed-in store with nests, eggs, pools,
// books and items, and the ways to the message box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace pet_test {

using rt::Json;

constexpr long long kNow = 1000000;

// extra is applied last, so its keys replace the defaults or add to them: pet 12 gets a name in
// place of the empty one, and pet 11 gains a "gain" entry.
inline Json pet(long long id, long long pid, long long star, long long lv, long long type, Json extra = Json::object()) {
  Json p = {{"id", id}, {"pid", pid}, {"name", ""}, {"star", star}, {"lv", lv}, {"exp", 40}, {"type", type},
            {"lable_id", 2}, {"hurt", 250}, {"body", 1234}, {"skills", Json::array({1, 2})}};
  for (auto it = extra.begin(); it != extra.end(); ++it) p[it.key()] = it.value();
  return p;
}

// GameGlobals::config outlives a test, and TearDown doesn't clear it. Assigning whole tables here
// undoes what an earlier test changed in them; tables under other keys stay as they were.
inline void petTables() {
  GameGlobals::config["pet_conf"] = Json::parse(R"([
    {"key": "pet_num", "value": "1_20_20000"}, {"key": "pet_hatch_num", "value": "1_10_30000"},
    {"key": "base_hurt", "value": "1_100,2_180,3_300"}, {"key": "lv_hurt", "value": "1_8.5,2_12.5,3_18.5"}])");
  GameGlobals::config["pet_list"] = Json::parse(R"([
    {"id": 101, "name": "赤焰狐", "img": 1, "type": 3}, {"id": 102, "name": "火麟兽", "img": 2, "type": 3},
    {"id": 103, "name": "石甲龟", "img": 3, "type": 1}])");
  GameGlobals::config["pet_inner_skill"] = Json::parse(R"([
    {"id": 1, "name": "兽灵诀", "lv": 0, "type": 1, "effect_base": 5, "desc1": "回复", "desc2": "兽灵诀之书"},
    {"id": 2, "name": "御风术", "lv": 1, "type": 4, "effect_base": 8, "desc1": "闪避", "desc2": "御风术之书"},
    {"id": 4, "name": "裂石爪", "lv": 2, "type": 2, "effect_base": 10, "desc1": "破甲", "desc2": "裂石爪之书"}])");
  GameGlobals::config["pet_item"] = Json::parse(R"([
    {"id": 1001, "name": "内丹", "desc": "升级", "isuse": 0}, {"id": 2001, "name": "魔兽要诀宝箱", "desc": "开箱", "isuse": 1}])");
  GameGlobals::config["pet_up"] = Json::parse(R"([{"exp_lv": 1, "exp_num": 200}, {"exp_lv": 4, "exp_num": 800},
    {"exp_lv": 10, "exp_num": 0}])");
  GameGlobals::config["character"] = Json::parse(R"([{"id": 1, "name": "温顺"}, {"id": 2, "name": "暴躁"}])");
  GameGlobals::config["base"] =
      Json::parse(R"([{"key": "gain", "value": "2_1_5_20000_1#2_2_10_20000_1#2_3_5_10000_1,3_3_8_30000_2"}])");
}

// Nest 11 (3 stars, fire, in battle for child 1) and 12 (3 stars, fire) of three nests;
// two green eggs and one purple; a ready pool of two.
inline void signedIn() {
  // The ids below have to match the tables above: pids 101 and 102, skills 1 and 2 from pet(),
  // items 1001 and 2001. Book 4 shares its id with skill 4, which neither pet has.
  QingLuo::data = std::make_shared<LocalData>();
  Json& d = QingLuo::data->data;
  d["playerInfo"] = {{"lv", 12}, {"coin", 50000}};
  // serverTime and the pool's etime are both kNow, so the pool is due with exactly zero seconds
  // left.
  d["info"] = {{"serverTime", kNow},
               {"babysInfo", {{"1", {{"nickname", "小萝"}}}, {"2", {{"nickname", "小烟"}}}}},
               {"pet_list",
                {{"num", 3},
                 {"take", {{"1", 11}}},
                 {"data", {{"11", pet(11, 101, 3, 4, 3, {{"gain", Json::array({{{"v", 5}}, {{"v", 5}}})}})},
                           {"12", pet(12, 102, 3, 1, 3, {{"name", "小火"}})}}}}},
               {"pet_egg", {{"1", 2}, {"3", 1}}},
               {"pet_hatch", {{"num", 2}, {"data", {{"1", {{"star", 2}, {"etime", kNow}}}}}}},
               {"pet_book", {{"4", 1}}},
               {"pet_item", {{"1001", 3}, {"2001", 2}}}};
  HttpQQ::setSession("tok", "10001", "1");
}

inline Json& info() { return QingLuo::data->data["info"]; }
inline Json& petList() { return info()["pet_list"]; }
inline long long coin() { return rt::jint(QingLuo::data->data["playerInfo"], "coin"); }

// An empty string stands for a closed box, so a test can compare the text without checking isOpen
// first.
inline std::string boxText() { return TiShi::getInstance().isOpen() ? TiShi::getInstance().text() : ""; }

class PetTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    petTables();
    signedIn();
  }
  void TearDown() override { QingLuo::data.reset(); }
  // The open message box's OK (or its Cancel), after its slide.
  bool answerBox(bool yes = true) {
    run(600);
    return app.tap(testing_support::tishi(yes ? "yes_bt" : "no_bt"));
  }
};

}  // namespace pet_test
