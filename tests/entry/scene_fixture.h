#pragma once
// The home scenes on a signed-in main object: the sample snapshot (patched per test),
// the real scene switching, the HUD and the store. Taps on a scene's controls first
// drag the panorama so that the control is in view, as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/TiShi.h"
#include "core/qingluo_fixture.h"
#include "entry/FangJian.h"
#include "entry/HouShanChangJing.h"
#include "entry/HuaGongFang.h"
#include "entry/YuanZiChangJing.h"
#include "gevent/GameEvent.h"
#include "support/Harness.h"

namespace scene_test {

using rt::Json;
using testing_support::TestApp;

class HomeSceneTest : public qingluo_test::QingLuoTest {
 protected:
  explicit HomeSceneTest(int w = 640, int h = 960) : QingLuoTest(w, h) {}

  // Signs in with the sample snapshot, `patch` merged into its `info`. With the room
  // guide done (the default) the player lands in the courtyard, otherwise in the room.
  void enter(const Json& patch = Json::object(), bool roomGuideDone = true) {
    Json info = qingluo_test::sampleInfo();
    info.merge_patch(patch);
    GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山"}])");
    // A new player's device still holds the first-run flags.
    storeAccount(roomGuideDone ? Json{{"isNewPlayers", {1}}, {"isFirstReady", false}}
                               : Json{{"isNewPlayers", Json::array()}, {"isFirstReady", true}});
    toSdkSignIn();
    sdkSignedIn();
    answerLogin();
    answerSnapshot(info);
    // The first poll's replies, so that no request overlay covers the scene.
    if (http().find("UserEvent")) quietPoll();
    app.frame();
    if (http().find("Event")) answerEvent();
    app.advance(100);
  }

  // Answers the pending poll with the sample, without events, so that no result card
  // covers the scene.
  void quietPoll() {
    Json poll = qingluo_test::samplePoll();
    poll["playerEvents"] = Json::array();
    answerPoll(poll);
  }

  FangJian& room() { return *main->room; }
  YuanZiChangJing& yard() { return *main->forecourt; }
  HouShanChangJing& mountain() { return *main->mountain; }
  HuaGongFang& refine() { return *main->refinRoom; }

  // Moves from the courtyard to the room, then on to the back mountain or refine room.
  void toRoom() {
    if (GameGlobals::nowPage == "forecourt") { ASSERT_TRUE(tapIn(yard(), "room_bt")); }
    ASSERT_EQ(GameGlobals::nowPage, "room");
  }
  // The room at the scroll the scene switcher gives it, held still.
  void roomAtEntry() {
    if (GameGlobals::nowPage != "room") toRoom();
    room().drag.stop();
    room().x = -250;
  }
  void toMountain() {
    toRoom();
    ASSERT_TRUE(tapIn(room(), "mountain_bt"));
    ASSERT_EQ(GameGlobals::nowPage, "mountain");
  }
  void toRefine() {
    toRoom();
    ASSERT_TRUE(tapIn(room(), "refinRoomBt"));
    ASSERT_EQ(GameGlobals::nowPage, "refinRoom");
  }

  // Puts the named child of the scene's background in the middle of the screen (within
  // the scene's drag range), then taps it.
  template <class Scene>
  bool tapIn(Scene& scene, const std::string& path) {
    rt::DisplayObject* obj = rt::findByPath(scene.background(), path);
    if (!obj) {
      ADD_FAILURE() << "no \"" << path << "\" in " << scene.name;
      return false;
    }
    centre(scene, *obj);
    return app.tapObject(obj);
  }
  template <class Scene>
  void centre(Scene& scene, const rt::DisplayObject& obj) {
    scene.drag.stop();
    rt::Rect b = obj.getBounds(&scene);
    scene.x = std::clamp(320 - (b.x + b.width / 2), -scene.drag.width, 0.0);
  }
  // The centre of a background child, in stage coordinates.
  rt::Point stagePoint(rt::DisplayObject& obj) {
    rt::Rect b = obj.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  // The message box.
  bool boxOpen() { return TiShi::getInstance().isOpen(); }
  std::string boxText() { return TiShi::getInstance().text(); }
  void tapBox(const std::string& button) {
    app.advance(600);
    ASSERT_TRUE(app.tap("YXTS_MC/mcc/" + button, GameGlobals::top.get()));
  }

  bool played(const std::string& sound) {
    for (auto& l : app.audio().log)
      if (l.find(sound) != std::string::npos) return true;
    return false;
  }
};

}  // namespace scene_test
