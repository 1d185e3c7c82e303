#include "martial/WuGongMc.h"

#include <algorithm>
#include <cmath>

#include "core/QingLuo.h"
#include "martial/BaiShi.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

constexpr long long kLayersPerRealm = 9;
constexpr long long kRealmLimit = 1000;

// Tier coefficient by tier 1-9; a tier outside the table weighs nothing.
double tierCoefficient(long long tier) {
  static constexpr double kXs[] = {1, 1.5, 2.1, 2.8, 3.6, 4.5, 5.5, 6.6, 7.8};
  return tier >= 1 && tier <= 9 ? kXs[tier - 1] : 0;
}

double roundHalfUp(double v) { return std::floor(v + 0.5); }

// The value after the underscore of entry (tier - 1) of a comma-separated per-tier list of
// realm `state`'s `skill_up` row; "" when the row or the entry is missing.
std::string tierEntry(const std::string& field, long long state, long long tier) {
  std::string list = rt::jstr(GameGlobals::getObjByConf("skill_up", "id", Json(state)), field);
  if (tier < 1) return "";
  size_t start = 0;
  for (long long i = 1; i < tier; ++i) {
    start = list.find(',', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  std::string entry = list.substr(start, list.find(',', start) - start);
  size_t cut = entry.find('_');
  return cut == std::string::npos ? "" : entry.substr(cut + 1);
}

// Realm-1 cost of the step from `layer` (1-8).
double firstRealmStep(long long tier, long long layer) {
  return roundHalfUp(static_cast<double>(layer) * 200 * tierCoefficient(tier) * (1 + 0.1 * static_cast<double>(tier - 1)));
}

std::string intText(double v) { return std::to_string(static_cast<long long>(v)); }

Json* artList() {
  if (!QingLuo::data) return nullptr;
  Json& list = QingLuo::data->data["wuXue"];
  if (!list.is_array()) list = Json::array();
  return &list;
}

bool sameId(const Json& art, long long id) { return rt::jstr(art, "id") == std::to_string(id); }

int secondDigit(const std::string& id) { return id.size() >= 2 && id[1] >= '0' && id[1] <= '9' ? id[1] - '0' : 0; }

}  // namespace

WuGongMc& WuGongMc::getInstance() { return rt::instanceOf<WuGongMc>(); }

int WuGongMc::groupOf(const Json& id) {
  std::string text = rt::jstr(id);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  int second = secondDigit(text);
  if (second == 1) return kMasterGroup;
  if (second == 2) return kSectGroup;
  return text[0] - '0';
}

void WuGongMc::setData() {
  for (auto& group : groups_) group.clear();
  tabs_.clear();
  Json* list = artList();
  if (list) {
    // Normal arts first by id, then the masters' and sect arts by id; equal ids keep their order.
    std::stable_sort(list->begin(), list->end(), [](const Json& a, const Json& b) {
      bool aOther = secondDigit(rt::jstr(a, "id")) != 0, bOther = secondDigit(rt::jstr(b, "id")) != 0;
      if (aOther != bOther) return !aOther;
      return rt::jint(a, "id") < rt::jint(b, "id");
    });
    for (const Json& art : *list) {
      int group = groupOf(rt::jget(art, "id"));
      if (group == 0) continue;
      if (groups_[group].empty()) tabs_.push_back(group);
      groups_[group].push_back(art);
    }
    std::sort(tabs_.begin(), tabs_.end());
  }
  BaiShi::getInstance().setTech(groups_[kMasterGroup]);
}

bool WuGongMc::changeItem(long long id, long long lv, long long state, long long real_lv) {
  Json* list = artList();
  if (!list) return false;
  for (auto& art : *list) {
    if (!art.is_object() || !sameId(art, id)) continue;
    long long layer = lv;
    if (lv == 0) {
      layer = rt::jint(art, "lv") + 1;
      art["real_lv"] = rt::jint(art, "real_lv") + 1;
    }
    layer = std::max<long long>(layer, 1);
    long long realm = std::max<long long>(rt::jint(art, "state"), 1);
    if (layer > kLayersPerRealm) {
      // Layers past 9 carry into the realm the art has; no art drops a realm.
      realm += (layer - 1) / kLayersPerRealm;
      layer = (layer - 1) % kLayersPerRealm + 1;
    }
    art["lv"] = layer;
    art["state"] = state > 0 ? state : realm;
    if (real_lv > 0) art["real_lv"] = real_lv;
    setData();
    return true;
  }
  list->push_back({{"id", id}, {"lv", 1}, {"real_lv", 1}, {"state", 1}});
  setData();
  return false;
}

void WuGongMc::delItem(long long id) {
  Json* list = artList();
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](const Json& art) { return sameId(art, id); });
  if (it == list->end()) return;
  list->erase(it);
  setData();
}

