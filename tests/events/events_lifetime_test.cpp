// The courtyard's NPC screen on each page, and the card object with the yard, activity
// and crafting cards, opened and closed by their own controls at a tall, a standard and
// a tablet screen: nothing they started (listeners, tweens, timers, requests) outlives
// the close.
#include <gtest/gtest.h>

#include <functional>

#include "core/QingLuo.h"
#include "events/ShiJian.h"
#include "events/ShiJianCraftCards.h"
#include "events/ShiJianYardCards.h"
#include "events/YuanZiQiYu.h"
#include "gdata/LocalData.h"
#include "platform/Tween.h"
#include "support/Lifetime.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {


// The pair goes to TestApp in order, as its two size arguments. The fixture holds nothing itself:
// the test body builds the app, the store and the app shell for each size, then hands a table of
// screens, each with its own way to open and to close, to one shared check.
class EventsLifetimeTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EventsLifetimeTest, NothingOutlivesTheClose) {
  TestApp app(GetParam().first, GetParam().second);
  loadUiSymbols();
  addLayers();
  QingLuo::data = std::make_shared<LocalData>();
  testing_support::RecordingAppShell appShell;
  rt::Json& store = QingLuo::data->data;
  store["playerInfo"] = {{"coin", 5000}};
  rt::DisplayObjectContainer& top = *GameGlobals::top;
  // Makes an opener for one NPC. `id` is captured by value because the parameter is gone once
  // `npc` has returned. The record is written when the opener runs, not when the table is built,
  // so each NPC entry puts its own `npc_id` in the store just before `show`.
  auto npc = [&](int id) {
    return [&store, &top, id] {
      store["appearNpc"] = {{"npc_id", id}, {"endTime", 0}, {"data", {{"0", "item:1101_20"}, {"rule", 100}}}, {"status", 1}};
      YuanZiQiYu::getInstance().show(top);
    };
  };
  auto back = [](TestApp& a) { a.tap("top/YuanZiQiYu/YZQY_MC/back"); };
  ShiJian& card = ShiJian::getInstance();
  auto closeCard = [](TestApp& a) { a.tap("top/ShiJian/YXSJ_MC/close_mc"); };
  const std::vector<LifetimeScreen> screens = {
      {"YuanZiQiYu buyer", [] { return &YuanZiQiYu::getInstance(); }, npc(1),
       [](TestApp& a) {
         // The tip is closed first, then the page by its own `close_mc`.
         a.tap("top/YuanZiQiYu/YZQY_MC/shop_mc0");
         a.advance(600);
         a.tap("top/YuanZiQiYu/YZQY_MC/tip_mc/close_mc");
         a.tap("top/YuanZiQiYu/YZQY_MC/close_mc");
       }},
      {"YuanZiQiYu seller", [] { return &YuanZiQiYu::getInstance(); }, npc(2), back},
      {"YuanZiQiYu dice", [] { return &YuanZiQiYu::getInstance(); }, npc(3),
       [](TestApp& a) {
         a.tap("top/YuanZiQiYu/YZQY_MC/da_bt");
         a.http().ok("ForecourtNpc", {{"num", 100}});
         a.advance(500);  // closed with the bowl still down
         a.tap("top/YuanZiQiYu/YZQY_MC/back");
       }},
      {"YuanZiQiYu fortune", [] { return &YuanZiQiYu::getInstance(); }, npc(4),
       [](TestApp& a) {
         // `back` is not the last step here: the closer goes on through a message box, and the
         // `SetLucky` request that follows is answered too.
         a.tap("top/YuanZiQiYu/YZQY_MC/sg_bt");
         a.http().ok("ForecourtNpc", {{"name", "小吉"}});
         a.tap("top/YuanZiQiYu/YZQY_MC/back");
         a.advance(600);
         a.tap(tishi("yes_bt"));
         a.http().ok("SetLucky");
       }},
      {"YuanZiQiYu stranger", [] { return &YuanZiQiYu::getInstance(); }, npc(5),
       [](TestApp& a) { a.tap("top/YuanZiQiYu/YZQY_MC/no_txt"); }},
      {"visitor card", [&card] { return &card; }, [&] { ShiJianYardCards::showVisitor(top, 1002, 3, true); }, closeCard},
      {"visitor card sent away", [&card] { return &card; }, [&] { ShiJianYardCards::showVisitor(top, 1001, 2, true); },
       [](TestApp& a) { a.tap("top/ShiJian/YXSJ_MC/no_bt"); }},
      {"wish card", [&card] { return &card; }, [&] { ShiJianYardCards::showXuYuan(top, {{"coin", 5}}); }, closeCard},
      {"letters card", [&card] { return &card; }, [&] { ShiJianYardCards::showFGCS(top); }, closeCard},
      {"refining card", [&card] { return &card; }, [&] { ShiJianCraftCards::showLianHua(top, {{"type", 1}, {"skill_id", 7}}); }, closeCard},
      {"activity card", [&card] { return &card; },
       [&] {
         // A queue of one batch with one entry. It is written inside the opener, so `showEvents`
         // finds a batch whenever the opener runs.
         store["playerEvents"] = rt::Json::array({rt::Json::array({{{"status", 49}, {"award", rt::Json::object()}}})});
         card.showEvents(top);
       },
       closeCard},
  };
  expectNothingOutlivesTheClose(app, screens);
}

// Height over width is about 2.17, 1.5 and 1.33, so layouts that depend on the proportions are
// opened and closed at both ends and in between.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, EventsLifetimeTest,
                         ::testing::Values(std::make_pair(1080, 2340), std::make_pair(640, 960), std::make_pair(1536, 2048)));

}  // namespace
