// The event history, the adoption (through its naming and congratulation) and the
// achievements with their condition panel, opened and closed by their own controls at a
// tall, a standard and a tablet screen: nothing they started outlives the close.
#include <gtest/gtest.h>

#include "Item/ClickBox.h"
#include "core/QingLuo.h"
#include "events/ShouYangWa.h"
#include "gevent/GameEvent.h"
#include "events/YouXiXiaoXi.h"
#include "gdata/LocalData.h"
#include "inventory/ChengJiu.h"
#include "sects/ShiJia.h"
#include "support/Lifetime.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// The pair is the screen size given to TestApp. The test body builds a new app and store for each
// size and describes the screens in a table: what to watch, how to open it with its requests
// answered, and how to leave it by its own controls. The shared check then walks through the
// table.
class HistoryLifetimeTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(HistoryLifetimeTest, NothingOutlivesTheClose) {
  TestApp app(GetParam().first, GetParam().second);
  loadUiSymbols();
  addLayers();
  QingLuo::data = std::make_shared<LocalData>();
  testing_support::RecordingAppShell appShell;
  // Two named children, and one achievement already reached and worn.
  QingLuo::data->data["info"] = rt::Json::parse(R"({"babysInfo": {"1": {"nickname": "甲"}, "2": {"nickname": "乙"}},
      "achieve_list": {"1": 1}, "achieve_avt_id": 1})");
  GameGlobals::avt_list = rt::Json::parse(R"([{"id": 1, "name": "初出茅庐", "type": 1, "use_img": 1, "terms_type": "coin_num"},
      {"id": 2, "name": "美食家", "type": 1, "terms_type": "out_photo_id", "terms_rule": "1,2"}])");
  rt::DisplayObjectContainer& top = *GameGlobals::top;
  const rt::Json offer = {{"id", 9001}, {"sex", 2}};
  auto page = rt::Json::parse(R"({"logList": [[{"status": 11, "list": {"coin": 5}}]]})");
  // The condition panel's step list: one tap on the second row, answered.
  auto steps = [](TestApp& a) {
    // The row's event is dispatched on the list itself with the second achievement as its data, so
    // no row has to be found on screen. The `AvtProgress` request is answered at once and is not
    // left pending.
    ChengJiu::getInstance().list(0).dispatchEvent(GameEvent(GameEvent::CLICK_THIS, GameGlobals::avt_list[1]));
    a.http().ok("AvtProgress", {{"cur", {"1"}}});
  };
  const std::vector<LifetimeScreen> screens = {
      {"YouXiXiaoXi", [] { return &YouXiXiaoXi::getInstance(); },
       [&](TestApp& a) {
         YouXiXiaoXi::getInstance().show(top);
         a.http().ok("EventLog", page);
         a.tap("top/YouXiXiaoXi/LSXX_MC/n_bt");
         // The second page is requested by the tap above, so it needs an answer of its own before
         // the close.
         a.http().ok("EventLog", page);
       },
       [](TestApp& a) { a.tap("top/YouXiXiaoXi/LSXX_MC/close_mc"); }},
      {"ShouYangWa declined", [] { return &ShouYangWa::getInstance(); },
       [&] { ShouYangWa::getInstance().show(top, offer); },
       [](TestApp& a) { a.tap("top/ShouYangWa/SYW_MC/close_mc"); }},
      {"ShouYangWa adopted and named", [] { return &ShouYangWa::getInstance(); },
       [&](TestApp& a) {
         ShouYangWa::getInstance().show(top, offer);
         a.tap("top/ShouYangWa/SYW_MC/yes_bt");
         a.http().ok("BabyGet", {{"baby_id", 2}});
         a.advance(700);
       },
       [](TestApp& a) {
         // The order follows the chain: the name is sent and answered, the congratulation is
         // confirmed, and then `FamilyInit` is answered. `ShiJia` is closed last, since it is a
         // screen of its own that the adoption's controls do not take away.
         a.tap("top/XGMZ_MC/qd");
         a.http().ok("BabyName", {{"name", "林小月"}, {"baby", 2}});
         a.advance(700);
         a.tap(tishi("yes_bt"));
         a.advance(700);
         a.http().ok("FamilyInit", {{"familyName", "林"}});
         ShiJia::getInstance().close();
       }},
      // Its rows are pooled and kept with their lists: the first filling makes them.
      {"ChengJiu",
       [&] {
         // The getter runs one whole round of show, steps and close before it returns the object,
         // so the pooled rows already exist and are not taken for leftovers.
         ChengJiu::getInstance().show(top);
         steps(app);
         ChengJiu::getInstance().clickBack();
         return &ChengJiu::getInstance();
       },
       [&](TestApp& a) {
         ChengJiu::getInstance().show(top);
         a.advance(700);
         a.tap("top/ChengJiu/CJ_MC/x3");
         // Back to the first tab, because `steps` works on list 0.
         a.tap("top/ChengJiu/CJ_MC/x0");
         steps(a);
       },
       [](TestApp& a) { a.tap("top/ChengJiu/CJ_MC/back"); }},
  };
  expectNothingOutlivesTheClose(app, screens);
}

// Both sides of the usual proportions: height over width is about 2.17, 1.5 and 1.33.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, HistoryLifetimeTest,
                         ::testing::Values(std::make_pair(1080, 2340), std::make_pair(640, 960), std::make_pair(1536, 2048)));

}  // namespace