const Json* WuGongMc::getItem(long long id) const {
  if (!QingLuo::data) return nullptr;
  const Json& list = rt::jarr(QingLuo::data->data, "wuXue");
  auto it = std::find_if(list.begin(), list.end(), [&](const Json& art) { return sameId(art, id); });
  return it == list.end() ? nullptr : &*it;
}

void WuGongMc::delTech() {
  Json* list = artList();
  if (!list) return;
  list->erase(std::remove_if(list->begin(), list->end(),
                             [](const Json& art) { return secondDigit(rt::jstr(art, "id")) > 0; }),
              list->end());
  setData();
}

bool WuGongMc::isHave(long long id, int type) const {
  if (type == 1 || type == 2) {
    const auto& group = groups_[type == 2 ? kSectGroup : kMasterGroup];
    return std::any_of(group.begin(), group.end(), [&](const Json& art) { return sameId(art, id); });
  }
  return getItem(id) != nullptr;
}

long long WuGongMc::getShangHai(long long tier, long long realLv) {
  double t = static_cast<double>(tier - 1), r = static_cast<double>(realLv - 1);
  double sum = 0.5 + t * 0.4;
  sum += 0.3 * r;
  sum += (0.07 * r) * t;
  return static_cast<long long>(std::trunc(sum * 100));
}

std::string WuGongMc::getEffect(long long type, long long tier, long long state) {
  static const char* const kEffects[] = {"眩晕", "暴击", "吸血", "中毒", "魅惑"};
  std::string name = type >= 1 && type <= 5 ? kEffects[type - 1] : "";
  if (state <= 1) return name + "0%";
  return name + rt::jstr(Json(rt::jnum(Json(tierEntry("effect", state, tier))))) + "%";
}

long long WuGongMc::getJingNum(long long tier, long long state) {
  return rt::jint(Json(tierEntry("up_exp", state + 1, tier)));
}

std::string WuGongMc::getUpNum(long long tier, long long layer, long long state) {
  if (layer == kLayersPerRealm || state > 1) return std::to_string(getJingNum(tier, state));
  return intText(firstRealmStep(tier, layer));
}

std::string WuGongMc::getHuaNum(long long tier, long long layer, long long state, bool withBase) {
  double total = withBase ? 100 * tierCoefficient(tier) * (1 + 0.1 * static_cast<double>(tier - 1)) : 0;
  if (state <= 1) {
    for (long long c = 1; c < std::min(layer, kLayersPerRealm); ++c) total += firstRealmStep(tier, c);
  } else {
    for (long long c = 1; c <= 8; ++c) total += firstRealmStep(tier, c);
    // A realm count from a bad record must not spin: no art stands anywhere near this realm.
    for (long long i = 2; i < std::min(state, kRealmLimit); ++i) total += 9 * static_cast<double>(getJingNum(tier, i));
    total += static_cast<double>(std::clamp(layer, 0LL, kLayersPerRealm)) * static_cast<double>(getJingNum(tier, state));
  }
  return intText(roundHalfUp(total * 0.8));
}

void WuGongMc::show(rt::DisplayObjectContainer& parent, int m) {
  mode = m;
  parent.addChild(ptr());
}
