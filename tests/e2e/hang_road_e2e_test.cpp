// An idle hang over real loopback HTTP against the stand-in server: the training hub opens
// the hang maps (HangInit), a map and a duration start the hang (HangStart), the 31st tick
// of its countdown sends the heartbeat (HangHeart), and the collect (HangStop) shows the loot.
#include "platform/SourceTree.h"
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "Item/ClickBox.h"
#include "adventures/LiLian.h"
#include "core/HttpQQ.h"
#include "core/JiaZai.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "pets/MengRuJiangHu.h"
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

class HangRoadE2E : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
#ifndef QL_HAVE_DEVSERVER
    GTEST_SKIP() << "no stand-in server in this build";
#else
    std::string pattern = (fs::temp_directory_path() / "ql-hang-road-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    const fs::path replies = fs::path(QL_RESOURCE_DIR) / "tools" / "replies";
    server = std::make_unique<ql::devserver::DevServer>(replies, dir / "server.log");
    HttpQQ::_requestUrl = "http://127.0.0.1:" + std::to_string(server->start(0)) + "/";
    app.rt().http = rt::makeCurlTransport();
    HttpQQ::setSession("e2e-token", "10001", "1");

    const Json info = Json::parse(readFile(replies / "commands" / "UserInfo.json"))["data"]["info"];
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data["info"] = info;
    QingLuo::data->data["playerInfo"] = info["playerInfo"];
    for (const char* table : {"copy_map", "base"})
      GameGlobals::config[table] = Json::parse(readFile(replies / "config" / (std::string(table) + ".json")));
    GameGlobals::itemInfo = Json::parse(readFile(replies / "config" / "item.json"));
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
  // How many requests the server logged for `path`.
  size_t logged(const std::string& path) {
    size_t n = 0;
    std::istringstream lines(readFile(dir / "server.log"));
    for (std::string line; std::getline(lines, line);)
      if (auto j = rt::parseJson(line); j && rt::jstr(*j, "path") == path) ++n;
    return n;
  }
  // No request under way: its overlay would take the taps.
  static bool idle() { return !JiaZai::getInstance().isShown() && !HttpQQ::isLoadingShown(); }
  MengRuJiangHu& hang() { return MengRuJiangHu::getInstance(); }
  rt::DisplayObject* part(const std::string& path) { return rt::child<rt::DisplayObject>(&hang(), "MRJH_MC/" + path); }
  bool tapPart(const std::string& path) { return app.tapObject(part(path)); }

  fs::path dir;
#ifdef QL_HAVE_DEVSERVER
  std::unique_ptr<ql::devserver::DevServer> server;
#endif
};

TEST_F(HangRoadE2E, FromTheHubToACollect) {
  // The hang stamina as the event poll last reported it: the maps' opening does not send it.
  MengRuJiangHu::POWER = 60;
  LiLian::getInstance().show(top(), 1);
  ASSERT_TRUE(until([&] { return logged("/HangInit") == 1 && idle(); }, "the maps of HangInit"));
  run(600);
  ASSERT_TRUE(tapPart("start_mc/start_bt"));
  run(600);
  ASSERT_GT(hang().mapList(1)->shownCount(), 0u);
  ASSERT_TRUE(app.tapObject(hang().mapList(1)->row(0)));
  run(600);
  ASSERT_TRUE(tapPart("select_mc/time_bt1"));
  ASSERT_TRUE(tapPart("select_mc/yes_bt"));
  ASSERT_TRUE(until([&] { return MengRuJiangHu::UPID != 0 && idle(); }, "the hang started"));
  EXPECT_EQ(logged("/HangStart"), 1u);
  EXPECT_TRUE(testing_support::TestApp::shown(part("gua")));

  // The countdown's 31st tick asks how the hang goes.
  app.advance(31000);
  ASSERT_TRUE(until([&] { return logged("/HangHeart") >= 1 && idle(); }, "the heartbeat"));

  ASSERT_TRUE(tapPart("gua/gua_bt"));
  run(600);
  ASSERT_TRUE(app.tap(testing_support::tishi("yes_bt")));
  ASSERT_TRUE(until([&] { return testing_support::TestApp::shown(part("award_mc")); }, "the collect's loot"));
  EXPECT_EQ(logged("/HangStop"), 1u);
  EXPECT_EQ(static_cast<rt::TextField*>(part("award_mc/coin_txt"))->text(), "210");
  EXPECT_EQ(MengRuJiangHu::UPID, 0);
  LiLian::getInstance().clickBack();
}

}  // namespace
