#pragma once
// The battle replay on the manual clock: fighters and actions made small, the signed-in
// uid "7", every chance draw 0 unless a test queues others, and readers of what the
// screen shows.
#include <gtest/gtest.h>

#include "core/HttpQQ.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "support/Random.h"
#include "support/Screens.h"
#include "utils/GameSound.h"

namespace testing_support {

// A fighter of a duel.
inline Json fighter(const Json& id, const std::string& name, long long life = 1000, const Json& more = Json::object()) {
  Json u = {{"id", id}, {"name", name}, {"life", life}, {"max_life", life}, {"sex", 1}, {"main_attr", 0}};
  for (auto& [k, v] : more.items()) u[k] = v;
  return u;
}

// One action: actor, use, hit, damage, effect [special, value, defence, value], HP pair;
// the status pair empty and the combo an empty list unless given.
inline Json action(const Json& actor, const Json& use, int hit, long long damage, const Json& effect, const Json& hp,
                   const Json& status = Json::array({Json::array(), Json::array()})) {
  return Json::array({actor, use, hit, damage, 1, effect, status, hp, Json::array()});
}
inline Json fx(int special = 0, int value = 0, int defence = 0, int defenceValue = 0) {
  return Json::array({special, value, defence, defenceValue});
}

inline Json duel(const Json& u1, const Json& u2, const Json& win, Json pk, const Json& arms = {{"user1", 0}, {"user2", 0}}) {
  return {{"user1", u1}, {"user2", u2}, {"arms", arms}, {"win", win}, {"pk", std::move(pk)}};
}

// n plain hits of 10 by the left fighter "7" on "9", the right fighter dying at the last.
inline Json hits(int n, const Json& win = "7", const std::string& left = "甲", const std::string& right = "乙") {
  Json pk = Json::array();
  for (int i = 0; i < n; ++i) pk.push_back(action("7", 0, 1, 10, fx(), Json::array({100, 100 - 10 * (i + 1)})));
  return duel(fighter("7", left, 100), fighter("9", right, 100), win, std::move(pk));
}

inline Json team(std::vector<Json> bouts, int winTeams = 1) {
  Json log = Json::array();
  for (auto& b : bouts) log.push_back(std::move(b));
  const auto num = static_cast<long long>(log.size());
  return {{"log", std::move(log)}, {"num", num}, {"win_teams", winTeams}};
}

class ReplayTest : public ScreenTest {
 protected:
  ReplayTest() {
    HttpQQ::setSession("t", "7", "1");
    queueRandoms(app.rt(), {});
    for (const char* s : {"sound_pk", "sound_qybg", "sound_dj1", "sound_sl", "sound_sb", "sound_pkks"})
      app.audio().lengths[s] = 2000;
    replay().addEventListener(GameEvent::CLOSE, [this](rt::Event&) { ++closes; });
  }
  PiKi& replay() { return PiKi::getInstance(); }
  rt::DisplayObject* part(const std::string& path) { return app.find("top/PiKi/ZDCJ_MC/" + path); }
  std::string text(const std::string& path) {
    auto* t = dynamic_cast<rt::TextField*>(part(path));
    return t ? t->text() : "<none>";
  }
  bool shown(const std::string& path) { return TestApp::shown(part(path)); }
  int frame(const std::string& path) {
    auto* c = dynamic_cast<rt::MovieClip*>(part(path));
    return c ? c->currentFrame() : 0;
  }
  // "max/cur" on the left, "cur/max" on the right, as the HP texts read.
  std::string hp(int side) { return text("player_" + std::to_string(side) + "/mcc/life_txt"); }
  double strip(int side) {
    return part("player_" + std::to_string(side) + "/mcc/life_" + std::to_string(side) + "/zz")->x;
  }
  // Runs a normal-mode replay past its skip (3 s in) and the 2 s to its result panel.
  void skipToPanel() {
    run(3000);
    ASSERT_TRUE(app.tap("top/PiKi/ZDCJ_MC/tiaoguo_mc"));
    run(2700);
  }
  int closes = 0;
};

}  // namespace testing_support
