// An idle hang over real loopback HTTP against the stand-in server: the training hub opens
// the hang maps (HangInit), a map and a duration start the hang (HangStart), the 31st tick
// of its countdown sends the heartbeat (HangHeart), and the collect (HangStop) shows the loot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Item/ClickBox.h"
#include "adventures/LiLian.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "pets/MengRuJiangHu.h"
#include "platform/Backends.h"
#include "support/Loopback.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

class HangRoadE2E : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    if (!server.ok()) GTEST_SKIP() << "no stand-in server in this build";
    server.serveScreens(app);
    for (const char* table : {"copy_map", "base"}) GameGlobals::config[table] = server.table(table);
    GameGlobals::itemInfo = server.table("item");
  }
  void TearDown() override {
    app.rt().http.reset();  // the kept-alive connection closes before the server stops
    server.stop();
    QingLuo::data.reset();
  }

  bool until(const std::function<bool()>& done, const char* what) { return testing_support::runUntil(app, done, what); }
  size_t logged(const std::string& path) { return server.requests(path).size(); }
  static bool idle() { return testing_support::clientIdle(); }
  MengRuJiangHu& hang() { return MengRuJiangHu::getInstance(); }
  rt::DisplayObject* part(const std::string& path) { return rt::child<rt::DisplayObject>(&hang(), "MRJH_MC/" + path); }
  bool tapPart(const std::string& path) { return app.tapObject(part(path)); }

  testing_support::LoopbackServer server{"hang-road"};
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
