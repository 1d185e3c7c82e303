/*
 * Edits the store's `wuXue` list in place and derives the groups and tabs from it. `changeItem`,
 * `delItem` and `delTech` finish an edit with `setData`, which sorts the list, refills the groups
 * and dispatches CHANGE last, so listeners find them complete. `getItem` reads the stored list,
 * while `isHave` with type 1 or 2 reads the groups and knows only what the last `setData` saw. The
 * treasure methods use none of this and read the store at each call.
 */
#include "gdata/MartialArts.h"

#include <algorithm>
#include <string>

#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

constexpr long long kLayersPerRealm = 9;

bool sameId(const Json& art, long long id) { return rt::jstr(art, "id") == std::to_string(id); }

int secondDigit(const std::string& id) { return id.size() >= 2 && id[1] >= '0' && id[1] <= '9' ? id[1] - '0' : 0; }

bool wornByCurrent(const Json& record) {
  return rt::jint(record, "flag") == 1 &&
         rt::looseEquals(rt::jget(record, "baby"), rt::jget(rt::jget(SignedIn::record(), "info"), "curBaby"));
}

}  // namespace

Json& MartialArts::artList(const char* who) {
  Json& list = SignedIn::store(who).data["wuXue"];
  if (!list.is_array()) list = Json::array();
  return list;
}

int MartialArts::groupOf(const Json& id) {
  std::string text = rt::jstr(id);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  int second = secondDigit(text);
  if (second == 1) return kMasterGroup;
  if (second == 2) return kSectGroup;
  // "1203" has second digit 2 and gives 11, "3005" gives 3; a leading 0 gives 0, which `setData`
  // skips.
  return text[0] - '0';
}

void MartialArts::setData() {
  for (auto& group : groups_) group.clear();
  tabs_.clear();
  // An emptied list empties the groups too, so that an art refined away is gone from
  // the tabs and from isHave, and the masters hear of no master's art.
  Json& list = artList("MartialArts::setData");
  // Normal arts first by id, then the masters' and sect arts by id; equal ids keep their order.
  std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) {
    bool aOther = secondDigit(rt::jstr(a, "id")) != 0, bOther = secondDigit(rt::jstr(b, "id")) != 0;
    if (aOther != bOther) return !aOther;
    return rt::jint(a, "id") < rt::jint(b, "id");
  });
  for (const Json& art : list) {
    int group = groupOf(rt::jget(art, "id"));
    if (group == 0) continue;
    // A tab is added only with its group's first art, so none appears twice.
    if (groups_[group].empty()) tabs_.push_back(group);
    // A copy: later edits to the stored record show here only after the next `setData`.
    groups_[group].push_back(art);
  }
  std::sort(tabs_.begin(), tabs_.end());
  dispatchEvent(GameEvent(CHANGE));
}

bool MartialArts::changeItem(long long id, long long lv, long long state, long long real_lv) {
  Json& list = artList("MartialArts::changeItem");
  for (auto& art : list) {
    if (!art.is_object() || !sameId(art, id)) continue;
    long long layer = lv;
    if (lv == 0) {
      layer = rt::jint(art, "lv") + 1;
      art["real_lv"] = rt::jint(art, "real_lv") + 1;
    }
    layer = std::max<long long>(layer, 1);
    long long realm = std::max<long long>(rt::jint(art, "state"), 1);
    // The subtraction of 1 keeps layer 9 in its realm: layer 10 in realm 2 becomes layer 1 of
    // realm 3, and layer 18 becomes layer 9 of realm 3.
    if (layer > kLayersPerRealm) {
      // Layers past 9 carry into the realm the art has; no art drops a realm.
      realm += (layer - 1) / kLayersPerRealm;
      layer = (layer - 1) % kLayersPerRealm + 1;
    }
    art["lv"] = layer;
    // A given `state` replaces the carried realm too, while the layer stays wrapped to 1-9.
    art["state"] = state > 0 ? state : realm;
    if (real_lv > 0) art["real_lv"] = real_lv;
    setData();
    // The loop must end here, because `setData` has re-sorted the list and `art` may now refer to
    // another record.
    return true;
  }
  list.push_back({{"id", id}, {"lv", 1}, {"real_lv", 1}, {"state", 1}});
  setData();
  return false;
}

void MartialArts::delItem(long long id) {
  Json& list = artList("MartialArts::delItem");
  auto it = std::find_if(list.begin(), list.end(), [&](const Json& art) { return sameId(art, id); });
  if (it == list.end()) return;
  list.erase(it);
  setData();
}

// The pointer leads into the stored list, so use it before the next change or `setData`, which can
// move or remove the record.
const Json* MartialArts::getItem(long long id) const {
  const Json& list = rt::jarr(SignedIn::record(), "wuXue");
  auto it = std::find_if(list.begin(), list.end(), [&](const Json& art) { return sameId(art, id); });
  return it == list.end() ? nullptr : &*it;
}

void MartialArts::delTech() {
  Json& list = artList("MartialArts::delTech");
  list.erase(std::remove_if(list.begin(), list.end(), [](const Json& art) { return secondDigit(rt::jstr(art, "id")) > 0; }),
             list.end());
  setData();
}

bool MartialArts::isHave(long long id, int type) const {
  if (type == 1 || type == 2) {
    const auto& group = groups_[type == 2 ? kSectGroup : kMasterGroup];
    return std::any_of(group.begin(), group.end(), [&](const Json& art) { return sameId(art, id); });
  }
  return getItem(id) != nullptr;
}

// Slots index the array directly, so element 0 stays null; a `pos` outside 1-4 is ignored.
std::array<Json, MartialArts::kTreasureSlots + 1> MartialArts::wornTreasures() const {
  std::array<Json, kTreasureSlots + 1> worn;
  for (const Json& t : rt::jarr(SignedIn::record(), "TreasureList")) {
    if (!t.is_object() || !wornByCurrent(t)) continue;
    long long pos = rt::jint(t, "pos");
    if (pos >= 1 && pos <= kTreasureSlots) worn[static_cast<size_t>(pos)] = t;
  }
  return worn;
}

long long MartialArts::treasureBonus() const {
  long long sum = 0;
  for (const Json& record : wornTreasures()) {
    if (record.is_null()) continue;
    const Json& info = GameGlobals::getThingInfo(rt::jget(record, "tpl_tid"));
    std::string up = rt::jstr(info, "up_info");
    long long digit = !up.empty() && up.back() >= '0' && up.back() <= '9' ? up.back() - '0' : 0;
    // With `inner_exp` 20, an `up_info` ending in 3 and `strengthen` 5, the treasure adds 20 + 3 *
    // 5 = 35.
    sum += rt::jint(info, "inner_exp") + digit * rt::jint(record, "strengthen");
  }
  return sum;
}
