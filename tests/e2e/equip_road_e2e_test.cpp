// The road of one request over real loopback HTTP: the equipment detail's wear button
// sends EquipTakeOn with the piece and the current child to the stand-in server, and its
// reply marks that record worn by that child, refreshes the bag and puts the piece on
// the equipment panel; a refusal leaves the store, the bag and the panel as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/BagCategory.h"
#include "gdata/LocalData.h"
#include "inventory/CangKu.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "platform/Backends.h"
#include "support/Loopback.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

class EquipRoadE2E : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    if (!server.ok()) GTEST_SKIP() << "no stand-in server in this build";

    // The account as the snapshot leaves it: its lists in the store, the tables in the registry.
    const Json info = server.serveScreens(app);
    Json& d = QingLuo::data->data;
    for (const char* list : {"EquipList", "TreasureList", "AmuletList"}) d[list] = info[list];
    d["items"] = info["playerItems"];
    for (const char* table : {"item", "equip_list", "treasure_list", "amulet_list"})
      for (const Json& row : server.table(table))
        GameGlobals::itemInfo.push_back(row);
    GameGlobals::config["base"] = server.table("base");
    ZhuangBei::getInstance().init();
    SignedIn::bag("test").setData();
  }
  void TearDown() override {
    app.rt().http.reset();  // the kept-alive connection closes before the server stops
    server.stop();
    QingLuo::data.reset();
  }

  Json piece(long long eid) {
    for (const Json& r : QingLuo::data->data["EquipList"])
      if (rt::jint(r, "eid") == eid) return r;
    return Json();
  }
  void openDetail(long long eid) {
    Json r = piece(eid);
    ZhuangBeiXinXi::getInstance().show(top(), "ThingEquip", GameGlobals::getThingInfo(r["tpl_eid"]), r);
    run(600);
  }
  bool until(const std::function<bool()>& done, const char* what) { return testing_support::runUntil(app, done, what); }
  // The forms of the requests the server logged for `path`.
  std::vector<Json> forms(const std::string& path) {
    std::vector<Json> out;
    for (const Json& r : server.requests(path)) out.push_back(r["form"]);
    return out;
  }
  const Json* bagRow(long long eid) {
    for (const Json& r : SignedIn::bag("test").category(BagCategory::kEquipment))
      if (rt::jint(r, "eid") == eid) return &r;
    return nullptr;
  }

  testing_support::LoopbackServer server{"equip-road"};
};

TEST_F(EquipRoadE2E, TheWearButtonPutsThePieceOnTheCurrentChild) {
  // The plain robe of the bag goes into the empty body slot 2.
  ASSERT_EQ(rt::jint(piece(50020), "flag"), 0);
  ASSERT_TRUE(ZhuangBei::getInstance().equips[2].is_null());
  openDetail(50020);
  ASSERT_TRUE(app.tap("top/ZhuangBeiXinXi/ZBSX_MC/tiHuan"));
  EXPECT_FALSE(ZhuangBeiXinXi::getInstance().isOpen());
  ASSERT_TRUE(until([&] { return rt::jint(piece(50020), "flag") == 1; }, "the robe is worn"));
  const auto sent = forms("/EquipTakeOn");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["eid"], "50020");
  EXPECT_EQ(sent[0]["baby"], "1");
  EXPECT_EQ(sent[0]["token"], "<token>");
  EXPECT_EQ(sent[0]["version"], GameGlobals::version);
  EXPECT_EQ(rt::jint(piece(50020), "baby"), 1);
  ASSERT_NE(bagRow(50020), nullptr);
  EXPECT_EQ(rt::jint(*bagRow(50020), "flag"), 1);
  EXPECT_EQ(rt::jint(ZhuangBei::getInstance().equips[2], "eid"), 50020);
}

TEST_F(EquipRoadE2E, ARefusalLeavesEverythingAsItWas) {
  server.reply("EquipTakeOn", Json::parse(R"({"code":1,"msg":"装备等级不足","data":{"eid":50020,"baby":1}})"));
  const Json before = QingLuo::data->data;
  openDetail(50020);
  ASSERT_TRUE(app.tap("top/ZhuangBeiXinXi/ZBSX_MC/tiHuan"));
  ASSERT_TRUE(until([] { return TiShi::getInstance().isOpen(); }, "the refusal's message"));
  EXPECT_EQ(TiShi::getInstance().text(), "装备等级不足");
  EXPECT_EQ(forms("/EquipTakeOn").size(), 1u);
  EXPECT_EQ(QingLuo::data->data, before);
  EXPECT_EQ(rt::jint(*bagRow(50020), "flag"), 0);
  EXPECT_TRUE(ZhuangBei::getInstance().equips[2].is_null());
}

}  // namespace
