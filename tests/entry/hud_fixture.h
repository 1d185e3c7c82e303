#pragma once
// The HUD on a signed-in main object: the sample snapshot (patched per test) and the
// configuration tables the HUD reads, set before the snapshot makes the HUD. The layers
// belong to the main object, so paths start at a layer.
#include <gtest/gtest.h>

#include <string>

#include "core/TiShi.h"
#include "core/qingluo_fixture.h"
#include "entry/GameFace.h"
#include "support/Harness.h"
#include "utils/GameGlobals.h"

namespace hud_test {

using rt::Json;

class HudTest : public qingluo_test::QingLuoTest {
 protected:
  // Signs in with the sample snapshot, `patch` merged into its `info` and `tables`
  // (name -> rows) in the configuration.
  void enter(const Json& patch = Json::object(), const Json& tables = Json::object()) {
    GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山"}])");
    storeAccount({{"isNewPlayers", {1}}, {"isFirstReady", false}});
    toSdkSignIn();
    sdkSignedIn();
    answerLogin();
    for (auto& [name, rows] : tables.items()) GameGlobals::config[name] = rows;
    Json info = qingluo_test::sampleInfo();
    info.merge_patch(patch);
    answerSnapshot(info);
    if (http().find("UserEvent")) answerPoll();
    app.frame();
    if (http().find("Event")) answerEvent();
    app.advance(600);
    ASSERT_TRUE(main->gameFace);
  }
  GameFace& hud() { return *main->gameFace; }

  bool boxOpen() { return TiShi::getInstance().isOpen(); }
  std::string boxText() { return TiShi::getInstance().text(); }
  void tapBox(const std::string& button) {
    app.advance(600);
    ASSERT_TRUE(app.tap("YXTS_MC/mcc/" + button, GameGlobals::top.get()));
  }
  std::string extraLabel() { return rt::child<rt::TextField>(TiShi::getInstance().view().get(), "mcc/zl_1/txt")->text(); }
};

}  // namespace hud_test
