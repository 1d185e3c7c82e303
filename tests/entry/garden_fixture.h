#pragma once
// The herb garden and the furnace on the harness: the real symbols on the layers, a
// store with one child's garden, the herb table and the garden's base keys. Replies
// come from the scripted server; the message box and the bag are the real ones.
#include <gtest/gtest.h>

#include <string>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "entry/ZhongCaiXiTong.h"
#include "gdata/LocalData.h"
#include "inventory/CangKu.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace garden_test {

using rt::Json;

inline Json herbTable() {
  static const char* names[] = {"人参", "灵芝", "何首乌", "雪莲", "当归", "黄芪", "天麻", "冬虫夏草", "茯苓", "川芎", "甘草"};
  Json rows = Json::array();
  for (int i = 1; i <= 11; ++i) {
    std::string coin;
    for (int g = 1; g <= 5; ++g) {
      char fig[8];
      std::snprintf(fig, sizeof fig, "%04d", i * g * 100);
      coin += (g > 1 ? "," : "") + std::to_string(g) + ":" + fig;
    }
    rows.push_back({{"id", i}, {"name", names[i - 1]}, {"desc", std::string(names[i - 1]) + "：入药上品。"}, {"lv_coin", coin}});
  }
  return rows;
}

class GardenTest : public testing_support::ScreenTest {
 protected:
  GardenTest() {
    QingLuo::data = std::make_shared<LocalData>();
    GameGlobals::garden_drug = herbTable();
    GameGlobals::config["base"] = Json::parse(R"([{"key": "garden_need", "value": "4_1000,5_2000_x,6_5000,7_10000,8_20000"},
                                                 {"key": "garden_steal", "value": "10_1"}])");
    store()["playerInfo"] = {{"coin", 5000}, {"sex", 1}, {"lv", 6}};
    store()["info"] = Json::parse(R"({"curBaby": 1, "masterBaby": 2, "babysNum": 2,
        "babysInfo": {"1": {"nickname": "萧青萝", "sex": 1}, "2": {"nickname": "萧紫烟", "sex": 2}},
        "garden_info": {"farmland_num": 3}, "garden_sow": {"1": 1, "3": 2},
        "garden_fruit": [], "garden_seed": []})");
    GameGlobals::isString = true;
  }

  Json& store() { return QingLuo::data->data; }
  Json& info() { return store()["info"]; }
  testing_support::ScriptedHttp& http() { return app.http(); }
  ZhongCaiXiTong& garden() { return ZhongCaiXiTong::getInstance(); }

  static Json plot(int id, int lv, long long dtime, int status = 0) {
    return {{"id", id}, {"lv", lv}, {"dtime", dtime}, {"status", status}};
  }
  static Json own(long long farmland, const Json& sow, int stealNum = 0, const Json& stealInfo = Json::array()) {
    return {{"coin", 4800}, {"steal_num", stealNum}, {"steal_info", stealInfo}, {"farmland_num", farmland}, {"sow", sow}};
  }
  // Opens the garden and answers its two opening requests.
  void open(const Json& reply, const std::string& key = "1", const std::string& name = "",
            const Json& friends = Json::array()) {
    garden().show(top(), key, name);
    ASSERT_TRUE(http().ok("FriendList", {{"info", {{"friendList", friends}}}}));
    ASSERT_TRUE(http().ok("GardenInit", reply));
    run(600);
  }

  std::string path(const std::string& child) { return "top/ZhongCaiXiTong/ZCXT_MC/" + child; }
  bool tapGarden(const std::string& child) { return app.tap(path(child)); }
  std::string plotPath(int i, const char* layer) { return "mcc/food_mc" + std::to_string(i) + "/" + layer; }
  bool shown(const std::string& child) { return testing_support::TestApp::shown(app.find(path(child))); }

  // The message box: its text, and a tap on one of its buttons once it has risen.
  bool boxOpen() { return TiShi::getInstance().isOpen(); }
  std::string boxText() { return TiShi::getInstance().text(); }
  void tapBox(const std::string& button) {
    run(600);
    ASSERT_TRUE(app.tap(testing_support::tishi(button)));
  }
  const testing_support::ScriptedHttp::Pending* sent(const std::string& command) { return http().find(command); }
};

}  // namespace garden_test
