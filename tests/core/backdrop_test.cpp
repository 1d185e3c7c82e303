// Dialogs and feature panels dim the whole visible stage and take every touch on it, at
// a tall, a taller, a standard and a tablet screen: a tap on the HUD's bands above and
// below the 640 x 960 design reaches the open panel, never what lies under it.
#include <gtest/gtest.h>

#include <functional>

#include "adventures/LiLian.h"
#include "core/DuiHua.h"
#include "core/HttpQQ.h"
#include "core/QingLuo.h"
#include "core/ShengJi.h"
#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "inventory/HuoDeWuPing.h"
#include "martial/HuoDeCanJuan.h"
#include "social/ChongZhi.h"
#include "social/ShiJi.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

struct Panel {
  const char* name;
  std::function<void(const std::shared_ptr<rt::Sprite>&)> open;
};

class BackdropTest : public ::testing::TestWithParam<std::pair<int, int>> {};

bool under(const rt::DisplayObject* o, const rt::DisplayObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

TEST_P(BackdropTest, EveryBackdropTakesTheWholeStagesTouches) {
  TestApp app(GetParam().first, GetParam().second);
  loadUiSymbols();
  addLayers();
  QingLuo::data = std::make_shared<LocalData>();
  testing_support::RecordingAppShell appShell;  // the coin award asks for the HUD's coin
  // What the HUD would be: something tappable everywhere under the top layer.
  auto hud = std::make_shared<rt::Sprite>();
  hud->graphics.beginFill(0x336633);
  hud->graphics.drawRect(-1000, -2000, 2640, 4960);
  GameGlobals::middle->addChild(hud);

  const Panel panels[] = {
      {"TiShi", [](auto&) { TiShi::getInstance().show("确定吗？", true, true); }},
      {"ShengJi", [](auto& top) { ShengJi::getInstance().show(*top); }},
      {"DuiHua", [](auto& top) { DuiHua::getInstance().show(*top, std::vector<DialogueLine>{{"left", 1, 1, "你好"}}, [] {}); }},
      {"XiuGaiMingZi", [](auto& top) { XiuGaiMingZi::getInstance().show(*top, 1, false); }},
      {"HuoDeWuPing", [](auto& top) { HuoDeWuPing::getInstance().show(*top, "恭喜获得", AwardRecord{"coin", "", 1}); }},
      {"HuoDeCanJuan", [](auto& top) { HuoDeCanJuan::getInstance().show(*top, 1); }},
      {"ChongZhi", [](auto& top) { ChongZhi::getInstance().show(*top); }},
      {"LiLian", [](auto& top) { LiLian::getInstance().show(*top, 1); }},
      {"ShiJi", [](auto& top) { ShiJi::getInstance().show(*top, 1); }},
  };
  const rt::Stage& stage = app.stage();
  rt::Point topLeft = stage.screenToDesign({1, 1});
  rt::Point bottomRight = stage.screenToDesign({stage.fullScreenWidth() - 1.0, stage.fullScreenHeight() - 1.0});
  const rt::Point corners[] = {topLeft, {bottomRight.x, topLeft.y}, {topLeft.x, bottomRight.y}, bottomRight};
  for (const Panel& p : panels) {
    SCOPED_TRACE(p.name);
    GameGlobals::top->removeChildren();
    HttpQQ::hideLoading();
    p.open(GameGlobals::top);
    app.advance(800);
    ASSERT_GT(GameGlobals::top->numChildren(), 0);
    for (const rt::Point& c : corners) {
      SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
      EXPECT_TRUE(under(rt::hitTarget(app.stage(), c), GameGlobals::top.get()));
    }
  }
  GameGlobals::top->removeChildren();
  QingLuo::data.reset();
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, BackdropTest,
                         ::testing::Values(std::make_pair(1080, 2160), std::make_pair(1080, 2340), std::make_pair(640, 960),
                                           std::make_pair(1536, 2048)));

}  // namespace
