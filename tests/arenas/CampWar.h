#pragma once
// What the camp-war tests share: a signed-in client with a nickname, the war's
// configuration, the screen entered and connected, and the messages sent since.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "arenas/ZhenYingZhan.h"
#include "core/QingLuo.h"
#include "support/Random.h"
#include "support/ScreenRegistry.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace campwar {

using rt::Json;

inline const char* const kRoot = "top/ZhenYingZhan/ZYZ_MC/";
inline const char* const kNick = "萧青萝";

class CampWarTest : public ::testing::Test {
 protected:
  CampWarTest() : driver(app) { driver.signIn(); }

  // The configuration is read when the screen is made, so it is set before.
  void configure(const std::string& cd = "0,0,0,30", const std::string& rest = "10,50", const std::string& hang = "30,0,3",
                 std::deque<double> randoms = {0.5}) {
    GameGlobals::config["camp_map_conf"] = {{{"key", "cd_time"}, {"value", cd}},
                                            {{"key", "rest"}, {"value", rest}},
                                            {{"key", "hang"}, {"value", hang}}};
    Json& d = QingLuo::data->data;
    d["playerInfo"]["nickname"] = kNick;
    d["playerInfo"]["sex"] = 2;
    testing_support::queueRandoms(app.rt(), std::move(randoms));
  }
  ZhenYingZhan& zyz() { return ZhenYingZhan::getInstance(); }
  std::string path(const std::string& p) { return kRoot + p; }
  rt::TextField* text(const std::string& p) { return rt::child<rt::TextField>(zyz().view(), p); }
  rt::MovieClip* clip(const std::string& p) { return rt::child<rt::MovieClip>(zyz().view(), p); }
  rt::DisplayObject* obj(const std::string& p) { return rt::child<rt::DisplayObject>(zyz().view(), p); }
  testing_support::ScriptedSockets::Conn& enter() {
    if (GameGlobals::config.find("camp_map_conf") == GameGlobals::config.end()) configure();
    zyz().show(*GameGlobals::top);
    app.advance(600);
    EXPECT_TRUE(app.tap(path("shuoMing_mc/jinRu_mc")));
    auto* c = app.sockets().last();
    c->accept();
    c->takeSent();
    app.advance(3000);  // the tips have faded
    return *c;
  }
  void push(const std::string& cmd, const Json& data) { app.sockets().last()->sendFrame({{"cmd", cmd}, {"data", data}}); }
  // The commands sent since the last look, but the heartbeat.
  std::vector<std::string> sent() {
    std::vector<std::string> out;
    for (const Json& m : app.sockets().last()->takeSent())
      if (rt::jstr(m, "cmd") != "BeatHeat") out.push_back(rt::jstr(m, "cmd"));
    return out;
  }
  std::vector<Json> sentMessages() { return app.sockets().last()->takeSent(); }
  // The war at clock `now`, started, the centre open, with the given strongholds' records.
  void initInfo(long long now, Json rooms = Json::object(), long long end = 100000, long long centre = 0, long long act = 0,
                Json extra = Json::object()) {
    Json d = {{"s_time", now}, {"end_time", end}, {"center_start_time", centre}, {"act_time", act},
              {"roomInfo", {{"room", rooms}, {"capture", {{"1", 3}, {"2", 4}, {"3", 5}}}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it) d[it.key()] = *it;
    push("CampMap_initInfo", d);
  }
  void uInfo(Json fields) {
    Json d = {{"room", "8_8"}, {"camp", 2}, {"life", 100}, {"max_life", 100}};
    for (auto it = fields.begin(); it != fields.end(); ++it) d[it.key()] = *it;
    push("CampMap_uInfo", d);
  }
  void tick(int n = 1) { app.advance(1000.0 * n); }
  std::string tip() { return text("tip_mc/txt")->text(); }

  testing_support::TestApp app;
  testing_support::ScreenDriver driver;
};

}  // namespace campwar
