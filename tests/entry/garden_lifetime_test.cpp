// The garden, the furnace and the settings opened and closed by their own controls at a
// tall, a standard and a tablet screen: nothing an opening started outlives its close.
#include <gtest/gtest.h>

#include <functional>

#include "entry/LianDan.h"
#include "entry/SheZhi.h"
#include "entry/garden_fixture.h"
#include "platform/Tween.h"
#include "support/Lifetime.h"

namespace {

using rt::Json;

// Opens and closes each screen through its own controls and compares the global listener and tween
// counts around the visit. The parameter pair is the screen size handed to TestApp, so the whole
// sequence repeats for each size. The three screens run one after another in one app and share its
// top layer, so each must leave that layer empty for the next.
class ScreenLifetimeTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreenLifetimeTest, NothingOutlivesTheClose) {
  testing_support::TestApp app(GetParam().first, GetParam().second);
  testing_support::loadUiSymbols();
  testing_support::addLayers();
  QingLuo::data = std::make_shared<LocalData>();
  testing_support::RecordingAppShell appShell;
  QingLuo::data->data["info"] = {{"curBaby", 1}, {"masterBaby", 1}, {"garden_sow", {{"1", 1}}}};
  GameGlobals::garden_drug = garden_test::herbTable();
  auto& top = *GameGlobals::top;
  const testing_support::LifetimeScreen screens[] = {
      {"ZhongCaiXiTong", [] { return &ZhongCaiXiTong::getInstance(); },
       [&top](testing_support::TestApp& a) {
         ZhongCaiXiTong::getInstance().show(top);
         a.http().ok("FriendList", {{"info", {{"friendList", Json::array()}}}});
         a.http().ok("GardenInit", {{"farmland_num", 3}, {"sow", Json::object()}});
         a.advance(600);
         // The friend list is opened and never put back, so the garden closes with it as this tap
         // left it. The breeding panel and the seed picker are each closed by their own back
         // button first.
         a.tap("top/ZhongCaiXiTong/ZCXT_MC/friend_bt");
         a.tap("top/ZhongCaiXiTong/ZCXT_MC/mcc/combine_bt");
         a.advance(600);
         a.tap("top/ZhongCaiXiTong/ZCXT_MC/combine_mc/back_bt");
         a.tap("top/ZhongCaiXiTong/ZCXT_MC/mcc/food_mc1/zhong_mc");
         a.advance(600);
         a.tap("top/ZhongCaiXiTong/ZCXT_MC/plant_mc/back_bt");
       },
       [](testing_support::TestApp& a) { a.tap("top/ZhongCaiXiTong/ZCXT_MC/back_mc/back_bt"); }},
      {"LianDan", [] { return &LianDan::getInstance(); },
       [&top](testing_support::TestApp& a) {
         LianDan::getInstance().show(top);
         a.advance(100);
       },
       [](testing_support::TestApp& a) {
         a.advance(600);
         a.tap("top/LianDan/LDL_MC/back");
       }},
      {"SheZhi", [] { return &SheZhi::getInstance(); },
       [&top](testing_support::TestApp& a) {
         SheZhi::getInstance().show(top);
         a.advance(100);
       },
       [](testing_support::TestApp& a) {
         a.advance(600);
         a.tap("top/SheZhi/SZCD_MC/close_mc");
       }},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.name);
    // The instance is made before the count is taken, so listeners registered once in a
    // constructor belong to the baseline and are not reported as leaked.
    s.make();
    long long listeners = rt::EventDispatcher::liveListenerCount();
    s.open.run(app);
    // Without this check an opening that registered nothing would pass the comparison after the
    // close and prove nothing.
    EXPECT_GT(rt::EventDispatcher::liveListenerCount(), listeners);
    s.close.run(app);
    // Closing may still be animating after the tap, so a second passes before the counts are read.
    // Listeners are compared with the baseline, tweens with zero.
    app.advance(1000);
    EXPECT_EQ(top.numChildren(), 0);
    EXPECT_EQ(rt::EventDispatcher::liveListenerCount(), listeners);
    EXPECT_EQ(rt::Tween::activeCount(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLifetimeTest,
                         ::testing::Values(std::make_pair(1080, 2160), std::make_pair(640, 960), std::make_pair(1536, 2048)));

}  // namespace
