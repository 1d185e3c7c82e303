// The road of one request over real loopback HTTP: the equipment detail's wear button
// sends EquipTakeOn with the piece and the current child to the stand-in server, and its
// reply marks that record worn by that child, refreshes the bag and puts the piece on
// the equipment panel; a refusal leaves the store, the bag and the panel as they were.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/BagCategory.h"
#include "gdata/LocalData.h"
#include "inventory/CangKu.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "platform/Backends.h"
#include "support/Files.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

#ifdef QL_HAVE_DEVSERVER
#include "devserver/DevServer.h"
#endif

namespace {

namespace fs = std::filesystem;
using rt::Json;
using testing_support::readFile;

class EquipRoadE2E : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
#ifndef QL_HAVE_DEVSERVER
    GTEST_SKIP() << "no stand-in server in this build";
#else
    std::string pattern = (fs::temp_directory_path() / "ql-equip-road-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    replies = dir / "replies";
    fs::copy(fs::path(QL_RESOURCE_DIR) / "tools" / "replies", replies, fs::copy_options::recursive);
    server = std::make_unique<ql::devserver::DevServer>(replies, dir / "server.log");
    HttpQQ::_requestUrl = "http://127.0.0.1:" + std::to_string(server->start(0)) + "/";
    app.rt().http = rt::makeCurlTransport();
    HttpQQ::setSession("e2e-token", "10001", "1");

    // The account as the snapshot leaves it: its lists in the store, the tables in the registry.
    const Json info = Json::parse(readFile(replies / "commands" / "UserInfo.json"))["data"]["info"];
    QingLuo::data = std::make_shared<LocalData>();
    Json& d = QingLuo::data->data;
    d["info"] = info;
    d["playerInfo"] = info["playerInfo"];
    for (const char* list : {"EquipList", "TreasureList", "AmuletList"}) d[list] = info[list];
    d["items"] = info["playerItems"];
    for (const char* table : {"item", "equip_list", "treasure_list", "amulet_list"})
      for (const Json& row : Json::parse(readFile(replies / "config" / (std::string(table) + ".json"))))
        GameGlobals::itemInfo.push_back(row);
    GameGlobals::config["base"] = Json::parse(readFile(replies / "config" / "base.json"));
    ZhuangBei::getInstance().init();
    CangKu::getInstance().setData();
#endif
  }
  void TearDown() override {
    app.rt().http.reset();  // the kept-alive connection closes before the server stops
#ifdef QL_HAVE_DEVSERVER
    if (server) server->stop();
#endif
    QingLuo::data.reset();
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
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
  // Frames with a breath of real time for the loopback reply, until `done` holds.
  bool until(const std::function<bool()>& done, const char* what) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      app.frame();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ADD_FAILURE() << "never: " << what;
    return false;
  }
  // The forms of the requests the server logged for `path`.
  std::vector<Json> forms(const std::string& path) {
    std::vector<Json> out;
    std::istringstream lines(readFile(dir / "server.log"));
    for (std::string line; std::getline(lines, line);)
      if (auto j = rt::parseJson(line); j && rt::jstr(*j, "path") == path) out.push_back((*j)["form"]);
    return out;
  }
  const Json* bagRow(long long eid) {
    for (const Json& r : CangKu::getInstance().getData(BagCategory::kEquipment))
      if (rt::jint(r, "eid") == eid) return &r;
    return nullptr;
  }

  fs::path dir, replies;
#ifdef QL_HAVE_DEVSERVER
  std::unique_ptr<ql::devserver::DevServer> server;
#endif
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
  std::ofstream(replies / "commands" / "EquipTakeOn.json", std::ios::trunc)
      << R"({"code":1,"msg":"装备等级不足","data":{"eid":50020,"baby":1}})";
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
