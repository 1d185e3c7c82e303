#include "events/GamePlayerEvent.h"

#include <algorithm>

#include "core/AdInterface.h"
#include "core/HengFuTiShi.h"
#include "core/HttpQQ.h"
#include "core/ShengJi.h"
#include "core/SignedIn.h"
#include "events/ShiJian.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "inventory/RenWuXinXi.h"
#include "martial/CangJingGe.h"
#include "utils/GameGlobals.h"
#include "utils/HangStatics.h"

using rt::Json;

namespace {

Json& store() { return SignedIn::store("GamePlayerEvent").data; }

// The record under `key` of the store, made a record when it is anything else.
Json& storeRecord(const char* key) {
  Json& r = store()[key];
  if (!r.is_object()) r = Json::object();
  return r;
}

// A list of item stacks as the store keeps it: records only, ascending by id.
Json sortedStacks(const Json& list) {
  Json out = Json::array();
  for (const Json& e : rt::jarr(list))
    if (e.is_object()) out.push_back(e);
  std::stable_sort(out.begin(), out.end(), GameGlobals::fragmentLess);
  return out;
}

// Same length and, index by index, the same id and count. Order counts: an entry the
// device appended out of id order makes the stored list differ from the sorted reply.
bool sameStacks(const Json& a, const Json& b) {
  const Json& x = rt::jarr(a);
  const Json& y = rt::jarr(b);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    if (!rt::looseEquals(rt::jget(x[i], "id"), rt::jget(y[i], "id"))) return false;
    if (!rt::looseEquals(rt::jget(x[i], "num"), rt::jget(y[i], "num"))) return false;
  }
  return true;
}

// Element by element, a number equal to its text; an element that is itself a list is
// compared over the length of the held one.
bool sameVisitor(const Json& held, const Json& now) {
  const Json& a = rt::jarr(held);
  const Json& b = rt::jarr(now);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].is_array()) {
      for (size_t j = 0; j < a[i].size(); ++j)
        if (!rt::looseEquals(a[i][j], rt::jat(b[i], static_cast<long long>(j)))) return false;
    } else if (!rt::looseEquals(a[i], b[i])) {
      return false;
    }
  }
  return true;
}

void banner(const std::string& text) {
  if (GameGlobals::top) HengFuTiShi::getInstance().show(*GameGlobals::top, text);
}

AppShell& shell() { return SignedIn::shell("GamePlayerEvent"); }

}  // namespace


GamePlayerEvent& GamePlayerEvent::getInstance() { return rt::instanceOf<GamePlayerEvent>(); }

void GamePlayerEvent::setData(const Json& reply) {
  const Json& info = rt::jobj(reply);
  const Json& p = rt::jobj(info, "playerInfo");
  auto setP = [](const char* key, Json value) { storeRecord("playerInfo")[key] = std::move(value); };
  auto copyInt = [&](const char* key) {
    if (p.contains(key)) setP(key, rt::jint(p, key));
  };

  // 1. The new events, queued whole as one batch.
  const Json& events = rt::jget(info, "playerEvents");
  if (events.is_array() && !events.empty()) {
    Json& q = store()["playerEvents"];
    if (!q.is_array()) q = Json::array();
    q.push_back(events);
  }

  // 2. Coin and timers.
  copyInt("coin");
  copyInt("test_out_left_time");
  copyInt("madeCoin");

  // 3, 4. Level-up test against the last level seen for the current child.
  upLevel_ = false;
  const long long cur = rt::jint(rt::jget(store(), "info"), "curBaby");
  if (p.contains("lv")) {
    const long long lv = rt::jint(p, "lv");
    // Child numbers index the list directly; anything else names no child slot.
    if (cur >= 1 && cur <= 5) {
      Json& lvs = store()["lvs"];
      // A store without its level list (damaged, or older than the list) knows no last
      // level: it takes the reply's without a card.
      const bool known = lvs.is_array() && lvs.size() > static_cast<size_t>(cur);
      if (!lvs.is_array()) lvs = Json::array({0, 1, 1, 1, 1, 1});
      while (lvs.size() < 6) lvs.push_back(1);
      upLevel_ = known && rt::jint(lvs[static_cast<size_t>(cur)]) < lv;
      lvs[static_cast<size_t>(cur)] = lv;
    }
    if (upLevel_ && cur == 1) {
      const Json& first = rt::jget(rt::jget(rt::jget(store(), "info"), "babysInfo"), "1");
      AdInterface::upUserExtraData(HttpQQ::uid, std::to_string(lv), rt::jstr(first, "nickname"), HttpQQ::sid,
                                   rt::jstr(GameGlobals::getServerList(Json(HttpQQ::sid)), "name"), 4);
    }
    setP("lv", lv);
  }

  // 5-7. Attributes, experience, luck and the current child's state.
  for (const char* key : {"hp", "str", "dex", "wil", "int", "exp", "mExp"}) copyInt(key);
  if (info.contains("luck_speed_time")) store()["luck_speed_time"] = rt::jint(info, "luck_speed_time");
  if (info.contains("luck_name")) store()["luck_name"] = rt::jstr(info, "luck_name");
  if (info.contains("luck_time")) store()["luck_time"] = rt::jint(info, "luck_time");
  if (p.contains("state")) store()["state"] = rt::jint(p, "state");

  // 8. The travel bag and the courtyard's encounter.
  if (info.contains("playerBag")) store()["playerBag"] = rt::jobj(info, "playerBag");
  if (info.contains("appearNpc")) store()["appearNpc"] = rt::jobj(info, "appearNpc");
  shell().refreshEncounter();

  // 9. The room's meal.
  if (info.contains("has_speed_time") && rt::jint(info, "has_speed_time") != rt::jint(store(), "has_speed_time")) {
    store()["has_speed_time"] = rt::jint(info, "has_speed_time");
    shell().refreshMeal();
  }

  // 10, 11. Items and fragment scrolls, replaced when they differ.
  if (info.contains("playerItems")) {
    Json items = sortedStacks(rt::jget(info, "playerItems"));
    if (!sameStacks(items, rt::jget(store(), "items"))) {
      store()["items"] = std::move(items);
      SignedIn::bag("GamePlayerEvent::setData").setData();
    }
  }
  if (info.contains("playerFragments")) {
    Json fragments = sortedStacks(rt::jget(info, "playerFragments"));
    if (!sameStacks(fragments, rt::jget(store(), "fragments"))) {
      store()["fragments"] = std::move(fragments);
      CangJingGe::getInstance().setData();
    }
  }

  // 12. The children's states; a change delays the level-up step.
  const Json& babys = rt::jget(info, "babysInfo");
  if (childStates(babys)) {
    shell().childStatesChanged();
    std::weak_ptr<int> alive = life_;
    rt::Runtime::get().schedule(kStateChangeDelayMs, [this, alive] {
      if (alive.lock()) levelUpStep();
    });
  } else {
    levelUpStep();
  }

  // 13. The children as the reply has them.
  if (babys.is_object()) storeRecord("info")["babysInfo"] = babys;

  // 14-17. Scenes, luck countdown, HUD coin, and the store to the device.
  shell().refreshScenes();
  if (rt::jint(store(), "luck_time") > 0) shell().setLuckSpeed();
  SignedIn::purse("GamePlayerEvent::setData").snapshotTaken();
  SignedIn::store("GamePlayerEvent").saveData();
}

