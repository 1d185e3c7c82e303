#pragma once
// A small set of configuration tables, as the loader would leave them, for the
// registry's lookup, award and text tests.
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "utils/GameGlobals.h"

class GameGlobalsTables : public testing_support::HarnessTest {
 protected:
  void SetUp() override {
    using rt::Json;
    GameGlobals::itemInfo = Json::parse(R"([
      {"id": 1001, "name": "金疮药"}, {"id": "2001", "name": "铁剑"},
      {"id": 6012, "name": "护腕图纸"}, {"id": 30011, "name": "玉佩"}, {"id": 7000, "name": "寒铁"}])");
    GameGlobals::wuXue = Json::parse(R"([
      {"id": 101, "name": "太祖长拳", "type": 1, "lv": 1}, {"id": "205", "name": "独孤九剑", "type": 2, "lv": 9}])");
    GameGlobals::garden_drug = Json::parse(R"([{"id": 1, "name": "人参"}, {"id": 2, "name": "灵芝"}])");
    GameGlobals::config = Json::parse(R"({
      "inner_skill": [{"id": "104", "name": "易筋经"}, {"id": 105, "name": "洗髓经"}],
      "meridians_book": [{"id": 1, "name": "任脉图"}, {"id": 2, "name": "督脉图"}],
      "inner_skill_fragment": [{"id": 1, "name": "易筋经残页"}, {"id": 2, "name": "洗髓经残页"}],
      "pet_item": [{"id": 1, "name": "灵兽丹"}, {"id": 2, "name": "驯兽鞭"}],
      "base": [{"key": "QQ_group", "value": "123456"}, {"key": "gain", "value": 5}]
    })");
  }

  // Every table the helpers read, to show that no lookup wrote into a shared row.
  static rt::Json snapshot() {
    return rt::Json::array({GameGlobals::itemInfo,   GameGlobals::wuXue,       GameGlobals::garden_drug,
                    GameGlobals::config,     GameGlobals::serverList,  GameGlobals::tech,
                    GameGlobals::pay_list,   GameGlobals::recharge,    GameGlobals::specialSkill,
                    GameGlobals::breakBody,  GameGlobals::avt_list,    GameGlobals::point_exchange,
                    GameGlobals::dress,      GameGlobals::battle,      GameGlobals::speak_config});
  }
};
