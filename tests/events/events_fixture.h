#pragma once
// A signed-in client with the sample snapshot, whose first poll has been applied and
// left no card up: the event cards, the poll application and the level-up step run on
// the real main object, its scenes and HUD. Phrase draws pick the first phrase.
#include <gtest/gtest.h>

#include <string>

#include "core/qingluo_fixture.h"
#include "events/ShiJian.h"
#include "events/ShiJianCardFrames.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

namespace events_test {

using rt::Json;

class EventsTest : public qingluo_test::QingLuoTest {
 protected:
  void SetUp() override {
    GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山"}])");
    // A device that has seen the snapshot's levels and passed the first-trip tip.
    storeAccount({{"lvs", Json::array({0, 6, 3, 1, 1, 1})}, {"isNewPlayers", Json::array({1, 1})}});
    toSdkSignIn();
    sdkSignedIn();
    answerLogin();
    answerSnapshot(snapshot());
    answerPoll();
    app.frame();
    answerEvent();
    app.advance(100);
    ASSERT_FALSE(card().isOpen());
    // No courtyard visitor, unless a test brings one.
    GameGlobals::nowVisitor = Json::array();
    GameGlobals::isNewVisitor = false;
    // No poll ticks: each test polls when it means to.
    GameGlobals::isString = false;
    app.rt().setRandomSource([] { return 0.0; });
    overs = 0;
    card().addEventListener(GameEvent::EVENT_OVER, [this](rt::Event&) { ++overs; });
    tables();
  }

  // The snapshot the client signs in with.
  virtual Json snapshot() { return qingluo_test::sampleInfo(); }

  // The configuration rows the cards read.
  void tables() {
    GameGlobals::itemInfo = Json::parse(
        R"([{"id": 1007, "name": "加速符"}, {"id": 5101, "name": "洛阳铲"}, {"id": 41012, "name": "玉佩·良"}])");
    GameGlobals::wuXue = Json::parse(R"([{"id": 101, "name": "太祖长拳", "type": 1, "lv": 1},
        {"id": 202, "name": "独孤九剑", "type": 2, "lv": 5}])");
    GameGlobals::tech = Json::parse(R"([{"npc_id": 1, "name": "洪七公", "excursion": "在酒楼偶遇少侠，传授了几招，好感+"}])");
    GameGlobals::avt_list = Json::parse(R"([
        {"id": 1, "name": "初出茅庐", "is_show": 1, "terms_type": "out_num"},
        {"id": 3, "name": "奇遇", "is_show": 0, "terms_type": "out_num_lv9"},
        {"id": 4, "name": "鸿运", "is_show": 0, "terms_type": "luck_point"},
        {"id": 5, "name": "隐", "is_show": 0, "terms_type": "out_num"}])");
    GameGlobals::config["inner_skill"] = Json::parse(R"([{"id": 102, "name": "洗髓经"}])");
    GameGlobals::config["meridians_book"] = Json::parse(R"([{"id": 2, "name": "督脉图"}])");
    GameGlobals::config["copy_map"] = Json::parse(R"([{"id": 20001, "name": "江湖各地"}, {"id": 20002, "name": "青城山"}])");
    GameGlobals::config["event_2_odds"] =
        Json::parse(R"([{"id": 1, "type": 0, "decs": ""}, {"id": 4, "type": 1, "decs": "困在山中破庙，与老道论剑。"}])");
  }

  // Answers a pending reload and the polls that follow it, the poll at level `lv` of the
  // current child, and leaves no visitor.
  void settle(long long lv = 6) {
    for (int i = 0; i < 5; ++i) {
      bool any = false;
      if (http().find("UserInfo")) {
        answerSnapshot(snapshot());
        any = true;
      }
      if (http().find("UserEvent")) {
        Json info = qingluo_test::samplePoll();
        info["playerInfo"]["lv"] = lv;
        answerPoll(info);
        any = true;
      }
      app.frame();
      if (http().find("Event")) {
        answerEvent();
        any = true;
      }
      if (!any) break;
    }
    GameGlobals::nowVisitor = Json::array();
    GameGlobals::isNewVisitor = false;
  }

  ShiJian& card() { return ShiJian::getInstance(); }
  void queue(const Json& batch) { store()["playerEvents"].push_back(batch); }
  // Starts the queue on the top layer and lets the pop-in end.
  void play() {
    card().showEvents(*GameGlobals::top);
    app.advance(400);
  }
  // A tap on the card's close button, through the stage's hit testing.
  bool closeCard() {
    bool ok = app.tap("ShiJian/YXSJ_MC/close_mc", GameGlobals::top.get());
    app.advance(10);
    return ok;
  }
  bool tapCard(const std::string& path) {
    bool ok = app.tap("ShiJian/YXSJ_MC/" + path, GameGlobals::top.get());
    app.advance(400);
    return ok;
  }
  std::string text(const std::string& name) { return card().textOf(name); }
  int frame() { return card().frame(); }
  // The nickname of child 1 and 2 in the sample snapshot.
  static constexpr const char* kNick1 = "萧青萝";
  static constexpr const char* kNick2 = "萧紫烟";
  // The first phrase of a phrase list.
  static std::string phrase(const char* list) { return GameGlobals::phrases(list).at(0); }

  int overs = 0;
};

}  // namespace events_test