bool GamePlayerEvent::childStates(const Json& babys) {
  bool changed = false;
  for (auto& [key, baby] : rt::jobj(babys).items()) {
    if (!baby.is_object()) continue;
    Json& rec = storeRecord("babysInfo")[key];
    // A child adopted since the last full load: its record starts from the reply's.
    if (!rec.is_object()) {
      rec = baby;
      continue;
    }
    const long long before = rt::jint(rec, "state");
    const long long now = rt::jint(baby, "state");
    if (before == now) continue;
    rec["pervState"] = before;
    rec["state"] = now;
    changed = true;
    stateChanged(key, before, now);
  }
  return changed;
}

void GamePlayerEvent::stateChanged(const std::string& key, long long before, long long now) {
  const std::string nick = rt::jstr(rt::jget(rt::jget(store(), "babysInfo"), key), "nickname");
  const bool hintDue = !rt::jbool(rt::jat(rt::jget(store(), "isNewPlayers"), 1));
  if (before == 2 || before == 3) {
    if (now == 1) {
      banner(nick + "出游了");
      if (hintDue) firstOuting(true);
    } else if (now == 4) {
      banner(nick + "后山练功去了");
      if (hintDue) firstOuting(false);
    }
  } else {
    banner(nick + "回家了");
  }
  if (key == rt::jstr(rt::jget(store(), "info"), "curBaby")) RenWuXinXi::getInstance().setState();
}

// The level-up card, then the event cards in front of it, then the courtyard visitor.
// The flag is read when the step runs: a poll applied meanwhile decides.
void GamePlayerEvent::levelUpStep() {
  if (!GameGlobals::top) return;
  if (upLevel_) {
    ShengJi& card = ShengJi::getInstance();
    cardWait_.clear();
    cardWait_.listen(card, GameEvent::CLOSE, [this](rt::Event&) { levelCardClosed(); });
    card.show(*GameGlobals::top);
  }
  ShiJian& cards = ShiJian::getInstance();
  // While cards are up the visitor waits for the queue's end, also when this poll
  // brought no batch.
  if (!rt::jarr(store(), "playerEvents").empty() || cards.isQueueRunning()) {
    if (!waitsForEvents())
      queueWait_.listen(cards, GameEvent::EVENT_OVER, [this](rt::Event&) { eventsOver(); });
    cards.showEvents(*GameGlobals::top);
    return;
  }
  shell().showVisitor();
}

void GamePlayerEvent::eventsOver() {
  queueWait_.clear();
  shell().showVisitor();
}

void GamePlayerEvent::setEventData(const Json& reply) {
  const Json& info = rt::jobj(reply);
  const Json& visitor = rt::jget(info, "nowVisitor");
  if (sameVisitor(GameGlobals::nowVisitor, visitor)) {
    GameGlobals::isNewVisitor = false;
  } else {
    GameGlobals::isNewVisitor = true;
    GameGlobals::nowVisitor = rt::jarr(visitor);
  }
  // A hang record sent as null or an empty list is no record: what it would carry stays.
  const Json& hang = rt::jobj(info, "hangEvent");
  if (hang.contains("power")) HangStatics::POWER = rt::jint(hang, "power");
  if (hang.contains("hatred")) HangStatics::HATRED = rt::jint(hang, "hatred");
  if (info.contains("tianji")) store()["tianji"] = rt::jint(info, "tianji");
  if (info.contains("inner_skill_exp")) store()["inner_skill_exp"] = rt::jint(info, "inner_skill_exp");
}
