#pragma once
// The result card object on a signed-in client in the courtyard, with the tables the
// yard, activity and crafting cards read; helpers to look at and tap the card.
#include <gtest/gtest.h>

#include <string>

#include "entry/GameFace.h"
#include "entry/scene_fixture.h"
#include "events/ShiJian.h"
#include "events/ShiJianCardFrames.h"
#include "events/ShiJianYardCards.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

namespace cards_test {

using rt::Json;

class CardsTest : public scene_test::HomeSceneTest {
 protected:
  void SetUp() override {
    enter();
    // The sample visitor counts as offered, so that no poll brings its card by itself.
    GameGlobals::isNewVisitor = false;
    GameGlobals::itemInfo = Json::parse(R"([{"id": 1101, "name": "烧饼"}, {"id": 1102, "name": "米酒"},
        {"id": 5008, "name": "玄铁令"}, {"id": 31015, "name": "青锋剑"}, {"id": 12345, "name": "青龙佩"},
        {"id": 6001, "name": "玄晶"}, {"id": 6002, "name": "紫晶"}])");
    GameGlobals::wuXue = Json::parse(R"([{"id": 101, "name": "太祖长拳", "type": 1, "is_out": 1},
        {"id": 202, "name": "独孤九剑", "type": 2, "is_out": 1}, {"id": 303, "name": "罗汉拳", "type": 3, "is_out": 0},
        {"id": 1022, "name": "基本内功", "type": 4, "is_out": 1}])");
    GameGlobals::config["inner_skill"] = Json::parse(R"([{"id": 7, "name": "洗髓经", "img": 3}])");
    store()["wuXue"] = Json::parse(R"([{"id": 101, "lv": 3, "state": 1, "real_lv": 3}])");
    closes = 0;
    closeId = card().addEventListener(GameEvent::CLOSE, [this](rt::Event&) { ++closes; });
  }
  void TearDown() override { card().removeEventListener(closeId); }

  ShiJian& card() { return ShiJian::getInstance(); }
  int frame() { return card().frame(); }
  std::string text(const std::string& name) { return card().textOf(name); }
  rt::MovieClip* clip(const std::string& name) { return rt::child<rt::MovieClip>(&card().symbol(), name); }
  bool tapCard(const std::string& path) {
    bool ok = app.tap("ShiJian/YXSJ_MC/" + path, GameGlobals::top.get());
    app.advance(400);
    return ok;
  }
  bool closeCard() { return tapCard("close_mc"); }
  // The picture in a holder of the card, "" when it holds none.
  std::string picture(const std::string& holder) {
    auto* h = rt::child<rt::DisplayObjectContainer>(&card().symbol(), holder);
    if (h->numChildren() == 0) return "";
    auto* b = dynamic_cast<rt::Bitmap*>(h->getChildAt(h->numChildren() - 1));
    return b && b->bitmapData() ? b->bitmapData()->name() : "?";
  }
  long long coin() { return rt::jint(store()["playerInfo"], "coin"); }
  std::string hudCoin() { return rt::child<rt::TextField>(main->gameFace->goldMc.get(), "num_txt")->text(); }
  long long stack(const char* list, long long id) {
    for (auto& s : store()[list])
      if (rt::jint(s, "id") == id) return rt::jint(s, "num");
    return 0;
  }
  const Json* art(long long id) {
    for (auto& a : store()["wuXue"])
      if (rt::jint(a, "id") == id) return &a;
    return nullptr;
  }

  // Answers the reload and the polls that follow it, with no events and the same visitor.
  void settle() {
    Json quiet = qingluo_test::samplePoll();
    quiet.erase("playerEvents");
    for (int i = 0; i < 10; ++i) {
      bool any = false;
      if (http().find("UserInfo")) any = http().ok("UserInfo", {{"info", qingluo_test::sampleInfo()}});
      if (http().find("UserEvent")) any = http().ok("UserEvent", {{"info", quiet}}) || any;
      app.frame();
      if (http().find("Event")) {
        answerEvent();
        any = true;
      }
      if (!any) break;
    }
    GameGlobals::isNewVisitor = false;
    app.advance(400);
  }

  int closes = 0;
  rt::ListenerId closeId = 0;
};

}  // namespace cards_test
