// The screen table's entries of the events: the replay and the fight log, the courtyard's
// NPC and event cards, the adoption, the travel bag and its travel, the messages.
#include "support/screens/Table.h"

#include "core/QingLuo.h"
#include "events/ChaoJiJiaSu.h"
#include "events/PiKi.h"
#include "events/SaoDangJiangLi.h"
#include "events/ShiJian.h"
#include "events/ShiJianYardCards.h"
#include "events/ShouYangWa.h"
#include "events/YouXiXiaoXi.h"
#include "events/YuanZiQiYu.h"
#include "events/ZhangDouJiLu.h"
#include "events/ZhunBeiBaoGuo.h"

namespace testing_support::screens {

std::vector<ScreenEntry> eventsScreens() {
  return {
      {"PiKi",
       [](ScreenDriver&) {
         const Json fight = {{"info",
                              {{"user1", {{"id", "10001"}, {"name", "甲"}}},
                               {"user2", {{"id", 0}}},
                               {"win", "10001"},
                               {"pk", Json::array({Json::array({"10001", 0, 1, 5, 1, Json::array({0, 0, 0, 0}),
                                                                Json::array(), Json::array({10, 0})})})}}}};
         PiKi::getInstance().show(top(), fight);
         return &PiKi::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         d.app.advance(3000);  // the skip button comes with the first entry
         d.tapNamed(root, "tiaoguo_mc");
         d.app.advance(2700);
         d.tapNamed(root, "back_bt");
       }},
      // The viewer of both family kinds, each fetching its fights; more rows than a page.
      {"ZhangDouJiLu",
       [](ScreenDriver&) {
         Json rows = Json::array();
         for (int i = 0; i < 7; ++i) rows.push_back({{"0", i % 2 ? 2 : 1}, {"1", {{"name", "赵"}}}, {"2", i % 3 ? 1 : 0},
                                                     {"3", i}, {"5", 1767000000 + i}, {"k", "fa_" + std::to_string(i)}});
         ZhangDouJiLu::getInstance().show(top(), rows, "SJJJC");
         return &ZhangDouJiLu::getInstance();
       },
       tapping("close_mc")},
      {"ZhangDouJiLu_BlessedSpot",  // the same viewer, its other fetching kind
       [](ScreenDriver&) {
         ZhangDouJiLu::getInstance().show(top(), Json::array({{{"0", 2}, {"1", {{"name", "钱"}}}, {"2", 1}, {"k", "bs_1"}}}),
                                          "DTFD");
         return &ZhangDouJiLu::getInstance();
       },
       tapping("close_mc")},
      // The courtyard's NPC, the card object and its families, the adoption.
      {"YuanZiQiYu",
       [](ScreenDriver&) {
         QingLuo::data->data["appearNpc"] = {
             {"npc_id", 3}, {"endTime", 0}, {"data", {{"0", "item:1101_20"}, {"rule", 100}}}, {"status", 1}};
         YuanZiQiYu::getInstance().show(top());
         return &YuanZiQiYu::getInstance();
       },
       tapping("back")},
      {"ShiJian",
       [](ScreenDriver&) {
         ShiJianYardCards::showVisitor(top(), 1002, 3, true);
         return &ShiJian::getInstance();
       },
       tapping("close_mc")},
      {"ShouYangWa",
       [](ScreenDriver&) {
         ShouYangWa::getInstance().show(top(), {{"id", 5}, {"sex", 2}});
         return &ShouYangWa::getInstance();
       },
       tapping("close_mc")},
      {"ZhunBeiBaoGuo",
       [](ScreenDriver&) {
         ZhunBeiBaoGuo::getInstance().show(top());
         return &ZhunBeiBaoGuo::getInstance();
       },
       tapping("close_mc")},
      // Multi-trip travel returns to the travel bag, which its close closes too.
      {"ChaoJiJiaSu",
       [](ScreenDriver&) {
         ChaoJiJiaSu::getInstance().show(top());
         return &ChaoJiJiaSu::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         tapping("back")(d, root);
         ZhunBeiBaoGuo::getInstance().clickClose();
       }},
      {"SaoDangJiangLi",
       [](ScreenDriver&) {
         SaoDangJiangLi::getInstance().show(top(), sampleData("SuperTravel"), "出游5次", 5);
         return &SaoDangJiangLi::getInstance();
       },
       tapping("back")},
      {"YouXiXiaoXi",
       [](ScreenDriver&) {
         YouXiXiaoXi::getInstance().show(top());
         return &YouXiXiaoXi::getInstance();
       },
       tapping("close_mc")},
  };
}

}  // namespace testing_support::screens
