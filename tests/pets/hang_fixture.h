/*
 * Fills the global game tables with a small set of hang data and puts a signed-in child in place,
 * so that hang screens and loot helpers can run without a server. The two functions are
 * independent: hangTables writes the static tables, signedInChild the player's data and the HTTP
 * session. Both write process-wide state, so a test calls what it needs in its set-up, before a
 * screen reads it.
 */
#pragma once
// What the hang tests share: a signed-in child, the hang tables and the session.
#include <gtest/gtest.h>

#include <memory>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"
#include "utils/HangPhrases.h"

namespace hang_test {

using rt::Json;

inline void hangTables() {
  // The time column lists the durations in seconds, split by underscores, and room_list splits by
  // the full-width comma; rooms count from 1, so room 2 of 20001 is 西厢. The maps from 30001 on are
  // pet maps.
  GameGlobals::config["copy_map"] = Json::parse(R"([
    {"id": 20001, "name": "江湖各地", "lv": 0, "time": "1800_7200_28800", "state": 0, "room_list": "东厢，西厢，南院",
     "monster_name": "山贼，流寇", "camp": "正", "type": 1, "exp": "100", "monster_lv": "5级", "goods": "宝石", "pk_name": "山大王"},
    {"id": 20002, "name": "青城山", "lv": 0, "time": "1800_7200_28800", "state": 1, "room_list": "东厢，西厢",
     "monster_name": "恶僧", "camp": "邪", "type": 2, "exp": "150", "monster_lv": "10级", "goods": "残片", "pk_name": "恶僧"},
    {"id": 20003, "name": "峨眉金顶", "lv": 1, "time": "3600_7200", "state": 1, "room_list": "金顶",
     "monster_name": "剑客", "camp": "正", "type": 3, "pk_name": "剑客"},
    {"id": 20004, "name": "燕子坞", "lv": 0, "time": "1800_7200_28800", "state": 1, "room_list": "水榭",
     "monster_name": "刺客", "camp": "邪", "type": 4, "pk_name": "慕容"},
    {"id": 30017, "name": "麒麟洞", "lv": 3, "time": "3600_7200_14400", "state": 1, "room_list": "洞口，洞中",
     "monster_name": "麒麟", "camp": "中立", "type": 5},
    {"id": 30018, "name": "麒麟洞", "lv": 4, "time": "3600_7200_14400", "state": 1, "room_list": "洞口，洞中",
     "monster_name": "麒麟", "camp": "中立", "type": 5},
    {"id": 30020, "name": "麒麟洞", "lv": 5, "time": "3600_7200_14400", "state": 1, "room_list": "洞口",
     "monster_name": "麒麟", "camp": "中立", "type": 5},
    {"id": 30001, "name": "白虎林", "lv": 2, "time": "3600_7200_14400", "state": 1, "room_list": "林间",
     "monster_name": "白虎", "camp": "中立", "type": 1}])");
  GameGlobals::config["base"] = Json::parse(R"([{"key": "hang_power", "value": "1_60_5"}])");
  GameGlobals::config["pet_conf"] = Json::parse(R"([
    {"key": "select_tool", "value": "0_无_0,1_夹_500,2_索_1000,3_坑_2000"},
    {"key": "select_drug", "value": "0_0,1_100,2_200,3_300,4_400,5_500,6_600,7_700,8_800,9_900,10_1000"}])");
  GameGlobals::config["pet_item"] = Json::parse(R"([{"id": 1, "name": "灵兽丹"}, {"id": 2, "name": "驯兽鞭"}])");
  GameGlobals::config["pet_inner_skill"] = Json::parse(R"([{"id": 1, "name": "兽灵诀"}, {"id": 2, "name": "御风术"}])");
  GameGlobals::itemInfo = Json::parse(R"([{"id": 1001, "name": "木棍"}, {"id": 1101, "name": "铁剑"},
                                          {"id": 6101, "name": "刀残片"}])");
  GameGlobals::wuXue = Json::parse(R"([{"id": 1101, "name": "太祖长拳"}])");
}

// Replaces the whole LocalData, so nothing of an earlier child survives. The uid 10001 and child 1
// of the session are what the screens compare with to tell this player from others.
inline void signedInChild(const char* name = "小虎", int sex = 1) {
  QingLuo::data = std::make_shared<LocalData>();
  Json& d = QingLuo::data->data;
  d["playerInfo"] = {{"lv", 12}, {"sex", sex}, {"nickname", name}, {"coin", 1000}};
  d["info"] = {{"curBaby", "1"}};
  d["wuXue"] = Json::array({{{"id", 1101}}});
  HttpQQ::setSession("tok", "10001", "1");
}

}  // namespace hang_test
